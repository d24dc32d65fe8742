// The bidding box's input and display: its template, which buttons may be
// used, the keyboard, the choice of an earlier call to change, and the
// auction grid with its blinking extra cell.

#include "app/AuctionDlg.h"
#include "app/DealBox.h"

#include "display/DisplayUt.h"
#include "app/CommandIds.h"
#include "app/Globals.h"
#include "app/TolvaneDoc.h"
#include "model/Call.h"
#include "platform/StringTable.h"
#include "platform/ui/BitmapResources.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstdint>

namespace {

// First of four consecutive string ids in seat order from North; the seat's number is added to it.
constexpr int kSeatNameId = 8037;     // "North" .. "West"
// The call's own code is added to this id, so the three texts must keep the order of PASS, DOUBLE
// and REDOUBLE.
constexpr int kPassTextId = 8045;     // "Pass", "Dbl", "Rdbl"
constexpr int kNotrumpBidId = 8048;   // "%dNT"
constexpr int kAnyCallTextId = 2547;  // "Any"
constexpr int kDoubleTextId = 7095;   // "Double"
constexpr int kRedoubleTextId = 7096; // "Redouble"
constexpr int kInvalidPickId = 8115;
constexpr int kClickToChangeId = 8116;
// Indexed by strain, clubs first. The seven buttons of a column share one caption, and it is the
// row label that shows their level.
constexpr const char* kBidCaptions[5] = {"C_BID", "D_BID", "H_BID", "S_BID", "N_BID"};
// The highest bid in the encoding 16 x level + strain: 16 x 7 + 4 = 116. A lowest legal bid above
// it means that no bid is left.
constexpr TCall kSevenNotrump = 16 * 7 + NOTRUMP;

// Layout in dialog units: the seat heads over the grid, the grid, then the
// bid buttons in five columns (clubs to notrump) of seven rows (levels) with
// their row labels, and the other buttons beside them. The heads stand
// where a click's column counts from: six average characters from the left,
// seven characters apart.
constexpr int kHeadLeft = 24;
// A horizontal dialog unit is a quarter of the average character width, so 24 and 28 units are the
// six and seven characters mPickedCall reckons with. A change here needs the same change there.
constexpr int kHeadWidth = 28;
constexpr int kGridTop = 10;
constexpr int kGridBottom = 84;
constexpr int kButtonsTop = 88;
constexpr int kBidWidth = 22;
constexpr int kBidHeight = 13;
// Seven rows of this step end at 88 + 6 x 15 + 13 = 191, within the box's height of 196.
constexpr int kBidRowStep = 15;
constexpr int kBidColumnStep = 24;
constexpr int kSideLeft = 146;
constexpr int kSideWidth = 52;
// The system's colour of button faces.
constexpr TColor kGridBackground = mRGB(240, 240, 240);

// Columns from the left: West, North, East, South.
int ColumnOfSeat(TPlayer seat)
{
    // West (3) gives column 0, North (0) column 1 and South (2) column 3.
    return (seat + 1) % 4;
}

} // namespace

// Lays out what every user of the shared grid needs: mPaintAuctionGrid finds its cells through the
// frame and the four seat heads by their ids, so these controls must exist under the same ids in a
// dialog that shows an auction.
void CAuctionDlg::mAddGridAndBidButtons(CDialogTemplate& t)
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const int left = kHeadLeft + kHeadWidth * ColumnOfSeat(seat);
        t.mStatic(kFirstSeatHeadId + seat, CUt::mLoadString(kSeatNameId + seat)).m_rect =
            TRect{left, 1, left + kHeadWidth, 9};
    }
    // Four units wider than the row of heads on both sides, so that the outer columns do not touch
    // the frame.
    t.mFrame(kGridFrameId).m_rect = TRect{kHeadLeft - 4, kGridTop, kHeadLeft + 4 * kHeadWidth + 4, kGridBottom};
    for (int strain = 0; strain <= 4; ++strain)
        for (int level = 1; level <= 7; ++level) {
            const int left = kHeadLeft + kBidColumnStep * strain;
            const int top = kButtonsTop + kBidRowStep * (level - 1);
            t.mButton(mBidButtonId(level, strain), kBidCaptions[strain], NStyle::BitmapButton).m_rect =
                TRect{left, top, left + kBidWidth, top + kBidHeight};
        }
    for (int level = 1; level <= 7; ++level) {
        // Three units down, to bring the label of height 8 to about the middle of its button of
        // height 13.
        const int top = kButtonsTop + kBidRowStep * (level - 1) + 3;
        t.mStatic(IDC_STATIC, std::to_string(level) + ".").m_rect = TRect{8, top, 20, top + 8};
    }
}

TRect CAuctionDlg::mSideButtonRect(int index)
{
    const int top = kButtonsTop + 17 * index;
    return TRect{kSideLeft, top, kSideLeft + kSideWidth, top + 14};
}

CDialogTemplate CAuctionDlg::mBuildTemplate()
{
    CDialogTemplate t(kTemplateId, "Auction", kBoxSize);
    mAddGridAndBidButtons(t);
    const char* sideTexts[6] = {"&Pass", "&Double", "&Flowcharts", "&Hint", "&Interpret", "&Evaluation"};
    // The ids run on from kPassId (1041) to kEvaluationId (1046), so the order of sideTexts must
    // be the order of the ids: index 3 is 1044, the hint.
    for (int i = 0; i < 6; ++i)
        t.mButton(kPassId + i, sideTexts[i], 0).m_rect = mSideButtonRect(i);
    return t;
}

void CAuctionDlg::mInvalidateAuctionGrid(CDialogBase& dialog)
{
    if (!dialog.mHasControl(kGridFrameId))
        return;
    // A frame not laid out yet (or smaller than its border) has no grid to
    // paint: a rectangle turned inside out is no area to invalidate.
    if (auto rect = dialog.mControlRect(kGridFrameId))
        if (const TRect grid{rect->left + 2, rect->top + 2, rect->right - 2, rect->bottom - 2}; !grid.mIsEmpty())
            dialog.mInvalidate(grid);
}

void CAuctionDlg::mUpdateButtons()
{
    // The box may outlive the document or its table; without them there is no state to show.
    if (!g_pDoc || !g_pDoc->m_pTableSupervisor)
        return;
    CTolvane15Doc& doc = mDoc();
    const CTableSupervisor& table = *doc.m_pTableSupervisor;
    // One seat's head carries the to-call mark, whatever moved the auction
    // (a call, a take-back into it, a new auction in the same box).
    const TPlayer seat = table.m_seatToAct;
    // Tested before the seat is used as an index into m_humanNow below; the order of the
    // conditions there depends on it.
    const bool seatKnown = seat >= NORTH && seat <= WEST;
    m_markedSeat = doc.m_phase < START_OF_CARDPLAY && seatKnown ? seat : kNoSeat;
    for (TPlayer head = NORTH; head <= WEST; ++head) {
        const std::string text = CUt::mLoadString(kSeatNameId + head) + (head == m_markedSeat ? "*" : "");
        // A head is written again only when its text differs, since this method runs after every
        // change of the auction and mostly one mark moves.
        if (mGetDlgItemText(kFirstSeatHeadId + head) != text)
            mSetDlgItemText(kFirstSeatHeadId + head, text);
    }
    // No call while one is held for its judgement, nor at an online table
    // while the user's own request waits for the others' answers, nor at a
    // practice turn of the user's seat that the program still bids itself.
    const bool programsTurn =
        doc.m_pGameSettings->mIsConventionPractice() && mGui().m_autoCallsLeft > 0 && !m_forceBidActive;
    // One condition governs all the buttons: a known seat in the auction phase, played by the user
    // now or opened to the user by a forced bid, with none of the waiting states described above.
    const bool usable = seatKnown && doc.m_phase < START_OF_CARDPLAY && (table.m_humanNow[seat] || m_forceBidActive)
                     && !doc.mAllSeatsComputer() && m_heldCall == NO_CALL && !programsTurn &&
                     !(doc.mIsOnlineConnected() && doc.m_pOnlineSession->mOwnRequestOpen());
    const TCall lowest = table.m_lowestLegalBid;
    for (int strain = 0; strain <= 4; ++strain)
        for (int level = 1; level <= 7; ++level) {
            // With 2H as the lowest bid (16 x 2 + 2 = 34), 2S passes on its strain, 3C on its
            // level, and 2D fails both tests.
            const bool legal = level > lowest / 16 || (level == lowest / 16 && strain >= lowest % 16);
            mEnableControl(mBidButtonId(level, strain), usable && legal);
        }
    // One button serves both calls. m_doubleButtonCall records which of them its text now stands
    // for, and 0 means neither, which disables the button.
    if (usable && table.m_doubleLegal) {
        m_doubleButtonCall = DOUBLE;
        mSetDlgItemText(kDoubleId, CUt::mLoadString(kDoubleTextId));
    } else if (usable && table.m_redoubleLegal) {
        m_doubleButtonCall = REDOUBLE;
        mSetDlgItemText(kDoubleId, CUt::mLoadString(kRedoubleTextId));
    } else {
        m_doubleButtonCall = 0;
    }
    mEnableControl(kDoubleId, m_doubleButtonCall != 0);
    for (int id : {kHintId, kFlowchartsId, kEvaluationId, kInterpretId, kPassId})
        mEnableControl(id, usable);
    if (!usable)
        return;
    // The focus rests on Pass at the start of a turn; mSelect moves it on as the user chooses by
    // key.
    mSetFocusControl(kPassId);
    // With this setting the hint is computed unasked at each refresh that finds the user able to
    // call.
    if (mGui().m_HintDisplay == 3 && doc.m_phase >= START_OF_AUCTION && doc.m_phase <= 5)
        mShowHint(true);
}

// The arrow keys walk a ring: Pass, the legal bids from the lowest to 7NT, then Double or Redouble
// if legal, and back to Pass. mNextCallDown walks the same ring the other way, so a change to one
// needs its mirror in the other.
TCall CAuctionDlg::mNextCallUp(TCall from) const
{
    const CTableSupervisor& table = *mDoc().m_pTableSupervisor;
    const TCall lowest = table.m_lowestLegalBid;
    const bool bidLegal = lowest <= kSevenNotrump;
    const auto afterSevenNotrump = [&] {
        return table.m_doubleLegal ? DOUBLE : table.m_redoubleLegal ? REDOUBLE : PASS;
    };
    if (from == NO_CALL || from == DOUBLE || from == REDOUBLE)
        return PASS;
    if (from == PASS)
        return bidLegal ? lowest : afterSevenNotrump();
    if (from == kSevenNotrump)
        return afterSevenNotrump();
    // The codes have a gap after notrump: from 1NT (20) the next bid is 2C (32), not 21.
    if (from % 16 == NOTRUMP)
        return 16 * (from / 16 + 1);
    return from + 1;
}

TCall CAuctionDlg::mNextCallDown(TCall from) const
{
    const CTableSupervisor& table = *mDoc().m_pTableSupervisor;
    const TCall lowest = table.m_lowestLegalBid;
    const bool bidLegal = lowest <= kSevenNotrump;
    if (from == NO_CALL)
        return PASS;
    // The step below Pass is the top of the ring: Redouble or Double when legal, else 7NT. With no
    // bid left either, the selection stays on Pass.
    if (from == PASS)
        return table.m_redoubleLegal ? REDOUBLE : table.m_doubleLegal ? DOUBLE : bidLegal ? kSevenNotrump : PASS;
    if (from == DOUBLE || from == REDOUBLE)
        return bidLegal ? kSevenNotrump : PASS;
    // Also catches a selection that has fallen below the lowest legal bid since it was made.
    if (from <= lowest)
        return PASS;
    // The gap in the codes again: below 2C (32) comes 16 x 1 + 4 = 20, which is 1NT.
    if (from % 16 == CLUBS)
        return 16 * (from / 16 - 1) + NOTRUMP;
    return from - 1;
}

// Every choice by key ends here. The level and strain are kept apart from the call so that a later
// digit or letter can replace one and keep the other; a call that is no bid resets both, 5
// standing for no strain.
void CAuctionDlg::mSelect(TCall call)
{
    m_selectedCall = call;
    if (IsBid(call)) {
        m_selectedLevel = call / 16;
        m_selectedStrain = call % 16;
        mSetFocusControl(mBidButtonId(m_selectedLevel, m_selectedStrain));
    } else {
        m_selectedLevel = -1;
        m_selectedStrain = 5;
        mSetFocusControl(call == PASS ? kPassId : kDoubleId);
    }
    // The selection takes the place of the hint, so that the blinking extra cell previews it in
    // the grid. Nothing is computed for it.
    m_hintCall = call;
    mShowHint(false);
    mInvalidateAuctionGrid(*this);
}

bool CAuctionDlg::mSelectByKey(int key)
{
    const CTableSupervisor& table = *mDoc().m_pTableSupervisor;
    const TCall lowest = table.m_lowestLegalBid;
    // The keypad's digits choose the level as the others do.
    if (key >= NKey::Numpad0 + 1 && key <= NKey::Numpad0 + 7)
        key = '0' + (key - NKey::Numpad0);
    if (key >= '1' && key <= '7') {
        const int level = key - '0';
        // Not even notrump at this level is high enough, so the key is refused and the earlier
        // selection stays.
        if (16 * level + NOTRUMP < lowest)
            return false;
        m_selectedLevel = level;
        // The strain chosen before is kept if it makes a legal bid at the new level. Otherwise the
        // lowest bid's strain is taken, which is legal at any level let through above: with 2H
        // (34) lowest and clubs chosen, the key 2 gives 2H.
        if (m_selectedStrain < 5 && 16 * level + m_selectedStrain >= lowest) {
            mSelect(16 * level + m_selectedStrain);
        } else {
            mSelect(16 * level + lowest % 16);
        }
        return true;
    }
    const std::string strains = "CDHSN";
    const auto strain = strains.find(static_cast<char>(key));
    if (strain != std::string::npos) {
        // A strain letter completes a bid once a level is chosen. This settles the letter D, which
        // means diamonds after a level and Double without one.
        if (m_selectedLevel >= 1) {
            const TCall bid = 16 * m_selectedLevel + static_cast<int>(strain);
            if (bid < lowest)
                return false;
            mSelect(bid);
            return true;
        }
        if (key == 'D' && table.m_doubleLegal) {
            mSelect(DOUBLE);
            return true;
        }
        return false;
    }
    if (key == 'P') {
        mSelect(PASS);
        return true;
    }
    if (key == 'R' && table.m_redoubleLegal) {
        mSelect(REDOUBLE);
        return true;
    }
    return false;
}

bool CAuctionDlg::OnKeyDown(int key, unsigned modifiers)
{
    // Shift is let through so that capital letters work; combinations with other modifiers are
    // left to the caller.
    if (modifiers != NModifier::None && modifiers != NModifier::Shift)
        return false;
    const std::pair<int, int> functionKeys[] = {{NKey::F2, NCmd::Hint},
                                                {NKey::F5, NCmd::ShowAll},
                                                {NKey::F6, NCmd::NextDeal},
                                                {NKey::F8, NCmd::Forward},
                                                {NKey::F9, NCmd::TakeBack}};
    // Tested before the busy state and the turn, so these commands reach the frame even when the
    // user has no call to make; the frame decides whether they run.
    for (const auto& [functionKey, command] : functionKeys)
        if (key == functionKey) {
            mUserCommandToFrame(command);
            return true;
        }
    // The other function keys are not the box's (F1 is the help, F10 the
    // menus); their codes are those of lower-case letters, no call's keys.
    if (key >= NKey::F1 && key <= NKey::F12)
        return false;
    // Return and Escape are claimed even when they do nothing here, so that they are not passed on
    // as unhandled keys.
    if (!g_pDoc || !g_pDoc->m_pTableSupervisor || mIsBusy())
        return key == NKey::Return || key == NKey::Escape;
    const CTableSupervisor& table = *mDoc().m_pTableSupervisor;
    const TPlayer seat = table.m_seatToAct;
    const bool humanNow = seat >= NORTH && seat <= WEST && table.m_humanNow[seat];
    if (!humanNow && !m_forceBidActive)
        return key == NKey::Return || key == NKey::Escape;
    switch (key) {
    case NKey::Return:
        // Legality is tested again at this point, because the selection may date from an earlier
        // state of the auction. Without a usable selection, Return accepts the hint while it is on
        // show.
        if (m_selectedCall != NO_CALL && table.mIsLegalCall(m_selectedCall))
            mEnterCall(m_selectedCall);
        else if (m_flashOn != 0 && m_hintCall != NO_CALL && table.mIsLegalCall(m_hintCall))
            mEnterCall(m_hintCall);
        return true;
    case NKey::Escape:
        m_selectedCall = NO_CALL;
        m_selectedLevel = -1;
        mInvalidateAuctionGrid(*this);
        return true;
    case NKey::Up:
    case NKey::Right:
        mSelect(mNextCallUp(m_selectedCall));
        return true;
    case NKey::Down:
    case NKey::Left:
        mSelect(mNextCallDown(m_selectedCall));
        return true;
    default:
        // Letters are folded to capitals for mSelectByKey. This must come after the function keys
        // have been turned away, or F1 would be read as P.
        return mSelectByKey(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
    }
}

void CAuctionDlg::mStartForceBid()
{
    mClearSelection();
    CGuiSettings& gui = mGui();
    // A second request while a pick is awaited does nothing, so the message is not shown twice.
    if (gui.m_changeBidMode)
        return;
    gui.m_changeBidMode = true;
    // Without an answer from the message box the method leaves at once and touches neither the
    // window nor the timers.
    if (!NDealBox::mShow(*this, CUt::mLoadString(kClickToChangeId)))
        return;
    mInvalidateAuctionGrid(*this);
    mUpdateWindow();
    // Both timers may have been stopped by the end of the auction, and the changed auction will
    // need them again.
    mStartAuctionTimer();
    mSetTimer(kEndOfAuctionTimer, kAuctionMs);
}

// Inverts the painting's geometry. With height 13 and width 6, columns start at x = 36 and are 42
// wide, rows start at y = 19.5 and are 16.25 high. A click at (100, 45) is column 2, row 2; with
// North as dealer, whose column is 2, the index is 1 x 4 + 2 - 2 = 4, North's second call.
int CAuctionDlg::mPickedCall(TPoint point, int fontHeight, int charWidth, TPlayer dealer, int callCount)
{
    const int h = fontHeight;
    const int w = charWidth;
    int column = static_cast<int>((point.x - 6.0 * w) / (7.0 * w)) + 1;
    // A click just to the right of South's column still counts as South's, as one left of West's
    // counts as West's below.
    if (column == 5)
        column = 4;
    if (column < 1)
        column = 1;
    const int row = static_cast<int>((point.y - 1.5 * h) / (1.25 * h)) + 1;
    const int dealerColumn = ColumnOfSeat(dealer) + 1;
    const int index = static_cast<std::int16_t>((row - 1) * 4 + column - dealerColumn);
    // Cells before the dealer's first call hold nothing. An index equal to callCount is valid: it
    // is the cell of the call to come.
    if ((row == 1 && column < dealerColumn) || row < 1 || row > 7 || column > 4 || index < 0 || index > callCount)
        return -1;
    return index;
}

void CAuctionDlg::OnLButtonDown(TPoint point, unsigned modifiers)
{
    CDialogBase::OnLButtonDown(point, modifiers);
    if (!g_pDoc || !g_pDoc->m_pTableSupervisor || mIsBusy() || !mGui().m_changeBidMode)
        return;
    CTolvane15Doc& doc = mDoc();
    CTableSupervisor& table = *doc.m_pTableSupervisor;
    const int index = mPickedCall(point, m_fontHeight, m_charWidth, table.m_dealer, table.m_callCount);
    if (index < 0) {
        // Cancel ends the picking; after Retry the mode stays on and the next click is tried.
        const std::optional<int> answer = NDealBox::mShow(*this, CUt::mLoadString(kInvalidPickId), {}, MB_RETRYCANCEL);
        if (answer == IDCANCEL)
            mGui().m_changeBidMode = false;
        return;
    }
    // Takes back calls one at a time until the picked one is gone and its seat is to act again.
    // Picking the cell after the last call takes back none.
    while (table.m_callCount > index) {
        const int before = table.m_callCount;
        doc.m_command.m_verb = CV_STEP_BACK;
        doc.mRunCommand(true);
        if (table.m_callCount >= before)
            break; // the table would not step back
    }
    mGui().m_changeBidMode = false;
    // Lets the user call for the seat even if the computer plays it; it must be set before
    // mUpdateButtons, which reads it.
    m_forceBidActive = true;
    mRefreshAuction();
    mUpdateButtons();
}

int CAuctionDlg::mFirstPaintedCall(int callCount, TPlayer dealer)
{
    // Seven rows of the grid are in view.
    return CUt::mFirstCallShown(callCount, dealer, 7);
}

void CAuctionDlg::OnPaint(CCanvas& canvas)
{
    // The extra cell blinks: while it is dark the grid still makes room for
    // it, so the rows do not jump.
    const int shown = static_cast<int>(m_shownCalls.size());
    // A copy, so that the previewed call never enters the auction kept in m_shownCalls.
    std::vector<TCall> calls = m_shownCalls;
    if (m_flashOn != 0 && m_flashPhase == 1 && m_hintCall != NO_CALL)
        calls.push_back(m_hintCall);
    const TTextMetrics metrics =
        mPaintAuctionGrid(*this, canvas, calls, m_shownDealer, shown + (m_flashOn != 0 ? 1 : 0));
    // Kept for mPickedCall, so that a click is measured with the font the grid was last painted
    // in.
    m_fontHeight = metrics.m_height;
    m_charWidth = metrics.m_averageCharWidth;
}

TTextMetrics CAuctionDlg::mPaintAuctionGrid(const CDialogBase& dialog, CCanvas& canvas, const std::vector<TCall>& calls,
                                            TPlayer dealer, int roomFor)
{
    TTextMetrics used;
    canvas.mSetFont(TFont{});
    const TTextMetrics metrics = canvas.mTextMetrics();
    // The fallbacks keep both measures above zero, since mPickedCall divides by them. They are
    // returned even when there is no grid to paint.
    const int t = metrics.m_height > 0 ? metrics.m_height : 13;
    const int w = metrics.m_averageCharWidth > 0 ? metrics.m_averageCharWidth : 6;
    used.m_height = t;
    used.m_ascent = metrics.m_ascent;
    used.m_averageCharWidth = w;
    const auto frame = dialog.mHasControl(kGridFrameId) ? dialog.mControlRect(kGridFrameId) : std::nullopt;
    if (!frame)
        return used;
    const TRect grid{frame->left + 2, frame->top + 2, frame->right - 2, frame->bottom - 2};
    if (grid.mIsEmpty())
        return used;
    canvas.mFillRect(grid, kGridBackground);
    canvas.mSetTextBackground(std::nullopt);
    canvas.mSetTextColor(mRGB(0, 0, 0));
    // Keeps the texts and suit pictures inside the frame, whatever the font's height makes of the
    // seven rows.
    canvas.mSetClip(grid);

    // The scrolling follows the room asked for, not just the calls present, so the first row is
    // the same in both phases of the blink.
    const int n = std::max(roomFor, static_cast<int>(calls.size()));
    const int first = mFirstPaintedCall(n, dealer);
    // The index runs over the whole auction, not the visible part, because seat and row both
    // derive from it. With East dealing (column 2), calls 0 and 1 fall in row 0 and call 2,
    // West's, in row 1.
    for (int i = first; i < static_cast<int>(calls.size()); ++i) {
        const TCall call = calls[static_cast<std::size_t>(i)];
        const TPlayer seat = (dealer + i) % 4;
        // Rows start at West; the dealer's first call is in row 0.
        const int row = (ColumnOfSeat(dealer) + i) / 4 - (ColumnOfSeat(dealer) + first) / 4;
        const auto head = dialog.mHasControl(kFirstSeatHeadId + seat) ? dialog.mControlRect(kFirstSeatHeadId + seat)
                                                                       : std::nullopt;
        if (!head)
            continue;
        // Both products are cut to whole pixels separately, so the rows are evenly spaced: with t
        // = 13 the tops lie 19, 35 and 51 below the head's top.
        const int top = head->top + static_cast<int>(1.5 * t) + static_cast<int>(1.25 * t) * row;
        const TPoint at{head->left, top};
        if (call == PASS || call == DOUBLE || call == REDOUBLE) {
            canvas.mTextOut(at, CUt::mLoadString(kPassTextId + call));
        } else if (call == NO_CALL) {
            canvas.mTextOut(at, CUt::mLoadString(kAnyCallTextId));
        } else if (IsBid(call) && call % 16 == NOTRUMP) {
            canvas.mTextOut(at, CUt::mFormatText(CUt::mLoadString(kNotrumpBidId), {std::to_string(call / 16)}));
        } else if (IsBid(call)) {
            canvas.mTextOut(at, " " + std::to_string(call / 16));
            // The suit pictures are named by number, 143 for clubs to 146 for spades. If one is
            // not found, the level stands alone.
            if (const CBitmap* suit = CUi::mFindBitmap(std::to_string(143 + call % 16)))
                canvas.mDrawBitmap(*suit, {head->left + 2 * w, top + 1});
        }
        // Any other code is no call: its cell stays empty.
    }
    // The canvas belongs to the caller, whose later painting must not stay confined to the grid.
    canvas.mClearClip();
    return used;
}
