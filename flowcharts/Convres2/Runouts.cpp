#include "flowcharts/Convres2/Convres2.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The escapes after the own 1NT opening has been doubled: the forced
// redouble after responder's pass, the completion of an exit transfer, the
// single-suited runout's relay, and the opener's choice after responder's
// Helvic or DONT two-suited escape. "RHO passed" means the right-hand
// opponent's last call is Pass, "RHO doubled" that it is Dbl.

bool CConvres2Flowchart::mForcedRedoubleTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_PASS_FORCING_REDOUBLE;
}

bool CConvres2Flowchart::mForcedRedoubleResponderTest(const CChartContext&)
{
    return mSystem().mIsExitTransfers();
}

// Partner's pass forces the redouble, unless the right-hand opponent spoke.
TCall CConvres2Flowchart::mForcedRedoubleOpener(const CChartContext&)
{
    return m_callBack1 == PASS ? REDOUBLE : PASS;
}

// After the forced redouble: play 1NT redoubled with 22 HCP together,
// else the first four-card suit of clubs, diamonds and hearts (2H without
// one).
TCall CConvres2Flowchart::mForcedRedoubleResponderExitTransfer(const CChartContext&)
{
    if (mPartnershipHcpMin() >= 22)
        return PASS;
    for (TSuit suit : {CLUBS, DIAMONDS, HEARTS}) {
        if (m_suitLengths[suit] >= 4)
            return BID(2, suit);
    }
    return FixedCall("2H");
}

// The same with Helvic: 2C with four clubs, else 2D.
TCall CConvres2Flowchart::mForcedRedoubleResponderHelvic(const CChartContext&)
{
    if (mPartnershipHcpMin() >= 22)
        return PASS;
    return m_suitLengths[CLUBS] < 4 ? FixedCall("2D") : FixedCall("2C");
}

// Complete partner's exit transfer into the next suit up, unless the
// right-hand opponent has made any call.
TCall CConvres2Flowchart::mExitTransfers(const CChartContext&)
{
    if (m_callBack1 != PASS)
        return PASS;
    if (m_callBack2 == REDOUBLE)
        return FixedCall("2C");
    if (m_callBack2 == FixedCall("2C") || m_callBack2 == FixedCall("2D") || m_callBack2 == FixedCall("2H"))
        return m_callBack2 + 1;
    return PASS;
}

bool CConvres2Flowchart::mSingleSuitedRunoutTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_SINGLE_SUITED_RUNOUT;
}

// Partner's redouble asks for the 2C relay.
TCall CConvres2Flowchart::mSingleSuitedRunoutOpener(const CChartContext&)
{
    return m_callBack1 == PASS ? FixedCall("2C") : PASS;
}

// The own one-suiter after the relay: pass 2C with clubs, else two of the
// suit; over an opponent's bid, only a six-card suit still biddable below
// 2NT.
TCall CConvres2Flowchart::mSingleSuitedRunoutResponder(const CChartContext&)
{
    const TSuit longest = m_longestSuit;
    if (IsBid(m_callBack1)) {
        if (m_longestLength <= 5 || mMin(longest) >= FixedCall("2NT"))
            return PASS;
        return mMin(longest);
    }
    return longest == CLUBS ? PASS : BID(2, longest);
}

// The opener after partner's Helvic escape (2C clubs and diamonds, 2D
// diamonds and hearts, 2H hearts and spades, 2S spades and clubs).
TCall CConvres2Flowchart::mHelvicRunout(const CChartContext&)
{
    const auto len = [this](TSuit suit) { return m_suitLengths[suit]; };
    const bool rhoDoubled = m_callBack1 == DOUBLE;
    const TCall escape = m_callBack2;
    // After the own forced redouble, 2C shows clubs and hearts and 2D
    // diamonds and spades. The redouble itself carries no code, so the
    // auction is known by partner's forcing pass before it.
    const bool afterForcedRedouble =
        m_numberOfCalls > 3 && (m_callCodeBack4 == MC_PASS_FORCING_REDOUBLE ||
                                (m_callBack4 == REDOUBLE && m_callCodeBack6 == MC_PASS_FORCING_REDOUBLE));
    if (afterForcedRedouble) {
        if (escape == FixedCall("2C"))
            return len(HEARTS) > len(CLUBS) || (len(HEARTS) == len(CLUBS) && rhoDoubled) ? FixedCall("2H") : PASS;
        return len(SPADES) > len(DIAMONDS) || (len(SPADES) == len(DIAMONDS) && rhoDoubled) ? FixedCall("2S")
                                                                                             : PASS;
    }
    if (rhoDoubled) {
        // Leave the doubled escape in the longer of partner's suits.
        if (escape == FixedCall("2C"))
            return len(DIAMONDS) >= len(CLUBS) ? FixedCall("2D") : PASS;
        if (escape == FixedCall("2D"))
            return len(HEARTS) >= len(DIAMONDS) ? FixedCall("2H") : PASS;
        if (escape == FixedCall("2H"))
            return len(SPADES) >= len(HEARTS) ? FixedCall("2S") : PASS;
        if (escape == FixedCall("2S"))
            return len(CLUBS) >= len(SPADES) && (len(SPADES) <= 2 || len(CLUBS) >= 5) ? FixedCall("3C") : PASS;
        return PASS;
    }
    if (m_callBack1 != PASS) {
        // Compete in a known fit: eight cards at the two level, nine at the
        // three level, spades first.
        for (TSuit suit = SPADES; suit >= CLUBS; --suit) {
            const int fit = m_partnershipLengths[suit].m_min;
            if (fit >= 8 && mMin(suit) < FixedCall("2NT"))
                return BID(2, suit);
            if (fit >= 9 && mMin(suit) < FixedCall("3NT"))
                return BID(3, suit);
        }
        return PASS;
    }
    if (escape == FixedCall("2C"))
        return len(CLUBS) < len(DIAMONDS) ? FixedCall("2D") : PASS;
    if (escape == FixedCall("2D")) {
        if (len(DIAMONDS) != len(HEARTS))
            return len(DIAMONDS) < len(HEARTS) ? FixedCall("2H") : PASS;
        if (len(HEARTS) >= 4)
            return FixedCall("2H");
        if (len(HEARTS) <= 2)
            return PASS;
        return m_totalPoints >= m_ownShownHcp.m_min + 2 ? FixedCall("2H") : PASS;
    }
    if (escape == FixedCall("2H"))
        return len(HEARTS) < len(SPADES) ? FixedCall("2S") : PASS;
    if (escape == FixedCall("2S")) {
        if (len(SPADES) >= 3)
            return PASS;
        return len(SPADES) < len(CLUBS) ? FixedCall("3C") : PASS;
    }
    return PASS;
}

// The opener after partner's DONT escape (2C clubs and a higher suit, 2D
// diamonds and a major, 2H hearts and spades).
TCall CConvres2Flowchart::mDONTRunout(const CChartContext&)
{
    const auto len = [this](TSuit suit) { return m_suitLengths[suit]; };
    const TCall escape = m_callBack2;
    if (m_callBack1 == DOUBLE) {
        if (escape == FixedCall("2C")) {
            if (len(CLUBS) >= 4)
                return PASS;
            if (len(CLUBS) <= 2)
                return FixedCall("2D");
            if (len(DIAMONDS) <= 2 || len(HEARTS) <= 2)
                return PASS;
            return len(SPADES) >= 3 ? FixedCall("2D") : PASS;
        }
        if (escape == FixedCall("2D")) {
            if (len(DIAMONDS) >= 4)
                return PASS;
            if (len(DIAMONDS) <= 2)
                return FixedCall("2H");
            return len(HEARTS) >= 3 && len(SPADES) >= 3 ? FixedCall("2H") : PASS;
        }
        if (escape == FixedCall("2H")) {
            if (len(HEARTS) >= 4)
                return PASS;
            if (len(HEARTS) <= 2)
                return FixedCall("2S");
            return len(SPADES) >= len(HEARTS) ? FixedCall("2S") : PASS;
        }
        return PASS;
    }
    if (m_callBack1 != PASS) {
        // Over their call: raise partner's known suit with four.
        const TStrain suit = BID_STRAIN(escape);
        return len(suit) >= 4 && mMin(suit) < FixedCall("3H") ? mMin(suit) : PASS;
    }
    if (escape == FixedCall("2C"))
        return len(CLUBS) >= 3 ? PASS : FixedCall("2D");
    if (escape == FixedCall("2D")) {
        if (len(DIAMONDS) >= 4)
            return PASS;
        if (len(DIAMONDS) <= 2)
            return FixedCall("2H");
        return len(HEARTS) >= 4 && len(SPADES) >= 4 ? FixedCall("2H") : PASS;
    }
    if (escape == FixedCall("2H")) {
        if (len(HEARTS) >= 4)
            return PASS;
        return len(SPADES) > len(HEARTS) ? FixedCall("2S") : PASS;
    }
    return PASS;
}
