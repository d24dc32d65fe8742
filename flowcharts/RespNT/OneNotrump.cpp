/*
 * Answers yes-or-no questions about the responder's hand after partner's 1NT and turns the outcome
 * into a call. Tests and leaves read the calls, suit lengths and strength held in the snapshot and
 * store nothing themselves. mPP() and mPH() are the minimum points and HCP of both hands together,
 * so a limit such as 24 is a partnership total, not the responder's own count. Several leaves take
 * a shape for granted and fall back on a default suit, so each has to stay behind a test that
 * guarantees that shape. The const helpers at the end hold the longer conditions, some of them
 * shared by weak, invitational and game-going nodes.
 */
#include "flowcharts/RespNT/RespNT.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>

// Partner's 1NT, undisturbed: Texas and Jacoby, then the weak, the
// invitational and the game-going hands with Stayman, minor-suit Stayman,
// the relay to 3C and the minor-suit transfers.

bool CRespNTFlowchart::m1NT1Test(const CChartContext&)
{
    return m_callBack1 == DOUBLE;
}

bool CRespNTFlowchart::m1NT2Test(const CChartContext&)
{
    // A double satisfies this too, so it singles out a bid only after m1NT1Test has answered no.
    return m_callBack1 != PASS;
}

bool CRespNTFlowchart::m1NTCheckStrong3Test(const CChartContext&)
{
    return mSystem().mIsLaMajeure() && mPP() >= 32 && m_longestLength >= 6;
}

bool CRespNTFlowchart::m1NTCheckTexasTest(const CChartContext&)
{
    // mTexasTest() does not look at whether systems are on, so that check has to be made here;
    // mJacobyTest() makes it itself.
    return mSystemsOn() && mTexasTest();
}

bool CRespNTFlowchart::m1NTCheckJacobyTest(const CChartContext&)
{
    return mJacobyTest();
}

bool CRespNTFlowchart::m1NTPass1Test(const CChartContext&)
{
    return (mPP() >= 24 && m_longerMajorLength >= 6) || mPH() >= 25 || (mPP() >= 26 && m_longerMajorLength >= 4);
}

bool CRespNTFlowchart::m1NTPass2Test(const CChartContext&)
{
    return mPH() >= 23;
}

bool CRespNTFlowchart::m1NTPass3Test(const CChartContext&)
{
    return mGarbageStaymanTest();
}

bool CRespNTFlowchart::m1NTPassCheckMinorSuitStaymanTest(const CChartContext&)
{
    return mMinorStaymanTest(true);
}

bool CRespNTFlowchart::mOrvik1NTPass4Test(const CChartContext&)
{
    // Both limits shrink as partner's range rises. With a 15-17 notrump the hand needs fewer than
    // 6 HCP and fewer than 11 total points, so even opposite 17 the side stays below 23 HCP.
    const CConventionSettings& system = mSystem();
    return mSystemsOn() && system.mIsTwoSpadesRelayTo3C() && mLongMinorTest() &&
           m_hcp < 23 - system.mGet1NTRangeHigh() && m_totalPoints < 26 - system.mGet1NTRangeLow() &&
           system.mIsJacobyTransfersOn();
}

bool CRespNTFlowchart::mOrvik1NTPass4BTest(const CChartContext&)
{
    return mSystemsOn() && mMinorSuitTransfers() && mSystem().mIsJacobyTransfersOn() && mLongMinorTest();
}

bool CRespNTFlowchart::m1NTPass4Test(const CChartContext&)
{
    return m_longestLength >= 5;
}

bool CRespNTFlowchart::m1NTInvite1Test(const CChartContext&)
{
    // Exactly five-five is enough here, because a six-card major already passes the first half.
    return m_longerMajorLength >= 6 || (mHearts() == 5 && mSpades() == 5);
}

bool CRespNTFlowchart::m1NTInvite2Test(const CChartContext&)
{
    return mUnbidMajorStaymanTest();
}

bool CRespNTFlowchart::m1NTInviteCheckMinorSuitStaymanTest(const CChartContext&)
{
    return mMinorStaymanTest(false);
}

bool CRespNTFlowchart::mOrvik1NTInviteCheckFourSuitTest(const CChartContext&)
{
    // The form without super-acceptance also asks for a singleton or void; with super-acceptance a
    // six-card minor is enough, even in a 6-3-2-2 hand.
    return mSystem().mIsJacobyTransfersOn() && mMinorSuitTransfers() && mSystemsOn() &&
           (mClubs() >= 6 || mDiamonds() >= 6) &&
           (m_shortestLength <= 1 || !mSystem().mIsMinorSuitTransfersNoSuperacceptance());
}

bool CRespNTFlowchart::m1NTGame1Test(const CChartContext&)
{
    return mHearts() >= 5 && mSpades() >= 5;
}

bool CRespNTFlowchart::m1NTGame2Test(const CChartContext&)
{
    return mUnbidMajorStaymanTest();
}

bool CRespNTFlowchart::m1NTGame3Test(const CChartContext&)
{
    // Above 29 points the six-card major no longer qualifies, except in Forum D, which has no
    // ceiling here.
    return (mPP() <= 29 || mSystem().mIsForumD()) && m_longerMajorLength >= 6;
}

bool CRespNTFlowchart::m1NTGame4Test(const CChartContext&)
{
    return m_longerMajorLength >= 5;
}

bool CRespNTFlowchart::m1NTGameCheckMinorSuitStaymanTest(const CChartContext&)
{
    return !mMinorSuitTransfers() && mMinorStaymanTest(false);
}

bool CRespNTFlowchart::mOrvik1NTGame5Test(const CChartContext&)
{
    // A 6-3-2-2 hand needs 30 HCP together; with a singleton or void the six-card minor qualifies
    // at any strength.
    return mSystem().mIsJacobyTransfersOn() && mMinorSuitTransfers() && mSystemsOn() &&
           (mClubs() >= 6 || mDiamonds() >= 6) && (mPH() >= 30 || m_shortestLength <= 1);
}

// Kept in the tree as drawn; it never sends a hand to Stayman.
bool CRespNTFlowchart::mOrvik1NTGame5AgainTest(const CChartContext&)
{
    return false;
}

bool CRespNTFlowchart::m1NTGame5Test(const CChartContext&)
{
    return mPH() < 25;
}

bool CRespNTFlowchart::m1NTGame6Test(const CChartContext&)
{
    return mPH() < 31;
}

bool CRespNTFlowchart::m1NTGame7Test(const CChartContext&)
{
    return mClubs() >= 6 || mDiamonds() >= 6;
}

// With minor-suit transfers and super-acceptance 2NT is a transfer, so the
// invitation goes through Stayman.
bool CRespNTFlowchart::mOrvik1NT2NTCheckTest(const CChartContext&)
{
    // Only the super-acceptance form matters: mOrvik1NTFourSuit shows diamonds with 2NT there, but
    // with 3C in the other form.
    return mStayman() && mSystemsOn() && mSystem().mIsMinorSuitTransfersWithSuperacceptance() &&
           mSystem().mIsJacobyTransfersOn();
}

// Leaves.

TCall CRespNTFlowchart::m1NTBidStrong3(const CChartContext&)
{
    // The order decides only when two suits are six long: seven spades and six hearts still bid
    // 3H. After m1NTCheckStrong3Test a suit is always found.
    for (TSuit s : {HEARTS, SPADES, CLUBS, DIAMONDS})
        if (m_suitLengths[s] >= 6)
            return BID(3, s);
    return PASS;
}

TCall CRespNTFlowchart::mBidTexas(const CChartContext&)
{
    // The bid is one suit below the major shown. 4H is the default, so six spades must already be
    // certain when hearts are shorter than six.
    return mHearts() >= 6 ? BID(4, DIAMONDS) : BID(4, HEARTS);
}

// With both majors five long a weak hand transfers to the longer (hearts on
// equal lengths) or scrambles through garbage Stayman; stronger hands
// transfer to hearts and bid spades next, the strongest to spades.
TCall CRespNTFlowchart::m1NTJacoby(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const int hearts = mHearts();
    const int spades = mSpades();
    // 4D can show both majors only while Texas is off, since mBidTexas uses the same bid for
    // hearts.
    if (system.mIsForumD() && !system.mIsTexasTransfersOn() && hearts >= 5 && spades >= 5)
        return BID(4, DIAMONDS);
    if (hearts >= 5 && spades < 5)
        return BID(2, DIAMONDS);
    if (spades >= 5 && hearts < 5)
        return BID(2, HEARTS);
    // Given a five-card major, both are five long from here on. Opposite 15, a 5-5-3-0 hand with 7
    // HCP and a void club has 22 HCP together but a count of 15 + 7 + 3 = 25, so it bids 2D; with
    // 8 HCP the count is 26 and it bids 2H.
    const int count = system.mGet1NTRangeLow() + mAdjustedCount();
    if (mPH() < 23 && count < 24) {
        if (system.mIsGarbageStaymanOn())
            return BID(2, CLUBS);
        return hearts >= spades ? BID(2, DIAMONDS) : BID(2, HEARTS);
    }
    if (mPH() >= 25)
        return BID(2, HEARTS);
    return count < 26 ? BID(2, DIAMONDS) : BID(2, HEARTS);
}

// A weak hand with a five-card suit: transfers and relays play it in the
// long suit, so only hands without them sign off here.
TCall CRespNTFlowchart::m1NTPass5(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (mSystemsOn()) {
        // This is the diamond transfer, and it must come before the pass below, which would
        // otherwise catch the hand whenever Jacoby is on.
        if (system.mIsForumD() && system.mIsSystemsAfter1NTOvercallOn() && mDiamonds() >= 6 &&
            mOverAnOpeningOfOneHeartOrMore())
            return BID(2, CLUBS);
        if (system.mIsJacobyTransfersOn() || mMinorSuitTransfers())
            return PASS;
    }
    const bool forumDOvercallWithoutSystems = system.mIsForumD() && !mSystemsOn();
    // In this Forum D case Stayman is the cue bid of their suit, so 2C is free to be natural
    // unless they opened 1C.
    if ((!mStayman() || (forumDOvercallWithoutSystems && m_openingBid != BID(1, CLUBS))) && mClubs() >= 6)
        return BID(2, CLUBS);
    // Two of their suit would be that Stayman cue bid, so length there cannot be shown.
    if (forumDOvercallWithoutSystems && m_longestSuit == BID_STRAIN(m_openingBid))
        return PASS;
    if (mDiamonds() >= 6)
        return BID(2, DIAMONDS);
    // Five cards are enough in a major but a minor needs six, so a hand with only a five-card
    // minor passes. With five-five in the majors hearts go first.
    if (mHearts() >= 5)
        return BID(2, HEARTS);
    if (mSpades() >= 5)
        return BID(2, SPADES);
    return PASS;
}

TCall CRespNTFlowchart::m1NT4Major(const CChartContext&)
{
    return mSpades() >= 6 ? BID(4, SPADES) : BID(4, HEARTS);
}

TCall CRespNTFlowchart::m1NT3Major(const CChartContext&)
{
    // Five-five bids spades first, the reverse of m1NTPass5. Hearts are the default and their
    // length is not checked.
    return mSpades() >= 5 ? BID(3, SPADES) : BID(3, HEARTS);
}

TCall CRespNTFlowchart::m1NT3Minor(const CChartContext&)
{
    return mDiamonds() >= 6 ? BID(3, DIAMONDS) : BID(3, CLUBS);
}

TCall CRespNTFlowchart::mOrvik1NTFourSuit(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    // Any longest suit other than clubs is treated as diamonds, so the caller must have
    // established a long minor.
    if (m_longestSuit == CLUBS)
        return BID(2, SPADES);
    if (system.mIsForumD() && system.mIsSystemsAfter1NTOvercallOn() && mOverAnOpeningOfOneHeartOrMore())
        return BID(2, CLUBS);
    return system.mIsMinorSuitTransfersNoSuperacceptance() ? BID(3, CLUBS) : BID(2, NOTRUMP);
}

// Stayman is 2C, except in Forum D over partner's 1NT overcall: there it is
// the cue bid of their suit without systems, and with systems the suit
// below theirs (2C over a minor).
TCall CRespNTFlowchart::mBidStayman(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (!system.mIsForumD() || m_callCodeBack2 == MC_OPENING_BID)
        return BID(2, CLUBS);
    const TStrain theirs = BID_STRAIN(m_openingBid);
    if (!system.mIsSystemsAfter1NTOvercallOn())
        return BID(2, theirs);
    // Handled apart because the subtraction below would leave the range of suits for a 1C opening.
    // Over 1H it gives 2D, over 1S 2H.
    if (m_openingBid < BID(1, HEARTS))
        return BID(2, CLUBS);
    return BID(2, theirs - 1);
}

// The shared tests of partner's 1NT.

bool CRespNTFlowchart::mJacobyTest() const
{
    const CConventionSettings& system = mSystem();
    if (!system.mIsJacobyTransfersOn() || !mSystemsOn())
        return false;
    const int hearts = mHearts();
    const int spades = mSpades();
    // Over partner's overcall of a major a long suit of theirs is no suit
    // to transfer with, unless the other major is five long too.
    if (mOverAnOpeningOfOneHeartOrMore()) {
        const TStrain theirs = BID_STRAIN(m_openingBid);
        // The bound keeps notrump from being used as an index into the suit lengths. After their
        // 1H, five hearts and four spades are refused here, while five hearts and five spades go
        // on.
        if (theirs <= SPADES && m_suitLengths[theirs] >= 5) {
            const int otherMajor = theirs == HEARTS ? spades : hearts;
            if (otherMajor < 5)
                return false;
        }
    }
    // Reaching either 23 HCP or a count of 24 is enough to transfer; only a hand short of both is
    // refused.
    if (hearts >= 5 && spades >= 5)
        return !(mPH() < 23 && system.mGet1NTRangeLow() + mAdjustedCount() < 24);
    if ((hearts >= 5 && spades <= 3) || (spades >= 5 && hearts <= 3))
        return true;
    // Five-four in the majors, or no five-card major: the extended-Stayman
    // hands that transfer and pass.
    if (!system.mIsExtendedStayman() || m_longerMajorLength < 5)
        return false;
    if ((mPP() >= 24 && m_longerMajorLength >= 6) || mPH() >= 24)
        return false;
    // With 24 or more already refused, what passes this line has exactly 23 HCP together.
    if (mPH() < 23)
        return true;
    // Exactly invitational: any suit that plays well in notrump invites
    // instead.
    for (TSuit s : {CLUBS, DIAMONDS, HEARTS}) {
        // Hearts are included, so a five-card heart suit invites, while spades are not examined at
        // all.
        if (m_suitLengths[s] == 5)
            return false;
        if (m_suitLengths[s] >= 3 && (m_holdings[s] & (JACK | TEN)) != 0)
            return false;
    }
    return true;
}

bool CRespNTFlowchart::mUnbidMajorStaymanTest() const
{
    if (!mStayman() || (mSystem().mIsLaMajeure() && m_shortestLength == 3))
        return false;
    // The length must be exactly four: five hearts and four spades qualify through the spades
    // alone.
    return (mHearts() == 4 && m_unbidSuits[HEARTS]) || (mSpades() == 4 && m_unbidSuits[SPADES]);
}

int CRespNTFlowchart::mAdjustedCount() const
{
    // Only the minors change the count. With 8 HCP, king-jack doubleton in clubs takes off 2 and a
    // small singleton diamond adds 2, leaving 8.
    int count = m_hcp;
    for (TSuit s : {CLUBS, DIAMONDS}) {
        const int holding = m_holdings[s];
        switch (m_suitLengths[s]) {
        case 0:
            count += 3;
            break;
        case 1:
            if ((holding & (ACE | KING | QUEEN)) != 0)
                count -= 1;
            else if ((holding & JACK) == 0)
                count += 2;
            break;
        case 2:
            for (int honour : {ACE, KING, QUEEN, JACK})
                if ((holding & honour) != 0)
                    count -= 1;
            break;
        default:
            break;
        }
    }
    return count;
}

bool CRespNTFlowchart::mGarbageStaymanTest() const
{
    const CConventionSettings& system = mSystem();
    if (system.mIsExtendedStayman() || system.mIsForumD())
        return false;
    if (!system.mIsStayman() || !system.mIsGarbageStaymanOn())
        return false;
    const int hearts = mHearts();
    const int spades = mSpades();
    // These shapes all leave at most one club, and the usual replies of 2D, 2H and 2S can be
    // passed. Four-four in the majors alone is not enough.
    if (mDiamonds() == 4 && hearts == 4 && spades == 4)
        return true;
    if (hearts >= 4 && spades >= 4 && hearts + spades >= 9)
        return true;
    return mDiamonds() >= 5 && hearts >= 3 && spades >= 3 && hearts + spades >= 7;
}

bool CRespNTFlowchart::mMinorStaymanTest(bool weak) const
{
    const CConventionSettings& system = mSystem();
    if (!mSystemsOn() || !system.mIsMinorSuitStayman() || !system.mIsJacobyTransfersOn() || mPP() < 24)
        return false;
    if (mClubs() < 4 || mDiamonds() < 4 || m_shortestLength > 1)
        return false;
    // Four-four in the minors needs 31 points together; nine cards or more in them need only the
    // 24 checked above.
    if (mClubs() + mDiamonds() < 9 && mPP() < 31)
        return false;
    // The weak form looks at the top of partner's range: 8 HCP opposite a maximum of 17 reach 25,
    // and with less the hand must be five-five.
    return !weak || m_partnershipHcp.m_max >= 25 || (mClubs() >= 5 && mDiamonds() >= 5);
}

bool CRespNTFlowchart::mLongMinorTest() const
{
    // The majors are compared only through the shortest suit: 6-3-3-1 with a long minor qualifies,
    // 6-3-2-2 does not.
    const int longerMinor = std::max(mClubs(), mDiamonds());
    return longerMinor >= 7 || (longerMinor >= 6 && m_shortestLength <= 1);
}
