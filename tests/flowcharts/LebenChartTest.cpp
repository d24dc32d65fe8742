// The Lebensohl chart as the engine sees it: its registration and the shape
// of its tree, when it applies, the interference it finds and how it
// describes the interferer, whole auctions with the notrump responses and
// the overcalls, and random hands and every legal call in its auctions.

#include "flowcharts/Leben/Leben.h"
#include "flowcharts/RespNT/RespNT.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/LebenTable.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using test::TSlots;
using TNames = std::vector<std::string_view>;

TEST(LebenChart, IsRegisteredWithItsPriorityListOrderAndTitle)
{
    test::ExpectRegistered("Leben", 28000, 7000, "Lebensohl", CLebenFlowchart::kTree.mView());
}

TEST(LebenChart, TreeHasEightyThreeDecisionsFortyLeavesAndTheSlamLink)
{
    const CTreeView& tree = CLebenFlowchart::kTree.mView();
    test::ExpectTreeShape(tree, 83, 40, 1);
    const TNodeInfo& link = tree.mNodes()[tree.mFind("slamFlowchart")];
    EXPECT_EQ(link.m_kind, ENodeKind::kLink);
    EXPECT_EQ(link.m_linkTarget, "Slam");

    // The leaves the branches share.
    auto parents = [&tree](std::string_view name) { return test::DecisionsLeadingTo(tree, name); };
    EXPECT_EQ(parents("NTRaise"), (TNames{"1NTResponseTwoLevelStrong2", "1NTResponseOver2NTStrong2",
                                          "1NTResponseThreeLevelStrong2", "1NTResponseThreeLevelArtificialStrong2"}));
    EXPECT_EQ(parents("1NTResponseCheapCueBid"),
              (TNames{"1NTResponseTwoLevel3", "1NTResponseTwoLevel4", "1NTResponseOver2NT2"}));
    EXPECT_EQ(parents("1NTOpenersRebidTwoLevelAfterCheapCueBid"),
              (TNames{"1NTOpenersRebidTwoLevel5", "1NTOpenersRebidAfter2NT"}));
    EXPECT_EQ(parents("dummy"), (TNames{"checkWeakTwoResponderRebid", "1NTResponse4", "1NTOpenersRebidTwoLevel7",
                                        "1NTOpenersRebidAfter2NT3", "1NTOpenersRebid3", "weakTwoOpenersRebid2",
                                        "weakTwoResponderRebid2"}));
}

// Partner's last code and the number of calls made.
TEST(LebenChart, AppliesOnPartnersLebensohlCodeLateEnoughInTheAuction)
{
    struct TCase {
        const char* m_auction;
        bool m_applies;
    };
    const TCase cases[] = {
        {"3NT:53 P", true},         {"2NT:56 P", true},         {"P 3C:54 P", false},
        {"P P 3C:54 P", true},      {"P 3C:57 P", false},       {"P P 3C:57 P", true},
        {"P P P 3H:55 P", false},   {"P P P P 3H:55 P", true},  {"P P 2NT:52 P", false},
        {"1NT 2H", false},          {"1NT 2H 2NT:53 P", true},  {"P P 2NT:53 P 3C:58 P", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_auction);
        test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
        test::SetUpLebenAuction(bench, c.m_auction, {});
        CLebenSnapshot snapshot(bench.mAuctionSituation(SOUTH));
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies);
    }
}

// The interference and the words that describe the interferer's suits.
TEST(LebenChart, PrepareFindsTheInterferenceAndDescribesItsSuits)
{
    struct TCase {
        const char* m_label;
        const char* m_auction;
        TCall m_interference;
        TPlayer m_interferer;  // whose shown meaning is copied; 4 for none
        std::vector<bool> m_flags;
        bool m_oneLong;
        bool m_two;
        bool m_oneFour;
        TStrain m_suit;
    };
    const TCase cases[] = {
        {"OverPartnersNotrump", "1NT 2H=H5", BID(2, HEARTS), EAST, {false, false, true, false}, true, false, false, HEARTS},
        {"FourHeartsAndFiveSpades", "1NT 2S=H4S5", BID(2, SPADES), EAST, {false, false, true, true}, false, true, false, SPADES},
        {"OneFourCardSuit", "1NT 2C=D4", BID(2, CLUBS), EAST, {false, true, false, false}, false, false, true, DIAMONDS},
        {"NoSuitShownKeepsTheStrain", "1NT 2NT=-", BID(2, NOTRUMP), EAST, {false, false, false, false}, false, false, false, NOTRUMP},
        {"ThreeSuitsSetNoFlag", "1NT 2C=CDH", BID(2, CLUBS), EAST, {true, true, true, false}, false, false, false, HEARTS},
        {"BehindPartnersAnswer", "1NT 2D=D5 2NT:53 P", BID(2, DIAMONDS), WEST, {false, true, false, false}, true, false, false, DIAMONDS},
        {"BehindTheOwnAnswer", "1NT 2D=D5 2NT:53 P 3C P", BID(2, DIAMONDS), EAST, {false, true, false, false}, true, false, false, DIAMONDS},
        // The own answer four back and partner's six back both carry code
        // 53: the interference behind partner's, the later step, decides.
        {"TheLaterStepDecides", "2S=S5 X:53 2H=H5 X:53 P P P", BID(2, SPADES), WEST, {false, false, false, true}, true, false, false, SPADES},
        // A double over the 1NT is no bid: nothing is flagged, no suit known.
        {"DoubleOfTheNotrump", "1NT X", DOUBLE, EAST, {false, false, false, false}, false, false, false, CLebenSnapshot::NO_SUIT},
        {"NoInterference", "1S P", 0, 4, {false, false, false, false}, false, false, false, CLebenSnapshot::NO_SUIT},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
        test::SetUpLebenAuction(bench, c.m_auction, {});
        CAuctionSituation& situation = bench.mAuctionSituation(SOUTH);
        CLebenSnapshot snapshot(situation);
        snapshot.mPrepare(bench.m_context);
        EXPECT_EQ(snapshot.m_InterferenceBid, c.m_interference);
        EXPECT_EQ(snapshot.m_InterfererMeaning,
                  c.m_interferer == 4 ? CMeaning() : situation.mGetShownMeanings()[c.m_interferer]);
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            EXPECT_EQ(snapshot.m_InterfererFourCardSuits[s], c.m_flags[s]) << "suit " << s;
        EXPECT_EQ(snapshot.m_OneLongSuit, c.m_oneLong);
        EXPECT_EQ(snapshot.m_TwoSuits, c.m_two);
        EXPECT_EQ(snapshot.m_OneFourCardSuit, c.m_oneFour);
        EXPECT_EQ(snapshot.m_InterfererSuit, c.m_suit);
    }
}

// A whole auction through the registered charts: North opens 1NT (the
// opening chart reads it), East overcalls 2H (the overcall chart reads it),
// South plays Lebensohl: his call comes from the notrump responses, whose
// link runs the Lebensohl tree, and the Lebensohl chart reads it; North's
// answer to the relay and South's rebid come from the Lebensohl chart.
TEST(LebenChart, WholeAuctionAfterAnOvercallOfTheNotrumpOpening)
{
    test::CChartBench bench(NORTH);
    test::SetUpLebenAuction(bench, "", {{"LEBENSOHL_RESPONSES_TO_1NT", "IS_ON"}},
                            {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}, {"DEFENSE_TO_1NT", "NATURAL_MEANING"}});
    bench.mSetHand(NORTH, "AQ3.KJ2.A32.Q432");
    bench.mSetHand(SOUTH, "32.32.KJ8432.Q32");
    bench.mInterpretCalls("1NT 2H");
    ASSERT_EQ(bench.mAuctionSituation(SOUTH).mGetShownMeanings()[EAST].m_lengthRanges[HEARTS].m_min, 5)
        << "East's natural 2H shows five hearts";

    const test::CChartBench::TChosen response = bench.mChoose(SOUTH);
    EXPECT_EQ(response.m_chart, "RespNT");
    EXPECT_EQ(response.m_call, BID(2, NOTRUMP));
    EXPECT_EQ(response.m_path, "ynyy" "ynynnnnnny");  // RespNT to the link, then Lebensohl's weak hand
    bench.mInterpretCalls("2NT P");
    EXPECT_EQ(bench.m_table.m_callInfoTable[2].m_meaningCode, 53);
    EXPECT_EQ(bench.m_table.m_callInfoTable[2].m_secondCode, 73);

    const test::CChartBench::TChosen relay = bench.mChoose(NORTH);
    EXPECT_EQ(relay.m_chart, "Leben");
    EXPECT_EQ(relay.m_call, BID(3, CLUBS));
    EXPECT_EQ(relay.m_path, "nyyy");
    bench.mInterpretCalls("3C P");
    EXPECT_EQ(bench.m_table.m_callInfoTable[4].m_meaningCode, 54);
    EXPECT_TRUE(bench.m_table.m_callInfoTable[4].m_forcing);

    const test::CChartBench::TChosen signOff = bench.mChoose(SOUTH);
    EXPECT_EQ(signOff.m_chart, "Leben");
    EXPECT_EQ(signOff.m_call, BID(3, DIAMONDS));
    EXPECT_EQ(signOff.m_path, "nnynnn");
}

// Random hands in every auction of the chart walk the tree to a call, and
// every legal call there has a reading, without an error.
TEST(LebenChart, WalksAndReadingsNeverThrowOnRandomHands)
{
    const char* auctions[] = {
        "1NT 2C=HS", "1NT 2D=D5", "1NT 2H=H5", "1NT 2S=S5H4", "1NT 2C=D4", "1NT 2NT=C5D5", "1NT 2NT=-", "1NT 3C=C6",
        "1NT 3H=H6", "1NT 3D=HS", "1NT 3NT=-", "1NT X", "1NT P",
        "1NT 2H=H5 2NT:53 P", "1NT 2H=H5 2NT:53 3D", "1NT 2H=H5 3NT:53 P", "1NT 2H=H5 3H:53 P", "1NT 2H=H5 X:53 P",
        "1NT 2C=HS 2H:53 P", "1NT 2C=HS 2S:53 3C", "1NT 2NT=C5D5 3C:53 P", "1NT 2NT=C5D5 3D:53 P",
        "1NT 2NT=C5D5 X:53 P", "1NT 3H=H6 X:53 P", "1NT 2H=H5 3D:53 P", "1NT X 3NT:53 P",
        "1NT 2H=H5 2NT:53 P 3C:54 P", "1NT 2D=D5 2NT:53 P 3C:54 3S", "1NT 2C=HS 2NT:53 P 3C:54 P",
        "1NT 2H=H5 2NT:53 P 3C:54 P 3H:55=S4 P", "1NT 2H=H5 2NT:53 P 3C:54 P 3H:55 4D",
        "2H X P", "2D X P", "2S X 3S", "2H X XX", "2H X P 2NT:56 P", "2S X P 2NT:56 3D", "2D X P 3D:56 P",
        "2D X P 3D:56 X", "2H X P 2NT:56 P 3C:57 P", "2H X P 2NT:56 P 3C:57 3D", "2H X P 2NT:56 P 3S:57 P",
        "2D X P 3D P 3H:57=H4 P", "2H X P 3H P 3S:57 4D", "1S P", "P",
    };
    const TSlots slots[] = {{}, {{"JACOBY_TRANSFERS", "IS_ON"}, {"TEXAS_TRANSFERS", "IS_ON"}}};
    unsigned seed = 500;
    for (const char* auction : auctions)
        for (const TSlots& ours : slots)
            test::ReadEveryCallAndWalkRandomHands<CLebenSnapshot, CLebenFlowchart>(auction, ours, 12, ++seed);
}

} // namespace
