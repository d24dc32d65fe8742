/*
 * Chooses between rebidding a long major, supporting partner's major with three cards, showing a
 * second suit and playing in notrump. A test decides whether a step applies and a separate method
 * then works out the bid, often from the same figures, so the two have to stay in step. mC2Test
 * stores m_rebidSuit for mRebid, while mSuitsStoppedTest and mBidNT both ask mChooseNotrumpCall.
 * Close game and slam decisions go to mJudgeCalls, with fixed point limits as the fallback when it
 * answers NO_CALL.
 */
#include "flowcharts/Constr1/Constr1.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constructive.h"
#include "flowcharts/frame/CallKinds.h"
#include "model/Call.h"

// Rebids of an own major, delayed support of partner's major, the slam try
// over partner's 3NT, new four-card suits beside a five-card major, and the
// notrump bids when the open suits are stopped.

using namespace constructive;

// The lowest-ranking suit that qualifies wins, so hearts come before spades. The result 5 means
// none, and callers have to test for it before using it as a suit.
TSuit CConstr1Flowchart::mFindRebidSuit(TSuit first, TSuit last, int shown) const
{
    for (TSuit suit = first; suit <= last; ++suit)
        if (mOwnShown(suit) >= shown && mLength(suit) >= 5)
            return suit;
    return 5;
}

// Sets m_rebidSuit even when the answer turns out false. The cases run from game values down to a
// plain two-level rebid on six cards.
bool CConstr1Flowchart::mC2Test(const CChartContext&)
{
    if (m_totalPoints <= 5)
        return false;
    m_rebidSuit = mFindRebidSuit(HEARTS, SPADES, 4);
    if (m_rebidSuit == 5)
        return false;
    const TSuit suit = m_rebidSuit;
    const int length = mLength(suit);
    const int points = mPoints();
    if (mCheapest(suit) >= FOUR_NOTRUMP)
        return false;
    if (m_lastBid == THREE_NOTRUMP && length < 7)
        return false;
    if (points >= 26 &&
        (length >= 7 || (length == 6 && (m_playingTricksX2BySuit[suit] >= 9 || m_callBack2 > THREE_NOTRUMP))))
        return true;
    // Past this point the three level must be open and the hand must have shown fewer than six
    // cards, or the rebid would tell partner little new.
    if (BID(3, suit) < m_lowestLegalBid || mOwnShown(suit) >= 6)
        return false;
    const bool twoLevelOpen = BID(2, suit) >= m_lowestLegalBid;
    if (points >= 24 && points <= 26 && length >= 6)
        return true;
    if (points >= 24 && length >= 6 && twoLevelOpen)
        return true;
    // Each card beyond six counts two points.
    const int extra = 2 * length - 12;
    // With 22 points, seven cards give 22 + 2 = 24 and qualify; six give 22 + 0 and do not.
    if (points + extra >= 24 && points <= 26 && length >= 6)
        return true;
    if (points + extra >= 24 && length >= 6 && twoLevelOpen)
        return true;
    if (!twoLevelOpen)
        return false;
    if (points >= 25 || (m_numberOfCalls >= 4 && m_callBack4 == DOUBLE && m_callBack2 != PASS))
        return false;
    return length >= 6;
}

// Relies on m_rebidSuit from a preceding test and does not check it for 5. The order of the
// branches matters: seven cards with less than 8 HCP leave at once, and 26 points with a good suit
// are gone before the 24 to 26 range is read, so 26 gets the three level only with a poorer suit.
TCall CConstr1Flowchart::mRebid(const CChartContext&)
{
    const TSuit suit = m_rebidSuit;
    const int length = mLength(suit);
    const int points = mPoints();
    const bool goodSuit = length >= 7 || (length == 6 && m_playingTricksX2BySuit[suit] >= 9);
    if (m_longestLength >= 7 && m_hcp < 8)
        return mCheapest(suit);
    if (points >= 36 && goodSuit)
        return BID(6, suit);
    if (points >= 26 && goodSuit)
        return BID(4, suit);
    if (points >= 24 && points <= 26 && length >= 6)
        return BID(3, suit);
    // A hand that arrives here lacks a good suit, so the block looks for a descriptive call before
    // it settles on a game.
    if (points >= 27) {
        int unbid = 0;
        TSuit lastUnbid = 5;
        bool opponentsShownSuit = false;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (m_unbidSuits[s]) {
                ++unbid;
                lastUnbid = s;
            }
            opponentsShownSuit = opponentsShownSuit || m_opponentBidSuits[s];
        }
        // The only unbid suit left is bid at the three level as the fourth suit, unless a call in
        // the auction already had that meaning.
        if (!opponentsShownSuit && unbid == 1 && BID(3, lastUnbid) >= m_lowestLegalBid) {
            bool fourthSuitBid = false;
            for (int i = 0; i < m_numberOfCalls; ++i)
                fourthSuitBid = fourthSuitBid || m_callInfos[i].m_meaningCode == MC_FOURTH_SUIT;
            if (!fourthSuitBid)
                return BID(3, lastUnbid);
        }
        if (IsMajor(m_longestSuit)) {
            const TSuit major = m_longestSuit;
            const TCall threeOfMajor = BID(3, major);
            // The jump must stay below three of the major, so that the major can still be bid
            // there: with long spades, a cheapest 2H may become 3H. The zero test keeps a missing
            // bid from turning into 16.
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (m_unbidSuits[s] && mLength(s) >= 4 && mCheapest(s) != 0 && mCheapest(s) + 16 < threeOfMajor)
                    return mCheapest(s) + 16;
            if (m_lastBid == ONE_NOTRUMP && mSystem().mIsNewMinorForcing() && m_numberOfCalls >= 6 &&
                m_callCodeBack6 == MC_OPENING_BID) {
                if (IsBidIn(m_callBack6, DIAMONDS))
                    return TWO_CLUBS;
                if (IsBidIn(m_callBack6, CLUBS))
                    return TWO_DIAMONDS;
                return mLength(DIAMONDS) > mLength(CLUBS) ? TWO_DIAMONDS : TWO_CLUBS;
            }
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (m_unbidSuits[s] && mLength(s) >= 4 && mCheapest(s) != 0 && mCheapest(s) < threeOfMajor)
                    return mCheapest(s);
            if (m_hcp + m_partnerShownPoints.m_min <= 25)
                return threeOfMajor;
            if (points >= 32)
                return FOUR_NOTRUMP;
            if (m_shortestLength == 0)
                return BID(4, major);
            // Notrump needs a stopper count of 2 in an unbid suit and 3 in an opponents' suit; one
            // suit short of that sends the hand to four of the major.
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if ((m_unbidSuits[s] && m_stoppers[s] < 2) || (m_opponentBidSuits[s] && m_stoppers[s] < 3))
                    return BID(4, major);
            return THREE_NOTRUMP;
        }
    }
    const bool twoLevelOpen = BID(2, suit) >= m_lowestLegalBid;
    if (points >= 24 && twoLevelOpen && length >= 6)
        return BID(3, suit);
    const int extra = 2 * length - 12;
    if (points + extra >= 24 && points <= 26 && length >= 6)
        return BID(3, suit);
    if (points + extra >= 24 && length >= 6 && twoLevelOpen)
        return BID(3, suit);
    return BID(2, suit);
}

bool CConstr1Flowchart::mC3Test(const CChartContext&)
{
    return mSystem().mIsLaMajeure() && PartnerRebidTwoLevelNewSuit(*this) && m_hcp >= 5 && m_hcp <= 8;
}

bool CConstr1Flowchart::mOldC3Test(const CChartContext&)
{
    if (m_numberOfCalls >= 4 &&
        (m_callCodeBack4 == MC_STAYMAN_ANSWER || m_callCodeBack4 == MC_EXTENDED_STAYMAN_ANSWER))
        return false;
    // A hand with no suit shorter than three offers no ruffs, so it leaves the partnership's
    // notrump bid alone while hearts could still be bid at the two level.
    if (m_shortestLength == 3 && IsNotrumpBid(m_lastBid) && mCheapest(HEARTS) <= TWO_HEARTS && m_weMadeLastBid)
        return false;
    if (m_partnershipPoints.m_max <= 24)
        return false;
    const int combined = m_hcp + m_partnerShownPoints.m_min;
    for (TSuit suit = HEARTS; suit <= SPADES; ++suit) {
        if (mCheapest(suit) > THREE_SPADES)
            continue;
        // Partner's second suit counts only when he bid it after a first
        // bid above 1C.
        if (suit == m_partnerSecondSuit && m_numberOfCalls >= 6 &&
            !(m_callBack6 > BID(1, CLUBS) && IsBidIn(m_callBack6, suit)))
            continue;
        // The three level needs 24: 12 HCP opposite 11 shown points make 23 and are skipped, one
        // more is enough.
        if (mCheapest(suit) >= THREE_CLUBS && combined <= 23)
            continue;
        // Partner has shown four, the hand holds exactly three, and its bidding has ruled out more
        // than three without yet promising three.
        if (mLength(suit) == 3 && mPartnerShown(suit) == 4 && m_ownShownLengths[suit].m_max == 3 &&
            mOwnShown(suit) != 3)
            return true;
    }
    return false;
}

// Repeats the length and level limits of mOldC3Test. As the cheapest bid is at most 3S, three of
// the suit is still legal when mPoints exceeds 26.
TCall CConstr1Flowchart::mDelayedSupport(const CChartContext&)
{
    const int combined = m_hcp + m_partnerShownPoints.m_min;
    for (TSuit suit = HEARTS; suit <= SPADES; ++suit) {
        if (mCheapest(suit) <= THREE_SPADES && (mCheapest(suit) < THREE_CLUBS || combined >= 24) &&
            mLength(suit) == 3 && mPartnerShown(suit) == 4 && m_ownShownLengths[suit].m_max == 3 &&
            mOwnShown(suit) != 3)
            return mPoints() <= 26 ? mCheapest(suit) : BID(3, suit);
    }
    return PASS;
}

bool CConstr1Flowchart::mVOXAInNTGameTest(const CChartContext&)
{
    return m_callCodeBack2 != MC_UNUSUAL_NOTRUMP &&
           (m_callBack2 == THREE_NOTRUMP || (m_callBack2 == TWO_NOTRUMP && m_callBack1 == DOUBLE));
}

// Weighs the last bid against 6NT. After a pass or double the last bid is judged as the
// partnership's own contract, counted as doubled if a redouble is legal, since only a doubled
// contract can be redoubled. After an opposing bid it is judged as theirs. Without a verdict 32
// points decide.
bool CConstr1Flowchart::mThinkAboutSixTest(const CChartContext& context)
{
    if (m_lowestLegalBid > SIX_NOTRUMP)
        return false;
    const TPlayer declarer = mDeclarer(NOTRUMP);
    TCall judged;
    if (!IsBid(m_callBack1)) {
        judged = mJudgeCalls(
            context, {{m_lastBid, declarer, m_redoubleLegal ? 1 : 0, 0}, {SIX_NOTRUMP, declarer, 0, 0}}, NO_CALL);
    } else {
        const TPlayer opponent = mOpponentDeclarer(StrainOf(m_lastBid));
        judged = mJudgeCalls(
            context,
            {{m_lastBid, opponent, -1, 0}, {m_lastBid, opponent, 1, 0}, {SIX_NOTRUMP, declarer, 0, 0}}, NO_CALL);
    }
    if (judged == NO_CALL)
        return m_hcp + m_partnerShownPoints.m_min >= 32;
    return judged == SIX_NOTRUMP;
}

TCall CConstr1Flowchart::mPassOrMajor(const CChartContext&)
{
    if (m_callCodeBack2 == MC_GHESTEM || m_callCodeBack2 == MC_LA_MAJEURE_TWO_SUITER) {
        // The better of partner's two suits.
        TSuit higher = 5;
        TSuit lower = 5;
        // Scanning down from spades finds partner's higher suit first. With three cards in each of
        // his suits the lower is chosen, as the higher has to be strictly longer.
        for (TSuit suit = SPADES; suit >= CLUBS; --suit) {
            if (mPartnerShown(suit) < 5)
                continue;
            if (higher == 5)
                higher = suit;
            else if (lower == 5)
                lower = suit;
        }
        if (higher == 5)
            return THREE_NOTRUMP;
        if (lower == 5 || mLength(higher) > mLength(lower))
            return mCheapest(higher);
        return mCheapest(lower);
    }
    // A major headed by ace, king and queen stays in notrump, where it can run. Another major of
    // six cards or more is bid if it is longer than shown or strong in playing tricks.
    for (TSuit suit = HEARTS; suit <= SPADES; ++suit)
        if (mLength(suit) >= 6 && m_holdings[suit] < ACE + KING + QUEEN &&
            (mOwnShown(suit) <= 5 || m_playingTricksX2BySuit[suit] >= 8))
            return BID(4, suit);
    return PASS;
}

// The hand must be worth two points more than it has promised and hold five cards in a major shown
// as four. The last loop then needs one side suit, ranking below that major, that no convention
// claims and whose bid the points support.
bool CConstr1Flowchart::mVOXACheckForFiveFourTest(const CChartContext&)
{
    if (m_totalPoints < m_ownShownPoints.m_min + 2)
        return false;
    TSuit major = 5;
    for (TSuit suit = HEARTS; suit <= SPADES && major == 5; ++suit)
        if (mLength(suit) >= 5 && mOwnShown(suit) == 4)
            major = suit;
    if (major == 5)
        return false;
    int open = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (m_unbidSuits[suit] || m_opponentBidSuits[suit])
            ++open;
    if (open <= 1)
        return false;
    const CConventionSettings& system = mSystem();
    for (TSuit suit = CLUBS; suit < major; ++suit) {
        if (!m_unbidSuits[suit] || mLength(suit) < 4 || mOwnShown(suit) > 3 || mCheapest(suit) > THREE_SPADES)
            continue;
        // The conventional 2C or new minor after 1x-1M-1NT shows these
        // hands instead.
        const bool fourHearts = suit == HEARTS && mLength(HEARTS) == 4;
        if (system.mIsCheckbackStayman() && PartnerRebidOneNotrump(*this, BID(1, DIAMONDS)) &&
            (suit == CLUBS || fourHearts))
            continue;
        if (system.mIsNewMinorForcing() && PartnerRebidOneNotrump(*this, BID(1, HEARTS)) &&
            (IsMinor(suit) || fourHearts))
            continue;
        if ((system.mIsGerman2CRelays() || system.mIsCrowhurst()) &&
            PartnerRebidOneNotrumpLoosely(*this, BID(1, HEARTS)) && m_fitSuit == CLUBS)
            continue;
        const bool isFourthSuitBid = m_fourthSuitForcingAvailable && mCheapest(suit) == m_fourthSuitBid;
        if (isFourthSuitBid && system.mIsFourthSuitForcingGame() && m_totalPoints < 13)
            continue;
        if (isFourthSuitBid && system.mIsFourthSuitForcingOneRound() && m_totalPoints <= 9)
            continue;
        if (mPoints() < mNewSuitValues(mCheapest(suit)))
            continue;
        return true;
    }
    return false;
}

// The first unbid four-card suit with the values its bid shows; a jump in
// it over partner's 1NT rebid with 12 HCP and the jump's values.
TCall CConstr1Flowchart::mFiveFour(const CChartContext&)
{
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (!m_unbidSuits[suit] || mLength(suit) < 4 || mPoints() < mNewSuitValues(mCheapest(suit)))
            continue;
        // The call count is tested first so that six calls back exists. With 1NT two calls back,
        // the condition means that partner opened and rebid 1NT.
        if (m_numberOfCalls >= 6 && m_callCodeBack6 == MC_OPENING_BID && m_callBack2 == ONE_NOTRUMP && m_hcp >= 12 &&
            mPoints() >= mNewSuitValues(mCheapest(suit) + 16))
            return mCheapest(suit) + 16;
        return mCheapest(suit);
    }
    return PASS;
}

// Asks whether partner has suggested notrump. A forcing 1NT counts only as his latest call, at
// index m_numberOfCalls - 2; unusual notrumps and artificial responses do not count.
bool CConstr1Flowchart::mVOXAC5Test(const CChartContext&)
{
    const int partnersLast = m_numberOfCalls - 2;
    for (int i : PartnerCalls(*this)) {
        const int code = m_callInfos[i].m_meaningCode;
        if (code == MC_UNUSUAL_NOTRUMP || code == MC_ARTIFICIAL_RESPONSE ||
            (code == MC_FORCING_1NT && i != partnersLast))
            continue;
        if (IsNotrumpBid(m_auction[i]) || code == MC_NOTRUMP)
            return true;
    }
    return false;
}

// Asks for the same call that mBidNT returns, so a true answer means there is a bid to make. The
// exclusion of 5 to 8 HCP uses the same range as mC3Test.
bool CConstr1Flowchart::mSuitsStoppedTest(const CChartContext& context)
{
    const TCall call = mChooseNotrumpCall(context);
    if (call == PASS)
        return false;
    if (mSystem().mIsLaMajeure() && call == TWO_NOTRUMP && PartnerRebidTwoLevelNewSuit(*this) && m_hcp >= 5 &&
        m_hcp <= 8)
        return false;
    if (call == ONE_NOTRUMP) {
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (mPartnerShown(suit) >= 4 && mLength(suit) == 0)
                return false;
        if (m_hcp <= 4 && !m_callInfos[m_numberOfCalls - 2].m_forcing && m_partnerShownPoints.m_min < 15)
            return false;
    }
    return true;
}

TCall CConstr1Flowchart::mBidNT(const CChartContext& context)
{
    return mChooseNotrumpCall(context);
}

// Works from the partnership's least HCP, adjusted in value. A chosen contract below the lowest
// legal bid becomes PASS instead of going up a level.
TCall CConstr1Flowchart::mChooseNotrumpCall(const CChartContext& context)
{
    const TRange& partnerHcp = m_partnerShownHcp;
    int value = m_partnershipHcp.m_min;
    // Partner's points counted from shape are worth less in notrump.
    if (m_partnerShownPoints.m_min >= 21 && partnerHcp.m_min <= 18)
        value -= 3;
    // A range no wider than one point counts as exact: a value of 32 with partner at 15 to 16
    // becomes 33. If mJudgeCalls gives no verdict that means 6NT, but a void in his five-card suit
    // takes it back to 32 and the choice falls to 3NT.
    if (partnerHcp.m_min >= partnerHcp.m_max - 1 && value >= 32)
        ++value;
    const auto legalOrPass = [this](TCall call) { return call >= m_lowestLegalBid ? call : PASS; };
    if (value >= 28) {
        const TPlayer declarer = mDeclarer(NOTRUMP);
        const TCall judged = mJudgeCalls(
            context,
            {{THREE_NOTRUMP, declarer, 0, 0}, {SIX_NOTRUMP, declarer, 0, 0}, {SEVEN_NOTRUMP, declarer, 0, 0}},
            NO_CALL);
        if (judged != NO_CALL)
            return legalOrPass(judged);
    }
    TCall choice = ONE_NOTRUMP;
    if (value >= 37)
        choice = SEVEN_NOTRUMP;
    else if (value >= 33)
        choice = SIX_NOTRUMP;
    else if (value >= 25)
        choice = THREE_NOTRUMP;
    else if (value >= 23)
        choice = TWO_NOTRUMP;
    if (choice == SIX_NOTRUMP) {
        // A void in a long suit of partner's is a wasted trick.
        int voids = 0;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (mPartnerShown(suit) >= 5 && mLength(suit) == 0)
                ++voids;
        if (value - voids < 33)
            choice = THREE_NOTRUMP;
    }
    // High cards alone fell short of game, but partner's shown points may make up the difference,
    // so 3NT is weighed against the lower contract.
    if (m_hcp + m_partnerShownPoints.m_min >= 24 && (choice == ONE_NOTRUMP || choice == TWO_NOTRUMP)) {
        const TPlayer declarer = mDeclarer(NOTRUMP);
        const TCall judged =
            mJudgeCalls(context, {{THREE_NOTRUMP, declarer, 0, 0}, {choice, declarer, 0, 0}}, NO_CALL);
        if (judged != NO_CALL)
            return legalOrPass(judged);
    }
    return legalOrPass(choice);
}

// Notrump when every suit the opponents or nobody has bid is stopped, or
// with a balanced hand and no side suit worth bidding.
bool CConstr1Flowchart::mC4Test(const CChartContext&)
{
    CFixedLenVecSuit4<bool> marked(false);
    if (mSystem().mIsLaMajeure()) {
        // When partner has asked for a stopper, only the suit he bid matters and the other checks
        // are skipped.
        if (m_callCodeBack2 == MC_STOPPER_ASK)
            return IsSuitBid(m_callBack2) && m_stoppers[StrainOf(m_callBack2)] >= 2;
        mMarkPartnerCueBids(marked);
    }
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (mPartnerShown(suit) >= 4)
            marked[suit] = true;
    int open = 0;
    TSuit firstOpen = 5;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (m_unbidSuits[suit] || (m_opponentBidSuits[suit] && !marked[suit])) {
            ++open;
            if (firstOpen == 5)
                firstOpen = suit;
        }
    }
    // A single open suit needs a stopper count of 2. With several, 1 is enough in each unbid suit,
    // but not in an opponents' suit that is still unmarked.
    if (open == 1)
        return m_stoppers[firstOpen] >= 2;
    int unstopped = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (m_unbidSuits[suit] && m_stoppers[suit] == 0)
            ++unstopped;
        if (m_opponentBidSuits[suit] && !marked[suit] && m_stoppers[suit] <= 1)
            return false;
    }
    if (unstopped == 0)
        return true;
    // With an unbid suit unstopped, notrump is still accepted on two to five cards in every suit,
    // provided no unbid four-card suit can be bid below 3NT.
    if (m_shortestLength < 2 || m_longestLength > 5)
        return false;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (m_unbidSuits[suit] && mLength(suit) >= 4 && mCheapest(suit) < THREE_NOTRUMP)
            return false;
    return true;
}
