/*
 * A singly linked list of score entries in which each node owns the next, with a count and one
 * built-in reading cursor. Entries are added and removed at the head only. To walk the list, call
 * mRewind, then mCurrent and mAdvance until mAtEnd; the cursor points into the nodes without
 * owning them, so removals have to keep it valid.
 */
#include "analysis/ScoreEntryQueue.h"

#include <stdexcept>

CScoreEntryQueue::CScoreEntryQueue(const CScoreEntryQueue& other) { *this = other; }

CScoreEntryQueue& CScoreEntryQueue::operator=(const CScoreEntryQueue& other)
{
    // Assigning a list to itself keeps its cursor where it is.
    if (this == &other)
        return *this;
    // Build the copy first, in the same order, so a failure leaves this list
    // as it was.
    std::unique_ptr<TNode> head;
    // Points at the link to fill next, so nodes are appended in order without walking the copy
    // again.
    std::unique_ptr<TNode>* tail = &head;
    for (const TNode* node = other.m_Head.get(); node; node = node->m_Next.get()) {
        *tail = std::make_unique<TNode>(TNode{node->m_Entry, nullptr});
        tail = &(*tail)->m_Next;
    }
    mClear();
    m_Head = std::move(head);
    m_Count = other.m_Count;
    // The copy starts at its own head, wherever the other list's cursor stands.
    m_Cursor = m_Head.get();
    return *this;
}

CScoreEntryQueue::~CScoreEntryQueue() { mClear(); }

// The cursor is left alone: a walk under way does not see the new head, and an empty list stays at
// its end until mRewind.
void CScoreEntryQueue::mPushFront(const TScoreEntry& entry)
{
    m_Head = std::make_unique<TNode>(TNode{entry, std::move(m_Head)});
    ++m_Count;
}

TScoreEntry CScoreEntryQueue::mPop()
{
    if (!m_Head)
        throw std::out_of_range("CScoreEntryQueue::mPop()");
    const TScoreEntry entry = m_Head->m_Entry;
    // A cursor on the head moves on first, or it would point to a destroyed node.
    if (m_Cursor == m_Head.get())
        m_Cursor = m_Head->m_Next.get();
    m_Head = std::move(m_Head->m_Next);
    --m_Count;
    return entry;
}

void CScoreEntryQueue::mPopAll() { mClear(); }

void CScoreEntryQueue::mClear()
{
    // One node at a time: a long list must not unwind recursively.
    while (m_Head)
        m_Head = std::move(m_Head->m_Next);
    m_Count = 0;
    m_Cursor = nullptr;
}

void CScoreEntryQueue::mRewind() { m_Cursor = m_Head.get(); }

void CScoreEntryQueue::mAdvance()
{
    if (m_Cursor)
        m_Cursor = m_Cursor->m_Next.get();
}

TScoreEntry CScoreEntryQueue::mCurrent() const
{
    if (!m_Cursor)
        throw std::out_of_range("CScoreEntryQueue::mCurrent()");
    return m_Cursor->m_Entry;
}

bool CScoreEntryQueue::mAtEnd() const { return m_Cursor == nullptr; }

int CScoreEntryQueue::mCount() const { return m_Count; }

// Compares entries and their order; cursor positions do not count.
bool operator==(const CScoreEntryQueue& a, const CScoreEntryQueue& b)
{
    if (a.m_Count != b.m_Count)
        return false;
    const CScoreEntryQueue::TNode* x = a.m_Head.get();
    const CScoreEntryQueue::TNode* y = b.m_Head.get();
    for (; x && y; x = x->m_Next.get(), y = y->m_Next.get())
        if (!(x->m_Entry == y->m_Entry))
            return false;
    return x == y;
}
