#pragma once

// A DRAV at an online table over TCP on this computer, for the loopback
// tests of online play: the program runs on the headless back-end with the
// event loop on the real clock, and a window's timer moves its user along.
// The user hosts the table (a free port on 127.0.0.1, written to
// <work folder>/port) or joins it, under a name; in the lobby it takes its
// seat and is ready, and the host starts the game once the others sit
// ready. At the table it calls and plays its own hands as the engine's hint
// says, by the bidding box's buttons and by clicks on the cards, and clicks
// each finished trick away. What a test adds (requests, claims, chat lines,
// leaving) goes through the hooks and helpers here.

#include "app/AuctionDlg.h"
#include "app/ChatBar.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/OnlineConnectDlg.h"
#include "app/TolvaneApp.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "deals/OnlineSession.h"
#include "display/OnlineLobby.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Ids.h"
#include "table/ClaimScore.h"
#include "table/TableStatus.h"

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test {

constexpr int kStepMs = 20;
constexpr std::int64_t kPatienceMs = 240000;
constexpr int kDone = 0;

inline bool IsSeat(TPlayer seat)
{
    return seat >= NORTH && seat <= WEST;
}

class CTablePlayer : public CWindowBase {
public:
    // The host when port is 0.
    CTablePlayer(CHeadlessBackend& ui, CTolvane15App& app, std::filesystem::path work, int port, std::string name,
                 TPlayer seat)
        : m_ui(ui), m_app(app), m_work(std::move(work)), m_port(port), m_host(port == 0), m_name(std::move(name)),
          m_mySeat(seat)
    {
    }

    bool mBegin()
    {
        if (!mCreatePopup(nullptr, TRect{0, 0, 10, 10}, "Player"))
            return false;
        const int port = m_host ? mFreePort() : m_port;
        if (port <= 0)
            return false;
        m_ui.mScriptDialog(COnlineConnectDlg::IDD, [host = m_host, name = m_name, port](CDialogBase& d) {
            d.mUserType(COnlineConnectDlg::IDC_NAME, name);
            d.mUserType(COnlineConnectDlg::IDC_TABLE, "Loopback");
            if (host) {
                d.mUserClick(COnlineConnectDlg::IDC_HOST);
            } else {
                d.mUserType(COnlineConnectDlg::IDC_ADDRESS, "127.0.0.1");
            }
            d.mUserType(COnlineConnectDlg::IDC_PORT, std::to_string(port));
            d.mUserClick(IDOK);
            // A guest's dialog waits on its timer for the host's answer.
            for (int waited = 0; !d.mIsEnded() && waited < 10000; waited += 10) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                d.mNativeTimer(COnlineConnectDlg::kConnectTimer);
            }
        });
        mScriptWindows();
        if (!mFrame().mUserCommand(NCmd::PlayOnline) || !mDoc().mIsOnlineConnected()) {
            std::fprintf(stderr, "%s: could not reach the table\n", mWho());
            return false;
        }
        if (m_host)
            std::ofstream(m_work / "port") << mSession().mPort() << "\n";
        return mSetTimer(1, kStepMs);
    }

protected:
    // The scripts of the game's windows, registered before the table is
    // reached.
    virtual void mScriptWindows() = 0;
    // The host: the others it waits for sit ready in the lobby.
    virtual bool mEveryoneReady(const COnlineSession&) const { return false; }
    // The host, as the game starts: the deals' numbers.
    virtual void mScriptDealNumbers() {}
    // At the table, each step.
    virtual void mPlay() = 0;
    // Before the user's own call, and its own card: true holds it back.
    virtual bool mBeforeCall(CTableSupervisor&, TPlayer) { return false; }
    virtual bool mBeforeCard(CTableSupervisor&) { return false; }

    void OnTimer(int) override
    {
        mTraceState();
        // A window of the program is up: its user is busy with it.
        if (m_inWindow > 0)
            return;
        if (!mDoc().m_pOnlineSession) {
            // The game is over: the session has ended.
            m_ui.mQuit(m_result ? kDone : 1);
            return;
        }
        if (mSession().m_phase == ONLINE_LOBBY)
            mLobby();
        else
            mPlay();
    }

    const char* mWho() const { return m_name.c_str(); }
    CTolvane15Doc& mDoc() { return *m_app.mDoc(); }
    CMainFrame& mFrame() { return *m_app.mFrame(); }
    CTolvaneView& mView() { return *m_app.mView(); }
    COnlineSession& mSession() { return *mDoc().m_pOnlineSession; }
    // The work folder of another player of the game (by its role).
    std::filesystem::path mWorkOf(const std::string& role) const { return m_work.parent_path() / role; }
    // A line for the test to read, in a file of the work folder.
    void mNote(const char* file, const std::string& line) const
    {
        std::ofstream(m_work / file, std::ios::app) << line << "\n";
    }

    // The user at this step: the finished trick clicked away, its own call
    // or card as the hint says.
    void mTakeTurn(CTableSupervisor& table)
    {
        CTolvane15Doc& doc = mDoc();
        if (mView().m_trickPause) {
            mView().OnLButtonDown({5, 5}, 0);
            return;
        }
        if (doc.m_phase >= END_OF_CARDPLAY || doc.mIsDuplicateReplay())
            return;
        const TPlayer seat = table.m_seatToAct;
        if (!IsSeat(seat))
            return;
        const int me = mSession().m_myPlayerId;
        if (doc.m_phase >= START_OF_AUCTION && doc.m_phase < START_OF_CARDPLAY) {
            CAuctionDlg* box = mFrame().m_pAuctionDlg.get();
            if (box == nullptr || !box->mHasWindow() || mBeforeCall(table, seat))
                return;
            if (doc.m_nextVerb == CV_CALL && mSession().mPlayerOfHand(seat, false) == me)
                mCall(*box, table);
        } else if ((doc.m_phase == START_OF_CARDPLAY || doc.m_phase == DURING_CARDPLAY) && mIsMyHand(table, seat) &&
                   mSession().mPlayerOfHand(seat, true) == me && !mBeforeCard(table)) {
            mPlayCard(table);
        }
    }

    bool mIsMyHand(const CTableSupervisor& table, TPlayer seat) const
    {
        const TPlayer partner = static_cast<TPlayer>((m_mySeat + 2) % 4);
        return seat == m_mySeat || (seat == partner && (table.m_declarer == m_mySeat || table.m_declarer == partner));
    }

    // The calls made at the user's seat in the auction so far.
    int mMyCalls(const CTableSupervisor& table) const
    {
        int calls = 0;
        for (int i = 0; i < table.m_callCount; ++i)
            calls += (table.m_dealer + i) % 4 == m_mySeat ? 1 : 0;
        return calls;
    }

    // Runs the program's events on the real clock while one of its windows
    // is up, as the desktop's modal loop does (the input of its connections,
    // its timers, posted work; the user's own steps wait), until the
    // condition holds or the time is out. Whether it holds.
    bool mPumpWhileUp(const std::function<bool()>& done, std::int64_t ms)
    {
        using TSteady = std::chrono::steady_clock;
        CHeadlessEventLoop& loop = m_ui.mLoop();
        const auto until = TSteady::now() + std::chrono::milliseconds(ms);
        auto last = TSteady::now();
        ++m_inWindow;
        while (!done() && TSteady::now() < until) {
            loop.mPump();
            std::vector<pollfd> watched;
            if (mDoc().m_pOnlineSession)
                for (int descriptor : mSession().mDescriptors())
                    watched.push_back({descriptor, POLLIN, 0});
            if (watched.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
            else if (::poll(watched.data(), watched.size(), kStepMs) > 0)
                for (const pollfd& p : watched)
                    if (p.revents != 0)
                        m_ui.mInputArrived(p.fd);
            const auto now = TSteady::now();
            loop.mAdvance(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count());
            last = now;
        }
        --m_inWindow;
        return done();
    }

    // Waits, without the program's events, for a file another player
    // writes; whether it came.
    static bool mWaitForFile(const std::filesystem::path& file, std::int64_t ms)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
        return std::filesystem::exists(file);
    }

    // How many message boxes showed the text, from the given one on.
    int mBoxesSaying(const std::string& text, std::size_t from = 0) const
    {
        const auto& boxes = m_ui.mMessageBoxes();
        int count = 0;
        for (std::size_t i = from; i < boxes.size(); ++i)
            count += boxes[i].m_request.m_text == text ? 1 : 0;
        return count;
    }

    void mSendChat(const std::string& text)
    {
        CChatBar& bar = *mFrame().m_pChatBar;
        bar.mUserType(CChatBar::IDC_TEXT, text);
        bar.mUserClick(CChatBar::IDC_SEND);
    }
    bool mChatShows(const std::string& line)
    {
        const CChatBar* bar = mFrame().m_pChatBar.get();
        for (int i = 0; bar != nullptr && i < bar->mItemCount(CChatBar::IDC_LINES); ++i)
            if (bar->mItemText(CChatBar::IDC_LINES, i) == line)
                return true;
        return false;
    }

    // The deal as the table holds it, for the test to compare across the
    // tables: the number, the auction, the cards in order, the contract,
    // the tricks and the score.
    static void mWriteDeal(std::ostream& out, const CTableSupervisor& table)
    {
        out << "deal " << table.m_oldDealNumber << "\nauction";
        for (int i = 0; i < table.m_callCount; ++i)
            out << " " << table.mGetCallArray(i);
        // The cards played, as far as the play went (a claim ends it early).
        out << "\ncards";
        const int played = table.m_furthestTrick * 4 + table.m_furthestCard;
        for (int position = 0; position < played && position < 52; ++position) {
            const TCard card = table.mGetPlayArray(position / 4, position % 4);
            out << " " << card.mSuitText() << card.mRankText();
        }
        out << "\ncontract " << table.m_contractBid << " by " << table.m_declarer << " doubled " << table.m_doubled
            << "\ntricks " << table.m_tricksWon[NORTH_SOUTH] << " " << table.m_tricksWon[EAST_WEST] << "\nscore "
            << CUt::mClaimScore(table, NORTH, 0) << "\n";
    }

    CHeadlessBackend& m_ui;
    CTolvane15App& m_app;
    std::filesystem::path m_work;
    int m_port;
    bool m_host;
    std::string m_name;
    TPlayer m_mySeat;
    // What the test waits for is written: the run ends well with the game.
    bool m_result = false;

private:
    // Each change of the table's state, each message box and each dialog's
    // end, on standard error.
    void mTraceState()
    {
        std::string state = "no session";
        if (mDoc().m_pOnlineSession) {
            const COnlineSession& s = mSession();
            state = "session phase " + std::to_string(s.m_phase) + " waiting " + std::to_string(s.m_waitingFor) +
                    " seat " + std::to_string(s.m_mySeat) + " table phase " + std::to_string(mDoc().m_phase);
            if (const CTableSupervisor* table = mDoc().m_pTableSupervisor.get())
                state += " to act " + std::to_string(table->m_seatToAct) + " calls " +
                         std::to_string(table->m_callCount) + " trick " + std::to_string(table->m_trickNumber);
        }
        if (state != m_state) {
            m_state = state;
            std::fprintf(stderr, "%s: %s\n", mWho(), state.c_str());
        }
        const auto& boxes = m_ui.mMessageBoxes();
        for (; m_boxesSeen < boxes.size(); ++m_boxesSeen)
            std::fprintf(stderr, "%s: message \"%s\"\n", mWho(), boxes[m_boxesSeen].m_request.m_text.c_str());
        const auto& runs = m_ui.mModalRuns();
        for (; m_runsSeen < runs.size(); ++m_runsSeen)
            std::fprintf(stderr, "%s: dialog %d \"%s\" ended with %d\n", mWho(), runs[m_runsSeen].m_templateId,
                         runs[m_runsSeen].m_caption.c_str(), runs[m_runsSeen].m_result);
    }

    int mFreePort()
    {
        COnlineSession probe(*mDoc().m_pGameSettings, *mDoc().m_pGuiSettings);
        if (!probe.mHost("127.0.0.1", 0, "Probe", ""))
            return 0;
        const int port = probe.mPort();
        probe.mClose();
        return port;
    }

    void mClickLobby(int code)
    {
        const TRect& r = NOnlineLobby::kButtonRects[static_cast<std::size_t>(code)];
        mView().OnLButtonDown({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, 0);
    }

    void mLobby()
    {
        COnlineSession& s = mSession();
        if (s.m_mySeat == NOBODY) {
            if (s.mTestSeat(m_mySeat) && s.m_seatPlayerIds[m_mySeat] == 0 && !m_askedSeat) {
                m_askedSeat = true;
                mClickLobby(m_mySeat);
            }
            return;
        }
        if (!s.m_seatReady[m_mySeat]) {
            mClickLobby(5);
            return;
        }
        if (m_host && !m_started && mEveryoneReady(s) && s.mTestSeat(6)) {
            m_started = true;
            mScriptDealNumbers();
            mClickLobby(6);
        }
    }

    // The call the hint gives, by its button.
    void mCall(CAuctionDlg& box, CTableSupervisor& table)
    {
        CTolvane15Doc& doc = mDoc();
        doc.m_command.m_verb = CV_HINT_CALL;
        doc.mRunCommand(false);
        const TCall call = table.m_engineCall;
        if (!box.mUserClick(CAuctionDlg::mButtonOfCall(call)))
            std::fprintf(stderr, "%s: the button of call %d is not enabled\n", mWho(), call);
    }

    // The card the hint gives, clicked where the table draws it.
    void mPlayCard(CTableSupervisor& table)
    {
        CTolvane15Doc& doc = mDoc();
        doc.m_command.m_verb = CV_HINT_PLAY;
        doc.mRunCommand(false);
        const TCard card = table.m_enginePlay;
        m_ui.mPaint(mView());
        const TRect client = mView().mClientRect();
        const CGuiSettings& gui = *doc.m_pGuiSettings;
        for (int y = client.top; y < client.bottom; y += 3) {
            for (int x = client.left; x < client.right; x += 3) {
                TCard at;
                if (mView().m_tableDisplay.mHitTestCard(x, y, gui, at) && at.suit == card.suit &&
                    at.rank == card.rank) {
                    mView().OnLButtonDown({x, y}, 0);
                    return;
                }
            }
        }
        std::fprintf(stderr, "%s: card %s%s not found on the table\n", mWho(), card.mSuitText().c_str(),
                     card.mRankText().c_str());
    }

    bool m_askedSeat = false;
    bool m_started = false;
    int m_inWindow = 0;
    std::string m_state;
    std::size_t m_boxesSeen = 0;
    std::size_t m_runsSeen = 0;
};

} // namespace test
