#pragma once

// A fake of what an online session asks of the program around it: a real
// table whose commands are counted by verb, and the main window's messages,
// questions, chat lines and posted commands logged in order as text.

#include "deals/OnlineTableHost.h"
#include "table/TableCommand.h"
#include "table/TableSupervisor.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

struct TFakeOnlineTableHost final : COnlineTableHost {
    std::unique_ptr<CTableSupervisor> m_table;
    CTableCommand m_command;
    // What the table would be built from.
    std::function<std::unique_ptr<CTableSupervisor>()> m_build;
    std::map<int, int> m_verbsRun;
    std::vector<std::string> m_events;
    std::deque<bool> m_answers; // Yes when none is left
    int m_claimChosen = -1;
    int m_claimPossible = 13;
    bool m_scoreOk = true;
    int m_repaints = 0;
    // What happens while the next message box, question or score sheet is
    // up, in turn.
    std::deque<std::function<void()>> m_whileUp;

    CTableSupervisor* mTable() override { return m_table.get(); }
    int mGamePhase() const override { return m_table ? m_table->m_state : 0; }
    CTableCommand& mTableCommand() override { return m_command; }
    int mRunTableCommand() override
    {
        ++m_verbsRun[m_command.m_verb];
        return m_table ? m_table->mProcessCommand(m_command).second : -1;
    }
    bool mCreateTable() override
    {
        m_events.push_back("table");
        m_table = m_build ? m_build() : nullptr;
        return m_table && m_table->m_state != NEVER_CORRECTLY_CONSTRUCTED;
    }
    // The call or card that has arrived for the table's turn, played.
    std::function<bool()> m_playReceived;
    bool mPlayReceived() override { return m_playReceived && m_playReceived(); }
    void mPostCommand(int command) override { m_events.push_back("post " + std::to_string(command)); }
    void mRepaint() override { ++m_repaints; }
    void mAddChatLine(const std::string& line, const std::string&) override { m_events.push_back("chat " + line); }
    void mShowChatBar() override {}
    void mShowMessage(const std::string& text) override
    {
        m_events.push_back("message " + text);
        mWhileUp();
    }
    bool mAsk(const std::string& question) override
    {
        m_events.push_back("ask " + question);
        m_questionClosed = false;
        mWhileUp();
        bool yes = true;
        if (!m_answers.empty()) {
            yes = m_answers.front();
            m_answers.pop_front();
        }
        // Closed from the program, the question answers as its close box.
        return yes && !std::exchange(m_questionClosed, false);
    }
    bool m_questionClosed = false;
    void mCloseQuestion() override
    {
        m_events.push_back("question closed");
        m_questionClosed = true;
    }
    void mShowTimedMessage(const std::string& text) override { m_events.push_back("timed " + text); }
    void mStartBidding() override { m_events.push_back("start bidding"); }
    void mAuctionResumed() override { m_events.push_back("auction resumed"); }
    void mLeaveDeal() override { m_events.push_back("leave deal"); }
    // What happens at the table while the user chooses the tricks.
    std::function<void()> m_whileChoosingClaim;
    int mChooseClaim() override
    {
        if (m_whileChoosingClaim)
            m_whileChoosingClaim();
        return m_claimChosen;
    }
    int mComputeClaimTricks(int) override { return m_claimPossible; }
    bool mShowScore() override
    {
        m_events.push_back("score");
        mWhileUp();
        return m_scoreOk;
    }
    void mSessionEnded() override { m_events.push_back("ended"); }
    // The program ends (its questions close unanswered).
    bool m_ending = false;
    bool mIsEnding() const override { return m_ending; }

    void mWhileUp()
    {
        if (m_whileUp.empty())
            return;
        const std::function<void()> event = std::move(m_whileUp.front());
        m_whileUp.pop_front();
        event();
    }

    // The events that begin with the word, in order.
    std::vector<std::string> mEvents(const std::string& word) const
    {
        std::vector<std::string> found;
        for (const std::string& e : m_events)
            if (e.rfind(word + " ", 0) == 0 || e == word)
                found.push_back(e.substr(std::min(e.size(), word.size() + 1)));
        return found;
    }
};

} // namespace test
