// The convention-response chart after conventional openings and passed
// hands' asks: the Drury and reverse Drury answers and rebids, Flannery's
// answers and rebids, and what the calls after Flannery, Drury, the
// Gambling 3NT, Mini Roman, the Forum D two-suiters and the two-spade
// relay show. Partner's Flannery 2D is written "2D:41=HS" (four or more
// cards in each major).

#include "bidding/MeaningCodes.h"
#include "flowcharts/Convresp/Convresp.h"
#include "model/Call.h"
#include "tests/flowcharts/ConvrespTable.h"
#include "tests/flowcharts/ReadingCase.h"
#include "tests/support/ChartBench.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::Chain;
using test::TReadingCase;
using test::TSlots;
using TTreeCase = test::TConvrespTreeCase;

class ConvrespOpeningsTree : public testing::TestWithParam<TTreeCase> {};

TEST_P(ConvrespOpeningsTree, ChoosesTheCallByItsPath)
{
    test::ExpectConvrespTreeCase(GetParam());
}

class ConvrespOpeningsReading : public testing::TestWithParam<TReadingCase> {};

TEST_P(ConvrespOpeningsReading, ShowsWhatTheConventionSays)
{
    test::ExpectChartReading<CConvrespSnapshot>(GetParam());
}

const TSlots kReverseDrury = {{"PASSED_HAND_RESPONSES", "REVERSE_DRURY_CONVENTION"}};
const std::string kDrury = "P P 1S:1 P 2C:44 P";
const std::string kReverse = "P P 1S:1 P 2C:47 P";
// Four hearts with a 1S opening.
const std::string kFourHearts = "AK432.KQ32.K2.32";

// clang-format off
const TTreeCase kDruryCases[] = {
    // A double on the right: a minimum passes (a full opening rebids as the
    // opener's-rebid chart says: AnswersDruryInTheWholeAuction).
    {.m_label = "DoubledMinimumPasses", .m_auction = "P P 1S:1 P 2C:44 X", .m_hand = {"AK432.K32.Q32.32", 13},
     .m_call = "P", .m_path = Chain(11) + "yy", .m_leaf = "Pass"},
    {.m_label = "FourHeartsFullOpening", .m_auction = kDrury, .m_hand = {kFourHearts, 15}, .m_call = "2H",
     .m_path = Chain(11) + "nny", .m_leaf = "2H"},
    {.m_label = "FourHeartsMinimum", .m_auction = kDrury, .m_hand = {kFourHearts, 13}, .m_call = "2D",
     .m_path = Chain(11) + "ny", .m_leaf = "2D"},
    {.m_label = "FullOpeningTwoOfTheMajor", .m_auction = kDrury, .m_hand = {"AK432.K32.KQ2.32", 15},
     .m_call = "2S", .m_path = Chain(11) + "nnn", .m_leaf = "SuitDruryRebidMajor"},
    {.m_label = "ReverseFourHeartsFullOpening", .m_slots = kReverseDrury, .m_auction = kReverse,
     .m_hand = {kFourHearts, 15}, .m_call = "2D", .m_path = Chain(13) + "ny", .m_leaf = "2D"},
    {.m_label = "ReverseFourHeartsMinimum", .m_slots = kReverseDrury, .m_auction = kReverse,
     .m_hand = {kFourHearts, 13}, .m_call = "2H", .m_path = Chain(13) + "nny", .m_leaf = "2H"},
    // The Drury bidder after the answer.
    {.m_label = "DruryBidderShortWithClubs", .m_auction = "1S:1 P 2C:44 P 2D:45 P", .m_hand = {"32.K32.2.AQJ5432"},
     .m_call = "3C", .m_path = Chain(12) + "yy", .m_leaf = "3C"},
    {.m_label = "DruryBidderBothMajorsSpades", .m_auction = "1S:1 P 2C:44 P 2H:45 P",
     .m_hand = {"K32.Q32.KJ32.Q32", 11}, .m_call = "3S", .m_path = Chain(12) + "nyn",
     .m_leaf = "DruryRebidSupportEitherMajor"},
    {.m_label = "DruryBidderBothMajorsGame", .m_auction = "1S:1 P 2C:44 P 2H:45 P",
     .m_hand = {"K32.Q32.KJ32.Q32", 12}, .m_call = "4S", .m_path = Chain(12) + "nyn",
     .m_leaf = "DruryRebidSupportEitherMajor"},
    // Reverse Drury after 2D over 1H: 2NT with three hearts, three of
    // hearts with four, two of hearts with 11 points.
    {.m_label = "ReverseBidderThreeHearts", .m_slots = kReverseDrury, .m_auction = "1H:1 P 2C:47 P 2D:48 P",
     .m_hand = {"K32.K32.AQ32.432", 12}, .m_call = "2NT", .m_path = Chain(14) + "yn",
     .m_leaf = "ReverseDruryRebid2DSupport"},
    {.m_label = "ReverseBidderFourHearts", .m_slots = kReverseDrury, .m_auction = "1H:1 P 2C:47 P 2D:48 P",
     .m_hand = {"K32.K432.AQ2.432", 12}, .m_call = "3H", .m_path = Chain(14) + "yn",
     .m_leaf = "ReverseDruryRebid2DSupport"},
    {.m_label = "ReverseBidderMinimum", .m_slots = kReverseDrury, .m_auction = "1H:1 P 2C:47 P 2D:48 P",
     .m_hand = {"K32.K432.AQ2.432", 11}, .m_call = "2H", .m_path = Chain(14) + "yn",
     .m_leaf = "ReverseDruryRebid2DSupport"},
};

const TTreeCase kFlanneryCases[] = {
    // 14 HCP with three spades and two hearts: notrump by the HCP together.
    {.m_label = "NotrumpGame", .m_auction = "2D:41=HS P", .m_hand = {"K32.Q2.AQ32.KJ32", {}, 14, {}, 26},
     .m_call = "3NT", .m_path = Chain(9) + "y", .m_leaf = "FlanneryNotrump"},
    {.m_label = "NotrumpGrandTry", .m_auction = "2D:41=HS P", .m_hand = {"K32.Q2.AQ32.KJ32", {}, 14, {}, 35},
     .m_call = "5NT", .m_path = Chain(9) + "y", .m_leaf = "FlanneryNotrump"},
    // Four spades opposite four: game with 13, direct with a side tenace.
    {.m_label = "SpadeGameWithASideTenace", .m_auction = "2D:41=HS P", .m_hand = {"K432.32.AQ32.432", 13},
     .m_call = "4S", .m_path = Chain(9) + "nyn", .m_leaf = "FlanneryMajorFit"},
    {.m_label = "SpadeGameByTransfer", .m_auction = "2D:41=HS P", .m_hand = {"K432.32.KQ32.432", 13},
     .m_call = "4D", .m_path = Chain(9) + "nyn", .m_leaf = "FlanneryMajorFit"},
    {.m_label = "StrongFitAsks", .m_auction = "2D:41=HS P", .m_hand = {"K432.32.AQ32.A32", 17}, .m_call = "2NT",
     .m_path = Chain(9) + "nyy", .m_leaf = "2NT"},
    {.m_label = "NoFitLongerMajor", .m_auction = "2D:41=HS P", .m_hand = {"32.Q32.KJ32.Q432"}, .m_call = "2H",
     .m_path = Chain(9) + "nn", .m_leaf = "FlanneryPreference"},
    // The opener over 2NT: three clubs and a diamond singleton 3C, 2-2 in
    // the minors 3H with 12 HCP, else 3NT or 3S by the minor honours.
    {.m_label = "ThreeClubsSingleDiamond", .m_auction = "2D:41 P 2NT:42 P", .m_hand = {"KQ32.AQ432.2.K32"},
     .m_call = "3C", .m_path = Chain(10) + "yy", .m_leaf = "FlanneryThreeMinor"},
    {.m_label = "TwoTwoMinimum", .m_auction = "2D:41 P 2NT:42 P", .m_hand = {"KQ32.AJ432.32.Q2"}, .m_call = "3H",
     .m_path = Chain(10) + "ynny", .m_leaf = "3H"},
    {.m_label = "TwoTwoMaximumHonours", .m_auction = "2D:41 P 2NT:42 P", .m_hand = {"AQ32.AK432.Q2.J2", {}, 14},
     .m_call = "3NT", .m_path = Chain(10) + "ynnn", .m_leaf = "FlanneryRebid2NTStrong"},
    {.m_label = "TwoTwoMaximumSmallClubs", .m_auction = "2D:41 P 2NT:42 P", .m_hand = {"AQ32.AK432.Q2.32", {}, 14},
     .m_call = "3S", .m_path = Chain(10) + "ynnn", .m_leaf = "FlanneryRebid2NTStrong"},
    {.m_label = "FiveNotrumpMinimumSmallSlam", .m_auction = "2D:41 P 5NT:42 P", .m_hand = {"KQ32.AJ432.32.Q2"},
     .m_call = "6NT", .m_path = Chain(10) + "ny", .m_leaf = "FlanneryRebidNotrump"},
    {.m_label = "FiveNotrumpMaximumGrand", .m_auction = "2D:41 P 5NT:42 P", .m_hand = {"KQ32.AJ432.32.K2"},
     .m_call = "7NT", .m_path = Chain(10) + "ny", .m_leaf = "FlanneryRebidNotrump"},
    {.m_label = "TransferCompleted", .m_auction = "2D:41 P 4D:42 P", .m_hand = {"KQ32.AJ432.32.Q2"},
     .m_call = "4S", .m_path = Chain(10) + "nnny", .m_leaf = "FlanneryRebidPuppet"},
};

const TReadingCase kReadingCases[] = {
    {.m_label = "FlanneryPassSixDiamonds", .m_auction = "2D:41=HS P", .m_call = "P", .m_code = 42,
     .m_secondCode = 33, .m_alternatives = {"HCP 0-13 D 6-13 H 0-1 S 0-2"}},
    {.m_label = "FlanneryTransferToHearts", .m_auction = "2D:41=HS P", .m_call = "4C", .m_code = 42,
     .m_secondCode = 64, .m_alternatives = {"TP 13-16 H 3-13"}},
    {.m_label = "FlanneryInviteWithFourSpades", .m_auction = "2D:41=HS P", .m_call = "3S", .m_code = 42,
     .m_alternatives = {"TP 10-12 S 4-13"}},
    {.m_label = "FlanneryOpenerFourClubsVoid", .m_auction = "2D:41 P 2NT:42 P", .m_call = "4C", .m_code = 43,
     .m_secondCode = 39, .m_alternatives = {"TP 14-18 C 4-4 D 0-0"}},
    {.m_label = "FlanneryOpenerTwoTwoMinimum", .m_auction = "2D:41 P 2NT:42 P", .m_call = "3H", .m_code = 43,
     .m_secondCode = 38, .m_alternatives = {"TP 13-14 HCP 0-12 C 2-2 D 2-2"}},
    // Drury over 1S: 2H a full opening with four hearts (doubled, the
    // opener's-rebid chart reads the call: DoubledDruryAnswerIsReadByTheRebidChart).
    {.m_label = "DruryTwoHeartsFullOpening", .m_auction = kDrury, .m_call = "2H", .m_code = 45, .m_secondCode = 29,
     .m_alternatives = {"TP 14-37 H 4-13 shown H"}},
    {.m_label = "DruryTwoDiamondsMinimum", .m_auction = kDrury, .m_call = "2D", .m_code = 45, .m_secondCode = 28,
     .m_alternatives = {"TP 0-13 HCP 0-12"}},
    {.m_label = "ReverseDruryTwoHeartsMinimum", .m_slots = kReverseDrury, .m_auction = kReverse, .m_call = "2H",
     .m_code = 48, .m_secondCode = 31, .m_alternatives = {"TP 0-13 HCP 0-12 H 4-13"}},
    {.m_label = "ReverseDruryTwoDiamondsFull", .m_slots = kReverseDrury, .m_auction = kReverse, .m_call = "2D",
     .m_code = 48, .m_secondCode = 30, .m_alternatives = {"TP 14-37"}},
    {.m_label = "ReverseDruryBidderTwoNotrump", .m_slots = kReverseDrury, .m_auction = "1H:1 P 2C:47 P 2D:48 P",
     .m_call = "2NT", .m_code = 49, .m_alternatives = {"TP 12-37 H 3-3 shown H"}},
    {.m_label = "DruryBidderSixClubs", .m_auction = "1H:1 P 2C:44 P 2D:45 P", .m_call = "3C", .m_code = 46,
     .m_alternatives = {"TP 11-37 HCP 9-11 C 6-13 H 0-2 shown C"}},
    // The Gambling 3NT.
    {.m_label = "GamblingAceAsk", .m_auction = "3NT:126 P", .m_call = "4NT", .m_code = 14, .m_secondCode = 27,
     .m_forcing = true, .m_alternatives = {""}},
    {.m_label = "GamblingPassOrCorrect", .m_auction = "3NT:126 P", .m_call = "4C", .m_code = 127,
     .m_secondCode = 156, .m_alternatives = {"TP 0-13"}},
    {.m_label = "GamblingOpenerCorrects", .m_auction = "3NT:126 P 4C:127 P", .m_call = "4D",
     .m_alternatives = {"D 7-13"}},
    // Mini Roman 2D with 2H on the right.
    {.m_label = "MiniRomanCooperativeDouble", .m_auction = "2D:180 2H:20", .m_call = "X", .m_code = 169,
     .m_secondCode = 207, .m_alternatives = {"HCP 6-37 H 3-13"}},
    {.m_label = "MiniRomanTwoNotrumpForcesToGame", .m_auction = "2D:180 2H:20", .m_call = "2NT", .m_code = 169,
     .m_secondCode = 206, .m_gameForcing = true, .m_alternatives = {"TP 11-37 HCP 10-37"}},
    {.m_label = "MiniRomanPassShowsNoHand", .m_auction = "2D:180 2H:20", .m_call = "P", .m_alternatives = {}},
    {.m_label = "MiniRomanThreeClubsTwoHands", .m_auction = "2D:180 P", .m_call = "3C", .m_code = 169,
     .m_secondCode = 205,
     .m_alternatives = {"TP 0-11 HCP 0-11 C 4-13 D 4-13 H 0-3 S 0-3 shown C",
                        "TP 0-11 HCP 0-11 C 6-13 H 0-2 S 0-2 shown C"}},
    {.m_label = "MiniRomanShortDiamonds", .m_auction = "2D:180 P 2NT:169 P", .m_call = "3D", .m_code = 170,
     .m_secondCode = 208, .m_alternatives = {"C 4-5 D 0-1 H 4-5 S 4-5 shown C H S"}},
    {.m_label = "MiniRomanNotrumpAnswerKeepsTheCodes", .m_auction = "2D:180 P 2NT:169 P", .m_call = "3NT",
     .m_code = 170, .m_secondCode = 208, .m_alternatives = {""}},
    // Forum D two-suiters and the two-spade relay.
    {.m_label = "ForumDPassPrefersClubs", .m_auction = "2H:146 P", .m_call = "P", .m_code = 4, .m_secondCode = 17,
     .m_alternatives = {"C 2-13 shown C"}},
    {.m_label = "ForumDDoubleNamesNoSuit", .m_auction = "2H:146 P", .m_call = "X", .m_code = 4, .m_secondCode = 17,
     .m_alternatives = {""}},
    {.m_label = "TwoSpadesRelayCompleted", .m_auction = "1NT:1 P 2S:123 P", .m_call = "3C", .m_code = 142,
     .m_secondCode = 171, .m_alternatives = {""}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Drury, ConvrespOpeningsTree, testing::ValuesIn(kDruryCases), test::TreeCaseName);
INSTANTIATE_TEST_SUITE_P(Flannery, ConvrespOpeningsTree, testing::ValuesIn(kFlanneryCases), test::TreeCaseName);
INSTANTIATE_TEST_SUITE_P(Openings, ConvrespOpeningsReading, testing::ValuesIn(kReadingCases),
                         test::ReadingCaseName);

// The whole auction with Drury: the responses chart reads North's 2C as
// Drury, and this chart answers for the third-seat opener.
TEST(ConvrespOpenings, AnswersDruryInTheWholeAuction)
{
    struct TCase {
        const char* m_label;
        const char* m_hand;
        const char* m_call;
        std::string m_path;  // the start of the path
        const char* m_eastCall = "P";
    };
    const TCase cases[] = {
        {"Minimum", "AK432.K32.Q32.32", "2D", Chain(11) + "ny"},
        {"FourHeartsFullOpening", "AK432.KQ32.K2.32", "2H", Chain(11) + "nny"},
        // Doubled: a minimum passes, a full opening goes on to the opener's
        // rebid chart, which rebids the six-card suit.
        {"DoubledMinimum", "AK432.K32.Q32.32", "P", Chain(11) + "yy", "X"},
        {"DoubledSixSpadesToTheRebidChart", "AKJ432.K32.Q2.32", "2S", Chain(11) + "yn", "X"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::CChartBench bench(NORTH);
        bench.mSetSlots(NORTH_SOUTH, {{"BIDDING_SYSTEM", "SAYC"}, {"PASSED_HAND_RESPONSES", "DRURY_CONVENTION"}});
        bench.mSetHand(SOUTH, c.m_hand);
        bench.mInterpretCalls(std::string("P P 1S P 2C ") + c.m_eastCall);
        EXPECT_EQ(bench.m_table.m_callInfoTable[4].m_meaningCode, MC_DRURY);
        ASSERT_EQ(bench.m_table.mSeatToAct(), SOUTH);
        const test::CChartBench::TChosen chosen = bench.mChoose(SOUTH);
        EXPECT_EQ(chosen.m_chart, "Convresp");
        EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call));
        EXPECT_EQ(chosen.m_path.substr(0, c.m_path.size()), c.m_path);
    }
}

// After a double on the right the opener's-rebid chart reads the Drury
// answer whole.
TEST(ConvrespOpenings, DoubledDruryAnswerIsReadByTheRebidChart)
{
    for (const char* call : {"P", "XX", "2D", "2S", "3S"}) {
        SCOPED_TRACE(call);
        test::TConvrespBench setup({}, "P P 1S:1 P 2C:44 X");
        CConvrespSnapshot convresp(setup.m_bench.mAuctionSituation(SOUTH));
        ASSERT_TRUE(convresp.mApplies(setup.m_bench.m_context));
        const CEngineCallInfo reading = convresp.mInterpret(test::CallFromText(call), setup.m_bench.m_context);
        COpenRbdSnapshot openRbd(setup.m_bench.mAuctionSituation(SOUTH));
        const CEngineCallInfo expected = openRbd.mInterpret(test::CallFromText(call), setup.m_bench.m_context);
        EXPECT_EQ(test::ReadingText(reading), test::ReadingText(expected));
    }
}

} // namespace
