/*
 * Picks and explains responder's first call after the right-hand opponent disturbs partner's 1C.
 * The snapshot half turns a call into ranges of strength and length; the tree half walks from
 * RootNode through yes/no tests to a leaf that returns a call. Both see the opponent's action
 * through mRhoDoubled and mRhoStrain. The ranges in mInterpretCall follow the tree's thresholds,
 * so change the two together.
 */
#include "flowcharts/PInter/PInter.h"

#include "flowcharts/POpen/PrecisionAuction.h"
#include "model/Call.h"

namespace {

using F = CPInterFlowchart;

// A Decision goes to its first named node when the test holds, else to the second. HCP are settled
// first, so the fiveToEight leaves can rely on 5 to 8.
constexpr auto kPInterNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "gameForcing", "notGameForcing", "9+ HCP?"),
    Decision("gameForcing", &F::mGameForcingTest, "gameForcingBalanced", "gameForcingUnbalanced",
             "No singleton or void and no five-card suit?"),
    Decision("notGameForcing", &F::mNotGameForcingTest, "fiveToEight", "Pass", "5+ HCP?"),
    Decision("fiveToEight", &F::mFiveToEightTest, "fiveToEightWithRHODouble", "fiveToEightWithoutRHODouble",
             "Did the right-hand opponent double?"),

    Leaf("gameForcingBalanced", &F::mGameForcingBalanced,
         "The cheapest notrump with a stopper, else a cue bid of the overcall, or double when too high"),
    Leaf("gameForcingUnbalanced", &F::mGameForcingUnbalanced,
         "The longest unbid suit of five cards up to the three level, else double, notrump or the long suit"),
    CallLeaf("Pass", "Pass"),
    Leaf("fiveToEightWithRHODouble", &F::mFiveToEightWithRHODouble, "1D with two clubs or fewer, else redouble"),
    Leaf("fiveToEightWithoutRHODouble", &F::mFiveToEightWithoutRHODouble,
         "With 8 HCP the cheapest bid in the longest suit other than the overcall's, else double"),
});

constexpr TCall kHighestThreeLevelBid = THREE_NOTRUMP;

} // namespace

constinit const CTreeOf<CPInterFlowchart> CPInterFlowchart::kTree{kPInterNodes};

class CPInterInterpChart final : public CFlowchartInterpChart<CPInterSnapshot> {};
class CPInterComputeChart final : public CFlowchartComputeChart<CPInterFlowchart> {};

CPInterInterpChart gPInterInterpChart;
CPInterComputeChart gPInterComputeChart;

bool CPInterSnapshot::mApplies(const CChartContext&)
{
    return m_numberOfCalls >= 2 && precision::PlaysPrecision(*this) && precision::PartnerClubOpening(*this) &&
           m_callBack1 != PASS;
}

void CPInterSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    // The tree passes, doubles, redoubles or bids 1D by the HCP alone, and
    // doubles with some game-forcing hands too.
    CMeaningBuilder meaning;
    CMeaningBuilder gameForcing;
    gameForcing.mHcpMin(9).mTpMin(9);
    if (call == PASS) {
        result.mSetMeaning(meaning.mHcp(0, 4));
        return;
    }
    if ((call == ONE_DIAMOND || call == REDOUBLE) && mRhoDoubled()) {
        meaning.mHcp(4, 8).mTpMin(5);
        result.mSetMeaning(call == ONE_DIAMOND ? meaning.mLength(CLUBS, 0, 2) : meaning.mLengthMin(CLUBS, 3));
        return;
    }
    if (call == DOUBLE) {
        result.mSetMeaning(meaning.mHcp(4, 8).mTpMin(5));
        result.mAddMeaning(gameForcing);
        return;
    }
    if (!IsBid(call))
        return;  // a redouble of an overcall cannot be made
    result.m_gameForcing = true;
    // An 8 HCP hand with a long suit bids too, hence 8 and not the root test's 9.
    meaning.mHcpMin(8).mTpMin(9);
    const TStrain strain = StrainOf(call);
    // After a double mRhoStrain is 5, which matches no bid, so the second half catches a cue bid
    // of a real overcall.
    if (strain == NOTRUMP || strain == mRhoStrain()) {
        // Balanced, or a game force with no suit to bid.
        precision::EverySuit(meaning, 2, 4);
        if (strain != mRhoStrain()) {
            meaning.mShows(NOTRUMP);
            gameForcing.mShows(NOTRUMP);
        }
        result.mSetMeaning(meaning);
        result.mAddMeaning(gameForcing);
        return;
    } else {
        meaning.mShows(strain).mLengthMin(strain, 5);
    }
    result.mSetMeaning(meaning);
}

bool CPInterFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_hcp >= 9;
}

bool CPInterFlowchart::mGameForcingTest(const CChartContext&)
{
    // With 13 cards this leaves just 4-3-3-3 and 4-4-3-2.
    return m_shortestLength >= 2 && m_longestLength <= 4;
}

bool CPInterFlowchart::mNotGameForcingTest(const CChartContext&)
{
    return m_hcp >= 5;
}

bool CPInterFlowchart::mFiveToEightTest(const CChartContext&)
{
    return mRhoDoubled();
}

TCall CPInterFlowchart::mGameForcingBalanced(const CChartContext&)
{
    const TCall notrump = m_lowestLegalBids[NOTRUMP];
    // Over 4H, for example, the cheapest notrump is 4NT, so the hand doubles.
    if (notrump > THREE_NOTRUMP || notrump == PASS)
        return DOUBLE;
    // Must precede the stopper lookup: after a double or a notrump overcall there is no suit to
    // look up.
    if (mRhoDoubled() || mRhoStrain() == NOTRUMP)
        return notrump;
    if (m_stoppers[mRhoStrain()] < 2)
        return m_callBack1 > TWO_NOTRUMP ? DOUBLE : m_lowestLegalBids[mRhoStrain()];
    return notrump;
}

TCall CPInterFlowchart::mGameForcingUnbalanced(const CChartContext&)
{
    // Runs from spades down, so the higher of two equally long suits wins. 1D becomes 2D because
    // after a double 1D is the 5 to 8 HCP call.
    for (TSuit s = SPADES; s >= CLUBS; --s) {
        const TCall bid = m_lowestLegalBids[s];
        if (IsBid(bid) && bid <= kHighestThreeLevelBid && m_suitLengths[s] >= 5 && !m_opponentBidSuits[s] &&
            m_suitLengths[s] == m_longestLength)
            return s == DIAMONDS && bid == ONE_DIAMOND ? TWO_DIAMONDS : bid;
    }
    if (mRhoStrain() == NOTRUMP)
        return DOUBLE;
    if (!mRhoDoubled() && m_suitLengths[mRhoStrain()] >= 4)
        return DOUBLE;
    // Six hearts over 3S miss the loop, as 4H is above its cap, and are bid here.
    return m_longestLength < 6 ? m_lowestLegalBids[NOTRUMP] : m_lowestLegalBids[m_longestSuit];
}

TCall CPInterFlowchart::mFiveToEightWithRHODouble(const CChartContext&)
{
    return m_suitLengths[CLUBS] < 3 ? ONE_DIAMOND : REDOUBLE;
}

TCall CPInterFlowchart::mFiveToEightWithoutRHODouble(const CChartContext&)
{
    if (m_longestLength < 5 || m_hcp < 8)
        return DOUBLE;
    // When the overcall's suit is the single longest, nothing matches and the hand doubles.
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (m_suitLengths[s] == m_longestLength && s != mRhoStrain())
            return m_lowestLegalBids[s];
    return DOUBLE;
}
