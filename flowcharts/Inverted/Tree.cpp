/*
 * Chooses a call for either partner by following yes/no tests from the root down to a leaf that
 * names the call. mPrepareNodes reads the auction for the suits the side has bid, the guards in
 * the others and the points shown, and the tests and leaves depend on those fields. Penalty
 * doubles are settled first and a slam try already made ends in a pass; after that a jump raise
 * takes the weak branch and a single raise the strong one. Tests and leaves share the stopper,
 * raise and control searches, so a leaf finds the suit that its test found.
 */
#include "flowcharts/Inverted/Inverted.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The tree: a penalty double, slam-level auctions, the raiser's second turn
// after a jump raise, the single raise, later turns after a jump raise.
namespace {

using F = CInvertedFlowchart;

// In a Decision the first node name is taken when the test is true, the second when it is false.
// Several leaves, such as genericBidStopper and genericMinorGame, are reached from both the strong
// and the weak branch, so a change to one affects both. The fixed 2NT and 3NT leaves check nothing
// themselves: each decision leading to them must make sure that the bid is still legal.
constexpr auto kInvertedNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "doubleOrPass", "checkFourthBid",
             "Double them, or leave partner's double in?"),
    Leaf("doubleOrPass", &F::mDoubleOrPass, "Double when legal, else pass"),
    Decision("checkFourthBid", &F::mCheckFourthBidTest, "Pass", "oldCheckFourthBid",
             "A six-level bid or a slam ask already?"),
    CallLeaf("Pass", "Pass"),
    Decision("oldCheckFourthBid", &F::mOldCheckFourthBidTest, "fourthBid", "checkGenericStrong",
             "The raiser's second turn?"),
    Decision("fourthBid", &F::mFourthBidTest, "fourthBidWeak", "genericStrong", "After the jump raise?"),
    Decision("fourthBidWeak", &F::mFourthBidWeakTest, "passOrMinorGame", "fourthBidWeak2",
             "Did opener pass or bid 3NT?"),
    Leaf("passOrMinorGame", &F::mPassOrMinorGame, "Pass"),
    Decision("fourthBidWeak2", &F::mFourthBidWeak2Test, "partnerPreempted", "fourthBidWeak3",
             "Did opener bid the minor again?"),
    Leaf("partnerPreempted", &F::mPartnerPreempted, "Compete in the minor by its length"),
    Decision("fourthBidWeak3", &F::mFourthBidWeak3Test, "OrvikFourthBidWeak", "Pass", "Did opener bid a new suit?"),
    Decision("OrvikFourthBidWeak", &F::mOrvikFourthBidWeakTest, "OrvikFourthBidWeakHaveSupport", "fourthBidWeak4",
             "Four cards in opener's suit?"),
    Leaf("OrvikFourthBidWeakHaveSupport", &F::mOrvikFourthBidWeakHaveSupport, "The cheapest bid in opener's suit"),
    Decision("fourthBidWeak4", &F::mFourthBidWeak4Test, "3NT", "fourthBidWeak5", "The other suits guarded?"),
    CallLeaf("3NT", "3NT"),
    Decision("fourthBidWeak5", &F::mFourthBidWeak5Test, "genericBidStopper", "fourthBidWeak6",
             "A stopper to show below 3NT?"),
    Leaf("genericBidStopper", &F::mGenericBidStopper, "The cheapest stopper, else the minor"),
    Leaf("fourthBidWeak6", &F::mFourthBidWeak6, "Four or five of the minor"),
    Decision("genericStrong", &F::mGenericStrongTest, "checkTemporize", "genericStrong1",
             "An eight-card fit and 32 points together?"),
    Decision("checkTemporize", &F::mCheckTemporizeTest, "temporize", "slamFlowchart",
             "A control to cue bid and a stopper above it?"),
    Leaf("temporize", &F::mTemporize, "Show the stopper above the control, else 4NT"),
    Link<CSlamFlowchart>("slamFlowchart", "The slam chart decides"),
    Decision("genericStrong1", &F::mGenericStrong1Test, "passOrMinorGame", "genericStrong2",
             "Does the side's notrump contract stand?"),
    Decision("genericStrong2", &F::mGenericStrong2Test, "3NT", "genericStrong3",
             "The other suits guarded and 26 points together?"),
    Decision("genericStrong3", &F::mGenericStrong3Test, "2NT", "genericStrong4",
             "The other suits guarded and at most 25 together?"),
    CallLeaf("2NT", "2NT"),
    Decision("genericStrong4", &F::mGenericStrong4Test, "genericMajorGame", "genericStrong5",
             "A major fit and 26 points together?"),
    Leaf("genericMajorGame", &F::mGenericMajorGame, "Four of the major, else five of the minor"),
    Decision("genericStrong5", &F::mGenericStrong5Test, "genericBidStopper", "genericStrong6",
             "A stopper to show below 2NT?"),
    Decision("genericStrong6", &F::mGenericStrong6Test, "genericBidStopper", "genericStrong7",
             "26 points together and a stopper to show below 3NT?"),
    Decision("genericStrong7", &F::mGenericStrong7Test, "genericRaisePartner", "genericStrong8",
             "26 points together and partner's suit to raise?"),
    Leaf("genericRaisePartner", &F::mGenericRaisePartner, "Raise partner's suit, else five of the minor"),
    Decision("genericStrong8", &F::mGenericStrong8Test, "passOrMinorGame", "genericStrong9",
             "Did partner bid 3NT?"),
    Decision("genericStrong9", &F::mGenericStrong9Test, "genericMinorGame", "genericMinorOrPass",
             "Game in the minor?"),
    Leaf("genericMinorGame", &F::mGenericMinorGame, "Five of the minor"),
    Leaf("genericMinorOrPass", &F::mGenericMinorOrPass, "Four or five of the minor, 3NT, or pass"),
    Decision("checkGenericStrong", &F::mCheckGenericStrongTest, "genericStrong", "genericWeak",
             "After the single raise?"),
    Decision("genericWeak", &F::mGenericWeakTest, "3NT", "genericWeak2",
             "The other suits guarded and 26 points together?"),
    Decision("genericWeak2", &F::mGenericWeak2Test, "genericBidStopper", "genericWeak3",
             "Partner bid a new suit, and a stopper to show?"),
    Decision("genericWeak3", &F::mGenericWeak3Test, "passOrMinorGame", "genericWeak4",
             "Does the side's notrump contract stand?"),
    Decision("genericWeak4", &F::mGenericWeak4Test, "genericMinorGame", "pureGenericMinorOrPass",
             "Game in the minor?"),
    Leaf("pureGenericMinorOrPass", &F::mPureGenericMinorOrPass, "Four or five of the minor, 3NT, or pass"),
});

// Lies outside the four suits, so a search result has to be compared with it before it is used as
// an index.
constexpr TSuit kNone = 5;

} // namespace

// constinit has the tree built at compile time, so it cannot depend on the initialisation order of
// other static objects.
constinit const CTreeOf<CInvertedFlowchart> CInvertedFlowchart::kTree{kInvertedNodes};

// The lines below reject by length: an ace guards at any length, a king needs two cards, a queen
// three and a jack four. Unlike mStopper it also accepts five small cards, so x-x-x-x fails and
// x-x-x-x-x passes.
bool CInvertedFlowchart::mGuarded(TSuit suit) const
{
    const int h = m_holdings[suit];
    const int n = m_suitLengths[suit];
    if (!(h & ACE) && n <= 1)
        return false;
    if (!(h & (ACE | KING)) && n <= 2)
        return false;
    if (!(h & (ACE | KING | QUEEN)) && n <= 3)
        return false;
    return (h & (ACE | KING | QUEEN | JACK)) != 0 || n > 4;
}

// Demands a real honour with enough small cards beside it: A, K-x, Q-x-x or J-x-x-x. Length alone
// is not enough, because a bid based on this promises partner a stopper.
bool CInvertedFlowchart::mStopper(TSuit suit) const
{
    const int h = m_holdings[suit];
    const int n = m_suitLengths[suit];
    return (h & ACE) || ((h & (ACE | KING)) && n >= 2) || ((h & (ACE | KING | QUEEN)) && n >= 3) ||
           ((h & (ACE | KING | QUEEN | JACK)) && n >= 4);
}

// Resets its fields before filling them, so nothing from an earlier position carries over.
void CInvertedFlowchart::mPrepareNodes(const CChartContext&)
{
    m_partnerNotrumpOrRedouble = false;
    m_otherSuitsGuarded = true;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        m_ourBidSuits[s] = false;
    // Steps of two from the opening visit only the opening side's calls, the own ones and
    // partner's alike.
    for (int i = m_openingIndex; i < m_numberOfCalls; i += 2) {
        const TCall call = m_auction[i];
        // A bid in a suit marks that suit. A 2NT counts only from the sixth call after the
        // opening, which is the raiser's second turn, so opener's 2NT rebid four calls after the
        // opening is left out. The seat comparison keeps out the player's own 2NT or redouble.
        if (IsBid(call) && BID_STRAIN(call) <= SPADES) {
            m_ourBidSuits[BID_STRAIN(call)] = true;
        } else if (((call == BID(2, NOTRUMP) && i - m_openingIndex >= 6) || call == REDOUBLE) &&
                   (m_dealer + i) % 4 != m_seat) {
            m_partnerNotrumpOrRedouble = true;
        }
    }
    // Has to follow the loop above: a suit that either partner has bid needs no guard here, and
    // m_ourBidSuits is complete only now.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (!m_ourBidSuits[s] && !mGuarded(s))
            m_otherSuitsGuarded = false;
    m_partnershipShownPoints = m_ownShownPoints.m_min + m_partnerShownPoints.m_min;
}

// Yields the suits in rising order of price. If the cheapest legal bid is 2H the order is 2H, 2S,
// 3C, 3D, so the first suit that a search accepts is also its cheapest bid.
TSuit CInvertedFlowchart::mSearchSuit(int step) const
{
    const int k = IsBid(m_lowestLegalBid) ? BID_STRAIN(m_lowestLegalBid) : NOTRUMP;
    return k == NOTRUMP ? step : (k + step) % 4;
}

// The limit itself is excluded: with 3NT as the limit, 3S is the highest bid that can be found.
TSuit CInvertedFlowchart::mStopperSearch(const TCall& limit) const
{
    for (int step = 0; step < 4; ++step) {
        const TSuit s = mSearchSuit(step);
        if (mStopper(s) && !m_ourBidSuits[s] && mLowest(s) < limit)
            return s;
    }
    return kNone;
}

// Needs four cards shown by partner and three in hand, at least seven together, with room to raise
// below 3NT.
bool CInvertedFlowchart::mRaiseSuit(TSuit suit) const
{
    return suit != m_openingStrain && m_suitLengths[suit] >= 3 && mLowest(suit) < BID(3, NOTRUMP) &&
           mPartnerShown(suit) >= 4;
}

TSuit CInvertedFlowchart::mRaiseSearch() const
{
    for (int step = 0; step < 4; ++step)
        if (mRaiseSuit(mSearchSuit(step)))
            return mSearchSuit(step);
    return kNone;
}

// Takes the lowest suit with first-round control, an ace or a void, that is unbid or was bid by
// the opponents. Only this one suit is returned, even when a higher suit has a control too.
TSuit CInvertedFlowchart::mControlSuit() const
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != m_openingStrain && ((m_holdings[s] & ACE) || m_suitLengths[s] == 0) &&
            (m_unbidSuits[s] || m_opponentBidSuits[s]))
            return s;
    return kNone;
}

// Looks only above the control suit. With a club control and a heart stopper the result is hearts,
// provided partner has not shown four hearts and hearts can be bid below 3NT.
TSuit CInvertedFlowchart::mTemporizeSuit(TSuit control) const
{
    if (control == kNone)
        return kNone;
    for (TSuit s = control + 1; s <= SPADES; ++s)
        if (mStopper(s) && mPartnerShown(s) < 4 && mLowest(s) < BID(3, NOTRUMP))
            return s;
    return kNone;
}

// Leaving partner's double in: not with a game or slam the side can make.
bool CInvertedFlowchart::mLeavePartnersDouble() const
{
    // pp and pl are what this hand knows of the partnership, sp and sl what both hands have shown.
    // In the fit tests the double is pulled only if the known figures reach the goal and the shown
    // ones do not: with 27 points known, 25 shown and eight hearts, 4H is preferred while it can
    // still be bid. Had both the points and the fit been shown, this hand would have nothing new
    // to add and the double would stand.
    const int pp = m_partnershipPoints.m_min;
    const int sp = m_partnershipShownPoints;
    auto pl = [this](TSuit s) { return m_partnershipLengths[s].m_min; };
    auto sl = [this](TSuit s) { return m_shownPartnershipLengths[s].m_min; };
    bool noStopperOutside = true;
    if (pp >= 32)
        for (TSuit x = CLUBS; x <= SPADES; ++x)
            if (pl(x) >= 8 && (sp < 32 || sl(x) < 8) && m_lowestLegalBid <= BID(6, x))
                return false;
    if (pp >= 26) {
        for (TSuit x : {HEARTS, SPADES})
            if (pl(x) >= 8 && (sp < 26 || sl(x) < 8) && m_lowestLegalBid <= BID(4, x))
                return false;
        for (TSuit x = CLUBS; x <= SPADES; ++x)
            if (mStopper(x) && !m_ourBidSuits[x])
                noStopperOutside = false;
        // For 3NT the shown points may already reach 26, provided partner has not bid a later 2NT
        // or redoubled and this hand has an honour stopper in a suit the side has not bid. A guard
        // made of five small cards does not count as such a stopper.
        if (m_otherSuitsGuarded && ((!m_partnerNotrumpOrRedouble && !noStopperOutside) || sp < 26) &&
            m_lowestLegalBid <= BID(3, NOTRUMP))
            return false;
    }
    if (pp >= 28)
        for (TSuit x : {CLUBS, DIAMONDS})
            if (pl(x) >= 8 && (sp < 28 || sl(x) < 8) && m_lowestLegalBid <= BID(5, x))
                return false;
    // Points and trumps are added here, so length makes up for strength: nine trumps need 28
    // points, ten need 27.
    const int m = m_openingStrain;
    if (pl(m) >= 9 && (sp + sl(m) < 36 || sl(m) < 8) && pp + pl(m) > 36)
        return false;
    // With 26 or 27 points a minor game is preferred only when the five level is the cheapest bid
    // left in that suit.
    if (pp >= 26)
        for (TSuit x : {CLUBS, DIAMONDS})
            if (pl(x) >= 8 && (sp < 26 || sl(x) < 8) && mLowest(x) == BID(5, x))
                return false;
    return true;
}

// Doubling the opponents' last bid: always a notrump bid; a suit when the
// expected undertricks pay more than the game the side could make.
bool CInvertedFlowchart::mDoubleTheirBid() const
{
    // The IsBid test also protects the strain and level macros below from a call that is not a
    // bid.
    if (!m_doubleLegal || !IsBid(m_lastBid))
        return false;
    const TStrain s = BID_STRAIN(m_lastBid);
    const int v = BID_LEVEL(m_lastBid);
    if (s == NOTRUMP)
        return true;
    int g = 0;
    // After opener's redouble the unguarded trump suit costs nothing and the quick trick check is
    // skipped. Otherwise a hand with at most half a quick trick and no more than three of their
    // trumps never doubles a suit.
    if (m_openerRebid != REDOUBLE) {
        g = mGuarded(s) ? 0 : -2;
        if (m_quickTricksX2 <= 1 && m_suitLengths[s] <= 3)
            return false;
    }
    // Each trump beyond the third counts as one more defensive trick.
    const int e = m_suitLengths[s] > 3 ? m_suitLengths[s] - 3 : 0;
    auto pl = [this](TSuit x) { return m_partnershipLengths[x].m_min; };
    // Quick tricks in the side's own long suits may be ruffed, so t collects the ones to discount,
    // in half tricks. Eleven cards together lose them all, as do nine or ten without the ace; with
    // the ace, only the part above one full trick is lost.
    int t = 0;
    for (TSuit x = CLUBS; x <= SPADES; ++x) {
        const int q = m_quickTricksX2BySuit[x];
        if (pl(x) >= 11)
            t += q;
        else if (pl(x) >= 9 && !(m_holdings[x] & ACE))
            t += q;
        else if (pl(x) >= 9 && q > 2)
            t += q - 2;
    }
    // The inner sum is in half tricks, and four of partner's points make one trick. With five half
    // tricks, nothing discounted, 12 points opposite and four guarded trumps: (5 + 6) / 2 = 5,
    // plus 1 for the fourth trump, gives 6.
    const int defence = ((m_quickTricksX2 - t) + mPartnerMin() / 2) / 2 + e + g;
    // Requires at least two down. Six defensive tricks leave them seven, which is just enough to
    // double at the three level (7 > 7 is false) but not at the two level.
    if (13 - defence > v + 4)
        return false;
    const int pp = m_partnershipPoints.m_min;
    bool gameInView = false;
    // A slam in reach rules out the double at once, whereas a game further down only raises the
    // number of undertricks required.
    if (pp >= 32)
        for (TSuit x = CLUBS; x <= SPADES; ++x)
            if (pl(x) >= 8 && m_lowestLegalBid <= BID(6, x))
                return false;
    if (pp >= 26) {
        for (TSuit x : {HEARTS, SPADES})
            if (pl(x) >= 8 && m_lowestLegalBid <= BID(4, x))
                gameInView = true;
        if (mNotrumpSafe() && m_lowestLegalBid <= BID(3, NOTRUMP))
            gameInView = true;
    }
    if (pp >= 28)
        for (TSuit x : {CLUBS, DIAMONDS})
            if (pl(x) >= 8 && m_lowestLegalBid <= BID(5, x))
                gameInView = true;
    if (pl(m_openingStrain) >= 9 && pp + pl(m_openingStrain) > 36)
        gameInView = true;
    if (pp >= 26)
        for (TSuit x : {CLUBS, DIAMONDS})
            if (pl(x) >= 8 && (mLowest(x) == BID(5, x) || mLowest(x) <= BID(4, x)))
                gameInView = true;
    // With no game to give up, the two down already established are enough.
    if (!gameInView)
        return true;
    // Tricks they need less tricks they are expected to take: at the three level against six
    // defensive tricks this is 9 - 7 = 2, too few when a game is in view.
    const int undertricks = (v + 6) - (13 - defence);
    if (undertricks >= 5)
        return true;
    if (undertricks == 4)
        return m_weVulnerable;
    if (undertricks == 3)
        return m_theyVulnerable && !m_weVulnerable;
    return false;
}

// m_callBack2 is partner's last call and m_callBack1 the opponent's after it. True leads to
// doubleOrPass, so after partner's double it means leaving it in; false sends the hand on to look
// for a bid.
bool CInvertedFlowchart::mRootNodeTest(const CChartContext&)
{
    if (m_callBack2 == DOUBLE && m_callBack1 == PASS)
        return mLeavePartnersDouble();
    if (m_callBack2 == REDOUBLE && m_callBack1 == PASS)
        return true;
    return mDoubleTheirBid();
}

// Pass on every path: the side's contract stands, or partner signed off.
TCall CInvertedFlowchart::mPassOrMinorGame(const CChartContext&)
{
    return PASS;
}

// Also serves the cases where partner doubled or redoubled and the next hand passed: no double is
// legal then, so the result is a pass.
TCall CInvertedFlowchart::mDoubleOrPass(const CChartContext&)
{
    return m_doubleLegal ? DOUBLE : PASS;
}

bool CInvertedFlowchart::mCheckFourthBidTest(const CChartContext&)
{
    // NO_CALL is turned into PASS before the level is taken, since early in the auction these
    // calls may not exist.
    if (BID_LEVEL(m_callBack2 == NO_CALL ? PASS : m_callBack2) >= 6 ||
        BID_LEVEL(m_callBack4 == NO_CALL ? PASS : m_callBack4) >= 6)
        return true;
    // The parity of partner's seat picks out the calls of both partners, so a slam ask by either
    // one ends the search for a bid.
    for (int i = ((m_partner - m_dealer + 4) % 2); i < m_numberOfCalls; i += 2) {
        const int code = m_callInfos[i].m_meaningCode;
        if (code == MC_ACE_ASK || code == MC_GERBER || code == MC_CONTROL_CUEBID)
            return true;
    }
    return false;
}

bool CInvertedFlowchart::mOldCheckFourthBidTest(const CChartContext&)
{
    // Counting from the opening: opening 0, raise 2, opener's rebid 4, so with six calls made the
    // raiser is to speak again. Initial passes do not matter.
    return m_numberOfCalls - m_openingIndex == 6;
}

bool CInvertedFlowchart::mFourthBidTest(const CChartContext&)
{
    // One level is 16 in the call encoding, so 32 is a raise of two levels in the same strain, as
    // 1C to 3C.
    return m_raiseCall == m_openingBid + 32;
}

bool CInvertedFlowchart::mFourthBidWeakTest(const CChartContext&)
{
    return m_callBack2 == PASS || m_callBack2 == BID(3, NOTRUMP);
}

bool CInvertedFlowchart::mFourthBidWeak2Test(const CChartContext&)
{
    return m_partnerLastStrain == m_openingStrain;
}

// The raiser after opener's rebid in the minor over interference: six or
// seven cards compete one or two levels higher, up to six.
TCall CInvertedFlowchart::mPartnerPreempted(const CChartContext&)
{
    const int m = m_openingStrain;
    // Stays PASS with fewer than six cards.
    TCall candidate = PASS;
    const bool opponentBid = IsBid(m_callBack1);
    if (m_suitLengths[m] >= 7) {
        if (!opponentBid)
            return PASS;
        candidate = m_callBack2 + 32;
    } else if (m_suitLengths[m] >= 6) {
        if (!opponentBid)
            return PASS;
        candidate = m_callBack2 + 16;
    }
    // The cap comes before the legality check. Over opener's 4C and a 5D overcall, six clubs give
    // 5C, which is no longer legal, so the result is a pass; seven clubs give 6C.
    if (candidate > BID(6, m))
        candidate = BID(6, m);
    return candidate < mLowest(m) ? PASS : candidate;
}

bool CInvertedFlowchart::mFourthBidWeak3Test(const CChartContext&)
{
    // A notrump rebid above the raise passes this test as well; the suit check in the next
    // decision sorts it out.
    return m_raiseCall < m_openerRebid && m_openerRebidStrain != m_openingStrain;
}

bool CInvertedFlowchart::mOrvikFourthBidWeakTest(const CChartContext&)
{
    // The range check must come first, because the strain may be notrump or the initial 5 and is
    // then no index for a suit length.
    return m_openerRebidStrain <= SPADES && m_suitLengths[m_openerRebidStrain] >= 4;
}

TCall CInvertedFlowchart::mOrvikFourthBidWeakHaveSupport(const CChartContext&)
{
    return mLowest(m_openerRebidStrain);
}

bool CInvertedFlowchart::mFourthBidWeak4Test(const CChartContext&)
{
    return mNotrumpSafe() && m_lowestLegalBid <= BID(3, NOTRUMP);
}

bool CInvertedFlowchart::mFourthBidWeak5Test(const CChartContext&)
{
    return mStopperSearch(BID(3, NOTRUMP)) != kNone;
}

// Although genericStrong5 tests with 2NT as the limit, searching up to 3NT here gives the same
// suit, because the search runs from the cheapest bid upwards. The bid in the minor only covers an
// empty search, which the tests before this leaf rule out.
TCall CInvertedFlowchart::mGenericBidStopper(const CChartContext&)
{
    const TSuit s = mStopperSearch(BID(3, NOTRUMP));
    return s == kNone ? mLowest(m_openingStrain) : mLowest(s);
}

// Eight points go straight to five of the minor. A weaker hand bids four, but still goes to five
// when the auction has passed four of the minor, for example over 4S.
TCall CInvertedFlowchart::mFourthBidWeak6(const CChartContext&)
{
    const int m = m_openingStrain;
    if (m_totalPoints >= 8)
        return m_lowestLegalBid <= BID(5, m) ? BID(5, m) : PASS;
    if (m_lowestLegalBid <= BID(4, m))
        return BID(4, m);
    return m_lowestLegalBid <= BID(5, m) ? BID(5, m) : PASS;
}

bool CInvertedFlowchart::mGenericStrongTest(const CChartContext&)
{
    if (m_partnershipPoints.m_min < 32)
        return false;
    for (TSuit x = CLUBS; x <= SPADES; ++x)
        if (m_partnershipLengths[x].m_min >= 8)
            return true;
    return false;
}

bool CInvertedFlowchart::mCheckTemporizeTest(const CChartContext&)
{
    // Without the cue bid convention, or before eight cards in the minor have been shown, the
    // auction goes straight to the slam chart.
    if (!m_ourProfile->m_conventions.mIsCuebidsOn() || m_shownPartnershipLengths[m_openingStrain].m_min < 8)
        return false;
    return mTemporizeSuit(mControlSuit()) != kNone;
}

// Repeats the search made by checkTemporize, so a suit is found when the tree leads here. The bid
// names the stopper suit, not the control suit below it.
TCall CInvertedFlowchart::mTemporize(const CChartContext&)
{
    const TSuit s = mTemporizeSuit(mControlSuit());
    return s == kNone ? BID(4, NOTRUMP) : mLowest(s);
}

bool CInvertedFlowchart::mGenericStrong1Test(const CChartContext&)
{
    return mOurNotrumpStands();
}

bool CInvertedFlowchart::mGenericStrong2Test(const CChartContext&)
{
    return mNotrumpSafe() && m_lowestLegalBid <= BID(3, NOTRUMP) && m_partnershipPoints.m_min >= 26;
}

bool CInvertedFlowchart::mGenericStrong3Test(const CChartContext&)
{
    // Together with the 26-point test before it this splits the range: 26 or more bid 3NT, 25 or
    // less stop in 2NT. If the bid concerned is no longer legal, the later tests take over.
    return mNotrumpSafe() && m_lowestLegalBid <= BID(2, NOTRUMP) && m_partnershipPoints.m_min <= 25;
}

bool CInvertedFlowchart::mGenericStrong4Test(const CChartContext&)
{
    if (m_partnershipPoints.m_min < 26)
        return false;
    for (TSuit x : {HEARTS, SPADES})
        if (m_partnershipLengths[x].m_min >= 8 && mLowest(x) <= BID(4, x))
            return true;
    return false;
}

// Hearts are tried before spades, so they win when both majors fit. If the side already plays the
// major and has been doubled, the contract is left alone.
TCall CInvertedFlowchart::mGenericMajorGame(const CChartContext&)
{
    for (TSuit x : {HEARTS, SPADES}) {
        if (IsBid(m_lastBid) && BID_STRAIN(m_lastBid) == x && mOurContractDoubled())
            return PASS;
        if (m_suitLengths[x] + mPartnerShown(x) >= 8 && mLowest(x) <= BID(4, x))
            return BID(4, x);
    }
    return BID(5, m_openingStrain);
}

bool CInvertedFlowchart::mGenericStrong5Test(const CChartContext&)
{
    return mStopperSearch(BID(2, NOTRUMP)) != kNone;
}

bool CInvertedFlowchart::mGenericStrong6Test(const CChartContext&)
{
    return m_partnershipPoints.m_min >= 26 && mStopperSearch(BID(3, NOTRUMP)) != kNone;
}

bool CInvertedFlowchart::mGenericStrong7Test(const CChartContext&)
{
    return m_totalPoints + mPartnerMin() >= 26 && mRaiseSearch() != kNone;
}

// Uses the same order and the same mRaiseSuit as the test before it, but a doubled contract of the
// own side in a suit reached earlier in the search is passed.
TCall CInvertedFlowchart::mGenericRaisePartner(const CChartContext&)
{
    for (int step = 0; step < 4; ++step) {
        const TSuit x = mSearchSuit(step);
        if (IsBid(m_lastBid) && BID_STRAIN(m_lastBid) == x && mOurContractDoubled())
            return PASS;
        if (mRaiseSuit(x))
            return mLowest(x);
    }
    return BID(5, m_openingStrain);
}

bool CInvertedFlowchart::mGenericStrong8Test(const CChartContext&)
{
    // A double of partner's 3NT does not change the decision to pass.
    return m_callBack2 == BID(3, NOTRUMP) && (m_callBack1 == PASS || m_callBack1 == DOUBLE);
}

bool CInvertedFlowchart::mGenericStrong9Test(const CChartContext&)
{
    const int m = m_openingStrain;
    const int pp = m_partnershipPoints.m_min;
    const int plm = m_partnershipLengths[m].m_min;
    // One trump fewer has to be made up with three points: eight trumps need 28, seven need 31.
    return mLowest(m) <= BID(5, m) && ((pp >= 31 && plm >= 7) || (pp >= 28 && plm >= 8));
}

TCall CInvertedFlowchart::mGenericMinorGame(const CChartContext&)
{
    const int m = m_openingStrain;
    if (IsBid(m_lastBid) && BID_STRAIN(m_lastBid) == m && mOurContractDoubled())
        return PASS;
    return mLowest(m) > BID(5, m) ? PASS : BID(5, m);
}

TCall CInvertedFlowchart::mGenericMinorOrPass(const CChartContext&)
{
    const int m = m_openingStrain;
    const int pp = m_partnershipPoints.m_min;
    const int plm = m_partnershipLengths[m].m_min;
    // When the side owns the contract, a minor contract, 2NT or a major game is passed. Anything
    // else is corrected to 3NT if the other suits are safe, or else to the cheapest bid in the
    // minor.
    if (mOurContract()) {
        if (IsBid(m_lastBid) && BID_STRAIN(m_lastBid) == m)
            return PASS;
        if (m_lastBid == BID(2, NOTRUMP) || m_lastBid == BID(4, HEARTS) || m_lastBid == BID(4, SPADES))
            return PASS;
        if (m_lowestLegalBid <= BID(3, NOTRUMP) && mNotrumpSafe())
            return BID(3, NOTRUMP);
        return mLowest(m);
    }
    // Competing against their contract: 26 points with eight trumps or 29 with seven. Five of the
    // minor is reached only when four can no longer be bid, and then seven trumps are not enough.
    if (mLowest(m) <= BID(4, m) && ((plm >= 8 && pp >= 26) || (plm >= 7 && pp >= 29)))
        return BID(4, m);
    if (mLowest(m) <= BID(5, m) && plm >= 8 && pp >= 26)
        return BID(5, m);
    return PASS;
}

bool CInvertedFlowchart::mCheckGenericStrongTest(const CChartContext&)
{
    // 16 is one level in the call encoding, as 1D to 2D. This is asked at the later turns and
    // sends the single raise back into the strong branch.
    return m_raiseCall == m_openingBid + 16;
}

bool CInvertedFlowchart::mGenericWeakTest(const CChartContext&)
{
    return mNotrumpSafe() && m_lowestLegalBid <= BID(3, NOTRUMP) && m_partnershipPoints.m_min >= 26;
}

bool CInvertedFlowchart::mGenericWeak2Test(const CChartContext&)
{
    // IsBid limits this to a suit partner bid at the last turn; after a pass or double m_callBack2
    // is no bid and the stopper is not shown.
    return IsBid(m_callBack2) && m_partnerLastStrain != m_openingStrain && m_partnerLastStrain != NOTRUMP &&
           mStopperSearch(BID(3, NOTRUMP)) != kNone;
}

bool CInvertedFlowchart::mGenericWeak3Test(const CChartContext&)
{
    return mOurNotrumpStands();
}

bool CInvertedFlowchart::mGenericWeak4Test(const CChartContext&)
{
    const int m = m_openingStrain;
    return mLowest(m) <= BID(5, m) && m_partnershipPoints.m_min >= 28 && m_partnershipLengths[m].m_min >= 8;
}

TCall CInvertedFlowchart::mPureGenericMinorOrPass(const CChartContext&)
{
    const int m = m_openingStrain;
    const int pp = m_partnershipPoints.m_min;
    const int plm = m_partnershipLengths[m].m_min;
    if (mOurContract()) {
        if (IsBid(m_lastBid) && BID_STRAIN(m_lastBid) == m)
            return PASS;
        // Unlike the strong branch, a major game is passed only with eight trumps known; with
        // fewer the hand goes back to 3NT or the minor.
        if ((m_lastBid == BID(4, HEARTS) || m_lastBid == BID(4, SPADES)) &&
            m_partnershipLengths[BID_STRAIN(m_lastBid)].m_min >= 8)
            return PASS;
        if (m_lowestLegalBid <= BID(3, NOTRUMP) && mNotrumpSafe())
            return BID(3, NOTRUMP);
        return mLowest(m);
    }
    // Once the seat has passed, length alone can justify competing: ten trumps for the ten tricks
    // of the four level, eleven for the eleven tricks of the five level.
    const bool passed = mSeatHasPassed();
    if (mLowest(m) <= BID(4, m) && ((plm >= 8 && pp >= 26) || (passed && plm >= 10)))
        return BID(4, m);
    if (mLowest(m) <= BID(5, m) && ((plm >= 8 && pp >= 26) || (passed && plm >= 11)))
        return BID(5, m);
    return PASS;
}
