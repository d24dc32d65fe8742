// The layout of a text page: the styled runs broken into pieces that fit
// the width of the text view, placed on lines with their baselines aligned,
// then moved by their line's alignment.

#include "lessonbook/RichTextRenderer.h"

#include "lessonbook/SuitSymbols.h"

#include <algorithm>
#include <string_view>

namespace {

// The bytes of the UTF-8 character that starts with the byte; a stray
// byte counts as a character of its own.
std::size_t CharBytes(unsigned char lead)
{
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

std::size_t FirstCharBytes(std::string_view text)
{
    return text.empty() ? 0 : std::min(CharBytes(static_cast<unsigned char>(text.front())), text.size());
}

std::size_t LastCharBytes(std::string_view text)
{
    if (text.empty())
        return 0;
    std::size_t start = text.size() - 1;
    // Steps back over at most three continuation bytes to the lead byte. For "a♠" (61 E2 99 A0) it
    // stops at E2, whose length of 3 matches the bytes from there on.
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    // A run of continuation bytes without its lead byte: one at a time.
    if (CharBytes(static_cast<unsigned char>(text[start])) != text.size() - start)
        return 1;
    return text.size() - start;
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Punctuation that may not begin a line.
bool GluesToWordBefore(char c, bool hyphenToo)
{
    return std::string_view(".,:;?/)").find(c) != std::string_view::npos || (hyphenToo && c == '-');
}

bool GluesWhole(std::string_view text)
{
    return CUt::mIsSuitSymbol(text) || text == ":" || text == "." || text == ";" || text == ",";
}

// Appends the leading "..." or the first character of the text; its bytes.
std::size_t AppendLeadingMark(std::string_view text, std::string& to)
{
    const std::size_t bytes = text.starts_with("...") ? 3 : FirstCharBytes(text);
    to.append(text.substr(0, bytes));
    return bytes;
}

} // namespace

// Appends to the text whatever must stay on one line with its end, and returns the number of bytes
// appended, so that mLayout can measure them and then cut them off again. For the runs "1", "♠"
// and ". Then" the text becomes "1♠." and the result is 4: three bytes for the symbol and one for
// the full stop. The runs themselves stay unchanged.
std::size_t CRichTextRenderer::mGlueFollowingText(const CTextRunList& runs, std::size_t index, std::string& text)
{
    if (index + 1 >= runs.size())
        return 0;
    std::size_t glued = 0;
    std::string_view next = runs[index + 1].m_text;
    // Whether next is still a run of text behind the text.
    bool nextFollows = true;
    if (!next.empty() && (GluesWhole(next) || GluesToWordBefore(next.front(), false))) {
        const bool suit = CUt::mIsSuitSymbol(next.substr(0, FirstCharBytes(next)));
        glued += AppendLeadingMark(next, text);
        // A suit symbol takes the punctuation behind it along: "1", "♠" and
        // "." move together.
        nextFollows = false;
        // Without a run behind the symbol nextFollows stays false; otherwise the step below could
        // append the symbol's own run a second time.
        if (suit && index + 2 < runs.size()) {
            next = runs[index + 2].m_text;
            nextFollows = true;
            if (!next.empty() && GluesToWordBefore(next.front(), true)) {
                glued += AppendLeadingMark(next, text);
                nextFollows = false;
            }
        }
    }
    // A suit symbol keeps its cards with it: "♦" and "Q95" move together.
    if (nextFollows && !text.empty()
        && CUt::mIsSuitSymbol(std::string_view(text).substr(text.size() - LastCharBytes(text)))) {
        std::size_t end = 0;
        while (end < next.size() && !IsWhiteSpace(next[end]))
            ++end;
        text.append(next.substr(0, end));
        return glued + end;
    }
    if (!text.empty() && text.back() == '(') {
        // After an opening bracket the next run's first word comes along. Its leading spaces are
        // neither appended nor counted.
        std::size_t start = 0;
        while (start < next.size() && next[start] == ' ')
            ++start;
        std::size_t end = start;
        while (end < next.size() && next[end] != ' ')
            ++end;
        text.append(next.substr(start, end - start));
        glued += end - start;
    }
    return glued;
}

// Shortens the text to the previous place where a line may break; mLayout repeats this until the
// piece fits. A trailing white-space character goes by itself; otherwise the last word goes and
// the space before it stays: "to the" gives "to ", then "to", then an empty text.
void CRichTextRenderer::mTrimLastWord(std::string& text)
{
    bool removed = false;
    while (!text.empty()) {
        const std::size_t bytes = LastCharBytes(text);
        const std::size_t at = text.size() - bytes;
        const char c = text[at];
        if (bytes == 1 && IsWhiteSpace(c)) {
            if (!removed)
                text.pop_back();
            return;
        }
        const bool digit = bytes == 1 && c >= '0' && c <= '9';
        // A hyphen allows a break unless a digit follows: "well-known" becomes "well-", while
        // "15-17" is removed as a whole.
        if (at >= 1 && text[at - 1] == '-' && !digit) {
            text.resize(at);
            return;
        }
        // A lone hyphen is left as it is; mLayout notices the unchanged size and clears the piece,
        // which ends its loop.
        if (bytes == 1 && c == '-' && text.size() == 1)
            return;
        text.resize(at);
        removed = true;
    }
}

void CRichTextRenderer::mAlignBaselines(CTextRunList& output, int key, std::size_t first)
{
    // Each piece moves down by key minus its own ascent, so by 6 for key 20 and ascent 14. Pieces
    // before first stay untouched.
    for (std::size_t k = first; k < output.size(); ++k)
        if (output[k].m_ascent != key)
            output[k].m_rect = output[k].m_rect.mOffset(0, key - output[k].m_ascent);
}

// Moves y below the line just filled and makes first the start of the next one. It reads the
// bottoms of the placed rectangles, so mAlignBaselines has to run before it.
void CRichTextRenderer::mNextLine(ITextMeasurer& device, CTextRunList& output, std::size_t& first, int& y)
{
    if (output.size() == first) {
        // An empty line: a space's height, kept by a placeholder.
        const TSize space = device.mTextExtent(" ");
        CTextRun placeholder;
        placeholder.m_text = " ";
        placeholder.m_rect = {0, y, space.cx, y + space.cy};
        placeholder.m_line = -1;
        output.push_back(placeholder);
        y += space.cy + 1;
    } else {
        int bottom = y;
        for (std::size_t k = first; k < output.size(); ++k)
            bottom = std::max(bottom, output[k].m_rect.bottom);
        y = bottom + 1;
    }
    first = output.size();
}

// Takes the runs in order and places pieces from left to right, starting a new line at a line
// break or when the text reaches the limit. The input is changed on the way: a run with text
// behind "\r\n" becomes two runs. Shifting the lines by their alignment is left to mAlignLines.
int CRichTextRenderer::mLayout(ITextMeasurer& device, CTextRunList& input, CTextRunList& output, const TRect& area,
                               std::vector<std::size_t>* links)
{
    const int margin = (area.right - area.left) / 25;
    const int left = area.left + margin;
    const int limit = area.right - margin;
    int x = left;
    int y = area.top;
    int line = 0;
    int key = 0;
    std::size_t first = output.size();

    for (std::size_t i = 0; i < input.size(); ++i) {
        bool endsLine = false;
        if (const std::size_t pair = input[i].m_text.find("\r\n"); pair != std::string::npos) {
            std::string rest = input[i].m_text.substr(pair + 2);
            input[i].m_text.resize(pair);
            if (!rest.empty()) {
                CTextRun after = input[i];
                after.m_text = std::move(rest);
                // The remainder becomes the next run with the same style. The loop reads
                // input.size() afresh, so further breaks in it are found in their turn.
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(after));
            }
            endsLine = true;
        }
        // The reference is taken after the insertion above, which can invalidate references into
        // the list.
        const CTextRun& run = input[i];
        device.mSelectFont(run.m_style);
        std::string rest = run.m_text;
        const std::size_t glued = mGlueFollowingText(input, i, rest);

        while (!rest.empty()) {
            // The glued characters belong to the runs behind: this run
            // measures them but never draws them.
            const std::size_t own = rest.size() - std::min(glued, rest.size());
            if (own == 0) // a line break's run: it draws nothing
                break;
            std::string piece = rest;
            bool wrapped = false;
            if (x + device.mTextExtent(rest).cx >= limit) {
                wrapped = true;
                while (!piece.empty() && x + device.mTextExtent(piece).cx >= limit) {
                    const std::size_t before = piece.size();
                    mTrimLastWord(piece);
                    if (piece.size() == before) // a lone hyphen that does not fit
                        piece.clear();
                }
            }
            // If the line already holds a piece, an empty one only causes a wrap, and the word is
            // tried again from the left edge.
            if (piece.empty() && output.size() == first && own > 0) {
                // Nothing fits on an empty line: the word is split between
                // characters, at least one a line.
                std::size_t bytes = FirstCharBytes(rest);
                // Starting with one whole character makes rest shrink even when that character is
                // wider than the line, so the outer loop ends.
                while (bytes < own) {
                    const std::size_t more = FirstCharBytes(std::string_view(rest).substr(bytes));
                    if (x + device.mTextExtent(std::string_view(rest).substr(0, bytes + more)).cx > limit)
                        break;
                    bytes += more;
                }
                piece = rest.substr(0, bytes);
            }
            if (piece.size() > own)
                piece.resize(own);

            if (!piece.empty()) {
                const TSize extent = device.mTextExtent(piece);
                const int ascent = device.mAscent();
                CTextRun placed = run;
                placed.m_text = piece;
                placed.m_rect = {x, y, x + extent.cx, y + extent.cy};
                placed.m_ascent = ascent;
                placed.m_line = line;
                if (links != nullptr && placed.mIsLink())
                    links->push_back(output.size());
                output.push_back(std::move(placed));
                x += extent.cx;
                if (ascent > key)
                    key = extent.cy;
            }
            // After a wrap only the placed part goes. Otherwise the glued tail goes too, since the
            // following runs bring that text themselves.
            rest.erase(0, wrapped ? piece.size() : rest.size());

            if (wrapped) {
                mAlignBaselines(output, key, first);
                mNextLine(device, output, first, y);
                x = left;
                // Only a wrapped line loses its leading white space; after a line break in the
                // text it is kept.
                const std::size_t text = rest.find_first_not_of(" \t\r\n");
                rest.erase(0, text == std::string::npos ? rest.size() : text);
                ++line;
            }
        }
        if (endsLine) {
            mAlignBaselines(output, key, first);
            key = 0;
            mNextLine(device, output, first, y);
            x = left;
            ++line;
        }
    }
    // The last line may have no break behind it. If it had one, first is already at the end and
    // nothing moves.
    mAlignBaselines(output, key, first);
    device.mSelectDefaultFont();
    return margin;
}

// Shifts the finished lines sideways and by the vertical offset. Neighbouring pieces with the same
// m_line are taken as one line, so the output must still be in the order mLayout gave it. The
// shifts add to the rectangles, so a second call would move the pieces again.
void CRichTextRenderer::mAlignLines(CTextRunList& output, int verticalOffset, int rightEdge, int margin)
{
    std::size_t i = 0;
    while (i < output.size()) {
        std::size_t end = i + 1;
        while (end < output.size() && output[end].m_line == output[i].m_line)
            ++end;
        const int right = output[end - 1].m_rect.right;
        // The first piece's alignment decides for the whole line. A right-aligned line that ends
        // at 220 moves by 279 for a right edge of 500 and then ends at 499.
        int dx = 0;
        if (output[i].m_align == ALIGN_CENTER)
            dx = (rightEdge - right) / 2 - margin;
        else if (output[i].m_align != ALIGN_LEFT)
            dx = rightEdge - right - 1;
        for (std::size_t k = i; k < end; ++k)
            output[k].m_rect = output[k].m_rect.mOffset(dx, verticalOffset);
        i = end;
    }
}
