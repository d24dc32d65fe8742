#include "flowcharts/frame/CallJudge.h"


namespace {

// The simulation judge has no state and a trivial destructor, so one
// constant object serves the whole run.
constinit CSimulationJudge gSimulationJudge;
constinit CCallJudge* gInstalledJudge = nullptr;

} // namespace

CCallJudge& CCallJudge::mCurrent()
{
    return gInstalledJudge != nullptr ? *gInstalledJudge : gSimulationJudge;
}

CCallJudge* CCallJudge::mInstall(CCallJudge* judge)
{
    CCallJudge* previous = gInstalledJudge;
    gInstalledJudge = judge;
    return previous;
}

TCall CSimulationJudge::mJudge(CBiddingSituation& situation, const CChartContext& context,
                               std::span<const TCandidate> candidates, const TCall& defaultCall, bool failureDoubling)
{
    const TCandidateLists lists(candidates);
    return situation.mJudgeCandidates(context, lists.m_calls, lists.m_declarers, lists.m_doubled, lists.m_redoubled,
                                      defaultCall, failureDoubling);
}
