#pragma once

// A fake of what the display settings (and the sound player) ask of the
// document, its table, the frame and the view: the state is set by the
// test, and the actions asked for are logged by name.

#include "settings/DisplayState.h"

#include <string>
#include <vector>

namespace test {

struct TFakeDocument final : CDisplayState, CDisplayActions {
    int m_phase = 0;
    bool m_table = true;
    std::string m_humans = "..S."; // N E S W, a letter where the seat is human
    TPlayer m_declarer = NOBODY;
    // The user's seat at an online table (4: no online table), and the
    // user is dummy there to a computer declarer whose cards it plays.
    TPlayer m_onlineSeat = NOBODY;
    bool m_onlinePlaysDeclarer = false;
    bool m_trickPause = false, m_ppl = false, m_match = false, m_practice = false, m_matchSouthComputer = false,
         m_duplicateReplay = false, m_hasMatch = false, m_online = false;
    std::vector<std::string> m_calls;

    int mPhase() const override { return m_phase; }
    bool mHasTable() const override { return m_table; }
    bool mIsHuman(TPlayer seat) const override { return m_humans.at(seat) != '.'; }
    TPlayer mDeclarer() const override { return m_declarer; }
    bool mIsTrickPauseRunning() const override { return m_trickPause; }
    bool mIsPplGame() const override { return m_ppl; }
    bool mIsMatchGame() const override { return m_match; }
    bool mIsConventionPractice() const override { return m_practice; }
    bool mIsMatchSouthComputer() const override { return m_matchSouthComputer; }
    bool mIsDuplicateReplay() const override { return m_duplicateReplay; }
    bool mHasMatch() const override { return m_hasMatch; }
    bool mIsOnlineConnected() const override { return m_online; }
    TPlayer mOnlineSeat() const override { return m_onlineSeat; }
    bool mOnlineUserPlaysDeclarer() const override { return m_onlinePlaysDeclarer; }

    void mGiveBackSeats() override { m_calls.push_back("give back seats"); }
    void mTakeMatchDealText() override { m_calls.push_back("match text"); }
    void mCloseDealPopups() override { m_calls.push_back("close popups"); }
    void mSetDefaultSuitOrder() override { m_calls.push_back("suit order"); }
    void mRelayoutView() override { m_calls.push_back("relayout"); }
    void mFreeCardBitmaps() override { m_calls.push_back("free bitmaps"); }
};

} // namespace test
