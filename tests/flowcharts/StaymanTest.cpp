// The Stayman chart: South asked with Stayman 2C over North's 1NT (16-18,
// so partner's minimum P is 16 total points) and chooses the next call, or
// says what it shows.

#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Stayman/Stayman.h"
#include "flowcharts/frame/ChartHalves.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using test::TSlots;

// North's 1NT: 16-18 HCP, 16-19 points, balanced.
CMeaning OneNotrump()
{
    CMeaning meaning;
    meaning.m_hcpRange = TRange(16, 18);
    meaning.m_tpRange = TRange(16, 19);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        meaning.m_lengthRanges[s] = TRange(2, 5);
    meaning.m_shownStrains[NOTRUMP] = true;
    return meaning;
}

// North's answer to Stayman: a four-card major, or none.
CMeaning Answer(TCall call)
{
    CMeaning meaning;
    if (call == BID(2, HEARTS) || call == BID(2, SPADES)) {
        meaning.m_lengthRanges[BID_STRAIN(call)].m_min = 4;
    } else if (call == BID(2, DIAMONDS) || call == BID(2, NOTRUMP)) {
        meaning.m_lengthRanges[HEARTS].m_max = 3;
        meaning.m_lengthRanges[SPADES].m_max = 3;
    }
    return meaning;
}

// Dealer North: 1NT, East, South's 2C (Stayman unless another code is
// given), West, North's answer, then natural calls.
void MakeStaymanAuction(test::CChartBench& bench, const std::string& auction, int twoClubsCode = MC_STAYMAN)
{
    std::istringstream words(auction);
    std::vector<std::string> calls;
    for (std::string word; words >> word;)
        calls.push_back(word);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const TCall call = test::CallFromText(calls[i]);
        if (i == 0)
            bench.mMakeCall(call, OneNotrump(), MC_OPENING_BID);
        else if (i == 2)
            bench.mMakeCall(call, CMeaning(), twoClubsCode);
        else if (i == 4)
            bench.mMakeCall(call, Answer(call), MC_STAYMAN_ANSWER);
        else
            test::MakeNaturalCalls(bench, calls[i]);
    }
}

const TSlots kSmolen = {{"SMOLEN", "IS_ON"}};
const TSlots kExtended = {{"RESPONSE_OF_2C_TO_1NT", "EXTENDED_STAYMAN"}};

TEST(StaymanChart, IsRegisteredWithTwentySevenNodesAllReachable)
{
    const CTreeView& tree = CStaymanFlowchart::kTree.mView();
    test::ExpectRegistered("Stayman", 38000, 24000, "Rebidding After a Response to Stayman 2C", tree);
    test::ExpectTreeShape(tree, 14, 12, 1);
    const TNodeInfo& link = tree.mNodes()[tree.mFind("NewFlowchart")];
    EXPECT_EQ(link.m_linkTarget, "Constr1");
}

TEST(StaymanChart, AppliesOnlyAfterTheOwnStaymanTwoClubsAndTheAnswer)
{
    struct TCase {
        const char* m_label;
        const char* m_auction;
        int m_code;
        bool m_applies;
    };
    const TCase cases[] = {
        {"AfterTheAnswer", "1NT P 2C P 2D P", MC_STAYMAN, true},
        {"AfterAnInterferedAnswer", "1NT P 2C X XX P", MC_STAYMAN, true},
        {"ThreeCalls", "1NT P 2C", MC_STAYMAN, false},
        {"NaturalTwoClubs", "1NT P 2C P 2D P", MC_SIMPLE_OVERCALL, false},
        {"MinorSuitStayman", "1NT P 2C P 2D P", MC_MINOR_SUIT_STAYMAN, false},
        {"OwnLastCallNotTwoClubs", "1NT P 2D P 2H P", MC_STAYMAN, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::CChartBench bench;
        MakeStaymanAuction(bench, c.m_auction, c.m_code);
        CStaymanSnapshot snapshot(bench.mAuctionSituation(bench.m_table.mSeatToAct()));
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies);
    }
}

TEST(StaymanChart, PartnerDeniesAMajorWithTwoDiamondsOrExtendedStaymansTwoNotrump)
{
    struct TCase {
        const char* m_answer;
        TSlots m_slots;
        bool m_denied;
    };
    const TCase cases[] = {
        {"2D", kSmolen, true},
        {"2H", kSmolen, false},
        {"2D", kExtended, false},
        {"2NT", kExtended, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_answer);
        test::CChartBench bench;
        bench.mSetSlots(NORTH_SOUTH, {});
        for (const auto& [slot, value] : c.m_slots)
            bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
        MakeStaymanAuction(bench, std::string("1NT P 2C P ") + c.m_answer + " P");
        CStaymanSnapshot snapshot(bench.mAuctionSituation(SOUTH));
        snapshot.mPrepare(bench.m_context);
        EXPECT_EQ(snapshot.m_partnerDeniedMajor, c.m_denied);
    }
}

// South's call after the auction, with its path.
struct TStaymanCase {
    std::string m_label;
    std::string m_auction;
    std::string m_hand;
    std::string m_call;
    std::string m_path;
    TSlots m_slots = {};
    std::optional<int> m_totalPoints = {};
    std::optional<int> m_hcp = {};
    std::vector<TCall> m_judgeAnswers = {};
};

std::ostream& operator<<(std::ostream& out, const TStaymanCase& c)
{
    return out << c.m_label;
}

std::string CaseName(const testing::TestParamInfo<TStaymanCase>& info)
{
    return info.param.m_label;
}

class StaymanTree : public testing::TestWithParam<TStaymanCase> {};

TEST_P(StaymanTree, ChoosesTheCallByItsPath)
{
    const TStaymanCase& c = GetParam();
    test::CScriptedJudge judge;
    judge.m_answers.assign(c.m_judgeAnswers.begin(), c.m_judgeAnswers.end());
    test::CChartBench bench;
    for (const auto& [slot, value] : c.m_slots)
        bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
    MakeStaymanAuction(bench, c.m_auction);
    ASSERT_EQ(bench.m_table.mSeatToAct(), SOUTH);
    bench.mSetHand(SOUTH, c.m_hand);
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    test::THandWords{c.m_totalPoints, c.m_hcp}.mApply(situation);
    // The partnership ranges follow the own points.
    situation.mGetPartnershipPoints().m_min = situation.mGetPartnerShownPoints().m_min + situation.mTotalPoints();
    situation.mGetPartnershipHcp().m_min = situation.mGetPartnerShownHcp().m_min + situation.mHcp();
    bool recordPath = true;
    std::string path;
    const TCall call = CComputeChart::mFindChart("Stayman")->mCompute(situation, bench.m_context, recordPath, path);
    EXPECT_EQ(call, test::CallFromText(c.m_call));
    EXPECT_EQ(path, c.m_path);
}

const std::string kDenied = "1NT P 2C P 2D P";

// clang-format off
const TStaymanCase kSmolenCases[] = {
    // Five spades and four hearts: Smolen's 3H from 26 points together.
    {.m_label = "FiveFourAtTwentySix", .m_auction = kDenied, .m_hand = "KQ432.QJ32.32.32", .m_call = "3H",
     .m_path = "y", .m_slots = kSmolen, .m_totalPoints = 10, .m_hcp = 8},
    {.m_label = "FiveFourNotAtTwentyFive", .m_auction = kDenied, .m_hand = "KQ432.QJ32.32.32", .m_call = "2S",
     .m_path = "nnnnnn", .m_slots = kSmolen, .m_totalPoints = 9, .m_hcp = 8},
    // Six spades and four hearts: 24 are enough.
    {.m_label = "SixFourAtTwentyFour", .m_auction = kDenied, .m_hand = "KQ5432.QJ32.32.2", .m_call = "3H",
     .m_path = "y", .m_slots = kSmolen, .m_totalPoints = 8},
    // Five hearts and four spades: 3S.
    {.m_label = "FourSpadesFiveHearts", .m_auction = kDenied, .m_hand = "QJ32.KQ432.32.32", .m_call = "3S",
     .m_path = "y", .m_slots = kSmolen, .m_totalPoints = 10},
};

const TStaymanCase kLeafCases[] = {
    // Weak with both majors: hearts on equal lengths.
    {.m_label = "WeakMajorEqualLengthsHearts", .m_auction = kDenied, .m_hand = "J5432.Q5432.2.32", .m_call = "2H",
     .m_path = "nnnnyy", .m_totalPoints = 6},
    {.m_label = "WeakMajorLongerSpades", .m_auction = kDenied, .m_hand = "J5432.Q432.32.32", .m_call = "2S",
     .m_path = "nnnnyy", .m_totalPoints = 6},
    // A six-card major goes to the constructive chart, which finds the
    // spade fit with 22 points together and invites through 2S: over 2D
    // the jump is the game force.
    {.m_label = "SixCardMajorGoesToTheConstructiveChart", .m_auction = kDenied, .m_hand = "J65432.Q432.2.32",
     .m_call = "2S", .m_path = "nnynn" "nnnnnynnynn", .m_totalPoints = 6},
    // Weak without a five-card major: 2D only when 2D is the cheapest bid.
    {.m_label = "WeakTwoDiamondsAfterTheDoubleOfTwoClubs", .m_auction = "1NT P 2C X P P", .m_hand = "J32.J32.Q432.432",
     .m_call = "2D", .m_path = "nnnnyn"},
    {.m_label = "WeakPassAfterTwoDiamonds", .m_auction = kDenied, .m_hand = "J32.J32.Q432.432", .m_call = "P",
     .m_path = "nnnnyn"},
    // Slam values in the minors: 3D on equal lengths.
    {.m_label = "ThreeOfAMinorEqualLengthsDiamonds", .m_auction = kDenied, .m_hand = "2..AKQ432.AQJ432",
     .m_call = "3D", .m_path = "nnnnnyy"},
    // Game with five hearts: 3H, or a double once the opponents are above it.
    {.m_label = "StrongFiveHearts", .m_auction = kDenied, .m_hand = "A2.KQ432.K32.432", .m_call = "3H",
     .m_path = "nnnnnynn"},
    {.m_label = "StrongDoublesAboveThreeOfTheMajor", .m_auction = "1NT P 2C P 2D 3S", .m_hand = "A2.KQ432.K32.432",
     .m_call = "X", .m_path = "nnnnnynn"},
    {.m_label = "StrongDoublesAboveThreeNotrump", .m_auction = "1NT P 2C P 2D 4C", .m_hand = "A32.KQ3.K432.Q32",
     .m_call = "X", .m_path = "nnnnnynn"},
    // An invitation: 2NT with 8 HCP.
    {.m_label = "MediumTwoNotrump", .m_auction = kDenied, .m_hand = "K32.Q432.K32.J32", .m_call = "2NT",
     .m_path = "nnnnnn", .m_hcp = 8},
    // Extended Stayman with the fit: pass below 26, 4C from 32.
    {.m_label = "ExtendedStaymanPassesInTheFit", .m_auction = "1NT P 2C P 2H P", .m_hand = "K32.Q432.J32.432",
     .m_call = "P", .m_path = "nnyny", .m_slots = kExtended, .m_totalPoints = 8},
    {.m_label = "ExtendedStaymanGameInTheFit", .m_auction = "1NT P 2C P 2H P", .m_hand = "K32.Q432.AJ2.432",
     .m_call = "4H", .m_path = "nnyny", .m_slots = kExtended, .m_totalPoints = 10},
    {.m_label = "ExtendedStaymanSlamTryInTheFit", .m_auction = "1NT P 2C P 2H P", .m_hand = "A32.KQ32.AQ2.K32",
     .m_call = "4C", .m_path = "nnyny", .m_slots = kExtended, .m_totalPoints = 16},
};

// Without a judgement the point counts decide: game from 25 - P = 9 HCP,
// a notrump slam try from 31 - P = 15, then the bands of 4NT, 6NT, 5NT
// and 7NT.
const TStaymanCase kJudgementCases[] = {
    {.m_label = "NoJudgementGameAtNine", .m_auction = kDenied, .m_hand = "K32.Q432.K32.Q32", .m_call = "3NT",
     .m_path = "nnnnnynn", .m_hcp = 9},
    {.m_label = "NoJudgementInviteAtEight", .m_auction = kDenied, .m_hand = "K32.Q432.K32.Q32", .m_call = "2NT",
     .m_path = "nnnnnn", .m_hcp = 8},
    {.m_label = "NoJudgementFourNotrumpAtFifteen", .m_auction = kDenied, .m_hand = "AK2.K432.K32.Q32", .m_call = "4NT",
     .m_path = "nnnnnyny", .m_hcp = 15},
    {.m_label = "NoJudgementSixNotrumpAtSeventeen", .m_auction = kDenied, .m_hand = "AK2.K432.K32.Q32",
     .m_call = "6NT", .m_path = "nnnnnyny", .m_hcp = 17},
    {.m_label = "NoJudgementFiveNotrumpAtNineteen", .m_auction = kDenied, .m_hand = "AK2.K432.K32.Q32",
     .m_call = "5NT", .m_path = "nnnnnyny", .m_hcp = 19},
    {.m_label = "NoJudgementSevenNotrumpAtTwentyOne", .m_auction = kDenied, .m_hand = "AK2.K432.K32.Q32",
     .m_call = "7NT", .m_path = "nnnnnyny", .m_hcp = 21},
    // The judge's game decision overrides the count both ways.
    {.m_label = "JudgedGame", .m_auction = kDenied, .m_hand = "K32.Q432.K32.Q32", .m_call = "3NT",
     .m_path = "nnnnnynn", .m_hcp = 8, .m_judgeAnswers = {BID(3, NOTRUMP)}},
    {.m_label = "JudgedInvitation", .m_auction = kDenied, .m_hand = "K32.Q432.K32.Q32", .m_call = "2NT",
     .m_path = "nnnnnn", .m_hcp = 10, .m_judgeAnswers = {BID(2, NOTRUMP)}},
    // Both halves of partner's range agree on 6NT; or the upper half wants
    // 6NT and the lower 3NT: a quantitative 4NT.
    {.m_label = "JudgedSlam", .m_auction = kDenied, .m_hand = "AK2.K432.K32.Q32", .m_call = "6NT",
     .m_path = "nnnnnyny", .m_hcp = 14, .m_judgeAnswers = {BID(6, NOTRUMP), BID(6, NOTRUMP)}},
    {.m_label = "JudgedQuantitativeRaise", .m_auction = kDenied, .m_hand = "AK2.K432.K32.Q32", .m_call = "4NT",
     .m_path = "nnnnnyny", .m_hcp = 14, .m_judgeAnswers = {BID(3, NOTRUMP), BID(6, NOTRUMP)}},
    // The halves disagree the other way: the count decides (14 < 15).
    {.m_label = "JudgedHalvesDisagree", .m_auction = kDenied, .m_hand = "AK2.K432.K32.Q32", .m_call = "3NT",
     .m_path = "nnnnnynn", .m_hcp = 14, .m_judgeAnswers = {BID(6, NOTRUMP), BID(3, NOTRUMP)}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Smolen, StaymanTree, testing::ValuesIn(kSmolenCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Leaves, StaymanTree, testing::ValuesIn(kLeafCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Judgement, StaymanTree, testing::ValuesIn(kJudgementCases), CaseName);

// The game judgement asks about 2NT and 3NT with partner at his minimum;
// the slam judgement about 3NT and 6NT (or 6NT and 7NT) against each half
// of his range, partner declaring.
TEST(StaymanJudgement, AsksAboutPartnersMinimumAndTheHalvesOfHisRange)
{
    struct TCase {
        int m_hcp;
        std::vector<TRange> m_partnerHcp;
        std::vector<std::vector<TCall>> m_candidates;
    };
    const TCall twoNotrump = BID(2, NOTRUMP);
    const TCall threeNotrump = BID(3, NOTRUMP);
    const TCall sixNotrump = BID(6, NOTRUMP);
    const TCall sevenNotrump = BID(7, NOTRUMP);
    const TCase cases[] = {
        {9, {TRange(16, 16)}, {{twoNotrump, threeNotrump}}},
        {14, {TRange(16, 16), TRange(17, 18)}, {{threeNotrump, sixNotrump}, {threeNotrump, sixNotrump}}},
        {18, {TRange(16, 16), TRange(17, 18)}, {{sixNotrump, sevenNotrump}, {sixNotrump, sevenNotrump}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_hcp);
        test::CScriptedJudge judge;
        test::CChartBench bench;
        MakeStaymanAuction(bench, kDenied);
        bench.mSetHand(SOUTH, "AK2.K432.K32.Q32");
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        situation.mHcp() = c.m_hcp;
        situation.mGetPartnershipHcp().m_min = 16 + c.m_hcp;
        CStaymanFlowchart chart(situation);
        bool recordPath = false;
        std::string path;
        chart.mRun(bench.m_context, recordPath, path);
        std::vector<TRange> partnerHcp;
        std::vector<std::vector<TCall>> candidates;
        for (const test::CScriptedJudge::TQuestion& question : judge.m_questions) {
            EXPECT_EQ(question.m_seat, SOUTH);
            EXPECT_EQ(question.m_defaultCall, NO_CALL);
            partnerHcp.push_back(question.m_partnerHcp);
            candidates.emplace_back();
            for (const TCandidate& candidate : question.m_candidates) {
                candidates.back().push_back(candidate.m_call);
                EXPECT_EQ(candidate.m_declarer, NORTH);
                EXPECT_EQ(candidate.m_doubled, 0);
                EXPECT_EQ(candidate.m_redoubled, 0);
            }
        }
        EXPECT_EQ(partnerHcp, c.m_partnerHcp);
        EXPECT_EQ(candidates, c.m_candidates);
        EXPECT_EQ(chart.m_judgedCall, NO_CALL);
    }
}

// South's call read by the Stayman chart.
struct TStaymanReading {
    std::string m_label;
    std::string m_auction;
    std::string m_call;
    int m_code;
    int m_secondCode = 0;
    bool m_gameForcing = false;
    std::vector<std::string> m_alternatives = {};
    TSlots m_slots = {};
    bool m_forcing = false;
};

std::ostream& operator<<(std::ostream& out, const TStaymanReading& c)
{
    return out << c.m_label;
}

std::string ReadingName(const testing::TestParamInfo<TStaymanReading>& info)
{
    return info.param.m_label;
}

class StaymanReading : public testing::TestWithParam<TStaymanReading> {};

TEST_P(StaymanReading, ShowsWhatTheCallHolds)
{
    const TStaymanReading& c = GetParam();
    test::CChartBench bench;
    for (const auto& [slot, value] : c.m_slots)
        bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
    MakeStaymanAuction(bench, c.m_auction);
    CStaymanSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    const CEngineCallInfo reading = snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context);
    EXPECT_EQ(test::ReadingText(reading),
              (test::TReadingText{c.m_code, c.m_secondCode, c.m_forcing, c.m_gameForcing, c.m_alternatives}));
}

// clang-format off
const TStaymanReading kReadingCases[] = {
    {.m_label = "SmolenThreeHearts", .m_auction = kDenied, .m_call = "3H", .m_code = 59, .m_secondCode = 88,
     .m_alternatives = {"TP 10-37 H 4-13 S 5-13 shown S"}, .m_slots = kSmolen},
    // Over the 2D denial the jump is the game force with five (25 HCP
    // together, the tree's test); the constructive chart invites with a
    // six-card major through two of it.
    {.m_label = "ThreeHeartsWithoutSmolen", .m_auction = kDenied, .m_call = "3H", .m_code = 2, .m_gameForcing = true,
     .m_alternatives = {"HCP 9-37 H 5-13 shown H"}},
    {.m_label = "Pass", .m_auction = kDenied, .m_call = "P", .m_code = 0, .m_alternatives = {"HCP 0-6"}},
    // The invitation by high cards, or by 26 points with fewer.
    {.m_label = "TwoNotrumpShowsTheOtherMajor", .m_auction = "1NT P 2C P 2H P", .m_call = "2NT", .m_code = 8,
     .m_alternatives = {"HCP 7-8 H 0-3 S 4-13", "TP 10-37 HCP 0-8 H 0-3 S 4-13"}},
    {.m_label = "ThreeNotrump", .m_auction = kDenied, .m_call = "3NT", .m_code = 8,
     .m_alternatives = {"HCP 9-37"}},
    // 3C counts partner's shown HCP (25 - 16), 3D is a fixed 10.
    {.m_label = "ThreeClubs", .m_auction = "1NT P 2C P 2S P", .m_call = "3C", .m_code = 2, .m_gameForcing = true,
     .m_alternatives = {"HCP 9-37 C 5-13 S 0-3 shown C"}},
    {.m_label = "ThreeDiamonds", .m_auction = "1NT P 2C P 2S P", .m_call = "3D", .m_code = 2, .m_gameForcing = true,
     .m_alternatives = {"HCP 10-37 D 5-13 S 0-3 shown D"}},
    {.m_label = "FourClubsGerber", .m_auction = kDenied, .m_call = "4C", .m_code = 16, .m_secondCode = 16,
     .m_alternatives = {""}},
    // As written, 6NT shows fewer HCP than 5NT.
    {.m_label = "FourNotrump", .m_auction = kDenied, .m_call = "4NT", .m_code = 8, .m_alternatives = {"HCP 15-37"}},
    {.m_label = "FiveNotrump", .m_auction = kDenied, .m_call = "5NT", .m_code = 8, .m_alternatives = {"HCP 19-37"}},
    {.m_label = "SixNotrump", .m_auction = kDenied, .m_call = "6NT", .m_code = 8, .m_alternatives = {"HCP 17-37"}},
    {.m_label = "SevenNotrump", .m_auction = kDenied, .m_call = "7NT", .m_code = 8, .m_alternatives = {"HCP 21-37"}},
    // Extended Stayman's three-level answer lowers the slam bands by one.
    {.m_label = "FourNotrumpAfterThreeLevelAnswer", .m_auction = "1NT P 2C P 3C P", .m_call = "4NT", .m_code = 8,
     .m_alternatives = {"HCP 14-37"}, .m_slots = kExtended},
    {.m_label = "DoubleHasNoHandType", .m_auction = "1NT P 2C P 2D 2H", .m_call = "X", .m_code = 0},
    {.m_label = "ExtendedRedoubleStatesNothing", .m_auction = "1NT P 2C X P P", .m_call = "XX", .m_code = 0,
     .m_alternatives = {""}, .m_slots = kExtended},
    {.m_label = "ExtendedPassOfTwoHearts", .m_auction = "1NT P 2C P 2H P", .m_call = "P", .m_code = 0,
     .m_alternatives = {"TP 0-7 H 4-13 shown H"}, .m_slots = kExtended},
    {.m_label = "ExtendedFourSpades", .m_auction = "1NT P 2C P 2S P", .m_call = "4S", .m_code = 0,
     .m_alternatives = {"TP 8-37 S 4-13 shown S"}, .m_slots = kExtended},
    {.m_label = "ForumDCheapestMajor", .m_auction = kDenied, .m_call = "2H", .m_code = 0,
     .m_alternatives = {"HCP 7-37 H 5-5"}, .m_slots = {{"BIDDING_SYSTEM", "FORUM_D"}}},
    {.m_label = "ForumDJumpInAMajor", .m_auction = kDenied, .m_call = "3S", .m_code = 0, .m_gameForcing = true,
     .m_alternatives = {"TP 9-37 H 4-4 S 5-5"}, .m_slots = {{"BIDDING_SYSTEM", "FORUM_D"}}},
    {.m_label = "TwoSpadesNatural", .m_auction = kDenied, .m_call = "2S", .m_code = 2,
     .m_alternatives = {"HCP 0-9 S 5-13 shown S"}},
    // La Majeure's jump in an unbid major is read by the constructive chart:
    // a forcing jump in a new suit.
    {.m_label = "LaMajeureJumpGoesToTheConstructiveChart", .m_auction = kDenied, .m_call = "3S",
     .m_code = MC_NEW_SUIT_JUMP, .m_alternatives = {"TP 9-37 S 4-13 shown S"},
     .m_slots = {{"BIDDING_SYSTEM", "LA_MAJEURE"}}, .m_forcing = true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, StaymanReading, testing::ValuesIn(kReadingCases), ReadingName);

// Random hands after every answer, with the conventions that change the
// chart: every walk ends in a call, every reading answers.
TEST(StaymanChart, WalksAndReadingsAnswerOnRandomHands)
{
    const TSlots systems[] = {
        {},
        kSmolen,
        kExtended,
        {{"BIDDING_SYSTEM", "LA_MAJEURE"}},
        {{"BIDDING_SYSTEM", "FORUM_D"}},
    };
    const char* auctions[] = {
        "1NT P 2C P 2D P", "1NT P 2C P 2H P",  "1NT P 2C P 2S P",  "1NT P 2C P 2NT P", "1NT P 2C P 3C P",
        "1NT P 2C X P P",  "1NT P 2C X XX P", "1NT P 2C P 2D 2H", "1NT P 2C P 2H 3S", "1NT P 2C P 2D 4S",
    };
    const std::vector<std::string> hands = test::RandomHands(200, 2718);
    for (int deal = 0; deal < 200; ++deal) {
        const char* auction = auctions[deal % std::size(auctions)];
        test::CChartBench bench;
        for (const auto& [slot, value] : systems[(deal / 2) % std::size(systems)])
            bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
        MakeStaymanAuction(bench, auction);
        bench.mSetHand(SOUTH, hands[deal]);
        SCOPED_TRACE(std::string(auction) + " with " + hands[deal]);
        CStaymanFlowchart chart(bench.mSituation(SOUTH));
        bool recordPath = true;
        std::string path;
        EXPECT_NO_THROW(chart.mRun(bench.m_context, recordPath, path));
        CAuctionSituation& situation = bench.mAuctionSituation(SOUTH);
        for (TCall call = PASS; call <= BID(7, NOTRUMP); ++call) {
            if (call > REDOUBLE && (!IsBid(call) || call < situation.mGetLowestLegalBid()))
                continue;
            CStaymanSnapshot snapshot(situation);
            EXPECT_NO_THROW(snapshot.mInterpret(call, bench.m_context)) << call;
        }
    }
}

} // namespace
