/*
 * Lays out and paints the grid of a record window. mBegin comes first: its white frame would cover
 * cells drawn earlier, and it returns the metrics whose line height mCell takes as h. mDraw then
 * fills the rectangle mCell gives.
 */
#include "display/RecordCells.h"

#include "platform/ui/BitmapResources.h"
#include "platform/ui/DialogBase.h"

namespace {

constexpr int kFirstSuitPicture = 143;
constexpr int kDefaultLineHeight = 13;
constexpr int kDefaultCharWidth = 6;

} // namespace

TRect NRecordCells::mCell(const CDialogBase& window, int seat, int row, int h, int firstHeadId)
{
    if (seat < 0 || seat > 3)
        return {};
    const auto head = window.mControlRect(firstHeadId + seat);
    if (!head)
        return {};
    // Both factors are cut to whole pixels before the row multiplies, so rows are evenly spaced:
    // with h = 13, row 2 starts 19 + 16 * 2 = 51 pixels below the heading's top.
    const int top = head->top + static_cast<int>(1.5 * h) + static_cast<int>(1.25 * h) * row;
    return {head->left, top, head->right, top + h};
}

void NRecordCells::mDraw(CCanvas& canvas, const TRect& cell, const std::string& text, int suit)
{
    canvas.mDrawText(cell, text, NTextFormat::Center | NTextFormat::SingleLine);
    if (suit < 0 || suit > 3)
        return;
    if (const CBitmap* symbol = CUi::mFindBitmap(std::to_string(kFirstSuitPicture + suit)))
        canvas.mDrawBitmap(*symbol, {cell.left + (cell.right - cell.left) / 2, cell.top + 1});
}

TTextMetrics NRecordCells::mBegin(CCanvas& canvas, const CDialogBase& window, int frameId)
{
    if (const auto frame = window.mControlRect(frameId)) {
        canvas.mFillRect(*frame, mRGB(255, 255, 255));
        canvas.mFrameRect(*frame, mRGB(128, 128, 128));
    }
    canvas.mSetFont(TFont{});
    canvas.mSetTextBackground(std::nullopt);
    canvas.mSetTextColor(mRGB(0, 0, 0));
    TTextMetrics metrics = canvas.mTextMetrics();
    // A height of zero would put all rows on top of each other.
    if (metrics.m_height <= 0)
        metrics.m_height = kDefaultLineHeight;
    if (metrics.m_averageCharWidth <= 0)
        metrics.m_averageCharWidth = kDefaultCharWidth;
    return metrics;
}
