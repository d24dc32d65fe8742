#pragma once

#include "platform/ui/Printing.h"

#include <wx/cmndata.h>
#include <wx/print.h>
#include <wx/prntbase.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CWindowBase;

// Printing on the desktop. The toolkit draws a document's pages itself
// while its printer object prints (GTK hands the page's drawing context
// out only then), so a printed page is kept until the document ends: a
// page drawn through IPrinter's canvas as the drawing calls made on it, a
// page given as a painter as the painter itself. The document is then
// printed by the toolkit's printer object, through its print dialog or on
// the printer of the page set-up, and the pages are drawn again on the
// printer's pages.

// A page as the printout draws it: on a canvas of the page's size in the
// printer's pixels, at the printer's resolution.
using TPrintedPage = std::function<void(CCanvas& page, TSize pageSize, TSize pixelsPerInch)>;

// The pages of a document, printed or shown in the print preview.
class CPagesPrintout final : public wxPrintout {
public:
    CPagesPrintout(const std::string& title, std::vector<TPrintedPage> pages);

    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;
    // The printer that prints it (none for the preview): each page is laid
    // out on the printable area of its sheet.
    void mPrintOn(const wxPrinter& printer) { m_printer = &printer; }

private:
    std::vector<TPrintedPage> m_pages;
    const wxPrinter* m_printer = nullptr;
};

namespace NWxPrint {

// A printer for one document on the paper, orientation and quality of the
// print data; at the document's end the toolkit prints it, through the
// print dialog (as the user's choice there leaves the data) or without
// one on the data's printer, else the system's default printer.
std::unique_ptr<IPrinter> MakePrinter(const wxPrintData& data, bool dialog, CWindowBase* owner);

// The print data as the print dialog leaves it when the user chose its
// "Print to File" printer with a PDF file at this path.
void PresetPrintToFile(wxPrintData& data, const std::string& path);

// For tests: the print dialog open now gets its Print button pressed, as
// the user presses it; the name of the printer it printed on, none while no
// print dialog is open or its Print button cannot be pressed yet.
std::optional<std::string> PressPrintInDialog();

} // namespace NWxPrint
