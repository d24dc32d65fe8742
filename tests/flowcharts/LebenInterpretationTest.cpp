// What a call shows in a Lebensohl auction, as the Lebensohl chart reads it
// for South: the responder's answer to their bid over partner's 1NT (which
// the notrump responses hand over), the 1NT bidder's rebid, the
// responder's rebid after the forced 3C, the second rebid after the slow
// cue bid, and the three calls after partner's double of a weak two.
// Partner's 1NT shows 15-17 HCP, so h = 15.

#include "flowcharts/Leben/Leben.h"
#include "flowcharts/Slam/Slam.h"
#include "model/Call.h"
#include "tests/flowcharts/LebenTable.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using test::TSlots;

const TSlots kTexas = {{"JACOBY_TRANSFERS", "IS_ON"}, {"TEXAS_TRANSFERS", "IS_ON"}};

struct TReadingCase {
    std::string m_label;
    std::string m_auction;
    std::string m_call;
    int m_code = 0;
    int m_secondCode = 0;
    bool m_forcing = false;
    bool m_gameForcing = false;
    std::vector<std::string> m_alternatives = {""};
    TSlots m_slots = {};
    // Partner's shown minimum of HCP and of total points set over the
    // auction's, when not negative.
    int m_partnerHcp = -1;
    int m_partnerPoints = -1;
};

std::ostream& operator<<(std::ostream& out, const TReadingCase& c)
{
    return out << c.m_label;
}

std::string CaseName(const testing::TestParamInfo<TReadingCase>& info)
{
    return info.param.m_label;
}

// The chart's reading of South's call, whatever chart the registry would
// ask: the notrump responses and the answers to a double hand their first
// calls to it.
CEngineCallInfo ReadSouthsCall(const TReadingCase& c)
{
    test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
    test::SetUpLebenAuction(bench, c.m_auction, c.m_slots);
    CAuctionSituation& situation = bench.mAuctionSituation(SOUTH);
    if (c.m_partnerHcp >= 0)
        situation.mGetPartnerShownHcp().m_min = c.m_partnerHcp;
    if (c.m_partnerPoints >= 0)
        situation.mGetPartnerShownPoints().m_min = c.m_partnerPoints;
    CLebenSnapshot snapshot(situation);
    return snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context);
}

class LebenReading : public testing::TestWithParam<TReadingCase> {};

TEST_P(LebenReading, ShowsWhatTheCallHolds)
{
    const TReadingCase& c = GetParam();
    const CEngineCallInfo reading = ReadSouthsCall(c);
    EXPECT_EQ(reading.m_call, test::CallFromText(c.m_call));
    EXPECT_EQ(test::ReadingText(reading),
              (test::TReadingText{c.m_code, c.m_secondCode, c.m_forcing, c.m_gameForcing, c.m_alternatives}));
    EXPECT_FALSE(reading.m_supplied);
    EXPECT_FALSE(reading.m_auxFlag1);
    EXPECT_FALSE(reading.m_auxFlag2);
}

// clang-format off
const TReadingCase kResponderAfterTheInterference[] = {
    // Their 2H with five hearts.
    {"DirectThreeNotrumpDeniesAStopper", "1NT 2H=H5", "3NT", 53, 77, false, false, {"HCP 10-37 Hstop 0-1"}},
    {"CueBidShowsSpadesAndDeniesAStopper", "1NT 2H=H5", "3H", 53, 80, false, false, {"HCP 10-37 Hstop 0-1 S 4-13 shown S"}},
    {"TwoNotrumpIsTheRelay", "1NT 2H=H5", "2NT", 53, 73, false, false, {"TP 6-37"}},
    {"ThreeDiamondsIsForcingWithFive", "1NT 2H=H5", "3D", 53, 0, true, false, {"HCP 10-37 D 5-13 shown D"}},
    {"ThreeDiamondsNeedsSixWhenTheyShowedFour", "1NT 2H=H5D4", "3D", 53, 0, true, false, {"HCP 10-37 D 6-13 shown D"}},
    {"DoubleIsForPenalty", "1NT 2H=H5", "X", 53, 8, false, false, {"HCP 4-9 H 3-13"}},
    {"PassIsWeak", "1NT 2H=H5", "P", 0, 0, false, false, {"HCP 0-7"}},
    {"TwoSpadesIsToPlay", "1NT 2H=H5", "2S", 2, 0, false, false, {"TP 6-7 S 5-13 shown S"}},
    {"FiveNotrumpShowsMoreThanSix", "1NT 2H=H5", "5NT", 8, 0, false, false, {"HCP 20-21"}},
    {"SixNotrump", "1NT 2H=H5", "6NT", 8, 0, false, false, {"HCP 18-19"}},
    {"TexasFourDiamondsShowsHearts", "1NT 2H=H5", "4D", 38, 47, true, false,
     {"TP 9-37 H 6-13 shown H", "H 7-13 shown H", "H 6-13 S 7-13 shown H"}, kTexas},
    {"TexasFourHeartsShowsSpades", "1NT 2S=S5", "4H", 38, 47, true, false, {"TP 9-37 S 6-13 shown S", "S 7-13 shown S"}, kTexas},
    {"FourDiamondsWithoutTexasIsNothing", "1NT 2H=H5", "4D", 0, 0},
    // Their 2C for the majors, 2D the cheapest bid.
    {"CheaperCueBid", "1NT 2C=HS", "2H", 53, 5, false, false, {"TP 7-37 HCP 0-9 C 4-13 D 4-13"}},
    {"HigherCueBid", "1NT 2C=HS", "2S", 53, 5, false, false, {"HCP 10-15 C 4-13 D 4-13"}},
    {"ThreeHeartsTakesTheThreeLevelRule", "1NT 2C=HS", "3H", 53, 0, true, false, {"TP 11-37 H 6-13 shown H"}},
    {"MediumDoubleWithoutOneLongSuit", "1NT 2C=HS", "X", 53, 79, false, false, {"HCP 8-9"}},
    // Their 2NT for the minors: 3C and 3D are cue bids with both majors.
    {"CheapCueBidOverTheirMinors", "1NT 2NT=C5D5", "3C", 53, 5, false, false, {"TP 7-37 HCP 0-15 H 4-13 S 4-13"}},
    {"HigherCueBidOverTheirMinors", "1NT 2NT=C5D5", "3D", 53, 5, false, false, {"HCP 10-15 H 4-13 S 4-13"}},
    {"ThreeHeartsOverTheirMinorsIsNatural", "1NT 2NT=C5D5", "3H", 53, 0, true, false, {"TP 11-37 H 5-13 shown H"}},
    // A natural three-level bid, and another one.
    {"TakeoutDoubleOfANaturalThreeLevelBid", "1NT 3D=D6", "X", 24, 5, true, false, {"TP 9-37 HCP 0-15"}},
    {"ThreeNotrumpOverANaturalThreeLevelBid", "1NT 3D=D6", "3NT", 8, 0, false, false, {"HCP 10-15"}},
    {"DoubleOfAnArtificialThreeLevelBid", "1NT 3D=HS", "X", 53, 0, false, false, {"HCP 10-15"}},
    {"NothingOverTheirFourLevelBid", "1NT 4C=C6", "X", 0, 0},
};

const TReadingCase kLaterCalls[] = {
    // The 1NT bidder after partner's relay: 3C says nothing of the hand.
    {"ForcedThreeClubs", "1NT 2H=H5 2NT:53 P", "3C", 54, 74, true, false, {}},
    {"AnythingElseAfterTheRelay", "1NT 2H=H5 2NT:53 P", "3D", 0, 0, false, false, {}},
    {"PassAfterTheRelay", "1NT 2H=H5 2NT:53 P", "P", 0, 0, false, false, {}},
    {"DoubleAfterTheRelay", "1NT 2H=H5 2NT:53 3D", "X", 25, 8, false, false, {}},
    {"DoubleAfterPartnersSuit", "1NT 2H=H5 3D:53 P", "X", 25, 8, false, false, {}},
    {"RaiseOfPartnersMinorGoesPastGame", "1NT 2H=H5 3D:53 P", "4D", 3, 0, true, false, {"TP 13-37 D 3-13 shown D"}, {}, 10, 15},
    {"RaiseOfPartnersMajor", "1NT 2D=D5 3S:53 P", "4S", 3, 0, false, false, {"S 3-13 shown S"}},
    {"ThreeNotrumpDeniesThreeOfPartnersMajor", "1NT 2D=D5 3S:53 P", "3NT", 8, 0, false, false, {"S 0-2 shown NT"}},
    {"ThreeNotrumpAfterPartnersMinor", "1NT 2H=H5 3D:53 P", "3NT", 8, 0, false, false, {"shown NT"}},
    {"MajorAfterPartnersCueBid", "1NT 2D=D5 3D:53 P", "3H", 2, 0, true, false, {"H 4-13 shown H"}},
    {"MinorPreferenceAfterPartnersCueBid", "1NT 2H=H5 3H:53 P", "4C", 4, 0, false, false, {"C 3-13 shown C"}},
    {"ThreeNotrumpAfterPartnersMediumDouble", "1NT 2C=HS X:53 P", "3NT", 8, 0, false, false, {"HCP 16-37 shown NT"}, {}, 8, 8},
    {"PreferenceAfterPartnersThreeNotrump", "1NT 2H=H5 3NT:53 P", "4S", 4, 0, false, false, {"S 3-13 shown S"}},
    // The responder after the forced 3C.
    {"PassPlaysThreeClubs", "1NT 2H=H5 2NT:53 P 3C:54 P", "P", 2, 82, false, false, {"TP 6-37 C 5-13 shown C"}},
    {"SlowCueBidShowsAStopperAndSpades", "1NT 2H=H5 2NT:53 P 3C:54 P", "3H", 55, 78, false, false, {"HCP 10-37 Hstop 2-3 S 4-13 shown S"}},
    {"SlowThreeNotrumpShowsAStopper", "1NT 2H=H5 2NT:53 P 3C:54 P", "3NT", 8, 81, false, false, {"HCP 10-15 Hstop 2-3"}},
    {"SuitAboveTheirsInvites", "1NT 2H=H5 2NT:53 P 3C:54 P", "3S", 2, 0, false, false, {"TP 8-37 S 5-13 shown S"}},
    {"SuitBelowTheirsSignsOff", "1NT 2H=H5 2NT:53 P 3C:54 P", "3D", 2, 0, false, false, {"TP 6-37 D 5-13 shown D"}},
    {"DoubleWithoutABidOnTheRight", "1NT 2H=H5 2NT:53 P 3C:54 P", "X", 0, 0, false, false, {}},
    {"DoubleOfTheirBidOverThreeClubs", "1NT 2H=H5 2NT:53 P 3C:54 3D", "X", 25, 8},
    {"FourNotrumpOverTheirBid", "1NT 2H=H5 2NT:53 P 3C:54 3D", "4NT", 8, 0, false, false, {"HCP 16-17"}},
    // The 1NT bidder after the slow cue bid.
    {"SpadesAfterTheSlowCueBid", "1NT 2H=H5 2NT:53 P 3C:54 P 3H:55 P", "3S", 2, 0, true, false, {"S 4-13 shown S"}},
    {"DoubleAfterTheSlowCueBid", "1NT 2H=H5 2NT:53 P 3C:54 P 3H:55 3S", "X", 25, 8},
    {"PassAfterTheSlowCueBid", "1NT 2H=H5 2NT:53 P 3C:54 P 3H:55 P", "P", 0, 0, false, false, {}},
    // No Lebensohl auction.
    {"OutsideEveryAuction", "1S P", "2C", 0, 0, false, false, {}},
};

const TReadingCase kWeakTwoCalls[] = {
    // The advancer after their weak two on the left and partner's double.
    {"RelayShowsAWeakHand", "2H X P", "2NT", 56, 73},
    {"CheapestSuitShowsFivePointsAtMost", "2H X P", "2S", 2, 0, false, false, {"TP 0-5 S 4-13 shown S"}},
    {"ThreeLevelSuitBelowTheCueBid", "2H X P", "3C", 2, 0, false, false, {"TP 8-13 C 4-13 shown C"}},
    {"ThreeLevelMajorAboveTheCueBid", "2D X P", "3H", 2, 0, false, false, {"TP 10-11 H 4-13 shown H"}},
    {"CueBidOverTwoHeartsShowsSpades", "2H X P", "3H", 2, 0, true, false, {"TP 12-15 S 4-13 shown S"}},
    {"CueBidOverTwoDiamonds", "2D X P", "3D", 56, 73, true, false, {"TP 12-15"}},
    {"FourLevelMinor", "2H X P", "4D", 2, 0, false, false, {"TP 12-15 D 4-13 shown D"}},
    {"PassLeavesThePenaltyDoubleIn", "2H X P", "P", 163, 8, false, false, {"H 5-13"}},
    {"PassOverTheirRaise", "2H X 3H", "P", 0, 0},
    {"DoubleOfTheirRaiseIsForPenalty", "2H X 3H", "X", 25, 8},
    // The doubler after partner's relay or cue bid.
    {"DoublerCompletesTheRelay", "2H X P 2NT:56 P", "3C", 57, 74, true},
    {"DoublerBypassesTheRelayWithSpades", "2H X P 2NT:56 P", "3S", 57, 75, false, false, {"TP 22-37 S 6-13 shown S"}},
    {"DoublerBypassesTheRelayOverTwoSpades", "2S X P 2NT:56 P", "3H", 57, 75, false, false, {"TP 20-37 H 6-13 shown H"}},
    {"DoublerBypassesTheRelayWithAMinor", "2H X P 2NT:56 P", "4D", 57, 75, false, false, {"TP 24-37 D 6-13 shown D"}},
    {"DoublerBidsNotrump", "2H X P 2NT:56 P", "3NT", 8, 0, false, false, {"shown NT"}},
    {"DoublerShowsBothMajorsStrong", "2D X P 3D:56 P", "4D", 57, 50, true, false, {"TP 18-37 H 4-13 S 4-13"}},
    {"DoublerPassesTheirDoubleWithBothMajors", "2D X P 3D:56 X", "P", 57, 50, true, false, {"TP 0-17 H 4-13 S 4-13"}},
    {"DoublerShowsHeartsAfterTheirDouble", "2D X P 3D:56 X", "3H", 57, 0, true, false, {"H 4-13 S 0-3 shown H"}},
    {"DoublerShowsSpadesDenyingHearts", "2D X P 3D:56 P", "3S", 57, 0, true, false, {"H 0-3 S 4-13 shown S"}},
    {"DoublerBidsBothMajorsAtGame", "2D X P 3D:56 P", "4H", 57, 76, true, false, {"TP 0-17 H 4-13 S 4-13"}},
    {"DoublerShowsClubsWithoutAMajor", "2D X P 3D:56 P", "4C", 57, 0, false, false, {"C 4-13 H 0-3 S 0-3 shown C"}},
    // The advancer after the doubler's answer.
    {"AdvancerPassesThreeClubs", "2H X P 2NT:56 P 3C:57 P", "P", 0, 0},
    {"AdvancerSignsOffBelowTheirSuit", "2H X P 2NT:56 P 3C:57 P", "3D", 2, 0, false, false, {"TP 0-7 D 3-13 shown D"}},
    {"AdvancerBidsSpadesAboveTheirSuit", "2H X P 2NT:56 P 3C:57 P", "3S", 2, 0, false, false, {"TP 6-9 S 4-13 shown S"}},
    {"AdvancerCueBidsGame", "2H X P 2NT:56 P 3C:57 P", "3H", 9, 6, true, true, {"TP 16-37"}},
    {"AdvancerCueBidsOverTheirBid", "2D X P 2NT:56 P 3C:57 3H", "4D", 0, 0, false, false, {"TP 16-37"}},
    {"AdvancerRaisesTheBypassingMajor", "2H X P 2NT:56 P 3S:57 P", "4S", 3, 0, false, false, {"TP 4-9 S 2-13 shown S"}, {}, -1, 22},
    {"AdvancerAfterTheOwnCueBidRaisesPartnersMajor", "2D X P 3D P 3H:57=H4 P", "4H", 3, 0, false, false, {"H 4-13 shown H"}},
    {"AdvancerAfterTheOwnCueBidBidsSpades", "2D X P 3D P 3H:57=H4 P", "3S", 2, 0, false, false, {"S 4-13 shown S"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ResponderAfterTheInterference, LebenReading,
                         testing::ValuesIn(kResponderAfterTheInterference), CaseName);
INSTANTIATE_TEST_SUITE_P(LaterCalls, LebenReading, testing::ValuesIn(kLaterCalls), CaseName);
INSTANTIATE_TEST_SUITE_P(WeakTwos, LebenReading, testing::ValuesIn(kWeakTwoCalls), CaseName);

// After his own cue bid the advancer's 4NT and higher are the slam chart's
// to read: the reading is exactly the slam chart's.
TEST(LebenReadingDelegation, SlamCallsAfterTheOwnCueBidAreTheSlamChartsReading)
{
    const std::string auction = "2D X P 3D P 3H:57=H4 P";
    for (const char* call : {"4NT", "5C", "6H", "7NT"}) {
        SCOPED_TRACE(call);
        test::CChartBench bench(test::DealerBeforeSouthOf(auction));
        test::SetUpLebenAuction(bench, auction, {});
        CAuctionSituation& situation = bench.mAuctionSituation(SOUTH);
        CSlamSnapshot slam(situation);
        const CEngineCallInfo expected = slam.mInterpret(test::CallFromText(call), bench.m_context);
        CLebenSnapshot snapshot(situation);
        EXPECT_EQ(snapshot.mInterpret(test::CallFromText(call), bench.m_context), expected);
    }
}

} // namespace
