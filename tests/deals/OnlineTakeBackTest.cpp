// Two computers at one online table, Hal's hosting it and Ann's a guest,
// each with its own session and real table, what one sends reaching the
// other as the connection would hand it over. A take-back goes back to
// just before the requester's last call or card (the side's last card for
// declarer and dummy) at both tables, whoever made what came after it; and
// a card the guest's view would play by itself waits until the table has
// carried out the result of her own request.

#include "deals/OnlineSession.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "table/TableSupervisor.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeOnlineTableHost.h"
#include "tests/support/Notation.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <sstream>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

namespace test {
namespace {

constexpr int kHal = 1;
constexpr int kAnn = 2;
constexpr int kCallsMade = 6; // "1S P 4S P P P", South dealing: 4S by South

using TBytes = std::vector<std::uint8_t>;

std::string CardText(const TCard& card)
{
    return card.mRankText() + card.mSuitText();
}

// One computer: its settings, its table behind a fake main window, its
// session, and what it sent that has not reached the other yet.
struct TComputer {
    explicit TComputer(const std::filesystem::path& folder)
        : m_store(folder / "DRAV.ini"), m_game(m_store, 1), m_gui(m_store, {1280, 1024, 1280, 1000}, folder),
          m_session(m_game, m_gui, m_clock)
    {
        m_game.m_SaveOptionsOnExit = false;
        m_gui.m_SaveOptionsOnExit = false;
        m_session.mSetLog([this](const std::string& line) { m_log.push_back(line); });
        m_session.mSetSendObserver([this](std::span<const std::uint8_t> bytes) {
            m_outbox.emplace_back(bytes.begin(), bytes.end());
            TOnlineMessage message;
            TOnlineRefusal refusal;
            if (COnlineMessages::mDecode(bytes, message, refusal))
                m_sent.push_back(message);
        });
        m_session.mSetTableHost(&m_fake);
        // What has arrived for the table's turn is played when the session
        // asks (every seat of the table is a person's, so any card is the
        // test's to make).
        m_fake.m_playReceived = [this] {
            CTableSupervisor* table = m_fake.m_table.get();
            if (!table)
                return false;
            CTableCommand& c = m_fake.m_command;
            if (table->m_state == START_OF_CARDPLAY || table->m_state == DURING_CARDPLAY) {
                if (!m_session.mTakeReceivedCard(*table, c.m_card))
                    return false;
                c.m_verb = CV_PLAY;
            } else {
                if (!m_session.mTakeReceivedCall(*table, c.m_call))
                    return false;
                c.m_verb = CV_CALL;
            }
            return table->mProcessCommand(c).second == 0;
        };
    }

    CTableSupervisor& mTable() { return *m_fake.m_table; }
    int mPosition() { return COnlineSession::mTablePosition(mTable()); }
    template <class T>
    std::vector<T> mSent() const
    {
        std::vector<T> found;
        for (const TOnlineMessage& m : m_sent)
            if (const T* t = std::get_if<T>(&m))
                found.push_back(*t);
        return found;
    }
    // The card of the seat to act, played here and sent to the others as
    // the view does.
    void mPlayAndSend(const std::string& card) { mPlayAndSend(CardFromText(card)); }
    void mPlayAndSend(const TCard& card)
    {
        CTableSupervisor& table = mTable();
        const TPlayer seat = table.m_seatToAct;
        const int trick = table.m_trickNumber;
        const int place = table.m_cardsInTrick;
        m_fake.m_command.m_verb = CV_PLAY;
        m_fake.m_command.m_card = card;
        ASSERT_EQ(table.mProcessCommand(m_fake.m_command).second, 0) << CardText(card);
        m_session.mSendCard(m_fake.m_command.m_card.suit, m_fake.m_command.m_card.rank, trick, place, seat);
    }

    CSettingsStore m_store;
    CGameSettings m_game;
    CGuiSettings m_gui;
    CFakeClock m_clock{1000000};
    TFakeOnlineTableHost m_fake;
    COnlineSession m_session;
    std::deque<TBytes> m_outbox;
    std::vector<TOnlineMessage> m_sent;
    std::vector<std::string> m_log;
};

class OnlineTakeBackTest : public ::testing::Test {
protected:
    OnlineTakeBackTest() { mNewComputers(); }

    // The deal of the other online tests, South dealing at love all, with
    // North's ace of hearts and South's two of diamonds changed over: South
    // holds a singleton heart once his ace has gone.
    //            North  K Q 4 / A 7 4 3 / K J 9 / A 8 5
    //   West  7 5 2 / K Q 10 6 / 8 6 4 / J 9 3
    //            East   J 9 / J 9 5 2 / Q 10 7 5 / Q 6 4
    //            South  A 10 8 6 3 / 8 / A 3 2 / K 10 7 2
    static constexpr const char* kDeal = "N:KQ4.A743.KJ9.A85 J9.J952.QT75.Q64 AT863.8.A32.KT72 752.KQT6.864.J93";

    // Hal and Ann sit where given (Ann nowhere: she watches; the other
    // seats are the host's computer's); both tables have the deal with the
    // calls and cards.
    void mSit(TPlayer halAt, TPlayer annAt, const std::string& calls, const std::string& cards)
    {
        for (TComputer* c : {&mHal(), &mAnn()}) {
            COnlineSession& s = c->m_session;
            s.m_connected = true;
            s.m_isHost = c == &mHal();
            s.m_myPlayerId = c == &mHal() ? kHal : kAnn;
            s.m_hostPlayerId = kHal;
            s.m_myName = c == &mHal() ? "Hal" : "Ann";
            s.m_playerNames[kHal] = "Hal";
            s.m_playerNames[kAnn] = "Ann";
            ASSERT_TRUE(s.mTakeSeat(kHal, "Hal", "none,", halAt));
            if (annAt != NOBODY)
                ASSERT_TRUE(s.mTakeSeat(kAnn, "Ann", "none,", annAt));
            s.m_phase = ONLINE_PLAYING;
            c->m_fake.m_table = std::make_unique<CTableSupervisor>(CDealSource(0), 2, CFixedLenVecPlayer4<bool>(true),
                                                                   c->m_game.m_profiles, 0, 0, false,
                                                                   CFixedLenVecPlayer4<bool>(false), false);
            CTableCommand& command = c->m_fake.m_command;
            command.m_verb = CV_NEXT_DEAL_SPECIFIED;
            command.m_deal = DealFromPbn(kDeal);
            command.m_seat = SOUTH;
            command.m_oldDealNumber = 0;
            command.m_newDealNumber = CVectorOfDigits();
            ASSERT_EQ(c->mTable().mProcessCommand(command).second, 0);
            s.m_dealUnderWay = true;
            for (TCall call : AuctionFromText(calls)) {
                command.m_verb = CV_CALL;
                command.m_call = call;
                ASSERT_EQ(c->mTable().mProcessCommand(command).second, 0) << calls;
            }
            std::size_t at = 0;
            while (at < cards.size()) {
                const std::size_t end = std::min(cards.find(' ', at), cards.size());
                command.m_verb = CV_PLAY;
                command.m_card = CardFromText(cards.substr(at, end - at));
                ASSERT_EQ(c->mTable().mProcessCommand(command).second, 0) << cards;
                at = end + 1;
            }
        }
    }

    // What each sent reaches the other and is handled, until nothing more
    // is on its way.
    void mDeliver()
    {
        for (int rounds = 0; rounds < 50 && !(mHal().m_outbox.empty() && mAnn().m_outbox.empty()); ++rounds) {
            for (auto [from, to, sender] : {std::tuple{&mHal(), &mAnn(), kHal}, std::tuple{&mAnn(), &mHal(), kAnn}}) {
                while (!from->m_outbox.empty()) {
                    to->m_session.mReceive(static_cast<std::uint32_t>(sender), from->m_outbox.front());
                    from->m_outbox.pop_front();
                }
                while (to->m_session.mProcessMessages() || to->m_fake.mPlayReceived()) {
                }
            }
        }
    }

    // Two new computers, with nothing sent or done yet.
    void mNewComputers()
    {
        m_halComputer.reset();
        m_annComputer.reset();
        std::filesystem::create_directories(m_dir / "hal");
        std::filesystem::create_directories(m_dir / "ann");
        m_halComputer = std::make_unique<TComputer>(m_dir / "hal");
        m_annComputer = std::make_unique<TComputer>(m_dir / "ann");
    }

    TComputer& mHal() { return *m_halComputer; }
    TComputer& mAnn() { return *m_annComputer; }

    CTempDir m_dir;
    std::unique_ptr<TComputer> m_halComputer;
    std::unique_ptr<TComputer> m_annComputer;
};

// The calls and cards of the tests' deal, in order (4S by South, West on
// lead):
//   trick 0  W KH  N AH  E 2H  S 8H    North wins
//   trick 1  N KD  E 5D  S 2D  W 4D    North wins
//   trick 2  N 4S  E 9S  S AS  W 2S    South wins
//   trick 3  S 3D  W 6D  N 9D  E QD    East wins
//   trick 4  E 4C  S KC  W 3C  N 5C    South wins
const char* const kPlay = "KH AH 2H 8H KD 5D 2D 4D 4S 9S AS 2S 3D 6D 9D QD 4C KC 3C 5C";

// The first words of the text.
std::string FirstWords(const std::string& text, int count)
{
    std::istringstream in(text);
    std::string word;
    std::string words;
    for (int i = 0; i < count && in >> word; ++i)
        words += (i == 0 ? "" : " ") + word;
    return words;
}


struct TTakeBackCase {
    const char* m_what;
    TPlayer m_halAt;
    TPlayer m_annAt;
    bool m_annAsks;    // else Hal does
    int m_played;      // calls or cards made before the take-back
    int m_left;        // made after it
    bool m_inAuction;  // the calls count, else the cards after 1S P 4S P P P
};

// Each case: who sits where, who asks, how far the deal had come and where
// both tables stand after it.
TEST_F(OnlineTakeBackTest, ATakeBackEndsJustBeforeTheRequestersLastCallOrCardAtBothTables)
{
    const std::vector<TTakeBackCase> cases = {
        // The auction ("1S P 4S P P P", South dealing).
        {"South after his 1S and West's pass: back to before 1S", SOUTH, WEST, false, 2, 0, true},
        {"West after 1S P 4S: back to before her pass", SOUTH, WEST, true, 3, 1, true},
        {"North after 1S P 4S P P: back to before 4S", WEST, NORTH, true, 5, 2, true},
        {"East after 1S P 4S P: back to before his pass", EAST, SOUTH, false, 4, 3, true},
        // The first trick.
        {"West, a defender, 1st to the first trick, after North: her lead goes", SOUTH, WEST, true, 2, 0, false},
        {"East, 3rd to the first trick, after South (a human) completed it", EAST, SOUTH, false, 4, 2, false},
        {"West after the first trick, completed by the computer (South)", EAST, WEST, true, 4, 0, false},
        {"South, declarer, 4th to the first trick with his singleton, which went by itself: back to before "
         "dummy's ace",
         WEST, SOUTH, true, 4, 1, false},
        {"South, declarer, before his card to the first trick: dummy's goes, and East's", WEST, SOUTH, true, 3, 1,
         false},
        {"North, dummy's seat played by its human, declarer a computer: the side's last card, over South's "
         "singleton",
         EAST, NORTH, true, 4, 1, false},
        // Later tricks.
        {"West, 4th to the second trick, completed by her", SOUTH, WEST, true, 8, 7, false},
        {"South (the host), declarer, after West completed the second trick", SOUTH, WEST, false, 8, 6, false},
        {"East, 2nd to the second trick, after the computer (West) completed it", EAST, SOUTH, false, 8, 5, false},
        {"South, declarer, after dummy led the third trick: dummy's lead goes", EAST, SOUTH, true, 9, 8, false},
        {"South, declarer, after the computer (West) completed the third trick", EAST, SOUTH, true, 12, 10, false},
        {"East, after his lead to the fifth trick: only his lead goes", SOUTH, EAST, true, 17, 16, false},
        {"North, dummy's seat played by its human, 4th to the fifth trick", WEST, NORTH, true, 20, 19, false},
        {"North, dummy's seat, after South's card to the fifth trick: South's card goes", WEST, NORTH, true, 18, 17,
         false},
        // Declarer whose partner is the only other human takes back at once
        // and tells the other table where to.
        {"South (the guest), declarer, Hal dummy: dummy's lead to the third trick goes", NORTH, SOUTH, true, 9, 8,
         false},
        {"South (the host), declarer, Ann dummy: after the third trick", SOUTH, NORTH, false, 12, 10, false},
    };
    for (const TTakeBackCase& c : cases) {
        SCOPED_TRACE(c.m_what);
        mNewComputers();
        const std::string calls = FirstWords("1S P 4S P P P", c.m_inAuction ? c.m_played : kCallsMade);
        const std::string cards = c.m_inAuction ? std::string() : FirstWords(kPlay, c.m_played);
        ASSERT_NO_FATAL_FAILURE(mSit(c.m_halAt, c.m_annAt, calls, cards));
        const int before = c.m_inAuction ? c.m_played : kCallsMade + c.m_played;
        ASSERT_EQ(mHal().mPosition(), before);
        TComputer& asks = c.m_annAsks ? mAnn() : mHal();
        asks.m_session.mRequestTakeBack();
        mDeliver();
        const int expected = c.m_inAuction ? c.m_left : kCallsMade + c.m_left;
        EXPECT_EQ(mHal().mPosition(), expected);
        EXPECT_EQ(mAnn().mPosition(), expected);
        EXPECT_EQ(mHal().m_session.m_phase, ONLINE_PLAYING);
        EXPECT_EQ(mAnn().m_session.m_phase, ONLINE_PLAYING);
        EXPECT_EQ(mHal().m_session.mMoment(), 1);
        EXPECT_EQ(mAnn().m_session.mMoment(), 1);
        EXPECT_TRUE(mHal().mSent<TOmPlayRefused>().empty());
        EXPECT_TRUE(mAnn().m_fake.mEvents("message").size() <= 1u) << mAnn().m_fake.m_events.back();
    }
}

// Ann declares at South and plays dummy's cards; Hal sits East. She plays
// dummy's heart and asks to take it back while East is to play; Hal's heart
// comes, and her singleton heart would go by itself, but her request
// waits. Hal approves: her table goes back to before dummy's heart before
// she is told, and while the announcement is up her view plays nothing
// (here it would try at once). No card of hers reaches Hal's table from a
// position gone; both tables stand alike, and her singleton goes once she
// has read the announcement and the turn is hers again.
TEST_F(OnlineTakeBackTest, AHeldCardWaitsUnderTheGuestsApprovalUntilHerTableHasGoneBack)
{
    ASSERT_NO_FATAL_FAILURE(mSit(EAST, SOUTH, "1S P 4S P P P", "KH"));
    mAnn().mPlayAndSend("3H");
    mDeliver();
    mAnn().m_session.mRequestTakeBack();
    ASSERT_TRUE(mAnn().m_session.mOwnRequestOpen());
    // What Ann's view does at each tick: South's singleton in the suit led
    // goes by itself, unless her play is held.
    int cardsSentUnderTheBox = -1;
    auto viewTick = [this] {
        CTableSupervisor& table = mAnn().mTable();
        if (table.m_seatToAct != SOUTH || table.m_cardsInTrick == 0 || !table.m_playRunning ||
            !mAnn().m_session.mUserPlayRefusal().empty())
            return;
        const TCard led = table.m_play(table.m_trickNumber, 0);
        const int holding = table.m_currentDeal.mHand(SOUTH).m_holdings[led.suit];
        if (holding != 0 && (holding & (holding - 1)) == 0)
            mAnn().mPlayAndSend(CardText(TCard{led.suit, holding}));
    };
    mAnn().m_fake.m_whileUp.push_back([&] {
        const std::size_t before = mAnn().mSent<TOmCard>().size();
        viewTick();
        cardsSentUnderTheBox = static_cast<int>(mAnn().mSent<TOmCard>().size() - before);
        EXPECT_EQ(mAnn().mPosition(), kCallsMade + 1); // gone back before the box
    });
    mHal().mPlayAndSend("2H");
    // East's heart reaches Ann before the request reaches Hal: her
    // singleton is held.
    for (const TBytes& bytes : mHal().m_outbox)
        mAnn().m_session.mReceive(kHal, bytes);
    mHal().m_outbox.clear();
    while (mAnn().m_session.mProcessMessages() || mAnn().m_fake.mPlayReceived()) {
    }
    ASSERT_EQ(mAnn().mPosition(), kCallsMade + 3);
    viewTick();
    EXPECT_EQ(mAnn().mPosition(), kCallsMade + 3);
    mDeliver();

    EXPECT_EQ(mAnn().m_fake.mEvents("message"),
              std::vector<std::string>{
                  "All players have approved Ann's request to take back his/her last play.\nTaking back the play(s)."});
    EXPECT_EQ(cardsSentUnderTheBox, 0);
    EXPECT_TRUE(mHal().mSent<TOmPlayRefused>().empty());
    EXPECT_EQ(mHal().mPosition(), kCallsMade + 1);
    EXPECT_EQ(mAnn().mPosition(), kCallsMade + 1);
    EXPECT_EQ(mAnn().m_session.mMoment(), mHal().m_session.mMoment());
    EXPECT_TRUE(mAnn().m_session.mUserPlayRefusal().empty());

    // Dummy's heart again, East's: now the singleton goes, at both tables.
    mAnn().mPlayAndSend("3H");
    mDeliver();
    mHal().mPlayAndSend("2H");
    mDeliver();
    viewTick();
    mDeliver();
    EXPECT_EQ(mAnn().mPosition(), kCallsMade + 4);
    EXPECT_EQ(mHal().mPosition(), kCallsMade + 4);
    EXPECT_TRUE(mHal().mSent<TOmPlayRefused>().empty());
    EXPECT_TRUE(mAnn().m_fake.mEvents("message").size() == 1u);
}

// Ann declares at South, Hal sits East. Hal takes back his heart; Ann
// approves and, before the result reaches her, plays her heart. It reaches
// Hal's table after the take-back: it is dropped, and Ann hears so as soon
// as her table has gone back, before Hal's announcement closes, not once
// his queue comes to the card. She plays the heart again, and no notice
// tells of the card that stands.
TEST_F(OnlineTakeBackTest, ACardDroppedByAMoveIsToldWhenItIsDroppedAndNeverOfACardThatStands)
{
    const std::string dropped = "South's card to trick 1 was not played: it reached the host's table after the deal "
                                "had moved on (a take-back, a claim, a skip or the next deal).";
    ASSERT_NO_FATAL_FAILURE(mSit(EAST, SOUTH, "1S P 4S P P P", "KH AH"));
    mHal().mPlayAndSend("2H");
    mDeliver();
    ASSERT_EQ(mAnn().mPosition(), kCallsMade + 3);
    mHal().m_session.mRequestTakeBack();
    auto deliver = [](TComputer& from, TComputer& to, int sender) {
        for (const TBytes& bytes : from.m_outbox)
            to.m_session.mReceive(static_cast<std::uint32_t>(sender), bytes);
        from.m_outbox.clear();
        while (to.m_session.mProcessMessages() || to.m_fake.mPlayReceived()) {
        }
    };
    deliver(mHal(), mAnn(), kHal); // Ann is asked, and approves
    ASSERT_EQ(mAnn().m_fake.mEvents("ask").size(), 1u);
    mAnn().mPlayAndSend("8H");
    std::size_t refusedUnderTheBox = 0;
    mHal().m_fake.m_whileUp.push_back([&] { refusedUnderTheBox = mHal().mSent<TOmPlayRefused>().size(); });
    deliver(mAnn(), mHal(), kAnn);
    EXPECT_EQ(mHal().mPosition(), kCallsMade + 2);
    ASSERT_EQ(mHal().m_fake.mEvents("message").size(), 1u);
    EXPECT_EQ(refusedUnderTheBox, 1u);
    EXPECT_EQ(mHal().mSent<TOmPlayRefused>().size(), 1u);
    // At Ann's: back before Hal's heart (her own gone with it), then told.
    deliver(mHal(), mAnn(), kHal);
    EXPECT_EQ(mAnn().mPosition(), kCallsMade + 2);
    EXPECT_EQ(mAnn().m_fake.mEvents("chat"), std::vector<std::string>{dropped});
    EXPECT_EQ(mAnn().m_session.mMoment(), mHal().m_session.mMoment());

    // The trick again: the hearts stand at both tables, and nothing more is
    // refused or told.
    mHal().mPlayAndSend("2H");
    mDeliver();
    mAnn().mPlayAndSend("8H");
    mDeliver();
    EXPECT_EQ(mAnn().mPosition(), kCallsMade + 4);
    EXPECT_EQ(mHal().mPosition(), kCallsMade + 4);
    EXPECT_EQ(mHal().mSent<TOmPlayRefused>().size(), 1u);
    // A notice of the heart dropped that came only now would tell of the
    // heart that stands: it is not told.
    const int before = mAnn().m_session.mMoment() - 1;
    mAnn().m_session.mReceive(kHal, COnlineMessages::mEncode(TOmPlayRefused{OM_CARD, SOUTH, 0, before}));
    mDeliver();
    EXPECT_EQ(mAnn().m_fake.mEvents("chat"), std::vector<std::string>{dropped});
    EXPECT_TRUE(mAnn().m_fake.mEvents("message").size() <= 1u);
}

// Hal plays alone with the computer while Ann's computer watches: his
// take-back, claim and skip happen at once, and her table follows them
// from where his was (as a take-back, claim and skip carried out, not as
// partner's).
TEST_F(OnlineTakeBackTest, ALoneHumansMovesReachTheTableThatWatches)
{
    ASSERT_NO_FATAL_FAILURE(mSit(SOUTH, NOBODY, "1S P 4S P P P", FirstWords(kPlay, 9)));
    mHal().m_session.mRequestTakeBack();
    mDeliver();
    EXPECT_EQ(mHal().mPosition(), kCallsMade + 8);
    EXPECT_EQ(mAnn().mPosition(), kCallsMade + 8);
    EXPECT_EQ(mAnn().m_session.mMoment(), mHal().m_session.mMoment());
    // Nobody was asked: the table that watches is told what was done,
    // beside the table, in no box.
    EXPECT_TRUE(mAnn().m_fake.mEvents("timed").empty());
    EXPECT_EQ(mAnn().m_fake.mEvents("chat"), std::vector<std::string>{"Hal has taken back his/her last play."});

    mHal().m_fake.m_claimChosen = 5;
    mHal().m_session.mRequestClaim();
    mDeliver();
    EXPECT_EQ(mAnn().mTable().m_state, END_OF_CARDPLAY);
    EXPECT_EQ(mAnn().mTable().m_tricksWon[NORTH_SOUTH], mHal().mTable().m_tricksWon[NORTH_SOUTH]);
    EXPECT_EQ(mAnn().m_session.mMoment(), mHal().m_session.mMoment());
    EXPECT_TRUE(mAnn().m_fake.mEvents("message").empty());
    EXPECT_TRUE(mAnn().m_fake.mEvents("timed").empty());
    EXPECT_EQ(mAnn().m_fake.mEvents("chat"), (std::vector<std::string>{"Hal has taken back his/her last play.",
                                                                        "Hal has claimed 5 tricks."}));
}

// The end of a deal between a real host and guest. Ann (the guest)
// declares 4S at South, Hal (the host) is her dummy; the host's computer
// plays East and West. At the last trick, with East or West's last card
// still to come from the host's computer, Ann asks for a take-back, a skip
// or a claim of the last trick while the host's table is still playing,
// has played its last card, or has scored. Whatever the order, the deal
// has one result at both tables (or is skipped at both), the next deal
// starts both in step with nothing of the last one waiting, and the host
// takes a request in it.
struct TDealEndCase {
    const char* m_what;
    int m_request;   // 0 take-back, 1 skip, 2 claim of the last trick
    int m_hostAt;    // 0 still playing, 1 played out, 2 scored
    bool m_carriedOut;
};

class OnlineDealEndTest : public OnlineTakeBackTest {
protected:
    // The seat to act plays its first legal card, at the computer that
    // plays that hand, and what it sent reaches the other.
    void mPlayOn(int upTo)
    {
        for (int guard = 0; guard < 60 && mHal().mPosition() < upTo; ++guard) {
            CTableSupervisor& table = mHal().mTable();
            if (!table.m_playRunning)
                return;
            const TPlayer seat = table.m_seatToAct;
            TComputer& mover = mHal().m_session.mPlayerOfHand(seat, true) == kHal ? mHal() : mAnn();
            ASSERT_EQ(mover.mPosition(), mHal().mPosition());
            mover.mPlayAndSend(mover.mTable().mFallbackCard());
            mDeliver();
        }
    }
    // Deal Complete's Score at the computer, once its play is over: the
    // result it scores is noted.
    void mScore(TComputer& c, std::string& result)
    {
        CTableSupervisor& table = c.mTable();
        if (table.m_state != END_OF_CARDPLAY || !c.m_session.m_dealUnderWay)
            return;
        result = std::to_string(table.m_contractBid) + " by " + std::to_string(table.m_declarer) + ": " +
                 std::to_string(table.m_tricksWon[NORTH_SOUTH]) + " tricks";
        c.m_fake.m_command.m_verb = CV_SCORE_THIS_DEAL;
        ASSERT_EQ(c.m_fake.mRunTableCommand(), 0);
        c.m_session.mScoreDeal();
    }
    int mNextDealsAsked(TComputer& c)
    {
        const std::string next = std::to_string(COnlineSession::kNextDealCommand);
        const std::vector<std::string> posted = c.m_fake.mEvents("post");
        return static_cast<int>(std::count(posted.begin(), posted.end(), next));
    }
    // The host's main window deals the next deal it was asked for.
    void mHostDeals(int number)
    {
        CTableCommand& command = mHal().m_fake.m_command;
        // The replay of the last deal is not played.
        if (mHal().mTable().m_state == READY_FOR_DUPLICATE_REPLAY) {
            command.m_verb = CV_SKIP_TO_NEXT_DEAL;
            ASSERT_EQ(mHal().m_fake.mRunTableCommand(), 0);
        }
        command.m_verb = CV_NEXT_DEAL_SPECIFIED;
        command.m_oldDealNumber = number;
        command.m_newDealNumber = CVectorOfDigits();
        ASSERT_EQ(mHal().m_fake.mRunTableCommand(), 0);
        mHal().m_session.mSendStartDeal(number, false);
        mDeliver();
    }
};

TEST_F(OnlineDealEndTest, EveryRequestAtTheLastTrickEndsTheDealAlikeAtBothTablesAndTheNextStartsInStep)
{
    const std::vector<TDealEndCase> cases = {
        {"take-back, the host still playing: back into the play at both", 0, 0, true},
        {"take-back, the host's last card played: refused, the deal ends", 0, 1, false},
        {"take-back, the host has scored: refused, the deal ends", 0, 2, false},
        {"skip, the host still playing: skipped at both", 1, 0, true},
        {"skip, the host's last card played: the deal keeps its result, the next deal comes", 1, 1, true},
        {"skip, the host has scored: refused", 1, 2, false},
        {"claim of the last trick, the host still playing: claimed at both", 2, 0, true},
        {"claim, the host's last card played: refused", 2, 1, false},
        {"claim, the host has scored: refused", 2, 2, false},
    };
    for (const TDealEndCase& c : cases) {
        SCOPED_TRACE(c.m_what);
        mNewComputers();
        ASSERT_NO_FATAL_FAILURE(mSit(NORTH, SOUTH, "1S P 4S P P P", ""));
        ASSERT_NO_FATAL_FAILURE(mPlayOn(kCallsMade + 51));
        ASSERT_EQ(mAnn().mPosition(), kCallsMade + 51);
        const TPlayer last = mHal().mTable().m_seatToAct;
        ASSERT_TRUE(last == EAST || last == WEST) << "the last card is the host computer's";
        std::string halResult;
        std::string annResult;
        if (c.m_hostAt >= 1) {
            // The host's computer plays the last card; it has not reached
            // Ann yet.
            mHal().mPlayAndSend(mHal().mTable().mFallbackCard());
            ASSERT_EQ(mHal().mTable().m_state, END_OF_CARDPLAY);
        }
        if (c.m_hostAt == 2) {
            ASSERT_NO_FATAL_FAILURE(mScore(mHal(), halResult));
        }
        switch (c.m_request) {
        case 0:
            mAnn().m_session.mRequestTakeBack();
            break;
        case 1:
            mAnn().m_session.mRequestNextDeal();
            break;
        default:
            mAnn().m_fake.m_claimChosen = 1;
            mAnn().m_session.mRequestClaim();
            break;
        }
        ASSERT_TRUE(mAnn().m_session.mOwnRequestOpen());
        mDeliver();
        EXPECT_FALSE(mAnn().m_session.mOwnRequestOpen());
        const std::vector<std::string> told = mAnn().m_fake.mEvents("message");
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back().find("was not carried out") != std::string::npos, !c.m_carriedOut) << told.back();
        // The play goes on to its end wherever it was not, and each table
        // scores.
        ASSERT_NO_FATAL_FAILURE(mPlayOn(kCallsMade + 52));
        ASSERT_NO_FATAL_FAILURE(mScore(mAnn(), annResult));
        mDeliver();
        ASSERT_NO_FATAL_FAILURE(mScore(mHal(), halResult));
        mDeliver();
        EXPECT_EQ(annResult, halResult);
        // A skip in the play scores nothing; after the last card the tables
        // score the deal as they leave it.
        EXPECT_EQ(annResult.empty(), c.m_request == 1 && c.m_carriedOut) << "a skip scores nothing here";
        if (c.m_request == 1 && c.m_hostAt == 1) {
            EXPECT_EQ(mHal().m_fake.m_verbsRun[CV_SCORE_THIS_DEAL], 1);
            EXPECT_EQ(mAnn().m_fake.m_verbsRun[CV_SCORE_THIS_DEAL], 1);
        }
        // The host asked for the next deal once, and deals it.
        ASSERT_EQ(mNextDealsAsked(mHal()), 1);
        ASSERT_NO_FATAL_FAILURE(mHostDeals(7));
        for (TComputer* t : {&mHal(), &mAnn()}) {
            EXPECT_EQ(t->m_session.m_phase, ONLINE_PLAYING);
            EXPECT_EQ(t->m_session.m_waitingFor, WAIT_NONE);
            EXPECT_FALSE(t->m_session.mOwnRequestOpen());
            EXPECT_EQ(t->mTable().m_state, START_OF_AUCTION);
            EXPECT_EQ(t->mTable().m_oldDealNumber, 7);
        }
        EXPECT_EQ(mAnn().m_session.m_deal, mHal().m_session.m_deal);
        EXPECT_EQ(mAnn().m_session.mMoment(), mHal().m_session.mMoment());
        // Ann asks to skip the new deal: Hal is asked, says Yes, and both
        // tables skip it.
        mAnn().m_session.mRequestNextDeal();
        mDeliver();
        const std::vector<TOmRequestResult> results = mHal().mSent<TOmRequestResult>();
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(results.back().m_result, RES_APPROVED);
        EXPECT_EQ(results.back().m_mark.m_deal, mHal().m_session.m_deal);
        EXPECT_EQ(mNextDealsAsked(mHal()), 2);
        EXPECT_TRUE(mHal().mSent<TOmPlayRefused>().empty());
    }
}

// A table that watches reports no ready when it scores: the host waits
// for no seat of its, and refuses nothing.
TEST_F(OnlineDealEndTest, AWatcherThatScoresFirstSendsNoReady)
{
    ASSERT_NO_FATAL_FAILURE(mSit(SOUTH, NOBODY, "1S P 4S P P P", ""));
    ASSERT_NO_FATAL_FAILURE(mPlayOn(kCallsMade + 52));
    std::string annResult;
    std::string halResult;
    ASSERT_NO_FATAL_FAILURE(mScore(mAnn(), annResult));
    mDeliver();
    EXPECT_TRUE(mAnn().mSent<TOmReady>().empty());
    ASSERT_NO_FATAL_FAILURE(mScore(mHal(), halResult));
    mDeliver();
    EXPECT_EQ(annResult, halResult);
    EXPECT_EQ(mNextDealsAsked(mHal()), 1);
    for (const std::string& line : mHal().m_log)
        EXPECT_EQ(line.find("Refused"), std::string::npos) << line;
}

// Ann's computer watches (no seat) while Hal plays with the computer. The
// deal is played out; Hal scores and replays it at once while Ann has not
// scored (her Deal Complete is up): her table leaves the deal, scored, and
// follows the replay, then the next deal, in step and with no box.
TEST_F(OnlineDealEndTest, AWatcherFollowsAPlayedDealItsQuickReplayAndTheNextDeal)
{
    ASSERT_NO_FATAL_FAILURE(mSit(SOUTH, NOBODY, "1S P 4S P P P", ""));
    ASSERT_NO_FATAL_FAILURE(mPlayOn(kCallsMade + 52));
    ASSERT_EQ(mHal().mTable().m_state, END_OF_CARDPLAY);
    ASSERT_EQ(mAnn().mTable().m_state, END_OF_CARDPLAY);
    std::string halResult;
    ASSERT_NO_FATAL_FAILURE(mScore(mHal(), halResult));
    ASSERT_EQ(mNextDealsAsked(mHal()), 1);
    // The replay: the host's computer plays every seat.
    CTableCommand& command = mHal().m_fake.m_command;
    ASSERT_EQ(mHal().mTable().m_state, READY_FOR_DUPLICATE_REPLAY);
    command.m_verb = CV_DUPLICATE_REPLAY;
    ASSERT_EQ(mHal().m_fake.mRunTableCommand(), 0);
    mHal().m_session.mSendStartDeal(0, true);
    mDeliver();
    for (TComputer* t : {&mHal(), &mAnn()}) {
        EXPECT_TRUE(t->m_session.mIsDuplicateReplay());
        EXPECT_EQ(t->mTable().m_state, START_OF_AUCTION);
        EXPECT_EQ(t->m_session.m_phase, ONLINE_PLAYING);
    }
    EXPECT_EQ(mAnn().m_session.m_deal, mHal().m_session.m_deal);
    EXPECT_EQ(mAnn().m_session.mMoment(), mHal().m_session.mMoment());
    // Her table scored the deal it left: the replay has its first table.
    EXPECT_EQ(mAnn().m_fake.m_verbsRun[CV_SCORE_THIS_DEAL], 1);
    EXPECT_EQ(mAnn().m_fake.m_verbsRun[CV_DUPLICATE_REPLAY], 1);

    // The next deal, the replay left unplayed.
    mHal().m_fake.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
    ASSERT_EQ(mHal().m_fake.mRunTableCommand(), 0);
    ASSERT_NO_FATAL_FAILURE(mHostDeals(9));
    for (TComputer* t : {&mHal(), &mAnn()}) {
        EXPECT_FALSE(t->m_session.mIsDuplicateReplay());
        EXPECT_EQ(t->mTable().m_state, START_OF_AUCTION);
        EXPECT_EQ(t->mTable().m_oldDealNumber, 9);
    }
    EXPECT_EQ(mAnn().m_session.mMoment(), mHal().m_session.mMoment());
    EXPECT_TRUE(mAnn().m_fake.mEvents("message").empty()) << mAnn().m_fake.mEvents("message").front();
    EXPECT_TRUE(mAnn().m_fake.mEvents("ask").empty());
}

} // namespace
} // namespace test
