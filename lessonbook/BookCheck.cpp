// The check of a decoded book text against the book's own markup, before
// its pages are read.
//
// The coded file carries no check value, so a file damaged on the disk
// decodes, as often as not, into a text of the right length with broken
// words and broken tags. The page reader would show such a text as it is;
// this check refuses it instead. Every tag must be one the book's markup
// has, in the part of the page where it has a meaning, every pair of tags
// must close in its part, and the text must be well-formed UTF-8 without
// control characters. A sound book passes whole: the check rejects
// nothing the page reader and the text pages know how to show.

#include "lessonbook/QELDoc.h"

#include "model/UtString.h"
#include "platform/TextEncoding.h"

#include <array>
#include <cctype>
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

// The attributes of a tag, name=value with the value in double quotes or
// up to the next blank; every name must be one of the tag's own.
bool AttributesAreKnown(std::string_view text, std::initializer_list<std::string_view> names)
{
    text = CUt::mTrim(text);
    while (!text.empty()) {
        const std::size_t equals = text.find('=');
        if (equals == npos)
            return false;
        const std::string_view name = CUt::mTrim(text.substr(0, equals));
        bool known = false;
        for (std::string_view allowed : names)
            known = known || CUt::mEqualsNoCase(name, allowed);
        if (!known)
            return false;
        text = CUt::mTrimLeft(text.substr(equals + 1));
        if (!text.empty() && text[0] == '"') {
            const std::size_t close = text.find('"', 1);
            if (close == npos)
                return false;
            text = CUt::mTrimLeft(text.substr(close + 1));
        } else {
            const std::size_t blank = text.find_first_of(" \t\r\n");
            text = blank == npos ? std::string_view() : CUt::mTrimLeft(text.substr(blank));
        }
    }
    return true;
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

// The pairs of the text pages' markup that must close within the text part.
class CTextPairs {
public:
    enum EPair { Bold, Italic, Underline, StrikeOut, Centre, Link, Font, kPairs };

    void mOpen(EPair pair) { ++m_open[pair]; }
    bool mClose(EPair pair)
    {
        if (m_open[pair] == 0)
            return false;
        --m_open[pair];
        return true;
    }
    bool mAllClosed() const
    {
        for (int count : m_open)
            if (count != 0)
                return false;
        return true;
    }
    bool mIsOpen(EPair pair) const { return m_open[pair] != 0; }

private:
    std::array<int, kPairs> m_open{};
};

// One tag of a text part. Names are read without regard to case, as the
// text pages read them.
TFault CheckTextTag(std::string_view tag, CTextPairs& pairs)
{
    // The macros of the 1NT range.
    if (CUt::mStartsWithNoCase(tag, "NT")) {
        for (std::string_view macro : {"NT_RANGE", "NT_RANGE_WITH_DASH", "NT_MIN", "NT_MAX"})
            if (CUt::mEqualsNoCase(tag, macro))
                return std::nullopt;
        if (CUt::mStartsWithNoCase(tag, "NT_MATH ")
            && AttributesAreKnown(tag.substr(8), {"range", "addntvalueto", "subtractntvaluefrom", "subtractfromntvalue"}))
            return std::nullopt;
        return "the unknown tag " + Quoted(tag);
    }
    const std::string_view trimmed = CUt::mTrim(tag);
    const std::size_t nameEnd = trimmed.find_first_of(" \t\r\n");
    const std::string name = CUt::mToLowerAscii(trimmed.substr(0, nameEnd));
    const std::string_view attributes = nameEnd == npos ? std::string_view() : trimmed.substr(nameEnd);

    struct TPairTag {
        std::string_view m_name;
        CTextPairs::EPair m_pair;
    };
    static constexpr TPairTag kPlain[] = {
        {"b", CTextPairs::Bold},          {"strong", CTextPairs::Bold},  {"i", CTextPairs::Italic},
        {"em", CTextPairs::Italic},       {"u", CTextPairs::Underline},  {"s", CTextPairs::StrikeOut},
        {"center", CTextPairs::Centre},
    };
    const auto unbalanced = [&] { return "the tag " + Quoted(tag) + " closes nothing"; };
    for (const TPairTag& plain : kPlain) {
        if (name == plain.m_name && attributes.empty()) {
            pairs.mOpen(plain.m_pair);
            return std::nullopt;
        }
        if (name.size() == plain.m_name.size() + 1 && name[0] == '/' && name.substr(1) == plain.m_name
            && attributes.empty())
            return pairs.mClose(plain.m_pair) ? TFault() : TFault(unbalanced());
    }
    if ((name == "br" || name == "/p") && attributes.empty())
        return std::nullopt;
    if (name == "p" && AttributesAreKnown(attributes, {"align"}))
        return std::nullopt;
    if (name == "a" && !attributes.empty() && AttributesAreKnown(attributes, {"href", "anchor"})) {
        if (pairs.mIsOpen(CTextPairs::Link))
            return "a link opens inside another: " + Quoted(tag);
        pairs.mOpen(CTextPairs::Link);
        return std::nullopt;
    }
    if (name == "/a" && attributes.empty())
        return pairs.mClose(CTextPairs::Link) ? TFault() : TFault(unbalanced());
    if (name == "font" && !attributes.empty() && AttributesAreKnown(attributes, {"face", "size", "color"})) {
        pairs.mOpen(CTextPairs::Font);
        return std::nullopt;
    }
    if (name == "/font" && attributes.empty())
        return pairs.mClose(CTextPairs::Font) ? TFault() : TFault(unbalanced());
    return "the unknown tag " + Quoted(tag);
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

// The question part: the question in <q>, then the answers in <radio k=...>
// with their feedback, the right one marked <next>.
TFault CheckQuestionPart(std::string_view part)
{
    CTagScanner scanner(part);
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
        } else {
            return "the question part holds the tag " + Quoted(tag) + " out of its place";
        }
    }
    if (in != EIn::Part)
        return std::string("the question part ends inside its question or an answer");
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
// auction.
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
        const bool seat = tag.size() == 6 && tag.starts_with("hand ") && std::string_view("nesw").find(tag[5]) != npos;
        if (in == EIn::Part && (tag.starts_with("dealer ") || tag.starts_with("vul "))
            && IsWord(tag.substr(tag.find(' ') + 1))) {
        } else if (in == EIn::Part && seat) {
            in = EIn::Hand;
        } else if (in == EIn::Hand && (tag == "ntminis15" || tag == "ntminis16")) {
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
    if (!AttributesAreKnown(tag.substr(kWord.size()), {"name", "alwaysvisible", "advanceonpractice",
                                                       "practicecommandkey", "descriptionofsnapshot"}))
        return "the page's header " + Quoted(tag) + " is not one of the book's";
    return std::nullopt;
}

// One page, from its header to its end: the layout tags in their order,
// then each of the three parts at most once.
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
        if (part == nullptr)
            return "the page holds the tag " + Quoted(tag) + " out of its place";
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
