#include "flowcharts/Opening/Opening.h"

#include <algorithm>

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

COpeningSnapshot::TFloor COpeningSnapshot::mOneLevelFloor(const bool& major) const
{
    if (mIsThirdSeat() || mIsFourthSeat())
        return major ? TFloor{10, 11} : TFloor{12, 12};
    return TFloor{m_myProfile->m_openingRiskiness >= 1 ? 11 : 12, 13};
}

COpeningSnapshot::TPreemptMinima COpeningSnapshot::mFourLevelMinima() const
{
    if (mIsFourthSeat())
        return {20, 16};
    if (m_weVulnerable)
        return {m_theyVulnerable ? 14 : 16, 13};
    return {m_theyVulnerable ? 12 : 14, 10};
}

COpeningSnapshot::TPreemptMinima COpeningSnapshot::mFiveLevelMinorMinima() const
{
    return {m_weVulnerable ? 18 : 16, mIsFourthSeat() ? 19 : m_weVulnerable ? 16 : 13};
}

int COpeningSnapshot::mTwoNotrumpMaxHcp() const
{
    const CConventionSettings& system = mSystem();
    if (system.mIsWeakTwos())
        return system.mGet2NTRangeHigh();
    if (system.mIsGambling3NT())
        return 37;
    return std::max(system.mGet2NTRangeHigh(), kThreeNotrumpHcp - 1);
}
