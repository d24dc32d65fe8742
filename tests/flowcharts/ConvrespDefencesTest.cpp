// The convention-response chart after the defences to the opponents' 1NT
// and the runouts from a doubled 1NT: the Landy, DONT and Brozel rebids
// and answers, what the calls after Landy, DONT, Astro, Brozel, Hello,
// Robinson and the runouts show, and the widest reading where no
// convention speaks.

#include "bidding/MeaningCodes.h"
#include "flowcharts/Convresp/Convresp.h"
#include "model/Call.h"
#include "tests/flowcharts/ConvrespTable.h"
#include "tests/flowcharts/ReadingCase.h"
#include "tests/support/ChartBench.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::Chain;
using test::TReadingCase;
using test::TSlots;
using TTreeCase = test::TConvrespTreeCase;

class ConvrespDefencesTree : public testing::TestWithParam<TTreeCase> {};

TEST_P(ConvrespDefencesTree, ChoosesTheCallByItsPath)
{
    test::ExpectConvrespTreeCase(GetParam());
}

class ConvrespDefencesReading : public testing::TestWithParam<TReadingCase> {};

TEST_P(ConvrespDefencesReading, ShowsWhatTheDefenceSays)
{
    test::ExpectChartReading<CConvrespSnapshot>(GetParam());
}

// South bid Landy 2C and partner asked with 3C.
const std::string kLandyAsk = "1NT:1 2C:76 P 3C:77 P";
const std::string kDontDouble = "1NT:1 X:84 P";
// Partner's Brozel 3C: a three-suiter short in clubs.
const std::string kBrozelShortClubs = "1NT:1 3C:92 P";

// clang-format off
const TTreeCase kTreeCases[] = {
    // Landy after the ask: game in a six-card major, 4C with 5-5, 3NT on
    // the HCP, 3D without a five-card major.
    {.m_label = "LandySixFiveGame", .m_auction = kLandyAsk, .m_hand = {"AKJ432.KQ432.2.2", {}, {}, 26},
     .m_call = "4S", .m_path = Chain(27), .m_leaf = "LandyRebid"},
    {.m_label = "LandyFiveFiveGame", .m_auction = kLandyAsk, .m_hand = {"AKJ43.KQ432.32.2", {}, {}, 26},
     .m_call = "4C", .m_path = Chain(27), .m_leaf = "LandyRebid"},
    {.m_label = "LandyFiveFiveNotrump", .m_auction = kLandyAsk, .m_hand = {"AKJ43.KQ432.32.2", {}, {}, 25, 25},
     .m_call = "3NT", .m_path = Chain(27), .m_leaf = "LandyRebid"},
    {.m_label = "LandyNoFiveCardMajor", .m_auction = kLandyAsk, .m_hand = {"KQ32.KQ32.432.32", {}, {}, 20, 18},
     .m_call = "3D", .m_path = Chain(27), .m_leaf = "LandyRebid"},
    // Partner's DONT double: 14 HCP passes, a seven-card suit with 5 HCP
    // in it is bid (clubs at the three level), else the 2C relay.
    {.m_label = "DontDoublePenaltyPass", .m_auction = kDontDouble, .m_hand = {"AQ2.KQ2.Q432.J32"}, .m_call = "P",
     .m_path = Chain(29), .m_leaf = "DONTResponse"},
    {.m_label = "DontDoubleSevenClubs", .m_auction = kDontDouble, .m_hand = {"32.32.2.KQ65432"}, .m_call = "3C",
     .m_path = Chain(29), .m_leaf = "DONTResponse"},
    {.m_label = "DontDoubleSevenDiamonds", .m_auction = kDontDouble, .m_hand = {"32.2.KQ65432.32"}, .m_call = "2D",
     .m_path = Chain(29), .m_leaf = "DONTResponse"},
    {.m_label = "DontDoubleSevenWeakDiamonds", .m_auction = kDontDouble, .m_hand = {"K2.2.J765432.Q2"},
     .m_call = "2C", .m_path = Chain(29), .m_leaf = "DONTResponse"},
    {.m_label = "DontDoubleRelay", .m_auction = kDontDouble, .m_hand = {"5432.432.432.Q32"}, .m_call = "2C",
     .m_path = Chain(29), .m_leaf = "DONTResponse"},
    {.m_label = "DontMajorsEqualLengthsPass", .m_auction = "1NT:1 2H:84 P", .m_hand = {"432.432.Q432.K32"},
     .m_call = "P", .m_path = Chain(29), .m_leaf = "DONTResponse"},
    // After our DONT double and partner's 2C relay: a club one-suiter
    // passes below 18 points and bids 3C from 18.
    {.m_label = "DontClubsBelowEighteenPass", .m_auction = kDontDouble + " 2C:85 P",
     .m_hand = {"32.32.A2.AKQ5432", 17}, .m_call = "P", .m_path = Chain(30), .m_leaf = "DONTRebid"},
    {.m_label = "DontClubsEighteenThreeClubs", .m_auction = kDontDouble + " 2C:85 P",
     .m_hand = {"32.32.A2.AKQ5432", 18}, .m_call = "3C", .m_path = Chain(30), .m_leaf = "DONTRebid"},
    // Brozel three-suiter short in clubs: seven clubs and two elsewhere
    // pass; a third card in spades bids them.
    {.m_label = "BrozelThreeSuiterSevenInTheShortSuit", .m_auction = kBrozelShortClubs,
     .m_hand = {"32.32.32.KQ65432"}, .m_call = "P", .m_path = Chain(36) + "nn",
     .m_leaf = "BrozelThreeSuiterResponse"},
    {.m_label = "BrozelThreeSuiterThreeSpades", .m_auction = kBrozelShortClubs, .m_hand = {"432.32.2.KQ65432"},
     .m_call = "3S", .m_path = Chain(36) + "nn", .m_leaf = "BrozelThreeSuiterResponse"},
    {.m_label = "BrozelDoubleRelayBelowTen", .m_auction = "1NT:1 X:92 P", .m_hand = {"Q432.K32.J32.432"},
     .m_call = "2C", .m_path = Chain(36) + "y", .m_leaf = "BrozelDoubleResponse"},
};

const TSlots kExitTransfers = {{"NOTRUMP_RUNOUTS", "EXIT_TRANSFERS"}};

const TReadingCase kReadingCases[] = {
    // Landy.
    {.m_label = "LandyPassSixClubs", .m_auction = "1NT:1 2C:76 P", .m_call = "P", .m_code = 102,
     .m_alternatives = {"HCP 0-20 C 6-13 shown C"}},
    {.m_label = "LandyThreeClubsAsks", .m_auction = "1NT:1 2C:76 P", .m_call = "3C", .m_code = 77,
     .m_secondCode = 100, .m_alternatives = {"TP 22-37 H 2-13 S 2-13"}},
    {.m_label = "LandyFourClubsExactlyFiveFive", .m_auction = kLandyAsk, .m_call = "4C", .m_code = 78,
     .m_secondCode = 101, .m_alternatives = {"TP 26-37 H 5-5 S 5-5"}},
    // DONT: the double passed for penalty.
    {.m_label = "DontDoublePassedForPenalty", .m_auction = kDontDouble, .m_call = "P", .m_secondCode = 8,
     .m_alternatives = {"HCP 14-37"}},
    {.m_label = "DontDoubleRelay", .m_auction = kDontDouble, .m_call = "2C", .m_code = 85, .m_secondCode = 111,
     .m_alternatives = {"HCP 0-13"}},
    // Astro 2D (spades): 2S is the first matching row, the raise with
    // enough spades for seven together.
    {.m_label = "AstroTwoSpadesRaise", .m_auction = "1NT:1 2D:87=S P", .m_call = "2S", .m_code = 3,
     .m_alternatives = {"TP 0-22 S 3-13 shown S"}},
    // Brozel: the double passed for penalty, any other call weak.
    {.m_label = "BrozelDoublePassedForPenalty", .m_auction = "1NT:1 X:92 P", .m_call = "P", .m_secondCode = 8,
     .m_alternatives = {"HCP 10-37"}},
    {.m_label = "BrozelDoubleRelay", .m_auction = "1NT:1 X:92 P", .m_call = "2C", .m_code = 93,
     .m_secondCode = 120, .m_alternatives = {"HCP 0-9"}},
    {.m_label = "BrozelDoubleOtherBid", .m_auction = "1NT:1 X:92 P", .m_call = "2H", .m_code = 93,
     .m_secondCode = 120, .m_alternatives = {"HCP 0-9"}},
    // Hello and Robinson.
    {.m_label = "HelloHeartsRelay", .m_auction = "1NT:1 2D:138 P", .m_call = "2H", .m_code = 139,
     .m_secondCode = 168, .m_alternatives = {"TP 0-12 shown H"}},
    {.m_label = "RobinsonHeartsAskTwoReadings", .m_auction = "1NT:1 2H:174 P", .m_call = "2NT", .m_code = 175,
     .m_secondCode = 216, .m_alternatives = {"H 0-2", "TP 11-37 H 3-13"}},
    // The runouts: our 1NT doubled, partner's Helvic 2D (diamonds and
    // hearts), with and without a second double.
    {.m_label = "HelvicDoubledPassTwoReadings", .m_auction = "1NT:1 X 2D:176 X", .m_call = "P", .m_secondCode = 17,
     .m_alternatives = {"D 4-13 H 0-3", "D 3-3 H 0-2"}},
    {.m_label = "HelvicUndoubledPassTwoReadings", .m_auction = "1NT:1 X 2D:176 P", .m_call = "P",
     .m_secondCode = 17, .m_alternatives = {"D 3-13 H 0-3", "D 4-13 H 0-4"}},
    {.m_label = "HelvicUndoubledThirdSuit", .m_auction = "1NT:1 X 2D:176 P", .m_call = "3C",
     .m_alternatives = {"C 5-13 shown C"}},
    // The seat's rescue redouble, partner's 2C relay passed.
    {.m_label = "RescueRedoublePassShowsFiveClubs", .m_auction = "1NT:1 X XX:130 P 2C:131 P", .m_call = "P",
     .m_alternatives = {"C 5-13 shown C"}},
    // Partner redoubled our forced pass: with exit transfers 2C is clubs
    // and another suit, spades first, with at most 22 HCP together
    // opposite his 15.
    {.m_label = "ExitTransferClubsThreeReadings", .m_slots = kExitTransfers, .m_auction = "1NT:1 X P:171 P XX P",
     .m_call = "2C", .m_code = 177, .m_secondCode = 218,
     .m_alternatives = {"HCP 0-7 C 4-13 S 4-13", "HCP 0-7 C 4-13 D 4-13", "HCP 0-7 C 4-13 H 4-13"}},
    // No convention and no rule on the seat's own call: the widest meaning.
    {.m_label = "NoFamilyWidest", .m_auction = "1D:1 P 2C:165 P", .m_call = "2H", .m_alternatives = {""}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Defences, ConvrespDefencesTree, testing::ValuesIn(kTreeCases), test::TreeCaseName);
INSTANTIATE_TEST_SUITE_P(Readings, ConvrespDefencesReading, testing::ValuesIn(kReadingCases),
                         test::ReadingCaseName);

} // namespace
