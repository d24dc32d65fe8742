// Entering a deal by hand: the Enter Hand dialog with its card boxes, Deal
// Rest and Clear Hands, and the next deal of ordinary play when the deal
// source is entered hands.

#include "app/CommandIds.h"
#include "display/EnterHandDlg.h"
#include "display/SelectDealerAndVulnerabilityDlg.h"
#include "display/StartBiddingDlg.h"
#include "settings/DealSource.h"
#include "tests/app/DealFlowFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Enter = CEnterHandDlg;

const std::string kThirteenCards = "Each hand can only have 13 cards.";
const std::string kDealTheRest = "Each hand must have 13 cards. Do you want to randomly deal the remaining cards?";

class EnterHandTest : public test::CDealFlowTest {
protected:
    // Runs Enter Hand on the deal with the script.
    int mEnter(CDeal& deal, std::function<void(CDialogBase&)> script)
    {
        m_ui.mScriptDialog(Enter::IDD, std::move(script));
        Enter dialog(mDoc(), deal, &mFrame());
        return dialog.mDoModal();
    }
    static int mBox(int suit, int rank) { return Enter::mBoxOf(TCard{suit, rank}); }
    static int mCount(const CDialogBase& d) { return std::stoi(d.mGetDlgItemText(Enter::IDC_CARD_COUNT)); }
    static std::vector<int> mAllBoxes()
    {
        std::vector<int> boxes;
        for (int first : {Enter::IDC_FIRST_CLUB, Enter::IDC_FIRST_DIAMOND, Enter::IDC_FIRST_HEART, Enter::IDC_FIRST_SPADE})
            for (int k = 0; k < 13; ++k)
                boxes.push_back(first + k);
        return boxes;
    }
};

constexpr int kAce = 4096;
constexpr int kKing = 2048;
constexpr int kDeuce = 1;

} // namespace

TEST_F(EnterHandTest, TheBoxesShowTheChosenSeatsCardsAndOnlyCardsNoOtherSeatHolds)
{
    CDeal deal;
    deal.mAddCard(NORTH, TCard{SPADES, kAce});
    deal.mAddCard(EAST, TCard{HEARTS, kKing});
    deal.mAddCard(SOUTH, TCard{CLUBS, kDeuce});
    const int result = mEnter(deal, [&](CDialogBase& d) {
        // South is chosen; the cards of North and East cannot be ticked and
        // show no tick.
        EXPECT_EQ(d.mGetCurSel(Enter::IDC_SEAT), SOUTH);
        EXPECT_EQ(mCount(d), 1);
        EXPECT_EQ(d.mIsDlgButtonChecked(mBox(CLUBS, kDeuce)), 1);
        for (int box : {mBox(SPADES, kAce), mBox(HEARTS, kKing)}) {
            EXPECT_FALSE(d.mIsControlEnabled(box));
            EXPECT_EQ(d.mIsDlgButtonChecked(box), 0);
        }
        // Box 1509 + k is the club of rank bit 1 << (12 - k), the ace first.
        for (int k = 0; k < 13; ++k) {
            const TCard club{CLUBS, 1 << (12 - k)};
            EXPECT_EQ(Enter::mBoxOf(club), Enter::IDC_FIRST_CLUB + k);
            if (k != 12) {
                EXPECT_TRUE(d.mUserClick(Enter::IDC_FIRST_CLUB + k));
            }
            EXPECT_TRUE(deal.mHand(SOUTH).m_holdings[CLUBS] & club.rank) << k;
        }
        EXPECT_EQ(mCount(d), 13);
        EXPECT_EQ(Enter::mBoxOf(TCard{DIAMONDS, kAce}), Enter::IDC_FIRST_DIAMOND);
        EXPECT_EQ(Enter::mBoxOf(TCard{HEARTS, kDeuce}), Enter::IDC_FIRST_HEART + 12);
        EXPECT_EQ(Enter::mBoxOf(TCard{SPADES, kKing}), Enter::IDC_FIRST_SPADE + 1);

        // A fourteenth card is refused and its box left clear.
        const CDeal before = deal;
        EXPECT_TRUE(d.mUserClick(mBox(DIAMONDS, kAce)));
        ASSERT_EQ(m_ui.mMessageBoxes().size(), 1u);
        EXPECT_EQ(m_ui.mMessageBoxes()[0].m_request.m_text, kThirteenCards);
        EXPECT_EQ(m_ui.mMessageBoxes()[0].m_request.m_caption, "Enter Hand");
        EXPECT_EQ(d.mIsDlgButtonChecked(mBox(DIAMONDS, kAce)), 0);
        EXPECT_EQ(deal, before);
        EXPECT_EQ(mCount(d), 13);

        // Switching to North: South's clubs cannot be ticked there and show
        // no tick (the ticked box of South's card is not North's card).
        EXPECT_TRUE(d.mUserSelect(Enter::IDC_SEAT, NORTH));
        EXPECT_EQ(mCount(d), 1);
        EXPECT_EQ(d.mIsDlgButtonChecked(mBox(SPADES, kAce)), 1);
        EXPECT_TRUE(d.mIsControlEnabled(mBox(SPADES, kAce)));
        EXPECT_FALSE(d.mIsControlEnabled(mBox(CLUBS, kKing)));
        EXPECT_EQ(d.mIsDlgButtonChecked(mBox(CLUBS, kKing)), 0);

        // A card given back is free for every seat.
        EXPECT_TRUE(d.mUserClick(mBox(SPADES, kAce)));
        EXPECT_EQ(mCount(d), 0);
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            EXPECT_TRUE(d.mUserSelect(Enter::IDC_SEAT, seat));
            EXPECT_TRUE(d.mIsControlEnabled(mBox(SPADES, kAce))) << seat;
            EXPECT_EQ(d.mIsDlgButtonChecked(mBox(SPADES, kAce)), 0) << seat;
        }
        d.mUserEscape();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(deal.mHand(NORTH).m_holdings[SPADES] & kAce);
}

TEST_F(EnterHandTest, TheDialogStandsClearOfTheHandBeingEntered)
{
    // A low table; each hand is drawn in the strip of a quarter of the
    // table along its side. Centred, the dialog would cover South's.
    CGuiSettings& gui = *mDoc().m_pGuiSettings;
    // A window of that size is not maximised: windows are centred over it.
    mFrame().mSetShowState(EShowState::Normal);
    mFrame().mMoveWindow(TRect{0, 0, 800, 480});
    mView().mMoveWindow(TRect{0, 0, 800, 440});
    gui.m_ClientRect = TRect{0, 0, 800, 440};
    const int right = 800 - gui.m_TableTextColWidth;
    const TRect strips[4] = {{0, 0, right, 110}, {right - right / 4, 0, right, 440}, {0, 330, right, 440},
                             {0, 0, right / 4, 440}};
    CDeal deal;
    mEnter(deal, [&](CDialogBase& d) {
        for (TPlayer seat : {SOUTH, NORTH, EAST, WEST, SOUTH}) {
            if (seat != SOUTH || d.mGetCurSel(Enter::IDC_SEAT) != SOUTH)
                EXPECT_TRUE(d.mUserSelect(Enter::IDC_SEAT, seat));
            const TRect hand = mView().mClientToScreen(strips[seat]);
            EXPECT_TRUE(d.mWindowRect().mIntersect(hand).mIsEmpty()) << seat;
            EXPECT_TRUE(d.mWindowRect().mIntersect(mView().mClientToScreen(gui.m_ClientRect)) == d.mWindowRect())
                << seat;
        }
        d.mUserEscape();
    });
}

TEST_F(EnterHandTest, DealRestCompletesTheDealAndClearHandsEmptiesIt)
{
    CDeal deal;
    const int result = mEnter(deal, [&](CDialogBase& d) {
        // OK on an incomplete deal asks; No leaves the dialog and the deal.
        d.mUserClick(mBox(SPADES, kAce));
        const CDeal full(3);
        TPlayer holder = NORTH;
        while (!(full.mHand(holder).m_holdings[CLUBS] & kDeuce))
            ++holder;
        CDeal fiftyOne = full;
        fiftyOne.mRemoveCard(holder, TCard{CLUBS, kDeuce});
        m_ui.mAnswerMessageBox(IDNO);
        d.mUserClick(IDOK);
        EXPECT_FALSE(d.mIsEnded());
        EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_text, kDealTheRest);
        EXPECT_FALSE(deal.mIsValid());

        // Deal Rest deals every missing card; the ace stays South's.
        EXPECT_TRUE(d.mUserClick(Enter::IDC_DEAL_REST));
        EXPECT_TRUE(deal.mIsValid());
        EXPECT_TRUE(deal.mHand(SOUTH).m_holdings[SPADES] & kAce);
        EXPECT_EQ(mCount(d), 13);
        // On a complete deal it changes nothing.
        const CDeal complete = deal;
        EXPECT_TRUE(d.mUserClick(Enter::IDC_DEAL_REST));
        EXPECT_EQ(deal, complete);

        // Clear Hands: every box free and clear, no cards.
        EXPECT_TRUE(d.mUserClick(Enter::IDC_CLEAR_HANDS));
        EXPECT_EQ(deal, CDeal());
        EXPECT_EQ(mCount(d), 0);
        for (int box : mAllBoxes()) {
            EXPECT_TRUE(d.mIsControlEnabled(box)) << box;
            EXPECT_EQ(d.mIsDlgButtonChecked(box), 0) << box;
        }

        // 51 cards and No: still open, unchanged; Yes deals the last card,
        // and OK then takes the deal.
        deal = fiftyOne;
        m_ui.mAnswerMessageBox(IDNO);
        d.mUserClick(IDOK);
        EXPECT_FALSE(d.mIsEnded());
        EXPECT_EQ(deal, fiftyOne);
        m_ui.mAnswerMessageBox(IDYES);
        d.mUserClick(IDOK);
        EXPECT_FALSE(d.mIsEnded());
        EXPECT_EQ(deal, full);
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(EnterHandTest, EnteredHandsAreDealtWithTheDealerAndVulnerabilityChosen)
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    game.m_dealSourceType = CGameSettings::kEnteredDeals;
    game.m_dealSource.m_kind = CDealSource::mKindForType(game.m_dealSourceType, false);

    // Cancel: the opening screen, no entered deal left.
    m_ui.mScriptDialog(Enter::IDD, [this](CDialogBase& d) {
        EXPECT_TRUE(mDoc().m_pGuiSettings->m_ShowEnteredDeal);
        d.mUserClick(Enter::IDC_DEAL_REST);
        d.mUserEscape();
    });
    EXPECT_TRUE(mFrame().mUserCommand(NCmd::PlayVizozu));
    m_ui.mLoop().mPump();
    EXPECT_LT(game.m_mode, 2);
    EXPECT_EQ(doc.m_pEnteredDeal, nullptr);
    EXPECT_FALSE(doc.m_pGuiSettings->m_ShowEnteredDeal);

    // OK, then East deals with both sides vulnerable: those hands are bid.
    CDeal entered;
    m_ui.mScriptDialog(Enter::IDD, [&](CDialogBase& d) {
        // The table shows the deal as it grows.
        ASSERT_NE(mDoc().m_pEnteredDeal, nullptr);
        d.mUserClick(Enter::IDC_DEAL_REST);
        entered = *mDoc().m_pEnteredDeal;
        mView().mUpdateScene();
        EXPECT_EQ(mView().m_tableDisplay.mScene().m_enteredDeal, std::optional<CDeal>(entered));
        d.mUserClick(IDOK);
    });
    m_ui.mScriptDialog(CSelectDealerAndVulnerabilityDlg::IDD, [](CDialogBase& d) {
        d.mUserClick(CSelectDealerAndVulnerabilityDlg::IDC_NORTH + EAST);
        d.mUserClick(CSelectDealerAndVulnerabilityDlg::IDC_BOTH);
        d.mUserClick(IDOK);
    });
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& d) { d.mUserClick(CStartBiddingDlg::IDC_BID); });
    EXPECT_TRUE(mFrame().mUserCommand(NCmd::PlayVizozu));
    m_ui.mLoop().mPump();
    EXPECT_EQ(game.m_mode, 3);
    ASSERT_TRUE(entered.mIsValid());
    EXPECT_EQ(mTable().mGetOriginalDeal(), entered);
    EXPECT_EQ(mTable().m_dealer, EAST);
    EXPECT_TRUE(mTable().m_vulnerable[NORTH_SOUTH]);
    EXPECT_TRUE(mTable().m_vulnerable[EAST_WEST]);
    EXPECT_EQ(doc.m_pEnteredDeal, nullptr);
    EXPECT_FALSE(doc.m_pGuiSettings->m_ShowEnteredDeal);

    // Cancel of the dealer and vulnerability: the opening screen too.
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_ui.mScriptDialog(Enter::IDD, [](CDialogBase& d) {
        d.mUserClick(Enter::IDC_DEAL_REST);
        d.mUserClick(IDOK);
    });
    EXPECT_TRUE(mFrame().mUserCommand(NCmd::PlayVizozu));
    m_ui.mLoop().mPump();
    EXPECT_LT(game.m_mode, 2);
    EXPECT_EQ(doc.m_pEnteredDeal, nullptr);
}
