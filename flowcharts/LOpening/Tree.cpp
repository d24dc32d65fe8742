#include "flowcharts/LOpening/LOpening.h"

#include "model/Call.h"

#include <algorithm>

// The tree, decision nodes first in the order of their methods, then the
// leaves. The texts are what the flowchart drawing shows for each node.
namespace {

using F = CLOpeningFlowchart;

constexpr auto kLOpeningNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "1NT", "Try2NT",
             "Balanced with the HCP of the 1NT range, and still in it counting the bonus for intermediates and good "
             "minors?"),
    Decision("Try2NT", &F::mTry2NTTest, "2NT", "Try3NT",
             "Balanced without a five-card major in the 2NT range, counting the bonus?"),
    Decision("Try3NT", &F::mTry3NTTest, "3NT", "CheckBenjamin",
             "A solid minor of seven or more (A K Q J, or A K Q in eight) and no quick trick outside it?"),
    SharedDecision<F, &F::mCheckBenjaminTest>("CheckBenjamin", "Try2H2S", "CheckWeakTwos", "Playing Benjamin twos?"),
    SharedDecision<F, &F::mCheckWeakTwosTest>("CheckWeakTwos", "WeakTwos", "Try2C", "Playing weak twos?"),
    SharedDecision<F, &F::mWeakTwosTest>("WeakTwos", "2C", "WeakTwos2",
                "Worth the strong 2C: nine playing tricks and 19 points, 23 points, or a strong long suit and "
                "21-22 points?"),
    SharedDecision<F, &F::mWeakTwos2Test>("WeakTwos2", "FourthSeatWeakTwo", "CheckFlannery",
                "Fourth seat with a sound six-card suit, 10-14 HCP and 12-16 points?"),
    SharedDecision<F, &F::mCheckFlanneryTest>("CheckFlannery", "2D", "CheckMiniRoman",
                "Flannery 2D: five hearts, four spades and 11-15 HCP?"),
    SharedDecision<F, &F::mCheckMiniRomanTest>("CheckMiniRoman", "2D", "Try1OfSuit",
                "Mini-Roman 2D: a three-suiter with a singleton or void and 11-15 HCP?"),
    Decision("Try2H2S", &F::mTry2H2STest, "Open2H2S", "TryGameForce",
             "A weak two in a six-card major without four cards in the other, as suit quality, vulnerability and "
             "riskiness allow?"),
    Decision("TryGameForce", &F::mTryGameForceTest, "2D", "TryStrongTwo", "Game forcing 2D: 24 HCP or 24 points?"),
    Decision("TryStrongTwo", &F::mTryStrongTwoTest, "2C", "Try4OfMajor",
             "Benjamin 2C: a strong one-suiter, or balanced above the 2NT range up to 23 counting the bonus?"),
    Decision("Try2C", &F::mTry2CTest, "2C", "Try2D2H2S", "Strong 2C: 23 HCP or 24 points?"),
    Decision("Try2D2H2S", &F::mTry2D2H2STest, "Open2D2H2S", "Try4OfMajor",
             "A strong two: a one-suiter of 20 points with a good six-card suit, or 22 points and 20 HCP with "
             "the ace and king of the suit?"),
    Decision("Try4OfMajor", &F::mTry4OfMajorTest, "Open4H4S", "TryPreempt",
             "A seven-card major with 10 HCP in it, or an eight-card major with a good suit, and little outside?"),
    Decision("TryPreempt", &F::mTryPreemptTest, "Preempt2", "Try1OfSuit", "A suit of seven or more cards?"),
    Decision("Preempt2", &F::mPreempt2Test, "DoPreempt", "Try1OfSuit",
             "Under 10 HCP and 15 points, with the suit quality that vulnerability and riskiness ask of a "
             "preempt?"),
    Decision("Try1OfSuit", &F::mTry1OfSuitTest, "Open1OfSuit", "TryWeakTwo",
             "Strong enough to open at the one level?"),
    SharedDecision<F, &F::mTryWeakTwoTest>("TryWeakTwo", "TryWeak2D2H2S", "Pass", "Playing weak twos?"),
    SharedDecision<F, &F::mTryWeak2D2H2STest>("TryWeak2D2H2S", "TryWeak2D2H2S2", "Pass",
                "A six-card major, or six diamonds when 2D is natural?"),

    SharedLeaf<F, &F::mFourthSeatWeakTwo>("FourthSeatWeakTwo", "Two of the six-card suit"),
    SharedLeaf<F, &F::mOpen2H2S>("Open2H2S", "Two of the six-card major"),
    Leaf("Open2D2H2S", &F::mOpen2D2H2S, "Two of the long suit"),
    Leaf("Open4H4S", &F::mOpen4H4S, "Four of the long major"),
    Leaf("DoPreempt", &F::mDoPreempt, "Three of the long suit"),
    Leaf("Open1OfSuit", &F::mOpen1OfSuit,
         "The five-card major (spades with five-five), or the longer minor; a longer minor first with 18 "
         "points"),
    SharedLeaf<F, &F::mTryWeak2D2H2S2>("TryWeak2D2H2S2", "A weak two, or pass, as suit quality, vulnerability and riskiness allow"),
    CallLeaf("1NT", "Open 1NT"),
    CallLeaf("2NT", "Open 2NT"),
    CallLeaf("3NT", "Open 3NT"),
    CallLeaf("2C", "Open 2C"),
    CallLeaf("2D", "Open 2D"),
    CallLeaf("Pass", "Pass"),
});

constexpr int JACK_TEN = JACK | TEN;
constexpr int QUEEN_TEN = QUEEN | TEN;

bool Holds(int holding, int cards)
{
    return (holding & cards) == cards;
}

} // namespace

constinit const CTreeOf<CLOpeningFlowchart> CLOpeningFlowchart::kTree{kLOpeningNodes};

void CLOpeningFlowchart::mPrepareNodes(const CChartContext&)
{
    int intermediateSuits = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (Holds(m_holdings[s], JACK_TEN) || Holds(m_holdings[s], QUEEN_TEN))
            ++intermediateSuits;
    m_hcpBonus = intermediateSuits == 4 ? 2 : intermediateSuits >= 2 ? 1 : 0;
    for (TSuit s = CLUBS; s <= DIAMONDS; ++s)
        if (m_suitLengths[s] >= 5 && m_hcpBySuit[s] >= 6)
            ++m_hcpBonus;
}

bool CLOpeningFlowchart::mBonusHcpIn(int low, int high) const
{
    const int points = m_hcp + m_hcpBonus;
    return points >= low && points <= high;
}

// The bonus for intermediates and good minors keeps a hand at the top of the
// range out of 1NT but lifts none below it in: partner counts on the range's
// HCP (a 15-count with a good minor opens the minor and rebids notrump).
bool CLOpeningFlowchart::mRootNodeTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    return mHasNotrumpOpeningShape(system.mIsAllowFiveCardMajor1NTOn()) && m_hcp >= system.mGet1NTRangeLow() &&
           mBonusHcpIn(system.mGet1NTRangeLow(), system.mGet1NTRangeHigh());
}

// With Benjamin twos 2NT is 20-21, whatever the range setting.
bool CLOpeningFlowchart::mTry2NTTest(const CChartContext&)
{
    const TRange range = mTwoNotrumpRange();
    return mHasNotrumpOpeningShape(false) && mBonusHcpIn(range.m_min, range.m_max);
}

// A long running minor with nothing outside that takes a quick trick. The
// look for a partial stopper (Q J x, or 10 9 8 x) goes over every suit, the
// long one too, which always has one: partner judges the stoppers.
bool CLOpeningFlowchart::mTry3NTTest(const CChartContext&)
{
    const TSuit suit = m_longestSuit;
    const int holding = m_holdings[suit];
    if (m_longestLength < 7 || !IsMinor(suit) || holding < AKQ)
        return false;
    if (holding < AKQJ && m_longestLength < 8)
        return false;
    // Nor an outside ace or king, which 3NT denies: a bare king takes no
    // quick trick but partner counts it as a stopper.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != suit && (m_quickTricksX2BySuit[s] != 0 || (m_holdings[s] & (ACE | KING)) != 0))
            return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int length = m_suitLengths[s];
        if ((m_holdings[s] >= (QUEEN | JACK) && length >= 3) || (m_holdings[s] >= 896 && m_holdings[s] <= 1023 && length >= 4))
            return true;
    }
    return false;
}

// The Benjamin weak two: a six-card major, at most 10 HCP and 13 points,
// 4 HCP at least, never with four cards in the other major, and 5 HCP
// unless the partnership is very bold.
bool CLOpeningFlowchart::mTry2H2STest(const CChartContext&)
{
    if (!IsMajor(m_longestSuit) || m_longestLength != 6 || m_hcp > 10 || m_totalPoints > 13)
        return false;
    TWeakTwoRule rule = kTwoBidRule;
    rule.m_fewestHcp = 4;
    rule.m_noOtherFourCardMajor = true;
    rule.m_fewestHcpUnlessVeryBold = 5;
    return mWeakTwoRuleBids(rule) && mFitsBenjaminWeakTwo(mBenjaminWeakTwoMinHcp());
}

bool CLOpeningFlowchart::mTryGameForceTest(const CChartContext&)
{
    return m_hcp >= 24 || m_totalPoints >= 24;
}

int CLOpeningFlowchart::mGap() const
{
    int next = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != m_longestSuit)
            next = std::max(next, m_suitLengths[s]);
    return m_longestLength - next;
}

bool CLOpeningFlowchart::mIsStrongOneSuiter() const
{
    const TSuit suit = m_longestSuit;
    if (m_totalPoints >= 20 && m_longestLength >= 6 && m_hcpBySuit[suit] >= 6)
        return true;
    return m_totalPoints >= 22 && m_hcp >= 20 && m_longestLength >= 5 && Holds(m_holdings[suit], ACE | KING);
}

// The Benjamin 2C (20-23 points): a strong one-suiter, or a balanced hand
// above the 2NT range up to 23 counting the bonus.
bool CLOpeningFlowchart::mTryStrongTwoTest(const CChartContext&)
{
    if (m_totalPoints < 20 || m_totalPoints > 23)
        return false;
    if (mGap() >= 2 && mIsStrongOneSuiter())
        return true;
    if (m_shortestLength <= 1 || m_longestLength >= 6 || m_longerMajorLength >= 5)
        return false;
    if (mDoubletons() >= 2)
        return false;
    return mBonusHcpIn(mSystem().mGet2NTRangeHigh() + 1, 23);
}

bool CLOpeningFlowchart::mTry2CTest(const CChartContext&)
{
    return m_totalPoints >= 24 || m_hcp >= 23;
}

// A strong two in diamonds, hearts or spades (2D is no strong two when it is
// the Mini-Multi).
bool CLOpeningFlowchart::mTry2D2H2STest(const CChartContext&)
{
    if (m_longestSuit == DIAMONDS && mSystem().mIsMiniMulti())
        return false;
    return m_longestSuit != CLUBS && mGap() >= 2 && mIsStrongOneSuiter();
}

// Four of a seven-card major with its values in the suit: 10 HCP in a
// seven-card suit; in eight cards 5 HCP with the ten or K Q J, or 7 HCP.
bool CLOpeningFlowchart::mTry4OfMajorTest(const CChartContext&)
{
    if (m_longerMajorLength < 7)
        return false;
    const TSuit suit = m_longestSuit;
    const int suitPoints = m_hcpBySuit[suit];
    if (m_totalPoints - suitPoints - m_distributionPointsBySuit[suit] >= 9)
        return false;
    // Four of a major shows 6-18 HCP, 12-20 points and seven playing tricks.
    if (m_hcp < 6 || m_hcp > 18 || m_totalPoints < 12 || m_totalPoints > 20 || m_playingTricksX2 < 14)
        return false;
    if (m_longerMajorLength < 8)
        return suitPoints >= 10;
    if (suitPoints < 5)
        return false;
    const int holding = m_holdings[suit];
    return suitPoints >= 7 || (holding & TEN) != 0 || Holds(holding, KING | QUEEN | JACK);
}

bool CLOpeningFlowchart::mTryPreemptTest(const CChartContext&)
{
    return m_longestLength >= 7;
}

// A three-level preempt with what it shows: at most 9 HCP and 14 points
// and the fewest HCP and points the suit and vulnerability ask.
bool CLOpeningFlowchart::mPreempt2Test(const CChartContext&)
{
    if (m_hcp >= 10 || m_totalPoints >= 15)
        return false;
    const int fewest = mThreeLevelPreemptMinimum(m_longestSuit);
    if (m_hcp < fewest || m_totalPoints < fewest + 5 || m_playingTricksX2 < fewest + 5)
        return false;
    return mAcolPreemptRuleBids();
}

// Whether the hand opens at the one level: strong enough for the
// partnership, with the HCP or the points a one-level opening shows.
bool CLOpeningFlowchart::mTry1OfSuitTest(const CChartContext& context)
{
    return mIsStrongEnoughToOpen(context) && mReachesFloor(mOneLevelFloor());
}

// Thirteen HCP always open; below that the partnership's opening riskiness
// decides, with a good five-card suit or intermediates from 12 HCP, and
// the rule of 20 for the boldest.
bool CLOpeningFlowchart::mIsStrongEnoughToOpen(const CChartContext&) const
{
    if (const std::optional<bool> answer = mSoundOpeningAnswer())
        return *answer;
    const int riskiness = mOpeningRiskiness();
    if (m_totalPoints >= 14)
        return true;
    if (m_hcp >= 12) {
        int intermediateSuits = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (m_suitLengths[s] >= 5 && m_holdings[s] >= KING)
                return true;
            if (Holds(m_holdings[s], JACK_TEN) || Holds(m_holdings[s], QUEEN_TEN | NINE))
                ++intermediateSuits;
        }
        if (intermediateSuits >= 2)
            return true;
        const bool shortMinor = m_suitLengths[CLUBS] == 2 || m_suitLengths[DIAMONDS] == 2;
        if (m_longestLength == 4 && m_suitLengths[HEARTS] + m_suitLengths[SPADES] >= 7 && shortMinor)
            return true;
    }
    if (riskiness == 0)
        return false;
    if (mHasQuickTricksOrShapeToOpen())
        return true;
    if (riskiness == 1)
        return false;
    return mRuleOfTwentyOpens(true);
}

TCall CLOpeningFlowchart::mOpen2D2H2S(const CChartContext&)
{
    return BID(2, m_longestSuit);
}

TCall CLOpeningFlowchart::mOpen4H4S(const CChartContext&)
{
    return BID(4, m_longestSuit);
}

TCall CLOpeningFlowchart::mDoPreempt(const CChartContext&)
{
    return BID(3, m_longestSuit);
}

// Five-card majors: the major (spades with five-five), but with 18 points
// a longer minor first; without one, the longer minor, 1C with three cards
// in each and 1D with four.
TCall CLOpeningFlowchart::mOpen1OfSuit(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    const int fiveCardMajors = (hearts >= 5 ? 1 : 0) + (spades >= 5 ? 1 : 0);
    if (fiveCardMajors == 0) {
        if (diamonds != clubs)
            return diamonds > clubs ? BID(1, DIAMONDS) : BID(1, CLUBS);
        return clubs == 3 ? BID(1, CLUBS) : BID(1, DIAMONDS);
    }
    if (fiveCardMajors == 2)
        return spades >= hearts ? BID(1, SPADES) : BID(1, HEARTS);
    if (m_totalPoints >= 18 && clubs > m_longerMajorLength)
        return BID(1, CLUBS);
    if (m_totalPoints >= 18 && diamonds > m_longerMajorLength)
        return BID(1, DIAMONDS);
    if (m_totalPoints >= 20 && clubs == spades && clubs >= 5 && m_hcpBySuit[CLUBS] >= 7)
        return BID(1, CLUBS);
    return hearts >= 5 ? BID(1, HEARTS) : BID(1, SPADES);
}
