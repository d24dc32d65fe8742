/*
 * Shows a tournament's scores in one dialog with two views: the results on the board just played,
 * and the standing of the pairs so far. The controls carry the heads and buttons; OnPaint draws
 * the rows itself from mRowTexts, placed by mRowRect and mColumnRect, and OnLButtonDown uses the
 * same rectangles to find the score clicked. Contracts of the other pairs are guessed from their
 * scores by mRequestGuesses, on the view's worker when there is a view, and kept in the document,
 * where mRowTexts looks them up by score. Opening the dialog needs the document's tournament
 * results.
 */
#include "app/TournamentBoardScoreDlg.h"

#include "analysis/TournamentResults.h"
#include "app/Globals.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "display/DisplayUt.h"
#include "display/WindowPrinting.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Canvas.h"
#include "table/TableSupervisor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

constexpr int kContractId = 7040;
constexpr int kScoreId = 7041;
constexpr int kRankId = 7042;
constexpr int kCumulativeId = 7043;
constexpr int kLastBoardId = 7044;
constexpr int kScoresForBoardId = 7045;
constexpr int kBoardId = 7046;
constexpr int kFinalId = 7047;
constexpr int kCumulativeAfterId = 7048;
constexpr int kNorthSouthId = 8132;
constexpr int kImpsId = 2619;
constexpr int kColumnCId = 8070;
constexpr int kPossibleContractsId = 3031;
constexpr int kOneUndertrickId = 7356;
constexpr int kUndertricksId = 7346;
constexpr int kDoubledId = 8051;
constexpr int kRedoubledId = 8052;
constexpr const char* kSection = "TolvaneGuiData";
// The check box is stored under this name as 0 or 1; with nothing stored it starts clear, so no
// guessing is done until the user asks for it.
constexpr const char* kGuessValue = "GuessContract";
constexpr const char* kCumulativeTemplateText = "Cumulative Score After Board:";
constexpr const char* kRedText = "'s scores are displayed in red.";
constexpr TColor kRed = mRGB(255, 0, 0);
constexpr TColor kBlack = mRGB(0, 0, 0);

// The layout in dialog units: the heading lines, the column heads, a row
// per result or pair, the box and the buttons.
constexpr int kRowTop = 44;
constexpr int kRowStep = 10;
constexpr int kRowHeight = 9;

TRect Box(int left, int top, int width, int height)
{
    return TRect{left, top, left + width, top + height};
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The columns left to right, with their alignment.
constexpr int kColumns[] = {CTournamentBoardScoreDlg::IDC_COLUMN_A, CTournamentBoardScoreDlg::IDC_COLUMN_B,
                            CTournamentBoardScoreDlg::IDC_COLUMN_C, CTournamentBoardScoreDlg::IDC_COLUMN_SCORE,
                            CTournamentBoardScoreDlg::IDC_COLUMN_MPS, CTournamentBoardScoreDlg::IDC_COLUMN_PERCENT};

bool RightAligned(int column, const CDialogTemplate& shape)
{
    // The rank and contract columns stand under their heads as the heads
    // stand: the ranks of the strats A and C and the contracts from the
    // left, the pair numbers and the strat B from the right, in both views;
    // the scores and values from the right.
    if (column <= 2)
        return shape.mFind(kColumns[column])->mHas(NStyle::RightText);
    return true;
}

// A score of 0 is a passed-out board with no contract to look for, and one beyond kHighestScore
// comes from none, so neither is sent to the search.
bool Guessable(int score)
{
    return score != 0 && std::abs(score) <= CTournamentBoardScoreDlg::kHighestScore;
}

} // namespace

// The base class is built before m_doc is set, so the size is taken from the parameter. The row
// count is the larger of the pairs and the board's results, because the dialog is not resized when
// the view changes; without results it is 0 and the template keeps its least size.
CTournamentBoardScoreDlg::CTournamentBoardScoreDlg(CTolvane15Doc& doc, int view, CWindowBase* parent)
    : CDialogBase(mBuildTemplate(doc.m_pTournamentResults
                                     ? std::max(doc.m_pTournamentResults->m_PairCount,
                                                static_cast<int>(doc.m_pTournamentResults->m_BoardResults.size()))
                                     : 0),
                  parent),
      m_doc(doc), m_view(view), m_openedCumulative(view == kCumulativeView)
{
    mOnCommand(IDC_CUMULATIVE, [this] { OnCumulative(); });
    mOnCommand(IDC_GUESS, [this] { OnGuessContract(); });
    mOnCommand(IDC_PRINT, [this] { CUt::mPrintWindowImage(*this); });
}

CTournamentBoardScoreDlg::~CTournamentBoardScoreDlg()
{
    *m_alive = false;
}

CDialogTemplate CTournamentBoardScoreDlg::mBuildTemplate(int rows)
{
    // Over 19 rows the dialog grows to hold them all.
    const int shown = std::max(rows, kRowLabels);
    // For 25 rows the check box stands at 44 + 10 * 25 + 4 = 298 and the dialog is 298 + 34 = 332
    // units high.
    const int boxTop = kRowTop + kRowStep * shown + 4;
    CDialogTemplate t(IDD, "ACBL Score", TSize{272, boxTop + 34});
    t.mStatic(IDC_HEADING, kCumulativeTemplateText).m_rect = Box(8, 6, 112, 9);
    t.mStatic(IDC_BOARD, "20").m_rect = Box(122, 6, 24, 9);
    // The name and the text after it read as one line: the name's control
    // carries both, so no gap is left for a short name.
    t.mStatic(IDC_NAME, "Name12345678901").m_rect = Box(8, 18, 256, 9);
    t.mStatic(IDC_RED_TEXT, kRedText, NStyle::Hidden).m_rect = Box(80, 18, 180, 9);
    t.mStatic(IDC_COLUMN_A, "A").m_rect = Box(22, 32, 24, 9);
    t.mStatic(IDC_COLUMN_B, "B", NStyle::RightText).m_rect = Box(46, 32, 22, 9);
    t.mStatic(IDC_COLUMN_C, "Contract").m_rect = Box(74, 32, 100, 9);
    t.mStatic(IDC_COLUMN_SCORE, "Score", NStyle::RightText).m_rect = Box(176, 32, 30, 9);
    t.mStatic(IDC_COLUMN_MPS, "MPs", NStyle::RightText).m_rect = Box(208, 32, 28, 9);
    t.mStatic(IDC_COLUMN_PERCENT, "%", NStyle::RightText).m_rect = Box(238, 32, 24, 9);
    // Hidden labels that serve as a ruler: mRowRect takes the place and spacing of the painted
    // rows from the first two. More labels are not needed for a taller dialog, since later rows
    // are worked out from that spacing.
    for (int i = 0; i < kRowLabels; ++i)
        t.mStatic(IDC_FIRST_ROW + i, "1", NStyle::Hidden).m_rect = Box(4, kRowTop + kRowStep * i, 16, kRowHeight);
    t.mCheckBox(IDC_GUESS, "Display guessed contracts on the other tables").m_rect = Box(8, boxTop, 220, 10);
    const int buttonTop = boxTop + 14;
    t.mButton(IDOK, "&OK", NStyle::DefaultButton).m_rect = Box(8, buttonTop, 50, 14);
    t.mButton(IDCANCEL, "E&xit").m_rect = Box(62, buttonTop, 50, 14);
    t.mButton(IDC_CUMULATIVE, "Cumulative").m_rect = Box(148, buttonTop, 56, 14);
    t.mButton(IDC_PRINT, "&Print").m_rect = Box(208, buttonTop, 54, 14);
    return t;
}

// Any scoring mode other than 0 counts as IMPs, and 0 as matchpoints. The results are read without
// a check, so they must exist.
bool CTournamentBoardScoreDlg::mIsImps() const
{
    return m_doc.m_pTournamentResults->m_ScoringMode != 0;
}

bool CTournamentBoardScoreDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    // The stored setting must be in place before mRequestGuesses at the end, which reads the check
    // box and does nothing while it is clear.
    mCheckDlgButton(IDC_GUESS, m_doc.mStore().mGetInt(kSection, kGuessValue, 0) != 0 ? 1 : 0);
    mPlaceOverTable();
    mSetViewTexts(true);
    const CTournamentResults& results = *m_doc.m_pTournamentResults;
    // Settled once, on opening: switching to the cumulative view later does not enable OK again.
    if (m_view == kBoardView && results.m_BoardsPlayed == results.m_BoardCount)
        mEnableControl(IDOK, false);
    // The template's head reads MPs. mSetViewTexts leaves this head alone, so replacing it once
    // holds for both views.
    if (mIsImps())
        mSetDlgItemText(IDC_COLUMN_MPS, CUt::mLoadString(kImpsId));
    for (int i = 0; i < kRowLabels; ++i)
        mShowControl(IDC_FIRST_ROW + i, false);
    mSetDlgItemText(IDC_NAME, results.mGetHumanPairName() + kRedText);
    mShowControl(IDC_RED_TEXT, false);
    mSetDlgItemInt(IDC_BOARD, results.m_BoardsPlayed);
    if (m_openedCumulative)
        mEnableControl(IDC_CUMULATIVE, false);
    mRequestGuesses();
    return true;
}

// Sets the heads for m_view, which the caller must have changed first. The switch button is named
// after the view it leads to, not the one on show.
void CTournamentBoardScoreDlg::mSetViewTexts(bool opening)
{
    const CTournamentResults& results = *m_doc.m_pTournamentResults;
    const bool last = results.m_BoardsPlayed == results.m_BoardCount;
    if (m_view == kBoardView) {
        mSetDlgItemText(IDC_HEADING, CUt::mLoadString(last ? kLastBoardId : kScoresForBoardId));
        mSetDlgItemText(IDC_COLUMN_A, CUt::mLoadString(kRankId));
        mSetDlgItemText(IDC_COLUMN_B, CUt::mLoadString(kNorthSouthId));
        mSetDlgItemText(IDC_COLUMN_C, CUt::mLoadString(kContractId));
        mSetDlgItemText(IDC_COLUMN_SCORE, CUt::mLoadString(kScoreId));
        mShowControl(IDC_COLUMN_PERCENT, false);
        mSetDlgItemText(IDC_CUMULATIVE, CUt::mLoadString(kCumulativeId));
    } else {
        mSetDlgItemText(IDC_HEADING, opening ? std::string(kCumulativeTemplateText)
                                             : CUt::mLoadString(last ? kFinalId : kCumulativeAfterId));
        mSetDlgItemText(IDC_COLUMN_A, "A");
        mSetDlgItemText(IDC_COLUMN_B, "B");
        mShowControl(IDC_COLUMN_B, true);
        mSetDlgItemText(IDC_COLUMN_C, CUt::mLoadString(kColumnCId));
        // In this view the first three columns hold the ranks by strat, so the pair number moves
        // to the score column.
        mSetDlgItemText(IDC_COLUMN_SCORE, CUt::mLoadString(kNorthSouthId));
        mShowControl(IDC_COLUMN_PERCENT, !mIsImps());
        mSetDlgItemText(IDC_CUMULATIVE, CUt::mLoadString(kBoardId));
    }
}

void CTournamentBoardScoreDlg::OnCumulative()
{
    mInvalidate();
    m_view = m_view == kBoardView ? kCumulativeView : kBoardView;
    mSetViewTexts(false);
    mInvalidate();
}

// The repaint makes the guesses vanish, or brings back those already cached; scores still to be
// searched appear with the repaint in the done step of mRequestGuesses.
void CTournamentBoardScoreDlg::OnGuessContract()
{
    m_doc.mStore().mWriteInt(kSection, kGuessValue, mIsDlgButtonChecked(IDC_GUESS) ? 1 : 0);
    mRequestGuesses();
    mInvalidate();
}

// Returns the document's cache, emptied first if it belongs to other results or another board. The
// same score can come from a different contract on the next deal, so entries must not outlive
// their board.
TTournamentGuesses& CTournamentBoardScoreDlg::mGuesses()
{
    TTournamentGuesses& guesses = m_doc.m_tournamentGuesses;
    const CTournamentResults* results = m_doc.m_pTournamentResults.get();
    if (guesses.m_results != results || guesses.m_board != results->m_BoardsPlayed) {
        guesses = TTournamentGuesses{};
        guesses.m_results = results;
        guesses.m_board = results->m_BoardsPlayed;
    }
    return guesses;
}

void CTournamentBoardScoreDlg::mRequestGuesses()
{
    if (!mIsDlgButtonChecked(IDC_GUESS) || !m_doc.m_pTableSupervisor)
        return;
    const CTournamentResults& results = *m_doc.m_pTournamentResults;
    TTournamentGuesses& cache = mGuesses();
    // A set, because on one board the guess depends on the score alone: three pairs with 420 cost
    // one search. The user's pair is left out, since its real contract is known from the table.
    std::set<int> wanted;
    for (const TPairScore& result : results.m_BoardResults)
        if (result.m_Pair != results.m_HumanPair && Guessable(result.m_Score) && !cache.m_byScore.count(result.m_Score))
            wanted.insert(result.m_Score);
    if (wanted.empty())
        return;
    const CTableSupervisor& table = *m_doc.m_pTableSupervisor;
    const bool nsVulnerable = table.m_vulnerable[NORTH_SOUTH];
    const bool ewVulnerable = table.m_vulnerable[EAST_WEST];
    // The work gets its own copies of the deal, dealer and vulnerability, because it may run on
    // another thread while the interface thread keeps using the table.
    const CDeal deal = table.mGetOriginalDeal();
    const TPlayer dealer = table.m_dealer;
    // Shared by both steps: work fills the map and done reads it. That needs no lock, because
    // mRunWorker starts done only after work has ended.
    auto found = std::make_shared<std::map<int, TGuessedContract>>();
    auto work = [found, wanted, nsVulnerable, ewVulnerable, deal, dealer] {
        for (int score : wanted)
            (*found)[score] = CRawScore::mGuessContract(score, nsVulnerable, ewVulnerable, deal, dealer);
    };
    const CTournamentResults* owner = &results;
    const int board = results.m_BoardsPlayed;
    auto done = [this, alive = m_alive, found, owner, board] {
        TTournamentGuesses& guesses = m_doc.m_tournamentGuesses;
        // The tournament may have moved on during the search; guesses for other results or another
        // board are dropped rather than filed under the present one.
        if (guesses.m_results == owner && guesses.m_board == board)
            guesses.m_byScore.insert(found->begin(), found->end());
        if (*alive)
            mInvalidate();
    };
    if (g_pView == nullptr) {
        work();
        done();
        return;
    }
    g_pView->mRunWorker(std::move(work), 0, std::move(done));
}

int CTournamentBoardScoreDlg::mRowCount() const
{
    const CTournamentResults& results = *m_doc.m_pTournamentResults;
    return m_view == kBoardView ? static_cast<int>(results.m_BoardResults.size())
                                : static_cast<int>(results.mRankedPairs().size());
}

// Equal values share a rank and the next value skips the places they took: 12, 10, 10, 7 give 1,
// 2, 2, 4. Only neighbours are compared, so the values must come sorted.
std::vector<int> CTournamentBoardScoreDlg::mCompetitionRanks(const std::vector<int>& values)
{
    std::vector<int> ranks;
    for (std::size_t i = 0; i < values.size(); ++i)
        ranks.push_back(i > 0 && values[i] == values[i - 1] ? ranks.back() : static_cast<int>(i) + 1);
    return ranks;
}

// Matchpoints are held in halves, so a value of 7 reads "3.5"; IMPs are whole, and 7 stays "7".
std::string CTournamentBoardScoreDlg::mValueText(int value, bool imps)
{
    char text[32];
    if (imps)
        std::snprintf(text, sizeof text, "%d", value);
    else
        std::snprintf(text, sizeof text, "%.1f", value * 0.5);
    return text;
}

// One line for each outcome that gives the score. A made contract is named with its result; for a
// set one only the undertricks and the doubling are told, since the penalty does not depend on
// which contract was bid.
std::string CTournamentBoardScoreDlg::mPossibleContractsText(int score, bool northSouthVulnerable,
                                                             bool eastWestVulnerable)
{
    std::string text;
    for (const TPossibleContract& outcome :
         CRawScore::mListPossibleContracts(score, northSouthVulnerable, eastWestVulnerable)) {
        if (outcome.m_Made) {
            text += Trimmed(CUt::mContractTextByPair(outcome.m_Bid, outcome.m_Side, outcome.m_Doubling)) +
                    CUt::mResultText(outcome.m_Bid, outcome.m_Tricks);
        } else {
            char line[64];
            // A single undertrick has a string of its own, printed as it stands. The other string
            // is itself the format, so it must keep exactly one integer conversion for the count.
            if (outcome.m_Undertricks == 1)
                std::snprintf(line, sizeof line, "%s", CUt::mLoadString(kOneUndertrickId).c_str());
            else
                std::snprintf(line, sizeof line, CUt::mLoadString(kUndertricksId).c_str(), outcome.m_Undertricks);
            text += line;
            if (outcome.m_Doubling > 0)
                text += " " + CUt::mLoadString(outcome.m_Doubling == 1 ? kDoubledId : kRedoubledId);
        }
        text += "\n";
    }
    return text;
}

// Gives six cells in the order of kColumns, empty where there is nothing to show; a row out of
// range gives six empty cells.
std::vector<std::string> CTournamentBoardScoreDlg::mRowTexts(int row) const
{
    const CTournamentResults& results = *m_doc.m_pTournamentResults;
    const bool imps = mIsImps();
    std::vector<std::string> cells(6);
    if (m_view == kBoardView) {
        // Two parallel lists: the pair and its raw score come from m_BoardResults, the rank and
        // value from m_BoardScores at the same index, so both must keep the same order.
        const std::vector<TPairScore>& board = results.m_BoardResults;
        const std::vector<TPairScore>& ranking = results.m_BoardScores;
        if (row < 0 || row >= static_cast<int>(board.size()) || row >= static_cast<int>(ranking.size()))
            return cells;
        std::vector<int> values;
        for (const TPairScore& entry : ranking)
            values.push_back(entry.m_Score);
        cells[0] = std::to_string(mCompetitionRanks(values)[row]);
        cells[1] = std::to_string(board[row].m_Pair);
        const CTableSupervisor* table = m_doc.m_pTableSupervisor.get();
        // The user's row shows the contract from the table whatever the check box says; without a
        // table the cell stays empty.
        if (board[row].m_Pair == results.m_HumanPair) {
            if (table != nullptr) {
                const TCall contract = table->mGetContractBid();
                cells[2] = Trimmed(CUt::mContractText(contract, table->mGetDeclarer(), table->mGetDoubling()));
                if (contract > 0 && contract < 133 && table->mGetDeclarer() != NOBODY)
                    cells[2] += CUt::mResultText(contract, table->mTricksWon(table->mGetDeclarer() % 2));
            }
        } else if (mIsDlgButtonChecked(IDC_GUESS)) {
            const TTournamentGuesses& guesses = m_doc.m_tournamentGuesses;
            // A cache for other results or another board counts as empty here. It is only read, so
            // painting never resets it as mGuesses would.
            const auto found = guesses.m_results == &results && guesses.m_board == results.m_BoardsPlayed
                                   ? guesses.m_byScore.find(board[row].m_Score)
                                   : guesses.m_byScore.end();
            if (found != guesses.m_byScore.end() && found->second.m_Bid != 133 && found->second.m_Declarer != NOBODY) {
                const TGuessedContract& guess = found->second;
                cells[2] = Trimmed(CUt::mContractText(guess.m_Bid, guess.m_Declarer, guess.m_Doubling));
                if (guess.m_Bid > 0)
                    cells[2] += CUt::mResultText(guess.m_Bid, guess.m_Tricks);
            }
        }
        cells[3] = std::to_string(board[row].m_Score);
        cells[4] = mValueText(ranking[row].m_Score, imps);
        return cells;
    }
    const std::vector<TPairScore> ranked = results.mRankedPairs();
    if (row < 0 || row >= static_cast<int>(ranked.size()))
        return cells;
    const std::vector<int> strats = results.mGetStrats();
    auto stratOf = [&](int pair) {
        return pair >= 0 && pair < static_cast<int>(strats.size()) ? strats[pair] : 0;
    };
    // The rank among the pairs of at least this strat, counted as for all.
    auto rankWithin = [&](int minimumStrat) {
        // Pairs below the strat are skipped, and position is the row's place among those left.
        // With strats 0, 1, 0, 2 and scores 50, 46, 44, 40, the last row is fourth overall; within
        // strat 1 the values are 46 and 40, which makes it second, and within strat 2 it is first.
        std::vector<int> values;
        int position = -1;
        for (int i = 0; i < static_cast<int>(ranked.size()); ++i) {
            if (stratOf(ranked[i].m_Pair) < minimumStrat)
                continue;
            if (i == row)
                position = static_cast<int>(values.size());
            values.push_back(ranked[i].m_Score);
        }
        return position < 0 ? std::string() : std::to_string(mCompetitionRanks(values)[position]);
    };
    const int strat = stratOf(ranked[row].m_Pair);
    cells[0] = rankWithin(0);
    cells[1] = strat > 0 ? rankWithin(1) : std::string();
    cells[2] = strat == 2 ? rankWithin(2) : std::string();
    cells[3] = std::to_string(ranked[row].m_Pair);
    cells[4] = mValueText(ranked[row].m_Score, imps);
    // Scores count half matchpoints, hence the 2.0: 60 after 5 boards with a maximum of 12 gives
    // 6000 / (2 * 5 * 12) = 50. Before the first board there would be nothing to divide by.
    if (!imps && results.m_BoardsPlayed > 0 && results.m_BoardCount > 0) {
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.0f",
                      ranked[row].m_Score * 100.0 / (2.0 * results.m_BoardsPlayed * results.mMaximumScore()));
        cells[5] = percent;
    }
    return cells;
}

// Uses the control's actual place, or else the template's units converted to pixels. The fallback
// is worked out even when it is not used, so the id must be one the template holds.
TRect CTournamentBoardScoreDlg::mColumnRect(int id) const
{
    return mControlRect(id).value_or(CUi::mDialogUnitsToPixels(mTemplate().mFind(id)->m_rect.value_or(TRect{})));
}

// Steps on from the first two row labels, so it also serves rows that have no label. With tops at
// 88 and 108 the step is 20, and row 5 starts at 188.
TRect CTournamentBoardScoreDlg::mRowRect(int row) const
{
    const TRect first = mColumnRect(IDC_FIRST_ROW);
    const TRect second = mColumnRect(IDC_FIRST_ROW + 1);
    const int step = second.top - first.top;
    return TRect{first.left, first.top + step * row, first.right, first.bottom + step * row};
}

// The middle of the score cell, inside the area that OnLButtonDown tests for the same row.
TPoint CTournamentBoardScoreDlg::mScoreCellPoint(int row) const
{
    const TRect column = mColumnRect(IDC_COLUMN_SCORE);
    const TRect rowRect = mRowRect(row);
    return TPoint{(column.left + column.right) / 2, (rowRect.top + rowRect.bottom) / 2};
}

void CTournamentBoardScoreDlg::OnPaint(CCanvas& canvas)
{
    if (!m_doc.m_pTournamentResults)
        return;
    const CTournamentResults& results = *m_doc.m_pTournamentResults;
    canvas.mSetTextBackground(std::nullopt);
    const int rows = mRowCount();
    // This has to be the list that mRowTexts uses for the same view, or the arrow and the red
    // would mark another pair's row.
    const std::vector<TPairScore> ranked = m_view == kBoardView ? results.m_BoardResults : results.mRankedPairs();
    for (int row = 0; row < rows; ++row) {
        const TRect rowRect = mRowRect(row);
        const bool user = row < static_cast<int>(ranked.size()) && ranked[row].m_Pair == results.m_HumanPair;
        canvas.mSetTextColor(user ? kRed : kBlack);
        if (user)
            canvas.mDrawText(rowRect, "-->", NTextFormat::Left | NTextFormat::SingleLine);
        const std::vector<std::string> cells = mRowTexts(row);
        for (int column = 0; column < 6; ++column) {
            if (cells[column].empty() || !mIsControlVisible(kColumns[column]))
                continue;
            const TRect head = mColumnRect(kColumns[column]);
            // A contract may run on beyond its head; numbers end at theirs.
            const TRect cell{head.left, rowRect.top, column == 2 ? head.right + 40 : head.right, rowRect.bottom};
            canvas.mDrawText(cell, cells[column],
                             (RightAligned(column, mTemplate()) ? NTextFormat::Right : NTextFormat::Left) |
                                 NTextFormat::SingleLine);
        }
    }
}

// Lists the contracts that give the score clicked. Only the board view answers, because in the
// cumulative view this column holds pair numbers; the table is needed for the vulnerability.
void CTournamentBoardScoreDlg::OnLButtonDown(TPoint point, unsigned /*modifiers*/)
{
    if (m_view != kBoardView || !m_doc.m_pTournamentResults || !m_doc.m_pTableSupervisor)
        return;
    const CTournamentResults& results = *m_doc.m_pTournamentResults;
    const TRect column = mColumnRect(IDC_COLUMN_SCORE);
    if (point.x < column.left || point.x >= column.right)
        return;
    for (int row = 0; row < static_cast<int>(results.m_BoardResults.size()); ++row) {
        const TRect rowRect = mRowRect(row);
        if (point.y < rowRect.top || point.y >= rowRect.bottom)
            continue;
        const int score = results.m_BoardResults[row].m_Score;
        // Beyond the highest score no contract gives it: no balloon.
        if (std::abs(score) > kHighestScore)
            return;
        const CTableSupervisor& table = *m_doc.m_pTableSupervisor;
        TBalloonRequest balloon;
        balloon.m_title = CUt::mLoadString(kPossibleContractsId);
        balloon.m_text = mPossibleContractsText(score, table.m_vulnerable[NORTH_SOUTH], table.m_vulnerable[EAST_WEST]);
        const TRect window = mWindowRect();
        balloon.m_anchor = TPoint{window.left + point.x, window.top + 20 + point.y};
        balloon.m_timeoutMs = 10000;
        balloon.m_closeButton = true;
        CUi::mBackend().mShowBalloon(balloon, this);
        return;
    }
}
