#include "flowcharts/Convresp/Convresp.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Convresp/Readings.h"
#include "model/Call.h"

// What the calls after a conventional opening or a passed hand's ask show:
// Flannery 2D, Drury and reverse Drury, the Gambling 3NT, Mini Roman 2D,
// the Forum D two-suiters and the two-spade relay. O and P are the low
// ends of the seat's own and partner's shown points, P+ the high end of
// partner's, PH the low end of partner's HCP and PL[s] of his length in s.

using namespace convresp;

namespace {

// Notrump with short majors opposite Flannery's four spades and five hearts.
void NoMajorFit(CMeaning& w)
{
    w.m_lengthRanges[SPADES].m_max = 3;
    w.m_lengthRanges[HEARTS].m_max = 2;
}

void MinorShape(CMeaning& w, int clubs, int diamonds)
{
    w.m_lengthRanges[CLUBS] = TRange(clubs, clubs);
    w.m_lengthRanges[DIAMONDS] = TRange(diamonds, diamonds);
}

// Shortness in the suit after Mini Roman's three-suiter: a singleton or
// void there and four or five cards in each other suit, all shown.
void MiniRomanShortness(CEngineCallInfo& result, CMeaning& w, int suit)
{
    result.m_meaningCode = MC_MINI_ROMAN_SHORTNESS;
    if (!IsSuit(suit))
        return;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == suit) {
            w.m_lengthRanges[s].m_max = 1;
        } else {
            w.m_lengthRanges[s] = TRange(4, 5);
            w.m_shownStrains[s] = true;
        }
    }
}

} // namespace

// Responder's answer to Flannery 2D (four spades, five hearts): pass with
// six diamonds, two of a major to play, the 2NT ask, invitations and games
// in a major (4C and 4D transfer), notrump by the HCP.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadFlanneryAnswer(CEngineCallInfo& result, const TCall& call,
                                                                   CMeaning& w)
{
    result.m_meaningCode = MC_FLANNERY_ANSWER;
    switch (call) {
    case PASS:
        result.m_secondCode = EXPLAIN_SIX_CARD_DIAMOND_SUIT_SHOWING;
        w.m_lengthRanges[SPADES].m_max = 2;
        w.m_lengthRanges[HEARTS].m_max = 1;
        w.m_lengthRanges[DIAMONDS].m_min = 6;
        w.m_hcpRange.m_max = 13;
        break;
    case FixedCall("2H"):
    case FixedCall("2S"):
        result.m_secondCode = EXPLAIN_PREFERENCE;
        w.m_hcpRange.m_max = 13;
        break;
    case FixedCall("2NT"):
        result.m_secondCode = EXPLAIN_MAJOR_FIT_SHOWING;
        w.m_tpRange.m_min = 17;
        break;
    case FixedCall("3H"):
        w.m_lengthRanges[HEARTS].m_min = 3;
        w.m_tpRange = TRange(10, 12);
        break;
    case FixedCall("3S"):
        w.m_lengthRanges[SPADES].m_min = 4;
        w.m_tpRange = TRange(10, 12);
        break;
    case FixedCall("4C"):
    case FixedCall("4H"):
        if (call == FixedCall("4C"))
            result.m_secondCode = EXPLAIN_FLANNERY_TRANSFER_RESPONSE;
        w.m_lengthRanges[HEARTS].m_min = 3;
        w.m_tpRange = TRange(13, 16);
        break;
    case FixedCall("4D"):
    case FixedCall("4S"):
        if (call == FixedCall("4D"))
            result.m_secondCode = EXPLAIN_FLANNERY_TRANSFER_RESPONSE;
        w.m_lengthRanges[SPADES].m_min = 4;
        w.m_tpRange = TRange(13, 16);
        break;
    case FixedCall("3NT"):
    case FixedCall("4NT"):
    case FixedCall("5NT"):
    case FixedCall("6NT"):
    case FixedCall("7NT"):
        NoMajorFit(w);
        w.m_hcpRange.m_min = call == FixedCall("3NT")   ? 14
                             : call == FixedCall("4NT") ? 20
                             : call == FixedCall("5NT") ? 24
                             : call == FixedCall("6NT") ? 22
                                                        : 26;
        break;
    default:
        break;
    }
    return EReading::kWorkingMeaning;
}

// The Flannery opener after responder's answer: the minor shape over 2NT,
// accepting an invitation, completing a transfer, and the notrump ladder.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadFlanneryRebid(CEngineCallInfo& result, const TCall& call,
                                                                  CMeaning& w)
{
    result.m_meaningCode = MC_FLANNERY_REBID;
    const TCall answer = m_callBack2;
    auto limits = [&w](const TRange& tp, const TRange& hcp) {
        w.m_tpRange = tp;
        w.m_hcpRange = hcp;
    };
    const TRange anyHcp = w.m_hcpRange;
    if (answer == FixedCall("2NT")) {
        switch (call) {
        case FixedCall("3C"):
            result.m_secondCode = EXPLAIN_DIAMOND_SINGLETON_SHOWING;
            w.m_tpRange = TRange(13, 17);
            MinorShape(w, 3, 1);
            break;
        case FixedCall("3D"):
            result.m_secondCode = EXPLAIN_CLUB_SINGLETON_SHOWING;
            w.m_tpRange = TRange(13, 17);
            MinorShape(w, 1, 3);
            break;
        case FixedCall("3H"):
            result.m_secondCode = EXPLAIN_EQUAL_MINOR_SHOWING;
            limits(TRange(13, 14), TRange(anyHcp.m_min, 12));
            MinorShape(w, 2, 2);
            break;
        case FixedCall("3S"):
        case FixedCall("3NT"):
            result.m_secondCode = EXPLAIN_EQUAL_MINOR_SHOWING;
            limits(TRange(15, 17), TRange(13, anyHcp.m_max));
            MinorShape(w, 2, 2);
            break;
        case FixedCall("4C"):
            result.m_secondCode = EXPLAIN_DIAMOND_VOID_SHOWING;
            w.m_tpRange = TRange(14, 18);
            MinorShape(w, 4, 0);
            break;
        case FixedCall("4D"):
            result.m_secondCode = EXPLAIN_CLUB_VOID_SHOWING;
            w.m_tpRange = TRange(14, 18);
            MinorShape(w, 0, 4);
            break;
        default:
            break;
        }
    } else if (answer == FixedCall("3H") || answer == FixedCall("3S")) {
        // Accepting the invitation, or declining it.
        if (call == answer + 16)
            limits(TRange(16, w.m_tpRange.m_max), TRange(13, anyHcp.m_max));
        else if (call == PASS)
            limits(TRange(w.m_tpRange.m_min, 15), TRange(anyHcp.m_min, 13));
    } else if (answer == FixedCall("4C") || answer == FixedCall("4D")) {
        result.m_secondCode = EXPLAIN_FLANNERY_PUPPET_REBID;
    } else if (answer == FixedCall("4NT")) {
        if (call == FixedCall("6NT"))
            limits(TRange(15, w.m_tpRange.m_max), TRange(13, anyHcp.m_max));
        else if (call == PASS)
            limits(TRange(w.m_tpRange.m_min, 15), TRange(anyHcp.m_min, 12));
    } else if (answer == FixedCall("5NT")) {
        if (call == FixedCall("7NT"))
            limits(TRange(15, w.m_tpRange.m_max), TRange(13, anyHcp.m_max));
        else if (call == FixedCall("6NT"))
            limits(TRange(w.m_tpRange.m_min, 15), TRange(anyHcp.m_min, 12));
    } else if (answer == FixedCall("6NT")) {
        if (call == FixedCall("7NT"))
            limits(TRange(17, w.m_tpRange.m_max), TRange(15, anyHcp.m_max));
        else if (call == PASS)
            limits(TRange(w.m_tpRange.m_min, 17), TRange(anyHcp.m_min, 14));
    }
    return EReading::kWorkingMeaning;
}

// The opener's answer to Drury 2C: 2D a minimum, 2H (four hearts over 1S)
// or two of the major a full opening. After a double on the right the
// opener's-rebid chart reads the call whole.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadDruryAnswer(CEngineCallInfo& result, const TCall& call,
                                                                CMeaning& w, const CChartContext& context)
{
    if (m_callBack1 != PASS) {
        mDelegateInterpretation<CConvrespOpenRbdSnapshot>(result, call, context);
        return EReading::kFinished;
    }
    const bool reverse = m_callCodeBack2 == MC_REVERSE_DRURY;
    result.m_meaningCode = reverse ? MC_REVERSE_DRURY_ANSWER : MC_DRURY_ANSWER;
    auto minimum = [&w]() {
        w.m_hcpRange.m_max = 12;
        w.m_tpRange.m_max = 13;
    };
    auto fullOpening = [&w]() { w.m_tpRange.m_min = 14; };
    if (reverse) {
        if (call == FixedCall("2D")) {
            result.m_secondCode = EXPLAIN_STRONG_REVERSE_DRURY_RESPONSE;
            fullOpening();
            return EReading::kWorkingMeaning;
        }
        if (call == FixedCall("2H") || call == FixedCall("2S"))
            result.m_secondCode = EXPLAIN_WEAK_REVERSE_DRURY_RESPONSE;
        if (call == FixedCall("2H") && m_callBack4 == FixedCall("1S"))
            w.m_lengthRanges[HEARTS].m_min = 4;
        minimum();
        return EReading::kWorkingMeaning;
    }
    if (call == FixedCall("2D")) {
        result.m_secondCode = EXPLAIN_WEAK_DRURY_RESPONSE;
        minimum();
        return EReading::kWorkingMeaning;
    }
    if (call == FixedCall("2H") || call == FixedCall("2S"))
        result.m_secondCode = EXPLAIN_STRONG_DRURY_RESPONSE;
    if (call == FixedCall("2H") && m_callBack4 == FixedCall("1S"))
        ShowsWith(w, HEARTS, 4);
    fullOpening();
    return EReading::kWorkingMeaning;
}

// The Drury bidder after the answer: 3C with six clubs and short in
// partner's major, otherwise support shown at the two, three or four level.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadDruryRebid(CEngineCallInfo& result, const TCall& call,
                                                               CMeaning& w)
{
    result.m_meaningCode = MC_DRURY_REBID;
    const TStrain o = mSuitOf(m_callBack6);
    auto sixClubs = [&w](int tpMin) {
        ShowsWith(w, CLUBS, 6);
        w.m_tpRange.m_min = tpMin;
        w.m_hcpRange = TRange(9, 11);
    };
    if (m_callBack6 == FixedCall("1S") && m_callBack2 == FixedCall("2H")) {
        // Partner showed both majors: either may be supported.
        switch (call) {
        case FixedCall("3C"):
            sixClubs(11);
            w.m_lengthRanges[SPADES].m_max = 2;
            w.m_lengthRanges[HEARTS].m_max = 3;
            break;
        case FixedCall("3H"):
        case FixedCall("4H"):
            ShowsWith(w, HEARTS, 4);
            if (call == FixedCall("3H"))
                w.m_tpRange.m_max = 11;
            else
                w.m_tpRange.m_min = 12;
            break;
        case FixedCall("3S"):
        case FixedCall("4S"):
            ShowsWith(w, SPADES, 3);
            if (call == FixedCall("3S"))
                w.m_tpRange.m_max = 11;
            else
                w.m_tpRange.m_min = 12;
            break;
        default:
            w.m_lengthRanges[SPADES].m_min = 3;
            break;
        }
        return EReading::kWorkingMeaning;
    }
    switch (call) {
    case FixedCall("2H"):
    case FixedCall("2S"):
        ShowsWith(w, mStrainOf(call), 3);
        break;
    case FixedCall("3C"):
        sixClubs(11);
        MaxLength(w, o, 2);
        break;
    case FixedCall("3H"):
    case FixedCall("3S"):
        ShowsWith(w, mStrainOf(call), 3);
        w.m_tpRange.m_max = 11;
        w.m_hcpRange.m_max = 11;
        break;
    case FixedCall("4H"):
    case FixedCall("4S"):
        ShowsWith(w, mStrainOf(call), 3);
        w.m_tpRange.m_min = 12;
        break;
    default:
        MinLength(w, o, 3);
        break;
    }
    return EReading::kWorkingMeaning;
}

// The reverse-Drury bidder after the answer: after 2D (a full opening)
// support at the two level is a minimum, 2NT three-card and three of the
// major four-card support with 12 points; after the minimum answers a pass
// or two of the major plays there.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadReverseDruryRebid(CEngineCallInfo& result, const TCall& call,
                                                                      CMeaning& w)
{
    result.m_meaningCode = MC_REVERSE_DRURY_REBID;
    const TStrain o = mSuitOf(m_callBack6);
    auto sixClubs = [&]() {
        result.m_meaningCode = MC_NEW_SUIT;
        ShowsWith(w, CLUBS, 6);
        w.m_tpRange.m_min = 10;
        w.m_hcpRange = TRange(9, 11);
    };
    if (m_callBack6 == FixedCall("1S") && m_callBack2 == FixedCall("2H")) {
        if (call == PASS) {
            ShowsWith(w, HEARTS, 4);
        } else if (call == FixedCall("3C")) {
            sixClubs();
            w.m_lengthRanges[SPADES].m_max = 2;
            w.m_lengthRanges[HEARTS].m_max = 3;
        } else {
            ShowsWith(w, SPADES, 3);
        }
        return EReading::kWorkingMeaning;
    }
    switch (call) {
    case PASS:
        ShowsWith(w, o, 3);
        break;
    case FixedCall("2H"):
        w.m_shownStrains[HEARTS] = true;
        if (o == HEARTS) {
            w.m_lengthRanges[HEARTS].m_min = 3;
            w.m_tpRange.m_max = 11;
            w.m_hcpRange.m_max = 11;
        } else {
            w.m_lengthRanges[SPADES] = TRange(3, 3);
            w.m_lengthRanges[HEARTS].m_min = 4;
            w.m_tpRange.m_min = 12;
        }
        break;
    case FixedCall("2S"):
        ShowsWith(w, SPADES, 3);
        w.m_tpRange.m_max = 11;
        w.m_hcpRange.m_max = 11;
        break;
    case FixedCall("2NT"):
        Shows(w, o);
        Length(w, o, 3, 3);
        w.m_tpRange.m_min = 12;
        break;
    case FixedCall("3C"):
        sixClubs();
        MaxLength(w, o, 2);
        break;
    case FixedCall("3H"):
    case FixedCall("3S"):
        ShowsWith(w, mStrainOf(call), 4);
        w.m_tpRange.m_min = 12;
        break;
    default:
        ShowsWith(w, o, 3);
        if (m_callBack2 == FixedCall("2D"))
            w.m_tpRange.m_min = 12;
        break;
    }
    return EReading::kWorkingMeaning;
}

// The answers to partner's Gambling 3NT and the opener's next call: pass
// or correct at the four and five level, Blackwood, slam in his minor.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadGambling3NT(CEngineCallInfo& result, const TCall& call,
                                                                CMeaning& w)
{
    if (m_callCodeBack2 == MC_GAMBLING_3NT) {
        auto answer = [&result]() { Codes(result, MC_GAMBLING_3NT_ANSWER, EXPLAIN_RESPONSE_TO_GAMBLING_3NT); };
        switch (call) {
        case PASS: {
            // Game values, or a stopper in each suit beside partner's
            // minor, whichever it is: 3NT is to play on the stoppers.
            CMeaning stoppers = w;
            w.m_tpRange.m_min = 13;
            result.mSetMeaning(w);
            for (TSuit minor : {CLUBS, DIAMONDS}) {
                CMeaning covered = stoppers;
                for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                    if (suit != minor)
                        covered.m_stopperRanges[suit].m_min = 1;
                result.mAddMeaning(covered);
            }
            return EReading::kFinished;
        }
        case FixedCall("4C"):
            answer();
            w.m_tpRange.m_max = 13;
            break;
        case FixedCall("4H"):
        case FixedCall("4S"):
            answer();
            ShowsWith(w, mStrainOf(call), 6);
            w.m_tricksX2Range.m_min = 12;
            break;
        case FixedCall("4NT"):
            result.m_forcing = true;
            Codes(result, MC_ACE_ASK, EXPLAIN_BLACKWOOD);
            break;
        case FixedCall("5C"):
            answer();
            break;
        case FixedCall("5NT"):
        case FixedCall("6C"):
            result.m_forcing = call == FixedCall("5NT");
            answer();
            w.m_tricksX2Range.m_min = 10;
            break;
        case FixedCall("7C"):
            answer();
            w.m_tricksX2Range.m_min = 12;
            break;
        default:
            break;
        }
        return EReading::kWorkingMeaning;
    }
    // The opener after partner's answer.
    const TCall answer = m_callBack2;
    if (mStrainOf(answer) == CLUBS) {
        if (call == PASS)
            w.m_lengthRanges[CLUBS].m_min = 7;
        else
            w.m_lengthRanges[DIAMONDS].m_min = 7;
    } else if (answer == FixedCall("5NT")) {
        if (call == FixedCall("7NT"))
            w.m_tricksX2Range.m_min = 16;
        else
            w.m_tricksX2Range.m_max = 14;
    } else if (answer == FixedCall("4NT")) {
        // Pass, double and redouble name clubs, diamonds and hearts.
        const TStrain strain = call == PASS ? CLUBS : call == DOUBLE ? DIAMONDS : call == REDOUBLE ? HEARTS
                                                                                                  : mStrainOf(call);
        const bool sixLevel = IsBid(call) && BID_LEVEL(call) == 6;
        ShowsWith(w, strain, sixLevel ? 8 : 7);
        if (sixLevel)
            w.m_tricksX2Range.m_min = 16;
        else
            w.m_tricksX2Range.m_max = 14;
    }
    return EReading::kWorkingMeaning;
}

// The answer to partner's Mini Roman 2D (a three-suiter): 2NT asks for the
// short suit and forces to game; without interference two of a major or
// 3C are preferences and a pass plays in diamonds; over a bid a double
// is cooperative at a low level and for penalty above it.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadMiniRomanAnswer(CEngineCallInfo& result, const TCall& call,
                                                                    CMeaning& w)
{
    auto preference = [&]() {
        Codes(result, MC_MINI_ROMAN_ANSWER, EXPLAIN_MINI_ROMAN_PREFERENCE);
        w.m_hcpRange.m_max = 11;
        w.m_tpRange.m_max = 11;
    };
    if (call == FixedCall("2NT")) {
        Codes(result, MC_MINI_ROMAN_ANSWER, EXPLAIN_POSITIVE_RESPONSE);
        result.m_gameForcing = true;
        w.m_hcpRange.m_min = 10;
        w.m_tpRange.m_min = 11;
        return EReading::kWorkingMeaning;
    }
    if (!IsBid(m_callBack1)) {
        if (call == FixedCall("2H") || call == FixedCall("2S")) {
            preference();
            w.m_lengthRanges[mStrainOf(call)].m_min = 3;
        } else if (call == PASS && m_callBack1 != DOUBLE) {
            ShowsWith(w, DIAMONDS, 6);
            w.m_lengthRanges[HEARTS].m_max = 3;
            w.m_lengthRanges[SPADES].m_max = 3;
            w.m_hcpRange.m_max = 11;
            w.m_tpRange.m_max = 11;
        } else if (call == FixedCall("3C")) {
            preference();
            w.m_shownStrains[CLUBS] = true;
            CMeaning sixClubs = w;
            w.m_lengthRanges[CLUBS].m_min = 4;
            w.m_lengthRanges[DIAMONDS].m_min = 4;
            NoFourCardMajor(w);
            sixClubs.m_lengthRanges[CLUBS].m_min = 6;
            sixClubs.m_lengthRanges[HEARTS].m_max = 2;
            sixClubs.m_lengthRanges[SPADES].m_max = 2;
            result.mSetMeaning(w);
            result.mAddMeaning(sixClubs);
            return EReading::kFinished;
        }
        return EReading::kWorkingMeaning;
    }
    const TStrain over = mStrainOf(m_callBack1);
    if (call == DOUBLE) {
        if (m_callBack1 < FixedCall("3H") && over != NOTRUMP) {
            Codes(result, MC_MINI_ROMAN_ANSWER, EXPLAIN_COOPERATIVE_THREE_CARD_DOUBLE);
            w.m_lengthRanges[over].m_min = 3;
        } else {
            Codes(result, MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
            MinLength(w, over, 4);
        }
        w.m_hcpRange.m_min = 6;
    } else if (IsBid(call) && mStrainOf(call) == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_hcpRange.m_min = 13;
    } else if (IsBid(call)) {
        Codes(result, MC_MINI_ROMAN_ANSWER, EXPLAIN_MINI_ROMAN_PREFERENCE);
        ShowsWith(w, mStrainOf(call), 4);
        w.m_hcpRange.m_min = m_callBack1 > FixedCall("2S") ? 10 : 6;
    } else if (call == PASS) {
        // Passing the bid on the right says nothing of the hand.
        return EReading::kFinished;
    }
    return EReading::kWorkingMeaning;
}

// The Mini Roman opener after partner's answer: the short suit after the
// 2NT ask (over a bid, shortness in the bid's suit; a double for penalty),
// and after partner's double or pass of an intervening bid.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadMiniRomanRebid(CEngineCallInfo& result, const TCall& call,
                                                                   CMeaning& w)
{
    const TStrain right = mStrainOf(m_callBack1);
    const TCall cheapestShortness = mStrainOf(m_lowestLegalBid) == NOTRUMP ? m_lowestLegalBids[CLUBS] : m_lowestLegalBid;
    if (m_callBack2 == FixedCall("2NT") && IsBid(m_callBack1)) {
        if (call == DOUBLE) {
            Codes(result, MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
            MinLength(w, right, 4);
        } else if (IsBid(call)) {
            if (right == NOTRUMP)
                return EReading::kFinished;
            MiniRomanShortness(result, w, right);
        } else if (call == PASS) {
            result.m_meaningCode = MC_MINI_ROMAN_SHORTNESS;
            MaxLength(w, right, 1);
        }
        return EReading::kWorkingMeaning;
    }
    if (m_callBack2 == FixedCall("2NT")) {
        if (!IsBid(call))
            return EReading::kFinished;
        // A notrump answer names no suit: the answer's codes only.
        MiniRomanShortness(result, w, mStrainOf(call));
        result.m_secondCode = EXPLAIN_SHORT_SUIT_ASK_2;
        return EReading::kWorkingMeaning;
    }
    if (m_callBack2 == DOUBLE) {
        if (call == DOUBLE) {
            if (right == NOTRUMP)
                return EReading::kFinished;
            Codes(result, MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
            MinLength(w, right, 4);
            return EReading::kWorkingMeaning;
        }
        if (IsBid(m_callBack1) || !IsBid(m_callBack3))
            return EReading::kWorkingMeaning;
        const TStrain doubled = mStrainOf(m_callBack3);
        if (doubled == NOTRUMP)
            return EReading::kFinished;
        if (call == PASS)
            w.m_lengthRanges[doubled].m_min = 4;
        else if (call == cheapestShortness)
            MiniRomanShortness(result, w, doubled);
        return EReading::kWorkingMeaning;
    }
    if (IsBid(m_callBack1) || IsBid(m_callBack3) || !IsBid(m_callBack2))
        return EReading::kWorkingMeaning;
    const TStrain chosen = mStrainOf(m_callBack2);
    if (chosen == NOTRUMP)
        return EReading::kFinished;
    if (call == PASS)
        ShowsWith(w, chosen, 4);
    else if (call == cheapestShortness)
        MiniRomanShortness(result, w, chosen);
    return EReading::kWorkingMeaning;
}

// Partner after the Mini Roman opener's short suit: 4NT asks for aces, any
// other bid places the contract by the combined points (a suit with an
// eight-card fit).
CConvrespSnapshot::EReading CConvrespSnapshot::mReadAfterMiniRomanShortness(CEngineCallInfo& result,
                                                                            const TCall& call, CMeaning& w)
{
    if (!IsBid(call))
        return EReading::kFinished;
    const int p = mPartnerPoints();
    const int pMax = m_partnerShownPoints.m_max;
    if (call == FixedCall("4NT")) {
        Codes(result, MC_ACE_ASK, EXPLAIN_BLACKWOOD);
        w.m_tpRange.m_min = 33 - pMax;
        return EReading::kWorkingMeaning;
    }
    const TStrain strain = mStrainOf(call);
    Shows(w, strain);
    if (IsSuit(strain))
        w.m_lengthRanges[strain].m_min = 8 - m_partnerShownLengths[strain].m_min;
    if (call == FixedCall("3NT") || (call >= FixedCall("4H") && call <= FixedCall("5NT"))) {
        w.m_tpRange = TRange(24 - p, 33 - pMax);
        if (strain == NOTRUMP)
            w.m_hcpRange.m_min = 24 - mPartnerHcp();
    } else if (call > FixedCall("5NT")) {
        w.m_tpRange.m_min = 33 - pMax;
    } else if (strain == NOTRUMP) {
        w.m_hcpRange.m_max = 23 - mPartnerHcp();
    } else if (strain <= DIAMONDS) {
        w.m_tpRange.m_max = 25 - p;
    } else {
        w.m_tpRange.m_max = 23 - p;
    }
    return EReading::kWorkingMeaning;
}

// The Forum D two-suiter of a passed partner (clubs and an unknown suit)
// and his answer to the notrump ask. Pass and bids are preferences or
// name the suit; a double or redouble names none and shows nothing more.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadForumDTwoSuiter(CEngineCallInfo& result, const TCall& call,
                                                                    CMeaning& w)
{
    const TStrain strain = mStrainOf(call);
    if (m_callCodeBack2 == MC_FORUM_D_TWO_SUITER) {
        if (strain == NOTRUMP) {
            result.m_forcing = true;
            Codes(result, MC_UNKNOWN_SUIT_ASK, EXPLAIN_UNKNOWN_SUIT_ASK);
            return EReading::kWorkingMeaning;
        }
        Codes(result, MC_PREFERENCE, EXPLAIN_PREFERENCE);
        if (call == PASS)
            ShowsWith(w, CLUBS, 2);
        else if (IsBid(call))
            ShowsWith(w, strain, 2);
        return EReading::kWorkingMeaning;
    }
    if (call == PASS)
        ShowsWith(w, CLUBS, 5);
    else if (IsBid(call))
        ShowsWith(w, strain, 5);
    return EReading::kWorkingMeaning;
}

// The two-spade relay to 3C (a sign-off in a minor): the notrump opener's
// cheapest club bid, and responder's pass (clubs) or correction.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadTwoSpadesRelay(CEngineCallInfo& result, const TCall& call,
                                                                   CMeaning& w)
{
    if (m_callCodeBack2 == MC_TWO_SPADES_RELAY) {
        if (call == m_lowestLegalBids[CLUBS])
            Codes(result, MC_RELAY_COMPLETION, EXPLAIN_PASS_OR_CORRECT);
        return EReading::kWorkingMeaning;
    }
    if (mStrainOf(m_lastBid) == CLUBS && !IsBid(m_callBack1)) {
        if (call == PASS)
            ShowsWith(w, CLUBS, 6);
        else
            ShowsWith(w, DIAMONDS, 6);
    }
    return EReading::kWorkingMeaning;
}
