// The forcing 1NT chart: opener's rebid after partner's forcing 1NT, and
// the 1NT bidder's next call. Auctions start with the dealer's opening
// (code 1) and the 1NT response (code 29); the seat to act is South.

#include "bidding/ComputeChart.h"
#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Forc1NT/Forc1NT.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using test::TSlots;

// Lets opener pass 1NT. With 14 points K32.AQ432.K32.32 passes 1H - 1NT under this slot, but bids
// 2D without it.
const TSlots kSemiForcing = {{"ONE_MAJOR_ONE_NOTRUMP", "SEMIFORCING_1NT"}};

// South opens when the auction starts "S:", else North deals and opens.
void MakeAuction(test::CChartBench& bench, const std::string& auction, const TSlots& slots = {})
{
    // The slots belong to North and South, the side that opens and bids 1NT, and are in place
    // before the first call is made. Who deals is settled by the bench the caller built.
    for (const auto& [slot, value] : slots)
        bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
    test::MakeNaturalCalls(bench, auction);
}

TEST(Forc1NTChart, IsRegisteredWithTwentyNineNodes)
{
    // The three counts of the shape add up to the twenty-nine nodes of the test's name, so a node
    // added to the tree changes both.
    const CTreeView& tree = CForc1NTFlowchart::kTree.mView();
    test::ExpectRegistered("Forc1NT", 33000, 13000, "Response and Rebid After a Forcing 1NT", tree);
    test::ExpectTreeShape(tree, 16, 12, 1);
    // This node leaves the chart: from here the constructive chart goes on with the auction, which
    // the tests of a 2S rebid over 1H rely on.
    EXPECT_EQ(tree.mNodes()[tree.mFind("NewFlowchart")].m_linkTarget, "Constr1");
}

TEST(Forc1NTChart, AppliesToOpenerAfterThePassedForcingNotrumpAndToItsBidderAfterwards)
{
    struct TCase {
        const char* m_label;
        TPlayer m_dealer;
        const char* m_auction;
        bool m_applies;
    };
    // The dealer of each case is chosen so that South is to act: four calls from South, six from
    // North or three from West. It takes the code 29 on 1NT, as code 8 fails, and a pass right
    // after it. An overcall of 1NT rules the chart out for both partners, even when opener then
    // passes. In the last case South is an opponent of the opener.
    const TCase cases[] = {
        {"OpenerAfterForcingNotrump", SOUTH, "1H:1 P 1NT:29 P", true},
        {"OpenerAfterAnotherNotrump", SOUTH, "1H:1 P 1NT:8 P", false},
        {"OpenerAfterAnOvercallOfTheNotrump", SOUTH, "1H:1 P 1NT:29 2C", false},
        {"BidderAfterOpenersRebid", NORTH, "1S:1 P 1NT:29 P 2C P", true},
        {"BidderAfterTheNotrumpWasOvercalled", NORTH, "1S:1 P 1NT:29 2D 2S P", false},
        {"BidderAfterTheNotrumpWasOvercalledAndPassed", NORTH, "1S:1 P 1NT:29 2D P P", false},
        {"TooShort", WEST, "1S:1 P 1NT:29", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::CChartBench bench(c.m_dealer);
        MakeAuction(bench, c.m_auction);
        // The snapshot is built after the auction, on the situation of the seat whose turn has
        // come.
        CForc1NTSnapshot snapshot(bench.mAuctionSituation(bench.m_table.mSeatToAct()));
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies);
    }
}

// A call's reading: codes, flags and alternatives.
struct TReadingCase {
    // Also the name of the test instance, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* m_label;
    TPlayer m_dealer;
    const char* m_auction;
    const char* m_call;
    // In order: meaning code, explanation code, forcing, game forcing, and the hand types the call
    // may show. A call can show several types: a 2H rebid is six or more hearts, or exactly five
    // with at most two cards in each minor.
    test::TReadingText m_reading;
    // Left out by the cases that need no special agreement.
    TSlots m_slots = {};
};

class Forc1NTReading : public testing::TestWithParam<TReadingCase> {};

// No hand is dealt: a reading comes from the auction, the slots and the call alone. Nor is
// mApplies asked here, so a case can fail only on the reading itself.
TEST_P(Forc1NTReading, ShowsWhatTheCallShows)
{
    const TReadingCase& c = GetParam();
    test::CChartBench bench(c.m_dealer);
    MakeAuction(bench, c.m_auction, c.m_slots);
    CForc1NTSnapshot snapshot(bench.mAuctionSituation(bench.m_table.mSeatToAct()));
    const CEngineCallInfo reading = snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context);
    EXPECT_EQ(reading.m_call, test::CallFromText(c.m_call));
    EXPECT_EQ(test::ReadingText(reading), c.m_reading);
}

const std::string kOpenerSemi = "1H:1 P 1NT:29 P";

// clang-format off
const TReadingCase kReadingCases[] = {
    // Opener's pass of a 1NT he may pass: a minimum with 2-3 in every side suit.
    {"SemiForcingPass", SOUTH, "1H:1 P 1NT:29 P", "P",
     {0, 0, false, false, {"TP 0-14 HCP 0-13 C 2-3 D 2-3 S 2-3"}}, kSemiForcing},
    {"PassAfterPartnersPass", WEST, "P P P 1H:1 P 1NT:29 P", "P",
     {0, 0, false, false, {"TP 0-14 HCP 0-13 C 2-3 D 2-3 S 2-3"}}},
    {"ForcingNotrumpPassIsOpen", SOUTH, "1H:1 P 1NT:29 P", "P", {0, 0, false, false, {""}}},
    // Opener's bids: a jump in a new suit forces, a two-level bid does not.
    {"ThreeClubsForces", SOUTH, "1H:1 P 1NT:29 P", "3C", {0, 0, true, false, {"TP 18-37 C 4-13 shown C"}}},
    {"TwoClubs", SOUTH, "1H:1 P 1NT:29 P", "2C", {0, 0, false, false, {"TP 0-17 C 3-13 shown C"}}},
    {"TwoSpadesReverse", SOUTH, "1H:1 P 1NT:29 P", "2S", {0, 0, false, false, {"TP 17-18 S 4-13 shown S"}}},
    {"FourHeartsAfterOneSpade", SOUTH, "1S:1 P 1NT:29 P", "4H", {0, 0, true, false, {"TP 19-37 H 5-13 shown H"}}},
    {"RebidAtTwo", SOUTH, "1H:1 P 1NT:29 P", "2H",
     {5, 0, false, false, {"TP 0-16 H 6-13 shown H", "TP 0-16 C 0-2 D 0-2 H 5-5 shown H"}}},
    {"RebidAtThree", SOUTH, "1H:1 P 1NT:29 P", "3H",
     {5, 0, false, false,
      {"TP 17-19 HCP 0-18 H 6-13 shown H", "TP 16-18 HCP 0-18 H 7-13 shown H", "TP 15-17 HCP 0-18 H 8-13 shown H"}}},
    {"RebidAtFour", SOUTH, "1H:1 P 1NT:29 P", "4H",
     {5, 0, false, false, {"TP 20-37 H 6-13 shown H", "TP 19-37 H 7-13 shown H", "TP 18-37 H 8-13 shown H"}}},
    {"TwoNotrump", SOUTH, "1H:1 P 1NT:29 P", "2NT", {8, 0, false, false, {"HCP 16-18 shown NT"}}},
    {"ThreeNotrump", SOUTH, "1H:1 P 1NT:29 P", "3NT", {8, 0, false, false, {"HCP 19-37 shown NT"}}},
    // The 1NT bidder after 1S - 1NT - 2D.
    {"Preference", NORTH, "1S:1 P 1NT:29 P 2D P", "2S",
     {MC_PREFERENCE, EXPLAIN_PREFERENCE, false, false, {"TP 0-10 S 2-2 shown S"}}},
    {"ThreeLevelRaise", NORTH, "1S:1 P 1NT:29 P 2D P", "3S", {MC_RAISE, 0, false, false, {"TP 10-37 S 4-13 shown S"}}},
    {"FourLevelRaise", NORTH, "1S:1 P 1NT:29 P 2D P", "4S", {MC_RAISE, 0, false, false, {"TP 11-37 S 3-13 shown S"}}},
    {"PassOfTheMinor", NORTH, "1S:1 P 1NT:29 P 2D P", "P", {0, 0, false, false, {"TP 0-10 D 3-13 S 0-2"}}},
    {"PassOverInterference", NORTH, "1S:1 P 1NT:29 P 2D 2H", "P", {0, 0, false, false, {"TP 0-10 S 0-2"}}},
    {"PenaltyDouble", NORTH, "1S:1 P 1NT:29 P 2D 2H", "X",
     {MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY, false, false, {"TP 10-37"}}},
    {"MinorRaise", NORTH, "1S:1 P 1NT:29 P 2D P", "3D", {MC_RAISE, 0, false, false, {"TP 8-10 D 4-13 S 0-2 shown D", "TP 11-37 D 4-13 S 0-2 shown D"}}},
    {"HeartRaiseOfOneSpadeTwoHearts", NORTH, "1S:1 P 1NT:29 P 2H P", "3H",
     {MC_RAISE, 0, false, false, {"TP 9-12 H 4-13 S 0-2 shown H"}}},
    {"TwoNotrumpInvites", NORTH, "1S:1 P 1NT:29 P 2D P", "2NT", {MC_NOTRUMP, 0, false, false, {"TP 10-37 HCP 10-37 S 0-2 shown NT"}}},
    {"TwoHeartsSignOff", NORTH, "1S:1 P 1NT:29 P 2D P", "2H", {0, 0, false, false, {"TP 5-10 H 5-13 S 0-2 shown H"}}},
    {"ThreeClubsCheapestAfterInterference", NORTH, "1S:1 P 1NT:29 P 2D 2H", "3C",
     {MC_NEW_SUIT, 0, false, false, {"TP 10-37 C 5-13 S 0-2 shown C"}}},
    {"ThreeHeartsJump", NORTH, "1S:1 P 1NT:29 P 2D P", "3H", {MC_NEW_SUIT, 0, false, false, {"TP 10-37 H 5-13 S 0-2 shown H"}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, Forc1NTReading, testing::ValuesIn(kReadingCases),
                         [](const testing::TestParamInfo<TReadingCase>& info) { return info.param.m_label; });

TEST(Forc1NTChart, AboveTheOpenedSuitTheConstructiveChartReadsTheBidder)
{
    // 2S ranks above 2H, so the 1NT bidder can no longer go back to opener's suit at the two
    // level. The pass, notrump, raise and preference must all read as in the constructive chart.
    for (const char* call : {"P", "2NT", "3S", "4H"}) {
        SCOPED_TRACE(call);
        test::CChartBench bench(NORTH);
        MakeAuction(bench, "1H:1 P 1NT:29 P 2S P");
        CAuctionSituation& situation = bench.mAuctionSituation(SOUTH);
        // Both snapshots look at the same situation, so a difference can come only from the
        // charts.
        CForc1NTSnapshot own(situation);
        CConstr1Snapshot constr1(situation);
        const TCall c = test::CallFromText(call);
        // The two readings are compared with each other and not with fixed text, so a change to
        // the constructive chart's readings does not break this test as long as Forc1NT still
        // passes the call on.
        EXPECT_EQ(test::ReadingText(own.mInterpret(c, bench.m_context)),
                  test::ReadingText(constr1.mInterpret(c, bench.m_context)));
    }
}

TEST(Forc1NTChart, OpenersDoubleHoldsOnlyTheCall)
{
    test::CChartBench bench(SOUTH);
    MakeAuction(bench, "1H:1 P 1NT:29 P");
    CForc1NTSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    // Opener can't legally double here, as the last bid is his partner's. The reading must still
    // name the call, and its codes, flags and hand types stay those of a default reading.
    const CEngineCallInfo reading = snapshot.mInterpret(DOUBLE, bench.m_context);
    EXPECT_EQ(reading.m_call, DOUBLE);
    EXPECT_EQ(test::ReadingText(reading), test::TReadingText{});
}

// South's call with its path.
struct TTreeCase {
    std::string m_label;
    TPlayer m_dealer;
    std::string m_auction;
    std::string m_hand;
    std::string m_call;
    // Only the start of the path, one letter for each decision. In the table the first letter is y
    // for opener and n for the 1NT bidder. Opener's second is y where he may pass 1NT; the
    // bidder's second is y for the weak hands (6 to 8 points) and n for the strong ones (11 or
    // 12).
    std::string m_path;
    TSlots m_slots = {};
    // Points put in place of the hand's own, so that one hand can test several limits:
    // K2.AQ5432.K32.32 rebids 2H at 16, 3H at 17 and 4H at 20.
    std::optional<int> m_totalPoints = {};
    std::optional<int> m_hcp = {};
};

class Forc1NTTree : public testing::TestWithParam<TTreeCase> {};

// Plays the auction, deals South the hand and runs the chart's tree, leaving the decisions in
// path. South is fixed as the seat, so a case's dealer and auction must bring the turn to him.
TCall Choose(const TTreeCase& c, std::string& path, test::CChartBench& bench)
{
    MakeAuction(bench, c.m_auction, c.m_slots);
    bench.mSetHand(SOUTH, c.m_hand);
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    // Applied after the hand is set, so that the case's points are the ones the tree sees.
    test::THandWords{c.m_totalPoints, c.m_hcp}.mApply(situation);
    bool recordPath = true;
    // The chart is fetched by its name and not chosen by the registry's priorities, so the case
    // tests this tree even where another chart would come first.
    return CComputeChart::mFindChart("Forc1NT")->mCompute(situation, bench.m_context, recordPath, path);
}

TEST_P(Forc1NTTree, ChoosesTheCallByItsPath)
{
    const TTreeCase& c = GetParam();
    // Passed to nobody, the judge works simply by being alive, so it must stay in scope while the
    // chart runs. Without scripted answers it returns the default call of the question.
    test::CScriptedJudge judge;
    test::CChartBench bench(c.m_dealer);
    std::string path;
    // This line must come first, as the call to Choose fills the path compared below.
    EXPECT_EQ(Choose(c, path, bench), test::CallFromText(c.m_call));
    // Compares the beginning only, so decisions after the expected ones don't matter. A path
    // shorter than expected still fails, because substr then returns just what there is.
    EXPECT_EQ(path.substr(0, c.m_path.size()), c.m_path);
}

// clang-format off
const TTreeCase kTreeCases[] = {
    // 5-3-3-2 with 13 HCP and 14 points passes a 1NT it may pass.
    {.m_label = "MinimumPassesSemiForcing", .m_dealer = SOUTH, .m_auction = "1H:1 P 1NT:29 P",
     .m_hand = "K32.AQ432.K32.32", .m_call = "P", .m_path = "yyy", .m_slots = kSemiForcing,
     .m_totalPoints = 14, .m_hcp = 13},
    {.m_label = "MinimumPassesAfterPassSixBack", .m_dealer = WEST, .m_auction = "P P P 1H:1 P 1NT:29 P",
     .m_hand = "K32.AQ432.K32.32", .m_call = "P", .m_path = "yyy", .m_totalPoints = 14, .m_hcp = 13},
    // With a four-card side suit no pass: the longer minor.
    {.m_label = "FourCardSideSuitBids", .m_dealer = SOUTH, .m_auction = "1H:1 P 1NT:29 P",
     .m_hand = "K2.AQ432.K432.32", .m_call = "2D", .m_path = "yynnn", .m_slots = kSemiForcing,
     .m_totalPoints = 14, .m_hcp = 12},
    {.m_label = "ForcingNotrumpIsNotPassed", .m_dealer = SOUTH, .m_auction = "1H:1 P 1NT:29 P",
     .m_hand = "K32.AQ432.K32.32", .m_call = "2D", .m_path = "ynnnn", .m_totalPoints = 14, .m_hcp = 13},
    // A six-card suit at v = 16, 17 and 20.
    {.m_label = "SixCardSuitSixteen", .m_dealer = SOUTH, .m_auction = "1H:1 P 1NT:29 P",
     .m_hand = "K2.AQ5432.K32.32", .m_call = "2H", .m_path = "yny", .m_totalPoints = 16},
    {.m_label = "SixCardSuitSeventeen", .m_dealer = SOUTH, .m_auction = "1H:1 P 1NT:29 P",
     .m_hand = "K2.AQ5432.K32.32", .m_call = "3H", .m_path = "yny", .m_totalPoints = 17},
    {.m_label = "SevenCardSuitCountsACard", .m_dealer = SOUTH, .m_auction = "1H:1 P 1NT:29 P",
     .m_hand = "K2.AQ65432.K32.2", .m_call = "4H", .m_path = "yny", .m_totalPoints = 19},
    {.m_label = "SixCardSuitTwenty", .m_dealer = SOUTH, .m_auction = "1H:1 P 1NT:29 P",
     .m_hand = "K2.AQ5432.K32.32", .m_call = "4H", .m_path = "yny", .m_totalPoints = 20},
    // Five-four in the majors.
    {.m_label = "HeartsAfterOneSpade", .m_dealer = SOUTH, .m_auction = "1S:1 P 1NT:29 P",
     .m_hand = "AQ432.K432.32.2", .m_call = "2H", .m_path = "ynnny", .m_totalPoints = 13},
    {.m_label = "FiveFiveGameAfterOneSpade", .m_dealer = SOUTH, .m_auction = "1S:1 P 1NT:29 P",
     .m_hand = "AKQ32.AK432.32.", .m_call = "4H", .m_path = "ynnny", .m_totalPoints = 20, .m_hcp = 16},
    {.m_label = "LongerMinorJumpsWithEighteen", .m_dealer = SOUTH, .m_auction = "1H:1 P 1NT:29 P",
     .m_hand = "2.AKQ32.K32.A432", .m_call = "3C", .m_path = "ynnnn", .m_totalPoints = 18, .m_hcp = 15},
    {.m_label = "NoMinorRebidsTheMajor", .m_dealer = SOUTH, .m_auction = "1H:1 P 1NT:29 P",
     .m_hand = "K432.AKQ32.32.32", .m_call = "2H", .m_path = "ynnnn", .m_totalPoints = 13},
    // Weak, partner's 2D: pass with four diamonds, raise with eight together and 8.
    {.m_label = "WeakPreferenceToTwoSpades", .m_dealer = NORTH, .m_auction = "1S:1 P 1NT:29 P 2D P",
     .m_hand = "32.KJ432.32.Q432", .m_call = "2S", .m_path = "nyynn", .m_totalPoints = 6},
    {.m_label = "WeakSixHeartsAtTwo", .m_dealer = NORTH, .m_auction = "1S:1 P 1NT:29 P 2D P",
     .m_hand = "2.KJ5432.32.Q432", .m_call = "2H", .m_path = "nyynn", .m_totalPoints = 6},
    {.m_label = "WeakMinorFitRaises", .m_dealer = NORTH, .m_auction = "1S:1 P 1NT:29 P 2D P",
     .m_hand = "2.K432.Q5432.J32", .m_call = "3D", .m_path = "nyyy", .m_totalPoints = 8},
    // Strong: the penalty double, a jump in a six-card suit, 2NT.
    {.m_label = "PenaltyDouble", .m_dealer = NORTH, .m_auction = "1S:1 P 1NT:29 P 2D 2H",
     .m_hand = "2.KJ932.Q32.A432", .m_call = "X", .m_path = "nnnny", .m_totalPoints = 11},
    {.m_label = "SixDiamondsJump", .m_dealer = NORTH, .m_auction = "1S:1 P 1NT:29 P 2C P",
     .m_hand = "2.K32.AKJ432.Q32", .m_call = "3D", .m_path = "nnnnny", .m_totalPoints = 12},
    // Six clubs would jump to the four level: 2NT instead.
    {.m_label = "SixClubsTwoNotrump", .m_dealer = NORTH, .m_auction = "1S:1 P 1NT:29 P 2D P",
     .m_hand = "2.K32.Q32.AKJ432", .m_call = "2NT", .m_path = "nnnnny", .m_totalPoints = 12},
    {.m_label = "StoppedTwoNotrump", .m_dealer = NORTH, .m_auction = "1S:1 P 1NT:29 P 2C P",
     .m_hand = "32.KJ32.KJ32.A32", .m_call = "2NT", .m_path = "nnnnnny", .m_totalPoints = 12},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, Forc1NTTree, testing::ValuesIn(kTreeCases),
                         [](const testing::TestParamInfo<TTreeCase>& info) { return info.param.m_label; });

TEST(Forc1NTChart, ATwoSuitedBidAboveTheOpenedSuitGoesStraightToTheConstructiveChart)
{
    // The whole call and path are the constructive chart's after the
    // chart's own two letters.
    test::CScriptedJudge judge;
    // The hands differ in support and strength: two hearts with 6 HCP, and three hearts with 9
    // HCP. Both must be handed on.
    for (const char* hand : {"32.32.KJ432.Q432", "32.K32.KJ432.Q43"}) {
        SCOPED_TRACE(hand);
        test::CChartBench bench(NORTH);
        MakeAuction(bench, "1H:1 P 1NT:29 P 2S P");
        bench.mSetHand(SOUTH, hand);
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        bool recordPath = true;
        std::string path;
        const TCall call = CComputeChart::mFindChart("Forc1NT")->mCompute(situation, bench.m_context, recordPath, path);
        // Built on the same situation the first run used, so the hand and auction are identical
        // for both trees.
        CConstr1Flowchart constr1(situation);
        std::string constr1Path;
        EXPECT_EQ(call, constr1.mRun(bench.m_context, recordPath, constr1Path));
        // The constructive chart's own path begins at index 3. On a path of fewer than three
        // characters substr throws, which also fails the test.
        EXPECT_EQ(path.substr(3), constr1Path);
    }
}

// 2NT or 3NT, both by partner, on a partner of at most 8 HCP and two hearts.
TEST(Forc1NTChart, NotrumpRebidIsJudgedOnAWeakPartnerWithoutSupport)
{
    struct TCase {
        int m_hcp;
        // Scripted replies of the judge; when empty, the default call stands.
        std::vector<TCall> m_answers;
        TCall m_call;
        // The call the chart itself proposes with its question, which may differ from the one
        // finally made.
        TCall m_default;
    };
    // The limit lies between 17 and 19 HCP, in line with the readings, where 2NT shows 16-18 and
    // 3NT at least 19. The third case keeps 17 but has the judge answer 3NT, which shows that his
    // answer wins over the default of 2NT.
    const TCase cases[] = {
        {17, {}, BID(2, NOTRUMP), BID(2, NOTRUMP)},
        {19, {}, BID(3, NOTRUMP), BID(3, NOTRUMP)},
        {17, {BID(3, NOTRUMP)}, BID(3, NOTRUMP), BID(2, NOTRUMP)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_hcp);
        test::CScriptedJudge judge;
        // The replies must be in place before the chart runs and asks its question.
        judge.m_answers.assign(c.m_answers.begin(), c.m_answers.end());
        test::CChartBench bench(SOUTH);
        MakeAuction(bench, "1H:1 P 1NT:29 P");
        bench.mSetHand(SOUTH, "KQ2.AQ432.KJ2.Q2");
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        // The hand itself counts 17 HCP; writing the number after the deal gives the 19 of the
        // second case with the same cards.
        situation.mHcp() = c.m_hcp;
        bool recordPath = true;
        std::string path;
        EXPECT_EQ(CComputeChart::mFindChart("Forc1NT")->mCompute(situation, bench.m_context, recordPath, path),
                  c.m_call);
        EXPECT_EQ(path, "ynny");
        // ASSERT and not EXPECT, here and for the candidates, because the lines after it index the
        // lists and would read past the end of a shorter one.
        ASSERT_EQ(judge.m_questions.size(), 1u);
        const auto& question = judge.m_questions[0];
        ASSERT_EQ(question.m_candidates.size(), 2u);
        EXPECT_EQ(question.m_candidates[0].m_call, BID(2, NOTRUMP));
        EXPECT_EQ(question.m_candidates[1].m_call, BID(3, NOTRUMP));
        for (const TCandidate& candidate : question.m_candidates) {
            // Partner bid notrump first, so he would declare either contract, although it is South
            // who bids it now.
            EXPECT_EQ(candidate.m_declarer, NORTH);
            EXPECT_EQ(candidate.m_doubled, 0);
            EXPECT_EQ(candidate.m_redoubled, 0);
        }
        EXPECT_EQ(question.m_defaultCall, c.m_default);
        // The judge is told of a weaker partner than the auction shows: at most 8 HCP and no third
        // heart. These limits belong to the question alone; if they reached the situation itself,
        // later decisions would rest on a partner who never showed such a hand.
        EXPECT_LE(question.m_partnerHcp.m_max, 8);
        EXPECT_LE(question.m_partnerLengths[HEARTS].m_max, 2);
        // The table's own situation keeps partner's shown ranges.
        EXPECT_GT(situation.mGetPartnerShownHcp().m_max, 8);
    }
}

} // namespace
