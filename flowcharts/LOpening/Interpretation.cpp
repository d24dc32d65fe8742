#include "flowcharts/LOpening/LOpening.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Opening/OpeningReadings.h"
#include "model/Call.h"

// What a pass or an opening bid shows in La Majeure Cinquième, as the tree
// bids it. Flannery, Mini-Roman, the weak twos of a weak-two system, 1NT
// and 4NT read as in Acol.
using namespace openings;

void CLOpeningSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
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
    CMeaning meaning;
    meaning.m_shownStrains[strain] = true;
    // The notrump openings show their ranges in plain HCP: the bonus for
    // intermediates and good minors lifts no hand below the 1NT range into
    // it. The 2NT opening reads from a point below, where the bonus lifts a
    // hand.
    if (level == 1 && strain == NOTRUMP) {
        result.mSetMeaning(OneNotrumpOpening(system));
        return;
    }
    if (level == 1) {
        // Five-card majors; a minor of three cards or more. The fewest HCP
        // and points by the opening riskiness: each hand type with the HCP
        // of the partnership's openings, then with their points.
        const TOneLevelFloor floor = mOneLevelFloor();
        auto addStrengths = [&](CMeaning type) {
            SetMax(type.m_hcpRange, mOneLevelMaxHcp());
            SetMax(type.m_tpRange, mOneLevelMaxPoints());
            CMeaning shapely = type;
            SetMin(type.m_hcpRange, floor.m_hcp);
            result.mAddMeaning(type);
            if (floor.m_totalPoints == 0)
                return;
            SetMin(shapely.m_tpRange, floor.m_totalPoints);
            result.mAddMeaning(shapely);
        };
        if (strain == CLUBS) {
            CMeaning fiveClubs = meaning;
            SetMin(fiveClubs.m_lengthRanges[CLUBS], 5);
            addStrengths(fiveClubs);
            CMeaning shortClubs = meaning;
            shortClubs.m_lengthRanges[CLUBS] = TRange(3, 4);
            SetMax(shortClubs.m_lengthRanges[DIAMONDS], 3);
            addStrengths(shortClubs);
        } else if (strain == DIAMONDS) {
            CMeaning fourDiamonds = meaning;
            SetMin(fourDiamonds.m_lengthRanges[DIAMONDS], 4);
            addStrengths(fourDiamonds);
            CMeaning threeDiamonds = meaning;
            threeDiamonds.m_lengthRanges[DIAMONDS] = TRange(3, 3);
            SetMax(threeDiamonds.m_lengthRanges[CLUBS], 3);
            addStrengths(threeDiamonds);
        } else {
            SetMin(meaning.m_lengthRanges[strain], 5);
            addStrengths(meaning);
        }
        return;
    }
    if (level == 2) {
        meaning.m_hcpRange = mTwoNotrumpRange();
        --meaning.m_hcpRange.m_min;
        SetBalanced(meaning);
        meaning.m_lengthRanges[HEARTS] = TRange(2, 4);
        meaning.m_lengthRanges[SPADES] = TRange(2, 4);
        if (!system.mIsAllowFiveFourTwoTwoNTOn())
            meaning.m_trumpMark4 = 1;
        result.mSetMeaning(meaning);
        return;
    }
    if (level == 3 && strain == NOTRUMP) {
        ReadGamblingMinor(result, MC_GAMBLING_3NT, 8, 17, 8);
        return;
    }
    if (level == 4 && strain == NOTRUMP) {
        ReadAceAsk(result, EXPLAIN_NATURAL);
        return;
    }
    if (level == 5 && strain == NOTRUMP) {
        result.mSetMeaning(meaning);
        return;
    }
    if (level == 4 && IsMajor(strain)) {
        meaning.m_hcpRange = TRange(6, 18);
        meaning.m_tpRange = TRange(12, 20);
        SetMin(meaning.m_lengthRanges[strain], 7);
        SetMin(meaning.m_tricksX2Range, 14);
        result.mSetMeaning(meaning);
        return;
    }
    if (level == 3) {
        // A seven-card preempt: a minor vulnerable shows more, a major at
        // favourable vulnerability less.
        SetMin(meaning.m_lengthRanges[strain], 7);
        const int hcpMin = mThreeLevelPreemptMinimum(strain);
        meaning.m_hcpRange = TRange(hcpMin, 10);
        meaning.m_tpRange = TRange(hcpMin + 5, 14);
        SetMin(meaning.m_tricksX2Range, hcpMin + 5);
        result.mSetMeaning(meaning);
        return;
    }
    // 4C, 4D and the five- to seven-level suit bids and notrump slams.
    result.mSetMeaning(SlamOpening(level, strain, false));
}

void CLOpeningSnapshot::mInterpretTwoLevel(CEngineCallInfo& result, const TStrain& strain)
{
    const CConventionSettings& system = mSystem();
    if (ReadArtificialOrWeakTwo(result, strain, system, mIsFourthSeat(), mPreemptingRiskiness(), mVulnerability()))
        return;
    CMeaning meaning;
    if (strain == CLUBS) {
        result.m_secondCode = EXPLAIN_STRONG_ARTIFICIAL_OPENING;
        if (system.mIsBenjamin()) {
            meaning.m_tpRange = TRange(20, 23);
            result.m_forcing = true;
            result.mSetMeaning(meaning);
        } else {
            // 23 HCP or 24 points.
            result.m_gameForcing = true;
            CMeaning points = meaning;
            SetMin(meaning.m_hcpRange, 23);
            result.mSetMeaning(meaning);
            SetMin(points.m_tpRange, 24);
            result.mAddMeaning(points);
        }
        return;
    }
    if (system.mIsBenjamin()) {
        if (strain == DIAMONDS) {
            // 24 HCP or 24 points.
            SetMin(meaning.m_tpRange, 23);
            result.m_gameForcing = true;
            result.m_secondCode = EXPLAIN_STRONG_ARTIFICIAL_OPENING;
            result.mSetMeaning(meaning);
            return;
        }
        const int riskiness = mPreemptingRiskiness();
        ReadWeakTwo(result, strain, mIsFourthSeat(), riskiness, mVulnerability());
        CMeaning weakTwo = result.m_alternatives[0];
        const TSuit otherMajor = strain == HEARTS ? SPADES : HEARTS;
        if (mIsFourthSeat()) {
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (s != strain)
                    SetMax(weakTwo.m_lengthRanges[s], 3);
        } else {
            // Never four cards in the other major, and a little more in
            // high cards than a weak two elsewhere.
            SetMax(weakTwo.m_lengthRanges[otherMajor], 3);
            weakTwo.m_hcpRange.m_min = mBenjaminWeakTwoMinHcp();
            weakTwo.m_tpRange = TRange(weakTwo.m_hcpRange.m_min + 2, 12);
        }
        result.mSetMeaning(weakTwo);
        return;
    }
    // Strong twos: 20-23 points and a five-card suit.
    meaning.m_shownStrains[strain] = true;
    meaning.m_tpRange = TRange(20, 23);
    SetMin(meaning.m_lengthRanges[strain], 5);
    result.m_forcing = true;
    result.m_secondCode = EXPLAIN_STANDARD_ENGLISH_ACOL_LSM_STRONG;
    result.mSetMeaning(meaning);
}
