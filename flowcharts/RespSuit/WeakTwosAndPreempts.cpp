// The responses to weak twos (raises, game tries, a new suit, notrump, and
// a weak two opened in fourth seat) and to three-level preempts, where the
// judge weighs game and slam against defence.

#include "flowcharts/RespSuit/RespSuit.h"

#include "model/Call.h"

#include <algorithm>
#include <vector>

bool CRespSuitFlowchart::mVOXAWeakTwo1Test(const CChartContext&)
{
    if (m_totalPoints < 21)
        return false;
    if (m_totalPoints < 23) {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != mO() && m_suitLengths[s] >= 2 && (m_holdings[s] & (ACE | KING)) == 0)
                return false;
    }
    return mLengthInO() >= 4 || (mLengthInO() >= 3 && mHasTopHonour(m_holdings[mO()]));
}

bool CRespSuitFlowchart::mOrvikWeakTwo2Test(const CChartContext&)
{
    return m_numberOfCalls == 5;
}

bool CRespSuitFlowchart::mOrvikWeakTwoFourthSeatTest(const CChartContext&)
{
    if (mO() < HEARTS || mLengthInO() < 2)
        return false;
    if (m_callBack1 == PASS)
        return (m_hcp >= 7 && mLengthInO() >= 4) || m_totalPoints >= 9;
    return m_totalPoints >= 10 || mLengthInO() >= 3;
}

bool CRespSuitFlowchart::mOrvikWeakTwoFourthSeat2Test(const CChartContext&)
{
    if (m_callBack1 == PASS) {
        if (mLengthInO() >= 4)
            return m_totalPoints >= 10;
        if (m_totalPoints < 11 && m_hcp < 10)
            return false;
        if (m_longerMajorLength >= 5)
            return true;
        return m_shortestLength >= 2;
    }
    if (mLengthInO() >= 3)
        return true;
    if (m_hcp < 10 || m_shortestLength < 2)
        return false;
    if (m_callBack1 < BID(1, CLUBS))
        return true;
    if (mOvercallStrain() == NOTRUMP)
        return false;
    if (mOvercallSuitStoppers() < 2)
        return false;
    return mLowest(NOTRUMP) <= BID(3, NOTRUMP);
}

bool CRespSuitFlowchart::mVOXAWeakTwo2Test(const CChartContext&)
{
    if (mO() == DIAMONDS)
        return false;
    return m_totalPoints >= 19 || (m_totalPoints >= 17 && mLengthInO() >= 3) ||
           (m_totalPoints >= 17 && mLengthInO() == 2 && mHasTopHonour(m_holdings[mO()]));
}

bool CRespSuitFlowchart::mOrvikVOXAWeakTwo3Test(const CChartContext&)
{
    return m_totalPoints >= 19;
}

bool CRespSuitFlowchart::mVOXAWeakTwo3Test(const CChartContext&)
{
    return (m_totalPoints + mLengthInO() >= 18 && mLengthInO() <= 2) || (m_totalPoints >= 14 && mLengthInO() >= 3);
}

bool CRespSuitFlowchart::mCheckInterferenceTest(const CChartContext&)
{
    return m_callBack1 >= BID(2, NOTRUMP) || m_callBack1 == DOUBLE;
}

bool CRespSuitFlowchart::mVOXAWeakTwo4Test(const CChartContext&)
{
    return mLengthInO() >= 3 || (mLengthInO() == 2 && mHasTopHonour(m_holdings[mO()]) && m_callBack1 == DOUBLE);
}

// Three of partner's suit rather than four: not with five trumps, nor with
// four and a void, nor four and shortness at favourable vulnerability.
bool CRespSuitFlowchart::mOrvikCheckForLongSuitTest(const CChartContext&)
{
    if (mLengthInO() >= 5)
        return false;
    if (mLengthInO() == 4 && !m_weVulnerable && m_theyVulnerable && m_shortestLength <= 1)
        return false;
    return !(mLengthInO() == 4 && m_shortestLength == 0);
}

bool CRespSuitFlowchart::mVOXAWeakTwo5Test(const CChartContext&)
{
    if (m_totalPoints < 15)
        return false;
    TSuit major = NOTRUMP;
    if (m_suitLengths[SPADES] >= 5)
        major = SPADES;
    else if (m_suitLengths[HEARTS] >= 5)
        major = HEARTS;
    return major != NOTRUMP && mLowest(major) <= BID(2, SPADES);
}

TCall CRespSuitFlowchart::mOrvikWeakTwoFourthSeatRaise(const CChartContext&)
{
    const TCall game = BID(4, mO());
    if (m_callBack1 == PASS) {
        if (m_totalPoints >= 11 || mLengthInO() >= 5 || (mLengthInO() == 4 && m_hcp >= 9))
            return game;
        return BID(3, mO());
    }
    if (m_totalPoints >= 10 || (mLengthInO() >= 4 && m_totalPoints >= 6))
        return game;
    return BID(3, mO());
}

TCall CRespSuitFlowchart::mOrvikWeakTwoFourthSeatMinorBid(const CChartContext&)
{
    if (m_callBack1 == PASS) {
        if (m_longerMajorLength >= 5)
            return BID(2, m_longerMajor);
        return m_shortestLength >= 2 ? BID(2, NOTRUMP) : BID(3, DIAMONDS);
    }
    if (m_hcp < 10)
        return BID(3, DIAMONDS);
    if (m_callBack1 == DOUBLE)
        return REDOUBLE;
    if (m_shortestLength >= 2 && mOvercallIsBid() && mOvercallStrain() != NOTRUMP && mOvercallSuitStoppers() >= 2 &&
        mLowest(NOTRUMP) <= BID(3, NOTRUMP))
        return mLowest(NOTRUMP);
    return BID(3, DIAMONDS);
}

// 19 or more points opposite a weak 2D.
TCall CRespSuitFlowchart::mOrvikWeakTwoGameStrength(const CChartContext&)
{
    if (m_callBack1 == DOUBLE)
        return REDOUBLE;
    for (TSuit s : {SPADES, HEARTS})
        if (m_suitLengths[s] >= 5 && m_unbidSuits[s])
            return mLowest(s);
    for (TSuit s : {DIAMONDS, CLUBS})
        if (m_suitLengths[s] >= 6 && m_unbidSuits[s] && m_suitLengths[s] == m_longestLength)
            return mLowest(s);
    int stopped = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_stoppers[s] >= 2)
            ++stopped;
    if (stopped == 3) {
        if (m_callBack1 == PASS)
            return BID(3, NOTRUMP);
        if (mOvercallStrain() == NOTRUMP)
            return DOUBLE;
        if (mOvercallSuitLength() >= 4 || mOvercallSuitStoppers() >= 3)
            return BID(3, NOTRUMP);
    }
    for (TSuit s : {DIAMONDS, CLUBS})
        if (m_suitLengths[s] == 5 && m_unbidSuits[s] && m_suitLengths[s] == m_longestLength)
            return mLowest(s);
    return mLowest(NOTRUMP) <= BID(2, NOTRUMP) ? BID(2, NOTRUMP) : DOUBLE;
}

TCall CRespSuitFlowchart::mVOXABidFour(const CChartContext&)
{
    return BID(4, mO());
}

TCall CRespSuitFlowchart::mVOXABidThree(const CChartContext&)
{
    return BID(3, mO());
}

// A good hand opposite a weak two after a double or a bid of 2NT or more.
TCall CRespSuitFlowchart::mForceAfterInterference(const CChartContext&)
{
    if (m_callBack1 == DOUBLE)
        return mLengthInO() >= 3 ? BID(2, NOTRUMP) : REDOUBLE;

    int quickTricks = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        quickTricks += std::min(m_quickTricksX2BySuit[s], 4);
    const TStrain overcall = mOvercallStrain();
    const int overcallLength = mOvercallSuitLength();

    if (m_callBack1 < BID(3, NOTRUMP)) {
        if (mLengthInO() >= 3 && mO() >= HEARTS)
            return BID(4, mO());
        if (mLengthInO() >= 4)
            return BID(5, mO());
        if (mLengthInO() == 3 && m_callBack1 != BID(2, NOTRUMP) && overcallLength <= 1)
            return BID(5, mO());
        if (mLengthInO() >= 3)
            return mLowest(mO());
        if (m_callBack1 == BID(2, NOTRUMP))
            return DOUBLE;
        for (TSuit s = SPADES; s >= CLUBS; --s)
            if (m_unbidSuits[s] && m_suitLengths[s] >= 5 && mLowest(s) < BID(3, NOTRUMP))
                return mLowest(s);
        int stopped = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if ((m_unbidSuits[s] && m_stoppers[s] >= 2) || (s == overcall && m_stoppers[s] >= 3))
                ++stopped;
        if (stopped >= 3)
            return BID(3, NOTRUMP);
        if (overcallLength >= 4)
            return DOUBLE;
        if (quickTricks > 8)
            return DOUBLE;
        if (m_longestLength >= 7)
            return mLowest(m_longestSuit);
        return PASS;
    }

    if (mLengthInO() >= 3)
        return mLowest(mO());
    if (overcall == NOTRUMP)
        return DOUBLE;
    if (overcallLength >= 4)
        return DOUBLE;
    if (quickTricks >= 8)
        return DOUBLE;
    if (m_longestLength >= 7)
        return mLowest(m_longestSuit);
    const TSuit longest = m_longestSuit;
    if (longest >= HEARTS && m_suitLengths[longest] == 6 && m_honourCounts[longest] >= 3 && m_hcpBySuit[longest] >= 6)
        return mLowest(longest);
    return PASS;
}

TCall CRespSuitFlowchart::mModWeakTwo2(const CChartContext&)
{
    for (TSuit s : {SPADES, HEARTS}) {
        if (s == mO() || m_suitLengths[s] < 5)
            continue;
        if (s == SPADES && m_suitLengths[HEARTS] >= 3 && mO() == HEARTS)
            return BID(2, NOTRUMP);
        return mLowest(s);
    }
    for (TSuit s : {CLUBS, DIAMONDS})
        if (s != mO() && m_suitLengths[s] >= 6)
            return mLowest(s);
    return BID(2, NOTRUMP);
}

TCall CRespSuitFlowchart::mVOXABidMajor(const CChartContext&)
{
    return mLowest(m_suitLengths[SPADES] >= 5 ? SPADES : HEARTS);
}

// An eight-card suit of one's own over a preempt: eleven tricks for a
// major (ten for four of it), twelve for clubs, diamonds unbounded.
// Partner's suit a singleton or void; a doubleton beside nine cards of
// one's own, whose suit is then the longer fit.
bool CRespSuitFlowchart::m3X0Test(const CChartContext&)
{
    const int level = (m_playingTricksX2 + 1) / 2 - 6;
    if (m_longestLength < 8)
        return false;
    if (m_longestSuit == CLUBS && level < 5)
        return false;
    if (m_longestSuit >= HEARTS && level < 4)
        return false;
    return mLengthInO() <= 1 || (mLengthInO() == 2 && m_longestLength >= 9);
}

TCall CRespSuitFlowchart::m3XLongSuit(const CChartContext& context)
{
    const TSuit suit = m_longestSuit;
    const int tricks = (m_playingTricksX2 + 1) / 2;
    const TCall slam = BID(6, suit);
    if (mSystem().mIsCabOn() && m_callBack1 == PASS) {
        const TCall judged =
            mJudge(context, {{slam, m_seat, 0, 0}, {BID(6, mO()), m_partner, 0, 0}, {mGame(), m_partner, 0, 0}});
        if (judged != NO_CALL)
            return judged;
        return tricks >= 12 ? slam : BID(4, suit);
    }
    const TCall game = BID(suit >= HEARTS ? 4 : 5, suit);
    const TCall judged = mJudge(context, {{slam, m_seat, 0, 0},
                                          {game, m_seat, 0, 0},
                                          {BID(6, mO()), m_partner, 0, 0},
                                          {mGame(), m_partner, 0, 0}});
    if (judged != NO_CALL)
        return judged;
    if (tricks >= 12)
        return slam;
    return suit == CLUBS ? BID(5, CLUBS) : BID(4, suit);
}

// A raise, game, slam or defence opposite a preempt: the judge first, then
// a count of the tricks the hands should take.
TCall CRespSuitFlowchart::m3X1(const CChartContext& context)
{
    const TCall judged = m3X1Judged(context);
    if (judged != NO_CALL)
        return judged;
    const int holding = m_holdings[mO()];
    int own = (m_quickTricksX2 + 1) / 2 - 6;
    if (mLengthInO() >= 2 && mHasTopHonour(holding))
        ++own;
    if (mLengthInO() <= 1 && !mHasTopHonour(holding))
        --own;
    // A slam on partner's tricks as his preempt shows them; game also on the
    // tricks it is opened on.
    if (own + m_shownMeanings[m_partner].m_tricksX2Range.m_min / 2 >= 6)
        return BID(6, mO());
    const int tricks = own + mPartnersPreemptTricksX2() / 2;
    if (mO() >= HEARTS)
        return mLengthInO() >= 3 || tricks >= 4 ? BID(4, mO()) : PASS;
    if (mLengthInO() >= 4)
        return BID(5, mO());
    // Nine tricks in notrump before eleven in the minor.
    if (mNotrumpOverMinorPreempt())
        return BID(3, NOTRUMP);
    return tricks >= 5 ? BID(5, mO()) : PASS;
}

// The playing tricks partner's three-level preempt stands for, times two:
// what its reading shows, but never fewer than the five the opening chart
// preempts at three on (its level is the tricks less two; less three, so six
// tricks, vulnerable against not). The natural systems read the preempt by
// its length and points alone, which would leave partner's tricks out of the
// count and the preempt passed opposite any hand short in its suit.
int CRespSuitFlowchart::mPartnersPreemptTricksX2() const
{
    const int aboveTheLevel = m_weVulnerable && !m_theyVulnerable ? 3 : 2;
    return std::max(m_shownMeanings[m_partner].m_tricksX2Range.m_min, 2 * (3 + aboveTheLevel));
}

// Without a judgement, 3NT over partner's minor preempt rather than a pass
// with the values and stoppers its reading shows: 16 HCP, every other suit
// stopped, the opponents' suit twice.
bool CRespSuitFlowchart::mNotrumpOverMinorPreempt() const
{
    if (mO() > DIAMONDS || mLowest(NOTRUMP) > BID(3, NOTRUMP) || m_hcp < 16)
        return false;
    const TStrain overcall = mOvercallIsBid() ? mOvercallStrain() : NOTRUMP;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != mO() && m_stoppers[s] < (s == overcall ? 2 : 1))
            return false;
    return true;
}

TCall CRespSuitFlowchart::m3X1Judged(const CChartContext& context)
{
    const TSuit o = mO();
    const TCall opening = BID(3, o);
    const TCall game = mGame();
    const TCall smallSlam = BID(6, o);
    const TCall grandSlam = BID(7, o);
    const TCall lowest = mLowest(o);
    const TPlayer partner = m_partner;
    const TPlayer theirs = m_wouldBeDeclarer;
    const TCall overcall = m_lastBid;
    const bool overcalled = mOvercallIsBid();
    const TCall fourNotrump = BID(4, NOTRUMP);
    const bool slamAskRoom = mLowest(NOTRUMP) <= fourNotrump;
    // A slam above 5NT is asked for through 4NT when there is room.
    auto slamThroughAsk = [&](TCall r) { return r > BID(5, NOTRUMP) && slamAskRoom ? fourNotrump : r; };

    if (o >= HEARTS && overcalled) {
        const TCall r = mJudge(context, {{lowest, partner, 0, 0},
                                         {smallSlam, partner, 0, 0},
                                         {grandSlam, partner, 0, 0},
                                         {overcall, theirs, 1, 0},
                                         {overcall, theirs, -1, 0}});
        if (r == NO_CALL)
            return r;
        return r > BID(5, NOTRUMP) ? fourNotrump : r;
    }
    // Staying in partner's preempt, game and the slams, all his to declare.
    const std::vector<TCandidate> raises = {
        {opening, partner, 0, 0}, {game, partner, 0, 0}, {smallSlam, partner, 0, 0}, {grandSlam, partner, 0, 0}};
    if (o >= HEARTS) {
        const TCall r = mJudgeList(context, raises);
        if (r == NO_CALL)
            return r;
        if (r == opening)
            return mLengthInO() >= 3 ? game : PASS;
        return slamThroughAsk(r);
    }
    if (overcalled) {
        std::vector<TCandidate> candidates = {{overcall, theirs, -1, 0}, {overcall, theirs, 1, 0}};
        const TStrain strain = mOvercallStrain();
        if (mLowest(NOTRUMP) <= BID(3, NOTRUMP) && strain != NOTRUMP && m_stoppers[strain] >= 2)
            candidates.push_back({BID(3, NOTRUMP), m_seat, 0, 0});
        if (lowest < game)
            candidates.push_back({lowest, partner, 0, 0});
        candidates.insert(candidates.end(), raises.begin() + 1, raises.end());
        const TCall r = mJudgeList(context, candidates);
        if (r == NO_CALL)
            return r;
        if (r == PASS || (r == lowest && lowest < fourNotrump))
            return mLengthInO() >= 4 ? BID(5, o) : r;
        return slamThroughAsk(r);
    }
    bool sideSuitsStopped = true;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != o && m_stoppers[s] < 1)
            sideSuitsStopped = false;
    std::vector<TCandidate> candidates = raises;
    if (sideSuitsStopped)
        candidates.push_back({BID(3, NOTRUMP), m_seat, 0, 0});
    const TCall r = mJudgeList(context, candidates);
    if (r == NO_CALL)
        return r;
    if (r == opening)
        return mLengthInO() >= 4 ? BID(5, o) : PASS;
    return slamThroughAsk(r);
}
