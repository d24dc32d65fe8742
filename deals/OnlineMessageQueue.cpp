/*
 * Keeps the waiting messages packed at the start of a fixed array, with m_last as the index of the
 * newest, so -1 means empty. mAppend fills the next slot, mTakeFromFront marks entries while they
 * stay in place, and mPop removes the oldest and shifts the rest down. Each method holds the one
 * lock for its whole run, so an answer such as mIsEmpty may be out of date by the caller's next
 * call.
 */
#include "deals/OnlineMessageQueue.h"

#include "deals/OnlineMessages.h"

#include <utility>

bool COnlineMessageQueue::mIsEmpty() const
{
    std::lock_guard guard(m_lock);
    return m_last < 0;
}

bool COnlineMessageQueue::mIsFull() const
{
    std::lock_guard guard(m_lock);
    return m_last == kCapacity - 1;
}

int COnlineMessageQueue::mCount() const
{
    std::lock_guard guard(m_lock);
    return m_last + 1;
}

int COnlineMessageQueue::mFrontSize() const
{
    std::lock_guard guard(m_lock);
    return m_last < 0 ? 0 : m_entries[0].m_size;
}

int COnlineMessageQueue::mFrontKind() const
{
    std::lock_guard guard(m_lock);
    return m_last < 0 ? 0 : m_entries[0].m_kind;
}

std::uint32_t COnlineMessageQueue::mFrontSender() const
{
    std::lock_guard guard(m_lock);
    return m_last < 0 ? 0 : m_entries[0].m_sender;
}

bool COnlineMessageQueue::mAppend(std::span<const std::uint8_t> message, std::uint32_t sender)
{
    std::lock_guard guard(m_lock);
    if (m_last == kCapacity - 1)
        return false;
    TEntry& entry = m_entries[static_cast<std::size_t>(++m_last)];
    entry.m_bytes.assign(message.begin(), message.end());
    entry.m_kind = COnlineMessages::mKindOf(message);
    entry.m_size = static_cast<int>(message.size());
    entry.m_sender = sender;
    return true;
}

bool COnlineMessageQueue::mPop(std::vector<std::uint8_t>& destination, std::uint32_t* sender, bool* taken)
{
    std::lock_guard guard(m_lock);
    if (m_last < 0)
        return false;
    destination = std::move(m_entries[0].m_bytes);
    if (sender)
        *sender = m_entries[0].m_sender;
    if (taken)
        *taken = m_entries[0].m_taken;
    for (int i = 0; i < m_last; ++i)
        m_entries[static_cast<std::size_t>(i)] = std::move(m_entries[static_cast<std::size_t>(i + 1)]);
    // With three entries (m_last 2), entries 1 and 2 move to 0 and 1 and slot 2 is blanked.
    // mAppend does not set m_taken, so a flag left here would pass to the next message stored in
    // the slot.
    m_entries[static_cast<std::size_t>(m_last)] = TEntry{};
    --m_last;
    return true;
}

// The judge runs with the lock held, and a std::mutex cannot be locked twice by one thread, so a
// judge must not call back into this queue.
std::vector<COnlineMessageQueue::TTaken> COnlineMessageQueue::mTakeFromFront(const TJudge& judge)
{
    std::vector<TTaken> taken;
    std::lock_guard guard(m_lock);
    for (int i = 0; i <= m_last; ++i) {
        TEntry& entry = m_entries[static_cast<std::size_t>(i)];
        if (entry.m_taken) {
            judge(entry.m_bytes, entry.m_sender, true);
            continue;
        }
        if (!judge(entry.m_bytes, entry.m_sender, false))
            break;
        entry.m_taken = true;
        // A copy, because the entry keeps its own bytes until mPop hands them over.
        taken.push_back(TTaken{entry.m_bytes, entry.m_sender});
    }
    return taken;
}

bool COnlineMessageQueue::mIsTaken(int index) const
{
    std::lock_guard guard(m_lock);
    return index >= 0 && index <= m_last && m_entries[static_cast<std::size_t>(index)].m_taken;
}

bool COnlineMessageQueue::mAny(const TTest& test) const
{
    std::lock_guard guard(m_lock);
    for (int i = 0; i <= m_last; ++i) {
        const TEntry& entry = m_entries[static_cast<std::size_t>(i)];
        if (test(entry.m_bytes, entry.m_sender))
            return true;
    }
    return false;
}
