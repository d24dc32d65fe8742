/*
 * Checks the links of a checkout's README.md and of the Markdown pages directly in docs: each must
 * lead to an existing file inside the checkout and, if it has an anchor, to a heading of that
 * page. mCheck collects the pages, ScanPage splits each into text blocks and headings without the
 * code blocks, and LinksOf takes the links from the blocks. Anchors are made from the headings by
 * ShownText and Slug and numbered in mHeadingAnchors. Line numbers are carried from ScanPage
 * through to the faults, so the steps between must keep the line breaks.
 */
#include "tools/doclinks/DocLinks.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace NDocLinks {
namespace {

// Binary mode hands over the bytes as they are, with ScanPage dropping the '\r' of a line end. A
// file that cannot be opened reads as empty.
std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The columns of a line's leading blanks (a tab to the next multiple of 4)
// and the line without them.
int IndentOf(const std::string& line)
{
    int columns = 0;
    for (char c : line) {
        if (c == ' ')
            ++columns;
        else if (c == '\t')
            columns += 4 - columns % 4;
        else
            break;
    }
    return columns;
}

// Strips blanks and tabs at both ends but no line breaks. A text of blanks alone becomes empty.
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A run of one character at the start of the text: its length.
std::size_t RunOf(const std::string& text, std::size_t at, char c)
{
    // The run is counted from at, which may lie at the end of the text and then gives 0.
    std::size_t end = at;
    while (end < text.size() && text[end] == c)
        ++end;
    return end - at;
}

bool IsBlank(const std::string& line) { return Trimmed(line).empty(); }

// "---", "* * *", "___": three or more of one of the marks, blanks between.
bool IsThematicBreak(const std::string& text)
{
    if (text.empty() || (text[0] != '-' && text[0] != '*' && text[0] != '_'))
        return false;
    const std::size_t marks = std::count(text.begin(), text.end(), text[0]);
    // Marks and blanks together must fill the text: "* * *" has 3 marks and 2 blanks for a size of
    // 5. A tab or any other character makes the sum fall short.
    return marks >= 3 && marks + std::count(text.begin(), text.end(), ' ') == text.size();
}

// A page split as the web view reads it: the text outside code, in blocks
// of lines with the number of each block's first line, and the raw texts of
// the headings in order.
struct TPage {
    struct TBlock {
        // Counted from 1, as ScanPage numbers the lines.
        int m_firstLine = 0;
        std::vector<std::string> m_lines;
    };
    std::vector<TBlock> m_blocks;
    // Still in Markdown; mHeadingAnchors passes them through ShownText and Slug.
    std::vector<std::string> m_headings;
};

// "- ", "* ", "+ ", "1. ", "1) " at the start of the (unindented) text: the
// width of the marker with the blanks after it, or 0.
std::size_t ListMarkerWidth(const std::string& text)
{
    static const std::regex marker(R"(^([-+*]|[0-9]{1,9}[.)])( +|$))");
    std::smatch match;
    if (!std::regex_search(text, match, marker))
        return 0;
    // The blanks belong to the width because the item's text starts after them: "-  a" gives 3. A
    // bare "-" counts as if one blank followed and gives 2, one more than its length.
    const std::size_t blanks = match[2].length();
    // More than four blanks: the item's text starts one blank after the marker.
    return match[1].length() + (blanks > 4 ? 1 : std::max<std::size_t>(blanks, 1));
}

// The text of an ATX heading ("## Title ##"), or none.
std::optional<std::string> AtxHeading(const std::string& text)
{
    const std::size_t hashes = RunOf(text, 0, '#');
    if (hashes == 0 || hashes > 6)
        return std::nullopt;
    // Text directly after the marks, as in "#tag", makes no heading. Marks alone do make one, with
    // an empty text.
    if (hashes < text.size() && text[hashes] != ' ' && text[hashes] != '\t')
        return std::nullopt;
    std::string content = Trimmed(text.substr(hashes));
    // A closing run of "#" goes when a blank stands before it (or it is all).
    std::size_t end = content.size();
    // In "Title ##" the end moves back to just after the blank and "Title" remains. In "C#" the
    // character before the mark is a letter, so the mark stays.
    while (end > 0 && content[end - 1] == '#')
        --end;
    if (end < content.size() && (end == 0 || content[end - 1] == ' ' || content[end - 1] == '\t'))
        content = Trimmed(content.substr(0, end));
    return content;
}

// Reads the page line by line and keeps what is open: a fence, an indented code block, the list
// items and the paragraph. The order of the tests decides how a line is read: code first, then
// blank lines, then what may start a block, and last plain text.
TPage ScanPage(const std::string& markdown)
{
    TPage page;
    std::istringstream in(markdown);
    std::string line;
    int number = 0;

    char fence = 0;            // '`' or '~' inside a fenced block
    std::size_t fenceLength = 0;
    int codeIndent = -1;       // inside an indented block: its indent
    std::vector<int> lists;    // the content indent of each open list item
    TPage::TBlock paragraph;   // the text block being read
    int paragraphBase = 0;     // the content indent it started at
    // True at the start, so the first line is treated like one after a blank line.
    bool blankBefore = true;

    // Closes the open paragraph, if there is one, and resets it. Whatever starts a new block has
    // to call this first, or its lines would join the old one.
    const auto flush = [&] {
        if (!paragraph.m_lines.empty())
            page.m_blocks.push_back(paragraph);
        paragraph = {};
    };

    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (fence != 0) {
            const std::string text = Trimmed(line);
            const std::size_t run = RunOf(text, 0, fence);
            // A fence closes with a run at least as long as the opening one and nothing else on
            // the line. Without such a line the code goes on to the end of the page.
            if (run >= fenceLength && run == text.size())
                fence = 0;
            continue;
        }
        if (IsBlank(line)) {
            // Ends the paragraph but leaves codeIndent and lists alone, since an indented block
            // and a list item can both go on after a blank line.
            flush();
            blankBefore = true;
            continue;
        }
        const int indent = IndentOf(line);
        const std::string text = Trimmed(line);
        if (codeIndent >= 0) {
            if (indent >= codeIndent)
                continue;
            // The less indented line ends the code and is then read like any other below.
            codeIndent = -1;
        }
        // After a blank line a line less indented than a list item's text
        // is outside that item.
        if (paragraph.m_lines.empty() && blankBefore)
            while (!lists.empty() && indent < lists.back())
                lists.pop_back();
        blankBefore = false;
        // Indents are measured from the text of the innermost open list item, or from 0 outside
        // lists.
        const int base = lists.empty() ? 0 : lists.back();

        // Needs no open paragraph, because a deeply indented line after text merely continues it.
        // In an item whose text starts at column 2, code starts at column 6.
        if (paragraph.m_lines.empty() && indent >= base + 4) {
            codeIndent = base + 4;
            continue;
        }
        const bool mayStartBlock = indent < base + 4;
        if (mayStartBlock) {
            for (char c : {'`', '~'}) {
                const std::size_t run = RunOf(text, 0, c);
                // A backtick fence may have no further backtick on its line, so "```x```" is left
                // as a code span in the text. Tilde fences have no such limit.
                if (run >= 3 && (c == '~' || text.find('`', run) == std::string::npos)) {
                    flush();
                    fence = c;
                    fenceLength = run;
                    break;
                }
            }
            // A continue inside the loop above would go on with that loop only, so the opened
            // fence is tested again here.
            if (fence != 0)
                continue;
            if (const auto heading = AtxHeading(text)) {
                flush();
                page.m_headings.push_back(*heading);
                // The heading also becomes a block of its own, so that links inside it are
                // checked.
                page.m_blocks.push_back({number, {*heading}});
                continue;
            }
            static const std::regex underline(R"(^(=+|-+)$)");
            // Stands before the tests for a break and a list marker: "---" under a paragraph makes
            // it a heading, and without a paragraph it falls through to be a break.
            if (!paragraph.m_lines.empty() && indent >= paragraphBase && std::regex_match(text, underline)) {
                std::string heading;
                for (const std::string& part : paragraph.m_lines)
                    heading += (heading.empty() ? "" : "\n") + Trimmed(part);
                page.m_headings.push_back(heading);
                // The lines of the heading were gathered as a paragraph, and flushing keeps them
                // as a block for the link check.
                flush();
                continue;
            }
            // Has to come before the list test, since "* * *" also begins like a list item.
            if (IsThematicBreak(text)) {
                flush();
                continue;
            }
            if (const std::size_t marker = ListMarkerWidth(text)) {
                flush();
                // Closes the items whose text starts to the right of this marker. After "- a" the
                // list holds 2; a "- b" at indent 0 removes it and adds 2 again, while a "- c" at
                // indent 2 keeps it and adds 4.
                while (!lists.empty() && indent < lists.back())
                    lists.pop_back();
                lists.push_back(indent + static_cast<int>(marker));
                paragraph.m_firstLine = number;
                paragraphBase = lists.back();
                // For a bare "-" the width of 2 is more than the text has, and substr would throw
                // without the std::min.
                paragraph.m_lines.push_back(text.substr(std::min(marker, text.size())));
                continue;
            }
        }
        if (paragraph.m_lines.empty()) {
            paragraph.m_firstLine = number;
            paragraphBase = base;
        }
        // The line goes in with its indent, which LinksOf needs to tell a link definition from
        // deeper text.
        paragraph.m_lines.push_back(line);
    }
    // The last paragraph may have no blank line after it.
    flush();
    return page;
}

// The text with its code spans blanked out (line breaks kept), so that
// what is left holds only the links that show as links.
std::string WithoutCodeSpans(std::string text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // Skips the escaped character as well, so an escaped backtick opens no span.
        if (text[i] == '\\') {
            i += 2;
            continue;
        }
        if (text[i] != '`') {
            ++i;
            continue;
        }
        const std::size_t run = RunOf(text, i, '`');
        std::size_t close = text.find('`', i + run);
        // Only a run of the same length closes a span: in two backticks, a, one backtick, b, two
        // backticks, the single one in the middle is passed over.
        while (close != std::string::npos && RunOf(text, close, '`') != run)
            close = text.find('`', close + RunOf(text, close, '`'));
        // A run without a partner is plain text, and the search goes on after it.
        if (close == std::string::npos) {
            i += run;
            continue;
        }
        // Overwriting instead of erasing keeps every position and line break, on which the line
        // numbers in LinksOf depend.
        for (std::size_t k = i; k < close + run; ++k)
            if (text[k] != '\n')
                text[k] = ' ';
        i = close + run;
    }
    return text;
}

struct TLink {
    std::string m_target;
    // The line in the page, not in the block.
    int m_line = 0;
};

// The inline links and images ("](target)") and the link definitions
// ("[name]: target") of a block.
std::vector<TLink> LinksOf(const TPage::TBlock& block)
{
    std::string text;
    // The lines are joined because a link or a code span can run over a line break.
    for (const std::string& line : block.m_lines)
        text += line + "\n";
    text = WithoutCodeSpans(text);
    const auto lineAt = [&](std::size_t at) {
        return block.m_firstLine + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    };
    std::vector<TLink> links;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
            continue;
        }
        // Looks for the "](" alone and does not match the opening bracket. An image inside a link
        // therefore yields both targets, that of the image and that of the link.
        if (text[i] != ']' || text[i + 1] != '(')
            continue;
        std::size_t j = i + 2;
        while (j < text.size() && (text[j] == ' ' || text[j] == '\n'))
            ++j;
        std::string target;
        // A target in angle brackets may hold blanks and runs to the closing bracket. If that is
        // missing, it is no link.
        if (j < text.size() && text[j] == '<') {
            const std::size_t close = text.find('>', j);
            if (close == std::string::npos)
                continue;
            target = text.substr(j + 1, close - j - 1);
        } else {
            int depth = 0;
            // Stops at a blank, which leaves out a title, or at the ")" that has no "(" of its own
            // in the target. For "](a(b).md)" the depth goes to 1 and back to 0, and the target is
            // "a(b).md".
            for (; j < text.size(); ++j) {
                const char c = text[j];
                if (c == '\\' && j + 1 < text.size()) {
                    // An escaped character is taken without its backslash and does not count as a
                    // parenthesis.
                    target += text[++j];
                    continue;
                }
                if (c == ' ' || c == '\n' || c == '\t' || (c == ')' && depth == 0))
                    break;
                depth += c == '(' ? 1 : c == ')' ? -1 : 0;
                target += c;
            }
        }
        links.push_back({target, lineAt(i)});
    }
    static const std::regex definition(R"(^ {0,3}\[[^\]]+\]:[ \t]*(<[^>]*>|\S+))");
    std::istringstream lines(text);
    std::string line;
    // The text has kept its line breaks, so n is the offset from the first line of the block.
    // Definitions are added after the inline links, hence the result is not sorted by line.
    for (int n = 0; std::getline(lines, line); ++n) {
        std::smatch match;
        if (std::regex_search(line, match, definition)) {
            std::string target = match[1];
            if (target.size() >= 2 && target.front() == '<')
                target = target.substr(1, target.size() - 2);
            links.push_back({target, block.m_firstLine + n});
        }
    }
    return links;
}

// The text a heading shows: code spans as they read, link targets, tags
// and emphasis marks gone, escapes and entities as the characters they
// stand for.
std::string ShownText(const std::string& raw)
{
    static const std::map<std::string, std::string> entities = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
    // Bytes above 0x7F belong to UTF-8 sequences and count as parts of words, so an underscore
    // next to a letter such as "ü" is treated like one next to "u".
    const auto isWordByte = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || (c & 0x80) != 0; };
    std::string out;
    std::size_t i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\' && i + 1 < raw.size() && std::ispunct(static_cast<unsigned char>(raw[i + 1]))) {
            out += raw[i + 1];
            i += 2;
        } else if (c == '`') {
            const std::size_t run = RunOf(raw, i, '`');
            std::size_t close = raw.find('`', i + run);
            while (close != std::string::npos && RunOf(raw, close, '`') != run)
                close = raw.find('`', close + RunOf(raw, close, '`'));
            if (close == std::string::npos) {
                out += raw.substr(i, run);
                i += run;
                continue;
            }
            std::string code = raw.substr(i + run, close - i - run);
            // One blank goes at each side, which lets a span begin or end with a backtick. A span
            // of blanks alone stays as it is.
            if (code.size() >= 2 && code.front() == ' ' && code.back() == ' ' &&
                code.find_first_not_of(' ') != std::string::npos)
                code = code.substr(1, code.size() - 2);
            out += code;
            i = close + run;
        } else if (c == '<' && raw.find('>', i) != std::string::npos) {
            const std::size_t close = raw.find('>', i);
            const std::string inner = raw.substr(i + 1, close - i - 1);
            static const std::regex autolink(R"(^[A-Za-z][A-Za-z0-9+.-]*:[^ <>]*$|^[^ @<>]+@[^ @<>]+$)");
            // An address or mail address in angle brackets shows its text. Other content that
            // starts with a letter, "/" or "!" is taken for a tag and dropped, and the rest, as in
            // "a < 3 > b", stays as written.
            if (std::regex_match(inner, autolink))
                out += inner;
            else if (inner.empty() || !(std::isalpha(static_cast<unsigned char>(inner[0])) || inner[0] == '/' ||
                                        inner[0] == '!'))
                out += raw.substr(i, close - i + 1);
            i = close + 1;
        } else if (c == ']' && i + 1 < raw.size() && raw[i + 1] == '(' && raw.find(')', i) != std::string::npos) {
            // Keeps the bracket and skips the target. Slug drops the brackets later, so
            // "[Guide](a.md)" ends up as "guide".
            out += c;
            i = raw.find(')', i) + 1;
        } else if (c == '&') {
            static const std::regex entity(R"(^&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z]+);)");
            std::smatch match;
            const std::string rest = raw.substr(i);
            if (std::regex_search(rest, match, entity)) {
                const std::string name = match[1];
                if (name[0] == '#') {
                    // The second character tells hexadecimal from decimal, so "&#252;" and
                    // "&#xFC;" both give "ü". The pattern limits the digits, which keeps std::stol
                    // within its range.
                    const UChar32 code = static_cast<UChar32>(
                        std::stol(name.substr(name[1] == 'x' || name[1] == 'X' ? 2 : 1), nullptr,
                                  name[1] == 'x' || name[1] == 'X' ? 16 : 10));
                    icu::UnicodeString(code).toUTF8String(out);
                    i += match.length();
                    continue;
                }
                if (const auto found = entities.find(name); found != entities.end()) {
                    out += found->second;
                    i += match.length();
                    continue;
                }
            }
            // An entity the table does not know stays as written, starting with its "&".
            out += c;
            ++i;
        } else if (c == '_') {
            // Emphasis unless it stands inside a word ("snake_case").
            const std::size_t run = RunOf(raw, i, '_');
            // The character before is taken from the text already shown and the one after from the
            // raw text. "snake_case" keeps its underscore, "_word_" loses both.
            const bool before = !out.empty() && isWordByte(out.back());
            const bool after = i + run < raw.size() && isWordByte(raw[i + run]);
            if (before && after)
                out += raw.substr(i, run);
            i += run;
        } else {
            // Emphasis stars are copied too, since Slug drops them as punctuation. It keeps
            // underscores, which is why those need the branch above.
            out += c;
            ++i;
        }
    }
    return out;
}

// The anchor of a heading's shown text, before its number.
std::string Slug(const std::string& shown)
{
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(shown);
    // The root locale makes the result independent of the machine's language; Turkish rules, for
    // one, would lower "I" differently.
    text.toLower(icu::Locale::getRoot());
    icu::UnicodeString kept;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        // Steps by whole characters, as one outside the basic plane takes two units.
        i += U16_LENGTH(c);
        const int8_t type = u_charType(c);
        const bool word = type == U_UPPERCASE_LETTER || type == U_LOWERCASE_LETTER || type == U_TITLECASE_LETTER ||
                          type == U_MODIFIER_LETTER || type == U_OTHER_LETTER || type == U_NON_SPACING_MARK ||
                          type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK ||
                          type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER ||
                          type == U_CONNECTOR_PUNCTUATION;
        // Each blank gives its own hyphen and punctuation goes without a trace, so "A & B" becomes
        // "a--b".
        if (c == ' ')
            kept.append(static_cast<UChar32>('-'));
        else if (word || c == '-')
            kept.append(c);
    }
    std::string slug;
    kept.toUTF8String(slug);
    return slug;
}

// "%C3%BC" as the bytes it stands for.
std::string PercentDecoded(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hexadecimal digits after it is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsMarkdown(const fs::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".md" || extension == ".markdown";
}

} // namespace

// Returns the anchors in the order of the headings. Three headings "Setup" give "setup", "setup-1"
// and "setup-2".
std::vector<std::string> mHeadingAnchors(const std::string& markdown)
{
    std::vector<std::string> anchors;
    // Maps each anchor given to the last number tried for it as a base.
    std::map<std::string, int> given;
    for (const std::string& heading : ScanPage(markdown).m_headings) {
        const std::string base = Slug(ShownText(heading));
        std::string anchor = base;
        // Goes on counting while the numbered anchor is taken too: after "Setup" and "Setup-1",
        // another "Setup" finds "setup-1" in use and becomes "setup-2".
        while (given.count(anchor) != 0)
            anchor = base + "-" + std::to_string(++given[base]);
        given[anchor] = 0;
        anchors.push_back(anchor);
    }
    return anchors;
}

TReport mCheck(const fs::path& root)
{
    TReport report;
    std::vector<fs::path> pages;
    // Passed to the file system calls so that they report through it instead of throwing. It is
    // not read, so a missing README.md or docs simply adds no pages.
    std::error_code error;
    if (fs::is_regular_file(root / "README.md", error))
        pages.push_back(root / "README.md");
    std::vector<fs::path> docs;
    if (fs::is_directory(root / "docs", error))
        for (const auto& entry : fs::directory_iterator(root / "docs", error))
            if (entry.is_regular_file() && IsMarkdown(entry.path()))
                docs.push_back(entry.path());
    // A directory is listed in no fixed order; sorting keeps the order of the faults the same from
    // run to run.
    std::sort(docs.begin(), docs.end());
    pages.insert(pages.end(), docs.begin(), docs.end());

    // Resolves symbolic links in the root as is done for each target below, or the two could not
    // be compared.
    const fs::path top = fs::weakly_canonical(root, error);
    const auto shown = [&root](const fs::path& file) { return file.lexically_relative(root).generic_string(); };
    // Keyed by the resolved path, so a page linked many times, or under several spellings, is
    // scanned for headings once.
    std::map<fs::path, std::vector<std::string>> anchorsOf;
    for (const fs::path& page : pages) {
        for (const TPage::TBlock& block : ScanPage(ReadFile(page)).m_blocks) {
            for (const TLink& link : LinksOf(block)) {
                // A scheme such as "mailto:" or a leading "//" leads outside the checkout's files.
                // Such links are neither checked nor counted.
                static const std::regex external(R"(^([A-Za-z][A-Za-z0-9+.-]*:|//))");
                if (std::regex_search(link.m_target, external))
                    continue;
                ++report.m_linksChecked;
                const auto hash = link.m_target.find('#');
                // Split at the "#" before decoding, so that an encoded "%23" stays part of the
                // file name.
                const std::string path = PercentDecoded(link.m_target.substr(0, hash));
                const std::string anchor =
                    hash == std::string::npos ? std::string() : PercentDecoded(link.m_target.substr(hash + 1));
                const std::string where = shown(page) + ":" + std::to_string(link.m_line) + ": " + link.m_target;
                fs::path file = page;
                // A leading "/" means the root of the checkout, anything else the folder of the
                // page. With an empty path, as in "#setup", the link stays on the page itself.
                if (!path.empty())
                    file = (path[0] == '/' ? root / path.substr(1) : page.parent_path() / path).lexically_normal();
                const fs::path real = fs::weakly_canonical(file, error);
                // Compares whole path components, so with the root /a/b a target in /a/bc counts
                // as outside, which a comparison of text prefixes would miss. Reaching the end of
                // top means that the target lies within it.
                const auto [inTop, inReal] = std::mismatch(top.begin(), top.end(), real.begin(), real.end());
                if (inTop != top.end()) {
                    report.m_faults.push_back(where + " leads out of the checkout");
                    continue;
                }
                if (!fs::exists(file, error)) {
                    report.m_faults.push_back(where + " leads to no file");
                    continue;
                }
                // Anchors are compared for Markdown files only; for a link such as "x.cpp#L10" it
                // is enough that the file exists.
                if (anchor.empty() || !IsMarkdown(file) || !fs::is_regular_file(file, error))
                    continue;
                auto found = anchorsOf.find(real);
                if (found == anchorsOf.end())
                    found = anchorsOf.emplace(real, mHeadingAnchors(ReadFile(file))).first;
                // The comparison is exact, so an anchor written with capitals does not match the
                // lower-case one from Slug.
                if (std::find(found->second.begin(), found->second.end(), anchor) == found->second.end())
                    report.m_faults.push_back(where + " names no heading of " + shown(file));
            }
        }
    }
    // Having found nothing to check is a fault in itself, so a wrong root does not pass as a
    // checkout without broken links.
    if (report.m_linksChecked == 0)
        report.m_faults.push_back("no link to check in README.md and docs/*.md of " + root.string());
    return report;
}

} // namespace NDocLinks
