// The deal patterns the deal generator dialog's fields ask for.

#include "deals/DealGeneratorFields.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <functional>

// Patterns that narrow nothing count as empty, whether the dealer is open or named. An auction is
// a demand of its own, even with each range at its widest.
TEST(DealGeneratorFieldsTest, TheWidestRangesAskNothing)
{
    // The built patterns hold pointers to constraints inside sets, so sets has to stay alive and
    // in place as long as the patterns are used.
    CFixedLenVecPlayer4<CHandConstraintSet> sets;
    TDealGeneratorFields fields;
    EXPECT_TRUE(mDealSpecsEmpty(mBuildDealSpecs(fields, sets)));
    fields.m_dealer = NORTH;
    // Naming the dealer leaves one pattern. It still counts as empty, because a dealer by itself
    // rules out no kind of hand.
    const std::vector<CDealSpec> specs = mBuildDealSpecs(fields, sets);
    ASSERT_EQ(specs.size(), 1u);
    EXPECT_TRUE(mDealSpecsEmpty(specs));
    // A list without any pattern is empty as well, so callers need no check of their own for it.
    EXPECT_TRUE(mDealSpecsEmpty({}));
    // An auction alone asks something.
    fields.m_auction = test::AuctionFromText("1NT P P P");
    EXPECT_FALSE(mDealSpecsEmpty(mBuildDealSpecs(fields, sets)));
}

// One narrowed range under a named dealer is followed field by field into its pattern. Then
// several ranges without a dealer show the order of the constraints and one pattern for each
// dealer.
TEST(DealGeneratorFieldsTest, EachNarrowedRangeAddsItsSeatsConstraint)
{
    CFixedLenVecPlayer4<CHandConstraintSet> sets;
    TDealGeneratorFields fields;
    fields.m_dealer = NORTH;
    // Only the lower end is narrowed here: 13 is already the most cards a suit can give.
    fields.m_seats[NORTH].m_suitLength[SPADES] = {5, 13};
    fields.m_auction = test::AuctionFromText("1S P");
    std::vector<CDealSpec> specs = mBuildDealSpecs(fields, sets);
    ASSERT_EQ(specs.size(), 1u);
    // This reference points into specs, which is assigned anew further down, so spec must not be
    // used after that.
    const CDealSpec& spec = specs.front();
    EXPECT_EQ(spec.m_dealType, 102);
    EXPECT_EQ(spec.m_keyCallNumber, 0);
    EXPECT_FALSE(spec.m_isNearMiss || spec.m_isHardDeal || spec.m_headerFlag);
    EXPECT_EQ(spec.m_sequence.m_firstSeat, NORTH);
    EXPECT_EQ(spec.m_sequence.m_leadingPasses, 0);
    EXPECT_EQ(spec.m_sequence.m_calls, test::AuctionFromText("1S P"));
    // The ranges left at their widest add no constraint, so North's spades stand alone.
    ASSERT_EQ(spec.m_constraints.size(), 1u);
    const CSuitLengthConstraint& spades = sets[NORTH].m_suitLength[SPADES];
    // Addresses are compared, not values: the pattern must point at the very object in sets, not
    // at a copy of it.
    EXPECT_EQ(spec.m_constraints.front(), &spades);
    EXPECT_EQ(spades.m_who, NORTH);
    EXPECT_EQ(spades.m_suit, SPADES);
    EXPECT_EQ(spades.m_min, 5);
    EXPECT_EQ(spades.m_max, 13);

    // Seat by seat, suits before points: South's hearts, then West's
    // high-card and total points.
    fields = {};
    // The ranges are set in the reverse of the expected order, so the order found below can only
    // come from the builder.
    fields.m_seats[WEST].m_totalPoints = {10, 37};
    fields.m_seats[WEST].m_highCardPoints = {0, 12};
    fields.m_seats[SOUTH].m_suitLength[HEARTS] = {0, 2};
    // The same sets are filled a second time. North's spades from the first build are no longer
    // asked for and must not turn up in the new lists.
    specs = mBuildDealSpecs(fields, sets);
    // With no dealer named there is one pattern for each possible dealer, placed so that the
    // dealer's seat value is its index.
    ASSERT_EQ(specs.size(), 4u);
    for (TPlayer dealer = NORTH; dealer <= WEST; ++dealer) {
        const CDealSpec& each = specs[static_cast<std::size_t>(dealer)];
        EXPECT_EQ(each.m_sequence.m_firstSeat, dealer);
        EXPECT_TRUE(each.m_sequence.m_calls.empty());
        // All four patterns share the same three constraint objects, since the dealer changes
        // nothing about what the hands must hold.
        EXPECT_EQ(each.m_constraints,
                  (std::vector<const CHandConstraint*>{&sets[SOUTH].m_suitLength[HEARTS], &sets[WEST].m_highCardPoints,
                                                       &sets[WEST].m_totalPoints}));
    }
    EXPECT_EQ(sets[WEST].m_totalPoints.m_min, 10);
    EXPECT_EQ(sets[WEST].m_highCardPoints.m_max, 12);
    EXPECT_EQ(sets[SOUTH].m_suitLength[HEARTS].m_who, SOUTH);
}

// Each case changes fields that start at their widest and gives the exact sentence expected. Many
// cases come in pairs, one just past a limit and one exactly on it, so a check that is off by one
// fails on one side.
TEST(DealGeneratorFieldsTest, OnlyADescriptionNoDealCanMeetHasAReason)
{
    using TFields = TDealGeneratorFields;
    const struct {
        const char* m_name;
        std::function<void(TFields&)> m_change;
        const char* m_reason; // empty: some deal meets it
    } cases[] = {
        {"North 6+ and South 8+ spades",
         [](TFields& f) {
             // The two seats not named count with a minimum of 0: 6 + 8 + 0 + 0 = 14, one more
             // than the suit has.
             f.m_seats[NORTH].m_suitLength[SPADES] = {6, 13};
             f.m_seats[SOUTH].m_suitLength[SPADES] = {8, 13};
         },
         "the four hands' minimum spade lengths add up to 14, but a deal holds 13 spades"},
        {"North 6+ and South 7+ spades",
         [](TFields& f) {
             // 6 + 7 = 13 uses up the suit exactly, which is possible as long as East and West are
             // void.
             f.m_seats[NORTH].m_suitLength[SPADES] = {6, 13};
             f.m_seats[SOUTH].m_suitLength[SPADES] = {7, 13};
         },
         ""},
        {"every hand at most 3 hearts",
         [](TFields& f) {
             // 4 x 3 = 12 leaves one heart that no hand may take.
             for (auto& seat : f.m_seats)
                 seat.m_suitLength[HEARTS] = {0, 3};
         },
         "the four hands' maximum heart lengths add up to 12, but a deal holds 13 hearts"},
        {"three hands at most 3 hearts",
         [](TFields& f) {
             // The loop stops at South, so West keeps the full range and can take the four hearts
             // or more that the others leave.
             for (TPlayer seat = NORTH; seat <= SOUTH; ++seat)
                 f.m_seats[seat].m_suitLength[HEARTS] = {0, 3};
         },
         ""},
        {"West at most 3 in each suit",
         [](TFields& f) { f.m_seats[WEST].m_suitLength = {{{0, 3}, {0, 3}, {0, 3}, {0, 3}}}; },
         "West's maximum suit lengths add up to 12, but a hand holds 13 cards"},
        {"West 4-3-3-3 at most", [](TFields& f) { f.m_seats[WEST].m_suitLength = {{{0, 3}, {0, 3}, {0, 3}, {0, 4}}}; },
         ""},
        {"East 4-4-4-2 at least",
         [](TFields& f) { f.m_seats[EAST].m_suitLength = {{{4, 13}, {4, 13}, {4, 13}, {2, 13}}}; },
         "East's minimum suit lengths add up to 14, but a hand holds 13 cards"},
        {"East 4-4-4-1 at least",
         [](TFields& f) { f.m_seats[EAST].m_suitLength = {{{4, 13}, {4, 13}, {4, 13}, {1, 13}}}; }, ""},
        {"clubs 5 to 3", [](TFields& f) { f.m_seats[NORTH].m_suitLength[CLUBS] = {5, 3}; },
         "North's minimum club length (5) is above the maximum (3)"},
        {"high cards 20 to 15", [](TFields& f) { f.m_seats[SOUTH].m_highCardPoints = {20, 15}; },
         "South's minimum high-card points (20) are above the maximum (15)"},
        {"total 25 to 24", [](TFields& f) { f.m_seats[WEST].m_totalPoints = {25, 24}; },
         "West's minimum total points (25) are above the maximum (24)"},
        {"high cards 37 alone", [](TFields& f) { f.m_seats[NORTH].m_highCardPoints = {37, 37}; }, ""},
        {"41 high cards in four hands",
         [](TFields& f) {
             for (auto& seat : f.m_seats)
                 seat.m_highCardPoints = {10, 37};
             // Three hands at 10 and East at 11 make 30 + 11 = 41, one point more than the pack
             // has.
             f.m_seats[EAST].m_highCardPoints.m_min = 11;
         },
         "the four hands' minimum high-card points add up to 41, but a deal holds 40"},
        {"40 high cards in four hands",
         [](TFields& f) {
             for (auto& seat : f.m_seats)
                 seat.m_highCardPoints = {10, 37};
         },
         ""},
        {"36 high cards at most in four hands",
         [](TFields& f) {
             // 4 x 9 = 36, so four of the pack's 40 points would have no hand to go to.
             for (auto& seat : f.m_seats)
                 seat.m_highCardPoints = {0, 9};
         },
         "the four hands' maximum high-card points add up to 36, but a deal holds 40"},
        {"40 high cards at most in four hands",
         [](TFields& f) {
             for (auto& seat : f.m_seats)
                 seat.m_highCardPoints = {0, 10};
         },
         ""},
        // The points a hand can hold with its lengths: the top honours of
        // its short suits at most, an honour for each card beyond nine in a
        // suit at least.
        {"13 spades with 11 high cards",
         [](TFields& f) {
             // Thirteen spades leave no room for another suit, so the hand holds ace, king, queen
             // and jack of spades and nothing else that counts: 4 + 3 + 2 + 1 = 10, both the most
             // and the least.
             f.m_seats[NORTH].m_suitLength[SPADES] = {13, 13};
             f.m_seats[NORTH].m_highCardPoints = {11, 37};
         },
         "North's minimum high-card points (11) are more than a hand of the suit lengths asked can hold (10)"},
        {"13 spades with 10 high cards",
         [](TFields& f) {
             f.m_seats[NORTH].m_suitLength[SPADES] = {13, 13};
             f.m_seats[NORTH].m_highCardPoints = {10, 37};
         },
         ""},
        {"13 spades with 9 high cards at most",
         [](TFields& f) {
             f.m_seats[NORTH].m_suitLength[SPADES] = {13, 13};
             f.m_seats[NORTH].m_highCardPoints = {0, 9};
         },
         "North's maximum high-card points (9) are fewer than a hand of the suit lengths asked holds (at least 10)"},
        {"7-6 in the majors with 21 high cards",
         [](TFields& f) {
             f.m_seats[EAST].m_suitLength[SPADES] = {7, 7};
             // Hearts may be longer by their own range, but seven spades leave only six cards. The
             // top four honours of both suits then give 2 x 10 = 20 at most.
             f.m_seats[EAST].m_suitLength[HEARTS] = {6, 13};
             f.m_seats[EAST].m_highCardPoints = {21, 37};
         },
         "East's minimum high-card points (21) are more than a hand of the suit lengths asked can hold (20)"},
        {"7-6 in the majors with 20 high cards",
         [](TFields& f) {
             f.m_seats[EAST].m_suitLength[SPADES] = {7, 7};
             f.m_seats[EAST].m_suitLength[HEARTS] = {6, 13};
             f.m_seats[EAST].m_highCardPoints = {20, 37};
         },
         ""},
        {"ten clubs without a high card",
         [](TFields& f) {
             // A suit has nine cards below the jack, so a tenth club must be an honour, the jack
             // at the cheapest: 1 point.
             f.m_seats[SOUTH].m_suitLength[CLUBS] = {10, 13};
             f.m_seats[SOUTH].m_highCardPoints = {0, 0};
         },
         "South's maximum high-card points (0) are fewer than a hand of the suit lengths asked holds (at least 1)"},
        {"nine clubs without a high card",
         [](TFields& f) {
             // Nine clubs can be the two up to the ten, which count nothing.
             f.m_seats[SOUTH].m_suitLength[CLUBS] = {9, 13};
             f.m_seats[SOUTH].m_highCardPoints = {0, 0};
         },
         ""},
        {"twelve hearts with 5 high cards at most",
         [](TFields& f) {
             // Twelve hearts are three beyond the nine small ones. The cheapest three honours are
             // jack, queen and king: 1 + 2 + 3 = 6.
             f.m_seats[WEST].m_suitLength[HEARTS] = {12, 13};
             f.m_seats[WEST].m_highCardPoints = {0, 5};
         },
         "West's maximum high-card points (5) are fewer than a hand of the suit lengths asked holds (at least 6)"},
        {"twelve hearts with 6 high cards at most",
         [](TFields& f) {
             f.m_seats[WEST].m_suitLength[HEARTS] = {12, 13};
             f.m_seats[WEST].m_highCardPoints = {0, 6};
         },
         ""},
        {"a 4-3-3-3 hand with 37 high cards",
         [](TFields& f) {
             // Ace, king and queen in each three-card suit give 3 x 9 = 27, and all four honours
             // in the long suit add 10, which makes exactly 37.
             f.m_seats[WEST].m_suitLength = {{{3, 3}, {3, 3}, {3, 3}, {4, 4}}};
             f.m_seats[WEST].m_highCardPoints = {37, 37};
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        CFixedLenVecPlayer4<CHandConstraintSet> sets;
        TFields fields;
        c.m_change(fields);
        const std::vector<CDealSpec> specs = mBuildDealSpecs(fields, sets);
        // No case names a dealer, so there is a pattern for each one, and the reason must be the
        // same whoever deals.
        for (const CDealSpec& spec : specs)
            EXPECT_EQ(mImpossibleReason(spec), c.m_reason);
    }
}

// The patterns are put together by hand here, without the dialog's fields, so they can hold
// combinations and limits that the fields would not give.
TEST(DealGeneratorFieldsTest, ConstraintsOfOnePatternAreMetTogether)
{
    // As a practice database may write them: two ranges of one seat's
    // suit, limits beyond a hand, and kinds that are not judged.
    auto reason = [](const std::vector<const CHandConstraint*>& constraints) {
        // Apart from the constraints the pattern keeps its defaults, so the answer depends on the
        // constraints alone.
        CDealSpec spec;
        spec.m_constraints = constraints;
        return mImpossibleReason(spec);
    };
    const CSuitLengthConstraint fivePlus(5, 13, NORTH, HEARTS);
    const CSuitLengthConstraint atMostFour(0, 4, NORTH, HEARTS);
    const CSuitLengthConstraint fourteen(14, 20, EAST, CLUBS);
    // A maximum above 13 only fails to narrow the length. It is a minimum above 13 that no hand
    // can meet.
    const CSuitLengthConstraint anyLength(0, 40, EAST, CLUBS);
    const CHighCardPointsConstraint thirtyEight(38, 40, SOUTH);
    const CHighCardPointsConstraint nineToEight(9, 8, SOUTH);
    // Nobody can hold five aces, and the range is reversed too, yet no reason is expected: this
    // kind of constraint is not judged.
    const CAcesConstraint fiveAces(5, 4, WEST);
    // Each range can be met alone. Taken together, the higher minimum 5 meets the lower maximum 4,
    // and nothing is left.
    EXPECT_EQ(reason({&fivePlus, &atMostFour}), "North's minimum heart length (5) is above the maximum (4)");
    EXPECT_EQ(reason({&fourteen}), "East's minimum club length (14) is more than the 13 cards of a suit");
    EXPECT_EQ(reason({&thirtyEight}), "South's minimum high-card points (38) are more than a hand can hold (37)");
    EXPECT_EQ(reason({&nineToEight}), "South's minimum high-card points (9) are above the maximum (8)");
    EXPECT_EQ(reason({&fivePlus, &anyLength, &fiveAces}), "");
}
