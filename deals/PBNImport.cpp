// Deals from PBN files, imported only.
//
// A file is a series of games, each a run of lines holding tag lines
// ("[Name "value"]", blanks tolerated) with the lines of the auction and
// play sections after their tags. A game ends at an empty line outside a
// comment, or where the next game's Event tag begins once this game has
// one. Comments ("{" to "}", over lines, and ";" to the end of a line) and
// "%" lines are skipped. Counting, listing and reading go by the same games.
//
// Text is UTF-8 when it all is (a byte-order mark skipped), else Latin-1;
// CR is dropped.
//
// A game reads when it has its Board, Deal, Dealer and Vulnerable tags, the
// deal is complete, the contract and declarer agree, the auction has at most
// 319 calls and every card played was held by its player, who followed suit.
// A missing or "?" Contract or Declarer reads as no contract (a hand record).
// Tags the reader does not use are kept in the commentary, one a line.

#include "deals/PPLDeal.h"

#include "deals/PPLDealPlay.h"
#include "platform/TextEncoding.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

struct TEntry {
    bool m_tag = false;
    std::string m_name;
    std::string m_value;
    // The tag line as it stands, or the visible text of another line.
    std::string m_text;
    // Where the tag ends on its line.
    std::size_t m_end = 0;
};

struct TGame {
    std::vector<TEntry> m_entries;
    bool m_hasEvent = false;
    std::string m_boardLine;
    bool m_hasBoard = false;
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
    if (!rest.empty() && rest.front() == '"') {
        for (i = 1; i < rest.size() && rest[i] != '"'; ++i) {
            if (rest[i] == '\\' && i + 1 < rest.size())
                ++i;
            entry.m_value += rest[i];
        }
    }
    const std::size_t close = rest.find(']', i);
    entry.m_end = line.size() - rest.size() + (close == std::string_view::npos ? rest.size() : close + 1);
    return entry;
}

// The file's games, in their order.
std::vector<TGame> Games(std::string_view file)
{
    const std::string text = Decode(file);
    std::vector<TGame> games;
    TGame game;
    bool open = false;
    bool inComment = false;
    const auto close = [&] {
        if (open)
            games.push_back(std::move(game));
        game = TGame();
        open = false;
    };

    // What stands outside comments, the comment state carried from line to
    // line.
    const auto visible = [&inComment](std::string_view line) {
        std::string shown;
        for (const char c : line) {
            if (inComment) {
                inComment = c != '}';
                continue;
            }
            if (c == '{') {
                inComment = true;
                continue;
            }
            if (c == ';')
                break;
            shown += c;
        }
        return shown;
    };

    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;

        if (!inComment && Trim(line).empty()) {
            close();
            continue;
        }
        if (!inComment && !line.empty() && line.front() == '%')
            continue;
        if (!inComment) {
            if (std::optional<TEntry> tag = ParseTag(line)) {
                if (tag->m_name == "Event") {
                    if (game.m_hasEvent)
                        close();
                    game.m_hasEvent = true;
                }
                if (tag->m_name == "Board" && !game.m_hasBoard) {
                    game.m_hasBoard = true;
                    game.m_boardLine = tag->m_text;
                }
                visible(line.substr(tag->m_end));
                game.m_entries.push_back(std::move(*tag));
                open = true;
                continue;
            }
        }
        TEntry data;
        data.m_text = visible(line);
        if (open && !Trim(data.m_text).empty())
            game.m_entries.push_back(std::move(data));
    }
    close();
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

// "N:AKQ.J32.T98.765 ..." into the deal; false for anything malformed or a
// deal that is not complete.
bool ParseDeal(std::string_view value, CDeal& deal)
{
    if (value.size() < 2 || value[1] != ':')
        return false;
    TPlayer seat = SeatOfLetter(value.substr(0, 1));
    if (seat == NOBODY)
        return false;
    deal = CDeal();
    int hands = 1;
    TSuit suit = SPADES;
    for (const char c : value.substr(2)) {
        if (c == ' ') {
            if (++hands > 4)
                return false;
            seat = (seat + 1) % 4;
            suit = SPADES;
        } else if (c == '.') {
            if (--suit < CLUBS)
                return false;
        } else {
            const int rank = RankOfLetter(c);
            if (rank == 0 || !deal.mAddCard(seat, TCard{suit, rank}))
                return false;
        }
    }
    return deal.mIsValid();
}

// A call token without its "!" and "?" marks: the call, or nullopt.
std::optional<TCall> CallOfToken(std::string token)
{
    while (!token.empty() && (token.back() == '!' || token.back() == '?'))
        token.pop_back();
    if (token == "Pass")
        return PASS;
    if (token == "X")
        return DOUBLE;
    if (token == "XX")
        return REDOUBLE;
    if (token.size() >= 2 && token[0] >= '1' && token[0] <= '7') {
        static constexpr std::string_view strains = "CDHSN";
        const std::size_t strain = strains.find(token[1]);
        if (strain != std::string_view::npos)
            return 16 * (token[0] - '0') + static_cast<int>(strain);
    }
    return std::nullopt;
}

enum class TGiven { kMissing, kEmpty, kValue };

class CGameReader {
public:
    explicit CGameReader(const TGame& game) : m_game(game) {}

    int mRead(CPPLDeal& out)
    {
        m_record.m_Contract = 0;
        m_record.m_Trump = 5;
        m_record.m_Declarer = NOBODY;
        const std::vector<TEntry>& entries = m_game.m_entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i].m_tag)
                continue;
            const std::size_t next = mNextTag(i);
            if (!mTag(entries[i], i, next))
                return CPPLDeal::kBadRecord;
        }
        if (!m_deal || !m_dealer || !m_vulnerable || !m_board)
            return CPPLDeal::kBadRecord;
        if (!mSettleContract())
            return CPPLDeal::kBadRecord;
        if (m_auctionAt && !mAuction(*m_auctionAt, mNextTag(*m_auctionAt)))
            return CPPLDeal::kBadRecord;
        if (m_record.m_Contract == 0)
            m_record.m_NextToPlay = (m_record.m_NumCalls + m_record.m_Dealer) % 4;
        const bool play = m_playAt && m_record.m_Contract != 0;
        if (play && !mPlay(*m_playAt, mNextTag(*m_playAt)))
            return CPPLDeal::kBadRecord;

        std::string commentary;
        for (std::size_t k = 0; k < m_commentary.size(); ++k) {
            if (m_playAt && k == m_playLine && play)
                continue;
            if (!commentary.empty())
                commentary += "\r\n";
            commentary += m_commentary[k];
        }
        m_record.m_Commentary = commentary;
        out = std::move(m_record);
        return CPPLDeal::kDone;
    }

private:
    std::size_t mNextTag(std::size_t i) const
    {
        std::size_t next = i + 1;
        while (next < m_game.m_entries.size() && !m_game.m_entries[next].m_tag)
            ++next;
        return next;
    }

    bool mTag(const TEntry& tag, std::size_t at, std::size_t)
    {
        const std::string& name = tag.m_name;
        const std::string& value = tag.m_value;
        if (name == "Event")
            return true;
        if (name == "Deal") {
            m_deal = true;
            return ParseDeal(value, m_record.m_Deal);
        }
        if (name == "Dealer") {
            m_dealer = true;
            m_record.m_Dealer = SeatOfLetter(value);
            return m_record.m_Dealer != NOBODY;
        }
        if (name == "Vulnerable") {
            m_vulnerable = true;
            const bool none = value == "None" || value == "Love" || value == "-";
            const bool both = value == "All" || value == "Both";
            m_record.m_Vulnerable[NORTH_SOUTH] = both || value == "NS";
            m_record.m_Vulnerable[EAST_WEST] = both || value == "EW";
            return none || both || value == "NS" || value == "EW";
        }
        if (name == "Contract")
            return mContract(value);
        if (name == "Declarer") {
            std::string_view seat = value;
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
            return m_declarerSeat != NOBODY;
        }
        if (name == "Board") {
            m_board = true;
            m_record.m_Name = tag.m_text;
            return true;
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
            m_playLine = m_commentary.size();
            m_commentary.push_back(tag.m_text);
            return true;
        }
        const int player = name == "North" ? NORTH : name == "East" ? EAST : name == "South" ? SOUTH : name == "West" ? WEST : NOBODY;
        if (player != NOBODY) {
            m_record.m_PlayerName[player] = value;
            return true;
        }
        m_commentary.push_back(tag.m_text);
        return true;
    }

    bool mContract(const std::string& value)
    {
        m_record.m_Doubling = 0;
        if (value == "?") {
            m_contract = TGiven::kMissing;
            return true;
        }
        if (value.empty() || value == "Pass") {
            m_contract = TGiven::kEmpty;
            m_bid = 0;
            return true;
        }
        m_contract = TGiven::kValue;
        if (value.size() < 2 || value[0] < '1' || value[0] > '7')
            return false;
        static constexpr std::string_view strains = "CDHSN";
        const std::size_t strain = strains.find(value[1]);
        if (strain == std::string_view::npos)
            return false;
        m_bid = 16 * (value[0] - '0') + static_cast<int>(strain);
        std::string_view rest = std::string_view(value).substr(2);
        if (strain == NOTRUMP && !rest.empty() && rest.front() == 'T')
            rest.remove_prefix(1);
        m_record.m_Doubling = rest.starts_with("XX") ? 2 : rest.starts_with("X") ? 1 : 0;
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
            return m_declarer == TGiven::kEmpty;
        if (m_declarer != TGiven::kValue)
            return false;
        m_record.m_Contract = m_bid;
        m_record.m_Trump = m_bid & 15;
        m_record.m_Declarer = m_declarerSeat;
        NPPLDeal::mStartPlay(m_record);
        return true;
    }

    bool mAuction(std::size_t from, std::size_t to)
    {
        int passes = 0;
        for (std::size_t i = from + 1; i < to; ++i) {
            for (const std::string& token : Tokens(m_game.m_entries[i].m_text)) {
                if (token == "*")
                    return true;
                if (token == "AP") {
                    for (int k = m_record.m_NumCalls == 0 ? 4 : 3; k > 0; --k) {
                        if (!mAppendCall(PASS))
                            return false;
                    }
                    return true;
                }
                const std::optional<TCall> call = CallOfToken(token);
                if (!call)
                    continue;
                if (!mAppendCall(*call))
                    return false;
                passes = *call == PASS ? passes + 1 : 0;
                if (passes == 4 || (passes == 3 && m_record.m_NumCalls >= 4))
                    return true;
            }
        }
        return true;
    }

    bool mAppendCall(TCall call)
    {
        if (m_record.m_NumCalls >= MAX_CALLS)
            return false;
        m_record.m_Calls[m_record.m_NumCalls++] = call;
        return true;
    }

    bool mPlay(std::size_t from, std::size_t to)
    {
        if (m_playSeat == NOBODY)
            return false;
        CDeal hands = m_record.m_Deal;
        bool cutShort = false;
        int tricks = 0;
        for (std::size_t i = from + 1; i < to && tricks < 13; ++i) {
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
            if (column.size() < 4 && !ended)
                return false;
            column.resize(4);
            const TPlayer leader = m_record.m_NextToPlay;
            for (int t = 0; t < 4; ++t) {
                const std::optional<TCard>& card = column[static_cast<std::size_t>((leader + t - m_playSeat + 8) % 4)];
                if (!card) {
                    cutShort = true;
                    continue;
                }
                // A card after one not played, or a card not held or a
                // revoke, is no play.
                if (cutShort || !NPPLDeal::mPlayCard(m_record, hands, *card))
                    return false;
            }
            ++tricks;
            if (ended)
                return true;
        }
        return true;
    }

    const TGame& m_game;
    CPPLDeal m_record;
    bool m_deal = false;
    bool m_dealer = false;
    bool m_vulnerable = false;
    bool m_board = false;
    TGiven m_contract = TGiven::kMissing;
    TGiven m_declarer = TGiven::kMissing;
    TCall m_bid = 0;
    TPlayer m_declarerSeat = NOBODY;
    std::optional<std::size_t> m_auctionAt;
    std::optional<std::size_t> m_playAt;
    TPlayer m_playSeat = NOBODY;
    std::size_t m_playLine = 0;
    std::vector<std::string> m_commentary;
};

} // namespace

int CPPLDeal::mCountPBNBoardsIn(std::string_view file) { return static_cast<int>(Games(file).size()); }

int CPPLDeal::mListPBNBoardsIn(std::string_view file, std::vector<std::string>& names,
                               std::vector<std::string>& descriptions)
{
    names.clear();
    descriptions.clear();
    for (const TGame& game : Games(file))
        names.push_back(game.m_boardLine);
    descriptions.assign(names.size(), std::string());
    return kDone;
}

int CPPLDeal::mReadPBNFrom(std::string_view file, int index)
{
    const std::vector<TGame> games = Games(file);
    if (index < 0 || static_cast<std::size_t>(index) >= games.size())
        return kNoSuchRecord;
    return CGameReader(games[static_cast<std::size_t>(index)]).mRead(*this);
}

int CPPLDeal::mCountPBNBoards(const std::filesystem::path& path)
{
    std::string file;
    return NPPLDeal::mReadFile(path, file) ? mCountPBNBoardsIn(file) : -1;
}

int CPPLDeal::mListPBNBoards(const std::filesystem::path& path, std::vector<std::string>& names,
                             std::vector<std::string>& descriptions)
{
    return NPPLDeal::mListFile(path, names, descriptions, &CPPLDeal::mListPBNBoardsIn);
}

int CPPLDeal::mReadPBN(const std::filesystem::path& path, int index)
{
    std::string file;
    if (!NPPLDeal::mReadFile(path, file))
        return kCannotOpen;
    return mReadPBNFrom(file, index);
}
