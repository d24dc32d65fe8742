#pragma once

// The declaring side's card, from declarer's hand or from dummy's. The
// computer player builds one object for every such card, from the same
// facts as the play situation, asks it with mChooseCard and destroys it.
//
// The choice is made by rules: a few forced cards first; then a plan of the
// whole hand (mMakePlan) built on an analysis of every suit (mAnalyseSuit);
// then the lead rules (mChooseLead, with the lead cards of mChooseLeadCard)
// or the following rules (mChooseFollow, with the ruffs and the discards);
// last a choice among equivalent cards, so that declarer's own spot cards
// tell the defenders nothing.
//
// Words of the rules: *this hand* is the hand whose card is chosen, *the
// other hand* its partner; LHO and RHO are the defenders to the left and
// right of this hand. Holdings are relative (m_RelHand, m_RelOtherHand,
// m_RelUnseen: the cards played squeezed out, the highest card still out at
// the ace's place), so "the ace" is the highest card still out and "the
// king" the next. Counts whose names end in 2 are doubled: two per card or
// per trick, so that half a trick (a finesse, a guess) is 1.
//
// Between the lead of a trick and its third hand's card the only memory is
// the lead code that the lead rules leave in the computer player's
// m_DeclarerSuitPlans cell of the suit led:
//   0 none: third hand judges by the card that is winning
//   1 a low card or a winner cashed: third hand plays low
//   2 a high card led: win as cheaply as possible over a defender
//   3 low to the other hand's winner (or the queen from A Q J T): play high
//     unless LHO has shown out
//   4 low toward the other hand's tenace: finesse
//   5 low for a ruff in the other hand: ruff with the lowest trump
//   6 low toward a double tenace: finesse, even over the leader's card
// Stamping and resetting that memory belongs to the computer player's
// requests; the rules here only read and write the cells.

#include "bidding/ChartContext.h"
#include "model/Card.h"
#include "model/FixedLenVec.h"
#include "model/Hand.h"
#include "model/Types.h"
#include "play/PlaySituation.h"

class CComputerPlayer;

// One suit of the plan. The Top fields are the side's cards among the five
// highest still out (holding & 0x1F00).
struct TSuitPlan {
    int m_OwnTop = 0;
    int m_OtherTop = 0;
    int m_Top = 0;
    // The suit's winners can be cashed from the other hand.
    bool m_Cashable = false;
    int m_OwnLen2 = 0;
    int m_OtherLen2 = 0;
    // The shorter length (this hand's when equal) and the longer.
    int m_ShortLen2 = 0;
    int m_LongLen2 = 0;
    // The defenders' cards together, the most one of them may hold and the
    // fewest the other then holds.
    int m_OppLen2 = 0;
    int m_OppMaxLen2 = 0;
    int m_OppMinLen2 = 0;
    // Top winners that can be cashed.
    int m_SureTricks2 = 0;
    // Extra tricks from length, from knocking out the defenders' honours,
    // from finesses, and all of them together.
    int m_LengthTricks2 = 0;
    int m_KnockOutTricks2 = 0;
    int m_FinesseTricks2 = 0;
    int m_ExtraTricks2 = 0;
    // The side's unbroken run from the ace among the five highest cards.
    int m_TopRun2 = 0;
    // Losers with the suit led from this hand, from the other hand, and the
    // fewer of the two.
    int m_Losers2 = 0;
    int m_OwnLosers2 = 0;
    int m_OtherLosers2 = 0;
    // Ruffs between the hands, in the shorter hand that holds trumps.
    int m_OtherRuffs2 = 0;
    int m_OwnRuffs2 = 0;
    // Winners left for discards once the shorter hand is out of the suit;
    // 2 in m_DiscardDelay when they come only after the defenders' ace has
    // been knocked out.
    int m_Discards2 = 0;
    int m_DiscardDelay = 0;
    // Tricks the honours themselves make, and tricks the defenders' honours
    // take before the suit is established.
    int m_HonourTricks2 = 0;
    int m_HonourLosers2 = 0;
    // Entries the suit gives to each hand, ruffs included.
    int m_OwnEntries = 0;
    int m_OtherEntries = 0;
    // The ruffs counted for the last hand that could ruff the suit.
    int m_Ruffs2 = 0;
};

// One hand's side of the plan.
struct TPlanFlags {
    bool m_HoldsTrumps = false;
    // The hand can ruff with its lowest trump without losing a trump trick.
    bool m_RuffsFree = false;
    // An entry, possibly half of one.
    bool m_HasEntry = false;
    // This hand's record: cash the tricks now. The other hand's record: the
    // defenders' trumps must be drawn.
    bool m_Mode = false;
    // A full entry; an entry outside trumps; a full one outside trumps.
    bool m_SureEntry = false;
    bool m_SideEntry = false;
    bool m_SureSideEntry = false;
};

class CDeclarerPlay : public CPlaySituation {
public:
    // The declaring side's memory: a lead code per suit.
    using TMemory = CFixedLenVecSuit4<int>;

    // Built from the same facts as the play situation.
    using CPlaySituation::CPlaySituation;
    // The same object over a play situation already built.
    explicit CDeclarerPlay(const CPlaySituation& situation);
    // A deep copy whose m_RelOther is its own m_RelOtherHand: the discard
    // valuation tries a discard on a copy.
    CDeclarerPlay(const CDeclarerPlay& other);
    CDeclarerPlay& operator=(const CDeclarerPlay&) = delete;

    // ---- The decision ----
    // The card to play (absolute rank). The declaring side's memory is read
    // and written in the player; the context is handed on unread. Throws
    // std::out_of_range "CDeclarerPlay::mSelectCard()" should a rule name a
    // card this hand does not hold.
    TCard mChooseCard(CComputerPlayer& player, const CChartContext& context);
    // After the plan: lead or follow, choose among equivalent cards, and
    // turn the relative card into the real one.
    TCard mSelectCard(CComputerPlayer& player);

    // The relative card chosen among its equivalents in declarer's hand,
    // and the shorter hand's highest equivalent at third and fourth hand.
    int mEquivalentCard(const TCard& card);
    int mUnblockingCard(const TCard& card);

    // ---- The plan and the suit analysis ----
    void mMakePlan();
    void mAnalyseSuit(TSuit suit);
    // Entries the suit gives to one hand (this hand when `thisHand`), given
    // the suit's honour losers; sets that hand's entry flags.
    void mCountEntries(TSuit suit, int honourLosers, bool thisHand, TPlanFlags& flags);
    // Leading from the hand holding a gives no sure way into the hand
    // holding b (holdings of one suit in the two declaring hands).
    static bool mNoEntryIn(int a, int b);
    // Doubled losers of a suit whose side holds `top` of the five highest
    // cards, the defenders' longest holding being `oppMaxLen2`.
    static int mHonourLosers(int top, int oppMaxLen2);
    // How many of a suit's extra tricks the plan still needs.
    int mUsefulTricks(TSuit suit, int extraTricks2);

    // ---- Leads ----
    // The suit and relative card to lead.
    TCard mChooseLead(TMemory& memory);
    // Every suit rated for the lead: its priority, the card its rules name
    // (0 for none), its extra tricks as the rules left them, whether it is
    // better led from the other hand, and the best suit.
    struct TLeadRatings {
        CFixedLenVecSuit4<int> priority;
        CFixedLenVecSuit4<int> card;
        CFixedLenVecSuit4<int> extra;
        CFixedLenVecSuit4<bool> wrongHand;
        TSuit best = CLUBS;
    };
    TLeadRatings mRateLeads(TMemory& memory);
    // The lead when the best rated suit has no card: every suit rated again
    // by the entries it gives the other hand.
    TCard mFallbackLead(TMemory& memory, TLeadRatings ratings);
    int mCrossRuffLead(TSuit suit, int& priority, int& code);
    int mRateSuitLead(TSuit suit, int& priority, int& code, int& extra);
    bool mBetterLedFromOther(TSuit suit);
    bool mBetterLedFromHere(TSuit suit);
    bool mRuffDanger(TSuit suit, int mode);

    // ---- Lead cards: each gives a relative card of this hand (0 for
    // none) and may write a lead code and lower the suit's extra tricks ----
    int mChooseLeadCard(TSuit suit, int& code, int& extra);
    int mLeadLowToWinner(TSuit suit, int& code);
    int mLeadLowCash(TSuit suit, int& code);
    int mLeadLowForRuff(TSuit suit, int& code);
    int mLeadLowFinesse(TSuit suit, int& code);
    int mLeadHigh(TSuit suit, int& code);
    int mLeadTowardFinesse(TSuit suit, int& code, int& extra);
    int mLeadTowardDoubleFinesse(TSuit suit, int& code, int& extra);
    int mLeadGiveUp(TSuit suit, int& code, int& extra);
    int mLeadByShape(TSuit suit, int& code, int& extra);
    int mLeadLengthCheck(TSuit suit, int& code, int& extra);
    int mLeadFromLongHand(TSuit suit, int& code, int& extra);
    int mLeadWithIntermediates(TSuit suit, int& code, int& extra);
    int mLeadHighOrToward(TSuit suit, int& code, int& extra);
    int mLeadLowOrSpecial(TSuit suit, int& code);
    int mLeadCash(TSuit suit, int& code, int& extra);

    // ---- Following ----
    // The card of this hand to a trick already led.
    TCard mChooseFollow(TMemory& memory);
    TCard mChooseVoidPlay(TMemory& memory);
    // A trump to ruff with (relative), 0 for no ruff.
    int mChooseRuff();
    int mOverruff();
    int mSecondHand();
    int mThirdHand(TMemory& memory);
    int mFourthHand();
    int mSecondHandHighOrLow();
    int mSecondHandLow();
    int mWinCheaply();
    bool mTouchesOtherHand(int card);
    bool mHoldUp();

    // ---- Discards ----
    TCard mChooseDiscard();
    int mDiscardValue(TSuit suit);

    // ---- Members ----
    TPlanFlags m_OwnFlags;
    TPlanFlags m_OtherFlags;
    CFixedLenVecSuit4<TSuitPlan> m_SuitPlans;
    // Per suit: the last trick of the suit that the declaring side led and
    // won without a ruff was won while a higher card of the suit was still
    // with the defenders; and the seat that led it.
    CFixedLenVecSuit4<bool> m_FinesseWon;
    CFixedLenVecSuit4<TPlayer> m_FinesseLeader{NOBODY};
    // The other hand in relative ranks: this object's own m_RelOtherHand.
    CHand* m_RelOther = &m_RelOtherHand;

    // ---- The plan's counters and flags (mMakePlan) ----
    // Tricks by which the contract fails if the defenders take every
    // counted loser; 0 or less when it is safe by that margin.
    int m_ProjectedDown = 0;
    bool m_CrossRuff = false;
    // The crossruff alone, with the spare trumps, takes every trick left.
    bool m_CrossRuffAll = false;
    // Both hands keep enough trumps after the crossruff to draw trumps first.
    bool m_DrawTrumpsFirst = false;
    int m_OwnEntryCount = 0;
    int m_OtherEntryCount = 0;
    // Trumps the shorter trump hand needs for its ruffs and the tricks of
    // the suit played before them, plus the trump losers.
    int m_TrumpsNeeded2 = 0;
    // A ruff is planned where the other hand is void while both defenders
    // still hold two cards or more.
    int m_VoidRuffNeeded = 0;
    // 25 minus the tricks counted; 0 when every trick is counted.
    int m_Shortfall2 = 0;

private:
    // The relative holdings and plain lengths of a suit.
    int mOwn(TSuit suit) const { return m_RelHand.m_holdings[suit]; }
    int mOther(TSuit suit) const { return m_RelOther->m_holdings[suit]; }
    int mUnseen(TSuit suit) const { return m_RelUnseen.m_holdings[suit]; }
    int mOwnLen(TSuit suit) const { return m_RelHand.m_lengths[suit]; }
    int mOtherLen(TSuit suit) const { return m_RelOther->m_lengths[suit]; }
    int mUnseenLen(TSuit suit) const { return m_RelUnseen.m_lengths[suit]; }
    bool mHasTrumps() const { return m_Trump != NOTRUMP; }
    bool mIsSideSuit(TSuit suit) const { return suit != m_Trump; }
    // Trump holdings (0 at notrump).
    int mOwnTrumps() const { return mHasTrumps() ? mOwn(m_Trump) : 0; }
    int mOtherTrumps() const { return mHasTrumps() ? mOther(m_Trump) : 0; }
    int mUnseenTrumps() const { return mHasTrumps() ? mUnseen(m_Trump) : 0; }
    // The defenders hold trumps other than exactly the single top trump.
    bool mDefendersHoldLowTrumps() const { return mUnseenTrumps() != 0 && mUnseenTrumps() != ACE; }
    const TSuitPlan& mTrumpPlan() const { return m_SuitPlans[m_Trump]; }
    // This hand's length is the short one (so also when equal).
    bool mThisHandShort(TSuit suit) const { return m_SuitPlans[suit].m_OtherLen2 >= m_SuitPlans[suit].m_OwnLen2; }
    TSuit mSuitLed() const { return (*m_Play)(m_Tricks, 0).suit; }
    bool mOtherHandWinning() { return m_Winner == mGetPartner(); }

    // The analysis of one hand of a suit (rule 10), the hand being the
    // ruffer and the other its partner.
    void mAnalyseHand(TSuit suit, int honourLosers, int finesse, bool thisHand);
    // Delayed discards (rule 13).
    void mDelayedDiscards(TSuit suit);
    // The cashable run of a suit (rule 9), from the ace or, for delayed
    // discards, from below the defenders' ace.
    int mCashableRun(TSuit suit);
    // The plan's steps.
    void mRememberFinesses();
    void mNoteHoldUp();
    void mCount();
    void mPlanCrossRuff();
    void mCountTrumpsNeeded();
    void mPlanDrawTrumps();

    // Leads: the fallback's card, and the parts of the rating.
    int mFallbackCard(TSuit suit, int& code, int& extra);
    bool mBetterLedFrom(TSuit suit, bool fromOther);
    int mTrumpLeadPriority();
    // The suit is safe to lead toward the other hand's honours.
    bool mSafe(TSuit suit);
    int mShortTrumpHandPriority(TSuit suit);
    // The ratings of a suit with discards; card receives the card of the
    // one rule that names it.
    int mDiscardLeadPriority(TSuit suit, int& code, int& card);
    // Low toward the other hand with a finesse code, unless LHO has shown
    // out.
    int mLeadToward(TSuit suit, int& code, int& extra, int finesseCode);
    // The side holds A K J T, this hand exactly one of ace and king, in a
    // side suit.
    bool mSplitAKJT(TSuit suit);

    // The choice of mLeadCash's entry steps, shared with the second-hand
    // twin: none, low or high.
    enum TCashChoice { kNoChoice, kLow, kHigh };
    TCashChoice mCashByEntries(TSuit suit);

    // The trump to ruff with, raised against an overruff by LHO.
    int mRaiseRuff(int trump);

    // The value of a discard by what it costs the suit, before (b) and
    // after (a) the trial on the copy.
    int mDiscardLoss(TSuit suit, const TSuitPlan& b, const TSuitPlan& a, CDeclarerPlay& after);

};
