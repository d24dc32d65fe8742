// DRAV at an online table: File > Play Online... hosts a table, the lobby
// seats the host and starts the game, the commands that change the common
// deal go to the session, and the end of the game ends the session and puts
// every setting back.

#include "app/AuctionDlg.h"
#include "app/ChatBar.h"
#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "app/OnlineConnectDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "app/WaitingForPlayersDlg.h"
#include "display/ClaimDlg.h"
#include "display/DealCompleteDlg.h"
#include "display/ScoreSheets.h"
#include "display/TableDisplay.h"
#include "tests/app/DravFixture.h"
#include "platform/ui/EndRequest.h"
#include "model/Ut.h"
#include "platform/ui/MessageBox.h"
#include "table/ClaimScore.h"
#include "tests/support/FakeOnlineTableHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

namespace {

class OnlineFrameTest : public test::CDravTest {
protected:
    OnlineFrameTest()
    {
        mNotFirstRun();
        mStart();
    }

    // A port free on this computer.
    int mFreePort()
    {
        COnlineSession probe(*mDoc().m_pGameSettings, *mDoc().m_pGuiSettings);
        EXPECT_TRUE(probe.mHost("127.0.0.1", 0, "Probe", ""));
        return probe.mPort();
    }

    // Hosts the table "Friday club" as Hal.
    void mHost()
    {
        const int port = mFreePort();
        m_ui.mScriptDialog(COnlineConnectDlg::IDD, [port](CDialogBase& d) {
            d.mUserType(COnlineConnectDlg::IDC_NAME, "Hal");
            d.mUserType(COnlineConnectDlg::IDC_TABLE, "Friday club");
            d.mUserClick(COnlineConnectDlg::IDC_HOST);
            d.mUserType(COnlineConnectDlg::IDC_PORT, std::to_string(port));
            d.mUserClick(IDOK);
        });
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::PlayOnline));
        ASSERT_TRUE(mDoc().mIsOnlineConnected());
    }

    // The host deals by old-style numbers: its Deal Number dialog keeps
    // the next one, or takes the number given and the one after it.
    void mKeepDealNumbers(int first = 0)
    {
        for (int deal = 0; deal < 2; ++deal)
            m_ui.mScriptDialog(CDealNumberDlg::IDD, [first, deal](CDialogBase& d) {
                if (first > 0)
                    d.mUserType(CDealNumberDlg::IDC_NUMBER, std::to_string(first + deal));
                d.mUserClick(IDOK);
            });
    }

    // Hal hosts at South, Ann (another computer) sits North ready, and the
    // game starts at the deal given (the next one when 0); then 4S by North
    // is put on the table, the bidding box gone: South is dummy.
    void mHostWithAnnDeclaringNorth(int firstDeal = 0)
    {
        mHost();
        COnlineSession& session = *mDoc().m_pOnlineSession;
        mClickLobby(SOUTH);
        mClickLobby(5);
        session.m_playerNames[2] = "Ann";
        ASSERT_TRUE(session.mTakeSeat(2, "Ann", "none,", NORTH));
        session.m_seatReady[NORTH] = true;
        mKeepDealNumbers(firstDeal);
        mClickLobby(6);
        ASSERT_TRUE(mAdvanceUntil([&] { return mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow(); }));
        CTolvane15Doc& doc = mDoc();
        mFrame().mDestroyBiddingBox();
        doc.m_command.m_contract = TContract{NORTH, test::CallFromText("4S"), 0};
        doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
        doc.mRunCommand(true);
        ASSERT_EQ(doc.m_phase, START_OF_CARDPLAY);
    }

    // A click in the middle of a lobby button as the table's window lays
    // it out.
    void mClickLobby(int code)
    {
        const TSize room = mView().mLobbyRoom();
        const TRect r = NOnlineLobby::mLayout(room.cx, room.cy).m_buttons[static_cast<std::size_t>(code)];
        mView().OnLButtonDown({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, 0);
        mAdvance(100);
    }
};

TEST_F(OnlineFrameTest, AHostAloneTakesASeatStartsTheGameAndPlaysTheFirstDeal)
{
    CGameSettings& game = *mDoc().m_pGameSettings;
    CGuiSettings& gui = *mDoc().m_pGuiSettings;
    game.m_dealSourceType = 0;
    gui.m_rotation = 1;
    gui.m_CardFaces = 2;
    const bool barsBefore = mFrame().mBarsVisible();
    mHost();
    EXPECT_EQ(game.m_gameKind, CGameSettings::kOnlineGame);
    EXPECT_EQ(game.m_mode, 2);
    EXPECT_EQ(game.m_dealSourceType, 6);
    EXPECT_FALSE(mFrame().mBarsVisible());
    ASSERT_TRUE(mFrame().m_pChatBar);
    ASSERT_TRUE(mFrame().m_pWaitingDlg);
    // The host can write before anyone has joined.
    EXPECT_TRUE(mFrame().m_pChatBar->mIsVisible());
    COnlineSession& session = *mDoc().m_pOnlineSession;
    EXPECT_EQ(session.m_phase, ONLINE_LOBBY);

    // The host sits South, is ready and starts the game.
    mClickLobby(SOUTH);
    EXPECT_EQ(session.m_mySeat, SOUTH);
    EXPECT_EQ(mFrame().m_pChatBar->mItemText(CChatBar::IDC_LINES, 0), "Hal is now sitting South.");
    mClickLobby(5);
    EXPECT_TRUE(session.m_seatReady[SOUTH]);
    mKeepDealNumbers();
    mClickLobby(6);
    EXPECT_EQ(session.m_phase, ONLINE_PLAYING);
    ASSERT_TRUE(mAdvanceUntil([&] { return mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow(); }));
    EXPECT_EQ(game.m_mode, 3);
    EXPECT_EQ(gui.m_rotation, 0); // South at the bottom

    // Alone at the table the commands act at once; autobid, forward and
    // the card faces wait while online.
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::Autobid));
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::Forward));
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::Autoplay));
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::CardFacesRegular));
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::NextDeal));

    // The end of the game ends the session and gives back every setting.
    mFrame().mExecuteCommand(NCmd::EndGame);
    EXPECT_FALSE(mDoc().m_pOnlineSession);
    EXPECT_FALSE(mFrame().m_pChatBar);
    EXPECT_FALSE(mFrame().m_pWaitingDlg);
    EXPECT_EQ(mFrame().mBarsVisible(), barsBefore);
    EXPECT_EQ(game.m_dealSourceType, 0);
    EXPECT_EQ(game.m_gameKind, 0);
    EXPECT_EQ(gui.m_rotation, 1);
    EXPECT_EQ(gui.m_CardFaces, 2);
}

// Closing DRAV's window at the table asks whether to leave the table and
// quit, with No the default button: the default keeps the window and the
// table, Yes leaves the table and closes the window. Return To Main Menu
// asks about the main menu. Told to end (the desktop's log-out), DRAV asks
// nothing.
TEST_F(OnlineFrameTest, ClosingTheWindowAtTheTableAsksFirstWithNoTheDefault)
{
    const std::string quit = "Are you sure you want to leave the online table and quit Dravell?";
    const std::string leave = "Are you sure you want to leave the online table and return to the main menu?";
    mHost();
    mFrame().mNativeClose(); // answered with the default button
    ASSERT_EQ(mMessageCount(quit), 1);
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_flags & MB_DEFMASK, MB_DEFBUTTON2);
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_answer.m_result, IDNO);
    EXPECT_TRUE(mFrame().mHasWindow());
    EXPECT_TRUE(mDoc().mIsOnlineConnected());
    mFrame().mExecuteCommand(NCmd::ReturnToMainMenu);
    ASSERT_EQ(mMessageCount(leave), 1);
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_flags & MB_DEFMASK, MB_DEFBUTTON2);
    EXPECT_TRUE(mDoc().mIsOnlineConnected());

    m_ui.mAnswerMessageBox(IDYES);
    mFrame().mNativeClose();
    EXPECT_EQ(mMessageCount(quit), 2);
    EXPECT_FALSE(mFrame().mHasWindow());
    EXPECT_FALSE(mDoc().m_pOnlineSession);
}

// The waiting window's Escape and close box: as "Cancel" they withdraw the
// request at once; as "Disconnect" they leave the table only on the
// question Return To Main Menu asks. A click on Disconnect asks nothing.
TEST_F(OnlineFrameTest, TheWaitingWindowAsksBeforeItsEscapeOrCloseBoxLeavesTheTable)
{
    const std::string leave = "Are you sure you want to leave the online table and return to the main menu?";
    mHost();
    ASSERT_TRUE(mFrame().m_pWaitingDlg);
    CWaitingForPlayersDlg& waiting = *mFrame().m_pWaitingDlg;
    waiting.mSetText("Waiting for Request Approval", true);
    waiting.mUserEscape();
    waiting.mNativeClose();
    EXPECT_TRUE(m_ui.mMessageBoxes().empty());
    EXPECT_TRUE(waiting.mIsVisible());

    waiting.mSetText("Waiting for players", false);
    m_ui.mAnswerMessageBox(IDNO);
    waiting.mUserEscape();
    // The question's own close box: No.
    m_ui.mAnswerMessageBox(CUi::mMessageBoxClosed(MB_YESNO));
    waiting.mNativeClose();
    m_ui.mLoop().mPump();
    EXPECT_EQ(mMessageCount(leave), 2);
    EXPECT_TRUE(mDoc().mIsOnlineConnected());
    EXPECT_TRUE(waiting.mIsVisible());
    EXPECT_EQ(waiting.mGetDlgItemText(CWaitingForPlayersDlg::IDC_TEXT), "Waiting for players");

    m_ui.mAnswerMessageBox(IDYES);
    waiting.mNativeClose();
    m_ui.mLoop().mPump();
    EXPECT_EQ(mMessageCount(leave), 3);
    EXPECT_FALSE(mDoc().mIsOnlineConnected());
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);

    // Its button Disconnect asks the same question, No its default (a
    // Return that reached it is no answer): No keeps the table, Yes leaves.
    mHost();
    ASSERT_TRUE(mFrame().m_pWaitingDlg);
    mFrame().m_pWaitingDlg->mSetText("Waiting for players", false);
    m_ui.mAnswerMessageBox(IDNO);
    mFrame().m_pWaitingDlg->mUserClick(IDCANCEL);
    m_ui.mLoop().mPump();
    EXPECT_EQ(mMessageCount(leave), 4);
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_flags & MB_DEFMASK, MB_DEFBUTTON2);
    EXPECT_TRUE(mDoc().mIsOnlineConnected());
    m_ui.mAnswerMessageBox(IDYES);
    mFrame().m_pWaitingDlg->mUserClick(IDCANCEL);
    m_ui.mLoop().mPump();
    EXPECT_EQ(mMessageCount(leave), 5);
    EXPECT_FALSE(mDoc().mIsOnlineConnected());
}

TEST_F(OnlineFrameTest, TheEndOfTheProgramClosesTheWindowAtTheTableWithoutAsking)
{
    mHost();
    CEndRequest::mRequest();
    mFrame().mNativeClose();
    EXPECT_TRUE(m_ui.mMessageBoxes().empty());
    EXPECT_FALSE(mFrame().mHasWindow());
    EXPECT_FALSE(mDoc().m_pOnlineSession);
}

// Leaving the table keeps the window as the user had it: a window of its
// own size stays so (it used to be maximised), a maximised one maximised.
TEST_F(OnlineFrameTest, LeavingTheTableKeepsTheWindowsSize)
{
    const TRect sized{120, 80, 820, 620};
    for (const EShowState state : {EShowState::Normal, EShowState::Maximised}) {
        mFrame().mNativeShowState(EShowState::Normal);
        mFrame().mNativeGeometry(sized, {sized.mWidth() - 4, sized.mHeight() - 50});
        if (state == EShowState::Maximised) {
            mFrame().mNativeShowState(EShowState::Maximised);
            mFrame().mNativeGeometry({0, 0, 1280, 1000}, {1276, 950});
        }
        mHost();
        mClickLobby(SOUTH);
        m_ui.mAnswerMessageBox(IDYES);
        mFrame().mExecuteCommand(NCmd::ReturnToMainMenu);
        mAdvance(100);
        ASSERT_FALSE(mDoc().m_pOnlineSession);
        EXPECT_EQ(mFrame().mShowState(), state);
        EXPECT_EQ(mFrame().mNormalRect(), sized);
        EXPECT_TRUE(mFrame().mBarsVisible());
    }
}

// Hosting again in the same DRAV offers the deal after the last one dealt,
// never a deal played already.
TEST_F(OnlineFrameTest, HostingAgainOffersTheDealAfterTheLastOneDealt)
{
    std::vector<std::string> offered;
    auto hostAndStart = [&](int number) {
        mHost();
        mClickLobby(SOUTH);
        mClickLobby(5);
        m_ui.mScriptDialog(CDealNumberDlg::IDD, [&offered, number](CDialogBase& d) {
            offered.push_back(d.mGetDlgItemText(CDealNumberDlg::IDC_NUMBER));
            if (number > 0)
                d.mUserType(CDealNumberDlg::IDC_NUMBER, std::to_string(number));
            d.mUserClick(IDOK);
        });
        mClickLobby(6);
        ASSERT_TRUE(mAdvanceUntil([&] { return mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow(); }));
        ASSERT_TRUE(mDoc().m_pTableSupervisor);
    };
    hostAndStart(1234);
    ASSERT_EQ(mDoc().m_pTableSupervisor->m_oldDealNumber, 1234);
    m_ui.mAnswerMessageBox(IDYES);
    mFrame().mExecuteCommand(NCmd::ReturnToMainMenu);
    mAdvance(100);
    ASSERT_FALSE(mDoc().m_pOnlineSession);
    hostAndStart(0);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1], "1235");
    EXPECT_EQ(mDoc().m_pTableSupervisor->m_oldDealNumber, 1235);
}

// With a person declaring North, South is dummy: the commands that ask the
// others wait for the declarer, and the host's room settings decide the
// showing of hands and the reviews.
TEST_F(OnlineFrameTest, TheUserAsDummyAndTheHostsAnalysisChoiceDisableCommands)
{
    ASSERT_NO_FATAL_FAILURE(mHostWithAnnDeclaringNorth());
    COnlineSession& session = *mDoc().m_pOnlineSession;
    CTolvane15Doc& doc = mDoc();
    EXPECT_TRUE(session.mIsHumanDummy(SOUTH));
    for (int id : {NCmd::TakeBack, NCmd::Hint, NCmd::Claim, NCmd::NextDeal, NCmd::ForceBid, NCmd::ForcePlay})
        EXPECT_FALSE(mFrame().mIsCommandEnabled(id)) << id;
    for (int id : {NCmd::ShowAll, NCmd::ReviewBidding, NCmd::DoubleDummySearch, NCmd::ParContract})
        EXPECT_TRUE(mFrame().mIsCommandEnabled(id)) << id;
    doc.m_pGuiSettings->m_analysisDisabled = true;
    for (int id : {NCmd::ShowAll, NCmd::ShowEastWest, NCmd::ShowNorthSouth, NCmd::ReviewBidding, NCmd::ReviewPlay,
                   NCmd::DoubleDummySearch, NCmd::ParContract})
        EXPECT_FALSE(mFrame().mIsCommandEnabled(id)) << id;
    // While the table shows every hand anyway (here for a claim in
    // question) the choices of hands to see would change nothing.
    doc.m_pGuiSettings->m_analysisDisabled = false;
    doc.m_pGuiSettings->m_showAllHands = true;
    for (int id : {NCmd::ShowAll, NCmd::ShowEastWest, NCmd::ShowNorthSouth})
        EXPECT_FALSE(mFrame().mIsCommandEnabled(id)) << id;
    mFrame().mExecuteCommand(NCmd::EndGame);
    EXPECT_FALSE(doc.m_pGuiSettings->m_analysisDisabled);
}

// Hal hosts at South and Ann (another computer, whose messages are handed
// to the host's session here) declares 4S at North: Hal is dummy. Ann
// chooses the cards of both her hands, and Hal's table plays them: dummy's
// as a person's card (the table holds South for Hal), through every pause
// after a trick without Hal's click, since Hal never plays next. While the
// table waits for Ann it says so beside the table. Ann takes back her lead
// at the start of a trick: the table goes back, and her new lead is played
// without a click too.
TEST_F(OnlineFrameTest, TheHostAsDummyPlaysDeclarersCardsForBothHandsWithoutAClick)
{
    ASSERT_NO_FATAL_FAILURE(mHostWithAnnDeclaringNorth(916335178));
    COnlineSession& session = *mDoc().m_pOnlineSession;
    CTolvane15Doc& doc = mDoc();
    ASSERT_TRUE(doc.m_pGuiSettings->m_PauseAfterTrick);
    mView().mStartGameTimers();

    // Ann's card for the seat to act: her highest legal one, as her
    // computer sends it.
    auto annPlays = [&] {
        const CTableSupervisor& table = mTable();
        const TPlayer seat = table.m_seatToAct;
        const CHand hand = table.mGetCurrentDeal().mGetHand(seat);
        for (int suit = SPADES; suit >= CLUBS; --suit)
            for (int rank = 4096; rank >= 1; rank >>= 1)
                if ((hand.m_holdings[suit] & rank) != 0 && table.mIsLegalPlay(TCard{suit, rank})) {
                    session.mStoreReceivedCard(
                        TOmCard{seat, table.m_trickNumber, table.m_cardsInTrick, {suit, rank}, session.mMoment()});
                    return;
                }
    };
    auto annToPlay = [&] {
        const CTableSupervisor& table = mTable();
        return (table.m_seatToAct == NORTH || table.m_seatToAct == SOUTH) && doc.m_phase < END_OF_CARDPLAY &&
               !mView().mIsBusy() && !session.mHasReceivedCard(table);
    };
    bool told = false;
    bool tookBack = false;
    int leadTakenBack = -1;
    for (int step = 0; step < 6000 && mTable().m_trickNumber < 6 && doc.m_phase < END_OF_CARDPLAY; ++step) {
        const CTableSupervisor& table = mTable();
        // Ann's lead after the first trick, taken back at once.
        if (!tookBack && table.m_trickNumber >= 1 && table.m_cardsInTrick == 1 &&
            (table.m_trickLeaders[table.m_trickNumber] % 2) == NORTH_SOUTH) {
            tookBack = true;
            leadTakenBack = COnlineSession::mTablePosition(table) - 1;
            ASSERT_EQ(session.mReceive(2, COnlineMessages::mEncode(
                          TOmGuestRequest{NORTH, REQ_TAKE_BACK, -1, {session.m_deal, session.mMoment()}})),
                      COnlineSession::kQueued);
            ASSERT_TRUE(mAdvanceUntil([&] { return COnlineSession::mTablePosition(mTable()) == leadTakenBack; }));
            continue;
        }
        if (annToPlay()) {
            // Hal's table waits for Ann, and says so once it has waited.
            if (!told) {
                told = mAdvanceUntil([&] { return mFrame().m_awaitedShown == "Ann"; }, 3000);
                EXPECT_TRUE(told);
            }
            annPlays();
        }
        mAdvance(10);
    }
    EXPECT_TRUE(tookBack);
    EXPECT_GE(mTable().m_trickNumber, 6) << "stopped at trick " << mTable().m_trickNumber << ", card "
                                         << mTable().m_cardsInTrick << ", pause " << mView().m_trickPause;
    // A dummy is told as everyone else is, with the program's title and an
    // icon, in a message that closes by itself.
    ASSERT_EQ(mMessages(), std::vector<std::string>{"All players have approved Ann's request to take back his/her "
                                                    "last play.\nTaking back the play(s)."});
    const TMessageBoxRequest& approval = m_ui.mMessageBoxes()[0].m_request;
    EXPECT_EQ(approval.m_caption, CUi::mAppTitle());
    EXPECT_EQ(approval.m_flags, unsigned{MB_OK | MB_ICONINFORMATION});
    EXPECT_NE(approval.m_group, 0); // the next deal closes it
    mFrame().mExecuteCommand(NCmd::EndGame);
}

// Hal hosts at South and is dummy to Ann's 4S at North. The window at the
// end of the auction is up at his table, and East, whom his computer
// plays, leads under it, as the other tables would go on: nobody waits for
// Hal's click. His table shows him his own hand and, after the lead, the
// same as everyone sees (his, dummy's): never declarer's.
TEST_F(OnlineFrameTest, TheHostsComputerLeadsUnderItsDummysContractWindowWhichSeesNoMoreThanItsOwnHand)
{
    ASSERT_NO_FATAL_FAILURE(mHostWithAnnDeclaringNorth());
    CTolvane15Doc& doc = mDoc();
    const auto shown = [&doc] {
        std::string text;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            text += doc.m_pGuiSettings->m_handShown[seat] ? "NESW"[seat] : '.';
        return text;
    };
    EXPECT_EQ(shown(), "..S.");
    bool ledUnderTheWindow = false;
    std::string shownAfterTheLead;
    m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [&](CDialogBase& window) {
        ledUnderTheWindow = mAdvanceUntil([&] { return doc.m_phase == DURING_CARDPLAY; }, 5000);
        shownAfterTheLead = shown();
        window.mUserClick(IDOK);
    });
    mFrame().mPostCommand(NCmd::PracticeSequenceOver);
    ASSERT_TRUE(mAdvanceUntil([&] { return !shownAfterTheLead.empty(); }));
    EXPECT_TRUE(ledUnderTheWindow);
    EXPECT_EQ(mTable().m_trickLeaders[0], EAST);
    EXPECT_EQ(shownAfterTheLead, "..S.");
    mAdvance(500);
    EXPECT_EQ(shown(), "..S.");
    mFrame().mExecuteCommand(NCmd::EndGame);
}

// Hal, dummy, leaves the window at the end of the auction up while the
// play goes on under it, and the play ends: the window closes as its OK
// before Deal Complete opens, which never stands over it.
TEST_F(OnlineFrameTest, ThePlayEndedUnderTheWindowAtTheEndOfTheAuctionClosesItBeforeDealComplete)
{
    ASSERT_NO_FATAL_FAILURE(mHostWithAnnDeclaringNorth());
    CTolvane15Doc& doc = mDoc();
    bool closed = false;
    m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [&](CDialogBase& window) {
        doc.m_command.m_claimedTricks = 13;
        doc.m_command.m_partnership = NORTH_SOUTH;
        doc.m_command.m_verb = CV_CLAIM;
        doc.mRunCommand(true);
        closed = mAdvanceUntil([&] { return window.mIsEnded(); }, 5000);
    });
    bool overTheWindow = true;
    m_ui.mScriptDialog(CDealCompleteDlg::IDD, [&](CDialogBase& complete) {
        overTheWindow = !closed;
        m_ui.mAnswerMessageBox(IDYES); // leave the table
        complete.mEndDialog(IDCANCEL);
    });
    mFrame().mPostCommand(NCmd::PracticeSequenceOver);
    ASSERT_TRUE(mAdvanceUntil([&] { return !mDoc().m_pOnlineSession; }));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(overTheWindow);
    // Each window's run ended before the next began: the window at the end
    // of the auction first, as its OK.
    std::vector<std::pair<int, int>> runs;
    for (const auto& run : m_ui.mModalRuns())
        if (run.m_templateId == CPracticeFeedbackDlg::kOneCallTemplate || run.m_templateId == CDealCompleteDlg::IDD)
            runs.emplace_back(run.m_templateId, run.m_result);
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{CPracticeFeedbackDlg::kOneCallTemplate, IDOK},
                                                      {CDealCompleteDlg::IDD, IDCANCEL}}));
}

// The play ends before the window at the end of the auction has come (as
// the quick replay's cards come at once, with the bidding box still
// waiting to show it): Deal Complete opens alone, and the box's late
// request for the window, taken while Deal Complete is up, shows nothing
// over it.
TEST_F(OnlineFrameTest, ThePlayEndedBeforeTheWindowAtTheEndOfTheAuctionCameOpensDealCompleteAlone)
{
    ASSERT_NO_FATAL_FAILURE(mHostWithAnnDeclaringNorth());
    CTolvane15Doc& doc = mDoc();
    doc.m_command.m_claimedTricks = 13;
    doc.m_command.m_partnership = NORTH_SOUTH;
    doc.m_command.m_verb = CV_CLAIM;
    doc.mRunCommand(true);
    bool boxGone = false;
    m_ui.mScriptDialog(CDealCompleteDlg::IDD, [&](CDialogBase& complete) {
        boxGone = !mFrame().m_pAuctionDlg;
        mFrame().mPostCommand(NCmd::PracticeSequenceOver);
        mAdvance(500);
        m_ui.mAnswerMessageBox(IDYES); // leave the table
        complete.mEndDialog(IDCANCEL);
    });
    ASSERT_TRUE(mAdvanceUntil([&] { return !mDoc().m_pOnlineSession; }));
    EXPECT_TRUE(boxGone);
    std::vector<std::pair<int, int>> runs;
    for (const auto& run : m_ui.mModalRuns())
        if (run.m_templateId == CPracticeFeedbackDlg::kOneCallTemplate || run.m_templateId == CDealCompleteDlg::IDD)
            runs.emplace_back(run.m_templateId, run.m_result);
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{CDealCompleteDlg::IDD, IDCANCEL}}));
}

// A second computer joins over TCP on this computer and sits West; its
// session runs on a fake of the program around it, which answers Yes to
// every question. The host's take back, next deal and claim go to the
// session as requests that the guest is asked to approve, and the host
// waits meanwhile.
class OnlineTwoTablesTest : public OnlineFrameTest {
protected:
    static constexpr int kFirstDeal = 916335178;

    OnlineTwoTablesTest()
    {
        m_guestGame.m_SaveOptionsOnExit = false;
        m_guestGui.m_SaveOptionsOnExit = false;
        m_guestHost.m_build = [this] {
            return std::make_unique<CTableSupervisor>(m_guestGame.m_dealSource, m_guestGame.m_scoringKind,
                                                      m_guestGame.m_PlayerType, m_guestGame.m_profiles, 0, 0, false,
                                                      CFixedLenVecPlayer4<bool>(false), false);
        };
        // The guest's table follows the calls and cards as they arrive.
        m_guestHost.m_playReceived = [this] {
            CTableSupervisor* table = m_guestHost.m_table.get();
            if (!table || table->m_state < START_OF_AUCTION || table->m_state > DURING_CARDPLAY)
                return false;
            CTableCommand& c = m_guestHost.m_command;
            if (table->m_state >= START_OF_CARDPLAY) {
                if (!m_guest.mTakeReceivedCard(*table, c.m_card))
                    return false;
                c.m_verb = table->m_humanNow[table->m_seatToAct] ? CV_PLAY : CV_FORCE_PLAY;
            } else {
                if (!m_guest.mTakeReceivedCall(*table, c.m_call))
                    return false;
                c.m_verb = CV_FORCE_CALL;
            }
            return table->mProcessCommand(c).second == 0;
        };
        m_guest.mSetTableHost(&m_guestHost);
        m_guest.mSetLog([](const std::string&) {});
    }

    // The event loop moves on, the guest's session with it (the network
    // given a moment of real time at each step): the guest passes whenever
    // West is to call at its own table, which follows the others' calls.
    void mStep(int milliseconds = 100)
    {
        for (int done = 0; done < milliseconds; done += 10) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m_guest.mPump();
            while (m_guest.mProcessMessages() || m_guestHost.mPlayReceived()) {
            }
            mAdvance(10);
            CTableSupervisor* own = m_guestHost.m_table.get();
            if (m_westPasses && m_guest.m_phase == ONLINE_PLAYING && own != nullptr && own->m_seatToAct == WEST &&
                own->m_state >= START_OF_AUCTION && own->m_state < START_OF_CARDPLAY &&
                m_westPassedAt != own->m_callCount) {
                m_westPassedAt = own->m_callCount;
                m_guest.mSendCall(PASS, own->m_callCount, WEST);
                m_guestHost.m_command.m_verb = CV_CALL;
                m_guestHost.m_command.m_call = PASS;
                own->mProcessCommand(m_guestHost.m_command);
            }
        }
    }
    template <class TCondition>
    bool mStepUntil(TCondition condition, int maxMilliseconds = 20000)
    {
        for (int done = 0; done < maxMilliseconds && !condition(); done += 100)
            mStep();
        return condition();
    }

    // Hal hosts and sits South; Gus (or the guest named) joins and sits
    // West; both are ready and Hal starts the game, at the first deal and
    // the one after it unless the test gives the deals' numbers itself.
    void mSeatBoth(const std::string& guestName = "Gus", bool keepDealNumbers = true)
    {
        mHost();
        ASSERT_TRUE(m_guest.mJoin("127.0.0.1", mDoc().m_pOnlineSession->mPort(), guestName));
        ASSERT_TRUE(mStepUntil([&] { return m_guest.m_connected && m_guest.m_seatPlayerIds[SOUTH] == 0; }));
        mClickLobby(SOUTH);
        mClickLobby(5);
        ASSERT_TRUE(mStepUntil([&] { return m_guest.m_seatPlayerIds[SOUTH] != 0; }));
        ASSERT_TRUE(m_guest.mLobbyClick(WEST));
        ASSERT_TRUE(mStepUntil([&] { return m_guest.m_mySeat == WEST; }));
        ASSERT_TRUE(m_guest.mLobbyClick(5));
        COnlineSession& host = *mDoc().m_pOnlineSession;
        ASSERT_TRUE(mStepUntil([&] { return host.m_seatReady[WEST]; }));
        if (keepDealNumbers)
            mKeepDealNumbers(kFirstDeal);
        mClickLobby(6);
        ASSERT_TRUE(mStepUntil([&] {
            return mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow() && m_guest.m_phase == ONLINE_PLAYING;
        }));
    }

    // Hal's turn in the auction comes.
    bool mSouthToCall()
    {
        return mStepUntil([&] {
            const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
            return table != nullptr && table->m_seatToAct == SOUTH && mDoc().m_nextVerb == CV_CALL &&
                   !mView().mIsBusy();
        });
    }

    // The questions the guest was asked.
    std::vector<std::string> mGuestAsked() const { return m_guestHost.mEvents("ask"); }

    // Hal declares 4S and takes every trick: his deal is complete.
    void mPlayOut()
    {
        ASSERT_TRUE(mSouthToCall());
        mDeclareAndTakeEveryTrick(SOUTH, "4S");
    }
    // The results of the dialog's runs so far.
    std::vector<int> mRuns(int templateId) const
    {
        std::vector<int> results;
        for (const auto& run : m_ui.mModalRuns())
            if (run.m_templateId == templateId)
                results.push_back(run.m_result);
        return results;
    }

    test::CTempDir m_guestDir;
    CSettingsStore m_guestStore{m_guestDir / "DRAV.ini"};
    CGameSettings m_guestGame{m_guestStore, 1};
    CGuiSettings m_guestGui{m_guestStore, {1280, 1024, 1280, 1000}, m_guestDir.mPath()};
    test::TFakeOnlineTableHost m_guestHost;
    COnlineSession m_guest{m_guestGame, m_guestGui};
    // West passes by itself at each turn in the auction, unless a test makes
    // its calls.
    bool m_westPasses = true;
    int m_westPassedAt = -1;
    bool m_guestAllShownAsked = false;
};

// A guest whose name is written right to left (a Persian name, with its
// non-joiner) sits at Hal's table: every chat line and question that names
// him holds the name apart from the sentence, and begins with the mark of
// its own direction: the English sentences left to right, his Persian
// line right to left. Hal's own lines, of a name that needs nothing, stay
// as they were.
TEST_F(OnlineTwoTablesTest, ANameWrittenRightToLeftStandsApartInTheChatAndTheQuestions)
{
    const std::string name = "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627";
    const std::string apart = "\u2068" + name + "\u2069";
    const std::string leftToRight = "\u200E";
    const std::string rightToLeft = "\u200F";
    const std::string greeting = "\u0633\u0644\u0627\u0645";
    ASSERT_NO_FATAL_FAILURE(mSeatBoth(name));
    m_guest.mSendChat(greeting);
    m_guest.mSendChat("Good luck");
    CChatBar& chat = *mFrame().m_pChatBar;
    chat.mUserType(CChatBar::IDC_TEXT, "Thanks");
    chat.mUserClick(CChatBar::IDC_SEND);
    auto lines = [&chat] {
        std::vector<std::string> all;
        for (int i = 0; i < chat.mItemCount(CChatBar::IDC_LINES); ++i)
            all.push_back(chat.mItemText(CChatBar::IDC_LINES, i));
        std::sort(all.begin(), all.end());
        return all;
    };
    std::vector<std::string> expected = {
        "Hal is now sitting South.",
        leftToRight + apart + " has joined the table.",
        leftToRight + apart + " is now sitting West.",
        rightToLeft + apart + ": " + greeting,
        leftToRight + apart + ": Good luck",
        "Hal: Thanks",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(mStepUntil([&] { return lines().size() >= expected.size(); }));
    EXPECT_EQ(lines(), expected);

    // His request's question, and its outcome.
    m_ui.mAnswerMessageBox(IDNO);
    m_guest.mRequestNextDeal();
    const std::string asked = leftToRight + apart + " has requested to skip the current deal.\nDo you approve?";
    EXPECT_TRUE(mStepUntil([&] { return mMessageCount(asked) == 1; })) << ::testing::PrintToString(mMessages());
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_guest.mClose();
}

TEST_F(OnlineTwoTablesTest, TheHostsTakeBackAndNextDealAwaitTheGuestsApproval)
{
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    EXPECT_EQ(m_guestGui.m_rotation, 3); // West at the bottom of the guest's table
    EXPECT_EQ(mDoc().m_pGuiSettings->m_rotation, 0);

    // Hal passes, then takes it back: the request waits for Gus.
    ASSERT_TRUE(mSouthToCall());
    const int callsBefore = mTable().m_callCount;
    ASSERT_TRUE(mFrame().m_pAuctionDlg->mUserClick(CAuctionDlg::kPassId));
    ASSERT_TRUE(mStepUntil([&] { return mTable().m_callCount > callsBefore && !mView().mIsBusy(); }));
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::TakeBack));
    EXPECT_EQ(host.m_phase, ONLINE_WAITING);
    EXPECT_EQ(host.m_waitingFor, WAIT_APPROVAL);
    m_ui.mPaint(mView());
    EXPECT_TRUE(mFrame().m_pWaitingDlg->mIsVisible());
    EXPECT_EQ(mFrame().m_pWaitingDlg->mGetDlgItemText(IDCANCEL), "Cancel");
    ASSERT_TRUE(mStepUntil([&] { return host.m_phase == ONLINE_PLAYING; }));
    ASSERT_EQ(mGuestAsked().size(), 1u);
    EXPECT_EQ(mGuestAsked()[0], "Hal has requested an undo.\nDo you approve?");
    EXPECT_EQ(mTable().m_callCount, callsBefore);
    EXPECT_EQ(mTable().m_seatToAct, SOUTH);

    // Go to Next Deal asks Hal first, then Gus.
    const int deal = mTable().m_oldDealNumber;
    m_ui.mAnswerMessageBox(IDYES);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::NextDeal));
    EXPECT_EQ(mMessageCount("Are you sure you want to skip to the next deal?"), 1);
    ASSERT_TRUE(mStepUntil([&] { return mGuestAsked().size() == 2u; }));
    EXPECT_EQ(mGuestAsked()[1], "Hal has requested to skip the current deal.\nDo you approve?");
    ASSERT_TRUE(mStepUntil([&] { return mTable().m_oldDealNumber != deal && host.m_phase == ONLINE_PLAYING; }));
    EXPECT_EQ(mDoc().m_pGuiSettings->m_rotation, 0);
    EXPECT_EQ(m_guestGui.m_rotation, 3);
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_guest.mClose();
}

// Hal declares 4S; once Gus has led, Hal claims for dummy's turn: Gus, on
// the other side, sees every hand, then is asked; approved, the deal is
// complete with the tricks claimed.
TEST_F(OnlineTwoTablesTest, TheHostsClaimAwaitsTheGuestsApproval)
{
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    ASSERT_TRUE(mSouthToCall());
    mFrame().mDestroyBiddingBox();
    CTolvane15Doc& doc = mDoc();
    doc.m_command.m_contract = TContract{SOUTH, test::CallFromText("4S"), 0};
    doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
    doc.mRunCommand(true);
    ASSERT_EQ(doc.m_phase, START_OF_CARDPLAY);
    mView().mStartGameTimers();
    // Gus leads West's first card.
    const CHand west = mTable().mGetCurrentDeal().mGetHand(WEST);
    TCard lead{0, 0};
    for (int suit = 0; suit < 4 && lead.rank == 0; ++suit)
        for (int rank = 1; rank <= 4096 && lead.rank == 0; rank <<= 1)
            if ((west.m_holdings[suit] & rank) != 0)
                lead = TCard{suit, rank};
    m_guest.mSendCard(lead.suit, lead.rank, 0, 0, WEST);
    ASSERT_TRUE(mStepUntil([&] { return mTable().m_seatToAct == NORTH && !mView().mIsBusy(); }))
        << mTable().m_seatToAct << " " << mTable().m_cardsInTrick << " " << mDoc().m_phase << " lead " << lead.suit
        << "/" << lead.rank << " " << ::testing::PrintToString(mMessages()) << " dealer " << mTable().m_dealer
        << " calls " << mTable().m_callCount;

    const int tricks = mTable().mComputeClaimTricks(NORTH_SOUTH);
    m_ui.mScriptDialog(CClaimDlg::IDD, [tricks](CDialogBase& d) {
        d.mUserSelect(CClaimDlg::IDC_TRICKS, 13 - tricks); // the list runs from 13 down
        d.mUserClick(IDOK);
    });
    // Deal Complete comes with the tricks claimed; Hal leaves the table
    // from it.
    int claimed = -1;
    m_ui.mScriptDialog(CDealCompleteDlg::IDD, [&](CDialogBase&) {
        claimed = mTable().m_tricksWon[NORTH_SOUTH];
        m_ui.mAnswerMessageBox(IDYES); // "Are you sure you want to leave the online table ...?"
    });
    // Whether Gus sees every hand while he is asked.
    m_guestHost.m_whileUp.push_back([this] { m_guestAllShownAsked = m_guestGui.m_showAllHands; });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::Claim));
    EXPECT_EQ(host.m_waitingFor, WAIT_APPROVAL);
    EXPECT_EQ(mTable().m_trickNumber, 0); // nothing claimed yet
    ASSERT_TRUE(mStepUntil([&] { return !mGuestAsked().empty(); }));
    EXPECT_EQ(mGuestAsked()[0].rfind("Hal is claiming " + std::to_string(tricks) + " tricks. Your side would score ", 0),
              0u)
        << mGuestAsked()[0];
    EXPECT_TRUE(m_guestAllShownAsked);
    ASSERT_TRUE(mStepUntil([&] { return claimed >= 0; }));
    EXPECT_EQ(claimed, tricks);
    EXPECT_EQ(mMessageCount("All players have approved Hal's claim of " + std::to_string(tricks) +
                            " tricks.\nClaiming the tricks and continuing with the next deal."),
              1);
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_guest.mClose();
}

// Hal's table has ended its deal and shows Deal Complete when Gus asks to
// skip to the next deal: Hal approves from inside it, and the next deal
// closes it instead of starting under it. There Return to Main Menu (Escape)
// leaves the table only when Hal says Yes to the question; No brings the
// dialog back.
TEST_F(OnlineTwoTablesTest, TheNextDealClosesDealCompleteWhoseEscapeAsksBeforeLeaving)
{
    mSeatBoth();
    CTolvane15Doc& doc = mDoc();
    auto playOut = [&] { mPlayOut(); };
    auto dealCompleteRuns = [&] { return mRuns(CDealCompleteDlg::IDD); };
    playOut();
    const int deal = mTable().m_oldDealNumber;
    bool ended = false;
    m_ui.mScriptDialog(CDealCompleteDlg::IDD, [&](CDialogBase& d) {
        m_ui.mAnswerMessageBox(IDYES);
        m_guest.mRequestNextDeal();
        ended = mStepUntil([&] { return d.mIsEnded(); });
    });
    ASSERT_TRUE(mStepUntil([&] { return !dealCompleteRuns().empty(); }));
    EXPECT_TRUE(ended);
    EXPECT_EQ(mMessageCount("Gus has requested to skip the current deal.\nDo you approve?"), 1);
    ASSERT_TRUE(mStepUntil([&] {
        return mTable().m_oldDealNumber != deal && mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow();
    }));
    EXPECT_TRUE(doc.mIsOnlineConnected());
    EXPECT_EQ(dealCompleteRuns().size(), 1u);

    // Escape on the next deal's Deal Complete: No, then Yes.
    playOut();
    const std::string question = "Are you sure you want to leave the online table and return to the main menu?";
    m_ui.mAnswerMessageBox(IDNO);
    m_ui.mAnswerMessageBox(IDYES);
    ASSERT_TRUE(mStepUntil([&] { return dealCompleteRuns().size() == 3u; }));
    EXPECT_EQ(mMessageCount(question), 2);
    ASSERT_TRUE(mStepUntil([&] { return !doc.mIsOnlineConnected(); }));
    const std::vector<int> runs = dealCompleteRuns();
    ASSERT_EQ(runs.size(), 3u);
    // Closed by the next deal, with none of its buttons' answers.
    for (int button : {IDOK, IDCANCEL, CDealCompleteDlg::IDC_REPLAY, CDealCompleteDlg::IDC_SAVE,
                       CDealCompleteDlg::IDC_NEXT_DEAL})
        EXPECT_NE(runs[0], button);
    EXPECT_EQ(runs[1], IDCANCEL);
    EXPECT_EQ(runs[2], IDCANCEL);
    m_guest.mClose();
}

// The windows of a deal gone: Hal's question before leaving the table is
// up when Gus asks to skip the deal, which waits for its No (nothing starts
// under it); Deal Complete comes back, and the skip approved closes it.
// Hal's answer in Deal Complete (Score, then Save) given just before a skip
// stands only where it still means something: the deal skipped is not
// scored, and a save is told it did not happen.
TEST_F(OnlineTwoTablesTest, TheWindowsOfADealGoneCloseAndAnAnswerAboutItStandsNoLonger)
{
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    mKeepDealNumbers(kFirstDeal + 2);
    const std::string leave = "Are you sure you want to leave the online table and return to the main menu?";
    auto gusSkips = [&] {
        const std::uint64_t deal = host.mDealSerial();
        m_ui.mAnswerMessageBox(IDYES); // "Gus has requested to skip the current deal. ..."
        m_guest.mRequestNextDeal();
        return mStepUntil([&] { return host.mDealSerial() != deal; });
    };
    auto nextDealBegun = [&] {
        return mStepUntil([&] { return mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow(); });
    };

    // Escape in Deal Complete; Gus asks while the question is up.
    const std::string skipAsked = "Gus has requested to skip the current deal.\nDo you approve?";
    bool heldUnderIt = false;
    bool backAfterNo = false;
    m_ui.mWhileMessageBoxOpen([&] {
        const std::uint64_t deal = host.mDealSerial();
        m_guest.mRequestNextDeal();
        mStep(1000);
        heldUnderIt = host.mDealSerial() == deal && mMessageCount(skipAsked) == 0;
        // After No, Deal Complete comes back, and the skip, asked now and
        // approved, closes it.
        m_ui.mScriptDialog(CDealCompleteDlg::IDD, [&](CDialogBase& d) {
            backAfterNo = true;
            EXPECT_TRUE(mStepUntil([&] { return d.mIsEnded(); }));
        });
    });
    mPlayOut();
    ASSERT_TRUE(mStepUntil([&] { return mMessageCount(leave) == 1; }));
    EXPECT_TRUE(heldUnderIt);
    ASSERT_TRUE(nextDealBegun());
    EXPECT_TRUE(backAfterNo);
    EXPECT_EQ(mMessageCount(skipAsked), 1);
    EXPECT_TRUE(mDoc().mIsOnlineConnected());
    ASSERT_EQ(mRuns(CDealCompleteDlg::IDD).size(), 2u);
    EXPECT_EQ(mRuns(CDealCompleteDlg::IDD).front(), IDCANCEL);
    bool skipped = false;

    // Score this Deal, and the deal is skipped before the dialog has gone.
    for (const int answer : {IDOK, static_cast<int>(CDealCompleteDlg::IDC_SAVE)}) {
        m_ui.mScriptDialog(CDealCompleteDlg::IDD, [&, answer](CDialogBase& d) {
            d.mEndDialog(answer);
            skipped = gusSkips();
        });
        ASSERT_TRUE(mStepUntil([&] { return host.m_phase == ONLINE_PLAYING && mFrame().m_pAuctionDlg; }));
        mPlayOut();
        ASSERT_TRUE(mStepUntil([&] { return mRuns(CDealCompleteDlg::IDD).back() == answer; })) << answer;
        EXPECT_TRUE(skipped);
        ASSERT_TRUE(nextDealBegun());
    }
    EXPECT_TRUE(mRuns(CDuplicateScoreDlg::IDD).empty());
    EXPECT_EQ(mMessageCount("The deal was not saved: the next deal had begun meanwhile."), 1);
    EXPECT_EQ(mRuns(CDealCompleteDlg::IDD).size(), 4u);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        EXPECT_FALSE(host.m_seatReady[seat]) << seat;
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_guest.mClose();
}

// Gus's skip of the deal is approved while Hal fills in a print dialog of
// his own: it stays open and prints. Hal's own question before skipping
// the deal is the deal's: the deal gone, it closes as No, and Hal asks
// nothing of the deal that came.
TEST_F(OnlineTwoTablesTest, TheNextDealClosesTheDealsQuestionsAndLeavesTheUsersOwnDialogs)
{
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    mKeepDealNumbers(kFirstDeal + 2);
    auto gusSkips = [&] {
        const std::uint64_t deal = host.mDealSerial();
        m_ui.mAnswerMessageBox(IDYES); // "Gus has requested to skip the current deal. ..."
        m_guest.mRequestNextDeal();
        return mStepUntil([&] {
            return host.mDealSerial() != deal && mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow();
        });
    };
    ASSERT_TRUE(mSouthToCall());
    bool skipped = false;
    m_ui.mScriptPrinter({});
    m_ui.mWhileCommonDialogOpen([&] { skipped = gusSkips(); });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::FilePrint));
    EXPECT_TRUE(skipped);
    EXPECT_EQ(m_ui.mPrintDialogs(), 1);
    EXPECT_EQ(m_ui.mPrintedDocuments().size(), 1u);

    ASSERT_TRUE(mSouthToCall());
    skipped = false;
    m_ui.mWhileMessageBoxOpen([&] { skipped = gusSkips(); });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::NextDeal)); // "Are you sure you want to skip to the next deal?"
    EXPECT_TRUE(skipped);
    const auto question = std::find_if(m_ui.mMessageBoxes().begin(), m_ui.mMessageBoxes().end(), [](const auto& box) {
        return box.m_request.m_text == "Are you sure you want to skip to the next deal?";
    });
    ASSERT_NE(question, m_ui.mMessageBoxes().end());
    EXPECT_EQ(question->m_answer.m_result, IDNO);
    EXPECT_EQ(host.m_phase, ONLINE_PLAYING);
    mStep(300);
    EXPECT_TRUE(mGuestAsked().empty());
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_guest.mClose();
}

// Hal has scored his deal and waits for Gus's ready when Gus leaves: Hal's
// table goes on to the next deal, the duplicate replay.
TEST_F(OnlineTwoTablesTest, TheLastGuestLeavingWhileTheHostWaitsForItsReadyLetsTheHostDealOn)
{
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    m_ui.mScriptDialog(CDealCompleteDlg::IDD, [](CDialogBase& d) { d.mEndDialog(IDOK); });
    m_ui.mScriptDialog(CDuplicateScoreDlg::IDD, [](CDialogBase& d) { d.mEndDialog(IDOK); });
    mPlayOut();
    ASSERT_TRUE(mStepUntil([&] { return host.m_waitingFor == WAIT_OTHER_PLAYERS; }));
    m_ui.mPaint(mView());
    EXPECT_EQ(mFrame().m_pWaitingDlg->mGetDlgItemText(CWaitingForPlayersDlg::IDC_TEXT), "Waiting for other players");
    EXPECT_EQ(mFrame().m_pWaitingDlg->mWindowText(), "Waiting for other players");
    // Go to Next Deal has nothing to do while the table waits.
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::NextDeal));

    const std::uint64_t deal = host.mDealSerial();
    m_ui.mAnswerMessageBox(IDYES); // "Quick replay?"
    m_guest.mClose();
    ASSERT_TRUE(mStepUntil([&] { return host.mDealSerial() != deal; }));
    EXPECT_TRUE(host.mIsDuplicateReplay());
    EXPECT_EQ(host.m_phase, ONLINE_PLAYING);
    EXPECT_EQ(host.m_humanCount, 1);
    const CChatBar& chat = *mFrame().m_pChatBar;
    EXPECT_EQ(chat.mItemText(CChatBar::IDC_LINES, chat.mItemCount(CChatBar::IDC_LINES) - 1),
              "Gus has left the table.");
    mFrame().mExecuteCommand(NCmd::EndGame);
}

// The end of Hal's deal is asked for again (the trick's pause and a click
// both ending the last trick): under its Deal Complete, under the score
// sheet, and once the deal is scored while Hal waits for Gus's ready.
// Hal's table shows the deal one Deal Complete, and still waits.
TEST_F(OnlineTwoTablesTest, TheEndOfADealAskedForAgainOpensNoSecondDealComplete)
{
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    auto askAgain = [this] {
        mFrame().mPostCommand(NCmd::DealComplete);
        mStep();
    };
    m_ui.mScriptDialog(CDealCompleteDlg::IDD, [&](CDialogBase& d) {
        askAgain();
        d.mEndDialog(IDOK);
    });
    m_ui.mScriptDialog(CDuplicateScoreDlg::IDD, [&](CDialogBase& d) {
        askAgain();
        d.mEndDialog(IDOK);
    });
    mPlayOut();
    ASSERT_TRUE(mStepUntil([&] { return host.m_waitingFor == WAIT_OTHER_PLAYERS; }));
    askAgain();
    mStep();
    EXPECT_EQ(mRuns(CDealCompleteDlg::IDD), std::vector<int>{IDOK});
    EXPECT_EQ(mRuns(CDuplicateScoreDlg::IDD), std::vector<int>{IDOK});
    EXPECT_EQ(CEndRequest::mOpenModalWindows(), 0);
    EXPECT_EQ(host.m_waitingFor, WAIT_OTHER_PLAYERS);
    mFrame().mExecuteCommand(NCmd::EndGame);
}

// Hal asks to skip the deal and Gus, asked, leaves instead of answering:
// the one seat left to approve it is the host's computer's, and the deal
// is skipped.
TEST_F(OnlineTwoTablesTest, TheGuestLeavingDuringTheHostsRequestLetsItGoThrough)
{
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    ASSERT_TRUE(mSouthToCall());
    const std::uint64_t deal = host.mDealSerial();
    m_guestHost.m_whileUp.push_back([&] { m_guest.mClose(); });
    m_ui.mAnswerMessageBox(IDYES); // "Are you sure you want to skip to the next deal?"
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::NextDeal));
    EXPECT_EQ(host.m_waitingFor, WAIT_APPROVAL);
    ASSERT_TRUE(mStepUntil([&] { return host.m_humanCount == 1; }));
    ASSERT_TRUE(mStepUntil([&] { return host.mDealSerial() > deal + 1 && host.m_phase == ONLINE_PLAYING; }));
    EXPECT_EQ(mGuestAsked().size(), 1u);
    EXPECT_EQ(mMessageCount("Gus has left the table: the computer now plays West and approves the request.\nAll "
                            "players have approved Hal's request to skip to the next deal.\nSkipping to the next "
                            "hand."),
              1);
    mFrame().mExecuteCommand(NCmd::EndGame);
}

// Gus asks to skip the deal while Hal's score sheet of it is up: Hal
// approves, the next deal closes the sheet, and the sheet's end reports
// nothing for a deal gone; the next deal's end waits for Gus again.
TEST_F(OnlineTwoTablesTest, ASkipApprovedWhileTheHostsScoreSheetIsUpClosesItForTheNextDeal)
{
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    m_ui.mScriptDialog(CDealCompleteDlg::IDD, [](CDialogBase& d) { d.mEndDialog(IDOK); });
    mPlayOut();
    const int deal = mTable().m_oldDealNumber;
    bool closed = false;
    m_ui.mScriptDialog(CDuplicateScoreDlg::IDD, [&](CDialogBase& d) {
        m_ui.mAnswerMessageBox(IDYES); // "Gus has requested to skip the current deal. ..."
        m_guest.mRequestNextDeal();
        closed = mStepUntil([&] { return d.mIsEnded(); });
    });
    ASSERT_TRUE(mStepUntil([&] { return !mRuns(CDuplicateScoreDlg::IDD).empty(); }));
    EXPECT_TRUE(closed);
    // Closed with neither of its buttons' answers.
    const std::vector<int> sheets = mRuns(CDuplicateScoreDlg::IDD);
    ASSERT_EQ(sheets.size(), 1u);
    for (int button : {IDOK, IDCANCEL, CDuplicateScoreDlg::IDC_SKIP_REPLAY})
        EXPECT_NE(sheets[0], button);
    ASSERT_TRUE(mStepUntil([&] {
        return mTable().m_oldDealNumber != deal && mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow() &&
               m_guest.m_phase == ONLINE_PLAYING;
    }));
    EXPECT_EQ(host.m_phase, ONLINE_PLAYING);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        EXPECT_FALSE(host.m_seatReady[seat]) << seat;

    // The next deal ends with Gus not yet ready: Hal waits for him.
    m_ui.mScriptDialog(CDealCompleteDlg::IDD, [](CDialogBase& d) { d.mEndDialog(IDOK); });
    m_ui.mScriptDialog(CDuplicateScoreDlg::IDD, [](CDialogBase& d) { d.mEndDialog(IDOK); });
    mPlayOut();
    ASSERT_TRUE(mStepUntil([&] { return host.m_phase == ONLINE_WAITING; }));
    EXPECT_EQ(host.m_waitingFor, WAIT_OTHER_PLAYERS);
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_guest.mClose();
}

// Hal's game ends while his Deal Complete runs (a command of the table
// does it): Deal Complete closes first with no answer, asking nothing, and
// Gus hears at once that the host has gone; then Hal's table and session
// end and the opening screen comes back.
TEST_F(OnlineTwoTablesTest, TheEndOfTheGameWhileDealCompleteRunsClosesItFirst)
{
    mSeatBoth();
    bool closed = false;
    bool guestTold = false;
    m_ui.mScriptDialog(CDealCompleteDlg::IDD, [&](CDialogBase& d) {
        mFrame().mPostCommand(NCmd::EndGame);
        closed = mStepUntil([&] { return d.mIsEnded(); });
        guestTold = mStepUntil([&] { return !m_guest.m_connected; });
        // The table stays until Deal Complete has returned.
        EXPECT_TRUE(mDoc().m_pTableSupervisor);
    });
    mPlayOut();
    ASSERT_TRUE(mStepUntil([&] { return !mDoc().m_pOnlineSession; }));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(guestTold);
    EXPECT_EQ(mRuns(CDealCompleteDlg::IDD), std::vector<int>{0});
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    EXPECT_FALSE(mDoc().m_pTableSupervisor);
    EXPECT_TRUE(mMessages().empty()) << ::testing::PrintToString(mMessages());
}

// Hal's table loses its connection in the auction, with Gus's West to
// call next: it makes no call for Gus's seat meanwhile, nor for the seats
// after it; its game ends instead.
TEST_F(OnlineTwoTablesTest, ATableWhoseConnectionHasGoneMakesNoCallOfAnothers)
{
    mSeatBoth();
    ASSERT_TRUE(mSouthToCall());
    mDoc().m_pOnlineSession->mClose();
    ASSERT_TRUE(mFrame().m_pAuctionDlg->mUserClick(CAuctionDlg::kPassId));
    ASSERT_EQ(mTable().m_seatToAct, WEST);
    const int calls = mTable().m_callCount;
    mAdvance(2000);
    EXPECT_EQ(mTable().m_callCount, calls);
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_guest.mClose();
}

// ---- A call or card on its way while the host's question is up ----

// The calls and cards kept for a table that it has not made yet.
int Waiting(const COnlineSession& session)
{
    int kept = 0;
    for (const TOnlineCallEntry& call : session.m_receivedCalls)
        kept += call.m_seat != NOBODY ? 1 : 0;
    for (const TOnlineCardEntry& card : session.m_receivedCards)
        kept += card.m_seat != NOBODY ? 1 : 0;
    return kept;
}

// A deal as a table holds it: its number, the calls, the cards to the
// table's position, the contract, the tricks and the score.
std::string DealAsHeld(const CTableSupervisor& table)
{
    std::ostringstream out;
    out << "deal " << table.m_oldDealNumber << " calls";
    for (int i = 0; i < table.m_callCount; ++i)
        out << " " << table.mGetCallArray(i);
    out << " cards";
    const int state = table.m_state;
    const int played = state >= START_OF_CARDPLAY && state <= END_OF_CARDPLAY
                           ? 4 * table.m_trickNumber + table.m_cardsInTrick
                           : 0;
    for (int position = 0; position < played && position < 52; ++position) {
        const TCard card = table.m_play(position / 4, position % 4);
        out << " " << card.mSuitText() << card.mRankText();
    }
    out << " contract " << table.m_contractBid << " by " << table.m_declarer << " tricks "
        << table.m_tricksWon[NORTH_SOUTH] << " " << table.m_tricksWon[EAST_WEST];
    if (table.m_declarer >= NORTH && table.m_declarer <= WEST)
        out << " score " << CUt::mClaimScore(table, NORTH, 0);
    return out.str();
}

// Gus's request (a take-back, a claim, a skip) is put to Hal, the only
// other person at the table. While Hal's question is up Gus's table makes
// his next call or card and sends it, as a program that does not hold its
// user's plays while its request waits would. Hal then approves, or
// denies. Either way both tables end the move with the same calls, cards,
// tricks and score, and nothing of that call or card waits at either: the
// host dropped it when it came after the move, and told Gus, whose table
// had gone back to the host's position (or on to the next deal) already;
// denied, it was made at both tables. The next deal, dealt by the same
// dealer, starts with nothing waiting at either table. Every deal here is
// dealt by East. The claim's card would win the trick for Gus's side.
TEST_F(OnlineTwoTablesTest, ACallOrCardSentUnderTheHostsQuestionEndsAtBothTablesAlike)
{
    enum ERequest { kTakeBack, kClaim, kSkip };
    struct TCase {
        const char* m_what;
        ERequest m_request;
        bool m_card; // a card (4S by West), else a call
    };
    const TCase cases[] = {
        {"take-back, call", kTakeBack, false}, {"skip, call", kSkip, false},   {"take-back, card", kTakeBack, true},
        {"skip, card", kSkip, true},           {"claim, card", kClaim, true},
    };
    m_westPasses = false;
    mDoc().m_pGuiSettings->m_HintDisplay = 0;
    // Every deal is dealt by East, as the first.
    int nextDeal = kFirstDeal;
    for (int deal = 0; deal < 24; ++deal)
        m_ui.mScriptDialog(CDealNumberDlg::IDD, [&nextDeal](CDialogBase& d) {
            d.mUserType(CDealNumberDlg::IDC_NUMBER, std::to_string(nextDeal));
            nextDeal += 4;
            d.mUserClick(IDOK);
        });
    ASSERT_NO_FATAL_FAILURE(mSeatBoth("Gus", false));
    COnlineSession& host = *mDoc().m_pOnlineSession;
    CTolvane15Doc& doc = mDoc();
    CTableSupervisor& guestTable = *m_guestHost.m_table;
    ASSERT_EQ(mTable().m_dealer, EAST);
    // What each table refuses, or finds refused at the host.
    std::vector<std::string> hostLog;
    std::vector<std::string> guestLog;
    host.mSetLog([&hostLog](const std::string& line) { hostLog.push_back(line); });
    m_guest.mSetLog([&guestLog](const std::string& line) { guestLog.push_back(line); });
    auto logged = [](const std::vector<std::string>& log, const std::string& start) {
        return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    };

    // Both tables in the deal under way, with nothing on its way.
    auto settled = [&] {
        return mStepUntil([&] {
            return !mView().mIsBusy() && host.m_phase == ONLINE_PLAYING && m_guest.m_phase == ONLINE_PLAYING &&
                   host.m_queue.mIsEmpty() && m_guest.m_queue.mIsEmpty() && Waiting(m_guest) == 0 &&
                   Waiting(host) == 0 &&
                   COnlineSession::mTablePosition(mTable()) == COnlineSession::mTablePosition(guestTable);
        });
    };
    // Hal's call at South: the lowest bid left, which keeps the auction
    // going.
    auto halBids = [&] {
        ASSERT_TRUE(mStepUntil([&] {
            return mTable().m_seatToAct == SOUTH && doc.m_nextVerb == CV_CALL && !mView().mIsBusy();
        }));
        const int calls = mTable().m_callCount;
        ASSERT_TRUE(mFrame().m_pAuctionDlg->mUserClick(CAuctionDlg::mButtonOfCall(mTable().m_lowestLegalBid)));
        ASSERT_TRUE(mStepUntil([&] { return guestTable.m_callCount > calls; }));
    };
    // Gus's pass, or card, for the seat to act at his table: made there,
    // and sent.
    auto gusCalls = [&] {
        const int index = guestTable.m_callCount;
        m_guestHost.m_command.m_verb = CV_CALL;
        m_guestHost.m_command.m_call = PASS;
        ASSERT_EQ(guestTable.mProcessCommand(m_guestHost.m_command).second, 0);
        m_guest.mSendCall(PASS, index, WEST);
    };
    auto gusPlays = [&](const TCard& card) {
        const TPlayer seat = guestTable.m_seatToAct;
        const int trick = guestTable.m_trickNumber;
        const int place = guestTable.m_cardsInTrick;
        m_guestHost.m_command.m_verb = guestTable.m_humanNow[seat] ? CV_PLAY : CV_FORCE_PLAY;
        m_guestHost.m_command.m_card = card;
        ASSERT_EQ(guestTable.mProcessCommand(m_guestHost.m_command).second, 0);
        m_guest.mSendCard(card.suit, card.rank, trick, place, seat);
    };
    // The legal card of the seat to act at Gus's table that gives the trick
    // to his side, else his last legal card.
    auto gusBestCard = [&] {
        const int trick = guestTable.m_trickNumber;
        const TPlayer leader = guestTable.m_trickLeaders[trick];
        const TCard winning = guestTable.m_play(trick, (guestTable.m_winningSeat - leader + 4) % 4);
        const bool oursAlready = guestTable.m_cardsInTrick > 0 && guestTable.m_winningSeat % 2 == EAST_WEST;
        TCard chosen{5, 0};
        bool chosenWins = false;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = 1; rank <= ACE; rank <<= 1) {
                const TCard card{suit, rank};
                if (!guestTable.mIsLegalPlay(card))
                    continue;
                const bool wins = oursAlready || CUt::mBeats(card, winning, guestTable.m_trump);
                if (!chosenWins || wins) {
                    chosen = card;
                    chosenWins = wins;
                }
            }
        return chosen;
    };
    // The deal as both tables hold it, once both have taken what came.
    auto heldAlike = [&] {
        return mStepUntil([&] {
            return !mView().mIsBusy() && host.m_queue.mIsEmpty() && m_guest.m_queue.mIsEmpty() &&
                   DealAsHeld(mTable()) == DealAsHeld(guestTable);
        }, 5000);
    };

    for (const TCase& c : cases) {
        for (const bool approved : {true, false}) {
            SCOPED_TRACE(std::string(c.m_what) + (approved ? ", approved" : ", denied"));
            ASSERT_TRUE(settled());
            if (!c.m_card) {
                // East, Hal's bid, then Gus's turn; for the take-back the
                // auction goes round once more to West.
                halBids();
                ASSERT_TRUE(mStepUntil([&] { return guestTable.m_seatToAct == WEST && guestTable.m_callCount == 2; }));
                if (c.m_request == kTakeBack) {
                    gusCalls();
                    halBids();
                    ASSERT_TRUE(
                        mStepUntil([&] { return guestTable.m_seatToAct == WEST && guestTable.m_callCount == 6; }));
                }
            } else {
                // 4S by West at both tables: North leads, Gus plays dummy's
                // card, Hal his own; West is next. For the claim, a deal
                // where West's card can win that trick for his side (the
                // others are skipped).
                for (int tries = 0; tries < 8; ++tries) {
                    ASSERT_TRUE(mStepUntil([&] {
                        return mTable().m_seatToAct == SOUTH && doc.m_nextVerb == CV_CALL && !mView().mIsBusy();
                    }));
                    ASSERT_TRUE(settled());
                    mFrame().mDestroyBiddingBox();
                    doc.m_command.m_contract = TContract{WEST, test::CallFromText("4S"), 0};
                    doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
                    doc.mRunCommand(true);
                    m_guestHost.m_command.m_contract = doc.m_command.m_contract;
                    m_guestHost.m_command.m_verb = CV_SPECIFY_CONTRACT;
                    ASSERT_EQ(guestTable.mProcessCommand(m_guestHost.m_command).second, 0);
                    ASSERT_EQ(doc.m_phase, START_OF_CARDPLAY);
                    mView().mStartGameTimers();
                    ASSERT_TRUE(mStepUntil([&] { return guestTable.m_seatToAct == EAST; }));
                    gusPlays(gusBestCard());
                    ASSERT_TRUE(mStepUntil([&] { return mTable().m_seatToAct == SOUTH && !mView().mIsBusy(); }));
                    mView().mPlayCard(mTable().mFallbackCard());
                    ASSERT_TRUE(mStepUntil([&] { return guestTable.m_seatToAct == WEST; }));
                    const TCard west = gusBestCard();
                    const TCard winning = guestTable.m_play(0, (guestTable.m_winningSeat - NORTH + 4) % 4);
                    if (c.m_request != kClaim || guestTable.m_winningSeat % 2 == EAST_WEST ||
                        CUt::mBeats(west, winning, guestTable.m_trump))
                        break;
                    const int skipped = mTable().m_oldDealNumber;
                    m_ui.mAnswerMessageBox(IDYES);
                    m_guest.mRequestNextDeal();
                    ASSERT_TRUE(mStepUntil([&] {
                        return mTable().m_oldDealNumber != skipped &&
                               guestTable.m_oldDealNumber == mTable().m_oldDealNumber;
                    }));
                    ASSERT_TRUE(settled());
                }
            }
            ASSERT_TRUE(settled());
            const int deal = mTable().m_oldDealNumber;
            const int before = COnlineSession::mTablePosition(mTable());

            // Gus asks; his call or card leaves under Hal's question.
            hostLog.clear();
            guestLog.clear();
            const int ourTricks = guestTable.m_tricksWon[EAST_WEST];
            bool sentUnder = false;
            bool wonATrick = false;
            m_ui.mWhileMessageBoxOpen([&] {
                if (c.m_card)
                    gusPlays(gusBestCard());
                else
                    gusCalls();
                wonATrick = guestTable.m_tricksWon[EAST_WEST] == ourTricks + 1;
                sentUnder = mStepUntil([&] { return host.m_queue.mCount() > 0; }, 3000);
            });
            m_ui.mAnswerMessageBox(approved ? IDYES : IDNO);
            // A claim approved ends the deal: Hal's Deal Complete, where both
            // tables hold it alike, and Gus asks to skip to the next.
            std::string claimedAtHost;
            std::string claimedAtGuest;
            if (approved && c.m_request == kClaim)
                m_ui.mScriptDialog(CDealCompleteDlg::IDD, [&](CDialogBase& d) {
                    EXPECT_TRUE(mStepUntil([&] { return guestTable.m_state == END_OF_CARDPLAY; }));
                    claimedAtHost = DealAsHeld(mTable());
                    claimedAtGuest = DealAsHeld(guestTable);
                    EXPECT_EQ(COnlineSession::mTablePosition(mTable()), before);
                    EXPECT_EQ(Waiting(host), 0);
                    EXPECT_EQ(Waiting(m_guest), 0);
                    m_ui.mAnswerMessageBox(IDYES);
                    m_guest.mRequestNextDeal();
                    EXPECT_TRUE(mStepUntil([&] { return d.mIsEnded(); }));
                });
            switch (c.m_request) {
            case kTakeBack:
                m_guest.mRequestTakeBack();
                break;
            case kClaim:
                m_guestHost.m_claimChosen = 5;
                m_guest.mRequestClaim();
                break;
            case kSkip:
                m_guest.mRequestNextDeal();
                break;
            }
            ASSERT_TRUE(m_guest.mOwnRequestOpen());
            ASSERT_TRUE(mStepUntil([&] { return !m_guest.mOwnRequestOpen(); }));
            EXPECT_TRUE(sentUnder);
            // The host took nothing under its question that it refused once
            // the move was made; approved, it refused Gus's call or card for
            // its moment and told him, and his table, moved on already, took
            // the news quietly.
            const std::string refusedForMoment =
                std::string("Refused ") + (c.m_card ? "OM_CARD" : "OM_CALL") + " from player 2: moment:";
            const char* told = c.m_card ? "West's card" : "West's call";
            // Gus hears of it as the move is made, before the host's queue
            // comes to it.
            EXPECT_TRUE(mStepUntil([&] {
                return !approved || (logged(guestLog, told) == 1 && logged(hostLog, refusedForMoment) == 1);
            }));
            EXPECT_EQ(logged(hostLog, "Passed on"), 0);
            EXPECT_EQ(logged(hostLog, refusedForMoment), approved ? 1 : 0);
            if (c.m_request == kClaim) {
                EXPECT_TRUE(wonATrick) << "Gus's card did not win the trick for his side";
            }
            if (approved && c.m_request == kClaim) {
                ASSERT_TRUE(mStepUntil([&] { return !claimedAtHost.empty(); }));
                EXPECT_EQ(claimedAtHost, claimedAtGuest);
            } else if (!(approved && c.m_request == kSkip)) {
                ASSERT_TRUE(heldAlike()) << DealAsHeld(mTable()) << "\n" << DealAsHeld(guestTable);
                EXPECT_EQ(Waiting(host), 0);
                EXPECT_EQ(Waiting(m_guest), 0);
                const int after = COnlineSession::mTablePosition(mTable());
                if (approved)
                    EXPECT_LT(after, before);
                else
                    EXPECT_EQ(after, before + 1);
                // On to the next deal: Gus asks, Hal approves.
                m_ui.mAnswerMessageBox(IDYES);
                m_guest.mRequestNextDeal();
            }
            // The next deal, dealt by East, with nothing of the last one
            // waiting at either table.
            ASSERT_TRUE(mStepUntil([&] {
                return mTable().m_oldDealNumber != deal && guestTable.m_oldDealNumber == mTable().m_oldDealNumber &&
                       mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow();
            }));
            EXPECT_EQ(mTable().m_dealer, EAST);
            EXPECT_EQ(Waiting(host), 0);
            EXPECT_EQ(Waiting(m_guest), 0);
            EXPECT_LE(mTable().m_callCount, 1);
            EXPECT_LE(guestTable.m_callCount, 1);
        }
    }
    EXPECT_EQ(mMessageCount("Gus's table is no longer in step with this one and cannot follow this deal any "
                            "further.\nThe deal is skipped."),
              0);
    const std::vector<std::string> toldGus = m_guestHost.mEvents("message");
    EXPECT_EQ(std::count(toldGus.begin(), toldGus.end(),
                         "This table is no longer in step with the other tables and cannot follow this deal any "
                         "further.\nIt asks the other players to skip to the next deal."),
              0);
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_guest.mClose();
}

// Hal asks to skip the deal and Gus has not answered yet: Hal's bidding
// box takes no call of his (its buttons greyed, Enter says why), and his
// cards wait too; Gus's No lets him call and play again.
TEST_F(OnlineTwoTablesTest, TheHostsOwnRequestHoldsItsUsersCallsAndCards)
{
    const std::string held =
        "Your request is waiting for the other players' answers.\nYou can call and play again once it is answered.";
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    CTolvane15Doc& doc = mDoc();
    m_guestHost.m_answers = {false, false};
    ASSERT_TRUE(mSouthToCall());
    const int calls = mTable().m_callCount;
    m_ui.mAnswerMessageBox(IDYES); // "Are you sure you want to skip to the next deal?"
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::NextDeal));
    ASSERT_TRUE(host.mOwnRequestOpen());
    mAdvance(100);
    CAuctionDlg& box = *mFrame().m_pAuctionDlg;
    EXPECT_FALSE(box.mIsControlEnabled(CAuctionDlg::kPassId));
    box.mEnterCall(PASS);
    EXPECT_EQ(mMessageCount(held), 1);
    EXPECT_EQ(mTable().m_callCount, calls);
    ASSERT_TRUE(mStepUntil([&] { return !host.mOwnRequestOpen(); }));
    EXPECT_TRUE(box.mIsControlEnabled(CAuctionDlg::kPassId));
    EXPECT_TRUE(box.mUserClick(CAuctionDlg::kPassId));
    EXPECT_EQ(mTable().m_callCount, calls + 1);

    // In the play: 4S by East, Hal on lead (Gus's table, left in the
    // auction, calls no more).
    m_westPasses = false;
    mFrame().mDestroyBiddingBox();
    doc.m_command.m_contract = TContract{EAST, test::CallFromText("4S"), 0};
    doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
    doc.mRunCommand(true);
    ASSERT_EQ(mTable().m_seatToAct, SOUTH);
    const int lead = COnlineSession::mTablePosition(mTable());
    m_ui.mAnswerMessageBox(IDYES);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::NextDeal));
    ASSERT_TRUE(host.mOwnRequestOpen());
    // A click on each of South's cards finds one: it is not played.
    m_ui.mPaint(mView());
    const TRect client = mView().mClientRect();
    bool clicked = false;
    for (int y = client.top; y < client.bottom && !clicked; y += 3)
        for (int x = client.left; x < client.right && !clicked; x += 3) {
            TCard at;
            if (mView().m_tableDisplay.mHitTestCard(x, y, *doc.m_pGuiSettings, at) && mTable().mIsLegalPlay(at)) {
                mView().OnLButtonDown({x, y}, 0);
                clicked = true;
            }
        }
    ASSERT_TRUE(clicked);
    EXPECT_EQ(mMessageCount(held), 2);
    EXPECT_EQ(COnlineSession::mTablePosition(mTable()), lead);
    ASSERT_TRUE(mStepUntil([&] { return !host.mOwnRequestOpen(); }));
    EXPECT_EQ(host.mUserPlayRefusal(), "");
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_guest.mClose();
}

// The host's No to "skip to the next deal?" before the auction has begun
// deals nothing of its own: the guest already plays the deal begun, and the
// host's Deal Number would come with no window at the guest's table saying
// that it waits for the deal.
TEST_F(OnlineTwoTablesTest, NoToTheHostsSkipQuestionBeforeTheAuctionDealsNoDealOfItsOwn)
{
    // South deals: no call is made before Hal's.
    mDoc().m_pGameSettings->m_PreferredDealer = 1 + SOUTH;
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    mFrame().mDestroyBiddingBox();
    ASSERT_EQ(mDoc().m_phase, START_OF_AUCTION);
    const std::uint64_t deal = host.mDealSerial();
    const std::size_t dealNumbers = mRuns(CDealNumberDlg::IDD).size();
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::NextDeal)); // "Are you sure ...?" No, its default
    mStep(500);
    EXPECT_EQ(mMessageCount("Are you sure you want to skip to the next deal?"), 1);
    EXPECT_EQ(host.mDealSerial(), deal);
    EXPECT_EQ(mRuns(CDealNumberDlg::IDD).size(), dealNumbers);
    EXPECT_EQ(m_guest.m_deal, host.m_deal);
    EXPECT_FALSE(host.mOwnRequestOpen());
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_guest.mClose();
}

// Nothing starts under the user's own question whether to leave the table:
// Gus's request to skip waits until Hal has answered it (no question of
// his stands over Hal's), and so does a next deal asked for meanwhile. No
// keeps the table, and what waited comes; Yes leaves, and nothing of it
// comes.
TEST_F(OnlineTwoTablesTest, NothingStartsUnderTheUsersOwnQuestionWhetherToLeaveTheTable)
{
    const std::string leave = "Are you sure you want to leave the online table and return to the main menu?";
    const std::string skipAsked = "Gus has requested to skip the current deal.\nDo you approve?";
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    ASSERT_TRUE(mSouthToCall());
    const std::uint64_t deal = host.mDealSerial();
    const std::size_t dealNumbers = mRuns(CDealNumberDlg::IDD).size();
    bool heldUnderIt = false;
    m_ui.mWhileMessageBoxOpen([&] {
        m_guest.mRequestNextDeal();
        mStep(1500);
        heldUnderIt = mMessageCount(skipAsked) == 0 && host.m_phase == ONLINE_PLAYING && m_guest.mOwnRequestOpen();
    });
    mFrame().mExecuteCommand(NCmd::ReturnToMainMenu); // No, its default
    ASSERT_EQ(mMessageCount(leave), 1);
    EXPECT_TRUE(heldUnderIt);
    // Answered No: Gus's request is asked now, and the deal skipped.
    m_ui.mAnswerMessageBox(IDYES);
    ASSERT_TRUE(mStepUntil([&] { return mMessageCount(skipAsked) == 1; }));
    ASSERT_TRUE(mStepUntil([&] {
        return host.mDealSerial() != deal && mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow();
    }));
    EXPECT_EQ(mRuns(CDealNumberDlg::IDD).size(), dealNumbers + 1);

    // The next deal asked for while the question is up waits for it; No,
    // and it comes.
    ASSERT_TRUE(mSouthToCall());
    mKeepDealNumbers(kFirstDeal + 5);
    const std::uint64_t before = host.mDealSerial();
    bool dealtUnderIt = true;
    m_ui.mWhileMessageBoxOpen([&] {
        mFrame().mPostCommand(NCmd::AdvanceToNextDeal);
        mStep(500);
        dealtUnderIt = host.mDealSerial() != before || mRuns(CDealNumberDlg::IDD).size() != dealNumbers + 1;
    });
    mFrame().mExecuteCommand(NCmd::ReturnToMainMenu);
    EXPECT_FALSE(dealtUnderIt);
    ASSERT_TRUE(mStepUntil([&] { return host.mDealSerial() != before; }));
    EXPECT_EQ(mRuns(CDealNumberDlg::IDD).size(), dealNumbers + 2);

    // Yes leaves the table, and the next deal asked for under it never
    // comes.
    ASSERT_TRUE(mSouthToCall());
    m_ui.mWhileMessageBoxOpen([&] {
        mFrame().mPostCommand(NCmd::AdvanceToNextDeal);
        mStep(300);
    });
    m_ui.mAnswerMessageBox(IDYES);
    mFrame().mExecuteCommand(NCmd::ReturnToMainMenu);
    ASSERT_TRUE(mAdvanceUntil([&] { return !mDoc().m_pOnlineSession; }));
    mAdvance(500);
    EXPECT_EQ(mRuns(CDealNumberDlg::IDD).size(), dealNumbers + 2);
    m_guest.mClose();
}

// Three people at the table: Hal, Gus and Eve (North, whose computer this
// test speaks for at Hal's). Gus asks to skip; Hal's question is still up
// when Eve's No comes: it closes at once, and Hal is told the request was
// denied, as Gus is. Asked again, Hal approves and waits for Eve: only
// Gus's table, which asked, shows the window that waits for the approval.
TEST_F(OnlineTwoTablesTest, EveryTablesQuestionAboutARequestClosesWhenAnotherPlayersNoDecidesIt)
{
    const std::string denied = "Gus's request to skip to the next deal has been denied by one or more players.\n"
                               "Play will continue on the current deal.";
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    for (COnlineSession* table : {&host, &m_guest}) {
        table->m_playerNames[3] = "Eve";
        ASSERT_TRUE(table->mTakeSeat(3, "Eve", "none,", NORTH));
    }
    ASSERT_TRUE(mSouthToCall());
    bool open = false;
    m_ui.mWhileMessageBoxOpen([&] {
        open = true;
        ASSERT_EQ(host.mReceive(3, COnlineMessages::mEncode(TOmRequestResult{NORTH, RES_DENIED, WEST, REQ_SKIP_DEAL, -1, -1,
                                                                               {host.m_deal, host.mMoment()}})),
                  COnlineSession::kQueued);
        mStep(200);
    });
    m_ui.mAnswerMessageBox(IDYES); // not given: the question closes first
    m_guest.mRequestNextDeal();
    ASSERT_TRUE(mStepUntil([&] { return mMessageCount(denied) == 1; }));
    EXPECT_TRUE(open);
    const auto asked = std::find_if(m_ui.mMessageBoxes().begin(), m_ui.mMessageBoxes().end(), [](const auto& box) {
        return box.m_request.m_text == "Gus has requested to skip the current deal.\nDo you approve?";
    });
    ASSERT_NE(asked, m_ui.mMessageBoxes().end());
    EXPECT_EQ(asked->m_answer.m_result, IDNO);
    ASSERT_TRUE(mStepUntil([&] { return !m_guest.mOwnRequestOpen(); }));
    EXPECT_EQ(m_guestHost.mEvents("message"), std::vector<std::string>{denied});
    EXPECT_EQ(host.m_phase, ONLINE_PLAYING);

    // Hal approves and waits for Eve; only Gus's table waits for approval.
    m_ui.mAnswerMessageBox(IDYES); // "Gus has requested to skip the current deal. ..."
    m_guest.mRequestNextDeal();
    ASSERT_TRUE(mStepUntil([&] { return host.m_waitingFor == WAIT_APPROVAL && host.m_approvals[SOUTH]; }));
    m_ui.mPaint(mView());
    mAdvance(100);
    EXPECT_FALSE(mFrame().m_pWaitingDlg->mIsVisible());
    EXPECT_FALSE(host.mOwnRequestOpen());
    EXPECT_TRUE(m_guest.mOwnRequestOpen());
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_guest.mClose();
}

// Hal, on his turn in the auction, asks to skip the deal, picks Pass with
// its key and presses Return in the bidding box, whose calls wait: "Your
// request is waiting ..." opens. Under it Gus approves and the skip is
// carried out: the box is one of the deal's, so it closes, and the bidding
// box that opened it stays until it has returned (what follows the box
// touches nothing of a window gone), then goes; the next deal's bidding
// box offers Hal his calls. Then the same box on the next deal, and under it
// the game ends: the box closes, and the game ends once it has returned.
TEST_F(OnlineTwoTablesTest, ABoxTheBiddingBoxOpensClosesWithTheDealAndTheGameBeforeTheBoxGoes)
{
    const std::string held =
        "Your request is waiting for the other players' answers.\nYou can call and play again once it is answered.";
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    ASSERT_TRUE(mSouthToCall());
    const std::uint64_t deal = host.mDealSerial();
    // Hal asks, and the box under which Gus's answer comes opens.
    auto askAndReturn = [&](std::function<void(CAuctionDlg*)> underTheBox) {
        m_ui.mAnswerMessageBox(IDYES); // "Are you sure you want to skip to the next deal?"
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::NextDeal));
        ASSERT_TRUE(host.mOwnRequestOpen());
        CAuctionDlg* box = mFrame().m_pAuctionDlg.get();
        ASSERT_NE(box, nullptr);
        bool ran = false;
        m_ui.mWhileMessageBoxOpen([&, box] {
            ran = true;
            underTheBox(box);
        });
        EXPECT_TRUE(box->OnKeyDown('P', NModifier::None));
        EXPECT_TRUE(box->OnKeyDown(NKey::Return, NModifier::None)); // box may be gone from here
        EXPECT_TRUE(ran);
        const auto shown = std::find_if(m_ui.mMessageBoxes().rbegin(), m_ui.mMessageBoxes().rend(),
                                        [&](const auto& b) { return b.m_request.m_text == held; });
        ASSERT_NE(shown, m_ui.mMessageBoxes().rend());
        EXPECT_NE(shown->m_request.m_group, 0); // one of the deal's boxes, which its end closes
    };

    askAndReturn([&](CAuctionDlg* box) {
        ASSERT_TRUE(mStepUntil([&] { return host.mDealSerial() != deal; }));
        mStep(500);
        EXPECT_EQ(mFrame().m_pAuctionDlg.get(), box);
        EXPECT_TRUE(box->mHasWindow());
    });
    ASSERT_TRUE(mStepUntil([&] {
        return host.m_phase == ONLINE_PLAYING && host.mDealSerial() > deal + 1 && mFrame().m_pAuctionDlg &&
               mFrame().m_pAuctionDlg->mHasWindow();
    }));
    ASSERT_TRUE(mSouthToCall());
    mAdvance(100);
    EXPECT_TRUE(mFrame().m_pAuctionDlg->mIsControlEnabled(CAuctionDlg::kPassId));

    // The game ends under the box.
    askAndReturn([&](CAuctionDlg* box) {
        mFrame().mExecuteCommand(NCmd::EndGame);
        mAdvance(300);
        EXPECT_EQ(mFrame().m_pAuctionDlg.get(), box);
        EXPECT_TRUE(box->mHasWindow());
        EXPECT_NE(mDoc().m_pOnlineSession, nullptr);
    });
    mAdvance(300);
    EXPECT_EQ(mDoc().m_pOnlineSession, nullptr);
    EXPECT_EQ(mFrame().m_pAuctionDlg, nullptr);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    m_guest.mClose();
}

// Hal's request waits for Gus; the waiting window's Cancel withdraws it:
// Gus is told, and so is Hal, who asked.
TEST_F(OnlineTwoTablesTest, WithdrawingTheUsersOwnRequestIsToldToHimAsToTheOthers)
{
    const std::string canceled = "The request was canceled, play will continue as before.";
    mSeatBoth();
    COnlineSession& host = *mDoc().m_pOnlineSession;
    ASSERT_TRUE(mSouthToCall());
    m_ui.mAnswerMessageBox(IDYES); // "Are you sure you want to skip to the next deal?"
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::NextDeal));
    ASSERT_TRUE(host.mOwnRequestOpen());
    m_ui.mPaint(mView());
    mAdvance(100);
    CWaitingForPlayersDlg& waiting = *mFrame().m_pWaitingDlg;
    ASSERT_TRUE(waiting.mIsVisible());
    ASSERT_TRUE(waiting.mIsCancelRole());
    EXPECT_NE(m_ui.mFocusedWindow(), &waiting); // the keys stay with the table
    waiting.mUserClick(IDCANCEL);
    EXPECT_FALSE(host.mOwnRequestOpen());
    mAdvance(100);
    EXPECT_EQ(mMessageCount(canceled), 1);
    ASSERT_TRUE(mStepUntil([&] { return !m_guest.mOwnRequestOpen() && !m_guestHost.mEvents("message").empty(); }));
    EXPECT_EQ(m_guestHost.mEvents("message").back(), canceled);
    EXPECT_EQ(host.m_phase, ONLINE_PLAYING);
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_guest.mClose();
}

} // namespace
