// What the slam chart reads into South's call: the answers it leaves to the
// convention-response chart, the asks, the cue bids and their denials, and
// the slams in a suit of South's own.

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Convresp/Convresp.h"
#include "flowcharts/Slam/Slam.h"
#include "model/Call.h"
#include "tests/flowcharts/ReadingCase.h"
#include "tests/flowcharts/SlamTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::TReadingCase;
using test::TSlots;

class SlamReading : public testing::TestWithParam<TReadingCase> {};

TEST_P(SlamReading, ShowsWhatTheRowSays)
{
    const TReadingCase& c = GetParam();
    test::TSlamBench setup(c.m_slots, c.m_auction);
    CSlamSnapshot snapshot(setup.m_bench.mAuctionSituation(SOUTH));
    test::ExpectReading(snapshot.mInterpret(test::CallFromText(c.m_call), setup.m_bench.m_context), c);
}

const TSlots kCab = {{"CAB_CONVENTION", "IS_ON"}};
const TSlots kVoluntary = {{"VOLUNTARY_CONVENTION", "IS_ON"}};
const TSlots kGsf = {{"GSF_CONVENTION", "IS_ON"}};
const TSlots kCuebids = {{"CUEBIDS_CONVENTION", "IS_ON"}};
const TSlots kKeycards = {{"BLACKWOOD_TYPE", "RKC_BLACKWOOD"}};
const TSlots kSpecificKings = {{"KING_ASK", "SPECIFIC_KING_ASK"}};

// Partner (North) has agreed hearts and shown the club ace with a cue bid.
const std::string kHeartsCuebidding = "1H:1/H5,tH P 3H:3/H4 P 4C:52/+C,tH P";

// clang-format off
const TReadingCase kAskCases[] = {
    // A control ask: a jump to five of an unbid suit, or five over
    // partner's opening four of a major, the opponents silent.
    {.m_label = "ControlAskJump", .m_slots = kCab, .m_auction = "1S:1/S5 P 3S:3/S3,tS P", .m_call = "5C",
     .m_code = 97, .m_secondCode = 124, .m_forcing = true, .m_alternatives = {""}},
    {.m_label = "ControlAskOverFourSpades", .m_slots = kCab, .m_auction = "4S:1/S7 P", .m_call = "5C", .m_code = 97,
     .m_secondCode = 124, .m_forcing = true, .m_alternatives = {""}},
    {.m_label = "NoControlAskAfterTheirBid", .m_slots = kCab, .m_auction = "1S:1/S5,tS 2D 3S/S3 P 4S P",
     .m_call = "5C"},
    {.m_label = "NoControlAskWhenOff", .m_auction = "1S:1/S5 P 3S:3/S3,tS P", .m_call = "5C"},
    // Five of the agreed major asks for the control of the open suit.
    {.m_label = "VoluntaryFiveMajor", .m_slots = kVoluntary, .m_auction = "1H:1/H5 P 3H:3/H4,tH,+C,+D,++H P",
     .m_call = "5H", .m_code = 65, .m_secondCode = 87, .m_alternatives = {""}},
    {.m_label = "NoVoluntaryWhenOff", .m_auction = "1H:1/H5 P 3H:3/H4,tH,+C,+D,++H P", .m_call = "5H",
     .m_alternatives = {"shown H"}},
    // The grand slam force, unless the side has asked for aces; 5NT after
    // the own 4NT asks for kings, else it is natural.
    {.m_label = "GrandSlamForce", .m_slots = kGsf, .m_auction = "1S:1/S5 P 3S:3/S3,tS P", .m_call = "5NT",
     .m_code = 18, .m_secondCode = 89, .m_alternatives = {""}},
    {.m_label = "KingAskAfterBlackwood", .m_slots = kGsf, .m_auction = "1S:1/S5 P 3S:3/S3,tS P 4NT:14 P 5D:15 P",
     .m_call = "5NT", .m_code = 149, .m_secondCode = 181, .m_alternatives = {""}},
    {.m_label = "SpecificKingAsk", .m_slots = kSpecificKings, .m_auction = "1S:1/S5 P 3S:3/S3,tS P 4NT:14 P 5D:15 P",
     .m_call = "5NT", .m_code = 149, .m_secondCode = 182, .m_alternatives = {""}},
    {.m_label = "NaturalFiveNotrump", .m_auction = "1S:1/S5 P 3S:3/S3,tS P", .m_call = "5NT", .m_code = 8,
     .m_alternatives = {""}},
    {.m_label = "FiveNotrumpAfterPartnersBlackwood", .m_auction = "4NT:14 P 5D:15 P 5H P", .m_call = "5NT", .m_code = 8,
     .m_alternatives = {""}},
    // The next step over the key-card answer asks for the trump queen.
    {.m_label = "QueenAsk", .m_slots = kKeycards, .m_auction = "1H:1/H5 P 3H:3/H4,tH P 4NT:14 P 5C:15 P",
     .m_call = "5D", .m_code = 104, .m_alternatives = {""}},
    {.m_label = "NoQueenAskInPlainBlackwood", .m_auction = "1H:1/H5 P 3H:3/H4,tH P 4NT:14 P 5C:15 P",
     .m_call = "5D"},
    // 4NT is Blackwood with 32 points together, natural after the own
    // Gerber; 4C is always Gerber, 5C only after the own Gerber.
    {.m_label = "Blackwood", .m_auction = "1S:1/S5,tp12 P", .m_call = "4NT", .m_code = 14, .m_secondCode = 27,
     .m_alternatives = {"TP 20-37"}},
    {.m_label = "FourNotrumpAfterGerber", .m_auction = "1NT:1/tp15 P 4C:16 P 4D:17 P", .m_call = "4NT", .m_code = 8,
     .m_alternatives = {"TP 17-37"}},
    {.m_label = "Gerber", .m_auction = "1NT:1/tp15 P", .m_call = "4C", .m_code = 16, .m_secondCode = 16,
     .m_alternatives = {""}},
    {.m_label = "GerberForKings", .m_auction = "1NT:1 P 4C:16 P 4D:17 P", .m_call = "5C", .m_code = 16,
     .m_secondCode = 16, .m_alternatives = {""}},
    {.m_label = "FiveClubsWithoutGerber", .m_auction = "1NT:1 P 4D P", .m_call = "5C"},
    // A bid in partner's suit names it; a slam in a suit of the bidder's
    // own shows its length.
    {.m_label = "SignOffInPartnersSuit", .m_auction = "1S:1/S5 P 4NT:14 P 5D:15/a1 P", .m_call = "5S",
     .m_alternatives = {"shown S"}},
    {.m_label = "SixOfAnUnbidSuit", .m_auction = "1NT:1 P", .m_call = "6C", .m_alternatives = {"C 7-13 shown C"}},
    {.m_label = "SixOfPartnersSuit", .m_auction = "1S:1/S5 P", .m_call = "6S", .m_alternatives = {"shown S"}},
    // Pass, double and redouble show nothing.
    {.m_label = "PassOverTheDouble", .m_auction = "1S:1/S5 P 4NT:14 P 5D:15 X", .m_call = "P"},
    {.m_label = "Redouble", .m_auction = "1S:1/S5 P 4NT:14 P 5D:15 X", .m_call = "XX"},
    {.m_label = "DoubleOfTheirBid", .m_auction = "1S:1/S5 P 4NT:14 5C", .m_call = "X"},
};

const TReadingCase kCuebidCases[] = {
    // The first cue bid: the cheapest bid in a suit nobody has bid, with
    // slam points, the ace there and no ace in the suits it passes over.
    {.m_label = "FirstCuebidClubs", .m_slots = kCuebids, .m_auction = "1S:1/S5 P 3S:3/S3,tS,tp10 P",
     .m_call = "4C", .m_code = 52, .m_secondCode = 66, .m_alternatives = {"TP 22-37 C1st1"}},
    {.m_label = "FirstCuebidHearts", .m_slots = kCuebids, .m_auction = "1S:1/S5 P 3S:3/S3,tS,tp10 P",
     .m_call = "4H", .m_code = 52, .m_secondCode = 66, .m_alternatives = {"TP 22-37 C1st-1 D1st-1 H1st1"}},
    {.m_label = "FirstCuebidMinorFromThreeNotrump", .m_slots = kCuebids, .m_auction = "1D:1/D5 P 3D:3/D4,tD,tp10 P",
     .m_call = "4C", .m_code = 52, .m_secondCode = 66, .m_alternatives = {"TP 22-37 C1st1"}},
    {.m_label = "NoCuebidBelowThreeNotrumpInAMinor", .m_slots = kCuebids,
     .m_auction = "1D:1/D5 P 3D:3/D4,tD,tp10 P", .m_call = "3H"},
    {.m_label = "JumpIsNoCuebid", .m_slots = kCuebids, .m_auction = "1S:1/S5 P 3S:3/S3,tS,tp10 P", .m_call = "5C"},
    {.m_label = "FourClubsIsGerberWithoutCuebids", .m_auction = "1S:1/S5 P 3S:3/S3,tS,tp10 P", .m_call = "4C",
     .m_code = 16, .m_secondCode = 16, .m_alternatives = {""}},
    // Cue bidding has started: every bid outside hearts shows a control
    // there (notrump: in hearts), second-round where partner has the first,
    // and denies the controls of the strains it passes over.
    {.m_label = "CuebidDiamonds", .m_auction = kHeartsCuebidding, .m_call = "4D", .m_code = 52, .m_secondCode = 66,
     .m_alternatives = {"D1st1"}},
    {.m_label = "CuebidSpadesPastDiamonds", .m_auction = kHeartsCuebidding, .m_call = "4S", .m_code = 52,
     .m_secondCode = 66, .m_alternatives = {"D1st-1 S1st1"}},
    {.m_label = "FourNotrumpShowsTheTrumpAce", .m_auction = kHeartsCuebidding, .m_call = "4NT", .m_code = 52,
     .m_secondCode = 66, .m_alternatives = {"D1st-1 H1st1 S1st-1"}},
    {.m_label = "FiveClubsShowsTheClubKing", .m_auction = kHeartsCuebidding, .m_call = "5C", .m_code = 52,
     .m_secondCode = 66, .m_alternatives = {"C2nd1 D1st-1 H1st-1 S1st-1"}},
    // A bid in hearts denies what it passes over; four hearts also the
    // suit above.
    {.m_label = "FourHeartsDenies", .m_auction = kHeartsCuebidding, .m_call = "4H", .m_alternatives = {"D1st-1 S1st-1"}},
    {.m_label = "FiveHeartsDenies", .m_auction = kHeartsCuebidding, .m_call = "5H", .m_alternatives = {"D1st-1"}},
    // A slam in hearts is the contract and denies nothing.
    {.m_label = "SixHeartsIsTheContract", .m_auction = kHeartsCuebidding, .m_call = "6H", .m_alternatives = {""}},
    {.m_label = "SixHeartsOverFive", .m_auction = "1H:1/H5,tH P 3H:3/H4 P 4C:52/+C,tH P 4D:52/+D P 5H/tH P",
     .m_call = "6H", .m_alternatives = {""}},
    // Past 5NT, the grand slam force, the trump control is not denied.
    {.m_label = "SixClubsSparesTheGrandSlamForce", .m_slots = kGsf,
     .m_auction = "1H:1/H5,tH P 3H:3/H4 P 5C:52/+C,tH P", .m_call = "6C", .m_code = 52, .m_secondCode = 66,
     .m_alternatives = {"C2nd1 D1st-1 S1st-1"}},
    {.m_label = "SixClubsWithoutTheGrandSlamForce", .m_auction = "1H:1/H5,tH P 3H:3/H4 P 5C:52/+C,tH P",
     .m_call = "6C", .m_code = 52, .m_secondCode = 66, .m_alternatives = {"C2nd1 D1st-1 H1st-1 S1st-1"}},
    {.m_label = "PassInCuebidding", .m_auction = kHeartsCuebidding, .m_call = "P"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Asks, SlamReading, testing::ValuesIn(kAskCases), test::ReadingCaseName);
INSTANTIATE_TEST_SUITE_P(Cuebids, SlamReading, testing::ValuesIn(kCuebidCases), test::ReadingCaseName);

// After partner's answer to a control ask, grand slam force, voluntary
// five-major bid or queen ask, and partner's next call after the seat's
// answer, every call is read as the convention-response chart reads it.
TEST(SlamReadingHandOver, TheConventionResponseChartReadsTheAnswers)
{
    const char* const auctions[] = {
        "1S:1/S5,tS P 5NT:18 P",     // partner's grand slam force
        "5NT:18 P 6C:19 P",           // partner's answer to ours
        "1H:1/H5 P 5H:65/tH P",       // partner's voluntary five-major bid
        "5H:65 P 6C:66 P",            // partner's answer to ours
        "4S:1/S7 P 5C:97 P",          // partner's control ask
        "4NT:14 P 5C:15 P 5D:104 P",  // partner's queen ask
    };
    for (const char* auction : auctions) {
        for (const char* text : {"P", "X", "5S", "6C", "6H", "7NT"}) {
            const TCall call = test::CallFromText(text);
            test::TSlamBench setup({{"BLACKWOOD_TYPE", "RKC_BLACKWOOD"}, {"GSF_CONVENTION", "IS_ON"}}, auction);
            CAuctionSituation& situation = setup.m_bench.mAuctionSituation(SOUTH);
            const CEngineCallInfo slam = CSlamSnapshot(situation).mInterpret(call, setup.m_bench.m_context);
            const CEngineCallInfo convresp = CConvrespSnapshot(situation).mInterpret(call, setup.m_bench.m_context);
            EXPECT_EQ(slam.m_call, call) << auction << ": " << text;
            EXPECT_EQ(test::ReadingText(slam), test::ReadingText(convresp)) << auction << ": " << text;
        }
    }
}

} // namespace
