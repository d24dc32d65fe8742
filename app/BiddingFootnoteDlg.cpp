/*
 * Copies a saved deal's auction and play into the records that the record windows draw, and runs
 * the two dialogs that attach teaching notes to a deal. Each dialog keeps its own record, which
 * serves twice: OnPaint hands it to the static painter of the matching record window, and
 * DoDataExchange takes the upper limit of the typed numbers from it. The painters find the
 * drawing's place through the frame and seat label ids, so the template must create those
 * controls.
 */
#include "app/BiddingFootnoteDlg.h"

#include "app/BidImages.h"
#include "deals/PPLDeal.h"
#include "platform/StringTable.h"

namespace {

constexpr int kSeatNameId = 8037; // "North" .. "West"

// The four seat labels above a drawing, West leftmost, each w dialog units
// wide from x on, at the top y.
void AddSeatLabels(CDialogTemplate& t, int firstId, int x, int y, int w)
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        // The remainder moves West to the front: North is 0 and West 3, so West gets column (3 +
        // 1) % 4 = 0, North 1, East 2 and South 3. With x 9 and w 27 the labels start at 9 for
        // West, 36 for North, 63 for East and 90 for South.
        const int left = x + w * ((seat + 1) % 4);
        t.mStatic(firstId + seat, CUt::mLoadString(kSeatNameId + seat), NStyle::CenterText).m_rect =
            TRect{left, y, left + w, y + 8};
    }
}

} // namespace

TAuctionRecord AuctionRecordOf(const CPPLDeal& deal)
{
    TAuctionRecord auction;
    auction.m_callCount = deal.m_NumCalls;
    auction.m_dealer = deal.m_Dealer;
    auction.m_calls = deal.m_Calls;
    return auction;
}

TPlayRecord PlayRecordOf(const CPPLDeal& deal)
{
    TPlayRecord play;
    play.m_completeTricks = deal.m_Trick;
    play.m_leaders = deal.m_TrickLeaders;
    play.m_play = deal.m_Play;
    play.m_cardsInTrick = deal.m_CardInTrick;
    play.m_winning = deal.m_TrickWinner;
    play.m_declarer = deal.m_Declarer;
    play.m_toAct = deal.m_NextToPlay;
    return play;
}

CBiddingFootnoteDlg::CBiddingFootnoteDlg(int numCalls, TPlayer dealer, const CFixedLenVec<TCall, MAX_CALLS>& calls,
                                         CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent)
{
    CBidImages::mRegister();
    m_auction.m_callCount = numCalls;
    m_auction.m_dealer = dealer;
    m_auction.m_calls = calls;
}

CDialogTemplate CBiddingFootnoteDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Bidding Footnote", TSize{262, 128});
    AddSeatLabels(t, IDC_FIRST_SEAT, 9, 7, 27);
    t.mFrame(IDC_FRAME).m_rect = TRect{4, 17, 121, 121};
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots start at 8, 42 and 76. The last footnote field ends at 76 + 26 = 102, just above
        // the buttons at 108, so a fourth slot would need a taller dialog.
        const int y = 8 + 34 * slot;
        t.mStatic(IDC_STATIC, "Bid Number").m_rect = TRect{128, y + 2, 170, y + 10};
        t.mEdit(IDC_BID_NUMBER + slot, NStyle::DigitsOnly).m_rect = TRect{172, y, 196, y + 12};
        t.mStatic(IDC_STATIC, "Footnote:").m_rect = TRect{128, y + 16, 170, y + 24};
        t.mEdit(IDC_FOOTNOTE + slot, 0, CPPLDeal::kFootnoteLength).m_rect = TRect{172, y + 14, 256, y + 26};
    }
    t.mButton(IDOK, "OK", NStyle::DefaultButton).m_rect = TRect{152, 108, 200, 122};
    t.mButton(IDCANCEL, "Cancel", 0).m_rect = TRect{206, 108, 254, 122};
    return t;
}

bool CBiddingFootnoteDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    return true;
}

void CBiddingFootnoteDlg::DoDataExchange(CDataExchange& dx)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        dx.mText(IDC_BID_NUMBER + slot, m_bidNumber[static_cast<std::size_t>(slot)]);
        // A note can only go on a call that was made: after 9 calls the numbers 0 to 9 pass, 0
        // leaving the slot without a note.
        dx.mMinMaxInt(m_bidNumber[static_cast<std::size_t>(slot)], 0, m_auction.m_callCount);
        dx.mText(IDC_FOOTNOTE + slot, m_footnote[static_cast<std::size_t>(slot)]);
        // The same limit as the edit field has in the template; change both together.
        dx.mMaxChars(m_footnote[static_cast<std::size_t>(slot)], CPPLDeal::kFootnoteLength);
    }
}

void CBiddingFootnoteDlg::OnPaint(CCanvas& canvas)
{
    CAuctionRecordDlg::mPaintAuction(*this, canvas, m_auction, IDC_FRAME, IDC_FIRST_SEAT);
}

CLastCriticalTrickDlg::CLastCriticalTrickDlg(const TPlayRecord& play, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_play(play)
{
    CBidImages::mRegister();
}

CDialogTemplate CLastCriticalTrickDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Last Critical Trick", TSize{214, 153});
    AddSeatLabels(t, IDC_FIRST_SEAT, 24, 2, 28);
    t.mFrame(IDC_FRAME).m_rect = TRect{4, 11, 140, 149};
    t.mStatic(IDC_STATIC, "Last Critical").m_rect = TRect{148, 14, 208, 22};
    t.mStatic(IDC_STATIC, "Trick:").m_rect = TRect{148, 24, 176, 32};
    t.mEdit(IDC_LAST_CRITICAL_TRICK, NStyle::DigitsOnly).m_rect = TRect{178, 22, 206, 34};
    t.mButton(IDOK, "OK", NStyle::DefaultButton).m_rect = TRect{152, 112, 206, 126};
    t.mButton(IDCANCEL, "Cancel", 0).m_rect = TRect{152, 131, 206, 145};
    return t;
}

bool CLastCriticalTrickDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    return true;
}

void CLastCriticalTrickDlg::DoDataExchange(CDataExchange& dx)
{
    dx.mText(IDC_LAST_CRITICAL_TRICK, m_lastCriticalTrick);
    // Only completed tricks count. With 5 complete and a sixth in progress, 5 is the highest
    // number accepted.
    dx.mMinMaxInt(m_lastCriticalTrick, 0, m_play.m_completeTricks);
}

void CLastCriticalTrickDlg::OnPaint(CCanvas& canvas)
{
    CPlayRecordDlg::mPaintPlay(*this, canvas, m_play, IDC_FRAME, IDC_FIRST_SEAT);
}
