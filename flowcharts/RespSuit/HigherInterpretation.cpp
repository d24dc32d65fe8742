// What a response to an opening above 1S shows: preempts, Benjamin and
// Acol twos and La Majeure's twos. Every call after an opening at the four
// level or higher is the constructive chart's.

#include "flowcharts/RespSuit/RespSuit.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// Turns a response to a higher opening into point ranges, suit lengths and aces.
// mInterpretHigherOpening is the entry: it splits on the opening level, then on the system, and
// hands two-level openings to one reader that fills a shared meaning, which the entry stores in
// the result at the end. The reader for Acol twos may decline by returning false, and the next
// reader then starts from the same meaning, so it must decline before writing anything. The two
// small predicates tell whether 2C is artificial and whether the opponent has left it undisturbed.
bool CRespSuitSnapshot::mIsArtificial2C() const
{
    const CConventionSettings& system = mSystem();
    return m_openingBid == BID(2, CLUBS) && !system.mIsBenjamin() &&
           (system.mIsAcol() || system.mIsForumD() || system.mIsWeakTwos());
}

// Pass and double take up no bidding space; any overcall makes this false.
bool CRespSuitSnapshot::mIsStrong2CAuction() const
{
    return m_callBack1 <= DOUBLE && mIsArtificial2C();
}

// The order of the systems matters. Benjamin claims 2C and 2D before Acol or La Majeure is asked,
// Acol then takes its twos other than 2C, and whatever is still unread goes to La Majeure or to
// the general two-bid reader.
void CRespSuitSnapshot::mInterpretHigherOpening(CEngineCallInfo& result, const TCall& call,
                                                const CChartContext& context)
{
    const CConventionSettings& system = mSystem();
    if (m_openingLevel == 3) {
        mInterpretAfterPreempt(result, call);
        return;
    }
    if (m_openingLevel >= 4) {
        mDelegateInterpretation<CConstr1Snapshot>(result, call, context);
        return;
    }
    CMeaning w;
    CMeaningList more;
    // Benjamin covers only the two minors; its 2H and 2S fall through to the systems below.
    const bool minorTwo = m_openingBid == BID(2, CLUBS) || m_openingBid == BID(2, DIAMONDS);
    bool read = false;
    if (system.mIsBenjamin() && minorTwo) {
        mInterpretAfterBenjamin(result, call, w);
        read = true;
    } else if (system.mIsAcol() && m_openingBid != BID(2, CLUBS)) {
        read = mInterpretAfterAcolTwo(result, call, w);
    }
    if (!read && system.mIsLaMajeure())
        mInterpretLaMajeureTwo(result, call, w, more);
    else if (!read)
        mInterpretAfterTwoBid(result, call, w, more);
    result.mSetMeaning(w);
    result.m_alternatives.mAddList(more);
}

// Over a preempt: Pass, double and redouble say nothing of the hand.
void CRespSuitSnapshot::mInterpretAfterPreempt(CEngineCallInfo& result, const TCall& call)
{
    const TSuit o = m_openingStrain;
    if (call == PASS || call == REDOUBLE)
        return;
    if (call == DOUBLE) {
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
        return;
    }
    CMeaning w;
    const TStrain s = BID_STRAIN(call);
    if (call == BID(3, NOTRUMP)) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_hcpRange.m_min = 16;
        w.m_shownStrains[NOTRUMP] = true;
        if (o >= HEARTS)
            w.m_lengthRanges[o].m_max = 2;
        // NOTRUMP here means that no suit was overcalled, and the loop over the four suits never
        // matches it. After 3H and an overcall of 3S, 3NT promises a stopper value of 2 in spades
        // and 1 in each minor.
        const TStrain overcall = mOvercallIsBid() ? mOvercallStrain() : NOTRUMP;
        for (TSuit t = CLUBS; t <= SPADES; ++t)
            if (t != o)
                w.m_stopperRanges[t].m_min = t == overcall ? 2 : 1;
    } else if (s <= SPADES && s != o) {
        // A new suit shows seven cards and at most two of partner's.
        result.m_meaningCode = MC_NEW_SUIT;
        w.m_lengthRanges[s].m_min = 7;
        w.m_lengthRanges[o].m_max = 2;
        w.m_shownStrains[s] = true;
    } else if (s == o && o <= DIAMONDS && (BID_LEVEL(call) == 4 || BID_LEVEL(call) == 5)) {
        result.m_meaningCode = MC_RAISE;
        w.m_shownStrains[o] = true;
        w.m_lengthRanges[o].m_min = 3;
    } else if (s == o && o >= HEARTS && BID_LEVEL(call) == 4) {
        // Two cards are enough to raise a major to game, where a minor raise promises three.
        result.m_meaningCode = MC_RAISE;
        w.m_lengthRanges[o].m_min = 2;
        w.m_shownStrains[o] = true;
    }
    result.mSetMeaning(w);
    // Game in partner's suit is also raised on the tricks alone, however
    // short the hand is in it.
    const bool game = s == o && (BID_LEVEL(call) == 5 || (BID_LEVEL(call) == 4 && o >= HEARTS));
    if (game) {
        // The copy keeps the rest of the meaning and drops only the trump minimum. So 5C over 3C
        // reads as three or more clubs, or as any club length, while 4C, short of game, keeps the
        // single reading.
        CMeaning onTricks = w;
        onTricks.m_lengthRanges[o].m_min = 0;
        result.mAddMeaning(onTricks);
    }
}

// The caller sends only 2C and 2D here, so an opening that is not 2D is 2C.
void CRespSuitSnapshot::mInterpretAfterBenjamin(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const bool laMajeure = mSystem().mIsLaMajeure();
    const bool after2D = m_openingBid == BID(2, DIAMONDS);
    if (after2D && laMajeure) {
        const int level = BID_LEVEL(call);
        const TStrain s = IsBid(call) ? BID_STRAIN(call) : NOTRUMP;
        // Ace-showing steps, or a six-card suit with no ace or one.
        if ((level == 3 && s >= DIAMONDS && s <= SPADES) || (level == 4 && s <= SPADES)) {
            // 3C is missing from these suit bids because it is one of the ace-showing steps below.
            // The four level shows one ace and more strength, the three level none.
            result.m_meaningCode = MC_NEW_SUIT;
            w.m_shownStrains[s] = true;
            w.m_lengthRanges[s].m_min = 6;
            w.m_hcpRange.m_min = level == 3 ? 5 : 9;
            w.m_tpRange.m_min = level == 3 ? 8 : 12;
            w.m_aceCount = level == 3 ? TRange(0, 0) : TRange(1, 1);
            return;
        }
        if (call == PASS)
            return;
        result.m_meaningCode = MC_ACE_SHOWING_RESPONSE;
        result.m_secondCode = EXPLAIN_ACE_SHOWING;
        result.m_forcing = true;
        // The steps sort by strength and aces: 2H and 2S stay below 8 HCP with no ace and one ace,
        // 2NT and 3C do the same from 8 up, and 3NT shows two. 2S starts at 4 because the ace
        // alone is worth that. Other calls get the codes without ranges.
        if (call == BID(2, HEARTS)) {
            w.m_hcpRange.m_max = 7;
            w.m_aceCount = TRange(0, 0);
        } else if (call == BID(2, SPADES)) {
            w.m_hcpRange = TRange(4, 7);
            w.m_aceCount = TRange(1, 1);
        } else if (call == BID(2, NOTRUMP)) {
            w.m_hcpRange.m_min = 8;
            w.m_aceCount = TRange(0, 0);
        } else if (call == BID(3, CLUBS)) {
            w.m_hcpRange.m_min = 8;
            w.m_aceCount = TRange(1, 1);
        } else if (call == BID(3, NOTRUMP)) {
            w.m_hcpRange.m_min = 8;
            w.m_aceCount = TRange(2, 2);
        }
        return;
    }
    // The negative is the cheapest suit bid over the opening.
    const TCall relay = after2D ? BID(2, HEARTS) : BID(2, DIAMONDS);
    if (call == relay) {
        result.m_meaningCode = MC_ARTIFICIAL_RESPONSE;
        result.m_secondCode = EXPLAIN_NEGATIVE_RESPONSE;
        // After 2D La Majeure has already returned above, so the only relay left without a ceiling
        // is its 2D over 2C. Elsewhere 7 HCP is the ceiling because the positive responses below
        // start at 8.
        if (after2D || !laMajeure)
            w.m_hcpRange.m_max = 7;
        return;
    }
    if (!IsBid(call))
        return;
    const TStrain s = BID_STRAIN(call);
    w.m_hcpRange.m_min = 8;
    w.m_shownStrains[s] = true;
    if (s == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        // No void and no five-card suit, since five cards would be shown by bidding the suit.
        for (TSuit t = CLUBS; t <= SPADES; ++t)
            w.m_lengthRanges[t] = TRange(1, 4);
        return;
    }
    result.m_meaningCode = MC_NEW_SUIT;
    // Partner's own strain is not treated apart: 3C over 2C shows five clubs like any other suit.
    w.m_lengthRanges[s].m_min = 5;
}

// Acol twos in 2D, 2H and 2S: the multi, or a strong two. False for a raise
// to the four level or higher, which the other systems' rules read.
bool CRespSuitSnapshot::mInterpretAfterAcolTwo(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const CConventionSettings& system = mSystem();
    const TSuit o = m_openingStrain;
    if (m_openingBid == BID(2, DIAMONDS) && (system.mIsMulti() || system.mIsMiniMulti() || system.mIsMultiRoman())) {
        // Sets both codes at once. A call that matches none of the branches leaves them untouched.
        auto multi = [&result](int secondCode) {
            result.m_meaningCode = MC_MULTI_RESPONSE;
            result.m_secondCode = secondCode;
        };
        if (call == BID(2, HEARTS)) {
            multi(EXPLAIN_WEAK);
            w.m_tpRange.m_max = 16;
        } else if (call == BID(2, SPADES)) {
            // Takes the 14 to 16 point hands with hearts and short spades out of 2H, whose range
            // goes up to 16 as well.
            multi(EXPLAIN_SHOWING_HEARTS_DENYING_SPADES);
            w.m_shownStrains[HEARTS] = true;
            w.m_lengthRanges[HEARTS].m_min = 3;
            w.m_lengthRanges[SPADES].m_max = 2;
            w.m_tpRange = TRange(14, 16);
        } else if (call == BID(2, NOTRUMP)) {
            multi(EXPLAIN_FORCING);
            w.m_tpRange = TRange(14, 22);
        } else if (call == BID(4, CLUBS) || call == BID(4, DIAMONDS)) {
            multi(EXPLAIN_SHOWING_BOTH_MAJORS);
            w.m_tpRange.m_min = 17;
            w.m_lengthRanges[SPADES].m_min = 3;
            w.m_lengthRanges[HEARTS].m_min = 3;
        }
        // True even for a call without a code, so no other system's rules read a response to the
        // multi.
        return true;
    }
    const TStrain s = IsBid(call) ? BID_STRAIN(call) : NOTRUMP;
    // Leaves before result or w is touched, as the caller passes both on to the next reader. 4H
    // over 2H takes this exit.
    if (s == o && call > BID(3, o))
        return false;
    if (call == BID(3, o)) {
        result.m_meaningCode = MC_RAISE;
        w.m_shownStrains[o] = true;
        w.m_lengthRanges[o].m_min = 3;
        // A raise to three denies a void in the side suits.
        for (TSuit t = CLUBS; t <= SPADES; ++t)
            if (t != o)
                w.m_lengthRanges[t].m_min = 1;
        return true;
    }
    if (!IsBid(call) || s != NOTRUMP) {
        // Pass, double, redouble and the new suits.
        result.m_meaningCode = MC_NEW_SUIT;
        if (s <= SPADES) {
            // A bid more than one level above the opening is a jump. Over 2H the limit is 3H, so
            // 3S is a jump and needs six cards and 9 HCP, while 3C and 2S need five and 7.
            const bool jump = call > m_openingBid + 16;
            w.m_shownStrains[s] = true;
            w.m_lengthRanges[s].m_min = jump ? 6 : 5;
            w.m_hcpRange.m_min = jump ? 9 : 7;
        }
        return true;
    }
    if (call == BID(2, NOTRUMP) || call == BID(3, NOTRUMP)) {
        // 2NT is the negative, whatever the trumps.
        result.m_meaningCode = MC_NOTRUMP;
        // With three of partner's suit the hand would raise instead.
        if (call == BID(3, NOTRUMP))
            w.m_lengthRanges[o].m_max = 2;
        w.m_hcpRange = call == BID(3, NOTRUMP) ? TRange(10, 12) : TRange(0, 5);
    }
    return true;
}

void CRespSuitSnapshot::mInterpretLaMajeureTwo(CEngineCallInfo& result, const TCall& call, CMeaning& w,
                                               CMeaningList& more)
{
    const TSuit o = m_openingStrain;
    if (m_openingBid == BID(2, CLUBS)) {
        if (call == PASS)
            return;
        result.m_meaningCode = MC_ACE_SHOWING_RESPONSE;
        result.m_secondCode = EXPLAIN_ACE_SHOWING;
        result.m_forcing = true;
        // 2D denies an ace, 2H and 2S both show one, and the listed three-level calls show two.
        // The minimums of 4 and 8 HCP there are the aces' own points. 3C and 3D get only the codes
        // and the forcing flag.
        if (call == BID(2, DIAMONDS)) {
            w.m_hcpRange.m_max = 7;
            w.m_aceCount = TRange(0, 0);
        } else if (call == BID(2, HEARTS) || call == BID(2, SPADES)) {
            w.m_aceCount = TRange(1, 1);
            w.m_hcpRange.m_min = 4;
        } else if (call == BID(2, NOTRUMP)) {
            w.m_hcpRange.m_min = 8;
            w.m_aceCount = TRange(0, 0);
        } else if (call == BID(3, HEARTS) || call == BID(3, SPADES) || call == BID(3, NOTRUMP)) {
            w.m_aceCount = TRange(2, 2);
            w.m_hcpRange.m_min = 8;
        }
        return;
    }
    const TStrain s = IsBid(call) ? BID_STRAIN(call) : NOTRUMP;
    const TCall game = BID(4, o);
    // Only the cheapest bid in the suit counts as natural. A jump in a new suit matches no branch
    // here and is left without a meaning.
    if (s <= SPADES && s != o && call < game && call == m_lowestLegalBids[s]) {
        // Natural and forcing: the fit with partner's suit may come later.
        result.m_meaningCode = MC_NEW_SUIT;
        result.m_forcing = true;
        w.m_shownStrains[s] = true;
        if (call <= BID(2, NOTRUMP)) {
            w.m_lengthRanges[s].m_min = 4;
            w.m_hcpRange.m_min = 4;
        } else if (call <= BID(3, NOTRUMP)) {
            // 8 HCP with the suit's honours, or 10 points with the longest
            // suit: 8 points either way.
            w.m_lengthRanges[s].m_min = 5;
            w.m_tpRange.m_min = 8;
        } else {
            // The four level is the cheapest bid only after an overcall has taken the lower ones,
            // and it costs 10 points.
            w.m_lengthRanges[s].m_min = 5;
            w.m_tpRange.m_min = 10;
        }
    } else if (call == BID(3, o) || call == game) {
        result.m_meaningCode = MC_RAISE;
        w.m_shownStrains[o] = true;
        w.m_lengthRanges[o].m_min = 3;
        // The direct game is the limited raise, 7 to 9 points; the raise to three starts at 10 and
        // has no upper limit.
        if (call == game) {
            w.m_tpRange = TRange(7, 9);
        } else {
            // A longer side suit is bid first; one as long as the trumps
            // (five-five, six-six) is not.
            w.m_tpRange.m_min = 10;
            // Six is the most a side suit can hold without outgrowing the trumps, as two
            // seven-card suits do not fit in thirteen cards.
            for (TSuit t = CLUBS; t <= SPADES; ++t)
                if (t != o)
                    w.m_lengthRanges[t].m_max = 6;
        }
    } else if (call == BID(3, NOTRUMP)) {
        // Three or four of partner's minor below the raise's 10 points; with
        // three of his major the raise to game comes first.
        result.m_meaningCode = MC_NOTRUMP;
        w.m_hcpRange.m_min = 9;
        for (TSuit t = CLUBS; t <= SPADES; ++t)
            w.m_lengthRanges[t].m_max = t == o && o >= HEARTS ? 2 : 4;
    } else if (call == BID(2, NOTRUMP)) {
        result.m_meaningCode = MC_ARTIFICIAL_RESPONSE;
        // 4 HCP, or 5 points with three of partner's suit below the raise.
        CMeaning support = w;
        support.m_lengthRanges[o].m_min = 3;
        support.m_tpRange.m_min = 5;
        more.mAdd(support);
        w.m_hcpRange.m_min = 4;
    } else if (call == PASS && m_lowestLegalBids[NOTRUMP] == BID(2, NOTRUMP)) {
        w.m_hcpRange.m_max = 3;
    }
}
