// The chart after partner's forcing bid: when it applies, what the calls of
// the weak-two structure and the control cue bids show, and the tree's
// agreed-suit, notrump and last-resort decisions. South is to act.

#include "bidding/ComputeChart.h"
#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Forced/Forced.h"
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

using test::TSlots;

// Pairs of a convention slot and its value, both given by name. MakeWeakTwoAuction writes them
// before it makes the first call, so the whole auction is bid with them in place.
const TSlots kWeakTwos = {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}, {"BIDDING_SYSTEM", "SAYC"}};

// Writes to the North-South profile only, so East-West keep whatever the bench gave them. An empty
// list changes nothing, which the notrump cases without slots rely on. The callers set the slots
// before they make the calls.
void SetSlots(test::CChartBench& bench, const TSlots& slots)
{
    for (const auto& [slot, value] : slots)
        bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
}

// Marks the call at that position forcing (and game forcing).
void MarkForcing(test::CChartBench& bench, int position, bool gameForcing = false)
{
    // The position counts from zero at the dealer and includes passes and overcalls: in "1H:1 P 2S
    // P 4NT:14 P" the 4NT is position 4. The call must already be in the table when it is marked.
    bench.m_table.m_callInfoTable[position].m_forcing = true;
    // Written on every use, so marking a call without the third argument also clears a game force
    // set on it earlier. A game-forcing call is always marked forcing as well.
    bench.m_table.m_callInfoTable[position].m_gameForcing = gameForcing;
}

// Pins the chart's identity and the size of its tree, so that adding, dropping or renaming a node
// has to be a deliberate change here too.
TEST(ForcedChart, IsRegisteredWithFortyEightNodes)
{
    const CTreeView& tree = CForcedFlowchart::kTree.mView();
    test::ExpectRegistered("Forced", 34000, 17000, "Bidding After Partner Has Made a Forcing Bid", tree);
    // The three counts add up to the number in the test's name: 29 + 18 + 1 = 48.
    test::ExpectTreeShape(tree, 29, 18, 1);
    EXPECT_EQ(tree.mNodes()[tree.mFind("SlamFlowchart")].m_linkTarget, "Slam");
    // The lookup works by name and the test expects an index of zero or more, so a node that is
    // renamed in the tree fails with its old name in the message.
    for (const char* name : {"Orvik2CSequence", "VOXA2NT", "MinorFit1", "Desperate", "OrvikCheck1MWithSupport"})
        EXPECT_GE(tree.mFind(name), 0) << name;
}

TEST(ForcedChart, AppliesAfterPartnersForcingBidOrAGameForce)
{
    struct TCase {
        const char* m_label;
        const char* m_auction;
        int m_forcingAt;  // -1 none
        // Marks the call both forcing and game forcing. It is applied after m_forcingAt, and a
        // case may use both on different calls.
        int m_gameForcingAt;
        bool m_applies;
    };
    // With North dealing, positions 0 and 4 are partner's calls and position 2 is South's own. The
    // last three cases belong together: South's game force at 2 still binds over 2H, ends once
    // partner has bid game with 3NT, and the chart applies again when that 3NT is itself marked
    // forcing. The overcall case shows that a forcing opening no longer counts once the opponent
    // on the right has bid.
    const TCase cases[] = {
        {"OpeningNotForcing", "1H:1 P", -1, -1, false},
        {"ForcingOpening", "1H:1 P", 0, -1, true},
        {"AceAskNeverForcedHere", "1H:1 P 2S P 4NT:14 P", 4, -1, false},
        {"OpponentBid", "1H:1 2C", 0, -1, false},
        {"OwnGameForceBelowGame", "1H:1 P 2C P 2H P", -1, 2, true},
        {"OwnGameForceButPartnersThreeNotrump", "1H:1 P 2C P 3NT P", -1, 2, false},
        {"PartnersForcingThreeNotrump", "1H:1 P 2C P 3NT P", 4, 2, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::CChartBench bench(NORTH);
        test::MakeNaturalCalls(bench, c.m_auction);
        if (c.m_forcingAt >= 0)
            MarkForcing(bench, c.m_forcingAt);
        if (c.m_gameForcingAt >= 0)
            MarkForcing(bench, c.m_gameForcingAt, true);
        // The snapshot is built only after the calls are marked, because the marks are what
        // mApplies is being tested on.
        CForcedSnapshot snapshot(bench.mAuctionSituation(bench.m_table.mSeatToAct()));
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies);
    }
}

// North's weak-two 2C (strong), South's 2D, North's 2H with five hearts.
void MakeWeakTwoAuction(test::CChartBench& bench)
{
    SetSlots(bench, kWeakTwos);
    // Six calls from North as dealer bring the turn round to South, who has already answered 2D
    // and now replies to the 2H.
    test::MakeNaturalCalls(bench, "2C:1=- P 2D:23=- P 2H=H5 P");
}

TEST(ForcedChart, ReadsTheWeakTwoStructure)
{
    struct TCase {
        const char* m_call;
        test::TReadingText m_reading;
    };
    // North has five hearts, so three in South's hand make eight together: the raises and the ace
    // ask show H 3-13, the new suits H 0-2. The slower 3H is the stronger raise, 5 points and up
    // against at most 5 for the jump to 4H. Pass has one alternative that shows nothing, written
    // as an empty text.
    const TCase cases[] = {
        {"4H", {MC_RAISE, 0, false, false, {"TP 0-5 CA-1 DA-1 H 3-13 HA-1 SA-1 shown H"}}},
        {"3H", {MC_RAISE, 0, false, false, {"TP 5-37 H 3-13 shown H"}}},
        {"3C", {0, 0, false, false, {"H 0-2"}}},
        {"2S", {MC_NEW_SUIT, 0, false, false, {"TP 4-37 H 0-2 S 5-13 shown S"}}},
        {"4NT", {MC_ACE_ASK, EXPLAIN_BLACKWOOD, false, false, {"TP 10-37 H 3-13"}}},
        {"P", {0, 0, false, false, {""}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_call);
        test::CChartBench bench(NORTH);
        MakeWeakTwoAuction(bench);
        CForcedSnapshot snapshot(bench.mAuctionSituation(SOUTH));
        // Comparing the readings as text puts ranges, shown suit and codes into one failure
        // message.
        EXPECT_EQ(test::ReadingText(snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context)),
                  c.m_reading);
    }
}

// 1S - 3S with spades the keycard suit, then partner's 3NT: the cheapest
// bids in the unbid suits are control cue bids, read by the Slam chart.
TEST(ForcedChart, ControlCuebidsAboveTheAgreedMajorGoToTheSlamChart)
{
    // The same auction is read with the convention on and off, so the off case proves that the
    // slot, and not the auction alone, makes these bids cue bids.
    for (bool cuebids : {true, false}) {
        SCOPED_TRACE(cuebids);
        test::CChartBench bench(NORTH);
        SetSlots(bench, {{"CUEBIDS_CONVENTION", cuebids ? "IS_ON" : "IS_OFF"}});
        test::MakeNaturalCalls(bench, "1S:1=S5 P 3S:3 P");
        // The 3NT is made by hand because its meaning has to carry spades as the keycard suit.
        // That suit must be set before the call goes into the table.
        CMeaning agreed = test::ShowingSuit(SPADES, 5);
        agreed.m_keycardSuit = SPADES;
        bench.mMakeCall(BID(3, NOTRUMP), agreed, MC_NOTRUMP);
        test::MakeNaturalCalls(bench, "P");
        CAuctionSituation& situation = bench.mAuctionSituation(SOUTH);
        CForcedSnapshot snapshot(situation);
        // Fills m_callValues, which the checks below read; they would look at an unprepared table
        // without it.
        snapshot.mPrepare(bench.m_context);
        // Over 3NT these are the cheapest bids in clubs, diamonds and hearts, and all three lie
        // below 4S, the game in the agreed suit.
        for (const char* call : {"4C", "4D", "4H"}) {
            SCOPED_TRACE(call);
            const TCall c = test::CallFromText(call);
            EXPECT_EQ(snapshot.m_callValues[c] == MC_CONTROL_CUEBID, cuebids);
            if (cuebids) {
                // Built from the same situation as the Forced snapshot, so a difference can only
                // come from the charts. The expected reading is taken from the Slam chart itself,
                // and a change to its cue bids needs no second edit here.
                CSlamSnapshot slam(situation);
                EXPECT_EQ(test::ReadingText(snapshot.mInterpret(c, bench.m_context)),
                          test::ReadingText(slam.mInterpret(c, bench.m_context)));
            }
        }
        // Checked for both settings: the ace ask and the return to the agreed major keep their
        // classes whether cue bids are played or not.
        EXPECT_EQ(snapshot.m_callValues[BID(4, NOTRUMP)], MC_ACE_ASK);
        EXPECT_EQ(snapshot.m_callValues[BID(4, SPADES)], MC_RAISE);
    }
}

// The table's unclassified code fills every cell the rules leave alone.
TEST(ForcedChart, PreparationClassifiesEveryCall)
{
    test::CChartBench bench(NORTH);
    test::MakeNaturalCalls(bench, "1H:1=H5 P 1S P 2D P");
    CForcedSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    snapshot.mPrepare(bench.m_context);
    EXPECT_EQ(snapshot.m_callValues[PASS], MC_UNCLASSIFIED);
    // Partner bid hearts, then diamonds. Going back to the first suit at the lowest level is only
    // a preference; one level higher, 3H is a raise. Diamonds need no jump: 3D is already a raise.
    EXPECT_EQ(snapshot.m_callValues[BID(2, HEARTS)], MC_PREFERENCE);
    EXPECT_EQ(snapshot.m_callValues[BID(3, HEARTS)], MC_RAISE);
    EXPECT_EQ(snapshot.m_callValues[BID(3, DIAMONDS)], MC_RAISE);
    EXPECT_EQ(snapshot.m_callValues[BID(2, SPADES)], MC_OWN_SUIT_REBID);
    EXPECT_EQ(snapshot.m_callValues[BID(3, SPADES)], MC_OWN_SUIT_HIGHER_REBID);
    EXPECT_EQ(snapshot.m_callValues[BID(2, NOTRUMP)], MC_NOTRUMP);
    EXPECT_EQ(snapshot.m_callValues[BID(4, NOTRUMP)], MC_ACE_ASK);
    // Clubs are the one suit nobody has bid after 1H, 1S and 2D, and 3C is the cheapest club bid
    // over 2D.
    EXPECT_EQ(snapshot.m_callValues[BID(3, CLUBS)], MC_FOURTH_SUIT);
    EXPECT_EQ(snapshot.m_partnerFirstSuit, HEARTS);
    EXPECT_EQ(snapshot.m_partnerSecondSuit, DIAMONDS);
}

struct TChoice {
    TCall m_call;
    std::string m_path;
};

// Runs the registered Forced chart on South's hand, with the minimum of the combined points
// replaced by the given total. The total therefore decides the branches that count points,
// whatever the cards add up to. A negative hcp leaves the hand's own count in place.
TChoice Choose(test::CChartBench& bench, const std::string& hand, int partnershipPoints, int hcp = -1)
{
    bench.mSetHand(SOUTH, hand);
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    situation.mGetPartnershipPoints().m_min = partnershipPoints;
    if (hcp >= 0)
        situation.mHcp() = hcp;
    bool recordPath = true;
    TChoice choice;
    // The path gets one letter for each question answered on the way, y or n, so "yyy" means three
    // questions, all answered yes.
    choice.m_call = CComputeChart::mFindChart("Forced")->mCompute(situation, bench.m_context, recordPath, choice.m_path);
    return choice;
}

TEST(ForcedTree, WeakTwoStructureAsksForAcesWithTheFitAndSlamValues)
{
    test::CScriptedJudge judge;
    test::CChartBench bench(NORTH);
    MakeWeakTwoAuction(bench);
    // South's KQ2 opposite the five hearts shown by 2H gives the eight-card fit, and 32 is the
    // combined total handed to the tree.
    const TChoice choice = Choose(bench, "AK2.KQ2.AK32.K32", 32);
    EXPECT_EQ(choice.m_call, BID(4, NOTRUMP));
    EXPECT_EQ(choice.m_path, "yyy");
}

// 1H - 1S - 2S: spades agreed.
TEST(ForcedTree, AnAgreedMajorBidsGameOrGoesToTheSlamChart)
{
    test::CScriptedJudge judge;
    {
        test::CChartBench bench(NORTH);
        test::MakeNaturalCalls(bench, "1H:1=H5 P 1S P 2S P");
        // The total alone separates the two halves of this test at the fifth question: 26 gives
        // "nnyyn" and game, 32 gives "nnyyy" and the link to the Slam chart.
        const TChoice game = Choose(bench, "KQ32.32.AQ32.432", 26);
        EXPECT_EQ(game.m_call, BID(4, SPADES));
        EXPECT_EQ(game.m_path, "nnyyn");
    }
    test::CChartBench bench(NORTH);
    test::MakeNaturalCalls(bench, "1H:1=H5 P 1S P 2S P");
    const TChoice slam = Choose(bench, "AKQ2.K2.AKQ2.432", 32);
    // Only the first five answers belong to this tree. Those after the link are the Slam chart's
    // and are left open, so that its tree can change without breaking this test.
    EXPECT_EQ(slam.m_path.substr(0, 5), "nnyyy");
    CSlamFlowchart chart(bench.mSituation(SOUTH));
    // Gives the direct run the same 32 points as the run through Forced; the two calls could
    // differ for that reason alone otherwise.
    bench.mSituation(SOUTH).mGetPartnershipPoints().m_min = 32;
    bool recordPath = true;
    std::string slamPath;
    EXPECT_EQ(slam.m_call, chart.mRun(bench.m_context, recordPath, slamPath));
}

TEST(ForcedTree, PassesPartnersGameInTheAgreedMajor)
{
    test::CScriptedJudge judge;
    test::CChartBench bench(NORTH);
    test::MakeNaturalCalls(bench, "1S:1=S5 P 2H=H5 P 4H=H3 P");
    const TChoice choice = Choose(bench, "2.KQ432.A32.Q432", 27);
    EXPECT_EQ(choice.m_call, PASS);
    // The same path as the 4S bid in the test above. The node there bids game in the agreed major,
    // and when partner is already in it the result is a pass.
    EXPECT_EQ(choice.m_path, "nnyyn");
}

// After 1D - 1S - 2NT (18-19) the notrump level goes by HCP + 18.
TEST(ForcedTree, NotrumpByTheCombinedPoints)
{
    struct TCase {
        const char* m_label;
        const char* m_rest;
        TSlots m_slots;
        int m_hcp;
        TCall m_call;
    };
    // The sum is South's HCP plus the lower end of North's 18-19: 7 + 18 = 25, 8 + 18 = 26, 15 +
    // 18 = 33. The last two cases share hand, points and auction, so only the convention slot
    // turns 5NT into a pass.
    const TCase cases[] = {
        // c = 25: the 2NT target is gone, so 3NT.
        {"TwentyFiveBidsThreeNotrump", "", {}, 7, BID(3, NOTRUMP)},
        {"TwentySixBidsThreeNotrump", "", {}, 8, BID(3, NOTRUMP)},
        {"ThirtyThreeBidsFourNotrump", "", {}, 15, BID(4, NOTRUMP)},
        // c = 33 above 4NT with the grand slam force: pass rather than 5NT.
        {"GrandSlamForceLeavesFiveNotrump", "4C P 5D P", {{"GSF_CONVENTION", "IS_ON"}}, 15, PASS},
        {"WithoutTheGrandSlamForceFiveNotrump", "4C P 5D P", {{"GSF_CONVENTION", "IS_OFF"}}, 15, BID(5, NOTRUMP)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::CScriptedJudge judge;
        test::CChartBench bench(NORTH);
        SetSlots(bench, c.m_slots);
        test::MakeNaturalCalls(bench, "1D:1 P 1S P");
        // Made by hand so that its meaning shows exactly 18-19, the range the sums rest on.
        bench.mMakeCall(BID(2, NOTRUMP), CMeaningBuilder().mTp(18, 19).mHcp(18, 19).mShows(NOTRUMP), MC_NOTRUMP);
        // The leading pass is East's over 2NT. With an empty rest South acts at once; otherwise
        // the rest holds South's 4C and North's 5D with the passes between.
        test::MakeNaturalCalls(bench, std::string("P ") + c.m_rest);
        // The combined points stay at 30 in every case while the HCP vary, which keeps the path
        // the same and shows that the level follows the HCP sum.
        const TChoice choice = Choose(bench, "AQ32.32.K32.A432", 30, c.m_hcp);
        EXPECT_EQ(choice.m_call, c.m_call);
        EXPECT_EQ(choice.m_path, "nnnnnnnny");
    }
}

// 1D - 2C - 3C with five clubs: five of the minor judged by simulation
// against the cheapest club bid; without a judgement 28 points together.
TEST(ForcedTree, MinorGameIsJudgedThenCounted)
{
    struct TCase {
        std::vector<TCall> m_answers;
        int m_points;
        TCall m_call;
        std::string m_path;
    };
    // The first two cases have no judgement and sit on either side of the limit, 28 and 27. The
    // other two give the judge the opposite view to the count, 5C on 20 points and 4C on 30, so
    // they pass only if the judgement comes first.
    const TCase cases[] = {
        {{}, 28, BID(5, CLUBS), "nnnnnnnnnnnnyyn"},
        {{}, 27, BID(4, CLUBS), "nnnnnnnnnnnnynyy"},
        {{BID(5, CLUBS)}, 20, BID(5, CLUBS), "nnnnnnnnnnnnyyn"},
        {{BID(4, CLUBS)}, 30, BID(4, CLUBS), "nnnnnnnnnnnnynyy"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_points);
        test::CScriptedJudge judge;
        judge.m_answers.assign(c.m_answers.begin(), c.m_answers.end());
        test::CChartBench bench(NORTH);
        test::MakeNaturalCalls(bench, "1D:1 P 2C P 3C P");
        const TChoice choice = Choose(bench, "A32.32.KQ2.KJ432", c.m_points);
        EXPECT_EQ(choice.m_call, c.m_call);
        EXPECT_EQ(choice.m_path, c.m_path);
        // One question is expected even when the answer is missing. This has to be a fatal check,
        // since the next lines read the first question.
        ASSERT_EQ(judge.m_questions.size(), 1u);
        const auto& candidates = judge.m_questions[0].m_candidates;
        ASSERT_EQ(candidates.size(), 2u);
        EXPECT_EQ(candidates[0].m_call, BID(5, CLUBS));
        EXPECT_EQ(candidates[1].m_call, BID(4, CLUBS));
        // Partners sit two seats apart and so have the same parity: either North or South may be
        // declarer, but not an opponent.
        EXPECT_EQ(candidates[0].m_declarer % 2, SOUTH % 2);
        // With no default call the judge's silence cannot be mistaken for a choice, and the tree
        // goes on to count the points.
        EXPECT_EQ(judge.m_questions[0].m_defaultCall, NO_CALL);
    }
}

// Nothing to bid: the cheapest notrump.
TEST(ForcedTree, DesperateFallsBackOnTheCheapestNotrump)
{
    test::CChartBench bench(NORTH);
    test::MakeNaturalCalls(bench, "1S:1=S5 P 2C P 2H P");
    bench.mSetHand(SOUTH, "32.32.5432.AKQ32");
    CForcedFlowchart chart(bench.mSituation(SOUTH));
    chart.mPrepare(bench.m_context);
    // The node is called directly, outside the tree, so both preparations have to be run by hand,
    // the chart's before the nodes'.
    chart.mPrepareNodes(bench.m_context);
    // Partner's last bid is 2H, so the lowest notrump still available is 2NT.
    EXPECT_EQ(chart.mDesperate(bench.m_context), BID(2, NOTRUMP));
}

} // namespace
