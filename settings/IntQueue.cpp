#include "settings/IntQueue.h"

#include <stdexcept>

CIntQueue::CIntQueue(const CIntQueue& other) { *this = other; }

CIntQueue& CIntQueue::operator=(const CIntQueue& other)
{
    if (&other == this)
        return *this;
    mClear();
    for (const SNode* node = other.m_first.get(); node; node = node->next.get())
        mPush(node->value);
    return *this;
}

// Nodes are freed one at a time: letting each node's pointer free the next
// would recurse once per node and could overflow the stack on a long list.
CIntQueue::~CIntQueue() { mClear(); }

void CIntQueue::mPush(int value)
{
    auto node = std::make_unique<SNode>();
    node->value = value;
    SNode* const added = node.get();
    if (m_last)
        m_last->next = std::move(node);
    else
        m_first = std::move(node);
    m_last = added;
    ++m_count;
}

int CIntQueue::mPop()
{
    if (!m_first)
        throw std::out_of_range("CIntQueue::mPop");
    const int value = m_first->value;
    m_first = std::move(m_first->next);
    if (!m_first)
        m_last = nullptr;
    --m_count;
    return value;
}

void CIntQueue::mClear()
{
    while (m_first)
        m_first = std::move(m_first->next);
    m_last = nullptr;
    m_count = 0;
}
