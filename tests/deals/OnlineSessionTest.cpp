// The online session on loopback: the bytes each builder sends, the receive
// path into the queue, arrivals and departures, failures to reach a table,
// and the calls and cards that wait for the local table.

#include "deals/OnlineSession.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "table/TableSupervisor.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeOnlineTableHost.h"
#include "tests/support/Notation.h"
#include "tests/support/Pump.h"
#include "tests/support/TempDir.h"
#include "platform/PeerTransport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using TBytes = std::vector<std::uint8_t>;

TBytes FromHex(const std::string& hex)
{
    TBytes bytes;
    unsigned value = 0;
    for (std::size_t at = 0; at < hex.size(); at += 3) {
        std::sscanf(hex.c_str() + at, "%2x", &value);
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

int Int32(const TBytes& bytes, int at)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(bytes[static_cast<std::size_t>(at + i)]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

std::string Text(const TBytes& bytes, int at)
{
    std::string text;
    for (std::size_t i = static_cast<std::size_t>(at); i < bytes.size() && bytes[i] != 0; ++i)
        text.push_back(static_cast<char>(bytes[i]));
    return text;
}

class OnlineSessionTest : public ::testing::Test {
protected:
    OnlineSessionTest()
    {
        m_game.m_SaveOptionsOnExit = false;
        m_gui.m_SaveOptionsOnExit = false;
        CPairProfile& ns = m_game.m_profiles[NORTH_SOUTH];
        ns.m_openingRiskiness = 1;
        ns.m_preemptingRiskiness = -1;
        ns.m_overcallingRiskiness = 2;
        CPairProfile& ew = m_game.m_profiles[EAST_WEST];
        ew.m_openingRiskiness = -2;
        ew.m_overcallingRiskiness = 1;
    }

    std::unique_ptr<COnlineSession> mSession(const CClock& clock = CClock::mSteady())
    {
        auto session = std::make_unique<COnlineSession>(m_game, m_gui, clock);
        session->mSetLog([this](const std::string& line) { m_log.push_back(line); });
        return session;
    }

    void mOpenTable()
    {
        ASSERT_TRUE(m_host->mHost("127.0.0.1", 0, "Hal", "Friday club")) << m_host->mLastError();
        EXPECT_EQ(m_host->m_myPlayerId, 1);
        mSeat(*m_guest, "Ann");
    }

    void mSeat(COnlineSession& guest, const std::string& name)
    {
        ASSERT_TRUE(guest.mJoin("127.0.0.1", m_host->mPort(), name)) << guest.mLastError();
        ASSERT_TRUE(test::PumpUntil(mAll(&guest), [&] { return !guest.mIsJoining(); }));
        ASSERT_TRUE(guest.m_connected) << guest.mLastError();
        m_all.push_back(&guest);
        // The host queues the arrival once it is handed over.
        ASSERT_TRUE(test::PumpUntil(mAll(), [&] { return m_host->m_queue.mCount() == m_arrivals + 1; }));
        ++m_arrivals;
    }

    // A session that tries to join the host's table under the name: seated
    // or refused.
    std::unique_ptr<COnlineSession> mTryToJoin(const std::string& name)
    {
        auto joiner = mSession();
        EXPECT_TRUE(joiner->mJoin("127.0.0.1", m_host->mPort(), name)) << joiner->mLastError();
        EXPECT_TRUE(test::PumpUntil(mAll(joiner.get()), [&] { return !joiner->mIsJoining(); }));
        return joiner;
    }
    std::string mRefusal(const std::string& reason) const
    {
        return "The table at 127.0.0.1 port " + std::to_string(m_host->mPort()) + " refused you: " + reason;
    }

    // The kinds of the messages that reach the session within a tenth of a
    // second, in order, and their senders.
    std::vector<int> mKindsArriving(COnlineSession& receiver, std::vector<std::uint32_t>* senders = nullptr)
    {
        test::PumpAWhile(mAll());
        std::vector<int> kinds;
        TBytes bytes;
        std::uint32_t sender = 0;
        while (receiver.m_queue.mPop(bytes, &sender)) {
            kinds.push_back(COnlineMessages::mKindOf(bytes));
            if (senders)
                senders->push_back(sender);
        }
        return kinds;
    }

    std::vector<COnlineSession*> mAll(COnlineSession* extra = nullptr) const
    {
        std::vector<COnlineSession*> all = m_all;
        if (extra)
            all.push_back(extra);
        return all;
    }

    // The oldest message of the receiver's queue, once it has arrived.
    TBytes mNextAt(COnlineSession& receiver)
    {
        TBytes bytes;
        EXPECT_TRUE(test::PumpUntil(mAll(), [&] { return receiver.m_queue.mPop(bytes); }));
        return bytes;
    }

    void mEmptyQueues()
    {
        TBytes ignored;
        for (COnlineSession* s : m_all)
            while (s->m_queue.mPop(ignored)) {
            }
        m_arrivals = 0;
    }

    test::CTempDir m_dir;
    CSettingsStore m_store{m_dir / "DRAV.ini"};
    CGameSettings m_game{m_store, 1};
    CGuiSettings m_gui{m_store, {1280, 1024, 1280, 1000}, m_dir.mPath()};
    std::vector<std::string> m_log;
    // The host's: it moves only when a test moves it.
    test::CFakeClock m_clock{1000000};
    std::unique_ptr<COnlineSession> m_host = mSession(m_clock);
    std::unique_ptr<COnlineSession> m_guest = mSession();
    std::vector<COnlineSession*> m_all{m_host.get()};
    int m_arrivals = 0;
};

struct TBuilderCase {
    const char* m_what;
    bool m_fromHost;
    TPlayer m_senderSeat;
    std::function<int(COnlineSession&)> m_send;
    int m_size;
    std::string m_hex; // the whole message, when given
    std::vector<std::pair<int, int>> m_ints;
    std::vector<std::pair<int, std::string>> m_texts;
};

std::vector<TBuilderCase> BuilderCases()
{
    using S = COnlineSession;
    return {
        {"a call", true, NORTH, [](S& s) { return s.mSendCall(20, 13, SOUTH); }, 18,
         "02 00 00 00 02 00 00 00 0D 00 14 00 00 00 00 00 00 00", {}, {}},
        {"the opening lead", false, WEST, [](S& s) { return s.mSendCard(SPADES, KING, 0, 0, WEST); }, 24,
         "03 00 00 00 03 00 00 00 00 00 00 00 03 00 00 00 00 08 00 00 00 00 00 00", {}, {}},
        {"the start of a deal", true, NORTH, [](S& s) { return s.mSendStartDeal(1234, true); }, 17,
         "04 00 00 00 D2 04 00 00 01 01 00 00 00 01 00 00 00", {}, {}},
        // The deal begun just before is a move of the table: its calls
        // carry it.
        {"a call of that deal", true, NORTH, [](S& s) { return s.mSendCall(PASS, 0, EAST); }, 18,
         "02 00 00 00 01 00 00 00 00 00 00 00 00 00 01 00 00 00", {}, {}},
        {"a chat line", false, EAST, [](S& s) { return s.mSendChat("Well played!"); }, 324, "", {},
         {{4, "Ann"}, {68, "Well played!"}}},
        {"ready", false, EAST, [](S& s) { return s.mSendReady(); }, 16,
         "09 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00", {}, {}},
        {"South's own profile", true, SOUTH, [](S& s) { return s.mSendPairProfile(false); }, 716, "",
         {{4, 2}, {288, 1}, {292, -1}, {296, 2}}, {{652, "Hal"}}},
        {"an East-West user's other side", false, EAST, [](S& s) { return s.mSendPairProfile(true); }, 716, "",
         {{4, 0}, {288, 1}, {292, -1}, {296, 2}}, {{652, "Ann"}}},
        {"an East-West user's own side", false, WEST, [](S& s) { return s.mSendPairProfile(false); }, 716, "",
         {{4, 3}, {288, -2}, {292, 0}, {296, 1}}, {}},
        {"a request", true, NORTH, [](S& s) { return s.mSendRequest(WEST, REQ_CLAIM, 3); }, 28,
         "0C 00 00 00 00 00 00 00 03 00 00 00 02 00 00 00 03 00 00 00 01 00 00 00 01 00 00 00", {}, {}},
        {"an answer", false, EAST, [](S& s) { return s.mSendAnswer(WEST, REQ_CLAIM, 3); }, 28,
         "0D 00 00 00 01 00 00 00 03 00 00 00 02 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00", {}, {}},
        {"a request's result", true, NORTH,
         [](S& s) { return s.mSendRequestResult(RES_APPROVED, WEST, REQ_TAKE_BACK, -1, 14); }, 36,
         "0E 00 00 00 00 00 00 00 01 00 00 00 03 00 00 00 01 00 00 00 FF FF FF FF 0E 00 00 00 01 00 00 00 01 00 00 00",
         {}, {}},
        {"a guest's request", false, EAST, [](S& s) { return s.mSendGuestRequest(REQ_SKIP_DEAL, -1); }, 24,
         "0F 00 00 00 01 00 00 00 03 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00", {}, {}},
        {"a contract with only North-South vulnerable", true, NORTH,
         [](S& s) { return s.mSendContract(SOUTH, 4, HEARTS, 1, true, false, 10, 3); }, 34,
         "10 00 00 00 00 00 00 00 04 00 00 00 02 00 00 00 01 00 00 00 00 01 0A 00 00 00 03 00 00 00 02 00 00 00",
         {}, {}},
        {"a seat granted", true, SOUTH, [](S& s) { return s.mSendSitResult(true, 7, "Carl", "SAYC", WEST); }, 141,
         "", {{4, 7}, {136, 3}}, {{8, "Carl"}, {72, "SAYC"}}},
        // Last: both profiles follow it.
        {"the seats for a newcomer", true, SOUTH, [](S& s) { return s.mSendSeatInfo(2, "Ann"); }, 366, "",
         {{4, 2}, {8, 1}, {16, 2}}, {{41, "Hal"}, {41 + 64, "Tolvane16"}, {302, "Ann"}}},
    };
}

// Each builder's bytes as the other computer receives them.
TEST_F(OnlineSessionTest, EachBuilderSendsItsKindsBytes)
{
    mOpenTable();
    m_host->m_seatPlayerIds[NORTH] = 1;
    m_host->m_seatNames[NORTH] = "Hal";
    m_host->m_seatPlayerIds[SOUTH] = 2;
    for (const TBuilderCase& c : BuilderCases()) {
        SCOPED_TRACE(c.m_what);
        mEmptyQueues();
        COnlineSession& sender = c.m_fromHost ? *m_host : *m_guest;
        COnlineSession& receiver = c.m_fromHost ? *m_guest : *m_host;
        sender.m_mySeat = c.m_senderSeat;
        EXPECT_EQ(c.m_send(sender), c.m_size);
        const TBytes bytes = mNextAt(receiver);
        ASSERT_EQ(static_cast<int>(bytes.size()), c.m_size);
        if (!c.m_hex.empty()) {
            EXPECT_EQ(bytes, FromHex(c.m_hex));
        }
        for (const auto& [at, value] : c.m_ints)
            EXPECT_EQ(Int32(bytes, at), value) << "at " << at;
        for (const auto& [at, text] : c.m_texts)
            EXPECT_EQ(Text(bytes, at), text) << "at " << at;
    }
    // The seats go with both profiles, the host's own partnership first.
    const TBytes own = mNextAt(*m_guest);
    const TBytes other = mNextAt(*m_guest);
    EXPECT_EQ(COnlineMessages::mKindOf(own), OM_PAIR_PROFILE);
    EXPECT_EQ(Int32(own, 4), SOUTH);
    EXPECT_EQ(Int32(other, 4), EAST_WEST);
    EXPECT_TRUE(m_log.empty()) << m_log.front();
}

TEST_F(OnlineSessionTest, NothingLeavesWhileNotConnected)
{
    for (const TBuilderCase& c : BuilderCases())
        EXPECT_EQ(c.m_send(*m_host), 0) << c.m_what;
    EXPECT_EQ(m_host->mSend(TBytes{2, 0, 0, 0}), 0);
}

// The host queues each arrival as OM_PLAYER_ARRIVED, and each departure as
// OM_PLAYER_LEFT, which it also sends on; a guest that loses its host says
// so.
TEST_F(OnlineSessionTest, ArrivalsAndDeparturesReachTheQueue)
{
    mOpenTable();
    auto bob = mSession();
    mSeat(*bob, "Bob");
    TBytes bytes;
    std::uint32_t sender = 0;
    TOnlineMessage read;
    TOnlineRefusal refusal;
    for (const auto& [id, name] : {std::pair{2, "Ann"}, std::pair{3, "Bob"}}) {
        ASSERT_TRUE(m_host->m_queue.mPop(bytes, &sender));
        ASSERT_TRUE(COnlineMessages::mDecode(bytes, read, refusal));
        EXPECT_TRUE(std::get<TOmPlayerArrived>(read) == (TOmPlayerArrived{id, name}));
        EXPECT_EQ(sender, 1u);
    }

    // A departure reaches the others when the host handles it, after the
    // arrivals it handled before.
    m_host->m_seatPlayerIds[WEST] = 2;
    m_host->m_seatKind[WEST] = SEAT_REMOTE;
    m_host->m_humanCount = 1;
    test::TFakeOnlineTableHost table;
    m_host->mSetTableHost(&table);
    m_guest->mClose();
    ASSERT_TRUE(test::PumpUntil(mAll(), [&] { return !m_host->m_queue.mIsEmpty(); }));
    EXPECT_EQ(m_host->m_queue.mFrontKind(), OM_PLAYER_LEFT);
    ASSERT_TRUE(m_host->mProcessMessages());
    EXPECT_EQ(table.mEvents("chat"), std::vector<std::string>{"Ann has left the table."});
    bytes = mNextAt(*bob);
    ASSERT_TRUE(COnlineMessages::mDecode(bytes, read, refusal));
    EXPECT_TRUE(std::get<TOmPlayerLeft>(read) == (TOmPlayerLeft{WEST, true, "Ann"}));
    m_host->mSetTableHost(nullptr);

    m_host->mClose();
    ASSERT_TRUE(test::PumpUntil(mAll(), [&] { return !bob->m_connected; }));
    EXPECT_EQ(bob->mLastError(), "The host closed the table.");
}

TEST_F(OnlineSessionTest, AJoinThatFailsLeavesTheSessionUnconnectedWithTheReason)
{
    mOpenTable();
    std::vector<std::unique_ptr<COnlineSession>> guests;
    for (const char* name : {"Bob", "Carl"}) {
        guests.push_back(mSession());
        mSeat(*guests.back(), name);
    }
    auto fourth = mSession();
    ASSERT_TRUE(fourth->mJoin("127.0.0.1", m_host->mPort(), "Dora"));
    ASSERT_TRUE(test::PumpUntil(mAll(fourth.get()), [&] { return !fourth->mIsJoining(); }));
    EXPECT_FALSE(fourth->m_connected);
    EXPECT_EQ(fourth->mLastError(), "The table at 127.0.0.1 port " + std::to_string(m_host->mPort()) +
                                        " refused you: The table is full.");

    const int port = m_host->mPort();
    m_host->mClose();
    auto late = mSession();
    ASSERT_TRUE(late->mJoin("127.0.0.1", port, "Dora"));
    ASSERT_TRUE(test::PumpUntil(std::vector<COnlineSession*>{late.get()}, [&] { return !late->mIsJoining(); }));
    EXPECT_FALSE(late->m_connected);
    EXPECT_EQ(late->mLastError(), "Could not connect to 127.0.0.1 port " + std::to_string(port) + ": Connection refused.");
}

// Another program at the table's door: its hello carries the name word for
// word, and it hears the host's answer.
class CBareHello final : public IPeerTransportOwner {
public:
    CBareHello(int port, const std::string& name)
        : m_transport(*this, COnlineMessages::kLargestMessage, CClock::mSteady(), Options())
    {
        m_transport.mJoin("127.0.0.1", port, name);
    }
    void mPump() { m_transport.mPump(); }
    bool mAnswered() const { return m_answered; }
    bool mSeated() const { return m_seated; }
    const std::string& mError() const { return m_error; }

private:
    // The table's version of the messages: the hello is judged by its name.
    static CPeerTransport::TOptions Options()
    {
        CPeerTransport::TOptions options;
        options.m_version = kOnlineMessagesVersion;
        return options;
    }
    void mOnJoined(bool connected, const std::string& error) override
    {
        m_answered = true;
        m_seated = connected;
        m_error = error;
    }
    bool mCanReceive() const override { return true; }
    void mOnArrival(std::uint32_t, const std::string&) override {}
    bool mOnMessage(std::uint32_t, std::span<const std::uint8_t>) override { return false; }
    void mOnDeparture(std::uint32_t, const std::string&, const std::string&) override {}

    CPeerTransport m_transport;
    bool m_answered = false;
    bool m_seated = false;
    std::string m_error;
};

// A hello in a name that looks like a player's at the table, or like the
// empty seat's (in which the table speaks), is refused with the reason the
// joiner's program shows, and so is a name with blanks around it or a
// control character; a character that draws nothing makes no name
// another's. This program's own user is told before anything is sent, and
// the blanks the user typed around the name go.
TEST_F(OnlineSessionTest, AHelloInANameThatLooksLikeAnothersOrHidesCharactersIsRefused)
{
    mOpenTable();
    const std::string hal = "A player named Hal is already at the table.";
    const std::string ann = "A player named Ann is already at the table.";
    const std::string around = "A name cannot begin or end with a blank; please choose another name.";
    const std::string control =
        "The name holds a control character (a tab, a line break, a direction mark); please choose another name.";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Hal", hal},
        {"hAL", hal},
        {"ANN", ann},
        {"Tolvane16", "The name Tolvane16 is the table's own; please choose another name."},
        {"tolvane16", "The name tolvane16 is the table's own; please choose another name."},
        {"Hal ", around},
        {" Hal", around},
        {"Hal\u00A0", around}, // a no-break space
        {"   ", "A name of blanks alone cannot be seen; please choose another name."},
        {"Hal\u200B", hal},        // a zero-width space
        {"H\u200Dal", hal},        // a zero-width joiner
        {"\u202EHal", control},    // a right-to-left override
        {"Hal\u2066", control},    // a direction isolate
        {"Hal\uFEFF", hal},        // a byte-order mark
        {"Ha\u00ADl", hal},        // a soft hyphen
        {"Hal\uFE0F", hal},        // a variation selector
        {"Hal\U000E0041", hal},    // a tag
        {"Hal\u3164", hal},        // a Hangul filler
        {"Hal\tX", control},       // a tab
        {"\u041D\u0430l", hal},   // Cyrillic capital En and small a
        {"\u0397\u0391L", hal},   // Greek capital Eta and Alpha
        {"\uFF28al", hal},         // a full-width H
        {"HaI", hal},              // a capital i
        {"\u04BAal", hal},         // Cyrillic capital shha
    };
    for (const auto& [name, reason] : cases) {
        CBareHello hello(m_host->mPort(), name);
        ASSERT_TRUE(test::PumpUntil(mAll(), [&] {
            hello.mPump();
            return hello.mAnswered();
        })) << name;
        EXPECT_FALSE(hello.mSeated()) << name;
        EXPECT_EQ(hello.mError(), mRefusal(reason)) << name;
    }
    for (const std::string name : {"Hal\t", "\u202EHal", "   "}) {
        auto joiner = mSession();
        EXPECT_FALSE(joiner->mJoin("127.0.0.1", m_host->mPort(), name)) << name;
        EXPECT_FALSE(joiner->mIsJoining()) << name;
        EXPECT_EQ(joiner->mLastError().substr(0, 9), name == "   " ? "A name of" : "The name ") << name;
    }
    auto padded = mTryToJoin(" Hal ");
    EXPECT_EQ(padded->mLastError(), mRefusal(hal));
    auto bob = mTryToJoin("  Bob ");
    EXPECT_TRUE(bob->m_connected) << bob->mLastError();
    EXPECT_EQ(bob->m_myName, "Bob");
    m_all.push_back(bob.get());

    // A letter with an accent is another letter, however it was typed.
    auto anna = mTryToJoin("\u00C4nn");
    EXPECT_TRUE(anna->m_connected) << anna->mLastError();
    m_all.push_back(anna.get());
    auto again = mTryToJoin("A\u0308NN");
    EXPECT_EQ(again->mLastError(), mRefusal("A player named \u00C4nn is already at the table."));
}

// At a full table in the lobby a guest that has held no seat for a minute
// gives its place to a newcomer, the longest there first, and is told why;
// a seated guest keeps its place.
TEST_F(OnlineSessionTest, GuestsWithoutASeatForAMinuteGiveWayToNewcomersLongestFirst)
{
    mOpenTable(); // Ann, 2
    auto bob = mSession();
    mSeat(*bob, "Bob");
    m_clock.mAdvance(10000);
    auto carl = mSession();
    mSeat(*carl, "Carl");
    ASSERT_TRUE(m_host->mTakeSeat(3, "Bob", "none,", NORTH));

    m_clock.mAdvance(45000); // Ann and Bob 55 s, Carl 45 s
    auto dora = mTryToJoin("Dora");
    EXPECT_EQ(dora->mLastError(), mRefusal("The table is full."));

    m_clock.mAdvance(5000); // Ann 60 s
    auto eve = mTryToJoin("Eve");
    EXPECT_TRUE(eve->m_connected) << eve->mLastError();
    ASSERT_TRUE(test::PumpUntil(mAll(eve.get()), [&] { return !m_guest->m_connected; }));
    EXPECT_EQ(m_guest->mLastError(), "The connection to the host ended: A new player needed your place at the full "
                                     "table: you had taken no seat for a minute.");
    EXPECT_TRUE(carl->m_connected);
    EXPECT_TRUE(bob->m_connected);
    m_all.push_back(eve.get());

    m_clock.mAdvance(10000); // Carl 60 s, Eve 10 s
    auto fay = mTryToJoin("Fay");
    EXPECT_TRUE(fay->m_connected) << fay->mLastError();
    ASSERT_TRUE(test::PumpUntil(mAll(fay.get()), [&] { return !carl->m_connected; }));
    m_all.push_back(fay.get());
    auto gus = mTryToJoin("Gus");
    EXPECT_EQ(gus->mLastError(), mRefusal("The table is full."));

    // Once the game has begun nobody gives way.
    m_host->m_phase = ONLINE_PLAYING;
    m_clock.mAdvance(120000);
    auto hank = mTryToJoin("Hank");
    EXPECT_EQ(hank->mLastError(), mRefusal("The table is full."));
}

// The host sends a newcomer the table's profiles, and nobody else; it takes
// a guest's chat line and passes it on as soon as it comes, before its own
// table acts on it, and never one in another's name; a newcomer's first
// words follow the news of its arrival.
TEST_F(OnlineSessionTest, TheHostPassesOnWhatItTakesAndTheProfilesOnlyToTheNewcomer)
{
    mOpenTable();
    auto bob = mSession();
    mSeat(*bob, "Bob");
    test::TFakeOnlineTableHost table;
    m_host->mSetTableHost(&table);
    ASSERT_GT(bob->mSendChat("Hi all"), 0);
    ASSERT_TRUE(test::PumpUntil(mAll(), [&] { return m_host->m_queue.mCount() == 3; }));
    EXPECT_TRUE(mKindsArriving(*m_guest).empty());
    while (m_host->mProcessMessages()) {
    }
    EXPECT_EQ(mKindsArriving(*m_guest),
              (std::vector<int>{OM_SEAT_INFO, OM_PAIR_PROFILE, OM_PAIR_PROFILE, OM_SEAT_INFO, OM_CHAT}));
    EXPECT_EQ(mKindsArriving(*bob), (std::vector<int>{OM_SEAT_INFO, OM_SEAT_INFO, OM_PAIR_PROFILE, OM_PAIR_PROFILE}));

    ASSERT_GT(m_guest->mSendChat("Hello Bob"), 0);
    m_guest->m_myName = "Hal";
    ASSERT_GT(m_guest->mSendChat("I am the host"), 0);
    ASSERT_TRUE(test::PumpUntil(mAll(), [&] { return m_host->m_queue.mCount() == 2; }));
    std::vector<std::uint32_t> senders;
    EXPECT_EQ(mKindsArriving(*bob, &senders), std::vector<int>{OM_CHAT});
    EXPECT_EQ(senders, std::vector<std::uint32_t>{2});
    while (m_host->mProcessMessages()) {
    }
    EXPECT_TRUE(mKindsArriving(*bob).empty());
    EXPECT_EQ(table.mEvents("chat"), (std::vector<std::string>{"Ann has joined the table.", "Bob has joined the table.",
                                                                "Bob: Hi all", "Ann: Hello Bob"}));
    m_host->mSetTableHost(nullptr);
}

// A message box the host shows while it handles a message (here the news of
// a claim the computer denied) holds what the host's own table does next,
// not what the guests say to each other: West's card and North's chat line
// reach the other guest while the box is up, in the order they were sent.
// Once the box is down the host's table acts on both without judging them
// again. South declares 4S; West is on lead.
TEST_F(OnlineSessionTest, GuestsExchangeACardAndAChatLineWhileTheHostsMessageBoxIsUp)
{
    mOpenTable(); // Ann, 2
    auto bob = mSession();
    mSeat(*bob, "Bob");
    test::TFakeOnlineTableHost table;
    table.m_table = std::make_unique<CTableSupervisor>(CDealSource(0), 2, CFixedLenVecPlayer4<bool>(true),
                                                       m_game.m_profiles, 0, 0, false,
                                                       CFixedLenVecPlayer4<bool>(false), false);
    CTableCommand& command = table.m_command;
    command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    command.m_deal = test::DealFromPbn("N:KQ4.743.KJ92.A85 J9.J952.QT75.Q64 AT863.A8.A3.KT72 752.KQT6.864.J93");
    command.m_seat = SOUTH;
    command.m_oldDealNumber = 0;
    command.m_newDealNumber = CVectorOfDigits();
    ASSERT_EQ(table.m_table->mProcessCommand(command).second, 0);
    for (TCall call : test::AuctionFromText("1S P 4S P P P")) {
        command.m_verb = CV_CALL;
        command.m_call = call;
        ASSERT_EQ(table.m_table->mProcessCommand(command).second, 0);
    }
    m_host->mSetTableHost(&table);
    while (m_host->mProcessMessages()) {
    }
    test::PumpAWhile(mAll());
    mEmptyQueues();
    ASSERT_TRUE(m_host->mTakeSeat(1, "Hal", "none,", SOUTH));
    ASSERT_TRUE(m_host->mTakeSeat(2, "Ann", "none,", WEST));
    ASSERT_TRUE(m_host->mTakeSeat(3, "Bob", "none,", NORTH));
    m_host->m_phase = ONLINE_PLAYING;
    m_host->m_dealUnderWay = true;
    m_guest->m_mySeat = WEST;
    bob->m_mySeat = NORTH;
    m_log.clear();

    std::vector<int> annHeard;
    std::vector<int> bobHeard;
    std::vector<std::uint32_t> bobHeardFrom;
    table.m_whileUp.push_back([&] {
        ASSERT_GT(m_guest->mSendCard(HEARTS, KING, 0, 0, WEST), 0);
        ASSERT_GT(bob->mSendChat("Nice lead"), 0);
        ASSERT_TRUE(
            test::PumpUntil(mAll(), [&] { return bob->m_queue.mCount() == 2 && m_guest->m_queue.mCount() == 1; }));
        annHeard = mKindsArriving(*m_guest);
        bobHeard = mKindsArriving(*bob, &bobHeardFrom);
        EXPECT_EQ(m_host->m_queue.mCount(), 2); // the host's own table has not acted on them yet
    });
    ASSERT_GT(m_guest->mSendRequestResult(RES_DENIED_BY_COMPUTER, WEST, REQ_CLAIM, 9), 0);
    ASSERT_TRUE(test::PumpUntil(mAll(), [&] { return m_host->m_queue.mCount() == 1; }));
    ASSERT_TRUE(m_host->mProcessMessages());
    EXPECT_EQ(table.mEvents("message"), std::vector<std::string>{"Ann has tried to claim 9 tricks, but the claim was "
                                                                 "denied by a computer player."});
    EXPECT_EQ(annHeard, std::vector<int>{OM_CHAT});
    EXPECT_EQ(bobHeard, (std::vector<int>{OM_REQUEST_RESULT, OM_CARD}));
    EXPECT_EQ(bobHeardFrom, (std::vector<std::uint32_t>{2, 2}));
    // Then the host's table acts on them, and passes nothing on twice.
    while (m_host->mProcessMessages()) {
    }
    EXPECT_EQ(table.mEvents("chat").back(), "Bob: Nice lead");
    TCard card{};
    EXPECT_TRUE(m_host->mTakeReceivedCard(WEST, 0, card));
    EXPECT_EQ(card, (TCard{HEARTS, KING}));
    EXPECT_TRUE(mKindsArriving(*bob).empty());
    EXPECT_TRUE(mKindsArriving(*m_guest).empty());
    EXPECT_TRUE(m_log.empty()) << m_log.front();
    m_host->mSetTableHost(nullptr);
}

// A guest's last line, sent just before it leaves, is its own to the end:
// the host passes it on as soon as it comes, shows it, then tells of the
// departure; once the departure is processed the name is the guest's no
// more.
TEST_F(OnlineSessionTest, AGuestsLastLineBeforeItLeavesReachesEveryTable)
{
    mOpenTable(); // Ann, 2
    auto bob = mSession();
    mSeat(*bob, "Bob");
    test::TFakeOnlineTableHost table;
    m_host->mSetTableHost(&table);
    while (m_host->mProcessMessages()) {
    }
    test::PumpAWhile(mAll());
    mEmptyQueues();
    table.m_events.clear();

    ASSERT_GT(m_guest->mSendChat("Good night, all"), 0);
    m_guest->mClose();
    ASSERT_TRUE(test::PumpUntil(mAll(), [&] { return m_host->m_queue.mCount() == 2; }));
    EXPECT_EQ(m_host->m_queue.mFrontKind(), OM_CHAT);
    std::vector<std::uint32_t> senders;
    EXPECT_EQ(mKindsArriving(*bob, &senders), std::vector<int>{OM_CHAT});
    while (m_host->mProcessMessages()) {
    }
    EXPECT_EQ(table.mEvents("chat"),
              (std::vector<std::string>{"Ann: Good night, all", "Ann has left the table."}));
    EXPECT_EQ(mKindsArriving(*bob, &senders), std::vector<int>{OM_PLAYER_LEFT});
    EXPECT_EQ(senders, (std::vector<std::uint32_t>{2, 1}));
    EXPECT_EQ(m_host->m_playerNames.count(2), 0u);
    EXPECT_TRUE(std::none_of(m_log.begin(), m_log.end(),
                             [](const std::string& line) { return line.rfind("Refused", 0) == 0; }));
    m_host->mSetTableHost(nullptr);
}

// A full queue stops the reading; TCP holds the rest until pops make room.
TEST_F(OnlineSessionTest, ThreeHundredMessagesSentWhileNobodyPopsArriveInOrder)
{
    mOpenTable();
    mEmptyQueues();
    for (int i = 0; i < 300; ++i)
        ASSERT_GT(m_host->mSendChat(std::to_string(i)), 0);
    ASSERT_TRUE(test::PumpUntil(mAll(), [&] { return m_guest->m_queue.mIsFull(); }));
    test::PumpAWhile(mAll());
    EXPECT_EQ(m_guest->m_queue.mCount(), COnlineMessageQueue::kCapacity);

    TBytes bytes;
    TOnlineMessage read;
    TOnlineRefusal refusal;
    for (int i = 0; i < 300; ++i) {
        bytes = mNextAt(*m_guest);
        ASSERT_TRUE(COnlineMessages::mDecode(bytes, read, refusal));
        ASSERT_EQ(std::get<TOmChat>(read).m_text, std::to_string(i));
    }
    EXPECT_TRUE(m_log.empty());
}

class OnlineBuffersTest : public OnlineSessionTest {
protected:
    int mSlotsInUse() const
    {
        int used = 0;
        for (const TOnlineCallEntry& slot : m_host->m_receivedCalls)
            used += slot.m_callIndex != -1 ? 1 : 0;
        return used;
    }
};

TEST_F(OnlineBuffersTest, APopOnAnEmptyQueueLeavesTheDestinationAlone)
{
    TBytes destination{1, 2, 3};
    std::uint32_t sender = 99;
    EXPECT_FALSE(m_host->m_queue.mPop(destination, &sender));
    EXPECT_EQ(destination, (TBytes{1, 2, 3}));
    EXPECT_EQ(sender, 99u);
    EXPECT_EQ(m_host->m_queue.mFrontSize(), 0);
}

TEST_F(OnlineBuffersTest, ACallArrivingTwiceIsKeptOnceAndTakenOnce)
{
    ASSERT_TRUE(m_host->mStoreReceivedCall(TOmCall{EAST, 5, 36}));
    ASSERT_TRUE(m_host->mStoreReceivedCall(TOmCall{EAST, 5, 36}));
    EXPECT_EQ(mSlotsInUse(), 1);
    TCall call = PASS;
    EXPECT_TRUE(m_host->mTakeReceivedCall(EAST, 5, call));
    EXPECT_EQ(call, 36);
    EXPECT_FALSE(m_host->mTakeReceivedCall(EAST, 5, call));
    EXPECT_EQ(mSlotsInUse(), 0);
}

// With every slot in use a further call is refused and reported, where it
// used to vanish and leave the table waiting for it.
TEST_F(OnlineBuffersTest, TheSixtyFifthWaitingCallIsRefusedAndReported)
{
    for (int index = 0; index < COnlineSession::kPlaySlots; ++index)
        ASSERT_TRUE(m_host->mStoreReceivedCall(TOmCall{WEST, index, PASS}));
    EXPECT_FALSE(m_host->mStoreReceivedCall(TOmCall{WEST, 64, DOUBLE}));
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_log[0], "Refused West's call 64: all 64 places for calls not yet reached are in use.");
    TCall call = PASS;
    EXPECT_FALSE(m_host->mTakeReceivedCall(WEST, 64, call));
    for (int index = 0; index < COnlineSession::kPlaySlots; ++index)
        ASSERT_TRUE(m_host->mStoreReceivedCard(TOmCard{SOUTH, index, 0, TCard{CLUBS, 1}}));
    EXPECT_FALSE(m_host->mStoreReceivedCard(TOmCard{SOUTH, 64, 0, TCard{CLUBS, 2}}));
    EXPECT_EQ(m_log.back(), "Refused South's card to trick 64: all 64 places for cards not yet reached are in use.");
}

TEST_F(OnlineBuffersTest, ACallAheadOfTheTableWaitsUntilTheTableReachesIt)
{
    CTableSupervisor table(CDealSource(0), 0, CFixedLenVecPlayer4<bool>(false), m_game.m_profiles, 0, 0, false,
                           CFixedLenVecPlayer4<bool>(false), false);
    CTableCommand command;
    command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    command.m_oldDealNumber = 1;
    ASSERT_EQ(table.mProcessCommand(command).second, 0);
    const TPlayer third = (table.m_dealer + 2) % 4;
    ASSERT_TRUE(m_host->mStoreReceivedCall(TOmCall{third, 2, DOUBLE}));

    TCall call = PASS;
    command.m_verb = CV_FORCE_CALL;
    command.m_call = 16;
    for (int made = 0; made < 2; ++made) {
        EXPECT_FALSE(m_host->mTakeReceivedCall(table, call)) << made;
        ASSERT_EQ(table.mProcessCommand(command).second, 0);
        command.m_call = PASS;
    }
    ASSERT_EQ(table.m_seatToAct, third);
    EXPECT_TRUE(m_host->mTakeReceivedCall(table, call));
    EXPECT_EQ(call, DOUBLE);
}

TEST_F(OnlineBuffersTest, ACardForALaterTrickIsNotTakenBeforeIt)
{
    ASSERT_TRUE(m_host->mStoreReceivedCard(TOmCard{NORTH, 3, 0, TCard{DIAMONDS, QUEEN}}));
    TCard card;
    EXPECT_FALSE(m_host->mTakeReceivedCard(NORTH, 2, card));
    EXPECT_FALSE(m_host->mTakeReceivedCard(EAST, 3, card));
    EXPECT_TRUE(m_host->mTakeReceivedCard(NORTH, 3, card));
    EXPECT_EQ(card, (TCard{DIAMONDS, QUEEN}));
}

} // namespace
