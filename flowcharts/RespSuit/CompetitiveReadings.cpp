// The readings after a one-level opening in competition: after a double of
// the opening, over two-suited overcalls, and the doubles.

#include "flowcharts/RespSuit/RespSuit.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>

// After the right-hand opponent doubled partner's opening. P is partner's
// shown length in the suit.
void CRespSuitSnapshot::mInterpretAfterDouble(CEngineCallInfo& result, const TCall& call, CMeaning& w,
                                              CMeaningList& more)
{
    // The meaning in w is narrowed only where the call says something, and each matching section
    // returns. The order matters: Truscott 2NT must be recognised before the general notrump
    // section, and the jumps before the plain new suits.
    const CConventionSettings& system = mSystem();
    const TSuit o = m_openingStrain;
    const bool major = o >= HEARTS;
    const int p = m_partnerShownLengths[o].m_min;
    const TCall z = m_callBack2;
    const TStrain s = mStrainOf(call);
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
        // Redoubling denies a fit. Opposite a minor shown as three cards the limit is 7 - 3 = 4,
        // one short of eight together.
        w.m_lengthRanges[o].m_max = major ? 3 : 7 - p;
        // Or 10 points with fewer HCP.
        CMeaning points = w;
        // The copy is taken after the length limit is set, so both alternatives carry it; only the
        // strength requirement moves from HCP to total points.
        points.m_hcpRange.m_min = 0;
        points.m_tpRange.m_min = 10;
        more.mAdd(points);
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
                w.m_tpRange = TRange(kLightRaiseMinPoints, 10);
            } else if (level == 3) {
                if (truscott) {
                    // This matches mOrvik1XDblMajor, which jumps to three on exactly four trumps,
                    // a short suit and few points.
                    w.m_lengthRanges[o] = TRange(4, 4);
                    w.m_tpRange = TRange(4, 7);
                } else if (limit) {
                    w.m_tpRange = TRange(10, 12);
                } else {
                    w.m_tpRange.m_min = 13;
                }
            } else if (level == 4) {
                if (truscott) {
                    // With Truscott in use the stronger four-card raises go through 2NT, leaving
                    // the direct jump to game as a weak hand with long trumps.
                    w.m_lengthRanges[o].m_min = 5;
                    w.m_tpRange.m_max = 9;
                } else if (limit) {
                    w.m_tpRange.m_min = 12;
                } else {
                    // Without limit raises three of the major already shows 13 or more, so the
                    // jump to game takes the 10 to 12 range.
                    w.m_tpRange = TRange(10, 12);
                    w.m_lengthRanges[o].m_min = 4;
                }
            }
            return;
        }
        // The raise of a minor wants eight cards together.
        w.m_lengthRanges[o].m_min = std::min(5, 8 - p);
        // The length set above is 5 opposite a three-card minor and 4 opposite a four-card one;
        // the cap keeps it at 5 even when partner has shown only two.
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
            w.m_tpRange = TRange(kLightRaiseMinPoints, 10);
            // This replaces the length computed above, because mOrvik1XDbl2Test lets a four-card
            // raise through even when eight cards together are not assured.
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
        // A major above the opening could have been shown at the one level, so bidding notrump
        // limits it to three cards. After 1H, 1NT shows two or three spades but leaves hearts at
        // two to six.
        for (TSuit t = CLUBS; t <= SPADES; ++t)
            w.m_lengthRanges[t] = t >= HEARTS && t > o ? TRange(2, 3) : TRange(2, level == 1 ? 6 : 5);
        if (level == 1) {
            w.m_tpRange = TRange(7, 10);
            w.m_hcpRange.m_min = 6;
        } else if (level == 2) {
            // The lower bid is the stronger one here: 2NT starts at 16 with no upper limit set,
            // while 3NT is confined to 13 to 15.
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
    // The weak jumps by the HCP, as the tree makes them.
    if (call > z + 16 && call < z + 32) {
        // Adding 16 raises a bid one level, so the window holds the single jumps: after 1H these
        // are 2S, 3C and 3D, while 2C lies below it.
        result.m_secondCode = EXPLAIN_WEAK_JUMP_SHIFT;
        w.m_lengthRanges[s].m_min = 6;
        w.m_hcpRange = TRange(2, 7);
        return;
    }
    if (call > z + 32 && call < z + 48 && !major) {
        result.m_secondCode = EXPLAIN_WEAK_JUMP_SHIFT;
        w.m_lengthRanges[s].m_min = 7;
        w.m_hcpRange = TRange(2, 7);
        return;
    }
    // With splinters off, a double jump over a major falls through to the new-suit section and is
    // read there as a seven-card suit.
    if (call > z + 32 && call < z + 48 && system.mIsSplintersOn()) {
        result.m_meaningCode = MC_SPLINTER;
        result.m_secondCode = EXPLAIN_SPLINTER_BID;
        result.m_gameForcing = true;
        // The bid suit was marked as shown above; a splinter is short in it, so the mark has to
        // move to partner's suit.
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

// Over a two-suited overcall the opponents' suits carry the raises and the
// cue bids. When their shown meaning has no four-card suit, there is no
// suit to cue-bid or to jump in, and the rows that name one give way to
// the natural rows.
void CRespSuitSnapshot::mInterpretInvisibleCuebid(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const TSuit o = m_openingStrain;
    const TStrain s = mStrainOf(call);
    const int p = m_partnerShownLengths[o].m_min;
    const CMeaning& rho = mRhoShown();
    int count = 0;
    TSuit first = CMeaning::NO_STRAIN;
    TSuit second = CMeaning::NO_STRAIN;
    TSuit side = CMeaning::NO_STRAIN;
    for (TSuit t = CLUBS; t <= SPADES; ++t) {
        // The loop runs upward, so first is the lower and second the higher of their suits. A
        // remaining suit that is not partner's becomes side.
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
    // Exactly two suits are required. Two others then remain and at most one is partner's, so both
    // second and side are valid suits whenever this is true; code that indexes with side relies on
    // it.
    const bool twoSuits = count == 2;
    auto lowest = [this](TStrain t) { return m_lowestLegalBids[t]; };
    const bool jumpInTheirs =
        (first != CMeaning::NO_STRAIN && call == lowest(first) + 16) || (twoSuits && call == lowest(second) + 16);

    if (jumpInTheirs) {
        result.m_meaningCode = MC_SPLINTER;
        w.m_shownStrains[o] = true;
        w.m_lengthRanges[o].m_min = 8 - p;
        // A major fit, or a jump in a suit ranking below partner's minor, needs 13 points. A jump
        // above the minor takes 15, as when 1D is followed by a jump in spades.
        w.m_tpRange.m_min = o >= HEARTS || o >= s ? 13 : 15;
        w.m_lengthRanges[s].m_max = 1;
        return;
    }
    // The cheaper cue bid supports partner and the dearer one, read further down, shows the fourth
    // suit. After 1S with both minors shown against it, 3C promises spade support and 3D five
    // hearts.
    if (first != CMeaning::NO_STRAIN && call == lowest(first)) {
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
        // The total number of trumps sets the level on the same 6 to 9 points. Opposite five
        // cards, the cheapest raise shows three or four and the jump at least five.
        w.m_lengthRanges[o] = call == lowest(o) ? TRange(8 - p, 9 - p) : TRange(10 - p, 13);
        w.m_tpRange = TRange(6, 9);
        return;
    }
    // Pass has to be read before the length limit below, because a weak hand may pass with a fit.
    if (call == PASS) {
        w.m_hcpRange.m_max = 9;
        return;
    }
    // The calls that show a fit have all returned, so whatever follows denies eight cards
    // together.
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
        // A hand with five cards in the remaining suit could have used the higher cue bid. The
        // guard also keeps side from being used as an index when it may not name a suit.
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
    // Calls that are not bids leave here with only the denied fit recorded.
    if (!IsBid(call))
        return;
    result.m_meaningCode = MC_NEW_SUIT;
    // Hands with 10 HCP have the cue bid for the fourth suit, so a direct new suit is limited and
    // is not marked forcing.
    w.m_hcpRange.m_max = 9;
    w.m_tpRange.m_min = 6;
    w.m_shownStrains[s] = true;
    // A notrump bid other than 2NT or 3NT can come this far, and it has no suit length to set.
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
    // The length passed in counts only for a suit that is not partner's. For partner's suit the
    // length completes eight cards, so opposite five it is three.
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
        // The double denies a fit and a five-card other major, since either could have been shown
        // through 3C or 3D.
        w.m_tpRange.m_min = 13;
        w.m_lengthRanges[o].m_max = 7 - p;
        w.m_lengthRanges[otherMajor].m_max = 4;
    } else if (call == BID(3, CLUBS) || call == BID(3, DIAMONDS)) {
        showSuit(call == BID(3, CLUBS) ? HEARTS : SPADES, TRange(10, 12), 5, EXPLAIN_UNUSUAL_OVER_UNUSUAL);
    } else if (call == BID(3, HEARTS) || call == BID(3, SPADES)) {
        // Bidding the major directly is weaker than showing it through a minor: 6 to 9 points
        // against 10 to 12.
        showSuit(BID_STRAIN(call), TRange(6, 9), 5, EXPLAIN_NATURAL);
    } else if (call >= BID(4, CLUBS) && call <= BID(4, SPADES)) {
        // At the four level a suit of one's own needs seven cards, but partner's suit still needs
        // only enough for eight together. Calls outside these branches leave the meaning as it
        // was.
        showSuit(BID_STRAIN(call), TRange(13, 37), 7, EXPLAIN_NATURAL);
    }
}

void CRespSuitSnapshot::mInterpretDouble(CEngineCallInfo& result, CMeaning& w)
{
    const CConventionSettings& system = mSystem();
    const bool negative = mNegativeDoubleApplies();
    auto negativeDouble = [&result] {
        result.m_meaningCode = MC_NEGATIVE_DOUBLE;
        result.m_secondCode = EXPLAIN_NEGATIVE;
        result.m_forcing = true;
    };
    // This comes before the Forum D check, so the double of 1S is read as negative in that system
    // too.
    if (negative && m_callBack1 == BID(1, SPADES) && m_unbidSuits[HEARTS]) {
        negativeDouble();
        w.m_shownStrains[HEARTS] = true;
        w.m_lengthRanges[HEARTS].m_min = 4;
        w.m_tpRange.m_min = 7;
        return;
    }
    if (negative && !system.mIsForumD()) {
        negativeDouble();
        const bool heartsUnbid = m_unbidSuits[HEARTS];
        const bool spadesUnbid = m_unbidSuits[SPADES];
        // With both majors already bid, the double can only point to the minors.
        if (!heartsUnbid && !spadesUnbid) {
            w.m_lengthRanges[DIAMONDS].m_min = 4;
            w.m_lengthRanges[CLUBS].m_min = 4;
        } else if (heartsUnbid && spadesUnbid) {
            // Only over 1D does the double promise both majors. Over other overcalls mNegDbl2Test
            // accepts either one, and separate length ranges cannot say "one or the other", so the
            // lengths stay open.
            if (m_callBack1 == BID(1, DIAMONDS)) {
                w.m_lengthRanges[HEARTS] = TRange(4, 4);
                w.m_lengthRanges[SPADES] = TRange(4, 4);
            }
        } else {
            // A single unbid major is read as exactly four cards, the length mNegDbl2Test demands.
            w.m_lengthRanges[heartsUnbid ? HEARTS : SPADES] = TRange(4, 4);
        }
        mSetNegativeDoublePoints(w);
        return;
    }
    result.m_meaningCode = MC_PENALTY_DOUBLE;
    result.m_secondCode = EXPLAIN_FOR_PENALTY;
    // Forum D's double where the others play it negative: the tree doubles
    // on the negative double's points, counted with the shape.
    if (negative && system.mIsForumD())
        mSetNegativeDoublePoints(w);
    else
        w.m_hcpRange.m_min = 7;
}

// The negative double's points by the level of the overcall.
void CRespSuitSnapshot::mSetNegativeDoublePoints(CMeaning& w) const
{
    // These floors follow mNegDbl3Test and should change with it. Its 8-point doubles need a cheap
    // answer in each unbid suit: 2C allows that, and 2D does only with both majors unbid. After 1S
    // (2D), clubs would have to be bid at the three level, so the floor is 11.
    if (m_callBack1 <= BID(1, SPADES))
        w.m_tpRange.m_min = 7;
    else if (m_callBack1 == BID(2, CLUBS) ||
             (m_callBack1 == BID(2, DIAMONDS) && m_unbidSuits[HEARTS] && m_unbidSuits[SPADES]))
        w.m_tpRange.m_min = 8;
    else
        w.m_tpRange.m_min = 11;
}
