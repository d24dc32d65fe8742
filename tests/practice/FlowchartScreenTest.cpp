// The flowchart browser's model on small hand-written drawings: reading and
// laying out, the well-formedness checks, navigation, the replay of answer
// paths, and the expansion of the texts' markers.

#include "practice/FlowchartScreen.h"

#include "tests/practice/FlowchartFixtures.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThrowsText.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace test::flowchart;

class FlowchartScreenTest : public ::testing::Test {
protected:
    void mWrite(const std::string& name, const std::string& content)
    {
        std::ofstream(m_dir / (name + ".fv"), std::ios::binary) << content;
    }
    CFlowchartScreen mScreen() const { return CFlowchartScreen(m_dir.mPath(), kCatalogue); }
    static std::vector<bool> Marks(const CFlowchartScreen& screen) { return screen.mGetVisitedMarks(); }

    test::CTempDir m_dir;
};

} // namespace

TEST_F(FlowchartScreenTest, ColumnsAndRowsAreLaidOutByTheirWidestTextAndTallestBox)
{
    // Column 0 is 10 characters wide (3 lines), column 1 20, column -1 4;
    // row 0 holds the three-line box, row 1 one-line boxes.
    mWrite("Opening", Drawing({{{"0123456789", "short", "x"}}, {{"01234567890123456789"}}, {{"one"}}, {{"abcd"}}},
                              {{0, 0, 0, 0, 1}, {1, 1, 0, -1, -1}, {2, 0, 1, -1, -1}, {3, -1, 0, 1, -1}}, {}));
    CFlowchartScreen screen = mScreen();
    screen.mSetStartLocation(0);
    EXPECT_EQ(screen.mGetNodeAt(1, 0).x, 45);
    EXPECT_EQ(screen.mGetNodeAt(-1, 0).x, -29);
    EXPECT_EQ(screen.mGetNodeAt(0, 1).y, 6);
    EXPECT_EQ(screen.mGetNodeAt(0, 0).x, 0);
    const TFlowchartNode end = screen.mGetNodeAt(1, 0);
    EXPECT_TRUE(end.isBox);
    EXPECT_EQ(end.yesDirection, kFlowNone);
    EXPECT_EQ(end.noDirection, kFlowNone);
    EXPECT_EQ(screen.mGetFlowchartTexts(0), std::vector<std::string>{"Intro"});
    EXPECT_THROW_TEXT(screen.mGetNodeAt(5, 5), std::out_of_range, "CFlowchartScreen::mGetNodeAt()");
}

TEST_F(FlowchartScreenTest, AMissingFileLeavesThePlaceholderAndIsTriedAgain)
{
    CFlowchartScreen screen = mScreen();
    screen.mSetStartLocation(7);
    ASSERT_EQ(screen.mGetNodes().size(), 1u);
    EXPECT_EQ(screen.mGetNodes()[0].text, std::vector<std::string>{"Flowchart not read"});
    EXPECT_EQ(screen.mGetCommentary(), std::vector<std::string>{"Unable to read this flowchart."});
    EXPECT_EQ(screen.mGetFlowchartTexts(7), std::vector<std::string>{"Unable to read this flowchart intro."});

    mWrite("Stayman", ChainDrawing());
    EXPECT_EQ(screen.mGetFlowchartTexts(7), std::vector<std::string>{"Intro"});
    EXPECT_EQ(screen.mGetNodes().size(), 5u);
}

TEST_F(FlowchartScreenTest, ADrawingThatIsNotWellFormedIsRefusedWhole)
{
    const std::string good = ChainDrawing();
    const struct {
        const char* m_what;
        std::string m_content;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"a count that is no number", "a\nb\nmany\n"},
        {"an oversized count", "a\nb\n1\nx\n999999999\n"},
        {"no boxes", Drawing({{{"One"}}}, {}, {})},
        {"a box text index outside", Drawing({{{"One"}}}, {{1, 0, 0, -1, -1}}, {})},
        {"a direction outside", Drawing({{{"One"}}, {{"Two"}}}, {{0, 0, 0, 5, -1}, {1, 0, 1, -1, -1}}, {})},
        {"a line direction outside", Drawing({{{"One"}}, {{"Two"}}}, {{0, 0, 0, 1, -1}, {1, 2, 0, -1, -1}}, {{1, 7, 1, 0}})},
        {"the start box off (0, 0)", Drawing({{{"One"}}}, {{0, 1, 0, -1, -1}}, {})},
        {"two nodes on a cell", Drawing({{{"One"}}, {{"Two"}}}, {{0, 0, 0, -1, -1}, {1, 0, 0, -1, -1}}, {})},
        {"a link into an empty cell", Drawing({{{"One"}}}, {{0, 0, 0, 0, -1}}, {})},
        {"a line into an empty cell", Drawing({{{"One"}}, {{"Two"}}}, {{0, 0, 0, 1, -1}, {1, 3, 0, -1, -1}}, {{1, 1, 1, 0}})},
        {"an unknown link name", Drawing({{{"One"}, "Nowhere"}}, {{0, 0, 0, -1, -1}}, {})},
        {"a link name in the wrong case", Drawing({{{"One"}, "stayman"}}, {{0, 0, 0, -1, -1}}, {})},
    };
    for (const auto& c : cases) {
        mWrite("Opening", c.m_content);
        CFlowchartScreen screen = mScreen();
        screen.mStartNewPath(0, "yn");
        EXPECT_EQ(screen.mGetNodes().size(), 1u) << c.m_what;
        EXPECT_EQ(screen.mGetNodes()[0].text, std::vector<std::string>{"Flowchart not read"}) << c.m_what;
        EXPECT_EQ(screen.mGetFlowchartTexts(0), std::vector<std::string>{"Unable to read this flowchart intro."})
            << c.m_what;
        screen.mMoveDown();
        screen.mStepAlongPath();
        EXPECT_EQ(screen.mGetLocation().column, 0) << c.m_what;
    }
}

TEST_F(FlowchartScreenTest, TheCatalogueIsFoundByExactNameAndGuardsItsIndices)
{
    CFlowchartScreen screen = mScreen();
    EXPECT_EQ(screen.mFindFlowchart("opening"), -1);
    EXPECT_EQ(screen.mFindFlowchart("Opening"), 0);
    EXPECT_EQ(screen.mFindFlowchart(""), -1);
    for (int n : {42, -1, static_cast<int>(kCatalogue.size())})
        EXPECT_EQ(screen.mGetFlowchartTexts(n), std::vector<std::string>{"No such flowchart"}) << n;
    screen.mSetStartLocation(5);
    const TFlowchartLocation location = screen.mGetLocation();
    EXPECT_EQ(location.name, "RespSuit");
    EXPECT_EQ(location.column, 0);
    EXPECT_EQ(location.row, 0);
    EXPECT_EQ(screen.mCurrentNode(), 0);
    EXPECT_THROW_TEXT(screen.mSetStartLocation(8), std::out_of_range, "CFlowchartScreen::mSetStartLocation()");
    EXPECT_THROW_TEXT(screen.mStartNewPath(-1, "y"), std::out_of_range, "CFlowchartScreen::mStartNewPath()");
    EXPECT_EQ(screen.mGetLocation().name, "RespSuit"); // nothing changed
}

TEST_F(FlowchartScreenTest, TheReplayMarksThePathAndReturnsToTheStart)
{
    mWrite("Opening", PathDrawing());
    CFlowchartScreen screen = mScreen();

    screen.mStartNewPath(0, "");
    // Boxes first, then the two pieces of line.
    EXPECT_EQ(Marks(screen), (std::vector<bool>{true, false, false, false, false, false, false}));
    screen.mStepAlongPath(); // Enter at the start: neither neighbour is on the path
    EXPECT_EQ(screen.mCurrentNode(), 0);

    screen.mStartNewPath(0, "yn");
    EXPECT_EQ(Marks(screen), (std::vector<bool>{true, true, true, false, false, true, true}));
    EXPECT_EQ(screen.mPendingPath(), "");
    EXPECT_EQ(screen.mGetLocation().column, 0);
    EXPECT_EQ(screen.mGetLocation().row, 0);

    // Any character but 'y' answers no; the old marks go first.
    screen.mStartNewPath(0, "x");
    EXPECT_EQ(Marks(screen), (std::vector<bool>{true, false, false, false, true, false, false}));
}

TEST_F(FlowchartScreenTest, TheRestOfALongerPathWaitsAndIsReplayedAfterTheSwitch)
{
    mWrite("Opening", PathDrawing("Stayman"));
    mWrite("Stayman", ChainDrawing());
    CFlowchartScreen screen = mScreen();
    screen.mStartNewPath(0, "ynyy");
    EXPECT_EQ(screen.mPendingPath(), "yy");

    // Along the path with Enter: box 1, then the end box that links.
    screen.mStepAlongPath();
    EXPECT_EQ(screen.mCurrentNode(), 1);
    screen.mStepAlongPath();
    EXPECT_EQ(screen.mCurrentNode(), 2);
    screen.mStepAlongPath();
    EXPECT_EQ(screen.mGetLocation().name, "Stayman");
    EXPECT_EQ(screen.mCurrentFlowchart(), 7);
    EXPECT_EQ(Marks(screen), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(screen.mPendingPath(), "");

    // A new path on Stayman clears its marks; Opening keeps its own.
    screen.mStartNewPath(7, "n");
    EXPECT_EQ(Marks(screen), (std::vector<bool>{true, false, false, true, false}));
    screen.mSetStartLocation(0);
    EXPECT_EQ(Marks(screen), (std::vector<bool>{true, true, true, false, false, true, true}));
}

TEST_F(FlowchartScreenTest, MovesFollowTheArrowsBothWaysAndNothingElse)
{
    // A (0,0): yes down to B, no right to C; C's no link goes back left to
    // A. B (0,1): yes down to I, no right into a line that turns down and
    // right again to E (2,2). Below E lies G, whose yes link goes right to
    // H: no arrow joins E and G.
    mWrite("Opening", Drawing({{{"A"}}, {{"B"}}, {{"C"}}, {{"E"}}, {{"G"}}, {{"H"}}, {{"I"}}},
                              {{0, 0, 0, 0, 1}, {1, 0, 1, 0, 1}, {2, 1, 0, -1, 3}, {3, 2, 2, -1, -1},
                               {4, 2, 3, 1, -1}, {5, 3, 3, -1, -1}, {6, 0, 2, -1, -1}},
                              {{1, 0, 1, 1}, {0, 1, 1, 2}}));
    CFlowchartScreen screen = mScreen();
    screen.mSetStartLocation(0);
    auto at = [&screen] { return screen.mGetNodes()[static_cast<std::size_t>(screen.mCurrentNode())].text[0]; };

    screen.mMoveRight(); // A's own no link, though C links back
    EXPECT_EQ(at(), "C");
    screen.mMoveLeft(); // C's own link back
    EXPECT_EQ(at(), "A");
    screen.mAnswerYes();
    EXPECT_EQ(at(), "B");
    screen.mMoveUp(); // A's yes link arrives from above
    EXPECT_EQ(at(), "A");
    screen.mAnswerYes();
    screen.mAnswerNo(); // along the line with its turn
    EXPECT_EQ(at(), "E");
    EXPECT_EQ(screen.mGetLocation().column, 2);
    EXPECT_EQ(screen.mGetLocation().row, 2);
    screen.mMoveDown(); // G links elsewhere: no arrow
    EXPECT_EQ(at(), "E");
    screen.mAnswerYes(); // an end box
    EXPECT_EQ(at(), "E");
    screen.mMoveLeft(); // the whole line back to B
    EXPECT_EQ(at(), "B");
    screen.mMoveLeft(); // nothing there
    EXPECT_EQ(at(), "B");
}

TEST_F(FlowchartScreenTest, LinesThatRunInACircleEndEveryWalk)
{
    // The start box's yes link enters a ring of four pieces of line.
    mWrite("Opening", Drawing({{{"Start"}}}, {{0, 0, 0, 1, -1}},
                              {{1, 0, 1, 0}, {0, 1, 1, 1}, {1, 2, 2, 1}, {2, 3, 2, 0}}));
    CFlowchartScreen screen = mScreen();
    screen.mStartNewPath(0, "yy");
    screen.mAnswerYes();
    screen.mMoveRight();
    EXPECT_EQ(screen.mCurrentNode(), 0);
    EXPECT_EQ(screen.mGetLocation().column, 0);
}

TEST(FlowchartTextExpansion, MarkersBecomeNumbersOfTheRanges)
{
    auto expand = [](std::string text, TNotrumpRanges ranges) {
        ExpandFlowchartText(text, ranges);
        return text;
    };
    const TNotrumpRanges strong{15, 17, 12, 20, 21};
    EXPECT_EQ(expand("#0 #1 #5 #U #d", strong), "15 16 10 17 6");
    EXPECT_EQ(expand("#5", {16, 18, 15, 20, 21}), "9");
    EXPECT_EQ(expand("#3,#4", strong), "14,4");
    EXPECT_EQ(expand("#e-#f", strong), "20-21");
    EXPECT_EQ(expand("4$S and $H", strong), "4S and H");
    EXPECT_EQ(expand("$x #x #L ends #", strong), "$x #x #L ends #");
    EXPECT_EQ(expand("$", strong), "$");
    EXPECT_EQ(expand("#", strong), "#");
    EXPECT_EQ(expand("#0-#2 HCP", strong), "15-17 HCP");
    EXPECT_EQ(expand("$$S##0", strong), "$S#15");
}

TEST(FlowchartTextExpansion, TheRangesAreThoseOfTheSideAndTheOtherSide)
{
    CFixedLenVecPartnership2<CPairProfile> profiles;
    profiles[0].m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
    profiles[1].m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_12_14, false);
    const TNotrumpRanges ranges = TNotrumpRanges::mOf(profiles, 0);
    EXPECT_EQ(ranges.m_low, 15);
    EXPECT_EQ(ranges.m_high, 17);
    EXPECT_EQ(ranges.m_otherLow, 12);
    EXPECT_EQ(TNotrumpRanges::mOf(profiles, 1).m_low, 12);
}
