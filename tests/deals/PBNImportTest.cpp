// PBN import: a table of tiny games for the tag values, the auction and play
// sections and the games refused; several games in one file; CR LF files;
// and a file written as club software exports PBN, every board of which reads
// as written and keeps its deal, auction, contract and play through a
// saved-deal file.

#include "deals/PPLDeal.h"
#include "tests/deals/PPLDealTestSupport.h"
#include "tests/support/TempDir.h"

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
    EXPECT_EQ(plain.m_Name, R"([Board "7"])");
    // The tags not read otherwise make the commentary, the Site line first.
    EXPECT_EQ(plain.m_Commentary, "[Site \"Harbour Club\"]\r\n[Date \"2026.03.14\"]");
    EXPECT_EQ(plain.m_Result, -1);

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
    EXPECT_EQ(named.m_Commentary, "[Site \"Harbour Club\"]\r\n[Date \"2026.03.14\"]\r\n[Score \"NS 450\"]");
    // Blanks around the tag's parts.
    EXPECT_EQ(Read(Game({{"Dealer", "[ Dealer   \"W\" ]"}}), 0).m_Dealer, WEST);
}

TEST(PBNImportTest, GamesRefused)
{
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"no Board tag", Game({{"Board", ""}})},
        {"no Deal tag", Game({{"Deal", ""}})},
        {"no Dealer tag", Game({{"Dealer", ""}})},
        {"no Vulnerable tag", Game({{"Vulnerable", ""}})},
        {"dealer X", Game({{"Dealer", R"([Dealer "X"])"}})},
        {"vulnerability Nonsense", Game({{"Vulnerable", R"([Vulnerable "Nonsense"])"}})},
        {"a lower-case rank", Game({{"Deal", R"([Deal "N:AKj52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T986"])"}})},
        {"an unknown hand", Game({{"Deal", R"([Deal "N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 -"])"}})},
        {"a fourth dot", Game({{"Deal", R"([Deal "N:AKJ52.KQ4.T9.J3.2 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T986"])"}})},
        {"a card twice", Game({{"Deal", R"([Deal "N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T982"])"}})},
        {"passed out with a declarer", Game({{"Contract", R"([Contract "Pass"])"}})},
        {"a contract with an empty declarer", Game({{"Declarer", R"([Declarer ""])"}})},
        {"contract 8S", Game({{"Contract", R"([Contract "8S"])"}})},
        {"declarer Q", Game({{"Declarer", R"([Declarer "Q"])"}})},
        {"320 calls", Game({}, kAuction + [] {
             std::string calls = "1C";
             for (int i = 1; i < 320; ++i)
                 calls += i % 2 ? " X" : " XX";
             return calls + "\n";
         }())},
        {"a card not held", Game({}, "[Play \"E\"]\nDA D3 D5 DK\n*\n")},
        {"a revoke", Game({}, "[Play \"E\"]\nDA S6 D5 D9\n*\n")},
        {"a card after one not played", Game({}, "[Play \"E\"]\nDA - D5 D9\n*\n")},
        {"a trick cut short", Game({}, "[Play \"E\"]\nDA D3 D5\nDK D4 D6 DT\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPPLDeal record;
        record.m_Name = "Kept";
        EXPECT_EQ(record.mReadPBNFrom(c.text, 0), 4);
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
        {"AP alone", "AP\n", "P P P P"},
        {"a star ends it", "1NT Pass * 3NT\n", "1NT P"},
        {"a comment inside", "1NT {15-17, 2S\nwould be weak} Pass 2C Pass\n", "1NT P 2C P"},
        {"ended by the next tag", "1D Pass\n[Note \"1:x\"]\n2D Pass\n", "1D P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CPPLDeal record = Read(Game({}, std::string(kAuction) + c.section), 0);
        const std::vector<TCall> expected = AuctionFromText(c.calls);
        ASSERT_EQ(record.m_NumCalls, static_cast<int>(expected.size()));
        for (int i = 0; i < record.m_NumCalls; ++i)
            EXPECT_EQ(record.m_Calls[i], expected[static_cast<std::size_t>(i)]) << i;
    }
    // 319 calls fit.
    std::string calls = "1C";
    for (int i = 1; i < 319; ++i)
        calls += i % 2 ? " X" : " XX";
    EXPECT_EQ(Read(Game({}, std::string(kAuction) + calls + "\n"), 0).m_NumCalls, 319);
}

TEST(PBNImportTest, ThePlaySection)
{
    // After the auction: East leads against four spades by North; columns
    // East, South, West, North.
    const CPPLDeal record = Read(Game({}, std::string(kAuction) +
                                              "1S Pass 2S AP\n"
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
    EXPECT_EQ(record.m_Commentary, "[Site \"Harbour Club\"]\r\n[Date \"2026.03.14\"]");

    // Columns from another seat, the section ended by an empty line.
    const CPPLDeal fromNorth = Read(Game({}, "[Play \"N\"]\nD9 DA D3 D5\n\n"), 0);
    EXPECT_EQ(fromNorth.m_Trick, 1);
    EXPECT_EQ(fromNorth.m_TrickLeaders[1], EAST);

    // Without a contract the play is no play: its tag stays in the commentary.
    const CPPLDeal handRecord =
        Read(Game({{"Contract", ""}, {"Declarer", ""}}, "[Play \"E\"]\nDA D3 D5 D9\n*\n"), 0);
    EXPECT_EQ(handRecord.m_Trick * 4 + handRecord.m_CardInTrick, 0);
    EXPECT_EQ(handRecord.m_Commentary, "[Site \"Harbour Club\"]\r\n[Date \"2026.03.14\"]\r\n[Play \"E\"]");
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
    EXPECT_EQ(CPPLDeal::mListPBNBoardsIn(three, names, descriptions), 0);
    EXPECT_EQ(names, (std::vector<std::string>{R"([Board "7"])", R"([Board "8"])", R"([Board "9"])"}));
    EXPECT_EQ(descriptions, std::vector<std::string>(3));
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
    EXPECT_EQ(names, (std::vector<std::string>{R"([Board "1"])", R"([Board "2"])"}));

    CPPLDeal first;
    ASSERT_EQ(first.mReadPBN(kClubFile, 0), 0);
    ExpectSameDeal(first, Record(kRecordDeal, NORTH, "1S 2H 3H P 4S P P P", "4S", NORTH,
                                 "AD 3D 5D 9D KD 4D 6D TD 2D QD 4S 5S AS 3S 6S 8S KS QS 7S 9S 4H"));
    EXPECT_FALSE(first.m_Vulnerable[NORTH_SOUTH] || first.m_Vulnerable[EAST_WEST]);
    EXPECT_EQ(first.m_Result, 11);
    EXPECT_EQ(first.m_PlayerName[WEST], "Søren Ødegård");
    EXPECT_EQ(first.m_PlayerName[NORTH], "José Muñoz");
    EXPECT_EQ(first.m_Commentary.substr(0, 21), "[Site \"Harbour Club\"]");
    EXPECT_NE(first.m_Commentary.find("[Note \"1:Cue bid: a sound raise in spades\"]"), std::string::npos);
    EXPECT_NE(first.m_Commentary.find("[OptimumResultTable "), std::string::npos);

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
