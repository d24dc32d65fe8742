// The opener's rebid chart: whether it applies, what the opener's second
// call shows, and the call its tree chooses. South opens (dealer South)
// unless a case says otherwise; auctions are written as the chart tests
// write them ("1H:1" an opening bid with its code, "1S=S5" a suit shown
// with its length).

#include "bidding/ComputeChart.h"
#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/OpenRbd/OpenRbd.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/flowcharts/ReadingCase.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using test::TSlots;

// The system North-South play unless a case names its own slots, and the one East-West play in
// every auction of MakeAuction.
const TSlots kSayc = {{"BIDDING_SYSTEM", "SAYC"}};

// Multi is played in Acol.
const TSlots kMultiSlots = {{"BIDDING_SYSTEM", "ACOL"}, {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "MULTI"}};

// Appends the extra slots after the SAYC one, and MakeAuction sets them in that order. Constants
// further down are built with this function while the program starts, so kSayc has to stay defined
// above them in this same source.
TSlots SaycWith(std::initializer_list<std::pair<std::string_view, std::string_view>> more)
{
    TSlots slots = kSayc;
    slots.insert(slots.end(), more.begin(), more.end());
    return slots;
}

// The auction on both sides' slots, the seat to act's hand set.
void MakeAuction(test::CChartBench& bench, const TSlots& slots, const std::string& auction)
{
    // East-West get SAYC whatever slots are passed in; the argument reaches North-South alone. No
    // hand is dealt here, so a test that walks the tree calls mSetHand afterwards.
    for (const auto& [slot, value] : kSayc)
        bench.mProfile(EAST_WEST).m_conventions.mSetSlotByName(slot, value);
    for (const auto& [slot, value] : slots)
        bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
    test::MakeNaturalCalls(bench, auction);
}

TEST(OpenRbdChart, IsRegisteredWithItsWholeTreeReachable)
{
    // The tree is a static member of the chart, so its structure can be checked without a bench or
    // an auction.
    const CTreeView& tree = COpenRbdFlowchart::kTree.mView();
    test::ExpectRegistered("OpenRbd", 30000, 11000, "Opener's Rebid", tree);
    // These numbers pin the shape of the tree; a deliberate change to that shape has to be entered
    // here as well.
    test::ExpectTreeShape(tree, 84, 49, 4);
    // A link node names its target chart by a string. mFind gives the position of a node in
    // mNodes(), so these lines need the four node names to exist in the tree.
    EXPECT_EQ(tree.mNodes()[tree.mFind("SwitchToSlam")].m_linkTarget, "Slam");
    EXPECT_EQ(tree.mNodes()[tree.mFind("SwitchToWhenPartnerHasBid")].m_linkTarget, "Constr1");
    EXPECT_EQ(tree.mNodes()[tree.mFind("SwitchToWhenPartnerHasPassed")].m_linkTarget, "Solo");
    EXPECT_EQ(tree.mNodes()[tree.mFind("SwitchToForcingBid")].m_linkTarget, "Forced");
    // The node is looked up by its name as text, so the spelling here has to match the tree's
    // letter for letter; -1 would mean there is no such node.
    EXPECT_NE(tree.mFind("OrvikRebidWeak2FourthSeatInviational"), -1);
}

TEST(OpenRbdChart, AppliesToTheOpenerAndTheOneNotrumpOvercaller)
{
    struct TCase {
        const char* m_label;
        // With South as dealer he is the opener. With East as dealer East opens and South is the
        // one who bids 1NT over it.
        TPlayer m_dealer;
        const char* m_auction;
        bool m_applies;
    };
    // Rows with the same calls differ in the meaning code alone: partner's 2C read with code 12 or
    // 14 keeps the chart out, while code 2 lets it apply. The last two rows do the same with
    // East's 1D, code 1 against code 2. For 1NT:29 the code stays and the next call decides:
    // East's pass keeps the chart out, his 2H lets it in.
    const TCase cases[] = {
        {"ThreeCalls", SOUTH, "1H:1 P P", false},
        {"PartnersStayman", SOUTH, "1H:1 P 2C:12 P", false},
        {"PartnersAceAsk", SOUTH, "1H:1 P 2C:14 P", false},
        {"PartnersNaturalTwoClubs", SOUTH, "1H:1 P 2C:2 P", true},
        {"ForcingNotrumpPassedRound", SOUTH, "1S:1 P 1NT:29 P", false},
        {"ForcingNotrumpOvercalled", SOUTH, "1S:1 P 1NT:29 2H", true},
        {"NotrumpOvercallOfAnOpening", EAST, "1D:1 1NT P 2H P", true},
        {"NotrumpOvercallOfNoOpening", EAST, "1D:2 1NT P 2H P", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::CChartBench bench(c.m_dealer);
        MakeAuction(bench, kSayc, c.m_auction);
        // The snapshot is taken for whoever is to act, not always South: after the three calls of
        // the first row that is East, who has not opened.
        COpenRbdSnapshot snapshot(bench.mAuctionSituation(bench.m_table.mSeatToAct()));
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies);
    }
}

TEST(OpenRbdChart, TracesItsNameAndEveryNodeOnlyWhenTheFlagIsSet)
{
    // Both settings run the same hand and auction, so the call and the path must come out equal
    // and the trace alone may differ.
    for (const bool flag : {true, false}) {
        test::CChartBench bench(SOUTH);
        MakeAuction(bench, kSayc, "1NT:1 P 3H P");
        bench.mSetHand(SOUTH, "KQ2.K32.AQ32.K32");
        bench.mProfile(NORTH_SOUTH).m_flowchartTrace = flag;
        // The capture starts after the auction is made and the hand is dealt, so the lines
        // compared below come from the computation itself.
        test::CTraceCapture trace;
        bool recordPath = true;
        std::string path;
        const TCall call =
            CComputeChart::mFindChart("OpenRbd")->mCompute(bench.mSituation(SOUTH), bench.m_context, recordPath, path);
        EXPECT_EQ(call, BID(4, HEARTS));
        // The path has one letter for each question answered, not for each node: RootNode answers
        // no, Try1NT answers yes, and Rebid1NT then chooses the call. Three nodes are traced for
        // two letters.
        EXPECT_EQ(path, "ny");
        if (flag)
            EXPECT_EQ(trace.mLines(),
                      (std::vector<std::string>{"flowchart OpenRbd", "RootNode", "Try1NT", "Rebid1NT"}));
        else
            EXPECT_TRUE(trace.mLines().empty());
    }
}

TEST(OpenRbdChart, PartnerJumpedByTheLevelAndTheSuitsBetween)
{
    struct TCase {
        const char* m_auction;
        bool m_jumped;
    };
    // The jump is measured from South's own opening, not from an overcall. After 1D a 2H response
    // counts as a jump, since 1H ranks above 1D, and it still counts when West's 1S has taken 1H
    // away. 2C over 1D is no jump, because clubs rank below diamonds and 2C is the cheapest club
    // bid.
    const TCase cases[] = {
        {"1C:1 P 2D P", true},
        {"1H:1 P 2C P", false},
        {"1D:1 1S 2H P", true},
        {"1D:1 1S 2C P", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_auction);
        test::CChartBench bench(SOUTH);
        MakeAuction(bench, kSayc, c.m_auction);
        COpenRbdSnapshot snapshot(bench.mAuctionSituation(SOUTH));
        EXPECT_EQ(snapshot.mPartnerJumped(), c.m_jumped);
        // In all four auctions East, the right-hand opponent, passes last, so the combined
        // question below comes down to the jump alone and the three answers agree.
        EXPECT_EQ(snapshot.mPartnerCallLeavesChart(), c.m_jumped);
        EXPECT_EQ(snapshot.mPartnerJumpedOrRhoBid(), c.m_jumped);
    }
}

// ---- The reading ----

class OpenRbdReading : public testing::TestWithParam<test::TReadingCase> {};

// Runs one row of the table: the auction is replayed, South's snapshot is taken, and the row's
// call is interpreted as if South were about to make it. No hand is set, because a reading depends
// on the auction and the slots.
TEST_P(OpenRbdReading, ReadsTheOpenersSecondCall)
{
    const test::TReadingCase& c = GetParam();
    test::CChartBench bench(SOUTH);
    MakeAuction(bench, c.m_slots, c.m_auction);
    // South deals, so a row needs a multiple of four calls. A row with another number would put a
    // different seat on turn, and the test stops here before comparing anything.
    ASSERT_EQ(bench.m_table.mSeatToAct(), SOUTH);
    COpenRbdSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    // The reading is compared only where the chart claims the auction; a row outside its reach
    // fails here instead of showing a confusing difference in the codes.
    ASSERT_TRUE(snapshot.mApplies(bench.m_context));
    test::ExpectReading(snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context), c);
}

// clang-format off
const test::TReadingCase kReadings[] = {
    {.m_label = "FourNotrumpAsksForAces", .m_slots = kSayc, .m_auction = "1S:1 P 2S P", .m_call = "4NT",
     .m_code = MC_ACE_ASK, .m_secondCode = EXPLAIN_BLACKWOOD, .m_alternatives = {""}},
    {.m_label = "SupportDouble", .m_slots = SaycWith({{"SUPPORT_DOUBLES", "IS_ON"}}),
     .m_auction = "1H:1 P 1S=S4 2D", .m_call = "X", .m_code = MC_SUPPORT_DOUBLE,
     .m_secondCode = EXPLAIN_SUPPORT_DOUBLE, .m_forcing = true, .m_alternatives = {"S 3-3"}},
    {.m_label = "BothGameTriesTwoNotrump",
     .m_slots = SaycWith({{"GAME_TRIES", "BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES"}}), .m_auction = "1H:1 P 2H P",
     .m_call = "2NT", .m_code = MC_LONG_SUIT_GAME_TRY, .m_secondCode = EXPLAIN_LONG_HELP_SUIT_GAME_TRY,
     .m_alternatives = {"TP 17-18 C 2-13 D 2-13 S 3-13 shown H"}},
    {.m_label = "ShortSuitGameTry", .m_slots = SaycWith({{"GAME_TRIES", "SHORT_SUIT_GAME_TRIES"}}),
     .m_auction = "1S:1 P 2S P", .m_call = "3D", .m_code = MC_SHORT_SUIT_GAME_TRY,
     .m_secondCode = EXPLAIN_SHORT_SUIT_GAME_TRY, .m_alternatives = {"TP 17-18 D 0-1 shown S"}},
    {.m_label = "PreemptiveReraise", .m_slots = SaycWith({{"PREEMPTIVE_RERAISES", "IS_ON"}}),
     .m_auction = "1S:1 P 2S P", .m_call = "3S", .m_code = MC_PREEMPTIVE_RERAISE,
     .m_secondCode = EXPLAIN_PREEMPTIVE_RERAISE, .m_alternatives = {"TP 0-16 S 6-13 shown S"}},
    {.m_label = "MultiPassOfTwoHearts", .m_slots = kMultiSlots,
     .m_auction = "2D:1 P 2H P", .m_call = "P", .m_code = MC_PREFERENCE, .m_secondCode = EXPLAIN_PREFERENCE,
     .m_alternatives = {"TP 0-13 HCP 0-11 H 6-13 shown H"}},
    {.m_label = "OgustMinimumWithTwoTopHonours", .m_slots = SaycWith({{"WEAK_TWO_TWO_NOTRUMPS", "OGUST"}}),
     .m_auction = "2H:1 P 2NT P", .m_call = "3D", .m_code = MC_OGUST_ANSWER, .m_secondCode = EXPLAIN_OGUST,
     .m_alternatives = {"TP 0-10 HCP 0-8 T23 1"}},
    {.m_label = "JacobyShortness", .m_slots = SaycWith({{"JACOBY_2NT_CONVENTION", "IS_ON"}}),
     .m_auction = "1S:1 P 2NT P", .m_call = "3C", .m_code = MC_SPLINTER, .m_secondCode = EXPLAIN_SPLINTER_BID,
     .m_alternatives = {"C 0-1 shown S"}},
    {.m_label = "PenaltyDoubleAfterInvertedRaise", .m_slots = SaycWith({{"ONE_MINOR_THREE_MINOR", "INVERTED_RAISES"}}),
     .m_auction = "1D:1 P 2D 2S", .m_call = "X", .m_code = MC_PENALTY_DOUBLE, .m_secondCode = EXPLAIN_FOR_PENALTY,
     .m_alternatives = {"TP 18-37"}},
    {.m_label = "LaMajeurePassOfANewSuit", .m_slots = {{"BIDDING_SYSTEM", "LA_MAJEURE"}},
     .m_auction = "1D:1 P 1H P", .m_call = "P", .m_alternatives = {}},
    // Steps 28.1 and 28.13: hearts and spades both 2-3 (the one-level
    // spade suit would have been bid).
    {.m_label = "TwoNotrumpAfterOneLevelResponse", .m_slots = kSayc, .m_auction = "1D:1 P 1H P", .m_call = "2NT",
     .m_code = MC_NOTRUMP, .m_alternatives = {"TP 18-20 HCP 18-19 C 2-5 D 2-5 H 2-3 S 2-3 shown NT mark4 1"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, OpenRbdReading, testing::ValuesIn(kReadings), test::ReadingCaseName);

TEST(OpenRbdReadingSteps, NoSupportDoubleWhenPartnerMayHoldFiveSpades)
{
    // This is the auction of the SupportDouble row with one change, partner's 1S promising five
    // spades instead of four.
    test::CChartBench bench(SOUTH);
    MakeAuction(bench, SaycWith({{"SUPPORT_DOUBLES", "IS_ON"}}), "1H:1 P 1S=S5 2D");
    COpenRbdSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    // The check rules out one meaning code and leaves open what the double is read as instead.
    EXPECT_NE(snapshot.mInterpret(DOUBLE, bench.m_context).m_meaningCode, MC_SUPPORT_DOUBLE);
}

// ---- The tree ----

struct TRebidCase {
    // The tables name these members in designated initializers, which C++ requires in declaration
    // order, so moving a member here breaks rows that use it.
    std::string m_label;
    std::string m_auction;
    std::string m_hand;
    // An empty text means the call is not compared, as for a hand that leaves for the slam chart.
    std::string m_call;
    TSlots m_slots = kSayc;
    std::string m_path = {};  // compared when given
    // Replaces the evaluated total points, which puts a hand exactly on a limit: the same cards
    // are used with 15 and with 16 to see the call change. Left empty, the evaluated value stays.
    std::optional<int> m_totalPoints = {};
    std::optional<int> m_hcp = {};
    std::optional<int> m_partnerMinimum = {};  // partner's shown total points
    // Marks partner's last call as forcing after it was made, since the auction notation has no
    // sign for that.
    bool m_partnerForcing = false;
    bool m_theyVulnerable = false;
    // Compared with the lines of the trace, so it has to be the node's name exactly as the walk
    // writes it.
    std::string m_throughNode = {};  // a node the walk passes, when given
    TPlayer m_dealer = SOUTH;
};

std::ostream& operator<<(std::ostream& out, const TRebidCase& c)
{
    // GoogleTest prints a parameter with this operator, so a failure shows the label instead of
    // raw bytes.
    return out << c.m_label;
}

// GoogleTest builds the test's name from the label, so labels must be unique within one table and
// hold just letters, digits and underscores.
std::string RebidCaseName(const testing::TestParamInfo<TRebidCase>& info)
{
    return info.param.m_label;
}

struct TWalk {
    TCall m_call;
    std::string m_path;
    std::vector<std::string> m_trace;
};

// Sets up one case and runs the chart on it. The order matters: the calls come first, then the
// changes to the table they filled, then the hand, then the situation, and last the values set
// over that situation. The expected call, path and node are not looked at here; the caller
// compares them.
TWalk Walk(const TRebidCase& c)
{
    test::CChartBench bench(c.m_dealer);
    MakeAuction(bench, c.m_slots, c.m_auction);
    const TPlayer seat = bench.m_table.mSeatToAct();
    const TPlayer partner = static_cast<TPlayer>((seat + 2) % 4);
    // Changed on the table before the situation is requested, so that the partner's shown points
    // read further down can reflect it.
    if (c.m_partnerMinimum)
        bench.m_table.m_shownMeanings[partner].m_tpRange.m_min = *c.m_partnerMinimum;
    if (c.m_partnerForcing)
        bench.m_table.m_callInfoTable[bench.m_table.m_numberOfCalls - 2].m_forcing = true;
    // Set for East-West alone, so a true value means that they are vulnerable while North-South
    // keep what the bench gives them.
    bench.m_table.m_vulnerability[EAST_WEST] = c.m_theyVulnerable;
    bench.mSetHand(seat, c.m_hand);
    // Traced in every case, because the check for a node on the way reads the trace. The seat's
    // remainder by two picks the partnership, so it also fits cases with another dealer.
    bench.mProfile(static_cast<TPartnership>(seat % 2)).m_flowchartTrace = true;
    CBiddingSituation& situation = bench.mSituation(seat);
    // Empty optionals are passed on as they are; a given number takes the place of what the hand
    // was evaluated at.
    test::THandWords{c.m_totalPoints, c.m_hcp}.mApply(situation);
    // The partnership's low end has to follow the numbers just set, or the limits on joint points
    // would be tested with the old sum. With 20 own points and partner's minimum of 12 it becomes
    // 32 and the walk reaches SwitchToSlam; with 19 it is 31 and the hand bids 4H.
    situation.mGetPartnershipPoints().m_min = situation.mGetPartnerShownPoints().m_min + situation.mTotalPoints();
    test::CTraceCapture trace;
    TWalk walk;
    bool recordPath = true;
    // The chart is fetched by its registered name and run through mCompute, so these cases cover
    // the registration as well as the tree.
    walk.m_call = CComputeChart::mFindChart("OpenRbd")->mCompute(situation, bench.m_context, recordPath, walk.m_path);
    walk.m_trace = trace.mLines();
    return walk;
}

class OpenRbdTree : public testing::TestWithParam<TRebidCase> {};

TEST_P(OpenRbdTree, ChoosesTheCallByItsPath)
{
    const TRebidCase& c = GetParam();
    // The judge is not handed to Walk. Being alive during the walk is what puts it in place, so it
    // must be created before the call and outlive it.
    test::CScriptedJudge judge;  // no judgement: the nodes fall back on their rules
    const TWalk walk = Walk(c);
    // Each expectation is optional and checked by itself, so a row may pin the call, the path, a
    // node on the way, or several of them together.
    if (!c.m_call.empty()) {
        EXPECT_EQ(walk.m_call, test::CallFromText(c.m_call));
    }
    if (!c.m_path.empty()) {
        EXPECT_EQ(walk.m_path, c.m_path);
    }
    if (!c.m_throughNode.empty()) {
        // The node may stand anywhere in the trace; its place in the walk and the nodes around it
        // are not checked.
        EXPECT_NE(std::find(walk.m_trace.begin(), walk.m_trace.end(), c.m_throughNode), walk.m_trace.end())
            << c.m_throughNode;
    }
}

// These slot sets serve the tables below and must be defined before them, since constants of one
// source file are initialized from top to bottom.
const TSlots kInverted = SaycWith({{"ONE_MINOR_THREE_MINOR", "INVERTED_RAISES"}});
const TSlots kMulti = kMultiSlots;
const TSlots kBergen = SaycWith({{"ONE_MAJOR_THREE_MAJOR", "BERGEN_RAISES"}});
// Sets the same slot as the Bergen set above, so a jump raise of the major is treated by one
// agreement or the other, never by both.
const TSlots kLimit = SaycWith({{"ONE_MAJOR_THREE_MAJOR", "LIMIT_RAISES"}});
// Turns the convention off by name instead of relying on what SAYC implies for it.
const TSlots kNoJacoby = SaycWith({{"JACOBY_2NT_CONVENTION", "IS_OFF"}});
const TSlots kSplinters = SaycWith({{"SPLINTERS", "IS_ON"}});

// clang-format off
const TRebidCase kFirstHalf[] = {
    // 1NT - 4NT: 6NT from one HCP above the bottom of the range (15).
    {.m_label = "QuantitativeDeclinedAtTheBottom", .m_auction = "1NT:1 P 4NT P", .m_hand = "KQ2.K32.AQ32.Q32",
     .m_call = "P", .m_path = "ny", .m_hcp = 15},
    {.m_label = "QuantitativeAcceptedOneAbove", .m_auction = "1NT:1 P 4NT P", .m_hand = "KQ2.K32.AQ32.Q32",
     .m_call = "6NT", .m_path = "ny", .m_hcp = 16},
    // 2C - 2NT: 4NT at 32 HCP between us, 3NT at 31.
    {.m_label = "StrongClubsInviteSlamAtThirtyTwo", .m_auction = "2C:1 P 2NT P", .m_hand = "AKQ2.AK.KQJ32.A2",
     .m_call = "4NT", .m_hcp = 26, .m_partnerMinimum = 6},
    {.m_label = "StrongClubsGameAtThirtyOne", .m_auction = "2C:1 P 2NT P", .m_hand = "AKQ2.AK.KQJ32.A2",
     .m_call = "3NT", .m_hcp = 25, .m_partnerMinimum = 6},
    // Multi with equal majors: pass 2H, correct 2S to 3H.
    {.m_label = "MultiEqualMajorsPassTwoHearts", .m_auction = "2D:1 P 2H P", .m_hand = "QJ953.KQ953.32.2",
     .m_call = "P", .m_slots = kMulti},
    {.m_label = "MultiEqualMajorsCorrectTwoSpades", .m_auction = "2D:1 P 2S P", .m_hand = "QJ953.KQ953.32.2",
     .m_call = "3H", .m_slots = kMulti},
    // A weak two passes partner's call that does not force.
    {.m_label = "WeakTwoPassesANonForcingCall", .m_auction = "2H:1 P 3C P", .m_hand = "A2.KQJ932.32.432",
     .m_call = "P", .m_throughNode = "Rebid2Weak2"},
    {.m_label = "WeakTwoAnswersAForcingCall", .m_auction = "2H:1 P 3C P", .m_hand = "A2.KQJ932.32.432",
     .m_call = "5C", .m_partnerForcing = true},
    // Partner's penalty double or redouble, passed round, is left in.
    {.m_label = "PenaltyDoubleLeftIn", .m_auction = "1H:1 2C X:25 P", .m_hand = "A2.KQJ932.32.432",
     .m_call = "P", .m_path = "yny"},
    {.m_label = "RedoubleLeftIn", .m_auction = "1H:1 X XX P", .m_hand = "A2.KQJ932.32.432", .m_call = "P",
     .m_path = "yny"},
    // The whole competitive chain, back to the spine at Try1NT, then the
    // single raise of a minimum.
    {.m_label = "ThroughTheChainToTheSingleRaise", .m_auction = "1H:1 1S 2H P", .m_hand = "A2.KQJ93.432.432",
     .m_call = "P", .m_path = "ynnnnnnnnnnnn" "nnnnnnnnnnn" "yyy" "nnn", .m_totalPoints = 12},
    // Inverted raise, overcalled: the longest side suit with a jump past
    // 3NT's level.
    {.m_label = "StrongInvertedRaiseJumpsInTheSideSuit", .m_auction = "1C:1 P 2C 2D", .m_hand = "A.AKJ97.K32.KQ32",
     .m_call = "4H", .m_slots = kInverted, .m_totalPoints = 20, .m_partnerMinimum = 10},
    // The penalty double: always of notrump; with three undertricks and a
    // game of our own only when they alone are vulnerable.
    {.m_label = "PenaltyDoubleOfNotrump", .m_auction = "1C:1 P 2C 2NT", .m_hand = "A.AKJ97.K32.KQ32",
     .m_call = "X", .m_slots = kInverted, .m_partnerMinimum = 10},
    {.m_label = "PenaltyDoubleAtFavourableVulnerability", .m_auction = "1D:1 P 2D 2S",
     .m_hand = "KQJ9.A2.AK32.K32", .m_call = "X", .m_slots = kInverted, .m_partnerMinimum = 10,
     .m_theyVulnerable = true},
    {.m_label = "NoPenaltyDoubleAtEqualVulnerability", .m_auction = "1D:1 P 2D 2S",
     .m_hand = "KQJ9.A2.AK32.K32", .m_call = "3NT", .m_slots = kInverted, .m_partnerMinimum = 10},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FirstHalf, OpenRbdTree, testing::ValuesIn(kFirstHalf), RebidCaseName);

// clang-format off
const TRebidCase kSecondHalf[] = {
    // Bergen's 3S over 1H shows a singleton: game with 15, the ask with 16.
    {.m_label = "BergenSingletonMinimum", .m_auction = "1H:1 P 3S:91 P", .m_hand = "A32.KQ932.K32.32",
     .m_call = "4H", .m_slots = kBergen, .m_totalPoints = 15},
    {.m_label = "BergenSingletonAsk", .m_auction = "1H:1 P 3S:91 P", .m_hand = "A32.KQ932.K32.32",
     .m_call = "3NT", .m_slots = kBergen, .m_totalPoints = 16},
    // Over Bergen's 3NT a 5-3-3-2 passes, a 5-4-2-2 bids game.
    {.m_label = "BergenNotrumpFlatPasses", .m_auction = "1H:1 P 3NT:91 P", .m_hand = "A32.KQ932.K32.32",
     .m_call = "P", .m_slots = kBergen},
    {.m_label = "BergenNotrumpShapelyBidsGame", .m_auction = "1H:1 P 3NT:91 P", .m_hand = "A2.KQ932.KJ42.32",
     .m_call = "4H", .m_slots = kBergen},
    // 32 points between us go to the slam chart, 31 do not.
    {.m_label = "BergenSlamAtThirtyTwo", .m_auction = "1H:1 P 3C:91 P", .m_hand = "A32.KQ932.K32.32",
     .m_call = "", .m_slots = kBergen, .m_totalPoints = 20, .m_partnerMinimum = 12, .m_throughNode = "SwitchToSlam"},
    {.m_label = "BergenGameAtThirtyOne", .m_auction = "1H:1 P 3C:91 P", .m_hand = "A32.KQ932.K32.32",
     .m_call = "4H", .m_slots = kBergen, .m_totalPoints = 19, .m_partnerMinimum = 12, .m_throughNode = "BergenRaise"},
    // The single raise without a judgement: three of the suit from 16,
    // game from 19.
    {.m_label = "SingleRaiseInvites", .m_auction = "1H:1 P 2H P", .m_hand = "A32.KQ932.K32.32", .m_call = "3H",
     .m_totalPoints = 16, .m_throughNode = "SingleRaise"},
    {.m_label = "SingleRaiseBidsGame", .m_auction = "1H:1 P 2H P", .m_hand = "A32.KQ932.K32.32", .m_call = "4H",
     .m_totalPoints = 19, .m_throughNode = "SingleRaise"},
    // The limit raise without a judgement: game from 15, pass at 14.
    {.m_label = "LimitRaiseAccepted", .m_auction = "1H:1 P 3H P", .m_hand = "A32.KQ932.K32.32", .m_call = "4H",
     .m_slots = kLimit, .m_totalPoints = 15, .m_throughNode = "OldLimitRaise"},
    {.m_label = "LimitRaiseDeclined", .m_auction = "1H:1 P 3H P", .m_hand = "A32.KQ932.K32.32", .m_call = "P",
     .m_slots = kLimit, .m_totalPoints = 14, .m_throughNode = "OldLimitRaise"},
    // 1S - 2NT without Jacoby: a minimum with six spades and five clubs
    // shows the clubs, which rank below the spades.
    {.m_label = "TwoNotrumpMinimumShowsTheLowerSuit", .m_auction = "1S:1 P 2NT P", .m_hand = "AQ9852.-.32.KJ972",
     .m_call = "3C", .m_slots = kNoJacoby, .m_totalPoints = 12, .m_throughNode = "PartnerBid2NT"},
    // 4H is a splinter over 1S, game over 1H.
    {.m_label = "SplinterOverSpades", .m_auction = "1S:1 P 4H P", .m_hand = "KQ932.A32.K32.32", .m_call = "4S",
     .m_slots = kSplinters, .m_throughNode = "CheckSplinter"},
    {.m_label = "GameOverHearts", .m_auction = "1H:1 P 4H P", .m_hand = "A32.KQ932.K32.32", .m_call = "P",
     .m_slots = kSplinters, .m_throughNode = "PartnerBidGame2"},
    // A jump to 2S over 1H is a jump shift; 2H over 1S is not.
    {.m_label = "JumpShiftOverHearts", .m_auction = "1H:1 P 2S P", .m_hand = "A32.KQ932.K32.32", .m_call = "3S",
     .m_throughNode = "CheckWJS"},
    {.m_label = "TwoOverOneOverSpades", .m_auction = "1S:1 P 2H P", .m_hand = "KQ932.A32.K32.32", .m_call = "3H",
     .m_throughNode = "If2SuitOver1Suit"},
    // After 1NT a 4-3-3-3 passes with 15, bids 2NT with 16 and 3NT with 19.
    {.m_label = "FlatPassesOneNotrump", .m_auction = "1C:1 P 1NT P", .m_hand = "K32.Q32.A32.KQ32", .m_call = "P",
     .m_hcp = 15},
    {.m_label = "FlatInvitesOverOneNotrump", .m_auction = "1C:1 P 1NT P", .m_hand = "K32.Q32.A32.KQ32",
     .m_call = "2NT", .m_hcp = 16},
    {.m_label = "FlatBidsGameOverOneNotrump", .m_auction = "1C:1 P 1NT P", .m_hand = "K32.Q32.A32.KQ32",
     .m_call = "3NT", .m_hcp = 19},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(SecondHalf, OpenRbdTree, testing::ValuesIn(kSecondHalf), RebidCaseName);

// The minimum-partner judgement plays contracts in the own suit from the
// opener's hand and contracts in partner's suit from partner's.
TEST(OpenRbdJudgement, TheDeclarerIsWhoeverBidTheSuitFirst)
{
    {
        // Each block has its own judge, gone at the closing brace, so the count of questions
        // starts from zero in the second block.
        test::CScriptedJudge judge;
        // The result of the walk is dropped because the question put to the judge is what matters.
        // Walk does not read m_call, so it can stay empty.
        Walk({.m_label = "SingleRaise", .m_auction = "1H:1 P 2H P", .m_hand = "A32.KQ932.K32.32", .m_call = "",
              .m_totalPoints = 19, .m_partnerMinimum = 6});
        // An assertion that stops the test, because the lines below index the first question and
        // there must be one.
        ASSERT_EQ(judge.m_questions.size(), 1u);
        for (const TCandidate& candidate : judge.m_questions[0].m_candidates)
            EXPECT_EQ(candidate.m_declarer, SOUTH);
        // Partner's minimum was set to 6. For the single raise the question allows him one point
        // more, up to 7.
        EXPECT_EQ(judge.m_questions[0].m_partnerPoints.m_max, 7);
    }
    {
        test::CScriptedJudge judge;
        // North was first to bid hearts here, so a heart contract is played from his side although
        // South is the one raising.
        Walk({.m_label = "RaiseOfPartnersMajor", .m_auction = "1C:1 P 1H P", .m_hand = "A2.KQ32.K2.AQ932",
              .m_call = "", .m_totalPoints = 17, .m_partnerMinimum = 6});
        ASSERT_EQ(judge.m_questions.size(), 1u);
        for (const TCandidate& candidate : judge.m_questions[0].m_candidates)
            EXPECT_EQ(candidate.m_declarer, NORTH);
        // From the same minimum of 6 the range now ends at 6, so the upper end depends on which
        // node asks.
        EXPECT_EQ(judge.m_questions[0].m_partnerPoints.m_max, 6);
    }
}

TEST(OpenRbdTreeNodes, ChosenCallIsPassAtTheStartOfEveryWalk)
{
    test::CChartBench bench(SOUTH);
    MakeAuction(bench, {{"BIDDING_SYSTEM", "STANDARD_AMERICAN"}}, "2H:1 P 3H P");
    bench.mSetHand(SOUTH, "AKQ32.AKQJ2.A2.2");
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    COpenRbdFlowchart chart(situation);
    // A grand slam is planted as a leftover from an earlier walk. If the run did not clear or
    // replace it, it would still be there afterwards.
    chart.m_chosenCall = BID(7, NOTRUMP);
    // The path is of no interest in this test, so its recording is switched off; the string is
    // there because mRun takes one.
    bool recordPath = false;
    std::string path;
    chart.mRun(bench.m_context, recordPath, path);
    // Which call the walk settles on is left open; it is enough that the planted one is gone.
    EXPECT_NE(chart.m_chosenCall, BID(7, NOTRUMP));
    // Preparing the nodes again, with no walk after it, shows the starting value itself: a walk
    // that chooses nothing ends in a pass.
    chart.mPrepareNodes(bench.m_context);
    EXPECT_EQ(chart.m_chosenCall, PASS);
}

} // namespace
