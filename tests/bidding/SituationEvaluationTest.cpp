/*
 * Checks how a bidding situation values South's hand after partner has opened one heart: points by
 * suit, the total, and the ranges the two hands hold together. The fixture prepares the table, and
 * Evaluated() runs the three steps in order: seat roles, auction summary, hand evaluation. The
 * resulting situation refers to the table's hand instead of holding its own, so the table has to
 * outlive it. The tests change the table and evaluate afresh, or build a situation directly over
 * copied parts.
 */
#include "bidding/BiddingSituation.h"
#include "bidding/ConventionSettings.h"
#include "tests/support/Notation.h"
#include "tests/support/TableStateTestDouble.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Gathers the four suits into an array so that one comparison covers them all. Clubs come first,
// so {0, 0, 0, 2} means two points in spades.
std::array<int, 4> BySuit(const CFixedLenVecSuit4<int>& values)
{
    return {values[CLUBS], values[DIAMONDS], values[HEARTS], values[SPADES]};
}

// North opened 1H (five or more hearts, 12-21) and East passed; South holds
// four hearts and a small singleton spade.
struct COneHeartOpened : ::testing::Test {
    COneHeartOpened()
    {
        CMeaning opening;
        opening.m_shownStrains[HEARTS] = true;
        opening.m_lengthRanges[HEARTS] = TRange(5, 13);
        opening.m_hcpRange = TRange(12, 21);
        opening.m_tpRange = TRange(12, 21);
        table.mMakeCall(BID(1, HEARTS), opening, 1);
        table.mMakeCall(PASS);
        // The combined ranges are built on partner's shown meaning, so the meaning given with the
        // call is stored here as well.
        table.m_shownMeanings[NORTH] = opening;
        table.m_hands[SOUTH] = test::HandFromText("5.K876.AQ76.8765");
    }

    CBiddingSituation Evaluated()
    {
        CBiddingSituation s = table.mBiddingSituation(SOUTH);
        s.mComputeSeatRoles();
        s.mSummarizeAuction();
        s.mEvaluateHand();
        return s;
    }

    test::CTableStateTestDouble table;
};

} // namespace

TEST_F(COneHeartOpened, EvaluationCombinesTheHandWithWhatPartnerShowed)
{
    CBiddingSituation s = Evaluated();
    EXPECT_EQ(&s.mGetHand(), &table.m_hands[SOUTH]);
    EXPECT_EQ(s.mHcp(), 9);
    EXPECT_EQ(s.mGetLengthIn(HEARTS), 4);
    EXPECT_EQ(s.mGetShortestSuit(), SPADES);
    EXPECT_EQ(s.mGetLongerMajor(), HEARTS);
    EXPECT_EQ(BySuit(s.mDistributionPointsBySuit()), (std::array{0, 0, 0, 2}));
    // The heart fit makes the small singleton spade a ruffing value.
    EXPECT_EQ(BySuit(s.mBiddingPointsBySuit()), (std::array{0, 0, 0, 1}));
    // 9 HCP, 2 distribution points and 1 bidding point make 12.
    EXPECT_EQ(s.mTotalPoints(), 12);
    // The own length is added to both ends of partner's range: 4 hearts on 5 to 13 give 9 to 17,
    // and 1 spade on an unrestricted 0 to 13 gives 1 to 14.
    EXPECT_EQ(s.mGetPartnershipLengths()[HEARTS], TRange(9, 17));
    EXPECT_EQ(s.mGetPartnershipLengths()[SPADES], TRange(1, 14));
    EXPECT_EQ(s.mGetPartnershipHcp(), TRange(21, 30));
    // Here the total of 12 is added, not the 9 HCP: 12 + 12 = 24 and 21 + 12 = 33.
    EXPECT_EQ(s.mGetPartnershipPoints(), TRange(24, 33));
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        EXPECT_EQ(s.mCalculatePtX2(suit), s.mGetPtX2In(suit)) << suit;
}

TEST_F(COneHeartOpened, PointsAreCountedByTheOwnPartnershipsSystem)
{
    // The opponents' system never counts.
    table.m_pairProfiles[EAST_WEST].m_conventions.mSetSystem(LA_MAJEURE);
    EXPECT_EQ(BySuit(Evaluated().mBiddingPointsBySuit()), (std::array{0, 0, 0, 1}));

    table.m_pairProfiles[NORTH_SOUTH].m_conventions.mSetSystem(FORUM_D);
    CBiddingSituation forumD = Evaluated();
    EXPECT_EQ(BySuit(forumD.mDistributionPointsBySuit()), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(BySuit(forumD.mBiddingPointsBySuit()), (std::array{0, 0, 1, 2}));
    // The total stays at 12 but is made up differently: 9 HCP, nothing for distribution and 1 + 2
    // bidding points. La Majeure below counts 9 + 2 + 3 = 14.
    EXPECT_EQ(forumD.mTotalPoints(), 12);

    table.m_pairProfiles[NORTH_SOUTH].m_conventions.mSetSystem(LA_MAJEURE);
    CBiddingSituation laMajeure = Evaluated();
    EXPECT_EQ(BySuit(laMajeure.mDistributionPointsBySuit()), (std::array{0, 0, 0, 2}));
    EXPECT_EQ(BySuit(laMajeure.mBiddingPointsBySuit()), (std::array{0, 0, 2, 1}));
    EXPECT_EQ(laMajeure.mTotalPoints(), 14);
}

TEST_F(COneHeartOpened, AHypotheticalSituationReadsItsOwnCopies)
{
    // A chart asks what its hand would be worth had partner shown six hearts:
    // it narrows copies of the shown state and builds a situation over them.
    CFixedLenVecPlayer4<CMeaningList> alternatives(table.m_shownAlternatives);
    CFixedLenVecPlayer4<CMeaning> meanings(table.m_shownMeanings);
    meanings[NORTH].m_lengthRanges[HEARTS] = TRange(6, 13);
    alternatives[NORTH].mSetSingle(meanings[NORTH]);
    CHand hand = table.m_hands[SOUTH];
    CBiddingSituation trial(SOUTH, table.m_dealer, table.m_vulnerability, table.m_partScores, table.m_auction,
                            table.m_numberOfCalls, table.m_lowestLegalBid, table.m_lastBid, table.m_lastBidder,
                            table.m_doubleLegal, table.m_redoubleLegal, table.m_doubledState,
                            table.m_scoringMethod, table.m_pairProfiles, hand, alternatives, meanings,
                            table.m_callInfos, table.m_callMeanings);

    // Built from parts, nothing is summarised or evaluated yet.
    EXPECT_EQ(trial.mTotalPoints(), 0);
    EXPECT_EQ(trial.mGetPartnershipPoints(), TRange(0, 52));
    EXPECT_EQ(trial.mGetPartnershipHcp(), TRange(0, 40));
    EXPECT_EQ(trial.mGetPartnershipLengths()[HEARTS], TRange(0, 13));

    trial.mComputeSeatRoles();
    trial.mSummarizeAuction();
    trial.mEvaluateHand();
    // Four hearts on the narrowed 6 to 13 give 10 to 17. The table keeps its 5 to 13, so
    // evaluating it again still gives 9 to 17.
    EXPECT_EQ(trial.mGetPartnershipLengths()[HEARTS], TRange(10, 17));
    EXPECT_EQ(&trial.mGetShownAlternatives(), &alternatives);
    EXPECT_EQ(table.m_shownMeanings[NORTH].m_lengthRanges[HEARTS], TRange(5, 13));
    EXPECT_EQ(Evaluated().mGetPartnershipLengths()[HEARTS], TRange(9, 17));
}

TEST_F(COneHeartOpened, AHandThatIsNoBridgeHandIsRefused)
{
    // Only the club length is spoiled. Points are calculated suit by suit, so clubs throw while
    // hearts still give a value, and mEvaluateHand() lets the exception from clubs through.
    table.m_hands[SOUTH].m_lengths[CLUBS] = 14;
    CBiddingSituation s = table.mBiddingSituation(SOUTH);
    s.mComputeSeatRoles();
    s.mSummarizeAuction();
    EXPECT_OUT_OF_RANGE(s.mEvaluateHand(), "CBiddingSituation::mCalculatePtX2()");
    EXPECT_OUT_OF_RANGE(s.mCalculatePtX2(CLUBS), "CBiddingSituation::mCalculatePtX2()");
    EXPECT_EQ(s.mCalculatePtX2(HEARTS), 1);
    // An index that is no suit is caught by the suit vector's own range test, hence the different
    // text.
    EXPECT_OUT_OF_RANGE(s.mCalculatePtX2(4), "CFixedLenVecSuit4::operator[]");
    EXPECT_OUT_OF_RANGE(s.mGetHcpIn(-1), "CFixedLenVecSuit4::operator[]");
}
