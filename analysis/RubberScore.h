#pragma once

#include "analysis/ScoreValues.h"

#include "analysis/ScoreEntryQueue.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"

#include <iosfwd>

class CDeal;

// One trick score below the line; points 0 marks an empty slot.
struct TBelowLineEntry {
    int m_Points = 0;
    int m_Level = 0;
    int m_Strain = 0;
    int m_Doubling = 0;
    int m_Declarer = 0;
    int m_DealNumber = 0;

    friend bool operator==(const TBelowLineEntry&, const TBelowLineEntry&) = default;
};

// A rubber-bridge sheet. Vectors are indexed by partnership (0 North-South,
// 1 East-West). A rubber runs until a vulnerable side makes a game; the
// finished rubber stays on the sheet until the next deal is entered.
//
// The same sheet keeps a four-deal game (Chicago, mScoreFourDealBoard):
// each board's vulnerability is the board's own, a game earns 300 not
// vulnerable and 500 vulnerable at once, part scores carry over from board
// to board until either side makes a game, a part score made on the fourth
// board that completes no game earns 100, and there is no rubber bonus.
class CRubberScore {
public:
    // Games below the line: a rubber holds at most three, four boards at
    // most four.
    static constexpr int kGames = 4;
    static constexpr int kRubberGames = 3;

    CFixedLenVecPartnership2<bool> m_Vulnerable;
    // Trick points below the line towards the game in progress.
    CFixedLenVecPartnership2<int> m_PartScore;
    // Every trick score below the line by side, game (0..2 in a rubber, 0..3
    // in a four-deal game) and slot (0..4): each entry is worth at least 20,
    // so the fifth reaches a game.
    CFixedLenVecPartnership2<CFixedLenVec<CFixedLenVec<TBelowLineEntry, 5>, kGames>> m_BelowTheLine;
    // Every above-the-line entry of each side in the current rubber.
    CFixedLenVecPartnership2<CScoreEntryQueue> m_AboveTheLine;
    // All points of the current rubber.
    CFixedLenVecPartnership2<int> m_RubberPoints;
    // Sum of the winning margins of the rubbers each side won.
    CFixedLenVecPartnership2<int> m_NetPoints;
    // Sum of the rubber points of every finished rubber.
    CFixedLenVecPartnership2<int> m_TotalPoints;
    CFixedLenVecPartnership2<int> m_RubbersWon;
    bool m_RubberOver = false;
    int m_RubbersPlayed = 0;
    // Games completed in the current rubber: the index of the game in
    // progress.
    int m_GameIndex = 0;
    // Deals entered in the current rubber.
    int m_DealNumber = 0;

    // Enters one deal: tricks are the declaring side's, the deal is as dealt
    // (read for honours); level 0 is a passed-out deal.
    void mScoreDeal(const TPlayer& declarer, const int& level, const TStrain& strain, const int& tricks,
                    const int& doubling, const CDeal& deal);
    // Enters board 1..4 of a four-deal game: `vulnerable` is the declaring
    // side's vulnerability on this board; the rest as for mScoreDeal.
    void mScoreFourDealBoard(const TPlayer& declarer, const int& level, const TStrain& strain, const int& tricks,
                             const int& doubling, const CDeal& deal, bool vulnerable, int board);
    // Clears the current rubber; the totals over rubbers carry over.
    void mStartNewRubber();

    // The sheet part of a score file (a rubber's three games).
    void mWrite(std::ostream& out) const;
    // Reads the sheet; false, with the sheet unchanged, when the values are
    // short, malformed or out of range.
    // With a fault record, the value that failed is told in it.
    bool mRead(std::istream& in, TScoreValueFault* fault = nullptr);

    friend bool operator==(const CRubberScore&, const CRubberScore&) = default;

private:
    // Positive for the declaring side, negative for the defenders.
    static int mHonours(const TStrain& strain, const TPlayer& declarer, const CDeal& deal);
    void mEnterAbove(int side, const TScoreEntry& entry);
    // Enters a deal with the declaring side's vulnerability; board 0 for a
    // rubber, else the four-deal game's board.
    void mEnterDeal(const TPlayer& declarer, const int& level, const TStrain& strain, const int& tricks,
                    const int& doubling, const CDeal& deal, bool vulnerable, int board);
    void mEndRubber();
};
