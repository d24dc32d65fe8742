/*
 * Draws the cards played so far, one row per trick and one column per seat, and in its modal form
 * lets a click on a card take the play back to it. TPlayRecord::mFromTable copies the state from
 * the table, so painting works on a snapshot that does not follow later play. OnPaint keeps the
 * line height and character width of the font, and OnLButtonDown needs them to turn a point into a
 * row and column. mPaintPlay takes its window, record and ids as arguments, so it does not depend
 * on this dialog's members.
 */
#include "display/PlayRecordDlg.h"

#include "display/DealHost.h"
#include "display/DisplayUt.h"
#include "display/RecordCells.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"
#include "settings/GuiSettings.h"
#include "table/TableSupervisor.h"

#include <algorithm>

namespace {

constexpr int kSeatNameId = 8037; // "North" .. "West"
constexpr const char* kAfterCard = "     ";
// The trick's number stands this far left of West's cell, and at least
// this far before West's card.
constexpr int kTrickNumberShift = 40;
constexpr int kTrickNumberGap = 6;
// The headings stand where a click's columns are counted from: six average
// characters in, seven apart (four dialog units a character).
constexpr int kHeadLeft = 24;
constexpr int kHeadWidth = 28;

bool IsSeat(int seat)
{
    return seat >= NORTH && seat <= WEST;
}

// Columns from the left: West, North, East, South.
int ColumnOfSeat(TPlayer seat)
{
    // West (3) gives column 0, North (0) column 1, East 2 and South 3.
    return (seat + 1) % 4;
}

} // namespace

TPlayRecord::TPlayRecord()
{
    // Fourteen entries for thirteen tricks, because the entry after a trick names its winner.
    // NOBODY marks a leader not known.
    for (int i = 0; i < 14; ++i)
        m_leaders[i] = NOBODY;
}

TPlayRecord TPlayRecord::mFromTable(const CTableSupervisor& table)
{
    TPlayRecord record;
    const int tricks = std::clamp(table.m_trickNumber, 0, 13);
    record.m_completeTricks = tricks;
    // Runs one past the complete tricks to take in the leader of the next, who won the last.
    // Entries beyond m_furthestTrick are not read from the table.
    for (int i = 0; i <= tricks; ++i)
        record.m_leaders[i] = i <= table.m_furthestTrick ? table.m_trickLeaders[i] : NOBODY;
    for (int trick = 0; trick < tricks; ++trick)
        for (int position = 0; position < 4; ++position)
            record.m_play(trick, position) = table.mGetPlayArray(trick, position);
    // At most three, since a fourth card completes the trick, and none once all thirteen are
    // complete.
    record.m_cardsInTrick = tricks < 13 ? std::clamp(table.m_cardsInTrick, 0, 3) : 0;
    for (int position = 0; position < record.m_cardsInTrick; ++position)
        record.m_play(tricks, position) = table.mGetPlayArray(tricks, position);
    // The trick in progress has no following leader to name its winner, so the seat now winning is
    // kept apart.
    record.m_winning = table.m_winningSeat;
    record.m_declarer = table.m_declarer;
    record.m_toAct = table.m_seatToAct;
    return record;
}

// This form opens modeless at once and is given no host; the one below takes a host and leaves the
// opening to its caller.
CPlayRecordDlg::CPlayRecordDlg(const TPlayRecord& record, CWindowBase* parent)
    : CRecordWindow(mMakeTemplate(), parent), m_record(record)
{
    mCreateModeless();
}

CPlayRecordDlg::CPlayRecordDlg(const TPlayRecord& record, CDealHost& host, CWindowBase* parent)
    : CRecordWindow(mMakeTemplate(), parent), m_record(record), m_host(&host)
{
}

CPlayRecordDlg::~CPlayRecordDlg()
{
    mDestroyWindow();
}

CDialogTemplate CPlayRecordDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Play", TSize{144, 153});
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const int left = kHeadLeft + kHeadWidth * ColumnOfSeat(seat);
        // The id goes by seat while the place goes by column, so North has the first id but stands
        // second from the left.
        t.mStatic(NRecordCells::kFirstHeadId + seat, CUt::mLoadString(kSeatNameId + seat), NStyle::CenterText).m_rect =
            TRect{left, 2, left + kHeadWidth, 10};
    }
    t.mFrame(IDC_FRAME).m_rect = TRect{4, 11, 140, 149};
    return t;
}

std::string CPlayRecordDlg::mCardText(int rankBit, bool winning, bool inProgress)
{
    const std::string rank = CUt::mRankShown(rankBit);
    if (!winning)
        return rank + kAfterCard;
    // A winning ten gets extra blanks, one in a complete trick and two in the one in progress;
    // other ranks get none.
    const std::string afterTen = rank == "10" ? (inProgress ? "  " : " ") : "";
    return "*" + rank + afterTen + kAfterCard;
}

bool CPlayRecordDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    if (m_host != nullptr && m_host->mGuiSettings().m_changePlayMode)
        CUi::mMessageBox(CUt::mLoadString(IDS_CLICK_TO_CHANGE), {}, MB_OK, this);
    return true;
}

namespace {

// Draws one row: the cards of a trick from its leader on.
void DrawTrick(const CDialogBase& window, CCanvas& canvas, const TPlayRecord& record, int firstHeadId, int row,
               int cards, TPlayer winner, bool inProgress, int h)
{
    TPlayer seat = record.m_leaders[row];
    // Without a known leader the cards cannot be assigned to seats, so the row stays empty.
    if (!IsSeat(seat))
        return;
    for (int position = 0; position < cards; ++position) {
        const TRect cell = NRecordCells::mCell(window, seat, row, h, firstHeadId);
        const TCard card = record.m_play(row, position);
        const std::string text = CPlayRecordDlg::mCardText(card.rank, seat == winner, inProgress);
        // The number is drawn along with West's card, so the trick in progress has none until West
        // has played.
        if (seat == WEST) {
            // Left of West's card, and clear of it whatever the font.
            const int cardLeft = cell.left + (cell.mWidth() - canvas.mTextExtent(text).cx) / 2;
            const int right = std::min(cell.right - kTrickNumberShift, cardLeft - kTrickNumberGap);
            canvas.mDrawText({right - 3 * cell.mWidth(), cell.top, right, cell.bottom}, std::to_string(row + 1),
                             NTextFormat::Right | NTextFormat::SingleLine);
        }
        NRecordCells::mDraw(canvas, cell, text, card.suit);
        seat = (seat + 1) % 4;
    }
}

} // namespace

void CPlayRecordDlg::OnPaint(CCanvas& canvas)
{
    const TTextMetrics metrics = mPaintPlay(*this, canvas, m_record, IDC_FRAME, NRecordCells::kFirstHeadId);
    m_lineHeight = metrics.m_height;
    m_charWidth = metrics.m_averageCharWidth;
}

TTextMetrics CPlayRecordDlg::mPaintPlay(const CDialogBase& window, CCanvas& canvas, const TPlayRecord& record,
                                        int frameId, int firstHeadId)
{
    const TTextMetrics metrics = NRecordCells::mBegin(canvas, window, frameId);
    const int tricks = record.m_completeTricks;
    // The winner of a trick leads the next one.
    for (int trick = 0; trick < tricks; ++trick)
        DrawTrick(window, canvas, record, firstHeadId, trick, 4, record.m_leaders[trick + 1], false, metrics.m_height);
    // With no card played yet this draws nothing; after thirteen tricks there is no further row.
    if (tricks < 13)
        DrawTrick(window, canvas, record, firstHeadId, tricks, record.m_cardsInTrick, record.m_winning, true,
                  metrics.m_height);
    return metrics;
}

int CPlayRecordDlg::mStepsBackForClick(const TPlayRecord& record, TPoint point, int w, int h)
{
    // Guards the divisions below against font sizes of zero.
    if (w <= 0 || h <= 0)
        return 0;
    // With w = 8 and h = 16 the columns start at 48 and are 56 wide, the rows at 24 and 20 high.
    // The point (110, 70) gives 62 / 56 + 1, column 2 (North), and 46 / 20 + 1, row 3.
    int column = static_cast<int>((point.x - 6.0 * w) / (7.0 * w)) + 1;
    if (column == 5)
        column = 4;
    const int row = static_cast<int>((point.y - 1.5 * h) / (1.25 * h)) + 1;
    const int tricks = record.m_completeTricks;
    // Row tricks + 1 is the trick in progress, which can be clicked too.
    if (row < 1 || row > tricks + 1 || row > 13 || column < 1 || column > 4)
        return 0;
    const TPlayer seat = (column + 2) % 4; // West, North, East, South
    // The opening lead comes from the seat after the declarer, so row 1 does not need a recorded
    // leader.
    const TPlayer leader = row == 1 ? (record.m_declarer + 1) % 4 : record.m_leaders[row - 1];
    if (!IsSeat(record.m_declarer) || !IsSeat(leader))
        return 0;
    // The card's index in order of play. After two tricks and one card, 9 are played; East's card
    // in row 2, led by South, is 4 + 3 = 7, so 9 - 7 = 2 steps make it the next to play.
    const int chosen = 4 * (row - 1) + (seat - leader + 4) % 4;
    const int steps = 4 * tricks + record.m_cardsInTrick - chosen;
    // A cell whose card has not been played yet gives zero or less, which means no step.
    return steps >= 1 ? steps : 0;
}

void CPlayRecordDlg::OnLButtonDown(TPoint point, unsigned modifiers)
{
    CDialogBase::OnLButtonDown(point, modifiers);
    // The modeless window just shows the record; a click there does not change the play.
    if (m_host == nullptr || !mIsModal())
        return;
    const int steps = mStepsBackForClick(m_record, point, m_charWidth, m_lineHeight);
    if (steps < 1)
        return;
    for (int i = 0; i < steps; ++i) {
        m_host->mTableCommand().m_verb = CV_STEP_BACK;
        // Stops at the first step refused. The steps already taken are not undone, and the dialog
        // still closes below.
        if (m_host->mRunTableCommand(true) != TS_NO_ERROR)
            break;
    }
    // The seat to play there is to be seen while its card is chosen.
    const CTableSupervisor* table = m_host->mTable();
    CGuiSettings& gui = m_host->mGuiSettings();
    // The seat is read from the table, because m_record still describes the play before the steps
    // back.
    if (table != nullptr && IsSeat(table->m_seatToAct) && !gui.m_handShown[table->m_seatToAct]) {
        gui.m_handShown[table->m_seatToAct] = true;
        gui.m_repaintAll = true;
        m_host->mTableChanged();
    }
    // Closes because the record on show no longer matches the table.
    mEndDialog(IDOK);
}
