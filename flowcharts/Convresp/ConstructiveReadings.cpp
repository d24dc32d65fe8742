#include "flowcharts/Convresp/Convresp.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/Convresp/Readings.h"
#include "flowcharts/Forced/Forced.h"
#include "flowcharts/Slam/Slam.h"
#include "model/Call.h"

#include <algorithm>

// What the calls after the asks and cue bids of constructive auctions show:
// checkback, new minor forcing, Crowhurst, fourth suit forcing and its
// continuation, long- and short-suit game tries, Eastern and Western cue
// bids, the limit-raise cue bid, Truscott 2NT and Sandwich notrump. O and
// OH are the low ends of the seat's own shown points and HCP, OH+ the high
// end of its HCP, P the low end of partner's points and PL[s] of his
// length in s.

using namespace convresp;

namespace {

bool IsMajor(int strain)
{
    return strain == HEARTS || strain == SPADES;
}

// Each major nobody has shown at most three cards.
void NoUnbidMajor(CMeaning& w, const CFixedLenVecSuit4<bool>& unbidSuits)
{
    for (TSuit s = HEARTS; s <= SPADES; ++s)
        if (unbidSuits[s])
            w.m_lengthRanges[s].m_max = 3;
}

} // namespace

// The answer to checkback: two of partner's major with three cards, two of
// the other major with four, 2D (forcing) with neither.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadCheckbackAnswer(CEngineCallInfo& result, const TCall& call,
                                                                    CMeaning& w)
{
    result.m_secondCode = EXPLAIN_CHECKBACK_STAYMAN_RESPONSE;
    const TStrain o = mSuitOf(m_callBack6);
    const TSuit n = o == HEARTS ? SPADES : HEARTS;
    if (call == FixedCall("2D")) {
        result.m_forcing = true;
        MaxLength(w, o, 2);
        w.m_lengthRanges[n].m_max = 3;
    } else if (call == BID(2, n)) {
        result.m_meaningCode = MC_NEW_SUIT;
        ShowsWith(w, n, 4);
        MaxLength(w, o, 2);
    } else if (IsSuit(o) && call == BID(2, o)) {
        result.m_meaningCode = MC_RAISE;
        ShowsWith(w, o, 3);
    }
    return EReading::kWorkingMeaning;
}

// The answer to new minor forcing. A is partner's major, B the seat's own
// minor, m the new minor; avg is the middle of the seat's shown HCP.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadNewMinorForcingAnswer(CEngineCallInfo& result, const TCall& call,
                                                                          CMeaning& w)
{
    if (!IsBid(call))
        return EReading::kWorkingMeaning;
    const TStrain strain = mStrainOf(call);
    const TStrain a = mSuitOf(m_callBack6);
    const TStrain b = mSuitOf(m_callBack8);
    const TStrain m = mSuitOf(m_callBack2);
    const int avg = (m_ownShownHcp.m_min + m_ownShownHcp.m_max + 1) / 2;
    const bool belowThreeHearts = call < FixedCall("3H");
    if (IsSuit(a) && strain == a) {
        result.m_meaningCode = MC_RAISE;
        ShowsWith(w, a, 3);
        if (belowThreeHearts) {
            w.m_tpRange.m_max = m_ownShownPoints.m_min + 1;
            w.m_hcpRange.m_max = m_ownShownHcp.m_min + 1;
        } else {
            w.m_hcpRange.m_min = avg;
        }
    } else if (IsMajor(strain) && strain != b) {
        result.m_meaningCode = MC_NEW_SUIT;
        ShowsWith(w, strain, 4);
        MaxLength(w, a, 2);
    } else if (IsSuit(b) && strain == b) {
        result.m_meaningCode = MC_OWN_SUIT_REBID;
        ShowsWith(w, b, 6);
        MaxLength(w, a, 2);
        NoUnbidMajor(w, m_unbidSuits);
    } else if (IsSuit(m) && strain == m) {
        result.m_meaningCode = MC_NEW_SUIT;
        result.m_forcing = true;
        ShowsWith(w, m, 4);
        MaxLength(w, a, 2);
        NoUnbidMajor(w, m_unbidSuits);
        w.m_hcpRange.m_min = avg;
    } else if (strain == NOTRUMP) {
        w.m_shownStrains[NOTRUMP] = true;
        MaxLength(w, a, 2);
        NoUnbidMajor(w, m_unbidSuits);
        if (belowThreeHearts) {
            w.m_hcpRange.m_max = avg - 1;
            w.m_tpRange.m_max = avg - 1;
        } else {
            w.m_hcpRange.m_min = avg;
        }
    } else {
        w.m_shownStrains[strain] = true;
    }
    return EReading::kWorkingMeaning;
}

// The answer to Crowhurst 2C: 2NT game forcing, 2D a minimum without three
// cards in partner's major or an unbid four-card major, two of a major
// natural. A major of the seat's own shows four cards only while unbid.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadCrowhurstAnswer(CEngineCallInfo& result, const TCall& call,
                                                                    CMeaning& w)
{
    if (call == FixedCall("2NT")) {
        result.m_gameForcing = true;
        w.m_hcpRange.m_min = 15;
    } else if (call == FixedCall("2H") || call == FixedCall("2S")) {
        const TSuit suit = mStrainOf(call);
        w.m_shownStrains[suit] = true;
        w.m_hcpRange.m_max = 14;
        if (suit == mSuitOf(m_callBack6))
            w.m_lengthRanges[suit] = TRange(3, 3);
        else if (m_unbidSuits[suit])
            w.m_lengthRanges[suit] = TRange(4, 4);
    } else if (call == FixedCall("2D")) {
        w.m_hcpRange.m_max = 14;
        if (m_callBack6 == FixedCall("1H") || m_callBack6 == FixedCall("1S"))
            w.m_lengthRanges[mStrainOf(m_callBack6)].m_max = 2;
        NoUnbidMajor(w, m_unbidSuits);
        if (m_callBack8 == FixedCall("1H") || m_callBack8 == FixedCall("1S"))
            w.m_lengthRanges[mStrainOf(m_callBack8)] = TRange(4, 4);
    }
    return EReading::kWorkingMeaning;
}

// The answer to fourth suit forcing: notrump with a stopper in the fourth
// suit, support for partner's first suit, a rebid of the opening or of the
// own second suit, a raise of the fourth suit. Played forcing for one round,
// the cheapest bid is limited and a jump forces to game.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadFourthSuitAnswer(CEngineCallInfo& result, const TCall& call,
                                                                     CMeaning& w)
{
    if (!IsBid(call))
        return EReading::kFinished;
    result.m_meaningCode = MC_FOURTH_SUIT_FORCING_ANSWER;
    const bool oneRound = mSystem().mIsFourthSuitForcingOneRound();
    const TStrain strain = mStrainOf(call);
    const TStrain o = mSuitOf(m_openingBid);
    const TStrain r6 = mSuitOf(m_callBack6);
    const TStrain r4 = mSuitOf(m_callBack4);
    const TStrain r2 = mSuitOf(m_callBack2);
    auto strength = [&](int suit, int limit) {
        if (!oneRound)
            return;
        if (call == m_lowestLegalBids[suit]) {
            w.m_tpRange.m_max = limit;
        } else {
            result.m_gameForcing = true;
            w.m_tpRange.m_min = 15;
        }
    };
    auto shortInPartnersMajor = [&]() {
        if (IsMajor(r6))
            w.m_lengthRanges[r6].m_max = 2;
    };
    if (strain == NOTRUMP) {
        w.m_shownStrains[NOTRUMP] = true;
        if (IsSuit(r2)) {
            w.m_stopperRanges[r2].m_min = 1;
            w.m_lengthRanges[r2].m_min = 2;
        }
        MaxLength(w, o, 5);
        shortInPartnersMajor();
        const bool askBelowTwoNotrump = m_callBack2 < FixedCall("2NT");
        if (askBelowTwoNotrump)
            MaxLength(w, r4, 4);
        if (oneRound && call == FixedCall("2NT"))
            w.m_hcpRange.m_max = 13;
        else if (oneRound && askBelowTwoNotrump)
            w.m_hcpRange.m_min = 14;
    } else if (strain == r6) {
        ShowsWith(w, r6, 3);
        strength(r6, 14);
    } else if (strain == o && o <= DIAMONDS) {
        // Six cards, or five without a full stopper in the fourth suit.
        ShowsWith(w, o, 5);
        shortInPartnersMajor();
        strength(o, 14);
        CMeaning fiveCards = w;
        w.m_lengthRanges[o].m_min = 6;
        if (IsSuit(r2))
            fiveCards.m_stopperRanges[r2].m_max = 1;
        result.mSetMeaning(w);
        result.mAddMeaning(fiveCards);
        return EReading::kFinished;
    } else if (strain == o) {
        ShowsWith(w, o, 6);
        shortInPartnersMajor();
        strength(o, 14);
    } else if (strain == r4) {
        ShowsWith(w, r4, 5);
        if (IsSuit(o) && r4 > o)
            w.m_lengthRanges[o].m_min = 6;
        else if (IsSuit(o) && r4 < o)
            shortInPartnersMajor();
        strength(r4, 14);
    } else if (strain == r2) {
        ShowsWith(w, r2, 4);
        shortInPartnersMajor();
        MaxLength(w, o, 5);
        MaxLength(w, r4, 4);
        strength(r2, 15);
    }
    return EReading::kWorkingMeaning;
}

// The fourth-suit bidder after partner's answer: a rebid of the own first
// suit or of the fourth suit is read here; other bids are read by the
// constructive charts (the forcing-bid chart once the auction is forcing
// to game) and narrowed by what this chart knows.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadFourthSuitRebid(CEngineCallInfo& result, const TCall& call,
                                                                    CMeaning& w, const CChartContext& context)
{
    if (!IsBid(call) || m_numberOfCalls <= 7 || !IsBid(m_callBack8))
        return EReading::kFinished;
    const TStrain strain = mStrainOf(call);
    const TStrain k8 = mStrainOf(m_callBack8);
    const TStrain k4 = mStrainOf(m_callBack4);
    const bool gameForcing = mSystem().mIsFourthSuitForcingGame();
    if (IsSuit(k8) && strain == k8 && call == m_lowestLegalBids[k8] && mStrainOf(m_callBack2) != k8) {
        w.m_lengthRanges[k8].m_min = 6;
        w.m_tpRange.m_min = 13;
        result.m_gameForcing = call < FixedCall("4H");
        return EReading::kWorkingMeaning;
    }
    if (IsSuit(k4) && strain == k4 && call == m_lowestLegalBids[k4]) {
        ShowsWith(w, k4, k4 < k8 ? 5 : 4);
        if (gameForcing) {
            w.m_tpRange.m_min = 13;
            if (strain <= DIAMONDS && call > FixedCall("3NT"))
                w.m_tpRange.m_min = 28 - mPartnerPoints();
        }
        MinLength(w, k8, 5);
        return EReading::kWorkingMeaning;
    }
    const TStrain opened = mStrainOf(m_openingBid);
    if (strain != opened || IsMajor(opened) ||
        (mSystem().mIsFourthSuitForcingOneRound() && m_callBack2 == FixedCall("2NT"))) {
        const TStrain partnersSuit = mSuitOf(m_callBack6);
        if (strain == NOTRUMP && call < FixedCall("4NT") && IsMajor(k8)) {
            w.m_lengthRanges[k8] = TRange(5, 5);
        } else if (strain == partnersSuit && IsMajor(partnersSuit)) {
            w.m_lengthRanges[partnersSuit] = TRange(4, 4);
            w.m_tpRange.m_min = 16;
            w.m_shownStrains[partnersSuit] = true;
        }
        const bool partnerForcedToGame = m_callInfos[m_numberOfCalls - 2].m_gameForcing;
        if (!gameForcing && !partnerForcedToGame)
            mDelegateRestricted<CConstr1Snapshot>(result, call, context, w);
        else
            mDelegateRestricted<CForcedSnapshot>(result, call, context, w);
        return EReading::kFinished;
    }
    // The opening's minor again.
    w.m_shownStrains[strain] = true;
    const bool fourWillDo = m_partnerShownLengths[strain].m_min > 4 && call < FixedCall("3NT") &&
                            m_callBack2 != FixedCall("2NT");
    w.m_lengthRanges[strain].m_min = fourWillDo ? 4 : 5;
    result.m_gameForcing = call < FixedCall("4H");
    if (BID_LEVEL(call) == 4)
        w.m_tpRange.m_min = 29 - mPartnerPoints();
    else if (BID_LEVEL(call) == 5)
        w.m_tpRange.m_max = 28 - mPartnerPoints();
    return EReading::kWorkingMeaning;
}

// The answer to a long- or short-suit game try in the opened suit: three of
// the suit declines, four accepts; with both kinds of try a relay asks for
// the short suit.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadGameTryAnswer(CEngineCallInfo& result, const TCall& call,
                                                                  CMeaning& w)
{
    const TStrain agreed = mSuitOf(m_openingBid);
    const int p = mPartnerPoints();
    const int ownHcpMax = m_ownShownHcp.m_max;
    const bool bothTries = mSystem().mGetSlot(GAME_TRIES) == BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES;
    if (m_callCodeBack2 == MC_SHORT_SUIT_GAME_TRY && bothTries && !IsBid(m_callBack1)) {
        if ((call == FixedCall("2NT") && m_callBack4 == FixedCall("2H") && m_callBack2 == FixedCall("2S")) ||
            (call == FixedCall("3C") && m_callBack4 == FixedCall("2S") && m_callBack2 == FixedCall("2NT"))) {
            Codes(result, MC_SHORT_SUIT_ASK, EXPLAIN_SHORT_SUIT_ASK);
            return EReading::kWorkingMeaning;
        }
        if (call == PASS && m_callCodeBack4 == MC_SHORT_SUIT_ASK && IsSuit(agreed) &&
            mStrainOf(m_callBack2) == agreed) {
            w.m_tpRange.m_max = 24 - p;
            w.m_hcpRange.m_max = ownHcpMax - 2;
            return EReading::kWorkingMeaning;
        }
    }
    if (!IsSuit(agreed))
        return EReading::kWorkingMeaning;
    if (call == BID(3, agreed)) {
        // Declined below game values together, without the top of the range
        // (with three trumps and no help the sign-off goes up to 25).
        result.m_meaningCode = MC_OWN_SUIT_REBID;
        w.m_shownStrains[agreed] = true;
        w.m_tpRange.m_max = 25 - p;
        w.m_hcpRange.m_max = ownHcpMax - 1;
    } else if (call == BID(4, agreed)) {
        result.m_meaningCode = MC_OWN_SUIT_REBID;
        w.m_shownStrains[agreed] = true;
        // Game: the values, or help in the suit of the try (its ace or
        // king, or a singleton) whatever the points.
        CMeaning help = w;
        w.m_hcpRange.m_min = ownHcpMax - 2;
        result.mSetMeaning(w);
        CMeaning points = help;
        points.m_tpRange.m_min = 25 - p;
        result.mAddMeaning(points);
        const TStrain tried = mStrainOf(m_callBack2);
        if (m_callCodeBack2 == MC_LONG_SUIT_GAME_TRY && IsSuit(tried) && tried != agreed) {
            CMeaning shortness = help;
            shortness.m_lengthRanges[tried].m_max = 1;
            result.mAddMeaning(shortness);
            help.m_suitHcpRanges[tried].m_min = 3;
            result.mAddMeaning(help);
        }
        return EReading::kFinished;
    }
    return EReading::kWorkingMeaning;
}

// The game-trier names the short suit after partner's relay. A bid in the
// agreed suit itself is read, as the routine has it, as short hearts.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadShortSuitAnswer(CEngineCallInfo& result, const TCall& call,
                                                                    CMeaning& w)
{
    const TStrain suit = mSuitOf(call);
    if (call == PASS)
        return EReading::kWorkingMeaning;
    if (suit == CMeaning::NO_STRAIN)
        return EReading::kFinished;
    Codes(result, MC_SHORT_SUIT_GAME_TRY, EXPLAIN_SHORT_SUIT_GAME_TRY);
    w.m_lengthRanges[suit == mStrainOf(m_openingBid) ? HEARTS : suit].m_max = 1;
    return EReading::kWorkingMeaning;
}

// The answers to an Eastern or Western cue bid, and the cue bidder's
// notrump after partner raised the cue.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadCueBidRaise(CEngineCallInfo& result, const TCall& call,
                                                                CMeaning& w)
{
    const TStrain strain = mStrainOf(call);
    if (m_callCodeBack2 == MC_REPEATED_CUEBID) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
        if (call == FixedCall("4NT"))
            w.m_hcpRange.m_max = 16;
        else
            w.m_hcpRange.m_min = 16;
        return EReading::kWorkingMeaning;
    }
    if (!IsBid(call))
        return EReading::kFinished;
    // A sound opening: an opened major of five cards, each unbid suit
    // stopped by one to four cards.
    auto soundOpening = [&]() {
        w.m_hcpRange = TRange(15, 17);
        const TStrain opened = mStrainOf(m_openingBid);
        if (IsMajor(opened))
            w.m_lengthRanges[opened].m_max = 5;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (m_unbidSuits[s])
                w.m_lengthRanges[s] = TRange(1, 4);
            else
                w.m_lengthRanges[s].m_min = std::max(w.m_lengthRanges[s].m_min, 1);
        }
    };
    if (call == FixedCall("2NT") || (call == FixedCall("3NT") && m_lowestLegalBid > FixedCall("2NT"))) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
        w.m_hcpRange.m_max = 14;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            w.m_lengthRanges[s].m_min = 2;
    } else if (call == FixedCall("3NT")) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
        soundOpening();
    } else if (strain == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
    } else if (call == m_callBack2 + 16) {
        Codes(result, MC_REPEATED_CUEBID, EXPLAIN_CUE_BID);
        result.m_forcing = true;
        soundOpening();
    } else if (strain == mStrainOf(m_callBack4)) {
        result.m_meaningCode = MC_OWN_SUIT_REBID;
        w.m_shownStrains[strain] = true;
    } else {
        result.m_meaningCode = MC_NEW_SUIT;
        ShowsWith(w, strain, 4);
    }
    return EReading::kWorkingMeaning;
}

// The overcaller's answer to partner's limit-raise cue bid: pass and three
// of the suit are minimum, four of the suit accepts; any other call is a
// slam move, read by the slam chart with 20 points or more.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadLimitRaiseCueAnswer(CEngineCallInfo& result, const TCall& call,
                                                                        CMeaning& w, const CChartContext& context)
{
    const TStrain suit = mSuitOf(m_callBack4);
    if (call == PASS) {
        w.m_tpRange.m_max = 14;
        if (IsSuit(suit) && BID(3, suit) >= m_lowestLegalBid)
            w.m_lengthRanges[suit].m_max = 5;
        return EReading::kWorkingMeaning;
    }
    if (IsSuit(suit) && call == BID(3, suit)) {
        result.m_meaningCode = MC_OWN_SUIT_REBID;
        w.m_shownStrains[suit] = true;
        w.m_tpRange.m_max = 14;
        if (IsBid(m_callBack1))
            w.m_lengthRanges[suit].m_min = 6;
        return EReading::kWorkingMeaning;
    }
    if (IsSuit(suit) && call == BID(4, suit)) {
        result.m_meaningCode = MC_OWN_SUIT_REBID;
        w.m_tpRange.m_min = 15;
        return EReading::kWorkingMeaning;
    }
    mDelegateInterpretation<CSlamSnapshot>(result, call, context);
    CMeaning slamValues;
    slamValues.m_tpRange.m_min = 20;
    result.mRestrictMeanings(slamValues);
    return EReading::kFinished;
}

// The answer to Truscott 2NT (a limit raise or better of the overcall).
CConvrespSnapshot::EReading CConvrespSnapshot::mReadTruscottAnswer(CEngineCallInfo& result, const TCall& call,
                                                                   CMeaning& w)
{
    if (!IsBid(call))
        return EReading::kWorkingMeaning;
    const TStrain strain = mStrainOf(call);
    const TStrain suit = mSuitOf(m_callBack4);
    const TCall three = IsSuit(suit) ? BID(3, suit) : FixedCall("3C");
    if (IsSuit(suit) && call == three) {
        w.m_shownStrains[suit] = true;
        w.m_tpRange.m_max = 13;
    } else if (IsSuit(suit) && call == BID(4, suit)) {
        w.m_shownStrains[suit] = true;
        w.m_tpRange = TRange(14, 20);
    } else if (call == FixedCall("4NT")) {
        result.m_forcing = true;
        Codes(result, MC_ACE_ASK, EXPLAIN_BLACKWOOD);
        w.m_tpRange.m_min = 21;
    } else if (call >= FixedCall("3C") && call < three) {
        result.m_meaningCode = MC_NEW_SUIT;
        ShowsWith(w, strain, 4);
        w.m_tpRange = TRange(14, 15);
    } else {
        w.m_shownStrains[strain] = true;
    }
    return EReading::kWorkingMeaning;
}

// The answer to partner's Sandwich notrump, which showed two four-card
// suits a and b: a pass for penalty with both short, a preference at the
// two level, a jump in either with game values.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadSandwichAnswer(CEngineCallInfo& result, const TCall& call,
                                                                   CMeaning& w)
{
    int a = NO_SUIT;
    int b = NO_SUIT;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_partnerShownLengths[s].m_min != 4)
            continue;
        if (a == NO_SUIT)
            a = s;
        b = s;
    }
    if (a == b)
        return EReading::kWorkingMeaning;
    const TStrain strain = mStrainOf(call);
    if (call == PASS) {
        w.m_lengthRanges[a].m_max = 2;
        w.m_lengthRanges[b].m_max = 2;
        w.m_hcpRange.m_min = m_callBack1 == DOUBLE ? 10 : 8;
    } else if (IsBid(call) && (strain == a || strain == b)) {
        w.m_shownStrains[strain] = true;
        if (BID_LEVEL(call) == 2) {
            Codes(result, MC_PREFERENCE, EXPLAIN_PREFERENCE);
            w.m_lengthRanges[strain].m_min = 3;
            w.m_tpRange.m_max = 14;
        } else {
            w.m_lengthRanges[strain].m_min = 4;
            w.m_tpRange.m_min = 15;
        }
    } else if (IsBid(call)) {
        w.m_shownStrains[strain] = true;
    }
    return EReading::kWorkingMeaning;
}
