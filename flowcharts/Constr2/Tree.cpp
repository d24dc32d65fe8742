#include "flowcharts/Constr2/Constr2.h"
#include "flowcharts/Constr1/Constr1.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constructive.h"
#include "flowcharts/frame/CallKinds.h"
#include "model/Call.h"

#include <algorithm>

// The nodes of the second half: new suits, answers to the opponents'
// intervention, the fourth suit and notrump, preference, and game when the
// partnership is forced there.

using namespace constructive;

bool CConstr2Flowchart::mRootNodeTest(const CChartContext&)
{
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (m_unbidSuits[suit] && mLength(suit) >= 4 && mOwnShown(suit) < 4 &&
            m_partnerShownLengths[suit].m_max >= 4 && mLeftShown(suit) < 5 && mRightShown(suit) < 5 &&
            (IsMajor(suit) || !mShownBalanced()))
            return true;
    return false;
}

bool CConstr2Flowchart::mUnbidFourCard1Test(const CChartContext&)
{
    return m_lowestLegalBid <= ONE_SPADE && mFirstUnbidSuit(BID_STRAIN(m_lowestLegalBid), 4) != 5;
}

TCall CConstr2Flowchart::mUnbidFourCard2(const CChartContext&)
{
    if (m_totalPoints <= 5)
        return PASS;
    const TSuit suit = mFirstUnbidSuit(BID_STRAIN(m_lowestLegalBid), 4);
    return suit == 5 ? PASS : BID(1, suit);
}

bool CConstr2Flowchart::mUnbidFourCard3Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if ((system.mIsCheckbackStayman() || system.mIsGerman2CRelays() || system.mIsCrowhurst()) &&
        PartnerRebidOneNotrump(*this, BID(1, DIAMONDS))) {
        for (TSuit suit = DIAMONDS; suit <= SPADES; ++suit)
            if (m_unbidSuits[suit] && mLength(suit) >= (suit == DIAMONDS ? 4 : 5))
                return true;
        return false;
    }
    if (system.mIsNewMinorForcing() && PartnerRebidOneNotrump(*this, BID(1, HEARTS)))
        return (m_unbidSuits[HEARTS] && mLength(HEARTS) >= 5) || (m_unbidSuits[SPADES] && mLength(SPADES) >= 5);
    if (m_fourthSuitForcingAvailable && ((system.mIsFourthSuitForcingGame() && m_totalPoints < 13) ||
                                         (system.mIsFourthSuitForcingOneRound() && m_totalPoints < 10)))
        return false;
    if (m_lowestLegalBid > TWO_SPADES)
        return false;
    return mFirstUnbidSuit(mLowestSuitAbove(TWO_CLUBS), mShownThreeCardSuit() ? 4 : 5) != 5;
}

bool CConstr2Flowchart::mUnbidFourCard4Test(const CChartContext&)
{
    const TSuit firstSuit = OurFirstOneLevelSuit(*this);
    for (TSuit suit = mLowestSuitAbove(TWO_CLUBS); suit < firstSuit; ++suit)
        if (m_unbidSuits[suit] && mLength(suit) >= 4)
            return false;
    return true;
}

bool CConstr2Flowchart::mUnbidFourCard5Test(const CChartContext& context)
{
    if (m_callBack2 == ONE_NOTRUMP && m_callCodeBack4 == MC_OPENING_BID) {
        // After the own opening and partner's 1NT: a new suit below the
        // opening suit.
        TSuit opening = 5;
        for (TSuit suit = SPADES; suit >= CLUBS && opening == 5; --suit)
            if (mOwnShown(suit) >= (IsMinor(suit) ? 3 : 4))
                opening = suit;
        for (TSuit suit = HEARTS; suit >= CLUBS; --suit)
            if (m_unbidSuits[suit] && mLength(suit) >= 4 && suit < opening)
                return true;
    }
    if (m_callBack2 == ONE_NOTRUMP && mPoints() < 23)
        return false;
    if (mFourthSuitForcingOn() && m_fourthSuitForcingAvailable) {
        const TSuit suit = mFirstUnbidSuit(mLowestSuitAbove(TWO_CLUBS), 4);
        if (suit != 5 && BID(2, suit) == m_fourthSuitBid)
            return false;
    }
    // Advancing partner's overcall, a new suit reads as five cards.
    const TCall bid = mNewFourCardSuitBid(TWO_CLUBS, 2);
    if (mAdvancingWithAFourCardSuit(bid))
        return false;
    return m_totalPoints >= 9 && mPoints() >= 19 && mHasValuesFor(context, bid);
}

// The first bid of the own hand after partner's overcall of their opening,
// in a suit of four cards: the advance reads it as five.
bool CConstr2Flowchart::mAdvancingWithAFourCardSuit(TCall bid) const
{
    if (!IsSuitBid(bid) || mLength(StrainOf(bid)) >= 5 || m_opener % 2 == m_seat % 2)
        return false;
    for (int i : OwnCalls(*this))
        if (m_auction[i] != PASS)
            return false;
    for (int i : PartnerCalls(*this))
        if (m_auction[i] != PASS)
            return IsSuitBid(m_auction[i]);
    return false;
}

bool CConstr2Flowchart::mUnbidFourCard6Test(const CChartContext& context)
{
    return mPoints() >= 23 && m_partnershipPoints.m_max >= 26 &&
           mHasValuesFor(context, mNewFourCardSuitBid(TWO_CLUBS, 2));
}

// The two- or three-level bid in the first unbid four-card suit, Pass for
// none.
TCall CConstr2Flowchart::mNewFourCardSuitBid(TCall above, int level) const
{
    const TSuit suit = mFirstUnbidSuit(mLowestSuitAbove(above), 4);
    return suit == 5 ? PASS : BID(level, suit);
}

// The points together the constructive chart's reading of the new suit
// shows: its tree bids the suit only with them.
bool CConstr2Flowchart::mHasValuesFor(const CChartContext& context, TCall call)
{
    if (!IsSuitBid(call))
        return true;
    CConstr1Snapshot reading(m_situation);
    reading.mPrepare(context);
    return mPoints() >= reading.mNewSuitValues(call);
}

TCall CConstr2Flowchart::mUnbidFourCard7(const CChartContext&)
{
    return mNewFourCardSuitBid(TWO_CLUBS, 2);
}

bool CConstr2Flowchart::mUnbidFourCard8Test(const CChartContext&)
{
    if (m_lowestLegalBid > THREE_SPADES)
        return false;
    return mFirstUnbidSuit(mLowestSuitAbove(THREE_CLUBS), mShownThreeCardSuit() ? 4 : 5) != 5;
}

bool CConstr2Flowchart::mUnbidFourCard9Test(const CChartContext& context)
{
    return mPoints() >= 26 && mHasValuesFor(context, mNewFourCardSuitBid(THREE_CLUBS, 3));
}

TCall CConstr2Flowchart::mUnbidFourCard10(const CChartContext&)
{
    return mNewFourCardSuitBid(THREE_CLUBS, 3);
}

bool CConstr2Flowchart::mC5Test(const CChartContext&)
{
    if (m_lowestLegalBid > THREE_NOTRUMP)
        return false;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (m_unbidSuits[suit] && mLength(suit) >= 5 && mLeftShown(suit) < 5 && mRightShown(suit) < 5 &&
            (IsMajor(suit) || !mShownBalanced()))
            return true;
    return false;
}

bool CConstr2Flowchart::mUnbidFiveCard11Test(const CChartContext&)
{
    if (mPoints() < 25 || PartnerHasBidNotrump(*this))
        return false;
    int open = 0;
    TSuit openSuit = 5;
    bool unstopped = false;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (m_unbidSuits[suit] || m_opponentBidSuits[suit]) {
            ++open;
            openSuit = suit;
        }
        unstopped = unstopped || (m_unbidSuits[suit] && m_stoppers[suit] < 1) ||
                    (m_opponentBidSuits[suit] && m_stoppers[suit] < 2);
    }
    if (open == 1)
        return m_stoppers[openSuit] < 2;
    return unstopped;
}

TCall CConstr2Flowchart::mUnbidFiveCard12(const CChartContext&)
{
    const TSuit lowest = mLowestSuitAbove(FOUR_CLUBS);
    for (TSuit suit = SPADES; suit >= lowest; --suit)
        if (m_unbidSuits[suit] && mLength(suit) >= 5)
            return BID(4, suit);
    return PASS;
}

bool CConstr2Flowchart::mC7Test(const CChartContext&)
{
    return m_callBack1 != PASS || m_callBack2 == PASS;
}

bool CConstr2Flowchart::mIntervention1Test(const CChartContext&)
{
    return m_callCodeBack1 == MC_PENALTY_DOUBLE || (m_callBack1 == PASS && m_callCodeBack3 == MC_PENALTY_DOUBLE);
}

bool CConstr2Flowchart::mIntervention2Test(const CChartContext&)
{
    return m_callCodeBack1 == MC_TAKEOUT_DOUBLE || (m_callBack1 == PASS && m_callCodeBack3 == MC_TAKEOUT_DOUBLE);
}

// A penalty double of the opponents' last bid, by the judgement when it
// decides, else by the defensive tricks the hand and partner's values hold
// against the tricks their contract needs.
bool CConstr2Flowchart::mInterventionDblTest(const CChartContext& context)
{
    const TCall bid = m_lastBid;
    const TStrain theirs = StrainOf(bid);
    const int level = LevelOf(bid);
    const int partnerHcp = m_partnerShownHcp.m_min;
    int defence = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const bool ace = (m_holdings[suit] & ACE) != 0;
        const bool king = (m_holdings[suit] & KING) != 0;
        const bool queen = (m_holdings[suit] & QUEEN) != 0;
        if (ace)
            defence += 2 + (king ? 2 : queen ? 1 : 0);
        else if (king)
            defence += queen ? 2 : 1;
        else if (queen && suit == theirs)
            ++defence;
    }
    if (theirs <= SPADES && mLength(theirs) < 4 && m_hcpBySuit[theirs] < 5 &&
        defence + 2 * (partnerHcp / 6) <= 2 * (7 - level))
        return false;
    if (mSystem().mIsRkcBlackwood() && m_callCodeBack2 == MC_ACE_ASK)
        return false;
    // A double of the opponents' raise of their one-level suit is
    // responsive, not for penalty.
    if (m_callBack3 >= BID(1, CLUBS) && m_callBack3 <= ONE_SPADE && mSystem().mIsResponsiveDoublesOn() &&
        m_callBack1 >= BID(1, DIAMONDS) && m_callBack1 <= BID(4, DIAMONDS) &&
        StrainOf(m_callBack1) == StrainOf(m_callBack3))
        return false;
    if (bid >= THREE_CLUBS && (bid >= FOUR_HEARTS || (m_callBack1 == PASS && m_callBack2 == PASS)) && m_doubleLegal) {
        bool unusualNotrump = false;
        for (int i = 0; i < m_numberOfCalls; ++i)
            unusualNotrump = unusualNotrump || m_callInfos[i].m_meaningCode == MC_UNUSUAL_NOTRUMP;
        if (!unusualNotrump) {
            const TPlayer declarer = m_biddingSituation.mFindDeclarer(theirs, m_leftOpponent % 2);
            const TCall judged =
                mJudgeCalls(context, {{bid, declarer, -1, 0}, {bid, declarer, 1, 0}}, NO_CALL);
            if (judged != NO_CALL)
                return judged == DOUBLE;
        }
    }
    if (theirs <= SPADES) {
        // Both sides with a fit at the level of their bid: the trumps need
        // a top honour to defend.
        int ourFit = 0;
        int theirFit = 0;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            ourFit = std::max(ourFit, mFit(suit));
            theirFit = std::max(theirFit, mLeftShown(suit) + mRightShown(suit));
        }
        if (ourFit >= 8 && theirFit >= 8 && level >= 2 && ourFit == level + 6) {
            const int length = mLength(theirs);
            const int holding = m_holdings[theirs];
            if (length == 0 || (length == 1 && holding < ACE) || (length == 2 && holding < KING) ||
                (length == 3 && holding < QUEEN) || (length == 4 && holding < JACK))
                return false;
        }
    }
    const int partnerPoints = m_partnerShownPoints.m_min;
    int value;
    if (theirs == NOTRUMP) {
        value = (m_hcp + partnerPoints) / 3;
    } else {
        if (mSystem().mIsNegativeDoublesOn() && m_callBack1 <= mSystem().mGetNegativeDoubleLimitCall() &&
            m_opener == m_partner && m_openingBid <= ONE_SPADE && m_numberOfCalls <= 5)
            return false;
        if (m_quickTricksX2 <= 1 && mLength(theirs) <= 3)
            return false;
        value = m_quickTricksX2 / 2 + partnerPoints / 4 + mLength(theirs) - 3;
    }
    return value >= 9 - level;
}

bool CConstr2Flowchart::mPassIfRHOBidTest(const CChartContext&)
{
    return m_callBack1 != PASS;
}

bool CConstr2Flowchart::mC8Test(const CChartContext&)
{
    int unbid = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (m_opponentBidSuits[suit])
            return false;
        if (m_unbidSuits[suit])
            ++unbid;
    }
    if (unbid != 1)
        return false;
    for (int i = 0; i < m_numberOfCalls; ++i)
        if (m_callInfos[i].m_meaningCode == MC_FOURTH_SUIT)
            return false;
    return true;
}

bool CConstr2Flowchart::mFourthSuit0Test(const CChartContext&)
{
    return mCheapest(NOTRUMP) == ONE_NOTRUMP;
}

TCall CConstr2Flowchart::mVOXAOrvikFourthSuit1(const CChartContext&)
{
    if (mLength(SPADES) >= 4 && mCheapest(SPADES) == ONE_SPADE)
        return ONE_SPADE;
    // Three cards in partner's suit and no values: leave him there. Only a
    // suit bid of partner's names a suit to stay in.
    if (m_hcp <= 5 && IsSuitBid(m_callBack2) && mLength(StrainOf(m_callBack2)) == 3)
        return PASS;
    TCall call = SEVEN_NOTRUMP;
    if (m_hcp <= 9)
        call = ONE_NOTRUMP;
    else if (m_hcp == 10)
        call = m_stoppers[mFourthSuit()] < 1 ? ONE_NOTRUMP : TWO_NOTRUMP;
    else if (m_hcp == 11)
        call = TWO_NOTRUMP;
    else if (m_hcp == 12)
        call = m_playingTricksX2 >= 10 ? THREE_NOTRUMP : TWO_NOTRUMP;
    else if (m_hcp <= 17)
        call = THREE_NOTRUMP;
    else if (m_hcp <= 23)
        call = SIX_NOTRUMP;
    // Each notrump level needs the high cards its reading shows with
    // partner's points: 5 for 1NT, 23 for 2NT, 32 for 6NT; short of them
    // the level below.
    const int together = m_hcp + m_partnerShownPoints.m_min;
    if (call == SIX_NOTRUMP && together < 32)
        call = THREE_NOTRUMP;
    if (call == TWO_NOTRUMP && together < 23)
        call = ONE_NOTRUMP;
    if (call == ONE_NOTRUMP && m_hcp < 5)
        call = PASS;
    return call;
}

bool CConstr2Flowchart::mFourthSuit1Test(const CChartContext&)
{
    if (m_fourthSuitForcingAvailable && mFourthSuitForcingOn())
        return false;
    const TSuit fourth = mFourthSuit();
    if (m_stoppers[fourth] < 1)
        return false;
    if (BID(2, fourth) >= m_lowestLegalBid)
        return mPoints() >= 25;
    if (BID(3, fourth) >= m_lowestLegalBid)
        return mPoints() >= 27;
    return false;
}

TCall CConstr2Flowchart::mFourthSuit2(const CChartContext&)
{
    return mCheapest(mFourthSuit());
}

bool CConstr2Flowchart::mC9Test(const CChartContext&)
{
    if (m_numberOfCalls >= 6 && m_lowestLegalBid <= THREE_NOTRUMP && m_callCodeBack4 == MC_STAYMAN &&
        m_callBack6 == TWO_NOTRUMP)
        return true;
    // The own jump in a new suit over partner's 1NT has forced to game.
    if (OwnJumpShiftOverPartnersNotrump(*this) && m_lowestLegalBid <= THREE_NOTRUMP)
        return true;
    if (mPoints() < 26)
        return false;
    return m_callBack2 < FOUR_HEARTS && m_callBack2 != THREE_NOTRUMP;
}

TCall CConstr2Flowchart::mPreference(const CChartContext& context)
{
    TCall preference = mChoosePreference(context);
    // Not a suit the own hand has already shown.
    if (IsSuitBid(preference) && preference > BID(1, CLUBS) && mOwnShown(StrainOf(preference)) > 0)
        preference = PASS;
    if (m_partnerSecondSuit == 5 || StrainOf(m_lastBid) != m_partnerSecondSuit)
        return preference;
    // Partner's bid in a suit the own hand named before him raises it: it
    // is no second suit of his to choose from, and his raise stands.
    for (int i : OurSideCalls(*this)) {
        if (SingleSuitOf(*this, i) != m_partnerSecondSuit)
            continue;
        if ((m_numberOfCalls - i) % 4 == 0)
            return PASS;
        break;
    }
    // Partner's second suit is the last bid: judge between it, his first
    // suit and 1NT.
    const TPartnership side = m_seat % 2;
    const TPlayer firstDeclarer = m_biddingSituation.mFindDeclarer(m_partnerFirstSuit, side);
    const TPlayer secondDeclarer = m_biddingSituation.mFindDeclarer(m_partnerSecondSuit, side);
    const TCandidate first{mCheapest(m_partnerFirstSuit), firstDeclarer, 0, 0};
    const TCandidate second{m_lastBid, secondDeclarer, m_redoubleLegal ? 1 : 0, 0};
    const TCall judged = mCheapest(NOTRUMP) == ONE_NOTRUMP
                             ? mJudgeCalls(context, {{ONE_NOTRUMP, m_seat, 0, 0}, first, second}, preference)
                             : mJudgeCalls(context, {first, second}, preference);
    return judged == m_lastBid ? PASS : judged;
}

// A raise of partner's major past the level of the last bid reads as a fit
// of eight cards together: with fewer it overstates the fit.
bool CConstr2Flowchart::mRaiseOverstatesTheFit(TSuit suit) const
{
    return mCheapest(suit) >= m_lastBid + 16 && mPartnerShown(suit) + mLength(suit) < 8;
}

TCall CConstr2Flowchart::mForced(const CChartContext& context)
{
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (mLength(suit) > mOwnShown(suit) && mOwnShown(suit) >= 3 && mLength(suit) >= 5 &&
            mCheapest(suit) <= TWO_SPADES)
            return BID(3, suit);
    if (m_lowestLegalBid >= FOUR_CLUBS) {
        const TCall preference = mChoosePreference(context);
        if (preference != PASS)
            return preference;
    }
    // The suit to play in: partner's minor with four cards, his four-card
    // suit with three, or an own five-card suit bid before.
    TSuit target = 5;
    for (TSuit suit = CLUBS; suit <= DIAMONDS && target == 5; ++suit)
        if (mPartnerShown(suit) >= 3 && mLength(suit) >= 4 && mCheapest(suit) < THREE_NOTRUMP)
            target = suit;
    for (TSuit suit = CLUBS; suit <= SPADES && target == 5; ++suit)
        if (mPartnerShown(suit) >= 4 && mLength(suit) >= 3 && !(IsMajor(suit) && mRaiseOverstatesTheFit(suit)))
            target = suit;
    for (TSuit suit = CLUBS; suit <= SPADES && target == 5; ++suit)
        if (mLength(suit) > mOwnShown(suit) && mOwnShown(suit) >= 3 && mLength(suit) >= 5 &&
            mCheapest(suit) < THREE_NOTRUMP)
            target = suit;
    // Notrump needs their suits stopped, and a lone open suit stopped.
    bool notrump = true;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (m_opponentBidSuits[suit] && m_stoppers[suit] < 2)
            notrump = false;
    if (notrump) {
        int unbid = 0;
        bool lastStopped = true;
        bool metTheirs = false;
        for (TSuit suit = CLUBS; suit <= SPADES && !metTheirs; ++suit) {
            if (m_opponentBidSuits[suit]) {
                metTheirs = true;
            } else if (m_unbidSuits[suit]) {
                ++unbid;
                lastStopped = m_stoppers[suit] >= 2;
            }
        }
        if (unbid == 1 && !metTheirs && !lastStopped)
            notrump = false;
    }
    if (!notrump && PartnerHasBidNotrump(*this))
        notrump = true;
    if (!notrump && IsMinor(target))
        return BID(3, target) < m_lowestLegalBid ? PASS : BID(3, target);
    if (!notrump && IsMajor(target))
        return m_lowestLegalBid > THREE_NOTRUMP ? PASS : mCheapest(target);
    if (m_lowestLegalBid <= THREE_NOTRUMP)
        return THREE_NOTRUMP;
    // The ace ask with slam values as its reading shows them.
    if (mPoints() >= 32 && m_lowestLegalBid <= FOUR_NOTRUMP)
        return FOUR_NOTRUMP;
    // Without a target, the last bid's strain: a suit only with an
    // eight-card fit in it.
    const TStrain last = StrainOf(m_lastBid) <= NOTRUMP ? StrainOf(m_lastBid) : NOTRUMP;
    if (mPoints() >= 27 && m_lastBid < FOUR_HEARTS && (target != 5 || last == NOTRUMP || mFit(last) >= 8))
        return target == 5 ? mCheapest(last) : mCheapest(target);
    // 6NT needs the high cards its reading shows: 32 with partner's.
    if (mPoints() >= 30 && m_hcp + m_partnerShownPoints.m_min >= 32)
        return SIX_NOTRUMP;
    return PASS;
}
