#pragma once

// The state of an online table on this computer: the connection to the
// other players, who sits where and which seat is the user's, whether this
// computer hosts the table, the messages received, and the calls and cards
// that other computers made and the local table has not reached yet.
//
// Sending: every message leaves through mSend, which sends nothing while the
// session is not connected; the builders fill one message each.
//
// Receiving: a message from another computer passes the checks of its kind
// (OnlineMessages.h) and of its sender, as the connection stamped it,
// before it is queued: host-only kinds only from the host, the kinds only
// the host handles dropped on a guest, OM_PLAYER_ARRIVED never from the
// network (the host queues its own arrivals). A refused message is logged
// with its kind, field and sender and changes nothing. A full queue stops
// the reading until a pop makes room. The host takes a few chat lines a
// second from each guest and drops the rest of a flood, with one notice.
// On the host a guest's departure is queued as OM_PLAYER_LEFT and sent on
// to the other guests.
//
// Joining: the host refuses a hello in the name of a player at the table or
// of the empty seat, in any case; at a full table in the lobby, a guest
// that has held no seat for a minute gives its place to a newcomer, the
// longest there first.
//
// Processing: the main window's timer hands the session one queued message
// per tick (mProcessMessages). Before it changes anything the message's
// sender must be the player who may send it: a seat's calls, cards, ready
// state, answers and requests only from the player who holds that seat (a
// computer seat's from the host, and every seat's in the duplicate replay,
// which the host's computer plays), a requester's own results from the
// requester, names only as the sender's own, a seat request only for the
// sender itself, unseated, in the lobby. And it must come while the table
// is where its kind belongs (mArrivesNow): seating and ready states in the
// lobby, the deals' messages once the game has begun, an answer while the
// host waits for answers. A message that fails is refused and logged like
// one refused at its receipt. The table, the main window and the dialogs
// are reached through COnlineTableHost.
//
// Taking and passing on: the host takes a guest's message (decides for
// good to accept it: its sender may send it, and it comes while the table
// is where its kind belongs) and passes it on to the other guests at once;
// a message the host refuses goes to nobody, and one it has taken is never
// refused afterwards. Taking goes in queue order. After every pump and
// every message processed the host takes, from the front of its queue,
// each message whose verdict nothing can change before its table acts on
// it, and stops at the first one whose verdict could still change: a
// guest's chat line or pair profile, and its call or card when it is the
// next on the line of plays (the host's table, then the calls and cards
// received and taken before it) from the player of that hand, legal there
// and made at the table's moment (nothing a guest sends brings the table
// back to the lobby, and no message of these kinds moves a seat, a name or
// the line). Anything else (the lobby's messages, ready lights, requests
// and answers, the host's own arrivals and departures) is taken when the
// table comes to act on it. So what this computer's own table and screen
// are doing (a question open, the engine thinking) holds only what the
// table does with a message: a card or a chat line between two guests goes
// on meanwhile, and every table hears the guests' messages in the order the
// host took them.
//
// While the host's table acts on a message whose handling may move it (a
// request, an answer, a partner's request carried out, a departure: each
// may ask a question, and the answer carry out a take-back, claim or skip),
// it takes no call or card before its turn: one that comes meanwhile waits
// for its turn and is judged at the moment the table has reached by then,
// as every other table judges it. Chat lines and profiles still go on.
//
// Calls and cards: each is judged when it is kept, in queue order, which
// is the same at every table: it must come at the moment it was made in
// (the deal, and no take-back, claim or skip since), be the next on the
// line of plays, come from the player of that hand and be legal there.
// The verdict is a value (TOnlineVerdict): what is logged is made from it,
// and what is sent follows it. What is kept is played when the table gets
// there, whoever holds the seat by then. The host's table is the
// reference: a call or card it refuses reaches no other table, is never
// kept, and its sender hears of it (OM_PLAY_REFUSED); at the moment it was
// made the sender's table is then out of step. A guest drops a call or
// card of a moment gone without a word; one it cannot keep otherwise puts
// its table out of step with the host's. The host's table is never out of
// step. No call or card is judged while no deal is under way (between the
// end of a deal, or a skip, and the start of the next).
//
// A user whose own request waits for the others' answers makes no call and
// plays no card until its result has come (mUserPlayRefusal).
//
// Departures: a guest's name stays known until its departure is
// processed, so what it said before it left is taken as its own. Every
// departure asks again what the table waits for: the
// host's next deal once every seat left is ready, the answers to a request
// (the seat left, now the host's computer's, approves it; a request whose
// requester has left is withdrawn at every table).
//
// Requests (OnlineRequests.cpp): a take-back, a claim or a skip to the next
// deal that every other human at the table must approve; the host counts
// the approvals and announces the outcome, and every computer then carries
// it out on its own copy of the table, from the position the result
// carries. A result ends only the wait for the request it names (seat,
// kind and value), and closes a question about that request still open
// here: the question's user is told the result instead.
//
// Deals: the host counts the deals it begins (m_deal) and every table takes
// that count and the host's moment from the start of a deal, so every deal
// starts every table in step, with nothing of the last one waiting. A ready,
// request, answer and result carry the deal and moment they belong to
// (TOmDealMark) and are judged against the table's own: what belongs to a
// deal or moment this table has left is refused, and a request or answer of
// a deal whose play is over here (or, on the host, that a guest has reported
// ended) too; the requester that waits for it hears why (RES_OVERTAKEN). Only
// the host moves a table by itself: a guest's take-back, claim or skip always
// goes to the host as a request. Nothing of a deal is asked once its play is
// over at the asking table.

#include "deals/OnlineMessageQueue.h"
#include "deals/OnlineMessages.h"
#include "deals/OnlinePlayLine.h"
#include "deals/OnlineTableHost.h"
#include "model/Card.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"
#include "platform/Clock.h"
#include "platform/PeerTransport.h"
#include "settings/DealSource.h"
#include "settings/PairProfile.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CGameSettings;
class CGuiSettings;
class CTableSupervisor;

enum TOnlinePhase : int {
    ONLINE_LOBBY = 1,
    ONLINE_PLAYING = 2,
    ONLINE_WAITING = 3,
};

enum TOnlineWait : int {
    WAIT_NONE = 0,
    WAIT_DEAL_NUMBER = 1,
    WAIT_APPROVAL = 2,
    WAIT_REPLAY_RESULT = 3,
    WAIT_OTHER_PLAYERS = 4,
};

enum TOnlineSeatKind : int {
    SEAT_ME = 0,
    SEAT_COMPUTER = 1, // also a free seat
    SEAT_REMOTE = 2,
};

// A call made at another computer's table, waiting for the local table. A
// free slot holds seat 4 and index -1.
struct TOnlineCallEntry {
    int m_kind = 0; // not used
    TPlayer m_seat = NOBODY;
    int m_callIndex = -1;
    TCall m_call = PASS;
};

struct TOnlineCardEntry {
    int m_kind = 0; // not used
    TPlayer m_seat = NOBODY;
    int m_trickNumber = -1;
    int m_place = 0; // not used
    int m_suit = 0;
    int m_rank = 0;
};

// The settings an online game overrides, as they were when it began; the
// end of the session puts them back.
struct TOnlineSavedSettings {
    int m_mode = 0;
    int m_gameKind = 0;
    int m_dealSourceType = 0;
    CDealSource m_dealSource{0};
    int m_preferredDealer = 0;
    int m_preferredBestHand = 0;
    int m_scoringMethod = 0;
    int m_scoringKind = 0;
    bool m_tournamentPlay = false;
    CFixedLenVecPlayer4<bool> m_playerType{false};
    std::string m_nsProfileName;
    std::string m_ewProfileName;
    CFixedLenVecPartnership2<CPairProfile> m_profiles;
    bool m_newStyleDealNumbers = false;
    bool m_autoPlayQuick = false;
    bool m_bidForContract = false;
    bool m_doNotRotateHands = false;
    bool m_autoPlaySingletons = false;
    int m_hintDisplay = 0;
    int m_delay = 0;
    bool m_pauseAfterTrick = false;
    bool m_drInvisible = false;
    bool m_drImmediate = false;
    int m_cardFaces = 0;
    bool m_analysisDisabled = false;
    int m_rotation = 0;
};

// What the session makes of a message where the table is now: accepted,
// or why it is refused. The text logged is made from it; what goes on the
// wire follows the kind alone.
struct TOnlineVerdict {
    enum EKind {
        kAccepted,
        kUnreadable,   // bytes that are no message of the table's
        kWrongSender,  // not from the player who may send it
        kWrongPhase,   // not where the table is (the lobby, no table, no request open)
        kOtherMoment,  // a call or card made before the table's last move
        kNotNext,      // a call or card that is not the next on the line of plays
        kNotLegal,     // a call not legal there, a card not held or a revoke
    };
    EKind m_kind = kAccepted;
    std::string m_why; // the reason, for the log
    bool m_card = false; // of a call or card refused as not legal: a card

    bool mAccepted() const { return m_kind == kAccepted; }
    // "field: reason", empty when accepted.
    std::string mText() const;
};

// The connection reports to the session through IPeerTransportOwner; a
// test may report the same (an arrival, a departure) without one.
class COnlineSession : public IPeerTransportOwner {
public:
    static constexpr int kPlaySlots = 64;
    // The name of a seat nobody has taken.
    static constexpr std::string_view kEmptySeatName = "Tolvane16";
    // The main window's commands the session asks for: end the game (back
    // to the opening screen), the next deal.
    static constexpr int kEndGameCommand = 32779;
    static constexpr int kNextDealCommand = 32783;
    // The chat lines the host takes from one guest in a second; the rest
    // of that second's lines are dropped.
    static constexpr int kChatLinesPerSecond = 5;
    // How long a guest holds no seat before it gives its place to a
    // newcomer at a full table.
    static constexpr std::int64_t kSeatlessGraceMs = 60000;

    // The settings outlive the session: the messages it builds read them.
    COnlineSession(CGameSettings& gameSettings, CGuiSettings& guiSettings, const CClock& clock = CClock::mSteady());
    ~COnlineSession();

    COnlineSession(const COnlineSession&) = delete;
    COnlineSession& operator=(const COnlineSession&) = delete;

    // ---- Hosting and joining ----

    // Opens a table on the interface ("" for all) and port; connected at
    // once, or false with the reason in mLastError.
    bool mHost(std::string_view interfaceAddress, int port, std::string_view myName, std::string_view tableName);
    // Starts joining the host's table: m_connected once a later pump seats
    // this computer; mLastError says why when the join fails.
    bool mJoin(std::string_view host, int port, std::string_view myName);
    bool mIsJoining() const { return m_transport.mIsJoining(); }
    // The connection's work: run it when a descriptor has input and on
    // the frame's timer. The host then takes what it can decide already.
    void mPump();
    // The descriptors to watch for input; the set changes after a pump
    // and after a pop.
    std::vector<int> mDescriptors() const { return m_transport.mDescriptors(); }
    // The port the host listens on.
    int mPort() const { return m_transport.mPort(); }
    // Leaves the table: not connected, every socket closed.
    void mClose();
    // Why hosting or joining failed, or why the connection to the host was
    // lost.
    const std::string& mLastError() const { return m_lastError; }
    // Why the host turned this player away at the last join, as the host
    // said it; empty when no host refused it.
    const std::string& mJoinRefusal() const { return m_transport.mLastRefusal(); }

    // Refusals and reports go here; to standard error unless set.
    void mSetLog(std::function<void(const std::string&)> log);
    // Every message this computer sends, as it leaves (the tests' view of
    // the wire); the addressed one is told to whom (0: every other player).
    void mSetSendObserver(std::function<void(std::span<const std::uint8_t>)> observer);
    void mSetAddressedSendObserver(std::function<void(std::span<const std::uint8_t>, int toPlayer)> observer);
    // On the host, every guest's message passed on to the others, with its
    // sender, as it leaves (the tests' view of the relays).
    void mSetRelayObserver(std::function<void(std::uint32_t, std::span<const std::uint8_t>)> observer);
    // Every message the table acts on, as it is judged in full: its sender,
    // its bytes, whether the host took it before its turn, and the verdict
    // now. A message taken before its turn is judged again here and must
    // pass (the tests' view of the verdicts).
    using TVerdictObserver =
        std::function<void(std::uint32_t, std::span<const std::uint8_t>, bool taken, const TOnlineVerdict& verdict)>;
    void mSetVerdictObserver(TVerdictObserver observer);

    // ---- The game at the table ----

    // Where the session reaches the table and the main window; none (the
    // default) leaves every message unprocessed.
    void mSetTableHost(COnlineTableHost* host) { m_host = host; }
    // The online game begins on this computer: the settings it overrides
    // are saved (m_saved) and it plays online (game kind 4, mode 2) with
    // old-style deal numbers, which its start-of-deal message carries.
    void mBeginGame();
    // The online game ends: not connected, the saved settings back, the
    // chat bar and the waiting window gone. Run once, by the main window's
    // end of the game.
    void mEndSession();
    // Handles the oldest queued message; true when there was one. Does
    // nothing while a message is being handled (a question it asks is
    // open), and tells the user first when the host has gone.
    bool mProcessMessages();
    bool mTakeSeat(int playerId, std::string_view name, std::string_view profileText, TPlayer seat);
    void mFreeSeat(TPlayer seat);
    // The lobby's buttons: 0..3 the seats, 4 "Not Ready", 5 "Ready", 6
    // "Start Game", 7 "Leave Table".
    bool mTestSeat(int code) const;
    bool mIsSeatTaken(int code) const { return !mTestSeat(code); }
    // A click on a lobby button, which acts only while mTestSeat holds for
    // it; true when it acted.
    bool mLobbyClick(int code);
    const std::string& mGetTableName() const { return m_tableName; }
    // Seat 4, or a seat whose partner declares while both are people.
    bool mIsHumanDummy(TPlayer seat) const;
    // The identifier of the player whose calls (or cards) for the seat the
    // table takes: the seat's human; for a card, the declaring side's human
    // plays both its hands (the declarer when both are people); the host's
    // for the seats its computer plays.
    int mPlayerOfHand(TPlayer seat, bool card) const;
    // The moves this table has made (deals begun, take-backs, claims and
    // skips carried out), counted alike at every table: the moment its
    // calls and cards are made in.
    int mMoment() const { return m_moment; }
    // The deal under way is the duplicate replay of the last.
    bool mIsDuplicateReplay() const { return m_duplicateReplay; }
    // Counts the deals this table has begun and left: a window of a deal
    // that finds another count when it closes belongs to a deal gone.
    std::uint64_t mDealSerial() const { return m_dealSerial; }
    // The calls and cards that have arrived and not been played are
    // forgotten (a new deal, or a take-back, claim or skip moved the table).
    void mClearReceivedPlays();
    // The profile of the partnership (0 North-South, 1 East-West) as the
    // user edited it, sent to the others; it reaches the tables at the next
    // deal.
    int mSendEditedProfile(int partnership);

    // ---- Requests (OnlineRequests.cpp) ----

    // The user's take-back, claim and skip to the next deal while connected;
    // nothing while the session waits.
    void mRequestTakeBack();
    void mRequestClaim();
    void mRequestNextDeal();
    // The end of a deal at this computer: the score, then ready for the next.
    void mScoreDeal();
    // The waiting requester withdraws the open request.
    void mCancelRequest();
    // The user's own request waits for the others' answers.
    bool mOwnRequestOpen() const;
    // Why the user may make no call or play no card now (its own request
    // waits for the others' answers), or empty: the bidding box and the
    // cards refuse the user's play with this text.
    std::string mUserPlayRefusal() const;

    // Where a take-back of the seat's goes back to: the position of its
    // last call or card (in the play, of its side's last card when it is
    // declarer or dummy), so that it and everything made after it are
    // undone and nothing before it; where the table is when the seat has
    // made nothing yet.
    // Cards the program played by itself (the thirteenth trick's, and with
    // overSingletons a singleton that followed) are stepped over.
    static int mTakeBackPosition(const CTableSupervisor& table, TPlayer seat, bool overSingletons = false);
    // Where the table stands: the calls and cards made so far, each step
    // back one fewer. An approved take-back carries the position the host's
    // table went back to.
    static int mTablePosition(const CTableSupervisor& table);
    // The deal's score from the seat's side if its claim of further tricks
    // stands.
    int mClaimScore(TPlayer seat, int tricksClaimed) const;
    void mMarkApprovals(TPlayer requestingSeat);
    void mCarryOutRequest(TPlayer requestingSeat, int requestKind, int value, int position = -1);

    // ---- Sending ----

    // Sends the message to every other player, or on the host with toPlayer
    // to that guest alone: its size when it left, 0 when nothing left (not
    // connected).
    int mSend(std::span<const std::uint8_t> message, int toPlayer = 0);
    int mSendCall(TCall call, int callIndex, TPlayer seat);
    int mSendCard(int suit, int rank, int trickNumber, int place, TPlayer seat);
    int mSendStartDeal(int dealNumber, bool duplicateReplay);
    int mSendChat(std::string_view text);
    int mSendReady();
    // The profile of the user's partnership (its seat in the partnership
    // field), or with otherSide that of the other partnership (0 or 1).
    int mSendPairProfile(bool otherSide, int toPlayer = 0);
    // A request, its answers and its result carry the mark of the request
    // (none given: this table's now).
    int mSendRequest(TPlayer requestingSeat, int requestKind, int value, std::optional<TOmDealMark> mark = {});
    int mSendAnswer(TPlayer requestingSeat, int requestKind, int value, std::optional<TOmDealMark> mark = {});
    int mSendRequestResult(int result, TPlayer requestingSeat, int requestKind, int value, int position = -1,
                           std::optional<TOmDealMark> mark = {});
    int mSendGuestRequest(int requestKind, int value);
    int mSendContract(TPlayer declarer, int level, TStrain strain, int doubling, bool nsVulnerable, bool ewVulnerable,
                      int nsTricks, int ewTricks);
    // The table's seats and settings for a newcomer, then both pair
    // profiles, the host's own partnership's first, to the newcomer alone.
    int mSendSeatInfo(int newcomerId, std::string_view newcomerName);
    int mSendSitResult(bool granted, int playerId, std::string_view name, std::string_view profileText, TPlayer seat);

    // ---- Receiving ----

    enum TReceipt {
        kQueued,
        kDropped, // a kind the table does not know, or one for the host alone on a guest
        kRefused, // logged with kind, field and sender
    };
    // The receive path: a message as the connection delivered it, with the
    // identifier of the player who sent it.
    TReceipt mReceive(std::uint32_t sender, std::span<const std::uint8_t> message);

    // ---- Calls and cards that arrived before the local table needs them ----

    // Keeps the call (one slot per seat and call index: a repeat is kept
    // once). False, reported, when all 64 slots are in use.
    bool mStoreReceivedCall(const TOmCall& call);
    bool mStoreReceivedCard(const TOmCard& card);
    // Hands over, and frees, the call of the table's seat to act at the
    // table's number of calls made, if it has arrived. Who may make it was
    // decided when it was kept: the table makes it whoever holds the seat
    // now.
    bool mTakeReceivedCall(const CTableSupervisor& table, TCall& call);
    bool mTakeReceivedCall(TPlayer seatToAct, int callCount, TCall& call);
    // The card of the seat to act in the table's current trick, likewise.
    bool mTakeReceivedCard(const CTableSupervisor& table, TCard& card);
    bool mTakeReceivedCard(TPlayer seatToAct, int trickNumber, TCard& card);
    // Whether the card of the seat to act in the table's current trick has
    // arrived.
    bool mHasReceivedCard(const CTableSupervisor& table);
    // A call or card kept that this table cannot make when it gets there (it
    // is not legal here): on a guest the tables are no longer in step, the
    // user is told and the table asks to go on to the next deal; the host's
    // table, the reference, only logs it.
    void mReceivedPlayRefused(const std::string& what);

    // ---- The table's state on this computer ----

    bool m_connected = false;
    TPlayer m_mySeat = NOBODY;
    int m_myPlayerId = 0;
    int m_hostPlayerId = 0; // the identifier whose messages are the host's
    std::string m_myName;
    std::string m_tableName;
    bool m_isHost = false;
    int m_humanCount = 0;
    CFixedLenVecPlayer4<int> m_seatKind{SEAT_COMPUTER};
    COnlineMessageQueue m_queue;
    CFixedLenVecPlayer4<std::string> m_seatNames{std::string(kEmptySeatName)};
    CFixedLenVecPlayer4<int> m_seatPlayerIds{0};
    CFixedLenVecPlayer4<bool> m_seatReady{false};
    CFixedLenVecPlayer4<std::string> m_seatProfileText{std::string("None")};
    int m_phase = ONLINE_LOBBY;
    int m_waitingFor = WAIT_NONE;
    // A deal is under way here, from its start to its end or skip: only
    // then are calls and cards judged on its line of plays.
    bool m_dealUnderWay = false;
    // The deal under way here, or the last one, as the host counts the
    // deals it begins: every table takes it from the start of the deal.
    int m_deal = 0;
    CFixedLenVecPlayer4<bool> m_approvals{false};
    bool m_profilesChanged = false;
    TOnlineSavedSettings m_saved;
    // The names the players gave at their hello, by identifier: the host's
    // own knowledge, a guest's from the host's seating messages.
    std::map<int, std::string> m_playerNames;

    // Guards the two buffers: the receive path may run on another thread.
    std::mutex m_bufferLock;
    std::array<TOnlineCallEntry, kPlaySlots> m_receivedCalls{};
    std::array<TOnlineCardEntry, kPlaySlots> m_receivedCards{};

private:
    // What the connection reports.
    void mOnJoined(bool connected, const std::string& error) override;
    bool mCanReceive() const override;
    void mOnArrival(std::uint32_t playerId, const std::string& name) override;
    bool mOnMessage(std::uint32_t sender, std::span<const std::uint8_t> message) override;
    void mOnDeparture(std::uint32_t playerId, const std::string& name, const std::string& reason) override;
    std::uint32_t mGuestToMakeWay(std::string& goodbye) override;

    int mSendMessage(const TOnlineMessage& message, int toPlayer = 0);
    // On the host: a guest's message it has taken, on to the other guests.
    void mRelay(std::uint32_t sender, std::span<const std::uint8_t> message);
    // On the host: takes from the front of the queue the messages it can
    // decide for good before its table acts on them, and passes them on
    // (see the head of the file).
    void mTakeEarly();
    // Whether the queued message is one the host takes before its table
    // comes to act on it; a call or card is judged on the line given, which
    // it then joins.
    bool mMayTakeEarly(std::uint32_t sender, std::span<const std::uint8_t> bytes, COnlinePlayLine* line) const;
    // The table's line of plays: the table, then the calls and cards kept
    // for it, each due one in turn. Empty without a table, and while the
    // table's engine works on it.
    std::optional<COnlinePlayLine> mLineOfPlays();
    // Whether the host takes another chat line from the guest now: false
    // past the lines of a second, the first time of a flood with a notice.
    bool mTakeChatLine(std::uint32_t sender);
    // On the host: its own news (an arrival, a departure) into the queue,
    // which the connection reports only while there is room for it.
    void mQueueOwn(std::vector<std::uint8_t> bytes);
    void mLog(const std::string& text) const;

    // Processing (OnlineSession.cpp).
    // The verdict on the message where the table is now: its sender, its
    // phase and, for a call or card, its moment and its place on the line
    // of plays before it (none: no table); for a ready, request, answer or
    // result, the deal and moment it names (mDealVerdict).
    TOnlineVerdict mVerdict(std::uint32_t sender, const TOnlineMessage& message, const COnlinePlayLine* line) const;
    TOnlineVerdict mPlayVerdict(std::uint32_t sender, const TOnlineMessage& message,
                                const COnlinePlayLine* line) const;
    // A ready, request, answer or result of a deal or moment this table has
    // left, or of a deal that has ended here, is refused as of a moment gone.
    TOnlineVerdict mDealVerdict(const TOnlineMessage& message) const;
    // Whether handling the message may move the table (a take-back, claim
    // or skip carried out): the host then takes no call or card early.
    static bool mMayMoveTable(const TOnlineMessage& message);
    // While a question about the open request is up: whether a message
    // waiting in the queue decides that request (another player's No, the
    // requester's withdrawal or departure); the question then closes.
    bool mQuestionDecided() const;
    bool mSenderMayAct(std::uint32_t sender, const TOnlineMessage& message, std::string& why) const;
    int mPlayerOfHand(TPlayer seat, bool card, TPlayer declarer) const;
    // On the host: the guest hears that its call, card or take-back was
    // not played here.
    void mSendPlayRefused(std::uint32_t player, int playKind, TPlayer seat, int place, int moment);
    // On the host, once its table has moved (a take-back, claim or skip
    // carried out): a guest's call or card still waiting in the queue that
    // was made before the move can never be played; its sender hears so now,
    // before any message of the move holds this table, not once the queue
    // comes to it (when the sender may have made it again).
    void mRefuseOvertakenPlays();
    void mOnPlayRefused(const TOmPlayRefused& m);
    // Whether the table holds a call (a card) of the seat at that place in
    // the auction (in that trick) now.
    bool mPlayStands(int playKind, TPlayer seat, int place) const;
    // Whether the message's kind may arrive where the table is now.
    bool mArrivesNow(const TOnlineMessage& message, std::string& why) const;
    int mSeatOfPlayer(int playerId) const;
    bool mIsNameOf(std::uint32_t sender, const std::string& name) const;
    void mHandle(const TOnlineMessage& message);
    void mOnRoomInfo(const TOmRoomInfo& m);
    bool mBuildTable();
    // A deal begins at this table: every table plays, nothing of the last
    // one waits.
    void mBeginDealHere();
    // On the host: the main window is asked for the next deal.
    void mAskNextDeal();
    // The last deal leaves the table before the next begins: what has
    // arrived is played, a deal played out is scored, one under way left.
    void mEndDealOnTable(bool replayNext);
    void mOnStartDeal(const TOmStartDeal& m);
    void mOnChat(const TOmChat& m);
    void mOnReady(const TOmReady& m);
    void mOnPairProfile(const TOmPairProfile& m);
    void mOnContract(const TOmContract& m);
    void mOnPlayerArrived(const TOmPlayerArrived& m);
    void mOnSeatInfo(const TOmSeatInfo& m);
    void mOnSitRequest(const TOmSitRequest& m);
    void mOnSitResult(const TOmSitResult& m);
    void mOnReadyState(const TOmReadyState& m);
    void mOnPlayerLeft(const TOmPlayerLeft& m);
    // What the table waits for, asked again once the seat's player has
    // left.
    void mAfterDeparture(TPlayer seat, const std::string& name);
    void mSeatedLine(const std::string& name, TPlayer seat);
    bool mAllSeatsReady() const;
    void mClearReady();
    void mSaveSettings();
    void mRestoreSettings();
    void mChat(const std::string& line, const std::string& writer = {});

    // Requests (OnlineRequests.cpp).
    struct TOpenRequest {
        TPlayer m_seat = NOBODY;
        int m_kind = 0;
        int m_value = 0;
        TOmDealMark m_mark; // where the request was asked
        friend bool operator==(const TOpenRequest&, const TOpenRequest&) = default;
    };
    // The deal and moment this table is at: the mark of what it sends.
    TOmDealMark mMark() const { return TOmDealMark{m_deal, m_moment}; }
    // The deal has ended at this table: it is scored or skipped here, or
    // its play is over (no take-back, claim or skip of it is carried out
    // any more); on the host also once a guest has reported it ended.
    bool mDealEndedHere() const;
    // On the host: the guest's request cannot be taken (its deal has ended
    // or moved on here): its requester is told, and nothing is asked.
    void mRefuseOvertaken(TPlayer requester, int requestKind, int value, const TOmDealMark& mark,
                          const std::string& why);
    // Whether the table waits for the outcome of the request (its own, or
    // one it approved or counts).
    bool mWaitsFor(const TOpenRequest& request) const;
    bool mMayRequest(bool skip = false) const;
    void mActOrAsk(int requestKind, int value);
    // The take-back of the seat's last call or card: back to the position
    // given, or with -1 as far as this table counts; false when the table
    // could not reach the position given.
    // The table that decides it (the host's) steps over the cards its view
    // plays by itself, as its user's settings say.
    bool mTakeBack(TPlayer requestingSeat, int position);
    // The table plays what has arrived and is due, then goes back to the
    // position given (-1: where it is); what arrived after it goes. False
    // when the table is not there.
    bool mGoBackTo(int position);
    // Plays whatever has arrived and is due, so that a request is judged,
    // and a take-back carried out, at the table as the others have made it.
    void mCatchUp();
    // The host approves the request it has open: its table moves first,
    // and the result carries the position it moved from (for a take-back,
    // the one it went back to) to every other table.
    void mApproveRequest(TPlayer requestingSeat, int requestKind, int value);
    std::string mApprovedText(TPlayer requestingSeat, int requestKind, int value) const;
    void mShowApproved(const std::string& text);
    // The result of a request, told as the table tells it: a message box,
    // or one that closes by itself for a dummy.
    void mTellResult(const std::string& text);
    // The table lost step with the host's: the user is told and the table
    // asks to go on to the next deal.
    void mOnOutOfStep();
    // All hands show while a claim is in question (for the side that is to
    // give the tricks); the hands shown for a claim that does not stand are
    // hidden again.
    void mShowClaimHands(bool shown);
    void mHideClaimHands();
    bool mClaim(TPlayer requestingSeat, int tricks, int position);
    void mSkipDeal();
    // Carries out the request from the position given (-1: where this
    // table is); a table that cannot get there is out of step (a guest) or
    // tells the requester so (the host, the reference).
    void mAct(TPlayer requestingSeat, int requestKind, int value, int position);
    // The table could not carry out the requester's move from the position
    // given.
    void mMissedPosition(TPlayer requestingSeat, int position);
    // The question about a request, and how it closed: the user's Yes or
    // No, decided elsewhere while it was up (mQuestionDecided), or closed
    // because this program ends.
    enum EAnswer { kYes, kNo, kDecided, kEnding };
    EAnswer mAskQuestion(TPlayer requestingSeat, int requestKind, int value);
    bool mAllApproved() const;
    void mEndWait();
    int mRunCommand(int verb);
    std::string mSeatName(TPlayer seat) const;
    void mOnRequest(const TOmRequest& m);
    void mOnAnswer(const TOmAnswer& m);
    void mOnRequestResult(const TOmRequestResult& m);
    void mOnGuestRequest(const TOmGuestRequest& m);

    CGameSettings& m_game;
    CGuiSettings& m_gui;
    const CClock& m_clock;
    CPeerTransport m_transport;
    std::function<void(const std::string&)> m_log;
    std::function<void(std::span<const std::uint8_t>, int)> m_sendObserver;
    std::function<void(std::uint32_t, std::span<const std::uint8_t>)> m_relayObserver;
    TVerdictObserver m_verdictObserver;
    std::string m_lastError;
    COnlineTableHost* m_host = nullptr;
    bool m_processing = false;
    // The table acts on a message that may move it: the host takes no call
    // or card early meanwhile.
    bool m_holdPlays = false;
    // A question about the open request is up, and whether a message
    // waiting in the queue has decided that request meanwhile.
    bool m_asking = false;
    bool m_questionDecided = false;

    bool m_hostLost = false;
    bool m_gameBegun = false;
    bool m_ended = false;
    // The request this computer asked, answered or counts.
    TOpenRequest m_openRequest;
    // The table carries out the result of the user's own request, or tells
    // it: the user's calls and cards wait (mUserPlayRefusal).
    bool m_tellingOwnResult = false;
    // A take-back did not reach the host's position; handled once the
    // message that carried it is done with.
    bool m_outOfStep = false;
    // All hands show for the claim in question.
    bool m_claimHandsShown = false;
    // Why the request is carried out now (a player left, the computer that
    // took the seat approved), told before the announcement.
    std::string m_departureNote;
    // The deal under way is the duplicate replay.
    bool m_duplicateReplay = false;
    // The moves this table has made: see mMoment.
    int m_moment = 0;
    std::uint64_t m_dealSerial = 0;
    // On the host: the number of the last deal it dealt (0: none yet); the
    // next table it hosts offers the number after it.
    int m_lastDealNumber = 0;
    // On the host: the next deal is asked of the main window and has not
    // begun yet.
    bool m_nextDealAsked = false;
    // On the host: when each guest came, for the guests that hold no seat.
    std::map<int, std::int64_t> m_arrivedAt;
    // On the host: the guests whose departures are queued, oldest first;
    // each one's name is forgotten once its departure is processed.
    std::deque<std::uint32_t> m_departing;
    // On the host: each guest's chat lines in the second under way.
    struct TChatCount {
        std::int64_t m_secondFrom = 0;
        int m_lines = 0;
        bool m_told = false; // the flood's notice is out
    };
    std::map<std::uint32_t, TChatCount> m_chatCounts;
    // On the host: the guests' calls and cards in the queue whose senders
    // have heard already that they were not played (mRefuseOvertakenPlays),
    // by sender and bytes; each is refused without a word when its turn
    // comes.
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> m_refusedEarly;
    // The notices of floods not shown yet; guarded by m_bufferLock.
    std::vector<std::string> m_notices;
};
