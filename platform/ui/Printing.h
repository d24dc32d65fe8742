#pragma once

#include "platform/ui/Canvas.h"
#include "platform/Geometry.h"

#include <functional>
#include <string>

// A printer the user chose in the print dialog, for one document. The page
// is drawn on through a canvas in the printer's pixels.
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
    virtual void mEndDocument() = 0;
    // Drops a started document.
    virtual void mAbortDocument() = 0;
};

// The print dialog always offers all pages, no selection, no page numbers
// and no printing to a file, and leaves copies to the printer.
struct TPrintDialogOptions {
    bool m_landscape = false;
};

// Draws one page on a canvas of the page's size in printer pixels (a print
// preview draws its picture of the page through it too).
using TPagePainter = std::function<void(CCanvas& page, TSize pageSize)>;
