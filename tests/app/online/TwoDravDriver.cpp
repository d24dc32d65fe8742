// One of two DRAVs at an online table over TCP, on the headless back-end
// with the event loop on the real clock:
//
//   two_drav_driver host <program folder> <work folder>
//   two_drav_driver join <program folder> <work folder> <port>
//   two_drav_driver flood <host's work folder> <port>
//
// The host ("Hal") opens the table on 127.0.0.1 at a free port, which it
// writes to <work folder>/port, sits South and starts the game once the
// guest sits West and is ready. The guest ("Gus") joins, asks for West and
// is ready. Each plays its own hands as the engine's hint says, by the
// bidding box's buttons and by clicks on the cards.
//
// The host's first deal it asks to skip, which the guest approves. The
// second is the first deal the engine passes out from a number the host
// looks for: the guest's window at the end of the auction offers no Rebid,
// and its Escape asks before leaving the table; the guest says No, the
// window comes again, and both tables go on in step to the deal's replay
// and past it. Each notes what it saw in <work folder>/passed.
//
// Then the host deals deal 916335178. The guest takes back its first call,
// which the host approves. Once the play has begun a stranger ("Sam") says hello to the host on a
// third connection and goes again: the guest stays at its table. The first
// time the guest leads after the first trick it asks to take its lead back
// while the host still shows the trick before (the host keeps its pause
// after that trick until the request comes); both tables go back to the
// same position and play on. At the host's turn in a later trick the host
// claims every trick left, more than its side can take: the computer
// denies it, and the guest, a defender, is told with the hands shown and
// hidden again. Then a third program ("flood") joins and sends 20,000 chat
// lines while the deal is played out. When the deal's play is over each
// writes <work folder>/result: the deal number, the auction, the cards in
// order, the contract, the tricks, the score, how many calls and cards its
// own engine made, the take-backs, the stranger and the claim as it saw
// them, and how long the rest of the deal took and how much its memory grew
// from the flood's start. Both score the deal (duplicate scoring) and the
// host's computer replays it at both tables; each adds the replay's
// contract, tricks and score. The guest leaves the table from the replay's
// Deal Complete once the host, which has scored the replay, waits for its
// ready (the host writes <work folder>/waiting): the host goes on to the
// next deal, notes that in its result, and cancels its Deal Number window,
// which ends its game. Exit code 0 when both deals were played to their
// end, 1 when they were not, 2 for a wrong command line.
//
// The flood program waits for <host's work folder>/flood, tries two names
// the table must refuse (the host's, in other letters, and the empty
// seat's), then joins as "Flo" and sends the chat lines; it writes what it
// was told to <host's work folder>/flooder.

#include "app/AuctionDlg.h"
#include "app/ChatBar.h"
#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "app/MainFrame.h"
#include "app/OnlineConnectDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "app/TolvaneApp.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "app/WaitingForPlayersDlg.h"
#include "deals/OnlineSession.h"
#include "display/ClaimDlg.h"
#include "display/DealCompleteDlg.h"
#include "display/OnlineLobby.h"
#include "display/ScoreSheets.h"
#include "platform/PeerTransport.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Ids.h"
#include "table/ClaimScore.h"
#include "table/TableStatus.h"
#include "tests/app/online/PassedOutDeal.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace {

constexpr int kStepMs = 20;
constexpr std::int64_t kPatienceMs = 240000;
constexpr int kDone = 0;
// The deal: 2H by North at the time of writing; any contract, or none,
// will do.
constexpr int kDealNumber = 916335178;
// The deal the host deals first and asks to skip, which the guest approves.
constexpr int kSkippedDeal = 1234567;
// How long the guest waits in the last Deal Complete for the host to wait.
constexpr std::int64_t kHostWaitsMs = 60000;

bool IsSeat(TPlayer seat)
{
    return seat >= NORTH && seat <= WEST;
}

// A program that speaks to the host's table as a guest without a table
// of its own: it counts what it hears.
class CBarePeer final : public IPeerTransportOwner {
public:
    explicit CBarePeer(CPeerTransport::TOptions options = {})
        : m_transport(*this, static_cast<std::size_t>(COnlineMessages::kLargestMessage), CClock::mSteady(), options)
    {
    }
    bool mJoin(int port, const std::string& name) { return m_transport.mJoin("127.0.0.1", port, name); }
    void mPump() { m_transport.mPump(); }
    // Seated, or turned away with the reason.
    bool mJoined() const { return m_seated; }
    bool mFailed() const { return m_failed; }
    const std::string& mError() const { return m_error; }
    int mMessages() const { return m_messages; }
    CPeerTransport& mTransport() { return m_transport; }

private:
    void mOnJoined(bool connected, const std::string& error) override
    {
        m_seated = connected;
        m_failed = !connected;
        m_error = error;
    }
    bool mCanReceive() const override { return true; }
    void mOnArrival(std::uint32_t, const std::string&) override {}
    bool mOnMessage(std::uint32_t, std::span<const std::uint8_t>) override
    {
        ++m_messages;
        return false;
    }
    void mOnDeparture(std::uint32_t, const std::string&, const std::string& reason) override
    {
        m_failed = true;
        m_error = reason;
    }

    CPeerTransport m_transport;
    bool m_seated = false;
    bool m_failed = false;
    std::string m_error;
    int m_messages = 0;
};

// A third program that says hello to the host, hears what the host tells
// a newcomer, and goes.
class CStranger {
public:
    bool mJoin(int port) { return m_peer.mJoin(port, "Sam"); }
    // True once it has come and gone.
    bool mStep()
    {
        if (m_gone)
            return true;
        m_peer.mPump();
        if (m_peer.mFailed() || m_peer.mMessages() > 0) {
            if (m_peer.mFailed())
                std::fprintf(stderr, "stranger: %s\n", m_peer.mError().c_str());
            m_peer.mTransport().mClose();
            m_gone = true;
        }
        return m_gone;
    }
    bool mWasSeated() const { return m_peer.mJoined(); }

private:
    CBarePeer m_peer;
    bool m_gone = false;
};

// Resident memory in kB.
long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

constexpr int kFloodLines = 20000;

// The third peer: see the head of the file.
int RunFlooder(const std::filesystem::path& hostWork, int port)
{
    using namespace std::chrono;
    const auto patience = steady_clock::now() + milliseconds(kPatienceMs);
    while (!std::filesystem::exists(hostWork / "flood")) {
        if (steady_clock::now() > patience)
            return 1;
        std::this_thread::sleep_for(milliseconds(20));
    }
    std::ofstream out(hostWork / "flooder");
    auto joined = [&](CBarePeer& peer, const std::string& name) {
        if (!peer.mJoin(port, name))
            return false;
        while (!peer.mJoined() && !peer.mFailed() && steady_clock::now() < patience) {
            peer.mPump();
            std::this_thread::sleep_for(milliseconds(2));
        }
        return peer.mJoined();
    };
    for (const char* name : {"hAL", "TOLVANE16"}) {
        CBarePeer refused;
        out << (joined(refused, name) ? "seated " : "refused ") << name << ": " << refused.mError() << "\n";
    }
    // Every line stays in its own backlog until the host takes it.
    CPeerTransport::TOptions options;
    options.m_maxBacklogBytes = std::size_t{64} << 20;
    CBarePeer flo(options);
    if (!joined(flo, "Flo")) {
        out << "Flo not seated: " << flo.mError() << "\n";
        return 1;
    }
    int sent = 0;
    for (int i = 0; i < kFloodLines; ++i)
        sent += flo.mTransport().mSend(COnlineMessages::mEncode(TOmChat{"Flo", "flood line " + std::to_string(i)}));
    out << "flooded " << sent << "\n" << std::flush;
    // Until the host closes the table.
    while (!flo.mFailed() && steady_clock::now() < patience) {
        flo.mPump();
        std::this_thread::sleep_for(milliseconds(5));
    }
    return 0;
}

// The window whose timer moves the player along.
class CPlayer final : public CWindowBase {
public:
    CPlayer(CHeadlessBackend& ui, CTolvane15App& app, bool host, std::filesystem::path work, int port)
        : m_ui(ui), m_app(app), m_host(host), m_work(std::move(work)), m_port(port),
          m_mySeat(host ? SOUTH : WEST)
    {
    }

    bool mBegin()
    {
        if (!mCreatePopup(nullptr, TRect{0, 0, 10, 10}, "Player"))
            return false;
        const int port = m_host ? mFreePort() : m_port;
        if (port <= 0)
            return false;
        const bool host = m_host;
        m_ui.mScriptDialog(COnlineConnectDlg::IDD, [host, port](CDialogBase& d) {
            d.mUserType(COnlineConnectDlg::IDC_NAME, host ? "Hal" : "Gus");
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
        // The two deals and their replays: the window at the end of the
        // auction leads on to the play (the guest's first of the passed-out
        // deal is looked at and left with Escape, and comes again); each is
        // scored, what the table holds noted as the Deal Complete window
        // opens. The host replays at once.
        for (int window = 0; window < 5; ++window)
            m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate,
                               [this](CDialogBase& d) { mEndOfAuctionWindow(d); });
        for (int deal = 0; deal < 4; ++deal) {
            m_ui.mScriptDialog(CDealCompleteDlg::IDD, [this](CDialogBase& d) {
                mRecordDeal();
                if (!m_host && m_result)
                    mLeaveOnceTheHostWaits();
                d.mEndDialog(m_leaving ? IDCANCEL : IDOK);
            });
            m_ui.mScriptDialog(CDuplicateScoreDlg::IDD, [this](CDialogBase& d) {
                if (m_host && !mDoc().mIsDuplicateReplay())
                    m_ui.mAnswerMessageBox(IDYES); // "Quick replay?"
                d.mEndDialog(IDOK);
            });
        }
        if (!mFrame().mUserCommand(NCmd::PlayOnline) || !mDoc().mIsOnlineConnected()) {
            std::fprintf(stderr, "%s: could not reach the table\n", mWho());
            return false;
        }
        if (m_host)
            std::ofstream(m_work / "port") << mSession().mPort() << "\n";
        return mSetTimer(1, kStepMs);
    }

protected:
    void OnTimer(int) override
    {
        mTraceState();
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

private:
    const char* mWho() const { return m_host ? "host" : "guest"; }
    // Each change of the table's state, on standard error.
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
    CTolvane15Doc& mDoc() { return *m_app.mDoc(); }
    CMainFrame& mFrame() { return *m_app.mFrame(); }
    CTolvaneView& mView() { return *m_app.mView(); }
    COnlineSession& mSession() { return *mDoc().m_pOnlineSession; }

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
        // The host starts once the guest sits West, ready; it deals by the
        // numbers its Deal Number dialog offers. The next one comes once the
        // guest has left: the game ends there.
        if (m_host && s.m_seatPlayerIds[WEST] != 0 && s.m_seatReady[WEST] && s.mTestSeat(6)) {
            const int passedOut = test::FindPassedOutDeal(*mDoc().m_pGameSettings);
            std::ofstream(m_work / "passed", std::ios::app) << "deal " << passedOut << "\n";
            for (const int number : {kSkippedDeal, passedOut, kDealNumber})
                m_ui.mScriptDialog(CDealNumberDlg::IDD, [number](CDialogBase& d) {
                    d.mUserType(CDealNumberDlg::IDC_NUMBER, std::to_string(number));
                    d.mUserClick(IDOK);
                });
            m_ui.mScriptDialog(CDealNumberDlg::IDD, [this](CDialogBase& d) {
                const bool left = mSession().m_seatPlayerIds[WEST] == 0;
                std::ofstream(m_work / "result", std::ios::app)
                    << "next deal " << (left ? "once the guest had left" : "with the guest") << "\n";
                d.mEndDialog(IDCANCEL);
            });
            mClickLobby(6);
        }
    }

    void mPlay()
    {
        CTolvane15Doc& doc = mDoc();
        if (!m_host && doc.m_pTableSupervisor)
            mLookAtWaitingWindow(*doc.m_pTableSupervisor);
        // The host has scored the last replay and waits for the guest.
        if (m_host && m_result && mSession().m_phase == ONLINE_WAITING &&
            mSession().m_waitingFor == WAIT_OTHER_PLAYERS && !std::filesystem::exists(m_work / "waiting"))
            std::ofstream(m_work / "waiting") << "now\n";
        if (!doc.m_pTableSupervisor || mView().mIsBusy() || mSession().m_phase != ONLINE_PLAYING)
            return;
        CTableSupervisor& table = *doc.m_pTableSupervisor;
        if (table.m_oldDealNumber == kSkippedDeal) {
            // The host asks to skip the first deal once its auction is on.
            if (m_host && !m_skipAsked && doc.m_phase >= START_OF_AUCTION) {
                m_skipAsked = true;
                m_ui.mAnswerMessageBox(IDYES); // "Are you sure you want to skip to the next deal?"
                if (!mFrame().mUserCommand(NCmd::NextDeal))
                    std::fprintf(stderr, "%s: Next Deal is not enabled\n", mWho());
            }
            return;
        }
        // The host's computer plays the replay at both tables.
        const bool replay = doc.mIsDuplicateReplay();
        // The stranger, the take-backs, the claim and the flood come in the
        // deal played through.
        const bool theDeal = !replay && table.m_oldDealNumber == kDealNumber;
        if (theDeal && m_host && doc.m_phase >= START_OF_CARDPLAY && !mStrangerCame())
            return;
        if (theDeal && !m_host)
            mWatchClaimHands(table);
        // A finished trick stays on the table until a click; the host
        // keeps the one before the guest's first lead after the first
        // trick until the guest asks to take that lead back.
        if (mView().m_trickPause) {
            if (theDeal && m_host && mHoldPause(table))
                return;
            mView().OnLButtonDown({5, 5}, 0);
            return;
        }
        if (doc.m_phase >= END_OF_CARDPLAY || replay)
            return;
        if (theDeal && !m_host && mTakeBackLead(table))
            return;
        const TPlayer seat = table.m_seatToAct;
        if (!IsSeat(seat))
            return;
        const int me = mSession().m_myPlayerId;
        if (doc.m_phase >= START_OF_AUCTION && doc.m_phase < START_OF_CARDPLAY) {
            mCall(table, seat, me);
        } else if ((doc.m_phase == START_OF_CARDPLAY || doc.m_phase == DURING_CARDPLAY) &&
                   mIsMyHand(table, seat) && mSession().mPlayerOfHand(seat, true) == me) {
            if (theDeal && m_host && mClaimTooMuch(table))
                return;
            mPlayCard(table);
        }
    }

    // The host, at its turn in the third trick, claims every trick left,
    // which the computer denies; the flood starts once it has.
    bool mClaimTooMuch(const CTableSupervisor& table)
    {
        if (m_claimAsked || table.m_trickNumber < 2)
            return false;
        m_claimAsked = true;
        m_ui.mScriptDialog(CClaimDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDOK); });
        if (!mFrame().mUserCommand(NCmd::Claim))
            std::fprintf(stderr, "%s: Claim is not enabled\n", mWho());
        for (const auto& box : m_ui.mMessageBoxes())
            m_claimDenied |= box.m_request.m_text == "A computer player has denied your claim request.";
        mStartFlood();
        return true;
    }

    // Memory and time are measured from the flood's start.
    void mStartFlood()
    {
        m_floodStart = std::chrono::steady_clock::now();
        m_floodStartKb = ResidentKb();
        if (m_host)
            std::ofstream(m_work / "flood") << "now\n";
    }

    // The guest: its hands as they were before the host's claim, and again
    // once a card has been played after the computer denied it.
    void mWatchClaimHands(const CTableSupervisor& table)
    {
        const CGuiSettings& gui = *mDoc().m_pGuiSettings;
        std::array<bool, 4> shown{};
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            shown[static_cast<std::size_t>(seat)] = gui.m_showHand[seat];
        const int position = COnlineSession::mTablePosition(table);
        if (m_claimTold < 0) {
            for (const auto& box : m_ui.mMessageBoxes())
                if (box.m_request.m_text.rfind("Hal has tried to claim ", 0) == 0 &&
                    box.m_request.m_text.find("denied by a computer player") != std::string::npos) {
                    m_claimTold = position;
                    mStartFlood();
                }
            if (m_claimTold < 0)
                m_shownBeforeClaim = shown;
            return;
        }
        if (m_claimHands.empty() && position > m_claimTold)
            m_claimHands = shown == m_shownBeforeClaim ? "hidden again" : "still shown";
    }

    // The guest approves the host's skip: its table is painted once while
    // it waits for the approval, which shows the waiting window; what the
    // window says once the next deal is under way is noted, with nothing
    // painted since.
    void mLookAtWaitingWindow(const CTableSupervisor& table)
    {
        if (m_waitingLooked || !mFrame().m_pWaitingDlg)
            return;
        const COnlineSession& session = mSession();
        if (table.m_oldDealNumber == kSkippedDeal) {
            if (session.m_phase == ONLINE_WAITING && session.m_waitingFor == WAIT_APPROVAL && !m_paintedWaiting) {
                m_paintedWaiting = true;
                m_ui.mPaint(mView());
            }
            return;
        }
        if (!m_paintedWaiting || session.m_phase != ONLINE_PLAYING || mDoc().m_phase < START_OF_AUCTION)
            return;
        m_waitingLooked = true;
        const CWaitingForPlayersDlg& waiting = *mFrame().m_pWaitingDlg;
        m_waitingAfterSkip = waiting.mIsVisible() ? waiting.mGetDlgItemText(CWaitingForPlayersDlg::IDC_TEXT) : "";
    }

    // The host: the stranger comes and goes once the play has begun.
    bool mStrangerCame()
    {
        if (!m_stranger) {
            m_stranger = std::make_unique<CStranger>();
            if (!m_stranger->mJoin(mSession().mPort()))
                std::fprintf(stderr, "%s: the stranger could not start\n", mWho());
        }
        return m_stranger->mStep();
    }

    bool mHoldPause(const CTableSupervisor& table)
    {
        if (m_pauseHeld || table.m_seatToAct != WEST || table.m_trickNumber < 1)
            return false;
        // The guest's first undo was of its first call.
        int asked = 0;
        for (const auto& box : m_ui.mMessageBoxes())
            asked += box.m_request.m_text == "Gus has requested an undo.\nDo you approve?" ? 1 : 0;
        // Not for ever: a guest that never asks lets the deal go on.
        if (asked >= 2 || ++m_heldSteps > 30000 / kStepMs)
            m_pauseHeld = true;
        return !m_pauseHeld;
    }

    // The guest: its first lead after the first trick is taken back at once
    // (the host still shows the trick before), then made again.
    bool mTakeBackLead(const CTableSupervisor& table)
    {
        const int position = COnlineSession::mTablePosition(table);
        if (m_leadPosition < 0 && mDoc().m_phase == DURING_CARDPLAY && table.m_trickNumber >= 1 &&
            table.m_cardsInTrick == 1 && table.m_trickLeaders[table.m_trickNumber] == WEST) {
            m_leadPosition = position - 1;
            if (!mFrame().mUserCommand(NCmd::TakeBack))
                std::fprintf(stderr, "%s: Take Back is not enabled after the lead\n", mWho());
            return true;
        }
        if (m_leadPosition >= 0 && !m_leadTakenBack && position == m_leadPosition)
            m_leadTakenBack = true;
        return false;
    }

    bool mIsMyHand(const CTableSupervisor& table, TPlayer seat) const
    {
        const TPlayer partner = static_cast<TPlayer>((m_mySeat + 2) % 4);
        return seat == m_mySeat || (seat == partner && (table.m_declarer == m_mySeat || table.m_declarer == partner));
    }

    void mCall(CTableSupervisor& table, TPlayer seat, int me)
    {
        CAuctionDlg* box = mFrame().m_pAuctionDlg.get();
        if (box == nullptr || !box->mHasWindow())
            return;
        // The guest asks to take its first call of the deal back once the
        // host's North has answered it.
        if (table.m_oldDealNumber == kDealNumber && !m_host && !m_tookBack && m_calls == 1 &&
            table.m_callCount >= 2 && seat != m_mySeat) {
            m_tookBack = true;
            m_callsBeforeTakeBack = table.m_callCount;
            if (!mFrame().mUserCommand(NCmd::TakeBack))
                std::fprintf(stderr, "%s: Take Back is not enabled\n", mWho());
            return;
        }
        if (m_tookBack && table.m_callCount < m_callsBeforeTakeBack)
            m_takenBack = true;
        if (mDoc().m_nextVerb != CV_CALL || mSession().mPlayerOfHand(seat, false) != me)
            return;
        CTolvane15Doc& doc = mDoc();
        doc.m_command.m_verb = CV_HINT_CALL;
        doc.mRunCommand(false);
        const TCall call = table.m_engineCall;
        if (!box->mUserClick(CAuctionDlg::mButtonOfCall(call)))
            std::fprintf(stderr, "%s: the button of call %d is not enabled\n", mWho(), call);
        if (table.m_oldDealNumber == kDealNumber)
            ++m_calls;
    }

    void mPlayCard(CTableSupervisor& table)
    {
        CTolvane15Doc& doc = mDoc();
        doc.m_command.m_verb = CV_HINT_PLAY;
        doc.mRunCommand(false);
        const TCard card = table.m_enginePlay;
        // The card is clicked where the table draws it.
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

    // The window at the end of the auction. The guest's first of a deal
    // passed out: Rebid is not offered, Escape asks before the table is
    // left, No brings the window again.
    void mEndOfAuctionWindow(CDialogBase& d)
    {
        const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        const bool passedOut = table != nullptr && test::PassedOut(*table) && !mDoc().mIsDuplicateReplay();
        if (m_host || !passedOut || m_escapeTried) {
            if (!m_host && passedOut && !std::exchange(m_windowAgain, true)) {
                const auto& boxes = m_ui.mMessageBoxes();
                bool asked = false;
                for (std::size_t i = m_escapeAsked; i < boxes.size(); ++i)
                    asked |= boxes[i].m_request.m_text ==
                             "Are you sure you want to leave the online table and return to the main menu?";
                std::ofstream(m_work / "passed", std::ios::app)
                    << "escape " << (asked ? "asked before leaving" : "not asked") << ", the window came again\n";
            }
            d.mEndDialog(IDOK);
            return;
        }
        m_escapeTried = true;
        std::ofstream out(m_work / "passed", std::ios::app);
        out << "window " << d.mGetDlgItemText(CPracticeFeedbackDlg::kConventionId) << "\n";
        out << "rebid " << (d.mUserClick(CPracticeFeedbackDlg::kRebidId) ? "offered" : "not offered") << "\n";
        const std::size_t asked = m_ui.mMessageBoxes().size();
        m_ui.mAnswerMessageBox(IDNO); // "Are you sure you want to leave the online table ...?"
        d.mUserEscape();
        m_escapeAsked = asked;
    }

    // The guest in the last Deal Complete: once the host waits for its
    // ready, it leaves the table (Return to Main Menu, Yes).
    void mLeaveOnceTheHostWaits()
    {
        const std::filesystem::path waiting = m_work.parent_path() / "host" / "waiting";
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHostWaitsMs);
        while (!std::filesystem::exists(waiting) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
        m_ui.mAnswerMessageBox(IDYES); // "Are you sure you want to leave the online table ...?"
        m_leaving = true;
    }

    // The deal as the Deal Complete window finds it: the whole record for
    // the deal, its contract, tricks and score for the replay.
    void mRecordDeal()
    {
        const CTableSupervisor* played = mDoc().m_pTableSupervisor.get();
        if (!played)
            return;
        const CTableSupervisor& table = *played;
        if (table.m_oldDealNumber != kDealNumber) {
            std::ofstream(m_work / "passed", std::ios::app)
                << (mDoc().mIsDuplicateReplay() ? "replay " : "deal complete ") << table.m_oldDealNumber
                << (test::PassedOut(table) ? " passed out" : " not passed out") << "\n";
            return;
        }
        std::ofstream out(m_work / "result", std::ios::app);
        if (m_dealsRecorded++ == 1) {
            out << "replay contract " << table.m_contractBid << " by " << table.m_declarer << " doubled "
                << table.m_doubled << " tricks " << table.m_tricksWon[NORTH_SOUTH] << " "
                << table.m_tricksWon[EAST_WEST] << " score " << CUt::mClaimScore(table, NORTH, 0) << "\n";
            m_result = true;
            return;
        }
        out << "deal " << table.m_oldDealNumber << "\nauction";
        for (int i = 0; i < table.m_callCount; ++i)
            out << " " << table.mGetCallArray(i);
        out << "\ncards";
        // The calls and cards of the hands this computer's user does not
        // play that its own engine chose.
        int engineCards = 0;
        for (int trick = 0; trick < 13; ++trick)
            for (int place = 0; place < 4; ++place) {
                const TCard card = table.mGetPlayArray(trick, place);
                out << " " << card.mSuitText() << card.mRankText();
                const auto seat = static_cast<TPlayer>((table.m_trickLeaders[trick] + place) % 4);
                engineCards += !mIsMyHand(table, seat) && table.m_cardWasEngines(trick, place) ? 1 : 0;
            }
        int engineCalls = 0;
        for (int i = 0; i < table.m_callCount; ++i)
            engineCalls += (table.m_dealer + i) % 4 != m_mySeat && table.m_callWasEngines[i] ? 1 : 0;
        out << "\ncontract " << table.m_contractBid << " by " << table.m_declarer << " doubled " << table.m_doubled
            << "\ntricks " << table.m_tricksWon[NORTH_SOUTH] << " " << table.m_tricksWon[EAST_WEST] << "\nscore "
            << CUt::mClaimScore(table, NORTH, 0) << "\n";
        out << "engine " << engineCalls << " calls " << engineCards << " cards\n";
        out << "takeback " << (m_takenBack ? "approved" : "none") << "\n";
        if (!m_host) {
            out << "lead takeback " << (m_leadTakenBack ? "approved" : "none") << "\n";
            out << "waiting window in the next deal: "
                << (!m_waitingLooked ? "not looked at" : m_waitingAfterSkip.empty() ? "hidden" : m_waitingAfterSkip)
                << "\n";
            out << "claim hands " << (m_claimHands.empty() ? "not looked at" : m_claimHands) << "\n";
        } else {
            out << "stranger " << (m_stranger && m_stranger->mWasSeated() ? "came" : "none") << "\n";
            out << "claim " << (m_claimDenied ? "denied by the computer" : "not denied") << "\n";
        }
        if (m_floodStartKb > 0) {
            const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - m_floodStart);
            out << "flood deal seconds " << seconds.count() << "\nflood memory kB " << ResidentKb() - m_floodStartKb
                << "\n";
        }
        // What the chat told of the stranger.
        if (CChatBar* bar = mFrame().m_pChatBar.get())
            for (int i = 0; i < bar->mItemCount(CChatBar::IDC_LINES); ++i)
                if (bar->mItemText(CChatBar::IDC_LINES, i).rfind("Sam ", 0) == 0)
                    out << "chat " << bar->mItemText(CChatBar::IDC_LINES, i) << "\n";
    }

    CHeadlessBackend& m_ui;
    CTolvane15App& m_app;
    bool m_host;
    std::filesystem::path m_work;
    int m_port;
    TPlayer m_mySeat;
    bool m_askedSeat = false;
    int m_calls = 0;
    bool m_tookBack = false;
    int m_callsBeforeTakeBack = 0;
    bool m_takenBack = false;
    std::unique_ptr<CStranger> m_stranger;
    bool m_pauseHeld = false;
    bool m_skipAsked = false;
    bool m_paintedWaiting = false;
    bool m_waitingLooked = false;
    std::string m_waitingAfterSkip;
    int m_heldSteps = 0;
    int m_leadPosition = -1;
    bool m_leadTakenBack = false;
    bool m_claimAsked = false;
    bool m_claimDenied = false;
    int m_claimTold = -1; // the guest's table position when told of the claim
    std::array<bool, 4> m_shownBeforeClaim{};
    std::string m_claimHands;
    std::chrono::steady_clock::time_point m_floodStart;
    long m_floodStartKb = 0;
    int m_dealsRecorded = 0;
    bool m_result = false;
    bool m_escapeTried = false;
    bool m_windowAgain = false;
    std::size_t m_escapeAsked = 0; // the message boxes before the Escape
    bool m_leaving = false;
    std::string m_state;
    std::size_t m_boxesSeen = 0;
    std::size_t m_runsSeen = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const std::string role = argc >= 2 ? argv[1] : "";
    if (!((role == "host" && argc == 4) || (role == "join" && argc == 5) || (role == "flood" && argc == 4))) {
        std::fprintf(stderr, "usage: %s host <program folder> <work folder>\n"
                             "       %s join <program folder> <work folder> <port>\n"
                             "       %s flood <host's work folder> <port>\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    if (role == "flood")
        return RunFlooder(argv[2], std::stoi(argv[3]));
    const std::filesystem::path program = argv[2];
    const std::filesystem::path work = argv[3];
    std::filesystem::create_directories(work / "instances");
    std::filesystem::permissions(work / "instances", std::filesystem::perms::owner_all);
    CHeadlessBackend ui;
    CUiBackendScope scope(ui);
    ui.mSetScreenSize({1280, 1024});
    CSettingsStore store(work / "DRAV.ini");
    store.mWriteInt("Settings", "IsInitialRun", 0);
    CSingleInstance instance(CTolvane15App::kProgramName, work / "instances");
    int code = 1;
    {
        CTolvane15App app(store, instance, program);
        if (!app.InitInstance({}))
            return 1;
        CPlayer player(ui, app, role == "host", work, role == "join" ? std::stoi(argv[4]) : 0);
        if (player.mBegin())
            code = ui.mRunRealTime(kPatienceMs);
        std::fprintf(stderr, "%s: run ended with %d\n", role.c_str(), code);
        if (code != kDone)
            std::fprintf(stderr, "%s: the deal was not played to its end (%d)\n", role.c_str(), code);
        player.mDestroyWindow();
    }
    return code == kDone ? 0 : 1;
}
