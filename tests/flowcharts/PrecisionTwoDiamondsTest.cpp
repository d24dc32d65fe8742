// The Precision 2D opening (P2D): the responder's first call, the opener's
// answer to the 2NT shape relay and his rebid after the other responses;
// how the chart reads those calls; its registration and tree; random hands
// in its auctions. North opens 2D.

#include "flowcharts/P2D/P2D.h"
#include "tests/flowcharts/PrecisionTable.h"

#include <gtest/gtest.h>

namespace {

using test::TPrecisionCase;

// The fixture is empty and only carries the row type. A TEST_P runs for the rows of its own
// fixture, so the reading rows further down need a fixture of their own. GoogleTest puts the
// instantiation's prefix before the suite name, Calls/PrecisionTwoDiamonds, which keeps these
// cases apart from the plain TESTs that share the bare name.
class PrecisionTwoDiamonds : public testing::TestWithParam<TPrecisionCase> {};

// The path has one letter, y or n, for each decision passed, so two hands with the same path end
// in the same leaf and differ by the leaf's own choice. Over the 2NT relay AQ32.K432.2.K432 has
// 6+3+0+3 = 12 points and answers 3H; with the heart jack added it has 13 and answers 3S, both by
// the path nyn.
TEST_P(PrecisionTwoDiamonds, ChoosesTheCallByItsPath)
{
    const TPrecisionCase& c = GetParam();
    test::ExpectChosen(test::ChoosePrecision(c), "P2D", c);
}

// clang-format off
const TPrecisionCase kCases[] = {
    // The responder.
    {.m_label = "TwelveCountRelays", .m_auction = "2D P", .m_hand = "KQ32.KJ2.32.K432", .m_call = "2NT", .m_path = "yy"},
    {.m_label = "FiveSpadesAndASingletonMakeThirteenSupportPoints", .m_auction = "2D P", .m_hand = "KQ932.KJ32.J32.2",
     .m_call = "2NT", .m_path = "yy"},
    {.m_label = "EightCountFiveSpadesInvites", .m_auction = "2D P", .m_hand = "KQ932.32.432.K32", .m_call = "3S",
     .m_path = "ynyn"},
    {.m_label = "EightCountWithTheDiamondKingSignsOff", .m_auction = "2D P", .m_hand = "KQ932.32.K32.432",
     .m_call = "2S", .m_path = "ynyy"},
    {.m_label = "SixCountFiveFiveMajorsPrefersSpades", .m_auction = "2D P", .m_hand = "Q9432.KJ432.2.32",
     .m_call = "2S", .m_path = "ynyy"},
    {.m_label = "TenUsefulHcpFiveHeartsBidsGame", .m_auction = "2D P", .m_hand = "32.AKJ32.J32.Q32", .m_call = "4H",
     .m_path = "ynyn"},
    {.m_label = "FourClubsWeakSignsOffInClubs", .m_auction = "2D P", .m_hand = "32.K432.432.Q432", .m_call = "3C",
     .m_path = "ynny"},
    {.m_label = "FourHeartsThreeClubsWeak", .m_auction = "2D P", .m_hand = "432.K432.432.Q32", .m_call = "2H",
     .m_path = "ynny"},
    {.m_label = "SevenDiamondsPass", .m_auction = "2D P", .m_hand = "32.32.KJ98765.32", .m_call = "P",
     .m_path = "ynny"},
    {.m_label = "NineUsefulHcpFourSpadesRelays", .m_auction = "2D P", .m_hand = "KJ32.K32.432.Q32", .m_call = "2NT",
     .m_path = "ynnn"},
    {.m_label = "FiveClubsNineUsefulHcpInvitesInClubs", .m_auction = "2D P", .m_hand = "K32.K32.32.QJ432",
     .m_call = "4C", .m_path = "ynnn"},
    // The opener answers the relay.
    {.m_label = "RelayFourFourOneFourMinimum", .m_auction = "2D P 2NT P", .m_hand = "AQ32.K432.2.K432", .m_call = "3H",
     .m_path = "nyn"},
    {.m_label = "RelayFourFourOneFourMaximum", .m_auction = "2D P 2NT P", .m_hand = "AQ32.KJ32.2.K432", .m_call = "3S",
     .m_path = "nyn"},
    {.m_label = "RelayThreeFourOneFive", .m_auction = "2D P 2NT P", .m_hand = "AQ2.K432.2.K5432", .m_call = "3C",
     .m_path = "nyn"},
    {.m_label = "RelayFourThreeOneFive", .m_auction = "2D P 2NT P", .m_hand = "AQ32.K32.2.K5432", .m_call = "3D",
     .m_path = "nyn"},
    {.m_label = "RelayDiamondVoidMinimum", .m_auction = "2D P 2NT P", .m_hand = "AQ32.K432..K5432", .m_call = "4C",
     .m_path = "nyy"},
    {.m_label = "RelayDiamondVoidMaximum", .m_auction = "2D P 2NT P", .m_hand = "AQ32.KJ32..K5432", .m_call = "4D",
     .m_path = "nyy"},
    // The opener after an invitation or a sign-off.
    {.m_label = "ThreeHeartsThirteenWithFourHeartsRaises", .m_auction = "2D P 3H P", .m_hand = "AQ32.KJ32.2.K432",
     .m_call = "4H", .m_path = "nnnn"},
    {.m_label = "ThreeHeartsTwelvePasses", .m_auction = "2D P 3H P", .m_hand = "AQ32.K432.2.K432", .m_call = "P",
     .m_path = "nnnn"},
    {.m_label = "ThreeHeartsDiamondVoidRaises", .m_auction = "2D P 3H P", .m_hand = "Q432.K432..K5432", .m_call = "4H",
     .m_path = "nnnn"},
    {.m_label = "FourClubsThirteenWithFiveClubsRaises", .m_auction = "2D P 4C P", .m_hand = "AQ32.KJ2.2.K5432",
     .m_call = "5C", .m_path = "nnnn"},
    {.m_label = "FourClubsThirteenWithFourClubsPasses", .m_auction = "2D P 4C P", .m_hand = "AQ32.KJ32.2.K432",
     .m_call = "P", .m_path = "nnnn"},
    {.m_label = "ThreeDiamondsFourteenRaises", .m_auction = "2D P 3D P", .m_hand = "AQ32.KJ32.2.KQ32", .m_call = "4D",
     .m_path = "nnnn"},
    {.m_label = "TwoHeartsIsPassed", .m_auction = "2D P 2H P", .m_hand = "AQ32.KJ32.2.KQ32", .m_call = "P",
     .m_path = "nny"},
    {.m_label = "ThreeNotrumpIsPassed", .m_auction = "2D P 3NT P", .m_hand = "AQ32.KJ32.2.KQ32", .m_call = "P",
     .m_path = "nny"},
    {.m_label = "FourSpadesIsPassed", .m_auction = "2D P 4S P", .m_hand = "AQ32.KJ32.2.KQ32", .m_call = "P",
     .m_path = "nny"},
    // Partner's bid over an overcall: free when well above it.
    {.m_label = "ThreeHeartsOverThreeClubsIsPassed", .m_auction = "2D 3C 3H P", .m_hand = "AQ32.KJ32.2.KQ32",
     .m_call = "P", .m_path = "nnnyn"},
    {.m_label = "ThreeHeartsOverTwoSpadesAsWithout", .m_auction = "2D 2S 3H P", .m_hand = "AQ32.KJ32.2.KQ32",
     .m_call = "4H", .m_path = "nnnyy"},
    {.m_label = "ThreeHeartsOverADoubleAsWithout", .m_auction = "2D X 3H P", .m_hand = "AQ32.KJ32.2.KQ32",
     .m_call = "4H", .m_path = "nnnyy"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, PrecisionTwoDiamonds, testing::ValuesIn(kCases), test::CaseName<TPrecisionCase>);

// These rows hold a call to be read and no hand, so they cannot go through the choosing test
// above.
class PrecisionTwoDiamondsReading : public testing::TestWithParam<TPrecisionCase> {};

// The rows mirror the choosing table and should change together with it. There the opener bids 4D
// on AQ32.KJ32..K5432, 13 points with a diamond void; here 4D reads as 13 or more points with five
// clubs, no diamond and four cards in each major.
TEST_P(PrecisionTwoDiamondsReading, ShowsWhatTheCallHolds)
{
    // The template argument names the snapshot class whose reading is tested; the row gives the
    // auction before the call and the call itself.
    test::ExpectReading(test::ReadPrecision<CP2DSnapshot>(GetParam()), GetParam());
}

// clang-format off
const TPrecisionCase kReadings[] = {
    {.m_label = "TwoNotrumpIsTheShapeRelay", .m_auction = "2D P", .m_call = "2NT", .m_code = 113, .m_explanation = 144,
     .m_forcing = true, .m_gameForcing = true, .m_alternatives = {"HCP 7-37"}},
    {.m_label = "ThreeDiamondsSevenCardsTenToThirteen", .m_auction = "2D P", .m_call = "3D",
     .m_alternatives = {"HCP 10-13 D 7-13 shown D"}},
    {.m_label = "TwoHeartsWeak", .m_auction = "2D P", .m_call = "2H",
     .m_alternatives = {"HCP 0-11 H 3-13 shown H"}},
    {.m_label = "FourClubsInvitesWithoutAMajor", .m_auction = "2D P", .m_call = "4C",
     .m_alternatives = {"HCP 7-11 C 5-13 H 0-3 S 0-3 shown C"}},
    {.m_label = "PassShowsClubs", .m_auction = "2D P", .m_call = "P", .m_alternatives = {"shown C"}},
    {.m_label = "RelayAnswerThreeFourOneFive", .m_auction = "2D P 2NT P", .m_call = "3C",
     .m_alternatives = {"C 5-5 D 1-1 H 4-4 S 3-3"}},
    {.m_label = "RelayAnswerVoidMaximum", .m_auction = "2D P 2NT P", .m_call = "4D",
     .m_alternatives = {"HCP 13-37 C 5-5 D 0-0 H 4-4 S 4-4"}},
    {.m_label = "RebidAfterTwoHeartsReadsAsAfterTheRelay", .m_auction = "2D P 2H P", .m_call = "3C",
     .m_alternatives = {"C 5-5 D 1-1 H 4-4 S 3-3"}},
    {.m_label = "RebidWithoutARowKnowsNothing", .m_auction = "2D P 2NT P", .m_call = "4NT"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, PrecisionTwoDiamondsReading, testing::ValuesIn(kReadings),
                         test::CaseName<TPrecisionCase>);

// The checks use the chart's static tree and its registration, so no bench or auction is set up.
TEST(PrecisionTwoDiamonds, IsRegisteredWithItsTree)
{
    // The title and both numbers are written out here, so a change to the chart's registration has
    // to be made in this line too.
    test::ExpectRegistered("P2D", 5000, 31000, "Responding to a Precision 2D Opening Bid", CP2DFlowchart::kTree.mView());
    // Ten decisions, nine leaves and no link to another chart. Ten yes-or-no decisions have twenty
    // exits, while the tree has only eighteen nodes below its root, so some branches meet in a
    // shared node.
    test::ExpectTreeShape(CP2DFlowchart::kTree.mView(), 10, 9, 0);
}

// Not for the opener once the right-hand opponent has called, nor without
// Precision.
TEST(PrecisionTwoDiamonds, AppliesOnlyOverAPassInPrecision)
{
    // Each row breaks one condition: West's double before the opener's rebid, East's double before
    // the responder's first call, and a plain pass without Precision. The pairs turn the literals
    // into const char*, so auctions of different lengths still have one type and can stand in one
    // list.
    for (const auto& [auction, precision] :
         {std::pair{"2D P 2H X", true}, std::pair{"2D X", true}, std::pair{"2D P", false}}) {
        // A new bench for each row keeps the system and auction of one row out of the next.
        test::CChartBench bench;
        const TPrecisionCase c{.m_auction = auction};
        // The set-up returns the seat that is to act, North in the first row and South in the
        // other two. It has to come before the snapshot, which is built from the bench's situation
        // for that seat.
        const TPlayer seat = test::SetUpDefence(bench, precision ? test::WithPrecision(c) : c);
        CP2DSnapshot chart(bench.mAuctionSituation(seat));
        // The auction is printed on failure because the three rows share this one check.
        EXPECT_FALSE(chart.mApplies(bench.m_context)) << auction;
    }
}

// Each auction ends with a pass by the opponent before the seat to act, as the chart needs in
// order to apply. The first two put the responder to the test, the other five the opener at his
// second call, two of them after an overcall or a double.
TEST(PrecisionTwoDiamonds, RandomHandsWalkTheTreeAndEveryCallIsRead)
{
    // The seed is raised before each use, so the seven auctions get 901 to 907. An auction put in
    // the middle of the list shifts the seeds of those after it; add new ones at the end to keep
    // the hands of the others.
    unsigned seed = 900;
    for (const char* auction : {"2D P", "P 2D P", "2D P 2NT P", "2D P 3H P", "2D P 4C P", "2D 2S 3S P", "2D X 3D P"}) {
        const TPrecisionCase setup{.m_auction = auction};
        // The chart's name is passed along with the set-up, and the callback gets the bench and
        // seat of the walk, so the readings are made in the same auction as the walks.
        test::WalkRandomHands("P2D", test::WithPrecision(setup), ++seed,
                              [](test::CChartBench& bench, TPlayer seat, const std::string&, const std::string& what) {
                                  // The snapshot class has to be the one that belongs to the chart
                                  // named above, or the walks and the readings would test
                                  // different charts.
                                  test::ReadEveryCall<CP2DSnapshot>(bench, seat, what);
                              });
    }
}

} // namespace
