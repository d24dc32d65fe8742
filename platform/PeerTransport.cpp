/*
 * Carries whole messages between a host and its guests over TCP without blocking the caller:
 * sockets are non-blocking and mPump moves everything on. Received bytes collect in a connection's
 * reader, which cuts them into records with a length in front; a hello and an answer come first,
 * then frames with a sender id. The host gives out the ids and can pass a guest's message on to
 * the others. Name lookup and connecting run on a worker thread that reports through a shared work
 * object. Callbacks may close the transport, which the pump notices by a changed m_generation.
 */
#include "platform/PeerTransport.h"

#include "platform/LittleEndian.h"
#include "platform/TextEncoding.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// ---- The records of the wire ----

namespace {

// A protocol name is ours or another program's; either fits in this.
constexpr std::size_t kMaxProtocolBytes = 32;

// Grows the vector first and then writes into the new bytes at its end; width has to be 1 to 4.
// PutUnsigned(out, 2, 0x0102) appends 02 01, and any higher bytes of the value are dropped.
void PutUnsigned(std::vector<std::uint8_t>& out, int width, std::uint32_t value)
{
    out.resize(out.size() + static_cast<std::size_t>(width));
    CUt::mPutLittleEndian(out.data() + out.size() - width, width, value);
}

void PutU16(std::vector<std::uint8_t>& out, unsigned value)
{
    PutUnsigned(out, 2, value);
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    PutUnsigned(out, 4, value);
}

// The text as its field keeps it, and its zero byte.
void PutText(std::vector<std::uint8_t>& out, std::string_view text, std::size_t maxBytes)
{
    text = CUt::mTextForField(text, maxBytes);
    out.insert(out.end(), text.begin(), text.end());
    // CBodyReader::mText finds the end of the text by this byte and steps over it.
    out.push_back(0);
}

// A record: its body with the body's length in front.
std::vector<std::uint8_t> Record(const std::vector<std::uint8_t>& body)
{
    // The length counts the body alone: a body of 5 bytes gets 05 00 00 00 in front and makes a
    // record of 9 bytes.
    std::vector<std::uint8_t> record;
    record.reserve(body.size() + 4);
    PutU32(record, static_cast<std::uint32_t>(body.size()));
    record.insert(record.end(), body.begin(), body.end());
    return record;
}

// Reads the fields of a body in order; any field that is not there, or a
// text that breaks its rules, makes the whole body unreadable.
class CBodyReader {
public:
    // Keeps a view, not a copy, so the bytes of the body must outlive the reader.
    explicit CBodyReader(std::span<const std::uint8_t> body) : m_body(body) {}

    std::optional<std::uint32_t> mU32() { return mUnsigned(4); }
    std::optional<std::uint32_t> mU16() { return mUnsigned(2); }
    // Takes the bytes up to the next zero byte, which has to be there. maxBytes does not count
    // that byte. A text that is too long or not UTF-8 gives nothing and leaves m_at where it was;
    // "ab" with its zero byte moves it by 3.
    std::optional<std::string> mText(std::size_t maxBytes)
    {
        const auto rest = m_body.subspan(m_at);
        const auto zero = std::find(rest.begin(), rest.end(), std::uint8_t{0});
        if (zero == rest.end())
            return std::nullopt;
        std::string text(rest.begin(), zero);
        if (text.size() > maxBytes || !CUt::mIsUtf8(text))
            return std::nullopt;
        m_at += text.size() + 1;
        return text;
    }
    // A view into the body, possibly empty; whoever keeps it longer than the body has to copy it,
    // as mReadFrame does.
    std::span<const std::uint8_t> mRest()
    {
        const auto rest = m_body.subspan(m_at);
        m_at = m_body.size();
        return rest;
    }
    bool mAtEnd() const { return m_at == m_body.size(); }

private:
    std::optional<std::uint32_t> mUnsigned(std::size_t width)
    {
        // m_at never passes the end of the body, so this subtraction cannot wrap around.
        if (m_body.size() - m_at < width)
            return std::nullopt;
        const std::uint32_t value = CUt::mGetLittleEndian(m_body.data() + m_at, static_cast<int>(width));
        m_at += width;
        return value;
    }

    std::span<const std::uint8_t> m_body;
    std::size_t m_at = 0;
};

} // namespace

// With protocol "P", version 3 and name "Al", and both texts left as they are by mTextForField,
// the body is 50 00 03 00 41 6C 00: 7 bytes, or 11 with the length in front.
std::vector<std::uint8_t> CPeerWire::mHelloRecord(const THello& hello)
{
    std::vector<std::uint8_t> body;
    PutText(body, hello.m_protocol, kMaxProtocolBytes);
    // Two bytes on the wire, so only versions from 0 to 65535 arrive unchanged.
    PutU16(body, static_cast<unsigned>(hello.m_version));
    PutText(body, hello.m_name, kMaxNameBytes);
    return Record(body);
}

std::vector<std::uint8_t> CPeerWire::mAnswerRecord(const TAnswer& answer)
{
    std::vector<std::uint8_t> body;
    PutText(body, answer.m_protocol, kMaxProtocolBytes);
    PutU16(body, static_cast<unsigned>(answer.m_version));
    PutU32(body, answer.m_yourId);
    PutU32(body, answer.m_hostId);
    // The same field carries the reason of a refusal or the name of the table, hence the two
    // limits.
    PutText(body, answer.m_text, answer.mIsRefusal() ? kMaxReasonBytes : kMaxNameBytes);
    return Record(body);
}

// The length counts the four bytes of the sender too: a message of 10 bytes gives the length 14
// and a record of 18 bytes. That is why the reader of an open connection gets the limit 4 +
// m_maxMessage.
std::vector<std::uint8_t> CPeerWire::mFrameRecord(std::uint32_t sender, std::span<const std::uint8_t> message)
{
    std::vector<std::uint8_t> record;
    record.reserve(message.size() + 8);
    PutU32(record, static_cast<std::uint32_t>(message.size() + 4));
    PutU32(record, sender);
    record.insert(record.end(), message.begin(), message.end());
    return record;
}

std::optional<CPeerWire::THello> CPeerWire::mReadHello(std::span<const std::uint8_t> body)
{
    CBodyReader reader(body);
    THello hello;
    // All fields are read in the order of the wire before any is tested. A failed read does not
    // move the reader, so the reads after it may return nonsense; the test below then throws
    // everything away. Bytes left over at the end also make the hello unreadable.
    auto protocol = reader.mText(kMaxProtocolBytes);
    auto version = reader.mU16();
    auto name = reader.mText(kMaxNameBytes);
    if (!protocol || !version || !name || !reader.mAtEnd())
        return std::nullopt;
    hello.m_protocol = std::move(*protocol);
    hello.m_version = static_cast<int>(*version);
    hello.m_name = std::move(*name);
    return hello;
}

std::optional<CPeerWire::TAnswer> CPeerWire::mReadAnswer(std::span<const std::uint8_t> body)
{
    CBodyReader reader(body);
    TAnswer answer;
    auto protocol = reader.mText(kMaxProtocolBytes);
    auto version = reader.mU16();
    auto yourId = reader.mU32();
    auto hostId = reader.mU32();
    // Read with the limit of a reason; the limit of a name is checked below, once the answer is
    // known not to be a refusal.
    auto text = reader.mText(kMaxReasonBytes);
    if (!protocol || !version || !yourId || !hostId || !text || !reader.mAtEnd())
        return std::nullopt;
    answer.m_protocol = std::move(*protocol);
    answer.m_version = static_cast<int>(*version);
    answer.m_yourId = *yourId;
    answer.m_hostId = *hostId;
    answer.m_text = std::move(*text);
    // A seated guest knows the host, and the table's name is a name.
    if (!answer.mIsRefusal() && (answer.m_hostId == 0 || answer.m_text.size() > kMaxNameBytes))
        return std::nullopt;
    return answer;
}

// Needs at least one byte of message, so a body of 4 bytes or fewer gives nothing. The message is
// copied, and the caller may reuse the body's buffer while the frame lives on.
std::optional<CPeerWire::TFrame> CPeerWire::mReadFrame(std::span<const std::uint8_t> body, std::size_t maxMessageBytes)
{
    CBodyReader reader(body);
    auto sender = reader.mU32();
    if (!sender)
        return std::nullopt;
    const auto message = reader.mRest();
    if (message.empty() || message.size() > maxMessageBytes)
        return std::nullopt;
    return TFrame{*sender, std::vector<std::uint8_t>(message.begin(), message.end())};
}

// ---- Cutting the stream into records ----

void CPeerRecordReader::mAppend(std::span<const std::uint8_t> bytes)
{
    // Drop what was handed out before the buffer grows again.
    if (m_start > 0 && m_start == m_bytes.size()) {
        m_bytes.clear();
        m_start = 0;
    } else if (m_start >= 4096) {
        // Erasing moves the unread bytes to the front, so it waits until 4096 bytes or more are
        // used up instead of happening after every record.
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_start));
        m_start = 0;
    }
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

// Consumes nothing until a record has come whole, so the next call starts at the same length
// field. With 03 00 00 00 61 62 waiting it returns kNone; one more byte gives a body of 3 bytes
// and moves m_start by 7. kBroken consumes nothing either.
CPeerRecordReader::TNext CPeerRecordReader::mNext(std::vector<std::uint8_t>& body)
{
    if (mWaiting() < 4)
        return kNone;
    const std::uint32_t length = CUt::mGetLittleEndian(m_bytes.data() + m_start, 4);
    // Tested before the body has arrived, so a length over the limit is turned down at once
    // instead of having its bytes collected.
    if (length == 0 || length > m_limit)
        return kBroken;
    // At least 4 bytes are waiting here, so the subtraction cannot go below zero.
    if (mWaiting() - 4 < length)
        return kNone;
    const auto first = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_start + 4);
    body.assign(first, first + static_cast<std::ptrdiff_t>(length));
    m_start += 4 + length;
    return kRecord;
}

// ---- The transport ----

namespace {

// Reads of one connection in one pump: a busy player cannot starve the
// others or the interface.
constexpr int kReadsPerPump = 16;
// Together with kReadsPerPump this bounds one round of reading from a connection: 16 reads of
// 16384 bytes make 262144 bytes.
constexpr std::size_t kReadBytes = 16384;
// Connections that have not said hello yet, in all and from one address.
// A newcomer over either limit takes the place of the oldest of them (one
// that has sent nothing before one that is slow), which hears that the
// table is busy: a handful of silent or slow connections never keeps a
// player who says hello out.
constexpr std::size_t kMaxWaitingHellos = 8;
// Half of kMaxWaitingHellos, so one address alone cannot take all the waiting places.
constexpr std::size_t kMaxWaitingPerAddress = 4;
// Refused connections still reading their reason; beyond these the oldest
// is closed at once, so that a flood of connections holds no more sockets.
constexpr std::size_t kMaxClosing = 32;
// Connections taken in one pump; the rest wait for the next.
constexpr int kAcceptsPerPump = 64;
constexpr const char* kBusy = "The table is busy; try again.";
// How long a refused or dropped player gets to read the reason.
constexpr std::int64_t kLingerMs = 2000;

std::string SystemText(int error)
{
    return std::generic_category().message(error);
}

// Rounds up to whole seconds: 1500 gives "2 seconds", and so does 2000.
std::string SecondsText(std::int64_t ms)
{
    return std::to_string((ms + 999) / 1000) + " seconds";
}

// Turns off Nagle's algorithm, so a small record goes out at once instead of waiting until earlier
// data is acknowledged. The result is not checked, since the connection works without the option
// too.
void SetNoDelay(int socket)
{
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// The address a connection comes from, without its port; an IPv4 address
// on an IPv6 socket counts as the IPv4 address.
std::string AddressOf(const sockaddr_storage& from)
{
    if (from.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(from);
        // The raw bytes of the address, not readable text: the string is there to be compared in
        // mMakeRoomFor.
        return std::string(reinterpret_cast<const char*>(&in.sin_addr), sizeof in.sin_addr);
    }
    if (from.ss_family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(from);
        const auto* bytes = reinterpret_cast<const char*>(&in6.sin6_addr);
        // A mapped address holds the four IPv4 bytes from offset 12 on, so a computer gives the
        // same 4-byte string whether it comes in over an IPv4 or an IPv6 socket.
        if (IN6_IS_ADDR_V4MAPPED(&in6.sin6_addr))
            return std::string(bytes + 12, 4);
        return std::string(bytes, sizeof in6.sin6_addr);
    }
    // Connections of any other family share the empty string and so count as one address.
    return {};
}

} // namespace

// One socket and what is known of its other side. On the host the states run from kAwaitingHello
// through kOpen and kClosing to kGone, on a guest from kAwaitingAnswer through kOpen to kGone;
// steps may be left out, but none is taken back. Connections are held by shared pointers, so one
// that leaves the list during a callback stays valid for the code still serving it.
struct CPeerTransport::TConnection {
    enum TState {
        kAwaitingHello,  // a guest on the host, before its hello
        kAwaitingAnswer, // the host on a guest, before its answer
        kOpen,
        kClosing, // the reason is on its way; the rest is read and dropped
        // Finished, and waiting for mSweep to take it off the list.
        kGone,
    };

    TConnection(CFileDescriptor socket, TState state, std::int64_t now)
        : m_socket(std::move(socket)), m_state(state), m_since(now)
    {
    }

    CFileDescriptor m_socket;
    TState m_state;
    // When the present wait began, in the clock's milliseconds: set on creation and again on
    // entering kClosing. The time-outs for hello, answer and lingering count from it.
    std::int64_t m_since;
    // The id of the player on the other side: given out by mTakeHello on the host, the host's own
    // id on a guest, 0 until the handshake has succeeded.
    std::uint32_t m_id = 0;
    std::string m_name;
    std::string m_address; // on the host: where a guest connects from
    bool m_heard = false;  // a byte has come from the other side
    // A connection may send no record larger than a handshake until it is open; then mSetLimit
    // makes room for frames.
    CPeerRecordReader m_reader{CPeerWire::kMaxHandshakeBytes};
    // The bytes from m_outputStart on are still to be sent. mFlush moves the start forward instead
    // of erasing after each send.
    std::vector<std::uint8_t> m_output;
    std::size_t m_outputStart = 0;
    bool m_ended = false;   // the other side closed, or the connection failed
    std::string m_endError; // why it failed; empty for a plain close
    // Keeps later pumps from shutting the sending side down again.
    bool m_shutDown = false;

    std::size_t mBacklog() const { return m_output.size() - m_outputStart; }
};

// The join's worker and the transport share this; whichever lets go last
// frees it. The worker's only way back is the wake pipe.
struct CPeerTransport::TJoinWork {
    // Guards m_done, m_socket and m_error. m_cancelled is atomic, and both ends of the pipe are
    // set before the worker starts, so these need no lock.
    std::mutex m_lock;
    bool m_done = false;
    std::atomic<bool> m_cancelled{false};
    CFileDescriptor m_socket;
    std::string m_error;
    CFileDescriptor m_wakeRead;
    CFileDescriptor m_wakeWrite;
};

// Runs on a detached thread and touches the work object alone, because the transport may be gone
// before it ends. The addresses found are tried in turn until one connects. They share one
// deadline, which starts after the name lookup, so timeOutMs does not limit the lookup itself.
// When none connects, the error kept is that of the last address tried.
void CPeerTransport::mConnectToHost(std::shared_ptr<TJoinWork> work, std::string host, int port,
                                    std::int64_t timeOutMs)
{
    const std::string where = "Could not connect to " + host + " port " + std::to_string(port) + ": ";
    CFileDescriptor connected;
    std::string error;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (status != 0) {
        // Only EAI_SYSTEM leaves its reason in errno; the other codes have texts of their own.
        error = "Could not find the host \"" + host +
                "\": " + (status == EAI_SYSTEM ? SystemText(errno) : std::string(::gai_strerror(status))) + ".";
    } else {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeOutMs);
        for (const addrinfo* a = found; a != nullptr && !connected.mIsOpen() && !work->m_cancelled; a = a->ai_next) {
            CFileDescriptor s(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
            if (!s.mIsOpen()) {
                error = where + SystemText(errno) + ".";
                continue;
            }
            if (::connect(s.mGet(), a->ai_addr, a->ai_addrlen) != 0) {
                // With a non-blocking socket, EINPROGRESS is no failure: the connect goes on by
                // itself, and the loop below waits for its outcome.
                if (errno != EINPROGRESS) {
                    error = where + SystemText(errno) + ".";
                    continue;
                }
                // Stands unless poll reports the socket, so running out of time reads as a
                // time-out.
                int outcome = ETIMEDOUT;
                while (!work->m_cancelled) {
                    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                          deadline - std::chrono::steady_clock::now())
                                          .count();
                    if (left <= 0)
                        break;
                    pollfd p{s.mGet(), POLLOUT, 0};
                    // Waits in slices of at most 100 ms, so that a cancelled join is noticed soon;
                    // with 30 ms left it waits 30.
                    if (::poll(&p, 1, static_cast<int>(std::min<long long>(left, 100))) > 0) {
                        // A socket is reported when the connect has failed as well as when it has
                        // succeeded. SO_ERROR tells which, with 0 for success.
                        socklen_t size = sizeof outcome;
                        if (::getsockopt(s.mGet(), SOL_SOCKET, SO_ERROR, &outcome, &size) != 0)
                            outcome = errno;
                        break;
                    }
                }
                if (outcome != 0) {
                    error = where +
                            (outcome == ETIMEDOUT ? "no answer within " + SecondsText(timeOutMs) : SystemText(outcome)) +
                            ".";
                    continue;
                }
            }
            connected = std::move(s);
        }
        ::freeaddrinfo(found);
    }
    {
        // The result is handed over before the pipe is written, so a pump woken by the byte finds
        // m_done set.
        std::lock_guard guard(work->m_lock);
        work->m_socket = std::move(connected);
        work->m_error = std::move(error);
        work->m_done = true;
    }
    const char byte = 1;
    // Wakes whoever polls the read end. The work object holds that end as well, so the write
    // raises no SIGPIPE even when the transport has let go of the join.
    [[maybe_unused]] const auto written = ::write(work->m_wakeWrite.mGet(), &byte, 1);
}

CPeerTransport::CPeerTransport(IPeerTransportOwner& owner, std::size_t maxMessageBytes, const CClock& clock)
    : CPeerTransport(owner, maxMessageBytes, clock, TOptions{})
{
}

CPeerTransport::CPeerTransport(IPeerTransportOwner& owner, std::size_t maxMessageBytes, const CClock& clock,
                               TOptions options)
    : m_owner(owner), m_maxMessage(maxMessageBytes), m_clock(clock), m_options(options)
{
}

CPeerTransport::~CPeerTransport()
{
    mClose();
}

// Ends everything at once: a running join is cancelled, the connections are let go and undelivered
// events are forgotten, with no goodbye to the players and no call to the owner. The raised
// m_generation tells a pump further up the call stack that its state is gone. m_lastError,
// m_lastRefusal and m_playerName are kept.
void CPeerTransport::mClose()
{
    ++m_generation;
    if (m_join) {
        // The worker has its own reference to the work object. It sees the flag at its next check
        // and can still store its result, which nobody collects.
        m_join->m_cancelled = true;
        m_join.reset();
    }
    m_connections.clear();
    m_listen.mClose();
    m_events.clear();
    m_myId = m_hostId = 0;
    // 1 is the host and 0 stands for no player, so the guests are numbered from 2.
    m_nextId = 2;
    m_tableName.clear();
}

// Closes any earlier table or join first, even when the new table then cannot be opened. Port 0 is
// accepted and lets the system choose a free port, which mPort then tells. The socket goes into
// m_listen as one of the last steps, so each failure returns with no table open.
bool CPeerTransport::mHost(std::string_view interfaceAddress, int port, std::string_view tableName,
                           std::string_view hostName)
{
    mClose();
    m_lastError.clear();
    m_playerName = std::string(CUt::mTextForField(hostName, CPeerWire::kMaxNameBytes));
    if (port < 0 || port > 65535) {
        m_lastError = "The port must be a number from 1 to 65535.";
        return false;
    }
    const std::string where = "Could not open the table on " +
                              (interfaceAddress.empty() ? std::string() : std::string(interfaceAddress) + " ") +
                              "port " + std::to_string(port) + ": ";
    CFileDescriptor listen;
    if (interfaceAddress.empty()) {
        // Every interface, IPv6 and IPv4 on one socket where the system has
        // IPv6, else IPv4 alone.
        listen = CFileDescriptor(::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (listen.mIsOpen()) {
            // With IPV6_V6ONLY off, the socket takes IPv4 connections as well; they arrive with
            // mapped addresses, which AddressOf turns back.
            const int off = 0;
            // SO_REUSEADDR lets a table open on its port again while connections of the last one
            // are still in TIME_WAIT.
            const int on = 1;
            ::setsockopt(listen.mGet(), IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
            ::setsockopt(listen.mGet(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            sockaddr_in6 any{};
            any.sin6_family = AF_INET6;
            any.sin6_addr = in6addr_any;
            any.sin6_port = htons(static_cast<std::uint16_t>(port));
            if (::bind(listen.mGet(), reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
                m_lastError = where + SystemText(errno) + ".";
                return false;
            }
        } else {
            // Reached only when the system gives no IPv6 socket; a bind that fails above ends the
            // call instead.
            listen = CFileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            if (!listen.mIsOpen()) {
                m_lastError = where + SystemText(errno) + ".";
                return false;
            }
            const int on = 1;
            ::setsockopt(listen.mGet(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            sockaddr_in any{};
            any.sin_family = AF_INET;
            any.sin_addr.s_addr = htonl(INADDR_ANY);
            any.sin_port = htons(static_cast<std::uint16_t>(port));
            if (::bind(listen.mGet(), reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
                m_lastError = where + SystemText(errno) + ".";
                return false;
            }
        }
    } else {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        // AI_NUMERICHOST accepts nothing but a literal address, so no name lookup can hold up the
        // caller here, and a host name is reported as an error.
        hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST | AI_NUMERICSERV;
        addrinfo* found = nullptr;
        const std::string address(interfaceAddress);
        if (::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
            m_lastError = "\"" + address + "\" is not the address of a network interface.";
            return false;
        }
        listen = CFileDescriptor(::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        const int on = 1;
        const bool bound = listen.mIsOpen() &&
                           ::setsockopt(listen.mGet(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
                           ::bind(listen.mGet(), found->ai_addr, found->ai_addrlen) == 0;
        // The chain above stops at the first call that fails, so errno is still that call's. It is
        // saved before freeaddrinfo can change it.
        const int error = errno;
        ::freeaddrinfo(found);
        if (!bound) {
            m_lastError = where + SystemText(error) + ".";
            return false;
        }
    }
    // Room for a burst of connections: the limits above sort them out.
    if (::listen(listen.mGet(), 64) != 0) {
        m_lastError = where + SystemText(errno) + ".";
        return false;
    }
    m_listen = std::move(listen);
    // The host is a player with an id of its own, which mSend puts into its frames and mTakeHello
    // tells each guest.
    m_myId = m_hostId = 1;
    m_tableName = std::string(CUt::mTextForField(tableName, CPeerWire::kMaxNameBytes));
    return true;
}

// Only starts the join: true means that the worker is running, and the outcome comes later from
// mPump through mOnJoined. On the way mFinishJoin takes over the socket and sends the hello, and
// mTakeAnswer reads what the host says to it. When this returns false the reason is in m_lastError
// and mOnJoined is not called.
bool CPeerTransport::mJoin(std::string_view host, int port, std::string_view playerName)
{
    mClose();
    m_lastError.clear();
    m_lastRefusal.clear();
    m_playerName = std::string(CUt::mTextForField(playerName, CPeerWire::kMaxNameBytes));
    if (m_playerName.empty()) {
        m_lastError = "A player needs a name to join a table.";
        return false;
    }
    // The worker passes the host on as a C string, which a zero byte would cut short, so that
    // another name would be looked up.
    if (host.empty() || host.find('\0') != std::string_view::npos) {
        m_lastError = "The address of the host is missing.";
        return false;
    }
    if (port < 1 || port > 65535) {
        m_lastError = "The port must be a number from 1 to 65535.";
        return false;
    }
    auto work = std::make_shared<TJoinWork>();
    int pipe[2];
    // The pipe must not block: mFinishJoin reads it until it is empty, on the caller's thread.
    if (::pipe2(pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        m_lastError = "Could not start joining the table: " + SystemText(errno) + ".";
        return false;
    }
    work->m_wakeRead = CFileDescriptor(pipe[0]);
    work->m_wakeWrite = CFileDescriptor(pipe[1]);
    m_joinTarget = std::string(host) + " port " + std::to_string(port);
    // Resolving a name cannot be interrupted, so the worker is left to
    // finish on its own; it keeps what it writes to alive until then.
    std::thread(mConnectToHost, work, std::string(host), port, m_options.m_connectTimeOutMs).detach();
    m_join = std::move(work);
    return true;
}

// A join has two halves: m_join exists while the worker connects, and after that a connection in
// kAwaitingAnswer stands for it.
bool CPeerTransport::mIsJoining() const
{
    if (m_join)
        return true;
    return std::any_of(m_connections.begin(), m_connections.end(), [](const TConnectionPtr& c) {
        return c->m_state == TConnection::kAwaitingAnswer;
    });
}

// A host counts as connected even before the first guest has come.
bool CPeerTransport::mIsConnected() const
{
    if (mIsHost())
        return true;
    return std::any_of(m_connections.begin(), m_connections.end(),
                       [](const TConnectionPtr& c) { return c->m_state == TConnection::kOpen; });
}

// Asks the socket instead of remembering the argument of mHost, so a table opened with port 0
// gives the number the system chose. 0 means that there is no table.
int CPeerTransport::mPort() const
{
    if (!m_listen.mIsOpen())
        return 0;
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (::getsockname(m_listen.mGet(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return 0;
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}

// Counts open guests only: connections still waiting for their hello, or closing, take no place at
// the table.
int CPeerTransport::mGuestCount() const
{
    if (!mIsHost())
        return 0;
    return static_cast<int>(std::count_if(m_connections.begin(), m_connections.end(),
                                          [](const TConnectionPtr& c) { return c->m_state == TConnection::kOpen; }));
}

// A snapshot: pumping, closing, hosting or joining can open and close descriptors, so the list is
// to be fetched anew before each wait.
std::vector<int> CPeerTransport::mDescriptors() const
{
    std::vector<int> descriptors;
    if (m_listen.mIsOpen())
        descriptors.push_back(m_listen.mGet());
    if (m_join)
        descriptors.push_back(m_join->m_wakeRead.mGet());
    // While the owner cannot receive, mDeliverFrames leaves the data of open connections unread.
    // Their descriptors would stay ready and make each wait return at once, so they are left out.
    // Handshakes and closings go on regardless and stay in.
    const bool receiving = m_owner.mCanReceive();
    for (const TConnectionPtr& c : m_connections) {
        if (c->m_state == TConnection::kGone || (c->m_state == TConnection::kOpen && !receiving))
            continue;
        descriptors.push_back(c->m_socket.mGet());
    }
    return descriptors;
}

// True means that the message was accepted, not that anyone has received it: a host without guests
// gets true as well. A guest's message goes to the host alone, which decides whether the others
// see it.
bool CPeerTransport::mSend(std::span<const std::uint8_t> message)
{
    if (message.empty() || message.size() > m_maxMessage || !mIsConnected())
        return false;
    // The host stamps its own; a guest's sender field is the host's to fill.
    mQueueFrame(mIsHost() ? m_myId : 0, message, [](const TConnection&) { return true; });
    return true;
}

// Unlike mSend, this returns false when nobody matches, that is when no open guest has the id.
bool CPeerTransport::mSendTo(std::uint32_t playerId, std::span<const std::uint8_t> message)
{
    if (message.empty() || message.size() > m_maxMessage || !mIsHost())
        return false;
    return mQueueFrame(m_myId, message, [playerId](const TConnection& c) { return c.m_id == playerId; });
}

// The frame carries the id of the first sender, not the host's, and goes to all open guests but
// that one. The result is therefore false when the sender is the only guest.
bool CPeerTransport::mRelay(std::uint32_t sender, std::span<const std::uint8_t> message)
{
    if (message.empty() || message.size() > m_maxMessage || !mIsHost())
        return false;
    return mQueueFrame(sender, message, [sender](const TConnection& c) { return c.m_id != sender; });
}

// Builds the record once and queues it for each open connection that the filter accepts. True
// means that at least one was accepted, even if mQueueOutput then dropped it for its backlog.
template <class Filter>
bool CPeerTransport::mQueueFrame(std::uint32_t sender, std::span<const std::uint8_t> message, Filter keep)
{
    const auto record = CPeerWire::mFrameRecord(sender, message);
    bool queued = false;
    for (const TConnectionPtr& c : std::vector<TConnectionPtr>(m_connections)) {
        if (c->m_state == TConnection::kOpen && keep(*c)) {
            mQueueOutput(*c, record);
            queued = true;
        }
    }
    return queued;
}

// One round of work: the result of a join, newcomers, each connection in turn, then the sweep and
// the events. Time-outs are checked and unsent output is tried again only when this runs, so it
// has to be called from time to time even when no descriptor is ready. A callback that closes the
// transport ends the round at once.
void CPeerTransport::mPump()
{
    // mFinishJoin can report a failed join to the owner, who may close or start another join from
    // there. The number has then changed, and the rest of this round would work on the new state.
    const std::uint64_t generation = m_generation;
    if (m_join) {
        mFinishJoin();
        if (generation != m_generation)
            return;
    }
    if (m_listen.mIsOpen())
        mAccept();
    // Goes over a copy, because a callback under mServe may clear m_connections. The copied
    // pointers keep the connections alive until the loop is left.
    for (const TConnectionPtr& c : std::vector<TConnectionPtr>(m_connections)) {
        if (!mServe(c))
            return;
    }
    // Dropping a connection only marks it kGone. It comes off the list here, after the loop over
    // the connections.
    mSweep();
    mDeliverEvents();
}

// Queued arrivals and departures go first; otherwise a message could reach the owner before the
// arrival of the player who sent it.
bool CPeerTransport::mCanDeliver() const
{
    return m_events.empty() && m_owner.mCanReceive();
}

void CPeerTransport::mAccept()
{
    for (int accepted = 0; accepted < kAcceptsPerPump; ++accepted) {
        sockaddr_storage from{};
        socklen_t size = sizeof from;
        CFileDescriptor socket(
            ::accept4(m_listen.mGet(), reinterpret_cast<sockaddr*>(&from), &size, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!socket.mIsOpen())
            return; // nothing waiting, or the connection gave up before we took it
        SetNoDelay(socket.mGet());
        auto connection =
            std::make_shared<TConnection>(std::move(socket), TConnection::kAwaitingHello, m_clock.mNowMs());
        connection->m_address = AddressOf(from);
        // Done before the newcomer is on the list, so that it is neither counted nor chosen to
        // leave.
        mMakeRoomFor(*connection);
        m_connections.push_back(std::move(connection));
    }
}

// Keeps both limits by refusing at most one waiting connection. The newcomer still needs a place,
// so 4 waiting from its address, or 8 in all, are already too many. When its own address is at the
// limit, one from that address has to go, otherwise one from all. With 8 waiting, 2 of them from
// the newcomer's address, the choice is among all 8.
void CPeerTransport::mMakeRoomFor(const TConnection& newcomer)
{
    // With nullptr the address does not matter. New connections are added at the end of
    // m_connections, so the result is in the order of arrival.
    const auto waiting = [this](const std::string* address) {
        std::vector<TConnection*> found;
        for (const TConnectionPtr& c : m_connections)
            if (c->m_state == TConnection::kAwaitingHello && (address == nullptr || c->m_address == *address))
                found.push_back(c.get());
        return found;
    };
    if (waiting(nullptr).size() >= kMaxWaitingHellos || waiting(&newcomer.m_address).size() >= kMaxWaitingPerAddress) {
        // Hellos that have come meanwhile are taken first.
        for (TConnection* c : waiting(nullptr))
            mTakeWaitingHello(*c);
    }
    // Counted anew, since taking the hellos above may have freed enough places that nobody has to
    // go.
    auto candidates = waiting(&newcomer.m_address);
    if (candidates.size() < kMaxWaitingPerAddress) {
        candidates = waiting(nullptr);
        if (candidates.size() < kMaxWaitingHellos)
            candidates.clear();
    }
    if (!candidates.empty()) {
        // In the order they came: the oldest that has sent nothing, else the oldest.
        const auto silent = std::find_if(candidates.begin(), candidates.end(), [](const TConnection* c) {
            return !c->m_heard;
        });
        mRefuse(silent != candidates.end() ? **silent : *candidates.front(), kBusy);
    }
    // Refused connections beyond their number are closed, the oldest first.
    std::size_t closing = 0;
    // Counting from the newest back leaves the latest 32 their time to read the reason; the 33rd
    // and those before it are closed now.
    for (auto it = m_connections.rbegin(); it != m_connections.rend(); ++it) {
        TConnection& c = **it;
        if (c.m_state == TConnection::kClosing && ++closing > kMaxClosing) {
            mFlush(c);
            // What the player sent is read first, so that the close does not
            // throw away the reason on its way.
            for (int reads = 0; reads < kReadsPerPump && mRead(c) == kReadSome; ++reads)
                c.m_reader.mDiscard();
            c.m_state = TConnection::kGone;
            c.m_socket.mClose();
        }
    }
}

void CPeerTransport::mFinishJoin()
{
    char drain[16];
    // Emptied before m_done is looked at: a byte that comes later stays in the pipe and wakes the
    // next pump. In the other order the worker could finish in between and its wake-up would be
    // thrown away.
    while (::read(m_join->m_wakeRead.mGet(), drain, sizeof drain) > 0) {
    }
    CFileDescriptor socket;
    std::string error;
    {
        std::lock_guard guard(m_join->m_lock);
        if (!m_join->m_done)
            return;
        socket = std::move(m_join->m_socket);
        error = std::move(m_join->m_error);
    }
    // Has to come after the block above: the guard unlocks a mutex inside the work object, and
    // this may free that object.
    m_join.reset();
    if (!socket.mIsOpen()) {
        mFailJoin(error);
        return;
    }
    SetNoDelay(socket.mGet());
    // The time allowed for the answer starts here, so a slow lookup or connect does not use it up.
    auto host = std::make_shared<TConnection>(std::move(socket), TConnection::kAwaitingAnswer, m_clock.mNowMs());
    m_connections.push_back(host);
    CPeerWire::THello hello;
    hello.m_version = m_options.m_version;
    hello.m_name = m_playerName;
    mQueueOutput(*host, CPeerWire::mHelloRecord(hello));
}

// Clears the connections before the callback, so the owner may start another join from within it.
// Callers have to compare m_generation afterwards, and a reference to a connection stays good only
// because the pump's copy of the list still holds it.
void CPeerTransport::mFailJoin(const std::string& error)
{
    m_lastError = error;
    m_connections.clear();
    m_owner.mOnJoined(false, error);
}

// Does one successful recv at most; the callers limit how often they call. kReadNothing means that
// nothing is waiting now, kReadEnded that nothing more will come. Records that are already in the
// reader can still be taken after the end.
CPeerTransport::TRead CPeerTransport::mRead(TConnection& connection)
{
    if (connection.m_ended)
        return kReadEnded;
    std::uint8_t buffer[kReadBytes];
    for (;;) {
        const ssize_t got = ::recv(connection.m_socket.mGet(), buffer, sizeof buffer, 0);
        if (got > 0) {
            connection.m_heard = true;
            connection.m_reader.mAppend(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(got)));
            return kReadSome;
        }
        if (got == 0) {
            connection.m_ended = true;
            return kReadEnded;
        }
        // A signal came before any data, which says nothing about the connection, so the read is
        // tried again.
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return kReadNothing;
        connection.m_ended = true;
        connection.m_endError = SystemText(errno) + ".";
        return kReadEnded;
    }
}

// Tries to send at once, so the backlog holds only what the socket would not take. A connection
// that would pass the limit is dropped: with a limit of 100 and 80 bytes waiting, a record of 20
// still fits and one of 30 ends it. The state may thus have changed when this returns.
void CPeerTransport::mQueueOutput(TConnection& connection, const std::vector<std::uint8_t>& record)
{
    if (connection.m_state == TConnection::kGone || connection.m_ended)
        return;
    if (connection.mBacklog() + record.size() > m_options.m_maxBacklogBytes) {
        // No goodbye is given, since a connection that takes no more output would not take that
        // either; mDrop then closes it at once.
        mDrop(connection,
              mIsHost() ? connection.m_name + " stopped taking the table's messages."
                        : std::string("The host stopped taking this player's messages."),
              "");
        return;
    }
    connection.m_output.insert(connection.m_output.end(), record.begin(), record.end());
    mFlush(connection);
}

// Sends until the output is empty or the socket is full; the rest waits for the next call. A
// failure only sets m_ended and throws the output away. The state is left alone, and the code
// serving the connection deals with the end later.
void CPeerTransport::mFlush(TConnection& connection)
{
    while (connection.mBacklog() > 0 && !connection.m_ended) {
        // Without MSG_NOSIGNAL, sending on a connection the other side has closed would raise
        // SIGPIPE, which by default ends the process.
        const ssize_t sent = ::send(connection.m_socket.mGet(), connection.m_output.data() + connection.m_outputStart,
                                    connection.mBacklog(), MSG_NOSIGNAL);
        if (sent > 0) {
            connection.m_outputStart += static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        connection.m_ended = true;
        connection.m_endError = SystemText(errno) + ".";
    }
    if (connection.mBacklog() == 0 || connection.m_ended) {
        connection.m_output.clear();
        connection.m_outputStart = 0;
    } else if (connection.m_outputStart >= 65536) {
        // On a connection that is never quite empty the sent bytes would pile up in front, so they
        // are cut off once there are 65536 or more.
        connection.m_output.erase(connection.m_output.begin(),
                                  connection.m_output.begin() + static_cast<std::ptrdiff_t>(connection.m_outputStart));
        connection.m_outputStart = 0;
    }
}

// Ends a connection that is not ending already. An open one gets a departure event with the
// reason, which is for the owner on this side; the goodbye is for the player on the other. With a
// goodbye the connection stays in kClosing until it is read, without one it closes at once. The
// event is only queued, so no callback runs from here.
void CPeerTransport::mDrop(TConnection& connection, const std::string& reason, const std::string& goodbye)
{
    if (connection.m_state == TConnection::kGone || connection.m_state == TConnection::kClosing)
        return;
    if (connection.m_state == TConnection::kOpen)
        m_events.push_back(TEvent{false, connection.m_id, connection.m_name, reason});
    if (goodbye.empty() || connection.m_ended) {
        connection.m_state = TConnection::kGone;
        connection.m_socket.mClose();
        return;
    }
    std::vector<std::uint8_t> text;
    // Kept within m_maxMessage, because mReadFrame turns down a longer message and the player
    // would not see the text.
    PutText(text, goodbye, std::min(CPeerWire::kMaxReasonBytes, m_maxMessage - 1));
    text.pop_back(); // the frame's length ends the text
    connection.m_output.clear();
    connection.m_outputStart = 0;
    connection.m_state = TConnection::kClosing;
    connection.m_since = m_clock.mNowMs();
    // Sender 0 marks the goodbye: mDeliverFrames on a guest takes such a frame as the reason for
    // the end, not as a message.
    connection.m_output = CPeerWire::mFrameRecord(0, text);
    mFlush(connection);
}

// Answers a connection that is still waiting for its hello. Nothing has been sent on it yet, so
// the output can simply be replaced. The owner has not heard of this connection, so no event is
// queued.
void CPeerTransport::mRefuse(TConnection& connection, const std::string& reason)
{
    CPeerWire::TAnswer refusal;
    refusal.m_version = m_options.m_version;
    refusal.m_text = reason;
    connection.m_output = CPeerWire::mAnswerRecord(refusal);
    connection.m_outputStart = 0;
    connection.m_state = TConnection::kClosing;
    connection.m_since = m_clock.mNowMs();
    mFlush(connection);
}

void CPeerTransport::mSweep()
{
    std::erase_if(m_connections, [](const TConnectionPtr& c) { return c->m_state == TConnection::kGone; });
}

// Hands the events over in the order they were queued, for as long as the owner can receive; the
// rest waits for a later call. False means that a callback has closed the transport, and the
// caller has to return without using its old state.
bool CPeerTransport::mDeliverEvents()
{
    while (!m_events.empty() && m_owner.mCanReceive()) {
        // Taken off the queue before the callback, which may call mClose and empty the queue.
        const TEvent event = std::move(m_events.front());
        m_events.pop_front();
        const std::uint64_t generation = m_generation;
        if (event.m_arrival)
            m_owner.mOnArrival(event.m_playerId, event.m_name);
        else
            m_owner.mOnDeparture(event.m_playerId, event.m_name, event.m_reason);
        if (generation != m_generation)
            return false;
    }
    return true;
}

// Gives one connection its share of a pump, according to its state, after trying to send what is
// left from earlier. False means that a callback has closed the transport and the pump has to
// stop.
bool CPeerTransport::mServe(const TConnectionPtr& connection)
{
    TConnection& c = *connection;
    mFlush(c);
    const std::int64_t waited = m_clock.mNowMs() - c.m_since;
    std::vector<std::uint8_t> body;
    switch (c.m_state) {
    case TConnection::kGone:
        return true;
    case TConnection::kClosing:
        // Once the reason is out, only the sending side is shut, so the other side reads the text
        // and then sees the end. Closing fully with data still unread could reset the connection
        // and lose the reason, so reading goes on below.
        if (c.mBacklog() == 0 && !c.m_shutDown) {
            ::shutdown(c.m_socket.mGet(), SHUT_WR);
            c.m_shutDown = true;
        }
        for (int reads = 0; reads < kReadsPerPump && mRead(c) == kReadSome; ++reads)
            c.m_reader.mDiscard(); // what comes now is not read
        // The other side has closed as well, or has had its 2000 ms.
        if (c.m_ended || waited >= kLingerMs) {
            c.m_state = TConnection::kGone;
            c.m_socket.mClose();
        }
        return true;
    case TConnection::kAwaitingHello:
        mTakeWaitingHello(c);
        // Frames sent right behind the hello are waiting already.
        return c.m_state != TConnection::kOpen || mDeliverFrames(connection);
    case TConnection::kAwaitingAnswer: {
        CPeerRecordReader::TNext next = mReadHandshake(c, body);
        if (next == CPeerRecordReader::kRecord) {
            if (!mTakeAnswer(connection, body))
                return false;
            // Frames sent right behind the answer are waiting already.
            return c.m_state != TConnection::kOpen || mDeliverFrames(connection);
        }
        // Without a whole record the first cause that fits is reported: unreadable data, then a
        // closed connection, then the time-out. When none fits, the wait goes on in the next pump.
        const std::uint64_t generation = m_generation;
        if (next == CPeerRecordReader::kBroken)
            mFailJoin("The host at " + m_joinTarget + " is not an online table of this program.");
        else if (c.m_ended)
            mFailJoin("The host at " + m_joinTarget + " closed the connection without an answer.");
        else if (waited >= m_options.m_helloTimeOutMs)
            mFailJoin("The host at " + m_joinTarget + " did not answer within " +
                      SecondsText(m_options.m_helloTimeOutMs) + ".");
        return generation == m_generation;
    }
    case TConnection::kOpen:
        return mDeliverFrames(connection);
    }
    return true;
}

// Looks at what the reader already holds before it reads more, and stops at the first whole
// record. Frames that came right behind it stay in the reader for mDeliverFrames.
CPeerRecordReader::TNext CPeerTransport::mReadHandshake(TConnection& connection, std::vector<std::uint8_t>& body)
{
    CPeerRecordReader::TNext next = connection.m_reader.mNext(body);
    for (int reads = 0; next == CPeerRecordReader::kNone && reads < kReadsPerPump; ++reads) {
        if (mRead(connection) != kReadSome)
            break;
        next = connection.m_reader.mNext(body);
    }
    return next;
}

// Called by mServe, and ahead of its turn by mMakeRoomFor, so a connection whose hello is already
// dealt with is left alone. A whole hello counts even when it came late or the other side has
// closed since. A connection that has sent nothing is measured by m_silentTimeOutMs, and any
// connection by m_helloTimeOutMs.
void CPeerTransport::mTakeWaitingHello(TConnection& c)
{
    if (c.m_state != TConnection::kAwaitingHello)
        return;
    std::vector<std::uint8_t> body;
    const CPeerRecordReader::TNext next = mReadHandshake(c, body);
    const std::int64_t waited = m_clock.mNowMs() - c.m_since;
    if (next == CPeerRecordReader::kRecord)
        mTakeHello(c, body);
    else if (next == CPeerRecordReader::kBroken)
        mRefuse(c, "The table could not read your hello.");
    else if (c.m_ended)
        c.m_state = TConnection::kGone;
    else if (!c.m_heard && waited >= m_options.m_silentTimeOutMs)
        mRefuse(c, "No hello arrived within " + SecondsText(m_options.m_silentTimeOutMs) + ".");
    else if (waited >= m_options.m_helloTimeOutMs)
        mRefuse(c, "No hello arrived within " + SecondsText(m_options.m_helloTimeOutMs) + ".");
}

// Seats a guest or refuses it. The protocol is checked before the version and the name, and the
// free place comes last, because mMakeWayFor may send another guest away; that must not happen for
// a newcomer who is refused anyway.
void CPeerTransport::mTakeHello(TConnection& c, std::span<const std::uint8_t> body)
{
    const auto hello = CPeerWire::mReadHello(body);
    if (!hello || hello->m_protocol != CPeerWire::kProtocolName) {
        mRefuse(c, "The table could not read your hello.");
        return;
    }
    if (hello->m_version != m_options.m_version) {
        mRefuse(c, "The table plays version " + std::to_string(m_options.m_version) +
                       " of the online game and your program plays version " + std::to_string(hello->m_version) + ".");
        return;
    }
    if (hello->m_name.empty()) {
        mRefuse(c, "A player needs a name to join a table.");
        return;
    }
    if (const std::string refusal = mNameRefusal(hello->m_name); !refusal.empty()) {
        mRefuse(c, refusal);
        return;
    }
    // With m_maxGuests at 4 and 4 guests open, the owner is asked for one who leaves. That guest
    // is then no longer open, so the newcomer makes 4 again.
    if (mGuestCount() >= m_options.m_maxGuests && !mMakeWayFor()) {
        mRefuse(c, "The table is full.");
        return;
    }
    c.m_id = m_nextId++;
    c.m_name = hello->m_name;
    c.m_state = TConnection::kOpen;
    // From here on the records are frames: 4 bytes of sender and the message. Under the limit of
    // the handshake a larger message would count as a broken stream.
    c.m_reader.mSetLimit(4 + m_maxMessage);
    CPeerWire::TAnswer welcome;
    welcome.m_version = m_options.m_version;
    welcome.m_yourId = c.m_id;
    welcome.m_hostId = m_myId;
    welcome.m_text = m_tableName;
    mQueueOutput(c, CPeerWire::mAnswerRecord(welcome));
    // Only queued here. mDeliverFrames delivers events ahead of messages, so the owner hears of
    // the guest before its first message.
    m_events.push_back(TEvent{true, c.m_id, c.m_name, ""});
}

namespace {

// The name in lower case, for names compared in any case: ASCII letters
// are folded, every other character is kept as it is.
std::string Folded(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded) {
        // UTF-8 writes all characters beyond ASCII with bytes from 0x80 up, so no part of one
        // falls into this range. "Anna" and "ANNA" both become "anna".
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

} // namespace

// An empty result means that the name may be used. It is compared with the host's own name and
// those of the open guests, not with connections still waiting or closing. When
// m_options.m_nameRefusal is set, its answer replaces the comparison below.
std::string CPeerTransport::mNameRefusal(const std::string& name) const
{
    std::vector<std::string> atTable;
    if (!m_playerName.empty())
        atTable.push_back(m_playerName);
    for (const TConnectionPtr& c : m_connections) {
        if (c->m_state == TConnection::kOpen)
            atTable.push_back(c->m_name);
    }
    if (m_options.m_nameRefusal)
        return m_options.m_nameRefusal(name, atTable);
    const std::string folded = Folded(name);
    for (const std::string& player : atTable) {
        if (Folded(player) == folded)
            return "A player named " + player + " is already at the table.";
    }
    return {};
}

// Lets the owner choose a guest to leave a full table. 0, or an id that no open guest has, changes
// nothing and gives false. The departure is queued here, so it reaches the owner before the
// newcomer's arrival.
bool CPeerTransport::mMakeWayFor()
{
    std::string goodbye;
    const std::uint32_t leaving = m_owner.mGuestToMakeWay(goodbye);
    for (const TConnectionPtr& c : m_connections) {
        if (leaving != 0 && c->m_id == leaving && c->m_state == TConnection::kOpen) {
            mDrop(*c, c->m_name + " gave its place to a newcomer.", goodbye);
            return true;
        }
    }
    return false;
}

// A refusal is looked at before the version: a host that plays another version refuses with a text
// of its own, and the player should see that one. The result is false only when a callback has
// closed the transport; after a failed join it can be true, which is why mServe also looks at the
// state.
bool CPeerTransport::mTakeAnswer(const TConnectionPtr& connection, std::span<const std::uint8_t> body)
{
    TConnection& c = *connection;
    const std::uint64_t generation = m_generation;
    const auto answer = CPeerWire::mReadAnswer(body);
    if (!answer || answer->m_protocol != CPeerWire::kProtocolName) {
        mFailJoin("The host at " + m_joinTarget + " is not an online table of this program.");
    } else if (answer->mIsRefusal()) {
        m_lastRefusal = answer->m_text;
        mFailJoin("The table at " + m_joinTarget + " refused you: " + answer->m_text);
    } else if (answer->m_version != m_options.m_version) {
        mFailJoin("The table at " + m_joinTarget + " plays version " + std::to_string(answer->m_version) +
                  " of the online game and this program plays version " + std::to_string(m_options.m_version) + ".");
    } else {
        // All of this is set before mOnJoined, so the owner can send its first message from within
        // the callback.
        c.m_state = TConnection::kOpen;
        c.m_id = answer->m_hostId;
        c.m_reader.mSetLimit(4 + m_maxMessage);
        m_myId = answer->m_yourId;
        m_hostId = answer->m_hostId;
        m_tableName = answer->m_text;
        m_owner.mOnJoined(true, "");
    }
    return generation == m_generation;
}

// Hands over the frames already in the reader, then reads more, up to kReadsPerPump times. When
// the owner cannot receive, it stops and leaves the rest in the reader and the socket, so that TCP
// in the end slows the sender down. False means that a callback has closed the transport.
bool CPeerTransport::mDeliverFrames(const TConnectionPtr& connection)
{
    TConnection& c = *connection;
    const bool host = mIsHost();
    std::vector<std::uint8_t> body;
    int reads = 0;
    while (c.m_state == TConnection::kOpen) {
        // Done before each frame, not once: handling a message can drop another guest for its
        // backlog, and the owner should hear of that before the next message.
        if (!mDeliverEvents())
            return false;
        if (!mCanDeliver())
            return true;
        switch (c.m_reader.mNext(body)) {
        case CPeerRecordReader::kRecord: {
            const auto frame = CPeerWire::mReadFrame(body, m_maxMessage);
            if (!frame)
                break; // as a broken stream, below
            const std::uint64_t generation = m_generation;
            if (!host) {
                // The goodbye that mDrop sends on the host. Its text becomes the reason of the
                // departure event on this side.
                if (frame->m_sender == 0) {
                    const std::string reason(frame->m_message.begin(), frame->m_message.end());
                    mDrop(c, std::string(CUt::mTextForField(reason, CPeerWire::kMaxReasonBytes)), "");
                    return true;
                }
                // Only a host passes messages on, so the result is not used here.
                m_owner.mOnMessage(frame->m_sender, frame->m_message);
                if (generation != m_generation)
                    return false;
                continue;
            }
            // The id comes from the connection, not from the sender field of the frame, which a
            // guest leaves at 0.
            const bool relay = m_owner.mOnMessage(c.m_id, frame->m_message);
            if (generation != m_generation)
                return false;
            if (relay) {
                const auto record = CPeerWire::mFrameRecord(c.m_id, frame->m_message);
                // The other guests get the frame with the first sender's id, as mRelay does it;
                // the sender itself is left out.
                for (const TConnectionPtr& other : std::vector<TConnectionPtr>(m_connections)) {
                    if (other != connection && other->m_state == TConnection::kOpen)
                        mQueueOutput(*other, record);
                }
            }
            continue;
        }
        case CPeerRecordReader::kNone:
            // Reached only when the reader has no whole record left, so messages sent before the
            // end are delivered first. Bytes still waiting mean that the last one was cut off: a
            // length of 10 with 3 bytes of its body leaves 7.
            if (c.m_ended) {
                std::string reason = c.m_endError;
                if (c.m_reader.mWaiting() > 0)
                    reason = host ? c.m_name + " left in the middle of a message."
                                  : std::string("The host left in the middle of a message.");
                mDrop(c, reason, "");
                return true;
            }
            // Allows 16 reads and stops before the 17th. A read that finds the end goes round once
            // more, so that the branch above can report it.
            if (reads++ == kReadsPerPump || mRead(c) == kReadNothing)
                return true;
            continue;
        case CPeerRecordReader::kBroken:
            break;
        }
        // Broken streams and unreadable frames both end here. After a bad length there is no
        // telling where the next record starts, so the connection cannot go on. A guest is told
        // why; the host just sees the connection close.
        if (host)
            mDrop(c, c.m_name + " sent a message the table cannot read.",
                  "Your program sent a message the table cannot read.");
        else
            mDrop(c, "The host sent a message this program cannot read.", "");
        return true;
    }
    // Reached when something within the loop has dropped this connection, such as a reply from the
    // owner that went over the backlog limit.
    return true;
}
