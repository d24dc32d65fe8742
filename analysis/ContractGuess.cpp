/*
 * Turns a score into the duplicate outcomes that can produce it and supplies the computer-played
 * table used to choose among them. A sorted list of outcomes is built once and searched from both
 * ends for the rows of the score; those that suit each side's vulnerability become candidates. No
 * candidates, or a passed-out deal, end the guess; otherwise the candidates go to the rules with a
 * table. That table is driven by one reused command record, so each play starts the board,
 * optionally fixes the contract, then steps to the score. The process shares one, under the engine
 * lock.
 */
#include "analysis/ContractGuess.h"

#include "bidding/ConventionTables.h"
#include "model/Call.h"
#include "settings/DealSource.h"
#include "settings/PairProfile.h"
#include "table/EngineLock.h"
#include "table/TableSupervisor.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// ---- The raw-score table ----

// One outcome of duplicate scoring: the absolute score, the flags (byte 0
// the declaring side vulnerable, byte 1 made or passed out), the bid of a
// made row, the doubling, the tricks of a made row and the undertricks of a
// defeated one.
struct TScoreRow {
    // Absolute, so that one row serves a gain by either side; the sign of the score asked for
    // decides later which side it belongs to.
    int m_score;
    int m_flags;
    // 0 both in the passed-out row and in defeated rows, because a penalty does not tell which
    // contract failed. Byte 1 of the flags tells the two apart.
    int m_bid;
    int m_doubling;
    int m_tricks;
    int m_undertricks;

    bool mMade() const { return (m_flags & 0x100) != 0; }
    bool mVulnerable() const { return (m_flags & 1) != 0; }
};

// Per vulnerability: 1 passed-out row, 420 made rows (5 strains, 3 doublings, 7 + 6 + ... + 1 = 28
// pairs of level and tricks) and 39 defeated rows (3 doublings, 13 undertricks), so 460, taken
// twice. Both binary searches use this as their bound, so it must change together with the loops
// of mBuildRows.
constexpr int kRowCount = 920;

// Every outcome for both vulnerabilities, scored by CRawScore itself and
// sorted by score; within a score not vulnerable first, made before
// defeated, made rows by bid and tricks, defeated rows by undertricks.
std::vector<TScoreRow> mBuildRows()
{
    std::vector<TScoreRow> rows;
    rows.reserve(kRowCount);
    for (int vulnerable = 0; vulnerable <= 1; ++vulnerable) {
        const bool v = vulnerable != 0;
        // The passed-out deal, the one outcome that scores 0. It is entered for both
        // vulnerabilities so that the vulnerability filter of the search keeps exactly one of the
        // two.
        rows.push_back({0, 0x100 | vulnerable, 0, 0, 0, 0});
        for (int level = 1; level <= 7; ++level)
            for (TStrain strain = CLUBS; strain <= NOTRUMP; ++strain)
                for (int doubling = 0; doubling <= 2; ++doubling)
                    for (int tricks = level + 6; tricks <= 13; ++tricks)
                        rows.push_back({CRawScore::mComputeRawScore(NORTH, level, strain, tricks, doubling, v, v),
                                        0x100 | vulnerable, BID(level, strain), doubling, tricks, 0});
        // A penalty depends on undertricks, doubling and vulnerability but not on the contract, so
        // a single contract stands for them all. It has to be at the seven level, where 13
        // undertricks are possible: 3 undertricks are scored as 10 tricks taken. The declarer's
        // negative score is negated to fit the absolute column.
        for (int doubling = 0; doubling <= 2; ++doubling)
            for (int undertricks = 1; undertricks <= 13; ++undertricks)
                rows.push_back({-CRawScore::mComputeRawScore(NORTH, 7, NOTRUMP, 13 - undertricks, doubling, v, v),
                                vulnerable, 0, doubling, 0, undertricks});
    }
    std::sort(rows.begin(), rows.end(), [](const TScoreRow& a, const TScoreRow& b) {
        // Tricks stay below 16, so the fourth key sorts by bid first and by tricks within a bid.
        // The guessing rules depend on that rising order when they look for the lowest or the
        // highest bid. Doubling needs no key: rows alike in everything else already differ in
        // score.
        const auto key = [](const TScoreRow& r) {
            return std::array<int, 5>{r.m_score, r.m_flags & 1, r.mMade() ? 0 : 1, r.m_bid * 16 + r.m_tricks,
                                      r.m_undertricks};
        };
        return key(a) < key(b);
    });
    return rows;
}

// Row i of the table, built at the first use; every read is checked.
const TScoreRow& mRow(int i)
{
    // A function-local static is initialised once even when threads arrive together, and the
    // vector is not changed afterwards, so the references handed out stay valid.
    static const std::vector<TScoreRow> rows = mBuildRows();
    if (i < 0 || i >= static_cast<int>(rows.size()))
        throw std::out_of_range("CRawScore::mListPossibleContracts()");
    return rows[static_cast<std::size_t>(i)];
}

// ---- The process's guessing table ----

class CSupervisedGuessingTable final : public CGuessingTable {
public:
    explicit CSupervisedGuessingTable(const CFixedLenVecPartnership2<CPairProfile>& profiles)
    {
        m_table = std::make_unique<CTableSupervisor>(CDealSource(0), 4, CFixedLenVecPlayer4<bool>(false), profiles,
                                                     0, 0, false, CFixedLenVecPlayer4<bool>(false), true);
    }

    bool mPlay(const CDeal& deal, const TPlayer& dealer, const bool& nsVul, const bool& ewVul) override
    {
        // The order matters: mPlayOut decides whether to step by the verb that the last command of
        // mStart left in m_next.
        return mStart(deal, dealer, nsVul, ewVul) && mPlayOut();
    }
    bool mReplay(const CDeal& deal, const TPlayer& dealer, const bool& nsVul, const bool& ewVul, const TCall& bid,
                 const TPlayer& declarer) override
    {
        if (!mStart(deal, dealer, nsVul, ewVul))
            return false;
        // The contract goes in after the deal and before the first step, in place of an auction.
        // The doubling of 0 makes it undoubled.
        m_command.m_verb = CV_SPECIFY_CONTRACT;
        m_command.m_contract = {declarer, bid, 0};
        return mRun() && mPlayOut();
    }
    TCall mGetContractBid() const override { return m_table->mGetContractBid(); }
    int mGetDoubling() const override { return m_table->mGetDoubling(); }
    TPlayer mGetDeclarer() const override { return m_table->mGetDeclarer(); }
    int mTricksWon(const int& partnership) const override { return m_table->mTricksWon(partnership); }
    std::vector<TCall> mGetAuction() const override
    {
        // A copy, so the calls remain readable after the table has moved on to another play.
        std::vector<TCall> calls;
        for (int i = 0; i < m_table->mGetCallCount(); ++i)
            calls.push_back(m_table->mGetCallArray(i));
        return calls;
    }

private:
    // Runs the command record; false when the table refuses it.
    bool mRun()
    {
        const auto [next, status] = m_table->mProcessCommand(m_command);
        // Stored even when the command is refused; mPlayOut reads it before each step to see
        // whether the deal has reached its score.
        m_next = next;
        return status == 0;
    }
    // From wherever the last play left the table to the board given.
    bool mStart(const CDeal& deal, TPlayer dealer, bool nsVul, bool ewVul)
    {
        // The record is a member and keeps the fields of earlier commands, so each command has to
        // set what it uses. Skipping comes first because the previous play, finished or given up,
        // leaves its deal on the table.
        m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
        mRun(); // refused on a table that has no deal yet, which needs no skipping
        m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
        m_command.m_deal = deal;
        m_command.m_seat = dealer;
        m_command.m_vulnerableNS = nsVul;
        m_command.m_vulnerableEW = ewVul;
        m_command.m_oldDealNumber = 0;
        m_command.m_newDealNumber = CVectorOfDigits();
        return mRun();
    }
    // Steps the computer seats on until the table waits for the score.
    bool mPlayOut()
    {
        m_command.m_verb = CV_STEP_FORWARD;
        // The verb is tested before the bound, so a deal that reaches its score with the 400th
        // step still counts as played. After that the bound ends the loop without running another
        // command.
        for (int step = 0; m_next != CV_SCORE_THIS_DEAL; ++step)
            if (step == NContractGuess::kStepBound || !mRun())
                return false;
        return true;
    }

    std::unique_ptr<CTableSupervisor> m_table;
    CTableCommand m_command;
    int m_next = CV_STEP_BACK;
};

} // namespace

// Finds the first and the last row of the absolute score and keeps those whose vulnerability fits.
// For -100 with North-South vulnerable this leaves a single outcome, North-South one down
// undoubled; not vulnerable, they could be two down undoubled or one down doubled.
std::vector<TPossibleContract> CRawScore::mListPossibleContracts(const int& score, const bool& northSouthVulnerable,
                                                                 const bool& eastWestVulnerable)
{
    // Compared as 64-bit so that no score, however wild, overflows.
    const long long a = std::llabs(static_cast<long long>(score));
    // Every row below lo scores less than the value sought, so a match at lo is the first one and
    // the loop may stop early. hi starts one past the last row: a score above the whole table
    // drives lo to 920, where mRow throws instead of returning an empty list.
    int lo = 0;
    int hi = kRowCount;
    for (;;) {
        if (mRow(lo).m_score == a || lo == hi)
            break;
        const int mid = (lo + hi) / 2;
        if (mRow(mid).m_score < a)
            lo = mid + 1;
        else
            hi = mid;
    }
    std::vector<TPossibleContract> list;
    if (mRow(lo).m_score != a)
        return list;
    const int first = lo;
    // The mirrored search: every row above hi scores more, so a match at hi is the last one. The
    // midpoint rounds up because lo moves to mid itself; rounded down, two neighbouring bounds
    // would never close.
    lo = -1;
    hi = kRowCount - 1;
    for (;;) {
        if (mRow(hi).m_score == a || lo == hi)
            break;
        const int mid = (lo + hi + 1) / 2;
        if (a < mRow(mid).m_score)
            hi = mid - 1;
        else
            lo = mid;
    }
    // A score has two readings: the gaining side made a contract, or the other side went down.
    // Each is filtered by the vulnerability of the side that declared, which is why both flags are
    // needed.
    const bool nsGains = score >= 0;
    const bool gainerVulnerable = nsGains ? northSouthVulnerable : eastWestVulnerable;
    const bool loserVulnerable = nsGains ? eastWestVulnerable : northSouthVulnerable;
    for (int i = first; i <= hi; ++i) {
        const TScoreRow& row = mRow(i);
        if (row.mMade() && row.mVulnerable() == gainerVulnerable)
            list.push_back({nsGains ? 0 : 1, true, row.m_bid, row.m_doubling, row.m_tricks, -1});
        else if (!row.mMade() && row.mVulnerable() == loserVulnerable)
            list.push_back({nsGains ? 1 : 0, false, NO_CALL, row.m_doubling, -1, row.m_undertricks});
    }
    return list;
}

TGuessedContract CRawScore::mGuessContract(const int& score, const bool& northSouthVulnerable,
                                           const bool& eastWestVulnerable, const CDeal& deal, const TPlayer& dealer,
                                           CGuessingTable& table)
{
    std::vector<TPossibleContract> candidates =
        mListPossibleContracts(score, northSouthVulnerable, eastWestVulnerable);
    if (candidates.empty())
        return NContractGuess::kNoGuess;
    // Bid 0 marks the passed-out deal, which needs no play. Its answer carries bid 0, whereas the
    // blank answer carries NO_CALL.
    if (candidates.front().m_Bid == 0)
        return {NOBODY, 0, 0, 0};
    return NContractGuess::mGuessFromCandidates(score, northSouthVulnerable, eastWestVulnerable, deal, dealer, table,
                                                std::move(candidates));
}

TGuessedContract CRawScore::mGuessContract(const int& score, const bool& northSouthVulnerable,
                                           const bool& eastWestVulnerable, const CDeal& deal, const TPlayer& dealer)
{
    // The list needs no table: a score nothing explains never builds it.
    const std::vector<TPossibleContract> candidates =
        mListPossibleContracts(score, northSouthVulnerable, eastWestVulnerable);
    if (candidates.empty())
        return NContractGuess::kNoGuess;
    if (candidates.front().m_Bid == 0)
        return {NOBODY, 0, 0, 0};
    // Taken before the table is fetched, since the first fetch also builds it, and held until the
    // guess returns, because the rules may replay the board several times on the shared table.
    CEngineLock lock;
    return mGuessContract(score, northSouthVulnerable, eastWestVulnerable, deal, dealer,
                          NContractGuess::mProcessGuessingTable());
}

CPairProfile NContractGuess::mGuessingProfile()
{
    // The bounds come from CLeadsAndSignals: too many values in one of these three arrays would
    // not compile, while missing ones would silently become 0.
    static constexpr int kLeadsVsSuit[CLeadsAndSignals::kSuitLeadHoldings] = {
        0, 2, 1, 0, 2, 0, 2, 3, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2};
    static constexpr int kLeadsVsNotrump[CLeadsAndSignals::kNotrumpLeadHoldings] = {
        0, 0, 1, 3, 2, 0, 2, 3, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    static constexpr int kSignals[CLeadsAndSignals::kSignalTopics] = {1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1};
    CPairProfile profile;
    profile.m_levels.mSetAllLevels(0);
    profile.m_randomCalls = false;
    profile.m_engineFlag = false;
    profile.m_engineOption = 0;
    profile.m_chartFlag = false;
    profile.m_doubleDummyCardplay = false;
    profile.m_flowchartTrace = false;
    profile.m_overcallingRiskiness = 0;
    profile.m_preemptingRiskiness = 0;
    profile.m_openingRiskiness = 0;
    for (int i = 0; i < CLeadsAndSignals::kSuitLeadHoldings; ++i)
        profile.m_leadsVsSuit[i] = kLeadsVsSuit[i];
    for (int i = 0; i < CLeadsAndSignals::kNotrumpLeadHoldings; ++i)
        profile.m_leadsVsNotrump[i] = kLeadsVsNotrump[i];
    for (int i = 0; i < CLeadsAndSignals::kSignalTopics; ++i)
        profile.m_signals[i] = kSignals[i];
    static constexpr std::pair<int, int> kSlots[] = {
        {BIDDING_SYSTEM, SAYC},
        {TWO_LEVEL_OPENINGS, WEAK_TWOS},
        {ONE_NT_OPENING_RANGE, ONE_NT_15_17},
        {JACOBY_TRANSFERS, IS_ON},
        {ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C},
        {ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES},
        {CUEBIDS_CONVENTION, IS_ON},
        {UNUSUAL_NT_CONVENTION, IS_ON},
        {MICHAELS_CONVENTION, IS_ON},
        {WEAK_JUMP_OVERCALLS, IS_ON},
        {NEGATIVE_DOUBLES, IS_ON},
        {JACOBY_2NT_CONVENTION, IS_ON},
    };
    // Slots that are not listed keep the setting of a default-constructed profile.
    for (const auto& [slot, value] : kSlots)
        profile.m_conventions.mSetSlot(slot, value, false);
    return profile;
}

std::unique_ptr<CGuessingTable> NContractGuess::mMakeTable(const CFixedLenVecPartnership2<CPairProfile>& profiles)
{
    return std::make_unique<CSupervisedGuessingTable>(profiles);
}

CGuessingTable& NContractGuess::mProcessGuessingTable()
{
    // The lambda runs once, at the first call. The table then keeps the state of its last play
    // from one guess to the next, which mStart clears before it deals.
    static const std::unique_ptr<CGuessingTable> table = [] {
        CFixedLenVecPartnership2<CPairProfile> profiles;
        profiles[0] = profiles[1] = mGuessingProfile();
        return mMakeTable(profiles);
    }();
    return *table;
}
