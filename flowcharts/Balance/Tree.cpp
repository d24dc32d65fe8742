/*
 * Chooses our call in the balancing seat by walking a table of named yes-or-no questions until a
 * leaf gives the bid. The first questions sort the auction by opening; each branch then tries
 * notrump, doubles and suit bids in its own order, and an earlier yes hides the later choices.
 * Before the walk, the best suit other than the opener's is worked out and stored, and most suit
 * tests and bids rely on it. Playing tricks are held doubled, so halving them drops any half
 * trick.
 */
#include "flowcharts/Balance/Balance.h"

#include "flowcharts/frame/CallKinds.h"

// The tree: one of a suit, then 1NT with the partnership's defence, weak
// twos, three-level and four-level openings. The texts are what the
// flowchart drawing shows for each node.
namespace {

using F = CBalanceFlowchart;

// Nodes refer to each other by name: the first name after the test is taken on yes, the second on
// no. Leaves such as 2NT, Pass and SimpleOvercall are shared by several branches, so changing one
// changes them all. Double and Dbl make the same call but carry different texts.
constexpr auto kBalanceNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "1X1", "Overcall1", "One of a suit opened?"),
    Decision("1X1", &F::m1X1Test, "1NT", "1X8", "Balanced in the balancing 1NT range, the suit guarded?"),
    CallLeaf("1NT", "1NT"),
    Decision("1X8", &F::m1X8Test, "2NT", "1X2", "Balanced in the balancing 2NT range, the suit guarded?"),
    CallLeaf("2NT", "2NT"),
    Decision("1X2", &F::m1X2Test, "1XDbl", "1X3", "Three cards in every other suit?"),
    Decision("1XDbl", &F::m1XDblTest, "Double", "1X3", "Worth a take-out double?"),
    Leaf("Double", DOUBLE, "Double"),
    Decision("1X3", &F::m1X3Test, "1X4", "DoubleOrPass", "A five-card suit?"),
    Decision("1X4", &F::m1X4Test, "1X5", "Pass", "Enough to overcall?"),
    Decision("1X5", &F::m1X5Test, "SimpleOvercall", "1X6",
             "Fewer than six playing tricks or 12 points?"),
    Leaf("SimpleOvercall", &F::mSimpleOvercall, "The cheapest bid in the long suit"),
    Decision("1X6", &F::m1X6Test, "1X7", "Dbl", "A six-card suit?"),
    Decision("1X7", &F::m1X7Test, "CueBid", "JumpOvercall", "Eight playing tricks with the shape for a cue bid?"),
    Leaf("CueBid", &F::mCueBid, "Cue bid the opener's suit"),
    Leaf("JumpOvercall", &F::mJumpOvercall, "Jump in the long suit"),
    Leaf("Dbl", DOUBLE, "Double, then bid the suit"),
    CallLeaf("Pass", "Pass"),
    Leaf("DoubleOrPass", &F::mDoubleOrPass, "Double with 13 HCP, else pass"),
    Decision("Overcall1", &F::mOvercall1Test, "1NT1New", "Overcall2", "1NT opened?"),
    Decision("Overcall2", &F::mOvercall2Test, "WeakTwo1", "Overcall3", "A weak two opened?"),
    Decision("Overcall3", &F::mOvercall3Test, "3X1", "Overcall4", "Three of a suit opened?"),
    Decision("Overcall4", &F::mOvercall4Test, "4Level1", "Pass", "Four of a suit or higher opened?"),
    CallLeaf("2C", "2C"),
    CallLeaf("3NT", "3NT"),

    // 1NT.
    Decision("1NT1New", &F::m1NT1NewTest, "1NT1Orvik", "1NT1", "Do we play our defence to 1NT in this seat?"),
    Decision("1NT1Orvik", &F::m1NT1OrvikTest, "Dbl", "1NTConsiderCappelletti", "Double for penalties?"),
    Decision("1NTConsiderCappelletti", &F::m1NTConsiderCappellettiTest, "1NTCappelletti", "1NTCheckDONT",
             "Do we play Cappelletti?"),
    Decision("1NTCappelletti", &F::m1NTCappellettiTest, "1NTBidCappelletti", "1NTCappelletti2",
             "A Cappelletti hand?"),
    Leaf("1NTBidCappelletti", &F::m1NTBidCappelletti, "The Cappelletti bid for the shape"),
    Leaf("1NTCappelletti2", &F::m1NTCappelletti2, "Three of a seven-card suit, else pass"),
    Decision("1NTCheckDONT", &F::m1NTCheckDONTTest, "1NTDONT", "1NTCheckAstro", "Do we play DONT?"),
    Leaf("1NTDONT", &F::m1NTDONT, "The DONT call for the shape"),
    Decision("1NTCheckAstro", &F::m1NTCheckAstroTest, "1NTAstro", "1NTCheckBrozel", "Do we play Astro?"),
    Leaf("1NTAstro", &F::m1NTAstro, "The Astro call for the shape"),
    Decision("1NTCheckBrozel", &F::m1NTCheckBrozelTest, "1NTBrozel", "1NTCheckLandy", "Do we play Brozel?"),
    Decision("1NTBrozel", &F::m1NTBrozelTest, "1NTBrozel2", "1NTBrozel3", "Two five-card suits?"),
    Leaf("1NTBrozel2", &F::m1NTBrozel2, "The Brozel bid for the two suits"),
    Decision("1NTBrozel3", &F::m1NTBrozel3Test, "Double", "1NTBrozel4", "13 points and a six-card suit?"),
    Decision("1NTBrozel4", &F::m1NTBrozel4Test, "1NTBrozel5", "Pass", "A strong three-suiter?"),
    Leaf("1NTBrozel5", &F::m1NTBrozel5, "Three of the singleton"),
    Decision("1NTCheckLandy", &F::m1NTCheckLandyTest, "2C", "1NTCheckHello", "Landy with both majors?"),
    Decision("1NTCheckHello", &F::m1NTCheckHelloTest, "1NTHello", "1NT2", "Do we play Hello?"),
    Leaf("1NTHello", &F::m1NTHello, "The Hello call for the shape"),
    Decision("1NT2", &F::m1NT2Test, "1NT3", "Pass", "A long suit worth bidding?"),
    Leaf("1NT3", &F::m1NT3, "The long suit at the level of the playing tricks"),
    Decision("1NT1", &F::m1NT1Test, "1NTSuit", "1NT2Malvet", "12 points and a five-card suit?"),
    Leaf("1NTSuit", &F::m1NTSuit, "Two of the long suit"),
    Decision("1NT2Malvet", &F::m1NT2MalvetTest, "Dbl", "Pass", "12 HCP?"),

    // Weak twos, three- and four-level openings.
    Decision("WeakTwo1", &F::mWeakTwo1Test, "2NT", "WeakTwo1AndAHalf", "2NT: 15-18 HCP, balanced, guarded?"),
    Decision("WeakTwo1AndAHalf", &F::mWeakTwo1AndAHalfTest, "3NT", "WeakTwo2", "3NT: 20-22 HCP, balanced, guarded?"),
    Decision("WeakTwo2", &F::mWeakTwo2Test, "WeakTwoDbl", "WeakTwo3", "Three cards in every unbid suit?"),
    Decision("WeakTwoDbl", &F::mWeakTwoDblTest, "Double", "WeakTwo3", "Worth a take-out double?"),
    Decision("WeakTwo3", &F::mWeakTwo3Test, "WeakTwo4", "DoubleOrPass", "A five-card suit?"),
    Decision("WeakTwo4", &F::mWeakTwo4Test, "WeakTwo5", "DoubleOrPass", "Enough to bid it?"),
    Decision("WeakTwo5", &F::mWeakTwo5Test, "SimpleOvercall", "WeakTwo6", "Fewer than seven playing tricks?"),
    Decision("WeakTwo6", &F::mWeakTwo6Test, "WeakTwo7", "Dbl", "A six-card suit?"),
    Decision("WeakTwo7", &F::mWeakTwo7Test, "CueBid", "JumpOvercall",
             "Nine playing tricks with the shape for a cue bid?"),
    Decision("3X1", &F::m3X1Test, "3X2", "Pass", "9 HCP?"),
    Decision("3X2", &F::m3X2Test, "3X3", "3XDbl", "A suit worth bidding?"),
    Decision("3X3", &F::m3X3Test, "3X4", "3XDbl", "Bid rather than double?"),
    Leaf("3X4", &F::m3X4, "The suit at the level of the playing tricks"),
    Decision("3XDbl", &F::m3XDblTest, "Dbl", "Pass", "Worth a take-out double?"),
    Decision("4Level1", &F::m4Level1Test, "4Level2", "4Level3", "A five-trick suit and the tricks to bid it?"),
    Leaf("4Level2", &F::m4Level2, "The suit at the level of the playing tricks"),
    Decision("4Level3", &F::m4Level3Test, "Dbl", "4Level4", "Double?"),
    Leaf("4Level4", &F::m4Level4, "The cheapest bid in a good suit, else pass"),
});

} // namespace

// constinit has the compiler reject the tree unless it can be built at compile time, so it is
// ready before any global object whose constructor runs at start-up.
constinit const CTreeOf<CBalanceFlowchart> CBalanceFlowchart::kTree{kBalanceNodes};

// Must run after the opening strain is known and before any node is tested.
void CBalanceFlowchart::mPrepareNodes(const CChartContext&)
{
    m_longestOtherSuit = m_longestSuit;
    m_longestOtherLength = m_longestLength;
    if (m_longestSuit == m_openingStrain) {
        // Starting from zero discards the length of the opened suit. Scanning down from spades
        // with a strict comparison lets the higher suit win a tie: after 1H, four spades and four
        // clubs give spades.
        m_longestOtherLength = 0;
        for (TSuit s = SPADES; s >= CLUBS; --s)
            if (s != m_openingStrain && m_suitLengths[s] > m_longestOtherLength) {
                m_longestOtherSuit = s;
                m_longestOtherLength = m_suitLengths[s];
            }
    } else if (m_openingStrain == NOTRUMP) {
        // After a notrump opening no suit is excluded, so the length is already right and just the
        // choice among equally long suits can change. Each candidate is compared with the best
        // found so far.
        for (TSuit s = SPADES; s >= CLUBS; --s)
            if (m_suitLengths[s] == m_suitLengths[m_longestOtherSuit] &&
                m_playingTricksX2BySuit[s] > m_playingTricksX2BySuit[m_longestOtherSuit])
                m_longestOtherSuit = s;
    }
}

bool CBalanceFlowchart::mNineCardPair(TSuit a, TSuit b) const
{
    // The sum rejects 4-4 and the separate minimums reject 6-3, so 5-4 is the smallest pair
    // accepted.
    return m_suitLengths[a] >= 4 && m_suitLengths[b] >= 4 && m_suitLengths[a] + m_suitLengths[b] >= 9;
}

bool CBalanceFlowchart::mEnoughTricksForRank() const
{
    const bool above = m_longestOtherSuit > m_openingStrain;
    // A suit ranking below theirs has to be bid one level higher and so needs one more trick. Not
    // vulnerable, spades over 2H need five whole tricks and clubs need six.
    const int needed = (m_weVulnerable ? 6 : 5) + (above ? 0 : 1);
    return m_playingTricksX2 / 2 >= needed;
}

// Picks by rank, not length, among suits worth five tricks or more by themselves. It gives -1 when
// there is none, which callers must check before using it as a suit.
int CBalanceFlowchart::mHighestTrickSuit() const
{
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (s != m_openingStrain && m_playingTricksX2BySuit[s] >= 10)
            return s;
    return -1;
}

// One of a suit.

bool CBalanceFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_openingBid >= ONE_CLUB && m_openingBid <= ONE_SPADE;
}

// Finds the hand for a balancing 1NT. A no here also covers hands too strong for it, which later
// nodes pick up.
bool CBalanceFlowchart::m1X1Test(const CChartContext&)
{
    const TSuit o = m_openingStrain;
    const int length = m_suitLengths[o];
    if (m_hcp < 10 || m_hcp > (mOurs().mIsLaMajeure() ? 12 : 15))
        return false;
    // Two to four cards in their suit, nothing shorter than a doubleton and no six-card suit.
    if (length > 4 || length < 2 || m_shortestLength < 2 || m_longestLength > 5)
        return false;
    // A five-card major they have not bid is worth showing, so it goes on to the overcall tests.
    if (m_longerMajorLength >= 5 && m_unbidSuits[m_longerMajor])
        return false;
    if (length == 2)
        return m_stoppers[o] >= 3;
    // The fewer cards held in their suit, the better they must be: four cards need half the
    // holding value that three do, and a doubleton is judged by its stopper grade above.
    return m_holdings[o] >= (length == 3 ? 1024 : 512);
}

// Same idea as the 1NT test with a stronger range, but a five-card major does not rule it out.
bool CBalanceFlowchart::m1X8Test(const CChartContext&)
{
    const TSuit o = m_openingStrain;
    const int length = m_suitLengths[o];
    const bool laMajeure = mOurs().mIsLaMajeure();
    if (m_hcp < (laMajeure ? 17 : 20) || m_hcp > (laMajeure ? 19 : 22))
        return false;
    if (m_shortestLength < 2 || m_longestLength > 5)
        return false;
    // Five cards in their suit count as a guard whatever their rank.
    if (length >= 5)
        return true;
    return m_holdings[o] >= (length == 2 ? 2048 : length == 3 ? 1024 : 512);
}

bool CBalanceFlowchart::m1X2Test(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != m_openingStrain && m_suitLengths[s] < 3)
            return false;
    return true;
}

// Corrects the HCP for shape, then demands 10. Over 1C, a 4-4-3-2 hand with two clubs, no club
// honours and 8 HCP scores 8 + 3 - 2 + 1 = 10 and doubles; with just three hearts it scores 9 and
// does not.
bool CBalanceFlowchart::m1XDblTest(const CChartContext&)
{
    const TSuit o = m_openingStrain;
    // Shortness in their suit is worth points: a void adds three, three cards add nothing.
    int v = m_hcp + 3 - m_suitLengths[o];
    const bool bothMajorsUnbid = m_unbidSuits[HEARTS] && m_unbidSuits[SPADES];
    if (bothMajorsUnbid && m_suitLengths[HEARTS] >= 4 && m_suitLengths[SPADES] >= 4)
        ++v;
    if (bothMajorsUnbid && m_suitLengths[HEARTS] < 4 && m_suitLengths[SPADES] < 4)
        --v;
    // A shortest suit of three cards means 4-3-3-3, which has no ruffing value.
    if (m_shortestLength == 3)
        --v;
    if (m_longestLength >= 6)
        return false;
    // Honours in the opener's suit are worth less when partner is asked to choose another, so they
    // cost one point from 3 HCP and two from 5.
    if (m_hcpBySuit[o] >= 5)
        v -= 2;
    else if (m_hcpBySuit[o] >= 3)
        --v;
    if (m_suitLengths[o] >= 4 || v < 10 || m_hcp < 8)
        return false;
    // With a five-card unbid suit the hand doubles only when it has at most one card in theirs;
    // otherwise it goes on to overcall.
    return !(m_longestOtherLength >= 5 && m_unbidSuits[m_longestOtherSuit] && m_suitLengths[o] >= 2);
}

bool CBalanceFlowchart::m1X3Test(const CChartContext&)
{
    return m_longestOtherLength >= 5;
}

// Length beyond five and a good suit each make up for missing points. A good six-card suit at the
// one level with 6 points gives 6 + 1 + 1 = 8, just enough. The previous node has already made
// sure of five cards.
bool CBalanceFlowchart::m1X4Test(const CChartContext&)
{
    const TSuit s = m_longestOtherSuit;
    int a = m_suitLengths[s] - 5;
    if (m_hcpBySuit[s] >= 4 && m_honourCounts[s] >= 2)
        ++a;
    return m_totalPoints + a >= (LevelOf(m_lowestLegalBids[s]) == 1 ? 8 : 10);
}

// Below the jump overcall's tricks or points the suit is bid at its
// cheapest level.
bool CBalanceFlowchart::m1X5Test(const CChartContext&)
{
    return m_playingTricksX2 < 12 || m_totalPoints < kJumpOvercallPoints;
}

// A hand this strong with just five cards in its suit doubles first instead of jumping.
bool CBalanceFlowchart::m1X6Test(const CChartContext&)
{
    return m_longestOtherLength >= 6;
}

// Needs eight tricks plus somewhere to play: a six-card unbid suit, or at least four cards in each
// unbid major. Eight tricks without that shape lead to the jump overcall.
bool CBalanceFlowchart::m1X7Test(const CChartContext&)
{
    bool shape = true;
    bool sixCards = false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        sixCards = sixCards || (m_unbidSuits[s] && m_suitLengths[s] >= 6);
    if (!sixCards)
        for (TSuit major : {HEARTS, SPADES})
            if (m_unbidSuits[major] && m_suitLengths[major] < 4)
                shape = false;
    return shape && m_playingTricksX2 >= 16;
}

bool CBalanceFlowchart::mOvercall1Test(const CChartContext&)
{
    return m_openingBid == ONE_NOTRUMP;
}

bool CBalanceFlowchart::mOvercall2Test(const CChartContext&)
{
    return mTheirs().mIsWeakTwos() &&
           (m_openingBid == TWO_DIAMONDS || m_openingBid == TWO_HEARTS || m_openingBid == TWO_SPADES);
}

bool CBalanceFlowchart::mOvercall3Test(const CChartContext&)
{
    return m_openingBid >= THREE_CLUBS && m_openingBid <= THREE_SPADES;
}

bool CBalanceFlowchart::mOvercall4Test(const CChartContext&)
{
    return m_openingBid >= FOUR_CLUBS;
}

TCall CBalanceFlowchart::mSimpleOvercall(const CChartContext&)
{
    // The stored suit has at least five cards on both paths that lead here, after one of a suit
    // and after a weak two.
    return m_lowestLegalBids[m_longestOtherSuit];
}

TCall CBalanceFlowchart::mCueBid(const CChartContext&)
{
    return m_lowestLegalBids[m_openingStrain];
}

TCall CBalanceFlowchart::mJumpOvercall(const CChartContext&)
{
    return BID(m_longestOtherSuit > m_openingStrain ? 2 : 3, m_longestOtherSuit);
}

TCall CBalanceFlowchart::mDoubleOrPass(const CChartContext&)
{
    // The split at 13 HCP is what allows a pass over one of a suit to be read as at most 12.
    return m_hcp >= 13 ? DOUBLE : PASS;
}

// Weak twos, three- and four-level openings.

bool CBalanceFlowchart::mNotrumpOverWeakTwo(int hcpMin, int hcpMax, const int (&guards)[3]) const
{
    const TSuit o = m_openingStrain;
    const int length = m_suitLengths[o];
    // Rejecting a void or singleton here also protects the guard lookup below, whose index is the
    // length minus two.
    if (m_hcp < hcpMin || m_hcp > hcpMax || length <= 1)
        return false;
    // The three guards are for two, three and four cards; a fifth card makes the guard
    // unnecessary.
    if (length <= 4 && m_holdings[o] < guards[length - 2])
        return false;
    if (m_shortestLength < 2 || m_longestLength > 5)
        return false;
    // A five-card major that can still be bid at the two level is preferred to notrump. If it
    // would need the three level, notrump stays possible.
    return !(m_longerMajorLength >= 5 && m_lowestLegalBids[m_longerMajor] <= TWO_SPADES);
}

bool CBalanceFlowchart::mWeakTwo1Test(const CChartContext&)
{
    return mNotrumpOverWeakTwo(15, 18, {2048, 1024, 512});
}

bool CBalanceFlowchart::mWeakTwo1AndAHalfTest(const CChartContext&)
{
    // The stronger hand going straight to game needs a better guard than 2NT does at each length.
    return mNotrumpOverWeakTwo(20, 22, {6144, 2560, 1536});
}

bool CBalanceFlowchart::mWeakTwo2Test(const CChartContext&)
{
    if (m_longestLength > 5)
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] < 3)
            return false;
    return true;
}

bool CBalanceFlowchart::mWeakTwoDblTest(const CChartContext&)
{
    const TSuit o = m_openingStrain;
    // Strength is judged without the honours in their suit, which help little when partner chooses
    // the trump suit.
    const int outside = m_hcp - m_hcpBySuit[o];
    int shortSuits = 0;
    bool threeEach = true;
    bool majorsFour = true;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == o)
            continue;
        shortSuits += m_suitLengths[s] < 4 ? 1 : 0;
        threeEach = threeEach && m_suitLengths[s] >= 3;
        if (IsMajor(s))
            majorsFour = majorsFour && m_suitLengths[s] >= 4;
    }
    // The weaker the shape, the more is needed outside: 10 with four cards in every other suit; 12
    // with three in each and four in the other majors; 13 with one suit under four cards; with
    // more than one, also 16 HCP in all. Over 2H, three spades and four cards in each minor need
    // 13.
    if (outside < 10)
        return false;
    if (shortSuits == 0)
        return true;
    if (outside < 12)
        return false;
    if (threeEach && majorsFour)
        return true;
    if (outside < 13)
        return false;
    return shortSuits <= 1 || m_hcp >= 16;
}

bool CBalanceFlowchart::mWeakTwo3Test(const CChartContext& context)
{
    return m1X3Test(context);
}

// By the HCP or by the playing tricks, and always with the points of an
// overcall at its level: HCP from the level + 8, total points from the
// level + 10.
bool CBalanceFlowchart::mWeakTwo4Test(const CChartContext&)
{
    const TSuit s = m_longestOtherSuit;
    const bool above = s > m_openingStrain;
    const int level = above ? 2 : 3;
    if (m_hcp < level + 8 || m_totalPoints < level + 10)
        return false;
    if (above) {
        // The easier demands apply to a suit that can be bid at the two level. At the three level
        // it takes 14 HCP with 6 in the suit, or 13 with six cards. A hand that misses these can
        // still qualify by tricks below.
        if (m_hcp >= 11 || (m_hcp >= 10 && m_longestOtherLength >= 6))
            return true;
    } else if ((m_hcp >= 14 && m_hcpBySuit[s] >= 6) || (m_hcp >= 13 && m_longestOtherLength >= 6)) {
        return true;
    }
    return mEnoughTricksForRank();
}

bool CBalanceFlowchart::mWeakTwo5Test(const CChartContext&)
{
    return m_playingTricksX2 < 14;
}

bool CBalanceFlowchart::mWeakTwo6Test(const CChartContext& context)
{
    return m1X6Test(context);
}

// Wider than the test after a one-level opening: a five-card unbid major is also enough shape, and
// nine tricks are needed instead of eight.
bool CBalanceFlowchart::mWeakTwo7Test(const CChartContext&)
{
    bool found = false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        found = found || (m_unbidSuits[s] && (m_suitLengths[s] >= 6 || (IsMajor(s) && m_suitLengths[s] >= 5)));
    if (!found)
        for (TSuit major : {HEARTS, SPADES})
            if (m_unbidSuits[major] && m_suitLengths[major] < 4)
                return false;
    return m_playingTricksX2 >= 18;
}

bool CBalanceFlowchart::m3X1Test(const CChartContext&)
{
    return m_hcp >= 9;
}

bool CBalanceFlowchart::m3X2Test(const CChartContext&)
{
    if (m_longestOtherLength <= 4)
        return false;
    // Six cards are enough by themselves. Five must show quality below: three honours or 5 HCP in
    // a suit above theirs with 13 points in the hand, or four playing tricks in the suit alone.
    if (m_longestOtherLength >= 6)
        return true;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == m_openingStrain || m_suitLengths[s] != 5)
            continue;
        if ((m_honourCounts[s] >= 3 || m_hcpBySuit[s] >= 5) && s > m_openingStrain && m_totalPoints >= 13)
            return true;
        if (m_playingTricksX2BySuit[s] >= 8)
            return true;
    }
    return false;
}

// Decides between bidding and doubling once a biddable suit exists; a no goes on to the double
// test, not straight to a pass.
bool CBalanceFlowchart::m3X3Test(const CChartContext&)
{
    const bool above = m_longestOtherSuit > m_openingStrain;
    if (m_longestOtherLength >= 6)
        return true;
    // With five cards, big hands prefer the double: any from 18 HCP, and from 16 when short in the
    // opened suit.
    if (m_hcp >= 18)
        return false;
    if (m_hcp >= 16 && m_suitLengths[m_openingStrain] < 3)
        return false;
    if (m_totalPoints >= 13 && above)
        return true;
    // A lower suit needs 14 points to go further. What reaches the trick test is a lower suit with
    // those points, or a higher suit with fewer than 13.
    if (m_totalPoints < 14 && !above && m_longestOtherLength < 7)
        return false;
    return mEnoughTricksForRank();
}

bool CBalanceFlowchart::m3XDblTest(const CChartContext&)
{
    const TSuit o = m_openingStrain;
    if (m_totalPoints < 13)
        return false;
    // Strong hands are accepted before the shape is checked, so 16 HCP with three cards in their
    // suit still doubles.
    if (m_hcp >= 18 || (m_hcp >= 16 && m_suitLengths[o] < 4))
        return true;
    if (m_suitLengths[o] >= 3)
        return false;
    // Each major they did not open needs four cards, or three with 15 points. One short major is
    // enough to refuse the double.
    for (TSuit major : {HEARTS, SPADES}) {
        if (major == o)
            continue;
        if (m_suitLengths[major] < 3 || (m_suitLengths[major] < 4 && m_totalPoints < 15))
            return false;
    }
    return true;
}

TCall CBalanceFlowchart::m3X4(const CChartContext&)
{
    TSuit s = m_longestOtherSuit;
    // A five-card major with two honours replaces a longer minor, which is why the level below
    // depends on the suit finally chosen.
    if (s != m_longerMajor && m_longerMajorLength >= 5 && m_honourCounts[m_longerMajor] >= 2 &&
        m_unbidSuits[m_longerMajor])
        s = m_longerMajor;
    int level = 0;
    // From twelve tricks the hand bids what it can take alone: 24 gives level 6 and 26 gives level
    // 7.
    if (m_playingTricksX2 >= 24) {
        level = m_playingTricksX2 / 2 - 6;
    } else {
        // Otherwise it bids two tricks beyond its own hand when not vulnerable and one more when
        // vulnerable counts against it: six tricks give level 4 or level 3. The caps at five, and
        // at four for a major, keep such hands from going past game.
        level = m_playingTricksX2 / 2 - (m_weVulnerable ? 3 : 2);
        if (level > 5)
            level = 5;
        if (IsMajor(s) && level == 5)
            level = 4;
    }
    if (level >= 1 && level <= 7 && BID(level, s) >= m_lowestLegalBid)
        return BID(level, s);
    // The level worked out from the tricks may be too low to be legal, in which case the cheapest
    // bid in the suit is made.
    return m_lowestLegalBids[s];
}

bool CBalanceFlowchart::m4Level1Test(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == m_openingStrain || m_playingTricksX2BySuit[s] < 10)
            continue;
        // A zero entry means there is no legal bid in the suit, so it must not be passed on to
        // LevelOf.
        const int level = m_lowestLegalBids[s] == 0 ? 0 : LevelOf(m_lowestLegalBids[s]);
        // The hand must make the contract on its own tricks: a cheapest bid at the four level
        // needs ten.
        if (m_playingTricksX2 / 2 >= level + 6)
            return true;
    }
    return false;
}

// After a seven-level opening the bid can be insufficient; the critic of
// computed calls turns it into a pass.
TCall CBalanceFlowchart::m4Level2(const CChartContext&)
{
    const int s = mHighestTrickSuit();
    if (s < 0)
        return PASS;
    int level = m_playingTricksX2 / 2 - 6;
    // With eleven tricks and a major, game is enough if four of it still outranks the opening.
    if (level == 5 && IsMajor(s) && BID(4, s) > m_openingBid)
        level = 4;
    if (level < 1 || level > 7)
        return PASS;
    return BID(level, s);
}

// Above 4H the double rests on quick tricks, not shape: more than 7 - 4 = 3 whole ones over 4S,
// more than two over a five-level opening. Up to 4H it needs 14 HCP and support for the other
// majors.
bool CBalanceFlowchart::m4Level3Test(const CChartContext&)
{
    if (m_openingBid > FOUR_HEARTS)
        return m_quickTricksX2 / 2 > 7 - LevelOf(m_openingBid);
    if (m_hcp < 14)
        return false;
    for (TSuit major : {HEARTS, SPADES}) {
        if (major == m_openingStrain)
            continue;
        // Three cards in a major are enough only with 3 HCP among them; four need no honour.
        if (m_suitLengths[major] < 3 || (m_suitLengths[major] == 3 && m_hcpBySuit[major] < 3))
            return false;
    }
    return true;
}

// The last resort after the double is refused. It counts on partner for more than the earlier suit
// bid does: seven tricks reach the four level when not vulnerable, eight when vulnerable.
TCall CBalanceFlowchart::m4Level4(const CChartContext&)
{
    const int s = mHighestTrickSuit();
    if (s < 0)
        return PASS;
    const int level = m_playingTricksX2 / 2 - (m_weVulnerable ? 4 : 3);
    const TCall cheapest = m_lowestLegalBids[s];
    // Passes when no bid in the suit is left or the cheapest one is higher than the tricks allow.
    if (cheapest == 0 || LevelOf(cheapest) > level)
        return PASS;
    return cheapest;
}
