// StandIn for the score sheets until they exist: no sheet holds a score.
#include "table/TableSupervisor.h"
void CTableSupervisor::mZeroScore() { m_rawScore = 0; }
void CTableSupervisor::mTakeScoreSheetPartScores() { m_partScores = CFixedLenVecPartnership2<int>(); }
void CTableSupervisor::mTakeScoreSheetVulnerability() { m_vulnerable = CFixedLenVecPartnership2<bool>(); mTakeScoreSheetPartScores(); }
bool CTableSupervisor::mFirstTableScored() const { return false; }
void CTableSupervisor::mClearDuplicateDeal() {}
int CTableSupervisor::mSetScore(const CTableCommand&) { return NO_SCORE_FOR_SCORING_METHOD; }
