// The online session's handling of received messages, one per tick: who may
// send what, seating and the lobby, the room and the deals, and the end of
// the session; the table and the main window are faked.

#include "tests/deals/OnlineTableFixture.h"
#include "tests/support/Pump.h"

#include <functional>

namespace test {
namespace {

using OnlineProcessingTest = OnlineTableFixture;

TOmTableSettings Room(std::array<int, 4> ids, std::array<std::string, 4> names)
{
    TOmTableSettings t;
    t.m_seatPlayerIds = ids;
    t.m_seatNames = names;
    t.m_dealSourceType = 6;
    return t;
}

// ---- Who may send what ----

struct TSenderCase {
    const char* m_what;
    int m_sender;
    TOnlineMessage m_message;
    bool m_acted;
};

// At a guest (Ann, East, identifier 2): the host Hal (1) sits South, Bob
// (3) West, North is the host's computer's. (Who may make a call or card:
// below, with the rest of their judgement.)
TEST_F(OnlineProcessingTest, AMessageActsOnlyFromThePlayerWhoMaySendIt)
{
    const std::vector<TSenderCase> cases = {
        {"a chat line in the sender's own name", 3, TOmChat{"Bob", "hello"}, true},
        {"a chat line in another's name", 3, TOmChat{"Hal", "hello"}, false},
        {"a chat line from a player nobody introduced", 9, TOmChat{"Eve", "hello"}, false},
        {"West's ready state from West's player", 3, TOmReadyState{WEST, true}, true},
        {"South's ready state from West's player", 3, TOmReadyState{SOUTH, true}, false},
        {"a requester's cancellation from the requester", 3,
         TOmRequestResult{WEST, RES_CANCELLED, WEST, REQ_TAKE_BACK, -1}, true},
        {"a requester's cancellation from another", 3,
         TOmRequestResult{WEST, RES_CANCELLED, SOUTH, REQ_TAKE_BACK, -1}, false},
        {"a denial from the seat named", 3, TOmRequestResult{WEST, RES_DENIED, SOUTH, REQ_CLAIM, 2}, true},
        {"a denial naming another's seat", 3, TOmRequestResult{SOUTH, RES_DENIED, SOUTH, REQ_CLAIM, 2}, false},
        {"an approval from a guest", 3, TOmRequestResult{WEST, RES_APPROVED, WEST, REQ_SKIP_DEAL, -1}, false},
        {"busy from a guest", 3, TOmRequestResult{WEST, RES_BUSY, EAST, REQ_SKIP_DEAL, -1}, false},
        {"an unknown result from a guest", 3, TOmRequestResult{WEST, 9, WEST, REQ_SKIP_DEAL, -1}, false},
        {"East-West's profile from West's player", 3, TOmPairProfile{WEST, {}, "Bob"}, true},
        {"North-South's profile from West's player", 3, TOmPairProfile{NORTH_SOUTH, {}, "Bob"}, false},
        {"either profile from the host", kHost, TOmPairProfile{EAST_WEST, {}, "Hal"}, true},
        {"a profile from a player without a seat", 4, TOmPairProfile{EAST_WEST, {}, "Carl"}, false},
    };
    for (const TSenderCase& c : cases) {
        m_log.clear();
        m_fake.m_events.clear();
        mNewSession();
        mJoinAs("Ann");
        m_session->m_phase = ONLINE_LOBBY;
        mSeat(kHost, "Hal", SOUTH);
        mSeat(2, "Ann", EAST);
        mSeat(3, "Bob", WEST);
        m_session->m_playerNames[4] = "Carl";
        m_session->m_phase = ONLINE_PLAYING;
        mReceive(c.m_sender, c.m_message);
        const bool refused = !m_log.empty() && m_log.back().find("sender") != std::string::npos;
        EXPECT_EQ(!refused, c.m_acted) << c.m_what << (m_log.empty() ? "" : ": " + m_log.back());
        if (refused) {
            EXPECT_TRUE(m_fake.m_events.empty()) << c.m_what;
        }
    }
}

// At the host: a guest's seat request only for itself, unseated, in the
// lobby, in the name of its hello; its ready and requests only for its own
// seat.
TEST_F(OnlineProcessingTest, TheHostTakesAGuestsSeatRequestOnlyForTheGuestItself)
{
    mHostAs("Hal");
    m_session->m_playerNames[2] = "Ann";
    m_session->m_playerNames[3] = "Bob";
    mSeat(3, "Bob", WEST);

    mReceive(2, TOmSitRequest{{3, "Bob", "none,", NORTH}}); // for another player
    mReceive(2, TOmSitRequest{{2, "Eve", "none,", NORTH}}); // in another name
    mReceive(3, TOmSitRequest{{3, "Bob", "none,", NORTH}}); // seated already
    EXPECT_TRUE(mSent<TOmSitResult>().empty());
    EXPECT_EQ(m_log.size(), 3u);

    mReceive(2, TOmReady{WEST});
    mReceive(2, TOmGuestRequest{WEST, REQ_SKIP_DEAL, -1});
    EXPECT_FALSE(m_session->m_seatReady[WEST]);
    EXPECT_TRUE(m_fake.mEvents("ask").empty());

    mReceive(2, TOmSitRequest{{2, "Ann", "none,", NORTH}});
    ASSERT_EQ(mSent<TOmSitResult>().size(), 1u);
    EXPECT_TRUE(mSent<TOmSitResult>()[0].m_granted);
    EXPECT_EQ(m_session->m_seatPlayerIds[NORTH], 2);
    EXPECT_EQ(m_fake.mEvents("chat"), std::vector<std::string>{"Ann is now sitting North."});

    // Once the game has begun nobody sits down.
    m_session->m_phase = ONLINE_PLAYING;
    m_session->m_playerNames[4] = "Carl";
    mReceive(4, TOmSitRequest{{4, "Carl", "none,", EAST}});
    EXPECT_EQ(mSent<TOmSitResult>().size(), 1u);
    EXPECT_EQ(m_session->m_seatPlayerIds[EAST], 0);
}

// ---- Passing on ----

// The host passes a guest's message on when it takes it, in queue order,
// and nothing else: Ann's "not ready", a lobby message still queued when
// the host starts the game, is not taken before its turn (a pump passes
// nothing on, also once the game has begun) and is then refused for its
// phase and reaches nobody; her line after it goes on once the "not ready"
// is decided, after the host's own start of the game; Bob's ready after a
// deal is the host's alone.
TEST_F(OnlineProcessingTest, TheHostPassesOnWhatItTakesAsItTakesIt)
{
    mHostAs("Hal");
    ASSERT_TRUE(m_session->mLobbyClick(SOUTH));
    ASSERT_TRUE(m_session->mLobbyClick(5)); // Ready
    mSeat(2, "Ann", WEST);
    mSeat(3, "Bob", NORTH);
    m_session->m_seatReady[WEST] = m_session->m_seatReady[NORTH] = true;
    std::vector<std::string> wire;
    auto kind = [](std::span<const std::uint8_t> bytes) {
        return COnlineMessages::mKindName(COnlineMessages::mKindOf(bytes));
    };
    m_session->mSetSendObserver([&](std::span<const std::uint8_t> bytes) { wire.push_back("sent " + kind(bytes)); });
    m_session->mSetRelayObserver([&](std::uint32_t sender, std::span<const std::uint8_t> bytes) {
        wire.push_back("relayed " + kind(bytes) + " from " + std::to_string(sender));
    });

    for (const auto& [sender, message] : std::vector<std::pair<int, TOnlineMessage>>{
             {2, TOmReadyState{WEST, false}}, {2, TOmChat{"Ann", "Wait!"}}, {3, TOmReady{NORTH}}})
        ASSERT_EQ(m_session->mReceive(static_cast<std::uint32_t>(sender), COnlineMessages::mEncode(message)),
                  COnlineSession::kQueued);
    m_session->mPump();
    EXPECT_TRUE(wire.empty());
    ASSERT_TRUE(m_session->mLobbyClick(6)); // Start Game
    m_session->mPump();
    EXPECT_EQ(wire, std::vector<std::string>{"sent OM_ROOM_INFO"});
    while (m_session->mProcessMessages()) {
    }
    EXPECT_EQ(wire, (std::vector<std::string>{"sent OM_ROOM_INFO", "relayed OM_CHAT from 2"}));
    EXPECT_EQ(m_log, std::vector<std::string>{"Refused OM_READY_STATE from player 2: phase: it belongs to the lobby "
                                              "and the game has begun."});
    EXPECT_EQ(m_fake.mEvents("chat").back(), "Ann: Wait!");
    EXPECT_TRUE(m_session->m_seatReady[NORTH]);
}

// What the host takes before its turn, so that it goes on at once whatever
// the host's table is doing, and what waits for the table to act on it
// (and holds Bob's line behind it): a pump after the two arrive passes on
// what the host took, and acting on them passes on nothing twice and
// refuses nothing. The table is dealt (South deals) where an auction is
// given, and bid to 4S by South where it is.
TEST_F(OnlineProcessingTest, TheHostTakesBeforeItsTurnOnlyWhatNothingCanRefuseLater)
{
    TOmPairProfile westProfile;
    westProfile.m_partnership = WEST;
    westProfile.m_name = "Ann";
    TOmAnswer answer;
    answer.m_senderSeat = WEST;
    answer.m_requestingSeat = NORTH;
    answer.m_requestKind = REQ_SKIP_DEAL;
    answer.m_value = 1;
    const TOmCard lead{WEST, 0, 0, CardFromText("KH")};
    struct TCase {
        const char* m_what;
        bool m_inLobby;
        const char* m_auction; // null: no deal
        int m_sender;
        TOnlineMessage m_message;
        bool m_taken;
    };
    const std::vector<TCase> cases{
        {"a chat line", false, nullptr, 2, TOmChat{"Ann", "Hello"}, true},
        {"a chat line in the lobby", true, nullptr, 2, TOmChat{"Ann", "Hello"}, true},
        {"a profile of the sender's side", true, nullptr, 2, westProfile, true},
        {"a call", false, "1S", 2, TOmCall{WEST, 1, PASS}, true},
        {"a card", false, "1S P 4S P P P", 2, lead, true},
        {"a card before this table knows the contract", false, "1S P 4S P P", 2, lead, false},
        {"a card West does not hold", false, "1S P 4S P P P", 2, TOmCard{WEST, 0, 0, CardFromText("AH")}, false},
        {"a card of another trick", false, "1S P 4S P P P", 2, TOmCard{WEST, 1, 0, CardFromText("KH")}, false},
        {"a call out of turn", false, "1S P", 2, TOmCall{WEST, 2, PASS}, false},
        {"a call that is not legal", false, "1S", 2, TOmCall{WEST, 1, REDOUBLE}, false},
        {"a call of another moment", false, "1S", 2, TOmCall{WEST, 1, PASS, 1}, false},
        {"a call without a deal", false, nullptr, 2, TOmCall{WEST, 0, PASS}, false},
        {"a call in the lobby", true, nullptr, 2, TOmCall{WEST, 0, PASS}, false},
        {"a line in another's name", false, nullptr, 2, TOmChat{"Bob", "Hello"}, false},
        {"another seat's call", false, "1S P", 2, TOmCall{NORTH, 2, PASS}, false},
        {"a ready light", true, nullptr, 2, TOmReadyState{WEST, true}, false},
        {"a ready after a deal", false, nullptr, 2, TOmReady{WEST}, false},
        {"an answer", false, nullptr, 2, answer, false},
        {"a request", false, nullptr, 2, TOmGuestRequest{WEST, REQ_SKIP_DEAL, -1}, false},
        {"an arrival", false, nullptr, kHost, TOmPlayerArrived{4, "Cy"}, false},
        {"a departure", false, nullptr, kHost, TOmPlayerLeft{WEST, true, "Ann"}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_what);
        mNextComputer();
        mHostAs("Hal");
        mSeat(kHost, "Hal", SOUTH);
        mSeat(2, "Ann", WEST);
        mSeat(3, "Bob", NORTH);
        m_session->m_phase = c.m_inLobby ? ONLINE_LOBBY : ONLINE_PLAYING;
        m_fake.m_table.reset();
        if (c.m_auction) {
            mDeal();
            mCalls(c.m_auction);
        }
        std::vector<std::string> relayed;
        m_session->mSetRelayObserver([&](std::uint32_t sender, std::span<const std::uint8_t> bytes) {
            relayed.push_back(COnlineMessages::mKindName(COnlineMessages::mKindOf(bytes)) + " from " +
                              std::to_string(sender));
        });
        const auto bytes = COnlineMessages::mEncode(c.m_message);
        if (c.m_sender == kHost)
            ASSERT_TRUE(m_session->m_queue.mAppend(bytes, kHost));
        else
            ASSERT_EQ(m_session->mReceive(static_cast<std::uint32_t>(c.m_sender), bytes), COnlineSession::kQueued);
        ASSERT_EQ(m_session->mReceive(3, COnlineMessages::mEncode(TOmChat{"Bob", "Hi"})), COnlineSession::kQueued);
        m_session->mPump();
        const std::string first =
            COnlineMessages::mKindName(COnlineMessages::mKindOf(bytes)) + " from " + std::to_string(c.m_sender);
        const std::vector<std::string> early =
            c.m_taken ? std::vector<std::string>{first, "OM_CHAT from 3"} : std::vector<std::string>{};
        EXPECT_EQ(relayed, early);
        if (c.m_taken) {
            while (m_session->mProcessMessages()) {
            }
            EXPECT_EQ(relayed, early);
            EXPECT_TRUE(m_log.empty()) << m_log.front();
        }
    }
}

// ---- Calls and cards: judged when kept, played as kept ----

// What leaves the host, in order, with the sender a guest hears it from (a
// message passed on keeps its guest's).
using TWire = std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>>;

class OnlineCallsAndCardsTest : public OnlineTableFixture {
protected:
    // Hal hosts at South and, where the auction is given, declares 4S; Ann
    // (2) sits West, Bob (3) East, North is the host's computer's (dummy,
    // whose cards Hal plays). South deals. This computer is the host, or
    // the guest of the identifier given.
    void mTable(const char* auction, int guest = 0)
    {
        mGameAt(guest, {{kHost, SOUTH}, {2, WEST}, {3, EAST}}, SOUTH, auction);
    }
    void mListen(TWire& wire)
    {
        m_session->mSetRelayObserver([&wire](std::uint32_t sender, std::span<const std::uint8_t> bytes) {
            wire.emplace_back(sender, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        });
        m_session->mSetSendObserver([this, &wire](std::span<const std::uint8_t> bytes) {
            wire.emplace_back(kHost, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
            TOnlineMessage message;
            TOnlineRefusal refusal;
            ASSERT_TRUE(COnlineMessages::mDecode(bytes, message, refusal));
            m_sent.push_back(message);
        });
    }
    // The message arrives at the host, which pumps, then acts on it.
    void mArrive(int sender, const TOnlineMessage& message)
    {
        ASSERT_EQ(m_session->mReceive(static_cast<std::uint32_t>(sender), COnlineMessages::mEncode(message)),
                  COnlineSession::kQueued);
        m_session->mPump();
        while (m_session->mProcessMessages()) {
        }
    }
    const std::string m_outOfStep = "message This table is no longer in step with the other tables and cannot "
                                    "follow this deal any further.\nIt asks the other players to skip to the next "
                                    "deal.";
};

// Ann leads the king of hearts and leaves at once: the host passes her lead
// on at the pump that brings it, and processes her departure before its
// table gets to the lead. West is the host's computer's by then, but who
// plays the card was decided when it came: Hal's table plays her king, and
// so does Bob's, which hears of it before her departure.
TEST_F(OnlineCallsAndCardsTest, ACardPassedOnBeforeItsSendersDepartureIsPlayedAtEveryTable)
{
    const TCard king = CardFromText("KH");
    mTable("1S P 4S P P P");
    TWire wire;
    mListen(wire);
    ASSERT_EQ(m_session->mReceive(2, COnlineMessages::mEncode(TOmCard{WEST, 0, 0, king})), COnlineSession::kQueued);
    m_session->mPump();
    ASSERT_EQ(wire.size(), 1u);
    ASSERT_TRUE(m_session->m_queue.mAppend(COnlineMessages::mEncode(TOmPlayerLeft{WEST, true, "Ann"}), kHost));
    while (m_session->mProcessMessages()) {
    }
    ASSERT_EQ(m_session->mPlayerOfHand(WEST, true), kHost);
    EXPECT_TRUE(m_fake.mPlayReceived());
    EXPECT_EQ(m_fake.m_table->m_play(0, 0), king);
    EXPECT_TRUE(m_log.empty()) << m_log.front();

    mNextComputer();
    mTable("1S P 4S P P P", 3);
    for (const auto& [sender, bytes] : wire)
        ASSERT_EQ(m_session->mReceive(sender, bytes), COnlineSession::kQueued);
    while (m_session->mProcessMessages()) {
    }
    ASSERT_EQ(m_session->m_seatKind[WEST], SEAT_COMPUTER);
    EXPECT_TRUE(m_fake.mPlayReceived());
    EXPECT_EQ(m_fake.m_table->m_play(0, 0), king);
    EXPECT_TRUE(m_log.empty()) << m_log.front();
}

// A call or card the host's table would refuse reaches no other table: the
// host tells its sender, at whose table it was made, and asks nobody to
// skip the deal. Ann's table, told, is out of step and asks the skip.
TEST_F(OnlineCallsAndCardsTest, ACallOrCardTheHostRefusesReachesNoOtherTableAndPutsOnlyItsSenderOutOfStep)
{
    struct TCase {
        const char* m_what;
        const char* m_auction;
        const char* m_cards; // played before it
        int m_sender;
        TOnlineMessage m_play;
        TOmPlayRefused m_told;
    };
    const std::vector<TCase> cases{
        {"a card West does not hold", "1S P 4S P P P", "", 2, TOmCard{WEST, 0, 0, CardFromText("AH")},
         {OM_CARD, WEST, 0, 0}},
        {"a revoke", "1S P 4S P P P", "KH 3H 2H AH 3S", 2, TOmCard{WEST, 1, 1, CardFromText("QH")},
         {OM_CARD, WEST, 1, 0}},
        {"West's second card to a trick", "1S P 4S P P P", "KH", 2, TOmCard{WEST, 0, 1, CardFromText("QH")},
         {OM_CARD, WEST, 0, 0}},
        {"East's card from West's player", "1S P 4S P P P", "KH 3H", 2, TOmCard{EAST, 0, 2, CardFromText("2H")},
         {OM_CARD, EAST, 0, 0}},
        {"dummy's card from a defender", "1S P 4S P P P", "KH", 3, TOmCard{NORTH, 0, 1, CardFromText("3H")},
         {OM_CARD, NORTH, 0, 0}},
        {"a lead before the contract", "1S P 4S P P", "", 2, TOmCard{WEST, 0, 0, CardFromText("KH")},
         {OM_CARD, WEST, 0, 0}},
        {"a bid below the last", "1S", "", 2, TOmCall{WEST, 1, 16 + HEARTS}, {OM_CALL, WEST, 1, 0}},
        {"a double of partner's bid", "1S 2H P", "", 3, TOmCall{EAST, 3, DOUBLE}, {OM_CALL, EAST, 3, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_what);
        mNextComputer();
        mTable(c.m_auction);
        mCards(c.m_cards);
        const int position = COnlineSession::mTablePosition(*m_fake.m_table);
        TWire wire;
        mListen(wire);
        mArrive(c.m_sender, c.m_play);
        EXPECT_EQ(mSent<TOmPlayRefused>(), std::vector<TOmPlayRefused>{c.m_told});
        EXPECT_EQ(wire.size(), 1u); // to the sender alone
        EXPECT_FALSE(m_fake.mPlayReceived());
        EXPECT_EQ(COnlineSession::mTablePosition(*m_fake.m_table), position);
        EXPECT_TRUE(m_fake.mEvents("message").empty());
        EXPECT_TRUE(mSent<TOmGuestRequest>().empty());
        EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
    }

    // Ann's table played her lead, which the host's did not.
    mNextComputer();
    mTable("1S P 4S P P P", 2);
    mCards("KH");
    mReceive(kHost, TOmPlayRefused{OM_CARD, WEST, 0, 0});
    EXPECT_EQ(m_fake.mEvents("message"), std::vector<std::string>{m_outOfStep.substr(8)});
    EXPECT_EQ(mSent<TOmGuestRequest>(), (std::vector<TOmGuestRequest>{{WEST, REQ_SKIP_DEAL, kSkipOutOfStep}}));
}

// A call or card is acted on only at the moment it was made in: one made
// in a deal that has gone, or before a take-back that came after it, is
// dropped at every table. The host passes it on to nobody and tells its
// sender, whose table has made the same move by then and takes the news
// quietly; a guest drops the host's own without a word.
TEST_F(OnlineCallsAndCardsTest, ACallOrCardOfAMomentGoneIsDroppedAtEveryTable)
{
    struct TCase {
        const char* m_what;
        const char* m_auction;
        const char* m_cards;
        // What happens at the host after the call or card was made.
        std::function<void()> m_move;
        int m_sender;
        TOnlineMessage m_late;
        TOmPlayRefused m_told;
        // What the host's table then plays to get back where it was made.
        const char* m_againCalls;
        const char* m_againCards;
    };
    // Ann asks to take back her last call or card, Hal says yes, and Bob
    // approves, then plays on before he hears the outcome.
    auto takeBack = [&](int position) {
        mArrive(2, TOmGuestRequest{WEST, REQ_TAKE_BACK, -1});
        ASSERT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
        ASSERT_EQ(m_session->mReceive(3, COnlineMessages::mEncode(TOmAnswer{{EAST, WEST, REQ_TAKE_BACK, -1}})),
                  COnlineSession::kQueued);
        ASSERT_TRUE(m_session->mProcessMessages());
        ASSERT_EQ(COnlineSession::mTablePosition(*m_fake.m_table), position);
    };
    const std::vector<TCase> cases{
        {"the lead of a deal gone", "1S P 4S P P P", "",
         [&] {
             m_session->mSendStartDeal(17, false);
             mDeal(SOUTH);
             mCalls("1S P 4S P P P");
         },
         2, TOmCard{WEST, 0, 0, CardFromText("KH")}, {OM_CARD, WEST, 0, 0}, "", ""},
        {"a card made before a take-back", "1S P 4S P P P", "KH 3H", [&] { takeBack(6); }, 3,
         TOmCard{EAST, 0, 2, CardFromText("2H")}, {OM_CARD, EAST, 0, 0}, "", "KH 3H"},
        {"a call made before a take-back", "1S P 4S", "", [&] { takeBack(1); }, 3, TOmCall{EAST, 3, PASS},
         {OM_CALL, EAST, 3, 0}, "P 4S", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_what);
        mNextComputer();
        mTable(c.m_auction);
        mCards(c.m_cards);
        c.m_move();
        ASSERT_EQ(m_session->mMoment(), 1);
        m_sent.clear();
        TWire wire;
        mListen(wire);
        mArrive(c.m_sender, c.m_late);
        EXPECT_EQ(mSent<TOmPlayRefused>(), std::vector<TOmPlayRefused>{c.m_told});
        EXPECT_EQ(wire.size(), 1u); // to the sender alone
        // Had it been kept, the table would play it once it got there again.
        mCalls(c.m_againCalls);
        mCards(c.m_againCards);
        ASSERT_EQ(m_fake.m_table->m_seatToAct, c.m_told.m_seat);
        EXPECT_FALSE(m_fake.mPlayReceived());

        // The sender's table has moved on too (here: to the next deal); the
        // news changes nothing there, but its user reads beside the table
        // that the call or card was not made.
        const TOmPlayRefused told = c.m_told;
        mNextComputer();
        mTable(c.m_auction, c.m_sender);
        mReceive(kHost, TOmStartDeal{17, false, TOmDealMark{1, 1}});
        m_fake.m_events.clear();
        mReceive(kHost, told);
        const std::string seat = told.m_seat == WEST ? "West" : "East";
        const std::string what = told.m_playKind == OM_CALL ? seat + "'s call was not made: "
                                                            : seat + "'s card to trick 1 was not played: ";
        EXPECT_EQ(m_fake.m_events,
                  std::vector<std::string>{"chat " + what +
                                           "it reached the host's table after the deal had moved on (a take-back, a "
                                           "claim, a skip or the next deal)."});
        EXPECT_TRUE(mSent<TOmGuestRequest>().empty());
    }

    // Hal, the host, declares 4S at South with Ann his dummy at North, and
    // takes back dummy's card at once; the host's computer's card for East,
    // sent before that, reaches her table after the take-back. She drops it.
    mNextComputer();
    mGameAt(2, {{kHost, SOUTH}, {2, NORTH}}, SOUTH, "1S P 4S P P P");
    mCards("KH 3H");
    mReceive(kHost, TOmRequestResult{SOUTH, RES_DONE_BY_PARTNER, SOUTH, REQ_TAKE_BACK, -1, 7});
    ASSERT_EQ(COnlineSession::mTablePosition(*m_fake.m_table), 7);
    ASSERT_EQ(m_session->mMoment(), 1);
    m_fake.m_events.clear();
    mReceive(kHost, TOmCard{EAST, 0, 2, CardFromText("2H")});
    TCard card;
    EXPECT_FALSE(m_session->mTakeReceivedCard(EAST, 0, card));
    EXPECT_TRUE(m_fake.m_events.empty());
    EXPECT_TRUE(mSent<TOmGuestRequest>().empty());
    // Made at her moment, the host's card is kept.
    mCards("3H");
    mReceive(kHost, TOmCard{EAST, 0, 2, CardFromText("2H"), 1});
    EXPECT_TRUE(m_session->mTakeReceivedCard(EAST, 0, card));
}

// Dummy's cards come from declarer's player, and a card comes only once the
// calls settle who declares: the calls kept count, played or not. West
// deals: North declares 4S; Hal hosts at West, Ann (2) sits East, Bob (3)
// North, South is dummy. Ann's last pass has reached the host's table and
// waits to be played when her lead comes.
TEST_F(OnlineCallsAndCardsTest, ACardIsJudgedOnTheCallsKeptBeforeItAndDummysComesFromDeclarer)
{
    mGameAt(0, {{kHost, WEST}, {2, EAST}, {3, NORTH}}, WEST, "P 1S P 4S P P");
    TWire wire;
    mListen(wire);
    ASSERT_EQ(m_session->mReceive(2, COnlineMessages::mEncode(TOmCall{EAST, 6, PASS})), COnlineSession::kQueued);
    ASSERT_EQ(m_session->mReceive(2, COnlineMessages::mEncode(TOmCard{EAST, 0, 0, CardFromText("JS")})),
              COnlineSession::kQueued);
    ASSERT_EQ(m_session->mReceive(3, COnlineMessages::mEncode(TOmCard{SOUTH, 0, 1, CardFromText("3S")})),
              COnlineSession::kQueued);
    m_session->mPump();
    EXPECT_EQ(wire.size(), 3u); // all three passed on at once
    while (m_session->mProcessMessages()) {
    }
    EXPECT_TRUE(m_log.empty()) << m_log.front();
    // Ann's pass ends the auction; her lead and Bob's card from dummy
    // follow.
    EXPECT_TRUE(m_fake.mPlayReceived());
    EXPECT_EQ(m_fake.m_table->m_declarer, NORTH);
    EXPECT_TRUE(m_fake.mPlayReceived());
    EXPECT_TRUE(m_fake.mPlayReceived());
    EXPECT_EQ(m_fake.m_table->m_play(0, 1), CardFromText("3S"));
    // South's card from anyone else but Bob is not his to play.
    mArrive(2, TOmCard{SOUTH, 1, 0, CardFromText("AS")});
    EXPECT_EQ(mSent<TOmPlayRefused>().size(), 1u);
}

// ---- Where each kind of message belongs ----

// What a refused message must leave as it was.
struct TTableState {
    int m_phase = 0;
    int m_waitingFor = 0;
    std::vector<bool> m_ready;
    std::vector<int> m_seatIds;
    int m_humanCount = 0;
    std::vector<std::string> m_events;
    std::size_t m_sent = 0;
    std::map<int, int> m_verbsRun;
    bool operator==(const TTableState&) const = default;
};

struct TPhaseCase {
    const char* m_what;
    bool m_atHost;
    int m_phase;
    int m_sender;
    TOnlineMessage m_message;
};

// Hal (1) hosts at South, Ann (2) sits West, Bob (3) has no seat; each
// message comes where its kind does not belong and is refused, changing
// nothing: neither the session, nor the table, nor the main window.
TEST_F(OnlineProcessingTest, AMessageOutsideThePhaseOfItsKindIsRefusedAndChangesNothing)
{
    const std::vector<TPhaseCase> cases = {
        // At the host.
        {"the between-deals ready in the lobby", true, ONLINE_LOBBY, 2, TOmReady{WEST}},
        {"a call in the lobby", true, ONLINE_LOBBY, 2, TOmCall{WEST, 0, PASS}},
        {"a card in the lobby", true, ONLINE_LOBBY, 2, TOmCard{WEST, 0, 0, TCard{SPADES, KING}}},
        {"a request in the lobby", true, ONLINE_LOBBY, 2, TOmGuestRequest{WEST, REQ_SKIP_DEAL, -1}},
        {"a cancellation in the lobby", true, ONLINE_LOBBY, 2,
         TOmRequestResult{WEST, RES_CANCELLED, WEST, REQ_CLAIM, 3}},
        {"a claim denied by the computer in the lobby", true, ONLINE_LOBBY, 2,
         TOmRequestResult{WEST, RES_DENIED_BY_COMPUTER, WEST, REQ_CLAIM, 13}},
        {"an answer in the lobby", true, ONLINE_LOBBY, 2, TOmAnswer{{WEST, SOUTH, REQ_SKIP_DEAL, -1}}},
        {"an answer with no request open", true, ONLINE_PLAYING, 2, TOmAnswer{{WEST, SOUTH, REQ_SKIP_DEAL, -1}}},
        {"a ready state during the game", true, ONLINE_PLAYING, 2, TOmReadyState{WEST, true}},
        {"a seat request during the game", true, ONLINE_WAITING, 3, TOmSitRequest{{3, "Bob", "none,", NORTH}}},
        // At Ann's computer.
        {"the start of a deal in the lobby", false, ONLINE_LOBBY, kHost, TOmStartDeal{1234, false}},
        {"a contract in the lobby", false, ONLINE_LOBBY, kHost, TOmContract{SOUTH, 2, HEARTS, 0, false, false, 8, 5, SOUTH}},
        {"a request in the lobby", false, ONLINE_LOBBY, kHost, TOmRequest{{SOUTH, SOUTH, REQ_CLAIM, 3}}},
        {"an approval in the lobby", false, ONLINE_LOBBY, kHost,
         TOmRequestResult{SOUTH, RES_APPROVED, SOUTH, REQ_SKIP_DEAL, -1}},
        {"the room during the game", false, ONLINE_PLAYING, kHost,
         TOmRoomInfo{Room({0, 0, kHost, 2}, {"Tolvane16", "Tolvane16", "Hal", "Ann"}), {}}},
        {"a seat granted during the game", false, ONLINE_PLAYING, kHost,
         TOmSitResult{{3, "Bob", "none,", NORTH}, true}},
        {"a ready state during the game", false, ONLINE_WAITING, kHost, TOmReadyState{SOUTH, false}},
        {"the user's own seating again during the game", false, ONLINE_PLAYING, kHost,
         TOmSeatInfo{2, Room({0, 0, kHost, 2}, {"Tolvane16", "Tolvane16", "Hal", "Ann"}), {}, false, "Ann"}},
    };
    for (const TPhaseCase& c : cases) {
        m_log.clear();
        m_sent.clear();
        m_fake.m_events.clear();
        m_fake.m_verbsRun.clear();
        mNewSession();
        if (c.m_atHost)
            mHostAs("Hal");
        else
            mJoinAs("Ann");
        m_session->m_playerNames[3] = "Bob";
        mSeat(kHost, "Hal", SOUTH);
        mSeat(2, "Ann", WEST);
        // Both ready: the between-deals ready would start a deal.
        m_session->m_seatReady[SOUTH] = true;
        m_session->m_seatReady[WEST] = true;
        m_session->m_phase = c.m_phase;
        if (c.m_phase == ONLINE_LOBBY)
            m_fake.m_table.reset();
        else
            mDeal();
        auto state = [this] {
            const COnlineSession& s = *m_session;
            TTableState t{s.m_phase, s.m_waitingFor, {}, {}, s.m_humanCount, m_fake.m_events, m_sent.size(),
                          m_fake.m_verbsRun};
            for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
                t.m_ready.push_back(s.m_seatReady[seat]);
                t.m_seatIds.push_back(s.m_seatPlayerIds[seat]);
            }
            return t;
        };
        const TTableState before = state();
        mReceive(c.m_sender, c.m_message);
        EXPECT_TRUE(state() == before) << c.m_what;
        ASSERT_EQ(m_log.size(), 1u) << c.m_what;
        EXPECT_EQ(m_log[0].rfind("Refused ", 0), 0u) << m_log[0];
        // Nothing waits to be played either.
        TCall call = PASS;
        EXPECT_FALSE(m_session->mTakeReceivedCall(WEST, 0, call)) << c.m_what;
    }
}

// In the duplicate replay the host's computer plays every seat: at a guest
// every call and card comes from the host and only from the host, and the
// host takes none from a guest. The next deal is played by its players
// again.
TEST_F(OnlineProcessingTest, EveryCallAndCardOfTheDuplicateReplayComesFromTheHost)
{
    mJoinAs("Ann");
    mSeat(kHost, "Hal", SOUTH);
    mSeat(2, "Ann", WEST);
    mSeat(3, "Bob", NORTH);
    m_session->m_phase = ONLINE_WAITING;
    m_session->m_waitingFor = WAIT_DEAL_NUMBER;
    mDeal(SOUTH);
    mReceive(kHost, TOmStartDeal{1234, true});
    ASSERT_TRUE(m_session->mIsDuplicateReplay());
    const int moment = m_session->mMoment();
    mReceive(kHost, TOmCall{SOUTH, 0, 16 + DIAMONDS, moment});
    mReceive(kHost, TOmCall{WEST, 1, PASS, moment});
    EXPECT_TRUE(m_log.empty()) << m_log.front();
    EXPECT_EQ(m_session->mPlayerOfHand(NORTH, false), kHost);
    TCall call = PASS;
    EXPECT_TRUE(m_session->mTakeReceivedCall(SOUTH, 0, call));
    EXPECT_TRUE(m_session->mTakeReceivedCall(WEST, 1, call));

    mReceive(kHost, TOmStartDeal{1235, false});
    EXPECT_FALSE(m_session->mIsDuplicateReplay());
    EXPECT_EQ(m_session->mPlayerOfHand(WEST, false), 2);
    EXPECT_EQ(m_session->mPlayerOfHand(NORTH, false), 3);

    // The host replays alone: a guest's call reaches nobody.
    m_log.clear();
    mNewSession();
    mGameAt(0, {{kHost, SOUTH}, {2, WEST}}, SOUTH, "1S");
    m_session->mSendStartDeal(1234, true);
    std::vector<std::uint32_t> relayed;
    m_session->mSetRelayObserver(
        [&](std::uint32_t sender, std::span<const std::uint8_t>) { relayed.push_back(sender); });
    mReceive(2, TOmCall{WEST, 1, PASS, m_session->mMoment()});
    EXPECT_EQ(m_log.size(), 1u);
    EXPECT_TRUE(relayed.empty());
    EXPECT_EQ(m_session->mPlayerOfHand(WEST, false), kHost);
}

// A guest's chat lines beyond five a second are dropped, with one notice
// for the flood; another guest's lines go on as before, and the flooder's
// again once a second has passed.
TEST_F(OnlineProcessingTest, TheHostDropsAChatFloodWithOneNotice)
{
    mHostAs("Hal");
    m_session->m_playerNames[2] = "Ann";
    m_session->m_playerNames[3] = "Sam";
    auto flood = [this](int lines) {
        int queued = 0;
        for (int i = 0; i < lines; ++i)
            queued += m_session->mReceive(3, COnlineMessages::mEncode(TOmChat{"Sam", "spam"})) == COnlineSession::kQueued;
        return queued;
    };
    EXPECT_EQ(flood(2000), COnlineSession::kChatLinesPerSecond);
    EXPECT_EQ(mReceive(2, TOmChat{"Ann", "Your lead"}), COnlineSession::kQueued);
    m_clock.mAdvance(1000);
    EXPECT_EQ(flood(2000), COnlineSession::kChatLinesPerSecond);
    while (m_session->mProcessMessages()) {
    }
    // The notice follows the lines taken before it.
    std::vector<std::string> lines(COnlineSession::kChatLinesPerSecond, "Sam: spam");
    lines.push_back("Ann: Your lead");
    lines.push_back("Sam sends chat lines too fast: some of them are not shown.");
    lines.insert(lines.end(), COnlineSession::kChatLinesPerSecond, "Sam: spam");
    EXPECT_EQ(m_fake.mEvents("chat"), lines);
    EXPECT_EQ(m_log.size(), 1u);
    // Every table is told, in the table's own voice.
    EXPECT_EQ(mSent<TOmChat>(),
              (std::vector<TOmChat>{{"Tolvane16", "Sam sends chat lines too fast: some of them are not shown."}}));

    // A quiet second ends the flood: the next one is told again.
    m_clock.mAdvance(1000);
    EXPECT_EQ(flood(1), 1);
    m_clock.mAdvance(1000);
    EXPECT_EQ(flood(50), COnlineSession::kChatLinesPerSecond);
    EXPECT_EQ(m_log.size(), 2u);
}

// ---- The lobby and the room ----

TEST_F(OnlineProcessingTest, AChatLineNamesItsWriterUnlessTheNameIsThePlaceholder)
{
    mJoinAs("Ann");
    m_session->m_playerNames[3] = "Bob";
    mReceive(3, TOmChat{"Bob", "Good luck"});
    mReceive(kHost, TOmChat{"Tolvane16", "The table opens at eight."});
    EXPECT_EQ(m_fake.mEvents("chat"), (std::vector<std::string>{"Bob: Good luck", "The table opens at eight."}));
}

TEST_F(OnlineProcessingTest, TheRoomInformationBuildsTheTableWithTheUsersSeatAtTheBottom)
{
    mJoinAs("Ann");
    mSeat(kHost, "Hal", SOUTH);
    mSeat(2, "Ann", WEST);
    m_session->m_phase = ONLINE_LOBBY;
    TOmRoomInfo room{Room({0, 0, kHost, 2}, {"Tolvane16", "Tolvane16", "Hal", "Ann"}), {}};
    room.m_table.m_scoringMethod = 7;
    room.m_table.m_analysisAllowed = false;
    mReceive(kHost, room);
    EXPECT_EQ(m_game.m_ScoringMethod, 0);
    EXPECT_EQ(m_game.m_scoringKind, 2);
    EXPECT_TRUE(m_gui.m_analysisDisabled);
    EXPECT_EQ(m_gui.m_rotation, 3);
    EXPECT_TRUE(m_game.m_PlayerType[WEST]);
    EXPECT_FALSE(m_game.m_PlayerType[SOUTH]);
    EXPECT_EQ(m_fake.mEvents("table").size(), 1u);
    EXPECT_EQ(m_session->m_phase, ONLINE_WAITING);
    EXPECT_EQ(m_session->m_waitingFor, WAIT_DEAL_NUMBER);

    // A room message that finds a table (the last game's) builds no second
    // one and still waits.
    m_session->m_phase = ONLINE_LOBBY;
    room.m_table.m_scoringMethod = 1;
    mReceive(kHost, room);
    EXPECT_EQ(m_game.m_scoringKind, 1);
    EXPECT_EQ(m_fake.mEvents("table").size(), 1u);
    EXPECT_EQ(m_session->m_waitingFor, WAIT_DEAL_NUMBER);
}

TEST_F(OnlineProcessingTest, ATableThatCannotBeBuiltEndsTheGame)
{
    mJoinAs("Ann");
    m_fake.m_build = [] { return nullptr; };
    mReceive(kHost, TOmRoomInfo{Room({0, 0, 0, 0}, {}), {}});
    EXPECT_EQ(m_fake.mEvents("post"), std::vector<std::string>{"32779"});
    EXPECT_EQ(m_session->m_phase, ONLINE_LOBBY);
}

// The lobby behind the news shows who sits where.
TEST_F(OnlineProcessingTest, JoiningAGameInProgressSendsTheUserBack)
{
    mJoinAs("Ann", 5, false);
    TOmSeatInfo info;
    info.m_newcomerId = 5;
    info.m_newcomerName = "Ann";
    info.m_gameInProgress = true;
    info.m_table = Room({0, 0, kHost, 2}, {"Tolvane16", "Tolvane16", "Hal", "Gus"});
    int seatedWhenTold = -1;
    m_fake.m_whileUp.push_back([&] { seatedWhenTold = m_session->m_seatPlayerIds[SOUTH]; });
    mReceive(kHost, info);
    EXPECT_EQ(m_fake.mEvents("message"),
              std::vector<std::string>{"Unable to join the game.\nJoining games currently in progress is not "
                                       "allowed.\nYou are being returned to the main menu."});
    EXPECT_EQ(m_fake.mEvents("post"), std::vector<std::string>{"32779"});
    EXPECT_EQ(seatedWhenTold, kHost);
    EXPECT_EQ(m_session->m_seatNames[WEST], "Gus");
}

// A stranger's hello in the middle of a deal: the host announces it and
// turns the stranger away with its seating alone; a seated guest keeps its
// table and its phase, and hears of the arrival as of a departure.
TEST_F(OnlineProcessingTest, AnotherPlayersArrivalDuringADealLeavesTheSeatedPlayersAtTheirTables)
{
    mHostAs("Hal");
    mSeat(kHost, "Hal", SOUTH);
    mSeat(2, "Ann", WEST);
    m_session->m_phase = ONLINE_PLAYING;
    // The host's own connection queues the arrival.
    m_session->m_queue.mAppend(COnlineMessages::mEncode(TOmPlayerArrived{7, "Eve"}), kHost);
    while (m_session->mProcessMessages()) {
    }
    EXPECT_EQ(m_fake.mEvents("chat"), std::vector<std::string>{"Eve has joined the table."});
    ASSERT_EQ(mSent<TOmSeatInfo>().size(), 1u);
    EXPECT_TRUE(mSent<TOmSeatInfo>()[0].m_gameInProgress);
    EXPECT_TRUE(mSent<TOmPairProfile>().empty());
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);

    // What the host sent, at the guest Ann in the middle of her deal.
    const TOmSeatInfo info = mSent<TOmSeatInfo>()[0];
    m_fake.m_events.clear();
    mNewSession();
    mJoinAs("Ann");
    mSeat(kHost, "Hal", SOUTH);
    mSeat(2, "Ann", WEST);
    for (const auto& [phase, waiting] : {std::pair{ONLINE_PLAYING, WAIT_NONE}, {ONLINE_WAITING, WAIT_APPROVAL}}) {
        m_session->m_phase = phase;
        m_session->m_waitingFor = waiting;
        mReceive(kHost, info);
        EXPECT_EQ(m_session->m_phase, phase);
        EXPECT_EQ(m_session->m_waitingFor, waiting);
        EXPECT_EQ(m_session->m_mySeat, WEST);
        EXPECT_EQ(m_session->m_humanCount, 2);
    }
    EXPECT_EQ(m_fake.mEvents("chat"), (std::vector<std::string>{"Eve has joined the table.", "Eve has joined the table."}));
    EXPECT_TRUE(m_fake.mEvents("post").empty());
    EXPECT_TRUE(m_fake.mEvents("message").empty());
}

TEST_F(OnlineProcessingTest, TheSeatInformationSeatsTheNewcomersTable)
{
    mJoinAs("Ann", 5, false);
    // What the host sent between Ann's hello and its news of her is in her
    // seating: it is dropped, not refused.
    mReceive(3, TOmReadyState{WEST, true});
    EXPECT_EQ(m_log, std::vector<std::string>{"Dropped OM_READY_STATE from player 3: it came before this computer's "
                                              "seating at the table."});
    TOmSeatInfo info;
    info.m_newcomerId = 5;
    info.m_newcomerName = "Ann";
    info.m_table = Room({0, kHost, 0, 3}, {"Tolvane16", "Hal", "Tolvane16", "Bob"});
    info.m_seatReady = {false, true, false, false};
    mReceive(kHost, info);
    EXPECT_EQ(m_fake.mEvents("chat"), std::vector<std::string>{"Received room information from host."});
    EXPECT_EQ(m_session->m_humanCount, 2);
    EXPECT_EQ(m_session->m_seatKind[EAST], SEAT_REMOTE);
    EXPECT_TRUE(m_session->m_seatReady[EAST]);
    EXPECT_EQ(m_game.m_dealSource.m_kind, 1);
    // Bob is known by name now.
    mReceive(3, TOmChat{"Bob", "Hi Ann"});
    EXPECT_EQ(m_fake.mEvents("chat").back(), "Bob: Hi Ann");
}

TEST_F(OnlineProcessingTest, TheLastGuestsReadyStartsTheNextDealOnce)
{
    mHostAs("Hal");
    mSeat(kHost, "Hal", SOUTH);
    mSeat(2, "Ann", WEST);
    mSeat(3, "Bob", EAST);
    mDeal();
    // The host has scored the deal.
    m_session->m_dealUnderWay = false;
    m_session->m_phase = ONLINE_WAITING;
    m_session->m_waitingFor = WAIT_OTHER_PLAYERS;
    m_session->m_seatReady[SOUTH] = true;
    mReceive(2, TOmReady{WEST});
    EXPECT_TRUE(m_fake.mEvents("post").empty());
    mReceive(3, TOmReady{EAST});
    EXPECT_EQ(m_fake.mEvents("post"), std::vector<std::string>{"32783"});
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        EXPECT_FALSE(m_session->m_seatReady[seat]);
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
}

TEST_F(OnlineProcessingTest, AGuestDropsReady)
{
    mJoinAs("Ann");
    mSeat(3, "Bob", EAST);
    EXPECT_EQ(mReceive(3, TOmReady{EAST}), COnlineSession::kDropped);
    EXPECT_FALSE(m_session->m_seatReady[EAST]);
}

TEST_F(OnlineProcessingTest, ASeatJustTakenIsRefusedToTheNextAsker)
{
    mHostAs("Hal");
    m_session->m_playerNames[2] = "Ann";
    m_session->m_playerNames[3] = "Bob";
    mReceive(2, TOmSitRequest{{2, "Ann", "none,", NORTH}});
    mReceive(3, TOmSitRequest{{3, "Bob", "none,", NORTH}});
    const auto results = mSent<TOmSitResult>();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].m_granted);
    EXPECT_FALSE(results[1].m_granted);
    EXPECT_EQ(m_session->m_seatNames[NORTH], "Ann");
}

// Ann leaves while the host's queue is full: the session takes nothing
// from the connection until a pop makes room (the connection holds her
// departure meanwhile, as it holds every message). Her last line, in the
// queue before it, is still hers; then the table hears she has gone.
TEST_F(OnlineProcessingTest, AFullQueueHoldsTheConnectionsNewsUntilThereIsRoom)
{
    mHostAs("Hal");
    mSeat(kHost, "Hal", SOUTH);
    mSeat(2, "Ann", WEST);
    mSeat(3, "Bob", NORTH);
    m_session->m_phase = ONLINE_PLAYING;
    ASSERT_TRUE(m_session->m_queue.mAppend(COnlineMessages::mEncode(TOmChat{"Ann", "Bye"}), 2));
    while (!m_session->m_queue.mIsFull())
        ASSERT_TRUE(m_session->m_queue.mAppend(COnlineMessages::mEncode(TOmChat{"Bob", "Hi"}), 3));
    IPeerTransportOwner& connection = *m_session;
    EXPECT_FALSE(connection.mCanReceive());
    ASSERT_TRUE(m_session->mProcessMessages());
    EXPECT_EQ(m_fake.mEvents("chat"), std::vector<std::string>{"Ann: Bye"});
    ASSERT_TRUE(connection.mCanReceive());
    connection.mOnDeparture(2, "Ann", "");
    EXPECT_TRUE(m_session->m_queue.mIsFull()); // the departure took the room
    while (m_session->mProcessMessages()) {
    }
    EXPECT_EQ(m_fake.mEvents("chat").back(), "Ann has left the table.");
    EXPECT_EQ(m_session->m_seatKind[WEST], SEAT_COMPUTER);
    EXPECT_TRUE(connection.mCanReceive());
    EXPECT_TRUE(m_log.empty()) << m_log.front();
}

TEST_F(OnlineProcessingTest, APlayerLeavingFreesOnlyThatSeat)
{
    mJoinAs("Ann");
    mSeat(kHost, "Hal", SOUTH);
    mSeat(3, "Bob", EAST);
    m_session->m_seatReady[SOUTH] = true;
    mReceive(kHost, TOmPlayerLeft{EAST, true, "Bob"});
    EXPECT_EQ(m_session->m_seatPlayerIds[EAST], 0);
    EXPECT_EQ(m_session->m_seatNames[EAST], "Tolvane16");
    EXPECT_EQ(m_session->m_seatPlayerIds[SOUTH], kHost);
    EXPECT_EQ(m_session->m_seatNames[SOUTH], "Hal");
    EXPECT_TRUE(m_session->m_seatReady[SOUTH]);
    EXPECT_EQ(m_session->m_humanCount, 1);
    EXPECT_EQ(m_fake.mEvents("chat"), std::vector<std::string>{"Bob has left the table."});
}

TEST_F(OnlineProcessingTest, StartGameIsTheHostsAloneOnceTheSeatedAreReady)
{
    mJoinAs("Ann");
    mSeat(2, "Ann", WEST);
    m_session->m_seatReady[WEST] = true;
    EXPECT_FALSE(m_session->mTestSeat(6));

    mNewSession();
    mHostAs("Hal");
    EXPECT_FALSE(m_session->mLobbyClick(6)); // not seated
    EXPECT_TRUE(m_session->mLobbyClick(SOUTH));
    EXPECT_EQ(mSent<TOmSitResult>().size(), 1u);
    EXPECT_FALSE(m_session->mLobbyClick(NORTH)); // seated already
    mSeat(2, "Ann", WEST);
    EXPECT_FALSE(m_session->mTestSeat(6));
    EXPECT_TRUE(m_session->mLobbyClick(5)); // Ready
    EXPECT_EQ(mSent<TOmReadyState>().size(), 1u);
    m_session->m_seatReady[WEST] = true;
    ASSERT_TRUE(m_session->mTestSeat(6));
    EXPECT_TRUE(m_session->mLobbyClick(6));
    ASSERT_EQ(mSent<TOmRoomInfo>().size(), 1u);
    EXPECT_EQ(mSent<TOmRoomInfo>()[0].m_table.m_seatPlayerIds, (std::array<int, 4>{0, 0, kHost, 2}));
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
    EXPECT_EQ(m_fake.mEvents("post"), std::vector<std::string>{"32783"});
    EXPECT_TRUE(m_game.m_PlayerType[SOUTH]);
    EXPECT_FALSE(m_game.m_PlayerType[WEST]);
}

// ---- Deals ----

TEST_F(OnlineProcessingTest, TheContractOfTheHostsComputersEndsTheDealWithItsTricks)
{
    mJoinAs("Ann");
    m_session->m_phase = ONLINE_WAITING;
    mDeal();
    mReceive(kHost, TOmContract{NORTH, 3, 4, 0, false, false, 9, 4, SOUTH});
    EXPECT_EQ(m_fake.m_table->m_state, END_OF_CARDPLAY);
    EXPECT_EQ(m_fake.m_table->m_tricksWon[NORTH_SOUTH], 9);
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);

    // A deal passed out installs no contract and claims nothing.
    mDeal();
    m_fake.m_verbsRun.clear();
    mReceive(kHost, TOmContract{NORTH, 0, 0, 0, false, false, 0, 0, NOBODY});
    EXPECT_EQ(m_fake.m_verbsRun[CV_SPECIFY_CONTRACT], 1);
    EXPECT_EQ(m_fake.m_verbsRun[CV_CLAIM], 0);
    EXPECT_EQ(m_fake.m_table->m_state, END_OF_CARDPLAY);
}

TEST_F(OnlineProcessingTest, AProfileReceivedIsInstalledAtTheNextDealWithItsThinkingTimeCapped)
{
    mJoinAs("Ann");
    mSeat(3, "Bob", WEST);
    TOmPairProfile profile;
    profile.m_partnership = 3;
    profile.m_name = "Bob";
    profile.m_profile.m_openingRiskiness = 2;
    profile.m_profile.m_levels.m_biddingLevel = 5000;
    profile.m_profile.m_levels.m_playLevels[4] = 41;
    mReceive(3, profile);
    EXPECT_EQ(m_fake.mEvents("chat"), std::vector<std::string>{"Bob has changed the East/West profile."});
    const CPairProfile& ew = m_game.m_profiles[EAST_WEST];
    EXPECT_EQ(ew.m_openingRiskiness, 2);
    EXPECT_EQ(ew.m_levels.m_biddingLevel, 40);
    EXPECT_EQ(ew.m_levels.m_playLevels[4], 40);
    EXPECT_TRUE(m_session->m_profilesChanged);

    // The next deal installs both profiles and starts with empty buffers.
    m_fake.m_table = m_fake.m_build();
    m_session->m_phase = ONLINE_WAITING;
    m_session->m_waitingFor = WAIT_DEAL_NUMBER;
    ASSERT_TRUE(m_session->mStoreReceivedCall(TOmCall{WEST, 40, PASS}));
    mReceive(kHost, TOmStartDeal{1234, false});
    EXPECT_EQ(m_fake.m_verbsRun[CV_CHANGE_PAIR_PROFILE], 2);
    EXPECT_EQ(m_fake.m_table->m_pairProfiles[EAST_WEST].m_levels.m_biddingLevel, 40);
    EXPECT_EQ(m_fake.m_table->m_oldDealNumber, 1234);
    TCall call;
    EXPECT_FALSE(m_session->mTakeReceivedCall(WEST, 40, call));
    EXPECT_EQ(m_fake.mEvents("start bidding").size(), 1u);
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
}

// A guest sends the profile of its own partnership, which its table too
// takes at the next deal; the other's the others would refuse, and it
// stays unsent.
TEST_F(OnlineProcessingTest, TheEditedProfileIsSentAndInstalledHereToo)
{
    mJoinAs("Ann");
    mSeat(2, "Ann", SOUTH);
    m_game.m_profiles[EAST_WEST].m_overcallingRiskiness = -2;
    EXPECT_EQ(m_session->mSendEditedProfile(EAST_WEST), 0);
    EXPECT_FALSE(m_session->m_profilesChanged);
    m_game.m_profiles[NORTH_SOUTH].m_overcallingRiskiness = -1;
    m_session->mSendEditedProfile(NORTH_SOUTH);
    ASSERT_EQ(mSent<TOmPairProfile>().size(), 1u);
    EXPECT_EQ(mSent<TOmPairProfile>()[0].m_partnership, NORTH_SOUTH);
    EXPECT_EQ(mSent<TOmPairProfile>()[0].m_profile.m_overcallingRiskiness, -1);
    EXPECT_TRUE(m_session->m_profilesChanged);
}

// ---- The end ----

// What the host said before it went is told first.
TEST_F(OnlineProcessingTest, AGuestThatLosesItsHostIsToldAndSentBack)
{
    TFakeOnlineTableHost hostsWindow;
    COnlineSession host(m_game, m_gui);
    host.mSetTableHost(&hostsWindow);
    ASSERT_TRUE(host.mHost("127.0.0.1", 0, "Hal", "Friday club")) << host.mLastError();
    ASSERT_TRUE(m_session->mJoin("127.0.0.1", host.mPort(), "Ann"));
    const std::vector<COnlineSession*> both{&host, m_session.get()};
    // Ann is seated at the table: the host tells her of it.
    ASSERT_TRUE(PumpUntil(both, [&] {
        while (host.mProcessMessages() || m_session->mProcessMessages()) {
        }
        return m_session->m_phase == ONLINE_LOBBY && m_session->m_playerNames.count(m_session->m_myPlayerId) > 0;
    }));
    m_fake.m_events.clear();
    host.mSendChat("Good night, all.");
    host.mClose();
    ASSERT_TRUE(PumpUntil(both, [&] { return !m_session->m_connected; }));
    while (m_session->mProcessMessages()) {
    }
    EXPECT_EQ(m_fake.m_events, (std::vector<std::string>{"chat Hal: Good night, all.",
                                                         "message The host closed the table.", "post 32779"}));
}

TEST_F(OnlineProcessingTest, TheEndOfTheSessionPutsBackEverySettingTheGameChanged)
{
    m_game.m_dealSourceType = 0;
    m_game.m_newStyleDealNumbers = true;
    m_game.m_gameKind = 3;
    m_gui.m_rotation = 1;
    m_gui.m_CardFaces = 2;
    const CPairProfile ns = m_game.m_profiles[NORTH_SOUTH];
    m_session->mBeginGame();
    EXPECT_EQ(m_game.m_gameKind, CGameSettings::kOnlineGame);
    EXPECT_EQ(m_game.m_mode, 2);
    EXPECT_EQ(m_game.m_dealSourceType, 6);
    EXPECT_FALSE(m_game.m_newStyleDealNumbers);
    EXPECT_GT(m_game.m_dealSource.m_oldStyleNumber, 0);

    mJoinAs("Ann");
    mSeat(2, "Ann", WEST);
    mReceive(kHost, TOmRoomInfo{Room({0, 0, 0, 2}, {}), {}});
    m_game.m_profiles[NORTH_SOUTH].m_openingRiskiness = 2;
    m_gui.m_CardFaces = 0;
    m_session->mEndSession();
    m_session->mEndSession();
    EXPECT_EQ(m_fake.mEvents("ended").size(), 1u);
    EXPECT_FALSE(m_session->m_connected);
    EXPECT_EQ(m_game.m_gameKind, 3);
    EXPECT_EQ(m_game.m_dealSourceType, 0);
    EXPECT_TRUE(m_game.m_newStyleDealNumbers);
    EXPECT_EQ(m_gui.m_rotation, 1);
    EXPECT_EQ(m_gui.m_CardFaces, 2);
    EXPECT_EQ(m_game.m_profiles[NORTH_SOUTH].m_openingRiskiness, ns.m_openingRiskiness);
}

} // namespace
} // namespace test
