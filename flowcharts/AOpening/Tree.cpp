#include "flowcharts/AOpening/AOpening.h"

#include "flowcharts/Opening/OpeningReadings.h"
#include "model/Call.h"

#include <algorithm>

// The tree, decision nodes first in the order of their methods, then the
// leaves. The texts are what the flowchart drawing shows for each node.
namespace {

using F = CAOpeningFlowchart;

constexpr auto kAOpeningNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "1NT", "Try2NT",
             "Balanced in the 1NT range, with no five-card major unless 1NT may hold one?"),
    Decision("Try2NT", &F::mTry2NTTest, "2NT", "Try3NT", "Balanced in the 2NT range?"),
    Decision("Try3NT", &F::mTry3NTTest, "3NT", "CheckRomanMulti2D",
             "A solid minor of seven or more and no quick trick outside it?"),
    Decision("CheckRomanMulti2D", &F::mCheckRomanMulti2DTest, "2D", "CheckBenjamin",
             "Multi-Roman 2D: a 4-4-4-1 of 17-24 HCP?"),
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
             "A weak two in a six-card major, as suit quality, vulnerability and riskiness allow?"),
    Decision("TryGameForce", &F::mTryGameForceTest, "2D", "TryStrongTwo",
             "Game forcing 2D: 23+ points without a singleton or a suit longer than five, or nine playing tricks "
             "with two quick tricks outside the long suit?"),
    Decision("TryStrongTwo", &F::mTryStrongTwoTest, "2C", "Try1OfSuit",
             "A strong two: eight playing tricks in a strong suit, or 22+ HCP and a singleton?"),
    Decision("Try2C", &F::mTry2CTest, "2C", "Try2D2H2S",
             "Acol 2C: balanced above the 2NT range, or nine playing tricks with two quick tricks outside the long "
             "suit?"),
    Decision("Try2D2H2S", &F::mTry2D2H2STest, "Open2D2H2S", "Try1OfSuit",
             "An Acol strong two in a suit that may open at the two level?"),
    Decision("Try1OfSuit", &F::mTry1OfSuitTest, "Open1OfSuit", "TryPreemptive",
             "Strong enough to open at the one level?"),
    Decision("TryPreemptive", &F::mTryPreemptiveTest, "Preempt2", "TryWeakMulti", "A suit of seven or more cards?"),
    Decision("TryWeakMulti", &F::mTryWeakMultiTest, "2D", "TryWeakTwo", "A weak two in a major through the Multi 2D?"),
    SharedDecision<F, &F::mTryWeakTwoTest>("TryWeakTwo", "TryWeak2D2H2S", "Pass", "Playing weak twos?"),
    SharedDecision<F, &F::mTryWeak2D2H2STest>("TryWeak2D2H2S", "TryWeak2D2H2S2", "Pass",
                "A six-card major, or six diamonds when 2D is natural?"),
    Decision("Preempt2", &F::mPreempt2Test, "Preempt3", "Preempt4", "Fourth seat?"),

    SharedLeaf<F, &F::mFourthSeatWeakTwo>("FourthSeatWeakTwo", "Two of the six-card suit"),
    SharedLeaf<F, &F::mOpen2H2S>("Open2H2S", "Two of the six-card major"),
    Leaf("Open2D2H2S", &F::mOpen2D2H2S, "2D with long clubs, otherwise two of the long suit"),
    Leaf("Open1OfSuit", &F::mOpen1OfSuit,
         "The long suit; 1S with five-five majors, 1H with four-four, 1D with equal minors; a 4-4-4-1 the suit "
         "below the singleton"),
    SharedLeaf<F, &F::mTryWeak2D2H2S2>("TryWeak2D2H2S2", "A weak two, or pass, as suit quality, vulnerability and riskiness allow"),
    Leaf("Preempt3", &F::mPreempt3, "With nine playing tricks the level they make, otherwise pass"),
    Leaf("Preempt4", &F::mPreempt4,
         "Three, four or five of the long suit by its playing tricks, or pass, as suit quality, vulnerability and "
         "riskiness allow"),
    CallLeaf("1NT", "Open 1NT"),
    CallLeaf("2NT", "Open 2NT"),
    CallLeaf("3NT", "Open 3NT"),
    CallLeaf("2D", "Open 2D"),
    CallLeaf("2C", "Open 2C"),
    CallLeaf("Pass", "Pass"),
});

} // namespace

constinit const CTreeOf<CAOpeningFlowchart> CAOpeningFlowchart::kTree{kAOpeningNodes};

// A balanced hand in the partnership's 1NT range (a weak notrump unless the
// partnership says otherwise).
bool CAOpeningFlowchart::mRootNodeTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (m_hcp < system.mGet1NTRangeLow() || m_hcp > system.mGet1NTRangeHigh())
        return false;
    return mHasNotrumpOpeningShape(system.mIsAllowFiveCardMajor1NTOn());
}

// 2NT may hold a five-card major.
bool CAOpeningFlowchart::mTry2NTTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (m_hcp < system.mGet2NTRangeLow() || m_hcp > system.mGet2NTRangeHigh())
        return false;
    return mHasNotrumpOpeningShape(true);
}

// A long minor headed by A K Q and nothing outside that takes a quick
// trick: partner judges whether the suit runs.
bool CAOpeningFlowchart::mTry3NTTest(const CChartContext&)
{
    const TSuit suit = m_longestSuit;
    if (m_longestLength < 7 || !IsMinor(suit) || m_holdings[suit] <= AKQ ||
        m_quickTricksX2 != m_quickTricksX2BySuit[suit])
        return false;
    // 3NT denies an outside ace or king: a bare king takes no quick trick
    // but partner counts it as a stopper.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != suit && (m_holdings[s] & (ACE | KING)) != 0)
            return false;
    return true;
}

bool CAOpeningFlowchart::mCheckRomanMulti2DTest(const CChartContext&)
{
    return mSystem().mIsMultiRoman() && m_hcp >= 17 && m_hcp <= 24 && m_longestLength == 4 && m_shortestLength == 1;
}

// The Benjamin weak two: a six-card major, at most 10 HCP and 13 points,
// weighed as every two-bid is.
bool CAOpeningFlowchart::mTry2H2STest(const CChartContext&)
{
    if (!IsMajor(m_longestSuit) || m_longestLength != 6 || m_hcp > 10 || m_totalPoints > 13)
        return false;
    return mWeakTwoRuleBids(kTwoBidRule) &&
           mFitsBenjaminWeakTwo(openings::RowFor(openings::kWeakTwoRows, mPreemptingRiskiness()).m_hcpMin);
}

bool CAOpeningFlowchart::mHasNineTricksOutsideHelp() const
{
    return m_playingTricksX2 >= 18 && m_quickTricksX2 - m_quickTricksX2BySuit[m_longestSuit] >= 4;
}

bool CAOpeningFlowchart::mTryGameForceTest(const CChartContext&)
{
    return (m_totalPoints >= 23 && mHasNotrumpShape()) || mHasNineTricksOutsideHelp();
}

// The Benjamin 2C shows 20-23 points.
bool CAOpeningFlowchart::mTryStrongTwoTest(const CChartContext&)
{
    return mIsStrongTwoHand() && m_totalPoints >= 20 && m_totalPoints <= 23;
}

bool CAOpeningFlowchart::mIsStrongTwoHand() const
{
    const int length = m_longestLength;
    const int holding = m_holdings[m_longestSuit];
    if (length <= 4)
        return false;
    // A running suit.
    if (m_playingTricksX2 >= 16 && ((length >= 6 && holding > AKQJ) || (length >= 7 && holding > AKQ)))
        return true;
    // A strong suit with a strong second suit.
    if (holding > AKQ || (length >= 6 && holding > AJT)) {
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (s == m_longestSuit || m_suitLengths[s] < 5)
                continue;
            const int other = m_holdings[s];
            if (m_suitLengths[s] >= 6 && ((holding > AJT && other > AQJ) || (holding > AQJ && other > AJT)))
                return true;
            if ((holding > AKQ || (length >= 6 && holding > AQJ)) &&
                (other > AKQ || (m_suitLengths[s] >= 6 && other >= AQJ)))
                return true;
        }
    }
    return m_hcp >= 22 && m_shortestLength <= 1;
}

// The Acol 2C: game forcing, a balanced hand above the 2NT range or nine
// playing tricks with help outside the long suit.
bool CAOpeningFlowchart::mTry2CTest(const CChartContext&)
{
    return (m_totalPoints >= mSystem().mGet2NTRangeHigh() && mHasNotrumpShape()) || mHasNineTricksOutsideHelp();
}

// 2D is a strong two in diamonds only when no convention takes it, and a
// strong club hand opens 2D only when the Multi leaves 2C to the 2D.
bool CAOpeningFlowchart::mTry2D2H2STest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (m_longestSuit == DIAMONDS &&
        (system.mIsMiniMulti() || system.mIsMultiRoman() || system.mIsMiniRoman() || system.mIsFlannery()))
        return false;
    if (m_longestSuit == CLUBS && !system.mIsMulti())
        return false;
    // A strong two shows eight playing tricks and 21 points.
    return mIsStrongTwoHand() && m_playingTricksX2 >= 16 && m_totalPoints >= 21;
}

// Thirteen HCP always open; below that the partnership's opening riskiness
// decides how far down the hand may go, the boldest partnerships down to
// the rule of 20.
bool CAOpeningFlowchart::mIsStrongEnoughToOpen(const CChartContext&) const
{
    if (const std::optional<bool> answer = mSoundOpeningAnswer())
        return *answer;
    const int riskiness = mOpeningRiskiness();
    if (m_totalPoints >= 14 || mHasQuickTricksOrShapeToOpen())
        return true;
    if (riskiness == 0)
        return false;
    return mRuleOfTwentyOpens(riskiness == 1);
}

// Whether the hand opens at the one level: strong enough for the
// partnership, and with the points a one-level opening shows in the seat.
bool CAOpeningFlowchart::mTry1OfSuitTest(const CChartContext& context)
{
    return mIsStrongEnoughToOpen(context) && m_totalPoints >= mOneLevelMinPoints();
}

bool CAOpeningFlowchart::mTryPreemptiveTest(const CChartContext&)
{
    return m_longestLength >= 7;
}

// The Multi 2D with a weak six-card major: bolder after partner has passed;
// in first and second seat only a one-suiter without outside controls.
bool CAOpeningFlowchart::mTryWeakMultiTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (!system.mIsMulti() && !system.mIsMiniMulti() && !system.mIsMultiRoman())
        return false;
    if (m_longerMajorLength < 6 || m_hcp < 5)
        return false;
    if (mIsFourthSeat() && m_hcp < 9)
        return false;
    // The 2D shows 5 HCP (9 in fourth seat) and two points more, the
    // Mini-Multi at most 11 HCP and 13 points.
    const int fewestHcp = mMultiMinHcp();
    if (m_hcp < fewestHcp || m_totalPoints < fewestHcp + 2)
        return false;
    if (system.mIsMiniMulti() && (m_hcp > 11 || m_totalPoints > 13))
        return false;
    if (m_numberOfCalls >= 2)
        return true;
    const TSuit suit = m_longestSuit;
    const TSuit otherMajor = suit == HEARTS ? SPADES : HEARTS;
    if (mHasOtherFiveCardSuit(suit) || m_suitLengths[otherMajor] == 4)
        return false;
    int controls = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == suit)
            continue;
        if ((m_holdings[s] & ACE) != 0)
            controls += 2;
        if ((m_holdings[s] & KING) != 0)
            ++controls;
    }
    return controls < 3;
}

// A fourth-seat hand that cannot open at the one level passes the deal out
// unless it has a game-going suit.
bool CAOpeningFlowchart::mPreempt2Test(const CChartContext&)
{
    return mIsFourthSeat();
}

TCall CAOpeningFlowchart::mOpen2D2H2S(const CChartContext&)
{
    return m_longestSuit == CLUBS ? BID(2, DIAMONDS) : BID(2, m_longestSuit);
}

// The one-level suit of a hand that opens: the long suit, and among equally
// long suits the majors' and minors' own choices.
TCall CAOpeningFlowchart::mOpen1OfSuit(const CChartContext&)
{
    int equallyLong = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != m_longestSuit && m_suitLengths[s] == m_longestLength)
            ++equallyLong;
    if (equallyLong == 0)
        return BID(1, m_longestSuit);
    if (equallyLong == 1) {
        if (m_suitLengths[HEARTS] >= 5 && m_suitLengths[SPADES] >= 5)
            return BID(1, SPADES);
        if (m_suitLengths[HEARTS] == 4 && m_suitLengths[SPADES] == 4)
            return BID(1, HEARTS);
        if (IsMajor(m_longestSuit))
            return BID(1, m_longestSuit);
        return BID(1, DIAMONDS);
    }
    // A 4-4-4-1: the suit below the singleton, hearts below a club.
    return m_shortestSuit == CLUBS ? BID(1, HEARTS) : BID(1, m_shortestSuit - 1);
}

TCall CAOpeningFlowchart::mPreempt3(const CChartContext&)
{
    return m_playingTricksX2 >= 18 ? BID(m_playingTricksX2 / 2 - 6, m_longestSuit) : PASS;
}

// A weak hand with a suit of seven or more, at the highest level its playing
// tricks reach by the vulnerability (mPreemptTricksX2), never below three
// nor above five, and a major never above four.
TCall CAOpeningFlowchart::mPreempt4(const CChartContext&)
{
    int level = 5;
    while (level >= 3 && m_playingTricksX2 < mPreemptTricksX2(level))
        --level;
    if (level == 5 && IsMajor(m_longestSuit))
        level = 4;
    if (m_hcp >= 11 || level < 3)
        return PASS;
    return mAcolPreemptRuleBids() ? BID(level, m_longestSuit) : PASS;
}
