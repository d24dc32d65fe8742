/*
 * Keeps the simulations' process-wide tables and replaceable clock and play-out, where null means
 * the default, and computes the lead simulation's row and time limit from arguments alone.
 */
#include "bidding/Simulation.h"

namespace {

constinit const CClock* gInstalledClock = nullptr;
constinit CPlayOutHook* gPlayOutHook = nullptr;

} // namespace

TSimulationTables& CSimulation::mTables()
{
    // Some megabytes of patterns: kept off the stack and built once.
    static TSimulationTables tables;
    return tables;
}

const CClock& CSimulation::mClock()
{
    return gInstalledClock != nullptr ? *gInstalledClock : CClock::mSteady();
}

const CClock* CSimulation::mInstallClock(const CClock* clock)
{
    const CClock* previous = gInstalledClock;
    gInstalledClock = clock;
    return previous;
}

CPlayOutHook* CSimulation::mPlayOutHook()
{
    return gPlayOutHook;
}

CPlayOutHook* CSimulation::mInstallPlayOutHook(CPlayOutHook* hook)
{
    CPlayOutHook* previous = gPlayOutHook;
    gPlayOutHook = hook;
    return previous;
}

int CSimulation::mDeclarerSideRowAfter(int layouts)
{
    const int inBlock = layouts % 20;
    // Layouts 20 and 40 give row 2, 21 to 25 row 1, 26 to 39 row 0.
    if (inBlock == 0)
        return 2;
    return inBlock <= 5 ? 1 : 0;
}

std::int64_t CSimulation::mLeadSolveLimit(std::int64_t budget, std::int64_t elapsed, int layouts, int candidates)
{
    std::int64_t limit = budget - elapsed;
    // With layouts 3 and 4 candidates the remainder is divided by 32; the test keeps the divisor's
    // first factor at least 1.
    if (layouts - 1 < 10)
        limit /= static_cast<std::int64_t>(11 - layouts) * candidates;
    // With budget 1000 and elapsed 700 this caps the limit at 100, though 300 is left.
    const std::int64_t most = budget * 4 / 5 - elapsed;
    return limit > most ? most : limit;
}
