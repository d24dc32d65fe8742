#pragma once

// The messages received at an online table, in arrival order, until the
// session's message processing takes them one at a time. The receive path
// appends each message that passed its checks, with the identifier of the
// player who sent it (as the connection stamped it); entry 0 is always the
// oldest. A full queue takes nothing more: the receive path stops reading
// until a pop makes room, so no message is ever dropped here.
//
// On the host an entry may be taken before its turn: the host decides for
// good to accept it (and passes it on to the other guests) while it still
// waits here for the host's table to act on it. The entries taken are
// always the oldest ones: taking goes from the front and stops at the
// first entry not taken.

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

class COnlineMessageQueue {
public:
    static constexpr int kCapacity = 128;

    bool mIsEmpty() const;
    bool mIsFull() const;
    int mCount() const;
    // Of entry 0; 0 when the queue is empty.
    int mFrontSize() const;
    int mFrontKind() const;
    std::uint32_t mFrontSender() const;

    // Appends the message (its kind is its first 4 bytes, 0 when it has
    // fewer); false, and nothing kept, when the queue is full.
    bool mAppend(std::span<const std::uint8_t> message, std::uint32_t sender);
    // Removes entry 0 and hands over its bytes (and its sender's identifier,
    // and whether it was taken before its turn, when asked); an empty queue
    // leaves them alone and returns false.
    bool mPop(std::vector<std::uint8_t>& destination, std::uint32_t* sender = nullptr, bool* taken = nullptr);

    // Walks the entries from the oldest: the judge sees those taken before
    // (takenBefore set; what it answers changes nothing), then each entry
    // not taken yet, which it takes when it can decide it for good now; the
    // first one it does not take ends the walk. The entries taken now, in
    // queue order.
    struct TTaken {
        std::vector<std::uint8_t> m_bytes;
        std::uint32_t m_sender = 0;
    };
    using TJudge = std::function<bool(std::span<const std::uint8_t> message, std::uint32_t sender, bool takenBefore)>;
    std::vector<TTaken> mTakeFromFront(const TJudge& judge);
    // Whether the entry (0 the oldest) has been taken before its turn.
    bool mIsTaken(int index) const;
    // Whether any entry passes the test, looked at from the oldest.
    using TTest = std::function<bool(std::span<const std::uint8_t> message, std::uint32_t sender)>;
    bool mAny(const TTest& test) const;

private:
    struct TEntry {
        std::vector<std::uint8_t> m_bytes;
        int m_kind = 0;
        int m_size = 0;
        std::uint32_t m_sender = 0;
        bool m_taken = false; // taken before its turn
    };

    // The receive path may run on another thread than the one that pops.
    mutable std::mutex m_lock;
    std::array<TEntry, kCapacity> m_entries;
    int m_last = -1; // the index of the last entry in use
};
