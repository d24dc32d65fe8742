// The first responses to a one-level opening: splinters, weak jumps, the
// split by strength and by the opponent's call, the inverted minor raises
// and the strong jump shift.

#include "flowcharts/RespSuit/RespSuit.h"

#include "bidding/HandEvaluation.h"
#include "model/Call.h"

// Sorts a hand facing an opening bid below 2C into response types and picks the call for each. The
// tests only read features already held on the object (points, suit lengths, playing tricks)
// together with m_openingBid and m_callBack1, the opponent's call. The bidding methods repeat few
// of those conditions, so mBidWJS, mSplinterBid and the minor raises rely on the matching test
// having held for the same hand. Calls compare as numbers: one level is worth 16, and pass and
// double rank below every bid.
bool CRespSuitFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_openingBid < BID(2, CLUBS);
}

// Four trumps, a singleton or void and 13 to 16 points, or 13 to 15 in La Majeure. An overcall
// rules the splinter out; a double does not.
bool CRespSuitFlowchart::mCheckSplinterTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    return system.mIsSplintersOn() && mO() >= HEARTS && m_callBack1 <= DOUBLE && m_totalPoints >= 13 &&
           m_totalPoints <= 16 && mLengthInO() >= 4 && m_shortestLength <= 1 &&
           !(system.mIsLaMajeure() && m_totalPoints >= 16);
}

// Support means three cards for a major and four for a minor. Both weak jump tests use this, so a
// hand with a fit is never described by a jump in its own suit.
bool CRespSuitFlowchart::mTooShortToRaise() const
{
    return mO() >= HEARTS ? mLengthInO() < 3 : mLengthInO() < 4;
}

// A weak hand with a seven-card suit: its values must lie in the suit (a
// singleton honour without the ace counts for nothing outside).
bool CRespSuitFlowchart::mCheckWDJSTest(const CChartContext&)
{
    // Here a double jump in a new suit is the splinter, so the same call cannot also show a weak
    // hand.
    if (mSystem().mIsSplintersOn() && mO() >= HEARTS && m_callBack1 <= DOUBLE)
        return false;
    int outside = m_hcp;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_suitLengths[s] == 1 && (m_holdings[s] & ACE) == 0)
            outside -= m_hcpBySuit[s];
    if (outside >= 7)
        return false;
    if (!mTooShortToRaise())
        return false;
    if (m_hcp < 2 || m_hcp > 7 || m_longestLength < 7)
        return false;
    const int level = BID_LEVEL(mLowest(m_longestSuit));
    // After 1H a spade jump would be a Bergen raise's neighbour.
    if (level == 1 && mO() == HEARTS && m_longestSuit == SPADES && mBergen())
        return false;
    // A double jump from the lowest level lands two levels higher and needs level + 8 tricks. The
    // hand's own tricks plus four must reach that: if 1S is the lowest spade bid, 3S needs nine,
    // so five playing tricks are enough. The halving drops an odd half trick.
    return m_playingTricksX2 / 2 + 4 >= level + 8;
}

bool CRespSuitFlowchart::mCheckWJSTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    // With six points a four- or five-card major still biddable at the one
    // level is shown there.
    if (m_totalPoints >= 6) {
        // Only lengths four and five are caught; a six-card major goes on to the jump tests below.
        if ((m_suitLengths[HEARTS] == 4 || m_suitLengths[HEARTS] == 5) && mLowest(HEARTS) == BID(1, HEARTS))
            return false;
        if ((m_suitLengths[SPADES] == 4 || m_suitLengths[SPADES] == 5) && mLowest(SPADES) == BID(1, SPADES))
            return false;
    }
    if (!system.mIsWeakJumpShifts() || m_longestLength < 6)
        return false;
    if (!mTooShortToRaise())
        return false;
    // The level of a single jump; mBidWJS works out the same level again, so the two must change
    // together.
    const int jumpLevel = BID_LEVEL(mLowest(m_longestSuit)) + 1;
    const int length = m_suitLengths[m_longestSuit];
    switch (jumpLevel) {
    case 2:
        return m_hcp >= 2 && m_hcp <= 5;
    case 3:
        // With Bergen raises the three-level jumps over a major are taken, so none is left for a
        // weak suit.
        if (mO() >= HEARTS && mBergen())
            return false;
        return m_hcp >= 2 && m_hcp <= 7 && length >= 7;
    case 4:
        // At the four level there is no minimum in high cards; six playing tricks take its place.
        return m_hcp <= 7 && length >= 7 && m_playingTricksX2 / 2 >= 6;
    default:
        return false;
    }
}

// The same six points bound mCheckWJSTest's one-level majors and the weak minor raise from below;
// under them mMajorRaiseOrPass chooses the call.
bool CRespSuitFlowchart::m1X1Test(const CChartContext&)
{
    return m_totalPoints >= 6;
}

bool CRespSuitFlowchart::m1X2Test(const CChartContext&)
{
    return m_callBack1 == DOUBLE;
}

bool CRespSuitFlowchart::m1X3Test(const CChartContext&)
{
    return mSystem().mIsNegativeDoublesOn();
}

// 1NT is the next bid after 1S, the highest overcall that both minor raise tests accept.
bool CRespSuitFlowchart::m1X4Test(const CChartContext&)
{
    return m_callBack1 >= BID(1, NOTRUMP);
}

// The strong inverted minor raise.
bool CRespSuitFlowchart::m1X5Test(const CChartContext&)
{
    // A longer other minor stops the raise; equal length does not.
    if (mO() == DIAMONDS && m_suitLengths[CLUBS] > m_suitLengths[DIAMONDS])
        return false;
    if (mO() == CLUBS && m_suitLengths[DIAMONDS] > m_suitLengths[CLUBS])
        return false;
    if (!mSystem().mIsInvertedRaises())
        return false;
    // The limit of 1S on the overcall keeps both calls of mStrongMinorRaise legal, 1NT as well as
    // two of the minor.
    if (mLengthInO() < 4 || mO() >= HEARTS || m_totalPoints < 10 || m_callBack1 > BID(1, SPADES))
        return false;
    return !mHasUnbidFourCardMajor();
}

bool CRespSuitFlowchart::mCheckWeakMinorRaiseTest(const CChartContext&)
{
    if (!mSystem().mIsInvertedRaises())
        return false;
    // Four cards will do only with 5 HCP in the suit, such as king and queen.
    if (mLengthInO() < 5 && !(mLengthInO() == 4 && m_hcpBySuit[mO()] >= 5))
        return false;
    if (mO() >= HEARTS || m_totalPoints < 6 || m_totalPoints > 9 || m_callBack1 > BID(1, SPADES))
        return false;
    return !mHasUnbidFourCardMajor();
}

// The strong jump shift, by system; a passed hand's jump shows a fitting
// five-card suit.
bool CRespSuitFlowchart::mOld1X5Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const bool bergen = mBergen();
    // The jump cannot be weak and strong at once, so the system setting decides first.
    if (system.mIsWeakJumpShifts())
        return false;
    if (bergen && mO() == SPADES)
        return false;

    if (!mIsPassedHand()) {
        if (system.mIsLaMajeure()) {
            for (TSuit s = CLUBS; s <= SPADES; ++s) {
                if (s == mO() || (bergen && mO() == HEARTS && s != SPADES))
                    continue;
                const int length = m_suitLengths[s];
                // The numeric comparison asks for ace and king together only while these are the
                // two highest bits of a holding.
                if (m_holdings[s] >= (ACE | KING) && length >= 5 && m_hcp >= 16)
                    return true;
                if (mLengthInO() >= 4 && length >= 5 && m_totalPoints >= 18)
                    return true;
                // Playing tricks are stored doubled: eight in the whole hand, seven of them in
                // this suit.
                if (m_playingTricksX2 >= 16 && m_playingTricksX2BySuit[s] >= 14)
                    return true;
            }
            return false;
        }
        if (system.mIsForumD()) {
            if (bergen && mO() == HEARTS && m_longestSuit != SPADES)
                return false;
            if (m_totalPoints < 18 || m_longestLength < 6)
                return false;
            return CUt::mTopHonourCount(m_holdings[m_longestSuit]) >= 2;
        }
        if (m_totalPoints < 19)
            return false;
        if (bergen && mO() == HEARTS && m_suitLengths[SPADES] < 4)
            return false;
        if (mO() >= HEARTS && mLengthInO() >= 4)
            return true;
        if (mLengthInO() >= 6)
            return true;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_playingTricksX2BySuit[s] >= 10)
                return true;
        // The last way in is a hand without a singleton or a six-card suit, and its 19 points must
        // include 18 in high cards.
        if (m_hcp < 18)
            return false;
        return m_shortestLength >= 2 && m_longestLength <= 5;
    }

    if (system.mIsLaMajeure()) {
        if (m_totalPoints < 12)
            return false;
        if (mO() >= HEARTS && mLengthInO() < 3)
            return false;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (!m_unbidSuits[s] || m_suitLengths[s] < 3)
                continue;
            // Five cards are required of a major only. An unbid minor passes with three, which is
            // why the table in mJumpShift goes down to that length.
            if (s >= HEARTS && m_suitLengths[s] < 5)
                continue;
            if (bergen && mO() == HEARTS && s != SPADES)
                continue;
            return true;
        }
        return false;
    }
    if (m_totalPoints < 13 || mO() == SPADES)
        return false;
    if (mO() == HEARTS)
        return m_suitLengths[SPADES] >= 5;
    return m_longerMajorLength >= 5;
}

// The double jump in the first short suit above partner's, then below it.
TCall CRespSuitFlowchart::mSplinterBid(const CChartContext&)
{
    // The modulo wraps from spades to clubs: after 1H the order is spades, clubs, diamonds. A hand
    // that passed mCheckSplinterTest holds four trumps, so its short suit is among these three and
    // the final pass is not reached.
    for (int step = 1; step <= 3; ++step) {
        const TSuit s = (mO() + step) % 4;
        if (m_suitLengths[s] <= 1)
            return mDoubleJump(s);
    }
    return PASS;
}

// With six playing tricks the hand goes straight to the four level. If the suit's lowest bid is at
// the two level, mCheckWDJSTest already demands six, and the double jump would be the same call.
TCall CRespSuitFlowchart::mBidWDJS(const CChartContext&)
{
    if (m_playingTricksX2 / 2 < 6)
        return mDoubleJump(m_longestSuit);
    return BID(4, m_longestSuit);
}

TCall CRespSuitFlowchart::mBidWJS(const CChartContext&)
{
    return BID(BID_LEVEL(mLowest(m_longestSuit)) + 1, m_longestSuit);
}

// Below six points: a preemptive raise, a five-card major at the one level
// with exactly five points, a raise of partner's suit at the lowest level
// (five points, or in competition the level of the fit: see
// mStrongEnoughForLightRaise), or pass.
TCall CRespSuitFlowchart::mMajorRaiseOrPass(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const bool bergen = mBergen();
    const int length = mLengthInO();
    const bool passOrOneLevel = m_callBack1 <= BID(1, SPADES) && m_callBack1 != DOUBLE;
    const TCall lowest = mLowest(mO());

    // Adding 32 goes up two levels in the same suit, so 1H becomes 3H. A double is excluded by
    // passOrOneLevel, and such hands are judged by the raises further down.
    if (bergen && m_openingBid >= BID(1, HEARTS) && passOrOneLevel && length >= 4)
        return m_openingBid + 32;
    if (m_totalPoints == 5 && m_suitLengths[SPADES] >= 5 && m_callBack1 == PASS && mO() != HEARTS)
        return BID(1, SPADES);
    if (m_totalPoints == 5 && m_suitLengths[HEARTS] >= 5 && m_callBack1 == PASS)
        return BID(1, HEARTS);
    if (m_openingBid >= BID(1, HEARTS) && passOrOneLevel && bergen)
        return PASS;
    if (!mStrongEnoughForLightRaise(m_totalPoints, length))
        return PASS;
    // Points and trumps make up for each other: three trumps need 4 points, four need 3. The three
    // level takes a fourth trump, and the hand needs a doubleton or shorter.
    if (length >= (system.mIsAcol() ? 4 : 3) && m_totalPoints + length >= 7 && mO() >= HEARTS &&
        m_callBack1 != BID(1, NOTRUMP) &&
        (lowest <= BID(2, SPADES) || (lowest <= BID(3, SPADES) && length >= 4)) && m_shortestLength <= 2)
        return lowest;
    if (length >= 4 && m_totalPoints >= 4 && mO() >= HEARTS && lowest <= BID(2, SPADES) &&
        m_callBack1 == BID(1, NOTRUMP))
        return lowest;
    if (length >= 5 && m_totalPoints + length >= 9 && mO() <= DIAMONDS &&
        (lowest <= BID(2, DIAMONDS) || (lowest <= BID(3, DIAMONDS) && length >= 6))) {
        // With inverted raises two of the minor is the strong call, so the weak hand must jump to
        // three, or pass over 1NT.
        if (system.mIsInvertedRaises() && lowest <= BID(2, DIAMONDS))
            return m_callBack1 == BID(1, NOTRUMP) ? PASS : BID(3, mO());
        return lowest;
    }
    if (system.mIsInvertedRaises() && m_openingBid <= BID(1, DIAMONDS) && m_totalPoints == 5 && length >= 6 &&
        !mHasUnbidFourCardMajor() && m_callBack1 <= BID(1, SPADES))
        return BID(3, mO());
    return PASS;
}

TCall CRespSuitFlowchart::mStrongMinorRaise(const CChartContext&)
{
    // The bare minimum admitted by m1X5Test, with no extra trump and no short suit, prefers 1NT.
    if (m_totalPoints == 10 && mLengthInO() == 4 && m_shortestLength >= 2)
        return BID(1, NOTRUMP);
    return BID(2, mO());
}

TCall CRespSuitFlowchart::mWeakMinorRaise(const CChartContext&)
{
    // A shortest suit of three cards means 4-3-3-3. With a doubleton, 1NT needs honour points in
    // each side suit; a singleton or void always raises.
    if (m_shortestLength == 3)
        return BID(1, NOTRUMP);
    if (m_shortestLength == 2) {
        bool sideValues = true;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != mO() && m_hcpBySuit[s] == 0)
                sideValues = false;
        if (sideValues)
            return BID(1, NOTRUMP);
    }
    return BID(3, mO());
}

TCall CRespSuitFlowchart::mJumpShift(const CChartContext&)
{
    if (mO() == HEARTS && mBergen())
        return mJump(SPADES);

    if (mSystem().mIsLaMajeure()) {
        struct TChoice {
            TSuit m_suits[2];
            int m_length;
        };
        // Rows are tried from the top, and within a row the first suit wins. With four clubs and
        // five diamonds the second row skips clubs and finds diamonds, before the third row would
        // accept the clubs.
        constexpr TChoice kOrder[] = {{{HEARTS, SPADES}, 5}, {{CLUBS, DIAMONDS}, 5}, {{CLUBS, DIAMONDS}, 4},
                                      {{CLUBS, DIAMONDS}, 3}};
        for (const TChoice& choice : kOrder)
            for (TSuit s : choice.m_suits)
                if (m_unbidSuits[s] && m_suitLengths[s] >= choice.m_length)
                    return mJump(s);
        return mLowest(mO());
    }

    // NOTRUMP stands for "no suit found yet" and is tested again before a minor is chosen.
    TSuit suit = NOTRUMP;
    if (m_unbidSuits[m_longestSuit]) {
        // The highest suit above partner's of the longest length, else the
        // longest suit itself.
        suit = m_longestSuit;
        for (TSuit s = SPADES; s > mO(); --s) {
            if (m_suitLengths[s] == m_longestLength) {
                suit = s;
                break;
            }
        }
    } else {
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (m_unbidSuits[s] && m_suitLengths[s] >= 4) {
                suit = s;
                break;
            }
        }
    }
    if (suit == NOTRUMP) {
        const bool clubsUnbid = m_unbidSuits[CLUBS];
        const bool diamondsUnbid = m_unbidSuits[DIAMONDS];
        if (!clubsUnbid && !diamondsUnbid)
            return BID(2, DIAMONDS);
        if (clubsUnbid && !diamondsUnbid)
            suit = CLUBS;
        else if (diamondsUnbid && !clubsUnbid)
            suit = DIAMONDS;
        else
            suit = mBetterMinor();
    }
    // Only a suit of five or more cards is jumped in; a shorter one is bid at its lowest level
    // despite the strength.
    return m_suitLengths[suit] <= 4 ? mLowest(suit) : mJump(suit);
}
