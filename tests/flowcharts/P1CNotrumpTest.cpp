// The continuations after a notrump answer to the strong 1C: 1C-1NT with
// the 2C relay and its answer (P1C1NT), 1C-2NT with the 3C relay and its
// answer, and the opener over 1C-3NT (P1C2NT). North opens 1C.

#include "flowcharts/P1C1NT/P1C1NT.h"
#include "flowcharts/P1C2NT/P1C2NT.h"
#include "tests/flowcharts/PrecisionTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::TPrecisionCase;
using test::TSlots;

// A TSlots entry pairs a convention slot with its setting. This pair puts the 1NT cases on the
// transfer Stayman branch: after 1C P 1NT P 2C P, four hearts are answered with 2D and four spades
// with 2H, by the path nyy.
const TSlots kTransferStayman = {{"TRANSFER_STAYMAN", "IS_ON"}, {"FOUR_FOUR_FOUR_ONE", "STANDARD_4441"}};
// Differs from kTransferStayman in the first slot alone, so a changed result comes from that
// setting. The same auction now ends at nn, and the hand KJ3.432.K432.Q32 answers 2D where
// transfer Stayman answers 2S.
const TSlots kStayman = {{"TRANSFER_STAYMAN", "IS_OFF"}, {"FOUR_FOUR_FOUR_ONE", "STANDARD_4441"}};
// Keeps transfer Stayman and changes the 4441 slot, which widens the 1NT answer and adds a fourth
// letter to the path. 432.KJ32.K32.Q32 has 9 HCP and still bids 2D, but by nyny instead of nyy;
// KJ32.Q32.K32.K32 has 12 HCP, goes nynn and jumps to 3S.
const TSlots kTransferStaymanWide = {{"TRANSFER_STAYMAN", "IS_ON"},
                                     {"FOUR_FOUR_FOUR_ONE", "IMPOSSIBLE_NEGATIVE_TWO_NT"}};
// With this setting the path over 2NT turns to y at its second letter, nyy for the ask and nyn for
// the singleton answers, where the two Tolvane sets below give nn.
const TSlots kImpossible = {{"FOUR_FOUR_FOUR_ONE", "IMPOSSIBLE_NEGATIVE_TWO_NT"}};
// This set and the next differ only in TOLVANE, and the hand K2.Q432.KJ32.Q32 is run through both:
// after the 3C relay it bids 3D by nnny here, and 3H by nnnn with the convention off.
const TSlots kTolvane = {{"FOUR_FOUR_FOUR_ONE", "STANDARD_4441"}, {"TOLVANE", "IS_ON"}};
const TSlots kNoTolvane = {{"FOUR_FOUR_FOUR_ONE", "STANDARD_4441"}, {"TOLVANE", "IS_OFF"}};

// Empty, but TEST_P needs a fixture class that carries the parameter type. Both tables of hands
// are instantiated from it and so share one test body.
class PrecisionNotrump : public testing::TestWithParam<TPrecisionCase> {};

// Each row states the path besides the call, because different routes can end in the same call: 2D
// comes by nyy, by nyny and by nn.
TEST_P(PrecisionNotrump, ChoosesTheCallByItsPath)
{
    const TPrecisionCase& c = GetParam();
    // The expected chart is worked out from the auction instead of being stored in the row.
    // Searching for the text 1NT is enough because the auctions of the second table hold 2NT or
    // 3NT and no 1NT. A new row that mentions 1NT anywhere is expected to land in P1C1NT.
    const bool oneNotrump = c.m_auction.find("1NT") != std::string::npos;
    test::ExpectChosen(test::ChoosePrecision(c), oneNotrump ? "P1C1NT" : "P1C2NT", c);
}

// clang-format off
const TPrecisionCase kOneNotrumpCases[] = {
    {.m_label = "FlatOpenerRelays", .m_auction = "1C P 1NT P", .m_hand = "AQ32.KJ42.K72.A2", .m_call = "2C",
     .m_path = "yy", .m_ours = kTransferStayman},
    {.m_label = "FiveSpadesFlatRelays", .m_auction = "1C P 1NT P", .m_hand = "AQ932.KJ4.K72.A2", .m_call = "2C",
     .m_path = "yy", .m_ours = kTransferStayman},
    {.m_label = "FiveFourTwoTwoBidsTheMajor", .m_auction = "1C P 1NT P", .m_hand = "AQ932.KJ42.K7.Q2", .m_call = "2S",
     .m_path = "yn", .m_ours = kTransferStayman},
    {.m_label = "SixClubsWeakBidTwoNotrump", .m_auction = "1C P 1NT P", .m_hand = "A2.KJ4.K72.QJ9832", .m_call = "2NT",
     .m_path = "yn", .m_ours = kTransferStayman},
    // The answer to transfer Stayman with a 1NT of 8-10.
    {.m_label = "TransferStaymanFourHearts", .m_auction = "1C P 1NT P 2C P", .m_hand = "432.KJ32.K32.Q32",
     .m_call = "2D", .m_path = "nyy", .m_ours = kTransferStayman},
    {.m_label = "TransferStaymanFourSpades", .m_auction = "1C P 1NT P 2C P", .m_hand = "KJ32.432.K32.Q32",
     .m_call = "2H", .m_path = "nyy", .m_ours = kTransferStayman},
    {.m_label = "TransferStaymanNoMajor", .m_auction = "1C P 1NT P 2C P", .m_hand = "KJ3.432.K432.Q32",
     .m_call = "2S", .m_path = "nyy", .m_ours = kTransferStayman},
    // With a 1NT of 8-13 and 12 HCP: by the four-card suits.
    {.m_label = "TransferStaymanTwelveFourSpades", .m_auction = "1C P 1NT P 2C P", .m_hand = "KJ32.Q32.K32.K32",
     .m_call = "3S", .m_path = "nynn", .m_ours = kTransferStaymanWide},
    {.m_label = "TransferStaymanTwelveClubsAndHearts", .m_auction = "1C P 1NT P 2C P", .m_hand = "K2.QJ32.K32.KJ32",
     .m_call = "3C", .m_path = "nynn", .m_ours = kTransferStaymanWide},
    {.m_label = "TransferStaymanTwelveFiveClubs", .m_auction = "1C P 1NT P 2C P", .m_hand = "K2.Q32.K32.KJ432",
     .m_call = "2NT", .m_path = "nynn", .m_ours = kTransferStaymanWide},
    {.m_label = "TransferStaymanTenWithTheWideRange", .m_auction = "1C P 1NT P 2C P", .m_hand = "432.KJ32.K32.Q32",
     .m_call = "2D", .m_path = "nyny", .m_ours = kTransferStaymanWide},
    // Stayman.
    {.m_label = "StaymanBothMajors", .m_auction = "1C P 1NT P 2C P", .m_hand = "KJ32.Q432.K32.32", .m_call = "2H",
     .m_path = "nn", .m_ours = kStayman},
    {.m_label = "StaymanNoMajor", .m_auction = "1C P 1NT P 2C P", .m_hand = "KJ3.432.K432.Q32", .m_call = "2D",
     .m_path = "nn", .m_ours = kStayman},
};

// The first path letter is n over 2NT and y over 3NT. After 3NT the level does not climb in step
// with the points of the flat hands: 16 HCP (6+4+3+3) bids 4NT, 19 (6+4+5+4) bids 6NT and 22
// (4+6+7+5) bids 5NT. Hands are written spades, hearts, diamonds, clubs, so AQ32.2.K432.J432 has
// the single heart that answers 3D.
const TPrecisionCase kTwoNotrumpCases[] = {
    {.m_label = "ImpossibleNegativeAsksForTheSingleton", .m_auction = "1C P 2NT P", .m_hand = "AQ32.KJ42.K72.A2",
     .m_call = "3C", .m_path = "nyy", .m_ours = kImpossible},
    {.m_label = "SingletonHeart", .m_auction = "1C P 2NT P 3C P", .m_hand = "AQ32.2.K432.J432", .m_call = "3D",
     .m_path = "nyn", .m_ours = kImpossible},
    {.m_label = "SingletonClub", .m_auction = "1C P 2NT P 3C P", .m_hand = "AQ32.K432.J432.2", .m_call = "3S",
     .m_path = "nyn", .m_ours = kImpossible},
    {.m_label = "SingletonDiamond", .m_auction = "1C P 2NT P 3C P", .m_hand = "AQ32.K432.2.J432", .m_call = "3NT",
     .m_path = "nyn", .m_ours = kImpossible},
    {.m_label = "FlatOpenerRelaysTolvane", .m_auction = "1C P 2NT P", .m_hand = "AQ3.KJ4.K72.A432", .m_call = "3C",
     .m_path = "nnyy", .m_ours = kTolvane},
    {.m_label = "SixHeartsNoRelay", .m_auction = "1C P 2NT P", .m_hand = "A2.AKJ432.K72.Q2", .m_call = "3H",
     .m_path = "nnyn", .m_ours = kTolvane},
    {.m_label = "SixClubsThreeNotrump", .m_auction = "1C P 2NT P", .m_hand = "A2.Q2.K72.AKJ432", .m_call = "3NT",
     .m_path = "nnyn", .m_ours = kTolvane},
    {.m_label = "TolvaneAnswerFourClubsOnly", .m_auction = "1C P 2NT P 3C P", .m_hand = "K32.Q32.K32.QJ32",
     .m_call = "3NT", .m_path = "nnny", .m_ours = kTolvane},
    {.m_label = "TolvaneAnswerHeartsAndDiamonds", .m_auction = "1C P 2NT P 3C P", .m_hand = "K2.Q432.KJ32.Q32",
     .m_call = "3D", .m_path = "nnny", .m_ours = kTolvane},
    {.m_label = "StaymanAnswerFourHearts", .m_auction = "1C P 2NT P 3C P", .m_hand = "K2.Q432.KJ32.Q32",
     .m_call = "3H", .m_path = "nnnn", .m_ours = kNoTolvane},
    // Over 3NT, 1C opened in third seat.
    {.m_label = "ThreeNotrumpSixteenAsks", .m_auction = "P P 1C P 3NT P", .m_hand = "AQ32.KJ4.K72.K32",
     .m_call = "4NT", .m_path = "y"},
    {.m_label = "ThreeNotrumpNineteenFlat", .m_auction = "P P 1C P 3NT P", .m_hand = "AQ32.KJ4.KQ2.KJ2",
     .m_call = "6NT", .m_path = "y"},
    {.m_label = "ThreeNotrumpTwentyTwoFlat", .m_auction = "P P 1C P 3NT P", .m_hand = "KJ32.AQ2.AK2.KQ2",
     .m_call = "5NT", .m_path = "y"},
    {.m_label = "ThreeNotrumpLongSpades", .m_auction = "P P 1C P 3NT P", .m_hand = "AKJ932.AQ2.KQ2.2",
     .m_call = "4S", .m_path = "y"},
    {.m_label = "ThreeNotrumpLongClubs", .m_auction = "P P 1C P 3NT P", .m_hand = "2.AQ2.KQ2.AKJ932",
     .m_call = "5C", .m_path = "y"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(OneNotrump, PrecisionNotrump, testing::ValuesIn(kOneNotrumpCases),
                         test::CaseName<TPrecisionCase>);
// The prefix keeps these tests apart from the OneNotrump ones, which run the same body. GoogleTest
// also requires the generated names to be unique within one instantiation.
INSTANTIATE_TEST_SUITE_P(TwoAndThreeNotrump, PrecisionNotrump, testing::ValuesIn(kTwoNotrumpCases),
                         test::CaseName<TPrecisionCase>);

// TEST uses PrecisionNotrump merely as a suite name, not as the fixture. The parameterized suites
// get their instantiation prefix in front, so the names do not collide.
TEST(PrecisionNotrump, OverTheDealersOneClubAndThreeNotrumpTheChartDoesNotApply)
{
    // 1C is opened in first and then in second seat. With one more pass in front, P P 1C P 3NT P,
    // the table above expects the chart to be used by the path y, so these two auctions lie just
    // outside that border.
    for (const char* auction : {"1C P 3NT P", "P 1C P 3NT P"}) {
        test::CChartBench bench;
        // This has to come before the snapshot, which is built from the situation of the seat
        // returned here. The last P of the auction brings the turn back to the 1C opener. No hand
        // is given, because no call is chosen.
        const TPlayer seat = test::SetUpDefence(bench, test::WithPrecision({.m_auction = auction}));
        CP1C2NTSnapshot snapshot(bench.mAuctionSituation(seat));
        // The context must belong to the same bench as the snapshot's situation. EXPECT lets the
        // loop reach the second auction after a failure, and the streamed text tells which one
        // failed.
        EXPECT_FALSE(snapshot.mApplies(bench.m_context)) << auction;
    }
}

// Tests the opposite direction: m_call is now an input beside the auction and slots, the rows give
// no hand, and the code, explanation, forcing flag and alternatives are the expected reading.
class PrecisionNotrumpReading : public testing::TestWithParam<TPrecisionCase> {};

TEST_P(PrecisionNotrumpReading, ShowsWhatTheCallHolds)
{
    const TPrecisionCase& c = GetParam();
    // The snapshot type is a template argument and must be fixed at compile time, so a branch
    // picks it where the choosing test could pass a chart name. Rows without 1NT, over 2NT or 3NT,
    // take the second branch.
    if (c.m_auction.find("1NT") != std::string::npos)
        test::ExpectReading(test::ReadPrecision<CP1C1NTSnapshot>(c), c);
    else
        test::ExpectReading(test::ReadPrecision<CP1C2NTSnapshot>(c), c);
}

// clang-format off
const TPrecisionCase kReadings[] = {
    {.m_label = "RelayTransferStayman", .m_auction = "1C P 1NT P", .m_call = "2C", .m_ours = kTransferStayman,
     .m_code = 111, .m_explanation = 133, .m_alternatives = {""}},
    {.m_label = "RelayStayman", .m_auction = "1C P 1NT P", .m_call = "2C", .m_ours = kStayman, .m_code = 111,
     .m_explanation = 49, .m_alternatives = {""}},
    {.m_label = "NaturalSixClubsStrong", .m_auction = "1C P 1NT P", .m_call = "3C",
     .m_alternatives = {"TP 20-37 HCP 20-37 C 6-13 shown C", "PtX2 18-26 C 6-13 shown C"}},
    {.m_label = "TwoNotrumpLongClubs", .m_auction = "1C P 1NT P", .m_call = "2NT",
     .m_alternatives = {"C 5-13 shown NT"}},
    {.m_label = "ThreeNotrumpNothing", .m_auction = "1C P 1NT P", .m_call = "3NT"},
    {.m_label = "AnswerFourHearts", .m_auction = "1C P 1NT P 2C P", .m_call = "2D", .m_ours = kTransferStayman,
     .m_explanation = 147, .m_alternatives = {"TP 8-11 HCP 8-10 H 4-4 shown H"}},
    {.m_label = "AnswerFourSpadesFlat", .m_auction = "1C P 1NT P 2C P", .m_call = "3S", .m_ours = kTransferStayman,
     .m_alternatives = {"TP 11-37 HCP 11-37 C 3-3 D 3-3 H 3-3 S 4-4 shown S"}},
    {.m_label = "StaymanAnswerHearts", .m_auction = "1C P 1NT P 2C P", .m_call = "2H", .m_ours = kStayman,
     .m_explanation = 19, .m_alternatives = {"H 4-4 shown H"}},
    {.m_label = "StaymanAnswerHigherNothing", .m_auction = "1C P 1NT P 2C P", .m_call = "3C", .m_ours = kStayman},
    {.m_label = "AskForTheSingleton", .m_auction = "1C P 2NT P", .m_call = "3C", .m_ours = kImpossible,
     .m_explanation = 132, .m_forcing = true},
    {.m_label = "TolvaneRelay", .m_auction = "1C P 2NT P", .m_call = "3C", .m_ours = kTolvane, .m_code = 116,
     .m_explanation = 139, .m_forcing = true},
    {.m_label = "StaymanRelayOverTwoNotrump", .m_auction = "1C P 2NT P", .m_call = "3C", .m_ours = kNoTolvane,
     .m_explanation = 49, .m_forcing = true},
    {.m_label = "ThreeNotrumpIsLongClubs", .m_auction = "1C P 2NT P", .m_call = "3NT", .m_ours = kTolvane,
     .m_alternatives = {"C 5-13 shown C"}},
    // A pass or a notrump bid other than 3NT over 2NT has no row.
    {.m_label = "PassOverTwoNotrumpHasNoRow", .m_auction = "1C P 2NT P", .m_call = "P", .m_ours = kTolvane},
    {.m_label = "FourNotrumpOverTwoNotrumpHasNoRow", .m_auction = "1C P 2NT P", .m_call = "4NT", .m_ours = kTolvane},
    {.m_label = "SingletonHeartAnswer", .m_auction = "1C P 2NT P 3C P", .m_call = "3D", .m_ours = kImpossible,
     .m_alternatives = {"C 4-4 D 4-4 H 1-1 S 4-4 shown D"}},
    {.m_label = "TolvaneAnswerClubs", .m_auction = "1C P 2NT P 3C P", .m_call = "3NT", .m_ours = kTolvane,
     .m_alternatives = {"C 4-13 D 0-3 H 0-3 S 0-3 shown NT"}},
    {.m_label = "Gerber", .m_auction = "P P 1C P 3NT P", .m_call = "4C", .m_code = 16, .m_explanation = 16,
     .m_alternatives = {"TP 18-37 HCP 18-37"}},
    {.m_label = "FourNotrumpOverThreeNotrump", .m_auction = "P P 1C P 3NT P", .m_call = "4NT",
     .m_alternatives = {"TP 0-17 HCP 0-17 shown NT"}},
    {.m_label = "SixNotrump", .m_auction = "P P 1C P 3NT P", .m_call = "6NT",
     .m_alternatives = {"TP 18-20 HCP 18-20 C 2-5 D 2-5 H 2-5 S 2-5 shown NT"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Readings, PrecisionNotrumpReading, testing::ValuesIn(kReadings),
                         test::CaseName<TPrecisionCase>);

} // namespace
