#pragma once

// One session of a pairs tournament that the user plays against the field:
// the score every pair of the field made on every board, read from the
// session's results file (".dat"), and the user's progress through it
// (boards played, every pair's running total, the user's pair name, the
// scoring), kept in the session's progress file (".sav").
//
// Results file, read as whitespace-separated integers and whole lines:
//   B P x                the boards, the pairs of the field, an unused number
//   G                    then G group records on their lines:
//   value n p1 .. pn     the strat (0 A, 1 B, 2 C) of the pairs listed
//   Board ...            B blocks, each a line beginning with "Board", a
//   heading              heading line, then one line per result:
//   pp NNNN EEEE         the pair number at the start (a blank must end
//                        it), then in columns 4-7 North-South's score,
//                        "PASS" or blanks, and in columns 9-12 East-West's
//                        score or "PASS" (lines shorter than 12
//                        characters, or without a pair number or a
//                        readable score, are skipped).
// The user's pair is pair P + 1. A file with B or P outside 1..1000 is not a
// session; result lines of pairs outside 1..P are skipped.
//
// Progress file, one value a line: boards played, then for each pair p =
// 1..P + 1 the lines p and its total, then the user's pair name, then the
// scoring mode. It is replaced whole after every board (a temporary file
// renamed over it), and one whose boards played is not 1..B reads as absent.
//
// Scores are seen from North-South. A board's comparison score is counted
// in half-matchpoints in mode 0 (2 for each result beaten, 1 for each tie)
// and in IMPs in modes 1 (against a datum) and 2 (cross-IMPs); totals are
// their sums.

#include <string>
#include <vector>

struct TPairScore {
    int m_Pair = 0;
    int m_Score = 0;

    friend bool operator==(const TPairScore&, const TPairScore&) = default;
};

class CTournamentResults {
public:
    static constexpr int kMaximumBoards = 1000;
    static constexpr int kMaximumPairs = 1000;

    // Reads the results file, then the progress file when there is one. A
    // scoring mode outside 0..2 leaves the object invalid without reading.
    CTournamentResults(const std::string& resultsPath, const std::string& progressPath, const int& scoringMode);

    // Scores the next board (after the last, board 1 again) with the user's
    // score, adds it to the totals and rewrites the progress file; false
    // when that file could not be written (the scores stand). Throws
    // std::out_of_range on a session that is not valid.
    bool mScoreNextBoard(const int& userScore);

    // IMPs of a point difference, with its sign.
    static int mImps(const int& difference);
    // {pair, total} for every pair, highest total first; equal totals keep
    // the lower pair first.
    std::vector<TPairScore> mRankedPairs() const;
    // The highest comparison score a board can give for the percentage: the
    // results of board 1 (the user's not counted) in mode 0, 24 times that
    // in mode 1 and 17 times in mode 2. Throws std::out_of_range for a
    // session without boards.
    int mMaximumScore() const;

    std::string mGetHumanPairName() const { return m_HumanPairName; }
    // The last board's results, highest score first, the user's included.
    std::vector<TPairScore> mGetBoardResults() const { return m_BoardResults; }
    // The comparison score of each of those results, in the same order.
    std::vector<TPairScore> mGetBoardScores() const { return m_BoardScores; }
    // The strat of each pair by pair number (0 A, 1 B, 2 C), from the group
    // records; pairs no record lists, and the user's, are A.
    std::vector<int> mGetStrats() const { return m_Strats; }

    // The text a session list shows: boards played, two digits at least,
    // "/" and the boards ("05/26"); "00/0" for a session that is not valid.
    std::string mProgressText() const;

    bool m_IsValid = true;
    std::string m_ProgressPath;
    int m_ScoringMode = 0;
    int m_PairCount = 0;
    int m_BoardCount = 0;
    std::vector<int> m_PairTotals;
    int m_HumanPair = 0;
    std::vector<std::vector<TPairScore>> m_Boards;
    int m_BoardsPlayed = 0;
    std::vector<TPairScore> m_BoardResults;
    std::vector<TPairScore> m_BoardScores;
    std::string m_HumanPairName = "Human Pair";
    std::vector<int> m_Strats;

private:
    bool mReadResults(const std::string& resultsPath);
    void mReadProgress();
    void mWriteProgress(std::string& error) const;
};
