#include "flowcharts/Constr1/Constr1.h"

#include "flowcharts/Constr1/Constructive.h"
#include "flowcharts/frame/CallKinds.h"
#include "model/Call.h"

#include <algorithm>
#include <array>

// The competition over the opponents' contract of 4H or higher, with 14 or
// more high-card points in the partnership: after the own game, double,
// bid on or pass; otherwise, with a fit, sacrifice or double. Each decision
// counts defensive values against the tricks the contract needs, and asks
// the judgement, whose answer wins when it makes one.

using namespace constructive;

namespace {

// Losers in half tricks of a suit of two cards, or of a side suit of three
// to five cards, by its top honours.
int HonourLosers(bool ace, bool king, bool queen)
{
    if (ace)
        return king || !queen ? 0 : 1;
    if (king)
        return queen ? 2 : 3;
    return 4;
}

} // namespace

// The suit to sacrifice in: the last suit with eight cards shown between
// the two hands, else the longest fit of eight or more. With the notrump
// rule a minor of nine cards or fewer does not count once the side has bid
// 3NT.
TSuit CConstr1Flowchart::mSacrificeSuit(bool notrumpRule) const
{
    TSuit suit = 5;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mShownFit(s) >= 8)
            suit = s;
    if (suit == 5) {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (mFit(s) >= 8 && (suit == 5 || mFit(s) > mFit(suit)))
                suit = s;
    }
    if (notrumpRule && IsMinor(suit) && mFit(suit) <= 9) {
        for (int i : OurSideCalls(*this))
            if (m_auction[i] == THREE_NOTRUMP)
                return 5;
    }
    return suit;
}

// Defensive values in half tricks: side aces and kings, and the ace of the
// sacrifice suit (only when the fit is short, unless asked always).
int CConstr1Flowchart::mDefenceCount(TSuit sacrificeSuit, bool aceOfSacrificeSuitAlways) const
{
    int count = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const bool ace = mHolds(suit, ACE);
        if (suit == sacrificeSuit) {
            if (ace && (aceOfSacrificeSuitAlways || mFit(sacrificeSuit) <= 9))
                ++count;
            continue;
        }
        if (ace)
            count += 2;
        if (mHolds(suit, KING) && mLength(suit) >= 2)
            count += ace || mHolds(suit, QUEEN) ? 2 : 1;
    }
    return count;
}

// The defence count with their suit's own terms: a trick for two honours
// in three cards, and one per card beyond three of length in it.
int CConstr1Flowchart::mDefenceWithTheirSuit(TSuit sacrificeSuit) const
{
    int count = mDefenceCount(sacrificeSuit, false);
    const TStrain theirs = StrainOf(m_lastBid);
    if (theirs > SPADES)
        return count;
    const int length = mLength(theirs);
    if (length == 3 && m_honourCounts[theirs] >= 2 && m_hcpBySuit[theirs] >= 2)
        ++count;
    if (length >= 4)
        count += 2 * length - 6;
    return count;
}

int CConstr1Flowchart::mVulnerabilityStep() const
{
    if (m_weVulnerable == m_theyVulnerable)
        return 0;
    return m_weVulnerable ? -1 : 1;
}

// Half tricks the defence needs to beat the opponents' contract.
int CConstr1Flowchart::mDefendingTarget() const
{
    return 2 * (7 - LevelOf(m_lastBid));
}

// Whether to double: the judgement between their contract undoubled and
// doubled (and the own bids in the sacrifice suit when there is one)
// decides when it makes a decision, the counts otherwise.
bool CConstr1Flowchart::mDoubleByJudgement(const CChartContext& context, TSuit sacrificeSuit, bool byCounts)
{
    const TPlayer declarer = m_wouldBeDeclarer;
    TCall judged;
    if (sacrificeSuit == 5) {
        judged = mJudgeCalls(context, {{m_lastBid, declarer, -1, -1}, {m_lastBid, declarer, 1, 0}}, NO_CALL);
    } else {
        std::vector<TCandidate> candidates{{m_lastBid, declarer, -1, 0}, {m_lastBid, declarer, 1, 0}};
        mAddBidsIn(candidates, sacrificeSuit);
        judged = mJudgeCandidates(context, candidates, NO_CALL, false);
    }
    return judged == NO_CALL ? byCounts : judged == DOUBLE;
}

// The counting rule of the two leaves: bid on in the sacrifice suit with
// length, shape or too little defence; otherwise pass. In the pass-out seat
// the own hand may hold just the length it has shown.
TCall CConstr1Flowchart::mSacrificeRule(TSuit sacrificeSuit, bool passout) const
{
    const TSuit g = sacrificeSuit;
    const int shortDefence = mDefenceCount(g, true);
    const int step = mVulnerabilityStep();
    if (passout && m_callBack2 == DOUBLE && m_callBack1 == PASS && shortDefence >= 2 && m_shortestLength >= 1)
        return PASS;
    if (mCheapest(g) > FIVE_NOTRUMP || (passout ? mLength(g) < mOwnShown(g) : mOwnShown(g) >= mLength(g)))
        return PASS;
    if (mFit(g) >= 11 - step)
        return mCheapest(g);
    if (mLength(g) < 5)
        return PASS;
    if (mLength(g) + step >= mOwnShown(g) + 2)
        return mCheapest(g);
    bool otherFive = false;
    bool otherFour = false;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        otherFive = otherFive || (suit != g && mLength(suit) >= 5);
        otherFour = otherFour || (suit != g && mLength(suit) == 4);
    }
    if (otherFive)
        return mCheapest(g);
    const TStrain theirs = StrainOf(m_lastBid);
    if (theirs <= SPADES && mLength(theirs) != 2 && (!passout || m_callBack2 != DOUBLE) &&
        ((otherFour && mOwnShown(g) < mLength(g)) || shortDefence < 4))
        return mCheapest(g);
    return PASS;
}

bool CConstr1Flowchart::mOrvikCheckSacrificeTest(const CChartContext&)
{
    m_sacrificeAsked = false;
    if (m_lastBid < FOUR_HEARTS || m_weMadeLastBid || m_partnershipHcp.m_min < 14)
        return false;
    for (int i : OurSideCalls(*this))
        if (m_auction[i] >= FOUR_HEARTS || m_auction[i] == THREE_NOTRUMP)
            return true;
    return false;
}

bool CConstr1Flowchart::mOrvikSacrificeTest(const CChartContext&)
{
    m_sacrificeAsked = true;
    return !IsBid(m_callBack2) && !IsBid(m_callBack1);
}

bool CConstr1Flowchart::mOrvikSacrificePassoutTest(const CChartContext& context)
{
    if (!m_doubleLegal || m_lastBid == FOUR_NOTRUMP)
        return false;
    const TStrain theirs = StrainOf(m_lastBid);
    const TSuit g = mSacrificeSuit(true);
    const int defence = mDefenceWithTheirSuit(g);
    bool defend = false;
    if (theirs <= SPADES) {
        const int length = mLength(theirs);
        const int points = m_hcpBySuit[theirs];
        defend = length >= 4 || points >= 7 || (points == 5 && length == 3);
    }
    // Partner's values in half tricks, beside the sacrifice suit.
    const int partnerValues =
        g == 5 ? 2 * (mPoints() / 4) : 2 * ((m_partnerShownPoints.m_min + m_hcpBySuit[g] - 10) / 4);
    if (partnerValues + defence > mDefendingTarget())
        defend = true;
    return mDoubleByJudgement(context, g, defend);
}

TCall CConstr1Flowchart::mOrvikSacrificePassout2(const CChartContext& context)
{
    // Nothing to bid over 4NT, nor without a long fit.
    const TSuit g = m_lastBid == FOUR_NOTRUMP ? 5 : mSacrificeSuit(true);
    if (g == 5)
        return PASS;
    const TCall rule = mSacrificeRule(g, true);
    if (m_callBack2 == DOUBLE && rule == PASS)
        return PASS;
    std::vector<TCandidate> candidates;
    if (m_doubledState == 0)
        candidates.push_back({m_lastBid, m_wouldBeDeclarer, -1, 0});
    else if (m_doubledState == 1)
        candidates.push_back({m_lastBid, m_wouldBeDeclarer, 1, 0});
    mAddBidsIn(candidates, g);
    const TCall judged = mJudgeCandidates(context, candidates, NO_CALL, BID_LEVEL(mCheapest(g)) == 6);
    return judged != NO_CALL ? judged : rule;
}

bool CConstr1Flowchart::mOrvikSacrificeDirectTest(const CChartContext& context)
{
    if (m_lastBid == FOUR_NOTRUMP)
        return false;
    const TStrain theirs = StrainOf(m_lastBid);
    const TSuit g = mSacrificeSuit(true);
    const int defence = mDefenceWithTheirSuit(g);
    bool defend = false;
    if (theirs <= SPADES) {
        const int length = mLength(theirs);
        const int points = m_hcpBySuit[theirs];
        defend = (length >= 4 && (m_honourCounts[theirs] >= 2 || points >= 2)) || points >= 7 ||
                 (points == 5 && length == 3);
    }
    std::array<int, 4> lengths{mLength(CLUBS), mLength(DIAMONDS), mLength(HEARTS), mLength(SPADES)};
    std::sort(lengths.begin(), lengths.end());
    const int shortest = lengths[0] + lengths[1];
    const int target = mDefendingTarget();
    const int level = LevelOf(m_lastBid);
    if (defence < target && g != 5) {
        // Shape and a long fit make their contract a poor one to defend.
        if (shortest <= 2 || mFit(g) >= 12 || (mFit(g) >= 11 && shortest == 3) ||
            (theirs <= SPADES && mLength(theirs) == 0) || (level >= 5 && defence < 2) || (level == 4 && defence <= 2) ||
            (mFit(g) >= 10 && shortest == 3 && defence < 4))
            return false;
    }
    if (defence >= target)
        defend = true;
    return mDoubleByJudgement(context, g, defend);
}

TCall CConstr1Flowchart::mOrvikSacrificeDirect2(const CChartContext& context)
{
    // Nothing to bid over 4NT, nor without a long fit.
    const TSuit g = m_lastBid == FOUR_NOTRUMP ? 5 : mSacrificeSuit(true);
    if (g == 5)
        return PASS;
    const TCall rule = mSacrificeRule(g, false);
    std::vector<TCandidate> candidates{{m_lastBid, m_wouldBeDeclarer, -1, 0}};
    if (m_partnerShownPoints.m_min >= 10 && m_partnershipHcp.m_min >= 14)
        candidates.push_back({m_lastBid, m_wouldBeDeclarer, 1, 0});
    mAddBidsIn(candidates, g);
    const TCall judged = mJudgeCandidates(context, candidates, NO_CALL, BID_LEVEL(mCheapest(g)) == 6);
    if (judged == DOUBLE)
        return PASS;
    return judged != NO_CALL ? judged : rule;
}

bool CConstr1Flowchart::mOrvikCheckSacrifice2Test(const CChartContext&)
{
    if (m_lastBid < FOUR_HEARTS || m_weMadeLastBid || m_partnershipHcp.m_min < 14)
        return false;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (mFit(suit) >= 8)
            return true;
    return false;
}

bool CConstr1Flowchart::mOrvikOurSacrificeTest(const CChartContext& context)
{
    m_sacrificeAsked = true;
    const TSuit g = mSacrificeSuit(false);
    if (g == 5)
        return false;
    const int sacrificeLevel = BID_LEVEL(mCheapest(g));
    bool defendOnly = mLength(g) == mOwnShown(g) && m_shortestLength >= 1 && sacrificeLevel >= 5;
    const TStrain theirs = StrainOf(m_lastBid);
    if (theirs > SPADES)
        return false;
    const int theirLength = mLength(theirs);
    if (theirLength == 2 && !mHolds(theirs, ACE) && m_shortestLength >= 1 && mFit(g) < 10 && sacrificeLevel >= 5)
        defendOnly = true;
    int defence = mDefenceCount(g, false);
    if (theirLength >= 3 && m_honourCounts[theirs] >= 2 && m_hcpBySuit[theirs] >= 2)
        ++defence;
    if (theirLength >= 4)
        defence += 2 * theirLength - 6;
    const int opponentsShown = m_shownMeanings[m_leftOpponent].m_lengthRanges[theirs].m_min +
                               m_shownMeanings[m_rightOpponent].m_lengthRanges[theirs].m_min;
    if (opponentsShown < 8)
        defence += 2;
    // Losers in half tricks of the own hand as declarer of the sacrifice.
    int losers = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const int length = mLength(suit);
        const bool ace = mHolds(suit, ACE);
        const bool king = mHolds(suit, KING);
        if (length == 1)
            losers += ace ? 0 : 2;
        else if (length == 2)
            losers += HonourLosers(ace, king, mHolds(suit, QUEEN));
        else if (length >= 3 && length <= 5) {
            if (suit == theirs)
                losers += ace ? 0 : 2;
            else if (suit == g)
                losers += ace || king ? 0 : 2;
            else
                losers += HonourLosers(ace, king, mHolds(suit, QUEEN));
        }
    }
    const int partnerTricks = m_partnerShownPoints.m_min / 4;
    losers -= partnerTricks;
    defence += partnerTricks;
    const int target = mDefendingTarget();
    if (losers > 2 * (7 - sacrificeLevel) && defence >= target - 2 && defence <= target &&
        (sacrificeLevel >= 5 || mPoints() < 23))
        defendOnly = true;
    std::vector<TCandidate> candidates{{m_lastBid, m_wouldBeDeclarer, -1, 0}, {m_lastBid, m_wouldBeDeclarer, 1, 0}};
    if (!defendOnly)
        mAddBidsIn(candidates, g);
    m_sacrificeCall = NO_CALL;
    m_sacrificeCall = mJudgeCandidates(context, candidates, NO_CALL, false);
    return m_sacrificeCall != NO_CALL;
}

TCall CConstr1Flowchart::mOrvikOurSacrificeMakeBid(const CChartContext&)
{
    if (m_sacrificeCall > FIVE_NOTRUMP && mCheapest(NOTRUMP) == FOUR_NOTRUMP)
        return FOUR_NOTRUMP;
    return m_sacrificeCall;
}
