// The second convention chart: its registration and tree, the frame that
// never applies and reads every call as the call alone, the dispatch chain,
// and the subtrees built so far walked from table cases.

#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Convres2/Convres2.h"
#include "model/Call.h"
#include "tests/flowcharts/ConvrespTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using test::Chain;
using test::TSlots;

// Checks the chart's registration data and the shape of its tree, then follows the dispatch chain
// by node name. The paths expected in the case tables count links from the root, so a link added,
// dropped or moved here shifts those paths as well.
TEST(Convres2Chart, IsRegisteredWithItsChainAndSubtrees)
{
    const CTreeView& tree = CConvres2Flowchart::kTree.mView();
    test::ExpectRegistered("Convres2", 17000, 23000, "Responding to, and Rebidding after, Conventions (II)", tree);
    test::ExpectTreeShape(tree, 86, 76, 4);
    EXPECT_EQ(tree.mNodes()[tree.mFind("Constr1Flowchart")].m_linkTarget, "Constr1");
    EXPECT_EQ(tree.mNodes()[tree.mFind("ForcedFlowchart")].m_linkTarget, "Forced");
    // The chain, in its order, without 49 and 50.
    std::vector<std::string> chain = {"RootNode"};
    // The numbers 42 to 84 without two of them give 41 links. With the root that is 42 decisions
    // before Dummy, which is why the case without any code expects a path of 42 times "n".
    for (int k = 42; k <= 84; ++k) {
        // The spelling of the node names changes after 71, from "Convresp71" to "ConvResp72".
        // mFind is given the exact name, so the test builds both forms.
        if (k != 49 && k != 50)
            chain.push_back((k <= 71 ? "Convresp" : "ConvResp") + std::to_string(k));
    }
    chain.push_back("Dummy");
    // The loop stops one short of the end because each step compares a node with its successor,
    // and Dummy has none in the chain.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const TNodeInfo& info = tree.mNodes()[tree.mFind(chain[i])];
        // ASSERT stops at the first link that is no decision, since comparing its "no" branch
        // would then say nothing about the chain.
        ASSERT_EQ(info.m_kind, ENodeKind::kDecision) << chain[i];
        EXPECT_EQ(info.m_noName, chain[i + 1]);
    }
    // Convresp60 is the link at position 17 counted from the root as 0, because 49 and 50 are left
    // out. Its "yes" leads straight to the leaf "2D", the same leaf that the Forum D transfer case
    // reaches with Chain(17).
    EXPECT_EQ(tree.mNodes()[tree.mFind("Convresp60")].m_yesName, "2D");
    EXPECT_EQ(tree.mNodes()[tree.mFind("Convresp70")].m_yesName, "Jacoby2NTResponse");
}

// Neither half ever applies, and a call reads as the call alone.
TEST(Convres2Chart, NeverAppliesAndReadsACallAsItself)
{
    // Two of the auctions carry codes that the chart's own tree does answer, and the last carries
    // none. The refusal therefore can't depend on whether a subtree would have something to say.
    for (const char* auction : {"1NT:1 P 2S:123 P", "1D:1 P 1H:1 P 2C:1 P 2S:168 P", "P P"}) {
        SCOPED_TRACE(auction);
        test::TConvrespBench setup({}, auction);
        setup.m_bench.mSetHand(SOUTH, "AK32.K32.Q32.J32");
        CBiddingSituation& situation = setup.m_bench.mSituation(SOUTH);
        // The computing half is looked up in the registry by name, while the reading half is
        // tested on a snapshot built directly. Both must refuse, because the subtrees are meant to
        // be entered through another chart and not by the chart's own claim to an auction.
        EXPECT_FALSE(CComputeChart::mFindChart("Convres2")->mApplies(situation, setup.m_bench.m_context));
        CConvres2Snapshot snapshot(setup.m_bench.mAuctionSituation(SOUTH));
        EXPECT_FALSE(snapshot.mApplies(setup.m_bench.m_context));
        for (const TCall call : {PASS, DOUBLE, FixedCall("3C"), FixedCall("7NT")}) {
            // The expected reading is a default record with nothing but the call filled in.
            // Comparing whole records means that a code or a shown suit slipping into the reading
            // would fail the test.
            CEngineCallInfo expected;
            expected.m_call = call;
            EXPECT_EQ(snapshot.mInterpret(call, setup.m_bench.m_context), expected);
        }
    }
}

// Truscott: the judge weighs three and four of the opened major, played by
// opener, undoubled; its answer stands.
TEST(Convres2Chart, TruscottAsksTheJudgeFirst)
{
    // In the auction text the number after a colon is the meaning code given to that call, so 2NT
    // carries 128. South opened 1S and is to call again after partner's 2NT and a pass.
    test::TConvrespBench setup({}, "1S:1 X 2NT:128 P");
    // The hand has 14 high-card points, and with no answer from the judge the counting rules bid
    // 4S on it, as the case Truscott14HcpGame shows. An answer of 3S can therefore come through
    // only if the judge's word goes before the count.
    test::CScriptedJudge judge({FixedCall("3S")});
    setup.m_bench.mSetHand(SOUTH, "AKJ32.K32.Q32.J2");
    CConvres2Flowchart chart(setup.m_bench.mSituation(SOUTH));
    bool recordPath = false;
    std::string path;
    EXPECT_EQ(chart.mRun(setup.m_bench.m_context, recordPath, path), FixedCall("3S"));
    // Exactly one question is expected, and ASSERT guards the indexing below it. A second question
    // would mean that another judged step had been passed on the way to the leaf.
    ASSERT_EQ(judge.m_questions.size(), 1u);
    const std::vector<TCandidate>& candidates = judge.m_questions[0].m_candidates;
    ASSERT_EQ(candidates.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(candidates[i].m_call, i == 0 ? FixedCall("3S") : FixedCall("4S"));
        // South is expected as declarer because South opened the spades; partner's 2NT doesn't
        // change who would play a spade contract.
        EXPECT_EQ(candidates[i].m_declarer, SOUTH);
        EXPECT_EQ(candidates[i].m_doubled, 0);
        EXPECT_EQ(candidates[i].m_redoubled, 0);
    }
    // With NO_CALL as the default, a judge without an answer leaves the decision open, and the
    // leaf can fall back on its counting rules. The table cases rely on this.
    EXPECT_EQ(judge.m_questions[0].m_defaultCall, NO_CALL);
}

// One row of a table. An empty m_call or m_leaf switches off that check, which rows use when the
// walk runs on into a linked chart whose choice isn't settled here. m_path is compared as a
// prefix, so it may stop at the link.
struct TTreeCase {
    const char* m_label;
    TSlots m_slots;
    const char* m_auction;  // South to call
    // The cards may be followed by numbers that replace what the chart would otherwise weigh. The
    // same cards 32.KQ2.AK32.K432 appear with 14 and with 15 and must lead to 3H and 4H, so a row
    // can sit exactly on a threshold without a new hand.
    test::TSouthHand m_hand;
    const char* m_call;
    std::string m_path;
    const char* m_leaf;  // the last node the walk passes
};

// GoogleTest uses this operator to print a parameter in its messages. Without it a failing row
// would be shown as raw bytes instead of its label.
std::ostream& operator<<(std::ostream& out, const TTreeCase& c)
{
    return out << c.m_label;
}

class Convres2Tree : public testing::TestWithParam<TTreeCase> {};

// Walks one row from the root of the chart, with the trace switched on so that the last node is
// known as well as the call. The three checks work together: the path shows which branches were
// taken, the trace names the leaf, and the call shows what the leaf decided.
TEST_P(Convres2Tree, ChoosesTheCallByItsPath)
{
    const TTreeCase& c = GetParam();
    test::CScriptedJudge judge;  // no answer: the counting rules decide
    test::TConvrespBench setup(c.m_slots, c.m_auction);
    setup.m_bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
    CConvres2Flowchart chart(c.m_hand.mSituation(setup.m_bench));
    // The capture has to exist before mRun, since its last line is compared with the leaf after
    // the walk.
    test::CTraceCapture trace;
    bool recordPath = true;
    std::string path;
    const TCall call = chart.mRun(setup.m_bench.m_context, recordPath, path);
    if (c.m_call[0] != '\0')
        EXPECT_EQ(call, test::CallFromText(c.m_call));
    // Only the front of the path is compared, because a linked chart adds its own steps behind it.
    // A row that ends in a leaf of this chart would therefore also accept extra steps, and the
    // leaf name is what pins down the end.
    EXPECT_EQ(path.substr(0, c.m_path.size()), c.m_path);
    // back() on an empty vector is undefined, so the test leaves here when nothing was traced.
    ASSERT_FALSE(trace.mLines().empty());
    if (c.m_leaf[0] != '\0')
        EXPECT_EQ(trace.mLines().back(), c.m_leaf);
}

// GoogleTest builds the test names from these labels. They must be unique within one instantiation
// and hold only letters, digits and underscores; the same label may appear again in another table.
std::string CaseName(const testing::TestParamInfo<TTreeCase>& info)
{
    return info.param.m_label;
}

// A 4-3-3-3 hand with 13 high-card points, used where the route through the chain matters more
// than the cards.
const char* const kHand = "AK32.K32.Q32.J32";
const TSlots kGameForcing = {{"FOURTH_SUIT_FORCING", "FOURTH_SUIT_FORCING_GAME"}};
const TSlots kOneRound = {{"FOURTH_SUIT_FORCING", "FOURTH_SUIT_FORCING_ONE_ROUND"}};

// clang-format off
const TTreeCase kChainCases[] = {
    {"NoCodePassesAtDummy", {}, "1S:1 P 2S:1 P", {kHand}, "P", std::string(42, 'n'), "Dummy"},
    {"SignOffEntersAtTheRoot", {}, "1NT:1 P 2S:123 P", {kHand}, "3C", "yy", "TwoSpadesSignOffComplete"},
    {"CompletionEntersAtTheRoot", {}, "1NT:1 P 2S:123 P 3C:142 P", {"32.32.AKJ432.432"}, "3D", "yn", "TwoSpadesResponder"},
    {"GermanRelaySharesTheEntry", {}, "1H:1 P 1S:1 P 1NT:1 P 2C:143 P", {kHand}, "2D", Chain(16) + "n", "RelaisTransferResponse"},
    {"RelayAnswerSharesTheEntry", {}, "1H:1 P 1S:1 P 1NT:1 P 2C:143 P 2D:144 P", {kHand}, "2H", Chain(16) + "y", "RelaisTransferRebid"},
    {"ForumDDiamondTransferCompletes", {}, "1NT:1 P 2C:145 P", {kHand}, "2D", Chain(17), "2D"},
    {"ShortSuitGameTrySharesTheEntry", {}, "1S:1 P 2S:1 P 3C:154 P", {kHand}, "3S", Chain(22), "ShortSuitGameTry"},
    {"ShortSuitAskSharesTheEntry", {}, "1S:1 P 2S:1 P 2NT:166 P", {kHand}, "3H", Chain(22), "ShortSuitGameTry"},
    {"OwnForcedRedoubleAfterPartnersRedouble", {}, "1NT:1 X P:171 P XX P", {kHand}, "P", Chain(33) + "nn", "ForcedRedoubleResponderHelvic"},
    {"OwnSingleSuitedRunoutAfterPartnersRelay", {}, "1NT:1 X XX:173 P 2C P", {kHand}, "2S", Chain(35) + "n", "SingleSuitedRunoutResponder"},
    {"FourthSuitAnswerIsTheLastLink", {}, "1D:1 P 1H:1 P 2C:1 P 2S:168 P 2NT:178 P", {kHand}, "", Chain(41), ""},
};

// The minor sign-off, Puppet Stayman and the Gambling 3NT.
const TTreeCase kNotrumpCases[] = {
    {"OneNotrumpCompletesWithThreeClubs", {}, "1NT:1 P 2S:123 P", {kHand}, "3C", "yy", "TwoSpadesSignOffComplete"},
    {"TwoNotrumpCompletesWithFourClubs", {}, "2NT:1 P 3S:123 P", {kHand}, "4C", "yy", "TwoSpadesSignOffComplete"},
    {"CompletesOverADouble", {}, "1NT:1 P 2S:123 X", {kHand}, "3C", "yy", "TwoSpadesSignOffComplete"},
    {"PassesOverARedouble", {}, "1NT:1 P 2S:123 XX", {kHand}, "P", "yy", "TwoSpadesSignOffComplete"},
    {"PassesOverABid", {}, "1NT:1 P 2S:123 3D:1", {kHand}, "P", "yy", "TwoSpadesSignOffComplete"},
    {"SixClubsAndSixDiamondsPass", {}, "1NT:1 P 2S:123 P 3C:142 P", {"-.2.AKJ432.QJ5432"}, "P", "yn", "TwoSpadesResponder"},
    {"FiveDiamondsPass", {}, "1NT:1 P 2S:123 P 3C:142 P", {"32.32.AKJ32.5432"}, "P", "yn", "TwoSpadesResponder"},
    {"PuppetFourFourMajors", {}, "2NT:1 P 3C:124 P", {"AK32.KQ32.AQ2.K2"}, "3D", Chain(1), "PuppetStayman"},
    {"PuppetFiveSpadesFourHearts", {}, "2NT:1 P 3C:124 P", {"AK432.KQ32.AQ.K2"}, "3S", Chain(1), "PuppetStayman"},
    {"PuppetNoMajor", {}, "2NT:1 P 3C:124 P", {"AK2.KQ2.AQ32.K32"}, "3NT", Chain(1), "PuppetStayman"},
    {"Puppet3DFourHeartsThreeSpades", {}, "2NT:1 P 3C:124 P 3D:125 P", {"432.Q432.K32.432"}, "3S", Chain(2) + "y", "Puppet3D"},
    {"Puppet3DFourSpadesOnly", {}, "2NT:1 P 3C:124 P 3D:125 P", {"Q432.432.K32.432"}, "3H", Chain(2) + "y", "Puppet3D"},
    {"Puppet3DBothMajors", {}, "2NT:1 P 3C:124 P 3D:125 P", {"Q432.Q432.K3.432"}, "4D", Chain(2) + "y", "Puppet3D"},
    {"Puppet3DNoMajor30", {}, "2NT:1 P 3C:124 P 3D:125 P", {"432.432.KQ32.Q32", {}, {}, {}, 30}, "3NT", Chain(2) + "y", "Puppet3D"},
    {"Puppet3DNoMajor31", {}, "2NT:1 P 3C:124 P 3D:125 P", {"432.432.KQ32.Q32", {}, {}, {}, 31}, "4NT", Chain(2) + "y", "Puppet3D"},
    {"Puppet3DNoMajor33", {}, "2NT:1 P 3C:124 P 3D:125 P", {"432.432.KQ32.Q32", {}, {}, {}, 33}, "6NT", Chain(2) + "y", "Puppet3D"},
    {"Puppet3DNoMajor35", {}, "2NT:1 P 3C:124 P 3D:125 P", {"432.432.KQ32.Q32", {}, {}, {}, 35}, "4C", Chain(2) + "y", "Puppet3D"},
    {"PuppetFiveCardMajorWeakPasses", {}, "2NT:1 P 3C:124 P 3H:125 P", {"Q32.32.K432.5432"}, "P", Chain(2) + "n", "PuppetResponse2"},
    {"PuppetFiveCardMajorSlam", {}, "2NT:1 P 3C:124 P 3NT:125 P", {"Q32.32.K432.5432", {}, {}, {}, 33}, "6NT", Chain(2) + "n", "PuppetResponse2"},
    {"GamblingSevenCardSuit", {}, "3NT:126 P 5NT:127 P", {"2.32.AKQJ432.432"}, "6NT", Chain(4) + "ny", "Gambling3NT5NT"},
    {"GamblingEightCardSuit", {}, "3NT:126 P 5NT:127 P", {"2.2.AKQJ5432.432"}, "7NT", Chain(4) + "ny", "Gambling3NT5NT"},
    {"GamblingClubsPass", {}, "3NT:126 P 5C:127 P", {"2.32.432.AKQJ432"}, "P", Chain(4) + "y", "Gambling3NTClubs"},
    {"GamblingDiamondsCorrect", {}, "3NT:126 P 5C:127 P", {"2.32.AKQJ432.432"}, "5D", Chain(4) + "y", "Gambling3NTClubs"},
    {"GamblingOtherAnswerPasses", {}, "3NT:126 P 4H:127 P", {"2.32.AKQJ432.432"}, "P", Chain(4) + "nn", "Pass"},
    {"GamblingSideSuitsStoppedPasses", {}, "3NT:126 P", {"J32.J32.432.KJ32"}, "P", Chain(3), "Gambling3NT"},
    {"GamblingDoubledNeedsFullStoppers", {}, "3NT:126 X", {"J32.J32.432.KJ32"}, "4C", Chain(3), "Gambling3NT"},
    {"GamblingThreeAcesAndShortnessSmallSlam", {}, "3NT:126 P", {"AK432.A2.A432.2"}, "6C", Chain(3), "Gambling3NT"},
    {"GamblingTenQuickTricksThreeAcesGrandSlam", {}, "3NT:126 P", {"AKQ32.A2.A432.2"}, "7C", Chain(3), "Gambling3NT"},
};

// Fourth suit forcing: the opener's answer and the fourth-suit bidder's
// continuation.
const std::string kFourthSuit = Chain(29);
// Chain(k) stands for k times "n" and then "y", so Chain(41) is the "yes" at ConvResp84, the last
// decision before Dummy. These strings are built at start-up in the order of the file and have to
// stand above the tables that add to them.
const std::string kFourthSuitAnswer = Chain(41);
// Most rows come in pairs around a limit or a slot. With 15 points and three cards in partner's
// major, the one-round system jumps to 4H while the game-forcing system bids a cheap 3H, because
// game is already certain there. After the answer, the last number decides over 3NT (31 bids 4NT,
// 30 passes) and the one before it over 4H.
const TTreeCase kFourthSuitCases[] = {
    {"OneRoundPartnersMajorAt14", kOneRound, "1D:1 P 1H:1 P 2C:1 P 2S:168 P", {"32.KQ2.AK32.K432", 14}, "3H", kFourthSuit + "n", "FourthSuitForcingOneRound"},
    {"OneRoundPartnersMajorJumpAt15", kOneRound, "1D:1 P 1H:1 P 2C:1 P 2S:168 P", {"32.KQ2.AK32.K432", 15}, "4H", kFourthSuit + "n", "FourthSuitForcingOneRound"},
    {"GameForcingPartnersMajorCheapest", kGameForcing, "1D:1 P 1H:1 P 2C:1 P 2S:168 P", {"32.KQ2.AK32.K432", 15}, "3H", kFourthSuit + "y", "FourthSuitForcingGame"},
    {"OneRoundOwnMinorAt15", kOneRound, "1C:1 P 1D:1 P 1H:1 P 1S:168 P", {"32.AQ32.32.AKJ32", 15}, "2C", kFourthSuit + "n", "FourthSuitForcingOneRound"},
    {"OneRoundOwnMinorJumpAt16", kOneRound, "1C:1 P 1D:1 P 1H:1 P 1S:168 P", {"32.AQ32.32.AKJ32", 16}, "3C", kFourthSuit + "n", "FourthSuitForcingOneRound"},
    {"GameForcingOwnMinorCheapest", kGameForcing, "1C:1 P 1D:1 P 1H:1 P 1S:168 P", {"32.AQ32.32.AKJ32", 16}, "2C", kFourthSuit + "y", "FourthSuitForcingGame"},
    {"OneRoundFiveCardMajorJumps", kOneRound, "1C:1 P 1D:1 P 1H:1 P 1S:168 P", {"2.AQ432.32.AKJ32", 12}, "3H", kFourthSuit + "n", "FourthSuitForcingOneRound"},
    {"OneRoundStopperNotrumpBy14Hcp", kOneRound, "1C:1 P 1D:1 P 1H:1 P 1S:168 P", {"KQ2.K432.32.AJ32", {}, 14}, "2NT", kFourthSuit + "n", "FourthSuitForcingOneRound"},
    {"GameForcingStopperCheapestNotrump", kGameForcing, "1C:1 P 1D:1 P 1H:1 P 1S:168 P", {"KQ2.K432.32.AJ32", {}, 14}, "1NT", kFourthSuit + "y", "FourthSuitForcingGame"},
    {"AfterThreeNotrumpSlamHcp", kOneRound, "1D:1 P 1H:1 P 2C:1 P 2S:168 P 3NT:178 P", {"AK32.KQ32.32.432", {}, {}, {}, 31}, "4NT", kFourthSuitAnswer + "nny", "PassOrSlam"},
    {"AfterThreeNotrumpPass", kOneRound, "1D:1 P 1H:1 P 2C:1 P 2S:168 P 3NT:178 P", {"AK32.KQ32.32.432", {}, {}, 40, 30}, "P", kFourthSuitAnswer + "nny", "PassOrSlam"},
    {"AfterFourHeartsSlamPoints", kOneRound, "1D:1 P 1H:1 P 2C:1 P 2S:168 P 4H:178 P", {"AK32.KQ32.32.432", {}, {}, 31, 20}, "4NT", kFourthSuitAnswer + "nny", "PassOrSlam"},
    {"AfterFourHeartsPass", kOneRound, "1D:1 P 1H:1 P 2C:1 P 2S:168 P 4H:178 P", {"AK32.KQ32.32.432", {}, {}, 30, 40}, "P", kFourthSuitAnswer + "nny", "PassOrSlam"},
    {"OneRoundGoesOnInConstr1", kOneRound, "1D:1 P 1H:1 P 2C:1 P 2S:168 P 2NT:178 P", {"AK32.KQ32.32.432"}, "", kFourthSuitAnswer + "nnnn", ""},
    {"GameForcingGoesOnInForced", kGameForcing, "1D:1 P 1H:1 P 2C:1 P 2S:168 P 2NT:178 P", {"AK32.KQ32.32.432"}, "", kFourthSuitAnswer + "nnny", ""},
    {"SixCardSuitRebid", kOneRound, "1D:1 P 1H:1 P 2C:1 P 2S:168 P 2NT:178 P", {"A2.KQJ432.32.432"}, "3H", kFourthSuitAnswer + "y", "FourthSuitForcingRaise"},
    {"FiveCardFourthSuitRebid", kOneRound, "1D:1 P 1H:1 P 2C:1 P 2S:168 P 2NT:178 P", {"AKJ32.KQ32.32.32"}, "3S", kFourthSuitAnswer + "ny", "FourthSuitForcingRebidSuit"},
};

// Truscott 2NT, sandwich 1NT and the limit-raise cue bid (judge without an
// answer: the point counts decide).
const TSlots kSplintersOn = {{"SPLINTERS", "IS_ON"}};
// Both settings are named outright, so the Flannery rows don't depend on the profile's default.
// With a singleton heart and 15 points the double is answered by 3H when splinters are on, and by
// 5D or 2H, depending on the diamond length, when they are off.
const TSlots kSplintersOff = {{"SPLINTERS", "IS_OFF"}};
// Several rows share their cards and differ in one thing. Truscott with 22 points bids 4S with 16
// high-card points and goes on to the slam chart with 17; the limit raise does the same between 29
// and 30. In the sandwich rows one hand passes 1NT undoubled but runs to 2D once it is doubled.
const TTreeCase kContestedCases[] = {
    // The opener's-rebid chart decides (TruscottOpponentsAtGameInTheWholeAuction).
    {"TruscottOpponentsAtGameGoToOpenRbd", {}, "1S:1 X 2NT:128 4H:1", {"AKJ32.K32.Q32.J2"}, "", Chain(5) + "y", ""},
    {"Truscott22With16Hcp", {}, "1S:1 X 2NT:128 P", {"AKJ32.K32.Q32.J2", 22, 16}, "4S", Chain(5) + "nn", "Truscott3"},
    {"Truscott22With17HcpSlamChart", {}, "1S:1 X 2NT:128 P", {"AKJ32.K32.Q32.J2", 22, 17}, "", Chain(5) + "ny", ""},
    {"Truscott14HcpGame", {}, "1S:1 X 2NT:128 P", {"AKJ32.K32.Q32.J2"}, "4S", Chain(5) + "nn", "Truscott3"},
    {"Truscott13HcpSixCardsAndSingletonGame", {}, "1S:1 X 2NT:128 P", {"AKJ432.K32.Q32.2"}, "4S", Chain(5) + "nn", "Truscott3"},
    {"Truscott12HcpFlatThree", {}, "1S:1 X 2NT:128 P", {"AKJ32.K32.J32.32"}, "3S", Chain(5) + "nn", "Truscott3"},
    {"SandwichFifteenWithFourSpades", {}, "1C:1 P 1H:1 1NT:129=D4S4 P", {"AK32.432.Q32.K32", 15}, "3S", Chain(6), "Sandwich"},
    {"SandwichThreeDiamonds", {}, "1C:1 P 1H:1 1NT:129=D4S4 P", {"32.K432.Q32.5432"}, "2D", Chain(6), "Sandwich"},
    {"SandwichShortEightHcpPasses", {}, "1C:1 P 1H:1 1NT:129=D4S4 P", {"32.KJ432.32.KJ32"}, "P", Chain(6), "Sandwich"},
    {"SandwichShortEightHcpDoubledRuns", {}, "1C:1 P 1H:1 1NT:129=D4S4 X", {"32.KJ432.32.KJ32"}, "2D", Chain(6), "Sandwich"},
    {"LimitRaiseCueWeakThreeOfTheSuit", {}, "1H:1 2C:1 3C:121 P", {"32.AK432.K32.Q32", 13}, "3H", Chain(7) + "y", "LimitRaiseCuebidWeak"},
    {"LimitRaiseCueAtThreeSpadesFourHearts", {}, "1H:1 2S:1 3S:121 P", {"32.AK432.K32.Q32", 13}, "4H", Chain(7) + "y", "LimitRaiseCuebidWeak"},
    {"LimitRaiseCueStrong29Game", {}, "1S:1 2C:1 3C:121 P", {"AK432.K32.K32.32", 16, {}, 29}, "4S", Chain(7) + "nn", "LimitRaiseCuebidStrong2"},
    {"LimitRaiseCueStrong30SlamChart", {}, "1S:1 2C:1 3C:121 P", {"AK432.K32.K32.32", 16, {}, 30}, "", Chain(7) + "ny", ""},
};

// The defence to Flannery: after partner's double.
const TTreeCase kFlanneryCases[] = {
    {"DoubleNinePointsPass", {}, "2D:41 X:132 P", {"K32.K32.5432.432", 9}, "P", Chain(8) + "y", "FlanneryDouble"},
    {"DoubleTenStoppedTwoNotrump", {}, "2D:41 X:132 P", {"K32.K32.5432.432", 10}, "2NT", Chain(8) + "y", "FlanneryDouble"},
    {"DoubleThirteenHcpThreeNotrump", {}, "2D:41 X:132 P", {"KQ2.KQ2.5432.K32"}, "3NT", Chain(8) + "y", "FlanneryDouble"},
    {"DoubleSplinterInHearts", kSplintersOn, "2D:41 X:132 P", {"A432.2.KQ32.K432", 15}, "3H", Chain(8) + "y", "FlanneryDouble"},
    {"DoubleNoSplintersFiveDiamonds", kSplintersOff, "2D:41 X:132 P", {"A32.2.KQ432.K432", 15}, "5D", Chain(8) + "y", "FlanneryDouble"},
    {"DoubleNoSplintersFourDiamonds", kSplintersOff, "2D:41 X:132 P", {"A432.2.KQ32.K432", 15}, "2H", Chain(8) + "y", "FlanneryDouble"},
    {"TwoHeartsElevenSpadesFirst", {}, "2D:41 2H:132 P", {"Q432.32.K32.KJ32", 11}, "3S", Chain(8) + "ny", "Flannery2H"},
    {"TwoSpadesNineThreeClubs", {}, "2D:41 2S:132 P", {"Q432.5432.K32.J32", 9}, "3C", Chain(8) + "nny", "Flannery2S"},
    {"TwoSpadesTenFiveDiamonds", {}, "2D:41 2S:132 P", {"432.32.KJ432.Q32", 10}, "4D", Chain(8) + "nny", "Flannery2S"},
    {"ThreeDiamondsSeventeenSixSpades", {}, "2D:41 3D:132 P", {"AKQ432.32.32.AK2", 17}, "3S", Chain(8) + "nnnn", "Flannery3D"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Chain, Convres2Tree, testing::ValuesIn(kChainCases), CaseName);
// Each table needs an instantiation of its own, or its rows never run. The prefix comes first in
// the test names and must differ from the other prefixes of this fixture.
INSTANTIATE_TEST_SUITE_P(NotrumpOpenings, Convres2Tree, testing::ValuesIn(kNotrumpCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Contested, Convres2Tree, testing::ValuesIn(kContestedCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Flannery, Convres2Tree, testing::ValuesIn(kFlanneryCases), CaseName);
// The same body serves this table too, so a change to Convres2Tree touches all five tables at
// once.
INSTANTIATE_TEST_SUITE_P(FourthSuit, Convres2Tree, testing::ValuesIn(kFourthSuitCases), CaseName);

// Truscott 2NT and the opponents at the four level: the opener's-rebid chart
// decides for the opener, on the calls as the charts read them.
TEST(Convres2Chart, TruscottOpponentsAtGameInTheWholeAuction)
{
    // The two rows differ only in East's call: over 4H South still bids 4S, and over 5H South
    // passes.
    struct TCase {
        const char* m_eastCall;
        const char* m_call;
    };
    for (const TCase& c : {TCase{"4H", "4S"}, TCase{"5H", "P"}}) {
        SCOPED_TRACE(c.m_eastCall);
        // South deals and opens here, and the plain CChartBench is used because no codes are
        // written into the auction.
        test::CChartBench bench(SOUTH);
        // The slot has to be on before the calls are interpreted, since the reading of 2NT depends
        // on the conventions set at that moment.
        bench.mSetSlots(NORTH_SOUTH, {{"TRUSCOTT_2NT_CONVENTION", "IS_ON"}});
        bench.mSetHand(SOUTH, "AKJ32.K32.Q32.J2");
        bench.mInterpretCalls(std::string("1S X 2NT ") + c.m_eastCall);
        const test::CChartBench::TChosen chosen = bench.mChoose(SOUTH);
        // Convresp is expected as the chart that answers, because the second chart doesn't apply
        // on its own. The call still comes from further down the links, as the table row for the
        // same auction shows by its path.
        EXPECT_EQ(chosen.m_chart, "Convresp");
        EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call));
    }
}

} // namespace
