/*
 * Picks a bridge call by walking a table of yes-or-no questions from the root down to a leaf that
 * returns the call, or into the slam chart. mPrepareNodes settles the trump suit and the own long
 * suit first, and the tests and leaves further down read these two members and do not recompute
 * them. Leaves rely on the tests before them for legality and for a suit being present, so a leaf
 * given a new route needs the same conditions there. Point limits and lengths have counterparts in
 * mInterpretCall, which reads the same calls back, so the two sides have to change together.
 */
#include "flowcharts/Forced/Forced.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constructive.h"
#include "model/Call.h"

#include <algorithm>

// The tree: the weak-two structure, the two-over-one raise, an agreed major
// or minor, notrump, own long suits, new suits, delayed support, the fourth
// suit and a last resort.
namespace {

using F = CForcedFlowchart;

// In a Decision the first target is taken when the test holds and the second when it fails;
// targets are found by node name. Several nodes have more than one parent: GamePossible1 and
// SignOff serve agreed majors and minors alike, Rebid1 serves long majors from C3 and long minors
// from C5, and SuitsStopped serves both C3AndAHalf and C4. A change to one of them affects every
// route into it.
constexpr auto kForcedNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "Orvik2CSequence", "OrvikCheck1MWithSupport",
             "Weak twos: partner opened 2C and 2D followed?"),
    Decision("Orvik2CSequence", &F::mOrvik2CSequenceTest, "Orvik2CSequenceResponderRebid", "OldRoot",
             "Partner rebid 2H or 2S over the own 2D?"),
    Decision("Orvik2CSequenceResponderRebid", &F::mOrvik2CSequenceResponderRebidTest,
             "Orvik2CSequenceResponderRebidWithFit", "Orvik2CSequenceResponderRebidWithoutFit",
             "Eight cards together in partner's major?"),
    Leaf("Orvik2CSequenceResponderRebidWithFit", &F::mOrvik2CSequenceResponderRebidWithFit,
         "4NT with slam values, else three or four of the major"),
    Leaf("Orvik2CSequenceResponderRebidWithoutFit", &F::mOrvik2CSequenceResponderRebidWithoutFit,
         "3C negative, a five-card suit, or 2NT"),
    Decision("OldRoot", &F::mOldRootTest, "MajorFit1", "CheckMinorSlamC1", "A major agreed?"),
    Decision("MajorFit1", &F::mMajorFit1Test, "MajorGame1", "MajorFit2", "26 points together?"),
    Decision("MajorGame1", &F::mMajorGame1Test, "SlamFlowchart", "BidMajorGame", "32 points together?"),
    Link<CSlamFlowchart>("SlamFlowchart", "The slam chart decides"),
    Leaf("BidMajorGame", &F::mBidMajorGame, "Game in the major"),
    Decision("MajorFit2", &F::mMajorFit2Test, "GamePossible1", "SignOff", "Could there be 26 points together?"),
    Decision("GamePossible1", &F::mGamePossible1Test, "ThreeLevelRaise", "SignOff", "Enough to invite?"),
    Leaf("ThreeLevelRaise", &F::mThreeLevelRaise, "Invite in the agreed suit"),
    Leaf("SignOff", &F::mSignOff, "The cheapest bid in the agreed suit"),
    Decision("CheckMinorSlamC1", &F::mCheckMinorSlamC1Test, "SlamFlowchart", "VOXAC1",
             "32 points together, with a seven-card minor or an agreed suit?"),
    Decision("VOXAC1", &F::mVOXAC1Test, "VOXA2NT", "C1", "A fit for partner's two-suiter?"),
    Leaf("VOXA2NT", &F::mVOXA2NT, "The better fit of partner's two suits"),
    Decision("C1", &F::mC1Test, "UnbidFiveCard1", "C2", "An unbid five-card suit?"),
    Decision("UnbidFiveCard1", &F::mUnbidFiveCard1Test, "UnbidFiveCard2", "C2", "Room to show it?"),
    Leaf("UnbidFiveCard2", &F::mUnbidFiveCard2, "The highest unbid five-card suit, else 3NT"),
    Decision("C2", &F::mC2Test, "DelayedSupport", "C3", "Three-card support for partner's four-card major?"),
    Leaf("DelayedSupport", &F::mDelayedSupport, "Delayed support for the major"),
    Decision("C3", &F::mC3Test, "Rebid1", "C3AndAHalf", "No minor fit, and a long own major?"),
    Decision("Rebid1", &F::mRebid1Test, "Rebid2", "Rebid3", "Seven cards and 26 points together?"),
    Leaf("Rebid2", &F::mRebid2, "Game in the long suit"),
    Decision("Rebid3", &F::mRebid3Test, "Rebid4", "Rebid5", "25 points together and room for a jump?"),
    Leaf("Rebid4", &F::mRebid4, "Three of the long suit"),
    Leaf("Rebid5", &F::mRebid5, "The cheapest bid in the long suit"),
    Decision("C3AndAHalf", &F::mC3AndAHalfTest, "SuitsStopped", "C4", "Has partner bid notrump?"),
    Leaf("SuitsStopped", &F::mSuitsStopped, "Notrump at the level of the combined points"),
    Decision("C4", &F::mC4Test, "SuitsStopped", "C5", "Are the open suits stopped?"),
    Decision("C5", &F::mC5Test, "Rebid1", "CheckUnbidFourCard", "A long own minor?"),
    Decision("CheckUnbidFourCard", &F::mCheckUnbidFourCardTest, "UnbidFourCard1", "FindABid",
             "An unbid four-card suit?"),
    Decision("UnbidFourCard1", &F::mUnbidFourCard1Test, "UnbidFourCard2", "UnbidFourCard3",
             "One to bid at the two level?"),
    Leaf("UnbidFourCard2", &F::mUnbidFourCard2, "The highest unbid four-card suit"),
    Decision("UnbidFourCard3", &F::mUnbidFourCard3Test, "UnbidFourCard9", "FindABid", "Room to show it?"),
    Leaf("UnbidFourCard9", &F::mUnbidFourCard9, "The next unbid four-card suit, else 3NT"),
    Decision("FindABid", &F::mFindABidTest, "MinorFit1", "C7", "A minor agreed?"),
    Decision("MinorFit1", &F::mMinorFit1Test, "MinorGame1", "MinorFit2", "Game in the minor?"),
    Decision("MinorGame1", &F::mMinorGame1Test, "SlamFlowchart", "BidMinorGame", "32 points together?"),
    Leaf("BidMinorGame", &F::mBidMinorGame, "Five of the minor, or a control ask"),
    Decision("MinorFit2", &F::mMinorFit2Test, "GamePossible1", "SignOff", "Could there be 28 points together?"),
    Decision("C7", &F::mC7Test, "FourthSuit1", "Desperate", "Only the fourth suit unbid?"),
    Decision("FourthSuit1", &F::mFourthSuit1Test, "FourthSuit2", "Desperate",
             "A stopper in the fourth minor and the points for it?"),
    Leaf("FourthSuit2", &F::mFourthSuit2, "The fourth minor"),
    Leaf("Desperate", &F::mDesperate, "Notrump, a long suit, or the cheapest notrump"),
    Decision("OrvikCheck1MWithSupport", &F::mOrvikCheck1MWithSupportTest, "Orvik1MWithSupport", "OldRoot",
             "Two over one: support for opener's major?"),
    Leaf("Orvik1MWithSupport", &F::mOrvik1MWithSupport, "The cheapest bid in opener's major"),
});

// Lies past the four suits, so a "<= SPADES" check rejects it. It must be ruled out before it is
// used as an index into a per-suit array.
constexpr TSuit kNone = 5;

// Pairs major with major and minor with minor. The default branch also turns kNone into clubs, so
// the caller checks for kNone first.
TSuit OtherOfKind(TSuit suit)
{
    switch (suit) {
    case HEARTS:
        return SPADES;
    case SPADES:
        return HEARTS;
    case CLUBS:
        return DIAMONDS;
    default:
        return CLUBS;
    }
}

} // namespace

// constinit has the tree built at compile time, so it does not depend on the order in which static
// objects are initialised.
constinit const CTreeOf<CForcedFlowchart> CForcedFlowchart::kTree{kForcedNodes};

// Has to run before the first test is asked. The trump suit is sought in falling order of
// certainty: a major fit known from the bidding, a major fit counting the actual hand, then the
// same two steps for the minors. Each step runs only if the earlier ones found nothing, so an
// eight-card major beats a longer minor.
void CForcedFlowchart::mPrepareNodes(const CChartContext&)
{
    auto sl = [this](TSuit s) { return m_shownPartnershipLengths[s].m_min; };
    auto pl = [this](TSuit s) { return m_partnershipLengths[s].m_min; };
    const bool negative = mNegativeDoubleOfMinor();
    m_trumpSuit = kNone;
    // Spades win a tie between shown fits: with eight cards shown in both majors the strict
    // comparison for hearts fails.
    if (sl(SPADES) >= 8)
        m_trumpSuit = SPADES;
    if (sl(HEARTS) >= 8 && sl(HEARTS) > sl(SPADES))
        m_trumpSuit = HEARTS;
    // Here the actual hand counts, and hearts win the ties. After partner's negative double of a
    // minor four cards in a major are enough, even if the partnership length is not yet known to
    // be eight.
    if (m_trumpSuit == kNone) {
        if (pl(SPADES) >= 8)
            m_trumpSuit = SPADES;
        if (negative && m_suitLengths[SPADES] >= 4)
            m_trumpSuit = SPADES;
        if (pl(HEARTS) >= 8 && pl(HEARTS) >= pl(SPADES))
            m_trumpSuit = HEARTS;
        if (negative && m_suitLengths[HEARTS] >= 4 && m_suitLengths[HEARTS] >= m_suitLengths[SPADES])
            m_trumpSuit = HEARTS;
    }
    // Between the minors diamonds win a tie in both steps, as clubs must be strictly longer.
    if (m_trumpSuit == kNone) {
        if (sl(DIAMONDS) >= 8)
            m_trumpSuit = DIAMONDS;
        if (sl(CLUBS) >= 8 && sl(CLUBS) > sl(DIAMONDS))
            m_trumpSuit = CLUBS;
    }
    if (m_trumpSuit == kNone) {
        if (pl(DIAMONDS) >= 8)
            m_trumpSuit = DIAMONDS;
        if (pl(CLUBS) >= 8 && pl(CLUBS) > pl(DIAMONDS))
            m_trumpSuit = CLUBS;
    }
    // A trump suit in which the opponents have shown four cards is given up for the other suit of
    // its kind, provided that one is at least as long together and not also theirs. Otherwise the
    // first choice stands.
    if (m_trumpSuit != kNone && mOpponentsShown(m_trumpSuit) >= 4) {
        const TSuit other = OtherOfKind(m_trumpSuit);
        if (pl(other) >= pl(m_trumpSuit) && mOpponentsShown(other) < 4)
            m_trumpSuit = other;
    }

    // The long suit needs six cards in hand and at least three already shown by the own bidding.
    // Majors come before minors, hearts before spades and clubs before diamonds; the early returns
    // keep the first match.
    m_ownLongSuit = kNone;
    for (TSuit s : {HEARTS, SPADES}) {
        const int shown = m_ownShownLengths[s].m_min;
        if (shown >= 3 && m_suitLengths[s] >= 6 && m_suitLengths[s] >= shown) {
            m_ownLongSuit = s;
            return;
        }
    }
    for (TSuit s : {CLUBS, DIAMONDS})
        if (m_ownShownLengths[s].m_min >= 3 && m_suitLengths[s] >= 6) {
            m_ownLongSuit = s;
            return;
        }
}

// 2C (weak twos, not Precision) and a 2D two calls after it, not among the
// last two calls.
bool CForcedFlowchart::mRootNodeTest(const CChartContext&)
{
    if (!mSystem().mIsWeakTwos() || mSystem().mIsPrecision() || m_openingBid != BID(2, CLUBS))
        return false;
    for (int i = 0; i < m_numberOfCalls; ++i) {
        if (m_auction[i] != BID(2, CLUBS))
            continue;
        // Also keeps the read of m_auction[i + 2] inside the calls made so far.
        if (i >= m_numberOfCalls - 2)
            return false;
        return m_auction[i + 2] == BID(2, DIAMONDS);
    }
    return false;
}

// Calls are counted back from the present turn: four back is the own last call, two back
// partner's, one back the right-hand opponent's. After 2C, pass, 2D, pass, 2H, pass the test
// holds. A bid by that opponent sends the hand to the general rules, while a double does not.
bool CForcedFlowchart::mOrvik2CSequenceTest(const CChartContext&)
{
    return m_callBack4 == BID(2, DIAMONDS) && (m_callBack2 == BID(2, HEARTS) || m_callBack2 == BID(2, SPADES)) &&
           !IsBid(m_callBack1);
}

// The fit must be in the major partner has just bid; eight cards in the other major do not count.
bool CForcedFlowchart::mOrvik2CSequenceResponderRebidTest(const CChartContext&)
{
    for (TSuit s : {HEARTS, SPADES})
        if (m_partnershipLengths[s].m_min >= 8 && m_callBack2 == BID(2, s))
            return true;
    return false;
}

// Four of the major is the weakest raise, not the strongest: it is left for hands with at most 5
// total points, at most 4 HCP and no ace. mInterpretWeakTwoStructure reads it that way, with every
// ace denied, so the ace loop has to come before the last return.
TCall CForcedFlowchart::mOrvik2CSequenceResponderRebidWithFit(const CChartContext&)
{
    const TSuit major = BID_STRAIN(m_callBack2);
    if (m_partnershipPoints.m_min >= 32)
        return BID(4, NOTRUMP);
    if (m_totalPoints >= 6 || m_hcp >= 5)
        return BID(3, major);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if ((m_holdings[s] & ACE) != 0)
            return BID(3, major);
    return BID(4, major);
}

// The order matters: 3C with 3 total points or fewer comes before any suit is shown, and a
// five-card major comes before diamonds. Later tests can count on the earlier ones having failed,
// so from the 4C test on the hand has at least 6 total points.
TCall CForcedFlowchart::mOrvik2CSequenceResponderRebidWithoutFit(const CChartContext&)
{
    if (m_totalPoints <= 3)
        return BID(3, CLUBS);
    if (m_longerMajorLength >= 5 && m_unbidSuits[m_longerMajor])
        return mLowest(m_longerMajor);
    if (m_suitLengths[DIAMONDS] >= 5)
        return BID(3, DIAMONDS);
    if (m_hcp >= 4 && m_shortestLength >= 2 && m_longestLength <= 6)
        return BID(2, NOTRUMP);
    if (m_totalPoints <= 5)
        return BID(3, CLUBS);
    if (m_suitLengths[CLUBS] >= 7 && m_shortestLength < 2)
        return BID(4, CLUBS);
    // Clubs are left out of the loop and partner's suits are skipped, so shortness in those does
    // not stop 2NT. A singleton or void in another suit falls back on 3C.
    for (TSuit s = DIAMONDS; s <= SPADES; ++s)
        if (!m_partnerBidSuits[s] && m_suitLengths[s] < 2)
            return BID(3, CLUBS);
    return BID(2, NOTRUMP);
}

bool CForcedFlowchart::mOldRootTest(const CChartContext&)
{
    return m_trumpSuit == HEARTS || m_trumpSuit == SPADES;
}

bool CForcedFlowchart::mMajorFit1Test(const CChartContext&)
{
    return m_partnershipPoints.m_min >= 26;
}

bool CForcedFlowchart::mMajorGame1Test(const CChartContext&)
{
    return m_partnershipPoints.m_min >= 32;
}

// Passes when partner has already bid game or more in the trump suit. When the opponents have gone
// past four of the major the cheapest bid takes over: over their 4S a heart fit bids 5H.
TCall CForcedFlowchart::mBidMajorGame(const CChartContext&)
{
    const TSuit t = m_trumpSuit;
    if (IsBid(m_callBack2) && BID_STRAIN(m_callBack2) == t && BID_LEVEL(m_callBack2) >= 4)
        return PASS;
    return BID(4, t) < mLowest(t) ? mLowest(t) : BID(4, t);
}

// Asked only once the minimum has fallen short of 26, so it uses the maximum: if even that does
// not reach 26, the hand signs off without weighing an invitation.
bool CForcedFlowchart::mMajorFit2Test(const CChartContext&)
{
    return m_partnershipPoints.m_max >= 26;
}

// Revalues the hand against the suit the left-hand opponent bid at his last turn. Without a suit
// bid there no suit matches g, and only the general deductions for short honours and the extra
// point for a six-card suit apply.
int CForcedFlowchart::mAdjustedPoints() const
{
    int points = m_totalPoints;
    const int g = IsBid(m_callBack3) ? BID_STRAIN(m_callBack3) : kNone;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int h = m_holdings[s];
        const bool ace = (h & ACE) != 0;
        const bool king = (h & KING) != 0;
        const bool queen = (h & QUEEN) != 0;
        const bool jack = (h & JACK) != 0;
        const int length = m_suitLengths[s];
        if (s == g) {
            // Deductions in the opponent's suit add up. King and queen doubleton lose 2 for the
            // king without the ace and 1 more for the queen, 3 in all; ace and queen in three
            // cards lose only 1.
            if (king && !ace)
                points -= 2;
            if (queen) {
                if (ace)
                    points -= length == 2 ? 2 : 1;
                else if (king)
                    points -= length == 2 ? 1 : 0;
                else
                    points -= 2;
            }
            if (jack)
                points -= 1;
            continue;
        }
        // Outside that suit only honours with too little length lose value: a bare king, queen or
        // jack costs 1, as does king-queen or queen-jack doubleton. A bare ace keeps its full
        // value.
        if (length == 1)
            points -= int(king) + int(queen) + int(jack);
        if (length == 2 && king && queen)
            points -= 1;
        if (length == 2 && queen && jack)
            points -= 1;
    }
    if (m_longestLength >= 6)
        points += 1;
    return points;
}

// Opposite a negative double, with the major still free at the one level, the own hand decides
// alone: 16 HCP, or 16 points after mAdjustedPoints. Elsewhere the two hands need a combined
// minimum of 23.
bool CForcedFlowchart::mGamePossible1Test(const CChartContext&)
{
    const TSuit t = m_trumpSuit;
    if (m_callCodeBack2 == MC_NEGATIVE_DOUBLE && mLowest(t) < BID(1, NOTRUMP) && m_unbidSuits[t])
        return m_hcp >= 16 || mAdjustedPoints() >= 16;
    return m_partnershipPoints.m_min >= 23;
}

TCall CForcedFlowchart::mThreeLevelRaise(const CChartContext&)
{
    const TSuit t = m_trumpSuit;
    // With one of the suit still legal, two of it is already the jump that invites; three needs a
    // combined minimum of 25.
    if (m_callCodeBack2 == MC_NEGATIVE_DOUBLE && m_unbidSuits[t] && mLegal(BID(1, t)))
        return m_partnershipPoints.m_min >= 25 ? BID(3, t) : BID(2, t);
    // When the three level is gone the raise moves up a step. A major stops at four and then
    // passes, while a minor may go on to five.
    if (mLegal(BID(3, t)))
        return BID(3, t);
    if (mLegal(BID(4, t)))
        return BID(4, t);
    if (t == HEARTS || t == SPADES)
        return PASS;
    return mLegal(BID(5, t)) ? BID(5, t) : PASS;
}

TCall CForcedFlowchart::mSignOff(const CChartContext&)
{
    return mLowest(m_trumpSuit);
}

// Majors have left the path at OldRoot, so a trump suit here is a minor. A seven-card minor in
// hand will do without an agreed suit.
bool CForcedFlowchart::mCheckMinorSlamC1Test(const CChartContext&)
{
    return m_partnershipPoints.m_min >= 32 &&
           (m_suitLengths[CLUBS] >= 7 || m_suitLengths[DIAMONDS] >= 7 || m_trumpSuit != kNone);
}

// The three loops rank the choices after partner's unusual notrump: three-card support for a
// five-card suit of his comes first, then an own unbid six-card suit, which turns the fit down,
// and only then support on two cards.
bool CForcedFlowchart::mVOXAC1Test(const CChartContext&)
{
    if (m_callCodeBack2 != MC_UNUSUAL_NOTRUMP || IsBid(m_callBack1))
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mPartnerShown(s) >= 5 && m_suitLengths[s] >= 3)
            return true;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 6)
            return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mPartnerShown(s) >= 5 && m_suitLengths[s] >= 2)
            return true;
    return false;
}

TCall CForcedFlowchart::mVOXA2NT(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (mPartnerShown(s) < 5 || m_suitLengths[s] < 3)
            continue;
        // A higher suit replaces the first one only if it is strictly longer together. With
        // partner 5-5 in the minors and three clubs and four diamonds in hand, diamonds win by
        // nine cards to eight; at 3-3 clubs stay.
        for (TSuit t = s + 1; t <= SPADES; ++t)
            if (mPartnerShown(t) + m_suitLengths[t] > mPartnerShown(s) + m_suitLengths[s] && mPartnerShown(t) >= 4)
                return mLowest(t);
        return mLowest(s);
    }
    // Three cards opposite a four-card suit are tried before two opposite a five-card suit. Within
    // each pass the suit with the most own HCP is taken, and the lower suit on a tie.
    for (const auto& [partnerMin, ownMin] : {std::pair{4, 3}, std::pair{5, 2}}) {
        TSuit best = kNone;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (mPartnerShown(s) >= partnerMin && m_suitLengths[s] >= ownMin &&
                (best == kNone || m_hcpBySuit[s] > m_hcpBySuit[best]))
                best = s;
        if (best != kNone)
            return mLowest(best);
    }
    return mLowest(NOTRUMP);
}

// The only unbid minor bid at its cheapest level is the fourth suit, which
// forces (to game from the three level); a hand without the points for it
// does not show its length there.
bool CForcedFlowchart::mFourthSuitWithoutValues(TSuit suit)
{
    const TCall cheapest = mLowest(suit);
    // The zero test comes first, because a suit that can no longer be bid has no call to look up
    // in m_callValues.
    if (cheapest == 0 || m_callValues[cheapest] != MC_FOURTH_SUIT)
        return false;
    // These are the limits mInterpretCall gives the fourth suit. Opposite a partner minimum of 12
    // the hand needs 11 total points at the two level and 14 at the three level.
    const int floor = BID_LEVEL(cheapest) == 2 ? 23 : 26;
    return m_totalPoints < floor - m_partnerShownPoints.m_min;
}

bool CForcedFlowchart::mC1Test(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && !mFourthSuitWithoutValues(s) && m_suitLengths[s] >= 5 && mOpponentsShown(s) < 5)
            return true;
    return false;
}

// Up to 3C every suit still fits in at the three level, and beyond 3S none does. In between, only
// suits from the strain of the cheapest bid upwards are looked at: when that is 3D, clubs would
// already need the four level.
bool CForcedFlowchart::mUnbidFiveCard1Test(const CChartContext&)
{
    if (m_lowestLegalBid <= BID(3, CLUBS))
        return true;
    if (m_lowestLegalBid > BID(3, SPADES))
        return false;
    // A five-card minor is worth showing at this height only if notrump has a weak spot, an unbid
    // or opposing suit stopped less than fully. Majors, and minors of six cards, need no such
    // reason.
    bool weakSpot = false;
    for (TSuit t = CLUBS; t <= SPADES; ++t)
        if ((m_unbidSuits[t] && m_stoppers[t] < 2) || (mOpponentsShown(t) >= 4 && m_stoppers[t] < 2))
            weakSpot = true;
    for (TSuit s = BID_STRAIN(m_lowestLegalBid); s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 5 &&
            (s == HEARTS || s == SPADES || m_suitLengths[s] >= 6 || weakSpot))
            return true;
    return false;
}

TCall CForcedFlowchart::mUnbidFiveCard2(const CChartContext&)
{
    // Counts down past clubs to end the loop, so TSuit has to stay a signed type.
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 5)
            return mLowest(s);
    return BID(3, NOTRUMP);
}

// The first major (hearts before spades) with three cards, where partner
// showed four and the own bidding at most three; 5 when none.
TSuit CForcedFlowchart::mDelayedSupportMajor() const
{
    // The limit of 3S also ensures that three of the major is still legal when mDelayedSupport
    // jumps to it. The limits on shown lengths are those under which mInterpretCall reads the
    // preference as delayed support, so it denies nothing in partner's last suit.
    for (TSuit s : {HEARTS, SPADES})
        if (mLowest(s) != 0 && mLowest(s) <= BID(3, SPADES) && m_suitLengths[s] == 3 && mPartnerShown(s) == 4 &&
            m_ownShownLengths[s].m_max == 3 && m_ownShownLengths[s].m_min < 3)
            return s;
    return kNone;
}

bool CForcedFlowchart::mC2Test(const CChartContext&)
{
    return mDelayedSupportMajor() != kNone;
}

TCall CForcedFlowchart::mDelayedSupport(const CChartContext&)
{
    const TSuit major = mDelayedSupportMajor();
    return m_partnershipPoints.m_min >= 27 ? BID(3, major) : mLowest(major);
}

// A nine-card minor fit keeps the long major from being rebid here; the hand goes on to the
// notrump and minor questions.
bool CForcedFlowchart::mC3Test(const CChartContext&)
{
    return m_partnershipLengths[CLUBS].m_min < 9 && m_partnershipLengths[DIAMONDS].m_min < 9 &&
           (m_ownLongSuit == HEARTS || m_ownLongSuit == SPADES);
}

// Reached only through C3 or C5, both of which have made sure that the long suit exists, so it can
// be used without a check for kNone.
bool CForcedFlowchart::mRebid1Test(const CChartContext&)
{
    const TSuit l = m_ownLongSuit;
    return mLegal(BID(4, l)) && m_partnershipPoints.m_min >= 26 && m_suitLengths[l] >= 7;
}

TCall CForcedFlowchart::mRebid2(const CChartContext&)
{
    const TSuit l = m_ownLongSuit;
    // While a game force is on, the cheapest bid up to the three level cannot be passed out below
    // game, so room is saved.
    if (m_gameForceActive && mLowest(l) != 0 && mLowest(l) <= BID(3, l))
        return mLowest(l);
    // Each card beyond seven together counts as a point. With 26 points and nine cards the value
    // is 28 and a minor goes to five; with eight cards it is 27 and stops at four.
    const int v = m_partnershipPoints.m_min + m_partnershipLengths[l].m_min - 7;
    if (v >= 28 && v <= 31 && (l == CLUBS || l == DIAMONDS))
        return BID(5, l);
    return BID(4, l);
}

// With two of the suit legal, the three bid in mRebid4 is a true jump. mInterpretCall gives such a
// jump the same combined 25 points.
bool CForcedFlowchart::mRebid3Test(const CChartContext&)
{
    return mLegal(BID(2, m_ownLongSuit)) && m_partnershipPoints.m_min >= 25;
}

TCall CForcedFlowchart::mRebid4(const CChartContext&)
{
    return BID(3, m_ownLongSuit);
}

TCall CForcedFlowchart::mRebid5(const CChartContext&)
{
    return mLowest(m_ownLongSuit);
}

bool CForcedFlowchart::mC3AndAHalfTest(const CChartContext&)
{
    return mPartnerBidNotrump();
}

// Notrump by the combined HCP: 1NT below 24, 2NT at 24-25, 3NT at 26-32,
// 4NT from 33; the cheapest notrump when the target is gone, or a pass
// where only the grand slam force's 5NT would be left.
TCall CForcedFlowchart::mSuitsStopped(const CChartContext&)
{
    // Adds the own HCP, not total points, to partner's shown minimum: 13 opposite 12 makes 25 and
    // aims at 2NT. Once that is gone, the cheapest notrump may be higher than the points alone
    // would choose.
    const int c = m_hcp + mPartnerMin();
    const TCall target = c >= 33 ? BID(4, NOTRUMP) : c >= 26 ? BID(3, NOTRUMP) : c >= 24 ? BID(2, NOTRUMP)
                                                                                         : BID(1, NOTRUMP);
    if (m_lowestLegalBid <= target)
        return target;
    if (mSystem().mIsGsfOn() && mLowest(NOTRUMP) == BID(5, NOTRUMP))
        return PASS;
    return mLowest(NOTRUMP);
}

// Says whether the hand may settle for notrump. It gives up at once when that would start at 4NT,
// then on hands too shapely opposite a negative double, and only then looks at the stoppers suit
// by suit.
bool CForcedFlowchart::mStopperTest() const
{
    if (mLowest(NOTRUMP) == BID(4, NOTRUMP))
        return false;
    if (m_callCodeBack2 == MC_NEGATIVE_DOUBLE) {
        if (m_longestLength >= 7)
            return false;
        // A six-card suit speaks against notrump if it has two honours and at least 2 HCP, or if
        // there is a four-card suit beside it. A weak six-card suit with no second suit still lets
        // notrump through.
        if (m_longestLength == 6) {
            const TSuit g = m_longestSuit;
            if (m_honourCounts[g] >= 2 && m_hcpBySuit[g] >= 2)
                return false;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (s != g && m_suitLengths[s] >= 4)
                    return false;
        }
    }
    CFixedLenVecSuit4<bool> covered;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        covered[s] = false;
    if (mSystem().mIsLaMajeure()) {
        // Partner has asked about one suit, so the answer rests on that suit alone and the
        // remaining checks are skipped.
        if (m_callCodeBack2 == MC_STOPPER_ASK)
            return IsBid(m_callBack2) && BID_STRAIN(m_callBack2) <= SPADES &&
                   m_stoppers[BID_STRAIN(m_callBack2)] >= 2;
        for (int i = (m_numberOfCalls + 2) % 4; i < m_numberOfCalls; ++i) {
            const TStrain strain = m_callMeanings[i].mGetSingleShownStrain();
            if (m_callInfos[i].m_meaningCode == MC_OPPONENTS_SUIT_CUEBID && strain <= SPADES)
                covered[strain] = true;
        }
    }
    // Length shown by partner frees an opponents' suit from the stopper check. It does not remove
    // a suit from the unbid ones, which are counted whatever covered says.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mPartnerShown(s) >= 4)
            covered[s] = true;
    int count = 0;
    TSuit first = kNone;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] || (m_opponentBidSuits[s] && !covered[s])) {
            ++count;
            if (first == kNone)
                first = s;
        }
    // A nine-card minor fit with a singleton or void rejects notrump. The one exception is a
    // singleton in a suit where partner showed four, with exactly nine cards in the minor; a tenth
    // card or a void rules it out.
    for (TSuit minor : {CLUBS, DIAMONDS})
        if (m_partnershipLengths[minor].m_min >= 9 && m_shortestLength < 2 &&
            !(m_shortestLength == 1 && mPartnerShown(m_shortestSuit) >= 4 &&
              m_partnershipLengths[minor].m_min == 9))
            return false;
    // A single open suit needs the full value of 2. With several open, an unbid suit passes with
    // any stopper at all, while an uncovered suit of the opponents still needs 2.
    if (count == 1)
        return m_stoppers[first] >= 2;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_unbidSuits[s] && m_stoppers[s] == 0)
            return false;
        if (m_opponentBidSuits[s] && !covered[s] && m_stoppers[s] < 2)
            return false;
    }
    return true;
}

bool CForcedFlowchart::mC4Test(const CChartContext&)
{
    return mStopperTest();
}

bool CForcedFlowchart::mC5Test(const CChartContext&)
{
    return m_ownLongSuit == CLUBS || m_ownLongSuit == DIAMONDS;
}

// The same filters as mC1Test with one card less: an unbid suit where the opponents have shown
// five, or a fourth suit bid without the points, does not count.
bool CForcedFlowchart::mCheckUnbidFourCardTest(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && !mFourthSuitWithoutValues(s) && m_suitLengths[s] >= 4 && mOpponentsShown(s) < 5)
            return true;
    return false;
}

bool CForcedFlowchart::mUnbidFourCard1Test(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 4 && mLowest(s) != 0 && mLowest(s) <= BID(2, SPADES))
            return true;
    return false;
}

TCall CForcedFlowchart::mUnbidFourCard2(const CChartContext&)
{
    // The highest suit comes first. Opposite a negative double 17 total points jump a level, as
    // adding 16 to a bid raises its level by one and keeps its strain.
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 4)
            return m_callCodeBack2 == MC_NEGATIVE_DOUBLE && m_totalPoints >= 17 ? mLowest(s) + 16 : mLowest(s);
    return BID(2, NOTRUMP);
}

bool CForcedFlowchart::mUnbidFourCard3Test(const CChartContext&)
{
    if (m_lowestLegalBid <= BID(3, CLUBS))
        return true;
    if (m_lowestLegalBid > BID(3, SPADES))
        return false;
    for (TSuit s = BID_STRAIN(m_lowestLegalBid); s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 4)
            return true;
    return false;
}

TCall CForcedFlowchart::mUnbidFourCard9(const CChartContext&)
{
    // Suits from the strain of the cheapest bid upwards can be named without going up a level, so
    // they come first. When the cheapest bid is 3D the order is diamonds, hearts, spades, then
    // clubs at four. A cheapest bid in notrump leaves the first loop empty.
    const TSuit from = IsBid(m_lowestLegalBid) ? std::min<TSuit>(BID_STRAIN(m_lowestLegalBid), 4) : 4;
    for (TSuit s = from; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 4)
            return mLowest(s);
    for (TSuit s = CLUBS; s < from && s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 4)
            return mLowest(s);
    return BID(3, NOTRUMP);
}

bool CForcedFlowchart::mFindABidTest(const CChartContext&)
{
    return m_trumpSuit == CLUBS || m_trumpSuit == DIAMONDS;
}

// Five of the minor or the cheapest bid in it, judged by simulation; without
// a judgement 28 points together.
bool CForcedFlowchart::mMinorFit1Test(const CChartContext& context)
{
    const TSuit t = m_trumpSuit;
    // The simulation has a choice to make only while the cheapest bid is below five of the minor;
    // otherwise both candidates would be the same call.
    if (mLowest(t) != 0 && mLowest(t) < BID(5, t)) {
        const TPlayer declarer = m_biddingSituation.mFindDeclarer(t, m_seat % 2);
        const TCall answer =
            mJudgeCalls(context, {{BID(5, t), declarer, 0, 0}, {mLowest(t), declarer, 0, 0}}, NO_CALL);
        if (answer == BID(5, t))
            return true;
        if (answer == mLowest(t))
            return false;
    }
    return m_partnershipPoints.m_min >= 28;
}

bool CForcedFlowchart::mMinorGame1Test(const CChartContext&)
{
    return m_partnershipPoints.m_min >= 32;
}

TCall CForcedFlowchart::mBidMinorGame(const CChartContext&)
{
    const TSuit t = m_trumpSuit;
    // Four of the minor serves as the control ask only if the suit is unbid, the own bidding has
    // not shown three cards in it and the opponents have been silent. The last condition makes
    // sure there is still room below five.
    if (mSystem().mIsCabOn() && m_opponentsSilent && m_unbidSuits[t] && m_ownShownLengths[t].m_min <= 2 &&
        BID(5, t) > mLowest(t))
        return BID(4, t);
    return m_lowestLegalBid > BID(5, t) ? PASS : BID(5, t);
}

// Game in a minor is measured by 28 points where a major takes 26; a positive answer joins the
// same invitation test as the majors.
bool CForcedFlowchart::mMinorFit2Test(const CChartContext&)
{
    return m_partnershipPoints.m_max >= 28;
}

// Needs opponents who have bid no suit and exactly one suit left. An earlier fourth-suit call
// anywhere in the auction also ends it, so the artificial bid is not made twice.
bool CForcedFlowchart::mC7Test(const CChartContext&)
{
    int unbid = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_opponentBidSuits[s])
            return false;
        unbid += m_unbidSuits[s] ? 1 : 0;
    }
    if (unbid != 1)
        return false;
    for (int i = 0; i < m_numberOfCalls; ++i)
        if (m_callInfos[i].m_meaningCode == MC_FOURTH_SUIT)
            return false;
    return true;
}

// Covers the minors only. If the one unbid suit is a major the result is kNone, and
// mFourthSuit1Test then sends the hand to the last resort.
TSuit CForcedFlowchart::mFourthSuit() const
{
    if (m_unbidSuits[CLUBS])
        return CLUBS;
    return m_unbidSuits[DIAMONDS] ? DIAMONDS : kNone;
}

bool CForcedFlowchart::mFourthSuit1Test(const CChartContext&)
{
    if ((mSystem().mIsFourthSuitForcingGame() || mSystem().mIsFourthSuitForcingOneRound()) &&
        m_callCodeBack4 == MC_FOURTH_SUIT_FORCING)
        return false;
    const TSuit f = mFourthSuit();
    if (f == kNone || m_stoppers[f] == 0)
        return false;
    // Stricter than the 23 and 26 points the reading promises: opposite a minimum of 12 the bid
    // takes 13 total points at the two level and 15 at the three level.
    if (mLegal(BID(2, f)))
        return m_totalPoints >= 25 - mPartnerMin();
    if (mLegal(BID(3, f)))
        return m_totalPoints >= 27 - mPartnerMin();
    return false;
}

TCall CForcedFlowchart::mFourthSuit2(const CChartContext&)
{
    const TSuit f = mFourthSuit();
    return mLegal(BID(2, f)) ? BID(2, f) : BID(3, f);
}

// The raise is made once: it needs three cards the own bidding has not yet shown.
// mTwoOverOneMajorRaiseAuction has already made sure that a raise below 3NT is available, so the
// leaf can bid it unchecked.
bool CForcedFlowchart::mOrvikCheck1MWithSupportTest(const CChartContext&)
{
    if (!mTwoOverOneMajorRaiseAuction())
        return false;
    const TSuit major = BID_STRAIN(m_openingBid);
    return m_suitLengths[major] >= 3 && m_ownShownLengths[major].m_min < 3;
}

TCall CForcedFlowchart::mOrvik1MWithSupport(const CChartContext&)
{
    return mLowest(BID_STRAIN(m_openingBid));
}

// The last resort, the first rule that gives a call: after partner's
// negative double notrump with the overcalled suit held, the own suit, or a
// suit above the overcall; a long suit the opponents have not shown;
// notrump at the level the holdings in their suits allow; a long fit; a
// suit below 4NT; the cheapest notrump.
TCall CForcedFlowchart::mDesperate(const CChartContext&)
{
    // g may also be notrump or kNone, so everything looked up by it goes through gSuit, with zero
    // as the value when there is no suit.
    const int g = IsBid(m_callBack3) ? BID_STRAIN(m_callBack3) : kNone;
    const bool gSuit = g <= SPADES;
    const TSuit h = g == HEARTS ? SPADES : HEARTS;
    const int w = IsBid(m_callBack4) ? BID_STRAIN(m_callBack4) : kNone;
    const int stopG = gSuit ? m_stoppers[g] : 0;
    const int lenG = gSuit ? m_suitLengths[g] : 0;
    const bool rhoPassed = m_callBack1 == PASS;
    const TCall notrump = mLowest(NOTRUMP);
    if (m_callCodeBack2 == MC_NEGATIVE_DOUBLE) {
        // Over a one-level major overcall, a double and a pass, 1NT is still legal, so these rules
        // can return it directly. They run from the best holding to the weakest, with a good
        // five-card minor slipped in before the last.
        if ((m_callBack3 == BID(1, HEARTS) || m_callBack3 == BID(1, SPADES)) && rhoPassed) {
            if (stopG >= 2 && m_shortestLength >= 2)
                return BID(1, NOTRUMP);
            if (stopG >= 2 && m_suitLengths[h] == 1)
                return BID(1, NOTRUMP);
            if (stopG >= 1 && lenG >= 3 && m_shortestLength >= 2)
                return BID(1, NOTRUMP);
            // The limit of 1D also keeps w a minor, so the lookups by w stay within the suits.
            if (IsBid(m_callBack4) && m_callBack4 <= BID(1, DIAMONDS) && m_suitLengths[w] >= 5 &&
                m_hcpBySuit[w] >= 5)
                return BID(2, w);
            if ((stopG >= 1 || lenG >= 4) && m_shortestLength >= 2)
                return BID(1, NOTRUMP);
        }
        if ((m_shortestLength <= 1 || stopG < 2) && m_hcp < 14) {
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (m_suitLengths[s] >= 3 && mMayBeThreeCardAnswer(mLowest(s)))
                    return mLowest(s);
        }
        // The 14 HCP that separate 3NT from 2NT are also the lower limit mInterpretCall allows for
        // this jump, so both have to move together.
        if (mNotrumpAnswersNegativeDoubleOfTwo() && stopG >= 2 && (m_shortestLength >= 2 || m_suitLengths[h] == 1))
            return m_hcp >= 14 ? BID(3, NOTRUMP) : BID(2, NOTRUMP);
    }
    auto free = [this](TSuit s) { return mOpponentsShown(s) < 4; };
    // Each extra card buys one more level: five cards up to 2S, six up to 3S, seven up to 4S. The
    // cheaper range is tried in full first, so a five-card suit at the two level beats a
    // seven-card suit that would need the three level.
    for (const auto& [length, ceiling] : {std::pair{5, BID(2, SPADES)}, std::pair{6, BID(3, SPADES)},
                                          std::pair{7, BID(4, SPADES)}})
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_suitLengths[s] >= length && mLowest(s) != 0 && mLowest(s) <= ceiling && free(s))
                return mLowest(s);

    // The notrump level the holdings in the opponents' suits allow.
    int k = 3;
    // Holdings are compared as numbers. Above KING the level stays at three, and up to QUEEN it
    // drops to one. In between, three cards allow two, but only for the first such suit: a second
    // one takes the level from 2 to 1.
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (!m_opponentBidSuits[s] || m_holdings[s] > KING)
            continue;
        if (m_holdings[s] <= QUEEN)
            k = 1;
        else
            k = m_suitLengths[s] >= 3 && k == 3 ? 2 : 1;
    }
    int k2 = k;
    int unbid = 0;
    TSuit lastUnbid = kNone;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s]) {
            ++unbid;
            lastUnbid = s;
        }
    // The only unbid suit can lower the level further. With k at 3, one stopper gives 2 and none
    // gives 1; k itself is kept for the second try below.
    if (unbid == 1 && m_stoppers[lastUnbid] < 2)
        k2 = m_stoppers[lastUnbid] == 1 && k2 == 3 ? 2 : 1;
    // The allowed level is a ceiling, not the bid: the cheapest notrump is returned whenever it
    // lies within it.
    if (BID(k2, NOTRUMP) >= notrump)
        return notrump;
    // Takes the lowest-ranking suit with seven cards together, not the longest, and skips any suit
    // the opponents have bid.
    auto longFit = [this](int maxLevel) {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_partnershipLengths[s].m_min >= 7 && !m_opponentBidSuits[s] && mLowest(s) != 0 &&
                BID_LEVEL(mLowest(s)) <= maxLevel)
                return mLowest(s);
        return TCall(NO_CALL);
    };
    // If only the unbid suit held notrump back, a fit no higher than level k is tried first. After
    // that its weakness is ignored and the opponents' suits alone set the limit.
    if (k2 != k) {
        if (const TCall fit = longFit(k); fit != NO_CALL)
            return fit;
        if (BID(k, NOTRUMP) >= notrump)
            return notrump;
    }
    // Partner's game in his major stands: the last resort does not raise
    // past it on a seven-card fit, nor name a four- or five-card suit or
    // notrump above it.
    const bool partnersMajorGame = IsBid(m_callBack2) && BID_LEVEL(m_callBack2) >= 4 &&
                                   (BID_STRAIN(m_callBack2) == HEARTS || BID_STRAIN(m_callBack2) == SPADES) &&
                                   !m_opponentBidSuits[BID_STRAIN(m_callBack2)] && !IsBid(m_callBack1);
    if (const TCall fit = longFit(7); fit != NO_CALL) {
        const TSuit s = BID_STRAIN(fit);
        // Going past partner's game in his own suit takes three cards in hand and at least eight
        // together.
        if (partnersMajorGame && BID_STRAIN(m_callBack2) == s &&
            (m_suitLengths[s] <= 2 || m_partnershipLengths[s].m_min <= 7))
            return PASS;
        return fit;
    }
    if (notrump == BID(4, NOTRUMP)) {
        // From the strain of the cheapest bid up to spades, then from clubs;
        // over partner's major game only a suit of six.
        const int t = BID_STRAIN(m_lowestLegalBid);
        // Five-card suits are tried in all strains before any four-card suit. Over partner's major
        // game both rounds ask for six cards.
        for (int length : {5, 4})
            for (int step = 0; step < 4; ++step) {
                // The wrap-around puts suits still available at the cheapest level first: from 4D
                // the order is diamonds, hearts, spades, then clubs at five. When 4NT is the
                // cheapest bid all suits cost the same level, and the order starts with clubs.
                const TSuit s = t == NOTRUMP ? step : (t + step) % 4;
                // mInterpretCall uses the same mMayBeLastResortSuit check to read a new suit at
                // this height as four cards instead of five, so bidding and reading agree.
                if (m_suitLengths[s] >= (partnersMajorGame ? 6 : length) && mLowest(s) != 0 &&
                    mMayBeLastResortSuit(mLowest(s)))
                    return mLowest(s);
            }
    }
    return partnersMajorGame ? PASS : notrump;
}
