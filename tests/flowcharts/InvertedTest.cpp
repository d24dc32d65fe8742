// The inverted minor raise chart: when it applies, what the calls of both
// partners show after 1m - 2m and 1m - 3m, and the tree's doubles, slam
// stops, competition in the minor and searches. South is to act.

#include "bidding/ComputeChart.h"
#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Inverted/Inverted.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes the slot in both cases, so a test that wants standard raises does not depend on the
// profile's default. Only North-South are changed.
void PlayInverted(test::CChartBench& bench, bool inverted = true)
{
    bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName("ONE_MINOR_THREE_MINOR",
                                                            inverted ? "INVERTED_RAISES" : "STANDARD_RAISES");
}

TEST(InvertedChart, IsRegisteredWithFortyTwoNodes)
{
    const CTreeView& tree = CInvertedFlowchart::kTree.mView();
    test::ExpectRegistered("Inverted", 35000, 14000, "Inverted Minor Raise Auctions", tree);
    // The counts add up to the number in the test's name: 26 + 15 + 1 = 42.
    test::ExpectTreeShape(tree, 26, 15, 1);
    EXPECT_EQ(tree.mNodes()[tree.mFind("slamFlowchart")].m_linkTarget, "Slam");
}

TEST(InvertedChart, AppliesFromTheRaisersSecondTurn)
{
    struct TCase {
        const char* m_label;
        // Names the seat opposite the one that deals. SOUTH makes North the opener and South the
        // raiser; NORTH makes South the opener.
        TPlayer m_dealer;
        const char* m_auction;
        bool m_inverted;
        bool m_applies;
    };
    // The first and the sixth case share one auction and differ only in the convention. Opener's
    // first rebid is still outside the chart, the second is inside. A 1NT overcall rules the chart
    // out, while a 1S overcall followed by the jump to 3D does not; a jump to 4D is no inverted
    // raise.
    const TCase cases[] = {
        {"RaisersSecondTurn", SOUTH, "1C:1 P 2C P 2NT P", true, true},
        {"OpenersRebid", NORTH, "1C:1 P 2C P", true, false},
        {"OpenersSecondRebid", NORTH, "1C:1 P 2C P 2NT P 3NT P", true, true},
        {"NotrumpOvercall", SOUTH, "1D:1 1NT 2D P 2H P", true, false},
        {"OneSpadeOvercallJumpRaise", SOUTH, "1D:1 1S 3D P 3H P", true, true},
        {"NotPlayed", SOUTH, "1C:1 P 2C P 2NT P", false, false},
        {"MajorOpening", SOUTH, "1H:1 P 2H P 2NT P", true, false},
        {"JumpToFour", SOUTH, "1D:1 P 4D P 4H P", true, false},
        {"AfterAnAceAsk", SOUTH, "1C:1 P 2C P 4NT:14 P", true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        // Turns the seat in the table into the real dealer, the partner of the seat named there.
        test::CChartBench bench(c.m_dealer == SOUTH ? NORTH : SOUTH);
        PlayInverted(bench, c.m_inverted);
        test::MakeNaturalCalls(bench, c.m_auction);
        // A fatal check, because the snapshot below is taken for South: an auction of the wrong
        // length would otherwise be tested from the wrong seat.
        ASSERT_EQ(bench.m_table.mSeatToAct(), SOUTH);
        CInvertedSnapshot snapshot(bench.mAuctionSituation(SOUTH));
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies);
    }
}

struct TReadingCase {
    // Also used as the name of the generated test, so it must be unique and made of letters and
    // digits only.
    const char* m_label;
    const char* m_auction;  // North deals
    const char* m_call;
    test::TReadingText m_reading;
};

// An empty list means that the reading has no alternative at all, while a list with one empty text
// is an alternative that shows nothing. In the jump-raise rows the diamond length steps up with
// the call: up to five for pass, six for 5D, seven for 6D. Those lengths are shown only over the
// 4S; after a pass 5D has no alternative.
const TReadingCase kReadings[] = {
    // Leaving partner's double or redouble in.
    {"PassOfPartnersDouble", "1C:1 P 2C 2H X P", "P", {0, EXPLAIN_FOR_PENALTY, false, false, {""}}},
    {"PassOfPartnersRedouble", "1C:1 P 2C X XX P", "P", {0, EXPLAIN_FOR_PENALTY, false, false, {""}}},
    // 36 - 12 - 4 x 3 = 12.
    {"DoubleOfThreeHearts", "1C:1 P 2C 2H 3C 3H", "X",
     {MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY, false, false, {"TP 12-37"}}},
    {"DoubleOfThreeNotrump", "1C:1 P 2C P 2NT 3NT", "X",
     {MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY, false, false, {""}}},
    // Three of the minor after the single raise: no alternative.
    {"ThreeOfTheMinor", "1C:1 P 2C P 2D P", "3C", {0, 0, false, false, {}}},
    {"TwoNotrump", "1C:1 P 2C P 2D P", "2NT", {MC_NOTRUMP, 0, false, false, {"HCP 0-13 shown NT"}}},
    {"ThreeNotrumpAfterTwoNotrump", "1C:1 P 2C P 2NT P", "3NT",
     {MC_NOTRUMP, 0, false, false, {"TP 14-37 shown NT"}}},
    {"FiveOfTheMinor", "1C:1 P 2C P 2D P", "5C", {MC_RAISE, 0, false, false, {"TP 16-37 C 5-13 shown C"}}},
    // After 1m - 3m and opener's 4m over interference.
    {"JumpRaisePassWithFive", "1D:1 P 3D P 4D 4S", "P", {0, 0, false, false, {"D 0-5"}}},
    {"JumpRaiseFiveWithSix", "1D:1 P 3D P 4D 4S", "5D", {MC_RAISE, 0, false, false, {"D 6-13 shown D"}}},
    {"JumpRaiseSixWithSeven", "1D:1 P 3D P 4D 4S", "6D", {MC_RAISE, 0, false, false, {"D 7-13 shown D"}}},
    {"JumpRaiseAfterAPass", "1D:1 P 3D P 4D P", "5D", {0, 0, false, false, {}}},
};

class InvertedReading : public testing::TestWithParam<TReadingCase> {};

// The opening is made separately from the rest of the auction, because its meaning has to carry
// the points that the doubles are reckoned from.
TEST_P(InvertedReading, ShowsWhatTheCallShows)
{
    const TReadingCase& c = GetParam();
    test::CChartBench bench(NORTH);
    PlayInverted(bench);
    // Partner's points: 12 from the opening.
    test::MakeNaturalCalls(bench, "");
    // The auction is cut at its first blank. For "1C:1 P 2C 2H X P" the opening is "1C:1", of
    // which "1C" is the call, and the rest starts at the first pass.
    std::string auction = c.m_auction;
    const std::string opening = auction.substr(0, auction.find(' '));
    // The lower limit of 12 is the figure in the sum 36 - 12 - 12 = 12 for the double of 3H. The
    // second character gives the suit, and anything but C is taken as diamonds, so the table may
    // hold minor openings only.
    bench.mMakeCall(test::CallFromText(opening.substr(0, opening.find(':'))),
                    CMeaningBuilder().mTp(12, 21).mLengthMin(opening[1] == 'C' ? CLUBS : DIAMONDS, 3),
                    MC_OPENING_BID);
    // Needs a blank in the auction: without one the search result plus one wraps to zero, and the
    // opening would be made a second time.
    test::MakeNaturalCalls(bench, auction.substr(auction.find(' ') + 1));
    CInvertedSnapshot snapshot(bench.mAuctionSituation(bench.m_table.mSeatToAct()));
    EXPECT_EQ(test::ReadingText(snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context)), c.m_reading);
}

// Names each test after its label instead of its index, so rows can be added or moved without
// renaming the others.
INSTANTIATE_TEST_SUITE_P(Cases, InvertedReading, testing::ValuesIn(kReadings),
                         [](const testing::TestParamInfo<TReadingCase>& info) { return info.param.m_label; });

TEST(InvertedChart, FourNotrumpAfterTheSingleRaiseIsTheSlamChartsReading)
{
    test::CChartBench bench(NORTH);
    PlayInverted(bench);
    test::MakeNaturalCalls(bench, "1C:1 P 2C P 2D P");
    CAuctionSituation& situation = bench.mAuctionSituation(SOUTH);
    CInvertedSnapshot own(situation);
    CSlamSnapshot slam(situation);
    // The expected reading comes from the Slam chart on the same situation, not from fixed text,
    // so the two charts have to agree whatever the ace ask is made to show.
    EXPECT_EQ(test::ReadingText(own.mInterpret(BID(4, NOTRUMP), bench.m_context)),
              test::ReadingText(slam.mInterpret(BID(4, NOTRUMP), bench.m_context)));
}

struct TChoice {
    TCall m_call;
    std::string m_path;
};

// Runs the registered Inverted chart on South's hand. A negative total leaves the combined points
// as the bench has them, for tests where the points play no part.
TChoice Choose(test::CChartBench& bench, const std::string& hand, int partnershipPoints = -1)
{
    bench.mSetHand(SOUTH, hand);
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    if (partnershipPoints >= 0)
        situation.mGetPartnershipPoints().m_min = partnershipPoints;
    bool recordPath = true;
    TChoice choice;
    choice.m_call =
        CComputeChart::mFindChart("Inverted")->mCompute(situation, bench.m_context, recordPath, choice.m_path);
    return choice;
}

TEST(InvertedTree, DoublesTheirNotrumpWheneverItMay)
{
    test::CScriptedJudge judge;
    test::CChartBench bench(NORTH);
    PlayInverted(bench);
    test::MakeNaturalCalls(bench, "1C:1 P 2C P 2D 2NT");
    // A hand with a single queen and no long suit still doubles, and the path is one answer long:
    // the first question settles it without looking at strength.
    const TChoice choice = Choose(bench, "32.432.5432.Q432");
    EXPECT_EQ(choice.m_call, DOUBLE);
    EXPECT_EQ(choice.m_path, "y");
}

TEST(InvertedTree, PassesOnceTheSideIsAtSlamOrAskedForAces)
{
    // Partner has bid slam in the first auction and asked for aces in the second. The first
    // question, about doubling, is answered no, and the second stops the tree.
    for (const char* auction : {"1C:1 P 2C P 6C P", "1C:1 P 2C P 4NT:14 P"}) {
        SCOPED_TRACE(auction);
        test::CScriptedJudge judge;
        test::CChartBench bench(NORTH);
        PlayInverted(bench);
        test::MakeNaturalCalls(bench, auction);
        const TChoice choice = Choose(bench, "A2.K32.K32.AQ432");
        EXPECT_EQ(choice.m_call, PASS);
        EXPECT_EQ(choice.m_path, "ny");
    }
}

// 1D - (P) - 3D - (P) - 4D - (4S): compete by the diamond length.
TEST(InvertedTree, TheJumpRaiserCompetesInTheMinorByItsLength)
{
    struct TCase {
        const char* m_auction;
        const char* m_hand;
        TCall m_call;
    };
    // Seven diamonds bid 6D, six bid 5D and five pass. The last case repeats the seven-card hand
    // with East passing: without the 4S there is nothing to compete against, and South passes.
    const TCase cases[] = {
        {"1D:1 P 3D P 4D 4S", "2.32.KQ65432.432", BID(6, DIAMONDS)},
        {"1D:1 P 3D P 4D 4S", "2.432.KQ5432.432", BID(5, DIAMONDS)},
        {"1D:1 P 3D P 4D 4S", "32.432.KQ432.432", PASS},
        {"1D:1 P 3D P 4D P", "2.32.KQ65432.432", PASS},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_hand);
        test::CScriptedJudge judge;
        test::CChartBench bench(NORTH);
        PlayInverted(bench);
        test::MakeNaturalCalls(bench, c.m_auction);
        // The total is fixed at 20 so that the cases differ only in diamond length and in East's
        // call.
        const TChoice choice = Choose(bench, c.m_hand, 20);
        EXPECT_EQ(choice.m_call, c.m_call);
        // The first answer is left out of the comparison. The other five are the same in all four
        // cases, so the pass, 5D and 6D are chosen inside the node that is reached and not by
        // separate branches.
        EXPECT_EQ(choice.m_path.substr(1), "nyyny");
    }
}

TEST(InvertedTree, SearchesFromTheCheapestStrainRoundTheSuits)
{
    struct TCase {
        TPlayer m_dealer;
        const char* m_auction;
        TSuit m_order[4];
    };
    // Here the seat is the real dealer. Over 2C the search starts at diamonds, over 2D at hearts,
    // and after spades it wraps round to clubs. Over 2S the cheapest bid is 2NT, which names no
    // suit, so the search begins with clubs.
    const TCase cases[] = {
        // The cheapest bid 2D: diamonds, hearts, spades, clubs.
        {SOUTH, "1C:1 P 2C P", {DIAMONDS, HEARTS, SPADES, CLUBS}},
        {NORTH, "1C:1 P 2C P 2D P", {HEARTS, SPADES, CLUBS, DIAMONDS}},
        // From clubs after a notrump bid.
        {NORTH, "1C:1 P 2C P 2S P", {CLUBS, DIAMONDS, HEARTS, SPADES}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_auction);
        test::CChartBench bench(c.m_dealer);
        PlayInverted(bench);
        test::MakeNaturalCalls(bench, c.m_auction);
        bench.mSetHand(SOUTH, "A32.K32.Q32.5432");
        CInvertedFlowchart chart(bench.mSituation(SOUTH));
        // The search order is read from the prepared chart, so this has to come before the first
        // mSearchSuit.
        chart.mPrepare(bench.m_context);
        for (int step = 0; step < 4; ++step)
            EXPECT_EQ(chart.mSearchSuit(step), c.m_order[step]);
    }
}

TEST(InvertedTree, TemporizesWithFourNotrumpWithoutAControl)
{
    test::CChartBench bench(NORTH);
    PlayInverted(bench);
    test::MakeNaturalCalls(bench, "1C:1 P 2C P 2D P");
    // Four kings and two queens but no ace.
    bench.mSetHand(SOUTH, "K32.KQ2.K32.KQ32");
    CInvertedFlowchart chart(bench.mSituation(SOUTH));
    chart.mPrepare(bench.m_context);
    chart.mPrepareNodes(bench.m_context);
    // The lowest notrump over 2D would be 2NT, so the result shows that the node aims at 4NT
    // itself. Both preparations must have run before it is called.
    EXPECT_EQ(chart.mTemporize(bench.m_context), BID(4, NOTRUMP));
}

} // namespace
