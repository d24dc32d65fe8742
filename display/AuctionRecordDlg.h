#pragma once

// The auction of a deal in a small window of its own: the calls under the
// four seat headings, West leftmost, the last ten rows in view. It draws a
// copy of the auction its opener hands in, so it stays as it was when the
// deal moves on. The Deal Complete dialog, the review of the bidding and
// the saved-deal windows open it beside themselves.

#include "display/RecordWindow.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"

class CTableSupervisor;

// An auction as the record window shows it.
struct TAuctionRecord {
    int m_callCount = 0;
    TPlayer m_dealer = NORTH;
    CFixedLenVec<TCall, MAX_CALLS> m_calls;

    // The calls the table has made so far (the calls taken back are not
    // among them) and its dealer.
    static TAuctionRecord mFromTable(const CTableSupervisor& table);
};

class CAuctionRecordDlg final : public CRecordWindow {
public:
    static constexpr int IDD = 181;
    static constexpr int IDC_GRID = 1001;
    static constexpr int kRows = 10;

    // Copies the auction and opens the window at once, modeless.
    CAuctionRecordDlg(const TAuctionRecord& record, CWindowBase* parent);
    ~CAuctionRecordDlg() override;

    static CDialogTemplate mMakeTemplate();
    // The call painted first: call 0 while the auction fits in the ten
    // rows, else West's call of the row that leaves the last ten in view.
    static int mFirstPaintedCall(int callCount, TPlayer dealer);
    // The text of a call's cell: "Pass", "Dbl", "Rdbl", "3NT", or the level
    // followed by four blanks for a suit bid, whose symbol is drawn beside
    // it. A value that is no call throws std::out_of_range "BID_STRAIN".
    static std::string mCellText(TCall call);

    const TAuctionRecord& mRecord() const { return m_record; }
    // Paints an auction into a window's frame under its seat headings
    // (controls firstHeadId + seat), as this window paints its own.
    static void mPaintAuction(const CDialogBase& window, CCanvas& canvas, const TAuctionRecord& record, int frameId,
                              int firstHeadId);

protected:
    void OnPaint(CCanvas& canvas) override;

private:
    TAuctionRecord m_record;
};
