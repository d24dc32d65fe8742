/*
 * Checks the arithmetic and narrowing of a TRange and, built on them, how a CMeaning record is
 * restricted, widened, adjusted, marked and printed. Restricting intersects what two records state
 * and adds each conflict to a count, while widening gives a record that covers both. The count is
 * what a list of records later uses to choose between alternatives, so the tests fix its exact
 * value as well as the resulting ranges. Several cases pass an object to its own method, which
 * must give the same result as passing a copy.
 */
#include "bidding/Meaning.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

CMeaning WithTp(int min, int max)
{
    CMeaning m;
    m.m_tpRange = TRange(min, max);
    return m;
}

CMeaning WithMinLengths(int c, int d, int h, int s)
{
    CMeaning m;
    // The array is indexed by suit, so the argument order must follow the suit values from CLUBS
    // to SPADES.
    const int mins[4] = {c, d, h, s};
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        m.m_lengthRanges[suit].m_min = mins[suit];
    return m;
}

std::string Text(const CMeaning& m)
{
    std::ostringstream out;
    out << m;
    return out.str();
}

} // namespace

TEST(Range, DefaultsAndArithmetic)
{
    // A bare range runs to 99; the tighter limits of a record's fields are set by CMeaning, not by
    // TRange.
    EXPECT_EQ(TRange(), TRange(0, 99));
    TRange r(12, 14);
    EXPECT_EQ(r + 3, TRange(15, 17));
    // Ranges add end to end, 12 + 8 and 14 + 10, as the least and greatest sum of two independent
    // values.
    EXPECT_EQ(r + TRange(8, 10), TRange(20, 24));
    r += 1;
    EXPECT_EQ(r, TRange(13, 15));
    r += r;
    EXPECT_EQ(r, TRange(26, 30));
}

TEST(Range, NarrowingGivesTheIntersectionOrTheNearestValueAndTheGap)
{
    // On a conflict the range collapses to its own end nearest the other range, never to a value
    // of the other, and the gap is the distance: 5-10 against 12-15 gives 10 and 12 - 10 = 2. The
    // last case is reversed before it starts, so it costs 12 - 10 = 2 and collapses to its maximum
    // although the other range excludes nothing.
    struct Case { TRange own, other, result; int gap; };
    for (const Case c : {Case{{5, 10}, {7, 20}, {7, 10}, 0},
                         {{5, 10}, {12, 15}, {10, 10}, 2},
                         {{5, 10}, {0, 3}, {5, 5}, 2},
                         {{20, 25}, {10, 15}, {20, 20}, 5},
                         {{10, 15}, {20, 25}, {15, 15}, 5},
                         {{12, 10}, {0, 37}, {10, 10}, 2}}) {
        TRange own = c.own;
        EXPECT_EQ(own.mRestrict(c.other), c.gap) << c.own << " by " << c.other;
        EXPECT_EQ(own, c.result) << c.own << " by " << c.other;
    }
}

TEST(Range, NarrowingByItselfEqualsNarrowingByACopy)
{
    // Reversed ranges are included because there a write to one end before the other has been read
    // would change the result when both operands are the same object.
    for (const TRange start : {TRange(3, 8), TRange(9, 4), TRange(7, 7), TRange(-2, -5)}) {
        TRange self = start;
        TRange byCopy = start;
        const TRange copy = start;
        EXPECT_EQ(self.mRestrict(self), byCopy.mRestrict(copy)) << start;
        EXPECT_EQ(self, byCopy) << start;
        self = byCopy = start;
        EXPECT_EQ(self.mRestrictStopper(self), byCopy.mRestrictStopper(copy)) << start;
        EXPECT_EQ(self, byCopy) << start;
    }
    TRange reversed(9, 4);
    EXPECT_EQ(reversed.mRestrict(reversed), 5);
    EXPECT_EQ(reversed, TRange(4, 4));
}

TEST(Range, StopperNarrowingOnlyReportsAConflict)
{
    TRange high(2, 3);
    // The answer is only whether the ranges conflict, not by how much. The maximum would fall to
    // 1, below the minimum of 2, so it is held at 2.
    EXPECT_TRUE(high.mRestrictStopper(TRange(0, 1)));
    EXPECT_EQ(high, TRange(2, 2));
    // A minimum pushed past the maximum ends the narrowing: the other
    // maximum is not looked at.
    TRange low(0, 1);
    EXPECT_TRUE(low.mRestrictStopper(TRange(3, 3)));
    EXPECT_EQ(low, TRange(1, 1));
    TRange overlap(0, 3);
    EXPECT_FALSE(overlap.mRestrictStopper(TRange(2, 2)));
    EXPECT_EQ(overlap, TRange(2, 2));
}

TEST(Meaning, DefaultStatesNothingAndRestrictsNothing)
{
    const CMeaning d;
    EXPECT_EQ(d.m_tpRange, TRange(0, 37));
    EXPECT_EQ(d.m_hcpRange, TRange(0, 37));
    EXPECT_EQ(d.m_tricksX2Range, TRange(0, 26));
    EXPECT_EQ(d.m_lengthRanges[SPADES], TRange(0, 13));
    EXPECT_EQ(d.m_keycardCount, TRange(0, 6));
    EXPECT_EQ(d.m_stopperRanges[CLUBS], TRange(0, 3));
    EXPECT_EQ(d.m_suitHcpRanges[HEARTS], TRange(0, 10));
    EXPECT_EQ(d.m_honourRanges[DIAMONDS], TRange(0, 5));
    EXPECT_FALSE(d.m_shownStrains[NOTRUMP]);
    EXPECT_EQ(d.m_keycardSuit, CMeaning::NO_STRAIN);
    EXPECT_EQ(CMeaning::mDefault(), d);

    CMeaning m;
    // The default record is neutral: its ranges are the widest a record starts with and its marks
    // are 0, so restricting by it neither narrows nor costs anything.
    m.mRestrict(CMeaning());
    EXPECT_EQ(m, d);
    EXPECT_EQ(m.mGetContradictions(), 0);
}

TEST(Meaning, RestrictingCountsHowFarTheRangesMiss)
{
    CMeaning high = WithTp(20, 25);
    // The count is the distance between the nearest ends, 20 - 15 = 5, and is the same from either
    // side. The surviving value differs, since the record being restricted keeps its own end: 20
    // here, 15 below.
    high.mRestrict(WithTp(10, 15));
    EXPECT_EQ(high.m_tpRange, TRange(20, 20));
    EXPECT_EQ(high.mGetContradictions(), 5);

    CMeaning low = WithTp(10, 15);
    low.mRestrict(WithTp(20, 25));
    EXPECT_EQ(low.m_tpRange, TRange(15, 15));
    EXPECT_EQ(low.mGetContradictions(), 5);
}

TEST(Meaning, TotalAndHighCardPointsAreLinkedUnlessUnlinked)
{
    CMeaning hcp;
    hcp.m_hcpRange = TRange(12, 14);

    // The HCP maximum comes down to the total-point maximum, which leaves
    // 12..10; both ranges then collapse to 10 at a cost of 2 each.
    CMeaning linked = WithTp(0, 10);
    linked.mRestrict(hcp);
    EXPECT_EQ(linked.m_hcpRange, TRange(10, 10));
    EXPECT_EQ(linked.m_tpRange, TRange(10, 10));
    EXPECT_EQ(linked.mGetContradictions(), 4);

    CMeaning unlinked = WithTp(0, 10);
    // The two ranges are narrowed separately, so 12-14 high-card points can stand beside a total
    // of 0-10 without any cost.
    unlinked.mRestrictUnlinked(hcp);
    EXPECT_EQ(unlinked.m_hcpRange, TRange(12, 14));
    EXPECT_EQ(unlinked.m_tpRange, TRange(0, 10));
    EXPECT_EQ(unlinked.mGetContradictions(), 0);

    // Without a conflict the link only raises the total-point minimum.
    CMeaning raised = WithTp(0, 20);
    raised.mRestrict(hcp);
    EXPECT_EQ(raised.m_tpRange, TRange(12, 20));
    EXPECT_EQ(raised.mGetContradictions(), 0);

    // A count that can put total points two below the high cards links them
    // two apart: 12 HCP allow 10 total points, 10 total points 12 HCP.
    CMeaning deducted = WithTp(0, 20);
    // The second argument is how far the total may lie below the high cards, so the minimum of 12
    // raises the total only to 10.
    deducted.mRestrict(hcp, 2);
    EXPECT_EQ(deducted.m_tpRange, TRange(10, 20));
    CMeaning capped = WithTp(0, 10);
    // A total of at most 10 now allows 10 + 2 = 12 high-card points. That just meets the minimum
    // of 12, so both ranges shrink to one value without a conflict.
    capped.mRestrict(hcp, 2);
    EXPECT_EQ(capped.m_hcpRange, TRange(12, 12));
    EXPECT_EQ(capped.m_tpRange, TRange(10, 10));
    EXPECT_EQ(capped.mGetContradictions(), 0);
}

TEST(Meaning, MarksAndKeycardSuitMergeOnRestrictAndWiden)
{
    struct Case { int own, other, restricted, conflicts, widened; };
    // A mark of 0 states nothing and gives way to the other record's mark. Opposite marks cost one
    // and the record keeps its own, and widening keeps a mark only where both records hold the
    // same one.
    for (const Case c : {Case{1, -1, 1, 1, 0}, {0, -1, -1, 0, 0}, {1, 0, 1, 0, 0}, {-1, -1, -1, 0, -1}}) {
        CMeaning own;
        CMeaning other;
        own.m_kingMark[HEARTS] = own.m_trumpMark4 = c.own;
        other.m_kingMark[HEARTS] = other.m_trumpMark4 = c.other;
        CMeaning restricted = own;
        restricted.mRestrict(other);
        EXPECT_EQ(restricted.m_kingMark[HEARTS], c.restricted) << c.own << " by " << c.other;
        EXPECT_EQ(restricted.m_trumpMark4, c.restricted) << c.own << " by " << c.other;
        // Each case sets two marks, one per suit and one for trumps, so a conflict is counted
        // twice.
        EXPECT_EQ(restricted.mGetContradictions(), 2 * c.conflicts) << c.own << " by " << c.other;
        CMeaning widened = own;
        widened.mWiden(other);
        EXPECT_EQ(widened.m_kingMark[HEARTS], c.widened) << c.own << " with " << c.other;
        EXPECT_EQ(widened.m_trumpMark4, c.widened) << c.own << " with " << c.other;
    }

    CMeaning hearts;
    hearts.m_keycardSuit = HEARTS;
    CMeaning spades;
    spades.m_keycardSuit = SPADES;
    CMeaning restricted = hearts;
    // A different keycard suit replaces the old one at no cost, unlike a contradicted mark. A
    // record without a keycard suit does not erase it, and widening over two different suits
    // leaves none.
    restricted.mRestrict(spades);
    EXPECT_EQ(restricted.m_keycardSuit, SPADES);
    EXPECT_EQ(restricted.mGetContradictions(), 0);
    restricted.mRestrict(CMeaning());
    EXPECT_EQ(restricted.m_keycardSuit, SPADES);
    CMeaning widened = hearts;
    widened.mWiden(spades);
    EXPECT_EQ(widened.m_keycardSuit, CMeaning::NO_STRAIN);
}

TEST(Meaning, AStopperConflictCostsOneWhateverTheDistance)
{
    // Against 2-3 these ranges miss by 1 and by 2, yet both add one to the count, because stopper
    // narrowing reports just a conflict or none.
    for (const TRange other : {TRange(0, 1), TRange(0, 0)}) {
        CMeaning own;
        own.m_stopperRanges[DIAMONDS] = TRange(2, 3);
        CMeaning restriction;
        restriction.m_stopperRanges[DIAMONDS] = other;
        own.mRestrict(restriction);
        EXPECT_EQ(own.m_stopperRanges[DIAMONDS], TRange(2, 2)) << other;
        EXPECT_EQ(own.mGetContradictions(), 1) << other;
    }
}

TEST(Meaning, AContradictedRecordCostsOneOnRestrictAndItsCountOnWiden)
{
    CMeaning contradicted;
    // Restricting by a contradicted record adds 1 however large its count is, while widening adds
    // the two counts, 2 + 7 = 9.
    contradicted.m_contradictions = 7;
    CMeaning restricted;
    restricted.mRestrict(contradicted);
    EXPECT_EQ(restricted.mGetContradictions(), 1);
    CMeaning widened;
    widened.m_contradictions = 2;
    widened.mWiden(contradicted);
    EXPECT_EQ(widened.mGetContradictions(), 9);
}

TEST(Meaning, RestrictAddsShownStrainsAndWidenKeepsOnlySharedSuits)
{
    CMeaning hearts;
    hearts.m_shownStrains[HEARTS] = true;
    CMeaning spadesAndNotrump;
    spadesAndNotrump.m_shownStrains[SPADES] = true;
    spadesAndNotrump.m_shownStrains[NOTRUMP] = true;

    CMeaning restricted = hearts;
    restricted.mRestrict(spadesAndNotrump);
    EXPECT_TRUE(restricted.m_shownStrains[HEARTS]);
    EXPECT_TRUE(restricted.m_shownStrains[SPADES]);
    EXPECT_TRUE(restricted.m_shownStrains[NOTRUMP]);
    restricted.mRestrict(CMeaning());
    // The count covers suits only, so hearts and spades make 2 although notrump is shown as well.
    EXPECT_EQ(restricted.mCountShownSuits(), 2);

    // The notrump flag of a widened record is its own, whatever the other
    // holds.
    CMeaning widened = restricted;
    // A suit stays shown only if both records show it, so spades drop out. Widening therefore
    // depends on which record it is called on: the notrump flag survives here and is not gained
    // below.
    widened.mWiden(hearts);
    EXPECT_TRUE(widened.m_shownStrains[HEARTS]);
    EXPECT_FALSE(widened.m_shownStrains[SPADES]);
    EXPECT_TRUE(widened.m_shownStrains[NOTRUMP]);
    CMeaning plain = hearts;
    plain.mWiden(spadesAndNotrump);
    EXPECT_FALSE(plain.m_shownStrains[NOTRUMP]);
}

TEST(Meaning, WideningJoinsEveryRange)
{
    CMeaning a = WithTp(12, 14);
    a.m_lengthRanges[HEARTS] = TRange(5, 6);
    a.m_stopperRanges[CLUBS] = TRange(2, 3);
    a.m_aceCount = TRange(1, 1);
    CMeaning b = WithTp(18, 19);
    b.m_lengthRanges[HEARTS] = TRange(4, 4);
    b.m_stopperRanges[CLUBS] = TRange(0, 1);
    b.m_aceCount = TRange(2, 3);
    // The result is one unbroken range, so 12-14 with 18-19 also lets in 15 to 17, which neither
    // record allowed.
    a.mWiden(b);
    EXPECT_EQ(a.m_tpRange, TRange(12, 19));
    EXPECT_EQ(a.m_lengthRanges[HEARTS], TRange(4, 6));
    EXPECT_EQ(a.m_stopperRanges[CLUBS], TRange(0, 3));
    EXPECT_EQ(a.m_aceCount, TRange(1, 3));
}

TEST(Meaning, RestrictingOrWideningByItselfEqualsUsingACopy)
{
    // Both point ranges are reversed and the count is not zero, so reading a field after it has
    // been changed would show up. Widening, for example, must add 3 to the original 3.
    CMeaning start = WithTp(20, 12);
    start.m_hcpRange = TRange(15, 11);
    start.m_kingMark[CLUBS] = 1;
    start.m_contradictions = 3;
    for (const bool widen : {false, true}) {
        CMeaning self = start;
        CMeaning byCopy = start;
        const CMeaning copy = start;
        if (widen) {
            self.mWiden(self);
            byCopy.mWiden(copy);
        } else {
            self.mRestrict(self);
            byCopy.mRestrict(copy);
        }
        EXPECT_EQ(self, byCopy) << (widen ? "widen" : "restrict");
    }
}

TEST(Meaning, AdjustingPointRangesPullsThemTogether)
{
    CMeaning m = WithTp(14, 37);
    m.m_hcpRange = TRange(0, 15);
    // Each range moves one end of the other: the total of at least 14 raises the high-card minimum
    // to 12, and the high-card maximum of 15 lowers the total's maximum to 17.
    m.mAdjustPointRanges();
    EXPECT_EQ(m.m_hcpRange, TRange(12, 15));
    EXPECT_EQ(m.m_tpRange, TRange(14, 17));
    EXPECT_EQ(m.mGetContradictions(), 0);

    CMeaning far = WithTp(20, 30);
    far.m_hcpRange = TRange(10, 30);
    // The distance is not a constant 2: here a total of at least 20 gives a minimum of 17, where
    // the record below gets 18 from the same total.
    far.mAdjustPointRanges();
    EXPECT_EQ(far.m_hcpRange, TRange(17, 30));

    CMeaning reversed = WithTp(20, 37);
    reversed.m_hcpRange = TRange(0, 10);
    // A conflict leaves both ranges reversed, 18 to 10 and 20 to 12, instead of collapsing them.
    // The count is 2 although each is reversed by 8, so the distance is not what is counted.
    reversed.mAdjustPointRanges();
    EXPECT_EQ(reversed.m_hcpRange, TRange(18, 10));
    EXPECT_EQ(reversed.m_tpRange, TRange(20, 12));
    EXPECT_EQ(reversed.mGetContradictions(), 2);
}

TEST(Meaning, MarkShownSuitsByMinimumLengths)
{
    struct Case { int c, d, h, s; bool shown[4]; };
    // A minimum of four marks a suit even beside a longer one. Three clubs are marked when the
    // other suits stand at two, but not when diamonds also have three, and three diamonds are not
    // marked beside four clubs.
    for (const Case k : {Case{3, 2, 2, 2, {true, false, false, false}},
                         {3, 3, 2, 2, {false, false, false, false}},
                         {4, 3, 0, 0, {true, false, false, false}},
                         {0, 0, 5, 4, {false, false, true, true}},
                         {0, 0, 0, 0, {false, false, false, false}}}) {
        CMeaning m = WithMinLengths(k.c, k.d, k.h, k.s);
        m.m_shownStrains[NOTRUMP] = false;
        m.mMarkShownSuits();
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            EXPECT_EQ(m.m_shownStrains[suit], k.shown[suit])
                << k.c << k.d << k.h << k.s << " suit " << suit;
        EXPECT_FALSE(m.m_shownStrains[NOTRUMP]);
    }
    // Flags already set stay set.
    CMeaning kept = WithMinLengths(3, 3, 0, 0);
    // Hearts have no minimum length here, so the flag could not come from the lengths; marking
    // only adds flags and must not clear one.
    kept.m_shownStrains[HEARTS] = true;
    kept.mMarkShownSuits();
    EXPECT_TRUE(kept.m_shownStrains[HEARTS]);
}

TEST(Meaning, SingleShownStrainCountsNotrumpWithTheSuits)
{
    CMeaning m;
    EXPECT_EQ(m.mGetSingleShownStrain(), CMeaning::NO_STRAIN);
    m.m_shownStrains[NOTRUMP] = true;
    EXPECT_EQ(m.mGetSingleShownStrain(), NOTRUMP);
    EXPECT_EQ(m.mCountShownSuits(), 0);
    // A second strain makes the answer NO_STRAIN, the same as for none, so a caller cannot tell
    // the two apart by this method alone. Notrump counts here but not in mCountShownSuits.
    m.m_shownStrains[DIAMONDS] = true;
    EXPECT_EQ(m.mGetSingleShownStrain(), CMeaning::NO_STRAIN);
    m.m_shownStrains[NOTRUMP] = false;
    EXPECT_EQ(m.mGetSingleShownStrain(), DIAMONDS);
    EXPECT_EQ(m.mCountShownSuits(), 1);
}

TEST(Meaning, TextForm)
{
    // The text is compared exactly, including the space before each line break in the range and
    // suit lines. A keycard suit that is not set is printed as a question mark.
    EXPECT_EQ(Text(CMeaning()),
              "0-37 TP; 0-37 HCP; 0-26 PT X 2; 0-4 aces; 0-4 kings; 0-6 keycards; \n"
              "0-13 C: 0 frc; 0 src; 0 A; 0 K; 0 lead; 0-3 stop; 0-10 HCP; 0 shown; 0-5 hon; \n"
              "0-13 D: 0 frc; 0 src; 0 A; 0 K; 0 lead; 0-3 stop; 0-10 HCP; 0 shown; 0-5 hon; \n"
              "0-13 H: 0 frc; 0 src; 0 A; 0 K; 0 lead; 0-3 stop; 0-10 HCP; 0 shown; 0-5 hon; \n"
              "0-13 S: 0 frc; 0 src; 0 A; 0 K; 0 lead; 0-3 stop; 0-10 HCP; 0 shown; 0-5 hon; \n"
              "0 trump23; 0 trump12; 0 trumpQueen; ? keycard suit.\n");

    CMeaning m = WithTp(15, 17);
    m.m_lengthRanges[SPADES] = TRange(5, 13);
    m.m_shownStrains[SPADES] = true;
    m.m_firstRoundControl[SPADES] = 1;
    m.m_leadMark[SPADES] = -1;
    m.m_trump12 = -1;
    // This mark is set although the closing line has no place for it: the text expected below
    // still names just three trump marks and the keycard suit.
    m.m_trumpMark4 = 1;
    m.m_keycardSuit = SPADES;
    const std::string text = Text(m);
    EXPECT_EQ(text.substr(0, text.find('\n')), "15-17 TP; 0-37 HCP; 0-26 PT X 2; 0-4 aces; 0-4 kings; 0-6 keycards; ");
    // The line breaks at both ends of the searched text make it match a whole line, so an extra
    // field at either end would be noticed.
    EXPECT_NE(text.find("\n5-13 S: 1 frc; 0 src; 0 A; 0 K; -1 lead; 0-3 stop; 0-10 HCP; 1 shown; 0-5 hon; \n"),
              std::string::npos);
    EXPECT_NE(text.find("\n0 trump23; -1 trump12; 0 trumpQueen; S keycard suit.\n"), std::string::npos);
}
