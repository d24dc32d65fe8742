/*
 * Plays numbered deals through a table at given thinking levels and sorts the outcomes into a
 * report. For each number, mRun has mPlayDeal build a fresh table, put the deal on it and step it
 * until it asks for the score, then adds the result to its counts. A fixed-step clock is handed to
 * both the table and the simulations, so thinking time depends on how often the clock is read. The
 * engine lock and the simulation clock are held for one deal at a time.
 */
#include "tools/levelcheck/LevelCheck.h"

#include "bidding/Simulation.h"
#include "model/Call.h"
#include "platform/Clock.h"
#include "settings/LevelPresets.h"
#include "table/EngineLock.h"
#include "table/TableSupervisor.h"
#include "tools/chartcheck/ChartCheck.h"

#include <exception>
#include <memory>
#include <ostream>

namespace {

// A clock that moves a fixed step at every reading.
class CSteppingClock final : public CClock {
public:
    explicit CSteppingClock(std::int64_t step) : m_step(step) {}
    std::int64_t mNowMs() const override
    {
        // Returns the time before the step, so with a step of 250 the readings are 0, 250, 500.
        // The method is const, hence the mutable counter.
        const std::int64_t now = m_now;
        m_now += m_step;
        return now;
    }

private:
    std::int64_t m_step;
    mutable std::int64_t m_now = 0;
};

// The simulations measure their budgets on the clock while it is in place.
class CSimulationClock {
public:
    // Keeps the clock that was installed before, so that the destructor puts it back on every way
    // out of the scope, early returns and exceptions included.
    explicit CSimulationClock(const CClock& clock) : m_previous(CSimulation::mInstallClock(&clock)) {}
    ~CSimulationClock() { CSimulation::mInstallClock(m_previous); }
    // A copy would put the previous clock back a second time, possibly while another one is in
    // use.
    CSimulationClock(const CSimulationClock&) = delete;
    CSimulationClock& operator=(const CSimulationClock&) = delete;

private:
    const CClock* m_previous;
};

const char* const kSeats[] = {"N", "E", "S", "W"};

} // namespace

const std::vector<TLevelPreset>& LevelPresets()
{
    // Built once, at the first call, in the order of kPresets; later calls return the same list.
    static const std::vector<TLevelPreset> presets = [] {
        std::vector<TLevelPreset> list;
        for (const NLevelPresets::TPreset& preset : NLevelPresets::kPresets)
            list.push_back({preset.m_name, NLevelPresets::mLevelsOf(preset.m_values)});
        return list;
    }();
    return presets;
}

CLevelSettings CardLevels(int level)
{
    CLevelSettings levels;
    levels.mSetAllLevels(level);
    // Must follow mSetAllLevels, which would otherwise overwrite the bidding level.
    levels.m_biddingLevel = 0;
    return levels;
}

TPlayedDeal CLevelCheck::mPlayDeal(long number, const CLevelSettings& levels) const
{
    TPlayedDeal played;
    played.m_number = number;
    const CChartCheck::TDealt dealt = CChartCheck::mDealNumber(m_options.m_seed, number);
    CFixedLenVecPartnership2<CPairProfile> profiles;
    for (TPartnership side = NORTH_SOUTH; side <= EAST_WEST; ++side)
        profiles[side].m_levels = levels;

    // The order of these locals matters: they are destroyed in reverse, so the table goes first,
    // then the previous simulation clock is put back, then the stepping clock ends, and the lock
    // is released last.
    CEngineLock lock;
    const CSteppingClock clock(m_options.m_stepMs);
    const CSimulationClock simulationClock(clock);
    const CFixedLenVecPlayer4<bool> computers;
    auto table = std::make_unique<CTableSupervisor>(CDealSource(0), 3, computers, profiles, 0, 0, false, computers,
                                                    false);
    table->mSetClock(clock);
    CTableCommand command;
    dealt.mPutOnTable(command);
    try {
        if (table->mProcessCommand(command).second != TS_NO_ERROR) {
            played.m_why = "the table refused the deal";
            return played;
        }
        command.m_verb = CV_STEP_FORWARD;
        // The bound ends the loop even if the table never stops asking for steps; the verb check
        // after the loop then reports the deal.
        for (int step = 0; step < MAX_CALLS + 52 && table->m_nextVerb == CV_STEP_FORWARD; ++step) {
            const int status = table->mProcessCommand(command).second;
            // Counted before the status is looked at, so a refused step still counts. A step with
            // both texts set adds one, and the deal goes on.
            if (!table->m_callFailure.empty() || !table->m_readingFailure.empty())
                ++played.m_callFailures;
            if (status != TS_NO_ERROR) {
                played.m_why = "step " + std::to_string(step) + " refused with status " + std::to_string(status);
                return played;
            }
            if (!table->m_playFailure.empty()) {
                played.m_why = "the engine failed on a card: " + table->m_playFailure;
                return played;
            }
        }
    } catch (const std::exception& e) {
        played.m_why = std::string("the table threw: ") + e.what();
        return played;
    }
    if (table->m_nextVerb != CV_SCORE_THIS_DEAL) {
        played.m_why = "the table asks for verb " + std::to_string(table->m_nextVerb) + " instead of the score";
        return played;
    }
    played.m_passedOut = table->m_contractBid == 0;
    played.m_tricks = table->mTricksWon(NORTH_SOUTH) + table->mTricksWon(EAST_WEST);
    played.m_contract =
        played.m_passedOut ? "passed out" : CallText(table->m_contractBid) + " by " + kSeats[table->m_declarer];
    // A passed-out deal has no tricks to count.
    if (!played.m_passedOut && played.m_tricks != 13) {
        played.m_why = std::to_string(played.m_tricks) + " tricks played";
        return played;
    }
    command.m_verb = CV_SCORE_THIS_DEAL;
    // The only place m_normal becomes true; every earlier return leaves it false and gives the
    // reason in m_why.
    played.m_normal = table->mProcessCommand(command).second == TS_NO_ERROR;
    if (!played.m_normal)
        played.m_why = "the score was refused";
    return played;
}

TLevelCheckReport CLevelCheck::mRun(const TLevelPreset& preset) const
{
    TLevelCheckReport report;
    report.m_preset = preset.m_name;
    for (long number = m_options.m_firstDeal; number < m_options.m_firstDeal + m_options.m_deals; ++number) {
        const TPlayedDeal played = mPlayDeal(number, preset.m_levels);
        ++report.m_deals;
        report.m_callFailures += played.m_callFailures;
        // Tested first because a passed-out deal can also fail at its score; each deal thus lands
        // in exactly one of the three groups, which add up to m_deals.
        if (!played.m_normal)
            report.m_abnormal.push_back(played);
        else if (played.m_passedOut)
            ++report.m_passedOut;
        else
            ++report.m_played;
    }
    return report;
}

void WriteLevelCheckReport(std::ostream& out, const TLevelCheckReport& report)
{
    out << report.m_preset << ": " << report.m_deals << " deals, " << report.m_played << " played, "
        << report.m_passedOut << " passed out, " << report.m_abnormal.size() << " not ended normally, "
        << report.m_callFailures << " calls the engine failed on\n";
    for (const TPlayedDeal& deal : report.m_abnormal)
        out << "  deal " << deal.m_number << ": " << deal.m_why << "\n";
}
