#pragma once

// The connection of an online table: one computer hosts the table and up to
// three others join it, over TCP. Every message a player sends reaches every
// other player once, in the order it was sent, and never comes back to its
// sender; the guests talk only to the host, which relays each guest's
// messages to the other guests.
//
// The bytes on the wire are our own. All integers are little-endian. Each
// record is a 4-byte length N followed by N bytes:
//
//   hello (a joining guest's first record)
//     protocol name "KelvaryOnlineTable" and a zero byte
//     protocol version, 2 bytes
//     the player's name, UTF-8, 1 to 63 bytes, and a zero byte
//   answer (the host's first record to a guest)
//     protocol name and a zero byte, the host's protocol version, 2 bytes
//     the identifier the host gives the guest, 4 bytes; 0 refuses the guest
//     the host's own identifier, 4 bytes (0 in a refusal)
//     the table name, or the reason of the refusal: UTF-8 and a zero byte
//   frame (after the answer, both ways)
//     the sender's identifier, 4 bytes
//     the message, 1 byte up to the largest message of the table
//
// Identifiers are given by the host: 1 for itself, then 2, 3, ... for the
// guests in the order they are seated, never given twice in one table. A
// guest's sender field is not read: the host stamps every frame it sends or
// relays with the identifier of the player who sent it, so a sender is
// always who the host says it is. A frame from the host with sender 0 ends
// the connection; its message is the reason, in UTF-8.
//
// Limits the host keeps: three guests (a fourth hears "The table is full.",
// unless the owner names a guest that gives its place to the newcomer),
// a hello within 10 seconds of connecting (its first byte within 3),
// frames no longer than the largest message, and a bounded backlog of
// output per guest. A guest that breaks one is disconnected with the
// reason; the others play on. At most 8 connections, 4 from one address,
// wait for their hello: a newcomer beyond that takes the place of the
// oldest that has sent nothing (else the oldest), which is refused with
// "The table is busy; try again.". A hello is refused when its name is
// the host's or a seated guest's, in any case, or when the owner's check
// of names refuses it. Every refused connection hears why. There is neither
// authentication nor encryption: plain TCP, for players who trust their
// network.
//
// Nothing here blocks. The owner hooks mDescriptors() into its event loop
// and calls mPump() when one of them has input, and also on a timer (a few
// times a second) so that waiting output drains and the time-outs run. The
// set of descriptors changes: read it again after every pump, and after
// the owner becomes able to receive again. Names of hosts are resolved, and
// connections made, on a worker thread; the outcome of a join arrives at a
// later pump. Every callback of the owner runs inside mPump, on the
// owner's thread.
//
// While the owner cannot receive (IPeerTransportOwner::mCanReceive false)
// no arrival, departure or message is handed over and no more is read from
// the players: TCP holds what they send until the owner has room again.

#include "platform/Clock.h"
#include "platform/FileDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The records of the wire, for the transport and for tests that speak it
// by hand.
namespace CPeerWire {

inline constexpr std::string_view kProtocolName = "KelvaryOnlineTable";
inline constexpr int kProtocolVersion = 1;
// A player's or a table's name.
inline constexpr std::size_t kMaxNameBytes = 63;
// A refusal's or a goodbye's reason.
inline constexpr std::size_t kMaxReasonBytes = 255;
// The length of a hello or an answer is at most this.
inline constexpr std::size_t kMaxHandshakeBytes = 512;

struct THello {
    std::string m_protocol{kProtocolName};
    int m_version = kProtocolVersion;
    std::string m_name;
};

struct TAnswer {
    std::string m_protocol{kProtocolName};
    int m_version = kProtocolVersion;
    std::uint32_t m_yourId = 0; // 0: refused
    std::uint32_t m_hostId = 0;
    std::string m_text; // the table name, or the reason of a refusal
    bool mIsRefusal() const { return m_yourId == 0; }
};

struct TFrame {
    std::uint32_t m_sender = 0;
    std::vector<std::uint8_t> m_message;
};

// Each record with its length in front, as it goes on the stream. Texts
// are cut to their limits at a character boundary.
std::vector<std::uint8_t> mHelloRecord(const THello& hello);
std::vector<std::uint8_t> mAnswerRecord(const TAnswer& answer);
std::vector<std::uint8_t> mFrameRecord(std::uint32_t sender, std::span<const std::uint8_t> message);

// The body of a record (without its length) read back; nothing when it is
// not one: a text without its zero byte, not UTF-8 or over its limit, a
// field missing, bytes left over, an empty message or one over the limit.
std::optional<THello> mReadHello(std::span<const std::uint8_t> body);
std::optional<TAnswer> mReadAnswer(std::span<const std::uint8_t> body);
std::optional<TFrame> mReadFrame(std::span<const std::uint8_t> body, std::size_t maxMessageBytes);

} // namespace CPeerWire

// Cuts a stream of bytes into records. Bytes come in whatever pieces the
// network gives; a record is handed out once all of it is there.
class CPeerRecordReader {
public:
    enum TNext {
        kNone,   // no whole record yet
        kRecord, // the next record's body
        kBroken, // a length of 0 or over the limit: nothing further can be read
    };

    explicit CPeerRecordReader(std::size_t maxRecordBytes) : m_limit(maxRecordBytes) {}

    void mSetLimit(std::size_t maxRecordBytes) { m_limit = maxRecordBytes; }
    void mAppend(std::span<const std::uint8_t> bytes);
    TNext mNext(std::vector<std::uint8_t>& body);
    // Bytes that belong to no record handed out yet.
    std::size_t mWaiting() const { return m_bytes.size() - m_start; }
    // Forgets every byte not handed out.
    void mDiscard()
    {
        m_bytes.clear();
        m_start = 0;
    }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_start = 0;
    std::size_t m_limit;
};

// What the transport tells its owner. Every call runs inside mPump.
class IPeerTransportOwner {
public:
    virtual ~IPeerTransportOwner() = default;

    // A join ended: seated at the table, or not with the reason.
    virtual void mOnJoined(bool connected, const std::string& error) = 0;
    // Whether the owner can take an arrival, a departure or a message now.
    virtual bool mCanReceive() const = 0;
    // On the host: a guest said hello and has its identifier.
    virtual void mOnArrival(std::uint32_t playerId, const std::string& name) = 0;
    // A message from the player with the identifier. The host relays a
    // guest's message to the other guests when this returns true.
    virtual bool mOnMessage(std::uint32_t sender, std::span<const std::uint8_t> message) = 0;
    // On the host a guest left; on a guest the host did, and with it the
    // table. The reason is empty when the player simply closed.
    virtual void mOnDeparture(std::uint32_t playerId, const std::string& name, const std::string& reason) = 0;
    // On the host, when a newcomer's hello finds every guest place taken:
    // the guest that gives its place (0 for none), and what it is told.
    virtual std::uint32_t mGuestToMakeWay(std::string& /*goodbye*/) { return 0; }
};

class CPeerTransport {
public:
    static constexpr int kDefaultPort = 2302;

    struct TOptions {
        int m_version = CPeerWire::kProtocolVersion;
        int m_maxGuests = 3;
        // A guest's hello, and the host's answer to a guest.
        std::int64_t m_helloTimeOutMs = 10000;
        // The first byte of a guest's hello.
        std::int64_t m_silentTimeOutMs = 3000;
        // Connecting to the host, on the worker thread.
        std::int64_t m_connectTimeOutMs = 10000;
        // Output waiting for one player, beyond which the player is dropped.
        std::size_t m_maxBacklogBytes = std::size_t{1} << 20;
        // Why a hello's name cannot join the table whose players have the
        // names given (the host's first), or "" when it can. None: a name
        // is refused only when it is a player's, in any case.
        std::function<std::string(const std::string& name, const std::vector<std::string>& atTable)> m_nameRefusal;
    };

    // The owner and the clock outlive the transport. No message of the
    // table is longer than maxMessageBytes.
    CPeerTransport(IPeerTransportOwner& owner, std::size_t maxMessageBytes, const CClock& clock = CClock::mSteady());
    CPeerTransport(IPeerTransportOwner& owner, std::size_t maxMessageBytes, const CClock& clock, TOptions options);
    ~CPeerTransport();

    CPeerTransport(const CPeerTransport&) = delete;
    CPeerTransport& operator=(const CPeerTransport&) = delete;

    // Opens a table: listens on the interface's address ("" for all
    // interfaces) and the port (0 for any free one); the host's own player
    // is named hostName. False, with the reason in mLastError, when it
    // cannot.
    bool mHost(std::string_view interfaceAddress, int port, std::string_view tableName,
               std::string_view hostName = {});
    // Starts joining the table of the host (an address or a host name) on
    // the port; the outcome reaches mOnJoined at a later pump. False at
    // once for a name or port that cannot be used.
    bool mJoin(std::string_view host, int port, std::string_view playerName);
    // Sends the message to every other player. False when it leaves for
    // nobody: not at a table, or a message that is empty or too long.
    bool mSend(std::span<const std::uint8_t> message);
    // On the host: the message to the one guest alone; false when that
    // guest is not at the table.
    bool mSendTo(std::uint32_t playerId, std::span<const std::uint8_t> message);
    // On the host: a guest's message passed on to the other guests, with
    // that guest's identifier as its sender.
    bool mRelay(std::uint32_t sender, std::span<const std::uint8_t> message);
    // Does whatever is waiting: connections, hellos, input, output,
    // time-outs and the handing over to the owner.
    void mPump();
    // Leaves the table and closes every socket. The owner hears nothing
    // more.
    void mClose();

    // The descriptors to watch for input.
    std::vector<int> mDescriptors() const;

    bool mIsHost() const { return m_listen.mIsOpen(); }
    bool mIsJoining() const;
    // Hosting, or seated at a host's table.
    bool mIsConnected() const;
    // The port a host listens on, 0 when not hosting.
    int mPort() const;
    std::uint32_t mMyId() const { return m_myId; }
    std::uint32_t mHostId() const { return m_hostId; }
    const std::string& mTableName() const { return m_tableName; }
    // Guests seated at the host's table.
    int mGuestCount() const;
    const std::string& mLastError() const { return m_lastError; }
    // Why the host turned this player away at the last join, in the host's
    // words; empty when the join did not reach a host that refused it.
    const std::string& mLastRefusal() const { return m_lastRefusal; }

private:
    struct TConnection;
    struct TJoinWork;
    struct TEvent {
        bool m_arrival = false;
        std::uint32_t m_playerId = 0;
        std::string m_name;
        std::string m_reason;
    };
    using TConnectionPtr = std::shared_ptr<TConnection>;

    // On the worker thread: resolves the host's name and connects to the
    // first of its addresses that answers, within the time-out.
    static void mConnectToHost(std::shared_ptr<TJoinWork> work, std::string host, int port, std::int64_t timeOutMs);
    void mAccept();
    void mFinishJoin();
    // Each returns false when the owner closed the transport meanwhile.
    bool mServe(const TConnectionPtr& connection);
    bool mDeliverEvents();
    bool mDeliverFrames(const TConnectionPtr& connection);
    // A newcomer over the limits of connections waiting for their hello
    // takes the place of one of them.
    void mMakeRoomFor(const TConnection& newcomer);
    // Reads a handshake record as far as it has come.
    CPeerRecordReader::TNext mReadHandshake(TConnection& connection, std::vector<std::uint8_t>& body);
    // On the host: the hello of a connection waiting for one, if it has
    // come, or the end of the wait.
    void mTakeWaitingHello(TConnection& connection);
    void mTakeHello(TConnection& connection, std::span<const std::uint8_t> body);
    // Why a hello's name cannot join the table, or "" when it can.
    std::string mNameRefusal(const std::string& name) const;
    // At a full table: the guest the owner names gives its place; false
    // when it names none.
    bool mMakeWayFor();
    // Queues the frame for every open guest the filter keeps; false when
    // it keeps none.
    template <class Filter>
    bool mQueueFrame(std::uint32_t sender, std::span<const std::uint8_t> message, Filter keep);
    bool mTakeAnswer(const TConnectionPtr& connection, std::span<const std::uint8_t> body);
    void mFailJoin(const std::string& error);
    enum TRead { kReadSome, kReadNothing, kReadEnded };
    // One read of what the socket holds.
    TRead mRead(TConnection& connection);
    void mQueueOutput(TConnection& connection, const std::vector<std::uint8_t>& record);
    void mFlush(TConnection& connection);
    // Ends a connection: a seated player's departure goes to the owner with
    // the reason; the player hears the goodbye when one is given.
    void mDrop(TConnection& connection, const std::string& reason, const std::string& goodbye);
    void mRefuse(TConnection& connection, const std::string& reason);
    void mSweep();
    bool mCanDeliver() const;

    IPeerTransportOwner& m_owner;
    std::size_t m_maxMessage;
    const CClock& m_clock;
    TOptions m_options;
    CFileDescriptor m_listen;
    std::vector<TConnectionPtr> m_connections;
    std::shared_ptr<TJoinWork> m_join;
    std::deque<TEvent> m_events;
    std::uint32_t m_myId = 0;
    std::uint32_t m_hostId = 0;
    std::uint32_t m_nextId = 2;
    std::string m_tableName;
    std::string m_playerName;
    std::string m_joinTarget; // "host port N", for the messages of a join
    std::string m_lastError;
    std::string m_lastRefusal;
    // Counts the closes, so that a pump notices the owner closing it.
    std::uint64_t m_generation = 0;
};
