#pragma once

// A match: a fixed number of boards that several players play in turn from
// the same starting deal number, each player's North-South score of every
// board kept for the match score sheet. The first player is the user; after
// a player has finished all boards another run follows, by the user under
// another name or by the computer ("Vizozu Tolvane", all four seats).
//
// A match is saved as a text file (".mtc"), one value a line ended by a line
// feed, beside a saved-deal file (".mpl") that holds the players' deals in
// order: player i's board j is record i * boards + j.
//
//   150001                      the version
//   boards                      1, 2, 4, 8 or 16
//   players
//   old-style starting number
//   new-style starting number   its digits; 0 when old-style numbers are used
//   batch replay                1 or 0
//   scoring method              0 IMPs, 1 Board-a-Match, 2 Total Points
//   per player: its name (15 characters), boards played, one score a board
//                               (of a board claimed or conceded before its
//                               last trick, the score and the tricks North-
//                               South and East-West took: "-200 7 6")
//   the commentary              one line of at most 539 characters
//
// Texts are written in UTF-8; a byte that begins no UTF-8 character is read
// as Windows-1252.

#include "deals/PPLDeal.h"
#include "model/VectorOfDigits.h"

#include <filesystem>
#include <string>
#include <vector>

class CTableSupervisor;

class CMatchPlayer {
public:
    std::string m_name;
    int m_boardsPlayed = 0;
    // The finished deal and the North-South score of each board played, in
    // board order (the score negative when East-West scored).
    std::vector<CPPLDeal> m_deals;
    std::vector<int> m_scores;
};

class CMatch {
public:
    // Results of mSave and mLoad.
    static constexpr int kDone = 0;
    static constexpr int kCannotOpen = 1;
    static constexpr int kNotAMatch = 2;
    static constexpr int kCutShort = 3;
    static constexpr int kCannotWrite = 4;
    static constexpr int kBadDeal = 5;
    static constexpr int kBadCounts = 6;

    static constexpr int kVersion = 150001;
    static constexpr int kNameLength = 15;
    static constexpr int kCommentaryLength = 539;
    // The name of every deal a match records, and of the computer's run.
    static constexpr const char* kDealName = "TolvaneMatchDeal";
    static constexpr const char* kComputerName = "Vizozu Tolvane";

    // An empty match to load into: no boards, no players, starting numbers
    // 0, batch replay off, scoring 0, no commentary.
    CMatch() = default;
    // A new match with its first player, who has played no board. The
    // new-style number's text gives its digits in order, any other
    // character skipped ("000123" and "1-2-3" are 123; no digit is 0).
    CMatch(int boards, int oldStyleStart, const std::string& newStyleStart, bool batchReplay, int scoringMethod,
           const std::string& firstPlayer);

    // A new player, who has played no board and becomes the current one.
    void mAddPlayer(const std::string& name);
    // Records the board the table has just finished for the current player:
    // its score and the deal captured from the table (named "TolvaneMatchDeal",
    // part scores and last critical trick 0). False, and nothing recorded,
    // when the table has no valid deal.
    bool mAddPlayedDeal(const CTableSupervisor& table, int score);

    std::string mGetDealText() const { return m_commentary; }
    void mSetCommentary(const std::string& text) { m_commentary = text; }
    CVectorOfDigits mGetDealNumber() const { return m_newStyleStart; }
    // The player's name and the deal a player played on a board; an index
    // outside the lists throws std::out_of_range.
    std::string mGetPlayerName(int player) const;
    CPPLDeal mGetPlayedDeal(int player, int board) const;
    int mPlayerCount() const { return static_cast<int>(m_players.size()); }
    // The boards the current (last) player has played; 0 without players.
    int mCurrentBoardValue() const;
    // Whether the match deals by new-style numbers (its new-style start is
    // not 0).
    bool mUsesNewStyleNumbers() const { return m_newStyleStart.mIsNonZero(); }

    // Writes the match and its deals: 0, or 4 when either file cannot be
    // written, the old pair of files then as it was.
    int mSave(const std::filesystem::path& matchFile) const;
    // Reads a match into this one: 0; 1 the match file cannot be opened; 2
    // not a match file; 3 it ends before all values are read; 5 a deal is
    // missing or unreadable; 6 a count out of range (boards other than 1, 2,
    // 4, 8, 16, no player, a player who has not played every board, tricks
    // a board's play cannot have ended with, a score the board's contract,
    // tricks and vulnerability do not give). Any result but 0 leaves this
    // match as it was.
    int mLoad(const std::filesystem::path& matchFile);
    // The same, with why a match is refused, for the user: where in the
    // match file (its line) or in its deal file (the board and the deal)
    // and what is wrong ("line 2 holds 99: a match has 1, 2, 4, 8 or 16
    // boards"); empty for 0 and for a save cut short between its files.
    int mLoad(const std::filesystem::path& matchFile, std::string& why);

    // The deal file of a match file: a final ".mtc" in any case becomes
    // ".mpl"; any other path gets ".mpl" appended.
    static std::filesystem::path mDealFile(const std::filesystem::path& matchFile);
    // The two files' contents, as mSave writes them and mLoad reads them.
    std::string mMatchText() const;
    std::string mDealFileBytes() const;
    int mLoadFrom(std::string_view matchText, std::string_view dealFile);
    // With why a match is refused; the deal file is named by its file name.
    int mLoadFrom(std::string_view matchText, std::string_view dealFile, std::string& why,
                  const std::string& dealFileName = "the deal file");

    int m_boards = 0;
    int m_oldStyleStart = 0;
    CVectorOfDigits m_newStyleStart;
    bool m_batchReplay = false;
    int m_scoringMethod = 0;
    std::string m_commentary;
    std::vector<CMatchPlayer> m_players;
};
