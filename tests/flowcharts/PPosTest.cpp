// The strong 1C opener's rebid after a positive answer (PPos) or a jump
// answer (PJumps), and the asking bids that follow the Gamma trump ask
// (PTrAsk). North opens 1C.

#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/PJumps/PJumps.h"
#include "flowcharts/PPos/PPos.h"
#include "flowcharts/PTrAsk/PTrAsk.h"
#include "tests/flowcharts/PrecisionTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::TPrecisionCase;
using test::TSlots;

// The notrump rebids move with the opening ranges. With these slots over 1H, 17 HCP bids 1NT, 19
// bids 2NT and 25 bids 3NT. If the 1NT opening is 15-17 instead of 10-12, the 2NT rebid over 1H
// reads as 22-24 HCP instead of 19-20.
const TSlots kWeak1NT = {{"ONE_NT_OPENING_RANGE", "ONE_NT_10_12"}, {"TWO_NT_OPENING_RANGE", "TWO_NT_20_21"}};
const TSlots kGamma = {{"GAMMA_TRUMP_ASK", "IS_ON"}};
// Switching the ask off removes the special meaning of a raise and leaves the rest: 3C after 1C P
// 2C P is forcing and shows four or more clubs either way, but under kGamma it also carries code
// 106 and explanation 135.
const TSlots kGammaOff = {{"GAMMA_TRUMP_ASK", "IS_OFF"}};
// Both asks must be on for the asker to continue inside PTrAsk, by the path nyy. With the Epsilon
// ask off, as in kGammaOnly, the path turns to n at the third letter and the constructive chart
// takes over.
const TSlots kEpsilon = {{"GAMMA_TRUMP_ASK", "IS_ON"}, {"EPSILON_CONTROL_ASK", "IS_ON"}};
// Names the Epsilon ask as off, where kGamma leaves it unmentioned, so the result does not hang on
// a default.
const TSlots kGammaOnly = {{"GAMMA_TRUMP_ASK", "IS_ON"}, {"EPSILON_CONTROL_ASK", "IS_OFF"}};
// This set and the next give the same jump answer two meanings. After 1C P 2S P a pass reads as at
// most 19 HCP here, while with kUnusual it has no row. The paths start with n here and with y
// there.
const TSlots kWeakJumps = {{"FOUR_FOUR_FOUR_ONE", "STANDARD_4441"}};
const TSlots kUnusual = {{"FOUR_FOUR_FOUR_ONE", "UNUSUAL_POSITIVE"}};

// One fixture serves three charts; the auction of the row tells which of them is expected.
class PrecisionRebid : public testing::TestWithParam<TPrecisionCase> {};

TEST_P(PrecisionRebid, ChoosesTheCallByItsPath)
{
    const TPrecisionCase& c = GetParam();
    const test::TChosen chosen = test::ChoosePrecision(c);
    const std::string& response = test::AuctionTokens(c.m_auction)[2];
    // Four tokens are the opening, the next hand's call, the answer and the call after it, which
    // leaves the opener to make his rebid. The asking auctions have six or more, the shortest
    // being of the kind 1C P 1H P 2H P.
    const bool asking = test::AuctionTokens(c.m_auction).size() > 4;
    const bool positive = response == "1H" || response == "1S" || response == "2C" || response == "2D";
    // The asking test comes first because those auctions also begin with a positive answer. 1C P
    // 1H P 3H*106 P has six tokens and a 1H answer, so looking at the answer first would expect
    // PPos.
    test::ExpectChosen(chosen, asking ? "PTrAsk" : positive ? "PPos" : "PJumps", c);
}

// clang-format off
const TPrecisionCase kPositiveCases[] = {
    // Balanced after 1H with a 10-12 1NT range: 1NT up to 18, 2NT, 3NT.
    {.m_label = "FlatSeventeen", .m_auction = "1C P 1H P", .m_hand = "AQ32.KJ4.K72.KJ2", .m_call = "1NT",
     .m_path = "ny", .m_ours = kWeak1NT},
    {.m_label = "FlatNineteen", .m_auction = "1C P 1H P", .m_hand = "AQ32.KJ4.KQ2.KJ2", .m_call = "2NT",
     .m_path = "ny", .m_ours = kWeak1NT},
    {.m_label = "FlatTwentyFive", .m_auction = "1C P 1H P", .m_hand = "AKQ2.AK4.KQ2.KJ2", .m_call = "3NT",
     .m_path = "ny", .m_ours = kWeak1NT},
    {.m_label = "FlatSixteenOverTwoDiamonds", .m_auction = "1C P 2D P", .m_hand = "AQ32.KJ4.K72.K32", .m_call = "2NT",
     .m_path = "ny", .m_ours = kWeak1NT},
    {.m_label = "FiveDiamondsFlat", .m_auction = "1C P 1S P", .m_hand = "AQ3.KJ4.KJ732.K2", .m_call = "1NT",
     .m_path = "ny", .m_ours = kWeak1NT},
    {.m_label = "FourSpadesAndASingleton", .m_auction = "1C P 1S P", .m_hand = "AQ32.KJ42.2.AK32", .m_call = "2S",
     .m_path = "nny", .m_ours = kGamma},
    {.m_label = "FiveSpadesOverOneHeart", .m_auction = "1C P 1H P", .m_hand = "AQJ32.K42.A2.K32", .m_call = "1S",
     .m_path = "nnny", .m_ours = kGamma},
    {.m_label = "FourClubsRaiseTwoClubs", .m_auction = "1C P 2C P", .m_hand = "AQ32.KJ42.2.AK32", .m_call = "3C",
     .m_path = "nnnny", .m_ours = kGamma},
    // In competition.
    {.m_label = "CueBidOverTheirOvercall", .m_auction = "1C 1S 2D P", .m_hand = "AQ32.AK32.2.KJ32", .m_call = "2S",
     .m_path = "yn"},
    {.m_label = "DiamondsAfterTheirDouble", .m_auction = "1C X 1H P", .m_hand = "AQ32.2.KJ32.AK32", .m_call = "2D",
     .m_path = "yn"},
    {.m_label = "StopperInTheirSuit", .m_auction = "1C 1S 2D P", .m_hand = "KQ32.AJ2.K2.AQ32", .m_call = "2NT",
     .m_path = "yyy"},
    {.m_label = "StopperWithThreeInPartnersMajor", .m_auction = "1C 1D 1H P", .m_hand = "KQ32.AJ2.K32.AQ2",
     .m_call = "2H", .m_path = "yyy"},
};

// Over the weak 2H, AK43.Q2.AK5.A432 has 20 HCP and bids game, while AQJ2.432.QJ5.KQJ has 16 and
// passes in spite of its third heart. Both take the path nyy, so strength is weighed where the
// path ends and not by a further turn. The hand with a singleton in partner's spades goes on to
// nynn.
const TPrecisionCase kJumpCases[] = {
    {.m_label = "WeakTwoHeartsGame", .m_auction = "1C P 2H P", .m_hand = "AK43.Q2.AK5.A432", .m_call = "4H",
     .m_path = "nyy", .m_ours = kWeakJumps},
    {.m_label = "WeakTwoHeartsPass", .m_auction = "1C P 2H P", .m_hand = "AQJ2.432.QJ5.KQJ", .m_call = "P",
     .m_path = "nyy", .m_ours = kWeakJumps},
    {.m_label = "WeakTwoSpadesSingletonWithSevenClubs", .m_auction = "1C P 2S P", .m_hand = "2.AK2.K2.AQJ8765",
     .m_call = "3C", .m_path = "nynn", .m_ours = kWeakJumps},
    {.m_label = "UnusualPositiveHeartFit", .m_auction = "1C P 2S P", .m_hand = "AQ2.AK32.K32.432", .m_call = "3H",
     .m_path = "yy", .m_ours = kUnusual},
    {.m_label = "UnusualPositiveDoubleStopper", .m_auction = "1C P 3C P", .m_hand = "AQ2.KJ2.K432.AQ2", .m_call = "3NT",
     .m_path = "ynn", .m_ours = kUnusual},
};

// The asking bids. A call written "3H*106" is made with that meaning code.
const TPrecisionCase kAskingCases[] = {
    {.m_label = "GammaAceKingFiveTrumps", .m_auction = "1C P 1H P 3H*106 P", .m_hand = "32.AK432.432.32",
     .m_call = "4C", .m_path = "y", .m_ours = kEpsilon},
    {.m_label = "GammaThreeHonoursFiveTrumps", .m_auction = "1C P 1H P 3H*106 P", .m_hand = "32.AKQ32.432.32",
     .m_call = "4S", .m_path = "y", .m_ours = kEpsilon},
    {.m_label = "GammaNoHonour", .m_auction = "1C P 1H P 3H*106 P", .m_hand = "32.65432.432.32", .m_call = "3S",
     .m_path = "y", .m_ours = kEpsilon},
    {.m_label = "GammaOneHonourSixTrumps", .m_auction = "1C P 1H P 2H P", .m_hand = "32.A65432.K32.32",
     .m_call = "3D", .m_path = "y", .m_ours = kEpsilon},
    {.m_label = "EpsilonVoid", .m_auction = "1C P 1H P 2H P 3S P 4C*108 P", .m_hand = "32.AK5432.5432.-",
     .m_call = "4NT", .m_path = "nny", .m_ours = kEpsilon},
    {.m_label = "EpsilonAceKing", .m_auction = "1C P 1H P 2H P 3S P 4C*108 P", .m_hand = "2.AK5432.32.AK2",
     .m_call = "5C", .m_path = "nny", .m_ours = kEpsilon},
    {.m_label = "EpsilonNothing", .m_auction = "1C P 1H P 2H P 3S P 4C*108 P", .m_hand = "2.AK5432.K32.432",
     .m_call = "4D", .m_path = "nny", .m_ours = kEpsilon},
    {.m_label = "RepeatedGammaAskSixTrumps", .m_auction = "1C P 1H P 2H P 3S P 4H*110 P", .m_hand = "2.Q65432.K32.K2",
     .m_call = "4NT", .m_path = "nnnyy", .m_ours = kEpsilon},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Positive, PrecisionRebid, testing::ValuesIn(kPositiveCases), test::CaseName<TPrecisionCase>);
INSTANTIATE_TEST_SUITE_P(Jump, PrecisionRebid, testing::ValuesIn(kJumpCases), test::CaseName<TPrecisionCase>);
// Answers are counted in steps above the ask. Over 3H*106, 3S is step 1 with no top honour, 4C
// step 3 with ace and king in five trumps, and 4S step 6 with ace, king and queen in five. The
// plain raise to 2H is answered in the same way: one honour in six trumps is step 4, 3D. Over the
// Epsilon ask 4C*108, three small clubs answer 4D (step 1), a void 4NT (step 4) and ace-king 5C
// (step 5).
INSTANTIATE_TEST_SUITE_P(Asking, PrecisionRebid, testing::ValuesIn(kAskingCases), test::CaseName<TPrecisionCase>);

// The asker after the answer to his Gamma ask.
struct TGammaFollowUp {
    // Streamed into each failure, because the rows share one test and have no test name of their
    // own.
    const char* m_label;
    // Hearts are trumps in all the rows, so the second group of cards holds the honours that are
    // counted.
    const char* m_hand;
    // Ends with the answer to the 2H ask and a pass, so the asker is to call. Counted from 2H, 2NT
    // is the second step and 3C the third.
    const char* m_auction;
    const char* m_call;
};

// Trump honours weigh more than strength. K432.KJ42.2.AKQ2 has 16 HCP and signs off; with the
// spade ace for the king it has 17 and asks. AK32.J432.2.AKQ2 also has 17 but no top heart, and
// signs off. K432.KJ42.2.AQJ2 has just 14 and still asks, because the answer 3C shows two honours
// to go with his king.
TEST(PrecisionAsking, TheAskerSignsOffOrAsksForControlsByTheTrumpHonours)
{
    // Partner's 3D is step 2 over 2H (one top honour): with one more the
    // asker signs off with 19 points and asks in his side suit with the
    // most losers with 20; with none he signs off whatever his strength;
    // the answer three steps up (two honours) and one honour held ask.
    const TGammaFollowUp cases[] = {
        {"OneAndOneWithNineteenSignsOff", "K432.KJ42.2.AKQ2", "1C P 1H P 2H P 2NT P", "4H"},
        {"OneAndOneWithTwentyAsks", "A432.KJ42.2.AKQ3", "1C P 1H P 2H P 2NT P", "3S"},
        {"NoneAndOneSignsOff", "AK32.J432.2.AKQ2", "1C P 1H P 2H P 2NT P", "4H"},
        {"OneAndTwoAsks", "K432.KJ42.2.AQJ2", "1C P 1H P 2H P 3C P", "3S"},
    };
    for (const TGammaFollowUp& c : cases) {
        // ChoosePrecision takes a full case, so the row is copied into one. Its label and path
        // stay unset, and the chart, call and path are compared one by one below.
        const TPrecisionCase setup{.m_auction = c.m_auction, .m_hand = c.m_hand, .m_call = c.m_call,
                                   .m_ours = kEpsilon};
        const test::TChosen chosen = test::ChoosePrecision(setup);
        EXPECT_EQ(chosen.m_chart, "PTrAsk") << c.m_label;
        EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call)) << c.m_label;
        // The sign-off and the ask share this path, so it cannot tell them apart; the comparison
        // of the call above does that.
        EXPECT_EQ(chosen.m_path, "nyy") << c.m_label;
    }
}

// Without the Epsilon ask the constructive chart continues after the Gamma
// answer: its tree after this chart's letters, and its reading.
TEST(PrecisionAsking, WithoutEpsilonTheConstructiveChartContinues)
{
    // The case has no expected call, since this test is about the route and the reading and not
    // about which call the constructive chart picks.
    const TPrecisionCase c{.m_auction = "1C P 1H P 2H P 3S P", .m_hand = "AQ32.KJ42.2.AK32", .m_ours = kGammaOnly};
    const test::TChosen chosen = test::ChoosePrecision(c);
    EXPECT_EQ(chosen.m_chart, "PTrAsk");
    // PTrAsk supplies the first three letters, so a longer path shows that the walk went on
    // through the link into the other tree. The chart name does not show it, as it is still
    // reported as PTrAsk. ASSERT ends the test when no letter follows.
    ASSERT_GT(chosen.m_path.size(), 3u);
    EXPECT_EQ(chosen.m_path.substr(0, 3), "nyn");

    // The reading is tested on a bench of its own, set up from the same case, so nothing depends
    // on what choosing a call did before.
    test::CChartBench bench;
    const TPlayer seat = test::SetUpDefence(bench, test::WithPrecision(c));
    CPTrAskSnapshot asking(bench.mAuctionSituation(seat));
    // A reading taken from a chart that does not apply would make the comparison below
    // meaningless, so the test stops here if this fails.
    ASSERT_TRUE(asking.mApplies(bench.m_context));
    const CEngineCallInfo reading = asking.mInterpret(BID(4, CLUBS), bench.m_context);
    CConstr1Snapshot constructive(bench.mAuctionSituation(seat));
    // Both snapshots come from the same seat's situation and read 4C in the same context. If they
    // differ, PTrAsk has given the call a meaning of its own instead of passing on the
    // constructive one. The readings are compared as whole objects, not field by field.
    EXPECT_EQ(reading, constructive.mInterpret(BID(4, CLUBS), bench.m_context));
}

// Reads the answers back from the calls, so the steps can be checked against the hands above. Over
// 3H*106, 3NT allows at most five hearts and 4D promises six or more. Over 4C*108, 4D promises at
// least three clubs, as the hand with 432 in clubs has.
class PrecisionRebidReading : public testing::TestWithParam<TPrecisionCase> {};

TEST_P(PrecisionRebidReading, ShowsWhatTheCallHolds)
{
    const TPrecisionCase& c = GetParam();
    const std::string& response = test::AuctionTokens(c.m_auction)[2];
    // Asking auctions are taken out first, as in the choosing test, because they too have a
    // positive answer in third place. The branches differ in the snapshot type, which must be
    // known at compile time.
    if (test::AuctionTokens(c.m_auction).size() > 4)
        test::ExpectReading(test::ReadPrecision<CPTrAskSnapshot>(c), c);
    else if (response == "1H" || response == "1S" || response == "2C" || response == "2D")
        test::ExpectReading(test::ReadPrecision<CPPosSnapshot>(c), c);
    else
        test::ExpectReading(test::ReadPrecision<CPJumpsSnapshot>(c), c);
}

// Begins with a blank because it is appended to the point ranges: "TP 17-20 HCP 17-19" + kFlat
// ends in two to five cards in every suit and notrump shown. It has to be a std::string, since two
// literals cannot be added. It also has to stand above kReadings, because such objects are
// initialised in the order of their definition and the table uses its value.
const std::string kFlat = " C 2-5 D 2-5 H 2-5 S 2-5 shown NT";

// clang-format off
const TPrecisionCase kReadings[] = {
    {.m_label = "OneNotrumpOverOneSpadeWith14To16", .m_auction = "1C P 1S P", .m_call = "1NT",
     .m_ours = {{"ONE_NT_OPENING_RANGE", "ONE_NT_14_16"}}, .m_forcing = true,
     .m_alternatives = {"TP 17-20 HCP 17-19" + kFlat}},
    {.m_label = "TwoNotrumpOverOneHeartBelowTheOpening", .m_auction = "1C P 1H P", .m_call = "2NT",
     .m_ours = kWeak1NT, .m_forcing = true, .m_alternatives = {"TP 19-21 HCP 19-20" + kFlat}},
    {.m_label = "TwoNotrumpOverOneHeartRangeBelowTheBase", .m_auction = "1C P 1H P", .m_call = "2NT",
     .m_ours = {{"ONE_NT_OPENING_RANGE", "ONE_NT_15_17"}, {"TWO_NT_OPENING_RANGE", "TWO_NT_20_21"}},
     .m_forcing = true, .m_alternatives = {"TP 22-25 HCP 22-24" + kFlat}},
    {.m_label = "TwoNotrumpOverOneSpadeRangeFromTheBase", .m_auction = "1C P 1S P", .m_call = "2NT",
     .m_ours = {{"ONE_NT_OPENING_RANGE", "ONE_NT_14_16"}, {"TWO_NT_OPENING_RANGE", "TWO_NT_20_21"}},
     .m_forcing = true, .m_alternatives = {"TP 22-25 HCP 22-24" + kFlat}},
    {.m_label = "TwoNotrumpOverTwoDiamonds", .m_auction = "1C P 2D P", .m_call = "2NT", .m_ours = kWeak1NT,
     .m_forcing = true, .m_alternatives = {"TP 16-25 HCP 16-24" + kFlat}},
    {.m_label = "NewSuitFiveCardsOrAThreeSuiter", .m_auction = "1C P 2D P", .m_call = "2S", .m_forcing = true,
     .m_alternatives = {"S 5-13 shown S", "C 1-4 D 1-4 H 1-4 S 4-4 shown S"}},
    {.m_label = "GammaAskRaisingTwoClubs", .m_auction = "1C P 2C P", .m_call = "3C", .m_ours = kGamma, .m_code = 106,
     .m_explanation = 135, .m_forcing = true, .m_alternatives = {"C 4-13 shown C"}},
    {.m_label = "RaiseOfTwoClubsWithoutGamma", .m_auction = "1C P 2C P", .m_call = "3C", .m_ours = kGammaOff,
     .m_forcing = true, .m_alternatives = {"C 4-13 shown C"}},
    {.m_label = "PassAfterTwoClubsIsAGammaAsk", .m_auction = "1C P 2C P", .m_call = "P", .m_ours = kGamma,
     .m_code = 106, .m_explanation = 135, .m_forcing = true, .m_alternatives = {"C 4-13 shown C"}},
    {.m_label = "PassAfterOneHeartIsClubs", .m_auction = "1C P 1H P", .m_call = "P", .m_ours = kGamma,
     .m_forcing = true, .m_alternatives = {"C 5-13 H 0-3 shown C", "C 4-4 D 1-4 H 1-3 S 1-4 shown C"}},
    {.m_label = "CueBidInCompetition", .m_auction = "1C 1S 2D P", .m_call = "2S", .m_forcing = true,
     .m_alternatives = {"shown S"}},
    // PJumps.
    {.m_label = "TwoNotrumpAfterWeakTwoHearts", .m_auction = "1C P 2H P", .m_call = "2NT", .m_ours = kWeakJumps,
     .m_alternatives = {"TP 20-37 HCP 20-21 H 0-2 shown NT"}},
    {.m_label = "FourHeartsAfterWeakTwoHearts", .m_auction = "1C P 2H P", .m_call = "4H", .m_ours = kWeakJumps,
     .m_alternatives = {"HCP 0-27 H 2-13 shown H"}},
    {.m_label = "FourSpadesAfterWeakThreeSpades", .m_auction = "1C P 3S P", .m_call = "4S", .m_ours = kWeakJumps,
     .m_alternatives = {"HCP 0-27 S 2-13 shown S"}},
    {.m_label = "FourDiamondsAfterWeakThreeDiamonds", .m_auction = "1C P 3D P", .m_call = "4D", .m_ours = kWeakJumps,
     .m_alternatives = {"HCP 19-21 D 2-13 shown D"}},
    {.m_label = "PassAfterWeakTwoSpadesShowsNoGame", .m_auction = "1C P 2S P", .m_call = "P", .m_ours = kWeakJumps,
     .m_alternatives = {"HCP 0-19"}},
    {.m_label = "PassAfterWeakThreeDiamondsShowsNoGame", .m_auction = "1C P 3D P", .m_call = "P",
     .m_ours = kWeakJumps, .m_alternatives = {"HCP 0-21"}},
    {.m_label = "FiveDiamondsAfterWeakThreeDiamonds", .m_auction = "1C P 3D P", .m_call = "5D", .m_ours = kWeakJumps,
     .m_alternatives = {"D 2-13 shown D"}},
    {.m_label = "NotrumpAfterUnusualPositive", .m_auction = "1C P 3C P", .m_call = "3NT", .m_ours = kUnusual,
     .m_code = 8, .m_alternatives = {"C 4-13 shown NT"}},
    {.m_label = "PassAfterUnusualPositiveHasNoRow", .m_auction = "1C P 2S P", .m_call = "P", .m_ours = kUnusual},
    // PTrAsk.
    {.m_label = "GammaAnswerFiveTrumps", .m_auction = "1C P 1H P 3H*106 P", .m_call = "3NT", .m_ours = kEpsilon,
     .m_code = 107, .m_explanation = 136, .m_alternatives = {"H 0-5"}},
    {.m_label = "GammaAnswerSixTrumps", .m_auction = "1C P 1H P 3H*106 P", .m_call = "4D", .m_ours = kEpsilon,
     .m_code = 107, .m_explanation = 136, .m_alternatives = {"H 6-13"}},
    {.m_label = "GammaAnswerNoHonour", .m_auction = "1C P 1H P 3H*106 P", .m_call = "3S", .m_ours = kEpsilon,
     .m_code = 107, .m_explanation = 136, .m_alternatives = {""}},
    {.m_label = "EpsilonAskAfterTheAnswer", .m_auction = "1C P 1H P 2H P 3D P", .m_call = "3S", .m_ours = kEpsilon,
     .m_code = 108, .m_explanation = 137},
    {.m_label = "SignOffAfterTheAnswer", .m_auction = "1C P 1H P 2H P 3D P", .m_call = "4H", .m_ours = kEpsilon,
     .m_alternatives = {"shown H"}},
    {.m_label = "EpsilonAskAboveGame", .m_auction = "1C P 1H P 3H*106 P 4D P", .m_call = "4S", .m_ours = kEpsilon,
     .m_code = 108, .m_explanation = 137},
    {.m_label = "RepeatedGammaAsk", .m_auction = "1C P 1H P 2H P 2NT P", .m_call = "3H", .m_ours = kEpsilon,
     .m_code = 110},
    {.m_label = "EpsilonAnswerLength", .m_auction = "1C P 1H P 2H P 3S P 4C*108 P", .m_call = "4D",
     .m_ours = kEpsilon, .m_code = 109, .m_explanation = 138, .m_alternatives = {"C 3-13"}},
    {.m_label = "EpsilonAnswerAceOrVoid", .m_auction = "1C P 1H P 2H P 3S P 4C*108 P", .m_call = "4NT",
     .m_ours = kEpsilon, .m_code = 109, .m_explanation = 138, .m_alternatives = {"C1st1"}},
    {.m_label = "EpsilonAnswerQueenOrDoubleton", .m_auction = "1C P 1H P 2H P 3S P 4C*108 P", .m_call = "4H",
     .m_ours = kEpsilon, .m_code = 109, .m_explanation = 138, .m_alternatives = {""}},
    {.m_label = "EpsilonAnswerKingOrSingleton", .m_auction = "1C P 1H P 2H P 3S P 4C*108 P", .m_call = "4S",
     .m_ours = kEpsilon, .m_code = 109, .m_explanation = 138, .m_alternatives = {"C2nd1"}},
    {.m_label = "EpsilonAnswerAceWithKingOrQueen", .m_auction = "1C P 1H P 2H P 3S P 4C*108 P", .m_call = "5C",
     .m_ours = kEpsilon, .m_code = 109, .m_explanation = 138, .m_alternatives = {"C1st1"}},
    {.m_label = "RepeatedEpsilonAskFirstStepAfterTheKingOrSingleton",
     .m_auction = "1C P 1H P 2H P 3S P 4C*108 P 4S*109 P 5C*110 P", .m_call = "5D", .m_ours = kEpsilon,
     .m_code = 109, .m_explanation = 138, .m_alternatives = {"C 0-1"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Readings, PrecisionRebidReading, testing::ValuesIn(kReadings),
                         test::CaseName<TPrecisionCase>);

} // namespace
