#pragma once

// A first-in first-out queue of ints, kept as a singly linked list: the
// old-style deal numbers a table is to deal in order. The queue owns its
// nodes; an empty queue has no first and no last node and a count of 0.

#include <memory>

class CIntQueue {
public:
    CIntQueue() = default;
    CIntQueue(const CIntQueue& other);
    CIntQueue& operator=(const CIntQueue& other);
    ~CIntQueue();

    // Appends a value at the end.
    void mPush(int value);
    // Takes the first value out and returns it. Taking from an empty queue
    // is a programming error: std::out_of_range "CIntQueue::mPop".
    int mPop();
    // Frees every node.
    void mClear();
    int mCount() const { return m_count; }

private:
    struct SNode {
        int value = 0;
        std::unique_ptr<SNode> next;
    };

    std::unique_ptr<SNode> m_first;
    SNode* m_last = nullptr; // the node m_first's chain ends in
    int m_count = 0;
};
