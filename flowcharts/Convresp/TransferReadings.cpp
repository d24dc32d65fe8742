#include "flowcharts/Convresp/Convresp.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Convresp/Readings.h"
#include "model/Call.h"

#include <algorithm>

// What the calls of the transfer auctions show: the completion of a Jacoby
// transfer and responder's rebid after it, Texas, the minor-suit transfers
// and the relay transfers.
using namespace convresp;

namespace {

// 4NT after a transfer: an ace ask.
void AceAsk(CEngineCallInfo& result)
{
    Codes(result, MC_ACE_ASK, EXPLAIN_BLACKWOOD);
}

// The relay transfers name a suit by the call: a pass clubs, a redouble
// hearts, a bid its strain. A double names none.
TStrain RelayStrain(const TCall& call)
{
    if (call == PASS)
        return CLUBS;
    if (call == REDOUBLE)
        return HEARTS;
    return IsBid(call) ? BID_STRAIN(call) : CMeaning::NO_STRAIN;
}

} // namespace

// The notrump opener completes partner's Jacoby transfer, or jumps one
// level higher with four trumps and a maximum.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadJacobyCompletion(CEngineCallInfo& result, const TCall& call,
                                                                     CMeaning& w)
{
    if (!IsBid(call))
        return EReading::kWorkingMeaning;
    result.m_meaningCode = MC_JACOBY_COMPLETION;
    if (IsBid(m_callBack2) && call == m_callBack2 + 17) {
        result.m_secondCode = EXPLAIN_JACOBY_SUPER_ACCEPT;
        const TStrain suit = mStrainOf(m_callBack2 + 1);
        if (suit <= SPADES)
            w.m_lengthRanges[suit].m_min = 4;
        w.m_tpRange.m_min = mNotrumpLow() + (mSystem().mIsLaMajeure() ? 3 : 2);
    } else {
        result.m_secondCode = EXPLAIN_JACOBY_PUPPET_RESPONSE;
    }
    return EReading::kWorkingMeaning;
}

// Responder's rebid after partner completed (or super-accepted) his
// transfer: over 1NT by the points with partner's minimum P, over 2NT by
// the total points game needs with partner's minimum HCP.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadJacobyRebid(CEngineCallInfo& result, const TCall& call,
                                                                CMeaning& w)
{
    result.m_meaningCode = MC_JACOBY_REBID;
    const int p = mPartnerPoints();
    const int ph = mPartnerHcp();
    const bool texas = mSystem().mIsTexasTransfersOn();
    const TStrain strain = mStrainOf(call);
    const bool majorGame = call == FixedCall("4H") || call == FixedCall("4S");
    if (m_callBack6 == FixedCall("1NT") && IsBid(m_callBack4) && m_callBack2 == m_callBack4 + 17) {
        // After the super-acceptance, which raised P by two (three in La
        // Majeure): the pass stays below the 26 (27) points together that
        // bid game.
        if (call == PASS)
            w.m_tpRange.m_max = (mSystem().mIsLaMajeure() ? 26 : 25) - p;
        else if (majorGame)
            w.m_tpRange.m_min = 24 - p;
        else if (call == FixedCall("4NT"))
            AceAsk(result);
        return EReading::kWorkingMeaning;
    }
    if (m_callBack6 == FixedCall("1NT")) {
        switch (call) {
        case PASS:
            // The sign-off; over an intervening bid a pass may also be the
            // invitation that has no room left.
            if (m_callBack1 == PASS)
                w.m_hcpRange.m_max = 22 - p;
            break;
        case FixedCall("2S"):
            w.m_hcpRange = TRange(22 - p, 24 - p);
            w.m_tpRange.m_max = 27 - p;
            w.m_lengthRanges[SPADES].m_min = 5;
            break;
        case FixedCall("2NT"):
            w.m_hcpRange = TRange(23 - p, 24 - p);
            break;
        case FixedCall("3C"):
        case FixedCall("3D"):
            if (mSystem().mIsLaMajeure()) {
                result.m_meaningCode = MC_NEW_SUIT;
                ShowSuit(w, strain, 4);
                w.m_tpRange.m_min = 32 - p;
            } else {
                // The five-card major's game force; or six of the major
                // beside five of the minor with game in points together
                // (27 with partner's minimum).
                CMeaning sixFive = w;
                w.m_hcpRange.m_min = 24 - p;
                w.m_tpRange.m_min = 26 - p;
                w.m_lengthRanges[strain].m_min = 4;
                const TStrain major = mStrainOf(m_callBack4) == HEARTS ? SPADES : HEARTS;
                sixFive.m_tpRange.m_min = 27 - p;
                sixFive.m_lengthRanges[strain].m_min = 5;
                sixFive.m_lengthRanges[major].m_min = 6;
                result.mSetMeaning(w);
                result.mAddMeaning(sixFive);
                return EReading::kFinished;
            }
            break;
        case FixedCall("3H"):
        case FixedCall("3S"):
            if (call == FixedCall("3H") && m_callBack4 == FixedCall("2H")) {
                // Five hearts beside the spades.
                w.m_hcpRange.m_min = 24 - p;
                w.m_tpRange.m_min = 26 - p;
                w.m_lengthRanges[HEARTS].m_min = 5;
            } else if (call == FixedCall("3S") && m_callBack4 == FixedCall("2D")) {
                w.m_hcpRange.m_min = 25 - p;
                w.m_lengthRanges[SPADES].m_min = 4;
            } else {
                // The invitation with six: game is bid from 27 points
                // together, a pass stays below 26.
                w.m_tpRange = TRange(23 - p, 26 - p);
                w.m_lengthRanges[strain].m_min = 6;
            }
            break;
        case FixedCall("3NT"):
            w.m_hcpRange.m_min = 25 - p;
            break;
        case FixedCall("4C"):
            Codes(result, MC_GERBER, EXPLAIN_GERBER);
            break;
        case FixedCall("4H"):
        case FixedCall("4S"):
            // With Texas a slam try: game alone would have gone through
            // the four-level transfer.
            w.m_lengthRanges[strain].m_min = 6;
            if (texas) {
                result.m_secondCode = EXPLAIN_JACOBY_SLAM_INTEREST_REBID;
                w.m_tpRange.m_min = 30 - p;
            } else {
                w.m_tpRange.m_min = 23 - p;
            }
            break;
        case FixedCall("4NT"):
            AceAsk(result);
            break;
        default:
            break;
        }
    } else if (m_callBack6 == FixedCall("2NT")) {
        switch (call) {
        case PASS:
            // Below the 25 points together of game (a 2NT overcall is
            // weaker than the opening).
            w.m_hcpRange.m_max = std::max(2, 24 - ph);
            w.m_tpRange.m_max = std::max(2, 24 - ph);
            break;
        case FixedCall("3S"):
            // Five-five in the majors with 24 HCP together.
            w.m_hcpRange.m_min = 24 - ph;
            w.m_lengthRanges[SPADES].m_min = 5;
            break;
        case FixedCall("3NT"):
            // Game by the total points with partner's minimum.
            w.m_tpRange.m_min = 25 - ph;
            break;
        case FixedCall("4C"):
            Codes(result, MC_GERBER, EXPLAIN_GERBER);
            break;
        case FixedCall("4H"):
        case FixedCall("4S"):
            w.m_tpRange.m_min = 25 - ph;
            w.m_lengthRanges[strain].m_min = 6;
            if (texas)
                w.m_tpRange.m_min = 30 - ph;
            break;
        case FixedCall("6NT"):
            w.m_hcpRange.m_min = 31 - ph;
            break;
        default:
            break;
        }
    }
    return EReading::kWorkingMeaning;
}

// Texas: the completion, then responder's pass or ace ask.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadTexas(CEngineCallInfo& result, const TCall& call, CMeaning&)
{
    if (m_callCodeBack2 == MC_TEXAS_TRANSFER) {
        Codes(result, MC_TEXAS_COMPLETION, EXPLAIN_TEXAS_PUPPET_RESPONSE);
    } else if (call == PASS) {
        result.m_meaningCode = MC_TEXAS_PASS;
    } else if (call == FixedCall("4NT")) {
        AceAsk(result);
        result.m_gameForcing = true;
    }
    return EReading::kWorkingMeaning;
}

// The notrump opener answers a minor-suit transfer: the step below the
// minor super-accepts with three cards and a maximum, the minor completes.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadMinorSuitTransferAnswer(CEngineCallInfo& result,
                                                                            const TCall& call, CMeaning& w)
{
    if (m_callCodeBack2 == MC_FORUM_D_DIAMOND_TRANSFER) {
        if (call == FixedCall("2D"))
            Codes(result, MC_MINOR_TRANSFER_COMPLETION, EXPLAIN_RESPONSE_TO_MINOR_SUIT_TRANSFER);
        return EReading::kWorkingMeaning;
    }
    const TSuit minor = m_callBack2 == FixedCall("2S") ? CLUBS : DIAMONDS;
    const TCall superAccept = minor == CLUBS ? FixedCall("2NT") : FixedCall("3C");
    const int n = mNotrumpLow();
    if (call == superAccept) {
        Codes(result, MC_MINOR_TRANSFER_SUPER_ACCEPT, EXPLAIN_SUPER_ACCEPTANCE);
        w.m_hcpRange.m_min = n + 1;
        w.m_tpRange.m_min = n + 2;
        w.m_lengthRanges[minor].m_min = 3;
    } else if (call == BID(3, minor)) {
        Codes(result, MC_MINOR_TRANSFER_COMPLETION, EXPLAIN_RESPONSE_TO_MINOR_SUIT_TRANSFER);
        // Where super-acceptances are played, the plain completion denies
        // the fit they would have shown.
        if (mSystem().mIsMinorSuitTransfersWithSuperacceptance())
            w.m_lengthRanges[minor].m_max = 4;
    }
    return EReading::kWorkingMeaning;
}

// Responder after the minor-suit transfer was accepted. Forum D shows
// shape at the three level and forces to game with the minor; elsewhere a
// pass or the minor signs off, 3NT is to play, and the rest try for slam.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadMinorSuitTransferRebid(CEngineCallInfo& result, const TCall& call,
                                                                           CMeaning& w)
{
    const int p = mPartnerPoints();
    const TStrain strain = mStrainOf(call);
    if (mSystem().mIsForumD()) {
        auto gameForcingMinor = [&](const TSuit& minor) {
            result.m_meaningCode = MC_NEW_SUIT;
            result.m_gameForcing = true;
            ShowSuit(w, minor, 5);
            w.m_tpRange.m_min = 25 - p;
        };
        if (call == FixedCall("3H") || call == FixedCall("3S")) {
            result.m_secondCode = EXPLAIN_SHAPE_SHOWING;
            result.m_gameForcing = true;
            w.m_lengthRanges[strain] = TRange(3, 3);
            w.m_lengthRanges[strain == HEARTS ? SPADES : HEARTS].m_max = 1;
            w.m_tpRange.m_min = 25 - p;
        } else if (call == FixedCall("3NT")) {
            result.m_secondCode = EXPLAIN_SHAPE_SHOWING;
            w.m_lengthRanges[HEARTS] = TRange(3, 3);
            w.m_lengthRanges[SPADES] = TRange(3, 3);
            w.m_tpRange.m_min = 25 - p;
        } else if (m_callBack4 == FixedCall("2S") && (call == DOUBLE || strain == DIAMONDS)) {
            gameForcingMinor(DIAMONDS);
        } else if (m_callBack4 == FixedCall("3C") && call == PASS) {
            gameForcingMinor(CLUBS);
        } else if (m_callBack4 == FixedCall("2NT") || (m_callBack4 == FixedCall("3C") && strain == CLUBS)) {
            gameForcingMinor(CLUBS);
        } else if (call == FixedCall("4C") || call == FixedCall("4D") || (IsBid(call) && BID_LEVEL(call) == 5)) {
            w.m_shownStrains[strain] = true;
            w.m_lengthRanges[HEARTS].m_max = 2;
            w.m_lengthRanges[SPADES].m_max = 2;
            if (BID_LEVEL(call) == 4)
                w.m_tpRange = TRange(24 - p, 25 - p);
            else
                w.m_tpRange.m_min = 26 - p;
        }
        return EReading::kWorkingMeaning;
    }
    const bool superAccepted = m_callCodeBack2 == MC_MINOR_TRANSFER_SUPER_ACCEPT;
    if (call == PASS ||
        (superAccepted && (call == FixedCall("3C") || (call == FixedCall("3D") && m_callBack2 == FixedCall("3C"))))) {
        w.m_tpRange.m_max = 24 - p;
    } else if (call == FixedCall("3NT")) {
        w.m_shownStrains[NOTRUMP] = true;
        w.m_hcpRange.m_min = 25 - p;
        w.m_tpRange.m_max = 32 - p;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            w.m_lengthRanges[s].m_min = 1;
    } else if ((call == FixedCall("4C") && m_callBack4 == FixedCall("2S")) ||
               (call == FixedCall("4D") && (m_callBack4 == FixedCall("3C") || m_callBack4 == FixedCall("2NT")))) {
        w.m_tpRange = TRange(24 - p, 25 - p);
    } else if (call == FixedCall("5C") || call == FixedCall("5D")) {
        w.m_shownStrains[strain] = true;
        w.m_tpRange.m_min = 26 - p;
    } else if (call == FixedCall("4NT")) {
        result.m_forcing = true;
        AceAsk(result);
        w.m_tpRange.m_min = 31 - p;
    } else if (call == DOUBLE || call == REDOUBLE || strain == NOTRUMP) {
        result.m_forcing = true;
        w.m_tpRange.m_min = 31 - p;
    } else {
        // A new suit on the way to slam: a control-showing cue bid.
        result.m_forcing = true;
        Codes(result, MC_CONTROL_CUEBID, EXPLAIN_CONTROL_SHOWING_CUEBID);
        w.m_secondRoundControl[strain] = CMeaning::SHOWN;
        w.m_tpRange.m_min = 31 - p;
    }
    return EReading::kWorkingMeaning;
}

// The relay transfers: the forced 2D leaves no hand to read; otherwise a
// call names a suit (see RelayStrain). After 2D the relay bidder with a
// five-card major shows its length and his strength. A double names no
// suit and shows nothing.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadRelayTransfer(CEngineCallInfo& result, const TCall& call,
                                                                  CMeaning& w)
{
    if (call == DOUBLE)
        return EReading::kWorkingMeaning;
    const TStrain named = RelayStrain(call);
    if (m_callCodeBack2 == MC_GERMAN_RELAY) {
        if (call == FixedCall("2D")) {
            Codes(result, MC_RELAY_TRANSFER_ANSWER, EXPLAIN_RELAY_TRANSFER_RESPONSE);
            return EReading::kFinished;
        }
        w.m_shownStrains[named] = true;
        return EReading::kWorkingMeaning;
    }
    const TStrain major = mStrainOf(m_callBack8);
    if (m_numberOfCalls < 8 || (major != HEARTS && major != SPADES)) {
        w.m_shownStrains[named] = true;
        return EReading::kWorkingMeaning;
    }
    const TSuit otherMajor = major == HEARTS ? SPADES : HEARTS;
    auto minimum = [&w]() {
        w.m_tpRange = TRange(11, 12);
        w.m_hcpRange = TRange(10, 12);
    };
    auto otherSuits = [&w, &major](const TRange& range) {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != major)
                w.m_lengthRanges[s] = range;
    };
    if (call == BID(2, major)) {
        result.m_meaningCode = MC_OWN_SUIT_REBID;
        ShowSuit(w, major, 6);
        minimum();
    } else if (call == FixedCall("2NT")) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
        w.m_lengthRanges[CLUBS] = TRange(2, 4);
        w.m_lengthRanges[DIAMONDS] = TRange(2, 4);
        w.m_lengthRanges[major] = TRange(5, 5);
        w.m_lengthRanges[otherMajor] = TRange(2, 3);
        minimum();
    } else if (call == FixedCall("3NT")) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
        otherSuits(TRange(2, 3));
        w.m_lengthRanges[major] = TRange(5, 5);
        w.m_hcpRange = TRange(12, 17);
        w.m_tpRange.m_min = 13;
    } else if (call == BID(3, major)) {
        result.m_meaningCode = MC_OWN_SUIT_REBID;
        result.m_gameForcing = true;
        w.m_shownStrains[major] = true;
        otherSuits(TRange(2, 3));
        w.m_lengthRanges[major] = TRange(5, 5);
        w.m_tpRange.m_min = 18;
    } else if (call == FixedCall("2S") && m_callBack10 == FixedCall("1H") && m_callBack8 == FixedCall("1S")) {
        result.m_meaningCode = MC_RAISE;
        w.m_shownStrains[SPADES] = true;
        w.m_lengthRanges[SPADES].m_max = 5;
        w.m_lengthRanges[HEARTS] = TRange(3, 3);
        minimum();
    } else {
        // A second suit with the five-card major and at least an opening.
        result.m_meaningCode = MC_NEW_SUIT;
        result.m_forcing = true;
        w.m_tpRange.m_min = 11;
        w.m_hcpRange.m_min = 10;
        w.m_lengthRanges[major] = TRange(5, 5);
        w.m_shownStrains[named] = true;
        if (named <= SPADES)
            w.m_lengthRanges[named].m_min = 4;
    }
    return EReading::kWorkingMeaning;
}
