// StandIn for the bidding engine's entries until the chart registries exist:
// every computed call is a pass and every call shows nothing.
#include "table/TableSupervisor.h"
void CTableSupervisor::mComputeCall() { m_engineCall = PASS; m_engineCallKnown = true; }
void CTableSupervisor::mInterpretCall(int i) { m_callInfos[i] = CEngineCallInfo(); m_callInfos[i].m_call = m_calls[i]; m_callMeanings[i] = m_callInfos[i].m_alternatives.mGetHull(); }
CHandEvaluation CTableSupervisor::mEvaluateHand() { return {}; }
