#pragma once

// The situation of the seat to play after the opening lead: the play so
// far, the tricks, the other hand it sees (dummy's, or declarer's when dummy
// plays), and what the analysis derives from them for every rule of the
// play: voids shown, cards gone, the card winning the current trick and the
// holdings in relative ranks.
//
// Relative ranks squeeze the cards already played out of a suit: the
// highest card still out sits at the ace's place, the next at the king's,
// and so on. The card winning the current trick is not gone and keeps its
// place. The play rules compare holdings this way and turn the chosen card
// back into a real one at the end.
//
// The declarer and defender play derive from this class. Like the other
// situations it points at the table's records (play record, trick leaders,
// tricks won, hands) and owns only what it derives.

#include "model/Card.h"
#include "play/LeadsAndSignals.h"
#include "play/PlaySituationBase.h"

#include <cstdint>

class CPlaySituation : public CPlaySituationBase {
public:
    using TPlayRecord = CLeadsAndSignals::TPlayRecord;
    using TTrickLeaders = CLeadsAndSignals::TTrickLeaders;
    // Every seat's cards as dealt, played cards included, by seat.
    using TLayout = CFixedLenVec4<CHand>;

    CPlaySituation(TPlayer seat, TPlayer dealer, CFixedLenVecPartnership2<bool>& vulnerability,
                   CFixedLenVecPartnership2<int>& partScores, CVectorTCallFacade& auction, int numberOfCalls,
                   TPlayer lastBidder, int& doubledState, int& scoringMethod,
                   CFixedLenVecPartnership2<CPairProfile>& pairProfiles, const CHand& hand,
                   CFixedLenVecPlayer4<CMeaningList>& shownAlternatives,
                   const CFixedLenVecPlayer4<CMeaning>& shownMeanings, CVectorCEngineCallInfoFacade& callInfos,
                   int noContract, TCall contract, TStrain trump, TPlayer declarer, TPlayer dummy,
                   const TPlayRecord& play, int tricks, int cardsInTrick, const TTrickLeaders& trickLeaders,
                   const CFixedLenVecPartnership2<int>& tricksWon, const CHand& otherHand, const CHand& dealtHand,
                   const CHand& dealtOtherHand);
    CPlaySituation(const CPlaySituation&) = default;
    CPlaySituation& operator=(const CPlaySituation&) = delete;

    // Fills the analysis members from the records. It lowers m_KnownLength
    // from the values it finds, so it runs once after each
    // mDeriveShownLengths.
    void mAnalyse();

    // A card at random from those the seat may play: one of the suit led
    // when it can follow. Drawn from a generator of its own that starts at
    // 1 when the program starts and is never reseeded.
    TCard mChooseRandomCard();

    // Converts three disjoint holdings of one suit to relative ranks in
    // place, given the suit's cards gone.
    static void mToRelative(int& own, int& other, int& unseen, int gone);

    // Layout tests: how well a sampled layout (every seat's cards as dealt)
    // agrees with the cards the hidden seats have played, 0 consistent,
    // 1 doubtful, 2 contradicted. Cards of a decided suit are never judged.
    // Both replay the play up to the card about to be played and read the
    // analysis and the hidden seats.
    // The carding test (0 or 1): every card a hidden defender played is one
    // that its partnership's carding allows from the layout's holding.
    int mTestLayoutCarding(TLayout layout, const CFixedLenVecSuit4<bool>& decided);
    // The plausibility test: no needlessly high card, no defender letting an
    // opponent's card win when he held a higher one.
    int mTestLayoutPlay(TLayout layout, const CFixedLenVecSuit4<bool>& decided);

    const TTrickLeaders* mGetTrickLeaders() { return m_TrickLeaders; }
    const CFixedLenVecPartnership2<int>* mGetTricksWon() { return m_TricksWon; }
    const CHand* mGetVisibleHand() { return m_OtherHand; }
    // The hand as dealt, not as it is now.
    const CHand* mGetHandToPlay() { return m_DealtHand; }
    const CHand* mGetVisibleHandKnown() { return m_DealtOtherHand; }

    // Puts the random card's generator back to its state at program start.
    // Only for tests, which cannot rely on being first to draw.
    static void mRestartCardSeedForTests() { sCardSeed = 1; }

    // ---- The table's records ----
    // [trick 0..12][position 0..3], position 0 the trick's leader.
    const TPlayRecord* m_Play;
    // Completed tricks 0..12, and the cards already in the current trick.
    int m_Tricks;
    int m_CardsInTrick;
    const TTrickLeaders* m_TrickLeaders;
    const CFixedLenVecPartnership2<int>* m_TricksWon;
    // The other hand the seat sees now, and both hands as dealt.
    const CHand* m_OtherHand;
    const CHand* m_DealtHand;
    const CHand* m_DealtOtherHand;

    // ---- The analysis (mAnalyse) ----
    int m_DeclarerTricks = 0;
    int m_DefenderTricks = 0;
    // The defenders' tricks + level - 7: 1 or more once the contract is
    // defeated.
    int m_DefenceMargin = 0;
    // The seat's hand, the other seen hand and the unseen cards per suit in
    // relative ranks, with their lengths.
    CHand m_RelHand;
    CHand m_RelOtherHand;
    CHand m_RelUnseen;
    TPlayer m_DeclarerRho = 0;
    TPlayer m_DeclarerLho = 0;
    // The suit was led to a completed trick.
    CFixedLenVecSuit4<bool> m_SuitLed;
    // Per suit the cards played, without the one winning the current trick.
    CFixedLenVecSuit4<int> m_Gone;
    // Per seat and suit: the seat has shown out.
    TSeatSuitFlags m_Void;
    // The card winning the current trick and its seat; they mean something
    // only while the trick holds a card, as does the suit led to it.
    TPlayer m_Winner = 0;
    TSuit m_WinnerSuit = 0;
    int m_WinnerRank = 0;
    int m_WinnerRelRank = 0;
    TSuit m_CurrentSuit = 0;
    // 4 (none) after the analysis; the plays may choose a suit to return.
    int m_ReturnSuit = 4;
    TSuit m_OpeningLeadSuit = 0;
    // Trumps not played yet anywhere, a trump winning the current trick
    // counted as played; 0 in notrump.
    int m_TrumpsOut = 0;

    // ---- Monte Carlo play (set by its sampler) ----
    // The two seats whose cards the seat does not see.
    TPlayer m_HiddenSeatA = NOBODY;
    TPlayer m_HiddenSeatB = NOBODY;
    // Per seat and suit: the auction fixed the seat's or declarer's length
    // in the suit, so no count signal is given there.
    TSeatSuitFlags m_LengthKnown;

private:
    // The replay of the layout tests: every card played before the current
    // position, in order, with its trick, position and seat.
    template <class Visit>
    void mReplay(Visit&& visit) const;

    // The seat's partnership's carding allows from the layout's holding, for
    // the card at (trick, position).
    int mAllowedCards(const TLayout& layout, TPlayer seat, TSuit suit, int trick, int position);

    // The plausibility rules for one card; the class it earns.
    int mNeedlessHighCard(const TLayout& layout, int trick, int position, TPlayer seat, const TCard& card) const;
    int mNeedlessWinner(const TLayout& layout, int trick, TPlayer seat, const TCard& card,
                        const TCard& winnerBefore) const;
    int mNeedlessCover(const TLayout& layout, int trick, int position, TPlayer seat, const TCard& card) const;

    bool mIsHidden(TPlayer seat) const { return seat == m_HiddenSeatA || seat == m_HiddenSeatB; }
    bool mIsDefender(TPlayer seat) const { return seat % 2 != m_DeclarerSeat % 2; }

    static inline std::uint32_t sCardSeed = 1;
};
