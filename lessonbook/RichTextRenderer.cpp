/*
 * Turns markup text into a list of styled runs. The renderer cuts the text at each "<" with a ">"
 * behind it, appends the text before it in the state reached so far, and then either puts a
 * macro's text in the tag's place or lets the tag change that state: style, font stack, alignment
 * and link. The state lives in local variables of mRender and is handed on by reference, so every
 * call starts afresh. Entities are replaced last, when a run is stored, so a "<" made from "&lt;"
 * is not read as a tag.
 */
#include "lessonbook/RichTextRenderer.h"

#include "lessonbook/ColorNames.h"
#include "model/UtString.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {

constexpr auto npos = std::string_view::npos;

std::optional<char> EntityCharacter(std::string_view name)
{
    if (CUt::mEqualsNoCase(name, "lt"))
        return '<';
    if (CUt::mEqualsNoCase(name, "gt"))
        return '>';
    if (CUt::mEqualsNoCase(name, "amp"))
        return '&';
    // The books have always shown &quot; as an apostrophe.
    if (CUt::mEqualsNoCase(name, "quot"))
        return '\'';
    return std::nullopt;
}

// Every group from an "&" to the first ";" behind it is replaced by its
// character, or removed when the name is unknown, and the search starts
// again at the character produced, so "&amp;lt;" gives "<". This walks the
// text once: what lies before the first "&" never changes again.
std::string ReplaceEntities(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool ampersandProduced = false;
    // For "&amp;lt;" the first round takes "amp" and leaves "lt;" with the flag set, so the second
    // round skips the search for "&" and reads "lt" as the next name.
    while (true) {
        if (!ampersandProduced) {
            const std::size_t amp = text.find('&');
            if (amp == npos)
                break;
            out.append(text.substr(0, amp));
            text.remove_prefix(amp + 1);
        }
        const std::size_t semicolon = text.find(';');
        if (semicolon == npos) {
            // The "&" is already cut from the text or was just produced by "&amp;", so it has to
            // be written here.
            out.push_back('&');
            break;
        }
        const std::optional<char> character = EntityCharacter(text.substr(0, semicolon));
        text.remove_prefix(semicolon + 1);
        // An "&" is not stored yet, since it may open another group; an unknown name compares
        // unequal and stores nothing.
        ampersandProduced = character == '&';
        if (character && !ampersandProduced)
            out.push_back(*character);
    }
    out.append(text);
    return out;
}

// Long long arithmetic held inside int.
int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Where the value of an NT_MATH keyword starts: behind blanks, one
// character (the "="), blanks and one character (the opening quote).
std::size_t ValueStart(std::string_view tag, std::size_t keywordEnd)
{
    // For addntvalueto="3" the first round steps over the "=" and the second over the quote, which
    // leaves the index of the 3. The steps are taken even at the end of the tag, so the result can
    // lie up to two behind it and callers must check it.
    std::size_t at = keywordEnd;
    for (int skipped = 0; skipped < 2; ++skipped) {
        while (at < tag.size() && tag[at] == ' ')
            ++at;
        ++at;
    }
    return at;
}

// The number of an NT_MATH keyword: its value up to the next double quote
// as a decimal number; 0 without that quote.
int MathArgument(std::string_view tag, std::size_t keywordEnd)
{
    const std::size_t at = ValueStart(tag, keywordEnd);
    if (at >= tag.size())
        return 0;
    const std::size_t quote = tag.find('"', at);
    if (quote == npos)
        return 0;
    return CUt::mReadDecimal(tag.substr(at, quote - at));
}

std::string ExpandMath(std::string_view tag, int ntMinimum)
{
    const std::string lower = CUt::mToLowerAscii(tag);
    // range="max" counts from the top of the range.
    long long offset = 0;
    if (const std::size_t range = lower.find("range"); range != npos) {
        const std::size_t at = ValueStart(lower, range + 5);
        // compare throws for a start behind the end, hence the test; a start exactly at the end
        // merely compares unequal.
        if (at <= lower.size() && lower.compare(at, 3, "max") == 0)
            offset = 2;
    }
    // Widened so that neither the offset nor an operation on two ints can overflow.
    const long long value = static_cast<long long>(ntMinimum) + offset;
    struct TOperation {
        std::string_view m_keyword;
        long long (*m_apply)(long long value, long long k);
    };
    // The order of this table decides, not that of the tag: the first keyword found is the only
    // one applied. With minimum 15, range="max" and subtractntvaluefrom="40" the value is 17 and
    // the result 23.
    static constexpr TOperation kOperations[] = {
        {"addntvalueto", [](long long value, long long k) { return value + k; }},
        {"subtractntvaluefrom", [](long long value, long long k) { return k - value; }},
        {"subtractfromntvalue", [](long long value, long long k) { return value - k; }},
    };
    for (const TOperation& operation : kOperations) {
        const std::size_t at = lower.find(operation.m_keyword);
        if (at == npos)
            continue;
        const long long k = MathArgument(lower, at + operation.m_keyword.size());
        return std::to_string(operation.m_apply(value, k));
    }
    return {};
}

} // namespace

void CRichTextRenderer::mRender(std::string_view text, const CTextStyle& initialStyle, CTextRunList& runs,
                                std::int16_t baseAlign, int ntMinimum)
{
    CTextStyle style = initialStyle;
    std::vector<CTextStyle> styleStack;
    std::int16_t align = baseAlign;
    std::string linkFile;
    std::string anchor;
    // Keeps a paragraph tag at the start of the text, or right after a break, from adding an empty
    // line.
    bool atLineStart = true;

    while (true) {
        const std::size_t open = text.find('<');
        if (open == npos)
            break;
        const std::size_t close = text.find('>', open);
        if (close == npos)
            break;
        // The text before the tag goes out first, so the tag affects just what follows it.
        if (mAddRun(runs, text.substr(0, open), style, align, linkFile, anchor))
            atLineStart = false;

        const std::string_view tag = text.substr(open + 1, close - open - 1);
        bool lineBreak = false;
        if (CUt::mStartsWithNoCase(tag, "NT"))
            mAddRun(runs, mExpandMacros(tag, ntMinimum), style, align, linkFile, anchor);
        else
            mParseMarkup(tag, style, styleStack, lineBreak, align, baseAlign, atLineStart, linkFile, anchor);
        text.remove_prefix(close + 1);

        if (lineBreak) {
            mAddRun(runs, "\r\n", style, align, linkFile, anchor);
            atLineStart = true;
        }
    }
    // An unmatched "<" and everything behind it are shown as they stand.
    mAddRun(runs, text, style, align, linkFile, anchor);
}

bool CRichTextRenderer::mAddRun(CTextRunList& runs, std::string_view text, const CTextStyle& style,
                                std::int16_t align, const std::string& linkFile, const std::string& anchor)
{
    if (text.empty())
        return false;
    CTextRun run;
    run.m_text = ReplaceEntities(text);
    run.m_style = style;
    run.m_align = align;
    run.m_linkFile = linkFile;
    run.m_anchor = anchor;
    runs.push_back(std::move(run));
    return true;
}

// The tags p, a and font are matched by prefix because attributes may follow, so whatever begins
// with "p" or "a" and matched no earlier branch is taken for them; the plain tags must match
// whole.
void CRichTextRenderer::mParseMarkup(std::string_view rawTag, CTextStyle& style, std::vector<CTextStyle>& styleStack,
                                     bool& lineBreak, std::int16_t& align, std::int16_t baseAlign, bool atLineStart,
                                     std::string& linkFile, std::string& anchor)
{
    const std::string_view tag = CUt::mTrim(rawTag);
    auto is = [&](std::string_view name) { return CUt::mEqualsNoCase(tag, name); };
    auto startsWith = [&](std::string_view prefix) { return CUt::mStartsWithNoCase(tag, prefix); };
    // In "one</p><p>two" the "</p>" breaks the line and the "<p>" then finds itself at a line
    // start, so the two give one break.
    auto breakUnlessAtLineStart = [&] {
        if (!atLineStart)
            lineBreak = true;
    };
    std::vector<std::string> names;
    std::vector<std::string> values;

    if (is("b") || is("strong")) {
        style.m_bold = true;
    } else if (is("/b") || is("/strong")) {
        style.m_bold = false;
    } else if (is("i") || is("em")) {
        style.m_italic = true;
    } else if (is("/i") || is("/em")) {
        style.m_italic = false;
    } else if (is("u")) {
        style.m_underline = true;
    } else if (is("/u")) {
        style.m_underline = false;
    } else if (is("s")) {
        style.m_strikeOut = true;
    } else if (is("/s")) {
        style.m_strikeOut = false;
    } else if (is("br")) {
        lineBreak = true;
    } else if (startsWith("p")) {
        breakUnlessAtLineStart();
        // substr throws for a start behind the end, so a bare "p" must not get there; otherwise
        // the letter and the character after it are skipped.
        if (tag.size() > 1) {
            mParseAttributes(tag.substr(2), names, values);
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (!CUt::mEqualsNoCase(names[i], "align"))
                    continue;
                if (CUt::mEqualsNoCase(values[i], "left"))
                    align = ALIGN_LEFT;
                else if (CUt::mEqualsNoCase(values[i], "center"))
                    align = ALIGN_CENTER;
                else if (CUt::mEqualsNoCase(values[i], "right"))
                    align = ALIGN_RIGHT;
            }
        }
    } else if (is("/p")) {
        breakUnlessAtLineStart();
        align = baseAlign;
    } else if (is("center")) {
        breakUnlessAtLineStart();
        align = ALIGN_CENTER;
    } else if (is("/center")) {
        breakUnlessAtLineStart();
        align = baseAlign;
    } else if (startsWith("a")) {
        if (tag.size() == 1)
            return;
        mParseAttributes(tag.substr(2), names, values);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (CUt::mEqualsNoCase(names[i], "href"))
                linkFile = values[i];
            else if (CUt::mEqualsNoCase(names[i], "anchor"))
                anchor = values[i];
        }
        // A link with only a book starts at its first page; one with only
        // an anchor stays in this book.
        if (names.size() == 1) {
            if (CUt::mEqualsNoCase(names[0], "href"))
                anchor.clear();
            else if (CUt::mEqualsNoCase(names[0], "anchor"))
                linkFile.clear();
        }
    } else if (startsWith("/a")) {
        linkFile.clear();
        anchor.clear();
    } else if (startsWith("font")) {
        // Pushed before any attribute is read, even when the tag has none, so that each closing
        // font tag finds its partner.
        styleStack.push_back(style);
        mParseAttributes(tag.substr(4), names, values);
        // mApplyFontAttribute reads the first character of the value, so an empty one must not
        // reach it.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!values[i].empty())
                mApplyFontAttribute(names[i], values[i], style);
    } else if (startsWith("/font")) {
        // The whole style before the font tag comes back, bold and the
        // other flags set inside it included.
        if (!styleStack.empty()) {
            style = styleStack.back();
            styleStack.pop_back();
        }
    }
}

// Changes one field of the style; an unknown name, or a colour without a leading "#" that is no
// known name, changes nothing. The value must not be empty.
void CRichTextRenderer::mApplyFontAttribute(const std::string& name, const std::string& value, CTextStyle& style)
{
    if (CUt::mEqualsNoCase(name, "face")) {
        style.m_face = value;
    } else if (CUt::mEqualsNoCase(name, "size")) {
        // Relative sizes count from the style's size number, which no
        // markup changes; the size is the number times its factor.
        long long number;
        // With size number 3, "+2" gives 5 and so 5 * 1.95 / 1.0 = 9.75 points. The current point
        // size is not read, so nested relative sizes do not add up.
        if (value.front() == '+')
            number = static_cast<long long>(style.m_sizeNumber) + mParseInt(std::string_view(value).substr(1));
        else if (value.front() == '-')
            number = static_cast<long long>(style.m_sizeNumber) - mParseInt(std::string_view(value).substr(1));
        else
            number = mParseInt(value);
        const int n = ClampToInt(number);
        style.m_pointSize =
            static_cast<double>(n) * CTextStyle::mSizeScale(n) / CTextStyle::mSizeScale(style.m_sizeNumber);
    } else if (CUt::mEqualsNoCase(name, "color")) {
        std::string colour = value;
        if (auto named = CUt::mColorByName(colour))
            colour = std::string(*named);
        if (colour.front() != '#')
            return;
        colour.erase(0, 1);
        // "#FF" becomes "0000FF", which is red 0, green 0 and blue 255; digits behind the sixth
        // are ignored.
        if (colour.size() < 6)
            colour.insert(0, 6 - colour.size(), '0');
        // Taken after the last change to the string, since a change could move its characters and
        // leave the view dangling.
        const std::string_view digits = colour;
        style.m_color = mRGB(mParseHex(digits.substr(0, 2)), mParseHex(digits.substr(2, 2)),
                             mParseHex(digits.substr(4, 2)));
    }
}

void CRichTextRenderer::mParseAttributes(std::string_view text, std::vector<std::string>& names,
                                         std::vector<std::string>& values)
{
    // Each round takes one pair off the front of the text: href="B" anchor=p2 gives href with B,
    // then anchor with p2. Both lists grow together, so callers may use one index for both. Text
    // without a further "=" is dropped.
    for (std::size_t equals = text.find('='); equals != npos; equals = text.find('=')) {
        std::string name(CUt::mTrim(text.substr(0, equals)));
        text.remove_prefix(equals + 1);
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        std::string value;
        if (!text.empty() && text.front() == '"') {
            // Without a closing quote the value is empty and the rest is
            // read on as it stands.
            const std::size_t quote = text.find('"', 1);
            if (quote != npos) {
                value = std::string(text.substr(1, quote - 1));
                text.remove_prefix(quote + 1);
            }
        } else {
            const std::size_t blank = text.find(' ');
            value = std::string(text.substr(0, blank));
            // At npos, blank + 1 would wrap to 0 and the value would be searched for "=" again.
            text.remove_prefix(blank == npos ? text.size() : blank + 1);
        }
        names.push_back(std::move(name));
        values.push_back(std::move(value));
    }
}

std::string CRichTextRenderer::mExpandMacros(std::string_view tag, int ntMinimum)
{
    // Widened so that adding 2 cannot overflow. The range covers the minimum and the two numbers
    // above it: 15 gives "15 to 17" or "15-17".
    const long long minimum = ntMinimum;
    if (CUt::mEqualsNoCase(tag, "NT_RANGE"))
        return std::to_string(minimum) + " to " + std::to_string(minimum + 2);
    if (CUt::mEqualsNoCase(tag, "NT_RANGE_WITH_DASH"))
        return std::to_string(minimum) + "-" + std::to_string(minimum + 2);
    if (CUt::mEqualsNoCase(tag, "NT_MIN"))
        return std::to_string(minimum);
    if (CUt::mEqualsNoCase(tag, "NT_MAX"))
        return std::to_string(minimum + 2);
    if (CUt::mStartsWithNoCase(tag, "NT_MATH"))
        return ExpandMath(tag, ntMinimum);
    return {};
}

// Reads blanks, one optional sign, digits and blanks, in that order: " -12 " gives -12, while
// "12pt" and a lone sign give 0.
int CRichTextRenderer::mParseInt(std::string_view text)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    bool digits = false;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Holding the value at INT_MAX + 1 keeps long digit strings from overflowing, yet lets
        // INT_MIN be read exactly; a positive value is cut to INT_MAX at the end.
        value = std::min<long long>(value * 10 + (text[at] - '0'), static_cast<long long>(INT_MAX) + 1);
        digits = true;
    }
    if (!digits)
        return 0;
    for (; at < text.size(); ++at)
        if (!isBlank(text[at]))
            return 0;
    return ClampToInt(negative ? -value : value);
}

int CRichTextRenderer::mParseHex(std::string_view text)
{
    text = CUt::mTrim(text);
    // Unsigned arithmetic: a text longer than any colour wraps instead of
    // overflowing.
    unsigned value = 0;
    unsigned place = 1;
    // Runs from the last character back, so the place grows by 16 each time: in "1G" the G adds 0
    // and the 1 adds 16.
    for (auto it = text.rbegin(); it != text.rend(); ++it, place *= 16) {
        const char c = *it;
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        value += digit * place;
    }
    return static_cast<int>(value);
}
