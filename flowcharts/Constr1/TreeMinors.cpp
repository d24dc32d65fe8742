/*
 * Decides when the hand shows a minor, a stopper or a cue bid, and which call does it. The bool
 * methods judge a step from the auction and hand fields; the TCall methods pick the bid, with PASS
 * for none. A test and its call often share conditions, so a threshold changed in one has to be
 * checked against the other. The suit value 5 means no suit. mMinorRebid2Test also stores
 * m_rebidSuit, which mRebid reads, so a test that sets it has to run first.
 */
#include "flowcharts/Constr1/Constr1.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constructive.h"
#include "flowcharts/frame/CallKinds.h"
#include "model/Call.h"

// Delayed support of partner's minor, the La Majeure stopper bids and cue
// bids, the minor fits from slam down to the sign-off, and the rebid of an
// own long minor. What is left goes to the second half of the chart.

using namespace constructive;

// An unbid suit needs a stopper count of at least 1, an opponents' suit at least 2. With exactly
// one such open suit the answer is false even when it is stopped; with none it is true.
bool CConstr1Flowchart::mSuitsCovered() const
{
    int open = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (m_unbidSuits[suit] || m_opponentBidSuits[suit])
            ++open;
        if (m_unbidSuits[suit] && m_stoppers[suit] == 0)
            return false;
        if (m_opponentBidSuits[suit] && m_stoppers[suit] <= 1)
            return false;
    }
    return open != 1;
}

// The upward scan moves the previous find into lower, so diamonds and spades give higher = SPADES,
// lower = DIAMONDS, count = 2. With one suit lower stays 5, and with three the lowest drops out,
// so callers go by count first.
void CConstr1Flowchart::mOpponentSuits(TSuit& higher, TSuit& lower, int& count) const
{
    higher = 5;
    lower = 5;
    count = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (m_opponentBidSuits[suit]) {
            lower = higher;
            higher = suit;
            ++count;
        }
    }
}

// Only sets entries to true, so the caller has to pass an initialised vector. The check against 5
// keeps a call without a single suit from being used as an index.
void CConstr1Flowchart::mMarkPartnerCueBids(CFixedLenVecSuit4<bool>& marked) const
{
    for (int i : PartnerCalls(*this)) {
        const TSuit suit = SingleSuitOf(*this, i);
        if (m_callInfos[i].m_meaningCode == MC_OPPONENTS_SUIT_CUEBID && suit != 5)
            marked[suit] = true;
    }
}

// Lets a hand below 10 HCP support partner's minor late. The exclusions come first; the loop then
// needs one minor that passes mCanSupportMinorLate and is not reserved by a convention.
bool CConstr1Flowchart::mMinorRebidTest(const CChartContext&)
{
    if (m_hcp >= 10)
        return false;
    if ((m_unbidSuits[HEARTS] && mLength(HEARTS) >= 4) || (m_unbidSuits[SPADES] && mLength(SPADES) >= 4))
        return false;
    const bool partnersMinor = (mOwnShown(CLUBS) == 0 && mPartnerShown(CLUBS) > 0) ||
                               (mOwnShown(DIAMONDS) == 0 && mPartnerShown(DIAMONDS) > 0);
    if (!partnersMinor)
        return false;
    bool shownSomething = false;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        shownSomething = shownSomething || mOwnShown(suit) != 0;
    if (!shownSomething)
        return false;
    if (IsNotrumpBid(m_lastBid) || m_partnershipPoints.m_max <= 22 ||
        (m_lowestLegalBid <= ONE_NOTRUMP && m_longestLength < 5))
        return false;
    const CConventionSettings& system = mSystem();
    const bool relays = system.mIsGerman2CRelays() || system.mIsCrowhurst();
    for (TSuit suit = CLUBS; suit <= DIAMONDS; ++suit) {
        if (!mCanSupportMinorLate(suit))
            continue;
        // After 1x-1M-1NT the conventional 2C or new minor takes the hand.
        if (system.mIsCheckbackStayman() && PartnerRebidOneNotrump(*this, BID(1, DIAMONDS)) && suit == CLUBS)
            continue;
        if (system.mIsNewMinorForcing() && PartnerRebidOneNotrump(*this, BID(1, HEARTS)))
            continue;
        if (relays && PartnerRebidOneNotrumpLoosely(*this, BID(1, HEARTS)) && m_fitSuit == CLUBS)
            continue;
        return true;
    }
    return false;
}

// Four cards in a minor of partner's the own hand has not shown, seven
// together, still biddable at the two level.
bool CConstr1Flowchart::mCanSupportMinorLate(TSuit suit) const
{
    // Partner's minor: a minor he has not shown would be a new suit (the
    // fourth suit, say), not support.
    return mCheapest(suit) <= TWO_DIAMONDS && mFit(suit) >= 7 && mLength(suit) >= 4 && mOwnShown(suit) == 0 &&
           mPartnerShown(suit) > 0;
}

TCall CConstr1Flowchart::mNewDelayedSupport(const CChartContext&)
{
    for (TSuit suit = CLUBS; suit <= DIAMONDS; ++suit)
        if (mCanSupportMinorLate(suit))
            return mCheapest(suit);
    return PASS;
}

// The test against 5 has to precede BID(3, fit) and mShownFit(fit), which need a real suit. The
// last condition runs mLM5eStopper itself, so the step applies only when there is a stopper to
// bid.
bool CConstr1Flowchart::mOldC5Test(const CChartContext& context)
{
    const TSuit fit = m_fitSuit;
    return mSystem().mIsLaMajeure() && fit != 5 && m_callBack2 == BID(3, fit) && !IsBid(m_callBack1) &&
           m_partnershipHcp.m_min >= 25 && mShownFit(fit) >= 8 && mLM5eStopper(context) != PASS;
}

// The cheapest suit, from the strain of the lowest legal bid up, with the
// ace or the guarded king.
TCall CConstr1Flowchart::mLM5eStopper(const CChartContext&)
{
    // Starting at this strain avoids going up a level: with 3H the lowest legal bid, only hearts
    // and spades are looked at. A bare king equals KING and fails the strict comparison.
    for (TSuit suit = BID_STRAIN(m_lowestLegalBid); suit <= SPADES; ++suit)
        if (m_holdings[suit] > KING)
            return mCheapest(suit);
    return PASS;
}

// Against one enemy suit the hand must lack a count of 2 there and have something in each unbid
// suit. Against two it must stop one and have nothing in the other. Either way the cue bid has to
// stay below 3NT, so that 3NT remains reachable.
bool CConstr1Flowchart::mCheckLM5eCuebidStopperTest(const CChartContext&)
{
    if (!mSystem().mIsLaMajeure() || m_hcp + m_partnerShownHcp.m_min < 25)
        return false;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (!m_opponentBidSuits[suit] && (mLength(suit) < 2 || mLength(suit) > 6))
            return false;
    TSuit higher;
    TSuit lower;
    int count;
    mOpponentSuits(higher, lower, count);
    if (count == 1) {
        if (m_stoppers[higher] >= 2 || mCheapest(higher) >= THREE_NOTRUMP)
            return false;
        CFixedLenVecSuit4<bool> marked(false);
        mMarkPartnerCueBids(marked);
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != higher && (m_unbidSuits[suit] || (m_opponentBidSuits[suit] && !marked[suit])) &&
                m_stoppers[suit] == 0)
                return false;
        return true;
    }
    if (count == 2) {
        return (m_stoppers[higher] == 0 && m_stoppers[lower] >= 2 && mCheapest(lower) < THREE_NOTRUMP) ||
               (m_stoppers[lower] == 0 && m_stoppers[higher] >= 2 && mCheapest(higher) < THREE_NOTRUMP);
    }
    return false;
}

// With one enemy suit the bid names the suit the hand does not stop, with two the one it does. The
// final choice relies on mCheckLM5eCuebidStopperTest: if lower is not stopped, higher is.
TCall CConstr1Flowchart::mLM5eCuebidStopper(const CChartContext&)
{
    TSuit higher;
    TSuit lower;
    int count;
    mOpponentSuits(higher, lower, count);
    if (count == 0)
        return PASS;
    if (count == 1)
        return mCheapest(higher);
    return m_stoppers[lower] >= 2 ? mCheapest(lower) : mCheapest(higher);
}

bool CConstr1Flowchart::mOlderC5Test(const CChartContext&)
{
    return IsMinor(m_fitSuit);
}

bool CConstr1Flowchart::mMinorFit1Test(const CChartContext&)
{
    return mSystem().mIsLaMajeure() && PartnerRebidTwoLevelNewSuit(*this);
}

TCall CConstr1Flowchart::mPureBidThree(const CChartContext&)
{
    return mCheapest(m_fitSuit);
}

bool CConstr1Flowchart::mOldMinorFit1Test(const CChartContext&)
{
    return mPoints() >= (mLength(m_fitSuit) >= 2 ? 28 : 30);
}

// Points and trumps trade one for one: an eight-card fit needs 32 points, a ten-card fit 30.
bool CConstr1Flowchart::mMinorGame1Test(const CChartContext&)
{
    return mPoints() + mFit(m_fitSuit) >= 40;
}

TCall CConstr1Flowchart::mBidMinorGame(const CChartContext&)
{
    const TSuit fit = m_fitSuit;
    if ((m_lowestLegalBid <= THREE_NOTRUMP || (m_lastBid == THREE_NOTRUMP && m_weMadeLastBid)) &&
        PartnerHasBidNotrump(*this))
        return THREE_NOTRUMP;
    if (mSystem().mIsCabOn() && m_opponentsSilent && m_unbidSuits[fit] && mOwnShown(fit) <= 2 &&
        (mCheapest(fit) < BID(5, fit) ||
         (m_callCodeBack2 == MC_OPENING_BID && (m_callBack2 == FOUR_HEARTS || m_callBack2 == FOUR_SPADES))))
        return BID(4, fit);
    return BID(5, fit) < m_lowestLegalBid ? PASS : BID(5, fit);
}

bool CConstr1Flowchart::mMinorFit2Test(const CChartContext&)
{
    return !m_weMadeLastBid || m_partnershipPoints.m_max >= 28;
}

bool CConstr1Flowchart::mMinorGamePoss1Test(const CChartContext&)
{
    return mPoints() >= 23;
}

bool CConstr1Flowchart::mCheckThreeLevelMinorRaiseTest(const CChartContext&)
{
    return mCheapest(m_fitSuit) < THREE_NOTRUMP;
}

TCall CConstr1Flowchart::mThreeLevelMinorRaise(const CChartContext&)
{
    const TSuit fit = m_fitSuit;
    // Notrump with every suit covered, when the high cards with partner's
    // points reach what the notrump bid shows (23 for 2NT, 25 for 3NT);
    // else the raise.
    const TCall notrump = mCheapest(NOTRUMP);
    const int highCards = m_hcp + m_partnerShownPoints.m_min;
    // While the fit can be bid below 3NT, as mCheckThreeLevelMinorRaiseTest requires, the cheapest
    // notrump is 3NT at most, so 25 points cannot lead to 4NT here.
    if (mSuitsCovered() &&
        (notrump < TWO_NOTRUMP || (notrump == TWO_NOTRUMP && highCards >= 23) || highCards >= 25))
        return notrump;
    // Adding 16 to a bid raises it by one level: with 24 points a cheapest 2D becomes 3D.
    if (mCheapest(fit) < TWO_NOTRUMP && mPoints() >= 24)
        return mCheapest(fit) + 16;
    return mCheapest(fit);
}

bool CConstr1Flowchart::mCheckFourLevelMinorRaiseTest(const CChartContext&)
{
    return mPoints() >= 25;
}

TCall CConstr1Flowchart::mFourLevelMinorRaise(const CChartContext&)
{
    const TSuit fit = m_fitSuit;
    if (m_weMadeLastBid && m_lastBid == THREE_NOTRUMP)
        return PASS;
    if (mSuitsCovered() && mCheapest(NOTRUMP) == THREE_NOTRUMP && m_hcp + m_partnerShownPoints.m_min >= 25)
        return THREE_NOTRUMP;
    // The five level is entered only over an opposing bid in another strain, and the six level not
    // at all.
    if (mCheapest(fit) > FOUR_NOTRUMP) {
        if (StrainOf(m_lastBid) == fit || m_weMadeLastBid || mCheapest(fit) > FIVE_SPADES)
            return PASS;
    }
    return mCheapest(fit);
}

// A cascade of returns: below 2NT first, then over the partnership's own bid, then over the
// opponents'. Each step assumes the earlier ones did not apply, so moving one changes which hands
// reach the rest.
TCall CConstr1Flowchart::mMinorSignOff(const CChartContext&)
{
    const TSuit fit = m_fitSuit;
    const CConventionSettings& system = mSystem();
    const TCall cheapest = mCheapest(fit);
    const int level = BID_LEVEL(cheapest);
    if (m_weMadeLastBid && m_lastBid == THREE_NOTRUMP)
        return PASS;
    // Below 4 points a competitive raise says more than the hand holds.
    if ((!m_weMadeLastBid || m_callBack1 == DOUBLE) && m_totalPoints < 4)
        return PASS;
    if (cheapest < TWO_NOTRUMP) {
        // After 1x-1M-1NT clubs are the conventional 2C's: pass 1NT.
        const bool conventionalClubs =
            (system.mIsCheckbackStayman() && PartnerRebidOneNotrump(*this, BID(1, DIAMONDS))) ||
            (system.mIsNewMinorForcing() && PartnerRebidOneNotrump(*this, BID(1, HEARTS))) ||
            ((system.mIsGerman2CRelays() || system.mIsCrowhurst()) &&
             PartnerRebidOneNotrumpLoosely(*this, BID(1, HEARTS)));
        return fit == CLUBS && conventionalClubs ? PASS : cheapest;
    }
    if (m_weMadeLastBid) {
        if (StrainOf(m_lastBid) == fit)
            return PASS;
        if (cheapest == BID(5, fit))
            return cheapest;
        if (system.mIsLaMajeure() && m_callCodeBack2 == MC_STOPPER_SHOWING)
            return cheapest;
        if (system.mIsInvisibleCuebids() && m_callCodeBack2 == MC_INVISIBLE_CUEBID)
            return cheapest;
        // A hand that has already shown three cards in the fit has nothing to add and leaves the
        // partnership's bid alone.
        return mOwnShown(fit) >= 3 ? PASS : cheapest;
    }
    if (m_callBack1 == PASS && m_callBack2 == PASS && StrainOf(m_lastBid) == fit)
        return PASS;
    if (m_totalPoints < 4 || m_lastBid == TWO_NOTRUMP)
        return PASS;
    // The trumps must match the level plus six, so 3C needs nine between the hands, and the hand
    // must hold more than it has shown. With inverted raises the weak raise is the jump, so 2D
    // becomes 3D.
    if (mFit(fit) >= level + 6 && mLength(fit) > mOwnShown(fit))
        return system.mIsInvertedRaises() && cheapest <= TWO_DIAMONDS ? cheapest + 16 : cheapest;
    // A double by partner that the next player passed is left in, so this block is skipped for it.
    if (m_lastBid >= FOUR_HEARTS && !(m_callBack2 == DOUBLE && m_callBack1 == PASS)) {
        // Over their game: compete with the trumps the level needs and
        // shortness in their suit, or bid a long strong suit of the own.
        const TSuit trumps = m_longestLength >= 8 ? m_longestSuit : fit;
        const int step = mVulnerabilityStep();
        const TStrain theirs = StrainOf(m_lastBid);
        // With fit as trumps and step 0, the five level needs ten cards; a larger step lowers
        // that. Testing theirs against SPADES first keeps a notrump strain out of mLength.
        if (mLength(trumps) + mPartnerShown(fit) >= level + 5 - step && theirs <= SPADES && mLength(theirs) <= 1)
            return cheapest;
        const TSuit longest = m_longestSuit;
        // With step 0, seven cards are enough for the four level (7 + 2 = 4 + 5) and eight for the
        // five level.
        if (trumps != longest && m_unbidSuits[longest] && m_longestLength >= 7 &&
            m_playingTricksX2BySuit[longest] >= 10 && mCheapest(longest) < FIVE_NOTRUMP &&
            m_longestLength + 2 >= BID_LEVEL(mCheapest(longest)) + 5 - step)
            return mCheapest(longest);
    }
    if (mOwnShown(fit) > 0)
        return PASS;
    if (cheapest >= THREE_NOTRUMP || m_lastBid == TWO_NOTRUMP)
        return PASS;
    // The first response to partner's opening in a minor he has not shown,
    // at the three level, reads as a hand of 10 points: short of them it
    // is not named.
    bool firstResponse = m_opener == m_partner;
    for (int i : OwnCalls(*this))
        if (m_auction[i] != PASS)
            firstResponse = false;
    if (firstResponse && level >= 3 && mPartnerShown(fit) == 0 && m_totalPoints < 10)
        return PASS;
    return cheapest;
}

// Stores its suit in m_rebidSuit even when the answer is false. Longer suits need fewer points: 22
// with seven cards is accepted at the three level, which agrees with mRebid, where 22 + (2 * 7 -
// 12) reaches the 24 asked for there.
bool CConstr1Flowchart::mMinorRebid2Test(const CChartContext&)
{
    m_rebidSuit = mFindRebidSuit(CLUBS, DIAMONDS, 3);
    if (m_rebidSuit == 5)
        return false;
    const TSuit suit = m_rebidSuit;
    const int length = mLength(suit);
    const int points = mPoints();
    if (BID(4, suit) < m_lowestLegalBid)
        return false;
    if (points >= 26 && length >= 7)
        return true;
    if (BID(3, suit) < m_lowestLegalBid)
        return false;
    if (points >= 24 && points <= 26 && length >= 6)
        return true;
    if (points >= 22 && points <= 26 && length >= 7)
        return true;
    return BID(2, suit) >= m_lowestLegalBid && points < 25;
}
