/*
 * Sets up the chart's two halves and holds the tests that route an auction to its topic. The
 * snapshot declines every auction and reads each call as the bare call, so the work lies in the
 * flowchart's tests, which compare the meaning code of partner's last call with fixed codes. Two
 * of them also look at the seat's own last call, for runouts that come back to it. The tests only
 * read fields and leave no state behind.
 */
#include "flowcharts/Convres2/Convres2.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The chart's two registered halves.
class CConvres2InterpChart final : public CFlowchartInterpChart<CConvres2Snapshot> {};
class CConvres2ComputeChart final : public CFlowchartComputeChart<CConvres2Flowchart> {};

CConvres2InterpChart gConvres2InterpChart;
CConvres2ComputeChart gConvres2ComputeChart;

bool CConvres2Snapshot::mApplies(const CChartContext&)
{
    return false;
}

// Convresp and the charts that set the codes read these calls; here a call
// stands for itself only.
void CConvres2Snapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    // A fresh object replaces everything in result, so nothing the caller left there survives and
    // only m_call is filled in.
    CEngineCallInfo info;
    info.m_call = call;
    result = info;
}

// Calls are numbered so that 16 steps make one level: a minimum of 2H gives 3H. Pass is 0, and
// adding 16 would turn it into some other value, so it is returned unchanged.
TCall CConvres2Flowchart::mJump(int strain) const
{
    const TCall cheapest = mMin(strain);
    return cheapest == PASS ? PASS : cheapest + 16;
}

// The dispatch chain: partner's last meaning code, in the chain's order.
bool CConvres2Flowchart::mRootNodeTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_TWO_SPADES_RELAY || m_callCodeBack2 == MC_RELAY_COMPLETION;
}
// Question and answer carry separate codes. Here partner has asked and this seat answers; in the
// next test partner has answered and the seat that asked bids again. Gambling 3NT below is split
// the same way.
bool CConvres2Flowchart::mConvresp42Test(const CChartContext&) { return m_callCodeBack2 == MC_PUPPET_STAYMAN; }
bool CConvres2Flowchart::mConvresp43Test(const CChartContext&) { return m_callCodeBack2 == MC_PUPPET_STAYMAN_ANSWER; }
bool CConvres2Flowchart::mConvresp44Test(const CChartContext&) { return m_callCodeBack2 == MC_GAMBLING_3NT; }
bool CConvres2Flowchart::mConvresp45Test(const CChartContext&) { return m_callCodeBack2 == MC_GAMBLING_3NT_ANSWER; }
bool CConvres2Flowchart::mConvresp46Test(const CChartContext&) { return m_callCodeBack2 == MC_TRUSCOTT_2NT; }
bool CConvres2Flowchart::mConvresp47Test(const CChartContext&) { return m_callCodeBack2 == MC_SANDWICH_1NT; }
bool CConvres2Flowchart::mConvresp48Test(const CChartContext&) { return m_callCodeBack2 == MC_LIMIT_RAISE_CUEBID; }
bool CConvres2Flowchart::mConvresp51Test(const CChartContext&) { return m_callCodeBack2 == MC_FLANNERY_DEFENCE; }
// Partner's transfer leads here; partner's two replies to the seat's own transfer, super-accept
// and completion, have separate tests below.
bool CConvres2Flowchart::mConvresp52Test(const CChartContext&) { return m_callCodeBack2 == MC_MINOR_SUIT_TRANSFER; }
bool CConvres2Flowchart::mConvresp53Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_MINOR_TRANSFER_SUPER_ACCEPT;
}
bool CConvres2Flowchart::mConvresp54Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_MINOR_TRANSFER_COMPLETION;
}
bool CConvres2Flowchart::mConvresp55Test(const CChartContext&) { return m_callCodeBack2 == MC_HELLO; }
bool CConvres2Flowchart::mConvresp56Test(const CChartContext&) { return m_callCodeBack2 == MC_HELLO_RESPONSE; }
bool CConvres2Flowchart::mConvresp57Test(const CChartContext&) { return m_callCodeBack2 == MC_HELLO_MAJOR_AND_MINOR; }
bool CConvres2Flowchart::mConvresp58Test(const CChartContext&) { return m_callCodeBack2 == MC_HELLO_MINOR_ASK; }
bool CConvres2Flowchart::mConvresp59Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_GERMAN_RELAY || m_callCodeBack2 == MC_RELAY_TRANSFER_ANSWER;
}
bool CConvres2Flowchart::mConvresp60Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_FORUM_D_DIAMOND_TRANSFER;
}
bool CConvres2Flowchart::mConvresp61Test(const CChartContext&) { return m_callCodeBack2 == MC_FORUM_D_TWO_SUITER; }
bool CConvres2Flowchart::mConvresp62Test(const CChartContext&) { return m_callCodeBack2 == MC_UNKNOWN_SUIT_ASK; }
bool CConvres2Flowchart::mConvresp63Test(const CChartContext&) { return m_callCodeBack2 == MC_SPECIFIC_KING_ANSWER; }
bool CConvres2Flowchart::mConvresp64Test(const CChartContext&) { return m_callCodeBack2 == MC_LONG_SUIT_GAME_TRY; }
bool CConvres2Flowchart::mConvresp65Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_SHORT_SUIT_GAME_TRY || m_callCodeBack2 == MC_SHORT_SUIT_ASK;
}
bool CConvres2Flowchart::mConvresp66Test(const CChartContext&) { return m_callCodeBack2 == MC_WESTERN_CUEBID; }
bool CConvres2Flowchart::mConvresp67Test(const CChartContext&) { return m_callCodeBack2 == MC_EASTERN_CUEBID; }
bool CConvres2Flowchart::mConvresp68Test(const CChartContext&) { return m_callCodeBack2 == MC_REPEATED_CUEBID; }
bool CConvres2Flowchart::mConvresp69Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_SPECIFIC_KING_FOLLOW_UP;
}
// No code leads to the answer to Jacoby 2NT here.
bool CConvres2Flowchart::mConvresp70Test(const CChartContext&) { return false; }
bool CConvres2Flowchart::mConvresp71Test(const CChartContext&) { return m_callCodeBack2 == MC_WEAK_JUMP_RAISE; }
bool CConvres2Flowchart::mConvResp72Test(const CChartContext&) { return m_callCodeBack2 == MC_FOURTH_SUIT_FORCING; }
bool CConvres2Flowchart::mConvResp73Test(const CChartContext&) { return m_callCodeBack2 == MC_MINI_ROMAN; }
bool CConvres2Flowchart::mConvResp74Test(const CChartContext&) { return m_callCodeBack2 == MC_MINI_ROMAN_ANSWER; }
bool CConvres2Flowchart::mConvResp75Test(const CChartContext&) { return m_callCodeBack2 == MC_MINI_ROMAN_SHORTNESS; }
// The pass-forcing redouble: partner's, or the own with partner's redouble
// after it.
bool CConvres2Flowchart::mConvResp76Test(const CChartContext&)
{
    // The second half recognises the auction by the seat's own code, whatever code partner's
    // redouble carries. Without the check on partner's call, any reply to the seat's own redouble
    // would match.
    return m_callCodeBack2 == MC_PASS_FORCING_REDOUBLE ||
           (m_callCodeBack4 == MC_PASS_FORCING_REDOUBLE && m_callBack2 == REDOUBLE);
}
bool CConvres2Flowchart::mConvResp77Test(const CChartContext&) { return m_callCodeBack2 == MC_EXIT_TRANSFER_RUNOUT; }
// The single-suited runout: partner's, or the own with partner's 2C relay
// after it.
bool CConvres2Flowchart::mConvResp78Test(const CChartContext&)
{
    // After the seat's own runout, partner's 2C matches but 2D does not, unless that call itself
    // carries the runout code. Because this test and the redouble test can go by the seat's own
    // code, either may hold together with a test on partner's code, and then the place in the
    // chain decides.
    return m_callCodeBack2 == MC_SINGLE_SUITED_RUNOUT ||
           (m_callCodeBack4 == MC_SINGLE_SUITED_RUNOUT && m_callBack2 == FixedCall("2C"));
}
bool CConvres2Flowchart::mConvResp79Test(const CChartContext&) { return m_callCodeBack2 == MC_HELVIC_RUNOUT; }
bool CConvres2Flowchart::mConvResp80Test(const CChartContext&) { return m_callCodeBack2 == MC_DONT_RUNOUT; }
bool CConvres2Flowchart::mConvResp81Test(const CChartContext&) { return m_callCodeBack2 == MC_ROBINSON; }
bool CConvres2Flowchart::mConvResp82Test(const CChartContext&) { return m_callCodeBack2 == MC_ROBINSON_RESPONSE; }
bool CConvres2Flowchart::mConvResp83Test(const CChartContext&) { return m_callCodeBack2 == MC_CROWHURST; }
bool CConvres2Flowchart::mConvResp84Test(const CChartContext&)
{
    // The fourth-suit bidder comes here after partner's answer; partner's own fourth-suit bid is
    // matched by mConvResp72Test.
    return m_callCodeBack2 == MC_FOURTH_SUIT_FORCING_ANSWER;
}
