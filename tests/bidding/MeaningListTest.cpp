/*
 * Checks how a list of alternative CMeaning records is narrowed, paired, merged and split. The
 * helpers build records and lists, the call under test changes or summarises a list, and the
 * result is compared with one built by hand. Expected survivors come from Narrowed, which runs the
 * record's own mRestrict, so these tests rest on that method and add the list's part: which
 * alternatives stay, and in what order. Narrowing keeps the alternatives without contradictions,
 * or, when there are none, those with the lowest count.
 */
#include "bidding/MeaningList.h"

#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A record known only by its total points, and the same record as a list
// narrowed by a restriction would leave it.
CMeaning Tp(int min, int max)
{
    CMeaning m;
    m.m_tpRange = TRange(min, max);
    return m;
}

// Takes the record by value, so the caller's copy stays as it was and can serve again in the next
// expected list.
CMeaning Narrowed(CMeaning m, const CMeaning& by)
{
    m.mRestrict(by);
    return m;
}

CMeaning LongSuit(TSuit suit, int min)
{
    CMeaning m;
    // Only the minimum is set; the maximum keeps the default of 13, so five hearts or more stay
    // possible.
    m.m_lengthRanges[suit].m_min = min;
    m.m_shownStrains[suit] = true;
    return m;
}

CMeaningList List(std::initializer_list<CMeaning> alternatives)
{
    CMeaningList list;
    for (const CMeaning& m : alternatives)
        list.mAdd(m);
    return list;
}

} // namespace

TEST(MeaningList, RestrictingAnEmptyOrSingleListAlwaysKeepsARecord)
{
    CMeaningList empty;
    // An empty list has nothing to narrow and takes over the restriction itself as its one record.
    empty.mRestrict(Tp(12, 14));
    EXPECT_EQ(empty, List({Tp(12, 14)}));

    CMeaningList single = List({Tp(20, 25)});
    // A lone alternative stays even when it conflicts. 20-25 against 10-15 collapses to its own
    // nearer end, 20, and the count rises by 20 - 15 = 5.
    single.mRestrict(Tp(10, 15));
    ASSERT_EQ(single.mSize(), 1);
    EXPECT_EQ(single[0].m_tpRange, TRange(20, 20));
    EXPECT_EQ(single[0].mGetContradictions(), 5);
}

TEST(MeaningList, RestrictingKeepsTheCleanAlternativesOrTheLeastContradicted)
{
    const CMeaning r = Tp(12, 14);
    struct Case { const char* name; std::initializer_list<CMeaning> in; std::initializer_list<CMeaning> out; };
    // Against 12-14, a misses by 15 - 14 = 1 and c by 12 - 10 = 2, while b overlaps and becomes
    // 12-13 and clean2 becomes 13-14. One clean alternative is enough to drop a, although a misses
    // by just one point.
    const CMeaning a = Tp(15, 16), b = Tp(10, 13), c = Tp(6, 10), far = Tp(19, 30), clean2 = Tp(13, 20);
    for (const Case k : {Case{"only B clean", {a, b, c}, {Narrowed(b, r)}},
                         // A' and C' miss by 2, B' by 5: the closest survive.
                         Case{"none clean, ties kept", {Tp(16, 20), far, Tp(0, 10)},
                              {Narrowed(Tp(16, 20), r), Narrowed(Tp(0, 10), r)}},
                         Case{"first contradicted", {a, b}, {Narrowed(b, r)}},
                         Case{"second contradicted", {b, a}, {Narrowed(b, r)}},
                         Case{"several clean in order", {clean2, a, b}, {Narrowed(clean2, r), Narrowed(b, r)}}}) {
        CMeaningList list = List(k.in);
        list.mRestrict(r);
        EXPECT_EQ(list, List(k.out)) << k.name;
    }
    CMeaningList tie = List({Tp(16, 20), far, Tp(0, 10)});
    tie.mRestrict(r);
    ASSERT_EQ(tie.mSize(), 2);
    EXPECT_EQ(tie[0].mGetContradictions(), 2);
    EXPECT_EQ(tie[1].mGetContradictions(), 2);
}

TEST(MeaningList, UnlinkedRestrictionLeavesThePointLinkAlone)
{
    CMeaning hcp;
    hcp.m_hcpRange = TRange(12, 14);
    CMeaningList linked = List({Tp(0, 10), Tp(0, 9)});
    CMeaningList unlinked = linked;
    // With the link, 12 high-card points meet a total of at most 10, which costs 2 on each of the
    // two ranges, 4 in all. The 0-9 alternative costs 3 on each, 6 in all, and is dropped.
    linked.mRestrict(hcp);
    unlinked.mRestrictUnlinked(hcp);
    // Linked, both alternatives conflict and the nearer one survives;
    // unlinked, both stay clean.
    ASSERT_EQ(linked.mSize(), 1);
    EXPECT_EQ(linked[0].m_tpRange, TRange(10, 10));
    ASSERT_EQ(unlinked.mSize(), 2);
    EXPECT_EQ(unlinked[1].m_hcpRange, TRange(12, 14));
    EXPECT_EQ(unlinked[1].mGetContradictions(), 0);
}

// A reading may allow total points below the high cards; what the seat has
// shown keeps them at least the high cards, whichever call comes first.
TEST(MeaningList, ShownRecordsKeepTotalPointsAtLeastTheHighCards)
{
    CMeaning reading;
    reading.m_hcpRange = TRange(12, 37);
    reading.m_tpRange = TRange(10, 37);
    for (const bool first : {true, false}) {
        CMeaningList shown = first ? CMeaningList() : List({Tp(8, 20)});
        // With 2 as the second argument the link alone would allow a total of 10, two below the 12
        // high-card points, but the stored record is raised to 12. An empty list takes 12-37 from
        // the reading; the earlier 8-20 keeps its own maximum and ends at 12-20.
        shown.mNarrowShownByCall(List({reading}), 2);
        ASSERT_EQ(shown.mSize(), 1);
        EXPECT_EQ(shown[0].m_tpRange, TRange(12, first ? 37 : 20));
        EXPECT_EQ(shown[0].mGetContradictions(), 0);
    }
    // A count that never falls below the high cards leaves the readings as
    // they come.
    CMeaningList plain;
    plain.mNarrowShownByCall(List({reading}), 0);
    EXPECT_EQ(plain[0].m_tpRange, TRange(10, 37));
}

TEST(MeaningList, RestrictingByAListPairsEveryAlternative)
{
    const CMeaning a = LongSuit(HEARTS, 5), b = LongSuit(SPADES, 5);
    const CMeaning x = Tp(6, 9), y = Tp(10, 12);
    CMeaningList list = List({a, b});
    // The list's own alternatives form the outer order and the argument's the inner one: a with x,
    // a with y, then b with x, b with y. Equality of lists depends on that order.
    list.mRestrictByList(List({x, y}));
    EXPECT_EQ(list, List({Narrowed(a, x), Narrowed(a, y), Narrowed(b, x), Narrowed(b, y)}));

    // A clean pair drops the contradicted ones; none clean keeps the nearest.
    CMeaningList pruned = List({Tp(6, 9), Tp(15, 17)});
    // The four pairs miss by 1, 7, 3 and 0. The last is clean, 15-17 with 16-20 giving 16-17, and
    // it alone remains.
    pruned.mRestrictByList(List({Tp(10, 12), Tp(16, 20)}));
    EXPECT_EQ(pruned, List({Narrowed(Tp(15, 17), Tp(16, 20))}));
    CMeaningList nearest = List({Tp(6, 8), Tp(20, 22)});
    // Here the pairs miss by 2, 6, 8 and 5, so the first is the nearest and the result is the
    // single value 8 with a count of 2.
    nearest.mRestrictByList(List({Tp(10, 12), Tp(14, 15)}));
    EXPECT_EQ(nearest, List({Narrowed(Tp(6, 8), Tp(10, 12))}));

    CMeaningList byEmpty = List({a, b});
    // The two empty cases are not symmetrical. An empty argument leaves no pairs and empties the
    // list, even a list of one, whereas an empty list further down takes over the argument's
    // alternatives.
    byEmpty.mRestrictByList(CMeaningList());
    EXPECT_TRUE(byEmpty.mIsEmpty());
    CMeaningList singleByEmpty = List({a});
    singleByEmpty.mRestrictByList(CMeaningList());
    EXPECT_TRUE(singleByEmpty.mIsEmpty());

    CMeaningList empty;
    empty.mRestrictByList(List({x, y}));
    EXPECT_EQ(empty, List({x, y}));

    CMeaningList single = List({Tp(20, 25)});
    single.mRestrictByList(List({Tp(10, 15)}));
    EXPECT_EQ(single, List({Narrowed(Tp(20, 25), Tp(10, 15))}));

    CMeaningList self = List({a, b});
    // The argument is the list being rewritten, so all pairs must be formed from the old contents.
    // A record paired with itself comes back unchanged, which leaves a and b at the two ends.
    self.mRestrictByList(self);
    EXPECT_EQ(self, List({a, Narrowed(a, b), Narrowed(b, a), b}));
}

TEST(MeaningList, HullCoversEveryAlternative)
{
    EXPECT_EQ(CMeaningList().mGetHull(), CMeaning());
    EXPECT_EQ(List({Tp(12, 14)}).mGetHull(), Tp(12, 14));

    CMeaning first = Tp(12, 14);
    // The counts 1, 2 and 4 add up to 7 only if each alternative is counted exactly once. The
    // notrump flag is set on the first record alone and still reaches the hull, whereas a suit
    // flag needs all the records.
    first.m_contradictions = 1;
    first.m_shownStrains[NOTRUMP] = true;
    first.m_shownStrains[HEARTS] = true;
    CMeaning second = Tp(18, 19);
    second.m_contradictions = 2;
    second.m_shownStrains[HEARTS] = true;
    CMeaning third = Tp(15, 15);
    third.m_contradictions = 4;
    third.m_shownStrains[HEARTS] = true;
    const CMeaning hull = List({first, second, third}).mGetHull();
    EXPECT_EQ(hull.m_tpRange, TRange(12, 19));
    EXPECT_EQ(hull.mGetContradictions(), 7);
    EXPECT_TRUE(hull.m_shownStrains[HEARTS]);
    EXPECT_TRUE(hull.m_shownStrains[NOTRUMP]);
}

TEST(MeaningList, AddingAndSettingKeepTheOrder)
{
    const CMeaning a = Tp(1, 1), b = Tp(2, 2), c = Tp(3, 3);
    CMeaningList list = List({a});
    list.mAddList(List({b, c})).mAdd(a);
    EXPECT_EQ(list, List({a, b, c, a}));
    // Adding a list to itself must stop at the length it had at the start: 4 alternatives become
    // 8.
    list.mAddList(list);
    EXPECT_EQ(list.mSize(), 8);

    CMeaningList three = List({a, b, c});
    three.mSetSingle(c);
    EXPECT_EQ(three, List({c}));
    CMeaningList fromOwn = List({a, b, c});
    // The argument is taken from the list that is being replaced, so its value must outlast the
    // removal of the old alternatives.
    fromOwn.mSetSingle(fromOwn[2]);
    EXPECT_EQ(fromOwn, List({c}));
    CMeaningList empty;
    empty.mSetSingle(b);
    EXPECT_EQ(empty, List({b}));

    list.mClear();
    EXPECT_TRUE(list.mIsEmpty());
    three.mAdd(a);
    CMeaningList::mDestroy(three);
    EXPECT_TRUE(three.mIsEmpty());
}

TEST(MeaningList, RecordOperationsRunOnEveryAlternative)
{
    CMeaning fourHearts;
    fourHearts.m_lengthRanges[HEARTS].m_min = 4;
    CMeaningList list = List({fourHearts, fourHearts, Tp(14, 37)});
    // The result is the number of alternatives visited, not of suits marked: the third record has
    // no long suit and still counts.
    EXPECT_EQ(list.mMarkShownSuits(), 3);
    EXPECT_TRUE(list[1].m_shownStrains[HEARTS]);
    EXPECT_EQ(list.mAdjustPointRanges(), 3);
    EXPECT_EQ(list[2].m_hcpRange.m_min, 12);
    EXPECT_EQ(CMeaningList().mAdjustPointRanges(), 0);
}

TEST(MeaningList, IndexingOutsideTheListThrows)
{
    CMeaningList list = List({Tp(1, 2)});
    EXPECT_EQ(list[0].m_tpRange, TRange(1, 2));
    EXPECT_OUT_OF_RANGE(list[1], "CMeaningList::operator[]");
    EXPECT_OUT_OF_RANGE(list[-1], "CMeaningList::operator[]");
    // A constant list must check its index in the same way as a changeable one.
    const CMeaningList& constant = list;
    EXPECT_OUT_OF_RANGE(constant[1], "CMeaningList::operator[]");
}

TEST(MeaningList, FactorSplitsWhatIsSharedFromWhatDiffers)
{
    CMeaning common = Tp(10, 12);
    common.m_shownStrains[SPADES] = true;
    common.m_aceMark[CLUBS] = -1;
    CMeaning five = common;
    five.m_lengthRanges[SPADES] = TRange(5, 5);
    five.m_contradictions = 3;
    CMeaning six = common;
    six.m_lengthRanges[SPADES] = TRange(6, 13);

    // The first record holds the fields on which all alternatives agree, and one record for each
    // alternative follows in list order with just the fields that differ. Two alternatives
    // therefore give three records.
    const CMeaningList factored = List({five, six}).mFactor();
    ASSERT_EQ(factored.mSize(), 3);
    CMeaning shared = common;
    EXPECT_EQ(factored[0], shared);
    CMeaning first;
    first.m_lengthRanges[SPADES] = TRange(5, 5);
    CMeaning second;
    second.m_lengthRanges[SPADES] = TRange(6, 13);
    EXPECT_EQ(factored[1], first);
    EXPECT_EQ(factored[2], second);

    // A field that differs anywhere goes to every alternative's record.
    CMeaning other = six;
    // The first two alternatives still agree on 10-12, but one different total is enough to take
    // the field out of the shared record, which falls back to the default, and to write it into
    // all three others.
    other.m_tpRange = TRange(10, 11);
    const CMeaningList three = List({five, six, other}).mFactor();
    ASSERT_EQ(three.mSize(), 4);
    EXPECT_EQ(three[0].m_tpRange, CMeaning().m_tpRange);
    EXPECT_EQ(three[1].m_tpRange, TRange(10, 12));
    EXPECT_EQ(three[3].m_tpRange, TRange(10, 11));
    EXPECT_TRUE(three[0].m_shownStrains[SPADES]);

    // A single alternative is not split into a shared and a remaining part, and an empty list
    // gains no shared record.
    EXPECT_EQ(List({five}).mFactor(), List({five}));
    EXPECT_TRUE(CMeaningList().mFactor().mIsEmpty());
}
