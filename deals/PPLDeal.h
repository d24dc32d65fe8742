#pragma once

// The record of one deal with its history: the hands as dealt, dealer,
// vulnerability, part scores, the auction, the contract, the cards played so
// far, the footnotes on calls, the last critical trick and three texts. The
// document keeps one for the current deal and refreshes it from the table
// after every command; saving a deal writes it, loading a deal reads it and
// replays it on the table. A match keeps its played deals as copies.
//
// It is the unit of two files:
//  - the saved-deal file (".ppl"): a 2-byte header (01 04; 00 00 is read too)
//    and records of 772 bytes, texts in Windows-1252 on disk;
//  - PBN files, imported only.
//
// Every reader fills a fresh record and takes it over only when the whole
// record was read: any result but 0 leaves this record as it was. Texts in
// memory are UTF-8; the limits of the file's fields count characters.
//
// Results of the file operations: 0 done; 1 the file cannot be opened;
// 2 not a saved-deal file (bad header); 3 no such record or board;
// 4 a field out of range, inconsistent, or a file of the wrong size;
// 5 the file cannot be written. The capture returns 6 when the table has no
// valid deal.

#include "model/Card.h"
#include "model/Deal.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class CTableSupervisor;

// A note on one call: the 1-based number of the call (1 is the dealer's
// first call) and its text (at most 18 characters when entered).
class CBiddingFootnote {
public:
    int m_BidNumber = 0;
    std::string m_Text;

    friend bool operator==(const CBiddingFootnote&, const CBiddingFootnote&) = default;
};

// How far a replay on the table got: the commands the table took, the calls
// and cards among them, and the status of the command it refused (0 when it
// took every one). The replay stops at the first refused command.
struct TPPLReplay {
    int m_commands = 0;
    int m_calls = 0;
    int m_cards = 0;
    int m_status = 0;

    bool mComplete() const { return m_status == 0; }
};

class CPPLDeal {
public:
    // Results of the operations.
    static constexpr int kDone = 0;
    static constexpr int kCannotOpen = 1;
    static constexpr int kBadHeader = 2;
    static constexpr int kNoSuchRecord = 3;
    static constexpr int kBadRecord = 4;
    static constexpr int kCannotWrite = 5;
    static constexpr int kNoValidDeal = 6;

    // The contract while an auction is being entered and none is fixed yet.
    static constexpr TCall kContractBeingEntered = 133;

    // The saved-deal file's layout.
    static constexpr int kHeaderSize = 2;
    static constexpr int kRecordSize = 772;
    static constexpr int kHeaderValue = 1025;
    // Field widths, in characters.
    static constexpr int kNameLength = 10;
    static constexpr int kDescriptionLength = 35;
    static constexpr int kFootnoteLength = 18;
    static constexpr int kCommentaryLength = 540;
    // Auctions of this many calls or more are not stored: the record keeps
    // the contract and the play, no calls and no footnotes.
    static constexpr int kMaxStoredCalls = 32;

    // A reset record: four empty hands, dealer 4, not vulnerable, contract
    // 133, no calls, no play, no footnotes, empty texts, result -1.
    CPPLDeal() = default;
    void mReset() { *this = CPPLDeal(); }

    CDeal m_Deal;
    TPlayer m_Dealer = NOBODY;
    CFixedLenVecPartnership2<bool> m_Vulnerable;
    CFixedLenVecPartnership2<int> m_PartScore;
    CFixedLenVec<TCall, MAX_CALLS> m_Calls;
    // [trick 0..12][position 0..3], the leader's card at position 0.
    CFixedLenVec13By4<TCard> m_Play;
    int m_NumCalls = 0;
    int m_Doubling = 0;
    // 16..116 a bid; 0 no contract (passed out); 133 being entered.
    TCall m_Contract = kContractBeingEntered;
    TStrain m_Trump = 5;
    TPlayer m_Declarer = NOBODY;
    // The play position: m_Trick * 4 + m_CardInTrick cards played.
    int m_Trick = 0;
    int m_CardInTrick = 0;
    TPlayer m_NextToPlay = NOBODY;
    TPlayer m_TrickWinner = NOBODY;
    // Entry 0 the opening leader, entry t + 1 the winner of trick t.
    CFixedLenVec14<int> m_TrickLeaders;
    CFixedLenVecPartnership2<int> m_TricksWon;
    // 0 none, else the last trick (1..13) whose play matters in a replay.
    int m_LastCriticalTrick = 0;
    std::vector<CBiddingFootnote> m_Footnotes;
    std::string m_Name;
    std::string m_Description;
    // Lines separated by CR LF.
    std::string m_Commentary;
    // Tricks taken by declarer as a PBN file gives them; -1 when not given.
    int m_Result = -1;
    // North, East, South, West as a PBN file names them.
    CFixedLenVecPlayer4<std::string> m_PlayerName;

    // ---- The table ----

    // Copies the table's deal, auction (up to the current position, also
    // after a take-back), contract and play into the record; the texts,
    // footnotes and last critical trick stay. 6, and no change, when the
    // table's deal as dealt is not valid or its dealer is not a seat.
    int mCaptureFromTable(const CTableSupervisor& table);

    // Recreates the record on the table: skip to the next deal, the deal
    // with its dealer and vulnerability, then the calls (or, without calls,
    // the contract) and the cards played, each as a human's or a forced
    // command by the seat to act. Stops at the first command the table
    // refuses. The caller holds the engine lock.
    TPPLReplay mReplayOnTable(CTableSupervisor& table) const;

    // ---- Saved-deal file (".ppl") ----

    // The most a deal file (saved deals, PBN games, a match's deals) may
    // hold: some 340,000 saved deals.
    static constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
    // The whole file (saved deals or PBN games) in one read, for the
    // readers "on the bytes" below; false when it cannot be read, is no
    // regular file (a folder, a named pipe, a device) or holds more than
    // kMaxFileBytes.
    static bool mReadFileBytes(const std::filesystem::path& path, std::string& bytes);

    // The number of records; -1 when the file cannot be opened.
    static int mCountPPLRecords(const std::filesystem::path& path);
    // Reads record `index` (from 0): 0, 1, 2, 3 (also for a negative
    // index) or 4.
    int mReadPPL(const std::filesystem::path& path, int index);
    // Appends this record (a missing or empty file gets the header first):
    // 0, 2 (the file does not begin as a saved-deal file; unchanged), 4
    // (the file's size is no header plus whole records; unchanged) or 5.
    // The new file is written beside the old one and renamed over it.
    int mAppendToPPL(const std::filesystem::path& path) const;
    // Writes this record over record `index`: 0, 1, 2 (no saved-deal
    // file), 3 (also for a negative index), 4 (a file of the wrong size) or
    // 5; a failure leaves the file as it was.
    int mWritePPLAt(const std::filesystem::path& path, int index) const;
    // The names and descriptions of every whole record: 0, 1 or 4 (the
    // file's size is no header plus whole records: it ends in a record cut
    // short, whose whole records before are listed all the same).
    static int mListPPLRecords(const std::filesystem::path& path, std::vector<std::string>& names,
                               std::vector<std::string>& descriptions);

    // The same on the bytes of a whole file.
    static int mCountPPLRecordsIn(std::string_view file);
    int mReadPPLFrom(std::string_view file, int index);
    static int mListPPLRecordsIn(std::string_view file, std::vector<std::string>& names,
                                 std::vector<std::string>& descriptions);
    // The bytes of the file past its header and whole records: a record
    // (or the header) cut short; 0 for a whole file.
    static std::size_t mCutPPLRecordBytes(std::string_view file);
    // Why the file's bytes are no saved-deal file that a deal can be added
    // to or written in: "it is no saved-deal file (...)", "it is cut short:
    // deal 3 is cut short (400 of its 772 bytes)"; empty for a whole file.
    static std::string mFileFaultText(std::string_view file);

    // One record's 772 bytes, and back (0 or 4).
    void mWritePPLRecord(std::ostream& out) const;
    std::string mPPLRecordBytes() const;
    int mReadPPLRecord(std::string_view record);
    // Whether the auction is stored by the saved-deal file (fewer than 32
    // calls); a longer one is saved without its calls and footnotes.
    bool mAuctionFitsPPL() const { return m_NumCalls < kMaxStoredCalls; }

    // A little-endian 16-bit value from two bytes, and back.
    static int mReadU16(const unsigned char* bytes);
    static void mWriteU16(int value, unsigned char* bytes);

    // ---- PBN import ----

    // The number of boards (games) of the file; -1 when it cannot be opened.
    static int mCountPBNBoards(const std::filesystem::path& path);
    // For every board a name ("Board 7") and a description of how it was
    // played (contract, declarer, tricks, players) or of why it cannot be
    // read; with `problems`, what is wrong with each board (empty for a
    // board that reads): 0 or 1.
    static int mListPBNBoards(const std::filesystem::path& path, std::vector<std::string>& names,
                              std::vector<std::string>& descriptions, std::vector<std::string>* problems = nullptr);
    // Reads board `index` (from 0): 0, 1, 3 (also for a negative index) or
    // 4 (incomplete or malformed: a bad tag value, a deal that is not
    // complete, a token of the auction that is no call, an auction over 319
    // calls, a card not held, a revoke), with `problem` saying which.
    int mReadPBN(const std::filesystem::path& path, int index, std::string* problem = nullptr);

    // The same on a file's bytes.
    static int mCountPBNBoardsIn(std::string_view file);
    static int mListPBNBoardsIn(std::string_view file, std::vector<std::string>& names,
                                std::vector<std::string>& descriptions, std::vector<std::string>* problems = nullptr);
    int mReadPBNFrom(std::string_view file, int index, std::string* problem = nullptr);

    // A plain sentence for a result of the readers, writers and capture.
    static std::string mResultText(int result);
};
