/*
 * Keeps the sheet of a rubber or a four-deal game and writes it to, or reads it from, a stream of
 * numbers. Both scoring calls end in mEnterDeal, which puts trick points below the line and sends
 * penalties, bonuses and honours through mEnterAbove, so m_RubberPoints grows with either kind.
 * When a rubber is decided, mEndRubber adds those points to the totals, and the finished sheet
 * stays until mScoreDeal clears it. mWrite and mRead handle bare values without labels, so their
 * order must stay the same in both.
 */
#include "analysis/RubberScore.h"

#include "analysis/RawScore.h"
#include "analysis/ScoreSheetChecks.h"
#include "analysis/ScoreValues.h"
#include "model/Deal.h"

#include <array>
#include <climits>
#include <cstdlib>

namespace {

// The order of these eight values is the file format: mReadEntry takes them back by position.
void mWriteEntry(std::ostream& out, const TScoreEntry& e)
{
    for (int v : {e.m_Points, e.m_Kind, e.m_Level, e.m_Strain, e.m_Doubling, e.m_Declarer, e.m_Tricks, e.m_DealNumber})
        mWriteScoreValue(out, v);
}

// Reads an entry, and where each of its values stands.
bool mReadEntry(CScoreValueReader& in, TScoreEntry& e, std::array<long long, 8>& at)
{
    // Same order as in mWriteEntry; the two bound tables below run parallel to it.
    int* const fields[8] = {&e.m_Points,   &e.m_Kind,     &e.m_Level,  &e.m_Strain,
                            &e.m_Doubling, &e.m_Declarer, &e.m_Tricks, &e.m_DealNumber};
    // The tricks field can be negative for honours entered on a defeated contract: a seven bid
    // that takes no trick gives 0 - 13 = -13.
    const int low[8] = {1, SE_OVERTRICKS, 1, CLUBS, 0, NORTH, -13, 0};
    // Stopping at SE_RUBBER_BONUS keeps out the two kinds that only a four-deal game enters.
    const int high[8] = {INT_MAX, SE_RUBBER_BONUS, 7, NOTRUMP, 2, WEST, 13, INT_MAX};
    for (int i = 0; i < 8; ++i) {
        in.mRead(*fields[i], low[i], high[i]);
        at[static_cast<std::size_t>(i)] = in.mLastOffset();
    }
    // Asked once after all eight values, so a failure at any of them rejects the entry.
    return !in.mFailed();
}

} // namespace

// Looks for one hand holding the honours, whichever side it is on: 150 for all four aces at
// notrump, and in a suit 150 for all five top trumps or 100 for four of them. Only one hand can
// qualify, so the search ends at the first.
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
            // Shifting from TEN to ACE counts one honour per step, which relies on the five cards
            // being neighbouring bits.
            for (int bit = TEN; bit <= ACE; bit <<= 1)
                held += (deal.mHand(seat).m_holdings[strain] & honours & bit) ? 1 : 0;
            if (held >= 4) {
                holder = seat;
                points = held == 5 ? 150 : 100;
                break;
            }
            // With five honours in the suit, a hand holding two or three leaves at most three for
            // the others.
            if (held >= 2)
                break; // the honours are split: nobody can hold four
        }
    }
    if (holder == NOBODY)
        return 0;
    // Seats of the same parity are partners, so this compares sides: with South declaring, honours
    // held by North count as positive and those held by East as negative.
    return holder % 2 == declarer % 2 ? points : -points;
}

// Keeps the list and the side's running total in step; below-the-line points are added to the same
// total in mEnterDeal.
void CRubberScore::mEnterAbove(int side, const TScoreEntry& entry)
{
    m_AboveTheLine[side].mPushFront(entry);
    m_RubberPoints[side] += entry.m_Points;
}

void CRubberScore::mScoreDeal(const TPlayer& declarer, const int& level, const TStrain& strain, const int& tricks,
                              const int& doubling, const CDeal& deal)
{
    // The finished rubber has to be cleared before the vulnerability is read below and before the
    // deal is numbered, so that the new rubber starts at deal 1.
    if (m_RubberOver)
        mStartNewRubber();
    mEnterDeal(declarer, level, strain, tricks, doubling, deal, m_Vulnerable[declarer % 2], 0);
}

void CRubberScore::mScoreFourDealBoard(const TPlayer& declarer, const int& level, const TStrain& strain,
                                       const int& tricks, const int& doubling, const CDeal& deal, bool vulnerable,
                                       int board)
{
    // Board 0 means a rubber to mEnterDeal, so anything below 1 is raised to 1 to keep the
    // four-deal rules.
    mEnterDeal(declarer, level, strain, tricks, doubling, deal, vulnerable, board < 1 ? 1 : board);
}

// Common path of both games. A defeated contract only gives the defenders a penalty; a made one
// adds to the part score, may complete a game and then earns its bonuses. Honours come last in
// either case, before a decided rubber is totalled.
void CRubberScore::mEnterDeal(const TPlayer& declarer, const int& level, const TStrain& strain, const int& tricks,
                              const int& doubling, const CDeal& deal, bool vulnerable, int board)
{
    // Counted before the early return, so a passed-out deal uses up a number without leaving any
    // entry.
    ++m_DealNumber;
    if (level == 0)
        return;
    const bool fourDealGame = board != 0;
    const int d = declarer % 2;
    const int o = 1 - d;
    const int honours = mHonours(strain, declarer, deal);
    // Tricks above or below the contract: four spades needs 10, so 11 tricks give 1 and 8 tricks
    // give -2.
    const int over = tricks - (level + 6);
    auto entry = [&](int points, int kind, int tricksField) {
        return TScoreEntry{points, kind, level, strain, doubling, declarer, tricksField, m_DealNumber};
    };

    // A defeat leaves both part scores and the game in progress as they were.
    if (over < 0) {
        const int penalty = CRawScore::mPenalty(-over, doubling, vulnerable);
        mEnterAbove(o, entry(penalty, SE_UNDERTRICKS, -over));
    } else {
        int trickScore;
        int overtricks;
        int contractBonus;
        // Vulnerability is passed for both sides because only the declaring side's matters here.
        // The combined contractBonus goes unused: it belongs to duplicate scoring, while this
        // sheet enters slam and insult as separate lines and works out its own game or rubber
        // bonus.
        CRawScore::mComputeRawScoreParts(declarer, level, strain, tricks, doubling, vulnerable, vulnerable, trickScore,
                                         overtricks, contractBonus);
        const int insult = CRawScore::mInsultBonus(doubling);
        const int slam = CRawScore::mSlamBonus(level, vulnerable);

        // Only trick points count towards a game: with 60 already below the line, one notrump just
        // made adds 40 and reaches 100, while its overtricks would go above.
        m_PartScore[d] += trickScore;
        m_RubberPoints[d] += trickScore;
        // A game frame holds at most five entries (the fifth makes a game),
        // and four boards make at most four games: a sheet given more deals
        // than its game keeps their points without the lines.
        if (m_GameIndex < (fourDealGame ? kGames : kRubberGames)) {
            // The game index is still that of the game in progress, so the entry that completes a
            // game is stored with that game.
            CFixedLenVec<TBelowLineEntry, 5>& slots = m_BelowTheLine[d][m_GameIndex];
            int slot = 0;
            // Points of 0 mark a free slot, so entries fill the game from slot 0 in the order they
            // were made.
            while (slot < 5 && slots[slot].m_Points != 0)
                ++slot;
            if (slot < 5)
                slots[slot] = TBelowLineEntry{trickScore, level, strain, doubling, declarer, m_DealNumber};
        }

        int bonus = 0;
        int bonusKind = SE_RUBBER_BONUS;
        if (m_PartScore[d] >= 100) {
            // Moves on only after the slot was filled. Both part scores are wiped, so the other
            // side's part score does not count towards the next game, though its points stay in
            // m_RubberPoints.
            ++m_GameIndex;
            m_PartScore[0] = m_PartScore[1] = 0;
            if (fourDealGame) {
                // The game's premium by the vulnerability of the board on
                // which it was completed.
                bonus = vulnerable ? 500 : 300;
                bonusKind = SE_GAME_BONUS;
            } else if (vulnerable) {
                // A side already vulnerable has won its second game. The bonus is 500 if the other
                // side has a game too and 700 if it has none.
                m_RubberOver = true;
                bonus = m_Vulnerable[o] ? 500 : 700;
            } else {
                // First game of this side: no bonus now, but its later deals are scored as
                // vulnerable.
                m_Vulnerable[d] = true;
            }
        } else if (board == 4) {
            // A part score on the last board that completes no game.
            bonus = 100;
            bonusKind = SE_PART_SCORE_BONUS;
        }
        // Each pushed entry becomes the head, so the game, rubber or part-score bonus ends up in
        // front of the overtricks of the same deal. Zero amounts are skipped because an entry must
        // have positive points.
        const int kinds[4] = {SE_OVERTRICKS, SE_SLAM_BONUS, SE_INSULT, bonusKind};
        const int points[4] = {overtricks, slam, insult, bonus};
        for (int i = 0; i < 4; ++i)
            if (points[i] > 0)
                mEnterAbove(d, entry(points[i], kinds[i], over));
    }
    // Honours are due whether the contract made or not, and may go to the defenders; the sign
    // picks the side and the entry stores the plain amount.
    if (honours != 0)
        mEnterAbove(honours > 0 ? d : o, entry(std::abs(honours), SE_HONOURS, over));
    // Must stay last: mEndRubber adds up m_RubberPoints, which by now include this deal's rubber
    // bonus and honours.
    if (m_RubberOver)
        mEndRubber();
}

// Carries the rubber into the running totals but leaves its points and lines on the sheet. With
// 1000 against 300, the totals grow by 1000 and 300 and the winner's net by 700.
void CRubberScore::mEndRubber()
{
    ++m_RubbersPlayed;
    m_Vulnerable[0] = m_Vulnerable[1] = false;
    for (int side = 0; side < 2; ++side)
        m_TotalPoints[side] += m_RubberPoints[side];
    // Equal points give no winner: the rubber counts as played and enters the totals, but no net
    // points or win are recorded.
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
        // Clears all four games, not just a rubber's three, since the sheet may have held a
        // four-deal game.
        for (int game = 0; game < kGames; ++game)
            for (int slot = 0; slot < 5; ++slot)
                m_BelowTheLine[side][game][slot] = TBelowLineEntry{};
    }
    m_GameIndex = 0;
    m_DealNumber = 0;
    m_RubberOver = false;
}

// Writes values in a fixed order: vulnerability, part scores, 30 below-the-line slots, the two
// counted lists, the totals and last the state of the rubber.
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
                // Empty slots are still written, as six zeros, because the reader expects every
                // slot to be there.
                const bool empty = e.m_Points == 0;
                for (int v : {e.m_Points, e.m_Level, e.m_Strain, e.m_Doubling, e.m_Declarer, e.m_DealNumber})
                    mWriteScoreValue(out, empty ? 0 : v);
            }
    for (int side = 0; side < 2; ++side) {
        // Walking the list moves its cursor, which a const method cannot do to its own member, so
        // a copy is walked.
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

// Fills a separate sheet and replaces this one only at the end, so any failure on the way leaves
// it untouched. The offset of each value is kept beside it for mCheckRubberSheet.
bool CRubberScore::mRead(std::istream& in, TScoreValueFault* fault)
{
    using namespace NScoreSheetChecks;
    CScoreValueReader reader(in, fault);
    CRubberScore read;
    TRubberSheetOffsets at;
    // Reads a value and keeps where it stands.
    const auto value = [&reader](int& v, int low, int high, long long& offset) {
        reader.mRead(v, low, high);
        offset = reader.mLastOffset();
    };
    const auto flag = [&reader](bool& v, long long& offset) {
        reader.mRead(v);
        offset = reader.mLastOffset();
    };
    for (int side = 0; side < 2; ++side)
        flag(read.m_Vulnerable[side], at.m_Vulnerable[side]);
    // A stored part score is at most 99, because reaching 100 completes a game and resets it to 0.
    for (int side = 0; side < 2; ++side)
        value(read.m_PartScore[side], 0, 99, at.m_PartScore[side]);
    for (int side = 0; side < 2; ++side)
        for (int game = 0; game < kRubberGames; ++game)
            for (int slot = 0; slot < 5; ++slot) {
                TBelowLineEntry& e = read.m_BelowTheLine[side][game][slot];
                auto& offsets = at.m_Slots[side][game][slot];
                value(e.m_Points, 0, INT_MAX, offsets[0]);
                value(e.m_Level, 0, 7, offsets[1]);
                value(e.m_Strain, CLUBS, NOTRUMP, offsets[2]);
                value(e.m_Doubling, 0, 2, offsets[3]);
                value(e.m_Declarer, NORTH, WEST, offsets[4]);
                value(e.m_DealNumber, 0, INT_MAX, offsets[5]);
                // Points 0 is an empty slot, written as zeros whatever else
                // the file gives it.
                if (e.m_Points == 0)
                    e = TBelowLineEntry();
            }
    // The count decides how many entries follow, so the lists are not read once a value has
    // failed.
    for (int side = 0; side < 2 && !reader.mFailed(); ++side) {
        int count = 0;
        reader.mRead(count, 0, kMaxEntries);
        // Read onto a scratch list (each at its head), then moved over one by
        // one, which restores the order of the file.
        CScoreEntryQueue scratch;
        for (int i = 0; i < count; ++i) {
            TScoreEntry e;
            std::array<long long, 8> offsets{};
            if (!mReadEntry(reader, e, offsets))
                break;
            scratch.mPushFront(e);
            // Kept in file order, which is also the final order of the list, so offsets and
            // entries match by position.
            at.m_Entries[side].push_back(offsets);
        }
        // Entries A, B, C stand on the scratch list as C, B, A; popping C first and pushing each
        // to the front gives A, B, C again.
        while (scratch.mCount() > 0)
            read.m_AboveTheLine[side].mPushFront(scratch.mPop());
    }
    for (int side = 0; side < 2; ++side)
        value(read.m_RubberPoints[side], 0, INT_MAX, at.m_RubberPoints[side]);
    for (int side = 0; side < 2; ++side)
        value(read.m_NetPoints[side], 0, kMaxTotalPoints, at.m_NetPoints[side]);
    for (int side = 0; side < 2; ++side)
        value(read.m_TotalPoints[side], 0, kMaxTotalPoints, at.m_TotalPoints[side]);
    for (int side = 0; side < 2; ++side)
        value(read.m_RubbersWon[side], 0, kMaxRubbers, at.m_RubbersWon[side]);
    flag(read.m_RubberOver, at.m_RubberOver);
    value(read.m_RubbersPlayed, 0, kMaxRubbers, at.m_RubbersPlayed);
    // The upper bound is a legal value: after a rubber of three games the index stands at 3, past
    // the last game.
    value(read.m_GameIndex, 0, kRubberGames, at.m_GameIndex);
    value(read.m_DealNumber, 0, kMaxRubberDeals, at.m_DealNumber);
    // Runs before the failure test, so a fault it raises on the reader also stops the sheet from
    // being replaced.
    mCheckRubberSheet(read, at, reader);
    if (reader.mFailed())
        return false;
    *this = read;
    return true;
}
