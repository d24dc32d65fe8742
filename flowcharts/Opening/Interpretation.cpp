#include "flowcharts/Opening/Opening.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>

// What a pass or an opening bid shows, as the tree bids it: the points and
// lengths of each hand type the call may hold, the meaning code later charts
// test, and the explanation the auction window shows for it.
namespace {

void SetMin(TRange& range, int min)
{
    range.m_min = min;
}

void SetMax(TRange& range, int max)
{
    range.m_max = max;
}

// A balanced hand: every suit two to five cards.
void SetBalanced(CMeaning& meaning)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        meaning.m_lengthRanges[s] = TRange(2, 5);
}

// A notrump opening of the given HCP range: total points up to one above
// it for each doubleton the shapes allow (two with 5-4-2-2).
CMeaning NotrumpOpening(int low, int high, int doubletons)
{
    CMeaning meaning;
    meaning.m_shownStrains[NOTRUMP] = true;
    meaning.m_hcpRange = TRange(low, high);
    meaning.m_tpRange = TRange(low, std::min(high + doubletons, 37));
    SetBalanced(meaning);
    return meaning;
}

// The suit quality a weak two or a preempt promises: at least that many of
// the five top honours and that many HCP in the suit.
void SetSuitQuality(CMeaning& meaning, const TSuit& suit, int honours, int suitPoints)
{
    SetMin(meaning.m_honourRanges[suit], honours);
    SetMin(meaning.m_suitHcpRanges[suit], suitPoints);
}

// One row of a riskiness table: the minimum HCP, then the suit quality for
// favourable, equal and unfavourable vulnerability (0 honours: no more than
// the base record), and whether the other majors are limited to three cards.
struct TQualityRow {
    int m_hcpMin;
    int m_honours[3];
    int m_suitPoints[3];
    bool m_shortOtherMajors;
    bool m_noVoid;  // weak twos only
};

// Weak twos by riskiness 2 down to -2.
constexpr TQualityRow kWeakTwoRows[5] = {
    {3, {0, 0, 0}, {0, 0, 0}, false, false},
    {4, {0, 2, 2}, {0, 0, 2}, false, false},
    {4, {2, 2, 2}, {2, 3, 3}, false, false},
    {5, {2, 2, 3}, {3, 3, 4}, true, true},
    {5, {2, 2, 3}, {2, 4, 6}, true, true},
};

// Three-level preempts by riskiness 2 down to -2.
constexpr TQualityRow kPreemptRows[5] = {
    {3, {0, 0, 2}, {0, 0, 3}, false, false},
    {3, {0, 2, 2}, {0, 3, 3}, true, false},
    {4, {2, 2, 2}, {3, 3, 3}, true, false},
    {5, {2, 3, 3}, {3, 5, 6}, true, false},
    {5, {3, 3, 3}, {5, 6, 6}, true, false},
};

const TQualityRow& RowFor(const TQualityRow (&rows)[5], int riskiness)
{
    return rows[2 - std::clamp(riskiness, -2, 2)];
}

void ApplyQualityRow(CMeaning& meaning, const TSuit& suit, const TQualityRow& row, int vulnerability)
{
    SetMin(meaning.m_hcpRange, row.m_hcpMin);
    if (row.m_honours[vulnerability] > 0)
        SetMin(meaning.m_honourRanges[suit], row.m_honours[vulnerability]);
    if (row.m_suitPoints[vulnerability] > 0)
        SetMin(meaning.m_suitHcpRanges[suit], row.m_suitPoints[vulnerability]);
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == suit)
            continue;
        if (row.m_noVoid)
            SetMin(meaning.m_lengthRanges[s], 1);
        if (row.m_shortOtherMajors && s >= HEARTS)
            SetMax(meaning.m_lengthRanges[s], 3);
    }
}

} // namespace

void COpeningSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    if (call == PASS) {
        // Every hand of 13 HCP opens; a 12-count may be too weak for the
        // partnership's opening riskiness.
        CMeaning meaning;
        SetMax(meaning.m_tpRange, 13);
        SetMax(meaning.m_hcpRange, 12);
        result.mSetMeaning(meaning);
        result.m_meaningCode = MC_NONE;
        result.m_secondCode = EXPLAIN_NATURAL;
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
        const bool fiveFourTwoTwo = system.mIsAllowFiveFourTwoTwoNTOn();
        CMeaning meaning = NotrumpOpening(system.mGet1NTRangeLow(), system.mGet1NTRangeHigh(), fiveFourTwoTwo ? 2 : 1);
        if (!system.mIsAllowFiveCardMajor1NTOn()) {
            meaning.m_lengthRanges[HEARTS] = TRange(2, 4);
            meaning.m_lengthRanges[SPADES] = TRange(2, 4);
        }
        // Marks the 1NT that excludes 5-4-2-2.
        if (!fiveFourTwoTwo)
            meaning.m_trumpMark4 = 1;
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
        result.m_meaningCode = MC_FLANNERY;
        result.m_secondCode = EXPLAIN_FLANNERY;
        CMeaning meaning;
        meaning.m_hcpRange = TRange(11, 15);
        meaning.m_tpRange = TRange(13, 18);
        meaning.m_lengthRanges[HEARTS] = TRange(5, 5);
        meaning.m_lengthRanges[SPADES] = TRange(4, 4);
        meaning.m_shownStrains[HEARTS] = true;
        meaning.m_shownStrains[SPADES] = true;
        result.mSetMeaning(meaning);
        return;
    }
    if (strain == DIAMONDS && system.mIsMiniRoman()) {
        result.m_meaningCode = MC_MINI_ROMAN;
        result.m_secondCode = EXPLAIN_MINI_ROMAN;
        // A three-suiter short in clubs, diamonds, hearts or spades.
        for (TSuit shortSuit = CLUBS; shortSuit <= SPADES; ++shortSuit) {
            CMeaning meaning;
            meaning.m_hcpRange = TRange(11, 15);
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                meaning.m_lengthRanges[s] = s == shortSuit ? TRange(0, 1) : TRange(4, 5);
            result.mAddMeaning(meaning);
        }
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
        if (strain == CLUBS) {
            // The one strong opening: a playing-trick hand, a balanced hand
            // above the 2NT range, or a high-card hand.
            result.m_gameForcing = true;
            result.m_secondCode = EXPLAIN_STRONG_ARTIFICIAL_OPENING;
            CMeaning tricks;
            SetMin(tricks.m_tricksX2Range, kStrongClubTricksX2);
            SetMin(tricks.m_tpRange, kStrongClubPoints);
            result.mAddMeaning(tricks);
            CMeaning balanced;
            SetMin(balanced.m_hcpRange, system.mGet2NTRangeHigh() + 1);
            SetBalanced(balanced);
            result.mAddMeaning(balanced);
            CMeaning highCards;
            SetMin(highCards.m_tpRange, kStrongClubPoints);
            SetMin(highCards.m_hcpRange, kStrongClubHcp);
            result.mAddMeaning(highCards);
            return;
        }
        result.m_secondCode = EXPLAIN_WEAK;
        meaning.m_lengthRanges[strain] = TRange(6, 6);
        if (mIsFourthSeat()) {
            // Fourth seat opens a sound suit with near-opening values.
            meaning.m_hcpRange = TRange(10, 14);
            SetMin(meaning.m_tpRange, 12);
            SetSuitQuality(meaning, strain, 3, 5);
            result.mSetMeaning(meaning);
            return;
        }
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != strain)
                SetMax(meaning.m_lengthRanges[s], 4);
        meaning.m_hcpRange = TRange(3, 10);
        SetMax(meaning.m_tpRange, kPreemptMaxPoints);
        SetSuitQuality(meaning, strain, 1, 1);
        ApplyQualityRow(meaning, strain, RowFor(kWeakTwoRows, mPreemptingRiskiness()), mVulnerability());
        result.mSetMeaning(meaning);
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
        result.m_meaningCode = MC_GAMBLING_3NT;
        result.m_secondCode = EXPLAIN_GAMBLING;
        // A solid seven-card minor, clubs or diamonds, and no outside ace or
        // king.
        for (TSuit minor = CLUBS; minor <= DIAMONDS; ++minor) {
            CMeaning meaning;
            meaning.m_hcpRange = TRange(8, 17);
            SetMin(meaning.m_tricksX2Range, 14);
            SetMin(meaning.m_lengthRanges[minor], 7);
            SetMin(meaning.m_suitHcpRanges[minor], 8);
            meaning.m_shownStrains[minor] = true;
            for (TSuit s = CLUBS; s <= SPADES; ++s) {
                if (s == minor)
                    continue;
                meaning.m_aceMark[s] = CMeaning::DENIED;
                meaning.m_kingMark[s] = CMeaning::DENIED;
            }
            result.mAddMeaning(meaning);
        }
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
    SetSuitQuality(meaning, strain, 1, 1);
    ApplyQualityRow(meaning, strain, RowFor(kPreemptRows, mPreemptingRiskiness()), mVulnerability());
    result.mSetMeaning(meaning);
}

void COpeningSnapshot::mInterpretFourLevel(CEngineCallInfo& result, const TStrain& strain)
{
    CMeaning meaning;
    if (strain == NOTRUMP) {
        // An opening ace ask.
        result.m_meaningCode = MC_ACE_ASK;
        result.m_secondCode = EXPLAIN_BLACKWOOD;
        result.m_gameForcing = true;
        SetMin(meaning.m_tricksX2Range, 22);
        result.mSetMeaning(meaning);
        return;
    }
    meaning.m_shownStrains[strain] = true;
    SetMax(meaning.m_hcpRange, 11);
    SetMin(meaning.m_lengthRanges[strain], 7);
    const TPreemptMinima minima = mFourLevelMinima();
    SetMin(meaning.m_tricksX2Range, minima.m_tricksX2);
    SetMin(meaning.m_tpRange, minima.m_totalPoints);
    result.mSetMeaning(meaning);
}

void COpeningSnapshot::mInterpretFiveLevel(CEngineCallInfo& result, const TStrain& strain)
{
    CMeaning meaning;
    meaning.m_shownStrains[strain] = true;
    if (strain != NOTRUMP) {
        const TPreemptMinima minor = mFiveLevelMinorMinima();
        SetMin(meaning.m_lengthRanges[strain], 7);
        SetMin(meaning.m_tricksX2Range, strain >= HEARTS ? 22 : minor.m_tricksX2);
        SetMin(meaning.m_tpRange, minor.m_totalPoints);
    }
    result.mSetMeaning(meaning);
}

void COpeningSnapshot::mInterpretSlamLevel(CEngineCallInfo& result, const int& level, const TStrain& strain)
{
    CMeaning meaning;
    meaning.m_shownStrains[strain] = true;
    if (strain != NOTRUMP)
        SetMin(meaning.m_lengthRanges[strain], 5);
    SetMin(meaning.m_tricksX2Range, mIsFourthSeat() ? 22 : 2 * level + 12);
    result.mSetMeaning(meaning);
}
