/*
 * Looks for a strain by naming an unbid suit of five cards or more, or by asking partner with a
 * conventional minor. mLowestSuitAbove gives the lowest suit still open at a level and
 * mHighestUnbidFiveCardSuit picks from there; the tests and bids of a level repeat this lookup, so
 * they have to keep agreeing on the suit. Other tests read fixed places in the auction, such as
 * m_callBack4 for the hand's own previous call, so the shape of the auction has to be established
 * before those are used.
 */
#include "flowcharts/Constr1/Constr1.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constructive.h"
#include "flowcharts/frame/CallKinds.h"
#include "model/Call.h"

// Without a major fit: slam with a minor fit or a long strong minor, the
// negative double of the La Majeure system, new suits of five cards or
// more at the level the values allow, and the conventional 2C and new minor
// bids after 1x-1M-1NT.

using namespace constructive;

// With 2H the lowest legal bid, an argument of TWO_CLUBS gives hearts, as 2C and 2D are gone. With
// 1S it gives clubs, as the whole two level is open.
TSuit CConstr1Flowchart::mLowestSuitAbove(TCall bid) const
{
    return m_lowestLegalBid > bid ? BID_STRAIN(m_lowestLegalBid) : CLUBS;
}

// The downward scan prefers the higher of two five-card suits. With lowest at CLUBS the loop ends
// only when suit steps below CLUBS, so TSuit has to be able to hold that value.
TSuit CConstr1Flowchart::mHighestUnbidFiveCardSuit(TSuit lowest) const
{
    for (TSuit suit = SPADES; suit >= lowest; --suit)
        if (m_unbidSuits[suit] && mLength(suit) >= 5)
            return suit;
    return 5;
}

bool CConstr1Flowchart::mHasUnbidFiveCardSuitFrom(TSuit lowest) const
{
    return mHighestUnbidFiveCardSuit(lowest) != 5;
}

bool CConstr1Flowchart::mMinorFitTest(const CChartContext&)
{
    if (mPoints() < 32)
        return false;
    const bool longClubs =
        mLength(CLUBS) >= 7 && m_playingTricksX2BySuit[CLUBS] >= 12 && !m_opponentBidSuits[CLUBS];
    // Exactly seven diamonds: with more the long suit has become the fit.
    const bool longDiamonds =
        mLength(DIAMONDS) == 7 && m_playingTricksX2BySuit[DIAMONDS] >= 12 && !m_opponentBidSuits[DIAMONDS];
    return m_fitSuit != 5 || longClubs || longDiamonds;
}

// A negative double of the La Majeure system: the unbid suits after the
// left-hand opponent's opening, or two cards in partner's suit after the
// right-hand opponent's.
bool CConstr1Flowchart::mC1Test(const CChartContext&)
{
    if (!mSystem().mIsLaMajeure() || m_numberOfCalls < 3)
        return false;
    // The upward scan leaves the highest unbid suit in highest and the one below it in next.
    // Either stays 5 if there are too few, so unbid is compared before mLength is called on them.
    int unbid = 0;
    TSuit highest = 5;
    TSuit next = 5;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (m_unbidSuits[suit]) {
            ++unbid;
            next = highest;
            highest = suit;
        }
    }
    if (m_callCodeBack3 == MC_OPENING_BID) {
        // Only the right-hand opponent's bid can be doubled: after his pass
        // or double the hand bids on through the nodes below.
        if (!IsBid(m_callBack1) || m_callBack1 > TWO_SPADES)
            return false;
        if (unbid == 1 && mLength(highest) >= 5 && m_hcp >= 9)
            return true;
        return unbid == 2 && mLength(highest) >= 4 && mLength(next) >= 4 && IsBid(m_callBack2) && m_hcp >= 9;
    }
    // The right-hand opponent opened five calls ago, so m_callBack4 is the hand's own bid and
    // m_callBack2 partner's. The last comparison excludes a single raise: after an own 1H,
    // partner's 2H equals 1H + 16.
    return m_numberOfCalls >= 5 && m_callCodeBack5 == MC_OPENING_BID && IsBid(m_callBack1) &&
           m_callBack1 <= TWO_SPADES && IsSuitBid(m_callBack2) && mLength(StrainOf(m_callBack2)) == 2 &&
           IsBid(m_callBack3) && IsBid(m_callBack4) && unbid == 0 && m_hcp >= 9 &&
           m_callBack2 != m_callBack4 + 16;
}

bool CConstr1Flowchart::mOldC1Test(const CChartContext&)
{
    bool shownBalanced = true;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        shownBalanced = shownBalanced && mOwnShown(suit) >= 2;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const bool opponentsShort = m_shownMeanings[m_leftOpponent].m_lengthRanges[suit].m_min <= 4 &&
                                    m_shownMeanings[m_rightOpponent].m_lengthRanges[suit].m_min <= 4;
        const bool isFourthSuitBid = m_fourthSuitForcingAvailable && mCheapest(suit) == m_fourthSuitBid;
        // The suit must be news and playable: at most three cards shown so far, neither opponent
        // known to hold five, and not a bid that partner would read as the fourth suit.
        if (m_unbidSuits[suit] && mLength(suit) >= 5 && mOwnShown(suit) <= 3 && opponentsShort &&
            (IsMajor(suit) || !shownBalanced) && !isFourthSuitBid)
            return true;
    }
    return false;
}

bool CConstr1Flowchart::mUnbidFiveCard1Test(const CChartContext&)
{
    return m_lowestLegalBid < ONE_NOTRUMP && mHasUnbidFiveCardSuitFrom(BID_STRAIN(m_lowestLegalBid));
}

// BID(1, suit) is legal only while the one level is open. mUnbidFiveCard1Test establishes that;
// this method does not check it.
TCall CConstr1Flowchart::mUnbidFiveCard2(const CChartContext&)
{
    if (m_totalPoints <= 5)
        return PASS;
    const TSuit suit = mHighestUnbidFiveCardSuit(BID_STRAIN(m_lowestLegalBid));
    return suit == 5 ? PASS : BID(1, suit);
}

// The conventions come first because each gives an answer of its own. With 2C or less as the
// lowest legal bid the answer is true without looking for a suit, so the bidding methods have to
// cope with finding none.
bool CConstr1Flowchart::mUnbidFiveCard3Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    // After 1x-1M-1NT the conventional 2C takes the hands with a major.
    if (system.mIsCheckbackStayman() && PartnerRebidOneNotrump(*this, BID(1, DIAMONDS)))
        return mHasUnbidFiveCardSuitFrom(DIAMONDS);
    const bool unbidFiveCardMajor =
        (m_unbidSuits[HEARTS] && mLength(HEARTS) >= 5) || (m_unbidSuits[SPADES] && mLength(SPADES) >= 5);
    if (system.mIsNewMinorForcing() && PartnerRebidOneNotrump(*this, BID(1, HEARTS)))
        return unbidFiveCardMajor;
    if ((system.mIsGerman2CRelays() || system.mIsCrowhurst()) && PartnerRebidOneNotrumpLoosely(*this, BID(1, HEARTS)))
        return unbidFiveCardMajor;
    if (m_fourthSuitForcingAvailable && ((system.mIsFourthSuitForcingGame() && m_totalPoints < 13) ||
                                         (system.mIsFourthSuitForcingOneRound() && m_totalPoints < 10)))
        return false;
    if (m_lowestLegalBid <= TWO_CLUBS)
        return true;
    if (m_lowestLegalBid >= TWO_NOTRUMP)
        return false;
    return mHasUnbidFiveCardSuitFrom(BID_STRAIN(m_lowestLegalBid));
}

// False when an unbid five-card suit ranks below the partnership's first one-level suit, so that
// it can be shown without going past two of that suit.
bool CConstr1Flowchart::mUnbidFiveCard4Test(const CChartContext&)
{
    const TSuit firstSuit = OurFirstOneLevelSuit(*this);
    for (TSuit suit = mLowestSuitAbove(TWO_CLUBS); suit < firstSuit; ++suit)
        if (m_unbidSuits[suit] && mLength(suit) >= 5)
            return false;
    return true;
}

// Having no suit does not fail the test, as there is no bid to price. mUnbidFiveCard7 and mReverse
// repeat the lookup and answer PASS in that case.
bool CConstr1Flowchart::mUnbidFiveCard5Test(const CChartContext&)
{
    const TSuit suit = mHighestUnbidFiveCardSuit(mLowestSuitAbove(TWO_CLUBS));
    return m_totalPoints >= 9 && mPoints() >= 19 && (suit == 5 || mPoints() >= mNewSuitValues(BID(2, suit)));
}

// The new suit, at the two level, needs the values its reading shows (the
// fourth suit more).
bool CConstr1Flowchart::mUnbidFiveCard6Test(const CChartContext&)
{
    const TSuit suit = mHighestUnbidFiveCardSuit(mLowestSuitAbove(TWO_CLUBS));
    return mPoints() >= 21 && (suit == 5 || mPoints() >= mNewSuitValues(BID(2, suit)));
}

TCall CConstr1Flowchart::mUnbidFiveCard7(const CChartContext&)
{
    const TSuit suit = mHighestUnbidFiveCardSuit(mLowestSuitAbove(TWO_CLUBS));
    if (suit == 5)
        return PASS;
    const bool jump = m_totalPoints >= 12 && m_callBack1 == PASS && mPoints() >= mNewSuitValues(BID(3, suit));
    return jump ? BID(3, suit) : BID(2, suit);
}

bool CConstr1Flowchart::mUnbidFiveCard8Test(const CChartContext&)
{
    if (m_lowestLegalBid <= THREE_CLUBS)
        return true;
    if (m_lowestLegalBid >= THREE_NOTRUMP)
        return false;
    return mHasUnbidFiveCardSuitFrom(BID_STRAIN(m_lowestLegalBid));
}

bool CConstr1Flowchart::mUnbidFiveCard9Test(const CChartContext&)
{
    const TSuit suit = mHighestUnbidFiveCardSuit(mLowestSuitAbove(THREE_CLUBS));
    return mPoints() >= 25 && (suit == 5 || mPoints() >= mNewSuitValues(BID(3, suit)));
}

TCall CConstr1Flowchart::mUnbidFiveCard10(const CChartContext&)
{
    const TSuit suit = mHighestUnbidFiveCardSuit(mLowestSuitAbove(THREE_CLUBS));
    return suit == 5 ? PASS : BID(3, suit);
}

TCall CConstr1Flowchart::mReverse(const CChartContext&)
{
    const TSuit suit = mHighestUnbidFiveCardSuit(mLowestSuitAbove(TWO_CLUBS));
    if (suit == 5)
        return PASS;
    // Under weak jump shifts a jump straight over partner's opening would show a poor hand, so a
    // strong one stays at the two level.
    if (mPoints() < 26 || (mSystem().mIsWeakJumpShifts() && m_callCodeBack2 == MC_OPENING_BID) ||
        mPoints() < mNewSuitValues(BID(3, suit)))
        return BID(2, suit);
    return BID(3, suit);
}

// With 10 HCP or more after 1m-1M-1NT: Checkback with five cards in the own
// major, or four in the other.
bool CConstr1Flowchart::mCheckCheckbackStaymanTest(const CChartContext&)
{
    if (!mSystem().mIsCheckbackStayman() || !PartnerRebidOneNotrump(*this, BID(1, DIAMONDS)) || m_hcp < 10)
        return false;
    // PartnerRebidOneNotrump has confirmed the auction, so four calls back is the hand's own
    // major. Exactly five cards count there; a six-card suit qualifies only if the other major has
    // four.
    const TSuit own = StrainOf(m_callBack4);
    const TSuit other = own == HEARTS ? SPADES : HEARTS;
    return (mLength(own) == 5 && mLength(other) < 5) || mLength(other) == 4;
}

bool CConstr1Flowchart::mCheckNewMinorForcingTest(const CChartContext&)
{
    if (!mSystem().mIsNewMinorForcing() || !PartnerRebidOneNotrump(*this, BID(1, HEARTS)) || m_hcp < 10)
        return false;
    const TSuit own = StrainOf(m_callBack4);
    const TSuit other = own == HEARTS ? SPADES : HEARTS;
    // Four cards in the other major count only when it is hearts, that is after a 1S response;
    // four spades after a 1H response do not.
    return (mLength(own) == 5 && mLength(other) < 5) || (other == HEARTS && mLength(HEARTS) == 4);
}

TCall CConstr1Flowchart::mBidNewMinorForcing(const CChartContext&)
{
    if (m_callBack6 == BID(1, CLUBS))
        return TWO_DIAMONDS;
    if (m_callBack6 == BID(1, DIAMONDS))
        return TWO_CLUBS;
    // Reached when the opening was neither 1C nor 1D. Length decides, then HCP, and equality in
    // both gives diamonds: 3-3 with 2 HCP in each bids 2D.
    if (mLength(CLUBS) != mLength(DIAMONDS))
        return mLength(CLUBS) > mLength(DIAMONDS) ? TWO_CLUBS : TWO_DIAMONDS;
    return m_hcpBySuit[CLUBS] > m_hcpBySuit[DIAMONDS] ? TWO_CLUBS : TWO_DIAMONDS;
}

bool CConstr1Flowchart::mCheckRelaisTransferTest(const CChartContext&)
{
    return mSystem().mIsGerman2CRelays();
}

bool CConstr1Flowchart::mRelaisTransferTest(const CChartContext&)
{
    if (m_hcp < 10 || !PartnerRebidOneNotrumpLoosely(*this, BID(1, SPADES)))
        return false;
    if (m_totalPoints < 13)
        return m_longerMajorLength >= 5 || (m_callBack6 == BID(1, HEARTS) && mLength(HEARTS) >= 3);
    // From 13 points on the test is narrower: three hearts opposite a 1H opening no longer count,
    // and a six-card major is refused.
    return m_longerMajorLength == 5;
}

bool CConstr1Flowchart::mCheckCrowhurstTest(const CChartContext&)
{
    return mSystem().mIsAcol() && mSystem().mIsCrowhurst() && PartnerRebidOneNotrumpLoosely(*this, BID(1, HEARTS));
}

bool CConstr1Flowchart::mCrowhurstTest(const CChartContext&)
{
    if (m_totalPoints < 11 || m_hcp < 10)
        return false;
    const int tp = m_totalPoints;
    // A five-card major qualifies from 11 points, a six-card one on its length alone only from 13.
    // A five-card minor qualifies at once if unbid, but from 13 points if it was opened. With 15
    // HCP the shape does not matter.
    return m_longerMajorLength == 5 || (tp >= 13 && m_longerMajorLength >= 6) ||
           (m_callBack6 == BID(1, HEARTS) && mLength(HEARTS) == 3) || m_shortestLength <= 1 ||
           (m_unbidSuits[CLUBS] && mLength(CLUBS) >= 5) || (m_unbidSuits[DIAMONDS] && mLength(DIAMONDS) >= 5) ||
           (tp >= 13 && mLength(CLUBS) >= 5 && m_callBack6 == BID(1, CLUBS)) ||
           (tp >= 13 && mLength(DIAMONDS) >= 5 && m_callBack6 == BID(1, DIAMONDS)) || m_hcp >= 15;
}
