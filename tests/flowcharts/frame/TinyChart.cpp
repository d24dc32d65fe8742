/*
 * Two charts are built here, each from a snapshot that reads the meaning of a call and a flowchart
 * that chooses one by walking a table of nodes. The walk of Tiny passes one value between nodes:
 * the test of Length stores the judge's answer in the chart object and the leaf Judged reads it.
 * Tiny leans on TinyLink twice, through delegation when it interprets and through the link node
 * when it computes.
 */
#include "tests/flowcharts/frame/TinyChart.h"

#include "model/Call.h"

bool CTinyLinkSnapshot::mApplies(const CChartContext&)
{
    return m_ourProfile->mOptionEquals(kTinyChartsOption);
}

void CTinyLinkSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall&, const CChartContext&)
{
    CMeaning meaning;
    meaning.m_hcpRange = TRange(5, 9);
    meaning.m_shownStrains[SPADES] = true;
    result.m_meaningCode = 902;
    result.m_forcing = true;
    result.mSetMeaning(meaning);
}

bool CTinyLinkFlowchart::mRootNodeTest(const CChartContext&)
{
    // Relies on the suits rising from clubs to spades: hearts and spades pass, while diamonds go
    // on to Minor and become 5D.
    return m_longestSuit >= HEARTS;
}

TCall CTinyLinkFlowchart::mMajor(const CChartContext&)
{
    return BID(4, m_longestSuit);
}

TCall CTinyLinkFlowchart::mMinor(const CChartContext&)
{
    return BID(5, m_longestSuit);
}

namespace {

using FL = CTinyLinkFlowchart;
constexpr auto kTinyLinkNodes = MakeTree<FL>({
    Decision("RootNode", &FL::mRootNodeTest, "Major", "Minor", "Is the longest suit a major?"),
    Leaf("Major", &FL::mMajor, "Game in the major"),
    Leaf("Minor", &FL::mMinor, "Game in the minor"),
});

} // namespace

// constinit makes the compiler refuse a tree that needs run-time initialisation, so it is ready
// before any dynamic initialiser runs.
constinit const CTreeOf<CTinyLinkFlowchart> CTinyLinkFlowchart::kTree{kTinyLinkNodes};

bool CTinySnapshot::mApplies(const CChartContext&)
{
    return m_ourProfile->mOptionEquals(kTinyChartsOption);
}

void CTinySnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    CMeaning meaning;
    if (call == PASS) {
        // The minimum keeps its default of 0, so a pass reads as 0-11.
        meaning.m_hcpRange.m_max = 11;
        result.mSetMeaning(meaning);
    } else if (call == DOUBLE) {
        mDelegateInterpretation<CTinyLinkSnapshot>(result, call, context);
    } else if (call == REDOUBLE) {
        meaning.m_hcpRange.m_max = 8;
        // The meaning passed in is narrowed by TinyLink's: at most 8 with 5-9 leaves 5-8. Code 902
        // and the forcing flag come from TinyLink.
        mDelegateRestricted<CTinyLinkSnapshot>(result, call, context, meaning);
    } else if (call == BID(1, NOTRUMP)) {
        meaning.m_hcpRange = TRange(15, 17);
        result.m_meaningCode = 901;
        result.mSetMeaning(meaning);
    }
}

bool CTinyFlowchart::mRootNodeTest(const CChartContext&)
{
    // Counted before the answer is known, and not reset between runs of one object.
    ++m_testsRun;
    return m_hcp >= 12;
}

bool CTinyFlowchart::mShapeTest(const CChartContext&)
{
    ++m_testsRun;
    return m_balanced;
}

bool CTinyFlowchart::mLengthTest(const CChartContext& context)
{
    ++m_testsRun;
    // The judge is asked whichever way the length test goes, so a six-card suit asks too, though
    // the walk then leaves for TinyLink and the answer is not read. For a suit that BID rejects,
    // the exception rises while the candidates are built, before the judge is asked.
    m_judgedCall = mJudgeCalls(context, {{BID(3, NOTRUMP), m_seat, 0, 0}, {BID(4, m_longestSuit), m_seat, 0, 0}});
    return m_longestLength >= 6;
}

TCall CTinyFlowchart::mJudged(const CChartContext&)
{
    // mPrepareNodes puts NO_CALL here before a run, so a missing judgement leads to the rule: five
    // hearts give 1H.
    return m_judgedCall != NO_CALL ? m_judgedCall : BID(1, m_longestSuit);
}

namespace {

using F = CTinyFlowchart;
// Successors are found by name, so rows may stand in any order for the walk, but NodeTableTest
// expects Length at index 2.
constexpr auto kTinyNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "Shape", "Pass", "12 or more HCP?"),
    Decision("Shape", &F::mShapeTest, "1NT", "Length", "Balanced?"),
    Decision("Length", &F::mLengthTest, "TinyLink", "Judged", "A suit of six or more?"),
    Link<CTinyLinkFlowchart>("TinyLink", "The linked chart decides"),
    Leaf("Judged", &F::mJudged, "The judged call, else one of the longest suit"),
    CallLeaf("1NT", "Open 1NT"),
    CallLeaf("Pass", "Pass"),
});

} // namespace

constinit const CTreeOf<CTinyFlowchart> CTinyFlowchart::kTree{kTinyNodes};

// The halves, one static instance each. TinyLink's are built first, so the
// lists hold the charts by key, not by the order of registration.
namespace {

class CTinyLinkInterpChart final : public CFlowchartInterpChart<CTinyLinkSnapshot> {};
class CTinyLinkComputeChart final : public CFlowchartComputeChart<CTinyLinkFlowchart> {};
class CTinyInterpChart final : public CFlowchartInterpChart<CTinySnapshot> {};
class CTinyComputeChart final : public CFlowchartComputeChart<CTinyFlowchart> {};

CTinyLinkInterpChart gTinyLinkInterpChart;
CTinyLinkComputeChart gTinyLinkComputeChart;
CTinyInterpChart gTinyInterpChart;
CTinyComputeChart gTinyComputeChart;

} // namespace
