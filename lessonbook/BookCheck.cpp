// The check of a decoded book text against the book's own markup, before
// its pages are read.
//
// The coded file carries no check value, so a file damaged on the disk
// decodes, as often as not, into a text of the right length with broken
// words and broken tags. The page reader would show such a text as it is;
// this check refuses it instead: bytes that are no UTF-8 text, control
// characters, a tag cut short (a "<" without its ">", a quote not closed),
// a tag that is not a tag's form (a name, then attributes each a name with
// perhaps "=" and a value), a pair of tags that does not close in its part,
// the book's own tags out of their place, and text where only tags stand.
//
// A tag this reader does not know is no damage: the pages ignore it, and a
// book written for a later reader, which knows more tags, opens here. Such
// a tag may stand alone or close with its "</name>" later in its part (a
// closing tag must close one that opened); between the parts of a page and
// of a table, one that closes takes what it holds with it, checked as
// markup. The hands and the auction of a table are read letter by letter
// and take no tags but their own. A sound book passes whole: the check
// rejects nothing the page reader and the text pages know how to show.

#include "lessonbook/QELDoc.h"

#include "model/UtString.h"
#include "platform/TextEncoding.h"

#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr auto npos = std::string_view::npos;

// A reason, or nothing when the text passed.
using TFault = std::optional<std::string>;

// The tag as the reason quotes it, cut short when it runs long.
std::string Quoted(std::string_view tag)
{
    constexpr std::size_t kLongest = 40;
    std::string shown(tag.substr(0, kLongest));
    // A cut never ends inside a character.
    while (!shown.empty() && !CUt::mIsUtf8(shown))
        shown.pop_back();
    return "<" + shown + (tag.size() > kLongest ? "..." : "") + ">";
}

std::string NotWellFormed(std::string_view tag)
{
    return "the tag " + Quoted(tag) + " is not well-formed";
}

bool IsBlank(std::string_view text)
{
    return CUt::mTrim(text).empty();
}

// A decimal integer with an optional sign, white space around it.
bool IsInteger(std::string_view text)
{
    text = CUt::mTrim(text);
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::size_t NameLength(std::string_view text)
{
    std::size_t length = 0;
    while (length < text.size() && IsNameCharacter(text[length]))
        ++length;
    return length;
}

// The attributes of a tag: each a name, and perhaps "=" and a value, in
// double quotes or up to the next blank, blanks between them.
bool AttributesAreWellFormed(std::string_view text)
{
    text = CUt::mTrim(text);
    while (!text.empty()) {
        const std::size_t name = NameLength(text);
        if (name == 0)
            return false;
        text = CUt::mTrimLeft(text.substr(name));
        if (text.empty() || text[0] != '=')
            continue;
        text = CUt::mTrimLeft(text.substr(1));
        if (text.empty())
            return false;
        std::size_t end = 0;
        if (text[0] == '"') {
            end = text.find('"', 1);
            if (end == npos)
                return false;
            ++end;
        } else {
            end = std::min(text.find_first_of(" \t\r\n"), text.size());
            if (text.substr(0, end).find_first_of("\"=") != npos)
                return false;
        }
        text.remove_prefix(end);
        if (!text.empty() && !CUt::mIsWhiteSpace(text[0]))
            return false;
        text = CUt::mTrimLeft(text);
    }
    return true;
}

// A tag in the form of one: its name (lower-cased), whether it closes, and
// its attributes.
struct TTag {
    std::string m_name;
    bool m_closing = false;
    std::string_view m_attributes;
};

// The tag's form: "/" and a name, or a name beginning with a letter and its
// attributes; nothing when the text is in no such form.
std::optional<TTag> TagForm(std::string_view text)
{
    text = CUt::mTrim(text);
    TTag tag;
    tag.m_closing = !text.empty() && text[0] == '/';
    if (tag.m_closing)
        text.remove_prefix(1);
    const std::size_t name = NameLength(text);
    if (name == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    tag.m_name = CUt::mToLowerAscii(text.substr(0, name));
    tag.m_attributes = text.substr(name);
    if (!tag.m_attributes.empty() && !CUt::mIsWhiteSpace(tag.m_attributes[0]))
        return std::nullopt;
    if (tag.m_closing ? !IsBlank(tag.m_attributes) : !AttributesAreWellFormed(tag.m_attributes))
        return std::nullopt;
    return tag;
}

// A piece of a part: the text before the next tag, then the tag (without
// its angle brackets). The tag is empty at the end of the part.
struct TPiece {
    std::string_view m_text;
    std::string_view m_tag;
    bool m_atEnd = true;
};

// Cuts a part into its text and tags: a "<" opens a tag that the next ">"
// closes, with no "<" between them; a ">" outside a tag is no text of the
// markup.
class CTagScanner {
public:
    explicit CTagScanner(std::string_view text) : m_text(text) {}

    // The next piece; a fault when the markup is broken there.
    TFault mNext(TPiece& piece)
    {
        const std::size_t open = m_text.find('<');
        piece.m_text = m_text.substr(0, open);
        if (piece.m_text.find('>') != npos)
            return "a \">\" stands outside a tag";
        if (open == npos) {
            piece.m_tag = {};
            piece.m_atEnd = true;
            m_text = {};
            return std::nullopt;
        }
        const std::size_t close = m_text.find('>', open + 1);
        const std::size_t nextOpen = m_text.find('<', open + 1);
        if (close == npos || (nextOpen != npos && nextOpen < close))
            return "a tag is not closed: " + Quoted(m_text.substr(open + 1, std::min(close, nextOpen) - open - 1));
        piece.m_tag = m_text.substr(open + 1, close - open - 1);
        piece.m_atEnd = false;
        m_text.remove_prefix(close + 1);
        return std::nullopt;
    }
    // The text up to the closing tag, which is passed over; nothing when
    // the text has no such tag.
    std::optional<std::string_view> mTakeUntil(std::string_view closing)
    {
        const std::size_t at = m_text.find(closing);
        if (at == npos)
            return std::nullopt;
        const std::string_view inside = m_text.substr(0, at);
        m_text.remove_prefix(at + closing.size());
        return inside;
    }

private:
    std::string_view m_text;
};

// The pairs of tags open in a part. The pairs of the text pages' markup
// must close within the part; a tag this reader does not know may stand
// alone, but its closing tag must close one.
class CTextPairs {
public:
    void mOpen(const std::string& name) { ++m_open[name]; }
    bool mClose(const std::string& name)
    {
        const auto open = m_open.find(name);
        if (open == m_open.end() || open->second == 0)
            return false;
        --open->second;
        return true;
    }
    bool mIsOpen(const std::string& name) const
    {
        const auto open = m_open.find(name);
        return open != m_open.end() && open->second != 0;
    }
    static bool mMustClose(const std::string& name)
    {
        for (std::string_view pair : {"b", "i", "u", "s", "center", "a", "font"})
            if (name == pair)
                return true;
        return false;
    }
    bool mAllClosed() const
    {
        for (const auto& [name, count] : m_open)
            if (count != 0 && mMustClose(name))
                return false;
        return true;
    }

private:
    std::map<std::string, int> m_open;
};

// One tag of a text part. Names are read without regard to case, as the
// text pages read them; "strong" and "em" are "b" and "i".
TFault CheckTextTag(std::string_view text, CTextPairs& pairs)
{
    // The macros of the 1NT range; another tag beginning with "NT" shows
    // nothing.
    if (CUt::mStartsWithNoCase(text, "NT")) {
        for (std::string_view macro : {"NT_RANGE", "NT_RANGE_WITH_DASH", "NT_MIN", "NT_MAX"})
            if (CUt::mEqualsNoCase(text, macro))
                return std::nullopt;
        if (CUt::mStartsWithNoCase(text, "NT_MATH ") && AttributesAreWellFormed(text.substr(8)))
            return std::nullopt;
        return TagForm(text) ? TFault() : TFault(NotWellFormed(text));
    }
    std::optional<TTag> tag = TagForm(text);
    if (!tag)
        return NotWellFormed(text);
    if (tag->m_name == "strong")
        tag->m_name = "b";
    else if (tag->m_name == "em")
        tag->m_name = "i";
    // A paragraph and a break close nothing.
    if (tag->m_name == "p" || tag->m_name == "br")
        return std::nullopt;
    if (tag->m_closing)
        return pairs.mClose(tag->m_name) ? TFault() : TFault("the tag " + Quoted(text) + " closes nothing");
    if (tag->m_name == "a" && pairs.mIsOpen("a"))
        return "a link opens inside another: " + Quoted(text);
    pairs.mOpen(tag->m_name);
    return std::nullopt;
}

TFault CheckTextPart(std::string_view part)
{
    CTagScanner scanner(part);
    CTextPairs pairs;
    for (TPiece piece;;) {
        if (TFault fault = scanner.mNext(piece))
            return fault;
        if (piece.m_atEnd)
            break;
        if (TFault fault = CheckTextTag(piece.m_tag, pairs))
            return fault;
    }
    if (!pairs.mAllClosed())
        return std::string("a tag of the text is not closed within its part");
    return std::nullopt;
}

// A tag this reader does not know, between the parts of a page or of a
// table (`where`): in a tag's form; when its closing tag follows, what it
// holds goes with it, checked as markup. A closing tag closes nothing here.
TFault CheckUnknownTag(std::string_view text, CTagScanner& scanner, std::string_view where)
{
    const std::optional<TTag> tag = TagForm(text);
    if (!tag)
        return NotWellFormed(text);
    if (tag->m_closing)
        return std::string(where) + " holds the tag " + Quoted(text) + " out of its place";
    const std::string_view name = CUt::mTrim(text).substr(0, tag->m_name.size());
    if (const std::optional<std::string_view> inside = scanner.mTakeUntil("</" + std::string(name) + ">"))
        return CheckTextPart(*inside);
    return std::nullopt;
}

// The question part: the question in <q>, then the answers in <radio k=...>
// with their feedback, the right one marked <next>. Other tags may stand
// in the question and the feedback as in a text, and between them as
// between the parts of a page.
TFault CheckQuestionPart(std::string_view part)
{
    constexpr std::string_view kWhere = "the question part";
    CTagScanner scanner(part);
    CTextPairs pairs;
    enum class EIn { Part, Question, Answer } in = EIn::Part;
    int lastAnswer = 0;
    bool hadQuestion = false;
    for (TPiece piece;;) {
        if (TFault fault = scanner.mNext(piece))
            return fault;
        if (in == EIn::Part && !IsBlank(piece.m_text))
            return std::string("the question part holds text outside its question and answers");
        if (piece.m_atEnd)
            break;
        const std::string_view tag = piece.m_tag;
        const std::optional<TTag> form = TagForm(tag);
        const bool own = form && (form->m_name == "q" || form->m_name == "radio" || form->m_name == "next");
        if (in == EIn::Part && tag == "q" && !hadQuestion && lastAnswer == 0) {
            in = EIn::Question;
            hadQuestion = true;
        } else if (in == EIn::Question && tag == "/q") {
            in = EIn::Part;
        } else if (in == EIn::Part && tag.starts_with("radio ") && tag.size() >= 8 && tag[7] == '='
                   && tag[6] > '0' + lastAnswer && tag[6] <= '5') {
            lastAnswer = tag[6] - '0';
            in = EIn::Answer;
        } else if (in == EIn::Answer && tag == "next") {
        } else if (in == EIn::Answer && tag == "/radio") {
            in = EIn::Part;
        } else if (own) {
            return "the question part holds the tag " + Quoted(tag) + " out of its place";
        } else if (in == EIn::Part) {
            if (TFault fault = CheckUnknownTag(tag, scanner, kWhere))
                return fault;
        } else if (TFault fault = CheckTextTag(tag, pairs)) {
            return fault;
        }
    }
    if (in != EIn::Part)
        return std::string("the question part ends inside its question or an answer");
    if (!pairs.mAllClosed())
        return std::string("a tag of the text is not closed within its part");
    return std::nullopt;
}

bool IsHandText(std::string_view text)
{
    for (char c : text)
        if (!CUt::mIsWhiteSpace(c) && std::string_view("23456789tjqka.!").find(c) == npos)
            return false;
    return true;
}

bool IsAuctionText(std::string_view text)
{
    for (char c : text)
        if (!CUt::mIsWhiteSpace(c) && std::string_view("1234567cdhsnpxr?!").find(c) == npos)
            return false;
    return true;
}

bool IsWord(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < 'a' || c > 'z')
            return false;
    return true;
}

// The table part, read without regard to case: dealer, vulnerability, the
// four hands (each perhaps in a variant for each 1NT range) and the
// auction. Other tags may stand between them as between the parts of a
// page.
TFault CheckTablePart(std::string_view original)
{
    const std::string lower = CUt::mToLowerAscii(original);
    CTagScanner scanner(lower);
    enum class EIn { Part, Hand, Variant, Auction } in = EIn::Part;
    std::string variant;
    for (TPiece piece;;) {
        if (TFault fault = scanner.mNext(piece))
            return fault;
        const bool textFits = in == EIn::Part    ? IsBlank(piece.m_text)
                              : in == EIn::Auction ? IsAuctionText(piece.m_text)
                                                   : IsHandText(piece.m_text);
        if (!textFits)
            return std::string(in == EIn::Part      ? "the table part holds text outside its tags"
                               : in == EIn::Auction ? "an auction holds a character that is no call"
                                                    : "a hand holds a character that is no card");
        if (piece.m_atEnd)
            break;
        const std::string_view tag = piece.m_tag;
        const std::optional<TTag> form = TagForm(tag);
        const bool own = form
                         && (form->m_name == "dealer" || form->m_name == "vul" || form->m_name == "hand"
                             || form->m_name == "auction" || form->m_name.starts_with("ntminis"));
        const bool seat = tag.size() == 6 && tag.starts_with("hand ") && std::string_view("nesw").find(tag[5]) != npos;
        // A variant for a 1NT minimum: "ntminis" and its number.
        const bool range = tag.size() > 7 && tag.starts_with("ntminis") && IsInteger(tag.substr(7))
                           && std::isdigit(static_cast<unsigned char>(tag[7]));
        if (in == EIn::Part && (tag.starts_with("dealer ") || tag.starts_with("vul "))
            && IsWord(tag.substr(tag.find(' ') + 1))) {
        } else if (in == EIn::Part && seat) {
            in = EIn::Hand;
        } else if (in == EIn::Hand && range) {
            variant = "/" + std::string(tag);
            in = EIn::Variant;
        } else if (in == EIn::Variant && tag == variant) {
            in = EIn::Hand;
        } else if (in == EIn::Hand && tag == "/hand") {
            in = EIn::Part;
        } else if (in == EIn::Part && tag == "auction") {
            in = EIn::Auction;
        } else if (in == EIn::Auction && tag == "/auction") {
            in = EIn::Part;
        } else if (in == EIn::Part && !own) {
            if (TFault fault = CheckUnknownTag(tag, scanner, "the table part"))
                return fault;
        } else {
            return "the table part holds the tag " + Quoted(tag) + " out of its place";
        }
    }
    if (in != EIn::Part)
        return std::string("the table part ends inside a hand or the auction");
    return std::nullopt;
}

// The header: "<snapshot" and the page's attributes.
TFault CheckHeader(std::string_view tag)
{
    constexpr std::string_view kWord = "snapshot";
    if (!CUt::mStartsWithNoCase(tag, kWord) || (tag.size() > kWord.size() && !CUt::mIsWhiteSpace(tag[kWord.size()])))
        return "the page does not begin with its header but with " + Quoted(tag);
    if (!AttributesAreWellFormed(tag.substr(kWord.size())))
        return "the page's header " + Quoted(tag) + " is not well-formed";
    return std::nullopt;
}

// One page, from its header to its end: the layout tags in their order,
// then each of the three parts at most once, and tags this reader does not
// know among them.
TFault CheckPage(std::string_view page)
{
    CTagScanner scanner(page);
    TPiece piece;
    if (TFault fault = scanner.mNext(piece))
        return fault;
    if (piece.m_atEnd || !IsBlank(piece.m_text))
        return std::string("the page does not begin with its header");
    if (TFault fault = CheckHeader(piece.m_tag))
        return fault;

    static constexpr std::string_view kLayout[] = {"col_1 =", "col_2 =", "row_1 =", "row_2 ="};
    std::size_t nextLayout = 0;
    struct TPart {
        std::string_view m_name;
        TFault (*m_check)(std::string_view);
        bool m_seen = false;
    };
    TPart parts[] = {{"textpage", &CheckTextPart}, {"inputpage", &CheckQuestionPart}, {"tablepage", &CheckTablePart}};
    bool anyPart = false;
    for (;;) {
        if (TFault fault = scanner.mNext(piece))
            return fault;
        if (!IsBlank(piece.m_text))
            return std::string("the page holds text outside its parts");
        if (piece.m_atEnd)
            return std::nullopt;
        const std::string_view tag = piece.m_tag;
        bool placed = false;
        for (std::size_t k = nextLayout; k < std::size(kLayout) && !placed; ++k)
            if (tag.starts_with(kLayout[k]) && IsInteger(tag.substr(kLayout[k].size()))) {
                if (anyPart)
                    return "the layout tag " + Quoted(tag) + " stands behind a part";
                nextLayout = k + 1;
                placed = true;
            }
        if (placed)
            continue;
        TPart* part = nullptr;
        for (TPart& candidate : parts)
            if (tag == candidate.m_name)
                part = &candidate;
        bool layout = false;
        for (std::string_view literal : kLayout)
            layout = layout || tag.starts_with(literal);
        if (layout)
            return "the page holds the tag " + Quoted(tag) + " out of its place";
        if (part == nullptr) {
            if (TFault fault = CheckUnknownTag(tag, scanner, "the page"))
                return fault;
            continue;
        }
        if (part->m_seen)
            return "the page holds a second part " + Quoted(tag);
        part->m_seen = true;
        anyPart = true;
        const std::optional<std::string_view> inside = scanner.mTakeUntil("</" + std::string(part->m_name) + ">");
        if (!inside)
            return "the part " + Quoted(tag) + " is not closed";
        if (TFault fault = part->m_check(*inside))
            return fault;
    }
}

} // namespace

std::optional<std::string> CQELDoc::mMarkupFault(std::string_view bookText)
{
    for (std::size_t at = 0; at < bookText.size();) {
        const std::size_t length = CUt::mUtf8SequenceLength(bookText, at);
        if (length == 0)
            return "a byte at offset " + std::to_string(at) + " is no character of a text";
        const unsigned char c = static_cast<unsigned char>(bookText[at]);
        if (length == 1 && (c < 0x20 || c == 0x7F) && c != '\t' && c != '\r' && c != '\n')
            return "a control character stands at offset " + std::to_string(at);
        at += length;
    }

    static constexpr std::string_view kEnd = "</snapshot>";
    int number = 0;
    for (std::size_t end = bookText.find(kEnd); end != npos; end = bookText.find(kEnd)) {
        ++number;
        const std::string_view page = CUt::mTrim(bookText.substr(0, end));
        bookText.remove_prefix(end + kEnd.size());
        if (TFault fault = CheckPage(page))
            return "page " + std::to_string(number) + ": " + *fault;
    }
    if (!IsBlank(bookText))
        return number == 0 ? std::string("it holds no page") : std::string("text follows its last page");
    return std::nullopt;
}
