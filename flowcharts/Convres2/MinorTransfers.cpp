#include "flowcharts/Convres2/Convres2.h"

#include "model/Call.h"

// The minor-suit transfers over 1NT: responder's 2S transfers to clubs,
// 2NT (3C when the transfers come without super acceptance) to diamonds.
// Opener completes or super-accepts; responder then places the contract.
//
// T is the transfer suit, L the low end of the partnership's 1NT range and
// R responder's longest suit.

// Clubs after partner's 2S, else diamonds.
TSuit CConvres2Flowchart::mTransferSuit() const
{
    return m_callBack2 == FixedCall("2S") ? CLUBS : DIAMONDS;
}

int CConvres2Flowchart::mOneNotrumpLow() const
{
    return mSystem().mGet1NTRangeLow();
}

// Game: 3NT without a void, else five of the long suit.
TCall CConvres2Flowchart::mFiveOfLongestOr3NT() const
{
    return m_shortestLength >= 1 ? FixedCall("3NT") : BID(5, m_longestSuit);
}

// Opener super-accepts with five cards in T, or with a better than minimum
// opening and a good three-card or any four-card holding.
bool CConvres2Flowchart::mFourSuitedTransferTest(const CChartContext&)
{
    if (mSystem().mIsMinorSuitTransfersNoSuperacceptance())
        return false;
    const TSuit t = mTransferSuit();
    if (m_suitLengths[t] >= 5)
        return true;
    const int low = mOneNotrumpLow();
    if (m_hcp < low + 1 || m_totalPoints < low + 2)
        return false;
    if (m_suitLengths[t] >= 3 && m_hcpBySuit[t] >= 3)
        return true;
    return m_suitLengths[t] >= 4;
}

// The step between the transfer and the completion.
TCall CConvres2Flowchart::mFourSuitedSuperAccept(const CChartContext&)
{
    return m_callBack2 == FixedCall("2S") ? FixedCall("2NT") : FixedCall("3C");
}

TCall CConvres2Flowchart::mFourSuitedNoSuperAccept(const CChartContext&)
{
    return m_callBack2 == FixedCall("2S") ? FixedCall("3C") : FixedCall("3D");
}

bool CConvres2Flowchart::mFourSuitedSuperAcceptRebidTest(const CChartContext&)
{
    return m_hcp + mOneNotrumpLow() >= 25;
}

bool CConvres2Flowchart::mFourSuitedSuperAcceptStrongTest(const CChartContext&)
{
    return mSystem().mIsForumD();
}

bool CConvres2Flowchart::mFourSuitedSuperAcceptStrong2Test(const CChartContext&)
{
    return mPartnershipMin() >= 32;
}

// After the plain completion responder goes on with game values: 24 points
// together in Forum D, 25 elsewhere.
bool CConvres2Flowchart::mFourSuitedTransferCompletedTest(const CChartContext&)
{
    const int together = m_hcp + m_partnerShownPoints.m_min;
    return together < (mSystem().mIsForumD() ? 24 : 25);
}

// Forum D, game values: the second minor, a three-card major with a
// shortness in the other, 3NT with both majors held, else game or four of
// the long suit.
TCall CConvres2Flowchart::mFourSuitedForumD(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    if (clubs == 5 && diamonds == 5)
        return FixedCall("3D");
    if (m_longestSuit == CLUBS && diamonds >= 5)
        return FixedCall("4D");
    if (m_longestSuit == DIAMONDS && clubs >= 5)
        return FixedCall("4C");
    if (hearts == 3 && spades <= 1)
        return FixedCall("3H");
    if (spades == 3 && hearts <= 1)
        return FixedCall("3S");
    if (hearts == 3 && spades == 3)
        return FixedCall("3NT");
    return BID(mPartnershipMin() >= 26 ? 5 : 4, m_longestSuit);
}

TCall CConvres2Flowchart::mFourSuitedSuperAcceptGame(const CChartContext&)
{
    return mFiveOfLongestOr3NT();
}

// After the super acceptance without game values in hand: game just below
// them, 3NT with the long suit's honours, five of it with shape, else a
// sign-off at the three level.
TCall CConvres2Flowchart::mFourSuitedSuperAcceptWeak(const CChartContext&)
{
    const int together = m_hcp + mOneNotrumpLow();
    if (together == 23 || together == 24)
        return mFiveOfLongestOr3NT();
    const int honours = m_hcpBySuit[m_longestSuit];
    if (honours >= 5 || (honours == 4 && (m_holdings[m_longestSuit] & ACE) == 0))
        return FixedCall("3NT");
    if (mPartnershipMin() >= 27 && m_shortestLength <= 1)
        return BID(5, m_longestSuit);
    return BID(3, m_longestSuit);
}
