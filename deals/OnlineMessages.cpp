/*
 * Turns the online table's messages into fixed-size byte blocks and back. mEncode picks the
 * message's type from the variant and runs its layout function with a CWriter; mDecode checks the
 * kind and the exact length, then runs the same layout function with a CReader, which also checks
 * the values. The first rule broken is described in the TOnlineRefusal, and the caller's message
 * is assigned only when the whole block has passed. The pair profile has its own pair of
 * functions, because its values are judged by the settings and the profile they end up in.
 */
#include "deals/OnlineMessages.h"

#include "bidding/ConventionSettings.h"
#include "model/Call.h"
#include "platform/LittleEndian.h"
#include "platform/TextEncoding.h"
#include "settings/SettingRanges.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

// The size counts the whole message, the 4 bytes of the kind included: OM_READY_STATE is kind 4,
// seat 4 and flag 1, so 9.
struct TKindInfo {
    int m_kind;
    int m_size;
    const char* m_name;
};

// Each size must reach the end of the last field in that kind's layout, for example 4 + 64 + 256 =
// 324 for OM_CHAT. CWriter allocates exactly this many bytes and neither it nor CReader checks an
// offset, so a size too small would put fields outside the buffer. A new kind needs a row here, a
// layout function and a case in mDecode.
constexpr TKindInfo kKinds[] = {
    {OM_ROOM_INFO, 553, "OM_ROOM_INFO"},
    {OM_CALL, 18, "OM_CALL"},
    {OM_CARD, 24, "OM_CARD"},
    {OM_START_DEAL, 17, "OM_START_DEAL"},
    {OM_CHAT, 324, "OM_CHAT"},
    {OM_READY, 16, "OM_READY"},
    {OM_PAIR_PROFILE, 716, "OM_PAIR_PROFILE"},
    {OM_REQUEST, 28, "OM_REQUEST"},
    {OM_ANSWER, 28, "OM_ANSWER"},
    {OM_REQUEST_RESULT, 36, "OM_REQUEST_RESULT"},
    {OM_GUEST_REQUEST, 24, "OM_GUEST_REQUEST"},
    {OM_CONTRACT, 34, "OM_CONTRACT"},
    {OM_PLAYER_ARRIVED, 72, "OM_PLAYER_ARRIVED"},
    {OM_SEAT_INFO, 366, "OM_SEAT_INFO"},
    {OM_SIT_REQUEST, 140, "OM_SIT_REQUEST"},
    {OM_SIT_RESULT, 141, "OM_SIT_RESULT"},
    {OM_READY_STATE, 9, "OM_READY_STATE"},
    {OM_PLAYER_LEFT, 73, "OM_PLAYER_LEFT"},
    {OM_PLAY_REFUSED, 20, "OM_PLAY_REFUSED"},
};

// Null for a kind outside the table, which mSize turns into 0 and mKindName into a text with the
// number.
const TKindInfo* FindKind(int kind)
{
    for (const TKindInfo& info : kKinds) {
        if (info.m_kind == kind)
            return &info;
    }
    return nullptr;
}

// ---- Reading and writing fields ----
//
// Each kind's layout is written once, as a function over an IO object that
// either writes the fields into the bytes (CWriter) or reads and checks them
// (CReader). The reader stops at the first field that breaks its rule.

class CWriter {
public:
    // The buffer starts as zeros at its full size, so gaps in a layout and the rest of a short
    // text go out as 0. The kind is put in here, which is why the layouts begin at offset 4.
    explicit CWriter(int kind) : m_bytes(static_cast<std::size_t>(COnlineMessages::mSize(kind)), 0)
    {
        mPut(0, 4, kind);
    }

    // Moves the buffer out, so the writer must not be used afterwards.
    std::vector<std::uint8_t> mTake() { return std::move(m_bytes); }

    // The writing methods take the same arguments as the reader's, so that one layout function
    // serves both, but they ignore ranges and field names. A value out of range is therefore
    // written as it is and refused only by the side that decodes it.
    void mInt(int at, const int& value, const char*) { mPut(at, 4, value); }
    void mIntIn(int at, const int& value, int, int, const char*) { mPut(at, 4, value); }
    void mSeat(int at, const int& value, const char*) { mPut(at, 4, value); }
    void mShort(int at, const int& value, const char*) { mPut(at, 2, value); }
    void mShortIn(int at, const int& value, int, int, const char*) { mPut(at, 2, value); }
    void mFlag(int at, const bool& value, const char*) { m_bytes[static_cast<std::size_t>(at)] = value ? 1 : 0; }
    void mCall(int at, const TCall& value, const char*) { mPut(at, 4, value); }
    void mRank(int at, const int& value, const char*) { mPut(at, 4, value); }
    // The text gets at most width - 1 bytes, 63 in a field of 64, so the last byte keeps the zero
    // from the constructor. CReader::mText refuses a field without such a zero.
    void mText(int at, int width, const std::string& text, const char*)
    {
        const std::string_view kept = CUt::mTextForField(text, static_cast<std::size_t>(width - 1));
        std::copy(kept.begin(), kept.end(), m_bytes.begin() + at);
    }
    void mCheck(bool, const char*, const char*) {}

private:
    // The cast keeps a negative number's two's complement bits, -1 becoming 0xFFFFFFFF, and
    // CReader::mGet turns them back.
    void mPut(int at, int width, int value)
    {
        CUt::mPutLittleEndian(m_bytes.data() + at, width, static_cast<std::uint32_t>(value));
    }

    std::vector<std::uint8_t> m_bytes;
};

// Reads fields at fixed offsets without checking that they lie inside the bytes; mDecode must have
// compared the length with the kind's size first. After a refusal the remaining fields are still
// read, but their checks are skipped, so the values count only if mOk is true at the end. The
// bytes and the refusal are held by reference and must outlive the reader.
class CReader {
public:
    CReader(std::span<const std::uint8_t> bytes, TOnlineRefusal& refusal) : m_bytes(bytes), m_refusal(refusal) {}

    bool mOk() const { return m_ok; }

    // Accepts every 32-bit value, so a field read this way, like one read with mShort, still has
    // to be judged by whoever uses the message.
    void mInt(int at, int& value, const char*) { value = mGet(at, 4); }
    void mIntIn(int at, int& value, int low, int high, const char* field)
    {
        value = mGet(at, 4);
        mInRange(value, low, high, field);
    }
    void mSeat(int at, int& value, const char* field)
    {
        value = mGet(at, 4);
        if (m_ok && (value < NORTH || value > WEST))
            mRefuse(field, std::to_string(value) + " is not a seat (0..3)");
    }
    void mShort(int at, int& value, const char*) { value = mGet(at, 2); }
    void mShortIn(int at, int& value, int low, int high, const char* field)
    {
        value = mGet(at, 2);
        mInRange(value, low, high, field);
    }
    // Only 1 gives true; a byte of 2 or more gives false and a refusal.
    void mFlag(int at, bool& value, const char* field)
    {
        const int byte = m_bytes[static_cast<std::size_t>(at)];
        value = byte == 1;
        if (m_ok && byte > 1)
            mRefuse(field, std::to_string(byte) + " is neither 0 nor 1");
    }
    void mCall(int at, TCall& value, const char* field)
    {
        value = mGet(at, 4);
        if (m_ok && value != PASS && value != DOUBLE && value != REDOUBLE && !IsBid(value))
            mRefuse(field, std::to_string(value) + " is no call");
    }
    // A rank is one bit, so 8 passes while 12, which is 8 + 4, is refused. The test for values
    // below 1 comes first and keeps 0 and negative numbers away from the bit test.
    void mRank(int at, int& value, const char* field)
    {
        value = mGet(at, 4);
        if (m_ok && (value < 1 || value > ACE || !std::has_single_bit(static_cast<unsigned>(value))))
            mRefuse(field, std::to_string(value) + " is not the bit of one rank (1..4096)");
    }
    // The text ends at the first zero, and whatever follows it inside the field is ignored. A
    // field with no zero at all is refused rather than cut, and the UTF-8 test runs only on a text
    // that did end.
    void mText(int at, int width, std::string& text, const char* field)
    {
        const auto first = m_bytes.begin() + at;
        const auto last = first + width;
        const auto zero = std::find(first, last, std::uint8_t{0});
        text.assign(first, zero);
        if (!m_ok)
            return;
        if (zero == last)
            mRefuse(field, "the text does not end inside its " + std::to_string(width) + " bytes");
        else if (!CUt::mIsUtf8(text))
            mRefuse(field, "the text is not UTF-8");
    }
    void mCheck(bool holds, const char* field, const char* reason)
    {
        if (m_ok && !holds)
            mRefuse(field, reason);
    }
    // Only the first refusal is kept, so the caller learns the earliest rule broken in layout
    // order. The kind is not touched, as mDecode has filled it in already. DecodeProfile calls
    // this directly for the checks it makes itself.
    void mRefuse(std::string field, std::string reason)
    {
        if (!m_ok)
            return;
        m_ok = false;
        m_refusal.m_field = std::move(field);
        m_refusal.m_reason = std::move(reason);
    }

private:
    // Little-endian two's complement, 2 or 4 bytes.
    int mGet(int at, int width) const
    {
        const std::uint32_t bits = CUt::mGetLittleEndian(m_bytes.data() + at, width);
        // Going through 16 bits restores the sign: the bytes FF FF give -1, where the plain number
        // would be 65535.
        if (width == 2)
            return static_cast<std::int16_t>(bits);
        return static_cast<std::int32_t>(bits);
    }
    void mInRange(int value, int low, int high, const char* field)
    {
        if (m_ok && (value < low || value > high))
            mRefuse(field, std::to_string(value) + " lies outside " + std::to_string(low) + ".." + std::to_string(high));
    }

    std::span<const std::uint8_t> m_bytes;
    TOnlineRefusal& m_refusal;
    bool m_ok = true;
};

// ---- The layouts ----

template <class IO, class T>
using Ref = std::conditional_t<std::is_same_v<IO, CWriter>, const T&, T&>;

// The table settings begin at `at` (4 in OM_ROOM_INFO, 8 in OM_SEAT_INFO);
// the duplicate-replay flags and the names lie at the same offsets in both.
template <class IO>
void TableFields(IO& io, Ref<IO, TOmTableSettings> t, int at)
{
    static constexpr const char* kIdFields[4] = {"North's player", "East's player", "South's player", "West's player"};
    for (int seat = 0; seat < 4; ++seat)
        io.mInt(at + 4 * seat, t.m_seatPlayerIds[static_cast<std::size_t>(seat)], kIdFields[seat]);
    io.mFlag(at + 16, t.m_analysisAllowed, "analysis allowed");
    io.mShort(at + 17, t.m_scoringMethod, "scoring method");
    // The ranges of the game settings themselves: a guest plays with the
    // host's settings.
    using namespace NSettingRanges;
    io.mIntIn(at + 19, t.m_dealSourceType, kDealSourceType.m_low, kDealSourceType.m_high, "deal source type");
    io.mIntIn(at + 23, t.m_preferredBestHand, kPreferredBestHand.m_low, kPreferredBestHand.m_high,
              "preferred best hand");
    io.mIntIn(at + 27, t.m_preferredDealer, kPreferredDealer.m_low, kPreferredDealer.m_high, "preferred dealer");
    // These offsets do not move with `at`. With `at` 8 the preferred dealer takes bytes 35 to 38
    // and ends right before this flag; with `at` 4 it ends at 34, and bytes 35 to 38 are a gap
    // that is written as 0 and not read.
    io.mFlag(39, t.m_drInvisible, "duplicate replay invisible");
    io.mFlag(40, t.m_drImmediate, "duplicate replay immediate");
    static constexpr const char* kNameFields[4] = {"North's name", "East's name", "South's name", "West's name"};
    // Four names of 64 bytes fill 41 to 296, so both kinds that share these fields continue at
    // 297.
    for (int seat = 0; seat < 4; ++seat)
        io.mText(41 + 64 * seat, 64, t.m_seatNames[static_cast<std::size_t>(seat)], kNameFields[seat]);
}

// The Fields overloads are told apart by the message type alone: once IO is given, Ref makes the
// second parameter a const reference for the writer and a changeable one for the reader. The
// profile texts end at 297 + 256 = 553, the size in kKinds.
template <class IO>
void Fields(IO& io, Ref<IO, TOmRoomInfo> m)
{
    TableFields<IO>(io, m.m_table, 4);
    static constexpr const char* kFields[4] = {"North's profile text", "East's profile text", "South's profile text",
                                               "West's profile text"};
    for (int seat = 0; seat < 4; ++seat)
        io.mText(297 + 64 * seat, 64, m.m_profileTexts[static_cast<std::size_t>(seat)], kFields[seat]);
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmCall> m)
{
    io.mSeat(4, m.m_seat, "seat");
    // Two bytes only, so the call that follows starts at 10 and is not aligned to 4. The fields
    // are put in byte by byte at these offsets, not copied from a struct, so this does no harm.
    io.mShortIn(8, m.m_callIndex, 0, MAX_CALLS - 1, "call index");
    io.mCall(10, m.m_call, "call");
    io.mInt(14, m.m_moment, "moment");
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmCard> m)
{
    io.mSeat(4, m.m_seat, "seat");
    // Counted from 0, so the thirteen tricks of a deal are 0 to 12.
    io.mShortIn(8, m.m_trickNumber, 0, 12, "trick number");
    io.mShort(10, m.m_place, "place in the trick");
    io.mIntIn(12, m.m_card.suit, CLUBS, SPADES, "suit");
    io.mRank(16, m.m_card.rank, "rank");
    io.mInt(20, m.m_moment, "moment");
}

// Eight bytes, the deal and then the moment, shared by the kinds that carry a mark. Neither may be
// negative: a number with its top bit set reads as negative and is refused.
template <class IO>
void MarkFields(IO& io, int at, Ref<IO, TOmDealMark> m)
{
    io.mIntIn(at, m.m_deal, 0, std::numeric_limits<int>::max(), "deal");
    io.mIntIn(at + 4, m.m_moment, 0, std::numeric_limits<int>::max(), "moment");
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmStartDeal> m)
{
    io.mInt(4, m.m_dealNumber, "deal number");
    io.mFlag(8, m.m_duplicateReplay, "duplicate replay");
    MarkFields<IO>(io, 9, m.m_mark);
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmChat> m)
{
    io.mText(4, 64, m.m_name, "name");
    io.mText(68, 256, m.m_text, "text");
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmReady> m)
{
    io.mSeat(4, m.m_seat, "seat");
    MarkFields<IO>(io, 8, m.m_mark);
}

// The fields that OM_REQUEST and OM_ANSWER have in common, which fill both to their 28 bytes. A
// change here changes both kinds at once.
template <class IO>
void RequestFields(IO& io, Ref<IO, TOmRequestFields> m)
{
    io.mSeat(4, m.m_senderSeat, "sender's seat");
    io.mSeat(8, m.m_requestingSeat, "requesting seat");
    io.mInt(12, m.m_requestKind, "request kind");
    io.mInt(16, m.m_value, "value");
    MarkFields<IO>(io, 20, m.m_mark);
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmRequest> m)
{
    RequestFields<IO>(io, m);
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmAnswer> m)
{
    RequestFields<IO>(io, m);
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmRequestResult> m)
{
    io.mSeat(4, m.m_senderSeat, "sender's seat");
    io.mInt(8, m.m_result, "result");
    io.mSeat(12, m.m_requestingSeat, "requesting seat");
    io.mInt(16, m.m_requestKind, "request kind");
    io.mInt(20, m.m_value, "value");
    // The lower bound is -1, not 0, so -1 passes as a position while -2 is refused.
    io.mIntIn(24, m.m_position, -1, kMaxTablePosition, "position");
    MarkFields<IO>(io, 28, m.m_mark);
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmGuestRequest> m)
{
    io.mSeat(4, m.m_senderSeat, "sender's seat");
    io.mInt(8, m.m_requestKind, "request kind");
    io.mInt(12, m.m_value, "value");
    MarkFields<IO>(io, 16, m.m_mark);
}

// Single fields are checked for their range first, then the checks at the end compare them with
// each other. Those run on values already read, so they must stay below the fields they use.
template <class IO>
void Fields(IO& io, Ref<IO, TOmContract> m)
{
    io.mSeat(4, m.m_senderSeat, "sender's seat");
    io.mIntIn(8, m.m_level, 0, 7, "level");
    io.mIntIn(12, m.m_strain, CLUBS, NOTRUMP, "strain");
    io.mIntIn(16, m.m_doubling, 0, 2, "doubling");
    io.mFlag(20, m.m_ewVulnerable, "East-West vulnerable");
    io.mFlag(21, m.m_nsVulnerable, "North-South vulnerable");
    io.mIntIn(22, m.m_nsTricks, 0, 13, "North-South tricks");
    io.mIntIn(26, m.m_ewTricks, 0, 13, "East-West tricks");
    io.mIntIn(30, m.m_declarer, NORTH, NOBODY, "declarer");
    // Each side may have up to 13, so 7 and 7 pass their own ranges and only this check refuses
    // the 14. A sum below 13 is accepted.
    io.mCheck(m.m_nsTricks + m.m_ewTricks <= 13, "tricks", "the two sides took more than 13 tricks together");
    // Level 0 only with strain 0 and no declarer: a deal passed out.
    io.mCheck(m.m_level > 0 || m.mIsPassedOut(), "level", "level 0 is a contract only when passed out");
    // Together with the check before it this covers both cases: a level of 4 with NOBODY as
    // declarer fails here, while level 0 has already been held to the passed-out form.
    io.mCheck(m.m_level == 0 || m.m_declarer != NOBODY, "declarer", "a contract has a declarer");
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmPlayerArrived> m)
{
    io.mInt(4, m.m_playerId, "player identifier");
    io.mText(8, 64, m.m_name, "name");
}

// The newcomer's identifier comes first, which shifts the table settings to 8. The four ready
// flags take 297 to 300, and the newcomer's name runs from 302 to 365, the last byte of the 366.
template <class IO>
void Fields(IO& io, Ref<IO, TOmSeatInfo> m)
{
    io.mInt(4, m.m_newcomerId, "newcomer's identifier");
    TableFields<IO>(io, m.m_table, 8);
    static constexpr const char* kFields[4] = {"North ready", "East ready", "South ready", "West ready"};
    for (int seat = 0; seat < 4; ++seat)
        io.mFlag(297 + seat, m.m_seatReady[static_cast<std::size_t>(seat)], kFields[seat]);
    io.mFlag(301, m.m_gameInProgress, "game in progress");
    io.mText(302, 64, m.m_newcomerName, "newcomer's name");
}

// The 140 bytes that a sit request and its result share. The request ends here, and the result
// adds one flag at 140, which makes its size 141.
template <class IO>
void SitFields(IO& io, Ref<IO, TOmSitFields> m)
{
    io.mInt(4, m.m_playerId, "player identifier");
    io.mText(8, 64, m.m_name, "name");
    io.mText(72, 64, m.m_profileText, "profile text");
    io.mSeat(136, m.m_seat, "seat");
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmSitRequest> m)
{
    SitFields<IO>(io, m);
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmSitResult> m)
{
    SitFields<IO>(io, m);
    io.mFlag(140, m.m_granted, "granted");
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmReadyState> m)
{
    io.mSeat(4, m.m_seat, "seat");
    io.mFlag(8, m.m_ready, "ready");
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmPlayerLeft> m)
{
    // Read as a plain number, so a value outside the four seats passes the reader here.
    io.mInt(4, m.m_seat, "seat");
    io.mFlag(8, m.m_announce, "announce");
    io.mText(9, 64, m.m_name, "name");
}

template <class IO>
void Fields(IO& io, Ref<IO, TOmPlayRefused> m)
{
    io.mInt(4, m.m_playKind, "kind refused");
    io.mSeat(8, m.m_seat, "seat");
    io.mInt(12, m.m_place, "place");
    io.mInt(16, m.m_moment, "moment");
    // The kind is read as any number and then held to these three, so a refusal naming OM_CHAT,
    // for example, does not decode.
    io.mCheck(m.m_playKind == OM_CALL || m.m_playKind == OM_CARD || m.m_playKind == OM_REQUEST_RESULT,
              "kind refused", "only a call, a card or a take-back carried out at once is refused");
}

// ---- OM_PAIR_PROFILE ----
//
// Its 70 bidding-system values become settings only through the settings
// themselves, and the rest is judged by the profile's own test.

constexpr int kSlotsAt = 8;
// The 70 slot values of 4 bytes start at 8 and end at 8 + 280 = 288, where this one begins.
constexpr int kOpeningRiskinessAt = 288; // the third riskiness value
constexpr int kPreemptingRiskinessAt = 292;
constexpr int kOvercallingRiskinessAt = 296; // the first
constexpr int kLeadsVsSuitAt = 300;
// The offsets fix how many 4-byte values each group may hold: 30 from 300 to 420, 31 from 420 to
// 544, 13 from 544 to 596 and 12 from 604 to 652. A count constant raised beyond that would make a
// group overlap the next one.
constexpr int kLeadsVsNotrumpAt = 420;
constexpr int kSignalsAt = 544;
constexpr int kBiddingLevelAt = 596;
constexpr int kOpeningLeadLevelAt = 600;
constexpr int kPlayLevelsAt = 604;
constexpr int kProfileNameAt = 652;

// The profile's values other than its bidding system, in the order of the
// layout, each group with the name a refusal gives it.
template <class IO>
void ProfileValueFields(IO& io, Ref<IO, CPairProfile> p, int group)
{
    // Any other group number does nothing, so a group added here is handled only after
    // kProfileValueGroups is raised as well.
    switch (group) {
    case 0:
        io.mInt(kOpeningRiskinessAt, p.m_openingRiskiness, "opening riskiness");
        io.mInt(kPreemptingRiskinessAt, p.m_preemptingRiskiness, "preempting riskiness");
        io.mInt(kOvercallingRiskinessAt, p.m_overcallingRiskiness, "overcalling riskiness");
        break;
    case 1:
        for (int i = 0; i < CLeadsAndSignals::kSuitLeadHoldings; ++i)
            io.mInt(kLeadsVsSuitAt + 4 * i, p.m_leadsVsSuit[i], "leads against suit contracts");
        break;
    case 2:
        for (int i = 0; i < CLeadsAndSignals::kNotrumpLeadHoldings; ++i)
            io.mInt(kLeadsVsNotrumpAt + 4 * i, p.m_leadsVsNotrump[i], "leads against notrump");
        break;
    case 3:
        for (int i = 0; i < CLeadsAndSignals::kSignalTopics; ++i)
            io.mInt(kSignalsAt + 4 * i, p.m_signals[i], "carding");
        break;
    case 4:
        io.mInt(kBiddingLevelAt, p.m_levels.m_biddingLevel, "bidding level");
        io.mInt(kOpeningLeadLevelAt, p.m_levels.m_openingLeadLevel, "opening-lead level");
        for (int i = 0; i < CLevelSettings::kPlayLevelTricks; ++i)
            io.mInt(kPlayLevelsAt + 4 * i, p.m_levels.m_playLevels[i], "play levels");
        break;
    }
}
// Must equal the number of cases in ProfileValueFields, and the names below must stand in the
// order of those cases, because a refusal looks its name up by group number.
constexpr int kProfileValueGroups = 5;
constexpr const char* kProfileGroupNames[kProfileValueGroups] = {
    "riskiness", "leads against suit contracts", "leads against notrump", "carding", "thinking-time levels"};

// Writes the same offsets that DecodeProfile reads; the slot and group loops of the two must be
// changed together. The slots get an empty field name, which the writer ignores.
std::vector<std::uint8_t> EncodeProfile(const TOmPairProfile& m)
{
    CWriter io(OM_PAIR_PROFILE);
    io.mInt(4, m.m_partnership, "partnership");
    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot)
        io.mInt(kSlotsAt + 4 * slot, m.m_profile.m_conventions.mGetSlot(slot), "");
    for (int group = 0; group < kProfileValueGroups; ++group)
        ProfileValueFields<CWriter>(io, m.m_profile, group);
    io.mText(kProfileNameAt, 64, m.m_name, "name");
    return io.mTake();
}

// Fills m step by step, so after a false result m may be partly changed; mDecode passes a local
// profile for that reason. The name is checked first, before any settings are built.
bool DecodeProfile(std::span<const std::uint8_t> bytes, TOmPairProfile& m, TOnlineRefusal& refusal)
{
    CReader io(bytes, refusal);
    io.mInt(4, m.m_partnership, "partnership");
    io.mText(kProfileNameAt, 64, m.m_name, "name");
    if (!io.mOk())
        return false;

    // The settings take the values in passes, as a profile file's block;
    // they must end up holding exactly the values sent.
    std::vector<std::pair<int, int>> slots;
    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot) {
        int value = 0;
        io.mInt(kSlotsAt + 4 * slot, value, "");
        slots.emplace_back(slot, value);
    }
    CConventionSettings conventions;
    std::string why;
    // An exception does not refuse the message by itself. Its text is kept for the reason, and the
    // comparison below decides from what the settings really hold.
    try {
        conventions.mSetSlotsInPasses(slots);
    } catch (const std::exception& e) {
        why = e.what();
    }
    // Compares every slot with the value sent, so a value that was dropped or altered is caught
    // even without an exception. If 5 was sent and the slot holds 0 afterwards, the refusal names
    // that slot and the value 5, followed by the exception's text if there was one.
    for (const auto& [slot, value] : slots) {
        if (conventions.mGetSlot(slot) != value) {
            io.mRefuse("bidding-system slot " + std::to_string(slot) + " (" +
                           std::string(CConventionSettings::mGetSlotName(slot)) + ")",
                       "the settings refuse the value " + std::to_string(value) + (why.empty() ? "" : ": " + why));
            return false;
        }
    }
    // Starts from a newly built profile, so groups not read yet hold their initial values while
    // the earlier ones are tested.
    m.m_profile = CPairProfile();
    m.m_profile.m_conventions = conventions;
    // One group at a time, so that the profile's own test names the group
    // that fails it.
    for (int group = 0; group < kProfileValueGroups; ++group) {
        ProfileValueFields<CReader>(io, m.m_profile, group);
        // The test sees the whole profile after each group, and a failure is put down to the group
        // just read. Group 2, for instance, is tested with groups 0 and 1 as sent and with 3 and 4
        // still at their initial values.
        if (!m.m_profile.mIsValid()) {
            io.mRefuse(kProfileGroupNames[group], "the profile refuses these values");
            return false;
        }
    }
    return io.mOk();
}

// The type's own kKind chooses the buffer size and the first 4 bytes, so it has to be the kind
// whose row in kKinds fits the type's layout.
template <class T>
std::vector<std::uint8_t> Encode(const T& message)
{
    CWriter io(T::kKind);
    Fields<CWriter>(io, message);
    return io.mTake();
}

// Reads into a fresh object and moves it into the variant only when every check has passed, so a
// refused message leaves the caller's old one alone.
template <class T>
bool Decode(std::span<const std::uint8_t> bytes, TOnlineMessage& message, TOnlineRefusal& refusal)
{
    T read;
    CReader io(bytes, refusal);
    Fields<CReader>(io, read);
    if (!io.mOk())
        return false;
    message = std::move(read);
    return true;
}

} // namespace

// The 0 for an unknown kind is what mDecode tests for, so no row in kKinds may have size 0.
int COnlineMessages::mSize(int kind)
{
    const TKindInfo* info = FindKind(kind);
    return info ? info->m_size : 0;
}

std::string COnlineMessages::mKindName(int kind)
{
    const TKindInfo* info = FindKind(kind);
    return info ? info->m_name : "kind " + std::to_string(kind);
}

// COnlineMessageQueue::mAppend uses this too, on messages of any length, so fewer than 4 bytes
// must give 0 and not be read. The kind is not checked against the table here.
int COnlineMessages::mKindOf(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 4)
        return 0;
    return static_cast<std::int32_t>(CUt::mGetLittleEndian(bytes.data(), 4));
}

std::vector<std::uint8_t> COnlineMessages::mEncode(const TOnlineMessage& message)
{
    return std::visit(
        [](const auto& m) -> std::vector<std::uint8_t> {
            using T = std::decay_t<decltype(m)>;
            // The choice must be made at compile time: there is no Fields overload for
            // TOmPairProfile, so an ordinary if would not compile for that type.
            if constexpr (std::is_same_v<T, TOmPairProfile>)
                return EncodeProfile(m);
            else
                return Encode(m);
        },
        message);
}

// The order of the tests matters: the kind needs 4 bytes, the expected size needs a known kind,
// and the reader needs the exact size. On success the refusal holds the kind with an empty field
// and reason; on false the message is as it was.
bool COnlineMessages::mDecode(std::span<const std::uint8_t> bytes, TOnlineMessage& message, TOnlineRefusal& refusal)
{
    const int kind = mKindOf(bytes);
    refusal = TOnlineRefusal{kind, "", ""};
    if (bytes.size() < 4) {
        refusal.m_field = "kind";
        refusal.m_reason = std::to_string(bytes.size()) + " bytes hold no kind";
        return false;
    }
    const int size = mSize(kind);
    if (size == 0) {
        refusal.m_field = "kind";
        refusal.m_reason = std::to_string(kind) + " is no kind of the table's";
        return false;
    }
    // The length must match exactly, so a longer message is refused like a shorter one. An OM_CALL
    // of 17 bytes gives the reason "17 bytes where OM_CALL has 18".
    if (static_cast<int>(bytes.size()) != size) {
        refusal.m_field = "length";
        refusal.m_reason = std::to_string(bytes.size()) + " bytes where " + mKindName(kind) + " has " +
                           std::to_string(size);
        return false;
    }
    switch (kind) {
    case OM_ROOM_INFO:
        return Decode<TOmRoomInfo>(bytes, message, refusal);
    case OM_CALL:
        return Decode<TOmCall>(bytes, message, refusal);
    case OM_CARD:
        return Decode<TOmCard>(bytes, message, refusal);
    case OM_START_DEAL:
        return Decode<TOmStartDeal>(bytes, message, refusal);
    case OM_CHAT:
        return Decode<TOmChat>(bytes, message, refusal);
    case OM_READY:
        return Decode<TOmReady>(bytes, message, refusal);
    case OM_PAIR_PROFILE: {
        // A local profile, because DecodeProfile may fail after it has filled part of it.
        TOmPairProfile profile;
        if (!DecodeProfile(bytes, profile, refusal))
            return false;
        message = std::move(profile);
        return true;
    }
    case OM_REQUEST:
        return Decode<TOmRequest>(bytes, message, refusal);
    case OM_ANSWER:
        return Decode<TOmAnswer>(bytes, message, refusal);
    case OM_REQUEST_RESULT:
        return Decode<TOmRequestResult>(bytes, message, refusal);
    case OM_GUEST_REQUEST:
        return Decode<TOmGuestRequest>(bytes, message, refusal);
    case OM_CONTRACT:
        return Decode<TOmContract>(bytes, message, refusal);
    case OM_PLAYER_ARRIVED:
        return Decode<TOmPlayerArrived>(bytes, message, refusal);
    case OM_SEAT_INFO:
        return Decode<TOmSeatInfo>(bytes, message, refusal);
    case OM_SIT_REQUEST:
        return Decode<TOmSitRequest>(bytes, message, refusal);
    case OM_SIT_RESULT:
        return Decode<TOmSitResult>(bytes, message, refusal);
    case OM_READY_STATE:
        return Decode<TOmReadyState>(bytes, message, refusal);
    case OM_PLAYER_LEFT:
        return Decode<TOmPlayerLeft>(bytes, message, refusal);
    case OM_PLAY_REFUSED:
        return Decode<TOmPlayRefused>(bytes, message, refusal);
    }
    // Each kind in kKinds has a case above, so this is reached only if a row is added there
    // without a case here; the refusal then carries the kind but no field or reason.
    return false;
}
