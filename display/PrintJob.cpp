/*
 * Carries a print job from the choice of printer to the finished document. m_printer exists only
 * while a job runs, so the printing calls test it, and m_pageOpen tells whether text has a page to
 * go on. Call mBeginJob first, then mPrintText and mNewPage, and mEndJob last; the outcome is then
 * read from mWasCancelled and mFailure.
 */
#include "display/PrintJob.h"

#include "platform/ui/Backend.h"

CPrintJob::~CPrintJob()
{
    // Still set only when mEndJob was not reached, since that lets the printer go: the unfinished
    // document is dropped.
    if (m_printer)
        m_printer->mAbortDocument();
}

bool CPrintJob::mBeginJob(bool landscape, CWindowBase* owner)
{
    TPrintDialogOptions options;
    options.m_landscape = landscape;
    m_printer = CUi::mBackend().mChoosePrinter(options, owner);
    m_cancelled = !m_printer;
    m_failure.clear();
    if (!m_printer)
        return false;
    if (!m_printer->mStartDocument(kDocumentName)) {
        m_failure = m_printer->mFailure();
        m_printer.reset();
        return false;
    }
    if (!m_printer->mStartPage()) {
        m_failure = m_printer->mFailure();
        m_printer->mAbortDocument();
        m_printer.reset();
        return false;
    }
    m_pageOpen = true;
    mCreateFont();
    return true;
}

double CPrintJob::mScaleX() const
{
    // With a 600 dpi printer and a 96 dpi screen the factor is 6.25, so x = 100 prints at 625.
    const int screen = CUi::mBackend().mScreenPixelsPerInch().cx;
    return m_printer && screen > 0 ? static_cast<double>(m_printer->mPixelsPerInch().cx) / screen : 1.0;
}

double CPrintJob::mScaleY() const
{
    const int screen = CUi::mBackend().mScreenPixelsPerInch().cy;
    return m_printer && screen > 0 ? static_cast<double>(m_printer->mPixelsPerInch().cy) / screen : 1.0;
}

void CPrintJob::mCreateFont()
{
    TFont font;
    font.m_face = kFontFace;
    font.m_height = static_cast<int>(kFontHeight * mScaleY());
    font.m_weight = 400;
    m_font = font;
}

void CPrintJob::mPrintText(int x, int y, const std::string& text)
{
    if (!m_printer || !m_pageOpen)
        return;
    CCanvas& page = m_printer->mCanvas();
    const TFont previous = page.mFont();
    if (m_font)
        page.mSetFont(*m_font);
    page.mSetTextBackground(std::nullopt);
    page.mTextOut({static_cast<int>(x * mScaleX()), static_cast<int>(y * mScaleY())}, text);
    page.mSetFont(previous);
}

void CPrintJob::mNewPage()
{
    if (!m_printer)
        return;
    mEndPage();
    // If the page does not start, m_pageOpen stays false and mPrintText ignores its text.
    m_pageOpen = m_printer->mStartPage();
}

void CPrintJob::mEndPage()
{
    if (m_printer && m_pageOpen)
        m_printer->mEndPage();
    m_pageOpen = false;
}

bool CPrintJob::mEndJob()
{
    if (!m_printer)
        return true;
    m_font.reset();
    mEndPage();
    const EPrintOutcome outcome = m_printer->mEndDocument();
    m_cancelled = outcome == EPrintOutcome::Cancelled;
    // Read before the reset below, which destroys the printer.
    m_failure = outcome == EPrintOutcome::Failed ? m_printer->mFailure() : std::string();
    m_printer.reset();
    return outcome != EPrintOutcome::Failed;
}
