#pragma once

// What simulation tests put in place of the real thing while they live:
//
//   test::CScriptedPlayOut playOut([](const test::TPlayOut& p) { return 10; });
//       every play-out of a judgement or a lead simulation takes the tricks
//       the function gives for it (nothing: the play-out fails), and is
//       recorded in playOut.m_playOuts;
//   test::CSimulationClockScope clock(fake);
//       the simulations measure their budgets on the fake clock.

#include "bidding/Simulation.h"
#include "model/Card.h"
#include "model/Hand.h"
#include "platform/Clock.h"

#include <functional>
#include <optional>
#include <vector>

namespace test {

struct TPlayOut {
    CFixedLenVecPlayer4<CHand> m_deal;
    TPlayer m_declarer;
    TCall m_call;
    int m_doubling;
    bool m_computerLeads;
    TCard m_lead;  // when the lead was given
};

class CScriptedPlayOut final : public CPlayOutHook {
public:
    using TTricks = std::function<std::optional<int>(const TPlayOut&)>;

    explicit CScriptedPlayOut(TTricks tricks)
        : m_tricks(std::move(tricks)), m_previous(CSimulation::mInstallPlayOutHook(this))
    {
    }
    ~CScriptedPlayOut() override { CSimulation::mInstallPlayOutHook(m_previous); }
    CScriptedPlayOut(const CScriptedPlayOut&) = delete;
    CScriptedPlayOut& operator=(const CScriptedPlayOut&) = delete;

    std::optional<int> mPlayOut(const CFixedLenVecPlayer4<CHand>& deal, TPlayer declarer, TCall call, int doubling,
                                const TCard* lead) override
    {
        m_playOuts.push_back({deal, declarer, call, doubling, lead == nullptr, lead != nullptr ? *lead : TCard{}});
        return m_tricks(m_playOuts.back());
    }

    std::vector<TPlayOut> m_playOuts;

private:
    TTricks m_tricks;
    CPlayOutHook* m_previous;
};

class CSimulationClockScope {
public:
    explicit CSimulationClockScope(const CClock& clock) : m_previous(CSimulation::mInstallClock(&clock)) {}
    ~CSimulationClockScope() { CSimulation::mInstallClock(m_previous); }
    CSimulationClockScope(const CSimulationClockScope&) = delete;
    CSimulationClockScope& operator=(const CSimulationClockScope&) = delete;

private:
    const CClock* m_previous;
};

} // namespace test
