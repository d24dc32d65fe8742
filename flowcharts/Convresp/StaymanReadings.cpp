#include "flowcharts/Convresp/Convresp.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Convresp/Readings.h"
#include "model/Call.h"

#include <algorithm>

// What the answers to Stayman show (with the Extended Stayman and Forum D
// answers), and the calls of Smolen.

using namespace convresp;
// The answer to Stayman: Forum D's answers after our notrump overcall,
// Extended Stayman's two-step answers, or the standard ones.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadStaymanAnswer(CEngineCallInfo& result, const TCall& call,
                                                                  CMeaning& w)
{
    if (mIsForumDOvercallStayman() && mReadForumDOvercallAnswer(result, call, w))
        return EReading::kWorkingMeaning;
    const TStrain strain = mStrainOf(call);
    if (mSystem().mIsExtendedStayman() && m_callBack2 == FixedCall("2C") && m_callBack1 == PASS) {
        // The two-level answers and 2NT are minimum, the three-level ones
        // maximum; diamonds show both majors, clubs and 2NT neither.
        Codes(result, MC_EXTENDED_STAYMAN_ANSWER, EXPLAIN_EXTENDED_STAYMAN_RESPONSE);
        const int n = mNotrumpLow();
        if (call > FixedCall("2NT")) {
            w.m_tpRange.m_min = n + 2;
            w.m_hcpRange.m_min = n + 1;
        } else {
            w.m_tpRange.m_max = n + 1;
            w.m_hcpRange.m_max = n + 1;
        }
        if (strain == DIAMONDS) {
            BothMajors(w);
        } else if (strain == HEARTS) {
            ShowSuit(w, HEARTS, 4);
            w.m_lengthRanges[SPADES].m_max = 3;
        } else if (strain == SPADES) {
            ShowSuit(w, SPADES, 4);
            w.m_lengthRanges[HEARTS].m_max = 3;
        }
        if (call == FixedCall("2NT") || call == FixedCall("3C")) {
            w.m_shownStrains[NOTRUMP] = true;
            NoFourCardMajor(w);
        }
        return EReading::kWorkingMeaning;
    }
    Codes(result, MC_STAYMAN_ANSWER, EXPLAIN_STAYMAN_RESPONSE);
    switch (call) {
    case PASS:
        // Only the majors that could still be shown at the two level.
        if (m_callBack1 < FixedCall("2H"))
            w.m_lengthRanges[HEARTS].m_max = 3;
        if (m_callBack1 < FixedCall("2S"))
            w.m_lengthRanges[SPADES].m_max = 3;
        break;
    case FixedCall("2D"):
    case FixedCall("3D"):
        NoFourCardMajor(w);
        break;
    case FixedCall("2H"):
    case FixedCall("3H"):
        ShowSuit(w, HEARTS, 4);
        if (mIsFrenchSystem())
            w.m_lengthRanges[SPADES].m_max = 3;
        break;
    case FixedCall("2S"):
    case FixedCall("3S"):
        // Spades deny hearts only while hearts could still be shown at the
        // two level.
        ShowSuit(w, SPADES, 4);
        if (m_callBack1 < FixedCall("2H"))
            w.m_lengthRanges[HEARTS].m_max = 3;
        break;
    case FixedCall("2NT"):
    case FixedCall("3NT"):
        if (mIsFrenchSystem())
            BothMajors(w);
        break;
    default:
        break;
    }
    return EReading::kWorkingMeaning;
}

// Forum D after our notrump overcall: a major shown at any level, 3D with
// both, notrump without; false for the calls this rule does not name.
bool CConvrespSnapshot::mReadForumDOvercallAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const TStrain strain = mStrainOf(call);
    const int oh = m_ownShownHcp.m_min;
    if (strain == HEARTS || strain == SPADES) {
        Codes(result, MC_STAYMAN_ANSWER, EXPLAIN_STAYMAN_RESPONSE);
        ShowSuit(w, strain, 4);
        if (call == FixedCall("3H") && m_lowestLegalBids[HEARTS] == FixedCall("3H")) {
            w.m_tpRange.m_max = oh + 1;
            w.m_hcpRange.m_max = oh + 1;
        } else if (call == FixedCall("4H")) {
            w.m_hcpRange.m_min = oh + 1;
            w.m_tpRange.m_min = oh + 2;
        }
        if (m_unbidSuits[HEARTS] && m_unbidSuits[SPADES])
            w.m_lengthRanges[strain == HEARTS ? SPADES : HEARTS].m_max = 3;
        return true;
    }
    if (call == FixedCall("3D")) {
        Codes(result, MC_STAYMAN_ANSWER, EXPLAIN_STAYMAN_RESPONSE);
        result.m_forcing = true;
        BothMajors(w);
        return true;
    }
    if (strain == NOTRUMP) {
        Codes(result, MC_NOTRUMP, EXPLAIN_STAYMAN_RESPONSE);
        w.m_shownStrains[NOTRUMP] = true;
        for (TSuit s = HEARTS; s <= SPADES; ++s)
            if (m_unbidSuits[s])
                w.m_lengthRanges[s].m_max = 3;
        // The tree bids 2NT on the minimum, and higher without a double
        // stopper in their suit or with a flat hand; 3NT above the minimum
        // by the HCP alone.
        if (call == FixedCall("2NT")) {
            const int top = std::max(oh + 1, m_ownShownHcp.m_max - 1);
            w.m_tpRange.m_max = top;
            w.m_hcpRange.m_max = top;
        } else {
            w.m_hcpRange.m_min = oh + 1;
        }
        return true;
    }
    return false;
}

// Smolen: the opener's answer to the jump (four of the five-card major
// with three, 3NT without), then responder's transfer to a six-card major
// or notrump by the combined HCP.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadSmolen(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    const int ph = mPartnerHcp();
    if (m_callCodeBack2 == MC_SMOLEN) {
        if (call == FixedCall("4H") || call == FixedCall("4S")) {
            result.m_meaningCode = MC_RAISE;
            ShowSuit(w, BID_STRAIN(call), 3);
        } else if (call == FixedCall("3NT")) {
            Codes(result, MC_SMOLEN_3NT, EXPLAIN_FIT_DENYING);
            w.m_shownStrains[NOTRUMP] = true;
            // Partner's jump in hearts shows five spades, and the reverse.
            w.m_lengthRanges[mStrainOf(m_callBack2) == HEARTS ? SPADES : HEARTS].m_max = 2;
        }
    } else if (m_callCodeBack2 == MC_SMOLEN_3NT) {
        switch (call) {
        case PASS:
            w.m_lengthRanges[mStrainOf(m_callBack4) == HEARTS ? SPADES : HEARTS].m_max = 5;
            break;
        case FixedCall("4D"):
        case FixedCall("4H"):
            result.m_meaningCode = MC_SMOLEN_TRANSFER;
            ShowSuit(w, BID_STRAIN(call) + 1, 6);
            break;
        case FixedCall("4NT"):
        case FixedCall("5NT"):
        case FixedCall("6NT"):
        case FixedCall("7NT"): {
            // The combined HCP of the notrump ladder: 4NT 31-32, 6NT 33-34,
            // 5NT 35-36, 7NT 37 and more.
            const int low = call == FixedCall("4NT")   ? 31
                            : call == FixedCall("6NT") ? 33
                            : call == FixedCall("5NT") ? 35
                                                       : 37;
            result.m_meaningCode = MC_NOTRUMP;
            w.m_hcpRange = TRange(low - ph, low == 37 ? w.m_hcpRange.m_max : low + 1 - ph);
            break;
        }
        default:
            break;
        }
    }
    return EReading::kWorkingMeaning;
}
