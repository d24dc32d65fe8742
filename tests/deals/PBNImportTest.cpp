// PBN import: a table of tiny games for the tag values, the auction and play
// sections and the games refused (each with what is wrong with it); several
// games in one file with their names and descriptions; the commentary; CR LF
// files; and a file written as club software exports PBN, every board of
// which reads as written and keeps its deal, auction, contract and play
// through a saved-deal file.

#include "deals/PBNFile.h"
#include "deals/PPLDeal.h"
#include "tests/deals/PPLDealTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

using namespace test;

namespace {

const std::vector<std::pair<std::string, std::string>> kTags = {
    {"Event", R"([Event "Club pairs"])"},
    {"Site", R"([Site "Harbour Club"])"},
    {"Date", R"([Date "2026.03.14"])"},
    {"Board", R"([Board "7"])"},
    {"Dealer", R"([Dealer "N"])"},
    {"Vulnerable", R"([Vulnerable "None"])"},
    {"Deal", R"([Deal "N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T986"])"},
    {"Declarer", R"([Declarer "N"])"},
    {"Contract", R"([Contract "4S"])"},
};

// The game of the tags above, each replaced or (by an empty line) left out
// as the case says, then the sections.
std::string Game(const std::map<std::string, std::string>& changes = {}, std::string_view sections = "")
{
    std::string text;
    for (const auto& [name, line] : kTags) {
        const auto change = changes.find(name);
        const std::string& shown = change == changes.end() ? line : change->second;
        if (!shown.empty())
            text += shown + "\n";
    }
    return text + std::string(sections);
}

CPPLDeal Read(const std::string& text, int expected, int index = 0)
{
    CPPLDeal record;
    EXPECT_EQ(record.mReadPBNFrom(text, index), expected) << text;
    return record;
}

const char* const kAuction = "[Auction \"N\"]\n";

} // namespace

TEST(PBNImportTest, TagValues)
{
    const CPPLDeal plain = Read(Game(), 0);
    EXPECT_EQ(plain.m_Deal, DealFromPbn(kRecordDeal));
    EXPECT_EQ(plain.m_Dealer, NORTH);
    EXPECT_EQ(plain.m_Contract, CallFromText("4S"));
    EXPECT_EQ(plain.m_Declarer, NORTH);
    EXPECT_EQ(plain.m_NumCalls, 0);
    EXPECT_EQ(plain.m_Trick * 4 + plain.m_CardInTrick, 0);
    EXPECT_EQ(plain.m_TrickLeaders[0], EAST);
    EXPECT_EQ(plain.m_Name, "Board 7");
    // Tags are not commentary.
    EXPECT_EQ(plain.m_Commentary, "");
    EXPECT_EQ(plain.m_Result, -1);
    // A game without a Board tag is played all the same.
    EXPECT_EQ(Read(Game({{"Board", ""}}), 0).m_Name, "Board ?");

    const struct {
        const char* vulnerable;
        bool ns, ew;
    } vulnerability[] = {{"None", false, false}, {"Love", false, false}, {"-", false, false}, {"NS", true, false},
                         {"EW", false, true},    {"All", true, true},    {"Both", true, true}};
    for (const auto& v : vulnerability) {
        SCOPED_TRACE(v.vulnerable);
        const CPPLDeal record =
            Read(Game({{"Vulnerable", std::string("[Vulnerable \"") + v.vulnerable + "\"]"}}), 0);
        EXPECT_EQ(record.m_Vulnerable[NORTH_SOUTH], v.ns);
        EXPECT_EQ(record.m_Vulnerable[EAST_WEST], v.ew);
    }

    const struct {
        const char* contract;
        const char* declarer;
        TCall bid;
        int doubling;
        TPlayer seat;
    } contracts[] = {
        {"3NTX", "^S", CallFromText("3NT"), 1, SOUTH},
        {"6CXX", "W", CallFromText("6C"), 2, WEST},
        // The strain and the doubling in any case, as club software writes them.
        {"5Cx", "N", CallFromText("5C"), 1, NORTH},
        {"4hXX", "E", CallFromText("4H"), 2, EAST},
        {"3ntx", "S", CallFromText("3NT"), 1, SOUTH},
        {"3NTxx", "S", CallFromText("3NT"), 2, SOUTH},
        {"2n", "S", CallFromText("2NT"), 0, SOUTH},
        {"4h", "W", CallFromText("4H"), 0, WEST},
        {"pass", "", 0, 0, NOBODY},
        {"Pass", "", 0, 0, NOBODY},
        {"", "", 0, 0, NOBODY},
        {"?", "?", 0, 0, NOBODY},
        {"4S", "?", 0, 0, NOBODY},
    };
    for (const auto& c : contracts) {
        SCOPED_TRACE(std::string(c.contract) + " by " + c.declarer);
        const CPPLDeal record = Read(Game({{"Contract", std::string("[Contract \"") + c.contract + "\"]"},
                                           {"Declarer", std::string("[Declarer \"") + c.declarer + "\"]"}}),
                                     0);
        EXPECT_EQ(record.m_Contract, c.bid);
        EXPECT_EQ(record.m_Doubling, c.doubling);
        EXPECT_EQ(record.m_Declarer, c.seat);
    }
    // A hand record: neither tag.
    EXPECT_EQ(Read(Game({{"Contract", ""}, {"Declarer", ""}}), 0).m_Contract, 0);

    const CPPLDeal named = Read(Game({}, "[North \"Ann Lee\"]\n[West \"Bo\"]\n[Result \"11\"]\n[Score \"NS 450\"]\n"), 0);
    EXPECT_EQ(named.m_PlayerName[NORTH], "Ann Lee");
    EXPECT_EQ(named.m_PlayerName[WEST], "Bo");
    EXPECT_EQ(named.m_Result, 11);
    EXPECT_EQ(named.m_Commentary, "");
    // Blanks around the tag's parts.
    EXPECT_EQ(Read(Game({{"Dealer", "[ Dealer   \"W\" ]"}}), 0).m_Dealer, WEST);
}

TEST(PBNImportTest, GamesRefused)
{
    // Each with what the refusal says is wrong.
    const struct {
        std::string text;
        const char* problem;
    } cases[] = {
        {Game({{"Deal", ""}}), "there is no Deal tag"},
        {Game({{"Dealer", ""}}), "there is no Dealer tag"},
        {Game({{"Vulnerable", ""}}), "there is no Vulnerable tag"},
        {Game({{"Dealer", R"([Dealer "X"])"}}), "the Dealer tag \"X\" names no seat"},
        {Game({{"Vulnerable", R"([Vulnerable "Nonsense"])"}}), "the Vulnerable tag \"Nonsense\" is no vulnerability"},
        {Game({{"Deal", R"([Deal "N:AKj52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T986"])"}}),
         "the Deal tag \"N:AKj52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T986\" holds \"j\", which is no card"},
        {Game({{"Deal", R"([Deal "N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 -"])"}}),
         "the Deal tag \"N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 -\" holds \"-\", which is no card"},
        {Game({{"Deal", R"([Deal "N:AKJ52.KQ4.T9.J3.2 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T986"])"}}),
         "the Deal tag \"N:AKJ52.KQ4.T9.J3.2 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T986\" gives North more than four suits"},
        {Game({{"Deal", R"([Deal "N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T982"])"}}),
         "the Deal tag \"N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T982\" gives the 2C twice"},
        {Game({{"Deal", R"([Deal "N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65"])"}}),
         "the Deal tag \"N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65\" does not give each hand thirteen cards"},
        {Game({{"Contract", R"([Contract "Pass"])"}}), "a passed-out deal names a declarer"},
        {Game({{"Contract", R"([Contract ""])"}}), "the Contract tag is empty but the Declarer tag names a seat"},
        {Game({{"Declarer", R"([Declarer ""])"}}), "the contract has no declarer"},
        {Game({{"Contract", R"([Contract "8S"])"}}), "the Contract tag \"8S\" is no contract"},
        // Anything after the doubling is not read in part.
        {Game({{"Contract", R"([Contract "4HZ"])"}}), "the Contract tag \"4HZ\" is no contract"},
        {Game({{"Contract", R"([Contract "4HXXX"])"}}), "the Contract tag \"4HXXX\" is no contract"},
        {Game({{"Contract", R"([Contract "3NTR"])"}}), "the Contract tag \"3NTR\" is no contract"},
        {Game({{"Declarer", R"([Declarer "Q"])"}}), "the Declarer tag \"Q\" names no seat"},
        {Game({}, kAuction + [] {
             std::string calls = "1C";
             for (int i = 1; i < 320; ++i)
                 calls += i % 2 ? " X" : " XX";
             return calls + "\n";
         }()),
         "the auction has more than 319 calls"},
        // A token that is no call would put every later call in the wrong seat.
        {Game({}, std::string(kAuction) + "1S Pasd 2S AP\n"), "the auction's \"Pasd\" is no call"},
        {Game({}, std::string(kAuction) + "1S P 2S AP\n"), "the auction's \"P\" is no call"},
        {Game({}, std::string(kAuction) + "1S Pass 2SS AP\n"), "the auction's \"2SS\" is no call"},
        // The auction and the tags tell of one contract; calls the table
        // would not take are no auction.
        {Game({{"Contract", R"([Contract "3C"])"}}, std::string(kAuction) + "1S Pass 4S AP\n"),
         "the Contract tag gives 3C by North but the auction ends in 4S by North"},
        {Game({{"Declarer", R"([Declarer "S"])"}}, std::string(kAuction) + "1S Pass 4S AP\n"),
         "the Contract tag gives 4S by South but the auction ends in 4S by North"},
        {Game({{"Contract", R"([Contract "4SX"])"}}, std::string(kAuction) + "1S Pass 4S AP\n"),
         "the Contract tag gives 4SX by North but the auction ends in 4S by North"},
        {Game({{"Contract", R"([Contract "Pass"])"}, {"Declarer", R"([Declarer ""])"}}, std::string(kAuction) + "1S AP\n"),
         "the Contract tag gives Pass but the auction ends in 1S by North"},
        {Game({{"Contract", ""}}, std::string(kAuction) + "Pass 1H 2C 4H AP\n"),
         "the Declarer tag gives North but the auction ends in 4H by East"},
        {Game({}, std::string(kAuction) + "1S Pass *\n"),
         "the auction stops before its end, but the Contract tag gives 4S by North"},
        {Game({}, std::string(kAuction) + "1S 1H\n"), "the auction's 1H (call 2) is not higher than the 1S before it"},
        {Game({}, std::string(kAuction) + "1S Pass X\n"), "the auction's X (call 3) doubles no bid of the other side"},
        {Game({}, std::string(kAuction) + "1S X Pass XX\n"), "the auction's XX (call 4) redoubles no double of its side's bid"},
        {Game({}, std::string(kAuction) + "Pass X\n"), "the auction's X (call 2) doubles no bid of the other side"},
        {Game({}, "[Play \"E\"]\nDA D3 D5 DK\n*\n"), "trick 1: North cannot play the KD (not held, or not following suit)"},
        {Game({}, "[Play \"E\"]\nDA S6 D5 D9\n*\n"), "trick 1: South cannot play the 6S (not held, or not following suit)"},
        {Game({}, "[Play \"E\"]\nDA - D5 D9\n*\n"), "trick 1: West plays the 5D after a card that was not played"},
        {Game({}, "[Play \"E\"]\nDA D3 D5\nDK D4 D6 DT\n"), "trick 1 of the play has fewer than four cards"},
        {Game({}, "[Play \"Z\"]\nDA D3 D5 D9\n"), "the Play tag names no seat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        CPPLDeal record;
        record.m_Name = "Kept";
        std::string problem;
        EXPECT_EQ(record.mReadPBNFrom(c.text, 0, &problem), 4);
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(record.m_Name, "Kept");
        EXPECT_EQ(record.m_Contract, CPPLDeal::kContractBeingEntered);
    }
}

TEST(PBNImportTest, TheAuctionSection)
{
    const struct {
        const char* what;
        const char* section;
        const char* calls;
    } cases[] = {
        {"all pass", "1S Pass 2S AP\n", "1S P 2S P P P"},
        {"four passes end it", "Pass Pass Pass Pass 1C\n", "P P P P"},
        {"three passes after a bid end it", "1C Pass Pass Pass 1D\n", "1C P P P"},
        {"an opening after three passes", "Pass Pass Pass 1H\nPass Pass Pass\n", "P P P 1H P P P"},
        {"marked calls, notes and doubles", "1S! X! XX =1= Pass!\n2C? AP\n", "1S X XX P 2C P P P"},
        {"notes and annotations against calls", "1S=1= X$1 2C!=2= Pass $3\nPass Pass\n", "1S X 2C P P P"},
        {"calls in any case", "1nt pass 2c x\nxx PASS 2d pass\npass pass\n", "1NT P 2C X XX P 2D P P P"},
        {"all pass in any case", "1h ap\n", "1H P P P"},
        {"AP alone", "AP\n", "P P P P"},
        // AP passes only as often as the auction still needs.
        {"all pass after passes", "Pass Pass AP\n", "P P P P"},
        {"all pass after a bid and a pass", "1S Pass AP\n", "1S P P P"},
        {"all pass after two passes to a double", "1S X Pass Pass AP\n", "1S X P P P"},
        {"a star ends it", "1NT Pass * 3NT\n", "1NT P"},
        {"a comment inside", "1NT {15-17, 2S\nwould be weak} Pass 2C Pass\n", "1NT P 2C P"},
        {"ended by the next tag", "1D Pass\n[Note \"1:x\"]\n2D Pass\n", "1D P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No Contract tag: the auction makes the contract, whatever it is.
        const CPPLDeal record = Read(Game({{"Contract", ""}, {"Declarer", ""}}, std::string(kAuction) + c.section), 0);
        const std::vector<TCall> expected = AuctionFromText(c.calls);
        ASSERT_EQ(record.m_NumCalls, static_cast<int>(expected.size()));
        for (int i = 0; i < record.m_NumCalls; ++i)
            EXPECT_EQ(record.m_Calls[i], expected[static_cast<std::size_t>(i)]) << i;
    }
    // 319 calls fit: the longest auction there is, every bid doubled and
    // redoubled.
    std::string calls = "Pass Pass Pass";
    for (const char* level : {"1", "2", "3", "4", "5", "6", "7"})
        for (const char* strain : {"C", "D", "H", "S", "NT"})
            calls += std::string(" ") + level + strain + " Pass Pass X Pass Pass XX Pass Pass";
    calls += " Pass";
    EXPECT_EQ(Read(Game({{"Contract", ""}, {"Declarer", ""}}, std::string(kAuction) + calls + "\n"), 0).m_NumCalls, 319);
}

TEST(PBNImportTest, ThePlaySection)
{
    // After the auction: East leads against four spades by North; columns
    // East, South, West, North.
    const CPPLDeal record = Read(Game({}, std::string(kAuction) +
                                              "1S Pass 4S AP\n"
                                              "[Play \"E\"]\n"
                                              "DA D3 D5 D9\n"
                                              "DK D4 D6 DT\n"
                                              "D2 DQ S4 S5\n"
                                              "S3 S6 S8 SA\n"
                                              "- - - H4\n"
                                              "*\n"),
                                 0);
    EXPECT_EQ(record.m_NumCalls, 6);
    EXPECT_EQ(record.m_Trick, 4);
    EXPECT_EQ(record.m_CardInTrick, 1);
    EXPECT_EQ(record.m_Play(2, 2), CardFromText("4S"));
    EXPECT_EQ(record.m_Play(3, 0), CardFromText("AS"));
    EXPECT_EQ(record.m_Play(4, 0), CardFromText("4H"));
    EXPECT_EQ(record.m_TricksWon[EAST_WEST], 2);
    EXPECT_EQ(record.m_TricksWon[NORTH_SOUTH], 2);
    EXPECT_EQ(record.m_TrickLeaders[3], NORTH);
    EXPECT_EQ(record.m_NextToPlay, EAST);
    EXPECT_EQ(record.m_Commentary, "");

    // Columns from another seat, the section ended by an empty line.
    const CPPLDeal fromNorth = Read(Game({}, "[Play \"N\"]\nD9 DA D3 D5\n\n"), 0);
    EXPECT_EQ(fromNorth.m_Trick, 1);
    EXPECT_EQ(fromNorth.m_TrickLeaders[1], EAST);

    // Without a contract the play is no play.
    const CPPLDeal handRecord =
        Read(Game({{"Contract", ""}, {"Declarer", ""}}, "[Play \"E\"]\nDA D3 D5 D9\n*\n"), 0);
    EXPECT_EQ(handRecord.m_Trick * 4 + handRecord.m_CardInTrick, 0);
    EXPECT_EQ(handRecord.m_Commentary, "");
}

TEST(PBNImportTest, TheCommentaryIsTheGamesCommentsAndNotes)
{
    const CPPLDeal record = Read(Game({{"Site", R"([Site "Harbour Club"] ; the club's own room)"}},
                                      std::string(kAuction) +
                                          "1S {a light opening} Pass 4S =1= AP\n"
                                          "[Note \"1:constructive, \\\"4\\\\S\\\"\"]\n"
                                          "[Note \"2:scores kept in C:\\\\Scores and C:\\Hands\"]\n"
                                          "{West could have\n  competed in clubs: 2\\C.}\n"
                                          "; a line comment, \\HA lead!\n"
                                          "{!SK!D Wow!Clever, !HELP, \\s \\X \\\\D}\n"),
                                 0);
    EXPECT_EQ(record.m_NumCalls, 6);
    // PBN's suit escapes (a backslash and S, H, D or C) are suit symbols in
    // comments; nothing else is an escape, and a note's text stands as its
    // tag gives it (a quote and a backslash escaped in the tag's value).
    EXPECT_EQ(record.m_Commentary, "the club's own room\r\n"
                                   "a light opening\r\n"
                                   "Note 1: constructive, \"4\\S\"\r\n"
                                   "Note 2: scores kept in C:\\Scores and C:\\Hands\r\n"
                                   "West could have\r\n"
                                   "competed in clubs: 2\u2663.\r\n"
                                   "a line comment, \u2665A lead!\r\n"
                                   "!SK!D Wow!Clever, !HELP, \\s \\X \\\u2666");
}

TEST(PBNImportTest, AGameReadsTheSameFromItsOwnLinesAsFromTheWholeFile)
{
    // Games apart by empty lines and by the next Event alone, a comment
    // that holds an empty line and a tag, a game that does not read, CR LF,
    // a byte-order mark and Latin-1 names.
    const std::string played = std::string(kAuction) + "1S Pass 4S AP\n[Play \"E\"]\nDA D3 D5 D9\n*\n";
    std::string file = "\xEF\xBB\xBF% PBN 2.1\r\n" + Game({{"Board", "[Board \"1\"]"}}, played) + "\r\n\r\n";
    file += Game({{"Board", "[Board \"2\"]"}}, "{not [Event \"x\"]\n\nthe end of the game}\n");
    file += Game({{"Board", "[Board \"3\"]"}, {"Dealer", "[Dealer \"Q\"]"}});
    file += "\n" + Game({{"Board", "[Board \"4\"]"}, {"Deal", ""}});
    file += "\n\n" + Game({{"Board", "[Board \"5\"]"}, {"Site", "[Site \"S\xC3\xB8nderborg\"]"}}, "{\\H}");
    // UTF-8 with its mark, and Latin-1 without.
    for (const std::string& text : {file, std::string(file).erase(0, 3) + "\n[West \"\xD8ystein\"]\n"}) {
        const CPBNFile games(text);
        ASSERT_EQ(games.mCount(), 5);
        EXPECT_EQ(games.mCount(), CPPLDeal::mCountPBNBoardsIn(text));
        for (int i = -1; i <= games.mCount(); ++i) {
            SCOPED_TRACE(i);
            CPPLDeal alone, whole;
            alone.m_Name = whole.m_Name = "untouched";
            std::string aloneProblem, wholeProblem;
            EXPECT_EQ(games.mRead(i, alone, &aloneProblem), whole.mReadPBNFrom(text, i, &wholeProblem));
            EXPECT_EQ(aloneProblem, wholeProblem);
            EXPECT_EQ(alone.mPPLRecordBytes(), whole.mPPLRecordBytes());
            EXPECT_EQ(alone.m_Commentary, whole.m_Commentary);
            EXPECT_EQ(alone.m_PlayerName, whole.m_PlayerName);
        }
        CPPLDeal second;
        ASSERT_EQ(games.mRead(1, second), CPPLDeal::kDone);
        EXPECT_EQ(second.m_Commentary, "not [Event \"x\"]\r\n\r\nthe end of the game");
        EXPECT_EQ(games.mNames()[3], "Board 4");
        EXPECT_NE(games.mProblems()[2], "");
    }
}

TEST(PBNImportTest, TheDealsListDescribesEachBoard)
{
    const std::string unknownPlayers = "[North \"?\"]\n[East \"?\"]\n[South \"?\"]\n[West \"?\"]\n";
    const struct {
        const char* contract;
        const char* declarer;
        std::string sections;
        const char* description;
    } cases[] = {
        // A passed-out board and a hand record are described apart.
        {"Pass", "", std::string(kAuction) + "AP\n[South \"Ann\"]\n[North \"Bo\"]\n", "Passed out (Bo - Ann v ?)"},
        {"Pass", "?", "", "Passed out"},
        {"", "", "", "Not played"},
        {"?", "?", "", "Not played"},
        // Doubled as the table and the score sheets write it.
        {"5CX", "N", "", "5C* by North"},
        {"6cxx", "W", "[Result \"12\"]\n", "6C** by West, 12 tricks"},
        // Players not known are left out.
        {"4S", "N", unknownPlayers, "4S by North"},
        {"", "", unknownPlayers, "Not played"},
        {"4S", "N", unknownPlayers + "[East \"Cy\"]\n", "4S by North (? v Cy)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.contract) + " by " + c.declarer + " " + c.sections);
        std::vector<std::string> names, descriptions;
        EXPECT_EQ(CPPLDeal::mListPBNBoardsIn(Game({{"Contract", std::string("[Contract \"") + c.contract + "\"]"},
                                                   {"Declarer", std::string("[Declarer \"") + c.declarer + "\"]"}},
                                                  c.sections),
                                             names, descriptions),
                  0);
        EXPECT_EQ(descriptions, std::vector<std::string>{c.description});
    }
}

// What the Deals List says of a board and what the table makes of it agree:
// a game exported without its Contract tag plays the contract of its
// auction, with its play; a passed-out auction, a contract without an
// auction and a bidding problem (an auction that stops) are described as
// the table shows them.
TEST(PBNImportTest, TheListAndTheTableAgree)
{
    const std::string play = "[Play \"E\"]\nDA D3 D5 D9\nDK D4 D6 DT\nD2 DQ S4 S5\nS3 S6 S8 SA\n*\n";
    const std::map<std::string, std::string> noContract{{"Contract", ""}, {"Declarer", ""}};
    const struct {
        const char* what;
        std::string text;
        const char* description;
        const char* contract;
        TPlayer declarer;
        int calls;
        int cards;
    } cases[] = {
        {"no Contract tag", Game(noContract, std::string(kAuction) + "1S Pass 4S AP\n" + play), "4S by North", "4S",
         NORTH, 6, 16},
        {"no Contract tag, doubled", Game(noContract, std::string(kAuction) + "1S Pass 4S X AP\n" + play),
         "4S* by North", "4S", NORTH, 7, 16},
        {"the tags as the auction", Game({}, std::string(kAuction) + "1S Pass 4S AP\n" + play), "4S by North", "4S",
         NORTH, 6, 16},
        {"a Contract tag alone", Game({}, play), "4S by North", "4S", NORTH, 0, 16},
        {"passed out", Game(noContract, std::string(kAuction) + "AP\n"), "Passed out", "", NOBODY, 4, 0},
        {"a bidding problem", Game(noContract, std::string(kAuction) + "1S Pass 2H Pass *\n"), "Not played", "", NOBODY,
         4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CPBNFile games(c.text);
        ASSERT_EQ(games.mCount(), 1);
        EXPECT_EQ(games.mDescriptions()[0], c.description);
        CPPLDeal record;
        ASSERT_EQ(games.mRead(0, record), 0);
        EXPECT_EQ(record.m_Contract, *c.contract ? CallFromText(c.contract) : 0);
        EXPECT_EQ(record.m_Declarer, c.declarer);
        CTableDriver table;
        const TPPLReplay replay = record.mReplayOnTable(*table);
        EXPECT_TRUE(replay.mComplete()) << replay.m_status;
        EXPECT_EQ(replay.m_calls, c.calls);
        EXPECT_EQ(replay.m_cards, c.cards);
        EXPECT_EQ(table->mGetCallCount(), c.calls);
        if (*c.contract) {
            EXPECT_EQ(table->mGetContractBid(), record.m_Contract);
            EXPECT_EQ(table->mGetDeclarer(), record.m_Declarer);
            EXPECT_EQ(table->mGetDoubling(), record.m_Doubling);
            EXPECT_EQ(table->mTricksWon(NORTH_SOUTH), record.m_TricksWon[NORTH_SOUTH]);
        }
    }
}

TEST(PBNImportTest, GamesOfAFile)
{
    const std::string three =
        "% PBN 2.1\n%Content-type: text/x-pbn; charset=ISO-8859-1\n\n" + Game() + "\n" +
        Game({{"Board", R"([Board "8"])"}, {"Dealer", R"([Dealer "E"])"}}) +
        // No empty line before the next game: its Event tag begins it.
        Game({{"Board", R"([Board "9"])"}, {"Deal", R"([Deal "N:-"])"}}) + "\n\n";
    EXPECT_EQ(CPPLDeal::mCountPBNBoardsIn(three), 3);
    std::vector<std::string> names{"stale"}, descriptions;
    std::vector<std::string> problems;
    EXPECT_EQ(CPPLDeal::mListPBNBoardsIn(three, names, descriptions, &problems), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"Board 7", "Board 8", "Board 9"}));
    EXPECT_EQ(descriptions, (std::vector<std::string>{
                                "4S by North", "4S by North",
                                "Cannot be played: line 29: the Deal tag \"N:-\" holds \"-\", which is no card"}));
    EXPECT_EQ(problems, (std::vector<std::string>{"", "", "the Deal tag \"N:-\" holds \"-\", which is no card"}));
    EXPECT_EQ(Read(three, 0, 1).m_Dealer, EAST);
    Read(three, 4, 2);
    Read(three, 3, 3);
    Read(three, 3, -1);

    CTempDir folder;
    const auto path = folder / "three.pbn";
    std::ofstream(path, std::ios::binary) << three;
    EXPECT_EQ(CPPLDeal::mCountPBNBoards(path), 3);
    CPPLDeal record;
    EXPECT_EQ(record.mReadPBN(path, 1), 0);
    EXPECT_EQ(CPPLDeal::mCountPBNBoards(folder / "missing.pbn"), -1);
    EXPECT_EQ(CPPLDeal::mListPBNBoards(folder / "missing.pbn", names, descriptions), 1);
    EXPECT_EQ(record.mReadPBN(folder / "missing.pbn", 0), 1);
}

// A "{" whose "}" is lost costs its own game, not the games after it: the
// comment ends where a tag pair starts a line after an empty line (the next
// game's first tag), or at the end of the file. The game it stands in
// cannot be played, and says the comment's line; the games before and
// after it read, without its text. A comment outside any game is no game:
// the file tells of it by its line.
TEST(PBNImportTest, AnUnclosedCommentCostsOnlyTheGameItStandsIn)
{
    const auto board = [](int number, const std::string& sections = "") {
        return Game({{"Board", "[Board \"" + std::to_string(number) + "\"]"}}, sections);
    };
    const std::string unclosed =
        "a comment opened with \"{\" is not closed before the next game's tags or the end of the file";
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> names;
        // The game that cannot be played (-1 none) and the comment's line.
        int broken;
        int line;
        std::vector<std::string> outside{};
    } cases[] = {
        {"at the end of the file", board(1) + "\n" + board(2, std::string(kAuction) + "1S Pass 4S AP {West had\nno lead\n"),
         {"Board 1", "Board 2"}, 1, 21},
        {"a lone \"{\" after the last game", board(1) + "\n{", {"Board 1"}, -1, 0,
         {"line 11: a comment opened with \"{\" is not closed before the end of the file"}},
        {"a comment after the last game", board(1) + "\n" + board(2) + "\n\n{the end of the\nsession\n", {"Board 1", "Board 2"},
         -1, 0, {"line 22: a comment opened with \"{\" is not closed before the end of the file"}},
        {"before a later game's tags",
         board(1) + "\n" + board(2, std::string(kAuction) + "1S {light\nPass 4S AP\n") + "\n" + board(3) + "\n" +
             board(4, "{a closed comment}\n"),
         {"Board 1", "Board 2", "Board 3", "Board 4"}, 1, 21},
        {"empty lines in the comment before the next game", board(1, "{open\n\n\n") + board(2),
         {"Board 1", "Board 2"}, 0, 10},
        {"opened on a tag line", Game({{"Board", "[Board \"1\"] {first board"}}) + "\n" + board(2),
         {"Board 1", "Board 2"}, 0, 4},
        {"outside any game", "% PBN 2.1\n{stray\n\n" + board(1), {"Board 1"}, -1, 0,
         {"line 2: a comment opened with \"{\" is not closed before the next game's tags, and the lines up to them "
          "are not read"}},
        // An empty line and what is no tag pair at the start of a line stay
        // in the comment.
        {"no tag pair after the empty line",
         board(1, "{see\n\n[the next deal]\n\n [Board \"2\"]\n\n[Board 2]\n}\n") + "\n" + board(3),
         {"Board 1", "Board 3"}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CPBNFile games(c.text);
        EXPECT_EQ(games.mNames(), c.names);
        EXPECT_EQ(games.mCount(), CPPLDeal::mCountPBNBoardsIn(c.text));
        EXPECT_EQ(games.mProblemsOutsideGames(), c.outside);
        for (int i = 0; i < games.mCount(); ++i) {
            SCOPED_TRACE(i);
            const auto at = static_cast<std::size_t>(i);
            CPPLDeal alone, whole;
            std::string problem, wholeProblem;
            int line = 0;
            const int result = games.mRead(i, alone, &problem, &line);
            EXPECT_EQ(result, whole.mReadPBNFrom(c.text, i, &wholeProblem));
            EXPECT_EQ(problem, wholeProblem);
            EXPECT_EQ(alone.m_Commentary, whole.m_Commentary);
            EXPECT_EQ(games.mProblems()[at], i == c.broken ? unclosed : "");
            if (i != c.broken) {
                EXPECT_EQ(result, CPPLDeal::kDone);
                continue;
            }
            EXPECT_EQ(result, CPPLDeal::kBadRecord);
            EXPECT_EQ(line, c.line);
            EXPECT_EQ(games.mDescriptions()[at], "Cannot be played: line " + std::to_string(c.line) + ": " + unclosed);
        }
    }
    // The games after the comment have none of its text.
    const CPBNFile later(cases[3].text);
    CPPLDeal third, fourth;
    ASSERT_EQ(later.mRead(2, third), CPPLDeal::kDone);
    ASSERT_EQ(later.mRead(3, fourth), CPPLDeal::kDone);
    EXPECT_EQ(third.m_Commentary, "");
    EXPECT_EQ(fourth.m_Commentary, "a closed comment");
}

// A file that ends inside a tag was cut short there: its last game says so
// in the list, and the list's note tells the line; a tag left open inside
// the file, or a game cut elsewhere, is no cut.
TEST(PBNImportTest, AFileCutInsideATagIsToldAsCut)
{
    const std::string board1 = Game({{"Contract", ""}});
    const struct {
        const char* what;
        std::string text;
        std::string lastDescription;
        std::vector<std::string> outside;
    } cases[] = {
        {"cut in \"[C\"", board1 + "[C", "Cut short: Not played",
         {"line 9: the file is cut short inside a tag (\"[C\"), and its last game lacks what followed"}},
        {"cut in a value, a line end after", board1 + "[Contract \"4\n",
         "Cut short: Cannot be played: line 9: the Contract tag \"4\" is no contract",
         {"line 9: the file is cut short inside a tag (\"[Contract \"4\"), and its last game lacks what followed"}},
        {"whole", board1 + "[Contract \"4S\"]\n", "4S by North", {}},
        {"no line end after the last tag", board1 + "[Contract \"4S\"]", "4S by North", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CPBNFile games(c.text);
        ASSERT_EQ(games.mCount(), 1);
        EXPECT_EQ(games.mDescriptions().back(), c.lastDescription);
        EXPECT_EQ(games.mProblemsOutsideGames(), c.outside);
    }
}

// A call the auction refuses is told on its own line, counted from the
// file's first, not on the line of the Auction tag.
TEST(PBNImportTest, ARefusedCallIsToldOnItsLine)
{
    // The tags take lines 1 to 9, the Auction tag line 10.
    const struct {
        std::string auction;
        int line;
        const char* problem;
    } cases[] = {
        {"1H Pass 1D\n", 11, "the auction's 1D (call 3) is not higher than the 1H before it"},
        {"1H Pass\n1D Pass\n", 12, "the auction's 1D (call 3) is not higher than the 1H before it"},
        {"1S\nPass\nX\n", 13, "the auction's X (call 3) doubles no bid of the other side"},
        {"1S X\nPass\n{a note}\nXX\n", 14, "the auction's XX (call 4) redoubles no double of its side's bid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.auction);
        for (const bool second : {false, true}) {
            // As the second game of a file its lines come after the first's
            // ten.
            const std::string text = (second ? Game() + "\n" : "") + Game({}, kAuction + c.auction);
            const int line = c.line + (second ? 10 : 0);
            const CPBNFile games(text);
            ASSERT_EQ(games.mCount(), second ? 2 : 1);
            const std::size_t at = second ? 1 : 0;
            EXPECT_EQ(games.mDescriptions()[at], "Cannot be played: line " + std::to_string(line) + ": " + c.problem);
            CPPLDeal record;
            std::string problem;
            int read = 0;
            EXPECT_EQ(games.mRead(static_cast<int>(at), record, &problem, &read), CPPLDeal::kBadRecord);
            EXPECT_EQ(read, line);
            EXPECT_EQ(problem, c.problem);
        }
    }
}

namespace {

const std::filesystem::path kClubFile = std::filesystem::path(KELVARY_SOURCE_DIR) / "tests/deals/data/club-night.pbn";

std::string WithoutCarriageReturns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

} // namespace

TEST(PBNImportTest, AClubFileReadsAsWritten)
{
    const std::string file = Contents(kClubFile);
    ASSERT_NE(file.find("\r\n"), std::string::npos);
    ASSERT_NE(file.find('\xF8'), std::string::npos); // Latin-1

    std::vector<std::string> names, descriptions;
    ASSERT_EQ(CPPLDeal::mListPBNBoards(kClubFile, names, descriptions), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"Board 1", "Board 2"}));
    // How each board was played, so that the tables of a board can be told
    // apart.
    EXPECT_EQ(descriptions, (std::vector<std::string>{
                                "4S by North, 11 tricks (José Muñoz - François Lefèvre v Zoë Brontë - Søren Ødegård)",
                                "Not played"}));

    CPPLDeal first;
    ASSERT_EQ(first.mReadPBN(kClubFile, 0), 0);
    ExpectSameDeal(first, Record(kRecordDeal, NORTH, "1S 2H 3H P 4S P P P", "4S", NORTH,
                                 "AD 3D 5D 9D KD 4D 6D TD 2D QD 4S 5S AS 3S 6S 8S KS QS 7S 9S 4H"));
    EXPECT_FALSE(first.m_Vulnerable[NORTH_SOUTH] || first.m_Vulnerable[EAST_WEST]);
    EXPECT_EQ(first.m_Result, 11);
    EXPECT_EQ(first.m_PlayerName[WEST], "Søren Ødegård");
    EXPECT_EQ(first.m_PlayerName[NORTH], "José Muñoz");
    // The commentary is the board's notes and comments, not its tags.
    EXPECT_EQ(first.m_Commentary, "Note 1: Cue bid: a sound raise in spades\r\n"
                                  "Declarer claimed the rest once trumps were drawn: the diamonds\r\n"
                                  "are good and the club finesse works.\r\n"
                                  "\r\n"
                                  "East's overcall left South the cue bid as the way to show a sound raise.");

    CPPLDeal second;
    ASSERT_EQ(second.mReadPBN(kClubFile, 1), 0);
    EXPECT_EQ(second.m_Dealer, EAST);
    EXPECT_TRUE(second.m_Vulnerable[NORTH_SOUTH]);
    EXPECT_FALSE(second.m_Vulnerable[EAST_WEST]);
    EXPECT_EQ(second.m_Deal,
              DealFromPbn("E:K972.85.AQJ4.KQ3 JT6.AQT4.K9.JT82 853.762.T763.954 AQ4.KJ93.852.A76"));
    EXPECT_EQ(second.m_Contract, 0);
    EXPECT_EQ(second.m_Declarer, NOBODY);
    EXPECT_EQ(second.m_NumCalls, 0);

    // The same file with LF alone reads the same.
    const std::string twin = WithoutCarriageReturns(file);
    for (int i = 0; i < 2; ++i) {
        CPPLDeal crlf, lf;
        ASSERT_EQ(crlf.mReadPBNFrom(file, i), 0);
        ASSERT_EQ(lf.mReadPBNFrom(twin, i), 0);
        ExpectSameDeal(crlf, lf);
        EXPECT_EQ(crlf.mPPLRecordBytes(), lf.mPPLRecordBytes());
        EXPECT_EQ(crlf.m_Commentary, lf.m_Commentary);
        EXPECT_EQ(crlf.m_PlayerName, lf.m_PlayerName);
    }
}

TEST(PBNImportTest, AClubFileKeepsItsDealsThroughASavedDealFile)
{
    CTempDir folder;
    const auto saved = folder / "club.ppl";
    const int boards = CPPLDeal::mCountPBNBoards(kClubFile);
    ASSERT_EQ(boards, 2);
    for (int i = 0; i < boards; ++i) {
        CPPLDeal board;
        ASSERT_EQ(board.mReadPBN(kClubFile, i), 0);
        ASSERT_EQ(board.mAppendToPPL(saved), 0);
        CPPLDeal back;
        ASSERT_EQ(back.mReadPPL(saved, i), 0);
        SCOPED_TRACE(i);
        ExpectSameDeal(back, board);
        EXPECT_EQ(back.m_Trick, board.m_Trick);
        EXPECT_EQ(back.m_TricksWon, board.m_TricksWon);
        EXPECT_EQ(back.m_NextToPlay, board.m_NextToPlay);
    }
}
