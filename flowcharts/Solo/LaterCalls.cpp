/*
 * Answers yes-or-no questions about the hand and the auction, and turns a yes into a concrete
 * call, falling back on PASS in several bidding methods when nothing fits. Most tests and bids
 * work separately from the same member state: the auction, suit lengths, points, playing tricks
 * and what the own calls have promised. The link to watch is m_judgedCall, which
 * mVOXAAlreadyBid2Test sets and mVOXADesperate reads, so the test has to run first. Other pairs
 * rely on repeated conditions instead: a bid searches again for the suit its test found, so a
 * changed threshold in one must be matched in the other.
 */
#include "flowcharts/Solo/Solo.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>

// The player's later calls: after an own call other than pass (rebids
// after an own overcall, double or opening, sacrifices, second suits, the
// pass-out seat), and after four or more calls in which the player has only
// passed (balancing and delayed actions).

TSuit CSoloFlowchart::mShownSuit() const
{
    // The scan goes upward, so with two shown suits the lower-ranking one is returned. Three
    // promised cards are enough, which lets a suit count even when its bid guarantees no more than
    // that.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_ownShownLengths[s].m_min >= 3)
            return s;
    // No suit has been shown; callers must check for a negative value before using it as an index.
    return -1;
}

bool CSoloFlowchart::mOwnEarlierCallWas(const TCall& call) const
{
    // The same player calls at every fourth position, so stepping by four from the first own call
    // visits the own calls alone.
    for (int i = mFirstOwnPosition(); i < m_numberOfCalls; i += 4)
        if (m_auction[i] == call)
            return true;
    return false;
}

// The level to which the playing tricks carry a second suit: three below
// the tricks (four vulnerable), one less when it ranks above the suit shown,
// and one less again rather than go past 4NT when a lower level is legal.
int CSoloFlowchart::mTargetLevel(const TSuit& shown, const TSuit& suit) const
{
    // The count is in half tricks and the division drops an odd half: 15 gives 7 tricks, so level
    // 4 not vulnerable and 3 vulnerable. A weak hand can yield zero or less, so the result must be
    // checked against a legal level before it is bid.
    int level = m_playingTricksX2 / 2 - (m_weVulnerable ? 4 : 3);
    if (shown < suit)
        --level;
    // This comes after the rank adjustment, so both reductions can apply. A target of 5C becomes
    // 4C while 4C is still legal; otherwise 5C stands.
    if (BID(level, suit) > BID(4, NOTRUMP) && BID(level - 1, suit) >= m_lowestLegalBid)
        --level;
    return level;
}

bool CSoloFlowchart::mAlreadyBid0Test(const CChartContext&)
{
    // Four calls back is the player's own previous call, which exists only once four calls have
    // been made.
    return m_numberOfCalls >= 4 && m_callBack4 == BID(2, CLUBS) && mSystem().mIsWeakTwos() &&
           !mSystem().mIsPrecision() && m_callCodeBack4 == MC_OPENING_BID;
}

bool CSoloFlowchart::mAlreadyBid0OldTest(const CChartContext&)
{
    // Two calls back is partner, whose preference the right opponent has just passed.
    return m_wouldBeDeclarer == m_seat && m_callBack1 == PASS && m_callCodeBack2 == MC_PREFERENCE;
}

// A preempt or a weak jump overcall has said it all, unless the hand has
// eight cards or the opponents have bid a game over it.
bool CSoloFlowchart::mOrvikAlreadyBid1Test(const CChartContext&)
{
    if (m_longestLength > 7)
        return false;
    // The limit starts at 4H, so an opposing 3NT does not reopen the auction for a preemptor.
    if (m_lastBid >= BID(4, HEARTS) && !m_weMadeLastBid)
        return false;
    const CConventionSettings& system = mSystem();
    for (int i = mFirstOwnPosition(); i < m_numberOfCalls; i += 4) {
        const TCall call = m_auction[i];
        // The meaning code separates an opening from the same bid made later as a response or
        // rebid, which must not count here.
        const int code = m_callInfos[i].m_meaningCode;
        if (code == MC_OPENING_BID) {
            if (call >= BID(3, CLUBS) && call <= BID(3, SPADES))
                return true;
            // With Flannery on, 2D describes a different hand, so it is not taken for a weak two.
            if (system.mIsWeakTwos() && (call == BID(2, HEARTS) || call == BID(2, SPADES) ||
                                         (call == BID(2, DIAMONDS) && !system.mIsFlannery())))
                return true;
        }
        if (code == MC_JUMP_OVERCALL && system.mIsWeakJumpOvercallsOn())
            return true;
    }
    return false;
}

bool CSoloFlowchart::mAlreadyBid1Test(const CChartContext&)
{
    // Once 2NT is no longer available, or with a void or singleton, the answer is no whatever the
    // strength.
    if (m_lowestLegalBid > BID(2, NOTRUMP) || m_shortestLength < 2)
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_opponentBidSuits[s] && m_stoppers[s] < 2)
            return false;
    return m_hcp >= 19;
}

// The player's side would declare and the opponents have passed it: the
// judge compares defending each strain's cheapest contract doubled with
// playing on; without a judgement the length in the strain decides.
bool CSoloFlowchart::mVOXAAlreadyBid2Test(const CChartContext& context)
{
    // One call back is the right opponent: the own side holds the contract and he has let it
    // stand.
    if (m_wouldBeDeclarer != m_seat || m_callBack1 != PASS)
        return false;
    // Cleared before judging, so that when no judgement is made here the later bid does not pick
    // up an old one.
    m_judgedCall = NO_CALL;
    const TStrain last = mLastBidStrain();
    if (m_lowestLegalBid <= BID(7, DIAMONDS)) {
        // The strain of the last bid is represented by the contract already reached, not by a
        // raise of it. That makes staying put one of the five choices.
        auto candidate = [this, last](const TStrain& strain) {
            const TCall call = strain == last ? m_lastBid : m_lowestLegalBids[strain];
            return TCandidate{call, m_seat, 1, 0};
        };
        m_judgedCall = mJudgeCalls(context, {candidate(CLUBS), candidate(DIAMONDS), candidate(HEARTS),
                                             candidate(SPADES), candidate(NOTRUMP)});
        // A judgement in favour of the present contract means there is nothing to run from.
        if (m_judgedCall != NO_CALL)
            return m_judgedCall != m_lastBid;
    }
    // Without a judgement, notrump or no bid at all gives no suit length to measure, so the hand
    // stays.
    if (last < CLUBS || last > SPADES)
        return false;
    if (m_suitLengths[last] >= 6)
        return false;
    // With fewer than six cards of its own, the hand moves only if the partnership has promised no
    // more than six between them.
    return m_partnershipLengths[last].m_min <= 6;
}

// Bidding on: the judged call, else the longest suit that is not the
// opponents' doubled suit, else notrump.
TCall CSoloFlowchart::mVOXADesperate(const CChartContext&)
{
    if (m_lowestLegalBid <= BID(7, DIAMONDS) && m_judgedCall != NO_CALL)
        return m_judgedCall;
    // Three calls back is the left opponent. The value -1 matches no suit, so without his takeout
    // double all four suits stay usable.
    const TStrain doubled = m_callCodeBack3 == MC_TAKEOUT_DOUBLE ? mLastBidStrain() : -1;
    auto usable = [doubled](const TSuit& suit) { return suit != doubled; };
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (usable(s) && m_suitLengths[s] >= 6)
            return mCheapest(s);
    // Five-card majors come before the general search, but a five-card minor waits for it. There
    // four spades beat five diamonds, because the scan starts from spades and asks for just four
    // cards.
    if (m_suitLengths[SPADES] >= 5 && usable(SPADES))
        return mCheapest(SPADES);
    if (m_suitLengths[HEARTS] >= 5 && usable(HEARTS))
        return mCheapest(HEARTS);
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (usable(s) && m_suitLengths[s] >= 4)
            return mCheapest(s);
    return mCheapest(NOTRUMP);
}

bool CSoloFlowchart::mAlreadyBid2Test(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_ownShownLengths[s].m_min >= 4)
            return true;
    return false;
}

bool CSoloFlowchart::mOrvikSuitBid1Test(const CChartContext&)
{
    // The upward scan overwrites this, so with two five-card suits it ends as the higher-ranking
    // one. Exactly two are required; a 6-5 hand fails. The test then succeeds if the player has
    // already bid that higher suit, leaving the lower one to show.
    TSuit higher = -1;
    int fiveCardSuits = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_suitLengths[s] == 5) {
            ++fiveCardSuits;
            higher = s;
        }
    }
    if (fiveCardSuits != 2)
        return false;
    for (int i = mFirstOwnPosition(); i < m_numberOfCalls; i += 4)
        if (IsBid(m_auction[i]) && BID_STRAIN(m_auction[i]) == higher)
            return true;
    return false;
}

bool CSoloFlowchart::mOrvikFiveFiveTest(const CChartContext&)
{
    // The search stops on spades even if no suit has five cards, so the result means something
    // only for a hand that is known to be five-five.
    TSuit lower = CLUBS;
    while (lower < SPADES && m_suitLengths[lower] != 5)
        ++lower;
    if (!mIsUnbid(lower))
        return false;
    const TCall cheapest = mCheapest(lower);
    if (cheapest <= BID(2, NOTRUMP))
        return true;
    // Going past 2NT needs a low opposing bid, either from the right opponent or, if he passed,
    // from the left. Over 2S on the right, clubs cost 3C and are accepted; over 3C on the right,
    // 3D is refused.
    auto lowBid = [](const TCall& call) { return call >= BID(1, CLUBS) && call <= BID(2, SPADES); };
    return cheapest <= BID(3, NOTRUMP) && (lowBid(m_callBack1) || (m_callBack1 == PASS && lowBid(m_callBack3)));
}

// A five-card suit already bid and an unbid four-card suit: shown when it
// is cheap, or when the hand has the extra values to go up.
bool CSoloFlowchart::mOrvikFiveFourTest(const CChartContext&)
{
    if (m_longestLength != 5 || mIsUnbid(m_longestSuit))
        return false;
    // Both counts must beat the promised minimum by at least two: after promising 11 high-card
    // points, 13 are needed.
    if (m_hcp <= m_ownShownHcp.m_min + 1 || m_totalPoints <= m_ownShownPoints.m_min + 1)
        return false;
    // One and three calls back are the two opponents; a double from either stops the second suit.
    if (m_callBack3 == DOUBLE || m_callBack1 == DOUBLE)
        return false;
    // The left opponent has overcalled the own opening with 1NT.
    if (m_callBack3 == BID(1, NOTRUMP) && m_callCodeBack4 == MC_OPENING_BID)
        return false;
    const int highCards = m_hcp - mSingletonHonourPoints();
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (!mIsUnbid(s) || m_suitLengths[s] != 4)
            continue;
        const TCall cheapest = mCheapest(s);
        if (cheapest <= BID(1, SPADES))
            return true;
        // A suit ranking below the five-card suit lets partner return to the first suit at the
        // same level: 2D over hearts leaves 2H. A higher one, such as 2H over diamonds, forces him
        // to the three level and so needs 17 high-card or 19 total points.
        if (cheapest <= BID(2, SPADES) && (s < m_longestSuit || highCards >= 17 || m_totalPoints >= 19))
            return true;
    }
    return false;
}

TCall CSoloFlowchart::mOrvikFiveFiveBid(const CChartContext&)
{
    // Scanning from clubs picks the same lower suit that mOrvikFiveFiveTest priced.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_suitLengths[s] == 5)
            return mCheapest(s);
    return PASS;
}

TCall CSoloFlowchart::mOrvikFiveFourBid(const CChartContext&)
{
    // NOTRUMP ranks above the suits, so if no shown suit is found the comparison with the
    // four-card suit below still succeeds.
    TSuit shown = NOTRUMP;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (!mIsUnbid(s) && m_ownShownLengths[s].m_min >= 3) {
            shown = s;
            break;
        }
    }
    TSuit four = NOTRUMP;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (mIsUnbid(s) && m_suitLengths[s] == 4) {
            four = s;
            break;
        }
    }
    const TCall cheapest = mCheapest(four);
    if (cheapest <= BID(1, SPADES) || (cheapest <= BID(2, SPADES) && four < shown)) {
        // The extra strength matters only for the cheap calls. A higher-ranking suit at the two
        // level skips this branch, as mOrvikFiveFourTest already asks more points for it.
        const bool strong = m_hcp - mSingletonHonourPoints() >= 19 || m_totalPoints >= 21;
        return strong ? cheapest + 16 : cheapest;
    }
    return cheapest;
}

bool CSoloFlowchart::mVOXASuitBid1Test(const CChartContext&)
{
    const TSuit shown = mShownSuit();
    if (shown < 0)
        return false;
    const int shownLength = m_suitLengths[shown];
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int length = m_suitLengths[s];
        if (!mIsUnbid(s) || length < 4)
            continue;
        // With six or more cards in the shown suit a second suit is passed over, except hearts
        // beside exactly six. The six-card case at level five below can therefore arise for hearts
        // alone.
        if (!(shownLength < 6 || (s == HEARTS && shownLength == 6)))
            continue;
        const int level = mCheapestLevel(s);
        // The first suit that qualifies but costs too much ends the test; higher suits are not
        // tried. With five hearts shown, 13 half tricks and clubs costing 3C, the target is 3 not
        // vulnerable, which passes, and 2 vulnerable, which fails.
        if (mTargetLevel(shown, s) < level)
            return false;
        // Distribution is ignored up to the three level. Level four asks for five-five, and level
        // five for six-five either way round.
        if (level <= 3)
            return true;
        if (level == 4 && shownLength >= 5 && length >= 5)
            return true;
        if (level == 5 && ((shownLength >= 6 && length >= 5) || (shownLength >= 5 && length >= 6)))
            return true;
    }
    return false;
}

TCall CSoloFlowchart::mFourCard(const CChartContext&)
{
    const TSuit shown = mShownSuit();
    auto isLongUnbid = [this](const TSuit& suit) { return mIsUnbid(suit) && m_suitLengths[suit] >= 5; };
    TSuit suit = -1;
    // Starting at the strain of the lowest legal bid favours suits that fit on the current level.
    // If that bid is 2D, five hearts at 2H come before five clubs, which would need 3C. The next
    // loop then starts again from clubs.
    for (TSuit s = BID_STRAIN(m_lowestLegalBid); s <= SPADES && suit < 0; ++s)
        if (isLongUnbid(s))
            suit = s;
    for (TSuit s = CLUBS; s <= SPADES && suit < 0; ++s)
        if (isLongUnbid(s))
            suit = s;
    // Four-card suits are considered only after both searches for a longer one, this time from
    // spades down.
    for (TSuit s = SPADES; s >= CLUBS && suit < 0; --s)
        if (mIsUnbid(s) && m_suitLengths[s] >= 4)
            suit = s;
    if (suit < 0 || shown < 0)
        return PASS;
    int level = mTargetLevel(shown, suit);
    if (level < 0)
        return PASS;
    const int shownLength = m_suitLengths[shown];
    const int length = m_suitLengths[suit];
    // Playing tricks alone may not carry the hand past the three level: a target of 6 becomes 5
    // with six-five, 4 with five-five and 3 with anything shorter.
    if (level > 3) {
        if ((shownLength >= 6 && length >= 5) || (shownLength >= 5 && length >= 6))
            level = std::min(level, 5);
        else if (shownLength >= 5 && length >= 5)
            level = std::min(level, 4);
        else
            level = 3;
    }
    const TCall bid = BID(level, suit);
    // The cap may have pushed the bid below what is legal, and then the hand passes rather than
    // stretching.
    return bid >= m_lowestLegalBid ? bid : PASS;
}

bool CSoloFlowchart::mSuitBid2Test(const CChartContext&)
{
    // Only the opponents' suits are excluded, so a suit already bid by the own side still
    // qualifies.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_suitLengths[s] >= 6 && !m_opponentBidSuits[s])
            return true;
    return false;
}

// Bidding a long suit again, or for the first time, as high as its playing
// tricks carry it: at once over a pass, and to the level over a bid.
TCall CSoloFlowchart::mSoloSixCard(const CChartContext&)
{
    // The early checks use the longest suit even if the opponents have bid it; the suit finally
    // bid is chosen further down and can be a different one.
    const int longest = m_longestSuit;
    if (!m_weMadeLastBid && m_lastBid == BID(2, NOTRUMP)) {
        // Over the opponents' 2NT only when it is weak or two-suited.
        const CMeaning& declarer = m_shownMeanings[m_wouldBeDeclarer];
        int fiveCardSuits = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (declarer.m_lengthRanges[s].m_min >= 5)
                ++fiveCardSuits;
        if (declarer.m_tpRange.m_min >= 6 && fiveCardSuits < 2)
            return PASS;
    }
    // An opponent who has shown 18 or more points and some length in the suit makes bidding it
    // unattractive.
    for (TPlayer p : {m_leftOpponent, m_rightOpponent}) {
        const CMeaning& shown = m_shownMeanings[p];
        if (shown.m_lengthRanges[longest].m_min >= 1 && shown.m_hcpRange.m_min >= 18)
            return PASS;
    }
    if (!m_weMadeLastBid && m_lastBid == BID(3, NOTRUMP))
        return PASS;
    // The player would already be declaring in this suit, and does not raise himself.
    if (mLastBidStrain() == longest && m_seat == m_wouldBeDeclarer)
        return PASS;
    if (!m_weMadeLastBid && m_lastBid >= BID(4, HEARTS)) {
        int vulnerability = 0;
        if (!m_weVulnerable && m_theyVulnerable)
            vulnerability = -1;
        else if (m_weVulnerable && !m_theyVulnerable)
            vulnerability = 1;
        // Both sides are in half tricks. A contract needs six tricks more than its level, so this
        // accepts about three down at equal vulnerability, four when only the opponents are
        // vulnerable and two when only the own side is. At the five level that means 8, 7 or 9
        // tricks.
        if (m_playingTricksX2 < 2 * (mCheapestLevel(longest) + 3 + vulnerability))
            return PASS;
        return mCheapest(longest);
    }
    // A player whose previous call was a pass does not enter at the four level or higher.
    if (mCheapestLevel(longest) >= 4 && m_numberOfCalls >= 4 && m_callBack4 == PASS)
        return PASS;
    int level = m_playingTricksX2 / 2;
    if (level < 1)
        return PASS;
    // The longest suit the opponents have not bid, spades first on equal
    // lengths.
    TSuit suit = -1;
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (!m_opponentBidSuits[s] && (suit < 0 || m_suitLengths[s] > m_suitLengths[suit]))
            suit = s;
    const int length = suit >= 0 ? m_suitLengths[suit] : 0;
    if (length < 5)
        return PASS;
    // Aims two below the trick count, settles for one below if that is the first legal choice, and
    // otherwise keeps the full count. With 13 half tricks the count is 6, so over 2S a six-card
    // heart suit first gets level 4 and is then capped to 3H.
    if (BID(level - 2, suit) < m_lowestLegalBid) {
        if (BID(level - 1, suit) >= m_lowestLegalBid)
            --level;
    } else {
        level -= 2;
    }
    if (length < 7) {
        level = std::min(level, length == 6 || m_hcp >= 18 ? 3 : 2);
    } else {
        level = std::min(level, 5);
        // Game in a major is enough, so level five is kept only when four is no longer legal.
        if (suit >= HEARTS && level == 5 && BID(4, suit) >= m_lowestLegalBid)
            level = 4;
    }
    // A minimum bid still needs something behind it: 6 points with a six-card suit make 12 and
    // pass, unless the longest suit is worth at least four and a half tricks.
    if (level == mCheapestLevel(suit) && m_hcp + m_longestLength < 13 && m_playingTricksX2BySuit[longest] < 9)
        return PASS;
    // The length caps above can leave the level under the lowest legal bid.
    if (BID(level, suit) < m_lowestLegalBid)
        return PASS;
    if (m_callBack1 == PASS)
        return mCheapest(suit);
    // With three of the minor still legal, stopping there keeps 3NT available.
    if (level == 4 && suit <= DIAMONDS && mCheapest(suit) < BID(3, NOTRUMP))
        --level;
    // A suit not promised before is introduced without a jump when the hand has 11 points or more.
    if (m_ownShownLengths[suit].m_min == 0 && BID(level, suit) < BID(4, HEARTS) && m_hcp >= 11)
        return mCheapest(suit);
    return BID(level, suit);
}

bool CSoloFlowchart::mOrvikPassoutCheckTest(const CChartContext&)
{
    // Partner and the right opponent have both passed, so another pass would end the auction with
    // the opponents' bid standing.
    return m_callBack2 == PASS && m_callBack1 == PASS && !m_weMadeLastBid;
}

bool CSoloFlowchart::mOrvikPassoutTest(const CChartContext&)
{
    return m_lowestLegalBids[NOTRUMP] <= BID(2, NOTRUMP);
}

// Reopening in the pass-out seat below 2NT.
TCall CSoloFlowchart::mOrvikPassoutTwoLevel(const CChartContext&)
{
    const TSuit longest = m_longestSuit;
    // A six-card suit is worth bidding only while the own calls have promised fewer than six cards
    // in it.
    if (m_longestLength >= 6 && m_ownShownLengths[longest].m_min < 6)
        return mCheapest(longest);
    // The left opponent's strain, or -1 if his call was not a bid. It must be checked before it is
    // used as a suit index.
    const TStrain left = IsBid(m_callBack3) ? BID_STRAIN(m_callBack3) : -1;
    if (m_longestLength == 5) {
        if (mIsUnbid(longest))
            return mCheapest(longest);
        TSuit four = -1;
        for (TSuit s = CLUBS; s <= SPADES && four < 0; ++s)
            if (mIsUnbid(s) && m_suitLengths[s] == 4)
                four = s;
        if (four < 0)
            return PASS;
        const TCall cheapest = mCheapest(four);
        if (cheapest <= BID(1, SPADES))
            return cheapest;
        if (four < longest && cheapest <= BID(2, SPADES)) {
            // Over his 1NT type of overcall of the own opening, the second suit is bid only with a
            // singleton or void.
            if (left == NOTRUMP && m_callCodeBack4 == MC_OPENING_BID)
                return m_shortestLength <= 1 ? cheapest : PASS;
            return cheapest;
        }
        if (left >= CLUBS && left <= SPADES && m_suitLengths[left] <= 1) {
            // The suits are numbered 0 to 3 and add up to 6, so subtracting three of them leaves
            // the fourth: diamonds 1, hearts 2 and clubs 0 give spades 3. The clamp keeps the
            // index in range if the three are not all different.
            const TSuit fourth = std::clamp(6 - longest - four - left, 0, 3);
            if (mIsUnbid(fourth))
                return DOUBLE;
        }
        return PASS;
    }
    if (m_longestLength == 4) {
        if (left == NOTRUMP)
            return PASS;
        const int unbid = mUnbidCount();
        // A double needs at most two cards in the opponent's suit. With two unbid suits partner
        // must find four cards in each, with three unbid suits three in each.
        if (left >= 0 && m_suitLengths[left] <= 2) {
            if (unbid == 2)
                return mUnbidSuitsHold(4) ? DOUBLE : PASS;
            if (unbid == 3)
                return mUnbidSuitsHold(3) ? DOUBLE : PASS;
        }
    }
    return PASS;
}

// A competitive double after the own call: shortness in the opponents'
// suit, extra values and room for partner in the unbid suits.
bool CSoloFlowchart::mDoubleOrPassTest(const CChartContext&)
{
    const TStrain last = mLastBidStrain();
    if (m_lastBid >= BID(3, HEARTS) || last == NOTRUMP || last < 0 ||
        m_totalPoints <= m_ownShownPoints.m_min + 2)
        return false;
    // At most a singleton in the last bid suit is allowed.
    if (m_suitLengths[last] >= 2)
        return false;
    const int unbid = mUnbidCount();
    if (unbid == 3) {
        if (last == CLUBS)
            return mUnbidSuitsHold(3);
        if (last == DIAMONDS)
            return m_suitLengths[SPADES] >= 4 && m_suitLengths[HEARTS] >= 4;
        return false;
    }
    if (unbid == 2) {
        // Takes the strain shown by the first own bid, which need not be the strain named in it,
        // and looks no further.
        TStrain own = -1;
        for (int i = mFirstOwnPosition(); i < m_numberOfCalls; i += 4) {
            if (IsBid(m_auction[i])) {
                own = m_callMeanings[i].mGetSingleShownStrain();
                break;
            }
        }
        if (own < CLUBS || own > SPADES)
            return false;
        if (!mUnbidSuitsHold(3))
            return false;
        // The own suit must not rank below the last one: with hearts shown, partner can still
        // return to 2H over 2D, whereas clubs would cost another level.
        return own >= last;
    }
    return false;
}

bool CSoloFlowchart::mPassed1Test(const CChartContext&)
{
    return m_callBack1 == PASS && m_lastBid <= BID(2, HEARTS) && m_lastBid != BID(1, NOTRUMP);
}

// The delayed takeout double: both majors after two passes, or every
// unbid suit at the two level.
bool CSoloFlowchart::mPassed2Test(const CChartContext&)
{
    // Both majors with 10 points suffice here whatever the minors look like. A weaker hand falls
    // through, but cannot meet the 11 points required at the end.
    if (mIsUnbid(HEARTS) && mIsUnbid(SPADES) && m_callBack1 == PASS && m_callBack2 == PASS) {
        if (m_suitLengths[HEARTS] < 4 || mCheapest(HEARTS) > BID(2, NOTRUMP) || m_suitLengths[SPADES] < 4 ||
            mCheapest(SPADES) > BID(2, NOTRUMP))
            return false;
        if (m_totalPoints >= 10)
            return true;
    }
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mIsUnbid(s) && (m_suitLengths[s] < 4 || mCheapest(s) > BID(2, NOTRUMP)))
            return false;
    // With no unbid suit the loop has nothing to reject, so the count has to be checked
    // separately.
    return mUnbidCount() >= 2 && m_totalPoints >= 11;
}

bool CSoloFlowchart::mPassed3Test(const CChartContext&)
{
    // 7NT is the highest bid, so as a limit it excludes nothing.
    return mUnbidSuitUpTo(6, BID(7, NOTRUMP));
}

bool CSoloFlowchart::mOrvikPassed4Test(const CChartContext&)
{
    // 1NT must still be legal. Shape carries the call, which is why three total points are enough
    // beside a singleton or void.
    return mSystem().mIsSandwichNotrumpOn() && m_lowestLegalBid <= BID(1, NOTRUMP) && mUnbidSuitsHold(4) &&
           mUnbidCount() >= 2 && m_totalPoints >= 3 && m_shortestLength <= 1;
}

bool CSoloFlowchart::mOrvikPassed5Test(const CChartContext&)
{
    return mSystem().mIsForumDTwoSuiters() && mIsForumDTwoSuiter(true);
}

bool CSoloFlowchart::mBalancing1Test(const CChartContext&)
{
    const TStrain last = mLastBidStrain();
    return last >= CLUBS && last <= SPADES && m_suitLengths[last] >= 4;
}

bool CSoloFlowchart::mBalancing2Test(const CChartContext&)
{
    return m_totalPoints >= 9;
}

bool CSoloFlowchart::mBalancing3Test(const CChartContext&)
{
    // The length and the 2S limit match those in mFiveCardBalance, which makes the bid.
    return mUnbidSuitUpTo(5, BID(2, SPADES));
}

bool CSoloFlowchart::mBalancing4Test(const CChartContext&)
{
    if (!mUnbidSuitsHold(3) || mUnbidCount() < 2)
        return false;
    // Unbid minors may have three cards, but an unbid major needs four.
    for (TSuit s = HEARTS; s <= SPADES; ++s)
        if (mIsUnbid(s) && m_suitLengths[s] < 4)
            return false;
    return true;
}

bool CSoloFlowchart::mBalancingCheckUnusual2NTTest(const CChartContext&)
{
    if (!mSystem().mIsLaMajeure() || (m_weVulnerable && m_totalPoints < 12) || m_totalPoints < 9)
        return false;
    if (m_lowestLegalBids[NOTRUMP] > BID(2, NOTRUMP))
        return false;
    int fiveCardSuits = 0;
    // The two lowest unbid suits must both have five cards, and the loop stops once they do. If
    // only spades have been bid, clubs and diamonds decide and hearts are never examined.
    for (TSuit s = CLUBS; s <= SPADES && fiveCardSuits < 2; ++s) {
        if (!mIsUnbid(s))
            continue;
        if (m_suitLengths[s] < 5)
            return false;
        ++fiveCardSuits;
    }
    return fiveCardSuits == 2;
}

TCall CSoloFlowchart::mFiveCardBalance(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mIsUnbid(s) && m_suitLengths[s] >= 5 && mCheapest(s) <= BID(2, SPADES))
            return mCheapest(s);
    return PASS;
}

// After the own strong 2C: notrump with a balanced hand, a long suit or a
// major, or a double of the opponents' interference.
TCall CSoloFlowchart::mAlreadyBid2C(const CChartContext&)
{
    const TSuit major = m_longerMajor;
    const TSuit longest = m_longestSuit;
    const TCall notrump = mCheapest(NOTRUMP);
    // A five-card major counts as shape only while it can be bid no higher than 3NT; otherwise the
    // hand is treated as balanced.
    const bool shape = m_shortestLength <= 1 || m_longestLength >= 6 ||
                       (m_longerMajorLength >= 5 && mCheapest(major) <= BID(3, NOTRUMP));
    if (!shape)
        return notrump <= BID(3, NOTRUMP) ? notrump : DOUBLE;
    if (m_longestLength >= 6 && mIsUnbid(longest) && mCheapest(major) < BID(4, NOTRUMP)) {
        // A long major is bid directly. A long minor first gives way to a five-card major, then to
        // notrump below 3NT.
        if (longest >= HEARTS)
            return mCheapest(longest);
        if (m_longerMajorLength >= 5)
            return mCheapest(major);
        if (notrump < BID(3, NOTRUMP))
            return notrump;
        return mCheapest(longest);
    }
    const TStrain last = mLastBidStrain();
    if (last == NOTRUMP)
        return DOUBLE;
    // Four cards or five high-card points in the last bid suit are enough to defend against it
    // doubled.
    if (last >= CLUBS && (m_suitLengths[last] >= 4 || m_hcpBySuit[last] >= 5))
        return DOUBLE;
    if (m_longestLength <= 5)
        return DOUBLE;
    // Only a hand with six or more cards in a suit gets this far.
    return mCheapest(longest);
}
