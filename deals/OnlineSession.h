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
// the reading until a pop makes room. On the host a guest's departure is
// queued as OM_PLAYER_LEFT and sent on to the other guests.

#include "deals/OnlineMessageQueue.h"
#include "deals/OnlineMessages.h"
#include "model/Card.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"
#include "platform/Clock.h"
#include "platform/PeerTransport.h"

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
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

class COnlineSession : private IPeerTransportOwner {
public:
    static constexpr int kPlaySlots = 64;
    // The name of a seat nobody has taken.
    static constexpr std::string_view kEmptySeatName = "Tolvane16";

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
    // the frame's timer.
    void mPump() { m_transport.mPump(); }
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

    // Refusals and reports go here; to standard error unless set.
    void mSetLog(std::function<void(const std::string&)> log);

    // ---- Sending ----

    // Sends the message to every other player: its size when it left, 0
    // when nothing left (not connected).
    int mSend(std::span<const std::uint8_t> message);
    int mSendCall(TCall call, int callIndex, TPlayer seat);
    int mSendCard(int suit, int rank, int trickNumber, int place, TPlayer seat);
    int mSendStartDeal(int dealNumber, bool duplicateReplay);
    int mSendChat(std::string_view text);
    int mSendReady();
    // The profile of the user's partnership (its seat in the partnership
    // field), or with otherSide that of the other partnership (0 or 1).
    int mSendPairProfile(bool otherSide);
    int mSendRequest(TPlayer requestingSeat, int requestKind, int value);
    int mSendAnswer(TPlayer requestingSeat, int requestKind, int value);
    int mSendRequestResult(int result, TPlayer requestingSeat, int requestKind, int value);
    int mSendGuestRequest(int requestKind, int value);
    int mSendContract(TPlayer declarer, int level, TStrain strain, int doubling, bool nsVulnerable, bool ewVulnerable,
                      int nsTricks, int ewTricks);
    // The table's seats and settings for a newcomer, then both pair
    // profiles, the host's own partnership's first.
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
    // table's number of calls made, if it has arrived.
    bool mTakeReceivedCall(const CTableSupervisor& table, TCall& call);
    bool mTakeReceivedCall(TPlayer seatToAct, int callCount, TCall& call);
    // The card of the seat to act in the table's current trick.
    bool mTakeReceivedCard(const CTableSupervisor& table, TCard& card);
    bool mTakeReceivedCard(TPlayer seatToAct, int trickNumber, TCard& card);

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

    int mSendMessage(const TOnlineMessage& message);
    void mLog(const std::string& text) const;

    CGameSettings& m_game;
    CGuiSettings& m_gui;
    CPeerTransport m_transport;
    std::function<void(const std::string&)> m_log;
    std::string m_lastError;
};
