#pragma once

#include "platform/ui/Canvas.h"
#include "platform/Geometry.h"

#include <functional>
#include <string>

// Draws one page on a canvas of the page's size in printer pixels (a print
// preview draws its picture of the page through it too).
using TPagePainter = std::function<void(CCanvas& page, TSize pageSize)>;

// How a printed document ended.
enum class EPrintOutcome { Printed, Cancelled, Failed };

// A printer for one document. The page is drawn on through a canvas in the
// printer's pixels. On the desktop the toolkit draws the pages while it
// prints: the pages are kept until the document ends, and the print dialog
// opens then, so the user may still cancel at mEndDocument.
class IPrinter {
public:
    virtual ~IPrinter() = default;

    // The printable area of a page and the printer's resolution.
    virtual TSize mPageSize() const = 0;
    virtual TSize mPixelsPerInch() const = 0;

    // Each returns false when the printer refuses.
    virtual bool mStartDocument(const std::string& name) = 0;
    virtual bool mStartPage() = 0;
    // The page between mStartPage and mEndPage.
    virtual CCanvas& mCanvas() = 0;
    virtual void mEndPage() = 0;
    // A whole page drawn by the painter, on the page's own drawing context
    // where the printer has one when it prints; false when the printer
    // refuses the page.
    virtual bool mPrintPage(const TPagePainter& painter)
    {
        if (!mStartPage())
            return false;
        painter(mCanvas(), mPageSize());
        mEndPage();
        return true;
    }
    // Prints the document.
    virtual EPrintOutcome mEndDocument() = 0;
    // Drops a started document.
    virtual void mAbortDocument() = 0;
    // Why the last document failed, in the printing system's words; empty
    // when it gave no reason.
    virtual std::string mFailure() const { return {}; }
};

// The print dialog always offers all pages, no selection, no page numbers
// and no print-to-file box, and leaves copies to the printer (the desktop's
// own file printer is one of its printers).
struct TPrintDialogOptions {
    bool m_landscape = false;
};
