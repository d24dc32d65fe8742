#include "practice/DealGenerator.h"

#include "bidding/ConventionSettings.h"
#include "practice/ConstraintEvaluator.h"
#include "table/TableSupervisor.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Notation.h"
#include "tests/support/TestCharts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The engine of the private table, scripted while it lives: the seat to act
// makes the call the script gives for the dealer and the number of calls
// made so far, and every call shows nothing.
class CScriptedEngine {
public:
    explicit CScriptedEngine(std::function<TCall(TPlayer dealer, int callsMade)> script)
    {
        m_bidding.m_compute = [script](CBiddingSituation& situation) {
            return script(situation.mGetDealer(), situation.mGetNumberOfCalls());
        };
    }

private:
    test::CTestComputeChart m_bidding{INT_MIN, INT_MIN, "Scripted", true};
    test::CTestInterpChart m_reading{INT_MIN, "Scripted", true};
};

// The engine bids the auction after as many passes as the dealer stands
// before the first seat, then passes.
CScriptedEngine EngineBidding(std::string_view auction, TPlayer firstSeat)
{
    const std::vector<TCall> calls = test::AuctionFromText(auction);
    return CScriptedEngine([calls, firstSeat](TPlayer dealer, int made) {
        const int i = made - (firstSeat - dealer + 4) % 4;
        return i >= 0 && i < static_cast<int>(calls.size()) ? calls[i] : PASS;
    });
}

CDealSpec Spec(int type, std::vector<TCall> calls = {}, TPlayer firstSeat = NORTH, int passes = 0,
               int keyCall = 1)
{
    CDealSpec spec;
    spec.m_dealType = type;
    spec.m_sequence.m_calls = std::move(calls);
    spec.m_sequence.m_firstSeat = firstSeat;
    spec.m_sequence.m_leadingPasses = passes;
    spec.m_keyCallNumber = keyCall;
    return spec;
}

CDealSpec NearMiss(CDealSpec spec)
{
    spec.m_isNearMiss = true;
    return spec;
}

CDealSpec Hard(CDealSpec spec)
{
    spec.m_isHardDeal = true;
    return spec;
}

// Slices of one candidate each until the generator is done (or has tested
// the limit).
void RunToDone(CDealGenerator& generator, int limit = 2000)
{
    while (!generator.mIsDone() && generator.mGetTestedCount() < limit)
        generator.mGenerate(0);
    ASSERT_TRUE(generator.mIsDone()) << generator.mGetTestedCount() << " candidates";
}

std::vector<int> Numbers(const std::vector<CPracticeDeal>& deals)
{
    std::vector<int> numbers;
    for (const CPracticeDeal& deal : deals)
        numbers.push_back(deal.m_dealNumber);
    return numbers;
}

TPlayer DealerOf(int number) { return (number - 1) % 4; }

bool NorthHasAnAce(int number)
{
    const CHand north = CDeal(number).mHand(NORTH);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (north.m_holdings[s] & ACE)
            return true;
    return false;
}

class DealGeneratorTest : public testing::Test {
protected:
    test::CFakeClock m_clock;
    TPairProfiles m_profiles;
    const std::vector<CDealSpec> m_noHardSpecs;
};

} // namespace

TEST_F(DealGeneratorTest, NoDealsWantedOrNoDealPatternIsDoneAtOnce)
{
    // Without a deal pattern (a practice of deal types the database has no
    // deals for) the search would otherwise never end.
    for (const std::vector<CDealSpec>& specs : {std::vector<CDealSpec>{Spec(1)}, std::vector<CDealSpec>{}}) {
        const short perKey = specs.empty() ? 8 : 0;
        CDealGenerator generator(specs, 1, perKey, m_profiles, m_noHardSpecs, m_clock);
        EXPECT_TRUE(generator.mIsDone());
        generator.mGenerate(100);
        EXPECT_EQ(generator.mGetTestedCount(), 0);
        EXPECT_EQ(generator.mGetValidCount(), 0);
        EXPECT_EQ(m_clock.mReads(), 0);
    }
}

TEST_F(DealGeneratorTest, NearMissesAndTrapDealsShareTheCountOfTheirType)
{
    struct Case {
        std::vector<CDealSpec> specs;
        short perKey;
        int ordinary, special;
    };
    const Case cases[] = {
        {{Spec(5), Hard(Spec(5))}, 8, 6, 2},
        {{Spec(5), NearMiss(Spec(5))}, 3, 2, 1},
        {{Spec(5), Hard(Spec(5))}, 1, 1, 1},
        {{Spec(5), NearMiss(Spec(5))}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perKey);
        // No constraints and no auction: the first deal pattern of the
        // dealer's list takes every deal until its key has its deals.
        CDealGenerator generator(c.specs, 1, c.perKey, m_profiles, m_noHardSpecs, m_clock);
        RunToDone(generator);
        int ordinary = 0, special = 0;
        for (const CPracticeDeal& deal : generator.mGetDeals())
            ++(deal.m_isHardDeal || deal.m_isNearMiss ? special : ordinary);
        EXPECT_EQ(ordinary, c.ordinary);
        EXPECT_EQ(special, c.special);
    }
}

TEST_F(DealGeneratorTest, PatternsThatNeedSettingsOfTheirOwnGetADealOfTheirType)
{
    // The ordinary patterns need Stayman; one needs Garbage Stayman too and
    // holds only deals whose North has an ace. Listed first, the plain
    // pattern takes every deal it is offered.
    const TConventionalRule stayman{NORTH_SOUTH, RESPONSE_OF_2C_TO_1NT, true, STAYMAN_CONVENTION};
    const TConventionalRule garbage{NORTH_SOUTH, GARBAGE_STAYMAN, true, IS_ON};
    const CAcesConstraint northHasAnAce(1, 4, NORTH);
    CDealSpec plain = Spec(5);
    plain.m_conventionalRules = {stayman};
    CDealSpec option = Spec(5);
    option.m_conventionalRules = {stayman, garbage};
    std::ranges::sort(option.m_conventionalRules);
    option.m_constraints = {&northHasAnAce};
    // North's first deals: 1 and 5 hold an ace, 9 none; then the first
    // with an ace from 9 on.
    ASSERT_TRUE(NorthHasAnAce(1) && NorthHasAnAce(5) && !NorthHasAnAce(9));
    int withAce = 9;
    while (!NorthHasAnAce(withAce))
        withAce += 4;

    struct Case {
        const char* what;
        std::vector<CDealSpec> specs;
        int seed;
        short perKey;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        // The last deal the type wants is kept for the group.
        {"kept for the group", {plain, option}, 1, 3, {1, 5, withAce}},
        // One deal wanted: the group's.
        {"one deal", {plain, option}, 9, 1, {withAce}},
        // A group served by chance needs nothing kept for it.
        {"served by chance", {option, plain}, 1, 3, {1, 5, 9}},
        // The same settings everywhere: one group, as before.
        {"one group", {plain, plain}, 1, 3, {1, 5, 9}},
        // Near misses are left to chance.
        {"near misses", {NearMiss(plain), NearMiss(option)}, 1, 3, {1, 5, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDealGenerator generator(c.specs, c.seed, c.perKey, m_profiles, m_noHardSpecs, m_clock);
        RunToDone(generator);
        EXPECT_EQ(Numbers(generator.mGetDeals()), c.numbers);
    }
}

TEST_F(DealGeneratorTest, ADealerWithoutDealPatternsIsPassedOverUndealt)
{
    // Without an auction the deal pattern is dealt by North only.
    CDealGenerator generator({Spec(1)}, 2, 1, m_profiles, m_noHardSpecs, m_clock);
    const CTableSupervisor& table = CDealGenerator::mGetTable();
    const int state = table.m_state;
    const int number = table.m_oldDealNumber;
    for (int tested = 1; tested <= 3; ++tested) {
        generator.mGenerate(0);
        EXPECT_EQ(generator.mGetTestedCount(), tested);
        EXPECT_EQ(table.m_state, state);
        EXPECT_EQ(table.m_oldDealNumber, number);
    }
    generator.mGenerate(0);
    EXPECT_EQ(table.m_oldDealNumber, 5);
    EXPECT_EQ(Numbers(generator.mGetDeals()), std::vector<int>{5});
}

TEST_F(DealGeneratorTest, LeadingPassesMoveTheDealerBack)
{
    // Any three calls, after up to two passes, from South: the engine opens
    // 1C third in hand and everybody else passes.
    const CScriptedEngine engine([](TPlayer, int made) { return made == 2 ? test::CallFromText("1C") : PASS; });
    CDealGenerator generator({Spec(1, {NO_CALL, NO_CALL, NO_CALL}, SOUTH, 2)}, 1, 6, m_profiles,
                             m_noHardSpecs, m_clock);
    RunToDone(generator);
    // South, East and North deal; West's deals (4 and 8) are passed over.
    EXPECT_EQ(Numbers(generator.mGetDeals()), (std::vector<int>{1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(generator.mGetTestedCount(), 7);
    for (const CPracticeDeal& deal : generator.mGetDeals()) {
        // Five, four and three calls with North, East and South dealing.
        const int judged = DealerOf(deal.m_dealNumber) == SOUTH ? 0 : 1;
        EXPECT_EQ(deal.m_judgedRoundCount, judged) << deal.m_dealNumber;
    }
}

TEST_F(DealGeneratorTest, AnOrdinaryDealThatATrapWouldMatchIsDropped)
{
    // The trap: North holds an ace.
    const CAcesConstraint northHasAnAce(1, 4, NORTH);
    CDealSpec trap = Hard(Spec(5));
    trap.m_constraints = {&northHasAnAce};

    CDealGenerator generator({Spec(5)}, 1, 3, m_profiles, {trap}, m_clock);
    RunToDone(generator);
    const std::vector<int> numbers = Numbers(generator.mGetDeals());
    std::vector<int> expected;
    for (int number = 1; static_cast<int>(expected.size()) < 3; number += 4)
        if (!NorthHasAnAce(number))
            expected.push_back(number);
    EXPECT_EQ(numbers, expected);
}

TEST_F(DealGeneratorTest, ATrapMatchedFirstIsTakenAndItsKeyStopsAtItsCount)
{
    const CAcesConstraint northHasAnAce(1, 4, NORTH);
    CDealSpec trap = Hard(Spec(5));
    trap.m_constraints = {&northHasAnAce};

    // 4 per key: the ordinary key wants 3, the trap key 1. The first deal
    // is one the trap matches, and the trap stands first in North's list.
    int start = 1;
    while (!NorthHasAnAce(start))
        start += 4;
    CDealGenerator generator({trap, Spec(5)}, start, 4, m_profiles, {trap}, m_clock);
    RunToDone(generator);

    // Then the trap key is full: its copy in the trap list still drops the
    // ordinary deals it matches, and no further trap deal is taken.
    std::vector<std::pair<int, bool>> expected = {{start, true}};
    for (int number = start + 4; expected.size() < 4; number += 4)
        if (!NorthHasAnAce(number))
            expected.emplace_back(number, false);
    std::vector<std::pair<int, bool>> found;
    for (const CPracticeDeal& deal : generator.mGetDeals())
        found.emplace_back(deal.m_dealNumber, deal.m_isHardDeal);
    EXPECT_EQ(found, expected);
}

TEST_F(DealGeneratorTest, TheSeedWrapsToOneAndAnIndexOutsideTheDealsThrows)
{
    // No auction, three passes allowed: every dealer has a copy.
    CDealGenerator generator({Spec(1, {}, SOUTH, 3)}, INT_MAX, 2, m_profiles, m_noHardSpecs, m_clock);
    RunToDone(generator);
    EXPECT_EQ(Numbers(generator.mGetDeals()), (std::vector<int>{INT_MAX, 1}));
    EXPECT_EQ(generator.mGetDeal(1).m_dealNumber, 1);
    for (int index : {2, -1}) {
        try {
            generator.mGetDeal(index);
            ADD_FAILURE() << "no throw for " << index;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "invalid vector<T> subscript");
        }
    }

    CDealGenerator fromZero({Spec(1)}, 0, 1, m_profiles, m_noHardSpecs, m_clock);
    RunToDone(fromZero);
    EXPECT_EQ(Numbers(fromZero.mGetDeals()), std::vector<int>{1});
}

TEST_F(DealGeneratorTest, ASliceEndsWithTheFirstCandidatePastItsBudget)
{
    const CHighCardPointsConstraint never(17, 15, NORTH);
    CDealSpec spec = Spec(1);
    spec.m_constraints = {&never};
    struct Case {
        int budget;
        int stepPerRead;
        int tested;
    };
    // The clock is read at the start and after every candidate; it moves
    // on by the step at each reading.
    const Case cases[] = {{100, 40, 3}, {0, 40, 1}, {100, 100, 1}, {100, 99, 2}};
    for (const Case& c : cases) {
        test::CFakeClock clock(0, c.stepPerRead);
        CDealGenerator generator({spec}, 1, 1, m_profiles, m_noHardSpecs, clock);
        generator.mGenerate(c.budget);
        EXPECT_EQ(generator.mGetTestedCount(), c.tested) << c.budget << " " << c.stepPerRead;
        EXPECT_FALSE(generator.mIsDone());
    }
}

TEST_F(DealGeneratorTest, TheRecordTakesTheUsersCallsFromTheAuction)
{
    const std::vector<TCall> auction = test::AuctionFromText("1NT P 2C P 2D P 3NT");
    const TFeedbackRuleList rules = {{test::CallFromText("3NT"), FEEDBACK_BID_IS, 12},
                                     {NO_CALL, FEEDBACK_DEFAULT, 13}};
    CDealSpec unflagged = Spec(3, auction, NORTH, 2, 2);
    unflagged.m_situations = {nullptr, &rules};
    CDealSpec flagged = Spec(4, auction, NORTH, 2, 2);
    flagged.m_headerFlag = true;

    const CScriptedEngine engine = EngineBidding("1NT P 2C P 2D P 3NT", NORTH);
    CDealGenerator generator({unflagged, flagged}, 1, 3, m_profiles, m_noHardSpecs, m_clock);
    RunToDone(generator);

    // North, South and West deal, with 0, 2 and 1 passes in front.
    struct Expected {
        int number;
        int type;
        int judgedRounds;
    };
    const Expected expected[] = {{1, 3, 0}, {3, 3, 1}, {4, 3, 1}, {5, 4, 0}, {7, 4, 1}, {8, 4, 0}};
    const std::vector<CPracticeDeal> deals = generator.mGetDeals();
    ASSERT_EQ(deals.size(), std::size(expected));
    for (std::size_t i = 0; i < deals.size(); ++i) {
        SCOPED_TRACE(deals[i].m_dealNumber);
        EXPECT_EQ(deals[i].m_dealNumber, expected[i].number);
        EXPECT_EQ(deals[i].m_secondNumber, 0);
        EXPECT_EQ(deals[i].m_dealType, expected[i].type);
        EXPECT_EQ(deals[i].m_judgedRoundCount, expected[i].judgedRounds);
        EXPECT_EQ(deals[i].m_keyCallNumber, 2);
        EXPECT_EQ(deals[i].m_expectedCalls, test::AuctionFromText("2C 3NT"));
    }
    // A missing bidding situation is an empty rule list.
    EXPECT_EQ(deals[0].m_feedbackRules, (std::vector<TFeedbackRuleList>{{}, rules}));
    EXPECT_TRUE(deals[3].m_feedbackRules.empty());
}

TEST_F(DealGeneratorTest, ANearMissOrTrapExpectsItsOwnKeyCall)
{
    const std::vector<TCall> auction = test::AuctionFromText("1NT P 2C P 2D P 3NT");
    CDealSpec own = NearMiss(Spec(3, auction, NORTH, 0, 2));
    own.m_expectedCalls = {NO_CALL, test::CallFromText("3C")};
    CDealSpec none = Hard(Spec(4, auction, NORTH, 0, 2));
    CDealSpec single = NearMiss(Spec(5, auction, NORTH, 0, 1));
    single.m_expectedCalls = {test::CallFromText("4NT")};
    // Without an auction and with the header flag the judged length is 0,
    // not -1.
    CDealSpec bare = Spec(6, {}, NORTH, 0, 1);
    bare.m_headerFlag = true;

    const CScriptedEngine engine = EngineBidding("1NT P 2C P 2D P 3NT", NORTH);
    CDealGenerator generator({own, none, single, bare}, 1, 1, m_profiles, m_noHardSpecs, m_clock);
    RunToDone(generator);
    std::map<int, CPracticeDeal> byType;
    for (const CPracticeDeal& deal : generator.mGetDeals())
        byType[deal.m_dealType] = deal;
    ASSERT_EQ(byType.size(), 4u);
    EXPECT_EQ(byType[3].m_expectedCalls, test::AuctionFromText("2C 3C"));
    // No expected call given: any call.
    EXPECT_EQ(byType[4].m_expectedCalls, (std::vector<TCall>{test::CallFromText("2C"), NO_CALL}));
    EXPECT_EQ(byType[5].m_expectedCalls, test::AuctionFromText("4NT"));
    EXPECT_EQ(byType[6].m_expectedCalls, std::vector<TCall>{NO_CALL});
    EXPECT_EQ(byType[6].m_judgedRoundCount, 0);
}

TEST_F(DealGeneratorTest, ANewGeneratorMeasuresAgainUnderItsOwnProfiles)
{
    TPairProfiles laMajeure;
    laMajeure[NORTH_SOUTH].m_conventions.mSetSystem(LA_MAJEURE);
    // A deal of North's whose South counts distribution apart in the two
    // systems.
    int seed = 1;
    int wanted = 0;
    for (;; seed += 4) {
        const CDeal deal(seed);
        const int standard = g_constraintEvaluator.mDistributionPoints(SOUTH, deal, -1, m_profiles[NORTH_SOUTH]);
        wanted = g_constraintEvaluator.mDistributionPoints(SOUTH, deal, -1, laMajeure[NORTH_SOUTH]);
        if (standard != wanted)
            break;
    }
    const CDistributionPointsConstraint points(SOUTH, wanted, wanted);
    CDealSpec spec = Spec(1);
    spec.m_constraints = {&points};

    CDealGenerator standardRun({spec}, seed, 1, m_profiles, m_noHardSpecs, m_clock);
    standardRun.mGenerate(0);
    EXPECT_EQ(standardRun.mGetValidCount(), 0);
    // The same seed again after the change of system.
    CDealGenerator laMajeureRun({spec}, seed, 1, laMajeure, m_noHardSpecs, m_clock);
    laMajeureRun.mGenerate(0);
    EXPECT_EQ(Numbers(laMajeureRun.mGetDeals()), std::vector<int>{seed});
}

TEST(PracticeDeal, ShuffleDrawsFromTheSeed)
{
    auto numbered = [](int n) {
        std::vector<CPracticeDeal> deals(n);
        for (int i = 0; i < n; ++i)
            deals[i].m_dealNumber = i;
        return deals;
    };
    // Seed 1: the first state is 214013 + 2531011, whose draw is 41.
    for (int n : {10, 41, 42, 50}) {
        std::vector<CPracticeDeal> deals = numbered(n);
        CPracticeDeal::mShuffle(deals, 1);
        EXPECT_EQ(deals[0].m_dealNumber, 41 % n) << n;
        std::vector<int> order = Numbers(deals);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, Numbers(numbered(n)));
    }
    for (int n : {0, 1}) {
        std::vector<CPracticeDeal> deals = numbered(n);
        CPracticeDeal::mShuffle(deals, 1);
        EXPECT_EQ(Numbers(deals), Numbers(numbered(n)));
    }
    // The seed is the caller's: the same seed gives the same order again.
    const int seed = 12345;
    std::vector<CPracticeDeal> first = numbered(20), second = numbered(20);
    CPracticeDeal::mShuffle(first, seed);
    CPracticeDeal::mShuffle(second, seed);
    EXPECT_EQ(Numbers(first), Numbers(second));
    EXPECT_NE(Numbers(first), Numbers(numbered(20)));
}

namespace {

// A constraint that always gives one answer and counts the questions; one
// that needs the engine's evaluation also notes the calls made by then and
// whether the evaluation was of the hand of the seat to act.
class CCountingConstraint final : public CHandConstraint {
public:
    explicit CCountingConstraint(bool holds, bool needsEvaluation = false)
        : m_holds(holds), m_needsEvaluation(needsEvaluation)
    {
    }
    bool mCheck(const CDeal& deal, const int&, const TPairProfiles&, const CHandEvaluation& evaluation,
                const TVulnerability&) const override
    {
        ++m_checks;
        const CTableSupervisor& table = CDealGenerator::mGetTable();
        m_callsMade.push_back(table.mGetCallCount());
        m_evaluatedSeatToAct =
            m_evaluatedSeatToAct && evaluation.m_holdings == deal.mHand(table.m_seatToAct).m_holdings;
        return m_holds;
    }
    bool mConcerns(const TPlayer&) const override { return false; }
    bool mNeedsEvaluation() const override { return m_needsEvaluation; }

    bool m_holds;
    bool m_needsEvaluation;
    mutable int m_checks = 0;
    mutable std::vector<int> m_callsMade;
    mutable bool m_evaluatedSeatToAct = true;
};

} // namespace

TEST_F(DealGeneratorTest, WhatFailsIsTriedFirstNextTime)
{
    // A constraint that fails moves to the front of its deal pattern.
    const CCountingConstraint holds(true), fails(false);
    CDealSpec never = Spec(1);
    never.m_constraints = {&holds, &fails};
    // A deal pattern that fails a deal moves behind one that survives it.
    const CCountingConstraint rejects(false), accepts(true);
    CDealSpec rejecting = Spec(2);
    rejecting.m_constraints = {&rejects};
    CDealSpec accepting = Spec(3);
    accepting.m_constraints = {&accepts};

    CDealGenerator reorderingConstraints({never}, 1, 100, m_profiles, m_noHardSpecs, m_clock);
    CDealGenerator reorderingSpecs({rejecting, accepting}, 1, 100, m_profiles, m_noHardSpecs, m_clock);
    for (int i = 0; i < 12; ++i) {
        reorderingConstraints.mGenerate(0);
        reorderingSpecs.mGenerate(0);
    }
    // Three of North's deals each: the first asked every constraint.
    EXPECT_EQ(holds.m_checks, 1);
    EXPECT_EQ(fails.m_checks, 3);
    EXPECT_EQ(rejects.m_checks, 1);
    EXPECT_EQ(accepts.m_checks, 3);
    EXPECT_EQ(reorderingSpecs.mGetValidCount(), 3);
}

TEST_F(DealGeneratorTest, TheEnginesEvaluationIsAskedOnceTheAuctionIsBid)
{
    const CCountingConstraint evaluated(false, true);
    CDealSpec spec = Spec(1, {NO_CALL, NO_CALL, NO_CALL}, NORTH);
    spec.m_constraints = {&evaluated};
    const CScriptedEngine engine([](TPlayer, int) { return PASS; });
    CDealGenerator generator({spec}, 1, 1, m_profiles, m_noHardSpecs, m_clock);
    for (int i = 0; i < 12; ++i)
        generator.mGenerate(0);
    EXPECT_EQ(evaluated.m_callsMade, (std::vector<int>{3, 3, 3}));
    EXPECT_TRUE(evaluated.m_evaluatedSeatToAct);
}
