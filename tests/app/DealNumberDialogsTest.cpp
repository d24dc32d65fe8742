// Choosing the next deal by its number: "Deal Number" (old style) and "New
// Style Deal Number", which deal as the user types, and the next deal of
// ordinary play when the deal source asks for numbers.

#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "display/StartBiddingDlg.h"
#include "model/Deal.h"
#include "settings/DealSource.h"
#include "platform/ui/DataExchange.h"
#include "tests/app/DealFlowFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OldStyle = CDealNumberDlg;
using NewStyle = CNewStyleDealNumberDlg;

// The largest new-style number: one for every deal there is.
const std::string kLargest = "53644737765488792839237440000";

// The document's own host, counting the deals dealt by number through it.
class CCountingHost final : public CDealHost {
public:
    explicit CCountingHost(CTolvane15Doc& doc) : m_doc(doc) {}

    CTableSupervisor* mTable() override { return m_doc.mTable(); }
    int mGamePhase() const override { return m_doc.mGamePhase(); }
    CGameSettings& mGameSettings() override { return m_doc.mGameSettings(); }
    CGuiSettings& mGuiSettings() override { return m_doc.mGuiSettings(); }
    CTableCommand& mTableCommand() override { return m_doc.mTableCommand(); }
    int mRunTableCommand(bool withBookkeeping) override
    {
        m_deals += m_doc.m_command.m_verb == CV_NEXT_DEAL_SPECIFIED ? 1 : 0;
        return m_doc.mRunTableCommand(withBookkeeping);
    }
    void mTableChanged() override { m_doc.mTableChanged(); }
    void mPostToFrame(int command) override { m_doc.mPostToFrame(command); }
    void mHideLastTrickWindow() override {}
    void mGiveBackSeats() override {}
    bool mIsOnlineConnected() const override { return false; }

    int m_deals = 0;

private:
    CTolvane15Doc& m_doc;
};

class DealNumberDialogsTest : public test::CDealFlowTest {
protected:
    // An ordinary game at the table with the deal of the old-style number,
    // its first call made.
    void mTableAtNumber(int number)
    {
        CTolvane15Doc& doc = mDoc();
        doc.m_pGameSettings->m_mode = 3;
        doc.m_pGameSettings->m_gameKind = CGameSettings::kNormalGame;
        ASSERT_TRUE(doc.mCreateTableSupervisor());
        doc.m_command.m_oldDealNumber = number;
        doc.m_command.m_newDealNumber = CVectorOfDigits(0);
        doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
        doc.mRunCommand(true);
        // The first call: a pass for a person, else the computer's.
        doc.m_command.m_call = 0;
        doc.m_command.m_verb = doc.mIsHuman(mTable().m_seatToAct) ? CV_CALL : CV_STEP_FORWARD;
        doc.mRunCommand(true);
        ASSERT_EQ(doc.m_lastStatus, TS_NO_ERROR);
        ASSERT_EQ(mTable().m_callCount, 1);
    }
    static std::string mNewNumberOf(const CDeal& deal)
    {
        CVectorOfDigits number;
        deal.mComputeNewDealNumber(number);
        return number.mToString();
    }
    std::string mNewNumberAtTable() { return mNewNumberOf(mTable().mGetOriginalDeal()); }

    // Runs the dialog on the counting host with the script.
    template <class TDialog>
    int mRun(CCountingHost& host, std::function<void(CDialogBase&)> script)
    {
        m_ui.mScriptDialog(TDialog::IDD, std::move(script));
        TDialog dialog(host, &mFrame());
        return dialog.mDoModal();
    }
};

} // namespace

TEST_F(DealNumberDialogsTest, DealNumberDealsAsTheUserTypesAndShowsTheNewStyleNumber)
{
    mTableAtNumber(7);
    CCountingHost host(mDoc());
    const int result = mRun<OldStyle>(host, [&](CDialogBase& d) {
        // Opening deals the table's number anew; the -1 the dialog starts
        // with is never dealt.
        EXPECT_EQ(host.m_deals, 1);
        EXPECT_EQ(mTable().m_callCount, 0);
        EXPECT_EQ(mTable().m_oldDealNumber, 7);
        EXPECT_EQ(d.mGetDlgItemText(OldStyle::IDC_NUMBER), "7");
        EXPECT_EQ(d.mEditSelection(OldStyle::IDC_NUMBER), std::make_pair(0, 1));
        EXPECT_EQ(d.mGetDlgItemText(OldStyle::IDC_NEW_STYLE), mNewNumberOf(CDeal(7)));

        // Digits only: the letter is refused as it is typed.
        d.mUserType(OldStyle::IDC_NUMBER, "12a3");
        EXPECT_EQ(d.mGetDlgItemText(OldStyle::IDC_NUMBER), "123");
        EXPECT_EQ(mTable().m_oldDealNumber, 123);
        EXPECT_EQ(mTable().mGetOriginalDeal(), CDeal(123));
        EXPECT_EQ(d.mGetDlgItemText(OldStyle::IDC_NEW_STYLE), mNewNumberAtTable());

        // An emptied number deals deal 1 and the edit stays empty.
        d.mUserType(OldStyle::IDC_NUMBER, "");
        EXPECT_EQ(d.mGetDlgItemText(OldStyle::IDC_NUMBER), "");
        EXPECT_EQ(mTable().m_oldDealNumber, 1);
        // A typed 0 deals deal 1 as well.
        d.mUserType(OldStyle::IDC_NUMBER, "0");
        EXPECT_EQ(mTable().m_oldDealNumber, 1);
        EXPECT_EQ(mTable().mGetOriginalDeal(), CDeal(1));

        // "-" at 1 stays at 1 and deals it again, twice: through the edit
        // and by the button; "+" the same.
        d.mUserType(OldStyle::IDC_NUMBER, "1");
        int before = host.m_deals;
        d.mUserClick(OldStyle::IDC_MINUS);
        EXPECT_EQ(d.mGetDlgItemText(OldStyle::IDC_NUMBER), "1");
        EXPECT_EQ(host.m_deals - before, 2);
        EXPECT_EQ(mTable().m_oldDealNumber, 1);
        before = host.m_deals;
        d.mUserClick(OldStyle::IDC_PLUS);
        EXPECT_EQ(d.mGetDlgItemText(OldStyle::IDC_NUMBER), "2");
        EXPECT_EQ(host.m_deals - before, 2);
        EXPECT_EQ(mTable().m_oldDealNumber, 2);
        EXPECT_EQ(d.mGetDlgItemText(OldStyle::IDC_NEW_STYLE), mNewNumberOf(CDeal(2)));
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // OK keeps the deal shown.
    EXPECT_EQ(mTable().m_oldDealNumber, 2);
    EXPECT_EQ(mDoc().m_phase, START_OF_AUCTION);
}

TEST_F(DealNumberDialogsTest, DealNumberDealsNothingForDigitsBeyondTheLargestInt)
{
    mTableAtNumber(7);
    CCountingHost host(mDoc());
    const int result = mRun<OldStyle>(host, [&](CDialogBase& d) {
        const int before = host.m_deals;
        for (const char* text : {"2147483648", "99999999999999999999"}) {
            d.mUserType(OldStyle::IDC_NUMBER, text);
            EXPECT_EQ(host.m_deals, before) << text;
            EXPECT_EQ(mTable().m_oldDealNumber, 7) << text;
        }
        // OK says the number is no integer and the dialog stays; so does an
        // empty number.
        d.mUserEnter();
        EXPECT_FALSE(d.mIsEnded());
        d.mUserType(OldStyle::IDC_NUMBER, "");
        d.mUserEnter();
        EXPECT_FALSE(d.mIsEnded());
        EXPECT_EQ(mMessageCount(NDataExchangeText::Integer), 2);
        // The largest int is a deal, and "+" stays on it.
        d.mUserType(OldStyle::IDC_NUMBER, "2147483647");
        EXPECT_EQ(mTable().m_oldDealNumber, 2147483647);
        d.mUserClick(OldStyle::IDC_PLUS);
        EXPECT_EQ(d.mGetDlgItemText(OldStyle::IDC_NUMBER), "2147483647");
        EXPECT_EQ(mTable().m_oldDealNumber, 2147483647);
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(DealNumberDialogsTest, ShowAllHandsStartsAsTheHandsAreShownAndAsksTheMainWindow)
{
    mTableAtNumber(7);
    CCountingHost host(mDoc());
    int posted = 0;
    mFrame().mOnCommand(NCmd::ShowAll, [&posted] { ++posted; });
    for (bool allShown : {false, true}) {
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            mDoc().m_pGuiSettings->m_showHand[seat] = allShown || seat == SOUTH;
        mRun<OldStyle>(host, [&](CDialogBase& d) {
            EXPECT_EQ(d.mIsDlgButtonChecked(OldStyle::IDC_SHOW_ALL), allShown ? 1 : 0);
            d.mUserClick(OldStyle::IDC_SHOW_ALL);
            m_ui.mLoop().mPump();
        });
        // "New Style" starts with the box clear whatever is shown.
        mRun<NewStyle>(host, [&](CDialogBase& d) {
            EXPECT_EQ(d.mIsDlgButtonChecked(NewStyle::IDC_SHOW_ALL), 0);
            d.mUserClick(NewStyle::IDC_SHOW_ALL);
            m_ui.mLoop().mPump();
        });
    }
    EXPECT_EQ(posted, 4);
}

TEST_F(DealNumberDialogsTest, NewStyleDealsEveryNumberItShows)
{
    mTableAtNumber(7);
    const std::string atTable = mNewNumberAtTable();
    CCountingHost host(mDoc());
    auto dealt = [this] { return mTable().mGetNewDealNumber().mToString(); };
    const int result = mRun<NewStyle>(host, [&](CDialogBase& d) {
        EXPECT_EQ(host.m_deals, 1);
        EXPECT_EQ(mTable().m_callCount, 0);
        EXPECT_EQ(d.mGetDlgItemText(NewStyle::IDC_NUMBER), atTable);
        EXPECT_EQ(dealt(), atTable);

        struct TCase {
            const char* m_entered;
            bool m_pasted;
            const char* m_shown;
            const char* m_dealt;
        };
        const std::string aboveLargest = "53644737765488792839237440001";
        const TCase cases[] = {
            {"000123", false, "1", "1"},
            {"12a3", false, "123", "123"},
            {"12a3", true, "12a3", "123"},
            {"", false, "1", "1"},
            {"x", true, "1", "1"},
            {kLargest.c_str(), false, kLargest.c_str(), kLargest.c_str()},
            {aboveLargest.c_str(), false, "1", "1"},
            {"999999999999999999999999999999", false, "1", "1"}, // 30 nines: 29 go in
        };
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.m_entered);
            if (c.m_pasted)
                d.mUserPaste(NewStyle::IDC_NUMBER, c.m_entered);
            else
                d.mUserType(NewStyle::IDC_NUMBER, c.m_entered);
            EXPECT_EQ(d.mGetDlgItemText(NewStyle::IDC_NUMBER), c.m_shown);
            EXPECT_EQ(dealt(), c.m_dealt);
        }

        // "+" and "-" deal once, carrying through the digits; "-" stays at 1
        // and "+" on the largest number starts at 1 again.
        struct TStep {
            const char* m_from;
            int m_button;
            const char* m_to;
        };
        const TStep steps[] = {{"99", NewStyle::IDC_PLUS, "100"},     {"100", NewStyle::IDC_MINUS, "99"},
                               {"1", NewStyle::IDC_MINUS, "1"},       {"2", NewStyle::IDC_MINUS, "1"},
                               {kLargest.c_str(), NewStyle::IDC_PLUS, "1"}};
        for (const TStep& step : steps) {
            SCOPED_TRACE(step.m_from);
            d.mUserType(NewStyle::IDC_NUMBER, step.m_from);
            const int before = host.m_deals;
            d.mUserClick(step.m_button);
            EXPECT_EQ(host.m_deals - before, 1);
            EXPECT_EQ(d.mGetDlgItemText(NewStyle::IDC_NUMBER), step.m_to);
            EXPECT_EQ(dealt(), step.m_to);
        }
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dealt(), "1");
}

TEST_F(DealNumberDialogsTest, TheNextDealByNumberComesFromTheDialogOfTheNumberingStyle)
{
    CGameSettings& game = *mDoc().m_pGameSettings;
    ASSERT_EQ(game.m_dealSourceType, CGameSettings::kDealsByNumber);
    for (bool newStyle : {false, true}) {
        SCOPED_TRACE(newStyle ? "new style" : "old style");
        game.m_newStyleDealNumbers = newStyle;
        game.m_dealSource.m_kind = CDealSource::mKindForType(game.m_dealSourceType, newStyle);
        const int dialog = newStyle ? NewStyle::IDD : OldStyle::IDD;
        const int bidding = mRunsOf(CStartBiddingDlg::IDD);
        // Cancel: back to the opening screen.
        EXPECT_TRUE(mFrame().mUserCommand(NCmd::PlayVizozu));
        m_ui.mLoop().mPump();
        EXPECT_EQ(mRunsOf(dialog), 1);
        EXPECT_LT(game.m_mode, 2);

        // OK: the deal chosen is bid.
        m_ui.mScriptDialog(dialog, [](CDialogBase& d) {
            d.mUserType(OldStyle::IDC_NUMBER, "42");
            d.mUserEnter();
        });
        m_ui.mScriptDialog(CStartBiddingDlg::IDD, [this](CDialogBase& d) {
            EXPECT_EQ(mDoc().m_phase, START_OF_AUCTION);
            d.mUserClick(CStartBiddingDlg::IDC_BID);
        });
        EXPECT_TRUE(mFrame().mUserCommand(NCmd::PlayVizozu));
        m_ui.mLoop().mPump();
        EXPECT_EQ(mRunsOf(dialog), 2);
        EXPECT_EQ(mRunsOf(CStartBiddingDlg::IDD) - bidding, 1);
        EXPECT_EQ(game.m_mode, 3);
        if (newStyle)
            EXPECT_EQ(mTable().mGetNewDealNumber().mToString(), "42");
        else
            EXPECT_EQ(mTable().m_oldDealNumber, 42);
        mFrame().mExecuteCommand(NCmd::EndGame);
    }
}
