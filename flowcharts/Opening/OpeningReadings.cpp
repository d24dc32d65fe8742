/*
 * Builds the records of what an opening shows, as free functions that keep no state of their own:
 * some return a CMeaning for the caller to finish, others fill the call's CEngineCallInfo. A call
 * that may hold different hand types gets one meaning for each type. Weak twos start from a base
 * record, which ApplyQualityRow then adjusts with the row that RowFor picks by riskiness. Several
 * limits have a twin in the hand tests of COpeningFlowchartOf, so a change to one usually needs
 * the same change in the other.
 */
#include "flowcharts/Opening/OpeningReadings.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"

#include <algorithm>

namespace openings {

void SetBalanced(CMeaning& meaning)
{
    // The minimum of two also rules out two five-card suits, since 5+5+2+2 would make fourteen
    // cards.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        meaning.m_lengthRanges[s] = TRange(2, 5);
}

CMeaning NotrumpOpening(int low, int high, int doubletons)
{
    CMeaning meaning;
    meaning.m_shownStrains[NOTRUMP] = true;
    meaning.m_hcpRange = TRange(low, high);
    // A 20-22 opening with two doubletons allowed reads as 20-24 total points.
    meaning.m_tpRange = TRange(low, std::min(high + doubletons, 37));
    SetBalanced(meaning);
    return meaning;
}

CMeaning OneNotrumpOpening(const CConventionSettings& system)
{
    CMeaning meaning;
    meaning.m_shownStrains[NOTRUMP] = true;
    meaning.m_hcpRange = TRange(system.mGet1NTRangeLow(), system.mGet1NTRangeHigh());
    SetBalanced(meaning);
    if (!system.mIsAllowFiveCardMajor1NTOn()) {
        meaning.m_lengthRanges[HEARTS] = TRange(2, 4);
        meaning.m_lengthRanges[SPADES] = TRange(2, 4);
    }
    // Marks the 1NT that excludes 5-4-2-2.
    if (!system.mIsAllowFiveFourTwoTwoNTOn())
        meaning.m_trumpMark4 = 1;
    return meaning;
}

void ReadFlannery(CEngineCallInfo& result, bool showsSpades)
{
    result.m_meaningCode = MC_FLANNERY;
    result.m_secondCode = EXPLAIN_FLANNERY;
    CMeaning meaning;
    meaning.m_hcpRange = TRange(11, 15);
    meaning.m_tpRange = TRange(13, 18);
    meaning.m_lengthRanges[HEARTS] = TRange(5, 5);
    meaning.m_lengthRanges[SPADES] = TRange(4, 4);
    meaning.m_shownStrains[HEARTS] = true;
    // Only the strain mark depends on showsSpades; the four-card spade length is recorded either
    // way.
    meaning.m_shownStrains[SPADES] = showsSpades;
    result.mSetMeaning(meaning);
}

void ReadMiniRoman(CEngineCallInfo& result)
{
    result.m_meaningCode = MC_MINI_ROMAN;
    result.m_secondCode = EXPLAIN_MINI_ROMAN;
    // One record cannot say that exactly one unspecified suit is short, so each possible short
    // suit gets its own. The ranges cover both shapes: 1+4+4+4 and 0+5+4+4 each make thirteen
    // cards.
    for (TSuit shortSuit = CLUBS; shortSuit <= SPADES; ++shortSuit) {
        CMeaning meaning;
        meaning.m_hcpRange = TRange(11, 15);
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            meaning.m_lengthRanges[s] = s == shortSuit ? TRange(0, 1) : TRange(4, 5);
        result.mAddMeaning(meaning);
    }
}

void ReadStrongClubWithWeakTwos(CEngineCallInfo& result, const CConventionSettings& system)
{
    result.m_gameForcing = true;
    result.m_secondCode = EXPLAIN_STRONG_ARTIFICIAL_OPENING;
    // The three meanings are alternatives, matching the three conditions in mFitsStrongClub. Trick
    // ranges count half tricks, so 18 stands for nine playing tricks.
    CMeaning tricks;
    SetMin(tricks.m_tricksX2Range, COpeningRules::kStrongClubTricksX2);
    SetMin(tricks.m_tpRange, COpeningRules::kStrongClubPoints);
    result.mAddMeaning(tricks);
    CMeaning balanced;
    // The balanced type starts just past the 2NT range: with 22 as its top, 23 HCP is the fewest
    // here.
    SetMin(balanced.m_hcpRange, system.mGet2NTRangeHigh() + 1);
    SetBalanced(balanced);
    result.mAddMeaning(balanced);
    CMeaning highCards;
    SetMin(highCards.m_tpRange, COpeningRules::kStrongClubPoints);
    SetMin(highCards.m_hcpRange, COpeningRules::kStrongClubHcp);
    result.mAddMeaning(highCards);
}

void ReadWeakTwo(CEngineCallInfo& result, const TSuit& suit, bool fourthSeat, int riskiness,
                 COpeningRules::TVulnerability vulnerability)
{
    result.m_secondCode = EXPLAIN_WEAK;
    CMeaning meaning;
    meaning.m_shownStrains[suit] = true;
    meaning.m_lengthRanges[suit] = TRange(6, 6);
    // Fourth seat returns before the quality rows, so neither riskiness nor vulnerability changes
    // this reading. The limits are those mFitsWeakTwo tests in that seat.
    if (fourthSeat) {
        meaning.m_hcpRange = TRange(10, 14);
        SetMin(meaning.m_tpRange, 12);
        SetMin(meaning.m_suitHcpRanges[suit], 5);
        SetMin(meaning.m_honourRanges[suit], 3);
        result.mSetMeaning(meaning);
        return;
    }
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != suit)
            SetMax(meaning.m_lengthRanges[s], 4);
    // These base limits must come before ApplyQualityRow, which overwrites the minima. At
    // riskiness 0 and equal vulnerability the result is 4-10 HCP with two honours and 3 HCP in the
    // suit.
    meaning.m_hcpRange = TRange(3, 10);
    SetMax(meaning.m_tpRange, COpeningRules::kPreemptMaxPoints);
    SetMin(meaning.m_suitHcpRanges[suit], 1);
    SetMin(meaning.m_honourRanges[suit], 1);
    ApplyQualityRow(meaning, suit, RowFor(kWeakTwoRows, riskiness), vulnerability);
    result.mSetMeaning(meaning);
}

void ReadGamblingMinor(CEngineCallInfo& result, int code, int hcpMin, int hcpMax, int suitHcpMin)
{
    result.m_meaningCode = code;
    result.m_secondCode = EXPLAIN_GAMBLING;
    for (TSuit minor = CLUBS; minor <= DIAMONDS; ++minor) {
        CMeaning meaning;
        meaning.m_hcpRange = TRange(hcpMin, hcpMax);
        SetMin(meaning.m_tricksX2Range, 14);
        SetMin(meaning.m_lengthRanges[minor], 7);
        SetMin(meaning.m_suitHcpRanges[minor], suitHcpMin);
        meaning.m_shownStrains[minor] = true;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (s == minor)
                continue;
            // mIsGamblingHand refuses a hand with an ace or king outside its minor, so both can be
            // denied in the other three suits.
            meaning.m_aceMark[s] = CMeaning::DENIED;
            meaning.m_kingMark[s] = CMeaning::DENIED;
        }
        result.mAddMeaning(meaning);
    }
}

bool ReadArtificialOrWeakTwo(CEngineCallInfo& result, const TStrain& strain, const CConventionSettings& system,
                             bool fourthSeat, int riskiness, COpeningRules::TVulnerability vulnerability)
{
    if (strain == DIAMONDS && system.mIsFlannery()) {
        ReadFlannery(result, true);
        return true;
    }
    if (strain == DIAMONDS && system.mIsMiniRoman()) {
        ReadMiniRoman(result);
        return true;
    }
    if (!system.mIsWeakTwos())
        return false;
    // The strain must be a suit here, because anything but clubs is read as a weak two in that
    // strain.
    if (strain == CLUBS)
        ReadStrongClubWithWeakTwos(result, system);
    else
        ReadWeakTwo(result, strain, fourthSeat, riskiness, vulnerability);
    return true;
}

void ReadOpeningPass(CEngineCallInfo& result, int riskiness)
{
    CMeaning meaning;
    SetMax(meaning.m_hcpRange, 12);
    if (riskiness >= 0) {
        SetMax(meaning.m_tpRange, 13);
        result.mSetMeaning(meaning);
    } else if (riskiness == -1) {
        // Twelve HCP open with 14 points; fewer stay out whatever their shape.
        CMeaning twelve(meaning);
        // The copy is taken while the cap is still 12 HCP, before the other record drops to 11.
        // Together they admit 11 HCP with 15 points and 12 HCP with 13, but not 12 HCP with 14.
        SetMax(twelve.m_tpRange, 13);
        SetMax(meaning.m_hcpRange, 11);
        result.mSetMeaning(meaning);
        result.mAddMeaning(twelve);
    } else {
        // A very conservative partnership opens nothing below 13 HCP.
        result.mSetMeaning(meaning);
    }
    result.m_meaningCode = MC_NONE;
    result.m_secondCode = EXPLAIN_NATURAL;
}

void ReadAceAsk(CEngineCallInfo& result, int secondCode)
{
    result.m_meaningCode = MC_ACE_ASK;
    result.m_secondCode = secondCode;
    result.m_gameForcing = true;
    CMeaning meaning;
    SetMin(meaning.m_tricksX2Range, 22);
    result.mSetMeaning(meaning);
}

CMeaning SlamOpening(int level, const TStrain& strain, bool fourthSeat)
{
    CMeaning meaning;
    meaning.m_shownStrains[strain] = true;
    if (strain != NOTRUMP)
        SetMin(meaning.m_lengthRanges[strain], 5);
    // In half tricks, level 6 gives 24, twelve tricks, and level 7 gives 26, all thirteen.
    SetMin(meaning.m_tricksX2Range, fourthSeat ? 22 : 2 * level + 12);
    return meaning;
}

// The inner columns are indexed by TVulnerability, so their order must follow that enum. At
// riskiness 0 unfavourable the row asks only 3 suit HCP, although mWeakTwoRuleBids wants 5 with
// two honours, since three honours bid with less.
const TQualityRow kWeakTwoRows[5] = {
    {3, {0, 0, 0}, {0, 0, 0}, false, false},
    {4, {0, 2, 2}, {0, 0, 2}, false, false},
    {4, {2, 2, 2}, {2, 3, 3}, false, false},
    {5, {2, 2, 3}, {3, 3, 4}, true, true},
    {5, {2, 2, 3}, {2, 4, 6}, true, true},
};

// From riskiness 1 down the other majors are kept to three cards, as mPreemptRuleBids refuses a
// four-card side major there.
const TQualityRow kPreemptRows[5] = {
    {3, {0, 0, 2}, {0, 0, 3}, false, false},
    {3, {0, 2, 2}, {0, 3, 3}, true, false},
    {4, {2, 2, 2}, {3, 3, 3}, true, false},
    {5, {2, 3, 3}, {3, 5, 6}, true, false},
    {5, {3, 3, 3}, {5, 6, 6}, true, false},
};

const TQualityRow& RowFor(const TQualityRow (&rows)[5], int riskiness)
{
    // Riskiness 2 picks row 0, 0 picks row 2 and -2 picks row 4; clamping keeps the index inside
    // the table.
    return rows[2 - std::clamp(riskiness, -2, 2)];
}

void ApplyQualityRow(CMeaning& meaning, const TSuit& suit, const TQualityRow& row,
                     COpeningRules::TVulnerability vulnerability)
{
    // The HCP minimum is replaced unconditionally, while a zero in the honour or suit columns
    // leaves the caller's own minimum standing.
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

} // namespace openings
