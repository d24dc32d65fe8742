#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Printing.h"

#include <memory>
#include <optional>
#include <string>

class CWindowBase;

// One printed document of lines of text: the user chooses the printer, and
// the caller places each line at a position in screen pixels, which the job
// scales to the printer's pixels, all in one serif font 24 screen pixels
// high. A page is open from mBeginJob to mEndJob.
class CPrintJob {
public:
    static constexpr const char* kDocumentName = "Dravell";
    static constexpr const char* kFontFace = "Times New Roman";
    static constexpr int kFontHeight = 24;

    CPrintJob() = default;
    virtual ~CPrintJob();
    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    // The print dialog, then the document and its first page; false, with
    // nothing open, when the user cancels or the printer refuses.
    bool mBeginJob(bool landscape, CWindowBase* owner = nullptr);
    // The text with its top-left corner at the screen position.
    void mPrintText(int x, int y, const std::string& text);
    void mNewPage();
    void mEndPage();
    // Ends the page and the document, prints it and lets the printer go;
    // false when the printing failed (not when the user cancelled: on the
    // desktop the print dialog opens here, once the pages are laid out).
    bool mEndJob();
    // The printer's pixels per inch over the screen's, measured at each call.
    double mScaleX() const;
    double mScaleY() const;
    void mCreateFont();
    bool mIsPrinting() const { return m_printer != nullptr; }
    // The job ended in the user's cancel, not in a failure.
    bool mWasCancelled() const { return m_cancelled; }
    // Why the job failed, in the printing system's words (may be empty).
    const std::string& mFailure() const { return m_failure; }

private:
    std::unique_ptr<IPrinter> m_printer;
    std::optional<TFont> m_font;
    bool m_pageOpen = false;
    bool m_cancelled = false;
    std::string m_failure;
};
