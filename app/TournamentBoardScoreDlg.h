#pragma once

// "ACBL Score": the scores of a tournament session from the document's
// tournament results. The board view lists the board just played at every
// table (the user's row in red), with the contract guessed for each other
// table when the box below asks for it; a click on a score opens a balloon
// with every contract that gives it. The cumulative view ranks the pairs by
// their totals, within the strats A, B and C.
//
// The guesses bid and play the board on the engine: they run on a worker
// while the program is busy, once per result, and are kept for the board
// (the document's cache), so the next opening or ticking shows them at once.

#include "analysis/RawScore.h"
#include "platform/ui/DialogBase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CTolvane15Doc;
class CTournamentResults;

// The guesses of one board of one session, by score.
struct TTournamentGuesses {
    const CTournamentResults* m_results = nullptr;
    int m_board = -1;
    std::map<int, TGuessedContract> m_byScore;
};

class CTournamentBoardScoreDlg final : public CDialogBase {
public:
    static constexpr int IDD = 204;
    static constexpr int IDC_HEADING = 1553;
    static constexpr int IDC_BOARD = 1554;
    static constexpr int IDC_COLUMN_A = 1528; // Rank / A
    static constexpr int IDC_COLUMN_B = 1529; // N-S / B
    static constexpr int IDC_COLUMN_C = 1530; // Contract / C
    static constexpr int IDC_COLUMN_SCORE = 1531; // Score / N-S
    static constexpr int IDC_COLUMN_MPS = 1532;
    static constexpr int IDC_COLUMN_PERCENT = 1556;
    static constexpr int IDC_FIRST_ROW = 1534;
    static constexpr int kRowLabels = 19;
    static constexpr int IDC_NAME = 1533;
    static constexpr int IDC_RED_TEXT = 1555;
    static constexpr int IDC_CUMULATIVE = 1577;
    static constexpr int IDC_PRINT = 1574;
    static constexpr int IDC_GUESS = 2494;
    static constexpr int kBoardView = 0;
    static constexpr int kCumulativeView = 1;
    // A score beyond this either way is no score a contract gives.
    static constexpr int kHighestScore = 7600;

    // The document's tournament results must be set.
    CTournamentBoardScoreDlg(CTolvane15Doc& doc, int view, CWindowBase* parent = nullptr);
    ~CTournamentBoardScoreDlg() override;

    int mView() const { return m_view; }
    // The texts of row i as drawn: the columns left to right (rank or A, B,
    // C / contract, score or N-S, MPs, %).
    std::vector<std::string> mRowTexts(int row) const;
    int mRowCount() const;
    // Ranks with ties: a lower value than the previous takes its count.
    static std::vector<int> mCompetitionRanks(const std::vector<int>& values);
    // "3.5" for 7 half matchpoints; "%d" for IMPs.
    static std::string mValueText(int value, bool imps);
    // The balloon's lines for a score.
    static std::string mPossibleContractsText(int score, bool northSouthVulnerable, bool eastWestVulnerable);
    // The point in the Score cell of row i (client pixels), for tests.
    TPoint mScoreCellPoint(int row) const;
    // Where the column's head lies (client pixels).
    TRect mColumnRect(int id) const;
    // A click on a score of the board view: the contracts that give it.
    void OnLButtonDown(TPoint point, unsigned modifiers) override;

protected:
    bool OnInitDialog() override;
    void OnPaint(CCanvas& canvas) override;


private:
    static CDialogTemplate mBuildTemplate(int rows);
    void mSetViewTexts(bool opening);
    void OnCumulative();
    void OnGuessContract();
    // Starts the guesses the board still lacks (worker, busy state).
    void mRequestGuesses();
    TTournamentGuesses& mGuesses();
    TRect mRowRect(int row) const;
    bool mIsImps() const;

    CTolvane15Doc& m_doc;
    int m_view;
    bool m_openedCumulative;
    // Cleared when the dialog goes: a worker's end then repaints nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
