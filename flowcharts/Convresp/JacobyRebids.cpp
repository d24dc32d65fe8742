#include "flowcharts/Convresp/Convresp.h"

#include "model/Call.h"

#include <algorithm>

// Jacoby transfers over our side's notrump: the opener completes or
// super-accepts, and the transferring responder rebids by his length in
// the major, the partnership's ranges and the judge's view of the
// candidate contracts. Judgements that assume something of partner ask on
// a trial situation; the live situation keeps what partner has shown.

TSuit CConvrespFlowchart::mTransferMajor() const
{
    return mStrainOf(m_callBack4) == HEARTS ? SPADES : HEARTS;
}

// The suit one above partner's transfer: one level higher with four cards
// and a maximum over 1NT (N + 2 points, N + 3 in La Majeure).
TCall CConvrespFlowchart::mJacobyPuppet(const CChartContext&)
{
    const TCall transfer = m_callBack2;
    const int maximum = mNotrumpLow() + (mSystem().mIsLaMajeure() ? 3 : 2);
    if (m_callBack4 == FixedCall("1NT") && m_totalPoints >= maximum) {
        const TStrain asked = mStrainOf(transfer + 1);
        if (asked <= SPADES && m_suitLengths[asked] >= 4)
            return transfer + 17;
    }
    return transfer + 1;
}

bool CConvrespFlowchart::mJacobyRebidTest(const CChartContext&)
{
    return m_callBack6 == FixedCall("1NT");
}

bool CConvrespFlowchart::mResponderRebidAfterJacobyResponseTo1NTTest(const CChartContext&)
{
    return IsBid(m_callBack4) && m_callBack2 == m_callBack4 + 17;
}

bool CConvrespFlowchart::mJacobySuperacceptTest(const CChartContext&)
{
    return m_partnershipPoints.m_min >= (mSystem().mIsLaMajeure() ? 27 : 26);
}

bool CConvrespFlowchart::mJacobySixSlamTest(const CChartContext&)
{
    return m_partnershipPoints.m_min >= 32;
}

TCall CConvrespFlowchart::mJacobySixGame(const CChartContext&)
{
    if (m_suitLengths[CLUBS] >= 5 && m_lowestLegalBid <= FixedCall("3C"))
        return FixedCall("3C");
    if (m_suitLengths[DIAMONDS] >= 5 && m_lowestLegalBid <= FixedCall("3D"))
        return FixedCall("3D");
    return BID(4, mTransferMajor());
}

bool CConvrespFlowchart::mOldResponderRebidAfterJacobyResponseTo1NTTest(const CChartContext&)
{
    return m_suitLengths[SPADES] >= 5 && m_suitLengths[HEARTS] >= 5;
}

// Five-five in the majors: the other major, unless too weak even counting
// the shortness in the minors (a void 3, a small singleton 2, less for
// honours that may be wasted there).
TCall CConvrespFlowchart::mResponderRebidAfterJacobyResponseTo1NTBoth(const CChartContext&)
{
    int count = m_hcp;
    for (TSuit s = CLUBS; s <= DIAMONDS; ++s) {
        const int holding = m_holdings[s];
        if (m_suitLengths[s] == 0) {
            count += 3;
        } else if (m_suitLengths[s] == 1) {
            if ((holding & (ACE | KING | QUEEN)) != 0)
                count -= 1;
            else if ((holding & JACK) == 0)
                count += 2;
        } else if (m_suitLengths[s] == 2) {
            for (int honour : {ACE, KING, QUEEN, JACK})
                if ((holding & honour) != 0)
                    count -= 1;
        }
    }
    if (m_partnershipHcp.m_min < 23 && mNotrumpLow() + count < 24)
        return PASS;
    return m_callBack2 == FixedCall("2H") ? FixedCall("2S") : FixedCall("3H");
}

bool CConvrespFlowchart::mResponderRebidAfterJacobyResponseTo1NT_lengthTest(const CChartContext&)
{
    const TStrain transferSuit = mStrainOf(m_callBack4 + 1);
    return transferSuit <= SPADES && m_suitLengths[transferSuit] >= 6;
}

bool CConvrespFlowchart::mResponderRebidAfterJacobyResponseTo1NTSix1Test(const CChartContext&)
{
    return m_partnershipHcp.m_min < 23 && m_partnershipPoints.m_min < 26;
}

// Game in the six-card major even opposite the top of partner's minimum?
bool CConvrespFlowchart::mResponderRebidAfterJacobyResponseTo1NTSix2Test(const CChartContext& context)
{
    const TSuit major = mTransferMajor();
    CMeaning minimum;
    minimum.m_tpRange.m_max = m_partnerShownHcp.m_min + 1;
    const TCall judged =
        mJudgeCallsWithPartner(minimum, context, {mByPartner(BID(4, major)), mByPartner(BID(3, major))});
    if (judged != NO_CALL)
        return judged == BID(4, major);
    return m_partnershipHcp.m_min >= 25 || m_partnershipPoints.m_min >= 27;
}

TCall CConvrespFlowchart::mResponderRebidAfterJacobyResponseTo1NTSixInvite(const CChartContext&)
{
    return BID(3, mTransferMajor());
}

bool CConvrespFlowchart::mResponderRebidAfterJacobyResponseTo1NTFive1Test(const CChartContext&)
{
    return m_partnershipHcp.m_min < 23 && m_partnershipPoints.m_min < 26;
}

// 3NT even opposite partner's minimum, and without a fit for the
// five-card major?
bool CConvrespFlowchart::mResponderRebidAfterJacobyResponseTo1NTFive2Test(const CChartContext& context)
{
    CMeaning minimum;
    minimum.m_hcpRange.m_max = m_partnerShownHcp.m_min;
    if (mIsSuitBid(m_callBack2))
        minimum.m_lengthRanges[BID_STRAIN(m_callBack2)].m_max = 2;
    const TCall judged = mJudgeCallsWithPartner(minimum, context,
                                                {mByPartner(FixedCall("3NT")), mByPartner(FixedCall("2NT"))});
    if (judged != NO_CALL)
        return judged == FixedCall("3NT");
    return m_partnershipHcp.m_min >= 25 || m_partnershipPoints.m_min >= 28;
}

bool CConvrespFlowchart::mCheckNewMinorTest(const CChartContext&)
{
    const bool clubsBiddable = m_lowestLegalBid <= FixedCall("3C");
    const bool diamondsBiddable = m_lowestLegalBid <= FixedCall("3D");
    const bool slamOrVoid = m_partnershipPoints.m_min >= 31 || m_shortestLength == 0;
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    return (clubs >= 5 && clubsBiddable) || (diamonds >= 5 && diamondsBiddable) ||
           (clubs >= 4 && clubsBiddable && slamOrVoid) || (diamonds >= 4 && diamondsBiddable && slamOrVoid);
}

TCall CConvrespFlowchart::mBidNewMinor(const CChartContext&)
{
    return m_suitLengths[CLUBS] >= 4 ? FixedCall("3C") : FixedCall("3D");
}

// 3NT below 30 HCP together; above, the judge chooses among game and the
// slams, or 6NT from 31.
TCall CConvrespFlowchart::mCheckJacobySlam(const CChartContext& context)
{
    if (m_partnershipHcp.m_min < 30)
        return FixedCall("3NT");
    const TSuit major = mTransferMajor();
    const TCall judged =
        mJudgeCalls(context, {mByPartner(FixedCall("3NT")), mByPartner(BID(6, major)), mByPartner(FixedCall("6NT")),
                              mByPartner(BID(7, major)), mByPartner(FixedCall("7NT"))});
    if (judged != NO_CALL)
        return judged;
    return m_partnershipHcp.m_min >= 31 ? FixedCall("6NT") : FixedCall("3NT");
}

bool CConvrespFlowchart::mResponderRebidAfterJacobyResponseTo2NTTest(const CChartContext&)
{
    return m_suitLengths[SPADES] >= 5 && m_suitLengths[HEARTS] >= 5 && m_partnershipHcp.m_min >= 24;
}

bool CConvrespFlowchart::mResponderRebidAfterJacobyResponseTo2NTLengthTest(const CChartContext&)
{
    return mIsSuitBid(m_callBack2) && m_suitLengths[BID_STRAIN(m_callBack2)] >= 6;
}

// Over 2NT: is three of the major high enough? Without a judgement, when
// the own points and partner's minimum make less than 25.
bool CConvrespFlowchart::mResponderRebidAfterJacobyResponseTo2NTSix1Test(const CChartContext& context)
{
    const TSuit major = mTransferMajor();
    const TCall judged = mJudgeCalls(context, {mByPartner(BID(4, major)), mByPartner(BID(3, major))});
    if (judged != NO_CALL)
        return judged == BID(3, major);
    return m_totalPoints + m_partnerShownHcp.m_min < 25;
}

// The same with five cards, assuming partner holds three of them.
bool CConvrespFlowchart::mResponderRebidAfterJacobyResponseTo2NTFive1Test(const CChartContext& context)
{
    const TSuit major = mTransferMajor();
    CMeaning fit;
    fit.m_lengthRanges[major].m_min = 3;
    const TCall judged = mJudgeCallsWithPartner(fit, context, {mByPartner(BID(4, major)), mByPartner(BID(3, major))});
    if (judged != NO_CALL)
        return judged == BID(3, major);
    return m_totalPoints + m_partnerShownHcp.m_min < 25;
}

// Slam in notrump from 11 HCP opposite a 2NT opening; opposite a weaker 2NT
// (an overcall) only with the 31 HCP together that 11 makes there.
bool CConvrespFlowchart::mResponderRebidAfterJacobyResponseTo2NTFive2Test(const CChartContext&)
{
    return m_hcp >= std::max(11, 31 - m_partnerShownHcp.m_min);
}
