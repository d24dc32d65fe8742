#pragma once

// A defending seat's cards on a CPlayBench, chosen the way the computer
// player chooses them: the defender memory lives in the player's members
// and is forgotten when the deal or the trick count does not continue it
// (a new deal, a second request in one trick); then the defender play
// chooses the card and the memory remembers the hand without it.
//
//   CComputerPlayer east;                    one per seat, for many deals
//   TCard card = test::ChooseDefenderCard(east, bench);
//
// For a look at the defender's reading of a position without choosing a
// card, AnalysedDefender readies an object the way a full decision does.

#include "model/Ut.h"
#include "play/ComputerPlayer.h"
#include "play/DefenderPlay.h"
#include "play/PlayUt.h"
#include "tests/support/PlayBench.h"


namespace test {

inline TCard ChooseDefenderCard(CComputerPlayer& player, CPlayBench& bench)
{
    const TPlayer seat = bench.mSeatToPlay();
    const CHand& hand = bench.m_current.mHand(seat);
    if (bench.m_trick <= player.m_DefenderTrick || hand != player.m_DefenderHandAfterCard) {
        player.m_DefenderTrick = 0;
        player.mResetDefenderMemory();
        player.m_DefenderHand = bench.m_dealt.mHand(seat);
        player.m_DefenderDummyHand = bench.m_dealt.mHand(bench.m_dummy);
    }
    CDefenderPlay play(bench.mPlaySituation());
    const TCard card = play.mChooseCard(player.m_DefenderCarding, player.m_DefenderTrick, player.m_DefenderHand,
                                        player.m_DefenderDummyHand, player.m_DefenderTricksWon);
    player.m_DefenderHandAfterCard = hand;
    CUt::mRemoveCard(player.m_DefenderHandAfterCard, card);
    return card;
}

// The seat to play's object with seat roles, shown lengths, the analysis,
// the reading of the defenders' cards and partner's signals done; its own
// carding is as given (none by default).
inline CDefenderPlay AnalysedDefender(CPlayBench& bench, const CFixedLenVecSuit4<int>& carding = {})
{
    CDefenderPlay play(bench.mPlaySituation());
    play.mComputeSeatRoles();
    play.mDeriveShownLengths();
    play.mAnalyse();
    play.mReadCarding();
    play.mReadPartnerSignals();
    play.m_OwnCarding = carding;
    return play;
}

// The real card at the place of the rules' relative card in the seat's
// own holding; rank 0 when the seat lacks the relative card.
inline TCard RealCard(const CDefenderPlay& play, const TCard& relative)
{
    const int own = play.m_RelHand.m_holdings[relative.suit];
    if ((own & relative.rank) == 0)
        return TCard{relative.suit, 0};
    const int place = CUt::mCardsHeld(own & CUt::mRanksBelow(relative.rank)) + 1;
    int rest = play.m_Hand->m_holdings[relative.suit];
    for (int i = 1; i < place; ++i)
        rest &= ~CUt::mLowestCard(rest);
    return TCard{relative.suit, CUt::mLowestCard(rest)};
}

// The lowest card the seat to play may play: of the suit led when it can
// follow, else of the first suit it holds from the clubs up.
inline TCard LowestLegalCard(const CPlayBench& bench)
{
    const CHand& hand = bench.m_current.mHand(bench.mSeatToPlay());
    if (bench.m_cardsInTrick > 0) {
        const TSuit led = bench.m_play(bench.m_trick, 0).suit;
        if (hand.m_holdings[led] != 0)
            return TCard{led, CUt::mLowestCard(hand.m_holdings[led])};
    }
    for (TSuit suit = CLUBS;; ++suit)
        if (hand.m_holdings[suit] != 0)
            return TCard{suit, CUt::mLowestCard(hand.m_holdings[suit])};
}

// Plays the lowest legal cards until the seat is to play after the opening
// lead, or the deal is over.
inline void PlayLowestUntil(CPlayBench& bench, TPlayer seat)
{
    do
        bench.mPlay(LowestLegalCard(bench));
    while (!bench.mIsOver() && bench.mSeatToPlay() != seat);
}

} // namespace test
