// Random hands in the auctions of the defensive charts: whatever the hand,
// the conventions and the riskiness, the chart that applies walks its tree
// to a legal call, and reads every legal call, without an error.

#include "flowcharts/Overcall/Overcall.h"
#include "flowcharts/Reopen/Reopen.h"
#include "flowcharts/Support/Support.h"
#include "flowcharts/Unusual/Unusual.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/DefenceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test::TSlots;

using TSetup = test::TDefenceCaseOf<EAST>;

// A template argument can't be picked at run time, so the chart's name is turned into its snapshot
// type here. The parameters are those test::WalkRandomHands passes to its reader. A name that
// matches none of the first three is read as Support, so another chart would need its own branch.
void ReadEveryCall(test::CChartBench& bench, TPlayer seat, const std::string& chart, const std::string& what)
{
    if (chart == "Overcall")
        test::ReadEveryCall<COvercallSnapshot>(bench, seat, what);
    else if (chart == "Unusual")
        test::ReadEveryCall<CUnusualSnapshot>(bench, seat, what);
    else if (chart == "Reopen")
        test::ReadEveryCall<CReopenSnapshot>(bench, seat, what);
    else
        test::ReadEveryCall<CSupportSnapshot>(bench, seat, what);
}

// Gives the shared walk the dispatcher above as its reader. The walk reads the seat's legal calls
// once, then draws 40 hands from the seed; a failure prints the chart, the auction and the hand.
void WalkRandomHands(const std::string& chart, const TSetup& setup, unsigned seed)
{
    test::WalkRandomHands(chart, setup, seed, ReadEveryCall);
}

const TSlots kTwoSuiters = {{"MICHAELS_CONVENTION", "IS_ON"},
                            {"UNUSUAL_NT_CONVENTION", "IS_ON"},
                            {"WEAK_JUMP_OVERCALLS", "IS_ON"},
                            {"FOUR_CARD_OVERCALLS", "IS_ON"}};
const TSlots kGhestem = {{"COMPREHENSIVE_TWO_SUITER_CONVENTION", "GHESTEM_TWO_SUITERS"},
                         {"WEAK_JUMP_OVERCALLS", "IS_ON"}};
const TSlots kJackGhestem = {{"COMPREHENSIVE_TWO_SUITER_CONVENTION", "JACK_GHESTEM_TWO_SUITERS"}};
const TSlots kLaMajeure = {{"BIDDING_SYSTEM", "LA_MAJEURE"}, {"WEAK_JUMP_OVERCALLS", "IS_ON"}};
const TSlots kForumD = {{"BIDDING_SYSTEM", "FORUM_D"}};
// Passed as m_theirs: these are the openers' agreements, by which their 2D, 2H or 2S is read.
const TSlots kTheirWeakTwos = {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}};
const TSlots kTheirFlannery = {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}, {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION"}};

TEST(DefenceRandomHands, OvercallsOverOneOfASuit)
{
    unsigned seed = 1;
    for (const char* opening : {"1C", "1D", "1H", "1S"}) {
        for (const TSlots& ours : {TSlots{}, kTwoSuiters, kGhestem, kJackGhestem, kLaMajeure, kForumD}) {
            // The cast comes before the subtraction because seed is unsigned: 5 % 5 - 2 would wrap
            // to a huge number instead of giving -2. The result runs from -2 to 2.
            const int riskiness = static_cast<int>(seed % 5) - 2;
            // The setup uses the seed before it is raised for the hands. The first case has seed
            // 1: riskiness -1 for overcalls and 1 for preempts, nobody vulnerable, and hands from
            // seed 2. Adding an opening or a slot set shifts all of this for the cases after it.
            const TSetup setup{.m_auction = opening, .m_ours = ours, .m_overcalling = riskiness,
                               .m_preempting = -riskiness, .m_weVulnerable = seed % 2 == 0,
                               .m_theyVulnerable = seed % 3 == 0};
            WalkRandomHands("Overcall", setup, ++seed);
        }
    }
}

TEST(DefenceRandomHands, OvercallsOverOneNotrump)
{
    // The tests start their seeds far enough apart that no two cases share one: the sixteen here
    // use 101 to 116.
    unsigned seed = 100;
    for (const char* defence : {"NATURAL_MEANING", "CAPPELLETTI", "DONT", "ASTRO", "BROZEL", "LANDY", "HELLO",
                                "ROBINSON"}) {
        for (const char* range : {"ONE_NT_12_14", "ONE_NT_15_17"}) {
            // The defence is the agreement of the seat to act, the range that of the side that
            // opened.
            const TSetup setup{.m_auction = "1NT", .m_ours = {{"DEFENSE_TO_1NT", defence}},
                               .m_theirs = {{"ONE_NT_OPENING_RANGE", range}}, .m_weVulnerable = seed % 2 == 0};
            WalkRandomHands("Overcall", setup, ++seed);
        }
    }
}

TEST(DefenceRandomHands, OvercallsOverHigherOpenings)
{
    struct TOpening {
        const char* m_auction;
        TSlots m_theirs;
    };
    const TOpening openings[] = {
        {"2C", {}}, {"2D", kTheirFlannery}, {"2D", kTheirWeakTwos}, {"2H", kTheirWeakTwos}, {"2S", kTheirWeakTwos},
        {"2H", {}}, {"2NT", {}}, {"P 3C", {}}, {"3D", {}}, {"3H", {}}, {"3S", {}}, {"3NT", {}}, {"4C", {}},
        {"4H", {}}, {"4S", {}}, {"5D", {}}, {"6NT", {}},
    };
    unsigned seed = 200;
    for (const TOpening& opening : openings) {
        // With a pass in front the deal moves back one seat, so East is still the opener and South
        // the seat to act: North plus two calls, or East plus one.
        const TPlayer dealer = opening.m_auction[0] == 'P' ? NORTH : EAST;
        const TSetup setup{.m_auction = opening.m_auction, .m_ours = kTwoSuiters, .m_theirs = opening.m_theirs,
                           .m_overcalling = static_cast<int>(seed % 5) - 2, .m_weVulnerable = seed % 2 == 0,
                           .m_dealer = dealer};
        WalkRandomHands("Overcall", setup, ++seed);
    }
}

TEST(DefenceRandomHands, AnswersAndRebidsAfterATwoSuiter)
{
    const TSlots both = {{"MICHAELS_CONVENTION", "IS_ON"}, {"UNUSUAL_NT_CONVENTION", "IS_ON"}};
    unsigned seed = 300;
    // West deals, so after three calls South answers North's two-suiter, and after five North
    // himself goes on.
    for (const char* auction : {"1H 2NT P", "1C 2NT X", "1S 2NT 4S", "1D 2NT P 3C P", "1H 2NT 3H X P",
                                "1C 2NT X P P", "1H 2NT P 3D 3H", "1C 2C P", "1H 2H 3H", "1S 2S P 2NT P",
                                "1H 2H P 3S P", "1D 2D X P P", "1C 2C 2S 3H P", "1H 2H P P 3C"}) {
        const TSetup setup{.m_auction = auction, .m_ours = both, .m_weVulnerable = seed % 2 == 0,
                           .m_theyVulnerable = seed % 3 == 0, .m_dealer = WEST};
        WalkRandomHands("Unusual", setup, ++seed);
    }
}

TEST(DefenceRandomHands, AnswersToReopeningAndSupportDoubles)
{
    // The starred calls get their code and a default meaning, since no meaning is passed on. Five
    // calls from West bring the turn to North, the doubler's partner.
    unsigned seed = 400;
    for (const char* auction : {"1H P P X*119 P", "1C P P X*119 2D", "1NT P P X*119 P", "1S P P X*119 XX",
                                "1D P P X*119 3NT"})
        WalkRandomHands("Reopen", {.m_auction = auction, .m_dealer = WEST}, ++seed);
    // Six calls from North bring the turn to South, whose partner made the starred double or
    // redouble. The seeds run on from the loop above.
    for (const char* auction : {"1C P 1H 1S X*122 P", "1C P 1H 1S X*122 2D", "1D P 1S 2C X*122 P",
                                "1C P 1H X XX*122 P", "1C P 1S 2H X*122 3H", "1H P 1S 1NT X*122 P"})
        WalkRandomHands("Support", {.m_auction = auction, .m_dealer = NORTH}, ++seed);
}

} // namespace
