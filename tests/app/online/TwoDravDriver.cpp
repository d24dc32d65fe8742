// One of the DRAVs at an online table over TCP, on the headless back-end
// with the event loop on the real clock (see TablePlayer.h), in one of two
// games:
//
//   two_drav_driver host <program folder> <work folder>
//   two_drav_driver join <program folder> <work folder> <port>
//   two_drav_driver flood <host's work folder> <port>
//   two_drav_driver three-host <program folder> <work folder>
//   two_drav_driver three-join <program folder> <work folder> <port> Gus|Eve
//
// The second game, of three DRAVs, is told in TrioPlayer.h. In the first
// the host ("Hal") sits South and starts the game once the guest ("Gus")
// sits West and is ready.
//
// The host's first deal it asks to skip, which the guest approves. The
// second is the first deal the engine passes out from a number the host
// looks for: the guest's window at the end of the auction offers no Rebid,
// and its Escape asks before leaving the table; the guest says No, the
// window comes again, and both tables go on in step to the deal's replay
// and past it. Each notes what it saw in <work folder>/passed.
//
// Then the host deals deal 916335178. The guest takes back its first call,
// which the host approves. Once the play has begun a stranger ("Sam") says
// hello to the host on a third connection and goes again: the guest stays
// at its table. The host never clicks away the trick before the guest's
// first lead after the first trick: its table goes on by itself, since its
// user does not play next, and takes the lead. The guest asks to take that
// lead back at once; both tables go back to the same position and play on. At the host's turn in a later trick the host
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
// which ends its game. Exit code 0 when the game was played to its end, 1
// when it was not, 2 for a wrong command line.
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
#include "tests/app/online/TablePlayer.h"
#include "tests/app/online/TrioPlayer.h"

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

using test::kDone;
using test::kPatienceMs;
using test::kStepMs;

// The deal: 2H by North at the time of writing; any contract, or none,
// will do.
constexpr int kDealNumber = 916335178;
// The deal the host deals first and asks to skip, which the guest approves.
constexpr int kSkippedDeal = 1234567;
// How long the guest waits in the last Deal Complete for the host to wait.
constexpr std::int64_t kHostWaitsMs = 60000;

const std::string kLeaveQuestion = "Are you sure you want to leave the online table and return to the main menu?";

// A program that speaks to the host's table as a guest without a table
// of its own: it counts what it hears.
class CBarePeer final : public IPeerTransportOwner {
public:
    explicit CBarePeer(CPeerTransport::TOptions options = {})
        : m_transport(*this, static_cast<std::size_t>(COnlineMessages::kLargestMessage), CClock::mSteady(),
                      WithTablesVersion(options))
    {
    }
    // It speaks the table's version of the messages.
    static CPeerTransport::TOptions WithTablesVersion(CPeerTransport::TOptions options)
    {
        options.m_version = kOnlineMessagesVersion;
        return options;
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

// The host and the guest of the first game: see the head of the file.
class CPairPlayer final : public test::CTablePlayer {
public:
    CPairPlayer(CHeadlessBackend& ui, CTolvane15App& app, std::filesystem::path work, int port)
        : CTablePlayer(ui, app, std::move(work), port, port == 0 ? "Hal" : "Gus", port == 0 ? SOUTH : WEST)
    {
    }

private:
    void mScriptWindows() override
    {
        // The deals and their replays: the window at the end of the auction
        // leads on to the play (the guest's first of the passed-out deal is
        // looked at and left with Escape, and comes again); each is scored,
        // what the table holds noted as the Deal Complete window opens. The
        // host replays at once.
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
    }

    // The host starts once the guest sits West, ready; it deals by the
    // numbers its Deal Number dialog offers. The next one comes once the
    // guest has left: the game ends there.
    bool mEveryoneReady(const COnlineSession& s) const override
    {
        return s.m_seatPlayerIds[WEST] != 0 && s.m_seatReady[WEST];
    }
    void mScriptDealNumbers() override
    {
        const int passedOut = test::FindPassedOutDeal(*mDoc().m_pGameSettings);
        mNote("passed", "deal " + std::to_string(passedOut));
        for (const int number : {kSkippedDeal, passedOut, kDealNumber})
            m_ui.mScriptDialog(CDealNumberDlg::IDD, [number](CDialogBase& d) {
                d.mUserType(CDealNumberDlg::IDC_NUMBER, std::to_string(number));
                d.mUserClick(IDOK);
            });
        m_ui.mScriptDialog(CDealNumberDlg::IDD, [this](CDialogBase& d) {
            const bool left = mSession().m_seatPlayerIds[WEST] == 0;
            mNote("result", std::string("next deal ") + (left ? "once the guest had left" : "with the guest"));
            d.mEndDialog(IDCANCEL);
        });
    }

    void mPlay() override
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
        // The stranger, the take-backs, the claim and the flood come in the
        // deal played through.
        const bool theDeal = !doc.mIsDuplicateReplay() && table.m_oldDealNumber == kDealNumber;
        if (theDeal && m_host && doc.m_phase >= START_OF_CARDPLAY && !mStrangerCame())
            return;
        if (theDeal && !m_host)
            mWatchClaimHands(table);
        // The host leaves the trick before the guest's first lead after
        // the first trick on the table, unclicked, until the guest has
        // asked to take that lead back: its table must take the lead by
        // itself.
        if (mView().m_trickPause && theDeal && m_host && mHoldPause(table))
            return;
        if (theDeal && !m_host && !mView().m_trickPause && doc.m_phase < END_OF_CARDPLAY && mTakeBackLead(table))
            return;
        mTakeTurn(table);
    }

    // The guest asks to take its first call of the deal back once the
    // host's North has answered it.
    bool mBeforeCall(CTableSupervisor& table, TPlayer seat) override
    {
        if (table.m_oldDealNumber == kDealNumber && !m_host && !m_tookBack && mMyCalls(table) == 1 &&
            table.m_callCount >= 2 && seat != m_mySeat) {
            m_tookBack = true;
            m_callsBeforeTakeBack = table.m_callCount;
            if (!mFrame().mUserCommand(NCmd::TakeBack))
                std::fprintf(stderr, "%s: Take Back is not enabled\n", mWho());
            return true;
        }
        if (m_tookBack && table.m_callCount < m_callsBeforeTakeBack)
            m_takenBack = true;
        return false;
    }

    // The host, at its turn in the third trick, claims every trick left,
    // which the computer denies; the flood starts once it has.
    bool mBeforeCard(CTableSupervisor& table) override
    {
        if (!m_host || mDoc().mIsDuplicateReplay() || table.m_oldDealNumber != kDealNumber || m_claimAsked ||
            table.m_trickNumber < 2)
            return false;
        m_claimAsked = true;
        m_ui.mScriptDialog(CClaimDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDOK); });
        if (!mFrame().mUserCommand(NCmd::Claim))
            std::fprintf(stderr, "%s: Claim is not enabled\n", mWho());
        m_claimDenied = mBoxesSaying("A computer player has denied your claim request.") > 0;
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
            shown[static_cast<std::size_t>(seat)] = gui.m_handShown[seat];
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
    // it waits for the outcome, which shows no window waiting for approval
    // (only the table that asked waits for it); what the window says then,
    // and once the next deal is under way, with nothing painted since, is
    // noted.
    void mLookAtWaitingWindow(const CTableSupervisor& table)
    {
        if (m_waitingLooked || !mFrame().m_pWaitingDlg)
            return;
        const COnlineSession& session = mSession();
        if (table.m_oldDealNumber == kSkippedDeal) {
            if (session.m_phase == ONLINE_WAITING && session.m_waitingFor == WAIT_APPROVAL && !m_paintedWaiting) {
                m_paintedWaiting = true;
                m_ui.mPaint(mView());
                const CWaitingForPlayersDlg& waiting = *mFrame().m_pWaitingDlg;
                m_waitingWhileApproving =
                    waiting.mIsVisible() ? waiting.mGetDlgItemText(CWaitingForPlayersDlg::IDC_TEXT) : "";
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
        // The guest's first undo was of its first call. Not for ever: a
        // guest that never asks lets the deal go on.
        if (mBoxesSaying("Gus has requested an undo.\nDo you approve?") >= 2 || ++m_heldSteps > 30000 / kStepMs)
            m_pauseHeld = true;
        return !m_pauseHeld;
    }

    // The guest: its first lead after the first trick is taken back at
    // once, then made again.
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

    // The window at the end of the auction. The guest's first of a deal
    // passed out: Rebid is not offered, Escape asks before the table is
    // left, No brings the window again.
    void mEndOfAuctionWindow(CDialogBase& d)
    {
        const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        const bool passedOut = table != nullptr && test::PassedOut(*table) && !mDoc().mIsDuplicateReplay();
        if (m_host || !passedOut || m_escapeTried) {
            if (!m_host && passedOut && !std::exchange(m_windowAgain, true)) {
                const bool asked = mBoxesSaying(kLeaveQuestion, m_escapeAsked) > 0;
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
        mWaitForFile(mWorkOf("host") / "waiting", kHostWaitsMs);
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
        mWriteDeal(out, table);
        // The calls and cards of the hands this computer's user does not
        // play that its own engine chose.
        int engineCards = 0;
        for (int trick = 0; trick < 13; ++trick)
            for (int place = 0; place < 4; ++place) {
                const auto seat = static_cast<TPlayer>((table.m_trickLeaders[trick] + place) % 4);
                engineCards += !mIsMyHand(table, seat) && table.m_cardWasEngines(trick, place) ? 1 : 0;
            }
        int engineCalls = 0;
        for (int i = 0; i < table.m_callCount; ++i)
            engineCalls += (table.m_dealer + i) % 4 != m_mySeat && table.m_callWasEngines[i] ? 1 : 0;
        out << "engine " << engineCalls << " calls " << engineCards << " cards\n";
        out << "takeback " << (m_takenBack ? "approved" : "none") << "\n";
        if (!m_host) {
            out << "lead takeback " << (m_leadTakenBack ? "approved" : "none") << "\n";
            out << "waiting window while it approved the host's skip: "
                << (!m_paintedWaiting ? "not looked at"
                                      : m_waitingWhileApproving.empty() ? "hidden" : m_waitingWhileApproving)
                << "\n";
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

    bool m_tookBack = false;
    int m_callsBeforeTakeBack = 0;
    bool m_takenBack = false;
    std::unique_ptr<CStranger> m_stranger;
    bool m_pauseHeld = false;
    bool m_skipAsked = false;
    bool m_paintedWaiting = false;
    bool m_waitingLooked = false;
    std::string m_waitingAfterSkip;
    std::string m_waitingWhileApproving;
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
    bool m_escapeTried = false;
    bool m_windowAgain = false;
    std::size_t m_escapeAsked = 0; // the message boxes before the Escape
    bool m_leaving = false;
};

} // namespace

int main(int argc, char** argv)
{
    const std::string role = argc >= 2 ? argv[1] : "";
    const std::string trioName = role == "three-join" && argc == 6 ? argv[5] : "";
    if (!((role == "host" && argc == 4) || (role == "join" && argc == 5) || (role == "flood" && argc == 4) ||
          (role == "three-host" && argc == 4) || trioName == "Gus" || trioName == "Eve")) {
        std::fprintf(stderr, "usage: %s host <program folder> <work folder>\n"
                             "       %s join <program folder> <work folder> <port>\n"
                             "       %s flood <host's work folder> <port>\n"
                             "       %s three-host <program folder> <work folder>\n"
                             "       %s three-join <program folder> <work folder> <port> Gus|Eve\n",
                     argv[0], argv[0], argv[0], argv[0], argv[0]);
        return 2;
    }
    if (role == "flood")
        return RunFlooder(argv[2], std::stoi(argv[3]));
    const std::filesystem::path program = argv[2];
    const std::filesystem::path work = argv[3];
    const int port = argc >= 5 ? std::stoi(argv[4]) : 0;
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
        std::unique_ptr<test::CTablePlayer> player;
        if (role == "host" || role == "join")
            player = std::make_unique<CPairPlayer>(ui, app, work, port);
        else if (port == 0)
            player = std::make_unique<test::CTrioPlayer>(ui, app, work, 0, "Hal", SOUTH);
        else
            player =
                std::make_unique<test::CTrioPlayer>(ui, app, work, port, trioName, trioName == "Gus" ? WEST : NORTH);
        if (player->mBegin())
            code = ui.mRunRealTime(kPatienceMs);
        std::fprintf(stderr, "%s: run ended with %d\n", role.c_str(), code);
        if (code != kDone)
            std::fprintf(stderr, "%s: the game was not played to its end (%d)\n", role.c_str(), code);
        player->mDestroyWindow();
    }
    return code == kDone ? 0 : 1;
}
