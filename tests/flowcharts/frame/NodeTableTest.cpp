/*
 * Tables of named nodes are turned into trees, and their order, counts and listings are compared
 * with values written out by hand. CTinyFlowchart lends its tree and its member functions, but no
 * chart object is made and no walk is run, so what the node tests would answer plays no part. The
 * call names are settled while compiling; the broken tables are built at run time, where a refusal
 * arrives as an exception.
 */
#include "flowcharts/frame/NodeTable.h"
#include "tests/flowcharts/frame/TinyChart.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

static_assert(FixedCall("Pass") == PASS);
static_assert(FixedCall("Dbl") == DOUBLE && FixedCall("Double") == DOUBLE);
static_assert(FixedCall("Rdbl") == REDOUBLE && FixedCall("Redouble") == REDOUBLE);
// A bid is 16 times its level plus its strain, clubs 0 to notrump 4: 3NT is 3 * 16 + 4 = 52.
static_assert(FixedCall("1C") == 16 && FixedCall("1NT") == 20 && FixedCall("3NT") == 52);
static_assert(FixedCall("7NT") == 116 && FixedCall("4S") == 67);

TEST(NodeTable, TheTinyTreeEnumerated)
{
    const CTreeView& tree = CTinyFlowchart::kTree.mView();
    EXPECT_EQ(tree.mSize(), 7);
    EXPECT_EQ(tree.mCount(ENodeKind::kDecision), 3);
    EXPECT_EQ(tree.mCount(ENodeKind::kLeaf), 3);
    EXPECT_EQ(tree.mCount(ENodeKind::kLink), 1);
    EXPECT_EQ(tree.mRoot().m_name, "RootNode");
    EXPECT_TRUE(tree.mUnreachable().empty());
    // The listing follows the branches, yes before no, not the order of the table: 1NT stands
    // sixth in the table but third here, being the yes successor of Shape.
    EXPECT_EQ(tree.mListing(),
              "RootNode\tdecision\tShape\tPass\t12 or more HCP?\n"
              "Shape\tdecision\t1NT\tLength\tBalanced?\n"
              "1NT\tleaf\t\t\tOpen 1NT\n"
              "Length\tdecision\tTinyLink\tJudged\tA suit of six or more?\n"
              "TinyLink\tlink\tTinyLink\t\tThe linked chart decides\n"
              "Judged\tleaf\t\t\tThe judged call, else one of the longest suit\n"
              "Pass\tleaf\t\t\tPass\n");
    // The result is the place in the table, counted from 0; in the listing Length comes fourth.
    EXPECT_EQ(tree.mFind("Length"), 2);
    EXPECT_EQ(tree.mFind("Nowhere"), -1);
}

TEST(NodeTable, ANodeNoWalkReachesIsListedLast)
{
    using F = CTinyFlowchart;
    const auto table = MakeTree<F>({
        Decision("RootNode", &F::mRootNodeTest, "1NT", "Pass", "12 or more HCP?"),
        Leaf("Orphan", PASS, "Nothing leads here"),
        CallLeaf("1NT", "Open 1NT"),
        CallLeaf("Pass", "Pass"),
    });
    const CTreeOf<F> tree(table);
    // An unreachable node is reported, not refused: the table above builds although Orphan has no
    // predecessor.
    EXPECT_EQ(tree.mView().mUnreachable(), std::vector<std::string_view>{"Orphan"});
    EXPECT_EQ(tree.mView().mListing(),
              "RootNode\tdecision\t1NT\tPass\t12 or more HCP?\n"
              "1NT\tleaf\t\t\tOpen 1NT\n"
              "Pass\tleaf\t\t\tPass\n"
              "Orphan\tleaf\t\t\tNothing leads here\n");
}

// A chart's table is constexpr, so these stop its build; made at run time
// they throw, which shows what each check catches.
TEST(NodeTable, BrokenTablesAreRefused)
{
    using F = CTinyFlowchart;
    // The table is built inside a function so that the exception rises within the expectation, not
    // while the array of cases is filled.
    struct TCase {
        const char* text;
        std::function<void()> make;
    };
    // Some tables break two rules, which fixes the order of the checks: the two Pass leaves and
    // the nameless leaf also lack a RootNode, yet the name is what must be reported. The call 117
    // is one above 7NT, which is 116.
    const TCase cases[] = {
        {"MakeTree: a successor that is no node of the table",
         [] { MakeTree<F>({Decision("RootNode", &F::mShapeTest, "1NT", "Pas", ""), CallLeaf("1NT", "")}); }},
        {"MakeTree: two nodes of one name", [] { MakeTree<F>({CallLeaf("Pass", ""), Leaf("Pass", PASS, "")}); }},
        {"MakeTree: no node \"RootNode\"", [] { MakeTree<F>({CallLeaf("Pass", "")}); }},
        {"MakeTree: a cycle of nodes",
         [] {
             MakeTree<F>({Decision("RootNode", &F::mShapeTest, "Again", "Pass", ""),
                          Decision("Again", &F::mShapeTest, "RootNode", "Pass", ""), CallLeaf("Pass", "")});
         }},
        {"MakeTree: a fixed leaf whose call is no call", [] { MakeTree<F>({Leaf("RootNode", 117, "")}); }},
        {"MakeTree: a node without a name", [] { MakeTree<F>({Leaf("", PASS, "")}); }},
        {"MakeTree: a decision without a test",
         [] { MakeTree<F>({Decision<F>("RootNode", nullptr, "Pass", "Pass", ""), CallLeaf("Pass", "")}); }},
    };
    for (const TCase& c : cases)
        EXPECT_OUT_OF_RANGE(c.make(), c.text);
}

// A leaf may be the root, and a node may be the successor of several.
TEST(NodeTable, SharedSuccessorsAreListedOnce)
{
    using F = CTinyFlowchart;
    const auto table = MakeTree<F>({
        Decision("RootNode", &F::mRootNodeTest, "Shape", "Pass", ""),
        Decision("Shape", &F::mShapeTest, "Pass", "Pass", ""),
        CallLeaf("Pass", ""),
    });
    const CTreeOf<F> tree(table);
    // Pass is reached by three branches, the no of RootNode and both of Shape, yet its index 2
    // appears once.
    EXPECT_EQ(tree.mView().mReachable(), (std::vector<int>{0, 1, 2}));
    const auto single = MakeTree<F>({Leaf("RootNode", &F::mJudged, "")});
    EXPECT_EQ(CTreeOf<F>(single).mView().mReachable(), (std::vector<int>{0}));
}
