#include "platform/wx/WxPrinting.h"

#include "platform/ui/EndRequest.h"
#include "platform/ui/ScaledCanvas.h"
#include "platform/wx/WxCanvas.h"
#include "platform/wx/WxPeer.h"
#include "platform/wx/WxSupport.h"

#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/gtk/print.h>
#include <wx/log.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <libintl.h>

namespace {

// ---- The few calls of the toolkit's printing system wxWidgets does not
// offer, looked up in the toolkit the program runs on (GTK 3). ----

using TGtkObject = void;
struct TGList {
    void* m_data;
    TGList* m_next;
    TGList* m_previous;
};
using TPrinterFunc = int (*)(TGtkObject* printer, void* data);
using TDestroyNotify = void (*)(void* data);

template <class TFunction>
TFunction GtkCall(const char* name)
{
    return reinterpret_cast<TFunction>(dlsym(RTLD_DEFAULT, name));
}

// The printable area of the sheet the printer prints on now, in its
// pixels: the sheet less the margins of its page set-up; the whole sheet
// when the toolkit does not tell them.
TRect PrintableArea(const wxPrinter& printer, TSize sheet, TSize pixelsPerInch)
{
    const TRect whole{0, 0, sheet.cx, sheet.cy};
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(
        const_cast<wxPrinter&>(printer).GetPrintDialogData().GetPrintData().GetNativeData());
    const auto pageSetup = GtkCall<TGtkObject* (*)(TGtkObject*)>("gtk_print_context_get_page_setup");
    using TMargin = double (*)(TGtkObject*, int);
    const TMargin margins[] = {GtkCall<TMargin>("gtk_page_setup_get_left_margin"),
                               GtkCall<TMargin>("gtk_page_setup_get_top_margin"),
                               GtkCall<TMargin>("gtk_page_setup_get_right_margin"),
                               GtkCall<TMargin>("gtk_page_setup_get_bottom_margin")};
    if (native == nullptr || native->GetPrintContext() == nullptr || pageSetup == nullptr
        || std::find(std::begin(margins), std::end(margins), nullptr) != std::end(margins))
        return whole;
    TGtkObject* setup = pageSetup(native->GetPrintContext());
    if (setup == nullptr)
        return whole;
    constexpr int kInches = 2; // GTK_UNIT_INCH
    const auto pixels = [&](int side, int perInch) {
        const double inches = margins[side](setup, kInches);
        return inches > 0 && inches < 2 ? static_cast<int>(inches * perInch) : 0;
    };
    const TRect printable{pixels(0, pixelsPerInch.cx), pixels(1, pixelsPerInch.cy),
                          sheet.cx - pixels(2, pixelsPerInch.cx), sheet.cy - pixels(3, pixelsPerInch.cy)};
    return printable.mWidth() > sheet.cx / 2 && printable.mHeight() > sheet.cy / 2 ? printable : whole;
}

// ---- Pages kept until the document prints ----

// A page drawn through the printer's canvas: each call kept, to be made
// again on the printer's page. Texts are measured on the screen in the
// font at its printer size, which is how the page's own context measures
// them to within a pixel or two.
class CKeptPage final : public CCanvas {
public:
    explicit CKeptPage(TSize size)
        : m_size(size), m_measureBitmap(1, 1), m_measureDc(m_measureBitmap), m_measure(m_measureDc, size)
    {
    }

    TSize mSize() const override { return m_size; }
    void mFillRect(const TRect& rect, TColor colour) override
    {
        mKeep([=](CCanvas& page) { page.mFillRect(rect, colour); });
    }
    void mFrameRect(const TRect& rect, TColor colour, int penWidth = 1) override
    {
        mKeep([=](CCanvas& page) { page.mFrameRect(rect, colour, penWidth); });
    }
    void mLine(TPoint from, TPoint to, TColor colour, int penWidth = 1) override
    {
        mKeep([=](CCanvas& page) { page.mLine(from, to, colour, penWidth); });
    }
    void mSetFont(const TFont& font) override
    {
        m_measure.mSetFont(font);
        mKeep([=](CCanvas& page) { page.mSetFont(font); });
    }
    TFont mFont() const override { return m_measure.mFont(); }
    void mSetTextColor(TColor colour) override
    {
        mKeep([=](CCanvas& page) { page.mSetTextColor(colour); });
    }
    void mSetTextBackground(std::optional<TColor> colour) override
    {
        mKeep([=](CCanvas& page) { page.mSetTextBackground(colour); });
    }
    void mTextOut(TPoint topLeft, std::string_view text) override
    {
        mKeep([topLeft, text = std::string(text)](CCanvas& page) { page.mTextOut(topLeft, text); });
    }
    TSize mTextExtent(std::string_view text) override { return m_measure.mTextExtent(text); }
    TTextMetrics mTextMetrics() override { return m_measure.mTextMetrics(); }
    void mDrawBitmap(const CBitmap& bitmap, TPoint topLeft) override
    {
        mKeep([=](CCanvas& page) { page.mDrawBitmap(bitmap, topLeft); });
    }
    void mStretchBitmap(const CBitmap& bitmap, const TRect& source, const TRect& dest) override
    {
        mKeep([=](CCanvas& page) { page.mStretchBitmap(bitmap, source, dest); });
    }
    void mSetClip(const TRect& rect) override
    {
        mKeep([=](CCanvas& page) { page.mSetClip(rect); });
    }
    void mClearClip() override
    {
        mKeep([](CCanvas& page) { page.mClearClip(); });
    }

    // The calls made again on a page of the printer; the page was laid out
    // at the resolution given, the printer's may differ.
    TPrintedPage mPage(TSize pixelsPerInch) &&
    {
        return [calls = std::move(m_calls), size = m_size, pixelsPerInch](CCanvas& page, TSize, TSize printer) {
            const double scale = pixelsPerInch.cy > 0 && printer.cy > 0
                                     ? static_cast<double>(printer.cy) / pixelsPerInch.cy
                                     : 1.0;
            CScaledCanvas scaled(page, size, scale, {0, 0});
            CCanvas& target = scale == 1.0 ? page : static_cast<CCanvas&>(scaled);
            for (const auto& call : calls)
                call(target);
        };
    }

private:
    void mKeep(std::function<void(CCanvas&)> call) { m_calls.push_back(std::move(call)); }

    TSize m_size;
    wxBitmap m_measureBitmap;
    wxMemoryDC m_measureDc;
    CWxCanvas m_measure;
    std::vector<std::function<void(CCanvas&)>> m_calls;
};

// What the toolkit reports while it prints, kept as the reason of a
// failure instead of a window of its own.
class CPrintLog final : public wxLog {
public:
    CPrintLog() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~CPrintLog() override { wxLog::SetActiveTarget(m_previous); }
    CPrintLog(const CPrintLog&) = delete;
    CPrintLog& operator=(const CPrintLog&) = delete;

    std::string m_text;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& message) override
    {
        if (level > wxLOG_Warning)
            return;
        if (!m_text.empty())
            m_text += '\n';
        m_text += NWx::FromWx(message);
    }

private:
    wxLog* m_previous;
};

// The resolution the toolkit's printer page has for the print data's
// quality (GTK's printer pages take it from there), and the page in pixels.
TSize PixelsPerInch(const wxPrintData& data)
{
    const int quality = data.GetQuality();
    int dots = quality < 0 ? (1 << (quality + 4)) * 150 : quality;
    if (dots < 72 || dots > 2400)
        dots = 600;
    return {dots, dots};
}

TSize PageSize(const wxPrintData& data)
{
    wxSize tenthsOfMm = data.GetPaperId() != wxPAPER_NONE && wxThePrintPaperDatabase != nullptr
                            ? wxThePrintPaperDatabase->GetSize(data.GetPaperId())
                            : wxSize(0, 0);
    if (tenthsOfMm.x <= 0 || tenthsOfMm.y <= 0) {
        const wxSize mm = data.GetPaperSize();
        tenthsOfMm = mm.x > 0 && mm.y > 0 ? wxSize(mm.x * 10, mm.y * 10) : wxSize(2100, 2970); // A4
    }
    if (data.GetOrientation() == wxLANDSCAPE)
        tenthsOfMm = wxSize(tenthsOfMm.y, tenthsOfMm.x);
    const TSize dots = PixelsPerInch(data);
    return {static_cast<int>(tenthsOfMm.x * dots.cx / 254), static_cast<int>(tenthsOfMm.y * dots.cy / 254)};
}

// The printers the system knows, searched for one to print on without the
// print dialog: the one named, else the default printer, else the first
// real one (not the file printer). The search is given a few seconds: a
// printing system that does not answer (no print server running) never
// finishes its list.
class CPrinterSearch {
public:
    static constexpr auto kPatience = std::chrono::seconds(5);

    // The printer's name; none when there is no such printer; the name
    // wanted as it stands when the toolkit cannot be asked.
    static std::optional<std::string> mFind(const std::string& wanted)
    {
        const auto enumerate = GtkCall<void (*)(TPrinterFunc, void*, TDestroyNotify, int)>("gtk_enumerate_printers");
        wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        if (enumerate == nullptr || loop == nullptr)
            return wanted;
        auto* search = new CPrinterSearch(wanted);
        enumerate(&CPrinterSearch::mOnPrinter, search, &CPrinterSearch::mOnDone, 0);
        const wxWindowDisabler noInput;
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!search->m_done && std::chrono::steady_clock::now() < deadline)
            loop->DispatchTimeout(50);
        std::optional<std::string> found = search->m_found;
        if (!found && search->m_wanted.empty() && !search->m_firstReal.empty())
            found = search->m_firstReal;
        // The toolkit lets go of the search when its list is done, maybe
        // never: it is freed then.
        if (search->m_done)
            delete search;
        else
            search->m_abandoned = true;
        return found;
    }

private:
    explicit CPrinterSearch(std::string wanted) : m_wanted(std::move(wanted)) {}

    static int mOnPrinter(TGtkObject* printer, void* data)
    {
        static const auto isVirtual = GtkCall<int (*)(TGtkObject*)>("gtk_printer_is_virtual");
        static const auto isDefault = GtkCall<int (*)(TGtkObject*)>("gtk_printer_is_default");
        static const auto nameOf = GtkCall<const char* (*)(TGtkObject*)>("gtk_printer_get_name");
        auto* search = static_cast<CPrinterSearch*>(data);
        if (isVirtual == nullptr || isDefault == nullptr || nameOf == nullptr || isVirtual(printer) != 0)
            return 0;
        const std::string name = nameOf(printer) != nullptr ? nameOf(printer) : "";
        if (search->m_wanted.empty() ? isDefault(printer) != 0 : name == search->m_wanted) {
            search->m_found = name;
            return 1; // the search ends
        }
        if (search->m_firstReal.empty())
            search->m_firstReal = name;
        return 0;
    }
    static void mOnDone(void* data)
    {
        auto* search = static_cast<CPrinterSearch*>(data);
        if (search->m_abandoned)
            delete search;
        else
            search->m_done = true;
    }

    std::string m_wanted;
    std::optional<std::string> m_found;
    std::string m_firstReal;
    bool m_done = false;
    bool m_abandoned = false;
};

// A document's printer: its pages are kept, and printed by the toolkit's
// printer object when the document ends.
class CWxPrinter final : public IPrinter {
public:
    CWxPrinter(const wxPrintData& data, bool dialog, CWindowBase* owner)
        : m_data(data), m_dialog(dialog), m_owner(owner), m_pageSize(PageSize(data)),
          m_pixelsPerInch(PixelsPerInch(data))
    {
    }

    TSize mPageSize() const override { return m_pageSize; }
    TSize mPixelsPerInch() const override { return m_pixelsPerInch; }
    bool mStartDocument(const std::string& name) override
    {
        m_name = name;
        m_pages.clear();
        m_open.reset();
        return true;
    }
    bool mStartPage() override
    {
        mEndPage();
        m_open = std::make_unique<CKeptPage>(m_pageSize);
        return true;
    }
    CCanvas& mCanvas() override
    {
        if (!m_open)
            m_open = std::make_unique<CKeptPage>(m_pageSize);
        return *m_open;
    }
    void mEndPage() override
    {
        if (m_open)
            m_pages.push_back(std::move(*m_open).mPage(m_pixelsPerInch));
        m_open.reset();
    }
    bool mPrintPage(const TPagePainter& painter) override
    {
        mEndPage();
        m_pages.push_back([painter](CCanvas& page, TSize pageSize, TSize) { painter(page, pageSize); });
        return true;
    }
    EPrintOutcome mEndDocument() override;
    void mAbortDocument() override
    {
        m_open.reset();
        m_pages.clear();
    }
    std::string mFailure() const override { return m_failure; }

private:
    std::string m_name;
    wxPrintData m_data;
    bool m_dialog;
    CWindowBase* m_owner;
    TSize m_pageSize;
    TSize m_pixelsPerInch;
    std::unique_ptr<CKeptPage> m_open;
    std::vector<TPrintedPage> m_pages;
    std::string m_failure;
};

EPrintOutcome CWxPrinter::mEndDocument()
{
    mEndPage();
    m_failure.clear();
    // The toolkit's print dialog runs its own loop, out of reach of the end
    // request; none opens once the program ends.
    if (m_pages.empty() || CEndRequest::mIsEnding())
        return m_pages.empty() ? EPrintOutcome::Printed : EPrintOutcome::Cancelled;
    if (!m_dialog) {
        // Without the dialog the toolkit waits for the printer it is to
        // print on for as long as it takes to show up: it is looked for
        // here first.
        const std::string wanted = NWx::FromWx(m_data.GetPrinterName());
        const std::optional<std::string> printer = CPrinterSearch::mFind(wanted);
        if (!printer) {
            m_failure = wanted.empty() ? "No printer is set up on this computer."
                                       : "The printer \"" + wanted + "\" cannot be found.";
            return EPrintOutcome::Failed;
        }
        m_data.SetPrinterName(NWx::ToWx(*printer));
    }
    const int pages = static_cast<int>(m_pages.size());
    wxPrintDialogData dialogData(m_data);
    dialogData.SetAllPages(true);
    dialogData.EnableSelection(false);
    dialogData.EnablePageNumbers(false);
    dialogData.EnablePrintToFile(false);
    dialogData.SetMinPage(1);
    dialogData.SetMaxPage(pages);
    dialogData.SetFromPage(1);
    dialogData.SetToPage(pages);
    wxPrinter printer(&dialogData);
    CPagesPrintout printout(m_name, std::move(m_pages));
    printout.mPrintOn(printer);
    m_pages.clear();
    bool printed = false;
    std::string reported;
    {
        const CEndRequest::CModalScope open;
        CPrintLog log;
        printed = printer.Print(NWx::OwnerOf(m_owner), &printout, m_dialog);
        reported = log.m_text;
    }
    CWxPeer::mEndRunEndedMeanwhile();
    if (printed)
        return EPrintOutcome::Printed;
    if (wxPrinter::GetLastError() == wxPRINTER_CANCELLED)
        return EPrintOutcome::Cancelled;
    m_failure = reported;
    return EPrintOutcome::Failed;
}

} // namespace

CPagesPrintout::CPagesPrintout(const std::string& title, std::vector<TPrintedPage> pages)
    : wxPrintout(NWx::ToWx(title)), m_pages(std::move(pages))
{
}

bool CPagesPrintout::HasPage(int page)
{
    return page >= 1 && page <= static_cast<int>(m_pages.size());
}

void CPagesPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = static_cast<int>(m_pages.size());
}

bool CPagesPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (dc == nullptr || !HasPage(page))
        return false;
    // The page is drawn in the printer's pixels. A preview's context is
    // the page's picture at the chosen zoom, a few hundred pixels wide: the
    // drawing is scaled down to it on our side, so that fonts are chosen at
    // the size they show (a font scaled down by the context keeps the
    // underline of its printer size).
    int width = 0;
    int height = 0;
    GetPageSizePixels(&width, &height);
    int pictureWidth = 0;
    int pictureHeight = 0;
    dc->GetSize(&pictureWidth, &pictureHeight);
    int dotsAcross = 0;
    int dotsDown = 0;
    GetPPIPrinter(&dotsAcross, &dotsDown);
    if (width <= 0 || height <= 0 || pictureWidth <= 0 || pictureHeight <= 0)
        return false;
    const double scale =
        std::min(static_cast<double>(pictureWidth) / width, static_cast<double>(pictureHeight) / height);
    // The toolkit hands out the whole sheet; the page is its printable
    // area, which the printer can reach (a page is laid out from its
    // printable corner, as printers do elsewhere).
    TRect printable{0, 0, width, height};
    if (m_printer != nullptr && !IsPreview())
        printable = PrintableArea(*m_printer, {width, height}, {dotsAcross, dotsDown});
    CWxCanvas picture(*dc, {pictureWidth, pictureHeight});
    CScaledCanvas scaled(picture, printable.mSize(), scale,
                         {static_cast<int>(printable.left * scale), static_cast<int>(printable.top * scale)});
    const bool whole = pictureWidth == width && pictureHeight == height && printable == TRect{0, 0, width, height};
    m_pages[static_cast<std::size_t>(page - 1)](whole ? static_cast<CCanvas&>(picture) : scaled, printable.mSize(),
                                                {dotsAcross, dotsDown});
    return true;
}

std::unique_ptr<IPrinter> NWxPrint::MakePrinter(const wxPrintData& data, bool dialog, CWindowBase* owner)
{
    return std::make_unique<CWxPrinter>(data, dialog, owner);
}

void NWxPrint::PresetPrintToFile(wxPrintData& data, const std::string& path)
{
    // The file printer's name as the toolkit shows it in the language of
    // the desktop.
    data.SetPrinterName(wxString::FromUTF8(dgettext("gtk30", "Print to File")));
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(NWx::ToWx(path));
    data.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    const auto set = GtkCall<void (*)(GtkPrintSettings*, const char*, const char*)>("gtk_print_settings_set");
    if (native == nullptr || native->GetPrintConfig() == nullptr || set == nullptr)
        return;
    const wxString uri = wxFileSystem::FileNameToURL(wxFileName(NWx::ToWx(path)));
    set(native->GetPrintConfig(), "output-uri", uri.utf8_str());
    set(native->GetPrintConfig(), "output-file-format", "pdf");
}

std::optional<std::string> NWxPrint::PressPrintInDialog()
{
    const auto toplevels = GtkCall<TGList* (*)()>("gtk_window_list_toplevels");
    const auto freeList = GtkCall<void (*)(TGList*)>("g_list_free");
    const auto typeName = GtkCall<const char* (*)(void*)>("g_type_name_from_instance");
    const auto visible = GtkCall<int (*)(void*)>("gtk_widget_get_visible");
    const auto selected = GtkCall<TGtkObject* (*)(void*)>("gtk_print_unix_dialog_get_selected_printer");
    const auto nameOf = GtkCall<const char* (*)(TGtkObject*)>("gtk_printer_get_name");
    const auto button = GtkCall<void* (*)(void*, int)>("gtk_dialog_get_widget_for_response");
    const auto sensitive = GtkCall<int (*)(void*)>("gtk_widget_is_sensitive");
    const auto click = GtkCall<void (*)(void*)>("gtk_button_clicked");
    if (!toplevels || !freeList || !typeName || !visible || !selected || !nameOf || !button || !sensitive || !click)
        return std::nullopt;
    constexpr int kResponseOk = -5; // the dialog's Print button
    std::optional<std::string> printedOn;
    TGList* windows = toplevels();
    for (TGList* node = windows; node != nullptr && !printedOn; node = node->m_next) {
        const char* type = typeName(node->m_data);
        if (type == nullptr || std::string_view(type) != "GtkPrintUnixDialog" || visible(node->m_data) == 0)
            continue;
        TGtkObject* printer = selected(node->m_data);
        void* print = button(node->m_data, kResponseOk);
        if (printer == nullptr || print == nullptr || sensitive(print) == 0)
            continue;
        printedOn = nameOf(printer) != nullptr ? nameOf(printer) : "";
        click(print);
    }
    freeList(windows);
    return printedOn;
}
