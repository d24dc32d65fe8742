// The online session's handling of received messages, one per tick: who may
// send what, seating and the lobby, the room and the deals, and the end of
// the session; the table and the main window are faked.

#include "tests/deals/OnlineTableFixture.h"
#include "tests/support/Pump.h"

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
// (3) West, North is the host's computer's.
TEST_F(OnlineProcessingTest, AMessageActsOnlyFromThePlayerWhoMaySendIt)
{
    const std::vector<TSenderCase> cases = {
        {"West's call from West's player", 3, TOmCall{WEST, 0, PASS}, true},
        {"West's call from North's player (the host)", kHost, TOmCall{WEST, 0, PASS}, false},
        {"North's call from the host, whose computer plays it", kHost, TOmCall{NORTH, 0, PASS}, true},
        {"North's call from West's player", 3, TOmCall{NORTH, 0, PASS}, false},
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

// A card for a seat of the declaring side comes from that side's person:
// the declarer's player when both are people.
TEST_F(OnlineProcessingTest, DummysCardComesFromTheDeclarersPlayer)
{
    mJoinAs("Ann");
    mSeat(kHost, "Hal", SOUTH);
    mSeat(2, "Ann", EAST);
    mSeat(3, "Bob", NORTH);
    m_session->m_phase = ONLINE_PLAYING;
    mDeal();
    mCalls("1S P 4S P P P");
    mCards("KH");
    mReceive(3, TOmCard{NORTH, 0, 1, CardFromText("3H")});
    EXPECT_EQ(m_log.size(), 1u);
    mReceive(kHost, TOmCard{NORTH, 0, 1, CardFromText("3H")});
    TCard card;
    EXPECT_TRUE(m_session->mTakeReceivedCard(*m_fake.m_table, card));
    EXPECT_EQ(card, CardFromText("3H"));
}

// A card that came before the table knew the contract is judged again when
// the table takes it.
TEST_F(OnlineProcessingTest, AnEarlyCardFromTheWrongPlayerOfTheSideIsRefusedWhenTaken)
{
    mJoinAs("Ann");
    mSeat(kHost, "Hal", SOUTH);
    mSeat(2, "Ann", EAST);
    mSeat(3, "Bob", NORTH);
    m_session->m_phase = ONLINE_PLAYING;
    mDeal();
    mCalls("1S P 4S P P");
    mReceive(3, TOmCard{NORTH, 0, 1, CardFromText("3H")}); // accepted for now: North's side
    EXPECT_TRUE(m_log.empty());
    mCalls("P");
    mCards("KH");
    TCard card;
    EXPECT_FALSE(m_session->mTakeReceivedCard(*m_fake.m_table, card));
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log[0].find("North's cards"), std::string::npos) << m_log[0];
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

    // A second room message builds no second table and still waits.
    m_session->m_phase = ONLINE_PLAYING;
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

TEST_F(OnlineProcessingTest, JoiningAGameInProgressSendsTheUserBack)
{
    mJoinAs("Ann", 5);
    TOmSeatInfo info;
    info.m_newcomerId = 5;
    info.m_newcomerName = "Ann";
    info.m_gameInProgress = true;
    mReceive(kHost, info);
    EXPECT_EQ(m_fake.m_events,
              (std::vector<std::string>{"message Unable to join the game.\nJoining games currently in progress is not "
                                        "allowed.\nYou are being returned to the main menu.",
                                        "post 32779"}));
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
    mJoinAs("Ann", 5);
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
    m_session->m_playerNames[3] = "Bob";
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

TEST_F(OnlineProcessingTest, TheEditedProfileIsSentAndInstalledHereToo)
{
    mJoinAs("Ann");
    mSeat(2, "Ann", SOUTH);
    m_game.m_profiles[EAST_WEST].m_overcallingRiskiness = -2;
    m_session->mSendEditedProfile(EAST_WEST);
    ASSERT_EQ(mSent<TOmPairProfile>().size(), 1u);
    EXPECT_EQ(mSent<TOmPairProfile>()[0].m_partnership, EAST_WEST);
    EXPECT_EQ(mSent<TOmPairProfile>()[0].m_profile.m_overcallingRiskiness, -2);
    EXPECT_TRUE(m_session->m_profilesChanged);
}

// ---- The end ----

TEST_F(OnlineProcessingTest, AGuestThatLosesItsHostIsToldAndSentBack)
{
    COnlineSession host(m_game, m_gui);
    ASSERT_TRUE(host.mHost("127.0.0.1", 0, "Hal", "Friday club")) << host.mLastError();
    ASSERT_TRUE(m_session->mJoin("127.0.0.1", host.mPort(), "Ann"));
    const std::vector<COnlineSession*> both{&host, m_session.get()};
    ASSERT_TRUE(PumpUntil(both, [&] { return m_session->m_connected; }));
    host.mClose();
    ASSERT_TRUE(PumpUntil(both, [&] { return !m_session->m_connected; }));
    EXPECT_TRUE(m_session->mProcessMessages());
    EXPECT_EQ(m_fake.m_events, (std::vector<std::string>{"message The host closed the table.", "post 32779"}));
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
