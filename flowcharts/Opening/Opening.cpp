#include "flowcharts/Opening/Opening.h"

// The chart's two registered halves.
class COpeningInterpChart final : public CFlowchartInterpChart<COpeningSnapshot> {};
class COpeningComputeChart final : public CFlowchartComputeChart<COpeningFlowchart> {};

COpeningInterpChart gOpeningInterpChart;
COpeningComputeChart gOpeningComputeChart;

bool COpeningSnapshot::mApplies(const CChartContext&)
{
    if (m_openingBid != 0)
        return false;
    const CConventionSettings& system = mSystem();
    return system.mIsStandardAmerican() || system.mIsTwoOverOne() || system.mIsMoscito() || system.mIsSayc();
}

COpeningSnapshot::TVulnerability COpeningSnapshot::mVulnerability() const
{
    if (m_weVulnerable == m_theyVulnerable)
        return EQUAL;
    return m_weVulnerable ? UNFAVOURABLE : FAVOURABLE;
}

int COpeningSnapshot::mPreemptingRiskiness() const
{
    const int riskiness = m_myProfile->m_preemptingRiskiness;
    // In third seat partner has passed: a preempt costs little and takes
    // room from fourth hand.
    return mIsThirdSeat() && riskiness < 2 ? riskiness + 1 : riskiness;
}

