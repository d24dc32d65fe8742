#include "deals/OnlineSession.h"

#include "deals/OnlineNames.h"
#include "model/Ut.h"
#include "platform/StringTable.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "settings/LevelPresets.h"
#include "settings/NextRandom.h"
#include "table/TableStatus.h"
#include "table/TableSupervisor.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <sstream>
#include <utility>

namespace {

constexpr int kGameInProgressId = 2602;  // "Unable to join the game. ..."
constexpr int kHasChangedTheId = 2605;   // " has changed the "
constexpr int kProfileId = 2606;         // " profile."
constexpr int kHasJoinedId = 7799;       // " has joined the table."
constexpr int kReceivedRoomInfoId = 7804; // "Received room information from host."
constexpr int kIsNowSittingId = 7806;    // " is now sitting "
constexpr int kHasLeftId = 7807;         // " has left the table."
constexpr int kFirstSeatNameId = 8037;   // "North" .. "West"
constexpr int kEastWestId = 8042;
constexpr int kNorthSouthId = 8043;
constexpr int kMakeWayId = 9697;       // "A new player needed your place at the full table: ..."
constexpr int kChatFloodId = 9698;     // "%s sends chat lines too fast: some of them are not shown."
constexpr int kHostClosedId = 9700;    // "The host closed the table."
constexpr int kHostLostId = 9701;      // "The connection to the host ended: %s"
constexpr int kCallDroppedId = 9780;   // "%s's call was not made: ..."
constexpr int kCardDroppedId = 9781;   // "%s's card to trick %s was not played: ..."
constexpr int kMoveDroppedId = 9782;   // "%s's take-back or claim was not carried out: ..."

// Kinds that only the host sends.
bool IsHostOnly(int kind)
{
    switch (kind) {
    case OM_ROOM_INFO:
    case OM_START_DEAL:
    case OM_REQUEST:
    case OM_CONTRACT:
    case OM_SEAT_INFO:
    case OM_SIT_RESULT:
    case OM_PLAYER_LEFT:
    case OM_PLAY_REFUSED:
        return true;
    }
    return false;
}

// Kinds that only the host handles; a guest drops them.
bool IsForHost(int kind)
{
    return kind == OM_READY || kind == OM_ANSWER || kind == OM_GUEST_REQUEST || kind == OM_SIT_REQUEST;
}

std::string SeatText(TPlayer seat)
{
    if (seat < NORTH || seat > WEST)
        return "seat " + std::to_string(seat);
    std::ostringstream out;
    CUt::mWriteSeat(out, seat);
    return out.str();
}

// The slot that holds the seat's play at the place (a call index or a
// trick number), skipping free slots.
template <class TEntry, std::size_t N>
TEntry* FindSlot(std::array<TEntry, N>& slots, TPlayer seat, int TEntry::*place, int at)
{
    for (TEntry& slot : slots) {
        if (slot.*place != -1 && slot.m_seat == seat && slot.*place == at)
            return &slot;
    }
    return nullptr;
}

// Keeps the entry in the first free slot (seat 4, place -1), unless one for
// the same seat and place is kept already: a repeat. False when every slot
// is in use.
template <class TEntry, std::size_t N>
bool KeepInSlot(std::array<TEntry, N>& slots, const TEntry& entry, int TEntry::*place)
{
    if (FindSlot(slots, entry.m_seat, place, entry.*place))
        return true;
    for (TEntry& slot : slots) {
        if (slot.m_seat == NOBODY && slot.*place == -1) {
            slot = entry;
            return true;
        }
    }
    return false;
}

} // namespace

std::string TOnlineVerdict::mText() const
{
    switch (m_kind) {
    case kAccepted:
        return {};
    case kUnreadable:
        return m_why;
    case kWrongSender:
        return "sender: " + m_why;
    case kWrongPhase:
        return "phase: " + m_why;
    case kOtherMoment:
        return "moment: " + m_why;
    case kNotNext:
        return "place: " + m_why;
    case kNotLegal:
        return (m_card ? "card: " : "call: ") + m_why;
    }
    return m_why;
}

namespace {

// A player named as the empty seat would speak as the table; no two
// players may look alike.
std::string NameRefusal(const std::string& name, const std::vector<std::string>& atTable)
{
    return NOnlineNames::mHelloRefusal(name, atTable, {std::string(COnlineSession::kEmptySeatName)});
}

CPeerTransport::TOptions TransportOptions()
{
    CPeerTransport::TOptions options;
    // A program that speaks another version of the messages is told so at
    // its hello.
    options.m_version = kOnlineMessagesVersion;
    options.m_nameRefusal = NameRefusal;
    return options;
}

} // namespace

COnlineSession::COnlineSession(CGameSettings& gameSettings, CGuiSettings& guiSettings, const CClock& clock)
    : m_game(gameSettings), m_gui(guiSettings), m_clock(clock),
      m_transport(*this, static_cast<std::size_t>(COnlineMessages::kLargestMessage), clock, TransportOptions())
{
}

// The session ends through the main window's end of the game (mEndSession)
// while the window still stands; here only the connection closes.
COnlineSession::~COnlineSession()
{
    mClose();
}

void COnlineSession::mSetLog(std::function<void(const std::string&)> log)
{
    m_log = std::move(log);
}

void COnlineSession::mSetSendObserver(std::function<void(std::span<const std::uint8_t>)> observer)
{
    m_sendObserver = nullptr;
    if (observer)
        m_sendObserver = [observer = std::move(observer)](std::span<const std::uint8_t> message, int) {
            observer(message);
        };
}

void COnlineSession::mSetAddressedSendObserver(
    std::function<void(std::span<const std::uint8_t>, int toPlayer)> observer)
{
    m_sendObserver = std::move(observer);
}

void COnlineSession::mSetRelayObserver(
    std::function<void(std::uint32_t, std::span<const std::uint8_t>)> observer)
{
    m_relayObserver = std::move(observer);
}

void COnlineSession::mSetVerdictObserver(TVerdictObserver observer)
{
    m_verdictObserver = std::move(observer);
}

void COnlineSession::mLog(const std::string& text) const
{
    if (m_log)
        m_log(text);
    else
        std::cerr << "Online table: " << text << '\n';
}

// ---- Hosting and joining ----

bool COnlineSession::mHost(std::string_view interfaceAddress, int port, std::string_view myName,
                           std::string_view tableName)
{
    mClose();
    m_isHost = true;
    m_myName = NOnlineNames::mTrimmed(myName);
    m_lastError = NameRefusal(m_myName, {});
    if (!m_lastError.empty())
        return false;
    if (!m_transport.mHost(interfaceAddress, port, tableName, m_myName)) {
        m_lastError = m_transport.mLastError();
        return false;
    }
    m_lastError.clear();
    m_connected = true;
    m_myPlayerId = m_hostPlayerId = static_cast<int>(m_transport.mMyId());
    m_tableName = m_transport.mTableName();
    return true;
}

bool COnlineSession::mJoin(std::string_view host, int port, std::string_view myName)
{
    mClose();
    m_isHost = false;
    m_myName = NOnlineNames::mTrimmed(myName);
    m_lastError = NameRefusal(m_myName, {});
    if (!m_lastError.empty())
        return false;
    if (!m_transport.mJoin(host, port, m_myName)) {
        m_lastError = m_transport.mLastError();
        return false;
    }
    m_lastError.clear();
    return true;
}

void COnlineSession::mPump()
{
    m_transport.mPump();
    if (m_host && m_asking && !m_questionDecided && (!m_connected || mQuestionDecided())) {
        // The request in question has been decided meanwhile, or the table
        // has gone: the question closes, and the decision (or the end of
        // the table) is told next.
        m_questionDecided = true;
        m_host->mCloseQuestion();
    }
    mTakeEarly();
}

void COnlineSession::mClose()
{
    m_connected = false;
    m_transport.mClose();
}

void COnlineSession::mOnJoined(bool connected, const std::string& error)
{
    m_connected = connected;
    if (!connected) {
        m_lastError = error;
        mLog(error);
        return;
    }
    m_myPlayerId = static_cast<int>(m_transport.mMyId());
    m_hostPlayerId = static_cast<int>(m_transport.mHostId());
    m_tableName = m_transport.mTableName();
}

bool COnlineSession::mCanReceive() const
{
    return !m_queue.mIsFull();
}

void COnlineSession::mQueueOwn(std::vector<std::uint8_t> bytes)
{
    // The connection reports an arrival or a departure only while the
    // session can receive (mCanReceive): there is room for it.
    if (!m_queue.mAppend(bytes, static_cast<std::uint32_t>(m_myPlayerId)))
        mLog("Lost " + COnlineMessages::mKindName(COnlineMessages::mKindOf(bytes)) +
             ": the connection reported it while the queue was full.");
}

void COnlineSession::mOnArrival(std::uint32_t playerId, const std::string& name)
{
    m_playerNames[static_cast<int>(playerId)] = name;
    m_arrivedAt[static_cast<int>(playerId)] = m_clock.mNowMs();
    TOmPlayerArrived arrived;
    arrived.m_playerId = static_cast<int>(playerId);
    arrived.m_name = name;
    mQueueOwn(COnlineMessages::mEncode(arrived));
}

bool COnlineSession::mOnMessage(std::uint32_t sender, std::span<const std::uint8_t> message)
{
    // The host passes a message on once it takes it (mTakeEarly,
    // mProcessMessages).
    mReceive(sender, message);
    return false;
}

void COnlineSession::mOnDeparture(std::uint32_t playerId, const std::string& name, const std::string& reason)
{
    m_arrivedAt.erase(static_cast<int>(playerId));
    m_chatCounts.erase(playerId);
    if (!m_isHost) {
        m_playerNames.erase(static_cast<int>(playerId));
        m_connected = false;
        m_lastError = reason.empty() ? CUt::mLoadString(kHostClosedId)
                                     : CUt::mFormatText(CUt::mLoadString(kHostLostId), {reason});
        mLog(m_lastError);
        // Told at the next tick of the processing, outside the connection's
        // work.
        m_hostLost = true;
        return;
    }
    if (!reason.empty())
        mLog(name + " was disconnected: " + reason);
    TOmPlayerLeft left;
    left.m_announce = true;
    left.m_name = name;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        if (m_seatPlayerIds[seat] == static_cast<int>(playerId))
            left.m_seat = seat;
    }
    // Told to the others when it is handled, after the arrivals before it.
    // What the guest said before it left is still queued: its name stays
    // known until then. The connection holds it while the queue is full.
    m_departing.push_back(playerId);
    mQueueOwn(COnlineMessages::mEncode(left));
}

std::uint32_t COnlineSession::mGuestToMakeWay(std::string& goodbye)
{
    // Once the game has begun a newcomer is turned away anyway.
    if (!m_isHost || m_phase != ONLINE_LOBBY)
        return 0;
    const std::int64_t now = m_clock.mNowMs();
    int longest = 0;
    std::int64_t since = 0;
    for (const auto& [id, arrived] : m_arrivedAt) {
        if (mSeatOfPlayer(id) == NOBODY && now - arrived >= kSeatlessGraceMs && (longest == 0 || arrived < since)) {
            longest = id;
            since = arrived;
        }
    }
    if (longest != 0)
        goodbye = CUt::mLoadString(kMakeWayId);
    return static_cast<std::uint32_t>(longest);
}

// ---- Sending ----

int COnlineSession::mSend(std::span<const std::uint8_t> message, int toPlayer)
{
    if (!m_connected)
        return 0;
    if (m_sendObserver)
        m_sendObserver(message, toPlayer);
    const bool sent = toPlayer != 0 ? m_transport.mSendTo(static_cast<std::uint32_t>(toPlayer), message)
                                    : m_transport.mSend(message);
    return sent ? static_cast<int>(message.size()) : 0;
}

int COnlineSession::mSendMessage(const TOnlineMessage& message, int toPlayer)
{
    if (!m_connected)
        return 0;
    return mSend(COnlineMessages::mEncode(message), toPlayer);
}

void COnlineSession::mRelay(std::uint32_t sender, std::span<const std::uint8_t> message)
{
    if (!m_connected)
        return;
    if (m_relayObserver)
        m_relayObserver(sender, message);
    m_transport.mRelay(sender, message);
}

void COnlineSession::mTakeEarly()
{
    if (!m_isHost || !m_host)
        return;
    // The calls and cards taken before, and still queued, come on the line
    // before the next one.
    std::optional<COnlinePlayLine> line = mLineOfPlays();
    const auto taken = m_queue.mTakeFromFront(
        [this, &line](std::span<const std::uint8_t> bytes, std::uint32_t sender, bool takenBefore) {
            if (!takenBefore)
                return mMayTakeEarly(sender, bytes, line ? &*line : nullptr);
            TOnlineMessage message;
            TOnlineRefusal refusal;
            if (line && COnlineMessages::mDecode(bytes, message, refusal)) {
                if (const auto* call = std::get_if<TOmCall>(&message))
                    line->mCall(call->m_call);
                else if (const auto* card = std::get_if<TOmCard>(&message))
                    line->mPlay(card->m_card);
            }
            return true;
        });
    for (const auto& message : taken) {
        if (!IsForHost(COnlineMessages::mKindOf(message.m_bytes)))
            mRelay(message.m_sender, message.m_bytes);
    }
}

bool COnlineSession::mMayTakeEarly(std::uint32_t sender, std::span<const std::uint8_t> bytes,
                                   COnlinePlayLine* line) const
{
    // The host's own entries (arrivals, departures) are taken in their
    // turn: the others hear of an arrival before the newcomer's words.
    if (static_cast<int>(sender) == m_myPlayerId)
        return false;
    TOnlineMessage message;
    TOnlineRefusal refusal;
    if (!COnlineMessages::mDecode(bytes, message, refusal))
        return false;
    // Only the kinds whose verdict nothing before their turn can change.
    // What is acted on before them is of these kinds too (taken already),
    // and neither that nor what the host's table does meanwhile moves a
    // guest's seat or name (only a seat request, which waits for its turn,
    // or a departure does); chat lines and profiles belong at any time.
    // A call or card is judged on the line of plays, which only the calls
    // and cards before it move until its turn: the host's table does not
    // get past a call or card it has not kept, and it makes no move (a new
    // deal, a take-back, claim or skip) while one it has taken is still to
    // be kept, since it takes none while no deal is under way and makes
    // those moves only when it acts on a queued message (a request, an
    // answer, a departure), at which taking stops. The other kinds wait for
    // their turn: the lobby's messages, and a ready, a request or an
    // answer, whose verdict follows the phase and what is waited for.
    // While the table acts on a message that may move it, a call or card
    // waits for its turn: the move would change its verdict.
    const bool play = std::holds_alternative<TOmCall>(message) || std::holds_alternative<TOmCard>(message);
    if (play && (!line || m_holdPlays))
        return false;
    if (!play && !std::holds_alternative<TOmChat>(message) && !std::holds_alternative<TOmPairProfile>(message))
        return false;
    if (!mVerdict(sender, message, line).mAccepted())
        return false;
    if (const auto* call = std::get_if<TOmCall>(&message))
        line->mCall(call->m_call);
    else if (const auto* card = std::get_if<TOmCard>(&message))
        line->mPlay(card->m_card);
    return true;
}

std::optional<COnlinePlayLine> COnlineSession::mLineOfPlays()
{
    const CTableSupervisor* table = m_host ? m_host->mTable() : nullptr;
    if (!table || !m_dealUnderWay || m_host->mTableBusy())
        return std::nullopt;
    COnlinePlayLine line(*table);
    std::lock_guard guard(m_bufferLock);
    for (int step = 0; step <= kMaxTablePosition; ++step) {
        const TPlayer seat = line.mSeatToAct();
        if (line.mInAuction()) {
            const TOnlineCallEntry* slot = FindSlot(m_receivedCalls, seat, &TOnlineCallEntry::m_callIndex,
                                                    line.mCallCount());
            if (!slot)
                break;
            line.mCall(slot->m_call);
        } else if (line.mInPlay()) {
            const TOnlineCardEntry* slot =
                FindSlot(m_receivedCards, seat, &TOnlineCardEntry::m_trickNumber, line.mTrickNumber());
            if (!slot)
                break;
            line.mPlay(TCard{slot->m_suit, slot->m_rank});
        } else {
            break;
        }
    }
    return line;
}

int COnlineSession::mSendCall(TCall call, int callIndex, TPlayer seat)
{
    TOmCall m;
    m.m_seat = seat;
    m.m_callIndex = callIndex;
    m.m_call = call;
    m.m_moment = m_moment;
    return mSendMessage(m);
}

int COnlineSession::mSendCard(int suit, int rank, int trickNumber, int place, TPlayer seat)
{
    TOmCard m;
    m.m_seat = seat;
    m.m_trickNumber = trickNumber;
    m.m_place = place;
    m.m_card = TCard{suit, rank};
    m.m_moment = m_moment;
    return mSendMessage(m);
}

int COnlineSession::mSendStartDeal(int dealNumber, bool duplicateReplay)
{
    // The host's computer plays every seat of the replay. The deal begins
    // here with no claim in question, and with nothing kept of the last
    // (what came while the last deal's windows were open is not this one's).
    m_duplicateReplay = duplicateReplay;
    m_claimHandsShown = false;
    if (dealNumber > 0)
        m_lastDealNumber = dealNumber;
    mClearReceivedPlays();
    ++m_dealSerial;
    ++m_deal;
    ++m_moment;
    mBeginDealHere();
    TOmStartDeal m;
    m.m_dealNumber = dealNumber;
    m.m_duplicateReplay = duplicateReplay;
    m.m_mark = mMark();
    return mSendMessage(m);
}

int COnlineSession::mSendChat(std::string_view text)
{
    TOmChat m;
    m.m_name = m_myName;
    m.m_text = std::string(text);
    return mSendMessage(m);
}

int COnlineSession::mSendReady()
{
    // A player without a seat reports nothing: the host waits for nobody
    // who watches.
    if (m_mySeat < NORTH || m_mySeat > WEST)
        return 0;
    TOmReady m;
    m.m_seat = m_mySeat;
    m.m_mark = mMark();
    return mSendMessage(m);
}

int COnlineSession::mSendPairProfile(bool otherSide, int toPlayer)
{
    if (!m_connected)
        return 0;
    const TPartnership mine = CUt::mPartnershipOf(m_mySeat);
    const TPartnership partnership = otherSide ? 1 - mine : mine;
    TOmPairProfile m;
    m.m_partnership = otherSide ? partnership : m_mySeat;
    m.m_profile = m_game.m_profiles[partnership];
    m.m_name = m_myName;
    return mSendMessage(m, toPlayer);
}

int COnlineSession::mSendRequest(TPlayer requestingSeat, int requestKind, int value, std::optional<TOmDealMark> mark)
{
    TOmRequest m;
    m.m_senderSeat = m_mySeat;
    m.m_requestingSeat = requestingSeat;
    m.m_requestKind = requestKind;
    m.m_value = value;
    m.m_mark = mark.value_or(mMark());
    return mSendMessage(m);
}

int COnlineSession::mSendAnswer(TPlayer requestingSeat, int requestKind, int value, std::optional<TOmDealMark> mark)
{
    TOmAnswer m;
    m.m_senderSeat = m_mySeat;
    m.m_requestingSeat = requestingSeat;
    m.m_requestKind = requestKind;
    m.m_value = value;
    m.m_mark = mark.value_or(mMark());
    return mSendMessage(m);
}

int COnlineSession::mSendRequestResult(int result, TPlayer requestingSeat, int requestKind, int value, int position,
                                       std::optional<TOmDealMark> mark)
{
    TOmRequestResult m;
    m.m_senderSeat = m_mySeat;
    m.m_result = result;
    m.m_requestingSeat = requestingSeat;
    m.m_requestKind = requestKind;
    m.m_value = value;
    m.m_position = position;
    m.m_mark = mark.value_or(mMark());
    return mSendMessage(m);
}

int COnlineSession::mSendGuestRequest(int requestKind, int value)
{
    TOmGuestRequest m;
    m.m_senderSeat = m_mySeat;
    m.m_requestKind = requestKind;
    m.m_value = value;
    m.m_mark = mMark();
    return mSendMessage(m);
}

int COnlineSession::mSendContract(TPlayer declarer, int level, TStrain strain, int doubling, bool nsVulnerable,
                                  bool ewVulnerable, int nsTricks, int ewTricks)
{
    TOmContract m;
    m.m_senderSeat = m_mySeat;
    m.m_level = level;
    m.m_strain = strain;
    m.m_doubling = doubling;
    m.m_ewVulnerable = ewVulnerable;
    m.m_nsVulnerable = nsVulnerable;
    m.m_nsTricks = nsTricks;
    m.m_ewTricks = ewTricks;
    m.m_declarer = declarer;
    return mSendMessage(m);
}

int COnlineSession::mSendSeatInfo(int newcomerId, std::string_view newcomerName)
{
    if (!m_connected)
        return 0;
    TOmSeatInfo m;
    m.m_newcomerId = newcomerId;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        m.m_table.m_seatPlayerIds[i] = m_seatPlayerIds[seat];
        m.m_table.m_seatNames[i] = m_seatNames[seat];
        m.m_seatReady[i] = m_seatReady[seat];
    }
    m.m_table.m_analysisAllowed = !m_gui.m_analysisDisabled;
    m.m_table.m_scoringMethod = m_game.m_ScoringMethod;
    m.m_table.m_dealSourceType = m_game.m_dealSourceType;
    m.m_table.m_preferredBestHand = m_game.m_PreferredBestHand;
    m.m_table.m_preferredDealer = m_game.m_PreferredDealer;
    m.m_table.m_drInvisible = m_gui.m_DRInvisible;
    m.m_table.m_drImmediate = m_gui.m_DRImmediate;
    m.m_gameInProgress = m_phase != ONLINE_LOBBY;
    m.m_newcomerName = std::string(newcomerName);
    const int sent = mSendMessage(m);
    // A newcomer during a game is turned away: the seated players' profiles
    // stay as they are. The others have them already.
    if (!m.m_gameInProgress) {
        mSendPairProfile(false, newcomerId);
        mSendPairProfile(true, newcomerId);
    }
    return sent;
}

int COnlineSession::mSendSitResult(bool granted, int playerId, std::string_view name, std::string_view profileText,
                                   TPlayer seat)
{
    TOmSitResult m;
    m.m_playerId = playerId;
    m.m_name = std::string(name);
    m.m_profileText = std::string(profileText);
    m.m_seat = seat;
    m.m_granted = granted;
    return mSendMessage(m);
}

// ---- Receiving ----

COnlineSession::TReceipt COnlineSession::mReceive(std::uint32_t sender, std::span<const std::uint8_t> message)
{
    const int kind = COnlineMessages::mKindOf(message);
    const std::string from = " from player " + std::to_string(sender);
    if (message.size() >= 4 && COnlineMessages::mSize(kind) == 0) {
        mLog("Dropped " + COnlineMessages::mKindName(kind) + from + ": not a kind of the table's.");
        return kDropped;
    }
    TOnlineRefusal refusal{kind, "", ""};
    if (message.size() >= 4) {
        if (kind == OM_PLAYER_ARRIVED) {
            refusal.m_field = "sender";
            refusal.m_reason = "arrivals come from the host's own connection, never from another computer";
        } else if (IsHostOnly(kind) && (m_isHost || static_cast<int>(sender) != m_hostPlayerId)) {
            refusal.m_field = "sender";
            refusal.m_reason = "only the host sends it";
        } else if (IsForHost(kind) && !m_isHost) {
            mLog("Dropped " + COnlineMessages::mKindName(kind) + from + ": only the host handles it.");
            return kDropped;
        }
    }
    TOnlineMessage decoded;
    if (refusal.m_field.empty() && COnlineMessages::mDecode(message, decoded, refusal)) {
        if (kind == OM_CHAT && m_isHost && !mTakeChatLine(sender))
            return kDropped;
        if (m_queue.mAppend(message, sender))
            return kQueued;
        refusal.m_field = "queue";
        refusal.m_reason = "the queue is full";
    }
    mLog("Refused " + COnlineMessages::mKindName(kind) + from + ": " + refusal.m_field + ": " + refusal.m_reason +
         ".");
    return kRefused;
}

bool COnlineSession::mTakeChatLine(std::uint32_t sender)
{
    TChatCount& count = m_chatCounts[sender];
    const std::int64_t now = m_clock.mNowMs();
    if (count.m_lines == 0 || now - count.m_secondFrom >= 1000) {
        // A second in which nothing was dropped ends a flood.
        if (count.m_lines <= kChatLinesPerSecond)
            count.m_told = false;
        count.m_secondFrom = now;
        count.m_lines = 0;
    }
    if (++count.m_lines <= kChatLinesPerSecond)
        return true;
    if (!std::exchange(count.m_told, true)) {
        const auto known = m_playerNames.find(static_cast<int>(sender));
        const std::string name = known != m_playerNames.end() ? known->second : "player " + std::to_string(sender);
        mLog("Dropping chat lines from player " + std::to_string(sender) + ": more than " +
             std::to_string(kChatLinesPerSecond) + " a second.");
        std::lock_guard guard(m_bufferLock);
        m_notices.push_back(CUt::mFormatText(CUt::mLoadString(kChatFloodId), {NOnlineNames::mIsolated(name)}));
    }
    return false;
}

// ---- Calls and cards that arrived early ----

bool COnlineSession::mStoreReceivedCall(const TOmCall& call)
{
    bool kept = false;
    {
        std::lock_guard guard(m_bufferLock);
        kept = KeepInSlot(m_receivedCalls, TOnlineCallEntry{OM_CALL, call.m_seat, call.m_callIndex, call.m_call},
                          &TOnlineCallEntry::m_callIndex);
    }
    if (!kept)
        mLog("Refused " + SeatText(call.m_seat) + "'s call " + std::to_string(call.m_callIndex) + ": all " +
             std::to_string(kPlaySlots) + " places for calls not yet reached are in use.");
    return kept;
}

bool COnlineSession::mStoreReceivedCard(const TOmCard& card)
{
    bool kept = false;
    {
        std::lock_guard guard(m_bufferLock);
        kept = KeepInSlot(m_receivedCards,
                          TOnlineCardEntry{OM_CARD, card.m_seat, card.m_trickNumber, card.m_place, card.m_card.suit,
                                           card.m_card.rank},
                          &TOnlineCardEntry::m_trickNumber);
    }
    if (!kept)
        mLog("Refused " + SeatText(card.m_seat) + "'s card to trick " + std::to_string(card.m_trickNumber) +
             ": all " + std::to_string(kPlaySlots) + " places for cards not yet reached are in use.");
    return kept;
}

bool COnlineSession::mTakeReceivedCall(const CTableSupervisor& table, TCall& call)
{
    return mTakeReceivedCall(table.m_seatToAct, table.m_callCount, call);
}

bool COnlineSession::mTakeReceivedCall(TPlayer seatToAct, int callCount, TCall& call)
{
    std::lock_guard guard(m_bufferLock);
    TOnlineCallEntry* slot = FindSlot(m_receivedCalls, seatToAct, &TOnlineCallEntry::m_callIndex, callCount);
    if (!slot)
        return false;
    call = slot->m_call;
    *slot = TOnlineCallEntry{};
    return true;
}

bool COnlineSession::mTakeReceivedCard(const CTableSupervisor& table, TCard& card)
{
    return mTakeReceivedCard(table.m_seatToAct, table.m_trickNumber, card);
}

bool COnlineSession::mTakeReceivedCard(TPlayer seatToAct, int trickNumber, TCard& card)
{
    std::lock_guard guard(m_bufferLock);
    TOnlineCardEntry* slot = FindSlot(m_receivedCards, seatToAct, &TOnlineCardEntry::m_trickNumber, trickNumber);
    if (!slot)
        return false;
    card = TCard{slot->m_suit, slot->m_rank};
    *slot = TOnlineCardEntry{};
    return true;
}

bool COnlineSession::mHasReceivedCard(const CTableSupervisor& table)
{
    std::lock_guard guard(m_bufferLock);
    return FindSlot(m_receivedCards, table.m_seatToAct, &TOnlineCardEntry::m_trickNumber, table.m_trickNumber) !=
           nullptr;
}

int COnlineSession::mTablePosition(const CTableSupervisor& table)
{
    const int state = table.m_state;
    const bool cards = state >= START_OF_CARDPLAY && state <= END_OF_CARDPLAY;
    return table.m_callCount + (cards ? 4 * table.m_trickNumber + table.m_cardsInTrick : 0);
}

// ---- Sending the profiles the user edits ----

int COnlineSession::mSendEditedProfile(int partnership)
{
    if (!m_connected || partnership < NORTH_SOUTH || partnership > EAST_WEST)
        return 0;
    // The others take a guest's profile only for the guest's partnership.
    if (!m_isHost && (m_mySeat < NORTH || m_mySeat > WEST || m_mySeat % 2 != partnership))
        return 0;
    // The table installs the profiles before the next deal, here as on the
    // others' computers.
    m_profilesChanged = true;
    TOmPairProfile m;
    m.m_partnership = partnership;
    m.m_profile = m_game.m_profiles[partnership];
    m.m_name = m_myName;
    return mSendMessage(m);
}

void COnlineSession::mClearReceivedPlays()
{
    std::lock_guard guard(m_bufferLock);
    m_receivedCalls.fill(TOnlineCallEntry{});
    m_receivedCards.fill(TOnlineCardEntry{});
}

// ---- The game: its settings ----

namespace {

// Every setting a session changes, beside its saved copy: saving copies
// each live setting into the copy, restoring copies it back.
template <class Copy>
void ForEachSavedSetting(TOnlineSavedSettings& saved, CGameSettings& game, CGuiSettings& gui, Copy copy)
{
    copy(saved.m_mode, game.m_mode);
    copy(saved.m_gameKind, game.m_gameKind);
    copy(saved.m_dealSourceType, game.m_dealSourceType);
    copy(saved.m_dealSource, game.m_dealSource);
    copy(saved.m_preferredDealer, game.m_PreferredDealer);
    copy(saved.m_preferredBestHand, game.m_PreferredBestHand);
    copy(saved.m_scoringMethod, game.m_ScoringMethod);
    copy(saved.m_scoringKind, game.m_scoringKind);
    copy(saved.m_tournamentPlay, game.m_tournamentPlay);
    copy(saved.m_playerType, game.m_PlayerType);
    copy(saved.m_nsProfileName, game.m_nsProfileName);
    copy(saved.m_ewProfileName, game.m_ewProfileName);
    copy(saved.m_profiles, game.m_profiles);
    copy(saved.m_newStyleDealNumbers, game.m_newStyleDealNumbers);
    copy(saved.m_autoPlayQuick, gui.m_AAutoPlayQuick);
    copy(saved.m_bidForContract, gui.m_ABidForContract);
    copy(saved.m_doNotRotateHands, gui.m_ADoNotRotateHands);
    copy(saved.m_autoPlaySingletons, gui.m_AAutoPlaySingletons);
    copy(saved.m_hintDisplay, gui.m_HintDisplay);
    copy(saved.m_delay, gui.m_Delay);
    copy(saved.m_pauseAfterTrick, gui.m_PauseAfterTrick);
    copy(saved.m_drInvisible, gui.m_DRInvisible);
    copy(saved.m_drImmediate, gui.m_DRImmediate);
    copy(saved.m_cardFaces, gui.m_CardFaces);
    copy(saved.m_analysisDisabled, gui.m_analysisDisabled);
    copy(saved.m_rotation, gui.m_rotation);
}

} // namespace

void COnlineSession::mSaveSettings()
{
    ForEachSavedSetting(m_saved, m_game, m_gui, [](auto& kept, const auto& live) { kept = live; });
}

void COnlineSession::mRestoreSettings()
{
    ForEachSavedSetting(m_saved, m_game, m_gui, [](const auto& kept, auto& live) { live = kept; });
}

void COnlineSession::mBeginGame()
{
    mSaveSettings();
    m_gameBegun = true;
    m_game.m_gameKind = CGameSettings::kOnlineGame;
    m_game.m_mode = 2;
    // The start of each deal carries an old-style number alone: the host
    // deals by those, counting up from its start number, and the guests
    // take the numbers it sends.
    m_game.m_newStyleDealNumbers = false;
    if (m_game.m_dealSourceType == 0 || m_game.m_dealSourceType == 5)
        m_game.m_dealSourceType = 6;
    m_game.mSetDealSourceKind(m_game.m_dealSourceType);
    if (m_game.m_dealSource.m_oldStyleNumber <= 0) {
        const int start = CUt::mNextRandom(m_game.m_randomState);
        m_game.m_dealSource.m_oldStyleNumber = start == 0 ? 1 : start;
    }
    m_game.m_tournamentPlay = false;
}

void COnlineSession::mEndSession()
{
    if (m_ended)
        return;
    m_ended = true;
    m_connected = false;
    if (m_host)
        m_host->mSessionEnded();
    if (m_gameBegun) {
        mRestoreSettings();
        // The deals played are not offered again: a host counts on from the
        // last one it dealt (in the old-style numbers it deals by), as its
        // next game at this table would have.
        if (m_isHost && m_lastDealNumber > 0 && m_lastDealNumber < INT_MAX && m_game.m_dealSource.m_oldStyleNumber > 0)
            m_game.m_dealSource.m_oldStyleNumber = m_lastDealNumber + 1;
    }
}

// ---- Seats ----

bool COnlineSession::mTakeSeat(int playerId, std::string_view name, std::string_view profileText, TPlayer seat)
{
    if (seat < NORTH || seat > WEST || m_seatKind[seat] != SEAT_COMPUTER)
        return false;
    ++m_humanCount;
    m_seatPlayerIds[seat] = playerId;
    m_seatNames[seat] = std::string(name);
    m_seatProfileText[seat] = std::string(profileText);
    if (playerId == m_myPlayerId) {
        m_seatKind[seat] = SEAT_ME;
        m_mySeat = seat;
    } else {
        m_seatKind[seat] = SEAT_REMOTE;
    }
    if (m_phase == ONLINE_LOBBY && m_host)
        m_host->mRepaint();
    return true;
}

void COnlineSession::mFreeSeat(TPlayer seat)
{
    if (seat < NORTH || seat > WEST || m_seatKind[seat] == SEAT_COMPUTER)
        return;
    --m_humanCount;
    if (seat == m_mySeat)
        m_mySeat = NOBODY;
    m_seatPlayerIds[seat] = 0;
    m_seatKind[seat] = SEAT_COMPUTER;
    m_seatNames[seat] = std::string(kEmptySeatName);
    m_seatReady[seat] = false;
    m_seatProfileText[seat] = "None";
    if (m_phase == ONLINE_LOBBY && m_host)
        m_host->mRepaint();
}

bool COnlineSession::mTestSeat(int code) const
{
    const bool seated = m_mySeat >= NORTH && m_mySeat <= WEST;
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
        return m_seatPlayerIds[code] == 0;
    case 4:
        return seated && m_seatReady[m_mySeat];
    case 5:
        return seated && !m_seatReady[m_mySeat];
    case 6: {
        int ready = 0;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            ready += m_seatReady[seat] ? 1 : 0;
        return m_isHost && seated && ready >= m_humanCount;
    }
    case 7:
    case 8:
        return true;
    }
    return false;
}

bool COnlineSession::mLobbyClick(int code)
{
    if (m_phase != ONLINE_LOBBY || !mTestSeat(code))
        return false;
    const bool seated = m_mySeat >= NORTH && m_mySeat <= WEST;
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3: {
        if (seated)
            return false;
        const TPlayer seat = code;
        if (!m_isHost) {
            TOmSitRequest m;
            m.m_playerId = m_myPlayerId;
            m.m_name = m_myName;
            m.m_profileText = "none,";
            m.m_seat = seat;
            mSendMessage(m);
            return true;
        }
        mSendSitResult(true, m_myPlayerId, m_myName, "none,", seat);
        mTakeSeat(m_myPlayerId, m_myName, "none,", seat);
        mSeatedLine(m_myName, seat);
        return true;
    }
    case 4:
    case 5: {
        TOmReadyState m;
        m.m_seat = m_mySeat;
        m.m_ready = code == 5;
        m_seatReady[m_mySeat] = m.m_ready;
        mSendMessage(m);
        if (m_host)
            m_host->mRepaint();
        return true;
    }
    case 6: {
        TOmRoomInfo m;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            const auto i = static_cast<std::size_t>(seat);
            m.m_table.m_seatPlayerIds[i] = m_seatPlayerIds[seat];
            m.m_table.m_seatNames[i] = m_seatNames[seat];
            m.m_profileTexts[i] = m_seatProfileText[seat];
            m_seatReady[seat] = false;
        }
        // The table scores as the guests will: rubber or duplicate.
        m_game.m_ScoringMethod = m_game.m_ScoringMethod == 1 ? 1 : 0;
        m.m_table.m_analysisAllowed = !m_gui.m_analysisDisabled;
        m.m_table.m_scoringMethod = m_game.m_ScoringMethod;
        m.m_table.m_dealSourceType = m_game.m_dealSourceType;
        m.m_table.m_preferredBestHand = m_game.m_PreferredBestHand;
        m.m_table.m_preferredDealer = m_game.m_PreferredDealer;
        m.m_table.m_drInvisible = m_gui.m_DRInvisible;
        m.m_table.m_drImmediate = m_gui.m_DRImmediate;
        mSendMessage(m);
        m_game.m_scoringKind = m_game.m_ScoringMethod == 1 ? 1 : 2;
        if (!mBuildTable())
            return true;
        m_phase = ONLINE_PLAYING;
        m_waitingFor = WAIT_NONE;
        if (m_host) {
            m_host->mRepaint();
            mAskNextDeal();
        }
        return true;
    }
    case 7:
        if (m_host)
            m_host->mPostCommand(kEndGameCommand);
        return true;
    }
    return false;
}

bool COnlineSession::mIsHumanDummy(TPlayer seat) const
{
    if (seat < NORTH || seat > WEST)
        return true;
    const int phase = m_host ? m_host->mGamePhase() : 0;
    const CTableSupervisor* table = m_host ? m_host->mTable() : nullptr;
    if (phase < START_OF_CARDPLAY || phase > END_OF_CARDPLAY || !table)
        return false;
    const TPlayer partner = (seat + 2) % 4;
    return m_seatKind[seat] != SEAT_COMPUTER && m_seatKind[partner] != SEAT_COMPUTER && table->m_declarer == partner;
}

int COnlineSession::mPlayerOfHand(TPlayer seat, bool card) const
{
    const CTableSupervisor* table = m_host ? m_host->mTable() : nullptr;
    return mPlayerOfHand(seat, card, table ? table->m_declarer : NOBODY);
}

int COnlineSession::mPlayerOfHand(TPlayer seat, bool card, TPlayer declarer) const
{
    if (seat < NORTH || seat > WEST)
        return 0;
    if (m_duplicateReplay)
        return m_hostPlayerId;
    auto human = [this](TPlayer s) { return m_seatKind[s] == SEAT_COMPUTER ? 0 : m_seatPlayerIds[s]; };
    if (card && declarer >= NORTH && declarer <= WEST && seat % 2 == declarer % 2) {
        if (const int player = human(declarer))
            return player;
        if (const int player = human((declarer + 2) % 4))
            return player;
        return m_hostPlayerId;
    }
    const int player = human(seat);
    return player != 0 ? player : m_hostPlayerId;
}

// ---- Processing ----

int COnlineSession::mSeatOfPlayer(int playerId) const
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        if (playerId != 0 && m_seatPlayerIds[seat] == playerId)
            return seat;
    }
    return NOBODY;
}

bool COnlineSession::mIsNameOf(std::uint32_t sender, const std::string& name) const
{
    const int id = static_cast<int>(sender);
    // A guest knows the others' names from the host, and the host's own
    // name from nobody: the host speaks for itself.
    if (!m_isHost && id == m_hostPlayerId)
        return true;
    const auto known = m_playerNames.find(id);
    return known != m_playerNames.end() && known->second == name;
}

bool COnlineSession::mSenderMayAct(std::uint32_t sender, const TOnlineMessage& message, std::string& why) const
{
    const int from = static_cast<int>(sender);
    const bool fromHost = from == m_hostPlayerId;
    auto holds = [&](TPlayer seat) {
        if (seat >= NORTH && seat <= WEST && m_seatPlayerIds[seat] == from)
            return true;
        why = "only the player of " + SeatText(seat) + " sends it";
        return false;
    };
    auto named = [&](const std::string& name) {
        if (mIsNameOf(sender, name))
            return true;
        why = "the name \"" + name + "\" is not the sender's";
        return false;
    };
    // A call or card is judged on the line of plays (mPlayRefusal).
    if (const auto* m = std::get_if<TOmChat>(&message))
        return named(m->m_name);
    if (const auto* m = std::get_if<TOmPairProfile>(&message)) {
        if (!named(m->m_name))
            return false;
        // The host speaks for the table; a seated player for its own
        // partnership.
        const TPlayer seat = mSeatOfPlayer(from);
        if (fromHost || (seat != NOBODY && m->m_partnership % 2 == seat % 2))
            return true;
        why = seat == NOBODY ? "a player without a seat sends no profile"
                             : "a player sends only its own partnership's profile";
        return false;
    }
    if (const auto* m = std::get_if<TOmReady>(&message))
        return holds(m->m_seat);
    if (const auto* m = std::get_if<TOmReadyState>(&message))
        return holds(m->m_seat);
    if (const auto* m = std::get_if<TOmAnswer>(&message))
        return holds(m->m_senderSeat);
    if (const auto* m = std::get_if<TOmGuestRequest>(&message))
        return holds(m->m_senderSeat);
    if (const auto* m = std::get_if<TOmRequestResult>(&message)) {
        switch (m->m_result) {
        case RES_DENIED:
        case RES_OVERTAKEN:
            // A seated player's No, or its word that its table has ended
            // the deal; the host's for a request it cannot take.
            return (fromHost && m->m_result == RES_OVERTAKEN) || holds(m->m_senderSeat);
        case RES_DONE_BY_PARTNER:
            // Only the host carries a move out by itself; a guest's goes
            // to the host as a request.
            if (fromHost && m->m_senderSeat == m->m_requestingSeat)
                return holds(m->m_requestingSeat);
            why = "only the host carries out a move of its own";
            return false;
        case RES_DENIED_BY_COMPUTER:
        case RES_CANCELLED:
        case -1:
            // The requester's own outcomes.
            if (m->m_senderSeat == m->m_requestingSeat)
                return holds(m->m_requestingSeat);
            why = "only the requester sends this result";
            return false;
        default:
            if (fromHost)
                return true;
            why = "only the host sends this result";
            return false;
        }
    }
    if (const auto* m = std::get_if<TOmSitRequest>(&message)) {
        if (m->m_playerId != from) {
            why = "a seat is asked for by the player who is to sit";
        } else if (mSeatOfPlayer(from) != NOBODY) {
            why = "the sender has a seat already";
        } else if (m_phase != ONLINE_LOBBY) {
            why = "seats are taken only before the game";
        } else {
            return named(m->m_name);
        }
        return false;
    }
    return true;
}

TOnlineVerdict COnlineSession::mVerdict(std::uint32_t sender, const TOnlineMessage& message,
                                        const COnlinePlayLine* line) const
{
    std::string why;
    if (!mSenderMayAct(sender, message, why))
        return {TOnlineVerdict::kWrongSender, why};
    if (!mArrivesNow(message, why))
        return {TOnlineVerdict::kWrongPhase, why};
    return mPlayVerdict(sender, message, line);
}

TOnlineVerdict COnlineSession::mDealVerdict(const TOnlineMessage& message) const
{
    // Which deal and moment the message must belong to: a ready, the deal
    // under way or just ended here; a request or an answer, this deal as
    // it stands, still in play here; a move carried out, this deal as it
    // stands, not scored or skipped here (a table whose play is over and
    // not scored follows it back into the play); any other result, this
    // deal (it ends a wait, which the end of a deal ends anyway).
    // A ready of a deal skipped here comes after the next has begun: it is
    // for nothing (mOnReady), not refused.
    if (std::holds_alternative<TOmReady>(message))
        return {};
    const TOmDealMark* mark = nullptr;
    bool moment = true;
    bool inPlay = true;
    bool underWay = false;
    if (const auto* m = std::get_if<TOmRequest>(&message)) {
        mark = &m->m_mark;
        // A guest whose table has ended the deal says so to the host.
        inPlay = false;
    } else if (const auto* m = std::get_if<TOmAnswer>(&message)) {
        mark = &m->m_mark;
        // A skip is asked until the deal is scored.
        underWay = m->m_requestKind == REQ_SKIP_DEAL;
        inPlay = !underWay;
    } else if (const auto* m = std::get_if<TOmGuestRequest>(&message)) {
        mark = &m->m_mark;
        underWay = m->m_requestKind == REQ_SKIP_DEAL;
        inPlay = !underWay;
    } else if (const auto* m = std::get_if<TOmRequestResult>(&message)) {
        mark = &m->m_mark;
        moment = underWay = m->m_result == RES_APPROVED || m->m_result == RES_DONE_BY_PARTNER;
        inPlay = false;
    }
    if (!mark)
        return {};
    if (mark->m_deal != m_deal)
        return {TOnlineVerdict::kOtherMoment, "it belongs to deal " + std::to_string(mark->m_deal) +
                                                  " and this table is at deal " + std::to_string(m_deal)};
    if (moment && mark->m_moment != m_moment)
        return {TOnlineVerdict::kOtherMoment, "it was made at moment " + std::to_string(mark->m_moment) +
                                                  " and this table is at moment " + std::to_string(m_moment)};
    if ((inPlay && mDealEndedHere()) || (underWay && !m_dealUnderWay))
        return {TOnlineVerdict::kOtherMoment, "deal " + std::to_string(m_deal) + " has ended at this table"};
    return {};
}

TOnlineVerdict COnlineSession::mPlayVerdict(std::uint32_t sender, const TOnlineMessage& message,
                                            const COnlinePlayLine* line) const
{
    if (TOnlineVerdict verdict = mDealVerdict(message); !verdict.mAccepted())
        return verdict;
    const auto* call = std::get_if<TOmCall>(&message);
    const auto* card = std::get_if<TOmCard>(&message);
    if (!call && !card)
        return {};
    const int moment = call ? call->m_moment : card->m_moment;
    const TPlayer seat = call ? call->m_seat : card->m_seat;
    // Made before this table's last move (a new deal, a take-back, a claim
    // or a skip): its place is gone.
    if (moment != m_moment)
        return {TOnlineVerdict::kOtherMoment, "it was made at moment " + std::to_string(moment) +
                                                  " and this table is at moment " + std::to_string(m_moment)};
    const std::string what = SeatText(seat) + (call ? "'s call " + std::to_string(call->m_callIndex)
                                                    : "'s card to trick " + std::to_string(card->m_trickNumber));
    if (!line || !(call ? line->mInAuction() : line->mInPlay()))
        return {TOnlineVerdict::kNotNext, std::string(call ? "no call" : "no card") + " is due at this table"};
    const TPlayer declarer = line->mDeclarer();
    if (static_cast<int>(sender) != mPlayerOfHand(seat, card != nullptr, declarer))
        return {TOnlineVerdict::kWrongSender,
                SeatText(seat) + (call ? "'s calls come from the player of that seat"
                                       : "'s cards come from the player of that hand")};
    const bool due = call ? seat == line->mSeatToAct() && call->m_callIndex == line->mCallCount()
                          : seat == line->mSeatToAct() && card->m_trickNumber == line->mTrickNumber();
    if (!due) {
        const std::string next = call ? "call " + std::to_string(line->mCallCount())
                                      : "card to trick " + std::to_string(line->mTrickNumber());
        return {TOnlineVerdict::kNotNext,
                what + " is not the next; " + SeatText(line->mSeatToAct()) + "'s " + next + " is"};
    }
    if (call ? !line->mIsLegalCall(call->m_call) : !line->mIsLegalCard(card->m_card))
        return {TOnlineVerdict::kNotLegal, what + " is not legal here", card != nullptr};
    return {};
}

bool COnlineSession::mMayMoveTable(const TOnlineMessage& message)
{
    if (const auto* result = std::get_if<TOmRequestResult>(&message))
        return result->m_result == RES_APPROVED || result->m_result == RES_DONE_BY_PARTNER;
    return std::holds_alternative<TOmGuestRequest>(message) || std::holds_alternative<TOmRequest>(message) ||
           std::holds_alternative<TOmAnswer>(message) || std::holds_alternative<TOmPlayerLeft>(message) ||
           std::holds_alternative<TOmStartDeal>(message);
}

bool COnlineSession::mArrivesNow(const TOnlineMessage& message, std::string& why) const
{
    const bool lobby = m_phase == ONLINE_LOBBY;
    return std::visit(
        [&]([[maybe_unused]] const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, TOmChat> || std::is_same_v<T, TOmPairProfile> ||
                          std::is_same_v<T, TOmPlayerArrived> || std::is_same_v<T, TOmPlayerLeft>) {
                // Any time at the table.
                return true;
            } else if constexpr (std::is_same_v<T, TOmSeatInfo>) {
                // Another's arrival is news at any time; the user's own
                // seating comes once, in the lobby.
                if (m.m_newcomerId != m_myPlayerId || (lobby && m_mySeat == NOBODY))
                    return true;
                why = "the seats of the table reach a newcomer only in the lobby";
                return false;
            } else if constexpr (std::is_same_v<T, TOmRoomInfo> || std::is_same_v<T, TOmSitRequest> ||
                                 std::is_same_v<T, TOmSitResult> || std::is_same_v<T, TOmReadyState>) {
                if (lobby)
                    return true;
                why = "it belongs to the lobby and the game has begun";
                return false;
            } else if constexpr (std::is_same_v<T, TOmAnswer>) {
                if (m_phase == ONLINE_WAITING && m_waitingFor == WAIT_APPROVAL)
                    return true;
                why = "no request waits for answers";
                return false;
            } else {
                // The deals' messages: calls, cards, the start of a deal, its
                // contract, the ready after it and the requests during it.
                if (lobby) {
                    why = "the game has not begun";
                    return false;
                }
                const bool needsTable = !std::is_same_v<T, TOmCall> && !std::is_same_v<T, TOmCard>;
                if (needsTable && (!m_host || !m_host->mTable())) {
                    why = "this computer has no table";
                    return false;
                }
                return true;
            }
        },
        message);
}

bool COnlineSession::mProcessMessages()
{
    if (m_processing)
        return false;
    m_processing = true;
    bool handled = false;
    // The notice of a flood, once the lines taken before it are shown.
    auto takeNotice = [this](std::string& notice) {
        std::lock_guard guard(m_bufferLock);
        if (m_notices.empty() || !m_queue.mIsEmpty())
            return false;
        notice = std::move(m_notices.front());
        m_notices.erase(m_notices.begin());
        return true;
    };
    std::string notice;
    if (m_hostLost && m_host && (m_queue.mIsEmpty() || m_queue.mFrontSize() == 0)) {
        // A guest that lost its host goes back to the opening screen, once
        // it has taken what the host sent before it went (its last chat
        // line, a player's departure, the answer to a request).
        m_hostLost = false;
        m_host->mShowMessage(m_lastError);
        m_host->mPostCommand(kEndGameCommand);
        handled = true;
    } else if (!m_queue.mIsEmpty() && m_queue.mFrontSize() > 0) {
        std::vector<std::uint8_t> bytes;
        std::uint32_t sender = 0;
        bool taken = false;
        m_queue.mPop(bytes, &sender, &taken);
        handled = true;
        TOnlineMessage message;
        TOnlineRefusal refusal;
        TOnlineVerdict verdict;
        const int kind = COnlineMessages::mKindOf(bytes);
        const std::string from = COnlineMessages::mKindName(kind) + " from player " + std::to_string(sender);
        const bool play = kind == OM_CALL || kind == OM_CARD;
        // A guest learns the table from its own seating: what the host sent
        // before it (between this computer's hello and the host's news of
        // it) is in that seating already.
        if (!m_isHost && kind != OM_SEAT_INFO && m_playerNames.count(m_myPlayerId) == 0) {
            mLog("Dropped " + from + ": it came before this computer's seating at the table.");
            m_processing = false;
            return true;
        }
        if (!COnlineMessages::mDecode(bytes, message, refusal)) {
            verdict = {TOnlineVerdict::kUnreadable, refusal.m_field + ": " + refusal.m_reason};
        } else {
            // Judged in full, also a message the host took before its turn:
            // nothing since may have changed its verdict.
            const bool onLine = play || kind == OM_REQUEST_RESULT;
            const std::optional<COnlinePlayLine> line = onLine ? mLineOfPlays() : std::nullopt;
            verdict = mVerdict(sender, message, line ? &*line : nullptr);
        }
        if (m_verdictObserver)
            m_verdictObserver(sender, bytes, taken, verdict);
        if (taken && !verdict.mAccepted()) {
            // It was passed on for good: the others act on it, and so does
            // this table; but a call or card of a moment gone is kept by no
            // table (each has made the move since).
            mLog("Passed on " + from + " before its turn, and found now: " + verdict.mText() + ".");
            if (verdict.m_kind != TOnlineVerdict::kOtherMoment)
                verdict = {};
        }
        const bool guest = m_isHost && static_cast<int>(sender) != m_myPlayerId;
        if (!verdict.mAccepted()) {
            mLog("Refused " + from + ": " + verdict.mText() + ".");
            // A call or card outside a game has no table to follow.
            const bool inGame =
                verdict.m_kind != TOnlineVerdict::kWrongPhase && verdict.m_kind != TOnlineVerdict::kUnreadable;
            const auto early = std::find(m_refusedEarly.begin(), m_refusedEarly.end(), std::pair{sender, bytes});
            const bool told = play && early != m_refusedEarly.end();
            if (told)
                m_refusedEarly.erase(early);
            if (play && inGame && m_host && m_isHost && guest && !taken && !told) {
                // The host's table is the reference: the guest hears that
                // its call or card was not played.
                if (const auto* call = std::get_if<TOmCall>(&message))
                    mSendPlayRefused(sender, OM_CALL, call->m_seat, call->m_callIndex, call->m_moment);
                else if (const auto* card = std::get_if<TOmCard>(&message))
                    mSendPlayRefused(sender, OM_CARD, card->m_seat, card->m_trickNumber, card->m_moment);
            } else if (const auto* request = std::get_if<TOmGuestRequest>(&message);
                       request && verdict.m_kind == TOnlineVerdict::kOtherMoment && m_host && m_isHost && guest) {
                // The requester waits for it: it hears why nothing comes.
                mRefuseOvertaken(request->m_senderSeat, request->m_requestKind, request->m_value, request->m_mark,
                                 verdict.m_why);
            } else if (const auto* asked = std::get_if<TOmRequest>(&message);
                       asked && verdict.m_kind == TOnlineVerdict::kOtherMoment && m_host && !m_isHost &&
                       m_mySeat >= NORTH && m_mySeat <= WEST && asked->m_requestingSeat != m_mySeat &&
                       !mIsHumanDummy(m_mySeat)) {
                // The host waits for this table's answer: none comes.
                mSendRequestResult(RES_OVERTAKEN, asked->m_requestingSeat, asked->m_requestKind, asked->m_value, -1,
                                   asked->m_mark);
            } else if (play && inGame && m_host && !m_isHost && verdict.m_kind != TOnlineVerdict::kOtherMoment) {
                // The host's table kept it: this one no longer follows.
                mReceivedPlayRefused("Not kept: " + from + ".");
            }
        } else if (m_host) {
            // Taken now: a guest's message goes on to the others before
            // whatever this table does about it.
            if (!taken && guest && !IsForHost(kind))
                mRelay(sender, bytes);
            // What may move the table holds the calls and cards that come
            // meanwhile for their turn.
            const bool hold = std::exchange(m_holdPlays, mMayMoveTable(message));
            try {
                mHandle(message);
                if (std::exchange(m_outOfStep, false))
                    mOnOutOfStep();
            } catch (const std::exception& e) {
                mLog("Could not handle " + from + ": " + e.what());
            }
            m_holdPlays = hold;
        }
        // A departure processed: what the guest sent before it has been
        // taken, and its name is free.
        if (kind == OM_PLAYER_LEFT && m_isHost && static_cast<int>(sender) == m_myPlayerId && !m_departing.empty()) {
            m_playerNames.erase(static_cast<int>(m_departing.front()));
            m_departing.pop_front();
        }
    } else if (m_host && takeNotice(notice)) {
        // Every table is told, as the table itself says it.
        mChat(notice);
        mSendMessage(TOmChat{std::string(kEmptySeatName), notice});
        handled = true;
    }
    m_processing = false;
    // What was processed (a seat taken, the game begun) may let more be
    // taken.
    mTakeEarly();
    return handled;
}

void COnlineSession::mChat(const std::string& line, const std::string& writer)
{
    m_host->mAddChatLine(line, writer);
}

std::string COnlineSession::mSeatName(TPlayer seat) const
{
    if (seat < NORTH || seat > WEST)
        return SeatText(seat);
    return m_seatNames[seat];
}

void COnlineSession::mSeatedLine(const std::string& name, TPlayer seat)
{
    if (m_host)
        mChat(NOnlineNames::mIsolated(name) + CUt::mLoadString(kIsNowSittingId) +
              CUt::mLoadString(kFirstSeatNameId + seat) + ".");
}

bool COnlineSession::mAllSeatsReady() const
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        if (m_seatKind[seat] != SEAT_COMPUTER && !m_seatReady[seat])
            return false;
    }
    return true;
}

void COnlineSession::mClearReady()
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_seatReady[seat] = false;
}

void COnlineSession::mHandle(const TOnlineMessage& message)
{
    std::visit(
        [this](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, TOmRoomInfo>)
                mOnRoomInfo(m);
            else if constexpr (std::is_same_v<T, TOmCall>)
                mStoreReceivedCall(m);
            else if constexpr (std::is_same_v<T, TOmCard>)
                mStoreReceivedCard(m);
            else if constexpr (std::is_same_v<T, TOmStartDeal>)
                mOnStartDeal(m);
            else if constexpr (std::is_same_v<T, TOmChat>)
                mOnChat(m);
            else if constexpr (std::is_same_v<T, TOmReady>)
                mOnReady(m);
            else if constexpr (std::is_same_v<T, TOmPairProfile>)
                mOnPairProfile(m);
            else if constexpr (std::is_same_v<T, TOmRequest>)
                mOnRequest(m);
            else if constexpr (std::is_same_v<T, TOmAnswer>)
                mOnAnswer(m);
            else if constexpr (std::is_same_v<T, TOmRequestResult>)
                mOnRequestResult(m);
            else if constexpr (std::is_same_v<T, TOmGuestRequest>)
                mOnGuestRequest(m);
            else if constexpr (std::is_same_v<T, TOmContract>)
                mOnContract(m);
            else if constexpr (std::is_same_v<T, TOmPlayerArrived>)
                mOnPlayerArrived(m);
            else if constexpr (std::is_same_v<T, TOmSeatInfo>)
                mOnSeatInfo(m);
            else if constexpr (std::is_same_v<T, TOmSitRequest>)
                mOnSitRequest(m);
            else if constexpr (std::is_same_v<T, TOmSitResult>)
                mOnSitResult(m);
            else if constexpr (std::is_same_v<T, TOmReadyState>)
                mOnReadyState(m);
            else if constexpr (std::is_same_v<T, TOmPlayerLeft>)
                mOnPlayerLeft(m);
            else if constexpr (std::is_same_v<T, TOmPlayRefused>)
                mOnPlayRefused(m);
        },
        message);
}

void COnlineSession::mOnRoomInfo(const TOmRoomInfo& m)
{
    const TOmTableSettings& t = m.m_table;
    const int method = t.m_scoringMethod == 0 || t.m_scoringMethod == 1 ? t.m_scoringMethod : 0;
    m_game.m_ScoringMethod = method;
    m_game.m_scoringKind = method == 1 ? 1 : 2;
    m_game.m_dealSourceType = t.m_dealSourceType;
    m_game.mSetDealSourceKind(t.m_dealSourceType);
    m_game.m_PreferredBestHand = t.m_preferredBestHand;
    m_game.m_PreferredDealer = t.m_preferredDealer;
    m_gui.m_DRImmediate = t.m_drImmediate;
    m_gui.m_DRInvisible = t.m_drInvisible;
    m_gui.m_analysisDisabled = !t.m_analysisAllowed;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        m_seatNames[seat] = t.m_seatNames[i];
        m_seatPlayerIds[seat] = t.m_seatPlayerIds[i];
        m_seatReady[seat] = false;
        m_seatProfileText[seat] = m.m_profileTexts[i];
    }
    if (!m_host->mTable() && !mBuildTable())
        return;
    m_phase = ONLINE_WAITING;
    m_waitingFor = WAIT_DEAL_NUMBER;
    m_host->mRepaint();
}

bool COnlineSession::mBuildTable()
{
    if (!m_host)
        return false;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_game.m_PlayerType[seat] = false;
    if (m_mySeat >= NORTH && m_mySeat <= WEST) {
        m_game.m_PlayerType[m_mySeat] = true;
        // The user's seat at the bottom of the table.
        m_gui.m_rotation = (6 - m_mySeat) % 4;
    }
    if (!m_host->mCreateTable()) {
        m_host->mPostCommand(kEndGameCommand);
        return false;
    }
    return true;
}

void COnlineSession::mAskNextDeal()
{
    m_nextDealAsked = true;
    m_host->mPostCommand(kNextDealCommand);
}

void COnlineSession::mBeginDealHere()
{
    // A new deal starts with every table playing: nothing waited for in the
    // last one waits on, and no request of it stays open.
    m_dealUnderWay = true;
    m_nextDealAsked = false;
    const bool lobby = m_phase == ONLINE_LOBBY;
    mEndWait();
    if (lobby)
        m_phase = ONLINE_LOBBY;
    mClearReady();
}

void COnlineSession::mEndDealOnTable(bool replayNext)
{
    // What has arrived of the last deal is played first: the deal may be
    // over once it is.
    mCatchUp();
    const CTableSupervisor* table = m_host->mTable();
    if (!table)
        return;
    // Played out here but not scored yet (its Deal Complete may be open):
    // scored now, as its Score would, so that its replay can follow.
    if (table->m_state == END_OF_CARDPLAY)
        mRunCommand(CV_SCORE_THIS_DEAL);
    if (m_host->mTable()->m_state == END_OF_DEAL)
        mRunCommand(CV_INITIALIZE_DEAL);
    // Still in the auction or the play (a table that lost step with the
    // host's), or kept for a replay that is not coming: left before the
    // next deal (a replay starts from the deal as it is).
    const int state = m_host->mTable()->m_state;
    if (!replayNext && ((state >= START_OF_AUCTION && state <= END_OF_CARDPLAY) || state == READY_FOR_DUPLICATE_REPLAY))
        mRunCommand(CV_SKIP_TO_NEXT_DEAL);
}

void COnlineSession::mOnStartDeal(const TOmStartDeal& m)
{
    CTableCommand& command = m_host->mTableCommand();
    // The last deal ends here first, whatever window of it is open (a
    // player who watches may still have its Deal Complete up): the
    // profiles and the deal can only change between deals.
    mEndDealOnTable(m.m_duplicateReplay);
    if (m_profilesChanged) {
        for (int partnership = NORTH_SOUTH; partnership <= EAST_WEST; ++partnership) {
            command.m_pairProfile = m_game.m_profiles[partnership];
            command.m_partnership = partnership;
            mRunCommand(CV_CHANGE_PAIR_PROFILE);
        }
    }
    // Each deal starts with nothing waiting from the last, and shows the
    // user the hands it shows every player (the choices of hands to show and
    // a claim's view of them are the last deal's), as the host's does.
    mClearReceivedPlays();
    m_claimHandsShown = false;
    // The user's seat stays at the bottom of the table.
    const int rotation = m_gui.m_rotation;
    m_gui.mOnNewDeal();
    m_gui.m_rotation = rotation;
    m_duplicateReplay = m.m_duplicateReplay;
    ++m_dealSerial;
    // Every table starts the deal where the host did: one that had lost
    // step with it is back in step.
    m_deal = m.m_mark.m_deal;
    m_moment = m.m_mark.m_moment;
    mBeginDealHere();
    if (m.m_duplicateReplay) {
        mRunCommand(CV_DUPLICATE_REPLAY);
    } else {
        command.m_oldDealNumber = m.m_dealNumber;
        command.m_newDealNumber = CVectorOfDigits(0);
        mRunCommand(CV_NEXT_DEAL_SPECIFIED);
    }
    m_waitingFor = WAIT_NONE;
    m_phase = ONLINE_PLAYING;
    // The windows of the last deal close either way.
    if (!m_isHost && !(m.m_duplicateReplay && m_gui.m_DRInvisible))
        m_host->mStartBidding();
    else
        m_host->mLeaveDeal();
    m_host->mRepaint();
}

void COnlineSession::mOnChat(const TOmChat& m)
{
    if (m.m_name == kEmptySeatName)
        mChat(m.m_text);
    else
        mChat(NOnlineNames::mIsolated(m.m_name) + ": " + m.m_text, NOnlineNames::mIsolated(m.m_name));
}

void COnlineSession::mOnReady(const TOmReady& m)
{
    // A ready of a deal gone (one skipped here, the next begun since) is for
    // nothing; this one reports the end of the deal under way or just
    // scored.
    if (m.m_mark.m_deal != m_deal) {
        mLog("Dropped " + mSeatName(m.m_seat) + "'s ready of deal " + std::to_string(m.m_mark.m_deal) +
             ": this table is at deal " + std::to_string(m_deal) + ".");
        return;
    }
    m_seatReady[m.m_seat] = true;
    // The next deal is on its way (the deal was skipped here): a ready for
    // the one skipped asks for nothing more.
    if (m_nextDealAsked)
        return;
    if (m_dealUnderWay && m_host->mTable()) {
        // The guest's table ended the deal while this one still plays it
        // (a move here crossed its last card): nothing more of it comes
        // from there, so it ends here unscored, and the next deal brings
        // every table back in step.
        mCatchUp();
        const int state = m_host->mTable()->m_state;
        if (state >= START_OF_AUCTION && state < END_OF_CARDPLAY) {
            mLog(mSeatName(m.m_seat) + "'s table ended deal " + std::to_string(m_deal) +
                 " while this table still played it: the deal is skipped.");
            ++m_moment;
            mSkipDeal();
            return;
        }
    }
    if (!mAllSeatsReady())
        return;
    mClearReady();
    m_phase = ONLINE_PLAYING;
    m_waitingFor = WAIT_NONE;
    m_host->mRepaint();
    mAskNextDeal();
}

void COnlineSession::mOnPairProfile(const TOmPairProfile& m)
{
    const int partnership = m.m_partnership % 2 == 0 ? NORTH_SOUTH : EAST_WEST;
    mChat(NOnlineNames::mIsolated(m.m_name) + CUt::mLoadString(kHasChangedTheId) +
          CUt::mLoadString(partnership == NORTH_SOUTH ? kNorthSouthId : kEastWestId) +
          CUt::mLoadString(kProfileId));
    CPairProfile& profile = m_game.m_profiles[partnership];
    const CPairProfile& sent = m.m_profile;
    profile.m_conventions = sent.m_conventions;
    profile.m_openingRiskiness = sent.m_openingRiskiness;
    profile.m_preemptingRiskiness = sent.m_preemptingRiskiness;
    profile.m_overcallingRiskiness = sent.m_overcallingRiskiness;
    profile.m_leadsVsSuit = sent.m_leadsVsSuit;
    profile.m_leadsVsNotrump = sent.m_leadsVsNotrump;
    profile.m_signals = sent.m_signals;
    // Another computer's thinking time stops at the slowest play this
    // program offers: a peer cannot make this computer think for minutes.
    auto capped = [](int level) { return std::min(level, NLevelPresets::kHighestLevel); };
    profile.m_levels.m_biddingLevel = capped(sent.m_levels.m_biddingLevel);
    profile.m_levels.m_openingLeadLevel = capped(sent.m_levels.m_openingLeadLevel);
    for (int i = 0; i < CLevelSettings::kPlayLevelTricks; ++i)
        profile.m_levels.m_playLevels[i] = capped(sent.m_levels.m_playLevels[i]);
    // The table takes it before the next deal.
    m_profilesChanged = true;
}

void COnlineSession::mOnContract(const TOmContract& m)
{
    m_phase = ONLINE_PLAYING;
    m_waitingFor = WAIT_NONE;
    m_host->mRepaint();
    CTableCommand& command = m_host->mTableCommand();
    command.m_contract.m_declarer = m.m_declarer;
    command.m_contract.m_bid = m.mIsPassedOut() ? 0 : 16 * m.m_level + m.m_strain;
    command.m_contract.m_doubling = m.m_doubling;
    mRunCommand(CV_SPECIFY_CONTRACT);
    // A deal passed out has no tricks to claim.
    if (m.mIsPassedOut())
        return;
    command.m_claimedTricks = m.m_nsTricks;
    command.m_partnership = NORTH_SOUTH;
    mRunCommand(CV_CLAIM);
}

void COnlineSession::mOnPlayerArrived(const TOmPlayerArrived& m)
{
    // Announced as a departure is: also during a game, when the newcomer
    // is turned away.
    mChat(NOnlineNames::mIsolated(m.m_name) + CUt::mLoadString(kHasJoinedId));
    mSendSeatInfo(m.m_playerId, m.m_name);
}

void COnlineSession::mOnSeatInfo(const TOmSeatInfo& m)
{
    m_playerNames[m.m_newcomerId] = m.m_newcomerName;
    m_host->mShowChatBar();
    // Another player's arrival is only news: a seated player keeps its
    // table, also in the middle of a deal.
    if (m.m_newcomerId != m_myPlayerId) {
        mChat(NOnlineNames::mIsolated(m.m_newcomerName) + CUt::mLoadString(kHasJoinedId));
        return;
    }
    m_phase = ONLINE_LOBBY;
    // The lobby behind the news shows the table as it is.
    auto takeSeats = [&] {
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            const auto i = static_cast<std::size_t>(seat);
            if (m.m_table.m_seatPlayerIds[i] == 0)
                continue;
            m_playerNames[m.m_table.m_seatPlayerIds[i]] = m.m_table.m_seatNames[i];
            mTakeSeat(m.m_table.m_seatPlayerIds[i], m.m_table.m_seatNames[i], "none,", seat);
            m_seatReady[seat] = m.m_seatReady[i];
        }
        m_host->mRepaint();
    };
    if (m.m_gameInProgress) {
        takeSeats();
        m_host->mShowMessage(CUt::mLoadString(kGameInProgressId));
        m_host->mPostCommand(kEndGameCommand);
        return;
    }
    mChat(CUt::mLoadString(kReceivedRoomInfoId));
    const TOmTableSettings& t = m.m_table;
    m_game.m_dealSourceType = t.m_dealSourceType;
    m_game.m_PreferredBestHand = t.m_preferredBestHand;
    m_game.m_PreferredDealer = t.m_preferredDealer;
    auto resetSource = [this](int kind) {
        m_game.m_dealSource = CDealSource(kind);
        m_game.m_dealSource.m_newStyleNumber = CVectorOfDigits(0);
    };
    if (t.m_dealSourceType == 1 || t.m_dealSourceType == 6)
        resetSource(1);
    else if (t.m_dealSourceType >= 2 && t.m_dealSourceType <= 4)
        resetSource(t.m_dealSourceType);
    m_gui.m_DRImmediate = t.m_drImmediate;
    m_gui.m_DRInvisible = t.m_drInvisible;
    takeSeats();
}

void COnlineSession::mOnSitRequest(const TOmSitRequest& m)
{
    if (m_seatKind[m.m_seat] != SEAT_COMPUTER) {
        mSendSitResult(false, m.m_playerId, m.m_name, m.m_profileText, m.m_seat);
        return;
    }
    mSendSitResult(true, m.m_playerId, m.m_name, m.m_profileText, m.m_seat);
    mTakeSeat(m.m_playerId, m.m_name, m.m_profileText, m.m_seat);
    mSeatedLine(m.m_name, m.m_seat);
}

void COnlineSession::mOnSitResult(const TOmSitResult& m)
{
    if (!m.m_granted)
        return;
    m_playerNames[m.m_playerId] = m.m_name;
    mSeatedLine(m.m_name, m.m_seat);
    mTakeSeat(m.m_playerId, m.m_name, m.m_profileText, m.m_seat);
}

void COnlineSession::mOnReadyState(const TOmReadyState& m)
{
    m_seatReady[m.m_seat] = m.m_ready;
    m_host->mRepaint();
}

void COnlineSession::mOnPlayerLeft(const TOmPlayerLeft& m)
{
    if (m_isHost)
        mSendMessage(m);
    if (m.m_announce)
        mChat(NOnlineNames::mIsolated(m.m_name) + CUt::mLoadString(kHasLeftId));
    if (m.m_seat >= NORTH && m.m_seat <= WEST && m_seatKind[m.m_seat] != SEAT_COMPUTER) {
        if (!m_isHost)
            m_playerNames.erase(m_seatPlayerIds[m.m_seat]);
        mFreeSeat(m.m_seat);
        mAfterDeparture(m.m_seat, m.m_name);
    }
}

void COnlineSession::mSendPlayRefused(std::uint32_t player, int playKind, TPlayer seat, int place, int moment)
{
    TOmPlayRefused m;
    m.m_playKind = playKind;
    m.m_seat = seat;
    m.m_place = place;
    m.m_moment = moment;
    mSendMessage(m, static_cast<int>(player));
}

void COnlineSession::mRefuseOvertakenPlays()
{
    if (!m_isHost || !m_host)
        return;
    struct TWaiting {
        int m_index = 0;
        std::uint32_t m_sender = 0;
        std::vector<std::uint8_t> m_bytes;
    };
    std::vector<TWaiting> waiting;
    int index = 0;
    m_queue.mAny([&](std::span<const std::uint8_t> bytes, std::uint32_t sender) {
        const int kind = COnlineMessages::mKindOf(bytes);
        if ((kind == OM_CALL || kind == OM_CARD) && static_cast<int>(sender) != m_myPlayerId)
            waiting.push_back({index, sender, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
        ++index;
        return false;
    });
    for (const TWaiting& w : waiting) {
        // One passed on before its turn is the others' already.
        if (m_queue.mIsTaken(w.m_index))
            continue;
        TOnlineMessage message;
        TOnlineRefusal refusal;
        if (!COnlineMessages::mDecode(w.m_bytes, message, refusal))
            continue;
        // Only what its moment has left behind: nothing can bring it back.
        if (mVerdict(w.m_sender, message, nullptr).m_kind != TOnlineVerdict::kOtherMoment)
            continue;
        if (const auto* call = std::get_if<TOmCall>(&message))
            mSendPlayRefused(w.m_sender, OM_CALL, call->m_seat, call->m_callIndex, call->m_moment);
        else if (const auto* card = std::get_if<TOmCard>(&message))
            mSendPlayRefused(w.m_sender, OM_CARD, card->m_seat, card->m_trickNumber, card->m_moment);
        else
            continue;
        m_refusedEarly.emplace_back(w.m_sender, w.m_bytes);
    }
}

bool COnlineSession::mPlayStands(int playKind, TPlayer seat, int place) const
{
    const CTableSupervisor* table = m_host ? m_host->mTable() : nullptr;
    if (!table || seat < NORTH || seat > WEST || place < 0)
        return false;
    const int state = table->m_state;
    if (playKind == OM_CALL) {
        const TPlayer dealer = table->m_dealer;
        return state >= START_OF_AUCTION && state <= END_OF_CARDPLAY && dealer >= NORTH && dealer <= WEST &&
               place < table->m_callCount && (dealer + place) % 4 == seat;
    }
    if (playKind != OM_CARD || state < START_OF_CARDPLAY || state > END_OF_CARDPLAY || place > 12 ||
        place > table->m_trickNumber)
        return false;
    const TPlayer leader = table->m_trickLeaders[place];
    if (leader < NORTH || leader > WEST)
        return false;
    return place < table->m_trickNumber || ((seat - leader + 4) % 4) < table->m_cardsInTrick;
}

void COnlineSession::mOnPlayRefused(const TOmPlayRefused& m)
{
    const std::string what = m.m_playKind == OM_REQUEST_RESULT ? "The take-back or claim by " + SeatText(m.m_seat)
                             : m.m_playKind == OM_CALL ? SeatText(m.m_seat) + "'s call " + std::to_string(m.m_place)
                                                       : SeatText(m.m_seat) + "'s card to trick " +
                                                             std::to_string(m.m_place);
    if (m.m_moment != m_moment) {
        // Made before a move this table has made too: undone here as well.
        // Its player is told that it was not made, beside the table.
        mLog(what + " of moment " + std::to_string(m.m_moment) + " was not played at the host's table.");
        // A call or card made again since stands where the one dropped was:
        // the notice would tell of it.
        if (mPlayStands(m.m_playKind, m.m_seat, m.m_place)) {
            mLog("Not told: a " + std::string(m.m_playKind == OM_CALL ? "call" : "card") +
                 " of that seat stands there now.");
            return;
        }
        if (m_host && m.m_seat >= NORTH && m.m_seat <= WEST) {
            const std::string seat = CUt::mLoadString(kFirstSeatNameId + m.m_seat);
            if (m.m_playKind == OM_CALL)
                mChat(CUt::mFormatText(CUt::mLoadString(kCallDroppedId), {seat}));
            else if (m.m_playKind == OM_CARD)
                mChat(CUt::mFormatText(CUt::mLoadString(kCardDroppedId), {seat, std::to_string(m.m_place + 1)}));
            else
                mChat(CUt::mFormatText(CUt::mLoadString(kMoveDroppedId), {seat}));
        }
        return;
    }
    // This table went where the host's did not.
    mLog(what + " was not played at the host's table: this table is out of step.");
    mClearReceivedPlays();
    m_outOfStep = true;
}

