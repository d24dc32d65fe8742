// The engine's card for the seat to act: the opening lead or the card the
// seat's computer player chooses (declarer's for the dummy), replaced by the
// table's own double-dummy solver where the partnership's profile asks for
// double-dummy play, by a plain fallback card when the engine fails, and by
// two fixed cards in two diamond contracts.

#include "table/TableSupervisor.h"

#include "model/Ut.h"
#include "play/OpeningLeadSituation.h"
#include "play/PlaySituation.h"

#include <exception>

namespace {

// A solver's time is this many milliseconds a thinking-time level.
constexpr int kMsPerLevel = 3000;

// Rank bits of the small cards.
constexpr int kNine = 0x80, kEight = 0x40, kSeven = 0x20, kSix = 0x10, kFive = 0x8, kFour = 0x4, kThree = 0x2,
              kTwo = 0x1;

// The deals of the two fixed cards: the seat's clubs now, its other suits
// as dealt (diamonds, hearts, spades); with A T 8 6 of clubs the seat leads
// the six, with K 7 5 4 it plays the king.
constexpr int kAceTenClubs = ACE | TEN | kEight | kSix;
constexpr int kAceTenDealt[3] = {kNine | kFive, kNine | kEight | kThree | kTwo, ACE | TEN | kSix};
constexpr int kKingClubs = KING | kSeven | kFive | kFour;
constexpr int kKingDealt[3] = {ACE | QUEEN | kSix | kFour, QUEEN | kSeven | kSix, kNine | kEight};

bool mDealtOtherSuitsAre(const CHand& dealt, const int (&holdings)[3])
{
    return dealt.m_holdings[DIAMONDS] == holdings[0] && dealt.m_holdings[HEARTS] == holdings[1] &&
           dealt.m_holdings[SPADES] == holdings[2];
}

} // namespace

void CTableSupervisor::mComputePlay()
{
    m_playFailure.clear();
    bool failed = false;
    try {
        m_enginePlay = mChooseEngineCard();
        mApplyDoubleDummyOverride();
    } catch (const std::exception& e) {
        m_playFailure = e.what();
        failed = true;
    } catch (...) {
        m_playFailure = kUnknownFailure;
        failed = true;
    }
    if (failed)
        m_enginePlay = mFallbackCard();
    mApplyFixedOverrides();
    m_enginePlayKnown = true;
}

TCard CTableSupervisor::mChooseEngineCard()
{
    const TPlayer s = m_seatToAct;
    if (m_trickNumber == 0 && m_cardsInTrick == 0) {
        COpeningLeadSituation situation(s, m_dealer, m_vulnerable, m_partScores, m_callFacade, m_callCount,
                                        m_lastBidder, m_doubled, m_scoringMethod, m_pairProfiles,
                                        m_currentDeal.mHand(s), m_shownBySeat, m_shownHulls, m_callInfoFacade,
                                        m_callMeaningFacade, 0, m_contractBid, m_trump, m_declarer, m_dummy);
        return m_players[s].mChooseOpeningLead(situation);
    }
    // The dummy's card is chosen by the declarer, who sees the dummy's hand
    // and his own; every other seat sees its own hand and the dummy's.
    const TPlayer other = s == m_dummy ? m_declarer : m_dummy;
    const TPlayer chooser = s == m_dummy ? m_declarer : s;
    CPlaySituation situation(s, m_dealer, m_vulnerable, m_partScores, m_callFacade, m_callCount, m_lastBidder,
                             m_doubled, m_scoringMethod, m_pairProfiles, m_currentDeal.mHand(s), m_shownBySeat,
                             m_shownHulls, m_callInfoFacade, 0, m_contractBid, m_trump, m_declarer, m_dummy, m_play,
                             m_trickNumber, m_cardsInTrick, m_trickLeaders, m_tricksWon, m_currentDeal.mHand(other),
                             m_originalDeal.mHand(s), m_originalDeal.mHand(other));
    return m_players[chooser].mChoosePlay(situation);
}

int CTableSupervisor::mPlayLevel(TPartnership side) const
{
    const CLevelSettings& levels = m_pairProfiles[side].m_levels;
    if (m_trickNumber == 0 && m_cardsInTrick == 0)
        return levels.m_openingLeadLevel;
    // The last tricks are played without thinking time.
    return m_trickNumber < CLevelSettings::kPlayLevelTricks ? levels.m_playLevels[m_trickNumber] : 0;
}

void CTableSupervisor::mApplyDoubleDummyOverride()
{
    const TPartnership side = m_seatToAct % 2;
    const int level = mPlayLevel(side);
    if (!m_pairProfiles[side].m_doubleDummyCardplay || level <= 0)
        return;
    const TDoubleDummyResult result = mSolvePosition(level * kMsPerLevel);
    if (result.m_Tricks > 0 && !result.m_TimedOut)
        m_enginePlay = TCard{result.m_Suit, result.m_Rank};
}

TDoubleDummyResult CTableSupervisor::mSolvePosition(int timeLimitMs)
{
    TSolverHands hands;
    for (TPlayer p = NORTH; p <= WEST; ++p)
        hands[p] = m_currentDeal.mHand(p);
    TPlayedCards played{};
    for (int t = 0; t < m_trickNumber; ++t)
        for (int p = 0; p < 4; ++p)
            played[m_play(t, p).suit] |= m_play(t, p).rank;
    TTrickCards trick;
    for (int p = 0; p < m_cardsInTrick; ++p)
        trick[p] = m_play(m_trickNumber, p);
    // The solver empties its table itself on another strain; the table
    // keeps track of it for the searches that read it.
    mUseSolverFor(m_trump);
    return mSolver().mSolve(timeLimitMs, hands, played, m_seatToAct, m_trump, m_trickNumber, m_cardsInTrick, trick,
                            0, 13 - m_trickNumber);
}

CDoubleDummyContext& CTableSupervisor::mSolver()
{
    if (!m_solver)
        m_solver = std::make_unique<CDoubleDummyContext>(*m_clock);
    return *m_solver;
}

void CTableSupervisor::mSetClock(const CClock& clock)
{
    m_clock = &clock;
    // A solver already built keeps the clock it was built with.
    m_solver.reset();
    m_solverTrump = kNoStrain;
    // The computer players think and solve on the same clock.
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_players[seat].mSetClock(clock);
}

TCard CTableSupervisor::mFallbackCard() const
{
    const CHand& hand = m_currentDeal.mHand(m_seatToAct);
    if (m_cardsInTrick > 0) {
        const TSuit led = m_play(m_trickNumber, 0).suit;
        if (hand.m_holdings[led] != 0)
            return TCard{led, CUt::mLowestCard(hand.m_holdings[led])};
    }
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (hand.m_holdings[suit] != 0)
            return TCard{suit, CUt::mLowestCard(hand.m_holdings[suit])};
    return TCard{}; // no card held: nothing the table would accept
}

void CTableSupervisor::mApplyFixedOverrides()
{
    if (m_trump != DIAMONDS)
        return;
    const CHand& hand = m_currentDeal.mHand(m_seatToAct);
    const CHand& dealt = m_originalDeal.mHand(m_seatToAct);
    const int clubs = hand.m_holdings[CLUBS];

    if (clubs == kAceTenClubs && m_cardsInTrick == 0 && (m_trickNumber > 0 || m_enginePlay.suit == CLUBS) &&
        mDealtOtherSuitsAre(dealt, kAceTenDealt))
        m_enginePlay = TCard{CLUBS, kSix};

    if (clubs == kKingClubs && m_enginePlay.suit == CLUBS && m_cardsInTrick == 1 &&
        m_play(m_trickNumber, 0).rank != ACE && mDealtOtherSuitsAre(dealt, kKingDealt))
        m_enginePlay = TCard{CLUBS, KING};
}
