#pragma once

#include "platform/ui/Backend.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class wxDialog;

class wxPrintData;

// The desktop back-end: real widgets (wxWidgets on GTK) built from the same
// templates the headless back-end runs, a canvas over the toolkit's drawing
// context, timers, posted work, the common dialogs, printing, sound and the
// clipboard, and the help books. Only the programs' main files use it directly; everything else
// sees IUiBackend.
class wxHtmlHelpController;

class CWxBackend final : public IUiBackend {
public:
    CWxBackend();
    ~CWxBackend() override;

    std::unique_ptr<IWindowPeer> mCreatePeer(CWindowBase& window, const TWindowCreation& how) override;
    int mRunModal(CDialogBase& dialog) override;
    int mRunModalSheet(CPropertySheetBase& sheet) override;
    TMessageBoxAnswer mMessageBox(const TMessageBoxRequest& request, CWindowBase* owner) override;
    std::optional<std::string> mFileDialog(const TFileDialogRequest& request, CWindowBase* owner) override;
    std::optional<TColor> mColourDialog(TColor initial, CWindowBase* owner) override;
    std::unique_ptr<IPrinter> mChoosePrinter(const TPrintDialogOptions& options, CWindowBase* owner) override;
    std::unique_ptr<IPrinter> mDefaultPrinter(const TPrintDialogOptions& options) override;
    void mPageSetupDialog(CWindowBase* owner) override;
    bool mPrintPreview(const std::string& title, const TPagePainter& painter, CWindowBase* owner,
                       unsigned helpContext) override;
    void mCancelNativeDialogs() override;
    void mCancelMessageBoxes(int group) override;
    bool mPlaySound(const std::string& path) override;
    bool mSetClipboardText(const std::string& text) override;
    std::optional<std::string> mClipboardText() override;
    bool mOpenWithDesktop(const std::string& path) override;
    bool mShowHelp(const THelpRequest& request, CWindowBase* owner) override;
    void mSetBusyCursor(bool busy) override;
    void mShowBalloon(const TBalloonRequest& request, CWindowBase* owner) override;
    std::optional<CBitmap> mCaptureWindow(CWindowBase& window) override;
    TSize mScreenSize() const override;
    TRect mWorkArea() const override;
    TSize mScreenPixelsPerInch() const override;
    void mPost(std::function<void()> work) override;
    void mWatchInput(int descriptor, std::function<void()> onInput) override;
    void mUnwatchInput(int descriptor) override;
    int mRunEventLoop() override;
    void mQuit(int code) override;

    int mExitCode() const { return m_exitCode; }
    // For tests: the print dialog then opens as the user left it who
    // printed to a PDF file at this path through its "Print to File"
    // printer; an empty path gives the page set-up's choice back.
    void mPrintToPdf(std::string path) { m_printToFile = std::move(path); }
    // For tests: the Print button of the print dialog open now pressed; the
    // printer chosen in it, none while no print dialog can print yet.
    std::optional<std::string> mPressPrint();
    // The help window of the book as it shows on the screen (for the smoke
    // tests); none before the book has shown.
    std::optional<CBitmap> mCaptureHelp(const std::filesystem::path& book);
    // The title of the page the book's help window shows; none before the
    // book has shown.
    std::optional<std::string> mHelpPageTitle(const std::filesystem::path& book);
    // For tests: the picture the open print preview's window paints (none
    // when no preview is open), and the preview closed.
    std::optional<CBitmap> mCapturePrintPreview();
    void mClosePrintPreview();

private:
    // Runs the toolkit's own dialog (a message box, a common dialog)
    // modally, so that the end of the program can close it.
    // The group is the message box's (0 for none and for common dialogs).
    int mShowNative(wxDialog& dialog, int group = 0);

    struct TInputWatch;
    class CClickFilter;
    struct TNativeDialog {
        wxDialog* m_dialog;
        int m_group;
    };
    std::vector<TNativeDialog> m_nativeDialogs; // open now, outermost first
    std::map<int, std::unique_ptr<TInputWatch>> m_watches;
    std::unique_ptr<CClickFilter> m_clickFilter;
    int m_exitCode = 0;
    std::string m_printToFile;
    // The printer and paper of the page set-up.
    std::unique_ptr<wxPrintData> m_printData;
    // One help controller per book, opened at its first request
    // (platform/wx/WxHelp.cpp).
    std::map<std::string, std::shared_ptr<wxHtmlHelpController>> m_helpBooks;
};
