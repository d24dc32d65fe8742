// The defender's object, the tests its rules share, the decision entry and
// the final selection of the card.

#include "play/DefenderPlay.h"

#include "play/LeadsAndSignals.h"
#include "play/PlayUt.h"

#include <algorithm>
#include <stdexcept>

namespace {

using namespace rankbits;

// The own top sequence's lowest card: the card that unblocks while keeping
// the same value.
int BottomOfTopSequence(int holding) { return CUt::mNthHighestCard(CUt::mTopSequenceLength(holding), holding); }

} // namespace

CDefenderPlay::CDefenderPlay(const CPlaySituation& situation) : CPlaySituation(situation) {}

CDefenderPlay::CDefenderPlay(const CDefenderPlay& other)
    : CPlaySituation(other),
      m_PlayCode(other.m_PlayCode),
      m_DiscardCode(other.m_DiscardCode),
      m_SignalCard(other.m_SignalCard),
      m_OwnCarding(other.m_OwnCarding),
      m_PartnerReading(other.m_PartnerReading),
      m_DummyAllHigh(other.m_DummyAllHigh)
{
}

// ---- Tests the rules share ----

bool CDefenderPlay::mPartnerHasNoTrumps()
{
    return mNotrump() || mShownOut(mGetPartner(), m_Trump) ||
           m_KnownLength[m_DeclarerSeat][m_Trump] >= mUnseenTrumps();
}

bool CDefenderPlay::mPartnerCanRuff(const TSuit& suit)
{
    if (mPartnerHasNoTrumps())
        return false;
    // With no card of the suit left unseen, partner ruffs only after dummy
    // has had to play to the trick.
    if (mULength(suit) == 0)
        return mDummyOnRight();
    return mShownOut(mGetPartner(), suit) || m_KnownLength[m_DeclarerSeat][suit] >= mULength(suit);
}

bool CDefenderPlay::mDummyHasShortTopRun(const TSuit& suit)
{
    const int d = mDLength(suit);
    const int holding = mD(suit);
    return (d == 1 || d == 2) && CUt::mLowestCard(holding) >= J && CUt::mTopSequenceLength(holding) == d;
}

int CDefenderPlay::mDeclarerMaxLength(const TSuit& suit)
{
    if (mShownOut(m_DeclarerSeat, suit))
        return 0;
    return std::max(0, mULength(suit) - m_KnownLength[mGetPartner()][suit]);
}

int CDefenderPlay::mPartnerPossibleLength(const TSuit& suit)
{
    if (mShownOut(mGetPartner(), suit))
        return 0;
    return std::max(0, mULength(suit) - m_KnownLength[m_DeclarerSeat][suit]);
}

int CDefenderPlay::mCheapestAbove(int card) const
{
    return CUt::mLowestCard(mH(m_CurrentSuit) & CUt::mRanksAbove(card));
}

// ---- The decision ----

TCard CDefenderPlay::mChooseCard(TCardingCells& cells, int& trickKey, CHand& ownHand, CHand& dummyHand,
                                 TTricksWon& tricksWon)
{
    if (mGetPairProfile(mGetSeat() % 2).m_randomCalls)
        return mChooseRandomCard();
    const CHand& hand = *m_Hand;
    if (m_Tricks == 12) {
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (hand.m_holdings[suit] != 0)
                return TCard{suit, hand.m_holdings[suit]};
    }
    if (m_CardsInTrick > 0) {
        const TSuit led = (*m_Play)(m_Tricks, 0).suit;
        if (hand.m_lengths[led] == 1)
            return TCard{led, hand.m_holdings[led]};
    }

    mComputeSeatRoles();
    mDeriveShownLengths();
    mAnalyse();
    mReadCarding();
    mReadPartnerSignals();
    mUpdateCardingMemory(cells, trickKey, ownHand, dummyHand, tricksWon);
    return mSelectCard();
}

TCard CDefenderPlay::mSelectCard()
{
    const bool leading = m_CardsInTrick == 0;
    TCard chosen = leading ? mChooseLead() : mChooseFollow();
    const TSuit s = chosen.suit;
    int& r = chosen.rank;

    // Cashing out and unblocking, from the second trick on.
    if (m_Tricks > 0) {
        const int h = mH(s);
        const int n = mN(s);
        int dummyRest = mD(s);
        int d = mDLength(s);
        const bool dummyToPlay = leading || (mDummyOnLeft() && m_CardsInTrick < 3);
        if (dummyToPlay && d > 0) {
            // Dummy's lowest card will be spent on this trick.
            dummyRest &= ~CUt::mLowestCard(dummyRest);
            --d;
        }
        const int unseen = mU(s);
        const int u = mULength(s);
        if (h > A && d < n && (leading || (s == m_CurrentSuit && !mRuffed()))) {
            // Enough winners under the ace to run the suit: cash it.
            const int below = h & ~A;
            const bool aboveDummy = CUt::mCardsHeld(below & CUt::mRanksAbove(CUt::mHighestCard(dummyRest))) >= d;
            const bool aboveUnseen = CUt::mCardsHeld(below & CUt::mRanksAbove(CUt::mHighestCard(unseen))) >= u;
            if (u < n && aboveDummy && aboveUnseen)
                r = leading ? A : BottomOfTopSequence(h);
        }
        const bool declarerOut = mShownOut(m_DeclarerSeat, s) || unseen == 0;
        if ((leading || mPartnerWinning()) && declarerOut && d == 0 && (u == 0 || u >= n))
            r = leading ? CUt::mHighestCard(h) : BottomOfTopSequence(h);
    }

    // The relative card to the real one: both holdings walked up in step.
    const int relative = mH(s);
    const int real = m_Hand->m_holdings[s];
    if ((relative & r) == 0 || r == 0)
        throw std::out_of_range("CDefenderPlay::mSelectCard()");
    const int place = CUt::mCardsHeld(relative & CUt::mRanksBelow(r)) + 1;
    int card = CUt::mNthLowestCard(place, real);

    // Conformity with the partnership's carding. The count is no secret
    // when the auction fixed declarer's length in the suit, or the own.
    auto lengthFixed = [&](TPlayer seat) {
        const TRange range = mGetShownAlternatives()[seat].mGetHull().m_lengthRanges[s];
        return range.m_min == range.m_max;
    };
    const bool countKnown = lengthFixed(m_DeclarerSeat) || lengthFixed(mGetSeat());
    const CPairProfile& profile = mGetPairProfile(mGetSeat() % 2);
    const int allowed = CLeadsAndSignals::mCardsToPlay(
        s, *m_Play, *m_TrickLeaders, m_Tricks, m_CardsInTrick, *m_Hand, *m_OtherHand, profile.m_leadsVsSuit,
        profile.m_leadsVsNotrump, profile.m_signals, mGetSeat(), m_DeclarerSeat, m_Level, m_Trump, countKnown);
    card = CUt::mConformCard(card, allowed, real);
    return TCard{s, card};
}
