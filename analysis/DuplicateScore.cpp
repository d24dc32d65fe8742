/*
 * Scores a two-table match board by board and writes or reads the whole sheet. Results of a board
 * come in pairs: one call of mScoreDeal fills table 0, the next fills table 1, turns the
 * difference into IMPs and adds them to the winner's total. m_FirstTableScored carries the turn
 * from call to call, so it is saved along with the scores.
 */
#include "analysis/DuplicateScore.h"

#include "analysis/RawScore.h"
#include "analysis/ScoreSheetChecks.h"
#include "analysis/ScoreValues.h"

#include <cstdlib>

void CDuplicateScore::mScoreDeal(const TPlayer& declarer, const int& level, const TStrain& strain,
                                 const int& tricks, const int& doubling, const bool& northSouthVulnerable,
                                 const bool& eastWestVulnerable)
{
    const int t = m_FirstTableScored ? 1 : 0;
    m_RawScore[t] = CRawScore::mComputeRawScoreParts(declarer, level, strain, tricks, doubling, northSouthVulnerable,
                                                     eastWestVulnerable, m_TrickScore[t], m_OverUnderScore[t],
                                                     m_BonusScore[t]);
    if (t == 0) {
        m_FirstTableScored = true;
        return;
    }
    ++m_BoardsScored;
    // Both raw scores are seen from North-South, so the difference is team 0's gain: 620 against
    // 170 is 450 points, 10 IMPs to team 0. A tied board takes the else branch and adds 0.
    m_LastImps = CRawScore::mImps(m_RawScore[0] - m_RawScore[1]);
    if (m_LastImps > 0)
        m_TeamImps[0] += m_LastImps;
    else
        m_TeamImps[1] += std::abs(m_LastImps);
    m_FirstTableScored = false;
}

void CDuplicateScore::mClearTotals()
{
    m_TeamImps[0] = m_TeamImps[1] = 0;
    m_LastImps = 0;
    m_BoardsScored = 0;
}

void CDuplicateScore::mClearBoard()
{
    for (int t = 0; t < 2; ++t)
        m_RawScore[t] = m_TrickScore[t] = m_OverUnderScore[t] = m_BonusScore[t] = 0;
    m_LastImps = 0;
    m_FirstTableScored = false;
}

void CDuplicateScore::mWrite(std::ostream& out) const
{
    for (const CFixedLenVec2<int>* v : {&m_RawScore, &m_TrickScore, &m_OverUnderScore, &m_BonusScore, &m_TeamImps})
        for (int t = 0; t < 2; ++t)
            mWriteScoreValue(out, (*v)[t]);
    mWriteScoreValue(out, m_LastImps);
    mWriteScoreValue(out, m_BoardsScored);
    mWriteScoreValue(out, m_FirstTableScored ? 1 : 0);
}

bool CDuplicateScore::mRead(std::istream& in, TScoreValueFault* fault)
{
    using namespace NScoreSheetChecks;
    CScoreValueReader reader(in, fault);
    // The values go into a separate sheet that replaces this one only after the range checks and
    // mCheckDuplicateSheet, so a failed read leaves no half-filled sheet.
    CDuplicateScore read;
    // Offsets are kept in reading order, which must stay that of mWrite: the last IMPs land at 10,
    // the flag at 12.
    TDuplicateSheetOffsets at{};
    std::size_t next = 0;
    // Reads a value and keeps where it stands.
    const auto value = [&](int& v, int low, int high) {
        reader.mRead(v, low, high);
        at[next++] = reader.mLastOffset();
    };
    for (int t = 0; t < 2; ++t)
        value(read.m_RawScore[t], -kMaxBoardScore, kMaxBoardScore);
    for (int t = 0; t < 2; ++t)
        value(read.m_TrickScore[t], 0, kMaxBoardScore);
    for (int t = 0; t < 2; ++t)
        value(read.m_OverUnderScore[t], -kMaxBoardScore, kMaxBoardScore);
    for (int t = 0; t < 2; ++t)
        value(read.m_BonusScore[t], 0, kMaxBoardScore);
    for (int t = 0; t < 2; ++t)
        value(read.m_TeamImps[t], 0, 24 * kMaxBoards);
    value(read.m_LastImps, -24, 24);
    value(read.m_BoardsScored, 0, kMaxBoards);
    reader.mRead(read.m_FirstTableScored);
    at[next] = reader.mLastOffset();
    mCheckDuplicateSheet(read, at, reader);
    if (reader.mFailed())
        return false;
    *this = read;
    return true;
}
