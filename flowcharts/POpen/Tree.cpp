/*
 * Chooses a Precision opening call by walking a table of yes/no tests down to a leaf that names a
 * call or works one out. Solid minors are taken out first, then balanced hands, then unbalanced
 * ones by strength; hands too weak for those openings go on to the preempts and weak twos. Later
 * tests lean on the answers of earlier ones without checking them again, so nodes cannot be
 * reordered freely. Tests and leaves read the hand, the auction, the conventions and the player's
 * riskiness from the snapshot and change nothing.
 */
#include "flowcharts/POpen/POpen.h"

#include "model/Call.h"

// The tree, decision nodes first, then the leaves. The texts are what the
// flowchart drawing shows for each node.
namespace {

using F = CPOpenFlowchart;

// The first target is taken on yes, the second on no. Targets are found by name, so a renamed node
// must be renamed wherever it is a target. Leaves can be shared: Pass ends both the balanced
// branch and the weak one.
constexpr auto kPOpenNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "3NT", "oldRoot",
             "Gambling 3NT: a solid seven-card minor and no ace or king outside?"),
    Decision("oldRoot", &F::mOldRootTest, "balancedHand", "unbalancedHand",
             "A notrump shape (5-3-3-2 with a major or 5-4-2-2 only when the partnership allows them)?"),
    Decision("balancedHand", &F::mBalancedHandTest, "openingBalancedHand", "Pass",
             "11+ HCP, or at least the bottom of the 1NT range?"),
    Decision("unbalancedHand", &F::mUnbalancedHandTest, "1C", "lessThan16HCP", "16+ HCP?"),
    Decision("lessThan16HCP", &F::mLessThan16HCPTest, "normalOpening", "preempt1",
             "Strong enough to open for the seat, the shape and the opening riskiness?"),
    Decision("normalOpening", &F::mNormalOpeningTest, "precisionOpeningOneOfAMajor", "tryPrecision2D",
             "A five-card major?"),
    Decision("tryPrecision2D", &F::mTryPrecision2DTest, "precisionTwoDiamonds", "tryPrecision2C",
             "At most one diamond and at most five clubs?"),
    Decision("preempt1", &F::mPreempt1Test, "preempt2", "weakTwo1", "A suit of seven or more cards?"),
    Decision("preempt2", &F::mPreempt2Test, "preempt3", "preempt4", "Fourth seat?"),
    Decision("weakTwo1", &F::mWeakTwo1Test, "weakTwo2", "Pass", "Weak twos, with a six-card major?"),

    CallLeaf("3NT", "Open the gambling 3NT"),
    Leaf("openingBalancedHand", &F::mOpeningBalancedHand,
         "1NT or 2NT in their ranges, 3NT or 1C with 25-27, 1C above, otherwise one of a suit or pass"),
    CallLeaf("Pass", "Pass"),
    CallLeaf("1C", "Open the strong 1C"),
    Leaf("precisionOpeningOneOfAMajor", &F::mPrecisionOpeningOneOfAMajor, "1S with spades as long as hearts, else 1H"),
    Leaf("precisionTwoDiamonds", &F::mPrecisionTwoDiamonds,
         "2D with 10+ HCP outside diamonds or the diamond ace, else pass"),
    Leaf("tryPrecision2C", &F::mTryPrecision2C, "2C with six clubs, or five clubs and a four-card major; else 1D"),
    Leaf("preempt3", &F::mPreempt3, "With nine playing tricks or more, a preempt at the level they reach; else pass"),
    Leaf("preempt4", &F::mPreempt4,
         "Three, four or five of the long suit by its playing tricks, or pass, as suit quality, vulnerability and "
         "riskiness allow"),
    Leaf("weakTwo2", &F::mWeakTwo2, "A weak two, or pass, as suit quality, vulnerability and riskiness allow"),
});

// A holding headed by the ace, king and queen, or by the ace, king and jack.
constexpr int AKQ = ACE | KING | QUEEN;
constexpr int AKJ = ACE | KING | JACK;
// A good weak suit.
constexpr int kGoodHonours = 2;
constexpr int kGoodSuitHcp = 3;

} // namespace

// constinit makes the compiler refuse a tree that would need building at run time, so it is ready
// before any dynamic initialisation starts.
constinit const CTreeOf<CPOpenFlowchart> CPOpenFlowchart::kTree{kPOpenNodes};

// Both sides vulnerable counts the same as neither; the leaves care about the difference only.
CPOpenFlowchart::TVulnerability CPOpenFlowchart::mVulnerability() const
{
    if (m_weVulnerable == m_theyVulnerable)
        return EQUAL;
    return m_weVulnerable ? UNFAVOURABLE : FAVOURABLE;
}

// In third seat -2 plays as -1, while 2 stays 2, the boldest value the leaves test for. The
// opening riskiness is a separate setting and gets no such step.
int CPOpenFlowchart::mPreemptingRiskiness() const
{
    const int riskiness = m_myProfile->m_preemptingRiskiness;
    return mIsThirdSeat() && riskiness < 2 ? riskiness + 1 : riskiness;
}

bool CPOpenFlowchart::mNineTen() const
{
    const int holding = m_holdings[m_longestSuit];
    return (holding & NINE) != 0 && (holding & (TEN | JACK)) != 0;
}

// With two suits tied for longest, the one not chosen as the long suit still counts, so a 6-6 hand
// answers yes for five.
bool CPOpenFlowchart::mOtherSuitOf(int length) const
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != m_longestSuit && m_suitLengths[s] >= length)
            return true;
    return false;
}

bool CPOpenFlowchart::mOtherFourCardMajor() const
{
    for (TSuit s = HEARTS; s <= SPADES; ++s)
        if (s != m_longestSuit && m_suitLengths[s] >= 4)
            return true;
    return false;
}

bool CPOpenFlowchart::mOtherVoid() const
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != m_longestSuit && m_suitLengths[s] == 0)
            return true;
    return false;
}

// A solid seven-card minor (or eight to the ace, king and jack) and no ace
// or king outside.
bool CPOpenFlowchart::mRootNodeTest(const CChartContext&)
{
    if (!mSystem().mIsGambling3NT() || !IsMinor(m_longestSuit) || m_longestLength < 7)
        return false;
    const int holding = m_holdings[m_longestSuit];
    // Comparing whole holdings works because higher cards have higher bits: anything not below AKQ
    // must contain all three, whatever small cards go with them. Likewise the AKJ bound means ace,
    // king and at least the queen or the jack.
    if (!(holding >= AKQ || (holding >= AKJ && m_longestLength >= 8)))
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != m_longestSuit && (m_holdings[s] & (ACE | KING)) != 0)
            return false;
    return true;
}

// Judges shape alone; strength is left to the nodes below. Past the first check, the shapes left
// are 4-3-3-3, 4-4-3-2, 5-3-3-2 and 5-4-2-2.
bool CPOpenFlowchart::mOldRootTest(const CChartContext&)
{
    if (m_longestLength >= 6 || m_shortestLength <= 1)
        return false;
    // This setting admits all of those shapes, so a five-card major passes here even when the
    // five-card major setting is off.
    if (mSystem().mIsAllowFiveFourTwoTwoNTOn())
        return true;
    int doubletons = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        doubletons += m_suitLengths[s] == 2;
    // Of the shapes left, 5-4-2-2 is the one with two doubletons.
    if (doubletons >= 2)
        return false;
    if (mSystem().mIsAllowFiveCardMajor1NTOn())
        return true;
    return m_longerMajorLength <= 4;
}

bool CPOpenFlowchart::mBalancedHandTest(const CChartContext&)
{
    // The second half matters for a range that starts below 11: with a 10-12 notrump, a 10 count
    // goes on to the opening leaf.
    return m_hcp >= 11 || m_hcp >= mL1();
}

bool CPOpenFlowchart::mUnbalancedHandTest(const CChartContext&)
{
    return m_hcp >= 16;
}

// Opening strength below 16 HCP: the HCP (one more in third seat), the
// points in singleton honours other than aces, the shape and the opening
// riskiness decide.
bool CPOpenFlowchart::mLessThan16HCPTest(const CChartContext&)
{
    const int riskiness = m_myProfile->m_openingRiskiness;
    // The third-seat point goes into h only; the notrump comparison below uses the plain HCP.
    const int h = m_hcp + (m_seat == (m_dealer + 2) % 4 ? 1 : 0);
    int singletonHonours = 0;
    int fives = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        // A bare king or queen reaches the limit of two points below by itself, a bare jack does
        // not.
        if (m_suitLengths[s] == 1 && (m_holdings[s] & ACE) == 0)
            singletonHonours += m_hcpBySuit[s];
        fives += m_suitLengths[s] == 5;
    }
    const bool shape = m_longestLength >= 6 || fives >= 2;
    const bool lightSingleton = singletonHonours >= 2;
    if (h <= 9)
        return false;
    // Unbalanced with no suit above four cards means 4-4-4-1, and here the singleton is not in
    // diamonds. Such a hand passes below a notrump range starting at 12 or less: with a low end of
    // 12, 11 HCP pass even in third seat.
    if (mL1() <= 12 && m_hcp < mL1() && m_longestLength <= 4 && m_suitLengths[DIAMONDS] >= 2)
        return false;
    // Total points can overrule the riskiness table, but not the two refusals above.
    if (m_totalPoints >= 15 || (m_totalPoints == 14 && riskiness != -2))
        return true;
    // h is at least 10 here. Each step down in riskiness asks for more HCP, or for a six-card suit
    // or two five-card suits in their place.
    switch (riskiness) {
    case 2:
        return true;
    case 1:
        return h >= 11 || shape;
    case 0:
        if (h >= 12 || (h == 11 && !lightSingleton))
            return true;
        if (h == 10 && lightSingleton)
            return false;
        // Left here are a plain 10 and an 11 with a wasted singleton honour; both need the shape.
        return shape;
    case -1:
        if (h >= 12)
            return true;
        if (h == 10 || (h == 11 && lightSingleton))
            return false;
        // Only an 11 without a wasted singleton honour gets this far.
        return shape;
    case -2:
        if (h >= 13 || (h == 12 && !lightSingleton))
            return true;
        if (h <= 11)
            return false;
        // Only a 12 with a wasted singleton honour gets this far.
        return shape;
    default:
        return false;
    }
}

bool CPOpenFlowchart::mNormalOpeningTest(const CChartContext&)
{
    // Asked before the minors are looked at, so five hearts and six clubs open 1H.
    return m_suitLengths[HEARTS] >= 5 || m_suitLengths[SPADES] >= 5;
}

bool CPOpenFlowchart::mTryPrecision2DTest(const CChartContext&)
{
    // Five-card majors are already gone, which leaves 4-4-4-1, 4-3-5-1 and 4-4-5-0 with the
    // shortness in diamonds.
    return m_suitLengths[DIAMONDS] <= 1 && m_suitLengths[CLUBS] <= 5;
}

bool CPOpenFlowchart::mPreempt1Test(const CChartContext&)
{
    return m_longestLength >= 7;
}

bool CPOpenFlowchart::mPreempt2Test(const CChartContext&)
{
    return mIsFourthSeat();
}

bool CPOpenFlowchart::mWeakTwo1Test(const CChartContext&)
{
    // Suits of seven or more went to the preempts, so the major has exactly six cards.
    return mSystem().mIsWeakTwos() && (m_suitLengths[HEARTS] >= 6 || m_suitLengths[SPADES] >= 6);
}

// The order of the checks sets the priorities: the notrump ranges come before the strong 1C, so a
// balanced hand inside the 2NT range opens 2NT however strong it is.
TCall CPOpenFlowchart::mOpeningBalancedHand(const CChartContext&)
{
    const int l1 = mL1();
    // With the gambling convention on, 3NT promises a solid minor, so 25-27 balanced must go
    // through 1C.
    if (m_hcp >= 25 && m_hcp <= 27)
        return mSystem().mIsGambling3NT() ? ONE_CLUB : THREE_NOTRUMP;
    if (m_hcp >= 28)
        return ONE_CLUB;
    if (m_hcp >= l1 && m_hcp <= mH1())
        return ONE_NOTRUMP;
    if (m_hcp >= mL2() && m_hcp <= mH2())
        return TWO_NOTRUMP;
    if (l1 <= 12 && m_hcp < l1)
        return PASS;
    // With a 12-14 notrump, 15-17 open one of a suit and 18 or more open 1C. With a 13-15 notrump,
    // anything above the range opens 1C and the suit openings below take 11 and 12.
    if (l1 <= 12 ? m_hcp > l1 + 5 : m_hcp >= l1)
        return ONE_CLUB;
    // A balanced hand cannot hold two five-card suits, so the order of the majors does not matter.
    // 1D is what remains and promises no diamond length: 4-4-2-3 opens it.
    if (m_suitLengths[HEARTS] >= 5)
        return ONE_HEART;
    return m_suitLengths[SPADES] >= 5 ? ONE_SPADE : ONE_DIAMOND;
}

TCall CPOpenFlowchart::mPrecisionOpeningOneOfAMajor(const CChartContext&)
{
    return m_suitLengths[SPADES] >= m_suitLengths[HEARTS] ? ONE_SPADE : ONE_HEART;
}

TCall CPOpenFlowchart::mPrecisionTwoDiamonds(const CChartContext&)
{
    // Honours in the short suit are discounted unless they include the ace: 12 HCP with a bare
    // diamond king count as 9 and pass.
    if (m_hcp - m_hcpBySuit[DIAMONDS] >= 10 || (m_holdings[DIAMONDS] & ACE) != 0)
        return TWO_DIAMONDS;
    return PASS;
}

TCall CPOpenFlowchart::mTryPrecision2C(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    // Hands with fewer than six clubs have at least two diamonds here, as the 2D test took the
    // others. Clubs win over equal diamonds: 4-0-4-5 opens 2C.
    if (clubs >= 6 || (clubs == 5 && (m_suitLengths[HEARTS] == 4 || m_suitLengths[SPADES] == 4)))
        return TWO_CLUBS;
    return ONE_DIAMOND;
}

// Fourth seat: a preempt only with the tricks to make it (18 and 19 half
// tricks the three level, 26 the seven level).
TCall CPOpenFlowchart::mPreempt3(const CChartContext&)
{
    if (m_playingTricksX2 < 18)
        return PASS;
    return BID(m_playingTricksX2 / 2 - 6, m_longestSuit);
}

TCall CPOpenFlowchart::mPreempt4(const CChartContext&)
{
    const TVulnerability vulnerability = mVulnerability();
    const int riskiness = mPreemptingRiskiness();
    // Bids four tricks more than the hand holds, or three at unfavourable vulnerability. Six
    // playing tricks give level 4 (ten tricks), or 3 when only we are vulnerable.
    const int u = m_playingTricksX2 / 2 - (vulnerability == UNFAVOURABLE ? 3 : 2);
    int level = u < 3 ? 3 : u > 5 ? 5 : u;
    // Four of a major is already game, so the five level is kept for the minors.
    if (level == 5 && IsMajor(m_longestSuit))
        level = 4;
    const TCall bid = BID(level, m_longestSuit);
    const int h = mLongHonours();
    const int p = mLongHcp();
    const int outside = m_hcp - p;
    int outsideAces = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        outsideAces += s != m_longestSuit && (m_holdings[s] & ACE) != 0;
    // A suit good enough for a preempt at equal vulnerability.
    const bool good = h >= 3 || p >= 5 || (h == 2 && p == 4) || (mNineTen() && p >= 3);

    // These refusals hold at every riskiness. The blocks below run from boldest to most careful,
    // and each check passed on the way also binds the later ones.
    if (m_hcp < 3 || m_hcp > 10 || mOtherSuitOf(5) || outside >= 7 || p == 0)
        return PASS;
    if (riskiness == 2) {
        if (vulnerability == FAVOURABLE)
            return bid;
        // Refuses only when honours and HCP both fall short. A lone ace (one honour, 4 HCP) or
        // jack-ten (two honours, 1 HCP) gets through and is bid at equal vulnerability, but not at
        // unfavourable.
        if (h < kGoodHonours && p < kGoodSuitHcp)
            return PASS;
        if (vulnerability == EQUAL)
            return bid;
        return h >= kGoodHonours && p >= kGoodSuitHcp ? bid : PASS;
    }
    if (h < kGoodHonours && p < kGoodSuitHcp)
        return PASS;
    if (mOtherFourCardMajor())
        return PASS;
    if (riskiness == 1) {
        if (vulnerability == FAVOURABLE)
            return bid;
        if (h < kGoodHonours || p < kGoodSuitHcp)
            return PASS;
        if (vulnerability == EQUAL)
            return bid;
        return (h == 2 && p == 4) || (mNineTen() && p >= 3) || h >= 3 || p >= 5 ? bid : PASS;
    }
    // From riskiness 0 down both suit minimums are needed. The level was raised to at least 3
    // above, so u is tested here to stop hands with too few tricks for that.
    if (h < kGoodHonours || p < kGoodSuitHcp || (outside >= 6 && outsideAces >= 1) || m_hcp < 4 || u < 2)
        return PASS;
    if (riskiness == 0) {
        if (vulnerability == FAVOURABLE)
            return bid;
        if (vulnerability == EQUAL)
            return good ? bid : PASS;
        return h >= 3 && p >= 5 ? bid : PASS;
    }
    // Riskiness -1 and -2 only: strength outside the long suit speaks against a preempt.
    if (!good || outside >= 4 || m_hcp < 5)
        return PASS;
    if (riskiness == -1) {
        if (vulnerability == FAVOURABLE)
            return bid;
        if (h < 3 || p < 5)
            return PASS;
        if (vulnerability == EQUAL)
            return bid;
        return h >= 3 && p >= 6 ? bid : PASS;
    }
    // At -2 even favourable vulnerability needs three honours and 5 HCP: K-Q-10 is enough there,
    // while the other vulnerabilities need 6, as in K-Q-J.
    if (h < 3 || p < 5)
        return PASS;
    if (vulnerability == FAVOURABLE)
        return bid;
    return p >= 6 ? bid : PASS;
}

// Uses the same falling scheme as mPreempt4, with honours and suit HCP setting the bar at each
// riskiness.
TCall CPOpenFlowchart::mWeakTwo2(const CChartContext&)
{
    const TVulnerability vulnerability = mVulnerability();
    const int riskiness = mPreemptingRiskiness();
    const TCall bid = BID(2, m_longestSuit);
    const int h = mLongHonours();
    const int p = mLongHcp();

    // The second-suit check also settles 6-6 hands, so the bid made below is in the six-card
    // major.
    if ((mIsFourthSeat() && m_hcp < 9) || m_hcp < 3 || mOtherSuitOf(5) || p == 0)
        return PASS;
    if (riskiness == 2)
        return bid;
    if (m_hcp < 4)
        return PASS;
    if (riskiness == 1) {
        if (h >= 3)
            return bid;
        // A lone queen or jack is too little, while a lone ace or king goes on and is bid at
        // favourable vulnerability.
        if (h < 2 && p <= 2)
            return PASS;
        if (vulnerability == FAVOURABLE)
            return bid;
        if (vulnerability == EQUAL)
            return h >= 2 ? bid : PASS;
        return h >= 2 && p >= 2 ? bid : PASS;
    }
    if (m_hcp - p >= 7)
        return PASS;
    if (riskiness == 0) {
        if (h >= 3)
            return bid;
        // With two honours the HCP needed rise with the risk: queen-ten (2) at favourable,
        // queen-jack (3) at equal, king-queen (5) at unfavourable.
        if (h < 2 || p < 2)
            return PASS;
        if (vulnerability == FAVOURABLE)
            return bid;
        if (vulnerability == EQUAL)
            return p >= 3 ? bid : PASS;
        return p >= 5 ? bid : PASS;
    }
    if (mOtherVoid() || mOtherFourCardMajor())
        return PASS;
    if (riskiness == -1) {
        if (h >= 3 && vulnerability != UNFAVOURABLE)
            return bid;
        if (h < 2 || p < 3)
            return PASS;
        if (vulnerability == FAVOURABLE)
            return bid;
        if (vulnerability == EQUAL)
            return p >= 5 ? bid : PASS;
        return h >= 3 && p >= 4 ? bid : PASS;
    }
    // Two honours suffice only as ace-queen or ace-king; king-queen has 5 HCP and passes.
    if (!(h >= 3 || (h == 2 && p >= 6)))
        return PASS;
    if (vulnerability == FAVOURABLE)
        return bid;
    // Q-J-10 has three honours but 3 HCP, so at this riskiness it is bid at favourable
    // vulnerability alone.
    if (vulnerability == EQUAL)
        return (h >= 3 && p >= 4) || p >= 6 ? bid : PASS;
    return h >= 3 && p >= 6 ? bid : PASS;
}
