// What a response to partner's suit opening shows: the rules common to
// every opening, then the rules after a one-level opening, tried in their
// order. Each rule narrows one working meaning W, which starts as the
// default (nothing known) and becomes the call's one alternative unless the
// rule adds more.

#include "flowcharts/RespSuit/RespSuit.h"
#include "flowcharts/Slam/Slam.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>

// Turns a response to partner's opening into codes, forcing flags and ranges of points and suit
// lengths. mInterpretCall is the entry point: it settles slam-level calls and higher openings
// first, then offers the call to one convention after another before the natural readings. A rule
// writes codes and flags straight into the result but its ranges into a working meaning, which the
// done lambda publishes together with the extra alternatives. The rule helpers that return bool
// claim the call with true and let the search go on with false. The readings depend on the
// opening, the call just before the response and the system settings, so the order of the tests
// decides which convention wins.
TStrain CRespSuitSnapshot::mStrainOf(const TCall& call)
{
    return IsBid(call) ? BID_STRAIN(call) : CMeaning::NO_STRAIN;
}

// Overwrites both ends of every suit's range, so exceptions must be set afterwards. The Eastern
// 3NT sets 2-5 everywhere and then raises the trump minimum, which leaves 3-5 trumps.
void CRespSuitSnapshot::mSetEverySuit(CMeaning& w, const TRange& range)
{
    for (TSuit t = CLUBS; t <= SPADES; ++t)
        w.m_lengthRanges[t] = range;
}

void CRespSuitSnapshot::mSetMinorsAndMajors(CMeaning& w, const TRange& minors, const TRange& majors)
{
    for (TSuit t = CLUBS; t <= SPADES; ++t)
        w.m_lengthRanges[t] = t <= DIAMONDS ? minors : majors;
}

// La Majeure's notrump answers over 1S: two-level hearts show five, so the
// notrump may hold four; the tree asks two to four cards of each other suit
// only, so a singleton spade (1-4-4-4) too.
void CRespSuitSnapshot::mLaMajeureNotrumpOverSpades(CMeaning& w) const
{
    // Adjusts ranges that mSetMinorsAndMajors has already filled: with majors at 2-3, hearts
    // become 2-4 and spades 1-3. The notrump readings then cap partner's major at two, so spades
    // end at 1-2.
    if (mSystem().mIsLaMajeure() && m_openingBid == BID(1, SPADES)) {
        w.m_lengthRanges[HEARTS].m_max = 4;
        w.m_lengthRanges[SPADES].m_min = 1;
    }
}

// Holds only for an unopposed two-level bid in a suit ranking below partner's major: 2C or 2D over
// 1H, and 2C, 2D or 2H over 1S. mInterpretCall passes false to set the game-forcing flag;
// mInterpretNewSuit passes true to choose the point ranges.
bool CRespSuitSnapshot::mIsTwoOverOne(const TCall& call, bool ignoringDrury) const
{
    const CConventionSettings& system = mSystem();
    if (!(system.mIsTwoOverOne() || system.mIsPrecisionTwoOverOneOn()))
        return false;
    if (m_openingBid != BID(1, HEARTS) && m_openingBid != BID(1, SPADES))
        return false;
    if (call < BID(2, CLUBS) || call > BID(2, HEARTS) || BID_STRAIN(call) >= m_openingStrain)
        return false;
    if (m_callBack1 != PASS)
        return false;
    // With ignoringDrury false, 2C does not count while either form of Drury is on; the other
    // suits are unaffected.
    return ignoringDrury || call != BID(2, CLUBS) || !(system.mIsDrury() || system.mIsReverseDrury());
}

void CRespSuitSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    if (mIsTwoOverOne(call, false)) {
        result.m_gameForcing = true;
        result.m_secondCode = EXPLAIN_TWO_OVER_ONE_GAME_FORCING;
    }
    // Comes before the opening is looked at, so 4NT asks for aces over higher openings too. The
    // empty meaning says nothing about the hand, and no light response is added.
    if (call == BID(4, NOTRUMP)) {
        result.m_meaningCode = MC_ACE_ASK;
        result.m_secondCode = EXPLAIN_BLACKWOOD;
        result.mSetMeaning(CMeaning());
        return;
    }
    if (call >= BID(5, HEARTS)) {
        mDelegateInterpretation<CSlamSnapshot>(result, call, context);
        return;
    }
    // Past this point the opening is one of a suit, so its strain can index the suit ranges.
    if (m_openingBid > BID(1, SPADES)) {
        mInterpretHigherOpening(result, call, context);
        return;
    }

    const TStrain s = mStrainOf(call);
    const CConventionSettings& system = mSystem();
    CMeaning w;
    CMeaningList more;
    // Captures by reference, so it publishes w and more as they stand when it is called. The
    // working meaning must go in first, because mAddLightResponses builds on alternative 0.
    auto done = [this, &result, &w, &more, &call] {
        result.mSetMeaning(w);
        result.m_alternatives.mAddList(more);
        mAddLightResponses(result, call);
    };

    if (mInterpretBergen(result, call, w))
        return done();
    if (m_callBack1 == DOUBLE) {
        mInterpretAfterDouble(result, call, w, more);
        return done();
    }
    if (mInterpretCuebidRules(result, call, w))
        return done();
    if (mInterpretInvertedRaise(result, call, w, more))
        return done();

    // The rules above this line start without a point floor; those below inherit 6 unless they set
    // their own minimum. mAddLightResponses tests for exactly this 6, so the two must change
    // together.
    if (call != PASS)
        w.m_tpRange.m_min = 6;
    if (call == PASS && m_callBack1 == PASS) {
        // A weak hand; or one below 6 HCP that the length points lift
        // to 10 points but that has no suit to bid at the one level.
        w.m_tpRange.m_max = 7;
        done();
        CMeaning longSuit;
        // Added after done, beside the first reading. A hand with 5 HCP and 9 total points fails
        // the limit of 7 points but fits here; one with 6 HCP and 8 points fits neither.
        longSuit.m_hcpRange.m_max = 5;
        longSuit.m_tpRange.m_max = 10;
        result.mAddMeaning(longSuit);
        return;
    }
    const int overcallCode = m_callCodeBack1;
    if (system.mIsInvisibleCuebids() && (overcallCode == MC_UNUSUAL_NOTRUMP || overcallCode == MC_MICHAELS ||
                                         overcallCode == MC_GHESTEM || overcallCode == MC_LA_MAJEURE_TWO_SUITER)) {
        mInterpretInvisibleCuebid(result, call, w);
        return done();
    }
    // Tested after invisible cue bids, so those take the unusual 2NT when both conventions are on.
    if (system.mIsUnusualOverUnusual() && m_openingStrain >= HEARTS && m_callBack1 == BID(2, NOTRUMP) &&
        overcallCode == MC_UNUSUAL_NOTRUMP) {
        mInterpretUnusualOverUnusual(result, call, w);
        return done();
    }
    if (call == DOUBLE) {
        mInterpretDouble(result, w);
        return done();
    }
    const bool druryPlayed = system.mIsDrury() || system.mIsReverseDrury();
    // Returns before the bid strain is marked as shown, so 2C promises 10 points and no clubs. The
    // reverse form wins if both settings are on.
    if (call == BID(2, CLUBS) && mIsPassedHand() && m_openingStrain >= HEARTS && m_callBack1 == PASS && druryPlayed) {
        const bool reverse = system.mIsReverseDrury();
        result.m_meaningCode = reverse ? MC_REVERSE_DRURY : MC_DRURY;
        result.m_secondCode = reverse ? EXPLAIN_REVERSE_DRURY : EXPLAIN_DRURY;
        w.m_tpRange.m_min = 10;
        return done();
    }
    // The strain test drops the raises inside this range: over 1H the splinters are 3S, 4C and 4D;
    // over 1S they are 4C, 4D and 4H.
    if (system.mIsSplintersOn() && m_openingStrain >= HEARTS && m_callBack1 == PASS && s != m_openingStrain &&
        (call == BID(3, SPADES) || (call >= BID(4, CLUBS) && call <= BID(4, HEARTS)))) {
        result.m_meaningCode = MC_SPLINTER;
        result.m_secondCode = EXPLAIN_SPLINTER_BID;
        w.m_lengthRanges[m_openingStrain].m_min = 4;
        w.m_tpRange = TRange(13, 16);
        w.m_lengthRanges[s].m_max = 1;
        return done();
    }

    // A pass over an overcall skipped the floor of 6 and so leaves the points and lengths
    // unrestricted.
    if (call == PASS)
        return done();
    if (call == REDOUBLE)
        return done();  // never legal here
    // A provisional mark: the readings for Jacoby 2NT and for the opponent's suit clear it again.
    w.m_shownStrains[s] = true;
    // Notrump goes first, since the later branches index suits. Partner's suit is tested before
    // the overcall's, so when the opponents cue-bid partner's suit, bidding it is still a raise.
    if (call == BID(1, NOTRUMP))
        mInterpretOneNotrump(result, w, more);
    else if (call == BID(2, NOTRUMP))
        mInterpretTwoNotrump(result, w);
    else if (call == BID(3, NOTRUMP))
        mInterpretThreeNotrump(result, w, more);
    else if (s == m_openingStrain)
        mInterpretRaise(result, call, w, more);
    else if (mOvercallIsBid() && s == mOvercallStrain())
        mInterpretOpponentsSuit(result, call, w);
    else
        mInterpretNewSuit(result, call, w, more);
    done();
}

// Bergen raises: the artificial three-level raises of a major.
bool CRespSuitSnapshot::mInterpretBergen(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const CConventionSettings& system = mSystem();
    // Bergen stays on over a pass and, after 1H, over a 1S overcall.
    if (!mBergen() || m_openingStrain < HEARTS || m_callBack1 > BID(1, SPADES) || m_callBack1 == DOUBLE)
        return false;
    const TSuit o = m_openingStrain;
    const TSuit otherMajor = o == HEARTS ? SPADES : HEARTS;
    const bool inverted = system.mIsInvertedBergenRaises();
    auto bergen = [&](int tpMin, int tpMax, const TRange& trumps) {
        result.m_meaningCode = MC_BERGEN_RAISE;
        result.m_secondCode = EXPLAIN_BERGEN_RAISE;
        w.m_shownStrains[o] = true;
        w.m_lengthRanges[o] = trumps;
        w.m_tpRange = TRange(tpMin, tpMax);
    };
    const TRange fourOrMore(4, 13);
    // Adding 16 to a bid raises it one level in the same strain: 1H + 16 is 2H, + 32 is 3H and +
    // 48 is 4H.
    if (call == m_openingBid + 16) {
        result.m_meaningCode = MC_RAISE;
        result.m_secondCode = EXPLAIN_NATURAL;
        w.m_shownStrains[o] = true;
        w.m_tpRange = TRange(6, 9);
        w.m_lengthRanges[o] = TRange(3, 3);
    } else if (call == BID(3, NOTRUMP)) {
        result.m_meaningCode = MC_BERGEN_RAISE;
        result.m_secondCode = EXPLAIN_BERGEN_RAISE;
        w.m_shownStrains[NOTRUMP] = true;
        mSetEverySuit(w, TRange(2, 5));
        w.m_lengthRanges[o] = TRange(3, 3);
        w.m_tpRange = TRange(13, 16);
    } else if (call == BID(2, NOTRUMP)) {
        result.m_meaningCode = MC_RAISE;
        result.m_secondCode = EXPLAIN_JACOBY;
        result.m_gameForcing = true;
        w.m_shownStrains[o] = true;
        w.m_shownStrains[NOTRUMP] = false;
        w.m_lengthRanges[o].m_min = 4;
        w.m_tpRange.m_min = 13;
    } else if (call == m_openingBid + 32) {
        bergen(0, 6, TRange(4, 4));
    } else if (call == BID(3, CLUBS)) {
        // The inverted setting swaps the meanings of 3C and 3D. The 7-9 raise shows exactly four
        // trumps, while the 10-12 raise may hold more.
        if (inverted)
            bergen(10, 12, fourOrMore);
        else
            bergen(7, 9, TRange(4, 4));
    } else if (call == BID(3, DIAMONDS)) {
        if (inverted)
            bergen(7, 9, TRange(4, 4));
        else
            bergen(10, 12, fourOrMore);
    } else if (call == BID(3, otherMajor) && !system.mIsSplintersOn()) {
        // With splinters on this branch is skipped, so 3S over 1H reaches the splinter rule. The
        // lambda sets the plain Bergen explanation, so the singleton one must be written after it.
        bergen(13, 37, fourOrMore);
        result.m_secondCode = EXPLAIN_BERGEN_RAISE_SHOWING_SINGLETON;
    } else if (call == m_openingBid + 48) {
        result.m_meaningCode = MC_NONE;
        result.m_secondCode = EXPLAIN_NATURAL;
        w.m_shownStrains[o] = true;
        w.m_lengthRanges[o].m_min = 5;
        w.m_tpRange.m_max = 9;
    } else {
        // Neither the result nor w has been touched here, so the next rule starts from the
        // defaults.
        return false;
    }
    return true;
}

// Eastern and Western cue bids and the Eastern 3NT.
bool CRespSuitSnapshot::mInterpretCuebidRules(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const CConventionSettings& system = mSystem();
    const TSuit o = m_openingStrain;
    if (m_callBack1 < BID(1, CLUBS) || m_callBack1 > BID(2, SPADES))
        return false;
    const TStrain overcall = mOvercallStrain();
    if (overcall == NOTRUMP || overcall == o)
        return false;
    // The cheapest bid of their suit: 2S over a 1S overcall, 3C over 2C.
    const bool cuebid = call == m_callBack1 + 16;
    if (system.mIsEasternCuebids() && cuebid) {
        result.m_meaningCode = MC_EASTERN_CUEBID;
        result.m_secondCode = EXPLAIN_EASTERN_CUE_BID;
        result.m_gameForcing = true;
        w.m_hcpRange.m_min = 12;
        w.m_tpRange.m_min = 13;
        mSetEverySuit(w, TRange(2, 5));
        return true;
    }
    if (system.mIsEasternCuebids() && call == BID(3, NOTRUMP) && o >= HEARTS) {
        result.m_meaningCode = MC_EASTERN_3NT;
        result.m_secondCode = EXPLAIN_EASTERN_3NT_BID;
        result.m_gameForcing = true;
        w.m_tpRange.m_min = 13;
        w.m_shownStrains[o] = true;
        mSetEverySuit(w, TRange(2, 5));
        w.m_lengthRanges[o].m_min = 3;
        return true;
    }
    // Eastern is tested first and takes the cue bid when both settings are on.
    if (system.mIsWesternCuebids() && cuebid) {
        result.m_meaningCode = MC_WESTERN_CUEBID;
        result.m_secondCode = EXPLAIN_WESTERN_CUE_BID;
        result.m_gameForcing = true;
        w.m_hcpRange.m_min = 12;
        w.m_tpRange.m_min = 13;
        const int p = m_partnerShownLengths[o].m_min;
        mSetEverySuit(w, TRange(2, 5));
        // Caps the trumps so that, with partner's minimum, the side has at most seven cards in a
        // major or eight in a minor. Opposite a five-card major the range is 1-2; opposite a
        // three-card minor it is 1-5.
        w.m_lengthRanges[o] = TRange(1, (o >= HEARTS ? 7 : 8) - p);
        return true;
    }
    return false;
}

bool CRespSuitSnapshot::mInterpretInvertedRaise(CEngineCallInfo& result, const TCall& call, CMeaning& w,
                                               CMeaningList& more)
{
    const TSuit o = m_openingStrain;
    if (!mSystem().mIsInvertedRaises() || o >= HEARTS || m_callBack1 > BID(1, SPADES))
        return false;
    if (call != BID(2, o) && call != BID(3, o))
        return false;
    result.m_meaningCode = MC_RAISE;
    if (call == BID(2, o)) {
        result.m_secondCode = EXPLAIN_STRONG_INVERTED_MINOR_RAISE;
        w.m_lengthRanges[o].m_min = 4;
        w.m_tpRange.m_min = 10;
    } else {
        result.m_secondCode = EXPLAIN_WEAK_INVERTED_MINOR_RAISE;
        w.m_lengthRanges[o].m_min = 5;
        w.m_tpRange = TRange(kLightRaiseMinPoints, 9);
    }
    // No four-card major to show; the one the overcall named may be held.
    for (TSuit major = HEARTS; major <= SPADES; ++major)
        if (!(mOvercallIsBid() && mStrainOf(m_callBack1) == major))
            w.m_lengthRanges[major].m_max = 3;
    // The weak raise also holds four trumps headed by 5 HCP (AJxx, KQxx).
    if (call == BID(3, o)) {
        // Copied after the loop so that it inherits the caps on the majors.
        CMeaning four = w;
        four.m_lengthRanges[o] = TRange(4, 4);
        four.m_suitHcpRanges[o].m_min = 5;
        four.m_tpRange = TRange(6, 9);
        more.mAdd(four);
    }
    return true;
}

// Adds a weaker reading beside the published one for two cases: a raise in competition and an
// unopposed one-level major.
void CRespSuitSnapshot::mAddLightResponses(CEngineCallInfo& result, const TCall& call)
{
    if (!IsBid(call) || result.m_alternatives.mSize() == 0)
        return;
    const TSuit o = m_openingStrain;
    const TStrain s = BID_STRAIN(call);
    // A copy, so the changes below leave the main reading as it was.
    CMeaning light = result.m_alternatives[0];
    if (s == o && m_callBack1 != PASS && light.m_tpRange.m_min <= kLightRaiseMinPoints) {
        const bool weakInverted = mSystem().mIsInvertedRaises() && o <= DIAMONDS && call == BID(3, o);
        // Only the cheapest raise or the weak inverted jump gets the lighter reading; other jump
        // raises keep their own minimum.
        if (call != m_lowestLegalBids[o] && !weakInverted)
            return;
        light.m_tpRange.m_min = kCompetitiveRaiseMinPoints;
        light.m_hcpRange.m_min = 0;
        // The larger value wins, so a reading that already asks for five trumps is not loosened.
        light.m_lengthRanges[o].m_min = std::max(light.m_lengthRanges[o].m_min, mCompetitiveRaiseTrumps());
        result.mAddMeaning(light);
        return;
    }
    if (BID_LEVEL(call) == 1 && (s == HEARTS || s == SPADES) && s != o && m_callBack1 == PASS && light.m_tpRange.m_min == 6) {
        // A band one point wide that pays for the missing strength with length: 1H over 1C
        // normally shows four cards from 6 points, and here at least five.
        light.m_tpRange = TRange(kLightRaiseMinPoints, kLightRaiseMinPoints);
        light.m_lengthRanges[s].m_min = std::max(light.m_lengthRanges[s].m_min, 5);
        result.mAddMeaning(light);
    }
}
