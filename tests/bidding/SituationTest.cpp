/*
 * Checks what an auction situation tells a seat about the table: who sits where, what has been bid
 * and by which side, which bids remain legal and what the hands have shown. A situation is built
 * from a table test double and holds part of its state by reference and part as copies. It becomes
 * useful in two steps, seat roles first and the auction summary second, which Summarized()
 * performs for the tests that need both. The helpers below it gather related accessors into
 * arrays, so that a whole row of answers is compared at once.
 */
#include "bidding/AuctionSituation.h"
#include "tests/support/Notation.h"
#include "tests/support/TableStateTestDouble.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A meaning that shows the given suits.
CMeaning Showing(std::initializer_list<TSuit> suits)
{
    // Strains that are not listed keep the default, so an empty list gives a meaning that shows no
    // suit, as used for a notrump opening below.
    CMeaning meaning;
    for (TSuit s : suits)
        meaning.m_shownStrains[s] = true;
    return meaning;
}

// The situation goes on referring to the table after it is returned, so the table has to live at
// least as long as the result.
CAuctionSituation Summarized(test::CTableStateTestDouble& table, TPlayer seat)
{
    CAuctionSituation situation = table.mAuctionSituation(seat);
    situation.mComputeSeatRoles();
    situation.mSummarizeAuction();
    return situation;
}

// One entry per strain, from clubs up to notrump, which is also the order of the strain numbers 0
// to 4.
std::array<int, 5> LowestLegalBids(CAuctionSituation& s)
{
    return {s.mGetLowestLegalBidIn(CLUBS), s.mGetLowestLegalBidIn(DIAMONDS), s.mGetLowestLegalBidIn(HEARTS),
            s.mGetLowestLegalBidIn(SPADES), s.mGetLowestLegalBidIn(NOTRUMP)};
}

// The first entry is the latest call and each further one lies one call earlier.
std::array<int, 10> CallsBack(CAuctionSituation& s)
{
    return {s.mGetCallBack1(), s.mGetCallBack2(), s.mGetCallBack3(), s.mGetCallBack4(), s.mGetCallBack5(),
            s.mGetCallBack6(), s.mGetCallBack7(), s.mGetCallBack8(), s.mGetCallBack9(), s.mGetCallBack10()};
}

std::array<int, 6> CodesBack(CAuctionSituation& s)
{
    return {s.mGetCallCodeBack1(), s.mGetCallCodeBack2(), s.mGetCallCodeBack3(),
            s.mGetCallCodeBack4(), s.mGetCallCodeBack5(), s.mGetCallCodeBack6()};
}

} // namespace

TEST(Situation, SeatRolesAndProfilesFollowTheSeat)
{
    test::CTableStateTestDouble table;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        CAuctionSituation s = table.mAuctionSituation(seat);
        s.mComputeSeatRoles();
        EXPECT_EQ(s.mGetLeftOpponent(), (seat + 1) % 4);
        EXPECT_EQ(s.mGetPartner(), (seat + 2) % 4);
        EXPECT_EQ(s.mGetRightOpponent(), (seat + 3) % 4);
        // Seats of one side are two apart, so seat % 2 picks the side: East is 1 and West is 3,
        // and both give profile 1, with profile 0 as the opponents'.
        EXPECT_EQ(s.mGetMyProfile(), &table.m_pairProfiles[seat % 2]);
        EXPECT_EQ(s.mGetPartnerProfile(), &table.m_pairProfiles[seat % 2]);
        EXPECT_EQ(s.mGetOurProfile(), &table.m_pairProfiles[seat % 2]);
        EXPECT_EQ(s.mGetTheirProfile(), &table.m_pairProfiles[1 - seat % 2]);
        EXPECT_FALSE(s.mGetReservedFlag());
    }
}

TEST(Situation, LargeStateIsReferencedAndSmallStateCopied)
{
    test::CTableStateTestDouble table(EAST);
    table.mMakeCalls("1D");
    CAuctionSituation s = table.mAuctionSituation(SOUTH);

    // The table changes after the situation was built: references follow,
    // copies keep what they were given.
    table.m_vulnerability[EAST_WEST] = true;
    table.m_partScores[NORTH_SOUTH] = 60;
    table.m_scoringMethod = 1;
    // South doubles after South's situation was built. The doubled state and the auction are seen
    // through references and show it, while the number of calls, the last bid and the legal calls
    // keep the values from before the double.
    table.mMakeCall(DOUBLE);
    EXPECT_TRUE(s.mGetVulnerability()[EAST_WEST]);
    EXPECT_EQ(s.mGetPartScore(NORTH_SOUTH), 60);
    EXPECT_EQ(s.mGetScoringMethod(), 1);
    EXPECT_EQ(s.mGetDoubledState(), 1);
    EXPECT_EQ(&s.mGetShownAlternatives(), &table.m_shownAlternatives);
    EXPECT_EQ(&s.mGetShownMeanings(), &table.m_shownMeanings);
    EXPECT_EQ(s.mGetNumberOfCalls(), 1);
    EXPECT_EQ(s.mGetLastBid(), BID(1, DIAMONDS));
    EXPECT_EQ(s.mGetLastBidder(), EAST);
    // East's 1D is the last bid the situation knows, so the next one up is 1H.
    EXPECT_EQ(s.mGetLowestLegalBid(), BID(1, HEARTS));
    EXPECT_TRUE(s.mGetDoubleLegal());
    EXPECT_FALSE(s.mGetRedoubleLegal());
    EXPECT_EQ(s.mGetDealer(), EAST);
    EXPECT_EQ(s.mGetSeat(), SOUTH);

    // Indexed accessors go through the vectors and facades and their range
    // tests; the auction facade reads the table's live count.
    EXPECT_EQ(s.mGetCall(1), DOUBLE);
    EXPECT_OUT_OF_RANGE(s.mGetCall(2), "CVectorTCallFacade::operator[]");
    EXPECT_OUT_OF_RANGE(s.mGetCallInfo(2), "CVectorCEngineCallInfoFacade::operator[]");
    EXPECT_OUT_OF_RANGE(s.mGetPairProfile(2), "CFixedLenVecPartnership2::operator[]");
    EXPECT_OUT_OF_RANGE(s.mGetPlayerMeaning(4), "CFixedLenVecPlayer4::operator[]");
    EXPECT_OUT_OF_RANGE(s.mGetLowestLegalBidIn(5), "CFixedLenVecSuit5::operator[]");
    EXPECT_OUT_OF_RANGE(s.mGetPartnerShownLengthIn(4), "CFixedLenVecSuit4::operator[]");
}

TEST(Situation, SummaryOfAnEmptyAuction)
{
    test::CTableStateTestDouble table;
    CAuctionSituation s = Summarized(table, SOUTH);
    EXPECT_EQ(s.mGetOpeningBid(), 0);
    EXPECT_EQ(s.mGetOpener(), NOBODY);
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        EXPECT_TRUE(s.mGetUnbidSuits()[suit]);
        EXPECT_FALSE(s.mGetPartnerBidSuits()[suit]);
        EXPECT_FALSE(s.mGetOpponentBidSuits()[suit]);
    }
    // A bid is numbered as level * 16 + strain, so the one level runs from 16 for 1C to 20 for
    // 1NT, and 2C is 32.
    EXPECT_EQ(LowestLegalBids(s), (std::array{16, 17, 18, 19, 20}));
    // 133 stands in each place that lies before the start of the auction. A pass is 0, so the two
    // can be told apart. The codes below have no such marker and simply give 0.
    EXPECT_EQ(CallsBack(s), (std::array{133, 133, 133, 133, 133, 133, 133, 133, 133, 133}));
    EXPECT_EQ(CodesBack(s), (std::array{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.mGetWouldBeDeclarer(), NOBODY);
    // 5 lies one past NOTRUMP, so it cannot be mistaken for a strain; it is the answer while
    // partner's meaning names no keycard suit.
    EXPECT_EQ(s.mGetPartnerKeycardSuit(), 5);
    EXPECT_EQ(s.mGetPartnerShownHcp(), TRange(0, 37));
    // Partner's 0 to 13 and the own 0 to 13 are added end by end, without a cap at the 13 cards of
    // a suit.
    EXPECT_EQ(s.mGetShownPartnershipLengthIn(HEARTS), TRange(0, 26));
    // With no bid the last bidder is 4, an even "side": North-South made it.
    EXPECT_TRUE(s.mGetWeMadeLastBid());
    EXPECT_TRUE(Summarized(table, NORTH).mGetWeMadeLastBid());
    EXPECT_FALSE(Summarized(table, EAST).mGetWeMadeLastBid());
    EXPECT_FALSE(Summarized(table, WEST).mGetWeMadeLastBid());
}

TEST(Situation, SummaryOfOpenerAndSuitsBySide)
{
    test::CTableStateTestDouble table(NORTH);
    table.mMakeCalls("P P");
    // After two passes from North and East it is South who opens, so the same bid is an opponent's
    // for West, partner's for North and the own one for South.
    table.mMakeCall(BID(1, HEARTS), Showing({HEARTS}), 1);
    ASSERT_EQ(table.mSeatToAct(), WEST);

    CAuctionSituation west = Summarized(table, WEST);
    EXPECT_EQ(west.mGetOpener(), SOUTH);
    EXPECT_EQ(west.mGetOpeningBid(), 18);
    // The latest call, 1H, is 1 * 16 + 2 = 18. The two passes follow as 0, and the other seven
    // places lie before the first call.
    EXPECT_EQ(CallsBack(west), (std::array{18, 0, 0, 133, 133, 133, 133, 133, 133, 133}));
    EXPECT_EQ(CodesBack(west), (std::array{1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(west.mGetUnbidSuits()[HEARTS]);
    EXPECT_FALSE(west.mGetPartnerBidSuits()[HEARTS]);
    EXPECT_TRUE(west.mGetOpponentBidSuits()[HEARTS]);
    EXPECT_TRUE(west.mGetUnbidSuits()[SPADES]);
    EXPECT_FALSE(west.mGetWeMadeLastBid());

    CAuctionSituation north = Summarized(table, NORTH);
    EXPECT_TRUE(north.mGetPartnerBidSuits()[HEARTS]);
    EXPECT_FALSE(north.mGetOpponentBidSuits()[HEARTS]);
    EXPECT_TRUE(north.mGetWeMadeLastBid());

    // The seat's own suit is no longer unbid, and neither partner's nor the
    // opponents'.
    CAuctionSituation south = Summarized(table, SOUTH);
    EXPECT_FALSE(south.mGetUnbidSuits()[HEARTS]);
    EXPECT_FALSE(south.mGetPartnerBidSuits()[HEARTS]);
    EXPECT_FALSE(south.mGetOpponentBidSuits()[HEARTS]);
}

TEST(Situation, LowestLegalBidPerStrain)
{
    struct Case { const char* auction; std::array<int, 5> bids; };
    // After 1H, clubs, diamonds and hearts need the two level (32, 33, 34), while spades and
    // notrump are still free at the one level (19, 20). After 7S only 7NT, 116, is left, and a
    // strain that can no longer be bid gives 0.
    const Case cases[] = {
        {"1H", {32, 33, 34, 19, 20}},
        {"1NT", {32, 33, 34, 35, 36}},
        {"1C", {32, 17, 18, 19, 20}},
        {"6NT", {112, 113, 114, 115, 116}},
        {"7S", {0, 0, 0, 0, 116}},
        {"7NT", {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        test::CTableStateTestDouble table;
        table.mMakeCalls(c.auction);
        CAuctionSituation s = Summarized(table, table.mSeatToAct());
        EXPECT_EQ(LowestLegalBids(s), c.bids) << c.auction;
    }
}

TEST(Situation, WouldBeDeclarerIsTheFirstOfTheSideToNameTheStrain)
{
    struct Case { TPlayer dealer; const char* auction; TPlayer declarer; };
    // In the second auction North bids the final 2S, but South named spades first and would
    // declare. In the fourth South bids 3NT, yet North's 1NT came earlier. Naming another strain
    // first, as North does with hearts in the second, counts for nothing.
    const Case cases[] = {
        {NORTH, "1S P 2S P 4S", NORTH},
        {NORTH, "1H P 1S P 2S", SOUTH},
        {EAST, "1H P 1S P 2S X", WEST},  // a double leaves the bid's declarer
        {WEST, "P 1NT P 2C P 2D P 3NT", NORTH},
        {NORTH, "P P P", NOBODY},
    };
    for (const Case& c : cases) {
        test::CTableStateTestDouble table(c.dealer);
        table.mMakeCalls(c.auction);
        // The answer belongs to the auction, not to the viewer, so all four seats have to agree on
        // it.
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            EXPECT_EQ(Summarized(table, seat).mGetWouldBeDeclarer(), c.declarer) << c.auction << " seat " << seat;
    }
}

TEST(Situation, ShownRangesComeFromTheShownMeanings)
{
    test::CTableStateTestDouble table;
    table.m_vulnerability[EAST_WEST] = true;
    CMeaning& north = table.m_shownMeanings[NORTH];
    north.m_tpRange = TRange(12, 14);
    north.m_hcpRange = TRange(11, 13);
    north.m_lengthRanges[HEARTS] = TRange(5, 7);
    north.m_keycardSuit = HEARTS;
    CMeaning& south = table.m_shownMeanings[SOUTH];
    south.m_tpRange = TRange(6, 9);
    south.m_lengthRanges[HEARTS] = TRange(3, 4);

    CAuctionSituation s = Summarized(table, SOUTH);
    EXPECT_EQ(s.mGetPartnerShownPoints(), TRange(12, 14));
    EXPECT_EQ(s.mGetPartnerShownHcp(), TRange(11, 13));
    EXPECT_EQ(s.mGetPartnerShownLengthIn(HEARTS), TRange(5, 7));
    EXPECT_EQ(s.mGetOwnShownPoints(), TRange(6, 9));
    // South's HCP were never narrowed, so the default 0 to 37 comes back even though the points
    // are known.
    EXPECT_EQ(s.mGetOwnShownHcp(), TRange(0, 37));
    EXPECT_EQ(s.mGetOwnShownLengths()[HEARTS], TRange(3, 4));
    // The lower ends add to 5 + 3 = 8 and the upper ends to 7 + 4 = 11.
    EXPECT_EQ(s.mGetShownPartnershipLengthIn(HEARTS), TRange(8, 11));
    EXPECT_EQ(s.mGetShownPartnershipLengthIn(SPADES), TRange(0, 26));
    EXPECT_EQ(s.mGetPartnerKeycardSuit(), HEARTS);
    EXPECT_FALSE(s.mGetWeVulnerable());
    EXPECT_TRUE(s.mGetTheyVulnerable());

    CAuctionSituation east = Summarized(table, EAST);
    EXPECT_EQ(east.mGetPartnerKeycardSuit(), 5);
    EXPECT_TRUE(east.mGetWeVulnerable());
}

TEST(Situation, CodesAndCallsBackCountFromTheSeatToAct)
{
    test::CTableStateTestDouble table;
    const TCall calls[] = {BID(1, CLUBS), PASS, BID(1, HEARTS), PASS, BID(1, NOTRUMP), PASS, BID(2, CLUBS),
                           DOUBLE};
    // Every call gets its own code, 10 for 1C up to 17 for the double, so a code read from the
    // wrong place shows up as a wrong number.
    int code = 10;
    for (TCall call : calls)
        table.mMakeCall(call, CMeaning(), code++);
    CAuctionSituation s = Summarized(table, table.mSeatToAct());
    // One back is the right-hand opponent's double, two back partner's 2C.
    EXPECT_EQ(CallsBack(s), (std::array{1, 32, 0, 20, 0, 18, 0, 16, 133, 133}));
    // Codes reach back six calls only, so the list ends at 12, the code of 1H; the codes of 1C and
    // the first pass are out of reach.
    EXPECT_EQ(CodesBack(s), (std::array{17, 16, 15, 14, 13, 12}));
}

TEST(Situation, ConstructionLeavesTheSummaryUnfilled)
{
    test::CTableStateTestDouble table;
    table.m_shownMeanings[NORTH].m_hcpRange = TRange(15, 17);
    table.mMakeCall(BID(1, NOTRUMP), Showing({}), 4);
    CAuctionSituation s = table.mAuctionSituation(SOUTH);
    EXPECT_EQ(s.mGetPartner(), 0);
    EXPECT_EQ(s.mGetOpeningBid(), 0);
    // The marker 133 is put in by the summary. Before it runs, a call back reads 0, the same as a
    // pass.
    EXPECT_EQ(s.mGetCallBack1(), 0);
    // The table already holds 15 to 17 for North, but the situation takes it over only in
    // mSummarizeAuction().
    EXPECT_EQ(s.mGetPartnerShownHcp(), TRange(0, 37));
    // The unfilled range is a single 0 to 13; the summary would make it the sum of two hands, 0 to
    // 26.
    EXPECT_EQ(s.mGetShownPartnershipLengthIn(CLUBS), TRange(0, 13));
    s.mComputeSeatRoles();
    s.mSummarizeAuction();
    EXPECT_EQ(s.mGetOpeningBid(), BID(1, NOTRUMP));
    EXPECT_EQ(s.mGetPartnerShownHcp(), TRange(15, 17));
}
