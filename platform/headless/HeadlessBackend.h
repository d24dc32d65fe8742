#pragma once

#include "platform/headless/EventLoop.h"
#include "platform/headless/RecordingCanvas.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Help.h"
#include "platform/ui/MessageBox.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TItemRange;

// The back-end of tests and tools: no screen. Modal dialogs and sheets run
// the scripts a test registered for them (or are cancelled), message boxes
// are logged and give scripted answers (or their default button), the
// common dialogs and the printer answer from scripts, and timers and posted
// work run on a fake event loop the test drives.
class CHeadlessBackend final : public IUiBackend {
public:
    using TDialogScript = std::function<void(CDialogBase&)>;
    using TSheetScript = std::function<void(CPropertySheetBase&)>;

    struct TModalRun {
        int m_templateId = 0;  // 0 for a sheet
        std::string m_caption; // as the dialog showed it at the end
        int m_result = 0;
    };
    struct TLoggedMessageBox {
        TMessageBoxRequest m_request;
        TMessageBoxAnswer m_answer;
    };
    struct TPrinterScript {
        TSize m_pageSize{4800, 6600};
        TSize m_pixelsPerInch{600, 600};
        bool m_failStartDocument = false;
        bool m_failStartPage = false;
        // How the document ends (the desktop's print dialog opens there).
        EPrintOutcome m_outcome = EPrintOutcome::Printed;
        std::string m_failure;
    };
    struct TPrintedDocument {
        std::string m_name;
        std::vector<CRecordingCanvas> m_pages;
        bool m_ended = false;
        bool m_aborted = false;
        // A preview's: the help context F1 in it asks for.
        unsigned m_helpContext = 0;
    };

    CHeadlessBackend();
    ~CHeadlessBackend() override;

    // Each modal run of the template (of the sheet with the caption) takes
    // the next script registered for it; without one it is cancelled.
    void mScriptDialog(int templateId, TDialogScript script);
    void mScriptSheet(const std::string& caption, TSheetScript script);
    const std::vector<TModalRun>& mModalRuns() const { return m_runs; }

    // The next message box gives this answer; without one, its default
    // button and the check box as it was.
    void mAnswerMessageBox(int result, bool checked = false);
    const std::vector<TLoggedMessageBox>& mMessageBoxes() const { return m_messageBoxes; }
    // What happens while the next message box is open (a signal arriving);
    // when it ends the program, or cancels the box's group, the box closes
    // as Cancel.
    void mWhileMessageBoxOpen(std::function<void()> event) { m_whileOpen.push_back(std::move(event)); }
    void mClearMessageBoxes() { m_messageBoxes.clear(); }

    // What happens while the next common dialog (file, colour, print or page
    // set-up) is open; when it ends the program, the dialog closes as
    // Cancel (the group of message boxes is no concern of it).
    void mWhileCommonDialogOpen(std::function<void()> event) { m_whileCommonOpen.push_back(std::move(event)); }
    // The next file (colour) dialog gives this; without an answer it is
    // cancelled.
    void mAnswerFileDialog(std::optional<std::string> path);
    void mAnswerColourDialog(std::optional<TColor> colour);
    const std::vector<TFileDialogRequest>& mFileDialogs() const { return m_fileDialogs; }
    // The colour each colour dialog opened with.
    const std::vector<TColor>& mColourDialogs() const { return m_colourDialogs; }
    // The next print dialog chooses a printer like this; without a script
    // it is cancelled.
    void mScriptPrinter(TPrinterScript printer);
    const std::vector<TPrintedDocument>& mPrintedDocuments() const { return *m_printed; }
    // How often the print dialog opened (answered or cancelled).
    int mPrintDialogs() const { return m_printDialogs; }
    // The printer taken without a dialog (a default one unless changed);
    // none: there is no printer.
    void mSetDefaultPrinter(std::optional<TPrinterScript> printer) { m_defaultPrinter = printer; }
    int mPageSetupDialogs() const { return m_pageSetupDialogs; }
    // Each preview shows its page: the title and what was drawn on it.
    const std::vector<TPrintedDocument>& mPreviews() const { return m_previews; }

    const std::vector<std::string>& mPlayedSounds() const { return m_sounds; }
    void mSetSoundDevice(bool present) { m_soundDevice = present; }
    const std::vector<std::string>& mOpenedWithDesktop() const { return m_opened; }
    // The help requests in order; with the books missing each is refused.
    const std::vector<THelpRequest>& mHelpRequests() const { return m_helpRequests; }
    void mClearHelpRequests() { m_helpRequests.clear(); }
    void mSetHelpBooksMissing(bool missing) { m_helpBooksMissing = missing; }
    // Whether the busy cursor shows now, and how often it was put up.
    bool mBusyCursor() const { return m_busyCursor; }
    int mBusyCursorShows() const { return m_busyCursorShows; }

    // The balloon tips shown, in order.
    const std::vector<TBalloonRequest>& mBalloons() const { return m_balloons; }
    void mSetScreenSize(TSize size);
    void mSetWorkArea(const TRect& area) { m_workArea = area; }

    CHeadlessEventLoop& mLoop() { return m_loop; }
    // Paints the window now and returns what it drew.
    CRecordingCanvas mPaint(CWindowBase& window);
    // How often the window was marked for repainting.
    int mInvalidations(const CWindowBase& window) const;

    // What a dialog's list, combo box or report list shows: a copy of its
    // items (rows) kept as a desktop widget keeps them, built when the
    // dialog's window was made and then changed only where the dialog said
    // its items changed; null while the dialog has no window.
    struct TShownItems {
        std::vector<std::string> m_items;
        std::vector<std::vector<std::string>> m_rows;
    };
    const TShownItems* mShownItems(const CDialogBase& dialog, int id) const;
    // How many items or rows all dialogs' lists looked at, wrote or removed
    // to show the changes (a widget's updates).
    long long mItemUpdates() const { return m_itemUpdates; }

    // IUiBackend
    std::unique_ptr<IWindowPeer> mCreatePeer(CWindowBase& window, const TWindowCreation& how) override;
    int mRunModal(CDialogBase& dialog) override;
    int mRunModalSheet(CPropertySheetBase& sheet) override;
    TMessageBoxAnswer mMessageBox(const TMessageBoxRequest& request, CWindowBase* owner) override;
    std::optional<std::string> mFileDialog(const TFileDialogRequest& request, CWindowBase* owner) override;
    std::optional<TColor> mColourDialog(TColor initial, CWindowBase* owner) override;
    std::unique_ptr<IPrinter> mChoosePrinter(const TPrintDialogOptions& options, CWindowBase* owner) override;
    std::unique_ptr<IPrinter> mDefaultPrinter(const TPrintDialogOptions& options) override;
    void mPageSetupDialog(CWindowBase*) override
    {
        ++m_pageSetupDialogs;
        mCommonDialogCancelled();
    }
    bool mPrintPreview(const std::string& title, const TPagePainter& painter, CWindowBase* owner,
                       unsigned helpContext) override;
    void mCancelNativeDialogs() override { m_boxCancelled = true; }
    void mCancelMessageBoxes(int group) override
    {
        if (group != 0 && group == m_openGroup)
            m_boxCancelled = true;
    }
    bool mPlaySound(const std::string& path) override;
    bool mSetClipboardText(const std::string& text) override;
    std::optional<std::string> mClipboardText() override { return m_clipboard; }
    bool mOpenWithDesktop(const std::string& path) override;
    bool mShowHelp(const THelpRequest& request, CWindowBase* owner) override;
    void mSetBusyCursor(bool busy) override
    {
        m_busyCursorShows += busy && !m_busyCursor ? 1 : 0;
        m_busyCursor = busy;
    }
    void mShowBalloon(const TBalloonRequest& request, CWindowBase*) override { m_balloons.push_back(request); }
    std::optional<CBitmap> mCaptureWindow(CWindowBase& window) override;
    TSize mScreenSize() const override { return m_screen; }
    TRect mWorkArea() const override { return m_workArea; }
    TSize mScreenPixelsPerInch() const override { return {96, 96}; }
    void mPost(std::function<void()> work) override { m_loop.mPost(std::move(work)); }
    void mWatchInput(int descriptor, std::function<void()> onInput) override;
    void mUnwatchInput(int descriptor) override { m_inputWatches.erase(descriptor); }
    // Input has arrived on a watched descriptor: its handler runs; false
    // when nothing watches it.
    bool mInputArrived(int descriptor);
    // Runs the event loop on the real clock until mQuit (-1 after maxMs),
    // handing the input of watched descriptors to their handlers as it
    // comes: a headless program talking to others.
    int mRunRealTime(std::int64_t maxMs);
    int mRunEventLoop() override { return m_loop.mRun(); }
    void mQuit(int code) override { m_loop.mQuit(code); }

    // For the peers.
    void mShowItems(const CDialogBase& dialog, int id, TItemRange changed);
    void mForgetItems(const CWindowBase& window) { m_shown.erase(&window); }
    void mCountInvalidation(const CWindowBase& window) { ++m_invalidations[&window]; }
    void mNoteFocus(const CWindowBase& window) { m_focused = &window; }
    // How often a window was brought to the foreground at another
    // program's request.
    void mNoteForeground(const CWindowBase&) { ++m_foregroundTaken; }
    int mForegroundTaken() const { return m_foregroundTaken; }
    // The window that was given the keyboard last, if any.
    const CWindowBase* mFocusedWindow() const { return m_focused; }

private:
    CHeadlessEventLoop m_loop;
    std::map<int, std::deque<TDialogScript>> m_dialogScripts;
    std::map<std::string, std::deque<TSheetScript>> m_sheetScripts;
    std::vector<TModalRun> m_runs;
    std::vector<TBalloonRequest> m_balloons;
    std::deque<TMessageBoxAnswer> m_answers;
    std::vector<TLoggedMessageBox> m_messageBoxes;
    std::deque<std::function<void()>> m_whileOpen;
    bool m_boxCancelled = false;
    int m_openGroup = 0; // of the box whose while-open event runs
    std::deque<std::function<void()>> m_whileCommonOpen;
    // Runs what happens while a common dialog is open: true when that
    // cancelled the dialog.
    bool mCommonDialogCancelled();
    std::deque<std::optional<std::string>> m_fileAnswers;
    std::vector<TFileDialogRequest> m_fileDialogs;
    std::deque<std::optional<TColor>> m_colourAnswers;
    std::vector<TColor> m_colourDialogs;
    std::deque<TPrinterScript> m_printers;
    std::shared_ptr<std::vector<TPrintedDocument>> m_printed;
    int m_printDialogs = 0;
    std::optional<TPrinterScript> m_defaultPrinter = TPrinterScript{};
    int m_pageSetupDialogs = 0;
    std::vector<TPrintedDocument> m_previews;
    std::vector<std::string> m_sounds;
    bool m_soundDevice = true;
    std::vector<std::string> m_opened;
    std::vector<THelpRequest> m_helpRequests;
    bool m_helpBooksMissing = false;
    bool m_busyCursor = false;
    int m_busyCursorShows = 0;
    std::optional<std::string> m_clipboard;
    TSize m_screen{1024, 768};
    TRect m_workArea{0, 0, 1024, 740};
    std::map<const CWindowBase*, int> m_invalidations;
    std::map<const CWindowBase*, std::map<int, TShownItems>> m_shown;
    long long m_itemUpdates = 0;
    const CWindowBase* m_focused = nullptr;
    int m_foregroundTaken = 0;
    std::map<int, std::function<void()>> m_inputWatches;
};
