// Where the constructive chart applies, how its preparation classifies every
// call of the auction, and the fit suit, fourth-suit bid and preference its
// trees start from.

#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/Constr2/Constr2.h"
#include "model/Call.h"
#include "tests/flowcharts/ConstrTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using test::CConstrBench;
using test::Suit;

// Asks for the seat to act, not for South by name, so a caller must bring the auction round to the
// right seat first.
bool Applies(CConstrBench& bench)
{
    CConstr1Snapshot snapshot(bench.mAuctionSituation(bench.m_table.mSeatToAct()));
    return snapshot.mApplies(bench.m_context);
}

TEST(Constr1Applies, OnlyAfterAPartnerWhoHasBidAndNoConventionOfHis)
{
    struct TCase {
        std::string m_label;
        TPlayer m_dealer;
        std::string m_auction;  // calls showing nothing, code 0 ...
        std::string m_last;     // ... then the call read with `code`
        int m_code;
        bool m_applies;
    };
    // The three Drury rows differ only in the right-hand opponent's last call. After his pass or
    // double partner's 2C keeps the chart out, but his 2D brings it back in. In the first row
    // North has only passed, so there is no bid of his to continue from.
    const TCase cases[] = {
        {"PartnerOnlyPassed", NORTH, "P 1H", "", 0, false},
        {"PartnersOpening", NORTH, "", "1H P", MC_OPENING_BID, true},
        {"PartnersStayman", SOUTH, "1NT P", "2C P", MC_STAYMAN, false},
        {"PartnersBlackwood", NORTH, "1H P 3H P", "4NT P", MC_ACE_ASK, false},
        {"PartnersDruryRightHandPasses", NORTH, "P P 1H P", "2C P", MC_DRURY, false},
        {"PartnersDruryRightHandDoubles", NORTH, "P P 1H P", "2C X", MC_DRURY, false},
        {"PartnersDruryRightHandBids", NORTH, "P P 1H P", "2C 2D", MC_DRURY, true},
        {"PartnersStaymanAnswerToTheOwn2C", NORTH, "1NT P 2C P", "2D P", MC_STAYMAN_ANSWER, false},
    };
    for (const TCase& c : cases) {
        CConstrBench bench(c.m_dealer);
        for (TCall call : test::AuctionFromText(c.m_auction))
            bench.mMakeCall(call, CMeaning(), 0);
        const auto last = test::AuctionFromText(c.m_last);
        // The first call of m_last is partner's and takes the code; the second is the right-hand
        // opponent's and gets 0. An empty m_last adds nothing.
        for (std::size_t i = 0; i < last.size(); ++i)
            bench.mMakeCall(last[i], CMeaning(), i == 0 ? c.m_code : 0);
        // Guards the table of cases: with a dealer that does not fit the number of calls, Applies
        // would answer for another seat and the result would mean nothing.
        ASSERT_EQ(bench.m_table.mSeatToAct(), SOUTH) << c.m_label;
        EXPECT_EQ(Applies(bench), c.m_applies) << c.m_label;
    }
}

TEST(Constr1Applies, NotAfterTheOwnTakeOutDouble)
{
    // Both rounds make the same calls with the same empty meaning, so the result hangs on the code
    // recorded for South's double and not on the double itself.
    for (int code : {MC_TAKEOUT_DOUBLE, MC_NONE}) {
        CConstrBench bench(EAST);
        bench.mCall("1D", Suit(DIAMONDS, 3, 12, 21), MC_OPENING_BID);
        bench.mCall("X", CMeaning(), code);
        bench.mCall("P");
        bench.mCall("1H", Suit(HEARTS, 4), MC_NEW_SUIT);
        bench.mCall("P");
        EXPECT_EQ(Applies(bench), code != MC_TAKEOUT_DOUBLE) << code;
    }
}

// The cells of all 38 calls as text, for the comparisons below: Pass, X,
// XX, then 1C .. 7NT, each "call=code", those holding 31 left out.
std::map<std::string, int> Classified(CConstr1Snapshot& snapshot)
{
    std::map<std::string, int> cells;
    const char* strains[] = {"C", "D", "H", "S", "NT"};
    const auto note = [&](const std::string& name, TCall call) {
        const int code = snapshot.m_callValues[call];
        // Leaving out the unclassified cells lets one map comparison catch both kinds of error: a
        // call classified by mistake appears as an extra key, and one missed is absent.
        if (code != MC_UNCLASSIFIED)
            cells[name] = code;
    };
    note("P", PASS);
    note("X", DOUBLE);
    note("XX", REDOUBLE);
    // The strain is also the index into the names above, so their order has to follow that of the
    // strain constants, clubs first and notrump last.
    for (int level = 1; level <= 7; ++level)
        for (TStrain strain = CLUBS; strain <= NOTRUMP; ++strain)
            note(std::to_string(level) + strains[strain], BID(level, strain));
    return cells;
}

TEST(Constr1Prepare, AfterPartnersOneHeartEveryCallIsClassified)
{
    CConstrBench bench;
    bench.mCall("1H", Suit(HEARTS, 5, 12, 21), MC_OPENING_BID);
    bench.mCall("P");
    CConstr1Snapshot snapshot(bench.mAuctionSituation(SOUTH));
    snapshot.mPrepare(bench.m_context);
    EXPECT_EQ(snapshot.m_partnerFirstSuit, HEARTS);
    // Partner has bid hearts alone, and the field for his second suit then holds 5.
    EXPECT_EQ(snapshot.m_partnerSecondSuit, 5);
    EXPECT_TRUE(snapshot.m_opponentsSilent);
    // Raises of hearts; each other suit new at its cheapest level and a jump
    // one level up while below the lowest legal bid plus two levels; every
    // notrump bid natural but 4NT, which is Blackwood; Double and Redouble
    // unclassified.
    const std::map<std::string, int> expected = {
        {"2H", 3}, {"3H", 3}, {"4H", 3},  {"5H", 3}, {"6H", 3}, {"7H", 3},  {"2C", 2},  {"3C", 7},
        {"2D", 2}, {"3D", 7}, {"1S", 2},  {"2S", 7}, {"1NT", 8}, {"2NT", 8}, {"3NT", 8}, {"4NT", 14},
        {"5NT", 8}, {"6NT", 8}, {"7NT", 8}};
    // Pass is missing from the expected map too, so its cell must hold MC_UNCLASSIFIED like those
    // of Double and Redouble. The lowest legal bid is 1S, and two levels above it is 3S: the jumps
    // 2S, 3C and 3D lie below that and are classified, while 3S, 4C and 4D do not and are left
    // out.
    EXPECT_EQ(Classified(snapshot), expected);
}

TEST(Constr1Prepare, DoubleAfterAnOvercallRedoubleAfterADouble)
{
    for (const char* rho : {"2C", "X"}) {
        CConstrBench bench;
        bench.mCall("1H", Suit(HEARTS, 5, 12, 21), MC_OPENING_BID);
        bench.mCall(rho, std::string(rho) == "X" ? CMeaning() : Suit(CLUBS, 5), 0);
        CConstr1Snapshot snapshot(bench.mAuctionSituation(SOUTH));
        snapshot.mPrepare(bench.m_context);
        // A double needs an opponent's bid to act on and a redouble needs his double, so in each
        // round one of the two cells is classified and the other has to stay unclassified.
        const bool overcall = std::string(rho) != "X";
        EXPECT_EQ(snapshot.m_callValues[DOUBLE], overcall ? MC_PENALTY_DOUBLE : MC_UNCLASSIFIED) << rho;
        EXPECT_EQ(snapshot.m_callValues[REDOUBLE], overcall ? MC_UNCLASSIFIED : MC_STRENGTH_REDOUBLE) << rho;
        // A double alone already ends the opponents' silence, although it shows no suit here.
        EXPECT_FALSE(snapshot.m_opponentsSilent);
        if (overcall) {
            // Their suit is a cue bid at every level.
            EXPECT_EQ(snapshot.m_callValues[BID(3, CLUBS)], MC_OPPONENTS_SUIT_CUEBID);
            // Over 2C, 3C is the cheapest club bid and 7C the highest, so the two check both ends
            // of the range.
            EXPECT_EQ(snapshot.m_callValues[BID(7, CLUBS)], MC_OPPONENTS_SUIT_CUEBID);
        }
    }
}

TEST(Constr1Prepare, TheFourthSuitIsNaturalOrForcing)
{
    for (const char* fourthSuit : {"NATURAL_MEANING", "FOURTH_SUIT_FORCING_ONE_ROUND"}) {
        CConstrBench bench;
        bench.mSlots({{"FOURTH_SUIT_FORCING", fourthSuit}});
        test::ClubHeartSpade(bench);
        CConstr1Snapshot snapshot(bench.mAuctionSituation(SOUTH));
        snapshot.mPrepare(bench.m_context);
        const bool forcing = std::string(fourthSuit) != "NATURAL_MEANING";
        // The setting changes the code of the cheapest diamond bid only. 3D keeps MC_FOURTH_SUIT
        // under both settings, and 4D, two levels above the cheapest, is not classified at all.
        EXPECT_EQ(snapshot.m_callValues[BID(2, DIAMONDS)], forcing ? MC_FOURTH_SUIT_FORCING : MC_FOURTH_SUIT)
            << fourthSuit;
        EXPECT_EQ(snapshot.m_callValues[BID(3, DIAMONDS)], MC_FOURTH_SUIT) << fourthSuit;
        EXPECT_EQ(snapshot.m_callValues[BID(4, DIAMONDS)], MC_UNCLASSIFIED) << fourthSuit;
        EXPECT_EQ(snapshot.m_partnerFirstSuit, CLUBS);
        EXPECT_EQ(snapshot.m_partnerSecondSuit, SPADES);
    }
}

TEST(Constr1Prepare, TheConventional2CAfterOneNotrumpRebid)
{
    // Partner's minor is raised, the other is a new suit, unless the
    // convention takes it.
    struct TCase {
        const char* m_convention;
        const char* m_opening;
        int m_twoClubs;
        int m_twoDiamonds;
    };
    // Checkback takes 2C after 1D but not after 1H, where both minors remain new suits. New Minor
    // Forcing takes the minor partner did not open: 2D after 1C, 2C after 1D, and both after 1H.
    // In the Crowhurst row partner opened clubs, and the convention still comes before the raise.
    const TCase cases[] = {
        {"CHECKBACK_STAYMAN", "1D", MC_CHECKBACK, MC_RAISE},
        {"CHECKBACK_STAYMAN", "1H", MC_NEW_SUIT, MC_NEW_SUIT},
        {"NEW_MINOR_FORCING_CONVENTION", "1C", MC_RAISE, MC_NEW_MINOR_FORCING},
        {"NEW_MINOR_FORCING_CONVENTION", "1D", MC_NEW_MINOR_FORCING, MC_RAISE},
        {"NEW_MINOR_FORCING_CONVENTION", "1H", MC_NEW_MINOR_FORCING, MC_NEW_MINOR_FORCING},
        {"GERMAN_2C_RELAYS", "1H", MC_GERMAN_RELAY, MC_NEW_SUIT},
        {"CROWHURST", "1C", MC_CROWHURST, MC_NEW_SUIT},
    };
    for (const TCase& c : cases) {
        CConstrBench bench;
        // The Crowhurst row is played under Acol, the others under Standard American.
        const bool acol = std::string(c.m_convention) == "CROWHURST";
        bench.mSlots({{"BIDDING_SYSTEM", acol ? "ACOL" : "STANDARD_AMERICAN"}, {"AFTER_1X_1M_1NT", c.m_convention}});
        // South's suit is spades because 1S can follow each of the three openings, 1H included, at
        // the one level.
        test::OneNotrumpRebid(bench, c.m_opening, "1S");
        CConstr1Snapshot snapshot(bench.mAuctionSituation(SOUTH));
        snapshot.mPrepare(bench.m_context);
        EXPECT_EQ(snapshot.m_callValues[BID(2, CLUBS)], c.m_twoClubs) << c.m_convention << " after " << c.m_opening;
        EXPECT_EQ(snapshot.m_callValues[BID(2, DIAMONDS)], c.m_twoDiamonds)
            << c.m_convention << " after " << c.m_opening;
    }
}

TEST(Constr1PrepareNodes, TheFitSuitPrefersSpadesUnlessHeartsAreLonger)
{
    // The number is the lower end of the hearts held together, against 8 spades. At 8 to 8 the tie
    // goes to spades; at 9 to 8 hearts win.
    for (int heartsHeld : {8, 9}) {
        CConstrBench bench;
        bench.mCall("1S", Suit(SPADES, 5, 12, 21), MC_OPENING_BID);
        bench.mCall("P");
        bench.mSetHand(SOUTH, "K32.K432.A32.432");
        // The ranges are written over the situation after the hand is set and before the chart is
        // built from it, so the cards and the auction do not settle the fit. The shown lengths are
        // made equal, which leaves the held ones to decide.
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        situation.mGetShownPartnershipLengths()[HEARTS] = TRange(8, 13);
        situation.mGetShownPartnershipLengths()[SPADES] = TRange(8, 13);
        situation.mGetPartnershipLengths()[SPADES] = TRange(8, 13);
        situation.mGetPartnershipLengths()[HEARTS] = TRange(heartsHeld, 13);
        CConstr1Flowchart chart(situation);
        chart.mPrepare(bench.m_context);
        chart.mPrepareNodes(bench.m_context);
        EXPECT_EQ(chart.m_fitSuit, heartsHeld > 8 ? HEARTS : SPADES) << heartsHeld;
    }
}

TEST(Constr1PrepareNodes, TheFourthSuitForcingBidOfSpadesIsTwoSpades)
{
    CConstrBench bench;
    bench.mSlots({{"FOURTH_SUIT_FORCING", "FOURTH_SUIT_FORCING_GAME"}});
    bench.mCall("1C", Suit(CLUBS, 4, 12, 21), MC_OPENING_BID);
    bench.mCall("P");
    bench.mCall("1D", Suit(DIAMONDS, 4, 6, 37), MC_NEW_SUIT);
    bench.mCall("P");
    bench.mCall("1H", Suit(HEARTS, 4, 12, 18), MC_NEW_SUIT);
    bench.mCall("P");
    bench.mSetHand(SOUTH, "K32.32.AQ432.K32");
    CConstr1Flowchart chart(bench.mSituation(SOUTH));
    chart.mPrepare(bench.m_context);
    chart.mPrepareNodes(bench.m_context);
    EXPECT_TRUE(chart.m_fourthSuitForcingAvailable);
    // 1S is still legal here, so the forcing bid is not simply the cheapest one in the fourth
    // suit. Code that searched m_callValues for the forcing code would find 1S, while
    // m_fourthSuitBid holds 2S.
    EXPECT_EQ(chart.m_fourthSuitBid, BID(2, SPADES));
    // The table marks the cheapest spade bid itself, and 2S is natural.
    EXPECT_EQ(chart.m_callValues[BID(1, SPADES)], MC_FOURTH_SUIT_FORCING);
    EXPECT_EQ(chart.m_callValues[BID(2, SPADES)], MC_FOURTH_SUIT);

    // No mPrepare is called on the second chart: its mPrepareNodes alone has to arrive at the same
    // fourth-suit bid and at partner's two suits.
    CConstr2Flowchart second(bench.mSituation(SOUTH));
    second.mPrepareNodes(bench.m_context);
    EXPECT_TRUE(second.m_fourthSuitForcingAvailable);
    EXPECT_EQ(second.m_fourthSuitBid, BID(2, SPADES));
    EXPECT_EQ(second.m_partnerFirstSuit, CLUBS);
    EXPECT_EQ(second.m_partnerSecondSuit, HEARTS);
}

TEST(Constr2ChoosePreference, GhestemTwoSuiterOfEqualLengthTakesTheLowerSuit)
{
    CConstrBench bench(WEST);
    bench.mCall("1S", Suit(SPADES, 5, 12, 21), MC_OPENING_BID);
    bench.mCall("3S", test::TwoSuits(CLUBS, HEARTS, 5, 8, 16), MC_GHESTEM);
    bench.mCall("P");
    // South holds three hearts and three clubs, and over 3S either suit has to be bid at the four
    // level, so neither length nor level favours one of them.
    bench.mSetHand(SOUTH, "5432.Q32.543.Q32");
    CConstr2Flowchart chart(bench.mSituation(SOUTH));
    chart.mPrepareNodes(bench.m_context);
    // The first check ties the choice to the chart's own table of lowest bids, the second pins
    // that entry to 4C.
    EXPECT_EQ(chart.mChoosePreference(bench.m_context), chart.m_lowestLegalBids[CLUBS]);
    EXPECT_EQ(chart.mChoosePreference(bench.m_context), BID(4, CLUBS));
}

TEST(Constr2ChoosePreference, ReturnsToPartnersFirstSuit)
{
    struct TCase {
        std::string m_label;
        std::string m_hand;
        std::string m_rho;
        std::string m_call;
    };
    // Partner has shown five hearts and four diamonds. In the first row three hearts and four
    // diamonds make eight together in either suit, and hearts are chosen. In the second a
    // singleton heart makes six against eight, so 2D is passed. The third row has the first hand
    // again, but after 2S partner gets another turn, so South may pass without leaving him in 2D.
    const TCase cases[] = {
        {"TwoDiamondsBackToHearts", "K32.Q32.5432.Q32", "P", "2H"},
        {"ShortHeartsLongClubsStay", "K432.2.K432.5432", "P", "P"},
        {"RightHandOpponentBid", "K32.Q32.5432.Q32", "2S", "P"},
    };
    for (const TCase& c : cases) {
        CConstrBench bench;
        bench.mCall("1H", Suit(HEARTS, 5, 12, 21), MC_OPENING_BID);
        bench.mCall("P");
        bench.mCall("1NT", CMeaning(), MC_FORCING_1NT);
        bench.mCall("P");
        bench.mCall("2D", Suit(DIAMONDS, 4, 12, 18), MC_NEW_SUIT);
        bench.mCall(c.m_rho);
        bench.mSetHand(SOUTH, c.m_hand);
        CConstr2Flowchart chart(bench.mSituation(SOUTH));
        chart.mPrepareNodes(bench.m_context);
        EXPECT_EQ(chart.mChoosePreference(bench.m_context), test::CallFromText(c.m_call)) << c.m_label;
    }
}

// Partner's double of their bid in his second suit is left to stand.
TEST(Constr2ChoosePreference, PartnersDoubleInHisSecondSuitStands)
{
    CConstrBench bench;
    bench.mCall("1H", Suit(HEARTS, 5, 12, 21), MC_OPENING_BID);
    bench.mCall("1S", Suit(SPADES, 5));
    bench.mCall("P");
    bench.mCall("2D", Suit(DIAMONDS, 5));
    // North never bids diamonds himself. His second suit comes from the five diamonds that the
    // double is recorded as showing.
    bench.mCall("X", Suit(DIAMONDS, 5), MC_PENALTY_DOUBLE);
    bench.mCall("P");
    bench.mSetHand(SOUTH, "5432.32.K32.Q432");
    CConstr2Flowchart chart(bench.mSituation(SOUTH));
    chart.mPrepareNodes(bench.m_context);
    // Secures the premise first: without diamonds as the second suit, a Pass below could come
    // about for another reason and prove nothing.
    ASSERT_EQ(chart.m_partnerSecondSuit, DIAMONDS);
    EXPECT_EQ(chart.mChoosePreference(bench.m_context), PASS);
}

} // namespace
