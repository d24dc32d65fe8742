#include "flowcharts/PTrAsk/PTrAsk.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constr1.h"
#include "model/Call.h"

class CPTrAskInterpChart final : public CFlowchartInterpChart<CPTrAskSnapshot> {};
class CPTrAskComputeChart final : public CFlowchartComputeChart<CPTrAskFlowchart> {};

CPTrAskInterpChart gPTrAskInterpChart;
CPTrAskComputeChart gPTrAskComputeChart;

namespace {

// A bid's place in the order of bids: 1C 0 .. 7NT 34.
int BidIndex(const TCall& bid)
{
    return (LevelOf(bid) - 1) * 5 + StrainOf(bid);
}

constexpr int kSevenNotrumpIndex = 34;

// The residue of a strain above the asked suit, 0 .. 4: the step of a
// first-round answer (step 5 gives 0).
int Residue(const TStrain& strain, const TStrain& asked)
{
    return ((strain - asked) % 5 + 5) % 5;
}

} // namespace

bool CPTrAskSnapshot::mApplies(const CChartContext&)
{
    return m_numberOfCalls >= 2 && m_callCodeBack2 >= MC_GAMMA_TRUMP_ASK && m_callCodeBack2 <= MC_REPEATED_ASK &&
           m_callBack1 == PASS;
}

void CPTrAskSnapshot::mPrepare(const CChartContext&)
{
    m_PartnerStrain = StrainOf(m_callBack2);
}

TCall CPTrAskSnapshot::mStep(int n) const
{
    if (!IsBid(m_lowestLegalBid))
        return PASS;
    const int index = BidIndex(m_lowestLegalBid) + n - 1;
    if (index > kSevenNotrumpIndex)
        return PASS;
    return BID(index / 5 + 1, index % 5);
}

void CPTrAskSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    // Partner's last bid was made and the right-hand opponent passed: only
    // a pass or a bid can follow.
    if (!IsBid(call))
        return;
    switch (m_callCodeBack2) {
    case MC_GAMMA_TRUMP_ASK:
    case MC_EPSILON_CONTROL_ASK:
    case MC_REPEATED_ASK:
        mInterpretAnswer(result, call, context);
        return;
    case MC_GAMMA_ANSWER:
        mInterpretAfterGammaAnswer(result, call, context);
        return;
    default:
        mInterpretAfterEpsilonAnswer(result, call);
        return;
    }
}

// An answer to an ask or to a repeated ask, by its step above the ask.
void CPTrAskSnapshot::mInterpretAnswer(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    const TStrain a = m_PartnerStrain;
    const TStrain d = StrainOf(call);
    const int residue = Residue(d, a);
    const bool suit = a < NOTRUMP;
    CMeaning meaning;
    auto gammaAnswer = [&] {
        result.m_meaningCode = MC_GAMMA_ANSWER;
        result.m_secondCode = EXPLAIN_GAMMA_TRUMP_RESPONSE;
    };
    auto epsilonAnswer = [&] {
        result.m_meaningCode = MC_EPSILON_ANSWER;
        result.m_secondCode = EXPLAIN_EPSILON_RESPONSE;
    };
    if (m_callCodeBack2 == MC_GAMMA_TRUMP_ASK) {
        // Steps 2 and 3 five trumps, 4 and 5 six, 1 and 6 say nothing more.
        gammaAnswer();
        if (suit && (residue == 2 || residue == 3))
            meaning.m_lengthRanges[a] = TRange(0, 5);
        else if (suit && (residue == 4 || residue == 0))
            meaning.m_lengthRanges[a].m_min = 6;
    } else if (m_callCodeBack2 == MC_EPSILON_CONTROL_ASK) {
        // Step 1 no control, 2 the queen or a doubleton, 3 the king or a
        // singleton, 4 the ace or a void, 5 the ace with the king or queen.
        epsilonAnswer();
        if (suit && residue == 1)
            meaning.m_lengthRanges[a].m_min = 3;
        if (suit && (residue == 4 || residue == 0))
            meaning.m_firstRoundControl[a] = CMeaning::SHOWN;
        if (suit && residue == 3)
            meaning.m_secondRoundControl[a] = CMeaning::SHOWN;
    } else if (m_callCodeBack6 == MC_GAMMA_TRUMP_ASK) {
        // The repeated Gamma ask: step 1 five trumps, step 2 six.
        gammaAnswer();
        if (suit && d != a + 1)
            meaning.m_lengthRanges[a].m_min = 6;
    } else if (m_callCodeBack6 == MC_EPSILON_CONTROL_ASK) {
        // The repeated Epsilon ask, read with the own first answer: its
        // first step denies the ace and king but for a singleton king, so
        // after the doubleton it shows two cards, after the singleton one,
        // after the void none.
        epsilonAnswer();
        const int e = Residue(StrainOf(m_callBack4), a);
        if (suit && call == m_callBack2 + 1) {
            constexpr int kMaxLength[5] = {13, 13, 2, 1, 0};
            meaning.m_lengthRanges[a].m_max = kMaxLength[e];
        } else if (suit && d == a + 3 && e == 3) {
            meaning.m_secondRoundControl[a] = CMeaning::SHOWN;
        }
    }
    result.mSetMeaning(meaning);
}

// The asker after partner's answer to the Gamma ask.
void CPTrAskSnapshot::mInterpretAfterGammaAnswer(CEngineCallInfo& result, const TCall& call,
                                                 const CChartContext& context)
{
    const TStrain trumps = StrainOf(m_callBack4);
    const TStrain strain = StrainOf(call);
    if (strain == trumps && call < FOUR_HEARTS && call == m_lowestLegalBids[trumps]) {
        result.m_meaningCode = MC_REPEATED_ASK;
        return;
    }
    // Game in the trump suit or notrump whatever the strength when the
    // trumps lack two top honours; with the Epsilon ask played a bid in
    // another suit asks, however high.
    const bool epsilonAsk = mEpsilon() && strain != trumps && strain != NOTRUMP;
    if (strain == NOTRUMP || (call >= FOUR_HEARTS && !epsilonAsk)) {
        CMeaning signOff;
        signOff.m_shownStrains[strain] = true;
        result.mSetMeaning(signOff);
        return;
    }
    if (mEpsilon()) {
        result.m_meaningCode = MC_EPSILON_CONTROL_ASK;
        result.m_secondCode = EXPLAIN_EPSILON_ASK;
        return;
    }
    mDelegateInterpretation<CConstr1Snapshot>(result, call, context);
}

// The asker after partner's answer to an Epsilon ask: a repeated ask,
// 4NT, a sign-off in the Gamma suit or an Epsilon ask in another suit.
void CPTrAskSnapshot::mInterpretAfterEpsilonAnswer(CEngineCallInfo& result, const TCall& call) const
{
    const TStrain strain = StrainOf(call);
    if (strain == StrainOf(m_callBack4)) {
        result.m_meaningCode = MC_REPEATED_ASK;
    } else if (call == FOUR_NOTRUMP) {
        result.m_meaningCode = MC_ACE_ASK;
        CMeaning ask;
        ask.m_shownStrains[NOTRUMP] = true;
        result.mSetMeaning(ask);
    } else if (strain == StrainOf(m_callBack8)) {
        CMeaning signOff;
        signOff.m_tpRange.m_max = 20;
        signOff.m_shownStrains[strain] = true;
        result.mSetMeaning(signOff);
    } else {
        result.m_meaningCode = MC_EPSILON_CONTROL_ASK;
        result.m_secondCode = EXPLAIN_EPSILON_ASK;
    }
}
