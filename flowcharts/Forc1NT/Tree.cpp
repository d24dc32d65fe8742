/*
 * Picks opener's rebid after partner's forcing 1NT, or the 1NT bidder's second call, by walking a
 * table of named nodes from RootNode. A test sends control to its first-named node when true and
 * to its second when false, until a leaf gives a call or a link hands over to the constructive
 * chart. Leaves repeat few checks: they rely on what the tests on the path to them have settled,
 * so moving a node can make a leaf's bid illegal. In particular mOrvikRebid4Test mirrors the first
 * exits of mOrvikRebid5, and the two must change together.
 */
#include "flowcharts/Forc1NT/Forc1NT.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The tree: opener's rebid first, then the 1NT bidder's weak and strong
// rebids.
namespace {

using F = CForc1NTFlowchart;

// Nodes are linked by name, so renaming one means changing its mentions too. Pass, NewFlowchart,
// Response1 and JumpBid are each reached from two nodes, and a change to one of them affects both
// paths.
constexpr auto kForc1NTNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "ResponseCheckSemiForcing", "Rebid1",
             "Opener, after partner's forcing 1NT?"),
    Decision("ResponseCheckSemiForcing", &F::mResponseCheckSemiForcingTest, "ResponseCheckPass", "Response1",
             "May the 1NT be passed (semi-forcing, or a passed hand's)?"),
    Decision("ResponseCheckPass", &F::mResponseCheckPassTest, "Pass", "Response1",
             "Balanced without a four-card suit, at most 13 HCP and 14 points?"),
    CallLeaf("Pass", "Pass"),
    Decision("Response1", &F::mResponse1Test, "SixCardMajor", "Response2", "Six cards in the opened suit?"),
    Leaf("SixCardMajor", &F::mSixCardMajor, "Two, three or four of the suit by the points"),
    Decision("Response2", &F::mResponse2Test, "NTResponse", "Response3",
             "16 HCP or more, no long minor, not both majors, no singleton?"),
    Leaf("NTResponse", &F::mNTResponse, "2NT or 3NT, as judged"),
    Decision("Response3", &F::mResponse3Test, "FiveFourMajors", "LongerMinor",
             "Four cards in the other major (a strong hand after 1H)?"),
    Leaf("FiveFourMajors", &F::mFiveFourMajors, "The other major, jumping with extra values"),
    Leaf("LongerMinor", &F::mLongerMinor, "The longer minor, jumping with 18 points"),
    Decision("Rebid1", &F::mRebid1Test, "Rebid2", "RebidStrong",
             "At most 10 points and at most two cards in opener's suit?"),
    Decision("Rebid2", &F::mRebid2Test, "OrvikRebid3", "NewFlowchart", "Did partner rebid 2C or 2D?"),
    Decision("OrvikRebid3", &F::mOrvikRebid3Test, "OrvikMinorFit", "OrvikRebid4",
             "Eight cards together in partner's minor?"),
    Leaf("OrvikMinorFit", &F::mOrvikMinorFit, "Raise partner's minor, or pass"),
    Decision("OrvikRebid4", &F::mOrvikRebid4Test, "Pass", "OrvikRebid5",
             "Nothing better to show, and the right-hand opponent bid?"),
    Leaf("OrvikRebid5", &F::mOrvikRebid5, "A long suit, preference, or pass"),
    Link<CConstr1Flowchart>("NewFlowchart", "The constructive chart decides"),
    Decision("RebidStrong", &F::mRebidStrongTest, "NewFlowchart", "RebidStrong1A",
             "Partner bid above his suit or 2NT, or the opponent bid 2NT or higher?"),
    Decision("RebidStrong1A", &F::mRebidStrong1ATest, "RebidStrongMajorFit", "RebidStrong1B",
             "Eight cards together in a major?"),
    Leaf("RebidStrongMajorFit", &F::mRebidStrongMajorFit, "Raise the major by the points"),
    Decision("RebidStrong1B", &F::mRebidStrong1BTest, "Dbl", "RebidStrong1C",
             "A penalty double of the opponent's bid?"),
    CallLeaf("Dbl", "Double for penalty"),
    Decision("RebidStrong1C", &F::mRebidStrong1CTest, "JumpBid", "RebidStrong2",
             "A six-card suit, unbid or partner's?"),
    Leaf("JumpBid", &F::mJumpBid, "Jump in the long suit, or 2NT"),
    Decision("RebidStrong2", &F::mRebidStrong2Test, "2NT", "RebidStrong3",
             "No void, no six-card suit, and the unbid suits stopped?"),
    CallLeaf("2NT", "2NT"),
    Decision("RebidStrong3", &F::mRebidStrong3Test, "JumpBid", "RebidStrong4",
             "A good unbid five-card suit?"),
    Leaf("RebidStrong4", &F::mRebidStrong4, "2NT, double, partner's suit or a new suit"),
});

} // namespace

// constinit makes the compiler reject a tree that needs run-time set-up, so it is ready before any
// dynamic initializer could use it.
constinit const CTreeOf<CForc1NTFlowchart> CForc1NTFlowchart::kTree{kForc1NTNodes};

bool CForc1NTFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_FORCING_1NT;
}

bool CForc1NTFlowchart::mResponseCheckSemiForcingTest(const CChartContext&)
{
    return mOpenerMayPass();
}

bool CForc1NTFlowchart::mResponseCheckPassTest(const CChartContext&)
{
    // With no four-card suit, no suit under two cards and none over five, 13 cards can be dealt
    // only as 5-3-3-2, so these shape tests admit that one pattern.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_suitLengths[s] == 4)
            return false;
    return m_shortestLength >= 2 && m_longestLength <= 5 && m_hcp <= 13 && m_totalPoints <= 14;
}

bool CForc1NTFlowchart::mResponse1Test(const CChartContext&)
{
    return m_suitLengths[m_openingStrain] >= 6;
}

// Two of the suit below 17, three from 17, four from 20, each card beyond
// six adding a point.
TCall CForc1NTFlowchart::mSixCardMajor(const CChartContext&)
{
    // Adding 16 to a bid raises it one level in the same strain. A seven-card suit with 16 points
    // gives v = 17, so a 1S opening becomes 3S; the same 16 points with six cards stay at 2S.
    const int v = m_totalPoints + (m_suitLengths[m_openingStrain] - 6);
    if (v >= 20)
        return m_openingBid + 48;
    if (v >= 17)
        return m_openingBid + 32;
    return m_openingBid + 16;
}

bool CForc1NTFlowchart::mResponse2Test(const CChartContext&)
{
    const bool bothMajors = m_suitLengths[HEARTS] >= 4 && m_suitLengths[SPADES] >= 4;
    // A five-card minor or four cards in both majors fails here even with 16 HCP, so that such a
    // hand goes on to show its suits instead of notrump.
    return m_hcp >= 16 && m_suitLengths[CLUBS] <= 4 && m_suitLengths[DIAMONDS] <= 4 && !bothMajors &&
           m_shortestLength >= 2;
}

// 2NT or 3NT, both played by partner, judged with partner no better than a
// forcing 1NT that denied support: at most 8 HCP and two cards in the
// opened suit.
TCall CForc1NTFlowchart::mNTResponse(const CChartContext& context)
{
    const TCall fallback = m_hcp >= 19 ? BID(3, NOTRUMP) : BID(2, NOTRUMP);
    const CMeaning partnerLimit = CMeaningBuilder().mHcpMax(8).mLengthMax(m_openingStrain, 2);
    return mJudgeCallsWithPartner(partnerLimit, context,
                                  {{BID(2, NOTRUMP), m_partner, 0, 0}, {BID(3, NOTRUMP), m_partner, 0, 0}},
                                  fallback);
}

bool CForc1NTFlowchart::mResponse3Test(const CChartContext&)
{
    // After 1S a heart suit can be shown at 2H, below 2S, whatever the points. After 1H the spades
    // go above 2H and push a preference to the three level, hence the 17 points.
    if (m_openingBid == BID(1, SPADES))
        return m_suitLengths[HEARTS] >= 4;
    return m_suitLengths[SPADES] >= 4 && m_totalPoints >= 17;
}

TCall CForc1NTFlowchart::mFiveFourMajors(const CChartContext&)
{
    if (m_openingBid == BID(1, SPADES)) {
        if (m_suitLengths[HEARTS] >= 5 && m_totalPoints >= 19)
            return BID(4, HEARTS);
        return m_totalPoints >= 18 ? BID(3, HEARTS) : BID(2, HEARTS);
    }
    // mResponse3Test has already asked for 17 points here, so 2S shows 17 or 18 and 3S shows 19 or
    // more.
    return m_totalPoints >= 19 ? BID(3, SPADES) : BID(2, SPADES);
}

TCall CForc1NTFlowchart::mLongerMinor(const CChartContext&)
{
    // After 1S this cannot happen: at most five spades and three hearts leave five cards for the
    // minors. After 1H it catches a hand such as 4-5-2-2 with under 17 points, too weak for 2S,
    // which rebids 2H.
    if (m_suitLengths[CLUBS] <= 2 && m_suitLengths[DIAMONDS] <= 2)
        return BID(2, m_openingStrain);
    // Equal minors go to clubs, because diamonds must be strictly longer.
    const TSuit minor = m_suitLengths[DIAMONDS] > m_suitLengths[CLUBS] ? DIAMONDS : CLUBS;
    return BID(m_totalPoints >= 18 ? 3 : 2, minor);
}

bool CForc1NTFlowchart::mRebid1Test(const CChartContext&)
{
    // A weak hand with three cards in the opened suit fails this test and enters the strong
    // branch, where mRebidStrongMajorFit has its own exit for fewer than 10 points.
    return m_totalPoints <= kWeakRebidMaxPoints && m_suitLengths[m_openingStrain] <= 2;
}

bool CForc1NTFlowchart::mRebid2Test(const CChartContext&)
{
    // This also fixes m_partnerLastStrain as a minor for the nodes below, which use it as an
    // index.
    return m_callBack2 == BID(2, CLUBS) || m_callBack2 == BID(2, DIAMONDS);
}

bool CForc1NTFlowchart::mOrvikRebid3Test(const CChartContext&)
{
    return m_partnershipLengths[m_partnerLastStrain].m_min >= 8;
}

// Partner's minor with a fit: over interference only when the fit is long
// enough for the level, else with 8 points.
TCall CForc1NTFlowchart::mOrvikMinorFit(const CChartContext&)
{
    const int x = m_partnerLastStrain;
    const TCall raise = mLowest(x);
    // Over interference points do not count, only length: a raise to three needs the eight cards
    // already known, a raise to four needs nine.
    if (mRightOpponentBid())
        return m_partnershipLengths[x].m_min >= BID_LEVEL(raise) + 5 ? raise : PASS;
    return m_totalPoints >= 8 ? raise : PASS;
}

// Pass partner's minor over interference unless there is a long suit to
// show or a preference to give.
bool CForc1NTFlowchart::mOrvikRebid4Test(const CChartContext&)
{
    const int k = m_longestLength;
    const TSuit g = m_longestSuit;
    const int o = m_openingStrain;
    // Returning false sends the hand to mOrvikRebid5. These three conditions match that leaf's
    // first three exits, so over interference it is entered only when one of those bids is
    // available.
    if (k >= 6 && mLongestUnbid() && mLowest(g) <= BID(2, SPADES))
        return false;
    if (k >= 7 && mLongestUnbid())
        return false;
    if (m_suitLengths[o] >= 2 && mLowest(o) < BID(2, NOTRUMP))
        return false;
    return mRightOpponentBid();
}

TCall CForc1NTFlowchart::mOrvikRebid5(const CChartContext&)
{
    const int k = m_longestLength;
    const TSuit g = m_longestSuit;
    const int o = m_openingStrain;
    const int x = m_partnerLastStrain;
    const bool unbid = mLongestUnbid();
    const TCall cheapest = mLowest(g);
    if (k >= 6 && unbid && cheapest <= BID(2, SPADES))
        return BID(2, g);
    if (k >= 7 && unbid)
        return cheapest;
    // The two level is open here: without interference partner's minor is the last bid, and with
    // it mOrvikRebid4Test has checked that the suit is still below 2NT. Past this exit the
    // right-hand opponent has not bid.
    if (m_suitLengths[o] >= 2)
        return BID(2, o);
    if (m_suitLengths[x] >= 4)
        return PASS;
    // In practice this is six clubs after partner's 2D, since the other unbid suits can still be
    // shown at the two level and have left above.
    if (k >= 6 && unbid && cheapest >= BID(3, CLUBS) && cheapest <= BID(3, SPADES))
        return BID(3, g);
    if (k >= 5 && unbid && cheapest <= BID(2, SPADES))
        return BID(2, g);
    if (m_suitLengths[x] >= 3)
        return PASS;
    return mLowest(o);
}

bool CForc1NTFlowchart::mRebidStrongTest(const CChartContext&)
{
    // The IsBid check comes first so that the later nodes can take m_partnerLastStrain as a real
    // strain and not the 5 that stands for none.
    return !IsBid(m_callBack2) || mLeftForConstr1();
}

bool CForc1NTFlowchart::mRebidStrong1ATest(const CChartContext&)
{
    return m_partnershipLengths[HEARTS].m_min >= 8 || m_partnershipLengths[SPADES].m_min >= 8;
}

TCall CForc1NTFlowchart::mRebidStrongMajorFit(const CChartContext&)
{
    const int o = m_openingStrain;
    const TCall preference = mLowest(o);
    if (m_totalPoints < 10 && m_suitLengths[o] >= 3 && preference <= BID(3, SPADES))
        return preference;
    if (m_partnerLastStrain == o && m_suitLengths[o] >= 3 && m_totalPoints >= 12)
        return BID(4, o);
    // RebidStrong1A has found an eight-card major before this leaf runs, so the loop has a suit to
    // return. Spades win a double fit. With 12 points the bid is 3, with 13 it is 4.
    for (TSuit s : {SPADES, HEARTS})
        if (m_partnershipLengths[s].m_min >= 8)
            return BID(m_totalPoints <= 12 ? 3 : 4, s);
    return preference;
}

// Double the opponent's bid: always over a notrump or an unclear bid, over a
// suit with five cards and an honour, or above 2NT with four and two.
bool CForc1NTFlowchart::mRebidStrong1BTest(const CChartContext&)
{
    // A pass also leaves the shown strain at 5, which would read as an unclear bid below. Testing
    // legality first keeps that case out, as partner's own bid cannot be doubled.
    if (!m_doubleLegal)
        return false;
    const int r = m_rightOpponentShownStrain;
    if (r == 5 || r == NOTRUMP)
        return true;
    if (m_suitLengths[r] >= 5 && m_honourCounts[r] >= 1)
        return true;
    if (m_callBack1 <= BID(2, NOTRUMP))
        return false;
    return m_suitLengths[r] >= 4 && m_honourCounts[r] >= 2;
}

bool CForc1NTFlowchart::mRebidStrong1CTest(const CChartContext&)
{
    return m_longestLength >= 6 && (mLongestUnbid() || m_longestSuit == m_partnerLastStrain);
}

TCall CForc1NTFlowchart::mJumpBid(const CChartContext&)
{
    const TSuit g = m_longestSuit;
    // Partner's suit arrives here only with six cards, through RebidStrong1C: after 2C, 11 points
    // bid 4C and 12 bid 5C.
    if (g == m_partnerLastStrain)
        return BID(m_totalPoints < 12 ? 4 : 5, g);
    const TCall cheapest = mLowest(g);
    if (BID_LEVEL(cheapest) == 2)
        return BID(3, g);
    // A suit that interference has already pushed to three is bid without a jump. Without
    // interference, clubs after 2D are shown only with seven cards, as 4C; a shorter suit gives
    // 2NT.
    if (mRightOpponentBid() && BID_LEVEL(cheapest) == 3)
        return cheapest;
    if (m_longestLength < 7)
        return BID(2, NOTRUMP);
    return cheapest + 16;
}

bool CForc1NTFlowchart::mRebidStrong2Test(const CChartContext&)
{
    if (m_shortestLength == 0 || m_longestLength > 5)
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_stoppers[s] < 1)
            return false;
    const int r = m_rightOpponentShownStrain;
    // Their suit needs two stoppers where an unbid one needs one. Testing r > SPADES first covers
    // notrump and none, and keeps r from indexing past the suits.
    return r > SPADES || m_stoppers[r] >= 2;
}

bool CForc1NTFlowchart::mRebidStrong3Test(const CChartContext&)
{
    const TSuit g = m_longestSuit;
    // Longer unbid suits have left at RebidStrong1C, so this suit has exactly five cards, and
    // mJumpBid bids it at three or falls back on 2NT.
    return mLongestUnbid() && m_longestLength >= 5 && m_hcpBySuit[g] >= 5 && m_honourCounts[g] >= 3;
}

TCall CForc1NTFlowchart::mRebidStrong4(const CChartContext&)
{
    const int r = m_rightOpponentShownStrain;
    const int x = m_partnerLastStrain;
    const TSuit g = m_longestSuit;
    const int k = m_longestLength;
    const bool opponentBid = mRightOpponentBid();
    if (m_shortestLength >= 2 && !opponentBid)
        return BID(2, NOTRUMP);
    if (opponentBid && r <= SPADES && m_suitLengths[r] >= 4 && m_honourCounts[r] >= 2 && m_hcpBySuit[r] >= 3)
        return DOUBLE;
    // A known suit in r means the opponent has bid, so this is 2NT over interference, with their
    // suit stopped twice.
    if (m_shortestLength >= 2 && r <= SPADES && m_stoppers[r] >= 2)
        return BID(2, NOTRUMP);
    if (!opponentBid && x <= SPADES && m_suitLengths[x] >= 4)
        return mLowest(x);
    if (!opponentBid)
        return BID(2, NOTRUMP);
    // From here on the opponent has bid. A five-card suit still available at two is jumped, 2H
    // becoming 3H, while one available only at three is bid at its cheapest.
    if (k >= 5 && mLongestUnbid() && mLowest(g) <= BID(2, SPADES))
        return mLowest(g) + 16;
    if (k >= 5 && mLongestUnbid() && mLowest(g) <= BID(3, SPADES))
        return mLowest(g);
    return PASS;
}
