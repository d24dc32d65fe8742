// The ten Precision charts of the opening, the answers to 1C and the
// opener's and responder's next calls, as wholes: how each is registered,
// the shape of its tree and its node names; and random hands in their
// auctions, where the chart that applies walks its tree and reads every
// call the seat may make, also the calls its table has no row for, without
// an error. All sixteen Precision charts are listed together.

#include "bidding/ComputeChart.h"
#include "flowcharts/P1C1D/P1C1D.h"
#include "flowcharts/P1C1NT/P1C1NT.h"
#include "flowcharts/P1C2NT/P1C2NT.h"
#include "flowcharts/PInter/PInter.h"
#include "flowcharts/PJumps/PJumps.h"
#include "flowcharts/POpen/POpen.h"
#include "flowcharts/PPos/PPos.h"
#include "flowcharts/PRes1C1D/PRes1C1D.h"
#include "flowcharts/PResp/PResp.h"
#include "flowcharts/PTrAsk/PTrAsk.h"
#include "tests/flowcharts/PrecisionTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using TNames = std::vector<std::string_view>;
using test::TPrecisionCase;
using test::TSlots;

// The two figures are the priority and the place in the list, and they need not agree. PInter has
// 3000 and 29000, PResp 4000 and 28000, so the two stand in opposite order by the one and by the
// other. The rows here go by rising priority.
TEST(PrecisionCharts, AreRegisteredWithTheirPriorityListOrderAndTitle)
{
    test::ExpectRegistered("POpen", 500, 26000, "Deciding on an Opening Bid (Precision)", CPOpenFlowchart::kTree.mView());
    test::ExpectRegistered("PInter", 3000, 29000, "Responding to a Precision 1C Opening after Interference",
                           CPInterFlowchart::kTree.mView());
    test::ExpectRegistered("PResp", 4000, 28000, "Responding to a Precision 1C Opening Bid",
                           CPRespFlowchart::kTree.mView());
    test::ExpectRegistered("PRes1C1D", 7000, 38000, "Responder's Rebid after a 1C-1D Precision Auction",
                           CPRes1C1DFlowchart::kTree.mView());
    test::ExpectRegistered("P1C1NT", 8000, 34000, "Continuations in a Precision 1C-1NT Auction",
                           CP1C1NTFlowchart::kTree.mView());
    test::ExpectRegistered("P1C2NT", 9000, 35000, "Precision 1C-2NT and 1C-3NT Auctions",
                           CP1C2NTFlowchart::kTree.mView());
    test::ExpectRegistered("P1C1D", 10000, 32000, "Continuations in a Precision 1C-1D Auction",
                           CP1C1DFlowchart::kTree.mView());
    test::ExpectRegistered("PPos", 11000, 33000, "Opener's Rebid after a Precision 1C Positive Response",
                           CPPosFlowchart::kTree.mView());
    test::ExpectRegistered("PTrAsk", 12000, 39000, "Precision Asking Bids", CPTrAskFlowchart::kTree.mView());
    test::ExpectRegistered("PJumps", 13000, 36000, "Opener's Rebid after a Precision 1C Jump Response",
                           CPJumpsFlowchart::kTree.mView());
}

// A Precision partnership bids through sixteen charts, listed together
// from the opening to the game-forcing continuations.
TEST(PrecisionCharts, AllSixteenAreListedTogether)
{
    // The order of the names is itself an expected value, because the position of a chart gives
    // its list order below. Six of them, PDefense, P2C, P2D, P1DRebid, PCuebid and PGF, are
    // checked in this test by name alone.
    const TNames precision = {"POpen",  "PDefense", "PResp",  "PInter",   "P2C",      "P2D",
                              "P1C1D",  "PPos",     "P1C1NT", "P1C2NT",   "PJumps",   "P1DRebid",
                              "PRes1C1D", "PTrAsk", "PCuebid", "PGF"};
    std::vector<std::string> listed;
    for (const auto& [shortName, title] : CComputeChart::mListCharts())
        listed.push_back(shortName);
    const auto first = std::find(listed.begin(), listed.end(), "POpen");
    ASSERT_LE(first + precision.size(), listed.end());
    // Comparing one unbroken run of the list shows that the sixteen are neighbours: a chart listed
    // between two of them would shift the rest. The names are turned into strings because a vector
    // of strings cannot be compared with one of string_views.
    EXPECT_EQ(std::vector<std::string>(first, first + precision.size()),
              std::vector<std::string>(precision.begin(), precision.end()));
    for (const std::string_view name : precision) {
        EXPECT_NE(FindChartTree(name), nullptr) << name;
        // The expected number is 26000 plus 1000 for each position: POpen at 0 gives 26000, PTrAsk
        // at 13 gives 39000 and PGF at 15 gives 41000. A name inserted in the middle raises the
        // number expected for the names behind it.
        EXPECT_EQ(CComputeChart::mFindChart(name)->mGetListOrder(),
                  26000 + 1000 * static_cast<int>(std::find(precision.begin(), precision.end(), name) -
                                                  precision.begin()))
            << name;
    }
}

TEST(PrecisionCharts, TreesHaveTheirNodesAllReachable)
{
    // The figures fit a tree of yes and no decisions, where n decisions have n + 1 ends and a node
    // shared by two parents takes one away. PInter has 4 and 5; here it is 10 and 10, because Pass
    // is reached from two decisions.
    test::ExpectTreeShape(CPOpenFlowchart::kTree.mView(), 10, 10, 0);
    test::ExpectTreeShape(CPInterFlowchart::kTree.mView(), 4, 5, 0);
    test::ExpectTreeShape(CPRespFlowchart::kTree.mView(), 6, 7, 0);
    test::ExpectTreeShape(CPRes1C1DFlowchart::kTree.mView(), 7, 8, 0);
    test::ExpectTreeShape(CP1C1NTFlowchart::kTree.mView(), 5, 5, 0);
    test::ExpectTreeShape(CP1C2NTFlowchart::kTree.mView(), 6, 6, 0);
    test::ExpectTreeShape(CP1C1DFlowchart::kTree.mView(), 7, 8, 0);
    test::ExpectTreeShape(CPPosFlowchart::kTree.mView(), 7, 7, 0);
    // The one tree with a link, the node constructiveBidding. It counts as an end of its own, so 8
    // decisions have 8 ordinary ends and 1 link.
    test::ExpectTreeShape(CPTrAskFlowchart::kTree.mView(), 8, 8, 1);
    test::ExpectTreeShape(CPJumpsFlowchart::kTree.mView(), 8, 9, 0);
}

// The nodes reached from two decisions, and the names traced as written.
TEST(PrecisionCharts, SharedNodesAndNamesAsWritten)
{
    auto parents = [](const CTreeView& tree, std::string_view name) { return test::DecisionsLeadingTo(tree, name); };
    // The parents are compared as a vector, so their order counts as well as their names. Node
    // names must match the tree letter by letter, also where the spelling is unusual.
    EXPECT_EQ(parents(CP1C2NTFlowchart::kTree.mView(), "3C"), (TNames{"impossibleNegative2NT", "1C_2NT"}));
    EXPECT_EQ(parents(CP1C1NTFlowchart::kTree.mView(), "eightToTenPoints"),
              (TNames{"2CRelayWithTrasnferStayman", "unlimitedHand"}));
    EXPECT_EQ(parents(CPPosFlowchart::kTree.mView(), "trumpSupport"),
              (TNames{"noCompetitionUnbalanced", "noCompetitionUnbalanced3"}));
    EXPECT_EQ(parents(CPOpenFlowchart::kTree.mView(), "Pass"), (TNames{"balancedHand", "weakTwo1"}));
    // Zero or more means that the name was found; the row itself is of no interest here.
    EXPECT_GE(CP1C1DFlowchart::kTree.mView().mFind("interferenceAtOnelevel"), 0);
    EXPECT_GE(CP1C2NTFlowchart::kTree.mView().mFind("1C_2NT_3CTolvane"), 0);
}

TEST(PrecisionCharts, AskingBidsHandTheAskersContinuationToTheConstructiveChart)
{
    const CTreeView& tree = CPTrAskFlowchart::kTree.mView();
    const int row = tree.mFind("constructiveBidding");
    // A name that is not found gives a negative row, which must not be used as an index into the
    // nodes, so the test ends here in that case.
    ASSERT_GE(row, 0);
    EXPECT_EQ(tree.mNodes()[row].m_kind, ENodeKind::kLink);
    EXPECT_EQ(tree.mNodes()[row].m_linkTarget, "Constr1");
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "constructiveBidding"), (TNames{"gammaResponse"}));
}

// Turns the chart name of a run into the snapshot type that the template needs. The last branch
// takes every name not tested before it, so a further chart in kRuns needs its own branch, or its
// calls would be read with CPJumpsSnapshot.
void ReadEveryCall(test::CChartBench& bench, TPlayer seat, const std::string& chart, const std::string& what)
{
    if (chart == "POpen")
        test::ReadEveryCall<CPOpenSnapshot>(bench, seat, what);
    else if (chart == "PResp")
        test::ReadEveryCall<CPRespSnapshot>(bench, seat, what);
    else if (chart == "PInter")
        test::ReadEveryCall<CPInterSnapshot>(bench, seat, what);
    else if (chart == "P1C1D")
        test::ReadEveryCall<CP1C1DSnapshot>(bench, seat, what);
    else if (chart == "PRes1C1D")
        test::ReadEveryCall<CPRes1C1DSnapshot>(bench, seat, what);
    else if (chart == "P1C1NT")
        test::ReadEveryCall<CP1C1NTSnapshot>(bench, seat, what);
    else if (chart == "P1C2NT")
        test::ReadEveryCall<CP1C2NTSnapshot>(bench, seat, what);
    else if (chart == "PPos")
        test::ReadEveryCall<CPPosSnapshot>(bench, seat, what);
    else if (chart == "PTrAsk")
        test::ReadEveryCall<CPTrAskSnapshot>(bench, seat, what);
    else
        test::ReadEveryCall<CPJumpsSnapshot>(bench, seat, what);
}

// The chart's auctions, each with every listed set of further slots.
struct TRandomRun {
    // Must be a name that ReadEveryCall knows. A chart may have more than one run, as PTrAsk does,
    // to pair other auctions with other slots.
    const char* m_chart;
    // The empty auction of POpen leaves the first call to the dealer.
    std::vector<const char*> m_auctions;
    // Written as {{}}, this is a list with one empty set, so each auction still runs once without
    // further slots. A list with no set at all would skip the run.
    std::vector<TSlots> m_slots;
};

const TSlots kStandard = {{"FOUR_FOUR_FOUR_ONE", "STANDARD_4441"}};
const TSlots kUnusual = {{"FOUR_FOUR_FOUR_ONE", "UNUSUAL_POSITIVE"}};
// Transfer Stayman is switched on as well because the P1C1NT run uses this set too, where it
// brings in the wide 1NT answer.
const TSlots kImpossible = {{"FOUR_FOUR_FOUR_ONE", "IMPOSSIBLE_NEGATIVE_TWO_NT"},
                            {"TRANSFER_STAYMAN", "IS_ON"}};
const TSlots kTolvane = {{"FOUR_FOUR_FOUR_ONE", "STANDARD_4441"}, {"TOLVANE", "IS_ON"}};
// Used for PTrAsk only in auctions where the Gamma ask has been answered, the point from which the
// constructive chart continues when Epsilon is not played.
const TSlots kGamma = {{"GAMMA_TRUMP_ASK", "IS_ON"}};
const TSlots kEpsilon = {{"GAMMA_TRUMP_ASK", "IS_ON"}, {"EPSILON_CONTROL_ASK", "IS_ON"}};
const TSlots kWeakRanges = {{"ONE_NT_OPENING_RANGE", "ONE_NT_10_12"}, {"TWO_NT_OPENING_RANGE", "TWO_NT_19_20"},
                            {"THREE_NT_OPENING", "GAMBLING_3NT_CONVENTION"}};
const TSlots kStrongRanges = {{"ONE_NT_OPENING_RANGE", "ONE_NT_16_18"}, {"ALLOW_FIVE_FOUR_TWO_TWO_NT", "IS_ON"}};

const TRandomRun kRuns[] = {
    {"POpen", {"", "P", "P P", "P P P"}, {{}, kWeakRanges, kStrongRanges}},
    {"PResp", {"1C P", "P 1C P", "P P 1C P"}, {kStandard, kUnusual, kImpossible}},
    {"PInter", {"1C X", "1C 1D", "1C 1H", "1C 1S", "1C 1NT", "1C 2D", "1C 2NT", "1C 3S", "1C 4H", "1C 5D"}, {{}}},
    {"P1C1D",
     {"1C P 1D P", "1C P 1D X", "1C P 1D 1H", "1C P 1D 1S", "1C P 1D 1NT", "1C P 1D 2D", "1C P 1D 2NT", "1C P 1D 3C",
      "1C P 1D 4S", "1C 1H P P", "1C X P P", "1C P P 1S", "1C 1S X P", "1C X XX P", "1C 2D X 3C", "1C 1NT X P"},
     {{}, kWeakRanges, kStrongRanges}},
    {"PRes1C1D",
     {"1C P 1D P 1H P", "1C P 1D P 1S P", "1C P 1D P 2C P", "1C P 1D P 2D P", "1C P 1D P 2H P", "1C P 1D P 2S P",
      "1C P 1D P 3C P", "1C P 1D P 3D P", "1C P 1D P 3H P", "1C P 1D P 3S P", "1C X 1D P 1H P"},
     {{}}},
    {"P1C1NT", {"1C P 1NT P", "1C P 1NT P 2C P"}, {kStandard, kImpossible, {{"TRANSFER_STAYMAN", "IS_ON"}}}},
    {"P1C2NT", {"1C P 2NT P", "1C P 2NT P 3C P", "P P 1C P 3NT P"}, {kStandard, kImpossible, kTolvane}},
    {"PPos",
     {"1C P 1H P", "1C P 1S P", "1C P 2C P", "1C P 2D P", "1C 1D 1H P", "1C X 1S P", "1C P 2D 2S", "1C 1S 2D P",
      "1C 1D 1S 2H", "1C X 2C P", "1C 1H 2C 3H", "1C 1NT 2D P"},
     {{}, kGamma, kWeakRanges}},
    {"PTrAsk",
     {"1C P 1H P 2H P", "1C P 2C P 3C P", "1C P 1S P 2S P", "1C P 2D P 3D P", "1C P 1H P 2H P 2NT P",
      "1C P 1S P 2S P 3H P", "1C P 2D P 3D P 4H P", "1C P 1H P 2H P 3S P 4C P", "1C P 1H P 2H P 3S P 4C P 4D P",
      "1C P 1H P 2H P 2NT P 3H P", "1C P 1H P 2H P 3S P 4C P 4D P 5C P"},
     {kEpsilon}},
    {"PTrAsk", {"1C P 1H P 2H P 2NT P", "1C P 2C P 3C P 4D P"}, {kGamma}},
    {"PJumps", {"1C P 2H P", "1C P 2S P", "1C P 3C P", "1C P 3D P", "1C P 3H P", "1C P 3S P"}, {kStandard, kUnusual}},
};

// No calls are expected here by name; the test covers the breadth of auctions, slots and hands
// that the tables of single cases leave out.
TEST(PrecisionCharts, RandomHandsWalkTheTreeAndEveryCallIsRead)
{
    // Raised before each use, so the first walk has seed 701. The slots change fastest: POpen with
    // the empty auction takes 701 to 703, and after one pass 704 to 706. A run, auction or slot
    // set added in the middle shifts the seeds of those after it and so gives them other hands.
    unsigned seed = 700;
    for (const TRandomRun& run : kRuns) {
        for (const char* auction : run.m_auctions) {
            for (const TSlots& slots : run.m_slots) {
                // The hand is left out because WalkRandomHands deals its own from the seed.
                const TPrecisionCase setup{.m_auction = auction, .m_ours = slots};
                test::WalkRandomHands(run.m_chart, test::WithPrecision(setup), ++seed, ReadEveryCall);
            }
        }
    }
}

} // namespace
