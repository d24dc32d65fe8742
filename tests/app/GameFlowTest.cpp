// The frame's game-flow commands: the end of a game, the return to the
// opening screen, the bidding box's life and the commands that show hands.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "settings/NextRandom.h"
#include "tests/app/DravFixture.h"
#include "tests/practice/CodedFile.h"

#include <gtest/gtest.h>

namespace {

// These tests drive the main frame's commands on a started program and check what they leave in
// the document, the game settings and the display settings. Most put state directly into those
// objects, run one command and read the same objects back. mExecuteCommand is used where the
// effect is checked at once, while a posted command takes effect only when the message loop is
// pumped. The practice tests first call mPracticeTable, which brings the document to the start of
// an auction.
constexpr const char* kDeal = "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654";

class GameFlowTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        mStart();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // to use a frame that did not start.
        ASSERT_TRUE(m_started);
    }

    // A practice deal at the table, dealt by the seat, its auction not begun.
    void mPracticeTable(TPlayer dealer = NORTH)
    {
        CTolvane15Doc& doc = mDoc();
        doc.m_pGameSettings->m_mode = 2;
        doc.m_pGameSettings->m_gameKind = CGameSettings::kConventionPractice;
        ASSERT_TRUE(doc.mCreateTableSupervisor());
        // The deal reaches the table through the document's command record: deal, seat and verb
        // must all be filled in before mRunCommand, which is not passed them. The phase check
        // afterwards proves the deal arrived and the auction has not moved on.
        doc.m_command.m_deal = test::DealFromPbn(kDeal);
        doc.m_command.m_seat = dealer;
        doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
        doc.mRunCommand(true);
        ASSERT_EQ(doc.m_phase, START_OF_AUCTION);
    }

    // Sets m_showHand, the choice per seat that the show commands toggle. It is separate from
    // m_handShown, set by mShown, which says whose cards are on display and decides the menu
    // checks.
    void mShowChoices(bool north, bool east, bool south, bool west)
    {
        CGuiSettings& gui = *mDoc().m_pGuiSettings;
        gui.m_showHand[NORTH] = north;
        gui.m_showHand[EAST] = east;
        gui.m_showHand[SOUTH] = south;
        gui.m_showHand[WEST] = west;
    }
    // The seats come back as north, east, south, west, the argument order of mShowChoices, so one
    // vector comparison also catches a change to a seat that should have been left alone.
    std::vector<bool> mChoices()
    {
        const CGuiSettings& gui = *mDoc().m_pGuiSettings;
        return {gui.m_showHand[NORTH], gui.m_showHand[EAST], gui.m_showHand[SOUTH], gui.m_showHand[WEST]};
    }
    void mShown(bool north, bool east, bool south, bool west)
    {
        CGuiSettings& gui = *mDoc().m_pGuiSettings;
        gui.m_handShown[NORTH] = north;
        gui.m_handShown[EAST] = east;
        gui.m_handShown[SOUTH] = south;
        gui.m_handShown[WEST] = west;
    }
    // A command that sets no check at all counts as unchecked here.
    bool mChecked(int id) { return mFrame().mQueryCommand(id).m_checked.value_or(false); }
};

} // namespace

TEST_F(GameFlowTest, TheEndOfAPracticeLeavesOnlyTheOpeningScreen)
{
    mPracticeTable();
    test::CCodedFile strings("1 \"Well done\"");
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    // Everything the end of the game must reset gets a value other than its final one: the request
    // goes from 1792 to -1 and m_newSetPending from false to true. Without this the checks below
    // could pass with nothing having been reset.
    doc.m_practiceDeals.resize(3);
    doc.m_pPracticeStrings = std::make_unique<CPracticeStringFile>(strings.mPath());
    gui.m_announceConvention = gui.m_bidToCompletion = gui.m_bidAsSequences = true;
    mFrame().m_practiceRequest = 1792;
    mFrame().m_newSetPending = false;
    mFrame().mStartBidding();
    ASSERT_TRUE(mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow());
    // Starting the bidding moves the mode from the 2 set by mPracticeTable to 3, so the 0 expected
    // at the end is a real change.
    EXPECT_EQ(doc.m_pGameSettings->m_mode, 3);

    // The command is only queued here; the pump on the next line runs it, and the checks must come
    // after that.
    mFrame().mPostCommand(NCmd::EndGame);
    m_ui.mLoop().mPump();
    EXPECT_EQ(doc.m_pTableSupervisor, nullptr);
    EXPECT_EQ(doc.m_phase, 0);
    EXPECT_TRUE(doc.m_practiceDeals.empty());
    EXPECT_EQ(doc.m_pPracticeStrings, nullptr);
    EXPECT_EQ(mFrame().m_pAuctionDlg, nullptr);
    EXPECT_FALSE(gui.m_announceConvention || gui.m_bidToCompletion || gui.m_bidAsSequences);
    EXPECT_EQ(doc.m_pGameSettings->m_mode, 0);
    EXPECT_EQ(doc.m_pGameSettings->m_gameKind, CGameSettings::kNoGame);
    EXPECT_EQ(mFrame().m_practiceRequest, -1) << "nothing of the request outlives its practice";
    EXPECT_TRUE(mFrame().m_newSetPending);
    EXPECT_TRUE(mView().m_tableDisplay.m_mainMenuState);
}

TEST_F(GameFlowTest, TheNextGameStartsFromANewNumber)
{
    CGameSettings& game = *mDoc().m_pGameSettings;
    // A generator state that draws 0 for ever: the number is 1.
    game.m_newStyleDealNumbers = false;
    game.m_randomState = CUt::kRandomMask;
    mFrame().mExecuteCommand(NCmd::EndGame);
    EXPECT_EQ(game.m_dealSource.m_oldStyleNumber, 1);

    game.m_randomState = 99;
    // A separate copy of the seed predicts the draw without advancing the game's own generator.
    // The expected value repeats the rule that a drawn 0 becomes 1, so the test holds whatever
    // seed 99 yields.
    std::uint32_t state = 99;
    const int drawn = CUt::mNextRandom(state);
    mFrame().mExecuteCommand(NCmd::EndGame);
    EXPECT_EQ(game.m_dealSource.m_oldStyleNumber, drawn == 0 ? 1 : drawn);

    // New-style numbers: the three draws run together, the first folded back
    // above 536447377.
    EXPECT_EQ(CMainFrame::mNewStyleStartNumber(536447378, 12, 34).mToString(), "53412");
    // The limit itself is not folded. The parts join as first, third, second draw: 536447377, 1, 2
    // here, and 5, 34, 12 above, where 536447378 has folded to 5.
    EXPECT_EQ(CMainFrame::mNewStyleStartNumber(536447377, 2, 1).mToString(), "53644737712");
    game.m_newStyleDealNumbers = true;
    mFrame().mExecuteCommand(NCmd::EndGame);
    // With new-style numbers the old-style one is cleared to 0, so only one of the two is set.
    EXPECT_EQ(game.m_dealSource.m_oldStyleNumber, 0);
    EXPECT_TRUE(game.m_dealSource.m_newStyleNumber.mIsNonZero());
}

TEST_F(GameFlowTest, TheShowCommandsToggleEachSeatsChoice)
{
    mPracticeTable();
    mShowChoices(true, true, true, true);
    mFrame().mExecuteCommand(NCmd::ShowAll);
    EXPECT_EQ(mChoices(), (std::vector<bool>{false, false, false, false}));

    // From a mixed start ShowAll flips each seat by itself instead of bringing all four to one
    // value: only south was on, so only south ends off. The next two commands carry on from that
    // result, each flipping just its own pair.
    mShowChoices(false, false, true, false);
    mFrame().mExecuteCommand(NCmd::ShowAll);
    EXPECT_EQ(mChoices(), (std::vector<bool>{true, true, false, true}));
    mFrame().mExecuteCommand(NCmd::ShowEastWest);
    EXPECT_EQ(mChoices(), (std::vector<bool>{true, false, false, false}));
    mFrame().mExecuteCommand(NCmd::ShowNorthSouth);
    EXPECT_EQ(mChoices(), (std::vector<bool>{false, false, true, false}));

    // The checks follow the hands on show.
    mShown(false, true, false, true);
    EXPECT_TRUE(mChecked(NCmd::ShowEastWest));
    EXPECT_FALSE(mChecked(NCmd::ShowAll));
    EXPECT_FALSE(mChecked(NCmd::ShowNorthSouth));
    // A pair's check needs exactly that pair on show: east and west are still visible, but north
    // as well clears it.
    mShown(true, true, false, true);
    EXPECT_FALSE(mChecked(NCmd::ShowEastWest));
    mShown(true, true, true, true);
    EXPECT_TRUE(mChecked(NCmd::ShowAll));
    mShown(true, false, true, false);
    EXPECT_TRUE(mChecked(NCmd::ShowNorthSouth));
}

TEST_F(GameFlowTest, ShowCurrentPlayerShowsThenHidesTheHandOfThePersonToAct)
{
    // South deals, so south is the first to act and the command has a known hand to show.
    mPracticeTable(SOUTH);
    ASSERT_EQ(mTable().m_seatToAct, SOUTH);
    mShown(false, false, false, false);
    const CGuiSettings& gui = *mDoc().m_pGuiSettings;
    mFrame().mExecuteCommand(NCmd::ShowCurrentPlayer);
    EXPECT_TRUE(gui.m_handShown[SOUTH]);
    EXPECT_FALSE(gui.m_handShown[NORTH] || gui.m_handShown[EAST] || gui.m_handShown[WEST]);
    mFrame().mExecuteCommand(NCmd::ShowCurrentPlayer);
    EXPECT_FALSE(gui.m_handShown[SOUTH]);
}

TEST_F(GameFlowTest, ReturnToMainMenuAsksAndIsDisabledWhileQelWaits)
{
    mPracticeTable();
    mDoc().m_pGameSettings->m_mode = 3;
    m_store.mWriteInt("Control", "QEL is not running", 0);
    mFrame().m_practiceRequest = 1792;
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::ReturnToMainMenu));

    // The stored Control value stays 0, so clearing the request alone is enough to enable the
    // command again.
    mFrame().m_practiceRequest = -1;
    ASSERT_TRUE(mFrame().mIsCommandEnabled(NCmd::ReturnToMainMenu));
    m_ui.mAnswerMessageBox(IDNO);
    mFrame().mExecuteCommand(NCmd::ReturnToMainMenu);
    // Pumping after the No answer shows that the refusal left nothing queued that would still end
    // the practice.
    m_ui.mLoop().mPump();
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 3);
    EXPECT_EQ(mMessageCount("Are you sure you want to stop practicing bidding conventions?"), 1);

    m_ui.mAnswerMessageBox(IDYES);
    mFrame().mExecuteCommand(NCmd::ReturnToMainMenu);
    m_ui.mLoop().mPump();
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    EXPECT_EQ(mDoc().m_pTableSupervisor, nullptr);
}
