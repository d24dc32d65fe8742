#include "display/EnterHandDlg.h"

#include "display/DealHost.h"
#include "display/WindowPlacement.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "settings/NextRandom.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr int IDS_ERROR_SELECTING_SUIT = 2575; // "Error selecting suit"
constexpr int IDS_ENTER_HAND = 8117;           // "Enter Hand"
constexpr int IDS_DEAL_THE_REST = 8118;        // "Each hand must have 13 cards. Do you want to ..."
constexpr int IDS_THIRTEEN_CARDS = 8119;       // "Each hand can only have 13 cards."
constexpr int kRanks = 13;

// The first box of each suit, clubs to spades.
constexpr std::array<int, 4> kFirstBox{CEnterHandDlg::IDC_FIRST_CLUB, CEnterHandDlg::IDC_FIRST_DIAMOND,
                                       CEnterHandDlg::IDC_FIRST_HEART, CEnterHandDlg::IDC_FIRST_SPADE};

// The suit whose boxes include the id; -1 for none.
int SuitOfBox(int id)
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (id >= kFirstBox[suit] && id < kFirstBox[suit] + kRanks)
            return suit;
    return -1;
}

int CardCount(const CHand& hand)
{
    int count = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        count += hand.m_lengths[suit];
    return count;
}

} // namespace

CEnterHandDlg::CEnterHandDlg(CDealHost& host, CDeal& deal, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_host(host), m_deal(deal)
{
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int first = kFirstBox[suit];
        mOnCommandRange(first, first + kRanks - 1, [this, first](int id) { mToggleCard(id, kRanks - 1 - (id - first)); });
    }
    mOnCommand(
        IDC_SEAT,
        [this] {
            mRefresh(mSeat());
            mStandClearOfHand(mSeat());
        },
        NNotify::SelChange);
    mOnCommand(IDC_CLEAR_HANDS, [this] { mClearHands(); });
    mOnCommand(IDC_DEAL_REST, [this] { mDealRest(); });
}

CDialogTemplate CEnterHandDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Enter Hand");
    t.mStatic(IDC_STATIC, "Seat");
    t.mComboBox(IDC_SEAT, {"North", "East", "South", "West"}, NStyle::SameRow);
    t.mStatic(IDC_STATIC, "Cards:", NStyle::SameRow);
    t.mStatic(IDC_CARD_COUNT, "13", NStyle::SameRow);
    // The suits side by side as a hand is read, spades first; in each the
    // ace at the top down to the deuce.
    const std::array<const char*, 4> titles{"Clubs", "Diams", "Hearts", "Spades"};
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        t.mBeginGroup(titles[suit], IDC_STATIC, suit == SPADES ? 0 : NStyle::SameRow);
        for (int k = 0; k < kRanks; ++k)
            t.mCheckBox(kFirstBox[suit] + k, TCard{suit, 1 << (kRanks - 1 - k)}.mRankText());
        t.mEndGroup();
    }
    t.mButton(IDC_CLEAR_HANDS, "Clear Hands");
    t.mButton(IDC_DEAL_REST, "Deal Rest");
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDCANCEL, "Cancel");
    return t;
}

int CEnterHandDlg::mBoxOf(const TCard& card)
{
    return kFirstBox[card.suit] + kRanks - 1 - std::countr_zero(static_cast<unsigned>(card.rank));
}

bool CEnterHandDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    m_centred = mWindowRect().mTopLeft();
    mSetCurSel(IDC_SEAT, SOUTH);
    mRefresh(SOUTH);
    mStandClearOfHand(SOUTH);
    m_host.mGuiSettings().mUpdateHandVisibility();
    mTableChanged();
    return true;
}

TPlayer CEnterHandDlg::mSeat() const
{
    const int seat = mGetCurSel(IDC_SEAT);
    return seat >= NORTH && seat <= WEST ? seat : SOUTH;
}

void CEnterHandDlg::mRefresh(TPlayer seat)
{
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        for (int k = 0; k < kRanks; ++k) {
            const int bit = 1 << (kRanks - 1 - k);
            const int box = kFirstBox[suit] + k;
            bool elsewhere = false;
            for (TPlayer other = NORTH; other <= WEST; ++other)
                elsewhere = elsewhere || (other != seat && (m_deal.mHand(other).m_holdings[suit] & bit) != 0);
            const bool held = (m_deal.mHand(seat).m_holdings[suit] & bit) != 0;
            // A card another seat holds is no card of this seat's: its box
            // shows no tick.
            mEnableControl(box, held || !elsewhere);
            mCheckDlgButton(box, held ? 1 : 0);
        }
    }
    mShowCount(seat);
}

void CEnterHandDlg::mShowCount(TPlayer seat)
{
    mSetDlgItemInt(IDC_CARD_COUNT, CardCount(m_deal.mHand(seat)));
    mTableChanged();
}

void CEnterHandDlg::mTableChanged()
{
    m_host.mGuiSettings().m_repaintAll = true;
    m_host.mTableChanged();
}

void CEnterHandDlg::mToggleCard(int boxId, int rankIndex)
{
    const int suit = SuitOfBox(boxId);
    if (suit < 0) {
        CUi::mMessageBox(CUt::mLoadString(IDS_ERROR_SELECTING_SUIT), {}, MB_OK, this);
        return;
    }
    const TCard card{suit, 1 << rankIndex};
    const TPlayer seat = mSeat();
    if (mIsDlgButtonChecked(boxId) == 0) {
        m_deal.mRemoveCard(seat, card);
        mShowCount(seat);
        return;
    }
    if (CardCount(m_deal.mHand(seat)) >= kRanks) {
        CUi::mMessageBox(CUt::mLoadString(IDS_THIRTEEN_CARDS), CUt::mLoadString(IDS_ENTER_HAND),
                         MB_OK | MB_ICONSTOP, this);
        mCheckDlgButton(boxId, 0);
        return;
    }
    m_deal.mAddCard(seat, card);
    mShowCount(seat);
}

void CEnterHandDlg::mDealRest()
{
    if (m_deal.mIsValid())
        return;
    m_deal.mCompleteFromOldNumber(CUt::mNextRandom(m_host.mGameSettings().m_randomState));
    mRefresh(mSeat());
}

void CEnterHandDlg::mClearHands()
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_deal.mClearHand(seat);
    for (int first : kFirstBox)
        for (int k = 0; k < kRanks; ++k)
            mEnableControl(first + k, true);
    mRefresh(mSeat());
}

void CEnterHandDlg::OnOK()
{
    if (m_deal.mIsValid()) {
        mEndDialog(IDOK);
        return;
    }
    // Either way the dialog stays: the user confirms the completed deal.
    if (CUi::mMessageBox(CUt::mLoadString(IDS_DEAL_THE_REST), CUt::mLoadString(IDS_ENTER_HAND),
                         MB_YESNO | MB_ICONQUESTION, this) == IDYES)
        mDealRest();
}

TRect CEnterHandDlg::mHandBand(TPlayer seat, const CGuiSettings& gui, const TRect& hand)
{
    // The strip of the table along the seat's side, as deep as the hand
    // drawn there (a quarter of the table at least, as a hand grows while
    // it is entered).
    const TRect client = gui.m_ClientRect;
    const TRect table{client.left, client.top, client.right - gui.m_TableTextColWidth, client.bottom};
    const int position = (seat + gui.m_rotation) % 4;
    // A hand at the top or bottom keeps its depth as it grows; one at a
    // side grows wider with its longest suit.
    const int deepV = hand.mIsEmpty() ? table.mHeight() / 4 : hand.mHeight() + 10;
    const int deepH = std::max(table.mWidth() / 4, hand.mIsEmpty() ? 0 : hand.mWidth() + 10);
    switch (position) {
    case 0: return TRect{table.left, table.top, table.right, table.top + deepV};
    case 1: return TRect{table.right - deepH, table.top, table.right, table.bottom};
    case 2: return TRect{table.left, table.bottom - deepV, table.right, table.bottom};
    default: return TRect{table.left, table.top, table.left + deepH, table.bottom};
    }
}

void CEnterHandDlg::mStandClearOfHand(TPlayer seat)
{
    constexpr int kGap = 6;
    const CGuiSettings& gui = m_host.mGuiSettings();
    const TRect hand = m_host.mHandRect(seat).value_or(gui.m_handRects[seat]);
    const std::optional<TRect> band = m_host.mTableRectOnScreen(mHandBand(seat, gui, hand));
    const std::optional<TRect> table = m_host.mTableRectOnScreen(gui.m_ClientRect);
    if (!band || !table || !m_centred)
        return;
    // Within the main window and the screen; the dialog may stand over the
    // window's bars.
    TRect area = *table;
    if (mParent() != nullptr) {
        const TRect window = mParent()->mTopLevel().mWindowRect();
        area = CUi::mHasBackend() ? window.mIntersect(CUi::mBackend().mWorkArea()) : window;
        if (area.mIsEmpty())
            area = *table;
    }
    const TSize own = mWindowRect().mSize();
    const TPoint centred = *m_centred;
    // Where it opened, unless that hides the hand; else beside the strip,
    // towards the middle of the table.
    const std::vector<TPoint> places = {centred,
                                        {centred.x, band->bottom + kGap},
                                        {centred.x, band->top - kGap - own.cy},
                                        {band->right + kGap, centred.y},
                                        {band->left - kGap - own.cx, centred.y}};
    const TPoint at = CUt::mPlaceClear(own, area, places, {*band});
    mSetPosition(at.x, at.y);
}
