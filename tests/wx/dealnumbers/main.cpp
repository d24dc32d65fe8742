// The next deal chosen by number and entered by hand, on the desktop
// back-end, as a player goes through it:
//
//   wx_dealnumbers_smoke <pictures folder> <program folder>
//
// File > Play Vizozu opens "Deal Number": a number typed in is dealt at
// once, "+" deals the next (deal_number.png, and the table behind it as
// deal_number_table.png); OK keeps the deal, and Start Bidding's Cancel
// ends the game. With new-style numbers the same command opens "New Style
// Deal Number", where "+" carries up to the largest number, 29 digits
// (new_style_deal_number.png).
// With entered hands it opens "Enter Hand": South's thirteen cards and a
// few of North's are ticked (enter_hand.png, the hands on the table as
// enter_hand_table.png; the window clear of North's hand,
// enter_hand_over_table.png), Deal Rest deals the rest, and after the dealer
// and the vulnerability those hands are at the table.
//
// Message boxes are answered with their default button. Exits with 1 when
// a step did not come or a picture was not saved.

#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "display/EnterHandDlg.h"
#include "display/SelectDealerAndVulnerabilityDlg.h"
#include "display/StartBiddingDlg.h"
#include "model/Deal.h"
#include "settings/DealSource.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WaitFor.h"

#include <array>

namespace {

constexpr const char* kSmoke = "wx deal numbers smoke";
constexpr int kTickMs = 100;
constexpr int kPatienceMs = 120000;

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

using smoke::OpenMessageBox;
using smoke::OpenWindow;

// The cards ticked in Enter Hand: South's hand (AK82 KJ8 A764 T3), then
// five of North's (QJ AQ - A).
struct TEntered {
    TPlayer m_seat;
    int m_suit;
    char m_rank;
};
constexpr std::array<TEntered, 18> kEntered{{
    {SOUTH, SPADES, 'A'}, {SOUTH, SPADES, 'K'}, {SOUTH, SPADES, '8'}, {SOUTH, SPADES, '2'},
    {SOUTH, HEARTS, 'K'}, {SOUTH, HEARTS, 'J'}, {SOUTH, HEARTS, '8'},
    {SOUTH, DIAMONDS, 'A'}, {SOUTH, DIAMONDS, '7'}, {SOUTH, DIAMONDS, '6'}, {SOUTH, DIAMONDS, '4'},
    {SOUTH, CLUBS, 'T'}, {SOUTH, CLUBS, '3'},
    {NORTH, SPADES, 'Q'}, {NORTH, SPADES, 'J'}, {NORTH, HEARTS, 'A'}, {NORTH, HEARTS, 'Q'}, {NORTH, CLUBS, 'A'},
}};

// The rank bit of a rank letter, the deuce 1 up to the ace 4096.
int RankBit(char rank)
{
    const std::string ranks = "23456789TJQKA";
    return 1 << ranks.find(rank);
}

class CDealNumbers : smoke::CTimedSmoke {
public:
    CDealNumbers(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CTimedSmoke(kSmoke, backend, std::move(folder), kTickMs), m_app(app)
    {
    }

    void mStart()
    {
        mPlay(CGameSettings::kDealsByNumber, false);
        mSchedule();
    }

private:
    enum class EStage { OldStyle, NewStyle, Entered, Done };

    CTolvane15Doc& mDoc() { return *m_app.mDoc(); }
    CMainFrame& mFrame() { return *m_app.mFrame(); }
    void mSchedule()
    {
        CWx::mRunLater(kTickMs, [this] { mTick(); });
    }
    // The table as the view paints it now, whatever windows stand over it.
    void mShootTable(const char* name)
    {
        CTolvaneView& view = *m_app.mView();
        std::fprintf(stderr, "%s: %d ms, %s\n", kSmoke, m_waited, name);
        const TRect client = view.mClientRect();
        if (!CWx::mSavePaintedImage({client.mWidth(), client.mHeight()},
                                    [&view](CCanvas& canvas) { view.mNativePaint(canvas); },
                                    (m_folder / name).string()))
            Fail(std::string("no picture ") + name);
    }
    // True the first time a dialog is seen on the screen: the user fills
    // it in, and at the next tick its picture is taken.
    bool mFilling()
    {
        m_filled = !m_filled;
        return m_filled;
    }
    // File > Play Vizozu with the deal source and numbering style.
    void mPlay(int dealSourceType, bool newStyle)
    {
        CGameSettings& game = *mDoc().m_pGameSettings;
        game.m_dealSourceType = dealSourceType;
        game.m_newStyleDealNumbers = newStyle;
        game.m_dealSource.m_kind = CDealSource::mKindForType(dealSourceType, newStyle);
        game.m_ScoringMethod = 0;
        if (!mFrame().mUserCommand(NCmd::PlayVizozu))
            Fail("File > Play Vizozu is not enabled on the opening screen");
    }

    void mTick()
    {
        m_waited += kTickMs;
        if (m_waited > kPatienceMs) {
            Fail("the smoke did not get on; last step: " + m_step);
            mStop();
            return;
        }
        if (auto* box = OpenMessageBox()) {
            if (smoke::OnScreen(box))
                box->EndModal(wxID_OK);
            mSchedule();
            return;
        }
        CMainFrame& frame = mFrame();
        if (auto* dialog = OpenWindow<CDealNumberDlg>(frame))
            mOnDealNumber(*dialog);
        else if (auto* dialog = OpenWindow<CNewStyleDealNumberDlg>(frame))
            mOnNewStyle(*dialog);
        else if (auto* dialog = OpenWindow<CEnterHandDlg>(frame))
            mOnEnterHand(*dialog);
        else if (auto* dialog = OpenWindow<CSelectDealerAndVulnerabilityDlg>(frame))
            mOnDealer(*dialog);
        else if (auto* dialog = OpenWindow<CStartBiddingDlg>(frame))
            mOnStartBidding(*dialog);
        else if (mDoc().m_pGameSettings->m_mode < 2)
            mNextStage();
        if (m_stage == EStage::Done)
            mStop();
        else
            mSchedule();
    }

    void mOnDealNumber(CDealNumberDlg& dialog)
    {
        if (!smoke::IsOnScreen(&dialog))
            return;
        m_step = "Deal Number";
        const CTableSupervisor& table = *mDoc().m_pTableSupervisor;
        if (mFilling()) {
            if (dialog.mGetDlgItemText(CDealNumberDlg::IDC_NUMBER) != std::to_string(table.m_oldDealNumber))
                Fail("Deal Number does not show the number at the table");
            dialog.mUserType(CDealNumberDlg::IDC_NUMBER, "12345");
            dialog.mUserClick(CDealNumberDlg::IDC_PLUS);
            return;
        }
        if (table.m_oldDealNumber != 12346 || !(table.mGetOriginalDeal() == CDeal(12346)))
            Fail("Deal Number did not deal 12346");
        CVectorOfDigits number;
        CDeal(12346).mComputeNewDealNumber(number);
        if (dialog.mGetDlgItemText(CDealNumberDlg::IDC_NEW_STYLE) != number.mToString())
            Fail("Deal Number does not show the new-style number of deal 12346");
        mShoot(dialog, "deal_number.png");
        mShootTable("deal_number_table.png");
        dialog.mUserClick(IDOK);
    }

    void mOnNewStyle(CNewStyleDealNumberDlg& dialog)
    {
        if (!smoke::IsOnScreen(&dialog))
            return;
        m_step = "New Style Deal Number";
        if (mFilling()) {
            dialog.mUserType(CNewStyleDealNumberDlg::IDC_NUMBER, "53644737765488792839237439999");
            dialog.mUserClick(CNewStyleDealNumberDlg::IDC_PLUS);
            return;
        }
        // The largest number there is, all 29 digits in sight.
        const std::string largest = "53644737765488792839237440000";
        if (dialog.mGetDlgItemText(CNewStyleDealNumberDlg::IDC_NUMBER) != largest ||
            mDoc().m_pTableSupervisor->mGetNewDealNumber().mToString() != largest)
            Fail("\"+\" did not carry up to the largest number");
        mShoot(dialog, "new_style_deal_number.png");
        dialog.mUserClick(IDOK);
    }

    void mOnEnterHand(CEnterHandDlg& dialog)
    {
        if (!smoke::IsOnScreen(&dialog))
            return;
        m_step = "Enter Hand";
        if (mFilling()) {
            for (const TEntered& card : kEntered) {
                if (dialog.mGetCurSel(CEnterHandDlg::IDC_SEAT) != card.m_seat)
                    dialog.mUserSelect(CEnterHandDlg::IDC_SEAT, card.m_seat);
                if (!dialog.mUserClick(CEnterHandDlg::mBoxOf(TCard{card.m_suit, RankBit(card.m_rank)})))
                    Fail("a card box of Enter Hand could not be ticked");
            }
            return;
        }
        if (dialog.mGetDlgItemText(CEnterHandDlg::IDC_CARD_COUNT) != "5")
            Fail("Enter Hand does not count North's five cards");
        mShoot(dialog, "enter_hand.png");
        mShootTable("enter_hand_table.png");
        // North's cards are being entered: the dialog stands clear of
        // North's hand.
        const TRect north = mDoc().mHandRect(NORTH).value_or(TRect{});
        if (north.mIsEmpty() || !m_app.mView()->mClientToScreen(north).mIntersect(dialog.mWindowRect()).mIsEmpty())
            Fail("Enter Hand covers the hand being entered");
        mShoot(mFrame(), "enter_hand_over_table.png");
        dialog.mUserClick(CEnterHandDlg::IDC_DEAL_REST);
        m_entered = *mDoc().m_pEnteredDeal;
        if (!m_entered.mIsValid())
            Fail("Deal Rest did not complete the deal");
        dialog.mUserClick(IDOK);
    }

    void mOnDealer(CSelectDealerAndVulnerabilityDlg& dialog)
    {
        if (!smoke::IsOnScreen(&dialog))
            return;
        m_step = "Select Dealer and Vulnerability";
        dialog.mUserClick(CSelectDealerAndVulnerabilityDlg::IDC_NORTH + SOUTH);
        dialog.mUserClick(IDOK);
    }

    void mOnStartBidding(CStartBiddingDlg& dialog)
    {
        if (!smoke::IsOnScreen(&dialog))
            return;
        m_step = "Start Bidding";
        if (m_stage == EStage::Entered) {
            const CTableSupervisor& table = *mDoc().m_pTableSupervisor;
            if (!(table.mGetOriginalDeal() == m_entered) || table.m_dealer != SOUTH)
                Fail("the entered hands are not at the table with South dealing");
        }
        dialog.mUserClick(IDCANCEL);
    }

    // Back on the opening screen: the next way to choose a deal.
    void mNextStage()
    {
        switch (m_stage) {
        case EStage::OldStyle:
            m_stage = EStage::NewStyle;
            m_step = "File > Play Vizozu with new-style numbers";
            mPlay(CGameSettings::kDealsByNumber, true);
            break;
        case EStage::NewStyle:
            m_stage = EStage::Entered;
            m_step = "File > Play Vizozu with entered hands";
            mPlay(CGameSettings::kEnteredDeals, false);
            break;
        case EStage::Entered:
        case EStage::Done:
            m_stage = EStage::Done;
            break;
        }
    }

    CTolvane15App& m_app;
    EStage m_stage = EStage::OldStyle;
    std::string m_step = "File > Play Vizozu";
    bool m_filled = false;
    CDeal m_entered;
};

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<CDealNumbers> run;
    return smoke::RunDravSmoke(
        argc, argv, "wx_dealnumbers_smoke",
        [&](CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder) {
            run = std::make_unique<CDealNumbers>(app, backend, folder);
            run->mStart();
            return true;
        },
        [&] { run.reset(); });
}
