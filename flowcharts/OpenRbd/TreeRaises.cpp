/*
 * Chooses the opener's second call once partner has raised, jumped, bid notrump or named a new
 * suit. Bool tests pick the branch, and the TCall methods work out the call from points, suit
 * lengths and system settings. All of them read the same auction state: m_callBack4 is the own
 * opening, m_callBack2 partner's response, and m_callBack3 and m_callBack1 the opponents' calls. A
 * call is level times 16 plus strain, so adding 16 goes up one level and values below 16 are not
 * bids. The methods for new suits are ordered lists of rules, where the first fitting rule
 * decides.
 */
#include "flowcharts/OpenRbd/OpenRbd.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"


// Partner's raises, 2NT and splinters; then jump shifts, 1NT and new suits.

bool COpenRbdFlowchart::mIfPartnerBergenRaiseTest(const CChartContext&) { return m_callCodeBack2 == MC_BERGEN_RAISE; }

bool COpenRbdFlowchart::mBergenRaiseCheckSingletonTest(const CChartContext&)
{
    // The call looked for is the other major at the three level: 3S after a 1H opening, 3H
    // otherwise.
    return m_callBack2 == (m_callBack4 == BID(1, HEARTS) ? BID(3, SPADES) : BID(3, HEARTS));
}

TCall COpenRbdFlowchart::mBergenRaiseShowingSingleton(const CChartContext&)
{
    // Adding 48 goes up three levels in the opened suit, so 1H becomes 4H as a sign-off. With 16
    // points or more the call is the next step above partner's, such as 3S over 3H.
    return m_totalPoints < 16 ? m_callBack4 + 48 : m_callBack2 + 1;
}

bool COpenRbdFlowchart::mBergenRaiseCheckSlamTest(const CChartContext&) { return m_partnershipPoints.m_min >= 32; }

TCall COpenRbdFlowchart::mBergenRaise(const CChartContext&)
{
    const TStrain o = mOwnStrain();
    // Over 3NT only one shape passes: a longest suit of five, a shortest of two and no suit of
    // four leaves just 5-3-3-2. Every other hand goes back to four of the own suit.
    if (m_callBack2 == BID(3, NOTRUMP)) {
        bool four = false;
        for (int s = CLUBS; s <= SPADES; ++s)
            four = four || mLength(s) == 4;
        if (m_longestLength == 5 && m_shortestLength == 2 && !four)
            return PASS;
        return BID(4, o);
    }
    if (m_callBack2 == BID(3, o))
        return PASS;
    // The 26 is measured on the partnership's combined minimum, not on this hand alone. Below it
    // the own suit is bid at the three level, which leaves partner to go on or not.
    return m_partnershipPoints.m_min >= 26 ? BID(4, o) : BID(3, o);
}

bool COpenRbdFlowchart::mIfPartnerRaisedTest(const CChartContext&)
{
    // The check against 16 comes first because a pass or double has no strain to compare with the
    // own suit.
    return m_callBack2 >= 16 && BID_STRAIN(m_callBack2) == mOwnStrain();
}

// Looks only at the own strain, so it separates major from minor raises only after
// mIfPartnerRaisedTest has held.
bool COpenRbdFlowchart::mPartnerRaisedTest(const CChartContext&) { return mOwnStrain() >= HEARTS; }

bool COpenRbdFlowchart::mCheckInvertedMinorRaiseTest(const CChartContext&) { return mIsInvertedMinorRaise(); }

bool COpenRbdFlowchart::mMajorRaiseTest(const CChartContext&) { return BID_LEVEL(m_callBack2) == 2; }

bool COpenRbdFlowchart::mCheckSingleRaiseShortSuitGameTriesTest(const CChartContext& context)
{
    return mCheckShortSuitGameTriesTest(context);
}

bool COpenRbdFlowchart::mCheckSingleRaiseHelpSuitGameTriesTest(const CChartContext& context)
{
    return mCheckHelpSuitGameTriesTest(context);
}

bool COpenRbdFlowchart::mCheckSingleRaisePreemptiveTest(const CChartContext&)
{
    return mSystem().mIsPreemptiveReraisesOn();
}

// Caps partner's total points at the shown minimum plus k and lets the judgement compare c1 and c2
// on that basis. If partner has shown at least 6 and k is 1, partner is taken to hold at most 7.
// The result can be NO_CALL, so callers keep a choice of their own ready.
TCall COpenRbdFlowchart::mMinimumPartnerJudgement(const CChartContext& context, TCall c1, TCall c2,
                                                   TPlayer declarer, int k)
{
    CMeaning limit;
    limit.m_tpRange.m_max = m_partnerShownPoints.m_min + k;
    return mJudgeCallsWithPartner(limit, context, {TCandidate{c1, declarer, 0, 0}, TCandidate{c2, declarer, 0, 0}});
}

TCall COpenRbdFlowchart::mSingleRaise(const CChartContext& context)
{
    const TStrain o = mOwnStrain();
    if (mSystem().mIsLaMajeure()) {
        if (m_totalPoints < 16)
            return PASS;
        if (m_totalPoints >= 20)
            return BID(4, o);
        // With 16 to 19 points the hand tries for game in its cheapest suit of four cards or more,
        // scanning from clubs up. The limit below three of the own suit leaves room to stop there;
        // after 1S and 2S, four clubs give 3C. Without such a suit 2NT is the try if it is still
        // open.
        for (int s = CLUBS; s <= SPADES; ++s)
            if (mLength(s) >= 4 && mLowest(s) != 0 && mLowest(s) < BID(3, o))
                return mLowest(s);
        return m_lowestLegalBid <= BID(2, NOTRUMP) ? BID(2, NOTRUMP) : PASS;
    }
    if (m_totalPoints >= 16) {
        // The contracts are in the own suit: the own seat declares them.
        const TCall judged = mMinimumPartnerJudgement(context, BID(4, o), BID(3, o), m_seat, 1);
        if (judged != NO_CALL)
            return judged;
    }
    // From here on the points decide alone, because the judgement was not asked or gave NO_CALL:
    // 16 to 18 invite with three of the suit and 19 or more bid game.
    if (m_totalPoints < 16)
        return PASS;
    return m_totalPoints <= 18 ? BID(3, o) : BID(4, o);
}

bool COpenRbdFlowchart::mDoubleRaiseTest(const CChartContext&)
{
    // The double raise counts as limited by system, after an opponent's call over the opening, or
    // when six calls have been made. Four of those six run from the opening on, so two came before
    // it and partner had already passed.
    return mSystem().mIsLimitRaises() || mSystem().mIsLaMajeure() || m_numberOfCalls >= 6 || m_callBack3 != PASS;
}

bool COpenRbdFlowchart::mCheckMatheAskingBidTest(const CChartContext&)
{
    // The call at m_callBack1 must be below 16: a bid by that opponent could take away the step
    // the asking bid uses.
    return mSystem().mIsMatheOn() && m_callBack1 < 16 && m_totalPoints >= 19;
}

TCall COpenRbdFlowchart::mMatheAskingBid(const CChartContext&)
{
    // Over a raise to three of the major this is the next step up: 3S over 3H, 3NT over 3S.
    return mOwnStrain() == HEARTS ? BID(3, SPADES) : BID(3, NOTRUMP);
}

bool COpenRbdFlowchart::mLimitRaiseTest(const CChartContext&)
{
    // The limit applies to the combined minimum, and a major of seven cards or more lowers it by
    // one point.
    return m_partnershipPoints.m_min >= (m_longerMajorLength >= 7 ? 31 : 32);
}

TCall COpenRbdFlowchart::mOldLimitRaise(const CChartContext& context)
{
    const TStrain o = mOwnStrain();
    // The fallback is handed to the judgement for when it cannot decide: 14 points lean to three
    // of the suit, 15 to four.
    const TCall fallback = m_totalPoints >= 15 ? BID(4, o) : BID(3, o);
    const TCall judged = mJudgeCalls(context, {TCandidate{BID(3, o), m_seat, 0, 0}, TCandidate{BID(4, o), m_seat, 0, 0}},
                                     fallback);
    // Partner's raise already stands at three of the suit, so a judgement for that contract is
    // carried out by passing.
    return judged == BID(3, o) ? PASS : BID(4, o);
}

bool COpenRbdFlowchart::mForcingRaiseTest(const CChartContext&) { return m_totalPoints >= 19; }

TCall COpenRbdFlowchart::mRaiseToGame(const CChartContext&) { return BID(4, mOwnStrain()); }

bool COpenRbdFlowchart::mIfPartnerBid2NTTest(const CChartContext&) { return m_callBack2 == BID(2, NOTRUMP); }

TCall COpenRbdFlowchart::mPartnerBid2NT(const CChartContext&)
{
    const TStrain own = mOwnStrain();
    // With 12 or more points shown by partner the hand describes itself and does not pass. Six
    // cards are rebid; otherwise the suits below the own one are scanned downwards for five cards,
    // or four in a major. After 1S, four hearts give 3H, but four diamonds go on to 3NT.
    if (m_partnerShownPoints.m_min >= 12) {
        if (mLength(own) >= 6)
            return BID(3, own);
        for (int s = own - 1; s >= CLUBS; --s)
            if (m_unbidSuits[s] && (mLength(s) >= 5 || (mLength(s) >= 4 && s >= HEARTS)))
                return BID(3, s);
        return BID(3, NOTRUMP);
    }
    int best = -1;
    int bestLength = 0;
    // Finds the longest unbid suit. The comparison with >= lets the higher suit win a tie, so four
    // clubs and four diamonds leave diamonds in best.
    for (int s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && mLength(s) >= bestLength) {
            best = s;
            bestLength = mLength(s);
        }
    // A hand of 13 high card points still counts as minimum if it has no five-card suit and its
    // total stays below 14.
    const bool minimum = m_totalPoints < 14 && (m_hcp <= 12 || (m_hcp == 13 && m_longestLength < 5));
    const auto fiveCardBelow = [&](int level) -> TCall {
        for (int s = own - 1; s >= CLUBS; --s)
            if (m_unbidSuits[s] && mLength(s) >= 5)
                return BID(level, s);
        return NO_CALL;
    };
    if (minimum) {
        // Six cards in the own suit are rebid unless a five-card second suit ranks below it; that
        // suit is then shown at the three level by the next step.
        if (mLength(own) >= 6 && (bestLength < 5 || best > own))
            return BID(3, own);
        const TCall second = fiveCardBelow(3);
        return second != NO_CALL ? second : PASS;
    }
    if (mLength(own) >= 6 && own >= HEARTS && bestLength < 5)
        return BID(4, own);
    // Only minors get this far with such a hand, since a six-card major without a five-card side
    // suit has already bid four.
    if (mLength(own) >= 7 && bestLength < 5)
        return BID(5, own);
    // The second suit must rank below the own minor, so this is the hand with six diamonds and
    // four clubs.
    if (mLength(own) == 6 && bestLength == 4 && best < own)
        return BID(5, own);
    if (m_shortestLength >= 2)
        return BID(3, NOTRUMP);
    // What is left has a singleton or void. A five-card suit below the own one is shown at the
    // four level, and without one 3NT is bid.
    const TCall second = fiveCardBelow(4);
    return second != NO_CALL ? second : BID(3, NOTRUMP);
}

bool COpenRbdFlowchart::mCheckSplinterTest(const CChartContext&)
{
    const TCall p = m_callBack2;
    // The strain check keeps natural raises out: 3S after a 1S opening and 4H after 1H are on the
    // list of calls but are not splinters. The opponent between may have passed or doubled, but
    // not bid.
    return mSystem().mIsSplintersOn() && mOwnStrain() >= HEARTS &&
           (p == BID(3, SPADES) || p == BID(4, CLUBS) || p == BID(4, DIAMONDS) || p == BID(4, HEARTS)) &&
           BID_STRAIN(p) != mOwnStrain() && m_callBack3 <= DOUBLE;
}

// ---- Jump shifts, 1NT and new suits ----

bool COpenRbdFlowchart::mIfJumpShiftTest(const CChartContext&) { return m_callBack2 > m_callBack4 + 16; }

bool COpenRbdFlowchart::mCheckWJSTest(const CChartContext&)
{
    // 3D over a 2C opening is 17 above it and would pass the jump test below, so it has to be
    // taken out first.
    if (mSystem().mIsWeakTwos() && m_callBack4 == BID(2, CLUBS) && m_callBack2 == BID(3, DIAMONDS))
        return false;
    if (m_callCodeBack2 == MC_BERGEN_RAISE)
        return false;
    const bool otherStrain = mPartnerStrain() != mOwnStrain();
    // More than 16 above the opening is a jump: 2H over 1D counts, 2C over 1D does not. Without
    // weak jump shifts in the system only a double jump counts, more than 32 above, such as 3H
    // over 1D.
    return otherStrain && ((mSystem().mIsWeakJumpShifts() && m_callBack2 > m_callBack4 + 16) ||
                           m_callBack2 > m_callBack4 + 32);
}

bool COpenRbdFlowchart::mWeakJumpShiftTest(const CChartContext&) { return mPartnerStrain() >= HEARTS; }

// Shared answer to a weak jump, where minor selects the higher point limits for game. Support is
// looked at first, then a place to play in the own suits, and PASS is the default.
TCall COpenRbdFlowchart::mJumpShiftInPartnersMajor(bool minor) const
{
    const TStrain ps = mPartnerStrain();
    const TStrain own = mOwnStrain();
    if (mLength(ps) >= 2) {
        if (minor) {
            if (m_totalPoints >= 25)
                return BID(5, ps);
            if (m_totalPoints >= 23)
                return BID(4, ps);
        } else {
            if (m_totalPoints >= 22)
                return BID(4, ps);
            // Hands of 22 or more have already bid game, so 2NT here shows 20 or 21 points.
            if (mLowest(NOTRUMP) != 0 && mLowest(NOTRUMP) <= BID(2, NOTRUMP) && m_totalPoints >= 20)
                return BID(2, NOTRUMP);
        }
    }
    if (mLength(ps) >= 3)
        return BID(3, ps);
    // Two cards in partner's suit are enough to leave the jump in. The steps below are therefore
    // for a singleton or void only.
    if (mLength(ps) == 2)
        return PASS;
    if (m_callBack2 >= BID(2, NOTRUMP))
        return PASS;
    // A rescue into a second five-card suit may go at most one level above partner's call: over 2S
    // it stops at 3S.
    if ((own <= DIAMONDS && mLength(own) >= 5) || (own >= HEARTS && mLength(own) >= 6))
        for (int s = CLUBS; s <= SPADES; ++s)
            if (s != own && mLength(s) >= 5 && mLowest(s) != 0 && mLowest(s) <= m_callBack2 + 16)
                return mLowest(s);
    if (mLength(own) >= 7 && mLowest(own) != 0 && mLowest(own) <= m_callBack2 + 16)
        return mLowest(own);
    return PASS;
}

TCall COpenRbdFlowchart::mMajorJumpShift(const CChartContext&) { return mJumpShiftInPartnersMajor(false); }
TCall COpenRbdFlowchart::mMinorJumpShift(const CChartContext&) { return mJumpShiftInPartnersMajor(true); }

TCall COpenRbdFlowchart::mJumpShift(const CChartContext&)
{
    const TStrain ps = mPartnerStrain();
    const TStrain own = mOwnStrain();
    if (mLength(ps) >= 3)
        return m_callBack2 + 16;
    // Suits above partner's can be shown at the same level, while those below need one level more.
    // Over 2H, four spades give 2S and four clubs give 3C.
    for (int s = ps + 1; s <= SPADES; ++s)
        if (m_unbidSuits[s] && mLength(s) >= 4)
            return BID(BID_LEVEL(m_callBack2), s);
    for (int s = CLUBS; s < ps; ++s)
        if (m_unbidSuits[s] && mLength(s) >= 4)
            return BID(BID_LEVEL(m_callBack2) + 1, s);
    // Adding 32 rebids the opened suit two levels higher, so 1D becomes 3D.
    if (mLength(own) >= 6 || (own <= DIAMONDS && mLength(own) >= 5))
        return m_callBack4 + 32;
    return m_callBack2 <= BID(2, SPADES) ? BID(2, NOTRUMP) : BID(3, NOTRUMP);
}

bool COpenRbdFlowchart::mIfPartnerBid1NTTest(const CChartContext&) { return m_callBack2 == BID(1, NOTRUMP); }

TCall COpenRbdFlowchart::mPartnerBid1NT(const CChartContext&)
{
    const TStrain own = mOwnStrain();
    // Balanced hands are settled here by high card points alone: pass up to 15, 2NT with 16 to 18,
    // 3NT above. The steps below get only hands with a six-card suit or a singleton or void.
    if (m_longestLength <= 5 && m_shortestLength >= 2) {
        if (m_hcp <= 15)
            return PASS;
        return m_hcp <= 18 ? BID(2, NOTRUMP) : BID(3, NOTRUMP);
    }
    if (m_totalPoints >= 20) {
        // Strong hands jump in the highest unbid four-card suit. After 1S and 1NT, hearts could be
        // bid at 2H, so 3H is chosen.
        for (int s = SPADES; s >= CLUBS; --s)
            if (mLength(s) >= 4 && m_unbidSuits[s] && s != own)
                return mLowest(s) + 16;
        if (own >= HEARTS && (mLength(own) >= 7 || (mLength(own) >= 6 && m_honourCounts[own] >= 3)))
            return BID(4, own);
        if (m_longestLength == 6 && m_shortestLength >= 2 && m_hcp >= 20)
            return BID(3, NOTRUMP);
    }
    // Shows a suit above the own one, such as 2S after 1D and 1NT. Hands of 20 or more with such a
    // suit have already jumped, so this is for 18 and 19 points.
    if (m_totalPoints >= 18)
        for (int s = SPADES; s >= own; --s)
            if (mLength(s) >= 4 && m_unbidSuits[s] && s != own)
                return mLowest(s);
    if (mLength(own) >= 6)
        return BID(m_totalPoints >= 17 ? 3 : 2, own);
    // The weaker second suits lie below the own suit and are tried from clubs up, so the cheapest
    // one is named.
    for (int s = CLUBS; s <= own; ++s)
        if (mLength(s) >= 4 && m_unbidSuits[s] && s != own)
            return mLowest(s);
    return PASS;
}

bool COpenRbdFlowchart::mIf1SuitOver1SuitTest(const CChartContext&)
{
    return BID_LEVEL(m_callBack4) == 1 && BID_LEVEL(m_callBack2) == 1 && mPartnerStrain() != NOTRUMP;
}

bool COpenRbdFlowchart::mIf2SuitOver1SuitTest(const CChartContext&)
{
    // Only the level and notrump are checked, so a jump such as 2S over 1C and a raise to two also
    // fit. Those cases have to be separated by their own tests.
    return m_callBack4 < BID(1, NOTRUMP) && BID_LEVEL(m_callBack2) == 2 && mPartnerStrain() != NOTRUMP;
}

// Swaps a game raise for a call in a short suit: with a singleton club, 4H becomes 4C. The first
// suit from clubs up with at most one card is taken. The limit of 3H on its lowest bid ensures
// that the replacement is a jump, with spades shown one level lower than the others.
TCall COpenRbdFlowchart::mShortSuitReplacement(TCall candidate) const
{
    for (int s = CLUBS; s <= SPADES; ++s)
        if (mLength(s) <= 1 && mLowest(s) != 0 && mLowest(s) <= BID(3, HEARTS))
            return s == SPADES ? BID(3, SPADES) : BID(4, s);
    return candidate;
}

TCall COpenRbdFlowchart::mNotrumpRebidRule() const
{
    const int low = mSystem().mGet1NTRangeLow();
    const int high = mSystem().mGet1NTRangeHigh();
    // With a range of 15 to 17, 13 points rebid 1NT and 18 rebid 2NT, while 16 gives PASS because
    // the hand lies within the opening range. With a range of 12 to 14, 12 to 17 rebid 1NT and 18
    // rebid 2NT. Callers that offer the result treat PASS as no call and go on.
    if (low > 12) {
        if (m_hcp < low)
            return BID(1, NOTRUMP);
        return m_hcp > high ? BID(2, NOTRUMP) : PASS;
    }
    if (m_hcp < low)
        return PASS;
    return m_hcp < high + 4 ? BID(1, NOTRUMP) : BID(2, NOTRUMP);
}

// La Majeure's new suit while 2NT is still open: below the own suit at
// the two level (three with 20 points), above it at the two level with 18;
// with three cards in the last scan. NO_CALL when the suit does not do.
TCall COpenRbdFlowchart::mLaMajeureSuitStep(int s, bool threeCards) const
{
    const TCall lowest = mLowest(s);
    if (lowest == 0 || lowest > BID(2, NOTRUMP) || mLength(s) < (threeCards ? 3 : 4) || !m_unbidSuits[s])
        return NO_CALL;
    if (s < mOwnStrain())
        return BID(m_totalPoints >= 20 ? 3 : 2, s);
    // Going above the own suit pushes partner higher, hence the 18 points: after 1H, four spades
    // are shown only with them, while after 1S four hearts need no extra strength.
    return m_totalPoints >= 18 ? BID(2, s) : NO_CALL;
}

// Six cards headed by the ace and king, 18 points, 3 of the suit to bid.
bool COpenRbdFlowchart::mLaMajeureStrongOwnSuit() const
{
    const TStrain own = mOwnStrain();
    return mLowest(own) != 0 && mLowest(own) <= BID(2, NOTRUMP) && m_totalPoints >= 18 && mLength(own) >= 6 &&
           m_holdings[own] >= kAce + kKing;
}

// Five cards in the own suit, 2 of it still to bid.
bool COpenRbdFlowchart::mLaMajeureOwnSuitRebid() const
{
    const TStrain own = mOwnStrain();
    return mLowest(own) != 0 && mLowest(own) <= BID(2, NOTRUMP) && mLength(own) >= 5;
}

// A step that offers a candidate gives it when it can be bid.
#define OPENRBD_OFFER(candidate)                                                                                \
    do {                                                                                                        \
        const TCall offered = (candidate);                                                                      \
        if (offered >= m_lowestLegalBid)                                                                        \
            return offered;                                                                                     \
    } while (false)

// Answers a one-level suit with a list of rules whose order carries meaning: a later rule can
// assume that the earlier ones did not fit or could not be bid. An offered PASS ranks below the
// lowest legal bid, so it does not end the method but moves on to the next rule.
TCall COpenRbdFlowchart::m1SuitOver1Suit(const CChartContext& context)
{
    const TStrain own = mOwnStrain();
    const TStrain ps = mPartnerStrain();
    const TCall llb = m_lowestLegalBid;
    const int tp = m_totalPoints;
    const int low = mSystem().mGet1NTRangeLow();
    const int high = mSystem().mGet1NTRangeHigh();
    const bool acol12 = mSystem().mIsAcol() && low == 12 && !mSystem().mIsCrowhurst();
    const auto lowest = [this](int s) { return mLowest(s) == 0 ? NO_CALL : mLowest(s); };
    if (mSystem().mIsLaMajeure()) {
        if (ps >= HEARTS && mLength(ps) >= 4) {
            // 17 to 19 points raise to three and 20 to 22 to game or a short suit. From 23 on PASS
            // is offered, so the hand is left to the rules below.
            TCall c = tp >= 23 ? PASS : tp >= 20 ? mShortSuitReplacement(BID(4, ps)) : BID(tp >= 17 ? 3 : 2, ps);
            OPENRBD_OFFER(c);
        }
        for (int s : {HEARTS, SPADES})
            if (lowest(s) <= BID(1, NOTRUMP) && mLength(s) >= 4 && m_unbidSuits[s])
                return BID(tp >= 20 ? 2 : 1, s);
        for (int s : {HEARTS, SPADES})
            if (const TCall c = mLaMajeureSuitStep(s, false); c != NO_CALL)
                return c;
        if (m_shortestLength >= 2 && m_longestLength <= 5 && mDoubletons() <= 1)
            OPENRBD_OFFER(mNotrumpRebidRule());
        const bool strongSuit = mLaMajeureStrongOwnSuit();
        if (strongSuit && own >= HEARTS)
            return BID(3, own);
        // A major with four cards was offered at the top with the same values, so this and the
        // next rule matter for partner's minor.
        if (mLength(ps) >= 4 && tp <= 19)
            OPENRBD_OFFER(BID(tp >= 17 ? 3 : 2, ps));
        if (mLength(ps) >= 4 && tp >= 20)
            OPENRBD_OFFER(tp >= 23 ? PASS : mShortSuitReplacement(BID(4, ps)));
        for (int s : {CLUBS, DIAMONDS})
            if (const TCall c = mLaMajeureSuitStep(s, false); c != NO_CALL)
                return c;
        if (strongSuit && own <= DIAMONDS)
            return BID(3, own);
        if (tp >= 14 && tp <= 17 && mLaMajeureOwnSuitRebid())
            return BID(2, own);
        // The last scan accepts three-card suits, for hands that no rule above could describe.
        for (int s = CLUBS; s <= SPADES; ++s)
            if (const TCall c = mLaMajeureSuitStep(s, true); c != NO_CALL)
                return c;
        return mLaMajeureOwnSuitRebid() ? BID(2, own) : PASS;
    }
    if (ps >= HEARTS && mLength(ps) >= 4) {
        TCall c = tp <= 16 ? BID(2, ps) : tp <= 19 ? BID(3, ps) : BID(4, ps);
        if (c >= llb) {
            if (c >= BID(3, ps)) {
                // Only raises to the three level or higher are judged, with partner as declarer
                // and held to the bare shown minimum.
                const TCall judged = mMinimumPartnerJudgement(context, BID(4, ps), BID(3, ps), m_partner, 0);
                if (judged != NO_CALL)
                    c = judged;
            }
            // The splinter swap must follow the judgement, since only a final choice of game may
            // be replaced.
            if (c == BID(4, ps) && mSystem().mIsSplintersOn())
                c = mShortSuitReplacement(c);
            return c;
        }
    }
    // A one-level major also with more when the own suit is too short to
    // reverse or jump: the notrump rebids deny it.
    if (tp <= 18 || mLength(own) < 5)
        for (int s : {HEARTS, SPADES}) {
            if (!m_unbidSuits[s] || mLength(s) < 4 || BID(1, s) < llb)
                continue;
            // With Walsh a four-card major is skipped unless the hand has a five-card minor, or a
            // four-card minor with a singleton. A 4-3-3-3 hand therefore goes on to the notrump
            // rebids.
            if (mSystem().mIsWalshOn() && mLength(s) == 4) {
                const int minor = std::max(mLength(CLUBS), mLength(DIAMONDS));
                if (!(minor >= 5 || (minor == 4 && m_shortestLength == 1)))
                    continue;
            }
            return BID(1, s);
        }
    // Requiring 3 of the suit to be 16 above the lowest legal bid means that 2 of it is still
    // open, which makes the call a true jump.
    if (tp >= 19)
        for (int s : {HEARTS, SPADES})
            if (m_unbidSuits[s] && mLength(s) >= 4 && BID(3, s) >= llb + 16 && mLength(own) >= 5)
                return mLowest(s) + 16;
    // A reverse: the major ranks above the own suit and can no longer be bid at the one level.
    // After 1D and 1S, 17 points with five diamonds and four hearts bid 2H.
    if (tp >= 17)
        for (int s : {HEARTS, SPADES})
            if (s > own && m_unbidSuits[s] && mLength(s) >= 4 && BID(1, s) < llb && BID(2, s) >= llb &&
                mLength(own) >= 5)
                return BID(2, s);
    if (own >= HEARTS && mLength(own) >= 6)
        OPENRBD_OFFER(BID(tp >= 20 ? 4 : tp >= 17 ? 3 : 2, own));
    // At most one doubleton and no singleton or six-card suit leaves 4-3-3-3, 4-4-3-2 and 5-3-3-2.
    if (m_longestLength < 6 && m_shortestLength >= 2 && mDoubletons() < 2 && low >= 13 && m_hcp > high)
        return BID(2, NOTRUMP);
    if (mLength(ps) >= 4)
        OPENRBD_OFFER(BID(tp >= 17 ? 3 : 2, ps));
    if (tp >= 19)
        for (int s : {CLUBS, DIAMONDS})
            if (m_unbidSuits[s] && mLength(s) >= 4 && BID(3, s) >= llb)
                return BID(3, s);
    if (mLength(own) >= 6)
        OPENRBD_OFFER(BID(tp >= 17 ? 3 : 2, own));
    if (tp >= 17 && m_callBack4 == BID(1, CLUBS) && m_unbidSuits[DIAMONDS] && mLength(DIAMONDS) >= 4 &&
        llb <= BID(2, DIAMONDS))
        return BID(2, DIAMONDS);
    {
        // A singleton is tolerated in notrump only if partner has shown at least four cards in
        // that suit.
        const int shortPartner = m_partnerShownLengths[m_shortestSuit].m_min;
        const bool qualifies =
            (m_shortestLength >= 2 && m_longestLength < 6 && mDoubletons() < 2) ||
            (m_callBack4 == BID(1, DIAMONDS) && mLength(DIAMONDS) == 4 && mLength(CLUBS) == 5 && mDoubletons() == 2 &&
             m_hcp < low) ||
            (m_longestLength == 4 && m_shortestLength == 1 && shortPartner >= 4) ||
            (mLength(CLUBS) == 5 && mLength(DIAMONDS) == 4 && m_shortestLength == 1 && shortPartner >= 4);
        if (qualifies) {
            TCall c = mNotrumpRebidRule();
            // This table replaces the general rule for Acol with a low limit of 12. Hands outside
            // 15 to 19 offer PASS and continue below.
            if (acol12)
                c = m_hcp == 15 || m_hcp == 16   ? BID(1, NOTRUMP)
                    : m_hcp == 17 || m_hcp == 18 ? BID(2, NOTRUMP)
                    : m_hcp == 19                ? BID(3, NOTRUMP)
                                                 : PASS;
            OPENRBD_OFFER(c);
        }
    }
    if (tp <= 18)
        for (int s : {CLUBS, DIAMONDS}) {
            if (s >= own || (s == CLUBS && m_callBack4 == BID(1, DIAMONDS) && mLength(DIAMONDS) < 4))
                continue;
            if (m_unbidSuits[s] && mLength(s) >= 4 && BID(2, s) >= llb)
                return BID(2, s);
        }
    if (low <= 12) {
        if (acol12) {
            if (m_hcp == 15 || m_hcp == 16)
                return BID(1, NOTRUMP);
            if (m_hcp == 17 || m_hcp == 18)
                return BID(2, NOTRUMP);
            if (m_hcp == 19)
                return BID(3, NOTRUMP);
            if (m_hcp < 12) {
                if (m_unbidSuits[CLUBS] && mLength(CLUBS) >= 4)
                    return BID(2, CLUBS);
                if (m_unbidSuits[DIAMONDS] && mLength(DIAMONDS) >= 4 && m_openingBid != BID(1, CLUBS))
                    return BID(2, DIAMONDS);
                // Partner's suit is raised only with four, as the raise
                // reads: with three the own suit is rebid.
                return BID(2, BID_STRAIN(m_openingBid));
            }
        }
        // With a range of 12 to 14, 15 points bid 1NT if it is open and 2NT otherwise. 13 points
        // with 1NT gone drop to the own suit or pass, because 2NT needs at least the top of the
        // range.
        if (m_hcp >= low) {
            if (m_hcp <= 16 && llb <= BID(1, NOTRUMP))
                return BID(1, NOTRUMP);
            if (m_hcp <= 18 && llb <= BID(2, NOTRUMP) && m_hcp >= high)
                return BID(2, NOTRUMP);
            if (m_hcp >= 19 && llb <= BID(3, NOTRUMP))
                return BID(3, NOTRUMP);
        }
        return mLength(own) >= 5 && BID(2, own) >= llb ? BID(2, own) : PASS;
    }
    if (m_hcp <= low && llb <= BID(1, NOTRUMP))
        return BID(1, NOTRUMP);
    if (m_hcp > low && llb <= BID(2, NOTRUMP)) {
        // With 16 or more an unbid four-card suit that fits under 2NT is shown before notrump.
        if (m_hcp >= 16) {
            for (int s = CLUBS; s <= SPADES; ++s)
                if (m_unbidSuits[s] && mLength(s) >= 4 && mLowest(s) != 0 && mLowest(s) < BID(2, NOTRUMP))
                    return mLowest(s);
            return BID(2, NOTRUMP);
        }
        return mLowest(NOTRUMP) <= BID(1, NOTRUMP) ? BID(1, NOTRUMP) : BID(2, NOTRUMP);
    }
    return mLength(own) >= 5 && BID(2, own) >= llb ? BID(2, own) : PASS;
}

// Answers a two-level suit in the same manner, with the first fitting rule deciding. Three cards
// are enough here to raise hearts, or either major in La Majeure, where a one-level response needs
// four.
TCall COpenRbdFlowchart::m2SuitOver1Suit(const CChartContext& context)
{
    const TStrain own = mOwnStrain();
    const TStrain ps = mPartnerStrain();
    const TCall llb = m_lowestLegalBid;
    const int tp = m_totalPoints;
    const int low = mSystem().mGet1NTRangeLow();
    const int high = mSystem().mGet1NTRangeHigh();
    if (mSystem().mIsLaMajeure()) {
        if (ps >= HEARTS && mLength(ps) >= 3) {
            TCall c = tp >= 17 ? BID(4, ps) : BID(3, ps);
            if (tp >= 18)
                c = mShortSuitReplacement(c);
            OPENRBD_OFFER(c);
        }
        for (int s : {HEARTS, SPADES})
            if (const TCall c = mLaMajeureSuitStep(s, false); c != NO_CALL)
                return c;
        if (m_shortestLength >= 2 && m_longestLength <= 5 && mDoubletons() <= 1) {
            TCall c = PASS;
            // After 1D and 2C the steps depend on the 1NT range. With 12 to 14, 15 to 17 points
            // bid 2NT and 18 or more 3NT; 13 points offer PASS and move on.
            if (m_callBack4 == BID(1, DIAMONDS) && m_callBack2 == BID(2, CLUBS)) {
                if (low >= 14)
                    c = m_hcp >= 12 && m_hcp < low ? BID(2, NOTRUMP) : m_hcp > high ? BID(3, NOTRUMP) : PASS;
                else
                    c = m_hcp > high && m_hcp <= high + 3 ? BID(2, NOTRUMP)
                        : m_hcp >= high + 4               ? BID(3, NOTRUMP)
                                                          : PASS;
            } else {
                c = m_hcp >= low && m_hcp <= high ? BID(2, NOTRUMP) : m_hcp > high ? BID(3, NOTRUMP) : PASS;
            }
            OPENRBD_OFFER(c);
        }
        const bool strongSuit = mLaMajeureStrongOwnSuit();
        if (strongSuit && own >= HEARTS)
            return BID(3, own);
        if (mLength(ps) >= 4 && tp <= 19)
            OPENRBD_OFFER(tp >= 18 ? mShortSuitReplacement(BID(3, ps)) : BID(3, ps));
        for (int s : {CLUBS, DIAMONDS})
            if (const TCall c = mLaMajeureSuitStep(s, false); c != NO_CALL)
                return c;
        if (mLength(ps) >= 4)
            OPENRBD_OFFER(tp >= 18 ? mShortSuitReplacement(BID(3, ps)) : BID(3, ps));
        if (strongSuit && own <= DIAMONDS)
            return BID(3, own);
        if (tp >= 14 && tp <= 17 && mLaMajeureOwnSuitRebid())
            return BID(2, own);
        for (int s = CLUBS; s <= SPADES; ++s)
            if (const TCall c = mLaMajeureSuitStep(s, true); c != NO_CALL)
                return c;
        // After a doubled major opening the hand does not rebid a five-card suit but leaves
        // partner's suit in.
        if (own >= HEARTS && m_callBack3 == DOUBLE)
            return PASS;
        return mLaMajeureOwnSuitRebid() ? BID(2, own) : PASS;
    }
    if (mSystem().mIsAcol() && low == 12 && m_longestLength < 6) {
        int shape = 0;
        // Scores the shape with 1 for a doubleton and 3 for anything shorter. A total below 2
        // allows one doubleton at most: 4-4-3-2 scores 1 and fits, 5-4-2-2 scores 2 and does not.
        for (int s = CLUBS; s <= SPADES; ++s)
            shape += mLength(s) == 2 ? 1 : mLength(s) <= 1 ? 3 : 0;
        if (shape < 2) {
            if (m_hcp == 15 || m_hcp == 16)
                return BID(2, NOTRUMP);
            if (m_hcp >= 17 && m_hcp <= 19)
                return BID(3, NOTRUMP);
            if (m_hcp < 15) {
                if (mLength(own) >= 5)
                    return mLowest(own);
                for (int s = CLUBS; s <= SPADES; ++s)
                    if (m_unbidSuits[s] && mLength(s) >= 4)
                        return mLowest(s);
            }
        }
    }
    if (m_callBack2 == BID(2, HEARTS) && mLength(HEARTS) >= 3) {
        TCall c = tp >= 17 ? BID(4, HEARTS) : BID(3, HEARTS);
        if (c >= llb) {
            // The judgement is asked even when the points suggest only 3H, so it can raise the
            // hand to game as well as hold it back.
            const TCall judged = mMinimumPartnerJudgement(context, BID(4, HEARTS), BID(3, HEARTS), m_partner, 0);
            if (judged != NO_CALL)
                c = judged;
            if (c == BID(4, HEARTS) && mSystem().mIsSplintersOn())
                c = mShortSuitReplacement(c);
            return c;
        }
    }
    if (m_callBack4 == BID(1, SPADES) && mLength(HEARTS) >= 4)
        OPENRBD_OFFER(tp >= 20 ? BID(3, HEARTS) : BID(2, HEARTS));
    if (m_callBack4 == BID(1, DIAMONDS) && tp >= 16)
        for (int s : {HEARTS, SPADES})
            if (mLength(s) >= 4 && mLength(s) + 1 >= mLength(DIAMONDS))
                OPENRBD_OFFER(tp >= 20 ? BID(3, s) : BID(2, s));
    if (m_hcp < 15 && mLength(own) >= 6)
        OPENRBD_OFFER(tp >= 17 ? BID(3, own) : BID(2, own));
    // Widens the rule above to 15 and 16 high card points when the 1NT range starts at 12.
    if (m_hcp < 17 && low == 12 && mLength(own) >= 6)
        OPENRBD_OFFER(tp >= 17 ? BID(3, own) : BID(2, own));
    if (!(mSystem().mIsAcol() && low == 12) && mLength(ps) >= (m_hcp >= 15 ? 2 : 1)) {
        bool stopped = true;
        // Each suit other than partner's needs a stopper value of 2 or at least three cards; a
        // single open suit rules this notrump step out.
        for (int s = CLUBS; s <= SPADES; ++s)
            if (s != ps && m_stoppers[s] < 2 && mLength(s) < 3)
                stopped = false;
        if (stopped) {
            TCall c = PASS;
            if (low <= 12)
                c = m_hcp > high + 3 ? BID(3, NOTRUMP) : m_hcp > high ? BID(2, NOTRUMP) : PASS;
            else
                c = m_hcp >= 15 ? BID(3, NOTRUMP) : BID(2, NOTRUMP);
            OPENRBD_OFFER(c);
        }
    }
    // Suits between partner's and the own one can be bid at the two level without going past the
    // own suit. After 1S and 2C, hearts are tried before diamonds.
    for (int s = own - 1; s > ps; --s)
        if (mLength(s) >= 5 || (mLength(own) <= 6 && mLength(s) >= 4))
            OPENRBD_OFFER(tp >= 20 ? BID(3, s) : BID(2, s));
    // A combined minimum of 26 also allows these calls below 18 points. After 1H and 2D, four
    // spades give 2S and four clubs give 3C.
    if (tp >= 18 || m_partnershipPoints.m_min >= 26) {
        for (int s = ps + 1; s <= SPADES; ++s)
            if (s != own && m_unbidSuits[s] && mLength(s) >= 4 && BID(2, s) >= llb)
                return BID(2, s);
        for (int s = CLUBS; s < own; ++s)
            if (mLength(s) >= 4 && m_unbidSuits[s] && BID(3, s) >= llb)
                return BID(3, s);
    }
    if (own >= HEARTS && mLength(own) >= 6)
        OPENRBD_OFFER(tp >= 20 ? BID(4, own) : tp >= 17 ? BID(3, own) : BID(2, own));
    if (mLength(ps) >= 4)
        OPENRBD_OFFER(tp >= 17 ? BID(4, ps) : BID(3, ps));
    if (mLength(own) >= 6 || (mLength(own) == 5 && tp <= 16))
        OPENRBD_OFFER(tp >= 17 && mLength(own) >= 6 ? BID(3, own) : BID(2, own));
    if (m_hcp >= 17 && llb <= BID(3, NOTRUMP))
        return BID(3, NOTRUMP);
    // 2NT stands for 15 or 16 high card points when the 1NT range starts at 12, and for 15 at most
    // with any other range.
    if (low == 12 ? (m_hcp == 15 || m_hcp == 16) && llb <= BID(2, NOTRUMP) : m_hcp <= 15 && llb <= BID(2, NOTRUMP))
        return BID(2, NOTRUMP);
    // Last resort: the first unbid four-card suit from clubs up at its cheapest level, whatever
    // the strength, and then the cheapest notrump.
    for (int s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && mLength(s) >= 4 && mLowest(s) != 0)
            return mLowest(s);
    return mLowest(NOTRUMP);
}

#undef OPENRBD_OFFER
