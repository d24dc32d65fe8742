#include "flowcharts/FOpening/FOpening.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Opening/OpeningReadings.h"
#include "model/Call.h"

#include <algorithm>

// What a pass or an opening bid shows in Forum D, as the tree bids it.
using namespace openings;

void CFOpeningSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    if (call == PASS) {
        mInterpretPass(result);
        return;
    }
    const int level = BID_LEVEL(call);
    const TStrain strain = BID_STRAIN(call);
    result.m_meaningCode = MC_OPENING_BID;
    result.m_secondCode = EXPLAIN_NATURAL;
    if (strain == NOTRUMP && level <= 4) {
        mInterpretNotrump(result, level);
        return;
    }
    switch (level) {
    case 1:
        mInterpretOneLevel(result, strain);
        break;
    case 2:
        mInterpretTwoLevel(result, strain);
        break;
    case 3:
        mInterpretThreeLevel(result, strain);
        break;
    case 4:
        result.mSetMeaning(mFourLevelSuitOpening(strain));
        break;
    case 5:
        result.mSetMeaning(mFiveLevelOpening(strain));
        break;
    default:
        result.mSetMeaning(SlamOpening(level, strain, mIsFourthSeat()));
        break;
    }
}

// The bolder the partnership opens, the less a pass holds.
void CFOpeningSnapshot::mInterpretPass(CEngineCallInfo& result)
{
    const int riskiness = mOpeningRiskiness();
    CMeaning meaning;
    if (riskiness <= -1) {
        SetMax(meaning.m_hcpRange, 12);
        if (riskiness == -1)
            SetMax(meaning.m_tpRange, 13);
    } else {
        const int hcpMax = riskiness == 2 ? 10 : 11;
        SetMax(meaning.m_hcpRange, mIsThirdSeat() ? hcpMax - 1 : hcpMax);
        SetMax(meaning.m_tpRange, 12);
    }
    result.mSetMeaning(meaning);
    result.m_meaningCode = MC_NONE;
    result.m_secondCode = EXPLAIN_NATURAL;
}

void CFOpeningSnapshot::mInterpretNotrump(CEngineCallInfo& result, const int& level)
{
    const CConventionSettings& system = mSystem();
    const bool fiveFourTwoTwo = system.mIsAllowFiveFourTwoTwoNTOn();
    if (level == 1) {
        CMeaning meaning = OneNotrumpOpening(system);
        meaning.m_tpRange = TRange(system.mGet1NTRangeLow(), system.mGet1NTRangeHigh() + 1);
        result.mSetMeaning(meaning);
    } else if (level == 2) {
        CMeaning meaning = NotrumpOpening(system.mGet2NTRangeLow(), system.mGet2NTRangeHigh(), 1);
        if (!fiveFourTwoTwo)
            meaning.m_trumpMark4 = 1;
        result.mSetMeaning(meaning);
    } else if (level == 3 && system.mIsGambling3NT()) {
        result.m_meaningCode = MC_GAMBLING_3NT;
        result.m_secondCode = EXPLAIN_GAMBLING;
        CMeaning meaning;
        meaning.m_hcpRange = TRange(8, 14);
        SetMin(meaning.m_tricksX2Range, 14);
        result.mSetMeaning(meaning);
    } else if (level == 3) {
        CMeaning meaning = NotrumpOpening(25, 27, 1);
        meaning.m_lengthRanges[HEARTS] = TRange(2, 4);
        meaning.m_lengthRanges[SPADES] = TRange(2, 4);
        meaning.m_trumpMark4 = 1;
        result.mSetMeaning(meaning);
    } else {
        ReadAceAsk(result, EXPLAIN_BLACKWOOD);
    }
}

void CFOpeningSnapshot::mInterpretOneLevel(CEngineCallInfo& result, const TStrain& strain)
{
    // The bolder the partnership opens, the fewer HCP an opening holds.
    CMeaning meaning;
    meaning.m_shownStrains[strain] = true;
    const int riskiness = mOpeningRiskiness();
    SetMin(meaning.m_tpRange, riskiness >= 1 ? 12 : 13);
    SetMax(meaning.m_hcpRange, 22);
    if (riskiness == -2)
        SetMin(meaning.m_hcpRange, 13);
    else if (riskiness == -1)
        SetMin(meaning.m_hcpRange, mIsThirdSeat() ? 11 : 12);
    else if (riskiness == 0)
        SetMin(meaning.m_hcpRange, 10);

    if (strain == CLUBS || strain == DIAMONDS) {
        // Five clubs or four diamonds, or a three- or four-card minor with
        // at most three cards in the other.
        const TSuit other = strain == CLUBS ? DIAMONDS : CLUBS;
        CMeaning shortMinor = meaning;
        SetMin(meaning.m_lengthRanges[strain], strain == CLUBS ? 5 : 4);
        result.mSetMeaning(meaning);
        shortMinor.m_lengthRanges[strain] = strain == CLUBS ? TRange(3, 4) : TRange(3, 3);
        SetMax(shortMinor.m_lengthRanges[other], 3);
        result.mAddMeaning(shortMinor);
        return;
    }
    SetMin(meaning.m_lengthRanges[strain], 5);
    result.mSetMeaning(meaning);
}

void CFOpeningSnapshot::mInterpretTwoLevel(CEngineCallInfo& result, const TStrain& strain)
{
    const CConventionSettings& system = mSystem();
    CMeaning meaning;
    if (system.mIsBenjamin() && (strain == CLUBS || strain == DIAMONDS)) {
        result.m_secondCode = EXPLAIN_STRONG_ARTIFICIAL_OPENING;
        if (strain == CLUBS) {
            result.m_forcing = true;
            SetMin(meaning.m_tpRange, 22);
        } else {
            result.m_gameForcing = true;
            SetMin(meaning.m_tpRange, 23);
        }
        result.mSetMeaning(meaning);
        return;
    }
    if (system.mIsWeakTwos() || system.mIsBenjamin()) {
        if (strain == DIAMONDS && system.mIsFlannery()) {
            ReadFlannery(result, false);
            return;
        }
        if (strain == DIAMONDS && system.mIsMiniRoman()) {
            ReadMiniRoman(result);
            return;
        }
        if (strain == CLUBS) {
            result.m_secondCode = EXPLAIN_STRONG_ARTIFICIAL_OPENING;
            result.m_gameForcing = true;
            SetMin(meaning.m_tpRange, 22);
            result.mSetMeaning(meaning);
            return;
        }
        // A weak two: in fourth seat near-opening values, elsewhere as weak
        // as the riskiness values allow.
        result.m_secondCode = EXPLAIN_WEAK;
        meaning.m_shownStrains[strain] = true;
        meaning.m_lengthRanges[strain] = TRange(6, 6);
        if (mIsFourthSeat()) {
            meaning.m_hcpRange = TRange(11, 14);
            SetMax(meaning.m_tpRange, 16);
        } else {
            const int preempting = m_myProfile->m_preemptingRiskiness;
            const int hcpMin = preempting == 2 ? 3 : preempting == -2 ? 4 : 5;
            meaning.m_hcpRange = TRange(hcpMin, mOpeningRiskiness() <= -1 ? 11 : 10);
            SetMax(meaning.m_tpRange, 12);
        }
        result.mSetMeaning(meaning);
        return;
    }
    // Strong twos.
    result.m_secondCode = strain == CLUBS ? EXPLAIN_STRONG_ARTIFICIAL_OPENING : EXPLAIN_STRONG;
    if (strain == CLUBS) {
        result.m_gameForcing = true;
        SetMin(meaning.m_tpRange, 23);
    } else {
        result.m_forcing = true;
        meaning.m_shownStrains[strain] = true;
        SetMin(meaning.m_lengthRanges[strain], 5);
        SetMin(meaning.m_hcpRange, 17);
        SetMax(meaning.m_tpRange, 22);
    }
    result.mSetMeaning(meaning);
}

// A seven-card preempt: its playing tricks by the vulnerability, and in
// fourth seat nine tricks and near-opening values.
void CFOpeningSnapshot::mInterpretThreeLevel(CEngineCallInfo& result, const TStrain& strain)
{
    CMeaning meaning;
    meaning.m_shownStrains[strain] = true;
    SetMin(meaning.m_lengthRanges[strain], 7);
    if (mIsFourthSeat()) {
        SetMin(meaning.m_tricksX2Range, 18);
        SetMin(meaning.m_tpRange, 13);
    } else {
        const TVulnerability vulnerability = mVulnerability();
        SetMin(meaning.m_tricksX2Range, vulnerability == EQUAL ? 12 : vulnerability == UNFAVOURABLE ? 14 : 10);
        meaning.m_hcpRange = TRange(5, 10);
        meaning.m_tpRange = TRange(7, 12);
    }
    result.mSetMeaning(meaning);
}
