// The par of a deal: the trick table of the table's deal against the
// published tables, and the contracts derived from trick tables worked out
// by hand.

#include "analysis/ParResult.h"

#include "model/Call.h"
#include "table/TableSupervisor.h"
#include "tests/support/Notation.h"
#include "tests/support/PublishedTables.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using TStrainTricks = std::array<int, 5>; // clubs, diamonds, hearts, spades, notrump

// Builds a trick table from one row per seat, in the order north, east, south, west, each row
// running from clubs to notrump. A first row of {9, 6, 6, 6, 8} thus gives North nine tricks in
// clubs and eight in notrump.
TTrickTable Tricks(TStrainTricks north, TStrainTricks east, TStrainTricks south, TStrainTricks west)
{
    TTrickTable table;
    // Indexed by seat, so the order of the pointers has to follow the order of the players from
    // NORTH to WEST. They point at the parameters, which live until the table is returned.
    const TStrainTricks* seats[] = {&north, &east, &south, &west};
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (TStrain strain = CLUBS; strain <= NOTRUMP; ++strain)
            table[seat][strain] = (*seats[seat])[static_cast<std::size_t>(strain)];
    return table;
}

CFixedLenVecPartnership2<bool> Vulnerable(bool northSouth, bool eastWest)
{
    CFixedLenVecPartnership2<bool> vulnerable;
    vulnerable[NORTH_SOUTH] = northSouth;
    vulnerable[EAST_WEST] = eastWest;
    return vulnerable;
}

const CFixedLenVecPartnership2<bool> kNoneVulnerable = Vulnerable(false, false);

// A bid in the auction notation; "0" for no contract.
TCall Bid(const char* text)
{
    // Compared as a std::string so that the characters count, not the pointers; "0" must be caught
    // here because it stands for call 0 and is no bid to parse.
    return std::string(text) == "0" ? 0 : test::CallFromText(text);
}

// Compares the six par fields. The score is the declaring side's view, whichever side that is:
// East's five hearts doubled two down is -300, not +300. The tricks are all those the declarer
// takes, so that contract has 9 and not -2. An alternative of NOBODY means the partner does not
// reach the same result.
void ExpectPar(const CParResult& par, const char* contract, int doubled, int tricks, int score, TPlayer declarer,
               TPlayer alternative)
{
    EXPECT_EQ(par.m_parContract, Bid(contract));
    EXPECT_EQ(par.m_parDoubled, doubled);
    EXPECT_EQ(par.m_parTricks, tricks);
    EXPECT_EQ(par.m_parScore, score);
    EXPECT_EQ(par.m_parDeclarer, declarer);
    EXPECT_EQ(par.m_parAlternative, alternative);
}

} // namespace

TEST(ParResult, ANewResultIsDefined)
{
    const CParResult par;
    EXPECT_EQ(par.m_parContract, 0);
    EXPECT_EQ(par.m_parDeclarer, NOBODY);
    EXPECT_EQ(par.m_parAlternative, NOBODY);
    EXPECT_EQ(par.m_bestScoring, TParGroup{});
    EXPECT_EQ(par.m_bestScoring.m_declarer, NOBODY);
    EXPECT_EQ(par.m_tricks[WEST][NOTRUMP], 0);
}

TEST(ParResult, TheTrickTableOfTheTableIsThePublishedOne)
{
    // The published tables are optional, so their absence skips the test. The folder is tested
    // first because it may hold no path to append the file name to.
    const auto folder = test::PublishedTablesFolder();
    if (!folder || !std::filesystem::exists(*folder / "list10.txt"))
        GTEST_SKIP() << "no published tables beside the project";
    for (const test::TPublishedDeal& published : test::ReadPublishedTables(*folder / "list10.txt")) {
        test::CTableDriver table;
        ASSERT_EQ(table.mDeal(published.deal, EAST), TS_NO_ERROR);
        const CParResult par = table->mComputeParContracts();
        ASSERT_NE(par.m_parContract, CParResult::kNoPar);
        // The published row keeps four seats together for each strain: index 2 with EAST (1) reads
        // entry 4 * 2 + 1 = 9. The index goes through StrainOfTableIndex because it is not itself
        // used as a TStrain.
        for (int index = 0; index < 5; ++index)
            for (TPlayer declarer = NORTH; declarer <= WEST; ++declarer)
                EXPECT_EQ(par.m_tricks[declarer][test::StrainOfTableIndex(index)],
                          published.table[static_cast<std::size_t>(4 * index + declarer)]);
        // What the derivation makes of the same table.
        const CParResult derived = CParResult::mFromTrickTable(par.m_tricks, EAST, table->m_vulnerable);
        // The dealer handed to the derivation has to be the one the deal was made with, EAST,
        // since the order of bidding takes part in the result.
        EXPECT_EQ(par.m_parContract, derived.m_parContract);
        EXPECT_EQ(par.m_parScore, derived.m_parScore);
    }
}

TEST(ParResult, AGrandSlamNobodyCanOutbidProfitably)
{
    // Each seat holds one suit: North-South make seven spades (seven
    // diamonds too), East-West seven hearts; seven notrump by East-West
    // would go thirteen down.
    test::CTableDriver table;
    ASSERT_EQ(table.mDeal(test::kSampleDeal, NORTH), TS_NO_ERROR);
    const CParResult par = table->mComputeParContracts();
    // Seven spades not vulnerable: 7 * 30 = 210 for tricks, 300 for the game and 1000 for the
    // grand slam make 1510.
    ExpectPar(par, "7S", 0, 13, 1510, NORTH, SOUTH);
    EXPECT_EQ(par.m_nsHighestMaking.m_contract, Bid("7S"));
    EXPECT_EQ(par.m_ewHighestMaking.m_contract, Bid("7H"));
    // Against notrump by North, East leads and runs his thirteen cards of one suit, so North takes
    // nothing.
    EXPECT_EQ(par.m_tricks[NORTH][NOTRUMP], 0);
    EXPECT_EQ(par.m_tricks[SOUTH][DIAMONDS], 13);
}

TEST(ParResult, NoDealOrNoDealerGivesNoPar)
{
    test::CTableDriver empty;
    EXPECT_EQ(empty->mComputeParContracts().m_parContract, CParResult::kNoPar);

    test::CTableDriver table;
    ASSERT_EQ(table.mDeal(test::kBalancedDeal, NORTH), TS_NO_ERROR);
    // The cards are still complete here, so only the absent dealer can account for the missing
    // par.
    table->m_dealer = NOBODY;
    const CParResult noDealer = table->mComputeParContracts();
    EXPECT_EQ(noDealer.m_parContract, CParResult::kNoPar);
    EXPECT_EQ(noDealer.m_parDeclarer, NOBODY);

    // The dealer is put back so that the last check depends on the short hand alone.
    table->m_dealer = NORTH;
    // A hand of twelve cards.
    ASSERT_TRUE(table->m_originalDeal.mRemoveCard(NORTH, test::CardFromText("KS")));
    EXPECT_EQ(table->mComputeParContracts().m_parContract, CParResult::kNoPar);
}

TEST(ParResult, NothingAboveSixTricksIsNoContract)
{
    // The lowest contract needs seven tricks, six and one for the level, so a table with no entry
    // above six leaves all seven groups at their defaults.
    const CParResult par = CParResult::mFromTrickTable(
        Tricks({6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 5, 4, 6, 6}, {6, 6, 6, 6, 3}), SOUTH, kNoneVulnerable);
    ExpectPar(par, "0", 0, 0, 0, NOBODY, NOBODY);
    for (const TParGroup* group : {&par.m_highestMaking, &par.m_bestScoring, &par.m_ownersBestScoring,
                                   &par.m_nsHighestMaking, &par.m_nsBestScoring, &par.m_ewHighestMaking,
                                   &par.m_ewBestScoring})
        EXPECT_EQ(*group, TParGroup{});
}

TEST(ParResult, FourSpadesByTheHandWithMoreSpadeTricksOrTheFirstToBid)
{
    // With three tricks in every strain East-West make nothing, and the cheapest bid over four
    // spades, four notrump, would go seven down.
    const TStrainTricks ew = {3, 3, 3, 3, 3};
    struct TCase {
        int north;
        int south;
        TPlayer dealer;
        bool vulnerable;
        TPlayer declarer;
        TPlayer alternative;
        int score;
    };
    // When North and South both take ten tricks, the one who bids first after the dealer declares:
    // West dealing reaches North before South, East dealing reaches South before North. When only
    // one of them takes ten, he declares whoever deals, and there is no alternative. The scores
    // are 120 + 300 or, vulnerable, 120 + 500.
    const TCase cases[] = {
        {10, 10, NORTH, false, NORTH, SOUTH, 420}, {10, 10, WEST, false, NORTH, SOUTH, 420},
        {10, 10, EAST, true, SOUTH, NORTH, 620},   {10, 10, SOUTH, false, SOUTH, NORTH, 420},
        {9, 10, NORTH, false, SOUTH, NOBODY, 420}, {10, 8, SOUTH, true, NORTH, NOBODY, 620},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("dealer " + std::to_string(c.dealer) + " North " + std::to_string(c.north));
        const CParResult par =
            CParResult::mFromTrickTable(Tricks({6, 6, 6, c.north, 6}, ew, {6, 6, 6, c.south, 6}, ew), c.dealer,
                                        Vulnerable(c.vulnerable, false));
        ExpectPar(par, "4S", 0, 10, c.score, c.declarer, c.alternative);
        EXPECT_EQ(par.m_highestMaking, (TParGroup{Bid("4S"), c.score, c.declarer, c.alternative}));
        EXPECT_EQ(par.m_bestScoring, par.m_highestMaking);
        EXPECT_EQ(par.m_ewHighestMaking, TParGroup{});
    }
}

TEST(ParResult, AMinorPartScoreOrGameGivesWayToNotrumpOrAMajor)
{
    const TStrainTricks ew = {4, 4, 4, 4, 4};
    // Three clubs or two notrump.
    const CParResult twoNotrump = CParResult::mFromTrickTable(
        Tricks({9, 6, 6, 6, 8}, ew, {9, 6, 6, 6, 7}, ew), NORTH, kNoneVulnerable);
    // Three clubs is the higher bid but scores 60 + 50 = 110, two notrump 70 + 50 = 120, so the
    // highest making and the best scoring contract differ. South has only seven notrump tricks,
    // which leaves North without an alternative.
    EXPECT_EQ(twoNotrump.m_nsHighestMaking.m_contract, Bid("3C"));
    EXPECT_EQ(twoNotrump.m_nsBestScoring, (TParGroup{Bid("2NT"), 120, NORTH, NOBODY}));
    ExpectPar(twoNotrump, "2NT", 0, 8, 120, NORTH, NOBODY);
    // Five diamonds, or four notrump before four spades.
    const CParResult fourNotrump = CParResult::mFromTrickTable(
        Tricks({6, 11, 6, 10, 10}, ew, {6, 11, 6, 10, 10}, ew), NORTH, kNoneVulnerable);
    EXPECT_EQ(fourNotrump.m_nsHighestMaking.m_contract, Bid("5D"));
    // Four notrump is worth 130 + 300 = 430, against 420 for four spades and 400 for five
    // diamonds.
    EXPECT_EQ(fourNotrump.m_nsBestScoring, (TParGroup{Bid("4NT"), 430, NORTH, SOUTH}));
    EXPECT_EQ(fourNotrump.m_highestMaking.m_contract, Bid("5D"));
    EXPECT_EQ(fourNotrump.m_ownersBestScoring.m_contract, Bid("4NT"));
    ExpectPar(fourNotrump, "4NT", 0, 10, 430, NORTH, SOUTH);
}

TEST(ParResult, FiveHeartsDoubledSavesAgainstFourSpades)
{
    // Both East-West players take nine heart tricks: five hearts doubled
    // goes two down, 300 against 420.
    const CParResult par = CParResult::mFromTrickTable(
        Tricks({4, 4, 3, 10, 6}, {5, 5, 9, 3, 5}, {4, 4, 3, 10, 6}, {5, 5, 9, 3, 5}), NORTH, kNoneVulnerable);
    // Hearts rank below spades, so the save has to go to the five level: eleven tricks needed,
    // nine taken, 100 + 200 = 300 for two down.
    ExpectPar(par, "5H", 1, 9, -300, EAST, WEST);
    EXPECT_EQ(par.m_highestMaking, (TParGroup{Bid("4S"), 420, NORTH, SOUTH}));
    EXPECT_EQ(par.m_ewHighestMaking, (TParGroup{Bid("3H"), 140, EAST, WEST}));
    // West, with a heart trick less, saves alone; East's five hearts
    // doubled would cost 500.
    const CParResult west = CParResult::mFromTrickTable(
        Tricks({4, 4, 3, 10, 6}, {5, 5, 8, 3, 5}, {4, 4, 3, 10, 6}, {5, 5, 9, 3, 5}), NORTH, kNoneVulnerable);
    // The second row is East's, so the 8 is his. Three down would cost more than the 420 it saves,
    // and West is left with no alternative.
    ExpectPar(west, "5H", 1, 9, -300, WEST, NOBODY);
    // Vulnerable, two down doubled costs 500: no save.
    const CParResult noSave = CParResult::mFromTrickTable(
        Tricks({4, 4, 3, 10, 6}, {5, 5, 9, 3, 5}, {4, 4, 3, 10, 6}, {5, 5, 9, 3, 5}), NORTH, Vulnerable(false, true));
    // The same tricks as in the first case; only East-West's vulnerability has changed, and 200 +
    // 300 = 500 now exceeds 420.
    ExpectPar(noSave, "4S", 0, 10, 420, NORTH, SOUTH);
}

TEST(ParResult, OfTwoEqualSavesTheFirstEastWestHandTakesIt)
{
    // East bids first after North's dealing; West's five hearts doubled
    // is as cheap as East's five diamonds doubled: East saves, in the
    // higher strain he has.
    const CParResult par = CParResult::mFromTrickTable(
        Tricks({4, 4, 3, 10, 6}, {5, 9, 5, 3, 5}, {4, 4, 3, 10, 6}, {5, 5, 9, 3, 5}), NORTH, kNoneVulnerable);
    // Seat order decides before strain: five diamonds is expected although West's five hearts is
    // the higher bid at the same price.
    ExpectPar(par, "5D", 1, 9, -300, EAST, NOBODY);
}
