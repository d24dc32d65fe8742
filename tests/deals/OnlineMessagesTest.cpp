// The online table's messages: their sizes, that each kind reads back what
// it wrote, and the judgement of messages from other computers, both of the
// bytes and of who sent them.

#include "bidding/ConventionSettings.h"
#include "deals/OnlineMessages.h"
#include "deals/OnlineSession.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace conventiontables;

namespace {

using TBytes = std::vector<std::uint8_t>;

// Writes the value low byte first, the byte order in which the messages hold their numbers, so a
// test can spoil one field of a message already encoded. The bounds are the caller's business: at
// + 3 must lie inside the bytes.
void Put32(TBytes& bytes, int at, int value)
{
    // The cast to unsigned makes the shift well defined for negative values: -1 becomes four bytes
    // 0xFF, which the decoder reads back as -1.
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
}

// A profile the decoder accepts, with values away from the middle of their ranges. The refusal
// cases below start from it and overwrite one number, so it must stay valid as a whole, or those
// cases would be refused for another reason than the one they expect.
TOmPairProfile SampleProfile()
{
    TOmPairProfile m;
    m.m_partnership = 3;
    m.m_profile.m_conventions.mSetSlot(BIDDING_SYSTEM, TWO_OVER_ONE, false);
    m.m_profile.m_openingRiskiness = 1;
    m.m_profile.m_preemptingRiskiness = -2;
    m.m_profile.m_overcallingRiskiness = 2;
    m.m_profile.mSetJournalistLeadsAgainstSuit();
    m.m_profile.m_levels.m_biddingLevel = 3;
    m.m_profile.m_levels.m_openingLeadLevel = 2;
    m.m_profile.m_levels.m_playLevels[11] = 20;
    m.m_name = "Ann";
    return m;
}

// One message of every kind, each field away from its default.
std::vector<TOnlineMessage> OneOfEachKind()
{
    // The order of the list returned here must match the table of sizes in the first test, which
    // pairs the two by index.
    TOmTableSettings table;
    table.m_seatPlayerIds = {1, 0, 2, 3};
    table.m_analysisAllowed = true;
    table.m_scoringMethod = 1;
    table.m_dealSourceType = 7;
    table.m_preferredBestHand = 6;
    table.m_preferredDealer = 4;
    table.m_drInvisible = true;
    table.m_seatNames = {"Hal", "Tolvane16", "Ann", "Zoë"};
    TOmSitResult sitResult;
    sitResult.m_playerId = 4;
    sitResult.m_name = "Bob";
    sitResult.m_profileText = "SAYC";
    sitResult.m_seat = EAST;
    sitResult.m_granted = true;
    TOmSitRequest sitRequest;
    // Copies just the fields that request and result share, so this has to follow the filling of
    // sitResult. The granted flag stays behind, which agrees with the sizes 140 and 141.
    static_cast<TOmSitFields&>(sitRequest) = sitResult;
    TOmRequest request;
    request.m_senderSeat = NORTH;
    request.m_requestingSeat = WEST;
    request.m_requestKind = REQ_CLAIM;
    request.m_value = 4;
    request.m_mark = TOmDealMark{12, 40};
    TOmAnswer answer;
    // The answer takes over the request's fields through their common base; both kinds are 28
    // bytes long.
    static_cast<TOmRequestFields&>(answer) = request;
    return {
        TOmRoomInfo{table, {"none,", "", "SAYC", "2/1"}},
        TOmCall{WEST, 318, 116, 7},
        TOmCard{EAST, 12, 3, TCard{SPADES, ACE}, 9},
        TOmStartDeal{-7, true, TOmDealMark{3, 17}},
        TOmChat{"Ann", "Good luck, partner — 4♠ is on!"},
        TOmReady{SOUTH, TOmDealMark{2, 9}},
        SampleProfile(),
        request,
        answer,
        TOmRequestResult{SOUTH, RES_APPROVED, WEST, REQ_CLAIM, 3, 41, TOmDealMark{5, 21}},
        TOmGuestRequest{EAST, REQ_SKIP_DEAL, -1, TOmDealMark{1, 1}},
        TOmContract{NORTH, 4, HEARTS, 2, true, false, 10, 3, SOUTH},
        TOmPlayerArrived{5, "Carl"},
        TOmSeatInfo{5, table, {true, false, true, false}, true, "Carl"},
        sitRequest,
        sitResult,
        TOmReadyState{WEST, true},
        TOmPlayerLeft{9, true, "Bob"},
        TOmPlayRefused{OM_REQUEST_RESULT, WEST, 14, 3},
    };
}

TEST(OnlineMessages, EachKindHasItsSizeAndReadsBackWhatItWrote)
{
    // The sizes are spelled out as numbers because they are the format between computers: a
    // changed struct that shifts a field shows up here. OM_CHAT, for example, is 4 bytes of kind,
    // 64 of name and 256 of text, 324 together.
    const std::vector<std::pair<int, int>> sizes = {
        {OM_ROOM_INFO, 553},      {OM_CALL, 18},          {OM_CARD, 24},           {OM_START_DEAL, 17},
        {OM_CHAT, 324},           {OM_READY, 16},          {OM_PAIR_PROFILE, 716},  {OM_REQUEST, 28},
        {OM_ANSWER, 28},          {OM_REQUEST_RESULT, 36}, {OM_GUEST_REQUEST, 24}, {OM_CONTRACT, 34},
        {OM_PLAYER_ARRIVED, 72},  {OM_SEAT_INFO, 366},    {OM_SIT_REQUEST, 140},   {OM_SIT_RESULT, 141},
        {OM_READY_STATE, 9},      {OM_PLAYER_LEFT, 73},   {OM_PLAY_REFUSED, 20},
    };
    const auto messages = OneOfEachKind();
    // Fatal on purpose, since the loop indexes sizes by the position in messages.
    ASSERT_EQ(messages.size(), sizes.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const auto [kind, size] = sizes[i];
        SCOPED_TRACE(COnlineMessages::mKindName(kind));
        EXPECT_EQ(COnlineMessages::mSize(kind), size);
        const TBytes bytes = COnlineMessages::mEncode(messages[i]);
        ASSERT_EQ(static_cast<int>(bytes.size()), size);
        EXPECT_EQ(COnlineMessages::mKindOf(bytes), kind);
        TOnlineMessage read;
        TOnlineRefusal refusal;
        ASSERT_TRUE(COnlineMessages::mDecode(bytes, read, refusal)) << refusal.m_field << ": " << refusal.m_reason;
        EXPECT_EQ(read.index(), messages[i].index());
        // Writing the decoded message again must give the same bytes. For the pair profile this is
        // the one check of its contents, as the comparison below leaves it out.
        EXPECT_EQ(COnlineMessages::mEncode(read), bytes);
        std::visit(
            [&](const auto& r) {
                using T = std::decay_t<decltype(r)>;
                // The lambda is generic, so the branch not taken is not instantiated, and
                // TOmPairProfile needs no operator== for this to compile.
                if constexpr (!std::is_same_v<T, TOmPairProfile>) {
                    EXPECT_TRUE(r == std::get<T>(messages[i]));
                }
            },
            read);
    }
    // Numbers that stand for no message have size 0, gaps between the kinds included.
    for (int kind : {-1, 0, 5, 6, 7, 10, 24})
        EXPECT_EQ(COnlineMessages::mSize(kind), 0) << kind;
}

// Texts that do not fit are cut at a character boundary; the bytes no
// receiver reads are zero.
TEST(OnlineMessages, TextsAreCutAtACharacterAndUnreadBytesAreZero)
{
    // The name is 62 letters, two bytes of é and one "!", 65 bytes in all. A field of 64 keeps one
    // for the terminator, and a cut at 63 would split the é, so the cut falls back to 62.
    const std::string name = std::string(62, 'n') + "é!";
    const TBytes bytes = COnlineMessages::mEncode(TOmChat{name, std::string(300, 't')});
    TOnlineMessage read;
    TOnlineRefusal refusal;
    ASSERT_TRUE(COnlineMessages::mDecode(bytes, read, refusal));
    EXPECT_EQ(std::get<TOmChat>(read).m_name, std::string(62, 'n'));
    EXPECT_EQ(std::get<TOmChat>(read).m_text, std::string(255, 't'));
    // The name begins at offset 4, after the kind. Offset 66 is the terminator and 67 the last
    // byte of the field; no half of the é may remain in either.
    EXPECT_EQ(bytes[4 + 62], 0);
    EXPECT_EQ(bytes[4 + 63], 0);

    TOmRoomInfo room;
    room.m_table.m_seatNames = {"a", "b", "c", "d"};
    const TBytes roomBytes = COnlineMessages::mEncode(room);
    // These four bytes lie between the preferred dealer, at 31 to 34, and the fields that follow
    // it.
    for (int at = 35; at < 39; ++at)
        EXPECT_EQ(roomBytes[static_cast<std::size_t>(at)], 0);
    // The first seat name fills offsets 41 to 104. Its single letter is at 41, and the other 63
    // bytes must be zero.
    for (int at = 42; at < 105; ++at)
        EXPECT_EQ(roomBytes[static_cast<std::size_t>(at)], 0);
}

// Gives the tests a session whose log lines are collected in m_log. The members are built in the
// order declared: the store needs the directory, both settings need the store, and the session
// needs both settings, so the order must be kept.
class OnlineReceiveTest : public ::testing::Test {
protected:
    OnlineReceiveTest()
    {
        m_game.m_SaveOptionsOnExit = false;
        m_gui.m_SaveOptionsOnExit = false;
        // A guest of the host with identifier 1; its own is 2.
        m_session.m_hostPlayerId = 1;
        m_session.m_myPlayerId = 2;
        // Set in the constructor's body, when m_log already exists for the callback to append to.
        m_session.mSetLog([this](const std::string& line) { m_log.push_back(line); });
    }

    test::CTempDir m_dir;
    CSettingsStore m_store{m_dir / "DRAV.ini"};
    CGameSettings m_game{m_store, 1};
    CGuiSettings m_gui{m_store, {1280, 1024, 1280, 1000}, m_dir.mPath()};
    COnlineSession m_session{m_game, m_gui};
    std::vector<std::string> m_log;
};

TBytes Encoded(const TOnlineMessage& message)
{
    return COnlineMessages::mEncode(message);
}

// A message is refused before the queue when its bytes or its sender break
// a rule; the refusal names the kind, the field and the sender.
TEST_F(OnlineReceiveTest, BrokenMessagesAreRefusedNamedAndChangeNothing)
{
    // One refusal: the bytes, who sent them, in which role they are received, and the full log
    // line expected. Sender 1 is the host, 3 another guest.
    struct TCase {
        const char* m_what;
        TBytes m_bytes;
        std::uint32_t m_sender;
        bool m_host; // received by the host rather than by a guest
        std::string m_logged;
    };
    std::vector<TCase> cases;
    // Valid as it stands. The cases that follow spoil copies of it, and it is also the message
    // left waiting in the queue.
    const TBytes call = Encoded(TOmCall{SOUTH, 13, 20});
    TBytes shortCall(call.begin(), call.end() - 1);
    cases.push_back({"one byte short", shortCall, 1, false, "Refused OM_CALL from player 1: length: 17 bytes where OM_CALL has 18."});
    TBytes longCall = call;
    longCall.push_back(0);
    cases.push_back({"one byte long", longCall, 3, false, "Refused OM_CALL from player 3: length: 19 bytes where OM_CALL has 18."});
    TBytes unterminated = Encoded(TOmChat{"Ann", "hi"});
    // Fills the whole name field, offsets 4 to 67, so that no zero byte ends the text inside it.
    std::fill(unterminated.begin() + 4, unterminated.begin() + 68, 'a');
    cases.push_back({"a name without terminator", unterminated, 3, false,
                     "Refused OM_CHAT from player 3: name: the text does not end inside its 64 bytes."});
    TBytes notUtf8 = Encoded(TOmChat{"Ann", "hi"});
    // Offset 68 is the first byte of the text, and 0xFF occurs nowhere in valid UTF-8.
    notUtf8[68] = 0xFF;
    cases.push_back({"a text not UTF-8", notUtf8, 3, false, "Refused OM_CHAT from player 3: text: the text is not UTF-8."});
    TBytes seat4 = call;
    Put32(seat4, 4, 4);
    cases.push_back({"seat 4", seat4, 3, false, "Refused OM_CALL from player 3: seat: 4 is not a seat (0..3)."});
    TBytes noCall = call;
    // The call is at offset 10, which is no multiple of four: the fields are packed without
    // padding, and offsets must be counted from the sizes before them.
    Put32(noCall, 10, 21);
    cases.push_back({"no call", noCall, 3, false, "Refused OM_CALL from player 3: call: 21 is no call."});
    // The tricks, 9 and 4, make exactly 13, so the strain is the only thing wrong.
    TBytes strain5 = Encoded(TOmContract{NORTH, 3, NOTRUMP, 0, false, false, 9, 4, SOUTH});
    Put32(strain5, 12, 5);
    cases.push_back({"strain 5", strain5, 1, false, "Refused OM_CONTRACT from player 1: strain: 5 lies outside 0..4."});
    // 9 and 5 make 14. The encoder writes them without objection; the judgement belongs to the
    // receiving side.
    TBytes tricks = Encoded(TOmContract{NORTH, 3, NOTRUMP, 0, false, false, 9, 5, SOUTH});
    cases.push_back({"14 tricks", tricks, 1, false,
                     "Refused OM_CONTRACT from player 1: tricks: the two sides took more than 13 tricks together."});
    TBytes rank3 = Encoded(TOmCard{WEST, 0, 0, TCard{HEARTS, 4}});
    // A rank travels as a single set bit, 1 to 4096 for thirteen ranks. 3 lies inside that range
    // but has two bits set, so a check of the range alone would let it pass.
    Put32(rank3, 16, 3);
    cases.push_back({"rank bit 3", rank3, 3, false,
                     "Refused OM_CARD from player 3: rank: 3 is not the bit of one rank (1..4096)."});
    TBytes dealer5 = Encoded(TOmRoomInfo{});
    Put32(dealer5, 31, 5);
    cases.push_back({"dealer 5", dealer5, 1, false,
                     "Refused OM_ROOM_INFO from player 1: preferred dealer: 5 lies outside 0..4."});
    const TBytes farPosition = Encoded(TOmRequestResult{SOUTH, RES_APPROVED, WEST, REQ_CLAIM, 2, kMaxTablePosition + 1});
    cases.push_back({"a position past the deal's end", farPosition, 1, false,
                     "Refused OM_REQUEST_RESULT from player 1: position: " + std::to_string(kMaxTablePosition + 1) +
                         " lies outside -1.." + std::to_string(kMaxTablePosition) + "."});
    // Received as the host, because a guest drops even a valid OM_READY, as the check before the
    // loop shows.
    TBytes negativeDeal = Encoded(TOmReady{WEST, TOmDealMark{1, 4}});
    Put32(negativeDeal, 8, -1);
    cases.push_back({"a deal below 0", negativeDeal, 3, true,
                     "Refused OM_READY from player 3: deal: -1 lies outside 0..2147483647."});
    TBytes flag2 = Encoded(TOmReadyState{WEST, true});
    // A flag is one byte, here the last of nine, so it is set directly; Put32 would write past the
    // end.
    flag2[8] = 2;
    cases.push_back({"a flag 2", flag2, 1, false, "Refused OM_READY_STATE from player 1: ready: 2 is neither 0 nor 1."});
    TBytes noSuchPair = Encoded(SampleProfile());
    // Slot values start at offset 8 with four bytes each. IS_ON is a value of other slots but no
    // bidding system, and the refusal passes on the settings' own reason.
    Put32(noSuchPair, 8 + 4 * BIDDING_SYSTEM, IS_ON);
    cases.push_back({"a slot value that does not exist", noSuchPair, 3, false,
                     "Refused OM_PAIR_PROFILE from player 3: bidding-system slot 0 (BIDDING_SYSTEM): the settings "
                     "refuse the value " + std::to_string(IS_ON) + ": The slot-value pair does not exist."});
    TBytes risky = Encoded(SampleProfile());
    Put32(risky, 292, 3);
    cases.push_back({"riskiness 3", risky, 3, false,
                     "Refused OM_PAIR_PROFILE from player 3: riskiness: the profile refuses these values."});
    TBytes negativeLevel = Encoded(SampleProfile());
    Put32(negativeLevel, 604, -1);
    cases.push_back({"a level below 0", negativeLevel, 3, false,
                     "Refused OM_PAIR_PROFILE from player 3: thinking-time levels: the profile refuses these values."});
    // The same bytes are tried at a guest and at the host: in either role the sender decides, not
    // the contents.
    const TBytes startDeal = Encoded(TOmStartDeal{12, false});
    cases.push_back({"OM_START_DEAL from a guest", startDeal, 3, false,
                     "Refused OM_START_DEAL from player 3: sender: only the host sends it."});
    cases.push_back({"OM_START_DEAL at the host", startDeal, 3, true,
                     "Refused OM_START_DEAL from player 3: sender: only the host sends it."});
    const TBytes playRefused = Encoded(TOmPlayRefused{OM_CARD, WEST, 2, 0});
    cases.push_back({"OM_PLAY_REFUSED from a guest", playRefused, 3, false,
                     "Refused OM_PLAY_REFUSED from player 3: sender: only the host sends it."});
    // Sent by the host, so the sender is in order and the refused kind at offset 4 is what fails.
    TBytes chatRefused = playRefused;
    Put32(chatRefused, 4, OM_CHAT);
    cases.push_back({"a chat line refused", chatRefused, 1, false,
                     "Refused OM_PLAY_REFUSED from player 1: kind refused: only a call, a card or a take-back "
                     "carried out at once is refused."});
    cases.push_back({"OM_PLAYER_ARRIVED from the network", Encoded(TOmPlayerArrived{4, "Eve"}), 1, false,
                     "Refused OM_PLAYER_ARRIVED from player 1: sender: arrivals come from the host's own connection, "
                     "never from another computer."});
    // A kind takes four bytes. With two there is none to read, so the log names kind 0.
    cases.push_back({"no kind", TBytes{2, 0}, 1, false, "Refused kind 0 from player 1: kind: 2 bytes hold no kind."});

    // Something already waits in the queue; it stays alone there.
    ASSERT_EQ(m_session.mReceive(1, Encoded(TOmReady{NORTH}) /* a guest drops it */), COnlineSession::kDropped);
    ASSERT_EQ(m_session.mReceive(3, call), COnlineSession::kQueued);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_what);
        m_log.clear();
        // The role is set anew for every case, as the cases switch between guest and host.
        m_session.m_isHost = c.m_host;
        EXPECT_EQ(m_session.mReceive(c.m_sender, c.m_bytes), COnlineSession::kRefused);
        // Fatal, because the next line reads the first entry.
        ASSERT_EQ(m_log.size(), 1u);
        EXPECT_EQ(m_log[0], c.m_logged);
        EXPECT_EQ(m_session.m_queue.mCount(), 1);
    }
    // The count alone would miss an exchange of the waiting message, so its bytes are compared as
    // well.
    TBytes front;
    ASSERT_TRUE(m_session.m_queue.mPop(front));
    EXPECT_EQ(front, call);
}

TEST_F(OnlineReceiveTest, UnknownKindsAreDroppedAndMeaningfulValuesPass)
{
    // An unknown kind has no size to compare with, so its length does not matter. It is dropped,
    // which is a different result from being refused.
    TBytes kind7(20, 0);
    Put32(kind7, 0, 7);
    TBytes kind24(8, 0);
    Put32(kind24, 0, 24);
    EXPECT_EQ(m_session.mReceive(1, kind7), COnlineSession::kDropped);
    EXPECT_EQ(m_session.mReceive(1, kind24), COnlineSession::kDropped);
    EXPECT_TRUE(m_session.m_queue.mIsEmpty());

    // A seat outside 0..3 frees none, scoring method 7 stands for 0, a
    // request kind and a result outside the tables are the receiver's to
    // judge, and level 0 strain 0 declarer 4 is a deal passed out.
    TOmRoomInfo room;
    room.m_table.m_scoringMethod = 7;
    const std::vector<TBytes> fine = {
        Encoded(TOmPlayerLeft{9, true, "Bob"}),
        Encoded(room),
        Encoded(TOmRequestResult{SOUTH, 99, WEST, 42, -1}),
        Encoded(TOmContract{NORTH, 0, 0, 0, false, false, 0, 0, NOBODY}),
    };
    for (const TBytes& bytes : fine)
        EXPECT_EQ(m_session.mReceive(1, bytes), COnlineSession::kQueued) << COnlineMessages::mKindOf(bytes);
    EXPECT_EQ(m_session.m_queue.mCount(), 4);
    // The queue gives out first what came first, and it keeps the sender beside the bytes.
    EXPECT_EQ(m_session.m_queue.mFrontKind(), OM_PLAYER_LEFT);
    EXPECT_EQ(m_session.m_queue.mFrontSender(), 1u);
}

// Under SAYC the 2S relay holds Jacoby transfers on: the values of a profile
// that dropped both, set in slot order in one pass, meet the transfers
// before the relay that releases them.
TEST_F(OnlineReceiveTest, AProfileReachedInAnotherOrderArrivesWhole)
{
    TOmPairProfile m;
    m.m_partnership = 1;
    CConventionSettings& s = m.m_profile.m_conventions;
    // The system comes first and the relay is dropped before the transfers, the order in which the
    // settings let both go.
    s.mSetSlot(BIDDING_SYSTEM, SAYC, false);
    s.mSetSlot(ONE_NT_MINOR_RESPONSES, NO_CONVENTION, false);
    s.mSetSlot(JACOBY_TRANSFERS, IS_OFF, false);
    // Guards the premise: if the slots were renumbered so that the relay came first, a single pass
    // in slot order would succeed and the test would show nothing.
    ASSERT_LT(JACOBY_TRANSFERS, ONE_NT_MINOR_RESPONSES);
    m.m_name = "Ann";

    ASSERT_EQ(m_session.mReceive(3, Encoded(m)), COnlineSession::kQueued);
    TBytes bytes;
    ASSERT_TRUE(m_session.m_queue.mPop(bytes));
    TOnlineMessage read;
    TOnlineRefusal refusal;
    ASSERT_TRUE(COnlineMessages::mDecode(bytes, read, refusal));
    const CConventionSettings& back = std::get<TOmPairProfile>(read).m_profile.m_conventions;
    // All slots are compared, not just the three set above, so a value changed as a side effect of
    // setting another one is noticed too.
    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot)
        EXPECT_EQ(back.mGetSlot(slot), s.mGetSlot(slot)) << CConventionSettings::mGetSlotName(slot);
}

} // namespace
