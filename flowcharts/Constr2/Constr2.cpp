/*
 * Builds the static decision tree of the chart, and holds the per-position preparation, the
 * preference between partner's suits and the small suit lookups that the node tests and leaves
 * call. Control starts at "RootNode" and follows the node names in the table, and several branches
 * join again at "C5", "C7" and "C9". mPrepareNodes has to run before the nodes, since they and
 * mChoosePreference read the partner suits and fourth-suit fields it sets. Throughout, 5 stands
 * for no suit and must be tested for before a suit is used as an index or in a bid.
 */
#include "flowcharts/Constr2/Constr2.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constructive.h"
#include "flowcharts/frame/CallKinds.h"
#include "model/Call.h"

// The chart's two registered halves: both answer no to every situation, so
// the registries list the chart but never choose it.
class CConstr2InterpChart final : public CFlowchartInterpChart<CConstr2Snapshot> {};
class CConstr2ComputeChart final : public CFlowchartComputeChart<CConstr2Flowchart> {};

CConstr2InterpChart gConstr2InterpChart;
CConstr2ComputeChart gConstr2ComputeChart;

using namespace constructive;

namespace {

using F = CConstr2Flowchart;

// The tree, in depth-first order from "RootNode". The texts are what the
// flowchart drawing shows for each node.
constexpr auto kConstr2Nodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "UnbidFourCard1", "C5",
             "An unbid four-card suit partner may hold four of, not shown by the opponents?"),
    Decision("UnbidFourCard1", &F::mUnbidFourCard1Test, "UnbidFourCard2", "UnbidFourCard3",
             "Can a four-card suit be bid at the one level?"),
    Leaf("UnbidFourCard2", &F::mUnbidFourCard2, "One of the first unbid four-card suit"),
    Decision("UnbidFourCard3", &F::mUnbidFourCard3Test, "UnbidFourCard4", "UnbidFourCard8",
             "Can a new suit be bid at the two level?"),
    Decision("UnbidFourCard4", &F::mUnbidFourCard4Test, "UnbidFourCard6", "UnbidFourCard5",
             "Is no four-card suit below the side's first suit (no reverse)?"),
    Decision("UnbidFourCard6", &F::mUnbidFourCard6Test, "UnbidFourCard7", "C5",
             "23 points together, and 26 possible?"),
    Leaf("UnbidFourCard7", &F::mUnbidFourCard7, "Two of the first unbid four-card suit"),
    Decision("C5", &F::mC5Test, "UnbidFiveCard11", "C7", "An unbid five-card suit below game?"),
    Decision("UnbidFiveCard11", &F::mUnbidFiveCard11Test, "UnbidFiveCard12", "C7",
             "Game values with a suit the opponents can run against notrump?"),
    Leaf("UnbidFiveCard12", &F::mUnbidFiveCard12, "Four of the highest unbid five-card suit"),
    Decision("C7", &F::mC7Test, "Intervention1", "C8", "Has the right-hand opponent come in, or partner passed?"),
    Decision("Intervention1", &F::mIntervention1Test, "Preference", "Intervention2",
             "Have the opponents doubled for penalty?"),
    Leaf("Preference", &F::mPreference, "The preference between partner's suits, or pass"),
    Decision("Intervention2", &F::mIntervention2Test, "Pass", "InterventionDbl",
             "Have the opponents doubled for take-out?"),
    CallLeaf("Pass", "Pass"),
    Decision("InterventionDbl", &F::mInterventionDblTest, "Dbl", "PassIfRHOBid",
             "Double their contract for penalty?"),
    CallLeaf("Dbl", "Double"),
    Decision("PassIfRHOBid", &F::mPassIfRHOBidTest, "Pass", "C8", "Has the right-hand opponent bid?"),
    Decision("C8", &F::mC8Test, "FourthSuit0", "C9", "Is exactly one suit left, with the opponents silent?"),
    Decision("FourthSuit0", &F::mFourthSuit0Test, "VOXAOrvikFourthSuit1", "FourthSuit1", "Is 1NT still open?"),
    Leaf("VOXAOrvikFourthSuit1", &F::mVOXAOrvikFourthSuit1, "1S, or notrump at the level of the HCP"),
    Decision("FourthSuit1", &F::mFourthSuit1Test, "FourthSuit2", "C9",
             "A natural fourth suit with a stopper and the values for its level?"),
    Leaf("FourthSuit2", &F::mFourthSuit2, "The cheapest bid in the fourth suit"),
    Decision("C9", &F::mC9Test, "Forced", "Preference", "Is the partnership forced to game?"),
    Leaf("Forced", &F::mForced, "Game: a suit, notrump, or partner's suit"),
    Decision("UnbidFourCard5", &F::mUnbidFourCard5Test, "UnbidFourCard7", "C9",
             "Enough for a new four-card suit at the two level?"),
    Decision("UnbidFourCard8", &F::mUnbidFourCard8Test, "UnbidFourCard9", "C5",
             "Can the new suit be bid at the three level?"),
    Decision("UnbidFourCard9", &F::mUnbidFourCard9Test, "UnbidFourCard10", "C5", "26 or more points together?"),
    Leaf("UnbidFourCard10", &F::mUnbidFourCard10, "Three of the first unbid four-card suit"),
});

} // namespace

// constinit rejects any run-time initialisation, so the tree is ready before dynamic initialisers
// run, whatever their order.
constinit const CTreeOf<CConstr2Flowchart> CConstr2Flowchart::kTree{kConstr2Nodes};

// For nodes that need only know whether the fourth suit is conventional; mUnbidFourCard3Test asks
// for each agreement apart, because their point limits differ (13 and 10).
bool CConstr2Flowchart::mFourthSuitForcingOn() const
{
    return mSystem().mIsFourthSuitForcingGame() || mSystem().mIsFourthSuitForcingOneRound();
}

void CConstr2Flowchart::mPrepareNodes(const CChartContext&)
{
    // Cleared first because the early return below leaves both fields as they are set here.
    m_fourthSuitForcingAvailable = false;
    m_fourthSuitBid = 0;
    TPartnerSuits partnerSuits;
    for (int i : PartnerCalls(*this)) {
        const TSuit suit = SingleSuitOf(*this, i);
        // A call that shows no single suit gives 5 and is skipped.
        if (suit != 5)
            partnerSuits.mNote(suit);
    }
    m_partnerFirstSuit = partnerSuits.m_first;
    m_partnerSecondSuit = partnerSuits.m_second;

    CFixedLenVecSuit4<bool> named;
    if (!FourthSuitForcingAuction(*this) || !OwnSideNamedThreeSuits(*this, named))
        return;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        // The limit keeps the bid below 3NT: a fourth suit still biddable at 3S qualifies, one
        // that would need 4C does not.
        if (!named[suit] && mCheapest(suit) < BID(3, NOTRUMP)) {
            m_fourthSuitForcingAvailable = true;
            m_fourthSuitBid = mCheapest(suit);
        }
    }
    // mUnbidFourCard5Test compares this field with two-level bids, which 1S could never equal.
    if (m_fourthSuitBid == BID(1, SPADES))
        m_fourthSuitBid = BID(2, SPADES);
}

// Serves both mPreference and, from 4C up, mForced. Pass means that the last bid stands. The order
// of the checks matters, as each one relies on the cases already returned.
TCall CConstr2Flowchart::mChoosePreference(const CChartContext&)
{
    // One call shows two suits here, so they are read from partner's shown lengths instead of the
    // first and second suit fields.
    if (m_callCodeBack2 == MC_GHESTEM || m_callCodeBack2 == MC_LA_MAJEURE_TWO_SUITER) {
        // The longer of partner's two suits, the lower one on equal length.
        TSuit higher = 5;
        TSuit lower = 5;
        // Going upwards, each match pushes the previous one down: clubs and hearts end as lower =
        // clubs, higher = hearts.
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            if (mPartnerShown(suit) >= 5) {
                lower = higher;
                higher = suit;
            }
        }
        if (higher == 5)
            return BID(3, NOTRUMP);
        // With three hearts and two clubs this picks hearts; with three of each, clubs.
        if (lower == 5 || mLength(higher) > mLength(lower))
            return mCheapest(higher);
        return mCheapest(lower);
    }
    const TSuit first = m_partnerFirstSuit;
    const TSuit second = m_partnerSecondSuit;
    // The second suit must have come with partner's last call.
    for (int i : PartnerCalls(*this))
        if (i < m_numberOfCalls - 2 && second != 5 && SingleSuitOf(*this, i) == second)
            return PASS;
    // Also guards the lookups below, which use the second suit as an index.
    if (second == 5 || StrainOf(m_lastBid) != second)
        return PASS;
    // No preference with a singleton or a void in partner's first suit,
    // unless he has shown six of it: his second suit stands.
    if (mLength(first) < 2 && mPartnerShown(first) < 6)
        return PASS;
    // Equal fits go to the major, and this comes before the comparison of lengths below, so a
    // longer holding in the minor does not prevent it.
    if (IsMajor(first) && IsMinor(second) && BID_LEVEL(mCheapest(first)) <= 4 && mFit(first) >= mFit(second))
        return mCheapest(first);
    // The second suit stands only when it is at least two cards longer and four cards long: two
    // against four passes, three against four goes back to the first.
    if (mLength(first) < mLength(second) - 1 && mLength(second) > 3)
        return PASS;
    // The last bid is in the second suit by now, so this is the right-hand opponent bidding that
    // same suit.
    if (IsBid(m_callBack1))
        return PASS;
    // Partner's double or redouble of their bid in his second suit is left
    // to stand.
    if (!IsBid(m_callBack2) || StrainOf(m_callBack2) != second)
        return PASS;
    // The length is exactly two here, since shorter holdings passed above unless partner had shown
    // six. A doubleton opposite perhaps three cards prefers 1NT to partner's first suit.
    if (m_lowestLegalBid <= BID(1, NOTRUMP) && mLength(first) < 3 && mPartnerShown(first) < 4)
        return BID(1, NOTRUMP);
    return mCheapest(first);
}

int CConstr2Flowchart::mLeftShown(TSuit suit) const
{
    return m_shownMeanings[m_leftOpponent].m_lengthRanges[suit].m_min;
}

int CConstr2Flowchart::mRightShown(TSuit suit) const
{
    return m_shownMeanings[m_rightOpponent].m_lengthRanges[suit].m_min;
}

// When true, mRootNodeTest and mC5Test count only unbid majors.
bool CConstr2Flowchart::mShownBalanced() const
{
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (mOwnShown(suit) < 2)
            return false;
    return true;
}

// When true, new suits at the two and three level need four cards instead of five.
bool CConstr2Flowchart::mShownThreeCardSuit() const
{
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (mOwnShown(suit) >= 3)
            return true;
    return false;
}

TSuit CConstr2Flowchart::mFirstUnbidSuit(TSuit lowest, int length) const
{
    // Starting at notrump, the loop does not run and the result is 5.
    for (TSuit suit = lowest; suit <= SPADES; ++suit)
        if (m_unbidSuits[suit] && mLength(suit) >= length)
            return suit;
    return 5;
}

// Callers pass the club bid of a level: against 2C, a lowest bid of 2H gives hearts, one of 1S
// gives clubs. The level itself is not reported, as 3D against 2C also gives diamonds, so it needs
// its own check.
TSuit CConstr2Flowchart::mLowestSuitAbove(TCall bid) const
{
    return m_lowestLegalBid > bid ? BID_STRAIN(m_lowestLegalBid) : CLUBS;
}

// Clubs are returned untested, even with no suit unbid, so the result has meaning only after
// mC8Test has found exactly one unbid suit.
TSuit CConstr2Flowchart::mFourthSuit() const
{
    for (TSuit suit = SPADES; suit > CLUBS; --suit)
        if (m_unbidSuits[suit])
            return suit;
    return CLUBS;
}
