// Messages from other computers at an online table, as any bytes, through
// the receive path, the queue and the buffers of calls and cards. A message
// is queued only when it reads as its kind, and the queue hands back exactly
// what it took, in order; what it hands back reads again, and writing it
// out gives bytes that read back to the same. The buffers keep the first
// call (or card) for each seat and place, at most 64 of each, and hand each
// over once. The names the messages carry are judged as a hello's would be.
//
// Input: one byte choosing host or guest, then messages, each a 2-byte
// length, a byte for the sender's identifier, and the bytes.

#include "deals/OnlineNames.h"
#include "deals/OnlineSession.h"
#include "fuzz/FuzzSettings.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

using fuzz::Require;

namespace {

using TBytes = std::vector<std::uint8_t>;

using fuzz::TSettings;

void CheckReadsBack(const TBytes& bytes)
{
    TOnlineMessage message;
    TOnlineRefusal refusal;
    Require(COnlineMessages::mDecode(bytes, message, refusal));
    const TBytes written = COnlineMessages::mEncode(message);
    Require(written.size() == bytes.size());
    TOnlineMessage again;
    Require(COnlineMessages::mDecode(written, again, refusal));
    Require(COnlineMessages::mEncode(again) == written);
}

// A name trimmed once is trimmed; it looks like itself, trimmed or not,
// and with a character that draws nothing before it; a name not refused
// has nothing to trim.
void CheckName(const std::string& name)
{
    const std::string trimmed = NOnlineNames::mTrimmed(name);
    Require(NOnlineNames::mTrimmed(trimmed) == trimmed);
    Require(NOnlineNames::mLookAlike(name, trimmed));
    Require(NOnlineNames::mLookAlike("\u200D" + name, name));
    Require(!NOnlineNames::mHelloRefusal(name, {trimmed}, {}).empty());
    if (NOnlineNames::mRefusal(name).empty())
        Require(trimmed == name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TSettings settings;
    if (size == 0)
        return 0;
    COnlineSession session(settings.m_game, settings.m_gui);
    session.mSetLog([](const std::string& line) { Require(!line.empty()); });
    session.m_isHost = (data[0] & 1) != 0;
    session.m_hostPlayerId = 1;
    session.m_myPlayerId = session.m_isHost ? 1 : 2;

    std::vector<TBytes> queued;
    std::vector<TBytes> popped;
    const auto pop = [&] {
        TBytes bytes;
        std::uint32_t sender = 0;
        const int kind = session.m_queue.mFrontKind();
        Require(session.m_queue.mPop(bytes, &sender));
        Require(COnlineMessages::mKindOf(bytes) == kind);
        popped.push_back(std::move(bytes));
    };
    std::size_t at = 1;
    while (at + 3 <= size) {
        const std::size_t length = std::min<std::size_t>(data[at] | (data[at + 1] << 8), size - at - 3);
        const std::uint32_t sender = data[at + 2];
        const TBytes bytes(data + at + 3, data + at + 3 + length);
        at += 3 + length;
        if (session.m_queue.mIsFull())
            pop();
        const int before = session.m_queue.mCount();
        const auto receipt = session.mReceive(sender, bytes);
        Require(session.m_queue.mCount() == before + (receipt == COnlineSession::kQueued ? 1 : 0));
        if (receipt == COnlineSession::kQueued)
            queued.push_back(bytes);
    }
    while (!session.m_queue.mIsEmpty())
        pop();
    Require(popped == queued);

    // The buffers against a model: the first of each seat and place is kept
    // while there is room.
    std::map<std::pair<int, int>, TCall> calls;
    std::map<std::pair<int, int>, TCard> cards;
    for (const TBytes& bytes : popped) {
        CheckReadsBack(bytes);
        TOnlineMessage message;
        TOnlineRefusal refusal;
        COnlineMessages::mDecode(bytes, message, refusal);
        if (const auto* chat = std::get_if<TOmChat>(&message))
            CheckName(chat->m_name);
        if (const auto* call = std::get_if<TOmCall>(&message)) {
            const auto key = std::pair{call->m_seat, call->m_callIndex};
            const bool room = calls.count(key) > 0 || calls.size() < COnlineSession::kPlaySlots;
            Require(session.mStoreReceivedCall(*call) == room);
            calls.emplace(key, call->m_call);
        } else if (const auto* card = std::get_if<TOmCard>(&message)) {
            const auto key = std::pair{card->m_seat, card->m_trickNumber};
            const bool room = cards.count(key) > 0 || cards.size() < COnlineSession::kPlaySlots;
            Require(session.mStoreReceivedCard(*card) == room);
            cards.emplace(key, card->m_card);
        }
    }
    for (const auto& [key, expected] : calls) {
        TCall call = NO_CALL;
        Require(session.mTakeReceivedCall(key.first, key.second, call) && call == expected);
        Require(!session.mTakeReceivedCall(key.first, key.second, call));
    }
    for (const auto& [key, expected] : cards) {
        TCard card;
        Require(session.mTakeReceivedCard(key.first, key.second, card) && card == expected);
        Require(!session.mTakeReceivedCard(key.first, key.second, card));
    }
    return 0;
}
