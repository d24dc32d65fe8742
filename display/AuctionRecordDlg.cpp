/*
 * Paints a copied auction as a grid of calls with West leftmost. The calls and the dealer are
 * first copied out of the table, and the window opens on that copy. Each paint then finds the
 * first call in view and derives a row and a seat for every call from there on. The painting
 * itself is static and takes the window, record and control ids as arguments, so other windows can
 * paint an auction in the same way.
 */
#include "display/AuctionRecordDlg.h"

#include "display/DisplayUt.h"
#include "display/RecordCells.h"
#include "platform/StringTable.h"
#include "table/TableSupervisor.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kPassTextId = 8045;    // "Pass", "Dbl", "Rdbl"
constexpr int kNotrumpBidId = 7727;  // "%dNT"
constexpr int kSeatNameId = 8037;    // "North" .. "West"
// A bid is 16 times its level plus its strain; this is the highest one.
constexpr TCall kSevenNotrump = 16 * 7 + NOTRUMP;

// Columns from the left: West, North, East, South.
int ColumnOfSeat(TPlayer seat)
{
    // Seats run from North 0 to West 3, so West gives (3 + 1) % 4 = 0 and South (2 + 1) % 4 = 3.
    return (seat + 1) % 4;
}

} // namespace

TAuctionRecord TAuctionRecord::mFromTable(const CTableSupervisor& table)
{
    TAuctionRecord record;
    // A dealer who is none of the four seats gives the empty record: no calls, North dealing.
    if (table.m_dealer < NORTH || table.m_dealer > WEST)
        return record;
    record.m_dealer = table.m_dealer;
    // Held to MAX_CALLS, the capacity of m_calls, so the loop below stays inside it.
    record.m_callCount = std::min(table.m_callCount, MAX_CALLS);
    for (int i = 0; i < record.m_callCount; ++i)
        record.m_calls[i] = table.mGetCallArray(i);
    return record;
}

CAuctionRecordDlg::CAuctionRecordDlg(const TAuctionRecord& record, CWindowBase* parent)
    : CRecordWindow(mMakeTemplate(), parent), m_record(record)
{
    mCreateModeless();
}

CAuctionRecordDlg::~CAuctionRecordDlg()
{
    // Destroyed here while m_record, which OnPaint reads, still exists.
    mDestroyWindow();
}

CDialogTemplate CAuctionRecordDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Auction", TSize{121, 125});
    const int left[4] = {37, 65, 92, 9}; // North, East, South, West
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        t.mStatic(NRecordCells::kFirstHeadId + seat, CUt::mLoadString(kSeatNameId + seat), NStyle::CenterText).m_rect =
            TRect{left[seat], 7, left[seat] + 26, 15};
    t.mFrame(IDC_GRID).m_rect = TRect{4, 17, 117, 121};
    return t;
}

int CAuctionRecordDlg::mFirstPaintedCall(int callCount, TPlayer dealer)
{
    return CUt::mFirstCallShown(callCount, dealer, kRows);
}

std::string CAuctionRecordDlg::mCellText(TCall call)
{
    if (call >= PASS && call <= REDOUBLE)
        return CUt::mLoadString(kPassTextId + call);
    // Refuses values between the three calls and 1 club, values above 7NT, and remainders above no
    // trump within a level.
    if (call < 16 || call > kSevenNotrump || call % 16 > NOTRUMP)
        throw std::out_of_range("BID_STRAIN");
    if (call % 16 == NOTRUMP)
        return CUt::mFormatText(CUt::mLoadString(kNotrumpBidId), {std::to_string(call / 16)});
    return std::to_string(call / 16) + "    ";
}

void CAuctionRecordDlg::OnPaint(CCanvas& canvas)
{
    mPaintAuction(*this, canvas, m_record, IDC_GRID, NRecordCells::kFirstHeadId);
}

void CAuctionRecordDlg::mPaintAuction(const CDialogBase& window, CCanvas& canvas, const TAuctionRecord& record,
                                      int frameId, int firstHeadId)
{
    const int h = NRecordCells::mBegin(canvas, window, frameId).m_height;
    const int n = record.m_callCount;
    const TPlayer dealer = record.m_dealer;
    const int first = mFirstPaintedCall(n, dealer);
    // With South dealing (column 3), call 0 is in row 3 / 4 = 0 and West's call 1 in row 4 / 4 =
    // 1. Subtracting the row of the first painted call moves that row to the top once the auction
    // has outgrown the grid.
    for (int i = first; i < n; ++i) {
        const TCall call = record.m_calls[i];
        // Rows begin with West; the dealer's first call is in row 0.
        const int row = (ColumnOfSeat(dealer) + i) / 4 - (ColumnOfSeat(dealer) + first) / 4;
        const TPlayer seat = (dealer + i) % 4;
        // Pass, double and redouble lie below 16 and have no strain, so the level is tested before
        // the remainder. They and no trump bids pass -1 instead of a suit.
        const bool suitBid = call >= 16 && call % 16 < NOTRUMP;
        NRecordCells::mDraw(canvas, NRecordCells::mCell(window, seat, row, h, firstHeadId), mCellText(call),
                            suitBid ? call % 16 : -1);
    }
}
