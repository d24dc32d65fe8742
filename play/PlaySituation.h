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

#include "analysis/DoubleDummy.h"
#include "model/Card.h"
#include "play/LeadsAndSignals.h"
#include "play/PlaySituationBase.h"

#include <array>
#include <cstdint>
#include <functional>

class CComputerPlayer;
class CLayoutSolver;

// One dealt layout of the cards the seat to play cannot see, with its
// weight among the layouts of the same refinement.
struct TLayoutSample {
    // [0] the cards hidden seat A holds now in this layout, [1] hidden seat
    // B's; cards already played are not in them.
    CFixedLenVec2<CHand> m_Hands;
    // Starts at 1 / sample count; the layout tests lower or raise it.
    float m_Weight = 0;
    // m_Weight summed over this sample and every one before it.
    float m_CumulativeWeight = 0;
    // Handed out (and evaluated) in the current refinement.
    bool m_Used = false;
    // 0 consistent, 1 doubtful, 2 contradicted: the last test's verdict.
    std::int32_t m_TestClass = 0;
};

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
    // The auction test: the hands the layout gives the two hidden seats
    // against what their calls showed, each seat against every alternative
    // meaning of its calls, and a hidden declarer's points together with
    // dummy's against what the contract's level needs. A seat whose cards
    // are known (played, or forced into it because the other hidden seat is
    // void) is not held to a maximum those known cards already exceed.
    int mTestLayoutAuction(const TLayout& layout, const CHand& playedA, const CHand& playedB, const CHand& forcedA,
                           const CHand& forcedB, const CFixedLenVecSuit4<bool>& decided);
    // The auction test of the layouts of one dealing: what they all share
    // (dummy, the hidden seats' known cards, the suits wholly known) read
    // once from `layout`, any one of them.
    std::function<int(const TLayout&)> mAuctionTest(const TLayout& layout, const CHand& playedA, const CHand& playedB,
                                                    const CHand& forcedA, const CHand& forcedB,
                                                    const CFixedLenVecSuit4<bool>& decided);

    // ---- Monte Carlo refinement of the rule card ----
    // The rule card (in card) is tried against every other reasonable card
    // on layouts of the unseen cards, each solved double dummy on the
    // player's solver within the partnership's thinking time for the trick;
    // card becomes the candidate of best weighted score. The rule card
    // stays on the last trick, with a singleton of the suit led, when too
    // few layouts could be solved in time, and in the analysis mode.
    void mRefineByMonteCarlo(TCard& card, CComputerPlayer& player);
    // m_ScoreTable: the player's side's score for each number of tricks it
    // may still take.
    void mBuildScoreTable();
    // Per candidate the tricks of the player's side on one sample.
    using TCandidateTricks = CFixedLenVec13<int>;
    // Solves every group of candidates not eliminated on the sample of the
    // store with the solver given, the solves sharing the time (tricks 0 for
    // an eliminated group); false when a solve ran out of time. Reads the
    // situation only, so the samples of a block are solved side by side.
    bool mSolveGroups(CLayoutSolver& solver, int sample, int timeMs,
                      TCandidateTricks& tricks);
    // Adds the weighted scores of the sample in m_CurrentSample, its
    // candidates' tricks given, to the totals.
    void mEvaluateCandidates(const TCandidateTricks& tricks);

    // ---- Sampling the unseen cards ----
    static constexpr int kMaxSamples = 10000;
    using TLayoutSamples = std::array<TLayoutSample, kMaxSamples>;
    // The store every refinement deals into, from index 0; one for the
    // whole program, so refinements never run two at a time.
    static TLayoutSamples& mLayoutSamples();
    // Per suit: the last dealing split it alike in every layout (a hidden
    // seat shown out of it, or no unseen card of it).
    static const CFixedLenVecSuit4<bool>& mSuitDecided();

    // The situation's generator: seed x 214013 + 2531011 modulo 2^32, and
    // bits 16 to 30 of the new seed (0..32767).
    int mRandom();
    // Deals the unseen cards between the hidden seats into the store, every
    // split when there are few enough, else 10000 at random, and weights
    // each by the three layout tests. Needs the hidden seats and their card
    // counts, m_UnseenCards, m_RandomSeed and the rows of the player and
    // the visible seat in m_Layout. With a player the layouts are tested
    // on its threads as well as the calling one.
    void mDealLayouts(CComputerPlayer* player = nullptr);
    // Hands out a layout not handed out before, drawn by weight, into the
    // hidden seats' rows of m_Layout (m_CurrentSample its index). The
    // caller marks it used and counts it; at least one must be left.
    void mDrawSample();
    // The sample of the store at the index into m_CurrentSample and the
    // hidden seats' rows of m_Layout.
    void mTakeSample(int sample);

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

    // ---- Monte Carlo play: the layouts ----
    std::uint32_t m_RandomSeed = 0;
    // The other hand the player sees: dummy, or declarer when dummy plays.
    TPlayer m_VisibleSeat = NOBODY;
    // The two seats whose cards the seat does not see, and how many cards
    // each holds now.
    TPlayer m_HiddenSeatA = NOBODY;
    TPlayer m_HiddenSeatB = NOBODY;
    int m_HiddenCountA = 0;
    int m_HiddenCountB = 0;
    // Per suit the cards in neither seen hand and not played.
    CHand m_UnseenCards;
    // Valid samples in the store (0 when none could be dealt).
    int m_SampleCount = 0;
    // The smallest k >= 1 with 2^k >= m_SampleCount.
    int m_SearchDepth = 1;
    // Draw by walking the samples not yet drawn instead of by bisection.
    bool m_LinearDraw = false;
    float m_TotalWeight = 0;
    float m_UsedWeight = 0;
    int m_SamplesDone = 0;
    int m_CurrentSample = 0;
    // The full position the solver sees: every seat's current cards.
    TSolverHands m_Layout;

    // ---- Monte Carlo play: the candidates ----
    static constexpr int kMaxCandidates = 13;
    // Suit by suit from the clubs, in a suit from the lowest card up.
    CFixedLenVec13<TCard> m_Candidates;
    int m_CandidateCount = 0;
    // Groups of equivalent candidates (no card out between them); for the
    // first candidate of a group, the index of its last.
    int m_GroupCount = 0;
    CFixedLenVec13<int> m_GroupEnd;
    // Per candidate the sum over the samples of score x weight.
    CFixedLenVec13<float> m_CandidateTotals;
    bool m_SolveTimedOut = false;
    // The cards of the completed tricks (masks by suit), and every card
    // played, the current trick's included.
    TPlayedCards m_PlayedInTricks{};
    CHand m_PlayedCards;
    // The current trick's cards; the candidate goes after them to a solve.
    TTrickCards m_TrickCards;
    // Indexed by the tricks the player's side still takes: its score.
    CFixedLenVec14<int> m_ScoreTable;
    int m_SolveTimeMs = 0;
    CFixedLenVec13<int> m_CandidateTricks;
    CFixedLenVec13<float> m_SampleScores;
    CFixedLenVec13<bool> m_Eliminated;
    int m_EliminatedCount = 0;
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

    // Steps of the refinement: the length-known flags, the played cards,
    // the candidates and their groups, the hidden seats and unseen cards.
    void mSetLengthKnown();
    void mCollectPlayedCards();
    void mListCandidates();
    void mSetUpLayouts();
    // Per sample: the candidates a defender's honour rule discounts, and
    // the pair statistics; every 20 samples, the elimination pass.
    void mSetDiscountFlags();
    void mAddPairStatistics();
    void mEliminateCandidates(std::int64_t elapsed, std::int64_t budget);
    // One solve of the layout (the candidate out of the player's hand) with
    // the candidate played; the tricks of the player's side from the
    // current trick on.
    int mSolveCandidate(CLayoutSolver& solver, const TSolverHands& layout, const TCard& candidate,
                        int timeMs, bool& timedOut);
    // The cards the seat has played so far, in completed tricks and in the
    // current one.
    CHand mCardsPlayedBy(TPlayer seat) const;
    // The partnership's thinking-time level for the current trick.
    int mPlayLevel();

    bool mIsHidden(TPlayer seat) const { return seat == m_HiddenSeatA || seat == m_HiddenSeatB; }
    bool mIsDefender(TPlayer seat) const { return seat % 2 != m_DeclarerSeat % 2; }

    static inline std::uint32_t sCardSeed = 1;
};
