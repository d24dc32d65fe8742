/*
 * Picks the calls around a fourth-suit bid from ordered rules in which the first match wins, so
 * moving a rule changes the call of hands that fit several. The opener's two answer methods find
 * the suits by counting calls back from the present turn. When the fourth-suit bidder continues,
 * two more calls have been made, so the same suits sit two places further back: R moves from
 * m_callBack6 to m_callBack8, and F from m_callBack2 to m_callBack4. The continuation tests only
 * inspect the auction and the hand; separate methods choose the bid.
 */
#include "flowcharts/Convres2/Convres2.h"

#include "model/Call.h"

// Fourth suit forcing: the opener's answer to partner's fourth-suit bid,
// and the fourth-suit bidder's continuation after that answer.
//
// In the opener's answer O is the opening strain, R partner's first suit,
// S the own rebid suit and F the fourth suit; in the continuation R is the
// own first suit, S partner's rebid suit, F the own fourth-suit bid and A
// partner's answer.

namespace {

// Notrump is neither minor nor major, so both helpers reject it.
bool IsMinor(TStrain strain) { return strain == CLUBS || strain == DIAMONDS; }
bool IsMajor(TStrain strain) { return strain == HEARTS || strain == SPADES; }

} // namespace

bool CConvres2Flowchart::mFourthSuitForcingTest(const CChartContext&)
{
    return mSystem().mIsFourthSuitForcingGame();
}

// Game forcing: the cheapest bid that describes the hand best.
TCall CConvres2Flowchart::mFourthSuitForcingGame(const CChartContext&)
{
    const TStrain o = BID_STRAIN(m_openingBid);
    const TStrain r = BID_STRAIN(m_callBack6);
    const TStrain s = BID_STRAIN(m_callBack4);
    const TStrain f = BID_STRAIN(m_callBack2);
    const auto len = [this](TStrain x) { return m_suitLengths[x]; };
    const TCall nt = mMin(NOTRUMP);
    const TCall threeNT = FixedCall("3NT");
    // PASS stands for no notrump bid here and has to be excluded before the comparison with 2NT.
    const bool twoNTFree = nt != PASS && nt <= FixedCall("2NT");
    if (IsMajor(s) && len(s) >= 5)
        return mMin(s);
    if (IsMajor(r) && len(r) >= 3)
        return mMin(r);
    if (len(o) >= 6)
        return mMin(o);
    // S is no major here. Once the fourth suit was bid above 2NT, this rule waits until stoppers
    // and support have been tried.
    if (len(s) >= 5 && m_callBack2 < FixedCall("2NT"))
        return mMin(s);
    if (m_shortestLength >= 2 && m_stoppers[f] >= 2)
        return nt;
    if (IsMinor(r) && len(r) >= 4 && mMin(r) < threeNT)
        return mMin(r);
    if (len(f) >= 4 && mMin(f) < threeNT)
        return mMin(f);
    if (len(f) >= 3 && m_stoppers[f] >= 2)
        return nt;
    if (len(s) >= 5)
        return mMin(s);
    // Four cards in F get this far only when the cheapest raise is 3NT or higher, so notrump
    // replaces the raise.
    if (len(f) >= 4)
        return nt;
    if (IsMinor(r) && len(r) >= 4)
        return mMin(r);
    if (IsMinor(o) && len(o) >= 5)
        return mMin(o);
    // Exactly three cards remain possible, as longer minor support has already returned.
    if (IsMinor(r) && len(r) >= 3)
        return mMin(r);
    if (m_shortestLength >= 2 && m_stoppers[f] == 1)
        return nt;
    if (m_shortestLength >= 2 && twoNTFree)
        return nt;
    // Six cards would have returned earlier, so this repeats a major of five cards at most.
    if (IsMajor(o))
        return mMin(o);
    if (len(r) == 2 && m_hcpBySuit[r] >= 2)
        return mMin(r);
    return nt;
}

// Forcing for one round: the same ideas, extra strength shown by jumping.
TCall CConvres2Flowchart::mFourthSuitForcingOneRound(const CChartContext&)
{
    const TStrain o = BID_STRAIN(m_openingBid);
    const TStrain r = BID_STRAIN(m_callBack6);
    const TStrain s = BID_STRAIN(m_callBack4);
    const TStrain f = BID_STRAIN(m_callBack2);
    const auto len = [this](TStrain x) { return m_suitLengths[x]; };
    const int tp = m_totalPoints;
    const TCall nt = mMin(NOTRUMP);
    const TCall twoNT = FixedCall("2NT");
    const TCall threeNT = FixedCall("3NT");
    const bool twoNTFree = nt != PASS && nt <= twoNT;
    // With 2NT as the cheapest notrump bid, 13 HCP bid it and 14 jump.
    const TCall ntByStrength = m_hcp >= 14 && twoNTFree ? mJump(NOTRUMP) : nt;
    // Cheapest below the threshold, the jump from it while the cheapest is
    // below 2NT; otherwise no call from this rule.
    const auto minOrJump = [this, tp, twoNT](TStrain x, int threshold) -> TCall {
        // With threshold 15 and a cheapest bid of 3C, 14 points bid 3C, while 15 get NO_CALL and
        // the search goes on with the later rules.
        if (tp < threshold)
            return mMin(x);
        if (mMin(x) < twoNT)
            return mJump(x);
        return NO_CALL;
    };
    // This jump needs no extra points, unlike the other suit jumps below.
    if (IsMajor(s) && len(s) >= 5)
        return mJump(s);
    if (IsMajor(r) && len(r) >= 3)
        return tp >= 15 ? mJump(r) : mMin(r);
    if (len(o) >= 6)
        return tp >= 15 ? mJump(o) : mMin(o);
    if (len(s) >= 5 && m_callBack2 < twoNT) {
        if (const TCall call = minOrJump(s, 15); call != NO_CALL)
            return call;
    }
    if (m_shortestLength >= 2 && m_stoppers[f] >= 2)
        return ntByStrength;
    if (IsMinor(r) && len(r) >= 4 && mMin(r) < threeNT) {
        if (const TCall call = minOrJump(r, 15); call != NO_CALL)
            return call;
    }
    // From 15 points the raise is skipped, because it could not show the extra strength; a later
    // rule takes the hand.
    if (len(f) >= 4 && mMin(f) < threeNT && tp < 15)
        return mMin(f);
    if (len(f) >= 3 && m_stoppers[f] >= 2)
        return ntByStrength;
    // Picks up the strong hands that minOrJump turned away above, now that the notrump rules with
    // two stoppers have failed.
    if (IsMinor(r) && len(r) >= 4 && tp >= 15)
        return mJump(r);
    if (len(s) >= 5)
        return tp >= 15 ? mJump(s) : mMin(s);
    if (len(f) >= 4)
        return ntByStrength;
    // Only hands below 15 points whose cheapest raise is 3NT or higher are left for this rule.
    if (IsMinor(r) && len(r) >= 4)
        return mMin(r);
    if (IsMinor(o) && len(o) >= 5) {
        if (const TCall call = minOrJump(o, 16); call != NO_CALL)
            return call;
    }
    if (IsMinor(r) && len(r) >= 3) {
        if (const TCall call = minOrJump(r, 16); call != NO_CALL)
            return call;
    }
    if (m_shortestLength >= 2 && m_stoppers[f] == 1)
        return ntByStrength;
    if (m_shortestLength >= 2 && twoNTFree)
        return ntByStrength;
    // Second chance for 16 points or more when the cheapest minor bid was 2NT or higher: notrump
    // had priority, and now the jump is made anyway.
    if (tp >= 16 && IsMinor(o) && len(o) >= 5)
        return mJump(o);
    if (tp >= 16 && IsMinor(r) && len(r) >= 3)
        return mJump(r);
    if (IsMajor(o))
        return tp >= 16 ? mJump(o) : mMin(o);
    if (len(r) == 2 && m_hcpBySuit[r] >= 2)
        return tp >= 16 ? mJump(r) : mMin(r);
    return nt;
}

// R1: a fit to raise or rebid.
bool CConvres2Flowchart::mFourthSuitForcingResponseTest(const CChartContext&)
{
    // The own first suit lies eight calls back, so a shorter auction or a notrump bid there leaves
    // no R to examine.
    if (m_numberOfCalls < 8 || !IsBid(m_callBack8) || BID_STRAIN(m_callBack8) == NOTRUMP)
        return false;
    const TStrain o = BID_STRAIN(m_openingBid);
    const TStrain r = BID_STRAIN(m_callBack8);
    const TStrain s = BID_STRAIN(m_callBack6);
    const bool answerInNotrump = BID_STRAIN(m_callBack2) == NOTRUMP;
    // A six-card minor does not count once partner has answered in notrump; a six-card major does.
    if (m_suitLengths[r] >= 6 && (IsMajor(r) || !answerInNotrump))
        return true;
    if (IsMinor(o) && m_suitLengths[o] >= 5 && (!answerInNotrump || mPartnershipMin() >= 28))
        return true;
    if (IsMajor(o) && m_partnershipLengths[o].m_min >= 8)
        return true;
    if (IsMinor(s))
        return false;
    return m_suitLengths[s] >= 4;
}

// R2: rebid the own fourth suit.
bool CConvres2Flowchart::mFourthSuitForcingResponse2Test(const CChartContext&)
{
    if (!IsBid(m_callBack4) || BID_STRAIN(m_callBack4) == NOTRUMP)
        return false;
    const TStrain f = BID_STRAIN(m_callBack4);
    const int length = m_suitLengths[f];
    if (length >= 6)
        return true;
    // Five clubs that would have to be bid at 4C need 28 points together; a major or a bid below
    // 3NT needs none.
    if (length >= 5 && (mMin(f) < FixedCall("3NT") || IsMajor(f) || mPartnershipMin() >= 28))
        return true;
    return length >= 4 && m_shortestLength == 0;
}

// The gap is deliberate in effect: 4C and 4D lie between 3NT and 4H and do not count.
bool CConvres2Flowchart::mFourthSuitForcingResponse3Test(const CChartContext&)
{
    return m_callBack2 >= FixedCall("4H") || m_callBack2 == FixedCall("3NT");
}

// Game forcing by the convention or by partner's answer.
bool CConvres2Flowchart::mFourthSuitForcingResponse4Test(const CChartContext&)
{
    // The entry two from the end of m_callInfos is partner's last call, so at least two calls must
    // have been made.
    return mSystem().mIsFourthSuitForcingGame() || m_callInfos[m_numberOfCalls - 2].m_gameForcing;
}

// Tries the suits in the same order as mFourthSuitForcingResponseTest but without its notrump
// conditions, so weigh a change in one against the other.
TCall CConvres2Flowchart::mFourthSuitForcingRaise(const CChartContext&)
{
    const TStrain o = BID_STRAIN(m_openingBid);
    const TStrain r = BID_STRAIN(m_callBack8);
    const TStrain s = BID_STRAIN(m_callBack6);
    const TStrain f = BID_STRAIN(m_callBack4);
    const TCall fourHearts = FixedCall("4H");
    const TCall fourNT = FixedCall("4NT");
    const int pp = mPartnershipMin();
    // With 31 points together a cheapest bid of 4S becomes 4NT, while 3S is still bid as 3S.
    if (m_suitLengths[r] >= 6)
        return IsMajor(r) && mMin(r) >= fourHearts && pp >= 31 ? fourNT : mMin(r);
    if (IsMinor(o) && m_suitLengths[o] >= 5) {
        // With the cheapest bid at 4C and two stoppers in F, 27 points together choose 3NT and 28
        // bid the minor.
        if (mMin(o) >= FixedCall("4C") && pp < 28 && m_stoppers[f] >= 2)
            return FixedCall("3NT");
        return mMin(o);
    }
    if (IsMajor(o) && m_partnershipLengths[o].m_min >= 8) {
        if (mMin(o) < BID(4, o))
            return mMin(o);
        return pp >= 31 ? fourNT : mMin(o);
    }
    if (IsMinor(s) || m_suitLengths[s] <= 3)
        return FixedCall("3NT");
    // Where the fourth suit forces for one round only, the raise goes straight to the four level;
    // otherwise the cheapest raise below 4H is enough.
    if (mSystem().mIsFourthSuitForcingOneRound() && mMin(s) < fourHearts)
        return BID(4, s);
    if (pp >= 31 && mMin(s) >= fourHearts)
        return fourNT;
    return mMin(s);
}

TCall CConvres2Flowchart::mFourthSuitForcingRebidSuit(const CChartContext&)
{
    return mMin(BID_STRAIN(m_callBack4));
}

// Partner answered 3NT or at 4H or higher: 4NT with slam values, else pass.
TCall CConvres2Flowchart::mPassOrSlam(const CChartContext&)
{
    const bool notrump = BID_STRAIN(m_callBack2) == NOTRUMP;
    // Notrump is measured in high cards alone, a suit contract in total points, both against 31.
    if (notrump ? mPartnershipHcpMin() >= 31 : mPartnershipMin() >= 31)
        return FixedCall("4NT");
    return PASS;
}
