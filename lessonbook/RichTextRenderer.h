#pragma once

#include "lessonbook/TextMeasurer.h"
#include "lessonbook/TextRun.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The rich-text markup of text pages, turned into styled runs. The markup
// is HTML-like: b, strong, i, em, u, s, br, p (with align), center, a (with
// href and anchor), font (with face, size and color), the entities &lt;
// &gt; &amp; &quot;, and the macros that show the 1NT range the reader has
// chosen (NT_RANGE, NT_RANGE_WITH_DASH, NT_MIN, NT_MAX, NT_MATH). Nothing
// is ever rejected: an unmatched "<" is shown as text, unknown tags are
// ignored and unknown entities vanish.
//
// The functions keep no state between calls. The 1NT minimum (15 or 16)
// is handed in by the caller, who reads it anew for every page it draws.
class CRichTextRenderer {
public:
    // Appends the runs of the text to the list, starting from the initial
    // style and the base alignment. A line break is a run "\r\n".
    static void mRender(std::string_view text, const CTextStyle& initialStyle, CTextRunList& runs,
                        std::int16_t baseAlign, int ntMinimum);

    // Appends a run of the text with its entities replaced; false, and no
    // run, for an empty text.
    static bool mAddRun(CTextRunList& runs, std::string_view text, const CTextStyle& style, std::int16_t align,
                        const std::string& linkFile, const std::string& anchor);

    // Applies one tag (the text between "<" and ">") to the style, the
    // style stack, the alignment and the link; sets the break flag when the
    // tag ends a line.
    static void mParseMarkup(std::string_view tag, CTextStyle& style, std::vector<CTextStyle>& styleStack,
                             bool& lineBreak, std::int16_t& align, std::int16_t baseAlign, bool atLineStart,
                             std::string& linkFile, std::string& anchor);

    // The name=value pairs of a tag's attributes, in order. A value in
    // double quotes runs to the next one; any other value to the next
    // blank.
    static void mParseAttributes(std::string_view text, std::vector<std::string>& names,
                                 std::vector<std::string>& values);

    // The text that replaces a macro tag (a tag beginning with "NT").
    static std::string mExpandMacros(std::string_view tag, int ntMinimum);

    // A decimal integer between blanks and tabs; 0 for anything else.
    static int mParseInt(std::string_view text);
    // The hexadecimal value of the trimmed text; a character that is no
    // hexadecimal digit counts as 0 but keeps its place.
    static int mParseHex(std::string_view text);

    // ---- Layout ----
    //
    // The runs broken into pieces that fit the area's width, placed on
    // lines with their baselines aligned. A line keeps a margin of a
    // twenty-fifth of the width on both sides. The output runs are copies
    // of the input runs with their own piece of text, rectangle, ascent and
    // line number; the indices of those that are links are appended to the
    // link list when one is given. The input list may grow: text behind a
    // "\r\n" goes into a run of its own. Returns the margin, which
    // mAlignLines needs.
    //
    // Texts are UTF-8: a piece is never cut inside a character. A level
    // digit, a suit symbol and a punctuation mark after it stay on one line,
    // as do an opening parenthesis and the word after it.
    static int mLayout(ITextMeasurer& device, CTextRunList& input, CTextRunList& output, const TRect& area,
                       std::vector<std::size_t>* links);
    // Moves the lines by their alignment within the right edge and every
    // run down by the offset: a centred line is centred about (right edge -
    // margin) / 2, a right-aligned one ends one pixel before the right edge.
    static void mAlignLines(CTextRunList& output, int verticalOffset, int rightEdge, int margin);
    // Appends to the text the characters of the runs after the one at the
    // index that must not be parted from it; returns how many bytes were
    // appended.
    static std::size_t mGlueFollowingText(const CTextRunList& runs, std::size_t index, std::string& text);
    // Removes one trailing white-space character, or the last word down to
    // the white space before it or down to a hyphen (never the hyphen of
    // "15-17").
    static void mTrimLastWord(std::string& text);
    // Moves the runs from the first index on whose ascent differs from the
    // key down by the difference.
    static void mAlignBaselines(CTextRunList& output, int key, std::size_t first);
    // Ends the line that starts at the first index: the next line's top
    // below the line's lowest run, or below a placeholder the height of a
    // space when the line is empty.
    static void mNextLine(ITextMeasurer& device, CTextRunList& output, std::size_t& first, int& y);

private:
    static void mApplyFontAttribute(const std::string& name, const std::string& value, CTextStyle& style);
};
