// The card play from the keyboard: the person to act picks a card with the
// rank keys (2 to 9, T or 1 for the ten, J, Q, K, A), the suit keys (C, D,
// H, S) and the arrow keys, sees it blink in the hand as the hint card
// does, and plays it with Enter; Escape drops the pick.
//
// The pick is the frame's m_selectedSuit (0 clubs .. 3 spades, 5 none) and
// m_selectedRank (0 the deuce .. 12 the ace, -1 none); showing the view's
// hint card sets it too.

#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "model/Call.h"
#include "model/Ut.h"
#include "platform/ui/Ids.h"

#include <optional>

namespace {

constexpr int kNoSuit = 5;
constexpr int kNoRank = -1;
constexpr int kAce = 12;
// Left and Right go round the hand at most once.
constexpr int kMostSteps = 52;

int RankOfKey(int key)
{
    if (key >= '2' && key <= '9')
        return key - '2';
    switch (key) {
    case '1':
    case 'T': return 8;
    case 'J': return 9;
    case 'Q': return 10;
    case 'K': return 11;
    case 'A': return kAce;
    default: return kNoRank;
    }
}

int SuitOfKey(int key)
{
    switch (key) {
    case 'C': return CLUBS;
    case 'D': return DIAMONDS;
    case 'H': return HEARTS;
    case 'S': return SPADES;
    default: return kNoSuit;
    }
}

// The hand of the seat to act and what the keys read of the trick.
class CKeyboardHand {
public:
    explicit CKeyboardHand(const CTableSupervisor& table)
        : m_hand(table.m_currentDeal.mHand(table.m_seatToAct))
    {
        if (table.m_cardsInTrick > 0 && table.m_trickNumber < 13)
            m_led = table.m_play(table.m_trickNumber, 0).suit;
        // The trump suit comes first; in notrump clubs.
        const int strain = BID_STRAIN(table.m_contractBid);
        m_preferred = strain == NOTRUMP ? CLUBS : strain;
    }

    bool mHoldsCard(const TCard& card) const
    {
        return card.suit >= CLUBS && card.suit <= SPADES && (m_hand.m_holdings[card.suit] & card.rank) != 0;
    }
    bool mHolds(int suit, int rank) const { return rank >= 0 && rank <= kAce && mHoldsCard({suit, 1 << rank}); }
    bool mHoldsSuit(int suit) const { return suit >= CLUBS && suit <= SPADES && m_hand.m_holdings[suit] != 0; }
    // The seat must follow the suit led.
    bool mMustFollow() const { return mHoldsSuit(m_led); }
    int mLed() const { return m_led; }

    // The suit a key chooses when none is picked: the suit led when the
    // seat can follow, else trumps when held, else the first suit held
    // from clubs up.
    int mDefaultSuit() const
    {
        if (mMustFollow())
            return m_led;
        if (mHoldsSuit(m_preferred))
            return m_preferred;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (mHoldsSuit(suit))
                return suit;
        return kNoSuit;
    }
    // The rank in trumps when held, else in the first suit from clubs up
    // that holds it.
    std::optional<TCard> mRankSomewhere(int rank) const
    {
        if (mHolds(m_preferred, rank))
            return TCard{m_preferred, 1 << rank};
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (mHolds(suit, rank))
                return TCard{suit, 1 << rank};
        return std::nullopt;
    }
    std::optional<TCard> mHighest(int suit) const
    {
        if (!mHoldsSuit(suit))
            return std::nullopt;
        return TCard{suit, CUt::mHighestCard(m_hand.m_holdings[suit])};
    }
    std::optional<TCard> mLowest(int suit) const
    {
        if (!mHoldsSuit(suit))
            return std::nullopt;
        return TCard{suit, CUt::mLowestCard(m_hand.m_holdings[suit])};
    }

private:
    CHand m_hand;
    int m_led = kNoSuit;
    int m_preferred = CLUBS;
};

} // namespace

bool CMainFrame::mKeyboardCardPlay(int key)
{
    CTolvane15Doc& doc = mDoc();
    CTableSupervisor& table = *doc.m_pTableSupervisor;
    CTolvaneView& view = *m_view;
    const CKeyboardHand hand(table);
    const bool picked = m_selectedSuit != kNoSuit && m_selectedRank != kNoRank;

    // The card becomes the blinking hint card and the pick.
    auto show = [&view](const std::optional<TCard>& card) {
        if (card) {
            view.m_hintCard = *card;
            view.mHintPlay(false);
        }
        return true;
    };

    switch (key) {
    case NKey::Return: {
        std::optional<TCard> card;
        if (picked)
            card = TCard{m_selectedSuit, 1 << m_selectedRank};
        else if (view.m_hintShown != 0 && view.m_hintCard.suit <= SPADES)
            card = view.m_hintCard;
        if (card && table.mIsLegalPlay(*card) && !view.mOnlinePlayHeld(true))
            view.mPlayCard(*card);
        return true;
    }
    case NKey::Escape: {
        view.mResetBlink();
        mClearKeyboardSelection();
        // The card lit last goes dark at the next repaint.
        doc.m_pGuiSettings->m_repaintHand[table.m_seatToAct] = true;
        doc.SetModifiedFlag(true);
        return true;
    }
    case NKey::Left:
    case NKey::Right: {
        if (!picked)
            return show(hand.mLowest(hand.mDefaultSuit()));
        const bool left = key == NKey::Left;
        // The suits as the table shows them now.
        view.mUpdateScene();
        int suit = m_selectedSuit;
        int rank = 1 << m_selectedRank;
        for (int step = 0; step < kMostSteps; ++step) {
            rank = left ? rank << 1 : rank >> 1;
            if (rank == 0 || rank > (1 << kAce)) {
                // On to the suit shown next on that side, from its far end.
                suit = view.m_tableDisplay.mAdjacentSuit(suit, table.m_seatToAct, key);
                rank = left ? 1 : 1 << kAce;
            }
            if (hand.mHoldsCard({suit, rank}))
                return show(TCard{suit, rank});
        }
        return true;
    }
    case NKey::Up:
    case NKey::Down: {
        // A picked suit the seat no longer holds finds no card.
        const int suit = m_selectedSuit != kNoSuit ? m_selectedSuit : hand.mDefaultSuit();
        return show(key == NKey::Up ? hand.mHighest(suit) : hand.mLowest(suit));
    }
    default:
        break;
    }

    const int keyRank = RankOfKey(key);
    const int keySuit = SuitOfKey(key);
    if (keyRank == kNoRank && keySuit == kNoSuit)
        return false;
    const int suit = keySuit != kNoSuit ? keySuit : m_selectedSuit;
    const int rank = keyRank != kNoRank ? keyRank : m_selectedRank;
    // The key names what is picked already.
    if (suit == m_selectedSuit && rank == m_selectedRank)
        return false;
    if (hand.mMustFollow()) {
        if (rank != kNoRank)
            return show(hand.mHolds(hand.mLed(), rank) ? std::optional<TCard>(TCard{hand.mLed(), 1 << rank})
                                                       : std::nullopt);
        return show(suit == hand.mLed() ? hand.mHighest(suit) : std::nullopt);
    }
    if (rank == kNoRank)
        return show(hand.mHighest(suit));
    if (suit == kNoSuit)
        return show(hand.mRankSomewhere(rank));
    if (hand.mHolds(suit, rank))
        return show(TCard{suit, 1 << rank});
    // A suit without the rank picked: nothing; a rank not in the suit
    // picked: that rank where it is held.
    return show(keySuit != kNoSuit ? std::nullopt : hand.mRankSomewhere(rank));
}
