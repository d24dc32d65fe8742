#pragma once

// The messages the computers at an online table send each other: calls,
// cards, the start of each deal, chat lines, pair profiles, seating, and the
// requests by which a player asks the others to allow a take-back, a claim
// or a skip to the next deal. Each kind is a packed record of fixed size:
// 4-byte little-endian two's-complement integers, 2-byte "short" fields,
// 1-byte flags (0 false, 1 true), and fixed-width UTF-8 text fields that
// hold a zero-terminated text. The first 4 bytes hold the kind.
//
// Encoding writes every byte no receiver reads as 0 and cuts a text that
// does not fit its field at a character boundary (a 1-byte field gets "").
// Decoding is where a message from another computer is judged: it is read
// only when its length is its kind's size, every text ends inside its field
// and is UTF-8, and every field lies in its domain; otherwise the refusal
// names the field and the rule it broke.

#include "model/Card.h"
#include "model/Types.h"
#include "settings/PairProfile.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum TOnlineMessageKind : int {
    OM_ROOM_INFO = 1,
    OM_CALL = 2,
    OM_CARD = 3,
    OM_START_DEAL = 4,
    OM_CHAT = 8,
    OM_READY = 9,
    OM_PAIR_PROFILE = 11,
    OM_REQUEST = 12,
    OM_ANSWER = 13,
    OM_REQUEST_RESULT = 14,
    OM_GUEST_REQUEST = 15,
    OM_CONTRACT = 16,
    OM_PLAYER_ARRIVED = 17,
    OM_SEAT_INFO = 18,
    OM_SIT_REQUEST = 19,
    OM_SIT_RESULT = 20,
    OM_READY_STATE = 21,
    OM_PLAYER_LEFT = 22,
    // Not in the first version of the table's messages: the host tells a
    // guest that a call or card of its own was not played (or that its
    // take-back could not be followed), so that the guest knows whether its
    // table still follows the host's.
    OM_PLAY_REFUSED = 23,
};

// The version of the table's messages, which the hello carries: 2 gave
// calls and cards their moment and added OM_PLAY_REFUSED; 3 gave the result
// of a request carried out the position it is carried out from; 4 gave the
// start of a deal, the ready after it and every request, answer and result
// the deal and the moment they belong to (TOmDealMark).
inline constexpr int kOnlineMessagesVersion = 4;

// Which deal a message belongs to, and when in it: the deal is the host's
// count of the deals it has begun, which every table takes from the start
// of the deal; the moment is the table's count of moves (see TOmCall). A
// request, its answers and its result carry the mark of the table where it
// was asked, as it was asked; a ready, the deal it reports the end of; the
// start of a deal, the host's count and moment once it has begun it.
struct TOmDealMark {
    int m_deal = 0;   // 0 or more
    int m_moment = 0; // 0 or more
    friend bool operator==(const TOmDealMark&, const TOmDealMark&) = default;
};

// The "request kind" of OM_REQUEST .. OM_GUEST_REQUEST.
enum TOnlineRequestKind : int {
    REQ_TAKE_BACK = 1, // the requester's last call or card; value -1
    REQ_CLAIM = 2,     // value: the further tricks claimed
    REQ_SKIP_DEAL = 3, // value -1, or kSkipOutOfStep
};

// The value of a skip asked by a table that is out of step with the host's
// and cannot follow the deal: the others approve it without being asked,
// since the deal cannot go on with that table.
constexpr int kSkipOutOfStep = 1;

// The furthest a table gets: every call an auction can hold, and 52 cards.
inline constexpr int kMaxTablePosition = MAX_CALLS + 52;

// The "result" of OM_REQUEST_RESULT; -1 means RES_CANCELLED too.
enum TOnlineRequestResult : int {
    RES_DENIED = 0,
    RES_APPROVED = 1,
    RES_DONE_BY_PARTNER = 2,
    RES_BUSY = 3,
    RES_DENIED_BY_COMPUTER = 4,
    RES_CANCELLED = 5,
    // The request reached a table after its deal had ended there, or moved
    // on (a take-back, claim or skip since, or the next deal): nothing is
    // carried out, and its requester is told why. The host sends it for a
    // request it cannot take; a seated guest for a request it is asked
    // about after its own table has ended the deal.
    RES_OVERTAKEN = 6,
};

// What OM_ROOM_INFO and OM_SEAT_INFO both carry of the table.
struct TOmTableSettings {
    std::array<int, 4> m_seatPlayerIds{}; // by seat, 0 for nobody
    bool m_analysisAllowed = false;       // double-dummy search and par contracts during the game
    int m_scoringMethod = 0;              // as m_ScoringMethod; any value (a short)
    int m_dealSourceType = 0;             // 0..7
    int m_preferredBestHand = 0;          // 0..6
    int m_preferredDealer = 0;            // 0..4
    bool m_drInvisible = false;
    bool m_drImmediate = false;
    std::array<std::string, 4> m_seatNames;

    friend bool operator==(const TOmTableSettings&, const TOmTableSettings&) = default;
};

struct TOmRoomInfo {
    static constexpr int kKind = OM_ROOM_INFO;
    TOmTableSettings m_table;
    std::array<std::string, 4> m_profileTexts;
    friend bool operator==(const TOmRoomInfo&, const TOmRoomInfo&) = default;
};

// A call or card carries the moment it was made in: the number of moves
// the sender's table had made (deals begun, take-backs, claims and skips
// carried out), which every table counts alike. A table acts on it only at
// the same moment.
struct TOmCall {
    static constexpr int kKind = OM_CALL;
    TPlayer m_seat = NOBODY; // who made the call
    int m_callIndex = 0;     // the calls made before it, 0..318
    TCall m_call = PASS;
    int m_moment = 0;
    friend bool operator==(const TOmCall&, const TOmCall&) = default;
};

struct TOmCard {
    static constexpr int kKind = OM_CARD;
    TPlayer m_seat = NOBODY;
    int m_trickNumber = 0; // 0..12, as the table counts tricks
    int m_place = 0;       // the card's place in the trick; no receiver reads it
    TCard m_card;
    int m_moment = 0;
    friend bool operator==(const TOmCard&, const TOmCard&) = default;
};

struct TOmStartDeal {
    static constexpr int kKind = OM_START_DEAL;
    int m_dealNumber = 0; // old-style
    bool m_duplicateReplay = false;
    TOmDealMark m_mark; // the host's, with the deal begun
    friend bool operator==(const TOmStartDeal&, const TOmStartDeal&) = default;
};

struct TOmChat {
    static constexpr int kKind = OM_CHAT;
    std::string m_name;
    std::string m_text; // at most 255 bytes
    friend bool operator==(const TOmChat&, const TOmChat&) = default;
};

struct TOmReady {
    static constexpr int kKind = OM_READY;
    TPlayer m_seat = NOBODY;
    TOmDealMark m_mark; // the deal that ended
    friend bool operator==(const TOmReady&, const TOmReady&) = default;
};

// A partnership's profile: its bidding system, riskiness, carding tables and
// thinking-time levels (the rest of m_profile is left at its defaults).
struct TOmPairProfile {
    static constexpr int kKind = OM_PAIR_PROFILE;
    int m_partnership = 0; // by parity: even North-South, odd East-West
    CPairProfile m_profile;
    std::string m_name;
};

struct TOmRequestFields {
    TPlayer m_senderSeat = NOBODY;
    TPlayer m_requestingSeat = NOBODY;
    int m_requestKind = 0; // any value; TOnlineRequestKind names the known ones
    int m_value = 0;
    TOmDealMark m_mark;
    friend bool operator==(const TOmRequestFields&, const TOmRequestFields&) = default;
};
struct TOmRequest : TOmRequestFields {
    static constexpr int kKind = OM_REQUEST;
};
struct TOmAnswer : TOmRequestFields {
    static constexpr int kKind = OM_ANSWER;
};

// The outcome of a request: its requester, kind and value name the request
// it ends. A take-back, claim or skip carried out (RES_APPROVED,
// RES_DONE_BY_PARTNER) carries the position of the table that decided it
// (the calls and cards made there, as COnlineSession::mTablePosition counts
// them): every table carries it out from there, so that all end alike.
// Every other result carries -1.
struct TOmRequestResult {
    static constexpr int kKind = OM_REQUEST_RESULT;
    TPlayer m_senderSeat = NOBODY;
    int m_result = 0; // any value; TOnlineRequestResult names the known ones
    TPlayer m_requestingSeat = NOBODY;
    int m_requestKind = 0;
    int m_value = 0;
    int m_position = -1; // -1..kMaxTablePosition
    TOmDealMark m_mark;  // the request's
    friend bool operator==(const TOmRequestResult&, const TOmRequestResult&) = default;
};

struct TOmGuestRequest {
    static constexpr int kKind = OM_GUEST_REQUEST;
    TPlayer m_senderSeat = NOBODY; // the requesting seat
    int m_requestKind = 0;
    int m_value = 0;
    TOmDealMark m_mark;
    friend bool operator==(const TOmGuestRequest&, const TOmGuestRequest&) = default;
};

// A contract and its result. Level 0, strain 0 and declarer 4 stand for a
// deal passed out.
struct TOmContract {
    static constexpr int kKind = OM_CONTRACT;
    TPlayer m_senderSeat = NOBODY;
    int m_level = 0;
    TStrain m_strain = 0;
    int m_doubling = 0; // 0..2
    bool m_ewVulnerable = false;
    bool m_nsVulnerable = false;
    int m_nsTricks = 0;
    int m_ewTricks = 0;
    TPlayer m_declarer = NOBODY;
    bool mIsPassedOut() const { return m_level == 0 && m_strain == 0 && m_declarer == NOBODY; }
    friend bool operator==(const TOmContract&, const TOmContract&) = default;
};

struct TOmPlayerArrived {
    static constexpr int kKind = OM_PLAYER_ARRIVED;
    int m_playerId = 0;
    std::string m_name;
    friend bool operator==(const TOmPlayerArrived&, const TOmPlayerArrived&) = default;
};

struct TOmSeatInfo {
    static constexpr int kKind = OM_SEAT_INFO;
    int m_newcomerId = 0; // whom the message is meant for
    TOmTableSettings m_table;
    std::array<bool, 4> m_seatReady{};
    bool m_gameInProgress = false;
    std::string m_newcomerName;
    friend bool operator==(const TOmSeatInfo&, const TOmSeatInfo&) = default;
};

struct TOmSitFields {
    int m_playerId = 0;
    std::string m_name;
    std::string m_profileText;
    TPlayer m_seat = NOBODY; // the seat asked for, 0..3
    friend bool operator==(const TOmSitFields&, const TOmSitFields&) = default;
};
struct TOmSitRequest : TOmSitFields {
    static constexpr int kKind = OM_SIT_REQUEST;
};
struct TOmSitResult : TOmSitFields {
    static constexpr int kKind = OM_SIT_RESULT;
    bool m_granted = false;
    friend bool operator==(const TOmSitResult&, const TOmSitResult&) = default;
};

struct TOmReadyState {
    static constexpr int kKind = OM_READY_STATE;
    TPlayer m_seat = NOBODY;
    bool m_ready = false;
    friend bool operator==(const TOmReadyState&, const TOmReadyState&) = default;
};

struct TOmPlayerLeft {
    static constexpr int kKind = OM_PLAYER_LEFT;
    int m_seat = NOBODY; // a value outside 0..3 frees no seat
    bool m_announce = false;
    std::string m_name;
    friend bool operator==(const TOmPlayerLeft&, const TOmPlayerLeft&) = default;
};

// From the host to one guest: the guest's call or card (OM_CALL, OM_CARD)
// that the host's table did not play, with the seat, the place (the call
// index, the trick) and the moment it was made in. At that same moment the
// guest's table has gone where the host's has not. (OM_REQUEST_RESULT, a
// move the host could not follow, is still read; the host no longer sends
// it, since a guest moves its table only through the host.)
struct TOmPlayRefused {
    static constexpr int kKind = OM_PLAY_REFUSED;
    int m_playKind = OM_CARD;
    TPlayer m_seat = NOBODY;
    int m_place = 0;
    int m_moment = 0;
    friend bool operator==(const TOmPlayRefused&, const TOmPlayRefused&) = default;
};

using TOnlineMessage =
    std::variant<TOmRoomInfo, TOmCall, TOmCard, TOmStartDeal, TOmChat, TOmReady, TOmPairProfile, TOmRequest,
                 TOmAnswer, TOmRequestResult, TOmGuestRequest, TOmContract, TOmPlayerArrived, TOmSeatInfo,
                 TOmSitRequest, TOmSitResult, TOmReadyState, TOmPlayerLeft, TOmPlayRefused>;

// Why a message was not read: its kind, the field, and the rule it broke.
struct TOnlineRefusal {
    int m_kind = 0;
    std::string m_field;
    std::string m_reason;
};

namespace COnlineMessages {

inline constexpr int kNameBytes = 64;
inline constexpr int kChatTextBytes = 256;
// The size of the largest kind, OM_PAIR_PROFILE.
inline constexpr int kLargestMessage = 716;

// The byte count of a kind; 0 for a kind that is none of the table's (5, 6,
// 7, 10, below 1, above 23): such messages are dropped unread.
int mSize(int kind);
// "OM_CALL" for 2; "kind 7" for a kind that is none of the table's.
std::string mKindName(int kind);
// The kind in the first 4 bytes; 0 when there are fewer.
int mKindOf(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> mEncode(const TOnlineMessage& message);
// The message the bytes hold, or false with the refusal. A kind that is
// none of the table's is refused on the field "kind".
bool mDecode(std::span<const std::uint8_t> bytes, TOnlineMessage& message, TOnlineRefusal& refusal);

} // namespace COnlineMessages
