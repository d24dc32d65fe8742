/*
 * Judges and picks a player's next call once partner has answered the player's own bid, with most
 * of the code covering contested auctions, raises of a major and raises of a minor. Calls are read
 * backwards: m_callBack1 is the right-hand opponent's, m_callBack2 partner's, m_callBack3 the
 * left-hand opponent's and m_callBack4 the player's own. Bool tests decide whether a situation
 * applies, and TCall methods then choose the call, relying on limits their test has checked, so
 * the test has to come first. Nothing here assigns a member; hand, auction and system flags are
 * only read.
 */
#include "flowcharts/OpenRbd/OpenRbd.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The competitive chain and the inverted minor raises.

namespace {

bool IsOneMajor(TCall call)
{
    return call == BID(1, HEARTS) || call == BID(1, SPADES);
}

} // namespace

// Needs a call from the right-hand opponent other than a pass, and a last bid no higher than 2H,
// so that partner can still return to the suit at the two level.
bool COpenRbdFlowchart::mTrySupportDoubleTest(const CChartContext&)
{
    if (!mSystem().mIsSupportDoublesOn() || m_callBack1 == PASS || m_lastBid > BID(2, HEARTS))
        return false;
    // Exactly three cards qualify, facing a major that partner bid at the one level and that
    // promises four: a seven-card fit at least.
    for (int s : {HEARTS, SPADES})
        if (m_partnerShownLengths[s].m_min == 4 && mLength(s) == 3 && m_callBack2 == BID(1, s))
            return true;
    return false;
}

TCall COpenRbdFlowchart::mMakeSupportDouble(const CChartContext&)
{
    // A double cannot be doubled again, so the same message is sent by redoubling.
    return m_callBack1 == DOUBLE ? REDOUBLE : DOUBLE;
}

bool COpenRbdFlowchart::mTryPenaltyDoubleTest(const CChartContext&)
{
    return m_callBack1 == PASS && (m_callCodeBack2 == MC_PENALTY_DOUBLE || m_callBack2 == REDOUBLE);
}

bool COpenRbdFlowchart::mTryToWhenPartnerHasPassedTest(const CChartContext&) { return m_callBack2 == PASS; }

// Recognises partner's jump in a new suit by excluding calls that have another meaning and then
// measuring the height of the bid. Adding 16 to a bid raises it one level in the same strain.
bool COpenRbdFlowchart::mCheckInterferedWJSTest(const CChartContext&)
{
    const TCall own = m_callBack4;
    const TCall partner = m_callBack2;
    const TCall lho = m_callBack3;
    if (!IsBid(partner) || (mSystem().mIsWeakTwos() && own == BID(2, CLUBS) && partner == BID(3, DIAMONDS)) ||
        BID_STRAIN(partner) == NOTRUMP)
        return false;
    const bool otherStrain = BID_STRAIN(partner) != BID_STRAIN(own);
    // With splinters on, and no bid from the left-hand opponent, 3S and 4C to 4H over a major or
    // notrump are not read as natural jumps.
    if (mSystem().mIsSplintersOn() && BID_STRAIN(own) > DIAMONDS && otherStrain && lho <= DOUBLE &&
        (partner == BID(3, SPADES) || (partner >= BID(4, CLUBS) && partner <= BID(4, HEARTS))))
        return false;
    if (m_callCodeBack2 == MC_BERGEN_RAISE)
        return false;
    const int lhoCode = m_callCodeBack3;
    if (mSystem().mIsInvisibleCuebids() && (lhoCode == MC_UNUSUAL_NOTRUMP || lhoCode == MC_GHESTEM ||
                                            lhoCode == MC_MICHAELS || lhoCode == MC_LA_MAJEURE_TWO_SUITER))
        return false;
    // The jump is measured from the last bid partner had to beat. Over an own 1H, 2S exceeds 2H
    // and counts when weak jump shifts are on, while 2D does not; without them the bid must exceed
    // 3H, as 3S does.
    const TCall r = lho <= DOUBLE ? own : lho;
    if (mSystem().mIsWeakJumpShifts() && partner > r + 16 && otherStrain)
        return true;
    return partner > r + 32 && otherStrain;
}

bool COpenRbdFlowchart::mTryToForcingBidTest(const CChartContext&)
{
    return m_callBack1 == PASS &&
           (m_callCodeBack2 == MC_NEGATIVE_DOUBLE || (mPartnerCallForcing() && mPartnerJumped()));
}

bool COpenRbdFlowchart::mTryToWhenPartnerHasBidTest(const CChartContext&) { return mIsInvertedMinorRaise(); }

bool COpenRbdFlowchart::mTryNegativeDoubleTest(const CChartContext&)
{
    // The overcall must lie between partner's major and its single raise: over 1H that is 1S up to
    // 2D. Support is exactly three cards, with at least 17 points.
    return mSystem().mIsLaMajeure() && IsOneMajor(m_callBack2) && m_callBack1 > m_callBack2 &&
           m_callBack1 < m_callBack2 + 16 && m_totalPoints >= 17 && mLength(mPartnerStrain()) == 3;
}

bool COpenRbdFlowchart::mCheckMaximalOvercallDoubleTest(const CChartContext&)
{
    // The last condition wants the strain just below the major at the three level, as in 1H, 2D,
    // 2H, 3D: 2H plus 15 is 3D. No bid is then left between the overcall and 3H for a game try.
    return mSystem().mIsMaximalOvercallDoublesOn() && IsOneMajor(m_callBack4) && m_callBack3 != PASS &&
           m_callBack2 == m_callBack4 + 16 && m_callBack1 == m_callBack2 + 15 && m_totalPoints >= 15 &&
           m_totalPoints <= 18;
}

TCall COpenRbdFlowchart::mMaximalOvercallDouble(const CChartContext&)
{
    // The test admits 15 to 18 points. Double carries the invitation with 17 or 18, so that
    // bidding three of the major merely competes.
    return m_totalPoints >= 17 ? DOUBLE : BID(3, mOwnStrain());
}

bool COpenRbdFlowchart::mCheckShortSuitGameTriesTest(const CChartContext&)
{
    if (!mSystem().mHasShortSuitGameTries() || !IsOneMajor(m_callBack4) || m_callBack2 != m_callBack4 + 16)
        return false;
    const bool longTries = mSystem().mHasLongSuitGameTries();
    if (m_lowestLegalBid >= BID(3, mOwnStrain()) || (longTries && m_callBack1 != PASS))
        return false;
    if (m_totalPoints < 17 || m_totalPoints > 18)
        return false;
    // When long-suit tries are also played, only a singleton or void without the ace qualifies,
    // which leaves other hands to the help-suit try. Otherwise every hand that got this far is
    // accepted.
    if (m_shortestLength <= 1 && (m_holdings[m_shortestSuit] & kAce) == 0)
        return true;
    return !longTries;
}

TCall COpenRbdFlowchart::mShortSuitGameTries(const CChartContext&)
{
    const TStrain o = mOwnStrain();
    // Reached without a shortage only when long-suit tries are off, because the test rejects such
    // hands otherwise. Notrump then stands for a try with no short suit.
    if (m_shortestLength >= 2)
        return m_lowestLegalBid <= BID(2, NOTRUMP) ? BID(2, NOTRUMP) : m_lowestLegalBid;
    if (m_callBack1 != PASS && mLowest(m_shortestSuit) > BID(3, o))
        return m_lowestLegalBid;
    // With both kinds of try in use, the cheapest step announces a shortage without naming it: 2S
    // over hearts, 2NT over spades. The test has required a pass on the right here, so the step is
    // legal.
    if (mSystem().mHasLongSuitGameTries())
        return o == HEARTS ? BID(2, SPADES) : BID(2, NOTRUMP);
    return mLowest(m_shortestSuit);
}

bool COpenRbdFlowchart::mCheckHelpSuitGameTriesTest(const CChartContext&)
{
    return mSystem().mHasLongSuitGameTries() && IsOneMajor(m_callBack4) && m_callBack2 == m_callBack4 + 16 &&
           m_lowestLegalBid < BID(3, mOwnStrain()) && m_totalPoints >= 17 && m_totalPoints <= 18;
}

// Picks the side suit that most needs partner's help. Each suit gets a score that falls as its
// honours improve, and the highest score wins.
TCall COpenRbdFlowchart::mHelpSuitGameTry(const CChartContext&)
{
    const TStrain o = mOwnStrain();
    // Notrump survives as the candidate if no side suit qualifies, as with 8-2-2-1 shape, and the
    // try is then the lowest notrump bid.
    int candidate = NOTRUMP;
    int best = -1;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int len = mLength(s);
        // A doubleton is considered only in a 7-2-2-2 hand, where no side suit has three cards.
        if (s == o || len < 2 || !(len >= 3 || (m_shortestLength == 2 && mLength(o) >= 7)))
            continue;
        const int h = m_holdings[s];
        const bool ace = (h & kAce) != 0;
        const bool king = (h & kKing) != 0;
        const bool queen = (h & kQueen) != 0;
        const bool jack = (h & kJack) != 0;
        const bool ten = (h & kTen) != 0;
        // Three small cards keep the full 6, A-Q-J falls to 1 and A-K-Q to 0.
        int score = len == 2 ? 4 : 6;
        if (ace) {
            score -= 2;
            if (king)
                score -= 2 + (queen ? 2 : (jack ? 1 : 0));
            else if (queen)
                score -= 1 + (jack ? 2 : (ten ? 1 : 0));
            else if (jack && ten)
                score -= 1;
        } else if (king) {
            score -= 1;
            if (queen)
                score -= 1 + (jack ? 2 : 0);
            else if (jack && len >= 3)
                score -= 1;
        } else if (queen && len >= 3 && (jack || ten)) {
            score -= 1;
        }
        const int candidateLength = candidate == NOTRUMP ? 0 : mLength(candidate);
        // A longer suit may replace the candidate even when it scores one point less: a four-card
        // suit headed by the king alone (5) displaces three small cards (6). The best score then
        // drops to 5 for later comparisons.
        if (score > best || (score + 1 >= best && len > candidateLength)) {
            candidate = s;
            best = score;
        }
    }
    if (mLowest(candidate) >= BID(3, o))
        return m_lowestLegalBid;
    // 2S over hearts is the shortage step in mShortSuitGameTries, so a spade help try moves up to
    // 2NT to keep the two apart.
    if (mSystem().mHasShortSuitGameTries() && candidate == SPADES && o == HEARTS)
        return BID(2, NOTRUMP);
    return mLowest(candidate);
}

bool COpenRbdFlowchart::mCheckPreemptiveReraisesTest(const CChartContext&)
{
    return mSystem().mIsPreemptiveReraisesOn() && IsOneMajor(m_callBack4) && m_callBack2 == m_callBack4 + 16;
}

TCall COpenRbdFlowchart::mPreemptiveReraises(const CChartContext&)
{
    const TStrain o = mOwnStrain();
    if (m_totalPoints >= 19)
        return BID(4, o);
    if (m_totalPoints >= 17) {
        if (mSystem().mHasLongSuitGameTries() || mSystem().mHasShortSuitGameTries())
            return BID(4, o);
        // Without either kind of game try, 17 or 18 points look for a natural try below three of
        // the major. The longest side suit is taken, and equal lengths go to the higher suit
        // because of the >= comparison.
        int side = -1;
        for (int s = CLUBS; s <= SPADES; ++s)
            if (s != o && mLowest(s) < BID(3, o) && (side < 0 || mLength(s) >= mLength(side)))
                side = s;
        if (side >= 0 && mLength(side) >= 3)
            return mLowest(side);
        if (m_lowestLegalBid <= BID(2, NOTRUMP))
            return BID(2, NOTRUMP);
        return side >= 0 ? mLowest(side) : BID(3, o);
    }
    // Below 17 points the raise to three is obstructive and needs a sixth trump. Passes and
    // doubles are handled first because the strain of m_callBack1 is read below and needs a real
    // bid.
    if (m_callBack1 <= DOUBLE)
        return mLength(o) >= 6 ? BID(3, o) : PASS;
    if (BID_STRAIN(m_callBack1) == NOTRUMP)
        return PASS;
    // Shortness in the opponents' suit, fewer than four cards, together with 15 or 16 points
    // replaces the sixth trump.
    if (mLength(BID_STRAIN(m_callBack1)) < 4 && m_totalPoints >= 15)
        return BID(3, o);
    return mLength(o) >= 6 ? BID(3, o) : PASS;
}

bool COpenRbdFlowchart::mOldTryToWhenPartnerHasBidTest(const CChartContext&) { return mPartnerJumpedOrRhoBid(); }

// ---- Inverted minor raises ----

bool COpenRbdFlowchart::mInvertedMinorRaiseTest(const CChartContext&) { return m_callBack2 == m_callBack4 + 16; }
bool COpenRbdFlowchart::mStrongIMRTest(const CChartContext&) { return m_callBack1 != PASS; }

// True for hands within one point of the minimum already shown: if 13 was promised, 13 and 14 pass
// this test and 15 does not.
bool COpenRbdFlowchart::mStrongIMR1Test(const CChartContext&) { return m_totalPoints < m_ownShownPoints.m_min + 2; }

bool COpenRbdFlowchart::mStrongIMR2Test(const CChartContext&)
{
    return m_hcp >= 16 && mNotrumpShape() && mOpponentSuitsGuarded();
}

bool COpenRbdFlowchart::mStrongIMR3Test(const CChartContext&) { return mLength(mOwnStrain()) < 4; }

bool COpenRbdFlowchart::mStrongIMROver1Test(const CChartContext&)
{
    return m_totalPoints < m_ownShownPoints.m_min + 2;
}

bool COpenRbdFlowchart::mStrongIMROver2Test(const CChartContext&) { return m_callBack1 == DOUBLE; }
bool COpenRbdFlowchart::mStrongIMROver3Test(const CChartContext&) { return mPenaltyDoubleJudgement(); }

bool COpenRbdFlowchart::mStrongIMROver4Test(const CChartContext&)
{
    // mLowest gives 0 when the strain has no legal bid. Zero would satisfy the upper limit, so it
    // is ruled out first.
    return mLowest(NOTRUMP) != 0 && mLowest(NOTRUMP) <= BID(3, NOTRUMP) && m_hcp >= 16 && mNotrumpShape() &&
           mOpponentSuitsGuarded();
}

bool COpenRbdFlowchart::mStrongIMROver5Test(const CChartContext&)
{
    return mLowest(NOTRUMP) != 0 && mLowest(NOTRUMP) <= BID(2, NOTRUMP) && mLength(mOwnStrain()) < 4;
}

bool COpenRbdFlowchart::mStrongIMRDoubledTest(const CChartContext&)
{
    const TStrain o = mOwnStrain();
    if (m_totalPoints < 14 || m_totalPoints > 17 || m_hcp > 15 || mLength(o) > 3)
        return false;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (s != o && !mGuarded(s))
            return false;
    return true;
}

bool COpenRbdFlowchart::mWeakIMRTest(const CChartContext&) { return m_callBack1 != PASS; }

bool COpenRbdFlowchart::mWeakIMR1Test(const CChartContext&)
{
    return mNotrumpShape() && m_hcp >= 18 && mOpponentSuitsGuarded();
}

bool COpenRbdFlowchart::mWeakIMR2Test(const CChartContext&) { return m_totalPoints >= 20; }
bool COpenRbdFlowchart::mWeakIMR3Test(const CChartContext&) { return mLength(mOwnStrain()) >= 5; }
bool COpenRbdFlowchart::mWeakIMROver1Test(const CChartContext&) { return m_callBack1 == DOUBLE; }
bool COpenRbdFlowchart::mWeakIMROver2Test(const CChartContext&) { return mPenaltyDoubleJudgement(); }

bool COpenRbdFlowchart::mWeakIMROver3Test(const CChartContext&)
{
    return mLowest(NOTRUMP) != 0 && mLowest(NOTRUMP) <= BID(3, NOTRUMP) && m_hcp >= 18 && mNotrumpShape() &&
           mOpponentSuitsGuarded();
}

bool COpenRbdFlowchart::mWeakIMROver4Test(const CChartContext&) { return m_totalPoints >= 20; }
bool COpenRbdFlowchart::mWeakIMROver5Test(const CChartContext&) { return mLength(mOwnStrain()) >= 5; }

bool COpenRbdFlowchart::mWeakIMRDoubledTest(const CChartContext&)
{
    const TStrain o = mOwnStrain();
    if (m_totalPoints < 16 || m_totalPoints > 19 || m_hcp > 17)
        return false;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (s != o && !mGuarded(s))
            return false;
    return true;
}

// Weighs doubling the last bid against bidding on. It estimates the defensive tricks, requires the
// contract to fail by at least two, and then compares that with the partnership's own slam and
// game prospects.
bool COpenRbdFlowchart::mPenaltyDoubleJudgement() const
{
    const TStrain t = BID_STRAIN(m_lastBid);
    const int v = BID_LEVEL(m_lastBid);
    if (t == NOTRUMP)
        return true;
    if (m_quickTricksX2 <= 1 && mLength(t) <= 3)
        return false;
    // An unguarded trump holding costs two tricks, while each trump from the fourth onwards adds
    // one.
    const int guard = mGuarded(t) ? 0 : -2;
    const int lengthCorrection = mLength(t) >= 4 ? mLength(t) - 3 : 0;
    int lost = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
        // Quick tricks shrink in suits where the partnership is long, since the opponents are
        // short there. All are lost with eleven cards together, or with nine when the ace is not
        // held; with nine and the ace, at most one full trick (2 in doubled units) still counts.
        const int together = m_partnershipLengths[s].m_min;
        const int qt = m_quickTricksX2BySuit[s];
        if (together >= 11 || (together >= 9 && (m_holdings[s] & kAce) == 0))
            lost += qt;
        else if (together >= 9 && qt > 2)
            lost += qt - 2;
    }
    // Quick tricks are stored doubled, hence the halving, which rounds down. Three and a half
    // quick tricks with nothing lost give (7 + 5) / 2 = 6. At the three level the opponents then
    // take 13 - 6 = 7 tricks, which just meets the limit of v + 4.
    const int f = (m_quickTricksX2 - lost + 5) / 2 + lengthCorrection + guard;
    if (13 - f > v + 4)
        return false;
    // A likely slam, with 32 points and an eight-card fit that can still be bid at the six level,
    // rules out the double.
    const int points = m_partnershipPoints.m_min;
    const TStrain o = mOwnStrain();
    for (int s = CLUBS; s <= SPADES; ++s)
        if (points >= 32 && m_partnershipLengths[s].m_min >= 8 && BID(6, s) >= m_lowestLegalBid)
            return false;
    bool game = false;
    bool sideGuarded = true;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (s != o && !mGuarded(s))
            sideGuarded = false;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const bool fit = m_partnershipLengths[s].m_min >= 8;
        if (s >= HEARTS && points >= 26 && fit && BID(4, s) >= m_lowestLegalBid)
            game = true;
        if (s <= DIAMONDS && fit &&
            ((points >= 28 && BID(5, s) >= m_lowestLegalBid) ||
             (points >= 26 && (mLowest(s) == BID(5, s) || (mLowest(s) != 0 && mLowest(s) <= BID(4, s))))))
            game = true;
    }
    if (points >= 26 && sideGuarded && m_lowestLegalBid <= BID(3, NOTRUMP))
        game = true;
    if (m_partnershipLengths[o].m_min >= 9 && points + m_partnershipLengths[o].m_min >= 37)
        game = true;
    // With no game of its own to give up, the partnership is content with the two-trick set
    // already established.
    if (!game)
        return true;
    // Expected undertricks: the target of v + 6 less the opponents' 13 - f tricks. Level 3 with f
    // of 6 gives 2.
    const int u = v + f - 7;
    return u >= 5 || (u == 4 && m_weVulnerable) || (u == 3 && m_theyVulnerable && !m_weVulnerable);
}

// Ignores suits an opponent has bid, and gives 0 when that removes every side suit.
int COpenRbdFlowchart::mBestSideLength() const
{
    int best = 0;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (s != mOwnStrain() && !m_opponentBidSuits[s])
            best = std::max(best, mLength(s));
    return best;
}

// Scans upwards from the suit above the own one, so among equally long suits the first in that
// order wins; with diamonds that is hearts, spades, clubs. The fallback is used only if opponents
// have bid all three side suits.
TCall COpenRbdFlowchart::mNewSuitAfterIMR(TCall fallback) const
{
    const TStrain o = mOwnStrain();
    const int best = mBestSideLength();
    for (int i = 1; i <= 3; ++i) {
        const int s = (o + i) % 4;
        if (mLength(s) == best && !m_opponentBidSuits[s])
            return mLowest(s);
    }
    return fallback;
}

TCall COpenRbdFlowchart::mStrongIMRNewSuit(const CChartContext&) { return mNewSuitAfterIMR(BID(3, mOwnStrain())); }
TCall COpenRbdFlowchart::mWeakIMRNewSuit(const CChartContext&) { return mNewSuitAfterIMR(BID(5, mOwnStrain())); }

TCall COpenRbdFlowchart::mWeakIMRPreempt(const CChartContext&)
{
    return BID(mLength(mOwnStrain()) >= 6 ? 5 : 4, mOwnStrain());
}

TCall COpenRbdFlowchart::mStrongIMRWeak(const CChartContext&)
{
    const TStrain o = mOwnStrain();
    // A shortest suit of three cards means 4-3-3-3 shape, which goes to notrump without looking at
    // stoppers.
    if (m_shortestLength == 3 || mLength(o) <= 3)
        return BID(2, NOTRUMP);
    bool weak = false;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (s == o)
            continue;
        const int len = mLength(s);
        const int h = m_hcpBySuit[s];
        // The shorter the suit, the more high-card points it needs to count as held: 3 in a
        // doubleton, 2 in a three-card suit, 1 in a four-card suit. A singleton or void is always
        // weak, and five cards never are.
        if (len < 2 || (len <= 2 && h < 3) || (len <= 3 && h < 2) || (len <= 4 && h < 1))
            weak = true;
    }
    if (!weak)
        return BID(2, NOTRUMP);
    // Partner passed before the own opening, so a hand with nothing beyond its promised minimum
    // may stop here. The call count is checked first because m_callBack6 needs at least six calls.
    if (m_ownShownPoints.m_min >= m_totalPoints && m_numberOfCalls > 5 && m_callBack6 == PASS)
        return PASS;
    return BID(3, o);
}

// The first suit of the cyclic scan from the strain of the lowest bid
// (clubs after notrump), other than the own and not bid by an opponent,
// that is long enough and can be bid below the limit; with jump, the jump
// in it. NO_CALL when none.
TCall COpenRbdFlowchart::mCyclicSideSuit(int minLength, TCall below, bool jump) const
{
    const TStrain o = mOwnStrain();
    const TStrain low = BID_STRAIN(m_lowestLegalBid);
    const int start = low == NOTRUMP ? CLUBS : low;
    for (int i = 0; i < 4; ++i) {
        const int s = (start + i) % 4;
        if (s == o || m_opponentBidSuits[s] || mLength(s) < minLength)
            continue;
        const TCall lowest = mLowest(s);
        if (lowest == 0)
            continue;
        // The limit applies to the lowest bid in the suit, not to the jump made from it.
        if (below != NO_CALL && !(lowest != 0 && lowest < below))
            continue;
        if (!jump)
            return lowest;
        if (lowest > BID(3, NOTRUMP))
            return lowest;
        // The jump is meant to clear 3NT: from 3C one level is enough and gives 4C, but 2S needs
        // two levels and becomes 4S. A suit whose lowest bid is already past 3NT is bid without
        // jumping.
        return lowest + 16 > BID(3, NOTRUMP) ? lowest + 16 : lowest + 32;
    }
    return NO_CALL;
}

TCall COpenRbdFlowchart::mStrongIMROver6(const CChartContext&)
{
    const TStrain o = mOwnStrain();
    if (mLength(o) <= 3)
        return PASS;
    const int best = mBestSideLength();
    // Turns the planned bid in the own suit into a pass when the auction has already gone beyond
    // it or the suit has no legal bid.
    const auto orPass = [this, o](TCall call) { return call >= mLowest(o) && mLowest(o) != 0 ? call : PASS; };
    if (m_totalPoints >= 18) {
        // The longest side suit is tried first, while it can be bid below five of the own suit;
        // after that any side suit of three cards will do, at whatever level is legal.
        TCall call = mCyclicSideSuit(best, BID(5, o), true);
        if (call == NO_CALL)
            call = mCyclicSideSuit(3, NO_CALL, true);
        if (call != NO_CALL)
            return call;
        return orPass(BID(m_totalPoints >= 22 ? 6 : 5, o));
    }
    if (m_totalPoints >= 16) {
        TCall call = NO_CALL;
        const TStrain low = BID_STRAIN(m_lowestLegalBid);
        const int start = low == NOTRUMP ? CLUBS : low;
        // Written out instead of calling mCyclicSideSuit because the ceiling here is three of the
        // suit being examined, not one fixed bid for all suits.
        for (int i = 0; i < 4 && call == NO_CALL; ++i) {
            const int s = (start + i) % 4;
            if (s != o && !m_opponentBidSuits[s] && mLength(s) >= best && mLowest(s) != 0 &&
                mLowest(s) <= BID(3, s))
                call = mLowest(s);
        }
        if (call == NO_CALL)
            call = mCyclicSideSuit(3, NO_CALL, false);
        if (call != NO_CALL)
            return call;
        if (BID(4, o) >= mLowest(o) && mLowest(o) != 0)
            return BID(4, o);
        return orPass(BID(5, o));
    }
    return orPass(BID(3, o));
}

// Shows the longest side suit while it fits below four of the own suit, then any three-card side
// suit without a limit, and otherwise bids five of the own suit. Unlike mStrongIMROver6, it never
// passes.
TCall COpenRbdFlowchart::mWeakIMROverStrong(const CChartContext&)
{
    const TStrain o = mOwnStrain();
    TCall call = mCyclicSideSuit(mBestSideLength(), BID(4, o), false);
    if (call == NO_CALL)
        call = mCyclicSideSuit(3, NO_CALL, false);
    if (call != NO_CALL)
        return call;
    return BID(5, o);
}
