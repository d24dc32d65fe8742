/*
 * Prints a window or a drawn picture on a single page. mPrintWindowImage captures the window as a
 * bitmap and stretches it; mPrintView and mPrintPicture instead run the painter again on a scaled
 * canvas. Both ways end in PrintPage, which runs the document from start to end and reports
 * failures, except for a preview, which the backend handles with the same painter.
 */
#include "display/WindowPrinting.h"

#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Help.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScaledCanvas.h"
#include "platform/ui/WindowBase.h"

#include <algorithm>

namespace {

constexpr int kCannotStartPrintJobId = 7329;
constexpr int kMemoryErrorId = 7330;
// F1 in the preview: the help of the Print Preview command (57609), in both
// programs.
constexpr unsigned kPrintPreviewHelp = CHelp::kCommandContext + 57609;

// The message, with the printing system's reason when it gave one.
void ShowMessage(int id, CWindowBase& owner, const std::string& reason = {})
{
    CUi::mAppMessageBox(CUt::mLoadString(id) + (reason.empty() ? "" : "\n\n" + reason), MB_OK | MB_ICONEXCLAMATION,
                        &owner);
}

// One page on the printer, drawn by the painter, and the document printed.
// A printer that refuses the document or the page, or fails to print it,
// gets 7329; a print dialog the user cancels, nothing.
void PrintPage(IPrinter& printer, const std::string& document, const TPagePainter& painter, CWindowBase& owner)
{
    // The page is tried only if the document started. The reason is fetched before the abort,
    // while it still belongs to the step that failed.
    if (!printer.mStartDocument(document) || !printer.mPrintPage(painter)) {
        const std::string reason = printer.mFailure();
        printer.mAbortDocument();
        ShowMessage(kCannotStartPrintJobId, owner, reason);
        return;
    }
    // Only Failed brings a message; any other outcome ends quietly.
    if (printer.mEndDocument() == EPrintOutcome::Failed)
        ShowMessage(kCannotStartPrintJobId, owner, printer.mFailure());
}

} // namespace

TRect CUt::mFitInsideMargin(TSize picture, TSize page)
{
    // An empty picture gets an empty place, which also keeps the divisions below from dividing by
    // zero.
    if (picture.cx <= 0 || picture.cy <= 0)
        return TRect::mFromSize(kPrintMargin, kPrintMargin, 0, 0);
    // At least 1, so a page smaller than its two margins still gives a positive scale.
    const int width = std::max(1, page.cx - 2 * kPrintMargin);
    const int height = std::max(1, page.cy - 2 * kPrintMargin);
    // The tighter side decides. A picture of 800 x 600 on a page of 2400 x 3200 has 2200 x 3000 to
    // fill: the scales are 2.75 and 5, so it becomes 2200 x 1650.
    const double scale = std::min(static_cast<double>(width) / picture.cx, static_cast<double>(height) / picture.cy);
    return TRect::mFromSize(kPrintMargin, kPrintMargin, static_cast<int>(picture.cx * scale),
                            static_cast<int>(picture.cy * scale));
}

TRect CUt::mWindowImagePlace(TSize picture, TSize page)
{
    if (picture.cx <= 0 || picture.cy <= 0)
        return TRect::mFromSize(kPrintMargin, kPrintMargin, 0, 0);
    const int across = page.cx / picture.cx;
    const int down = page.cy / picture.cy;
    if (across == 0 || down == 0)
        return mFitInsideMargin(picture, page);
    // The side with fewer fits runs from the margin to the page's far edge. For 500 x 400 on 2400
    // x 3200, across is 4 and down is 8: the width is 2300 and the height 400 * 4 = 1600. Equal
    // counts take the second form.
    if (across < down)
        return TRect::mFromSize(kPrintMargin, kPrintMargin, page.cx - kPrintMargin, (page.cy / down) * across);
    return TRect::mFromSize(kPrintMargin, kPrintMargin, (page.cx / across) * down, page.cy - kPrintMargin);
}

void CUt::mPrintWindowImage(CWindowBase& window)
{
    IUiBackend& backend = CUi::mBackend();
    // The picture is taken before the print dialog opens over the window.
    const auto picture = backend.mCaptureWindow(window);
    if (!picture || picture->mIsEmpty()) {
        ShowMessage(kMemoryErrorId, window);
        return;
    }
    auto printer = backend.mChoosePrinter(TPrintDialogOptions{}, &window);
    if (!printer)
        return;
    // The painter refers to the local picture, which lives until PrintPage returns.
    PrintPage(*printer, kWindowImageDocument, [&picture](CCanvas& page, TSize pageSize) {
        const TRect source{0, 0, picture->mWidth(), picture->mHeight()};
        page.mStretchBitmap(*picture, source, mWindowImagePlace(picture->mSize(), pageSize));
    }, window);
}

void CUt::mPrintView(EViewPrint how, CWindowBase& view, const std::string& title)
{
    mPrintPicture(how, view, view.mClientRect().mSize(), [&view](CCanvas& canvas) { view.mNativePaint(canvas); },
                  title);
}

void CUt::mPrintPicture(EViewPrint how, CWindowBase& owner, TSize size, std::function<void(CCanvas&)> paint,
                        const std::string& title)
{
    const TPagePainter painter = [paint = std::move(paint), size](CCanvas& page, TSize pageSize) {
        const TRect place = mFitInsideMargin(size, pageSize);
        // One scale serves both directions because mFitInsideMargin keeps the proportions; the
        // painter goes on drawing in screen pixels.
        const double scale = size.cx > 0 ? static_cast<double>(place.mWidth()) / size.cx : 1.0;
        CScaledCanvas canvas(page, size, scale, {place.left, place.top});
        paint(canvas);
    };
    IUiBackend& backend = CUi::mBackend();
    if (how == EViewPrint::Preview) {
        if (!backend.mPrintPreview(title, painter, &owner, kPrintPreviewHelp))
            ShowMessage(kCannotStartPrintJobId, owner);
        return;
    }
    auto printer = how == EViewPrint::Dialog ? backend.mChoosePrinter(TPrintDialogOptions{}, &owner)
                                             : backend.mDefaultPrinter(TPrintDialogOptions{});
    if (!printer) {
        // No printer after the dialog means the user cancelled, so nothing is said; without a
        // dialog the user must be told.
        if (how == EViewPrint::Direct)
            ShowMessage(kCannotStartPrintJobId, owner);
        return;
    }
    PrintPage(*printer, title, painter, owner);
}
