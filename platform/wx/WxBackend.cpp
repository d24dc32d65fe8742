#include "platform/wx/WxBackend.h"

#include "platform/audio/sdl/SdlSoundPlayer.h"
#include "platform/ui/DialogBase.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "platform/wx/WxCanvas.h"
#include "platform/wx/WxDialogPeer.h"
#include "platform/wx/WxPeer.h"
#include "platform/wx/WxSupport.h"

#include <wx/clipbrd.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>
#include <wx/filedlg.h>
#include <wx/printdlg.h>
#include <wx/richmsgdlg.h>
#include <wx/textwrapper.h>
#include <wx/utils.h>

namespace {

// The toolkit's own message box does not wrap its text: a long paragraph
// would run off the screen. Lines are wrapped to about 75 characters of the
// interface font, as message boxes usually are.
class CLineCollector final : public wxTextWrapper {
public:
    wxString m_text;

protected:
    void OnOutputLine(const wxString& line) override { m_text += line; }
    void OnNewLine() override { m_text += '\n'; }
};

wxString WrappedMessage(const wxString& text)
{
    wxWindow* measure = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    if (measure == nullptr)
        return text;
    CLineCollector lines;
    lines.Wrap(measure, text, measure->GetCharWidth() * 75);
    return lines.m_text;
}

// A printer chosen in the print dialog, drawn on through its context.
class CWxPrinter final : public IPrinter {
public:
    explicit CWxPrinter(wxDC* dc) : m_dc(dc) {}
    ~CWxPrinter() override { delete m_dc; }

    TSize mPageSize() const override
    {
        const wxSize size = m_dc->GetSize();
        return {size.x, size.y};
    }
    TSize mPixelsPerInch() const override
    {
        const wxSize ppi = m_dc->GetPPI();
        return {ppi.x, ppi.y};
    }
    bool mStartDocument(const std::string& name) override { return m_dc->StartDoc(NWx::ToWx(name)); }
    bool mStartPage() override
    {
        m_dc->StartPage();
        m_canvas = std::make_unique<CWxCanvas>(*m_dc, mPageSize());
        return m_dc->IsOk();
    }
    CCanvas& mCanvas() override
    {
        if (!m_canvas)
            m_canvas = std::make_unique<CWxCanvas>(*m_dc, mPageSize());
        return *m_canvas;
    }
    void mEndPage() override { m_dc->EndPage(); }
    void mEndDocument() override { m_dc->EndDoc(); }
    void mAbortDocument() override { m_dc->EndDoc(); }

private:
    wxDC* m_dc;
    std::unique_ptr<CWxCanvas> m_canvas;
};

class CInputHandler final : public wxEventLoopSourceHandler {
public:
    explicit CInputHandler(std::function<void()> onInput) : m_onInput(std::move(onInput)) {}
    void OnReadWaiting() override { m_onInput(); }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}

private:
    std::function<void()> m_onInput;
};

long MessageBoxStyle(unsigned flags)
{
    long style = 0;
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        style = wxOK | wxCANCEL;
        break;
    case MB_YESNO:
    case MB_RETRYCANCEL:
        style = wxYES_NO;
        break;
    case MB_YESNOCANCEL:
    case MB_ABORTRETRYIGNORE:
        style = wxYES_NO | wxCANCEL;
        break;
    default:
        style = wxOK;
        break;
    }
    switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP:
        style |= wxICON_ERROR;
        break;
    case MB_ICONQUESTION:
        style |= wxICON_QUESTION;
        break;
    case MB_ICONEXCLAMATION:
        style |= wxICON_EXCLAMATION;
        break;
    case MB_ICONINFORMATION:
        style |= wxICON_INFORMATION;
        break;
    default:
        break;
    }
    const int defaultButton = static_cast<int>((flags & MB_DEFMASK) >> 8);
    if (defaultButton == 1)
        style |= (style & wxYES_NO) ? wxNO_DEFAULT : wxCANCEL_DEFAULT;
    else if (defaultButton == 2 && (style & wxCANCEL))
        style |= wxCANCEL_DEFAULT;
    return style;
}

} // namespace

struct CWxBackend::TInputWatch {
    std::unique_ptr<CInputHandler> m_handler;
    std::unique_ptr<wxEventLoopSource> m_source;
};

CWxBackend::CWxBackend() = default;
CWxBackend::~CWxBackend() = default;

std::unique_ptr<IWindowPeer> CWxBackend::mCreatePeer(CWindowBase& window, const TWindowCreation& how)
{
    switch (how.m_kind) {
    case EWindowKind::ModalDialog:
    case EWindowKind::ModelessDialog:
    case EWindowKind::Page:
    case EWindowKind::Form:
        return CreateWxDialogPeer(window, how);
    default:
        return CreateWxWindowPeer(window, how);
    }
}

int CWxBackend::mRunModal(CDialogBase& dialog)
{
    if (!dialog.mOpenWindow(EWindowKind::ModalDialog))
        return -1;
    if (!dialog.mIsEnded()) {
        auto* native = dynamic_cast<wxDialog*>(NWx::NativeOf(&dialog));
        if (native == nullptr)
            return -1;
        if (auto* peer = dynamic_cast<CWxDialogPeer*>(dialog.mPeer()))
            peer->mShowFocusLater();
        native->ShowModal();
    }
    return dialog.mEndCode();
}

int CWxBackend::mRunModalSheet(CPropertySheetBase& sheet)
{
    if (!sheet.mOpenWindow())
        return -1;
    if (!sheet.mIsEnded()) {
        auto* native = dynamic_cast<wxDialog*>(NWx::NativeOf(&sheet));
        if (native == nullptr)
            return -1;
        native->ShowModal();
    }
    return sheet.mResult();
}

TMessageBoxAnswer CWxBackend::mMessageBox(const TMessageBoxRequest& request, CWindowBase* owner)
{
    const unsigned type = request.m_flags & MB_TYPEMASK;
    wxRichMessageDialog box(NWx::OwnerOf(owner), WrappedMessage(NWx::ToWx(request.m_text)),
                            NWx::ToWx(request.m_caption), MessageBoxStyle(request.m_flags));
    // Buttons the toolkit does not have are its own buttons renamed.
    std::vector<std::string> labels = request.m_buttonTexts;
    if (labels.empty() && type == MB_RETRYCANCEL)
        labels = {"&Retry", "&Cancel"};
    if (labels.empty() && type == MB_ABORTRETRYIGNORE)
        labels = {"&Abort", "&Retry", "&Ignore"};
    labels.resize(3);
    const auto label = [&](int i) { return NWx::ToWx(labels[static_cast<std::size_t>(i)]); };
    if (!labels[0].empty()) {
        switch (type) {
        case MB_OK:
            box.SetOKLabel(label(0));
            break;
        case MB_OKCANCEL:
            box.SetOKCancelLabels(label(0), labels[1].empty() ? wxString(_("Cancel")) : label(1));
            break;
        case MB_YESNO:
        case MB_RETRYCANCEL:
            box.SetYesNoLabels(label(0), label(1));
            break;
        default:
            box.SetYesNoCancelLabels(label(0), label(1), label(2));
            break;
        }
    }
    if (!request.m_checkBoxText.empty())
        box.ShowCheckBox(NWx::ToWx(request.m_checkBoxText), request.m_checked);
    const int answer = box.ShowModal();
    TMessageBoxAnswer result;
    result.m_checked = request.m_checkBoxText.empty() ? request.m_checked : box.IsCheckBoxChecked();
    const auto results = CUi::mMessageBoxResults(request.m_flags);
    switch (answer) {
    case wxID_YES:
    case wxID_OK:
        result.m_result = results[0];
        break;
    case wxID_NO:
        result.m_result = results.size() > 1 ? results[1] : results[0];
        break;
    default: // cancelled or closed
        result.m_result = results.back();
        if (type == MB_OK)
            result.m_result = IDOK;
        break;
    }
    return result;
}

std::optional<std::string> CWxBackend::mFileDialog(const TFileDialogRequest& request, CWindowBase* owner)
{
    wxString wildcard;
    for (const auto& filter : CUi::mParseFileFilter(request.m_filter)) {
        std::string patterns;
        for (const auto& pattern : filter.m_patterns)
            patterns += (patterns.empty() ? "" : ";") + pattern;
        if (!wildcard.empty())
            wildcard += "|";
        wildcard += NWx::ToWx(filter.m_description + "|" + patterns);
    }
    if (wildcard.empty())
        wildcard = wxFileSelectorDefaultWildcardStr;
    long style = request.m_open ? wxFD_OPEN : wxFD_SAVE;
    if (request.m_open && (request.m_flags & NFileDialog::FileMustExist))
        style |= wxFD_FILE_MUST_EXIST;
    if (!request.m_open && (request.m_flags & NFileDialog::OverwritePrompt))
        style |= wxFD_OVERWRITE_PROMPT;
    wxFileDialog dialog(NWx::OwnerOf(owner), wxFileSelectorPromptStr, NWx::ToWx(request.m_initialFolder),
                        NWx::ToWx(request.m_fileName), wildcard, style);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return NWx::FromWx(dialog.GetPath());
}

std::optional<TColor> CWxBackend::mColourDialog(TColor initial, CWindowBase* owner)
{
    wxColourData data;
    data.SetColour(NWx::ToWxColour(initial));
    // Opened whole, the custom colours beside the basic ones.
    data.SetChooseFull(true);
    wxColourDialog dialog(NWx::OwnerOf(owner), &data);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return NWx::FromWxColour(dialog.GetColourData().GetColour());
}

std::unique_ptr<IPrinter> CWxBackend::mChoosePrinter(const TPrintDialogOptions& options, CWindowBase* owner)
{
    wxPrintDialogData data;
    data.SetAllPages(true);
    data.EnableSelection(false);
    data.EnablePageNumbers(false);
    data.EnablePrintToFile(false);
    data.GetPrintData().SetOrientation(options.m_landscape ? wxLANDSCAPE : wxPORTRAIT);
    wxPrintDialog dialog(NWx::OwnerOf(owner), &data);
    if (dialog.ShowModal() != wxID_OK)
        return nullptr;
    wxDC* dc = dialog.GetPrintDC();
    if (dc == nullptr)
        return nullptr;
    if (!dc->IsOk()) {
        delete dc;
        return nullptr;
    }
    return std::make_unique<CWxPrinter>(dc);
}

bool CWxBackend::mPlaySound(const std::string& path)
{
    return CSdlSoundPlayer::mPlay(path);
}

bool CWxBackend::mSetClipboardText(const std::string& text)
{
    if (!wxTheClipboard->Open())
        return false;
    const bool done = wxTheClipboard->SetData(new wxTextDataObject(NWx::ToWx(text)));
    wxTheClipboard->Close();
    return done;
}

std::optional<std::string> CWxBackend::mClipboardText()
{
    if (!wxTheClipboard->Open())
        return std::nullopt;
    std::optional<std::string> text;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            text = NWx::FromWx(data.GetText());
    }
    wxTheClipboard->Close();
    return text;
}

bool CWxBackend::mOpenWithDesktop(const std::string& path)
{
    if (path.find("://") != std::string::npos)
        return wxLaunchDefaultBrowser(NWx::ToWx(path));
    return wxLaunchDefaultApplication(NWx::ToWx(path));
}

void CWxBackend::mSetBusyCursor(bool busy)
{
    if (busy)
        wxBeginBusyCursor();
    else if (wxIsBusy())
        wxEndBusyCursor();
}

std::optional<CBitmap> CWxBackend::mCaptureWindow(CWindowBase& window)
{
    wxWindow* native = NWx::NativeOf(&window);
    if (native == nullptr || !native->IsShown())
        return std::nullopt;
    native->Update();
    // The window's own picture: the screen's would be stale where the
    // toolkit draws windows of another depth.
    const wxSize size = native->GetSize();
    if (size.x <= 0 || size.y <= 0)
        return std::nullopt;
    wxBitmap picture(size.x, size.y);
    wxMemoryDC target(picture);
    bool copied = false;
    if (dynamic_cast<wxFrame*>(native) != nullptr) {
        // A main window's own drawing context holds its client area alone:
        // its menu, toolbar and status bar are taken from the screen.
        wxYield();
        wxScreenDC screen;
        const wxPoint origin = native->GetScreenPosition();
        copied = target.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    } else {
        wxWindowDC source(native);
        copied = target.Blit(0, 0, size.x, size.y, &source, 0, 0);
    }
    target.SelectObject(wxNullBitmap);
    if (!copied)
        return std::nullopt;
    return NWx::FromWxImage(picture.ConvertToImage());
}

TSize CWxBackend::mScreenSize() const
{
    const wxSize size = wxGetDisplaySize();
    return {size.x, size.y};
}

TRect CWxBackend::mWorkArea() const
{
    return NWx::FromWxRect(wxGetClientDisplayRect());
}

TSize CWxBackend::mScreenPixelsPerInch() const
{
    const wxSize ppi = wxGetDisplayPPI();
    return {ppi.x, ppi.y};
}

void CWxBackend::mPost(std::function<void()> work)
{
    if (wxTheApp != nullptr)
        wxTheApp->CallAfter(std::move(work));
}

void CWxBackend::mWatchInput(int descriptor, std::function<void()> onInput)
{
    mUnwatchInput(descriptor);
    auto watch = std::make_unique<TInputWatch>();
    watch->m_handler = std::make_unique<CInputHandler>(std::move(onInput));
    watch->m_source.reset(
        wxEventLoopBase::AddSourceForFD(descriptor, watch->m_handler.get(), wxEVENT_SOURCE_INPUT));
    if (watch->m_source)
        m_watches[descriptor] = std::move(watch);
}

void CWxBackend::mUnwatchInput(int descriptor)
{
    m_watches.erase(descriptor);
}

int CWxBackend::mRunEventLoop()
{
    wxGUIEventLoop loop;
    return loop.Run();
}

void CWxBackend::mQuit(int code)
{
    m_exitCode = code;
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
        loop->Exit(code);
}
