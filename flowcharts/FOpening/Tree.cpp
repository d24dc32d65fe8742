#include "flowcharts/FOpening/FOpening.h"

#include "model/Call.h"

#include <algorithm>

// The tree, decision nodes first in the order of their methods, then the
// leaves. The texts are what the flowchart drawing shows for each node.
namespace {

using F = CFOpeningFlowchart;

constexpr auto kFOpeningNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "2D", "CheckMiniRoman",
             "Flannery 2D: five hearts, four spades and 11-15 HCP?"),
    Decision("CheckMiniRoman", &F::mCheckMiniRomanTest, "2D", "Check1NT",
             "Mini-Roman 2D: a three-suiter with a singleton or void and 11-15 HCP?"),
    Decision("Check1NT", &F::mCheck1NTTest, "1NT", "Try2NT", "Balanced in the 1NT range?"),
    Decision("Try2NT", &F::mTry2NTTest, "2NT", "Try3NT", "Balanced in the 2NT range?"),
    Decision("Try3NT", &F::mTry3NTTest, "3NT", "Try3NT_2",
             "Gambling 3NT: a solid seven-card minor, no ace or king outside and at most 14 HCP?"),
    Decision("Try3NT_2", &F::mTry3NT_2Test, "3NT", "CheckWeakTwos",
             "Balanced with 25-27 HCP, where 3NT is natural and 2D does not take it?"),
    Decision("CheckWeakTwos", &F::mCheckWeakTwosTest, "CheckWeakTwo2C", "CheckBenjamin", "Playing weak twos?"),
    Decision("CheckWeakTwo2C", &F::mCheckWeakTwo2CTest, "2C", "CheckWeakTwoFourthSeat",
             "The strong 2C: balanced above the 2NT range, eight and a half playing tricks, 23 points, or a strong "
             "major and 21 HCP?"),
    Decision("CheckWeakTwoFourthSeat", &F::mCheckWeakTwoFourthSeatTest, "FourthSeatWeakTwo", "OneLevelOpening",
             "Fourth seat with a sound six-card suit, 10-14 HCP and no four-card side suit?"),
    Decision("CheckBenjamin", &F::mCheckBenjaminTest, "CheckBenjamin2D", "CheckStrong2C", "Playing Benjamin twos?"),
    Decision("CheckBenjamin2D", &F::mCheckBenjamin2DTest, "2D", "CheckBenjamin2C",
             "Benjamin 2D: game forcing in a balanced hand, a one-suiter, 24 points or two strong suits?"),
    Decision("CheckBenjamin2C", &F::mCheckBenjamin2CTest, "2C", "CheckWeakTwoFourthSeat",
             "Benjamin 2C: a strong one-suiter, balanced just above the 2NT range, two strong suits, or 22-23 "
             "points with a five-card major?"),
    Decision("CheckStrong2C", &F::mCheckStrong2CTest, "2C", "CheckStrongTwo",
             "Strong 2C: 23 points, a one-suiter of nine or ten playing tricks, or balanced above the 2NT range?"),
    Decision("CheckStrongTwo", &F::mCheckStrongTwoTest, "HaveStrongTwo", "OneLevelOpening",
             "A strong two in diamonds, hearts or spades?"),
    Decision("OneLevelOpening", &F::mOneLevelOpeningTest, "OneLevelOpening2", "WeakTwo",
             "Strong enough to open at the one level?"),
    Decision("OneLevelOpening2", &F::mOneLevelOpening2Test, "FiveCardMajor", "OneLevelOpening3",
             "A five-card major as the long suit, or a six-card major?"),
    Decision("WeakTwo", &F::mWeakTwoTest, "WeakTwo2", "Preempt",
             "Weak twos or Benjamin, with a six-card major, or six diamonds when 2D is a weak two?"),
    Decision("Preempt", &F::mPreemptTest, "Preempt2", "Pass", "A suit of seven or more cards?"),
    Decision("Preempt2", &F::mPreempt2Test, "Preempt3", "Preempt4", "Fourth seat?"),

    Leaf("FourthSeatWeakTwo", &F::mFourthSeatWeakTwo, "Two of the six-card suit"),
    Leaf("HaveStrongTwo", &F::mHaveStrongTwo, "Two of the long suit"),
    Leaf("FiveCardMajor", &F::mFiveCardMajor, "1C with five clubs and five spades, otherwise the longer major"),
    Leaf("OneLevelOpening3", &F::mOneLevelOpening3,
         "A minimum five-card major beside a six-card minor, a minimum six-card diamond suit, otherwise the "
         "longer minor"),
    Leaf("WeakTwo2", &F::mWeakTwo2, "A weak two, or pass, as suit quality, vulnerability and riskiness allow"),
    Leaf("Preempt3", &F::mPreempt3, "With nine playing tricks the level they make, otherwise pass"),
    Leaf("Preempt4", &F::mPreempt4,
         "Three, four or five of the long suit by its playing tricks, or pass, as suit quality, vulnerability and "
         "riskiness allow"),
    CallLeaf("2D", "Open 2D"),
    CallLeaf("1NT", "Open 1NT"),
    CallLeaf("2NT", "Open 2NT"),
    CallLeaf("3NT", "Open 3NT"),
    CallLeaf("2C", "Open 2C"),
    CallLeaf("Pass", "Pass"),
});

} // namespace

constinit const CTreeOf<CFOpeningFlowchart> CFOpeningFlowchart::kTree{kFOpeningNodes};

bool CFOpeningFlowchart::mIsFlatWithoutMajor() const
{
    return mHasNotrumpShape() && m_longerMajorLength <= 4;
}

bool CFOpeningFlowchart::mIsSixCardOneSuiter() const
{
    return m_longestLength >= 6 && !mHasOtherFiveCardSuit(m_longestSuit);
}

bool CFOpeningFlowchart::mHasTwoGoodFiveCardSuits() const
{
    int found = 0;
    for (TSuit s = CLUBS; s <= SPADES && found < 2; ++s) {
        if (m_suitLengths[s] < 5)
            continue;
        ++found;
        const bool good = (m_hcpBySuit[s] >= 5 && m_honourCounts[s] >= 3) || m_hcpBySuit[s] >= 7;
        if (!good)
            return false;
    }
    return found == 2;
}

bool CFOpeningFlowchart::mRootNodeTest(const CChartContext&)
{
    return mIsFlanneryHand();
}

bool CFOpeningFlowchart::mCheckMiniRomanTest(const CChartContext&)
{
    return mIsMiniRomanHand();
}

// A notrump opening in the range, counting its points too: the Forum D
// count takes a point off an unguarded honour, and a hand it counts below
// the range opens a suit.
bool CFOpeningFlowchart::mIsNotrumpOpening(int low, int high) const
{
    return mHasNotrumpOpeningShape(mSystem().mIsAllowFiveCardMajor1NTOn()) && m_hcp >= low && m_hcp <= high &&
           m_totalPoints >= low;
}

bool CFOpeningFlowchart::mCheck1NTTest(const CChartContext&)
{
    return mIsNotrumpOpening(mSystem().mGet1NTRangeLow(), mSystem().mGet1NTRangeHigh());
}

bool CFOpeningFlowchart::mTry2NTTest(const CChartContext&)
{
    return mIsNotrumpOpening(mSystem().mGet2NTRangeLow(), mSystem().mGet2NTRangeHigh());
}

// A gambling 3NT shows at most 14 HCP.
bool CFOpeningFlowchart::mTry3NTTest(const CChartContext&)
{
    return mIsGamblingHand(14);
}

bool CFOpeningFlowchart::mTry3NT_2Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    return !system.mIsGambling3NT() && !system.mIsBenjamin() && mHasNotrumpShape() && m_longerMajorLength < 5 &&
           mDoubletons() < 2 && m_hcp >= 25 && m_hcp <= 27 && m_totalPoints >= 25;
}

bool CFOpeningFlowchart::mCheckWeakTwosTest(const CChartContext&)
{
    return mSystem().mIsWeakTwos();
}

// The one strong opening of weak twos.
bool CFOpeningFlowchart::mCheckWeakTwo2CTest(const CChartContext&)
{
    if (m_shortestLength >= 2 && m_longestLength < 5 && m_longerMajorLength <= 4 && mDoubletons() < 2 &&
        m_hcp > mSystem().mGet2NTRangeHigh())
        return true;
    if (m_playingTricksX2 >= 17 || m_totalPoints >= 23)
        return true;
    return m_hcp >= 21 && m_longerMajorLength >= 5 && IsMajor(m_longestSuit) && m_hcpBySuit[m_longestSuit] >= 6;
}

// A fourth-seat two-bid: a sound six-card suit, near-opening values, no
// four-card side suit, and the spades to compete in a minimum.
bool CFOpeningFlowchart::mCheckWeakTwoFourthSeatTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const TSuit suit = m_longestSuit;
    if (!system.mIsWeakTwos() && !system.mIsBenjamin())
        return false;
    if (!mIsFourthSeat() || m_longestLength != 6 || suit == CLUBS)
        return false;
    if (suit == DIAMONDS && (system.mIsBenjamin() || system.mIsFlannery() || system.mIsMiniRoman()))
        return false;
    // (The two-bid shows 11-14 HCP.)
    if (m_hcp < 11 || m_hcp > 14 || m_totalPoints >= 17)
        return false;
    if (CUt::mTopHonourCount(m_holdings[suit]) < 2 || m_honourCounts[suit] < 3)
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != suit && m_suitLengths[s] >= 4)
            return false;
    const int spades = m_suitLengths[SPADES];
    if (suit == DIAMONDS && (m_totalPoints < 13 || (m_totalPoints < 14 && spades < 2)))
        return false;
    return !(suit == HEARTS && m_totalPoints < 13 && spades < 2);
}

bool CFOpeningFlowchart::mCheckBenjaminTest(const CChartContext&)
{
    return mSystem().mIsBenjamin();
}

// The Benjamin 2D: game forcing.
bool CFOpeningFlowchart::mCheckBenjamin2DTest(const CChartContext&)
{
    const int twoNotrumpHigh = mSystem().mGet2NTRangeHigh();
    if (mIsFlatWithoutMajor()) {
        if (mDoubletons() < 2 && m_hcp >= twoNotrumpHigh + 3)
            return true;
        if (m_hcp > twoNotrumpHigh)
            return false;
    }
    if (mIsSixCardOneSuiter()) {
        if (IsMajor(m_longestSuit) && m_playingTricksX2 >= 18)
            return true;
        if (IsMinor(m_longestSuit) && m_playingTricksX2 >= 20)
            return true;
    }
    if (m_totalPoints >= 24)
        return true;
    if (m_hcp < 22)
        return false;
    return mHasTwoGoodFiveCardSuits();
}

// The Benjamin 2C: strong, but short of a game force.
bool CFOpeningFlowchart::mCheckBenjamin2CTest(const CChartContext&)
{
    const int tricks = m_playingTricksX2;
    if (mIsSixCardOneSuiter()) {
        if (IsMajor(m_longestSuit) && tricks >= 16 && tricks <= 17)
            return true;
        if (IsMinor(m_longestSuit) && tricks >= 17 && tricks <= 19)
            return true;
    }
    const int twoNotrumpHigh = mSystem().mGet2NTRangeHigh();
    if (mIsFlatWithoutMajor() && mDoubletons() < 2 && m_hcp > twoNotrumpHigh && m_hcp <= twoNotrumpHigh + 2)
        return true;
    if (m_hcp >= 18 && m_hcp <= 21 && mHasTwoGoodFiveCardSuits())
        return true;
    return m_totalPoints >= 22 && m_totalPoints <= 23 && m_longerMajorLength >= 5;
}

// The strong 2C of strong twos.
bool CFOpeningFlowchart::mCheckStrong2CTest(const CChartContext&)
{
    if (m_totalPoints >= 23)
        return true;
    if (mIsSixCardOneSuiter()) {
        if (IsMajor(m_longestSuit) && m_playingTricksX2 >= 18)
            return true;
        if (IsMinor(m_longestSuit) && m_playingTricksX2 >= 20)
            return true;
    }
    return mIsFlatWithoutMajor() && mDoubletons() < 2 && m_hcp >= mSystem().mGet2NTRangeHigh() + 1 && m_hcp <= 24;
}

// A strong two in a suit: a good one-suiter with 17 HCP, or 22 points with
// a good long suit.
bool CFOpeningFlowchart::mIsStrongTwoHand(const CChartContext&) const
{
    const TSuit suit = m_longestSuit;
    if (suit == CLUBS)
        return false;
    if (mIsSixCardOneSuiter() && m_hcp >= 17 && m_playingTricksX2 >= 16 &&
        CUt::mTopHonourCount(m_holdings[suit]) >= 2)
        return true;
    const int honours = m_honourCounts[suit];
    return m_totalPoints >= 22 && m_longestLength >= 5 &&
           (honours >= 4 || (m_longestLength >= 6 && honours == 3));
}

// A strong two shows 17 HCP and at most 22 points.
bool CFOpeningFlowchart::mCheckStrongTwoTest(const CChartContext& context)
{
    return mIsStrongTwoHand(context) && m_hcp >= 17 && m_totalPoints <= 22;
}

// Whether the hand opens at the one level: strong enough for the
// partnership, with the HCP or the points a one-level opening shows.
bool CFOpeningFlowchart::mOneLevelOpeningTest(const CChartContext& context)
{
    return mIsStrongEnoughToOpen(context) && mReachesFloor(mOneLevelFloor());
}

// Thirteen HCP always open; below that the partnership's opening riskiness
// decides how far down the hand may go, the boldest down to the rule of 20.
bool CFOpeningFlowchart::mIsStrongEnoughToOpen(const CChartContext&) const
{
    if (const std::optional<bool> answer = mSoundOpeningAnswer())
        return *answer;
    const int riskiness = mOpeningRiskiness();
    const int hcp = m_hcp;
    if (hcp >= 12 || m_totalPoints >= 13)
        return true;
    if (hcp >= 10 && m_suitLengths[SPADES] >= 5 && m_suitLengths[HEARTS] >= 5)
        return true;
    if (m_quickTricksX2 >= 5 || (m_quickTricksX2 >= 4 && m_longerMajorLength >= 5))
        return true;
    if (mIsThirdSeat() && ((hcp >= 10 && m_longerMajorLength >= 5) || hcp >= 11))
        return true;
    if (mIsFourthSeat() && hcp + m_suitLengths[SPADES] >= 15)
        return true;
    if (riskiness == 0)
        return false;
    if (hcp >= 11 && m_longerMajorLength >= 5)
        return true;
    // The rule of 20, or of 21; at 20 only with the values in the two suits
    // and not with clubs over diamonds.
    const auto [first, second] = mTwoLongestSuits();
    const int count = hcp + m_suitLengths[first] + m_suitLengths[second];
    if (count >= 21)
        return true;
    const bool minorTwoSuiter = first == CLUBS && second == DIAMONDS;
    if (count == 20 && !minorTwoSuiter && hcp - m_hcpBySuit[first] - m_hcpBySuit[second] < 3)
        return true;
    if (riskiness == 1)
        return false;
    if (hcp >= 11)
        return true;
    if (mIsThirdSeat() && hcp >= 10 && m_longestLength >= 5)
        return true;
    if (count == 20)
        return true;
    return hcp == 10 && m_suitLengths[SPADES] == 5 && m_suitLengths[HEARTS] == 4;
}

bool CFOpeningFlowchart::mOneLevelOpening2Test(const CChartContext&)
{
    return (m_longerMajorLength >= 5 && IsMajor(m_longestSuit)) || m_longerMajorLength >= 6;
}

bool CFOpeningFlowchart::mWeakTwoTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const TSuit suit = m_longestSuit;
    if (!system.mIsWeakTwos() && !system.mIsBenjamin())
        return false;
    if (m_longestLength != 6 || suit == CLUBS)
        return false;
    return !(suit == DIAMONDS && (system.mIsBenjamin() || system.mIsFlannery() || system.mIsMiniRoman()));
}

bool CFOpeningFlowchart::mPreemptTest(const CChartContext&)
{
    return m_longestLength >= 7;
}

bool CFOpeningFlowchart::mPreempt2Test(const CChartContext&)
{
    return mIsFourthSeat();
}

TCall CFOpeningFlowchart::mFourthSeatWeakTwo(const CChartContext&)
{
    return BID(2, m_longestSuit);
}

TCall CFOpeningFlowchart::mHaveStrongTwo(const CChartContext&)
{
    return BID(2, m_longestSuit);
}

// Five clubs and five spades open 1C and bid the spades twice.
TCall CFOpeningFlowchart::mFiveCardMajor(const CChartContext&)
{
    if (m_suitLengths[CLUBS] == 5 && m_suitLengths[SPADES] == 5)
        return BID(1, CLUBS);
    return m_suitLengths[SPADES] < m_suitLengths[HEARTS] ? BID(1, HEARTS) : BID(1, SPADES);
}

TCall CFOpeningFlowchart::mOneLevelOpening3(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    // A minimum with a five-card major beside a six-card minor opens the
    // major, with five diamonds beside six clubs the diamonds.
    if (m_longerMajorLength == 5 && m_longestLength == 6 && m_hcp < 12)
        return m_suitLengths[SPADES] == 5 ? BID(1, SPADES) : BID(1, HEARTS);
    if (diamonds == 5 && m_longestLength == 6 && m_hcp < 12)
        return BID(1, DIAMONDS);
    if (diamonds == clubs)
        return diamonds >= 4 ? BID(1, DIAMONDS) : BID(1, CLUBS);
    return diamonds > clubs ? BID(1, DIAMONDS) : BID(1, CLUBS);
}

TCall CFOpeningFlowchart::mWeakTwo2(const CChartContext&)
{
    constexpr TWeakTwoRule kRule{
        .m_fewestHcp = 3, .m_mostHcp = 11, .m_fourthSeatNeedsNine = false, .m_conservativeNeedFive = false};
    if (m_longestLength != 6 || !mWeakTwoRuleBids(kRule))
        return PASS;
    // The two-bid shows, in fourth seat, 11-14 HCP and at most 16 points,
    // elsewhere the HCP of both riskiness values and at most 12 points.
    const TRange hcp = mIsFourthSeat() ? TRange(11, 14) : mWeakTwoHcp();
    const int mostPoints = mIsFourthSeat() ? 16 : kPreemptMaxPoints;
    if (m_hcp < hcp.m_min || m_hcp > hcp.m_max || m_totalPoints > mostPoints)
        return PASS;
    return BID(2, m_longestSuit);
}

TCall CFOpeningFlowchart::mPreempt3(const CChartContext&)
{
    return m_playingTricksX2 >= 18 ? mPreemptAt(m_playingTricksX2 / 2 - 6) : PASS;
}

// A weak hand with a suit of seven or more, at the level its playing tricks
// make (one fewer vulnerable against not), three to five, and a major never
// above four.
TCall CFOpeningFlowchart::mPreempt4(const CChartContext&)
{
    const int rawLevel = m_playingTricksX2 / 2 - (mVulnerability() == UNFAVOURABLE ? 3 : 2);
    int level = std::clamp(rawLevel, 3, 5);
    if (level == 5 && IsMajor(m_longestSuit))
        level = 4;
    return mPreemptRuleBids(rawLevel) ? mPreemptAt(level) : PASS;
}

// Four and five need the tricks and points of the level, seat and
// vulnerability, or the preempt stays at three; three shows its playing
// tricks and, but in fourth seat, 5-10 HCP and 7-12 points, or the hand
// passes.
TCall CFOpeningFlowchart::mPreemptAt(int level) const
{
    const TSuit suit = m_longestSuit;
    for (; level > 3; --level) {
        const CMeaning shown = level == 4 ? mFourLevelSuitOpening(suit) : mFiveLevelOpening(suit);
        if (m_playingTricksX2 >= shown.m_tricksX2Range.m_min && m_totalPoints >= shown.m_tpRange.m_min &&
            m_hcp <= shown.m_hcpRange.m_max)
            return BID(level, suit);
    }
    if (m_playingTricksX2 < mThreeLevelTricksX2())
        return PASS;
    if (mIsFourthSeat())
        return m_totalPoints >= 13 ? BID(3, suit) : PASS;
    const bool shows = m_hcp >= 5 && m_hcp <= 10 && m_totalPoints >= 7 && m_totalPoints <= kPreemptMaxPoints;
    return shows ? BID(3, suit) : PASS;
}
