// Hands that the charts' trees once bid outside the call's own reading, one
// table per chart: each hand now gets a call whose reading admits it.

#include "tests/flowcharts/AgreementCase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using test::kAcol;
using test::kLaMajeure;
using test::kSayc;
using test::kTwoOverOne;
using test::TAgreementCase;
using test::TSlots;

const TSlots kPrecision = {{"BIDDING_SYSTEM", "PRECISION"}};

class ChartAgreement : public testing::TestWithParam<TAgreementCase> {};

TEST_P(ChartAgreement, TheCallAgreesWithItsReading)
{
    test::ExpectCallAgreesWithItsReading(GetParam());
}

// clang-format off
const TAgreementCase kRespSuitCases[] = {
    // Below six points: a raise in competition at the level of the fit,
    // five hearts at the one level on five points.
    {"LightRaiseInCompetition", kSayc, "P P 1H 1S", "9.642.T832.QJ654", "2H", "RespSuit"},
    {"LightRaiseWithFourTrumps", kSayc, "P 1H 2C", "J942.QT8.JT62.T7", "2H", "RespSuit"},
    {"FiveHeartsOnFivePoints", kSayc, "P P P 1D P", "Q985.T9876.J9.J8", "1H", "RespSuit"},
    {"AcolWeakRaiseWantsFourTrumps", kAcol, "1S P", "T74.92.Q753.Q974", "P", "RespSuit"},
    // The better minor: partner's up to 12 points, the other above.
    {"MinorRaiseOnTwelve", kSayc, "1C P", "832.A92.Q98.KQJ2", "2C", "RespSuit"},
    {"OtherMinorAboveARaise", kSayc, "1D P", "T73.A9.AQ42.QT93", "2C", "RespSuit"},
    {"ThreeCardMinorOverAMajor", kSayc, "1S P", "QJT.AK62.Q76.Q98", "2C", "RespSuit"},
    {"LongSuitBelowSixHcpPasses", kSayc, "P 1D P", "J32.J.74.QJ98752", "P", "RespSuit"},
    {"NoNotrumpWithoutAStopper", kSayc, "1D 1H", "KT4.854.Q.QT9863", "P", "RespSuit"},
    {"NegativeDoubleOnSevenPoints", kSayc, "1D 1S", "932.KT862.QT43.4", "X", "RespSuit"},
    {"JumpShiftHandBidsFourHearts", kSayc, "1S P", "T84.AKQ8.AK.KT32", "2H", "RespSuit"},
    {"GameRaiseInCompetitionOnThreeTrumps", kSayc, "1H 1S", "J5.QJ2.KQJ3.KJ53", "4H", "RespSuit"},
    {"JumpRaiseOnSixteen", kTwoOverOne, "1S P", "KQ86.3.Q43.AQT95", "3S", "RespSuit"},
    {"RedoubleOnTenPoints", kTwoOverOne, "P 1H X", "Q9.J93.K762.QJT7", "XX", "RespSuit"},
    {"NotrumpAfterADoubleWithSixClubs", kSayc, "1S X", "83.T62.T2.AKT984", "1NT", "RespSuit"},
    {"FourTrumpRaiseThroughTheForcingNotrump", kTwoOverOne, "1S P", "KJ76.A963.J63.Q5", "1NT", "RespSuit"},
    {"MinorJumpRaiseAfterADoubleOnFourTrumps", kAcol, "1C X", "T.952.AKJ52.T742", "3C", "RespSuit"},
    // La Majeure: the double over 1D or 1H shows four spades; a passed hand's
    // two-level suit is read by its points.
    {"LaMajeureNegativeDoubleShowsFourSpades", kLaMajeure, "P 1D 1H", "7532.K8.74.KT872", "X", "RespSuit", false, false,
     0, kLaMajeure},
    {"LaMajeurePassedHandTwoLevelSuit", kLaMajeure, "P P 1D P", "J64.T96.3.AQJ864", "2C", "RespSuit", false, false, 0,
     kLaMajeure},
    // La Majeure's notrump answers: four hearts or a singleton under
    // partner's spades, five of a minor; a raise to game in a major and the
    // jump shift by their total points and playing tricks; the raise of
    // partner's minor with nothing else to bid.
    {"LaMajeureTwoNotrumpWithFourHearts", kLaMajeure, "P P 1S P", "43.K743.K96.KQ65", "2NT", "RespSuit", false, false,
     0, kLaMajeure},
    {"LaMajeureThreeNotrumpWithFiveDiamonds", kLaMajeure, "1D P", "K64.QJ6.K9874.A4", "3NT", "RespSuit", false, false,
     0, kLaMajeure},
    {"LaMajeureTwoNotrumpWithASingletonSpade", kLaMajeure, "1S P", "Q.QT32.A653.A964", "2NT", "RespSuit", false,
     false, 0, kLaMajeure},
    {"LaMajeureThreeNotrumpWithASingletonSpade", kLaMajeure, "1S P", "6.AT92.AQJ4.Q854", "3NT", "RespSuit", false,
     false, 0, kLaMajeure},
    {"LaMajeureOneNotrumpWithFiveClubs", kLaMajeure, "P P 1C P", "AT8.K2.K97.T9432", "1NT", "RespSuit", false, false,
     0, kLaMajeure},
    {"LaMajeureOneNotrumpWithSixClubs", kLaMajeure, "P P 1C P", "92.J85.QT.AJ8632", "1NT", "RespSuit", false, false,
     0, kLaMajeure},
    {"LaMajeureGameRaiseOnThirteenHcp", kLaMajeure, "P 1S P", "AKT4.963.K5.K982", "4S", "RespSuit", false, false, 0,
     kLaMajeure},
    {"LaMajeureJumpShiftWithSupport", kLaMajeure, "1H P", "KQ5.Q432.A76542.-", "3D", "RespSuit", false, false, 0,
     kLaMajeure},
    {"LaMajeureJumpShiftOnPlayingTricks", kLaMajeure, "P 1D P", "J5.-.T94.AKJ76542", "3C", "RespSuit", false, false,
     0, kLaMajeure},
    {"LaMajeureStrongMinorRaise", kLaMajeure, "1C P", "A8.Q54.AK8.A7543", "2C", "RespSuit", false, false, 0,
     kLaMajeure},
    // La Majeure: a new suit at the three level over the strong two on
    // ten points with the longest suit.
    {"LaMajeureThreeLevelSuitOverTheStrongTwo", kLaMajeure, "P 2S P", "92.84.AQJ832.864", "3D", "RespSuit", false,
     false, 0, kLaMajeure},
    // La Majeure: over the strong two a new suit is forcing and may hold
    // four of partner's suit (the fit comes later); 2NT from 4 HCP, or 5
    // points with three of partner's suit.
    {"LaMajeureNewSuitOverTheStrongTwoWithFourTrumps", kLaMajeure, "2H P", "J7654.QJ53.QJ6.7", "2S", "RespSuit", false,
     false, 0, kLaMajeure},
    {"LaMajeureThreeLevelSuitOverTheStrongTwoWithFourTrumps", kLaMajeure, "2S P", "Q753.AT.A9543.Q2", "3D",
     "RespSuit", false, false, 0, kLaMajeure},
    {"LaMajeureTwoNotrumpOverTheStrongTwoWithThreeTrumps", kLaMajeure, "P 2S P", "974.965.QJT843.3", "2NT",
     "RespSuit", false, false, 0, kLaMajeure},
    // La Majeure: 3NT over the strong 2D may hold three or four diamonds
    // below the raise's 10 points; the raise may hold a side suit as long
    // as the trumps.
    {"LaMajeureThreeNotrumpOverTheStrongTwoDiamondsWithThree", kLaMajeure, "P 2D P", "952.K53.T86.AQ86", "3NT",
     "RespSuit", false, false, 0, kLaMajeure},
    {"LaMajeureRaiseOfTheStrongTwoFiveFive", kLaMajeure, "P P P 2H P", "65.K8642.7.AJ763", "3H", "RespSuit", false,
     false, 0, kLaMajeure},
    // La Majeure: 1NT over 1C from 6 HCP; over an overcall (2NT too) the
    // raises the constructive chart makes, below its game test of 27
    // together and game from it.
    {"LaMajeureOneNotrumpOnSixHcp", kLaMajeure, "1C P", "J5.J73.Q54.QT862", "1NT", "RespSuit", false, false, 0,
     kLaMajeure},
    {"LaMajeureGameRaiseOverTheOvercall", kLaMajeure, "P P 1H 2D", "AQJ98.J976.-.Q965", "4H", "RespSuit", false, false,
     0, kLaMajeure},
    {"LaMajeureInvitationOverTheOvercall", kLaMajeure, "P 1S 2D", "AKT963.T53.T.T53", "3S", "RespSuit", false, false, 0,
     kLaMajeure},
    {"LaMajeureRaiseOverTheirTwoNotrump", kLaMajeure, "P 1H 2NT", "KJ76.J987.KQ65.2", "3H", "RespSuit", false, false,
     0, kLaMajeure},
    // La Majeure: the raise of partner's minor over a suit overcall also on
    // 13 points and more (its cue bid asks for a stopper); the better minor
    // at the two level on length points, below 8 HCP; the answer to the
    // strong 2C without an ace is 2D below 8 HCP, two kings or not.
    {"LaMajeureStrongMinorRaiseOverAnOvercall", kLaMajeure, "1C 1D", "T8.KQ2.QJ5.KJ976", "2C", "RespSuit", false,
     false, 0, kLaMajeure},
    {"LaMajeureTwoLevelMinorOnLengthPoints", kLaMajeure, "1S P", "A74.92.42.QJT754", "2C", "RespSuit", false, false, 0,
     kLaMajeure},
    {"LaMajeureTwoKingsAnswerTheStrongTwoClubsWithTwoDiamonds", kLaMajeure, "P P 2C P", "K8.J4.T4.KT98642", "2D",
     "RespSuit", false, false, 0, kLaMajeure},
    // La Majeure: over an overcall the constructive chart's jump in a
    // five-card suit with game values together.
    {"LaMajeureJumpOverAnOvercallOnGameValuesTogether", kLaMajeure, "P 1S 2D", "-.AQ973.T3.AJ9863", "3H",
     "RespSuit", false, false, 0, kLaMajeure},
    // Over an overcall of 1NT or more the constructive chart raises by the
    // points together: to three from 22, to game from 26.
    {"InvitationOnNinePointsOverATwoLevelOvercall", kSayc, "1S 2D", "KT98.KT984.T52.9", "3S", "RespSuit"},
    {"InvitationOnThirteenOverAThirdSeatOpening", kSayc, "P P 1S 2H", "KQ6.4.J987.AJ985", "3S", "RespSuit"},
    {"CheapestRaiseOverACueBidInvites", kSayc, "1S 2S", "AJT942.K.43.T973", "3S", "RespSuit"},
    {"AcolGameRaiseOnSixteen", kAcol, "1H 2D", "J32.AQJ3.K63.AJ3", "4H", "RespSuit"},
    // Over an overcall the jump in a five-card suit shows game values
    // together.
    {"JumpShiftOverAnOvercallOnGameValues", kAcol, "P 1S 2D", "Q93.KQ853.9.AJ83", "3H", "RespSuit"},
    {"NotrumpOverAWeakJumpOvercallWithFiveClubs", kSayc, "P P 1D 2S", "Q64.T84.Q6.AKJ76", "2NT", "RespSuit", false,
     false, 0, kSayc},
    {"NotrumpWithFourOfTheirMajor", kTwoOverOne, "P 1D 1H", "K8.A976.AJ7.T986", "2NT", "RespSuit"},
    // Without negative doubles the notrump may hold four hearts the 1S
    // overcall kept from the one level.
    {"NotrumpWithFourHeartsWithoutNegativeDoubles", kTwoOverOne, "1D 1S", "K32.AQJT.J752.T5", "2NT", "RespSuit"},
    // The jump in a new suit over an overcall needs game values: below
    // them the suit is bid at its cheapest level.
    {"LongSuitOverAnOvercallBelowGameValues", kAcol, "P P 1H 2C", "AK987432.92.7.76", "2S", "RespSuit"},
    // After their double the weak double jump goes by the HCP, as the tree
    // makes it.
    {"WeakDoubleJumpAfterADoubleByTheHcp", kSayc, "P 1D X", "J96.AJ98742.9.85", "3H", "RespSuit"},
    // Forum D's jump shift: six cards and 18 points.
    {"ForumDJumpShiftOnEighteen", test::kForumD, "1C P", "AKT643.AQJ6.J3.5", "2S", "RespSuit"},
    // The two-over-one game force on 13 points with fewer HCP.
    {"TwoOverOneOnThirteenPointsByAPassedHand", kTwoOverOne, "P P P 1S P", "JT92.J98753.-.AK8", "2H", "RespSuit"},
    // Weak twos and strong openings.
    {"GameOverAWeakTwoOnADoubleton", kSayc, "2S P", "K2.AJ32.76.AKQ32", "4S", "RespSuit"},
    {"FeatureAskOnFourteenWithSupport", kSayc, "2S P", "QT7.43.AKJ.QJT64", "2NT", "RespSuit"},
    {"DoubletonHonourRaiseAfterADouble", kSayc, "2H X", "KQ843.A4.864.853", "3H", "RespSuit"},
    {"FourthSeatRaiseOnNine", kSayc, "P P P 2S P", "964.AJ5.742.A872", "3S", "RespSuit"},
    {"PositiveOnAnAceQueen", kSayc, "2C P", "AQ53.94.98542.95", "2NT", "RespSuit"},
    {"WeakTwoPassedOnSixteenWithASingleton", kSayc, "P 2D P", "KT7.A764.K.AQT32", "P", "RespSuit"},
    {"AcolNegativeWithTrumps", kAcol, "2H P", "Q84.T74.Q52.T952", "2NT", "RespSuit"},
    {"AcolNegativeWithAWeakSuit", kAcol, "2D P", "T97653.87.62.AJ5", "2NT", "RespSuit"},
    // Game over partner's preempt on the tricks, short in his suit.
    {"GameOverAPreemptOnTricksWithASingleton", kAcol, "3H P", "AKQT52.Q.73.KJ97", "4H", "RespSuit"},
    {"MinorGameOverAPreemptOnTricksWithADoubleton", kAcol, "3C P", "AKQJ42.A953.3.Q5", "5C", "RespSuit"},
    // Nine solid cards of one's own beside a doubleton of partner's
    // preempt: game in the own suit.
    {"NineCardSuitOverAPreemptWithADoubleton", kSayc, "3H P", "AKQJT9876.A2.3.2", "4S", "RespSuit"},
    // Over partner's major, unopposed, no minor of three cards: four trumps
    // and game values below Jacoby's 12 HCP bid the Jacoby 2NT (a passed
    // hand too); three trumps and a long suit of its own with the HCP of
    // 1NT bid 1NT.
    {"JacobyOnElevenHcpWithSixTrumps", kSayc, "1S P", "QT9532.AJ86.Q.Q8", "2NT", "RespSuit"},
    {"PassedHandJacobyWithSixTrumps", kSayc, "P P P 1S P", "JT8432.KQ32.7.A6", "2NT", "RespSuit"},
    {"LongHeartsBesideThreeSpadesBidNotrump", kSayc, "1S P", "T53.AQJ76542.9.8", "1NT", "RespSuit"},
    {"AcolLongHeartsBesideThreeSpadesBidNotrump", kAcol, "1S P", "852.KQ65432.62.K", "1NT", "RespSuit"},
    // Without Jacoby a passed hand with five trumps and game values raises
    // to game.
    {"PassedHandGameRaiseWithoutJacoby", kTwoOverOne, "P P 1S P", "QJT654.AKT6.8.75", "4S", "RespSuit"},
    // Over a suit overcall the raise of partner's minor stops at 12
    // points: a stronger hand with nothing else to bid cue-bids their suit.
    {"CueBidAboveTheMinorRaise", kTwoOverOne, "P 1D 1S", "QT.KT62.KJ82.K87", "2S", "RespSuit"},
    // Over an overcall above two of partner's major the constructive chart
    // raises by the points together: game from its test of 24 with
    // partner's minimum, also as a jump; over their cue bid of his suit the
    // jump to game is game, not an invitation.
    {"GameRaiseOverAFourLevelOvercall", kSayc, "1S 4D", "AQ87.QJT.A4.T975", "4S", "RespSuit", false, false, 0,
     kSayc},
    {"AcolGameJumpOverAThreeLevelOvercall", kAcol, "P P 1S 3C", "K7432.K94.KJ75.5", "4S", "RespSuit", false, false,
     0, kAcol},
    {"GameJumpOverTheirCueBid", kSayc, "P 1S 2S", "KT865.QJ6.AJ75.7", "4S", "RespSuit", false, false, 0, kSayc},
    // A new minor at the three level over an overcall shows 10 points:
    // a long weak minor passes.
    {"NoThreeLevelMinorBelowTenPoints", kSayc, "1S 2D", "74.764.9.KQJT765", "P", "RespSuit"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(RespSuit, ChartAgreement, testing::ValuesIn(kRespSuitCases), test::AgreementCaseName);

// A preempt goes only as high as its playing tricks reach by the
// vulnerability.
// clang-format off
const TAgreementCase kAOpeningCases[] = {
    {"SixTricksVulnerableAgainstNot", kAcol, "", "KQJ8732.T86.QJ.T", "P", "AOpening", true, false},
    {"SevenAndAHalfTricksBothVulnerable", kAcol, "", "-.T85.KQT98762.K2", "4D", "AOpening", true, true},
    {"NineTricksVulnerableAtThreeLevel", kAcol, "", "KQJ9842.T85.63.T", "3S", "AOpening", true, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(AOpening, ChartAgreement, testing::ValuesIn(kAOpeningCases), test::AgreementCaseName);

// La Majeure's 2NT opening, lifted into its range by the bonus for
// intermediates and good minors; that bonus lifts no hand into the 1NT
// range: a 15-count with a good five-card minor or two jack-tens opens one
// of a suit.
// clang-format off
const TAgreementCase kLOpeningCases[] = {
    {"TwoNotrumpWithTheBonus", kLaMajeure, "", "K32.AQ9.AQJ64.A7", "2NT", "LOpening"},
    {"FifteenWithAGoodMinorOpensTheMinor", kLaMajeure, "P", "AT6.T98.AKT62.A9", "1D", "LOpening"},
    {"FifteenWithTwoJackTensOpensOneClub", kLaMajeure, "P P P", "QT4.AKJ2.T6.AJT9", "1C", "LOpening"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(LOpening, ChartAgreement, testing::ValuesIn(kLOpeningCases), test::AgreementCaseName);

// The raiser accepts a long-suit game try with help in the suit of the try
// whatever the points, and declines up to 25 points together without it;
// after a transfer over 2NT responder passes below 25 points together.
// clang-format off
const TAgreementCase kConvrespCases[] = {
    {"GameTryAcceptedOnAShortSuit", kSayc, "1S P 2S P 3D P", "9652.A7642.3.T96", "4S", "Convresp"},
    {"GameTryAcceptedOnAnAce", kSayc, "1S P 2S P 3D P", "763.T82.AQ5.9763", "4S", "Convresp"},
    {"GameTryDeclinedOnEightPoints", kSayc, "P P 1H P 2H P 3C P", "82.T42.AK972.752", "3H", "Convresp"},
    {"TransferPassedOnThreeHcpOpposite2NT", kSayc, "P P 2NT P 3H P 3S P", "QJ432.86.963.765", "P", "Convresp"},
    {"TransferPassedOnSixHcpOppositeA2NTOvercall", kSayc, "P 2S 2NT P 3D P 3H P", "KT.Q9852.J43.952", "P",
     "Convresp", false, false, 0, kSayc},
    // The first step of an ace or king count shows none or all four,
    // whatever the answerer's strength.
    {"NoAcesOnAStrongHand", kSayc, "1C P 1S P 2NT P 4NT P", "Q9.KQ2.KQT.KQJT3", "5C", "Convresp"},
    {"NoKingsOnAStrongHand", kTwoOverOne, "P P P 2C P 2D P 2S P 4NT P 5C P 5NT P", "AQ643.AT742.A.AQ", "6C",
     "Convresp"},
    {"FourAcesAnswerGerber", kSayc, "P 1NT P 2C 2D 2S 3D 4C P", "AT763.A8.A92.A97", "4D", "Convresp"},
    // After the transfer over 2NT game is bid and read by the total points
    // with partner's minimum: a long major and shape make up for the HCP.
    {"SixCardGameOnTwoHcpOpposite2NT", kSayc, "2NT P 3D P 3H P", "94.J97543.JT64.9", "4H", "Convresp"},
    {"FiveCardGameOnTwoHcpOppositeAStrong2NT", kSayc, "P 2C P 2D P 2NT P 3D P 3H P", "J42.T6542.-.JT542", "3NT",
     "Convresp"},
    // Over 1NT six of the major beside five of a minor shows the minor on
    // the way to game.
    {"SixFiveShowsTheMinorOpposite1NT", kSayc, "1NT P 2H P 2S P", "KJ7654.T.4.QJ942", "3C", "Convresp"},
    // Opposite a 2NT overcall the notrump slam needs 31 HCP together.
    {"NoNotrumpSlamOppositeA2NTOvercall", kSayc, "2D 2NT P 3D P 3H P", "K9.AJ742.A762.62", "3NT", "Convresp", false,
     false, 0, kSayc},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Convresp, ChartAgreement, testing::ValuesIn(kConvrespCases), test::AgreementCaseName);

// Responder after partner's support double or redouble.
const TSlots kSupportDoubles = test::With(kSayc, {{"SUPPORT_DOUBLES", "IS_ON"}});

// clang-format off
const TAgreementCase kSupportCases[] = {
    // The own suit: ten points and nine HCP rebid cheaply; game on eleven
    // where the cheapest rebid is at the three level.
    {"OwnSuitRebidOnTenPoints", kSupportDoubles, "1D P 1H 1S X P", "65.Q9432.A6.Q863", "2H", "Support"},
    {"GameOnElevenAboveThreeHearts", kSupportDoubles, "1C 1H 1S 2H X 3H", "A87652.QT.8763.K", "4S", "Support"},
    // Notrump by high-card points.
    {"OneNotrumpOnNineHcp", kSupportDoubles, "P P 1C P 1H X XX P", "J4.AT65.K64.JT98", "1NT", "Support"},
    {"TwoNotrumpOnTwelveHcp", kSupportDoubles, "P 1D P 1H 2C X P", "T52.AJ83.954.AK4", "2NT", "Support"},
    {"JumpToThreeNotrumpOnTwelveHcp", kSupportDoubles, "1D P 1H 1S X 2S", "KJ.T742.KT3.KQ98", "3NT", "Support"},
    // Partner's minor: 3NT on a five-card fit, game on twelve points.
    {"ThreeNotrumpOnAMinorFit", kSupportDoubles, "1D X 1S 2H X P", "QJ87.KJ4.KT987.T", "3NT", "Support"},
    {"MinorGameOnTwelve", kSupportDoubles, "1C 1D 1H 2D X P", "A93.AJ74.J.T8654", "5C", "Support"},
    // After a redouble the pass is left to partner whatever the points.
    {"PassAfterARedoubleOnThirteen", kSupportDoubles, "P 1D P 1H X XX 2C", "KQJ8.AQJ5.65.643", "P", "Support"},
    // Nothing else fits: the four-card suit opposite three.
    {"FourCardSuitOppositeThree", kSupportDoubles, "1C P 1H 1S X P", "T86.AJT2.A98.862", "2H", "Support"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Support, ChartAgreement, testing::ValuesIn(kSupportCases), test::AgreementCaseName);

// Opener's rebid after a forcing 1NT, and the 1NT bidder's next call.
// clang-format off
const TAgreementCase kForc1NTCases[] = {
    // The own suit by the points, each card beyond six counting one; five
    // hearts rebid with four spades and a minimum.
    {"SevenSpadesJumpOnFourteenHcp", kTwoOverOne, "1S P 1NT P", "AKT7654.-.AK76.82", "3S", "Forc1NT"},
    {"SevenSpadesGameOnSixteenHcp", kTwoOverOne, "P 1S P 1NT P", "AKJT876.A6.-.KJ75", "4S", "Forc1NT"},
    {"FiveHeartsRebidWithFourSpades", kTwoOverOne, "1H P 1NT P", "AKT4.KQ873.93.T3", "2H", "Forc1NT"},
    // The weak rebids reach ten points.
    {"PreferenceOnTenPoints", kTwoOverOne, "1S P 1NT P 2D P", "A4.T74.K63.QJ943", "2S", "Forc1NT"},
    {"PassOfClubsOnTenPoints", kTwoOverOne, "P 1S P 1NT P 2C P", "T.K8765.K72.A542", "P", "Forc1NT"},
    {"MinorRaiseOnTenPoints", kTwoOverOne, "P P 1H P 1NT P 2D P", "QT8.6.AJ964.K543", "3D", "Forc1NT"},
    {"SignOffPassOnTenPoints", kTwoOverOne, "P P P 1H P 1NT P 2H P", "943.Q6.KJT9.A865", "P", "Forc1NT"},
    // Raises of opener's second suit by their level.
    {"StrongMinorRaiseOnFourCards", kTwoOverOne, "1S P 1NT P 2D P", "-.KQ54.KT963.A862", "3D", "Forc1NT"},
    {"JumpToFourOfTheMinor", kTwoOverOne, "P P P 1H P 1NT P 2C P", "Q4.7.J976.AJ8642", "4C", "Forc1NT"},
    {"JumpToFiveOfTheMinor", kTwoOverOne, "P P 1S P 1NT P 2C P", "Q2.AT4.T9.AJ9762", "5C", "Forc1NT"},
    {"GameRaiseOfTheSecondMajor", kTwoOverOne, "1S P 1NT P 2H P", "Q2.J432.AK875.J4", "4H", "Forc1NT"},
    // A jump in a good five-card suit.
    {"JumpInAGoodFiveCardSuit", kTwoOverOne, "1S P 1NT P 2C P", "7.AKQ43.85.JT762", "3H", "Forc1NT"},
    // After opener's jump shift the preference may be a doubleton, and
    // opener, forced to game, bids it.
    {"PreferenceOnADoubletonAfterAJumpShift", kTwoOverOne, "P P 1S P 1NT P 3D P", "93.KT52.K87.J432", "3S",
     "Forc1NT"},
    {"GamePreferenceOnADoubleton", kTwoOverOne, "P 1S P 1NT P 4H P", "75.75.AQ65432.83", "4S", "Forc1NT"},
    {"GameForcedAfterTheJumpShift", kTwoOverOne, "P P P 1S P 1NT P 3D P 3S P", "KJ964.A.KQT6.A64", "3NT",
     "Constr1"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Forc1NT, ChartAgreement, testing::ValuesIn(kForc1NTCases), test::AgreementCaseName);

// Bidding after partner's forcing bid.
// clang-format off
const TAgreementCase kForcedCases[] = {
    // The last resort's raise on a seven-card fit: five of a minor, and a
    // major below game once the partnership's shown points reach game.
    {"MinorGameRaiseOnSevenCards", kSayc, "P 1D 2H 2S 3H P P 4C P", "A8.QT32.AQJ98.72", "5C", "Forced"},
    {"MajorRaiseOnThreeAfterAReverse", kSayc, "1D P 2C P 2H P", "JT.T73.J42.AKJT6", "3H", "Forced"},
    // Without the fourth suit's points a weak hand does not bid it.
    {"NoFourthSuitOnAWeakHand", kSayc, "P 1D P 1H P 2S P", "Q5.T865.65.AT987", "2NT", "Forced"},
    // Back to an agreed major over partner's second suit: no denial of it.
    {"AgreedMajorOverPartnersSecondSuit", kSayc, "1S P 2NT P 4C P", "T762.AKJ.53.AT75", "4S", "Forced"},
    // A jump to game in a six-card suit opposite partner's two.
    {"JumpToGameInSixOppositeTwo", kAcol, "P 1S P 2H P 2NT P", "AT.AK8432.QT4.92", "4H", "Forced"},
    // 3NT up to 32 together.
    {"NotrumpGameOnThirtyTwoTogether", kSayc, "1D P 2C P 2S P", "K86.Q42.A6.AQJ43", "3NT", "Forced"},
    // The cheapest four of the own major after partner's four of a minor:
    // game on the five-card suit.
    {"MajorGameOnTheOwnFiveCardSuit", kSayc, "P 1S P 1NT P 3D P 4C P", "AKQ76.A84.A986.K", "4S", "Forced", false,
     false, 0, kSayc},
    // Partner's game in his major after the own cue bid stands: no raise
    // to five on a doubleton.
    {"PartnersMajorGameStands", kSayc, "2S 3S P 4H P", "AK6.98.AQJ532.A7", "P", "Forced", false, false, 0, kSayc},
    // After the own side bid the opponents' suit, four of partner's major
    // reads from seven cards together.
    {"GameRaiseOnSevenAfterTheirSuit", kSayc, "P P 2D X P 3D P 3S P", "AQ2.832.8.AJ8743", "4S", "Forced", true, false, 0,
     kSayc},
    // Game in partner's major after the own jump shift, which may hold four
    // of it, denies no fit there.
    {"MajorGameAfterTheJumpShiftWithFourTrumps", kLaMajeure, "P 1H P 3D P 4D P", "J.K652.AK853.Q76", "4H", "Forced",
     false, false, 0, kLaMajeure},
    // Game in a suit both hands have shown eight cards of: no length beyond
    // what the own bidding showed.
    // A preference with eight cards together in partner's first suit may
    // hold four of his last one too.
    {"PreferenceWithFourInBothMinors", kSayc, "1D P 1S P 3C P", "KQT5.3.T865.T954", "3D", "Forced"},
    {"MajorPreferenceWithFourClubs", kSayc, "P 1H P 1S P 3C P", "KQ53.532.43.8763", "3H", "Forced"},
    // Game in a major partner's Precision 2D showed three of: the eight-card
    // fit with game values.
    {"MajorGameOppositeThreeShown", kPrecision, "2D P 2NT P 3D P", "K76.AKJT3.AQJ2.2", "4H", "Forced"},
    // The jump to three of a major partner's double showed three of: the
    // invitation in the eight-card fit.
    {"MajorInvitationOppositeThreeShown", kPrecision, "1C 1H P 1NT X P", "JT985.K92.9742.3", "3S", "Forced"},
    // Delayed support for partner's four-card major says nothing of his
    // last suit.
    {"DelayedSupportWithFourOfPartnersMinor", kAcol, "P 1S P 1NT 2D 3C P", "QJ2.QJ84.64.T873", "3S", "Forced"},
    {"GameInTheAgreedSuitAddsNoLength", test::kForumD, "P 2C P 2D P 2S P 3S P", "AK87.J.AKQ8.AQT5", "4S", "Forced",
     false, false, 0, test::kForumD},
    // A new suit after partner's notrump is the five-card one (with four
    // the tree answers in notrump): three cards raise it.
    {"RaiseOfTheFiveCardSuitAfterNotrump", kSayc, "1D X P 1H P 2D P 2NT P 3C P", "Q93.T52.J976.Q76", "4C", "Forced"},
    // Partner's suit again in competition after the own reopening double
    // (his 2H, then 3H over their 3D) is five cards: three raise it.
    {"RaiseOfTheSuitBidAgainAfterTheReopeningDouble", kSayc, "1S 2D P P X P 2H 3D P P 3H P", "AKJ52.AQ6.5.JT63", "4H",
     "Forced"},
    // Opener's jump shift after partner's 1NT forces to game: partner's
    // return to the opening minor at the four level is no place to stop.
    {"GameAfterTheJumpShiftOverOneNotrump", kSayc, "1C P 1NT P 3H P 4C P", "T.AQJ4.AK8.KQJ54", "5C", "Forced"},
    // Over partner's cue bid of their suit, with 4NT the cheapest notrump,
    // the last resort names a four-card suit, at four or at five.
    {"FourCardSuitOverPartnersCueBid", kPrecision, "1C 3C X P 4C P", "JT95.A743.T83.84", "4H", "Forced"},
    {"FourCardMinorAtFiveOverPartnersCueBid", kPrecision, "1C 2S X 3S 4S P", "Q97.J53.J96.J954", "5C", "Forced"},
    // Partner's game in his major, four cards, stands: no raise to five on
    // a seven-card fit.
    {"PartnersFourCardMajorGameStands", kSayc, "P 1S X 2S 3S P 4C P 4H P", "4.K72.Q532.AQJ97", "P", "Forced"},
    {"PartnersFourCardPrecisionMajorGameStands", kPrecision, "1C 3C X P 4C P 4H P", "KQ2.KT8.AJT.KJ84", "P", "Forced"},
    // Over it a six-card suit is still named.
    {"SixCardSuitOverPartnersMajorGame", kPrecision, "P 1C 1NT X 3D 3NT P 4H P", "AKQJT7.Q.JT.AKT7", "4S", "Forced"},
    // With no suit to name over partner's cue bid at four, 4NT is notrump,
    // not an ace ask.
    {"NotrumpOverPartnersCueBidAtFour", kPrecision, "P P 1C 3C P P 4C P", "974.JT2.J82.JT54", "4NT", "Forced"},
    {"NotrumpOverThePrecisionOpenersRebidAtFour", kPrecision, "P P 1C X XX 3H 4D P", "A952.J96.942.QT8", "4NT",
     "Forced", false, false, 0, kPrecision},
    // Without a stopper in their suit the last resort raises partner's
    // suit at its cheapest level on seven cards together: three of his
    // four-card suits, two of his five-card one.
    {"RaiseOnThreeWithTheirSuitUnstopped", kSayc, "1D 1S 2S P 3C P", "T963.AQJ.KJ2.Q84", "4C", "Forced", true, true},
    {"MajorRaiseOnThreeWithTheirSuitUnstopped", kSayc, "P 1D 1H 2C P 2S P", "KQ5.32.A52.Q7642", "3S", "Forced", true,
     true},
    {"DoubletonRaiseOfTheFiveCardSuit", kSayc, "P P 1NT P P 2C P 2H 3D P", "KQ4.J653.A8.KQJ6", "4D", "Forced"},
    // The same with three cards of the four his take-out double showed.
    {"RaiseOfTheSuitHisTakeOutDoubleShowed", kAcol, "P P 1H P 1NT P 2C X P 2NT P 3D P", "873.AK975.K8.J75", "3S",
     "Forced", true, false},
    // After partner's four-level raise of the own new minor, which may be
    // that seven-card fit, game in his five-card major on a doubleton.
    {"PartnersMajorOnSevenAfterTheMinorRaise", kSayc, "1H P P X P 2S P 3D P 4D P", "AQ2.9.AKT93.Q832", "4S",
     "Constr1"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Forced, ChartAgreement, testing::ValuesIn(kForcedCases), test::AgreementCaseName);

// La Majeure's stopper ask and competitive double answered with the own
// suit again: the cards the own bidding showed, no more.
// clang-format off
const TAgreementCase kForcedLaMajeureCases[] = {
    // No stopper in their suit: the five-card suit again at three.
    {"OwnSuitAgainDeniesTheStopper", kLaMajeure, "1S P 2C 2D P P 3D P", "AK643.JT6.765.A5", "3S", "Forced", false,
     false, 0, kLaMajeure},
    // Partner's double showed two cards of the own suit: the seven-card fit.
    {"OwnSuitAgainOppositeTheTwoCardsDoubled", kLaMajeure, "P P 1H 1S 1NT 2C 2D X P", "4.K752.972.KJ765", "3C",
     "Forced", false, false, 0, kLaMajeure},
    // Both opponents bid: partner's competitive double is answered, or his
    // suit raised after the own double, on three cards.
    {"AnswerToTheCompetitiveDoubleOnThree", kLaMajeure, "P P 1D 1H 2D X P", "A84.AKJ96.72.765", "2S", "Forced",
     true, true, 0, kLaMajeure},
    {"RaiseAfterTheOwnCompetitiveDoubleOnThree", kLaMajeure, "P 1D 1S X 2S 3C P", "84.J7432.AJ3.Q93", "4C",
     "Forced", false, true, 0, kLaMajeure},
    // No stopper for partner's ask: the five-card minor again at four.
    {"FiveCardMinorAgainOverTheStopperAsk", kLaMajeure, "1S P 2D 2H 3H P", "A9.JT2.QJ964.QJ2", "4D", "Forced",
     true, false, 0, kLaMajeure},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ForcedLaMajeure, ChartAgreement, testing::ValuesIn(kForcedLaMajeureCases),
                         test::AgreementCaseName);

// Inverted minor raises: a new suit on the way to 3NT shows a stopper.
const TSlots kInvertedRaises = test::With(kSayc, {{"ONE_MINOR_THREE_MINOR", "INVERTED_RAISES"}});

// clang-format off
const TAgreementCase kInvertedCases[] = {
    {"RaiserShowsAHeartStopper", kInvertedRaises, "P 1D P 2D P 3D P", "2.AK6.KQJT5.T974", "3H", "Inverted"},
    {"OpenerShowsASpadeStopper", kInvertedRaises, "P 1C P 2C P 3C P 3D P", "KJ3.52.A52.KQ832", "3S", "Inverted"},
    {"StopperAfterTheMajors", kInvertedRaises, "1D P 2D P 2H P 2S P 3D P", "AK3.J5.KJ53.AQ73", "3S", "Inverted"},
    {"StopperInTheirSuit", kInvertedRaises, "1C 1D 2C 2D 2H P", "T8.KQ2.QJ5.KJ976", "3D", "Inverted"},
    {"TemporizingStopper", kInvertedRaises, "P 1C P 2C P 2D P 2S P 3C P", "K8.AJ.AT4.AKJ853", "3S", "Inverted"},
    // The balanced ten points with four clubs and four diamonds bid 1NT
    // for the strong raise; over the raise opener shows his longest side
    // suit, three cards where he has no four.
    {"NotrumpForTheStrongRaiseWithFourDiamonds", kInvertedRaises, "1C P", "JT5.T4.AQ65.Q975", "1NT", "RespSuit"},
    {"LongestSideSuitOfThreeOverTheStrongRaise", kInvertedRaises, "P P 1D P 2D P", "AQ3.Q72.AQT64.54", "2H",
     "OpenRbd"},
    // The weak raise on four trumps headed by 5 HCP; either raise with four
    // of the major the overcall named.
    {"WeakRaiseOnFourTrumpsWithTwoHonours", kInvertedRaises, "P P P 1C P", "Q2.852.9854.AJT8", "3C", "RespSuit"},
    {"WeakRaiseWithFourOfTheirMajor", kInvertedRaises, "1D 1H", "K87.T842.QJ642.J", "3D", "RespSuit"},
    {"StrongRaiseWithFourOfTheirMajor", kInvertedRaises, "1C 1H", "T.AJ42.K62.Q8432", "2C", "RespSuit"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Inverted, ChartAgreement, testing::ValuesIn(kInvertedCases), test::AgreementCaseName);

// After partner's Cappelletti overcall: his major and a minor passed at any
// strength without three cards in the major; of his majors one with two
// cards at most in each.
const TSlots kCappelletti = test::With(kSayc, {{"DEFENSE_TO_1NT", "CAPPELLETTI"}});

// clang-format off
const TAgreementCase kCappelleCases[] = {
    {"MajorAndMinorPassedOnTwelvePoints", kCappelletti, "1NT 2S P", "97.K842.-.KQT9642", "P", "Cappelle"},
    {"MajorsAnsweredWithTwoDoubletons", kCappelletti, "1NT 2D P", "QJ.J7.K96.QJT984", "2S", "Cappelle"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cappelle, ChartAgreement, testing::ValuesIn(kCappelleCases), test::AgreementCaseName);

// Lebensohl over partner's double of a weak two: after the relay and the
// forced 3C the sign-off below their suit may be three cards.
const TSlots kLebensohl = test::With(kSayc, {{"LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED", "IS_ON"}});

// clang-format off
const TAgreementCase kLebenCases[] = {
    {"SignOffInAThreeCardSuit", kLebensohl, "P 2S X P 2NT P 3C P", "T7542.JT7.A87.T3", "3H", "Leben", false, false, 0,
     kLebensohl},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Leben, ChartAgreement, testing::ValuesIn(kLebenCases), test::AgreementCaseName);

// Without transfers a jump to three of a major over 1NT is the game force
// with five cards; opposite a balancing 1NT overcall 2NT invites from 10
// HCP; the notrump raises by the HCP together: game to 30, 4NT to 32.
// clang-format off
const TAgreementCase kRespNTCases[] = {
    {"ThreeSpadesForcesToGame", test::kLaMajeure, "1NT P", "KJ954.K98.K96.75", "3S", "RespNT"},
    {"InvitationOppositeABalancingNotrump", kSayc, "P 1S P P 1NT 2D", "74.KQJ95.J92.KT8", "2NT", "RespNT", false,
     false, 0, kSayc},
    {"GameOnThirtyTogether", kAcol, "2NT P", "J82.52.AKJT5.J73", "3NT", "RespNT"},
    {"QuantitativeOnThirtyTwoTogether", kTwoOverOne, "P P 2NT P", "T87.AK3.A7.JT763", "4NT", "RespNT"},
    {"ThreeHeartsForcesToGame", test::kLaMajeure, "P 1NT P", "32.KJ953.K98.Q75", "3H", "RespNT"},
    // Over the double the run to a six-card suit goes up to a point below
    // the redouble's 24 HCP together.
    {"RunoutOnEightOppositeFifteen", kSayc, "1NT X", "KT54.742.AJ5432.-", "2D", "RespNT"},
    {"RunoutOnElevenOppositeTwelve", kAcol, "P 1NT X", "AT6.K632.KJT762.-", "2D", "RespNT"},
    // Over a 3NT opening 6NT is bid from 33 together and 5NT, which
    // invites the grand slam, from 35; after 2C 2D 2NT and over a strong
    // 2NT the raises count the rebid's own range.
    {"SixNotrumpOverThreeNotrump", kSayc, "P P P 3NT P", "KQ5.K875.T542.T7", "6NT", "RespNT"},
    {"GrandSlamInviteOverThreeNotrump", kSayc, "3NT P", "Q962.96.AT43.AJ9", "5NT", "RespNT"},
    {"SixNotrumpOverTheStrongTwoClubsTwoNotrump", kSayc, "P 2C P 2D P 2NT P", "KQT.J7.A9832.J32", "6NT", "RespNT"},
    {"QuantitativeOverAStrongTwoNotrump", kPrecision, "P P 2NT P", "73.T2.KQ752.KT42", "4NT", "RespNT", false, false,
     0, kSayc},
    // Without transfers the 2NT overcall is raised to game from 8 HCP ...
    {"GameOverA2NTOvercallOnEight", kTwoOverOne, "2H P P 2NT P", "J8.J6.AQT874.987", "3NT", "RespNT", false, false,
     0, kTwoOverOne},
    // ... and a six-card major forces to game only with 8 HCP or 24 points
    // together: a weaker hand passes.
    {"WeakSixCardMajorPassesA2NTOvercall", kTwoOverOne, "P 2S 2NT P", "987.J986532.T9.K", "P", "RespNT", false,
     false, 0, kTwoOverOne},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(RespNT, ChartAgreement, testing::ValuesIn(kRespNTCases), test::AgreementCaseName);

// The constructive charts and Stayman, both sides playing SAYC.
TAgreementCase BothSayc(std::string label, std::string auction, std::string hand, std::string call, std::string chart)
{
    return {std::move(label), kSayc, std::move(auction), std::move(hand), std::move(call), std::move(chart),
            false, false, 0, kSayc};
}

// clang-format off
const TAgreementCase kConstr1Cases[] = {
    // Game on the tree's test, 24 points with partner's minimum, also over
    // the opponents' bid and after partner's 2NT.
    BothSayc("GameRaiseOverTheirBid", "1D 1H 1S 2H 2S", "Q43.AK973.K95.AK", "4H", "Constr1"),
    BothSayc("GameInTheOwnSuitAfterPartners2NT", "P P P 1C P 1S P 2NT P", "J97643.K542.52.3", "4S", "Constr1"),
    // Partner's call past three of the fit has set up the game.
    BothSayc("GameAfterPartnerWentPastThree", "P 2NT P 3H P 3S P 3NT P", "KT8.AQ2.AK87.A93", "4S", "Constr1"),
    // Competing: the raise of a weak jump overcall, the rebid of an own
    // long suit, the three-level raise by a 1NT opener.
    BothSayc("CompetitiveRaiseOfAWeakJumpOvercall", "P P 1H 2S 3H", "A9842.Q65.63.A62", "3S", "Constr1"),
    BothSayc("CompetitiveRebidOfALongSuit", "1H P 1S P 2H 3C P P", "-.QJ986532.AK98.7", "3H", "Constr1"),
    BothSayc("NotrumpOpenerCompetesInTheTransferSuit", "P 1NT P 2H P 2S 3C P P", "AK8.AQ94.AT74.83", "3S", "Constr1"),
    BothSayc("NotrumpOpenerRaisesAfterTheTransferAnd2NT", "P P 1NT P 2D P 2H P 2NT P", "A963.QJ4.KQ8.K42", "3H", "Constr1"),
    // Two cards opposite six; three opposite a four-card suit.
    BothSayc("RaiseWithTwoCardsOppositeSix", "P P P 1H P 1NT P 2H P P 2S P P", "A83.J6.QT93.Q752", "3H", "Constr1"),
    BothSayc("PreferenceWithThreeCardsOppositeFour", "1D P 1H P 2C P", "632.KQ83.JT8.QT5", "2D", "Constr1"),
    // Partner's bid in a suit the own hand named first raises it: no
    // preference to his other suit, at the two level or over his game raise.
    BothSayc("NoPreferenceOverPartnersRaiseOfTheOwnSuit", "P 1C P 1D P 1H P 2C P", "T63.AJ82.963.AKJ", "P", "Constr1"),
    BothSayc("NoDoubletonPreferenceOverTheRaise", "1C P 1H P 1S P 2C P", "AKQ3.AT.T42.KQ72", "P", "Constr1"),
    BothSayc("GameRaiseOfTheOwnSuitStands", "1C 1H 1S 4H 4S P", "QJ64.K5.J754.J93", "P", "Constr1"),
    // The two-level raise from 4 points (the hand), and below the
    // tree's invitation, which a partnership maximum of 26 decides.
    BothSayc("TwoLevelRaiseWithFourPoints", "1D 1H 1S", "T.JT642.8642.962", "2H", "Constr1"),
    BothSayc("TwoLevelRaiseBelowThePartnershipMaximum", "P P P 1C 1H X", "9.QJ87.654.A8742", "2H", "Constr1"),
    // A competitive minor raise from 4 points.
    BothSayc("CompetitiveMinorRaiseWithFivePoints", "1D P 1S 2C P P 2D P P", "75.Q983.Q654.T93", "3C", "Constr1"),
    // No preference with a singleton in partner's first suit: his second
    // suit stands.
    BothSayc("NoPreferenceWithASingleton", "1S 2C 2D P 2H P", "9.QT.AK9832.J942", "P", "Constr1"),
    // Over the opponents' game: game values, or the trumps for the level.
    BothSayc("GameValuesOverTheirGame", "P P 1C 1H 1S 2H 2S 4H", "KJ72.6.AT97654.2", "4S", "Constr1"),
    // Hearts after four spades shown, five-five, with a jump.
    BothSayc("JumpInHeartsWithFiveFive", "1C P 1S P 1NT P", "KJ854.K9653.9.KJ", "3H", "Constr1"),
    // The invitation counts two points for each card past six.
    BothSayc("ThreeLevelRebidWithSevenCards", "P 1C 1D 1H 1S 2C", "A53.-.AQT8643.K53", "3D", "Constr1"),
    // The opponents' suit partner's take-out double showed is raised.
    BothSayc("RaiseOfTheSuitPartnersDoubleShowed", "P 1C P 1H X 1S 1NT 2C 2D P", "AT85.T97.K92.Q72", "2S", "Constr1"),
    // A long strong suit bid as the fit.
    BothSayc("LongStrongSuitOverAPreempt", "1C 3D P", "AKQ8763.QJT.9.J5", "3S", "Constr1"),
    // Delayed support of a four-card major after partner's 2NT: 24
    // together.
    BothSayc("DelayedSupportAfter2NT", "P 1H P 1S P 1NT P 2D P 2S P 2NT P", "A84.KJ987.KT.K32", "3S", "Constr1"),
    // Forced to game by its points, the second half bids 3NT.
    BothSayc("ForcedToGameBidsNotrump", "P 1S P 2H 3C P P 3D P 3S P", "6.KQT943.J7643.A", "3NT", "Constr1"),
    // Late support only of a minor partner has shown.
    BothSayc("NoLateSupportOfAnUnbidMinor", "P P P 1H P 1S P 2C P", "AJ43.J.Q876532.6", "P", "Constr1"),
    // A jump raise shows the fit: opener goes on to game with his extras.
    BothSayc("JumpRaiseOfTheSecondSuitAccepted", "1C P 1D P 1H P 3H P", "AT86.KJ83.A.KJ93", "4H", "Constr1"),
    // Game in the major partner has shown four of is the fit of eight:
    // no preference above it.
    BothSayc("GameRaiseOfTheFourCardMajorPassed", "1C P 1H P 1S P 4S P", "AQJT.AT2.T.K9542", "P", "Constr1"),
    // The minor overcall rebid on the five cards it showed.
    BothSayc("MinorRebidOnFiveCards", "P P 1C 1D P 1NT P", "KJT.QT3.KQ863.QT", "2D", "Constr1"),
    // A suit partner has shown four of with a double is raised at any
    // level, game too.
    BothSayc("GameInTheMajorOfTheNegativeDouble", "P 1C 1H X 2H", "KQ62.7.KQ2.AQ965", "4S", "OpenRbd"),
    BothSayc("GameAfterTheJumpRaiseOfTheDoublersMajor", "P P 1C 1D X 1H 3S P", "K972.KQT5.Q72.97", "4S", "Constr1"),
    // No three-level try once partner has passed the own sign-off and the
    // opponents have only doubled it.
    {"NoTryAfterTheSignOffIsPassedAndDoubled", kAcol, "P 1NT P 2H P P X", "Q7.Q85432.43.AJ7", "P", "Constr1", false,
     false, 0, kAcol},
    // A jump to three of a suit nobody has bid needs game values: below
    // them the suit is bid at its cheapest level.
    BothSayc("LongSuitBelowGameValuesNotJumped", "1D 1S 1NT", "5.KQJ7543.2.KT62", "2H", "Constr1"),
    // La Majeure: after partner's raise 2NT is the fit's trial bid, and
    // the jump raise goes up to the tree's game test of 27 together.
    {"LaMajeureTrialTwoNotrumpAfterTheRaise", kLaMajeure, "P P P 1C P 1H P 2H P", "QJ4.Q743.854.AQ7", "2NT",
     "Constr1", false, false, 0, kLaMajeure},
    {"LaMajeureJumpRaiseBelowTwentySevenTogether", kLaMajeure, "1C P 1H P 1S P", "6542.A432.AKJT.9", "3S",
     "Constr1", false, false, 0, kLaMajeure},
    // La Majeure: three of the fit below the tree's game test of 27
    // together, in answer to a trial bid or over their bid; a new suit after
    // the own raise is the trial, not a jump rebid.
    {"LaMajeureTrialDeclinedOnTen", kLaMajeure, "P P 1S P 2S P 3D P", "Q54.AQ76.J84.652", "3S", "Constr1", false,
     false, 0, kLaMajeure},
    {"LaMajeureTrialInTheOtherMajorDeclined", kLaMajeure, "1H P 2H P 2S P", "AK63.8763.97.T86", "3H", "Constr1", false,
     false, 0, kLaMajeure},
    // 2NT after partner's new suit at the two level up to the tree's 2NT
    // band of high cards together.
    {"LaMajeureTwoNotrumpAfterTheNewSuitByTheBand", kLaMajeure, "P P 1C P 2D P 2S P", "K6.QJ32.AQ4.7543", "2NT",
     "Constr1", false, false, 0, kLaMajeure},
    // After partner's overcall and the right-hand opponent's pass or
    // double there is no negative double: the suits are bid.
    {"LaMajeureNoDoubleOfAPassBidsTheSuit", kLaMajeure, "1S 2C P", "A.K8632.K8432.A8", "3H", "Constr1", false, false,
     0, kLaMajeure},
    {"LaMajeureNoDoubleOfAPassBidsTheMajor", kLaMajeure, "1C 1D P", "Q7542.AK965.-.KQ7", "1S", "Constr1", false, false,
     0, kLaMajeure},
    {"LaMajeureNoDoubleOfADoubleBidsTheSuit", kLaMajeure, "1D 1S X", "8.K95.AQ.K987432", "3C", "Constr1", false, false,
     0, kLaMajeure},
    // La Majeure's trial after partner's raise is no cue bid: it skips the
    // opponents' suits (2NT without another four-card suit).
    {"LaMajeureNoTrialInTheirSuit", kLaMajeure, "1C 1H P 2H P", "AKT.AKT76.6.KJT6", "2NT", "Constr1", false, false, 0,
     kLaMajeure},
    {"LaMajeureTrialInTheNextSuitPastTheirs", kLaMajeure, "P P 1D 1S P 2S P", "AQ972.KQT2.AT52.-", "3H", "Constr1",
     false, false, 0, kLaMajeure},
    // The trial in partner's opening suit reads as the trial it is, not as
    // a rebid after a jump in a new suit (his raise is none).
    {"LaMajeureTrialInPartnersMinor", kLaMajeure, "P P P 1D P 1H P 2H P", "6.AQ975.T8642.97", "3D", "Constr1", false,
     false, 0, kLaMajeure},
    // The own long suit at three, no fit shown, invites on 24 points
    // together, each card past six counting two: below, the sign-off.
    {"LaMajeureOwnLongSuitSignOffBelowTwentyFour", kLaMajeure, "P P 1D P 1S P 1NT P", "AKJT75.83.T7.983", "2S",
     "Constr1", false, false, 0, kLaMajeure},
    {"LaMajeureOpenerPassesThePreferenceBelowTwentyFour", kLaMajeure, "P P 1H P 1S P 2C P 2H P",
     "Q.AQJ972.AQ5.Q75", "P", "Constr1", false, false, 0, kLaMajeure},
    {"LaMajeureEightCardSuitInvitesOnTwenty", kLaMajeure, "1C 1H P 1S P", "J8.AQT97632.854.-", "3H", "Constr1",
     false, false, 0, kLaMajeure},
    // Forced to game with no suit to name: 6NT only with the 32 high-card
    // points its reading shows together, else the last bid stands.
    BothSayc("NoNotrumpSlamOnSevenOppositeAStrongTwo", "2C P 2D 4H P P", "Q953.Q87.KT94.T6", "P", "Constr1"),
    BothSayc("NoNotrumpSlamOnTwentyNineTogether", "1D P 1S P 3D P 3H P 4D P", "KJ732.KJT7.6.AJT", "P", "Constr1"),
    // Forced to game, three cards do not raise partner's four-card major
    // past his bid, which reads as eight together: the preference to his
    // first suit, or 3NT.
    {"ForcedPreferenceRatherThanAThreeCardRaise", kAcol, "P 1S P 2D P 2H P", "KT3.A93.KQJ74.J7", "2S", "Constr1",
     false, false, 0, kAcol},
    {"ForcedNotrumpRatherThanAThreeCardRaise", kAcol, "1S P 2C P 2H P", "K9.AT9.T6.AJT873", "3NT", "Constr1", false,
     false, 0, kAcol},
    // Advancing partner's overcall a new suit shows five cards: a four-card
    // suit is not bid.
    BothSayc("NoFourCardAdvanceOfAnOvercall", "P 1D 1H 1NT", "AJT83.-.JT42.A862", "P", "Constr1"),
    // Game in partner's four-card minor, named over the own cue bid, on
    // three cards.
    {"MinorGameOnThreeOverTheAnswerToACueBid", kPrecision, "1C 3C X P 4C P 4D P", "6.AKQ76.AK2.AT96", "5D", "Constr1"},
};

const TAgreementCase kStaymanCases[] = {
    // The raise of opener's answer is the four-four fit (the hand).
    BothSayc("GameRaiseOfTheAnswer", "P 1NT P 2C P 2H P", "JT3.K976.Q.AQT82", "4H", "Stayman"),
    BothSayc("InvitationalRaiseOfTheAnswer", "P P 1NT P 2C P 2S P", "J965.A874.Q72.Q5", "3S", "Stayman"),
    // Over the opponents' bid past 2NT the pass holds invitational values.
    BothSayc("PassWhenTheInvitationIsGone", "P 1S 1NT P 2C 3S P P", "J9.J863.T76.KQJ2", "P", "Stayman"),
    // Game with a five-card major at 25 HCP with partner's minimum.
    BothSayc("GameForcingMajor", "P 1NT P 2C P 2D P", "Q763.AK943.J874.-", "3H", "Stayman"),
    // The invitation by points without the high cards.
    BothSayc("InvitationalNotrumpByShape", "P 1NT P 2C P 2H P", "KJ93.-.AJ96542.32", "2NT", "Stayman"),
    // Game in a long major is read as the constructive chart reads it.
    BothSayc("GameInALongMajor", "P P P 1NT P 2C P 2D 3D", "KT84.J765432.A5.-", "4H", "Stayman"),
    // Gerber says nothing of the majors.
    BothSayc("Gerber", "1NT P 2C P 2H P", "AKT643.AQJ6.J3.5", "4C", "Stayman"),
    // The minor it cannot bid any more becomes a double.
    BothSayc("DoubleWhereTheMinorIsGone", "P 1NT P 2C 3S P P", "AK.K532.KJ843.42", "X", "Stayman"),
    // Opener's 4S over 3NT is the four-four spade fit: game is reached,
    // and 5H would be a preference above it.
    BothSayc("SpadeGameAfter3NTPassed", "1NT P 2C P 2H P 3NT P 4S P", "AJ75.AJ3.T3.Q874", "P", "Constr1"),
    // The invitational raise of the answer: a maximum accepts.
    BothSayc("InvitationAcceptedWithAMaximum", "1NT P 2C P 2S P 3S P", "AK43.Q2.JT9.AK84", "4S", "Constr1"),
    // Game in a six-card major may hold four of the major partner answered.
    {"GameInSixHeartsBesideFourSpades", kAcol, "P 1NT P 2C P 2S P", "K952.AKJ865.3.K7", "4H", "Stayman", false, false,
     0, kAcol},
    {"GameInSevenSpadesBesideFourHearts", kAcol, "P P 1NT P 2C P 2H P", "AQT8763.J954.T.K", "4S", "Stayman", false,
     false, 0, kAcol},
    // Over the 2D denial three of a major is the five-card game force: the
    // opener bids game, and a long major below game values bids two.
    BothSayc("GameOverTheForcingThreeHearts", "P 1NT P 2C P 2D P 3H P", "KT.Q42.AJ2.KQT98", "4H", "Forced"),
    BothSayc("NotrumpGameOverTheForcingThreeSpades", "1NT P 2C P 2D P 3S P", "AT.J75.A9743.AQ5", "3NT", "Forced"),
    BothSayc("LongMajorBelowGameBidsTwo", "P P 1NT P 2C P 2D P", "JT9742.K942.96.K", "2S", "Stayman"),
    // La Majeure: 2NT answers both majors, so three of either is the fit;
    // a minor with a major beside on 30 together, or six of it with game
    // values; three of the fit over their bid below 27 together.
    {"LaMajeureFitAfterBothMajors", kLaMajeure, "P P P 1NT P 2C P 2NT P", "A96.T764.54.AJ96", "3H", "Stayman", false,
     false, 0, kLaMajeure},
    {"LaMajeureFiveDiamondsBesideFourHearts", kLaMajeure, "1NT P 2C P 2D P", "K.QT85.KQ982.A43", "3D", "Stayman",
     false, false, 0, kLaMajeure},
    {"LaMajeureSixClubsWithGameValues", kLaMajeure, "1NT P 2C P 2D P", "765.AQ96.-.KJ9653", "3C", "Stayman", false,
     false, 0, kLaMajeure},
    {"LaMajeureCompetitiveFitOnNine", kLaMajeure, "P P 1NT P 2C P 2S 3H", "KJ94.96.K842.T94", "3S", "Stayman", false,
     false, 0, kLaMajeure},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Constr1, ChartAgreement, testing::ValuesIn(kConstr1Cases), test::AgreementCaseName);
INSTANTIATE_TEST_SUITE_P(Stayman, ChartAgreement, testing::ValuesIn(kStaymanCases), test::AgreementCaseName);

// The ace ask on a long minor fit: points and trumps together 40; the king
// ask says nothing of the majors; partner's none or all four counted by the
// asker's own aces.
// clang-format off
const TAgreementCase kSlamCases[] = {
    BothSayc("KingAskWithFourCardsInAMajor", "P 1C P 2S P 3H P 4NT P 5D P", "AQJT9.KJ53.AQ.A3", "5NT", "Slam"),
    BothSayc("KingAskWithFourHearts", "P 1H P 1S 3C 3S P 4NT P 5D P", "AQJ8.K742.A7.AK3", "5NT", "Slam"),
    BothSayc("AceAskOnTenTrumpsWithThirteenPoints", "1D P 2C P 4C P", "Q9.5.KT32.AT8742", "4NT", "Constr1"),
    BothSayc("AceAskOnNineTrumpsWithFourteenPoints", "1H P 2D P 4D P", "QT.T4.QJT75.AK64", "4NT", "Constr1"),
    // Partner's none or all four: all four opposite an aceless asker, who
    // goes on to slam.
    BothSayc("FourAcesOppositeNoneAskForKings", "1NT P 2H P 2S P 3H P 4H P 4NT P 5C P", "KQJ74.KQ965.K.QJ", "5NT",
             "Slam"),
    BothSayc("FourAcesAfterGerberBidSlam", "P 1NT P 2C 2D 2S 3D 4C P 4D P", "KQJ9842.KT63.J.J", "6S", "Slam"),
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Slam, ChartAgreement, testing::ValuesIn(kSlamCases), test::AgreementCaseName);

// Opener's rebid: the raise to two over the opponents' bid up to 16
// points, a lower new suit after partner's 1NT up to 19, Acol's minor
// rebid beside a four-card major.
// clang-format off
const TAgreementCase kOpenRbdCases[] = {
    {"CompetitiveRaiseOnFifteen", kSayc, "1C P 1S 1NT", "QJ75.K973.6.AQ95", "2S", "OpenRbd"},
    {"CompetitiveRaiseOnSixteen", kSayc, "1D P 1S 2H", "AJ76.7.JT92.AQJ2", "2S", "OpenRbd"},
    {"NewSuitOverOneNotrumpOnNineteen", kSayc, "P 1H P 1NT P", "A82.KQT75.AKT4.J", "2D", "OpenRbd"},
    // Acol's four-card major with a four-card minor beside it.
    {"AcolMinorRebidBesideFourHearts", kAcol, "P P 1H P 1S P", "6.Q753.A875.AQ76", "2C", "OpenRbd"},
    // Acol's light opener raises partner's major only with four: with
    // three it rebids its own suit.
    {"AcolLightOpenerRebidsItsSuitWithThreeSpades", kAcol, "1C P 1S P", "J75.9.AQ82.KJ752", "2C", "OpenRbd"},
    // Acol's 2C opened on its playing tricks rebids 3NT over 2NT on the 2NT
    // opening's floor.
    {"AcolNotrumpAfterTwoClubsByTheTricks", kAcol, "2C P 2NT P", "AQ62.K8.AKQT9.Q4", "3NT", "OpenRbd"},
    // Precision's 2C is no strong opening: its later calls are those of any
    // opening partner has passed.
    {"PrecisionTwoClubsPassesTheirNotrump", kPrecision, "2C 2NT P P", "87.AQJ5.64.KQ954", "P", "OpenRbd", false,
     false, 0, kSayc},
    {"PrecisionTwoClubsRebidsSixClubs", kPrecision, "2C 2S P P", "AJ4.4.KT8.AK9532", "3C", "OpenRbd", false, false, 0,
     kSayc},
    // La Majeure: the trial after a single raise from 16 points; the own suit
    // again after a two-over-one response unlimited, after a one-level
    // response up to 19; a new suit on three cards when nothing else fits,
    // and by its total points alone; the strong six-card suit with no top.
    {"LaMajeureTrialOnSixteen", kLaMajeure, "P P 1S P 2S P", "A8763.K2.QT92.KJ", "3D", "OpenRbd", false, false, 0,
     kLaMajeure},
    {"LaMajeureOwnSuitAfterTwoOverOne", kLaMajeure, "P 1S P 2H P", "KQT76.A7.KJ62.KT", "2S", "OpenRbd", false, false,
     0, kLaMajeure},
    {"LaMajeureOwnSuitAfterOneLevelOnEighteen", kLaMajeure, "P P 1H P 1S P", "T32.AJ6532.AQ.A9", "2H", "OpenRbd",
     false, false, 0, kLaMajeure},
    {"LaMajeureThreeCardNewSuit", kLaMajeure, "P P P 1C P 1H P", "A82.T7.KQJ.AKJ94", "2D", "OpenRbd", false, false, 0,
     kLaMajeure},
    {"LaMajeureReverseByTotalPoints", kLaMajeure, "P P 1D P 1S P", "-.AJ74.KQJT9.AT85", "2H", "OpenRbd", false, false,
     0, kLaMajeure},
    {"LaMajeureStrongSuitJumpOnTwentyTwo", kLaMajeure, "P 1C P 1D P", "AT4.AQ5.6.AKQ432", "3C", "OpenRbd", false,
     false, 0, kLaMajeure},
    // La Majeure: the jump in a major on three cards and 18 points (the
    // last scan); the own suit again after a one-level response up to 21;
    // 2NT up to 22 HCP; game over the jump raise below the slam test.
    {"LaMajeureThreeCardJumpInAMajor", kLaMajeure, "P 1C P 1H P", "J98.A65.A.AQT862", "2S", "OpenRbd", false, false,
     0, kLaMajeure},
    {"LaMajeureOwnSuitAfterOneLevelOnTwenty", kLaMajeure, "1C P 1H P", "QT.A94.AQ.AJ9532", "2C", "OpenRbd", false,
     false, 0, kLaMajeure},
    {"LaMajeureTwoNotrumpRebidOnTwentyTwo", kLaMajeure, "P P 1H P 1S P", "AK.AQJ84.KT6.AJT", "2NT", "OpenRbd", false,
     false, 0, kLaMajeure},
    {"LaMajeureGameOverTheJumpRaise", kLaMajeure, "P 1H P 3H P", "JT.AK863.AT975.A", "4H", "OpenRbd", false, false, 0,
     kLaMajeure},
    // La Majeure: after a two-over-one game in partner's major and 3NT
    // have no top below the 2C opening; the own suit again after a
    // one-level response neither; partner's 1NT passed with an unbalanced
    // 17 HCP; after the strong two four of partner's major raised before
    // the own six-card suit.
    {"LaMajeureGameRaiseOfTheTwoOverOneOnTwenty", kLaMajeure, "1S P 2H P", "KQ943.AK5.Q5.AJ5", "4H", "OpenRbd", false,
     false, 0, kLaMajeure},
    {"LaMajeureThreeNotrumpAfterTheTwoOverOneOnTwentyOne", kLaMajeure, "1S P 2D P", "KQ974.AJ2.AQ.KQ3", "3NT",
     "OpenRbd", false, false, 0, kLaMajeure},
    {"LaMajeureOwnSuitAfterOneLevelOnTwentyTwo", kLaMajeure, "P 1C P 1S P", "KJ9.K6.AQ.AQ9643", "2C", "OpenRbd", false,
     false, 0, kLaMajeure},
    {"LaMajeurePassOfOneNotrumpOnSeventeenUnbalanced", kLaMajeure, "P 1D P 1NT P", "K32.A952.AKJT9.Q", "P", "OpenRbd",
     false, false, 0, kLaMajeure},
    {"LaMajeureStrongTwoRaisesFourOfPartnersMajor", kLaMajeure, "P 2D P 2S P", "KJ82.Q2.AKQ963.A", "3S", "OpenRbd",
     false, false, 0, kLaMajeure},
    // La Majeure: opposite a passed hand's two-level suit the own suit again
    // from the opening's fewest points (third seat 11 HCP, fourth 12).
    {"LaMajeureOwnSuitOppositeAPassedHandOnTwelve", kLaMajeure, "P P 1S P 2H P", "J9752.Q.A64.AJT4", "2S", "OpenRbd",
     false, false, 0, kLaMajeure},
    {"LaMajeureOwnSuitOppositeAPassedHandOnElevenHcp", kLaMajeure, "P P 1S P 2H P", "AQ542.J.A732.643", "2S",
     "OpenRbd", false, false, 0, kLaMajeure},
    {"LaMajeureOwnSuitOppositeAPassedHandInFourthSeat", kLaMajeure, "P P P 1H P 2D P", "T93.K8653.AQ6.K6", "2H",
     "OpenRbd", false, false, 0, kLaMajeure},
    // La Majeure: a rebid that passes over a suit the opponents' negative
    // double showed denies no four cards of it.
    {"LaMajeureOwnSuitOverTheirDoubledMajor", kLaMajeure, "1S 2C 2D X", "AJ986532.QJ85.-.7", "2S", "OpenRbd", false,
     false, 0, kLaMajeure},
    {"LaMajeureOwnSuitOverTheirDoubledMinor", kLaMajeure, "P P 1H 1S 2C X", "-.KQ762.AJT32.Q53", "2H", "OpenRbd",
     false, false, 0, kLaMajeure},
    // Over partner's forcing new suit at four after their preempt, with no
    // notrump below 4NT, the own minor again at four from five cards; with
    // their two-level suit stopped over partner's negative double, 3NT from
    // 14 HCP.
    {"OwnMinorAgainAtFourOnFive", kSayc, "1D 3H 4C P", "AQ6.6.AQT52.AK98", "4D", "OpenRbd"},
    {"NotrumpGameOverNegativeDoubleOnFourteen", kSayc, "P 1C 2H X P", "T32.Q85.AJ5.AK74", "3NT", "OpenRbd"},
    // Over partner's negative double of their 2C, without a club stopper,
    // the minimum opener of a major names a minor above it on three.
    {"ThreeCardMinorOverNegativeDoubleOfTwoClubs", kSayc, "P 1S 2C X P", "QJT42.K64.AQ5.J4", "2D", "OpenRbd"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(OpenRbd, ChartAgreement, testing::ValuesIn(kOpenRbdCases), test::AgreementCaseName);

} // namespace

// An early pass made by a chart's own rule reads as that rule's range: the
// one-level overcall's pass limited by HCP, the first call's pass of a strong
// hand without a suit or the shape for a takeout double, and the opening
// pass of a conservative partnership.
// clang-format off
const TAgreementCase kEarlyPassCases[] = {
    {"OvercallPassOnFourteenHcp", kSayc, "1S", "J82.QJ76.KQ.AJT3", "P", "Overcall"},
    {"TrapPassWithOpenersSuit", kSayc, "1S P 2H", "AT862.AQ65.K94.5", "P", "Solo"},
    {"StrongPassShortInAnUnbidSuit", kSayc, "1S P 1NT", "QJ753.AKQJ5.K7.5", "P", "Solo"},
    {"VeryConservativeOpeningPass", kSayc, "", "QJ75.K973.6.AQ95", "P", "Opening", false, false, -2},
    {"ConservativeOpeningPassOnElevenHcp", kSayc, "", "4.53.AJ962.AQ985", "P", "Opening", false, false, -1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EarlyPass, ChartAgreement, testing::ValuesIn(kEarlyPassCases), test::AgreementCaseName);

// Overcalls: the readings say what the tree bids (the notrump range counting
// a guard, a length stopper, every way a suit is good enough, the double
// without a suit, the cue bid on points, weak two-suiters and jumps a point
// stronger), and seven playing tricks jump only with the strong jump's
// points.
// clang-format off
const TAgreementCase kOvercallCases[] = {
    {"NotrumpOnFifteenWithAGuard", kSayc, "1H", "T5.Q87.KJ5.AKQT3", "1NT", "Overcall"},
    {"NotrumpWithALengthStopper", kSayc, "P P 1D", "KQ.KJ8.T9643.AK5", "1NT", "Overcall"},
    {"SevenTricksWithoutTheValuesOvercall", kTwoOverOne, "P 1H", "J42.-.AKJT9742.Q7", "2D", "Overcall"},
    {"OneLevelOnTheSuitsHonours", kSayc, "1C", "A3.JT6.KQ974.T97", "1D", "Overcall"},
    {"TwoLevelOnThirteenHcp", kSayc, "P 1H", "AQT3.73.A9.K9842", "2C", "Overcall"},
    {"DoubleOnFifteenWithoutASuit", kSayc, "P P 1S", "KQ32.A654.6.AQ73", "X", "Overcall"},
    {"DoubleWithNineTricks", kSayc, "1H", "6.T.AKQJ3.AJT932", "X", "Overcall"},
    {"TakeoutDoubleOnFourFourFourOne", kSayc, "1C", "Q984.KJ95.A865.8", "X", "Overcall"},
    {"StrongCueBidOnPoints", kTwoOverOne, "1C", "AKQ4.AKQJ.J984.7", "2C", "Overcall"},
    {"WeakJumpOnElevenHcp", kSayc, "P P P 1C", "J87.853.AQJT94.K", "2D", "Overcall"},
    {"WeakMichaelsOnElevenHcp", kSayc, "P P 1H", "KJ7642.82.AKT95.-", "2H", "Overcall"},
    {"UnusualNotrumpAtFavourable", kSayc, "1H", "9.T3.T9853.98753", "2NT", "Overcall", false, true},
    {"SimpleOvercallOfAWeakTwoBelowTheJumpsPoints", kTwoOverOne, "P 2D", "976.AJ.42.AKQJ85", "3C", "Overcall"},
    {"SuitOverAPreemptOnThirteenPoints", kSayc, "3D", "JT832.KQJT52.Q3.-", "3H", "Overcall"},
    {"SuitOverAStrongClubAtItsTricks", kSayc, "P 2C", "T.JT9.AJT96532.7", "2D", "Overcall"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Overcall, ChartAgreement, testing::ValuesIn(kOvercallCases), test::AgreementCaseName);

// Partner has passed throughout: the readings say what the tree bids (the
// takeout double with three cards in each of three unbid suits, every way
// the long suit is worth an overcall, the passed hand's suit on high cards
// and length).
// clang-format off
const TAgreementCase kSoloCases[] = {
    {"TakeoutDoubleWithThreeCardSupport", kSayc, "1S P 1NT", "QT.J73.KQ96.A732", "X", "Solo"},
    {"ThreeLevelOvercallOnTheSuitsTricks", kSayc, "1S P 2S", "43.T4.953.AKJ943", "3C", "Solo"},
    {"PassedHandSuitOnHighCardsAndLength", kSayc, "P 1S P 1NT P P", "953.4.A87643.QJ3", "2D", "Solo"},
    // Their 1D was the negative answer to the strong club: 2D is the cheapest
    // diamond bid, a simple overcall, not a jump.
    {"CheapestDiamondsOverTheirNegativeOneDiamond", kPrecision, "1C P 1D", "42.KQ4.AKJ74.862", "2D", "Solo", true, true, 0,
     kPrecision},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Solo, ChartAgreement, testing::ValuesIn(kSoloCases), test::AgreementCaseName);

// Partner's two-suiter: the weak rebid holds up to the strong one's floor,
// game in partner's major on three cards with 15 HCP.
// clang-format off
const TAgreementCase kUnusualCases[] = {
    {"WeakRebidOnShape", kSayc, "1H 2NT 3H 5C P", "74.-.KT987.AQ6543", "P", "Unusual"},
    {"GameInPartnersMajorOnThreeCards", kSayc, "1C 2NT P", "AKQ93.AT7.9.AT62", "4H", "Unusual"},
    // The answer to the unusual notrump over their bid: a pass with four of
    // the minor beside three of a major too high to bid, the five level on
    // four cards not vulnerable, a six-card suit of the own, a preference
    // beside four cards of partner's major, and no fit found in a long suit
    // of the own.
    {"PassWithFourClubsAndThreeHearts", kSayc, "P 1D 2NT 3S", "J5.J74.Q743.J952", "P", "Unusual"},
    {"FiveDiamondsOnFourOverTheirGame", kSayc, "1S 2NT 4S", "5.K743.AJ84.JT95", "5D", "Unusual", false, true},
    {"OwnSixCardSuitShortInPartners", kSayc, "1D 2NT P", "AKJ763.K.J7542.7", "3S", "Unusual"},
    {"MinorGameBesideFourHearts", kSayc, "1C 2NT X", "853.AK93.A7432.K", "5D", "Unusual"},
    {"NineHeartsAreNoFit", kSayc, "P 1S 2NT X", "9.QJ8765432.JT.5", "P", "Unusual", true, false},
    // The strong unusual notrump bidder: passes partner's game or their
    // contract, asks for aces from 23 points, bids over their bid, runs
    // from a double left in, and leaves partner's 3S alone.
    {"StrongPassOfPartnersGame", kSayc, "1D 2NT P 4H P", "A75.AQ864.-.AQ952", "P", "Unusual"},
    {"AceAskOnSeventeenHcp", kSayc, "1D 2NT P 4H P", "7.AQJ832.A.KQJ63", "4NT", "Unusual", true, true},
    {"StrongPassOfTheirGame", kSayc, "P 1H 2NT 4H P P", "AQ.Q.A8653.KJT62", "P", "Unusual", true, true},
    {"StrongGameInPartnersMinorOverTheirBid", kSayc, "1S 2NT X 3C 3S", "-.AQ3.KJ852.AKQ85", "5C", "Unusual"},
    {"StrongRunsFromTheDouble", kSayc, "1D 2NT X P P", "AQ.AJT92.Q.K9842", "3H", "Unusual"},
    {"StrongLeavesPartnersLongSpades", kSayc, "P 1C 2NT P 3S P", "AK.KQT964.AJ753.-", "P", "Unusual", false,
     true},
    // The answer to partner's Michaels: a pass over their raise with three
    // cards too high to bid, two hearts at the cheapest level, the ask with
    // a fit, game on three cards, the preemptive raise, a preference of
    // four cards beside four, and partner's cue-bid over a preempt answered
    // at the level left.
    {"PassOverTheirRaiseWithThreeHearts", kSayc, "P P 1S 2S 3S", "T72.864.AJ765.86", "P", "Unusual", false, true},
    {"ThreeHeartsOnADoubleton", kSayc, "P P 1S 2S P", "AQT7.54.76.Q9875", "3H", "Unusual", true, true},
    {"MinorAskWithThreeSpades", kSayc, "1H 2H P", "A87.KJ9.J72.AQ96", "2NT", "Unusual", true, true},
    {"TwoHeartsWithThreeOfEachMajor", kSayc, "1D 2D P", "754.K87.32.AJT52", "2H", "Unusual", false, true},
    {"TwoSpadesWithFourOfEachMajor", kSayc, "1C 2C P", "JT32.T432.K5.AT7", "2S", "Unusual", true, false},
    {"SpadeGameOnThreeCards", kSayc, "1H 2H P", "KQ3.95.A5.KJ7542", "4S", "Unusual", true, true},
    {"PreemptiveRaiseOnFourHearts", kSayc, "1C 2C 2D", "4.6543.T964.T963", "4H", "Unusual"},
    {"FiveHeartsOnFourOverTheirGame", kSayc, "1S 2S 4S", "763.KQT4.Q752.53", "5H", "Unusual", false, true},
    {"TwoHeartsWithFourOfEachOverTheirBid", kSayc, "1C 2C 2D", "Q862.KT52.J987.9", "2H", "Unusual", true, true},
    {"FiveHeartsOverAFourSpadeCueBid", kSayc, "P 3S 4S P", "72.KQ95.3.AT9873", "5H", "Unusual", false, true},
    {"FiveHeartsOnThreeOverAFourSpadeCueBid", kSayc, "P 3S 4S P", "3.972.7542.AK987", "5H", "Unusual", false,
     true},
    {"AskForTheMinorAtFourNotrump", kSayc, "3S 4S P", "JT97.AT.QT865.96", "4NT", "Unusual"},
    // The Michaels bidder's rebid: the strong hand bids over their bid and
    // passes where nothing is cheap; the weak one names the longer minor
    // when asked.
    {"StrongRaisesPartnersSpadesOverTheirBid", kSayc, "1H 2H P 3S 4H", "AK532.K.AKJT8.32", "4S", "Unusual", true,
     true},
    {"StrongPassOverTheirRaise", kSayc, "1S 2S 3S P P", "-.AQ954.KQ7.AJT72", "P", "Unusual"},
    {"WeakNamesTheLongerMinorWhenAsked", kSayc, "P P P 1H 2H P 2NT 3H", "K9764.Q.J8.K9864", "4C", "Unusual", false,
     true},
    {"WeakNamesFiveDiamondsWhenAsked", kSayc, "1H 2H P 2NT 3H", "QT963.3.AK985.J4", "4D", "Unusual", true, true},
    {"WeakNamesTheMinorAtTheFiveLevel", kSayc, "P 1S 2S P 2NT 4S", "-.AT943.98.AJT763", "5C", "Unusual", true,
     true},
    {"StrongAnswersTheAskAtTheFiveLevel", kSayc, "3S 4S P 4NT P", "K.KQ532.32.AK732", "5C", "Unusual"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Unusual, ChartAgreement, testing::ValuesIn(kUnusualCases), test::AgreementCaseName);

// The balancing seat: an overcall on 8 points at the one level (a point less
// for each card past five and for a good suit), a takeout double from 8 HCP,
// the cheapest bid in a long suit over a preempt; the calls the tree makes by
// its own counts read by them.
// clang-format off
const TAgreementCase kBalanceCases[] = {
    {"OneLevelOnNinePoints", kSayc, "P 1C P P", "J9652.A75.K92.63", "1S", "Balance"},
    {"TakeoutDoubleOnTenPoints", kSayc, "1S P P", "Q8.T743.A963.K76", "X", "Balance"},
    {"CheapestSuitOverAPreempt", kSayc, "P 3C P P", "KT65.K5.KQ432.T3", "3D", "Balance"},
    // Notrump counts HCP: two doubletons add two points; the take-out
    // double on 9 points with three queen-jacks.
    {"NotrumpOnFifteenHcpWithTwoDoubletons", kSayc, "1H P P", "T6.KT74.AK.KQT84", "1NT", "Balance"},
    {"TakeoutDoubleOnNinePoints", kSayc, "1D P P", "QJ53.QJ52.QJ.987", "X", "Balance"},
    // The jump and the cue bid by their playing tricks.
    {"JumpOvercallOnFourteenPoints", kSayc, "1D P P", "J.AKQJ73.J42.932", "2H", "Balance"},
    {"EightDiamondsBelowTwelvePointsOvercallCheaply", kSayc, "1S P P", "6.3.AQ876542.JT9", "2D", "Balance"},
    {"CueBidOnEightTricks", kSayc, "1D P P", "QJT97.AKJ874.-.62", "2D", "Balance"},
    // The pass of 12 HCP without a five-card suit of ours, whatever its
    // shape; over their natural 2C any hand passes.
    {"PassOfTwelveHcpWithAVoid", kSayc, "1H P P", "-.J9643.KQ93.AQ96", "P", "Balance"},
    {"PassOverTheirNaturalTwoClubs", kPrecision, "2C P P", "J65.AKQT63.A54.8", "P", "Balance", false, false, 0,
     kPrecision},
    // Over a weak two: a suit too weak to bid doubles from 13 HCP; playing
    // tricks without the points of the level pass; 3NT on 22 HCP; the cue
    // bid on nine tricks.
    {"WeakFiveCardSuitDoublesAWeakTwo", kSayc, "2H P P", "J9.KQ5.KT4.KQT62", "X", "Balance", false, false, 0, kSayc},
    {"NineteenHcpDoubleAWeakTwo", kSayc, "2S P P", "AK9.K86.A8.KQT85", "X", "Balance", true, false, 0, kSayc},
    {"SixTricksWithoutThePointsPassAWeakTwo", kSayc, "2D P P", "65.AKJT73.T85.83", "P", "Balance", false, true, 0,
     kSayc},
    {"ThreeNotrumpOverAWeakTwoOnTwentyTwo", kSayc, "2D P P", "J84.AJ.AK72.AKQ5", "3NT", "Balance", true, false, 0,
     kSayc},
    {"CueBidOfAWeakTwoOnNineTricks", kSayc, "2D P P", "84.AKQ8432.54.AK", "3D", "Balance", true, false, 0,
     kSayc},
    // A three-level preempt doubled by a strong hand, or short in their
    // suit with the other major.
    {"StrongHandDoublesThreeSpades", kSayc, "3S P P", "K82.A95.AK753.AT", "X", "Balance"},
    {"ShortInTheirHeartsDoubles", kSayc, "P 3H P P", "K9732.-.654.AK874", "X", "Balance", true, true},
    // Over three of a suit game in a five-card major with two honours.
    {"FiveCardMajorGameOverThreeClubs", kSayc, "3C P P", "64.AKQ74.J86.KQJ", "4H", "Balance"},
    // La Majeure: 2NT with four to the jack in their suit; the double on 8
    // points where a singleton queen counts nothing.
    {"LaMajeureNotrumpWithFourToTheJack", kLaMajeure, "1D P P", "AJ.KQJ.J842.AJ94", "2NT", "Balance"},
    {"LaMajeureDoubleOnEightPoints", kLaMajeure, "P P 1S P P", "Q.Q9852.Q53.Q862", "X", "Balance"},
    // Over four of a suit the cheapest bid in a good suit with tricks to
    // spare.
    {"CheapestHeartsOverFourDiamondsOnSevenTricks", kPrecision, "4D P P", "QT.AQJT8632.K.KJ", "4H", "Balance",
     false, true, 0, kPrecision},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Balance, ChartAgreement, testing::ValuesIn(kBalanceCases), test::AgreementCaseName);

// Partner's takeout double: the weak hand's best suit may be three cards;
// with 10-12 points and no major the minor the auction has raised to the
// three level.
// clang-format off
const TAgreementCase kDblRespCases[] = {
    {"WeakHandsThreeCardSuit", kSayc, "1D P 1H P 2D P P X P", "K65.JT982.95.A52", "2S", "DblResp"},
    {"TenPointsMinorAtTheThreeLevel", kSayc, "1H P 1S P 2H P P X P", "K543.JT3.5.KQJ86", "3C", "DblResp"},
    // Their notrump doubled: length in their suits defends (it bid three
    // clubs with one club).
    {"PenaltyPassOfNotrumpWithTheirSuits", kSayc, "P P 1D P 1H P 1NT X P", "Q76.A974.AT732.9", "P", "DblResp"},
    {"PenaltyPassOnSixTrumpsBesideAMajor", kSayc, "1S X P", "KJ9865.K542.9.85", "P", "DblResp"},
    {"PassOverTheirGameWithoutTrumps", kSayc, "P 4H X P", "Q43.653.753.KJ83", "P", "DblResp"},
    {"WeakHandsThreeCardMajor", kSayc, "1D X P", "Q93.T52.J976.Q76", "1H", "DblResp"},
    // Thirteen points without the cue bid's majors jump or bid notrump.
    {"JumpOnThirteenWithoutBothMajors", kSayc, "1D P P X P", "J85.QJ82.AQ5.K82", "2H", "DblResp"},
    {"TwoNotrumpOnFourteen", kSayc, "1H P P X P", "KQ3.KQ83.874.A93", "2NT", "DblResp"},
    // Over their bid: four points compete in a fit, shape counts.
    {"CompeteOnFourPointsInAFit", kSayc, "1D P 1H X 2H", "T976.AT9.63.T872", "2S", "DblResp"},
    {"ShapelyJumpOverTheirRaise", kSayc, "1C X 2C", "Q876532.J64.9.QJ", "3S", "DblResp"},
    {"GameWithAVoid", kSayc, "P P 1S X 3S", "J32.AT754.-.98652", "4H", "DblResp"},
    {"LongSuitCompetesWhateverThePoints", kSayc, "P P 1H X 1NT", "T32.T43.T7.J9542", "2C", "DblResp"},
    // Their weak notrump doubled: defended on 19 combined HCP, else taken
    // out by the HCP.
    {"PassOfTheirNotrumpOnCombinedHcp", kAcol, "1NT P P X P", "Q876.642.KQ932.4", "P", "DblResp", false, false, 0, kAcol},
    {"TakeOutOfTheirNotrumpOnTenHcp", kAcol, "P 1NT P 2H P P X P", "KJ53.T975.AQ.932", "2S", "DblResp", false, false, 0, kAcol},
    // Without a five-card suit and with nowhere to go the cheapest bid up
    // to 11 points; over a three-level opening up to 9; notrump over their
    // bid from 7 points.
    {"CheapestSuitOnTenPointsFlat", kSayc, "P 1S X P", "9742.4.AK42.J982", "2C", "DblResp"},
    {"WeakAnswerToAThreeLevelOpeningOnNine", kSayc, "3C X P", "AJ4.J5.J8753.JT9", "3D", "DblResp"},
    {"NotrumpOverTheirBidOnSevenPoints", kSayc, "P 1H X 1S", "2.K982.T875.QT74", "1NT", "DblResp"},
    // The rescue from the redouble into a five-card suit at any strength;
    // over a three-level opening 3NT beside a four-card major and game in a
    // major from 10 points; the pass of a two-level opening with five trumps
    // whatever the majors; game in a major as the cheapest answer.
    {"RescueIntoAFiveCardSuit", kSayc, "1D X XX", "98732.86.732.K63", "1S", "DblResp"},
    {"ThreeNotrumpBesideAFourCardMajor", kSayc, "3D X P", "K876.J954.KJ.853", "3NT", "DblResp"},
    {"MajorGameOnTenPoints", kSayc, "3C X P", "A954.K643.Q94.94", "4S", "DblResp"},
    {"PenaltyPassOfTwoDiamondsBesideAMajor", kSayc, "2D P P X P", "-.A542.AKT93.Q952", "P", "DblResp"},
    {"MajorGameAsTheCheapestAnswer", kSayc, "3S P P X P", "-.J96542.Q42.Q985", "4H", "DblResp"},
    {"InvitationalMinorWithoutAJump", kSayc, "P 1C P 1H P 1NT X P", "2.T92.KQ985.KQ92", "2D", "DblResp"},
    // The minor without a jump from 10 points up; 3NT as the cheapest
    // notrump from 10 HCP with their suit held; 1NT rather than a long minor
    // at the two level; over their bid the cue bid and game from 10 in HCP
    // and shape; a strong club names no suit to cue-bid.
    {"MinorWithoutAJumpOnThirteen", kSayc, "P P 1H P 2H P P X P", "743.97.AJ82.AQJ5", "3C", "DblResp"},
    {"CheapestThreeNotrumpOnTenHcp", kSayc, "3C P P X P", "A8.J84.Q843.K632", "3NT", "DblResp"},
    {"NotrumpRatherThanALongMinor", kSayc, "P 1D X P", "632.Q5.K74.KT982", "1NT", "DblResp"},
    {"CueBidOnShape", kSayc, "P P 1S X 2S", "2.J97642.KJ642.8", "3S", "DblResp"},
    {"GameOnShape", kSayc, "1C X 3C", "T63.T9762.AJ5.QJ", "4H", "DblResp"},
    {"ClubsAfterTheirStrongClub", kPrecision, "1C P 1D P 1NT P P X P", "2.765.Q96.Q76543", "2C", "DblResp", false, false, 0, kPrecision},
    {"NotrumpOverTheirBidBesideFourHearts", kSayc, "P P 1S X 2S", "AKT3.7542.2.K873", "2NT", "DblResp"},
    {"JumpOverTheirRaiseOnShape", kSayc, "2D X 3D", "954.KQ543.T73.K4", "4H", "DblResp"},
    // The answer names one of the suits partner's double asked for and
    // denies none of the others.
    {"HeartsBesideFourSpades", kSayc, "P 1C P 1D P 2C X P", "QJT6.QJ54.Q2.863", "2H", "DblResp"},
    {"NotrumpWithFourOfTheirSpades", kSayc, "P P 1C P 1H X 1S", "Q743.T97.T86.AK2", "1NT", "DblResp"},
    {"ClubsBesideFourSpades", kSayc, "P 1D P 1H X 1S", "8732.98.A74.J632", "2C", "DblResp"},
    // Over a Precision 2C there is no 1NT: the weak hand bids its suit
    // rather than pass on four trumps; the notrump invitation may hold a
    // singleton; 1NT is counted in HCP, and over their bid from 7 points.
    {"SuitOverTheirPrecisionTwoClubs", kPrecision, "P 2C X P", "54.T72.KT76.A943", "2D", "DblResp", false, false, 0, kPrecision},
    {"NotrumpInvitationWithASingleton", kSayc, "1H X P", "6.A843.KQ543.J42", "2NT", "DblResp"},
    {"NotrumpOnTenHcpAndThirteenPoints", kSayc, "1S P P X P", "QJ853.43.9.AK865", "1NT", "DblResp"},
    {"NotrumpOverTheirBidOnSixHcp", kSayc, "1D P 1H X 1S", "A7652.64.Q642.53", "1NT", "DblResp"},
    // Ten points without a four-card major: three cards of the other minor
    // do not jump; without three cards in an unbid minor after they bid two
    // suits, the unbid major of three cards (it jumped in one club, or bid
    // their diamonds).
    {"ThreeCardMinorDoesNotJump", kSayc, "1D P 1S P 1NT X P", "KQT643.T8.T8.A96", "2C", "DblResp"},
    {"ThreeCardMajorWithoutTheMinor", kSayc, "P P 1D P 1H P 2D P P X P", "JT3.AJT65.QT98.2", "2S", "DblResp"},
    {"ThreeCardMajorRatherThanTheirMinor", kSayc, "1C P 1D P 2C X P", "942.43.AKT943.K6", "2S", "DblResp"},
    // Game in notrump over a one-level opening from 12 HCP, with a
    // singleton in one of partner's suits.
    {"NotrumpGameOnTwelveHcp", kSayc, "P P 1D X P", "62.AT4.Q32.AQT42", "3NT", "DblResp"},
    {"NotrumpGameWithASingleton", kSayc, "1S X P", "AT82.943.AKQ74.7", "3NT", "DblResp"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(DblResp, ChartAgreement, testing::ValuesIn(kDblRespCases), test::AgreementCaseName);

// Precision's opener after 1D and partner's answer: the opening's own
// floor, the strong hand by its HCP or its points, notrump with a singleton
// in partner's major, the rebids in competition.
// clang-format off
const TAgreementCase kP1DRebidCases[] = {
    {"NewSuitOnTheOpeningsFloor", kPrecision, "1D P 1H P", "Q74.4.AJ84.KQ752", "2C", "P1DRebid", false, false, 0, kPrecision},
    {"ThirdSeatOpeningOnTenPoints", kPrecision, "P P 1D P 1H P", "A93.6.K973.K9872", "2C", "P1DRebid", false, false, 0, kPrecision},
    {"JumpRaiseOnSixteenPoints", kPrecision, "P 1D P 1S P", "A762.A32.AJ763.5", "3S", "P1DRebid", false, false, 0, kPrecision},
    {"NotrumpShortInPartnersMajor", kPrecision, "P 1D P 1S P", "2.Q985.KQ63.AQ76", "1NT", "P1DRebid", false, false, 0, kPrecision},
    {"RaiseOnThreeAfterADouble", kPrecision, "1D X 1H P", "AQJ5.873.A742.Q2", "2H", "P1DRebid", false, false, 0, kPrecision},
    {"CompetitiveRaiseIsNoJump", kPrecision, "P P 1D X 1H 2S", "3.KT72.K852.KJ96", "3H", "P1DRebid", false, false, 0, kPrecision},
    {"NotrumpOverTheDoubleOnFourteen", kPrecision, "P 1D P 1H X", "AQ87.76.KQT96.KT", "1NT", "P1DRebid", false, false, 0, kPrecision},
    {"ClubRaiseOnThreeOverADouble", kPrecision, "1D P 2C X", "KJ86.A964.J7.QT8", "3C", "P1DRebid", false, false, 0, kPrecision},
    {"NotrumpOverTheirBidAfterTwoClubs", kPrecision, "1D P 2C 2S", "KQT3.K854.875.K4", "2NT", "P1DRebid", false, false, 0, kPrecision},
    {"ClubsBesideFourDiamonds", kPrecision, "P P 1D 1S 2H P", "T98.A.K972.AK943", "3C", "P1DRebid", false, false, 0, kPrecision},
    {"LongDiamondsAboveSeventeenPoints", kPrecision, "P P 1D P P 1S", "4.AQ.KQJ9732.KT8", "5D", "P1DRebid", false, false, 0, kPrecision},
    // 2NT after 2C: the opening with a singleton and no three clubs, any
    // of the opening's HCP.
    {"TwoNotrumpAfterTwoClubsWithASingleton", kPrecision, "1D P 2C P", "AK65.KJ54.J532.Q", "2NT", "P1DRebid", false, false, 0, kPrecision},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(P1DRebid, ChartAgreement, testing::ValuesIn(kP1DRebidCases), test::AgreementCaseName);

// The doubler's rebid: the pass below the big hand, the raise and the long
// suit from 16 points, the big hand's raise by its points or its HCP,
// notrump on 16 HCP with their suit long, a five-card suit from 11 HCP after
// partner's pass.
// clang-format off
const TAgreementCase kDblRebidCases[] = {
    {"PassOnSixteenHcp", kSayc, "P 1H X P 1NT P", "AQ62.A.K872.QJT6", "P", "DblRebid"},
    {"RaiseOnFifteenHcpWithAShortness", kSayc, "P 1C X 1S 2H P", "AKJ52.AJT9.J53.J", "3H", "DblRebid"},
    {"BigHandRaisesToGameOverTheirBid", kSayc, "P P 1S X P 2H 3S", "5.AK986.-.AQJT975", "4H", "DblRebid"},
    {"NotrumpOnSeventeenHcp", kSayc, "P P 1NT X 2C P P", "AKJ.A963.Q84.K97", "2NT", "DblRebid"},
    {"NotrumpWithTheirSuitLong", kSayc, "P 1D X 1H P 1S", "KQ9.AK.KJ7653.63", "1NT", "DblRebid"},
    {"FiveCardSuitAfterPartnersPass", kSayc, "P P 1D X 3D P P", "KJ865.AQJ2.-.T932", "3S", "DblRebid"},
    {"LongSuitOutOfPartnersAnswer", kSayc, "P 1NT X P 2D P", "AKQT872.A2.7.984", "2S", "DblRebid"},
    // The big hand (18 points or 17 HCP): the cue bid and the jump raise
    // from 20 points, notrump on 18 points, the ace ask over partner's game,
    // a double of their suit; the raise of 16 HCP over their bid; the minor
    // raised on eight cards together; the raise in the pass-out seat two
    // points a trump past the fourth.
    {"CueBidOnTwentyPoints", kSayc, "P 1D X P 1H P", "A64.AK42.A8764.A", "2D", "DblRebid"},
    {"JumpRaiseOnTwentyPoints", kSayc, "P P 1C X P 1S P", "AKJT7.AQ4.K865.7", "3S", "DblRebid"},
    {"NotrumpOnEighteenPoints", kSayc, "P P 1C X 1H P 2H", "AJ85.K7.T.AK8765", "2NT", "DblRebid"},
    {"AceAskOverPartnersGame", kSayc, "P P 1S X 3S 4H P", "8.AQ75.AT95.KQ62", "4NT", "DblRebid"},
    {"BigHandDoublesTheirSuit", kSayc, "P P 2S X 3S P P", "9.AKQ6.AQ95.KT54", "X", "DblRebid"},
    {"RaiseOverTheirBidOnSixteenHcp", kSayc, "1H X 1NT 2S 3H", "AK86.QJ.A762.Q63", "3S", "DblRebid"},
    {"MinorRaiseOnEightTogether", kSayc, "P P 1H X 2H 3C P", "AJ93.3.AK854.QJT", "4C", "DblRebid"},
    {"PassOutSeatRaiseWithFiveTrumps", kSayc, "1D P P X P 1H P", "AK32.KT754.J.JT5", "2H", "DblRebid"},
    {"GameOverTheirBidWithFiveTrumps", kSayc, "1S P P X P 2H 2S", "-.AQT42.J75.AKJT3", "4H", "DblRebid"},
    {"GameAsTheCheapestRaise", kSayc, "P 3D X P 3H P", "872.AK84.A5.KQ94", "4H", "DblRebid"},
    {"BigHandDoublesTheirNotrump", kSayc, "P P 1D X 1S P 1NT", "AJ.K95.Q86532.AQ", "X", "DblRebid"},
    // After a double in the pass-out seat: notrump by the HCP; the longest
    // unbid suit of four; opposite partner's cue bid four-card suits up the
    // line and 3NT with nothing else to say.
    {"PassOutSeatNotrumpByHcp", kSayc, "1D P P X P 1H P", "A864.KJT.AQ62.A3", "1NT", "DblRebid"},
    {"PassOutSeatFourCardSuit", kSayc, "1S P P X P 2D P", "AKJ86.J964.9.AK6", "2H", "DblRebid"},
    {"FourCardSuitOverPartnersCueBid", kSayc, "P P 1S P P X P 2S P", "2.8752.AQT3.A653", "3C", "DblRebid"},
    {"NotrumpGameOverPartnersCueBid", kSayc, "P P 1H P 1S P 2H P P X P 3H P", "85.KJ2.QT5.Q9852", "3NT", "DblRebid"},
    // Partner's jump below game reads as the invitational answer.
    {"GameOppositePartnersJump", kSayc, "P P 2D X P 3S P", "984.AKQ7.AKT96.4", "4S", "DblRebid"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(DblRebid, ChartAgreement, testing::ValuesIn(kDblRebidCases), test::AgreementCaseName);

// Precision's 2C: the responder counts HCP (8-12 with a five-card major,
// below 10 passes, 10 relays, the notrump answers by HCP alone), the opener
// counts points after the major.
// clang-format off
const TAgreementCase kP2CCases[] = {
    {"MajorOnTwelveHcpWithShape", kPrecision, "P 2C P", "73.KQ942.K87.KJ4", "2H", "P2C", false, false, 0, kPrecision},
    {"PassOnNineHcpWithFiveClubs", kPrecision, "2C P", "AJ9.A7.542.T8762", "P", "P2C", false, false, 0, kPrecision},
    {"RelayOnTenHcp", kPrecision, "P 2C P", "KQ98.432.A9874.J", "2D", "P2C", false, false, 0, kPrecision},
    {"ClubRaiseOnEightHcpWithShape", kPrecision, "2C P", "T.952.AKJ52.T742", "3C", "P2C", false, false, 0, kPrecision},
    {"MinimumRelayAnswerOnTwelveHcp", kPrecision, "2C P 2D P", "64.Q76.K3.AQ7654", "3C", "P2C", false, false, 0, kPrecision},
    {"RaiseOfTheMajorOnFourteenPoints", kPrecision, "2C P 2S P", "AQ65.Q.2.KJ86432", "3S", "P2C", false, false, 0, kPrecision},
    {"SpadesBesideASingletonHeart", kPrecision, "P P 2C P 2H P", "K952.-.K972.KQ973", "2S", "P2C", false, false, 0, kPrecision},
    {"NotrumpWithTheirSuitLong", kPrecision, "2C 2H", "AKJ.KT932.75.854", "2NT", "P2C", false, false, 0, kPrecision},
    {"TwoNotrumpOnTwelveHcp", kPrecision, "2C P", "75.A97.KQJ94.Q74", "2NT", "P2C", false, false, 0, kPrecision},
    {"ThreeNotrumpOnFifteenHcp", kPrecision, "2C P", "864.A75.Q8.AKQ72", "3NT", "P2C", false, false, 0, kPrecision},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(P2C, ChartAgreement, testing::ValuesIn(kP2CCases), test::AgreementCaseName);

// Precision's opening pass and weak two: the tree opens below 16 HCP on the
// HCP, the shape and a singleton honour, whatever the points below 10 HCP.
// clang-format off
const TAgreementCase kPOpenCases[] = {
    {"PassOnTenHcpAndThirteenPoints", kPrecision, "", "AT54.Q9652.-.AT84", "P", "POpen", false, false, 0, kPrecision},
    {"PassOnElevenWithASingletonKing", kPrecision, "P", "A832.T76.K.A8762", "P", "POpen", false, false, 0, kPrecision},
    {"PassOnEightHcpWithSixteenPoints", kPrecision, "", "AJ986532.QJ85.-.7", "P", "POpen", false, false, 0, kPrecision},
    {"WeakTwoOnTenWithASingletonKing", kPrecision, "P", "K.AJT974.653.QT2", "2H", "POpen", false, false, 0, kPrecision},
    // The 2D shape passes when the singleton diamond honour leaves fewer
    // than 10 HCP outside.
    {"TwoDiamondShapePassesWithASingletonKing", kPrecision, "", "8652.AKT8.K.Q852", "P", "POpen", false, false, 0, kPrecision},
    {"TwoDiamondShapePassesWithASingletonQueenInThirdSeat", kPrecision, "P P", "KT43.KQJ2.Q.9654", "P", "POpen", false, false, 0, kPrecision},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(POpen, ChartAgreement, testing::ValuesIn(kPOpenCases), test::AgreementCaseName);

// Precision's game-forcing auctions: the strong hand's control cue bids by
// its extra HCP or the points for slam, of the first or the second round
// after the side's first cue bid; a pass shows no suit; the longest suit
// again no more cards than shown; below 3NT a new suit is forcing and says
// nothing of partner's major.
// clang-format off
const TAgreementCase kPGFCases[] = {
    {"ControlCueBidOnExtraHcp", kPrecision, "P 1C P 1S P 2H P 3D P 3S P", "Q9763.4.AJ64.A83", "4C", "PGF", false, false, 0, kPrecision},
    {"PassShowsNoClubs", kPrecision, "P 1C P 1S 2D 3C 3D", "KT872.J3.T5.AQ85", "P", "PGF", false, false, 0, kPrecision},
    {"LongestSuitAgainOnFiveCards", kPrecision, "P 1C 2C 2D P 2H 3C 3S P", "AK.AKQ63.J6.J954", "4H", "PGF", false, false, 0, kPrecision},
    {"SecondCueBidOfAnAce", kPrecision, "P 1C P 1S P 2H P 3D P 3S P 4C P", "A84.AQT95.K.KQ74", "4H", "PCuebid", false, false, 0, kPrecision},
    {"FiveCardMinorBesideFourOfPartnersMajor", kPrecision, "1C 1S 2H 2S", "32.AJ65.AKQJ64.J", "3D", "PGF", false, false, 0, kPrecision},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(PGF, ChartAgreement, testing::ValuesIn(kPGFCases), test::AgreementCaseName);

// Precision's 2D: the responder counts the HCP outside diamonds (3C on
// three clubs without a three-card major), the opener's answer to the relay
// its HCP; over another answer the opener raises with a diamond void or a
// maximum.
// clang-format off
const TAgreementCase kP2DCases[] = {
    {"SignOffInAThreeCardMajor", kPrecision, "2D P", "82.842.QJ843.AT7", "2H", "P2D", false, false, 0, kPrecision},
    {"SignOffWithTheValuesInDiamonds", kPrecision, "P P 2D P", "JT54.52.KQ962.J7", "2S", "P2D", false, false, 0, kPrecision},
    {"InvitationalTwoNotrump", kPrecision, "P 2D P", "T8.K764.A643.976", "2NT", "P2D", false, false, 0, kPrecision},
    {"MinimumRelayAnswerOnThirteenPoints", kPrecision, "P 2D P 2NT P", "QJ53.Q743.J.AJ74", "3H", "P2D", false, false, 0, kPrecision},
    {"ThreeClubsOnThreeCards", kPrecision, "2D P", "43.63.QT9543.QJT", "3C", "P2D", false, false, 0, kPrecision},
    {"RaiseOfTheAnswerOnAMaximum", kPrecision, "P 2D X 3D P", "8532.A94.A.AQ842", "4D", "P2D", false, false, 0, kPrecision},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(P2D, ChartAgreement, testing::ValuesIn(kP2DCases), test::AgreementCaseName);

// The answer to partner's reopening double without a seven-card fit: three
// cards opposite partner's three; five trumps pass for penalty whatever the
// strength; without trumps or a playable suit the suit the two hands hold
// most of (the pass left the double in on three small trumps).
// clang-format off
const TAgreementCase kReopenCases[] = {
    {"ThreeCardSuitOppositeThree", kSayc, "1D P P X P 2C P P X P", "854.T87.Q76.J643", "2H", "Reopen"},
    {"FiveTrumpsPassOnTwoPoints", kSayc, "1S P P X P 2D P P X P", "6.T73.97653.Q743", "P", "Reopen"},
    {"LongestSuitTogetherNotAPass", kSayc, "P P 1NT P P 2D P 2H P P X P", "T42.QT86.T94.964", "2S", "Reopen"},
    {"PartnersOpeningSuitNotAPass", kPrecision, "P 1D 2C P P X P", "652.K74.QJ85.J93", "2D", "Reopen", false, false, 0, kPrecision},
    // Fits in both majors: the longer one (three hearts denied the four
    // spades).
    {"LongerMajorFitFirst", kLaMajeure, "1D 2D 3D P P X P", "Q962.973.87.K982", "3S", "Reopen", false, false, 0, kLaMajeure},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Reopen, ChartAgreement, testing::ValuesIn(kReopenCases), test::AgreementCaseName);

// Precision's 1C opener after partner's weak jump: the pass shows no game,
// no clubs; 2NT is counted in HCP.
// clang-format off
const TAgreementCase kPJumpsCases[] = {
    {"PassOfTheWeakTwoWithoutGame", kPrecision, "1C P 2S P", "-.A8762.AKQ.KQ962", "P", "PJumps", false, false, 0, kPrecision},
    {"PassOfTheWeakThreeWithoutGame", kPrecision, "1C P 3D P", "AK97.QJ94.AK5.T2", "P", "PJumps", false, false, 0, kPrecision},
    {"TwoNotrumpOnTwentyHcpWithALongSuit", kPrecision, "P P 1C P 2H P", "AKQ985.A.Q7.KQ62", "2NT", "PJumps", false, false, 0, kPrecision},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(PJumps, ChartAgreement, testing::ValuesIn(kPJumpsCases), test::AgreementCaseName);

// The defence to Precision: the pass over the strong 1C is no early pass
// limited to 14 points; the strong jump by its points; 2NT over 2C
// counting a club honour; the double of 2C four-four-four or strong.
// clang-format off
const TAgreementCase kPDefenseCases[] = {
    {"PassOverTheirStrongClub", kPrecision, "1C", "2.AQ87.KJ54.KJT2", "P", "PDefense", false, false, 0, kPrecision},
    {"StrongJumpOnEighteenPoints", kPrecision, "1C", "AJ4.KT8653.J.AKQ", "2H", "PDefense", false, false, 0, kPrecision},
    {"TwoNotrumpWithAClubHonour", kPrecision, "P P 2C", "43.AK93.A8643.AT", "2NT", "PDefense", false, false, 0, kPrecision},
    {"DoubleOfTwoClubsFourFourFour", kPrecision, "2C", "8764.QT86.A862.A", "X", "PDefense", false, false, 0, kPrecision},
    {"StrongDoubleOfTwoClubs", kPrecision, "P P 2C", "A4.KQJ5.AQ76.A82", "X", "PDefense", false, false, 0, kPrecision},
    // Over their strong club the weak jump and the preempt go by the suit.
    {"WeakJumpOnOneHcp", kSayc, "1C", "92.953.64.JT9854", "3C", "PDefense", false, false, 0, kPrecision},
    {"SevenCardPreemptAtGame", kSayc, "1C", "8.KJT9763.6.AT64", "4H", "PDefense", false, false, 0, kPrecision},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(PDefense, ChartAgreement, testing::ValuesIn(kPDefenseCases), test::AgreementCaseName);



// Precision's opener after a positive answer, in competition: a pass or a
// double shows no suit.
// clang-format off
const TAgreementCase kPPosCases[] = {
    {"PassInCompetitionShowsNoClubs", kPrecision, "P P P 1C 1S 2C 2S", "9843.AK3.AQT3.A8", "P", "PPos", false, false, 0, kPrecision},
    {"DoubleInCompetitionShowsNoDiamonds", kPrecision, "P 1C P 1S 3H", "4.K73.KQ93.AKQ85", "X", "PPos", false, false, 0, kPrecision},
    // His 3NT in competition, their suit stopped, is game: partner may pass
    // it rather than bid on with a hand that has nothing more to say.
    {"ThreeNotrumpInCompetitionIsPassed", kPrecision, "P 1C P 2D 3C 3NT P", "QJ9.A543.Q9863.9", "P", "Constr1"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(PPos, ChartAgreement, testing::ValuesIn(kPPosCases), test::AgreementCaseName);

// Precision's 1C opener after their 1D and partner's pass: a five-card
// suit the tree bids below the strong rebids, notrump beside their suit.
// clang-format off
const TAgreementCase kP1C1DCases[] = {
    {"OneLevelSuitBelowTheStrongRebids", kPrecision, "1C 1D P P", "A63.AK982.K83.K7", "1H", "P1C1D", false, false, 0, kPrecision},
    {"NotrumpWithFiveOfTheirSuit", kPrecision, "P P 1C 1D P 1S", "A4.AJ3.AJT85.A32", "1NT", "P1C1D", false, false, 0, kPrecision},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(P1C1D, ChartAgreement, testing::ValuesIn(kP1C1DCases), test::AgreementCaseName);

// Forum D on both sides: its own notrump responses, Stayman answers and
// the rebids after them.
TAgreementCase BothForumD(std::string label, std::string auction, std::string hand, std::string call,
                          std::string chart)
{
    return {std::move(label), test::kForumD, std::move(auction), std::move(hand), std::move(call), std::move(chart),
            false, false, 0, test::kForumD};
}

// clang-format off
const TAgreementCase kForumDCases[] = {
    // The jump to game in a six-card major over 1NT, slam values included.
    BothForumD("SixCardMajorGameOnFourteen", "1NT P", "QJT874.T2.96.AQ8", "4S", "RespNT"),
    BothForumD("SixCardMajorGameOnSlamValues", "1NT P", "K.AQ8764.K65.JT6", "4H", "RespNT"),
    // Stayman on game values by shape, the HCP short.
    BothForumD("StaymanOnShapeWithFewHcp", "P 1NT P", "KT7642.K976.-.965", "2C", "RespNT"),
    // 3S with both majors five long or more; Stayman by their suit on
    // shape after our notrump overcall.
    BothForumD("ThreeSpadesWithSixFiveInTheMajors", "1NT P", "AKQJ75.Q9643.8.2", "3S", "RespNT"),
    BothForumD("StaymanInTheirSuitOnShape", "P 1D 1NT P", "8765.QJ9765.83.J", "2D", "RespNT"),
    // Without systems after our notrump overcall Stayman is their suit:
    // 2C is the weak hand's long clubs.
    BothForumD("NaturalClubsOverTheOvercallWithoutSystems", "P 1H 1NT P", "3.76.K642.QT8543", "2C", "RespNT"),
    // Five-four in the majors jumps after the 2D denial by the points
    // together.
    BothForumD("FiveFourJumpByThePoints", "1NT P 2C P 2D P", "KQ92.K9873.T96.8", "3H", "Stayman"),
    // The cheapest five-card major, pushed to the three level, holds game
    // values too; three of a long minor on game values by partner's HCP.
    BothForumD("CheapestMajorAtTheThreeLevelOnGameValues", "P 1NT P 2C P 2D 3C", "KJ962.A832.J2.J3", "3S",
               "Stayman"),
    BothForumD("LongDiamondsOnNineHcp", "1NT P 2C P 2H P", "J986.83.AKJ8732.-", "3D", "Stayman"),
    // The invitational raise into the four-four fit the 2NT answer showed.
    BothForumD("InvitationInTheFitThe2NTAnswerShowed", "P P 1NT P 2C P 2NT P", "532.9642.AK4.962", "3H", "Stayman"),
    // Game in the major after the 2NT answer (both majors) or in a six-card
    // major after 2D is the game the constructive chart reads.
    BothForumD("GameInTheFitThe2NTAnswerShowed", "1NT P 2C P 2NT P", "JT65.T74.KJ86.A5", "4S", "Stayman"),
    BothForumD("GameInASixCardMajorAfterTheDenial", "1NT P 2C P 2D P", "KQ9853.J986.6.42", "4S", "Stayman"),
    // After our notrump overcall the answers to the cue-bid Stayman are
    // Forum D's own, the right-hand opponent passing too.
    BothForumD("NotrumpAnswerWithoutAMajorAfterTheOvercall", "P P 1D 1NT P 2D P", "A63.K54.QJ82.AQ9", "2NT",
               "Convresp"),
    // The notrump answer without a double stopper in their suit: 2NT above
    // the minimum too.
    BothForumD("NotrumpAnswerWithoutADoubleStopper", "1D P P 1NT P 2D P", "Q76.KJ9.A972.A95", "2NT", "Convresp"),
    // Over their Forum D two-suiter the answer is a preference: clubs with
    // five hearts.
    BothForumD("PreferenceOverTheirTwoSuiterWithFiveHearts", "1NT P 2C 2NT P", "J.A6543.J9872.74", "3C", "Convresp"),
    // 1NT over 1C by the HCP the tree counts, long clubs adding points.
    BothForumD("NotrumpOverOneClubWithSixClubs", "P P 1C P", "95.Q4.T87.AKT832", "1NT", "RespSuit"),
    // The double of a one-level overcall on the points the tree counts,
    // and 2NT with four cards of their major.
    BothForumD("DoubleOfTheOvercallOnSevenPoints", "P 1D 1H", "T865.Q72.3.A8432", "X", "RespSuit"),
    BothForumD("NotrumpWithFourOfTheirMajor", "P 1D 1H", "Q94.KQ42.AJ86.43", "2NT", "RespSuit"),
    // Partner's Gambling 3NT passed with the side suits stopped.
    BothForumD("GamblingNotrumpPassedOnStoppers", "3NT P", "JT2.AQ632.JT6.T7", "P", "Convresp"),
    // The strong 2C opener's notrump rebid: no singleton and no five-card
    // major, a long minor too.
    BothForumD("NotrumpRebidWithSixDiamondsAfterTheStrongTwoClubs", "2C P 2D P", "A7.K8.AKJT85.AQ8", "2NT", "OpenRbd"),
    // The count takes a point off an unguarded honour, so total points may
    // lie below the HCP a reading asks for: Stayman and its notrump rebids
    // on the HCP with a singleton or doubleton honour.
    BothForumD("StaymanOnSevenHcpWithASingletonQueen", "P 1NT P", "Q865.9872.Q.K643", "2C", "RespNT"),
    BothForumD("NotrumpInviteAfterStaymanWithKingQueenDoubleton", "1NT P 2C P 2H P", "9763.T74.KQ.Q754", "2NT",
               "Stayman"),
    BothForumD("NotrumpGameAfterStaymanWithASingletonQueen", "1NT P 2C P 2D P", "T965.Q.K852.AT75", "3NT",
               "Stayman"),
    // Opposite partner's 2NT, 3NT above the minimum by the HCP: 14, or 13
    // with a five-card suit, the count a point lower.
    BothForumD("NotrumpGameOppositeTwoNotrumpOnFourteenHcp", "1C P 2NT P", "K842.KQ65.Q.KJ63", "3NT", "OpenRbd"),
    BothForumD("NotrumpGameOppositeTwoNotrumpOnThirteenHcpWithFiveDiamonds", "1D P 2NT P", "J985.K86.AQ964.K",
               "3NT", "OpenRbd"),
    // Too strong for the raise of partner's minor, no four of the other:
    // the jump raise when the points come from the trumps, 3NT balanced on
    // 15-18 HCP, the other minor on a jump shift's points.
    BothForumD("JumpRaiseOfAMinorOnLengthPoints", "P P P 1C P", "J.AJ7.Q74.JT9753", "3C", "RespSuit"),
    BothForumD("NotrumpGameOnFifteenWithAMinorFit", "1D P", "KQ7.A72.QT62.A74", "3NT", "RespSuit"),
    BothForumD("NotrumpGameWithSixOfPartnersMinor", "P 1C P", "A7.Q7.KJT.AJ8763", "3NT", "RespSuit"),
    BothForumD("OtherMinorOnTheValuesOfAJumpShift", "P 1D P", "AKQ.K93.AK42.963", "2C", "RespSuit"),
    // Above Forum D's game raise of a major (13-14), short of a jump shift's
    // points, the hand with no three-card minor raises to game still (a
    // passed hand with five trumps too).
    BothForumD("GameRaiseOfAMajorAboveFourteen", "1S P", "AJ7652.KJ3.93.T5", "4S", "RespSuit"),
    BothForumD("PassedHandGameRaiseOnFifteen", "P P 1S P", "AT7642.QJ9.93.J7", "4S", "RespSuit"),
    // Over the weak 2D a five-card major is bid from 5 points whatever the
    // diamonds.
    BothForumD("FiveCardMajorOverTwoDiamondsWithFourDiamonds", "2D P", "T2.A8653.Q732.94", "2H", "RespSuit"),
    // Forum D's 3NT on 13-14 HCP caps no length of partner's minor; the
    // game raise of its weak two starts at 4 points.
    BothForumD("NotrumpGameOnThirteenWithSixOfPartnersMinor", "P 1C P", "96.KQ.A83.A87532", "3NT", "RespSuit"),
    BothForumD("GameRaiseOfTheWeakTwoOnFourPoints", "P P 2H P", "K75.T82.98765.82", "4H", "RespSuit"),
    // The strong 2C opener's 3NT over the positive 2NT is game, not forcing:
    // the four-card suit at four is no longer the only way out.
    BothForumD("PassOfTheStrongTwoClubsThreeNotrump", "P P P 2C P 2NT P 3NT P", "9743.K64.K543.A7", "P", "Constr1"),
    // Responder's 3NT after opener's third suit is game values opposite a
    // sound opening, not the points that game opposite the lightest opening
    // would need.
    BothForumD("NotrumpGameAfterTheThirdSuitOnFifteen", "1D P 1H P 1S P", "AT6.AQJ8.A753.54", "3NT", "Constr1"),
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ForumD, ChartAgreement, testing::ValuesIn(kForumDCases), test::AgreementCaseName);
