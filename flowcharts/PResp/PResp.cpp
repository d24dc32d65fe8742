/*
 * Picks responder's first call to a strong 1C and reads back what such a call promises. The tree
 * separates positive hands from negative ones, then sorts the positives by long suit, balanced
 * shape or 4-4-4-1, and the negatives by suit length. Two partnership settings, read through the
 * snapshot, change the meaning of 2H, 2S, 2NT, 3C and 3D and the range of 1NT. The leaves and
 * mInterpretCall consult the same settings, and have to agree on them, or a call would be made
 * with one meaning and read with another.
 */
#include "flowcharts/PResp/PResp.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/POpen/PrecisionAuction.h"
#include "model/Call.h"

namespace {

using F = CPRespFlowchart;

// A 7-count passes the root only with a six-card suit, so it always leaves at positiveResponse;
// the balanced and 4-4-4-1 nodes below see 8 HCP or more.
constexpr auto kPRespNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "positiveResponse", "negativeResponse",
             "8+ HCP, or 7 HCP with a six-card suit worth five playing tricks?"),
    Decision("positiveResponse", &F::mPositiveResponseTest, "positiveResponseFiveCardSuit", "positiveResponse2",
             "A suit of five or more cards?"),
    Decision("positiveResponse2", &F::mPositiveResponse2Test, "positiveBalanced", "impossibleNegative",
             "No singleton or void?"),
    Decision("positiveBalanced", &F::mPositiveBalancedTest, "standardNTResponses", "positiveBalanced2",
             "The impossible negative 2NT not played?"),
    Decision("impossibleNegative", &F::mImpossibleNegativeTest, "unusualPositive", "impossibleNegative2",
             "Unusual positives played?"),
    Decision("negativeResponse", &F::mNegativeResponseTest, "sevenCardSuit", "negativeResponse2",
             "A suit of seven or more cards?"),

    Leaf("positiveResponseFiveCardSuit", &F::mPositiveResponseFiveCardSuit,
         "1H or 1S in a long major, else two of the long minor"),
    Leaf("standardNTResponses", &F::mStandardNTResponses, "1NT with 8-10 HCP, 2NT with 11-13, 3NT with 14+"),
    Leaf("positiveBalanced2", &F::mPositiveBalanced2, "1NT with 8-13 HCP, 3NT with 14+"),
    Leaf("unusualPositive", &F::mUnusualPositive, "2S, 2H, 3D or 3C: the suit of the singleton"),
    Leaf("impossibleNegative2", &F::mImpossibleNegative2, "2NT with the impossible negative, else 1D"),
    Leaf("sevenCardSuit", &F::mSevenCardSuit, "Three of a good seven-card suit, else the 1D negative"),
    Leaf("negativeResponse2", &F::mNegativeResponse2,
         "A weak jump in a good six-card major, pass with six clubs and a bust, else the 1D negative"),
});

} // namespace

constinit const CTreeOf<CPRespFlowchart> CPRespFlowchart::kTree{kPRespNodes};

class CPRespInterpChart final : public CFlowchartInterpChart<CPRespSnapshot> {};
class CPRespComputeChart final : public CFlowchartComputeChart<CPRespFlowchart> {};

CPRespInterpChart gPRespInterpChart;
CPRespComputeChart gPRespComputeChart;

bool CPRespSnapshot::mApplies(const CChartContext&)
{
    return m_numberOfCalls >= 2 && precision::PlaysPrecision(*this) && precision::PartnerClubOpening(*this) &&
           m_callBack1 == PASS;
}

void CPRespSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    CMeaningBuilder meaning;
    // A 4-4-4-1 hand with its singleton in the suit bid.
    auto unusualPositive = [&](const TSuit& singleton) {
        result.m_meaningCode = MC_UNUSUAL_POSITIVE;
        result.m_secondCode = EXPLAIN_UNUSUAL_POSITIVE_RESPONSE;
        result.m_forcing = result.m_gameForcing = true;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            meaning.mLength(s, s == singleton ? 1 : 4);
        result.mSetMeaning(meaning.mHcpMin(8).mTpMin(8));
    };
    if (call == PASS) {
        result.mSetMeaning(meaning.mTp(0, 2).mLengthMin(CLUBS, 6));
        return;
    }
    if (!IsBid(call))
        return;  // a double or redouble: not legal after partner's bid and a pass
    const TStrain strain = StrainOf(call);
    switch (call) {
    case ONE_DIAMOND:
        // The negative by its HCP (whatever the shape adds to them), and a
        // positive 4-4-4-1 where neither 4-4-4-1 method is played.
        result.m_secondCode = EXPLAIN_PRECISION_1D_NEGATIVE_RESPONSE;
        result.m_forcing = true;
        result.mSetMeaning(meaning.mHcp(0, 7));
        // Without either method such a hand has no call of its own and goes through 1D. The bid
        // does not tell which suit is short, so each one is given one to four cards.
        if (!mUnusualPositives() && !mImpossibleNegative()) {
            CMeaningBuilder threeSuiter;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                threeSuiter.mLength(s, 1, 4);
            result.mAddMeaning(threeSuiter.mHcpMin(8));
        }
        return;
    case ONE_HEART:
    case ONE_SPADE:
    case TWO_CLUBS:
    case TWO_DIAMONDS:
        result.m_secondCode = EXPLAIN_PRECISION_POSITIVE_RESPONSE;
        result.m_forcing = result.m_gameForcing = true;
        // A 7-count with a six-card suit worth five playing tricks too.
        result.mSetMeaning(meaning.mShows(strain).mLengthMin(strain, 5).mHcpMin(7).mTpMin(7));
        return;
    case ONE_NOTRUMP: {
        // Total points one above the HCP for the doubleton of a 4-4-3-2.
        const int top = mImpossibleNegative() ? 13 : 10;
        // When 2NT is taken by the impossible negative, 1NT also covers the hands that would have
        // bid it: 12 HCP balanced is then 1NT instead of 2NT.
        result.m_gameForcing = true;
        meaning.mShows(NOTRUMP).mHcp(8, top).mTp(8, top + 1);
        result.mSetMeaning(meaning.mLength(CLUBS, 2, 5).mLength(DIAMONDS, 2, 5).mLength(HEARTS, 2, 4).mLength(SPADES, 2, 4));
        return;
    }
    case TWO_HEARTS:
    case TWO_SPADES:
        // Exactly six cards in the weak reading, since a seven-card suit is bid at the three
        // level.
        if (mUnusualPositives())
            return unusualPositive(strain);
        // A good six-card suit (3 HCP in it at least) and a negative hand.
        result.mSetMeaning(meaning.mShows(strain).mLength(strain, 6).mHcp(3, 7).mTpMin(3));
        return;
    case TWO_NOTRUMP:
        result.m_forcing = result.m_gameForcing = true;
        // The singleton is not named by this call, so no suit lengths are recorded with the
        // strength.
        if (mImpossibleNegative()) {
            result.m_meaningCode = MC_IMPOSSIBLE_NEGATIVE_2NT;
            result.m_secondCode = EXPLAIN_IMPOSSIBLE_NEGATIVE_2NT;
            // A singleton honour adds little or nothing to the HCP.
            result.mSetMeaning(meaning.mHcpMin(8).mTpMin(8));
            return;
        }
        meaning.mShows(NOTRUMP).mHcp(11, 13).mTp(11, 14);
        result.mSetMeaning(precision::EverySuit(meaning, 2, 4));
        return;
    case THREE_CLUBS:
    case THREE_DIAMONDS:
        // Only the minors have this second reading at the three level, because a singleton in a
        // major is shown by 2H or 2S. 3H and 3S are weak under both settings.
        if (mUnusualPositives())
            return unusualPositive(strain);
        [[fallthrough]];
    case THREE_HEARTS:
    case THREE_SPADES:
        // A good seven-card suit and a negative hand.
        result.mSetMeaning(meaning.mShows(strain).mLengthMin(strain, 7).mHcp(3, 7).mTpMin(3));
        return;
    case THREE_NOTRUMP:
        result.m_forcing = result.m_gameForcing = true;
        meaning.mShows(NOTRUMP).mHcpMin(14).mTpMin(14);
        result.mSetMeaning(precision::EverySuit(meaning, 2, 4));
        return;
    default:
        return;  // four clubs and higher: nothing known
    }
}

bool CPRespFlowchart::mRootNodeTest(const CChartContext&)
{
    // Playing tricks are stored doubled so that halves stay whole numbers: 10 is five tricks, and
    // a 7-count whose suit is worth 9, four and a half, is treated as a negative.
    return m_hcp >= 8 || (m_hcp == 7 && m_longestLength >= 6 && m_playingTricksX2BySuit[m_longestSuit] >= 10);
}

bool CPRespFlowchart::mPositiveResponseTest(const CChartContext&)
{
    return m_longestLength >= 5;
}

bool CPRespFlowchart::mPositiveResponse2Test(const CChartContext&)
{
    // With no suit longer than four, a hand failing this test must be 4-4-4-1: three suits hold at
    // most twelve cards, so a void is impossible.
    return m_shortestLength >= 2;
}

bool CPRespFlowchart::mPositiveBalancedTest(const CChartContext&)
{
    return !mImpossibleNegative();
}

bool CPRespFlowchart::mImpossibleNegativeTest(const CChartContext&)
{
    // Unusual positives are asked about first, so they decide the call if both settings are on.
    return mUnusualPositives();
}

bool CPRespFlowchart::mNegativeResponseTest(const CChartContext&)
{
    return m_longestLength >= 7;
}

TCall CPRespFlowchart::mPositiveResponseFiveCardSuit(const CChartContext&)
{
    if (IsMajor(m_longestSuit))
        return m_lowestLegalBids[m_longestSuit];
    // A long minor starts at two because 1D is the negative and 1C is already partner's bid.
    return BID(2, m_longestSuit);
}

TCall CPRespFlowchart::mStandardNTResponses(const CChartContext&)
{
    if (m_hcp <= 10)
        return ONE_NOTRUMP;
    return m_hcp >= 14 ? THREE_NOTRUMP : TWO_NOTRUMP;
}

TCall CPRespFlowchart::mPositiveBalanced2(const CChartContext&)
{
    // 11 to 13 HCP stays in 1NT here, as 2NT would announce a 4-4-4-1 hand.
    return m_hcp >= 14 ? THREE_NOTRUMP : ONE_NOTRUMP;
}

// A 4-4-4-1 hand: the suit of the singleton.
TCall CPRespFlowchart::mUnusualPositive(const CChartContext&)
{
    if (m_suitLengths[SPADES] <= 1)
        return TWO_SPADES;
    if (m_suitLengths[HEARTS] <= 1)
        return TWO_HEARTS;
    // Clubs are reached by elimination, which relies on the tree sending only hands with a
    // singleton here.
    return m_suitLengths[DIAMONDS] <= 1 ? THREE_DIAMONDS : THREE_CLUBS;
}

TCall CPRespFlowchart::mImpossibleNegative2(const CChartContext&)
{
    // After 1D the strength is still undisclosed; the root of the PRes1C1D tree catches this hand
    // at its next turn and shows the singleton with a jump.
    return mImpossibleNegative() ? TWO_NOTRUMP : ONE_DIAMOND;
}

TCall CPRespFlowchart::mSevenCardSuit(const CChartContext&)
{
    // With unusual positives 3C and 3D would be read as a singleton and 8+ HCP, so a long minor
    // has to start with 1D. A long major can still jump to three.
    if (IsMinor(m_longestSuit) && mUnusualPositives())
        return ONE_DIAMOND;
    if (!mIsGoodSuit(m_longestSuit))
        return ONE_DIAMOND;
    return BID(3, m_longestSuit);
}

TCall CPRespFlowchart::mNegativeResponse2(const CChartContext&)
{
    // Here 2H and 2S are taken by the singleton meaning, so a weak six-card major goes through 1D.
    // The early return also rules out the pass with long clubs.
    if (mUnusualPositives())
        return ONE_DIAMOND;
    if (m_suitLengths[SPADES] == 6 && mIsGoodSuit(SPADES))
        return TWO_SPADES;
    if (m_suitLengths[HEARTS] == 6 && mIsGoodSuit(HEARTS))
        return TWO_HEARTS;
    // Counted in total points, not HCP, and tried only after the major jumps. A seven-card club
    // suit never gets here, as the tree sends it to mSevenCardSuit.
    if (m_suitLengths[CLUBS] >= 6 && m_totalPoints <= 2)
        return PASS;
    return ONE_DIAMOND;
}
