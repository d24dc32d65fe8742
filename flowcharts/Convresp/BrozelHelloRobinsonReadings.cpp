/*
 * Turns a call made in one of these auctions into what it shows: suit lengths, point ranges,
 * forcing flags and the codes that explain it. Each reader picks a rule from the earlier calls,
 * with m_callBack1 the opponent's last call, m_callBack2 partner's and m_callBack4 the caller's
 * own, and narrows the working meaning w while setting codes in result. The readers come in pairs
 * that follow the auction: one takes the answer to the conventional call, the next takes the rebid
 * after that answer. A call that fits no rule leaves w as it came in. The readers return
 * kWorkingMeaning to hand on w, except for one two-way 2NT in the Robinson answers, which stores
 * its meanings in result itself and returns kFinished.
 */
#include "flowcharts/Convresp/Convresp.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Convresp/Readings.h"
#include "model/Call.h"

// What the calls after three more defences to the opponents' 1NT show
// (Brozel, Hello, Robinson), and our calls over the opponents' Flannery
// 2D. P and PH are the low ends of partner's shown points and HCP, PL[s] of
// his length in s; a raise length (8 - PL[s]) brings the partnership to
// eight cards. Where a rule names a suit by a call that has none (a double,
// a redouble, a notrump bid), the call keeps the rule's codes and shows
// nothing more.

using namespace convresp;

namespace {

// Notrump and the minors give false, so a level test joined to this one accepts major-suit bids
// alone.
bool IsMajor(int strain)
{
    return strain == HEARTS || strain == SPADES;
}

} // namespace

// The advancer's answer to a Brozel call: the pass of the double for
// penalty, raises by the combined points, preferences between partner's
// suits and the 2NT relay.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadBrozelAnswer(CEngineCallInfo& result, const TCall& call,
                                                                 CMeaning& w)
{
    // The rules split on the height of partner's call: first the double, then calls above 2NT,
    // then the rest up to 2NT. The same answer can mean different things in each part, so 3D is a
    // preference over 2NT but a raise over a lower suit call.
    const TCall brozel = m_callBack2;
    const TStrain strain = mStrainOf(call);
    const int p = mPartnerPoints();
    // Both limits are what the caller must add to partner's minimum. If partner has shown at least
    // five hearts and 11 points, raise(26) on a heart bid gives 8 - 5 = 3 hearts and 26 - 11 = 15
    // points.
    auto raise = [&](int pointsTogether) {
        result.m_meaningCode = MC_RAISE;
        ShowsWith(w, strain, 8 - m_partnerShownLengths[strain].m_min);
        w.m_tpRange.m_min = pointsTogether - p;
    };
    if (brozel == DOUBLE) {
        // Once the opponent has acted over the double, neither the penalty pass nor the relay
        // applies, and w goes back unchanged.
        if (m_callBack1 != PASS)
            return EReading::kWorkingMeaning;
        // The two answers divide the hands at 10 HCP: passing the double shows 10 or more, and any
        // other call counts as the relay with at most 9.
        if (call == PASS) {
            result.m_secondCode = EXPLAIN_FOR_PENALTY;
            w.m_hcpRange.m_min = 10;
        } else {
            Codes(result, MC_BROZEL_RELAY, EXPLAIN_BROZEL_RESPONSE);
            w.m_hcpRange.m_max = 9;
        }
        return EReading::kWorkingMeaning;
    }
    const bool suitBid = IsBid(call) && strain <= SPADES;
    if (brozel > FixedCall("2NT")) {
        // True when the opponent's call ranks above partner's. The cheap raises further down then
        // apply, and the readings of pass, redouble and preference are skipped.
        const bool overcalled = brozel < m_callBack1;
        if (call == FixedCall("5C") || call == FixedCall("5D")) {
            // Eleven tricks in a minor are given 28 points together, two more than the 26 asked
            // for the four-level raises.
            raise(28);
        } else if ((call == FixedCall("4H") || call == FixedCall("4S")) && call != m_lowestLegalBids[strain]) {
            // Four of a major counts as a raise here if it skips a cheaper bid in the suit. Over
            // partner's 3D, 3H was available, so 4H promises 26 together. Over 3S the cheapest
            // heart bid is 4H itself, so it falls through and, without an overcall, reads as a
            // preference with four hearts.
            raise(26);
        } else if (overcalled) {
            // In competition the level sets the total: with 11 points shown by partner, four of a
            // minor promises 15 and three of a major, at 23 together, promises 12.
            if (call == FixedCall("4C") || call == FixedCall("4D"))
                raise(26);
            else if (call == FixedCall("3H") || call == FixedCall("3S"))
                raise(23);
        } else if (call == PASS) {
            result.m_meaningCode = MC_NEW_SUIT;
            // Passing means playing in the suit of partner's call, so the length is put on that
            // suit and not on the strain of the pass.
            ShowsWith(w, mStrainOf(brozel), 7);
        } else if (call == REDOUBLE) {
            result.m_meaningCode = MC_PREFERENCE;
            ShowsWith(w, HEARTS, 4);
        } else if (suitBid) {
            result.m_meaningCode = MC_PREFERENCE;
            ShowsWith(w, strain, 4);
        } else if (strain == NOTRUMP) {
            // A notrump bid names no suit to prefer, so just the code is set.
            result.m_meaningCode = MC_PREFERENCE;
        }
        return EReading::kWorkingMeaning;
    }
    if (call >= FixedCall("4C") && call <= FixedCall("4S")) {
        raise(26);
    } else if (call == FixedCall("5C") || call == FixedCall("5D")) {
        raise(28);
    } else if ((call == FixedCall("3C") || call == FixedCall("3D")) && brozel == FixedCall("2NT")) {
        // This test has to come before the wider 3C to 3S range below. Over 2NT, three of a minor
        // picks between two suits on a doubleton; the later rule would turn it into a raise with
        // 26 points together.
        result.m_meaningCode = MC_PREFERENCE;
        ShowsWith(w, strain, 2);
    } else if (call >= FixedCall("3C") && call <= FixedCall("3S")) {
        raise(26);
    } else if (call == FixedCall("2NT")) {
        Codes(result, MC_BROZEL_RELAY, EXPLAIN_BROZEL_RESPONSE);
        // The relay asks partner to choose a minor, so it promises three cards in both and denies
        // three spades. mReadBrozelRebid reads the reply.
        w.m_lengthRanges[SPADES].m_max = 2;
        w.m_lengthRanges[CLUBS].m_min = 3;
        w.m_lengthRanges[DIAMONDS].m_min = 3;
    } else {
        Codes(result, MC_PREFERENCE, EXPLAIN_PREFERENCE);
        // The preference is for a suit even when the call has none: a double stands for diamonds,
        // a redouble for hearts and a pass for the suit partner named. Two cards are enough for
        // each. A pass of 2NT gets length 0, because that call names no suit.
        if (call == DOUBLE)
            ShowsWith(w, DIAMONDS, 2);
        else if (call == REDOUBLE)
            ShowsWith(w, HEARTS, 2);
        else if (call == PASS)
            ShowsWith(w, mStrainOf(brozel), brozel == FixedCall("2NT") ? 0 : 2);
        else if (suitBid)
            ShowsWith(w, strain, 2);
    }
    return EReading::kWorkingMeaning;
}

// The Brozel bidder after the advancer's relay: the long suit after the
// double's 2C (a pass shows clubs), the better minor after the 2NT relay.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadBrozelRebid(CEngineCallInfo& result, const TCall& call,
                                                                CMeaning& w)
{
    // Partner's last call tells the two relays apart: 2C is the relay after the double and asks
    // for a six-card suit, while any other call is taken as the 2NT relay, where five cards in a
    // minor are enough.
    const TStrain strain = mStrainOf(call);
    auto longSuit = [&](int suit, int length) {
        result.m_meaningCode = MC_NEW_SUIT;
        ShowsWith(w, suit, length);
    };
    if (m_callBack2 == FixedCall("2C")) {
        if (call == DOUBLE) {
            longSuit(DIAMONDS, 6);
        } else if (call == REDOUBLE) {
            longSuit(HEARTS, 6);
        } else if (IsBid(call) && strain <= SPADES) {
            longSuit(strain, 6);
        } else if (call == PASS) {
            // A pass over an overcall no longer shows clubs. It denies five cards in each major
            // that could still have been bid at the two level. After 2D both majors are capped at
            // four; after 2H the cheapest heart bid is 3H, so only spades are capped; after 2S
            // neither is. The zero test skips a strain with no legal bid.
            if (m_callBack2 < m_callBack1) {
                for (TSuit s = HEARTS; s <= SPADES; ++s)
                    if (m_lowestLegalBids[s] != 0 && m_lowestLegalBids[s] <= FixedCall("2S"))
                        w.m_lengthRanges[s].m_max = 4;
            } else {
                Codes(result, MC_NEW_SUIT, EXPLAIN_CLUB_SUIT_SHOWING);
                ShowsWith(w, CLUBS, 6);
            }
        }
        return EReading::kWorkingMeaning;
    }
    if (call == PASS)
        longSuit(CLUBS, 5);
    else if (call == DOUBLE)
        longSuit(DIAMONDS, 5);
    else if (strain == CLUBS || strain == DIAMONDS)
        longSuit(strain, 5);
    else if (call == REDOUBLE)
        result.m_meaningCode = MC_NEW_SUIT;
    return EReading::kWorkingMeaning;
}

// Hello: the advancer's answer to the Hello call and his later calls; the
// Hello bidder's rebid after the relay is mReadHelloAnswer.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadHello(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    // Three stages of the auction meet here, told apart by the code of partner's last call.
    // MC_HELLO_MAJOR_AND_MINOR comes from mReadHelloAnswer and MC_HELLO_MINOR_ASK from the 2NT
    // branch below, so changing the codes set there also changes which branch runs here. With
    // neither code, partner's last call is the Hello bid itself.
    const TStrain strain = mStrainOf(call);
    const TCall hello = m_callBack2;
    if (m_callCodeBack2 == MC_HELLO_MAJOR_AND_MINOR) {
        // At this stage hello holds partner's rebid in his major, not his first Hello call, so s
        // is the major he has just shown.
        const TStrain s = mSuitOf(hello);
        if (call == FixedCall("2NT")) {
            Codes(result, MC_HELLO_MINOR_ASK, EXPLAIN_ASKING_FOR_MINOR);
            // Asking for the minor denies a fit of three cards in the major; with three the hand
            // raises instead.
            MaxLength(w, s, 2);
        } else if (call == PASS) {
            MinLength(w, s, 2);
        } else if (IsSuit(s) && (call == hello + 16 || call == hello + 32)) {
            // Adding 16 to a call raises it one level in the same suit. Over 2H, 3H shows three
            // hearts and 11 to 14 points, and 4H shows three hearts and 14 or more, up to the
            // limit w already had. Both ranges admit 14.
            result.m_meaningCode = MC_RAISE;
            w.m_lengthRanges[s].m_min = 3;
            w.m_tpRange = call == hello + 16 ? TRange(11, 14) : TRange(14, w.m_tpRange.m_max);
        }
        return EReading::kWorkingMeaning;
    }
    if (m_callCodeBack2 == MC_HELLO_MINOR_ASK) {
        // The caller here is the Hello bidder naming his minor, for which four cards are enough.
        if (call == FixedCall("3C") || call == FixedCall("3D"))
            ShowsWith(w, strain, 4);
        return EReading::kWorkingMeaning;
    }
    // The answer to the Hello call.
    auto own = [&](int suit, int length) { ShowsWith(w, suit, length); };
    if (hello == FixedCall("2C")) {
        // The 2D answer is the relay and says nothing about diamonds. A hand that wants to play
        // its own suit needs seven cards, with a double standing for diamonds and a redouble for
        // hearts.
        if (call == FixedCall("2D"))
            Codes(result, MC_HELLO_RESPONSE, EXPLAIN_RESPONSE_TO_HELLO);
        else if (call == PASS)
            own(CLUBS, 7);
        else if (call == DOUBLE)
            own(DIAMONDS, 7);
        else if (call == REDOUBLE)
            own(HEARTS, 7);
        else if (call == FixedCall("2H") || call == FixedCall("2S"))
            own(strain, 7);
    } else if (hello == FixedCall("2D")) {
        if (call == FixedCall("2H")) {
            Codes(result, MC_HELLO_RESPONSE, EXPLAIN_RESPONSE_TO_HELLO);
            // Hearts are marked as the strain without any minimum length, since the hand may be
            // short there and merely be answering partner. The cap of 12 points keeps it below the
            // stronger raises.
            w.m_shownStrains[HEARTS] = true;
            w.m_tpRange.m_max = 12;
        } else if (call == FixedCall("2S")) {
            own(SPADES, 7);
            // Running to seven spades denies three hearts, because hearts are treated as partner's
            // possible suit after 2D.
            w.m_lengthRanges[HEARTS].m_max = 2;
        } else if (call == FixedCall("3H") || call == FixedCall("4H")) {
            result.m_meaningCode = MC_RAISE;
            own(HEARTS, 3);
            // The level splits the raise without overlap: 3H gives 11 to 14 points and 4H 15 or
            // more, keeping the upper limit already in w.
            w.m_tpRange = call == FixedCall("3H") ? TRange(11, 14) : TRange(15, w.m_tpRange.m_max);
        } else if (strain == NOTRUMP) {
            result.m_meaningCode = MC_NOTRUMP;
            w.m_shownStrains[NOTRUMP] = true;
            w.m_lengthRanges[HEARTS].m_max = 2;
            w.m_hcpRange.m_min = 10;
        } else if (call == PASS) {
            own(DIAMONDS, 7);
            w.m_lengthRanges[HEARTS].m_max = 2;
        } else {
            result.m_meaningCode = MC_NEW_SUIT;
            // All the calls left over land here as a six-card suit with 10 points. Double and
            // redouble have no strain of their own, so they are mapped to diamonds and hearts
            // first.
            own(call == DOUBLE ? DIAMONDS : call == REDOUBLE ? HEARTS : strain, 6);
            w.m_tpRange.m_min = 10;
        }
    } else if (hello == FixedCall("2H")) {
        if (call == PASS) {
            // Over 2H both majors are in play, so two cards are enough to pass or to correct to
            // 2S, and a raise in either major needs three.
            w.m_lengthRanges[HEARTS].m_min = 2;
        } else if (call == FixedCall("2S")) {
            result.m_meaningCode = MC_PREFERENCE;
            w.m_lengthRanges[SPADES].m_min = 2;
        } else if (call == FixedCall("2NT")) {
            result.m_meaningCode = MC_NOTRUMP;
            w.m_shownStrains[NOTRUMP] = true;
            // Natural 2NT denies three cards in both majors, as a hand with three would raise, and
            // it needs 10 HCP.
            w.m_hcpRange.m_min = 10;
            w.m_lengthRanges[HEARTS].m_max = 2;
            w.m_lengthRanges[SPADES].m_max = 2;
        } else if (IsMajor(strain) && (BID_LEVEL(call) == 3 || BID_LEVEL(call) == 4)) {
            result.m_meaningCode = MC_RAISE;
            own(strain, 3);
            w.m_tpRange = BID_LEVEL(call) == 3 ? TRange(11, 14) : TRange(15, w.m_tpRange.m_max);
        }
    } else if (hello == FixedCall("2NT") || hello == FixedCall("3C")) {
        if (hello == FixedCall("2NT") && call == FixedCall("3C")) {
            Codes(result, MC_HELLO_RESPONSE, EXPLAIN_RESPONSE_TO_HELLO);
            // As with the other relays, 3C over 2NT marks the strain without promising length. The
            // legal order of calls keeps this apart from partner's own 3C, over which clubs would
            // need a higher level.
            w.m_shownStrains[CLUBS] = true;
        } else if (call == PASS) {
            w.m_lengthRanges[CLUBS].m_min = 2;
        } else if (call == FixedCall("3D")) {
            result.m_meaningCode = MC_PREFERENCE;
            own(DIAMONDS, 2);
        }
    }
    return EReading::kWorkingMeaning;
}

// The Hello bidder after the advancer's relay: a major and a minor after
// 2C, six diamonds, or six hearts with a good hand after 2D.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadHelloAnswer(CEngineCallInfo& result, const TCall& call,
                                                                CMeaning& w)
{
    // The caller's own Hello call, four calls back, selects the rules. Partner's answer is not
    // tested again, so these readings hold only after the relay.
    if (m_callBack4 == FixedCall("2C")) {
        if (call == FixedCall("2H") || call == FixedCall("2S")) {
            // This code is what lets mReadHello recognise the next answer as one to a major and a
            // minor. Five cards are promised in the major, and the minor stays unknown until
            // partner asks.
            Codes(result, MC_HELLO_MAJOR_AND_MINOR, EXPLAIN_HELLO_FOR_MAJOR_AND_MINOR);
            ShowsWith(w, mStrainOf(call), 5);
        } else if (call == FixedCall("3D")) {
            ShowsWith(w, DIAMONDS, 6);
            // Both 3D and a pass show six diamonds; bidding on past the relay is what adds the 17
            // points.
            w.m_tpRange.m_min = 17;
        } else if (call == PASS) {
            ShowsWith(w, DIAMONDS, 6);
        }
    } else if (m_callBack4 == FixedCall("2D") && call == FixedCall("3H")) {
        result.m_meaningCode = MC_OWN_SUIT_REBID;
        ShowsWith(w, HEARTS, 6);
        w.m_tpRange.m_min = 17;
    }
    return EReading::kWorkingMeaning;
}

// The advancer's answer to a Robinson call: preferences, the relays and
// 2NT asks, and his own long suit.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadRobinsonAnswer(CEngineCallInfo& result, const TCall& call,
                                                                   CMeaning& w)
{
    // Partner's call picks the block, and within it the answers divide into choosing one of his
    // suits, escaping to a long suit of the caller's own, and asking for more. The asks are the
    // ones that mReadRobinsonRebid goes on to read.
    const TCall robinson = m_callBack2;
    const TStrain strain = mStrainOf(call);
    auto shortMajors = [&w]() {
        w.m_lengthRanges[HEARTS].m_max = 2;
        w.m_lengthRanges[SPADES].m_max = 2;
    };
    if (robinson == FixedCall("2C")) {
        if (call == FixedCall("2H") || call == FixedCall("2S")) {
            result.m_secondCode = EXPLAIN_PREFERENCE;
            // Choosing a major takes just two cards, since this is a preference and not a raise.
            w.m_lengthRanges[strain].m_min = 2;
        } else if (call == FixedCall("2D")) {
            ShowsWith(w, DIAMONDS, 6);
            // A six-card minor is shown with at most two cards in each major; with three the hand
            // would prefer a major.
            shortMajors();
        } else if (call == FixedCall("2NT")) {
            result.m_meaningCode = MC_ROBINSON_RESPONSE;
            w.m_tpRange.m_min = 11;
        } else if (call == PASS) {
            ShowsWith(w, CLUBS, 6);
            shortMajors();
        }
    } else if (robinson == FixedCall("2D")) {
        if (call == FixedCall("2H")) {
            Codes(result, MC_ROBINSON_RESPONSE, EXPLAIN_ASKING_FOR_MAJOR);
        } else if (call == FixedCall("2NT")) {
            result.m_meaningCode = MC_ROBINSON_RESPONSE;
            // The 2NT ask has to suit whichever major partner holds, hence three cards in both.
            // The 2H ask promises neither length nor points.
            w.m_lengthRanges[HEARTS].m_min = 3;
            w.m_lengthRanges[SPADES].m_min = 3;
            w.m_tpRange.m_min = 13;
        }
    } else if (robinson == FixedCall("2H") || robinson == FixedCall("2S")) {
        const TSuit m = mStrainOf(robinson);
        if (call == FixedCall("2S")) {
            // Over 2S this call is no longer legal, so in practice the branch means spades over
            // partner's 2H, with at most one heart.
            ShowsWith(w, SPADES, 6);
            w.m_lengthRanges[HEARTS].m_max = 1;
        } else if (call == FixedCall("2NT")) {
            // Short in the major, or three of it with an opening's values.
            Codes(result, MC_ROBINSON_RESPONSE, EXPLAIN_ASKING_FOR_MINOR_2);
            // The copy has to be taken before w is capped at two cards. Copied afterwards, the
            // second meaning would hold at least three and at most two cards in the same major.
            CMeaning withSupport = w;
            w.m_lengthRanges[m].m_max = 2;
            withSupport.m_lengthRanges[m].m_min = 3;
            withSupport.m_tpRange.m_min = 11;
            // The call has two alternative meanings, which one set of ranges cannot hold: up to
            // two cards in the major with no new point limit, or three with 11 points. Both are
            // stored in result, and kFinished tells the caller not to use w as the single meaning.
            result.mSetMeaning(w);
            result.mAddMeaning(withSupport);
            return EReading::kFinished;
        } else if (call == FixedCall("3C") || call == FixedCall("3D")) {
            ShowsWith(w, strain, 6);
            w.m_lengthRanges[m].m_max = 1;
        } else if (call == PASS) {
            w.m_lengthRanges[m].m_min = 2;
            w.m_tpRange.m_max = 11;
        }
    } else if (robinson == FixedCall("2NT")) {
        if (IsBid(call) && strain <= SPADES) {
            // At the three level a suit bid is a choice on two cards. Higher up it promises four
            // cards and 10 points, so 3D needs two diamonds and 4D needs four.
            ShowsWith(w, strain, BID_LEVEL(call) == 3 ? 2 : 4);
            if (BID_LEVEL(call) > 3)
                w.m_tpRange.m_min = 10;
        }
    } else if (robinson == DOUBLE) {
        if (call == FixedCall("2C")) {
            Codes(result, MC_ROBINSON_RESPONSE, EXPLAIN_PASS_OR_CORRECT_2);
            // Partner may pass 2C or correct to 2D, so the hand must be able to play in either
            // minor.
            w.m_lengthRanges[CLUBS].m_min = 2;
            w.m_lengthRanges[DIAMONDS].m_min = 2;
        } else if (call == FixedCall("2D")) {
            Codes(result, MC_ROBINSON_RESPONSE, EXPLAIN_ASKING_FOR_MAJOR);
            w.m_lengthRanges[HEARTS].m_min = 3;
            w.m_lengthRanges[SPADES].m_min = 3;
        } else if (call == FixedCall("2H") || call == FixedCall("2S")) {
            ShowsWith(w, strain, 5);
            // With four cards in the other major the hand would not settle on one of them, so that
            // suit is capped at three.
            w.m_lengthRanges[strain == HEARTS ? SPADES : HEARTS].m_max = 3;
        }
    }
    return EReading::kWorkingMeaning;
}

// The Robinson bidder after the advancer's relay or ask: the minor after
// the double's 2C, the major after 2D, shape and strength over 2NT.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadRobinsonRebid(CEngineCallInfo& result, const TCall& call,
                                                                  CMeaning& w)
{
    // The pair of the caller's own Robinson call and partner's answer selects the block, and any
    // other pair leaves w untouched. The reading sets no codes: it changes lengths and points in w
    // and leaves result alone.
    const TCall own = m_callBack4;
    const TCall ask = m_callBack2;
    const TStrain strain = mStrainOf(call);
    const bool fourLevel = IsBid(call) && BID_LEVEL(call) == 4;
    // Wherever both levels are offered, the same split applies: four-level bids show 13 or more
    // points and lower ones at most 12.
    auto strength = [&]() {
        if (fourLevel)
            w.m_tpRange.m_min = 13;
        else
            w.m_tpRange.m_max = 12;
    };
    auto otherMajorAtMost = [&w](const TSuit& major, int max) {
        w.m_lengthRanges[major == HEARTS ? SPADES : HEARTS].m_max = max;
    };
    if (own == DOUBLE && ask == FixedCall("2C")) {
        if (call == PASS || call == FixedCall("2D")) {
            // Passing 2C keeps clubs as the long minor and 2D corrects to diamonds; the other
            // minor is capped at four so that the two replies exclude each other.
            const TSuit minor = call == PASS ? CLUBS : DIAMONDS;
            ShowsWith(w, minor, 5);
            w.m_lengthRanges[minor == CLUBS ? DIAMONDS : CLUBS].m_max = 4;
        }
    } else if (own == DOUBLE && ask == FixedCall("2D")) {
        if (call == FixedCall("2H") || call == FixedCall("2S")) {
            ShowsWith(w, strain, 4);
            otherMajorAtMost(strain, 3);
        }
    } else if (own == FixedCall("2C") && ask == FixedCall("2NT")) {
        if (call == FixedCall("3H") || call == FixedCall("4H")) {
            strength();
            // The replies over 2NT are coded, so the suit bid is not always the suit held: hearts
            // show five hearts and at most four spades, clubs show five cards in both majors, and
            // diamonds show five spades and at most four hearts. Thus 4C means at least 5-5 in the
            // majors with 13 or more points, and 3C the same shape with at most 12.
            w.m_lengthRanges[HEARTS].m_min = 5;
            w.m_lengthRanges[SPADES].m_max = 4;
        } else if (call == FixedCall("3C") || call == FixedCall("4C")) {
            strength();
            w.m_lengthRanges[HEARTS].m_min = 5;
            w.m_lengthRanges[SPADES].m_min = 5;
        } else if (call == FixedCall("3D") || call == FixedCall("4D")) {
            strength();
            w.m_lengthRanges[SPADES].m_min = 5;
            w.m_lengthRanges[HEARTS].m_max = 4;
        }
    } else if (own == FixedCall("2D") && ask == FixedCall("2H")) {
        if (call == PASS || call == FixedCall("2S")) {
            // The 2H ask can be passed when hearts are the long suit, so a pass shows six hearts
            // and 2S shows six spades.
            const TSuit major = call == PASS ? HEARTS : SPADES;
            ShowsWith(w, major, 6);
            otherMajorAtMost(major, 4);
        }
    } else if (own == FixedCall("2D") && ask == FixedCall("2NT")) {
        if (IsMajor(strain) && (BID_LEVEL(call) == 3 || fourLevel)) {
            // Over the stronger 2NT ask the major is bid directly, which leaves the level free to
            // show the points.
            ShowsWith(w, strain, 6);
            otherMajorAtMost(strain, 4);
            strength();
        }
    } else if ((own == FixedCall("2H") || own == FixedCall("2S")) &&
               (ask == FixedCall("3C") || ask == FixedCall("3D"))) {
        if (IsBid(call) && strain <= SPADES)
            ShowsWith(w, strain, 4);
    }
    (void)result;
    return EReading::kWorkingMeaning;
}

// Our calls over the opponents' Flannery 2D (four spades, five hearts):
// hearts are a game-forcing cue bid, 4NT asks for aces, notrump is natural
// with the majors held, and after partner's double, heart, spade or club
// bid the suits and levels show the strength.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadFlanneryDefence(CEngineCallInfo& result, const TCall& call,
                                                                    CMeaning& w)
{
    // The order of the tests carries meaning. Hearts and redouble return first, then 4NT, then the
    // answers to partner's 3D, so the blocks below can treat the remaining notrump bids as natural
    // and need not deal with hearts.
    const TStrain strain = mStrainOf(call);
    const bool bid = IsBid(call);
    if (call == REDOUBLE || (bid && strain == HEARTS)) {
        result.m_gameForcing = true;
        w.m_tpRange.m_min = 13;
        return EReading::kWorkingMeaning;
    }
    if (call == FixedCall("4NT")) {
        Codes(result, MC_ACE_ASK, EXPLAIN_BLACKWOOD);
        // Taken before the natural notrump rule further down, which would otherwise give this call
        // balanced suit lengths.
        w.m_tpRange.m_min = 19;
        return EReading::kWorkingMeaning;
    }
    const TCall partners = m_callBack2;
    // Partner's 3D has its own notrump reading and returns early, since 3NT here needs more than
    // the general rule gives: 16 HCP and 17 points instead of 13.
    if (partners == FixedCall("3D")) {
        if (call == DOUBLE || (bid && strain == DIAMONDS)) {
            result.m_meaningCode = MC_RAISE;
            ShowsWith(w, DIAMONDS, 4);
        } else if (call == FixedCall("3NT")) {
            result.m_meaningCode = MC_NOTRUMP;
            w.m_shownStrains[NOTRUMP] = true;
            w.m_tpRange.m_min = 17;
            w.m_hcpRange.m_min = 16;
            // Every suit holds at least two cards. Diamonds stop at three because four would have
            // raised, and the others stop at five.
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                w.m_lengthRanges[s] = s == DIAMONDS ? TRange(2, 3) : TRange(2, 5);
        } else if (bid) {
            result.m_meaningCode = MC_NEW_SUIT;
            result.m_forcing = true;
            ShowsWith(w, strain, 5);
            w.m_tpRange.m_min = 17;
            // The new suit is forcing and denies four diamonds, which would have been shown by a
            // raise or a double.
            w.m_lengthRanges[DIAMONDS].m_max = 3;
        } else if (call == PASS) {
            w.m_shownStrains[CLUBS] = true;
            w.m_lengthRanges[DIAMONDS].m_max = 3;
        }
        return EReading::kWorkingMeaning;
    }
    if (bid && strain == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            const int pl = m_partnerShownLengths[s].m_min;
            const bool minor = s <= DIAMONDS;
            // The upper limit depends on partner's length. Where he has shown four cards in a
            // minor or three in a major, the caller has 2 to 5. Otherwise the limit brings the two
            // hands to nine cards in a minor or eight in a major: three clubs from partner give 2
            // to 6, and two spades give 2 to 6.
            if (pl > (minor ? 3 : 2))
                w.m_lengthRanges[s] = TRange(2, 5);
            else
                w.m_lengthRanges[s] = TRange(2, (minor ? 9 : 8) - pl);
        }
        // Other levels keep the point ranges they came with. Control then goes on to the blocks
        // for partner's call, where after 3C a 3NT also receives its own settings.
        if (BID_LEVEL(call) == 2) {
            w.m_hcpRange = TRange(10, 12);
            w.m_tpRange = TRange(10, 12);
        } else if (BID_LEVEL(call) == 3) {
            w.m_hcpRange.m_min = 13;
            w.m_tpRange.m_min = 13;
        }
    }
    // The minor suits by level after partner's 2H or 2S: three cards below
    // the four level, four from it, and the strength by the level.
    auto minorByLevel = [&]() {
        w.m_shownStrains[strain] = true;
        const int level = BID_LEVEL(call);
        // As an example, 4D shows four diamonds and 10 to 12 points, and 5D four diamonds and 13
        // or more. From the six level up the length is set but the points stay as they were.
        w.m_lengthRanges[strain].m_min = level < 4 ? 3 : 4;
        if (level == 3)
            w.m_tpRange.m_max = 9;
        else if (level == 4)
            w.m_tpRange = TRange(10, 12);
        else if (level == 5)
            w.m_tpRange.m_min = 13;
    };
    if (partners == DOUBLE) {
        if (call == PASS) {
            w.m_tpRange.m_max = 10;
        } else if (call == FixedCall("3D")) {
            // The named diamond and 3S calls must be tested before the general suit branch at the
            // end, which would read 3D as a new five-card suit.
            result.m_meaningCode = MC_RAISE;
            ShowsWith(w, DIAMONDS, 3);
            w.m_tpRange = TRange(10, 12);
        } else if (call == FixedCall("3S")) {
            // When splinters are off, 3S is still caught by this branch, so it adds nothing to w
            // and does not go on to the new-suit reading.
            if (mSystem().mIsSplintersOn()) {
                Codes(result, MC_SPLINTER, EXPLAIN_SPLINTER_BID);
                result.m_gameForcing = true;
                w.m_tpRange.m_min = 13;
                w.m_lengthRanges[DIAMONDS].m_min = 4;
                w.m_lengthRanges[SPADES].m_max = 1;
            }
        } else if (call == FixedCall("5D")) {
            result.m_meaningCode = MC_RAISE;
            ShowsWith(w, DIAMONDS, 4);
            w.m_tpRange.m_min = 13;
        } else if (call == DOUBLE || (bid && strain <= SPADES)) {
            result.m_meaningCode = MC_NEW_SUIT;
            ShowsWith(w, call == DOUBLE ? DIAMONDS : strain, 5);
            w.m_tpRange.m_min = 10;
        }
    } else if (partners == FixedCall("2H") || partners == FixedCall("2S")) {
        if (bid && strain == SPADES && partners == FixedCall("2H")) {
            // Partner's 2H shows spades, so this is support for him: 2S up to 9 points, 3S 10 to
            // 12 and 4S 13 or more, each with four cards.
            ShowsWith(w, SPADES, 4);
            const int level = BID_LEVEL(call);
            if (level == 2)
                w.m_tpRange.m_max = 9;
            else if (level == 3)
                w.m_tpRange = TRange(10, 12);
            else if (level == 4)
                w.m_tpRange.m_min = 13;
        } else if (call == DOUBLE) {
            ShowsWith(w, DIAMONDS, 3);
        } else if (bid && strain <= DIAMONDS) {
            minorByLevel();
        } else if (call == PASS) {
            ShowsWith(w, CLUBS, 3);
        } else if (bid && strain != NOTRUMP) {
            // Hearts were dealt with at the top and the minors just above, so what reaches this
            // point is a spade bid over partner's 2S. The strain is marked, with no length or
            // strength.
            w.m_shownStrains[strain] = true;
        }
    } else if (partners == FixedCall("3C")) {
        if (call == PASS) {
            // Passing 3C and raising to 4C both stay at or below 12 points; the raise adds four
            // clubs and a minimum of 11.
            w.m_tpRange.m_max = 12;
        } else if (call == FixedCall("4C")) {
            result.m_meaningCode = MC_RAISE;
            ShowsWith(w, CLUBS, 4);
            w.m_tpRange = TRange(11, 12);
        } else {
            // Set before the single calls are tested, so that every call other than pass and 4C
            // shows 13 points, including those with no rule of their own below.
            w.m_tpRange.m_min = 13;
            if (call == FixedCall("3NT")) {
                result.m_meaningCode = MC_NOTRUMP;
                w.m_shownStrains[NOTRUMP] = true;
            } else if (call == FixedCall("5C")) {
                result.m_meaningCode = MC_RAISE;
                // Going straight to game takes only three clubs, one fewer than 4C, as the
                // strength is already shown by the level.
                ShowsWith(w, CLUBS, 3);
            } else if (call == FixedCall("3D")) {
                result.m_meaningCode = MC_NEW_SUIT;
                // Both 3D and 3S stop below game, so the flag keeps the auction open. Diamonds
                // need five cards and spades four.
                result.m_gameForcing = true;
                ShowsWith(w, DIAMONDS, 5);
            } else if (call == FixedCall("3S")) {
                result.m_gameForcing = true;
                ShowsWith(w, SPADES, 4);
            }
        }
    }
    return EReading::kWorkingMeaning;
}
