// The score sheets, the deal's information and sets of hands on paper, the
// table printed as the view draws it, and a saved score loaded.

#include "analysis/ScoreFile.h"
#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "deals/OnlineSession.h"
#include "display/PrintSetOfHandsDlg.h"
#include "display/ScoreSheets.h"
#include "display/StartBiddingDlg.h"
#include "tests/app/DealFlowFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

using Dup = CDuplicateScoreDlg;
using Rub = CRubberScoreDlg;

// Fills both elements of a score pair in place. The template accepts anything with operator[],
// whatever its element type. In the duplicate tests the first value belongs to North-South and the
// second to East-West or, for the two raw scores, to the first table and the replay.
template <class TPair>
void Set(TPair& pair, int first, int second)
{
    pair[0] = first;
    pair[1] = second;
}

// Packs a bid into one number, with the level above the low four bits and the strain within them.
// A two-level bid is 32 + strain and a four-level bid 64 + strain, so two bids never collide as
// long as the strain stays below 16.
constexpr TCall Bid(int level, int strain)
{
    return static_cast<TCall>(16 * level + strain);
}

// The printer script and the save path are members, so a test changes them between two prints or
// saves and the helpers pick up the new values on their next use.
class ScoreAndPrintTest : public test::CDealFlowTest {
protected:
    // The base fixture is set up first. The equal resolution lets the print tests compare bare
    // layout coordinates instead of scaled ones.
    void SetUp() override
    {
        CDealFlowTest::SetUp();
        // The printer has the screen's resolution: positions print as given.
        m_printer.m_pixelsPerInch = {96, 96};
    }

    // The lambda captures the fixture and reads m_savePath when the sheet asks for a file, not
    // when the sheet is built. With no path set it returns an empty optional.
    TScoreFileChooser mChooser()
    {
        return [this](CWindowBase&) { return m_savePath; };
    }
    // The sheet over the table as it is; the script sees it open.
    template <class TSheet>
    int mShowSheet(std::function<void(CDialogBase&)> script)
    {
        // The script has to be registered before mDoModal, because it runs while the dialog is
        // open and must end it with a click. The result is the id that ended the dialog, which is
        // how a test tells Skip Replay from OK.
        m_ui.mScriptDialog(TSheet::IDD, std::move(script));
        TSheet sheet(mDoc(), mChooser(), &mFrame());
        return sheet.mDoModal();
    }
    // Static, so that the dialog scripts can call it from lambdas that capture nothing.
    static std::string mText(const CDialogBase& d, int id) { return d.mGetDlgItemText(id); }

    // The texts of the last printed document's page by where they stand.
    std::map<std::pair<int, int>, std::string> mPrintedTexts(std::size_t page = 0) const
    {
        // Keyed by left and top edge, so a position in an expectation reads {x, y}. If two texts
        // start at the same point, the one drawn later replaces the earlier. The page index counts
        // from zero, and at() throws if there is no such page.
        std::map<std::pair<int, int>, std::string> texts;
        const auto& document = m_ui.mPrintedDocuments().back();
        for (const TCanvasOp& op : document.m_pages.at(page).mOps())
            if (op.m_kind == TCanvasOp::EKind::Text)
                texts[{op.m_rect.left, op.m_rect.top}] = op.m_text;
        return texts;
    }
    // Looks for the exact text anywhere on the page, for tests that care what is printed but not
    // where.
    static bool mHasText(const std::map<std::pair<int, int>, std::string>& texts, const std::string& text)
    {
        for (const auto& [where, shown] : texts)
            if (shown == text)
                return true;
        return false;
    }
    // Hands over m_printer afresh before each command, so a change to its fields takes effect with
    // the next print.
    void mPrintDealInfo()
    {
        m_ui.mScriptPrinter(m_printer);
        mFrame().mExecuteCommand(NCmd::PrintDealInformation);
    }
    // Enters a call for whichever seat is to call, which lets a test dictate a whole auction. The
    // ASSERT leaves this helper only: after a failure the test itself goes on.
    void mCall(TCall call)
    {
        CTolvane15Doc& doc = mDoc();
        doc.m_command.m_call = call;
        // When the document is waiting for a call from the user, the plain verb serves. In other
        // states the call is forced, so the seats the user does not play take the same path.
        doc.m_command.m_verb = doc.m_nextVerb == CV_CALL ? CV_CALL : CV_FORCE_CALL;
        doc.mRunCommand(false);
        ASSERT_EQ(doc.m_lastStatus, TS_NO_ERROR);
    }

    CHeadlessBackend::TPrinterScript m_printer;
    std::optional<std::string> m_savePath;
};

// ---- The duplicate sheet ----

TEST_F(ScoreAndPrintTest, TheDuplicateSheetShowsTheTablesPlayedSoFar)
{
    // Nothing is played in this test. The fields of the table and the score are set by hand to put
    // the sheet into each of its states.
    mOrdinaryTable();
    CTableSupervisor& table = mTable();
    CDuplicateScore& score = table.m_duplicateScore;
    table.m_contractBid = Bid(2, NOTRUMP);
    // A doubling of 2 means redoubled and shows as two stars. It fits the trick score: 2NT is
    // worth 40 + 30 = 70, and 70 * 4 = 280.
    table.m_doubled = 2;
    table.m_declarer = SOUTH;
    Set(score.m_RawScore, 760, 0);
    Set(score.m_TrickScore, 280, 0);
    Set(score.m_OverUnderScore, 0, 0);
    Set(score.m_BonusScore, 480, 0);
    Set(score.m_TeamImps, 12, 3);
    // This flag, together with the END_OF_DEAL phase, stands for the pause between the two tables:
    // the second block stays empty and the button offers to skip the replay.
    score.m_FirstTableScored = true;
    mDoc().m_phase = END_OF_DEAL;

    // Right after table 1: its block and the totals, no replay yet.
    EXPECT_EQ(mShowSheet<Dup>([](CDialogBase& d) {
                  EXPECT_EQ(mText(d, Dup::IDC_TABLE1_CONTRACT), "2NT** by South");
                  // The controls of a block have consecutive ids: from the contract line, +1 is
                  // the trick score and +3 the bonus. The two score columns run likewise: raw
                  // score, difference, IMPs, then the running total at +3.
                  EXPECT_EQ(mText(d, Dup::IDC_TABLE1_CONTRACT + 3), "480");
                  EXPECT_EQ(mText(d, Dup::IDC_YOUR_SCORE), "760");
                  EXPECT_EQ(mText(d, Dup::IDC_BOARD_TOTALS), "Totals");
                  EXPECT_EQ(mText(d, Dup::IDC_YOUR_SCORE + 3), "12");
                  EXPECT_EQ(mText(d, Dup::IDC_TOLVANE_SCORE + 3), "3");
                  for (int id : {Dup::IDC_YOUR_SCORE + 1, Dup::IDC_YOUR_SCORE + 2, Dup::IDC_TOLVANE_SCORE,
                                 Dup::IDC_TOLVANE_SCORE + 1, Dup::IDC_TOLVANE_SCORE + 2, Dup::IDC_TABLE2_CONTRACT,
                                 Dup::IDC_TABLE2_CONTRACT + 1})
                      EXPECT_EQ(mText(d, id), "") << id;
                  EXPECT_EQ(mText(d, Dup::IDC_SKIP_REPLAY), "Skip Replay");
                  EXPECT_FALSE(d.mIsControlEnabled(Dup::IDC_CLEAR));
                  // In this state the button closes the sheet and its id becomes the result of
                  // mDoModal. After the replay the same id is Save Score and leaves the sheet
                  // open.
                  d.mUserClick(Dup::IDC_SKIP_REPLAY);
              }),
              Dup::IDC_SKIP_REPLAY);

    // After the replay: both tables, the difference and IMPs on the side
    // that won only; a tie shows neither.
    table.m_firstTableRecord.m_contractBid = Bid(2, NOTRUMP);
    // From the replay on, the first table's contract is read from its record, while the table's
    // own fields hold the contract of the second table.
    table.m_firstTableRecord.m_doubled = 2;
    table.m_firstTableRecord.m_declarer = SOUTH;
    table.m_contractBid = Bid(4, HEARTS);
    table.m_doubled = 0;
    table.m_declarer = EAST;
    table.m_replayPending = true;
    score.m_FirstTableScored = false;
    // Both raw scores are from North-South's side, so East's 4H counts as -420. The difference is
    // 760 - (-420) = 1180.
    Set(score.m_RawScore, 760, -420);
    Set(score.m_TrickScore, 280, 120);
    struct TCase {
        int m_imps;
        int m_boards;
        const char* m_totals;
    };
    // The raw scores are the same in all three cases. The sign of m_LastImps alone decides which
    // column gets the difference and the IMPs: -8 fills the right one with -1180 and 8, 8 fills
    // the left one with 1180 and 8, and 0 fills neither. The label is singular for one board.
    for (const TCase c : {TCase{-8, 1, "1 Board Total"}, TCase{0, 3, "3 Board Totals"}, TCase{8, 2, "2 Board Totals"}}) {
        score.m_LastImps = c.m_imps;
        score.m_BoardsScored = c.m_boards;
        mShowSheet<Dup>([&](CDialogBase& d) {
            EXPECT_EQ(mText(d, Dup::IDC_TABLE1_CONTRACT), "2NT** by South");
            EXPECT_EQ(mText(d, Dup::IDC_TABLE2_CONTRACT), "4H by East");
            EXPECT_EQ(mText(d, Dup::IDC_TABLE2_CONTRACT + 1), "120");
            EXPECT_EQ(mText(d, Dup::IDC_TOLVANE_SCORE), "-420");
            EXPECT_EQ(mText(d, Dup::IDC_BOARD_TOTALS), c.m_totals);
            EXPECT_EQ(mText(d, Dup::IDC_YOUR_SCORE + 1), c.m_imps > 0 ? "1180" : "");
            EXPECT_EQ(mText(d, Dup::IDC_YOUR_SCORE + 2), c.m_imps > 0 ? "8" : "");
            EXPECT_EQ(mText(d, Dup::IDC_TOLVANE_SCORE + 1), c.m_imps < 0 ? "-1180" : "");
            EXPECT_EQ(mText(d, Dup::IDC_TOLVANE_SCORE + 2), c.m_imps < 0 ? "8" : "");
            EXPECT_EQ(mText(d, Dup::IDC_SKIP_REPLAY), "Save Score");
            EXPECT_TRUE(d.mIsControlEnabled(Dup::IDC_CLEAR));
            d.mUserClick(IDOK);
        });
    }

    // In the middle of the next deal the contract lines stay empty; with no
    // board scored only the totals show.
    mDoc().m_phase = 5;
    // Zero boards takes the count out of the label and disables both Clear and Save Score, yet the
    // team totals of 12 and 3 stay visible.
    score.m_BoardsScored = 0;
    mShowSheet<Dup>([](CDialogBase& d) {
        EXPECT_EQ(mText(d, Dup::IDC_TABLE1_CONTRACT), "");
        EXPECT_EQ(mText(d, Dup::IDC_YOUR_SCORE), "");
        EXPECT_EQ(mText(d, Dup::IDC_BOARD_TOTALS), "Totals");
        EXPECT_EQ(mText(d, Dup::IDC_YOUR_SCORE + 3), "12");
        EXPECT_EQ(mText(d, Dup::IDC_SKIP_REPLAY), "Save Score");
        EXPECT_FALSE(d.mIsControlEnabled(Dup::IDC_CLEAR));
        EXPECT_FALSE(d.mIsControlEnabled(Dup::IDC_SKIP_REPLAY));
        d.mUserClick(IDOK);
    });
    // A single scored board brings the figures of the blocks back, such as the 280 for tricks.
    // They come from the score, while the contract lines depend on the phase and remain empty.
    score.m_BoardsScored = 1;
    mShowSheet<Dup>([](CDialogBase& d) {
        EXPECT_EQ(mText(d, Dup::IDC_TABLE1_CONTRACT), "");
        EXPECT_EQ(mText(d, Dup::IDC_TABLE2_CONTRACT), "");
        EXPECT_EQ(mText(d, Dup::IDC_TABLE1_CONTRACT + 1), "280");
        d.mUserClick(IDOK);
    });
}

// At an online table each computer's sheet reads its user's side: East-West
// made 1D at the first table and 2D at the replay, one IMP to the replay's
// East-West. The blocks of the two tables stay as the declarers scored.
TEST_F(ScoreAndPrintTest, TheDuplicateSheetShowsEachOnlineUserTheScoreOfItsOwnSide)
{
    mOrdinaryTable();
    CTableSupervisor& table = mTable();
    CDuplicateScore& score = table.m_duplicateScore;
    table.m_contractBid = Bid(2, DIAMONDS);
    table.m_declarer = WEST;
    // The first table's 1D sits in the record and the replay's 2D in the table's own fields, as
    // they do after a real replay.
    table.m_firstTableRecord.m_contractBid = Bid(1, DIAMONDS);
    table.m_firstTableRecord.m_declarer = WEST;
    table.m_replayPending = true;
    // Seen from North-South, 1D made costs 20 + 50 = 70 and 2D made costs 40 + 50 = 90. Holding
    // East-West to 70 instead of 90 gains -70 - (-90) = 20 points.
    Set(score.m_RawScore, -70, -90);
    Set(score.m_TrickScore, 20, 40);
    Set(score.m_TeamImps, 1, 4);
    score.m_BoardsScored = 2;
    score.m_FirstTableScored = false;
    mDoc().m_phase = END_OF_DEAL;
    mDoc().m_pGameSettings->m_scoringKind = 2;
    struct TCase {
        TPlayer m_seat;
        std::vector<std::string> m_yours; // score, difference, IMPs, totals
        std::vector<std::string> m_tolvanes;
    };
    // South reads the stored values as they are. For West and East the signs of the raw scores
    // turn, the 20 points and 1 IMP move to the other column, and the totals 1 and 4 change
    // places.
    const TCase cases[] = {
        {SOUTH, {"-70", "20", "1", "1"}, {"-90", "", "", "4"}},
        {WEST, {"70", "", "", "4"}, {"90", "20", "1", "1"}},
        {EAST, {"70", "", "", "4"}, {"90", "20", "1", "1"}},
    };
    // Positive, so the IMP belongs to the stored North-South side. The East-West users must see it
    // in the opponents' column.
    score.m_LastImps = 1;
    for (const TCase& c : cases) {
        // Each case gets a new connected session that differs only in the user's seat. The
        // document owns it once it is moved in.
        auto session = std::make_unique<COnlineSession>(*mDoc().m_pGameSettings, *mDoc().m_pGuiSettings);
        session->m_connected = true;
        session->m_mySeat = c.m_seat;
        mDoc().m_pOnlineSession = std::move(session);
        // The sheet is opened here through the frame's command instead of mShowSheet, so the test
        // covers how the program itself hands the online seat to the sheet.
        m_ui.mScriptDialog(Dup::IDD, [&c](CDialogBase& d) {
            for (int row = 0; row < 4; ++row) {
                EXPECT_EQ(mText(d, Dup::IDC_YOUR_SCORE + row), c.m_yours[row]) << c.m_seat << " " << row;
                EXPECT_EQ(mText(d, Dup::IDC_TOLVANE_SCORE + row), c.m_tolvanes[row]) << c.m_seat << " " << row;
            }
            EXPECT_EQ(mText(d, Dup::IDC_TABLE1_CONTRACT), "1D by West");
            EXPECT_EQ(mText(d, Dup::IDC_TABLE1_CONTRACT + 1), "20");
            EXPECT_EQ(mText(d, Dup::IDC_TABLE2_CONTRACT + 1), "40");
            d.mUserClick(IDOK);
        });
        mFrame().mExecuteCommand(NCmd::ScoreSheet);
        // The loop variable is a reference into the array, so the pointer difference is the index
        // of the case. The count proves that the script ran: without it, a sheet that did not open
        // would pass unnoticed.
        EXPECT_EQ(mRunsOf(Dup::IDD), static_cast<int>(&c - cases) + 1);
        // The session is removed before the next case puts in its own.
        mDoc().m_pOnlineSession.reset();
    }
}

TEST_F(ScoreAndPrintTest, SaveScoreWritesOnlyTheSheetOfTheScoringInForceAndTheSheetStaysOpen)
{
    mOrdinaryTable();
    Set(mTable().m_duplicateScore.m_TeamImps, 7, 2);
    mTable().m_duplicateScore.m_BoardsScored = 2;
    mTable().m_replayPending = true;
    mDoc().m_phase = END_OF_DEAL;
    const std::filesystem::path file = m_dir / "score.tqs";
    // Known content shows later whether a refused save touched the file. The temporary stream
    // closes at the end of the statement, so the text is on disk before the sheet opens.
    std::ofstream(file) << "kept";
    CGameSettings& game = *mDoc().m_pGameSettings;
    // Saves once from the duplicate sheet under the given scoring method. The sheet must survive
    // the click on the save button, whether the save succeeds or not, and is then closed with OK.
    auto saveOnce = [&](int method) {
        game.m_ScoringMethod = method;
        mShowSheet<Dup>([](CDialogBase& d) {
            d.mUserClick(Dup::IDC_SKIP_REPLAY); // reads Save Score after the replay
            EXPECT_FALSE(d.mIsEnded());
            d.mUserClick(IDOK);
        });
    };
    m_savePath = file.string();
    // The duplicate sheet under rubber scoring is refused. The old content must survive, so the
    // refusal has to come before the file is opened for writing, which would empty it.
    saveOnce(SCORING_RUBBER);
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Error saving score!"});
    std::ifstream kept(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");

    m_ui.mClearMessageBoxes();
    // Here the method matches but the folder does not exist, so opening the file fails, and the
    // message differs from that of a refused sheet.
    m_savePath = (m_dir / "no such folder" / "score.tqs").string();
    saveOnce(SCORING_DUPLICATE);
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Error saving file!"});

    // Saved, then loaded back at the opening screen: the same sheet.
    m_ui.mClearMessageBoxes();
    m_savePath = file.string();
    saveOnce(SCORING_DUPLICATE);
    EXPECT_TRUE(mMessages().empty());
    // A copy, not a reference: ending the game takes away the table that holds the score.
    const CDuplicateScore saved = mTable().m_duplicateScore;
    mFrame().mExecuteCommand(NCmd::EndGame);
    // The end of the game is completed in the message loop. Load Score is tried only after the
    // mode is back to 0.
    m_ui.mLoop().mPump();
    ASSERT_EQ(game.m_mode, 0);
    m_ui.mAnswerFileDialog(file.string());
    mFrame().mExecuteCommand(NCmd::LoadScore);
    ASSERT_NE(mDoc().m_pTableSupervisor, nullptr);
    EXPECT_EQ(mTable().m_duplicateScore, saved);
}

// ---- The rubber sheet ----

TEST_F(ScoreAndPrintTest, TheRubberSheetExplainsTheEntriesOfTheDealJustScored)
{
    mDoc().m_pGameSettings->m_mode = 2;
    mDoc().m_pGameSettings->m_ScoringMethod = SCORING_RUBBER;
    mDoc().m_pGameSettings->m_scoringKind = 1;
    // The settings come first, since the table is created for the scoring in force.
    ASSERT_TRUE(mDoc().mCreateTableSupervisor()); // ready for a deal: the score can be cleared
    CRubberScore& score = mTable().m_rubberScore;
    const CDeal deal = test::DealFromPbn(test::kGameDeal); // the aces are split: no honours
    // Three notrump doubled, made exactly by North-South, not vulnerable.
    score.mScoreDeal(NORTH, 3, NOTRUMP, 9, 1, deal);
    // Three notrump is 40 + 30 + 30 = 100, doubled 200, and goes below the line. The 50 for making
    // a doubled contract goes above. No rubber has been completed, so the totals stay blank.
    mShowSheet<Rub>([](CDialogBase& d) {
        EXPECT_EQ(mText(d, Rub::IDC_NS_BELOW), "3N Doubled made     200");
        ASSERT_EQ(d.mItemCount(Rub::IDC_NS_ABOVE), 1);
        EXPECT_EQ(d.mItemText(Rub::IDC_NS_ABOVE, 0), "Doubled bonus      50");
        EXPECT_EQ(mText(d, Rub::IDC_TOTALS_LABEL), "");
        EXPECT_EQ(mText(d, Rub::IDC_NS_TOTAL), "");
        d.mUserClick(IDOK);
    });
    // One club redoubled, made exactly by East-West: the insult is named as
    // the contract was.
    {
        // This deal is a detour: the score is copied before it and restored after it, or its 80
        // and 100 would show up in the checks of the next deal.
        const CRubberScore before = score;
        score.mScoreDeal(EAST, 1, CLUBS, 7, 2, deal);
        // One club redoubled is 20 * 4 = 80 below the line, with 100 above. On the East-West side
        // the number comes before the explanation, a mirror image of the North-South side.
        mShowSheet<Rub>([](CDialogBase& d) {
            // North-South's game closed the first game: the part score
            // stands in the second.
            EXPECT_EQ(mText(d, Rub::IDC_EW_BELOW + 5), "80     1C Redoubled made");
            ASSERT_EQ(d.mItemCount(Rub::IDC_EW_ABOVE), 1);
            EXPECT_EQ(d.mItemText(Rub::IDC_EW_ABOVE, 0), "100       Redoubled bonus");
            d.mUserClick(IDOK);
        });
        score = before;
    }
    // East-West make two spades with an overtrick on the next deal.
    score.mScoreDeal(EAST, 2, SPADES, 9, 0, deal);
    // A rubber count other than zero brings out the totals line. The totals are set by hand and do
    // not depend on the deals scored here.
    score.m_RubbersPlayed = 2;
    Set(score.m_TotalPoints, 1250, 300);
    mShowSheet<Rub>([](CDialogBase& d) {
        // Only the entries of the latest deal carry an explanation, so the 200 and 50 of the deal
        // before are now bare numbers. The new deal gives 2 * 30 = 60 below the line and 30 above
        // for the ninth trick.
        EXPECT_EQ(mText(d, Rub::IDC_NS_BELOW), "200");
        EXPECT_EQ(d.mItemText(Rub::IDC_NS_ABOVE, 0), "50");
        ASSERT_EQ(d.mItemCount(Rub::IDC_EW_ABOVE), 1);
        EXPECT_EQ(d.mItemText(Rub::IDC_EW_ABOVE, 0), "30       1 Overtrick");
        EXPECT_EQ(mText(d, Rub::IDC_EW_BELOW + 5), "60     2S made");
        EXPECT_EQ(mText(d, Rub::IDC_TOTALS_LABEL), "2 Rubber Totals");
        EXPECT_EQ(mText(d, Rub::IDC_NS_TOTAL), "1250");
        // The running rubber is 200 + 50 = 250 and is shown apart from the total of 1250.
        EXPECT_EQ(mText(d, Rub::IDC_NS_RUBBER), "250");
        // Clear empties the sheet at the table and shows it so.
        d.mUserClick(Rub::IDC_CLEAR);
        EXPECT_EQ(mText(d, Rub::IDC_NS_BELOW), "");
        EXPECT_EQ(d.mItemCount(Rub::IDC_EW_ABOVE), 0);
        d.mUserClick(Rub::IDC_PRINT);
        d.mUserClick(IDOK);
    });
    // Checked after the sheet has closed: Clear worked on the table's own score and not just on
    // the texts shown.
    EXPECT_EQ(mTable().m_rubberScore.m_RubberPoints[NORTH_SOUTH], 0);
}

TEST_F(ScoreAndPrintTest, TheRubberSheetOfAFourDealGameReadsAsChicago)
{
    mDoc().m_pGameSettings->m_mode = 2;
    mDoc().m_pGameSettings->m_ScoringMethod = 3;
    mDoc().m_pGameSettings->m_scoringKind = 1;
    // The deal counter stands at the fourth board, in step with the last board scored below.
    mDoc().m_pGuiSettings->m_dealCounter = 4;
    ASSERT_TRUE(mDoc().mCreateTableSupervisor());
    CRubberScore& score = mTable().m_rubberScore;
    const CDeal deal = test::DealFromPbn(test::kGameDeal);
    // A game on each board: the fourth stands in a fourth frame.
    const TPlayer declarers[4] = {NORTH, EAST, SOUTH, NORTH};
    // From board 2 on the declarer's side is passed as vulnerable. North-South declare boards 1, 3
    // and 4, East-West board 2, and each contract is 3NT made exactly.
    for (int board = 1; board <= 4; ++board)
        score.mScoreFourDealBoard(declarers[board - 1], 3, NOTRUMP, 9, 0, deal, board >= 2, board);
    mShowSheet<Rub>([](CDialogBase& d) {
        EXPECT_EQ(d.mWindowText(), "Chicago Rubber");
        EXPECT_EQ(mText(d, Rub::IDC_SCORE_LABEL), "Chicago Score");
        EXPECT_EQ(mText(d, Rub::IDC_NS_BELOW), "100");
        EXPECT_EQ(mText(d, Rub::IDC_NS_FOURTH_GAME), "3N made     100");
        // One game bonus for each of North-South's three boards. The latest comes first and is the
        // one with its explanation.
        ASSERT_EQ(d.mItemCount(Rub::IDC_NS_ABOVE), 3);
        EXPECT_EQ(d.mItemText(Rub::IDC_NS_ABOVE, 0), "Game bonus      500");
        // Three games give 3 * 100 = 300, and the bonuses are 300 for the first board and 500 for
        // each of the other two: 1600 in all. East-West have 100 + 500 = 600.
        EXPECT_EQ(mText(d, Rub::IDC_NS_RUBBER), "1600");
        EXPECT_EQ(mText(d, Rub::IDC_EW_RUBBER), "600");
        // A four-deal score cannot be saved to a file, so the button is disabled.
        EXPECT_FALSE(d.mIsControlEnabled(Rub::IDC_SAVE_SCORE));
        d.mUserClick(IDOK);
    });
    mDoc().m_pGuiSettings->m_dealCounter = 0;
}

// ---- Print Deal Info ----

TEST_F(ScoreAndPrintTest, DealInfoBeforeAnyCallHasNoNumberLineAuctionOrPlay)
{
    mOrdinaryTable();
    ASSERT_EQ(mDoc().m_phase, START_OF_AUCTION);
    ASSERT_TRUE(mFrame().mIsCommandEnabled(NCmd::PrintDealInformation));
    mPrintDealInfo();
    ASSERT_EQ(m_ui.mPrintedDocuments().size(), 1u);
    EXPECT_EQ(m_ui.mPrintedDocuments()[0].m_pages.size(), 1u);
    const auto texts = mPrintedTexts();
    EXPECT_EQ(texts.at({250, 0}), "Deal Information");
    EXPECT_EQ(texts.count({0, 50}), 1u); // the deal number at b = 50
    // rfind with position 0 can match at the very start only, so this is a test for a prefix. It
    // leaves the number itself open.
    EXPECT_NE(texts.at({0, 50}).rfind("Deal Number", 0), std::string::npos);
    EXPECT_EQ(texts.at({400, 50}), "Game Type: Play Vizozu");
    EXPECT_EQ(texts.at({0, 80}), "Dealer: North");
    // The contract stands 150 below the base b, which is 50 on this page. The later tests print a
    // new-style number line first, which moves the base to 80 and the contract to 230.
    EXPECT_EQ(texts.at({0, 200}), "Contract: Incomplete");
    EXPECT_EQ(texts.at({250, 250}), "North");
    EXPECT_EQ(texts.at({250, 280}), "S: A K J 9 3 ");
    EXPECT_EQ(texts.at({100, 360}), "West");
    EXPECT_EQ(texts.at({250, 500}), "S: Q 10 6 4 ");
    // The headings of the auction and the play would start at b + 560 = 610, so nothing may stand
    // that low before the first call.
    for (const auto& [where, text] : texts)
        EXPECT_LT(where.second, 50 + 560) << text;
}

TEST_F(ScoreAndPrintTest, DealInfoNamesTheRealDeclarerAndTheStrainByLevel)
{
    struct TCase {
        TCall m_contract;
        int m_doubling;
        int m_rotation;
        const char* m_line;
    };
    // East must be named at every rotation of the table. The strain is plural from level two on,
    // as in 2 Hearts and 1 Heart, and each step of doubling adds a star.
    const TCase cases[] = {{Bid(2, HEARTS), 2, 0, "Contract: 2 Hearts** by East"},
                           {Bid(2, HEARTS), 2, 1, "Contract: 2 Hearts** by East"},
                           {Bid(1, HEARTS), 1, 3, "Contract: 1 Heart* by East"}};
    for (const TCase& c : cases) {
        // Each case starts from a new table, so no contract or rotation is carried over from the
        // one before.
        mDoc().mDestroyTableSupervisor();
        mOrdinaryTable();
        mDoc().m_pGuiSettings->m_rotation = c.m_rotation;
        mSpecify(EAST, c.m_contract, c.m_doubling);
        mPrintDealInfo();
        const auto texts = mPrintedTexts();
        EXPECT_EQ(texts.at({0, 80 + 150}), c.m_line);
        EXPECT_NE(texts.at({0, 50}).rfind("New Style Deal #:N", 0), std::string::npos);
    }
    // The number of a four-deal game's board is the one kept for it.
    mDoc().m_pGuiSettings->m_dealCounter = 2;
    // With the deal counter set, the page prints this stored number and not that of the deal on
    // the table. The 7 is padded with zeros to 29 digits, one group of four and five groups of
    // five.
    mDoc().m_pGuiSettings->m_shownDealNumber = CVectorOfDigits(7);
    mPrintDealInfo();
    EXPECT_EQ(mPrintedTexts().at({0, 50}), "New Style Deal #:N0000-00000-00000-00000-00000-00007");
}

TEST_F(ScoreAndPrintTest, DealInfoPrintsTheAuctionInSeatColumnsAndTheTricksWithTheirWinners)
{
    mOrdinaryTable(); // North deals
    // With North dealing, the calls belong to North, East, South, West and North again. The
    // columns begin with West, so the first line opens with a gap and the fourth call starts the
    // second line, 20 lower.
    for (TCall call : {Bid(1, NOTRUMP), DOUBLE, REDOUBLE, Bid(2, HEARTS), PASS})
        mCall(call);
    mPrintDealInfo();
    auto texts = mPrintedTexts();
    const int b = 80;
    EXPECT_EQ(texts.at({0, b + 560}), "West");
    EXPECT_EQ(texts.at({225, b + 560}), "South");
    EXPECT_EQ(texts.at({75, b + 590}), "1NT");
    EXPECT_EQ(texts.at({160, b + 590}), "Dbl");
    EXPECT_EQ(texts.at({225, b + 590}), "Rdbl");
    EXPECT_EQ(texts.at({10, b + 610}), "2H"); // West's call opens a line
    EXPECT_EQ(texts.at({75, b + 610}), "Pass");
    EXPECT_EQ(texts.count({350, b + 560}), 0u); // no play yet
    // No contract while the auction runs; the contract once it is over,
    // "Passed Out" only for four passes.
    EXPECT_EQ(texts.at({0, b + 150}), "Contract: Incomplete");
    // Together with the pass already made, these two are the three passes that end the auction at
    // West's 2H.
    for (int pass = 0; pass < 2; ++pass)
        mCall(PASS);
    mPrintDealInfo();
    EXPECT_EQ(mPrintedTexts().at({0, b + 150}), "Contract: 2 Hearts by West");
    mDoc().mDestroyTableSupervisor();
    mOrdinaryTable(test::kPassedOutDeal);
    // A single pass must not read as passed out yet. The three that follow make four and do.
    mCall(PASS);
    mPrintDealInfo();
    EXPECT_EQ(mPrintedTexts().at({0, b + 150}), "Contract: Incomplete");
    for (int pass = 0; pass < 3; ++pass)
        mCall(PASS);
    mPrintDealInfo();
    EXPECT_EQ(mPrintedTexts().at({0, b + 150}), "Passed Out");

    // Four spades by North, one trick played and one card of the next.
    mDoc().mDestroyTableSupervisor();
    mOrdinaryTable();
    mSpecify(NORTH, Bid(4, SPADES));
    // Four cards complete the first trick, and the fifth leads to the second.
    mPlayCards(5);
    mPrintDealInfo();
    texts = mPrintedTexts();
    EXPECT_EQ(texts.at({350, b + 560}), "West");
    int winners = 0;
    int others = 0;
    // Looks at the row of the first trick. The winning card is printed with a star at 350 + 75 *
    // column and the others 10 further right, so the cards line up behind the star. Texts left of
    // 360 without a star belong to the auction and are passed over.
    for (const auto& [where, text] : texts) {
        if (where.second != b + 590)
            continue;
        if (text[0] == '*') {
            ++winners;
            EXPECT_EQ((where.first - 350) % 75, 0) << text;
        } else if (where.first >= 360) {
            ++others;
            EXPECT_EQ((where.first - 360) % 75, 0) << text;
        }
    }
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(others, 3);
    // Counts every text in the row of the second trick, whatever its column: the one card led and
    // nothing else.
    int inProgress = 0;
    for (const auto& [where, text] : texts)
        inProgress += where.second == b + 610 ? 1 : 0;
    EXPECT_EQ(inProgress, 1);
}

TEST_F(ScoreAndPrintTest, ACancelledPrintDialogIsNoErrorAndARefusedPrinterIs)
{
    mOrdinaryTable();
    // No printer has been scripted yet, so the headless print dialog counts as cancelled and no
    // message may appear.
    mFrame().mExecuteCommand(NCmd::PrintDealInformation);
    EXPECT_TRUE(mMessages().empty());
    m_printer.m_failStartDocument = true;
    mPrintDealInfo();
    const std::string error = "There was an error while attempting to print. Please make sure your printer "
                              "is connected and setup correctly.";
    EXPECT_EQ(mMessages(), std::vector<std::string>{error});

    // The desktop's print dialog opens once the page is laid out: a cancel
    // there is no error either; a printer that fails then is, told with the
    // printing system's reason.
    m_ui.mClearMessageBoxes();
    // Switched off again, or the print would fail at its start and never reach the outcome set
    // next.
    m_printer.m_failStartDocument = false;
    m_printer.m_outcome = EPrintOutcome::Cancelled;
    mPrintDealInfo();
    EXPECT_TRUE(mMessages().empty());
    m_printer.m_outcome = EPrintOutcome::Failed;
    m_printer.m_failure = "Error while printing: the printer is out of paper";
    mPrintDealInfo();
    // The printing system's reason follows the general message after a blank line. When the
    // document could not even be started, the general message stood alone.
    EXPECT_EQ(mMessages(), std::vector<std::string>{error + "\n\nError while printing: the printer is out of paper"});
}

// ---- Print Set of Hands ----

TEST_F(ScoreAndPrintTest, ASetOfHandsPrintsTheNumberedDealsTwentyOneAPage)
{
    CGameSettings& game = *mDoc().m_pGameSettings;
    game.m_dealSourceType = 1;
    game.m_dealSource.m_kind = 1;
    game.m_newStyleDealNumbers = false;
    ASSERT_TRUE(mFrame().mIsCommandEnabled(NCmd::PrintSetOfHands));
    // Fills in the dialog, prints, and checks each time that the deals made for the paper leave no
    // table behind in the document.
    auto printSet = [&](int first, int count) {
        m_ui.mScriptDialog(CPrintSetOfHandsDlg::IDD, [first, count](CDialogBase& d) {
            d.mSetDlgItemText(CPrintSetOfHandsDlg::IDC_STARTING_DEAL, std::to_string(first));
            d.mSetDlgItemText(CPrintSetOfHandsDlg::IDC_NUMBER_OF_DEALS, std::to_string(count));
            d.mUserClick(IDOK);
        });
        m_ui.mScriptPrinter(m_printer);
        mFrame().mExecuteCommand(NCmd::PrintSetOfHands);
        EXPECT_EQ(mDoc().m_pTableSupervisor, nullptr);
    };
    printSet(1, 2);
    auto texts = mPrintedTexts();
    EXPECT_EQ(texts.at({275, 0}), "Set of Deals for North");
    // "Deal:" counts within the set, while "Deal #:" is the number the deal was made from. They
    // agree here because the set starts at 1; in the next set, deal 1 has number 10.
    EXPECT_EQ(texts.at({0, 40}), "Deal: 1");
    EXPECT_EQ(texts.at({0, 60}), "Deal #: 1");
    EXPECT_EQ(texts.at({250, 60}), "Deal #: 2");
    EXPECT_EQ(texts.at({0, 80}).substr(0, 3), "S: ");
    EXPECT_EQ(texts.at({0, 140}).substr(0, 3), "C: ");

    // 63 deals fill exactly three pages of 21, so this also shows that a full last page is not
    // followed by an empty one.
    printSet(10, 63);
    const auto& document = m_ui.mPrintedDocuments().back();
    ASSERT_EQ(document.m_pages.size(), 3u);
    texts = mPrintedTexts(0);
    EXPECT_EQ(texts.at({0, 60}), "Deal #: 10");
    // Blocks fill rows of three, 250 apart across and 140 apart down. Counted from zero, block 4
    // has column 4 % 3 = 1 and row 4 / 3 = 1; block 20, the last of the page, has column 2 and row
    // 6.
    EXPECT_EQ(texts.at({250, 40 + 140}), "Deal: 5"); // block 4
    EXPECT_EQ(texts.at({500, 40 + 6 * 140}), "Deal: 21");
    for (std::size_t page : {1u, 2u}) {
        texts = mPrintedTexts(page);
        EXPECT_EQ(texts.at({275, 0}), "Set of Deals for North (cont.)");
        // The count runs on over the pages: 21 + 1 = 22 opens the second and 42 + 1 = 43 the
        // third.
        EXPECT_EQ(texts.at({0, 40}), page == 1 ? "Deal: 22" : "Deal: 43");
    }
    EXPECT_EQ(mPrintedTexts(2).at({500, 40 + 6 * 140}), "Deal: 63");

    // The table goes also when nothing could be printed, or the printing
    // failed at the end.
    m_printer.m_failStartDocument = true;
    printSet(1, 4);
    // The messages are not cleared in between, so the second failure brings the count to two.
    EXPECT_EQ(mMessages().size(), 1u);
    m_printer.m_failStartDocument = false;
    m_printer.m_outcome = EPrintOutcome::Failed;
    printSet(1, 4);
    EXPECT_EQ(mMessages().size(), 2u);
}

// ---- The view ----

TEST_F(ScoreAndPrintTest, TheTablePrintsOnOnePageWithOrWithoutTheDialog)
{
    mOrdinaryTable();
    m_ui.mScriptPrinter({});
    mFrame().mExecuteCommand(NCmd::FilePrint);
    EXPECT_EQ(m_ui.mPrintDialogs(), 1);
    mFrame().mExecuteCommand(NCmd::FilePrintDirect);
    // Still one: the direct command prints a document of its own without opening the dialog.
    EXPECT_EQ(m_ui.mPrintDialogs(), 1);
    ASSERT_EQ(m_ui.mPrintedDocuments().size(), 2u);
    for (const auto& document : m_ui.mPrintedDocuments()) {
        ASSERT_EQ(document.m_pages.size(), 1u);
        EXPECT_TRUE(mHasText(mPrintedTexts(), "Dealer: North")) << document.m_name;
    }
    mFrame().mExecuteCommand(NCmd::FilePrintPreview);
    EXPECT_EQ(m_ui.mPreviews().size(), 1u);
    mFrame().mExecuteCommand(NCmd::PrintSetup);
    EXPECT_EQ(m_ui.mPageSetupDialogs(), 1);
}

// ---- Load Score ----

TEST_F(ScoreAndPrintTest, LoadScoreTakesAWholeFileOrNothing)
{
    CGameSettings& game = *mDoc().m_pGameSettings;
    // Rubber scoring is set on purpose. The files below name the duplicate method or an invalid
    // one, so a refused load must leave these settings alone and a good one must change them.
    game.m_ScoringMethod = SCORING_RUBBER;
    game.m_scoringKind = 1;
    // Writes the content, drops earlier messages and answers the file dialog before the command
    // asks. The temporary stream is closed by then, so the command reads a complete file.
    auto load = [&](const std::string& content) {
        const std::filesystem::path file = m_dir / "loaded.tqs";
        std::ofstream(file) << content;
        m_ui.mClearMessageBoxes();
        m_ui.mAnswerFileDialog(file.string());
        mFrame().mExecuteCommand(NCmd::LoadScore);
    };
    m_ui.mAnswerFileDialog((m_dir / "missing.tqs").string());
    mFrame().mExecuteCommand(NCmd::LoadScore);
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Error opening file!\n" + (m_dir / "missing.tqs").string() +
                                                    ": there is no such file."});
    // Each refusal names the file, the line and why.
    const std::string loaded = (m_dir / "loaded.tqs").string();
    // The first file fails on its very first line. The second has a valid method and four good
    // lines but ends early, which shows that values already read are not applied in part.
    const std::pair<const char*, std::string> bad[] = {
        {"2\n1\n2\n", "line 1 holds \"2\", not the scoring method: 0 for duplicate or 1 for rubber"},
        {"0\n760\n-420\n280\n", "the file is cut short: it ends after line 4, before the score sheet's last value"},
    };
    for (const auto& [text, why] : bad) {
        load(text);
        EXPECT_EQ(mMessages(), std::vector<std::string>{"Error loading score!\n" + loaded + ": " + why + "."});
        EXPECT_EQ(mDoc().m_pTableSupervisor, nullptr);
        EXPECT_EQ(game.m_ScoringMethod, SCORING_RUBBER);
        EXPECT_EQ(game.m_scoringKind, 1);
        EXPECT_EQ(game.m_mode, 0);
        std::ifstream in(loaded, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text) << "left as it was";
    }

    // Fourteen lines: the duplicate method and its sheet (4S made
    // vulnerable at the first table, one down at the second: 12 IMPs).
    load("0\n620\n-100\n120\n0\n0\n-100\n500\n0\n12\n3\n12\n2\n0\n");
    // In the file, 0 is the method, then come the raw scores 620 and -100, where 620 is 120 for
    // tricks plus a bonus of 500. The swing is 620 - (-100) = 720 points, or 12 IMPs. The team
    // totals are 12 and 3, over 2 boards.
    EXPECT_TRUE(mMessages().empty());
    ASSERT_NE(mDoc().m_pTableSupervisor, nullptr);
    EXPECT_EQ(game.m_ScoringMethod, SCORING_DUPLICATE);
    // The method read from the file also sets the scoring kind and the game mode, which were 1 and
    // 0 until now.
    EXPECT_EQ(game.m_scoringKind, 2);
    EXPECT_EQ(game.m_mode, 2);
    EXPECT_EQ(game.m_gameKind, CGameSettings::kNormalGame);
    EXPECT_EQ(mTable().m_duplicateScore.m_TeamImps[0], 12);
    EXPECT_EQ(mTable().m_duplicateScore.m_BoardsScored, 2);
    // The next deal follows, and its score sheet shows the loaded totals.
    m_ui.mScriptDialog(CDealNumberDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDOK); });
    // Both dialogs are scripted before the loop is pumped, because the next deal starts from there
    // and not inside the Load Score command.
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& d) { d.mUserClick(CStartBiddingDlg::IDC_BID); });
    m_ui.mLoop().mPump();
    EXPECT_EQ(mRunsOf(CStartBiddingDlg::IDD), 1);
    ASSERT_TRUE(mFrame().mIsCommandEnabled(NCmd::ScoreSheet));
    // The new deal is still in its auction, so this also shows that the loaded totals outlast the
    // start of a deal.
    m_ui.mScriptDialog(Dup::IDD, [](CDialogBase& d) {
        EXPECT_EQ(mText(d, Dup::IDC_BOARD_TOTALS), "2 Board Totals");
        EXPECT_EQ(mText(d, Dup::IDC_YOUR_SCORE + 3), "12");
        EXPECT_EQ(mText(d, Dup::IDC_TOLVANE_SCORE + 3), "3");
        d.mUserClick(IDOK);
    });
    mFrame().mExecuteCommand(NCmd::ScoreSheet);
    EXPECT_EQ(mRunsOf(Dup::IDD), 1);
}

} // namespace
