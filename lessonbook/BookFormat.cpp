// The page format of the lesson books: the book text cut into pages, each
// with its header attributes, its layout and its text, question and table
// parts.
//
// The format is read the way it always has been, by looking for literal
// tags in what is left of the text and cutting behind them. Nothing is
// rejected: an element that is missing or malformed leaves the page's
// value as it was, and no input can make the scanner read outside the
// text or store outside the page.

#include "lessonbook/QELDoc.h"

#include "model/Call.h"
#include "model/UtString.h"

#include <optional>

namespace {

constexpr auto npos = std::string_view::npos;

// The text between the first `open` and the first `close` behind it.
std::optional<std::string_view> Between(std::string_view text, std::string_view open, std::string_view close)
{
    const std::size_t start = text.find(open);
    if (start == npos)
        return std::nullopt;
    const std::size_t end = text.find(close, start + open.size());
    if (end == npos)
        return std::nullopt;
    return text.substr(start + open.size(), end - start - open.size());
}

// The value of a header keyword: behind the keyword, white space, one
// character (the "="), white space, one character (the opening quote), then
// everything up to the next double quote; empty without one.
std::string AttributeValue(std::string_view page, std::size_t keywordEnd)
{
    std::size_t at = keywordEnd;
    auto skipWhiteSpace = [&] {
        while (at < page.size() && CUt::mIsWhiteSpace(page[at]))
            ++at;
    };
    skipWhiteSpace();
    ++at;
    skipWhiteSpace();
    ++at;
    if (at >= page.size())
        return {};
    const std::size_t close = page.find('"', at);
    if (close == npos)
        return {};
    return std::string(page.substr(at, close - at));
}

struct TRunningValues {
    int m_practiceKey = 0;
    std::string m_description;
};

void ParseHeader(std::string_view page, CSnapshot& snapshot, TRunningValues& running)
{
    // Keywords are found anywhere in the page without regard to case, and
    // count only when they stand before the header's closing ">".
    const std::size_t headerEnd = page.find('>');
    const std::string lower = CUt::mToLowerAscii(page);
    auto value = [&](std::string_view keyword) -> std::optional<std::string> {
        const std::size_t at = lower.find(keyword);
        if (at == npos || headerEnd == npos || at >= headerEnd)
            return std::nullopt;
        return AttributeValue(page, at + keyword.size());
    };

    if (auto name = value("name"))
        snapshot.m_name = *name;
    if (auto visible = value("alwaysvisible"))
        snapshot.m_alwaysVisible = !CUt::mEqualsNoCase(*visible, "false");
    if (auto advance = value("advanceonpractice")) {
        if (CUt::mEqualsNoCase(*advance, "false"))
            snapshot.m_advanceOnPractice.clear();
        else if (CUt::mEqualsNoCase(*advance, "true"))
            snapshot.m_advanceOnPractice = "next";
        else
            snapshot.m_advanceOnPractice = *advance;
    }
    if (auto key = value("practicecommandkey"))
        running.m_practiceKey = CUt::mReadDecimal(*key);
    snapshot.m_practiceCommandKey = running.m_practiceKey;
    if (auto description = value("descriptionofsnapshot"))
        running.m_description = *description;
    snapshot.m_description = running.m_description;
}

// The four layout tags, each its literal, a number and ">". A tag that is
// missing, or has no ">" behind it, keeps the page's default.
std::string_view ParseLayout(std::string_view body, CSnapshot& snapshot)
{
    struct TTag {
        std::string_view m_literal;
        int CSnapshot::*m_field;
    };
    static constexpr TTag kTags[] = {
        {"<col_1 =", &CSnapshot::m_col1},
        {"<col_2 =", &CSnapshot::m_col2},
        {"<row_1 =", &CSnapshot::m_row1},
        {"<row_2 =", &CSnapshot::m_row2},
    };
    for (const TTag& tag : kTags) {
        const std::size_t at = body.find(tag.m_literal);
        if (at == npos)
            continue;
        const std::size_t numberStart = at + tag.m_literal.size();
        const std::size_t close = body.find('>', numberStart);
        if (close == npos)
            continue;
        snapshot.*tag.m_field = CUt::mReadDecimal(body.substr(numberStart, close - numberStart));
        body = CUt::mTrimLeft(body.substr(close + 1));
    }
    return body;
}

CSnapshot ParsePage(std::string_view page, TRunningValues& running, int ntMinimum)
{
    CSnapshot snapshot;
    ParseHeader(page, snapshot, running);

    // The body starts behind the header's ">" and the one character that
    // follows it (the line break in every book).
    const std::size_t headerEnd = page.find('>');
    std::string_view body;
    if (headerEnd == npos)
        body = page;
    else if (headerEnd + 2 <= page.size())
        body = page.substr(headerEnd + 2);
    body = ParseLayout(CUt::mTrimLeft(body), snapshot);

    if (auto text = Between(body, "<textpage>", "</textpage>"))
        snapshot.m_text = std::string(*text);
    if (auto question = Between(body, "<inputpage>", "</inputpage>"))
        CQELDoc::mParseInputPage(CUt::mTrim(*question), snapshot);
    if (auto table = Between(body, "<tablepage>", "</tablepage>"))
        CQELDoc::mParseTablePage(CUt::mTrim(*table), snapshot, ntMinimum);
    return snapshot;
}

// A seat or vulnerability word of a table part: the value of `<tag ...>`,
// the text behind it continuing trimmed. Empty when the tag is missing; the
// rest of the text when it has no ">".
std::string_view TakeTagValue(std::string_view& text, std::string_view literal)
{
    const std::size_t at = text.find(literal);
    if (at == npos)
        return {};
    const std::size_t start = at + literal.size();
    const std::size_t close = text.find('>', start);
    if (close == npos) {
        std::string_view value = text.substr(start);
        text = {};
        return value;
    }
    std::string_view value = text.substr(start, close - start);
    text = CUt::mTrim(text.substr(close + 1));
    return value;
}

TPlayer DealerOf(std::string_view value)
{
    // Substring tests in this order, so a dealer is written as one letter.
    static constexpr std::string_view kLetters[] = {"n", "e", "s", "w"};
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        if (value.find(kLetters[seat]) != npos)
            return seat;
    return NOBODY;
}

int VulnerabilityOf(std::string_view value)
{
    static constexpr std::string_view kWords[] = {"none", "east", "north", "both"};
    for (int i = 0; i < 4; ++i)
        if (value.find(kWords[i]) != npos)
            return i;
    return VULNERABILITY_NOT_GIVEN;
}

int RankBitOf(char c)
{
    if (c >= '2' && c <= '9')
        return 1 << (c - '2');
    switch (c) {
    case 't': return TEN;
    case 'j': return JACK;
    case 'q': return QUEEN;
    case 'k': return KING;
    case 'a': return ACE;
    default: return 0;
    }
}

// A hand from spades down, "." between suits, "!" before a marked card.
// Characters that are no rank, a suit beyond the clubs and a mark with no
// card after it are passed over.
void ReadHand(std::string_view text, TPlayer seat, CSnapshot& snapshot)
{
    TSuit suit = SPADES;
    bool marked = false;
    for (char c : text) {
        if (c == '.') {
            if (suit >= CLUBS)
                --suit;
            continue;
        }
        if (c == '!') {
            marked = true;
            continue;
        }
        const int rank = RankBitOf(c);
        if (rank == 0)
            continue;
        if (suit >= CLUBS) {
            const TCard card{suit, rank};
            snapshot.m_deal.mAddCard(seat, card);
            if (marked)
                snapshot.m_markedDeal.mAddCard(seat, card);
        }
        marked = false;
    }
}

// The calls of an auction, separated by single blanks: a level and a
// strain (which stay for the next call), or p, x, r or ?, and "!" for a
// marked call. An empty call (a second blank), a bid before any level or
// strain was given, and calls beyond the longest auction are passed over.
void ReadAuction(std::string_view text, CSnapshot& snapshot)
{
    int position = 0;
    int level = 0;
    TStrain strain = -1;
    TCall pending = -1;
    bool marked = false;
    bool written = false;
    auto endCall = [&] {
        TCall call = -1;
        if (pending >= 0)
            call = pending;
        else if (written && level > 0 && strain >= 0)
            call = BID(level, strain);
        if (call >= 0 && position < MAX_CALLS) {
            snapshot.m_auction[position] = call;
            if (marked)
                snapshot.m_markedCalls[position] = call;
            ++position;
        }
        pending = -1;
        marked = false;
        written = false;
    };
    for (char c : text) {
        switch (c) {
        case '1': case '2': case '3': case '4': case '5': case '6': case '7':
            level = c - '0';
            written = true;
            break;
        case 'c': strain = CLUBS; written = true; break;
        case 'd': strain = DIAMONDS; written = true; break;
        case 'h': strain = HEARTS; written = true; break;
        case 's': strain = SPADES; written = true; break;
        case 'n': strain = NOTRUMP; written = true; break;
        case 'p': pending = PASS; break;
        case 'x': pending = DOUBLE; break;
        case 'r': pending = REDOUBLE; break;
        case '?': pending = QUESTION_MARK_CALL; break;
        case '!': marked = true; break;
        case ' ': endCall(); break;
        default: break;
        }
    }
    endCall();
}

} // namespace

std::vector<CSnapshot> CQELDoc::mParseBook(std::string_view bookText, int ntMinimum)
{
    static constexpr std::string_view kEnd = "</snapshot>";
    std::vector<CSnapshot> pages;
    TRunningValues running;
    for (std::size_t end = bookText.find(kEnd); end != npos; end = bookText.find(kEnd)) {
        const std::string_view page = CUt::mTrim(bookText.substr(0, end));
        bookText.remove_prefix(end + kEnd.size());
        pages.push_back(ParsePage(page, running, ntMinimum));
    }
    return pages;
}

void CQELDoc::mParseInputPage(std::string_view text, CSnapshot& page)
{
    if (const std::size_t open = text.find("<q>"); open != npos) {
        const std::size_t start = open + 3;
        const std::size_t close = text.find("</q>", start);
        if (close == npos) {
            text = CUt::mTrim(text.substr(start));
        } else {
            page.m_question = std::string(text.substr(start, close - start));
            text = CUt::mTrim(text.substr(close + 4));
        }
    }
    // Each answer is looked for behind the previous one: answers stand in
    // the order 1 to 5, and a missing number is skipped.
    static constexpr std::string_view kRadios[] = {"<radio 1=", "<radio 2=", "<radio 3=", "<radio 4=",
                                                   "<radio 5="};
    static constexpr std::string_view kEndRadio = "</radio>";
    for (int k = 0; k < 5; ++k) {
        const std::size_t at = text.find(kRadios[k]);
        if (at == npos)
            continue;
        const std::size_t start = at + kRadios[k].size();
        const std::size_t close = text.find('>', start);
        if (close == npos) {
            page.m_answers[k] = std::string(text.substr(start));
            return;
        }
        page.m_answers[k] = std::string(text.substr(start, close - start));
        const std::string_view after = CUt::mTrimLeft(text.substr(close + 1));
        const std::size_t end = after.find(kEndRadio);
        if (end == npos) {
            text = after;
            continue;
        }
        page.m_feedbacks[k] = std::string(CUt::mTrimRight(after.substr(0, end)));
        text = CUt::mTrim(after.substr(end + kEndRadio.size()));
    }
}

void CQELDoc::mParseTablePage(std::string_view original, CSnapshot& page, int ntMinimum)
{
    // Tags, seat and vulnerability words and card letters are read in any
    // case.
    const std::string lower = CUt::mToLowerAscii(original);
    std::string_view text = lower;

    if (text.find("<dealer ") != npos)
        page.m_dealer = DealerOf(TakeTagValue(text, "<dealer "));
    if (text.find("<vul ") != npos)
        page.m_vulnerability = VulnerabilityOf(TakeTagValue(text, "<vul "));

    // The hands in the order north, east, south, west; a hand placed before
    // an earlier seat's hand is passed over.
    static constexpr std::string_view kHands[] = {"<hand n>", "<hand e>", "<hand s>", "<hand w>"};
    static constexpr std::string_view kEndHand = "</hand>";
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const std::size_t at = text.find(kHands[seat]);
        if (at == npos)
            continue;
        const std::size_t start = at + kHands[seat].size();
        const std::size_t end = text.find(kEndHand, start);
        if (end == npos) {
            // Without its end the hand cannot be told from what follows.
            return;
        }
        std::string_view hand = text.substr(start, end - start);
        // A hand may come in two variants, one for each 1NT range. When the
        // range's variant is missing, nothing more of the table is read.
        const std::size_t variant = text.find("<ntminis");
        if (variant != npos && variant > at && variant < end) {
            std::optional<std::string_view> chosen;
            if (ntMinimum == 16)
                chosen = Between(text, "<ntminis16>", "</ntminis16>");
            else if (ntMinimum == 15)
                chosen = Between(text, "<ntminis15>", "</ntminis15>");
            if (!chosen)
                return;
            hand = *chosen;
        }
        ReadHand(CUt::mTrim(hand), seat, page);
        text = CUt::mTrim(text.substr(end + kEndHand.size()));
    }

    if (auto auction = Between(text, "<auction>", "</auction>"))
        ReadAuction(CUt::mTrim(*auction), page);
}
