// The online table's connection on loopback: a host and its guests in one
// process, pumped in turn, and hand-made clients where a test needs bytes a
// well-behaved guest never sends.

#include "platform/PeerTransport.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Pump.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The longest message each transport here takes. One test sends a single byte more to have it
// refused.
constexpr std::size_t kMaxMessage = 716;

struct TReceived {
    std::uint32_t m_sender;
    std::string m_text;
};

// Keeps everything the transport reports; takes no more messages than its
// room allows while it holds them.
class CRecorder : public IPeerTransportOwner {
public:
    void mOnJoined(bool connected, const std::string& error) override
    {
        m_joined = connected ? 1 : -1;
        m_error = error;
    }
    // Turns false once m_room messages are held and true again when a test clears m_messages,
    // which is how a busy owner is played.
    bool mCanReceive() const override { return m_messages.size() < m_room; }
    void mOnArrival(std::uint32_t playerId, const std::string& name) override
    {
        m_arrivals.push_back(std::to_string(playerId) + " " + name);
    }
    bool mOnMessage(std::uint32_t sender, std::span<const std::uint8_t> message) override
    {
        // Copies the bytes, because a span does not own what it points to.
        m_messages.push_back({sender, std::string(message.begin(), message.end())});
        return true;
    }
    void mOnDeparture(std::uint32_t playerId, const std::string& name, const std::string& reason) override
    {
        // The reason comes last, so a departure without one ends in a colon and a space, as in "3
        // Bob: ".
        m_departures.push_back(std::to_string(playerId) + " " + name + ": " + reason);
    }

    // 0 until the join is settled, then 1 for seated or -1 for failed, so a test can wait for
    // anything but 0.
    int m_joined = 0;
    std::string m_error;
    std::size_t m_room = 1000000;
    std::vector<std::string> m_arrivals;
    std::vector<TReceived> m_messages;
    std::vector<std::string> m_departures;
};

// Gives a view of the text and not a copy. A temporary string passed here lives to the end of the
// full expression, long enough for a call such as mSend(Bytes("h1")), but the view must not be
// kept beyond it.
std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool PumpUntil(const std::vector<CPeerTransport*>& transports, const std::function<bool()>& done)
{
    return test::PumpUntil(transports, done);
}

// For checking that nothing more happens, where there is no condition to wait for.
void PumpAWhile(const std::vector<CPeerTransport*>& transports)
{
    test::PumpAWhile(transports);
}

// A player of its own making: a plain socket that writes and reads records.
class CRawClient {
public:
    // The kernel completes a loopback connection to a listening socket by itself, so this can
    // return before the host has been pumped. The outcome is kept for the test to check, because a
    // fatal assertion cannot be used in a constructor.
    explicit CRawClient(int port)
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~CRawClient() { mClose(); }
    // The object owns its socket; a copy would close the same descriptor a second time.
    CRawClient(const CRawClient&) = delete;
    CRawClient& operator=(const CRawClient&) = delete;

    bool mConnected() const { return m_connected; }
    int mSocket() const { return m_socket; }
    void mWrite(const std::vector<std::uint8_t>& bytes)
    {
        // MSG_NOSIGNAL turns a write to a closed connection into a failed assertion instead of a
        // signal that ends the program. The assertion leaves only mWrite, and the calling test
        // runs on.
        ASSERT_EQ(::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    void mClose()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        // Lets the destructor run after a test has already closed the client, without closing a
        // descriptor that may by then belong to something else.
        m_socket = -1;
    }
    // The next record's body while the transports are pumped; empty when
    // none came or the connection ended first.
    std::vector<std::uint8_t> mNextRecord(const std::vector<CPeerTransport*>& transports)
    {
        std::vector<std::uint8_t> body;
        PumpUntil(transports, [&] {
            // Asks the reader before the socket, because one read can bring several records, and
            // those left over wait in m_reader for the next call.
            if (m_reader.mNext(body) == CPeerRecordReader::kRecord)
                return true;
            pollfd p{m_socket, POLLIN, 0};
            // Does not wait. The host runs on this same thread, so a blocking read would keep it
            // from ever sending the answer.
            if (::poll(&p, 1, 0) > 0) {
                std::uint8_t buffer[4096];
                const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
                // At the end of the connection, or on an error, the waiting stops at once instead
                // of running to the time limit.
                if (got <= 0)
                    return true;
                m_reader.mAppend(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(got)));
            }
            return false;
        });
        return body;
    }
    // Says hello and reads the answer.
    std::optional<CPeerWire::TAnswer> mHello(const CPeerWire::THello& hello,
                                             const std::vector<CPeerTransport*>& transports)
    {
        mWrite(CPeerWire::mHelloRecord(hello));
        return CPeerWire::mReadAnswer(mNextRecord(transports));
    }

private:
    int m_socket = -1;
    bool m_connected = false;
    // A limit far above kMaxMessage, so that this reader does not refuse anything the host sends
    // in these tests.
    CPeerRecordReader m_reader{100000};
};

// The protocol and version keep their defaults, which the host accepts; a test that wants a bad
// hello changes them afterwards.
CPeerWire::THello HelloOf(const std::string& name)
{
    CPeerWire::THello hello;
    hello.m_name = name;
    return hello;
}

class PeerTransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Port 0 lets the system pick a free port, so runs side by side do not collide; the guests
        // ask mPort for the real one.
        ASSERT_TRUE(m_host.mHost("127.0.0.1", 0, "Friday club")) << m_host.mLastError();
        ASSERT_GT(m_host.mPort(), 0);
    }

    // A guest of the host, seated.
    void mSeat(CPeerTransport& guest, CRecorder& recorder, const std::string& name)
    {
        ASSERT_TRUE(guest.mJoin("127.0.0.1", m_host.mPort(), name)) << guest.mLastError();
        // The guest is passed separately because it is not in m_all until it has its seat, yet it
        // must be pumped to get one.
        ASSERT_TRUE(PumpUntil(mAll(&guest), [&] { return recorder.m_joined != 0; }));
        ASSERT_EQ(recorder.m_joined, 1) << recorder.m_error;
        // From here on mAll pumps this guest through a plain pointer. A guest that is destroyed
        // while the test goes on pumping must first be taken out of m_all.
        m_all.push_back(&guest);
    }
    std::vector<CPeerTransport*> mAll(CPeerTransport* extra = nullptr)
    {
        std::vector<CPeerTransport*> all = m_all;
        if (extra)
            all.push_back(extra);
        return all;
    }

    // Declared before the host, which refers to it, so that it is built first and destroyed last.
    CRecorder m_hostRecorder;
    CPeerTransport m_host{m_hostRecorder, kMaxMessage};
    std::vector<CPeerTransport*> m_all{&m_host};
};

TEST_F(PeerTransportTest, EveryMessageReachesEveryOtherPlayerOnceInOrderAndNeverItsSender)
{
    CRecorder annRecorder;
    CRecorder bobRecorder;
    CPeerTransport ann(annRecorder, kMaxMessage);
    CPeerTransport bob(bobRecorder, kMaxMessage);
    mSeat(ann, annRecorder, "Ann");
    // The host is player 1, and guests are numbered from 2 in the order they are seated.
    EXPECT_EQ(ann.mMyId(), 2u);
    EXPECT_EQ(ann.mHostId(), 1u);
    EXPECT_EQ(ann.mTableName(), "Friday club");

    // Two players first, then a third joins.
    ASSERT_TRUE(m_host.mSend(Bytes("h1")));
    ASSERT_TRUE(ann.mSend(Bytes("a1")));
    // Waits until both messages have arrived, so they are surely over before Bob joins. He must
    // not receive them later.
    ASSERT_TRUE(PumpUntil(mAll(), [&] { return annRecorder.m_messages.size() == 1 && m_hostRecorder.m_messages.size() == 1; }));
    mSeat(bob, bobRecorder, "Bob");
    EXPECT_EQ(bob.mMyId(), 3u);
    ASSERT_TRUE(PumpUntil(mAll(), [&] { return m_hostRecorder.m_arrivals.size() == 2; }));
    EXPECT_EQ(m_hostRecorder.m_arrivals, (std::vector<std::string>{"2 Ann", "3 Bob"}));
    EXPECT_EQ(m_host.mGuestCount(), 2);

    for (int i = 2; i <= 4; ++i) {
        ASSERT_TRUE(m_host.mSend(Bytes("h" + std::to_string(i))));
        ASSERT_TRUE(ann.mSend(Bytes("a" + std::to_string(i))));
        ASSERT_TRUE(bob.mSend(Bytes("b" + std::to_string(i))));
    }
    // The host gets a1 to a4 and b2 to b4, Ann gets h1 to h4 and b2 to b4, seven each. Bob came
    // after h1 and a1, so he gets three from each of the others, six in all.
    ASSERT_TRUE(PumpUntil(mAll(), [&] {
        return m_hostRecorder.m_messages.size() == 7 && annRecorder.m_messages.size() == 7 &&
               bobRecorder.m_messages.size() == 6;
    }));
    // The counts are already right here; pumping on gives a duplicate or an echo to the sender the
    // chance to show up.
    PumpAWhile(mAll());

    // Sorts the messages by sender, because the order is checked within one sender's messages and
    // not between senders.
    const auto from = [](const CRecorder& r, std::uint32_t sender) {
        std::vector<std::string> texts;
        for (const TReceived& m : r.m_messages)
            if (m.m_sender == sender)
                texts.push_back(m.m_text);
        return texts;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(from(m_hostRecorder, 2), (V{"a1", "a2", "a3", "a4"}));
    EXPECT_EQ(from(m_hostRecorder, 3), (V{"b2", "b3", "b4"}));
    EXPECT_EQ(from(annRecorder, 1), (V{"h1", "h2", "h3", "h4"}));
    EXPECT_EQ(from(annRecorder, 3), (V{"b2", "b3", "b4"}));
    EXPECT_EQ(from(bobRecorder, 1), (V{"h2", "h3", "h4"}));
    EXPECT_EQ(from(bobRecorder, 2), (V{"a2", "a3", "a4"}));
    EXPECT_TRUE(from(annRecorder, 2).empty());
    EXPECT_TRUE(from(bobRecorder, 3).empty());
    EXPECT_EQ(m_hostRecorder.m_messages.size(), 7u);
    EXPECT_EQ(annRecorder.m_messages.size(), 7u);
    EXPECT_EQ(bobRecorder.m_messages.size(), 6u);

    // Leaving is a departure for the host; closing the table one for the guests.
    bob.mClose();
    ASSERT_TRUE(PumpUntil(mAll(), [&] { return m_hostRecorder.m_departures.size() == 1; }));
    // A guest that closes in good order gives no reason, so nothing follows the colon.
    EXPECT_EQ(m_hostRecorder.m_departures[0], "3 Bob: ");
    m_host.mClose();
    // Only Ann is pumped: the host has already closed, and she has to notice that by herself.
    ASSERT_TRUE(PumpUntil({&ann}, [&] { return annRecorder.m_departures.size() == 1; }));
    EXPECT_FALSE(ann.mIsConnected());
    EXPECT_FALSE(ann.mSend(Bytes("late")));
}

TEST_F(PeerTransportTest, TheHostStampsWhatItRelaysWhateverTheGuestWrote)
{
    CRecorder annRecorder;
    CPeerTransport ann(annRecorder, kMaxMessage);
    mSeat(ann, annRecorder, "Ann");
    CRawClient raw(m_host.mPort());
    ASSERT_TRUE(raw.mConnected());
    const auto answer = raw.mHello(HelloOf("Mallory"), mAll());
    ASSERT_TRUE(answer && !answer->mIsRefusal());
    EXPECT_EQ(answer->m_yourId, 3u);

    // Posing as the host, then as Ann: the frames carry Mallory's identifier.
    raw.mWrite(CPeerWire::mFrameRecord(1, Bytes("as host")));
    raw.mWrite(CPeerWire::mFrameRecord(2, Bytes("as Ann")));
    ASSERT_TRUE(PumpUntil(mAll(), [&] { return annRecorder.m_messages.size() == 2; }));
    EXPECT_EQ(annRecorder.m_messages[0].m_sender, 3u);
    EXPECT_EQ(annRecorder.m_messages[1].m_sender, 3u);
    EXPECT_EQ(m_hostRecorder.m_messages[0].m_sender, 3u);
}

TEST_F(PeerTransportTest, AFrameSplitOverReadsArrivesWhole)
{
    CRawClient raw(m_host.mPort());
    ASSERT_TRUE(raw.mHello(HelloOf("Slow"), mAll()));
    // Within the 716-byte limit, so only the splitting is under test.
    const std::string text(700, 'x');
    const auto record = CPeerWire::mFrameRecord(0, Bytes(text));
    for (std::uint8_t byte : record) {
        raw.mWrite({byte});
        // Pumping after each byte makes the host meet the record unfinished again and again; it
        // has to keep the pieces until the last byte is there.
        m_host.mPump();
        ASSERT_TRUE(m_hostRecorder.m_messages.size() <= 1);
    }
    ASSERT_TRUE(PumpUntil(mAll(), [&] { return m_hostRecorder.m_messages.size() == 1; }));
    EXPECT_EQ(m_hostRecorder.m_messages[0].m_text, text);
}

// While the owner has no room nothing is handed over and nothing is lost.
TEST_F(PeerTransportTest, AnOwnerWithoutRoomPausesTheReadingAndLosesNothing)
{
    CRecorder annRecorder;
    CPeerTransport ann(annRecorder, kMaxMessage);
    mSeat(ann, annRecorder, "Ann");
    annRecorder.m_room = 128;
    // All 300 sends must succeed although Ann's owner takes only 128. The rest waits on the way
    // and must not be dropped.
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(m_host.mSend(Bytes(std::to_string(i) + std::string(600, '.'))));
    ASSERT_TRUE(PumpUntil(mAll(), [&] { return annRecorder.m_messages.size() == 128; }));
    // Gives a 129th message the chance to arrive wrongly before the count is checked again.
    PumpAWhile(mAll());
    EXPECT_EQ(annRecorder.m_messages.size(), 128u);
    EXPECT_EQ(ann.mDescriptors().size(), 0u); // nothing to watch while full

    std::vector<std::string> all;
    // Each round empties the recorder, which makes room for at most 128 more.
    while (all.size() < 300) {
        for (const TReceived& m : annRecorder.m_messages)
            all.push_back(m.m_text.substr(0, m.m_text.find('.')));
        annRecorder.m_messages.clear();
        // The second condition is for the last round: with all 300 collected nothing more comes,
        // and waiting for a message alone would run into the time limit.
        ASSERT_TRUE(PumpUntil(mAll(), [&] { return !annRecorder.m_messages.empty() || all.size() == 300; }));
    }
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(all[static_cast<std::size_t>(i)], std::to_string(i));
}

TEST_F(PeerTransportTest, AGuestGoneMidFrameIsADepartureAndNoHalfMessage)
{
    CRawClient raw(m_host.mPort());
    ASSERT_TRUE(raw.mHello(HelloOf("Quitter"), mAll()));
    auto record = CPeerWire::mFrameRecord(0, Bytes("a whole message"));
    // The record's length still promises the whole message, but the last three bytes do not come
    // before the connection closes.
    record.resize(record.size() - 3);
    raw.mWrite(record);
    raw.mClose();
    ASSERT_TRUE(PumpUntil(mAll(), [&] { return m_hostRecorder.m_departures.size() == 1; }));
    EXPECT_EQ(m_hostRecorder.m_departures[0], "2 Quitter: Quitter left in the middle of a message.");
    EXPECT_TRUE(m_hostRecorder.m_messages.empty());
}

// A guest that breaks a limit is disconnected with the reason; the others
// play on.
TEST_F(PeerTransportTest, AGuestBreakingALimitIsDisconnectedAndTheOthersPlayOn)
{
    CRecorder annRecorder;
    CPeerTransport ann(annRecorder, kMaxMessage);
    mSeat(ann, annRecorder, "Ann");

    CRawClient tooLong(m_host.mPort());
    ASSERT_TRUE(tooLong.mHello(HelloOf("Long"), mAll()));
    // 717 bytes, one over the limit.
    tooLong.mWrite(CPeerWire::mFrameRecord(0, Bytes(std::string(kMaxMessage + 1, 'x'))));
    const auto goodbye = CPeerWire::mReadFrame(tooLong.mNextRecord(mAll()), kMaxMessage);
    ASSERT_TRUE(goodbye);
    // Sender 0 is none of the players: the seated ones here are 1, 2 and 3. The goodbye comes from
    // the table itself.
    EXPECT_EQ(goodbye->m_sender, 0u);
    EXPECT_EQ(std::string(goodbye->m_message.begin(), goodbye->m_message.end()),
              "Your program sent a message the table cannot read.");
    ASSERT_TRUE(PumpUntil(mAll(), [&] { return m_hostRecorder.m_departures.size() == 1; }));
    // The same event is worded twice: the guest is told about "Your program", while the host's
    // owner gets the guest's name.
    EXPECT_EQ(m_hostRecorder.m_departures[0], "3 Long: Long sent a message the table cannot read.");

    // Shows that dropping one guest leaves the host able to send and Ann still connected.
    ASSERT_TRUE(m_host.mSend(Bytes("still here")));
    ASSERT_TRUE(PumpUntil(mAll(), [&] { return annRecorder.m_messages.size() == 1; }));
    EXPECT_TRUE(ann.mIsConnected());
}

TEST(PeerTransportLimits, AGuestThatStopsReadingIsDroppedWhenItsBacklogIsFull)
{
    CRecorder hostRecorder;
    CPeerTransport::TOptions options;
    // Kept small so that it fills soon: eleven messages of 716 bytes make 7876, and a twelfth
    // passes 8192.
    options.m_maxBacklogBytes = 8192;
    CPeerTransport host(hostRecorder, kMaxMessage, CClock::mSteady(), options);
    ASSERT_TRUE(host.mHost("127.0.0.1", 0, "t"));
    CRawClient raw(host.mPort());
    ASSERT_TRUE(raw.mHello(HelloOf("Sleeper"), {&host}));
    const std::string text(kMaxMessage, 'z');
    // Many more sends than the backlog holds are needed, because the sockets' own buffers take
    // data first. The upper bound makes a host that does not drop the guest fail the test instead
    // of looping on.
    for (int i = 0; i < 100000 && hostRecorder.m_departures.empty(); ++i) {
        host.mSend(Bytes(text));
        host.mPump();
    }
    ASSERT_EQ(hostRecorder.m_departures.size(), 1u);
    EXPECT_EQ(hostRecorder.m_departures[0], "2 Sleeper: Sleeper stopped taking the table's messages.");
    EXPECT_EQ(host.mGuestCount(), 0);
}

// A connection that sends nothing is refused after 3 seconds; one whose
// hello has begun gets 10 seconds for the rest.
TEST(PeerTransportLimits, AConnectionWithoutHelloIsRefusedInTime)
{
    struct TCase {
        std::vector<std::uint8_t> m_sent;
        std::int64_t m_refusedAfterMs;
        const char* m_reason;
    };
    // The two bytes of the second case are the start of a record's four-byte length, so that hello
    // has begun but stays unfinished.
    const TCase cases[] = {
        {{}, 3000, "No hello arrived within 3 seconds."},
        {{40, 0}, 10000, "No hello arrived within 10 seconds."},
    };
    for (const TCase& c : cases) {
        test::CFakeClock clock;
        CRecorder hostRecorder;
        CPeerTransport host(hostRecorder, kMaxMessage, clock);
        ASSERT_TRUE(host.mHost("127.0.0.1", 0, "t"));
        CRawClient raw(host.mPort());
        if (!c.m_sent.empty())
            raw.mWrite(c.m_sent);
        // Pumped before the clock moves, so the host has taken the connection and read any first
        // bytes at time 0, and the limit counts from there.
        PumpAWhile({&host});
        // Stops 1 ms short, at 2999 or 9999, and pumps there; the next step lands exactly on the
        // limit.
        clock.mAdvance(c.m_refusedAfterMs - 1);
        PumpAWhile({&host});
        clock.mAdvance(1);
        const auto answer = CPeerWire::mReadAnswer(raw.mNextRecord({&host}));
        ASSERT_TRUE(answer && answer->mIsRefusal()) << c.m_reason;
        EXPECT_EQ(answer->m_text, c.m_reason);
        EXPECT_TRUE(hostRecorder.m_arrivals.empty());
    }
}

// What a connection that is not seated hears: a refusal's reason, or
// nothing yet while it is still open; never a close without a word.
std::string HeardBy(int socket)
{
    // Starts with a fresh reader on each call, and the bytes it takes from the socket are gone
    // afterwards, so each socket is asked once.
    CPeerRecordReader reader(CPeerWire::kMaxHandshakeBytes);
    std::vector<std::uint8_t> body;
    for (;;) {
        // Looks for a whole record before reading again, so a refusal followed by a close is
        // reported as the refusal.
        if (reader.mNext(body) == CPeerRecordReader::kRecord) {
            const auto answer = CPeerWire::mReadAnswer(body);
            return answer && answer->mIsRefusal() ? answer->m_text : "an answer that is no refusal";
        }
        std::uint8_t buffer[512];
        // The socket is a blocking one, so without this flag a silent host would stop the test
        // here.
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got == 0)
            return "closed without a word";
        // Nothing to read means the connection is still open, which gives the empty string. Any
        // other error means it was cut off.
        if (got < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK ? "" : "reset without a word";
        reader.mAppend(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(got)));
    }
}

// Strangers that open connections and say nothing, again and again, shut
// no player out: each newcomer takes the place of the oldest silent one,
// which hears that the table is busy.
TEST_F(PeerTransportTest, SilentConnectionsShutNoPlayerOut)
{
    // Repeated to show that the places taken in one round are free again in the next.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<CRawClient>> strangers;
        // Eight silent connections fill the waiting places, so the real guest can get in only if
        // one of them gives way.
        for (int i = 0; i < 8; ++i) {
            strangers.push_back(std::make_unique<CRawClient>(m_host.mPort()));
            ASSERT_TRUE(strangers.back()->mConnected());
            // Lets the host take each stranger before the next one comes, which settles which of
            // them is the oldest.
            PumpAWhile(mAll());
        }
        CRecorder recorder;
        CPeerTransport guest(recorder, kMaxMessage);
        mSeat(guest, recorder, "Real" + std::to_string(round));
        // One and not more: the guest of the round before has left and no longer counts.
        EXPECT_EQ(m_host.mGuestCount(), 1);
        for (const auto& stranger : strangers) {
            const std::string heard = HeardBy(stranger->mSocket());
            EXPECT_TRUE(heard.empty() || heard == "The table is busy; try again.") << heard;
        }
        // The guest is destroyed at the end of the round, and the next round's pumping must not
        // reach it through m_all.
        m_all.pop_back();
    }
    // Identifiers are not used again: each guest had left before the next came, and still they are
    // 2, 3 and 4.
    EXPECT_EQ(m_hostRecorder.m_arrivals, (std::vector<std::string>{"2 Real0", "3 Real1", "4 Real2"}));
}

// Fifty hellos at once at a full table: each hears a refusal, none is
// closed without a word; the table plays on with its three guests, and the
// host holds no more sockets once the strangers are gone.
TEST_F(PeerTransportTest, FiftyHellosAtOnceEachHearAnAnswer)
{
    // Each transport refers to its recorder, so the recorders are held by pointer and keep their
    // addresses as the vector grows. Declared first, they are also destroyed after the guests.
    std::vector<std::unique_ptr<CRecorder>> recorders;
    std::vector<std::unique_ptr<CPeerTransport>> guests;
    for (int i = 0; i < 3; ++i) {
        recorders.push_back(std::make_unique<CRecorder>());
        guests.push_back(std::make_unique<CPeerTransport>(*recorders.back(), kMaxMessage));
        mSeat(*guests.back(), *recorders.back(), "Guest" + std::to_string(i));
    }
    // The count with only the listening socket and the three guests, to which the host must come
    // back at the end.
    const std::size_t seatedDescriptors = m_host.mDescriptors().size();
    std::vector<std::unique_ptr<CRawClient>> strangers;
    // The hellos are written without pumping, so all fifty are waiting when the host next looks.
    for (int i = 0; i < 50; ++i) {
        strangers.push_back(std::make_unique<CRawClient>(m_host.mPort()));
        ASSERT_TRUE(strangers.back()->mConnected());
        strangers.back()->mWrite(CPeerWire::mHelloRecord(HelloOf("Eve" + std::to_string(i))));
    }
    std::size_t mostDescriptors = 0;
    for (auto& stranger : strangers) {
        // Waiting for one stranger's answer pumps the whole table, so the others are being
        // answered meanwhile.
        const auto answer = CPeerWire::mReadAnswer(stranger->mNextRecord(mAll()));
        ASSERT_TRUE(answer) << "a stranger was closed without a word";
        EXPECT_TRUE(answer->mIsRefusal());
        EXPECT_EQ(answer->m_text, "The table is full.");
        // Keeps the highest count seen, because the host must stay within its bound of 44 during
        // the rush and not only after it.
        mostDescriptors = std::max(mostDescriptors, m_host.mDescriptors().size());
    }
    // The listening socket, three guests, eight waiting and 32 refused.
    EXPECT_LE(mostDescriptors, 1u + 3u + 8u + 32u);
    strangers.clear();
    // A refused connection may stay open for a while after its answer; once the strangers have
    // closed, the host has to let go of these sockets too.
    EXPECT_TRUE(PumpUntil(mAll(), [&] { return m_host.mDescriptors().size() == seatedDescriptors; }));
    EXPECT_EQ(m_host.mGuestCount(), 3);
    EXPECT_EQ(m_hostRecorder.m_arrivals.size(), 3u);
    ASSERT_TRUE(m_host.mSend(Bytes("Still here")));
    EXPECT_TRUE(PumpUntil(mAll(), [&] { return !recorders.back()->m_messages.empty(); }));
}

// Every way of not getting to the table ends in a clear error and no
// connection.
TEST(PeerTransportErrors, EachFailureToReachTheTableSaysWhy)
{
    CRecorder hostRecorder;
    CPeerTransport host(hostRecorder, kMaxMessage);
    ASSERT_TRUE(host.mHost("127.0.0.1", 0, "Full house"));
    const int port = host.mPort();

    // A port in use.
    CRecorder otherRecorder;
    CPeerTransport other(otherRecorder, kMaxMessage);
    // The first host still holds this port, so opening it a second time must fail at once.
    EXPECT_FALSE(other.mHost("127.0.0.1", port, "t"));
    EXPECT_EQ(other.mLastError(),
              "Could not open the table on 127.0.0.1 port " + std::to_string(port) + ": Address already in use.");
    EXPECT_FALSE(other.mIsConnected());
    EXPECT_FALSE(other.mHost("not-an-address", 0, "t"));
    EXPECT_EQ(other.mLastError(), "\"not-an-address\" is not the address of a network interface.");

    // Tries to join and returns the error. mJoin only starts the attempt, so it returns true even
    // here; the failure comes later through mOnJoined, with the same words as mLastError.
    const auto join = [&](const std::string& where, int toPort, CPeerTransport::TOptions options = {}) {
        CRecorder recorder;
        CPeerTransport guest(recorder, kMaxMessage, CClock::mSteady(), options);
        EXPECT_TRUE(guest.mJoin(where, toPort, "Zoe"));
        // An unknown name can take the resolver a while to give up on.
        EXPECT_TRUE(test::PumpUntil(std::vector<CPeerTransport*>{&host, &guest},
                                    [&] { return recorder.m_joined != 0; }, std::chrono::seconds(60)));
        EXPECT_EQ(recorder.m_joined, -1);
        EXPECT_FALSE(guest.mIsConnected());
        EXPECT_EQ(recorder.m_error, guest.mLastError());
        return recorder.m_error;
    };

    // A closed port: one just freed.
    int closedPort = 0;
    {
        // The transport is destroyed at the end of this block, which closes its port again, so
        // nothing listens there when the join is tried.
        CRecorder r;
        CPeerTransport t(r, kMaxMessage);
        ASSERT_TRUE(t.mHost("127.0.0.1", 0, "t"));
        closedPort = t.mPort();
    }
    EXPECT_EQ(join("127.0.0.1", closedPort),
              "Could not connect to 127.0.0.1 port " + std::to_string(closedPort) + ": Connection refused.");
    // Compares only the beginning, because the resolver's own words follow and differ between
    // systems. Names under .invalid are reserved and do not resolve.
    EXPECT_EQ(join("no-such-host.invalid", port).rfind("Could not find the host \"no-such-host.invalid\": ", 0), 0u);

    // A version the table does not play.
    CPeerTransport::TOptions newer;
    newer.m_version = 2;
    EXPECT_EQ(join("127.0.0.1", port, newer),
              "The table at 127.0.0.1 port " + std::to_string(port) +
                  " refused you: The table plays version 1 of the online game and your program plays version 2.");

    // A fourth guest.
    std::vector<std::unique_ptr<CRecorder>> recorders;
    std::vector<std::unique_ptr<CPeerTransport>> guests;
    for (int i = 0; i < 3; ++i) {
        recorders.push_back(std::make_unique<CRecorder>());
        guests.push_back(std::make_unique<CPeerTransport>(*recorders.back(), kMaxMessage));
        // Joins by name and not by number, so a successful lookup is covered too.
        ASSERT_TRUE(guests.back()->mJoin("localhost", port, "Guest" + std::to_string(i)));
        ASSERT_TRUE(PumpUntil({&host, guests.back().get()}, [&] { return recorders.back()->m_joined == 1; }));
    }
    EXPECT_EQ(join("127.0.0.1", port),
              "The table at 127.0.0.1 port " + std::to_string(port) + " refused you: The table is full.");
    EXPECT_EQ(host.mGuestCount(), 3);

    // What cannot even start.
    CRecorder r;
    CPeerTransport t(r, kMaxMessage);
    // These fail before any connection is tried, so mJoin itself returns false and no pumping is
    // needed. Port 0 has a meaning for hosting but none for joining.
    EXPECT_FALSE(t.mJoin("127.0.0.1", 0, "Zoe"));
    EXPECT_EQ(t.mLastError(), "The port must be a number from 1 to 65535.");
    EXPECT_FALSE(t.mJoin("127.0.0.1", port, ""));
    EXPECT_EQ(t.mLastError(), "A player needs a name to join a table.");
}

// Hellos the host cannot take: each refused with its reason.
TEST_F(PeerTransportTest, ARefusedHelloGetsItsReason)
{
    struct TCase {
        CPeerWire::THello m_hello;
        const char* m_reason;
    };
    // Fails at the reading of the hello, while the nameless one is read and then refused for its
    // content, so the reasons differ.
    CPeerWire::THello otherProgram = HelloOf("Eve");
    otherProgram.m_protocol = "SomethingElse";
    CPeerWire::THello nameless = HelloOf("");
    const TCase cases[] = {
        {otherProgram, "The table could not read your hello."},
        {nameless, "A player needs a name to join a table."},
    };
    for (const TCase& c : cases) {
        // A new connection for each case, since a refusal ends the one it was sent on.
        CRawClient raw(m_host.mPort());
        const auto answer = raw.mHello(c.m_hello, mAll());
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->mIsRefusal());
        EXPECT_EQ(answer->m_text, c.m_reason);
    }
    EXPECT_TRUE(m_hostRecorder.m_arrivals.empty());
}

// The records read back what was written; a record cut short or padded is
// not one.
TEST(PeerWire, RecordsReadBackAndBrokenOnesAreRefused)
{
    CPeerWire::THello hello = HelloOf("Åsa");
    auto record = CPeerWire::mHelloRecord(hello);
    // The first four bytes of a record are its length; mReadHello wants only the body after them.
    std::vector<std::uint8_t> body(record.begin() + 4, record.end());
    const auto read = CPeerWire::mReadHello(body);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_name, "Åsa");
    EXPECT_EQ(read->m_version, CPeerWire::kProtocolVersion);
    body.pop_back();
    EXPECT_FALSE(CPeerWire::mReadHello(body));
    // The first zero brings the body back to its old length, and the second makes it one byte too
    // long.
    body.push_back(0);
    body.push_back(0);
    EXPECT_FALSE(CPeerWire::mReadHello(body));

    // A long name is cut at a character boundary.
    const auto longRecord = CPeerWire::mHelloRecord(HelloOf(std::string(62, 'a') + "é"));
    const auto cut = CPeerWire::mReadHello(std::vector<std::uint8_t>(longRecord.begin() + 4, longRecord.end()));
    ASSERT_TRUE(cut);
    // In UTF-8 "é" is two bytes, which makes the name 64 bytes long. The whole character is
    // dropped and 62 bytes remain, so no half of it is left at the end.
    EXPECT_EQ(cut->m_name, std::string(62, 'a'));

    // Four bytes of sender with no message after them are not a frame; one byte of message is
    // enough to make one.
    EXPECT_FALSE(CPeerWire::mReadFrame(std::vector<std::uint8_t>{1, 0, 0, 0}, 10));
    EXPECT_TRUE(CPeerWire::mReadFrame(std::vector<std::uint8_t>{1, 0, 0, 0, 7}, 10));

    CPeerRecordReader reader(8);
    // A length of 9, lowest byte first, against a limit of 8. The reader calls it broken from the
    // length alone, without waiting for a body.
    const std::vector<std::uint8_t> tooLong{9, 0, 0, 0};
    reader.mAppend(tooLong);
    std::vector<std::uint8_t> out;
    EXPECT_EQ(reader.mNext(out), CPeerRecordReader::kBroken);
}

} // namespace
