#include "flowcharts/Slam/Slam.h"

#include "bidding/MeaningCodes.h"

#include <vector>

// The leaves that choose the final contract: each asks the judge first and
// counts for itself when the judge gives no answer.

TPlayer CSlamFlowchart::mDeclarer(int strain)
{
    return m_biddingSituation.mFindDeclarer(strain, m_seat % 2);
}

TPlayer CSlamFlowchart::mTheirDeclarer(int strain)
{
    return m_biddingSituation.mFindDeclarer(strain, m_leftOpponent % 2);
}

TCall CSlamFlowchart::mLegalOrPass(TCall call) const
{
    if (call == DOUBLE)
        return m_doubleLegal ? call : PASS;
    if (call == REDOUBLE)
        return m_redoubleLegal ? call : PASS;
    return IsBid(call) && call >= m_lowestLegalBid ? call : PASS;
}

// The contract in the suit at the five level, or six when five is too low
// now (Pass when five is the contract already).
TCall CSlamFlowchart::mFiveOrSix(int suit) const
{
    const TCall five = BID(5, suit);
    if (five < m_lowestLegalBid)
        return five == m_lastBid ? PASS : BID(6, suit);
    return five;
}

int CSlamFlowchart::mLongestFit(bool higherOnTies) const
{
    int best = higherOnTies ? SPADES : CLUBS;
    for (int n = 1; n < 4; ++n) {
        const int s = higherOnTies ? SPADES - n : n;
        if (mFitLength(s) > mFitLength(best))
            best = s;
    }
    return best;
}

// The judged choice among the contracts in the suit from the five level
// (game in a major) up, the notrump slams and, when the opponents bid last,
// defending their contract doubled or not.
TCall CSlamFlowchart::mJudgeFinalContract(const CChartContext& context, int suit)
{
    TCall contract = IsBid(m_lastBid) && BID_STRAIN(m_lastBid) == suit ? m_lastBid : mLowest(suit);
    if (contract < BID(4, HEARTS))
        contract = BID(suit >= HEARTS ? 4 : 5, suit);
    const TPlayer declarer = mDeclarer(suit);
    const TPlayer notrumpDeclarer = mDeclarer(NOTRUMP);
    std::vector<TCandidate> candidates;
    candidates.push_back({contract, declarer, contract == m_lastBid && m_redoubleLegal ? 1 : 0, 0});
    if (contract < BID(6, suit))
        candidates.push_back({BID(6, suit), declarer, 0, 0});
    if (contract < BID(7, suit))
        candidates.push_back({BID(7, suit), declarer, 0, 0});
    if (m_lowestLegalBid <= BID(6, NOTRUMP))
        candidates.push_back({BID(6, NOTRUMP), notrumpDeclarer, 0, 0});
    else if (m_lastBid == BID(6, NOTRUMP) && m_weMadeLastBid)
        candidates.push_back({BID(6, NOTRUMP), notrumpDeclarer, m_redoubleLegal ? 1 : 0, 0});
    if (m_lowestLegalBid <= BID(7, NOTRUMP))
        candidates.push_back({BID(7, NOTRUMP), notrumpDeclarer, 0, 0});
    if (!m_weMadeLastBid && IsBid(m_lastBid)) {
        const TPlayer theirs = mTheirDeclarer(BID_STRAIN(m_lastBid));
        candidates.push_back({m_lastBid, theirs, -1, 0});
        candidates.push_back({m_lastBid, theirs, 1, 0});
    }
    const TCall judged = mJudgeCandidates(context, candidates, NO_CALL, false);
    if (judged == NO_CALL || judged == PASS || judged == DOUBLE)
        return judged;
    if (judged == contract)
        return m_lastBid == contract ? PASS : contract;
    // Below 4NT the side asks for aces first, unless it is cue bidding or
    // has asked with Gerber.
    const bool mayStillAsk = !m_cuebiddingStarted && !(m_numberOfCalls > 3 && m_callCodeBack4 == MC_GERBER);
    if (m_lowestLegalBid <= BID(4, NOTRUMP) && mayStillAsk)
        return BID(4, NOTRUMP);
    return judged == m_lastBid ? PASS : judged;
}

// The contract in the suit; above seven of it only 7NT or defending is
// left.
TCall CSlamFlowchart::mJudgeContract(const CChartContext& context, int suit)
{
    if (m_lastBid == BID(7, NOTRUMP))
        return PASS;
    if (suit == NOTRUMP || suit == NO_SUIT)
        return NO_CALL;
    const TPlayer notrumpDeclarer = mDeclarer(NOTRUMP);
    if (m_lastBid >= BID(7, suit) && !m_weMadeLastBid) {
        const TPlayer theirs = mTheirDeclarer(BID_STRAIN(m_lastBid));
        return mJudgeCalls(context, {{m_lastBid, theirs, -1, 0},
                                     {m_lastBid, theirs, 1, 0},
                                     {BID(7, NOTRUMP), notrumpDeclarer, 0, 0}});
    }
    if (m_lastBid > BID(7, suit))
        return mJudgeCalls(context, {{m_lastBid, m_wouldBeDeclarer, 0, 0}, {BID(7, NOTRUMP), notrumpDeclarer, 0, 0}});
    return mJudgeFinalContract(context, suit);
}

// The slam in the suit the judge finds best among one slam per suit, then
// the final contract there.
TCall CSlamFlowchart::mJudgeSlam(const CChartContext& context)
{
    if (m_lastBid == BID(7, NOTRUMP))
        return PASS;
    const bool ours = m_weMadeLastBid;
    if (m_lastBid == BID(7, SPADES) && !ours) {
        const TPlayer theirs = mTheirDeclarer(SPADES);
        return mJudgeCalls(context, {{BID(7, SPADES), theirs, -1, 0},
                                     {BID(7, SPADES), theirs, 1, 0},
                                     {BID(7, NOTRUMP), mDeclarer(NOTRUMP), 0, 0}});
    }
    int suit = SPADES;
    if (m_lastBid != BID(7, SPADES) && !(m_lastBid == BID(7, HEARTS) && !ours)) {
        const int redoubled = m_redoubleLegal ? 1 : 0;
        const bool lastInSuit = ours && IsBid(m_lastBid);
        std::vector<TCandidate> candidates;
        const TCall clubs = mLowest(CLUBS);
        if ((clubs != 0 && clubs != BID(7, CLUBS)) || (m_lastBid == BID(6, CLUBS) && ours)) {
            for (TSuit x = CLUBS; x <= SPADES; ++x) {
                if (lastInSuit && m_lastBid == BID(6, x))
                    candidates.push_back({m_lastBid, mDeclarer(x), redoubled, 0});
                else
                    candidates.push_back({BID(6, x), mDeclarer(x), 0, 0});
            }
        } else {
            for (TSuit x = CLUBS; x <= SPADES; ++x) {
                if (lastInSuit && BID_STRAIN(m_lastBid) == x)
                    candidates.push_back({m_lastBid, mDeclarer(x), redoubled, 0});
                else if (mLowest(x) != 0)
                    candidates.push_back({mLowest(x), mDeclarer(x), 0, 0});
            }
        }
        const TCall judged = mJudgeCandidates(context, candidates, BID(1, NOTRUMP), false);
        // The default, or no suit contract: no decision.
        if (!IsBid(judged) || BID_STRAIN(judged) == NOTRUMP)
            return NO_CALL;
        suit = BID_STRAIN(judged);
    }
    return mJudgeFinalContract(context, suit);
}

// Two controls missing: the slam is off (or the opponents' contract is
// doubled); one missing: a small slam; all there with thirteen tricks: the
// grand slam.
TCall CSlamFlowchart::mKnowBest(const CChartContext& context)
{
    const int t = mTrump();
    const TCall judged = mJudgeContract(context, t);
    if (judged != NO_CALL)
        return judged;
    const TCall settle = IsBid(m_lastBid) && BID_STRAIN(m_lastBid) == t ? PASS : mLowest(t);
    const int gaps = mGapCount();
    if (gaps >= 2) {
        if ((gaps >= 7 || mLowest(t) > BID(7 - gaps, t)) && !m_weMadeLastBid)
            return mDoubleOrPass();
        return settle;
    }
    if (gaps == 1 && m_lastBid > BID(5, t)) {
        if (mLowest(t) > BID(6, t) && !m_weMadeLastBid)
            return mDoubleOrPass();
        return settle;
    }
    const int open = mOpenCount();
    if (open == 1 && gaps == 1) {
        if (mLowest(t) > BID(6, t) && !m_weMadeLastBid)
            return mDoubleOrPass();
        return m_lastBid >= BID(6, t) ? PASS : BID(6, t);
    }
    if (m_trickEstimate > 12 || m_playingTricksX2 + 2 * mPartnerAcesCount() > 25 ||
        (open == 0 && mPartnershipPoints() > 36 && mAllCovered() && m_lowestLegalBid == BID(6, t)))
        return m_lastBid >= BID(7, t) ? PASS : BID(7, t);
    return settle;
}

// After the cue bids: game with controls open, a small slam with at most
// one, a grand slam with everything covered and the points for it.
TCall CSlamFlowchart::mBidTrumpAfterCuebid(const CChartContext& context)
{
    const int t = mTrump();
    const TCall judged = mJudgeContract(context, t);
    if (judged != NO_CALL)
        return judged;
    const int open = mOpenCount();
    const int publicOpen = mPublicOpenCount();
    if (t != NO_SUIT && IsBid(m_lastBid) && BID_STRAIN(m_lastBid) == t) {
        if (open > 1)
            return m_lastBid == BID(4, t) ? BID(5, t) : PASS;
        return m_lastBid >= BID(6, t) ? PASS : BID(6, t);
    }
    if (t != NO_SUIT && open == 0 && (m_secondRoundControls[t] || mPartnerSecond(t) == 1) &&
        mPartnershipPoints() > 36 && mAllCovered() &&
        (mLowest(t) == BID(6, t) || (mLowest(t) == BID(5, t) && publicOpen > 1)))
        return BID(7, t);
    if (t != NO_SUIT || mLowest(NOTRUMP) != BID(5, NOTRUMP)) {
        if (t == NO_SUIT)
            return mLowest(NOTRUMP);
        if (mLowest(t) != BID(5, t) || open > 1 || publicOpen < 2)
            return mLowest(t);
    }
    return t == NO_SUIT ? BID(6, NOTRUMP) : BID(6, t);
}

TCall CSlamFlowchart::mBidSix(const CChartContext& context)
{
    const TCall judged = mJudgeSlam(context);
    return judged == NO_CALL ? mBidSixByCount() : mCheckGrandAgainstAces(judged);
}

// Without a judgement: six of the fit suit, or of a long strong suit of the
// own, or 6NT; a strong hand picks its longest suit.
TCall CSlamFlowchart::mBidSixByCount()
{
    int w = m_fitSuit;
    if (w == NO_SUIT) {
        for (const TSuit s : {SPADES, HEARTS, DIAMONDS, CLUBS}) {
            if (mLength(s) >= 7 && m_playingTricksX2BySuit[s] >= 12 && !m_opponentBidSuits[s]) {
                w = s;
                break;
            }
        }
    }
    if (w == NO_SUIT && m_longestLength >= 7)
        w = m_longestSuit;
    if (m_playingTricksX2 < 22) {
        if (w == NO_SUIT)
            w = NOTRUMP;
        // Partner's last call, Pass, Dbl and Rdbl counting as clubs,
        // diamonds and hearts.
        const TCall partners = m_callBack2;
        const int partnersStrain = IsBid(partners) ? BID_STRAIN(partners) : partners <= REDOUBLE ? partners : NO_SUIT;
        if (mLowest(w) > BID(6, NOTRUMP) && partnersStrain != w)
            return mLegalOrPass(m_callBack1 != PASS ? DOUBLE : BID(6, NOTRUMP));
        return mLegalOrPass(BID(6, w));
    }
    const int longest = m_longestSuit;
    if (mLowest(longest) > BID(6, NOTRUMP) && !(IsBid(m_lastBid) && BID_STRAIN(m_lastBid) == longest))
        return mLegalOrPass(BID(6, NOTRUMP));
    return mLegalOrPass(BID(6, longest));
}

TCall CSlamFlowchart::mRaise(TCall call) const
{
    if (IsBid(call) && call < BID(6, CLUBS))
        return call + 16;
    if (call == PASS && IsBid(m_lastBid) && m_lastBid < BID(6, CLUBS))
        return m_lastBid + 16;
    return call;
}

// A judged grand slam comes down to six when an ace (key card) may be
// missing and no shortness or shape makes up for it; with all of them a
// judged contract below slam goes up a level.
TCall CSlamFlowchart::mCheckGrandAgainstAces(TCall judged) const
{
    const CMeaning& partner = mPartnerMeaning();
    int shortness = m_balanced ? 0 : 1;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        shortness += m_partnerShownLengths[s].m_max <= 1 ? 1 : 0;
    TCall call = judged;
    if (!mIsKeycardBlackwood() || mTrump() == NO_SUIT) {
        const TRange range = mIsKeycardBlackwood() ? partner.m_keycardCount : mPartnerAces();
        if (range.m_min != range.m_max)
            return call;
        int aces = mAces() + range.m_min;
        if (aces > 5)
            aces -= 3;
        else if (aces == 5)
            aces = 4;
        if (aces == 4)
            call = mRaise(call);
        if (aces + shortness > 3)
            return call;
    } else {
        const TRange& range = partner.m_keycardCount;
        if (range.m_min != range.m_max)
            return call;
        int keycards = mOwnKeycards() + range.m_min;
        if (keycards > 5)
            keycards -= 3;
        if (keycards == 5)
            call = mRaise(call);
        if (keycards + shortness > 4)
            return call;
    }
    return IsBid(call) && call > BID(6, NOTRUMP) ? mLegalOrPass(call - 16) : call;
}

TCall CSlamFlowchart::mBidSeven(const CChartContext& context)
{
    const TCall judged = mJudgeSlam(context);
    if (judged != NO_CALL)
        return judged;
    return m_fitSuit == NO_SUIT ? BID(7, NOTRUMP) : BID(7, m_fitSuit);
}

TCall CSlamFlowchart::mSignOff(const CChartContext& context)
{
    const TCall judged = mJudgeSlam(context);
    if (judged != NO_CALL)
        return judged;
    return mFiveOrSix(m_fitSuit == NO_SUIT ? mLongestFit(true) : m_fitSuit);
}

// No ask is possible: a contract by the partnership's points.
TCall CSlamFlowchart::mBlackwoodImpossible(const CChartContext& context)
{
    const TCall judged = mJudgeSlam(context);
    if (judged != NO_CALL)
        return judged;
    const int points = mPartnershipPoints();
    const bool fourNotrump = m_lowestLegalBid <= BID(4, NOTRUMP);
    if (m_fitSuit == NO_SUIT && points > 33)
        return fourNotrump ? BID(4, NOTRUMP) : BID(points < 38 ? 6 : 7, NOTRUMP);
    if (points < 34)
        return mFiveOrSix(m_fitSuit == NO_SUIT ? mLongestFit(false) : m_fitSuit);
    return fourNotrump ? BID(4, NOTRUMP) : BID(points < 38 ? 6 : 7, m_fitSuit);
}
