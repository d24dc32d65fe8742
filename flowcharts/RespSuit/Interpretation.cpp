// What a response to partner's suit opening shows: the rules common to
// every opening, then the rules after a one-level opening, tried in their
// order. Each rule narrows one working meaning W, which starts as the
// default (nothing known) and becomes the call's one alternative unless the
// rule adds more.

#include "flowcharts/RespSuit/RespSuit.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

namespace {

// The strain of the call, NOTRUMP + 1 for pass, double and redouble.
constexpr TStrain NO_STRAIN = CMeaning::NO_STRAIN;

TStrain StrainOf(TCall call)
{
    return call >= BID(1, CLUBS) ? BID_STRAIN(call) : NO_STRAIN;
}

void SetEverySuit(CMeaning& w, const TRange& range)
{
    for (TSuit t = CLUBS; t <= SPADES; ++t)
        w.m_lengthRanges[t] = range;
}

} // namespace

void CRespSuitSnapshot::mSetMinorsAndMajors(CMeaning& w, const TRange& minors, const TRange& majors)
{
    for (TSuit t = CLUBS; t <= SPADES; ++t)
        w.m_lengthRanges[t] = t <= DIAMONDS ? minors : majors;
}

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
    return ignoringDrury || call != BID(2, CLUBS) || !(system.mIsDrury() || system.mIsReverseDrury());
}

void CRespSuitSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    if (mIsTwoOverOne(call, false)) {
        result.m_gameForcing = true;
        result.m_secondCode = EXPLAIN_TWO_OVER_ONE_GAME_FORCING;
    }
    if (call == BID(4, NOTRUMP)) {
        result.m_meaningCode = MC_ACE_ASK;
        result.m_secondCode = EXPLAIN_BLACKWOOD;
        result.mSetMeaning(CMeaning());
        return;
    }
    if (call >= BID(5, HEARTS)) {
        mDelegateInterpretation<CRespSuitSlamSnapshot>(result, call, context);
        return;
    }
    if (m_openingBid > BID(1, SPADES)) {
        mInterpretHigherOpening(result, call, context);
        return;
    }

    const TStrain s = StrainOf(call);
    const CConventionSettings& system = mSystem();
    CMeaning w;
    auto done = [&result, &w] { result.mSetMeaning(w); };

    if (mInterpretBergen(result, call, w))
        return done();
    if (m_callBack1 == DOUBLE) {
        mInterpretAfterDouble(result, call, w);
        return done();
    }
    if (mInterpretCuebidRules(result, call, w))
        return done();
    if (mInterpretInvertedRaise(result, call, w))
        return done();

    if (call != PASS)
        w.m_tpRange.m_min = 6;
    if (call == PASS && m_callBack1 == PASS) {
        w.m_tpRange.m_max = 7;
        return done();
    }
    const int overcallCode = m_callCodeBack1;
    if (system.mIsInvisibleCuebids() && (overcallCode == MC_UNUSUAL_NOTRUMP || overcallCode == MC_MICHAELS ||
                                         overcallCode == MC_GHESTEM || overcallCode == MC_LA_MAJEURE_TWO_SUITER)) {
        mInterpretInvisibleCuebid(result, call, w);
        return done();
    }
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
    if (call == BID(2, CLUBS) && mIsPassedHand() && m_openingStrain >= HEARTS && m_callBack1 == PASS && druryPlayed) {
        const bool reverse = system.mIsReverseDrury();
        result.m_meaningCode = reverse ? MC_REVERSE_DRURY : MC_DRURY;
        result.m_secondCode = reverse ? EXPLAIN_REVERSE_DRURY : EXPLAIN_DRURY;
        w.m_tpRange.m_min = 10;
        return done();
    }
    if (system.mIsSplintersOn() && m_openingStrain >= HEARTS && m_callBack1 == PASS && s != m_openingStrain &&
        (call == BID(3, SPADES) || (call >= BID(4, CLUBS) && call <= BID(4, HEARTS)))) {
        result.m_meaningCode = MC_SPLINTER;
        result.m_secondCode = EXPLAIN_SPLINTER_BID;
        w.m_lengthRanges[m_openingStrain].m_min = 4;
        w.m_tpRange = TRange(13, 16);
        w.m_lengthRanges[s].m_max = 1;
        return done();
    }

    if (call == PASS)
        return done();
    if (call == REDOUBLE)
        return done();  // never legal here
    w.m_shownStrains[s] = true;
    if (call == BID(1, NOTRUMP))
        mInterpretOneNotrump(result, w);
    else if (call == BID(2, NOTRUMP))
        mInterpretTwoNotrump(result, w);
    else if (call == BID(3, NOTRUMP))
        mInterpretThreeNotrump(result, w);
    else if (s == m_openingStrain)
        mInterpretRaise(result, call, w);
    else if (mOvercallIsBid() && s == mOvercallStrain())
        mInterpretOpponentsSuit(result, call, w);
    else
        mInterpretNewSuit(result, call, w);
    done();
}

// Bergen raises: the artificial three-level raises of a major.
bool CRespSuitSnapshot::mInterpretBergen(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const CConventionSettings& system = mSystem();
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
        SetEverySuit(w, TRange(2, 5));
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
        bergen(13, 37, fourOrMore);
        result.m_secondCode = EXPLAIN_BERGEN_RAISE_SHOWING_SINGLETON;
    } else if (call == m_openingBid + 48) {
        result.m_meaningCode = MC_NONE;
        result.m_secondCode = EXPLAIN_NATURAL;
        w.m_shownStrains[o] = true;
        w.m_lengthRanges[o].m_min = 5;
        w.m_tpRange.m_max = 9;
    } else {
        return false;
    }
    return true;
}

// After the right-hand opponent doubled partner's opening. P is partner's
// shown length in the suit.
void CRespSuitSnapshot::mInterpretAfterDouble(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const CConventionSettings& system = mSystem();
    const TSuit o = m_openingStrain;
    const bool major = o >= HEARTS;
    const int p = m_partnerShownLengths[o].m_min;
    const TCall z = m_callBack2;
    const TStrain s = StrainOf(call);
    const int level = BID_LEVEL(call);

    if (call == PASS) {
        w.m_tpRange.m_max = 9;
        w.m_hcpRange.m_max = 9;
        return;
    }
    if (call == REDOUBLE) {
        result.m_meaningCode = MC_STRENGTH_REDOUBLE;
        result.m_secondCode = EXPLAIN_STRONG;
        w.m_hcpRange.m_min = 10;
        w.m_lengthRanges[o].m_max = major ? 3 : 7 - p;
        return;
    }
    if (call == BID(2, NOTRUMP) && system.mIsTruscott2NTOn() && major) {
        result.m_meaningCode = MC_TRUSCOTT_2NT;
        result.m_secondCode = EXPLAIN_TRUSCOTT_2NT;
        result.m_forcing = true;
        w.m_shownStrains[o] = true;
        w.m_tpRange.m_min = 10;
        w.m_lengthRanges[o].m_min = 4;
        return;
    }
    if (s == o) {
        result.m_meaningCode = MC_RAISE;
        w.m_shownStrains[o] = true;
        if (major) {
            w.m_lengthRanges[o].m_min = 3;
            const bool truscott = system.mIsTruscott2NTOn();
            const bool limit = system.mIsLimitRaises();
            if (level == 2) {
                w.m_tpRange = TRange(6, 10);
            } else if (level == 3) {
                if (truscott) {
                    w.m_lengthRanges[o] = TRange(4, 4);
                    w.m_tpRange = TRange(4, 7);
                } else if (limit) {
                    w.m_tpRange = TRange(10, 12);
                } else {
                    w.m_tpRange.m_min = 13;
                }
            } else if (level == 4) {
                if (truscott) {
                    w.m_lengthRanges[o].m_min = 5;
                    w.m_tpRange.m_max = 9;
                } else if (limit) {
                    w.m_tpRange.m_min = 13;
                } else {
                    w.m_tpRange = TRange(10, 12);
                    w.m_lengthRanges[o].m_min = 4;
                }
            }
            return;
        }
        w.m_lengthRanges[o].m_min = 5;
        if (system.mIsInvertedRaises() && level == 2) {
            w.m_tpRange.m_min = 10;
            result.m_forcing = true;
            result.m_secondCode = EXPLAIN_STRONG_INVERTED_MINOR_RAISE;
            return;
        }
        if (system.mIsInvertedRaises() && level == 3) {
            w.m_tpRange = TRange(2, 9);
            result.m_secondCode = EXPLAIN_WEAK_INVERTED_MINOR_RAISE;
            return;
        }
        if (level == 2) {
            w.m_tpRange = TRange(6, 10);
            w.m_lengthRanges[o].m_min = 4;
        } else if (level == 3) {
            w.m_tpRange = TRange(10, 13);
        } else if (level == 5) {
            w.m_tpRange.m_min = 14;
        }
        return;
    }
    if (s == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
        for (TSuit t = CLUBS; t <= SPADES; ++t)
            w.m_lengthRanges[t] = t >= HEARTS && t > o ? TRange(2, 3) : TRange(2, 5);
        if (level == 1) {
            w.m_tpRange = TRange(7, 10);
            w.m_hcpRange.m_min = 6;
        } else if (level == 2) {
            w.m_hcpRange.m_min = 16;
            w.m_tpRange.m_min = 16;
        } else if (level == 3) {
            w.m_hcpRange = TRange(13, 15);
            w.m_tpRange = TRange(13, 15);
        }
        return;
    }
    if (s > SPADES)
        return;  // a double of a double is never legal
    w.m_shownStrains[s] = true;
    if (call > z + 16 && call < z + 32) {
        result.m_secondCode = EXPLAIN_WEAK_JUMP_SHIFT;
        w.m_lengthRanges[s].m_min = 6;
        w.m_tpRange = TRange(2, 7);
        return;
    }
    if (call > z + 32 && call < z + 48 && !major) {
        result.m_secondCode = EXPLAIN_WEAK_JUMP_SHIFT;
        w.m_lengthRanges[s].m_min = 7;
        w.m_tpRange = TRange(2, 7);
        return;
    }
    if (call > z + 32 && call < z + 48 && system.mIsSplintersOn()) {
        result.m_meaningCode = MC_SPLINTER;
        result.m_secondCode = EXPLAIN_SPLINTER_BID;
        result.m_gameForcing = true;
        w.m_shownStrains[s] = false;
        w.m_shownStrains[o] = true;
        w.m_lengthRanges[o].m_min = 4;
        w.m_tpRange.m_min = 12;
        w.m_lengthRanges[s].m_max = 1;
        return;
    }
    result.m_meaningCode = MC_NEW_SUIT;
    if (level == 1) {
        w.m_lengthRanges[s].m_min = 4;
        w.m_tpRange.m_min = 6;
    } else if (level == 2) {
        w.m_lengthRanges[s].m_min = 5;
        w.m_tpRange.m_min = 10;
    } else {
        w.m_lengthRanges[s].m_min = 7;
    }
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
    const bool cuebid = call == m_callBack1 + 16;
    if (system.mIsEasternCuebids() && cuebid) {
        result.m_meaningCode = MC_EASTERN_CUEBID;
        result.m_secondCode = EXPLAIN_EASTERN_CUE_BID;
        result.m_gameForcing = true;
        w.m_hcpRange.m_min = 12;
        w.m_tpRange.m_min = 13;
        SetEverySuit(w, TRange(2, 5));
        return true;
    }
    if (system.mIsEasternCuebids() && call == BID(3, NOTRUMP) && o >= HEARTS) {
        result.m_meaningCode = MC_EASTERN_3NT;
        result.m_secondCode = EXPLAIN_EASTERN_3NT_BID;
        result.m_gameForcing = true;
        w.m_tpRange.m_min = 13;
        w.m_shownStrains[o] = true;
        SetEverySuit(w, TRange(2, 5));
        w.m_lengthRanges[o].m_min = 3;
        return true;
    }
    if (system.mIsWesternCuebids() && cuebid) {
        result.m_meaningCode = MC_WESTERN_CUEBID;
        result.m_secondCode = EXPLAIN_WESTERN_CUE_BID;
        result.m_gameForcing = true;
        w.m_hcpRange.m_min = 12;
        w.m_tpRange.m_min = 13;
        const int p = m_partnerShownLengths[o].m_min;
        SetEverySuit(w, TRange(2, 5));
        w.m_lengthRanges[o] = TRange(1, (o >= HEARTS ? 7 : 8) - p);
        return true;
    }
    return false;
}

bool CRespSuitSnapshot::mInterpretInvertedRaise(CEngineCallInfo& result, const TCall& call, CMeaning& w)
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
        w.m_tpRange = TRange(6, 9);
    }
    w.m_lengthRanges[HEARTS].m_max = 3;
    w.m_lengthRanges[SPADES].m_max = 3;
    return true;
}

// Over a two-suited overcall the opponents' suits carry the raises and the
// cue bids. When their shown meaning has no four-card suit, there is no
// suit to cue-bid or to jump in, and the rows that name one give way to
// the natural rows.
void CRespSuitSnapshot::mInterpretInvisibleCuebid(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const TSuit o = m_openingStrain;
    const TStrain s = StrainOf(call);
    const int p = m_partnerShownLengths[o].m_min;
    const CMeaning& rho = mRhoShown();
    int count = 0;
    TSuit first = NO_STRAIN;
    TSuit second = NO_STRAIN;
    TSuit side = NO_STRAIN;
    for (TSuit t = CLUBS; t <= SPADES; ++t) {
        if (rho.m_lengthRanges[t].m_min >= 4) {
            ++count;
            if (count == 1)
                first = t;
            else if (count == 2)
                second = t;
        } else if (t != o) {
            side = t;
        }
    }
    const bool twoSuits = count == 2;
    auto lowest = [this](TStrain t) { return m_lowestLegalBids[t]; };
    const bool jumpInTheirs =
        (first != NO_STRAIN && call == lowest(first) + 16) || (twoSuits && call == lowest(second) + 16);

    if (jumpInTheirs) {
        result.m_meaningCode = MC_SPLINTER;
        w.m_shownStrains[o] = true;
        w.m_lengthRanges[o].m_min = 8 - p;
        w.m_tpRange.m_min = o >= HEARTS || o >= s ? 13 : 15;
        w.m_lengthRanges[s].m_max = 1;
        return;
    }
    if (first != NO_STRAIN && call == lowest(first)) {
        result.m_meaningCode = MC_INVISIBLE_CUEBID;
        result.m_secondCode = EXPLAIN_INVISIBLE_CUEBID;
        result.m_forcing = true;
        w.m_shownStrains[o] = true;
        w.m_lengthRanges[o].m_min = 8 - p;
        w.m_tpRange.m_min = 10;
        return;
    }
    if (call == lowest(o) + 16 || call == lowest(o)) {
        result.m_meaningCode = MC_RAISE;
        w.m_shownStrains[o] = true;
        w.m_lengthRanges[o] = call == lowest(o) ? TRange(8 - p, 9 - p) : TRange(10 - p, 13);
        w.m_tpRange = TRange(6, 9);
        return;
    }
    if (call == PASS) {
        w.m_hcpRange.m_max = 9;
        return;
    }
    w.m_lengthRanges[o].m_max = 7 - p;
    if (twoSuits && call == lowest(second)) {
        result.m_meaningCode = MC_INVISIBLE_CUEBID;
        result.m_secondCode = EXPLAIN_INVISIBLE_CUEBID;
        result.m_forcing = true;
        w.m_shownStrains[side] = true;
        w.m_lengthRanges[side].m_min = 5;
        w.m_hcpRange.m_min = 10;
        return;
    }
    if (call == BID(2, NOTRUMP) || call == BID(3, NOTRUMP) || call == DOUBLE) {
        if (twoSuits)
            w.m_lengthRanges[side].m_max = 4;
        if (call == DOUBLE) {
            w.m_hcpRange.m_min = 10;
            return;
        }
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
        w.m_hcpRange = call == BID(2, NOTRUMP) ? TRange(10, 12) : TRange(13, 37);
        return;
    }
    if (call < BID(1, CLUBS))
        return;
    result.m_meaningCode = MC_NEW_SUIT;
    w.m_hcpRange.m_max = 9;
    w.m_tpRange.m_min = 6;
    w.m_shownStrains[s] = true;
    if (s <= SPADES)
        w.m_lengthRanges[s].m_min = call == lowest(s) ? 6 : 7;
}

// Over an unusual 2NT: 3C shows hearts, 3D spades, as a limit raise when
// the suit is partner's, as a five-card suit otherwise.
void CRespSuitSnapshot::mInterpretUnusualOverUnusual(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const TSuit o = m_openingStrain;
    const TSuit otherMajor = o == HEARTS ? SPADES : HEARTS;
    const int p = m_partnerShownLengths[o].m_min;
    auto showSuit = [&](TSuit t, const TRange& points, int ownLength, int secondCode) {
        result.m_meaningCode = t == o ? MC_RAISE : MC_NEW_SUIT;
        result.m_secondCode = secondCode;
        w.m_shownStrains[t] = true;
        w.m_tpRange = points;
        w.m_lengthRanges[t].m_min = t == o ? 8 - p : ownLength;
    };
    if (call == PASS) {
        w.m_tpRange.m_max = 12;
    } else if (call == DOUBLE) {
        w.m_tpRange.m_min = 13;
        w.m_lengthRanges[o].m_max = 7 - p;
        w.m_lengthRanges[otherMajor].m_max = 4;
    } else if (call == BID(3, CLUBS) || call == BID(3, DIAMONDS)) {
        showSuit(call == BID(3, CLUBS) ? HEARTS : SPADES, TRange(10, 12), 5, EXPLAIN_UNUSUAL_OVER_UNUSUAL);
    } else if (call == BID(3, HEARTS) || call == BID(3, SPADES)) {
        showSuit(BID_STRAIN(call), TRange(6, 9), 5, EXPLAIN_NATURAL);
    } else if (call >= BID(4, CLUBS) && call <= BID(4, SPADES)) {
        showSuit(BID_STRAIN(call), TRange(13, 37), 7, EXPLAIN_NATURAL);
    }
}

void CRespSuitSnapshot::mInterpretDouble(CEngineCallInfo& result, CMeaning& w)
{
    const CConventionSettings& system = mSystem();
    const bool negative = system.mIsNegativeDoublesOn() && mOvercallIsBid() &&
                          m_callBack1 <= system.mGetNegativeDoubleLimitCall() && mOvercallStrain() != NOTRUMP;
    auto negativeDouble = [&result] {
        result.m_meaningCode = MC_NEGATIVE_DOUBLE;
        result.m_secondCode = EXPLAIN_NEGATIVE;
        result.m_forcing = true;
    };
    if (negative && m_callBack1 == BID(1, SPADES) && m_unbidSuits[HEARTS]) {
        negativeDouble();
        w.m_shownStrains[HEARTS] = true;
        w.m_lengthRanges[HEARTS].m_min = 4;
        w.m_tpRange.m_min = 8;
        return;
    }
    if (negative && !system.mIsForumD()) {
        negativeDouble();
        if (system.mIsLaMajeure() && (m_callBack1 == BID(1, DIAMONDS) || m_callBack1 == BID(1, HEARTS))) {
            w.m_hcpRange = TRange(8, 11);
            w.m_lengthRanges[SPADES].m_max = 3;
            if (m_callBack1 == BID(1, DIAMONDS))
                w.m_lengthRanges[HEARTS].m_max = 3;
            return;
        }
        const bool heartsUnbid = m_unbidSuits[HEARTS];
        const bool spadesUnbid = m_unbidSuits[SPADES];
        if (!heartsUnbid && !spadesUnbid) {
            w.m_lengthRanges[DIAMONDS].m_min = 4;
            w.m_lengthRanges[CLUBS].m_min = 4;
        } else if (heartsUnbid && spadesUnbid) {
            if (m_callBack1 == BID(1, DIAMONDS)) {
                w.m_lengthRanges[HEARTS] = TRange(4, 4);
                w.m_lengthRanges[SPADES] = TRange(4, 4);
            }
        } else {
            w.m_lengthRanges[heartsUnbid ? HEARTS : SPADES] = TRange(4, 4);
        }
        // The points by the level of the overcall.
        if (m_callBack1 <= BID(1, SPADES))
            w.m_tpRange.m_min = 7;
        else if (m_callBack1 == BID(2, CLUBS) || (m_callBack1 == BID(2, DIAMONDS) && heartsUnbid && spadesUnbid))
            w.m_tpRange.m_min = 8;
        else
            w.m_tpRange.m_min = 11;
        return;
    }
    result.m_meaningCode = MC_PENALTY_DOUBLE;
    result.m_secondCode = EXPLAIN_FOR_PENALTY;
    w.m_hcpRange.m_min = 8;
}

void CRespSuitSnapshot::mInterpretOneNotrump(CEngineCallInfo& result, CMeaning& w)
{
    const CConventionSettings& system = mSystem();
    const TSuit o = m_openingStrain;
    const bool forcing = system.mIsForcing1NT();
    const bool semiforcing = system.mIsSemiforcing1NT();
    // Over partner's major: forcing or semi-forcing; a passed hand's 1NT
    // stays forcing only under the forcing 1NT, as a semi-forcing one.
    const bool overMajor = o >= HEARTS && m_callBack1 == PASS && !system.mIsAcol();
    const bool unpassed = m_numberOfCalls <= 3;
    if (overMajor && ((unpassed && (forcing || semiforcing)) || forcing)) {
        result.m_meaningCode = MC_FORCING_1NT;
        result.m_secondCode = unpassed && forcing ? EXPLAIN_FORCING : EXPLAIN_SEMI_FORCING;
        result.m_forcing = true;
        w.m_tpRange = TRange(6, 12);
        w.m_lengthRanges[o].m_max = 3;
        if (o == HEARTS)
            w.m_lengthRanges[SPADES].m_max = 3;
        return;
    }
    result.m_meaningCode = MC_NOTRUMP;
    w.m_hcpRange = TRange(6, system.mIsAcol() ? 9 : 10);
    if (m_lowestLegalBid < BID(1, NOTRUMP))
        for (TSuit t = BID_STRAIN(m_lowestLegalBid); t <= SPADES; ++t)
            w.m_lengthRanges[t].m_max = 3;
    const bool afterOneClubPass = m_openingBid == BID(1, CLUBS) && m_callBack1 == PASS;
    if (system.mIsLaMajeure() && afterOneClubPass) {
        mSetMinorsAndMajors(w, TRange(3, 4), TRange(2, 3));
        w.m_hcpRange = TRange(8, 10);
    } else if (system.mIsForumD() && afterOneClubPass) {
        w.m_lengthRanges[SPADES].m_max = 3;
        w.m_lengthRanges[HEARTS].m_max = 3;
        w.m_tpRange = TRange(8, 10);
        for (TSuit t = CLUBS; t <= SPADES; ++t)
            w.m_lengthRanges[t].m_min = 2;
    }
    if (mOvercallIsBid())
        w.m_stopperRanges[mOvercallStrain()].m_min = 1;
}

// A stopper in the opponent's suit for a notrump response over an overcall.
namespace {

void StopTheOvercall(CMeaning& w, TCall overcall, const CFixedLenVecSuit4<bool>& opponentBidSuits)
{
    if (overcall < BID(1, CLUBS))
        return;
    const TStrain strain = BID_STRAIN(overcall);
    if (strain <= SPADES && opponentBidSuits[strain])
        w.m_stopperRanges[strain].m_min = 2;
}

} // namespace

void CRespSuitSnapshot::mInterpretTwoNotrump(CEngineCallInfo& result, CMeaning& w)
{
    const CConventionSettings& system = mSystem();
    const TSuit o = m_openingStrain;
    const bool major = o >= HEARTS;
    if (system.mIsJacoby2NTOn() && major && m_callBack1 == PASS) {
        result.m_meaningCode = MC_RAISE;
        result.m_secondCode = EXPLAIN_JACOBY;
        result.m_gameForcing = true;
        w.m_tpRange.m_min = 13;
        w.m_lengthRanges[o].m_min = 4;
        w.m_shownStrains[NOTRUMP] = false;
        w.m_shownStrains[o] = true;
        return;
    }
    result.m_meaningCode = MC_NOTRUMP;
    if (system.mIsAcol()) {
        w.m_hcpRange = TRange(11, 12);
        return;
    }
    if (system.mIsForumD() || system.mIsLaMajeure()) {
        w.m_hcpRange = TRange(11, 12);
        mSetMinorsAndMajors(w, system.mIsForumD() ? TRange(2, 5) : TRange(2, 4), TRange(2, 3));
        if (major)
            w.m_lengthRanges[o].m_max = 2;
        return;
    }
    if (system.mIsInvitationalJumpTo2NT()) {
        w.m_hcpRange = TRange(10, 12);
        w.m_tpRange.m_max = 13;
    } else if (mIsPassedHand() || m_callBack1 != PASS) {
        w.m_hcpRange = TRange(11, 12);
    } else {
        w.m_hcpRange = TRange(13, 15);
        result.m_gameForcing = true;
    }
    for (TSuit t = CLUBS; t <= SPADES; ++t)
        w.m_lengthRanges[t] = t >= HEARTS && t > o ? TRange(2, 3) : TRange(2, 4);
    if (major)
        w.m_lengthRanges[o].m_max = 2;
    else
        w.m_lengthRanges[o].m_max = 5;  // the tree bids 2NT with five cards in partner's minor
    StopTheOvercall(w, m_callBack1, m_opponentBidSuits);
}

void CRespSuitSnapshot::mInterpretThreeNotrump(CEngineCallInfo& result, CMeaning& w)
{
    const CConventionSettings& system = mSystem();
    const TSuit o = m_openingStrain;
    const bool major = o >= HEARTS;
    result.m_meaningCode = MC_NOTRUMP;
    if (system.mIsAcol()) {
        w.m_hcpRange = TRange(13, 15);
        return;
    }
    if (system.mIsForumD() || system.mIsLaMajeure()) {
        w.m_hcpRange = system.mIsForumD() ? TRange(13, 14) : TRange(13, 15);
        mSetMinorsAndMajors(w, system.mIsForumD() ? TRange(2, 5) : TRange(2, 4), TRange(2, 3));
        if (major)
            w.m_lengthRanges[o].m_max = 2;
        return;
    }
    if (m_callBack1 != PASS) {
        w.m_hcpRange = TRange(13, 16);
        for (TSuit t = CLUBS; t <= SPADES; ++t)
            w.m_lengthRanges[t].m_min = 2;
        if (major)
            w.m_lengthRanges[o].m_max = 2;
        StopTheOvercall(w, m_callBack1, m_opponentBidSuits);
        return;
    }
    w.m_hcpRange = TRange(16, 18);
    SetEverySuit(w, TRange(3, 4));
    if (major)
        w.m_lengthRanges[o].m_min = 2;
}

// A raise of partner's suit, by the number of levels it jumps.
void CRespSuitSnapshot::mInterpretRaise(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const CConventionSettings& system = mSystem();
    const TSuit o = m_openingStrain;
    const bool acol = system.mIsAcol();
    const bool forumD = system.mIsForumD();
    const bool laMajeure = system.mIsLaMajeure();
    result.m_meaningCode = MC_RAISE;
    if (o >= HEARTS && mIsNaturalLowOvercall() && system.mIsLimitRaisePlusCuebid()) {
        if (call == m_openingBid + 32) {
            result.m_meaningCode = MC_WEAK_JUMP_RAISE;
            result.m_secondCode = EXPLAIN_WEAK;
            w.m_tpRange = TRange(3, 8);
            w.m_lengthRanges[o] = TRange(4, 4);
            return;
        }
        if (call == m_openingBid + 48) {
            result.m_secondCode = EXPLAIN_WEAK;
            w.m_tpRange = TRange(3, 12);
            w.m_lengthRanges[o].m_min = 4;
            return;
        }
    }
    const int jumps = (call - m_lowestLegalBids[o]) / 16 + 1;
    TRange& trumps = w.m_lengthRanges[o];
    if (o <= DIAMONDS) {
        if (jumps == 1) {
            trumps.m_min = 4;
            w.m_tpRange.m_max = 10;
        } else if (jumps == 2) {
            trumps.m_min = 5;
            w.m_tpRange = laMajeure || forumD ? TRange(11, 12) : TRange(13, 16);
        } else if (jumps == 3 && laMajeure) {
            trumps.m_min = 7;
            w.m_hcpRange.m_max = 12;
            w.m_tpRange.m_min = 13;
        } else {
            w.m_tpRange.m_min = 12;
            trumps.m_min = 5;
        }
        return;
    }
    if (jumps == 1) {
        trumps.m_min = acol ? 4 : 3;
        w.m_tpRange.m_max = 10;
    } else if (jumps == 2) {
        if (acol) {
            trumps.m_min = 4;
            w.m_tpRange = TRange(10, 12);
        } else if (BID(2, o) < m_callBack1) {
            trumps.m_min = 3;
            w.m_tpRange.m_min = 10;
        } else if (system.mIsLimitRaises()) {
            trumps.m_min = 3;
            w.m_tpRange = TRange(10, 12);
            result.m_secondCode = EXPLAIN_LIMIT_MAJOR_RAISE;
        } else {
            if (laMajeure || forumD) {
                w.m_tpRange = TRange(11, 12);
            } else if (mIsPassedHand() || m_callBack1 != PASS) {
                w.m_tpRange = TRange(10, 12);
            } else {
                w.m_tpRange = TRange(13, 15);
                result.m_gameForcing = true;
            }
            trumps.m_min = forumD ? 4 : 3;
        }
    } else if (jumps == 3) {
        if (laMajeure) {
            trumps.m_min = 3;
            w.m_tpRange = TRange(13, 15);
            w.m_hcpRange.m_max = 12;
        } else if (acol || forumD) {
            trumps.m_min = 4;
            w.m_tpRange = TRange(13, 14);
        } else if (m_callBack1 != PASS) {
            trumps.m_min = 4;
            w.m_tpRange.m_min = 10;
        } else {
            trumps.m_min = 5;
            w.m_tpRange = TRange(6, 12);
        }
    }
}

// A bid in the opponent's suit.
void CRespSuitSnapshot::mInterpretOpponentsSuit(CEngineCallInfo& result, const TCall&, CMeaning& w)
{
    const CConventionSettings& system = mSystem();
    const TSuit o = m_openingStrain;
    const TStrain s = mOvercallStrain();
    w.m_shownStrains[s] = false;
    if (system.mIsLaMajeure()) {
        result.m_meaningCode = MC_OPPONENTS_SUIT_CUEBID;
        result.m_secondCode = EXPLAIN_ASKING_FOR_STOPPER;
        result.m_forcing = true;
        w.m_hcpRange = TRange(11, 15);
        for (TSuit t = CLUBS; t <= SPADES; ++t)
            if (t != o)
                w.m_lengthRanges[t] = t <= DIAMONDS ? TRange(2, 4) : TRange(2, 3);
        w.m_lengthRanges[o].m_max = 5;
        return;
    }
    if (mIsNaturalLowOvercall() && system.mIsLimitRaisePlusCuebid()) {
        result.m_meaningCode = MC_LIMIT_RAISE_CUEBID;
        result.m_secondCode = EXPLAIN_CUEBID_SHOWING_LIMIT_RAISE;
        result.m_forcing = true;
        w.m_shownStrains[o] = true;
        w.m_tpRange.m_min = 10;
        w.m_lengthRanges[o].m_min = 3;
        return;
    }
    result.m_meaningCode = MC_OPPONENTS_SUIT_CUEBID;
    result.m_secondCode = EXPLAIN_GAME_FORCING_CUEBID;
    result.m_gameForcing = true;
    w.m_tpRange.m_min = 13;
}

// A new suit, with a jump or without.
void CRespSuitSnapshot::mInterpretNewSuit(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const CConventionSettings& system = mSystem();
    const TSuit o = m_openingStrain;
    const TStrain s = BID_STRAIN(call);
    const int level = BID_LEVEL(call);
    const TCall e = m_lowestLegalBid;
    TRange& length = w.m_lengthRanges[s];
    result.m_meaningCode = MC_NEW_SUIT;
    result.m_forcing = call < BID(4, HEARTS);

    if (call >= e + 16) {
        const int jumps = (call - e) / 16;
        if (jumps >= 2) {
            result.m_secondCode = EXPLAIN_WEAK_JUMP_SHIFT;
            result.m_forcing = false;
            length.m_min = 7;
            w.m_hcpRange = TRange(2, 7);
            w.m_tpRange.m_min = 5;
            w.m_tricksX2Range.m_min = 2 * level + 4;
            return;
        }
        if (system.mIsWeakJumpShifts()) {
            result.m_secondCode = EXPLAIN_WEAK_JUMP_SHIFT;
            if (level <= 4) {
                result.m_forcing = false;
                length.m_min = level == 2 ? 6 : 7;
                w.m_hcpRange = level == 2 ? TRange(2, 5) : TRange(2, 7);
                w.m_tpRange.m_min = level == 2 ? 4 : 5;
                if (level == 4)
                    w.m_tricksX2Range.m_min = 12;
            }
            return;
        }
        if (system.mIsLaMajeure()) {
            if (mIsPassedHand()) {
                w.m_tpRange.m_min = 12;
                length.m_min = s >= HEARTS ? 5 : 3;
                if (o >= HEARTS)
                    w.m_lengthRanges[o].m_min = 3;
            } else {
                length.m_min = 5;
                w.m_hcpRange.m_min = 13;
                w.m_tpRange.m_min = 17;
                result.m_gameForcing = true;
            }
            return;
        }
        if (mIsPassedHand()) {
            w.m_tpRange.m_min = 13;
            length.m_min = s >= HEARTS ? 5 : 6;
        } else {
            w.m_tpRange.m_min = 19;
            length.m_min = system.mIsForumD() ? 6 : 4;
        }
        return;
    }

    const bool fiveCards = call >= BID(2, HEARTS) ||
                           (call == BID(1, SPADES) && system.mIsNegativeDoublesOn() && m_callBack1 == BID(1, HEARTS));
    length.m_min = fiveCards ? 5 : 4;
    if (call == BID(1, DIAMONDS) && m_openingBid == BID(1, CLUBS))
        w.m_lengthRanges[DIAMONDS].m_min = 4;
    if (level >= 2 && m_callBack1 == PASS) {
        if (mIsTwoOverOne(call, true)) {
            w.m_hcpRange.m_min = 10;
            w.m_tpRange.m_min = 13;
        } else {
            w.m_tpRange.m_min = 10;
            if (system.mIsLaMajeure())
                w.m_hcpRange.m_min = 10;
        }
    } else if (level >= 2 && mOvercallIsBid()) {
        if (level == 2) {
            w.m_tpRange.m_min = 8;
        } else {
            w.m_tpRange.m_min = 11;
            w.m_hcpRange.m_min = 9;
        }
    }
}
