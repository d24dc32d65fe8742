#pragma once

// The play of a deal in a small window of its own: one row per trick under
// the four seat headings, West leftmost, each card with its suit's symbol,
// the card that won the trick (or wins it so far) marked with "*", and the
// trick's number beside West's card. It draws a copy of the play its opener
// hands in.
//
// Its record form is a modeless companion of the Deal Complete dialog and
// the review of the play. Its choice form is Force a Play: run modally, a
// click on a card played takes the play back to that card, so that another
// can be played there.

#include "display/RecordWindow.h"
#include "model/Card.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"

class CDealHost;
class CTableSupervisor;

// The play as the record window shows it.
struct TPlayRecord {
    int m_completeTricks = 0;
    // The seat that led each trick; 4 where the trick is not recorded.
    CFixedLenVec14<int> m_leaders;
    // 13 tricks of 4 cards, the card led first.
    CFixedLenVec13By4<TCard> m_play;
    int m_cardsInTrick = 0; // in the trick in progress
    TPlayer m_winning = NOBODY; // the seat winning the trick in progress
    TPlayer m_declarer = NOBODY;
    TPlayer m_toAct = NOBODY;

    TPlayRecord();
    // The table's play so far: its complete tricks and the cards of the
    // trick in progress.
    static TPlayRecord mFromTable(const CTableSupervisor& table);
};

class CPlayRecordDlg final : public CRecordWindow {
public:
    static constexpr int IDD = 182;
    static constexpr int IDC_FRAME = 1152;
    static constexpr int IDS_CLICK_TO_CHANGE = 8120; // "Please click on the play that you want to change."

    // The record form: copies the play and opens the window at once,
    // modeless.
    CPlayRecordDlg(const TPlayRecord& record, CWindowBase* parent);
    // The choice form: copies the play and opens no window; the caller runs
    // it modally. A click on a card played steps the table back to it
    // through the host and ends the run with IDOK.
    CPlayRecordDlg(const TPlayRecord& record, CDealHost& host, CWindowBase* parent);
    ~CPlayRecordDlg() override;

    static CDialogTemplate mMakeTemplate();
    // A card's text: the rank followed by five blanks; a winning card is
    // "*" and the rank, a ten with one blank more in a complete trick and
    // two more in the trick in progress.
    static std::string mCardText(int rankBit, bool winning, bool inProgress);
    // How many cards a click at the point takes back, for a font of
    // character cells w by h pixels: the columns count seven characters from
    // six characters in, the rows as the cells lie. 0 when the point is on
    // no card played.
    static int mStepsBackForClick(const TPlayRecord& record, TPoint point, int w, int h);

    const TPlayRecord& mRecord() const { return m_record; }
    // Paints a play into a window's frame under its seat headings
    // (controls firstHeadId + seat), as this window paints its own; the
    // font's metrics.
    static TTextMetrics mPaintPlay(const CDialogBase& window, CCanvas& canvas, const TPlayRecord& record, int frameId,
                                   int firstHeadId);
    void OnLButtonDown(TPoint point, unsigned modifiers) override;

protected:
    bool OnInitDialog() override;
    void OnPaint(CCanvas& canvas) override;

private:

    TPlayRecord m_record;
    CDealHost* m_host = nullptr; // the choice form's
    // The character cell of the last painting, which clicks are counted in.
    int m_charWidth = 6;
    int m_lineHeight = 13;
};
