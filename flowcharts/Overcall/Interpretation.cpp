#include "flowcharts/Overcall/Overcall.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Overcall/OvercallMeanings.h"
#include "model/Call.h"

#include <algorithm>

#include <vector>

// What a call directly over the opening shows: Pass and 1NT over any
// opening, and every call over one of a suit. The calls over 1NT and higher
// openings are read in InterpretationHigher.cpp.

using namespace overcall;

namespace {

// The two-suiter of a Michaels cue-bid: the weak and the strong range.
CMeaning Weak(CMeaning meaning)
{
    meaning.m_hcpRange = TRange(3, 11);
    meaning.m_tpRange.m_min = 5;
    return meaning;
}

CMeaning Strong(CMeaning meaning)
{
    meaning.m_hcpRange.m_min = 16;
    return meaning;
}

// For each suit of the list that the meaning shows, so many of the five top
// honours and so many HCP in it.
void HonourRule(CMeaning& meaning, std::initializer_list<TSuit> suits, int honours, int suitHcp)
{
    for (const TSuit s : suits) {
        if (meaning.m_shownStrains[s]) {
            meaning.m_honourRanges[s].m_min = honours;
            meaning.m_suitHcpRanges[s].m_min = suitHcp;
        }
    }
}

void ShowFive(CMeaning& meaning, std::initializer_list<TSuit> suits)
{
    for (const TSuit s : suits) {
        meaning.m_shownStrains[s] = true;
        meaning.m_lengthRanges[s].m_min = 5;
    }
}

} // namespace

void COvercallSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    const TCall opening = m_openingBid;
    CMeaning meaning;
    if (call == PASS) {
        if (opening < BID(1, NOTRUMP))
            meaning.m_hcpRange.m_max = 18;
        result.mSetMeaning(meaning);
        return;
    }
    if (call == BID(1, NOTRUMP)) {
        result.m_meaningCode = MC_NOTRUMP;
        meaning.m_shownStrains[NOTRUMP] = true;
        meaning.m_hcpRange = TRange(16, 18);
        meaning.m_lengthRanges[CLUBS] = TRange(2, 5);
        meaning.m_lengthRanges[DIAMONDS] = TRange(2, 5);
        // A five-card major that ranks above the opening would have been bid.
        for (TSuit major = HEARTS; major <= SPADES; ++major)
            meaning.m_lengthRanges[major] = TRange(2, major > m_openingStrain ? 4 : 5);
        if (m_openingStrain == NOTRUMP) {
            result.mSetMeaning(meaning);
            return;
        }
        // The opener's suit stopped: a stopper that holds twice, or J-x-x-x
        // or five cards; K-x or Q-x-x count a point towards the range.
        const TSuit os = m_openingStrain;
        CMeaning twice(meaning);
        twice.m_stopperRanges[os].m_min = 2;
        CMeaning long4(meaning);
        long4.m_stopperRanges[os].m_min = 1;
        long4.m_lengthRanges[os].m_min = 4;
        CMeaning guarded(twice);
        guarded.m_hcpRange = TRange(15, 15);
        guarded.m_suitHcpRanges[os].m_min = 2;
        SetAlternatives(result, {twice, long4, guarded});
        return;
    }
    if (opening >= BID(1, NOTRUMP)) {
        mInterpretOverNotrumpOrHigher(result, meaning, call);
        return;
    }
    if (call == DOUBLE) {
        mInterpretDouble(result);
        return;
    }
    if (call < opening + 16) {
        // A simple overcall in a new suit.
        const TStrain s = BID_STRAIN(call);
        const int level = BID_LEVEL(call);
        result.m_meaningCode = MC_SIMPLE_OVERCALL;
        meaning.m_shownStrains[s] = true;
        if (level == 1 && mOurs().mIsFourCardOvercallsOn()) {
            meaning.m_lengthRanges[s].m_min = 4;
            meaning.m_honourRanges[s].m_min = 2;
            meaning.m_suitHcpRanges[s].m_min = 5;
        } else {
            meaning.m_lengthRanges[s].m_min = 5;
            meaning.m_honourRanges[s].m_min = level == 1 ? 1 : 2;
        }
        if (level == 1 && mOurs().mIsFourCardOvercallsOn()) {
            const int riskiness = mOvercallingRiskiness();
            meaning.m_tpRange.m_min = level + (riskiness >= 1 ? 10 : riskiness == -2 ? 12 : 11);
            result.mSetMeaning(meaning);
            return;
        }
        // The suit good enough by one of the ways the tree allows.
        std::vector<CMeaning> alternatives;
        for (const TOvercallValues& v : SimpleOvercallValues(s > m_openingStrain, mOvercallingRiskiness())) {
            CMeaning way(meaning);
            way.m_tpRange.m_min = std::max(v.m_points, v.m_hcp);
            way.m_hcpRange.m_min = v.m_hcp;
            way.m_lengthRanges[s].m_min = v.m_length;
            if (v.m_maxLength > 0)
                way.m_lengthRanges[s].m_max = v.m_maxLength;
            way.m_suitHcpRanges[s].m_min = v.m_suitHcp;
            way.m_honourRanges[s].m_min = v.m_honours;
            alternatives.push_back(way);
        }
        if (alternatives.empty())
            alternatives.push_back(meaning);
        SetAlternatives(result, alternatives);
        return;
    }
    if (call == opening + 16)
        mInterpretCueBid(result, meaning, call);
    else
        mInterpretOtherBid(result, meaning, call);
}

// A take-out double of one of a suit: any strong hand, a strong balanced
// hand, or the classic shape short in their suit.
void COvercallSnapshot::mInterpretDouble(CEngineCallInfo& result)
{
    result.m_meaningCode = MC_TAKEOUT_DOUBLE;
    result.m_secondCode = EXPLAIN_FOR_TAKEOUT;
    TStrain theirs = mOpeningShownStrain();
    if (theirs == CMeaning::NO_STRAIN && m_openingStrain != NOTRUMP &&
        m_callMeanings[m_numberOfCalls - 1].m_lengthRanges[m_openingStrain].m_min > 0)
        theirs = m_openingStrain;

    CMeaning strong;
    strong.m_hcpRange.m_min = 16;
    strong.m_tpRange.m_min = 18;
    // Too strong for an overcall: nine playing tricks and 18 points.
    CMeaning tricks;
    tricks.m_tricksX2Range.m_min = 18;
    tricks.m_tpRange.m_min = 18;
    // Without a five-card suit to bid outside their suit, the shape for the
    // classic double or the notrump overcall: 15 HCP.
    CMeaning noSuit;
    noSuit.m_hcpRange.m_min = 15;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != theirs)
            noSuit.m_lengthRanges[s].m_max = 4;
    if (theirs == NOTRUMP || theirs == CMeaning::NO_STRAIN) {
        SetAlternatives(result, {strong, tricks, noSuit});
        return;
    }
    CMeaning balanced;
    balanced.m_hcpRange.m_min = 19;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        balanced.m_lengthRanges[s] = TRange(2, s >= HEARTS ? 4 : 5);
    balanced.m_stopperRanges[theirs].m_min = 2;
    CMeaning classic;
    classic.m_hcpRange.m_min = 10;
    classic.m_tpRange.m_min = 12;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == theirs)
            continue;
        classic.m_lengthRanges[s] = TRange(3, 5);
        classic.m_shownStrains[s] = true;
    }
    classic.m_lengthRanges[theirs].m_max = 3;
    SetAlternatives(result, {strong, balanced, classic, noSuit, tricks});
}

// The cue-bid of the opener's suit at the two level.
void COvercallSnapshot::mInterpretCueBid(CEngineCallInfo& result, CMeaning& meaning, const TCall& call)
{
    result.m_meaningCode = MC_OPPONENTS_SUIT_CUEBID;
    if (mIsLaMajeureTwoSuiters()) {
        if (call == BID(2, CLUBS)) {
            result.m_meaningCode = MC_SIMPLE_OVERCALL;
            ShowFive(meaning, {CLUBS});
            meaning.m_tpRange.m_min = 13;
            result.mSetMeaning(meaning);
            return;
        }
        result.m_meaningCode = MC_LA_MAJEURE_TWO_SUITER;
        result.m_secondCode = EXPLAIN_LA_MAJEURE_TWO_SUITER;
        meaning.m_tpRange.m_min = m_weVulnerable ? 15 : 12;
        // Two five-card suits, named by the bid but not shown.
        const TSuit first = call == BID(2, DIAMONDS) ? HEARTS : CLUBS;
        const TSuit second = call == BID(2, SPADES) ? HEARTS : SPADES;
        meaning.m_lengthRanges[first].m_min = 5;
        meaning.m_lengthRanges[second].m_min = 5;
        result.mSetMeaning(meaning);
        return;
    }
    if (mIsGhestem() && mInterpretGhestem(result, meaning, call))
        return;
    if (mOurs().mIsMichaelsOn()) {
        result.m_meaningCode = MC_MICHAELS;
        result.m_secondCode = EXPLAIN_MICHAELS;
        result.m_forcing = true;
        if (m_openingStrain <= DIAMONDS) {
            ShowFive(meaning, {HEARTS, SPADES});
            SetAlternatives(result, {Weak(meaning), Strong(meaning)});
            return;
        }
        // The other major and a minor, diamonds before clubs.
        ShowFive(meaning, {m_openingStrain == HEARTS ? SPADES : HEARTS});
        CMeaning withDiamonds = meaning;
        CMeaning withClubs = meaning;
        ShowFive(withDiamonds, {DIAMONDS});
        ShowFive(withClubs, {CLUBS});
        SetAlternatives(result, {Weak(withDiamonds), Weak(withClubs), Strong(withDiamonds), Strong(withClubs)});
        return;
    }
    // Nine playing tricks and 18 points, or 22 points.
    CMeaning points(meaning);
    points.m_tpRange.m_min = 22;
    meaning.m_tricksX2Range.m_min = 18;
    meaning.m_tpRange.m_min = 18;
    result.m_gameForcing = true;
    SetAlternatives(result, {meaning, points});
}

// Ghestem's two-suiters. The cue-bids are all Ghestem's (2C over 1C is
// natural); of the other bids 2NT, 3C and 2D over 1C are.
bool COvercallSnapshot::mInterpretGhestem(CEngineCallInfo& result, CMeaning& meaning, const TCall& call)
{
    const TCall opening = m_openingBid;
    const TStrain os = m_openingStrain;
    const bool cueBid = call == opening + 16;
    const int codeBefore = result.m_meaningCode;
    result.m_meaningCode = MC_GHESTEM;
    result.m_secondCode = EXPLAIN_GHESTEM;
    const TRange weak(5, 11);
    if (cueBid && os == CLUBS) {
        result.m_meaningCode = MC_SIMPLE_OVERCALL;
        result.m_secondCode = EXPLAIN_NATURAL;
        ShowFive(meaning, {CLUBS});
        meaning.m_tpRange.m_min = 13;
    } else if (cueBid && os == DIAMONDS) {
        meaning.m_hcpRange = weak;
        meaning.m_lengthRanges[CLUBS].m_min = 5;
        meaning.m_lengthRanges[SPADES].m_min = 5;
    } else if (cueBid) {
        ShowFive(meaning, {CLUBS, os == HEARTS ? SPADES : HEARTS});
        if (mOurs().mIsJackGhestemTwoSuiters()) {
            meaning.m_hcpRange.m_min = 8;
            HonourRule(meaning, {CLUBS, DIAMONDS, HEARTS, SPADES}, 2, 3);
        } else {
            meaning.m_hcpRange = weak;
        }
    } else if (call == BID(2, NOTRUMP)) {
        if (os == CLUBS)
            ShowFive(meaning, {DIAMONDS, HEARTS});
        else if (os == DIAMONDS)
            ShowFive(meaning, {CLUBS, HEARTS});
        else
            ShowFive(meaning, {CLUBS, DIAMONDS});
        meaning.m_hcpRange = weak;
    } else if (call == BID(3, CLUBS)) {
        if (os == SPADES)
            ShowFive(meaning, {DIAMONDS, HEARTS});
        else if (os == DIAMONDS)
            ShowFive(meaning, {HEARTS, SPADES});
        else
            ShowFive(meaning, {DIAMONDS, SPADES});
        meaning.m_hcpRange = weak;
    } else if (call == BID(2, DIAMONDS) && os == CLUBS) {
        ShowFive(meaning, {HEARTS, SPADES});
        if (mOurs().mIsLaMajeure()) {
            meaning.m_hcpRange = TRange(8, 16);
            HonourRule(meaning, {CLUBS, DIAMONDS, HEARTS}, 2, 3);
        } else {
            meaning.m_hcpRange = TRange(7, 14);
            HonourRule(meaning, {CLUBS, DIAMONDS, HEARTS}, 1, 2);
        }
    } else {
        result.m_meaningCode = codeBefore;
        result.m_secondCode = EXPLAIN_NATURAL;
        return false;
    }
    result.mSetMeaning(meaning);
    return true;
}

// A bid at or above the cue-bid level other than the cue-bid itself.
void COvercallSnapshot::mInterpretOtherBid(CEngineCallInfo& result, CMeaning& meaning, const TCall& call)
{
    const TStrain os = m_openingStrain;
    if (mIsLaMajeureTwoSuiters()) {
        const bool twoNotrump = call == BID(2, NOTRUMP);
        if (twoNotrump || (m_openingBid == BID(1, CLUBS) && call == BID(2, DIAMONDS))) {
            result.m_meaningCode = MC_LA_MAJEURE_TWO_SUITER;
            result.m_secondCode = EXPLAIN_LA_MAJEURE_TWO_SUITER;
            meaning.m_tpRange.m_min = m_weVulnerable ? 15 : 12;
            TSuit first = HEARTS;
            TSuit second = SPADES;
            if (twoNotrump) {
                first = os == CLUBS ? DIAMONDS : CLUBS;
                second = os <= DIAMONDS ? HEARTS : DIAMONDS;
            }
            meaning.m_lengthRanges[first].m_min = 5;
            meaning.m_lengthRanges[second].m_min = 5;
            result.mSetMeaning(meaning);
            return;
        }
    } else if (mIsGhestem()) {
        if (mInterpretGhestem(result, meaning, call))
            return;
    } else if (mOurs().mIsUnusualNotrumpOn() && call == BID(2, NOTRUMP)) {
        result.m_meaningCode = MC_UNUSUAL_NOTRUMP;
        result.m_secondCode = EXPLAIN_UNUSUAL;
        result.m_forcing = true;
        if (os >= HEARTS)
            ShowFive(meaning, {CLUBS, DIAMONDS});
        else
            ShowFive(meaning, {os == CLUBS ? DIAMONDS : CLUBS, HEARTS});
        // Any weak hand not vulnerable against vulnerable, 5 HCP vulnerable;
        // below the strong one when the suits are too poor to overcall in.
        CMeaning weak = Weak(meaning);
        if (!m_weVulnerable && m_theyVulnerable)
            weak.m_hcpRange.m_min = weak.m_tpRange.m_min = 0;
        else if (m_weVulnerable)
            weak.m_hcpRange.m_min = 5;
        weak.m_hcpRange.m_max = 15;
        SetAlternatives(result, {weak, Strong(meaning)});
        return;
    }
    mInterpretJumpOvercall(result, meaning, call);
}

void COvercallSnapshot::mInterpretJumpOvercall(CEngineCallInfo& result, CMeaning& meaning, const TCall& call)
{
    if (call == BID(4, NOTRUMP)) {
        result.m_meaningCode = MC_ACE_ASK;
        result.m_secondCode = EXPLAIN_BLACKWOOD;
        meaning.m_tpRange.m_min = 31 - m_partnerShownPoints.m_min;
        result.mSetMeaning(meaning);
        return;
    }
    const TStrain s = BID_STRAIN(call);
    if (s == NOTRUMP)
        return;  // no alternative at all
    result.m_meaningCode = MC_JUMP_OVERCALL;
    meaning.m_shownStrains[s] = true;
    meaning.m_lengthRanges[s].m_min = 6;
    if (mOurs().mIsWeakJumpOvercallsOn()) {
        result.m_secondCode = EXPLAIN_WEAK_JUMP_OVERCALL;
        mInterpretWeakJump(result, meaning, s, BID_LEVEL(call));
        return;
    }
    // Seven playing tricks and 18 points (with nine the strong cue bid,
    // where it is played and the hand has the shape for it), or seven
    // playing tricks in a long suit without a simple overcall's values.
    result.m_secondCode = EXPLAIN_STRONG_JUMP_OVERCALL;
    meaning.m_tricksX2Range.m_min = 14;
    CMeaning longSuit(meaning);
    longSuit.m_tpRange.m_max = 17;
    meaning.m_tpRange.m_min = 18;
    SetAlternatives(result, {meaning, longSuit});
}

// A weak jump: its length by the level, its suit quality by the
// partnership's preempting riskiness and the vulnerability.
void COvercallSnapshot::mInterpretWeakJump(CEngineCallInfo& result, CMeaning& meaning, const TStrain& s, int level)
{
    // Weak: at most 11 HCP, the suit's quality carrying the rest.
    meaning.m_hcpRange = TRange(3, 11);
    meaning.m_tpRange.m_min = 6;
    const int riskiness = mPreemptingRiskiness();
    if (level == 2) {
        meaning.m_lengthRanges[s] = TRange(6, 6);
        const TVulnerability vulnerability = mIsUnfavourable()           ? TVulnerability::UNFAVOURABLE
                                             : m_weVulnerable == m_theyVulnerable ? TVulnerability::EQUAL
                                                                                  : TVulnerability::FAVOURABLE;
        SetAlternatives(result, TwoLevelWeakJumps(meaning, s, riskiness, vulnerability));
        return;
    }
    if (level == 3) {
        const bool lower = s < m_openingStrain;
        meaning.m_lengthRanges[s] = TRange(lower ? 6 : 7, 8);
        SetAlternatives(result, ThreeLevelWeakJumps(meaning, s, riskiness, m_weVulnerable, lower));
        return;
    }
    meaning.m_lengthRanges[s].m_min = 8;
    result.mSetMeaning(meaning);
}
