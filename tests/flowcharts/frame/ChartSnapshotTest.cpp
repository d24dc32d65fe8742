/*
 * Checks what a chart snapshot tells of an auction: the calls so far, who bid last, the cheapest
 * legal bid in each strain and the profiles of both sides. The tests bring a bench to some point
 * of the auction, build a snapshot from one seat's situation and read its words. Some words are
 * references into that situation and others are copies made at construction; one test writes to
 * the situation afterwards to tell them apart, another compares addresses. The situation has to
 * outlive the snapshot for the references to hold.
 */
#include "flowcharts/frame/ChartSnapshot.h"
#include "model/Call.h"
#include "tests/flowcharts/frame/TinyChart.h"
#include "tests/support/ChartBench.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace {

// Gathers the five words in strain order, clubs to notrump, so that one comparison covers them
// all.
std::array<int, 5> LowestLegalBids(const CChartSnapshot& s)
{
    return {s.m_lowestLegalBids[CLUBS], s.m_lowestLegalBids[DIAMONDS], s.m_lowestLegalBids[HEARTS],
            s.m_lowestLegalBids[SPADES], s.m_lowestLegalBids[NOTRUMP]};
}

// Nearest call first: index 0 is the call just before the seat's turn.
std::array<TCall, 10> CallsBack(const CChartSnapshot& s)
{
    return {s.m_callBack1, s.m_callBack2, s.m_callBack3, s.m_callBack4, s.m_callBack5,
            s.m_callBack6, s.m_callBack7, s.m_callBack8, s.m_callBack9, s.m_callBack10};
}

// The codes here go back six calls against ten for the calls themselves.
std::array<int, 6> CodesBack(const CChartSnapshot& s)
{
    return {s.m_callCodeBack1, s.m_callCodeBack2, s.m_callCodeBack3,
            s.m_callCodeBack4, s.m_callCodeBack5, s.m_callCodeBack6};
}

} // namespace

TEST(ChartSnapshot, StartOfTheAuction)
{
    test::CChartBench bench;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const CChartSnapshot s(bench.mAuctionSituation(seat));
        EXPECT_EQ(s.m_seat, seat);
        EXPECT_EQ(s.m_numberOfCalls, 0);
        // 133 fills each place where no call was made. The codes, the opening bid and the last bid
        // use 0 instead, so the empty value depends on the word.
        EXPECT_EQ(CallsBack(s), (std::array<TCall, 10>{133, 133, 133, 133, 133, 133, 133, 133, 133, 133}));
        EXPECT_EQ(CodesBack(s), (std::array<int, 6>{}));
        EXPECT_EQ(s.m_openingBid, 0);
        EXPECT_EQ(s.m_opener, NOBODY);
        EXPECT_EQ(s.m_lastBid, 0);
        EXPECT_EQ(s.m_lastBidder, NOBODY);
        EXPECT_EQ(s.m_wouldBeDeclarer, NOBODY);
        EXPECT_EQ(s.m_lowestLegalBid, BID(1, CLUBS));
        // A bid is 16 times its level plus its strain, counted from clubs 0 to notrump 4, so 1C is
        // 16 and 1NT is 20.
        EXPECT_EQ(LowestLegalBids(s), (std::array<int, 5>{16, 17, 18, 19, 20}));
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            EXPECT_TRUE(s.m_unbidSuits[suit]);
        EXPECT_FALSE(s.m_doubleLegal);
        EXPECT_FALSE(s.m_redoubleLegal);
        EXPECT_FALSE(s.m_reservedFlag);
        // Nobody has bid, so the last bidder is 4, an even seat's side.
        EXPECT_EQ(s.m_weMadeLastBid, seat % 2 == 0) << "seat " << seat;
        EXPECT_EQ(s.m_partnerKeycardSuit, CMeaning::NO_STRAIN);
    }
}

TEST(ChartSnapshot, LowestLegalBidPerStrain)
{
    struct TCase {
        std::string_view auction;
        TCall lowest;
        std::array<int, 5> perStrain;
    };
    // 1H is 18, so spades 19 and notrump 20 are still open at the one level, while clubs, diamonds
    // and hearts move up to 32, 33 and 34. A double leaves the minimum alone: over 6S the next bid
    // is still 6NT, 100. After 7NT the single lowest bid runs on to 8C, but each strain reads 0,
    // meaning no bid is left in it.
    const TCase cases[] = {
        {"1NT", BID(2, CLUBS), {32, 33, 34, 35, 36}},
        {"1H", BID(1, SPADES), {32, 33, 34, 19, 20}},
        {"7NT", BID(8, CLUBS), {0, 0, 0, 0, 0}},
        {"6S X", BID(6, NOTRUMP), {112, 113, 114, 115, 100}},
    };
    for (const TCase& c : cases) {
        test::CChartBench bench;
        bench.mMakeCalls(c.auction);
        const CChartSnapshot s(bench.mAuctionSituation(bench.m_table.mSeatToAct()));
        EXPECT_EQ(s.m_lowestLegalBid, c.lowest) << c.auction;
        EXPECT_EQ(LowestLegalBids(s), c.perStrain) << c.auction;
    }
}

TEST(ChartSnapshot, CallsAndCodesCountBackFromTheSeat)
{
    test::CChartBench bench;  // North deals: 1C North, 1H East, 1S South; West to call
    // The three codes differ, so that a swapped or shifted word shows in the comparison.
    bench.mMakeCall(BID(1, CLUBS), CMeaning(), 1);
    bench.mMakeCall(BID(1, HEARTS), CMeaning(), 7);
    bench.mMakeCall(BID(1, SPADES), CMeaning(), 9);
    const CChartSnapshot s(bench.mAuctionSituation(WEST));
    EXPECT_EQ(CallsBack(s), (std::array<TCall, 10>{BID(1, SPADES), BID(1, HEARTS), BID(1, CLUBS), 133, 133, 133,
                                                   133, 133, 133, 133}));
    EXPECT_EQ(CodesBack(s), (std::array<int, 6>{9, 7, 1, 0, 0, 0}));
    EXPECT_EQ(s.m_openingBid, BID(1, CLUBS));
    EXPECT_EQ(s.m_opener, NORTH);
    EXPECT_EQ(s.m_lastBidder, SOUTH);
    // The last bid is South's, an opponent of West; that same undoubled bid is what makes a double
    // legal.
    EXPECT_FALSE(s.m_weMadeLastBid);
    EXPECT_TRUE(s.m_doubleLegal);
}

TEST(ChartSnapshot, ProfileWordsPointAtTheSidesProfiles)
{
    test::CChartBench bench;
    const CChartSnapshot s(bench.mAuctionSituation(EAST));
    // Addresses are compared, because two profiles with equal contents would hide a pointer to the
    // wrong side.
    EXPECT_EQ(s.m_myProfile, &bench.mProfile(EAST_WEST));
    EXPECT_EQ(s.m_partnerProfile, s.m_myProfile);
    EXPECT_EQ(s.m_ourProfile, s.m_myProfile);
    EXPECT_EQ(s.m_theirProfile, &bench.mProfile(NORTH_SOUTH));

    // A change to the own side's profile is seen through all three.
    bench.mSetSlots(EAST_WEST, {{"BIDDING_SYSTEM", "ACOL"}});
    EXPECT_TRUE(s.m_myProfile->m_conventions.mIsAcol());
    EXPECT_TRUE(s.m_ourProfile->m_conventions.mIsAcol());
}

// Words 1..41 read the situation's current values; words 42..60 keep the
// values of the moment the snapshot was built.
TEST(ChartSnapshot, ReferenceWordsFollowTheSituationCopiesDoNot)
{
    test::CChartBench bench;
    bench.mMakeCalls("1H");
    CAuctionSituation& situation = bench.mAuctionSituation(EAST);
    // Must be built before the writes below: built later, the copied words would hold the new
    // values too, and the two kinds could not be told apart.
    const CChartSnapshot s(situation);
    situation.mGetLowestLegalBid() = BID(2, CLUBS);
    situation.mGetOpener() = WEST;
    situation.mGetPartnerShownHcp() = TRange(6, 9);
    situation.mGetCallBack1() = BID(4, SPADES);
    situation.mGetWouldBeDeclarer() = WEST;
    EXPECT_EQ(s.m_lowestLegalBid, BID(2, CLUBS));
    EXPECT_EQ(s.m_opener, WEST);
    EXPECT_EQ(s.m_partnerShownHcp, TRange(6, 9));
    // The copies still hold the state after North's 1H, though the situation now says 4S and West.
    EXPECT_EQ(s.m_callBack1, BID(1, HEARTS));
    EXPECT_EQ(s.m_wouldBeDeclarer, NORTH);
}

// Every reference word is bound to its own getter's field: a word wired to
// the wrong getter would read another value.
TEST(ChartSnapshot, EachWordReadsItsGetter)
{
    test::CChartBench bench;
    bench.mSetHand(SOUTH, "AK732.KQ4.T9.J32");
    CBiddingSituation& b = bench.mSituation(SOUTH);
    // The tiny flowchart carries the words of the hand besides those of the auction, all bound to
    // the one situation b.
    CTinyFlowchart f(b);
    // Each pair is the address of a word and the address its getter returns; const void* lets
    // words of different types share one list. Equal values would prove little, as different words
    // can hold the same number. Words copied at construction, such as the calls back, cannot be
    // listed, because they live at addresses of their own.
    const std::vector<std::pair<const void*, const void*>> words = {
        {&f.m_situation, &b},
        {&f.m_seat, &b.mGetSeat()},
        {&f.m_dealer, &b.mGetDealer()},
        {&f.m_vulnerability, &b.mGetVulnerability()},
        {&f.m_partScores, &b.mGetPartScores()},
        {&f.m_auction, &b.mGetAuction()},
        {&f.m_numberOfCalls, &b.mGetNumberOfCalls()},
        {&f.m_lastBidder, &b.mGetLastBidder()},
        {&f.m_doubledState, &b.mGetDoubledState()},
        {&f.m_scoringMethod, &b.mGetScoringMethod()},
        {&f.m_pairProfiles, &b.mGetPairProfiles()},
        {&f.m_shownAlternatives, &b.mGetShownAlternatives()},
        {&f.m_callInfos, &b.mGetCallInfos()},
        {&f.m_leftOpponent, &b.mGetLeftOpponent()},
        {&f.m_rightOpponent, &b.mGetRightOpponent()},
        {&f.m_partner, &b.mGetPartner()},
        {&f.m_lowestLegalBid, &b.mGetLowestLegalBid()},
        {&f.m_lastBid, &b.mGetLastBid()},
        {&f.m_doubleLegal, &b.mGetDoubleLegal()},
        {&f.m_redoubleLegal, &b.mGetRedoubleLegal()},
        {&f.m_reservedFlag, &b.mGetReservedFlag()},
        {&f.m_weVulnerable, &b.mGetWeVulnerable()},
        {&f.m_theyVulnerable, &b.mGetTheyVulnerable()},
        {&f.m_openingBid, &b.mGetOpeningBid()},
        {&f.m_opener, &b.mGetOpener()},
        {&f.m_unbidSuits, &b.mGetUnbidSuits()},
        {&f.m_partnerBidSuits, &b.mGetPartnerBidSuits()},
        {&f.m_opponentBidSuits, &b.mGetOpponentBidSuits()},
        {&f.m_lowestLegalBids, &b.mGetLowestLegalBids()},
        {&f.m_callMeanings, &b.mGetCallMeanings()},
        {&f.m_shownMeanings, &b.mGetShownMeanings()},
        {&f.m_partnerShownPoints, &b.mGetPartnerShownPoints()},
        {&f.m_partnerShownHcp, &b.mGetPartnerShownHcp()},
        {&f.m_partnerShownLengths, &b.mGetPartnerShownLengths()},
        {&f.m_ownShownPoints, &b.mGetOwnShownPoints()},
        {&f.m_ownShownHcp, &b.mGetOwnShownHcp()},
        {&f.m_ownShownLengths, &b.mGetOwnShownLengths()},
        {&f.m_shownPartnershipLengths, &b.mGetShownPartnershipLengths()},
        {&f.m_biddingSituation, &b},
        {&f.m_holdings, &b.mGetHoldings()},
        {&f.m_suitLengths, &b.mGetSuitLengths()},
        {&f.m_longestSuit, &b.mGetLongestSuit()},
        {&f.m_shortestSuit, &b.mGetShortestSuit()},
        {&f.m_longerMajor, &b.mGetLongerMajor()},
        {&f.m_longestLength, &b.mGetLongestLength()},
        {&f.m_shortestLength, &b.mGetShortestLength()},
        {&f.m_longerMajorLength, &b.mGetLongerMajorLength()},
        {&f.m_hcp, &b.mHcp()},
        {&f.m_hcpBySuit, &b.mHcpBySuit()},
        {&f.m_quickTricksX2, &b.mQuickTricksX2()},
        {&f.m_quickTricksX2BySuit, &b.mQuickTricksX2BySuit()},
        {&f.m_playingTricksX2, &b.mPlayingTricksX2()},
        {&f.m_playingTricksX2BySuit, &b.mPlayingTricksX2BySuit()},
        {&f.m_distributionPoints, &b.mDistributionPoints()},
        {&f.m_distributionPointsBySuit, &b.mDistributionPointsBySuit()},
        {&f.m_biddingPoints, &b.mBiddingPoints()},
        {&f.m_biddingPointsBySuit, &b.mBiddingPointsBySuit()},
        {&f.m_totalPoints, &b.mTotalPoints()},
        {&f.m_stoppers, &b.mGetStoppers()},
        {&f.m_honourCounts, &b.mGetHonourCounts()},
        {&f.m_balanced, &b.mGetBalanced()},
        {&f.m_partnershipLengths, &b.mGetPartnershipLengths()},
        {&f.m_partnershipPoints, &b.mGetPartnershipPoints()},
        {&f.m_partnershipHcp, &b.mGetPartnershipHcp()},
    };
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(words[i].first, words[i].second) << "word " << i << " of the list";
    // Ties the bound words to this very hand: AK is 7, KQ is 5 and J is 1, which makes 13.
    EXPECT_EQ(f.m_hcp, 13);
    EXPECT_EQ(f.m_longestSuit, SPADES);
}
