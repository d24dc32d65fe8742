#include "flowcharts/Leben/Leben.h"

#include "flowcharts/frame/CallKinds.h"

// The calls after the responder's Lebensohl action: the 1NT bidder's
// rebid, the responder's rebid after the forced 3C and the 1NT bidder's
// second rebid after the slow cue bid.

namespace {

bool IsThreeLevelSuit(const TCall& call)
{
    return call >= THREE_CLUBS && call <= THREE_SPADES;
}

} // namespace

// The 1NT bidder's rebid.

bool CLebenFlowchart::m1NTOpenersRebidTest(const CChartContext&)
{
    return m_callBack3 <= TWO_SPADES;
}

bool CLebenFlowchart::m1NTOpenersRebidTwoLevelTest(const CChartContext&)
{
    return m_callBack2 == TWO_NOTRUMP;
}

TCall CLebenFlowchart::m1NTOpenersRebidTwoLevelPassOr3C(const CChartContext&)
{
    return mRhoBid() ? mOverRhoEnding() : THREE_CLUBS;
}

bool CLebenFlowchart::m1NTOpenersRebidTwoLevel2Test(const CChartContext&)
{
    return m_callBack2 == THREE_NOTRUMP;
}

TCall CLebenFlowchart::m1NTOpenersRebidTwoLevelPartner3NT(const CChartContext&)
{
    if (mRhoBid())
        return mOverRhoEnding();
    if (!m_OneLongSuit || mStopper(m_InterfererSuit))
        return PASS;
    return mFourLevelEscape();
}

bool CLebenFlowchart::m1NTOpenersRebidTwoLevel3Test(const CChartContext&)
{
    return m_OneLongSuit && m_callBack2 == BID(3, m_InterfererSuit);
}

TCall CLebenFlowchart::m1NTOpenersRebidTwoLevelPartnerCueBid(const CChartContext&)
{
    const TCall fit = mMajorFit();
    if (fit != PASS)
        return fit;
    if (mStopper(m_InterfererSuit) && m_lowestLegalBid <= THREE_NOTRUMP)
        return THREE_NOTRUMP;
    if (mRhoBid())
        return mOverRhoEnding();
    return mFourLevelEscape();
}

bool CLebenFlowchart::m1NTOpenersRebidTwoLevel4Test(const CChartContext&)
{
    return m_callBack2 == DOUBLE;
}

bool CLebenFlowchart::m1NTOpenersRebidTwoLevelPartnerDoubleTest(const CChartContext&)
{
    return m_OneLongSuit;
}

// Partner's penalty double stands; their escape into notrump or back into
// their suit is doubled too.
TCall CLebenFlowchart::m1NTOpenersRebidAfterSingleSuitedDouble(const CChartContext&)
{
    if (!mRhoBid())
        return PASS;
    if (IsNotrumpBid(m_RightOpponentCall) || IsBidIn(m_RightOpponentCall, m_InterfererSuit))
        return DOUBLE;
    return m_rhoBidDefeated ? DOUBLE : PASS;
}

TCall CLebenFlowchart::m1NTOpenersRebidAfterTwoSuitedDouble(const CChartContext&)
{
    if (m_partnershipHcp.m_min >= 24 && m_lowestLegalBid <= THREE_NOTRUMP)
        return THREE_NOTRUMP;
    return mRhoBid() ? mOverRhoEnding() : PASS;
}

// Partner's call is the cue bid at its cheapest level in the interferer suit
// met first (or, with `second`, later) going up from the suit above their
// bid's strain.
namespace {

bool PartnerCueBid(const CLebenFlowchart& f, bool second)
{
    const TStrain bidStrain = StrainOf(f.m_InterferenceBid);
    bool above = false;
    for (TSuit s = bidStrain + 1; s <= SPADES; ++s)
        above = above || f.mIsInterfererSuit(s);
    if (!above)
        return false;
    const TSuit first = f.mFirstInterfererSuitFrom(bidStrain + 1, 0);
    if (!second)
        return first != CLebenSnapshot::NO_SUIT && f.mPartnerCueBidsAtCheapest(first);
    for (int skip = 1; skip < 4; ++skip) {
        const TSuit later = f.mFirstInterfererSuitFrom(bidStrain + 1, skip);
        if (later != CLebenSnapshot::NO_SUIT && f.mPartnerCueBidsAtCheapest(later))
            return true;
    }
    return false;
}

} // namespace

bool CLebenFlowchart::m1NTOpenersRebidTwoLevel5Test(const CChartContext&)
{
    return (m_TwoSuits || m_OneFourCardSuit || m_OneLongSuit) && PartnerCueBid(*this, false);
}

bool CLebenFlowchart::m1NTOpenersRebidTwoLevel6Test(const CChartContext&)
{
    return m_TwoSuits && PartnerCueBid(*this, true);
}

bool CLebenFlowchart::m1NTOpenersRebidTwoLevel7Test(const CChartContext&)
{
    return IsThreeLevelSuit(m_callBack2);
}

// After the cue bid in their first suit (competitive values): game in a
// major fit with the points for it, a double of their bid, a major fit at
// the three level, or the better of partner's suits.
TCall CLebenFlowchart::m1NTOpenersRebidTwoLevelAfterCheapCueBid(const CChartContext&)
{
    if (m_partnershipPoints.m_min >= 24)
        for (const TSuit s : {HEARTS, SPADES})
            if (m_partnershipLengths[s].m_min >= 8 && mLowest(s) <= BID(4, s))
                return BID(4, s);
    if (mRhoBid()) {
        const TCall rho = m_RightOpponentCall;
        if (IsNotrumpBid(rho))
            return DOUBLE;
        const bool theirSuit = mIsInterfererSuit(StrainOf(rho));
        if (!theirSuit && mRhoGoesDown(2))
            return DOUBLE;
        if (theirSuit && m_rhoBidDefeated)
            return DOUBLE;
    }
    for (const TSuit s : {HEARTS, SPADES})
        if (m_partnershipLengths[s].m_min >= 8 && mLowest(s) <= BID(3, s))
            return mLowest(s);
    if (mRhoBid())
        return PASS;
    TSuit a = NO_SUIT;
    TSuit b = NO_SUIT;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_partnerShownLengths[s].m_min < 4)
            continue;
        if (a == NO_SUIT)
            a = s;
        else if (b == NO_SUIT)
            b = s;
    }
    if (a == NO_SUIT)
        return PASS;
    if (b == NO_SUIT)
        return mLowest(a);
    const int lengthA = m_suitLengths[a];
    const int lengthB = m_suitLengths[b];
    if (lengthB != lengthA)
        return lengthB > lengthA ? mLowest(b) : mLowest(a);
    if (mLowest(b) < mLowest(a) || (IsMajor(b) && IsMinor(a)))
        return mLowest(b);
    return m_hcpBySuit[a] > m_hcpBySuit[b] ? mLowest(a) : mLowest(b);
}

namespace {

// A major fit, a minor fit for game at the five level with the points for
// it, else 3NT while it can still be bid; Pass when none of them.
TCall FitOrThreeNotrump(const CLebenFlowchart& f)
{
    const TCall major = f.mMajorFit();
    if (major != PASS)
        return major;
    if (f.m_partnershipPoints.m_min >= 28)
        for (const TSuit s : {CLUBS, DIAMONDS})
            if (f.m_partnershipLengths[s].m_min >= 8 && f.mLowest(s) <= BID(5, s))
                return f.mLowest(s);
    return f.mLowest(NOTRUMP) <= THREE_NOTRUMP ? THREE_NOTRUMP : PASS;
}

} // namespace

// After the cue bid in their second suit (game values).
TCall CLebenFlowchart::m1NTOpenersRebidTwoLevelAfterHigherCueBid(const CChartContext&)
{
    const TCall game = FitOrThreeNotrump(*this);
    if (game != PASS || !mRhoBid())
        return game;
    const TCall rho = m_RightOpponentCall;
    if (IsNotrumpBid(rho))
        return DOUBLE;
    if (!mIsInterfererSuit(StrainOf(rho)))
        return mRhoGoesDown(2) ? DOUBLE : PASS;
    return m_rhoBidDefeated ? DOUBLE : PASS;
}

TCall CLebenFlowchart::m1NTOpenersRebidTwoLevelAfterThreeSuit(const CChartContext&)
{
    const TCall game = FitOrThreeNotrump(*this);
    if (game != PASS)
        return game;
    return mRhoBid() ? mOverRhoEnding() : PASS;
}

bool CLebenFlowchart::m1NTOpenersRebid2Test(const CChartContext&)
{
    return m_callBack3 == TWO_NOTRUMP;
}

bool CLebenFlowchart::m1NTOpenersRebidAfter2NTTest(const CChartContext&)
{
    return mMinorsOnlyShape() && m_callBack2 == THREE_CLUBS;
}

bool CLebenFlowchart::m1NTOpenersRebidAfter2NT2Test(const CChartContext&)
{
    return mMinorsOnlyShape() && m_callBack2 == THREE_DIAMONDS;
}

bool CLebenFlowchart::m1NTOpenersRebidAfter2NT3Test(const CChartContext&)
{
    return m_callBack2 == DOUBLE;
}

bool CLebenFlowchart::m1NTOpenersRebid3Test(const CChartContext&)
{
    return m_callBack3 <= THREE_SPADES && m_callBack2 == DOUBLE;
}

TCall CLebenFlowchart::m1NTOpenersRebidAfterThreeLevelDouble(const CChartContext&)
{
    if (m_OneLongSuit && m_lowestLegalBid <= THREE_NOTRUMP && mStopper(m_InterfererSuit))
        return THREE_NOTRUMP;
    return mRhoBid() ? mOverRhoEnding() : PASS;
}

// The responder's rebid after the forced 3C.

bool CLebenFlowchart::m1NTRespondersRebidTest(const CChartContext&)
{
    return m_RightOpponentCall > ONE_CLUB;
}

TCall CLebenFlowchart::m1NTRespondersRebidWithInterference(const CChartContext&)
{
    if (m_partnershipHcp.m_min >= 25) {
        const TCall bid = BID(mNotrumpLadder(), NOTRUMP);
        if (bid >= m_lowestLegalBid)
            return bid;
    }
    return mOverRhoEnding();
}

bool CLebenFlowchart::m1NTRespondersRebid2Test(const CChartContext&)
{
    return mGameTest();
}

namespace {

// The slow cue bid after a natural long suit: with four cards in each major
// that is not theirs, else 3NT. Pass when the overcall was no natural long
// suit.
TCall SlowCueBid(const CLebenFlowchart& f)
{
    if (!f.m_OneLongSuit || f.m_InterfererSuit != StrainOf(f.m_InterferenceBid))
        return PASS;
    for (const TSuit major : {HEARTS, SPADES})
        if (!f.mIsInterfererSuit(major) && f.m_suitLengths[major] < 4)
            return THREE_NOTRUMP;
    return BID(3, f.m_InterfererSuit);
}

} // namespace

TCall CLebenFlowchart::m1NTRespondersRebidStrong(const CChartContext&)
{
    const TCall cue = SlowCueBid(*this);
    if (cue != PASS)
        return cue;
    const TCall bid = BID(mNotrumpLadder(), NOTRUMP);
    return bid >= m_lowestLegalBid ? bid : PASS;
}

namespace {

// The lowest suit above their bid's strain, five cards long and not theirs.
TSuit FiveCardSuitAboveTheirs(const CLebenFlowchart& f)
{
    for (TSuit s = StrainOf(f.m_InterferenceBid) + 1; s <= SPADES; ++s)
        if (f.m_suitLengths[s] >= 5 && !f.mIsInterfererSuit(s))
            return s;
    return CLebenSnapshot::NO_SUIT;
}

} // namespace

bool CLebenFlowchart::m1NTRespondersRebid3Test(const CChartContext&)
{
    return m_partnershipHcp.m_min >= 23 ||
           (m_partnershipPoints.m_min >= 23 && FiveCardSuitAboveTheirs(*this) != NO_SUIT);
}

TCall CLebenFlowchart::m1NTRespondersRebidInvitational(const CChartContext&)
{
    const TSuit suit = FiveCardSuitAboveTheirs(*this);
    if (suit != NO_SUIT)
        return BID(3, suit);
    const TCall cue = SlowCueBid(*this);
    return cue == PASS ? THREE_NOTRUMP : cue;
}

// The best suit to play in at the three level; clubs passes the forced 3C.
TCall CLebenFlowchart::m1NTRespondersRebidWeak(const CChartContext&)
{
    const CFixedLenVecSuit4<int>& length = m_suitLengths;
    TSuit best = length[DIAMONDS] > length[CLUBS] ||
                         (length[DIAMONDS] == length[CLUBS] && m_hcpBySuit[DIAMONDS] >= m_hcpBySuit[CLUBS])
                     ? DIAMONDS
                     : CLUBS;
    if (length[HEARTS] > length[best])
        best = HEARTS;
    if (length[SPADES] > length[best] ||
        (best == HEARTS && length[SPADES] == length[HEARTS] && m_hcpBySuit[SPADES] >= m_hcpBySuit[HEARTS]))
        best = SPADES;
    return best == CLUBS ? PASS : BID(3, best);
}

TCall CLebenFlowchart::m1NTOpenersSecondRebid(const CChartContext&)
{
    const TCall fit = mMajorFit();
    if (fit != PASS)
        return fit;
    if (m_lowestLegalBid <= THREE_NOTRUMP)
        return THREE_NOTRUMP;
    return mRhoBid() ? mOverRhoEnding() : PASS;
}
