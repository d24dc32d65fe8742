#pragma once

// A session on its own, connected without a network, at a real table, with
// the main window faked: the tests of the session's processing and of its
// requests share it.

#include "deals/OnlineSession.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "table/TableSupervisor.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeOnlineTableHost.h"
#include "tests/support/Notation.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test {

// A session on its own, connected without a network: what it receives is
// handed to its receive path with the sender's identifier, and what it
// sends is read back from the bytes that leave.
class OnlineTableFixture : public ::testing::Test {
protected:
    static constexpr int kHost = 1;

    OnlineTableFixture()
    {
        m_game.m_SaveOptionsOnExit = false;
        m_gui.m_SaveOptionsOnExit = false;
        mNewSession();
        // What has arrived for the table's turn is played at once when the
        // session asks (every seat of the test's table is a person's).
        m_fake.m_playReceived = [this] {
            CTableSupervisor* table = m_fake.m_table.get();
            if (!table)
                return false;
            CTableCommand& c = m_fake.m_command;
            if (table->m_state == START_OF_CARDPLAY || table->m_state == DURING_CARDPLAY) {
                if (!m_session->mTakeReceivedCard(*table, c.m_card))
                    return false;
                c.m_verb = CV_PLAY;
                m_fake.m_events.push_back("played " + c.m_card.mSuitText() + c.m_card.mRankText());
            } else {
                if (!m_session->mTakeReceivedCall(*table, c.m_call))
                    return false;
                c.m_verb = CV_CALL;
                m_fake.m_events.push_back("played call");
            }
            return table->mProcessCommand(c).second == 0;
        };
        m_fake.m_build = [this] {
            return std::make_unique<CTableSupervisor>(m_game.m_dealSource, m_game.m_scoringKind,
                                                      m_game.m_PlayerType, m_game.m_profiles, 0, 0, false,
                                                      CFixedLenVecPlayer4<bool>(false), false);
        };
    }

    // A new session at the same table (another computer's view of it).
    void mNewSession()
    {
        m_session = std::make_unique<COnlineSession>(m_game, m_gui, m_clock);
        m_session->mSetLog([this](const std::string& line) { m_log.push_back(line); });
        m_session->mSetSendObserver([this](std::span<const std::uint8_t> bytes) {
            TOnlineMessage message;
            TOnlineRefusal refusal;
            ASSERT_TRUE(COnlineMessages::mDecode(bytes, message, refusal)) << refusal.m_field;
            m_sent.push_back(message);
        });
        m_session->mSetTableHost(&m_fake);
    }

    // Another computer's session, with nothing sent, logged, done or
    // counted yet.
    void mNextComputer()
    {
        mNewSession();
        m_sent.clear();
        m_log.clear();
        m_fake.m_events.clear();
        m_fake.m_verbsRun.clear();
    }

    // This computer hosts (or joins) as "me", identifier 1 (or 2).
    void mHostAs(const std::string& name)
    {
        COnlineSession& s = *m_session;
        s.m_connected = true;
        s.m_isHost = true;
        s.m_myPlayerId = s.m_hostPlayerId = kHost;
        s.m_myName = name;
    }
    // A guest knows the table once the host has told it its seating; one
    // that has only said hello does not yet.
    void mJoinAs(const std::string& name, int id = 2, bool toldOfTheTable = true)
    {
        COnlineSession& s = *m_session;
        s.m_connected = true;
        s.m_isHost = false;
        s.m_myPlayerId = id;
        s.m_hostPlayerId = kHost;
        s.m_myName = name;
        if (toldOfTheTable)
            s.m_playerNames[id] = name;
    }
    // A player at the table, known by the name of its hello.
    void mSeat(int id, const std::string& name, TPlayer seat)
    {
        m_session->m_playerNames[id] = name;
        ASSERT_TRUE(m_session->mTakeSeat(id, name, "none,", seat));
    }

    // A game under way at this computer, the host's (me 0) or the guest's
    // of that identifier: each player sits as given (Hal is the host, 1;
    // Ann 2, Bob 3, Eve 4), and the deal is dealt by the dealer, with the
    // calls so far.
    void mGameAt(int me, const std::vector<std::pair<int, TPlayer>>& seats, TPlayer dealer,
                 const std::string& auction)
    {
        static const char* const kNames[] = {"", "Hal", "Ann", "Bob", "Eve"};
        if (me == 0)
            mHostAs("Hal");
        else
            mJoinAs(kNames[me], me);
        for (const auto& [id, seat] : seats)
            mSeat(id, kNames[id], seat);
        m_session->m_phase = ONLINE_PLAYING;
        mDeal(dealer);
        mCalls(auction);
    }

    // The message as it arrives from the player, handled at once.
    COnlineSession::TReceipt mReceive(int sender, const TOnlineMessage& message)
    {
        const auto receipt = m_session->mReceive(static_cast<std::uint32_t>(sender), COnlineMessages::mEncode(message));
        while (m_session->mProcessMessages()) {
        }
        return receipt;
    }

    // On the host: what its own connection queues (an arrival, a
    // departure), handled at once.
    void mQueueOwn(const TOnlineMessage& message)
    {
        ASSERT_TRUE(m_session->m_queue.mAppend(COnlineMessages::mEncode(message), kHost));
        while (m_session->mProcessMessages()) {
        }
    }

    template <class T>
    std::vector<T> mSent() const
    {
        std::vector<T> found;
        for (const TOnlineMessage& m : m_sent)
            if (const T* t = std::get_if<T>(&m))
                found.push_back(*t);
        return found;
    }

    // A table on which every seat is a person, so that any seat's call or
    // card is the test's to make; the deal below, South dealing at love
    // all.
    //            North  K Q 4 / 7 4 3 / K J 9 2 / A 8 5
    //   West  7 5 2 / K Q 10 6 / 8 6 4 / J 9 3
    //            East   J 9 / J 9 5 2 / Q 10 7 5 / Q 6 4
    //            South  A 10 8 6 3 / A 8 / A 3 / K 10 7 2
    void mDeal(TPlayer dealer = SOUTH)
    {
        m_fake.m_table = std::make_unique<CTableSupervisor>(CDealSource(0), 2, CFixedLenVecPlayer4<bool>(true),
                                                            m_game.m_profiles, 0, 0, false,
                                                            CFixedLenVecPlayer4<bool>(false), false);
        CTableCommand& c = m_fake.m_command;
        c.m_verb = CV_NEXT_DEAL_SPECIFIED;
        c.m_deal = DealFromPbn("N:KQ4.743.KJ92.A85 J9.J952.QT75.Q64 AT863.A8.A3.KT72 752.KQT6.864.J93");
        c.m_seat = dealer;
        c.m_oldDealNumber = 0;
        c.m_newDealNumber = CVectorOfDigits();
        ASSERT_EQ(m_fake.m_table->mProcessCommand(c).second, 0);
        m_session->m_dealUnderWay = true;
    }
    void mCalls(const std::string& auction)
    {
        for (TCall call : AuctionFromText(auction)) {
            m_fake.m_command.m_verb = CV_CALL;
            m_fake.m_command.m_call = call;
            ASSERT_EQ(m_fake.m_table->mProcessCommand(m_fake.m_command).second, 0) << auction;
        }
    }
    void mCards(const std::string& cards)
    {
        std::size_t at = 0;
        while (at < cards.size()) {
            const std::size_t end = std::min(cards.find(' ', at), cards.size());
            m_fake.m_command.m_verb = CV_PLAY;
            m_fake.m_command.m_card = CardFromText(cards.substr(at, end - at));
            ASSERT_EQ(m_fake.m_table->mProcessCommand(m_fake.m_command).second, 0) << cards;
            at = end + 1;
        }
    }

    CTempDir m_dir;
    CSettingsStore m_store{m_dir / "DRAV.ini"};
    CGameSettings m_game{m_store, 1};
    CGuiSettings m_gui{m_store, {1280, 1024, 1280, 1000}, m_dir.mPath()};
    CFakeClock m_clock{1000000};
    TFakeOnlineTableHost m_fake;
    std::unique_ptr<COnlineSession> m_session;
    std::vector<std::string> m_log;
    std::vector<TOnlineMessage> m_sent;
};

} // namespace test
