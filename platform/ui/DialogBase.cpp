/*
 * Keeps the state of a dialog's controls in m_controls, so that it can be filled and read with or
 * without a window. Setters change this state and tell the peer through mChanged, but raise no
 * command. The mUser functions act for the user: those aimed at a control check that it can be
 * reached, change its state and then route a command, which OnCommand answers with a registered
 * handler, OnOK or OnCancel. Each opening rebuilds the state from the template through
 * mPrepareControls, so a dialog is filled in OnInitDialog or DoDataExchange, not before it opens.
 */
#include "platform/ui/DialogBase.h"

#include "platform/ui/EndRequest.h"
#include "platform/ui/Help.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// A control that can hold the focus when the dialog picks one itself.
bool TakesFocus(const CControlState& c)
{
    return c.m_enabled && c.m_visible && !c.mHas(NStyle::NoTabStop) && c.m_kind != EControl::Static
        && c.m_kind != EControl::GroupBox && c.m_kind != EControl::Frame;
}

// List views keep their entries in m_rows and the other kinds in m_items; range checks on a
// selection go through here to fit both.
int ItemCount(const CControlState& c)
{
    return static_cast<int>(c.m_kind == EControl::ListView ? c.m_rows.size() : c.m_items.size());
}

// The largest id range a handler may be given; no dialog comes near it.
constexpr int MaxCommandRange = 4096;

} // namespace

CDialogBase::CDialogBase(CDialogTemplate dialogTemplate, CWindowBase* parent)
    : CWindowBase(parent), m_template(std::move(dialogTemplate))
{
    // Fills m_controls at once, so that ids can be looked up before any window is opened.
    mPrepareControls();
}

CDialogBase::~CDialogBase()
{
    // The window goes while the dialog's own members still exist; by the time the base destructor
    // runs they are gone.
    mDestroyWindow();
}

// Starts over from the template and drops whatever setters changed before. The template's
// controls, m_controls and m_changedItems share one index, which the radio groups and
// mItemsChanged rely on, so their order and number must stay the same.
void CDialogBase::mPrepareControls()
{
    m_controls.clear();
    for (const auto& t : m_template.mControls()) {
        CControlState c;
        c.m_kind = t.m_kind;
        c.m_id = t.m_id;
        c.m_style = t.m_style;
        c.m_text = t.m_text;
        c.m_enabled = !t.mHas(NStyle::Disabled);
        c.m_visible = !t.mHas(NStyle::Hidden);
        c.m_maxChars = t.m_maxChars;
        c.m_items = t.m_items;
        m_controls.push_back(std::move(c));
    }
    // A back-end shows the whole of each control when it builds the window.
    m_changedItems.assign(m_controls.size(), TItemRange{});
    m_focus = 0;
    m_ended = false;
    m_endCode = 0;
    m_closingAsked = false;
    mSetWindowText(m_template.mCaption());
}

// Returns the code the back-end's modal loop ends with, or -1 when the dialog already runs or has
// a window. An exception from the loop is passed on after the modal state and the window are
// cleared, so that the dialog can be opened again.
int CDialogBase::mDoModal()
{
    if (m_modal || mHasWindow())
        return -1;
    // While the program ends, a dialog closes as Cancel before it shows.
    if (CEndRequest::mIsEnding())
        return IDCANCEL;
    mPrepareControls();
    m_modal = true;
    int code = -1;
    // An overridden OnCancel may leave the dialog open, so one that has still not ended after it
    // is ended as Cancel regardless. The scope object lives until mDoModal returns.
    const CEndRequest::CModalScope open([this] {
        if (!mIsEnded())
            OnCancel();
        if (!mIsEnded())
            mEndDialog(IDCANCEL);
    });
    try {
        code = CUi::mBackend().mRunModal(*this);
    } catch (...) {
        m_modal = false;
        mDestroyWindow();
        throw;
    }
    // Cleared before the window is destroyed, so that OnDestroy no longer sees a running modal
    // dialog to end.
    m_modal = false;
    mDestroyWindow();
    return code;
}

bool CDialogBase::mCreateModeless(bool visible)
{
    if (mHasWindow())
        return false;
    mPrepareControls();
    if (!mOpenWindow(EWindowKind::ModelessDialog))
        return false;
    // mOpenWindow has already run OnInitDialog, so the controls are filled before the window is
    // shown.
    if (visible)
        mShowWindow(true);
    return true;
}

bool CDialogBase::mCreateForm(CWindowBase& parent, const TRect& rect)
{
    if (mHasWindow())
        return false;
    mPrepareControls();
    // The rectangle is set before the peer is created from it. Unlike a modeless dialog, a form is
    // shown before OnInitDialog runs.
    mSetRectQuietly(rect);
    if (!mCreatePeer(EWindowKind::Form, &parent))
        return false;
    mShowWindow(true);
    mRunInitDialog();
    return true;
}

bool CDialogBase::mOpenWindow(EWindowKind kind)
{
    if (!mCreatePeer(kind, mParent()))
        return false;
    mRunInitDialog();
    return true;
}

void CDialogBase::mRunInitDialog()
{
    m_focus = 0;
    // Id 0 stands for no focus. The dialog picks the first control that takes it only when
    // OnInitDialog returns true and has not set a focus itself.
    if (OnInitDialog() && m_focus == 0) {
        auto it = std::find_if(m_controls.begin(), m_controls.end(), TakesFocus);
        if (it != m_controls.end())
            mSetFocusControl(it->m_id);
    }
}

// A modal dialog has its loop ended with the code, and mDoModal then destroys the window. A
// modeless one is only hidden here; its window stays until something destroys it.
void CDialogBase::mEndDialog(int code)
{
    m_ended = true;
    m_endCode = code;
    if (m_modal) {
        if (mPeer() != nullptr)
            mPeer()->mEndModal(code);
    } else {
        mShowWindow(false);
    }
}

// A window that goes away under a running modal dialog ends it as Cancel; one that has already
// ended keeps its code.
void CDialogBase::OnDestroy()
{
    if (m_modal && !m_ended)
        mEndDialog(IDCANCEL);
}

bool CDialogBase::OnInitDialog()
{
    mUpdateData(false);
    return true;
}

void CDialogBase::OnOK()
{
    // A refused value leaves the dialog open, with the focus where CDataExchange::mFail put it.
    if (mUpdateData(true))
        mEndDialog(IDOK);
}

void CDialogBase::OnCancel()
{
    mEndDialog(IDCANCEL);
}

// The first handler registered for both the id and the notification runs, and no other. Handlers
// come before the built-in answers, so one registered for a click on IDOK replaces OnOK, and must
// end the dialog itself if that is wanted.
bool CDialogBase::OnCommand(int id, int notification)
{
    auto [first, last] = m_handlers.equal_range(id);
    for (auto it = first; it != last; ++it) {
        if (it->second.first == notification) {
            auto handler = it->second.second; // the handler may change the map
            handler();
            return true;
        }
    }
    if (notification == NNotify::Clicked && id == IDOK) {
        OnOK();
        return true;
    }
    if (notification == NNotify::Clicked && id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

// False means that a validation failed; other exceptions pass through. Nothing is rolled back:
// members saved before the failure keep their new values.
bool CDialogBase::mUpdateData(bool saveAndValidate)
{
    CDataExchange dx(*this, saveAndValidate);
    try {
        DoDataExchange(dx);
    } catch (const CDataExchangeFailure&) {
        return false;
    }
    return true;
}

void CDialogBase::mPlaceOverTable()
{
    mCenterWindow();
    if (auto area = mTableArea()) {
        const TRect r = mWindowRect();
        // Centres the dialog in the part of the table left of its text column and keeps the height
        // mCenterWindow chose. With the table at 100, 1000 wide, a text column of 200 and a dialog
        // of 300, the left edge is 100 + (1000 - 200 - 300) / 2 = 350.
        mSetPosition(area->m_winPosX + (area->m_winSizeCx - area->m_tableTextColWidth - r.mWidth()) / 2, r.top);
    }
}

int CDialogBase::mIndexOf(int id) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i].m_id == id)
            return static_cast<int>(i);
    return -1;
}

bool CDialogBase::mHasControl(int id) const
{
    return mIndexOf(id) >= 0;
}

// An unknown id throws here, and so do the setters and getters built on it. Code that cannot be
// sure of an id asks mHasControl or mIndexOf first.
const CControlState& CDialogBase::mControl(int id) const
{
    const int index = mIndexOf(id);
    if (index < 0)
        throw std::out_of_range("CDialogBase::mControl()");
    return m_controls[static_cast<std::size_t>(index)];
}

CControlState& CDialogBase::mMutableControl(int id)
{
    // The cast is allowed because this function is not const, so the control it reaches belongs to
    // a dialog that may be changed.
    return const_cast<CControlState&>(mControl(id));
}

// Without a peer the change just stays in m_controls, and the back-end picks it up when it builds
// the window.
void CDialogBase::mChanged(int id)
{
    if (mPeer() != nullptr)
        mPeer()->mControlChanged(id);
}

// Widens the control's pending range before telling the peer, so several changes add up until
// mTakeChangedItems fetches them. The end is exclusive: a change to row 3 alone is passed as 3 and
// 4.
void CDialogBase::mItemsChanged(int id, int first, int last)
{
    const int index = mIndexOf(id);
    if (index < 0)
        throw std::out_of_range("CDialogBase::mControl()");
    m_changedItems[static_cast<std::size_t>(index)].mWiden(std::max(first, 0), last);
    mChanged(id);
}

// Fetching also resets the range, so each change is handed out once. An unknown id gives the
// default range instead of throwing.
TItemRange CDialogBase::mTakeChangedItems(int id)
{
    const int index = mIndexOf(id);
    if (index < 0)
        return {};
    return std::exchange(m_changedItems[static_cast<std::size_t>(index)], TItemRange{});
}

void CDialogBase::mSetDlgItemText(int id, const std::string& text)
{
    auto& c = mMutableControl(id);
    c.m_text = text;
    // The old selection may lie beyond the new text, so it goes back to the start.
    c.m_selStart = c.m_selEnd = 0;
    mChanged(id);
}

void CDialogBase::mSetDlgItemInt(int id, int value)
{
    mSetDlgItemText(id, std::to_string(value));
}

void CDialogBase::mCheckDlgButton(int id, int checked)
{
    auto& c = mMutableControl(id);
    c.m_checked = checked;
    mChanged(id);
}

// Goes by the numbers of the ids, not by the template's groups. A checkId outside the range clears
// every radio button in it.
void CDialogBase::mCheckRadioButton(int firstId, int lastId, int checkId)
{
    for (auto& c : m_controls) {
        if (c.m_kind == EControl::RadioButton && c.m_id >= firstId && c.m_id <= lastId) {
            c.m_checked = c.m_id == checkId ? 1 : 0;
            mChanged(c.m_id);
        }
    }
}

void CDialogBase::mEnableControl(int id, bool enabled)
{
    auto& c = mMutableControl(id);
    c.m_enabled = enabled;
    mChanged(id);
}

void CDialogBase::mShowControl(int id, bool visible)
{
    auto& c = mMutableControl(id);
    c.m_visible = visible;
    mChanged(id);
}

void CDialogBase::mSetFocusControl(int id)
{
    // Called only for its throw, so that m_focus never takes an unknown id; mUserEnter looks it up
    // without a check.
    mControl(id);
    m_focus = id;
    if (mPeer() != nullptr)
        mPeer()->mFocusChanged(id);
}

void CDialogBase::mSetLimitText(int id, int maxChars)
{
    auto& c = mMutableControl(id);
    c.m_maxChars = std::max(maxChars, 0);
    mChanged(id);
}

// Positions count characters, not bytes. A negative end means the end of the text: in a text of
// five, 0 and -1 select 0 to 5, while 2 and 1 give an empty selection at 2.
void CDialogBase::mSetEditSelection(int id, int start, int end)
{
    auto& c = mMutableControl(id);
    const int length = static_cast<int>(CUi::mUtf8Length(c.m_text));
    c.m_selStart = std::clamp(start, 0, length);
    c.m_selEnd = end < 0 ? length : std::clamp(end, c.m_selStart, length);
    mChanged(id);
}

std::pair<int, int> CDialogBase::mEditSelection(int id) const
{
    const auto& c = mControl(id);
    return {c.m_selStart, c.m_selEnd};
}

void CDialogBase::mResetContent(int id)
{
    auto& c = mMutableControl(id);
    c.m_items.clear();
    c.m_selection = -1;
    c.m_topIndex = 0;
    mItemsChanged(id, 0);
}

int CDialogBase::mAddString(int id, const std::string& text)
{
    const int index = mAddItem(mMutableControl(id), text);
    mItemsChanged(id, index);
    return index;
}

void CDialogBase::mAddStrings(int id, const std::vector<std::string>& texts)
{
    auto& c = mMutableControl(id);
    // Keeps the lowest place a text went to, so that one notice covers them all. In a sorted list
    // of "b" and "d", adding "c" and then "a" gives the places 1 and 0, and everything from 0 on
    // is reported.
    int first = TItemRange::kToTheEnd;
    for (const std::string& text : texts)
        first = std::min(first, mAddItem(c, text));
    if (!texts.empty())
        mItemsChanged(id, first);
}

int CDialogBase::mAddItem(CControlState& c, const std::string& text)
{
    auto at = c.m_items.end();
    // The search needs the entries to be in order already, which mInsertString does not see to.
    // Order is by bytes, and equal texts go after those already there.
    if (c.mHas(NStyle::Sort))
        at = std::upper_bound(c.m_items.begin(), c.m_items.end(), text);
    const int index = static_cast<int>(at - c.m_items.begin());
    c.m_items.insert(at, text);
    // Keeps the same entry selected when one goes in at or before it. No selection, -1, is below
    // any index and stays.
    if (c.m_selection >= index)
        ++c.m_selection;
    return index;
}

void CDialogBase::mInsertString(int id, int index, const std::string& text)
{
    auto& c = mMutableControl(id);
    // A negative index appends, and one past the end is cut back to it. NStyle::Sort is not looked
    // at here.
    const int at = index < 0 ? static_cast<int>(c.m_items.size())
                             : std::min(index, static_cast<int>(c.m_items.size()));
    c.m_items.insert(c.m_items.begin() + at, text);
    if (c.m_selection >= at)
        ++c.m_selection;
    mItemsChanged(id, at);
}

void CDialogBase::mDeleteString(int id, int index)
{
    auto& c = mMutableControl(id);
    if (index < 0 || index >= static_cast<int>(c.m_items.size()))
        return;
    c.m_items.erase(c.m_items.begin() + index);
    // The first visible entry must still exist: with three entries and the top at 2, deleting one
    // leaves two and moves the top to 1. An emptied list has its top at 0.
    if (c.m_topIndex >= static_cast<int>(c.m_items.size()))
        c.m_topIndex = std::max(static_cast<int>(c.m_items.size()) - 1, 0);
    // Deleting the selected entry leaves nothing selected; deleting one before it moves the index
    // down so that it names the same entry.
    if (c.m_selection == index)
        c.m_selection = -1;
    else if (c.m_selection > index)
        --c.m_selection;
    mItemsChanged(id, index);
}

std::string CDialogBase::mItemText(int id, int index) const
{
    const auto& c = mControl(id);
    if (index < 0 || index >= static_cast<int>(c.m_items.size()))
        return {};
    return c.m_items[static_cast<std::size_t>(index)];
}

void CDialogBase::mSetCurSel(int id, int index)
{
    auto& c = mMutableControl(id);
    // Any index outside the entries clears the selection.
    c.m_selection = index >= 0 && index < ItemCount(c) ? index : -1;
    mChanged(id);
}

int CDialogBase::mFindStringExact(int id, const std::string& text) const
{
    const auto& items = mControl(id).m_items;
    auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void CDialogBase::mSetTopIndex(int id, int index)
{
    auto& c = mMutableControl(id);
    if (index < 0 || index >= static_cast<int>(c.m_items.size()))
        return;
    c.m_topIndex = index;
    mChanged(id);
}

void CDialogBase::mInsertColumn(int id, int column, const TListColumn& head)
{
    auto& c = mMutableControl(id);
    const auto at = static_cast<std::size_t>(std::clamp(column, 0, static_cast<int>(c.m_columns.size())));
    c.m_columns.insert(c.m_columns.begin() + static_cast<std::ptrdiff_t>(at), head);
    // Cells move along with their columns: with a new column at 1, the row "1", "3" becomes "1",
    // "", "3". A row too short to reach the column needs no cell, as mGetItemText reads a missing
    // one as empty.
    for (auto& row : c.m_rows)
        if (row.size() > at)
            row.insert(row.begin() + static_cast<std::ptrdiff_t>(at), std::string());
    mItemsChanged(id, 0);
}

int CDialogBase::mInsertItem(int id, int index, const std::string& text)
{
    return mInsertRow(id, index, std::vector<std::string>{text});
}

// An index outside the rows appends. The row gets at least one cell, and the place it really took
// is returned.
int CDialogBase::mInsertRow(int id, int index, std::vector<std::string> texts)
{
    auto& c = mMutableControl(id);
    const int rows = static_cast<int>(c.m_rows.size());
    const int at = index < 0 || index > rows ? rows : index;
    if (texts.empty())
        texts.emplace_back();
    c.m_rows.insert(c.m_rows.begin() + at, std::move(texts));
    if (c.m_selection >= at)
        ++c.m_selection;
    mItemsChanged(id, at);
    return at;
}

bool CDialogBase::mSetItemText(int id, int item, int column, const std::string& text)
{
    auto& c = mMutableControl(id);
    // A list without columns still has column 0, the text mInsertItem sets.
    if (item < 0 || item >= static_cast<int>(c.m_rows.size()) || column < 0 ||
        column >= std::max(static_cast<int>(c.m_columns.size()), 1))
        return false;
    auto& row = c.m_rows[static_cast<std::size_t>(item)];
    // Rows hold only the cells written so far, so the row grows up to the column first.
    if (row.size() <= static_cast<std::size_t>(column))
        row.resize(static_cast<std::size_t>(column) + 1);
    row[static_cast<std::size_t>(column)] = text;
    mItemsChanged(id, item, item + 1);
    return true;
}

std::string CDialogBase::mGetItemText(int id, int item, int column) const
{
    const auto& c = mControl(id);
    if (item < 0 || item >= static_cast<int>(c.m_rows.size()) || column < 0)
        return {};
    const auto& row = c.m_rows[static_cast<std::size_t>(item)];
    return static_cast<std::size_t>(column) < row.size() ? row[static_cast<std::size_t>(column)] : std::string();
}

void CDialogBase::mDeleteAllItems(int id)
{
    auto& c = mMutableControl(id);
    c.m_rows.clear();
    c.m_selection = -1;
    mItemsChanged(id, 0);
}

int CDialogBase::mRowCount(int id) const
{
    return ItemCount(mControl(id));
}

void CDialogBase::mSetControlFont(int id, const TFont& font)
{
    auto& c = mMutableControl(id);
    c.m_font = font;
    mChanged(id);
}

void CDialogBase::mSetSliderRange(int id, int min, int max)
{
    auto& c = mMutableControl(id);
    c.m_min = min;
    // A max below min gives a range of one value, as std::clamp needs its bounds in order. A min
    // of 10 and a max of 5 become 10 to 10, and the position is pulled in to 10.
    c.m_max = std::max(min, max);
    c.m_pos = std::clamp(c.m_pos, c.m_min, c.m_max);
    mChanged(id);
}

void CDialogBase::mSetSliderSteps(int id, int lineSize, int pageSize, int tickFrequency)
{
    auto& c = mMutableControl(id);
    c.m_lineSize = lineSize;
    c.m_pageSize = pageSize;
    c.m_tickFrequency = tickFrequency;
    mChanged(id);
}

void CDialogBase::mSetSliderPos(int id, int pos)
{
    auto& c = mMutableControl(id);
    c.m_pos = std::clamp(pos, c.m_min, c.m_max);
    mChanged(id);
}

void CDialogBase::mMoveControl(int id, const TRect& rect)
{
    mMutableControl(id).m_rect = rect;
    mChanged(id);
}

void CDialogBase::mSetControlTextColor(int id, TColor colour)
{
    mMutableControl(id).m_textColor = colour;
    mChanged(id);
}

// A rectangle set by mMoveControl comes first, then what the peer reports, then the template's
// rectangle turned from dialog units into pixels. The result is empty when none of them knows the
// control.
std::optional<TRect> CDialogBase::mControlRect(int id) const
{
    if (mHasControl(id))
        if (const auto& moved = mControl(id).m_rect)
            return moved;
    if (mPeer() != nullptr)
        if (auto rect = mPeer()->mControlRect(id))
            return rect;
    const auto* t = m_template.mFind(id);
    if (t != nullptr && t->m_rect)
        return CUi::mDialogUnitsToPixels(*t->m_rect);
    return std::nullopt;
}

// Registering the same id and notification again does not replace the first handler, which is the
// one OnCommand finds.
void CDialogBase::mOnCommand(int id, std::function<void()> handler, int notification)
{
    m_handlers.emplace(id, std::make_pair(notification, std::move(handler)));
}

void CDialogBase::mOnCommandRange(int firstId, int lastId, std::function<void(int)> handler, int notification)
{
    // At most 4096 ids are accepted: 100 to 4195 passes, 100 to 4196 throws. Every id gets a
    // handler entry of its own with a copy of the function.
    if (lastId < firstId || lastId - firstId >= MaxCommandRange)
        throw std::out_of_range("CDialogBase::mOnCommandRange()");
    for (int id = firstId; id <= lastId; ++id)
        mOnCommand(id, [handler, id] { handler(id); }, notification);
}

std::vector<int> CDialogBase::mRadioGroup(int id) const
{
    // The controls mirror the template's, one for one and in its order.
    std::vector<int> group;
    const std::size_t first = m_template.mRadioGroupStart(static_cast<std::size_t>(mIndexOf(id)));
    for (std::size_t i : m_template.mRadioGroupFrom(first))
        group.push_back(m_controls[i].m_id);
    return group;
}

bool CDialogBase::mUserType(int id, std::string_view text)
{
    return mUserEnterText(id, text, true);
}

bool CDialogBase::mUserPaste(int id, std::string_view text)
{
    return mUserEnterText(id, text, false);
}

// The text is the edit's whole new content, not a piece to insert. False means that the edit
// cannot be reached or written to; an unchanged text gives true without a Change command.
bool CDialogBase::mUserEnterText(int id, std::string_view text, bool typed)
{
    const int index = mIndexOf(id);
    if (index < 0)
        return false;
    auto& c = m_controls[static_cast<std::size_t>(index)];
    if (c.m_kind != EControl::Edit || !c.m_enabled || !c.m_visible || c.mHas(NStyle::ReadOnly))
        return false;
    std::string entered(text);
    // Only typing is held to digits; a paste keeps other characters.
    if (typed && c.mHas(NStyle::DigitsOnly))
        entered.erase(std::remove_if(entered.begin(), entered.end(), [](char ch) { return ch < '0' || ch > '9'; }),
                      entered.end());
    if (!c.mHas(NStyle::MultiLine))
        entered.erase(std::remove_if(entered.begin(), entered.end(), [](char ch) { return ch == '\n' || ch == '\r'; }),
                      entered.end());
    // Cut after the filters, so dropped characters do not use up the limit. With a limit of 3 and
    // DigitsOnly, typing "12a45" leaves "124", while pasting it leaves "12a".
    if (c.m_maxChars > 0)
        entered = CUi::mUtf8Prefix(entered, static_cast<std::size_t>(c.m_maxChars));
    if (m_focus != id)
        mSetFocusControl(id);
    if (entered == c.m_text)
        return true;
    c.m_text = entered;
    c.m_selStart = c.m_selEnd = static_cast<int>(CUi::mUtf8Length(entered));
    mChanged(id);
    mRouteCommand(id, NNotify::Change);
    return true;
}

// True means that the click was taken, even when the closing question then kept the dialog open.
// The command is routed last, after state and focus are set, so a handler sees the new state.
bool CDialogBase::mUserClick(int id)
{
    const int index = mIndexOf(id);
    if (index < 0)
        return false;
    auto& c = m_controls[static_cast<std::size_t>(index)];
    if (!c.m_enabled || !c.m_visible)
        return false;
    switch (c.m_kind) {
    case EControl::PushButton:
        // A Cancel that drops what Escape drops asks what Escape asks.
        if (id == IDCANCEL && m_askOnCancelButton && !mMayCloseNow())
            return true;
        break;
    case EControl::CheckBox:
        c.m_checked = c.m_checked == 0 ? 1 : 0;
        mChanged(id);
        break;
    case EControl::RadioButton:
        // Ticking one button clears the rest of its group as the template defines it, and the peer
        // is told of each.
        for (int other : mRadioGroup(id)) {
            mMutableControl(other).m_checked = other == id ? 1 : 0;
            mChanged(other);
        }
        break;
    case EControl::Static:
        // A text takes no keys: the click is only told.
        if (!c.mHas(NStyle::Notify))
            return false;
        mRouteCommand(id, NNotify::Clicked);
        return true;
    default:
        return false;
    }
    mSetFocusControl(id);
    mRouteCommand(id, NNotify::Clicked);
    return true;
}

bool CDialogBase::mUserSelect(int id, int index)
{
    const int at = mIndexOf(id);
    if (at < 0)
        return false;
    auto& c = m_controls[static_cast<std::size_t>(at)];
    if ((c.m_kind != EControl::ComboBox && c.m_kind != EControl::ListBox && c.m_kind != EControl::ListView) ||
        !c.m_enabled || !c.m_visible || index < 0 || index >= ItemCount(c))
        return false;
    // Choosing the entry that is already selected still sends SelChange, unlike the keyboard paths
    // below.
    c.m_selection = index;
    mChanged(id);
    mSetFocusControl(id);
    mRouteCommand(id, NNotify::SelChange);
    return true;
}

// Finds a list view the user can act on at this moment. Handlers can disable or hide it, so the
// result should be fetched again after a command.
CControlState* CDialogBase::mReachableList(int id)
{
    const int at = mIndexOf(id);
    if (at < 0)
        return nullptr;
    auto& c = m_controls[static_cast<std::size_t>(at)];
    return c.m_kind == EControl::ListView && c.m_enabled && c.m_visible ? &c : nullptr;
}

void CDialogBase::mNotifyList(int id, int notification, TListEvent event)
{
    if (m_focus != id)
        mSetFocusControl(id);
    // Stored before the command is routed, so that the handler can read which row or key it is
    // about.
    m_listEvent = event;
    mRouteCommand(id, notification);
}

// A click, drag or double click on a report list: a row selects it (a
// change when it was not selected); below the rows the event names no row.
void CDialogBase::mSelectRowAndNotify(int id, CControlState& list, int index, int notification)
{
    const bool onRow = index >= 0 && index < ItemCount(list);
    // The peer is told of the new selection, but no SelChange is sent: the handler gets only the
    // click, drag or double click.
    if (onRow && list.m_selection != index) {
        list.m_selection = index;
        mChanged(id);
    }
    mNotifyList(id, notification, {onRow ? index : -1, 0});
}

bool CDialogBase::mUserClickItem(int id, int index)
{
    CControlState* list = mReachableList(id);
    if (list == nullptr)
        return false;
    mSelectRowAndNotify(id, *list, index, NNotify::ItemClick);
    return true;
}

bool CDialogBase::mUserDragItem(int id, int index)
{
    CControlState* list = mReachableList(id);
    // A drag needs a row to carry, whereas a click below the rows is accepted and reported with
    // -1.
    if (list == nullptr || index < 0 || index >= ItemCount(*list))
        return false;
    mSelectRowAndNotify(id, *list, index, NNotify::BeginDrag);
    return true;
}

bool CDialogBase::mUserListKey(int id, int key)
{
    CControlState* list = mReachableList(id);
    if (list == nullptr)
        return false;
    if (m_focus != id)
        mSetFocusControl(id);
    // The event carries the selection as it was before the key moves it.
    m_listEvent = {list->m_selection, key};
    const bool arrow = key == NKey::Up || key == NKey::Down;
    // Only the arrows can be taken over by a handler. For Home, End and the page keys the list
    // moves even when KeyDown was handled.
    if (mRouteCommand(id, NNotify::KeyDown) && arrow)
        return true;
    // The list moves its selection itself, as a native list does: on the
    // arrows when the dialog does not take them, and on Home, End and the
    // page keys (a page of m_pageSize rows).
    list = mReachableList(id);
    // The handler disabled or hid the list, so there is nothing left to move, but the key was
    // still used.
    if (list == nullptr)
        return true;
    const int rows = ItemCount(*list);
    const int page = std::max(list->m_pageSize, 1);
    const int from = list->m_selection;
    int to = from;
    switch (key) {
    case NKey::Up: to = std::max(from - 1, 0); break;
    case NKey::Down: to = std::min(from + 1, rows - 1); break;
    case NKey::Home: to = 0; break;
    case NKey::End: to = rows - 1; break;
    case NKey::Prior: to = std::max(from - page, 0); break;
    // From no selection, -1, the page is counted from row 0: with a page of 10 and 5 rows this
    // gives min(0 + 10, 4) = 4.
    case NKey::Next: to = std::min(std::max(from, 0) + page, rows - 1); break;
    default: break;
    }
    // In an empty list some of the cases above give -1 or 0, neither of them a row, so the row
    // count is checked before the move.
    if (rows > 0 && to != from) {
        list->m_selection = to;
        mChanged(id);
        mRouteCommand(id, NNotify::SelChange);
    }
    return true;
}

namespace {

// The text in lower case, for ASCII letters.
std::string Folded(std::string_view text)
{
    std::string folded(text);
    // Bytes outside A to Z stay as they are, so the characters of a UTF-8 text beyond ASCII are
    // kept whole.
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// Whether the text starts with the (folded) start, case aside.
bool StartsFolded(std::string_view text, std::string_view start)
{
    if (text.size() < start.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != start[i])
            return false;
    }
    return true;
}

} // namespace

// Finds a row by its first letters. While continued is true the characters add up in m_typed;
// otherwise the search starts afresh. A reachable list takes the character even when no row
// matches, and its selection then stays.
bool CDialogBase::mUserListType(int id, std::string_view character, bool continued)
{
    CControlState* list = mReachableList(id);
    if (list == nullptr || character.empty())
        return false;
    if (m_focus != id)
        mSetFocusControl(id);
    const std::string typed = Folded(character);
    if (!continued)
        m_typed.clear();
    // The same character again steps on; another one makes the text longer
    // and may keep the row it names.
    const bool again = m_typed == typed;
    // Typing "a" and "b" looks for "ab", but "a" and "a" looks for "a" again, which walks through
    // the rows starting with it.
    const std::string text = again ? typed : m_typed + typed;
    m_typed = text;
    std::vector<std::size_t> columns;
    for (std::size_t i = 0; i < list->m_columns.size(); ++i) {
        if (list->m_columns[i].m_findByTyping)
            columns.push_back(i);
    }
    // With no column marked for typing, the first one with a width above 0 is searched.
    if (columns.empty()) {
        for (std::size_t i = 0; i < list->m_columns.size(); ++i) {
            if (list->m_columns[i].m_width > 0) {
                columns.push_back(i);
                break;
            }
        }
    }
    const int rows = ItemCount(*list);
    if (rows == 0 || columns.empty())
        return true;
    // A single character starts after the selected row and a longer text at that row, which may
    // still match. With five rows and row 4 selected, "a" gives from = 5, and the modulo below
    // visits 0, 1, 2, 3 and then 4.
    const int from = list->m_selection < 0 ? 0 : list->m_selection + (text.size() == typed.size() ? 1 : 0);
    for (int step = 0; step < rows; ++step) {
        const int row = (from + step) % rows;
        const auto& texts = list->m_rows[static_cast<std::size_t>(row)];
        const bool starts = std::any_of(columns.begin(), columns.end(), [&](std::size_t column) {
            return column < texts.size() && StartsFolded(texts[column], text);
        });
        if (!starts)
            continue;
        // When the search comes back to the selected row, nothing has changed and no SelChange is
        // sent.
        if (row != list->m_selection) {
            list->m_selection = row;
            mChanged(id);
            mRouteCommand(id, NNotify::SelChange);
        }
        return true;
    }
    return true;
}

// List views and list boxes differ: a list view accepts a double click below its rows and reports
// -1, while a list box needs an entry.
bool CDialogBase::mUserDoubleClick(int id, int index)
{
    const int at = mIndexOf(id);
    if (at >= 0 && m_controls[static_cast<std::size_t>(at)].m_kind == EControl::ListView) {
        CControlState* list = mReachableList(id);
        if (list == nullptr)
            return false;
        mSelectRowAndNotify(id, *list, index, NNotify::DblClk);
        return true;
    }
    if (at < 0 || m_controls[static_cast<std::size_t>(at)].m_kind != EControl::ListBox)
        return false;
    // Selecting another entry sends SelChange first. Its handler may disable, hide or empty the
    // list, so everything is checked again before DblClk follows.
    if (mControl(id).m_selection != index && !mUserSelect(id, index))
        return false;
    if (!mControl(id).m_enabled || !mControl(id).m_visible || index < 0 || index >= mItemCount(id))
        return false;
    mRouteCommand(id, NNotify::DblClk);
    return true;
}

bool CDialogBase::mUserScroll(int id, int pos)
{
    const int at = mIndexOf(id);
    if (at < 0)
        return false;
    auto& c = m_controls[static_cast<std::size_t>(at)];
    if (c.m_kind != EControl::Slider || !c.m_enabled || !c.m_visible)
        return false;
    // A position outside the range is pulled to the nearest end, and Scroll is sent even if the
    // slider did not move.
    c.m_pos = std::clamp(pos, c.m_min, c.m_max);
    mChanged(id);
    mSetFocusControl(id);
    mRouteCommand(id, NNotify::Scroll);
    return true;
}

// A focused push button is clicked itself. An edit that wants Return keeps the key, and otherwise
// the default button gets the click, which does nothing while that button is disabled or hidden.
void CDialogBase::mUserEnter()
{
    if (m_focus != 0) {
        const auto& focused = mControl(m_focus);
        if (focused.m_kind == EControl::PushButton) {
            mUserClick(m_focus);
            return;
        }
        if (focused.m_kind == EControl::Edit && focused.mHas(NStyle::MultiLine) && focused.mHas(NStyle::WantReturn))
            return;
    }
    auto it = std::find_if(m_controls.begin(), m_controls.end(), [](const CControlState& c) {
        return c.m_kind == EControl::PushButton && c.mHas(NStyle::DefaultButton);
    });
    if (it == m_controls.end()) {
        // Without a default button Enter still means OK, even in a dialog that has no OK button.
        mRouteCommand(IDOK, NNotify::Clicked);
        return;
    }
    mUserClick(it->m_id);
}

// Clicks the first reachable button, check box or radio button whose text marks the key with an
// ampersand, whatever its case. False leaves the key to the caller.
bool CDialogBase::mUserMnemonic(int key)
{
    // The bounds come first, as std::isalnum is only defined for values that fit an unsigned char,
    // and EOF.
    if (key < '0' || key > 'z' || !std::isalnum(key))
        return false;
    const auto upper = [](char c) { return static_cast<int>(std::toupper(static_cast<unsigned char>(c))); };
    for (const CControlState& c : m_controls) {
        if (c.m_kind != EControl::PushButton && c.m_kind != EControl::CheckBox && c.m_kind != EControl::RadioButton)
            continue;
        if (!c.m_enabled || !c.m_visible)
            continue;
        const std::string& text = c.m_text;
        // Stepping by two jumps over a whole "&&": in "A && &B" the pair at 2 is passed and the
        // mark at 5 gives B. Only the first real mark of a text counts.
        for (std::size_t at = text.find('&'); at != std::string::npos && at + 1 < text.size();
             at = text.find('&', at + 2)) {
            if (text[at + 1] == '&')
                continue; // "&&" is an ampersand
            if (upper(text[at + 1]) == upper(static_cast<char>(key)))
                return mUserClick(c.m_id);
            break;
        }
    }
    return false;
}

void CDialogBase::mUserHelp()
{
    // A help context of 0 means that none was set; the page is then derived from the template's
    // id.
    CHelp::mAskFrame(*this, m_helpContext != 0 ? m_helpContext
                                               : CHelp::kDialogContext + static_cast<unsigned>(m_template.mId()));
}

// Closes the dialog as the user would, unless a Cancel button is there but disabled. The closing
// question, if there is one, has been answered with yes before the command is sent; a false answer
// may also mean that the dialog is gone, so nothing is touched after it.
void CDialogBase::mUserEscape()
{
    if (mHasControl(IDCANCEL) && !mControl(IDCANCEL).m_enabled)
        return;
    if (!mMayCloseNow())
        return;
    // A window whose only way out is OK, where the user types: Escape and
    // the close box keep what was typed, as OK does (a value OK refuses is
    // refused here too, and the window stays).
    if (!m_mayClose && mTakesTextWithOnlyOk()) {
        mRouteCommand(IDOK, NNotify::Clicked);
        return;
    }
    mCancelUnasked();
}

// True when there is no Cancel, OK can be used and at least one edit can be typed into.
// m_escapeIsCancel turns this off, so that Escape cancels as usual.
bool CDialogBase::mTakesTextWithOnlyOk() const
{
    if (m_escapeIsCancel || mHasControl(IDCANCEL) || !mHasControl(IDOK) || !mControl(IDOK).m_enabled)
        return false;
    return std::any_of(m_controls.begin(), m_controls.end(), [](const CControlState& c) {
        return c.m_kind == EControl::Edit && !c.mHas(NStyle::ReadOnly) && c.m_visible && c.m_enabled;
    });
}

void CDialogBase::mCancelUnasked()
{
    // Checked here as well, because the question may have let the button be disabled and this
    // function does not rely on mUserEscape having looked.
    if (mHasControl(IDCANCEL) && !mControl(IDCANCEL).m_enabled)
        return;
    mRouteCommand(IDCANCEL, NNotify::Clicked);
}

// Says whether the dialog may close at once, and asks m_mayClose when it is set. False covers a
// no, a question already on the screen and a dialog that ended or vanished meanwhile, so a caller
// must then return without using the dialog.
bool CDialogBase::mMayCloseNow()
{
    if (!m_mayClose)
        return true;
    // A second Escape while the question is up is not asked again.
    if (m_asking)
        return false;
    // The question runs an event loop of its own, in which the dialog can
    // be ended (the next deal of an online table) or destroyed.
    const std::weak_ptr<void> life = mLifeToken();
    m_asking = true;
    bool mayClose = false;
    try {
        // A copy is called, since the member would be destroyed together with the dialog while it
        // still runs.
        const std::function<bool()> ask = m_mayClose;
        mayClose = ask();
    } catch (...) {
        if (!life.expired())
            m_asking = false;
        throw;
    }
    // Once the token has expired no member may be touched, not even to reset m_asking.
    if (life.expired())
        return false;
    m_asking = false;
    // A yes no longer counts when the window has gone or the modal dialog ended during the
    // question; closing it again would send a second Cancel.
    if (!mayClose || !mHasWindow() || (m_modal && m_ended))
        return false;
    // Stays set until mPrepareControls starts the dialog over.
    m_closingAsked = true;
    return true;
}
