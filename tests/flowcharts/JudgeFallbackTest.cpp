// The calls the charts make where a node would have the simulation judge
// candidate contracts but no judgement comes back (thinking level 0, the
// default, or no layout fits the auction): one hand for every node that asks
// the judge in the auctions the engine bids, with the candidates it offers
// and the call its own counting rule then makes. A change to any of these
// fallbacks shows here.

#include "tests/flowcharts/AgreementCase.h"
#include "tests/support/ScriptedJudge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using test::kAcol;
using test::kSayc;
using test::kTwoOverOne;
using test::TSlots;

// The standard slots with one slot replaced, so these cases differ from the plain ones in the
// defence to 1NT alone.
const TSlots kCappelle = test::With(kSayc, {{"DEFENSE_TO_1NT", "CAPPELLETTI"}});
const TSlots kSmolen = test::With(kSayc, {{"SMOLEN", "IS_ON"}});

// One hand at one node. The table fills the fields by position, so a new field belongs at the end
// with a default, or every row has to change. The two vulnerability flags can be left off and are
// then false.
struct TFallbackCase {
    // Becomes the test's name, so it must be unique in the table and hold letters and digits only.
    std::string m_label;
    TSlots m_slots;
    std::string m_auction;     // before South's call
    // Spades, hearts, diamonds and clubs, divided by points; a dash stands for a void, as in
    // "A543.KT97.-.AQ654".
    std::string m_hand;
    // Repeats count: a node may offer the same call twice, as in "4C 4C 6NT", and the list must
    // show it twice.
    std::string m_candidates;  // of a judgement asked on the way, in order
    // Need not be one of the candidates. The notrump chooser's game band offers 3NT and 2NT and
    // then bids 3D, since the tree goes on when a node makes no call.
    std::string m_call;        // the call made without a judgement
    std::string m_chart;       // the chart that chooses it
    TSlots m_theirSlots;
    // Matters where a preempt is counted in tricks. The hand 73.AK53.A72.K654 passes partner's 3S
    // when neither side is vulnerable and raises to 4S when only North-South are.
    bool m_weVulnerable = false;
    bool m_theyVulnerable = false;
};

// Used by the test framework to print a failing case. Without it the parameter would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const TFallbackCase& c)
{
    return out << c.m_label;
}

// Returns the label unchanged, so a failure names the situation and not a row number.
std::string FallbackCaseName(const testing::TestParamInfo<TFallbackCase>& info)
{
    return info.param.m_label;
}

class JudgeFallback : public testing::TestWithParam<TFallbackCase> {};

// Sets up the auction with the turn at South, lets the bench choose a call while the judge gives
// no judgement, and then checks three things: that the node asked the expected question, which
// chart made the call, and the call itself.
TEST_P(JudgeFallback, TheNodeMakesItsOwnCallWithoutAJudgement)
{
    const TFallbackCase& c = GetParam();
    // Counts back from South, so that the auction text needs no dealer. Two calls, "3S P", put the
    // deal with North; five, "1H 1S P 2S 3C", go once round the table and one seat further, to
    // East.
    test::CChartBench bench(test::DealerBeforeCalls(test::CountCalls(c.m_auction)));
    // Both sides are set before the auction is made and the hand is given, so that every later
    // step sees the final vulnerability.
    bench.m_table.m_vulnerability[NORTH_SOUTH] = c.m_weVulnerable;
    bench.m_table.m_vulnerability[EAST_WEST] = c.m_theyVulnerable;
    // Takes the slots of both sides, because the opponents' calls are read by their own system.
    // The helper leaves South to act.
    test::SetUpSouthToRespond(bench, c.m_slots, c.m_auction, c.m_theirSlots);
    bench.mSetHand(SOUTH, c.m_hand);
    // Answers every question with its default: no judgement.
    test::CScriptedJudge judge;
    // The bench picks the chart here, unlike the tests that look a chart up by name. A change in
    // which chart applies therefore shows up as well as a change in the tree.
    const test::CChartBench::TChosen chosen = bench.mChoose(SOUTH);
    // The candidates are written like an auction and read by the same parser, but they are only a
    // list of calls and no bidding order is implied: "3S 4S 6S 7S" are alternatives.
    const std::vector<TCall> expected = test::AuctionFromText(c.m_candidates);
    // One list for each question, in the order asked, with the candidates in the order the node
    // offered them.
    std::vector<std::vector<TCall>> asked;
    for (const auto& question : judge.m_questions) {
        asked.emplace_back();
        for (const TCandidate& candidate : question.m_candidates)
            asked.back().push_back(candidate.m_call);
    }
    // The expected list may match any of the questions, as other nodes can ask before or after the
    // one being tested. The match itself is exact: the same calls, in the same order, with the
    // same repeats. On failure all the lists are printed, which shows what the nodes offer now.
    EXPECT_NE(std::find(asked.begin(), asked.end(), expected), asked.end())
        << "asked " << testing::PrintToString(asked);
    // Checked apart from the call, since another chart could reach the same call by a different
    // rule and hide that the tested node is no longer used.
    EXPECT_EQ(chosen.m_chart, c.m_chart);
    EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call));
}

// clang-format off
const TFallbackCase kCases[] = {
    // Constr1
    {"ThinkAboutSixOverPartnersGame", kSayc, "2C P 2D P 3D P 3S P 3NT P", "T97653.87.62.AJ5", "3NT 6NT", "4S", "Constr1", kSayc},
    {"ThinkAboutSixOverTheirBid", kSayc, "1D P 1S 2C 2D 3C 3NT 4C", "AJ8.AT52.AQ953.J", "4C 4C 6NT", "P", "Constr1", kSayc},
    {"CheckJudgmentGoesOnWithTheTree", kSayc, "1H 1S P 2S 3C", "AKJT83.K5.JT9.J9", "3C 3C 3S 4S 5S 6S 7S", "3S", "Constr1", kSayc},
    {"MajorFit1ByThePoints", kSayc, "1D 1H 1S 2H P 3H 3S P", "KJ5.Q8.AQT3.J875", "4S 3S", "P", "Constr1", kSayc},
    {"NotrumpChooserSlamBand", kSayc, "P 1D P 1H P 1S P", "AJ5.AT64.K6.A832", "3NT 6NT 7NT", "3NT", "Constr1", kSayc},
    {"NotrumpChooserGameBand", kSayc, "P 1C P 1H P 3C P", "T954.AQT3.KJ94.6", "3NT 2NT", "3D", "Constr1", kSayc},
    {"SacrificePassoutDefends", kSayc, "P 1S 1NT P 4H 4S P P 5H P P", "9.T96.QT543.QJT3", "5H 5H", "X", "Constr1", kSayc},
    {"SacrificeDirectDefends", kSayc, "P 1D 2C X 2S 3H P 4H 5C", "A9.KT94.AKQ98.76", "5C 5C 5H 6H 7H", "X", "Constr1", kSayc},
    {"SacrificePassout2ByTheCount", kSayc, "P P P 1H P 2C P 2D 2S 4H 4S P P", "6.Q653.AJ2.KJT65", "4S 5H 6H 7H", "P", "Constr1", kSayc},
    {"SacrificeDirect2ByTheCount", kSayc, "P P P 1H P 1S 2C 2D 3C 3H P 4H 5C", "AQ94.T98765.2.J3", "5C 5C 5H 6H 7H", "5H", "Constr1", kSayc},
    {"OurSacrificeDeclined", kSayc, "P P 1S X 2S 3S P 4H", "872.T92.QT75.KJ8", "4H 4H", "P", "Constr1", kSayc},
    {"Constr2PenaltyDoubleByTheTricks", kSayc, "1C P 1S 1NT 2S 3H P 3NT P P", "KT93.T4.QT73.T83", "3NT 3NT", "X", "Constr1", kSayc},
    {"PreferenceWithNotrump", kSayc, "P 1D P 1H P 1S P", "T76.AK65.Q4.9863", "1NT 2D 1S", "1NT", "Constr1", kSayc},
    {"PreferenceBetweenPartnersSuits", kSayc, "1S P 2D P 2H P", "J4.AT6.KQJ5.T976", "2S 2H", "2S", "Constr1", kSayc},
    // OpenRbd
    {"SingleRaiseInvitesOnSixteen", kSayc, "1S 2H 2S P", "Q9873.A852.A8.A5", "4S 3S", "3S", "OpenRbd", kSayc},
    {"OneSuitOverOneSuitJumpRaise", kSayc, "1C 1H 1S P", "A543.KT97.-.AQ654", "4S 3S", "3S", "OpenRbd", kSayc},
    {"OldLimitRaiseAcceptedOnFifteen", kSayc, "1S 2D 3S P", "AQJ732.A7.4.J752", "3S 4S", "4S", "OpenRbd", kSayc},
    {"NotrumpInvitationAcceptedAboveTheMinimum", kSayc, "P P 1NT P 2NT P", "Q765.AK94.AK4.85", "2NT 3NT", "3NT", "OpenRbd", kSayc},
    // Slam
    {"FinalContractAfterCueBids", kSayc, "P 1S P 2NT P 3C P 4S P 5C P 5H P 6C P", "K982.A7.QJ3.K943", "6S 7S 6NT 7NT", "6S", "Slam", kSayc},
    {"SlamInTheSuitAfterBlackwood", kSayc, "P 1NT P 2H P 2S P 3H P 4H P 4NT P 5S P", "KQJ942.KJ7542.-.2", "6C 6D 6H 6S", "6H", "Slam", kSayc},
    {"AllAcesAsksForKings", kSayc, "1H P 1S P 3H P 4NT P 5H P", "AQ972.KJ2.AKJ2.9", "7H 6H", "5NT", "Slam", kSayc},
    // Stayman
    {"GameOrInvitationByHcp", kSayc, "P 1NT P 2C 2H P P", "A754.7.A83.86432", "2NT 3NT", "2NT", "Stayman", kSayc},
    {"NotrumpSlamByTheBands", kSayc, "P 1NT P 2C P 2H P", "AJ52.K.A942.A742", "3NT 6NT", "4NT", "Stayman", kSayc},
    // RespNT
    {"OvercallOfPartners2NTDoubledByTheTricks", kSayc, "P P 2S 2NT 4S", "-.Q73.KQT43.Q9532", "4S 4S", "P", "RespNT", kSayc},
    {"OvercallOfPartners2NTWith3NTOpen", kSayc, "2H 2NT 3H", "3.J3.T73.QJ98754", "3NT 3H 3H", "P", "RespNT", kSayc},
    {"GameOver2NTByThreeHcp", kSayc, "P P 2NT P", "T52.962.J872.T98", "2NT 3NT", "P", "RespNT", kSayc},
    {"NotrumpRaiseByTheBands", kSayc, "2NT P", "A6.943.K9865.J52", "3NT 6NT", "3NT", "RespNT", kSayc},
    // Convresp
    {"JacobySixCardGameOverOneNotrump", kSayc, "P P P 1NT P 2H P 2S P", "AK7643.843.A8.72", "4S 3S", "4S", "Convresp", kSayc},
    {"JacobyFiveCardNotrumpGameOverOneNotrump", kSayc, "P P 1NT P 2H P 2S P", "AKQ73.2.J5.87432", "3NT 2NT", "3C", "Convresp", kSayc},
    {"JacobySlamByHcp", kSayc, "1NT P 2D P 2H P", "KJ8.K9872.AQ5.Q5", "3NT 6H 6NT 7H 7NT", "3NT", "Convresp", kSayc},
    {"JacobySixCardOverTwoNotrump", kSayc, "P 2S 2NT P 3D P 3H P", "987.J986532.T9.K", "4H 3H", "P", "Convresp", kSayc},
    {"JacobyFiveCardOverTwoNotrump", kSayc, "2NT P 3D P 3H P", "JT5.JT986.K95.64", "4H 3H", "3NT", "Convresp", kSayc},
    {"SmolenTransferToTheSixCardMajor", kSmolen, "1NT P 2C P 2D P 3H P 3NT P", "KQJ754.AJ54.32.4", "3NT 4H 4S", "4H", "Convresp", kSmolen},
    // Others
    {"SoloSacrificeByTheLengths", kSayc, "P 1D 2C 2H P 2S 5C X P P", "8.984.K7.AKJ9652", "5C 5D 5H 5S 5NT", "P", "Solo", kSayc},
    {"ForcedMinorGameByTwentyEightPoints", kSayc, "1C P 1D P 2H P", "764.5.QJ62.Q8765", "5C 3C", "3C", "Forced", kSayc},
    {"Forc1NTNotrumpRebidByHcp", kTwoOverOne, "P P 1H P 1NT P", "J2.AKJ76.K6.AJ95", "2NT 3NT", "2NT", "Forc1NT", kTwoOverOne},
    {"DblRebidPassesPartnersAnswer", kSayc, "1NT X P 2C P", "AT94.AK92.T86.AJ", "2D 2H 2S 2C", "P", "DblRebid", kSayc},
    {"CappelleGameByFifteenPoints", kCappelle, "P P P 1NT 2D 2H 3S P", "T9875.AK54.A72.7", "3S 4S", "P", "Cappelle", kCappelle},
    // RespSuit
    {"GameOverAMajorPreemptOnThreeTrumps", kSayc, "3S P", "AT4.752.A84.Q932", "3S 4S 6S 7S", "4S", "RespSuit", kSayc},
    // Partner's three-level preempt is counted at the five tricks it is
    // opened on (six vulnerable against not) even where its reading shows
    // none: game short in his major on four quick tricks, or three and a
    // half with a doubleton honour; eleven tricks in his minor without the
    // stoppers for 3NT.
    {"GameOverAMajorPreemptOnADoubletonHonour", kSayc, "3S P", "AQ.AJ5.J972.A643", "3S 4S 6S 7S", "4S", "RespSuit", kSayc},
    {"GameOverAMajorPreemptOnFourQuickTricks", kSayc, "3S P", "73.AKQ53.AQ7.K54", "3S 4S 6S 7S", "4S", "RespSuit", kSayc},
    {"MajorPreemptPassedOnThreeAndAHalfQuickTricks", kSayc, "3S P", "73.AK53.A72.K654", "3S 4S 6S 7S", "P", "RespSuit", kSayc},
    {"GameOverAVulnerablePreemptOnThreeAndAHalf", kSayc, "3S P", "73.AK53.A72.K654", "3S 4S 6S 7S", "4S", "RespSuit", kSayc, true, false},
    {"NotrumpBeforeElevenTricksInTheMinor", kAcol, "3C P", "Q65.A.AQJ7432.A8", "3C 5C 6C 7C 3NT", "3NT", "RespSuit", kAcol},
    {"MinorGameOverAPreemptWithoutAStopper", kSayc, "3D P", "AKQJT.AK65.Q76.K", "3D 5D 6D 7D", "5D", "RespSuit", kSayc},
    {"ThreeNotrumpOverAMinorPreempt", kSayc, "3C P", "QJ3.AKJ72.K5.A53", "3C 5C 6C 7C 3NT", "3NT", "RespSuit", kSayc},
    {"MinorPreemptPassedWithoutStoppers", kSayc, "P 3C P", "A94.QJ982.J98.A4", "3C 5C 6C 7C 3NT", "P", "RespSuit", kSayc},
    {"MinorPreemptOvercalled", kSayc, "P 3C 3D", "AJT4.Q75.Q654.53", "3D 3D 3NT 4C 5C 6C 7C", "P", "RespSuit", kSayc},
    {"MajorPreemptOvercalled", kSayc, "3S 4D", "Q8.AQ9732.3.K642", "4S 6S 7S 4D 4D", "P", "RespSuit", kSayc},
    {"OwnLongSuitOverAPreempt", kSayc, "3H P", "AKQJT9876.A.32.2", "6S 4S 6H 4H", "4S", "RespSuit", kSayc},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Charts, JudgeFallback, testing::ValuesIn(kCases), FallbackCaseName);

} // namespace
