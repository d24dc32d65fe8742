#pragma once

// The frame's commands on a deal in progress and the card play from the
// keyboard: a deal whose every card the test may choose, and the keys
// pressed in the main window.

#include "tests/app/DealFlowFixture.h"

#include <vector>

namespace test {

// South: K52 KQ3 AJT2 Q74; North holds a singleton diamond.
inline constexpr const char* kKeyboardDeal =
    "N:AQJ9.A82.7.KJ653 T876.JT5.KQ95.A9 K52.KQ3.AJT2.Q74 43.9764.8643.T82";

class CPlayCommandsTest : public CDealFlowTest {
protected:
    CGuiSettings& mGui() { return *mDoc().m_pGuiSettings; }
    CGameSettings& mGame() { return *mDoc().m_pGameSettings; }
    bool mEnabled(int id) { return mFrame().mIsCommandEnabled(id); }

    // The table of the last deal gone: the next set-up starts a new one.
    void mNewTable()
    {
        mView().mStopGameTimers();
        mDoc().mDestroyTableSupervisor();
    }
    // Every seat played by a person: each card is the test's to choose.
    void mAllHuman(const char* deal, TPlayer declarer, const char* contract)
    {
        mNewTable();
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            mGame().m_PlayerType[seat] = true;
        mDealWithContract(deal, declarer, contract);
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            ASSERT_TRUE(mTable().m_humanNow[seat]);
    }
    // The card played for the seat to act, as a click plays it.
    void mPlay(const char* card)
    {
        mView().mPlayCard(CardFromText(card));
        mLetWorkerFinish();
    }
    int mCardsPlayed() { return 4 * mTable().m_trickNumber + mTable().m_cardsInTrick; }
    // The keys pressed in the main window; the card picked then (none:
    // suit 5).
    TCard mKeys(const std::vector<int>& keys)
    {
        for (int key : keys)
            mFrame().mUserKey(key, 0);
        const CMainFrame& frame = mFrame();
        if (frame.m_selectedSuit == 5 || frame.m_selectedRank < 0)
            return {5, 0};
        return {frame.m_selectedSuit, 1 << frame.m_selectedRank};
    }
    // Runs the clock until South is to call.
    void mUntilSouthCalls()
    {
        ASSERT_TRUE(mAdvanceUntil([&] { return mSouthToCall(); }));
    }
};

} // namespace test
