#include "flowcharts/Convresp/Convresp.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <bit>

// The answers to partner's slam asks: Roman keycard answers to 4NT (DOPI
// or the plain competitive answer over a bid on the right), plain
// Blackwood, the 5NT king asks, Gerber and its king ask, the grand slam
// force and the rebid after our own, the answer to a voluntary five of the
// agreed suit, the control ask, the Mathe ask and the keycard queen ask.
// T is the agreed suit (partner's keycard suit); with none, the answers
// that need one pass.

namespace {

// Counts that answer in steps: none and all four share the first step.
int Step(int count)
{
    return count == 4 ? 0 : count;
}

} // namespace

bool CConvrespFlowchart::mHolds(int suit, int card) const
{
    return suit >= CLUBS && suit <= SPADES && (m_holdings[suit] & card) != 0;
}

int CConvrespFlowchart::mAces() const
{
    int aces = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        aces += mHolds(s, ACE) ? 1 : 0;
    return aces;
}

int CConvrespFlowchart::mKings() const
{
    int kings = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        kings += mHolds(s, KING) ? 1 : 0;
    return kings;
}

int CConvrespFlowchart::mKeycards() const
{
    return mAces() + (mHolds(mAgreedSuit(), KING) ? 1 : 0);
}

// 0 or 3 key cards 5C, 1 or 4 5D (swapped in 1430), 2 or 5 5H without the
// trump queen and 5S with her.
TCall CConvrespFlowchart::mKeycardStep() const
{
    const int k = mKeycards();
    const bool order1430 = mSystem().mIsRkc1430Blackwood();
    if (k % 3 == 0)
        return order1430 ? FixedCall("5D") : FixedCall("5C");
    if (k % 3 == 1)
        return order1430 ? FixedCall("5C") : FixedCall("5D");
    return mHolds(mAgreedSuit(), QUEEN) ? FixedCall("5S") : FixedCall("5H");
}

TCall CConvrespFlowchart::mOverTheirBid(const TCall& step) const
{
    if (step > m_callBack1)
        return step;
    return step == m_callBack1 ? DOUBLE : PASS;
}

// The keycard answer.

bool CConvrespFlowchart::mCheckRKCTest(const CChartContext&)
{
    return mIsKeycardBlackwood();
}

bool CConvrespFlowchart::mAskOvercalledTest(const CChartContext&)
{
    return IsBid(m_callBack1);
}

bool CConvrespFlowchart::mRKCInterventionTest(const CChartContext&)
{
    return mSystem().mIsDopiOn() && m_callBack1 < FixedCall("5NT");
}

// DOPI: double with 0 or 3 key cards, pass with 1 or 4, the cheapest bid
// with 2 or 5 (whatever the order of the answers).
TCall CConvrespFlowchart::mRKCInterventionDOPI(const CChartContext&)
{
    const int k = mKeycards();
    if (k % 3 == 0)
        return DOUBLE;
    if (k % 3 == 1)
        return PASS;
    return m_lowestLegalBid;
}

TCall CConvrespFlowchart::mRKCIntervention2(const CChartContext&)
{
    return mOverTheirBid(mKeycardStep());
}

TCall CConvrespFlowchart::mRKC2(const CChartContext&)
{
    return mKeycardStep();
}

// Seven of the agreed suit with two of the top three honours, the first
// step with the ace or king, the second with the queen or ten trumps
// together, else six of the suit; the steps only while below it.
TCall CConvrespFlowchart::mGrandSlamForceResponse(const CChartContext&)
{
    const int t = mAgreedSuit();
    if (t == NO_SUIT)
        return PASS;
    const int honours = std::popcount(static_cast<unsigned>(m_holdings[t] & (ACE | KING | QUEEN)));
    const TCall first = m_callBack2 == FixedCall("5NT") ? FixedCall("6C") : m_callBack2 + 1;
    TCall call = BID(6, t);
    if (honours >= 2)
        call = BID(7, t);
    else if (mStrainOf(first) < t && (mHolds(t, ACE) || mHolds(t, KING)))
        call = first;
    else if (mStrainOf(first + 1) < t && (honours > 0 || m_partnershipLengths[t].m_min >= 10))
        call = first + 1;
    return mLegalOrPass(call);
}

// After our grand slam force: seven when partner's answer and our trumps
// hold the top three honours (or ten trumps make the queen unneeded).
TCall CConvrespFlowchart::mGrandSlamForceRebid(const CChartContext&)
{
    const int t = mAgreedSuit();
    if (t == NO_SUIT || m_callBack2 == BID(7, t))
        return PASS;
    const CMeaning& partner = m_shownMeanings[m_partner];
    const bool aceOrKing = mHolds(t, ACE) || mHolds(t, KING);
    TCall call = BID(6, t);
    if (partner.m_trump12 == CMeaning::SHOWN && aceOrKing &&
        (mHolds(t, QUEEN) || m_partnershipLengths[t].m_min >= 10))
        call = BID(7, t);
    else if (partner.m_trumpQueen == CMeaning::SHOWN && mHolds(t, ACE) && mHolds(t, KING))
        call = BID(7, t);
    return mLegalOrPass(call);
}

// The answer to partner's voluntary five of the agreed suit, which asks
// for a control in the suit X whose control is open: pass without one, 5NT
// with second-round control, six of the suit with a lesser one, a cue bid
// with first-round control.
TCall CConvrespFlowchart::mVoluntaryResponse(const CChartContext&)
{
    const int t = mAgreedSuit();
    const int x = m_uncontrolledSuit;
    if (x > SPADES || t == NO_SUIT || !IsBid(m_lowestLegalBid))
        return PASS;
    const TCall six = BID(6, t);
    const TCall fiveNotrumpOrSix = m_lowestLegalBid <= FixedCall("5NT") ? FixedCall("5NT") : mLegalOrPass(six);
    const bool ace = mHolds(x, ACE);
    const bool king = mHolds(x, KING);
    if (x == t) {
        if (!ace && !king)
            return PASS;
        return ace && king ? fiveNotrumpOrSix : mLegalOrPass(six);
    }
    const int length = m_suitLengths[x];
    if (length >= 2 && !ace && !king)
        return PASS;
    bool partnerBidNotrump = false;
    for (int position = m_numberOfCalls - 2; position >= 0; position -= 4)
        partnerBidNotrump = partnerBidNotrump || mStrainOf(m_auction[position]) == NOTRUMP;
    if (length >= 2 && king && !ace && m_shortestLength >= 2 && !partnerBidNotrump)
        return fiveNotrumpOrSix;
    if ((king && !ace) || (length == 1 && !ace))
        return mLegalOrPass(six);
    // First-round control of X: a cue bid, first in a suit whose control
    // is still unspoken, then in any, then in X itself.
    const TStrain lowest = mStrainOf(m_lowestLegalBid);
    const TSuit start = lowest <= SPADES ? lowest : CLUBS;
    auto cheaperThanSix = [&](const TSuit& s) { return m_lowestLegalBids[s] != 0 && m_lowestLegalBids[s] < six; };
    auto controls = [&](const TSuit& s) { return m_suitLengths[s] == 0 || mHolds(s, ACE); };
    const CMeaning& own = m_shownMeanings[m_seat];
    for (int k = 0; k < 4; ++k) {
        const TSuit s = (start + k) % 4;
        if (s != x && own.m_firstRoundControl[s] == CMeaning::NOT_STATED && cheaperThanSix(s) && controls(s))
            return m_lowestLegalBids[s];
    }
    for (int k = 0; k < 4; ++k) {
        const TSuit s = (start + k) % 4;
        if (cheaperThanSix(s) && controls(s))
            return m_lowestLegalBids[s];
    }
    if (cheaperThanSix(x))
        return m_lowestLegalBids[x];
    return mLegalOrPass(six);
}

// Plain Blackwood, the king asks and Gerber.

// DOPI by the ace count, whatever the ask: double 0, pass 1, then steps
// from the cheapest bid (over 5H and 5S the steps pass notrump).
TCall CConvrespFlowchart::mBlackwoodDOPI(const CChartContext&)
{
    const TStrain over = mStrainOf(m_callBack1);
    switch (mAces()) {
    case 0:
        return DOUBLE;
    case 1:
        return PASS;
    case 2:
        return m_lowestLegalBid;
    case 3:
        return over == SPADES ? m_lowestLegalBids[CLUBS] : m_lowestLegalBid + 1;
    default:
        if (over == SPADES)
            return m_lowestLegalBids[DIAMONDS];
        return over == HEARTS ? m_lowestLegalBids[CLUBS] : m_lowestLegalBid + 2;
    }
}

// The uninterrupted answer against the opponent's bid: aces after 4NT and
// 4C, kings after 5NT and 5C.
TCall CConvrespFlowchart::mIntervention2(const CChartContext&)
{
    const bool aceAsk = m_callBack2 == FixedCall("4NT") || m_callBack2 == FixedCall("4C");
    TCall base = FixedCall("5D");
    if (m_callBack2 == FixedCall("4NT"))
        base = FixedCall("5C");
    else if (m_callBack2 == FixedCall("4C"))
        base = FixedCall("4D");
    else if (m_callBack2 == FixedCall("5NT"))
        base = FixedCall("6C");
    return mOverTheirBid(base + Step(aceAsk ? mAces() : mKings()));
}

TCall CConvrespFlowchart::m4NT2(const CChartContext&)
{
    return FixedCall("5C") + Step(mAces());
}

bool CConvrespFlowchart::m5NT2Test(const CChartContext&)
{
    return mSystem().mIsSpecificKingAsk();
}

// The specific king ask: 6NT with three kings, else six of the lowest king
// below the agreed suit (with clubs agreed, of the lowest king above),
// else six of the agreed suit. With no suit agreed partner's suit before
// the ask stands in for it, or notrump.
TCall CConvrespFlowchart::m5NTSpecificKing(const CChartContext&)
{
    if (mKings() >= 3)
        return FixedCall("6NT");
    TStrain agreed = m_partnerKeycardSuit <= NOTRUMP ? static_cast<TStrain>(m_partnerKeycardSuit) : NOTRUMP;
    if (m_partnerKeycardSuit > NOTRUMP)
        agreed = m_numberOfCalls >= 6 && IsBid(m_callBack6) ? mStrainOf(m_callBack6) : NOTRUMP;
    for (TSuit s = CLUBS; s < agreed; ++s)
        if (mHolds(s, KING))
            return BID(6, s);
    if (agreed == CLUBS)
        for (TSuit s = DIAMONDS; s <= SPADES; ++s)
            if (mHolds(s, KING))
                return BID(6, s);
    return BID(6, agreed);
}

// The kings in steps from 6C; under keycard Blackwood the agreed king was
// counted already.
TCall CConvrespFlowchart::m5NT3(const CChartContext&)
{
    int kings = mKings();
    if (mIsKeycardBlackwood() && mHolds(mAgreedSuit(), KING))
        --kings;
    return FixedCall("6C") + Step(kings);
}

TCall CConvrespFlowchart::m4C2(const CChartContext&)
{
    return FixedCall("4D") + Step(mAces());
}

TCall CConvrespFlowchart::m5C2(const CChartContext&)
{
    return FixedCall("5D") + Step(mKings());
}

// The Mathe ask: a short spade first (3NT), then the first short suit at
// the four level, then partner's opened minor with five cards, else our
// last bid one level up.
TCall CConvrespFlowchart::mMatheAskingResponse(const CChartContext&)
{
    if (m_suitLengths[SPADES] <= 1)
        return FixedCall("3NT");
    for (TSuit s = CLUBS; s <= HEARTS; ++s)
        if (m_suitLengths[s] <= 1)
            return BID(4, s);
    if (m_numberOfCalls >= 6 && m_callCodeBack6 == MC_OPENING_BID &&
        (m_callBack6 == FixedCall("1C") || m_callBack6 == FixedCall("1D")) &&
        m_suitLengths[mStrainOf(m_callBack6)] >= 5)
        return m_callBack6 + 48;
    // A last call of ours that is no bid, or a seven-level one, has no bid
    // above it.
    if (!IsBid(m_callBack4) || BID_LEVEL(m_callBack4) == 7)
        return PASS;
    return m_callBack4 + 16;
}

// The control ask in the suit of partner's bid: the third step with
// first-round control (ace or void), the second with second-round control
// (king or singleton), else the first step.
TCall CConvrespFlowchart::mControlAskingBid(const CChartContext&)
{
    const TStrain s = mStrainOf(m_callBack2);
    if (s > SPADES)
        return PASS;
    int steps = 1;
    if (m_suitLengths[s] == 0 || mHolds(s, ACE))
        steps = 3;
    else if (m_suitLengths[s] == 1 || mHolds(s, KING))
        steps = 2;
    // Counting in bidding order: from a suit the steps run up the level,
    // past notrump to clubs of the next.
    TCall call = m_callBack2;
    for (int k = 0; k < steps; ++k)
        call = mStrainOf(call) == NOTRUMP ? call + 12 : call + 1;
    return call <= FixedCall("7NT") ? call : PASS;
}

// The keycard queen ask: the step above five of the agreed suit with the
// queen, five of the suit without.
TCall CConvrespFlowchart::mRKCQueenAsk(const CChartContext&)
{
    const int t = mAgreedSuit();
    if (t == NO_SUIT)
        return PASS;
    return BID(5, t) + (mHolds(t, QUEEN) ? 1 : 0);
}
