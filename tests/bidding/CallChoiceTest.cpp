/*
 * Checks how a seat arrives at its call: random calls from a shared generator, the search for a
 * declarer, the critic that replaces an illegal call with a pass, and the switch between random
 * calls and the charts. The tests set up a table double, usually play an auction given as text,
 * and question a CBiddingSituation taken from that table. The generator is reached through static
 * functions and keeps its state between draws, so it has to be restarted before a test can expect
 * particular calls.
 */
#include "bidding/BiddingSituation.h"
#include "bidding/ComputeChart.h"
#include "bidding/RandomCallGenerator.h"
#include "model/Call.h"
#include "tests/support/Notation.h"
#include "tests/support/TableStateTestDouble.h"
#include "tests/support/TestCharts.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

namespace {

// Random calls of the seat to act, from a restarted generator.
std::vector<TCall> RandomCalls(test::CTableStateTestDouble& table, int count)
{
    // Without the restart the calls would depend on how many numbers had been drawn before. With
    // it, the same table and count give the same sequence.
    CRandomCallGenerator::mRestartForTests();
    CBiddingSituation situation = table.mBiddingSituation(table.mSeatToAct());
    std::vector<TCall> calls;
    // The calls are collected but not made on the table, so each draw faces the same auction and
    // the same lowest legal bid.
    for (int i = 0; i < count; ++i)
        calls.push_back(situation.mChooseRandomCall());
    return calls;
}

} // namespace

TEST(RandomCall, TheGeneratorStartsAtOneAndTheFirstCallIsTwoClubs)
{
    CRandomCallGenerator::mRestartForTests();
    EXPECT_EQ(CRandomCallGenerator::mDraw(), 41);
    EXPECT_EQ(CRandomCallGenerator::mDraw(), 18467);
    EXPECT_EQ(CRandomCallGenerator::mDraw(), 6334);
    EXPECT_EQ(CRandomCallGenerator::mDraw(), 26500);

    // 41 odd: no pass; 18467 odd: up to the two level; 6334 even: stop;
    // 26500 mod 5: clubs.
    test::CTableStateTestDouble table;
    // The helper restarts the generator, so this call is built from the four numbers checked
    // above, not from the fifth onwards.
    EXPECT_EQ(RandomCalls(table, 1), std::vector<TCall>{BID(2, CLUBS)});
}

TEST(RandomCall, StaysWithinWhatIsLegal)
{
    // Each flag is both a permission and a demand: the 600 draws must contain the call at least
    // once where it is true and not at all where it is false. After 7C P the bidder's partner is
    // to act and may do neither, while after 7NT P P the last seat is an opponent and may still
    // double.
    struct TCase {
        const char* auction;
        bool mayDouble;
        bool mayRedouble;
    };
    for (const TCase& c : {TCase{"", false, false}, TCase{"1NT", true, false}, TCase{"1NT X", false, true},
                           TCase{"6S", true, false}, TCase{"7NT", true, false}, TCase{"7NT P P", true, false},
                           TCase{"7C P", false, false}}) {
        test::CTableStateTestDouble table;
        table.mMakeCalls(c.auction);
        const TCall lowest = table.m_lowestLegalBid;
        bool doubled = false, redoubled = false;
        for (TCall call : RandomCalls(table, 600)) {
            if (call == DOUBLE) {
                doubled = true;
            } else if (call == REDOUBLE) {
                redoubled = true;
            } else if (call != PASS) {
                // ASSERT leaves the test at the first bid out of range, so one failure is not
                // repeated over the remaining draws.
                ASSERT_GE(call, lowest) << c.auction;
                ASSERT_LE(call, BID(7, NOTRUMP)) << c.auction;
                // At the lowest legal bid's level only its strain and the
                // higher ones come up.
                if (BID_LEVEL(call) == BID_LEVEL(lowest)) {
                    // After 6S, for example, the lowest bid is six notrump, so a six-level call in
                    // a suit would fail.
                    EXPECT_GE(BID_STRAIN(call), BID_STRAIN(lowest)) << c.auction;
                }
            }
        }
        EXPECT_EQ(doubled, c.mayDouble) << c.auction;
        EXPECT_EQ(redoubled, c.mayRedouble) << c.auction;
    }
}

TEST(RandomCall, NeverBidsPastSevenNotrumpNorBelowOneNotrumpsStrain)
{
    // After seven notrump redoubled: nothing but pass.
    test::CTableStateTestDouble redoubled;
    redoubled.mMakeCalls("7NT X XX");
    for (TCall call : RandomCalls(redoubled, 100))
        EXPECT_EQ(call, PASS);

    // With the lowest legal bid one notrump every one-level bid is notrump.
    test::CTableStateTestDouble table;
    // Setting the field directly leaves the auction empty, so the limit is tried without any bid
    // having been made.
    table.m_lowestLegalBid = BID(1, NOTRUMP);
    int oneLevelBids = 0;
    for (TCall call : RandomCalls(table, 600)) {
        if (call >= BID(1, CLUBS) && BID_LEVEL(call) == 1) {
            EXPECT_EQ(call, BID(1, NOTRUMP));
            ++oneLevelBids;
        }
    }
    // The loop checks nothing if no one-level bid comes up, so at least one is required.
    EXPECT_GT(oneLevelBids, 0);
}

TEST(FindDeclarer, TheFirstOfThePartnershipToNameTheStrainOrTheSeatItself)
{
    test::CTableStateTestDouble table;  // North deals
    table.mMakeCalls("1H P 1S P 2S P");
    CBiddingSituation north = table.mBiddingSituation(NORTH);
    // North's 2S came later than South's 1S, so South is the declarer even though North is the
    // seat asked.
    EXPECT_EQ(north.mFindDeclarer(SPADES, NORTH_SOUTH), SOUTH);
    EXPECT_EQ(north.mFindDeclarer(HEARTS, NORTH_SOUTH), NORTH);
    // Nobody has bid notrump: the seat itself would name it.
    EXPECT_EQ(north.mFindDeclarer(NOTRUMP, NORTH_SOUTH), NORTH);
    // Neither East nor West bid spades, and North is not of their side, so it cannot stand in as
    // declarer and the search throws.
    EXPECT_OUT_OF_RANGE(north.mFindDeclarer(SPADES, EAST_WEST), "CBiddingSituation::mFindDeclarer");

    test::CTableStateTestDouble early;
    early.mMakeCalls("1H P");
    CBiddingSituation south = early.mBiddingSituation(SOUTH);
    // Only hearts has been bid, so the answer falls back to the seat asked, South, and not to
    // North who opened.
    EXPECT_EQ(south.mFindDeclarer(SPADES, NORTH_SOUTH), SOUTH);

    // East deals: East-West's calls are the even ones.
    test::CTableStateTestDouble eastDeals(EAST);
    // South bids 1D and 3C, and North bids 2C in between. North is therefore the first of the pair
    // to name clubs, although South bid them last.
    eastDeals.mMakeCalls("P 1D P 2C P 3C");
    CBiddingSituation west = eastDeals.mBiddingSituation(WEST);
    EXPECT_EQ(west.mFindDeclarer(CLUBS, NORTH_SOUTH), NORTH);
    EXPECT_EQ(west.mFindDeclarer(DIAMONDS, NORTH_SOUTH), SOUTH);
    // East and West have only passed, so West gets itself; the clubs bid by the other side do not
    // count.
    EXPECT_EQ(west.mFindDeclarer(CLUBS, EAST_WEST), WEST);
}

TEST(CallCritic, TheFinalCallIsAlwaysLegal)
{
    struct TCase {
        const char* auction;
        TCall computed;
        TCall made;
    };
    // An illegal call becomes a pass and is not moved to the nearest legal bid: 1D over 1H gives
    // PASS, not 2D. Numbers that are no call at all are treated the same way, so the critic also
    // has to accept values outside the range of bids.
    for (const TCase& c : {
             TCase{"1H", BID(1, DIAMONDS), PASS},       // below the lowest legal bid
             TCase{"1H", BID(1, HEARTS), PASS},         // the bid already made
             TCase{"1H", BID(1, SPADES), BID(1, SPADES)},
             TCase{"1H", BID(7, NOTRUMP), BID(7, NOTRUMP)},
             TCase{"1H", 117, PASS},                    // above seven notrump
             TCase{"1H", 128, PASS},
             TCase{"1H", BID(2, CLUBS) + 5, PASS},      // no strain: no call at all
             TCase{"1H", -1, PASS},
             TCase{"1H", 7, PASS},
             TCase{"1H", PASS, PASS},
             TCase{"1H", DOUBLE, DOUBLE},
             TCase{"1H", REDOUBLE, PASS},
             TCase{"1H X", REDOUBLE, REDOUBLE},
             TCase{"1H X", DOUBLE, PASS},
             TCase{"1H P", DOUBLE, PASS},               // partner's bid
             TCase{"7NT", BID(7, NOTRUMP), PASS},
             TCase{"7NT", DOUBLE, DOUBLE},
         }) {
        test::CTableStateTestDouble table;
        table.mMakeCalls(c.auction);
        CBiddingSituation situation = table.mBiddingSituation(table.mSeatToAct());
        EXPECT_EQ(CComputeChart::mCriticizeCall(situation, c.computed, CChartContext()), c.made)
            << c.auction << " " << c.computed;
    }
}

TEST(ChooseCall, ASidePlayingRandomCallsDrawsThemAndTheOtherSideAsksTheCharts)
{
    test::CTableStateTestDouble table;
    // The switch belongs to a partnership, so North draws at random while East, at the same table,
    // still asks the charts.
    table.m_pairProfiles[NORTH_SOUTH].m_randomCalls = true;
    test::CTestComputeChart chart(100, 0, "Chart", true, BID(1, DIAMONDS));
    const CChartContext context;
    bool recordPath = true;
    std::string name = "untouched", path = "untouched";

    // The restart is what makes North's random call known in advance: the first one drawn is two
    // clubs.
    CRandomCallGenerator::mRestartForTests();
    CBiddingSituation north = table.mBiddingSituation(NORTH);
    EXPECT_EQ(north.mChooseCall(context, recordPath, name, path), BID(2, CLUBS));
    EXPECT_EQ(name, "untouched");
    EXPECT_EQ(path, "untouched");
    // Nothing of the situation was computed for a random call.
    EXPECT_EQ(north.mGetPartner(), 0);

    // North's two clubs was never made on the table, so East chooses over an empty auction and one
    // diamond is still legal.
    CBiddingSituation east = table.mBiddingSituation(EAST);
    EXPECT_EQ(east.mChooseCall(context, recordPath, name, path), BID(1, DIAMONDS));
    EXPECT_EQ(name, "Chart");
    EXPECT_EQ(path, "yn");
    // The chart route does compute the situation, so the partner is now filled in, unlike North's
    // above.
    EXPECT_EQ(east.mGetPartner(), WEST);
}
