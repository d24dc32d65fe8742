// The defence against Precision (PDefense): the direct call over the
// opponents' 1C, 2C and 2D and the advance of partner's artificial call;
// how the chart reads those calls; where it applies; its registration and
// tree; random hands in its auctions. North opens for the Precision side.

#include "flowcharts/PDefense/PDefense.h"
#include "tests/flowcharts/PrecisionTable.h"
#include "tests/support/ScriptedJudge.h"

#include <gtest/gtest.h>

namespace {

using test::TPrecisionCase;

// Settings for the defending side, handed over in m_ours. They decide what a jump over 1C means:
// A2.AQ2.K32.KQ5432, with 18 HCP and six clubs, jumps to 3C when jumps are strong, but overcalls
// 2C when they are weak, as the jump then shows at most 9 HCP.
const test::TSlots kWeakJumps = {{"WEAK_JUMP_OVERCALLS", "IS_ON"}};
const test::TSlots kStrongJumps = {{"WEAK_JUMP_OVERCALLS", "IS_OFF"}};
// Over 2C these settle whether 3C is free as a natural bid. With the convention on, 3C shows both
// majors, so six clubs with 15 HCP must pass and with 17 must double; with it off, the 15 count
// bids 3C itself.
const test::TSlots kMichaels = {{"MICHAELS_CONVENTION", "IS_ON"}};
const test::TSlots kNoMichaels = {{"MICHAELS_CONVENTION", "IS_OFF"}};

// Carries no state; it only names the suite for the table of hands. The instantiated suite is
// called Calls/PrecisionDefence, so the plain TESTs below can use the same name without mixing
// fixture classes.
class PrecisionDefence : public testing::TestWithParam<TPrecisionCase> {};

// Compares the path as well as the call, because one call can be reached for different reasons.
// K98765.Q32.J2.32 preempts 2S by nynyyy at equal vulnerability but passes by nynyynnn when only
// its own side is vulnerable, while a pass with five clubs and 8 HCP comes by nynnny. A change to
// the tree that keeps the calls can therefore still need new paths here.
TEST_P(PrecisionDefence, ChoosesTheCallByItsPath)
{
    // Nothing below refers to the judge by name; it works by being alive, so it has to be declared
    // before the choice is made.
    test::CScriptedJudge judge;  // no judgement: the critic doubles nothing for penalty
    const TPrecisionCase& c = GetParam();
    // AgainstPrecision turns the plain case into one where the opponents play Precision. Without
    // it the chart does not apply even over 1C, as the test of where it applies shows.
    test::ExpectChosen(test::ChooseFor(test::AgainstPrecision(c)), "PDefense", c);
}

// clang-format off
const TPrecisionCase kCases[] = {
    // Over 1C.
    {.m_label = "FiveFiveMajorsDouble", .m_auction = "1C", .m_hand = "AQ432.KJ432.32.2", .m_call = "X",
     .m_path = "nyy"},
    {.m_label = "FiveFiveMinorsBidOneNotrump", .m_auction = "1C", .m_hand = "2.32.KJ432.AQ432", .m_call = "1NT",
     .m_path = "nyy"},
    {.m_label = "FiveFiveMajorsSevenCountGoesOn", .m_auction = "1C", .m_hand = "KJ432.Q8432.J2.2", .m_call = "1S",
     .m_path = "nynnny"},
    {.m_label = "SixCardKingNineUnfavourableGoesOn", .m_auction = "1C", .m_hand = "K98765.Q32.J2.32",
     .m_call = "P", .m_path = "nynyynnn", .m_ours = kWeakJumps, .m_weVulnerable = true},
    {.m_label = "SixCardKingNineEqualPreempts", .m_auction = "1C", .m_hand = "K98765.Q32.J2.32", .m_call = "2S",
     .m_path = "nynyyy", .m_ours = kWeakJumps},
    {.m_label = "SixCardNoHonourFavourableFails", .m_auction = "1C", .m_hand = "876543.Q32.J2.Q2", .m_call = "P",
     .m_path = "nynyynnn", .m_ours = kWeakJumps, .m_theyVulnerable = true},
    {.m_label = "SixCardTenNineFavourablePreempts", .m_auction = "1C", .m_hand = "T98765.Q32.J2.Q2", .m_call = "2S",
     .m_path = "nynyyy", .m_ours = kWeakJumps, .m_theyVulnerable = true},
    {.m_label = "SixClubsEighteenStrongJump", .m_auction = "1C", .m_hand = "A2.AQ2.K32.KQ5432", .m_call = "3C",
     .m_path = "nynny", .m_ours = kStrongJumps},
    {.m_label = "SixClubsWeakJumpsToThreeClubs", .m_auction = "1C", .m_hand = "32.Q32.J2.KQ9876", .m_call = "3C",
     .m_path = "nynyyy", .m_ours = kWeakJumps},
    {.m_label = "SixClubsEighteenWithWeakJumpsOvercallsSimply", .m_auction = "1C", .m_hand = "A2.AQ2.K32.KQ5432",
     .m_call = "2C", .m_path = "nynnny", .m_ours = kWeakJumps},
    {.m_label = "FiveClubsEightCountPasses", .m_auction = "1C", .m_hand = "32.432.432.AKJ32", .m_call = "P",
     .m_path = "nynnny"},
    // Over 2C.
    {.m_label = "MichaelsFiveFiveMajors", .m_auction = "2C", .m_hand = "KQ432.KJ432.32.2", .m_call = "3C",
     .m_path = "nnyy", .m_ours = kMichaels},
    {.m_label = "WithoutMichaelsFiveFiveMajorsOvercall", .m_auction = "2C", .m_hand = "KQ432.AKJ32.32.2",
     .m_call = "2S", .m_path = "nnynnny", .m_ours = kNoMichaels},
    {.m_label = "SixClubsWithMichaelsSeventeenDoubles", .m_auction = "2C", .m_hand = "A2.K32.Q32.AKJ432",
     .m_call = "X", .m_path = "nnynnny", .m_ours = kMichaels},
    {.m_label = "SixClubsWithMichaelsFifteenPasses", .m_auction = "2C", .m_hand = "A2.K32.432.AKJ432",
     .m_call = "P", .m_path = "nnynnny", .m_ours = kMichaels},
    {.m_label = "SixClubsWithoutMichaelsBidsThreeClubs", .m_auction = "2C", .m_hand = "A2.K32.432.AKJ432",
     .m_call = "3C", .m_path = "nnynnny", .m_ours = kNoMichaels},
    {.m_label = "SeventeenKingDoubletonClubTwoNotrump", .m_auction = "2C", .m_hand = "AQ32.KQ32.K32.K2",
     .m_call = "2NT", .m_path = "nnyny"},
    {.m_label = "TakeOutDoubleFourFourFourOne", .m_auction = "2C", .m_hand = "AQ32.KJ32.K432.2", .m_call = "X",
     .m_path = "nnynnyy"},
    // Over 2D.
    {.m_label = "SixteenDoubles", .m_auction = "2D", .m_hand = "AQ32.KQ32.K32.A2", .m_call = "X", .m_path = "nnny"},
    {.m_label = "TenFiveHeartsFourDiamondsBidsTwoHearts", .m_auction = "2D", .m_hand = "32.AQ432.KJ32.32",
     .m_call = "2H", .m_path = "nnnnyy"},
    {.m_label = "TenFiveFiveMajorsThreeDiamondsPasses", .m_auction = "2D", .m_hand = "KQ432.AJ432.432.",
     .m_call = "P", .m_path = "nnnnyn"},
    {.m_label = "FourCountSixDiamondsPasses", .m_auction = "2D", .m_hand = "32.432.KJ5432.32", .m_call = "P",
     .m_path = "nnnnn"},
    {.m_label = "EightCountFiveDiamondsBidsThreeClubs", .m_auction = "2D", .m_hand = "32.K32.KJ432.Q32",
     .m_call = "3C", .m_path = "nnnnn"},
    // The advancer.
    {.m_label = "MajorsFourHeartsThreeSpadesJumps", .m_auction = "1C X P", .m_hand = "432.K432.5432.32",
     .m_call = "3H", .m_path = "yyy"},
    {.m_label = "MajorsThreeHeartsTwoSpadesPrefers", .m_auction = "1C X P", .m_hand = "32.K32.65432.432",
     .m_call = "1H", .m_path = "yyy"},
    {.m_label = "MinorsFiveClubsRaisesToGame", .m_auction = "1C 1NT P", .m_hand = "432.432.2.K5432",
     .m_call = "4C", .m_path = "yyn"},
    {.m_label = "StrongDoubleLeftInWithDiamonds", .m_auction = "2D X P", .m_hand = "32.432.KJ432.432",
     .m_call = "P", .m_path = "ynynn"},
    // Fixed bids that are no longer legal come out as a legal call.
    {.m_label = "MajorsThreeHeartsOverFourSpadesComesOutAsPass", .m_auction = "1C X 4S",
     .m_hand = "32.K432.65432.32", .m_call = "P", .m_path = "yyy"},
    {.m_label = "MinorsThreeClubsOverFourDiamondsComesOutAsPass", .m_auction = "1C 1NT 4D",
     .m_hand = "432.432.32.K5432", .m_call = "P", .m_path = "yyn"},
    {.m_label = "FiveDiamondsUnderFiveHeartsComesOutAsPass", .m_auction = "2D 3C 5H", .m_hand = "A2.A32.KQ32.A432",
     .m_call = "P", .m_path = "ynny"},
    {.m_label = "DoubleAfterTheRedoubleComesOutAsPass", .m_auction = "2D X XX", .m_hand = "32.K32.KJ432.Q32",
     .m_call = "P", .m_path = "ynyyy"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, PrecisionDefence, testing::ValuesIn(kCases), test::CaseName<TPrecisionCase>);

// The preempt over 1C with seven cards, by the playing tricks.
TEST(PrecisionDefence, SevenCardPreemptByPlayingTricks)
{
    // The tricks are doubled so that half tricks stay whole numbers: 15 stands for seven and a
    // half, 9 for four and a half.
    struct TTricks {
        int m_tricksX2;
        bool m_unfavourable;
        const char* m_call;
    };
    // The three rows end at the same place in the tree, so the level is decided there from the
    // tricks and the vulnerability: 4S with 15, 3S with 9, and a pass with 7 when vulnerable
    // against opponents who are not.
    for (const TTricks& t : {TTricks{15, false, "4S"}, TTricks{9, false, "3S"}, TTricks{7, true, "P"}}) {
        const TPrecisionCase c{.m_auction = "1C", .m_hand = "KQJ8765.2.432.32", .m_ours = kWeakJumps,
                               .m_weVulnerable = t.m_unfavourable};
        // Walks the flowchart class directly, since the playing tricks must be set from the row
        // and not be counted from the hand, which is the same in each row.
        const test::TChosen chosen =
            test::WalkChart<CPDefenseFlowchart>(test::AgainstPrecision(c), {.m_playingTricksX2 = t.m_tricksX2});
        EXPECT_EQ(chosen.m_call, test::CallFromText(t.m_call)) << t.m_tricksX2;
        // The loop is a single test, so the trick count is printed to tell which row failed.
        EXPECT_EQ(chosen.m_path, "nynyn") << t.m_tricksX2;
    }
}

// A fixture of its own, because each TEST_P of a suite runs with every parameter of that suite.
// The readings have no hand to choose with, and the hands above state no meaning, so the two
// tables must not meet.
class PrecisionDefenceReading : public testing::TestWithParam<TPrecisionCase> {};

// Reads a call from the auction and the settings alone. An unset list of alternatives differs from
// a list holding one empty text: after 1C X P, 1NT expects no alternative at all, while 2H expects
// one that promises nothing. Where a call has several meanings the order in the table follows the
// reading, as with the three for the double of 2C.
TEST_P(PrecisionDefenceReading, ShowsWhatTheCallHolds)
{
    const TPrecisionCase& c = GetParam();
    test::ExpectReading(test::ReadWith<CPDefenseSnapshot>(test::AgainstPrecision(c)), c);
}

// clang-format off
const TPrecisionCase kReadings[] = {
    {.m_label = "DoubleOfOneClubShowsTheMajors", .m_auction = "1C", .m_call = "X", .m_code = 115,
     .m_explanation = 174, .m_alternatives = {"HCP 7-37 H 5-13 S 5-13"}},
    {.m_label = "OneNotrumpOverOneClubShowsTheMinors", .m_auction = "1C", .m_call = "1NT", .m_code = 115,
     .m_explanation = 173, .m_alternatives = {"C 5-13 D 5-13"}},
    {.m_label = "WeakJumpOverOneClub", .m_auction = "1C", .m_call = "2H", .m_ours = kWeakJumps, .m_code = 21, .m_explanation = 61,
     .m_alternatives = {"HCP 0-9 H 6-13 shown H"}},
    {.m_label = "StrongJumpOverOneClub", .m_auction = "1C", .m_call = "2H", .m_ours = kStrongJumps, .m_code = 21, .m_explanation = 62,
     .m_alternatives = {"TP 18-37 H 6-13 shown H"}},
    {.m_label = "FourHeartsOverOneClubSevenCards", .m_auction = "1C", .m_call = "4H",
     .m_alternatives = {"H 7-13 shown H"}},
    {.m_label = "TwoNotrumpOverOneClubOnlyNotrump", .m_auction = "1C", .m_call = "2NT",
     .m_alternatives = {"shown NT"}},
    {.m_label = "DoubleOfTwoDiamondsIsStrong", .m_auction = "2D", .m_call = "X", .m_code = 115,
     .m_alternatives = {"HCP 16-37 shown D"}},
    {.m_label = "ThreeClubsOverTwoDiamondsWeakWithDiamonds", .m_auction = "2D", .m_call = "3C", .m_code = 115,
     .m_explanation = 175, .m_alternatives = {"HCP 0-9 D 5-13 shown D"}},
    {.m_label = "DoubleOfTwoClubsForTakeOut", .m_auction = "2C", .m_call = "X", .m_code = 24, .m_explanation = 5,
     .m_alternatives = {"TP 13-37 HCP 10-37 D 3-5 H 3-5 S 3-5", "HCP 10-37 D 4-5 H 4-5 S 4-5", "HCP 16-37"}},
    {.m_label = "MichaelsOverTwoClubs", .m_auction = "2C", .m_call = "3C", .m_ours = kMichaels, .m_code = 9, .m_explanation = 45,
     .m_forcing = true, .m_alternatives = {"HCP 5-11 H 5-13 S 5-13"}},
    {.m_label = "CheapestHeartOverAnOpponentsCallThreeCards", .m_auction = "1C X 1D", .m_call = "1H",
     .m_alternatives = {"H 3-13 shown H"}},
    {.m_label = "CheapestHeartAfterAPassTwoCards", .m_auction = "1C X P", .m_call = "1H",
     .m_alternatives = {"H 2-13 shown H"}},
    {.m_label = "JumpToTwoHeartsSaysNothing", .m_auction = "1C X P", .m_call = "2H", .m_alternatives = {""}},
    {.m_label = "JumpToThreeHeartsFourCards", .m_auction = "1C X P", .m_call = "3H",
     .m_alternatives = {"H 4-13 shown H"}},
    {.m_label = "NotrumpAdvanceHasNoRow", .m_auction = "1C X P", .m_call = "1NT"},
    {.m_label = "DiamondPreferenceAfterThreeClubs", .m_auction = "2D 3C P", .m_call = "3D",
     .m_alternatives = {"TP 0-15 shown D"}},
    {.m_label = "NewSuitAfterThreeClubsForcing", .m_auction = "2D 3C P", .m_call = "3H", .m_forcing = true,
     .m_alternatives = {"TP 18-37 D 0-3 H 4-13 shown H"}},
    {.m_label = "DoubleAfterThreeClubsAndABidHasNoRow", .m_auction = "2D 3C 3D", .m_call = "X"},
    {.m_label = "PassSaysNothing", .m_auction = "1C", .m_call = "P"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, PrecisionDefenceReading, testing::ValuesIn(kReadings),
                         test::CaseName<TPrecisionCase>);

TEST(PrecisionDefence, IsRegisteredWithItsTree)
{
    // The name is the key by which the other tests ask for this chart, so renaming it breaks them
    // too. The numbers and the title have to change together with the chart's registration.
    test::ExpectRegistered("PDefense", 1000, 27000, "Defending against a Precision Opening",
                           CPDefenseFlowchart::kTree.mView());
    // Fixed figures for the shape of the tree; adding, removing or relinking a node has to be
    // matched here, and usually in the paths of the tables above.
    test::ExpectTreeShape(CPDefenseFlowchart::kTree.mView(), 24, 23, 0);
}

// Only against Precision's 1C, 2C and 2D just opened, or after partner's
// artificial call.
TEST(PrecisionDefence, AppliesOnlyAgainstPrecisionsClubAndTwoLevelOpenings)
{
    // Each row holds the auction, whether the opponents play Precision, and the expected answer.
    // 1C fails without Precision, 1D is not one of the covered openings, 1C P P is no longer
    // directly over the opening, and partner's 1H in 1C 1H P is a natural overcall, unlike the
    // double in 1C X P.
    for (const auto& [auction, precision, applies] :
         {std::tuple{"1C", false, false}, std::tuple{"1D", true, false}, std::tuple{"1C P P", true, false},
          std::tuple{"2C", true, true}, std::tuple{"2D", true, true}, std::tuple{"1C X P", true, true},
          std::tuple{"1C 1H P", true, false}}) {
        // A new bench for each row keeps the auction and settings of one row out of the next.
        test::CChartBench bench;
        const TPrecisionCase c{.m_auction = auction};
        // The seat returned is the one whose view of the auction is examined, so the chart can be
        // built only after this call.
        const TPlayer seat = test::SetUpDefence(bench, precision ? test::AgainstPrecision(c) : c);
        CPDefenseSnapshot chart(bench.mAuctionSituation(seat));
        EXPECT_EQ(chart.mApplies(bench.m_context), applies) << auction;
    }
}

// Expects no particular call: it looks for hands that the tree cannot carry to an end and for
// calls that cannot be read, in positions the tables do not list, such as a passed hand over 1C or
// the advancer after 2D 3C X.
TEST(PrecisionDefence, RandomHandsWalkTheTreeAndEveryCallIsRead)
{
    // Raised before each use, so the 13 auctions with two settings take the seeds 701 to 726. A
    // fixed start gives the same hands on each run; inserting an auction shifts the seeds of those
    // after it.
    unsigned seed = 700;
    for (const char* auction : {"1C", "P 1C", "2C", "2D", "1C X P", "1C X 1D", "1C 1NT 2C", "2D X P", "2D X 2S",
                                "2D X XX", "2D 3C P", "2D 3C 3S", "2D 3C X"}) {
        // Both settings are needed because the jumps over 1C take different branches and have
        // different readings.
        for (const test::TSlots& slots : {kWeakJumps, kStrongJumps}) {
            const TPrecisionCase setup{.m_auction = auction, .m_ours = slots};
            test::WalkRandomHands("PDefense", test::AgainstPrecision(setup), ++seed,
                                  [](test::CChartBench& bench, TPlayer seat, const std::string&,
                                     const std::string& what) {
                                      test::ReadEveryCall<CPDefenseSnapshot>(bench, seat, what);
                                  });
        }
    }
}

} // namespace
