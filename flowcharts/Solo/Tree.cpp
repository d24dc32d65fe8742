/*
 * Chooses the player's call by walking a table of named nodes from RootNode to a leaf. Each test
 * answers yes or no from the auction, counted back from the latest call, and from the hand's
 * lengths, honours and points; the answer names the next node. Auctions with an own call leave the
 * first-call branch at OldRootNode, later turns after passes leave it at Solo1. Several tests rely
 * on what an earlier node has settled, so moving a node can change what its test means. The small
 * helpers ahead of the tests hold conditions that several of them share.
 */
#include "flowcharts/Solo/Solo.h"

#include "model/Call.h"

// The tree, in the order of its node methods: the root with the defences to
// a strong club and to Flannery, the first call (two-suiters, overcalls,
// notrump, takeout doubles), the player's later calls after an own call
// (LaterCalls.cpp), the later calls after passes only, and the leaves that
// several branches share.
namespace {

using F = CSoloFlowchart;

// In a Decision the first node name is the yes branch and the second the no branch. A weak hand on
// its first turn, without a long suit, runs RootNode, FlanneryCheck, OldRootNode, Solo1,
// CheckLM5eCuebidOr2NT, Solo2, Solo2B, Solo3, Solo4 and ends in Pass. The links are strings, so
// renaming a node means changing each mention of it.
constexpr auto kSoloNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "Delayed1C1D", "FlanneryCheck",
             "The opponents play a strong club and have bid 1C-1D?"),
    Leaf("Delayed1C1D", &F::mDelayed1C1D,
         "A long free suit, a takeout double of the open suits, or pass"),
    Decision("FlanneryCheck", &F::mFlanneryCheckTest, "Flannery1", "OldRootNode",
             "The opponents opened a Flannery 2D and it was answered in a major?"),
    Decision("OldRootNode", &F::mOldRootNodeTest, "AlreadyBid0", "Solo1",
             "Has the player already made a call other than pass?"),
    Decision("Solo1", &F::mSolo1Test, "Passed1", "CheckLM5eCuebidOr2NT", "Four calls or more made?"),
    Decision("CheckLM5eCuebidOr2NT", &F::mCheckLM5eCuebidOr2NTTest, "BidLM5eCuebidOr2NT", "Solo2",
             "La Majeure: 14 points over a one-level suit, with six cards and 6 HCP in it or five cards in every "
             "unbid suit?"),
    Leaf("BidLM5eCuebidOr2NT", &F::mBidLM5eCuebidOr2NT,
         "The cue bid of the right-hand opponent's suit, 2NT, or the cue bid of the left-hand opponent's suit"),
    Decision("Solo2", &F::mSolo2Test, "SoloForumDTwoSuiter", "Solo2B", "Playing Forum D two-suiters?"),
    Decision("SoloForumDTwoSuiter", &F::mSoloForumDTwoSuiterTest, "AnyForumDTwoSuiterBid", "Solo2B",
             "A two-suiter for a Forum D two-suited call?"),
    Leaf("AnyForumDTwoSuiterBid", &F::mAnyForumDTwoSuiterBid, "The Forum D call that shows the two suits"),
    Decision("Solo2B", &F::mSolo2BTest, "OrvikSoloSixCard", "Solo3",
             "A six-card unbid suit, or a five-card unbid suit to bid at the two level (the three level with 18 "
             "HCP)?"),
    Decision("Solo3", &F::mSolo3Test, "VOXANotrump", "Solo4",
             "Balanced with 16 HCP, stoppers in the opponents' suits and 1NT still to bid?"),
    Decision("Solo4", &F::mSolo4Test, "Solo5", "Pass", "Support for every unbid suit?"),
    Leaf("Solo5", &F::mSolo5, "Takeout double with the points the level asks (11, 15, 20), or pass"),
    Decision("OrvikSoloSixCard", &F::mOrvikSoloSixCardTest, "OrvikMakeSimpleOvercall", "OrvikSoloBidding2",
             "Worth an overcall in the long suit at its level?"),
    Leaf("OrvikMakeSimpleOvercall", &F::mOrvikMakeSimpleOvercall,
         "Takeout double with a three-suiter, game with a long suit and the tricks, else the cheapest bid in the long "
         "suit"),
    Decision("OrvikSoloBidding2", &F::mOrvikSoloBidding2Test, "OrvikMakeWeakJumpOvercall", "Solo4",
             "Weak jump overcalls, with a long unbid suit of good quality?"),
    Leaf("OrvikMakeWeakJumpOvercall", &F::mOrvikMakeWeakJumpOvercall,
         "A single or double jump in the long suit, or the cheapest bid with 11 HCP"),
    Decision("AlreadyBid0", &F::mAlreadyBid0Test, "AlreadyBid2C", "AlreadyBid0Old",
             "The player opened a strong 2C with weak twos?"),
    Leaf("AlreadyBid2C", &F::mAlreadyBid2C, "Notrump, the long suit, a major or a double after the strong 2C"),
    Decision("AlreadyBid0Old", &F::mAlreadyBid0OldTest, "Pass", "OrvikAlreadyBid1",
             "The player would declare and partner gave preference?"),
    Decision("OrvikAlreadyBid1", &F::mOrvikAlreadyBid1Test, "Pass", "AlreadyBid1",
             "The player has preempted, and no eight-card suit or opponents' game calls for more?"),
    Decision("AlreadyBid1", &F::mAlreadyBid1Test, "VOXANotrump", "VOXAAlreadyBid2",
             "Balanced with 19 HCP, stoppers in the opponents' suits and 2NT still to bid?"),
    Leaf("VOXANotrump", &F::mVOXANotrump, "The cheapest notrump bid"),
    Decision("VOXAAlreadyBid2", &F::mVOXAAlreadyBid2Test, "VOXADesperate", "AlreadyBid2",
             "The player's side would declare and the opponents passed: bid on rather than defend doubled?"),
    Leaf("VOXADesperate", &F::mVOXADesperate, "The judged call, else the longest usable suit, else notrump"),
    Decision("AlreadyBid2", &F::mAlreadyBid2Test, "OrvikSuitBid1", "SuitBid2",
             "Has the player shown four cards in a suit?"),
    Decision("OrvikSuitBid1", &F::mOrvikSuitBid1Test, "OrvikFiveFive", "OrvikFiveFour",
             "Five-five, with the higher suit bid?"),
    Decision("OrvikFiveFive", &F::mOrvikFiveFiveTest, "OrvikFiveFiveBid", "VOXASuitBid1",
             "The lower five-card suit unbid and still to bid low enough?"),
    Leaf("OrvikFiveFiveBid", &F::mOrvikFiveFiveBid, "The cheapest bid in the second five-card suit"),
    Decision("OrvikFiveFour", &F::mOrvikFiveFourTest, "OrvikFiveFourBid", "VOXASuitBid1",
             "A five-card suit bid, extra values and an unbid four-card suit to show cheaply?"),
    Leaf("OrvikFiveFourBid", &F::mOrvikFiveFourBid, "The four-card suit, with a jump when strong"),
    Decision("VOXASuitBid1", &F::mVOXASuitBid1Test, "FourCard", "SuitBid2",
             "An unbid second suit the playing tricks carry to its level?"),
    Leaf("FourCard", &F::mFourCard, "The second suit at the level the playing tricks allow"),
    Decision("SuitBid2", &F::mSuitBid2Test, "SoloSixCard", "OrvikPassoutCheck",
             "A six-card suit the opponents have not bid?"),
    Leaf("SoloSixCard", &F::mSoloSixCard, "The long suit at the level its playing tricks allow, or pass"),
    Decision("OrvikPassoutCheck", &F::mOrvikPassoutCheckTest, "OrvikPassout", "Pass",
             "In the pass-out seat against the opponents' bid?"),
    Decision("OrvikPassout", &F::mOrvikPassoutTest, "OrvikPassoutTwoLevel", "DoubleOrPass",
             "Can 2NT still be bid?"),
    Leaf("OrvikPassoutTwoLevel", &F::mOrvikPassoutTwoLevel,
         "Reopen with the long suit, a four-card suit or a double, or pass"),
    Decision("DoubleOrPass", &F::mDoubleOrPassTest, "Double", "Pass",
             "Extra values, shortness in their suit and support for the unbid suits?"),
    Decision("Passed1", &F::mPassed1Test, "Balancing1", "Passed2",
             "In the pass-out seat with the opponents at 2H or lower in a suit?"),
    Decision("Passed2", &F::mPassed2Test, "Double", "Passed3", "A takeout double?"),
    Decision("Passed3", &F::mPassed3Test, "SoloSixCard", "OrvikPassed4", "A six-card unbid suit?"),
    Decision("OrvikPassed4", &F::mOrvikPassed4Test, "1NT", "OrvikPassed5",
             "Sandwich 1NT: four cards in every unbid suit and a singleton?"),
    Decision("OrvikPassed5", &F::mOrvikPassed5Test, "AnyForumDTwoSuiterBid", "Pass",
             "A two-suiter for a Forum D two-suited call?"),
    Decision("Balancing1", &F::mBalancing1Test, "Pass", "Balancing2", "Four or more cards in their suit?"),
    Decision("Balancing2", &F::mBalancing2Test, "Balancing3", "Pass", "9 points or more?"),
    Decision("Balancing3", &F::mBalancing3Test, "FiveCardBalance", "Balancing4",
             "A five-card unbid suit to bid at the two level or lower?"),
    Leaf("FiveCardBalance", &F::mFiveCardBalance, "The cheapest bid in the five-card suit"),
    Decision("Balancing4", &F::mBalancing4Test, "Double", "BalancingCheckUnusual2NT",
             "Three cards in every unbid suit and four in every unbid major?"),
    Decision("BalancingCheckUnusual2NT", &F::mBalancingCheckUnusual2NTTest, "2NT", "Pass",
             "La Majeure: five-five in the two lowest unbid suits for 2NT?"),
    Decision("Flannery1", &F::mFlannery1Test, "FlanneryBid", "Pass",
             "12 points and a good minor, or both minors?"),
    Leaf("FlanneryBid", &F::mFlanneryBid, "Double with both minors, else three of the long minor"),
    CallLeaf("Pass", "Pass"),
    CallLeaf("Double", "Double"),
    CallLeaf("1NT", "Bid 1NT"),
    CallLeaf("2NT", "Bid 2NT"),
});

} // namespace

// constinit forces initialisation at compile time, so the tree is ready before any global object
// with a run-time constructor could ask for it.
constinit const CTreeOf<CSoloFlowchart> CSoloFlowchart::kTree{kSoloNodes};

void CSoloFlowchart::mPrepareNodes(const CChartContext&)
{
    // The leaf VOXADesperate prefers the judged call, so a value left over from an earlier walk
    // would be bid as if it belonged to this hand.
    m_judgedCall = NO_CALL;
}

int CSoloFlowchart::mCheapestLevel(const TStrain& strain) const
{
    // The level sets the price of a suit: mOrvikSoloSixCardTest picks its thresholds by it, and
    // the weak jump test adds it to the length it asks.
    return BID_LEVEL(mCheapest(strain));
}

bool CSoloFlowchart::mUnbidSuitsHold(int length) const
{
    // One short unbid suit is enough to fail. With no unbid suit left the loop finds nothing to
    // reject and the answer is true. Thirteen cards limit what can hold: a length of 5 is possible
    // with at most two unbid suits.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mIsUnbid(s) && m_suitLengths[s] < length)
            return false;
    return true;
}

bool CSoloFlowchart::mUnbidSuitUpTo(int length, const TCall& highest) const
{
    // Length and price must be met by the same suit. Calls compare by level and then strain, so a
    // limit of 2S admits each suit at the two level; five hearts over a 2S bid cost 3H and fail
    // that limit, but pass one of 3S.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mIsUnbid(s) && m_suitLengths[s] >= length && mCheapest(s) <= highest)
            return true;
    return false;
}

int CSoloFlowchart::mSingletonHonourPoints() const
{
    // These points are taken off again in mOrvikSoloSixCardTest, because a bare honour may fall
    // under a higher one. A lone king and a lone queen give 3 + 2 = 5; a lone ace is left out
    // since it wins its trick anyway.
    int points = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_suitLengths[s] == 1 && (m_holdings[s] & ACE) == 0)
            points += m_hcpBySuit[s];
    return points;
}

TStrain CSoloFlowchart::mLastBidStrain() const
{
    // Passes and doubles have no strain, hence -1. Check for it, and for NOTRUMP, before using the
    // result as a suit index.
    return IsBid(m_lastBid) ? BID_STRAIN(m_lastBid) : -1;
}

void CSoloFlowchart::mFindUnbidPair(TSuit& first, TSuit& second) const
{
    // The loop runs upwards, so first is the lower suit. With fewer than two unbid suits second
    // stays -1, and with none both do. With three, second is overwritten and ends as the highest.
    first = -1;
    second = -1;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (!mIsUnbid(s))
            continue;
        if (first < 0)
            first = s;
        else
            second = s;
    }
}

bool CSoloFlowchart::mIsStrongClubOneDiamond() const
{
    // Counting back from the latest call, odd distances are the opponents and even ones the
    // player's own side. Distance 5 for 1C is therefore the right-hand opponent, and distance 7
    // the left-hand one. The call at distance 1, and in the longer auction also that at 3, may be
    // anything.
    const TCall oneClub = BID(1, CLUBS);
    const TCall oneDiamond = BID(1, DIAMONDS);
    if (m_callBack5 == oneClub && m_callBack4 == PASS && m_callBack3 == oneDiamond && m_callBack2 == PASS)
        return true;
    // The seven-call window checks its own length; the five-call one above relies on the caller
    // having checked for five calls.
    return m_numberOfCalls >= 7 && m_callBack7 == oneClub && m_callBack6 == PASS && m_callBack5 == oneDiamond &&
           m_callBack4 == PASS && m_callBack2 == PASS;
}

// The opponents play a strong club and opened it on the player's left or
// right; the player has passed 1C and 1D, or partner passed 1D.
bool CSoloFlowchart::mRootNodeTest(const CChartContext&)
{
    const CConventionSettings& theirs = mTheirSystem();
    if (!theirs.mIsMoscito() && !theirs.mIsPrecision())
        return false;
    return m_numberOfCalls >= 5 && mIsStrongClubOneDiamond();
}

bool CSoloFlowchart::mFlanneryCheckTest(const CChartContext&)
{
    return mOpponentsFlannery();
}

bool CSoloFlowchart::mOldRootNodeTest(const CChartContext&)
{
    // A position of 0 is a real one, so the comparison must include it.
    return mFirstOwnCallPosition() >= 0;
}

bool CSoloFlowchart::mSolo1Test(const CChartContext&)
{
    // The previous turn lies four calls back. With four calls made the player has had a turn, and
    // as OldRootNode found no own call, it was a pass; with three or fewer this is the first turn.
    return m_numberOfCalls >= 4;
}

// La Majeure's strong cue bid: a one-level suit on the right, and either a
// good six-card holding in it (a strong single-suiter) or five cards in
// every unbid suit (a two-suiter).
bool CSoloFlowchart::mCheckLM5eCuebidOr2NTTest(const CChartContext&)
{
    if (!mSystem().mIsLaMajeure() || m_totalPoints < 14)
        return false;
    // This also turns away a pass or double on the right, so the strain read next is that of a
    // real suit.
    if (m_callBack1 < BID(1, CLUBS) || m_callBack1 > BID(1, SPADES))
        return false;
    const TSuit theirs = BID_STRAIN(m_callBack1);
    // A holding such as A-Q sixth just reaches the 6 HCP. The second half needs two suits bid:
    // after 1D-Pass-1S it asks five hearts and five clubs.
    return (m_hcpBySuit[theirs] >= 6 && m_suitLengths[theirs] >= 6) || mUnbidSuitsHold(5);
}

bool CSoloFlowchart::mSolo2Test(const CChartContext&)
{
    return mSystem().mIsForumDTwoSuiters();
}

bool CSoloFlowchart::mSoloForumDTwoSuiterTest(const CChartContext&)
{
    // With false, exactly six-four in the two unbid suits is not enough; five-five is asked.
    return mIsForumDTwoSuiter(false);
}

// The two-suiter test of the Forum D two-suited calls. The opponents' last
// two calls decide which two suits a call can show.
bool CSoloFlowchart::mIsForumDTwoSuiter(bool passedOut) const
{
    // The call three back is the left-hand opponent's. It must be a bid, because its strain is
    // compared with the right-hand opponent's further down.
    if (m_callCodeBack3 != 1 || !IsBid(m_callBack3))
        return false;
    // The value -1 stands for no bid on the right. The conditions below test the range of the
    // call, or right >= 0, before right serves as an index.
    const TStrain right = IsBid(m_callBack1) ? BID_STRAIN(m_callBack1) : -1;
    // A strong hand with six cards of the right-hand opponent's suit.
    if (m_callBack1 >= BID(1, CLUBS) && m_callBack1 <= BID(1, SPADES) && m_suitLengths[right] >= 6 &&
        m_totalPoints >= 11 && m_hcpBySuit[right] >= 5 && m_honourCounts[right] >= 3)
        return true;
    // The floor for the two-suited hands: 3 points, or 5 when vulnerable. The strong single-suiter
    // has been accepted before this.
    if (m_totalPoints < 3 || (m_weVulnerable && m_totalPoints < 5))
        return false;
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    // The opponents have bid two different suits: the other two.
    if (m_callBack1 >= BID(1, HEARTS) && m_callBack1 <= BID(2, SPADES) && m_callBack1 != BID(1, NOTRUMP) &&
        right != BID_STRAIN(m_callBack3)) {
        TSuit first;
        TSuit second;
        mFindUnbidPair(first, second);
        // Without a second unbid suit, second is -1 and must not reach the array lookups below.
        // After 1D-Pass-1S the pair is clubs and hearts.
        if (second < 0)
            return false;
        // Only this shape is added: six cards in the lower suit and four in the higher, not the
        // reverse.
        if (passedOut && m_suitLengths[first] == 6 && m_suitLengths[second] == 4)
            return true;
        return m_suitLengths[first] >= 5 && m_suitLengths[second] >= 5;
    }
    // 1D lies below the 1H where the two-suit range above starts, so it needs its own case. A hand
    // with 10 points or more is refused here and tries no later case.
    if (m_openingBid == BID(1, CLUBS) && m_callBack1 == BID(1, DIAMONDS))
        return m_totalPoints < 10 && hearts >= 5 && spades >= 5;
    if (m_callCodeBack1 == 3 && m_lowestLegalBids[NOTRUMP] <= BID(2, NOTRUMP) && right >= 0) {
        // A raise of the opening.
        if (right == CLUBS || right == DIAMONDS) {
            // Hearts are needed in both combinations: spades with the other minor do not qualify.
            const int otherMinor = right == CLUBS ? diamonds : clubs;
            return (spades >= 5 && hearts >= 5) || (otherMinor >= 5 && hearts >= 5);
        }
        if (right == HEARTS || right == SPADES) {
            // After a raise of hearts, five spades with either five-card minor will do, or
            // five-five in the minors.
            const int otherMajor = right == HEARTS ? spades : hearts;
            return (otherMajor >= 5 && (clubs >= 5 || diamonds >= 5)) || (clubs >= 5 && diamonds >= 5);
        }
        return false;
    }
    if (m_callBack1 == BID(1, NOTRUMP)) {
        if (m_openingBid < BID(1, HEARTS))
            return spades >= 5 && hearts >= 5;
        // The latest bid is 1NT, so an opening that is not below 1H can only be 1H or 1S, and the
        // other major is well defined.
        const int otherMajor = BID_STRAIN(m_openingBid) == HEARTS ? spades : hearts;
        return otherMajor >= 5 && (clubs >= 5 || diamonds >= 5);
    }
    return false;
}

bool CSoloFlowchart::mSolo2BTest(const CChartContext&)
{
    // A limit of 7NT lets a six-card suit count at whatever level it can still be bid. Strength is
    // left to OrvikSoloSixCard. A yes bypasses Solo3, so a balanced 16 HCP with five spades over a
    // 1D opening is considered for an overcall and not for 1NT.
    return mUnbidSuitUpTo(6, BID(7, NOTRUMP)) || mUnbidSuitUpTo(5, BID(2, SPADES)) ||
           (m_hcp >= 18 && mUnbidSuitUpTo(5, BID(3, SPADES)));
}

// A strong notrump overcall: balanced enough, the opponents' suits
// stopped, and 1NT still to bid (unless 1NT is the sandwich).
bool CSoloFlowchart::mSolo3Test(const CChartContext&)
{
    if (m_lowestLegalBid > BID(2, NOTRUMP) || m_shortestLength < 2)
        return false;
    // Here 1NT is kept for its conventional meaning, which OrvikPassed4 uses for a shapely hand.
    if (mSystem().mIsSandwichNotrumpOn() && m_lowestLegalBid <= BID(1, NOTRUMP))
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_opponentBidSuits[s] && m_stoppers[s] < 2)
            return false;
    // There is no upper limit on the strength, and once the cheapest legal bid is 2C or higher the
    // answer is no.
    return m_hcp >= 16 && m_lowestLegalBid <= BID(1, NOTRUMP);
}

// Support for a takeout double: three cards in each of three unbid suits,
// four in each of two.
bool CSoloFlowchart::mSolo4Test(const CChartContext&)
{
    // After a 1H opening 3-3-3 in the others is enough; after 1D-Pass-1S it takes four hearts and
    // four clubs. With four suits unbid, four cards in each would need 16, so the answer is no.
    return mUnbidSuitsHold(mUnbidCount() == 3 ? 3 : 4);
}

// Whether the long suit is worth an overcall at the level it must be bid:
// playing tricks or high cards by the level, as bold as the partnership's
// overcalling riskiness.
bool CSoloFlowchart::mOrvikSoloSixCardTest(const CChartContext&)
{
    // Solo2B may have said yes for another suit. Only the longest suit is judged here, and when
    // the opponents have bid it the hand moves on to the weak jump test.
    const TSuit suit = m_longestSuit;
    if (!mIsUnbid(suit))
        return false;
    // A three-suiter too strong to pass: it doubles (OrvikMakeSimpleOvercall).
    if (mUnbidSuitsHold(4) && m_lastBid <= BID(2, SPADES) && m_longerMajorLength <= 4 &&
        m_hcp > BID_LEVEL(m_lastBid) + 8 && m_longestLength <= 5)
        return true;
    const int level = mCheapestLevel(suit);
    const int riskiness = mRiskiness();
    // With 12 HCP including a lone king and a riskiness of 1, this gives 12 + 1 - 3 = 10: enough
    // for the one level, which asks level + 9 = 10, but not for the two level, which asks 11.
    const int highCards = m_hcp + riskiness - mSingletonHonourPoints();
    const int length = m_longestLength;
    const int honours = m_honourCounts[suit];
    if (level <= 2) {
        // The flag matters only to the five-card test below; longer suits and the total-points
        // fallback ignore it.
        bool fiveCardSuitWillDo = true;
        // Tricks are stored doubled to keep halves in whole numbers, so 10 means five playing
        // tricks in the suit.
        if (m_openingBid == BID(2, CLUBS) && !mTheirSystem().mIsPrecision() && m_playingTricksX2BySuit[suit] < 10) {
            fiveCardSuitWillDo = false;
        } else if (m_shortestLength >= 2) {
            // A balanced hand does not overcall a five-card suit once
            // notrump has been bid.
            for (int i = 0; i < m_numberOfCalls; ++i)
                if (IsBid(m_auction[i]) && BID_STRAIN(m_auction[i]) == NOTRUMP)
                    fiveCardSuitWillDo = false;
        }
        if (length >= 6 && m_playingTricksX2BySuit[suit] >= 9 && m_hcp >= 8)
            return true;
        if (length >= 6 && m_holdings[suit] >= QUEEN && highCards >= level + 9)
            return true;
        if (length == 5 && honours >= 2 && highCards >= level + 9 && fiveCardSuitWillDo)
            return true;
        // The last resort at a low level asks nothing of the suit beyond its being the longest and
        // unbid.
        return m_totalPoints + riskiness >= 15;
    }
    if (level == 3) {
        // Any one alternative is enough. Six cards need 6.5 playing tricks in all, or 5.5 when not
        // vulnerable, unless the suit or the points make up for it; a five-card suit needs three
        // honours and 18 points with riskiness.
        return (length >= 6 && m_playingTricksX2 >= 13) || (!m_weVulnerable && length >= 6 && m_playingTricksX2 >= 11) ||
               (length >= 6 && m_playingTricksX2BySuit[suit] >= 10) || (length >= 7 && honours >= 2 && highCards >= 10) ||
               (length >= 6 && (honours >= 3 || m_hcpBySuit[suit] >= 5) && highCards >= 12) ||
               (length >= 6 && m_totalPoints + riskiness >= 16) ||
               (length == 5 && honours >= 3 && m_totalPoints + riskiness >= 18);
    }
    if (level == 4) {
        // Five-card suits drop out at this level. Seven cards with 4.5 tricks in the suit need 7.5
        // in all, or 6.5 when not vulnerable.
        return (length >= 7 && m_playingTricksX2BySuit[suit] >= 9 && m_playingTricksX2 >= 15) ||
               (length >= 7 && m_playingTricksX2BySuit[suit] >= 9 && !m_weVulnerable && m_playingTricksX2 >= 13) ||
               (length >= 6 && honours >= 3 && highCards >= 17) || (length >= 6 && m_totalPoints + riskiness >= 20);
    }
    return false;
}

bool CSoloFlowchart::mOrvikSoloBidding2Test(const CChartContext&)
{
    const TSuit suit = m_longestSuit;
    if (!mSystem().mIsWeakJumpOvercallsOn())
        return false;
    // The suit must be longer as the jump gets higher: six cards when it could be bid at the one
    // level, seven at the two level.
    if (m_longestLength < mCheapestLevel(suit) + 5 || !mIsUnbid(suit))
        return false;
    const int honours = m_honourCounts[suit];
    if (honours < 2 || m_totalPoints < 7)
        return false;
    // With just two honours K-J, 4 HCP, passes and Q-J, 3 HCP, does not.
    if (honours == 2 && m_hcpBySuit[suit] < 4)
        return false;
    // Vulnerable, two honours must be as good as A-Q; K-Q, with 5 HCP, is too little.
    return !m_weVulnerable || honours >= 3 || m_hcpBySuit[suit] >= 6;
}

bool CSoloFlowchart::mFlannery1Test(const CChartContext&)
{
    if (m_totalPoints < 12)
        return false;
    // Flannery shows both majors, so only the minors are searched for a suit of the player's own.
    for (TSuit s = CLUBS; s <= DIAMONDS; ++s) {
        const int length = m_suitLengths[s];
        // A five-card suit needs 3 HCP with its two honours, so Q-J fifth just qualifies; a sixth
        // card removes the HCP demand.
        if (length == 5 && m_honourCounts[s] >= 2 && m_hcpBySuit[s] >= 3)
            return true;
        if (length >= 6 && m_honourCounts[s] >= 2)
            return true;
    }
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    // Nine cards together mean at least five-four: four-four makes 8 and fails.
    return clubs >= 4 && diamonds >= 4 && clubs + diamonds >= 9;
}
