// The small windows of the running game: the claim with its scores, the
// last trick turned as the table is, and the message that closes itself.

#include "display/ClaimDlg.h"
#include "display/LastTrickDlg.h"
#include "display/TimedMessageDlg.h"
#include "table/ClaimScore.h"
#include "tests/app/DealFlowFixture.h"

#include <gtest/gtest.h>

namespace {

class RunningGameDialogsTest : public test::CDealFlowTest {
protected:
    // Four spades by South, not vulnerable, nine tricks played: North-South
    // have seven of them.
    CTableSupervisor& mNineTricksPlayed()
    {
        mDealWithContract(test::kGameDeal, SOUTH, "4S");
        CTableSupervisor& table = mTable();
        table.m_trickNumber = 9;
        table.m_tricksWon[NORTH_SOUTH] = 7;
        table.m_tricksWon[EAST_WEST] = 2;
        table.m_vulnerable[NORTH_SOUTH] = table.m_vulnerable[EAST_WEST] = false;
        return table;
    }
    std::vector<std::string> mClaimItems(TPlayer claimer, int choose = 0, int* claimed = nullptr)
    {
        CClaimDlg dialog(mTable(), claimer, &mFrame());
        std::vector<std::string> items;
        m_ui.mScriptDialog(CClaimDlg::IDD, [&](CDialogBase& d) {
            EXPECT_EQ(d.mGetCurSel(CClaimDlg::IDC_TRICKS), 0);
            items = d.mControl(CClaimDlg::IDC_TRICKS).m_items;
            d.mUserSelect(CClaimDlg::IDC_TRICKS, choose);
            d.mUserClick(IDOK);
        });
        EXPECT_EQ(dialog.mDoModal(), IDOK);
        if (claimed != nullptr)
            *claimed = dialog.m_tricksClaimed;
        return items;
    }
};

} // namespace

TEST_F(RunningGameDialogsTest, EachClaimShowsTheScoreFromTheClaimersSide)
{
    mNineTricksPlayed();
    int claimed = -1;
    EXPECT_EQ(mClaimItems(SOUTH, 2, &claimed),
              (std::vector<std::string>{"4  (+450)", "3  (+420)", "2  (-50)", "1  (-100)", "0  (-150)"}));
    EXPECT_EQ(claimed, 2);
    // A defender's claim leaves the declarer the rest; East sees North-South's
    // score turned round.
    EXPECT_EQ(mClaimItems(EAST),
              (std::vector<std::string>{"4  (+150)", "3  (+100)", "2  (+50)", "1  (-420)", "0  (-450)"}));
    EXPECT_EQ(CUt::mClaimScore(mTable(), WEST, 4), 150);
    EXPECT_EQ(CClaimDlg::mItemText(3, 0), "3  (=)");
    // Vulnerable, doubled: North claims for the declaring side.
    mTable().m_vulnerable[NORTH_SOUTH] = true;
    mTable().m_doubled = 1;
    EXPECT_EQ(CUt::mClaimScore(mTable(), NORTH, 4), 990);
    EXPECT_EQ(CUt::mClaimScore(mTable(), NORTH, 0), -800);
}

TEST_F(RunningGameDialogsTest, TheLastTrickTurnsWithTheTable)
{
    mDealWithContract(test::kGameDeal, SOUTH, "4S");
    CTableSupervisor& table = mTable();
    CLastTrickDlg window(mDoc(), &mFrame());
    ASSERT_TRUE(window.mHasWindow());
    auto texts = [&window] {
        std::vector<std::string> shown;
        for (int id : {CLastTrickDlg::IDC_TOP, CLastTrickDlg::IDC_RIGHT, CLastTrickDlg::IDC_BOTTOM, CLastTrickDlg::IDC_LEFT})
            shown.push_back(window.mGetDlgItemText(id));
        return shown;
    };
    window.mShowLastTrick();
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "", "", ""}));

    // The trick's cards by seat: North the ten of hearts, East the deuce,
    // South the ace, West the king; with spades trumps, East's deuce of
    // spades ruffs it. Each text names its seat; the leader's card and the
    // winner's are marked.
    const TCard bySeat[4] = {{2, 256}, {2, 1}, {2, 4096}, {2, 2048}};
    const TCard ruffed[4] = {{2, 256}, {3, 1}, {2, 4096}, {2, 2048}};
    struct TCase {
        int m_rotation;
        TPlayer m_leader;
        const TCard* m_cards;
        std::vector<std::string> m_texts; // top, right, bottom, left
    };
    const TCase cases[] = {
        {0, WEST, bySeat, {"North: 10H", "East: 2H", "South: AH won", "West: KH led"}},
        {0, NORTH, bySeat, {"North: 10H led", "East: 2H", "South: AH won", "West: KH"}},
        {2, EAST, bySeat, {"South: AH won", "West: KH", "North: 10H", "East: 2H led"}},
        {1, EAST, bySeat, {"West: KH", "North: 10H", "East: 2H led", "South: AH won"}},
        {3, SOUTH, bySeat, {"East: 2H", "South: AH led won", "West: KH", "North: 10H"}},
        {0, NORTH, ruffed, {"North: 10H led", "East: 2S won", "South: AH", "West: KH"}},
    };
    for (const TCase& c : cases) {
        table.m_trickNumber = 1;
        table.m_furthestTrick = 1;
        table.m_trickLeaders[0] = c.m_leader;
        for (int position = 0; position < 4; ++position)
            table.m_play(0, position) = c.m_cards[(c.m_leader + position) % 4];
        mDoc().m_pGuiSettings->m_rotation = c.m_rotation;
        window.mShowLastTrick();
        EXPECT_EQ(texts(), c.m_texts) << c.m_rotation << " " << c.m_leader;
    }
    table.m_trickNumber = 0;
    window.mShowLastTrick();
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(RunningGameDialogsTest, TheTimedMessageClosesItselfAfterItsSeconds)
{
    CTimedMessageDlg message(&mFrame());
    message.m_seconds = 5;
    message.m_text = "Your partner has left the table.";
    m_ui.mScriptDialog(CTimedMessageDlg::IDD, [this](CDialogBase& d) {
        EXPECT_EQ(d.mGetDlgItemText(CTimedMessageDlg::IDC_TEXT), "Your partner has left the table.");
        EXPECT_FALSE(d.mIsControlEnabled(IDCANCEL));
        m_ui.mLoop().mAdvance(4999);
        EXPECT_FALSE(d.mIsEnded());
        m_ui.mLoop().mAdvance(1);
        EXPECT_TRUE(d.mIsEnded());
    });
    EXPECT_EQ(message.mDoModal(), IDCANCEL);

    message.m_cancelAllowed = true;
    m_ui.mScriptDialog(CTimedMessageDlg::IDD, [this](CDialogBase& d) {
        EXPECT_TRUE(d.mIsControlEnabled(IDCANCEL));
        m_ui.mLoop().mAdvance(4000);
        d.mUserClick(IDOK);
        // The time running out later changes nothing.
        m_ui.mLoop().mAdvance(2000);
    });
    EXPECT_EQ(message.mDoModal(), IDOK);
}
