// DRAV at an online table: File > Play Online... hosts a table, the lobby
// seats the host and starts the game, the commands that change the common
// deal go to the session, and the end of the game ends the session and puts
// every setting back.

#include "app/AuctionDlg.h"
#include "app/ChatBar.h"
#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "app/OnlineConnectDlg.h"
#include "app/WaitingForPlayersDlg.h"
#include "display/TableDisplay.h"
#include "tests/app/DravFixture.h"

#include <gtest/gtest.h>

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
    // the next one.
    void mKeepDealNumbers()
    {
        for (int deal = 0; deal < 2; ++deal)
            m_ui.mScriptDialog(CDealNumberDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDOK); });
    }

    // A click in the middle of a lobby button.
    void mClickLobby(int code)
    {
        const TRect& r = NOnlineLobby::kButtonRects[static_cast<std::size_t>(code)];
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

// With a person declaring North, South is dummy: the commands that ask the
// others wait for the declarer, and the host's room settings decide the
// showing of hands and the reviews.
TEST_F(OnlineFrameTest, TheUserAsDummyAndTheHostsAnalysisChoiceDisableCommands)
{
    mHost();
    COnlineSession& session = *mDoc().m_pOnlineSession;
    mClickLobby(SOUTH);
    mClickLobby(5);
    session.m_playerNames[2] = "Ann";
    ASSERT_TRUE(session.mTakeSeat(2, "Ann", "none,", NORTH));
    session.m_seatReady[NORTH] = true;
    mKeepDealNumbers();
    mClickLobby(6);
    ASSERT_TRUE(mAdvanceUntil([&] { return mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow(); }));
    CTolvane15Doc& doc = mDoc();
    mFrame().mDestroyBiddingBox();
    doc.m_command.m_contract = TContract{NORTH, test::CallFromText("4S"), 0};
    doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
    doc.mRunCommand(true);
    ASSERT_EQ(doc.m_phase, START_OF_CARDPLAY);
    EXPECT_TRUE(session.mIsHumanDummy(SOUTH));
    for (int id : {NCmd::TakeBack, NCmd::Hint, NCmd::Claim, NCmd::NextDeal})
        EXPECT_FALSE(mFrame().mIsCommandEnabled(id)) << id;
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::ShowAll));
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::ReviewBidding));
    doc.m_pGuiSettings->m_analysisDisabled = true;
    for (int id : {NCmd::ShowAll, NCmd::ShowEastWest, NCmd::ShowNorthSouth, NCmd::ReviewBidding, NCmd::ReviewPlay})
        EXPECT_FALSE(mFrame().mIsCommandEnabled(id)) << id;
    mFrame().mExecuteCommand(NCmd::EndGame);
    EXPECT_FALSE(doc.m_pGuiSettings->m_analysisDisabled);
}

} // namespace
