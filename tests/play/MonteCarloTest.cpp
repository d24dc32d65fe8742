// The Monte Carlo refinement of the rule card, on the real solver and a
// fake clock: when it keeps the rule card, when it needs no layout, and
// what the layouts decide.

#include "play/ComputerPlayer.h"
#include "play/PlaySituation.h"
#include "tests/support/FakeClock.h"
#include "tests/support/PlayBench.h"
#include "tests/support/RandomPlay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

using test::CardFromText;

namespace {

// 2S by South. East-West take the first nine tricks; at the tenth East
// leads the king of diamonds and North, void, ruffs it for all four tricks
// or discards a club for three.
constexpr const char* kRuffDeal = "N:9632.85.T6.AKQ96 AKQ.AKQ74.AKQ.85 J85.632.982.7432 T74.JT9.J7543.JT";
constexpr const char* kNineTricks = "TH 8H 7H 6H  9H 5H 4H 2H  JC 9C 8C 7C  TC 6C 5C 4C  JD TD AD 9D  "
                                    "QD 8D 7D 6D  AS JS TS 9S  KS 8S 7S 6S  QS 5S 4S 3S";
// 7S by South: North-South hold every spade and heart, so they take every
// trick whatever they play; West leads the ace of clubs.
constexpr const char* kGrandDeal = "N:AKQJT98.AKQJT9.-.- -.-.765432.8765432 765432.8765432.-.- -.-.AKQJT98.AKQJT9";

void GiveThinkingTime(test::CPlayBench& bench, TPartnership side, int level)
{
    for (int t = 0; t < CLevelSettings::kPlayLevelTricks; ++t)
        bench.mProfile(side).m_levels.m_playLevels[t] = level;
}

struct CRefinement {
    explicit CRefinement(const CClock& clock) : player(std::make_unique<CComputerPlayer>(clock)) {}

    TCard mRefine(CPlaySituation& s, const char* rule)
    {
        TCard card = CardFromText(rule);
        s.mRefineByMonteCarlo(card, *player);
        return card;
    }

    std::unique_ptr<CComputerPlayer> player;
};

// North-South with thinking time, the cards played, and a refinement on
// a clock that moves by the step at every reading.
struct CPlayed {
    CPlayed(const char* deal, const char* contract, const char* cards, std::int64_t clockStep = 1)
        : clock(0, clockStep), refinement(clock), bench(deal, contract, SOUTH)
    {
        GiveThinkingTime(bench, NORTH_SOUTH, 1);
        bench.mPlay(cards);
    }

    test::CFakeClock clock;
    CRefinement refinement;
    test::CPlayBench bench;
};

// A clock that never moves, safe to read from any thread: no solve runs out
// of time, and a refinement goes on until one candidate is left or every
// layout is solved.
class CStillClock final : public CClock {
public:
    std::int64_t mNowMs() const override { return 0; }
};

// The first card the seat to play may play.
TCard FirstLegalCard(const test::CPlayBench& bench)
{
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = 1; rank <= ACE; rank <<= 1)
            if (bench.mIsLegal(TCard{suit, rank}))
                return TCard{suit, rank};
    throw std::logic_error("no legal card");
}

} // namespace

TEST(MonteCarlo, TheRuleCardStandsWithoutALayoutWhereThereIsNoChoice)
{
    test::CFakeClock clock(0, 1);
    CRefinement refinement(clock);
    test::CPlayBench bench(kRuffDeal, "2S", SOUTH);
    GiveThinkingTime(bench, NORTH_SOUTH, 1);
    GiveThinkingTime(bench, EAST_WEST, 1);
    bench.mPlay(kNineTricks);
    bench.mPlay("KD");
    // South follows with his singleton diamond.
    CPlaySituation south = bench.mPlaySituation();
    EXPECT_EQ(refinement.mRefine(south, "2D"), CardFromText("2D"));
    EXPECT_EQ(south.m_SampleCount, 0);
    // West's three diamonds are one group: the lowest of them.
    bench.mPlay("2D");
    CPlaySituation west = bench.mPlaySituation();
    EXPECT_EQ(refinement.mRefine(west, "5D"), CardFromText("3D"));
    EXPECT_EQ(west.m_GroupCount, 1);
    EXPECT_EQ(west.m_SampleCount, 0);
    // The last trick.
    bench.mPlay("3D 2S  AC QH 2C 4D  KC KH 3C 5D  QC");
    CPlaySituation east = bench.mPlaySituation();
    ASSERT_EQ(east.m_Tricks, 12);
    EXPECT_EQ(refinement.mRefine(east, "AH"), CardFromText("AH"));
    EXPECT_EQ(east.m_CandidateCount, 0);
    EXPECT_EQ(clock.mReads(), 0);
}

TEST(MonteCarlo, ADefenderPlaysTheOneCardItsCardingAllows)
{
    // Under partner's ace East gives count: the lowest of seven clubs.
    test::CFakeClock clock(0, 1);
    CRefinement refinement(clock);
    test::CPlayBench bench(kGrandDeal, "7S", SOUTH);
    GiveThinkingTime(bench, EAST_WEST, 1);
    CPairProfile& ew = bench.mProfile(EAST_WEST);
    ew.m_signals[2] = 0; // signal to partner's lead
    ew.m_signals[3] = 0; // count
    ew.m_signals[7] = 0; // high-low shows an even number
    bench.mPlay("AC 8S");
    CPlaySituation east = bench.mPlaySituation();
    EXPECT_EQ(refinement.mRefine(east, "8C"), CardFromText("2C"));
    EXPECT_EQ(east.m_CandidateCount, 1);
    EXPECT_EQ(east.m_SampleCount, 0);
}

TEST(MonteCarlo, ARuffInFourthSeatCountsTheTrick)
{
    CPlayed played(kRuffDeal, "2S", kNineTricks);
    played.bench.mPlay("KD 2D 3D");
    CPlaySituation north = played.bench.mPlaySituation();
    EXPECT_EQ(played.refinement.mRefine(north, "QC"), CardFromText("2S"));
    EXPECT_EQ(north.m_GroupCount, 2);
    EXPECT_EQ(north.m_SampleCount, 20); // three unseen cards each
    EXPECT_EQ(north.m_SamplesDone, 20);
    EXPECT_FALSE(north.m_SolveTimedOut);
}

TEST(MonteCarlo, CandidatesAlikeOnEveryLayoutLeaveTheRuleCard)
{
    // Whatever North plays to the ace of clubs, North-South take every
    // trick: at the first elimination every candidate after the first goes,
    // yet the rule card keeps its tie bonus.
    for (const char* rule : {"8S", "AS", "9H", "KH"}) {
        CPlayed played(kGrandDeal, "7S", "AC");
        CPlaySituation north = played.bench.mPlaySituation();
        EXPECT_EQ(played.refinement.mRefine(north, rule), CardFromText(rule)) << rule;
        ASSERT_EQ(north.m_CandidateCount, 13) << rule;
        EXPECT_EQ(north.m_GroupCount, 2) << rule;
        EXPECT_EQ(north.m_SamplesDone, 20) << rule;
        EXPECT_EQ(north.m_EliminatedCount, 12) << rule;
        EXPECT_FALSE(north.m_Eliminated[0]) << rule;
        EXPECT_TRUE(north.m_Eliminated[6]) << rule; // the eight of spades
    }
}

TEST(MonteCarlo, TheAnalysisModeStopsAfterThirtyLayoutsWithTheRuleCard)
{
    CPlayed played(kGrandDeal, "7S", "AC");
    played.bench.mProfile(NORTH_SOUTH).m_engineOption = 1000;
    CPlaySituation north = played.bench.mPlaySituation();
    EXPECT_EQ(played.refinement.mRefine(north, "KS"), CardFromText("KS"));
    EXPECT_EQ(north.m_GroupCount, 2);
    EXPECT_EQ(north.m_SamplesDone, 30);
    EXPECT_EQ(north.m_EliminatedCount, 0);
}

TEST(MonteCarlo, AFirstLayoutOutOfTimeLeavesTheRuleCard)
{
    // A clock that jumps a thousand seconds a reading: the first solve runs
    // out of time at its first look at the clock.
    CPlayed played(kRuffDeal, "2S", "TH", 1000000);
    CPlaySituation north = played.bench.mPlaySituation();
    EXPECT_EQ(played.refinement.mRefine(north, "8H"), CardFromText("8H"));
    EXPECT_EQ(north.m_GroupCount, 2);
    EXPECT_TRUE(north.m_SolveTimedOut);
    EXPECT_EQ(north.m_SamplesDone, 0);
}

TEST(MonteCarlo, LayoutsSolvedOnSeveralThreadsGiveTheCardAndTotalsOfOne)
{
    // Shuffled deals played to the ninth trick; every seat to play in it
    // refines its first legal card on one thread and on four.
    const CStillClock clock;
    int refined = 0;
    for (const test::TRandomDeal& deal : test::RandomDeals(17, 8)) {
        test::CPlayBench bench(deal.deal, deal.contract, deal.declarer);
        GiveThinkingTime(bench, NORTH_SOUTH, 1);
        GiveThinkingTime(bench, EAST_WEST, 1);
        while (bench.m_trick < 8)
            bench.mPlay(FirstLegalCard(bench));
        for (int position = 0; position < 4; ++position) {
            const TCard rule = FirstLegalCard(bench);
            CPlaySituation one = bench.mPlaySituation();
            CPlaySituation four = bench.mPlaySituation();
            CComputerPlayer single(clock);
            single.mSetLayoutThreads(1);
            CComputerPlayer spread(clock);
            spread.mSetLayoutThreads(4);
            TCard oneCard = rule;
            one.mRefineByMonteCarlo(oneCard, single);
            TCard fourCard = rule;
            four.mRefineByMonteCarlo(fourCard, spread);
            const std::string where = deal.contract + " trick 9 card " + std::to_string(position + 1);
            EXPECT_EQ(fourCard, oneCard) << where;
            EXPECT_EQ(four.m_SamplesDone, one.m_SamplesDone) << where;
            EXPECT_EQ(four.m_EliminatedCount, one.m_EliminatedCount) << where;
            EXPECT_EQ(four.m_UsedWeight, one.m_UsedWeight) << where;
            for (int q = 0; q < one.m_CandidateCount; ++q) {
                EXPECT_EQ(four.m_CandidateTotals[q], one.m_CandidateTotals[q]) << where << " candidate " << q;
                EXPECT_EQ(four.m_Eliminated[q], one.m_Eliminated[q]) << where << " candidate " << q;
            }
            refined += one.m_SamplesDone > 20 ? 1 : 0;
            bench.mPlay(rule);
        }
    }
    // Enough of them went past the first block of layouts.
    EXPECT_GE(refined, 5);
}

TEST(MonteCarlo, EveryLayoutIsWorkedOnceAndAFailureReachesTheCaller)
{
    const CStillClock clock;
    CComputerPlayer player(clock);
    player.mSetLayoutThreads(4);
    std::vector<std::atomic<int>> worked(200);
    std::mutex lock;
    std::set<const CLayoutSolver*> solvers;
    player.mSolveLayouts(200, [&](int item, CLayoutSolver& solver) {
        ++worked[item];
        const std::lock_guard<std::mutex> guard(lock);
        solvers.insert(&solver);
    });
    for (int item = 0; item < 200; ++item)
        EXPECT_EQ(worked[item], 1) << item;
    EXPECT_LE(solvers.size(), 4u);

    std::atomic<int> after{0};
    EXPECT_THROW(player.mSolveLayouts(50,
                                      [&](int item, CLayoutSolver&) {
                                          if (item == 7)
                                              throw std::runtime_error("layout 7");
                                          ++after;
                                      }),
                 std::runtime_error);
    EXPECT_LT(after, 50);
    // The threads are free again for the next decision.
    std::atomic<int> again{0};
    player.mSolveLayouts(30, [&](int, CLayoutSolver&) { ++again; });
    EXPECT_EQ(again, 30);
}
