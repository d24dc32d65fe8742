/*
 * Breaks a text into lines and draws them inside a rectangle. CCanvas::mDrawText gets the lines
 * from Lines, works out the top of the whole block from their number and the font's line height,
 * then places each line across by its own width. Measuring and drawing go through the virtual
 * mTextExtent, mTextMetrics and mTextOut, so the font must be set before the call. Nothing here
 * clips: a text larger than the rectangle runs over its edges.
 */
#include "platform/ui/Canvas.h"

#include <vector>

namespace {

// Splits at line breaks (unless single line) and, with word break, at the
// last blank that keeps a line within the width. A word longer than the
// width stands on a line of its own.
std::vector<std::string> Lines(CCanvas& canvas, std::string_view text, unsigned format, int width)
{
    std::vector<std::string> paragraphs;
    if (format & NTextFormat::SingleLine) {
        std::string line(text);
        for (auto& c : line)
            if (c == '\n' || c == '\r')
                c = ' ';
        paragraphs.push_back(line);
    } else {
        std::string current;
        for (char c : text) {
            if (c == '\r')
                continue;
            if (c == '\n') {
                paragraphs.push_back(current);
                current.clear();
            } else {
                current += c;
            }
        }
        // The text after the last break counts too, so an empty text gives one empty line and
        // "a\n" gives two lines.
        paragraphs.push_back(current);
    }
    if (!(format & NTextFormat::WordBreak) || (format & NTextFormat::SingleLine))
        return paragraphs;
    std::vector<std::string> lines;
    for (const auto& paragraph : paragraphs) {
        std::string line;
        std::size_t pos = 0;
        while (pos <= paragraph.size()) {
            std::size_t blank = paragraph.find(' ', pos);
            std::size_t end = blank == std::string::npos ? paragraph.size() : blank;
            std::string word = paragraph.substr(pos, end - pos);
            std::string candidate = line.empty() ? word : line + " " + word;
            // Only a line that already has a word can be closed here, so an overlong word never
            // leaves an empty line before it.
            if (!line.empty() && canvas.mTextExtent(candidate).cx > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            if (blank == std::string::npos)
                break;
            pos = blank + 1;
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

void CCanvas::mDrawText(const TRect& rect, std::string_view text, unsigned format)
{
    const auto lines = Lines(*this, text, format, rect.mWidth());
    const int lineHeight = mTextMetrics().m_height;
    const int total = lineHeight * static_cast<int>(lines.size());
    int y = rect.top;
    // With top 10, height 50 and two lines of 15, VCenter starts at 10 + (50 - 30) / 2 = 20.
    // Bottom wins when both flags are set.
    if (format & NTextFormat::Bottom)
        y = rect.bottom - total;
    else if (format & NTextFormat::VCenter)
        y = rect.top + (rect.mHeight() - total) / 2;
    for (const auto& line : lines) {
        const int w = mTextExtent(line).cx;
        int x = rect.left;
        if (format & NTextFormat::Right)
            x = rect.right - w;
        else if (format & NTextFormat::Center)
            x = rect.left + (rect.mWidth() - w) / 2;
        mTextOut({x, y}, line);
        y += lineHeight;
    }
}
