// The convention-response chart as a whole: its registration and tree,
// the auctions it takes, the suit whose control is open, the dispatch
// chain's hand-over to the second convention chart, the questions its
// judged nodes put to the judge, and every call of its auctions read and
// walked without a throw.

#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Convresp/Convresp.h"
#include "model/Call.h"
#include "tests/flowcharts/ConvrespTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using test::Chain;
using test::TSlots;

TEST(ConvrespChart, IsRegisteredWithItsChainAndSubtrees)
{
    const CTreeView& tree = CConvrespFlowchart::kTree.mView();
    test::ExpectRegistered("Convresp", 16000, 22000, "Responding to, and Rebidding after, Conventions (I)", tree);
    test::ExpectTreeShape(tree, 102, 77, 3);
    EXPECT_EQ(tree.mNodes()[tree.mFind("Convresp41")].m_linkTarget, "Convres2");
    EXPECT_EQ(tree.mNodes()[tree.mFind("SlamFlowchart")].m_linkTarget, "Slam");
    EXPECT_EQ(tree.mNodes()[tree.mFind("SwitchToOpenersRebid")].m_linkTarget, "OpenRbd");
    // The chain, in its order: 103 is asked before 92.
    std::string node = "RootNode";
    for (int k = 1; k <= 41; ++k) {
        const TNodeInfo& info = tree.mNodes()[tree.mFind(node)];
        ASSERT_EQ(info.m_kind, ENodeKind::kDecision) << node;
        node = "Convresp" + std::to_string(k);
        EXPECT_EQ(info.m_noName, node);
    }
    EXPECT_EQ(tree.mNodes()[tree.mFind("Convresp35")].m_yesName, "BergenAsk");
    EXPECT_EQ(tree.mNodes()[tree.mFind("Convresp36")].m_yesName, "BrozelResponse");
    // Shared nodes: the Texas completion after Texas and after Smolen, and
    // the pass of the Jacoby rebids and Texas.
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "TexasPuppet"), (std::vector<std::string_view>{"Convresp7", "Convresp17"}));
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "Pass").size(), 9u);
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "JacobySixSlam").size(), 3u);
    // "Intervention" answers the four asks over a bid on the right; the
    // Drury answers share the disturbed branch.
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "Intervention"),
              (std::vector<std::string_view>{"4NT1", "5NT1", "4C1", "5C1"}));
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "DruryResponseDisturbed"),
              (std::vector<std::string_view>{"DruryResponse", "ReverseDruryResponse"}));
}

struct TAppliesCase {
    const char* m_label;
    const char* m_auction;
    bool m_applies;
};

TEST(ConvrespChart, TakesTheAuctionsOfItsConventions)
{
    const TAppliesCase cases[] = {
        // Flannery gives way to a bid on the right, not to a double.
        {"FlanneryThenABid", "2D:41 2S:20", false},
        {"FlanneryThenADouble", "2D:41 X", true},
        // DONT holds over a redouble, not over a bid.
        {"DontThenARedouble", "1NT:1 2C:84 XX", true},
        {"DontThenABid", "1NT:1 2C:84 2D:3", false},
        // Sandwich 1NT only over a pass or a double.
        {"SandwichThenARedouble", "1C:1 P 1H:1 1NT:129 XX", false},
        {"SandwichThenADouble", "1C:1 P 1H:1 1NT:129 X", true},
        // The relay-transfer bidder after exactly 2D.
        {"RelayTransferAfterTwoDiamonds", "1H:1 P 1S P 1NT P 2C:143 P 2D:144 P", true},
        {"RelayTransferAfterTwoHearts", "1H:1 P 1S P 1NT P 2C:143 P 2H:144 P", false},
        {"RelayAnswerAfterABid", "1D:1 P 1H P 1NT P 2C:143 2D:20", false},
        // A specific-king follow-up is read here, but does not bring the
        // chart by itself.
        {"SpecificKingFollowUpAlone", "1S:1 P 6C:159 P", false},
        // The seat's own redouble of the runouts, whatever partner did.
        {"OwnRescueRedouble", "1NT:1 X XX:130 P 2C P", true},
        {"StaymanThenAnything", "1NT:1 P 2C:12 3D:20", true},
        {"NaturalTwoClubs", "1NT:1 P 2C:2 P", false},
    };
    for (const TAppliesCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::TConvrespBench setup({}, c.m_auction);
        CConvrespSnapshot snapshot(setup.m_bench.mAuctionSituation(SOUTH));
        EXPECT_EQ(snapshot.mApplies(setup.m_bench.m_context), c.m_applies);
    }
}

// The suit whose control is open, after North's 3H (the keycard suit),
// East's calls and South's own earlier call: what North and South showed
// of their controls is given per case.
TEST(ConvrespChart, FindsTheSuitWhoseControlIsOpen)
{
    struct TCase {
        const char* m_label;
        const char* m_eastCall;           // East's call over North's 1H
        std::vector<TSuit> m_southFirst;  // first-round controls South showed
        std::vector<TSuit> m_northSecond; // second-round controls North showed
        int m_expected;
    };
    const TCase cases[] = {
        {"TwoUncoveredOneTheKeycardSuit", "P", {CLUBS}, {DIAMONDS}, SPADES},
        {"ThreeUncoveredTheKeycardSuit", "P", {CLUBS}, {}, HEARTS},
        {"OneUncovered", "P", {CLUBS, DIAMONDS}, {HEARTS}, SPADES},
        {"NoneUncoveredTheKeycardSuit", "P", {CLUBS, DIAMONDS}, {HEARTS, SPADES}, HEARTS},
        {"TwoUncoveredOpponentSuitsTheHigher", "2NT:22=CD", {}, {}, DIAMONDS},
        {"OpponentSuitWithAControlSkipped", "2NT:22=CD", {DIAMONDS}, {}, CLUBS},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::CChartBench bench(NORTH);
        CMeaning north;
        north.m_keycardSuit = HEARTS;
        for (TSuit s : c.m_northSecond)
            north.m_secondRoundControl[s] = CMeaning::SHOWN;
        bench.mMakeCall(FixedCall("1H"), north, MC_OPENING_BID);
        test::MakeNaturalCalls(bench, c.m_eastCall);
        CMeaning south;
        for (TSuit s : c.m_southFirst)
            south.m_firstRoundControl[s] = CMeaning::SHOWN;
        bench.mMakeCall(FixedCall("4C"), south, MC_CONTROL_CUEBID);
        bench.mMakeCalls("P");
        bench.mMakeCall(FixedCall("5H"), CMeaning(), MC_VOLUNTARY_FIVE_MAJOR);
        bench.mMakeCalls("P");
        CConvrespSnapshot snapshot(bench.mAuctionSituation(SOUTH));
        snapshot.mPrepare(bench.m_context);
        EXPECT_EQ(snapshot.m_uncontrolledSuit, c.m_expected);
    }
}

// What no chain node claims goes to Convres2: 41 "n" letters, then the
// second chart's 42, and no second "flowchart" line: its chain passes
// partner's ace ask on to "Dummy".
TEST(ConvrespChart, HandsWhatTheChainDoesNotClaimToTheSecondChart)
{
    test::TConvrespBench setup({}, "1S:1 P 5C:14 P");
    setup.m_bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
    setup.m_bench.mSetHand(SOUTH, "AK432.32.K32.432");
    CBiddingSituation& situation = setup.m_bench.mSituation(SOUTH);
    test::CTraceCapture trace;
    bool recordPath = true;
    std::string path;
    const TCall call =
        CComputeChart::mFindChart("Convresp")->mCompute(situation, setup.m_bench.m_context, recordPath, path);
    EXPECT_EQ(call, PASS);
    EXPECT_EQ(path, std::string(83, 'n'));
    std::vector<std::string> expected = {"flowchart Convresp", "RootNode"};
    for (int k = 1; k <= 41; ++k)
        expected.push_back("Convresp" + std::to_string(k));
    expected.push_back("RootNode");
    for (int k = 42; k <= 84; ++k) {
        if (k != 49 && k != 50)
            expected.push_back((k <= 71 ? "Convresp" : "ConvResp") + std::to_string(k));
    }
    expected.push_back("Dummy");
    EXPECT_EQ(trace.mLines(), expected);
}

// The Texas completion is not checked against the auction: over an
// intervening 4S the chart still completes with 4H, and the compute critic
// makes it a pass.
TEST(ConvrespChart, AnInsufficientFixedBidBecomesAPass)
{
    test::TConvrespBench setup({}, "1NT:1 P 4D:38 4S:20");
    setup.m_bench.mSetHand(SOUTH, "A32.K32.AQ32.Q32");
    CBiddingSituation& situation = setup.m_bench.mSituation(SOUTH);
    bool recordPath = true;
    std::string path;
    EXPECT_EQ(CComputeChart::mFindChart("Convresp")->mCompute(situation, setup.m_bench.m_context, recordPath, path),
              FixedCall("4H"));
    std::string chart;
    EXPECT_EQ(situation.mChooseCall(setup.m_bench.m_context, recordPath, chart, path), PASS);
    EXPECT_EQ(chart, "Convresp");
}

// South's call by the chart, without a path.
TCall ChooseWithConvresp(test::CChartBench& bench, CBiddingSituation& situation)
{
    bool recordPath = false;
    std::string path;
    return CComputeChart::mFindChart("Convresp")->mCompute(situation, bench.m_context, recordPath, path);
}

std::vector<TCandidate> ByNorth(std::initializer_list<const char*> calls)
{
    std::vector<TCandidate> candidates;
    for (const char* call : calls)
        candidates.push_back({test::CallFromText(call), NORTH, 0, 0});
    return candidates;
}

void ExpectCandidates(const test::CScriptedJudge::TQuestion& question, const std::vector<TCandidate>& expected)
{
    ASSERT_EQ(question.m_candidates.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(question.m_candidates[i].m_call, expected[i].m_call) << i;
        EXPECT_EQ(question.m_candidates[i].m_declarer, expected[i].m_declarer) << i;
        EXPECT_EQ(question.m_candidates[i].m_doubled, 0) << i;
        EXPECT_EQ(question.m_candidates[i].m_redoubled, 0) << i;
    }
    EXPECT_EQ(question.m_defaultCall, NO_CALL);
    EXPECT_FALSE(question.m_failureDoubling);
}

const std::string kJacobyTwoHearts = "1NT:1 P 2D:32 P 2H P";

// The six-card major asks whether game is right even opposite partner's
// minimum (at most 16 points for a 15-17 notrump); the judge's 4H takes it.
TEST(ConvrespChart, SixCardGameIsJudgedAgainstPartnersMinimum)
{
    test::CScriptedJudge judge({FixedCall("4H")});
    test::TConvrespBench setup({}, kJacobyTwoHearts);
    CBiddingSituation& situation = test::TSouthHand{"32.KQ5432.K32.32", {}, {}, 26, 24}.mSituation(setup.m_bench);
    EXPECT_EQ(ChooseWithConvresp(setup.m_bench, situation), FixedCall("4H"));
    ASSERT_EQ(judge.m_questions.size(), 1u);
    ExpectCandidates(judge.m_questions[0], ByNorth({"4H", "3H"}));
    EXPECT_EQ(judge.m_questions[0].m_partnerPoints.m_max, 16);
    EXPECT_EQ(situation.mGetPartnerShownPoints().m_max, 18);
}

// The five-card major asks 3NT or 2NT opposite partner's minimum without a
// fit; 3NT below 30 HCP together asks nothing more, from 30 the judge
// chooses among game and the slams on the live situation.
TEST(ConvrespChart, FiveCardGameAndSlamAreJudged)
{
    {
        test::CScriptedJudge judge({FixedCall("3NT")});
        test::TConvrespBench setup({}, kJacobyTwoHearts);
        CBiddingSituation& situation = test::TSouthHand{"32.KQ432.K32.432", {}, {}, 27, 29}.mSituation(setup.m_bench);
        EXPECT_EQ(ChooseWithConvresp(setup.m_bench, situation), FixedCall("3NT"));
        ASSERT_EQ(judge.m_questions.size(), 1u);
        ExpectCandidates(judge.m_questions[0], ByNorth({"3NT", "2NT"}));
        EXPECT_EQ(judge.m_questions[0].m_partnerHcp.m_max, 15);
        EXPECT_EQ(judge.m_questions[0].m_partnerLengths[HEARTS].m_max, 2);
    }
    {
        test::CScriptedJudge judge({FixedCall("3NT"), FixedCall("6H")});
        test::TConvrespBench setup({}, kJacobyTwoHearts);
        CBiddingSituation& situation = test::TSouthHand{"A2.KQ432.AK2.432", {}, {}, 31, 30}.mSituation(setup.m_bench);
        EXPECT_EQ(ChooseWithConvresp(setup.m_bench, situation), FixedCall("6H"));
        ASSERT_EQ(judge.m_questions.size(), 2u);
        ExpectCandidates(judge.m_questions[1], ByNorth({"3NT", "6H", "6NT", "7H", "7NT"}));
        EXPECT_EQ(judge.m_questions[1].m_partnerHcp, situation.mGetPartnerShownHcp());
    }
}

// Over 2NT the five-card major is judged with partner holding three.
TEST(ConvrespChart, FiveCardMajorOverTwoNotrumpIsJudgedWithAFit)
{
    test::CScriptedJudge judge({FixedCall("3H")});
    test::TConvrespBench setup({}, "2NT:1 P 3D:32 P 3H P");
    CBiddingSituation& situation = test::TSouthHand{"32.KQ432.432.432"}.mSituation(setup.m_bench);
    EXPECT_EQ(ChooseWithConvresp(setup.m_bench, situation), PASS);
    ASSERT_EQ(judge.m_questions.size(), 1u);
    ExpectCandidates(judge.m_questions[0], ByNorth({"4H", "3H"}));
    EXPECT_GE(judge.m_questions[0].m_partnerLengths[HEARTS].m_min, 3);
}

// Smolen with 5-4 and nothing to transfer to: first 3NT, 4H or 4S, then
// the notrump candidates against each half of partner's 15-17.
TEST(ConvrespChart, SmolenRebidJudgesEachHalfOfPartnersRange)
{
    test::CScriptedJudge judge({NO_CALL, FixedCall("3NT"), FixedCall("6NT")});
    test::TConvrespBench setup({}, "1NT:1 P 2C:12 P 2D P 3S:59 P 3NT P");
    CBiddingSituation& situation = test::TSouthHand{"KQ32.AJ432.32.32", {}, {}, {}, 31}.mSituation(setup.m_bench);
    EXPECT_EQ(ChooseWithConvresp(setup.m_bench, situation), FixedCall("4NT"));
    ASSERT_EQ(judge.m_questions.size(), 3u);
    ExpectCandidates(judge.m_questions[0], ByNorth({"3NT", "4H", "4S"}));
    ExpectCandidates(judge.m_questions[1], ByNorth({"3NT", "6NT"}));
    ExpectCandidates(judge.m_questions[2], ByNorth({"3NT", "6NT"}));
    EXPECT_EQ(judge.m_questions[1].m_partnerHcp.m_max, 15);
    EXPECT_EQ(judge.m_questions[2].m_partnerHcp.m_min, 16);
}

class CThrowingJudge final : public CCallJudge {
public:
    CThrowingJudge() : m_previous(CCallJudge::mInstall(this)) {}
    ~CThrowingJudge() override { CCallJudge::mInstall(m_previous); }
    TCall mJudge(CBiddingSituation&, const CChartContext&, std::span<const TCandidate>, const TCall&, bool) override
    {
        throw std::runtime_error("judge");
    }

private:
    CCallJudge* m_previous;
};

// The assumptions about partner live only in the trial situations: what
// partner has shown is the same after every judgement, also when the judge
// throws.
TEST(ConvrespChart, TrialJudgementsLeaveTheLiveSituationAlone)
{
    const test::TSouthHand hands[] = {{"32.KQ5432.K32.32", {}, {}, 26, 24}, {"32.KQ432.K32.432", {}, {}, 27, 24}};
    for (const test::TSouthHand& hand : hands) {
        SCOPED_TRACE(hand.m_hand);
        test::TConvrespBench setup({}, kJacobyTwoHearts);
        CBiddingSituation& situation = hand.mSituation(setup.m_bench);
        const CFixedLenVecPlayer4<CMeaning> meanings = situation.mGetShownMeanings();
        const CFixedLenVecPlayer4<CMeaningList> alternatives = situation.mGetShownAlternatives();
        const TRange partnerHcp = situation.mGetPartnerShownHcp();
        {
            test::CScriptedJudge judge({FixedCall("3H"), FixedCall("2NT")});
            ChooseWithConvresp(setup.m_bench, situation);
            EXPECT_EQ(judge.m_questions.size(), 1u);
        }
        EXPECT_TRUE(situation.mGetShownMeanings() == meanings);
        EXPECT_TRUE(situation.mGetShownAlternatives() == alternatives);
        EXPECT_EQ(situation.mGetPartnerShownHcp(), partnerHcp);
        {
            CThrowingJudge judge;
            EXPECT_THROW(ChooseWithConvresp(setup.m_bench, situation), std::runtime_error);
        }
        EXPECT_TRUE(situation.mGetShownMeanings() == meanings);
        EXPECT_TRUE(situation.mGetShownAlternatives() == alternatives);
        EXPECT_EQ(situation.mGetPartnerShownHcp(), partnerHcp);
    }
}

// The auctions of the built families, each with partner's last call coded
// as the chart reads it, under the systems whose rules differ.
struct TFamilyAuction {
    TSlots m_slots;
    const char* m_auction;
};

const TSlots kForumDSystems = {{"BIDDING_SYSTEM", "FORUM_D"}};
const TSlots kExtendedStayman = {{"RESPONSE_OF_2C_TO_1NT", "EXTENDED_STAYMAN"}};
const TSlots kRkc = {{"BLACKWOOD_TYPE", "RKC_BLACKWOOD"}};
const TSlots kRkcDopi = {{"BLACKWOOD_TYPE", "RKC_BLACKWOOD"}, {"DOPI_CONVENTION", "IS_ON"}};
const TSlots kDopi = {{"DOPI_CONVENTION", "IS_ON"}};
const TSlots kSpecificKings = {{"KING_ASK", "SPECIFIC_KING_ASK"}};
const TSlots kReverseDrury = {{"PASSED_HAND_RESPONSES", "REVERSE_DRURY_CONVENTION"}};
const TSlots kFourthSuitGame = {{"FOURTH_SUIT_FORCING", "FOURTH_SUIT_FORCING_GAME"}};
const TSlots kExitTransfers = {{"NOTRUMP_RUNOUTS", "EXIT_TRANSFERS"}};
const TSlots kHelvic = {{"NOTRUMP_RUNOUTS", "HELVIC_RUNOUTS"}};
const TSlots kTexasAndSuperAccepts = {{"TEXAS_TRANSFERS", "IS_ON"},
                                      {"ONE_NT_MINOR_RESPONSES", "MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE"}};

const TFamilyAuction kFamilyAuctions[] = {
    {{}, "1NT:1 P 2C:12 P"},
    {kExtendedStayman, "1NT:1 P 2C:12 P"},
    {kExtendedStayman, "1NT:1 P 2C:12 X"},
    {test::kLaMajeure, "2NT:1 P 3C:12 2D:20"},
    {kForumDSystems, "1H:1 1NT:20 P 2C:12 2H:3"},
    {kForumDSystems, "1C:1 1NT:20 P 2C:12 2H:3"},
    {{}, "1NT:1 P 2C:12 P 2D P 3H:59 P"},
    {{}, "1NT:1 P 2C:12 P 2D P 3S:59 P 3NT P"},
    {{}, "1NT:1 P 2C:12 P 2D P 3H:59 P 3NT P 4D P"},
    {{}, "1NT:1 P 2S:62 P"},
    {{}, "2NT:1 P 3S:62 P"},
    {{}, "1NT:1 P 2S:62 P 2NT P"},
    {{}, "1NT:1 P 2S:62 P 3C P"},
    {{}, "1NT:1 P 2S:62 P 3H P"},
    {{}, "1NT:1 P 2S:62 P 3NT P"},
    {{}, "1NT:1 P 2S:62 P 4D P"},
    {{}, "1NT:1 P 2S:62 P 2NT P 3C:64 P"},
    {{}, "2NT:1 P 3C:124 P"},
    {{}, "2NT:1 P 3C:124 P 3D P"},
    {{}, "2NT:1 P 3C:124 P 3NT P"},
    {test::kLaMajeure, "1NT:1 P 2D:32 P"},
    {{}, "1NT:1 P 2H:32 P"},
    {{}, "1NT:1 P 2S:32 P"},
    {{}, "1NT:1 P 2D:32 P 3H P"},
    {kTexasAndSuperAccepts, "1NT:1 P 2H:32 P 2S P"},
    {test::kLaMajeure, "1NT:1 P 2D:32 P 2H P"},
    {kTexasAndSuperAccepts, "2NT:1 P 3D:32 P 3H P"},
    {{}, "1NT:1 P 4D:38 P"},
    {{}, "1NT:1 P 4D:38 P 4H P"},
    {kTexasAndSuperAccepts, "1NT:1 P 2S:135 P"},
    {kTexasAndSuperAccepts, "1NT:1 P 2NT:135 P"},
    {{}, "1NT:1 P 2S:135 P 2NT P"},
    {kForumDSystems, "1NT:1 P 2S:135 P 3C P"},
    {kForumDSystems, "1NT:1 P 2NT:135 P 3D P"},
    {{}, "1NT:1 P 2C:145 P"},
    {{}, "1D:1 P 1H P 1NT P 2C:143 P"},
    {{}, "1D:1 P 1H P 1NT P 2C:143 X"},
    {{}, "1H:1 P 1S P 1NT P 2C:143 P 2D:144 P"},
    {{}, "1S:1 P 1H P 1NT P 2C:143 P 2D:144 P"},
    {{}, "1NT:1 P 2C:143 P 2D:144 P"},
    {{}, "1NT:1 2C:76 P"},
    // The slam asks and their answers.
    {kRkcDopi, "1S:1 P 4NT:14^S P"},
    {kRkcDopi, "1S:1 P 4NT:14^S 5C"},
    {kRkcDopi, "1S:1 P 4NT:14^S X"},
    {kDopi, "1S:1 P 4NT:14 5D"},
    {{}, "1S:1 P 5NT:14 P"},
    {kRkc, "1S:1 P 5NT:149^S P"},
    {kSpecificKings, "1H:1 P 5NT:14^H P"},
    // The answer carries the agreed suit, as the table's critic gives it.
    {kSpecificKings, "1H:1 P 5NT:14^H P 6C:150^H P"},
    {{}, "1NT:1 P 4C:16 P"},
    {{}, "1NT:1 P 4C:16 4D"},
    {{}, "1NT:1 P 4C:16 P 4D P 5C:16 P"},
    {{}, "1H:1 P 5NT:18^H P"},
    {{}, "1H:1 P 5NT:18 P"},
    {{}, "1S:1 P 3S:3^S P 5NT:18 P 6C:19 P"},
    {{}, "1S:1 2H:20 3S:3 P 5S:65^S P"},
    {{}, "1S:1 2H:20 3S:3^S P 5S:65 P 5NT:66 P"},
    {{}, "1H:1 P 2NT:95 P"},
    {{}, "1H:1 P 5S:97 P"},
    {{}, "1S:1 P 3C:91 P 3D:103 P"},
    {{}, "1H:1 P 5D:104^H P"},
    // The conventional openings and the passed hands' asks.
    {{}, "2D:41=HS P"},
    {{}, "2D:41=HS X"},
    {{}, "2D:41 P 2NT:42 P"},
    {{}, "2D:41 P 3S:42 P"},
    {{}, "2D:41 P 4D:42 P"},
    {{}, "2D:41 P 5NT:42 P"},
    {{}, "P P 1S:1 P 2C:44 P"},
    {{}, "P P 1S:1 P 2C:44 X"},
    {kReverseDrury, "P P 1H:1 P 2C:47 P"},
    {{}, "1S:1 P 2C:44 P 2D:45 P"},
    {{}, "1S:1 P 2C:44 P 2H:45 P"},
    {kReverseDrury, "1H:1 P 2C:47 P 2D:48 P"},
    {kReverseDrury, "1S:1 P 2C:47 P 2H:48 P"},
    {{}, "3NT:126 P"},
    {{}, "3NT:126 P 4C:127 P"},
    {{}, "2D:180 P"},
    {{}, "2D:180 2H:20"},
    {{}, "2D:180 P 2NT:169 P"},
    {{}, "2D:180 P 2NT:169 P 3D:170 P"},
    {{}, "2H:146 P"},
    {{}, "2H:146 P 2NT:147 P"},
    {{}, "1NT:1 P 2S:123 P"},
    {{}, "1NT:1 P 2S:123 P 3C:142 P"},
    // The constructive asks and cue bids.
    {{}, "1D:1 P 1H P 1NT:8#12-14 P 2C:89 P"},
    {{}, "1D:1 P 1H P 1NT:8 P 2C:73 P"},
    {{}, "1C:1 P 1H P 1NT:8 P 2C:167 P"},
    {kFourthSuitGame, "1D:1 P 1H P 1S P 2C:168 P"},
    {kFourthSuitGame, "1D:1 P 1H:2 P 1S:2 P 2C:168 P 2NT:178 P"},
    {{}, "1S:1 P 2S:3 P 3C:153 P"},
    {{}, "1S:1 P 2S:3 P 3C:154 P"},
    {{}, "1S:1 P 2S:3 P 2NT:166 P"},
    {{}, "1H:1 2C:20 3C:151 P"},
    {{}, "1H:1 2C:20 3C:152 P"},
    {{}, "1H:1 2C:20 3C:151 P 4C:160 P"},
    {{}, "1D:1 1H:20 P 2D:121 P"},
    {{}, "1D:1 1H:20 X 2NT:128 P"},
    {{}, "1C:1 P 1D:1 1NT:129=HS P"},
    // The defences to 1NT.
    {{}, "1NT:1 2C:76 P 3C:77 P"},
    {{}, "1NT:1 2C:76 P 3C:77 P 4C:78 P"},
    {{}, "1NT:1 2C:76 X 3C:77 P 3D:78 P"},
    {{}, "1NT:1 X:84 P"},
    {{}, "1NT:1 X:84 XX"},
    {{}, "1NT:1 2C:84 P"},
    {{}, "1NT:1 2D:84 P"},
    {{}, "1NT:1 2H:84 P"},
    {{}, "1NT:1 X:84 P 2C:85 P"},
    {{}, "1NT:1 2C:84 P 2D:85 P"},
    {{}, "1NT:1 2D:84 P 2NT:85 P"},
    {{}, "1NT:1 2H:84 P 2NT:85 P"},
    {{}, "1NT:1 2C:84 P 2NT:85 P"},
    {{}, "1NT:1 2C:84 P 2NT:85 P 3C:86 P"},
    {{}, "1NT:1 2C:87=H P"},
    {{}, "1NT:1 2D:87=S P"},
    {{}, "1NT:1 2D:87=S P 2H:88 P"},
    {{}, "1NT:1 X:92 P"},
    {{}, "1NT:1 X:92 2C"},
    {{}, "1NT:1 2C:92 P"},
    {{}, "1NT:1 2NT:92 P"},
    {{}, "1NT:1 3C:92 P"},
    {{}, "1NT:1 3C:92 3D"},
    {{}, "1NT:1 X:92 P 2C:93 P"},
    {{}, "1NT:1 2C:92 P 2NT:93 P"},
    {{}, "1NT:1 2C:138 P"},
    {{}, "1NT:1 2D:138 P"},
    {{}, "1NT:1 2H:138 P"},
    {{}, "1NT:1 2NT:138 P"},
    {{}, "1NT:1 2C:138 P 2D:139 P"},
    {{}, "1NT:1 2D:138 P 2H:139 P"},
    {{}, "1NT:1 2C:138 P 2D:139 P 2H:140 P"},
    {{}, "1NT:1 2C:138 P 2D:139 P 2H:140 P 2NT:141 P"},
    {{}, "1NT:1 X:174 P"},
    {{}, "1NT:1 2C:174 P"},
    {{}, "1NT:1 2D:174 P"},
    {{}, "1NT:1 2H:174 P"},
    {{}, "1NT:1 2NT:174 P"},
    {{}, "1NT:1 X:174 P 2C:175 P"},
    {{}, "1NT:1 2C:174 P 2NT:175 P"},
    {{}, "1NT:1 2D:174 P 2H:175 P"},
    {{}, "2D:41 X:132 P"},
    {{}, "2D:41 2H:132 P"},
    {{}, "2D:41 2S:132 P"},
    {{}, "2D:41 3C:132 P"},
    {{}, "2D:41 3D:132 P"},
    // The runouts from a doubled 1NT.
    {{}, "1NT:1 X XX:130 P"},
    {{}, "1NT:1 X XX:130 P 2C:131 P"},
    {{}, "1NT:1 X XX:171 P"},
    {{}, "1NT:1 X 2C:172 P"},
    {{}, "1NT:1 X 2C:173 P"},
    {{}, "1NT:1 X XX:173 P 2C P"},
    {{}, "1NT:1 X 2D:176 X"},
    {{}, "1NT:1 X 2D:176 P"},
    {{}, "1NT:1 X 2C:176 2D"},
    {{}, "1NT:1 X 2H:177 P"},
    {{}, "1NT:1 X 2H:177 X"},
    {kExitTransfers, "1NT:1 X P:171 P XX P"},
    {kHelvic, "1NT:1 X P:171 P XX P"},
};

const TCall kEveryCall[] = {PASS, DOUBLE, REDOUBLE};

std::vector<TCall> EveryCall()
{
    std::vector<TCall> calls(std::begin(kEveryCall), std::end(kEveryCall));
    for (int level = 1; level <= 7; ++level)
        for (TStrain strain = CLUBS; strain <= NOTRUMP; ++strain)
            calls.push_back(BID(level, strain));
    return calls;
}

// Every call in these auctions gets a record, read directly from the chart
// so that a throw fails here instead of leaving the call unread.
TEST(ConvrespChart, ReadsEveryCallOfItsFamiliesWithoutAThrow)
{
    for (const TFamilyAuction& family : kFamilyAuctions) {
        SCOPED_TRACE(family.m_auction);
        test::TConvrespBench setup(family.m_slots, family.m_auction);
        CConvrespSnapshot snapshot(setup.m_bench.mAuctionSituation(SOUTH));
        ASSERT_TRUE(snapshot.mApplies(setup.m_bench.m_context));
        for (TCall call : EveryCall()) {
            SCOPED_TRACE(call);
            CEngineCallInfo reading;
            EXPECT_NO_THROW(reading = snapshot.mInterpret(call, setup.m_bench.m_context));
            EXPECT_EQ(reading.m_call, call);
        }
    }
}

// A code that no family takes, with no rule on the seat's own last call:
// every call shows nothing in particular.
TEST(ConvrespChart, ReadsTheCallsNoFamilyTakesAsShowingNothing)
{
    test::TConvrespBench setup({}, "1D:1 P 2C:" + std::to_string(MC_WEAK_JUMP_RAISE) + " P");
    CConvrespSnapshot snapshot(setup.m_bench.mAuctionSituation(SOUTH));
    ASSERT_TRUE(snapshot.mApplies(setup.m_bench.m_context));
    for (TCall call : EveryCall()) {
        SCOPED_TRACE(call);
        const CEngineCallInfo reading = snapshot.mInterpret(call, setup.m_bench.m_context);
        EXPECT_EQ(reading.m_meaningCode, 0);
        EXPECT_EQ(reading.m_secondCode, 0);
        EXPECT_FALSE(reading.m_forcing);
        EXPECT_FALSE(reading.m_gameForcing);
        ASSERT_EQ(reading.m_alternatives.mSize(), 1);
        EXPECT_TRUE(reading.m_alternatives[0] == CMeaning());
    }
}

// Random hands through the tree in the same auctions: the walk always ends
// with a call.
TEST(ConvrespChart, ChoosesACallForRandomHandsInItsAuctions)
{
    const std::vector<std::string> hands = test::RandomHands(40, 33);
    for (const TFamilyAuction& family : kFamilyAuctions) {
        SCOPED_TRACE(family.m_auction);
        test::TConvrespBench setup(family.m_slots, family.m_auction);
        for (const std::string& hand : hands) {
            SCOPED_TRACE(hand);
            CBiddingSituation& situation = test::TSouthHand{hand}.mSituation(setup.m_bench);
            EXPECT_NO_THROW(ChooseWithConvresp(setup.m_bench, situation));
        }
    }
}

} // namespace

namespace {

// Whole auctions bid and read through the registries: the responses chart
// reads South's 2C as Stayman and 2D as a transfer, and this chart answers
// and rebids.
TEST(ConvrespChart, AnswersAndRebidsInWholeAuctions)
{
    struct TCase {
        const char* m_label;
        const char* m_auction;  // dealer North, every call read by the charts
        int m_southCode;        // what South's 2C or 2D was read as
        TPlayer m_seat;
        const char* m_hand;
        const char* m_call;
        std::string m_path;
    };
    const TCase cases[] = {
        {"StaymanBothMajors", "1NT P 2C P", MC_STAYMAN, NORTH, "KQ32.AJ32.K32.Q2", "2H", "ynn"},
        {"StaymanNoMajor", "1NT P 2C P", MC_STAYMAN, NORTH, "K32.A32.KQ32.Q32", "2D", "ynn"},
        {"JacobySuperAccept", "1NT P 2D P", MC_JACOBY_TRANSFER, NORTH, "A32.KQ32.AQ2.Q32", "3H", Chain(5)},
        {"JacobyCompletion", "1NT P 2D P", MC_JACOBY_TRANSFER, NORTH, "A32.KQ3.KQ32.Q32", "2H", Chain(5)},
        {"JacobyFiveFive", "1NT P 2D P 2H P", MC_JACOBY_TRANSFER, SOUTH, "KQ432.KQ432.32.2", "2S", Chain(6) + "yny"},
        {"JacobySixHeartsGame", "1NT P 2D P 2H P", MC_JACOBY_TRANSFER, SOUTH, "A2.KQJ432.K32.32", "4H", Chain(6) + "ynnynyn"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::CChartBench bench(NORTH);
        bench.mSetSlots(NORTH_SOUTH, {{"BIDDING_SYSTEM", "SAYC"}, {"ONE_NT_OPENING_RANGE", "ONE_NT_15_17"}});
        bench.mSetHand(NORTH, "AQ2.K32.KJ32.Q32");
        bench.mInterpretCalls(c.m_auction);
        EXPECT_EQ(bench.m_table.m_callInfoTable[2].m_meaningCode, c.m_southCode);
        ASSERT_EQ(bench.m_table.mSeatToAct(), c.m_seat);
        bench.mSetHand(c.m_seat, c.m_hand);
        const test::CChartBench::TChosen chosen = bench.mChoose(c.m_seat);
        EXPECT_EQ(chosen.m_chart, "Convresp");
        EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call));
        EXPECT_EQ(chosen.m_path, c.m_path);
    }
}

} // namespace
