// The declaring side's card: the object, the forced cards, and the choice
// among equivalent cards that ends every rule's choice.

#include "play/DeclarerPlay.h"

#include "play/ComputerPlayer.h"
#include "play/PlayUt.h"

#include <stdexcept>

CDeclarerPlay::CDeclarerPlay(const CPlaySituation& situation) : CPlaySituation(situation) {}

CDeclarerPlay::CDeclarerPlay(const CDeclarerPlay& other)
    : CPlaySituation(other),
      m_OwnFlags(other.m_OwnFlags),
      m_OtherFlags(other.m_OtherFlags),
      m_SuitPlans(other.m_SuitPlans),
      m_FinesseWon(other.m_FinesseWon),
      m_FinesseLeader(other.m_FinesseLeader),
      m_RelOther(&m_RelOtherHand),
      m_ProjectedDown(other.m_ProjectedDown),
      m_CrossRuff(other.m_CrossRuff),
      m_CrossRuffAll(other.m_CrossRuffAll),
      m_DrawTrumpsFirst(other.m_DrawTrumpsFirst),
      m_OwnEntryCount(other.m_OwnEntryCount),
      m_OtherEntryCount(other.m_OtherEntryCount),
      m_TrumpsNeeded2(other.m_TrumpsNeeded2),
      m_VoidRuffNeeded(other.m_VoidRuffNeeded),
      m_Shortfall2(other.m_Shortfall2)
{
}

TCard CDeclarerPlay::mChooseCard(CComputerPlayer& player, const CChartContext&)
{
    if (mGetPairProfile(mGetSeat() % 2).m_randomCalls)
        return mChooseRandomCard();
    const CHand& hand = *m_Hand;
    // The last trick: the one card left.
    if (m_Tricks == 12)
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (hand.m_holdings[suit] != 0)
                return TCard{suit, hand.m_holdings[suit]};
    // A single card of the suit led.
    if (m_CardsInTrick > 0 && hand.m_lengths[mSuitLed()] == 1)
        return TCard{mSuitLed(), hand.m_holdings[mSuitLed()]};

    mComputeSeatRoles();
    mDeriveShownLengths();
    mAnalyse();
    mMakePlan();
    return mSelectCard(player);
}

TCard CDeclarerPlay::mSelectCard(CComputerPlayer& player)
{
    TCard card =
        m_CardsInTrick == 0 ? mChooseLead(player.m_DeclarerSuitPlans) : mChooseFollow(player.m_DeclarerSuitPlans);
    if (mGetSeat() == m_DeclarerSeat)
        card.rank = mEquivalentCard(card);
    // The shorter hand keeps no low card that could block the suit led (a
    // ruff or a discard is left as the rules chose it).
    if (m_CardsInTrick >= 2 && card.suit == m_CurrentSuit && mOwnLen(card.suit) < mOtherLen(card.suit))
        card.rank = mUnblockingCard(card);

    // The relative card back to the real one: both holdings lose their
    // lowest cards in step until the card is the lowest.
    int relative = mOwn(card.suit);
    int absolute = m_Hand->m_holdings[card.suit];
    while (relative != 0 && CUt::mLowestCard(relative) != card.rank) {
        relative &= relative - 1;
        absolute &= absolute - 1;
    }
    if (relative == 0 || card.rank == 0)
        throw std::out_of_range("CDeclarerPlay::mSelectCard()");
    return TCard{card.suit, CUt::mLowestCard(absolute)};
}

int CDeclarerPlay::mEquivalentCard(const TCard& card)
{
    const int own = mOwn(card.suit);
    if (card.rank == 0 || !(own & card.rank))
        return card.rank;
    // The unbroken run of this hand's cards that holds the card: its lowest
    // card and its length.
    int low = card.rank;
    while (own & (low >> 1))
        low >>= 1;
    int run = 0;
    for (int rank = low; own & rank; rank <<= 1)
        ++run;
    const int x = mOwn(CLUBS) ^ mOwn(DIAMONDS) ^ mOwn(HEARTS) ^ mOwn(SPADES);
    int chosen = low << (x % run);

    // Early in the hand the five lowest spots are one another's equals,
    // each kept on its side of a winning spot card.
    if (chosen <= 16 && m_Tricks <= 3 && chosen == CUt::mLowestCard(own)) {
        int spots = own & CUt::mRanksAtOrBelow(16);
        if (m_CardsInTrick > 0 && m_WinnerSuit == card.suit && m_WinnerRelRank <= 16)
            spots &= chosen > m_WinnerRelRank ? CUt::mRanksAbove(m_WinnerRelRank) : CUt::mRanksBelow(m_WinnerRelRank);
        for (int skip = x % CUt::mCardsHeld(spots); skip > 0; --skip)
            spots &= spots - 1;
        chosen = CUt::mLowestCard(spots);
    }
    return chosen;
}

int CDeclarerPlay::mUnblockingCard(const TCard& card)
{
    const int own = mOwn(card.suit);
    if (card.rank == 0 || !(own & card.rank))
        return card.rank;
    const int out = mUnseen(card.suit) | (m_WinnerSuit == card.suit ? m_WinnerRelRank : 0);
    if (out < card.rank)
        return CUt::mHighestCardBit(own);
    const int nextOut = CUt::mLowestCard(out & CUt::mRanksAbove(card.rank));
    return CUt::mHighestCardBit(own & CUt::mRanksBelow(nextOut));
}
