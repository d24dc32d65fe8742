/*
 * Plays the part of a desktop without a screen: a modal dialog, message box or common dialog takes
 * the next entry queued for it, and what was asked is logged for later reading. Entries leave from
 * the front, so their order must match the order of the calls. A window reaches the backend
 * through the peer made by mCreatePeer, which passes on its timers, focus, repaint requests and
 * list changes. Scripts and events run inside the call that opens the dialog, so they may open
 * further dialogs, which take their own entries meanwhile.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/ui/DialogBase.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/ShownItems.h"

#include <poll.h>

#include <algorithm>

#include <chrono>
#include <thread>
#include <utility>

namespace {

// The size of a dialog whose template gives none.
constexpr TSize DefaultDialogSize{300, 200};

bool HasItems(EControl kind)
{
    return kind == EControl::ComboBox || kind == EControl::ListBox || kind == EControl::ListView;
}

// A copy of a list's items kept as a widget keeps them. Each item looked
// at, written, removed or added counts as an update.
template <class TItem>
class CShownCopy {
public:
    CShownCopy(std::vector<TItem>& items, long long& updates) : m_items(items), m_updates(updates) {}

    std::size_t mCount() const { return m_items.size(); }
    bool mShows(std::size_t index, const TItem& item)
    {
        ++m_updates;
        return m_items[index] == item;
    }
    void mSet(std::size_t index, const TItem& item) { m_items[index] = item; }
    void mSetAll(const std::vector<TItem>& items)
    {
        // Counted before the assignment, while the old size is still known: 5 items replaced by 3
        // count as 5, and 2 replaced by 7 count as 7.
        m_updates += static_cast<long long>(std::max(m_items.size(), items.size()));
        m_items = items;
    }
    // The count must not exceed the present size, or the unsigned subtraction wraps. Cutting 5
    // items to 3 adds 2 updates.
    void mCutTo(std::size_t count)
    {
        m_updates += static_cast<long long>(m_items.size() - count);
        m_items.resize(count);
    }
    // Appends from index first to the end, so first may be at most items.size(). With 6 items and
    // first 4, items 4 and 5 are added and count as 2. The source must not be the shown vector
    // itself, since insert may not read from its own container.
    void mAppendFrom(const std::vector<TItem>& items, std::size_t first)
    {
        m_updates += static_cast<long long>(items.size() - first);
        m_items.insert(m_items.end(), items.begin() + static_cast<std::ptrdiff_t>(first), items.end());
    }

private:
    std::vector<TItem>& m_items;
    long long& m_updates;
};

template <class TItem>
void ShowChange(std::vector<TItem>& shown, const std::vector<TItem>& wanted, TItemRange changed, long long& updates)
{
    CShownCopy<TItem> copy(shown, updates);
    CUi::mShowChange(copy, wanted, changed);
}

class CHeadlessPeer final : public IWindowPeer {
public:
    CHeadlessPeer(CHeadlessBackend& backend, CWindowBase& window)
        : m_backend(backend), m_window(window), m_dialog(dynamic_cast<CDialogBase*>(&window))
    {
        // The first fill shows each list whole, so the range taken here is dropped:
        // mTakeChangedItems is called only to clear what was pending.
        if (m_dialog != nullptr)
            for (const CControlState& c : m_dialog->mControls())
                if (HasItems(c.m_kind)) {
                    m_dialog->mTakeChangedItems(c.m_id);
                    m_backend.mShowItems(*m_dialog, c.m_id, TItemRange::mAll());
                }
    }
    // The shown copies are keyed by the window's address, so they must go with the peer; otherwise
    // a later window at the same address would find them. The backend has to outlive its peers.
    ~CHeadlessPeer() override
    {
        m_backend.mLoop().mKillTimers(m_window);
        m_backend.mForgetItems(m_window);
    }

    void mControlChanged(int id) override
    {
        // The control must be known to exist before mControl is asked for it. The changed range is
        // taken only for kinds with items.
        if (m_dialog != nullptr && m_dialog->mHasControl(id) && HasItems(m_dialog->mControl(id).m_kind))
            m_backend.mShowItems(*m_dialog, id, m_dialog->mTakeChangedItems(id));
    }

    void mSetCaption(const std::string&) override {}
    void mSetRect(const TRect&) override {}
    // As on the desktop, a dialog shown gives the keys to its focus control.
    void mShow(bool visible) override
    {
        if (visible && m_dialog != nullptr && m_dialog->mFocusControl() != 0)
            m_backend.mNoteFocus(m_window);
    }
    void mShowWithoutFocus() override {}
    void mBringToFront() override {}
    void mTakeForeground() override
    {
        m_backend.mNoteForeground(m_window);
        m_backend.mNoteFocus(m_window);
    }
    void mTakeFocus() override { m_backend.mNoteFocus(m_window); }
    // The rectangle is ignored: a partial repaint request counts the same as a full one.
    void mInvalidate(const std::optional<TRect>&) override { m_backend.mCountInvalidation(m_window); }
    void mUpdate() override {}
    bool mSetTimer(int id, int milliseconds) override
    {
        m_backend.mLoop().mSetTimer(m_window, id, milliseconds);
        return true;
    }
    void mKillTimer(int id) override { m_backend.mLoop().mKillTimer(m_window, id); }

private:
    CHeadlessBackend& m_backend;
    CWindowBase& m_window;
    CDialogBase* m_dialog;
};

// A printer that keeps what is printed on it, page by page.
class CHeadlessPrinter final : public IPrinter {
public:
    CHeadlessPrinter(CHeadlessBackend::TPrinterScript script,
                     std::shared_ptr<std::vector<CHeadlessBackend::TPrintedDocument>> printed)
        : m_script(script), m_printed(std::move(printed))
    {
    }

    TSize mPageSize() const override { return m_script.m_pageSize; }
    TSize mPixelsPerInch() const override { return m_script.m_pixelsPerInch; }
    bool mStartDocument(const std::string& name) override
    {
        if (m_script.m_failStartDocument)
            return false;
        m_printed->push_back({name, {}, false, false});
        // An index is kept rather than a reference, because another printer sharing the list may
        // add a document and make the vector move its elements.
        m_document = m_printed->size() - 1;
        return true;
    }
    bool mStartPage() override
    {
        if (m_script.m_failStartPage || !m_document)
            return false;
        mDocument().m_pages.emplace_back(m_script.m_pageSize);
        return true;
    }
    // Before a page is started the caller gets a scratch canvas, whose drawing never reaches the
    // printed documents. A page's reference lasts only until the next mStartPage, which may move
    // the pages.
    CCanvas& mCanvas() override
    {
        if (!m_document || mDocument().m_pages.empty())
            return m_scratch;
        return mDocument().m_pages.back();
    }
    void mEndPage() override {}
    EPrintOutcome mEndDocument() override
    {
        // Marked as ended whatever the scripted outcome is, so m_ended tells only that this call
        // was reached.
        if (m_document)
            mDocument().m_ended = true;
        return m_script.m_outcome;
    }
    std::string mFailure() const override { return m_script.m_failure; }
    void mAbortDocument() override
    {
        if (m_document)
            mDocument().m_aborted = true;
    }

private:
    // Needs a started document; the callers test m_document first.
    CHeadlessBackend::TPrintedDocument& mDocument() { return (*m_printed)[*m_document]; }

    CHeadlessBackend::TPrinterScript m_script;
    std::shared_ptr<std::vector<CHeadlessBackend::TPrintedDocument>> m_printed;
    std::optional<std::size_t> m_document;
    CRecordingCanvas m_scratch;
};

// Looks the key up with find, so asking for an unknown key adds no empty queue. The entry is moved
// out and popped before it is used, so a script that opens the same dialog again gets the
// following script, not itself.
template <class T, class TKey, class TScripts>
std::optional<T> TakeNext(TScripts& scripts, const TKey& key)
{
    auto it = scripts.find(key);
    if (it == scripts.end() || it->second.empty())
        return std::nullopt;
    T next = std::move(it->second.front());
    it->second.pop_front();
    return next;
}

} // namespace

CHeadlessBackend::CHeadlessBackend() : m_printed(std::make_shared<std::vector<TPrintedDocument>>()) {}

CHeadlessBackend::~CHeadlessBackend() = default;

void CHeadlessBackend::mScriptDialog(int templateId, TDialogScript script)
{
    m_dialogScripts[templateId].push_back(std::move(script));
}

void CHeadlessBackend::mScriptSheet(const std::string& caption, TSheetScript script)
{
    // The caption must equal the sheet's window text as it stands once the sheet is open, since
    // mRunModalSheet looks it up then.
    m_sheetScripts[caption].push_back(std::move(script));
}

void CHeadlessBackend::mAnswerMessageBox(int result, bool checked)
{
    m_answers.push_back({result, checked});
}

void CHeadlessBackend::mAnswerFileDialog(std::optional<std::string> path)
{
    // An empty optional is an answer too: it cancels one dialog and uses up its place in the
    // queue.
    m_fileAnswers.push_back(std::move(path));
}

void CHeadlessBackend::mAnswerColourDialog(std::optional<TColor> colour)
{
    m_colourAnswers.push_back(colour);
}

void CHeadlessBackend::mScriptPrinter(TPrinterScript printer)
{
    m_printers.push_back(printer);
}

void CHeadlessBackend::mSetScreenSize(TSize size)
{
    m_screen = size;
    // The work area becomes the whole screen, so a smaller one must be set after this call.
    m_workArea = {0, 0, size.cx, size.cy};
}

CRecordingCanvas CHeadlessBackend::mPaint(CWindowBase& window)
{
    CRecordingCanvas canvas(window.mClientRect().mSize());
    window.mNativePaint(canvas);
    return canvas;
}

int CHeadlessBackend::mInvalidations(const CWindowBase& window) const
{
    auto it = m_invalidations.find(&window);
    return it == m_invalidations.end() ? 0 : it->second;
}

void CHeadlessBackend::mShowItems(const CDialogBase& dialog, int id, TItemRange changed)
{
    const CControlState& state = dialog.mControl(id);
    // The entry is made before the test for an empty range, so a list with nothing to show still
    // has a copy and mShownItems does not give null for it.
    TShownItems& shown = m_shown[&dialog][id];
    if (changed.mEmpty())
        return;
    ShowChange(shown.m_items, state.m_items, changed, m_itemUpdates);
    ShowChange(shown.m_rows, state.m_rows, changed, m_itemUpdates);
}

// The pointer stays good while the window's peer lives, as map entries do not move when others are
// added.
const CHeadlessBackend::TShownItems* CHeadlessBackend::mShownItems(const CDialogBase& dialog, int id) const
{
    auto window = m_shown.find(&dialog);
    if (window == m_shown.end())
        return nullptr;
    auto control = window->second.find(id);
    return control == window->second.end() ? nullptr : &control->second;
}

std::unique_ptr<IWindowPeer> CHeadlessBackend::mCreatePeer(CWindowBase& window, const TWindowCreation& how)
{
    auto peer = std::make_unique<CHeadlessPeer>(*this, window);
    if (how.m_kind == EWindowKind::ModalDialog || how.m_kind == EWindowKind::ModelessDialog
        || how.m_kind == EWindowKind::Page) {
        // The default is in pixels already, while a template's size is in dialog units and must be
        // converted.
        TSize size = DefaultDialogSize;
        if (auto* dialog = dynamic_cast<CDialogBase*>(&window); dialog != nullptr && dialog->mTemplate().mSize())
            size = CUi::mDialogUnitsToPixels(*dialog->mTemplate().mSize());
        // Dialogs open centred over their owner, as on the desktop.
        TRect at = TRect::mFromSize(0, 0, size.cx, size.cy);
        // A page is not centred and stays at 0, 0.
        if (how.m_kind != EWindowKind::Page) {
            const TPoint centred = CWindowBase::mCentredOver(how.m_parent, size);
            at = at.mMovedTo(centred.x, centred.y);
        }
        window.mNativeGeometry(at, size);
    }
    return peer;
}

// Tries up to three ways to end the dialog: its script, then mCancelUnasked, then a forced
// IDCANCEL. A dialog that ended while opening leaves its script queued for the next run, and one
// that fails to open gives -1 and is not logged.
int CHeadlessBackend::mRunModal(CDialogBase& dialog)
{
    if (!dialog.mOpenWindow(EWindowKind::ModalDialog))
        return -1;
    if (!dialog.mIsEnded()) {
        if (auto script = TakeNext<TDialogScript>(m_dialogScripts, dialog.mTemplate().mId()))
            (*script)(dialog);
    }
    if (!dialog.mIsEnded())
        dialog.mCancelUnasked();
    if (!dialog.mIsEnded())
        dialog.mEndDialog(IDCANCEL);
    // Logged at the end, so a dialog opened by the script stands before its outer dialog in the
    // list.
    m_runs.push_back({dialog.mTemplate().mId(), dialog.mWindowText(), dialog.mEndCode()});
    return dialog.mEndCode();
}

int CHeadlessBackend::mRunModalSheet(CPropertySheetBase& sheet)
{
    if (!sheet.mOpenWindow())
        return -1;
    if (!sheet.mIsEnded()) {
        if (auto script = TakeNext<TSheetScript>(m_sheetScripts, sheet.mWindowText()))
            (*script)(sheet);
    }
    // A sheet left open by its script, or without one, gets a single cancel, and its result is
    // then read as it stands.
    if (!sheet.mIsEnded())
        sheet.mUserCancel();
    m_runs.push_back({0, sheet.mWindowText(), sheet.mResult()});
    return sheet.mResult();
}

TMessageBoxAnswer CHeadlessBackend::mMessageBox(const TMessageBoxRequest& request, CWindowBase*)
{
    // The answer is settled before the event runs, so a box opened by the event takes the next
    // answer and not this one.
    TMessageBoxAnswer answer{CUi::mMessageBoxDefault(request.m_flags), request.m_checked};
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    if (!m_whileOpen.empty()) {
        const std::function<void()> event = std::move(m_whileOpen.front());
        m_whileOpen.pop_front();
        m_boxCancelled = false;
        // While the event runs, mCancelMessageBoxes compares its group with this box's. For a box
        // of group 5, cancelling 5 replaces even a queued answer with the closed one, while
        // cancelling 4 or 0 changes nothing.
        const int outerGroup = std::exchange(m_openGroup, request.m_group);
        event();
        m_openGroup = outerGroup;
        if (m_boxCancelled)
            answer = {CUi::mMessageBoxClosed(request.m_flags), request.m_checked};
        m_boxCancelled = false;
    }
    m_messageBoxes.push_back({request, answer});
    return answer;
}

bool CHeadlessBackend::mCommonDialogCancelled()
{
    if (m_whileCommonOpen.empty())
        return false;
    const std::function<void()> event = std::move(m_whileCommonOpen.front());
    m_whileCommonOpen.pop_front();
    // The flag and group of an enclosing message box are set aside and put back afterwards, so
    // cancelling this dialog does not close that box. With the group at 0, mCancelMessageBoxes
    // matches nothing and only mCancelNativeDialogs can cancel.
    const bool outerCancelled = std::exchange(m_boxCancelled, false);
    const int outerGroup = std::exchange(m_openGroup, 0);
    event();
    const bool cancelled = m_boxCancelled;
    m_boxCancelled = outerCancelled;
    m_openGroup = outerGroup;
    return cancelled;
}

std::optional<std::string> CHeadlessBackend::mFileDialog(const TFileDialogRequest& request, CWindowBase*)
{
    m_fileDialogs.push_back(request);
    const bool cancelled = mCommonDialogCancelled();
    if (m_fileAnswers.empty())
        return std::nullopt;
    // A cancelled dialog still uses up its answer, which keeps later ones in step: with A and B
    // queued and the first dialog cancelled, the second gives B.
    auto answer = std::move(m_fileAnswers.front());
    m_fileAnswers.pop_front();
    if (cancelled)
        return std::nullopt;
    return answer;
}

std::optional<TColor> CHeadlessBackend::mColourDialog(TColor initial, CWindowBase*)
{
    m_colourDialogs.push_back(initial);
    // The event runs before the queue is looked at, so it may still supply the answer.
    const bool cancelled = mCommonDialogCancelled();
    if (m_colourAnswers.empty())
        return std::nullopt;
    auto answer = m_colourAnswers.front();
    m_colourAnswers.pop_front();
    if (cancelled)
        return std::nullopt;
    return answer;
}

std::unique_ptr<IPrinter> CHeadlessBackend::mChoosePrinter(const TPrintDialogOptions&, CWindowBase*)
{
    ++m_printDialogs;
    // Cancelling drops the printer meant for this dialog, as with the file and colour answers.
    if (mCommonDialogCancelled()) {
        if (!m_printers.empty())
            m_printers.pop_front();
        return nullptr;
    }
    if (m_printers.empty())
        return nullptr;
    auto script = m_printers.front();
    m_printers.pop_front();
    return std::make_unique<CHeadlessPrinter>(script, m_printed);
}

// The same script serves every call and is not used up, and the print dialog count does not
// change.
std::unique_ptr<IPrinter> CHeadlessBackend::mDefaultPrinter(const TPrintDialogOptions&)
{
    if (!m_defaultPrinter)
        return nullptr;
    return std::make_unique<CHeadlessPrinter>(*m_defaultPrinter, m_printed);
}

bool CHeadlessBackend::mPrintPreview(const std::string& title, const TPagePainter& painter, CWindowBase*,
                                     unsigned helpContext)
{
    // The page has the default script's size, 4800 by 6600, whatever printers are queued or set as
    // default. The painter runs at once, and the result goes to the previews, not to the printed
    // documents.
    const TSize page = TPrinterScript{}.m_pageSize;
    TPrintedDocument preview{title, {}, true, false, helpContext};
    preview.m_pages.emplace_back(page);
    painter(preview.m_pages.back(), page);
    m_previews.push_back(std::move(preview));
    return true;
}

bool CHeadlessBackend::mPlaySound(const std::string& path)
{
    if (!m_soundDevice)
        return false;
    m_sounds.push_back(path);
    return true;
}

bool CHeadlessBackend::mSetClipboardText(const std::string& text)
{
    m_clipboard = text;
    return true;
}

bool CHeadlessBackend::mOpenWithDesktop(const std::string& path)
{
    m_opened.push_back(path);
    return true;
}

bool CHeadlessBackend::mShowHelp(const THelpRequest& request, CWindowBase* /*owner*/)
{
    if (m_helpBooksMissing)
        return false;
    m_helpRequests.push_back(request);
    return true;
}

std::optional<CBitmap> CHeadlessBackend::mCaptureWindow(CWindowBase& window)
{
    if (!window.mHasWindow())
        return std::nullopt;
    const TSize size = window.mWindowRect().mSize();
    // A plain grey bitmap of the window's size; the window's content is not painted into it.
    return CBitmap(size.cx, size.cy, mRGB(192, 192, 192));
}

void CHeadlessBackend::mWatchInput(int descriptor, std::function<void()> onInput)
{
    // A descriptor has one handler, so watching it again replaces the former one.
    m_inputWatches[descriptor] = std::move(onInput);
}

int CHeadlessBackend::mRunRealTime(std::int64_t maxMs)
{
    return m_loop.mRunRealTime(
        [this](int waitMs) {
            // Built anew for each wait, because handlers and timers may start or stop watches in
            // between.
            std::vector<pollfd> watched;
            for (const auto& entry : m_inputWatches)
                watched.push_back({entry.first, POLLIN, 0});
            if (watched.empty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
                return;
            }
            // A timeout gives 0 and an error, such as an interrupting signal, gives -1; both hand
            // control back to the loop with no handler run.
            if (::poll(watched.data(), watched.size(), waitMs) <= 0)
                return;
            m_loop.mFollowRealClock();
            // A handler may stop another watch: each is looked up again.
            for (const pollfd& p : watched)
                if (p.revents != 0)
                    mInputArrived(p.fd);
        },
        maxMs);
}

bool CHeadlessBackend::mInputArrived(int descriptor)
{
    // A watch stopped by an earlier handler of the same round is no longer found, so its handler
    // does not run.
    auto it = m_inputWatches.find(descriptor);
    if (it == m_inputWatches.end())
        return false;
    auto handler = it->second; // the handler may stop the watch
    handler();
    return true;
}
