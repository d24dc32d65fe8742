#include "deals/OnlineSession.h"

#include "model/Ut.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "table/TableSupervisor.h"

#include <iostream>
#include <sstream>
#include <utility>

namespace {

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

COnlineSession::COnlineSession(CGameSettings& gameSettings, CGuiSettings& guiSettings, const CClock& clock)
    : m_game(gameSettings), m_gui(guiSettings),
      m_transport(*this, static_cast<std::size_t>(COnlineMessages::kLargestMessage), clock)
{
}

COnlineSession::~COnlineSession()
{
    mClose();
}

void COnlineSession::mSetLog(std::function<void(const std::string&)> log)
{
    m_log = std::move(log);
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
    m_myName = std::string(myName);
    if (!m_transport.mHost(interfaceAddress, port, tableName)) {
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
    m_myName = std::string(myName);
    if (!m_transport.mJoin(host, port, myName)) {
        m_lastError = m_transport.mLastError();
        return false;
    }
    m_lastError.clear();
    return true;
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

void COnlineSession::mOnArrival(std::uint32_t playerId, const std::string& name)
{
    TOmPlayerArrived arrived;
    arrived.m_playerId = static_cast<int>(playerId);
    arrived.m_name = name;
    m_queue.mAppend(COnlineMessages::mEncode(arrived), static_cast<std::uint32_t>(m_myPlayerId));
}

bool COnlineSession::mOnMessage(std::uint32_t sender, std::span<const std::uint8_t> message)
{
    // The host passes on what the guests handle.
    return mReceive(sender, message) == kQueued && !IsForHost(COnlineMessages::mKindOf(message));
}

void COnlineSession::mOnDeparture(std::uint32_t playerId, const std::string& name, const std::string& reason)
{
    if (!m_isHost) {
        m_connected = false;
        m_lastError = reason.empty() ? "The host closed the table." : "The connection to the host ended: " + reason;
        mLog(m_lastError);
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
    const auto bytes = COnlineMessages::mEncode(left);
    m_queue.mAppend(bytes, static_cast<std::uint32_t>(m_myPlayerId));
    mSend(bytes);
}

// ---- Sending ----

int COnlineSession::mSend(std::span<const std::uint8_t> message)
{
    if (!m_connected || !m_transport.mSend(message))
        return 0;
    return static_cast<int>(message.size());
}

int COnlineSession::mSendMessage(const TOnlineMessage& message)
{
    if (!m_connected)
        return 0;
    return mSend(COnlineMessages::mEncode(message));
}

int COnlineSession::mSendCall(TCall call, int callIndex, TPlayer seat)
{
    TOmCall m;
    m.m_seat = seat;
    m.m_callIndex = callIndex;
    m.m_call = call;
    return mSendMessage(m);
}

int COnlineSession::mSendCard(int suit, int rank, int trickNumber, int place, TPlayer seat)
{
    TOmCard m;
    m.m_seat = seat;
    m.m_trickNumber = trickNumber;
    m.m_place = place;
    m.m_card = TCard{suit, rank};
    return mSendMessage(m);
}

int COnlineSession::mSendStartDeal(int dealNumber, bool duplicateReplay)
{
    TOmStartDeal m;
    m.m_dealNumber = dealNumber;
    m.m_duplicateReplay = duplicateReplay;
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
    TOmReady m;
    m.m_seat = m_mySeat;
    return mSendMessage(m);
}

int COnlineSession::mSendPairProfile(bool otherSide)
{
    if (!m_connected)
        return 0;
    const TPartnership mine = CUt::mPartnershipOf(m_mySeat);
    const TPartnership partnership = otherSide ? 1 - mine : mine;
    TOmPairProfile m;
    m.m_partnership = otherSide ? partnership : m_mySeat;
    m.m_profile = m_game.m_profiles[partnership];
    m.m_name = m_myName;
    return mSendMessage(m);
}

int COnlineSession::mSendRequest(TPlayer requestingSeat, int requestKind, int value)
{
    TOmRequest m;
    m.m_senderSeat = m_mySeat;
    m.m_requestingSeat = requestingSeat;
    m.m_requestKind = requestKind;
    m.m_value = value;
    return mSendMessage(m);
}

int COnlineSession::mSendAnswer(TPlayer requestingSeat, int requestKind, int value)
{
    TOmAnswer m;
    m.m_senderSeat = m_mySeat;
    m.m_requestingSeat = requestingSeat;
    m.m_requestKind = requestKind;
    m.m_value = value;
    return mSendMessage(m);
}

int COnlineSession::mSendRequestResult(int result, TPlayer requestingSeat, int requestKind, int value)
{
    TOmRequestResult m;
    m.m_senderSeat = m_mySeat;
    m.m_result = result;
    m.m_requestingSeat = requestingSeat;
    m.m_requestKind = requestKind;
    m.m_value = value;
    return mSendMessage(m);
}

int COnlineSession::mSendGuestRequest(int requestKind, int value)
{
    TOmGuestRequest m;
    m.m_senderSeat = m_mySeat;
    m.m_requestKind = requestKind;
    m.m_value = value;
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
    mSendPairProfile(false);
    mSendPairProfile(true);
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
        if (m_queue.mAppend(message, sender))
            return kQueued;
        refusal.m_field = "queue";
        refusal.m_reason = "the queue is full";
    }
    mLog("Refused " + COnlineMessages::mKindName(kind) + from + ": " + refusal.m_field + ": " + refusal.m_reason +
         ".");
    return kRefused;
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
