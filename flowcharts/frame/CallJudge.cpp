#include "flowcharts/frame/CallJudge.h"

namespace {

// The stand-in has no state and a trivial destructor, so one constant
// object serves the whole run.
constinit CCallJudgeStandIn gStandInJudge;
constinit CCallJudge* gInstalledJudge = nullptr;

} // namespace

CCallJudge& CCallJudge::mCurrent()
{
    return gInstalledJudge != nullptr ? *gInstalledJudge : gStandInJudge;
}

CCallJudge* CCallJudge::mInstall(CCallJudge* judge)
{
    CCallJudge* previous = gInstalledJudge;
    gInstalledJudge = judge;
    return previous;
}
