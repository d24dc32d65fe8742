#include "flowcharts/Opening/Opening.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Opening/OpeningReadings.h"
#include "model/Call.h"

#include <algorithm>

// What a pass or an opening bid shows, as the tree bids it: the points and
// lengths of each hand type the call may hold, the meaning code later charts
// test, and the explanation the auction window shows for it.
using namespace openings;

void COpeningSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    if (call == PASS) {
        ReadOpeningPass(result, mOpeningRiskiness());
        return;
    }
    const int level = BID_LEVEL(call);
    const TStrain strain = BID_STRAIN(call);
    result.m_meaningCode = MC_OPENING_BID;
    result.m_secondCode = EXPLAIN_NATURAL;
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
        mInterpretFourLevel(result, strain);
        break;
    case 5:
        mInterpretFiveLevel(result, strain);
        break;
    default:
        mInterpretSlamLevel(result, level, strain);
        break;
    }
}

void COpeningSnapshot::mInterpretOneLevel(CEngineCallInfo& result, const TStrain& strain)
{
    const CConventionSettings& system = mSystem();
    if (strain == NOTRUMP) {
        // Two doubletons count a point more.
        CMeaning meaning = OneNotrumpOpening(system);
        const int doubletons = system.mIsAllowFiveFourTwoTwoNTOn() ? 2 : 1;
        meaning.m_tpRange = TRange(system.mGet1NTRangeLow(), std::min(system.mGet1NTRangeHigh() + doubletons, 37));
        result.mSetMeaning(meaning);
        return;
    }

    // Light openings after partner has passed, majors lighter still; and,
    // unless the partnership is conservative, any shapely hand of 14 points.
    CMeaning base;
    base.m_shownStrains[strain] = true;
    const TFloor floor = mOneLevelFloor(strain >= HEARTS);
    base.m_hcpRange = TRange(floor.m_hcp, mOneLevelMaxHcp());
    SetMin(base.m_tpRange, floor.m_totalPoints);
    // Each hand type of the call (a base record with its lengths) comes with
    // the seat's strength, then as the shapely hand.
    auto addStrengths = [&](const CMeaning& type) {
        result.mAddMeaning(type);
        if (!mOpensShapelyHands())
            return;
        CMeaning shapely = type;
        shapely.m_hcpRange.m_min = 0;
        shapely.m_tpRange.m_min = kShapelyPoints;
        result.mAddMeaning(shapely);
    };

    if (strain == CLUBS || strain == DIAMONDS) {
        // One hand type per length of the minor, each with at most so many
        // cards in the other minor.
        const TSuit other = strain == CLUBS ? DIAMONDS : CLUBS;
        auto addType = [&](const TRange& length, int otherMax) {
            CMeaning type = base;
            type.m_lengthRanges[strain] = length;
            SetMax(type.m_lengthRanges[other], otherMax);
            addStrengths(type);
        };
        const bool shortClub = system.mIsShortClub();
        if (strain == CLUBS) {
            addType(TRange(5, 5), 4);
            addType(TRange(6, 13), 13);
            addType(shortClub ? TRange(2, 4) : TRange(3, 4), 3);
        } else {
            addType(TRange(6, 13), 13);
            addType(TRange(5, 5), 5);
            addType(TRange(4, 4), 4);
            // With a short club 1C takes the 3-3 minors.
            if (!shortClub)
                addType(TRange(3, 3), 3);
        }
        return;
    }
    SetMin(base.m_lengthRanges[strain], 5);
    addStrengths(base);
}

void COpeningSnapshot::mInterpretTwoLevel(CEngineCallInfo& result, const TStrain& strain)
{
    const CConventionSettings& system = mSystem();
    if (strain == DIAMONDS && system.mIsFlannery()) {
        ReadFlannery(result, true);
        return;
    }
    if (strain == DIAMONDS && system.mIsMiniRoman()) {
        ReadMiniRoman(result);
        return;
    }
    if (strain == NOTRUMP) {
        // Any notrump shape, 5-4-2-2 too.
        result.mSetMeaning(NotrumpOpening(system.mGet2NTRangeLow(), mTwoNotrumpMaxHcp(), 2));
        return;
    }

    CMeaning meaning;
    meaning.m_shownStrains[strain] = true;
    if (system.mIsBenjamin()) {
        if (strain == CLUBS) {
            // 20-23 points, or 22 HCP and more (the tree opens those with a
            // singleton whatever their points).
            result.m_forcing = true;
            result.m_secondCode = EXPLAIN_STRONG_ARTIFICIAL_OPENING;
            CMeaning highCards = meaning;
            meaning.m_tpRange = TRange(kBenjaminClubMinPoints, kBenjaminClubMaxPoints);
            result.mSetMeaning(meaning);
            SetMin(highCards.m_hcpRange, kBenjaminClubHcp);
            result.mAddMeaning(highCards);
            return;
        } else if (strain == DIAMONDS) {
            SetMin(meaning.m_tricksX2Range, kBenjaminDiamondTricksX2);
            SetMin(meaning.m_tpRange, kBenjaminDiamondPoints);
            result.m_gameForcing = true;
            result.m_secondCode = EXPLAIN_STRONG_ARTIFICIAL_OPENING;
        } else {
            const int hcpMin = mBenjaminWeakTwoMinHcp();
            meaning.m_hcpRange = TRange(hcpMin, kBenjaminWeakTwoMaxHcp);
            meaning.m_tpRange = TRange(hcpMin + 2, kBenjaminWeakTwoMaxPoints);
            SetMin(meaning.m_lengthRanges[strain], 6);
            result.m_secondCode = EXPLAIN_WEAK;
        }
        result.mSetMeaning(meaning);
        return;
    }

    if (system.mIsWeakTwos()) {
        if (strain == CLUBS)
            ReadStrongClubWithWeakTwos(result, system);
        else
            ReadWeakTwo(result, strain, mIsFourthSeat(), mPreemptingRiskiness(), mVulnerability());
        return;
    }

    // Strong twos: eight playing tricks and 21 points, or 23 points; a
    // five-card suit or longer, and in a minor also a strong 4-4-4-1, which
    // opens in a four-card minor.
    result.m_gameForcing = true;
    result.m_secondCode = EXPLAIN_STRONG;
    CMeaning tricks = meaning;
    SetMin(tricks.m_tricksX2Range, kStrongTwoTricksX2);
    SetMin(tricks.m_tpRange, kStrongTwoPoints);
    CMeaning points = meaning;
    SetMin(points.m_tpRange, kStrongTwoHighPoints);
    for (const CMeaning& strength : {tricks, points}) {
        CMeaning suit = strength;
        SetMin(suit.m_lengthRanges[strain], 5);
        result.mAddMeaning(suit);
    }
    if (strain != CLUBS && strain != DIAMONDS)
        return;
    for (const CMeaning& strength : {tricks, points}) {
        CMeaning threeSuiter = strength;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            threeSuiter.m_lengthRanges[s] = s == strain ? TRange(4, 4) : TRange(1, 4);
        result.mAddMeaning(threeSuiter);
    }
}

void COpeningSnapshot::mInterpretThreeLevel(CEngineCallInfo& result, const TStrain& strain)
{
    const CConventionSettings& system = mSystem();
    if (strain == NOTRUMP && system.mIsGambling3NT()) {
        ReadGamblingMinor(result, MC_GAMBLING_3NT, 8, 17, 8);
        return;
    }
    if (strain == NOTRUMP) {
        CMeaning meaning;
        meaning.m_shownStrains[NOTRUMP] = true;
        SetMin(meaning.m_hcpRange, kThreeNotrumpHcp);
        SetBalanced(meaning);
        result.mSetMeaning(meaning);
        return;
    }

    CMeaning meaning;
    meaning.m_shownStrains[strain] = true;
    meaning.m_lengthRanges[strain] = TRange(7, 7);
    meaning.m_hcpRange = TRange(3, 10);
    SetMax(meaning.m_tpRange, kPreemptMaxPoints);
    SetMin(meaning.m_suitHcpRanges[strain], 1);
    SetMin(meaning.m_honourRanges[strain], 1);
    ApplyQualityRow(meaning, strain, RowFor(kPreemptRows, mPreemptingRiskiness()), mVulnerability());
    result.mSetMeaning(meaning);
}

void COpeningSnapshot::mInterpretFourLevel(CEngineCallInfo& result, const TStrain& strain)
{
    if (strain == NOTRUMP) {
        ReadAceAsk(result, EXPLAIN_BLACKWOOD);
        return;
    }
    result.mSetMeaning(mFourLevelSuitOpening(strain));
}

void COpeningSnapshot::mInterpretFiveLevel(CEngineCallInfo& result, const TStrain& strain)
{
    result.mSetMeaning(mFiveLevelOpening(strain));
}

void COpeningSnapshot::mInterpretSlamLevel(CEngineCallInfo& result, const int& level, const TStrain& strain)
{
    result.mSetMeaning(SlamOpening(level, strain, mIsFourthSeat()));
}
