#include "flowcharts/Opening/Opening.h"

#include "bidding/HandEvaluation.h"
#include "model/Call.h"

// The tree, decision nodes first in the order of their methods, then the
// leaves. The texts are what the flowchart drawing shows for each node.
namespace {

using F = COpeningFlowchart;

constexpr auto kOpeningNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "1NT", "CheckFlannery",
             "Balanced in the 1NT range, with no five-card major unless 1NT may hold one?"),
    Decision("CheckFlannery", &F::mCheckFlanneryTest, "2D", "CheckGambling",
             "Flannery 2D: five hearts, four spades and 11-15 HCP?"),
    Decision("CheckGambling", &F::mCheckGamblingTest, "3NT", "CheckMiniRoman",
             "Gambling 3NT: a solid seven-card minor and no ace or king outside?"),
    Decision("CheckMiniRoman", &F::mCheckMiniRomanTest, "2D", "OldRoot",
             "Mini-Roman 2D: a three-suiter with a singleton or void and 11-15 HCP?"),
    Decision("OldRoot", &F::mOldRootTest, "CheckBenjamin", "Preempt1",
             "Strong enough to open at the one level or higher?"),
    Decision("CheckBenjamin", &F::mCheckBenjaminTest, "TryGameForce", "Opening2", "Playing Benjamin twos?"),
    Decision("TryGameForce", &F::mTryGameForceTest, "2D", "TryStrongTwo",
             "Game forcing 2D: 23+ points without a singleton or a suit longer than five, or nine playing tricks with two "
             "quick tricks outside the long suit?"),
    Decision("TryStrongTwo", &F::mTryStrongTwoTest, "2C", "Opening3",
             "Benjamin 2C: nine playing tricks with a strong long suit, or 22+ HCP and a singleton?"),
    Decision("Opening2", &F::mOpening2Test, "StrongTwo1", "Opening3", "Worth a strong opening bid?"),
    Decision("Opening3", &F::mOpening3Test, "2NT3NT", "Opening4",
             "No singleton and no suit longer than five, with at least the HCP of a 2NT opening?"),
    Decision("Opening4", &F::mOpening4Test, "FourthSeatWeakTwo", "Opening5",
             "Fourth seat with a good six-card suit, 10-14 HCP and 12-16 points?"),
    Decision("Opening5", &F::mOpening5Test, "5CardMajor1", "Minor1", "A major of five or more cards?"),
    Decision("Minor1", &F::mMinor1Test, "Minor3", "Minor2", "Minors of equal length?"),
    Decision("Minor3", &F::mMinor3Test, "1D", "Minor4", "Four or more cards in each minor?"),
    Decision("5CardMajor1", &F::m5CardMajor1Test, "5CardMajor3", "5CardMajor2", "Five or more cards in both majors?"),
    Decision("5CardMajor3", &F::m5CardMajor3Test, "1S", "5CardMajor4",
             "At most 16 points, or majors of equal length?"),
    Decision("Preempt1", &F::mPreempt1Test, "Preempt2", "WeakTwo1", "A suit of seven or more cards?"),
    Decision("Preempt2", &F::mPreempt2Test, "Pass", "Preempt4", "Fourth seat?"),
    Decision("WeakTwo1", &F::mWeakTwo1Test, "WeakTwo2", "Pass",
             "Weak twos or Benjamin, with a six-card major, or six diamonds when 2D is a weak two?"),
    Decision("StrongTwo1", &F::mStrongTwo1Test, "StrongTwo3", "StrongTwo4", "A suit of five or more cards?"),
    Decision("StrongTwo4", &F::mStrongTwo4Test, "StrongTwo5", "Opening3", "A 4-4-4-1 hand?"),
    Decision("StrongTwo5", &F::mStrongTwo5Test, "2NT3NT", "StrongTwo6",
             "Open a 4-4-4-1 in notrump? (Never: 2NT and 3NT show no singleton.)"),

    Leaf("2NT3NT", &F::m2NT3NT, "3NT with 25+ HCP, 2NT in the 2NT range, otherwise 2C with weak twos or 2NT"),
    Leaf("FourthSeatWeakTwo", &F::mFourthSeatWeakTwo, "Two of the six-card suit"),
    Leaf("Minor2", &F::mMinor2, "The longer minor"),
    Leaf("Minor4", &F::mMinor4, "1C with a short club, otherwise the minor with more HCP"),
    Leaf("5CardMajor2", &F::m5CardMajor2, "One of the five-card major"),
    Leaf("5CardMajor4", &F::m5CardMajor4, "One of the longer major"),
    Leaf("Preempt4", &F::mPreempt4,
         "Three, four or five of the long suit by its playing tricks, or pass, as suit quality, vulnerability and "
         "riskiness allow"),
    Leaf("WeakTwo2", &F::mWeakTwo2, "A weak two, or pass, as suit quality, vulnerability and riskiness allow"),
    Leaf("StrongTwo3", &F::mStrongTwo3, "2C with weak twos, otherwise two of the long suit"),
    Leaf("StrongTwo6", &F::mStrongTwo6, "2C with weak twos, otherwise 2C or 2D by the singleton and the minors"),
    CallLeaf("1NT", "Open 1NT"),
    CallLeaf("2D", "Open 2D"),
    CallLeaf("3NT", "Open 3NT"),
    CallLeaf("2C", "Open 2C"),
    CallLeaf("1D", "Open 1D"),
    CallLeaf("1S", "Open 1S"),
    CallLeaf("Pass", "Pass"),
});


} // namespace

constinit const CTreeOf<COpeningFlowchart> COpeningFlowchart::kTree{kOpeningNodes};

// A balanced hand in the partnership's 1NT range. Two doubletons (5-4-2-2)
// and a five-card major need their own agreements.
bool COpeningFlowchart::mRootNodeTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (m_hcp < system.mGet1NTRangeLow() || m_hcp > system.mGet1NTRangeHigh())
        return false;
    return mHasNotrumpOpeningShape(system.mIsAllowFiveCardMajor1NTOn());
}

bool COpeningFlowchart::mCheckFlanneryTest(const CChartContext&)
{
    return mIsFlanneryHand();
}

// A gambling 3NT shows at most 17 HCP.
bool COpeningFlowchart::mCheckGamblingTest(const CChartContext&)
{
    return mIsGamblingHand(17);
}

bool COpeningFlowchart::mCheckMiniRomanTest(const CChartContext&)
{
    return mIsMiniRomanHand();
}

// Whether the hand opens at all: strong enough for the partnership's
// opening riskiness, and with what a one-level opening shows in the seat.
bool COpeningFlowchart::mOldRootTest(const CChartContext&)
{
    return mStrongEnoughToOpen() && mReachesOneLevelFloor();
}

// Thirteen HCP always open; below that the partnership's opening riskiness
// decides how far down the hand may go, the boldest partnerships down to
// the rule of 20.
bool COpeningFlowchart::mStrongEnoughToOpen() const
{
    if (const std::optional<bool> answer = mSoundOpeningAnswer())
        return *answer;
    const int riskiness = m_myProfile->m_openingRiskiness;
    if (m_totalPoints >= 14)
        return true;
    if (m_quickTricksX2 >= 4 && m_longerMajorLength >= 5 && ((m_totalPoints >= 13 && m_hcp >= 11) || m_hcp >= 12))
        return true;
    if (m_suitLengths[SPADES] >= 5 && m_suitLengths[HEARTS] >= 5 && m_hcp >= 11)
        return true;
    if (mIsThirdSeat() && m_hcp >= 11 && (m_quickTricksX2 >= 4 || m_longerMajorLength >= 5))
        return true;
    if (mIsFourthSeat() && m_suitLengths[SPADES] >= 5 && m_hcp + m_suitLengths[SPADES] >= 15)
        return true;
    if (riskiness == 0)
        return false;

    // The rule of 20, on HCP less what a singleton king or queen and a bare
    // queen-jack are not worth.
    int adjusted = m_hcp;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int holding = m_holdings[s];
        if (m_suitLengths[s] == 1 && m_hcpBySuit[s] > 0 && (holding & (ACE | JACK)) == 0)
            --adjusted;
        if (m_suitLengths[s] == 2 && holding == (QUEEN | JACK))
            --adjusted;
    }
    const auto [first, second] = mTwoLongestSuits();
    const int longest = m_suitLengths[first];
    if (adjusted + longest + m_suitLengths[second] < 20)
        return false;
    // A fairly bold partnership needs a five-card suit, and not a minor
    // two-suiter with the clubs longer.
    if (riskiness == 1 && ((first == CLUBS && second == DIAMONDS) || longest <= 4))
        return false;
    return true;
}

// A hand with a five-card major opens in it, any other in a minor (unless
// it is strong, and then it is well above the floor).
bool COpeningFlowchart::mReachesOneLevelFloor() const
{
    const TFloor floor = mOneLevelFloor(m_longerMajorLength >= 5);
    if (m_hcp >= floor.m_hcp && m_totalPoints >= floor.m_totalPoints)
        return true;
    return mOpensShapelyHands() && m_totalPoints >= kShapelyPoints;
}

bool COpeningFlowchart::mCheckBenjaminTest(const CChartContext&)
{
    return mSystem().mIsBenjamin();
}

// The game-forcing 2D shows nine playing tricks and 23 points.
bool COpeningFlowchart::mTryGameForceTest(const CChartContext&)
{
    const bool strong = (m_totalPoints >= 23 && mHasNotrumpShape()) ||
                        (m_playingTricksX2 >= 18 && m_quickTricksX2 - m_quickTricksX2BySuit[m_longestSuit] >= 4);
    return strong && m_playingTricksX2 >= kBenjaminDiamondTricksX2 && m_totalPoints >= kBenjaminDiamondPoints;
}

// The Benjamin 2C: about eight and a half tricks or more in a hand whose
// long suit (or two long suits) need little from partner, with the 20-23
// points the 2C shows, or 22 HCP and a singleton.
bool COpeningFlowchart::mTryStrongTwoTest(const CChartContext&)
{
    if (m_totalPoints < kBenjaminClubMinPoints ||
        (m_totalPoints > kBenjaminClubMaxPoints && m_hcp < kBenjaminClubHcp))
        return false;
    const int length = m_longestLength;
    const int holding = m_holdings[m_longestSuit];
    if (length <= 4)
        return false;
    if (m_hcp >= 22 && m_shortestLength <= 1)
        return true;
    if (m_playingTricksX2 < 18)
        return false;
    // A running suit, or a strong suit with a strong second suit.
    if (length >= 6 && holding > AKQJ)
        return true;
    if (length >= 7 && holding > AKQ)
        return true;
    if (!(holding > AKQ || (length >= 6 && holding > AJT)))
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == m_longestSuit || m_suitLengths[s] < 5)
            continue;
        const int other = m_holdings[s];
        if (m_suitLengths[s] >= 6 && ((holding > AJT && other > AQJ) || (holding > AQJ && other > AJT)))
            return true;
        if ((holding > AKQ || (length >= 6 && holding > AQJ)) && (other > AKQ || (m_suitLengths[s] >= 6 && other >= AQJ)))
            return true;
    }
    return false;
}

// Too strong for a one-level opening. A balanced hand in the 2NT range opens
// 2NT instead. The strong opening must fit its reading: with weak twos one
// of the strong 2C's hand types, with strong twos eight playing tricks and
// 21 points, or 23 points.
bool COpeningFlowchart::mOpening2Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const bool fits2NT =
        mHasNotrumpShape() && m_hcp >= system.mGet2NTRangeLow() && m_hcp <= system.mGet2NTRangeHigh();
    const TSuit suit = m_longestSuit;
    if (system.mIsWeakTwos() && !system.mIsPrecision()) {
        // Only 2C is strong: it needs a little more.
        return !fits2NT && mFitsStrongClub() && mWorthStrongClub();
    }
    if ((m_playingTricksX2 < kStrongTwoTricksX2 || m_totalPoints < kStrongTwoPoints) &&
        m_totalPoints < kStrongTwoHighPoints)
        return false;
    if (m_playingTricksX2 >= 18 && m_totalPoints >= 19)
        return true;
    if (m_totalPoints < 23 && (m_totalPoints < 21 || (m_longestLength < 6 && m_longerMajorLength < 5) ||
                               m_hcpBySuit[suit] < 5 || m_playingTricksX2BySuit[suit] < 6))
        return false;
    return !fits2NT;
}

bool COpeningFlowchart::mOpening3Test(const CChartContext&)
{
    return mHasNotrumpShape() && m_hcp >= mSystem().mGet2NTRangeLow();
}

// A fourth-seat two-bid with a sound six-card suit and near-opening values.
bool COpeningFlowchart::mOpening4Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (!system.mIsWeakTwos() && !system.mIsBenjamin())
        return false;
    // Benjamin's two-bid shows at most 13 HCP and 15 points.
    if (system.mIsBenjamin() && (m_hcp > kBenjaminWeakTwoMaxHcp || m_totalPoints > kBenjaminWeakTwoMaxPoints))
        return false;
    if (!mIsFourthSeat())
        return false;
    if (m_longestLength != 6 || m_longestSuit == CLUBS)
        return false;
    // 2D means something else.
    if (m_longestSuit == DIAMONDS && (system.mIsBenjamin() || system.mIsFlannery() || system.mIsMiniRoman()))
        return false;
    if (m_hcp < 10 || m_hcp > 14 || m_totalPoints < 12 || m_totalPoints > 16)
        return false;
    return CUt::mTopHonourCount(m_holdings[m_longestSuit]) >= 2 && m_honourCounts[m_longestSuit] >= 3;
}

bool COpeningFlowchart::mOpening5Test(const CChartContext&)
{
    return m_longerMajorLength >= 5;
}

bool COpeningFlowchart::mMinor1Test(const CChartContext&)
{
    return m_suitLengths[CLUBS] == m_suitLengths[DIAMONDS];
}

bool COpeningFlowchart::mMinor3Test(const CChartContext&)
{
    return m_suitLengths[CLUBS] >= 4;
}

bool COpeningFlowchart::m5CardMajor1Test(const CChartContext&)
{
    return m_suitLengths[HEARTS] >= 5 && m_suitLengths[SPADES] >= 5;
}

bool COpeningFlowchart::m5CardMajor3Test(const CChartContext&)
{
    return m_totalPoints <= 16 || m_suitLengths[SPADES] == m_suitLengths[HEARTS];
}

bool COpeningFlowchart::mPreempt1Test(const CChartContext&)
{
    return m_longestLength >= 7;
}

// A fourth-seat hand that cannot open passes the deal out.
bool COpeningFlowchart::mPreempt2Test(const CChartContext&)
{
    return mIsFourthSeat();
}

bool COpeningFlowchart::mWeakTwo1Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (!system.mIsWeakTwos() && !system.mIsBenjamin())
        return false;
    const bool weakTwoDiamonds = m_suitLengths[DIAMONDS] >= 6 && system.mIsWeakTwos() && !system.mIsFlannery() &&
                                 !system.mIsMiniRoman();
    return weakTwoDiamonds || m_longerMajorLength >= 6;
}

bool COpeningFlowchart::mStrongTwo1Test(const CChartContext&)
{
    return m_longestLength >= 5;
}

bool COpeningFlowchart::mStrongTwo4Test(const CChartContext&)
{
    return m_shortestLength == 1 && m_longestLength == 4;
}

// A 4-4-4-1 is no notrump hand, whatever its singleton: 2NT and 3NT show
// every suit two to five cards long. It always opens as "StrongTwo6" says.
bool COpeningFlowchart::mStrongTwo5Test(const CChartContext&)
{
    return false;
}
