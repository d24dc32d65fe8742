// What a pass or an opening bid shows, as the opening chart reads it.

#include "flowcharts/Opening/Opening.h"
#include "model/Call.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using test::kStandardAmerican;
using test::TSlots;
using test::TwoOverOneWith;

// One row of the tables below: the situation to set up, then the reading expected from it. The
// defaults let a row name just what differs from an unpassed, non-vulnerable, two-over-one
// opening. The rows use designated initializers, which must follow the order of declaration, so
// moving a field here breaks rows that set it together with its neighbours.
struct TReadingCase {
    std::string m_label;
    std::string m_call;
    // A row that sets this replaces the whole list, so it has to supply the bidding system again,
    // as the rows with three slots do. A single slot can change several calls: SHORT_CLUB lowers
    // the shortest 1C from three clubs to two, and takes the 3-3 minor hands out of 1D.
    TSlots m_slots = {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}};
    // The number of passes before South calls: 0 puts South in first seat and 3 in fourth. It also
    // picks the dealer in Read, so the two always agree.
    int m_passes = 0;
    // Positive is bolder. For 1S the HCP floor falls from 12 to 11 at 1, while at -1 the floor
    // stays at 12 but the second alternative, the shapely 14 points, disappears.
    int m_openingRiskiness = 0;
    // Runs from -2 to 2 in the rows and affects weak twos and three-level preempts. Third seat
    // adds one step, so a row there with 1 expects the ranges of 2.
    int m_preemptingRiskiness = 0;
    // The two flags together give the vulnerability: both equal is neutral, ours alone is
    // unfavourable, theirs alone is favourable. A 4H opening shows at least 10 points when
    // favourable and 13 when unfavourable.
    bool m_weVulnerable = false;
    bool m_theyVulnerable = false;
    // The reading.
    int m_code = 1;
    // Tells apart calls that share the main code. Weak twos and strong twos both leave m_code at
    // 1, but the weak ones expect 42 here and the strong ones 43.
    int m_secondCode = 0;
    // Separate from m_gameForcing, not implied by it: a game-forcing row such as Benjamin2D
    // expects this one to stay false, and Benjamin2C expects the reverse.
    bool m_forcing = false;
    bool m_gameForcing = false;
    // One text for each hand type, in the order the chart lists them, since the vectors are
    // compared in order. In "TP 13-37 HCP 12-21 S 5-13 shown S" the hand has 13 or more points, 12
    // to 21 HCP and at least five spades. PtX2 is in half tricks, so 16 stands for eight playing
    // tricks.
    std::vector<std::string> m_alternatives;
};

// GoogleTest prints the parameter of a failing case through this operator. It finds it by
// argument-dependent lookup, so it has to stay in the namespace of TReadingCase; without it the
// report would show raw bytes.
std::ostream& operator<<(std::ostream& out, const TReadingCase& c)
{
    return out << c.m_label;
}

// South's call after the passes, read by the opening chart itself.
CEngineCallInfo Read(const TReadingCase& c)
{
    // The dealer is chosen so that the turn comes round to South after the passes: with three
    // passes West deals, with none South does.
    test::CChartBench bench(test::DealerBeforePasses(c.m_passes));
    // Read itself uses just the call and the passes. The slots, riskiness and vulnerability of the
    // row reach the bench through this helper, so it has to run before the snapshot is taken.
    test::SetUpSouthToOpen(bench, c);
    // The snapshot is built directly, without the registry and without asking mApplies, so the
    // result is this chart's reading and no other's.
    COpeningSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    return snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context);
}

// Holds no state of its own. Each row gets a new bench inside Read, so no row can influence
// another and they can run in any order.
class OpeningReading : public testing::TestWithParam<TReadingCase> {};

TEST_P(OpeningReading, ShowsTheHandTypesOfTheCall)
{
    const TReadingCase& c = GetParam();
    const CEngineCallInfo reading = Read(c);
    // The reading must carry the call it was asked about, not only its meaning.
    EXPECT_EQ(reading.m_call, test::CallFromText(c.m_call));
    // Neither auxiliary flag is part of the row, so the tables expect both to be clear for every
    // call they list.
    EXPECT_FALSE(reading.m_auxFlag1);
    EXPECT_FALSE(reading.m_auxFlag2);
    // Comparing one combined value shows the whole reading in a single failure. The braces fill
    // TReadingText by position, and neighbouring members have the same type, so swapping the two
    // codes or the two forcing flags would still compile.
    EXPECT_EQ(test::ReadingText(reading),
              (test::TReadingText{c.m_code, c.m_secondCode, c.m_forcing, c.m_gameForcing, c.m_alternatives}));
}

// Supplies the last part of each test name, as in
// OneLevel/OpeningReading.ShowsTheHandTypesOfTheCall/OneClub. GoogleTest accepts only letters,
// digits and underscores here and requires names to be unique within an instantiation, so a label
// must have no spaces and must not repeat in its table.
std::string CaseName(const testing::TestParamInfo<TReadingCase>& info)
{
    return info.param.m_label;
}

// clang-format off
const TReadingCase kOneLevelCases[] = {
    // Every hand of 13 HCP opens; a 12-count may be too weak to.
    {.m_label = "PassFirstSeat", .m_call = "P", .m_code = 0, .m_alternatives = {"TP 0-13 HCP 0-12"}},
    {.m_label = "PassFourthSeat", .m_call = "P", .m_passes = 3, .m_code = 0,
     .m_alternatives = {"TP 0-13 HCP 0-12"}},
    // Each hand type twice: with the seat's HCP and points, and as a
    // shapely hand of 14 points, which opens whatever its HCP unless the
    // partnership is conservative.
    {.m_label = "OneClub", .m_call = "1C",
     .m_alternatives = {"TP 13-37 HCP 12-21 C 5-5 D 0-4 shown C", "TP 14-37 HCP 0-21 C 5-5 D 0-4 shown C",
                        "TP 13-37 HCP 12-21 C 6-13 shown C", "TP 14-37 HCP 0-21 C 6-13 shown C",
                        "TP 13-37 HCP 12-21 C 3-4 D 0-3 shown C", "TP 14-37 HCP 0-21 C 3-4 D 0-3 shown C"}},
    {.m_label = "OneClubShortClub", .m_call = "1C", .m_slots = TwoOverOneWith("MINOR_SUIT_OPENINGS", "SHORT_CLUB"),
     .m_alternatives = {"TP 13-37 HCP 12-21 C 5-5 D 0-4 shown C", "TP 14-37 HCP 0-21 C 5-5 D 0-4 shown C",
                        "TP 13-37 HCP 12-21 C 6-13 shown C", "TP 14-37 HCP 0-21 C 6-13 shown C",
                        "TP 13-37 HCP 12-21 C 2-4 D 0-3 shown C", "TP 14-37 HCP 0-21 C 2-4 D 0-3 shown C"}},
    {.m_label = "OneDiamond", .m_call = "1D",
     .m_alternatives = {"TP 13-37 HCP 12-21 D 6-13 shown D", "TP 14-37 HCP 0-21 D 6-13 shown D",
                        "TP 13-37 HCP 12-21 C 0-5 D 5-5 shown D", "TP 14-37 HCP 0-21 C 0-5 D 5-5 shown D",
                        "TP 13-37 HCP 12-21 C 0-4 D 4-4 shown D", "TP 14-37 HCP 0-21 C 0-4 D 4-4 shown D",
                        "TP 13-37 HCP 12-21 C 0-3 D 3-3 shown D", "TP 14-37 HCP 0-21 C 0-3 D 3-3 shown D"}},
    {.m_label = "OneDiamondShortClub", .m_call = "1D", .m_slots = TwoOverOneWith("MINOR_SUIT_OPENINGS", "SHORT_CLUB"),
     .m_alternatives = {"TP 13-37 HCP 12-21 D 6-13 shown D", "TP 14-37 HCP 0-21 D 6-13 shown D",
                        "TP 13-37 HCP 12-21 C 0-5 D 5-5 shown D", "TP 14-37 HCP 0-21 C 0-5 D 5-5 shown D",
                        "TP 13-37 HCP 12-21 C 0-4 D 4-4 shown D", "TP 14-37 HCP 0-21 C 0-4 D 4-4 shown D"}},
    {.m_label = "OneSpadeFairlyBold", .m_call = "1S", .m_openingRiskiness = 1,
     .m_alternatives = {"TP 13-37 HCP 11-21 S 5-13 shown S", "TP 14-37 HCP 0-21 S 5-13 shown S"}},
    {.m_label = "OneSpadeConservative", .m_call = "1S", .m_openingRiskiness = -1,
     .m_alternatives = {"TP 13-37 HCP 12-21 S 5-13 shown S"}},
    {.m_label = "OneHeartSecondSeat", .m_call = "1H", .m_passes = 1,
     .m_alternatives = {"TP 13-37 HCP 12-21 H 5-13 shown H", "TP 14-37 HCP 0-21 H 5-13 shown H"}},
    {.m_label = "OneHeartThirdSeat", .m_call = "1H", .m_passes = 2, .m_openingRiskiness = 2,
     .m_alternatives = {"TP 11-37 HCP 10-21 H 5-13 shown H", "TP 14-37 HCP 0-21 H 5-13 shown H"}},
    {.m_label = "OneClubFourthSeat", .m_call = "1C", .m_passes = 3,
     .m_alternatives = {"TP 12-37 HCP 12-21 C 5-5 D 0-4 shown C", "TP 14-37 HCP 0-21 C 5-5 D 0-4 shown C",
                        "TP 12-37 HCP 12-21 C 6-13 shown C", "TP 14-37 HCP 0-21 C 6-13 shown C",
                        "TP 12-37 HCP 12-21 C 3-4 D 0-3 shown C", "TP 14-37 HCP 0-21 C 3-4 D 0-3 shown C"}},
    // Benjamin leaves strong hands without nine tricks or a singleton to
    // the one level.
    {.m_label = "OneSpadeBenjamin", .m_call = "1S", .m_slots = TwoOverOneWith("TWO_LEVEL_OPENINGS", "BENJAMIN"),
     .m_alternatives = {"TP 13-37 HCP 12-37 S 5-13 shown S", "TP 14-37 S 5-13 shown S"}},
    {.m_label = "OneNotrump", .m_call = "1NT",
     .m_alternatives = {"TP 15-18 HCP 15-17 C 2-5 D 2-5 H 2-5 S 2-5 shown NT mark4 1"}},
    // Two doubletons count two points.
    {.m_label = "OneNotrumpWithFiveFourTwoTwoNoFiveCardMajor", .m_call = "1NT",
     .m_slots = {{"BIDDING_SYSTEM", "STANDARD_AMERICAN"}, {"ALLOW_FIVE_FOUR_TWO_TWO_NT", "IS_ON"},
                 {"ALLOW_FIVE_CARD_MAJOR_1NT", "IS_OFF"}},
     .m_alternatives = {"TP 16-20 HCP 16-18 C 2-5 D 2-5 H 2-4 S 2-4 shown NT"}},
};

// The slots decide what a call means: 2D appears here as Flannery, mini-Roman, Benjamin, a weak
// two and a strong two, with second codes 41, 204, 2, 42 and 43. The notrump rows derive points
// from HCP by adding up to two for two doubletons, so 20-21 HCP becomes 20-23 points and 22-24
// becomes 22-26, while 37 stays the ceiling. A weak two changes character in fourth seat: 2H shows
// 10-14 HCP there, against 4-10 in first seat at neutral settings.
const TReadingCase kTwoLevelCases[] = {
    {.m_label = "Flannery", .m_call = "2D", .m_slots = TwoOverOneWith("ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION"),
     .m_code = 41, .m_secondCode = 41, .m_alternatives = {"TP 13-18 HCP 11-15 H 5-5 S 4-4 shown H S"}},
    {.m_label = "MiniRoman", .m_call = "2D", .m_slots = TwoOverOneWith("ARTIFICIAL_TWO_LEVEL_OPENINGS", "MINI_ROMAN"),
     .m_code = 180, .m_secondCode = 204,
     .m_alternatives = {"HCP 11-15 C 0-1 D 4-5 H 4-5 S 4-5", "HCP 11-15 C 4-5 D 0-1 H 4-5 S 4-5",
                        "HCP 11-15 C 4-5 D 4-5 H 0-1 S 4-5", "HCP 11-15 C 4-5 D 4-5 H 4-5 S 0-1"}},
    // Any notrump shape, 5-4-2-2 too; without weak twos 2NT takes the
    // balanced hands up to 24 HCP, above its range too, and every strong
    // balanced hand when 3NT is gambling.
    {.m_label = "TwoNotrumpWithWeakTwos", .m_call = "2NT",
     .m_alternatives = {"TP 20-23 HCP 20-21 C 2-5 D 2-5 H 2-5 S 2-5 shown NT"}},
    {.m_label = "TwoNotrumpWithBenjamin", .m_call = "2NT", .m_slots = TwoOverOneWith("TWO_LEVEL_OPENINGS", "BENJAMIN"),
     .m_alternatives = {"TP 20-26 HCP 20-24 C 2-5 D 2-5 H 2-5 S 2-5 shown NT"}},
    {.m_label = "TwoNotrumpWithStrongTwos", .m_call = "2NT", .m_slots = kStandardAmerican,
     .m_alternatives = {"TP 22-26 HCP 22-24 C 2-5 D 2-5 H 2-5 S 2-5 shown NT"}},
    {.m_label = "TwoNotrumpWithStrongTwosAndGambling3NT", .m_call = "2NT",
     .m_slots = {{"BIDDING_SYSTEM", "STANDARD_AMERICAN"}, {"THREE_NT_OPENING", "GAMBLING_3NT_CONVENTION"}},
     .m_alternatives = {"TP 22-37 HCP 22-37 C 2-5 D 2-5 H 2-5 S 2-5 shown NT"}},
    {.m_label = "Benjamin2C", .m_call = "2C", .m_slots = TwoOverOneWith("TWO_LEVEL_OPENINGS", "BENJAMIN"),
     .m_secondCode = 2, .m_forcing = true, .m_alternatives = {"TP 20-23 shown C", "HCP 22-37 shown C"}},
    {.m_label = "Benjamin2D", .m_call = "2D", .m_slots = TwoOverOneWith("TWO_LEVEL_OPENINGS", "BENJAMIN"),
     .m_secondCode = 2, .m_gameForcing = true, .m_alternatives = {"TP 23-37 PtX2 18-26 shown D"}},
    {.m_label = "BenjaminWeakTwo", .m_call = "2H", .m_slots = TwoOverOneWith("TWO_LEVEL_OPENINGS", "BENJAMIN"),
     .m_secondCode = 42, .m_alternatives = {"TP 7-15 HCP 5-13 H 6-13 shown H"}},
    {.m_label = "BenjaminWeakTwoFourthSeat", .m_call = "2S", .m_slots = TwoOverOneWith("TWO_LEVEL_OPENINGS", "BENJAMIN"),
     .m_passes = 3, .m_secondCode = 42, .m_alternatives = {"TP 11-15 HCP 9-13 S 6-13 shown S"}},
    {.m_label = "Strong2CWithWeakTwos", .m_call = "2C", .m_secondCode = 2, .m_gameForcing = true,
     .m_alternatives = {"TP 22-37 PtX2 18-26", "HCP 22-37 C 2-5 D 2-5 H 2-5 S 2-5", "TP 22-37 HCP 20-37"}},
    {.m_label = "WeakTwoFourthSeat", .m_call = "2H", .m_passes = 3, .m_secondCode = 42,
     .m_alternatives = {"TP 12-37 HCP 10-14 H 6-6 Hhcp 5-10 Hhon 3-5 shown H"}},
    {.m_label = "WeakTwoNeutralEqual", .m_call = "2H", .m_secondCode = 42,
     .m_alternatives = {"TP 0-12 HCP 4-10 C 0-4 D 0-4 H 6-6 Hhcp 3-10 Hhon 2-5 S 0-4 shown H"}},
    {.m_label = "WeakTwoVeryBold", .m_call = "2S", .m_preemptingRiskiness = 2, .m_weVulnerable = true,
     .m_secondCode = 42, .m_alternatives = {"TP 0-12 HCP 3-10 C 0-4 D 0-4 H 0-4 S 6-6 Shcp 1-10 Shon 1-5 shown S"}},
    {.m_label = "WeakTwoFairlyBoldUnfavourable", .m_call = "2D", .m_preemptingRiskiness = 1, .m_weVulnerable = true,
     .m_secondCode = 42, .m_alternatives = {"TP 0-12 HCP 4-10 C 0-4 D 6-6 Dhcp 2-10 Dhon 2-5 H 0-4 S 0-4 shown D"}},
    {.m_label = "WeakTwoConservativeUnfavourable", .m_call = "2H", .m_preemptingRiskiness = -1, .m_weVulnerable = true,
     .m_secondCode = 42, .m_alternatives = {"TP 0-12 HCP 5-10 C 1-4 D 1-4 H 6-6 Hhcp 4-10 Hhon 3-5 S 1-3 shown H"}},
    // Third seat is one step bolder: -2 reads as -1.
    {.m_label = "WeakTwoVeryConservativeThirdSeatEqual", .m_call = "2S", .m_passes = 2,
     .m_preemptingRiskiness = -2, .m_secondCode = 42,
     .m_alternatives = {"TP 0-12 HCP 5-10 C 1-4 D 1-4 H 1-3 S 6-6 Shcp 3-10 Shon 2-5 shown S"}},
    // Eight playing tricks and 21 points, or 23 points; a strong 4-4-4-1
    // opens in a four-card minor.
    {.m_label = "StrongTwo", .m_call = "2H", .m_slots = kStandardAmerican, .m_secondCode = 43, .m_gameForcing = true,
     .m_alternatives = {"TP 21-37 PtX2 16-26 H 5-13 shown H", "TP 23-37 H 5-13 shown H"}},
    {.m_label = "StrongTwoInAMinor", .m_call = "2D", .m_slots = kStandardAmerican, .m_secondCode = 43,
     .m_gameForcing = true,
     .m_alternatives = {"TP 21-37 PtX2 16-26 D 5-13 shown D", "TP 23-37 D 5-13 shown D",
                        "TP 21-37 PtX2 16-26 C 1-4 D 4-4 H 1-4 S 1-4 shown D", "TP 23-37 C 1-4 D 4-4 H 1-4 S 1-4 shown D"}},
};

// Reading covers more calls than choosing: 4NT, 5H, 5NT and the slams have rows here, although the
// chart is not allowed to open them itself. The trick floors rise with the risk. Halving PtX2, 4H
// needs six tricks when favourable and eight when unfavourable, and 4S in fourth seat needs ten,
// the whole contract. 6H needs twelve and 7C all thirteen.
const TReadingCase kHigherCases[] = {
    {.m_label = "Gambling3NT", .m_call = "3NT", .m_slots = TwoOverOneWith("THREE_NT_OPENING", "GAMBLING_3NT_CONVENTION"),
     .m_code = 126, .m_secondCode = 1,
     .m_alternatives = {"HCP 8-17 PtX2 14-26 C 7-13 Chcp 8-10 DA-1 DK-1 HA-1 HK-1 SA-1 SK-1 shown C",
                        "HCP 8-17 PtX2 14-26 CA-1 CK-1 D 7-13 Dhcp 8-10 HA-1 HK-1 SA-1 SK-1 shown D"}},
    {.m_label = "ThreeNotrump", .m_call = "3NT",
     .m_alternatives = {"HCP 25-37 C 2-5 D 2-5 H 2-5 S 2-5 shown NT"}},
    {.m_label = "PreemptNeutralEqual", .m_call = "3S",
     .m_alternatives = {"TP 0-12 HCP 4-10 H 0-3 S 7-7 Shcp 3-10 Shon 2-5 shown S"}},
    {.m_label = "PreemptVeryBoldUnfavourable", .m_call = "3S", .m_preemptingRiskiness = 2, .m_weVulnerable = true,
     .m_alternatives = {"TP 0-12 HCP 3-10 S 7-7 Shcp 3-10 Shon 2-5 shown S"}},
    // Third seat: riskiness 1 reads as 2.
    {.m_label = "PreemptFairlyBoldThirdSeatFavourable", .m_call = "3H", .m_passes = 2, .m_preemptingRiskiness = 1,
     .m_theyVulnerable = true, .m_alternatives = {"TP 0-12 HCP 3-10 H 7-7 Hhcp 1-10 Hhon 1-5 shown H"}},
    {.m_label = "PreemptConservativeEqualInAMinor", .m_call = "3C", .m_preemptingRiskiness = -1,
     .m_alternatives = {"TP 0-12 HCP 5-10 C 7-7 Chcp 5-10 Chon 3-5 H 0-3 S 0-3 shown C"}},
    {.m_label = "PreemptVeryConservativeFavourable", .m_call = "3D", .m_preemptingRiskiness = -2,
     .m_theyVulnerable = true,
     .m_alternatives = {"TP 0-12 HCP 5-10 D 7-7 Dhcp 5-10 Dhon 3-5 H 0-3 S 0-3 shown D"}},
    {.m_label = "FourNotrumpAsksForAces", .m_call = "4NT", .m_code = 14, .m_secondCode = 27, .m_gameForcing = true,
     .m_alternatives = {"PtX2 22-26"}},
    {.m_label = "FourHeartsFavourable", .m_call = "4H", .m_theyVulnerable = true,
     .m_alternatives = {"TP 10-37 HCP 0-11 PtX2 12-26 H 7-13 shown H"}},
    {.m_label = "FourHeartsUnfavourable", .m_call = "4H", .m_weVulnerable = true,
     .m_alternatives = {"TP 13-37 HCP 0-11 PtX2 16-26 H 7-13 shown H"}},
    {.m_label = "FourSpadesFourthSeat", .m_call = "4S", .m_passes = 3, .m_weVulnerable = true,
     .m_alternatives = {"TP 16-37 HCP 0-11 PtX2 20-26 S 7-13 shown S"}},
    {.m_label = "FiveClubsVulnerable", .m_call = "5C", .m_weVulnerable = true, .m_theyVulnerable = true,
     .m_alternatives = {"TP 16-37 PtX2 18-26 C 7-13 shown C"}},
    {.m_label = "FiveHeartsFourthSeat", .m_call = "5H", .m_passes = 3,
     .m_alternatives = {"TP 19-37 PtX2 22-26 H 7-13 shown H"}},
    {.m_label = "FiveNotrump", .m_call = "5NT", .m_alternatives = {"shown NT"}},
    {.m_label = "SixHearts", .m_call = "6H", .m_alternatives = {"PtX2 24-26 H 5-13 shown H"}},
    {.m_label = "SevenClubs", .m_call = "7C", .m_alternatives = {"PtX2 26-26 C 5-13 shown C"}},
    {.m_label = "SevenNotrumpFourthSeat", .m_call = "7NT", .m_passes = 3, .m_alternatives = {"PtX2 22-26 shown NT"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(OneLevel, OpeningReading, testing::ValuesIn(kOneLevelCases), CaseName);
// The prefix keeps this table's test names apart from the others, so the same label may be used in
// two tables.
INSTANTIATE_TEST_SUITE_P(TwoLevel, OpeningReading, testing::ValuesIn(kTwoLevelCases), CaseName);
// A table runs only when it is instantiated, so a new one needs its own line here with a new
// prefix.
INSTANTIATE_TEST_SUITE_P(Higher, OpeningReading, testing::ValuesIn(kHigherCases), CaseName);

// A double or redouble is never legal before an opening bid; asked anyway,
// the reading fails as a programming error.
TEST(OpeningReadingOfDoubles, IsAProgrammingError)
{
    // Each call gets its own row and its own bench, so the failure of the first leaves nothing
    // behind for the second.
    for (TCall call : {DOUBLE, REDOUBLE}) {
        // Everything but the call keeps its default, which makes South the dealer with nothing
        // bid. No reading is filled in because Read is expected to throw before it returns one.
        TReadingCase c;
        // Read takes its call as text and converts it back, so the constant has to be spelled in
        // the notation first.
        c.m_call = call == DOUBLE ? "X" : "XX";
        // The whole of Read runs inside the macro, including the setup and the conversion of the
        // text. Naming BID_STRAIN ties the expected failure to asking for the strain of a call
        // that has none, rather than to one of those earlier steps.
        EXPECT_OUT_OF_RANGE(Read(c), "BID_STRAIN");
    }
}

} // namespace
