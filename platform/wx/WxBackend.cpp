#include "platform/wx/WxBackend.h"

#include "platform/audio/sdl/SdlSoundPlayer.h"
#include "platform/ui/DialogBase.h"
#include "platform/ui/EndRequest.h"
#include "platform/ui/Help.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "platform/wx/WxCanvas.h"
#include "platform/wx/WxDialogPeer.h"
#include "platform/wx/WxPeer.h"
#include "platform/wx/WxPrinting.h"
#include "platform/wx/WxSupport.h"

#include <wx/clipbrd.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>
#include <wx/eventfilter.h>
#include <wx/filedlg.h>
#include <wx/cmndata.h>
#include <wx/printdlg.h>
#include <wx/prntbase.h>
#include <wx/richmsgdlg.h>
#include <wx/richtooltip.h>
#include <wx/textwrapper.h>
#include <wx/utils.h>

#include <functional>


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

// The caption of the print preview window, in both programs.
constexpr const char* kPrintPreviewCaption = "Print Preview";

// The toolkit's print preview window, its canvas and preview named for the
// tests' picture of it.
class CPreviewFrame final : public wxPreviewFrame {
public:
    using wxPreviewFrame::wxPreviewFrame;
    wxPreviewCanvas* mCanvas() const { return m_previewCanvas; }
    wxPrintPreviewBase* mPreview() const { return m_printPreview; }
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

// The toolkit's buttons of a box of these flags, in the order of the
// layer's results (CUi::mMessageBoxResults): Retry-Cancel shows as Yes-No
// renamed, Abort-Retry-Ignore as Yes-No-Cancel renamed.
std::vector<int> NativeButtons(unsigned flags)
{
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {wxID_OK, wxID_CANCEL};
    case MB_YESNO:
    case MB_RETRYCANCEL:
        return {wxID_YES, wxID_NO};
    case MB_YESNOCANCEL:
    case MB_ABORTRETRYIGNORE:
        return {wxID_YES, wxID_NO, wxID_CANCEL};
    default:
        return {wxID_OK};
    }
}

// The toolkit's button of the answer a closed box gives. The toolkit's
// box, left by Escape or its close box, presses its Cancel and where it has
// none its affirmative button (Yes): it presses this one instead.
int ClosedButton(unsigned flags)
{
    const std::vector<int> results = CUi::mMessageBoxResults(flags);
    const std::vector<int> buttons = NativeButtons(flags);
    const int closed = CUi::mMessageBoxClosed(flags);
    for (std::size_t i = 0; i < results.size() && i < buttons.size(); ++i)
        if (results[i] == closed)
            return buttons[i];
    return wxID_CANCEL;
}

// The layer's answer for the toolkit's button that ended the box; any
// other end (the box cancelled by the program) is a closed box's.
int AnswerOf(unsigned flags, int button)
{
    const std::vector<int> results = CUi::mMessageBoxResults(flags);
    const std::vector<int> buttons = NativeButtons(flags);
    for (std::size_t i = 0; i < results.size() && i < buttons.size(); ++i)
        if (buttons[i] == button)
            return results[i];
    return CUi::mMessageBoxClosed(flags);
}

// F1 in the window asks the frame of the owner (else the main window's) for
// the help context, as F1 in a dialog does; 0 leaves F1 alone.
void AskHelpOnF1(wxWindow& window, CWindowBase* owner, unsigned context)
{
    if (context == 0)
        return;
    window.Bind(wxEVT_CHAR_HOOK, [owner, context](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_F1 || event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        if (CWindowBase* asking = owner != nullptr ? owner : CUi::mMainWindow())
            CHelp::mAskFrame(*asking, context);
    });
}

// Runs the dialog modally (prepare() first, once the control that has the
// keys now is known); the keys then go back to that control.
int RunModalGivingKeysBack(wxDialog& dialog, const std::function<void()>& prepare = {})
{
    const wxWeakRef<wxWindow> focus = CWxPeer::mKeysNow();
    if (prepare)
        prepare();
    const int answer = CWxPeer::mRunModal(dialog);
    CWxPeer::mGiveKeysBack(focus);
    return answer;
}

} // namespace

// A click of the user's puts the keys where it puts them: no window that
// opens takes them any longer (CWxPeer::mOpening).
class CWxBackend::CClickFilter final : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN)
            CWxPeer::mForgetOpening();
        return Event_Skip;
    }
};

struct CWxBackend::TInputWatch {
    std::unique_ptr<CInputHandler> m_handler;
    std::unique_ptr<wxEventLoopSource> m_source;
};

CWxBackend::CWxBackend() : m_clickFilter(std::make_unique<CClickFilter>())
{
    wxEvtHandler::AddFilter(m_clickFilter.get());
}

CWxBackend::~CWxBackend()
{
    wxEvtHandler::RemoveFilter(m_clickFilter.get());
}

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
        RunModalGivingKeysBack(*native, [&dialog] {
            if (auto* peer = dynamic_cast<CWxDialogPeer*>(dialog.mPeer())) {
                peer->mOpening();
                peer->mShowFocus();
                peer->mShowFocusLater();
            }
        });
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
        RunModalGivingKeysBack(*native, [&sheet] {
            if (auto* peer = dynamic_cast<CWxPeer*>(sheet.mPeer()))
                peer->mOpening();
        });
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
    // Escape and the close box answer as a closed box does.
    box.SetEscapeId(ClosedButton(request.m_flags));
    AskHelpOnF1(box, owner, request.m_helpContext);
    const int answer = mShowNative(box, request.m_group);
    TMessageBoxAnswer result;
    result.m_checked = request.m_checkBoxText.empty() ? request.m_checked : box.IsCheckBoxChecked();
    result.m_result = AnswerOf(request.m_flags, answer);
    return result;
}

std::optional<std::string> CWxBackend::mFileDialog(const TFileDialogRequest& request, CWindowBase* owner)
{
    wxString wildcard;
    for (const auto& filter : CUi::mParseFileFilter(request.m_filter)) {
        std::string patterns;
        // The toolkit matches names case by case; the program reads them in
        // any case.
        for (const auto& pattern : filter.m_patterns)
            patterns += (patterns.empty() ? "" : ";") + CUi::mAnyCasePattern(pattern);
        if (!wildcard.empty())
            wildcard += "|";
        wildcard += NWx::ToWx(filter.m_description + "|" + patterns);
    }
    if (wildcard.empty())
        wildcard = wxFileSelectorDefaultWildcardStr;
    // No overwrite prompt of the toolkit's: it would ask about the name as
    // typed, before the layer adds the extension and asks itself.
    long style = request.m_open ? wxFD_OPEN : wxFD_SAVE;
    if (request.m_open && (request.m_flags & NFileDialog::FileMustExist))
        style |= wxFD_FILE_MUST_EXIST;
    wxFileDialog dialog(NWx::OwnerOf(owner), wxFileSelectorPromptStr, NWx::ToWx(request.m_initialFolder),
                        NWx::ToWx(request.m_fileName), wildcard, style);
    if (mShowNative(dialog) != wxID_OK)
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
    if (mShowNative(dialog) != wxID_OK)
        return std::nullopt;
    return NWx::FromWxColour(dialog.GetColourData().GetColour());
}

std::unique_ptr<IPrinter> CWxBackend::mChoosePrinter(const TPrintDialogOptions& options, CWindowBase* owner)
{
    if (CEndRequest::mIsEnding())
        return nullptr;
    wxPrintData data = m_printData ? *m_printData : wxPrintData();
    if (!m_printToFile.empty())
        NWxPrint::PresetPrintToFile(data, m_printToFile);
    data.SetOrientation(options.m_landscape ? wxLANDSCAPE : wxPORTRAIT);
    return NWxPrint::MakePrinter(data, true, owner);
}

std::unique_ptr<IPrinter> CWxBackend::mDefaultPrinter(const TPrintDialogOptions& options)
{
    wxPrintData data = m_printData ? *m_printData : wxPrintData();
    data.SetOrientation(options.m_landscape ? wxLANDSCAPE : wxPORTRAIT);
    return NWxPrint::MakePrinter(data, false, nullptr);
}

std::optional<std::string> CWxBackend::mPressPrint()
{
    return NWxPrint::PressPrintInDialog();
}

void CWxBackend::mPageSetupDialog(CWindowBase* owner)
{
    // Like the print dialog, out of reach of the end request.
    if (CEndRequest::mIsEnding())
        return;
    wxPageSetupDialogData data(m_printData ? *m_printData : wxPrintData());
    wxPageSetupDialog dialog(NWx::OwnerOf(owner), &data);
    const CEndRequest::CModalScope open;
    const bool chosen = dialog.ShowModal() == wxID_OK;
    CWxPeer::mEndRunEndedMeanwhile();
    if (chosen)
        m_printData = std::make_unique<wxPrintData>(dialog.GetPageSetupDialogData().GetPrintData());
}

bool CWxBackend::mPrintPreview(const std::string& title, const TPagePainter& painter, CWindowBase* owner,
                               unsigned helpContext)
{
    wxPrintData data = m_printData ? *m_printData : wxPrintData();
    // The preview window stays open as long as the user keeps it and draws
    // the page again whenever it is painted: it draws only while the window
    // that paints the page lives.
    const auto paint = [painter](CCanvas& canvas, TSize pageSize, TSize) { painter(canvas, pageSize); };
    const TPrintedPage page = owner != nullptr ? TPrintedPage(NWx::WhileAlive(owner->mLifeToken(), paint))
                                               : TPrintedPage(paint);
    auto* preview = new wxPrintPreview(new CPagesPrintout(title, {page}), nullptr, &data);
    if (!preview->IsOk()) {
        delete preview;
        return false;
    }
    // The title names the document to the printer; the window reads as
    // what it is.
    auto* frame = new CPreviewFrame(preview, NWx::OwnerOf(owner), NWx::ToWx(kPrintPreviewCaption), wxDefaultPosition,
                                    wxSize(800, 900));
    // The preview takes the keys (Escape closes it) and gives them back to
    // the window that had them once it has closed and the windows it
    // disabled answer again.
    const wxWeakRef<wxWindow> focus = CWxPeer::mKeysNow();
    frame->Bind(wxEVT_CLOSE_WINDOW, [focus](wxCloseEvent& event) {
        event.Skip();
        CWxPeer::mGiveKeysBack(focus);
    });
    AskHelpOnF1(*frame, owner, helpContext);
    frame->Initialize();
    frame->Show();
    frame->mCanvas()->SetFocus();
    return true;
}

namespace {

// The print preview on the screen (a closed one is hidden until it goes).
CPreviewFrame* OpenPrintPreview()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<CPreviewFrame*>(window); frame != nullptr && frame->IsShown())
            return frame;
    return nullptr;
}

} // namespace

std::optional<CBitmap> CWxBackend::mCapturePrintPreview()
{
    CPreviewFrame* frame = OpenPrintPreview();
    if (frame == nullptr)
        return std::nullopt;
    // What the preview's window paints, drawn here rather than read from
    // the screen, which may still show what was there before it.
    wxPreviewCanvas* canvas = frame->mCanvas();
    wxPrintPreviewBase* preview = frame->mPreview();
    const wxSize size = canvas->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return std::nullopt;
    preview->UpdatePageRendering();
    wxBitmap picture(size.x, size.y);
    wxMemoryDC target(picture);
    target.SetBackground(wxBrush(canvas->GetBackgroundColour()));
    target.Clear();
    const bool painted = preview->PaintPage(canvas, target);
    target.SelectObject(wxNullBitmap);
    if (!painted)
        return std::nullopt;
    return NWx::FromWxImage(picture.ConvertToImage());
}

void CWxBackend::mClosePrintPreview()
{
    if (CPreviewFrame* frame = OpenPrintPreview())
        frame->Close(true);
}

int CWxBackend::mShowNative(wxDialog& dialog, int group)
{
    m_nativeDialogs.push_back({&dialog, group});
    const int answer = RunModalGivingKeysBack(dialog);
    std::erase_if(m_nativeDialogs, [&dialog](const TNativeDialog& open) { return open.m_dialog == &dialog; });
    return answer;
}

void CWxBackend::mCancelNativeDialogs()
{
    for (auto open = m_nativeDialogs.rbegin(); open != m_nativeDialogs.rend(); ++open)
        if (open->m_dialog->IsModal())
            open->m_dialog->EndModal(wxID_CANCEL);
}

void CWxBackend::mCancelMessageBoxes(int group)
{
    if (group == 0)
        return;
    for (auto open = m_nativeDialogs.rbegin(); open != m_nativeDialogs.rend(); ++open)
        if (open->m_group == group && open->m_dialog->IsModal())
            open->m_dialog->EndModal(wxID_CANCEL);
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

void CWxBackend::mShowBalloon(const TBalloonRequest& request, CWindowBase* owner)
{
    wxWindow* native = NWx::OwnerOf(owner);
    if (native == nullptr)
        return;
    // A rich tool tip points at a rectangle of its window: a one-pixel one
    // at the anchor, which the request gives in screen pixels.
    wxRichToolTip tip(NWx::ToWx(request.m_title), NWx::ToWx(request.m_text));
    tip.SetIcon(wxICON_NONE);
    // Dark text on a light ground, whatever the desktop's theme.
    tip.SetBackgroundColour(wxColour(255, 255, 225), wxColour(255, 255, 225));
    // The title in the normal weight: a bold one is cut off at the width
    // the tip takes for it.
    tip.SetTitleFont(*wxNORMAL_FONT);
    tip.SetTimeout(request.m_timeoutMs);
    tip.SetTipKind(wxTipKind_TopLeft);
    const wxPoint inWindow = native->ScreenToClient(wxPoint(request.m_anchor.x, request.m_anchor.y));
    const wxRect anchor(inWindow, wxSize(1, 1));
    tip.ShowFor(native, &anchor);
}

std::optional<CBitmap> CWxBackend::mCaptureWindow(CWindowBase& window)
{
    wxWindow* native = NWx::NativeOf(&window);
    if (native == nullptr || !native->IsShown())
        return std::nullopt;
    native->Update();
    // The window's own picture: the screen's would be stale where the
    // toolkit draws windows of another depth.
    const bool frame = dynamic_cast<wxFrame*>(native) != nullptr;
    // The drawing context of a dialog holds its client area alone: the
    // window manager draws its caption and borders. A picture of the outer
    // size would leave their width black along the right and bottom edges.
    const wxSize size = frame || !native->IsTopLevel() ? native->GetSize() : native->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return std::nullopt;
    wxBitmap picture(size.x, size.y);
    wxMemoryDC target(picture);
    bool copied = false;
    if (frame) {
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
