#include "flowcharts/Convresp/Convresp.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Convresp/Readings.h"
#include "model/Call.h"

// What the calls after three defences to the opponents' 1NT show: Landy
// (2C for the majors), DONT and Astro, with the advancer's answer, the
// defender's rebid after the relay and the advancer's next call. P and PH
// are the low ends of partner's shown points and HCP, PL[s] of his length
// in s. A double where a rule names a suit by the call has no suit: it
// keeps the rule's code and shows nothing more.

using namespace convresp;

// Landy: the advancer's answer to 2C, the Landy bidder's answer to the 3C
// ask, and the advancer's call after it.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadLandy(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const int p = mPartnerPoints();
    const int ph = mPartnerHcp();
    const TStrain strain = mStrainOf(call);
    auto notrump = [&](int hcpMin) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
        w.m_hcpRange.m_min = hcpMin - ph;
    };
    if (m_callCodeBack2 == MC_LANDY) {
        switch (call) {
        case PASS:
            result.m_meaningCode = MC_LANDY_PASS_LONG_CLUBS;
            ShowsWith(w, CLUBS, 6);
            w.m_hcpRange.m_max = 20 - ph;
            break;
        case FixedCall("2D"):
            result.m_meaningCode = MC_NEW_SUIT;
            ShowsWith(w, DIAMONDS, 6);
            w.m_hcpRange.m_max = 20 - ph;
            break;
        case FixedCall("2H"):
        case FixedCall("2S"):
            result.m_meaningCode = MC_PREFERENCE;
            ShowsWith(w, strain, 2);
            w.m_hcpRange.m_max = 20 - ph;
            break;
        case FixedCall("2NT"):
        case FixedCall("3NT"):
            notrump(call == FixedCall("2NT") ? 22 : 25);
            w.m_lengthRanges[DIAMONDS].m_max = 4;
            NoFourCardMajor(w);
            break;
        case FixedCall("3C"):
            Codes(result, MC_LANDY_ASK, EXPLAIN_LANDY_RESPONSE);
            w.m_tpRange.m_min = 22 - p;
            w.m_lengthRanges[HEARTS].m_min = 2;
            w.m_lengthRanges[SPADES].m_min = 2;
            break;
        case FixedCall("3D"):
            result.m_meaningCode = MC_NEW_SUIT;
            ShowsWith(w, DIAMONDS, 5);
            w.m_tpRange.m_min = 22 - p;
            NoFourCardMajor(w);
            break;
        case FixedCall("3H"):
        case FixedCall("3S"):
            result.m_meaningCode = MC_RAISE;
            ShowsWith(w, strain, 4);
            w.m_tpRange = TRange(22 - p, 25 - p);
            break;
        case FixedCall("4H"):
        case FixedCall("4S"):
            result.m_meaningCode = MC_RAISE;
            ShowsWith(w, strain, 4);
            w.m_tpRange.m_min = 26 - p;
            break;
        default:
            break;
        }
        return EReading::kWorkingMeaning;
    }
    if (m_callCodeBack2 == MC_LANDY_ASK) {
        switch (call) {
        case FixedCall("3D"):
            Codes(result, MC_LANDY_ANSWER, EXPLAIN_LANDY_REBID);
            w.m_lengthRanges[HEARTS].m_max = 4;
            w.m_lengthRanges[SPADES].m_max = 4;
            break;
        case FixedCall("3H"):
        case FixedCall("3S"):
            result.m_meaningCode = MC_OWN_SUIT_REBID;
            ShowsWith(w, strain, 5);
            break;
        case FixedCall("3NT"):
            notrump(25);
            w.m_lengthRanges[HEARTS].m_max = 5;
            w.m_lengthRanges[SPADES].m_max = 5;
            break;
        case FixedCall("4C"):
            Codes(result, MC_LANDY_ANSWER, EXPLAIN_LANDY_REBID);
            w.m_tpRange.m_min = 26 - p;
            w.m_lengthRanges[HEARTS] = TRange(5, 5);
            w.m_lengthRanges[SPADES] = TRange(5, 5);
            break;
        case FixedCall("4H"):
        case FixedCall("4S"):
            result.m_meaningCode = MC_OWN_SUIT_REBID;
            ShowsWith(w, strain, 6);
            w.m_tpRange.m_min = 26 - p;
            break;
        default:
            break;
        }
        return EReading::kWorkingMeaning;
    }
    // The advancer after the answer to his ask.
    if (m_lowestLegalBids[HEARTS] == FixedCall("3H") && (call == FixedCall("4H") || call == FixedCall("4S"))) {
        result.m_meaningCode = MC_RAISE;
        ShowsWith(w, strain, 4);
        w.m_tpRange.m_min = 26 - p;
        return EReading::kWorkingMeaning;
    }
    result.m_meaningCode = MC_PREFERENCE;
    if (call == PASS)
        w.m_shownStrains[CLUBS] = true;
    else if (call == REDOUBLE)
        ShowsWith(w, HEARTS, 3);
    else if (IsBid(call))
        ShowsWith(w, strain, strain == HEARTS || strain == SPADES ? 3 : 0);
    return EReading::kWorkingMeaning;
}

// The advancer's answer to a DONT call: after the one-suited double a pass
// for penalty, the 2C relay or a long suit of his own; after a two-suiter a
// pass or preference, the cheapest bid pass-or-correct, 2NT asking.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadDontAnswer(CEngineCallInfo& result, const TCall& call,
                                                               CMeaning& w)
{
    const TCall dont = m_callBack2;
    auto relay = [&]() { Codes(result, MC_DONT_RELAY, EXPLAIN_DONT_RESPONSE); };
    auto ask = [&]() {
        relay();
        w.m_hcpRange.m_min = 14;
    };
    if (dont == DOUBLE) {
        if (call == PASS) {
            result.m_secondCode = EXPLAIN_FOR_PENALTY;
            w.m_hcpRange.m_min = 14;
        } else if (call == FixedCall("2C")) {
            relay();
            w.m_hcpRange.m_max = 13;
        } else if (IsBid(call)) {
            relay();
            ShowsWith(w, mStrainOf(call), 7);
            w.m_hcpRange.m_min = 5;
        } else if (call == DOUBLE) {
            // A double of a bid on the right names no suit.
            relay();
        }
        return EReading::kWorkingMeaning;
    }
    if (call == FixedCall("2NT") &&
        (dont == FixedCall("2C") || dont == FixedCall("2D") || dont == FixedCall("2H"))) {
        ask();
        return EReading::kWorkingMeaning;
    }
    // Passing the suit shown, or the pass-or-correct bid above it.
    auto pass = [&](const TSuit& suit, int length) {
        result.m_meaningCode = MC_PREFERENCE;
        ShowsWith(w, suit, length);
        w.m_hcpRange.m_max = 13;
    };
    if (dont == FixedCall("2C") || dont == FixedCall("2D")) {
        const TSuit suit = mStrainOf(dont);
        if (call == PASS) {
            pass(suit, 3);
        } else if (call == dont + 1) {
            relay();
            w.m_lengthRanges[suit].m_max = 2;
            w.m_hcpRange.m_max = 13;
        }
    } else if (dont == FixedCall("2H")) {
        if (call == PASS)
            pass(HEARTS, 2);
        else if (call == FixedCall("2S"))
            pass(SPADES, 3);
    }
    return EReading::kWorkingMeaning;
}

// The DONT bidder after the advancer's relay or 2NT ask: the long suit
// after the double's relay, the next suit after pass-or-correct, and
// shape and strength over 2NT (a minimum names its major by steps).
CConvrespSnapshot::EReading CConvrespSnapshot::mReadDontRebid(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const TStrain strain = mStrainOf(call);
    const TCall own = m_callBack4;
    if (m_callBack2 == FixedCall("2NT")) {
        if (!IsBid(call))
            return EReading::kWorkingMeaning;
        const bool twoSuiter = own == FixedCall("2H") || own == FixedCall("2D");
        auto maximum = [&](int code, int length) {
            result.m_meaningCode = code;
            ShowsWith(w, strain, length);
            w.m_tpRange.m_min = 13;
            w.m_hcpRange.m_min = 10;
        };
        if (twoSuiter && call > FixedCall("3D")) {
            maximum(own == FixedCall("2H") ? MC_PREFERENCE : MC_NEW_SUIT, own == FixedCall("2H") ? 5 : 4);
        } else if (twoSuiter) {
            // The minimum names a major two strains up: 3C hearts, 3D spades.
            Codes(result, MC_DONT_ANSWER, EXPLAIN_DONT_REBID);
            w.m_tpRange.m_max = 12;
            w.m_hcpRange.m_max = 10;
            if (strain + 2 <= SPADES)
                ShowsWith(w, strain + 2, 4);
        } else if (call >= FixedCall("3D")) {
            maximum(MC_NEW_SUIT, 4);
        } else if (call == FixedCall("3C")) {
            result.m_meaningCode = MC_OWN_SUIT_REBID;
            w.m_shownStrains[CLUBS] = true;
            w.m_tpRange.m_max = 12;
            w.m_hcpRange.m_max = 10;
        }
        return EReading::kWorkingMeaning;
    }
    // The suit the pass keeps, the suit the redouble names.
    auto choose = [&](int suit, int length) {
        result.m_meaningCode = MC_PREFERENCE;
        ShowsWith(w, suit, length);
    };
    if (m_callBack2 == FixedCall("2C")) {
        if (call >= FixedCall("3C") && call <= FixedCall("3S")) {
            result.m_meaningCode = MC_NEW_SUIT;
            ShowsWith(w, strain, 6);
            w.m_hcpRange.m_min = 16;
            w.m_tpRange.m_min = 18;
        } else if (call == PASS || call == REDOUBLE || call == DOUBLE ||
                   (call >= FixedCall("2D") && call <= FixedCall("2S"))) {
            choose(call == PASS ? CLUBS : call == REDOUBLE ? HEARTS : call == DOUBLE ? NO_SUIT : strain, 6);
            if (call != DOUBLE) {
                w.m_hcpRange.m_max = 15;
                w.m_tpRange.m_max = 17;
            }
        }
    } else if (m_callBack2 == FixedCall("2D")) {
        if (call == PASS || call == REDOUBLE || call == DOUBLE || call == FixedCall("2H") || call == FixedCall("2S"))
            choose(call == PASS ? DIAMONDS : call == REDOUBLE ? HEARTS : call == DOUBLE ? NO_SUIT : strain, 4);
    } else if (m_callBack2 == FixedCall("2H")) {
        if (call == PASS || call == REDOUBLE || call == DOUBLE || call == FixedCall("2S"))
            choose(call == PASS || call == REDOUBLE ? HEARTS : call == DOUBLE ? NO_SUIT : SPADES, 4);
    }
    return EReading::kWorkingMeaning;
}

// The advancer after the DONT bidder's minimum answer: game in a major with
// the fit, 3NT, or a preference.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadDontAdvance(CEngineCallInfo& result, const TCall& call,
                                                                CMeaning& w)
{
    const TStrain strain = mStrainOf(call);
    if (call == FixedCall("4H") || call == FixedCall("4S")) {
        result.m_meaningCode = MC_RAISE;
        ShowsWith(w, strain, 7 - m_partnerShownLengths[strain].m_min);
        w.m_tpRange.m_min = 26 - mPartnerPoints();
    } else if (call == FixedCall("3NT")) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
        w.m_hcpRange.m_min = 25 - mPartnerHcp();
    } else {
        result.m_meaningCode = MC_PREFERENCE;
        if (call == PASS)
            w.m_shownStrains[CLUBS] = true;
        else if (call == REDOUBLE)
            w.m_shownStrains[HEARTS] = true;
        else
            Shows(w, strain);
    }
    return EReading::kWorkingMeaning;
}

// Astro (2C hearts and another suit, 2D spades and another): the advancer's
// raise, relay or 2NT ask, and the Astro bidder after the relay. o is the
// major of the Astro call.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadAstro(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const TStrain strain = mStrainOf(call);
    if (m_callCodeBack2 == MC_ASTRO_RELAY) {
        const TStrain astro = mSuitOf(m_callBack4);
        const int o = IsSuit(astro) && astro + 2 <= SPADES ? astro + 2 : NO_SUIT;
        if (IsSuit(o) && call == m_lowestLegalBids[o]) {
            result.m_meaningCode = MC_OWN_SUIT_REBID;
            ShowsWith(w, o, 5);
        } else if (call == PASS) {
            result.m_meaningCode = MC_PREFERENCE;
            const TStrain p = mStrainOf(m_callBack2);
            ShowsWith(w, p, 4);
        } else if (call == REDOUBLE) {
            result.m_meaningCode = MC_NEW_SUIT;
            ShowsWith(w, HEARTS, 4);
        } else if (call == DOUBLE || strain == NOTRUMP) {
            // No suit to name: the relay answer's code only.
            result.m_meaningCode = MC_NEW_SUIT;
        } else {
            result.m_meaningCode = MC_NEW_SUIT;
            ShowsWith(w, strain, 4);
        }
        return EReading::kWorkingMeaning;
    }
    const TStrain astro = mSuitOf(m_callBack2);
    const int o = IsSuit(astro) && astro + 2 <= SPADES ? astro + 2 : NO_SUIT;
    const int p = mPartnerPoints();
    auto raise = [&](int lengthTo) {
        ShowsWith(w, strain, lengthTo - m_partnerShownLengths[strain].m_min);
    };
    if (call == FixedCall("4H") || call == FixedCall("4S") || call == FixedCall("3H") || call == FixedCall("3S")) {
        result.m_meaningCode = m_partnerShownLengths[strain].m_min < 4 ? MC_NEW_SUIT : MC_RAISE;
        raise(8);
        if (BID_LEVEL(call) == 4)
            w.m_tpRange.m_min = 26 - p;
        else
            w.m_tpRange = TRange(23 - p, 25 - p);
    } else if ((call == FixedCall("2H") && m_callBack2 == FixedCall("2C")) ||
               (call == FixedCall("2S") && m_callBack2 == FixedCall("2D"))) {
        result.m_meaningCode = MC_RAISE;
        raise(7);
        w.m_tpRange.m_max = 22 - p;
    } else if (call == FixedCall("3NT")) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
        w.m_hcpRange.m_min = 25 - mPartnerHcp();
        MaxLength(w, o, 3);
    } else if (call == FixedCall("2NT")) {
        Codes(result, MC_ASTRO_RELAY, EXPLAIN_ASTRO_RESPONSE);
        w.m_hcpRange.m_min = 11;
        w.m_lengthRanges[CLUBS].m_min = 3;
        w.m_lengthRanges[DIAMONDS].m_min = 3;
        MaxLength(w, o, 3);
        if (m_callBack2 == FixedCall("2D"))
            w.m_lengthRanges[HEARTS].m_min = 3;
    } else if (call == FixedCall("2S")) {
        result.m_meaningCode = MC_NEW_SUIT;
        ShowsWith(w, SPADES, 6);
        MaxLength(w, o, 3);
        w.m_tpRange.m_max = 22 - p;
    } else if (call <= FixedCall("2H")) {
        Codes(result, MC_ASTRO_RELAY, EXPLAIN_ASTRO_RESPONSE);
        MaxLength(w, o, 3);
        if (o == HEARTS)
            w.m_lengthRanges[SPADES].m_max = 5;
        w.m_hcpRange.m_max = 24 - mPartnerHcp();
    }
    return EReading::kWorkingMeaning;
}
