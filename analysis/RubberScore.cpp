#include "analysis/RubberScore.h"

#include "analysis/RawScore.h"
#include "analysis/ScoreValues.h"
#include "model/Deal.h"

#include <climits>
#include <cstdlib>

namespace {

constexpr int kMaxEntries = 1000000;

void mWriteEntry(std::ostream& out, const TScoreEntry& e)
{
    for (int v : {e.m_Points, e.m_Kind, e.m_Level, e.m_Strain, e.m_Doubling, e.m_Declarer, e.m_Tricks, e.m_DealNumber})
        mWriteScoreValue(out, v);
}

bool mReadEntry(CScoreValueReader& in, TScoreEntry& e)
{
    in.mRead(e.m_Points, 1, INT_MAX);
    in.mRead(e.m_Kind, SE_OVERTRICKS, SE_RUBBER_BONUS);
    in.mRead(e.m_Level, 1, 7);
    in.mRead(e.m_Strain, CLUBS, NOTRUMP);
    in.mRead(e.m_Doubling, 0, 2);
    in.mRead(e.m_Declarer, NORTH, WEST);
    in.mRead(e.m_Tricks, -13, 13);
    in.mRead(e.m_DealNumber, 0, INT_MAX);
    return !in.mFailed();
}

} // namespace

int CRubberScore::mHonours(const TStrain& strain, const TPlayer& declarer, const CDeal& deal)
{
    int points = 0;
    TPlayer holder = NOBODY;
    if (strain == NOTRUMP) {
        for (TPlayer seat = NORTH; seat <= WEST && holder == NOBODY; ++seat) {
            bool allAces = true;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                allAces = allAces && (deal.mHand(seat).m_holdings[s] & ACE);
            if (allAces) {
                holder = seat;
                points = 150;
            }
        }
    } else {
        const int honours = ACE | KING | QUEEN | JACK | TEN;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            int held = 0;
            for (int bit = TEN; bit <= ACE; bit <<= 1)
                held += (deal.mHand(seat).m_holdings[strain] & honours & bit) ? 1 : 0;
            if (held >= 4) {
                holder = seat;
                points = held == 5 ? 150 : 100;
                break;
            }
            if (held >= 2)
                break; // the honours are split: nobody can hold four
        }
    }
    if (holder == NOBODY)
        return 0;
    return holder % 2 == declarer % 2 ? points : -points;
}

void CRubberScore::mEnterAbove(int side, const TScoreEntry& entry)
{
    m_AboveTheLine[side].mPushFront(entry);
    m_RubberPoints[side] += entry.m_Points;
}

void CRubberScore::mScoreDeal(const TPlayer& declarer, const int& level, const TStrain& strain, const int& tricks,
                              const int& doubling, const CDeal& deal)
{
    if (m_RubberOver)
        mStartNewRubber();
    mEnterDeal(declarer, level, strain, tricks, doubling, deal, m_Vulnerable[declarer % 2], 0);
}

void CRubberScore::mScoreFourDealBoard(const TPlayer& declarer, const int& level, const TStrain& strain,
                                       const int& tricks, const int& doubling, const CDeal& deal, bool vulnerable,
                                       int board)
{
    mEnterDeal(declarer, level, strain, tricks, doubling, deal, vulnerable, board < 1 ? 1 : board);
}

void CRubberScore::mEnterDeal(const TPlayer& declarer, const int& level, const TStrain& strain, const int& tricks,
                              const int& doubling, const CDeal& deal, bool vulnerable, int board)
{
    ++m_DealNumber;
    if (level == 0)
        return;
    const bool fourDealGame = board != 0;
    const int d = declarer % 2;
    const int o = 1 - d;
    const int honours = mHonours(strain, declarer, deal);
    const int over = tricks - (level + 6);
    auto entry = [&](int points, int kind, int tricksField) {
        return TScoreEntry{points, kind, level, strain, doubling, declarer, tricksField, m_DealNumber};
    };

    if (over < 0) {
        const int penalty = CRawScore::mPenalty(-over, doubling, vulnerable);
        mEnterAbove(o, entry(penalty, SE_UNDERTRICKS, -over));
    } else {
        int trickScore;
        int overtricks;
        int contractBonus;
        CRawScore::mComputeRawScoreParts(declarer, level, strain, tricks, doubling, vulnerable, vulnerable, trickScore,
                                         overtricks, contractBonus);
        const int insult = CRawScore::mInsultBonus(doubling);
        const int slam = CRawScore::mSlamBonus(level, vulnerable);

        m_PartScore[d] += trickScore;
        m_RubberPoints[d] += trickScore;
        // A game frame holds at most five entries (the fifth makes a game),
        // and four boards make at most four games: a sheet given more deals
        // than its game keeps their points without the lines.
        if (m_GameIndex < (fourDealGame ? kGames : kRubberGames)) {
            CFixedLenVec<TBelowLineEntry, 5>& slots = m_BelowTheLine[d][m_GameIndex];
            int slot = 0;
            while (slot < 5 && slots[slot].m_Points != 0)
                ++slot;
            if (slot < 5)
                slots[slot] = TBelowLineEntry{trickScore, level, strain, doubling, declarer, m_DealNumber};
        }

        int bonus = 0;
        int bonusKind = SE_RUBBER_BONUS;
        if (m_PartScore[d] >= 100) {
            ++m_GameIndex;
            m_PartScore[0] = m_PartScore[1] = 0;
            if (fourDealGame) {
                // The game's premium by the vulnerability of the board on
                // which it was completed.
                bonus = vulnerable ? 500 : 300;
                bonusKind = SE_GAME_BONUS;
            } else if (vulnerable) {
                m_RubberOver = true;
                bonus = m_Vulnerable[o] ? 500 : 700;
            } else {
                m_Vulnerable[d] = true;
            }
        } else if (board == 4) {
            // A part score on the last board that completes no game.
            bonus = 100;
            bonusKind = SE_PART_SCORE_BONUS;
        }
        const int kinds[4] = {SE_OVERTRICKS, SE_SLAM_BONUS, SE_INSULT, bonusKind};
        const int points[4] = {overtricks, slam, insult, bonus};
        for (int i = 0; i < 4; ++i)
            if (points[i] > 0)
                mEnterAbove(d, entry(points[i], kinds[i], over));
    }
    if (honours != 0)
        mEnterAbove(honours > 0 ? d : o, entry(std::abs(honours), SE_HONOURS, over));
    if (m_RubberOver)
        mEndRubber();
}

void CRubberScore::mEndRubber()
{
    ++m_RubbersPlayed;
    m_Vulnerable[0] = m_Vulnerable[1] = false;
    for (int side = 0; side < 2; ++side)
        m_TotalPoints[side] += m_RubberPoints[side];
    if (m_RubberPoints[0] != m_RubberPoints[1]) {
        const int winner = m_RubberPoints[0] > m_RubberPoints[1] ? 0 : 1;
        ++m_RubbersWon[winner];
        m_NetPoints[winner] += std::abs(m_RubberPoints[0] - m_RubberPoints[1]);
    }
}

void CRubberScore::mStartNewRubber()
{
    for (int side = 0; side < 2; ++side) {
        m_RubberPoints[side] = 0;
        m_PartScore[side] = 0;
        m_Vulnerable[side] = false;
        m_AboveTheLine[side].mClear();
        for (int game = 0; game < kGames; ++game)
            for (int slot = 0; slot < 5; ++slot)
                m_BelowTheLine[side][game][slot] = TBelowLineEntry{};
    }
    m_GameIndex = 0;
    m_DealNumber = 0;
    m_RubberOver = false;
}

void CRubberScore::mWrite(std::ostream& out) const
{
    for (int side = 0; side < 2; ++side)
        mWriteScoreValue(out, m_Vulnerable[side] ? 1 : 0);
    for (int side = 0; side < 2; ++side)
        mWriteScoreValue(out, m_PartScore[side]);
    for (int side = 0; side < 2; ++side)
        for (int game = 0; game < kRubberGames; ++game)
            for (int slot = 0; slot < 5; ++slot) {
                const TBelowLineEntry& e = m_BelowTheLine[side][game][slot];
                const bool empty = e.m_Points == 0;
                for (int v : {e.m_Points, e.m_Level, e.m_Strain, e.m_Doubling, e.m_Declarer, e.m_DealNumber})
                    mWriteScoreValue(out, empty ? 0 : v);
            }
    for (int side = 0; side < 2; ++side) {
        CScoreEntryQueue list = m_AboveTheLine[side];
        mWriteScoreValue(out, list.mCount());
        for (list.mRewind(); !list.mAtEnd(); list.mAdvance())
            mWriteEntry(out, list.mCurrent());
    }
    for (const CFixedLenVecPartnership2<int>* v : {&m_RubberPoints, &m_NetPoints, &m_TotalPoints, &m_RubbersWon})
        for (int side = 0; side < 2; ++side)
            mWriteScoreValue(out, (*v)[side]);
    mWriteScoreValue(out, m_RubberOver ? 1 : 0);
    mWriteScoreValue(out, m_RubbersPlayed);
    mWriteScoreValue(out, m_GameIndex);
    mWriteScoreValue(out, m_DealNumber);
}

bool CRubberScore::mRead(std::istream& in, TScoreValueFault* fault)
{
    CScoreValueReader reader(in, fault);
    CRubberScore read;
    for (int side = 0; side < 2; ++side)
        reader.mRead(read.m_Vulnerable[side]);
    for (int side = 0; side < 2; ++side)
        reader.mRead(read.m_PartScore[side], 0, 99);
    for (int side = 0; side < 2; ++side)
        for (int game = 0; game < kRubberGames; ++game)
            for (int slot = 0; slot < 5; ++slot) {
                TBelowLineEntry& e = read.m_BelowTheLine[side][game][slot];
                reader.mRead(e.m_Points, 0, INT_MAX);
                reader.mRead(e.m_Level, 0, 7);
                reader.mRead(e.m_Strain, CLUBS, NOTRUMP);
                reader.mRead(e.m_Doubling, 0, 2);
                reader.mRead(e.m_Declarer, NORTH, WEST);
                reader.mRead(e.m_DealNumber, 0, INT_MAX);
                // Points 0 is an empty slot, written as zeros whatever else
                // the file gives it.
                if (e.m_Points == 0)
                    e = TBelowLineEntry();
            }
    for (int side = 0; side < 2 && !reader.mFailed(); ++side) {
        int count = 0;
        reader.mRead(count, 0, kMaxEntries);
        // Read onto a scratch list (each at its head), then moved over one by
        // one, which restores the order of the file.
        CScoreEntryQueue scratch;
        for (int i = 0; i < count; ++i) {
            TScoreEntry e;
            if (!mReadEntry(reader, e))
                break;
            scratch.mPushFront(e);
        }
        while (scratch.mCount() > 0)
            read.m_AboveTheLine[side].mPushFront(scratch.mPop());
    }
    for (CFixedLenVecPartnership2<int>* v : {&read.m_RubberPoints, &read.m_NetPoints, &read.m_TotalPoints,
                                             &read.m_RubbersWon})
        for (int side = 0; side < 2; ++side)
            reader.mRead((*v)[side], 0, INT_MAX);
    reader.mRead(read.m_RubberOver);
    reader.mRead(read.m_RubbersPlayed, 0, INT_MAX);
    reader.mRead(read.m_GameIndex, 0, 3);
    reader.mRead(read.m_DealNumber, 0, INT_MAX);
    if (reader.mFailed())
        return false;
    *this = read;
    return true;
}
