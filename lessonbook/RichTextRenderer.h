#pragma once

#include "lessonbook/TextRun.h"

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

private:
    static void mApplyFontAttribute(const std::string& name, const std::string& value, CTextStyle& style);
};
