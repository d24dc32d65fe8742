#include "flowcharts/AOpening/AOpening.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Opening/OpeningReadings.h"
#include "model/Call.h"

#include <algorithm>

// What a pass or an opening bid shows in Acol, as the tree bids it: the
// points and lengths of each hand type the call may hold, the meaning code
// later charts test, and the explanation the auction window shows for it.
using namespace openings;

void CAOpeningSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    if (call == PASS) {
        ReadOpeningPass(result, mOpeningRiskiness());
        return;
    }
    const int level = BID_LEVEL(call);
    const TStrain strain = BID_STRAIN(call);
    result.m_meaningCode = MC_OPENING_BID;
    result.m_secondCode = EXPLAIN_NATURAL;
    const CConventionSettings& system = mSystem();

    if (level == 2 && strain != NOTRUMP) {
        mInterpretTwoLevel(result, strain);
        return;
    }
    if (level == 1 && strain == NOTRUMP) {
        result.mSetMeaning(OneNotrumpOpening(system));
        return;
    }
    if (level == 1) {
        // A four-card suit or longer; lighter after partner has passed.
        CMeaning meaning;
        meaning.m_shownStrains[strain] = true;
        meaning.m_hcpRange = TRange(mOneLevelMinHcp(), mOneLevelMaxHcp());
        SetMin(meaning.m_tpRange, mOneLevelMinPoints());
        SetMin(meaning.m_lengthRanges[strain], 4);
        result.mSetMeaning(meaning);
        return;
    }
    if (level == 2) {
        CMeaning meaning;
        meaning.m_shownStrains[NOTRUMP] = true;
        meaning.m_hcpRange = TRange(system.mGet2NTRangeLow(), system.mGet2NTRangeHigh());
        SetBalanced(meaning);
        if (!system.mIsAllowFiveFourTwoTwoNTOn())
            meaning.m_trumpMark4 = 1;
        result.mSetMeaning(meaning);
        return;
    }
    if (level == 3 && strain == NOTRUMP) {
        // A solid minor, read as an ordinary opening bid.
        ReadGamblingMinor(result, MC_OPENING_BID, 9, 19, 9);
        return;
    }
    if (level == 4 && strain == NOTRUMP) {
        ReadAceAsk(result, EXPLAIN_NATURAL);
        return;
    }
    if (level == 5 && strain == NOTRUMP) {
        CMeaning meaning;
        meaning.m_shownStrains[NOTRUMP] = true;
        result.mSetMeaning(meaning);
        return;
    }
    // Five of a major is a slam try; slam-level openings show their tricks.
    if (level >= 6 || (level == 5 && IsMajor(strain))) {
        result.mSetMeaning(SlamOpening(level, strain, mIsFourthSeat()));
        return;
    }
    mInterpretPreempt(result, level, strain);
}

// Flannery and Mini-Roman take 2D before any two-level scheme; then the
// partnership's weak twos, Multi 2D, Benjamin twos or Acol strong twos.
void CAOpeningSnapshot::mInterpretTwoLevel(CEngineCallInfo& result, const TStrain& strain)
{
    const CConventionSettings& system = mSystem();
    if (ReadArtificialOrWeakTwo(result, strain, system, mIsFourthSeat(), mPreemptingRiskiness(), mVulnerability()))
        return;
    CMeaning meaning;
    if (strain == DIAMONDS && (system.mIsMulti() || system.mIsMiniMulti() || system.mIsMultiRoman())) {
        // A weak two in a major, or (by the variant) a strong hand.
        const int hcpMin = mMultiMinHcp();
        SetMin(meaning.m_hcpRange, hcpMin);
        SetMin(meaning.m_tpRange, hcpMin + 2);
        if (system.mIsMulti()) {
            result.m_secondCode = EXPLAIN_MULTI;
        } else if (system.mIsMiniMulti()) {
            result.m_secondCode = EXPLAIN_MINI_MULTI;
            SetMax(meaning.m_hcpRange, 11);
            SetMax(meaning.m_tpRange, 13);
        } else {
            result.m_secondCode = EXPLAIN_MULTI_ROMAN;
        }
        result.mSetMeaning(meaning);
        return;
    }
    if (strain == CLUBS && system.mIsBenjamin()) {
        result.m_secondCode = EXPLAIN_STRONG_ARTIFICIAL_OPENING;
        meaning.m_tpRange = TRange(20, 23);
        result.m_forcing = true;
        result.mSetMeaning(meaning);
        return;
    }
    if (strain == CLUBS || (strain == DIAMONDS && system.mIsBenjamin())) {
        // The game force (2C, with Benjamin twos 2D): nine playing tricks,
        // or a balanced hand above the 2NT range (23 points with Benjamin
        // twos).
        result.m_secondCode = EXPLAIN_STRONG_ARTIFICIAL_OPENING;
        result.m_gameForcing = true;
        SetMin(meaning.m_tricksX2Range, 18);
        result.mSetMeaning(meaning);
        CMeaning balanced;
        SetMin(balanced.m_tpRange, system.mIsBenjamin() ? 23 : system.mGet2NTRangeHigh());
        SetBalanced(balanced);
        result.mAddMeaning(balanced);
        return;
    }
    if (system.mIsBenjamin()) {
        ReadWeakTwo(result, strain, mIsFourthSeat(), mPreemptingRiskiness(), mVulnerability());
        CMeaning weakTwo = result.m_alternatives[0];
        if (mIsFourthSeat()) {
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (s != strain)
                    SetMax(weakTwo.m_lengthRanges[s], 3);
        } else {
            weakTwo.m_tpRange = TRange(weakTwo.m_hcpRange.m_min + 2, 12);
        }
        result.mSetMeaning(weakTwo);
        return;
    }
    // Acol strong twos: eight playing tricks and a five-card suit.
    meaning.m_shownStrains[strain] = true;
    SetMin(meaning.m_tricksX2Range, 16);
    SetMin(meaning.m_tpRange, 21);
    SetMin(meaning.m_lengthRanges[strain], 5);
    result.m_gameForcing = true;
    result.m_secondCode = EXPLAIN_STANDARD_ENGLISH_ACOL_LSM_STRONG;
    result.mSetMeaning(meaning);
}

void CAOpeningSnapshot::mInterpretPreempt(CEngineCallInfo& result, const int& level, const TStrain& strain)
{
    const int tricksX2 = mPreemptTricksX2(level);
    int points = 3 * level - 2;
    if (mIsFourthSeat())
        points = 3 * level + 4;
    else if (m_weVulnerable)
        points = 3 * level + 1;
    CMeaning meaning;
    meaning.m_shownStrains[strain] = true;
    SetMin(meaning.m_lengthRanges[strain], 7);
    SetMax(meaning.m_hcpRange, 10);
    SetMin(meaning.m_tricksX2Range, tricksX2);
    SetMin(meaning.m_tpRange, std::min(points, 9));
    result.mSetMeaning(meaning);
}
