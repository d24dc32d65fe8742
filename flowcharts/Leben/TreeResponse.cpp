/*
 * Picks the responder's call over an overcall of partner's 1NT from two kinds of method: yes/no
 * tests that narrow down the hand and the auction, and bid builders that return the call. They
 * read the same hand, auction and partnership fields and assign none of them, so the outcome rests
 * on the order in which the tests are asked. Several tests overlap, with a wide one catching what
 * a narrower one refused. The cue bids and the 2NT relay are read again by the rebid methods, so a
 * changed meaning here needs the same change there.
 */
#include "flowcharts/Leben/Leben.h"

#include "flowcharts/frame/CallKinds.h"

#include <algorithm>

// The responder's first call after the opponents' bid over partner's 1NT:
// Texas, then by the level of their bid. An interferer suit is a suit the
// overcaller has shown four cards or more in.

namespace {

// Own length at least `min` in the suit, or the suit is the interferer's.
bool HeldOrTheirs(const CLebenFlowchart& f, const TSuit& suit, int min)
{
    return f.m_suitLengths[suit] >= min || f.mIsInterfererSuit(suit);
}

} // namespace

bool CLebenFlowchart::m1NTResponseCheckTexasTest(const CChartContext&)
{
    if (!mTexasTransfers())
        return false;
    // The 3NT limit and the point count bind only the six-card branch; a seven-card major
    // qualifies at any strength. With partner showing at least 15, a six-card major needs 9 total
    // points to reach 24.
    return m_longerMajorLength >= 7 || (m_totalPoints + m_partnerShownHcp.m_min >= 24 &&
                                        m_InterferenceBid < THREE_NOTRUMP && m_longerMajorLength >= 6);
}

TCall CLebenFlowchart::mbidTexas(const CChartContext&)
{
    // The transfer is bid one suit below the major held. Hearts are checked first, so 6-6 in the
    // majors shows hearts, and the other result relies on the Texas test having found long spades.
    return m_suitLengths[HEARTS] >= 6 ? FOUR_DIAMONDS : FOUR_HEARTS;
}

bool CLebenFlowchart::m1NTResponseTest(const CChartContext&)
{
    return m_InterferenceBid <= TWO_SPADES;
}

bool CLebenFlowchart::m1NTResponseTwoLevelTest(const CChartContext&)
{
    return mGameTest();
}

bool CLebenFlowchart::m1NTResponseTwoLevelStrongTest(const CChartContext&)
{
    // A good minor counts only beside a singleton or void, while a good major counts with any
    // shape.
    return (m_shortestLength <= 1 && (mGoodSuit(CLUBS) || mGoodSuit(DIAMONDS))) || mGoodSuit(HEARTS) ||
           mGoodSuit(SPADES);
}

TCall CLebenFlowchart::m1NTResponseBidThreeSuit(const CChartContext&)
{
    // Going down from spades shows the higher of two good suits and puts a major before a minor.
    // No legality check is made: every suit bid at the three level outranks 2NT and anything below
    // it, which is as high as the overcall may be here.
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (mGoodSuit(s))
            return BID(3, s);
    return THREE_NOTRUMP;
}

bool CLebenFlowchart::m1NTResponseTwoLevelStrong2Test(const CChartContext&)
{
    return m_partnershipHcp.m_min >= 31;
}

// 2NT with their long suit stopped when that is cheapest, else notrump at
// the level of the HCP above game; a double (or a pass) when their bid is
// already higher.
TCall CLebenFlowchart::mNTRaise(const CChartContext&)
{
    if (m_OneLongSuit && mLowest(NOTRUMP) == TWO_NOTRUMP && mStopper(m_InterfererSuit))
        return TWO_NOTRUMP;
    // The floor of four keeps a ladder result of 3 from becoming a mere 3NT: it turns into 4NT,
    // while a result of 5 stays 5NT.
    const int level = std::max(mNotrumpLadder(), 4);
    const TCall bid = BID(level, NOTRUMP);
    if (bid < m_lowestLegalBid)
        return m_doubleLegal ? DOUBLE : PASS;
    return bid;
}

bool CLebenFlowchart::m1NTResponseTwoLevelStrong3Test(const CChartContext&)
{
    return m_OneLongSuit;
}

bool CLebenFlowchart::m1NTResponseTwoLevelStrongAfterSingleSuitTest(const CChartContext&)
{
    return mStopper(m_InterfererSuit);
}

bool CLebenFlowchart::m1NTResponseTwoLevelStrongNoStopperTest(const CChartContext&)
{
    // Over hearts alone this asks just for four spades, over a minor for four cards in both
    // majors. The last condition refuses hands where both majors are theirs, as no major would be
    // left to look for.
    return HeldOrTheirs(*this, HEARTS, 4) && HeldOrTheirs(*this, SPADES, 4) &&
           (!mIsInterfererSuit(HEARTS) || !mIsInterfererSuit(SPADES));
}

TCall CLebenFlowchart::m1NTResponseTwoLevelStrongMakeCueBid(const CChartContext&)
{
    return BID(3, m_InterfererSuit);
}

bool CLebenFlowchart::m1NTResponseTwoLevelStrong4Test(const CChartContext&)
{
    if (!m_TwoSuits)
        return false;
    // Only suits above the strain of their bid count, since these can still be cue bid at the two
    // level. Over 2S the loop has nothing to visit and the answer is no.
    for (TSuit s = StrainOf(m_InterferenceBid) + 1; s <= SPADES; ++s)
        if (mIsInterfererSuit(s))
            return true;
    return false;
}

bool CLebenFlowchart::m1NTResponseTwoLevelStrong5Test(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (!HeldOrTheirs(*this, s, 4))
            return false;
    return true;
}

TCall CLebenFlowchart::m1NTResponseHigherCueBid(const CChartContext&)
{
    // Counting starts at the strain just above their bid: over 2D the cheapest bid is 2H, so it
    // starts at hearts. The opener counts from the same place in m1NTOpenersRebidTwoLevel6Test, so
    // both must change together.
    const TSuit second = mFirstInterfererSuitFrom(StrainOf(m_lowestLegalBid), 1);
    return second == NO_SUIT ? THREE_NOTRUMP : mLowest(second);
}

TCall CLebenFlowchart::m1NTResponseCheapCueBid(const CChartContext&)
{
    // The opener recognises this cheaper cue bid in m1NTOpenersRebidTwoLevel5Test, which also
    // counts from the suit above their bid.
    const TSuit first = mFirstInterfererSuitFrom(StrainOf(m_lowestLegalBid), 0);
    return first == NO_SUIT ? THREE_NOTRUMP : mLowest(first);
}

// A five-card suit of the own that the relay can reach: from the strain of
// the cheapest bid up to spades.
bool CLebenFlowchart::m1NTResponseTwoLevel2Test(const CChartContext&)
{
    if (m_partnershipPoints.m_min < 23)
        return false;
    // Over 2H only spades can qualify, and over 2S no suit can, because the cheapest bid is then
    // 2NT. The suit found is the kind m1NTRespondersRebidInvitational bids at the three level
    // after the relay.
    for (TSuit s = StrainOf(m_lowestLegalBid); s <= SPADES; ++s)
        if (m_suitLengths[s] >= 5 && !mIsInterfererSuit(s))
            return true;
    return false;
}

namespace {

// An interferer suit above the strain of the cheapest legal bid: a cue bid
// at the two level.
bool CueBidAtTwoLevel(const CLebenFlowchart& f)
{
    for (TSuit s = StrainOf(f.m_lowestLegalBid) + 1; s <= SPADES; ++s)
        if (f.mIsInterfererSuit(s))
            return true;
    return false;
}

} // namespace

bool CLebenFlowchart::m1NTResponseTwoLevel3Test(const CChartContext&)
{
    if (m_partnershipPoints.m_min < 22 || !m_TwoSuits || !CueBidAtTwoLevel(*this))
        return false;
    // With two suits theirs, this demands at least four cards in both of the others, so partner
    // can choose either.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (!HeldOrTheirs(*this, s, 4))
            return false;
    return true;
}

bool CLebenFlowchart::m1NTResponseTwoLevel4Test(const CChartContext&)
{
    return m_partnershipPoints.m_min >= 22 && (m_OneFourCardSuit || m_OneLongSuit) && mCoverTest() &&
           CueBidAtTwoLevel(*this);
}

bool CLebenFlowchart::m1NTResponseTwoLevel5Test(const CChartContext&)
{
    return m_partnershipHcp.m_min >= 23;
}

bool CLebenFlowchart::m1NTResponseTwoLevelInvitationalTest(const CChartContext&)
{
    return m_OneLongSuit;
}

bool CLebenFlowchart::m1NTResponseTwoLevelInvitationalSimpleTest(const CChartContext&)
{
    return mStopper(m_InterfererSuit);
}

bool CLebenFlowchart::m1NTResponseTwoLevelInvitationalUnstoppedTest(const CChartContext& context)
{
    return m1NTResponseTwoLevelStrongNoStopperTest(context);
}

bool CLebenFlowchart::m1NTResponseTwoLevelInvitationalTryPenaltyTest(const CChartContext&)
{
    return m_rhoBidDefeated;
}

bool CLebenFlowchart::m1NTResponseTwoLevelInvitationalTryDoubleTest(const CChartContext&)
{
    // The suit is used as an index, so this may be asked only once a single interferer suit is
    // known.
    return m_suitLengths[m_InterfererSuit] >= 3;
}

bool CLebenFlowchart::m1NTResponseTwoLevelWeakTest(const CChartContext&)
{
    return m_OneLongSuit && m_rhoBidDefeated;
}

bool CLebenFlowchart::m1NTResponseTwoLevelWeak2Test(const CChartContext&)
{
    if (m_partnershipPoints.m_min < 21)
        return false;
    // All four suits count here, unlike in the invitational test, because m1NTRespondersRebidWeak
    // can also stop in a suit below theirs, or in clubs by passing 3C.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_suitLengths[s] >= 5 && !mIsInterfererSuit(s))
            return true;
    return false;
}

// A suit too high for the two level goes through the relay.
TCall CLebenFlowchart::m1NTResponseTwoLevelWeakWithSuit(const CChartContext&)
{
    // Over 2H, five spades are bid as 2S, but five diamonds would cost 3D, so the answer is 2NT
    // and diamonds follow after the forced 3C.
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (m_suitLengths[s] >= 5 && !mIsInterfererSuit(s))
            return mLowest(s) < TWO_NOTRUMP ? mLowest(s) : TWO_NOTRUMP;
    return PASS;
}

// Over 2NT and the three level.

bool CLebenFlowchart::m1NTResponse2Test(const CChartContext&)
{
    return m_InterferenceBid == TWO_NOTRUMP;
}

bool CLebenFlowchart::m1NTResponseOver2NTTest(const CChartContext&)
{
    return mGameTest();
}

bool CLebenFlowchart::m1NTResponseOver2NTStrongTest(const CChartContext&)
{
    // A good minor needs no short suit here, unlike over a two-level bid. A yes also guarantees
    // that m1NTResponseBidThreeSuit finds a suit and does not fall back to 3NT.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mGoodSuit(s))
            return true;
    return false;
}

TCall CLebenFlowchart::m1NTResponseOver2NTStrongWithSuit(const CChartContext& context)
{
    return m1NTResponseBidThreeSuit(context);
}

bool CLebenFlowchart::m1NTResponseOver2NTStrong2Test(const CChartContext&)
{
    return m_partnershipHcp.m_min >= 31;
}

bool CLebenFlowchart::m1NTResponseOver2NTStrong3Test(const CChartContext&)
{
    return mMinorsOnlyShape() && m_suitLengths[HEARTS] >= 4 && m_suitLengths[SPADES] >= 4;
}

bool CLebenFlowchart::m1NTResponseOver2NT2Test(const CChartContext&)
{
    // The shape is the same as in m1NTResponseOver2NTStrong3Test, with a floor of 22 points. The
    // opener's tests for a 3C or 3D reply also require mMinorsOnlyShape, so the condition has to
    // stay the same on both sides.
    return m_partnershipPoints.m_min >= 22 && mMinorsOnlyShape() && m_suitLengths[HEARTS] >= 4 &&
           m_suitLengths[SPADES] >= 4;
}

bool CLebenFlowchart::m1NTResponseOver2NT3Test(const CChartContext&)
{
    return m_partnershipHcp.m_min >= 23;
}

bool CLebenFlowchart::m1NTResponse3Test(const CChartContext&)
{
    // The bid must name the long suit itself. A 3C that shows diamonds fails here and is left to
    // m1NTResponse4Test.
    return m_InterferenceBid >= THREE_CLUBS && m_InterferenceBid <= THREE_SPADES && m_OneLongSuit &&
           m_InterfererSuit == StrainOf(m_InterferenceBid);
}

bool CLebenFlowchart::m1NTResponseThreeLevelTest(const CChartContext&)
{
    return mThreeLevelGameTest();
}

bool CLebenFlowchart::m1NTResponseThreeLevelStrongTest(const CChartContext&)
{
    // The suit must still be biddable below 3NT: over 3H good spades pass with 3S, while good
    // clubs would need 4C and fail.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mGoodSuit(s) && mLowest(s) < THREE_NOTRUMP)
            return true;
    return false;
}

bool CLebenFlowchart::m1NTResponseThreeLevelStrong2Test(const CChartContext&)
{
    return m_partnershipHcp.m_min >= 31;
}

bool CLebenFlowchart::m1NTResponseThreeLevelStrong3Test(const CChartContext&)
{
    return mStopper(m_InterfererSuit);
}

bool CLebenFlowchart::m1NTResponseThreeLevelStrong4Test(const CChartContext&)
{
    return m_longerMajorLength >= 6;
}

bool CLebenFlowchart::m1NTResponseThreeLevelStrong5Test(const CChartContext&)
{
    return mCoverTest();
}

TCall CLebenFlowchart::m1NTResponseBidMajorGame(const CChartContext&)
{
    // With six cards in both majors hearts win, as in mbidTexas. Spades are assumed otherwise, so
    // a six-card major must have been established first.
    return m_suitLengths[HEARTS] >= 6 ? FOUR_HEARTS : FOUR_SPADES;
}

bool CLebenFlowchart::m1NTResponseThreeLevel2Test(const CChartContext&)
{
    return m_totalPoints + m_partnerShownHcp.m_min >= 24 && m_longerMajorLength >= 6;
}

bool CLebenFlowchart::m1NTResponseThreeLevel3Test(const CChartContext&)
{
    return m_partnershipPoints.m_min >= 24 && mCoverTest();
}

bool CLebenFlowchart::m1NTResponse4Test(const CChartContext&)
{
    // This looks at the level alone and so also accepts natural overcalls; it means an artificial
    // one only when asked after m1NTResponse3Test has said no.
    return m_InterferenceBid >= THREE_CLUBS && m_InterferenceBid <= THREE_SPADES;
}

bool CLebenFlowchart::m1NTResponseThreeLevelArtificialTest(const CChartContext& context)
{
    return m1NTResponseThreeLevel2Test(context);
}

bool CLebenFlowchart::m1NTResponseThreeLevelArtificial2Test(const CChartContext&)
{
    return mThreeLevelGameTest();
}

bool CLebenFlowchart::m1NTResponseThreeLevelArtificialStrongTest(const CChartContext& context)
{
    return m1NTResponseThreeLevelStrongTest(context);
}

bool CLebenFlowchart::m1NTResponseThreeLevelArtificialStrong2Test(const CChartContext&)
{
    return m_partnershipHcp.m_min >= 31;
}

bool CLebenFlowchart::m1NTResponseThreeLevelArtificialStrong3Test(const CChartContext&)
{
    // A stopper is demanded only when one long suit is known; against other overcalls the answer
    // is yes without looking at any holding.
    return !m_OneLongSuit || mStopper(m_InterfererSuit);
}
