// The host of an online table taking and passing on its guests' messages, with
// a guest's table beside it, driven by any bytes. Hal hosts. Ann's computer is
// a guest like any other: it hears what the host sends and passes on (only what
// is meant for it: not its own messages, nor another guest's news), its table
// follows, and its user sits, calls, plays, asks to take back, claim or skip,
// scores the deal once its play is over (her score sheet up for some of the
// next steps), and answers the others' requests, as the program lets a user
// do; what the host sends her and what she sends it travel for as many steps
// as the run gives them, across the end of a deal as well; her boxes
// and questions stay up for some of the next steps, as the host's do, while
// her view may play her singleton (or her last card) by itself, and her
// connection is pumped. Three more guests (Bob, Cy, Dee) come and go, as the
// connection reports them only while the host's queue has room (one who comes
// back is a new player to it, as it never gives a player's id twice), and they
// (while they are there) and a stranger who never said hello send anything at
// all. The host's table acts on its queue one message a tick, plays the calls
// and cards it kept and its own seats', scores its deal once the play is over,
// deals the next when the session asks for it, the host's user clicks the
// lobby's buttons and asks for take-backs, claims and skips, and a message box
// or question stays up for some of the next steps while more messages arrive
// and the connection is pumped (the host's table acts on nothing meanwhile), or
// the host's engine thinks.
//
// What must hold:
// - Taking: the entries the host has taken before their turn are the
//   oldest of its queue, and an entry is taken once: every message relayed
//   is the oldest in the queue not passed on yet, or the one the table acts
//   on, when nothing after it has gone before it.
// - A message passed on before its turn is never refused afterwards: when
//   the table acts on it, the session judges it again in full (its sender,
//   its phase, and for a call or card its moment and its place on the line
//   of plays), and the verdict must be the same. One the table acts on
//   without having taken it before is passed on then, once, when the host
//   accepts it and the others must hear it (all but those the host alone
//   handles).
// - A call or card kept is played as kept: when a table gets to it, it is
//   legal there, whoever holds the seat by then.
// - The host's screen holds no chat: after a pump, the oldest message not
//   passed on yet is never a guest's chat line in its own name.
// - One deal at both tables: Ann's table is never out of step with the
//   host's, and once both have taken what reached them they stand alike:
//   the same deal, ended at both (scored, skipped or played out) or at
//   neither; while it is played the same moment, number and position with
//   the same calls and cards; a deal played out at both, the same contract,
//   tricks and score. (Ann watching, having scored a deal the host's table
//   then took back, is apart until the next deal.)
// - A take-back decided at the host's table (approving one, or its own
//   user's, declarer whose partner is the only other human) leaves it just
//   before the requester's last call or card (the side's last card for
//   declarer and dummy) that the program did not play by itself (the
//   thirteenth trick's, and singletons that followed when the host's view
//   plays them): that and everything after it undone, nothing before it.
//
// Input: steps, each led by a byte whose low three bits choose the step
//   0, 1  a message of Bob's, Cy's, Dee's or the stranger's arrives: a byte
//         for the sender, then a byte for what it is: a raw message (a
//         2-byte length and the bytes) or one of the kinds a guest sends,
//         with its fields from the bytes after it (its call or card near
//         the table's turn, made at the table's moment or near it; a ready,
//         request, answer or result with a byte for its deal and moment, the
//         table's or near them);
//   2     the host's table acts on the oldest message;
//   3     the host's table moves on: the call or card kept for its turn,
//         else its own seat's (never the user's while the user's own
//         request waits), sent to the others; its play over, its user
//         scores the deal (a box up while the score sheet shows);
//   4     the connection's pump, a third of a second later, which brings
//         Ann's computer what the host sent it; then, by the byte's bits
//         3 and 4: nothing more, Ann's computer handles what has reached it
//         after its pump (and its table plays what has arrived), Ann acts (a
//         lobby button; at the table her call or card when it is hers, if
//         the program lets her: the next byte chooses it; her play over,
//         she scores the deal, her score sheet a box of hers), or Ann asks (a
//         take-back, a claim of the tricks the next byte gives, a skip) or
//         withdraws her request; under a box of Ann's, her acting and
//         asking are her view's card played by itself;
//   5     in the lobby, a click on a lobby button (the byte's upper bits);
//         at the table, the host's user asks for a take-back, a claim of
//         the tricks the next byte gives (the computer allowing them, or
//         not, by the byte after it), a skip, or withdraws the request;
//   6     Bob, Cy or Dee arrives or leaves;
//   7     with the byte's fourth bit clear, the host's table deals the
//         next deal once the session has asked for it, with the next bit
//         set at once to 4S by the seat of the two bits after it (Ann's
//         table the same when it deals that deal); with the fourth bit set, the
//         host's engine thinks for some of the next steps (the frame's
//         timer hands the session nothing meanwhile, and the table is not
//         read).
// A box or question the host's table shows, and the engine's thinking, run
// the number of steps the next byte gives (at most 7, none within another;
// no clicks, as the box holds the window), and a question's answer is that
// byte's top bit. A box shown as the table acts on a message holds the
// processing of the next ones; one of the user's own commands does not.
// Ann's boxes and questions do the same on her screen (her computer handles
// no message meanwhile).

#include "deals/OnlineSession.h"
#include "fuzz/FuzzSettings.h"
#include "fuzz/FuzzSupport.h"
#include "model/Call.h"
#include "model/Ut.h"
#include "platform/Clock.h"
#include "platform/StringTable.h"
#include "table/ClaimScore.h"
#include "table/TableCommand.h"
#include "table/TableStatus.h"
#include "table/TableSupervisor.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using fuzz::Require;

namespace {

using TBytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kHost = 1;
constexpr std::uint32_t kAnn = 2;
// Bob, Cy and Dee come and go; 6 never said hello.
constexpr std::uint32_t kFirstOther = 3;
constexpr std::uint32_t kStranger = 6;
const char* const kNames[] = {"", "Hal", "Ann", "Bob", "Cy", "Dee", "Sam"};
// Bob, Cy or Dee coming back after leaving is a new player to the
// connection, which never gives an id twice: 7, 10, ... for Bob, 8, 11, ...
// for Cy, 9, 12, ... for Dee.
constexpr std::uint32_t kFirstReturn = 7;

const char* NameOf(std::uint32_t id)
{
    return kNames[id < kFirstReturn ? id : kFirstOther + (id - kFirstReturn) % 3];
}
constexpr int kOutOfStepId = 9690; // "This table is no longer in step with the other tables ..."

// Built with ONLINE_RELAY_TRACE, the run tells what happens on standard
// error, for the one who writes its seeds.
#ifdef ONLINE_RELAY_TRACE
constexpr bool kTrace = true;
#else
constexpr bool kTrace = false;
#endif

void Trace(const std::string& line)
{
    if (kTrace)
        std::fprintf(stderr, "%s\n", line.c_str());
}

// A message as the trace tells it: its kind and the fields that place it.
std::string Describe(std::span<const std::uint8_t> bytes)
{
    TOnlineMessage message;
    TOnlineRefusal refusal;
    if (!COnlineMessages::mDecode(bytes, message, refusal))
        return "unreadable bytes (" + std::to_string(bytes.size()) + ")";
    std::string text = COnlineMessages::mKindName(COnlineMessages::mKindOf(bytes));
    const auto mark = [](const TOmDealMark& m) {
        return " deal " + std::to_string(m.m_deal) + " moment " + std::to_string(m.m_moment);
    };
    if (const auto* m = std::get_if<TOmCall>(&message))
        text += " seat " + std::to_string(m->m_seat) + " index " + std::to_string(m->m_callIndex) + " call " +
                std::to_string(m->m_call) + " moment " + std::to_string(m->m_moment);
    else if (const auto* m = std::get_if<TOmCard>(&message))
        text += " seat " + std::to_string(m->m_seat) + " trick " + std::to_string(m->m_trickNumber) + " card " +
                std::to_string(m->m_card.suit) + "/" + std::to_string(m->m_card.rank) + " moment " +
                std::to_string(m->m_moment);
    else if (const auto* m = std::get_if<TOmGuestRequest>(&message))
        text += " seat " + std::to_string(m->m_senderSeat) + " kind " + std::to_string(m->m_requestKind) + " value " +
                std::to_string(m->m_value) + mark(m->m_mark);
    else if (const auto* m = std::get_if<TOmRequest>(&message))
        text += " of seat " + std::to_string(m->m_requestingSeat) + " kind " + std::to_string(m->m_requestKind) +
                " value " + std::to_string(m->m_value) + mark(m->m_mark);
    else if (const auto* m = std::get_if<TOmStartDeal>(&message))
        text += " number " + std::to_string(m->m_dealNumber) + (m->m_duplicateReplay ? " replay" : "") +
                mark(m->m_mark);
    else if (const auto* m = std::get_if<TOmAnswer>(&message))
        text += " from seat " + std::to_string(m->m_senderSeat) + " for seat " + std::to_string(m->m_requestingSeat) +
                " kind " + std::to_string(m->m_requestKind) + " value " + std::to_string(m->m_value) + mark(m->m_mark);
    else if (const auto* m = std::get_if<TOmRequestResult>(&message))
        text += " result " + std::to_string(m->m_result) + " for seat " + std::to_string(m->m_requestingSeat) +
                " kind " + std::to_string(m->m_requestKind) + " position " + std::to_string(m->m_position) +
                mark(m->m_mark);
    else if (const auto* m = std::get_if<TOmReady>(&message))
        text += " seat " + std::to_string(m->m_seat) + mark(m->m_mark);
    else if (const auto* m = std::get_if<TOmReadyState>(&message))
        text += " seat " + std::to_string(m->m_seat) + (m->m_ready ? " ready" : " not ready");
    else if (const auto* m = std::get_if<TOmSitRequest>(&message))
        text += " " + m->m_name + " at seat " + std::to_string(m->m_seat);
    else if (const auto* m = std::get_if<TOmChat>(&message))
        text += " " + m->m_name + ": " + m->m_text;
    return text;
}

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

bool IsSeat(TPlayer seat)
{
    return seat >= NORTH && seat <= WEST;
}

// The k-th card the seat holds at the table (any card when it holds none).
TCard HeldCard(const CTableSupervisor& table, TPlayer seat, int k)
{
    const CHand& hand = table.m_currentDeal.mHand(seat);
    std::vector<TCard> held;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = 1; rank <= ACE; rank <<= 1)
            if ((hand.m_holdings[suit] & rank) != 0)
                held.push_back(TCard{suit, rank});
    if (held.empty())
        return TCard{k % 4, 1 << (k % 13)};
    return held[static_cast<std::size_t>(k) % held.size()];
}

// The k-th card the seat to act may play (its fallback when none is found).
TCard LegalCard(const CTableSupervisor& table, int k)
{
    std::vector<TCard> legal;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = 1; rank <= ACE; rank <<= 1)
            if (table.mIsLegalPlay(TCard{suit, rank}))
                legal.push_back(TCard{suit, rank});
    if (legal.empty())
        return table.mFallbackCard();
    return legal[static_cast<std::size_t>(k) % legal.size()];
}

// A message of Bob's, Cy's, Dee's or the stranger's from the input; its
// call or card near the table's turn.
TBytes GuestMessage(CInput& in, std::uint32_t sender, const CTableSupervisor* table, int moment, int deal)
{
    const auto seat = [&] { return static_cast<TPlayer>(in.mInt(5)); }; // 4: none
    const auto name = [&] { return std::string(in.mInt(2) == 0 ? NameOf(sender) : kNames[1 + in.mInt(6)]); };
    // The table's moment, or one near it.
    const auto when = [&] {
        const int byte = in.mByte();
        return (byte & 7) == 0 ? moment + (byte >> 3) % 3 - 1 : moment;
    };
    // The table's deal and moment, or near them.
    const auto mark = [&] {
        const int byte = in.mByte();
        return TOmDealMark{std::max(0, (byte & 0x30) == 0 ? deal + (byte >> 6) % 3 - 1 : deal), std::max(0, when())};
    };
    // The seat to act, or one after it.
    const auto near = [&](TPlayer toAct) {
        const int byte = in.mByte();
        return IsSeat(toAct) && byte < 192 ? static_cast<TPlayer>((toAct + byte % 2) % 4)
                                           : static_cast<TPlayer>(byte % 4);
    };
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
        m.m_playerId = in.mInt(3) == 0 ? 1 + in.mInt(6) : static_cast<int>(sender);
        m.m_name = name();
        m.m_profileText = "none,";
        m.m_seat = static_cast<TPlayer>(in.mInt(4));
        return COnlineMessages::mEncode(m);
    }
    case 4:
        return COnlineMessages::mEncode(TOmReady{seat(), mark()});
    case 5: {
        TOmCall m;
        const int calls = table ? table->m_callCount : 0;
        m.m_callIndex = std::min(calls + in.mInt(4), MAX_CALLS - 1);
        const TPlayer dealer = table && IsSeat(table->m_dealer) ? table->m_dealer : NORTH;
        m.m_seat = near(static_cast<TPlayer>((dealer + m.m_callIndex) % 4));
        const int choice = in.mByte();
        const TCall lowest = table ? std::max<TCall>(table->m_lastBid + 1, 16) : 16;
        m.m_call = choice < 128 ? PASS : choice < 160 ? DOUBLE : choice < 176 ? REDOUBLE : lowest + choice % 8;
        if (!IsBid(m.m_call) && m.m_call > REDOUBLE)
            m.m_call = PASS;
        m.m_moment = when();
        return COnlineMessages::mEncode(m);
    }
    case 6: {
        TOmCard m;
        m.m_seat = near(table ? table->m_seatToAct : NOBODY);
        const int trick = table ? table->m_trickNumber : 0;
        m.m_trickNumber = std::min(std::max(trick, 0) + in.mInt(2), 12);
        m.m_card = table ? HeldCard(*table, m.m_seat, in.mByte()) : TCard{in.mInt(4), 1 << in.mInt(13)};
        m.m_moment = when();
        return COnlineMessages::mEncode(m);
    }
    case 7:
        return COnlineMessages::mEncode(TOmGuestRequest{seat(), 1 + in.mInt(3), in.mInt(3) - 1, mark()});
    case 8: {
        TOmAnswer m;
        m.m_senderSeat = seat();
        m.m_requestingSeat = seat();
        m.m_requestKind = 1 + in.mInt(3);
        m.m_value = in.mInt(3) - 1;
        m.m_mark = mark();
        return COnlineMessages::mEncode(m);
    }
    case 9:
        return COnlineMessages::mEncode(
            TOmRequestResult{seat(), in.mInt(8) - 1, seat(), 1 + in.mInt(3), in.mInt(3) - 1, -1, mark()});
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

// A table as the program keeps it, built from the settings given, that
// plays the calls and cards kept for it: the host's, and Ann's.
struct TFuzzTable : COnlineTableHost {
    CRelayRun* m_run = nullptr;
    TSettings* m_settings = nullptr;
    COnlineSession* m_session = nullptr;
    std::unique_ptr<CTableSupervisor> m_table;
    CTableCommand m_command;
    bool m_nextDealPosted = false;
    int m_claimChosen = -1;
    int m_claimPossible = 13;

    // Who made each call, then each card, of the deal up to where the
    // table stood as the session's first step back (of a row of them)
    // began, and the declarer then: what a take-back is checked against.
    std::vector<TPlayer> m_madeBy;
    TPlayer m_declarerThen = NOBODY;
    bool m_steppingBack = false;

    CTableSupervisor* mTable() override { return m_table.get(); }
    int mGamePhase() const override { return m_table ? m_table->m_state : 0; }
    CTableCommand& mTableCommand() override { return m_command; }
    int mRunTableCommand() override
    {
        if (!m_table)
            return -1;
        const bool back = m_command.m_verb == CV_STEP_BACK;
        if (back && !m_steppingBack)
            mNoteWhoMadeWhat();
        m_steppingBack = back;
        return m_table->mProcessCommand(m_command).second;
    }
    void mNoteWhoMadeWhat()
    {
        const CTableSupervisor& table = *m_table;
        m_madeBy.clear();
        m_singletonFollow.clear();
        m_declarerThen = table.m_declarer;
        const int position = COnlineSession::mTablePosition(table);
        for (int i = 0; i < position; ++i) {
            if (i < table.m_callCount) {
                m_madeBy.push_back(IsSeat(table.m_dealer) ? static_cast<TPlayer>((table.m_dealer + i) % 4) : NOBODY);
            } else {
                const int card = i - table.m_callCount;
                const TPlayer leader = table.m_trickLeaders[card / 4];
                m_madeBy.push_back(IsSeat(leader) ? static_cast<TPlayer>((leader + card % 4) % 4) : NOBODY);
            }
        }
        m_cardsFrom = table.m_callCount;
        // Which cards followed with the only card of the suit led the hand
        // held: what it holds now, and what it played of the suit since.
        for (int i = 0; i < position; ++i) {
            bool singleton = false;
            const int card = i - m_cardsFrom;
            const TPlayer by = m_madeBy[static_cast<std::size_t>(i)];
            if (card >= 0 && card % 4 != 0 && IsSeat(by)) {
                const int led = table.m_play(card / 4, 0).suit;
                int held = 0;
                for (int rank = 1; rank <= ACE; rank <<= 1)
                    held += (table.m_currentDeal.mHand(by).m_holdings[led] & rank) != 0 ? 1 : 0;
                for (int later = i; later < position; ++later)
                    if (m_madeBy[static_cast<std::size_t>(later)] == by &&
                        table.m_play((later - m_cardsFrom) / 4, (later - m_cardsFrom) % 4).suit == led)
                        ++held;
                singleton = held == 1;
            }
            m_singletonFollow.push_back(singleton);
        }
    }
    std::vector<bool> m_singletonFollow;
    int m_cardsFrom = 0;
    // The table decided a take-back of the seat's, which left it at the
    // position: exactly the seat's last call or card (its side's last card
    // for declarer and dummy) that the program did not play by itself (a
    // card to the thirteenth trick, or with overSingletons a singleton
    // that followed) and what followed it are undone, nothing before it.
    // With no step back the seat had made nothing.
    void mRequireTakenBack(TPlayer seat, int position, bool overSingletons)
    {
        if (!m_table)
            return;
        Require(position == COnlineSession::mTablePosition(*m_table));
        if (!m_steppingBack) {
            mNoteWhoMadeWhat();
            m_madeBy.resize(static_cast<std::size_t>(position));
        }
        m_steppingBack = false;
        const auto mine = [&](int at) {
            const TPlayer by = m_madeBy[static_cast<std::size_t>(at)];
            const bool byItself = at >= m_cardsFrom && ((at - m_cardsFrom) / 4 == 12 ||
                                                        (overSingletons && m_singletonFollow[static_cast<std::size_t>(at)]));
            if (byItself)
                return false;
            if (by == seat)
                return true;
            // In the play, declarer's and dummy's cards are the side's.
            return at >= m_cardsFrom && IsSeat(m_declarerThen) && IsSeat(by) && by % 2 == seat % 2 &&
                   seat % 2 == m_declarerThen % 2;
        };
        const int from = static_cast<int>(m_madeBy.size());
        Require(position <= from);
        // Nothing of the seat's between where the table went back to and
        // where it was.
        for (int at = position + 1; at < from; ++at)
            Require(!mine(at));
        if (position < from)
            Require(mine(position));
        else
            for (int at = 0; at < from; ++at)
                Require(!mine(at));
    }
    bool mCreateTable() override
    {
        CGameSettings& game = m_settings->m_game;
        m_table = std::make_unique<CTableSupervisor>(game.m_dealSource, game.m_scoringKind, game.m_PlayerType,
                                                     game.m_profiles, 0, 0, false, CFixedLenVecPlayer4<bool>(false),
                                                     false);
        return m_table->m_state != NEVER_CORRECTLY_CONSTRUCTED;
    }
    // The call or card kept for the table's turn, played as the program
    // plays it: it must be legal here.
    bool mPlayReceived() override
    {
        CTableSupervisor* table = m_table.get();
        if (!table || !IsSeat(table->m_seatToAct))
            return false;
        if (table->m_auctionRunning) {
            TCall call = PASS;
            if (!m_session->mTakeReceivedCall(*table, call))
                return false;
            Require(table->mIsLegalCall(call));
            m_command.m_verb = table->m_humanNow[table->m_seatToAct] ? CV_CALL : CV_FORCE_CALL;
            m_command.m_call = call;
        } else if (table->m_playRunning) {
            TCard card;
            if (!m_session->mTakeReceivedCard(*table, card))
                return false;
            Require(table->mIsLegalPlay(card));
            m_command.m_card = card;
            m_command.m_verb = table->m_humanNow[table->m_seatToAct] ? CV_PLAY : CV_FORCE_PLAY;
        } else {
            return false;
        }
        Require(table->mProcessCommand(m_command).second == TS_NO_ERROR);
        m_steppingBack = false;
        return true;
    }
    void mPostCommand(int command) override
    {
        if (command == COnlineSession::kNextDealCommand)
            m_nextDealPosted = true;
    }
    void mRepaint() override {}
    void mAddChatLine(const std::string&, const std::string&) override {}
    void mShowChatBar() override {}
    void mShowTimedMessage(const std::string&) override {}
    void mStartBidding() override {}
    void mAuctionResumed() override {}
    void mLeaveDeal() override {}
    int mChooseClaim() override { return m_claimChosen; }
    int mComputeClaimTricks(int) override { return m_claimPossible; }
    void mSessionEnded() override {}
};

// The host's table: its boxes and questions stay up for some of the run's
// next steps.
struct THostTable final : TFuzzTable {
    bool mTableBusy() const override;
    void mShowMessage(const std::string&) override;
    bool mAsk(const std::string&) override;
    void mCloseQuestion() override {}
    bool mShowScore() override;
};

// Ann's table: it deals the contract the host's table put on the deal, and
// says when it is out of step with the host's.
struct TAnnTable final : TFuzzTable {
    bool m_outOfStep = false;
    bool m_questionClosed = false;

    int mRunTableCommand() override
    {
        // The next deal leaves the last at once, as the host's table does
        // in this run (in the program the deal is scored first).
        if (m_table && m_command.m_verb == CV_NEXT_DEAL_SPECIFIED && m_table->m_state != READY_FOR_ANY_DEAL &&
            m_table->m_state != READY_FOR_SPECIFIED_DEAL) {
            CTableCommand skip = m_command;
            skip.m_verb = CV_SKIP_TO_NEXT_DEAL;
            m_table->mProcessCommand(skip);
        }
        const int status = TFuzzTable::mRunTableCommand();
        m_steppingBack = m_steppingBack && m_command.m_verb == CV_STEP_BACK;
        // The deals numbered 5 to 8 start at once in the play of 4S by
        // North .. West, as the host's table dealt them.
        if (status == TS_NO_ERROR && m_command.m_verb == CV_NEXT_DEAL_SPECIFIED && m_command.m_oldDealNumber >= 5 &&
            m_command.m_oldDealNumber <= 8) {
            const int number = m_command.m_oldDealNumber;
            m_command.m_verb = CV_SPECIFY_CONTRACT;
            m_command.m_contract.m_declarer = static_cast<TPlayer>(number - 5);
            m_command.m_contract.m_bid = 16 * 4 + SPADES;
            m_command.m_contract.m_doubling = 0;
            m_table->mProcessCommand(m_command);
            m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
            m_command.m_oldDealNumber = number;
        }
        return status;
    }
    void mShowMessage(const std::string& text) override;
    bool mAsk(const std::string&) override;
    void mCloseQuestion() override { m_questionClosed = true; }
    bool mShowScore() override;
};

class CRelayRun {
public:
    CRelayRun(TSettings& hostSettings, TSettings& annSettings, const std::uint8_t* data, std::size_t size)
        : m_in(data, size), m_session(hostSettings.m_game, hostSettings.m_gui, m_clock),
          m_ann(annSettings.m_game, annSettings.m_gui, m_clock)
    {
        m_table.m_run = this;
        m_table.m_settings = &hostSettings;
        m_table.m_session = &m_session;
        m_session.mSetTableHost(&m_table);
        m_session.mSetLog([](const std::string& line) {
            if (kTrace)
                Trace("  Hal log: " + line);
        });
        m_session.mSetRelayObserver([this](std::uint32_t sender, std::span<const std::uint8_t> bytes) {
            mOnRelay(sender, TBytes(bytes.begin(), bytes.end()));
        });
        m_session.mSetAddressedSendObserver([this](std::span<const std::uint8_t> bytes, int toPlayer) {
            if (toPlayer == 0 || toPlayer == static_cast<int>(kAnn))
                m_toAnn.push_back(TQueued{TBytes(bytes.begin(), bytes.end()), kHost});
            mOnSent(m_table, bytes);
        });
        m_session.mSetVerdictObserver([this](std::uint32_t sender, std::span<const std::uint8_t> bytes, bool taken,
                                             const TOnlineVerdict& verdict) {
            mOnVerdict(sender, TBytes(bytes.begin(), bytes.end()), taken, verdict);
        });
        m_session.m_connected = true;
        m_session.m_isHost = true;
        m_session.m_myPlayerId = m_session.m_hostPlayerId = static_cast<int>(kHost);
        m_session.m_myName = kNames[kHost];
        m_session.m_playerNames[static_cast<int>(kHost)] = kNames[kHost];
        // The settings the game changes (the scoring, the profiles
        // received) are put back at its end, for the next input.
        m_session.mBeginGame();

        // Ann's computer, as it is once the host has taken its hello.
        m_annTable.m_run = this;
        m_annTable.m_settings = &annSettings;
        m_annTable.m_session = &m_ann;
        m_ann.mSetTableHost(&m_annTable);
        m_ann.mSetLog([](const std::string& line) {
            if (kTrace)
                Trace("  Ann log: " + line);
        });
        m_ann.mSetSendObserver([this](std::span<const std::uint8_t> bytes) {
            m_fromAnn.push_back(TBytes(bytes.begin(), bytes.end()));
            mOnSent(m_annTable, bytes);
        });
        m_ann.m_connected = true;
        m_ann.m_myPlayerId = static_cast<int>(kAnn);
        m_ann.m_hostPlayerId = static_cast<int>(kHost);
        m_ann.m_myName = kNames[kAnn];
        m_ann.mBeginGame();
        IPeerTransportOwner& connection = m_session;
        connection.mOnArrival(kAnn, kNames[kAnn]);
        m_queued.push_back(TQueued{COnlineMessages::mEncode(TOmPlayerArrived{static_cast<int>(kAnn), kNames[kAnn]}),
                                   kHost});
        // Bob, Cy and Dee have said hello.
        for (int choice = 0; choice < 3; ++choice)
            mComeOrGo(choice);
    }
    ~CRelayRun()
    {
        m_ann.mEndSession();
        m_session.mEndSession();
    }

    void mRun()
    {
        while (!m_in.mAtEnd())
            mStep();
        Trace("input used up:");
        mTraceTables();
        // The rest is acted on, at the host and at Ann's computer, until
        // neither has anything left (Ann's answers bring the host more; the
        // boxes and questions, the input used up, close at once with No), and
        // the host's main window deals the next deal once it is asked to, as
        // it does: a table the host's skip or score left behind comes back.
        bool quiet = false;
        for (int round = 0; round < 64 && !quiet; ++round) {
            mFreshCommands();
            mDeliverEvents();
            for (int ticks = 0; ticks < 2 * COnlineMessageQueue::kCapacity && !m_session.m_queue.mIsEmpty(); ++ticks)
                mTake();
            while (m_table.mPlayReceived()) {
            }
            mDeliverToAnn();
            m_ann.mPump();
            mAnnHandles();
            mDeliverToHost();
            if (m_table.m_nextDealPosted)
                mDeal(false, NORTH);
            quiet = !m_table.m_nextDealPosted && m_session.m_queue.mIsEmpty() && m_toAnn.empty() &&
                    m_fromAnn.empty() && m_events.empty() && m_ann.m_queue.mIsEmpty();
        }
        Trace("at quiescence:");
        mTraceTables();
        Require(quiet);
        Require(m_queued.empty());
        mRequireOneDeal();
    }

    // A take-back decided by the table that sent the result (the host's
    // approval, or a declarer's own whose partner is the only other
    // human) undid exactly the requester's last call or card.
    void mOnSent(TFuzzTable& table, std::span<const std::uint8_t> bytes)
    {
        TOnlineMessage message;
        TOnlineRefusal refusal;
        if (!COnlineMessages::mDecode(bytes, message, refusal))
            return;
        if (kTrace)
            Trace(std::string(&table == &m_table ? "Hal sends " : "Ann sends ") + Describe(bytes));
        const auto* result = std::get_if<TOmRequestResult>(&message);
        if (!result || result->m_requestKind != REQ_TAKE_BACK)
            return;
        const bool decided = result->m_result == RES_DONE_BY_PARTNER ||
                             (&table == &m_table && result->m_result != RES_DENIED && result->m_result != RES_BUSY &&
                              result->m_result != RES_CANCELLED && result->m_result != RES_OVERTAKEN &&
                              result->m_result != -1 &&
                              result->m_result != RES_DENIED_BY_COMPUTER);
        if (decided)
            table.mRequireTakenBack(result->m_requestingSeat, result->m_position,
                                    table.m_settings->m_gui.m_AAutoPlaySingletons);
    }

    // The session's commands from here on begin a new row of them.
    void mFreshCommands()
    {
        m_table.m_steppingBack = false;
        m_annTable.m_steppingBack = false;
    }

    // A box or question is up: the next steps run under it. One the table
    // shows as it acts on a message holds the processing of the next ones;
    // one of the user's own commands (a claim refused) does not.
    bool mWhileUp()
    {
        const std::uint8_t byte = m_in.mByte();
        if (m_depth == 0) {
            m_boxHoldsProcessing = m_inTake;
            ++m_depth;
            for (int step = 0; step < (byte & 7) && !m_in.mAtEnd(); ++step)
                mStep();
            --m_depth;
        }
        return (byte & 0x80) != 0;
    }

    bool mThinking() const { return m_thinking; }

    // A box or question is up on Ann's screen: the next steps run under
    // it (her computer handles no message meanwhile, her view and the
    // connection go on, she clicks nothing else); its answer is the byte's
    // top bit.
    bool mAnnWhileUp()
    {
        const std::uint8_t byte = m_in.mByte();
        if (m_annDepth == 0) {
            ++m_annDepth;
            for (int step = 0; step < (byte & 7) && !m_in.mAtEnd(); ++step)
                mStep();
            --m_annDepth;
        }
        return (byte & 0x80) != 0;
    }

private:
    void mStep()
    {
        mFreshCommands();
        const std::uint8_t byte = m_in.mByte();
        switch (byte & 7) {
        case 0:
        case 1:
            mArrive();
            break;
        case 2:
            mTake();
            break;
        case 3:
            mMoveOn();
            break;
        case 4:
            m_clock.m_now += 333;
            m_session.mPump();
            mDeliverEvents();
                mRequireNoChatHeld();
            mDeliverToAnn();
            mAnnStep(byte >> 3 & 3);
            break;
        case 5:
            // Under a box the user clicks nothing else.
            if (m_depth == 0)
                mHostUserClicks(byte >> 3);
            break;
        case 6:
            mComeOrGo(byte >> 3);
            break;
        default:
            if ((byte & 8) == 0)
                mDeal((byte & 16) != 0, static_cast<TPlayer>(byte >> 5 & 3));
            else
                mWhileThinking();
            break;
        }
        mRequireTakenFromFront();
        Require(!m_annTable.m_outOfStep);
    }

    void mArrive()
    {
        const int choice = m_in.mInt(4);
        const std::uint32_t sender = choice == 3 ? kStranger : m_guestIds[choice];
        const CTableSupervisor* table = m_thinking ? nullptr : m_table.m_table.get();
        const TBytes bytes = GuestMessage(m_in, sender, table, m_session.mMoment(), m_session.m_deal);
        // One who has left sends nothing more: the connection hands over no
        // message of a player after it reported the player gone.
        if (sender != kStranger && m_present.count(sender) == 0)
            return;
        mReceiveAtHost(sender, bytes);
    }

    // Whether the connection read the message: it reads nothing while the
    // host's queue has no room, and reports what it noted of the players
    // before it reads on.
    bool mReceiveAtHost(std::uint32_t sender, const TBytes& bytes)
    {
        IPeerTransportOwner& connection = m_session;
        if (!mDeliverEvents() || !connection.mCanReceive())
            return false;
        const bool queued = m_session.mReceive(sender, bytes) == COnlineSession::kQueued;
        if (queued)
            m_queued.push_back(TQueued{bytes, sender});
        if (kTrace)
            Trace(std::string(NameOf(sender)) + " -> Hal: " + Describe(bytes) + (queued ? "" : " (not queued)"));
        return true;
    }

    // Bob, Cy or Dee says hello, or one who did leaves: the connection
    // notes it, and reports it once the session can receive.
    void mComeOrGo(int choice)
    {
        std::uint32_t& guest = m_guestIds[choice % 3];
        // One who left comes back as a new player.
        if (m_present.count(guest) == 0 && m_gone.count(guest) != 0)
            guest = m_nextReturn + static_cast<std::uint32_t>(choice % 3);
        if (guest >= m_nextReturn)
            m_nextReturn = guest - static_cast<std::uint32_t>(choice % 3) + 3;
        const std::uint32_t id = guest;
        Trace(std::string(NameOf(id)) + (m_present.count(id) != 0 ? " leaves" : " comes") + " (player " +
              std::to_string(id) + ")");
        if (m_present.insert(id).second)
            m_events.push_back(TEvent{true, id, ""});
        else {
            m_gone.insert(id);
            m_present.erase(id);
            m_events.push_back(TEvent{false, id, (choice & 8) != 0 ? "" : "it stopped answering"});
        }
        mDeliverEvents();
    }

    // The connection reports what it noted, in order, only while the
    // session can receive: each report queues the host's news at once.
    bool mDeliverEvents()
    {
        IPeerTransportOwner& connection = m_session;
        while (!m_events.empty() && connection.mCanReceive()) {
            const TEvent event = m_events.front();
            m_events.pop_front();
            const int before = m_session.m_queue.mCount();
            TBytes news;
            if (event.m_arrival) {
                news = COnlineMessages::mEncode(TOmPlayerArrived{static_cast<int>(event.m_id), NameOf(event.m_id)});
                connection.mOnArrival(event.m_id, NameOf(event.m_id));
            } else {
                TOmPlayerLeft left;
                left.m_announce = true;
                left.m_name = NameOf(event.m_id);
                for (TPlayer s = NORTH; s <= WEST; ++s)
                    if (m_session.m_seatPlayerIds[s] == static_cast<int>(event.m_id))
                        left.m_seat = s;
                news = COnlineMessages::mEncode(left);
                connection.mOnDeparture(event.m_id, NameOf(event.m_id), event.m_reason);
            }
            Require(m_session.m_queue.mCount() == before + 1);
            m_queued.push_back(TQueued{news, kHost});
        }
        return m_events.empty();
    }

    // The host's table deals the next deal once the session has asked the
    // main window for it, as the main window does: what has arrived for the
    // last deal goes, and the guests hear of the deal. With a contract given
    // the deal starts in its play.
    void mDeal(bool contract, TPlayer declarer)
    {
        CTableSupervisor* table = m_table.m_table.get();
        if (!table || m_thinking || !m_table.m_nextDealPosted)
            return;
        const int state = table->m_state;
        m_table.m_nextDealPosted = false;
        CTableCommand& command = m_table.m_command;
        if (state != READY_FOR_ANY_DEAL && state != READY_FOR_SPECIFIED_DEAL) {
            command.m_verb = CV_SKIP_TO_NEXT_DEAL;
            table->mProcessCommand(command);
        }
        m_session.mClearReceivedPlays();
        command.m_verb = CV_NEXT_DEAL_SPECIFIED;
        command.m_oldDealNumber = 1 + declarer + (contract ? 4 : 0);
        command.m_newDealNumber = CVectorOfDigits(0);
        table->mProcessCommand(command);
        Trace("Hal deals deal number " + std::to_string(command.m_oldDealNumber) +
              (contract ? ", 4S by seat " + std::to_string(declarer) : std::string()));
        if (kTrace)
            for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
                std::string hand = "  seat " + std::to_string(seat) + " holds";
                for (int suit = CLUBS; suit <= SPADES; ++suit)
                    hand += " " + std::to_string(table->m_currentDeal.mHand(seat).m_holdings[suit]);
                Trace(hand);
            }
        m_session.mSendStartDeal(command.m_oldDealNumber, false);
        if (!contract)
            return;
        command.m_verb = CV_SPECIFY_CONTRACT;
        command.m_contract.m_declarer = declarer;
        command.m_contract.m_bid = 16 * 4 + SPADES;
        command.m_contract.m_doubling = 0;
        table->mProcessCommand(command);
    }

    // Whether the host's own user plays the seat's call or card (not its
    // computer).
    bool mUsersHand(const CTableSupervisor& table, TPlayer seat) const
    {
        const TPlayer mine = m_session.m_mySeat;
        if (!IsSeat(mine))
            return false;
        if (seat == mine)
            return true;
        const TPlayer declarer = table.m_declarer;
        return table.m_playRunning && IsSeat(declarer) && seat % 2 == declarer % 2 && mine % 2 == declarer % 2 &&
               m_session.mPlayerOfHand(seat, true) == static_cast<int>(kHost);
    }

    // The host's table moves on by one call or card: the one kept for its
    // turn, else its own seat's (a pass, or its lowest legal card), which
    // it sends to the others. Its user's seat waits while the user's own
    // request does.
    void mMoveOn()
    {
        CTableSupervisor* table = m_table.m_table.get();
        if (!table || m_thinking || m_table.mPlayReceived())
            return;
        // The play is over here: the host's user scores the deal (Deal
        // Complete's Score, then the score sheet, up for the next steps).
        if (table->m_state == END_OF_CARDPLAY && m_session.m_dealUnderWay && m_depth == 0) {
            mScore(m_table, m_session);
            return;
        }
        const TPlayer seat = table->m_seatToAct;
        if (!IsSeat(seat) || !m_session.m_dealUnderWay ||
            m_session.mPlayerOfHand(seat, table->m_playRunning) != static_cast<int>(kHost))
            return;
        if (mUsersHand(*table, seat) && !m_session.mUserPlayRefusal().empty())
            return;
        CTableCommand& command = m_table.m_command;
        if (table->m_auctionRunning) {
            const int index = table->m_callCount;
            command.m_verb = table->m_humanNow[seat] ? CV_CALL : CV_FORCE_CALL;
            command.m_call = PASS;
            Require(table->mProcessCommand(command).second == TS_NO_ERROR);
            m_session.mSendCall(PASS, index, seat);
        } else if (table->m_playRunning) {
            const int trick = table->m_trickNumber;
            const int place = table->m_cardsInTrick;
            const TCard card = table->mFallbackCard();
            command.m_verb = table->m_humanNow[seat] ? CV_PLAY : CV_FORCE_PLAY;
            command.m_card = card;
            Require(table->mProcessCommand(command).second == TS_NO_ERROR);
            m_session.mSendCard(card.suit, card.rank, trick, place, seat);
        }
    }

    // The host's user: a lobby button, or at the table a request.
    void mHostUserClicks(int choice)
    {
        if (m_session.m_phase == ONLINE_LOBBY) {
            Trace("Hal clicks lobby button " + std::to_string(choice & 7));
            m_session.mLobbyClick(choice & 7);
            return;
        }
        if (m_thinking)
            return;
        static const char* const kAsks[] = {"a take-back", "a claim", "a skip", "to withdraw"};
        Trace(std::string("Hal asks for ") + kAsks[choice & 3]);
        switch (choice & 3) {
        case 0:
            m_session.mRequestTakeBack();
            break;
        case 1:
            m_table.m_claimChosen = m_in.mInt(14);
            m_table.m_claimPossible = (m_in.mByte() & 0x80) != 0 ? 0 : 13;
            m_session.mRequestClaim();
            break;
        case 2:
            m_session.mRequestNextDeal();
            break;
        default:
            m_session.mCancelRequest();
            break;
        }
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

    // One tick of the host's processing, unless the engine thinks. Under a
    // box the table shows as it acts on a message it acts on nothing.
    void mTake()
    {
        if (m_thinking)
            return;
        const bool held = m_depth > 0 && m_boxHoldsProcessing;
        const bool takes = !held && !m_queued.empty();
        if (takes) {
            m_current = std::move(m_queued.front());
            m_queued.pop_front();
            m_judged = false;
            m_currentRelayed = false;
        }
        const bool outer = std::exchange(m_inTake, true);
        const bool handled = m_session.mProcessMessages();
        m_inTake = outer;
        // Under the table's box the processing waits for it (a flood's
        // notice may come when nothing is queued).
        Require(takes ? handled && m_judged : !held || !handled);
        if (takes && !m_current.m_relayed)
            Require(m_currentRelayed == m_currentPassedOn);
        mDeliverToHost();
    }

    // ---- Ann's computer ----

    // What the host sent Ann, or passed on to her, reaches her queue (as
    // much as it takes; the rest waits on the connection).
    void mDeliverToAnn()
    {
        while (!m_toAnn.empty() && !m_ann.m_queue.mIsFull()) {
            if (kTrace)
                Trace(std::string(NameOf(m_toAnn.front().m_sender)) + " -> Ann: " + Describe(m_toAnn.front().m_bytes));
            m_ann.mReceive(m_toAnn.front().m_sender, m_toAnn.front().m_bytes);
            m_toAnn.pop_front();
        }
    }

    // What Ann's computer sent reaches the host's queue, as much as the
    // connection reads; the rest waits on it.
    void mDeliverToHost()
    {
        while (!m_fromAnn.empty() && !m_session.m_queue.mIsFull() && mReceiveAtHost(kAnn, m_fromAnn.front()))
            m_fromAnn.pop_front();
    }

    // Ann's computer handles what has reached it, and its table plays what
    // has arrived.
    void mAnnHandles()
    {
        for (int ticks = 0; ticks < 2 * COnlineMessageQueue::kCapacity; ++ticks) {
            const bool handled = m_ann.mProcessMessages();
            const bool played = m_annTable.mPlayReceived();
            if (!handled && !played)
                break;
            Require(!m_annTable.m_outOfStep);
        }
        mDeliverToHost();
    }

    void mAnnStep(int what)
    {
        switch (what) {
        case 0:
            return;
        case 1:
            // Her connection's work, then her computer's ticks.
            m_ann.mPump();
            mAnnHandles();
            return;
        case 2:
            // Under a box only her view plays (a card it plays by itself).
            if (m_annDepth > 0)
                mAnnViewPlays();
            else
                mAnnActs(m_in.mByte());
            break;
        default:
            if (m_annDepth > 0)
                mAnnViewPlays();
            else
                mAnnAsks(m_in.mByte());
            break;
        }
        mDeliverToHost();
    }

    // Ann's view plays her card by itself, as its game step does: her
    // singleton in the suit led, or her last card, unless her play is held
    // (her own request waits, or its result is being carried out).
    void mAnnViewPlays()
    {
        CTableSupervisor* table = m_annTable.m_table.get();
        if (kTrace && table && table->m_playRunning && !m_ann.mUserPlayRefusal().empty())
            Trace("Ann's view holds her card: " + m_ann.mUserPlayRefusal());
        if (!table || !table->m_playRunning || !m_ann.mUserPlayRefusal().empty())
            return;
        const TPlayer seat = table->m_seatToAct;
        if (!IsSeat(seat) || m_ann.mPlayerOfHand(seat, true) != static_cast<int>(kAnn) ||
            m_ann.mIsHumanDummy(m_ann.m_mySeat) || !table->m_humanNow[seat])
            return;
        TCard card;
        if (table->m_trickNumber == 12) {
            card = LegalCard(*table, 0);
        } else if (table->m_cardsInTrick >= 1) {
            const TCard led = table->m_play(table->m_trickNumber, 0);
            const int holding = table->m_currentDeal.mHand(seat).m_holdings[led.suit];
            if (holding == 0 || (holding & (holding - 1)) != 0)
                return;
            card = TCard{led.suit, holding};
        } else {
            return;
        }
        if (!table->mIsLegalPlay(card))
            return;
        const int trick = table->m_trickNumber;
        const int place = table->m_cardsInTrick;
        CTableCommand& command = m_annTable.m_command;
        command.m_verb = CV_PLAY;
        command.m_card = card;
        Trace("Ann's view plays her card by itself");
        Require(table->mProcessCommand(command).second == TS_NO_ERROR);
        m_ann.mSendCard(card.suit, card.rank, trick, place, seat);
    }

    // Ann's user: a lobby button, or her call or card when it is hers and
    // the program lets her make it (a call the byte chooses among the
    // legal ones, or a card).
    void mAnnActs(int byte)
    {
        if (m_ann.m_phase == ONLINE_LOBBY) {
            Trace("Ann clicks lobby button " + std::to_string(byte & 7));
            m_ann.mLobbyClick(byte & 7);
            return;
        }
        CTableSupervisor* table = m_annTable.m_table.get();
        // Her play is over: she scores the deal, her score sheet up for the
        // next steps.
        if (table && table->m_state == END_OF_CARDPLAY && m_ann.m_dealUnderWay) {
            mScore(m_annTable, m_ann);
            return;
        }
        if (!table || m_ann.m_phase != ONLINE_PLAYING || !m_ann.mUserPlayRefusal().empty()) {
            if (kTrace && table && !m_ann.mUserPlayRefusal().empty())
                Trace("Ann's play is held: " + m_ann.mUserPlayRefusal());
            return;
        }
        const TPlayer seat = table->m_seatToAct;
        if (!IsSeat(seat) || m_ann.mPlayerOfHand(seat, table->m_playRunning) != static_cast<int>(kAnn) ||
            m_ann.mIsHumanDummy(m_ann.m_mySeat))
            return;
        CTableCommand& command = m_annTable.m_command;
        if (table->m_auctionRunning) {
            const int index = table->m_callCount;
            const TCall lowest = std::max<TCall>(table->m_lastBid + 1, 16);
            TCall call = byte < 160 ? PASS : byte < 176 ? DOUBLE : lowest + byte % 8;
            if (!table->mIsLegalCall(call))
                call = PASS;
            command.m_verb = table->m_humanNow[seat] ? CV_CALL : CV_FORCE_CALL;
            command.m_call = call;
            Require(table->mProcessCommand(command).second == TS_NO_ERROR);
            m_ann.mSendCall(call, index, seat);
        } else if (table->m_playRunning) {
            const int trick = table->m_trickNumber;
            const int place = table->m_cardsInTrick;
            const TCard card = LegalCard(*table, byte);
            command.m_verb = table->m_humanNow[seat] ? CV_PLAY : CV_FORCE_PLAY;
            command.m_card = card;
            Require(table->mProcessCommand(command).second == TS_NO_ERROR);
            m_ann.mSendCard(card.suit, card.rank, trick, place, seat);
        }
    }

    void mAnnAsks(int byte)
    {
        if (m_ann.m_phase == ONLINE_LOBBY)
            return;
        static const char* const kAsks[] = {"a take-back", "a claim", "a skip", "to withdraw"};
        Trace(std::string("Ann asks for ") + kAsks[byte & 3]);
        switch (byte & 3) {
        case 0:
            m_ann.mRequestTakeBack();
            break;
        case 1:
            m_annTable.m_claimChosen = (byte >> 2) % 14;
            m_annTable.m_claimPossible = (byte & 0x80) != 0 ? 0 : 13;
            m_ann.mRequestClaim();
            break;
        case 2:
            m_ann.mRequestNextDeal();
            break;
        default:
            m_ann.mCancelRequest();
            break;
        }
    }

    // Deal Complete's Score: the table scores the deal, and the session
    // ends it at this computer (its score sheet up meanwhile).
    static void mScore(TFuzzTable& table, COnlineSession& session)
    {
        mTrace(&session == &table.m_run->m_ann ? "Ann scores" : "Hal scores");
        table.m_command.m_verb = CV_SCORE_THIS_DEAL;
        if (table.mRunTableCommand() == TS_NO_ERROR)
            session.mScoreDeal();
    }

    // What the run did, for the one who writes its seeds: built with
    // ONLINE_RELAY_TRACE, the events and, once the input is used up, where
    // the tables stand go to standard error.
    static void mTrace(const std::string& line) { Trace(line); }
    void mTraceTables() const
    {
        for (const TFuzzTable* t : {static_cast<const TFuzzTable*>(&m_table), static_cast<const TFuzzTable*>(&m_annTable)}) {
            const COnlineSession& s = *t->m_session;
            const CTableSupervisor* table = t->m_table.get();
            mTrace(std::string(t == &m_table ? "table Hal" : "table Ann") + " phase " + std::to_string(s.m_phase) +
                   " wait " + std::to_string(s.m_waitingFor) + " seat " + std::to_string(s.m_mySeat) + " deal " +
                   std::to_string(s.m_deal) + " moment " + std::to_string(s.mMoment()) + " underway " +
                   std::to_string(s.m_dealUnderWay) + " state " + std::to_string(table ? table->m_state : -1) +
                   " position " + std::to_string(table ? COnlineSession::mTablePosition(*table) : -1) + " toact " +
                   std::to_string(table ? table->m_seatToAct : -1) + " player " +
                   std::to_string(table && IsSeat(table->m_seatToAct)
                                      ? s.mPlayerOfHand(table->m_seatToAct, table->m_playRunning)
                                      : 0) +
                   " posted " + std::to_string(t->m_nextDealPosted));
        }
    }

    // ---- What must hold ----

    // Once both have taken what reached them, the two tables stand alike:
    // the same deal; ended at both (scored, skipped or played out) or at
    // neither; while it is played, the same moment, number and position
    // with the same calls and cards to it; and a deal played out at both,
    // the same contract, tricks and score.
    void mRequireOneDeal() const
    {
        Require(!m_annTable.m_outOfStep);
        const CTableSupervisor* host = m_table.m_table.get();
        const CTableSupervisor* ann = m_annTable.m_table.get();
        // Ann's computer never took part in the game (it came to a game
        // under way and was turned away).
        if (!host || !ann || m_session.m_phase == ONLINE_LOBBY)
            return;
        Require(m_ann.m_deal == m_session.m_deal);
        const auto ended = [](const COnlineSession& session, const CTableSupervisor& table) {
            return !session.m_dealUnderWay || table.m_state >= END_OF_CARDPLAY;
        };
        // One who watches and has scored a deal that the host's table then
        // took back (a seated guest's last card crossed the host's own
        // take-back) is apart until the next deal, which brings it back.
        if (!IsSeat(m_ann.m_mySeat) && !m_ann.m_dealUnderWay && !ended(m_session, *host))
            return;
        Require(ended(m_ann, *ann) == ended(m_session, *host));
        if (ended(m_session, *host)) {
            if (host->m_state == END_OF_CARDPLAY && ann->m_state == END_OF_CARDPLAY)
                mRequireOneResult(*host, *ann);
            return;
        }
        Require(m_ann.mMoment() == m_session.mMoment());
        Require(host->m_oldDealNumber == ann->m_oldDealNumber);
        const int position = COnlineSession::mTablePosition(*host);
        Require(position == COnlineSession::mTablePosition(*ann));
        Require(host->m_state == ann->m_state && host->m_callCount == ann->m_callCount);
        for (int i = 0; i < host->m_callCount; ++i)
            Require(host->m_calls[i] == ann->m_calls[i]);
        for (int card = 0; card < position - host->m_callCount; ++card)
            Require(host->m_play(card / 4, card % 4) == ann->m_play(card / 4, card % 4));
    }

    static void mRequireOneResult(const CTableSupervisor& host, const CTableSupervisor& ann)
    {
        Require(host.m_contractBid == ann.m_contractBid && host.m_declarer == ann.m_declarer &&
                host.m_doubled == ann.m_doubled);
        Require(host.m_tricksWon[NORTH_SOUTH] == ann.m_tricksWon[NORTH_SOUTH] &&
                host.m_tricksWon[EAST_WEST] == ann.m_tricksWon[EAST_WEST]);
        Require(CUt::mClaimScore(host, NORTH, 0) == CUt::mClaimScore(ann, NORTH, 0));
    }

    // The table acts on the oldest message: it is the one popped, taken
    // before its turn exactly when it was passed on then, and judged again
    // in full it passes as it did.
    void mOnVerdict(std::uint32_t sender, const TBytes& bytes, bool taken, const TOnlineVerdict& verdict)
    {
        Require(!m_judged && sender == m_current.m_sender && bytes == m_current.m_bytes);
        m_judged = true;
        if (kTrace)
            Trace("Hal acts on " + std::string(NameOf(sender)) + "'s " + Describe(bytes) + ": " +
                  (verdict.mAccepted() ? "accepted" : "refused, " + verdict.mText()) + (taken ? " (taken early)" : ""));
        Require(taken == m_current.m_relayed);
        if (taken) {
            Require(verdict.mAccepted());
            m_currentPassedOn = false;
            return;
        }
        const int kind = COnlineMessages::mKindOf(bytes);
        m_currentPassedOn = verdict.mAccepted() && sender != kHost && !HostAlone(kind);
    }

    void mOnRelay(std::uint32_t sender, const TBytes& bytes)
    {
        // Every other guest hears it; Ann's own messages are not sent back.
        if (sender != kAnn)
            m_toAnn.push_back(TQueued{bytes, sender});
        // The message the table acts on, taken only now, and once: nothing
        // after it may have gone before it.
        if (m_judged && !m_current.m_relayed && !m_currentRelayed && sender == m_current.m_sender &&
            bytes == m_current.m_bytes) {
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

    // The entries taken before their turn are the oldest of the queue, and
    // they are the ones passed on (the host takes no kind early that it
    // alone handles).
    void mRequireTakenFromFront() const
    {
        const int count = m_session.m_queue.mCount();
        Require(static_cast<std::size_t>(count) == m_queued.size());
        bool untaken = false;
        for (int i = 0; i < count; ++i) {
            const bool taken = m_session.m_queue.mIsTaken(i);
            Require(taken == m_queued[static_cast<std::size_t>(i)].m_relayed);
            Require(!(taken && untaken));
            untaken = untaken || !taken;
        }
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
        if (kTrace && chat && known != m_session.m_playerNames.end() && known->second == chat->m_name)
            for (const TQueued& q : m_queued)
                Trace(std::string("  held: ") + NameOf(q.m_sender) + "'s " + Describe(q.m_bytes) +
                      (q.m_relayed ? " (passed on)" : ""));
        Require(chat == nullptr || known == m_session.m_playerNames.end() || known->second != chat->m_name);
    }

    CInput m_in;
    CFuzzClock m_clock;
    THostTable m_table;
    COnlineSession m_session;
    TAnnTable m_annTable;
    COnlineSession m_ann;
    // What the session's queue holds, with each message's sender.
    std::deque<TQueued> m_queued;
    // What the connection noted of Bob, Cy and Dee coming and going and has
    // not reported yet.
    struct TEvent {
        bool m_arrival = false;
        std::uint32_t m_id = 0;
        std::string m_reason;
    };
    std::deque<TEvent> m_events;
    // On the way to Ann's computer, with the sender the host stamped, and
    // from it to the host.
    std::deque<TQueued> m_toAnn;
    std::deque<TBytes> m_fromAnn;
    // Bob, Cy and Dee as the connection has seated them and not seen go.
    std::set<std::uint32_t> m_present;
    // The player each of Bob, Cy and Dee is to the connection now, the
    // players that have left, and where the next returning ones start.
    std::uint32_t m_guestIds[3] = {kFirstOther, kFirstOther + 1, kFirstOther + 2};
    std::set<std::uint32_t> m_gone;
    std::uint32_t m_nextReturn = kFirstReturn;
    // The message the host's table acts on, while it does.
    TQueued m_current;
    bool m_judged = false;
    bool m_currentRelayed = false;  // passed on as the table acts on it
    bool m_currentPassedOn = false; // what its verdict says of that
    int m_depth = 0;
    int m_annDepth = 0;
    bool m_thinking = false;
    // The host's table acts on a message; the box up was shown as it did.
    bool m_inTake = false;
    bool m_boxHoldsProcessing = false;
};

bool THostTable::mTableBusy() const
{
    return m_run->mThinking();
}

void THostTable::mShowMessage(const std::string& text)
{
    Trace("Hal's box: " + text);
    m_run->mWhileUp();
    Trace("Hal's box closes");
}

bool THostTable::mAsk(const std::string& text)
{
    Trace("Hal's question: " + text);
    const bool yes = m_run->mWhileUp();
    Trace(yes ? "Hal answers Yes" : "Hal answers No");
    return yes;
}

bool THostTable::mShowScore()
{
    Trace("Hal's score sheet");
    const bool replay = m_run->mWhileUp();
    Trace("Hal's score sheet closes");
    return replay;
}

void TAnnTable::mShowMessage(const std::string& text)
{
    if (text == CUt::mLoadString(kOutOfStepId))
        m_outOfStep = true;
    Trace("Ann's box: " + text);
    m_run->mAnnWhileUp();
    Trace("Ann's box closes");
}

bool TAnnTable::mShowScore()
{
    Trace("Ann's score sheet");
    const bool replay = m_run->mAnnWhileUp();
    Trace("Ann's score sheet closes");
    return replay;
}

bool TAnnTable::mAsk(const std::string& text)
{
    m_questionClosed = false;
    Trace("Ann's question: " + text);
    const bool yes = m_run->mAnnWhileUp();
    // Closed by the program, the question answers as its close box.
    const bool answer = yes && !std::exchange(m_questionClosed, false);
    Trace(answer ? "Ann answers Yes" : "Ann answers No or it closed");
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TSettings hostSettings;
    static TSettings annSettings;
    CRelayRun run(hostSettings, annSettings, data, size);
    run.mRun();
    return 0;
}
