#pragma once

// One deal at the table, as the table display's tests and pictures show it.
// South deals at love all and declares four spades; West leads the king of
// hearts, won by South's ace; South leads a spade to dummy's king, and
// East is to play to the second trick.
//
//            North  K Q 4 / 7 4 3 / K J 9 2 / A 8 5
//   West  7 5 2 / K Q 10 6 / 8 6 4 / J 9 3
//            East   J 9 / J 9 5 2 / Q 10 7 5 / Q 6 4
//            South  A 10 8 6 3 / A 8 / A 3 / K 10 7 2

#include "display/TableDisplay.h"
#include "model/Call.h"
#include "tests/support/Notation.h"

namespace test {

inline CDeal SceneDeal()
{
    return DealFromPbn("N:KQ4.743.KJ92.A85 J9.J952.QT75.Q64 AT863.A8.A3.KT72 752.KQT6.864.J93");
}

// The auction has begun: South dealt and opened one spade.
inline TTableScene AuctionScene()
{
    TTableScene scene;
    TTableSnapshot& t = scene.m_table;
    t.m_hasTable = true;
    t.m_state = 4;
    t.m_originalDeal = SceneDeal();
    t.m_currentDeal = t.m_originalDeal;
    t.m_dealer = SOUTH;
    t.m_seatToAct = WEST;
    t.m_calls = {CallFromText("1S")};
    t.m_oldDealNumber = 4711;
    scene.m_phase = t.m_state;
    return scene;
}

// The play: trick 1 complete, three cards of trick 2 played.
inline TTableScene PlayScene()
{
    TTableScene scene = AuctionScene();
    TTableSnapshot& t = scene.m_table;
    t.m_state = 7;
    scene.m_phase = 7;
    t.m_calls = AuctionFromText("1S P 2D P 2S P 4S P P P");
    t.m_contractBid = CallFromText("4S");
    t.m_declarer = SOUTH;
    t.m_dummy = NORTH;
    const char* trick1[4] = {"KH", "3H", "2H", "AH"}; // West leads
    const char* trick2[3] = {"3S", "2S", "KS"};       // South leads
    t.m_trickLeaders[0] = WEST;
    for (int i = 0; i < 4; ++i) {
        t.m_play(0, i) = CardFromText(trick1[i]);
        t.m_currentDeal.mRemoveCard((WEST + i) % 4, t.m_play(0, i));
    }
    t.m_trickLeaders[1] = SOUTH;
    for (int i = 0; i < 3; ++i) {
        t.m_play(1, i) = CardFromText(trick2[i]);
        t.m_currentDeal.mRemoveCard((SOUTH + i) % 4, t.m_play(1, i));
    }
    t.m_trickNumber = 1;
    t.m_cardsInTrick = 3;
    t.m_winningSeat = NORTH;
    t.m_seatToAct = EAST;
    t.m_tricksWon[NORTH_SOUTH] = 1;
    return scene;
}

} // namespace test
