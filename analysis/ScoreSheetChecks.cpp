/*
 * Tests a loaded rubber or duplicate sheet against the scoring rules by recomputing values from
 * one another and comparing. A rubber sheet is taken from the parts to the whole: trick scores
 * below the line, entries above it, the games those trick scores make, and last the totals, so
 * that a later pass can build on what an earlier one has settled. A duplicate sheet is matched
 * against contracts that could give its scores. The first mismatch goes to the reader's mRefuse
 * and ends the check; the reader's failed state is the only result handed back.
 */
#include "analysis/ScoreSheetChecks.h"

#include "analysis/RawScore.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace NScoreSheetChecks {

namespace {

// Field indices of an above-the-line entry and of a below-the-line slot.
enum { kPoints, kKind, kLevel, kStrain, kDoubling, kDeclarer, kTricks, kDealNumber };
enum { kSlotPoints, kSlotLevel, kSlotStrain, kSlotDoubling, kSlotDeclarer, kSlotDealNumber };

const char* const kSides[2] = {"North-South", "East-West"};
// Indexed by seat number, whose remainder by 2 is the index into kSides: East is 1 and West 3, and
// both give 1.
const char* const kSeats[4] = {"North", "East", "South", "West"};

std::string Contract(int level, int strain, int doubling)
{
    // The clamp keeps the table index in bounds whatever the strain. Level 4, strain 3 and
    // doubling 1 give "4SX".
    static const char* const strains[5] = {"C", "D", "H", "S", "NT"};
    std::string text = std::to_string(level) + strains[std::clamp(strain, 0, 4)];
    return text + (doubling == 1 ? "X" : doubling == 2 ? "XX" : "");
}

const char* KindName(int kind)
{
    switch (kind) {
    case SE_OVERTRICKS: return "overtricks";
    case SE_SLAM_BONUS: return "slam bonus";
    case SE_INSULT: return "bonus for a doubled contract made";
    case SE_HONOURS: return "honours";
    case SE_UNDERTRICKS: return "undertricks";
    default: return "rubber bonus";
    }
}

// The trick score of a contract made, after doubling.
int TrickScore(int level, int strain, int doubling)
{
    int trickScore = 0;
    int overtricks = 0;
    int bonus = 0;
    // Exactly level + 6 tricks leaves no overtricks, and only the trick score is kept.
    // Vulnerability can be passed as false because it does not change the trick score: three
    // notrump is 40 + 30 + 30 = 100 either way, two hearts doubled 120.
    CRawScore::mComputeRawScoreParts(NORTH, level, strain, level + 6, doubling, false, false, trickScore, overtricks,
                                     bonus);
    return trickScore;
}

// The points an entry of its kind can be worth: its two passes give the
// value not vulnerable and vulnerable (the sheet keeps no vulnerability by
// its entries), and for honours and the rubber bonus their two amounts.
// Empty when the entry's tricks value gives no such result.
std::vector<int> EntryValues(const TScoreEntry& e)
{
    // m_Tricks counts from the contract, so four spades with a value of 2 is 12 tricks made.
    // Undertricks do not use this: there m_Tricks is the number of tricks short, as a positive
    // count.
    const int made = e.m_Level + 6 + e.m_Tricks;
    std::vector<int> values;
    for (const bool vulnerable : {false, true}) {
        int value = 0;
        switch (e.m_Kind) {
        case SE_OVERTRICKS:
            // The result lands in value through the overtricks parameter. One overtrick in four
            // spades gives 30 on both passes, so one value is listed; doubled, it gives 100 and
            // then 200, so two are.
            if (e.m_Tricks >= 1 && made <= 13) {
                int trickScore = 0;
                int bonus = 0;
                CRawScore::mComputeRawScoreParts(NORTH, e.m_Level, e.m_Strain, made, e.m_Doubling, vulnerable,
                                                 vulnerable, trickScore, value, bonus);
            }
            break;
        case SE_SLAM_BONUS:
            if (e.m_Tricks >= 0 && made <= 13)
                value = CRawScore::mSlamBonus(e.m_Level, vulnerable);
            break;
        case SE_INSULT:
            if (e.m_Tricks >= 0 && made <= 13)
                value = CRawScore::mInsultBonus(e.m_Doubling);
            break;
        // The tricks value may be negative here, down to no tricks made, since honours count even
        // when the contract fails. The vulnerable flag only stands for the second amount: a suit
        // lists 100 and 150, notrump 150 alone.
        case SE_HONOURS:
            // Four trump honours in one hand (100) or five, or four aces
            // at notrump (150), whatever the vulnerability.
            if (made >= 0 && made <= 13)
                value = e.m_Strain == NOTRUMP || vulnerable ? 150 : 100;
            break;
        case SE_UNDERTRICKS:
            // A contract can fail by at most all the tricks it needs: four spades by 10.
            if (e.m_Tricks >= 1 && e.m_Tricks <= e.m_Level + 6)
                value = CRawScore::mPenalty(e.m_Tricks, e.m_Doubling, vulnerable);
            break;
        case SE_RUBBER_BONUS:
            // Which of the two the losers' games give is checked with the
            // games below the line.
            if (e.m_Tricks >= 0 && made <= 13)
                value = vulnerable ? 700 : 500;
            break;
        default:
            break;
        }
        // A value still at 0 means that this pass gave no points, and is left out; if both passes
        // do so, the empty list makes the caller refuse the entry. Equal results are listed once.
        if (value > 0 && std::find(values.begin(), values.end(), value) == values.end())
            values.push_back(value);
    }
    return values;
}

std::string Either(const std::vector<int>& values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i == 0 ? "" : " or ") + std::to_string(values[i]);
    return text;
}

// The checks of one rubber sheet; each returns false once a value is
// refused.
class CRubberCheck {
public:
    CRubberCheck(const CRubberScore& sheet, const TRubberSheetOffsets& at, CScoreValueReader& reader)
        : m_sheet(sheet), m_at(at), m_reader(reader)
    {
    }

    // The order matters: mGames takes slot 0 as the place of a game's first score, which holds
    // only once mSlots has ruled out gaps. The && stops at the first refusal, so later passes do
    // not run on a sheet already found inconsistent.
    bool mRun() { return mSlots() && mEntries() && mGames() && mTotals(); }

private:
    bool mRefuse(long long offset, int value, const std::string& reason)
    {
        m_reader.mRefuse(offset, value, reason);
        return false;
    }

    bool mDealNumber(int number, long long offset)
    {
        if (number >= 1 && number <= m_sheet.m_DealNumber)
            return true;
        return mRefuse(offset, number,
                       "an entry of deal " + std::to_string(number) + ", where the sheet has entered " +
                           std::to_string(m_sheet.m_DealNumber) + (m_sheet.m_DealNumber == 1 ? " deal" : " deals"));
    }

    bool mSlots()
    {
        for (int side = 0; side < 2; ++side)
            for (int game = 0; game < CRubberScore::kRubberGames; ++game) {
                // Starts afresh for each game. Five places are enough: the lowest trick score is
                // 20, so four of them make 80 and a fifth reaches 100.
                bool emptyBefore = false;
                for (int slot = 0; slot < 5; ++slot) {
                    const TBelowLineEntry& e = m_sheet.m_BelowTheLine[side][game][slot];
                    const auto& at = m_at.m_Slots[side][game][slot];
                    // Zero points mark an empty place, whose other fields are not looked at.
                    if (e.m_Points == 0) {
                        emptyBefore = true;
                        continue;
                    }
                    if (emptyBefore)
                        return mRefuse(at[kSlotPoints], e.m_Points,
                                       "a trick score below the line after an empty place in its game");
                    if (e.m_Level < 1)
                        return mRefuse(at[kSlotLevel], e.m_Level, "a trick score below the line without a contract");
                    const int score = TrickScore(e.m_Level, e.m_Strain, e.m_Doubling);
                    if (e.m_Points != score)
                        return mRefuse(at[kSlotPoints], e.m_Points,
                                       std::string(kSides[side]) + "'s trick score below the line for " +
                                           Contract(e.m_Level, e.m_Strain, e.m_Doubling) + ", which scores " +
                                           std::to_string(score));
                    // The declarer's remainder by 2 is the side that scores: South (2) gives 0, so
                    // the score must stand with North-South.
                    if (e.m_Declarer % 2 != side)
                        return mRefuse(at[kSlotDeclarer], e.m_Declarer,
                                       std::string(kSeats[e.m_Declarer]) + "'s contract below the line of " +
                                           kSides[side]);
                    if (!mDealNumber(e.m_DealNumber, at[kSlotDealNumber]))
                        return false;
                }
            }
        return true;
    }

    bool mEntries()
    {
        for (int side = 0; side < 2; ++side) {
            // The walk runs on a local queue object, as the sheet is held const. The index must
            // keep step with it, because m_Entries needs one row of offsets for each entry, in the
            // same order.
            CScoreEntryQueue list = m_sheet.m_AboveTheLine[side];
            int index = 0;
            TScoreEntry newer;
            for (list.mRewind(); !list.mAtEnd(); list.mAdvance(), ++index) {
                const TScoreEntry e = list.mCurrent();
                const auto& at = m_at.m_Entries[side][static_cast<std::size_t>(index)];
                const std::string what = std::string(KindName(e.m_Kind)) + " of " +
                                         Contract(e.m_Level, e.m_Strain, e.m_Doubling) + " by " +
                                         kSeats[e.m_Declarer];
                const bool defenders = e.m_Kind == SE_UNDERTRICKS;
                // Undertricks go to the side that did not declare, the other kinds to the
                // declarer's side. With South declaring and side 0, the inner comparison is true,
                // so undertricks are refused and overtricks pass. Honours are exempt, since either
                // side may hold them.
                if (e.m_Kind != SE_HONOURS && (e.m_Declarer % 2 == side) == defenders)
                    return mRefuse(at[kDeclarer], e.m_Declarer, "the " + what + " cannot go to " + kSides[side]);
                const std::vector<int> values = EntryValues(e);
                if (values.empty())
                    return mRefuse(at[kTricks], e.m_Tricks, "no play gives " + what + " with this tricks value");
                if (std::find(values.begin(), values.end(), e.m_Points) == values.end())
                    return mRefuse(at[kPoints], e.m_Points, "the " + what + " is worth " + Either(values));
                if (!mDealNumber(e.m_DealNumber, at[kDealNumber]))
                    return false;
                // Along the list deal numbers may stay or fall but not rise: 5, 5, 3 passes, while
                // a 5 after a 3 is refused.
                if (index > 0 && e.m_DealNumber > newer.m_DealNumber)
                    return mRefuse(at[kDealNumber], e.m_DealNumber,
                                   "an entry of a later deal than the one before it (entries stand newest first)");
                if (index > 0 && e.m_DealNumber == newer.m_DealNumber && e.m_Kind == newer.m_Kind)
                    return mRefuse(at[kKind], e.m_Kind,
                                   std::string("a second entry of ") + KindName(e.m_Kind) + " for deal " +
                                       std::to_string(e.m_DealNumber));
                newer = e;
            }
        }
        return true;
    }

    int mGameSum(int side, int game) const
    {
        int sum = 0;
        for (int slot = 0; slot < 5; ++slot)
            sum += m_sheet.m_BelowTheLine[side][game][slot].m_Points;
        return sum;
    }

    // The first filled slot of a game, for a fault about the game.
    long long mGameOffset(int side, int game) const { return m_at.m_Slots[side][game][0][kSlotPoints]; }

    // Works out the state of the rubber from the trick scores alone, then compares the stored game
    // index, flags and part scores with it. North-South with 100 in the first game, East-West with
    // 120 in the second and 60 in the third give finished 2, won {1, 1} and over false, so both
    // sides must be vulnerable and the part scores 0 and 60.
    bool mGames()
    {
        int won[2] = {0, 0};
        int finished = 0;
        // Counting stops at the first game in which neither side has 100; scores in a game behind
        // that one are left to the loop below.
        while (finished < CRubberScore::kRubberGames &&
               (mGameSum(0, finished) >= 100 || mGameSum(1, finished) >= 100)) {
            if (mGameSum(0, finished) >= 100 && mGameSum(1, finished) >= 100)
                return mRefuse(mGameOffset(1, finished), m_sheet.m_BelowTheLine[1][finished][0].m_Points,
                               "both sides have made game " + std::to_string(finished + 1));
            if (std::max(won[0], won[1]) == 2)
                return mRefuse(mGameOffset(0, finished), m_sheet.m_BelowTheLine[0][finished][0].m_Points,
                               "a game below the line after the rubber was won");
            ++won[mGameSum(0, finished) >= 100 ? 0 : 1];
            ++finished;
        }
        const bool over = std::max(won[0], won[1]) == 2;
        // The game at finished may hold part scores while the rubber runs. Games after it must be
        // empty, and once the rubber is over so must this one.
        for (int game = finished; game < CRubberScore::kRubberGames; ++game)
            for (int side = 0; side < 2; ++side)
                if ((game > finished || over) && mGameSum(side, game) != 0)
                    return mRefuse(mGameOffset(side, game), m_sheet.m_BelowTheLine[side][game][0].m_Points,
                                   over ? "a trick score below the line after the rubber was won"
                                        : "a trick score below the line in game " + std::to_string(game + 1) +
                                              ", while game " + std::to_string(finished + 1) + " is in progress");
        if (m_sheet.m_GameIndex != finished)
            return mRefuse(m_at.m_GameIndex, m_sheet.m_GameIndex,
                           "the games below the line show " + std::to_string(finished) +
                               (finished == 1 ? " game" : " games") + " made");
        if (m_sheet.m_RubberOver != over)
            return mRefuse(m_at.m_RubberOver, m_sheet.m_RubberOver ? 1 : 0,
                           over ? "the games below the line show the rubber won"
                                : "the games below the line show the rubber still in progress");
        for (int side = 0; side < 2; ++side) {
            // One game makes a side vulnerable only while the rubber runs; once it is over both
            // flags must be clear, even for a loser with one game.
            const bool vulnerable = !over && won[side] == 1;
            if (m_sheet.m_Vulnerable[side] != vulnerable)
                return mRefuse(m_at.m_Vulnerable[side], m_sheet.m_Vulnerable[side] ? 1 : 0,
                               std::string(kSides[side]) + (vulnerable ? " have" : " have not") +
                                   " made one game of the rubber in progress");
            // When the last possible game decides the rubber, finished equals kRubberGames, and
            // the test of over keeps mGameSum from reading past the array.
            const int partScore = over ? 0 : mGameSum(side, finished);
            if (m_sheet.m_PartScore[side] != partScore)
                return mRefuse(m_at.m_PartScore[side], m_sheet.m_PartScore[side],
                               std::string(kSides[side]) + "'s trick scores of the game in progress add up to " +
                                   std::to_string(partScore));
        }
        return mRubberBonus(over, won);
    }

    bool mRubberBonus(bool over, const int won[2])
    {
        int bonuses = 0;
        for (int side = 0; side < 2; ++side) {
            CScoreEntryQueue list = m_sheet.m_AboveTheLine[side];
            int index = 0;
            for (list.mRewind(); !list.mAtEnd(); list.mAdvance(), ++index) {
                const TScoreEntry e = list.mCurrent();
                if (e.m_Kind != SE_RUBBER_BONUS)
                    continue;
                const auto& at = m_at.m_Entries[side][static_cast<std::size_t>(index)];
                // Narrows the check in EntryValues, which accepts either amount: two games to none
                // is worth 700, two games to one 500.
                const int value = won[1 - side] == 0 ? 700 : 500;
                // The increment is reached only for the winners of a finished rubber, so a first
                // bonus in the right place passes and a second one makes the count 2 and is
                // refused.
                if (!over || won[side] != 2 || ++bonuses > 1)
                    return mRefuse(at[kKind], e.m_Kind,
                                   std::string("a rubber bonus to ") + kSides[side] +
                                       ", who have not just won the rubber");
                if (e.m_Points != value)
                    return mRefuse(at[kPoints], e.m_Points,
                                   std::string("the rubber bonus is ") + std::to_string(value) +
                                       " when the losers made " + std::to_string(won[1 - side]) +
                                       (won[1 - side] == 1 ? " game" : " games"));
            }
        }
        if (over && bonuses == 0)
            return mRefuse(m_at.m_RubberOver, 1, "the rubber is over but nobody has its bonus");
        return true;
    }

    bool mTotals()
    {
        for (int side = 0; side < 2; ++side) {
            // Summed in 64 bits, so that a long list of entries cannot overflow before the
            // comparison. Scores below and above the line count together: 100 and 120 in trick
            // scores with a 700 bonus must be stored as 920.
            long long sum = 0;
            for (int game = 0; game < CRubberScore::kRubberGames; ++game)
                sum += mGameSum(side, game);
            CScoreEntryQueue list = m_sheet.m_AboveTheLine[side];
            for (list.mRewind(); !list.mAtEnd(); list.mAdvance())
                sum += list.mCurrent().m_Points;
            if (m_sheet.m_RubberPoints[side] != sum)
                return mRefuse(m_at.m_RubberPoints[side], m_sheet.m_RubberPoints[side],
                               std::string(kSides[side]) + "'s entries of the rubber add up to " +
                                   std::to_string(sum));
        }
        const int played = m_sheet.m_RubbersPlayed;
        if (m_sheet.m_RubbersWon[0] + static_cast<long long>(m_sheet.m_RubbersWon[1]) > played)
            return mRefuse(m_at.m_RubbersPlayed, played, "fewer rubbers played than the two sides have won");
        if (m_sheet.m_RubberOver && played == 0)
            return mRefuse(m_at.m_RubbersPlayed, played, "no rubber played, though the rubber on the sheet is over");
        for (int side = 0; side < 2; ++side) {
            const int total = m_sheet.m_TotalPoints[side];
            const int net = m_sheet.m_NetPoints[side];
            const int won = m_sheet.m_RubbersWon[side];
            // The total covers finished rubbers, so it must be 0 before the first and, once the
            // rubber on the sheet is over, at least that rubber's points.
            if ((played == 0 && total != 0) || (m_sheet.m_RubberOver && total < m_sheet.m_RubberPoints[side]))
                return mRefuse(m_at.m_TotalPoints[side], total,
                               std::string(kSides[side]) + "'s points over the rubbers played cannot be " +
                                   std::to_string(total));
            // Each rubber won must have added at least 1, and the margins cannot exceed the points
            // scored: with 2 won and 1500 points in all, 2 to 1500 passes. With none won the net
            // must be 0.
            if (net > total || (won == 0 && net != 0) || net < won)
                return mRefuse(m_at.m_NetPoints[side], net,
                               std::string(kSides[side]) + "'s winning margins cannot add up to " +
                                   std::to_string(net) + " over " + std::to_string(won) +
                                   (won == 1 ? " rubber" : " rubbers") + " won with " + std::to_string(total) +
                                   " points in all");
        }
        return true;
    }

    const CRubberScore& m_sheet;
    const TRubberSheetOffsets& m_at;
    CScoreValueReader& m_reader;
};

// Whether a table's score and its three parts are one result of duplicate
// scoring, at any vulnerability.
bool DuplicateResult(int score, int trickScore, int overUnder, int bonus)
{
    for (const bool vulnerableNS : {false, true})
        for (const bool vulnerableEW : {false, true})
            for (const TPossibleContract& c : CRawScore::mListPossibleContracts(score, vulnerableNS, vulnerableEW)) {
                // Turns the score, kept from side 0's point of view, to the declarer's. A contract
                // that fails has its whole result in the middle part: a score of 100 with side 1
                // declaring gives the parts 0, -100, 0.
                const int declarerSide = c.m_Side == 0 ? score : -score;
                int parts[3] = {0, declarerSide, 0};
                // m_Bid packs the level times 16 plus the strain: 67 is level 4, strain 3. A
                // candidate marked as made with m_Bid 0 has no contract to compute, so its three
                // parts must be 0.
                if (c.m_Made && c.m_Bid != 0)
                    CRawScore::mComputeRawScoreParts(c.m_Side, c.m_Bid / 16, c.m_Bid % 16, c.m_Tricks, c.m_Doubling,
                                                     vulnerableNS, vulnerableEW, parts[0], parts[1], parts[2]);
                else if (c.m_Made)
                    parts[1] = 0;
                if (parts[0] == trickScore && parts[1] == overUnder && parts[2] == bonus)
                    return true;
            }
    return false;
}

} // namespace

void mCheckRubberSheet(const CRubberScore& sheet, const TRubberSheetOffsets& at, CScoreValueReader& reader)
{
    // A reader that has failed may have left the sheet half read, so the sheet is not judged. The
    // result of mRun can be dropped because the reader carries the refusal.
    if (!reader.mFailed())
        CRubberCheck(sheet, at, reader).mRun();
}

void mCheckDuplicateSheet(const CDuplicateScore& sheet, const TDuplicateSheetOffsets& at, CScoreValueReader& reader)
{
    if (reader.mFailed())
        return;
    // Offsets of the table scores, the IMP totals and the last board's
    // IMPs among the sheet's values.
    constexpr int kRaw = 0;
    constexpr int kTeamImps = 8;
    constexpr int kLastImps = 10;
    for (int t = 0; t < 2; ++t)
        if (!DuplicateResult(sheet.m_RawScore[t], sheet.m_TrickScore[t], sheet.m_OverUnderScore[t],
                             sheet.m_BonusScore[t])) {
            reader.mRefuse(at[kRaw + t], sheet.m_RawScore[t],
                           std::string("no result of duplicate scoring gives table ") + std::to_string(t + 1) +
                               " this score with a trick score of " + std::to_string(sheet.m_TrickScore[t]) + ", " +
                               std::to_string(sheet.m_OverUnderScore[t]) + " over or under and " +
                               std::to_string(sheet.m_BonusScore[t]) + " in bonuses");
            return;
        }
    // Once the next board's first table is scored, the last board's IMPs
    // no longer stand beside its scores.
    const int last = sheet.m_LastImps;
    const int imps = CRawScore::mImps(sheet.m_RawScore[0] - sheet.m_RawScore[1]);
    // A positive value belongs to team 0 and a negative one to team 1: -5 needs at least one board
    // scored and at least 5 in m_TeamImps[1]. Those two tests apply even when the comparison with
    // imps is dropped.
    if (last != 0 &&
        ((last != imps && !sheet.m_FirstTableScored) || sheet.m_BoardsScored == 0 || sheet.m_TeamImps[last > 0 ? 0 : 1] < std::abs(last))) {
        reader.mRefuse(at[kLastImps], last,
                       "the last board's two scores give " + std::to_string(imps) + " IMPs, counted in the totals");
        return;
    }
    // A board is worth at most 24 IMPs, to one team or the other, so three boards allow 72 between
    // the teams. Both sides of the comparison are 64-bit.
    if (sheet.m_TeamImps[0] + static_cast<long long>(sheet.m_TeamImps[1]) > 24LL * sheet.m_BoardsScored) {
        const int team = sheet.m_TeamImps[0] >= sheet.m_TeamImps[1] ? 0 : 1;
        reader.mRefuse(at[kTeamImps + team], sheet.m_TeamImps[team],
                       "more IMPs than " + std::to_string(sheet.m_BoardsScored) +
                           (sheet.m_BoardsScored == 1 ? " board gives" : " boards give"));
    }
}

} // namespace NScoreSheetChecks
