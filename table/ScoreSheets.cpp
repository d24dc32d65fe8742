// The table's score sheets: scoring the finished deal, clearing the score
// of the scoring method, the vulnerability and part scores the rubber sheet
// gives each deal, the duplicate sheet's board, and the sheets a command
// installs.

#include "table/TableSupervisor.h"

#include "analysis/RawScore.h"
#include "model/Call.h"

void CTableSupervisor::mZeroScore()
{
    switch (m_scoringMethod) {
    case 1:
        // The whole rubber sheet: games, entries, part scores, totals and
        // counts.
        m_rubberScore = CRubberScore();
        m_vulnerable[NORTH_SOUTH] = false;
        m_vulnerable[EAST_WEST] = false;
        break;
    case 2:
        m_duplicateScore.mClearTotals();
        break;
    case 3:
    case 4:
        m_rawScore = 0;
        break;
    default:
        break;
    }
}

int CTableSupervisor::mScoreDeal()
{
    // A deal passed out is scored at level 0 with North-South's tricks.
    const bool passedOut = m_contractBid == 0;
    const TPlayer declarer = passedOut ? NORTH : m_declarer;
    const int level = passedOut ? 0 : BID_LEVEL(m_contractBid);
    const TStrain strain = passedOut ? NOTRUMP : m_trump;
    const int tricks = m_tricksWon[declarer % 2];
    const bool vulnerableNS = m_vulnerable[NORTH_SOUTH];
    const bool vulnerableEW = m_vulnerable[EAST_WEST];
    switch (m_scoringMethod) {
    case 1:
        // A board of a four-deal game is scored with the board's own
        // vulnerability, which the sheet does not keep.
        if (m_fourDealBoard != 0)
            m_rubberScore.mScoreFourDealBoard(declarer, level, strain, tricks, m_doubled, m_originalDeal,
                                              m_vulnerable[declarer % 2], m_fourDealBoard);
        else
            m_rubberScore.mScoreDeal(declarer, level, strain, tricks, m_doubled, m_originalDeal);
        return 0;
    case 2:
        m_duplicateScore.mScoreDeal(declarer, level, strain, tricks, m_doubled, vulnerableNS, vulnerableEW);
        return CRawScore::mComputeRawScore(declarer, level, strain, tricks, m_doubled, vulnerableNS, vulnerableEW);
    case 3:
    case 4:
        m_rawScore = CRawScore::mComputeRawScore(declarer, level, strain, tricks, m_doubled, vulnerableNS, vulnerableEW);
        return m_rawScore;
    default:
        return 0;
    }
}

void CTableSupervisor::mTakeScoreSheetPartScores()
{
    m_partScores[NORTH_SOUTH] = m_rubberScore.m_PartScore[NORTH_SOUTH];
    m_partScores[EAST_WEST] = m_rubberScore.m_PartScore[EAST_WEST];
}

void CTableSupervisor::mTakeScoreSheetVulnerability()
{
    m_vulnerable[NORTH_SOUTH] = m_rubberScore.m_Vulnerable[NORTH_SOUTH];
    m_vulnerable[EAST_WEST] = m_rubberScore.m_Vulnerable[EAST_WEST];
    mTakeScoreSheetPartScores();
}

bool CTableSupervisor::mFirstTableScored() const
{
    return m_duplicateScore.m_FirstTableScored;
}

void CTableSupervisor::mClearDuplicateDeal()
{
    // A first table whose replay was skipped is dropped with the board.
    m_duplicateScore.mClearBoard();
}

int CTableSupervisor::mSetScore(const CTableCommand& command)
{
    switch (m_scoringMethod) {
    case 1:
        m_rubberScore = command.m_rubberScore;
        return TS_NO_ERROR;
    case 2:
        m_duplicateScore = command.m_duplicateScore;
        return TS_NO_ERROR;
    default:
        return NO_SCORE_FOR_SCORING_METHOD;
    }
}
