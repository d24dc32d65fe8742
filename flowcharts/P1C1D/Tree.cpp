/*
 * Chooses the strong 1C opener's second call by following a table of yes/no tests down to a leaf
 * function that returns the call. The calls are counted back from the present: m_callBack1 is the
 * right-hand opponent's, m_callBack2 partner's and m_callBack3 the left-hand opponent's.
 * mPrepareNodes has to run before the tree is walked, because tests and leaves read the two counts
 * it makes. Inside a leaf the order of the conditions is the priority: the first match wins, and
 * later ones rely on the earlier ones having failed. Playing tricks are held in half tricks, so 18
 * means nine.
 */
#include "flowcharts/P1C1D/P1C1D.h"

#include "flowcharts/POpen/PrecisionAuction.h"
#include "model/Call.h"

namespace {

using F = CP1C1DFlowchart;

// In a Decision the first name after the test is the branch for yes, the second the branch for no.
// Nodes refer to each other by these strings, so a renamed node has to be renamed in its parent
// too.
constexpr auto kP1C1DNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "partner1D", "partnerPassOrDouble", "Did partner answer 1D?"),
    Decision("partner1D", &F::mPartner1DTest, "partner1DInterference", "partner1DNoInterference",
             "Did the right-hand opponent come in over 1D?"),
    Decision("partner1DNoInterference", &F::mPartner1DNoInterferenceTest, "oneSuiter", "notOneSuited",
             "A long strong suit: more than nine playing tricks, six of them in a suit of seven cards (or a six-card "
             "major)?"),
    Decision("notOneSuited", &F::mNotOneSuitedTest, "balancedHand", "unbalancedHand",
             "No singleton or void and at most one doubleton?"),
    Decision("unbalancedHand", &F::mUnbalancedHandTest, "strongTwoOpener", "normalRebid",
             "20+ HCP (22+ or more than eight playing tricks) with a five-card major?"),
    Decision("partner1DInterference", &F::mPartner1DInterferenceTest, "interferenceAtOnelevel",
             "interferenceAtHighLevel", "Did the right-hand opponent double or bid 1H or 1S?"),
    Decision("partnerPassOrDouble", &F::mPartnerPassOrDoubleTest, "partnerPassed", "partnerDoubled",
             "Did partner pass?"),

    Leaf("oneSuiter", &F::mOneSuiter, "Three of the long suit"),
    Leaf("balancedHand", &F::mBalancedHand, "1NT, 2NT or 3NT by the HCP and the partnership's 1NT range"),
    Leaf("strongTwoOpener", &F::mStrongTwoOpener, "2S with spades as long as hearts, else 2H"),
    Leaf("normalRebid", &F::mNormalRebid, "The cheapest bid in the longest suit; with 4-4-4-1 a four-card major"),
    Leaf("interferenceAtOnelevel", &F::mInterferenceAtOnelevel,
         "A long suit at the three level, redouble or a cue bid with 22+ HCP, a five-card suit, notrump with a "
         "stopper, a double with the unbid suits, or pass"),
    Leaf("interferenceAtHighLevel", &F::mInterferenceAtHighLevel,
         "A cue bid with 22+ HCP, a five-card suit, a double or notrump with stoppers, a six-card suit, or pass"),
    Leaf("partnerPassed", &F::mPartnerPassed,
         "With 22+ points redouble, jump or cue-bid; else a long suit, notrump with stoppers, a double or pass"),
    Leaf("partnerDoubled", &F::mPartnerDoubled,
         "With 22+ points redouble, jump or cue-bid; else a long suit, notrump with stoppers, a double or a cue bid"),
});

// The strain word of an opponent's call: the strain of a bid, and Pass,
// Dbl and Rdbl as clubs, diamonds and hearts.
TStrain StrainWord(const TCall& call)
{
    return precision::CallStrain(call);
}

} // namespace

// constinit makes the compiler reject the tree unless it is initialised statically, so it is ready
// before the constructor of any global object runs.
constinit const CTreeOf<CP1C1DFlowchart> CP1C1DFlowchart::kTree{kP1C1DNodes};

void CP1C1DFlowchart::mPrepareNodes(const CChartContext&)
{
    // Both counts are rebuilt from zero, so nothing carries over from an earlier hand. A 5-3-3-2
    // hand counts 1, 5-4-2-2 counts 2 and 5-4-3-1 also 2, which is why "below 2" serves as the
    // balanced test throughout the tree.
    m_ShortnessCount = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        m_ShortnessCount += m_suitLengths[s] <= 1 ? 2 : m_suitLengths[s] == 2 ? 1 : 0;
    m_FittingUnbidSuits = 0;
    // With one or four unbid suits the fit count stays 0 and differs from the suit count, so
    // mEveryUnbidSuitFits is false. With no unbid suit it is true, 0 against 0.
    if (m_UnbidSuitCount != 2 && m_UnbidSuitCount != 3)
        return;
    // A double that promises two suits needs four cards in both; spread over three suits, three
    // cards in each are enough.
    const int needed = m_UnbidSuitCount == 2 ? 4 : 3;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        m_FittingUnbidSuits += m_unbidSuits[s] && m_suitLengths[s] >= needed ? 1 : 0;
}

bool CP1C1DFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_callBack2 == ONE_DIAMOND;
}

bool CP1C1DFlowchart::mPartner1DTest(const CChartContext&)
{
    return m_callBack1 != PASS;
}

bool CP1C1DFlowchart::mPartner1DNoInterferenceTest(const CChartContext&)
{
    // In half tricks: more than 18 is at least nine and a half in the whole hand, and 12 is six in
    // the long suit. A six-card minor fails whatever its strength.
    return m_playingTricksX2 > 18 && m_playingTricksX2BySuit[m_longestSuit] >= 12 &&
           (m_longestLength >= 7 || (m_longestLength == 6 && IsMajor(m_longestSuit)));
}

bool CP1C1DFlowchart::mNotOneSuitedTest(const CChartContext&)
{
    return m_ShortnessCount < 2;
}

bool CP1C1DFlowchart::mUnbalancedHandTest(const CChartContext&)
{
    // 16 half tricks are eight, so 20 or 21 HCP need at least eight and a half, while 22 HCP
    // qualify without a trick count.
    return m_hcp >= 20 && (m_hcp >= 22 || m_playingTricksX2 > 16) &&
           (m_suitLengths[SPADES] >= 5 || m_suitLengths[HEARTS] >= 5);
}

bool CP1C1DFlowchart::mPartner1DInterferenceTest(const CChartContext&)
{
    // Pass has already been sent the other way by mPartner1DTest, so what lies below 1NT here is a
    // double, 1H or 1S.
    return m_callBack1 < ONE_NOTRUMP;
}

bool CP1C1DFlowchart::mPartnerPassOrDoubleTest(const CChartContext&)
{
    // 1D was ruled out at the root, so the no branch means that partner doubled or redoubled.
    return m_callBack2 == PASS;
}

TCall CP1C1DFlowchart::mOneSuiter(const CChartContext&)
{
    return BID(3, m_longestSuit);
}

TCall CP1C1DFlowchart::mBalancedHand(const CChartContext&)
{
    const int low = mSystem().mGet1NTRangeLow();
    if (low >= 13) {
        // The limit for 1NT moves with the opening range but stops at 20: a range from 13 gives
        // 1NT up to 18 HCP, from 15 up to 20, and from 16 still only up to 20.
        if (m_hcp <= low + 5 && m_hcp <= 20)
            return ONE_NOTRUMP;
        return m_hcp <= 24 ? TWO_NOTRUMP : THREE_NOTRUMP;
    }
    if (low == 12)
        return m_hcp <= 19 ? ONE_NOTRUMP : TWO_NOTRUMP;
    // Ranges that start below 12: from 10, the 1NT rebid reaches 18 HCP and 2NT covers 19 to 24.
    if (m_hcp <= low + 8)
        return ONE_NOTRUMP;
    return m_hcp <= 24 ? TWO_NOTRUMP : THREE_NOTRUMP;
}

TCall CP1C1DFlowchart::mStrongTwoOpener(const CChartContext&)
{
    return m_suitLengths[SPADES] >= m_suitLengths[HEARTS] ? TWO_SPADES : TWO_HEARTS;
}

TCall CP1C1DFlowchart::mNormalRebid(const CChartContext&)
{
    // Balanced hands have left the tree, so a longest suit of four means 4-4-4-1. At least one
    // major then has four cards, and if it isn't hearts it must be spades.
    if (m_longestLength != 4)
        return m_lowestLegalBids[m_longestSuit];
    return m_suitLengths[HEARTS] == 4 ? ONE_HEART : ONE_SPADE;
}

// Partner 1D, the right-hand opponent doubled or bid 1H or 1S.
TCall CP1C1DFlowchart::mInterferenceAtOnelevel(const CChartContext&)
{
    const bool rhoDoubled = m_callBack1 == DOUBLE;
    const TStrain s = StrainOf(m_callBack1);
    // 20 half tricks are ten playing tricks. This stands before the 22 HCP test, so a solid
    // seven-card suit is bid even with a hand strong enough to redouble or cue-bid.
    if (m_playingTricksX2 >= 20 && m_longestLength >= 7)
        return BID(3, m_longestSuit);
    if (m_hcp >= 22)
        return rhoDoubled ? REDOUBLE : BID(2, s);
    if (m_suitLengths[SPADES] >= 5 && s != SPADES)
        return m_lowestLegalBids[SPADES];
    if (m_suitLengths[HEARTS] >= 5 && s != HEARTS)
        return m_lowestLegalBids[HEARTS];
    // Five-card majors come before notrump and five-card minors after it, so a balanced hand with
    // a stopper and five diamonds bids notrump. After a double there is no suit to stop, and this
    // step is skipped.
    if (m_ShortnessCount < 2 && !rhoDoubled && m_stoppers[s] >= 2)
        return m_hcp <= 19 ? ONE_NOTRUMP : TWO_NOTRUMP;
    if (m_suitLengths[DIAMONDS] >= 5)
        return m_lowestLegalBids[DIAMONDS];
    if (m_suitLengths[CLUBS] >= 5)
        return m_lowestLegalBids[CLUBS];
    // When the right-hand opponent has doubled, a double is not legal and the hand passes instead.
    if (mEveryUnbidSuitFits() && m_doubleLegal && m_lowestLegalBids[NOTRUMP] <= TWO_NOTRUMP)
        return DOUBLE;
    return PASS;
}

// Partner 1D, the right-hand opponent bid 1NT or higher.
TCall CP1C1DFlowchart::mInterferenceAtHighLevel(const CChartContext&)
{
    const TStrain s = StrainOf(m_callBack1);
    const TCall notrump = m_lowestLegalBids[NOTRUMP];
    const TCall longSuit = m_lowestLegalBids[m_longestSuit];
    // A cue bid needs a suit to bid. Notrump from the opponent is left to the later steps, as is
    // anything above 2S.
    if (m_hcp >= 22 && m_callBack1 <= TWO_SPADES && s != NOTRUMP)
        return m_lowestLegalBids[s];
    if (m_longestLength >= 5 && IsBid(longSuit) && longSuit <= TWO_SPADES)
        return longSuit;
    if (m_ShortnessCount < 2) {
        // Returning here for notrump also keeps s a real suit for the m_stoppers lookups below.
        if (s == NOTRUMP)
            return DOUBLE;
        if (m_callBack1 <= TWO_DIAMONDS && m_stoppers[s] >= 2 && m_hcp >= 19)
            return notrump;
        // Only 2H and 2S gain from this line, since lower bids were accepted above with a stopper
        // count of 2. Against the two higher suits the count must be 3.
        if (m_callBack1 <= TWO_SPADES && m_stoppers[s] >= 3 && m_hcp >= 19)
            return notrump;
    }
    if (mEveryUnbidSuitFits() && m_doubleLegal && notrump <= TWO_NOTRUMP)
        return DOUBLE;
    // Five-card suits were bid above as far as 2S; a sixth card allows the suit up to 3S.
    if (m_longestLength >= 6 && IsBid(longSuit) && longSuit < THREE_NOTRUMP)
        return longSuit;
    if (m_hcp >= 20 && m_callBack1 > TWO_NOTRUMP)
        return DOUBLE;
    return PASS;
}

TCall CP1C1DFlowchart::mStrongOverInterference(const TStrain& lho, const TStrain& rho) const
{
    // Order matters: a legal redouble is preferred even with a long suit.
    if (m_redoubleLegal)
        return REDOUBLE;
    const TCall longSuit = m_lowestLegalBids[m_longestSuit];
    // The jump is one level above the cheapest bid: a suit available at 1S is bid 2S, one
    // available at 2C is bid 3C.
    if (m_longestLength >= 5 && IsBid(longSuit) && longSuit <= TWO_SPADES)
        return BID(longSuit <= ONE_SPADE ? 2 : 3, m_longestSuit);
    // A double names no suit, so when the left-hand opponent doubled, the cue bid is made in the
    // right-hand opponent's strain.
    return m_lowestLegalBids[m_callBack3 == DOUBLE ? rho : lho];
}

TCall CP1C1DFlowchart::mPartnerPassed(const CChartContext&)
{
    const TStrain lho = StrainWord(m_callBack3);
    const TStrain rho = StrainWord(m_callBack1);
    // StrainWord turns a pass into clubs. Without this flag a passing opponent would seem to have
    // bid clubs, blocking a long club suit and demanding a club stopper.
    const bool rhoPassed = m_callBack1 == PASS;
    if (m_totalPoints >= 22)
        return mStrongOverInterference(lho, rho);
    const TCall longSuit = m_lowestLegalBids[m_longestSuit];
    const bool notTheirs = lho != m_longestSuit && (rhoPassed || rho != m_longestSuit);
    if (m_longestLength >= 6 && IsBid(longSuit) && longSuit < THREE_NOTRUMP && notTheirs)
        return longSuit;
    if (m_longestLength == 5 && IsBid(longSuit) && longSuit < TWO_NOTRUMP && notTheirs)
        return longSuit;
    const TCall notrump = m_lowestLegalBids[NOTRUMP];
    // The comparisons with NOTRUMP come first so that m_stoppers is indexed by suits only.
    const bool stopped = lho != NOTRUMP && m_stoppers[lho] >= 2 && rho != NOTRUMP &&
                         (rhoPassed || m_stoppers[rho] >= 2) && m_ShortnessCount <= 1;
    // If 1NT is still available, 18 HCP are enough and the next step is not reached; the 20 HCP
    // limit there decides when 2NT is the cheapest notrump.
    if (stopped && IsBid(notrump) && notrump <= ONE_NOTRUMP && m_hcp >= 18)
        return notrump;
    if (stopped && IsBid(notrump) && notrump <= TWO_NOTRUMP && m_hcp >= 20)
        return notrump;
    if (mEveryUnbidSuitFits() && m_doubleLegal && notrump <= TWO_NOTRUMP)
        return DOUBLE;
    return PASS;
}

TCall CP1C1DFlowchart::mPartnerDoubled(const CChartContext&)
{
    const TStrain lho = StrainWord(m_callBack3);
    const TStrain rho = StrainWord(m_callBack1);
    if (m_totalPoints >= 22)
        return mStrongOverInterference(lho, rho);
    const TCall longSuit = m_lowestLegalBids[m_longestSuit];
    const bool unbid = m_unbidSuits[m_longestSuit];
    if (m_longestLength >= 6 && IsBid(longSuit) && longSuit < THREE_NOTRUMP && unbid)
        return longSuit;
    // Five-card majors go ahead of notrump; a five-card minor waits until the notrump step below
    // has failed.
    if (m_longestLength == 5 && IsBid(longSuit) && longSuit < THREE_NOTRUMP && IsMajor(m_longestSuit) && unbid)
        return longSuit;
    const TCall notrump = m_lowestLegalBids[NOTRUMP];
    // A double from the left or a redouble from the right names no suit, so it needs no stopper. A
    // pass from the right gives neither a redouble nor a suit, and notrump is then not bid.
    const bool lhoStopped = lho != NOTRUMP && (m_callBack3 == DOUBLE || m_stoppers[lho] >= 2);
    const bool rhoStopped =
        m_callBack1 == REDOUBLE || (IsSuitBid(m_callBack1) && m_stoppers[StrainOf(m_callBack1)] >= 2);
    if (m_ShortnessCount <= 1 && lhoStopped && rhoStopped && IsBid(notrump) && notrump <= THREE_NOTRUMP) {
        if (m_hcp <= 20)
            return notrump;
        // Calls of the same strain lie 16 apart, so adding 16 raises the bid one level: with 21
        // HCP, 1NT becomes 2NT and 2NT becomes 3NT. From 3NT upward there is no jump.
        return LevelOf(notrump) >= 3 ? THREE_NOTRUMP : notrump + 16;
    }
    if (m_longestLength == 5 && IsBid(longSuit) && longSuit < THREE_NOTRUMP && unbid)
        return longSuit;
    // Counted afresh because m_FittingUnbidSuits asks for four cards when two suits are unbid;
    // opposite partner's double or redouble, three in each are enough.
    int fitting = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        fitting += m_unbidSuits[s] && m_suitLengths[s] >= 3 ? 1 : 0;
    if (m_doubleLegal && fitting == m_UnbidSuitCount && notrump < TWO_NOTRUMP)
        return DOUBLE;
    return m_lowestLegalBids[lho];
}
