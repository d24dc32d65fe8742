#include "flowcharts/Convresp/Convresp.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Convresp/Readings.h"
#include "model/Call.h"

#include <initializer_list>

// What the calls of the escapes from a doubled 1NT show (the forced
// redouble, exit transfers, the single-suited runout, Helvic and the DONT
// runouts, and the rescue redouble), and the last rules of the routine:
// when partner's call continues no convention, the seat's own last call
// may still belong to a runout; otherwise the call shows nothing in
// particular. P and PH are the low ends of partner's shown points and HCP.

using namespace convresp;

namespace {

CMeaning TwoSuits(int first, int second)
{
    CMeaning meaning;
    meaning.m_lengthRanges[first].m_min = 4;
    meaning.m_lengthRanges[second].m_min = 4;
    return meaning;
}

// The alternatives, each with the HCP limit, in order.
void ExitTransfer(CEngineCallInfo& result, int hcpMax, std::initializer_list<CMeaning> alternatives)
{
    Codes(result, MC_DONT_RUNOUT, EXPLAIN_TWO_SUITED_RUNOUT);
    bool first = true;
    for (CMeaning meaning : alternatives) {
        meaning.m_hcpRange.m_max = hcpMax;
        if (first)
            result.mSetMeaning(meaning);
        else
            result.mAddMeaning(meaning);
        first = false;
    }
}

} // namespace

// The relays of the runouts: 2C after the rescue redouble, the redouble
// after the pass-forcing one, and the competing transfers.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadRunoutRelay(CEngineCallInfo& result, const TCall& call,
                                                                CMeaning&)
{
    switch (m_callCodeBack2) {
    case MC_RESCUE_REDOUBLE:
        if (call == FixedCall("2C"))
            Codes(result, MC_RESCUE_RELAY, EXPLAIN_RELAY_FOR_RESCUE);
        break;
    case MC_PASS_FORCING_REDOUBLE:
        if (call == REDOUBLE)
            result.m_secondCode = EXPLAIN_FORCED_RELAY_BID;
        break;
    case MC_EXIT_TRANSFER_RUNOUT:
        if (IsBid(call) && call > FixedCall("1C"))
            result.m_secondCode = EXPLAIN_COMPETING_TRANSFER;
        break;
    default:
        if (call == FixedCall("2C"))
            result.m_secondCode = EXPLAIN_FORCED_RELAY_BID;
        break;
    }
    return EReading::kWorkingMeaning;
}

// After partner's Helvic runout, suit a with the second suit b it stands
// for: a pass or a bid in b chooses between them, a third suit is natural.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadHelvicRunout(CEngineCallInfo& result, const TCall& call,
                                                                 CMeaning& w)
{
    const TStrain a = mSuitOf(m_callBack2);
    if (a == CMeaning::NO_STRAIN)
        return EReading::kFinished;
    // After the own forced redouble (which carries no code of its own, so
    // partner's forcing pass before it tells) the pairs are the other two.
    const bool afterOwnRedouble =
        m_numberOfCalls > 3 && (m_callCodeBack4 == MC_PASS_FORCING_REDOUBLE ||
                                (m_callBack4 == REDOUBLE && m_callCodeBack6 == MC_PASS_FORCING_REDOUBLE));
    TSuit b = CLUBS;
    if (a == CLUBS)
        b = afterOwnRedouble ? HEARTS : DIAMONDS;
    else if (a == DIAMONDS)
        b = afterOwnRedouble ? SPADES : HEARTS;
    else if (a == HEARTS)
        b = SPADES;
    const TStrain suit = mSuitOf(call);
    // A choice between a and b: two hand types, the longer a the shorter b.
    auto choice = [&](const TRange& aFirst, int bFirst, const TRange& aSecond, int bSecond) {
        result.m_secondCode = EXPLAIN_PREFERENCE;
        CMeaning second = w;
        w.m_lengthRanges[a] = aFirst;
        w.m_lengthRanges[b].m_max = bFirst;
        second.m_lengthRanges[a] = aSecond;
        second.m_lengthRanges[b].m_max = bSecond;
        result.mSetMeaning(w);
        result.mAddMeaning(second);
        return EReading::kFinished;
    };
    auto inB = [&]() {
        result.m_secondCode = EXPLAIN_PREFERENCE;
        w.m_lengthRanges[a].m_max = 3;
        w.m_lengthRanges[b].m_min = 3;
    };
    if (m_callBack1 == DOUBLE) {
        if (call == PASS)
            return choice(TRange(4, 13), 3, TRange(3, 3), 2);
        if (suit == b)
            inB();
        else if (suit != CMeaning::NO_STRAIN)
            ShowsWith(w, suit, 5);
    } else if (!IsBid(m_callBack1)) {
        if (call == PASS)
            return choice(TRange(3, 13), 3, TRange(4, 13), 4);
        if (suit == b)
            inB();
        else if (suit != CMeaning::NO_STRAIN)
            ShowsWith(w, suit, suit == a ? 4 : 5);
    } else if (suit != CMeaning::NO_STRAIN) {
        ShowsWith(w, suit, suit == a || suit == b ? 4 : 5);
    }
    return EReading::kWorkingMeaning;
}

// After partner's DONT runout in suit a: 2D (and 2H over 2D) relays to the
// next suit, another suit is natural, and a pass or 2S over 2H chooses.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadDontRunout(CEngineCallInfo& result, const TCall& call,
                                                               CMeaning& w)
{
    const TStrain a = mSuitOf(m_callBack2);
    if (a == CMeaning::NO_STRAIN)
        return EReading::kFinished;
    const bool doubled = m_callBack1 == DOUBLE;
    const TStrain suit = mSuitOf(call);
    const bool spadesOverHearts = call == FixedCall("2S") && m_callBack2 == FixedCall("2H");
    if (call == FixedCall("2D") || (call == FixedCall("2H") && m_callBack2 == FixedCall("2D"))) {
        Codes(result, MC_DONT_RUNOUT_RELAY, EXPLAIN_PASS_OR_CORRECT_2);
        w.m_lengthRanges[a].m_max = doubled ? 3 : 2;
        for (TSuit s = suit; s <= SPADES; ++s)
            w.m_lengthRanges[s].m_min = 3;
        return EReading::kWorkingMeaning;
    }
    if (suit != CMeaning::NO_STRAIN && suit != a && !spadesOverHearts) {
        ShowsWith(w, suit, 5);
        return EReading::kWorkingMeaning;
    }
    if (call != PASS && !spadesOverHearts)
        return EReading::kWorkingMeaning;
    result.m_secondCode = EXPLAIN_PREFERENCE;
    auto twoTypes = [&](CMeaning second) {
        result.mSetMeaning(w);
        result.mAddMeaning(second);
        return EReading::kFinished;
    };
    if (call == PASS) {
        w.m_lengthRanges[a].m_min = 3;
        if (a != HEARTS)
            return EReading::kWorkingMeaning;
        if (!doubled) {
            w.m_lengthRanges[SPADES].m_max = 3;
            return EReading::kWorkingMeaning;
        }
        CMeaning longHearts = w;
        w.m_lengthRanges[SPADES].m_max = 2;
        longHearts.m_lengthRanges[HEARTS].m_min = 4;
        longHearts.m_lengthRanges[SPADES].m_max = 3;
        return twoTypes(longHearts);
    }
    // 2S over partner's 2H.
    if (doubled) {
        w.m_lengthRanges[HEARTS].m_max = 3;
        w.m_lengthRanges[SPADES].m_max = 3;
        return EReading::kWorkingMeaning;
    }
    CMeaning longSpades = w;
    w.m_lengthRanges[HEARTS].m_max = 2;
    w.m_lengthRanges[SPADES].m_min = 3;
    longSpades.m_lengthRanges[HEARTS].m_max = 3;
    longSpades.m_lengthRanges[SPADES].m_min = 4;
    return twoTypes(longSpades);
}

// Partner's call continues no convention: the seat's own rescue redouble
// passed round, partner's redouble of the seat's pass-forcing redouble
// situation, or the single-suited runout's 2C relayed back; else nothing.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadOwnRunout(CEngineCallInfo& result, const TCall& call,
                                                              CMeaning& w)
{
    const TStrain suit = mSuitOf(call);
    if (m_callCodeBack4 == MC_RESCUE_REDOUBLE && m_callBack4 == REDOUBLE) {
        if (call == PASS && m_callBack1 == PASS)
            ShowsWith(w, CLUBS, 5);
        else if (call == FixedCall("2D"))
            ShowsWith(w, DIAMONDS, 5);
        else if (call == FixedCall("3C") || call == FixedCall("3D"))
            ShowsWith(w, suit, 6);
        return EReading::kWorkingMeaning;
    }
    if (m_callCodeBack4 == MC_PASS_FORCING_REDOUBLE && m_callBack2 == REDOUBLE && m_callBack1 == PASS) {
        const int p = mPartnerPoints();
        const int ph = mPartnerHcp();
        if (call == PASS) {
            result.m_secondCode = EXPLAIN_CONVERTING_REDOUBLE_TO_PLAY;
            w.m_hcpRange.m_min = 22 - ph;
            return EReading::kWorkingMeaning;
        }
        if (mSystem().mIsExitTransfers()) {
            if (call == FixedCall("2C")) {
                ExitTransfer(result, 22 - p, {TwoSuits(CLUBS, SPADES), TwoSuits(CLUBS, DIAMONDS), TwoSuits(CLUBS, HEARTS)});
                return EReading::kFinished;
            }
            if (call == FixedCall("2D")) {
                ExitTransfer(result, 22 - p, {TwoSuits(DIAMONDS, SPADES), TwoSuits(DIAMONDS, HEARTS)});
                return EReading::kFinished;
            }
            if (call == FixedCall("2H")) {
                ExitTransfer(result, 22 - p, {TwoSuits(HEARTS, SPADES)});
                return EReading::kFinished;
            }
        } else if (mSystem().mIsHelvicRunouts() && (call == FixedCall("2C") || call == FixedCall("2D"))) {
            const TSuit other = call == FixedCall("2C") ? HEARTS : SPADES;
            Codes(result, MC_HELVIC_RUNOUT, EXPLAIN_HELVIC_TWO_SUITED_RUNOUT);
            w = TwoSuits(suit, other);
            w.m_shownStrains[suit] = true;
            w.m_shownStrains[other] = true;
            return EReading::kWorkingMeaning;
        }
        w.m_hcpRange.m_max = 21 - ph;
        return EReading::kWorkingMeaning;
    }
    if (m_callCodeBack4 == MC_SINGLE_SUITED_RUNOUT && m_callBack2 == FixedCall("2C") && m_callBack1 == PASS) {
        if (call == PASS)
            ShowsWith(w, CLUBS, 5);
        else if (suit != CMeaning::NO_STRAIN)
            ShowsWith(w, suit, 5);
    }
    return EReading::kWorkingMeaning;
}
