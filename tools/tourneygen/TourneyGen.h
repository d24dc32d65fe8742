#pragma once

// The demonstration tournament: from its description (data/tournaments/
// demo.txt) and the boards of each session (a PBN file), the field of ten
// pairs plays every board at its own table, and the files the program reads
// are written into the program folder: acbl.lis, the tournament file, and
// for each session its session file, its deals (.ppl, board n is record
// n - 1), the results of the field (.dat) and its scoring (.typ). The log
// gives every table's contract, declarer, tricks and score.
//
// The tables are built as the contract guessing builds its own (every seat
// a computer, thinking time 0), each pair's profile on both sides; pair 1
// plays the guessing profile, so the guess for pair 1's score on a board is
// pair 1's own contract.

#include "analysis/RawScore.h"
#include "model/Types.h"
#include "settings/PairProfile.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace NTourneyGen {

inline constexpr int kPairs = 10;
inline constexpr int kBoards = 12;

// The dealer and the vulnerability of a board by its number, as at a club:
// dealer North, East, South, West in turn; the vulnerability in the cycle of
// sixteen boards.
TPlayer mDealerOfBoard(int board);
bool mNorthSouthVulnerable(int board);
bool mEastWestVulnerable(int board);

// The ten pairs' profiles: systems, riskiness and carding all differ; pair 1
// (index 0) is the guessing profile.
std::vector<CPairProfile> mPairProfiles();

// The results file's line of a pair: the pair number, then North-South's
// score, or East-West's, or "PASS" in its field; 12 characters.
std::string mResultLine(int pair, int score);

// One table's result as the log gives it.
struct TTableResult {
    int m_session = 0;
    int m_board = 0;
    int m_pair = 0;
    TCall m_bid = 0;
    TPlayer m_declarer = NOBODY;
    int m_doubling = 0;
    int m_tricks = 0; // of the declaring side
    int m_score = 0;  // North-South's
};

// Reads a log line written by mGenerate; false for a line that is none
// (the heading).
bool mParseLogLine(const std::string& line, TTableResult& result);

// Builds the tournament of the description into the folder; false with the
// reason in error.
bool mGenerate(const std::filesystem::path& description, const std::filesystem::path& folder, std::ostream& log,
               std::string& error);

} // namespace NTourneyGen
