#include "deals/Match.h"

#include "analysis/RawScore.h"
#include "deals/MatchSaving.h"
#include "deals/PPLDealPlay.h"
#include "model/Call.h"
#include "platform/AsciiText.h"
#include "platform/AtomicFile.h"
#include "platform/FileDescriptor.h"
#include "platform/RegularFile.h"
#include "platform/TextEncoding.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The digits of the text in order, any other character skipped; 0 when it
// has none.
CVectorOfDigits DigitsOf(std::string_view text)
{
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    return digits.empty() ? CVectorOfDigits() : CVectorOfDigits(digits);
}

// The first characters of a text as one line of UTF-8: each line break (CR
// LF, CR or LF) a blank, "?" for a byte that begins no character.
std::string LineBytes(std::string_view text, std::size_t characters)
{
    std::string bytes;
    std::size_t at = 0;
    for (std::size_t count = 0; at < text.size() && count < characters; ++count) {
        if (text[at] == '\r' || text[at] == '\n') {
            at += text.substr(at, 2) == "\r\n" ? 2 : 1;
            bytes += ' ';
            continue;
        }
        const std::size_t length = CUt::mUtf8SequenceLength(text, at);
        bytes += length == 0 ? std::string("?") : std::string(text.substr(at, length));
        at += length == 0 ? 1 : length;
    }
    return bytes;
}

int LeadingInt(std::string_view line) { return CUt::mParseLeadingDecimalInt(line).value_or(0); }

// The tricks each side took on a board whose play record stops short of
// them (a claim or a concession ends the play before the thirteenth trick);
// the saved-deal file keeps only the cards played, so the match file keeps
// the tricks beside the board's score: "-200 7 6".
bool TricksBeyondPlay(const CPPLDeal& deal)
{
    return deal.m_TricksWon[NORTH_SOUTH] + deal.m_TricksWon[EAST_WEST] != deal.m_Trick;
}

std::string ScoreLine(int score, const CPPLDeal& deal)
{
    std::string line = std::to_string(score);
    if (TricksBeyondPlay(deal))
        line += " " + std::to_string(deal.m_TricksWon[NORTH_SOUTH]) + " " + std::to_string(deal.m_TricksWon[EAST_WEST]);
    return line;
}

// A score line: the score, and the tricks of both sides when two numbers
// follow it. Files written before the tricks were kept give the score alone;
// anything else after the score is passed over, as it always was.
void ReadScoreLine(std::string_view line, int& score, std::optional<std::pair<int, int>>& tricks)
{
    score = LeadingInt(line);
    tricks.reset();
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t at = 0;
    while (at < line.size() && blank(line[at]))
        ++at;
    if (at < line.size() && (line[at] == '-' || line[at] == '+'))
        ++at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9')
        ++at;
    const std::string_view rest = line.substr(at);
    const std::size_t first = rest.find_first_not_of(" \t");
    if (first == 0 || first == std::string_view::npos)
        return;
    const std::size_t gap = rest.find_first_of(" \t", first);
    if (gap == std::string_view::npos)
        return;
    const std::optional<int> ns = CUt::mParseDecimalInt(rest.substr(first, gap - first));
    const std::optional<int> ew = CUt::mParseDecimalInt(rest.substr(gap));
    if (ns && ew)
        tricks = std::pair{*ns, *ew};
}

// The tricks of the line given to the deal read from the deal file: false
// when they cannot be its tricks (fewer than its play gives a side, more
// than 13 in all, or a board without a contract).
bool GiveTricks(CPPLDeal& deal, const std::pair<int, int>& tricks)
{
    const auto [ns, ew] = tricks;
    // Each count checked alone first: two large counts overflow their sum.
    if (deal.m_Contract == 0 || ns < deal.m_TricksWon[NORTH_SOUTH] || ew < deal.m_TricksWon[EAST_WEST] ||
        ns > 13 || ew > 13 || ns + ew > 13)
        return false;
    deal.m_TricksWon[NORTH_SOUTH] = ns;
    deal.m_TricksWon[EAST_WEST] = ew;
    return true;
}

// What a board scores by its contract, tricks and vulnerability, as the
// table scored it (a match is scored as duplicate boards), when the score
// recorded is not one of them: "scores 130 (3D by South, 10 tricks taken,
// North-South vulnerable)"; empty when it is. A board claimed in a file
// written before the tricks were kept beside the score tells only the
// tricks of its play: any score of the tricks still to come stands.
std::string ScoreFault(const CPPLDeal& deal, int score)
{
    if (deal.m_Contract == 0)
        return score == 0 ? std::string() : "scores 0 (passed out)";
    static const char* const strains[5] = {"C", "D", "H", "S", "NT"};
    static const char* const seats[4] = {"North", "East", "South", "West"};
    static const char* const vulnerability[4] = {"nobody", "North-South", "East-West", "both"};
    const bool vulnerableNS = deal.m_Vulnerable[NORTH_SOUTH];
    const bool vulnerableEW = deal.m_Vulnerable[EAST_WEST];
    const TPlayer declarer = deal.m_Declarer;
    if (deal.m_Contract < 16 || deal.m_Contract > 116 || deal.m_Contract % 16 > NOTRUMP || declarer < NORTH ||
        declarer > WEST || deal.m_Doubling < 0 || deal.m_Doubling > 2)
        return "has no contract it can be scored by";
    const int level = BID_LEVEL(deal.m_Contract);
    const TStrain strain = BID_STRAIN(deal.m_Contract);
    const int taken = deal.m_TricksWon[declarer % 2];
    const int lost = deal.m_TricksWon[1 - declarer % 2];
    if (taken < 0 || lost < 0 || taken > 13 || lost > 13 || taken + lost > 13)
        return "has " + std::to_string(taken) + " tricks won by the declaring side and " + std::to_string(lost) +
               " by the defenders";
    const int most = taken + lost == 13 ? taken : 13 - lost;
    std::vector<int> scores;
    for (int tricks = taken; tricks <= most; ++tricks) {
        const int given =
            CRawScore::mComputeRawScore(declarer, level, strain, tricks, deal.m_Doubling, vulnerableNS, vulnerableEW);
        if (given == score)
            return {};
        scores.push_back(given);
    }
    const auto [low, high] = std::minmax_element(scores.begin(), scores.end());
    const std::string scored =
        *low == *high ? std::to_string(*low) : "from " + std::to_string(*low) + " to " + std::to_string(*high);
    const std::string contract = std::to_string(level) + strains[strain] +
                                 (deal.m_Doubling == 1 ? "X" : deal.m_Doubling == 2 ? "XX" : "") + " by " +
                                 seats[declarer];
    const std::string tricks = std::to_string(taken) + (most != taken ? " to " + std::to_string(most) : "");
    return "scores " + scored + " (" + contract + ", " + tricks + " tricks taken, " +
           vulnerability[(vulnerableNS ? 1 : 0) + (vulnerableEW ? 2 : 0)] + " vulnerable)";
}

// The lines of a text, each ended by a line feed (a CR before it dropped).
class CLines {
public:
    explicit CLines(std::string_view text) : m_text(text) {}

    // The next whole line; false at the end of the text or before a last
    // line without its line feed.
    bool mNext(std::string& line)
    {
        const std::size_t end = m_text.find('\n', m_at);
        if (end == std::string_view::npos)
            return false;
        line.assign(m_text.substr(m_at, end - m_at));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_at = end + 1;
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

CMatch::CMatch(int boards, int oldStyleStart, const std::string& newStyleStart, bool batchReplay, int scoringMethod,
               const std::string& firstPlayer)
    : m_boards(boards), m_oldStyleStart(oldStyleStart), m_newStyleStart(DigitsOf(newStyleStart)),
      m_batchReplay(batchReplay), m_scoringMethod(scoringMethod)
{
    mAddPlayer(firstPlayer);
}

void CMatch::mAddPlayer(const std::string& name)
{
    CMatchPlayer player;
    player.m_name = name;
    m_players.push_back(std::move(player));
}

bool CMatch::mAddPlayedDeal(const CTableSupervisor& table, int score)
{
    if (m_players.empty())
        return false;
    CPPLDeal deal;
    if (deal.mCaptureFromTable(table) != CPPLDeal::kDone)
        return false;
    deal.m_PartScore = CFixedLenVecPartnership2<int>();
    deal.m_LastCriticalTrick = 0;
    deal.m_Name = kDealName;
    deal.m_Description = kDealName;
    CMatchPlayer& player = m_players.back();
    player.m_scores.push_back(score);
    player.m_deals.push_back(std::move(deal));
    ++player.m_boardsPlayed;
    return true;
}

std::string CMatch::mGetPlayerName(int player) const { return m_players.at(static_cast<std::size_t>(player)).m_name; }

CPPLDeal CMatch::mGetPlayedDeal(int player, int board) const
{
    return m_players.at(static_cast<std::size_t>(player)).m_deals.at(static_cast<std::size_t>(board));
}

int CMatch::mCurrentBoardValue() const { return m_players.empty() ? 0 : m_players.back().m_boardsPlayed; }

std::filesystem::path CMatch::mDealFile(const std::filesystem::path& matchFile)
{
    std::string path = matchFile.string();
    std::string ending = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    for (char& c : ending)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ending == ".mtc")
        path.resize(path.size() - 4);
    return path + ".mpl";
}

std::string CMatch::mMatchText() const
{
    std::string text;
    const auto line = [&text](const std::string& value) { text += value + "\n"; };
    line(std::to_string(kVersion));
    line(std::to_string(m_boards));
    line(std::to_string(m_players.size()));
    line(std::to_string(m_oldStyleStart));
    line(m_newStyleStart.mToString().empty() ? "0" : m_newStyleStart.mToString());
    line(m_batchReplay ? "1" : "0");
    line(std::to_string(m_scoringMethod));
    for (const CMatchPlayer& player : m_players) {
        line(LineBytes(player.m_name, kNameLength));
        line(std::to_string(player.m_boardsPlayed));
        for (std::size_t board = 0; board < player.m_scores.size(); ++board)
            line(board < player.m_deals.size() ? ScoreLine(player.m_scores[board], player.m_deals[board])
                                               : std::to_string(player.m_scores[board]));
    }
    line(LineBytes(m_commentary, kCommentaryLength));
    return text;
}

std::string CMatch::mDealFileBytes() const
{
    std::string bytes(CPPLDeal::kHeaderSize, '\0');
    CPPLDeal::mWriteU16(CPPLDeal::kHeaderValue, reinterpret_cast<unsigned char*>(bytes.data()));
    for (const CMatchPlayer& player : m_players) {
        for (const CPPLDeal& deal : player.m_deals)
            bytes += deal.mPPLRecordBytes();
    }
    return bytes;
}

std::filesystem::path NMatchSaving::mSavingMark(const std::filesystem::path& matchFile)
{
    std::filesystem::path mark = matchFile;
    mark += ".saving";
    return mark;
}

void NMatchSaving::mRemoveTemporaries(const std::filesystem::path& matchFile)
{
    for (const std::filesystem::path& file :
         {matchFile, CMatch::mDealFile(matchFile), NMatchSaving::mSavingMark(matchFile)})
        CAtomicFile::mRemoveTemporaries(file, kTemporaryMark);
}

namespace {

// A line of the mark: the file's name in it ("deals" or "match") and the
// device and inode of the new file, as the file has them once its rename is
// done.
std::string MarkLine(std::string_view name, const NRegularFile::TFileStamp& stamp)
{
    return std::string(name) + " " + std::to_string(stamp.m_device) + " " + std::to_string(stamp.m_inode) + "\n";
}

// How many of the mark's files are in place, in the order of the renames
// (the deal file, then the match file); nothing when the mark is no mark
// of a save.
std::optional<int> RenamesDone(const std::filesystem::path& matchFile)
{
    constexpr std::size_t kMaxMarkBytes = 256;
    std::string text;
    if (NRegularFile::mRead(NMatchSaving::mSavingMark(matchFile), text, kMaxMarkBytes) != NRegularFile::TRead::kRead)
        return std::nullopt;
    const std::size_t split = text.find('\n') + 1;
    const std::string_view deals = std::string_view(text).substr(0, split);
    const std::string_view match = std::string_view(text).substr(split);
    if (split == 0 || !deals.starts_with("deals ") || !match.starts_with("match ") ||
        match.find('\n') + 1 != match.size())
        return std::nullopt;
    const auto done = [](std::string_view line, std::string_view name, const std::filesystem::path& file) {
        const NRegularFile::TFileStamp stamp = NRegularFile::mStamp(file);
        return stamp.m_exists && line == MarkLine(name, stamp);
    };
    const bool dealsDone = done(deals, "deals", CMatch::mDealFile(matchFile));
    const bool matchDone = done(match, "match", matchFile);
    if (matchDone && !dealsDone)
        return std::nullopt;
    return static_cast<int>(dealsDone) + static_cast<int>(matchDone);
}

} // namespace

namespace {

// The lock a match's folder is held with while a save puts its files in
// place (exclusive) and while a load reads them (shared): the renames of
// two saves never interleave, and a load never reads a pair one save is
// halfway through renaming. Held for as long as its owner lives; a program
// that ends lets go of it. A folder that cannot be locked (a file system
// without locks) is used unlocked, as before.
class CFolderLock {
public:
    enum class EResult { kHeld, kBusy, kUnlocked };

    // Waits at most `wait` for the other holders.
    CFolderLock(const std::filesystem::path& file, bool exclusive, std::chrono::milliseconds wait)
    {
        const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
        m_fd = CFileDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!m_fd.mIsOpen())
            return;
        const auto until = std::chrono::steady_clock::now() + wait;
        for (;;) {
            if (::flock(m_fd.mGet(), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) {
                m_result = EResult::kHeld;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                m_fd.mClose();
                return;
            }
            if (std::chrono::steady_clock::now() >= until) {
                m_result = EResult::kBusy;
                m_fd.mClose();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    EResult mResult() const { return m_result; }

private:
    CFileDescriptor m_fd;
    EResult m_result = EResult::kUnlocked;
};

// How long a save waits for another save of the folder to put its files in
// place (a matter of milliseconds: only a program stopped in the middle
// holds it longer), and a load for the same.
constexpr std::chrono::milliseconds kSaveWait{5000};
constexpr std::chrono::milliseconds kLoadWait{1000};

// Removes the mark when it is the one this save put in place (the same
// file), none that another save put there.
void RemoveOwnMark(const std::filesystem::path& mark, const NRegularFile::TFileStamp& own)
{
    struct stat named{};
    if (::lstat(mark.c_str(), &named) == 0 && named.st_dev == own.m_device && named.st_ino == own.m_inode)
        ::unlink(mark.c_str());
}

} // namespace

int CMatch::mSave(const std::filesystem::path& matchFile) const
{
    const std::filesystem::path dealFile = mDealFile(matchFile);
    const std::filesystem::path mark = NMatchSaving::mSavingMark(matchFile);
    using NMatchSaving::kTemporaryMark;
    // What a save killed before its renames left behind goes first.
    NMatchSaving::mRemoveTemporaries(matchFile);
    std::string error;
    CAtomicFile::CPendingReplacement deals;
    CAtomicFile::CPendingReplacement match;
    CAtomicFile::CPendingReplacement markFile;
    if (!CAtomicFile::mPrepare(dealFile, mDealFileBytes(), deals, error, kTemporaryMark) ||
        !CAtomicFile::mPrepare(matchFile, mMatchText(), match, error, kTemporaryMark) ||
        !CAtomicFile::mPrepare(mark, MarkLine("deals", deals.mStamp()) + MarkLine("match", match.mStamp()), markFile,
                               error, kTemporaryMark))
        return kCannotWrite;
    const NRegularFile::TFileStamp ownMark = markFile.mStamp();

    // One save at a time puts its files in place: another save's renames
    // never come between this one's.
    const CFolderLock lock(matchFile, true, kSaveWait);
    if (lock.mResult() == CFolderLock::EResult::kBusy)
        return kCannotWrite;

    // What the deal file holds, to be put back should the match file not be
    // replaced after it.
    enum { kNoDeals, kDeals, kUnknown } old = kNoDeals;
    std::string oldDeals;
    std::error_code code;
    const auto status = std::filesystem::symlink_status(dealFile, code);
    if (std::filesystem::exists(status))
        old = std::filesystem::is_regular_file(status) && NPPLDeal::mReadFile(dealFile, oldDeals) ? kDeals : kUnknown;

    // The two files are put in place one after the other. Until both are,
    // the mark beside them names the new files, so that an end between the
    // two renames leaves a pair that is reported, not read as one match,
    // while an end before the first or after the second leaves a pair that
    // belongs together. The mark stays locked while this save lasts, and
    // the save removes its own mark only.
    if (!markFile.mCommit(error))
        return kCannotWrite;
    if (!deals.mCommit(error)) {
        RemoveOwnMark(mark, ownMark);
        return kCannotWrite;
    }
    if (!match.mCommit(error)) {
        // The old deal file goes back, whole or not at all; the mark stays
        // when it cannot.
        const bool restored = old == kDeals    ? CAtomicFile::mReplace(dealFile, oldDeals, error, kTemporaryMark)
                              : old == kNoDeals ? std::filesystem::remove(dealFile, code)
                                                : false;
        if (restored)
            RemoveOwnMark(mark, ownMark);
        return kCannotWrite;
    }
    RemoveOwnMark(mark, ownMark);
    return kDone;
}

namespace {

// A line's text as a message shows it: its first characters, in quotes.
std::string ShownLine(std::string_view line)
{
    constexpr std::size_t kShown = 40;
    std::string text = CUt::mUtf8OrWindows1252(LineBytes(line, kShown));
    if (line.size() > kShown)
        text += "...";
    return "\"" + text + "\"";
}

// Why a deal of the deal file cannot be read: missing, cut short, no
// saved-deal file, or the record's own fault.
std::string DealFault(std::string_view dealFile, const std::string& dealFileName, int index, int result)
{
    const std::string deal = "deal " + std::to_string(index + 1) + " of " + dealFileName;
    if (dealFile.empty())
        return dealFileName + " holds no deal";
    if (result == CPPLDeal::kNoSuchRecord) {
        const std::size_t cut = CPPLDeal::mCutPPLRecordBytes(dealFile);
        const int whole = CPPLDeal::mCountPPLRecordsIn(dealFile);
        if (cut != 0 && index == whole)
            return deal + " is cut short (" + std::to_string(cut) + " of its " +
                   std::to_string(CPPLDeal::kRecordSize) + " bytes)";
        return dealFileName + " holds " + std::to_string(whole) + (whole == 1 ? " whole deal" : " whole deals") +
               ", not deal " + std::to_string(index + 1) + (cut != 0 ? " (it is cut short)" : "");
    }
    std::string text = CPPLDeal::mResultText(result);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return deal + ": " + text;
}

} // namespace

int CMatch::mLoadFrom(std::string_view matchText, std::string_view dealFile)
{
    std::string why;
    return mLoadFrom(matchText, dealFile, why);
}

int CMatch::mLoadFrom(std::string_view matchText, std::string_view dealFile, std::string& why,
                      const std::string& dealFileName)
{
    why.clear();
    CLines lines(matchText);
    std::string line;
    int lineNumber = 0;
    // The next line, which should hold `what`; false, with the reason, at
    // the end of the file.
    const auto next = [&](const std::string& what) {
        if (!lines.mNext(line)) {
            why = "the file is cut short: it ends " +
                  (lineNumber == 0 ? std::string("before its first line")
                                   : "after line " + std::to_string(lineNumber)) +
                  ", before " + what + " (line " + std::to_string(lineNumber + 1) + ")";
            return false;
        }
        ++lineNumber;
        return true;
    };
    if (matchText.empty()) {
        why = "the file is empty";
        return kNotAMatch;
    }
    if (!lines.mNext(line)) {
        const bool version = LeadingInt(matchText) == kVersion;
        why = version ? "the file is cut short: it ends inside line 1, before the match's settings"
                      : "line 1 holds " + ShownLine(matchText) + ", not the match version " +
                            std::to_string(kVersion) + ": it is no match file";
        return version ? kCutShort : kNotAMatch;
    }
    lineNumber = 1;
    if (LeadingInt(line) != kVersion) {
        why = "line 1 holds " + ShownLine(line) + ", not the match version " + std::to_string(kVersion) +
              ": it is no match file";
        return kNotAMatch;
    }

    CMatch match;
    int values[6] = {};
    std::string newStyle;
    std::string counts[2];
    const char* const settings[6] = {"the number of boards",         "the number of players",
                                     "the old-style starting number", "the new-style starting number",
                                     "the batch replay setting",      "the scoring method"};
    for (int i = 0; i < 6; ++i) {
        if (!next(settings[i]))
            return kCutShort;
        values[i] = LeadingInt(line);
        if (i == 3)
            newStyle = line;
        if (i < 2)
            counts[i] = line;
    }
    match.m_boards = values[0];
    const int players = values[1];
    match.m_oldStyleStart = values[2];
    match.m_newStyleStart = DigitsOf(newStyle);
    match.m_batchReplay = values[4] != 0;
    match.m_scoringMethod = values[5];
    const int boards = match.m_boards;
    if (boards != 1 && boards != 2 && boards != 4 && boards != 8 && boards != 16) {
        why = "line 2 holds " + ShownLine(counts[0]) + ": a match has 1, 2, 4, 8 or 16 boards";
        return kBadCounts;
    }
    if (players < 1) {
        why = "line 3 holds " + ShownLine(counts[1]) + ": a match has at least one player";
        return kBadCounts;
    }

    for (int i = 0; i < players; ++i) {
        const std::string player = "player " + std::to_string(i + 1);
        CMatchPlayer record;
        if (!next(player + "'s name"))
            return kCutShort;
        record.m_name = CUt::mUtf8OrWindows1252(line);
        if (!next(player + "'s number of boards played"))
            return kCutShort;
        record.m_boardsPlayed = LeadingInt(line);
        // Only finished runs are saved.
        if (record.m_boardsPlayed != boards) {
            why = "line " + std::to_string(lineNumber) + " holds " + ShownLine(line) + ": " + player + " (" +
                  ShownLine(record.m_name) + ") should have played all " + std::to_string(boards) + " boards";
            return kBadCounts;
        }
        for (int j = 0; j < boards; ++j) {
            const std::string board = "board " + std::to_string(j + 1);
            if (!next(player + "'s score of " + board))
                return kCutShort;
            int score = 0;
            std::optional<std::pair<int, int>> tricks;
            ReadScoreLine(line, score, tricks);
            CPPLDeal deal;
            const int index = i * boards + j;
            const int read = deal.mReadPPLFrom(dealFile, index);
            if (read != CPPLDeal::kDone) {
                why = board + " of " + player + ": " + DealFault(dealFile, dealFileName, index, read);
                return kBadDeal;
            }
            if (tricks && !GiveTricks(deal, *tricks)) {
                why = "line " + std::to_string(lineNumber) + " holds " + ShownLine(line) + ": " + board + " of " +
                      player + " cannot have ended with " + std::to_string(tricks->first) +
                      " tricks for North-South and " + std::to_string(tricks->second) + " for East-West";
                return kBadCounts;
            }
            if (const std::string fault = ScoreFault(deal, score); !fault.empty()) {
                why = "line " + std::to_string(lineNumber) + " holds " + ShownLine(line) + ": " + board + " of " +
                      player + " (" + ShownLine(record.m_name) + ") " + fault;
                return kBadCounts;
            }
            record.m_scores.push_back(score);
            record.m_deals.push_back(std::move(deal));
        }
        match.m_players.push_back(std::move(record));
    }
    if (!next("the commentary"))
        return kCutShort;
    match.m_commentary = CUt::mUtf8OrWindows1252(line);
    *this = std::move(match);
    return kDone;
}

int CMatch::mLoad(const std::filesystem::path& matchFile)
{
    std::string why;
    return mLoad(matchFile, why);
}

int CMatch::mLoad(const std::filesystem::path& matchFile, std::string& why)
{
    why.clear();
    // A save cut short between its renames is reported; a mark that shows
    // none of them or both done is dropped, unless a save under way holds
    // it. What a killed save left behind goes in either case, once the mark
    // has been compared with the files.
    const std::filesystem::path mark = NMatchSaving::mSavingMark(matchFile);
    // No save puts its files in place while they are read; one that takes
    // longer than a moment is reported as under way.
    const CFolderLock lock(matchFile, false, kLoadWait);
    if (lock.mResult() == CFolderLock::EResult::kBusy) {
        NMatchSaving::mRemoveTemporaries(matchFile);
        return NMatchSaving::kPairMayNotMatch;
    }
    std::error_code code;
    const bool marked = std::filesystem::exists(std::filesystem::symlink_status(mark, code));
    const std::optional<int> done = marked ? RenamesDone(matchFile) : 0;
    NMatchSaving::mRemoveTemporaries(matchFile);
    if (marked && (!done || *done == 1 || !CAtomicFile::mRemoveUnlessHeld(mark)))
        return NMatchSaving::kPairMayNotMatch;
    std::string text;
    if (!NPPLDeal::mReadFile(matchFile, text)) {
        why = "it cannot be read";
        return kCannotOpen;
    }
    const std::filesystem::path dealFile = mDealFile(matchFile);
    std::string deals;
    const bool dealsRead = NPPLDeal::mReadFile(dealFile, deals);
    const int loaded = mLoadFrom(text, deals, why, "its deal file " + dealFile.filename().string());
    // A deal file that is there but cannot be read is told as such.
    if (loaded == kBadDeal && !dealsRead) {
        std::error_code code;
        why = "its deal file " + dealFile.filename().string() +
              (std::filesystem::exists(std::filesystem::symlink_status(dealFile, code)) ? " cannot be read"
                                                                                       : " is missing");
    } else if (loaded == kBadDeal && deals.empty()) {
        why = "its deal file " + dealFile.filename().string() + " is empty";
    }
    return loaded;
}
