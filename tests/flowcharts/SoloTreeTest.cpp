// The Solo chart's tree: the call of a player whose partner has only
// passed, with the path of yes and no answers that leads to it, walked
// through the chart's own compute half as the engine runs it.

#include "bidding/ComputeChart.h"
#include "flowcharts/Solo/Solo.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using test::TSlots;

// South to call after the auction, which is made of natural calls
// (NaturalCalls.h) by the dealer and the seats after him.
struct TSoloCase {
    std::string m_label;
    TPlayer m_dealer;
    std::string m_auction;
    std::string m_hand;
    std::string m_call;
    std::string m_path;
    TSlots m_slots = {};       // North-South
    TSlots m_theirSlots = {};  // East-West
    // Hand words set over the evaluation, to put a hand exactly at a limit.
    std::optional<int> m_totalPoints = {};
    std::optional<int> m_hcp = {};
    std::optional<int> m_playingTricksX2 = {};
    bool m_weVulnerable = false;
    int m_riskiness = 0;
};

std::ostream& operator<<(std::ostream& out, const TSoloCase& c)
{
    return out << c.m_label;
}

std::string CaseName(const testing::TestParamInfo<TSoloCase>& info)
{
    return info.param.m_label;
}

struct TWalk {
    TCall m_call = PASS;
    std::string m_path;
};

// Sets up South's situation for the case; the bench owns it.
CBiddingSituation& SouthToCall(test::CChartBench& bench, const TSoloCase& c)
{
    bench.mSetSlots(NORTH_SOUTH, {});
    for (const auto& [slot, value] : c.m_slots)
        bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
    for (const auto& [slot, value] : c.m_theirSlots)
        bench.mProfile(EAST_WEST).m_conventions.mSetSlotByName(slot, value);
    bench.mProfile(NORTH_SOUTH).m_overcallingRiskiness = c.m_riskiness;
    bench.m_table.m_vulnerability[NORTH_SOUTH] = c.m_weVulnerable;
    test::MakeNaturalCalls(bench, c.m_auction);
    EXPECT_EQ(bench.m_table.mSeatToAct(), SOUTH) << "the auction does not come round to South";
    bench.mSetHand(SOUTH, c.m_hand);
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    test::THandWords{c.m_totalPoints, c.m_hcp, c.m_playingTricksX2}.mApply(situation);
    return situation;
}

// The walk of the Solo tree through its compute half.
TWalk Walk(const TSoloCase& c)
{
    test::CChartBench bench(c.m_dealer);
    CBiddingSituation& situation = SouthToCall(bench, c);
    const CComputeChart* solo = CComputeChart::mFindChart("Solo");
    TWalk walk;
    bool recordPath = true;
    walk.m_call = solo->mCompute(situation, bench.m_context, recordPath, walk.m_path);
    return walk;
}

class SoloTree : public testing::TestWithParam<TSoloCase> {};

TEST_P(SoloTree, ChoosesTheCallByItsPath)
{
    const TSoloCase& c = GetParam();
    const TWalk walk = Walk(c);
    EXPECT_EQ(walk.m_call, test::CallFromText(c.m_call));
    EXPECT_EQ(walk.m_path, c.m_path);
}

// The first eight answers of a first call over an opening on the right,
// with no convention that takes the hand elsewhere: not a strong club, not
// Flannery, no own call yet, fewer than four calls, no La Majeure cue bid,
// no Forum D two-suiter ...
constexpr const char* kFirstCall = "nnnnnn";

std::string FirstCall(const std::string& rest)
{
    return kFirstCall + rest;
}

const TSlots kForumD = {{"BIDDING_SYSTEM", "FORUM_D"}, {"DELAYED_TWO_SUITER", "FORUM_D_TWO_SUITERS"}};
const TSlots kWeakJumps = {{"WEAK_JUMP_OVERCALLS", "IS_ON"}};
const TSlots kFlannery = {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}, {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION"}};

// clang-format off
const TSoloCase kTakeoutDoubleCases[] = {
    // A 4-4-4-1 with a singleton heart over 1H: 11 points double, 10 pass.
    {.m_label = "ThreeSuiterDoublesWithEleven", .m_dealer = EAST, .m_auction = "1H:1", .m_hand = "KJ32.2.Q432.K432",
     .m_call = "X", .m_path = FirstCall("nny"), .m_totalPoints = 11},
    {.m_label = "ThreeSuiterPassesWithTen", .m_dealer = EAST, .m_auction = "1H:1", .m_hand = "KJ32.2.Q432.K432",
     .m_call = "P", .m_path = FirstCall("nny"), .m_totalPoints = 10},
    // Over 3H the first unbid suit, clubs, goes to the four level: 20 points.
    {.m_label = "OverThreeHeartsNeedsTwenty", .m_dealer = EAST, .m_auction = "3H:1", .m_hand = "AKJ2.2.AQ32.KQ32",
     .m_call = "X", .m_path = FirstCall("nny"), .m_totalPoints = 20},
    {.m_label = "OverThreeHeartsNineteenPasses", .m_dealer = EAST, .m_auction = "3H:1", .m_hand = "AKJ2.2.AQ32.KQ32",
     .m_call = "P", .m_path = FirstCall("nny"), .m_totalPoints = 19},
    // Every suit shown by the opponents: nothing to double for.
    {.m_label = "NoUnbidSuitPasses", .m_dealer = WEST, .m_auction = "1C:1=CD P 1H=HS", .m_hand = "KJ32.Q32.Q32.K32",
     .m_call = "P", .m_path = FirstCall("nny")},
};

const TSoloCase kFlanneryCases[] = {
    // West's Flannery 2D, East's 2H; South bids over it.
    {.m_label = "FiveClubsFourDiamondsDouble", .m_dealer = WEST, .m_auction = "2D:41 P 2H:42", .m_hand = "K2.Q3.KJ32.AQ432",
     .m_call = "X", .m_path = "nyy", .m_theirSlots = kFlannery},
    {.m_label = "FourClubsFiveDiamondsDouble", .m_dealer = WEST, .m_auction = "2D:41 P 2H:42", .m_hand = "K2.Q3.AQ432.KJ32",
     .m_call = "X", .m_path = "nyy", .m_theirSlots = kFlannery},
    {.m_label = "SixClubsThreeDiamonds", .m_dealer = WEST, .m_auction = "2D:41 P 2S:42", .m_hand = "K2.Q3.K32.AQJ432",
     .m_call = "3C", .m_path = "nyy", .m_theirSlots = kFlannery},
    {.m_label = "ThreeClubsSixDiamonds", .m_dealer = WEST, .m_auction = "2D:41 P 2H:42", .m_hand = "K2.Q3.AQJ432.K32",
     .m_call = "3D", .m_path = "nyy", .m_theirSlots = kFlannery},
    {.m_label = "FourClubsSixDiamonds", .m_dealer = WEST, .m_auction = "2D:41 P 2H:42", .m_hand = "2.Q3.AQJ432.K432",
     .m_call = "3D", .m_path = "nyy", .m_theirSlots = kFlannery},
    {.m_label = "TooWeakPasses", .m_dealer = WEST, .m_auction = "2D:41 P 2H:42", .m_hand = "42.Q3.Q8432.K432",
     .m_call = "P", .m_path = "nyn", .m_theirSlots = kFlannery},
};

const TSoloCase kOvercallCases[] = {
    // Six good spades and 10 HCP over 1H.
    {.m_label = "SimpleOvercall", .m_dealer = EAST, .m_auction = "1H:1", .m_hand = "AQJ932.32.K32.32",
     .m_call = "1S", .m_path = FirstCall("yy")},
    // A weak six-card spade suit: a single jump.
    {.m_label = "WeakJumpSixCards", .m_dealer = EAST, .m_auction = "1H:1", .m_hand = "KQJ932.32.432.32",
     .m_call = "2S", .m_path = FirstCall("yny"), .m_slots = kWeakJumps, .m_totalPoints = 8},
    // Seven spades with the tricks: a double jump.
    {.m_label = "WeakJumpDoubleJumpsWithSevenCards", .m_dealer = EAST, .m_auction = "1H:1", .m_hand = "KQJ9532.32.432.2",
     .m_call = "3S", .m_path = FirstCall("yny"), .m_slots = kWeakJumps, .m_totalPoints = 9, .m_playingTricksX2 = 10},
    // Seven spades without them: a single jump.
    {.m_label = "WeakJumpSingleJumpWithoutTricks", .m_dealer = EAST, .m_auction = "1H:1", .m_hand = "KQJ9532.32.432.2",
     .m_call = "2S", .m_path = FirstCall("yny"), .m_slots = kWeakJumps, .m_totalPoints = 9, .m_playingTricksX2 = 9},
    // 11 HCP and a six-card suit too thin for a very cautious overcall: the
    // cheapest bid, no jump.
    {.m_label = "WeakJumpWithElevenMakesTheCheapestBid", .m_dealer = EAST, .m_auction = "1H:1",
     .m_hand = "KJ5432.2.AQ2.J32", .m_call = "1S", .m_path = FirstCall("yny"), .m_slots = kWeakJumps,
     .m_riskiness = -2},
    // Without weak jump overcalls the weak hand passes.
    {.m_label = "WeakSixCardsWithoutWeakJumpsPasses", .m_dealer = EAST, .m_auction = "1H:1", .m_hand = "KQJ932.32.432.32",
     .m_call = "P", .m_path = FirstCall("ynnn"), .m_totalPoints = 8},
    // A strong balanced hand with hearts stopped.
    {.m_label = "NotrumpOvercall", .m_dealer = EAST, .m_auction = "1H:1", .m_hand = "AQ2.AQ2.KQ32.Q32",
     .m_call = "1NT", .m_path = FirstCall("ny")},
};

const TSoloCase kConventionCases[] = {
    // Against a strong club: seven hearts and 14 points bid 3H at once ...
    {.m_label = "StrongClubSevenCardSuitAtThree", .m_dealer = EAST, .m_auction = "1C P 1D P P",
     .m_hand = "2.AKQJ932.K32.32", .m_call = "3H", .m_path = "y", .m_theirSlots = {{"BIDDING_SYSTEM", "PRECISION"}},
     .m_totalPoints = 14},
    // ... before its one-level five-card suit.
    {.m_label = "StrongClubSevenCardSuitBeforeFiveCardSuit", .m_dealer = EAST, .m_auction = "1C P 1D P P",
     .m_hand = "AKJ32.KQJ9432.2.", .m_call = "3H", .m_path = "y", .m_theirSlots = {{"BIDDING_SYSTEM", "PRECISION"}},
     .m_totalPoints = 16},
    // ... and with 13 points, short spades, it passes.
    {.m_label = "StrongClubThirteenPasses", .m_dealer = EAST, .m_auction = "1C P 1D P P",
     .m_hand = "2.AKQJ932.K32.32", .m_call = "P", .m_path = "y", .m_theirSlots = {{"BIDDING_SYSTEM", "PRECISION"}},
     .m_totalPoints = 13},
    // La Majeure: five-five in the unbid suits over a one-level opening that
    // showed both minors, with no bid on the left to cue: pass.
    {.m_label = "LaMajeureCueBidWithoutLeftBidPasses", .m_dealer = EAST, .m_auction = "1D:1=CD",
     .m_hand = "AKJ32.KQ432.2.32", .m_call = "P", .m_path = "nnnny", .m_slots = {{"BIDDING_SYSTEM", "LA_MAJEURE"}},
     .m_totalPoints = 15},
    // Forum D: five-five in the unbid suits over two different suits cue
    // bids the opening; six-five bids 2NT.
    {.m_label = "ForumDTwoSuiterOverTwoSuits", .m_dealer = WEST, .m_auction = "1C:1 P 1H", .m_hand = "KQ432.32.AJ432.2",
     .m_call = "2C", .m_path = "nnnnnyy", .m_slots = kForumD},
    {.m_label = "ForumDSixFiveTwoSuiter", .m_dealer = WEST, .m_auction = "1C:1 P 1H", .m_hand = "KQ432.2.AJ5432.2",
     .m_call = "2NT", .m_path = "nnnnnyy", .m_slots = kForumD},
};

const TSlots kWeakTwos = {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}};

// The player has passed so far and the auction comes round again.
const TSoloCase kAfterPassesCases[] = {
    // Both majors unbid after 1NT and two passes: four-four in the majors
    // and 10 points double ...
    {.m_label = "DelayedDoubleWithBothMajors", .m_dealer = SOUTH, .m_auction = "P 1NT:1 P P",
     .m_hand = "KJ32.AQ32.32.432", .m_call = "X", .m_path = "nnnyny", .m_totalPoints = 10},
    // ... three hearts do not, whatever the other suits.
    {.m_label = "DelayedDoubleNotWithThreeHearts", .m_dealer = SOUTH, .m_auction = "P 1NT:1 P P",
     .m_hand = "KJ32.AQ3.K432.32", .m_call = "P", .m_path = "nnnynnnnn", .m_totalPoints = 14},
    // Balancing over 1H with a five-card spade suit.
    {.m_label = "BalancingFiveCardSuit", .m_dealer = SOUTH, .m_auction = "P 1H:1 P P", .m_hand = "KQJ32.2.K32.432",
     .m_call = "1S", .m_path = "nnnyynyy"},
};

// The player has already called.
const TSoloCase kAfterOwnCallCases[] = {
    // After the own weak two the hand has said it all ...
    {.m_label = "WeakTwoSaysItAll", .m_dealer = SOUTH, .m_auction = "2H:1 X P 3C", .m_hand = "32.KQJ932.432.32",
     .m_call = "P", .m_path = "nnynny", .m_slots = kWeakTwos},
    // ... unless it has eight cards ...
    {.m_label = "WeakTwoWithEightCardsBidsOn", .m_dealer = SOUTH, .m_auction = "2H:1 X P 3C",
     .m_hand = "2.KQJ98432.432.2", .m_call = "4H", .m_path = "nnynnnnnynnny", .m_slots = kWeakTwos},
    // ... or the opponents have bid a game over it: then the playing tricks
    // decide, and six hearts are not enough at the five level.
    {.m_label = "WeakTwoOverTheirGame", .m_dealer = SOUTH, .m_auction = "2H:1 X P 4S", .m_hand = "32.KQJ932.432.32",
     .m_call = "P", .m_path = "nnynnnnnynnny", .m_slots = kWeakTwos},
    // Reopening in the pass-out seat after the own overcall: a six-card
    // suit is bid again.
    {.m_label = "PassOutSeatRebidsSixCardSuit", .m_dealer = EAST, .m_auction = "1H:1 1S:20 2H P P",
     .m_hand = "AQJ932.32.K32.32", .m_call = "2S", .m_path = "nnynnnnnynnny"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(TakeoutDouble, SoloTree, testing::ValuesIn(kTakeoutDoubleCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Flannery, SoloTree, testing::ValuesIn(kFlanneryCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Overcalls, SoloTree, testing::ValuesIn(kOvercallCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Conventions, SoloTree, testing::ValuesIn(kConventionCases), CaseName);
INSTANTIATE_TEST_SUITE_P(AfterPasses, SoloTree, testing::ValuesIn(kAfterPassesCases), CaseName);
INSTANTIATE_TEST_SUITE_P(AfterOwnCall, SoloTree, testing::ValuesIn(kAfterOwnCallCases), CaseName);

} // namespace

namespace {

// The own 1S overcall was doubled and passed round to the overcaller: the
// judge compares defending 1S doubled with running to each strain's
// cheapest contract, all doubled, the overcaller declaring.
struct TSacrificeCase {
    const char* m_label;
    const char* m_auction;
    const char* m_hand;
    std::vector<TCall> m_answers;
    const char* m_call;
    const char* m_path;
    std::size_t m_questions;
};

TEST(SoloTreeSacrifice, TheJudgeDecidesWhetherToRunFromADouble)
{
    const char* spades = "AQJ32.32.K32.432";
    const TSacrificeCase cases[] = {
        // No judgement: five spades with partner silent are not enough to
        // stay, and the hand runs to its cheapest spade bid.
        {"NoJudgement", "1H:1 1S:20 X:26 P P", spades, {}, "2S", "nnynnnny", 1},
        // The judge keeps the doubled 1S: the walk goes on and passes.
        {"JudgeStays", "1H:1 1S:20 X:26 P P", spades, {BID(1, SPADES)}, "P", "nnynnnnnynnnnn", 1},
        // The judge runs to 2C: that is the call.
        {"JudgeRuns", "1H:1 1S:20 X:26 P P", spades, {BID(2, CLUBS)}, "2C", "nnynnnny", 1},
        // After a takeout double the doubled suit is not run to, and with
        // no other four-card suit the hand bids notrump.
        {"NotTheDoubledSuit", "1H:1 1S:20 X:24 P P", spades, {}, "1NT", "nnynnnny", 1},
        // Above 7D there is nothing to judge; eight diamonds stay.
        {"NothingToJudgeAboveSevenDiamonds", "1H:1 7D X P P", "2.32.AKQJ9432.32", {}, "P", "nnynnnnnynnny", 0},
    };
    for (const TSacrificeCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::CScriptedJudge judge;
        judge.m_answers.assign(c.m_answers.begin(), c.m_answers.end());
        const TSoloCase walkCase{.m_label = c.m_label, .m_dealer = EAST, .m_auction = c.m_auction,
                                 .m_hand = c.m_hand, .m_call = "P", .m_path = ""};
        const TWalk walk = Walk(walkCase);
        EXPECT_EQ(walk.m_call, test::CallFromText(c.m_call));
        EXPECT_EQ(walk.m_path, c.m_path);
        ASSERT_EQ(judge.m_questions.size(), c.m_questions);
        if (c.m_questions == 0)
            continue;
        const test::CScriptedJudge::TQuestion& question = judge.m_questions[0];
        EXPECT_EQ(question.m_seat, SOUTH);
        EXPECT_EQ(question.m_defaultCall, NO_CALL);
        EXPECT_FALSE(question.m_failureDoubling);
        std::vector<TCall> calls;
        for (const TCandidate& candidate : question.m_candidates) {
            calls.push_back(candidate.m_call);
            EXPECT_EQ(candidate.m_declarer, SOUTH);
            EXPECT_EQ(candidate.m_doubled, 1);
            EXPECT_EQ(candidate.m_redoubled, 0);
        }
        EXPECT_EQ(calls, (std::vector<TCall>{BID(2, CLUBS), BID(2, DIAMONDS), BID(2, HEARTS), BID(1, SPADES),
                                             BID(1, NOTRUMP)}));
    }
}

// A weak jump overcall never jumps twice to a bid above 4S: nine hearts
// with the tricks for a double jump make it over 1S (4H) but not over 2S,
// where the single jump is 4H too. (Through the tree such tricks at the
// three level make a simple overcall, so the leaf is asked directly.)
TEST(SoloTreeWeakJump, NeverDoubleJumpsAboveFourSpades)
{
    for (const char* opening : {"1S:1", "2S:1"}) {
        SCOPED_TRACE(opening);
        test::CChartBench bench(EAST);
        test::MakeNaturalCalls(bench, opening);
        bench.mSetHand(SOUTH, "2.AQJT98765.2.32");
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        test::THandWords{.m_hcp = 7, .m_playingTricksX2 = 18}.mApply(situation);
        CSoloFlowchart chart(situation);
        EXPECT_EQ(chart.mOrvikMakeWeakJumpOvercall(bench.m_context), BID(4, HEARTS));
    }
}

} // namespace
