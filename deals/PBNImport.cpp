// Deals from PBN files, imported only.
//
// A file is a series of games, each a run of lines holding tag lines
// ("[Name "value"]", blanks tolerated) with the lines of the auction and
// play sections after their tags. A game ends at an empty line outside a
// comment, or where the next game's Event tag begins once this game has
// one. Comments ("{" to "}", over lines, and ";" to the end of a line) and
// "%" lines are skipped. Counting, listing and reading go by the same games.
//
// A "{" comment may hold empty lines, but one that is still open where a
// tag pair starts a line after an empty line has lost its "}": the next
// game begins there. The game the comment stands in ends before it and
// does not read, the comment's line said; so does a game whose comment is
// still open at the end of the text. One stray "{" thus costs one game, not
// every game after it. A comment left open outside any game (after the
// last game, say) is no game: the file's listing tells of it by its line.
//
// Text is UTF-8 when it all is (a byte-order mark skipped), else Latin-1;
// CR is dropped.
//
// A game reads when it has its Deal, Dealer and Vulnerable tags, the deal is
// complete, the contract and declarer agree, every token of the auction is a
// call (in any case, with its marks), the auction has at most 319 calls and
// every card played was held by its player, who followed suit. A missing or
// "?" Contract or Declarer, or an empty Contract with an empty Declarer,
// reads as no contract (a hand record, not played); the Contract "Pass" is
// a board passed out. A game that does not read is refused with what is
// wrong with it.
//
// The commentary is the game's own text: its comments ("{...}" and "; ..."),
// line by line, with PBN's suit escapes (\S, \H, \D, \C) as suit symbols,
// and its notes ("Note 1: ...") as their tags give them, in the file's
// order. The other tags are not shown.

#include "deals/PBNFile.h"

#include "deals/PPLDealPlay.h"
#include "platform/TextEncoding.h"

#include "model/AuctionRules.h"
#include "model/Call.h"
#include "model/Ut.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <sstream>
#include <utility>

namespace {

struct TEntry {
    bool m_tag = false;
    std::string m_name;
    std::string m_value;
    // The tag line as it stands, or the visible text of another line.
    std::string m_text;
    // Where the tag ends on its line.
    std::size_t m_end = 0;
    // A whole tag pair: its value in quotes, then "]".
    bool m_whole = false;
    // The line it stands on, from 0 at the start of the text read.
    std::size_t m_line = 0;
};

struct TGame {
    std::vector<TEntry> m_entries;
    bool m_hasEvent = false;
    std::string m_board;
    bool m_hasBoard = false;
    // The comments and notes, a line each ("\n" between lines).
    std::string m_commentary;
    // Where its lines lie in the file's text.
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    // The line of a "{" whose comment is not closed before the game ends.
    std::optional<std::size_t> m_unclosedComment;
};

std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

std::string Decode(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    std::string text = CUt::mIsUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);
    std::erase(text, '\r');
    return text;
}

// The same, taking the bytes over: UTF-8 is decoded where it lies, so that a
// long file is not held twice.
std::string Decode(std::string&& bytes)
{
    if (!CUt::mIsUtf8(bytes))
        return Decode(std::string_view(bytes));
    if (std::string_view(bytes).substr(0, 3) == "\xEF\xBB\xBF")
        bytes.erase(0, 3);
    std::erase(bytes, '\r');
    return std::move(bytes);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A tag line's name and value; nullopt when the line names no tag.
std::optional<TEntry> ParseTag(std::string_view line)
{
    std::string_view rest = Trim(line);
    if (rest.empty() || rest.front() != '[')
        return std::nullopt;
    rest.remove_prefix(1);
    rest = Trim(rest);
    TEntry entry;
    entry.m_tag = true;
    entry.m_text = std::string(line);
    std::size_t length = 0;
    while (length < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[length])) || rest[length] == '_'))
        ++length;
    if (length == 0)
        return std::nullopt;
    entry.m_name = std::string(rest.substr(0, length));
    rest = Trim(rest.substr(length));
    std::size_t i = 0;
    const bool quoted = !rest.empty() && rest.front() == '"';
    if (quoted) {
        for (i = 1; i < rest.size() && rest[i] != '"'; ++i) {
            // A quote and a backslash are escaped; any other backslash
            // stands as written.
            if (rest[i] == '\\' && i + 1 < rest.size() && (rest[i + 1] == '"' || rest[i + 1] == '\\'))
                ++i;
            entry.m_value += rest[i];
        }
    }
    const std::size_t close = rest.find(']', i);
    entry.m_whole = quoted && i < rest.size() && close != std::string_view::npos && Trim(rest.substr(i + 1, close - i - 1)).empty();
    entry.m_end = line.size() - rest.size() + (close == std::string_view::npos ? rest.size() : close + 1);
    return entry;
}

// A whole tag pair from the line's first character on.
bool StartsWithTagPair(std::string_view line)
{
    if (line.empty() || line.front() != '[')
        return false;
    const std::optional<TEntry> tag = ParseTag(line);
    return tag && tag->m_whole;
}

// The suit escapes of PBN commentary, \S, \H, \D and \C (a backslash and
// a capital letter), as the suit symbols. Nothing else is one: "!S" stands
// as written, and so does a backslash before any other character.
std::string WithSuitSymbols(std::string_view line)
{
    static constexpr std::string_view kLetters = "CDHS";
    static constexpr const char* kSymbols[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
    std::string shown;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::size_t suit =
            line[i] == '\\' && i + 1 < line.size() ? kLetters.find(line[i + 1]) : std::string_view::npos;
        if (suit != std::string_view::npos) {
            shown += kSymbols[suit];
            ++i;
        } else {
            shown += line[i];
        }
    }
    return shown;
}

// The commentary as shown: each line trimmed, no empty lines at either end
// and no two in a row, the lines joined by CR LF.
std::string CommentaryText(std::string_view text)
{
    std::string shown;
    bool gap = false;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) {
            gap = !shown.empty();
            continue;
        }
        if (!shown.empty())
            shown += gap ? "\r\n\r\n" : "\r\n";
        shown += line;
        gap = false;
    }
    return shown;
}

// A Note tag as a line of the commentary: "1:Cue bid" reads "Note 1: Cue bid".
std::string NoteLine(std::string_view value)
{
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return "Note: " + std::string(Trim(value));
    return "Note " + std::string(Trim(value.substr(0, colon))) + ": " + std::string(Trim(value.substr(colon + 1)));
}

// The games of a file's text (decoded), in their order, each handed to
// `onGame` as soon as it ends (one game at a time is held, whatever the
// length of the file); `onGame` returns false to stop. Each game's place
// is the run of lines from where the one before it ended, outside any
// comment, to where it ends: the game reads the same from those lines alone.
//
// A comment left open outside any game (after the last game, or between
// games where the next game's tags end it) is no game: `onLooseComment`
// hears of it by the line of its "{" and whether the end of the text ended
// it.
template <class TOnGame, class TOnLooseComment>
void ForEachGame(std::string_view text, TOnGame&& onGame, TOnLooseComment&& onLooseComment)
{
    TGame game;
    bool stopped = false;
    bool open = false;
    bool inComment = false;
    // Where the lines of the game being gathered begin.
    std::size_t begin = 0;
    const auto close = [&](std::size_t at) {
        if (open) {
            game.m_begin = begin;
            game.m_end = at;
            stopped = !onGame(game);
        }
        game = TGame();
        open = false;
    };

    std::size_t lineNumber = 0;
    // The line of the "{" that opened the comment the text is in.
    std::size_t commentLine = 0;
    // A comment still open where the game ends: the game does not read.
    const auto leaveComment = [&](bool atEnd) {
        inComment = false;
        if (open)
            game.m_unclosedComment = commentLine;
        else
            onLooseComment(commentLine, atEnd);
    };

    // What stands outside comments, the comment state carried from line to
    // line; the comments' text goes to the open game's commentary.
    const auto visible = [&inComment, &game, &open, &commentLine, &lineNumber](std::string_view line) {
        std::string shown;
        std::string comment;
        bool commented = inComment;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (inComment) {
                inComment = c != '}';
                comment += inComment ? c : ' ';
                continue;
            }
            if (c == '{') {
                inComment = true;
                commented = true;
                commentLine = lineNumber;
                continue;
            }
            if (c == ';') {
                comment += line.substr(i + 1);
                commented = true;
                break;
            }
            shown += c;
        }
        if (open && commented)
            game.m_commentary += WithSuitSymbols(comment) + "\n";
        return shown;
    };

    std::size_t start = 0;
    bool afterEmptyLine = false;
    for (; start <= text.size() && !stopped; ++lineNumber) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::size_t lineStart = start;
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;

        // A tag pair starting a line after an empty line begins the next
        // game, even in a comment: that comment has lost its "}".
        const bool empty = Trim(line).empty();
        if (inComment && afterEmptyLine && StartsWithTagPair(line)) {
            leaveComment(false);
            close(lineStart);
            begin = lineStart;
            if (stopped)
                break;
        }
        afterEmptyLine = empty;
        if (!inComment && empty) {
            close(lineStart);
            begin = std::min(start, text.size());
            continue;
        }
        if (!inComment && !line.empty() && line.front() == '%')
            continue;
        if (!inComment) {
            if (std::optional<TEntry> tag = ParseTag(line)) {
                if (tag->m_name == "Event") {
                    if (game.m_hasEvent) {
                        close(lineStart);
                        begin = lineStart;
                    }
                    game.m_hasEvent = true;
                }
                if (tag->m_name == "Board" && !game.m_hasBoard) {
                    game.m_hasBoard = true;
                    game.m_board = std::string(Trim(tag->m_value));
                }
                open = true;
                if (tag->m_name == "Note")
                    game.m_commentary += NoteLine(tag->m_value) + "\n";
                visible(line.substr(tag->m_end));
                tag->m_line = lineNumber;
                game.m_entries.push_back(std::move(*tag));
                continue;
            }
        }
        TEntry data;
        data.m_text = visible(line);
        data.m_line = lineNumber;
        if (open && !Trim(data.m_text).empty())
            game.m_entries.push_back(std::move(data));
    }
    if (stopped)
        return;
    if (inComment)
        leaveComment(true);
    close(text.size());
}

template <class TOnGame>
void ForEachGame(std::string_view text, TOnGame&& onGame)
{
    ForEachGame(text, std::forward<TOnGame>(onGame), [](std::size_t, bool) {});
}

// What is wrong with a comment left open outside any game.
std::string LooseCommentProblem(bool atEnd)
{
    return atEnd ? "a comment opened with \"{\" is not closed before the end of the file"
                 : "a comment opened with \"{\" is not closed before the next game's tags, and the lines up to them "
                   "are not read";
}

std::vector<TGame> GamesOfText(std::string_view text)
{
    std::vector<TGame> games;
    ForEachGame(text, [&games](TGame& game) {
        games.push_back(std::move(game));
        return true;
    });
    return games;
}


std::vector<std::string> Tokens(std::string_view text)
{
    std::vector<std::string> tokens;
    std::string token;
    for (const char c : text) {
        if (IsBlank(c) || c == '\n') {
            if (!token.empty())
                tokens.push_back(std::move(token));
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty())
        tokens.push_back(std::move(token));
    return tokens;
}

int SeatOfLetter(std::string_view letter)
{
    static constexpr std::string_view seats = "NESW";
    if (letter.size() != 1)
        return NOBODY;
    const std::size_t at = seats.find(letter.front());
    return at == std::string_view::npos ? NOBODY : static_cast<int>(at);
}

int RankOfLetter(char letter)
{
    static constexpr std::string_view ranks = "23456789TJQKA";
    const std::size_t at = ranks.find(letter);
    return at == std::string_view::npos ? 0 : 1 << at;
}

int SuitOfLetter(char letter)
{
    static constexpr std::string_view suits = "CDHS";
    const std::size_t at = suits.find(letter);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string CardText(const TCard& card)
{
    std::ostringstream out;
    CUt::mWriteCard(out, card);
    return out.str();
}

std::string SeatText(TPlayer seat)
{
    std::ostringstream out;
    CUt::mWriteSeat(out, seat);
    return out.str();
}

// "N:AKQ.J32.T98.765 ..." into the deal; what is wrong with it otherwise (a
// malformed value, or a deal that is not complete).
std::optional<std::string> ParseDeal(std::string_view value, CDeal& deal)
{
    const std::string problem = "the Deal tag " + Quoted(value);
    if (value.size() < 2 || value[1] != ':')
        return problem + " does not begin with a seat and a colon";
    TPlayer seat = SeatOfLetter(value.substr(0, 1));
    if (seat == NOBODY)
        return problem + " does not begin with a seat (N, E, S or W)";
    deal = CDeal();
    int hands = 1;
    TSuit suit = SPADES;
    std::array<int, 4> given{};
    for (const char c : value.substr(2)) {
        if (c == ' ') {
            if (++hands > 4)
                return problem + " has more than four hands";
            seat = (seat + 1) % 4;
            suit = SPADES;
        } else if (c == '.') {
            if (--suit < CLUBS)
                return problem + " gives " + SeatText(seat) + " more than four suits";
        } else {
            const int rank = RankOfLetter(c);
            if (rank == 0)
                return problem + " holds " + Quoted(std::string(1, c)) + ", which is no card";
            if ((given[static_cast<std::size_t>(suit)] & rank) != 0 || !deal.mAddCard(seat, TCard{suit, rank}))
                return problem + " gives the " + CardText(TCard{suit, rank}) + " twice";
            given[static_cast<std::size_t>(suit)] |= rank;
        }
    }
    if (!deal.mIsValid())
        return problem + " does not give each hand thirteen cards";
    return std::nullopt;
}

// Takes a call's marks off the end of its token: "!" and "?" and a note
// reference ("=1=") or a numbered annotation ("$12") written against it.
std::string_view WithoutMarks(std::string_view token)
{
    for (;;) {
        if (!token.empty() && (token.back() == '!' || token.back() == '?')) {
            token.remove_suffix(1);
            continue;
        }
        const std::size_t dollar = token.rfind('$');
        if (dollar != std::string_view::npos && dollar + 1 < token.size() &&
            std::all_of(token.begin() + static_cast<std::ptrdiff_t>(dollar) + 1, token.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            token = token.substr(0, dollar);
            continue;
        }
        if (token.size() >= 3 && token.back() == '=') {
            const std::size_t open = token.rfind('=', token.size() - 2);
            if (open != std::string_view::npos && open + 2 < token.size() &&
                std::all_of(token.begin() + static_cast<std::ptrdiff_t>(open) + 1, token.end() - 1,
                            [](char c) { return c >= '0' && c <= '9'; })) {
                token = token.substr(0, open);
                continue;
            }
        }
        return token;
    }
}

// A bid's level and strain in any case: "4H", "3nt", "2N"; trailing text is
// left in `rest`. Nullopt when the text does not begin with a bid.
std::optional<TCall> BidAtStart(std::string_view text, std::string_view& rest)
{
    if (text.size() < 2 || text[0] < '1' || text[0] > '7')
        return std::nullopt;
    static constexpr std::string_view strains = "CDHSN";
    const std::size_t strain = strains.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[1]))));
    if (strain == std::string_view::npos)
        return std::nullopt;
    rest = text.substr(2);
    if (strain == NOTRUMP && !rest.empty() && (rest.front() == 'T' || rest.front() == 't'))
        rest.remove_prefix(1);
    return 16 * (text[0] - '0') + static_cast<int>(strain);
}

// What a token of the auction section is.
enum class TToken { kCall, kAllPass, kEnd, kAnnotation, kNoCall };

// A token of the auction section, in any case and without its marks.
TToken ReadAuctionToken(std::string_view token, TCall& call)
{
    if (token == "*")
        return TToken::kEnd;
    // A note reference or an annotation standing alone.
    if (WithoutMarks(token).empty())
        return TToken::kAnnotation;
    const std::string word = Upper(WithoutMarks(token));
    if (word == "AP")
        return TToken::kAllPass;
    if (word == "PASS") {
        call = PASS;
        return TToken::kCall;
    }
    if (word == "X") {
        call = DOUBLE;
        return TToken::kCall;
    }
    if (word == "XX") {
        call = REDOUBLE;
        return TToken::kCall;
    }
    std::string_view rest;
    if (const std::optional<TCall> bid = BidAtStart(word, rest); bid && rest.empty()) {
        call = *bid;
        return TToken::kCall;
    }
    return TToken::kNoCall;
}

// How an auction ends, as a table makes it: the contract (0 passed out),
// its doubling and its declarer once it is over; what is wrong with it when
// a call is not allowed where it stands.
struct TAuctionEnd {
    bool m_over = false;
    TCall m_contract = 0;
    int m_doubling = 0;
    TPlayer m_declarer = NOBODY;
    std::string m_problem;
    // The call refused (from 0), when one is.
    int m_refused = -1;
};

std::string CallText(TCall call)
{
    if (call == PASS)
        return "Pass";
    if (call == DOUBLE)
        return "X";
    if (call == REDOUBLE)
        return "XX";
    return std::to_string(BID_LEVEL(call)) + CUt::mSuitText(BID_STRAIN(call));
}

TAuctionEnd AuctionEnd(const CPPLDeal& record)
{
    TAuctionEnd end;
    CAuctionRules auction(record.m_Dealer);
    for (int i = 0; i < record.m_NumCalls; ++i) {
        const TCall call = record.m_Calls[i];
        const auto refuse = [&](const std::string& why) {
            end.m_problem = "the auction's " + CallText(call) + " (call " + std::to_string(i + 1) + ") " + why;
            end.m_refused = i;
            return end;
        };
        switch (auction.mWrong(call)) {
        case CAuctionRules::EWrong::kNone:
            break;
        case CAuctionRules::EWrong::kNoBidToDouble:
            return refuse("doubles no bid of the other side");
        case CAuctionRules::EWrong::kNoDoubleToRedouble:
            return refuse("redoubles no double of its side's bid");
        case CAuctionRules::EWrong::kNotHigher:
        case CAuctionRules::EWrong::kNotACall:
            return refuse("is not higher than the " + CallText(auction.mLastBid()) + " before it");
        }
        auction.mCall(call);
    }
    end.m_over = auction.mIsOver();
    if (end.m_over && auction.mLastBid() != 0) {
        end.m_contract = auction.mLastBid();
        end.m_doubling = auction.mDoubling();
        end.m_declarer = auction.mDeclarer();
    }
    return end;
}

// "4S by East", "3NTXX by North", "Pass".
std::string ContractText(TCall contract, int doubling, TPlayer declarer)
{
    if (contract == 0)
        return "Pass";
    std::string text = CallText(contract) + std::string(static_cast<std::size_t>(doubling), 'X');
    if (declarer != NOBODY)
        text += " by " + SeatText(declarer);
    return text;
}

enum class TGiven { kMissing, kEmpty, kValue };

class CGameReader {
public:
    explicit CGameReader(const TGame& game) : m_game(game) {}

    // 0 and the record (and a line describing it), or 4 and what is wrong
    // with the line of the text where it is.
    int mRead(CPPLDeal& out, std::string* problem, std::string* description = nullptr,
              std::size_t* problemLine = nullptr)
    {
        const int result = mReadAll();
        if (result != CPPLDeal::kDone) {
            if (problem)
                *problem = m_problem;
            if (problemLine)
                *problemLine = m_game.m_unclosedComment ? *m_game.m_unclosedComment
                               : m_at < m_game.m_entries.size() ? m_game.m_entries[m_at].m_line
                                                                : 0;
            return result;
        }
        if (description)
            *description = mDescription();
        out = std::move(m_record);
        return CPPLDeal::kDone;
    }

private:
    int mReadAll()
    {
        m_record.m_Contract = 0;
        m_record.m_Trump = 5;
        m_record.m_Declarer = NOBODY;
        // What the comment holds is lost: the sections may be cut short.
        if (m_game.m_unclosedComment) {
            mFail("a comment opened with \"{\" is not closed before the next game's tags or the end of the file");
            return CPPLDeal::kBadRecord;
        }
        const std::vector<TEntry>& entries = m_game.m_entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            m_at = i;
            if (entries[i].m_tag && !mTag(entries[i], i))
                return CPPLDeal::kBadRecord;
        }
        // A tag missing is the game's, from its first line.
        m_at = 0;
        for (const auto& [seen, tag] : {std::pair{m_deal, "Deal"}, {m_dealer, "Dealer"}, {m_vulnerable, "Vulnerable"}}) {
            if (!seen) {
                mFail(std::string("there is no ") + tag + " tag");
                return CPPLDeal::kBadRecord;
            }
        }
        m_at = m_contractAt.value_or(m_declarerAt.value_or(0));
        if (!mSettleContract())
            return CPPLDeal::kBadRecord;
        if (m_auctionAt && !mAuction(*m_auctionAt, mNextTag(*m_auctionAt)))
            return CPPLDeal::kBadRecord;
        m_at = m_auctionAt.value_or(0);
        if (!mAgreeWithAuction())
            return CPPLDeal::kBadRecord;
        if (m_record.m_Contract == 0)
            m_record.m_NextToPlay = (m_record.m_NumCalls + m_record.m_Dealer) % 4;
        if (m_playAt && m_record.m_Contract != 0 && !mPlay(*m_playAt, mNextTag(*m_playAt)))
            return CPPLDeal::kBadRecord;
        m_record.m_Name = "Board " + (m_game.m_board.empty() ? std::string("?") : m_game.m_board);
        m_record.m_Commentary = CommentaryText(m_game.m_commentary);
        return CPPLDeal::kDone;
    }

    // Keeps what is wrong; false, for the callers to return.
    bool mFail(std::string problem)
    {
        m_problem = std::move(problem);
        return false;
    }

    std::size_t mNextTag(std::size_t i) const
    {
        std::size_t next = i + 1;
        while (next < m_game.m_entries.size() && !m_game.m_entries[next].m_tag)
            ++next;
        return next;
    }

    bool mTag(const TEntry& tag, std::size_t at)
    {
        const std::string& name = tag.m_name;
        const std::string& value = tag.m_value;
        if (name == "Deal") {
            m_deal = true;
            std::optional<std::string> problem = ParseDeal(value, m_record.m_Deal);
            return !problem || mFail(std::move(*problem));
        }
        if (name == "Dealer") {
            m_dealer = true;
            m_record.m_Dealer = SeatOfLetter(value);
            return m_record.m_Dealer != NOBODY || mFail("the Dealer tag " + Quoted(value) + " names no seat");
        }
        if (name == "Vulnerable") {
            m_vulnerable = true;
            const bool none = value == "None" || value == "Love" || value == "-";
            const bool both = value == "All" || value == "Both";
            m_record.m_Vulnerable[NORTH_SOUTH] = both || value == "NS";
            m_record.m_Vulnerable[EAST_WEST] = both || value == "EW";
            return none || both || value == "NS" || value == "EW" ||
                   mFail("the Vulnerable tag " + Quoted(value) + " is no vulnerability");
        }
        if (name == "Contract") {
            m_contractAt = at;
            return mContract(std::string(Trim(value)));
        }
        if (name == "Declarer") {
            m_declarerAt = at;
            std::string_view seat = Trim(value);
            if (!seat.empty() && seat.front() == '^')
                seat.remove_prefix(1);
            if (seat.empty()) {
                m_declarer = TGiven::kEmpty;
                return true;
            }
            if (seat == "?") {
                m_declarer = TGiven::kMissing;
                return true;
            }
            m_declarer = TGiven::kValue;
            m_declarerSeat = SeatOfLetter(seat);
            return m_declarerSeat != NOBODY || mFail("the Declarer tag " + Quoted(value) + " names no seat");
        }
        if (name == "Result") {
            m_record.m_Result = -1;
            if (value.size() >= 1 && value.size() <= 2 &&
                std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                const int tricks = std::stoi(value);
                if (tricks <= 13 && (value.size() == 1 || value[0] != '0'))
                    m_record.m_Result = tricks;
            }
            return true;
        }
        if (name == "Auction") {
            m_auctionAt = at;
            return true;
        }
        if (name == "Play") {
            m_playAt = at;
            m_playSeat = SeatOfLetter(value);
            return true;
        }
        const int player = name == "North" ? NORTH : name == "East" ? EAST : name == "South" ? SOUTH : name == "West" ? WEST : NOBODY;
        // "?" is a player not known.
        if (player != NOBODY)
            m_record.m_PlayerName[player] = Trim(value) == "?" ? std::string() : value;
        return true;
    }

    // The level, the strain and the doubling, in any case ("4h", "3NTxx");
    // anything after them is no contract.
    bool mContract(const std::string& value)
    {
        m_record.m_Doubling = 0;
        if (value == "?") {
            m_contract = TGiven::kMissing;
            return true;
        }
        // "Pass" is a board passed out; an empty value, as on a hand
        // record, a board not played.
        if (value.empty() || Upper(value) == "PASS") {
            m_contract = TGiven::kEmpty;
            m_passedOut = !value.empty();
            m_bid = 0;
            return true;
        }
        m_contract = TGiven::kValue;
        m_passedOut = false;
        std::string_view rest;
        const std::optional<TCall> bid = BidAtStart(value, rest);
        const std::string doubling = Upper(rest);
        if (!bid || (doubling != "" && doubling != "X" && doubling != "XX"))
            return mFail("the Contract tag " + Quoted(value) + " is no contract");
        m_bid = *bid;
        m_tagDoubling = static_cast<int>(doubling.size());
        m_record.m_Doubling = m_tagDoubling;
        return true;
    }

    // The contract and the declarer together: a bid with its declarer, a
    // passed-out deal without one, or (either not given) no contract.
    bool mSettleContract()
    {
        m_record.m_Contract = 0;
        m_record.m_Trump = 5;
        m_record.m_Declarer = NOBODY;
        if (m_contract == TGiven::kMissing || m_declarer == TGiven::kMissing) {
            m_record.m_Doubling = 0;
            return true;
        }
        if (m_contract == TGiven::kEmpty)
            return m_declarer == TGiven::kEmpty ||
                   mFail(m_passedOut ? "a passed-out deal names a declarer"
                                     : "the Contract tag is empty but the Declarer tag names a seat");
        if (m_declarer != TGiven::kValue)
            return mFail("the contract has no declarer");
        m_record.m_Contract = m_bid;
        m_record.m_Trump = m_bid & 15;
        m_record.m_Declarer = m_declarerSeat;
        NPPLDeal::mStartPlay(m_record);
        return true;
    }

    // The auction and the tags together. A board is put on the table by its
    // calls when it has them, and the table then plays the contract they
    // make: an auction that is over fixes the contract (the tags may leave
    // it out, as a game exported without its Contract tag does, but may not
    // give another), and one that stops before its end leaves the board
    // unplayed, which a contract of the tags cannot be.
    bool mAgreeWithAuction()
    {
        if (m_record.m_NumCalls == 0)
            return true;
        const TAuctionEnd end = AuctionEnd(m_record);
        if (!end.m_problem.empty()) {
            // Told on the line of the call refused.
            m_at = m_callAt[static_cast<std::size_t>(end.m_refused)];
            return mFail(end.m_problem);
        }
        const bool tagsContract = m_contract == TGiven::kValue;
        const bool tagsPassedOut = m_contract == TGiven::kEmpty && m_passedOut;
        const std::string tags = tagsPassedOut ? std::string("Pass")
                                               : ContractText(m_bid, m_tagDoubling,
                                                              m_declarer == TGiven::kValue ? m_declarerSeat : NOBODY);
        if (!end.m_over) {
            if (tagsContract || tagsPassedOut)
                return mFail("the auction stops before its end, but the Contract tag gives " + tags);
            return true;
        }
        const bool declarerAgrees =
            m_declarer != TGiven::kValue || end.m_contract == 0 || end.m_declarer == m_declarerSeat;
        const bool agrees = tagsPassedOut  ? end.m_contract == 0
                            : tagsContract ? end.m_contract == m_bid && end.m_doubling == m_tagDoubling && declarerAgrees
                                           : declarerAgrees;
        if (!agrees)
            return mFail((tagsContract || tagsPassedOut ? "the Contract tag gives " + tags
                                                        : "the Declarer tag gives " + SeatText(m_declarerSeat)) +
                         " but the auction ends in " + ContractText(end.m_contract, end.m_doubling, end.m_declarer));
        m_record.m_Contract = end.m_contract;
        m_record.m_Doubling = end.m_doubling;
        m_record.m_Declarer = end.m_declarer;
        if (end.m_contract == 0) {
            m_record.m_Trump = 5;
            m_contract = TGiven::kEmpty;
            m_passedOut = true;
        } else {
            m_record.m_Trump = BID_STRAIN(end.m_contract);
            NPPLDeal::mStartPlay(m_record);
        }
        return true;
    }

    bool mAuction(std::size_t from, std::size_t to)
    {
        int passes = 0;
        for (std::size_t i = from + 1; i < to; ++i) {
            m_at = i;
            for (const std::string& token : Tokens(m_game.m_entries[i].m_text)) {
                TCall call = PASS;
                switch (ReadAuctionToken(token, call)) {
                case TToken::kEnd:
                    return true;
                case TToken::kAllPass:
                    // The passes the auction still needs: four in all while
                    // nobody has bid, three after the last other call.
                    for (int k = (passes < m_record.m_NumCalls ? 3 : 4) - passes; k > 0; --k) {
                        if (!mAppendCall(PASS))
                            return false;
                    }
                    return true;
                case TToken::kAnnotation:
                    continue;
                case TToken::kNoCall:
                    return mFail("the auction's " + Quoted(token) + " is no call");
                case TToken::kCall:
                    break;
                }
                if (!mAppendCall(call))
                    return false;
                passes = call == PASS ? passes + 1 : 0;
                if (passes == 4 || (passes == 3 && m_record.m_NumCalls >= 4))
                    return true;
            }
        }
        return true;
    }

    bool mAppendCall(TCall call)
    {
        if (m_record.m_NumCalls >= MAX_CALLS)
            return mFail("the auction has more than " + std::to_string(MAX_CALLS) + " calls");
        m_callAt[static_cast<std::size_t>(m_record.m_NumCalls)] = m_at;
        m_record.m_Calls[m_record.m_NumCalls++] = call;
        return true;
    }

    bool mPlay(std::size_t from, std::size_t to)
    {
        m_at = from;
        if (m_playSeat == NOBODY)
            return mFail("the Play tag names no seat");
        CDeal hands = m_record.m_Deal;
        bool cutShort = false;
        int tricks = 0;
        for (std::size_t i = from + 1; i < to && tricks < 13; ++i) {
            m_at = i;
            std::vector<std::optional<TCard>> column;
            bool ended = false;
            for (const std::string& token : Tokens(m_game.m_entries[i].m_text)) {
                if (token == "*") {
                    ended = true;
                    break;
                }
                if (token == "-") {
                    column.emplace_back();
                } else if (token.size() >= 2 && SuitOfLetter(token[0]) >= 0 && RankOfLetter(token[1]) != 0) {
                    column.emplace_back(TCard{SuitOfLetter(token[0]), RankOfLetter(token[1])});
                }
                if (column.size() == 4)
                    break;
            }
            if (column.empty() && ended)
                return true;
            const std::string trick = "trick " + std::to_string(tricks + 1);
            if (column.size() < 4 && !ended)
                return mFail(trick + " of the play has fewer than four cards");
            column.resize(4);
            const TPlayer leader = m_record.m_NextToPlay;
            for (int t = 0; t < 4; ++t) {
                const std::optional<TCard>& card = column[static_cast<std::size_t>((leader + t - m_playSeat + 8) % 4)];
                if (!card) {
                    cutShort = true;
                    continue;
                }
                const TPlayer player = (leader + t) % 4;
                // A card after one not played, or a card not held or a
                // revoke, is no play.
                if (cutShort)
                    return mFail(trick + ": " + SeatText(player) + " plays the " + CardText(*card) +
                                  " after a card that was not played");
                if (!NPPLDeal::mPlayCard(m_record, hands, *card))
                    return mFail(trick + ": " + SeatText(player) + " cannot play the " + CardText(*card) +
                                  " (not held, or not following suit)");
            }
            ++tricks;
            if (ended)
                return true;
        }
        return true;
    }

    // A line for the Deals List: the contract with its declarer and the
    // tricks taken (a passed-out deal, or a hand record not played), and the
    // players.
    std::string mDescription() const
    {
        std::ostringstream out;
        if (m_record.m_Contract != 0) {
            out << BID_LEVEL(m_record.m_Contract) << CUt::mSuitText(BID_STRAIN(m_record.m_Contract))
                << std::string(static_cast<std::size_t>(m_record.m_Doubling), '*') << " by ";
            CUt::mWriteSeat(out, m_record.m_Declarer);
            if (m_record.m_Result >= 0)
                out << ", " << m_record.m_Result << (m_record.m_Result == 1 ? " trick" : " tricks");
        } else {
            out << (m_contract == TGiven::kEmpty && m_passedOut ? "Passed out" : "Not played");
        }
        const auto pair = [this](TPlayer a, TPlayer b) {
            const std::string& first = m_record.m_PlayerName[a];
            const std::string& second = m_record.m_PlayerName[b];
            return first.empty() || second.empty() ? first + second : first + " - " + second;
        };
        const std::string ns = pair(NORTH, SOUTH);
        const std::string ew = pair(EAST, WEST);
        if (!ns.empty() || !ew.empty())
            out << " (" << (ns.empty() ? "?" : ns) << " v " << (ew.empty() ? "?" : ew) << ")";
        return out.str();
    }

    const TGame& m_game;
    CPPLDeal m_record;
    std::string m_problem;
    bool m_deal = false;
    bool m_dealer = false;
    bool m_vulnerable = false;
    TGiven m_contract = TGiven::kMissing;
    TGiven m_declarer = TGiven::kMissing;
    bool m_passedOut = false;
    TCall m_bid = 0;
    int m_tagDoubling = 0;
    TPlayer m_declarerSeat = NOBODY;
    std::optional<std::size_t> m_auctionAt;
    std::optional<std::size_t> m_playAt;
    std::optional<std::size_t> m_contractAt;
    std::optional<std::size_t> m_declarerAt;
    // The entry being read, whose line a problem is told with.
    std::size_t m_at = 0;
    // The entry of each call of the auction.
    std::array<std::size_t, MAX_CALLS> m_callAt{};
    TPlayer m_playSeat = NOBODY;
};

} // namespace

int CPPLDeal::mCountPBNBoardsIn(std::string_view file)
{
    int games = 0;
    ForEachGame(Decode(file), [&games](const TGame&) {
        ++games;
        return true;
    });
    return games;
}

std::string CPBNFile::mTextProblem(std::string_view file)
{
    // UTF-16 text: its byte-order mark, or the zero bytes that stand beside
    // every character of plain text (no PBN text holds a zero byte).
    const std::string_view start = file.substr(0, 512);
    const auto zeros = static_cast<std::size_t>(std::count(start.begin(), start.end(), '\0'));
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF") || (start.size() >= 2 && zeros * 3 >= start.size()))
        return "it is UTF-16 text, and PBN files are read as UTF-8 or Latin-1 text";
    if (file.find('\r') != std::string_view::npos && file.find('\n') == std::string_view::npos)
        return "its lines end in CR alone, and PBN files are read with lines that end in LF or CR LF";
    return {};
}

CPBNFile::CPBNFile(std::string_view file) : CPBNFile(std::string(file)) {}

CPBNFile::CPBNFile(std::string&& file) : m_textProblem(mTextProblem(file))
{
    m_text = Decode(std::move(file));
    // Each game is read as it is found, and only what the list shows of it
    // is kept.
    ForEachGame(m_text, [this](const TGame& game) {
        CPPLDeal record;
        std::string problem;
        std::string description;
        std::size_t line = 0;
        if (CGameReader(game).mRead(record, &problem, &description, &line) == CPPLDeal::kDone) {
            m_names.push_back(std::move(record.m_Name));
            m_descriptions.push_back(std::move(description));
        } else {
            // The lines are counted from the file's first.
            m_names.push_back("Board " + (game.m_board.empty() ? std::string("?") : game.m_board));
            m_descriptions.push_back("Cannot be played: line " + std::to_string(line + 1) + ": " + problem);
        }
        m_problems.push_back(std::move(problem));
        m_places.emplace_back(game.m_begin, game.m_end);
        return true;
    }, [this](std::size_t line, bool atEnd) {
        m_problemsOutsideGames.push_back("line " + std::to_string(line + 1) + ": " + LooseCommentProblem(atEnd));
    });
    // A file that ends inside a tag ("[C" of a cut "[Contract ...]") was
    // cut short: its last game lacks what followed, and says so.
    const std::size_t lastText = m_text.find_last_not_of(" \t\r\n");
    if (lastText != std::string::npos && !m_places.empty() && m_places.back().second > lastText) {
        const std::size_t lineEnd = m_text.rfind('\n', lastText);
        const std::size_t lineStart = lineEnd == std::string::npos ? 0 : lineEnd + 1;
        const std::string_view line = Trim(std::string_view(m_text).substr(lineStart, lastText + 1 - lineStart));
        const std::optional<TEntry> tag = ParseTag(line);
        if (!line.empty() && line.front() == '[' && (!tag || !tag->m_whole) &&
            line.find(']') == std::string_view::npos) {
            const auto number =
                std::count(m_text.begin(), m_text.begin() + static_cast<std::ptrdiff_t>(lineStart), '\n') + 1;
            constexpr std::size_t kShown = 30;
            const std::string shown =
                "\"" + std::string(line.substr(0, kShown)) + (line.size() > kShown ? "...\"" : "\"");
            // Told on its line, as every other problem outside the games.
            const std::string cut =
                "line " + std::to_string(number) + ": the file is cut short inside a tag (" + shown + ")";
            m_descriptions.back() = "Cut short: " + m_descriptions.back();
            m_problemsOutsideGames.push_back(cut + ", and its last game lacks what followed");
        }
    }
    m_names.shrink_to_fit();
    m_descriptions.shrink_to_fit();
    m_problems.shrink_to_fit();
    m_places.shrink_to_fit();
}

int CPBNFile::mRead(int index, CPPLDeal& record, std::string* problem, int* line) const
{
    if (index < 0 || index >= mCount())
        return CPPLDeal::kNoSuchRecord;
    const auto [begin, end] = m_places[static_cast<std::size_t>(index)];
    const std::vector<TGame> games = GamesOfText(std::string_view(m_text).substr(begin, end - begin));
    // The lines of one game are that game alone.
    if (games.size() != 1)
        return CPPLDeal::kNoSuchRecord;
    std::size_t within = 0;
    const int result = CGameReader(games.front()).mRead(record, problem, nullptr, &within);
    // The line in the file: the game's lines begin after those before it
    // (the text keeps every line of the file, without its CRs).
    if (result != CPPLDeal::kDone && line)
        *line = static_cast<int>(std::count(m_text.begin(), m_text.begin() + static_cast<std::ptrdiff_t>(begin), '\n') +
                                 within + 1);
    return result;
}

int CPPLDeal::mListPBNBoardsIn(std::string_view file, std::vector<std::string>& names,
                               std::vector<std::string>& descriptions, std::vector<std::string>* problems)
{
    const CPBNFile listed(file);
    names = listed.mNames();
    descriptions = listed.mDescriptions();
    if (problems)
        *problems = listed.mProblems();
    return kDone;
}

int CPPLDeal::mReadPBNFrom(std::string_view file, int index, std::string* problem)
{
    if (index < 0)
        return kNoSuchRecord;
    int result = kNoSuchRecord;
    int at = 0;
    ForEachGame(Decode(file), [&](const TGame& game) {
        if (at++ < index)
            return true;
        result = CGameReader(game).mRead(*this, problem);
        return false;
    });
    return result;
}

int CPPLDeal::mCountPBNBoards(const std::filesystem::path& path)
{
    std::string file;
    return NPPLDeal::mReadFile(path, file) ? mCountPBNBoardsIn(file) : -1;
}

int CPPLDeal::mListPBNBoards(const std::filesystem::path& path, std::vector<std::string>& names,
                             std::vector<std::string>& descriptions, std::vector<std::string>* problems)
{
    names.clear();
    descriptions.clear();
    std::string file;
    if (!NPPLDeal::mReadFile(path, file))
        return kCannotOpen;
    return mListPBNBoardsIn(file, names, descriptions, problems);
}

int CPPLDeal::mReadPBN(const std::filesystem::path& path, int index, std::string* problem)
{
    std::string file;
    if (!NPPLDeal::mReadFile(path, file))
        return kCannotOpen;
    return mReadPBNFrom(file, index, problem);
}
