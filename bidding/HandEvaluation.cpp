#include "bidding/HandEvaluation.h"

#include "bidding/ConventionSettings.h"

#include <array>
#include <bit>
#include <stdexcept>
#include <string_view>

namespace {

// The mask of a holding written as its cards from the top ("AQT9", "void").
constexpr int Holding(std::string_view cards)
{
    if (cards == "void")
        return 0;
    constexpr std::string_view kRanks = "23456789TJQKA";
    int mask = 0;
    for (char c : cards)
        mask |= 1 << kRanks.find(c);
    return mask;
}

struct TTrickRow {
    int m_minimum;
    int m_valueX2;
};

// Playing tricks times two of a suit, by length and holding. Each length has a
// block of rows sorted by ascending holding, the first row being the lowest
// holding of that length; a suit is worth the value of the last row of its
// block whose holding it reaches. Holdings compare as integers, so the top
// cards decide first.
constexpr TTrickRow kTrickRows[] = {
    // void
    {Holding("void"), 0},
    // singletons
    {Holding("2"), 0}, {Holding("A"), 2},
    // doubletons
    {Holding("32"), 0}, {Holding("K2"), 1}, {Holding("KQ"), 2}, {Holding("AQ"), 3},
    {Holding("AK"), 4},
    // three cards
    {Holding("432"), 0}, {Holding("QJ9"), 1}, {Holding("QJT"), 2}, {Holding("K32"), 1},
    {Holding("KJT"), 2}, {Holding("KQJ"), 4}, {Holding("A32"), 2}, {Holding("AQ2"), 3},
    {Holding("AQJ"), 4}, {Holding("AKJ"), 5}, {Holding("AKQ"), 6},
    // four cards
    {Holding("5432"), 0}, {Holding("JT97"), 1}, {Holding("JT98"), 2}, {Holding("Q432"), 0},
    {Holding("QT97"), 1}, {Holding("QT98"), 2}, {Holding("QJ32"), 0}, {Holding("QJ92"), 1},
    {Holding("QJ98"), 2}, {Holding("QJT8"), 3}, {Holding("QJT9"), 4}, {Holding("K432"), 1},
    {Holding("KT98"), 2}, {Holding("KJ32"), 1}, {Holding("KJ98"), 2}, {Holding("KJT8"), 3},
    {Holding("KJT9"), 4}, {Holding("KQ32"), 2}, {Holding("KQT2"), 3}, {Holding("KQT9"), 4},
    {Holding("KQJ9"), 5}, {Holding("KQJT"), 6}, {Holding("A432"), 2}, {Holding("AJT8"), 3},
    {Holding("AJT9"), 4}, {Holding("AQ32"), 3}, {Holding("AQT9"), 4}, {Holding("AQJT"), 6},
    {Holding("AK32"), 4}, {Holding("AKJ2"), 5}, {Holding("AKJT"), 6}, {Holding("AKQT"), 7},
    {Holding("AKQJ"), 8},
    // five cards
    {Holding("65432"), 2}, {Holding("JT972"), 3}, {Holding("JT982"), 4}, {Holding("Q5432"), 2},
    {Holding("QT972"), 3}, {Holding("QT982"), 4}, {Holding("QJ432"), 2}, {Holding("QJ932"), 3},
    {Holding("QJ982"), 4}, {Holding("QJT82"), 5}, {Holding("QJT92"), 6}, {Holding("K5432"), 3},
    {Holding("KT982"), 4}, {Holding("KJ432"), 3}, {Holding("KJ982"), 4}, {Holding("KJT82"), 5},
    {Holding("KJT92"), 6}, {Holding("KQ432"), 4}, {Holding("KQT32"), 5}, {Holding("KQT92"), 6},
    {Holding("KQJ92"), 7}, {Holding("KQJT2"), 8}, {Holding("A5432"), 4}, {Holding("AJT82"), 5},
    {Holding("AJT92"), 6}, {Holding("AQ432"), 5}, {Holding("AQT92"), 6}, {Holding("AQJT2"), 8},
    {Holding("AK432"), 6}, {Holding("AKJ32"), 7}, {Holding("AKJT2"), 8}, {Holding("AKQT2"), 9},
    {Holding("AKQJ2"), 10},
    // six cards
    {Holding("765432"), 4}, {Holding("JT9732"), 6}, {Holding("Q65432"), 4},
    {Holding("QT9732"), 6}, {Holding("QJ5432"), 4}, {Holding("QJ9432"), 6},
    {Holding("QJT832"), 8}, {Holding("K65432"), 5}, {Holding("KT9732"), 6},
    {Holding("KJ5432"), 5}, {Holding("KJ9732"), 6}, {Holding("KJT832"), 8},
    {Holding("KQ5432"), 6}, {Holding("KQT432"), 8}, {Holding("KQJ932"), 10},
    {Holding("A65432"), 6}, {Holding("AJT832"), 8}, {Holding("AQ5432"), 7},
    {Holding("AQT932"), 8}, {Holding("AQJ932"), 10}, {Holding("AK5432"), 8},
    {Holding("AKJ432"), 10}, {Holding("AKQT32"), 12},
    // seven cards
    {Holding("8765432"), 8}, {Holding("QJ95432"), 9}, {Holding("QJT5432"), 10},
    {Holding("K765432"), 9}, {Holding("KJT5432"), 10}, {Holding("KQJ5432"), 12},
    {Holding("A765432"), 10}, {Holding("AQ65432"), 11}, {Holding("AQJ5432"), 12},
    {Holding("AKJ5432"), 13}, {Holding("AKQ5432"), 14},
    // eight cards
    {Holding("98765432"), 10}, {Holding("QJ965432"), 12}, {Holding("KQT65432"), 14},
    {Holding("A8765432"), 12}, {Holding("AQ765432"), 14}, {Holding("AKJ65432"), 16},
    // nine cards
    {Holding("T98765432"), 14}, {Holding("K98765432"), 15}, {Holding("KQ8765432"), 16},
    {Holding("AQ8765432"), 17}, {Holding("AK8765432"), 18},
    // ten cards
    {Holding("JT98765432"), 16}, {Holding("KT98765432"), 18}, {Holding("AQ98765432"), 20},
    // eleven cards
    {Holding("QJT98765432"), 20}, {Holding("AJT98765432"), 22},
    // twelve cards
    {Holding("KQJT98765432"), 22}, {Holding("AQJT98765432"), 24},
    // thirteen cards
    {Holding("AKQJT98765432"), 26},
};

// The index of the last row of each length's block.
constexpr std::array<int, 14> kBlockEnds = {0, 2, 7, 18, 51, 84, 107, 118, 124, 129, 132, 134, 136, 137};

constexpr bool TableIsWellFormed()
{
    if (std::size(kTrickRows) != 138)
        return false;
    int first = 0;
    for (int length = 0; length <= 13; ++length) {
        const int last = kBlockEnds[length];
        // The first row of a block is the lowest holding of its length.
        if (kTrickRows[first].m_minimum != (1 << length) - 1)
            return false;
        for (int row = first; row <= last; ++row) {
            if (std::popcount(static_cast<unsigned>(kTrickRows[row].m_minimum)) != length)
                return false;
            if (row > first && kTrickRows[row].m_minimum <= kTrickRows[row - 1].m_minimum)
                return false;
        }
        first = last + 1;
    }
    return first == 138;
}
static_assert(TableIsWellFormed(), "the playing-trick rows must be sorted blocks of their lengths");

int PlayingTricksX2(int length, int holding, const char* errorText)
{
    if (length < 0 || length > 13)
        throw std::out_of_range(errorText);
    int row = kBlockEnds[length];
    while (holding < kTrickRows[row].m_minimum && row > 0)
        --row;
    return kTrickRows[row].m_valueX2;
}

constexpr int kHonours = ACE | KING | QUEEN | JACK | TEN;
constexpr int kNine = 128;

} // namespace

namespace CUt {

int mPlayingTricksX2(const int& length, const int& holding)
{
    return PlayingTricksX2(length, holding, "CUt::mPlayingTricksX2()");
}

int mQuickTricksX2(const int& length, const int& holding)
{
    if (holding >= (ACE | KING | QUEEN))
        return 6;
    if (holding >= (ACE | KING))
        return 4;
    if (holding >= (ACE | QUEEN))
        return 3;
    // Every holding with the ace reaches king-queen.
    if (holding >= (KING | QUEEN))
        return 2;
    return (holding & KING) != 0 && length >= 2 ? 1 : 0;
}

int mStopperGrade(const int& length, const int& holding)
{
    if (length <= 1)
        return holding == ACE ? 1 : 0;
    if (length == 2) {
        if (holding >= (ACE | QUEEN))
            return 3;
        if (holding >= KING)
            return 2;
        return holding >= QUEEN ? 1 : 0;
    }
    if (length == 3) {
        if (holding >= (ACE | JACK | TEN))
            return 3;
        if (holding >= QUEEN)
            return 2;
        return holding >= JACK ? 1 : 0;
    }
    if (holding >= (ACE | JACK))
        return 3;
    if ((holding & ACE) != 0)
        return 2;
    if (holding >= (KING | QUEEN | TEN))
        return 3;
    return holding >= (JACK | TEN) ? 2 : 1;
}

int mHonourCount(const int& holding) { return std::popcount(static_cast<unsigned>(holding & kHonours)); }

int mTopHonourCount(const int& holding)
{
    return std::popcount(static_cast<unsigned>(holding & (ACE | KING | QUEEN)));
}

int mSuitHighCardPoints(const int& holding)
{
    return ((holding & ACE) ? 4 : 0) + ((holding & KING) ? 3 : 0) + ((holding & QUEEN) ? 2 : 0) +
           ((holding & JACK) ? 1 : 0);
}

} // namespace CUt

namespace {

// Standard count: void 3, singleton king or queen 1, other singletons 2,
// queen-jack doubleton 0, other doubletons 1.
int StandardDistribution(int length, int holding)
{
    switch (length) {
    case 0:
        return 3;
    case 1:
        return holding == KING || holding == QUEEN ? 1 : 2;
    case 2:
        return holding == (QUEEN | JACK) ? 0 : 1;
    default:
        return 0;
    }
}

// La Majeure Cinquieme: short suits as standard except that a singleton king
// or queen counts nothing, and every card past the fifth counts one.
int LaMajeureDistribution(int length, int holding)
{
    switch (length) {
    case 0:
        return 3;
    case 1:
        return holding == KING || holding == QUEEN ? 0 : 2;
    case 2:
        return 1;
    default:
        return length >= 6 ? length - 5 : 0;
    }
}

// Forum D: an unguarded honour holding loses a point; a long suit counts its
// cards past the fourth, with one more for good intermediates.
int ForumDDistribution(int length, int holding)
{
    if (holding == KING || holding == QUEEN || holding == (KING | QUEEN) || holding == (KING | JACK) ||
        holding == (QUEEN | JACK))
        return -1;
    if (length >= 6 || (length == 5 && holding >= JACK)) {
        int points = length - 4;
        const bool ten = (holding & TEN) != 0;
        if (ten && (holding & kNine) != 0)
            ++points;
        else if (ten && CUt::mHonourCount(holding) >= 3)
            ++points;
        return points;
    }
    return 0;
}

} // namespace

namespace CUt {

int mSuitDistributionPoints(TPointCount count, const int& length, const int& holding)
{
    switch (count) {
    case POINT_COUNT_LA_MAJEURE:
        return LaMajeureDistribution(length, holding);
    case POINT_COUNT_FORUM_D:
        return ForumDDistribution(length, holding);
    default:
        return StandardDistribution(length, holding);
    }
}

TPointCount mPointCount(const CConventionSettings& system)
{
    return system.mIsLaMajeure() ? POINT_COUNT_LA_MAJEURE
           : system.mIsForumD()  ? POINT_COUNT_FORUM_D
                                 : POINT_COUNT_STANDARD;
}

int mMostPointsBelowHcp(TPointCount count) { return count == POINT_COUNT_FORUM_D ? 2 : 0; }

int mMostPointsBelowHcp(const CConventionSettings& system) { return mMostPointsBelowHcp(mPointCount(system)); }

} // namespace CUt

void CHandEvaluation::mEvaluate(const CHand& hand, TPointCount count, const CShownForEvaluation& shown,
                                const char* lengthErrorText)
{
    m_holdings = hand.m_holdings;
    m_lengths = hand.m_lengths;
    mFindLongestAndShortest();

    m_hcp = 0;
    m_quickTricksX2 = 0;
    m_playingTricksX2 = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int h = m_holdings[s];
        const int n = m_lengths[s];
        m_hcpBySuit[s] = CUt::mSuitHighCardPoints(h);
        m_hcp += m_hcpBySuit[s];
        m_quickTricksX2BySuit[s] = CUt::mQuickTricksX2(n, h);
        m_quickTricksX2 += m_quickTricksX2BySuit[s];
        m_playingTricksX2BySuit[s] = PlayingTricksX2(n, h, lengthErrorText);
        m_playingTricksX2 += m_playingTricksX2BySuit[s];
        m_honourCounts[s] = CUt::mHonourCount(h);
        m_stoppers[s] = CUt::mStopperGrade(n, h);
    }

    mCountDistributionPoints(count);
    mCountBiddingPoints(count, shown);
    m_totalPoints = m_hcp + m_distributionPoints + m_biddingPoints;

    // 4-3-3-3, 4-4-3-2 and 5-3-3-2: nothing longer than five, nothing shorter
    // than two, and no doubleton besides the shortest suit.
    m_balanced = m_longestLength <= 5 && m_shortestLength >= 2;
    for (TSuit s = CLUBS; s <= SPADES && m_balanced; ++s)
        if (s != m_shortestSuit && m_lengths[s] == 2)
            m_balanced = false;
}

void CHandEvaluation::mFindLongestAndShortest()
{
    // Spades first and only a strictly longer or shorter suit takes over, so
    // ties go to the higher suit and hearts is the longer major only when it
    // is longer than spades.
    m_longestSuit = m_shortestSuit = m_longerMajor = SPADES;
    m_longestLength = m_shortestLength = m_longerMajorLength = m_lengths[SPADES];
    for (TSuit s = HEARTS; s >= CLUBS; --s) {
        if (m_lengths[s] > m_longestLength) {
            m_longestSuit = s;
            m_longestLength = m_lengths[s];
            if (s == HEARTS) {
                m_longerMajor = HEARTS;
                m_longerMajorLength = m_lengths[s];
            }
        } else if (m_lengths[s] < m_shortestLength) {
            m_shortestSuit = s;
            m_shortestLength = m_lengths[s];
        }
    }
}

void CHandEvaluation::mCountDistributionPoints(TPointCount count)
{
    m_distributionPoints = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        m_distributionPointsBySuit[s] = CUt::mSuitDistributionPoints(count, m_lengths[s], m_holdings[s]);
        m_distributionPoints += m_distributionPointsBySuit[s];
    }
    if (count != POINT_COUNT_LA_MAJEURE)
        return;

    // A second good five-card suit beside a good long suit: one point, two
    // when either suit has six cards. It counts in the total only.
    const int longest = m_longestSuit;
    if (m_longestLength < 5 || m_hcpBySuit[longest] < 6)
        return;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == longest || m_lengths[s] < 5 || m_hcpBySuit[s] < 6)
            continue;
        m_distributionPoints += m_longestLength >= 6 || m_lengths[s] >= 6 ? 2 : 1;
        return;
    }
}

void CHandEvaluation::mCountBiddingPoints(TPointCount count, const CShownForEvaluation& shown)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        m_biddingPointsBySuit[s] = 0;

    if (count == POINT_COUNT_LA_MAJEURE) {
        mCountLaMajeureBiddingPoints(shown);
    } else {
        // The fit suit: the longest partnership minimum of eight or more,
        // ties to the higher suit.
        int fit = NOTRUMP;
        int fitLength = 7;
        for (TSuit s = SPADES; s >= CLUBS; --s) {
            const int together = shown.m_partnerMinLengths[s] + m_lengths[s];
            if (together > fitLength) {
                fit = s;
                fitLength = together;
            }
        }
        if (fit == NOTRUMP) {
            if (m_longestLength <= 6 && m_longerMajorLength <= 5)
                mDropDistributionInPartnersSuits(shown, NOTRUMP);
        } else if (count == POINT_COUNT_FORUM_D) {
            m_biddingPointsBySuit[fit] += fitLength - 8;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (s != fit && m_lengths[s] <= 2)
                    m_biddingPointsBySuit[s] += 3 - m_lengths[s];
        } else {
            mCountStandardFit(fit, shown);
        }
    }

    m_biddingPoints = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        m_biddingPoints += m_biddingPointsBySuit[s];
}

void CHandEvaluation::mCountLaMajeureBiddingPoints(const CShownForEvaluation& shown)
{
    bool majorFit = false;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int together = shown.m_partnerMinLengths[s] + m_lengths[s];
        if (together < 8)
            continue;
        if (m_hcpBySuit[s] >= 2 && m_hcpBySuit[s] <= 4)
            m_biddingPointsBySuit[s] += 1;
        m_biddingPointsBySuit[s] += together - 8;
        if ((s == HEARTS || s == SPADES) && together >= 9)
            majorFit = true;
    }
    if (!majorFit)
        return;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_lengths[s] == 1)
            m_biddingPointsBySuit[s] += 1;
        else if (m_lengths[s] == 0)
            m_biddingPointsBySuit[s] += 2;
    }
}

void CHandEvaluation::mCountStandardFit(int fit, const CShownForEvaluation& shown)
{
    const int together = shown.m_partnerMinLengths[fit] + m_lengths[fit];
    const bool major = fit == HEARTS || fit == SPADES;
    if (together >= 11)
        m_biddingPointsBySuit[fit] += together - 9;

    bool countShortness = false;
    if (major) {
        // Extra trump length that partner does not know about, with a short
        // suit that holds little.
        if (m_lengths[fit] > shown.m_ownMinLengths[fit] && shown.m_partnershipMinLengths[fit] >= 8 &&
            m_shortestLength <= 2 && m_honourCounts[m_shortestSuit] < 2)
            m_biddingPointsBySuit[fit] += 1;
        countShortness = m_lengths[fit] >= 4;
    } else {
        countShortness = together >= 9 && m_lengths[fit] >= 4;
    }

    if (countShortness) {
        // A ruffing value in a side suit partner is not long in and that
        // holds nothing above the ten.
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (m_lengths[s] > 1 || shown.m_partnerBidSuits[s] || shown.m_partnerMinLengths[s] > 3 ||
                m_holdings[s] > TEN)
                continue;
            m_biddingPointsBySuit[s] += m_lengths[s] == 0 ? 2 : 1;
        }
    }

    // Short in partner's suit: the shortness there is no asset.
    if (m_lengths[fit] <= 2)
        m_biddingPointsBySuit[fit] = -m_distributionPointsBySuit[fit];

    // A bare eight-card minor fit on a hand without long suits: shortness
    // facing partner's suits is worth nothing.
    if (!major && together == 8 && m_longestLength <= 6 && m_longerMajorLength <= 5)
        mDropDistributionInPartnersSuits(shown, fit);
}

void CHandEvaluation::mDropDistributionInPartnersSuits(const CShownForEvaluation& shown, int skip)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == skip)
            continue;
        if (shown.m_partnerBidSuits[s] || shown.m_partnerMinLengths[s] >= 4)
            m_biddingPointsBySuit[s] -= m_distributionPointsBySuit[s];
    }
}
