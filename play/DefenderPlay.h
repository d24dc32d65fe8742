#pragma once

// The card of a defending computer seat after the opening lead: second,
// third and fourth hand, ruffs, discards and leads during the play.
//
// The defender plays by rules, not by search. One object is built for each
// card it must choose and thrown away afterwards. Its decision reads the
// whole play record again: what each defender's leads, follows and
// discards have shown (m_PlayCode, m_DiscardCode, m_SignalCard), what
// partner's cards ask for in each suit (m_PartnerReading), and its own
// carding so far (m_OwnCarding), which alone survives from one trick to the
// next, in the defender memory that the computer player keeps and hands in.
// The rules then name a card in relative ranks (the cards already played
// squeezed out, see CPlaySituation); the selection turns it into the real
// card and brings it into line with the partnership's carding.
//
// The rules speak of the own holding H, dummy's D and the unseen cards U of
// a suit (relative), of the suit led L and the card W winning the trick
// (relative), of dummy "on my left" (the defender is declarer's left-hand
// opponent, dummy plays after it) or "on my right", and of the defence's
// margin g (its tricks + level - 7, 1 or more once the contract is
// defeated).
//
// Codes of m_PlayCode, per seat and suit:
//   128 nothing shown
//   129 led the suit with a card below the jack, or led the ace
//   130 signal: its card as third hand under partner's lead
//   160 high-low completed: after 129 or 130 a lower card of the suit
//   176, 184, 192 led the jack, queen or king as the top of a sequence
// m_DiscardCode is 130 where the seat's first discard, within the first
// seven tricks, was in the suit and the seat has not played the suit since;
// else 128. m_SignalCard is the card (absolute) that last set either code.
// m_PartnerReading per suit: 128 neutral or discouraging, 144 encouraging,
// 160 a completed high-low, 176, 184, 192 partner led from a sequence.
// m_OwnCarding per suit: 0 nothing yet, 1 led it, 2 gave count, 3 gave
// attitude, 4 led from three small cards and continues with the highest.

#include "model/Card.h"
#include "model/FixedLenVec.h"
#include "model/Hand.h"
#include "play/PlaySituation.h"

class CDefenderPlay : public CPlaySituation {
public:
    // The defender memory the computer player keeps between a defender's
    // cards: the carding state per suit, the first trick not yet replayed
    // into it, and the defender's own and dummy's hands and the tricks won
    // as they stood before that trick.
    using TCardingCells = CFixedLenVecSuit4<int>;
    using TTricksWon = CFixedLenVecPartnership2<int>;

    // The arguments of the play situation's constructor.
    using CPlaySituation::CPlaySituation;
    // The defender's object over the facts of a play situation the table
    // built for it (the records are shared, as in any copy).
    explicit CDefenderPlay(const CPlaySituation& situation);
    // A copy has tables of its own, and its dummy view is its own.
    CDefenderPlay(const CDefenderPlay& other);
    CDefenderPlay& operator=(const CDefenderPlay&) = delete;

    // ---- The decision ----
    // The card to play (suit, absolute rank). The memory arguments are
    // brought up to the current trick in place. A random card when the
    // partnership's profile asks for random play; the only card on the last
    // trick; the only card of the suit led at once; otherwise the rules.
    // Throws std::out_of_range "CDefenderPlay::mSelectCard()" when a rule
    // names a card the defender does not hold (never on legal input).
    TCard mChooseCard(TCardingCells& cells, int& trickKey, CHand& ownHand, CHand& dummyHand, TTricksWon& tricksWon);

    // The steps of a full decision, in this order, after the analysis.
    // What each defender's cards have shown (the code tables).
    void mReadCarding();
    // What partner's cards ask for, the suit to return, m_DummyAllHigh.
    void mReadPartnerSignals();
    // Replays the defender's own cards since the trick key into its carding
    // state, and stamps the memory with the current trick.
    void mUpdateCardingMemory(TCardingCells& cells, int& trickKey, CHand& ownHand, CHand& dummyHand,
                              TTricksWon& tricksWon);
    // The rules' card, cashed out or unblocked, made real and conformed to
    // the partnership's carding.
    TCard mSelectCard();

    // Carding states for the memory: after the opening lead in the suit,
    // after a lead during the play, after following to the suit led.
    int mOpeningLeadCarding(const TSuit& suit);
    int mLeadCarding(const TSuit& suit);
    int mFollowCarding(const TSuit& suit);
    // Count (2) or attitude (3) for a card in the suit led; a state already
    // given stays.
    int mSignalKind();

    // ---- Tests the rules share ----
    // Partner can hold no trump: notrump, partner has shown out of trumps,
    // or declarer has shown as many trumps as are unseen.
    bool mPartnerHasNoTrumps();
    // Partner may ruff the suit.
    bool mPartnerCanRuff(const TSuit& suit);
    // Dummy holds one or two cards of the suit, all in one sequence of the
    // jack or better.
    bool mDummyHasShortTopRun(const TSuit& suit);
    // The most cards of the suit declarer can still hold.
    int mDeclarerMaxLength(const TSuit& suit);

    // ---- Following (relative cards of the suit led; 0 is no card) ----
    // Suit and relative card when a card has been played to the trick.
    TCard mChooseFollow();
    // A card the situation demands, or 0. Reads only the position, so the
    // carding memory runs it on past positions too.
    int mFollowSuit();
    // Tricks the defender is sure to take outside the suit led.
    int mCountSureTricks();
    int mSecondHand(int sure);
    int mThirdHand(int sure);
    // Third hand with dummy still to play; with dummy already played.
    int mPlayWithDummyToCome(int sure);
    int mPlayAfterDummy(int sure);
    int mFourthHand(int sure);
    // The cheapest card that wins the trick, or overtakes partner's card
    // only to keep control of the suit; 0 when there is none.
    int mCheapestWinner();
    // The card that signals when no rule names one.
    int mSignalCard();

    // ---- Leads during the play ----
    // Suit and relative card.
    TCard mChooseLead();
    void mRateTrumpLead(int& score);
    void mRateLength(const TSuit& suit, int& score);
    void mRateHonours(const TSuit& suit, int& score);
    void mRateHistory(const TSuit& suit, int& score);
    void mRateDummy(const TSuit& suit, int& score);
    int mChooseLeadCard(const TSuit& suit);

    // ---- Void in the suit led: ruffs and discards ----
    // Suit and relative card.
    TCard mChooseVoidPlay();
    bool mShouldRuff();
    bool mShouldOverruff();
    // The trump suit and the relative trump to ruff with.
    TCard mChooseRuffCard();
    // How willing the defender is to discard from the suit (higher: more).
    int mRateDiscard(const TSuit& suit);
    int mChooseDiscardCard(const TSuit& suit);

    // ---- The honour holdings the discard rules keep ----
    // A holding by its length and its top honours (ace to jack).
    struct THonourHolding {
        int length;
        int honours;
    };
    // A guard, paired row by row with the tenace of dummy's it guards
    // against; and holdings that guard only in part.
    static const CFixedLenVec7<THonourHolding>& mGuardHoldings();
    static const CFixedLenVec7<int>& mTenacesAgainstGuard();
    static const CFixedLenVec6<THonourHolding>& mPartGuardHoldings();

    // ---- The object ----
    using TSeatCodes = TSeatSuitInts;
    TSeatCodes m_PlayCode;
    TSeatCodes m_DiscardCode;
    TSeatCodes m_SignalCard;
    CFixedLenVecSuit4<int> m_OwnCarding;
    CFixedLenVecSuit4<int> m_PartnerReading;
    // Dummy's holdings and lengths in relative ranks: the situation's own
    // m_RelOtherHand.
    const CHand* m_Dummy = &m_RelOtherHand;
    // Every card dummy holds ranks above all other cards out in its suit.
    bool m_DummyAllHigh = false;

private:
    // Honour masks of the rules' holdings.
    static constexpr int kTopHonours = ACE | KING | QUEEN | JACK;
    static constexpr int kAceToTen = kTopHonours | TEN;
    static constexpr int kAceKingQueen = ACE | KING | QUEEN;

    // The object for the moment the defender played its card at (trick,
    // position), with the remembered hands and tricks.
    CDefenderPlay mPastMoment(const CHand& ownHand, const CHand& dummyHand, const TTricksWon& tricksWon, int trick,
                              int position);

    // Count is signalled, not attitude (the shared test of mSignalKind and
    // mSignalCard).
    bool mCountIsSignalled();
    // The trick is won by a trump over the suit led.
    bool mRuffed() const { return m_WinnerSuit != m_CurrentSuit; }
    bool mNotrump() const { return m_Trump == NOTRUMP; }
    bool mDummyOnLeft() { return mGetSeat() == m_DeclarerLho; }
    bool mDummyOnRight() { return mGetSeat() == m_DeclarerRho; }
    bool mPartnerWinning() { return m_Winner == mGetPartner(); }
    bool mShownOut(TPlayer seat, const TSuit& suit) const { return m_Void[seat][suit]; }

    // Relative holdings and lengths: own, dummy's, unseen.
    int mH(const TSuit& suit) const { return m_RelHand.m_holdings[suit]; }
    int mN(const TSuit& suit) const { return m_RelHand.m_lengths[suit]; }
    int mD(const TSuit& suit) const { return m_Dummy->m_holdings[suit]; }
    int mDLength(const TSuit& suit) const { return m_Dummy->m_lengths[suit]; }
    int mU(const TSuit& suit) const { return m_RelUnseen.m_holdings[suit]; }
    int mULength(const TSuit& suit) const { return m_RelUnseen.m_lengths[suit]; }
    // The same of the trump suit; nothing in notrump.
    int mHT() const { return mNotrump() ? 0 : mH(m_Trump); }
    int mOwnTrumps() const { return mNotrump() ? 0 : mN(m_Trump); }
    int mDT() const { return mNotrump() ? 0 : mD(m_Trump); }
    int mDummyTrumps() const { return mNotrump() ? 0 : mDLength(m_Trump); }
    int mUT() const { return mNotrump() ? 0 : mU(m_Trump); }
    int mUnseenTrumps() const { return mNotrump() ? 0 : mULength(m_Trump); }
    // The lowest own card of the suit led above the card; 0 when none.
    int mCheapestAbove(int card) const;
    // Partner's possible length in the suit: 0 once partner has shown out,
    // else the unseen cards less those declarer has shown.
    int mPartnerPossibleLength(const TSuit& suit);
    // The tricks the own trumps are sure of, against dummy's trumps.
    int mTrumpTricks();
    // A suit's sure winners for the defender holding its ace.
    int mSureWinners(const TSuit& suit);
};
