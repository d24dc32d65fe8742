// The natural readings after a one-level opening: notrump, raises, a bid
// in the opponent's suit and new suits.

#include "flowcharts/RespSuit/RespSuit.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>

void CRespSuitSnapshot::mInterpretOneNotrump(CEngineCallInfo& result, CMeaning& w, CMeaningList& more)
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
        if (o == HEARTS)
            w.m_lengthRanges[SPADES].m_max = 3;
        // Two over one without limit raises: the 10-12 point raise goes
        // through the forcing 1NT whatever the trumps.
        if ((system.mIsTwoOverOne() || system.mIsPrecisionTwoOverOneOn()) && !system.mIsLimitRaises()) {
            CMeaning raise = w;
            raise.m_tpRange = TRange(10, 12);
            more.mAdd(raise);
        }
        w.m_lengthRanges[o].m_max = 3;
        return;
    }
    result.m_meaningCode = MC_NOTRUMP;
    w.m_hcpRange = TRange(6, system.mIsAcol() ? 9 : 10);
    if (m_lowestLegalBid < BID(1, NOTRUMP))
        for (TSuit t = BID_STRAIN(m_lowestLegalBid); t <= SPADES; ++t)
            w.m_lengthRanges[t].m_max = 3;
    const bool afterOneClubPass = m_openingBid == BID(1, CLUBS) && m_callBack1 == PASS;
    if (system.mIsLaMajeure() && afterOneClubPass) {
        // Five or six clubs, or two diamonds, too, and from 6 HCP: below 11
        // points the tree has no other bid.
        mSetMinorsAndMajors(w, TRange(3, 4), TRange(2, 3));
        w.m_lengthRanges[CLUBS].m_max = 6;
        w.m_lengthRanges[DIAMONDS].m_min = 2;
        w.m_hcpRange = TRange(6, 10);
    } else if (system.mIsForumD() && afterOneClubPass) {
        // 8-10 HCP, as the tree counts them: a long club suit adds its
        // length points beyond.
        w.m_lengthRanges[SPADES].m_max = 3;
        w.m_lengthRanges[HEARTS].m_max = 3;
        w.m_hcpRange = TRange(8, 10);
        for (TSuit t = CLUBS; t <= SPADES; ++t)
            w.m_lengthRanges[t].m_min = 2;
    }
    if (mOvercallIsBid())
        w.m_stopperRanges[mOvercallStrain()].m_min = 1;
    // With inverted minor raises the balanced ten points with four of
    // partner's minor bid 1NT instead of the strong raise, four of the
    // other minor beside.
    const bool generalRanges = !(afterOneClubPass && (system.mIsLaMajeure() || system.mIsForumD()));
    const bool noDouble = m_callBack1 == PASS || (mOvercallIsBid() && m_callBack1 <= BID(1, SPADES));
    if (system.mIsInvertedRaises() && o <= DIAMONDS && noDouble && generalRanges) {
        CMeaning balancedRaise = w;
        balancedRaise.m_stopperRanges = CMeaning().m_stopperRanges;
        balancedRaise.m_lengthRanges[o] = TRange(4, 4);
        balancedRaise.m_lengthRanges[o == CLUBS ? DIAMONDS : CLUBS].m_max = 4;
        balancedRaise.m_tpRange = TRange(10, 10);
        more.mAdd(balancedRaise);
    }
}

// A stopper in the opponent's suit for a notrump response over an overcall.
namespace {

void StopTheOvercall(CMeaning& w, TCall overcall, const CFixedLenVecSuit4<bool>& opponentBidSuits)
{
    if (!IsBid(overcall))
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
    if (m_callCodeBack1 == MC_JUMP_OVERCALL && mTheirSystem().mIsWeakJumpOvercallsOn() &&
        m_callBack1 < m_openingBid + 32) {
        // Over a weak jump overcall: 10-12 HCP, no short suit, the overcall
        // stopped twice, no fit in partner's suit.
        w.m_hcpRange = TRange(10, 12);
        mSetEverySuit(w, TRange(2, 13));
        w.m_lengthRanges[o].m_max = std::max(2, 7 - m_partnerShownLengths[o].m_min);
        StopTheOvercall(w, m_callBack1, m_opponentBidSuits);
        return;
    }
    if (system.mIsAcol()) {
        w.m_hcpRange = TRange(11, 12);
        return;
    }
    if (system.mIsForumD() || system.mIsLaMajeure()) {
        w.m_hcpRange = TRange(11, 12);
        mSetMinorsAndMajors(w, TRange(2, 5), TRange(2, 3));
        mLaMajeureNotrumpOverSpades(w);
        if (major)
            w.m_lengthRanges[o].m_max = 2;
        // Forum D's tree keeps only an unbid four-card major out: the major
        // they overcalled may be longer.
        if (system.mIsForumD() && mOvercallIsBid() && mOvercallStrain() >= HEARTS && mOvercallStrain() <= SPADES)
            w.m_lengthRanges[mOvercallStrain()].m_max = 13;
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
    // No four-card major beside: the opponents' major apart, which the
    // notrump holds whatever its length, and a major their overcall has
    // kept from the one level when no negative double can show it.
    for (TSuit t = CLUBS; t <= SPADES; ++t) {
        const bool noWayToShow = mOvercallIsBid() && !mNegativeDoubleApplies() && m_lowestLegalBids[t] > BID(1, t);
        w.m_lengthRanges[t] =
            t >= HEARTS && t > o && !m_opponentBidSuits[t] && !noWayToShow ? TRange(2, 3) : TRange(2, 4);
    }
    if (major)
        w.m_lengthRanges[o].m_max = 2;
    else
        w.m_lengthRanges[o].m_max = 5;  // the tree bids 2NT with five cards in partner's minor
    StopTheOvercall(w, m_callBack1, m_opponentBidSuits);
}

void CRespSuitSnapshot::mInterpretThreeNotrump(CEngineCallInfo& result, CMeaning& w, CMeaningList& more)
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
        mSetMinorsAndMajors(w, TRange(2, 5), TRange(2, 3));
        mLaMajeureNotrumpOverSpades(w);
        if (major)
            w.m_lengthRanges[o].m_max = 2;
        // Forum D's tree keeps only an unbid four-card major out: the major
        // they overcalled may be longer.
        if (system.mIsForumD() && mOvercallIsBid() && mOvercallStrain() >= HEARTS && mOvercallStrain() <= SPADES)
            w.m_lengthRanges[mOvercallStrain()].m_max = 13;
        // Nor does it cap partner's minor: 3NT may hold six of it.
        if (system.mIsForumD() && !major)
            w.m_lengthRanges[o].m_max = 13;
        // Unopposed over a minor, Forum D's balanced hand too strong for the
        // raise and without four of the other minor bids 3NT too, whatever
        // the length of partner's minor.
        if (system.mIsForumD() && !major && m_callBack1 == PASS) {
            CMeaning strong = w;
            strong.m_hcpRange = TRange(kForumDStrongNotrumpMinHcp, kForumDStrongNotrumpMaxHcp);
            strong.m_lengthRanges[o == CLUBS ? DIAMONDS : CLUBS].m_max = 3;
            strong.m_lengthRanges[o] = TRange(4, 13);
            more.mAdd(strong);
        }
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
    mSetEverySuit(w, TRange(3, 4));
    if (major)
        w.m_lengthRanges[o].m_min = 2;
}

// A raise of partner's suit, by the number of levels it jumps.
void CRespSuitSnapshot::mInterpretRaise(CEngineCallInfo& result, const TCall& call, CMeaning& w, CMeaningList& more)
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
    if (jumps == 1)
        w.m_tpRange.m_min = kLightRaiseMinPoints;
    if (o <= DIAMONDS) {
        if (jumps == 1) {
            // Up to 12 points: a hand of 11 or 12 without a major, a
            // notrump response or the trumps for a jump raise bids the
            // better minor, which may be partner's.
            trumps.m_min = 4;
            w.m_tpRange.m_max = kMinorRaiseMaxPoints;
            // La Majeure: a stronger hand with nothing else to bid raises
            // too, when it holds no four of the other minor (over their
            // suit overcall also when they bid the other minor); its cue
            // bid asks for a stopper.
            const TSuit other = o == CLUBS ? DIAMONDS : CLUBS;
            const bool otherOvercalled = mOvercallIsBid() && mOvercallStrain() == other;
            if (laMajeure && (m_callBack1 == PASS || (mOvercallIsBid() && mOvercallStrain() <= SPADES))) {
                CMeaning strong = w;
                strong.m_tpRange = TRange(kMinorRaiseMaxPoints + 1, 37);
                if (!otherOvercalled)
                    strong.m_lengthRanges[other].m_max = 3;
                more.mAdd(strong);
            }
        } else if (jumps == 2) {
            trumps.m_min = acol ? 4 : 5;
            if (acol)
                w.m_tpRange.m_min = 10;
            else
                w.m_tpRange = laMajeure || forumD ? TRange(11, 12) : TRange(13, 16);
            // Forum D, unopposed: also the hand too strong for the single
            // raise whose points come from the trumps.
            if (forumD && m_callBack1 == PASS) {
                CMeaning byLength = w;
                byLength.m_tpRange = TRange(kMinorRaiseMaxPoints + 1, 37);
                byLength.m_hcpRange.m_max = kForumDLengthRaiseMaxHcp;
                more.mAdd(byLength);
            }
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
    // Over an overcall from 1NT up to two of partner's suit the constructive
    // chart raises: to three with 22 to 25 points together, cheaply below.
    // (La Majeure's tree also hands the raise over 2NT to it.)
    const bool constructive = IsBid(m_callBack1) && m_callBack1 >= BID(1, NOTRUMP) &&
                              (m_callBack1 <= BID(2, o) || (laMajeure && m_callBack1 < BID(3, o)));
    const int partner = m_partnerShownPoints.m_min;
    // Over a higher overcall it raises too: at the cheapest level below 26
    // points together, to game on its game test of 24 with partner's
    // minimum up to the slam zone's 32 (where the cheapest raise is game,
    // from the competitive raise up).
    const bool cheapest = call == m_lowestLegalBids[o];
    if (IsBid(m_callBack1) && m_callBack1 > BID(2, o) && (cheapest || call == BID(4, o))) {
        CMeaning raise = w;
        raise.m_lengthRanges[o].m_min = acol ? 4 : 3;
        raise.m_tpRange = TRange(cheapest ? kLightRaiseMinPoints : std::max(0, 24 - partner),
                                 std::max(10, (call >= BID(4, o) ? 31 : 25) - partner));
        more.mAdd(raise);
    }
    if (jumps == 1) {
        trumps.m_min = acol ? 4 : 3;
        // At the three level the cheapest raise is also the invitation
        // (below La Majeure's game test of 27 together).
        const int together = call >= BID(3, CLUBS) ? (laMajeure ? 26 : 25) : 21;
        w.m_tpRange.m_max = constructive ? std::max(10, together - partner) : 10;
    } else if (jumps == 2) {
        if (constructive) {
            // The jump to three invites; over their cue bid of partner's
            // suit the jump is game, from 26 together up to the slam zone.
            trumps.m_min = acol ? 4 : 3;
            const int invitationTop = (laMajeure ? 26 : 25) - partner;
            w.m_tpRange = call >= BID(4, o) ? TRange(std::max(0, 26 - partner), std::max(0, 31 - partner))
                                            : TRange(std::max(0, 22 - partner), std::max(0, invitationTop));
        } else if (acol) {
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
                w.m_tpRange = TRange(13, 16);
                result.m_gameForcing = true;
            }
            trumps.m_min = forumD ? 4 : 3;
        }
    } else if (jumps == 3) {
        if (laMajeure) {
            // The tree counts total points only; over an overcall the
            // constructive chart bids game from 27 together.
            trumps.m_min = 3;
            w.m_tpRange = constructive ? TRange(std::min(13, 27 - partner), 37) : TRange(13, 15);
        } else if (acol || forumD) {
            trumps.m_min = 4;
            w.m_tpRange = TRange(13, 14);
            if (constructive)  // game from 26 points together, below the slam's 32
                w.m_tpRange = TRange(std::min(13, 26 - partner), std::max(14, 31 - partner));
            // Forum D, unopposed, has no forcing raise either: a stronger
            // hand with no three-card minor to bid raises to game too, short
            // of a jump shift's points.
            if (forumD && m_callBack1 == PASS) {
                CMeaning stronger = w;
                stronger.m_tpRange = TRange(kForumDStrongGameRaisePoints, kForumDJumpShiftPoints - 1);
                stronger.m_lengthRanges[CLUBS].m_max = 2;
                stronger.m_lengthRanges[DIAMONDS].m_max = 2;
                more.mAdd(stronger);
            }
        } else if (m_callBack1 != PASS) {
            // Four trumps and 10 points; or three and 12; or five trumps
            // and a weak hand (10 HCP at most).
            trumps.m_min = 4;
            w.m_tpRange.m_min = 10;
            CMeaning three = w;
            three.m_lengthRanges[o].m_min = 3;
            three.m_tpRange.m_min = 12;
            more.mAdd(three);
            CMeaning five = w;
            five.m_lengthRanges[o].m_min = 5;
            five.m_tpRange = TRange(0, 12);
            five.m_hcpRange.m_max = 10;
            more.mAdd(five);
        } else {
            // Five trumps and a weak hand; a passed hand, whose pass has
            // limited its high cards, raises so on any points.
            trumps.m_min = 5;
            w.m_tpRange = TRange(6, mIsPassedHand() ? 37 : 12);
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
void CRespSuitSnapshot::mInterpretNewSuit(CEngineCallInfo& result, const TCall& call, CMeaning& w,
                                          CMeaningList& more)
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
        // Over an overcall the constructive chart also jumps in a
        // five-card suit with game values together.
        if (!mIsPassedHand() && IsBid(m_callBack1)) {
            CMeaning together = w;
            together.m_tpRange.m_min = 26 - m_partnerShownPoints.m_min;
            together.m_lengthRanges[s].m_min = 5;
            more.mAdd(together);
        }
        if (system.mIsLaMajeure()) {
            if (mIsPassedHand()) {
                w.m_tpRange.m_min = 12;
                length.m_min = s >= HEARTS ? 5 : 3;
                if (o >= HEARTS)
                    w.m_lengthRanges[o].m_min = 3;
            } else {
                length.m_min = 5;
                result.m_gameForcing = true;
                // Or four of partner's suit and 18 points, whatever the HCP;
                // or a long suit worth eight playing tricks.
                CMeaning support = w;
                support.m_lengthRanges[o].m_min = 4;
                support.m_tpRange.m_min = 18;
                more.mAdd(support);
                CMeaning tricks = w;
                tricks.m_lengthRanges[s].m_min = 7;
                tricks.m_tricksX2Range.m_min = 16;
                more.mAdd(tricks);
                w.m_hcpRange.m_min = 13;
                w.m_tpRange.m_min = 17;
            }
            return;
        }
        if (mIsPassedHand()) {
            w.m_tpRange.m_min = 13;
            length.m_min = s >= HEARTS ? 5 : 6;
        } else {
            // Forum D jumps with six cards from 18 points, the others
            // from 19.
            w.m_tpRange.m_min = system.mIsForumD() ? 18 : 19;
            length.m_min = system.mIsForumD() ? 6 : 4;
        }
        return;
    }

    const bool fiveCards = call >= BID(2, HEARTS) ||
                           (call == BID(1, SPADES) && system.mIsNegativeDoublesOn() && m_callBack1 == BID(1, HEARTS));
    // A minor at the two level over partner's major, or over an overcall,
    // may hold three cards: the tree bids the better minor with a hand that
    // has no other bid.
    const bool minorOverMajor =
        level == 2 && s <= DIAMONDS && ((o >= HEARTS && m_callBack1 == PASS) || mOvercallIsBid());
    length.m_min = fiveCards ? 5 : minorOverMajor ? 3 : 4;
    if (call == BID(1, DIAMONDS) && m_openingBid == BID(1, CLUBS))
        w.m_lengthRanges[DIAMONDS].m_min = 4;
    if (!mIsPassedHand() && !system.mIsLaMajeure() && !system.mIsWeakJumpShifts()) {
        // A hand worth a jump shift without a suit to jump in bids a new
        // suit at its lowest level: four cards in a major, a minor of two.
        CMeaning strong = w;
        strong.m_tpRange.m_min = system.mIsForumD() ? 18 : 19;
        strong.m_lengthRanges[s].m_min = s >= HEARTS ? 4 : 2;
        more.mAdd(strong);
    }
    if (level >= 2 && m_callBack1 == PASS) {
        if (mIsTwoOverOne(call, true)) {
            // As the tree forces to game: 13 points, or 12 HCP; an unpassed
            // hand holds 9 HCP at least.
            CMeaning highCards = w;
            highCards.m_hcpRange.m_min = 12;
            highCards.m_tpRange.m_min = 10;
            w.m_hcpRange.m_min = mIsPassedHand() ? 0 : 9;
            w.m_tpRange.m_min = 13;
            more.mAdd(highCards);
        } else {
            w.m_tpRange.m_min = 10;
            // La Majeure's unpassed hand holds 10 HCP, or 8 with a long
            // suit; a passed hand answers on its points alone.
            if (system.mIsLaMajeure() && !mIsPassedHand())
                w.m_hcpRange.m_min = 8;
            // Or a long-suited hand below 8 HCP that La Majeure's length
            // points lift above 10: the tree's better minor asks for
            // points only.
            if (system.mIsLaMajeure() && s <= DIAMONDS && !mIsPassedHand()) {
                CMeaning lengthPoints = w;
                lengthPoints.m_hcpRange.m_min = 5;
                lengthPoints.m_tpRange.m_min = 11;
                more.mAdd(lengthPoints);
            }
        }
    } else if (level >= 2 && mOvercallIsBid()) {
        if (level == 2) {
            w.m_tpRange.m_min = 8;
        } else {
            w.m_tpRange.m_min = 10;
        }
    }
}
