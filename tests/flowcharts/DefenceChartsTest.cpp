// The four defensive charts as wholes: how each is registered and the shape
// of its tree.

#include "flowcharts/Overcall/Overcall.h"
#include "flowcharts/Reopen/Reopen.h"
#include "flowcharts/Support/Support.h"
#include "flowcharts/Unusual/Unusual.h"
#include "tests/flowcharts/ChartChecks.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using TNames = std::vector<std::string_view>;

TEST(DefenceCharts, AreRegisteredWithTheirPriorityListOrderAndTitle)
{
    // Priority and list order are independent: Reopen has the lowest priority number of the four,
    // 14000, and the highest list number, 16000.
    test::ExpectRegistered("Overcall", 25000, 4000, "Bidding or Doubling After an Opening Bid on Your Right",
                           COvercallFlowchart::kTree.mView());
    test::ExpectRegistered("Unusual", 15000, 9000, "Responding to, and Rebidding after, a Two-Suited Bid",
                           CUnusualFlowchart::kTree.mView());
    test::ExpectRegistered("Reopen", 14000, 16000, "Responding to a Reopening Double",
                           CReopenFlowchart::kTree.mView());
    test::ExpectRegistered("Support", 18000, 12000, "Support Doubles", CSupportFlowchart::kTree.mView());
}

// Without shared nodes, two-way decisions have one more end than their own number. Reopen fits
// that with 3 and 4; Support's 12 decisions have only 11 ends, 10 leaves and a link, so branches
// meet there.
TEST(DefenceCharts, TreesHaveTheirNodesAllReachable)
{
    test::ExpectTreeShape(COvercallFlowchart::kTree.mView(), 57, 29, 0);
    test::ExpectTreeShape(CUnusualFlowchart::kTree.mView(), 15, 15, 0);
    test::ExpectTreeShape(CReopenFlowchart::kTree.mView(), 3, 4, 0);
    test::ExpectTreeShape(CSupportFlowchart::kTree.mView(), 12, 10, 1);
}

// The leaves the subtrees over higher openings share with the one over one
// of a suit, and the one that only they reach.
TEST(DefenceCharts, OvercallSharesItsLeavesAcrossTheSubtrees)
{
    const CTreeView& tree = COvercallFlowchart::kTree.mView();
    // The names come back as a list and are compared in order, so a decision moved within the tree
    // can fail these checks though its branches are unchanged.
    auto parents = [&tree](std::string_view name) { return test::DecisionsLeadingTo(tree, name); };
    EXPECT_EQ(parents("CueBid"), (TNames{"Orvik1X1B", "1X1B", "Orvik1X4", "1X7", "WeakTwoSevenFourths", "WeakTwo7"}));
    EXPECT_EQ(parents("3NT"), (TNames{"WeakTwo1AndAHalf", "Orvik3X3"}));
    // "Dbl" and "Double" are separate leaves with no decision in common. Orvik3X7 leads to both
    // "Dbl" and "Pass", so it ends the walk either way.
    EXPECT_EQ(parents("Dbl"), (TNames{"1X6", "1NT1", "WeakTwo6", "Orvik3X5", "Orvik3X7", "4Level3"}));
    EXPECT_EQ(parents("Double"), (TNames{"1XDbl", "1NTBrozel3", "WeakTwoDbl", "2X1"}));
    EXPECT_EQ(parents("Pass"), (TNames{"Orvik1X4C", "1NTBrozel4", "1NT2", "WeakTwo4", "Orvik3X2", "Orvik3X7", "2X2"}));
}

TEST(DefenceCharts, SupportHandsStrongFitsToTheSlamChart)
{
    const CTreeView& tree = CSupportFlowchart::kTree.mView();
    const int row = tree.mFind("SwitchSlam");
    // The row is used as an index below, so a missing node has to stop the test here.
    ASSERT_GE(row, 0);
    EXPECT_EQ(tree.mNodes()[row].m_kind, ENodeKind::kLink);
    EXPECT_EQ(tree.mNodes()[row].m_linkTarget, "Slam");
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "SwitchSlam"), (TNames{"HaveFit"}));
}

} // namespace
