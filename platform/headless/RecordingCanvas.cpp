/*
 * Turns each drawing call into a TCanvasOp at the end of m_ops, so the operations can be read back
 * in call order. Font, text colour and background are kept as state and make no entry of their
 * own; mTextOut copies those in force, so later changes leave recorded texts alone. A clip is
 * recorded but cuts nothing from what follows.
 */
#include "platform/headless/RecordingCanvas.h"

#include "platform/ui/Utf8.h"

#include <algorithm>

void CRecordingCanvas::mFillRect(const TRect& rect, TColor colour)
{
    TCanvasOp op;
    op.m_kind = TCanvasOp::EKind::FillRect;
    op.m_rect = rect;
    op.m_colour = colour;
    m_ops.push_back(op);
}

void CRecordingCanvas::mFrameRect(const TRect& rect, TColor colour, int penWidth)
{
    TCanvasOp op;
    op.m_kind = TCanvasOp::EKind::FrameRect;
    op.m_rect = rect;
    op.m_colour = colour;
    op.m_penWidth = penWidth;
    m_ops.push_back(op);
}

void CRecordingCanvas::mLine(TPoint from, TPoint to, TColor colour, int penWidth)
{
    TCanvasOp op;
    op.m_kind = TCanvasOp::EKind::Line;
    op.m_from = from;
    op.m_to = to;
    op.m_colour = colour;
    op.m_penWidth = penWidth;
    m_ops.push_back(op);
}

void CRecordingCanvas::mTextOut(TPoint topLeft, std::string_view text)
{
    TCanvasOp op;
    op.m_kind = TCanvasOp::EKind::Text;
    const TSize extent = mTextExtent(text);
    op.m_rect = TRect::mFromSize(topLeft.x, topLeft.y, extent.cx, extent.cy);
    op.m_colour = m_textColour;
    op.m_text = std::string(text);
    op.m_font = m_font;
    op.m_background = m_background;
    m_ops.push_back(op);
}

TSize CRecordingCanvas::mTextExtent(std::string_view text)
{
    const int h = mLineHeight();
    // Counts characters of the UTF-8 text, not bytes: 5 characters at height 16 measure 40 by 16.
    // The lower bound of 1 matters at height 1, where half rounds down to 0.
    return {static_cast<int>(CUi::mUtf8Length(text)) * std::max(1, h / 2), h};
}

TTextMetrics CRecordingCanvas::mTextMetrics()
{
    const int h = mLineHeight();
    // Whole-number arithmetic: height 16 gives 16, 12 and 8.
    return {h, h * 3 / 4, std::max(1, h / 2)};
}

void CRecordingCanvas::mDrawBitmap(const CBitmap& bitmap, TPoint topLeft)
{
    TCanvasOp op;
    op.m_kind = TCanvasOp::EKind::Bitmap;
    op.m_rect = TRect::mFromSize(topLeft.x, topLeft.y, bitmap.mWidth(), bitmap.mHeight());
    op.m_bitmapSize = bitmap.mSize();
    // An empty bitmap has no pixel to read, so m_centre stays 0. Halves round down: a 5 by 3
    // bitmap is read at 2, 1.
    if (!bitmap.mIsEmpty())
        op.m_centre = bitmap.mPixel(bitmap.mWidth() / 2, bitmap.mHeight() / 2);
    m_ops.push_back(op);
}

void CRecordingCanvas::mStretchBitmap(const CBitmap& bitmap, const TRect& source, const TRect& dest)
{
    TCanvasOp op;
    op.m_kind = TCanvasOp::EKind::StretchBitmap;
    op.m_rect = dest;
    op.m_source = source;
    op.m_bitmapSize = bitmap.mSize();
    m_ops.push_back(op);
}

void CRecordingCanvas::mSetClip(const TRect& rect)
{
    TCanvasOp op;
    op.m_kind = TCanvasOp::EKind::Clip;
    op.m_rect = rect;
    m_ops.push_back(op);
}

void CRecordingCanvas::mClearClip()
{
    TCanvasOp op;
    op.m_kind = TCanvasOp::EKind::ClearClip;
    m_ops.push_back(op);
}

std::vector<std::string> CRecordingCanvas::mTexts() const
{
    std::vector<std::string> texts;
    for (const auto& op : m_ops)
        if (op.m_kind == TCanvasOp::EKind::Text)
            texts.push_back(op.m_text);
    return texts;
}
