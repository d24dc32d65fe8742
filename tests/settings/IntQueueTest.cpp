#include "settings/IntQueue.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CIntQueue QueueOf(const std::vector<int>& values)
{
    CIntQueue queue;
    for (int v : values)
        queue.mPush(v);
    return queue;
}

std::vector<int> Drain(CIntQueue& queue)
{
    std::vector<int> values;
    while (queue.mCount() > 0)
        values.push_back(queue.mPop());
    return values;
}

TEST(IntQueueTest, PopsInPushOrder)
{
    CIntQueue queue = QueueOf({4, -7, 9});
    EXPECT_EQ(queue.mCount(), 3);
    EXPECT_EQ(queue.mPop(), 4);
    EXPECT_EQ(queue.mCount(), 2);
    queue.mPush(12);
    EXPECT_EQ(Drain(queue), (std::vector<int>{-7, 9, 12}));
}

TEST(IntQueueTest, EmptiedQueueTakesNewValues)
{
    // Popping the only node must forget the last node too, or the next push
    // would hang off a freed node.
    CIntQueue queue = QueueOf({5});
    EXPECT_EQ(queue.mPop(), 5);
    EXPECT_EQ(queue.mCount(), 0);
    queue.mPush(6);
    queue.mPush(7);
    EXPECT_EQ(Drain(queue), (std::vector<int>{6, 7}));

    queue = QueueOf({1, 2});
    queue.mClear();
    EXPECT_EQ(queue.mCount(), 0);
    queue.mPush(3);
    EXPECT_EQ(Drain(queue), (std::vector<int>{3}));
}

TEST(IntQueueTest, PopFromEmptyThrows)
{
    CIntQueue queue;
    EXPECT_OUT_OF_RANGE(queue.mPop(), "CIntQueue::mPop");
    EXPECT_EQ(queue.mCount(), 0);
}

TEST(IntQueueTest, CopiesAreIndependent)
{
    const CIntQueue three = QueueOf({1, 2, 3});
    CIntQueue five = QueueOf({9, 8, 7, 6, 5});
    five = three;
    EXPECT_EQ(five.mCount(), 3);
    five.mPush(4);
    EXPECT_EQ(Drain(five), (std::vector<int>{1, 2, 3, 4}));

    CIntQueue copy(three);
    copy = copy; // self-assignment keeps the values
    EXPECT_EQ(Drain(copy), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(three.mCount(), 3);
}

TEST(IntQueueTest, LongQueueIsFreedWithoutDeepRecursion)
{
    CIntQueue queue;
    for (int i = 0; i < 2'000'000; ++i)
        queue.mPush(i);
    CIntQueue copy(queue);
    EXPECT_EQ(copy.mCount(), 2'000'000);
    // Both are destroyed here; a node-by-node recursion would be two million
    // frames deep.
}

} // namespace
