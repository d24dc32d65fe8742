// The second convention chart's answers to minor-suit transfers, Hello, the
// 2C relay, the passed hand's two-suiters, the specific king asks, the game
// tries and the directional cue bids: table cases walked from the chart's
// root, the candidates the judged leaves put to the judge, and a few
// auctions whose codes the registered charts set themselves.

#include "bidding/ComputeChart.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Convres2/Convres2.h"
#include "model/Call.h"
#include "tests/flowcharts/ConvrespTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test::Chain;
using test::TConvrespTreeCase;
using test::TSlots;

// What the tests look at after a walk. The names are copied out here because the bench and the
// trace capture end with the function that fills them.
struct TWalk {
    TCall m_call = PASS;
    std::string m_path;
    std::string m_last;  // the last node traced
};

// Runs one row from the root of the chart and returns the call, the path and the last node. The
// judge belongs to the caller, so that its recorded questions can still be read after the bench is
// gone. The expected call, path and leaf of the row aren't looked at here.
TWalk WalkConvres2(const TConvrespTreeCase& c, test::CScriptedJudge& judge)
{
    // The answers are replaced and not added to, and this has to happen before the walk. A row
    // without answers leaves the judge silent, and the counting rules decide.
    judge.m_answers.assign(c.m_judgeAnswers.begin(), c.m_judgeAnswers.end());
    test::TConvrespBench setup(c.m_slots, c.m_auction);
    setup.m_bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
    CConvres2Flowchart chart(c.m_hand.mSituation(setup.m_bench));
    test::CTraceCapture trace;
    bool recordPath = true;
    TWalk walk;
    walk.m_call = chart.mRun(setup.m_bench.m_context, recordPath, walk.m_path);
    // An empty trace gives an empty name, so a walk that traced nothing fails the leaf comparison
    // instead of reading past the end of the vector.
    walk.m_last = trace.mLines().empty() ? std::string() : trace.mLines().back();
    return walk;
}

// A row ends in a leaf of this chart (call, whole path and leaf checked) or,
// with no leaf given, runs on into a linked chart (the path up to the link
// checked).
class Convres2TopicsA : public testing::TestWithParam<TConvrespTreeCase> {};

// A row with a leaf must match in all three values, and its path is compared whole, so one step
// too many fails. A row without a leaf stops after the prefix check, because the linked chart's
// later steps and its call are outside these tables.
TEST_P(Convres2TopicsA, ChoosesTheCallByItsPath)
{
    const TConvrespTreeCase& c = GetParam();
    test::CScriptedJudge judge;
    const TWalk walk = WalkConvres2(c, judge);
    if (c.m_leaf.empty()) {
        EXPECT_EQ(walk.m_path.substr(0, c.m_path.size()), c.m_path);
        return;
    }
    EXPECT_EQ(walk.m_call, test::CallFromText(c.m_call));
    EXPECT_EQ(walk.m_path, c.m_path);
    EXPECT_EQ(walk.m_last, c.m_leaf);
}

// The two slot values decide whether opener has a super acceptance to offer at all; the first two
// transfer rows show hands that complete the transfer under the second value.
const TSlots kSuperAcceptance = {{"ONE_NT_MINOR_RESPONSES", "MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE"}};
const TSlots kNoSuperAcceptance = {{"ONE_NT_MINOR_RESPONSES", "MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE"}};
const TSlots kForumD = {{"BIDDING_SYSTEM", "FORUM_D"}};
const TSlots kSayc = {{"BIDDING_SYSTEM", "SAYC"}};

// clang-format off
// Opener answers the transfer (1NT 15-17: L is 15); responder goes on after
// the super acceptance or the completion.
const std::string kTransfer = Chain(9);
// The three stages of a transfer auction have neighbouring links: opener's answer at position 9,
// responder after the super acceptance at 10 and after the plain completion at 11. What follows
// the "y" in a row's path is the route inside that subtree.
const std::string kSuperAccepted = Chain(10);
const std::string kCompleted = Chain(11);
// The first number after the cards is total points and the second high-card points. With four
// clubs to an honour, 17 and 15 complete, 16 and 16 complete, and only 17 and 16 super accept, so
// both limits must be met. Five clubs super accept at 15 and 15. Later rows set the combined count
// as a third number: 31 stays in game and 32 goes to the slam chart.
const TConvrespTreeCase kTransferCases[] = {
    {"NoSuperAcceptanceClubs", kNoSuperAcceptance, "1NT:1 P 2S:135 P", {"AK2.KQ2.32.AJ432"}, "3C", kTransfer + "n", "FourSuitedNoSuperAccept"},
    {"NoSuperAcceptanceDiamonds", kNoSuperAcceptance, "1NT:1 P 3C:135 P", {"AK2.KQ2.AJ432.32"}, "3D", kTransfer + "n", "FourSuitedNoSuperAccept"},
    {"FiveClubsMinimumSuperAccepts", kSuperAcceptance, "1NT:1 P 2S:135 P", {"A32.KQ2.Q2.AJ432", 15, 15}, "2NT", kTransfer + "y", "FourSuitedSuperAccept"},
    {"FiveDiamondsSuperAcceptWith3C", kSuperAcceptance, "1NT:1 P 2NT:135 P", {"A32.KQ2.AJ432.Q2", 15, 15}, "3C", kTransfer + "y", "FourSuitedSuperAccept"},
    {"FourClubsMinimumCompletes", kSuperAcceptance, "1NT:1 P 2S:135 P", {"A32.KQ2.Q32.AJ32", 17, 15}, "3C", kTransfer + "n", "FourSuitedNoSuperAccept"},
    {"FourClubsOneOverNeedsTwoOverInPoints", kSuperAcceptance, "1NT:1 P 2S:135 P", {"A32.KQ2.Q32.AJ32", 16, 16}, "3C", kTransfer + "n", "FourSuitedNoSuperAccept"},
    {"FourClubsSuperAccepts", kSuperAcceptance, "1NT:1 P 2S:135 P", {"A32.KQ2.Q32.AJ32", 17, 16}, "2NT", kTransfer + "y", "FourSuitedSuperAccept"},
    {"KingThirdSuperAccepts", kSuperAcceptance, "1NT:1 P 2S:135 P", {"AQ32.KQ2.AJ32.K32", 17, 16}, "2NT", kTransfer + "y", "FourSuitedSuperAccept"},
    {"ThreeSmallCompletes", kSuperAcceptance, "1NT:1 P 2S:135 P", {"AQ32.KQ2.AKJ2.432", 17, 16}, "3C", kTransfer + "n", "FourSuitedNoSuperAccept"},
    // After the super acceptance: Hcp + 15 decides.
    {"SuperAcceptedGameIn3NT", kSayc, "1NT:1 P 2S:135 P 2NT:136=- P", {"32.K32.32.AQJ432", {}, 10, 31}, "3NT", kSuperAccepted + "ynn", "FourSuitedSuperAcceptGame"},
    {"SuperAcceptedGameWithAVoid", kSayc, "1NT:1 P 2S:135 P 2NT:136=- P", {"-.K432.32.AQJ5432", {}, 10, 31}, "5C", kSuperAccepted + "ynn", "FourSuitedSuperAcceptGame"},
    {"SuperAcceptedSlamChart", kSayc, "1NT:1 P 2S:135 P 2NT:136=- P", {"32.K32.32.AQJ432", {}, 10, 32}, "", kSuperAccepted + "yny", ""},
    {"SuperAcceptedForumDBothMinors", kForumD, "1NT:1 P 2S:135 P 2NT:136=- P", {"2.2.KJ432.AQ432", {}, 10}, "3D", kSuperAccepted + "yy", "FourSuitedForumD"},
    {"SuperAcceptedWeakGameNear", kSayc, "1NT:1 P 2S:135 P 2NT:136=- P", {"32.32.Q32.KJ5432", {}, 8}, "3NT", kSuperAccepted + "n", "FourSuitedSuperAcceptWeak"},
    {"SuperAcceptedWeakHonours3NT", kSayc, "1NT:1 P 2S:135 P 2NT:136=- P", {"32.32.432.KQ5432", {}, 5}, "3NT", kSuperAccepted + "n", "FourSuitedSuperAcceptWeak"},
    {"SuperAcceptedWeakShapeGame", kSayc, "1NT:1 P 2S:135 P 2NT:136=- P", {"2.432.432.A65432", {}, 4, 27}, "5C", kSuperAccepted + "n", "FourSuitedSuperAcceptWeak"},
    {"SuperAcceptedWeakSignOff", kSayc, "1NT:1 P 2S:135 P 2NT:136=- P", {"2.432.432.A65432", {}, 4, 26}, "3C", kSuperAccepted + "n", "FourSuitedSuperAcceptWeak"},
    // After the completion, 9 HCP with partner's 15: on in Forum D only.
    {"CompletedTwentyFourForumDGoesOn", kForumD, "1NT:1 P 2S:135 P 3C:137 P", {"32.K32.32.AQ5432", {}, 9, 25}, "4C", kCompleted + "ny", "FourSuitedForumD"},
    {"CompletedTwentyFourElsewherePasses", kSayc, "1NT:1 P 2S:135 P 3C:137 P", {"32.K32.32.AQ5432", {}, 9}, "P", kCompleted + "y", "Pass"},
    {"CompletedTwentyFiveGoesOn", kSayc, "1NT:1 P 2S:135 P 3C:137 P", {"32.K32.32.AQ5432", {}, 10, 28}, "3NT", kCompleted + "nnn", "FourSuitedSuperAcceptGame"},
};

// Hello over the opponents' 1NT: the advancer, the Hello bidder, the major
// and minor, the ask for the minor.
const std::string kHello = Chain(12);
// The advancer's rows all end in the one leaf HelloBid straight from the chain, so only the call
// tells them apart. Seven cards in the suit bid, or in a suit of one's own, override the relay.
// The limits show in pairs: with a heart fit 14 points bid game and 11 invite, and the Hello
// bidder with six diamonds goes on to 3D with 17 but passes with 16.
const TConvrespTreeCase kHelloCases[] = {
    {"TwoClubsRelays", {}, "1NT:1 2C:138 P", {"K32.Q432.J32.432"}, "2D", kHello, "HelloBid"},
    {"TwoClubsSevenClubsPasses", {}, "1NT:1 2C:138 P", {"2.32.432.KQJ5432"}, "P", kHello, "HelloBid"},
    {"TwoClubsSevenSpadesBids", {}, "1NT:1 2C:138 P", {"KQJ5432.32.432.2"}, "2S", kHello, "HelloBid"},
    {"HeartsSevenDiamondsSingletonPasses", {}, "1NT:1 2D:138 P", {"32.2.KQJ5432.432"}, "P", kHello, "HelloBid"},
    {"HeartsSevenClubsSingletonGoesOn", {}, "1NT:1 2D:138 P", {"32.2.K32.AQJ5432", {}, 9}, "2H", kHello, "HelloBid"},
    {"HeartsFitFourteenGame", {}, "1NT:1 2D:138 P", {"A32.K32.Q432.K32", 14}, "4H", kHello, "HelloBid"},
    {"HeartsFitElevenInvites", {}, "1NT:1 2D:138 P", {"A32.K32.Q432.432", 11}, "3H", kHello, "HelloBid"},
    {"HeartsShortTenHcp2NT", {}, "1NT:1 2D:138 P", {"A432.32.KQ32.J32", 10, 10}, "2NT", kHello, "HelloBid"},
    {"MajorsThreeThreeElevenHearts", {}, "1NT:1 2H:138 P", {"K32.Q32.A432.432", 12}, "3H", kHello, "HelloBid"},
    {"MajorsTwoTwoBetterSpades", {}, "1NT:1 2H:138 P", {"K2.32.5432.J5432"}, "2S", kHello, "HelloBid"},
    {"MajorsLongerHeartsPass", {}, "1NT:1 2H:138 P", {"2.J32.5432.J5432"}, "P", kHello, "HelloBid"},
    {"ClubsTenHcpShortPass", {}, "1NT:1 2NT:138 P", {"KQ32.AJ32.Q432.2", 10, 10}, "P", kHello, "HelloBid"},
    {"ClubsCorrected", {}, "1NT:1 2NT:138 P", {"K432.J432.432.32"}, "3C", kHello, "HelloBid"},
    {"MinorsTwoTwoBetterDiamonds", {}, "1NT:1 3C:138 P", {"J5432.J5432.K2.2"}, "3D", kHello, "HelloBid"},
    {"HelloSixDiamondsSeventeen", {}, "1NT:1 2C:138 P 2D:139 P", {"A2.K2.AQ5432.K32", 17}, "3D", Chain(13), "HelloResponse"},
    {"HelloSixDiamondsSixteen", {}, "1NT:1 2C:138 P 2D:139 P", {"A2.K2.AQ5432.K32", 16}, "P", Chain(13), "HelloResponse"},
    {"HelloMajorAndMinor", {}, "1NT:1 2C:138 P 2D:139 P", {"AJ432.2.32.KQ432"}, "2S", Chain(13), "HelloResponse"},
    {"HelloHeartsInvite", {}, "1NT:1 2D:138 P 2H:139 P", {"A2.AKJ432.K32.32", 17}, "3H", Chain(13), "HelloResponse"},
    {"MajorMinorFitFourteen", {}, "1NT:1 2C:138 P 2D:139 P 2H:140 P", {"A32.K32.Q432.K32", 14}, "4H", Chain(14), "HelloMajorMinor"},
    {"MajorMinorShortMajorAsks", {}, "1NT:1 2C:138 P 2D:139 P 2H:140 P", {"J5432.32.432.432"}, "2NT", Chain(14), "HelloMajorMinor"},
    {"MajorMinorShortMajorPasses", {}, "1NT:1 2C:138 P 2D:139 P 2H:140 P", {"J5432.32.5432.32"}, "P", Chain(14), "HelloMajorMinor"},
    {"MinorAskClubs", {}, "1NT:1 2C:138 P 2D:139 P 2H:140 P 2NT:141 P", {"2.AJ432.432.KQ32"}, "3C", Chain(15), "HelloMinorAsk"},
    {"MinorAskDiamonds", {}, "1NT:1 2C:138 P 2D:139 P 2H:140 P 2NT:141 P", {"2.AJ432.KQ432.32"}, "3D", Chain(15), "HelloMinorAsk"},
};

// The 2C relay after 1X 1M 1NT; opener's 2D and responder's rebid.
const std::string kRelay = Chain(16);
// The path ends in "n" for opener's forced 2D and in "y" for responder's rebid. One 5-3-3-2 hand
// is used at 12, 14 and 18 points and must bid 2NT, 3NT and 3S, so the differences come from the
// points alone.
const TConvrespTreeCase kRelayCases[] = {
    {"OpenerAnswers2D", {}, "1H:1 P 1S:1 P 1NT:1=- P 2C:143 P", {"K2.AQ432.K32.Q32"}, "2D", kRelay + "n", "RelaisTransferResponse"},
    {"ThreeHeartsFiveSpadesPrefer", {}, "1H:1 P 1S:1 P 1NT:1=- P 2C:143 P 2D:144 P", {"AQ432.K32.32.432"}, "2H", kRelay + "y", "RelaisTransferRebid"},
    {"FiveSpadesFourHeartsAfterClubs", {}, "1C:1 P 1S:1 P 1NT:1=- P 2C:143 P 2D:144 P", {"AQ432.K432.2.432"}, "2H", kRelay + "y", "RelaisTransferRebid"},
    {"FiveThreeThreeTwoTwelve", {}, "1C:1 P 1S:1 P 1NT:1=- P 2C:143 P 2D:144 P", {"AQ432.K32.432.32", 12}, "2NT", kRelay + "y", "RelaisTransferRebid"},
    {"FiveThreeThreeTwoFourteen", {}, "1C:1 P 1S:1 P 1NT:1=- P 2C:143 P 2D:144 P", {"AQ432.K32.432.32", 14}, "3NT", kRelay + "y", "RelaisTransferRebid"},
    {"FiveThreeThreeTwoEighteen", {}, "1C:1 P 1S:1 P 1NT:1=- P 2C:143 P 2D:144 P", {"AQ432.K32.432.32", 18}, "3S", kRelay + "y", "RelaisTransferRebid"},
    {"SixSpades", {}, "1C:1 P 1S:1 P 1NT:1=- P 2C:143 P 2D:144 P", {"AQ5432.K32.32.32"}, "2S", kRelay + "y", "RelaisTransferRebid"},
};

// Partner's two-suited call as a passed hand (five cards or more in each
// suit shown), and the two-suiter asked for its unknown suit.
const std::string kTwoSuiter = Chain(18);
// The text after the equals sign gives the suits and lengths that the call shows: H5S5 means five
// hearts and five spades. Lengths are added to the own hand. Three hearts opposite five make
// eight, and 2H is preferred to a longer club fit; two hearts make seven, and the answer is 3C.
// The last two rows seat South as the two-suited hand, who names the second suit when asked.
const TConvrespTreeCase kTwoSuiterCases[] = {
    {"FiveFiveEqualFitHeartsHonours", {}, "P 1C:1 P 1D:1 2NT:146=H5S5 P", {"Q32.K32.5432.432"}, "3H", kTwoSuiter, "ForumDTwoSuiter"},
    {"FiveFiveEqualFitSpadesHonours", {}, "P 1C:1 P 1D:1 2NT:146=H5S5 P", {"KQ2.432.5432.432"}, "3S", kTwoSuiter, "ForumDTwoSuiter"},
    {"FiveFiveLongerSpades", {}, "P 1C:1 P 1D:1 2NT:146=H5S5 P", {"5432.K2.5432.432"}, "3S", kTwoSuiter, "ForumDTwoSuiter"},
    {"FiveFiveLongerHeartsSevenSpades", {}, "P 1C:1 P 1D:1 2NT:146=H5S5 P", {"32.K432.5432.432"}, "3H", kTwoSuiter, "ForumDTwoSuiter"},
    {"ClubsAndHeartsEightHeartsPreferred", {}, "P 1D:1 P 1S:1 2D:146=C5H5 P", {"32.432.432.K5432"}, "2H", kTwoSuiter, "ForumDTwoSuiter"},
    {"ClubsAndHeartsSevenHeartsClubs", {}, "P 1D:1 P 1S:1 2D:146=C5H5 P", {"432.32.432.K5432"}, "3C", kTwoSuiter, "ForumDTwoSuiter"},
    {"OneSuitEightCards", {}, "P 1H:1 P 1NT:1=- 2H:146=S5 P", {"K32.432.5432.432"}, "2S", kTwoSuiter, "ForumDTwoSuiter"},
    {"OneSuitSevenCardsAsks", {}, "P 1H:1 P 1NT:1=- 2H:146=S5 P", {"32.432.K432.5432"}, "2NT", kTwoSuiter, "ForumDTwoSuiter"},
    {"OneSuitSevenCardsStays", {}, "P 1H:1 P 1NT:1=- 2H:146=S5 P", {"32.5432.K5432.32"}, "2S", kTwoSuiter, "ForumDTwoSuiter"},
    {"OneSuitSixCardsAsks", {}, "P 1H:1 P 1NT:1=- 2H:146=S5 P", {"2.5432.K432.5432"}, "2NT", kTwoSuiter, "ForumDTwoSuiter"},
    {"UnknownSuitFiveBeforeFour", {}, "1H:1 P 1NT:1=- 2H:146=S5 P 2NT:147 P", {"KQ432.2.AJ432.2"}, "3D", Chain(19), "ForumDUnknownSuit"},
    {"UnknownSuitFour", {}, "1H:1 P 1NT:1=- 2H:146=S5 P 2NT:147 P", {"KQ432.2.AJ43.J32"}, "3D", Chain(19), "ForumDUnknownSuit"},
};

// The specific king ask (trump suit spades): the asker after the answer,
// the answerer asked again. The judge has no answer here.
const std::string kKings = Chain(20);
// The mark ^S gives spades as the agreed suit of a call. Over 6S the combined count decides, with
// 36 bidding 7S and 35 passing. A new ask takes the next step that is still below six of trumps,
// so over 6D it is 6H. In the two reask rows the heart king alone makes the difference between 7S
// and 6S.
const TConvrespTreeCase kKingCases[] = {
    {"SixNotrumpAnswerGrandAtOnce", {}, "1S:1^S P 5NT:1^S P 6NT:150^S P", {"AQJ432.K32.K32.A"}, "7S", kKings + "y", "SpecificKingRebidBidGrand"},
    {"SixNotrumpFlatGrandInNotrump", {}, "1S:1^S P 5NT:1^S P 6NT:150^S P", {"AQJ4.K32.K32.A32"}, "7NT", kKings + "y", "SpecificKingRebidBidGrand"},
    {"SixOfTrumpsThirtySixGrand", {}, "1S:1^S P 5NT:1^S P 6S:150^S P", {"AQJ432.K32.K32.A", {}, {}, 36}, "7S", kKings + "ny", "SpecificKingRebidSimulate"},
    {"SixOfTrumpsThirtyFivePass", {}, "1S:1^S P 5NT:1^S P 6S:150^S P", {"AQJ432.K32.K32.A", {}, {}, 35}, "P", kKings + "ny", "SpecificKingRebidSimulate"},
    {"MoreCoversThanOpenSuitsGrand", {}, "1S:1^S P 5NT:1^S P 6C:150^S P", {"AQJ5432.K2.K32.K"}, "7S", kKings + "nnn", "SpecificKingRebidBidGrand"},
    {"TwoOpenSuitsUncoveredSlamChart", {}, "1S:1^S P 5NT:1^S P 6C:150^S P", {"AQJ432.432.432.A"}, "", kKings + "nnyn", ""},
    {"AsksForAFurtherKing", {}, "1S:1^S P 5NT:1^S P 6C:150^S P", {"AQJ432.K32.K32.2"}, "6D", kKings + "nnyy", "SpecificKingRebid4"},
    {"StepBelowSixOfTrumps", {}, "1S:1^S P 5NT:1^S P 6D:150^S P", {"AQJ432.K2.K2.K2"}, "6H", kKings + "nnyy", "SpecificKingRebid4"},
    {"ReaskFurtherKingGrand", {}, "1S:1^S P 5NT:1^S P 6C:150 P 6D:159^S P", {"AQJ432.K32.32.K2"}, "7S", Chain(26), "SpecificKingReask"},
    {"ReaskNoFurtherKingSmall", {}, "1S:1^S P 5NT:1^S P 6C:150 P 6D:159^S P", {"AQJ432.Q32.32.K2"}, "6S", Chain(26), "SpecificKingReask"},
};

// The game tries after a raise (the raise showing 6-9 HCP).
const TSlots kLongTries = {{"GAME_TRIES", "LONG_SUIT_GAME_TRIES"}};
// The slot decides what a try means, so the same bid can be answered differently. 2NT after a
// heart raise is accepted with K32 of spades when both kinds of try are played, and turned down
// with the same hand when only long-suit tries are.
const TSlots kShortTries = {{"GAME_TRIES", "SHORT_SUIT_GAME_TRIES"}};
const TSlots kBothTries = {{"GAME_TRIES", "BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES"}};
// The mark #6-9 gives the raise a range of high-card points, which makes 9 a maximum that accepts
// at once. Between the extremes the holding in the suit of the try decides: Q32 accepts and 432
// signs off. For a short-suit try it is the other way round, and the king of clubs opposite short
// clubs is wasted. Where the answer is already 3S, signing off means passing.
const TConvrespTreeCase kGameTryCases[] = {
    {"LongTryMaximumAccepts", kLongTries, "1S:1 P 2S:1#6-9 P 3D:153 P", {"K432.Q32.432.Q32", 9, 9, 20}, "4S", Chain(21), "LongSuitGameTry"},
    {"LongTryTwentySixTogetherAccepts", kLongTries, "1S:1 P 2S:1#6-9 P 3D:153 P", {"K432.Q32.432.J32", 8, 6, 26}, "4S", Chain(21), "LongSuitGameTry"},
    {"LongTryThreeSmallSignsOff", kLongTries, "1S:1 P 2S:1#6-9 P 3D:153 P", {"K432.QJ2.432.Q32", 8, 8, 24}, "3S", Chain(21), "LongSuitGameTry"},
    {"LongTryQueenThirdAccepts", kLongTries, "1S:1 P 2S:1#6-9 P 3D:153 P", {"K432.J32.Q32.Q32", 8, 8, 24}, "4S", Chain(21), "LongSuitGameTry"},
    {"LongTryKingAccepts", kLongTries, "1S:1 P 2S:1#6-9 P 3D:153 P", {"Q432.432.K32.J32", 6, 6, 22}, "4S", Chain(21), "LongSuitGameTry"},
    {"LongTryDoubletonAccepts", kLongTries, "1S:1 P 2S:1#6-9 P 3D:153 P", {"K432.QJ32.32.Q32", 8, 8, 24}, "4S", Chain(21), "LongSuitGameTry"},
    {"LongTryWeakSignsOff", kLongTries, "1S:1 P 2S:1#6-9 P 3D:153 P", {"K432.Q432.32.432", 6, 6, 22}, "3S", Chain(21), "LongSuitGameTry"},
    {"BothTries2NTIsSpades", kBothTries, "1H:1 P 2H:1#6-9 P 2NT:153 P", {"K32.Q432.432.J32", 7, 7, 23}, "4H", Chain(21), "LongSuitGameTry"},
    {"LongOnly2NTSignsOff", kLongTries, "1H:1 P 2H:1#6-9 P 2NT:153 P", {"K32.Q432.432.J32", 7, 7, 23}, "3H", Chain(21), "LongSuitGameTry"},
    {"BothTriesRelayAfterHearts", kBothTries, "1H:1 P 2H:1#6-9 P 2S:154 P", {"K32.Q432.432.J32"}, "2NT", Chain(22), "ShortSuitGameTry"},
    {"BothTriesRelayAfterSpades", kBothTries, "1S:1 P 2S:1#6-9 P 2NT:154 P", {"Q432.K32.432.J32"}, "3C", Chain(22), "ShortSuitGameTry"},
    {"AskedClubShortnessInSpades", kBothTries, "1S:1 P 2S:1#6-9 P 2NT:154 P 3C:166 P", {"AKJ32.KQ32.A32.2"}, "3S", Chain(22), "ShortSuitGameTry"},
    {"AskedDiamondShortness", kBothTries, "1S:1 P 2S:1#6-9 P 2NT:154 P 3C:166 P", {"AKJ32.KQ32.2.A32"}, "3D", Chain(22), "ShortSuitGameTry"},
    {"AskedOverTheShortSuitGame", kBothTries, "1S:1 P 2S:1#6-9 P 2NT:154 P 3C:166 3D:1", {"AKJ32.KQ32.2.A32"}, "4S", Chain(22), "ShortSuitGameTry"},
    {"AskedOverAnotherSuitStillNames", kBothTries, "1S:1 P 2S:1#6-9 P 2NT:154 P 3C:166 3D:1", {"AKJ32.2.KQ32.A32"}, "3H", Chain(22), "ShortSuitGameTry"},
    {"ShortTryNoWasteAccepts", kShortTries, "1H:1 P 2H:1#6-9 P 3C:154 P", {"K32.Q432.A432.32", 9 - 1, 8, 24}, "4H", Chain(22), "ShortSuitGameTry"},
    {"ShortTryWastedHonourSignsOff", kShortTries, "1H:1 P 2H:1#6-9 P 3C:154 P", {"32.Q432.A432.K32", 9 - 1, 8, 24}, "3H", Chain(22), "ShortSuitGameTry"},
    {"AnswerThreeSpadesShowsClubs", kBothTries, "1S:1 P 2S:1#6-9 P 2NT:154 P 3C:166 P 3S:154 P", {"Q432.K32.A32.432", 8, 8, 24}, "4S", Chain(22), "ShortSuitGameTry"},
    {"AnswerShortSuitHonourCannotSignOff", kBothTries, "1S:1 P 2S:1#6-9 P 2NT:154 P 3C:166 P 3S:154 P", {"Q432.432.A32.K32", 8, 8, 24}, "P", Chain(22), "ShortSuitGameTry"},
};

// The directional cue bids: the opener after partner's cue of the
// overcall, the cue bidder after the opener's repeated cue.
const std::string kWestern = Chain(23);
// The two kinds of cue differ only in the code on partner's bid, 152 for the Western and 151 for
// the Eastern, and each has a link of its own. The bids of an auction alone don't tell them apart.
const std::string kEastern = Chain(24);
// With KJ32.2.AJ32.K432 after 1D 1S 2S the Western cue is answered by 2NT and the Eastern by 3C,
// which shows that the code and not the hand picks the subtree. In the Western rows Q32 in their
// suit counts as a stopper and Q2 doesn't. The last two rows test the cue bidder after the
// repeated cue: 15 bids 4NT and 16 bids 6NT.
const TConvrespTreeCase kCueCases[] = {
    {"WesternStopperTwelve3NT", {}, "1H:1 2C:1 3C:152 P", {"K32.AJ432.Q32.K2", 13, 13}, "3NT", kWestern + "yy", "WesternCueStopperBalanced"},
    {"WesternStopperSixteenRecues", {}, "1H:1 2C:1 3C:152 P", {"K32.AK432.Q32.K2"}, "4C", kWestern + "yy", "WesternCueStopperBalanced"},
    {"WesternStopperEighteen4NT", {}, "1H:1 2C:1 3C:152 P", {"K32.AK432.K32.AQ"}, "4NT", kWestern + "yy", "WesternCueStopperBalanced"},
    {"WesternStopperSixteenBelow2NT3NT", {}, "1D:1 1S:1 2S:152 P", {"K2.K32.AKJ32.Q32"}, "3NT", kWestern + "yy", "WesternCueStopperBalanced"},
    {"WesternHalfStopperNoStopper", {}, "1H:1 2C:1 3C:152 P", {"K432.AK432.K2.Q2"}, "3S", kWestern + "n", "WesternCueNoStopper"},
    {"WesternStopperSixHearts", {}, "1H:1 2C:1 3C:152 P", {"2.AKJ432.Q32.K32"}, "3H", kWestern + "yn", "WesternCueStopperUnbalanced"},
    {"WesternSixSpadesStillAtThreeLevel", {}, "1S:1 2C:1 3C:152 P", {"AKJ432.K2.Q2.K32", 17}, "3S", kWestern + "yn", "WesternCueStopperUnbalanced"},
    {"WesternVoidAnUnbidFourCardSuit", {}, "1H:1 2C:1 3C:152 P", {"AK32.KQJ32.-.K32"}, "3S", kWestern + "yn", "WesternCueStopperUnbalanced"},
    {"WesternStopperSixHeartsNineteen", {}, "1H:1 2C:1 3C:152 P", {"2.AKJ432.AQ2.K32", 19}, "6H", kWestern + "yn", "WesternCueStopperUnbalanced"},
    {"WesternSmallSingletonFourFourFourOne", {}, "1D:1 1S:1 2S:152 P", {"KJ32.2.AJ32.K432"}, "2NT", kWestern + "yy", "WesternCueStopperBalanced"},
    {"NoStopperMinorUnlessTheyBid", {}, "1H:1 1S:1 2S:152 P", {"32.AK432.K2.Q432"}, "3C", kWestern + "n", "WesternCueNoStopper"},
    {"NoStopperPassesOverTheirBid", {}, "1H:1 1S:1 2S:152 3D:1", {"32.AK432.K2.Q432"}, "P", kWestern + "n", "WesternCueNoStopper"},
    {"NoStopperFourCardMajorFirst", {}, "1D:1 1S:1 2S:152 3C:1", {"32.AK32.KQ432.Q2"}, "3H", kWestern + "n", "WesternCueNoStopper"},
    {"EasternBalancedNotrump", {}, "1H:1 2C:1 3C:151 P", {"K32.AJ432.Q32.K2", 13, 13}, "3NT", kEastern + "y", "EasternCueBalanced"},
    {"EasternSmallSingletonFourFourFourOne", {}, "1D:1 1S:1 2S:151 P", {"KJ32.2.AJ32.K432"}, "3C", kEastern + "n", "EasternCueUnbalanced"},
    {"EasternNoStopperFourCardMajor", {}, "1D:1 1S:1 2S:151 P", {"2.KQ32.AJ32.K432"}, "3H", kEastern + "n", "EasternCueUnbalanced"},
    {"EasternFiveCardMajorSingletonHonour", {}, "1H:1 2C:1 3C:151 P", {"K.AQJ32.Q432.432"}, "3D", kEastern + "n", "EasternCueUnbalanced"},
    {"RecueFifteen4NT", {}, "1H:1 2C:1 3C:152 P 4C:160 P", {"A32.K32.K432.A32", 15, 15}, "4NT", Chain(25), "EastWestRecue"},
    {"RecueSixteen6NT", {}, "1H:1 2C:1 3C:152 P 4C:160 P", {"A32.K32.K432.A32", 16, 16}, "6NT", Chain(25), "EastWestRecue"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(MinorTransfers, Convres2TopicsA, testing::ValuesIn(kTransferCases), test::TreeCaseName);
// The labels only have to be unique within one table, since the prefix separates the tables in the
// test names.
INSTANTIATE_TEST_SUITE_P(Hello, Convres2TopicsA, testing::ValuesIn(kHelloCases), test::TreeCaseName);
INSTANTIATE_TEST_SUITE_P(Relay, Convres2TopicsA, testing::ValuesIn(kRelayCases), test::TreeCaseName);
INSTANTIATE_TEST_SUITE_P(TwoSuiters, Convres2TopicsA, testing::ValuesIn(kTwoSuiterCases), test::TreeCaseName);
INSTANTIATE_TEST_SUITE_P(KingAsks, Convres2TopicsA, testing::ValuesIn(kKingCases), test::TreeCaseName);
INSTANTIATE_TEST_SUITE_P(GameTries, Convres2TopicsA, testing::ValuesIn(kGameTryCases), test::TreeCaseName);
// A new table has to get its own line here, because GoogleTest runs only the rows that some
// instantiation hands to the fixture.
INSTANTIATE_TEST_SUITE_P(Cues, Convres2TopicsA, testing::ValuesIn(kCueCases), test::TreeCaseName);

// The judged leaves ask first: every candidate undoubled, declared by the
// side's first bidder of its strain, default no call; an answer stands.
void ExpectCandidates(const test::CScriptedJudge::TQuestion& question, const std::vector<TCandidate>& expected)
{
    // This ASSERT leaves only the helper and not the calling test, but it keeps the loop from
    // indexing past a shorter list. Order counts in the comparison, so the expected list has to
    // follow the order in which the leaf offers its calls.
    ASSERT_EQ(question.m_candidates.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(question.m_candidates[i].m_call, expected[i].m_call);
        EXPECT_EQ(question.m_candidates[i].m_declarer, expected[i].m_declarer);
        EXPECT_EQ(question.m_candidates[i].m_doubled, 0);
        EXPECT_EQ(question.m_candidates[i].m_redoubled, 0);
    }
    // NO_CALL as the default lets the leaf notice that the judge had no answer and use its
    // counting rules, which is what the king and cue tables do.
    EXPECT_EQ(question.m_defaultCall, NO_CALL);
}

// Gives the judge answers that the counting rules don't give, so that a call can be traced to the
// judge. For the hand used here the tables show 7S or a pass, depending on the count.
TEST(Convres2TopicsAJudged, KingAsksWeighTheSlamsInTheSuitAndInNotrump)
{
    // North opened 1S and South asked with 5NT: spades by North, notrump
    // by South.
    const std::string sixSpades = "1S:1^S P 5NT:1^S P 6S:150^S P";
    {
        test::CScriptedJudge judge;
        // The row is built on the spot, with the label, call, path and leaf left empty because
        // WalkConvres2 doesn't use them. Only the auction, the hand and the judge's answer at the
        // end matter.
        const TWalk walk = WalkConvres2({"", {}, sixSpades, {"AQJ432.K32.K32.A"}, "", "", "", {FixedCall("7NT")}}, judge);
        EXPECT_EQ(walk.m_call, FixedCall("7NT"));
        ASSERT_EQ(judge.m_questions.size(), 1u);
        // The declarer follows from who first bid the strain for the side: North opened 1S, and
        // South's 5NT was the first notrump bid, although it was an ask. Both six-level contracts
        // are offered as well, since partner's 6S can still be left in.
        ExpectCandidates(judge.m_questions[0], {{FixedCall("6S"), NORTH, 0, 0},
                                                {FixedCall("6NT"), SOUTH, 0, 0},
                                                {FixedCall("7S"), NORTH, 0, 0},
                                                {FixedCall("7NT"), SOUTH, 0, 0}});
    }
    {
        // The judge keeps partner's six: pass it.
        test::CScriptedJudge judge;
        const TWalk walk = WalkConvres2({"", {}, sixSpades, {"AQJ432.K32.K32.A"}, "", "", "", {FixedCall("6S")}}, judge);
        // An answer that names the contract partner has just bid can't be bid again, so the leaf
        // has to turn 6S into a pass.
        EXPECT_EQ(walk.m_call, PASS);
    }
    {
        test::CScriptedJudge judge;
        const TWalk walk = WalkConvres2(
            {"", {}, "1S:1^S P 5NT:1^S P 6NT:150^S P", {"AQJ432.K32.K32.A"}, "", "", "", {FixedCall("7NT")}}, judge);
        // Without an answer the same row bids 7S, as the table of king asks shows, so 7NT comes
        // from the judge.
        EXPECT_EQ(walk.m_call, FixedCall("7NT"));
        ASSERT_EQ(judge.m_questions.size(), 1u);
        // Partner's answer is already 6NT, and only the two grand slams are weighed. The small
        // slams must be missing from the list, and the size check in the helper sees to that.
        ExpectCandidates(judge.m_questions[0], {{FixedCall("7S"), NORTH, 0, 0}, {FixedCall("7NT"), SOUTH, 0, 0}});
    }
}

// The counting rules bid 4NT with 15 points, as the table row RecueFifteen4NT shows. The answer
// 6NT therefore proves that the judge is asked first and that its word stands against the count.
TEST(Convres2TopicsAJudged, RepeatedCueWeighs4NTAnd6NT)
{
    test::CScriptedJudge judge;
    const TWalk walk = WalkConvres2(
        {"", {}, "1H:1 2C:1 3C:152 P 4C:160 P", {"A32.K32.K432.A32", 15, 15}, "", "", "", {FixedCall("6NT")}}, judge);
    EXPECT_EQ(walk.m_call, FixedCall("6NT"));
    ASSERT_EQ(judge.m_questions.size(), 1u);
    // Nobody of the side has bid notrump: South would declare.
    ExpectCandidates(judge.m_questions[0], {{FixedCall("4NT"), SOUTH, 0, 0}, {FixedCall("6NT"), SOUTH, 0, 0}});
}

// Partner has denied second-round control of a suit both hands may hold
// two cards of, and the own hand lacks its king: the slam chart decides,
// whatever the counts.
TEST(Convres2TopicsAJudged, DeniedControlOfAnOpenSuitGoesToTheSlamChart)
{
    // The judge is given no answers, so the route depends on the hand and on what partner has
    // denied.
    test::CScriptedJudge judge;
    // North opens 1S, South asks with 5NT, North's 6C shows the club king
    // and denies second-round control of hearts.
    test::CChartBench bench(test::DealerBeforeCalls(6));
    // The bench is made for six calls: the four set up here, then 6C and the pass after it. With
    // that number South is the next to call, and the dealer comes out as North. Calls added below
    // have to be counted there too.
    test::SetUpConvrespAuction(bench, {}, "1S:1^S P 5NT:1^S P");
    CMeaning answer;
    answer.m_shownStrains[CLUBS] = true;
    answer.m_keycardSuit = SPADES;
    // A value of -1 marks a control as denied. The auction text used in the tables has no such
    // entry here, so the answer is built by hand and made as a call with its code.
    answer.m_secondRoundControl[HEARTS] = -1;
    bench.mMakeCall(FixedCall("6C"), answer, MC_SPECIFIC_KING_ANSWER);
    bench.mMakeCalls("P");
    // Q2 of hearts is the point of the hand: two cards and no king in the suit partner has denied,
    // while diamonds and clubs are both headed by the king.
    bench.mSetHand(SOUTH, "AQJ432.Q2.K32.K2");
    bool recordPath = true;
    std::string path;
    {
        CConvres2Flowchart chart(bench.mSituation(SOUTH));
        chart.mRun(bench.m_context, recordPath, path);
        // Chain(20) has 21 characters, 20 times "n" and one "y", and the four letters of the
        // subtree make 25. The linked slam chart adds its own steps behind them, so the rest is
        // cut off.
        EXPECT_EQ(path.substr(0, 25), Chain(20) + "nnyn");
    }
    // With the heart king the same hand asks on.
    bench.mSetHand(SOUTH, "AQJ432.K2.K32.32");
    // A second chart is made after the hand has changed, and the first one ends with its block
    // before that. Now the heart king covers the denied suit, and the walk turns to "y" at the
    // last step and asks with 6D, the cheapest step over 6C.
    CConvres2Flowchart withKing(bench.mSituation(SOUTH));
    // The path still holds the first walk, so it is emptied before the second one, whose path is
    // compared whole.
    path.clear();
    EXPECT_EQ(withKing.mRun(bench.m_context, recordPath, path), FixedCall("6D"));
    EXPECT_EQ(path, Chain(20) + "nnyy");
}

// The codes as the registered charts set them: the transfer read by the
// notrump responses, its completion and the relay's answer read by the
// convention chart, each handed on to this chart's subtree.
struct TReadCase {
    // A row for auctions in which partner's last call carries no code of its own. The calls before
    // it may be given codes, so that one reading is tested at a time.
    const char* m_label;
    TSlots m_slots;
    const char* m_auction;  // the last call plain, read by the charts
    const char* m_hand;
    // This is checked before the call is, so a failing row shows whether the reading or the answer
    // went wrong.
    int m_code;  // partner's last code as read
    const char* m_call;
};

// Connects the two halves that the tables keep apart: the registered charts read a call and set
// its code, and that code has to lead the computing side into the right subtree. In "1NT:1 P 2S P"
// it is 2S that is left for the charts to read.
TEST(Convres2TopicsAReadByTheCharts, CodesLeadIntoTheSubtrees)
{
    const TReadCase cases[] = {
        {"Transfer", kSuperAcceptance, "1NT:1 P 2S P", "A32.KQ2.Q2.AJ432", MC_MINOR_SUIT_TRANSFER, "2NT"},
        {"Completion", kSayc, "1NT:1 P 2S:135 P 3C P", "32.K32.32.AQ5432", MC_MINOR_TRANSFER_COMPLETION, "P"},
        {"RelayAnswer", {}, "1C:1 P 1S:1 P 1NT:1=- P 2C:143 P 2D P", "AQ432.K32.432.32", MC_RELAY_TRANSFER_ANSWER, "2NT"},
    };
    for (const TReadCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        // No answers are given, so judged leaves fall back on their counting rules and the
        // expected calls don't depend on a simulation.
        test::CScriptedJudge judge;
        test::TConvrespBench setup(c.m_slots, c.m_auction);
        setup.m_bench.mSetHand(SOUTH, c.m_hand);
        CBiddingSituation& situation = setup.m_bench.mSituation(SOUTH);
        // Two calls back from South is partner's last call, with the opponent's pass in between.
        EXPECT_EQ(situation.mGetCallCodeBack2(), c.m_code);
        // The walk starts in Convresp because Convres2 doesn't apply by itself. The expected calls
        // agree with rows of the tables above, for instance 2NT as the super acceptance on
        // A32.KQ2.Q2.AJ432, so the way in through the first chart must end in the same leaves.
        const CComputeChart* convresp = CComputeChart::mFindChart("Convresp");
        // The registry lookup can come back empty, and the pointer is used on the next line, so
        // the test has to stop here in that case.
        ASSERT_NE(convresp, nullptr);
        ASSERT_TRUE(convresp->mApplies(situation, setup.m_bench.m_context));
        bool recordPath = false;
        std::string path;
        EXPECT_EQ(convresp->mCompute(situation, setup.m_bench.m_context, recordPath, path), test::CallFromText(c.m_call));
    }
}

} // namespace
