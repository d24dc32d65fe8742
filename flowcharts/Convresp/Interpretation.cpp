#include "flowcharts/Convresp/Convresp.h"

#include "bidding/MeaningCodes.h"

// What a call shows: partner's last meaning code names the convention, and
// that convention's rules narrow a working meaning that starts out
// widest, set the codes and flags, or borrow another chart's reading.
void CConvrespSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    CMeaning w;
    EReading reading = EReading::kWorkingMeaning;
    switch (m_callCodeBack2) {
    case MC_STAYMAN:
        reading = mReadStaymanAnswer(result, call, w);
        break;
    case MC_SMOLEN:
    case MC_SMOLEN_3NT:
    case MC_SMOLEN_TRANSFER:
        reading = mReadSmolen(result, call, w);
        break;
    case MC_MINOR_SUIT_STAYMAN:
    case MC_MINOR_SUIT_STAYMAN_BOTH_MINORS:
        reading = mReadMinorSuitStaymanAnswer(result, call, w);
        break;
    case MC_MINOR_SUIT_STAYMAN_ANSWER:
        reading = mReadMinorSuitStaymanRebid(result, call, w, context);
        break;
    case MC_PUPPET_STAYMAN:
    case MC_PUPPET_STAYMAN_ANSWER:
        reading = mReadPuppetStayman(result, call, w);
        break;
    case MC_JACOBY_TRANSFER:
        reading = mReadJacobyCompletion(result, call, w);
        break;
    case MC_JACOBY_COMPLETION:
        reading = mReadJacobyRebid(result, call, w);
        break;
    case MC_TEXAS_TRANSFER:
    case MC_TEXAS_COMPLETION:
        reading = mReadTexas(result, call, w);
        break;
    case MC_MINOR_SUIT_TRANSFER:
    case MC_FORUM_D_DIAMOND_TRANSFER:
        reading = mReadMinorSuitTransferAnswer(result, call, w);
        break;
    case MC_MINOR_TRANSFER_SUPER_ACCEPT:
    case MC_MINOR_TRANSFER_COMPLETION:
        reading = mReadMinorSuitTransferRebid(result, call, w);
        break;
    case MC_GERMAN_RELAY:
    case MC_RELAY_TRANSFER_ANSWER:
        reading = mReadRelayTransfer(result, call, w);
        break;
    default:
        // The slam asks, conventional openings, constructive asks, defences
        // to 1NT and runouts: until their rules are written every call
        // there shows nothing in particular.
        break;
    }
    if (reading == EReading::kWorkingMeaning)
        result.mSetMeaning(w);
}
