/*
 * Sorts the hands after a direct double by a fixed order of questions, in which each test sees
 * only what the earlier ones let through. High contests, notrump or two-suited doubles and
 * responsive doubles leave first; then partner's systematic answers are split into penalty pass,
 * invitational jump and cue bid; what remains is divided by our strength and by whether the
 * opponents interfered. The leaves often repeat a search made by their test, so the two must be
 * kept in step. Nothing here writes to the chart's state.
 */
#include "flowcharts/DblRebid/DblRebid.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/frame/CallKinds.h"

// The rebids after a direct take-out double of a one-suited opponent: the
// answers to partner's penalty pass, invitational jump and cue bid, then
// the free rebids by strength when partner answered simply or the
// left-hand opponent bid. Under these nodes the doubled strain is a suit.

namespace {

constexpr TSuit kMajors[] = {HEARTS, SPADES};
constexpr TSuit kMinors[] = {CLUBS, DIAMONDS};

} // namespace

// Partner's own bid of four hearts or higher does not count as a contest; the walk goes on, and
// the later nodes deal with it.
bool CDblRebidFlowchart::mOrvikRootTest(const CChartContext&)
{
    return m_lastBid >= FOUR_HEARTS && m_wouldBeDeclarer != m_partner;
}

// A yes goes back to the general rebids. This is what guarantees the nodes below a single doubled
// suit, which they use for cue bids.
bool CDblRebidFlowchart::mOrvikRoot2Test(const CChartContext&)
{
    return m_doubledStrain == NOTRUMP || !m_opponentsOneSuit ||
           (mOurs().mIsResponsiveDoublesOn() && m_callBack2 == DOUBLE);
}

// The meaning codes are tested first, so a cue bid or invitational advance counts even when the
// left-hand opponent did not pass. Two passes after our double are a penalty pass whatever code
// they carry. A jump without a code counts only over a pass.
bool CDblRebidFlowchart::mOrvikRoot3Test(const CChartContext&)
{
    const int code = m_callCodeBack2;
    if (code == MC_INVITATIONAL_ADVANCE || code == MC_OPPONENTS_SUIT_CUEBID || code == MC_PENALTY_PASS)
        return true;
    if (m_callBack3 == PASS && m_callBack2 == PASS)
        return true;
    if (m_callBack3 != PASS)
        return false;
    return mPartnerJumped();
}

// Has to be asked before the jump and the cue bid, as it takes out both kinds of penalty pass that
// mOrvikRoot3Test lets in.
bool CDblRebidFlowchart::mOrvikSystematicTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_PENALTY_PASS || (m_callBack3 == PASS && m_callBack2 == PASS);
}

// With penalty passes and jumps taken out, what is left for the other branch is the cue bid.
bool CDblRebidFlowchart::mOrvikSystematic2Test(const CChartContext&)
{
    return (m_callBack3 == PASS && mPartnerJumped()) || m_callCodeBack2 == MC_INVITATIONAL_ADVANCE;
}

bool CDblRebidFlowchart::mOrvikInvitationalJumpTest(const CChartContext&)
{
    return IsNotrumpBid(m_callBack2);
}

bool CDblRebidFlowchart::mOrvikInvitationalSuitTest(const CChartContext&)
{
    return IsBid(m_callBack1);
}

// The partnership minimum is the length the two hands are known to hold together, so 8 is an
// assured fit and not merely a possible one.
bool CDblRebidFlowchart::mOrvikInvitationalSuit2Test(const CChartContext&)
{
    return m_partnershipLengths[HEARTS].m_min >= 8 || m_partnershipLengths[SPADES].m_min >= 8;
}

bool CDblRebidFlowchart::mOrvikInvitationalSuit3Test(const CChartContext&)
{
    return IsSuitBid(m_callBack2) && m_suitLengths[StrainOf(m_callBack2)] <= 2;
}

bool CDblRebidFlowchart::mOrvikInvitationalSuit3bTest(const CChartContext&)
{
    return m_totalPoints >= 19 && mCheapestBelow(m_doubledStrain, FOUR_HEARTS);
}

// Asked after the major fit, no-fit and cue bid questions, which is why the leaf for a major fit
// has its own pass at 13 points.
bool CDblRebidFlowchart::mOrvikInvitationalSuit3cTest(const CChartContext&)
{
    return m_totalPoints <= 13;
}

bool CDblRebidFlowchart::mOrvikInvitationalSuit4Test(const CChartContext&)
{
    return m_partnershipLengths[CLUBS].m_min >= 8 || m_partnershipLengths[DIAMONDS].m_min >= 8;
}

// The leaf makes the same search with the same arguments, so it finds the suit that made this test
// true, hearts before spades.
bool CDblRebidFlowchart::mOrvikPartnerCueBidTest(const CChartContext&)
{
    return mFirstFreeSuit({HEARTS, SPADES}, 4) != 5;
}

bool CDblRebidFlowchart::mOrvikPartnerCueBid2Test(const CChartContext&)
{
    return mFirstFreeSuit({CLUBS, DIAMONDS}, 5) != 5;
}

bool CDblRebidFlowchart::mOrvikPartnerCueBid3Test(const CChartContext&)
{
    return mCheapestAtMost(NOTRUMP, THREE_NOTRUMP) && mOpponentsSuitsStopped(2);
}

// If the right-hand opponent acted, partner will have another turn and we may pass. After a pass
// on our right our own pass could end the auction in the cue bid, so a bid must be found.
bool CDblRebidFlowchart::mOrvikPartnerCueBid4Test(const CChartContext&)
{
    return m_callBack1 != PASS;
}

// Tries the penalty double first, then a long suit, then notrump. An escape to notrump is doubled
// on any hand, an escape to a suit with five cards in it.
TCall CDblRebidFlowchart::mOrvikPenaltyPass(const CChartContext&)
{
    const TStrain rescue = StrainOf(m_callBack1);
    if (rescue == NOTRUMP)
        return DOUBLE;
    if (rescue <= SPADES && m_suitLengths[rescue] >= 5)
        return DOUBLE;
    // With 18 points the long suit is bid one level higher than necessary, as long as that stays
    // within 5S; the five-card major below stops at 4S.
    if (m_longestLength >= 6 && m_unbidSuits[m_longestSuit]) {
        const TCall cheapest = mCheapest(m_longestSuit);
        return m_totalPoints >= 18 && cheapest + 16 <= FIVE_SPADES ? cheapest + 16 : cheapest;
    }
    if (m_longerMajorLength >= 5 && m_unbidSuits[m_longerMajor]) {
        const TCall cheapest = mCheapest(m_longerMajor);
        return m_totalPoints >= 18 && cheapest + 16 <= FOUR_SPADES ? cheapest + 16 : cheapest;
    }
    // The check against spades must come first, since the last call may name no suit and the
    // strain is then no index into the stoppers.
    if (rescue > SPADES || m_hcp < 15 || m_stoppers[rescue] < 2)
        return PASS;
    const TCall notrump = mLowestNotrump();
    if (m_hcp < 18)
        return notrump;
    return notrump + 16 <= THREE_NOTRUMP ? notrump + 16 : PASS;
}

// Partner invited in notrump. If partner would no longer be declarer, the opponents have bid over
// it and are doubled.
TCall CDblRebidFlowchart::mOrvikInvitationalNT(const CChartContext&)
{
    if (m_wouldBeDeclarer != m_partner)
        return DOUBLE;
    const TSuit longest = m_longestSuit;
    const bool major = IsMajor(longest);
    // Game in a six-card suit takes 24 combined points for a major and 25 for a minor. With less
    // the suit is bid below 3NT, and if that is impossible the hand falls through to the checks
    // below.
    if (m_longestLength >= 6 && m_unbidSuits[longest]) {
        if (major && m_partnershipPoints.m_min >= 24)
            return BID(4, longest);
        if (!major && m_partnershipPoints.m_min >= 25)
            return BID(5, longest);
        if (mCheapestBelow(longest, THREE_NOTRUMP))
            return mCheapest(longest);
    }
    // A five-card suit is preferred to notrump only beside a singleton or void.
    if (m_longestLength >= 5 && m_unbidSuits[longest] && m_shortestLength <= 1) {
        if (major && m_partnershipPoints.m_min >= 24)
            return BID(4, longest);
        if (mCheapestBelow(longest, THREE_NOTRUMP))
            return mCheapest(longest);
    }
    // The notrump game is decided by high cards alone, not by the points with distribution used
    // above.
    return m_partnershipHcp.m_min >= 24 ? THREE_NOTRUMP : PASS;
}

// mOrvikInvitationalSuit2Test has assured an eight-card fit in a major, so with enough points the
// loop finds one, hearts first. The minimum is checked before slam values, so 13 points pass
// whatever partner has shown.
TCall CDblRebidFlowchart::mOrvikInvitationalSuitMajorFit(const CChartContext&)
{
    if (m_totalPoints <= 13)
        return PASS;
    if (m_partnershipPoints.m_min >= 30)
        return FOUR_NOTRUMP;
    for (TSuit major : kMajors)
        if (m_partnershipLengths[major].m_min >= 8)
            return BID(4, major);
    return PASS;
}

// For 3NT each suit the opponents bid must be stopped to grade 2 and other suits partner has not
// bid to grade 1. Partner's own suits are left to partner.
TCall CDblRebidFlowchart::mOrvikInvitationalNoFit(const CChartContext&)
{
    bool stopped = true;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_opponentBidSuits[s] && m_stoppers[s] < 2)
            stopped = false;
        else if (!m_partnerBidSuits[s] && m_stoppers[s] < 1)
            stopped = false;
    }
    if (m_longestLength <= 5 && stopped)
        return THREE_NOTRUMP;
    // If the longest suit was already bid, the next choice is an unbid five-card suit, searched
    // from spades down, and notrump comes last.
    if (m_unbidSuits[m_longestSuit])
        return mCheapest(m_longestSuit);
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (mUnbidWith(s, 5))
            return mCheapest(s);
    return mLowestNotrump();
}

TCall CDblRebidFlowchart::mOrvikInvitationalSuitCueBid(const CChartContext&)
{
    return mCheapest(m_doubledStrain);
}

TCall CDblRebidFlowchart::mOrvikInvitationalSuitMinorFit(const CChartContext&)
{
    if (m_partnershipPoints.m_min >= 30)
        return FOUR_NOTRUMP;
    // Diamonds win when both minors have an eight-card fit; the test above assures at least one of
    // them.
    const TSuit fit = m_partnershipLengths[DIAMONDS].m_min >= 8 ? DIAMONDS : CLUBS;
    // Nine trumps with a singleton or void settle for the minor game at once. Without them a
    // four-card major that can be bid below 3NT is shown first.
    if (m_partnershipLengths[fit].m_min >= 9 && m_shortestLength <= 1)
        return BID(5, fit);
    const TStrain major = mFirstFreeSuit({HEARTS, SPADES}, 4);
    return major != 5 ? mCheapest(major) : BID(5, fit);
}

// Reached with more than 13 points and no assured eight-card fit. The order is 3NT, a four-card
// major, a seven-card major fit, the cue bid, and last the minor game.
TCall CDblRebidFlowchart::mOrvikInvitationalSuit5(const CChartContext&)
{
    const TStrain partners = StrainOf(m_callBack2);
    bool stopped = true;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_opponentBidSuits[s] && m_stoppers[s] < 2)
            stopped = false;
        else if (s != partners && m_stoppers[s] < 1)
            stopped = false;
    }
    if (stopped)
        return THREE_NOTRUMP;
    const TStrain major = mFirstFreeSuit({HEARTS, SPADES}, 4);
    if (major != 5)
        return mCheapest(major);
    // Partner's strain serves as an index below, so a strain beyond the suits has to leave here.
    if (partners > SPADES)
        return PASS;
    if (IsMajor(partners) && m_partnershipLengths[partners].m_min >= 7)
        return BID(4, partners);
    if (mCheapestBelow(m_doubledStrain, THREE_NOTRUMP))
        return mCheapest(m_doubledStrain);
    // Five of partner's minor needs three cards from us and four shown by partner, that is, at
    // least seven trumps together.
    if (IsMajor(partners) || m_suitLengths[partners] < 3 || m_partnerShownLengths[partners].m_min < 4)
        return PASS;
    return BID(5, partners);
}

// The longer major is only a fallback; after a yes from mOrvikPartnerCueBidTest the search
// succeeds.
TCall CDblRebidFlowchart::mOrvikPartnerCueBidFourCardMajor(const CChartContext&)
{
    const TStrain major = mFirstFreeSuit({HEARTS, SPADES}, 4);
    return mCheapest(major != 5 ? major : m_longerMajor);
}

TCall CDblRebidFlowchart::mOrvikPartnerCueBidFiveCardMinor(const CChartContext&)
{
    const TStrain minor = mFirstFreeSuit({CLUBS, DIAMONDS}, 5);
    return mCheapest(minor != 5 ? minor : m_longestSuit);
}

TCall CDblRebidFlowchart::mOrvikCheapestNTBid(const CChartContext&)
{
    return mLowestNotrump();
}

// A major of four cards can still turn up here only if its cheapest bid was not below 3NT, because
// mOrvikPartnerCueBidTest has taken the others.
TCall CDblRebidFlowchart::mOrvikPartnerCueBid5(const CChartContext&)
{
    const TStrain minor = mFirstFreeSuit({CLUBS, DIAMONDS}, 4);
    if (minor != 5)
        return mCheapest(minor);
    // A major at any level.
    for (TSuit major : kMajors)
        if (!m_opponentBidSuits[major] && m_suitLengths[major] >= 4)
            return mCheapest(major);
    return mCheapest(m_longestSuit);
}

// Comes before the strength tests, so a hand of 18 points also runs from the redouble by way of
// the same leaf as in the general rebids.
bool CDblRebidFlowchart::mOrvik2Test(const CChartContext&)
{
    return m_callBack3 == REDOUBLE && m_callBack2 == PASS && m_callBack1 == PASS;
}

bool CDblRebidFlowchart::mOrvik3Test(const CChartContext&)
{
    return m_totalPoints >= kBigHandPoints || m_hcp >= kBigHandHcp;
}

// An eight-card fit is not enough by itself: partner's last call must have been in that major,
// since the leaf takes the suit from it.
bool CDblRebidFlowchart::mOrvikBigHandTest(const CChartContext&)
{
    for (TSuit major : kMajors)
        if (m_partnershipLengths[major].m_min >= 8 && IsBidIn(m_callBack2, major) &&
            m_partnerShownLengths[major].m_min > 0)
            return true;
    return false;
}

// May the strong hand rebid notrump: the opponents' suits held, no
// five-card unbid major, no shortness beside partner's strain, no long
// suit to bid.
bool CDblRebidFlowchart::mOrvikBigHand2Test(const CChartContext&)
{
    for (TSuit v = CLUBS; v <= SPADES; ++v) {
        // Partner's notrump bid waives the stopper checks. Otherwise the doubled suit needs grade
        // 2 and another suit of theirs grade 1.
        if (m_opponentBidSuits[v] && !IsNotrumpBid(m_callBack2)) {
            if (v == m_doubledStrain && m_stoppers[v] < 2)
                return false;
            if (m_stoppers[v] < 1)
                return false;
        }
        if (IsMajor(v) && mUnbidWith(v, 5))
            return false;
        // A singleton is accepted only in the suit partner bid, and the check is skipped if
        // partner made no bid. After partner's hearts a singleton heart passes and a singleton
        // club does not.
        if (m_suitLengths[v] < 2 && IsBid(m_callBack2) && StrainOf(m_callBack2) != v)
            return false;
    }
    return !(m_longestLength >= 6 && m_unbidSuits[m_longestSuit]);
}

// Stronger hands have already branched off at mOrvik3Test, so there is no extra strength to show
// opposite game or a preempt.
bool CDblRebidFlowchart::mOrvik4Test(const CChartContext&)
{
    return (IsBid(m_callBack2) && m_callBack2 >= FOUR_HEARTS) || m_callCodeBack2 == MC_PREEMPTIVE_ADVANCE;
}

bool CDblRebidFlowchart::mOrvik5Test(const CChartContext&)
{
    return IsBid(m_callBack1) || m_callBack2 == PASS;
}

bool CDblRebidFlowchart::mOrvikInterferenceTest(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_partnershipLengths[s].m_min >= (IsMinor(s) ? 9 : 8))
            return true;
    return false;
}

TCall CDblRebidFlowchart::mOrvikBigHandMajorFit(const CChartContext&)
{
    const TSuit s = StrainOf(m_callBack2);
    const TCall cheapest = mCheapest(s);
    const int partnerLow = m_partnerShownPoints.m_min;
    if (m_partnershipPoints.m_min >= 31)
        return FOUR_NOTRUMP;
    // Once the auction has reached four hearts, going on depends on partner: fewer than 8 points
    // shown mean a pass, and with 8 the hand bids 4NT while that is still available.
    if (partnerLow < 8 && m_lastBid >= FOUR_HEARTS)
        return PASS;
    if (m_lastBid >= FOUR_HEARTS && m_lowestLegalBid <= FOUR_NOTRUMP)
        return FOUR_NOTRUMP;
    // If partner answered 1S and the right-hand opponent passed, the cheapest raise is 2S. Up to
    // 19 points bid it and 20 or more bid 3S, while 6 points shown by partner lead straight to 4S.
    if (m_callBack1 == PASS) {
        if (partnerLow >= 6)
            return BID(4, s);
        if (m_totalPoints <= 19)
            return cheapest;
        return cheapest + 16 < FOUR_HEARTS ? cheapest + 16 : BID(4, s);
    }
    return partnerLow < 6 && cheapest + 16 < FOUR_HEARTS ? cheapest + 16 : BID(4, s);
}

// The cheapest legal notrump selects the scale. From 1NT, up to 20 HCP bid one, 21 to 23 two and
// 24 three; from 2NT, 21 are enough for 3NT. If only 3NT is left, it takes 23 HCP shown by both
// hands together.
TCall CDblRebidFlowchart::mOrvikBigHandNT(const CChartContext&)
{
    if (m_wouldBeDeclarer != m_partner && IsNotrumpBid(m_lastBid))
        return DOUBLE;
    const TCall notrump = mLowestNotrump();
    if (notrump == THREE_NOTRUMP)
        return m_partnershipHcp.m_min >= 23 ? THREE_NOTRUMP : PASS;
    if (notrump == TWO_NOTRUMP)
        return m_hcp <= 20 ? TWO_NOTRUMP : THREE_NOTRUMP;
    if (notrump == ONE_NOTRUMP)
        return m_hcp <= 20 ? ONE_NOTRUMP : m_hcp <= 23 ? TWO_NOTRUMP : THREE_NOTRUMP;
    return m_doubleLegal ? DOUBLE : PASS;
}

TCall CDblRebidFlowchart::mOrvikBigHand3(const CChartContext&)
{
    if (m_wouldBeDeclarer == m_partner && (m_lastBid == THREE_NOTRUMP || m_lastBid >= FOUR_HEARTS))
        return PASS;
    const TSuit longest = m_longestSuit;
    const bool longestUnbid = m_unbidSuits[longest];
    const TCall doubleOrPass = m_doubleLegal ? DOUBLE : PASS;
    // From 22 points on, the order puts a cheap cue bid first, because it leaves the most room;
    // games in our own long suits follow. This block returns on every path, so the code after it
    // deals with 21 points or fewer.
    if (m_totalPoints >= 22) {
        if (mCheapestAtMost(m_doubledStrain, THREE_DIAMONDS))
            return mCheapest(m_doubledStrain);
        if (mUnbidWith(m_longerMajor, 5))
            return BID(4, m_longerMajor);
        if (m_longestLength >= 6 && longestUnbid)
            return BID(5, longest);
        // Five cards in a suit the opponents bid cannot be offered as trumps, so they count
        // towards notrump instead.
        if (m_longestLength >= 5 && m_opponentBidSuits[longest] && m_lowestLegalBid <= THREE_NOTRUMP)
            return THREE_NOTRUMP;
        if (!mCheapestAtMost(longest, THREE_NOTRUMP) && m_callBack2 == PASS)
            return PASS;
        if (mCheapestAtMost(m_doubledStrain, FOUR_DIAMONDS))
            return mCheapest(m_doubledStrain);
        if (m_longestLength >= 5 && longestUnbid)
            return BID(5, longest);
        return doubleOrPass;
    }
    if (mUnbidWith(m_longerMajor, 5) && mCheapestAtMost(m_longerMajor, FOUR_SPADES))
        return mCheapest(m_longerMajor);
    if (IsMinor(longest) && longestUnbid && m_longestLength >= 6 && mCheapestAtMost(longest, FIVE_SPADES))
        return mCheapest(longest);
    TStrain fit = 5;
    // The later match overwrites the earlier one, so diamonds are preferred to clubs when both
    // minors fit.
    for (TSuit minor : kMinors)
        if (m_partnershipLengths[minor].m_min >= 8 && m_partnerShownLengths[minor].m_min > 0)
            fit = minor;
    if (fit != 5) {
        const TCall cheapest = mCheapest(fit);
        if (m_callBack1 == PASS)
            return mCheapestAtMost(fit, FIVE_SPADES) ? cheapest : doubleOrPass;
        // After a call on our right the fit is jumped: 3C becomes 4C, but from 4C the jump would
        // pass 4D, so the minor game is bid directly.
        return IsBid(cheapest) && cheapest + 16 <= FOUR_DIAMONDS ? cheapest + 16 : BID(5, fit);
    }
    if (m_lastBid >= FOUR_HEARTS)
        return doubleOrPass;
    if (IsMinor(longest) && longestUnbid && m_longestLength >= 5 && mCheapestAtMost(longest, FIVE_SPADES) &&
        m_totalPoints >= 20)
        return mCheapest(longest);
    // Below this point only 20 or 21 points remain.
    if (m_totalPoints < 20)
        return PASS;
    if (mCheapestAtMost(m_doubledStrain, THREE_DIAMONDS))
        return mCheapest(m_doubledStrain);
    if (m_longestLength >= 5 && m_opponentBidSuits[longest] && mCheapestAtMost(NOTRUMP, THREE_NOTRUMP))
        return THREE_NOTRUMP;
    if (mCheapestAtMost(m_doubledStrain, FOUR_DIAMONDS))
        return mCheapest(m_doubledStrain);
    return doubleOrPass;
}

// The search goes from the better fit to the weaker: nine cards in a major, then nine in a minor,
// then eight in either order of rank only with a singleton, a void or 15 points. An eight-card
// spade fit on a balanced 14 therefore passes, although mOrvikInterferenceTest said yes.
TCall CDblRebidFlowchart::mOrvikInterferenceFit(const CChartContext&)
{
    auto firstFit = [&](const TSuit(&suits)[2], int length) -> TStrain {
        for (TSuit s : suits)
            if (m_partnershipLengths[s].m_min >= length && mCheapestBelow(s, THREE_NOTRUMP))
                return s;
        return 5;
    };
    TStrain fit = firstFit(kMajors, 9);
    if (fit == 5)
        fit = firstFit(kMinors, 9);
    if (fit == 5 && (m_shortestLength < 2 || m_totalPoints >= 15)) {
        fit = firstFit(kMajors, 8);
        if (fit == 5)
            fit = firstFit(kMinors, 8);
    }
    return fit != 5 ? mCheapest(fit) : PASS;
}

TCall CDblRebidFlowchart::mOrvikInterference2(const CChartContext&)
{
    const TSuit longest = m_longestSuit;
    if (m_longestLength >= 5 && m_unbidSuits[longest] && mCheapestBelow(longest, THREE_NOTRUMP) && m_hcp >= 15 &&
        m_totalPoints >= 17)
        return mCheapest(longest);

    // The suits the double asked for: those the opponents did not show
    // before it.
    bool candidate[4] = {true, true, true, true};
    // Call numbers equal to the current count modulo 4 are our own, and those of the other parity
    // are the opponents'. With five calls made, call 1 is ours and call 0 an opponent's. The scan
    // stops at our first double, so suits they showed later remain candidates.
    for (int i = 0; i < m_numberOfCalls; ++i) {
        if (i % 4 == m_numberOfCalls % 4 && m_auction[i] == DOUBLE)
            break;
        if (i % 2 != m_numberOfCalls % 2) {
            const TStrain shown = m_callMeanings[i].mGetSingleShownStrain();
            if (shown <= SPADES)
                candidate[shown] = false;
        }
    }
    int suits = 0;
    int total = 0;
    int unbid = 0;
    bool fit = true;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (candidate[s]) {
            const TCall cheapest = mCheapest(s);
            // Each suit the double asked for must hold four cards and still be biddable by 3NT, or
            // the second double is off.
            if (m_suitLengths[s] < 4 || !IsBid(cheapest) || cheapest > THREE_NOTRUMP) {
                fit = false;
                break;
            }
            ++suits;
            total += m_suitLengths[s];
        }
        if (m_unbidSuits[s])
            ++unbid;
    }
    // Equal counts mean that no asked-for suit has been bid since. After a double of hearts and a
    // raise, 4-4-4 in the other suits gives 3 and 3 and doubles again; had spades been bid, only
    // two would be unbid. With just two such suits they must hold nine cards.
    if (m_hcp >= 13 && m_lastBid <= THREE_DIAMONDS && fit && unbid == suits &&
        (suits == 3 || (suits == 2 && total >= 9)))
        return DOUBLE;
    // After passes by partner and the right-hand opponent, our pass would end the auction, so
    // lighter action from 11 HCP is considered only there.
    if (m_callBack2 != PASS || m_callBack1 != PASS || m_hcp < 11)
        return PASS;
    if (m_longestLength >= 5 && m_unbidSuits[longest] && mCheapestAtMost(longest, THREE_SPADES))
        return mCheapest(longest);
    if (m_lastBid <= TWO_HEARTS && unbid == suits && IsSuitBid(m_lastBid) &&
        m_suitLengths[StrainOf(m_lastBid)] < 2)
        return DOUBLE;
    return PASS;
}

TCall CDblRebidFlowchart::mOrvik6(const CChartContext&)
{
    // Reaching 17 points is enough. Exactly 16 needs a singleton or void and, by the next check,
    // 15 HCP as well: 16 points with 14 HCP pass even with a singleton.
    if (m_totalPoints < 16 || (m_totalPoints == 16 && m_shortestLength >= 2))
        return PASS;
    if (m_hcp < 15 && m_totalPoints < 17)
        return PASS;
    // Fits are tried from clubs upward, so the lowest eight-card fit is raised when there are two.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_partnershipLengths[s].m_min >= 8)
            return mCheapest(s);
    if (m_longestLength >= 6 && m_unbidSuits[m_longestSuit] && mCheapestBelow(m_longestSuit, THREE_NOTRUMP))
        return mCheapest(m_longestSuit);
    return PASS;
}
