// How a deal of ordinary play starts: the Start Bidding dialog and its
// choices, Specify Contract with the computer's proposal and the opening
// lead, Rotate Hands, and Select Dealer and Vulnerability.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "display/SelectDealerAndVulnerabilityDlg.h"
#include "display/SpecifyContractDlg.h"
#include "display/StartBiddingDlg.h"
#include "display/RotateHandsDlg.h"
#include "tests/app/DealFlowFixture.h"

#include <gtest/gtest.h>

namespace {

using Specify = CSpecifyContractDlg;

// A dialog's answer is scripted through m_ui before the call that opens it, and the script runs
// while that dialog is open. Tests that check a posted command replace its handler with mOnCommand
// and pump the message loop before they read the result.
class SetUpDialogsTest : public test::CDealFlowTest {
protected:
    // Start Bidding answered with the button.
    void mStartBiddingWith(int button)
    {
        m_ui.mScriptDialog(CStartBiddingDlg::IDD, [button](CDialogBase& d) { d.mUserClick(button); });
        mFrame().mStartBidding();
        // Specify Contract opens once the engine has bid the deal.
        mLetWorkerFinish();
    }
    // The pointer is tested first because there may be no box object at all, and a box object may
    // exist without a window.
    bool mBoxShown() { return mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow(); }
};

} // namespace

TEST_F(SetUpDialogsTest, SpecifyContractProposesTheComputersContractAndLeavesTheAuctionEmpty)
{
    struct TCase {
        const char* m_deal;
        std::vector<std::string> m_shown; // level, suit, declarer, doubling
    };
    // A deal that is passed out gives no contract to propose, so the dialog is expected to start
    // from one club by North, undoubled.
    const TCase cases[] = {{test::kGameDeal, {"4", "Spades", "North", "None"}},
                           {test::kPassedOutDeal, {"1", "Clubs", "North", "None"}}};
    for (const TCase& c : cases) {
        mOrdinaryTable(c.m_deal);
        std::vector<std::string> shown;
        m_ui.mScriptDialog(Specify::IDD, [&](CDialogBase& d) {
            // The ids are read in the order in which m_shown lists its texts, because the two
            // vectors are compared element by element.
            for (int id : {Specify::IDC_LEVEL, Specify::IDC_STRAIN, Specify::IDC_DECLARER, Specify::IDC_DOUBLING})
                shown.push_back(mChosen(d, id));
            EXPECT_EQ(mTable().m_callCount, 0);
            EXPECT_EQ(mDoc().m_phase, START_OF_AUCTION);
            // The lead's part waits for its box.
            for (int id : {Specify::IDC_LEAD_GROUP, Specify::IDC_LEAD_RANK, Specify::IDC_LEAD_SUIT})
                EXPECT_FALSE(d.mIsControlEnabled(id));
            d.mUserClick(Specify::IDC_SPECIFY_LEAD);
            EXPECT_TRUE(d.mIsControlEnabled(Specify::IDC_LEAD_RANK));
        });
        Specify dialog(mDoc(), &mFrame());
        // The script neither presses OK nor ends the dialog, and a dialog left that way is
        // expected to report IDCANCEL.
        EXPECT_EQ(dialog.mDoModal(), IDCANCEL);
        EXPECT_EQ(shown, c.m_shown) << c.m_deal;
        mDoc().mDestroyTableSupervisor();
    }
}

TEST_F(SetUpDialogsTest, TheShowButtonsShowOneChoiceAtATime)
{
    mOrdinaryTable();
    std::vector<int> posted;
    // Recorders stand in for the real handlers. Each lambda copies its id, as the loop variable is
    // gone by the time the command arrives, but shares the one posted vector.
    for (int id : {NCmd::ShowAll, NCmd::ShowEastWest, NCmd::ShowNorthSouth})
        mFrame().mOnCommand(id, [&posted, id] { posted.push_back(id); });
    m_ui.mScriptDialog(Specify::IDD, [this](CDialogBase& d) {
        d.mUserClick(Specify::IDC_SHOW_ALL);
        d.mUserClick(Specify::IDC_SHOW_NORTH_SOUTH);
        d.mUserClick(Specify::IDC_SHOW_EAST_WEST);
        EXPECT_EQ(d.mIsDlgButtonChecked(Specify::IDC_SHOW_EAST_WEST), 1);
        EXPECT_EQ(d.mIsDlgButtonChecked(Specify::IDC_SHOW_ALL), 0);
        EXPECT_EQ(d.mIsDlgButtonChecked(Specify::IDC_SHOW_NORTH_SOUTH), 0);
        // The clicks post their commands, so the recorders run only once the loop is pumped.
        m_ui.mLoop().mPump();
    });
    Specify dialog(mDoc(), &mFrame());
    dialog.mDoModal();
    EXPECT_EQ(posted, (std::vector<int>{NCmd::ShowAll, NCmd::ShowNorthSouth, NCmd::ShowEastWest}));
}

TEST_F(SetUpDialogsTest, AnOpeningLeadTheLeaderLacksIsRefused)
{
    mOrdinaryTable();
    // Four spades by North: East leads, and holds no spade ace.
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& d) { d.mUserClick(CStartBiddingDlg::IDC_SPECIFY); });
    m_ui.mScriptDialog(Specify::IDD, [this](CDialogBase& d) {
        d.mUserClick(Specify::IDC_SPECIFY_LEAD);
        // List positions count up from the deuce at 0, so the ace is 12 and the queen 10; the same
        // queen is rank 1024, or 1 << 10, in the card checked after the play.
        d.mUserSelect(Specify::IDC_LEAD_RANK, 12); // ace
        d.mUserSelect(Specify::IDC_LEAD_SUIT, SPADES);
        d.mUserClick(IDOK);
        EXPECT_FALSE(d.mIsEnded());
        const auto& refusal = m_ui.mMessageBoxes().back().m_request;
        EXPECT_EQ(refusal.m_text, "The specified opening lead is not in the defender's hand.");
        EXPECT_EQ(refusal.m_caption, "Specify Contract");
        EXPECT_EQ(refusal.m_flags & MB_ICONMASK, MB_ICONSTOP);
        d.mUserSelect(Specify::IDC_LEAD_RANK, 10); // queen
        d.mUserSelect(Specify::IDC_LEAD_SUIT, HEARTS);
        d.mUserClick(IDOK);
        EXPECT_TRUE(d.mIsEnded());
    });
    mFrame().mStartBidding();
    // The computer bids the deal out on the engine's thread first.
    EXPECT_TRUE(mView().mIsBusy());
    mLetWorkerFinish();
    // The lead is played for the computer's East, who is the computer's
    // again for the rest; a computer North declares for the user's South,
    // whose seat turns to the top.
    const CTableSupervisor& table = mTable();
    EXPECT_EQ(mDoc().m_phase, DURING_CARDPLAY);
    // A bid is coded as 16 times its level plus its strain: four spades is 64 + 3 = 67.
    EXPECT_EQ(table.m_contractBid, 16 * 4 + SPADES);
    EXPECT_EQ(table.m_declarer, NORTH);
    EXPECT_TRUE(table.m_play(0, 0) == (TCard{HEARTS, 1024}));
    EXPECT_FALSE(table.m_humanNow[EAST] || table.m_humanThisDeal[EAST] || table.m_humanPermanently[EAST]);
    EXPECT_FALSE(mDoc().m_pGuiSettings->m_handShown[EAST]);
    EXPECT_EQ(mMessageCount("North is declarer.  Rotating all 4 hands. You will be playing for North."), 1);
    EXPECT_EQ(mDoc().m_pGuiSettings->m_rotation, 2);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 3);
    EXPECT_TRUE(m_ui.mLoop().mHasTimer(mView(), CTolvaneView::kGameStepTimer));
    // With the contract specified the auction is skipped, so no bidding box may appear.
    EXPECT_FALSE(mBoxShown());
}

TEST_F(SetUpDialogsTest, StartBiddingChoices)
{
    // Bid for the contract: the bidding box.
    mOrdinaryTable();
    mStartBiddingWith(CStartBiddingDlg::IDC_BID);
    EXPECT_TRUE(mBoxShown());
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 3);
    mFrame().mDestroyBiddingBox();

    // Specify cancelled: the deal is bid after all.
    mStartBiddingWith(CStartBiddingDlg::IDC_SPECIFY);
    EXPECT_TRUE(mBoxShown());
    EXPECT_EQ(mDoc().m_phase, START_OF_AUCTION);
    mFrame().mDestroyBiddingBox();

    int next = 0;
    int ended = 0;
    // Counters replace the real handlers, so neither command really leaves the deal while both
    // choices are tried in turn. A count of exactly one each also shows that neither choice
    // triggers the other's command.
    mFrame().mOnCommand(NCmd::AdvanceToNextDeal, [&next] { ++next; });
    mFrame().mOnCommand(NCmd::EndGame, [&ended] { ++ended; });
    mStartBiddingWith(CStartBiddingDlg::IDC_NEXT_DEAL);
    mStartBiddingWith(IDCANCEL);
    m_ui.mLoop().mPump();
    EXPECT_EQ(next, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(mBoxShown());

    // While a saved deal's hands are entered there is no next deal and no
    // turning of the hands.
    mDoc().m_pGuiSettings->m_dealFileMode = 2;
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& d) {
        EXPECT_FALSE(d.mIsControlEnabled(CStartBiddingDlg::IDC_NEXT_DEAL));
        EXPECT_FALSE(d.mIsControlEnabled(CStartBiddingDlg::IDC_ROTATE));
        EXPECT_TRUE(d.mIsControlEnabled(CStartBiddingDlg::IDC_SPECIFY));
        EXPECT_TRUE(d.mIsControlEnabled(CStartBiddingDlg::IDC_BID));
        d.mEndDialog(IDCANCEL);
    });
    CStartBiddingDlg dialog(mDoc(), &mFrame());
    dialog.mDoModal();
}

TEST_F(SetUpDialogsTest, RotateHandsTurnsTheDealAndKeepsDealerAndVulnerability)
{
    mOrdinaryTable();
    CTableSupervisor& table = mTable();
    table.m_vulnerable[EAST_WEST] = true;
    // This is a copy, so it keeps the hands as they were when the table's deal is turned.
    const CDeal before = table.mGetCurrentDeal();
    const TPlayer dealer = table.m_dealer;
    m_ui.mScriptDialog(CRotateHandsDlg::IDD, [](CDialogBase& d) {
        EXPECT_EQ(d.mIsDlgButtonChecked(CRotateHandsDlg::IDC_EAST), 1);
        // Choosing North turns the deal by two seats: the hand of seat s goes to (s + 2) % 4, so
        // South's (2) lands at North (0) and East's (1) at West (3).
        d.mUserClick(CRotateHandsDlg::IDC_NORTH);
        d.mUserClick(IDOK);
    });
    mStartBiddingWith(CStartBiddingDlg::IDC_ROTATE);
    // The table is asked for again instead of going through the reference taken earlier, so the
    // checks hold even if turning the hands replaced the table object.
    const CDeal after = mTable().mGetCurrentDeal();
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        EXPECT_TRUE(after.mHand((seat + 2) % 4) == before.mHand(seat)) << seat;
    EXPECT_EQ(mTable().m_dealer, dealer);
    EXPECT_FALSE(mTable().m_vulnerable[NORTH_SOUTH]);
    EXPECT_TRUE(mTable().m_vulnerable[EAST_WEST]);
    EXPECT_EQ(mDoc().m_phase, START_OF_AUCTION);
    EXPECT_TRUE(mBoxShown());

    // Closed any other way, the game ends.
    mFrame().mDestroyBiddingBox();
    int ended = 0;
    mFrame().mOnCommand(NCmd::EndGame, [&ended] { ++ended; });
    // Rotate Hands has no script this time, so it closes without OK, and that must post the end of
    // the game rather than start the bidding.
    mStartBiddingWith(CStartBiddingDlg::IDC_ROTATE);
    m_ui.mLoop().mPump();
    EXPECT_EQ(ended, 1);
}

TEST_F(SetUpDialogsTest, SelectDealerAndVulnerability)
{
    CSelectDealerAndVulnerabilityDlg dialog(&mFrame());
    m_ui.mScriptDialog(CSelectDealerAndVulnerabilityDlg::IDD, [](CDialogBase& d) {
        EXPECT_EQ(d.mIsDlgButtonChecked(CSelectDealerAndVulnerabilityDlg::IDC_NORTH), 1);
        EXPECT_EQ(d.mIsDlgButtonChecked(CSelectDealerAndVulnerabilityDlg::IDC_NEITHER), 1);
        // The seat buttons' ids run in seat order from North, so adding WEST (3) gives West's.
        d.mUserClick(CSelectDealerAndVulnerabilityDlg::IDC_NORTH + WEST);
        d.mUserClick(CSelectDealerAndVulnerabilityDlg::IDC_EAST_WEST);
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(dialog.mDoModal(), IDOK);
    EXPECT_EQ(dialog.m_dealer, WEST);
    EXPECT_EQ(dialog.m_vulnerability, 2);
}
