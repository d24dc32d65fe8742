// The answers to an overcall of partner's one-level opening: Eastern and
// Western cue bids, a double of a strong 1NT, unusual over unusual,
// invisible cue bids, and the answers to weak jump and high overcalls.

#include "flowcharts/RespSuit/RespSuit.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

namespace {

// A natural suit overcall from 1C to 2S in a suit other than partner's.
bool IsCuebiddableOvercall(TCall overcall, TStrain opened)
{
    // Passes and doubles rank below 1C and so fail here, but 1NT lies inside the range, which is
    // why the strain is checked separately below.
    if (overcall < BID(1, CLUBS) || overcall > BID(2, SPADES))
        return false;
    const TStrain strain = BID_STRAIN(overcall);
    return strain != NOTRUMP && strain != opened;
}

} // namespace

bool CRespSuitFlowchart::m1X3bTest(const CChartContext&)
{
    // The range check also matters to m1XBidEastern, which adds a level to the overcall without
    // checking that it is a bid.
    return IsCuebiddableOvercall(m_callBack1, mO()) && mSystem().mIsEasternCuebids();
}

bool CRespSuitFlowchart::m1XCheckEasternTest(const CChartContext&)
{
    // Three cards in partner's major waive the 12 HCP: 11 HCP with 13 total points qualifies
    // opposite 1S with three spades, but not opposite 1D.
    return m_totalPoints >= 13 && (m_hcp >= 12 || (mO() >= HEARTS && mLengthInO() >= 3)) && m_longestLength <= 5 &&
           m_shortestLength >= 2 && mOvercallSuitStoppers() >= 2;
}

bool CRespSuitFlowchart::m1XCheckEastern3NTTest(const CChartContext&)
{
    // Same points and shape as m1XCheckEasternTest, but for a hand with three cards in partner's
    // major that falls short of its stopper requirement.
    return m_totalPoints >= 13 && m_longestLength <= 5 && m_shortestLength >= 2 && mLengthInO() >= 3 &&
           mO() >= HEARTS && mOvercallSuitStoppers() < 2;
}

bool CRespSuitFlowchart::m1X3cTest(const CChartContext&)
{
    return mSystem().mIsWesternCuebids() && IsCuebiddableOvercall(m_callBack1, mO());
}

// Western: an opening hand that wants partner to stop the overcall for
// notrump.
bool CRespSuitFlowchart::m1XCheckWesternTest(const CChartContext&)
{
    if (m_hcp < 12 || m_totalPoints < 13)
        return false;
    // A known major fit of eight or a minor fit of nine rules out the search for notrump; an
    // eight-card minor fit does not.
    const int fit = m_partnershipLengths[mO()].m_min;
    if ((mO() >= HEARTS && fit >= 8) || (mO() <= DIAMONDS && fit >= 9))
        return false;
    if (mOvercallSuitStoppers() >= 2 || m_longestLength >= 6 || m_shortestLength < 1)
        return false;
    // Voids were refused above, so the exception admits just a singleton in partner's major.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_suitLengths[s] < 2 && !(s == mO() && mO() >= HEARTS))
            return false;
    return true;
}

bool CRespSuitFlowchart::mCheck1NTOvercallTest(const CChartContext&)
{
    // The meaning code keeps out a conventional 1NT, and the 14 HCP minimum a weak one. A hand
    // below 11 total points still qualifies when the partnership's minimum reaches 20 HCP.
    return m_callBack1 == BID(1, NOTRUMP) && mRhoShown().m_hcpRange.m_min >= 14 && m_callCodeBack1 == MC_NOTRUMP &&
           (m_partnershipHcp.m_min >= 20 || m_totalPoints >= 11);
}

bool CRespSuitFlowchart::mCheckUnusualOverUnusualTest(const CChartContext&)
{
    // The opening must be a major because mUnusualOverUnusual derives the other major from it and
    // would take hearts for any minor.
    return mSystem().mIsUnusualOverUnusual() &&
           (m_openingBid == BID(1, HEARTS) || m_openingBid == BID(1, SPADES)) &&
           m_callBack1 == BID(2, NOTRUMP) && m_callCodeBack1 == MC_UNUSUAL_NOTRUMP;
}

bool CRespSuitFlowchart::mUnusualCheckSlamTest(const CChartContext&)
{
    // Both figures are minimums, so partner's possible extra points or length do not count towards
    // the slam.
    return m_partnershipPoints.m_min >= 32 && m_partnershipLengths[mO()].m_min >= 8;
}

bool CRespSuitFlowchart::mCheckInvisibleCuebidsTest(const CChartContext&)
{
    const int code = m_callCodeBack1;
    return mSystem().mIsInvisibleCuebids() && (code == MC_UNUSUAL_NOTRUMP || code == MC_MICHAELS ||
                                               code == MC_GHESTEM || code == MC_LA_MAJEURE_TWO_SUITER);
}

bool CRespSuitFlowchart::mInvisibleCheckSlamTest(const CChartContext&)
{
    return m_partnershipPoints.m_min >= 32 && m_partnershipLengths[mO()].m_min >= 8;
}

bool CRespSuitFlowchart::mOrvikCheckWJOTest(const CChartContext&)
{
    // Sixteen steps make one level, so the overcall must be below three of partner's suit: over
    // 1H, 2S to 3D qualify and 3S does not.
    return m_callCodeBack1 == MC_JUMP_OVERCALL && mTheirSystem().mIsWeakJumpOvercallsOn() &&
           m_callBack1 < m_openingBid + 32;
}

// A penalty double of a weak jump overcall, where negative doubles do not
// cover it.
bool CRespSuitFlowchart::mOrvikWJO1Test(const CChartContext&)
{
    // Up to and including the limit a double would be negative, so the penalty double starts above
    // it.
    const CConventionSettings& system = mSystem();
    if (system.mIsNegativeDoublesOn() && m_callBack1 <= system.mGetNegativeDoubleLimitCall())
        return false;
    const int length = mOvercallSuitLength();
    if (length >= 5)
        return true;
    if (length != 4)
        return false;
    // Four trumps need quality: K-Q-x-x has 5 HCP and is enough, K-J-x-x has two honours and 4 HCP
    // and is not.
    const TStrain strain = mOvercallStrain();
    return m_honourCounts[strain] >= 3 || m_hcpBySuit[strain] >= 5;
}

bool CRespSuitFlowchart::mOrvikWJO1OldTest(const CChartContext&)
{
    return m_partnershipLengths[mO()].m_min >= 8;
}

bool CRespSuitFlowchart::mOrvikWJOFitTest(const CChartContext&)
{
    return mO() >= HEARTS;
}

bool CRespSuitFlowchart::mOrvikWJO2Test(const CChartContext&)
{
    if (m_longestLength < 5)
        return false;
    // A suit bid cannot equal 2NT, so the two checks cover every case: 8 points at the two level,
    // 10 when the suit must be bid higher.
    const TCall lowest = mLowest(m_longestSuit);
    if (lowest > BID(2, NOTRUMP) && m_totalPoints < 10)
        return false;
    if (lowest < BID(2, NOTRUMP) && m_totalPoints < 8)
        return false;
    const bool major = m_longestSuit >= HEARTS;
    const bool unbid = m_unbidSuits[m_longestSuit];
    // Below 3NT the one unbid suit turned away is a five-card minor in a hand with stoppers, no
    // singleton or void and 10 or more HCP, which suits notrump better.
    if (unbid && lowest < BID(3, NOTRUMP) &&
        ((major || m_longestLength >= 6) || mOvercallSuitStoppers() < 2 || m_shortestLength < 2 || m_hcp < 10))
        return true;
    return m_longestLength >= 6 && major && unbid;
}

bool CRespSuitFlowchart::mOrvikWJO3Test(const CChartContext&)
{
    // With 10 or 11 HCP the hand needs 2NT to be available; from 12 it may start at the three
    // level.
    return mOvercallSuitStoppers() >= 2 && m_shortestLength >= 2 &&
           (m_hcp >= 12 || (m_hcp >= 10 && mLowest(NOTRUMP) == BID(2, NOTRUMP)));
}

int CRespSuitFlowchart::mDefensiveTricks() const
{
    // Halves are dropped in both divisions. Five half quick tricks give 2, partner's 13 points
    // give 3 and five cards in their suit add 2, seven in all.
    int tricks = m_quickTricksX2 / 2 + m_partnerShownPoints.m_min / 4;
    if (mOvercallSuitLength() > 3)
        tricks += mOvercallSuitLength() - 3;
    return tricks;
}

// A penalty double of an overcall at the two level or higher.
bool CRespSuitFlowchart::mHighOvercallTest(const CChartContext&)
{
    if (m_totalPoints >= 13)
        return false;
    // Notrump has no trump length to count, so tricks are estimated at one per 3 combined HCP: 10
    // opposite 12 gives 7. This comes before the negative-double limit, which therefore does not
    // restrain it.
    if (mOvercallStrain() == NOTRUMP)
        return mDefeatsOvercall((m_hcp + m_partnerShownPoints.m_min) / 3);
    const CConventionSettings& system = mSystem();
    if (system.mIsNegativeDoublesOn() && m_callBack1 <= system.mGetNegativeDoubleLimitCall())
        return false;
    return mDefeatsOvercall(mDefensiveTricks());
}

TCall CRespSuitFlowchart::m1XBidEastern(const CChartContext&)
{
    // Adding 16 keeps the strain and raises the level by one, so 1S becomes 2S.
    return m_callBack1 + 16;
}

TCall CRespSuitFlowchart::m1XBidWestern(const CChartContext&)
{
    return m_callBack1 + 16;
}

// Over an unusual 2NT: 3C shows a limit raise in hearts, 3D in spades;
// without a fit, the other major or a double.
TCall CRespSuitFlowchart::mUnusualOverUnusual(const CChartContext&)
{
    const TSuit other = mO() == HEARTS ? SPADES : HEARTS;
    const int tp = m_totalPoints;
    if (m_partnershipLengths[mO()].m_min < 8) {
        if (m_suitLengths[other] < 5)
            return tp >= 13 ? DOUBLE : PASS;
        if (tp < 10)
            return PASS;
        // Two steps below three of a major is the matching minor: 3H gives 3C and 3S gives 3D. The
        // code is the same as for the raises below, so 3C points to hearts and 3D to spades
        // whichever major partner opened.
        return tp <= 12 ? BID(3, other) - 2 : BID(3, other);
    }
    if (tp < 6)
        return PASS;
    // With 6 or 7 points the raise needs some HCP in trumps; with 8 or 9 it is made regardless.
    if (tp <= 7)
        return m_hcpBySuit[mO()] == 0 ? PASS : BID(3, mO());
    if (tp <= 9)
        return BID(3, mO());
    return tp <= 12 ? BID(3, mO()) - 2 : BID(4, mO());
}

// Over a two-suited overcall: the opponents' suits (four or more shown)
// carry the artificial raises and the cue bids.
TCall CRespSuitFlowchart::mInvisibleCuebid(const CChartContext&)
{
    const CMeaning& rho = mRhoShown();
    auto theirs = [&rho](TSuit s) { return rho.m_lengthRanges[s].m_min >= 4; };
    const int tp = m_totalPoints;

    if (m_partnershipLengths[mO()].m_min >= 8) {
        // A jump in their suit shows shortness with a fit. When partner opened a minor, a suit
        // other than clubs needs 15 points, and the jump may not pass 4D. A strong hand without
        // such a jump falls through to the cue bid below.
        if (tp >= 13) {
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (theirs(s) && m_suitLengths[s] <= 1 && (mO() >= HEARTS || s == CLUBS || tp >= 15) &&
                    mJump(s) <= BID(4, DIAMONDS))
                    return mJump(s);
        }
        // The lowest-ranking of their known suits is taken. If none is known to be four long, the
        // loop finds nothing and the hand ends in the plain raise.
        if (tp >= 10) {
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (theirs(s))
                    return mLowest(s);
        }
        if (tp < 6)
            return PASS;
        return m_partnershipLengths[mO()].m_min >= 10 ? mJump(mO()) : mLowest(mO());
    }

    if (m_hcp < 10) {
        if (tp < 6)
            return PASS;
        // Clubs come first, so of two six-card suits the lower-ranking one is bid. Partner's own
        // suit is not skipped.
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (theirs(s))
                continue;
            if (m_suitLengths[s] >= 7)
                return mJump(s);
            if (m_suitLengths[s] >= 6)
                return mLowest(s);
        }
        return PASS;
    }

    // The loop finds the higher of their two suits, the suit neither side has bid, and how many of
    // their suits are stopped.
    int count = 0;
    int guarded = 0;
    TSuit second = NOTRUMP;
    TSuit side = NOTRUMP;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (theirs(s)) {
            ++count;
            if (count == 2)
                second = s;
            const int holding = m_holdings[s];
            const int length = m_suitLengths[s];
            // Holdings are bit masks with higher honours as higher bits, so a comparison with KING
            // accepts the ace or the king. The stoppers counted are A, K-x, Q-x-x and J-x-x-x.
            if (holding >= ACE || (length >= 2 && holding >= KING) || (length >= 3 && holding >= QUEEN) ||
                (length >= 4 && holding >= JACK))
                ++guarded;
        } else if (s != mO()) {
            side = s;
        }
    }
    // Their higher suit stands for five cards in the remaining one: after 1H and an overcall
    // showing both minors, five spades are shown by bidding diamonds.
    if (count == 2 && side != NOTRUMP && m_suitLengths[side] >= 5)
        return mLowest(second);
    if (guarded != count)
        return DOUBLE;
    return m_hcp >= 13 ? BID(3, NOTRUMP) : BID(2, NOTRUMP);
}

TCall CRespSuitFlowchart::mOrvikWJOMajorFit(const CChartContext&)
{
    if (m_totalPoints >= 18)
        return BID(4, NOTRUMP);
    // The fit may rest on partner's length, so the jump to game asks for three trumps in this
    // hand; with two the hand makes the cheapest raise.
    if (m_totalPoints >= 11 && mLengthInO() >= 3)
        return BID(4, mO());
    return mLowest(mO());
}

TCall CRespSuitFlowchart::mOrvikWJOMinorFit(const CChartContext&)
{
    if (m_totalPoints >= 18)
        return BID(4, NOTRUMP);
    // Notrump is preferred with exactly eight trumps; a longer minor fit goes on to the cue bid or
    // a raise.
    if (m_partnershipLengths[mO()].m_min == 8 && mOvercallSuitStoppers() >= 2) {
        if (m_hcp >= 10 && m_hcp <= 11 && mLowest(NOTRUMP) == BID(2, NOTRUMP))
            return BID(2, NOTRUMP);
        if (m_hcp >= 12)
            return BID(3, NOTRUMP);
    }
    // The cue bid must stay below 3NT so that partner can still bid it.
    const TCall cuebid = mLowest(mOvercallStrain());
    if (m_hcp >= 10 && cuebid < BID(3, NOTRUMP) && mOvercallSuitStoppers() >= 1 && m_shortestLength >= 2)
        return cuebid;
    if (m_totalPoints >= 12)
        return BID(5, mO());
    return mLowest(mO()) < BID(3, NOTRUMP) ? mLowest(mO()) : PASS;
}

TCall CRespSuitFlowchart::mOrvikWJO5card(const CChartContext&)
{
    // The suit is not checked here; mOrvikWJO2Test is what establishes that it is unbid and long
    // enough.
    return mLowest(m_longestSuit);
}

TCall CRespSuitFlowchart::mOrvikWJONTBid(const CChartContext&)
{
    const bool twoNotrumpOpen = mLowest(NOTRUMP) == BID(2, NOTRUMP);
    // Playing tricks are held doubled, so 12 means six tricks: a hand with that many skips the
    // invitation even below 12 HCP.
    if (m_hcp < 12 && m_playingTricksX2 < 12 && twoNotrumpOpen)
        return BID(2, NOTRUMP);
    if (m_hcp == 12 && mOvercallSuitStoppers() == 2 && twoNotrumpOpen)
        return BID(2, NOTRUMP);
    if (m_hcp <= 17)
        return BID(3, NOTRUMP);
    const int holding = mOvercallSuitHolding();
    // From 18 HCP a slam needs the ace or king of their suit. With 22 or more the king alone is
    // not enough for 7NT, and that hand cue-bids, as does one with neither honour.
    if (holding >= KING) {
        if (m_hcp <= 21)
            return BID(6, NOTRUMP);
        if ((holding & ACE) != 0)
            return BID(7, NOTRUMP);
    }
    return mLowest(mOvercallStrain());
}

TCall CRespSuitFlowchart::mOrvikWJO4(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const bool negativeDoubles = system.mIsNegativeDoublesOn();
    const TCall limit = system.mGetNegativeDoubleLimitCall();
    // One unbid suit shorter than four cards is enough to rule out the negative double.
    bool noShortUnbidSuit = true;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] < 4)
            noShortUnbidSuit = false;
    // Strictly below the limit: the limit call itself is left to the
    // penalty rules.
    if (noShortUnbidSuit && m_totalPoints >= 11 && negativeDoubles && m_callBack1 < limit)
        return DOUBLE;
    if (mOvercallStrain() == NOTRUMP)
        return mDefeatsOvercall((m_hcp + m_partnerShownPoints.m_min) / 3) ? DOUBLE : PASS;
    // Reached when the negative double did not apply; without a penalty double, 14 points are
    // needed to cue-bid rather than pass.
    if ((!negativeDoubles || m_callBack1 > limit) && mDefeatsOvercall(mDefensiveTricks()))
        return DOUBLE;
    return m_totalPoints >= 14 ? mLowest(mOvercallStrain()) : PASS;
}
