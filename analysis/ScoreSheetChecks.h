#pragma once

// A score sheet read from a score file is taken as a whole: every entry is
// one a bridge result gives, the totals are the sums of the entries, the
// games below the line are those the game count, the vulnerability and the
// end of the rubber tell, and no count or total lies beyond what play can
// reach, so that nothing the sheet adds to it afterwards can overflow. The
// first value that disagrees is refused through the reader, with its place
// in the file and why.

#include "analysis/DuplicateScore.h"
#include "analysis/RubberScore.h"
#include "analysis/ScoreValues.h"

#include <array>
#include <vector>

namespace NScoreSheetChecks {

// Far more deals than any rubber lasts: a rubber ends once one side has
// made two games.
inline constexpr int kMaxRubberDeals = 1000;
// A side gets at most five entries above the line from one deal
// (overtricks, slam, insult, rubber bonus and honours).
inline constexpr int kMaxEntriesPerDeal = 5;
inline constexpr int kMaxEntries = kMaxRubberDeals * kMaxEntriesPerDeal;
// The totals over rubbers and over boards: far beyond any sheet's play,
// and low enough that what one more rubber or board adds cannot overflow.
inline constexpr int kMaxTotalPoints = 1000000000;
inline constexpr int kMaxRubbers = 1000000;
inline constexpr int kMaxBoards = 1000000;
// A board scores at most 7600 either way (seven notrump redoubled,
// vulnerable, thirteen down).
inline constexpr int kMaxBoardScore = 7600;

// Where each value of a rubber sheet stands in the file (stream offsets).
struct TRubberSheetOffsets {
    std::array<long long, 2> m_Vulnerable{};
    std::array<long long, 2> m_PartScore{};
    // [side][game][slot][field]: points, level, strain, doubling,
    // declarer, deal number.
    std::array<std::array<std::array<std::array<long long, 6>, 5>, CRubberScore::kRubberGames>, 2> m_Slots{};
    // [side][entry][field], entries newest first as in the file.
    std::array<std::vector<std::array<long long, 8>>, 2> m_Entries;
    std::array<long long, 2> m_RubberPoints{};
    std::array<long long, 2> m_NetPoints{};
    std::array<long long, 2> m_TotalPoints{};
    std::array<long long, 2> m_RubbersWon{};
    long long m_RubberOver = -1;
    long long m_RubbersPlayed = -1;
    long long m_GameIndex = -1;
    long long m_DealNumber = -1;
};

// Refuses, through the reader, the first value of the rubber sheet that
// disagrees with the rest; nothing when the sheet holds together.
void mCheckRubberSheet(const CRubberScore& sheet, const TRubberSheetOffsets& at, CScoreValueReader& reader);

// Where each value of a duplicate sheet stands, in the file's order.
using TDuplicateSheetOffsets = std::array<long long, 13>;

// The same for a duplicate sheet: each table's score is the sum of its
// parts and one duplicate scoring gives, the last board's IMPs are those
// of its two scores, and the IMP totals fit the boards scored.
void mCheckDuplicateSheet(const CDuplicateScore& sheet, const TDuplicateSheetOffsets& at,
                          CScoreValueReader& reader);

} // namespace NScoreSheetChecks
