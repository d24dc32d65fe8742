#pragma once

// The frame every flowchart is written on. A chart X is four classes and a
// node table:
//
//   class CXSnapshot : public CSnapshotOf<CXSnapshot> {          // ChartSnapshot.h
//   public:
//       static constexpr TChartIdentity kChart{"X", "Title of X", 21000, 0};
//       using CSnapshotOf::CSnapshotOf;
//       bool mApplies(const CChartContext&);                  // reads the 61 words only
//       void mPrepare(const CChartContext&);                  // only with chart words
//       void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&);
//   };
//   class CXFlowchart : public CFlowchartOf<CXFlowchart, CXSnapshot> {   // ChartFlowchart.h
//   public:
//       static const CTreeOf<CXFlowchart> kTree;
//       using CFlowchartOf::CFlowchartOf;
//       void mPrepareNodes(const CChartContext&);             // only with node words
//       bool mRootNodeTest(const CChartContext&);             // one per decision node
//       TCall mMinor4(const CChartContext&);                  // one per computed leaf
//   };
//   class CXInterpChart final : public CFlowchartInterpChart<CXSnapshot> {};     // ChartHalves.h
//   class CXComputeChart final : public CFlowchartComputeChart<CXFlowchart> {};
//
// and in the chart's source file
//
//   constexpr auto kXNodes = MakeTree<CXFlowchart>({                           // NodeTable.h
//       Decision("RootNode", &CXFlowchart::mRootNodeTest, "1NT", "Minor4", "Balanced, 15-17 HCP?"),
//       Leaf("Minor4", &CXFlowchart::mMinor4, "One of the better minor"),
//       CallLeaf("1NT", "Open 1NT"),
//       Link<CSlamFlowchart>("SwitchToSlam", "The slam chart decides"),
//   });
//   constinit const CTreeOf<CXFlowchart> CXFlowchart::kTree{kXNodes};
//   CXInterpChart gXInterpChart;
//   CXComputeChart gXComputeChart;
//
// The node table is the tree: names exactly as traced and replayed, kinds,
// successors, what each node runs, and a line of text for the drawings. The
// frame does for every node what every node does (trace line, test, path
// letter, successor), so a chart writes only its tests, its computed leaves
// and its interpretation routine (whose meaning records CMeaningBuilder
// writes row by row). Other charts are reached in two ways
// only: a link node runs another chart's tree (Link<CYFlowchart>), and an
// interpretation routine hands a call to another chart's snapshot
// (mDelegateInterpretation<CYSnapshot>, or mDelegateRestricted with the own
// meaning). Nodes that compare
// candidate contracts ask mJudgeCalls (CallJudge.h), or
// mJudgeCallsWithPartner on a trial situation that narrows what partner
// holds (TrialSituation.h).
//
// What a chart's writer needs to know of the frame:
//
// - Words are named m_ and the word's name: m_seat .. m_wouldBeDeclarer for
//   the 61 snapshot words, m_holdings .. m_partnershipHcp for the 25 hand
//   words, m_biddingSituation for the situation the tree object holds again.
//   The words read the situation and are const; m_situation and
//   m_biddingSituation are not, since other charts and trial situations are
//   built from them.
// - The last argument of every chart operation is the caller's context
//   (const CChartContext&), which no chart reads; the seat is m_seat.
// - mInterpret (call, context) returns the reading by value, as the
//   registry's mInterpret does. The routine mInterpretCall fills a fresh
//   record that holds only the call, so a reading always replaces the
//   caller's record whole, also in delegation.
// - Restricted delegation narrows the own meaning by the other chart's
//   alternatives as meaning lists narrow: when the other chart leaves the
//   call without alternatives, so does the result.
// - Node names are constants of the table, checked when the chart is
//   compiled (unique names, every successor a node, a "RootNode", no cycle);
//   the table is complete before the program starts, and nothing of it is
//   built or destroyed while charts run.
// - A decision node's test and a computed leaf take the context only; the
//   path flag and the path belong to the walk, which hands them to linked
//   charts. Fixed-call leaves and link nodes are rows without a method.
// - Every node writes its trace line before its test; a decision appends
//   its letter after the test and before its successor. A test that throws
//   appends nothing. A linked chart's object is destroyed also when its run
//   throws.
// - The trace is written whenever the profile's m_flowchartTrace is set,
//   for the partnership of the seat to act (CChartTrace).

#include "flowcharts/frame/CallJudge.h"
#include "flowcharts/frame/ChartFlowchart.h"
#include "flowcharts/frame/ChartHalves.h"
#include "flowcharts/frame/ChartSnapshot.h"
#include "flowcharts/frame/ChartTrace.h"
#include "flowcharts/frame/MeaningBuilder.h"
#include "flowcharts/frame/NodeTable.h"
#include "flowcharts/frame/TrialSituation.h"
