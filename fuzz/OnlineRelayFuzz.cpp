// The host of an online table taking and passing on its guests' messages,
// driven by any bytes: guests' messages arrive, the host's table acts on
// them one a tick, the connection is pumped, the host's user clicks the
// lobby's buttons, the host's table reaches a contract, guests come and go,
// and a message box or question stays up for some of the next steps, while
// more messages arrive and the connection is pumped (the host's table acts
// on nothing meanwhile). The host takes a guest's message, passing it on to
// the other guests, either before its turn or when its table acts on it.
// Every message relayed is one the host took, in the order it took them:
// each is the oldest in the queue not passed on yet, or the one the table
// acts on, before whatever the table does about it, when nothing after it
// has gone before it. A message passed on before its turn is never refused
// when the table comes to act on it; one the table acts on without having
// taken it before is passed on then, once, when the host accepts it and the
// others must hear it (all but those the host alone handles). And the
// host's screen holds no chat: after a pump, the oldest message not passed
// on yet is never a guest's chat line in its own name.
//
// Input: steps, each led by a byte whose low three bits choose the step
//   0, 1  a guest's message arrives: a byte for the sender (players 2, 3
//         and 4, or 5, a stranger), then a byte for what it is: a raw
//         message (a 2-byte length and the bytes) or one of the kinds a
//         guest sends, with its fields from the bytes after it;
//   2, 3  the host's table acts on the oldest message;
//   4     the connection's pump, a third of a second later;
//   5     a click on a lobby button (the byte's upper bits);
//   6     a guest arrives or leaves (as the host's connection queues it);
//   7     with the byte's fourth bit clear, the host's table (once it
//         stands) deals and reaches 4S by the seat of the byte's next two
//         bits; with it set, the host's engine thinks for some of the next
//         steps (the frame's timer hands the session nothing meanwhile).
// A box or question the table shows, and the engine's thinking, run the
// number of steps the next byte gives (at most 7, none within another; no
// clicks, as the box holds the window), and a question's answer is that
// byte's top bit.

#include "deals/OnlineSession.h"
#include "fuzz/FuzzSettings.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Clock.h"
#include "table/TableCommand.h"
#include "table/TableStatus.h"
#include "table/TableSupervisor.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using fuzz::Require;

namespace {

using TBytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kHost = 1;
const char* const kNames[] = {"", "Hal", "Ann", "Bob", "Cy", "Dee"};

using fuzz::TSettings;

class CFuzzClock final : public CClock {
public:
    std::int64_t mNowMs() const override { return m_now; }
    std::int64_t m_now = 1000000;
};

// The input, read a byte at a time; 0 once it is used up.
class CInput {
public:
    CInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool mAtEnd() const { return m_at >= m_size; }
    std::uint8_t mByte() { return m_at < m_size ? m_data[m_at++] : 0; }
    int mInt(int modulo) { return mByte() % modulo; }
    TBytes mBytes(std::size_t count)
    {
        count = std::min(count, m_size - std::min(m_at, m_size));
        TBytes bytes(m_data + m_at, m_data + m_at + count);
        m_at += count;
        return bytes;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// A guest's message from the input.
TBytes GuestMessage(CInput& in, std::uint32_t sender)
{
    const auto seat = [&] { return static_cast<TPlayer>(in.mInt(5)); }; // 4: none
    const auto name = [&] { return std::string(kNames[in.mInt(2) == 0 ? sender : 1 + in.mInt(5)]); };
    switch (in.mInt(12)) {
    case 0: {
        const int length = in.mByte() | (in.mByte() << 8);
        return in.mBytes(static_cast<std::size_t>(length));
    }
    case 1:
        return COnlineMessages::mEncode(TOmChat{name(), std::string(1 + in.mInt(8), 'x')});
    case 2:
        return COnlineMessages::mEncode(TOmReadyState{seat(), in.mInt(2) == 1});
    case 3: {
        TOmSitRequest m;
        m.m_playerId = in.mInt(3) == 0 ? 1 + in.mInt(5) : static_cast<int>(sender);
        m.m_name = name();
        m.m_profileText = "none,";
        m.m_seat = static_cast<TPlayer>(in.mInt(4));
        return COnlineMessages::mEncode(m);
    }
    case 4:
        return COnlineMessages::mEncode(TOmReady{seat()});
    case 5:
        return COnlineMessages::mEncode(TOmCall{seat(), in.mInt(8), static_cast<TCall>(in.mInt(38))});
    case 6: {
        TOmCard m;
        m.m_seat = seat();
        m.m_trickNumber = in.mInt(13);
        m.m_card = TCard{in.mInt(4), in.mInt(13)};
        return COnlineMessages::mEncode(m);
    }
    case 7:
        return COnlineMessages::mEncode(TOmGuestRequest{seat(), 1 + in.mInt(3), in.mInt(3) - 1});
    case 8: {
        TOmAnswer m;
        m.m_senderSeat = seat();
        m.m_requestingSeat = seat();
        m.m_requestKind = 1 + in.mInt(3);
        m.m_value = in.mInt(3) - 1;
        return COnlineMessages::mEncode(m);
    }
    case 9:
        return COnlineMessages::mEncode(
            TOmRequestResult{seat(), in.mInt(7) - 1, seat(), 1 + in.mInt(3), in.mInt(3) - 1});
    case 10: {
        TOmPairProfile m;
        m.m_partnership = in.mInt(4);
        m.m_name = name();
        return COnlineMessages::mEncode(m);
    }
    default:
        return COnlineMessages::mEncode(TOmChat{name(), "?"});
    }
}

// The kinds only the host handles: never passed on.
bool HostAlone(int kind)
{
    return kind == OM_READY || kind == OM_ANSWER || kind == OM_GUEST_REQUEST || kind == OM_SIT_REQUEST;
}

// A message in the host's queue, as the run knows it.
struct TQueued {
    TBytes m_bytes;
    std::uint32_t m_sender = 0;
    bool m_relayed = false; // passed on before its turn
};

class CRelayRun;

// The program around the host's session: a table built from the settings,
// and boxes and questions that stay up for some of the run's next steps.
struct TFuzzTableHost final : COnlineTableHost {
    CRelayRun* m_run = nullptr;
    TSettings* m_settings = nullptr;
    std::unique_ptr<CTableSupervisor> m_table;
    CTableCommand m_command;

    CTableSupervisor* mTable() override { return m_table.get(); }
    int mGamePhase() const override { return m_table ? m_table->m_state : 0; }
    CTableCommand& mTableCommand() override { return m_command; }
    int mRunTableCommand() override { return m_table ? m_table->mProcessCommand(m_command).second : -1; }
    bool mCreateTable() override
    {
        CGameSettings& game = m_settings->m_game;
        m_table = std::make_unique<CTableSupervisor>(game.m_dealSource, game.m_scoringKind, game.m_PlayerType,
                                                     game.m_profiles, 0, 0, false, CFixedLenVecPlayer4<bool>(false),
                                                     false);
        return m_table->m_state != NEVER_CORRECTLY_CONSTRUCTED;
    }
    bool mPlayReceived() override { return false; }
    void mPostCommand(int) override {}
    void mRepaint() override {}
    void mAddChatLine(const std::string&, const std::string&) override {}
    void mShowChatBar() override {}
    void mShowMessage(const std::string&) override;
    bool mAsk(const std::string&) override;
    void mShowTimedMessage(const std::string&) override {}
    void mStartBidding() override {}
    void mAuctionResumed() override {}
    void mLeaveDeal() override {}
    int mChooseClaim() override { return -1; }
    int mComputeClaimTricks(int) override { return 13; }
    bool mShowScore() override;
    void mSessionEnded() override {}
};

class CRelayRun {
public:
    CRelayRun(TSettings& settings, const std::uint8_t* data, std::size_t size)
        : m_in(data, size), m_session(settings.m_game, settings.m_gui, m_clock)
    {
        m_table.m_run = this;
        m_table.m_settings = &settings;
        m_session.mSetTableHost(&m_table);
        m_session.mSetLog([this](const std::string& line) { m_log.push_back(line); });
        m_session.mSetRelayObserver([this](std::uint32_t sender, std::span<const std::uint8_t> bytes) {
            mOnRelay(sender, TBytes(bytes.begin(), bytes.end()));
        });
        m_session.m_connected = true;
        m_session.m_isHost = true;
        m_session.m_myPlayerId = m_session.m_hostPlayerId = static_cast<int>(kHost);
        m_session.m_myName = kNames[kHost];
        m_session.m_playerNames[static_cast<int>(kHost)] = kNames[kHost];
        for (int id = 2; id <= 4; ++id)
            m_session.m_playerNames[id] = kNames[id];
        // The settings the game changes (the scoring, the profiles
        // received) are put back at its end, for the next input.
        m_session.mBeginGame();
    }
    ~CRelayRun() { m_session.mEndSession(); }

    void mRun()
    {
        while (!m_in.mAtEnd())
            mStep();
        // The rest is acted on.
        for (int ticks = 0; ticks < 2 * COnlineMessageQueue::kCapacity && !m_session.m_queue.mIsEmpty(); ++ticks)
            mTake();
        Require(m_queued.empty() == m_session.m_queue.mIsEmpty());
    }

    // A box or question is up: the next steps run under it.
    bool mWhileUp()
    {
        const std::uint8_t byte = m_in.mByte();
        if (m_taking) {
            // The message the table acts on was accepted or refused, and
            // passed on or not, before the box: what comes now is no part
            // of it.
            mEndTaking();
        }
        if (m_depth == 0) {
            ++m_depth;
            for (int step = 0; step < (byte & 7) && !m_in.mAtEnd(); ++step)
                mStep();
            --m_depth;
        }
        return (byte & 0x80) != 0;
    }

    // The host's engine thinks: the next steps run while it does.
    void mWhileThinking()
    {
        const std::uint8_t byte = m_in.mByte();
        if (m_depth > 0)
            return;
        ++m_depth;
        m_thinking = true;
        for (int step = 0; step < (byte & 7) && !m_in.mAtEnd(); ++step)
            mStep();
        m_thinking = false;
        --m_depth;
    }

private:
    void mStep()
    {
        const std::uint8_t byte = m_in.mByte();
        switch (byte & 7) {
        case 0:
        case 1:
            mArrive();
            break;
        case 2:
        case 3:
            mTake();
            break;
        case 4:
            m_clock.m_now += 333;
            m_session.mPump();
            mRequireNoChatHeld();
            break;
        case 5:
            // Under a box the user clicks nothing else.
            if (m_depth == 0)
                m_session.mLobbyClick(byte >> 3 & 7);
            break;
        case 6:
            mComeOrGo(byte >> 3);
            break;
        default:
            if ((byte & 8) == 0)
                mReachContract(byte >> 4 & 3);
            else
                mWhileThinking();
            break;
        }
    }

    void mArrive()
    {
        const std::uint32_t sender = 2 + static_cast<std::uint32_t>(m_in.mInt(4));
        const TBytes bytes = GuestMessage(m_in, sender);
        if (m_session.m_queue.mIsFull())
            return;
        if (m_session.mReceive(sender, bytes) == COnlineSession::kQueued)
            m_queued.push_back(TQueued{bytes, sender});
    }

    // As the host's connection queues an arrival or a departure.
    void mComeOrGo(int choice)
    {
        const int id = 2 + choice % 4;
        const std::string name = kNames[id];
        TBytes bytes;
        if ((choice & 4) == 0) {
            m_session.m_playerNames[id] = name;
            bytes = COnlineMessages::mEncode(TOmPlayerArrived{id, name});
        } else {
            int seat = NOBODY;
            for (TPlayer s = NORTH; s <= WEST; ++s)
                if (m_session.m_seatPlayerIds[s] == id)
                    seat = s;
            bytes = COnlineMessages::mEncode(TOmPlayerLeft{seat, true, name});
        }
        if (m_session.m_queue.mAppend(bytes, kHost))
            m_queued.push_back(TQueued{bytes, kHost});
    }

    // The host's table, once the game has built it, deals (when no deal is
    // under way) and reaches 4S by the declarer.
    void mReachContract(int declarer)
    {
        CTableSupervisor* table = m_table.m_table.get();
        if (!table)
            return;
        CTableCommand& command = m_table.m_command;
        if (table->m_state == READY_FOR_ANY_DEAL || table->m_state == READY_FOR_SPECIFIED_DEAL) {
            command.m_verb = CV_NEXT_DEAL_SPECIFIED;
            command.m_oldDealNumber = 1 + declarer;
            command.m_newDealNumber = CVectorOfDigits(0);
            table->mProcessCommand(command);
        }
        command.m_verb = CV_SPECIFY_CONTRACT;
        command.m_contract.m_declarer = static_cast<TPlayer>(declarer);
        command.m_contract.m_bid = 16 * 4 + SPADES;
        command.m_contract.m_doubling = 0;
        table->mProcessCommand(command);
    }

    // One tick of the host's processing, unless the engine thinks. Under a
    // box the table shows it acts on nothing; the first step it runs under
    // that box ends the acting on the message, as the session logs a
    // refusal, and passes the message on, before it does anything with it.
    void mTake()
    {
        if (m_thinking)
            return;
        const bool takes = m_depth == 0 && !m_queued.empty();
        const std::size_t logged = m_log.size();
        if (takes) {
            m_current = std::move(m_queued.front());
            m_queued.pop_front();
            m_taking = true;
            m_currentRelayed = false;
            m_logAtTaking = logged;
        }
        const bool handled = m_session.mProcessMessages();
        // Under the table's box the processing waits for it (a flood's
        // notice may come when nothing is queued).
        Require(takes ? handled : m_depth == 0 || !handled);
        if (m_taking)
            mEndTaking();
    }

    // Whether the host refused the message its table acts on.
    bool mCurrentRefused() const
    {
        const int kind = COnlineMessages::mKindOf(m_current.m_bytes);
        const std::string refusal = "Refused " + COnlineMessages::mKindName(kind) + " from player " +
                                    std::to_string(m_current.m_sender) + ": ";
        for (std::size_t i = m_logAtTaking; i < m_log.size(); ++i)
            if (m_log[i].rfind(refusal, 0) == 0)
                return true;
        return false;
    }

    void mOnRelay(std::uint32_t sender, const TBytes& bytes)
    {
        // The message the table acts on, taken only now, and once: nothing
        // after it may have gone before it.
        if (m_taking && !m_current.m_relayed && !m_currentRelayed && !mCurrentRefused() &&
            sender == m_current.m_sender && bytes == m_current.m_bytes) {
            m_currentRelayed = true;
            Require(std::none_of(m_queued.begin(), m_queued.end(), [](const TQueued& q) { return q.m_relayed; }));
            return;
        }
        // Otherwise one taken before its turn: the host takes from the
        // front of its queue, so it is the oldest not passed on yet.
        const auto next =
            std::find_if(m_queued.begin(), m_queued.end(), [](const TQueued& q) { return !q.m_relayed; });
        Require(next != m_queued.end() && next->m_sender == sender && next->m_bytes == bytes);
        next->m_relayed = true;
    }

    void mEndTaking()
    {
        m_taking = false;
        const bool refused = mCurrentRefused();
        if (m_current.m_relayed) {
            // Taken before its turn: never refused afterwards.
            Require(!refused && !m_currentRelayed);
            return;
        }
        const int kind = COnlineMessages::mKindOf(m_current.m_bytes);
        const bool othersHear = m_current.m_sender != kHost && !HostAlone(kind);
        Require(m_currentRelayed == (!refused && othersHear));
    }

    // After a pump, whatever the host's screen shows: a guest's chat line
    // in its own name is never held back.
    void mRequireNoChatHeld() const
    {
        const auto next =
            std::find_if(m_queued.begin(), m_queued.end(), [](const TQueued& q) { return !q.m_relayed; });
        if (next == m_queued.end() || next->m_sender == kHost)
            return;
        TOnlineMessage message;
        TOnlineRefusal refusal;
        if (!COnlineMessages::mDecode(next->m_bytes, message, refusal))
            return;
        const auto* chat = std::get_if<TOmChat>(&message);
        const auto known = m_session.m_playerNames.find(static_cast<int>(next->m_sender));
        Require(chat == nullptr || known == m_session.m_playerNames.end() || known->second != chat->m_name);
    }

    CInput m_in;
    CFuzzClock m_clock;
    TFuzzTableHost m_table;
    COnlineSession m_session;
    std::vector<std::string> m_log;
    // What the session's queue holds, with each message's sender.
    std::deque<TQueued> m_queued;
    // The message the host's table acts on, while it does.
    TQueued m_current;
    bool m_taking = false;
    bool m_currentRelayed = false; // passed on as the table acts on it
    std::size_t m_logAtTaking = 0;
    int m_depth = 0;
    bool m_thinking = false;
};

void TFuzzTableHost::mShowMessage(const std::string&)
{
    m_run->mWhileUp();
}

bool TFuzzTableHost::mAsk(const std::string&)
{
    return m_run->mWhileUp();
}

bool TFuzzTableHost::mShowScore()
{
    return m_run->mWhileUp();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TSettings settings;
    CRelayRun run(settings, data, size);
    run.mRun();
    return 0;
}
