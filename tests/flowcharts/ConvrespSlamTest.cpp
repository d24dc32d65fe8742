// The convention-response chart after partner's slam asks: the keycard,
// ace and king answers with and without interference, Gerber, the grand
// slam force, the voluntary five of the agreed suit, the control, Mathe and
// queen asks, and what these answers show. "^S" agrees spades as the
// keycard suit of partner's call; South's own shown points (O) are 15 after
// his 1NT and 0 after a plain suit opening.

#include "bidding/ComputeChart.h"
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

// An empty fixture: what varies is in the TConvrespTreeCase it is given, so each table row runs as
// a test of its own. GoogleTest registers suites by name for the whole program, and the unnamed
// namespace does not separate them, so the name must stay distinct from other suites linked into
// the same program.
class ConvrespSlamTree : public testing::TestWithParam<TTreeCase> {};

// A row pins the call, the path and the leaf together, so a right call reached through the wrong
// branch still fails. The path is the Chain entry for the kind of ask, then one letter per further
// question. After Chain(1), the 4NT asks, the first letter tells keycard from plain Blackwood, the
// second whether the right-hand opponent bid, and the third, asked only after such a bid, whether
// DOPI is used. So "yn" is an undisturbed keycard answer and "nyy" is plain Blackwood answered by
// DOPI.
TEST_P(ConvrespSlamTree, ChoosesTheCallByItsPath)
{
    test::ExpectConvrespTreeCase(GetParam());
}

// The counterpart of the tree fixture: its cases hold no South hand, only an auction, a call and
// the meaning expected from that call. A change to an answer scheme usually needs both kinds of
// row, since choosing a call and reading it are checked separately.
class ConvrespSlamReading : public testing::TestWithParam<TReadingCase> {};

TEST_P(ConvrespSlamReading, ShowsWhatTheAnswerSays)
{
    // The template argument fixes the chart that does the reading, so a row checks the Convresp
    // chart itself and not which chart the program would pick for the auction.
    test::ExpectChartReading<CConvrespSnapshot>(GetParam());
}

// The steps used here are 5C for none or three keycards, 5D for one or four, 5H for two without
// the trump queen and 5S for two with it. Keycards are the four aces and the king of the agreed
// suit.
const TSlots kRkc = {{"BLACKWOOD_TYPE", "RKC_BLACKWOOD"}};
// Swaps the two lowest steps: the same three-keycard hand that answers 5C under kRkc answers 5D
// here.
const TSlots kRkc1430 = {{"BLACKWOOD_TYPE", "RKC1430_BLACKWOOD"}};
// DOPI matters only once the right-hand opponent bids. With these slots a double of 4NT still gets
// the ordinary step, and so does a bid of 5NT, which leaves the DOPI branch and is compared with
// the plain steps.
const TSlots kRkcDopi = {{"BLACKWOOD_TYPE", "RKC_BLACKWOOD"}, {"DOPI_CONVENTION", "IS_ON"}};
// DOPI with no Blackwood type set, so the answers count aces and the path takes the "n" branch at
// the first question even when the auction names an agreed suit.
const TSlots kDopi = {{"DOPI_CONVENTION", "IS_ON"}};
// Turns the answer to 5NT from a count of kings into the naming of one, which moves the path from
// Chain(2) + "nn" to Chain(2) + "ny".
const TSlots kSpecificKings = {{"KING_ASK", "SPECIFIC_KING_ASK"}};
// South opens, North asks and East passes, so South is to answer. The number after the colon is
// the meaning code given to the call, and the last call is the one to replace for interference, as
// the rows ending in X or 5C do. The plain Blackwood rows use this auction too: spades are agreed
// there, yet only aces are counted. It must stay above the tables, which read it while they are
// being initialized.
const std::string kSpadesAsk = "1S:1 P 4NT:14^S P";
// South's hands for the keycard answers, spades agreed.
const std::string kThreeKeycards = "AK432.A32.432.32";
// Ace and king of spades make two keycards, and the spade queen lifts the answer from 5H to 5S.
const std::string kTwoWithTheQueen = "AKQ32.32.432.432";
// The same two keycards, but the queen is in diamonds. It must not count as the trump queen, so
// the answer is 5H.
const std::string kTwoWithoutTheQueen = "AK432.32.Q32.432";
// Only the spade ace counts, as the diamond king is a side king. The step for one is 5D, which
// lies above an overcall of 5C and can therefore still be bid.
const std::string kOneKeycard = "A5432.32.K32.432";
// Two side kings and the trump queen but no keycard, so the step is 5C. That one hand covers two
// outcomes without DOPI: over their 5C the step equals the bid and South doubles, over their 5D it
// lies below and South passes.
const std::string kNoKeycard = "QJ432.K32.K32.32";
// Spade ace and king with two side aces make four. Under DOPI four share the pass with one, so
// this hand passes over 5C where kTwoWithoutTheQueen bids 5D.
const std::string kFourKeycards = "AK432.A32.A32.32";

// clang-format off
const TTreeCase kKeycardCases[] = {
    {.m_label = "ThreeKeycards", .m_slots = kRkc, .m_auction = kSpadesAsk, .m_hand = {kThreeKeycards},
     .m_call = "5C", .m_path = Chain(1) + "yn", .m_leaf = "RKC2"},
    {.m_label = "ThreeKeycards1430", .m_slots = kRkc1430, .m_auction = kSpadesAsk, .m_hand = {kThreeKeycards},
     .m_call = "5D", .m_path = Chain(1) + "yn", .m_leaf = "RKC2"},
    {.m_label = "TwoWithTheTrumpQueen", .m_slots = kRkc, .m_auction = kSpadesAsk, .m_hand = {kTwoWithTheQueen},
     .m_call = "5S", .m_path = Chain(1) + "yn", .m_leaf = "RKC2"},
    {.m_label = "TwoWithoutTheTrumpQueen", .m_slots = kRkc, .m_auction = kSpadesAsk,
     .m_hand = {kTwoWithoutTheQueen}, .m_call = "5H", .m_path = Chain(1) + "yn", .m_leaf = "RKC2"},
    // A double of 4NT is no bid: the answer is the uninterrupted one.
    {.m_label = "DoubledAskAnsweredAsIfUninterrupted", .m_slots = kRkcDopi, .m_auction = "1S:1 P 4NT:14^S X",
     .m_hand = {kThreeKeycards}, .m_call = "5C", .m_path = Chain(1) + "yn", .m_leaf = "RKC2"},
    // DOPI over 5C: double 0 or 3, pass 1 or 4, the cheapest bid 2 or 5.
    {.m_label = "DopiTwoBidsTheCheapest", .m_slots = kRkcDopi, .m_auction = "1S:1 P 4NT:14^S 5C",
     .m_hand = {kTwoWithoutTheQueen}, .m_call = "5D", .m_path = Chain(1) + "yyy", .m_leaf = "RKCInterventionDOPI"},
    {.m_label = "DopiNoneDoubles", .m_slots = kRkcDopi, .m_auction = "1S:1 P 4NT:14^S 5C", .m_hand = {kNoKeycard},
     .m_call = "X", .m_path = Chain(1) + "yyy", .m_leaf = "RKCInterventionDOPI"},
    {.m_label = "DopiFourPasses", .m_slots = kRkcDopi, .m_auction = "1S:1 P 4NT:14^S 5C", .m_hand = {kFourKeycards},
     .m_call = "P", .m_path = Chain(1) + "yyy", .m_leaf = "RKCInterventionDOPI"},
    // Without DOPI, or over 5NT: the step above their bid is bid, the step
    // equal to it doubles, a step below passes.
    {.m_label = "StepAboveTheirBid", .m_slots = kRkc, .m_auction = "1S:1 P 4NT:14^S 5C", .m_hand = {kOneKeycard},
     .m_call = "5D", .m_path = Chain(1) + "yyn", .m_leaf = "RKCIntervention2"},
    {.m_label = "StepEqualToTheirBidDoubles", .m_slots = kRkc, .m_auction = "1S:1 P 4NT:14^S 5C",
     .m_hand = {kNoKeycard}, .m_call = "X", .m_path = Chain(1) + "yyn", .m_leaf = "RKCIntervention2"},
    {.m_label = "StepBelowTheirBidPasses", .m_slots = kRkc, .m_auction = "1S:1 P 4NT:14^S 5D",
     .m_hand = {kNoKeycard}, .m_call = "P", .m_path = Chain(1) + "yyn", .m_leaf = "RKCIntervention2"},
    {.m_label = "DopiOverFiveNotrumpPasses", .m_slots = kRkcDopi, .m_auction = "1S:1 P 4NT:14^S 5NT",
     .m_hand = {kThreeKeycards}, .m_call = "P", .m_path = Chain(1) + "yyn", .m_leaf = "RKCIntervention2"},
};

// Several rows come in pairs that differ in one thing. K5432.K2 holds two kings: plain counting
// answers 6H, keycard counting drops the spade king and answers 6D. In the DOPI rows three aces
// bid one call above the cheapest: over 5D that is 5S, over 5S it is 6C because 5NT is the
// cheapest, and four aces go one further to 6D. For the 5S control ask, an ace and a void give the
// same answer, as do a king and a singleton. A lone spade king bids 6H with hearts agreed but 6S
// with clubs agreed.
const TTreeCase kAskCases[] = {
    // Plain Blackwood, Gerber and the king asks: none and four share the
    // first step.
    {.m_label = "BlackwoodNoAce", .m_auction = kSpadesAsk, .m_hand = {"KQ432.K32.K32.32"}, .m_call = "5C",
     .m_path = Chain(1) + "nn", .m_leaf = "4NT2"},
    {.m_label = "BlackwoodFourAces", .m_auction = kSpadesAsk, .m_hand = {"A5432.A32.A32.A2"}, .m_call = "5C",
     .m_path = Chain(1) + "nn", .m_leaf = "4NT2"},
    {.m_label = "GerberNoAce", .m_auction = "1NT:1 P 4C:16 P", .m_hand = {"KQ32.KQ2.KQ32.Q2"}, .m_call = "4D",
     .m_path = Chain(3) + "n", .m_leaf = "4C2"},
    {.m_label = "GerberFourAces", .m_auction = "1NT:1 P 4C:16 P", .m_hand = {"A432.A32.A32.A32"}, .m_call = "4D",
     .m_path = Chain(3) + "n", .m_leaf = "4C2"},
    {.m_label = "GerberKingsNone", .m_auction = "1NT:1 P 4C:16 P 4D P 5C:16 P", .m_hand = {"AQ32.Q32.Q32.A32"},
     .m_call = "5D", .m_path = Chain(4) + "n", .m_leaf = "5C2"},
    {.m_label = "GerberKingsAll", .m_auction = "1NT:1 P 4C:16 P 4D P 5C:16 P", .m_hand = {"K432.K32.K32.K32"},
     .m_call = "5D", .m_path = Chain(4) + "n", .m_leaf = "5C2"},
    {.m_label = "FiveNotrumpNoKing", .m_auction = "1S:1 P 5NT:14 P", .m_hand = {"A5432.32.Q32.432"},
     .m_call = "6C", .m_path = Chain(2) + "nn", .m_leaf = "5NT3"},
    {.m_label = "FiveNotrumpFourKings", .m_auction = "1S:1 P 5NT:14 P", .m_hand = {"K5432.K2.K32.K32"},
     .m_call = "6C", .m_path = Chain(2) + "nn", .m_leaf = "5NT3"},
    // Under keycard Blackwood the agreed king was counted with the keycards.
    {.m_label = "KeycardKingAskLeavesTheAgreedKingOut", .m_slots = kRkc, .m_auction = "1S:1 P 5NT:149^S P",
     .m_hand = {"K5432.K2.432.432"}, .m_call = "6D", .m_path = Chain(2) + "nn", .m_leaf = "5NT3"},
    {.m_label = "PlainKingAskCountsEveryKing", .m_auction = "1S:1 P 5NT:149^S P", .m_hand = {"K5432.K2.432.432"},
     .m_call = "6H", .m_path = Chain(2) + "nn", .m_leaf = "5NT3"},
    // DOPI by the aces: over 5D three aces are one step above 5H; over 5H
    // and 5S the steps pass notrump.
    {.m_label = "DopiOverFiveDiamondsThreeAces", .m_slots = kDopi, .m_auction = "1S:1 P 4NT:14 5D",
     .m_hand = {"A5432.A32.A32.32"}, .m_call = "5S", .m_path = Chain(1) + "nyy", .m_leaf = "BlackwoodDOPI"},
    {.m_label = "DopiOverFiveHeartsFourAces", .m_slots = kDopi, .m_auction = "1S:1 P 4NT:14 5H",
     .m_hand = {"A5432.A32.A32.A2"}, .m_call = "6C", .m_path = Chain(1) + "nyy", .m_leaf = "BlackwoodDOPI"},
    {.m_label = "DopiOverFiveSpadesThreeAces", .m_slots = kDopi, .m_auction = "1H:1 P 4NT:14 5S",
     .m_hand = {"A32.A5432.A32.32"}, .m_call = "6C", .m_path = Chain(1) + "nyy", .m_leaf = "BlackwoodDOPI"},
    {.m_label = "DopiOverFiveSpadesFourAces", .m_slots = kDopi, .m_auction = "1H:1 P 4NT:14 5S",
     .m_hand = {"A32.A5432.A32.A2"}, .m_call = "6D", .m_path = Chain(1) + "nyy", .m_leaf = "BlackwoodDOPI"},
    // A king ask over a bid on the right goes the same way.
    {.m_label = "KingAskOverTheirBid", .m_auction = "1S:1 P 5NT:14 6C", .m_hand = {"A5432.K32.K32.32"},
     .m_call = "6H", .m_path = Chain(2) + "yn", .m_leaf = "Intervention2"},
    // Specific kings with hearts agreed: the lowest king below hearts, six
    // of hearts when the kings lie above, 6NT with three.
    {.m_label = "SpecificKingClubsAndSpades", .m_slots = kSpecificKings, .m_auction = "1H:1 P 5NT:14^H P",
     .m_hand = {"K432.A32.A32.K32"}, .m_call = "6C", .m_path = Chain(2) + "ny", .m_leaf = "5NTSpecificKing"},
    {.m_label = "SpecificKingSpadeOnly", .m_slots = kSpecificKings, .m_auction = "1H:1 P 5NT:14^H P",
     .m_hand = {"K432.A32.A32.Q32"}, .m_call = "6H", .m_path = Chain(2) + "ny", .m_leaf = "5NTSpecificKing"},
    {.m_label = "SpecificKingThree", .m_slots = kSpecificKings, .m_auction = "1H:1 P 5NT:14^H P",
     .m_hand = {"K432.K32.K32.Q32"}, .m_call = "6NT", .m_path = Chain(2) + "ny", .m_leaf = "5NTSpecificKing"},
    {.m_label = "SpecificKingClubsAgreed", .m_slots = kSpecificKings, .m_auction = "1C:1 P 5NT:14^C P",
     .m_hand = {"K432.A32.Q32.A32"}, .m_call = "6S", .m_path = Chain(2) + "ny", .m_leaf = "5NTSpecificKing"},
    // The control ask in spades at the five level: 6D, 6C, 5NT.
    {.m_label = "ControlAskAce", .m_auction = "1H:1 P 5S:97 P", .m_hand = {"A32.AK432.K32.32"}, .m_call = "6D",
     .m_path = Chain(39), .m_leaf = "ControlAskingBid"},
    {.m_label = "ControlAskVoid", .m_auction = "1H:1 P 5S:97 P", .m_hand = {"-.AK5432.K432.432"}, .m_call = "6D",
     .m_path = Chain(39), .m_leaf = "ControlAskingBid"},
    {.m_label = "ControlAskKing", .m_auction = "1H:1 P 5S:97 P", .m_hand = {"K32.AK432.K32.32"}, .m_call = "6C",
     .m_path = Chain(39), .m_leaf = "ControlAskingBid"},
    {.m_label = "ControlAskSingleton", .m_auction = "1H:1 P 5S:97 P", .m_hand = {"2.AK5432.K32.432"},
     .m_call = "6C", .m_path = Chain(39), .m_leaf = "ControlAskingBid"},
    {.m_label = "ControlAskNone", .m_auction = "1H:1 P 5S:97 P", .m_hand = {"Q32.AK432.K32.32"}, .m_call = "5NT",
     .m_path = Chain(39), .m_leaf = "ControlAskingBid"},
    // Mathe: a short spade first, then the first short suit.
    {.m_label = "MatheShortSpadesFirst", .m_auction = "1H:1 P 2NT:95 P", .m_hand = {"2.AKJ32.K65432.2"},
     .m_call = "3NT", .m_path = Chain(38), .m_leaf = "MatheAskingResponse"},
    {.m_label = "MatheShortDiamonds", .m_auction = "1H:1 P 2NT:95 P", .m_hand = {"K32.AKJ32.2.Q432"},
     .m_call = "4D", .m_path = Chain(38), .m_leaf = "MatheAskingResponse"},
    // The queen ask with hearts agreed.
    {.m_label = "QueenAskWithTheQueen", .m_auction = "1H:1 P 5D:104^H P", .m_hand = {"A32.AQ432.K32.32"},
     .m_call = "5S", .m_path = Chain(40), .m_leaf = "RKCQueenAsk"},
    {.m_label = "QueenAskWithoutTheQueen", .m_auction = "1H:1 P 5D:104^H P", .m_hand = {"A32.AK432.K32.32"},
     .m_call = "5H", .m_path = Chain(40), .m_leaf = "RKCQueenAsk"},
    {.m_label = "QueenAskNoAgreedSuitPasses", .m_auction = "1H:1 P 5D:104 P", .m_hand = {"A32.AQ432.K32.32"},
     .m_call = "P", .m_path = Chain(40), .m_leaf = "RKCQueenAsk"},
};

// The grand slam force after 5NT: partner raised spades (four or more).
const std::string kSpadesForce = "1S:1 P 3S:3 P 5NT:18^S P";

// Trump length is counted with partner's promised four: J65432 makes ten and answers 6D as if it
// held the queen, while J5432 makes nine and signs off in 6S. The steps exist only below six of
// the agreed suit. With clubs agreed there is no room, so even the ace alone bids 6C. Without an
// agreed suit there is nothing to measure the honours against, and South passes despite holding
// ace and queen of spades. The Chain(23) and Chain(24) rows at the end cover the five-of-the-major
// try from both sides.
const TTreeCase kGrandSlamCases[] = {
    {.m_label = "AceAloneFirstStep", .m_auction = kSpadesForce, .m_hand = {"A5432.A32.K32.32"}, .m_call = "6C",
     .m_path = Chain(21), .m_leaf = "GrandSlamForceResponse"},
    {.m_label = "KingAloneFirstStep", .m_auction = kSpadesForce, .m_hand = {"K5432.A32.K32.32"}, .m_call = "6C",
     .m_path = Chain(21), .m_leaf = "GrandSlamForceResponse"},
    {.m_label = "QueenAloneSecondStep", .m_auction = kSpadesForce, .m_hand = {"Q5432.A32.K32.32"}, .m_call = "6D",
     .m_path = Chain(21), .m_leaf = "GrandSlamForceResponse"},
    {.m_label = "NoHonourTenTrumpsSecondStep", .m_auction = kSpadesForce, .m_hand = {"J65432.A32.K32.2"},
     .m_call = "6D", .m_path = Chain(21), .m_leaf = "GrandSlamForceResponse"},
    {.m_label = "NoHonourNineTrumpsSix", .m_auction = kSpadesForce, .m_hand = {"J5432.A32.K32.32"}, .m_call = "6S",
     .m_path = Chain(21), .m_leaf = "GrandSlamForceResponse"},
    {.m_label = "AceQueenSeven", .m_auction = kSpadesForce, .m_hand = {"AQ432.A32.K32.32"}, .m_call = "7S",
     .m_path = Chain(21), .m_leaf = "GrandSlamForceResponse"},
    {.m_label = "ClubsAgreedNoStepBelow", .m_auction = "1C:1 P 3C:3 P 5NT:18^C P", .m_hand = {"K32.A32.K32.A432"},
     .m_call = "6C", .m_path = Chain(21), .m_leaf = "GrandSlamForceResponse"},
    {.m_label = "NoAgreedSuitPasses", .m_auction = "1S:1 P 3S:3 P 5NT:18 P", .m_hand = {"AQ432.A32.K32.32"},
     .m_call = "P", .m_path = Chain(21), .m_leaf = "GrandSlamForceResponse"},
    // Partner's five spades ask for a heart control (West bid hearts).
    {.m_label = "VoluntaryNoHeartControlPasses", .m_auction = "1S:1 2H:20 3S:3 P 5S:65^S P",
     .m_hand = {"AK432.Q32.K32.32"}, .m_call = "P", .m_path = Chain(23), .m_leaf = "VoluntaryResponse"},
    {.m_label = "VoluntaryHeartKingFiveNotrump", .m_auction = "1S:1 2H:20 3S:3 P 5S:65^S P",
     .m_hand = {"AQ432.K2.K32.432"}, .m_call = "5NT", .m_path = Chain(23), .m_leaf = "VoluntaryResponse"},
    {.m_label = "VoluntaryHeartAceCueBids", .m_auction = "1S:1 2H:20 3S:3 P 5S:65^S P",
     .m_hand = {"KQ432.A2.K32.A32"}, .m_call = "6C", .m_path = Chain(23), .m_leaf = "VoluntaryResponse"},
    // After our voluntary 5S and partner's 5NT (second-round control of
    // hearts): Qx in hearts bids the slam.
    {.m_label = "VoluntaryRebidQueenDoubleton", .m_auction = "1S:1 2H:20 3S:3^S P 5S:65 P 5NT:66 P",
     .m_hand = {"AK5432.Q2.AK2.32"}, .m_call = "6S", .m_path = Chain(24), .m_leaf = "VoluntaryRebid"},
    {.m_label = "VoluntaryRebidNothingSixNotrump", .m_auction = "1S:1 2H:20 3S:3^S P 5S:65 P 5NT:66 P",
     .m_hand = {"AK5432.32.AK2.K2"}, .m_call = "6NT", .m_path = Chain(24), .m_leaf = "VoluntaryRebid"},
};

// Each alternative describes one kind of hand the call may hold, so an answer with two meanings
// lists two. Blackwood 5C keeps both none and four aces, but the keycard 5C after a 1NT opening is
// narrowed to three, since 15 shown points rule out none. A range such as 3-3 is an exact count.
// For honours and controls, 1 means shown and -1 denied, so "SK-1 kings 1-1" is one king that is
// not the spade king. In the Bergen row the opener asks, so the call read is his partner's.
const TReadingCase kReadingCases[] = {
    // DOPI over 4NT-(5D): O picks the count; the code stays 0.
    {.m_label = "DopiDoubleNoneWhenWeak", .m_slots = kRkcDopi, .m_auction = "P 1S:1 P 4NT:14^S 5D",
     .m_call = "X", .m_secondCode = 155, .m_alternatives = {"keycards 0-0"}},
    {.m_label = "DopiDoubleThreeWhenStrong", .m_slots = kRkcDopi, .m_auction = "1NT:1 P 4NT:14^S 5D",
     .m_call = "X", .m_secondCode = 155, .m_alternatives = {"keycards 3-3"}},
    {.m_label = "DopiPassOne", .m_slots = kRkcDopi, .m_auction = "P 1S:1 P 4NT:14^S 5D", .m_call = "P",
     .m_secondCode = 155, .m_alternatives = {"keycards 1-1"}},
    {.m_label = "DopiPassFourWhenStrong", .m_slots = kRkcDopi, .m_auction = "1NT:1 P 4NT:14^S 5D",
     .m_call = "P", .m_secondCode = 155, .m_alternatives = {"keycards 4-4"}},
    {.m_label = "DopiCheapestBidTwo", .m_slots = kRkcDopi, .m_auction = "P 1S:1 P 4NT:14^S 5D", .m_call = "5H",
     .m_secondCode = 155, .m_alternatives = {"keycards 2-2"}},
    {.m_label = "DopiPlainAcesClubStepOverSpades", .m_slots = kDopi, .m_auction = "1H:1 P 4NT:14 5S",
     .m_call = "6C", .m_secondCode = 155, .m_alternatives = {"aces 3-3"}},
    // Uninterrupted keycard answers.
    {.m_label = "KeycardFiveClubsThree", .m_slots = kRkc, .m_auction = "1NT:1 P 4NT:14^S P", .m_call = "5C",
     .m_code = 15, .m_secondCode = 20, .m_alternatives = {"keycards 3-3"}},
    {.m_label = "Keycard1430FiveDiamondsThree", .m_slots = kRkc1430, .m_auction = "1NT:1 P 4NT:14^S P",
     .m_call = "5D", .m_code = 15, .m_secondCode = 172, .m_alternatives = {"keycards 3-3"}},
    {.m_label = "KeycardFiveSpadesWithTheQueen", .m_slots = kRkc, .m_auction = "1NT:1 P 4NT:14^S P",
     .m_call = "5S", .m_code = 15, .m_secondCode = 20, .m_alternatives = {"keycards 2-2 TQ 1"}},
    {.m_label = "KeycardDoubleOfTheirBidIsThePass", .m_slots = kRkc, .m_auction = "1NT:1 P 4NT:14^S 5D",
     .m_call = "X", .m_code = 15, .m_secondCode = 20, .m_alternatives = {"keycards 4-4"}},
    {.m_label = "BlackwoodFiveClubsNoneOrAll", .m_auction = "1NT:1 P 4NT:14 P", .m_call = "5C", .m_code = 15,
     .m_secondCode = 21, .m_alternatives = {"aces 0-0", "aces 4-4"}},
    {.m_label = "GerberFourHeartsOne", .m_auction = "1NT:1 P 4C:16 P", .m_call = "4H", .m_code = 17,
     .m_secondCode = 23, .m_alternatives = {"aces 1-1"}},
    // After keycards, 5NT's 6D is one king without the agreed king or two
    // with it; with no agreed suit only the first.
    {.m_label = "KeycardKingAnswerTwoReadings", .m_slots = kRkc, .m_auction = "1S:1 P 5NT:149^S P",
     .m_call = "6D", .m_code = 15, .m_secondCode = 22, .m_alternatives = {"SK-1 kings 1-1", "SK1 kings 2-2"}},
    {.m_label = "KeycardKingAnswerNoAgreedSuit", .m_slots = kRkc, .m_auction = "1S:1 P 5NT:149 P",
     .m_call = "6D", .m_code = 15, .m_secondCode = 22, .m_alternatives = {"kings 1-1"}},
    // Specific kings with hearts agreed.
    {.m_label = "SpecificKingClubs", .m_slots = kSpecificKings, .m_auction = "1H:1 P 5NT:14^H P", .m_call = "6C",
     .m_code = 150, .m_secondCode = 183, .m_alternatives = {"CK1"}},
    {.m_label = "SpecificKingAgreedSuit", .m_slots = kSpecificKings, .m_auction = "1H:1 P 5NT:14^H P",
     .m_call = "6H", .m_code = 5, .m_secondCode = 183, .m_alternatives = {"CK-1 DK-1 shown H"}},
    {.m_label = "SpecificKingSevenNotrumpKeepsTheCodes", .m_slots = kSpecificKings,
     .m_auction = "1H:1 P 5NT:14^H P", .m_call = "7NT", .m_code = 150, .m_secondCode = 183,
     .m_alternatives = {""}},
    // The grand slam force, hearts agreed.
    {.m_label = "GrandSlamSevenTwoOfThree", .m_auction = "1H:1 P 5NT:18^H P", .m_call = "7H", .m_code = 19,
     .m_secondCode = 69, .m_alternatives = {"T23 1"}},
    {.m_label = "GrandSlamFirstStepOneOfTwo", .m_auction = "1H:1 P 5NT:18^H P", .m_call = "6C", .m_code = 19,
     .m_secondCode = 69, .m_alternatives = {"T23 -1 T12 1"}},
    {.m_label = "GrandSlamSecondStepQueen", .m_auction = "1H:1 P 5NT:18^H P", .m_call = "6D", .m_code = 19,
     .m_secondCode = 70, .m_alternatives = {"T23 -1 T12 -1 TQ 1"}},
    {.m_label = "GrandSlamSixDeniesAll", .m_auction = "1H:1 P 5NT:18^H P", .m_call = "6H", .m_code = 19,
     .m_secondCode = 71, .m_alternatives = {"T23 -1 T12 -1 TQ -1"}},
    {.m_label = "GrandSlamNoAgreedSuit", .m_auction = "1H:1 P 5NT:18 P", .m_call = "7H", .m_code = 19,
     .m_alternatives = {""}},
    // Control showing after 5S asking for hearts: a cue bid shows its suit
    // and hearts, 5NT second-round control of hearts.
    {.m_label = "ControlShowingCueBid", .m_auction = "1S:1 2H:20 3S:3 P 5S:65^S P", .m_call = "6C", .m_code = 52,
     .m_secondCode = 66, .m_alternatives = {"C1st1 H1st1"}},
    {.m_label = "ControlShowingFiveNotrump", .m_auction = "1S:1 2H:20 3S:3 P 5S:65^S P", .m_call = "5NT",
     .m_code = 66, .m_secondCode = 66, .m_alternatives = {"C 2-13 D 2-13 H 2-13 H1st-1 H2nd1 S 2-13"}},
    {.m_label = "ControlShowingPass", .m_auction = "1S:1 2H:20 3S:3 P 5S:65^S P", .m_call = "P",
     .m_alternatives = {"H1st-1 H2nd-1"}},
    {.m_label = "ControlAskSecondStep", .m_auction = "1H:1 P 5S:97 P", .m_call = "6C", .m_code = 98,
     .m_secondCode = 125, .m_alternatives = {"S1st-1 S2nd1"}},
    {.m_label = "MatheThreeNotrump", .m_auction = "1H:1 P 2NT:95 P", .m_call = "3NT", .m_code = 50,
     .m_secondCode = 52, .m_alternatives = {"S 0-1"}},
    {.m_label = "BergenAskThirdStep", .m_auction = "1S:1 P 3C:91 P 3D:103 P", .m_call = "4D", .m_code = 50,
     .m_secondCode = 52, .m_alternatives = {"H 0-1"}},
    {.m_label = "QueenAskDenied", .m_auction = "1H:1 P 5D:104^H P", .m_call = "5H", .m_code = 5,
     .m_alternatives = {"shown H TQ -1"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Keycards, ConvrespSlamTree, testing::ValuesIn(kKeycardCases), test::TreeCaseName);
// The prefix is what lets three tables share one fixture. GoogleTest builds identifiers from the
// prefix and the suite name, so a further table for ConvrespSlamTree needs a prefix of its own or
// the file will not compile.
INSTANTIATE_TEST_SUITE_P(Asks, ConvrespSlamTree, testing::ValuesIn(kAskCases), test::TreeCaseName);
INSTANTIATE_TEST_SUITE_P(GrandSlam, ConvrespSlamTree, testing::ValuesIn(kGrandSlamCases), test::TreeCaseName);
// The readings run on the other fixture, because ValuesIn must yield elements that convert to the
// fixture's parameter type, here TReadingCase. The name function differs for the same reason.
INSTANTIATE_TEST_SUITE_P(Answers, ConvrespSlamReading, testing::ValuesIn(kReadingCases), test::ReadingCaseName);

// After our grand slam force: seven when partner's answer showed a top
// honour and we hold the other with the queen, or his queen completes our
// ace and king; six otherwise, and a pass over his seven.
TEST(ConvrespSlam, RebidsAfterTheGrandSlamForce)
{
    // A local table is used instead of a TConvrespTreeCase row because North's answer needs a
    // meaning set by hand, one that states a trump honour, and not just a code and an agreed suit.
    struct TCase {
        const char* m_label;
        // What North's answer says of holding one of the top two trumps, the ace or the king:
        // CMeaning::SHOWN, or 0 when it says nothing. Zero is not a denial, which the readings
        // above write as -1.
        int m_trump12;
        int m_trumpQueen;
        // North's call over 5NT. It must agree with the two fields before it, since nothing in the
        // test derives the meaning from the call.
        const char* m_answer;
        const char* m_hand;
        const char* m_call;
    };
    // In the first row North shows the ace or king while South holds ace and queen, so North's
    // card must be the king and no top trump is missing. In the second the queen is unaccounted
    // for, and South stops in 6S. The third completes ace and king with North's queen. In the last
    // South's own ace and king change nothing, because the contract is already at seven.
    const TCase cases[] = {
        {"TopHonourAndOurAceQueen", CMeaning::SHOWN, 0, "6C", "AQ432.A32.K32.32", "7S"},
        {"TopHonourOurAceAlone", CMeaning::SHOWN, 0, "6C", "A5432.A32.K32.32", "6S"},
        {"QueenWithOurAceKing", 0, CMeaning::SHOWN, "6D", "AK432.A32.K32.32", "7S"},
        {"PartnerBidSeven", 0, 0, "7S", "AK432.A32.K32.32", "P"},
    };
    for (const TCase& c : cases) {
        // All cases share one test body, so without the trace a failure would not tell which row
        // it came from. The checks below are EXPECTs, so one failing row does not stop the others.
        SCOPED_TRACE(c.m_label);
        // A fresh bench for each case, with South as dealer. The auction is built call by call,
        // and calls left from an earlier row would shift whose turn it is.
        test::CChartBench bench(SOUTH);
        CMeaning agreed;
        // This field carries the agreed suit, the role "^S" plays in the auction strings. It is
        // put on South's opening and on North's raise, so both partners' calls name spades.
        agreed.m_keycardSuit = SPADES;
        bench.mMakeCall(FixedCall("1S"), agreed, MC_OPENING_BID);
        bench.mMakeCalls("P");
        bench.mMakeCall(FixedCall("3S"), agreed, MC_RAISE);
        // East passes, South makes the grand slam force himself and West passes. The 5NT is
        // entered without a meaning or code, unlike the calls around it.
        bench.mMakeCalls("P 5NT P");
        // Copying keeps spades as the keycard suit in North's answer. A blank meaning would lose
        // the agreement at the very call South has to judge.
        CMeaning answer = agreed;
        answer.m_trump12 = c.m_trump12;
        answer.m_trumpQueen = c.m_trumpQueen;
        // The code marks the call as an answer to the force. It is the same in all four rows,
        // including North's jump to 7S, so the rows differ only in the bid, the honours shown and
        // South's hand.
        bench.mMakeCall(test::CallFromText(c.m_answer), answer, MC_GRAND_SLAM_FORCE_ANSWER);
        // East's pass completes the round and brings the turn back to South, the seat the
        // situation is taken for below.
        bench.mMakeCalls("P");
        bench.mSetHand(SOUTH, c.m_hand);
        bool recordPath = true;
        std::string path;
        // The chart is fetched by name and computed directly, so the test does not depend on which
        // chart would be selected for this auction. The flag asks for the path, which comes back
        // through the last argument.
        const TCall call = CComputeChart::mFindChart("Convresp")->mCompute(bench.mSituation(SOUTH), bench.m_context,
                                                                          recordPath, path);
        EXPECT_EQ(call, test::CallFromText(c.m_call));
        // The whole path is compared, and it has no letters after the chain. All four rows end at
        // this same point, so the choice between seven, six and pass is made inside the leaf and
        // not by further branches. A new question placed below Chain(22) would change the expected
        // path here.
        EXPECT_EQ(path, Chain(22));
    }
}

} // namespace
