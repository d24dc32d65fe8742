/*
 * Sorts the opening bid into its kind and then judges overcalls of one of a suit, from two-suiters
 * and the strong cue-bid through notrump and take-out doubles to simple and jump overcalls. The
 * partnership's conventions decide which branches are open, since a call taken by a two-suiter
 * cannot also be natural. Several nodes come in pairs in which a test fixes the shape and the call
 * maker tells only the remaining cases apart, so the call maker is valid only after its test. Some
 * tests answer true for a hand that is not strong enough, so their sense must be checked before
 * they are changed.
 */
#include "flowcharts/Overcall/Overcall.h"

#include "flowcharts/Overcall/OvercallMeanings.h"
#include "model/Call.h"

// The sorting of the openings, the nodes over one of a suit, and the leaves
// the other subtrees share with them.

using overcall::SimpleOvercallValues;
using overcall::TOvercallValues;

namespace {

// The codes rise with the rank of the bid, 18 being 1H and 32 being 2C, so ranges of openings can
// be tested with plain comparisons.
constexpr TCall ONE_HEARTS = 18;
constexpr TCall ONE_SPADES = 19;
constexpr TCall TWO_CLUBS = 32;

bool IsMinor(const TSuit& suit)
{
    return suit <= DIAMONDS;
}

// Meant for a minor only: a major would come back as clubs.
TSuit OtherMinor(const TSuit& suit)
{
    return suit == CLUBS ? DIAMONDS : CLUBS;
}

// Meant for a major only: a minor would come back as hearts.
TSuit OtherMajor(const TSuit& suit)
{
    return suit == HEARTS ? SPADES : HEARTS;
}

} // namespace

// ---- Which kind of opening ----

bool COvercallFlowchart::mRootNodeTest(const CChartContext&)
{
    // One spade is the highest one-level suit bid, so this takes in the four suit openings and
    // leaves out 1NT.
    return m_openingBid <= ONE_SPADES;
}

bool COvercallFlowchart::mOvercall1Test(const CChartContext&)
{
    return m_openingBid == BID(1, NOTRUMP);
}

bool COvercallFlowchart::mOvercall2Test(const CChartContext&)
{
    return m_openingBid == BID(2, DIAMONDS) && mTheirs().mIsFlannery();
}

bool COvercallFlowchart::mOvercall2BTest(const CChartContext&)
{
    return mTheirs().mIsWeakTwos() && m_openingBid >= BID(2, DIAMONDS) && m_openingBid <= BID(2, SPADES);
}

bool COvercallFlowchart::mOvercall3Test(const CChartContext&)
{
    return m_openingBid >= BID(3, CLUBS) && m_openingBid <= BID(3, SPADES);
}

bool COvercallFlowchart::mOvercall4Test(const CChartContext&)
{
    // This range also holds the openings mOvercall2Test and mOvercall2BTest accept, so their
    // special treatment depends on their being asked first.
    return m_openingBid >= BID(2, CLUBS) && m_openingBid <= BID(2, SPADES);
}

bool COvercallFlowchart::mOvercall5Test(const CChartContext&)
{
    return m_openingBid == BID(2, NOTRUMP) || m_openingBid == BID(3, NOTRUMP);
}

// ---- The two-suiters ----

bool COvercallFlowchart::m1X1Test(const CChartContext&)
{
    if (!mIsGhestem() || m_hcp < 5 || m_hcp > 11)
        return false;
    int fiveCardSuits = 0;
    // The opener's suit is left out of the count, so five cards there neither help nor hurt.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != m_openingStrain && mLength(s) >= 5)
            ++fiveCardSuits;
    return fiveCardSuits == 2;
}

TCall COvercallFlowchart::mBidGhestem(const CChartContext&)
{
    // Relies on m1X1Test having found exactly two five-card suits among the three unbid ones.
    // Ruling out one suit therefore fixes the pair: over 1C without five hearts it must be spades
    // and diamonds, bid 3C.
    switch (m_openingStrain) {
    case CLUBS:
        if (mLength(HEARTS) >= 5)
            return mLength(SPADES) >= 5 ? BID(2, DIAMONDS) : BID(2, NOTRUMP);
        return BID(3, CLUBS);
    case DIAMONDS:
        if (mLength(HEARTS) >= 5)
            return mLength(SPADES) >= 5 ? BID(3, CLUBS) : BID(2, NOTRUMP);
        return BID(2, DIAMONDS);
    case HEARTS:
        if (mLength(SPADES) >= 5)
            return mLength(DIAMONDS) >= 5 ? BID(3, CLUBS) : BID(2, HEARTS);
        return BID(2, NOTRUMP);
    default:
        if (mLength(HEARTS) >= 5)
            return mLength(DIAMONDS) >= 5 ? BID(3, CLUBS) : BID(2, SPADES);
        return BID(2, NOTRUMP);
    }
}

bool COvercallFlowchart::mCheckLM5eTwoSuitedTest(const CChartContext&)
{
    // Vulnerable hands need 15 points instead of 12. Ghestem takes precedence when both are set.
    if (!mOurs().mIsLaMajeure() || mIsGhestem() || m_totalPoints < 12 || (m_weVulnerable && m_totalPoints < 15))
        return false;
    const TSuit os = m_openingStrain;
    // One suit is fixed and the second may be either remaining one: hearts over a minor, clubs
    // over a major.
    if (IsMinor(os))
        return mLength(HEARTS) >= 5 && (mLength(SPADES) >= 5 || mLength(OtherMinor(os)) >= 5);
    return mLength(CLUBS) >= 5 && (mLength(DIAMONDS) >= 5 || mLength(OtherMajor(os)) >= 5);
}

TCall COvercallFlowchart::mBidLM5eTwoSuited(const CChartContext&)
{
    const TSuit os = m_openingStrain;
    // Only spades need checking, since mCheckLM5eTwoSuitedTest has ensured hearts. Over 1D, hearts
    // with spades give 2D and hearts with clubs 2NT.
    if (IsMinor(os))
        return mLength(SPADES) >= 5 ? BID(2, DIAMONDS) : BID(2, NOTRUMP);
    if (os == HEARTS)
        return mLength(SPADES) >= 5 ? BID(2, HEARTS) : BID(2, NOTRUMP);
    // Over 1S clubs are certain, so the heart length alone tells the two hands apart.
    return mLength(HEARTS) >= 5 ? BID(2, SPADES) : BID(2, NOTRUMP);
}

bool COvercallFlowchart::mOrvik1X1BTest(const CChartContext&)
{
    // This is the strong version, from 16 HCP; mOrvik1X4Test takes Michaels hands on other limits.
    // A seven-card suit is too long to be shown as half of a two-suiter.
    if (!mOurs().mIsMichaelsOn() || m_hcp < 16 || m_longestLength >= 7)
        return false;
    const bool minor = mLength(CLUBS) >= 5 || mLength(DIAMONDS) >= 5;
    switch (m_openingStrain) {
    case CLUBS:
    case DIAMONDS:
        return mLength(HEARTS) >= 5 && mLength(SPADES) >= 5;
    case HEARTS:
        return minor && mLength(SPADES) >= 5;
    default:
        return minor && mLength(HEARTS) >= 5;
    }
}

TCall COvercallFlowchart::mCueBid(const CChartContext&)
{
    // The cheapest bid in the opener's own suit is one level up: 2C over 1C.
    return m_lowestLegalBids[m_openingStrain];
}

// Neither La Majeure's own two-suiters nor Ghestem's 2NT stand in the way.
bool COvercallFlowchart::mOrvik1X1CTest(const CChartContext&)
{
    if (!mOurs().mIsUnusualNotrumpOn() || (mOurs().mIsLaMajeure() && !mOurs().mIsMichaelsOn()) || m_hcp < 16)
        return false;
    const TSuit os = m_openingStrain;
    // The suits are the two lowest unbid ones, as in mOrvik1X4BTest, which accepts the same shapes
    // on far fewer HCP.
    if (IsMinor(os))
        return mLength(OtherMinor(os)) >= 5 && mLength(HEARTS) >= 5;
    return mLength(CLUBS) >= 5 && mLength(DIAMONDS) >= 5;
}

// A hand too strong for anything but the cue-bid, when the cue-bid is not
// a two-suiter.
bool COvercallFlowchart::m1X1BTest(const CChartContext&)
{
    // Nine playing tricks count only with 18 points behind them; 22 points need no tricks.
    if (!(m_playingTricksX2 >= 18 || m_totalPoints >= 22) || m_totalPoints < 18)
        return false;
    if (mIsGhestem() || mOurs().mIsMichaelsOn() || mOurs().mIsLaMajeure() || mOurs().mIsForumD())
        return false;
    const TSuit s = m_overcallSuit;
    const TSuit major = m_longerMajor;
    // Three shapes qualify: a six-card unbid suit, a five-card unbid major, or four cards in each
    // unbid major. The major the opener has bid is waived.
    return (mIsUnbid(s) && m_overcallSuitLength >= 6) || (mIsUnbid(major) && m_longerMajorLength >= 5) ||
           ((mLength(HEARTS) >= 4 || !mIsUnbid(HEARTS)) && (mLength(SPADES) >= 4 || !mIsUnbid(SPADES)));
}

// 16-18 HCP, a point more for an honour guarding the opener's suit.
bool COvercallFlowchart::mMirk1X1Test(const CChartContext&)
{
    if (!mOpenerSuitStopped())
        return false;
    const TSuit os = m_openingStrain;
    // The guard is true for Kx or Qxx and better, and enters the sum below as 1.
    const int guard = (mLength(os) >= 2 && m_holdings[os] >= KING) || (mLength(os) >= 3 && m_holdings[os] >= QUEEN);
    // The second half keeps 18 HCP with a guard in, which would otherwise count as 19. The range
    // in effect is 15 to 18 HCP, with 15 only for a guarded hand.
    const bool range = (m_hcp + guard >= 16 && m_hcp + guard <= 18) || (m_hcp >= 16 && m_hcp <= 18);
    if (!range || m_shortestLength < 2 || m_longestLength >= 6)
        return false;
    // A five-card major stops this only if it can be bid at the one level: five hearts do over 1C,
    // but not over 1S, where hearts start at 2H.
    return !(mLength(HEARTS) == 5 && m_lowestLegalBids[HEARTS] == ONE_HEARTS) &&
           !(mLength(SPADES) == 5 && m_lowestLegalBids[SPADES] == ONE_SPADES);
}

bool COvercallFlowchart::m1X2Test(const CChartContext&)
{
    const TSuit os = m_openingStrain;
    // Without Forum D only the shape is tested here, and m1XDblTest weighs the values.
    if (!mOurs().mIsForumD())
        return m_overcallSuitLength < 6 && mUnbidSuitsHaveAtLeast(3);
    if (m_totalPoints >= 19)
        return true;
    if (m_totalPoints < 12 || m_longerMajorLength >= 5 || m_longestLength >= 6)
        return false;
    // The suits outside the opener's must hold two cards, a major three. Any shorter suit spoils
    // the double below 19 points.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != os && (mLength(s) < 2 || (s >= HEARTS && mLength(s) < 3)))
            return false;
    if (IsMinor(os)) {
        // With three or four cards in each major at this point, a sum of seven can only be 4-3,
        // and then the opener's minor must be short.
        return (mLength(HEARTS) == 4 && mLength(SPADES) == 4) ||
               (mLength(HEARTS) + mLength(SPADES) == 7 && mLength(os) <= 2);
    }
    if ((m_overcallSuitLength >= 5 && mLength(OtherMajor(os)) < 4) || mLength(CLUBS) + mLength(DIAMONDS) > 9)
        return false;
    return mLength(os) <= 2;
}

// The take-out values: the HCP outside the opener's suit, with its ace
// and a guarded king counted as well.
bool COvercallFlowchart::m1XDblTest(const CChartContext&)
{
    // For Forum D m1X2Test has the points limits built in, so nothing is left to weigh.
    if (mOurs().mIsForumD())
        return true;
    const TSuit os = m_openingStrain;
    int values = m_hcp - m_hcpBySuit[os];
    // Only the ace and a king with company come back, not lower honours. Twelve HCP with KQ
    // doubleton in the opener's suit are worth 12 - 5 + 3 = 10.
    if (mHolds(os, ACE))
        values += 4;
    if (mLength(os) >= 2 && mHolds(os, KING))
        values += 3;
    return mIsTakeOutDouble(values, {10, 12, 13, 16, true});
}

bool COvercallFlowchart::m1X3Test(const CChartContext&)
{
    return m_overcallSuitLength >= 5;
}

bool COvercallFlowchart::m1X5Test(const CChartContext& context)
{
    // Seven playing tricks make a strong jump with its 18 points, or with a
    // long suit the simple overcall's values do not reach.
    if (!mOurs().mIsWeakJumpOvercallsOn())
        return m_playingTricksX2 < 14 || (m_totalPoints < 18 && m1X4Test(context));
    if (mHasNoSuitAndShortUnbidMajor())
        return true;
    // With weak jumps in use a strong hand needs nine tricks as well as 18 points.
    return m_totalPoints < 18 || m_playingTricksX2 < 18;
}

// Whether the suit is good enough for a simple overcall: at the one level
// the riskiness adds to the values, at the two level it picks the list.
bool COvercallFlowchart::m1X4Test(const CChartContext&)
{
    // A Michaels hand is kept out so that its two-suiter is not lost in a simple overcall.
    if (mOurs().mIsMichaelsOn() &&
        mIsMichaelsHand(mIsUnfavourable() ? 7 : 6, mIsFavourable() ? 10 : 11))
        return false;
    const int a = mHcpLessShortHonours(true);
    const int length = m_overcallSuitLength;
    const TSuit s = m_overcallSuit;
    // One matching row is enough, but its limits must hold together. A maximum length of 0 means
    // the row has no upper limit.
    for (const TOvercallValues& v : SimpleOvercallValues(s > m_openingStrain, mOvercallingRiskiness()))
        if (m_totalPoints >= v.m_points && a >= v.m_hcp && length >= v.m_length &&
            (v.m_maxLength == 0 || length <= v.m_maxLength) && m_hcpBySuit[s] >= v.m_suitHcp &&
            m_honourCounts[s] >= v.m_honours)
            return true;
    return false;
}

TCall COvercallFlowchart::mOrvikSimpleOvercall(const CChartContext&)
{
    const TSuit s = m_overcallSuit;
    const int length = m_overcallSuitLength;
    const TCall cheapest = m_lowestLegalBids[s];
    // A long major with eight and a half tricks but under 13 HCP goes straight to game.
    if (length >= 7 && m_playingTricksX2 >= 17 && s >= HEARTS && m_hcp < 13)
        return BID(4, s);
    // The weak jump wants its strength in the suit, with at most 4 HCP outside. Its height follows
    // the length: 1H over 1C becomes 2H with six cards, 3H with seven and 4H with more.
    if (length >= 6 && mOurs().mIsWeakJumpOvercallsOn() && m_hcp <= 10 && m_hcp - m_hcpBySuit[s] <= 4) {
        if (length == 6)
            return cheapest + 16;
        if (length == 7)
            return BID(3, s);
        if (s >= HEARTS || length == 8)
            return BID(4, s);
        return BID(5, s);
    }
    return cheapest;
}

bool COvercallFlowchart::mOrvik1X4Test(const CChartContext&)
{
    return mOurs().mIsMichaelsOn() && mIsMichaelsHand(7, mIsFavourable() ? 10 : 11);
}

bool COvercallFlowchart::mOrvik1X4BTest(const CChartContext&)
{
    if (!mOurs().mIsUnusualNotrumpOn() || (mOurs().mIsLaMajeure() && !mOurs().mIsMichaelsOn()))
        return false;
    // The minimum is nothing at favourable vulnerability, 3 HCP when neither side or both sides'
    // risk is not favourable, and 5 HCP once we are vulnerable.
    if ((!mIsFavourable() && m_hcp < 3) || (m_weVulnerable && m_hcp < 5))
        return false;
    const TSuit os = m_openingStrain;
    if (!IsMinor(os))
        return mLength(CLUBS) >= 5 && mLength(DIAMONDS) >= 5;
    // Over a minor the loop asks for the other minor and hearts. Spades are not looked at.
    for (TSuit s = CLUBS; s <= HEARTS; ++s)
        if (s != os && mLength(s) < 5)
            return false;
    return true;
}

bool COvercallFlowchart::mOrvik1X4CTest(const CChartContext&)
{
    const TSuit s = m_overcallSuit;
    const TCall opening = m_openingBid;
    // A jump to 2D over 1C already shows a two-suiter in both Ghestem and La Majeure. Exactly six
    // diamonds would make that jump; with seven the bar does not apply.
    const bool sixDiamondsOverClubs = opening == BID(1, CLUBS) && s == DIAMONDS && m_overcallSuitLength == 6;
    bool barred = false;
    // Ghestem also uses 3C over the other openings, which bars a club jump there.
    if (mOurs().mIsGhestemTwoSuiters())
        barred = sixDiamondsOverClubs || (opening != BID(1, CLUBS) && s == CLUBS);
    else if (mOurs().mIsLaMajeure())
        barred = sixDiamondsOverClubs;
    return !barred && m_overcallSuitLength >= 6 && mIsUnbid(s) && mOurs().mIsWeakJumpOvercallsOn() && m_hcp <= 11;
}

// A weak jump judged on the longest length, the suit's honours and HCP,
// the preempting riskiness and the vulnerability.
TCall COvercallFlowchart::mOrvikWJO(const CChartContext&)
{
    const TSuit s = m_overcallSuit;
    const int h = m_honourCounts[s];
    const int p = m_hcpBySuit[s];
    const int length = m_longestLength;
    const int rp = mPreemptingRiskiness();
    const bool above = s > m_openingStrain;
    const bool vulnerable = m_weVulnerable;
    // One level above the cheapest bid: hearts over 1C go from 1H (18) to 2H (34).
    const TCall jump = m_lowestLegalBids[s] + 16;
    // Only -2 to 2 gets through, so the default cases below stand for a riskiness of 2.
    if (rp < -2 || rp > 2)
        return PASS;
    if (length == 6 && above) {
        bool ok = false;
        // The columns run from unfavourable to favourable. Moving one column right loosens the
        // demand exactly as one step of riskiness does: three honours, or two with 5 HCP, is the
        // rule for column 0 at 0, column 1 at -1 and column 2 at -2. Keep this diagonal when
        // changing a limit.
        const int column = mIsUnfavourable() ? 0 : mIsFavourable() ? 2 : 1;
        switch (rp) {
        case -2:
            ok = column == 0 ? h >= 3 && p >= 6 : column == 1 ? h >= 3 && p >= 4 : h >= 3 || (h == 2 && p >= 5);
            break;
        case -1:
            ok = column == 0   ? h >= 3 && p >= 4
                 : column == 1 ? h >= 3 || (h == 2 && p >= 5)
                               : h >= 3 || (h == 2 && p >= 4);
            break;
        case 0:
            ok = column == 0   ? h >= 3 || (h == 2 && p >= 5)
                 : column == 1 ? h >= 3 || (h == 2 && p >= 4)
                               : h >= 3 || (h == 2 && p >= 2);
            break;
        case 1:
            ok = column == 0 ? h >= 3 || (h == 2 && p >= 4) : column == 1 ? h >= 3 || (h == 2 && p >= 2)
                                                                          : h >= 2 || p >= 3;
            break;
        default:
            ok = column == 0 ? h >= 3 || (h == 2 && p >= 2) : column == 1 ? h >= 2 || p >= 3 : h >= 2 || p >= 2;
            break;
        }
        return ok ? jump : PASS;
    }
    // A suit below the opener's must jump to the three level, so the demands are stiffer and at -2
    // nothing is good enough.
    if (length == 6 && s < m_openingStrain) {
        bool ok = false;
        switch (rp) {
        case -2:
            ok = false;
            break;
        case -1:
            ok = !vulnerable && p >= 6 && h >= 3;
            break;
        case 0:
            ok = vulnerable ? p >= 6 && h >= 3 : h >= 3 && p >= 5;
            break;
        case 1:
            ok = vulnerable ? h >= 3 && p >= 5 : h >= 3 || (h >= 2 && p >= 5);
            break;
        default:
            ok = vulnerable ? h >= 3 || (h >= 2 && p >= 3) : h >= 2;
            break;
        }
        return ok ? jump : PASS;
    }
    if (length == 7) {
        bool ok = false;
        switch (rp) {
        case -2:
            // Being vulnerable costs one step of riskiness throughout this switch: the vulnerable
            // limit at 0 is the other one at -1.
            ok = p >= (vulnerable ? 6 : 5);
            break;
        case -1:
            ok = vulnerable ? p >= 5 : p >= 5 || h >= 3;
            break;
        case 0:
            ok = vulnerable ? p >= 5 || h >= 3 : p >= 3 && h >= 2;
            break;
        case 1:
            ok = vulnerable ? p >= 3 && h >= 2 : p >= 3 || (p >= 2 && h >= 2);
            break;
        default:
            ok = vulnerable ? p >= 3 || (p >= 2 && h >= 2) : p >= 1;
            break;
        }
        if (ok)
            return BID(3, s);
        // A seven-card suit too poor for the three level can still bid two at a riskiness of 1, if
        // it ranks above the opener's.
        return rp == 1 && p >= 1 && above ? BID(2, s) : PASS;
    }
    if (length == 8) {
        // Eight cards bid three or four on the suit's HCP alone. A riskiness of 2 always bids
        // four, and at 1 a good minor may reach five.
        if (rp <= 0)
            return p < 3 ? BID(3, s) : BID(4, s);
        if (rp == 1) {
            if (p < 2)
                return BID(3, s);
            if (s >= HEARTS)
                return BID(4, s);
            return p >= 5 ? BID(5, s) : BID(3, s);
        }
        return BID(4, s);
    }
    if (length >= 9)
        return s >= HEARTS ? BID(4, s) : BID(5, s);
    return PASS;
}

bool COvercallFlowchart::m1X6Test(const CChartContext&)
{
    // The cheapest bid reveals where a jump would land: 1D leads to 2D and 2C to 3C, the calls
    // Ghestem needs for its two-suiters. La Majeure needs only 2D over 1C.
    const TCall cheapest = m_lowestLegalBids[m_overcallSuit];
    const bool overClubs = m_openingBid == BID(1, CLUBS);
    if (mIsGhestem() && cheapest == BID(1, DIAMONDS) && overClubs)
        return false;
    if (mIsGhestem() && cheapest == TWO_CLUBS)
        return false;
    if (mOurs().mIsLaMajeure() && cheapest == BID(1, DIAMONDS) && overClubs)
        return false;
    const bool weakJumps = mOurs().mIsWeakJumpOvercallsOn();
    if (weakJumps && mOurs().mIsMichaelsOn())
        return false;
    // Where a jump would normally be weak, only a nine-trick hand passes as a strong one.
    if (weakJumps)
        return m_playingTricksX2 >= 18 && m_overcallSuitLength >= 6;
    return m_overcallSuitLength >= 6;
}

bool COvercallFlowchart::m1X7Test(const CChartContext&)
{
    // These conventions give the cue-bid a two-suited meaning, so a merely strong hand cannot use
    // it.
    if (mOurs().mIsLaMajeure() || mIsGhestem() || mOurs().mIsMichaelsOn())
        return false;
    if (m_totalPoints < 18 || m_playingTricksX2 < 18)
        return false;
    return m_overcallSuitLength >= 6 ||
           ((mLength(HEARTS) >= 4 || !mIsUnbid(HEARTS)) && (mLength(SPADES) >= 4 || !mIsUnbid(SPADES)));
}

TCall COvercallFlowchart::mJumpOvercall(const CChartContext&)
{
    // Skips one level: diamonds over 1C go from 1D (17) to 2D (33).
    return m_lowestLegalBids[m_overcallSuit] + 16;
}

bool COvercallFlowchart::mCheckNatural2CTest(const CChartContext&)
{
    if (mLength(CLUBS) < 5 || !(mOurs().mIsLaMajeure() || mIsGhestem()))
        return false;
    // Three separate routes: 14 HCP with some strength in clubs, 12 HCP with a sixth club, or
    // enough tricks, five when not vulnerable and six when vulnerable, whatever the HCP.
    return (m_hcp >= 14 && m_hcpBySuit[CLUBS] >= 2) || (m_hcp >= 12 && mLength(CLUBS) >= 6) ||
           m_playingTricksX2 >= (m_weVulnerable ? 12 : 10);
}

TCall COvercallFlowchart::mDoubleOrPass(const CChartContext&)
{
    // Shape plays no part in this last choice; HCP alone decide it.
    return m_hcp >= 15 ? DOUBLE : PASS;
}
