// The constructive charts' calls agree with their own readings: hands the
// engine once bid outside what its call then showed, each with the call it
// makes now through the registered charts (SAYC both sides, none
// vulnerable, South to call), checked against the reading the table stores
// for that call.

#include "bidding/HandAgreement.h"
#include "model/Call.h"
#include "tests/flowcharts/RespSuitTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct TAgreementCase {
    std::string m_label;
    std::string m_auction;  // before South's call
    std::string m_hand;     // South's
    std::string m_call;     // the engine's call now
};

std::ostream& operator<<(std::ostream& out, const TAgreementCase& c)
{
    return out << c.m_label;
}

std::string CaseName(const testing::TestParamInfo<TAgreementCase>& info)
{
    return info.param.m_label;
}

class ConstrAgreement : public testing::TestWithParam<TAgreementCase> {};

TEST_P(ConstrAgreement, TheCallAgreesWithItsReading)
{
    const TAgreementCase& c = GetParam();
    test::CChartBench bench(test::DealerBeforeCalls(test::CountCalls(c.m_auction)));
    for (TPartnership side : {NORTH_SOUTH, EAST_WEST})
        bench.mSetSlots(side, {{"BIDDING_SYSTEM", "SAYC"}});
    bench.mInterpretCalls(c.m_auction);
    ASSERT_EQ(bench.m_table.mSeatToAct(), SOUTH);
    bench.mSetHand(SOUTH, c.m_hand);
    const test::CChartBench::TChosen chosen = bench.mChoose(SOUTH);
    EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call)) << chosen.m_chart << " " << chosen.m_path;
    const CHandEvaluation hand = bench.mSituation(SOUTH).mGetEvaluation();
    const int index = bench.m_table.m_numberOfCalls;
    bench.mInterpretCall(chosen.m_call);
    const CMeaningList& reading = bench.m_table.m_callInfoTable[index].m_alternatives;
    std::string breaches;
    for (const CMeaning& alternative : reading)
        if (const auto breach = CHandAgreement::mFirstBreach(hand, alternative))
            breaches += CHandAgreement::mDescribe(*breach) + "; ";
    EXPECT_TRUE(CHandAgreement::mAgrees(hand, reading)) << breaches;
}

// clang-format off
const TAgreementCase kConstr1Cases[] = {
    // Game on the tree's test, 24 points with partner's minimum, also over
    // the opponents' bid and after partner's 2NT.
    {"GameRaiseOverTheirBid", "1D 1H 1S 2H 2S", "Q43.AK973.K95.AK", "4H"},
    {"GameInTheOwnSuitAfterPartners2NT", "P P P 1C P 1S P 2NT P", "J97643.K542.52.3", "4S"},
    // Partner's call past three of the fit has set up the game.
    {"GameAfterPartnerWentPastThree", "P 2NT P 3H P 3S P 3NT P", "KT8.AQ2.AK87.A93", "4S"},
    // Competing: the raise of a weak jump overcall, the rebid of an own
    // long suit, the three-level raise by a 1NT opener.
    {"CompetitiveRaiseOfAWeakJumpOvercall", "P P 1H 2S 3H", "A9842.Q65.63.A62", "3S"},
    {"CompetitiveRebidOfALongSuit", "1H P 1S P 2H 3C P P", "-.QJ986532.AK98.7", "3H"},
    {"NotrumpOpenerCompetesInTheTransferSuit", "P 1NT P 2H P 2S 3C P P", "AK8.AQ94.AT74.83", "3S"},
    {"NotrumpOpenerRaisesAfterTheTransferAnd2NT", "P P 1NT P 2D P 2H P 2NT P", "A963.QJ4.KQ8.K42", "3H"},
    // Two cards opposite six; three opposite a four-card suit.
    {"RaiseWithTwoCardsOppositeSix", "P P P 1H P 1NT P 2H P P 2S P P", "A83.J6.QT93.Q752", "3H"},
    {"PreferenceWithThreeCardsOppositeFour", "P 1C P 1D P 1H P 2C P", "T63.AJ82.963.AKJ", "2D"},
    // The two-level raise from 4 points (the hand), and below the
    // tree's invitation, which a partnership maximum of 26 decides.
    {"TwoLevelRaiseWithFourPoints", "1D 1H 1S", "T.JT642.8642.962", "2H"},
    {"TwoLevelRaiseBelowThePartnershipMaximum", "P P P 1C 1H X", "9.QJ87.654.A8742", "2H"},
    // A competitive minor raise from 4 points.
    {"CompetitiveMinorRaiseWithFivePoints", "1D P 1S 2C P P 2D P P", "75.Q983.Q654.T93", "3C"},
    // No preference with a singleton in partner's first suit: his second
    // suit stands.
    {"NoPreferenceWithASingleton", "1S 2C 2D P 2H P", "9.QT.AK9832.J942", "P"},
    // Over the opponents' game: game values, or the trumps for the level.
    {"GameValuesOverTheirGame", "P P 1C 1H 1S 2H 2S 4H", "KJ72.6.AT97654.2", "4S"},
    // Hearts after four spades shown, five-five, with a jump.
    {"JumpInHeartsWithFiveFive", "1C P 1S P 1NT P", "KJ854.K9653.9.KJ", "3H"},
    // The invitation counts two points for each card past six.
    {"ThreeLevelRebidWithSevenCards", "P 1C 1D 1H 1S 2C", "A53.-.AQT8643.K53", "3D"},
    // The opponents' suit partner's take-out double showed is raised.
    {"RaiseOfTheSuitPartnersDoubleShowed", "P 1C P 1H X 1S 1NT 2C 2D P", "AT85.T97.K92.Q72", "2S"},
    // A long strong suit bid as the fit.
    {"LongStrongSuitOverAPreempt", "1C 3D P", "AKQ8763.QJT.9.J5", "3S"},
    // Delayed support of a four-card major after partner's 2NT: 24
    // together.
    {"DelayedSupportAfter2NT", "P 1H P 1S P 1NT P 2D P 2S P 2NT P", "A84.KJ987.KT.K32", "3S"},
    // Forced to game by its points, the second half bids 3NT.
    {"ForcedToGameBidsNotrump", "P 1S P 2H 3C P P 3D P 3S P", "6.KQT943.J7643.A", "3NT"},
    // Late support only of a minor partner has shown.
    {"NoLateSupportOfAnUnbidMinor", "P P P 1H P 1S P 2C P", "AJ43.J.Q876532.6", "P"},
    // A jump raise shows the fit: opener goes on to game with his extras.
    {"JumpRaiseOfTheSecondSuitAccepted", "1C P 1D P 1H P 3H P", "AT86.KJ83.A.KJ93", "4H"},
    // Game in the major partner has shown four of is the fit of eight:
    // no preference above it.
    {"GameRaiseOfTheFourCardMajorPassed", "1C P 1H P 1S P 4S P", "AQJT.AT2.T.K9542", "P"},
};

const TAgreementCase kStaymanCases[] = {
    // The raise of opener's answer is the four-four fit (the hand).
    {"GameRaiseOfTheAnswer", "P 1NT P 2C P 2H P", "JT3.K976.Q.AQT82", "4H"},
    {"InvitationalRaiseOfTheAnswer", "P P 1NT P 2C P 2S P", "J965.A874.Q72.Q5", "3S"},
    // Over the opponents' bid past 2NT the pass holds invitational values.
    {"PassWhenTheInvitationIsGone", "P 1S 1NT P 2C 3S P P", "J9.J863.T76.KQJ2", "P"},
    // Game with a five-card major at 25 HCP with partner's minimum.
    {"GameForcingMajor", "P 1NT P 2C P 2D P", "Q763.AK943.J874.-", "3H"},
    // The invitation by points without the high cards.
    {"InvitationalNotrumpByShape", "P 1NT P 2C P 2H P", "KJ93.-.AJ96542.32", "2NT"},
    // Game in a long major is read as the constructive chart reads it.
    {"GameInALongMajor", "P P P 1NT P 2C P 2D 3D", "KT84.J765432.A5.-", "4H"},
    // Gerber says nothing of the majors.
    {"Gerber", "1NT P 2C P 2H P", "AKT643.AQJ6.J3.5", "4C"},
    // The minor it cannot bid any more becomes a double.
    {"DoubleWhereTheMinorIsGone", "P 1NT P 2C 3S P P", "AK.K532.KJ843.42", "X"},
    // Opener's 4S over 3NT is the four-four spade fit: game is reached,
    // and 5H would be a preference above it.
    {"SpadeGameAfter3NTPassed", "1NT P 2C P 2H P 3NT P 4S P", "AJ75.AJ3.T3.Q874", "P"},
    // The invitational raise of the answer: a maximum accepts.
    {"InvitationAcceptedWithAMaximum", "1NT P 2C P 2S P 3S P", "AK43.Q2.JT9.AK84", "4S"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Constr1, ConstrAgreement, testing::ValuesIn(kConstr1Cases), CaseName);
INSTANTIATE_TEST_SUITE_P(Stayman, ConstrAgreement, testing::ValuesIn(kStaymanCases), CaseName);

} // namespace
