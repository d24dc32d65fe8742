// The drawings of the registered charts, generated from their node tables
// as the build generates them, read back by the browser's model: every walk
// the tables allow replays exactly on them, and so does every path the real
// engine records while it bids whole deals.

#include "bidding/NamedCharts.h"
#include "flowcharts/frame/ChartDrawing.h"
#include "flowcharts/frame/ChartHalves.h"
#include "practice/FlowchartScreen.h"
#include "table/EngineLock.h"
#include "tests/support/TempDir.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <algorithm>
#include <sstream>

namespace {

// The drawings of every registered chart, written once for the whole test
// program.
class CDrawings {
public:
    // The static is built on the first call and lives until the program ends, and the folder's
    // m_dir with it. Failures while writing are only collected, so a test that relies on the
    // drawings should check mErrors before it reads them.
    static const CDrawings& mGet()
    {
        static const CDrawings drawings;
        return drawings;
    }
    const std::filesystem::path& mFolder() const { return m_dir.mPath(); }
    const std::vector<std::string>& mErrors() const { return m_errors; }

    // The table row of each box of a drawing, from the box lines' fourth
    // integer, in the order of the file.
    std::vector<int> mBoxRows(const std::string& shortName) const
    {
        // The box lines stand near the end of the file, so everything before them has to be
        // skipped by its own counts. First come two head lines; the counted introduction and the
        // box texts follow.
        std::ifstream in(mFolder() / (shortName + ".fv"));
        std::string line;
        std::getline(in, line);
        std::getline(in, line);
        // Takes the whole line, because reading just the number would leave its line end behind
        // for the next getline to return as an empty line. At the end of the file or on a line
        // without a number std::stoi throws, so a broken drawing cannot pass as a short list.
        auto count = [&in] {
            std::string text;
            std::getline(in, text);
            return std::stoi(text);
        };
        for (int i = count(); i > 0; --i)
            std::getline(in, line);
        // Each text is a counted block of lines, a counted block of commentary and one line for
        // the link, which is there even when the text links nowhere. The count is read in the
        // loop's first clause and so only once per block.
        for (int texts = count(); texts > 0; --texts) {
            for (int i = count(); i > 0; --i)
                std::getline(in, line);
            for (int i = count(); i > 0; --i)
                std::getline(in, line);
            std::getline(in, line);
        }
        std::vector<int> rows;
        for (int boxes = count(); boxes > 0; --boxes) {
            std::getline(in, line);
            std::istringstream fields(line);
            // Only the first four integers are taken; what follows them on the line is ignored.
            int text = 0, column = 0, row = 0, tableRow = 0;
            fields >> text >> column >> row >> tableRow;
            rows.push_back(tableRow);
        }
        return rows;
    }

private:
    CDrawings()
    {
        // Errors of both steps end up in one list, those of the introductions first. The notes are
        // taken because the call wants somewhere to put them, and are then dropped: they fail no
        // test.
        std::ifstream in(std::filesystem::path(KELVARY_SOURCE_DIR) / "data" / "flowcharts" / "Introductions.txt");
        const auto introductions = NChartDrawing::ReadIntroductions(in, m_errors);
        std::vector<std::string> notes;
        for (std::string& error : NChartDrawing::WriteAll(m_dir.mPath().string(), introductions, notes))
            m_errors.push_back(std::move(error));
    }

    test::CTempDir m_dir;
    std::vector<std::string> m_errors;
};

// Every walk from "RootNode" to a leaf or a link node: its answers and the
// rows it passes.
struct TWalk {
    // One 'y' or 'n' for each decision passed. m_rows also holds the node where the walk ends, so
    // it is always one longer: the path "yn" goes with three rows.
    std::string m_path;
    std::vector<int> m_rows;
};

// Goes depth first, the yes branch before the no branch, with each call owning its copy of the
// walk. Only a node that is not a decision ends the recursion, so the table must be free of
// circles.
void CollectWalks(const CTreeView& tree, int row, TWalk walk, std::vector<TWalk>& walks)
{
    walk.m_rows.push_back(row);
    const TNodeInfo& node = tree.mNodes()[row];
    if (node.m_kind != ENodeKind::kDecision) {
        walks.push_back(std::move(walk));
        return;
    }
    // The copy has to be made before the 'y' is added and before the walk is moved away, so that
    // both branches start from the same answers and rows.
    TWalk no = walk;
    walk.m_path += 'y';
    no.m_path += 'n';
    CollectWalks(tree, node.m_yes, std::move(walk), walks);
    CollectWalks(tree, node.m_no, std::move(no), walks);
}

// Follows the replayed path as the window's Enter does, switching at link
// boxes; true when it ends on an end box without a link with nothing of
// the path left over.
bool FollowsToAnEnd(CFlowchartScreen& screen, std::string& where)
{
    // The limit ends a path that goes round between linked charts for ever; running into it counts
    // as a failure.
    for (int step = 0; step < 10000; ++step) {
        // The place is noted afresh at every step, so after a failure the caller can report the
        // box where the walk stopped.
        const TFlowchartLocation location = screen.mGetLocation();
        const TFlowchartNode node = screen.mGetNodeAt(location.column, location.row);
        where = screen.mGetLocation().name + " box " + std::to_string(screen.mCurrentNode());
        // Standing on an unmarked box means that the steps and the replay have parted.
        if (!node.visited)
            return false;
        // Answers still pending at a real end mean that the engine asked more questions than the
        // drawings hold.
        if (node.yesDirection == kFlowNone && node.noDirection == kFlowNone && node.link.empty())
            return screen.mPendingPath().empty();
        // Chart and box are compared together, since a switch may arrive at a box with the same
        // number in the other chart.
        const int chart = screen.mCurrentFlowchart();
        const int before = screen.mCurrentNode();
        screen.mStepAlongPath();
        if (screen.mCurrentFlowchart() == chart && screen.mCurrentNode() == before)
            return false; // stuck
    }
    return false;
}

} // namespace

TEST(FlowchartDrawings, EveryRegisteredChartIsDrawnAndEveryWalkReplaysExactly)
{
    const CDrawings& drawings = CDrawings::mGet();
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the messages themselves.
    ASSERT_EQ(drawings.mErrors(), std::vector<std::string>{});
    const auto charts = CComputeChart::mListCharts();
    CFlowchartScreen screen(drawings.mFolder(), charts);
    ASSERT_EQ(screen.mGetTitles().size(), charts.size());
    for (int n = 0; n < static_cast<int>(charts.size()); ++n) {
        const std::string& name = charts[static_cast<std::size_t>(n)].first;
        SCOPED_TRACE(name);
        const CTreeView* tree = FindChartTree(name);
        ASSERT_NE(tree, nullptr);
        screen.mSetStartLocation(n);
        const std::vector<TFlowchartNode> nodes = screen.mGetNodes();
        // This is the text the screen shows in place of a drawing it could not read or refused.
        // The test stops here because all later checks would be made against that single box.
        ASSERT_NE(nodes[0].text, std::vector<std::string>{"Flowchart not read"});
        // Box 0 is the start box. Its question is wrapped by the generator's own function and
        // width, so the line breaks must agree too.
        EXPECT_EQ(nodes[0].text, NChartDrawing::WrapText(tree->mRoot().m_text, NChartDrawing::kBoxTextWidth));
        // The commentary reads the boxes' questions and texts, never the
        // nodes' own names.
        EXPECT_EQ(nodes[0].commentary.front(), tree->mRoot().m_text);
        // Nodes whose name equals their text are left out, because there the line is rightly
        // present.
        for (const TNodeInfo& info : tree->mNodes())
            for (const TFlowchartNode& node : nodes)
                for (const std::string& line : node.commentary)
                    if (info.m_name != info.m_text)
                        EXPECT_NE(line, info.m_name);
        const std::vector<std::string> introduction = screen.mGetFlowchartTexts(n);
        EXPECT_EQ(introduction.front(), charts[static_cast<std::size_t>(n)].second);
        EXPECT_GT(introduction.size(), 2u);

        const std::vector<int> boxRows = drawings.mBoxRows(name);
        std::vector<TWalk> walks;
        CollectWalks(*tree, tree->mRootRow(), {}, walks);
        // One screen serves all the walks, as starting a new path clears the marks of the one
        // before. A walk ends within its chart, so no answer may be left pending.
        for (const TWalk& walk : walks) {
            screen.mStartNewPath(n, walk.m_path);
            EXPECT_EQ(screen.mPendingPath(), "") << walk.m_path;
            std::vector<int> marked;
            const std::vector<bool> replayed = screen.mGetVisitedMarks();
            // The marks list the boxes first and the pieces of line after them, so stopping at the
            // number of boxes leaves the lines out. With rows {0, 2, 5} and the first and third
            // box marked, the result is {0, 5}.
            for (std::size_t i = 0; i < boxRows.size(); ++i)
                if (replayed[i])
                    marked.push_back(boxRows[i]);
            // The boxes come in the order of a walk, so the marked ones are
            // the walk's rows in its order.
            ASSERT_EQ(marked, walk.m_rows) << walk.m_path;
        }
    }
}

TEST(FlowchartDrawings, ThePathsOfTheEngineReplayThroughTheDrawingsToAnEnd)
{
    const CDrawings& drawings = CDrawings::mGet();
    ASSERT_EQ(drawings.mErrors(), std::vector<std::string>{});
    const auto charts = CComputeChart::mListCharts();
    int replayed = 0;
    // The multiplier spreads the deals from 7919 to 190056. The failure text carries the deal's
    // number, so that a single deal can be repeated.
    for (int number = 1; number <= 24; ++number) {
        test::CTableDriver table;
        CEngineLock lock;
        ASSERT_EQ(table.mDealNumber(number * 7919), TS_NO_ERROR);
        // The auction normally ends the loop by its state; 60 calls is the bound for one that does
        // not finish.
        for (int call = 0; call < 60 && (table->m_state == START_OF_AUCTION || table->m_state == DURING_AUCTION);
             ++call) {
            ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
            if (!table->m_callFailure.empty())
                continue; // the engine failed within a chart: its path breaks off
            const std::string name = table->mGetFlowchartName();
            const std::string path = table->mGetFlowchartPath();
            const std::string what = "deal " + std::to_string(number * 7919) + ", call " + std::to_string(call) + ": "
                                     + name + " " + path;
            // A new screen for every call, because marks stay on a chart until a new path starts
            // there, and leftovers could make a wrong step look visited.
            CFlowchartScreen screen(drawings.mFolder(), charts);
            const int chart = screen.mFindFlowchart(name);
            ASSERT_GE(chart, 0) << what;
            screen.mStartNewPath(chart, path);
            // Filled in by the walk, which the macro runs before it puts the message together.
            std::string where;
            EXPECT_TRUE(FollowsToAnEnd(screen, where)) << what << ", stopped at " << where;
            ++replayed;
        }
    }
    // Calls on which the engine failed are skipped, so without this floor a run that replayed next
    // to nothing would still pass.
    EXPECT_GT(replayed, 100);
}

TEST(FlowchartDrawings, TheCatalogueIsTheRegistrysListAndWithAllChartsTheWholeTable)
{
    // This first part holds however many charts are built: the screen's titles are the registry's,
    // in the same order.
    const auto charts = CComputeChart::mListCharts();
    CFlowchartScreen screen(CDrawings::mGet().mFolder(), charts);
    std::vector<std::string> titles;
    for (const auto& chart : charts)
        titles.push_back(chart.second);
    EXPECT_EQ(screen.mGetTitles(), titles);

    const auto built = [](std::string_view name) { return CComputeChart::mFindChart(name) != nullptr; };
    // Skipping leaves the test at this point, but the comparison of titles above has already been
    // made and a failure there still counts.
    if (!std::all_of(CNamedCharts::ALL_CHARTS.begin(), CNamedCharts::ALL_CHARTS.end(), built))
        GTEST_SKIP() << "not every flowchart is built yet";
    // The browser's table. La Majeure's title is the chart's own, as it
    // registers itself.
    const TFlowchartCatalogue table = {
        {"Opening", "Deciding on an Opening Bid"},
        {"AOpening", "Deciding on an Opening Bid (Acol)"},
        {"LOpening", "Deciding on an Opening Bid (La Majeure Cinquième)"},
        {"FOpening", "Deciding on an Opening Bid (Forum D)"},
        {"Overcall", "Bidding or Doubling After an Opening Bid on Your Right"},
        {"RespSuit", "Responding to an Opening Suit Bid"},
        {"RespNT", "Responding to an Opening No Trump Bid"},
        {"Leben", "Lebensohl"},
        {"DblResp", "Responding to a Take-Out Double"},
        {"Unusual", "Responding to, and Rebidding after, a Two-Suited Bid"},
        {"Balance", "Balancing After an Opening Bid and Two Passes"},
        {"OpenRbd", "Opener's Rebid"},
        {"Support", "Support Doubles"},
        {"Forc1NT", "Response and Rebid After a Forcing 1NT"},
        {"Inverted", "Inverted Minor Raise Auctions"},
        {"DblRebid", "Rebidding After a Take-Out Double"},
        {"Reopen", "Responding to a Reopening Double"},
        {"Forced", "Bidding After Partner Has Made a Forcing Bid"},
        {"Constr1", "Bidding When Partner Has Bid (I)"},
        {"Constr2", "Bidding When Partner Has Bid (II)"},
        {"Solo", "Bidding When Partner Has Passed Throughout"},
        {"Slam", "Bidding When a Slam is Likely"},
        {"Convresp", "Responding to, and Rebidding after, Conventions (I)"},
        {"Convres2", "Responding to, and Rebidding after, Conventions (II)"},
        {"Stayman", "Rebidding After a Response to Stayman 2C"},
        {"Cappelle", "Response and Rebid After Cappelletti"},
        {"POpen", "Deciding on an Opening Bid (Precision)"},
        {"PDefense", "Defending against a Precision Opening"},
        {"PResp", "Responding to a Precision 1C Opening Bid"},
        {"PInter", "Responding to a Precision 1C Opening after Interference"},
        {"P2C", "Responding to a Precision 2C Opening Bid"},
        {"P2D", "Responding to a Precision 2D Opening Bid"},
        {"P1C1D", "Continuations in a Precision 1C-1D Auction"},
        {"PPos", "Opener's Rebid after a Precision 1C Positive Response"},
        {"P1C1NT", "Continuations in a Precision 1C-1NT Auction"},
        {"P1C2NT", "Precision 1C-2NT and 1C-3NT Auctions"},
        {"PJumps", "Opener's Rebid after a Precision 1C Jump Response"},
        {"P1DRebid", "Opener's Rebid after a Precision 1D Opening Bid"},
        {"PRes1C1D", "Responder's Rebid after a 1C-1D Precision Auction"},
        {"PTrAsk", "Precision Asking Bids"},
        {"PCuebid", "Cue Bids in a Precision Auction"},
        {"PGF", "Continuations in Game Forcing Precision Auctions"},
    };
    // Names, titles and order must all agree, so a chart that is added, renamed or moved needs its
    // row in the table changed as well.
    EXPECT_EQ(charts, table);
}
