// A defender void in the suit led: whether to ruff and with which trump,
// or which suit to discard from and which card.

#include "play/DefenderPlay.h"

#include "play/PlayUt.h"

namespace {

using namespace rankbits;

// Chooses the card of a defender who is void in the suit led. mChooseVoidPlay first asks
// mShouldRuff and, if the answer is yes, takes the trump from mChooseRuffCard. Otherwise it rates
// each suit still held with mRateDiscard, where a higher figure means an easier discard, and lets
// mChooseDiscardCard pick the card. mChooseRuffCard relies on cases that mShouldRuff has already
// turned down, so the two must be changed together.
constexpr int kNeutral = 128;

} // namespace

// Holdings with just enough length to protect their honours, such as K x, Q x x and J x x x. A row
// matches only on the exact length and the exact honours.
const CFixedLenVec7<CDefenderPlay::THonourHolding>& CDefenderPlay::mGuardHoldings()
{
    static const CFixedLenVec7<THonourHolding> holdings(
        THonourHolding{1, A}, THonourHolding{2, K | Q}, THonourHolding{2, K}, THonourHolding{2, K | J},
        THonourHolding{3, Q}, THonourHolding{3, Q | J}, THonourHolding{4, J});
    return holdings;
}

// Row for row the counterpart of mGuardHoldings, read with the same index: for K x it is dummy's
// ace-queen. Reordering one table means reordering the other.
const CFixedLenVec7<int>& CDefenderPlay::mTenacesAgainstGuard()
{
    static const CFixedLenVec7<int> tenaces(K, A | J, A | Q, A | Q | T, A | K | J, A | K | T, A | K | Q | T);
    return tenaces;
}

// Each row is one card longer or shorter than a row of mGuardHoldings. These suits are rated 80,
// easier to part with than the 48 of an exact guard.
const CFixedLenVec6<CDefenderPlay::THonourHolding>& CDefenderPlay::mPartGuardHoldings()
{
    static const CFixedLenVec6<THonourHolding> holdings = [] {
        const THonourHolding rows[] = {{2, Q}, {3, J}, {3, K}, {3, K | J}, {3, K | Q}, {1, K}};
        CFixedLenVec6<THonourHolding> table;
        for (int i = 0; i < 6; ++i)
            table[i] = rows[i];
        return table;
    }();
    return holdings;
}

TCard CDefenderPlay::mChooseVoidPlay()
{
    if (mShouldRuff())
        return mChooseRuffCard();
    const TPlayer partner = mGetPartner();
    TSuit best = NOBODY;
    int bestScore = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const int h = mH(suit);
        if (h == 0)
            continue;
        // Keep the honours of the suit partner asked for with a discard,
        // more so the fewer tricks are played.
        const bool asked = m_DiscardCode[partner][suit] == 130 && h >= J && h >= (1 << (m_Tricks + 3));
        // The bound in asked rises with play. Through six tricks the jack is enough; after seven
        // the holding needs the queen, after eight the king, after nine the ace, and from ten on
        // no holding reaches it.
        const int weight = asked ? 2 : 1;
        // A low card makes the suit cheaper to throw from. Trumps score at most 16 - 1 = 15, while
        // a bare ace in the asked suit still scores 48 - 2 * 13 = 22, so a trump goes only when
        // nothing else is held. On a tie the lower suit stays.
        const int score = mRateDiscard(suit) - weight * (1 + CUt::mRankNumber(CUt::mLowestCard(h)));
        if (best == NOBODY || score > bestScore) {
            best = suit;
            bestScore = score;
        }
    }
    return TCard{best, mChooseDiscardCard(best)};
}

bool CDefenderPlay::mShouldRuff()
{
    const int ht = mHT();
    if (mNotrump() || ht == 0)
        return false;
    if (mRuffed())
        return mShouldOverruff();
    const TSuit led = m_CurrentSuit;
    const int dt = mDT();
    const int w = m_WinnerRelRank;
    const bool beforeLast = m_CardsInTrick < 3;
    // Dummy's bare king of trumps falls under the ace later: do not ruff
    // in front of it with ace-queen.
    if (mDummyOnLeft() && beforeLast && dt == K && ht == A + Q && mDLength(led) == 0)
        return false;
    // No other hand can have a trump, so if each remaining suit is headed and filled by winners,
    // ruffing gains the lead to cash them, even over partner's trick.
    if (mUT() == 0 && dt == 0) {
        bool allHigh = true;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (mH(suit) != 0 && CUt::mLowestCard(mH(suit)) < CUt::mHighestCard(mU(suit) | mD(suit)))
                allHigh = false;
        if (allHigh)
            return true;
    }
    if (m_CardsInTrick == 3)
        return !mPartnerWinning();

    const int unseenAbove = mU(led) & CUt::mRanksAbove(w);
    if (mDummyOnRight()) {
        if (mPartnerWinning() && unseenAbove == 0)
            return false;
        // Declarer is out of the suit, so the higher cards still unseen are partner's, and partner
        // has yet to play.
        if (m_CardsInTrick == 1 && unseenAbove != 0 && mShownOut(m_DeclarerSeat, led))
            return false;
        // Declarer would overruff and the own honour would be wasted.
        if ((mUT() & (A | K)) && mUnseenTrumps() > 1 && (ht & (A | K)) && !(ht & Q) && mOwnTrumps() == 2 &&
            mShownOut(m_DeclarerSeat, led))
            return false;
        return true;
    }

    const int dummy = mD(led);
    // Dummy can overruff, so the ruff needs trumps that compare higher than dummy's. The bare king
    // is the exception and ruffs anyway.
    if (dt != 0 && mDLength(led) == 0)
        return ht == K || ht >= dt;
    if (mPartnerWinning())
        return dummy < w ? false : ht != A;
    if (m_CardsInTrick == 2)
        return true;
    // What remains is second hand, with dummy next and unable to ruff. The question is whether
    // partner can still win: the stronger dummy's top cards and the shorter the suit, the sooner
    // the defender ruffs, with a bare ace held back longer.
    const bool bareAce = ht == A;
    const int u = mULength(led);
    if (unseenAbove == 0 || dummy >= A + K + Q)
        return true;
    if (dummy >= A + K)
        return !bareAce || mDLength(led) == 2 || u <= 2;
    if (dummy & A)
        return mDLength(led) == 1 || u <= 1 || (u < 4 && !bareAce);
    return !(w < K && (w < Q || bareAce));
}

bool CDefenderPlay::mShouldOverruff()
{
    const int ht = mHT();
    const int dt = mDT();
    const int w = m_WinnerRelRank;
    if (mPartnerWinning() || ht < w)
        return false;
    // Ace-jack is kept as a tenace against the last high trump: behind dummy if dummy holds the
    // queen or better, in front of dummy if it does not.
    if (ht == A + J && w >= Q) {
        if (mDummyOnRight() && dt > Q - 1)
            return false;
        if (mDummyOnLeft() && dt < Q)
            return false;
    }
    if (mOwnTrumps() == 3 && (ht & kAceToTen) == A + T) {
        if (w < J)
            return true;
        // With the queen winning and king-jack in dummy on the right, the three missing honours
        // are all placed, so ace-ten waits instead of spending the ace.
        if (mDummyOnRight() && (dt | w) > K + Q + J - 1)
            return false;
        if (mDummyOnLeft() && dt < J)
            return false;
        return true;
    }
    return true;
}

TCard CDefenderPlay::mChooseRuffCard()
{
    const int ht = mHT();
    const int dt = mDT();
    const TSuit led = m_CurrentSuit;
    const bool beforeLast = m_CardsInTrick < 3;
    auto cheapestTrumpAbove = [ht](int card) { return CUt::mLowestCard(ht & CUt::mRanksAbove(card)); };
    if (mRuffed())
        return TCard{m_Trump, cheapestTrumpAbove(m_WinnerRelRank)};
    if (mDummyOnLeft() && beforeLast && dt != 0 && mDLength(led) == 0 && !(dt == K && ht == A + Q) && ht >= dt)
        return TCard{m_Trump, cheapestTrumpAbove(CUt::mHighestCard(dt))};
    // Declarer can overruff. mShouldRuff has refused this holding without the queen, so the two
    // trumps here are headed by ace-queen or king-queen, and the top one is played.
    if (mDummyOnRight() && beforeLast && (mUT() & (A | K)) && mUnseenTrumps() > 1 && (ht & (A | K)) &&
        mOwnTrumps() == 2 && mShownOut(m_DeclarerSeat, led))
        return TCard{m_Trump, CUt::mHighestCard(ht)};
    return TCard{m_Trump, CUt::mLowestCard(ht)};
}

// Tests run from special endings to general shape and the first match decides, so their order is
// part of the rating. Exact guards rate 48 and lone useless cards 144.
int CDefenderPlay::mRateDiscard(const TSuit& suit)
{
    if (suit == m_Trump)
        return 16;
    const int h = mH(suit);
    const int a = mN(suit);
    const int dummy = mD(suit);
    const int d = mDLength(suit);
    const int unseen = mU(suit);
    const TSuit led = m_CurrentSuit;
    const TPlayer partner = mGetPartner();
    const int reading = m_PartnerReading[suit];
    const bool dummyVoidInLed = mDLength(led) == 0;

    // Two cards left: throw what can no longer matter.
    if (m_Tricks == 11) {
        if (dummy == 0 && unseen == 0)
            return 160;
        const bool noRuffByDummy = mNotrump() || mDT() == 0;
        switch (m_CardsInTrick) {
        case 1:
            if (noRuffByDummy && dummyVoidInLed && unseen == 0)
                return 160;
            break;
        case 2:
            if (mNotrump() && mPartnerWinning() && m_WinnerRelRank == A && mShownOut(partner, suit))
                return 160;
            if (noRuffByDummy && dummyVoidInLed && unseen == 0)
                return 160;
            break;
        default:
            // In fourth hand only a bare ace needs further thought; any other holding is let go at
            // once.
            if (h != A)
                return 160;
            if (m_Winner == m_DummySeat && dummy == 0)
                return 160;
            if (m_Winner == m_DeclarerSeat) {
                if (unseen == 0)
                    return 160;
                if (!mShownOut(partner, suit))
                    return 152;
            }
            break;
        }
    }

    // A singleton where partner led from a sequence at notrump.
    if (reading >= 176 && a == 1 && mNotrump()) {
        if (dummy == 0 && mDeclarerMaxLength(suit) == 0)
            return 88;
        if (h == A)
            return 48;
        if (!mShownOut(partner, suit) && unseen != 0)
            return h == K ? 80 : 88;
        return 144;
    }

    const int declarerMax = mDeclarerMaxLength(suit);
    if (a > d && a > declarerMax) {
        // A top run as long as both dummy's and declarer's holdings makes the whole suit winners,
        // so it is kept a little longer, at 96 instead of 104.
        if (mNotrump() && (h & A) && CUt::mTopSequenceLength(h) >= d && CUt::mTopSequenceLength(h) >= declarerMax)
            return 96;
        return 104;
    }

    const int honours = h & kTopHonours;
    for (int row = 0; row < 7; ++row) {
        const THonourHolding& guard = mGuardHoldings()[row];
        if (guard.honours != honours || guard.length != a)
            continue;
        // Bare honours are kept whatever partner has shown. With small cards beside them, a
        // reading above neutral lifts the protection unless dummy holds the full tenace for this
        // row.
        if (a == CUt::mCardsHeld(honours) || reading <= kNeutral)
            return 48;
        const int tenace = mTenacesAgainstGuard()[row];
        if ((dummy & tenace) == tenace)
            return 48;
        break;
    }

    if (a == 1 && h != A && (mShownOut(partner, suit) || unseen == 0))
        return 144;

    for (int row = 0; row < 6; ++row) {
        const THonourHolding& guard = mPartGuardHoldings()[row];
        if (guard.honours != honours || guard.length != a)
            continue;
        if (a > CUt::mCardsHeld(honours) && reading > kNeutral)
            break;
        return 80;
    }

    if (a == 5 && d > 4 && honours == 0)
        return 64;
    if (mNotrump())
        return 104;
    // Shorter suits go first while a trump is left to ruff with: a singleton rates 119, four cards
    // 116.
    return mOwnTrumps() > 0 ? 120 - a : 96;
}

int CDefenderPlay::mChooseDiscardCard(const TSuit& suit)
{
    const int h = mH(suit);
    const int lowest = CUt::mLowestCard(h);
    bool discardedBefore = false;
    for (TSuit other = CLUBS; other <= SPADES; ++other)
        discardedBefore = discardedBefore || mShownOut(mGetSeat(), other);
    if (discardedBefore || mN(suit) <= 2)
        return lowest;
    // At least three cards are held here. The holdings that go on to signal are those with the ace
    // or king, and those headed by the queen with four or more cards.
    if (h <= K && (h <= Q || mN(suit) < 4))
        return lowest;
    // An encouraging spot card, not one that costs a trick.
    int card = CUt::mHighestCard(h & (N9 - 1));
    if (card != 0 && card == lowest && (h & (T | N9)))
        card = CUt::mHighestCard(h & (J - 1));
    if (card == 0)
        card = lowest;
    // The signal is not allowed below the fourth highest card. From A K Q J 5 the spot is the
    // five, and the jack replaces it; from K 8 5 3 the eight stands.
    const int fourth = CUt::mNthHighestCard(4, h);
    return card < fourth ? fourth : card;
}
