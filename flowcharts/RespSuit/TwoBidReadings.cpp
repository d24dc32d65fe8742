// What a response to a two-level opening shows in the other systems: the
// answers to a strong 2C, strong and weak twos, Forum D's twos.

#include "flowcharts/RespSuit/RespSuit.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>

// The systems other than Benjamin, Acol's strong twos and La Majeure.
void CRespSuitSnapshot::mInterpretAfterTwoBid(CEngineCallInfo& result, const TCall& call, CMeaning& w,
                                              CMeaningList& more)
{
    const CConventionSettings& system = mSystem();
    const bool twoClubs = m_openingBid == BID(2, CLUBS);
    // The ace reading holds only while the call in m_callBack1 is a pass or a double. After an
    // overcall the response falls through to the tests below.
    if (twoClubs && !system.mIsBenjamin() && system.mIsControlResponses() && m_callBack1 <= DOUBLE &&
        system.mIsForumD()) {
        // Forum D: the ace of the bid suit. Pass and redouble name no suit
        // and show nothing of the aces.
        if (call == BID(2, DIAMONDS)) {
            // These limits mirror mForumD2C, which answers 2D without an ace on fewer than two
            // kings and under 8 HCP.
            result.m_forcing = true;
            w.m_hcpRange.m_max = 7;
            w.m_aceCount = TRange(0, 0);
            return;
        }
        result.m_gameForcing = true;
        if (call == BID(2, NOTRUMP) || call == BID(3, NOTRUMP)) {
            w.m_hcpRange.m_min = 8;
            // Two aces are 8 HCP by themselves, so the minimum above agrees with the count of two
            // that 3NT shows.
            w.m_aceCount = call == BID(2, NOTRUMP) ? TRange(0, 0) : TRange(2, 2);
        } else if ((mStrainOf(call) <= SPADES)) {
            w.m_aceCount = TRange(1, 1);
            // The strain test above must come first: m_aceMark is indexed by suit, and call may be
            // notrump or no bid at all.
            w.m_aceMark[BID_STRAIN(call)] = CMeaning::SHOWN;
        }
        return;
    }
    // This must precede the strong-two test below, which does not exclude Forum D and would read
    // these responses with the wrong point ranges.
    if (!twoClubs && system.mIsForumD() && !system.mIsBenjamin() && !system.mIsWeakTwos()) {
        mInterpretForumDWeakTwo(result, call, w, more);
        return;
    }
    // The auction test comes first because the callee writes to result and w. It returns false
    // only when none of its three methods is played, and the response is then read further down.
    if (mIsStrong2CAuction() && mInterpretStrong2CAnswers(result, call, w, more))
        return;
    // The negative 2D sets no point limit here. Other answers to an artificial 2C go on to the 2C
    // branch of mInterpretAfterWeakTwo.
    if (mIsArtificial2C() && call == BID(2, DIAMONDS)) {
        result.m_meaningCode = MC_ARTIFICIAL_RESPONSE;
        result.m_secondCode = EXPLAIN_NEGATIVE_RESPONSE;
        return;
    }
    // The artificial 2C of Acol and Forum D is answered as in the systems
    // with weak twos (the tree answers it with the same nodes), not as a
    // strong two in clubs.
    const bool majorTwo = m_openingBid == BID(2, HEARTS) || m_openingBid == BID(2, SPADES);
    // Under Benjamin or the multi, a 2H or 2S opening skips the strong reading even when
    // mIsWeakTwos is off, just as mResponse1Test keeps it from the strong-two nodes.
    if (!system.mIsWeakTwos() && !((system.mIsBenjamin() || system.mIsMulti()) && majorTwo) && !mIsArtificial2C()) {
        mInterpretAfterStrongTwo(result, call, w);
        return;
    }
    mInterpretAfterWeakTwo(result, call, w, more);
}

// The double negative, control and step answers to a strong 2C; false
// when none is played.
bool CRespSuitSnapshot::mInterpretStrong2CAnswers(CEngineCallInfo& result, const TCall& call, CMeaning& w,
                                                 CMeaningList& more)
{
    const CConventionSettings& system = mSystem();
    // The methods are tried in a fixed order, double negative, controls, steps, and the first one
    // played decides. Each returns true even for a call it has no range for, so the caller adds no
    // second reading.
    if (system.mIsDoubleNegative()) {
        if (call == BID(2, NOTRUMP)) {
            result.m_meaningCode = MC_NEW_SUIT;
            result.m_secondCode = EXPLAIN_POSITIVE_HEART_RESPONSE;
            result.m_gameForcing = true;
            // 2NT stands for hearts because 2H is taken by the double negative. m2C3 makes the
            // matching swap when it chooses the bid.
            w.m_shownStrains[HEARTS] = true;
            w.m_lengthRanges[HEARTS].m_min = 5;
            w.m_hcpRange.m_min = 8;
        } else if (call == BID(2, HEARTS)) {
            result.m_meaningCode = MC_DOUBLE_NEGATIVE;
            result.m_secondCode = EXPLAIN_DOUBLE_NEGATIVE_RESPONSE;
            w.m_hcpRange.m_max = 3;
        } else if (call == BID(2, DIAMONDS)) {
            result.m_meaningCode = MC_ARTIFICIAL_RESPONSE;
            result.m_secondCode = EXPLAIN_NEGATIVE_GAME_FORCING;
            result.m_gameForcing = true;
            w.m_hcpRange.m_min = 4;
        } else if (IsBid(call)) {
            // The strain is taken only after IsBid, since a pass, double or redouble has none.
            // Such calls leave this branch with nothing set.
            const TStrain s = BID_STRAIN(call);
            result.m_meaningCode = MC_NEW_SUIT;
            result.m_gameForcing = true;
            w.m_shownStrains[s] = true;
            w.m_hcpRange.m_min = 8;
            // Notrump bids above 2NT also arrive here. They show 8 HCP but no length, because
            // m_lengthRanges has entries for suits only.
            if (s <= SPADES)
                w.m_lengthRanges[s].m_min = 5;
        }
        return true;
    }
    if (system.mIsControlResponses()) {
        result.m_meaningCode = MC_CONTROL_RESPONSE;
        result.m_secondCode = EXPLAIN_CONTROL_RESPONSE;
        // 2D is the one answer that does not force to game, as it may hold nothing at all.
        result.m_gameForcing = call != BID(2, DIAMONDS);
        // One hand type: its HCP, kings and aces.
        auto type = [](const TRange& hcp, const TRange& kings, const TRange& aces) {
            // Starting from a fresh CMeaning means that assigning the result to w replaces
            // whatever w held before. Further hand types for the same bid go into more as
            // alternatives.
            CMeaning m;
            m.m_hcpRange = hcp;
            m.m_kingCount = kings;
            m.m_aceCount = aces;
            return m;
        };
        // The upper limit of 37 used below is the most 13 cards can hold: four aces, four kings,
        // four queens and a jack make 16 + 12 + 8 + 1.
        const TRange anyKings(0, 4);
        if (call == BID(2, DIAMONDS)) {
            // m2CControls counts an ace as two controls and a king as one. With at most one
            // control, 2D and 2H differ in strength alone: up to 5 HCP against 6 or more.
            w = type(TRange(0, 5), TRange(0, 1), TRange(0, 0));
        } else if (call == BID(2, HEARTS)) {
            w = type(TRange(6, 37), TRange(0, 1), TRange(0, 0));
        } else if (call == BID(2, SPADES)) {
            // Two controls are one ace (4 HCP) or two kings (6 HCP), so each type has its own
            // minimum.
            w = type(TRange(4, 37), TRange(0, 0), TRange(1, 1));
            more.mAdd(type(TRange(6, 37), TRange(2, 2), TRange(0, 0)));
        } else if (call == BID(2, NOTRUMP)) {
            // Three controls are split over two bids: three kings (9 HCP) answer 2NT, an ace and a
            // king (4 + 3 = 7 HCP) answer 3C.
            w = type(TRange(9, 37), TRange(3, 3), TRange(0, 0));
        } else if (call == BID(3, CLUBS)) {
            w = type(TRange(7, 37), TRange(1, 1), TRange(1, 1));
        } else if (call == BID(3, DIAMONDS)) {
            // Four controls come in three ways: two aces (8 HCP), four kings (12 HCP), or an ace
            // and two kings (4 + 6 = 10 HCP).
            w = type(TRange(8, 37), TRange(0, 0), TRange(2, 2));
            more.mAdd(type(TRange(12, 37), TRange(4, 4), TRange(0, 0)));
            more.mAdd(type(TRange(10, 37), TRange(2, 2), TRange(1, 1)));
        } else if (call == BID(3, HEARTS)) {
            // Five or more controls: three aces already make six, so any kings fit. Otherwise one
            // ace needs three kings (4 + 9 = 13 HCP) and two aces need one (8 + 3 = 11 HCP).
            // Without an ace four kings stop at four controls, so no such type is listed.
            w = type(TRange(12, 37), anyKings, TRange(3, 4));
            more.mAdd(type(TRange(13, 37), TRange(3, 4), TRange(1, 1)));
            more.mAdd(type(TRange(11, 37), TRange(1, 4), TRange(2, 2)));
        }
        return true;
    }
    if (system.mIsStepResponses()) {
        result.m_meaningCode = MC_STEP_RESPONSE;
        result.m_secondCode = EXPLAIN_STEP_RESPONSE;
        if (call == BID(2, DIAMONDS)) {
            // The weakest step returns before the game force is set. The steps meet without a gap,
            // 0-3, 4-6, 7-9 and 10 up, and must stay equal to the limits in m2CStep.
            w.m_hcpRange.m_max = 3;
            return true;
        }
        result.m_gameForcing = true;
        if (call == BID(2, HEARTS))
            w.m_hcpRange = TRange(4, 6);
        else if (call == BID(2, SPADES))
            w.m_hcpRange = TRange(7, 9);
        else if (call == BID(2, NOTRUMP))
            w.m_hcpRange.m_min = 10;
        return true;
    }
    // False leaves result and w untouched, so the caller can go on with its other readings.
    return false;
}

// Strong twos: 2NT is the negative, a single raise and a new suit
// positive. A raise to game or higher is read as the jump to game in a
// hand without the values for a positive: four trumps, no ace.
void CRespSuitSnapshot::mInterpretAfterStrongTwo(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const TSuit o = m_openingStrain;
    // A pass, double or redouble gets no reading here, and BID_STRAIN below needs a real bid.
    if (!IsBid(call))
        return;
    const TStrain s = BID_STRAIN(call);
    if (call == BID(2, NOTRUMP)) {
        result.m_meaningCode = MC_ARTIFICIAL_RESPONSE;
        result.m_secondCode = EXPLAIN_NEGATIVE_RESPONSE;
        w.m_tpRange.m_max = 6;
    } else if (call == m_openingBid + 16) {
        result.m_meaningCode = MC_RAISE;
        w.m_shownStrains[s] = true;
        w.m_lengthRanges[o].m_min = 3;
        w.m_tpRange.m_min = 7;
    } else if (s == o) {
        result.m_meaningCode = MC_RAISE;
        w.m_shownStrains[o] = true;
        w.m_lengthRanges[o].m_min = 4;
        w.m_tpRange.m_max = 6;
        w.m_aceCount = TRange(0, 0);
    } else if (s <= SPADES) {
        // A new suit denies three-card support, as a hand with three trumps and the same 7 points
        // has the single raise.
        w.m_lengthRanges[o].m_max = 2;
        w.m_tpRange.m_min = 7;
    } else if (call == BID(3, NOTRUMP)) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_tpRange.m_min = 7;
        // The hand is read as having no five-card suit to bid and no fit: at most two cards in
        // partner's suit and four in each other one.
        for (TSuit t = CLUBS; t <= SPADES; ++t)
            w.m_lengthRanges[t].m_max = t == o ? 2 : 4;
    }
}

// Three situations are read in turn: an opening of 2C, a two-bid in fourth seat, and the ordinary
// weak two. The first two return on every path, so the last part may assume a weak two in 2D, 2H
// or 2S outside fourth seat.
void CRespSuitSnapshot::mInterpretAfterWeakTwo(CEngineCallInfo& result, const TCall& call, CMeaning& w,
                                               CMeaningList& more)
{
    const CConventionSettings& system = mSystem();
    const TSuit o = m_openingStrain;
    const TStrain s = IsBid(call) ? BID_STRAIN(call) : NOTRUMP;
    if (m_openingBid == BID(2, CLUBS)) {
        if (!IsBid(call))
            return;
        // 8 HCP, or one and a half quick tricks (an ace-queen: 6 HCP).
        w.m_tpRange.m_min = 6;
        w.m_hcpRange.m_min = 6;
        result.m_gameForcing = true;
        if (call == BID(2, NOTRUMP)) {
            result.m_meaningCode = MC_NOTRUMP;
            mSetMinorsAndMajors(w, TRange(2, 5), TRange(2, 4));
        } else if (s <= SPADES) {
            result.m_meaningCode = MC_NEW_SUIT;
            w.m_shownStrains[s] = true;
            // Minors need six cards and majors five, the same lengths that m2C4Test and m2C2Test
            // ask for.
            w.m_lengthRanges[s].m_min = s <= DIAMONDS ? 6 : 5;
        }
        return;
    }
    // Three passes, the opening and the next hand's call make five calls before this response.
    if (m_numberOfCalls == 5) {
        // Partner opened in fourth seat: a sound two-bid.
        if (o == DIAMONDS) {
            if (IsBid(call) && s == NOTRUMP) {
                result.m_meaningCode = MC_NOTRUMP;
                w.m_shownStrains[NOTRUMP] = true;
                // The majors stop at four cards because a five-card major is bid in preference to
                // 2NT. The minors may be of any length from two.
                for (TSuit t = CLUBS; t <= SPADES; ++t)
                    w.m_lengthRanges[t] = t >= HEARTS ? TRange(2, 4) : TRange(2, 13);
                w.m_hcpRange.m_min = 10;
            } else if (IsBid(call) && s >= HEARTS) {
                result.m_meaningCode = MC_NEW_SUIT;
                w.m_shownStrains[s] = true;
                w.m_lengthRanges[s].m_min = 5;
                w.m_hcpRange.m_min = 10;
            } else if (IsBid(call) && s == DIAMONDS) {
                result.m_meaningCode = MC_RAISE;
                w.m_shownStrains[o] = true;
                w.m_lengthRanges[o].m_min = 3;
                if (m_callBack1 == PASS) {
                    w.m_tpRange.m_min = 10;
                    // After a pass the chart bids a five-card major before 3D, so the raise denies
                    // one. After interference 3D can be a weak hand, and just the three diamonds
                    // are read.
                    w.m_lengthRanges[HEARTS].m_max = 4;
                    w.m_lengthRanges[SPADES].m_max = 4;
                }
            } else if (call == REDOUBLE) {
                w.m_hcpRange.m_min = 10;
            }
            return;
        }
        if (call == BID(3, o) || call == BID(4, o)) {
            result.m_meaningCode = MC_RAISE;
            w.m_shownStrains[o] = true;
            // Game gets no point range, since the chart bids it on 11 points but also on trump
            // length with less.
            if (call == BID(4, o))
                w.m_lengthRanges[o].m_min = 2;
            else if (m_callBack1 == PASS) {
                w.m_tpRange = TRange(9, 12);
                w.m_lengthRanges[o].m_min = 2;
            }
        }
        return;
    }
    if (call == BID(2, NOTRUMP)) {
        const bool ogust = system.mIsOgust();
        result.m_meaningCode = ogust ? MC_OGUST_ASK : MC_FEATURE_ASK;
        result.m_secondCode = ogust ? EXPLAIN_OGUST_2 : EXPLAIN_FEATURE_ASKING;
        result.m_forcing = true;
        // With two trumps 16 points reach the total of 18 that mVOXAWeakTwo3Test asks for.
        w.m_tpRange.m_min = 16;
        // From 14 points with three trumps.
        CMeaning fit = w;
        fit.m_tpRange.m_min = 14;
        fit.m_lengthRanges[o].m_min = 3;
        more.mAdd(fit);
        return;
    }
    if (call == DOUBLE) {
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
        return;
    }
    if (call == PASS) {
        w.m_tpRange.m_max = 15;
        // Without a game try: points and trumps together below 18, so a
        // singleton passes on 16 points and a void on 17.
        for (int trumps : {1, 0}) {
            CMeaning shortTrumps = w;
            shortTrumps.m_lengthRanges[o].m_max = trumps;
            shortTrumps.m_tpRange.m_max = 17 - trumps;
            more.mAdd(shortTrumps);
        }
    }
    // A pass has its readings by now and stops here, as does a redouble. From this line on s is
    // the strain of a real bid.
    if (!IsBid(call))
        return;
    w.m_shownStrains[s] = true;
    // The three sums are raises by one, two and three levels: over 2H they are 3H, 4H and 5H.
    if (call == m_openingBid + 16 || call == m_openingBid + 32 || call == m_openingBid + 48) {
        result.m_meaningCode = MC_RAISE;
        // Three trumps; over a double the raise to three may be a
        // doubleton honour.
        const bool doubleton = call == m_openingBid + 16 && m_callBack1 == DOUBLE;
        w.m_lengthRanges[s].m_min = call == m_openingBid + 48 ? 4 : doubleton ? 2 : 3;
        if (call == m_openingBid + 32 && o >= HEARTS) {
            // Game in a major is also bid on 17 points with two trumps,
            // and on any 19.
            CMeaning shortTrumps = w;
            // The copy is changed and added twice, giving two alternatives to the three-trump
            // reading: 17 points with two trumps, then 19 with any number.
            shortTrumps.m_lengthRanges[s].m_min = 2;
            shortTrumps.m_tpRange.m_min = 17;
            more.mAdd(shortTrumps);
            shortTrumps.m_lengthRanges[s].m_min = 0;
            shortTrumps.m_tpRange.m_min = 19;
            more.mAdd(shortTrumps);
        }
    } else if (call == BID(3, NOTRUMP)) {
        w.m_lengthRanges[o].m_max = 1;
        w.m_tpRange.m_min = 20;
    } else if (call <= m_openingBid + 16) {
        result.m_meaningCode = MC_NEW_SUIT;
        result.m_forcing = true;
        w.m_lengthRanges[s].m_min = 5;
        w.m_tpRange.m_min = 14;
    } else if (s <= SPADES && m_callBack1 <= DOUBLE) {
        result.m_meaningCode = MC_NEW_SUIT_JUMP;
        w.m_lengthRanges[s].m_min = call > BID(3, SPADES) ? 8 : 7;
        w.m_tpRange = TRange(9, 12);
    } else {
        result.m_meaningCode = MC_NEW_SUIT;
        if (s <= SPADES)
            w.m_lengthRanges[s].m_min = 5;
        w.m_tpRange.m_min = 14;
    }
}

// Forum D's two-bids in 2D, 2H and 2S.
void CRespSuitSnapshot::mInterpretForumDWeakTwo(CEngineCallInfo& result, const TCall& call, CMeaning& w,
                                                 CMeaningList& more)
{
    const TSuit o = m_openingStrain;
    const TStrain s = IsBid(call) ? BID_STRAIN(call) : NOTRUMP;
    // Over 2D the tree bids a five-card major from 5 points whatever its
    // diamonds: a fit for them too.
    const auto majorWithDiamonds = [&] {
        if (m_openingBid != BID(2, DIAMONDS) || (s != HEARTS && s != SPADES))
            return;
        CMeaning fit = w;
        fit.m_lengthRanges[o].m_max = 13;
        fit.m_tpRange.m_min = std::max(5, w.m_tpRange.m_min);
        more.mAdd(fit);
    };
    if (call == BID(2, NOTRUMP)) {
        result.m_meaningCode = MC_NOTRUMP;
        result.m_forcing = true;
        w.m_shownStrains[NOTRUMP] = true;
        w.m_tpRange.m_min = 4;
        w.m_lengthRanges[o].m_max = 2;
    } else if (IsBid(call) && call <= BID(2, SPADES)) {
        result.m_meaningCode = MC_NEW_SUIT;
        result.m_forcing = true;
        w.m_shownStrains[s] = true;
        w.m_tpRange.m_min = 4;
        w.m_lengthRanges[s].m_min = 5;
        w.m_lengthRanges[o].m_max = 2;
        majorWithDiamonds();
    } else if ((mStrainOf(call) <= SPADES) && s != o && call == m_lowestLegalBids[s]) {
        result.m_meaningCode = MC_NEW_SUIT;
        result.m_gameForcing = true;
        w.m_shownStrains[s] = true;
        w.m_tpRange.m_min = 9;
        w.m_lengthRanges[s].m_min = 5;
        w.m_lengthRanges[o].m_max = 2;
        majorWithDiamonds();
    } else if (call == BID(3, NOTRUMP)) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
        // This matches mForumD2X2, which bids 3NT on exactly two cards in partner's suit and 9 or
        // 10 points.
        w.m_lengthRanges[o] = TRange(2, 2);
        w.m_tpRange = TRange(9, 10);
    } else if (call == m_openingBid + 16) {
        result.m_meaningCode = MC_RAISE;
        result.m_gameForcing = true;
        w.m_shownStrains[o] = true;
        w.m_tpRange.m_min = 10;
        w.m_lengthRanges[o].m_min = 3;
    } else if ((call == m_openingBid + 32 && o >= HEARTS) ||
               (call == BID(5, DIAMONDS) && m_openingBid == BID(2, DIAMONDS))) {
        result.m_meaningCode = MC_RAISE;
        w.m_shownStrains[o] = true;
        // The tree raises to game from 4 points: below them it passes.
        w.m_tpRange = TRange(4, 9);
        w.m_lengthRanges[o].m_min = 3;
    } else if (call == PASS && m_callBack1 <= DOUBLE) {
        w.m_tpRange.m_max = 3;
    }
}
