// The responses to two-level openings: the multi 2D, Benjamin twos, Acol,
// Forum D, La Majeure and standard strong twos, and the strong 2C.

#include "flowcharts/RespSuit/RespSuit.h"

#include "model/Call.h"

namespace {

// Holdings are bit masks of cards. Tests below either mask out these three honours or compare a
// whole holding by size, which relies on higher cards having higher bits.
constexpr int AKQ = ACE | KING | QUEEN;

} // namespace

bool CRespSuitFlowchart::mCheckMultiTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    return m_openingBid == BID(2, DIAMONDS) && (system.mIsMulti() || system.mIsMiniMulti() || system.mIsMultiRoman());
}

// Only the two minor openings pass. The major twos of Benjamin are also refused by mResponse1Test,
// so neither group of nodes answers them.
bool CRespSuitFlowchart::mCheckBenjaminTest(const CChartContext&)
{
    return (m_openingBid == BID(2, CLUBS) || m_openingBid == BID(2, DIAMONDS)) && mSystem().mIsBenjamin();
}

// True picks the 2D answers. False means 2C only if mCheckBenjaminTest has passed before.
bool CRespSuitFlowchart::mBenjamin1Test(const CChartContext&)
{
    return m_openingBid == BID(2, DIAMONDS);
}

bool CRespSuitFlowchart::mBenjamin2DTest(const CChartContext&)
{
    return mSystem().mIsLaMajeure();
}

bool CRespSuitFlowchart::mBenjamin2CTest(const CChartContext&)
{
    return mSystem().mIsLaMajeure();
}

// The two-level openings that the strong-two nodes answer.
bool CRespSuitFlowchart::mResponse1Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const bool minorTwo = m_openingBid == BID(2, CLUBS) || m_openingBid == BID(2, DIAMONDS);
    const bool majorTwo = m_openingBid == BID(2, HEARTS) || m_openingBid == BID(2, SPADES);
    // The exclusions come before the choice of openings, so a system with weak twos never gets
    // this far, and Benjamin's minors are left to their own nodes.
    if (minorTwo && system.mIsBenjamin())
        return false;
    if (system.mIsWeakTwos())
        return false;
    if ((system.mIsBenjamin() || system.mIsMulti()) && majorTwo)
        return false;
    // In these three systems 2C has answers of its own, so it is left out here. The remaining
    // systems let all four two-level suit openings through.
    if (system.mIsAcol() || system.mIsLaMajeure() || system.mIsForumD())
        return m_openingBid == BID(2, DIAMONDS) || majorTwo;
    return minorTwo || majorTwo;
}

bool CRespSuitFlowchart::mAcol1Test(const CChartContext&)
{
    return mSystem().mIsAcol();
}

bool CRespSuitFlowchart::mResponse2Test(const CChartContext&)
{
    return m_openingBid == BID(2, CLUBS);
}

bool CRespSuitFlowchart::mResponse3Test(const CChartContext&)
{
    // The range works because bids compare by level and then by strain, so 2D, 2H and 2S are
    // neighbours.
    return m_openingBid >= BID(2, DIAMONDS) && m_openingBid <= BID(2, SPADES);
}

bool CRespSuitFlowchart::mResponse4Test(const CChartContext&)
{
    return m_openingBid >= BID(3, CLUBS) && m_openingBid <= BID(3, SPADES);
}

// The multi 2D: game values opposite either major give 4C or 4D, support
// for both at a lower level 2NT, otherwise pass-or-correct in a major.
TCall CRespSuitFlowchart::mMultiResponse(const CChartContext&)
{
    const int tp = m_totalPoints;
    // Both arrays are indexed by suit but filled for hearts and spades alone, each entry assuming
    // that partner's suit is that major.
    bool game[4] = {};
    bool lower[4] = {};
    for (TSuit s = HEARTS; s <= SPADES; ++s) {
        const int length = m_suitLengths[s];
        const bool honour = mHasTopHonour(m_holdings[s]);
        // Points and trumps trade off: 23 points need no trump, 21 one, 19 two, and 17 three or a
        // doubleton with a top honour.
        if (tp >= 23)
            game[s] = true;
        else if (tp >= 21)
            game[s] = length >= 1;
        else if (tp >= 19)
            game[s] = length >= 2;
        else if (tp >= 17)
            game[s] = length >= 3 || (length >= 2 && honour);
        // The lower level follows the same scale in single points, from 17 with no trump down to
        // 14 with three or an honour doubleton.
        if (tp >= 17)
            lower[s] = true;
        else if (tp == 16)
            lower[s] = length >= 1;
        else if (tp == 15)
            lower[s] = length >= 2;
        else if (tp == 14)
            lower[s] = length >= 3 || (length >= 2 && honour);
    }
    if (game[HEARTS] && game[SPADES]) {
        // 4C shows a minor holding of these patterns, testing clubs first.
        for (TSuit s = CLUBS; s <= DIAMONDS; ++s) {
            const int holding = m_holdings[s];
            // The patterns are the king without ace or queen, the ace and queen without the king,
            // and the ace and jack without king or queen. Small cards do not matter.
            if ((holding & AKQ) == KING || (holding & AKQ) == (ACE | QUEEN) ||
                (holding & (AKQ | JACK)) == (ACE | JACK))
                return BID(4, CLUBS);
        }
        return BID(4, DIAMONDS);
    }
    // Game opposite just one major also starts with 2NT, because partner's suit is not known yet.
    if (game[HEARTS] || game[SPADES] || (lower[HEARTS] && lower[SPADES]))
        return BID(2, NOTRUMP);
    // The bid is in the major that fits worse. With 15 points, three hearts and one spade, lower
    // holds for hearts only and the answer is 2S, so a partner with hearts goes on a level higher.
    return lower[HEARTS] ? BID(2, SPADES) : BID(2, HEARTS);
}

// The game-forcing Benjamin 2D under La Majeure: the answers count aces.
TCall CRespSuitFlowchart::mBenjaminLM5e2D(const CChartContext&)
{
    const int aces = mAces();
    if (aces == 0) {
        // Clubs are left out because 3C is the answer for one ace and 8 HCP. Without an ace, the
        // comparison asks for both king and queen.
        for (TSuit s = DIAMONDS; s <= SPADES; ++s)
            if (m_suitLengths[s] >= 6 && m_holdings[s] >= (KING | QUEEN))
                return BID(3, s);
        return m_hcp >= 8 || mKings() >= 2 ? BID(2, NOTRUMP) : BID(2, HEARTS);
    }
    if (aces == 1) {
        // With one ace a solid six-card suit, ace, king and queen with the ten or jack, is shown
        // at the four level before strength is considered.
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_suitLengths[s] >= 6 && m_holdings[s] >= (AKQ | TEN))
                return BID(4, s);
        return m_hcp >= 8 ? BID(3, CLUBS) : BID(2, SPADES);
    }
    if (aces == 2)
        return BID(3, NOTRUMP);
    // The last value stands for all four aces, since the lower counts have returned.
    return aces == 3 ? BID(4, NOTRUMP) : BID(7, NOTRUMP);
}

namespace {

// The Benjamin answers outside La Majeure: the relay with a weak hand,
// otherwise the highest long suit, otherwise notrump.
TCall BenjaminAnswer(const CFixedLenVecSuit4<int>& lengths, int hcp, bool after2D, TCall lowestNotrump)
{
    const TCall relay = after2D ? BID(2, HEARTS) : BID(2, DIAMONDS);
    if (hcp < 7)
        return relay;
    // At 7 HCP a suit needs six cards, from 8 HCP five. A hand with 7 HCP and a five-card spade
    // suit therefore ends in notrump.
    const int needed = hcp == 7 ? 6 : 5;
    // Running down from spades makes the higher of two long suits win.
    for (TSuit s = SPADES; s >= CLUBS; --s) {
        if (lengths[s] < needed)
            continue;
        // The relay bid cannot also show its suit. After 2D hearts move to the three level because
        // 2H is the relay; after 2C the same happens to diamonds.
        if (after2D)
            return s == SPADES ? BID(2, SPADES) : BID(3, s);
        return s >= HEARTS ? BID(2, s) : BID(3, s);
    }
    // If the opponents have bid past 3NT, the hand passes rather than bid notrump at the four
    // level.
    return lowestNotrump > BID(3, NOTRUMP) ? PASS : lowestNotrump;
}

} // namespace

TCall CRespSuitFlowchart::mBenjaminAcol2D(const CChartContext&)
{
    return BenjaminAnswer(m_suitLengths, m_hcp, true, mLowest(NOTRUMP));
}

TCall CRespSuitFlowchart::mBenjaminAcol2C(const CChartContext&)
{
    return BenjaminAnswer(m_suitLengths, m_hcp, false, mLowest(NOTRUMP));
}

TCall CRespSuitFlowchart::mBenjaminLM5e2C(const CChartContext&)
{
    // 2D covers two hands: up to 7 HCP, and a stronger one without a five-card suit, which reaches
    // the last line.
    if (m_hcp <= 7)
        return BID(2, DIAMONDS);
    // Majors come before minors and the lower suit of each pair first, so five hearts and five
    // spades answer 2H. BenjaminAnswer would choose spades.
    for (TSuit s = HEARTS; s <= SPADES; ++s)
        if (m_suitLengths[s] >= 5)
            return BID(2, s);
    for (TSuit s = CLUBS; s <= DIAMONDS; ++s)
        if (m_suitLengths[s] >= 5)
            return BID(3, s);
    return BID(2, DIAMONDS);
}

// The Acol strong two: a raise with a void or a bare ace, a solid suit of
// one's own, a five-card suit with some quick tricks, else notrump.
TCall CRespSuitFlowchart::mAcol2(const CChartContext&)
{
    bool bareAce = false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_holdings[s] == ACE)
            bareAce = true;
    if (mLengthInO() >= 3) {
        if (m_shortestLength == 0 || bareAce)
            return BID(3, mO());
    } else {
        // With fewer than three trumps, a six-card suit headed by ace, king and queen jumps at
        // once, before points are looked at.
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_suitLengths[s] >= 6 && m_holdings[s] >= AKQ)
                return mJump(s);
    }
    // A new suit shows 7 HCP, at the three level 9.
    if (m_quickTricksX2 >= 2 && m_longestLength >= 5 && m_hcp >= 7) {
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (s == mO() || m_suitLengths[s] < 5)
                continue;
            // The comparison asks whether two of the suit is still a legal bid. If not, the suit
            // costs the three level and needs 9 HCP.
            if (BID(2, s) >= mLowest(s))
                return BID(2, s);
            if (m_quickTricksX2 >= 3 && m_hcp >= 9)
                return BID(3, s);
        }
    }
    // 3NT is kept for 10 to 12 HCP with no fit, void or bare ace. Everything else bids 2NT, which
    // can thus hold a fit or a stronger hand as well as a weak one.
    if (mLengthInO() >= 3 || m_shortestLength == 0 || m_hcp < 10 || m_hcp > 12 || bareAce)
        return BID(2, NOTRUMP);
    return BID(3, NOTRUMP);
}

bool CRespSuitFlowchart::m2X1ForumDTest(const CChartContext&)
{
    return mSystem().mIsForumD();
}

bool CRespSuitFlowchart::mForumD2X1Test(const CChartContext&)
{
    // Three trumps are a fit, except that over 2D a five-card major with 5 points goes first. Six
    // points with five spades and three diamonds fail this test; the same hand with 4 points
    // passes it.
    return mLengthInO() >= 3 &&
           !(m_openingBid == BID(2, DIAMONDS) && m_totalPoints >= 5 && m_longerMajorLength >= 5);
}

bool CRespSuitFlowchart::m2X1Test(const CChartContext&)
{
    return mSystem().mIsLaMajeure();
}

bool CRespSuitFlowchart::mOld2X1Test(const CChartContext&)
{
    // One and a half quick tricks are enough alone; exactly one needs 8 HCP beside it.
    return m_quickTricksX2 >= 3 || (m_quickTricksX2 == 2 && m_hcp >= 8);
}

bool CRespSuitFlowchart::m2X2Test(const CChartContext&)
{
    return mLengthInO() >= 3;
}

bool CRespSuitFlowchart::m2X3Test(const CChartContext&)
{
    return m_longestLength >= 5;
}

TCall CRespSuitFlowchart::mForumD2XFit(const CChartContext&)
{
    if (m_totalPoints <= 3)
        return PASS;
    // From 10 points the cheapest raise is used and leaves room below game, while 4 to 9 points
    // bid game directly. mInterpretForumDWeakTwo reads the raises in the same way.
    return m_totalPoints <= 9 ? mGame() : mLowest(mO());
}

TCall CRespSuitFlowchart::mForumD2X2(const CChartContext&)
{
    if (m_totalPoints < 4)
        return PASS;
    const TCall lowest = mLowest(m_longestSuit);
    // Below 2NT a five-card suit needs just the 4 points tested above; between 2NT and 3NT it
    // needs 9. Over 2H, spades can be bid on 4 points but clubs not before 9.
    if (m_longestLength >= 5 &&
        (lowest < BID(2, NOTRUMP) || (lowest < BID(3, NOTRUMP) && m_totalPoints >= 9)))
        return lowest;
    if (mLengthInO() != 2)
        return BID(2, NOTRUMP);
    return m_totalPoints == 9 || m_totalPoints == 10 ? BID(3, NOTRUMP) : BID(2, NOTRUMP);
}

// La Majeure's strong two in 2D, 2H or 2S.
TCall CRespSuitFlowchart::mLM5e2X1(const CChartContext&)
{
    const TCall game = BID(4, mO());
    const TCall longest = mLowest(m_longestSuit);
    // The tests run from strong to weak, so each later one can assume the earlier failed. Here a
    // five-card suit must still fit below four of partner's suit.
    if (m_totalPoints >= 10 && m_longestSuit != mO() && m_longestLength >= 5 && longest < game)
        return longest;
    // The raise to three is made only when it is the cheapest one, that is when no overcall has
    // pushed the suit higher.
    if (m_totalPoints >= 10 && mLengthInO() >= 3 && mLowest(mO()) == BID(3, mO()))
        return BID(3, mO());
    if (mO() >= HEARTS && m_totalPoints >= 7 && mLengthInO() >= 3 && mLowest(mO()) <= game)
        return game;
    if (m_hcp >= 9 && m_longestLength <= 4)
        return BID(3, NOTRUMP);
    if (longest < BID(3, NOTRUMP)) {
        const int level = BID_LEVEL(longest);
        // At the three level the suit needs 8 HCP in the hand, 6 of them in a five-card suit. At
        // the two level 4 HCP are enough and no length is asked.
        if (level == 3 && m_hcp >= 8 && m_longestLength >= 5 && m_hcpBySuit[m_longestSuit] >= 6)
            return longest;
        if (level == 2 && m_hcp >= 4)
            return longest;
    }
    if (m_hcp >= 4 || (m_totalPoints >= 5 && mLengthInO() >= 3))
        return BID(2, NOTRUMP);
    return PASS;
}

TCall CRespSuitFlowchart::m2X_support(const CChartContext&)
{
    return BID(3, mO());
}

TCall CRespSuitFlowchart::m2X4(const CChartContext&)
{
    // A suit ranking below partner's must go to the three level. The longest suit is expected to
    // be another than partner's.
    return m_longestSuit < mO() ? BID(3, m_longestSuit) : BID(2, m_longestSuit);
}

bool CRespSuitFlowchart::m2C1Test(const CChartContext&)
{
    return mSystem().mIsForumD() && mSystem().mIsControlResponses();
}

bool CRespSuitFlowchart::m2C1ATest(const CChartContext&)
{
    return mSystem().mIsLaMajeure();
}

bool CRespSuitFlowchart::m2CCheckControlsTest(const CChartContext&)
{
    return mSystem().mIsControlResponses();
}

bool CRespSuitFlowchart::m2CCheckStepTest(const CChartContext&)
{
    return mSystem().mIsStepResponses();
}

bool CRespSuitFlowchart::mOld2C1Test(const CChartContext&)
{
    return m_hcp >= 8 || m_quickTricksX2 >= 3;
}

bool CRespSuitFlowchart::m2C2Test(const CChartContext&)
{
    return m_suitLengths[HEARTS] >= 5 || m_suitLengths[SPADES] >= 5;
}

bool CRespSuitFlowchart::m2C4Test(const CChartContext&)
{
    return m_suitLengths[CLUBS] >= 6 || m_suitLengths[DIAMONDS] >= 6;
}

bool CRespSuitFlowchart::m2C6Test(const CChartContext&)
{
    // No singleton, fewer than 12 points, and no double negative in use, where 2NT already means
    // hearts.
    return !mSystem().mIsDoubleNegative() && m_shortestLength >= 2 && m_totalPoints < 12;
}

bool CRespSuitFlowchart::m2CNegativeTest(const CChartContext&)
{
    return mSystem().mIsDoubleNegative();
}

bool CRespSuitFlowchart::m2CWithDoubleNegativeTest(const CChartContext&)
{
    if (m_hcp > 4)
        return false;
    int queens = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if ((m_holdings[s] & (ACE | KING)) != 0)
            return false;
        if ((m_holdings[s] & QUEEN) != 0)
            ++queens;
    }
    // Two queens are 4 HCP and pass the first test, but they are too good for the double negative.
    // A queen and a jack are not.
    return queens < 2;
}

TCall CRespSuitFlowchart::mForumD2C(const CChartContext&)
{
    const int aces = mAces();
    // Both limits must hold for 2D; two kings or 8 HCP are enough for 2NT.
    if (aces == 0)
        return mKings() < 2 && m_hcp < 8 ? BID(2, DIAMONDS) : BID(2, NOTRUMP);
    if (aces == 1) {
        // With exactly one ace, one of the suits must match, so the loop returns and the last line
        // sees two aces or more.
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if ((m_holdings[s] & ACE) != 0)
                return mLowest(s);
    }
    return aces == 2 ? BID(3, NOTRUMP) : BID(4, NOTRUMP);
}

TCall CRespSuitFlowchart::mLM5e2C1(const CChartContext&)
{
    const int aces = mAces();
    auto hasAce = [this](TSuit s) { return (m_holdings[s] & ACE) != 0; };
    switch (aces) {
    case 0:
        // 2NT promises 8 HCP: two kings alone (6 or 7 HCP) answer 2D, which
        // partner reads as up to 7 HCP without an ace.
        return m_hcp >= 8 ? BID(2, NOTRUMP) : BID(2, DIAMONDS);
    case 1:
        // One ace is shown by colour, 2H for red and 2S for black.
        return hasAce(DIAMONDS) || hasAce(HEARTS) ? BID(2, HEARTS) : BID(2, SPADES);
    case 2:
        // Same colour 3H, same rank 3S, the others 3NT.
        if ((hasAce(CLUBS) && hasAce(SPADES)) || (hasAce(DIAMONDS) && hasAce(HEARTS)))
            return BID(3, HEARTS);
        if ((hasAce(CLUBS) && hasAce(DIAMONDS)) || (hasAce(HEARTS) && hasAce(SPADES)))
            return BID(3, SPADES);
        // What remains are clubs with hearts and diamonds with spades, pairs that share neither
        // colour nor rank.
        return BID(3, NOTRUMP);
    case 3:
        return BID(4, NOTRUMP);
    default:
        return BID(7, NOTRUMP);
    }
}

TCall CRespSuitFlowchart::m2CControls(const CChartContext&)
{
    // An ace counts two and a king one, so an ace and a king give three controls. The bids must
    // keep step with the ranges in mInterpretStrong2CAnswers.
    const int controls = 2 * mAces() + mKings();
    switch (controls) {
    case 0:
    case 1:
        return m_hcp >= 6 ? BID(2, HEARTS) : BID(2, DIAMONDS);
    case 2:
        return BID(2, SPADES);
    case 3:
        // Three controls with an ace are an ace and a king; without one they are three kings.
        return mAces() > 0 ? BID(3, CLUBS) : BID(2, NOTRUMP);
    case 4:
        return BID(3, DIAMONDS);
    default:
        return BID(3, HEARTS);
    }
}

TCall CRespSuitFlowchart::m2CStep(const CChartContext&)
{
    if (m_hcp < 4)
        return BID(2, DIAMONDS);
    if (m_hcp <= 6)
        return BID(2, HEARTS);
    return m_hcp <= 9 ? BID(2, SPADES) : BID(2, NOTRUMP);
}

TCall CRespSuitFlowchart::m2C3(const CChartContext&)
{
    // Equal length goes to spades. The caller is expected to have found a five-card major, as
    // m2C2Test does, because length is not checked here.
    if (m_suitLengths[SPADES] >= m_suitLengths[HEARTS])
        return BID(2, SPADES);
    return mSystem().mIsDoubleNegative() ? BID(2, NOTRUMP) : BID(2, HEARTS);
}

TCall CRespSuitFlowchart::m2C5(const CChartContext&)
{
    return m_suitLengths[DIAMONDS] >= m_suitLengths[CLUBS] ? BID(3, DIAMONDS) : BID(3, CLUBS);
}
