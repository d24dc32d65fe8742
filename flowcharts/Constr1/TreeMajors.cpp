#include "flowcharts/Constr1/Constr1.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constructive.h"
#include "flowcharts/frame/CallKinds.h"
#include "model/Call.h"

#include <algorithm>

// The end of the major-fit branch: game in the fit major, the game tries
// and competitive decisions after a fit, and the sign-off. These nodes are
// reached only with a major fit suit.

using namespace constructive;

TCall CConstr1Flowchart::mBidMajorGame(const CChartContext&)
{
    const TSuit fit = m_fitSuit;
    if (m_lastBid == THREE_NOTRUMP && m_longerMajorLength < 6) {
        // Partner's take-out double has found no major fit: 3NT stands.
        for (int i : PartnerCalls(*this))
            if (m_callInfos[i].m_meaningCode == MC_TAKEOUT_DOUBLE)
                return PASS;
    }
    const TSuit keycard = m_partnerKeycardSuit;
    if (mFitSuitIsACueBid() && BID(4, fit) == mCheapest(fit) && IsMajor(keycard)) {
        if (mMinorFitPass(keycard))
            return PASS;
        return BID(4, keycard) >= m_lowestLegalBid ? BID(4, keycard) : PASS;
    }
    if (m_callCodeBack2 != MC_OPENING_BID) {
        if (mMinorFitPass(fit))
            return PASS;
        return BID(4, fit) >= m_lowestLegalBid ? BID(4, fit) : PASS;
    }
    // Over partner's opening a suit he has not shown is bid forcing below
    // game: one level above its cheapest, or at its cheapest with weak jump
    // shifts.
    TCall call = BID(4, fit);
    const TSuit partnerSuit = SingleSuitOf(*this, m_numberOfCalls - 2);
    if (call >= mCheapest(fit) + 32 && partnerSuit != fit)
        call = mCheapest(fit) + 16;
    if (call == mCheapest(fit) + 16 && partnerSuit != fit && mSystem().mIsWeakJumpShifts())
        call = mCheapest(fit);
    if (mMinorFitPass(fit))
        return PASS;
    return call >= m_lowestLegalBid ? call : PASS;
}

bool CConstr1Flowchart::mMajorGamePoss1Test(const CChartContext&)
{
    return BID(2, m_fitSuit) < m_lastBid;
}

TCall CConstr1Flowchart::mMajorGamePoss2(const CChartContext&)
{
    const TSuit fit = m_fitSuit;
    const TCall three = BID(3, fit);
    const TCall four = BID(4, fit);
    if (m_callBack2 == FOUR_HEARTS && m_lastBid == FOUR_HEARTS && mFit(HEARTS) >= mFit(SPADES))
        return PASS;
    if (mSystem().mIsLaMajeure()) {
        if (m_callBack2 > three || mPoints() >= 27)
            return four;
        if (!m_weMadeLastBid)
            return mPoints() < 21 ? PASS : three;
    } else {
        if (m_callBack2 > three || (mPoints() >= 24 && four >= mCheapest(fit)))
            return four;
        if (!m_weMadeLastBid) {
            if (three >= mCheapest(fit)) {
                if (m_totalPoints < 5 || m_lastBid == TWO_NOTRUMP)
                    return PASS;
                if (mOwnShown(fit) < mLength(fit) && mLength(fit) >= 3)
                    return three;
                if (mFit(fit) < 9 && m_lastBid > TWO_SPADES)
                    return PASS;
                return three;
            }
            // Three of the fit is gone: compete at the four level or higher
            // only with the trumps the level needs and shortness in theirs.
            if (m_lastBid >= FOUR_HEARTS && !(m_callBack2 == DOUBLE && m_callBack1 == PASS)) {
                const int level = BID_LEVEL(mCheapest(fit));
                const TStrain theirs = StrainOf(m_lastBid);
                if (theirs == NOTRUMP) {
                    if (mFit(fit) >= level + 6)
                        return mCheapest(fit);
                } else if (theirs <= SPADES && mLength(theirs) <= 1 &&
                           (mFit(fit) >= level + 6 ||
                            (mFit(fit) >= level + 5 && !m_weVulnerable && m_theyVulnerable))) {
                    return mCheapest(fit);
                }
            }
        }
    }
    if (BID(2, fit) >= m_lastBid || three < m_lowestLegalBid)
        return PASS;
    return three;
}

bool CConstr1Flowchart::mMajorGamePoss3Test(const CChartContext&)
{
    const TSuit fit = m_fitSuit;
    // The own bid of the fit major that partner has passed and the
    // opponents have only doubled: the hand has been described, partner
    // has declined, and nothing is left to invite.
    if (m_numberOfCalls >= 4 && m_callBack2 == PASS && m_callBack1 == DOUBLE && m_callBack4 == m_lastBid &&
        StrainOf(m_lastBid) == fit)
        return false;
    // Three of a suit neither hand has bid, as a jump, is a forcing new
    // suit: it needs the game values the test above has denied.
    if (mOwnShown(fit) == 0 && mPartnerShown(fit) == 0 && BID(3, fit) > mCheapest(fit))
        return false;
    // After partner's 2D denial of the own Stayman the jump to three of a
    // major is the game force with five: a long major invites through two.
    if (m_numberOfCalls >= 4 && m_callCodeBack4 == MC_STAYMAN && m_callBack2 == BID(2, DIAMONDS) &&
        m_callBack1 == PASS && BID(3, fit) > mCheapest(fit))
        return false;
    if (mSystem().mIsLaMajeure() && mOwnLongSuitInvitation(fit)) {
        // La Majeure's invitation in the own long suit, no fit shown: 24
        // points together, each card past six counting two, or a card more
        // than shown and game values. Below, the hand signs off.
        const int length = mLength(fit);
        const int needed = length >= 6 ? 24 - 2 * (std::min(length, 8) - 6) : 26;
        return mPoints() >= needed && (length >= 6 || length > mOwnShown(fit));
    }
    return mPoints() >= 22;
}

// Three of the fit major is the own suit again, not a raise or a fit both
// hands have shown, and invites (it is not the cheapest bid over theirs).
bool CConstr1Flowchart::mOwnLongSuitInvitation(TSuit fit)
{
    const TCall three = BID(3, fit);
    const int code = m_callValues[three];
    return (code == MC_OWN_SUIT_REBID || code == MC_OWN_SUIT_HIGHER_REBID) && mShownFit(fit) < 8 &&
           (m_weMadeLastBid || three != mCheapest(fit));
}

TCall CConstr1Flowchart::mThreeLevelRaiseA(const CChartContext&)
{
    const TSuit fit = m_fitSuit;
    if (mSystem().mIsLaMajeure() && m_callBack2 == BID(2, fit) && !IsBid(m_callBack1) && mShownFit(fit) >= 8) {
        // A trial bid in the first other four-card suit, else 2NT. A suit
        // the opponents have bid would be a cue bid, not a trial.
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (mLength(suit) >= 4 && suit != fit && !m_opponentBidSuits[suit])
                return mCheapest(suit);
        return m_lowestLegalBid <= TWO_NOTRUMP ? TWO_NOTRUMP : PASS;
    }
    return BID(3, fit) >= m_lowestLegalBid ? BID(3, fit) : PASS;
}

TCall CConstr1Flowchart::mMajorSignOff(const CChartContext&)
{
    const TSuit fit = m_fitSuit;
    // A weak raise of partner's weak jump overcall, as far as the trumps go.
    if (mSystem().mIsWeakJumpOvercallsOn() && IsSuitBid(m_callBack2) && m_callCodeBack2 == MC_JUMP_OVERCALL &&
        m_numberOfCalls >= 3 && m_callBack3 == m_openingBid && m_callBack3 <= BID(1, SPADES) &&
        m_totalPoints <= 10) {
        const TSuit suit = StrainOf(m_callBack2);
        if (mLength(suit) >= 3) {
            if (IsMajor(suit)) {
                if (mFit(suit) == 9 && mCheapest(suit) <= THREE_SPADES)
                    return BID(3, suit);
                if (mFit(suit) >= 10)
                    return BID(4, suit);
            } else {
                if ((mFit(suit) == 9 || mFit(suit) == 10) && mCheapest(suit) <= THREE_SPADES)
                    return BID(3, suit);
                if (mFit(suit) >= 11)
                    return BID(5, suit);
            }
        }
    }
    if (m_lastBid == TWO_SPADES && mLength(HEARTS) > mLength(SPADES) && mPartnerShown(SPADES) <= 3 &&
        m_totalPoints >= 15 && m_holdings[HEARTS] >= KING + QUEEN && m_weMadeLastBid)
        return BID(3, HEARTS);
    const bool fitBidLastOrTheirs = StrainOf(m_lastBid) == fit || !m_weMadeLastBid;
    // Below 4 points a raise says more than the hand holds: pass.
    if (fitBidLastOrTheirs && m_totalPoints < 4)
        return PASS;
    if (mCheapest(fit) <= TWO_SPADES)
        return mCheapest(fit);
    if (fitBidLastOrTheirs)
        return PASS;
    const TSuit keycard = m_partnerKeycardSuit;
    if (mFitSuitIsACueBid() && (IsMajor(keycard) || mCheapest(fit) > THREE_NOTRUMP) &&
        mCheapest(fit) > BID(3, keycard))
        return PASS;
    return mCheapest(fit);
}
