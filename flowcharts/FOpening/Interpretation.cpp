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
        SetMax(meaning.m_hcpRange, mPassMaxHcp());
        SetMax(meaning.m_tpRange, 12);
    }
    result.mSetMeaning(meaning);
    // With a weak notrump a hand without a five-card suit opens only in the
    // 1NT range.
    const int notrumpLow = mSystem().mGet1NTRangeLow();
    if (notrumpLow <= 12 && notrumpLow - 1 > meaning.m_hcpRange.m_max) {
        CMeaning flat;
        SetMax(flat.m_hcpRange, notrumpLow - 1);
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            SetMax(flat.m_lengthRanges[s], 4);
        result.mAddMeaning(flat);
    }
    result.m_meaningCode = MC_NONE;
    result.m_secondCode = EXPLAIN_NATURAL;
}

void CFOpeningSnapshot::mInterpretNotrump(CEngineCallInfo& result, const int& level)
{
    const CConventionSettings& system = mSystem();
    const bool fiveFourTwoTwo = system.mIsAllowFiveFourTwoTwoNTOn();
    const int spread = kBalancedPointsSpread;
    if (level == 1) {
        CMeaning meaning = OneNotrumpOpening(system);
        meaning.m_tpRange = TRange(system.mGet1NTRangeLow(), system.mGet1NTRangeHigh() + spread);
        result.mSetMeaning(meaning);
    } else if (level == 2) {
        CMeaning meaning = NotrumpOpening(system.mGet2NTRangeLow(), system.mGet2NTRangeHigh(), spread);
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
        CMeaning meaning = NotrumpOpening(25, 27, spread);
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
    // The bolder the partnership opens, the fewer HCP an opening holds:
    // each hand type with the HCP of the partnership's openings, then (from
    // riskiness 0) with their points whatever the HCP.
    const TOneLevelFloor floor = mOneLevelFloor();
    auto addStrengths = [&](CMeaning type) {
        type.m_shownStrains[strain] = true;
        SetMax(type.m_hcpRange, mOneLevelMaxHcp());
        CMeaning points = type;
        SetMin(type.m_hcpRange, floor.m_hcp - kUndervaluedBy);
        result.mAddMeaning(type);
        if (floor.m_totalPoints == 0)
            return;
        SetMin(points.m_tpRange, floor.m_totalPoints);
        result.mAddMeaning(points);
    };
    CMeaning meaning;
    if (strain == CLUBS || strain == DIAMONDS) {
        // Five clubs or four diamonds, or a three- or four-card minor with
        // at most three cards in the other.
        const TSuit other = strain == CLUBS ? DIAMONDS : CLUBS;
        CMeaning shortMinor = meaning;
        SetMin(meaning.m_lengthRanges[strain], strain == CLUBS ? 5 : 4);
        addStrengths(meaning);
        shortMinor.m_lengthRanges[strain] = strain == CLUBS ? TRange(3, 4) : TRange(3, 3);
        SetMax(shortMinor.m_lengthRanges[other], 3);
        addStrengths(shortMinor);
        return;
    }
    SetMin(meaning.m_lengthRanges[strain], 5);
    addStrengths(meaning);
}

void CFOpeningSnapshot::mInterpretTwoLevel(CEngineCallInfo& result, const TStrain& strain)
{
    const CConventionSettings& system = mSystem();
    CMeaning meaning;
    if (system.mIsBenjamin() && (strain == CLUBS || strain == DIAMONDS)) {
        // 2C: 22 points, or a one-suiter of eight playing tricks, or 18 HCP
        // (two strong suits or a balanced hand above the 2NT range). 2D: 23
        // points, or nine playing tricks, or 22 HCP.
        result.m_secondCode = EXPLAIN_STRONG_ARTIFICIAL_OPENING;
        const bool clubs = strain == CLUBS;
        if (clubs)
            result.m_forcing = true;
        else
            result.m_gameForcing = true;
        mAddStrongTypes(result, clubs ? 22 : 23, clubs ? 16 : 18, clubs ? 18 : 22);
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
            // 22 points, or eight and a half playing tricks, or 21 HCP.
            result.m_secondCode = EXPLAIN_STRONG_ARTIFICIAL_OPENING;
            result.m_gameForcing = true;
            mAddStrongTypes(result, 22, 17, 21);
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
            meaning.m_hcpRange = mWeakTwoHcp();
            SetMax(meaning.m_tpRange, 12);
        }
        result.mSetMeaning(meaning);
        return;
    }
    // Strong twos.
    result.m_secondCode = strain == CLUBS ? EXPLAIN_STRONG_ARTIFICIAL_OPENING : EXPLAIN_STRONG;
    if (strain == CLUBS) {
        // 23 points, or a one-suiter of nine playing tricks, or a balanced
        // hand above the 2NT range.
        result.m_gameForcing = true;
        mAddStrongTypes(result, 23, 18, system.mGet2NTRangeHigh() + 1);
        return;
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
    SetMin(meaning.m_tricksX2Range, mThreeLevelTricksX2());
    if (mIsFourthSeat()) {
        SetMin(meaning.m_tpRange, 13);
    } else {
        meaning.m_hcpRange = TRange(5, 10);
        meaning.m_tpRange = TRange(7, 12);
    }
    result.mSetMeaning(meaning);
}

void CFOpeningSnapshot::mAddStrongTypes(CEngineCallInfo& result, int points, int tricksX2, int hcp)
{
    CMeaning byPoints;
    SetMin(byPoints.m_tpRange, points);
    result.mAddMeaning(byPoints);
    CMeaning byTricks;
    SetMin(byTricks.m_tricksX2Range, tricksX2);
    result.mAddMeaning(byTricks);
    CMeaning byHighCards;
    SetMin(byHighCards.m_hcpRange, hcp - kUndervaluedBy);
    result.mAddMeaning(byHighCards);
}
