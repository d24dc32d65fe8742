/*
 * Checks that a new deal source starts with empty numbers and lists, that a copy is independent of
 * its original, and that the kind follows from the stored type and the numbering style.
 */
#include "settings/DealSource.h"

#include <gtest/gtest.h>

namespace {

TEST(DealSourceTest, NewSourceHoldsOnlyItsKind)
{
    CDealSource source(6);
    EXPECT_EQ(source.m_kind, 6);
    EXPECT_EQ(source.m_oldStyleNumber, 0);
    EXPECT_EQ(source.m_newStyleNumber.mToString(), "0");
    EXPECT_EQ(source.m_oldStyleList.mCount(), 0);
    EXPECT_TRUE(source.m_newStyleList.empty());
}

TEST(DealSourceTest, CopyCarriesBothLists)
{
    CDealSource source(12);
    source.m_oldStyleList.mPush(17);
    source.m_newStyleList.emplace_back("N0000-00000-00000-00000-00000-00042");
    CDealSource copy = source;
    // Emptying the original after the copy would show up in the copy if the two shared their
    // lists.
    source.m_oldStyleList.mClear();
    source.m_newStyleList.clear();
    ASSERT_EQ(copy.m_oldStyleList.mCount(), 1);
    EXPECT_EQ(copy.m_oldStyleList.mPop(), 17);
    ASSERT_EQ(copy.m_newStyleList.size(), 1u);
    EXPECT_EQ(copy.m_newStyleList.front().mToString(), "42");
}

TEST(DealSourceTest, KindFollowsTheDealSourceType)
{
    struct Case {
        int type;
        int oldStyleKind;
        int newStyleKind;
    };
    // Types without a kind of their own, such as 5, 6, 8 and -1, fall back to kind 1. Except for
    // kind 0, the new-style kind is the old-style one plus 6: type 7 gives 5 and 11.
    const Case cases[] = {
        {0, 0, 0}, {1, 1, 7}, {2, 2, 8},  {3, 3, 9},   {4, 4, 10},
        {5, 1, 7}, {6, 1, 7}, {7, 5, 11}, {8, 1, 7}, {-1, 1, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDealSource::mKindForType(c.type, false), c.oldStyleKind) << c.type;
        EXPECT_EQ(CDealSource::mKindForType(c.type, true), c.newStyleKind) << c.type;
    }
}

} // namespace
