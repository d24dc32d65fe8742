// The saved-deal file byte for byte: the header, the fixed fields and their
// limits, footnotes, long auctions, the play rebuilt from its cards, the
// records a reader refuses (and leaves the record as it was), appending and
// overwriting, and saves that fail.

#include "deals/PPLDeal.h"
#include "tests/deals/PPLDealTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace test;

namespace {

// Builds deal records, turns them into 772-byte strings or into files in a temporary folder, and
// compares the outcome with bytes, offsets and status numbers written out in the tests. Most tests
// start from FourSpades, which fills the auction, the play, the texts and the footnotes at once.
// The status numbers mean the same in each call: 0 done, 1 no file to open, 2 a wrong beginning, 3
// no such record, 4 a damaged or cut one, 5 a failed save. Offsets into a record leave out the two
// header bytes, so the same byte lies two further on in a file with one deal.
unsigned Byte(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// 4S by North after a natural auction, East having taken two diamond tricks
// and started a third.
CPPLDeal FourSpades()
{
    // North declares, so East leads and the cards go East, South, West, North. East's ace and king
    // win the first two tricks, and the ninth card, the two, opens the third with South to follow.
    CPPLDeal record =
        Record(kRecordDeal, NORTH, "1S P 2D P 2S P 4S P P P", "4S", NORTH, "AD 3D 5D 9D KD 4D 6D TD 2D");
    record.m_Vulnerable[EAST_WEST] = true;
    record.m_PartScore[NORTH_SOUTH] = 60;
    record.m_Name = "Ruff";
    record.m_Description = "Third round of diamonds";
    record.m_Commentary = "Line one\r\nLine two";
    record.m_LastCriticalTrick = 2;
    record.m_Footnotes = {{2, "Natural"}, {3, "Game forcing"}};
    return record;
}

} // namespace

TEST(PPLFileTest, AnAppendedRecordIsLaidOutByteForByte)
{
    CTempDir folder;
    const auto path = folder / "deals.ppl";
    const CPPLDeal record = FourSpades();
    // No file is there yet, so the append creates it and puts the header first: 2 + 772 = 774
    // bytes.
    ASSERT_EQ(record.mAppendToPPL(path), 0);
    const std::string bytes = Contents(path);
    ASSERT_EQ(bytes.size(), 774u);
    EXPECT_EQ(Byte(bytes, 0), 0x01u);
    EXPECT_EQ(Byte(bytes, 1), 0x04u);
    // From here offsets count from the start of the record, as they do in the refused-record cases
    // below.
    const std::string r = bytes.substr(2);
    // The explicit length keeps the closing 0 in the expected string; without it the string would
    // end at the last letter.
    EXPECT_EQ(r.substr(0, 5), std::string("Ruff\0", 5));
    // North's clubs J32 (bits 9, 1, 0), then diamonds T9.
    EXPECT_EQ(Byte(r, 46) | Byte(r, 47) << 8, 0x203u);
    // Each holding is two bytes, low byte first, with bit 0 for the two up to bit 12 for the ace.
    // Ten and nine are bits 8 and 7: 256 + 128 = 384, which is 0x180.
    EXPECT_EQ(Byte(r, 48) | Byte(r, 49) << 8, 0x180u);
    EXPECT_EQ(Byte(r, 78), 0u);  // dealer
    EXPECT_EQ(Byte(r, 79), 2u);  // East-West vulnerable
    EXPECT_EQ(Byte(r, 80), 60u); // part scores
    EXPECT_EQ(Byte(r, 81), 0u);
    // A bid is its level times 16 plus its suit, clubs being 0: 1S is 16 + 3 = 19, 2D is 32 + 1 =
    // 33, and the contract 4S at 115 is 64 + 3 = 67.
    EXPECT_EQ(Byte(r, 82), 19u); // 1S
    EXPECT_EQ(Byte(r, 84), 33u); // 2D
    // The ten calls take bytes 82 to 91, so this is the first slot after the auction; their number
    // stands at 114.
    EXPECT_EQ(Byte(r, 92), 0u);  // unused
    EXPECT_EQ(Byte(r, 114), 10u);
    EXPECT_EQ(Byte(r, 115), 67u); // 4S
    // Undoubled, with North, seat 0, as declarer.
    EXPECT_EQ(Byte(r, 116), 0u);
    EXPECT_EQ(Byte(r, 117), 0u);
    // Cards are numbered thirteen to a suit from the two up: clubs 0 to 12, diamonds 13 to 25. The
    // 52 slots from 118 to 169 follow the order of play, not the seats, so the ninth card is at
    // 118 + 8 = 126.
    EXPECT_EQ(Byte(r, 118), 25u); // ace of diamonds: 13 + 12
    EXPECT_EQ(Byte(r, 126), 13u); // two of diamonds
    // Card codes end at 51, so 53 cannot be taken for a card, while a 0 here would be the two of
    // clubs.
    EXPECT_EQ(Byte(r, 127), 53u); // not played
    EXPECT_EQ(Byte(r, 169), 53u);
    // The number of cards played, then the last critical trick.
    EXPECT_EQ(Byte(r, 170), 9u);
    EXPECT_EQ(Byte(r, 171), 2u);
    // Footnotes: bid number + 1, then 255 for the absent third.
    EXPECT_EQ(Byte(r, 172), 3u);
    EXPECT_EQ(Byte(r, 173), 4u);
    EXPECT_EQ(Byte(r, 174), 255u);
    // "Natural", its 0, blanks to the end of the field.
    EXPECT_EQ(r.substr(175, 19), std::string("Natural\0           ", 19));
    EXPECT_EQ(r.substr(194, 19), std::string("Game forcing\0      ", 19));
    // An absent footnote's text: a 0 and 18 blanks.
    EXPECT_EQ(r.substr(213, 19), std::string("\0                  ", 19));
    EXPECT_EQ(r.substr(232, 19), std::string("Line one\r\nLine two\0", 19));
    // The commentary has the last 540 bytes of the record, 232 to 771; a text of full length takes
    // this byte too.
    EXPECT_EQ(Byte(r, 771), 0u);

    CPPLDeal back;
    ASSERT_EQ(back.mReadPPL(path, 0), 0);
    ExpectSameDeal(back, record);
    EXPECT_EQ(back.m_PartScore, record.m_PartScore);
    EXPECT_EQ(back.m_Name, "Ruff");
    EXPECT_EQ(back.m_Description, record.m_Description);
    EXPECT_EQ(back.m_Commentary, record.m_Commentary);
    EXPECT_EQ(back.m_LastCriticalTrick, 2);
    EXPECT_EQ(back.m_Footnotes, record.m_Footnotes);
    // The play state rebuilt: East won two tricks and leads the third.
    EXPECT_EQ(back.m_Trick, 2);
    // Nine cards are 2 * 4 + 1: two whole tricks and one card of the third.
    EXPECT_EQ(back.m_CardInTrick, 1);
    EXPECT_EQ(back.m_TrickLeaders[0], EAST);
    EXPECT_EQ(back.m_TrickLeaders[2], EAST);
    EXPECT_EQ(back.m_TricksWon[EAST_WEST], 2);
    EXPECT_EQ(back.m_NextToPlay, SOUTH);
    EXPECT_EQ(back.m_TrickWinner, EAST);
    EXPECT_EQ(back.m_Trump, SPADES);
    EXPECT_EQ(back.m_Result, -1);
}

TEST(PPLFileTest, WriteReadWriteGivesTheSameBytes)
{
    // Each text is exactly as long as its field allows, so nothing may be cut. The footnote is on
    // call 10, the last of this auction.
    CPPLDeal longNames = FourSpades();
    longNames.m_Name = "Tenletters";
    longNames.m_Description = std::string(35, 'd');
    longNames.m_Commentary = std::string(540, 'c');
    longNames.m_Footnotes = {{10, std::string(18, 'f')}};

    // The texts are UTF-8 in memory but take one byte a letter in the file. Each letter here, and
    // the dash, has a Windows-1252 byte, so the round trip loses nothing.
    CPPLDeal accented = Record(kRecordDeal, WEST, "", "3NT", SOUTH, "TH");
    accented.m_Name = "Mañana";
    accented.m_Description = "Ölçü — café";
    accented.m_Vulnerable[NORTH_SOUTH] = true;
    accented.m_Doubling = 2;

    CPPLDeal allCards = Record(kOneSuitEach, EAST, "", "7S", NORTH, AllCardsOfOneSuitEach());
    // Nine bids, each doubled and redoubled, are 27 calls; 2NT and three passes make 31, the
    // longest auction a record holds.
    CPPLDeal thirtyOne = Record(kRecordDeal, NORTH,
                                "1C X XX 1D X XX 1H X XX 1S X XX 1NT X XX 2C X XX 2D X XX 2H X XX 2S X XX 2NT P P P",
                                "2NT", WEST);
    thirtyOne.m_Footnotes = {{1, "Short"}, {31, "Last pass"}};

    const struct {
        const char* what;
        CPPLDeal record;
    } cases[] = {
        {"contract and part of the play", FourSpades()},
        {"full fields", longNames},
        {"Windows-1252 letters", accented},
        {"all 52 cards", allCards},
        {"31 calls, a footnote on the last", thirtyOne},
        {"passed out", Record(kRecordDeal, SOUTH, "P P P P", "0")},
        {"no auction, no contract", Record(kRecordDeal, EAST, "", "0")},
    };
    // Equal bytes alone would not show a field that the writer drops, as it would be absent both
    // times; so the fields are compared with the original as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = c.record.mPPLRecordBytes();
        ASSERT_EQ(bytes.size(), 772u);
        CPPLDeal back;
        ASSERT_EQ(back.mReadPPLRecord(bytes), 0);
        ExpectSameDeal(back, c.record);
        EXPECT_EQ(back.m_Footnotes, c.record.m_Footnotes);
        EXPECT_EQ(back.m_Name, c.record.m_Name);
        EXPECT_EQ(back.m_Description, c.record.m_Description);
        EXPECT_EQ(back.mPPLRecordBytes(), bytes);
    }
}

TEST(PPLFileTest, TextsAreCutToTheirFieldsAndWrittenInWindows1252)
{
    CPPLDeal record = FourSpades();
    // Each of these three texts is too long for its field: 36 characters for 35, 541 for 540 and
    // 20 for 18.
    record.m_Description = std::string(36, 'x');
    record.m_Commentary = std::string(541, 'c');
    record.m_Footnotes = {{1, "Twenty characters..."}};
    record.m_Name = "Grüße€ 漢字"; // the two last characters have no Windows-1252 byte
    const std::string bytes = record.mPPLRecordBytes();
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the e would become part of it. Each character without a byte gives one question mark,
    // however many bytes it has in UTF-8.
    EXPECT_EQ(bytes.substr(0, 10), std::string("Gr\xFC\xDF" "e\x80 ??\0", 10));
    // A full 18-character footnote ends with its 0 in byte 18.
    EXPECT_EQ(bytes.substr(175, 19), "Twenty characters." + std::string(1, '\0'));

    CPPLDeal back;
    ASSERT_EQ(back.mReadPPLRecord(bytes), 0);
    EXPECT_EQ(back.m_Name, "Grüße€ ??");
    EXPECT_EQ(back.m_Description, std::string(35, 'x'));
    // A full commentary runs to the end of the record, so the reader has to stop at the field's
    // end and not wait for a 0.
    EXPECT_EQ(back.m_Commentary, std::string(540, 'c'));
    EXPECT_EQ(back.m_Footnotes[0].m_Text, "Twenty characters.");

    record.m_Name = "Elevenchars";
    ASSERT_EQ(back.mReadPPLRecord(record.mPPLRecordBytes()), 0);
    EXPECT_EQ(back.m_Name, "Elevenchar");
}

TEST(PPLFileTest, ThirtyTwoCallsOrMoreKeepTheContractAndThePlayOnly)
{
    // The same ladder of calls as the 31, but with 2NT doubled and redoubled too: 10 * 3 + 3
    // passes = 33.
    CPPLDeal record = Record(kRecordDeal, NORTH,
                             "1C X XX 1D X XX 1H X XX 1S X XX 1NT X XX 2C X XX 2D X XX 2H X XX 2S X XX 2NT X XX P P P",
                             "2NT", WEST, "AS", 2);
    ASSERT_EQ(record.m_NumCalls, 33);
    record.m_Footnotes = {{2, "Penalty"}};
    EXPECT_FALSE(record.mAuctionFitsPPL());
    const std::string bytes = record.mPPLRecordBytes();
    // Here 32 is no count of calls but the mark of an auction left out. The reader accepts it and
    // gives no calls, whereas it refuses 33.
    EXPECT_EQ(static_cast<unsigned char>(bytes[114]), 32u);
    // The footnote goes with the auction, as the call it belongs to is not stored. The cast
    // matters where char is signed: 255 would otherwise compare as -1.
    EXPECT_EQ(static_cast<unsigned char>(bytes[172]), 255u);

    CPPLDeal back;
    ASSERT_EQ(back.mReadPPLRecord(bytes), 0);
    EXPECT_EQ(back.m_NumCalls, 0);
    EXPECT_TRUE(back.m_Footnotes.empty());
    // Contract, doubling and declarer have bytes of their own, so they outlast the auction they
    // came from.
    EXPECT_EQ(back.m_Contract, record.m_Contract);
    EXPECT_EQ(back.m_Doubling, 2);
    EXPECT_EQ(back.m_Declarer, WEST);
    EXPECT_EQ(back.m_CardInTrick, 1);
    EXPECT_EQ(back.m_Play(0, 0), CardFromText("AS"));
}

TEST(PPLFileTest, AllFiftyTwoCardsRebuildTheTricks)
{
    const CPPLDeal record = Record(kOneSuitEach, EAST, "", "7S", NORTH, AllCardsOfOneSuitEach());
    CPPLDeal back;
    ASSERT_EQ(back.mReadPPLRecord(record.mPPLRecordBytes()), 0);
    // Tricks count from 0, so after 52 cards the index stands one past the last trick, with no
    // card in it.
    EXPECT_EQ(back.m_Trick, 13);
    EXPECT_EQ(back.m_CardInTrick, 0);
    EXPECT_EQ(back.m_TrickLeaders[0], EAST);
    // East, on declarer's left, leads only the first trick. Entry 13 belongs to no trick: it holds
    // the winner of the last one, so the leaders need 14 entries.
    for (int t = 1; t <= 13; ++t)
        EXPECT_EQ(back.m_TrickLeaders[t], NORTH) << t;
    EXPECT_EQ(back.m_TricksWon[NORTH_SOUTH] + back.m_TricksWon[EAST_WEST], 13);
    EXPECT_EQ(back.m_TricksWon[NORTH_SOUTH], 13);
    EXPECT_EQ(back.m_TrickWinner, NORTH);
}

TEST(PPLFileTest, ARefusedRecordLeavesTheRecordAsItWas)
{
    // Ten calls and a contract but no card played, so a case that adds cards has to raise the
    // count at 170 along with filling the slots from 118.
    const std::string good = Record(kRecordDeal, NORTH, "1S P 2D P 2S P 4S P P P", "4S", NORTH).mPPLRecordBytes();
    // Each pair is an offset in the record and its new value. The changes go into a copy, so no
    // case builds on another.
    const auto with = [&good](std::initializer_list<std::pair<int, int>> changes) {
        std::string bytes = good;
        for (const auto& [at, value] : changes)
            bytes[static_cast<std::size_t>(at)] = static_cast<char>(value);
        return bytes;
    };
    // Some of the numbers: 47 is 39 + 8, a spade; 0x20 in the high byte makes North's clubs 8192 +
    // 3 = 8195, beyond 13 bits; 0x07 gives North the four of clubs as well; 85 is one more than
    // 5NT, 80 + 4; 12 at byte 172 means call 11 of ten. A record without a contract is accepted
    // although its auction ends in 4S, so the reader does not check one against the other.
    const struct {
        const char* what;
        std::string bytes;
        int result;
    } cases[] = {
        {"East leads, South follows", with({{170, 2}, {118, 25}, {119, 14}}), 0},
        {"South discards a spade holding diamonds", with({{170, 2}, {118, 25}, {119, 47}}), 4},
        {"South plays East's two of diamonds", with({{170, 2}, {118, 25}, {119, 13}}), 4},
        {"a card code above 51", with({{170, 1}, {118, 52}}), 4},
        {"cards played without a contract", with({{115, 0}, {170, 4}}), 4},
        {"no contract, no cards", with({{115, 0}}), 0},
        {"a holding above 8191", with({{47, 0x20}}), 4},
        {"a card in two hands", with({{46, 0x07}}), 4},
        {"dealer 4", with({{78, 4}}), 4},
        {"part score 65", with({{80, 65}}), 4},
        {"33 calls", with({{114, 33}}), 4},
        {"a call that is no call", with({{82, 3}}), 4},
        {"contract 5NT+1", with({{115, 85}}), 4},
        {"doubling 3", with({{116, 3}}), 4},
        {"declarer 4 with a contract", with({{117, 4}}), 4},
        {"53 cards played", with({{170, 53}}), 4},
        {"last critical trick 14", with({{171, 14}}), 4},
        {"a footnote past the last call", with({{172, 12}}), 4},
        {"a footnote on the last call", with({{172, 11}}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reading into a filled record shows up a reader that stores some fields before it finds
        // the bad one.
        CPPLDeal record = FourSpades();
        const CPPLDeal before = record;
        const int result = record.mReadPPLRecord(c.bytes);
        EXPECT_EQ(result, c.result);
        if (result != 0) {
            EXPECT_EQ(record.mPPLRecordBytes(), before.mPPLRecordBytes());
            EXPECT_EQ(record.m_Name, "Ruff");
        }
    }
}

TEST(PPLFileTest, HeadersSizesAndIndexes)
{
    CTempDir folder;
    const std::string record = FourSpades().mPPLRecordBytes();
    // The strings are given their length because "\0\0" without one would be an empty string.
    const struct {
        const char* what;
        std::string file;
        int index;
        int result;
    } cases[] = {
        {"header 01 04", std::string("\x01\x04", 2) + record, 0, 0},
        {"header 00 00", std::string("\0\0", 2) + record, 0, 0},
        {"header 02 04", std::string("\x02\x04", 2) + record, 0, 2},
        {"index past the last", std::string("\x01\x04", 2) + record, 1, 3},
        {"negative index", std::string("\x01\x04", 2) + record, -1, 3},
        {"a record cut short", std::string("\x01\x04", 2) + record.substr(0, 771), 0, 3},
        {"the second of two", std::string("\x01\x04", 2) + record + record, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = folder / "file.ppl";
        Write(path, c.file);
        CPPLDeal read;
        // Reading by index treats a record cut short as absent, 3, where the listing of such a
        // file answers 4.
        EXPECT_EQ(read.mReadPPL(path, c.index), c.result);
        // The count goes by size alone: the file with header 02 04 still counts one record, and
        // 771 bytes after the header give 771 / 772 = 0.
        EXPECT_EQ(CPPLDeal::mCountPPLRecords(path), static_cast<int>((c.file.size() - 2) / 772));
    }
    CPPLDeal read;
    EXPECT_EQ(read.mReadPPL(folder / "missing.ppl", 0), 1);
    EXPECT_EQ(read.mReadPPL(folder.mPath(), 0), 1);
    EXPECT_EQ(CPPLDeal::mCountPPLRecords(folder / "missing.ppl"), -1);
}

TEST(PPLFileTest, AppendingAddsARecordOrChangesNothing)
{
    CTempDir folder;
    const auto path = folder / "deals.ppl";
    CPPLDeal first = FourSpades();
    CPPLDeal second = Record(kRecordDeal, SOUTH, "P P P P", "0");
    second.m_Name = "Passed";
    ASSERT_EQ(first.mAppendToPPL(path), 0);
    ASSERT_EQ(second.mAppendToPPL(path), 0);
    // Only the first append writes a header: 2 + 1544 = 1546 bytes.
    EXPECT_EQ(Contents(path).size(), 2u + 2 * 772);

    // The old name must be gone afterwards: a listing replaces what the vectors held and does not
    // add to it.
    std::vector<std::string> names{"stale"}, descriptions;
    ASSERT_EQ(CPPLDeal::mListPPLRecords(path, names, descriptions), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"Ruff", "Passed"}));
    EXPECT_EQ(descriptions, (std::vector<std::string>{"Third round of diamonds", ""}));

    // An empty file gets the header too.
    const auto empty = folder / "empty.ppl";
    Write(empty, "");
    ASSERT_EQ(first.mAppendToPPL(empty), 0);
    EXPECT_EQ(Contents(empty).size(), 774u);

    // A file that is no saved-deal file, or one of the wrong size, is not
    // appended to; its listing says so, and lists the whole records before
    // the cut.
    const auto odd = folder / "odd.ppl";
    Write(odd, "abc");
    EXPECT_EQ(first.mAppendToPPL(odd), 2);
    EXPECT_EQ(Contents(odd), "abc");
    // The listing does not judge the header. It takes "abc" as two header bytes and one byte of a
    // cut record, hence 4, where the append looks at the beginning and answers 2.
    EXPECT_EQ(CPPLDeal::mListPPLRecords(odd, names, descriptions), 4);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(CPPLDeal::mListPPLRecords(folder / "missing.ppl", names, descriptions), 1);
}

// A file cut inside its last record still gives the records before the
// cut, and tells how much of the cut one is there.
TEST(PPLFileTest, AFileCutShortListsItsWholeRecords)
{
    const std::string header("\x01\x04", 2);
    const std::string record = FourSpades().mPPLRecordBytes();
    // The last two fields are the number of whole records and the bytes left over after them. Half
    // a header counts as a cut of one byte, but an empty file is simply one without deals.
    const struct {
        const char* what;
        std::string file;
        int result;
        std::size_t names;
        std::size_t cut;
    } cases[] = {
        {"whole", header + record + record, 0, 2, 0},
        {"cut in the third", header + record + record + record.substr(0, 500), 4, 2, 500},
        {"cut one byte short", header + record + record.substr(0, 771), 4, 1, 771},
        {"cut in the first", header + record.substr(0, 10), 4, 0, 10},
        {"half a header", header.substr(0, 1), 4, 0, 1},
        {"empty", "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> names, descriptions;
        EXPECT_EQ(CPPLDeal::mListPPLRecordsIn(c.file, names, descriptions), c.result);
        EXPECT_EQ(names, std::vector<std::string>(c.names, "Ruff"));
        EXPECT_EQ(descriptions.size(), c.names);
        EXPECT_EQ(CPPLDeal::mCutPPLRecordBytes(c.file), c.cut);
        for (int i = 0; i < static_cast<int>(c.names); ++i) {
            CPPLDeal read;
            EXPECT_EQ(read.mReadPPLFrom(c.file, i), CPPLDeal::kDone) << i;
        }
        // The index after the last whole record is that of the cut one, if there is one, and is
        // refused just like an index past the end.
        CPPLDeal read;
        EXPECT_EQ(read.mReadPPLFrom(c.file, static_cast<int>(c.names)), CPPLDeal::kNoSuchRecord);
    }
}

// A file a deal cannot be added to or written in is no saved-deal file or
// one cut short, and is told so, untouched; whatever its size, a file
// that does not begin as a saved-deal file is never written in.
TEST(PPLFileTest, ASaveIntoAFileCutShortOrOfAnotherKindLeavesItAndSaysWhy)
{
    CTempDir folder;
    const std::string header("\x01\x04", 2);
    const std::string record = FourSpades().mPPLRecordBytes();
    // A text file exactly as long as a header and a deal.
    std::string text = "[Event \"Club\"]\n";
    // 774 bytes is a valid size for one deal, so only the first bytes can give this file away.
    text.resize(2 + 772, 'x');
    const struct {
        const char* what;
        std::string file;
        int append;
        int write;
        std::string why;
    } cases[] = {
        {"cut in the third deal", header + record + record + record.substr(0, 400), 4, 4,
         "it is cut short: deal 3 is cut short (400 of its 772 bytes)"},
        {"half a header", header.substr(0, 1), 4, 3, "it is cut short inside its header (1 of its 2 bytes)"},
        {"a text file", "Tuesday's deals\n", 2, 2, "it is no saved-deal file (it does not begin as one)"},
        {"a text file of a deal's size", text, 2, 2, "it is no saved-deal file (it does not begin as one)"},
        {"whole", header + record, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The text numbers deals from 1, so the cut record at index 2 is called deal 3.
        EXPECT_EQ(CPPLDeal::mFileFaultText(c.file), c.why);
        const auto path = folder / "deals.ppl";
        Write(path, c.file);
        // In the first case record 0 is whole, yet the write is refused with 4: a cut anywhere in
        // the file stops it. Half a header has no record 0, so the write answers 3 where the
        // append answers 4.
        EXPECT_EQ(FourSpades().mWritePPLAt(path, 0), c.write);
        if (c.write != 0)
            EXPECT_EQ(Contents(path), c.file);
        // Put back so that the append meets the file of the case and not what the write left.
        Write(path, c.file);
        EXPECT_EQ(FourSpades().mAppendToPPL(path), c.append);
        if (c.append != 0)
            EXPECT_EQ(Contents(path), c.file);
    }
}

TEST(PPLFileTest, OverwritingReplacesOneRecord)
{
    CTempDir folder;
    const auto path = folder / "deals.ppl";
    const CPPLDeal first = FourSpades();
    CPPLDeal second = Record(kRecordDeal, SOUTH, "P P P P", "0");
    ASSERT_EQ(first.mAppendToPPL(path), 0);
    ASSERT_EQ(first.mAppendToPPL(path), 0);
    const std::string before = Contents(path);

    // Two records have the indexes 0 and 1. Index 2 is refused, not taken as an append, and unlike
    // an append an overwrite does not create a missing file.
    EXPECT_EQ(second.mWritePPLAt(path, 2), 3);
    EXPECT_EQ(second.mWritePPLAt(path, -1), 3);
    EXPECT_EQ(second.mWritePPLAt(folder / "missing.ppl", 0), 1);
    EXPECT_EQ(Contents(path), before);

    // Record 1 starts at 2 + 772 = 774. Comparing everything from there on also shows that the
    // file kept its length.
    ASSERT_EQ(second.mWritePPLAt(path, 1), 0);
    const std::string after = Contents(path);
    EXPECT_EQ(after.substr(0, 774), before.substr(0, 774));
    EXPECT_EQ(after.substr(774), second.mPPLRecordBytes());
}

TEST(PPLFileTest, ASaveWhereNoFileCanBeSaysSo)
{
    CTempDir folder;
    const CPPLDeal record = FourSpades();
    // A folder that is a file, and a file that is a folder.
    Write(folder / "plain", "text");
    // An append may create its file, so a path where none can be made is a failed save, 5, and not
    // a missing file, 1.
    EXPECT_EQ(record.mAppendToPPL(folder / "plain" / "deals.ppl"), 5);
    EXPECT_EQ(record.mAppendToPPL(folder.mPath()), 5);
    EXPECT_EQ(Contents(folder / "plain"), "text");
}

TEST(PPLFileTest, ASaveIntoAReadOnlyFolderKeepsTheOldFile)
{
    // Permission bits do not hold root back, so the saves below would succeed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    CTempDir folder;
    const CPPLDeal record = FourSpades();
    const auto locked = folder / "locked";
    std::filesystem::create_directory(locked);
    const auto path = locked / "deals.ppl";
    ASSERT_EQ(record.mAppendToPPL(path), 0);
    const std::string before = Contents(path);
    // Read and execute still let the file be reached and read, but nothing can be added to the
    // folder, renamed or removed. The file's own permissions stay as they were, so the 5 comes
    // from the folder.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(record.mAppendToPPL(path), 5);
    EXPECT_EQ(record.mWritePPLAt(path, 0), 5);
    EXPECT_EQ(record.mAppendToPPL(locked / "new.ppl"), 5);
    // Given back before the last checks, and needed for the folder's contents to be deleted. The
    // checks in between are EXPECTs, so a failure there does not skip this line.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(Contents(path), before);
    EXPECT_FALSE(std::filesystem::exists(locked / "new.ppl"));
}

TEST(PPLFileTest, SixteenBitValuesAreLittleEndian)
{
    unsigned char bytes[2];
    // 1025 is 4 * 256 + 1, so its low byte 1 comes first and then 4, the same two bytes as the
    // header. 8191 is the largest holding, all 13 bits set.
    CPPLDeal::mWriteU16(1025, bytes);
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[1], 0x04);
    EXPECT_EQ(CPPLDeal::mReadU16(bytes), 1025);
    CPPLDeal::mWriteU16(8191, bytes);
    EXPECT_EQ(CPPLDeal::mReadU16(bytes), 8191);
}
