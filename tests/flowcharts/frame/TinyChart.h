#pragma once

// Two tiny charts that exist only to prove the frame. Both apply only to a
// partnership whose profile carries the engine option kTinyChartsOption,
// which no real profile holds, so they never take an auction from a real
// chart.
//
// "Tiny" (priority -2000):
//   RootNode  12+ HCP?               Shape / Pass
//   Shape     balanced?              1NT / Length
//   Length    a six-card suit?       TinyLink / Judged   (asks the judge first)
//   TinyLink  runs the tree of "TinyLink"
//   Judged    the judged call, else one of the longest suit
//   1NT, Pass fixed calls
// Its interpretation: Pass shows at most 11 HCP; 1NT shows 15-17 HCP, code
// 901; a double is TinyLink's reading (plain delegation); a redouble is
// TinyLink's reading narrowed by "at most 8 HCP" (restricted delegation);
// any other call is left as it came.
//
// "TinyLink" (priority -1000), also reached only through Tiny's link node:
//   RootNode  longest suit a major?  Major / Minor
//   Major     four of the longest suit;  Minor  five of it
// Its interpretation: every call shows 5-9 HCP and spades, code 902, forcing.

#include "flowcharts/frame/Frame.h"

inline constexpr int kTinyChartsOption = 7919;

class CTinyLinkSnapshot : public CSnapshotOf<CTinyLinkSnapshot> {
public:
    static constexpr TChartIdentity kChart{"TinyLink", "A Chart Other Charts Link To", -1000, -1000};

    using CSnapshotOf::CSnapshotOf;
    bool mApplies(const CChartContext&);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&);
};

class CTinyLinkFlowchart : public CFlowchartOf<CTinyLinkFlowchart, CTinyLinkSnapshot> {
public:
    static const CTreeOf<CTinyLinkFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;
    bool mRootNodeTest(const CChartContext&);
    TCall mMajor(const CChartContext&);
    TCall mMinor(const CChartContext&);
};

class CTinySnapshot : public CSnapshotOf<CTinySnapshot> {
public:
    static constexpr TChartIdentity kChart{"Tiny", "A Chart to Prove the Frame", -2000, -2000};

    using CSnapshotOf::CSnapshotOf;
    bool mApplies(const CChartContext&);
    // Counts its runs, so tests can see that every question prepares the
    // chart words afresh.
    void mPrepare(const CChartContext&) { ++m_prepared; }
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    int m_prepared = 0;
};

class CTinyFlowchart : public CFlowchartOf<CTinyFlowchart, CTinySnapshot> {
public:
    static const CTreeOf<CTinyFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;
    void mPrepareNodes(const CChartContext&) { m_judgedCall = NO_CALL; }
    bool mRootNodeTest(const CChartContext&);
    bool mShapeTest(const CChartContext&);
    bool mLengthTest(const CChartContext& context);
    TCall mJudged(const CChartContext&);

    // What the judge answered in the test of "Length", for the leaf "Judged".
    TCall m_judgedCall = 0;
    // How often the tests ran in this object.
    int m_testsRun = 0;
};
