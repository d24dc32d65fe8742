#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/ui/Printing.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDialogBase;
class CPropertySheetBase;
class CWindowBase;
class IWindowPeer;
struct THelpRequest;
struct TMessageBoxRequest;
struct TMessageBoxAnswer;

enum class EWindowKind {
    Child,           // inside its parent's client area (views, panes)
    Popup,           // a small free-floating window with a caption, owned by its parent
    Frame,           // a main window with menu, toolbar and status bar
    ModalDialog,     // a dialog from its template that the user must end first
    ModelessDialog,  // a dialog from its template that stays open beside the others
    Page,            // a page of a property sheet
    Form,            // a dialog's controls as a pane inside its parent's client area
};

struct TWindowCreation {
    EWindowKind m_kind = EWindowKind::Child;
    CWindowBase* m_parent = nullptr;
};

namespace NFileDialog {
constexpr unsigned OverwritePrompt = 1; // saving over an existing file asks first
constexpr unsigned FileMustExist = 2;
} // namespace NFileDialog

struct TFileDialogRequest {
    bool m_open = true;
    std::string m_defaultExtension; // added to a name saved without it, or opened without any
    std::string m_fileName;         // the name offered at first
    std::string m_filter;           // "Deals (*.ppl)|*.ppl|All Files (*.*)|*.*||"
    std::string m_initialFolder;
    unsigned m_flags = NFileDialog::OverwritePrompt;
    // The further files a save writes beside the one chosen (a match's
    // deals), by the path chosen: the overwrite prompt asks about them too.
    std::function<std::vector<std::string>(const std::string& path)> m_alsoWritten;
};

// The overwrite prompt, as the system's file dialog words it.
namespace NFileDialogText {
inline constexpr const char* Caption = "Confirm Save As";
inline constexpr const char* ReplaceOne = "%s already exists.\nDo you want to replace it?";
// The names as "a.mtc and a.mpl", "a, b and c".
inline constexpr const char* ReplaceSeveral = "%s already exist.\nDo you want to replace them?";
} // namespace NFileDialogText

// A balloon tip: a small window with a title and lines of text pointing at
// a place on the screen, closed by its close button or after a time.
struct TBalloonRequest {
    std::string m_title;
    std::string m_text;
    TPoint m_anchor;           // screen pixels
    int m_timeoutMs = 10000;
    bool m_closeButton = true;
};

// One entry of a file dialog's filter: its description and its patterns.
struct TFileFilter {
    std::string m_description;
    std::vector<std::string> m_patterns;
    friend bool operator==(const TFileFilter&, const TFileFilter&) = default;
};

// What a back-end does for the windows of the program: it makes their
// native windows, runs modal dialogs and sheets, shows the common dialogs,
// plays sounds, prints, uses the clipboard, and runs the event loop with its
// timers and posted work. The desktop back-end does it with real widgets; the
// headless one does it from scripts, for tests and tools.
class IUiBackend {
public:
    virtual ~IUiBackend() = default;

    // The native side of a window. The window's kind, rectangle and caption
    // are set before; the peer reports the rectangle it really got.
    virtual std::unique_ptr<IWindowPeer> mCreatePeer(CWindowBase& window, const TWindowCreation& how) = 0;
    // Shows the dialog (its controls prepared) and returns when it ends,
    // with its result.
    virtual int mRunModal(CDialogBase& dialog) = 0;
    virtual int mRunModalSheet(CPropertySheetBase& sheet) = 0;

    virtual TMessageBoxAnswer mMessageBox(const TMessageBoxRequest& request, CWindowBase* owner) = 0;
    // The path chosen as the user gave it, or none when cancelled. The
    // layer adds the default extension and asks before replacing a file
    // (CUi::mFileDialog): the back-end's dialog asks nothing itself.
    virtual std::optional<std::string> mFileDialog(const TFileDialogRequest& request, CWindowBase* owner) = 0;
    // The system's colour dialog, opened whole on the initial colour; the
    // colour chosen, or none when cancelled.
    virtual std::optional<TColor> mColourDialog(TColor initial, CWindowBase* owner) = 0;
    // The printer chosen in the print dialog, or none when cancelled. On
    // the desktop the dialog opens when the document ends (IPrinter).
    virtual std::unique_ptr<IPrinter> mChoosePrinter(const TPrintDialogOptions& options, CWindowBase* owner) = 0;
    // Printing without the print dialog: the printer and paper of the page
    // set-up, else the system's default printer; none when there is none.
    virtual std::unique_ptr<IPrinter> mDefaultPrinter(const TPrintDialogOptions& options) = 0;
    // The page set-up dialog; its choice of printer and paper serves the
    // print dialog and printing without it from then on.
    virtual void mPageSetupDialog(CWindowBase* owner) = 0;
    // A window that shows the page as it would print, on the paper of the
    // page set-up; false when none can be shown. F1 in it asks the owner's
    // frame for the help context (0: F1 does nothing).
    virtual bool mPrintPreview(const std::string& title, const TPagePainter& painter, CWindowBase* owner,
                               unsigned helpContext) = 0;
    // The program ends: the message boxes and common dialogs open now close
    // as Cancel (the layer's own dialogs and sheets are ended by the layer).
    virtual void mCancelNativeDialogs() {}
    // The message boxes of the group open now close as their close box
    // closes them; every other box and common dialog stays open.
    virtual void mCancelMessageBoxes(int /*group*/) {}

    // Plays a wave file and returns when it has played; false when it could
    // not be played (no file, no sound device): the program stays silent.
    virtual bool mPlaySound(const std::string& path) = 0;
    virtual bool mSetClipboardText(const std::string& text) = 0;
    virtual std::optional<std::string> mClipboardText() = 0;
    // Opens a page or file with the desktop's own program for it.
    virtual bool mOpenWithDesktop(const std::string& path) = 0;
    // Shows the help book's contents, index or topic (platform/ui/Help.h);
    // false when the book cannot be opened.
    virtual bool mShowHelp(const THelpRequest& request, CWindowBase* owner) = 0;
    // The busy (wait) cursor over every window of the program, or the usual
    // one again.
    virtual void mSetBusyCursor(bool busy) = 0;
    // Shows a balloon tip over the owner; it closes by itself.
    virtual void mShowBalloon(const TBalloonRequest& request, CWindowBase* owner) = 0;

    // The window as it shows on the screen, frame and caption included.
    virtual std::optional<CBitmap> mCaptureWindow(CWindowBase& window) = 0;
    virtual TSize mScreenSize() const = 0;
    virtual TRect mWorkArea() const = 0;
    virtual TSize mScreenPixelsPerInch() const = 0;

    // Queues work for the interface thread, to run after the current
    // handler. Safe to call from any thread.
    virtual void mPost(std::function<void()> work) = 0;
    // Calls the handler on the interface thread whenever the descriptor
    // (a socket, a pipe) has input waiting, until mUnwatchInput.
    virtual void mWatchInput(int descriptor, std::function<void()> onInput) = 0;
    virtual void mUnwatchInput(int descriptor) = 0;
    // Runs the event loop until mQuit; returns the code given to it.
    virtual int mRunEventLoop() = 0;
    virtual void mQuit(int code) = 0;
};

// The back-end in use and the program-wide settings of the interface.
namespace CUi {

// Throws std::out_of_range "CUi::mBackend()" when none is installed.
IUiBackend& mBackend();
bool mHasBackend();

// The caption of message boxes that name none.
const std::string& mAppTitle();
void mSetAppTitle(std::string title);

// The main window: when it is destroyed, the event loop ends.
CWindowBase* mMainWindow();
void mSetMainWindow(CWindowBase* window);

// The common dialogs. A name chosen to save gets the default extension
// unless it ends with it (in any case), a name chosen to open when it has
// no extension. A save with the overwrite prompt asks before it replaces any
// file it writes (the one chosen, with its extension, and those written
// beside it), once; No brings the user back to the dialog at the name
// chosen.
std::optional<std::string> mFileDialog(const TFileDialogRequest& request, CWindowBase* owner = nullptr);
// The path as the file dialog gives it: for a save with the default
// extension unless its name ends with it, to open with the default
// extension when its name has none.
std::string mWithDefaultExtension(const std::string& path, const std::string& extension, bool save);
std::optional<TColor> mColourDialog(TColor initial, CWindowBase* owner = nullptr);
// "A (*.a)|*.a|B|*.b;*.c||" -> {A (*.a): *.a}, {B: *.b, *.c}.
std::vector<TFileFilter> mParseFileFilter(const std::string& filter);
// A filter's pattern as a toolkit that matches names case by case must be
// given it to match them in any case, as the program's file names are
// read: "*.pbn" -> "*.[pP][bB][nN]", so that PCH1003.PBN shows under
// "*.pbn"; "*.*" (all files) -> "*", which shows names without a dot too.
std::string mAnyCasePattern(const std::string& pattern);

// The busy cursor while the program works: shown from the first begin to
// the last matching end, however the begins and ends nest. Without a
// back-end nothing is shown but the count is kept.
void mBeginBusyCursor();
void mEndBusyCursor();
bool mIsBusyCursorShown();

} // namespace CUi

// The busy cursor for the span of a scope.
class CBusyCursor {
public:
    CBusyCursor() { CUi::mBeginBusyCursor(); }
    ~CBusyCursor() { CUi::mEndBusyCursor(); }
    CBusyCursor(const CBusyCursor&) = delete;
    CBusyCursor& operator=(const CBusyCursor&) = delete;
};

// Installs a back-end for its lifetime and puts the previous one back after.
class CUiBackendScope {
public:
    explicit CUiBackendScope(IUiBackend& backend);
    ~CUiBackendScope();
    CUiBackendScope(const CUiBackendScope&) = delete;
    CUiBackendScope& operator=(const CUiBackendScope&) = delete;

private:
    IUiBackend* m_previous;
};
