// The second convention chart's answers to jump raises, Mini-Roman 2D, the
// runouts after a doubled 1NT, Robinson and Crowhurst, walked through
// Convresp's link as the table runs them: 41 "n" of Convresp's chain, then
// Convres2's chain and the topic's subtree.

#include "bidding/ComputeChart.h"
#include "flowcharts/Convres2/Convres2.h"
#include "flowcharts/Convresp/Convresp.h"
#include "model/Call.h"
#include "tests/flowcharts/ConvrespTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using test::Chain;
using test::TConvrespTreeCase;
using test::TSlots;

// Convresp's chain answering no, then Convres2's chain up to its k-th node.
std::string Via(int k)
{
    // The 41 is the number of Convresp nodes that answer no before the link, so a path can be
    // split there: what follows belongs to Convres2. Via(28), for example, is 41 letters n
    // followed by Chain(28). The paths in all four tables are built on this count. If a node is
    // added to or removed from Convresp ahead of the link, change the number here and not in the
    // rows.
    return std::string(41, 'n') + Chain(k);
}

// The fixture holds no state; what a case needs travels in its row: a name, the partnership's
// slots, the auction, South's hand, the expected call, the expected path and the leaf's label. Two
// trailing fields may be left out, and the last one takes the opponents' slots. Hands are written
// spades, hearts, diamonds, clubs.
class Convres2TopicsB : public testing::TestWithParam<TConvrespTreeCase> {};

// One body serves the four suites instantiated below, so a new topic needs a table and an
// instantiation but no new test code.
TEST_P(Convres2TopicsB, ChoosesTheCallByItsPath)
{
    // The row states the path beside the call because many leaves can end in the same call, a pass
    // above all; the path tells which leaf spoke.
    test::ExpectConvrespTreeCase(GetParam());
}

// Needed by the rows whose auction carries no codes, such as "2D P 2NT P 3C P": there the charts
// have to take 2D as Mini-Roman from the slot. The rows with codes in their auction leave the
// slots empty.
const TSlots kMiniRoman = test::TwoOverOneWith("ARTIFICIAL_TWO_LEVEL_OPENINGS", "MINI_ROMAN");
// The three runout sets fill the same slot, so a case plays one method at a time. The choice
// decides the branch: after 1NT X P P XX P, exit transfers end at "ny" of node 33 and Helvic at
// "nn".
const TSlots kExitTransfers = {{"NOTRUMP_RUNOUTS", "EXIT_TRANSFERS"}};
// The Helvic rows also pin the limit for sitting in the redoubled 1NT: with 22 in the hand's last
// field the responder passes, with 21 and four clubs he runs to 2C.
const TSlots kHelvic = {{"NOTRUMP_RUNOUTS", "HELVIC_RUNOUTS"}};
// With DONT the double changes the answer to 2D: holding three diamonds and three hearts the
// opener passes undoubled but corrects to 2H when doubled. With four hearts against three diamonds
// he corrects even undoubled.
const TSlots kDont = {{"NOTRUMP_RUNOUTS", "DONT_RUNOUTS"}};
// The two range sets belong to the opponents and go into a row's last field, not its slots. They
// show that Robinson's answer depends on the range of their 1NT: the same 13-point hand
// K32.32.KQ32.Q432 bids 2NT against 12-14 but 2S against 15-17.
const TSlots kTheirWeakNotrump = {{"ONE_NT_OPENING_RANGE", "ONE_NT_12_14"}};
const TSlots kTheirStrongNotrump = {{"ONE_NT_OPENING_RANGE", "ONE_NT_15_17"}};

// clang-format off
// The opener after partner's weak jump raise over an overcall.
const std::string kWeakRaise = Via(28);
// The rows come in pairs around each limit, with the cards kept and only the number beside them
// moved: with six hearts 15 passes and 16 bids game, with five hearts 17 passes and 18 bids it.
// Seven hearts bid game even with 10. Once their bid is above 4H, 18 points are not enough alone:
// over 4S a doubleton spade passes and a singleton bids 5H, while over 4NT the same singleton hand
// passes.
const TConvrespTreeCase kJumpRaiseCases[] = {
    {"Fifteen6CardsPass", {}, "1H:1 2C:1 3H:165 P", {"A2.KQJ432.K32.32", 15}, "P", kWeakRaise, "WeakJumpRaise"},
    {"Sixteen6CardsGame", {}, "1H:1 2C:1 3H:165 P", {"A2.KQJ432.K32.32", 16}, "4H", kWeakRaise, "WeakJumpRaise"},
    {"Seventeen5CardsPass", {}, "1H:1 2C:1 3H:165 P", {"A2.KQJ43.K32.432", 17}, "P", kWeakRaise, "WeakJumpRaise"},
    {"Eighteen5CardsGame", {}, "1H:1 2C:1 3H:165 P", {"A2.KQJ43.K32.432", 18}, "4H", kWeakRaise, "WeakJumpRaise"},
    {"SevenCardsGameAtAnyStrength", {}, "1H:1 2C:1 3H:165 P", {"2.KJ65432.K32.32", 10}, "4H", kWeakRaise, "WeakJumpRaise"},
    {"OverTheirBidSixCardsCompete", {}, "1H:1 2C:1 3H:165 3S:1", {"2.KJ5432.K32.432", 10}, "4H", kWeakRaise, "WeakJumpRaise"},
    {"OverTheirBidEighteenGame", {}, "1H:1 2C:1 3H:165 3S:1", {"A2.KQJ43.K32.432", 18}, "4H", kWeakRaise, "WeakJumpRaise"},
    {"AboveGameTwoOfTheirsPass", {}, "1H:1 2C:1 3H:165 4S:1", {"A2.KQJ43.K32.432", 18}, "P", kWeakRaise, "WeakJumpRaise"},
    {"AboveGameSingletonCompetes", {}, "1H:1 2C:1 3H:165 4S:1", {"2.KQJ43.AK32.432", 18}, "5H", kWeakRaise, "WeakJumpRaise"},
    {"AboveGameTheirNotrumpPass", {}, "1H:1 2C:1 3H:165 4NT:1", {"2.KQJ43.AK32.432", 18}, "P", kWeakRaise, "WeakJumpRaise"},
    {"OverTheirBidSeventeenPass", {}, "1H:1 2C:1 3H:165 3S:1", {"2.KQJ43.AK32.432", 17}, "P", kWeakRaise, "WeakJumpRaise"},
};

// Mini-Roman 2D: the responder's answer, the opener's rebid, and the
// responder's placement after the short suit.
const std::string kMiniRomanAnswer = Via(30);
// Partner's call picks the branch below this node: the 2NT ask goes to "y", a double to "ny" and a
// suit preference to "nn". The path strings must stand above the table that uses them, because
// objects in one file are initialised in the order of their definitions.
const std::string kMiniRomanRebid = Via(31);
// The answers to the ask follow one short suit through three auctions. AQ32.K432.KJ32.2 bids 3C
// when undisturbed, doubles 3H, and over 3C, their bid in the singleton itself, moves up to 3D.
// The limits are tested by changing a single honour: Q32.K432.432.J32 has 6 high-card points and
// doubles a 2NT overcall, while without the jack it has 5 and passes.
const TConvrespTreeCase kMiniRomanCases[] = {
    {"TwelveFlatOneFourCardSuitIsWeak", {}, "2D:180=- P", {"KQ32.K32.J32.K32"}, "2S", kMiniRomanAnswer + "nn", "MiniRoman3"},
    {"ThirteenAsks", {}, "2D:180=- P", {"KQ32.K32.Q32.K32"}, "2NT", kMiniRomanAnswer + "ny", "2NT"},
    {"ElevenWithTwoFourCardSuitsAsks", {}, "2D:180=- P", {"KJ32.K432.Q2.Q32"}, "2NT", kMiniRomanAnswer + "ny", "2NT"},
    {"ThreeHeartsTwoSpadesBeforeTheMinors", {}, "2D:180=- P", {"32.432.Q432.K432"}, "2H", kMiniRomanAnswer + "nn", "MiniRoman3"},
    {"SixDiamondsPass", {}, "2D:180=- P", {"32.32.KQ5432.432"}, "P", kMiniRomanAnswer + "nn", "MiniRoman3"},
    {"NotrumpOvercallDoubledFromSixHcp", {}, "2D:180=- 2NT:1", {"Q32.K432.432.J32"}, "X", kMiniRomanAnswer + "yy", "Double"},
    {"NotrumpOvercallFiveHcpPass", {}, "2D:180=- 2NT:1", {"Q32.K432.432.432"}, "P", kMiniRomanAnswer + "ynn", "MRIntHighLevel"},
    {"ThreeCardsInTheirSuitDoubled", {}, "2D:180=- 2S:1", {"Q32.K432.432.J32"}, "X", kMiniRomanAnswer + "yy", "Double"},
    {"OvercallThirteenHcpAsks", {}, "2D:180=- 2S:1", {"32.AK32.K432.K32"}, "2NT", kMiniRomanAnswer + "ynyy", "2NT"},
    {"OvercallTwoUnbidFourCardSuits", {}, "2D:180=- 2H:1", {"KJ32.2.432.KJ432"}, "2S", kMiniRomanAnswer + "ynyn", "MRIntLowLevel2"},
    {"HighOvercallFourOfTheirsDoubled", {}, "2D:180=- 3H:1", {"32.QJ32.K432.432"}, "X", kMiniRomanAnswer + "ynn", "MRIntHighLevel"},
    {"AskNamesTheShortSuit", {}, "2D:180 P 2NT:169 P", {"AQ32.K432.KJ32.2"}, "3C", kMiniRomanRebid + "y", "MiniRomanResponse2NT"},
    {"AskOverTheirBidOutsideDoubled", {}, "2D:180 P 2NT:169 3H:1", {"AQ32.K432.KJ32.2"}, "X", kMiniRomanRebid + "y", "MiniRomanResponse2NT"},
    {"AskOverTheirShortSuitNextStrain", {}, "2D:180 P 2NT:169 3C:1", {"AQ32.K432.KJ32.2"}, "3D", kMiniRomanRebid + "y", "MiniRomanResponse2NT"},
    {"AskOverTheirSpadesSkipsNotrump", {}, "2D:180 P 2NT:169 3S:1", {"2.AQ32.KJ32.K432"}, "4C", kMiniRomanRebid + "y", "MiniRomanResponse2NT"},
    {"PreferenceInTheShortSuitCorrected", {}, "2D:180 P 2H:169 P", {"AQ32.2.KJ32.K432"}, "2S", kMiniRomanRebid + "nn", "MiniRomanResponse3"},
    {"PreferenceElsewherePassed", {}, "2D:180 P 2S:169 P", {"AQ32.K432.KJ32.2"}, "P", kMiniRomanRebid + "nn", "MiniRomanResponse3"},
    {"DoubleOfTheShortSuitCorrected", {}, "2D:180 2H:1 X:169 P", {"AQ32.2.KJ32.K432"}, "2S", kMiniRomanRebid + "ny", "MiniRomanResponseDouble"},
    {"DoubleElsewhereLeftIn", {}, "2D:180 2H:1 X:169 P", {"AQ32.K432.KJ32.2"}, "P", kMiniRomanRebid + "ny", "MiniRomanResponseDouble"},
    // Read by the charts: the opener's 3C shows the short clubs and the
    // four-card suits around it.
    {"HeartFitGame", kMiniRoman, "2D P 2NT P 3C P", {"K32.AQ32.K32.432"}, "4H", Via(32), "MiniRomanRebid"},
    // After a weak preference corrected into the next suit, the correction
    // stands, however long the responder's own suit.
    {"WeakPreferenceCorrectedPass", kMiniRoman, "2D P 3C P 3D P", {"62.64.42.AQJT852"}, "P", Via(32), "MiniRomanRebid"},
    {"BothMajorsFitHeartsChosen", kMiniRoman, "2D P 2NT P 3C P", {"AQ32.KQ32.32.432"}, "4H", Via(32), "MiniRomanRebid"},
};

// The runouts after 1NT is doubled.
const TConvrespTreeCase kRunoutCases[] = {
    {"ForcedPassRedoubled", kExitTransfers, "1NT:1 X P:171 P", {"AK32.K32.Q32.K32"}, "XX", Via(33) + "y", "ForcedRedoubleOpener"},
    {"ForcedPassOverTheirBidPass", kExitTransfers, "1NT:1 X P:171 2C", {"AK32.K32.Q32.K32"}, "P", Via(33) + "y", "ForcedRedoubleOpener"},
    {"ExitTransfersNoFourCardSuitTwoHearts", kExitTransfers, "1NT:1 X P:171 P XX P", {"K432.432.432.432"}, "2H", Via(33) + "ny", "ForcedRedoubleResponderExitTransfer"},
    {"ExitTransfersFourClubs", kExitTransfers, "1NT:1 X P:171 P XX P", {"K43.432.432.5432"}, "2C", Via(33) + "ny", "ForcedRedoubleResponderExitTransfer"},
    {"ExitTransfersTwentyTwoTogetherPass", kExitTransfers, "1NT:1 X P:171 P XX P", {"KQ32.432.432.QJ2", {}, {}, {}, 22}, "P", Via(33) + "ny", "ForcedRedoubleResponderExitTransfer"},
    {"HelvicTwentyTwoTogetherPass", kHelvic, "1NT:1 X P:171 P XX P", {"KQ32.432.432.QJ2", {}, {}, {}, 22}, "P", Via(33) + "nn", "ForcedRedoubleResponderHelvic"},
    {"HelvicTwentyOneFourClubs", kHelvic, "1NT:1 X P:171 P XX P", {"K43.432.432.5432", {}, {}, {}, 21}, "2C", Via(33) + "nn", "ForcedRedoubleResponderHelvic"},
    {"HelvicShortClubsTwoDiamonds", kHelvic, "1NT:1 X P:171 P XX P", {"K432.432.5432.32"}, "2D", Via(33) + "nn", "ForcedRedoubleResponderHelvic"},
    {"ExitTransferCompleted", kExitTransfers, "1NT:1 X 2C:172 P", {"AK32.K32.Q32.K32"}, "2D", Via(34), "ExitTransfers"},
    {"ExitTransferRedoubleForClubs", kExitTransfers, "1NT:1 X XX:172 P", {"AK32.K32.Q32.K32"}, "2C", Via(34), "ExitTransfers"},
    {"ExitTransferDoubledPass", kExitTransfers, "1NT:1 X 2D:172 X", {"AK32.K32.Q32.K32"}, "P", Via(34), "ExitTransfers"},
    {"SingleSuitedRelayed", kHelvic, "1NT:1 X XX:173 P", {"AK32.K32.Q32.K32"}, "2C", Via(35) + "y", "SingleSuitedRunoutOpener"},
    {"SingleSuitedRelayOverTheirBidPass", kHelvic, "1NT:1 X XX:173 2D", {"AK32.K32.Q32.K32"}, "P", Via(35) + "y", "SingleSuitedRunoutOpener"},
    {"SingleSuitedClubsPassTheRelay", kHelvic, "1NT:1 X XX:173 P 2C P", {"32.32.432.J65432"}, "P", Via(35) + "n", "SingleSuitedRunoutResponder"},
    {"SingleSuitedHeartsNamed", kHelvic, "1NT:1 X XX:173 P 2C P", {"32.J65432.432.32"}, "2H", Via(35) + "n", "SingleSuitedRunoutResponder"},
    {"HelvicEqualFourHeartsCorrect", kHelvic, "1NT:1 X 2D:176=DH P", {"AK2.KQ32.Q432.K2"}, "2H", Via(36), "HelvicRunout"},
    {"HelvicEqualTwoHeartsPass", kHelvic, "1NT:1 X 2D:176=DH P", {"AK32.K2.QJ.KJ432"}, "P", Via(36), "HelvicRunout"},
    {"HelvicEqualThreeHeartsWithValuesCorrect", kHelvic, "1NT:1 X 2D:176=DH P", {"AK32.KQ2.Q32.K32", 17}, "2H", Via(36), "HelvicRunout"},
    {"HelvicEqualThreeHeartsMinimumPass", kHelvic, "1NT:1 X 2D:176=DH P", {"AK32.KQ2.Q32.K32", 16}, "P", Via(36), "HelvicRunout"},
    {"HelvicOverTheirBidNineCardFitThreeLevel", kHelvic, "1NT:1 X 2C:176=CD 2H", {"AK2.K2.Q5432.K32"}, "3D", Via(36), "HelvicRunout"},
    {"HelvicOverTheirBidEightCardsPass", kHelvic, "1NT:1 X 2C:176=CD 2H", {"AK2.K32.Q432.K32"}, "P", Via(36), "HelvicRunout"},
    // After the own forced redouble partner's 2C is clubs and hearts, 2D
    // diamonds and spades.
    {"HelvicAfterForcedRedoubleHeartsOverClubs", kHelvic, "1NT:1 X P:171 P XX P 2C:176=CH P", {"AK2.KQ32.Q32.K32"}, "2H", Via(36), "HelvicRunout"},
    {"HelvicAfterForcedRedoubleEqualPass", kHelvic, "1NT:1 X P:171 P XX P 2C:176=CH P", {"AK2.KQ2.Q432.K32"}, "P", Via(36), "HelvicRunout"},
    {"HelvicAfterForcedRedoubleEqualDoubledCorrects", kHelvic, "1NT:1 X P:171 P XX P 2C:176=CH X", {"AK2.KQ2.Q432.K32"}, "2H", Via(36), "HelvicRunout"},
    {"HelvicAfterForcedRedoubleSpadesOverDiamonds", kHelvic, "1NT:1 X P:171 P XX P 2D:176=DS P", {"AK32.KQ2.Q32.K32"}, "2S", Via(36), "HelvicRunout"},
    {"DontDoubledThreeEachCorrects", kDont, "1NT:1 X 2D:177 X", {"K32.AQ2.K32.AK32"}, "2H", Via(37), "DONTRunout"},
    {"DontUndoubledThreeEachPass", kDont, "1NT:1 X 2D:177 P", {"K32.AQ2.K32.AK32"}, "P", Via(37), "DONTRunout"},
    {"DontUndoubledFourEachCorrects", kDont, "1NT:1 X 2D:177 P", {"AK32.KQ32.K32.32"}, "2H", Via(37), "DONTRunout"},
};

// Robinson over their 1NT, and Crowhurst after our 1NT rebid.
const std::string kRobinson = Via(38);
// The path endings separate the answers by partner's overcall: 2C takes "y", 2NT "nnny" and the
// major-minor 2H "nnnn". The first three rows keep the cards 32.K432.Q432.K32 and move only the
// strength, so 10, 11 and 15 give 2H, 2NT and 4H. The asker's rebid and Crowhurst sit on the next
// two nodes of the chain, 39 and 40, and have no further branch letters.
const TConvrespTreeCase kRobinsonCases[] = {
    {"TwoClubsFourHeartsTen", {}, "1NT:1 2C:174 P", {"32.K432.Q432.K32", 10}, "2H", kRobinson + "y", "Robinson2C"},
    {"TwoClubsFourHeartsEleven", {}, "1NT:1 2C:174 P", {"32.K432.Q432.K32", 11}, "2NT", kRobinson + "y", "Robinson2C"},
    {"TwoClubsFourHeartsFifteen", {}, "1NT:1 2C:174 P", {"32.K432.Q432.K32", 15}, "4H", kRobinson + "y", "Robinson2C"},
    {"TwoClubsThreeThreeEqualHonoursHearts", {}, "1NT:1 2C:174 P", {"Q32.Q32.K432.432"}, "2H", kRobinson + "y", "Robinson2C"},
    {"TwoClubsWeakNotrumpThirteenInvites", {}, "1NT:1 2C:174 P", {"K32.32.KQ32.Q432", 13}, "2NT", kRobinson + "y", "Robinson2C", {}, kTheirWeakNotrump},
    {"TwoClubsStrongNotrumpThirteenSpades", {}, "1NT:1 2C:174 P", {"K32.32.KQ32.Q432", 13}, "2S", kRobinson + "y", "Robinson2C", {}, kTheirStrongNotrump},
    {"TwoNotrumpFourClubsThirteen", {}, "1NT:1 2NT:174 P", {"K32.K32.Q32.Q432", 13}, "4C", kRobinson + "nnny", "Robinson2NT"},
    {"TwoNotrumpFiveClubs", {}, "1NT:1 2NT:174 P", {"K32.K2.Q32.Q5432", 11}, "5C", kRobinson + "nnny", "Robinson2NT"},
    {"MajorMinorTwoCardsPass", {}, "1NT:1 2H:174 P", {"K432.32.Q432.K32"}, "P", kRobinson + "nnnn", "RobinsonMajorMinor"},
    {"MajorMinorBothMinorsAsk", {}, "1NT:1 2H:174 P", {"K32.32.Q432.K432"}, "2NT", kRobinson + "nnnn", "RobinsonMajorMinor"},
    {"AskAfterTwoClubsMoreHearts", {}, "1NT:1 2C:174 P 2NT:175 P", {"K32.KJ432.Q32.32"}, "3H", Via(39), "RobinsonResponse"},
    {"AskAfterTwoClubsMoreSpadesDiamonds", {}, "1NT:1 2C:174 P 2NT:175 P", {"KJ432.K432.Q2.32", 13}, "4D", Via(39), "RobinsonResponse"},
    {"AskAfterTwoClubsEqualClubs", {}, "1NT:1 2C:174 P 2NT:175 P", {"KJ32.Q432.K32.32", 11}, "3C", Via(39), "RobinsonResponse"},
    {"CrowhurstFifteenHcpTwoNotrump", {}, "1D:1 P 1S:1 P 1NT:1 P 2C:167 P", {"AK2.KQ32.QJ32.32", {}, 15}, "2NT", Via(40), "Crowhurst"},
    {"CrowhurstThreeOfPartnersMajor", {}, "1D:1 P 1S:1 P 1NT:1 P 2C:167 P", {"K32.K32.AJ32.Q32"}, "2S", Via(40), "Crowhurst"},
    {"CrowhurstFourHearts", {}, "1D:1 P 1S:1 P 1NT:1 P 2C:167 P", {"32.KQ32.AJ32.K32"}, "2H", Via(40), "Crowhurst"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(JumpRaises, Convres2TopicsB, testing::ValuesIn(kJumpRaiseCases), test::TreeCaseName);
// GoogleTest requires the names made by TreeCaseName to be unique within a suite and to consist of
// letters, digits and underscores, so keep to that when naming rows.
INSTANTIATE_TEST_SUITE_P(MiniRoman, Convres2TopicsB, testing::ValuesIn(kMiniRomanCases), test::TreeCaseName);
INSTANTIATE_TEST_SUITE_P(Runouts, Convres2TopicsB, testing::ValuesIn(kRunoutCases), test::TreeCaseName);
INSTANTIATE_TEST_SUITE_P(Robinson, Convres2TopicsB, testing::ValuesIn(kRobinsonCases), test::TreeCaseName);

// Convresp reads the opener's pass of partner's Helvic 2C after the forced
// redouble as the choice between clubs and hearts, the pair that 2C shows
// there.
TEST(Convres2TopicsBLeaves, HelvicAfterTheForcedRedoubleReadsClubsAndHearts)
{
    // The two alternatives together say that clubs are at least as long as hearts at the limit.
    // Three clubs and three hearts fit the first, four and four the second, but three clubs with
    // four hearts fit neither. That agrees with the runout rows, where AK2.KQ2.Q432.K32 passes 2C
    // and AK2.KQ32.Q32.K32 corrects to 2H.
    test::ExpectChartReading<CConvrespSnapshot>({.m_label = "HelvicAfterForcedRedouble",
                                                 .m_slots = kHelvic,
                                                 .m_auction = "1NT:1 X P:171 P XX P 2C:176=CH P",
                                                 .m_call = "P",
                                                 .m_secondCode = 17,
                                                 .m_alternatives = {"C 3-13 H 0-3", "C 4-13 H 0-4"}});
}

// The answer to Jacoby 2NT is never reached through the chain ("Convresp70"
// never says yes); its rule is asked directly.
TEST(Convres2TopicsBLeaves, Jacoby2NTResponseByStrengthAndShape)
{
    struct TCase {
        const char* m_hand;
        int m_totalPoints;
        const char* m_call;
    };
    // The order of the rule shows in the second hand: it has two singletons as well as five
    // hearts, and the second suit is bid first, as 4H. The last two hands have the same 5-3-2-3
    // shape with no singleton, so strength alone divides them: 15 gives 3NT and 16 gives 3S.
    const TCase cases[] = {
        {"AKJ32.K32.Q32.32", 13, "4S"},  // a minimum
        {"AKJ32.KQ432.2.2", 15, "4H"},   // a second five-card suit
        {"AKJ32.K32.2.Q432", 15, "3D"},  // a singleton
        {"AKJ32.K32.Q2.Q32", 15, "3NT"},
        {"AKJ32.K32.Q2.A32", 16, "3S"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_hand);
        // A new bench for each hand keeps one case from affecting the next. The bench has to exist
        // before the chart, since the chart is built on the situation taken from it.
        test::TConvrespBench setup({}, "1S:1 P 2NT:1 P");
        CConvres2Flowchart chart(test::TSouthHand{c.m_hand, c.m_totalPoints}.mSituation(setup.m_bench));
        // Only the call is compared here: the rule is called as a method, so no walk through the
        // chain takes place and there is no path to check.
        EXPECT_EQ(chart.mJacoby2NTResponse(setup.m_bench.m_context), test::CallFromText(c.m_call));
    }
}

// Over an opponent's bid after the relay, Convresp's applicability no longer
// holds, so the rule is walked on the chart itself: only a six-card suit
// still biddable below 2NT competes.
TEST(Convres2TopicsBLeaves, SingleSuitedRunoutOverTheirBidNeedsSixCards)
{
    // Over 2D the six hearts can still be shown as 2H. Five hearts are too short, and six clubs
    // would need 3C, which is above 2NT, so both of those hands pass.
    for (const auto& [hand, call] : {std::pair{"32.J65432.432.32", "2H"}, std::pair{"432.J6543.432.32", "P"},
                                     std::pair{"32.32.432.J65432", "P"}}) {
        SCOPED_TRACE(hand);
        test::TConvrespBench setup(kHelvic, "1NT:1 X XX:173 P 2C 2D");
        CConvres2Flowchart chart(test::TSouthHand{hand}.mSituation(setup.m_bench));
        // Recording is switched on because the path is checked below, and the string is declared
        // inside the loop so that it starts empty for every hand.
        bool recordPath = true;
        std::string path;
        EXPECT_EQ(chart.mRun(setup.m_bench.m_context, recordPath, path), test::CallFromText(call));
        // The walk starts in Convres2 itself, so the 41 letters of Via are absent. The two passing
        // hands must end at this leaf as well, which shows that the pass is the leaf's own answer
        // and not a chain that ran out.
        EXPECT_EQ(path, Chain(35) + "n");
    }
}

// A leaf's bid below the cheapest legal bid is chosen as written, and the
// registry's call critic makes it a pass at the table: Robinson's answer
// does not look at the right-hand opponent's bid.
TEST(Convres2TopicsBLeaves, AnInsufficientAnswerBecomesAPass)
{
    // The opponent's 3C puts the cheapest heart bid at 3H, so the 2H this hand would give over a
    // pass is no longer sufficient.
    test::TConvrespBench setup({}, "1NT:1 2C:174 3C:1");
    setup.m_bench.mSetHand(SOUTH, "32.K432.Q432.K32");
    CBiddingSituation& situation = setup.m_bench.mSituation(SOUTH);
    bool recordPath = true;
    std::string path;
    // The chart is asked first without the situation's choice around it, to pin the raw 2H.
    // Without this step the pass expected below could just as well come from a leaf that passes by
    // itself.
    EXPECT_EQ(CComputeChart::mFindChart("Convresp")->mCompute(situation, setup.m_bench.m_context, recordPath, path),
              FixedCall("2H"));
    std::string chart;
    // The same situation now goes through the full choice, where the 2H has to come out as a pass.
    EXPECT_EQ(situation.mChooseCall(setup.m_bench.m_context, recordPath, chart, path), PASS);
    // The chart's name proves that the pass still stems from Convresp's answer and that no other
    // chart took over after the insufficient bid.
    EXPECT_EQ(chart, "Convresp");
}

} // namespace
