#include "flowcharts/Leben/Leben.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/frame/CallKinds.h"

// The chart's registration, when it applies, the words it derives from the
// auction, and the tests and endings its tree shares. The reading is in
// Interpretation*.cpp, the tree in Tree*.cpp.

class CLebenInterpChart final : public CFlowchartInterpChart<CLebenSnapshot> {};
class CLebenComputeChart final : public CFlowchartComputeChart<CLebenFlowchart> {};

CLebenInterpChart gLebenInterpChart;
CLebenComputeChart gLebenComputeChart;

// The codes travel with partner's last call: the answer to the
// interference or to the double is read at once, the forced 3C and the
// doubler's rebid a round later, the slow cue bid a round after that.
bool CLebenSnapshot::mApplies(const CChartContext&)
{
    const int n = m_numberOfCalls;
    const int k = m_callCodeBack2;
    if (n >= 2 && (k == MC_LEBENSOHL_DIRECT || k == MC_LEBENSOHL_RELAY))
        return true;
    if (n >= 4 && (k == MC_LEBENSOHL_PUPPET || k == MC_LEBENSOHL_DOUBLER_REBID))
        return true;
    return n >= 6 && k == MC_LEBENSOHL_SLOW_CUEBID;
}

// The interference is the opponents' call over the 1NT: on the right when
// partner has just bid 1NT, on the left behind partner's answer to it,
// behind the own answer a round later, behind partner's two rounds later.
// A later finding overrides an earlier one.
void CLebenSnapshot::mPrepare(const CChartContext&)
{
    const int n = m_numberOfCalls;
    m_InterferenceBid = 0;
    if (n >= 2) {
        m_RightOpponentCall = m_callBack1;
        if (m_callBack2 == ONE_NOTRUMP) {
            m_InterferenceBid = m_callBack1;
            m_InterfererMeaning = m_shownMeanings[m_rightOpponent];
        }
        if (m_callCodeBack2 == MC_LEBENSOHL_DIRECT) {
            m_InterferenceBid = m_callBack3;
            m_InterfererMeaning = m_shownMeanings[m_leftOpponent];
        }
    }
    if (n >= 4 && m_callCodeBack4 == MC_LEBENSOHL_DIRECT) {
        m_InterferenceBid = m_callBack5;
        m_InterfererMeaning = m_shownMeanings[m_rightOpponent];
    }
    if (n >= 6 && m_callCodeBack6 == MC_LEBENSOHL_DIRECT) {
        m_InterferenceBid = m_callBack7;
        m_InterfererMeaning = m_shownMeanings[m_leftOpponent];
    }

    // Without a bid above 1NT the suit words keep their cleared values:
    // no suit flagged, no suit known.
    if (!IsBid(m_InterferenceBid) || m_InterferenceBid <= ONE_NOTRUMP)
        return;
    m_InterfererSuit = StrainOf(m_InterferenceBid);
    m_OneLongSuit = false;
    m_TwoSuits = false;
    m_OneFourCardSuit = false;
    int flagged = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        m_InterfererFourCardSuits[s] = mInterfererLength(s) >= 4;
        if (m_InterfererFourCardSuits[s]) {
            ++flagged;
            m_InterfererSuit = s;
        }
    }
    if (flagged == 2)
        m_TwoSuits = true;
    else if (flagged == 1 && mInterfererLength(m_InterfererSuit) >= 5)
        m_OneLongSuit = true;
    else if (flagged == 1)
        m_OneFourCardSuit = true;
}

void CLebenFlowchart::mPrepareNodes(const CChartContext&)
{
    m_rhoBidDefeated = mRhoGoesDown(0);
}

// The opponents' contract against the tricks the side takes from it: of the
// 13, one for every three HCP together above 16 and, in a suit contract,
// one for each own trump. A pass counts as a contract of clubs at level 0.
bool CLebenFlowchart::mRhoGoesDown(int extra) const
{
    const int d = (m_partnershipHcp.m_min - 16) / 3;
    const TCall rho = m_RightOpponentCall;
    if (IsNotrumpBid(rho))
        return 13 - d < LevelOf(rho) + 6;
    const TSuit s = IsSuitBid(rho) ? StrainOf(rho) : CLUBS;
    return 13 - (d + m_suitLengths[s] + extra) < LevelOf(rho) + 6;
}

bool CLebenFlowchart::mRhoBid() const
{
    return IsBid(m_callBack1);
}

bool CLebenFlowchart::mStopper(const TSuit& suit) const
{
    const int holding = m_holdings[suit];
    const int length = m_suitLengths[suit];
    return holding > 4096 || (holding > 2048 && length >= 2) || (holding > 1024 && length >= 3) ||
           (holding > 512 && length >= 4);
}

bool CLebenFlowchart::mGoodSuit(const TSuit& suit) const
{
    const int length = m_suitLengths[suit];
    const int theirs = mInterfererLength(suit);
    return (length >= 6 && theirs <= 4) || (length >= 5 && theirs <= 3);
}

bool CLebenFlowchart::mGameTest() const
{
    return m_partnershipHcp.m_min >= 25 ||
           (m_partnershipPoints.m_min >= 26 && (mGoodSuit(HEARTS) || mGoodSuit(SPADES)));
}

bool CLebenFlowchart::mThreeLevelGameTest() const
{
    if (m_partnershipHcp.m_min >= 25)
        return true;
    if (m_partnershipPoints.m_min < 26)
        return false;
    for (const TSuit s : {HEARTS, SPADES})
        if (mGoodSuit(s) && mLowest(s) < THREE_NOTRUMP)
            return true;
    return false;
}

bool CLebenFlowchart::mCoverTest() const
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (!mIsInterfererSuit(s) && m_suitLengths[s] < (IsMajor(s) ? 4 : 3))
            return false;
    return true;
}

bool CLebenFlowchart::mMinorsOnlyShape() const
{
    return m_TwoSuits && mIsInterfererSuit(CLUBS) && mIsInterfererSuit(DIAMONDS) && !mIsInterfererSuit(HEARTS) &&
           !mIsInterfererSuit(SPADES);
}

int CLebenFlowchart::mNotrumpLadder() const
{
    const int h = m_partnershipHcp.m_min;
    if (h <= 30)
        return 3;
    if (h <= 32)
        return 4;
    if (h <= 34)
        return 6;
    if (h <= 36)
        return 5;
    return 7;
}

TCall CLebenFlowchart::mMajorFit() const
{
    for (const TSuit s : {HEARTS, SPADES})
        if (m_partnershipLengths[s].m_min >= 8 && mLowest(s) <= BID(4, s))
            return mLowest(s);
    return PASS;
}

TCall CLebenFlowchart::mOverRhoEnding() const
{
    if (IsNotrumpBid(m_RightOpponentCall))
        return DOUBLE;
    return m_rhoBidDefeated ? DOUBLE : PASS;
}

TCall CLebenFlowchart::mFourLevelEscape() const
{
    const CFixedLenVecSuit4<int>& length = m_suitLengths;
    if (IsMinor(m_InterfererSuit)) {
        const TSuit m = m_InterfererSuit == CLUBS ? DIAMONDS : CLUBS;
        if (length[HEARTS] > length[m] && length[SPADES] > length[m]) {
            if (length[HEARTS] != length[SPADES])
                return length[HEARTS] > length[SPADES] ? FOUR_HEARTS : FOUR_SPADES;
            return m_hcpBySuit[HEARTS] >= m_hcpBySuit[SPADES] ? FOUR_HEARTS : FOUR_SPADES;
        }
        return BID(4, m);
    }
    if (length[CLUBS] != length[DIAMONDS])
        return length[CLUBS] > length[DIAMONDS] ? FOUR_CLUBS : FOUR_DIAMONDS;
    return m_hcpBySuit[CLUBS] >= m_hcpBySuit[DIAMONDS] ? FOUR_CLUBS : FOUR_DIAMONDS;
}

// A cue bid goes in at the two level in an interferer suit above the strain
// of his bid, at the three level in one below.
bool CLebenFlowchart::mPartnerCueBidsAtCheapest(const TSuit& suit) const
{
    const int level = suit > StrainOf(m_InterferenceBid) ? 2 : 3;
    return IsBidIn(m_callBack2, suit) && LevelOf(m_callBack2) == level;
}

// The suits in turn from `start`, wrapping from spades to clubs: the
// interferer suit met after `skip` others; NO_SUIT when there are fewer.
TSuit CLebenFlowchart::mFirstInterfererSuitFrom(const TStrain& start, int skip) const
{
    for (int k = 0; k < 4; ++k) {
        const TSuit s = (start + k) % 4;
        if (mIsInterfererSuit(s) && skip-- == 0)
            return s;
    }
    return NO_SUIT;
}
