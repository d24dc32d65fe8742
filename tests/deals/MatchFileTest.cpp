// Match files: the match text and its deal file line by line and byte by
// byte, what a load gives back, saving again after a player joined, the
// files a load refuses (leaving the match as it was), and a save that fails.

#include "deals/Match.h"
#include "deals/MatchSaving.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "tests/deals/PPLDealTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <csignal>
#include <iterator>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

using namespace test;

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

const char* const kLongAuction =
    "1C X XX 1D X XX 1H X XX 1S X XX 1NT X XX 2C X XX 2D X XX 2H X XX 2S X XX 2NT X XX 3C X P P P";

// A board finished at a table: the deal, its auction or contract, some cards.
struct TBoard {
    std::string_view deal;
    const char* auction;
    TPlayer declarer;
    const char* contract;
    std::string cards;
};

const TBoard kFourSpades{kRecordDeal, "1S P 2D P 2S P 4S P P P", NOBODY, "", "AD 3D 5D 9D KD 4D 6D TD"};
const TBoard kGrandSlam{kOneSuitEach, "", NORTH, "7S", AllCardsOfOneSuitEach()};
const TBoard kThreeNotrumpRedoubled{kRecordDeal, "P P 1D P 1S P 3NT X XX P P P", NOBODY, "", "7H"};
const TBoard kLongAuctionBoard{kRecordDeal, kLongAuction, NOBODY, "", "3H"};

// Plays the board at a fresh table (part scores given) and records it.
void Play(CMatch& match, const TBoard& board, int score)
{
    CTableDriver table;
    table.m_command.m_partScoreNS = 60;
    ASSERT_EQ(table.mDeal(board.deal, NORTH), 0);
    if (*board.contract)
        ASSERT_EQ(table.mSpecifyContract(board.declarer, board.contract), 0);
    else
        ASSERT_EQ(table.mForceCalls(board.auction), 0);
    ASSERT_EQ(table.mPlay(board.cards), 0);
    ASSERT_TRUE(match.mAddPlayedDeal(*table, score));
}

// Two players who played two boards each.
CMatch TwoPlayers()
{
    CMatch match(2, 17, "0", false, 0, "Ann");
    Play(match, kFourSpades, 420);
    Play(match, kGrandSlam, 1510);
    match.mAddPlayer("Vizozu Tolvane");
    Play(match, kThreeNotrumpRedoubled, -600);
    Play(match, kLongAuctionBoard, -800);
    match.mSetCommentary("Tuesday's match");
    return match;
}

} // namespace

TEST(MatchFileTest, TwoPlayersOfTwoBoardsMakeSixteenLinesAndFourRecords)
{
    CTempDir folder;
    const auto path = folder / "club.mtc";
    const CMatch match = TwoPlayers();
    ASSERT_EQ(match.mSave(path), 0);
    EXPECT_EQ(Lines(Contents(path)),
              (std::vector<std::string>{"150001", "2", "2", "17", "0", "0", "0", "Ann", "2", "420", "1510",
                                        "Vizozu Tolvane", "2", "-600", "-800", "Tuesday's match"}));
    const std::string deals = Contents(folder / "club.mpl");
    ASSERT_EQ(deals.size(), 2u + 4 * 772);
    EXPECT_EQ(deals.substr(0, 2), "\x01\x04");
    EXPECT_EQ(deals.substr(2 + 2 * 772, 772), match.mGetPlayedDeal(1, 0).mPPLRecordBytes());

    CMatch loaded;
    ASSERT_EQ(loaded.mLoad(path), 0);
    EXPECT_EQ(loaded.m_boards, 2);
    EXPECT_EQ(loaded.m_oldStyleStart, 17);
    EXPECT_FALSE(loaded.mUsesNewStyleNumbers());
    EXPECT_EQ(loaded.mPlayerCount(), 2);
    EXPECT_EQ(loaded.mGetPlayerName(0), "Ann");
    EXPECT_EQ(loaded.mGetPlayerName(1), "Vizozu Tolvane");
    EXPECT_EQ(loaded.m_players[0].m_scores, (std::vector<int>{420, 1510}));
    EXPECT_EQ(loaded.m_players[1].m_scores, (std::vector<int>{-600, -800}));
    EXPECT_EQ(loaded.mCurrentBoardValue(), 2);
    EXPECT_EQ(loaded.mGetDealText(), "Tuesday's match");
    for (int player = 0; player < 2; ++player) {
        for (int board = 0; board < 2; ++board) {
            SCOPED_TRACE(testing::Message() << "player " << player << " board " << board);
            const CPPLDeal saved = match.mGetPlayedDeal(player, board);
            const CPPLDeal back = loaded.mGetPlayedDeal(player, board);
            EXPECT_EQ(back.m_Contract, saved.m_Contract);
            EXPECT_EQ(back.m_Declarer, saved.m_Declarer);
            EXPECT_EQ(back.m_Doubling, saved.m_Doubling);
            EXPECT_EQ(back.m_TricksWon, saved.m_TricksWon);
            EXPECT_EQ(back.m_Trick * 4 + back.m_CardInTrick, saved.m_Trick * 4 + saved.m_CardInTrick);
            EXPECT_EQ(back.m_Name, "TolvaneMat");
            EXPECT_EQ(back.m_PartScore, CFixedLenVecPartnership2<int>());
        }
    }
    EXPECT_EQ(loaded.mGetPlayedDeal(1, 0).m_Doubling, 2);
    EXPECT_EQ(loaded.mGetPlayedDeal(0, 1).m_TricksWon[NORTH_SOUTH], 13);
    // Thirty-five calls: the contract and the play, no auction.
    const CPPLDeal longAuction = loaded.mGetPlayedDeal(1, 1);
    EXPECT_EQ(match.mGetPlayedDeal(1, 1).m_NumCalls, 35);
    EXPECT_EQ(longAuction.m_NumCalls, 0);
    EXPECT_EQ(longAuction.m_Contract, CallFromText("3C"));
    EXPECT_EQ(longAuction.m_Doubling, 1);
    EXPECT_EQ(longAuction.m_CardInTrick, 1);
    EXPECT_THROW(loaded.mGetPlayedDeal(2, 0), std::out_of_range);
}

TEST(MatchFileTest, RecordedDealsAreNamedAndHaveNoPartScores)
{
    CMatch match(1, 5, "", false, 2, "Ann");
    EXPECT_EQ(match.mCurrentBoardValue(), 0);
    Play(match, kFourSpades, 0);
    const CPPLDeal deal = match.mGetPlayedDeal(0, 0);
    EXPECT_EQ(deal.m_Name, "TolvaneMatchDeal");
    EXPECT_EQ(deal.m_Description, "TolvaneMatchDeal");
    EXPECT_EQ(deal.m_PartScore, CFixedLenVecPartnership2<int>());
    EXPECT_EQ(deal.m_LastCriticalTrick, 0);
    EXPECT_EQ(match.mCurrentBoardValue(), 1);

    // A table without a deal records nothing.
    CTableDriver empty;
    EXPECT_FALSE(match.mAddPlayedDeal(*empty, 100));
    EXPECT_EQ(match.mCurrentBoardValue(), 1);
    EXPECT_EQ(match.m_players[0].m_scores.size(), 1u);
}

// A board claimed before its last trick: the tricks come back as the table
// gave them, not as the play record (which stops at the claim) rebuilds
// them; a file written before the tricks were kept still reads, and tricks
// the board cannot have ended with are refused.
TEST(MatchFileTest, AClaimedBoardKeepsItsTricks)
{
    CTempDir folder;
    const auto path = folder / "claimed.mtc";
    CMatch match(1, 5, "", false, 0, "Ann");
    {
        // 4S by North; two diamond tricks, the second to East-West, then
        // North-South claim eight of the eleven left.
        CTableDriver table;
        ASSERT_EQ(table.mDeal(kFourSpades.deal, NORTH), 0);
        ASSERT_EQ(table.mForceCalls(kFourSpades.auction), 0);
        ASSERT_EQ(table.mPlay(kFourSpades.cards), 0);
        ASSERT_EQ(table.mClaim(NORTH_SOUTH, 8), 0);
        ASSERT_TRUE(match.mAddPlayedDeal(*table, -100));
    }
    const CPPLDeal claimed = match.mGetPlayedDeal(0, 0);
    ASSERT_EQ(claimed.m_Trick, 2);
    const CFixedLenVecPartnership2<int> tricks = claimed.m_TricksWon;
    ASSERT_EQ(tricks[NORTH_SOUTH] + tricks[EAST_WEST], 13);
    ASSERT_EQ(match.mSave(path), 0);
    const std::vector<std::string> lines = Lines(Contents(path));
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[9], "-100 " + std::to_string(tricks[NORTH_SOUTH]) + " " + std::to_string(tricks[EAST_WEST]));
    CMatch loaded;
    ASSERT_EQ(loaded.mLoad(path), 0);
    EXPECT_EQ(loaded.m_players[0].m_scores, std::vector<int>{-100});
    EXPECT_EQ(loaded.mGetPlayedDeal(0, 0).m_TricksWon, tricks);
    EXPECT_EQ(loaded.mGetPlayedDeal(0, 0).m_Trick, 2);
    // Saved again as it was loaded: the same files.
    const std::string text = Contents(path);
    ASSERT_EQ(loaded.mSave(path), 0);
    EXPECT_EQ(Contents(path), text);

    // The score line as files may hold it: by the play record alone, East-
    // West took both tricks played.
    CPPLDeal byPlay;
    ASSERT_EQ(byPlay.mReadPPLRecord(claimed.mPPLRecordBytes()), 0);
    ASSERT_EQ(byPlay.m_TricksWon[NORTH_SOUTH], 0);
    ASSERT_EQ(byPlay.m_TricksWon[EAST_WEST], 2);
    // The score must be one the tricks give: four spades by North not
    // vulnerable, two down -100, made 420, all thirteen lost -500.
    const struct {
        const char* line;
        int result;
        int ns;
        int ew;
        int score;
    } cases[] = {
        {"-100", 0, 0, 2, -100},       // written before the tricks were kept
        {"420 10 3", 0, 10, 3, 420},   // claimed
        {"-500 0 13", 0, 0, 13, -500}, // conceded
        {"-100 trick", 0, 0, 2, -100}, // text after the score, passed over as ever
        {"-100 10 3 1", 0, 0, 2, -100}, // no pair of numbers
        {"-450 10 3", 6, 0, 0, 0},     // not what ten tricks score
        {"-100 12 1", 6, 0, 0, 0},     // fewer than East-West took in play
        {"-100 10 4", 6, 0, 0, 0},     // fourteen tricks
        {"-100 -1 14", 6, 0, 0, 0},
        {"420 1505015700 650150001", 6, 0, 0, 0}, // counts whose sum overflows
    };
    std::vector<std::string> edited = lines;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        edited[9] = c.line;
        std::string file;
        for (const std::string& line : edited)
            file += line + "\n";
        Write(path, file);
        CMatch back;
        ASSERT_EQ(back.mLoad(path), c.result);
        if (c.result == 0) {
            EXPECT_EQ(back.m_players[0].m_scores, std::vector<int>{c.score});
            EXPECT_EQ(back.mGetPlayedDeal(0, 0).m_TricksWon[NORTH_SOUTH], c.ns);
            EXPECT_EQ(back.mGetPlayedDeal(0, 0).m_TricksWon[EAST_WEST], c.ew);
        }
    }

    // A board played out gives its score alone; a passed-out board given
    // tricks is refused.
    CMatch passedOut(1, 5, "", false, 0, "Bo");
    {
        CTableDriver table;
        ASSERT_EQ(table.mDeal(kRecordDeal, NORTH), 0);
        ASSERT_EQ(table.mForceCalls("P P P P"), 0);
        ASSERT_TRUE(passedOut.mAddPlayedDeal(*table, 0));
    }
    ASSERT_EQ(passedOut.mSave(path), 0);
    edited = Lines(Contents(path));
    EXPECT_EQ(edited[9], "0");
    edited[9] = "0 0 0";
    std::string file;
    for (const std::string& line : edited)
        file += line + "\n";
    Write(path, file);
    CMatch back;
    EXPECT_EQ(back.mLoad(path), CMatch::kBadCounts);
}

TEST(MatchFileTest, SavedAgainAfterAThirdPlayerEachPlayerHasItsOwnDeals)
{
    CTempDir folder;
    const auto path = folder / "club.MTC";
    CMatch match = TwoPlayers();
    ASSERT_EQ(match.mSave(path), 0);
    match.mAddPlayer("Bo");
    Play(match, kGrandSlam, 1510);
    Play(match, kFourSpades, 450);
    ASSERT_EQ(match.mSave(path), 0);
    EXPECT_EQ(Contents(folder / "club.mpl").size(), 2u + 6 * 772);

    CMatch loaded;
    ASSERT_EQ(loaded.mLoad(path), 0);
    ASSERT_EQ(loaded.mPlayerCount(), 3);
    for (int player = 0; player < 3; ++player) {
        for (int board = 0; board < 2; ++board) {
            // As the deal file keeps it (the long auction left out).
            CPPLDeal kept;
            ASSERT_EQ(kept.mReadPPLRecord(match.mGetPlayedDeal(player, board).mPPLRecordBytes()), 0);
            EXPECT_EQ(loaded.mGetPlayedDeal(player, board).mPPLRecordBytes(), kept.mPPLRecordBytes());
        }
    }
}

TEST(MatchFileTest, NamesAndCommentaryAreOneLineEach)
{
    CTempDir folder;
    const auto path = folder / "long.mtc";
    CMatch match(1, 3, "", true, 1, "Sixteen letters!");
    Play(match, kFourSpades, 420);
    match.mSetCommentary("First line\r\nsecond line\nthird " + std::string(600, 'x'));
    ASSERT_EQ(match.mSave(path), 0);
    CMatch loaded;
    ASSERT_EQ(loaded.mLoad(path), 0);
    EXPECT_EQ(loaded.mGetPlayerName(0), "Sixteen letters");
    EXPECT_TRUE(loaded.m_batchReplay);
    EXPECT_EQ(loaded.m_scoringMethod, 1);
    const std::string commentary = loaded.mGetDealText();
    EXPECT_EQ(commentary.size(), 539u);
    EXPECT_EQ(commentary.substr(0, 30), "First line second line third x");

    // Names are written in UTF-8; a Windows-1252 name reads too.
    CMatch accented(1, 3, "", false, 0, "Zoë Brontë");
    Play(accented, kFourSpades, 420);
    ASSERT_EQ(accented.mSave(path), 0);
    ASSERT_EQ(loaded.mLoad(path), 0);
    EXPECT_EQ(loaded.mGetPlayerName(0), "Zoë Brontë");
    std::string text = Contents(path);
    text.replace(text.find("Zoë Brontë"), std::string("Zoë Brontë").size(), "Zo\xEB Bront\xEB");
    Write(path, text);
    ASSERT_EQ(loaded.mLoad(path), 0);
    EXPECT_EQ(loaded.mGetPlayerName(0), "Zoë Brontë");
}

TEST(MatchFileTest, NewStyleStartingNumbers)
{
    const struct {
        const char* text;
        const char* number;
    } cases[] = {{"000123", "123"}, {"1-2-3", "123"}, {"", "0"}, {"--", "0"},
                 {"12345678901234567890123456789", "12345678901234567890123456789"}};
    CTempDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CMatch match(1, 0, c.text, false, 0, "Ann");
        EXPECT_EQ(match.mGetDealNumber().mToString(), c.number);
        Play(match, kFourSpades, 420);
        ASSERT_EQ(match.mSave(folder / "n.mtc"), 0);
        CMatch loaded;
        ASSERT_EQ(loaded.mLoad(folder / "n.mtc"), 0);
        EXPECT_EQ(loaded.mGetDealNumber().mToString(), c.number);
    }
    EXPECT_TRUE(CMatch(1, 0, "7", false, 0, "Ann").mUsesNewStyleNumbers());
}

TEST(MatchFileTest, FilesALoadRefuses)
{
    CTempDir folder;
    const auto path = folder / "club.mtc";
    CMatch saved = TwoPlayers();
    ASSERT_EQ(saved.mSave(path), 0);
    const std::string text = Contents(path);
    const std::string deals = Contents(folder / "club.mpl");
    std::vector<std::string> lines = Lines(text);
    const auto joined = [](std::vector<std::string> lines, std::size_t at, const std::string& value) {
        lines[at] = value;
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    };

    // Each refusal says where and why; neither file changes.
    const std::string kCommentaryCut = "the file is cut short: it ends after line 15, before the commentary (line 16)";
    const struct {
        const char* what;
        std::string text;
        std::string deals;
        int result;
        std::string why;
    } cases[] = {
        {"as saved", text, deals, 0, ""},
        {"CR LF lines", [&] {
             std::string crlf;
             for (const std::string& line : lines)
                 crlf += line + "\r\n";
             return crlf;
         }(),
         deals, 0, ""},
        {"no final line feed", text.substr(0, text.size() - 1), deals, 3, kCommentaryCut},
        {"cut after the scores", text.substr(0, text.size() - 16), deals, 3, kCommentaryCut},
        {"cut inside line 4", text.substr(0, 12), deals, 3,
         "the file is cut short: it ends after line 3, before the old-style starting number (line 4)"},
        {"first line 150002", joined(lines, 0, "150002"), deals, 2,
         "line 1 holds \"150002\", not the match version 150001: it is no match file"},
        {"a text file", "hello world\n", deals, 2,
         "line 1 holds \"hello world\", not the match version 150001: it is no match file"},
        {"an empty file", "", deals, 2, "the file is empty"},
        {"a deal file of three records", text, deals.substr(0, 2 + 3 * 772), 5,
         "board 2 of player 2: its deal file club.mpl holds 3 whole deals, not deal 4"},
        {"a deal file cut inside deal 3", text, deals.substr(0, 2 + 2 * 772 + 400), 5,
         "board 1 of player 2: deal 3 of its deal file club.mpl is cut short (400 of its 772 bytes)"},
        {"no deal file", text, "", 5, "its deal file club.mpl is missing"},
        {"an empty deal file", text, "", 5, "its deal file club.mpl is empty"},
        {"a damaged deal", text, deals.substr(0, 2 + 78) + "\x09" + deals.substr(2 + 79), 5,
         "board 1 of player 1: deal 1 of its deal file club.mpl: the deal is incomplete or damaged"},
        {"boards 3", joined(lines, 1, "3"), deals, 6, "line 2 holds \"3\": a match has 1, 2, 4, 8 or 16 boards"},
        {"boards 99", joined(lines, 1, "99"), deals, 6, "line 2 holds \"99\": a match has 1, 2, 4, 8 or 16 boards"},
        {"boards 0", joined(lines, 1, "0"), deals, 6, "line 2 holds \"0\": a match has 1, 2, 4, 8 or 16 boards"},
        {"boards abc", joined(lines, 1, "abc"), deals, 6,
         "line 2 holds \"abc\": a match has 1, 2, 4, 8 or 16 boards"},
        {"no player", joined(lines, 2, "0"), deals, 6, "line 3 holds \"0\": a match has at least one player"},
        {"a player short of a board", joined(lines, 8, "1"), deals, 6,
         "line 9 holds \"1\": player 1 (\"Ann\") should have played all 2 boards"},
        {"scoring method 7", joined(lines, 6, "7"), deals, 0, ""},
        // A score its board's contract, tricks and vulnerability do not
        // give: four spades by North with two tricks played, both to
        // East-West, and the grand slam played out.
        {"a score the play cannot reach", joined(lines, 9, "99999"), deals, 6,
         "line 10 holds \"99999\": board 1 of player 1 (\"Ann\") scores from -500 to 450 (4S by North, 0 to 11 "
         "tricks taken, nobody vulnerable)"},
        {"a grand slam scored vulnerable", joined(lines, 10, "2210"), deals, 6,
         "line 11 holds \"2210\": board 2 of player 1 (\"Ann\") scores 1510 (7S by North, 13 tricks taken, nobody "
         "vulnerable)"},
        {"a score for a passed-out board", text,
         [&] {
             CMatch passed = saved;
             CPPLDeal& deal = passed.m_players[1].m_deals[0];
             deal.m_Contract = 0;
             deal.m_Declarer = NOBODY;
             deal.m_Doubling = 0;
             deal.m_Trick = 0;
             deal.m_CardInTrick = 0;
             return passed.mDealFileBytes();
         }(),
         6, "line 14 holds \"-600\": board 1 of player 2 (\"Vizozu Tolvane\") scores 0 (passed out)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(path, c.text);
        if (c.deals.empty() && std::string_view(c.what) == "no deal file")
            std::filesystem::remove(folder / "club.mpl");
        else
            Write(folder / "club.mpl", c.deals);
        CMatch match(4, 9, "", false, 0, "Kept");
        std::string why = "stale";
        EXPECT_EQ(match.mLoad(path, why), c.result);
        EXPECT_EQ(why, c.why);
        if (c.result != 0) {
            EXPECT_EQ(match.m_boards, 4);
            EXPECT_EQ(match.mGetPlayerName(0), "Kept");
        }
        EXPECT_EQ(Contents(path), c.text);
        if (std::string_view(c.what) == "no deal file")
            EXPECT_FALSE(std::filesystem::exists(folder / "club.mpl"));
        else
            EXPECT_EQ(Contents(folder / "club.mpl"), c.deals);
    }
    CMatch match;
    EXPECT_EQ(match.mLoad(folder / "missing.mtc"), 1);
}

TEST(MatchFileTest, TheDealFileBesideTheMatchFile)
{
    EXPECT_EQ(CMatch::mDealFile("/m/club.mtc"), "/m/club.mpl");
    EXPECT_EQ(CMatch::mDealFile("/m/club.MtC"), "/m/club.mpl");
    EXPECT_EQ(CMatch::mDealFile("/m/club"), "/m/club.mpl");
    EXPECT_EQ(CMatch::mDealFile("/m/club.txt"), "/m/club.txt.mpl");
}

// Fails one step of the file replacements (a write or a rename) while it
// is in place, or kills the program there (SIGKILL: nothing after it runs,
// no temporary is cleared).
class CFaultAtStep {
public:
    // The step (counted from 1) fails with ENOSPC or, with `killed`, the
    // program is killed there.
    CFaultAtStep(int step, bool killed)
    {
        CAtomicFile::mSetFaultSeam([this, step, killed](CAtomicFile::EStep, const std::filesystem::path&) {
            if (++m_steps != step)
                return 0;
            if (killed)
                ::kill(::getpid(), SIGKILL);
            return ENOSPC;
        });
    }
    ~CFaultAtStep() { CAtomicFile::mSetFaultSeam({}); }
    CFaultAtStep(const CFaultAtStep&) = delete;
    CFaultAtStep& operator=(const CFaultAtStep&) = delete;

    int m_steps = 0;
};

// The match saved by a child process killed at the step; true when it was.
bool SaveKilledAtStep(const CMatch& match, const std::filesystem::path& path, int step)
{
    const pid_t child = ::fork();
    if (child == 0) {
        CFaultAtStep fault(step, true);
        match.mSave(path);
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The names of the folder's files, sorted.
std::vector<std::string> FileNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(MatchFileTest, ASaveFailedOrKilledAtAnyStepLeavesAPairThatReopensWholeOrIsReported)
{
    CTempDir folder;
    const auto path = folder / "club.mtc";
    const auto dealPath = folder / "club.mpl";
    const CMatch old = TwoPlayers();
    CMatch grown = old;
    grown.mAddPlayer("Bo");
    Play(grown, kGrandSlam, 1510);
    Play(grown, kFourSpades, 450);
    CMatch other(1, 3, "", false, 1, "Cy");
    Play(other, kThreeNotrumpRedoubled, -600);
    ASSERT_EQ(old.mSave(path), 0);
    const std::string oldText = Contents(path);
    const std::string oldDeals = Contents(dealPath);
    // Each match as it reads back after a whole save.
    CTempDir wholeFolder;
    const auto readBack = [&wholeFolder](const CMatch& match) {
        CMatch loaded;
        EXPECT_EQ(match.mSave(wholeFolder / "whole.mtc"), 0);
        EXPECT_EQ(loaded.mLoad(wholeFolder / "whole.mtc"), 0);
        return loaded.mMatchText() + loaded.mDealFileBytes();
    };
    const std::string oldBack = readBack(old);

    int steps = 0;
    {
        CFaultAtStep counting(0, false);
        ASSERT_EQ(grown.mSave(path), 0);
        steps = counting.m_steps;
    }
    // Two temporaries written, the mark written and put in place, two renames.
    ASSERT_EQ(steps, 6);

    // Files of the user's that look like temporaries but are not the
    // match's own: none is ever removed.
    const std::vector<std::string> usersFiles{"club.mtc.backup", "club.mpl.Ab12Cd", "club.mtc.saving-Ab12C",
                                              "club.mtc.saving-Ab12Cde", "other.mtc.saving-Ab12Cd"};
    for (const std::string& name : usersFiles)
        std::ofstream(folder / name) << "the user's";
    std::filesystem::create_directory(folder / "club.mpl.saving-Folder");
    std::vector<std::string> pair{"club.mpl", "club.mtc"};
    pair.insert(pair.end(), usersFiles.begin(), usersFiles.end());
    pair.push_back("club.mpl.saving-Folder");
    std::sort(pair.begin(), pair.end());

    // The save over the old pair: of the same match grown by a player, and
    // of another match.
    bool strayLeft = false;
    for (const CMatch* saved : {&grown, &other}) {
        for (const bool killed : {false, true}) {
            for (int step = 1; step <= steps; ++step) {
                SCOPED_TRACE(testing::Message() << (saved == &grown ? "grown" : "other") << " match, step " << step
                                                << (killed ? " killed" : " failed"));
                ASSERT_EQ(old.mSave(path), 0);
                if (killed) {
                    ASSERT_TRUE(SaveKilledAtStep(*saved, path, step));
                    strayLeft = strayLeft || FileNames(folder.mPath()).size() > pair.size() + 1;
                } else {
                    CFaultAtStep fault(step, false);
                    EXPECT_EQ(saved->mSave(path), CMatch::kCannotWrite);
                }
                // Both files are kept.
                EXPECT_TRUE(std::filesystem::exists(path));
                EXPECT_TRUE(std::filesystem::exists(dealPath));
                CMatch loaded;
                const int result = loaded.mLoad(path);
                if (!killed) {
                    // A failed save leaves the old pair as it was.
                    EXPECT_EQ(result, CMatch::kDone);
                    EXPECT_EQ(Contents(path), oldText);
                    EXPECT_EQ(Contents(dealPath), oldDeals);
                } else if (step < steps) {
                    // Killed before the deal file's rename (its mark in
                    // place or not): the old pair, whole, and no mark left.
                    EXPECT_EQ(result, CMatch::kDone);
                    EXPECT_EQ(loaded.mMatchText() + loaded.mDealFileBytes(), oldBack);
                    EXPECT_FALSE(std::filesystem::exists(NMatchSaving::mSavingMark(path)));
                } else {
                    // Killed between the two renames: reported, the mark kept.
                    EXPECT_EQ(result, NMatchSaving::kPairMayNotMatch);
                    EXPECT_TRUE(std::filesystem::exists(NMatchSaving::mSavingMark(path)));
                }
                std::filesystem::remove(NMatchSaving::mSavingMark(path));
                // The load cleared what the killed save left behind, and
                // nothing else.
                EXPECT_EQ(FileNames(folder.mPath()), pair);
            }
        }
    }
    EXPECT_TRUE(strayLeft) << "a save killed before its renames leaves its temporaries";

    // A save after a killed one clears its temporaries too.
    ASSERT_TRUE(SaveKilledAtStep(grown, path, 3));
    EXPECT_GT(FileNames(folder.mPath()).size(), pair.size());
    ASSERT_EQ(other.mSave(path), 0);
    EXPECT_EQ(FileNames(folder.mPath()), pair);
}

// A mark whose renames cannot be told (an empty one, as earlier saves
// wrote, or one that names other files) reports the pair; a mark that names
// the files in place, both renamed, is dropped.
TEST(MatchFileTest, AMarkThatDoesNotShowHowFarTheRenamesWentReportsThePair)
{
    CTempDir folder;
    const auto path = folder / "club.mtc";
    const auto mark = NMatchSaving::mSavingMark(path);
    ASSERT_EQ(TwoPlayers().mSave(path), 0);
    const auto line = [](const char* name, const std::filesystem::path& file) {
        const NRegularFile::TFileStamp stamp = NRegularFile::mStamp(file);
        return std::string(name) + " " + std::to_string(stamp.m_device) + " " + std::to_string(stamp.m_inode) + "\n";
    };
    const std::string deals = line("deals", folder / "club.mpl");
    const std::string match = line("match", path);
    const std::string other = line("match", folder.mPath());
    const std::vector<std::string> unclear{"", "deals\nmatch\n", other + match, deals + other, deals + match + "x"};
    for (const std::string& text : unclear) {
        std::ofstream(mark) << text;
        CMatch loaded;
        EXPECT_EQ(loaded.mLoad(path), NMatchSaving::kPairMayNotMatch) << text;
        EXPECT_TRUE(std::filesystem::exists(mark));
    }
    std::ofstream(mark) << deals + match;
    CMatch loaded;
    EXPECT_EQ(loaded.mLoad(path), CMatch::kDone);
    EXPECT_FALSE(std::filesystem::exists(mark));
}

// Two programs save one match at once. While one is paused in its renames
// (before the first, or between the two), another's save (killed here) and
// a load remove none of its files, and the load reports the pair without
// taking its mark; a third save waits for the first to end, and then goes
// through: the pair is the third's, whole, and no mark is left. The killed
// save's stray temporaries go.
TEST(MatchFileTest, TwoProgramsSavingOneMatchKeepEachOthersFiles)
{
    CTempDir folder;
    const auto path = folder / "club.mtc";
    const auto dealPath = folder / "club.mpl";
    CMatch grown = TwoPlayers();
    grown.mAddPlayer("Bo");
    Play(grown, kGrandSlam, 1510);
    Play(grown, kFourSpades, 450);
    CMatch other(1, 3, "", false, 1, "Cy");
    Play(other, kThreeNotrumpRedoubled, -600);

    for (const bool betweenRenames : {false, true}) {
        SCOPED_TRACE(betweenRenames ? "paused between the renames" : "paused before the renames");
        ASSERT_EQ(TwoPlayers().mSave(path), 0);
        int paused[2];
        int resume[2];
        ASSERT_EQ(::pipe(paused), 0);
        ASSERT_EQ(::pipe(resume), 0);
        const std::filesystem::path pausedAt = betweenRenames ? path : dealPath;
        const pid_t child = ::fork();
        if (child == 0) {
            // Waits before the rename of one file for the other programs'
            // turn.
            CAtomicFile::mSetFaultSeam([&](CAtomicFile::EStep step, const std::filesystem::path& file) {
                char go = 0;
                if (step == CAtomicFile::EStep::kRename && file == pausedAt &&
                    (::write(paused[1], "p", 1) != 1 || ::read(resume[0], &go, 1) != 1))
                    ::_exit(3);
                return 0;
            });
            ::_exit(grown.mSave(path) == CMatch::kDone ? 0 : 1);
        }
        ASSERT_GT(child, 0);
        char note = 0;
        ASSERT_EQ(::read(paused[0], &note, 1), 1);
        // The pair and the child's mark, with its temporaries not yet
        // renamed.
        EXPECT_EQ(FileNames(folder.mPath()).size(), betweenRenames ? 4u : 5u);
        ASSERT_TRUE(SaveKilledAtStep(other, path, 2));
        EXPECT_EQ(FileNames(folder.mPath()).size(), betweenRenames ? 6u : 7u);

        CMatch loaded;
        EXPECT_EQ(loaded.mLoad(path), NMatchSaving::kPairMayNotMatch);
        EXPECT_TRUE(std::filesystem::exists(NMatchSaving::mSavingMark(path)));
        EXPECT_EQ(FileNames(folder.mPath()).size(), betweenRenames ? 4u : 5u);

        // The third save, from a thread of this program, waits for the
        // child's renames.
        int third = -1;
        std::thread saving([&] { third = other.mSave(path); });
        ASSERT_EQ(::write(resume[1], "r", 1), 1);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        saving.join();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's save failed";
        EXPECT_EQ(third, CMatch::kDone);
        for (int fd : {paused[0], paused[1], resume[0], resume[1]})
            ::close(fd);
        EXPECT_EQ(FileNames(folder.mPath()), (std::vector<std::string>{"club.mpl", "club.mtc"}));
        ASSERT_EQ(loaded.mLoad(path), CMatch::kDone);
        EXPECT_EQ(loaded.mMatchText(), other.mMatchText());
        EXPECT_EQ(loaded.mDealFileBytes(), other.mDealFileBytes());
    }
}

// A save removes its own mark only: a mark another program put in place
// meanwhile (one that saves without waiting its turn) stays, for the load
// to judge.
TEST(MatchFileTest, ASaveRemovesItsOwnMarkOnly)
{
    CTempDir folder;
    const auto path = folder / "club.mtc";
    const auto mark = NMatchSaving::mSavingMark(path);
    ASSERT_EQ(TwoPlayers().mSave(path), 0);
    CAtomicFile::mSetFaultSeam([&](CAtomicFile::EStep step, const std::filesystem::path& file) {
        // Between the renames, another program's mark takes this one's
        // place.
        if (step == CAtomicFile::EStep::kRename && file == path) {
            std::ofstream(folder / "another.mark") << "deals 1 2\nmatch 3 4\n";
            std::filesystem::rename(folder / "another.mark", mark);
        }
        return 0;
    });
    const int result = TwoPlayers().mSave(path);
    CAtomicFile::mSetFaultSeam({});
    EXPECT_EQ(result, CMatch::kDone);
    ASSERT_TRUE(std::filesystem::exists(mark));
    EXPECT_EQ(Contents(mark), "deals 1 2\nmatch 3 4\n");
}

TEST(MatchFileTest, AFailedSaveKeepsTheOldPair)
{
    CTempDir folder;
    const auto path = folder / "club.mtc";
    CMatch match = TwoPlayers();
    ASSERT_EQ(match.mSave(path), 0);
    const std::string text = Contents(path);
    const std::string deals = Contents(folder / "club.mpl");
    match.mAddPlayer("Bo");
    Play(match, kGrandSlam, 1510);
    Play(match, kFourSpades, 450);

    // A folder in the match file's place cannot be replaced.
    CMatch other(1, 3, "", false, 1, "Cy");
    std::filesystem::create_directory(folder / "folder.mtc");
    EXPECT_EQ(other.mSave(folder / "folder.mtc"), CMatch::kCannotWrite);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "folder.mtc"));
    EXPECT_FALSE(std::filesystem::exists(folder / "folder.mpl"));
    EXPECT_FALSE(std::filesystem::exists(NMatchSaving::mSavingMark(folder / "folder.mtc")));

    if (::geteuid() != 0) {
        std::filesystem::permissions(folder.mPath(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_EQ(match.mSave(path), 4);
        std::filesystem::permissions(folder.mPath(), std::filesystem::perms::owner_all);
        EXPECT_EQ(Contents(path), text);
        EXPECT_EQ(Contents(folder / "club.mpl"), deals);
    }
}
