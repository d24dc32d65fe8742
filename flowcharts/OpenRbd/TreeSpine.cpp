/*
 * Picks the opener's later calls once partner has replied. The test methods read recent calls
 * counted back from the current turn (m_callBack4 is the player's own, m_callBack2 partner's, 1
 * and 3 the opponents') together with the system settings, and the rebid methods turn points,
 * lengths and honours into a call. Most rebids work alone, but mRebidStrongTwo only returns what
 * mStrongTwoTest left in m_chosenCall, so that test has to run first. The La Majeure rebid, the
 * suit-or-notrump finish and the strong Multi hands are shared helpers that several rebids end in.
 */
#include "flowcharts/OpenRbd/OpenRbd.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>

// The spine, the two-level openings, the competitive chain and the
// inverted minor raises.

namespace {

// IsBid comes first so that the strain is read only from a real bid; a pass or a double is not a
// suit.
bool IsSuit(TCall call)
{
    return IsBid(call) && BID_STRAIN(call) != NOTRUMP;
}

} // namespace

// ---- Shared helpers ----

bool COpenRbdFlowchart::mGuarded(int s) const
{
    // The honour flags are ordered, so h < kKing means neither ace nor king. Each lower top honour
    // needs one more card beside it: a bare ace, Kx, Qxx and Jxxx are guarded, and so are any five
    // cards. A singleton king fails the first check, and Qx fails the second.
    const int h = m_holdings[s];
    const int len = m_suitLengths[s];
    if ((h & kAce) == 0 && len <= 1)
        return false;
    if (h < kKing && len <= 2)
        return false;
    if (h < kQueen && len <= 3)
        return false;
    return !(h < kJack && len <= 4);
}

bool COpenRbdFlowchart::mOpponentSuitsGuarded() const
{
    // Only suits the opponents have bid can fail, so the answer is true when they have bid none.
    for (int s = CLUBS; s <= SPADES; ++s)
        if (m_opponentBidSuits[s] && !mGuarded(s))
            return false;
    return true;
}

int COpenRbdFlowchart::mDoubletons() const
{
    return static_cast<int>(std::ranges::count_if(std::initializer_list<int>{0, 1, 2, 3},
                                                  [this](int s) { return m_suitLengths[s] == 2; }));
}

// ---- The spine ----

bool COpenRbdFlowchart::mRootNodeTest(const CChartContext&)
{
    // Either opponent doing anything but pass counts, a double included.
    return m_callBack1 != PASS || m_callBack3 != PASS;
}

bool COpenRbdFlowchart::mTry1NTTest(const CChartContext&) { return m_callBack4 == BID(1, NOTRUMP); }
bool COpenRbdFlowchart::mTry2NTTest(const CChartContext&) { return m_callBack4 == BID(2, NOTRUMP); }
bool COpenRbdFlowchart::mTry3NTTest(const CChartContext&) { return m_callBack4 == BID(3, NOTRUMP); }

bool COpenRbdFlowchart::mCheckGamblingTest(const CChartContext&)
{
    return mSystem().mIsAcol() || mSystem().mIsLaMajeure();
}

bool COpenRbdFlowchart::mRebid3NTTest(const CChartContext&)
{
    if (m_callBack2 < BID(4, CLUBS) || m_callBack2 > BID(4, SPADES))
        return false;
    // Each card held in partner's suit counts as a point towards 34: with three cards the
    // partnership needs at least 31 points, with two 32. A singleton is refused whatever the
    // strength.
    const int len = mLength(mPartnerStrain());
    return len >= 2 && m_partnershipPoints.m_min + len >= 34;
}

TCall COpenRbdFlowchart::mGambling3NT(const CChartContext&)
{
    // With seven clubs 4C is passed, and with fewer it is corrected to 4D. A double on the right
    // does not stop the correction, but a bid does, and then the hand passes.
    if (m_callBack2 == BID(4, CLUBS) && !IsBid(m_callBack1))
        return mLength(CLUBS) < 7 ? BID(4, DIAMONDS) : PASS;
    return PASS;
}

TCall COpenRbdFlowchart::mRebid1NT(const CChartContext& context)
{
    const int low = mSystem().mGet1NTRangeLow();
    const TCall partner = m_callBack2;
    if (partner == BID(2, NOTRUMP)) {
        // The fallback splits the range at its bottom: with a low end of 15, a 15-count falls back
        // to 2NT and a 16-count to 3NT.
        const TCall fallback = m_hcp <= low ? BID(2, NOTRUMP) : BID(3, NOTRUMP);
        const TCall judged = mJudgeCalls(context,
                                         {TCandidate{BID(2, NOTRUMP), m_seat, 0, 0},
                                          TCandidate{BID(3, NOTRUMP), m_seat, 0, 0}},
                                         fallback);
        // Partner has already bid 2NT, so the candidate 2NT stands for leaving it there and has to
        // be turned into a pass.
        return judged == BID(2, NOTRUMP) ? PASS : BID(3, NOTRUMP);
    }
    if (partner >= BID(3, CLUBS) && partner <= BID(3, SPADES))
        return mLength(mPartnerStrain()) <= 2 ? BID(3, NOTRUMP) : BID(4, mPartnerStrain());
    if (partner == BID(4, NOTRUMP))
        return m_hcp > low ? BID(6, NOTRUMP) : PASS;
    // Over 5NT the hand does not pass: a minimum bids the small slam and anything more the grand,
    // whereas over 4NT a minimum may stop.
    if (partner == BID(5, NOTRUMP))
        return m_hcp <= low ? BID(6, NOTRUMP) : BID(7, NOTRUMP);
    return PASS;
}

TCall COpenRbdFlowchart::mRebid2NT(const CChartContext&)
{
    const TCall partner = m_callBack2;
    if (partner >= BID(3, CLUBS) && partner <= BID(3, SPADES))
        return mLength(mPartnerStrain()) < 3 ? BID(3, NOTRUMP) : BID(4, mPartnerStrain());
    // Here 23 HCP is the dividing line for both slam tries, fixed in the code and not read from
    // the system's range as in mRebid1NT.
    if (partner == BID(4, NOTRUMP))
        return m_hcp >= 23 ? BID(6, NOTRUMP) : PASS;
    if (partner == BID(5, NOTRUMP))
        return m_hcp >= 23 ? BID(7, NOTRUMP) : BID(6, NOTRUMP);
    return PASS;
}

TCall COpenRbdFlowchart::mRebid3NTA(const CChartContext&)
{
    if (m_callBack2 == BID(4, NOTRUMP))
        return m_hcp >= 27 ? BID(6, NOTRUMP) : PASS;
    if (m_callBack2 == BID(5, NOTRUMP))
        return m_hcp >= 27 ? BID(7, NOTRUMP) : BID(6, NOTRUMP);
    return PASS;
}

bool COpenRbdFlowchart::mIfPartnerBidGameTest(const CChartContext&)
{
    // Two replies at game level are set aside before the natural test: 3NT under Bergen raises,
    // and 4H under splinters when the player's own strain is above diamonds and is not hearts,
    // provided the left-hand opponent did no more than double.
    const bool ownAboveDiamonds = IsBid(m_callBack4) && BID_STRAIN(m_callBack4) > DIAMONDS;
    if (mSystem().mIsBergenRaises() && ownAboveDiamonds && m_callBack2 == BID(3, NOTRUMP))
        return false;
    if (mSystem().mIsSplintersOn() && m_callBack2 == BID(4, HEARTS) && ownAboveDiamonds &&
        BID_STRAIN(m_callBack2) != BID_STRAIN(m_callBack4) && m_callBack3 <= DOUBLE)
        return false;
    // 4C and 4D are below game and do not count, while 3NT and each bid from 4H up do.
    return m_callBack2 == BID(3, NOTRUMP) || (m_callBack2 >= BID(4, HEARTS) && IsBid(m_callBack2));
}

bool COpenRbdFlowchart::mPartnerBidGameTest(const CChartContext&) { return false; }

bool COpenRbdFlowchart::mPartnerBidGame2Test(const CChartContext&)
{
    // A seven-card major lowers the slam requirement by one point, from 32 to 31.
    return m_partnershipPoints.m_min >= (m_longerMajorLength >= 7 ? 31 : 32);
}

bool COpenRbdFlowchart::mIfStrongTwoTest(const CChartContext&)
{
    return !mSystem().mIsWeakTwos() && m_callBack4 >= BID(2, CLUBS) && m_callBack4 <= BID(2, SPADES) &&
           !mSystem().mIsPrecision();
}

bool COpenRbdFlowchart::mStrongTwoTest(const CChartContext&)
{
    // The test both decides and records. The checks below run in order of preference and the first
    // that fits wins; if none does, m_chosenCall stays PASS and the result is false.
    m_chosenCall = PASS;
    const TStrain o = mOwnStrain();
    const TCall partner = m_callBack2;
    const bool partnerSuit = IsSuit(partner);
    const TCall raise = partnerSuit ? BID(BID_LEVEL(partner) + 1, BID_STRAIN(partner)) : NO_CALL;
    // Raises partner's suit by one level if the combined minimum length reaches fit and the raise
    // is still legal. The partnerSuit check comes first because raise is NO_CALL without a suit
    // from partner.
    const auto fitRaise = [&](bool majorsOnly, int fit) {
        if (!partnerSuit || (majorsOnly && BID_STRAIN(partner) < HEARTS))
            return false;
        return m_partnershipLengths[BID_STRAIN(partner)].m_min >= fit && raise >= m_lowestLegalBid;
    };
    const auto choose = [this](TCall call) {
        m_chosenCall = call;
        return true;
    };
    if (fitRaise(true, 9))
        return choose(raise);
    // A second major may be at most one card shorter than the first suit: four cards are enough
    // beside a five-card suit, but a six-card suit needs five. Spades are tried before hearts.
    for (int s : {SPADES, HEARTS})
        if (mLength(s) >= 4 && mLength(s) + 1 >= mLength(o) && s != o && BID(3, s) >= m_lowestLegalBid)
            return choose(BID(3, s));
    // La Majeure raises partner's major with four cards before its own
    // six-card suit: the own suit again would deny them.
    if (mSystem().mIsLaMajeure() && partnerSuit && mLength(BID_STRAIN(partner)) >= 4 && fitRaise(true, 8))
        return choose(raise);
    if (mLength(o) >= 6 && BID(3, o) >= m_lowestLegalBid)
        return choose(BID(3, o));
    if (fitRaise(true, 8))
        return choose(raise);
    // Notrump is ruled out by a singleton or void in partner's suit, or by another suit that has a
    // stopper value under 2 and fewer than three cards. Three small cards therefore do not rule it
    // out.
    bool notrump = !(partnerSuit && mLength(BID_STRAIN(partner)) <= 1);
    for (int s = CLUBS; s <= SPADES && notrump; ++s)
        if (!(partnerSuit && s == BID_STRAIN(partner)) && m_stoppers[s] < 2 && mLength(s) < 3)
            notrump = false;
    if (notrump) {
        if (m_lowestLegalBid <= BID(2, NOTRUMP))
            return choose(BID(2, NOTRUMP));
        if (m_lowestLegalBid <= BID(3, NOTRUMP))
            return choose(BID(3, NOTRUMP));
    }
    // Eight-card major fits were already tried above, so this pass adds the minors.
    if (fitRaise(false, 8))
        return choose(raise);
    // Unlike the loop over the majors, this one does not exclude the first suit, so a minor opened
    // at the two level can be rebid here on five cards.
    for (int s : {DIAMONDS, CLUBS})
        if (mLength(s) >= 4 && mLength(s) + 1 >= mLength(o) && BID(3, s) >= m_lowestLegalBid)
            return choose(BID(3, s));
    // A six-card suit gets this far only when its three-level bid is no longer legal.
    if (mLength(o) >= 6 && BID(4, o) >= m_lowestLegalBid)
        return choose(BID(4, o));
    if (mLength(o) >= 5 && BID(3, o) >= m_lowestLegalBid)
        return choose(BID(3, o));
    return false;
}

TCall COpenRbdFlowchart::mRebidStrongTwo(const CChartContext&) { return m_chosenCall; }

bool COpenRbdFlowchart::mIfJacoby2NTTest(const CChartContext&)
{
    return mSystem().mIsJacoby2NTOn() && m_callBack2 == BID(2, NOTRUMP) &&
           (m_callBack4 == BID(1, HEARTS) || m_callBack4 == BID(1, SPADES));
}

TCall COpenRbdFlowchart::mJacoby2NT(const CChartContext&)
{
    // The hand is described in order of interest: a strong side suit of five cards at the four
    // level, then a singleton or void at the three level, then plain strength. With AQxxx in clubs
    // and a singleton diamond the answer is 4C, not 3D.
    const TStrain o = mOwnStrain();
    for (int s = CLUBS; s < o; ++s) {
        const int h = m_holdings[s];
        const int tops = ((h & kAce) != 0) + ((h & kKing) != 0) + ((h & kQueen) != 0);
        if (mLength(s) >= 5 && m_hcpBySuit[s] >= 5 && tops >= 2)
            return BID(4, s);
    }
    for (int s = CLUBS; s <= SPADES; ++s)
        if (mLength(s) <= 1)
            return BID(3, s);
    // Without a side feature the weakest hands take the most room: up to 13 HCP jumps to game,
    // 14-15 bids 3NT, and 16 or more bids three of the major, leaving space to look for slam.
    if (m_hcp <= 13)
        return BID(4, o);
    return m_hcp <= 15 ? BID(3, NOTRUMP) : BID(3, o);
}

// ---- Two-level openings ----

bool COpenRbdFlowchart::mCheckBenjaminTest(const CChartContext&)
{
    return (m_callBack4 == BID(2, CLUBS) || m_callBack4 == BID(2, DIAMONDS)) && mSystem().mIsBenjamin();
}

bool COpenRbdFlowchart::mBenjamin1Test(const CChartContext&) { return mSystem().mIsLaMajeure(); }
bool COpenRbdFlowchart::mBenjaminLM5eTest(const CChartContext&) { return m_callBack4 == BID(2, CLUBS); }

TCall COpenRbdFlowchart::mLaMajeureStrongRebid() const
{
    int held = 0;
    for (int s = CLUBS; s <= SPADES; ++s)
        if ((m_holdings[s] & kAce) != 0 || mLength(s) == 0)
            ++held;
    // The direct game bids are open only if partner's possible aces plus the suits where this hand
    // has an ace or a void come to at most two. With partner limited to no aces, two such suits
    // qualify and three do not.
    if (m_shownMeanings[m_partner].m_aceCount.m_max + held <= 2) {
        for (int s : {HEARTS, SPADES})
            if (mLength(s) >= 7)
                return BID(4, s);
        bool everyTop = true;
        for (int s = CLUBS; s <= SPADES; ++s)
            everyTop = everyTop && m_holdings[s] >= kKing;
        // Each suit is headed by at least the king here, so 3NT has a high card everywhere.
        if (everyTop)
            return BID(3, NOTRUMP);
    }
    // Majors go before minors even when a minor is longer. Equal majors start with hearts and
    // equal minors with clubs.
    if (m_longerMajorLength >= 5)
        return mLength(HEARTS) >= mLength(SPADES) ? mLowest(HEARTS) : mLowest(SPADES);
    if (m_longestLength >= 5)
        return mLength(CLUBS) >= mLength(DIAMONDS) ? mLowest(CLUBS) : mLowest(DIAMONDS);
    return mLowest(NOTRUMP);
}

TCall COpenRbdFlowchart::mSuitOrNotrumpFinish() const
{
    if (m_longestLength >= 5) {
        if (m_longestSuit >= HEARTS)
            return mLowest(m_longestSuit);
        // A five-card major is preferred to a six-card minor, but with seven cards in the minor
        // the gap is two and the minor is bid.
        if (m_longerMajorLength >= 5 && m_longerMajorLength == m_longestLength - 1)
            return mLowest(m_longerMajor);
        return mLowest(m_longestSuit);
    }
    // Without a five-card suit, points decide: 26 HCP opposite a shown minimum of 6 makes 32 and
    // bids 6NT, while opposite 5 it stops in 3NT.
    if (m_hcp + m_partnerShownPoints.m_min >= 32)
        return BID(6, NOTRUMP);
    return m_hcp >= 25 ? BID(3, NOTRUMP) : mLowest(NOTRUMP);
}

TCall COpenRbdFlowchart::mBenjaminLM5e2C(const CChartContext&)
{
    // A 2D reply is not treated as a diamond suit, so it is never raised here.
    if (IsSuit(m_callBack2) && m_callBack2 != BID(2, DIAMONDS) && mLength(mPartnerStrain()) >= 3)
        return mLowest(mPartnerStrain());
    const auto good = [this](int s) { return mLength(s) >= 6 || (mLength(s) >= 5 && m_hcpBySuit[s] >= 7); };
    // The first good suit in this order wins, not the longest: five hearts with 7 HCP in them are
    // bid ahead of six spades.
    for (int s : {HEARTS, SPADES, CLUBS, DIAMONDS})
        if (good(s))
            return mLowest(s);
    return mLowest(NOTRUMP);
}

TCall COpenRbdFlowchart::mBenjaminLM5e2D(const CChartContext&) { return mLaMajeureStrongRebid(); }

TCall COpenRbdFlowchart::mBenjaminAcol(const CChartContext&)
{
    // Support needs a reply that has shown five cards, so a suit bid that promises less is passed
    // over and the hand describes itself.
    if (IsSuit(m_callBack2) && m_partnerShownLengths[mPartnerStrain()].m_min >= 5 && mLength(mPartnerStrain()) >= 3)
        return mLowest(mPartnerStrain());
    return mSuitOrNotrumpFinish();
}

bool COpenRbdFlowchart::mTry2CStrongTest(const CChartContext&)
{
    return m_callBack4 == BID(2, CLUBS) && (mSystem().mIsWeakTwos() || mSystem().mIsAcol() ||
                                            mSystem().mIsLaMajeure() || mSystem().mIsForumD());
}

bool COpenRbdFlowchart::mTry2MultiTest(const CChartContext&)
{
    return m_callBack4 == BID(2, DIAMONDS) &&
           (mSystem().mIsMulti() || mSystem().mIsMiniMulti() || mSystem().mIsMultiRoman());
}

bool COpenRbdFlowchart::mTry2WeakTest(const CChartContext&)
{
    if ((m_openingBid == BID(2, HEARTS) || m_openingBid == BID(2, SPADES)) && mSystem().mIsBenjamin())
        return true;
    return m_callBack4 >= BID(2, DIAMONDS) && m_callBack4 <= BID(2, SPADES) && mSystem().mIsWeakTwos();
}

bool COpenRbdFlowchart::mOrvikRebid2CStrongTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_DOUBLE_NEGATIVE || m_callCodeBack2 == MC_STEP_RESPONSE ||
           m_callCodeBack2 == MC_CONTROL_RESPONSE;
}

bool COpenRbdFlowchart::mOrvikRebid2CArtificialTest(const CChartContext&)
{
    return mNotrumpShape() && m_longerMajorLength <= 4;
}

bool COpenRbdFlowchart::mOrvikRebid2CArtificial2Test(const CChartContext&) { return false; }

TCall COpenRbdFlowchart::mOrvikRebid2CBalanced(const CChartContext&)
{
    if (m_hcp <= 24)
        return mLowest(NOTRUMP);
    // The jump to 3NT shows 25-27 only while 2NT is still available. If it is not, the same hand
    // bids its longest suit, as one with 28 or more does.
    if (m_hcp <= 27 && m_lowestLegalBid <= BID(2, NOTRUMP))
        return BID(3, NOTRUMP);
    return mLowest(m_longestSuit);
}

TCall COpenRbdFlowchart::mOrvikRebid2CArtificial3(const CChartContext&)
{
    return m_longestLength < 5 ? mLowest(NOTRUMP) : mLowest(m_longestSuit);
}

TCall COpenRbdFlowchart::mRebid2CStrong(const CChartContext&)
{
    if (mSystem().mIsLaMajeure())
        return mLaMajeureStrongRebid();
    const int longest = m_longestSuit;
    if (mSystem().mIsForumD()) {
        const bool major = longest >= HEARTS;
        // Marks the lower end of the opening: at most one point above the minimum already shown,
        // and fewer than ten playing tricks with a major or ten and a half with a minor, counted
        // in halves.
        if (m_totalPoints <= m_ownShownPoints.m_min + 1 && m_playingTricksX2 < (major ? 20 : 21)) {
            if (m_longestLength >= 7 || (m_longestLength == 6 && m_playingTricksX2BySuit[longest] >= 9))
                return BID(major ? 4 : 5, longest);
            if (m_longerMajorLength >= 5)
                return mLowest(m_longerMajor);
            // The lower end jumps in notrump, since adding 16 lifts a call one level, while the
            // stronger balanced hand below takes the cheapest notrump and saves room.
            if (m_shortestLength >= 2)
                return mLowest(NOTRUMP) + 16;
            return mLowest(longest);
        }
        if (m_longerMajorLength <= 4 && m_shortestLength >= 2)
            return mLowest(NOTRUMP);
        return mLowest(longest);
    }
    const bool doubleNegative = m_myProfile->m_conventions.mIsDoubleNegative();
    // Without double negatives, 2NT is answered on combined points: 24 HCP opposite 8 makes 32 and
    // invites with 4NT, 33-35 bids 6NT, and 36 or more 7NT.
    if (m_callBack2 == BID(2, NOTRUMP) && !doubleNegative) {
        if (mNotrumpShape()) {
            const int t = m_hcp + m_partnerShownPoints.m_min;
            if (t < 32)
                return BID(3, NOTRUMP);
            if (t == 32)
                return BID(4, NOTRUMP);
            return t <= 35 ? BID(6, NOTRUMP) : BID(7, NOTRUMP);
        }
        if (m_longestLength >= 6)
            return mLowest(longest);
        if (m_longerMajorLength == 5)
            return mLowest(m_longerMajor);
        return mLowest(longest);
    }
    if (m_longestLength <= 5 && m_shortestLength >= 2 && m_hcp > mSystem().mGet2NTRangeHigh() &&
        mLowest(NOTRUMP) <= BID(3, NOTRUMP) && m_callBack2 == BID(2, DIAMONDS)) {
        // A five-card major does not rule out notrump if all suits are stopped. With 5-3-3-2 that
        // is enough, but 5-4-2-2 also needs 7 HCP in its two doubletons.
        bool notrump = m_longerMajorLength < 5;
        if (!notrump) {
            int doubletons = 0;
            int doubletonHcp = 0;
            bool stopped = true;
            for (int s = CLUBS; s <= SPADES; ++s) {
                stopped = stopped && m_stoppers[s] >= 2;
                if (mLength(s) == 2) {
                    ++doubletons;
                    doubletonHcp += m_hcpBySuit[s];
                }
            }
            notrump = stopped && (doubletons <= 1 || doubletonHcp >= 7);
        }
        if (notrump) {
            if (m_hcp <= 24)
                return mLowest(NOTRUMP);
            // With 25 HCP or more, 3NT says something extra only if 2NT was available. Otherwise
            // control falls through to the suit bids below.
            if (mLowest(NOTRUMP) == BID(2, NOTRUMP))
                return BID(3, NOTRUMP);
        }
    }
    // Finds the suit to support. Under double negatives a 2NT reply is handled as hearts, and 2D
    // names no suit, so s stays -1 and the finish decides.
    int s = -1;
    if (IsSuit(m_callBack2) && m_callBack2 != BID(2, DIAMONDS))
        s = mPartnerStrain();
    else if (m_callBack2 == BID(2, NOTRUMP) && doubleNegative)
        s = HEARTS;
    if (s >= 0 && mLength(s) >= 3)
        return mLowest(s);
    return mSuitOrNotrumpFinish();
}

bool COpenRbdFlowchart::mMultiRebidTest(const CChartContext&) { return m_callBack2 == BID(4, CLUBS); }
bool COpenRbdFlowchart::mMultiRebid3Test(const CChartContext&) { return m_callBack2 == BID(4, DIAMONDS); }
bool COpenRbdFlowchart::mMultiRebid5Test(const CChartContext&) { return m_callBack2 == BID(2, NOTRUMP); }
bool COpenRbdFlowchart::mMultiRebid7Test(const CChartContext&) { return m_callBack2 == BID(2, SPADES); }
bool COpenRbdFlowchart::mMultiRebid9Test(const CChartContext&) { return m_callBack2 == BID(2, HEARTS); }

// The strong hands of the Multi family: the strong minor, or the Roman
// three-suiter by its singleton (the first call, then the next three
// strains up); NO_CALL for the weak major.
TCall COpenRbdFlowchart::mMultiStrong(int minorLevel, TCall romanFirst) const
{
    if (mSystem().mIsMulti() && m_longestSuit <= DIAMONDS && m_totalPoints >= 14)
        return BID(minorLevel, m_longestSuit);
    if (mSystem().mIsMultiRoman() && m_hcp >= 17) {
        TCall call = romanFirst;
        // The loop stops at hearts because a three-suiter without a singleton in the first three
        // suits must have it in spades, which takes the step after the loop. From 3NT the answers
        // run 3NT for clubs, 4C diamonds, 4D hearts, 4H spades.
        for (int s = CLUBS; s <= HEARTS; ++s) {
            call = s == CLUBS ? romanFirst : (BID_STRAIN(call) == NOTRUMP ? BID(BID_LEVEL(call) + 1, CLUBS) : call + 1);
            if (mLength(s) == 1)
                return call;
        }
        return BID_STRAIN(call) == NOTRUMP ? BID(BID_LEVEL(call) + 1, CLUBS) : call + 1;
    }
    return NO_CALL;
}

TCall COpenRbdFlowchart::mMultiRebid2(const CChartContext&)
{
    const TCall strong = mMultiStrong(5, BID(4, NOTRUMP));
    if (strong != NO_CALL)
        return strong;
    // Bids the strain just below the real major, so that partner can bid the major first and
    // become declarer.
    return m_longestSuit == SPADES ? BID(4, HEARTS) : BID(4, DIAMONDS);
}

TCall COpenRbdFlowchart::mMultiRebid4(const CChartContext&)
{
    const TCall strong = mMultiStrong(5, BID(4, NOTRUMP));
    if (strong != NO_CALL)
        return strong;
    return m_longestSuit == SPADES ? BID(4, SPADES) : BID(4, HEARTS);
}

TCall COpenRbdFlowchart::mMultiRebid6(const CChartContext&)
{
    const TCall strong = mMultiStrong(4, BID(3, NOTRUMP));
    if (strong != NO_CALL)
        return strong;
    const bool hearts = mLength(HEARTS) >= mLength(SPADES);
    // Ten total points divide the range: the stronger weak-major hands answer in a minor, 3C for
    // hearts and 3D for spades, and the others bid the major itself.
    if (m_totalPoints >= 10)
        return hearts ? BID(3, CLUBS) : BID(3, DIAMONDS);
    return hearts ? BID(3, HEARTS) : BID(3, SPADES);
}

TCall COpenRbdFlowchart::mMultiRebid8(const CChartContext&)
{
    const TCall strong = mMultiStrong(3, BID(3, NOTRUMP));
    if (strong != NO_CALL)
        return strong;
    // Partner's spades are passed when spades are the longer major; otherwise hearts are shown at
    // the three level.
    return mLength(HEARTS) < mLength(SPADES) ? PASS : BID(3, HEARTS);
}

TCall COpenRbdFlowchart::mMultiRebid10(const CChartContext&)
{
    const TCall strong = mMultiStrong(3, BID(2, NOTRUMP));
    if (strong != NO_CALL)
        return strong;
    return mLength(HEARTS) < mLength(SPADES) ? BID(2, SPADES) : PASS;
}

// Seven calls fit an opening in fourth seat: three passes, the opening, and the three calls after
// it.
bool COpenRbdFlowchart::mRebid2WeakTest(const CChartContext&) { return m_numberOfCalls == 7; }

bool COpenRbdFlowchart::mOrvikRebidWeak2FourthSeatTest(const CChartContext&)
{
    // Adding 16 gives the same strain one level up, so this is a single raise with the left-hand
    // opponent silent.
    return m_callBack2 == m_callBack4 + 16 && m_callBack3 == PASS;
}

bool COpenRbdFlowchart::mOrvikRebidWeak2FourthSeat2Test(const CChartContext&)
{
    return m_callBack4 == BID(2, DIAMONDS) && m_callBack2 >= BID(2, HEARTS) && m_callBack2 <= BID(2, NOTRUMP);
}

TCall COpenRbdFlowchart::mOrvikRebidWeak2FourthSeatInvitationalRaise(const CChartContext&)
{
    const TStrain opening = BID_STRAIN(m_openingBid);
    if (opening >= HEARTS)
        return m_totalPoints >= 14 ? BID(4, opening) : PASS;
    if (m_totalPoints <= 13)
        return PASS;
    if (m_shortestLength >= 2)
        return BID(3, NOTRUMP);
    // With a singleton or void, one suit without any stopper is enough to prefer 5D to 3NT.
    for (int s = CLUBS; s <= SPADES; ++s)
        if (m_stoppers[s] == 0)
            return BID(5, DIAMONDS);
    return BID(3, NOTRUMP);
}

TCall COpenRbdFlowchart::mOrvikRebidWeak2FourthSeatInviational(const CChartContext&)
{
    // Either 8 HCP in diamonds or 13 in all accepts; only a hand lacking both passes.
    if (m_callBack2 == BID(2, NOTRUMP))
        return m_hcpBySuit[DIAMONDS] < 8 && m_hcp < 13 ? PASS : BID(3, NOTRUMP);
    const TStrain p = mPartnerStrain();
    if (mLength(p) >= 3)
        return BID(4, p);
    // A short side suit under 3 HCP warns against notrump: Qx sends the hand back to 3D, while Kx
    // does not.
    for (int s = CLUBS; s <= SPADES; ++s)
        if (s != p && mLength(s) <= 2 && m_hcpBySuit[s] < 3)
            return BID(3, DIAMONDS);
    return m_totalPoints <= 13 ? BID(2, NOTRUMP) : BID(3, NOTRUMP);
}

TCall COpenRbdFlowchart::mRebid2Weak2(const CChartContext&)
{
    if (!mPartnerCallForcing())
        return PASS;
    const TStrain o = mOwnStrain();
    if (IsSuit(m_callBack2) && mLength(mPartnerStrain()) >= 3) {
        const TStrain p = mPartnerStrain();
        // Up to 7 HCP raises as cheaply as possible. More bids game in a major but only jumps one
        // level in a minor.
        if (m_hcp <= 7)
            return mLowest(p);
        return p >= HEARTS ? BID(4, p) : mLowest(p) + 16;
    }
    if (mSystem().mIsLaMajeure()) {
        if (IsSuit(m_callBack2) || m_hcp <= 7)
            return mLowest(o);
        for (int s = CLUBS; s <= SPADES; ++s)
            if (s != o && m_holdings[s] > kKing)
                return mLowest(s);
        // Spade shortness is shown as 4H, so this answer never goes past 4H.
        if (m_shortestLength <= 1)
            return m_shortestSuit == SPADES ? BID(4, HEARTS) : BID(4, m_shortestSuit);
        return BID(3, NOTRUMP);
    }
    const int own = m_holdings[o];
    // Strictly more than ace, king and queen means a further honour too. Such a suit bids 3NT
    // before any of the answers to 2NT are considered.
    if (own > kAce + kKing + kQueen)
        return BID(3, NOTRUMP);
    if (mSystem().mIsOgust() && m_callBack2 == BID(2, NOTRUMP)) {
        // Good means two of the top three honours. AJ falls short because it is below ace plus
        // queen. The four steps then run 3C weak and poor, 3D weak and good, 3H strong and poor,
        // 3S strong and good, with 8 HCP still weak.
        const bool good = own >= kAce + kQueen || ((own & kKing) != 0 && (own & kQueen) != 0);
        if (m_hcp <= 8)
            return good ? BID(3, DIAMONDS) : BID(3, CLUBS);
        return good ? BID(3, SPADES) : BID(3, HEARTS);
    }
    if (m_callBack2 == BID(2, NOTRUMP)) {
        // Exactly 7 HCP meets both this test and the next: such a hand shows an outside ace or
        // king if it has one, and otherwise returns to its own suit.
        if (m_hcp >= 7)
            for (int s = CLUBS; s <= SPADES; ++s)
                if (s != o && (m_holdings[s] & (kAce | kKing)) != 0)
                    return mLowest(s);
        if (m_hcp <= 7)
            return mLowest(o);
        for (int s = CLUBS; s <= SPADES; ++s)
            if (s != o && (m_holdings[s] & kQueen) != 0 && mLength(s) >= 2)
                return mLowest(s);
        for (int s = CLUBS; s <= SPADES; ++s)
            if (s != o && mLength(s) >= 4)
                return mLowest(s);
        return BID(3, NOTRUMP);
    }
    if (m_hcp <= 8)
        return mLowest(o);
    if (m_longestLength >= 7)
        return mLowest(m_longestSuit) + 16;
    // Searches from spades down for a side suit worth showing: an ace, a king with another honour,
    // or a king or queen with at least three cards. Kx alone does not qualify.
    for (int s = SPADES; s >= CLUBS; --s)
        if (s != o && (m_holdings[s] > kKing || (m_holdings[s] >= kQueen && mLength(s) >= 3)))
            return mLowest(s);
    return mLowest(o);
}
