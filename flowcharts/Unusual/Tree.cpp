/*
 * Chooses a call after a Michaels cue-bid or an unusual notrump, made either by partner or by this
 * hand one round earlier. Yes/no tests walk from RootNode down to a leaf, and the leaf method
 * returns the call. Tests and leaves share the snapshot's auction and hand fields; the two shown
 * suits are set in mPrepare, which must run before the tree does. Several leaves lean on what the
 * tests above them have excluded. The meanings given to these calls in Unusual.cpp repeat many of
 * the thresholds, so the two must change together.
 */
#include "flowcharts/Unusual/Unusual.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The tree: which two-suiter, whether it was partner's or the own, whether
// the right-hand opponent has acted, then a fit or the strength.
namespace {

using F = CUnusualFlowchart;

// The first node name after a test is taken when it returns true, the second when it returns
// false. Nodes are linked by name, which lets UnusualFit serve both response branches.
constexpr auto kUnusualNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "Michaels", "Unusual", "Was the two-suiter a Michaels cue-bid?"),
    Decision("Michaels", &F::mMichaelsTest, "MichaelsResponse", "MichaelsRebid", "Did partner make it?"),
    Decision("MichaelsResponse", &F::mMichaelsResponseTest, "MichaelsRespInt", "MichaelsRespNoInt",
             "Has the right-hand opponent acted?"),
    Decision("MichaelsRespInt", &F::mMichaelsRespIntTest, "MichaelsRespIntMajorFit", "MichaelsRespIntNoMajorFit",
             "Three cards in a suit partner showed five of?"),
    Leaf("MichaelsRespIntMajorFit", &F::mMichaelsRespIntMajorFit,
         "Compete in the better fit, or bid game by strength, length and vulnerability"),
    Leaf("MichaelsRespIntNoMajorFit", &F::mMichaelsRespIntNoMajorFit,
         "Ask for the minor with length in both, or pass"),
    Decision("MichaelsRespNoInt", &F::mMichaelsRespNoIntTest, "MichaelsNoIntFit", "MichaelsNoIntNoFit",
             "Three cards in a major partner showed five of?"),
    Leaf("MichaelsNoIntFit", &F::mMichaelsNoIntFit,
         "Value the fit: game, the minor ask, a jump or the cheapest bid in the fit"),
    Leaf("MichaelsNoIntNoFit", &F::mMichaelsNoIntNoFit,
         "An own long suit, the minor ask, or the longer of partner's suits"),
    Decision("MichaelsRebid", &F::mMichaelsRebidTest, "MichaelsRebidInt", "MichaelsRebidNoInt",
             "Has the right-hand opponent acted?"),
    Decision("MichaelsRebidInt", &F::mMichaelsRebidIntTest, "MichaelsRebidWeakInt", "MichaelsRebidStrongInt",
             "Fewer than 15 HCP?"),
    Leaf("MichaelsRebidWeakInt", &F::mMichaelsRebidWeakInt,
         "Pass, unless partner's suit is a six-card suit or he asked for the minor"),
    Leaf("MichaelsRebidStrongInt", &F::mMichaelsRebidStrongInt,
         "Bid on in the long suit or partner's choice, or double"),
    Decision("MichaelsRebidNoInt", &F::mMichaelsRebidNoIntTest, "MichaelsRebidWeakNoInt",
             "MichaelsRebidStrongNoInt", "Fewer than 15 HCP?"),
    Leaf("MichaelsRebidWeakNoInt", &F::mMichaelsRebidWeakNoInt,
         "Name the minor when asked, or run from a double, otherwise pass"),
    Leaf("MichaelsRebidStrongNoInt", &F::mMichaelsRebidStrongNoInt,
         "Redouble, double, or show the extra strength in a suit"),
    Decision("Unusual", &F::mUnusualTest, "UnusualResponse", "UnusualRebid",
             "Did partner make the unusual notrump?"),
    Decision("UnusualResponse", &F::mUnusualResponseTest, "UnusualResponseInterference",
             "UnusualResponseNoInterference", "Has the right-hand opponent acted?"),
    Decision("UnusualResponseInterference", &F::mUnusualResponseInterferenceTest, "UnusualFit", "Pass",
             "Three cards in one of partner's suits, still biddable up to 3S, or a nine-card fit?"),
    Leaf("UnusualFit", &F::mUnusualFit, "Choose the fit, then the level by strength, length and vulnerability"),
    CallLeaf("Pass", "Pass"),
    Decision("UnusualResponseNoInterference", &F::mUnusualResponseNoInterferenceTest, "UnusualFit", "UnusualNoFit",
             "Three cards in one of partner's suits?"),
    Leaf("UnusualNoFit", &F::mUnusualNoFit, "A long suit of the own, or the longer of partner's suits"),
    Decision("UnusualRebid", &F::mUnusualRebidTest, "RebidWeak", "RebidStrong", "Fewer than 16 HCP?"),
    Decision("RebidWeak", &F::mRebidWeakTest, "RebidWeakInterference", "RebidWeakNoInt",
             "Has the right-hand opponent acted?"),
    Leaf("RebidWeakInterference", &F::mRebidWeakInterference, "Raise partner's suit with six cards, or pass"),
    Leaf("RebidWeakNoInt", &F::mRebidWeakNoInt, "After a double passed round, the longer suit; otherwise pass"),
    Decision("RebidStrong", &F::mRebidStrongTest, "RebidStrongInterference", "RebidStrongNoInterference",
             "Has the right-hand opponent acted, or did partner pass?"),
    Leaf("RebidStrongInterference", &F::mRebidStrongInterference,
         "The long suit, game in partner's choice, or double"),
    Leaf("RebidStrongNoInterference", &F::mRebidStrongNoInterference,
         "Raise partner's choice towards game or slam, or show a six-card suit or a control"),
});

// A bid is coded as 16 * level + strain, with clubs 0 up to notrump 4: 2H is 2 * 16 + 2 = 34 and
// 4S is 4 * 16 + 3 = 67. Comparing codes therefore compares bids in auction order, which the
// limits below depend on.
constexpr TCall TWO_HEARTS = 34;
constexpr TCall TWO_SPADES = 35;
constexpr TCall TWO_NOTRUMP = 36;
constexpr TCall THREE_CLUBS = 48;
constexpr TCall THREE_DIAMONDS = 49;
constexpr TCall THREE_HEARTS = 50;
constexpr TCall THREE_SPADES = 51;
constexpr TCall FOUR_SPADES = 67;
constexpr TCall FOUR_NOTRUMP = 68;
constexpr TCall FIVE_DIAMONDS = 81;
constexpr TCall FIVE_SPADES = 83;

bool IsMajor(const TSuit& suit)
{
    return suit == HEARTS || suit == SPADES;
}

} // namespace

// constinit forces initialization before any dynamic initializer runs, so global objects of other
// source files cannot meet a half-built tree.
constinit const CTreeOf<CUnusualFlowchart> CUnusualFlowchart::kTree{kUnusualNodes};

// Preference between partner's two suits: the longer, then the one with more high-card points,
// then the first. With 3-3 and 1 HCP against 4 in the second suit, the second wins. The unnamed
// minor is tested first because it must not be used as an index into the suit lengths.
TSuit CUnusualFlowchart::mPick() const
{
    const TSuit a = m_firstShownSuit;
    const TSuit b = m_secondShownSuit;
    if (b == UNNAMED_MINOR)
        return a;
    if (m_suitLengths[a] != m_suitLengths[b])
        return m_suitLengths[a] > m_suitLengths[b] ? a : b;
    return m_hcpBySuit[b] > m_hcpBySuit[a] ? b : a;
}

// Expects one of the two shown suits; anything but the first yields the first.
TSuit CUnusualFlowchart::mOther(const TSuit& suit) const
{
    return suit == m_firstShownSuit ? m_secondShownSuit : m_firstShownSuit;
}

// A zero from mLowest counts as no bid available. Otherwise the bid must reach the lowest one in
// its own strain: if that is 3S (51), 4S (67) passes and 2S (35) fails.
bool CUnusualFlowchart::mLegal(const TCall& bid) const
{
    const TCall lowest = mLowest(BID_STRAIN(bid));
    return lowest != 0 && bid >= lowest;
}

// Both ends of the range are included. Five cards opposite three means at least an eight-card fit.
bool CUnusualFlowchart::mHasFitWithPartner(const TSuit& from, const TSuit& to) const
{
    for (TSuit s = from; s <= to; ++s)
        if (mPartnerLength(s) >= 5 && m_suitLengths[s] >= 3)
            return true;
    return false;
}

// The calls are counted back from this hand's turn: one back is the right-hand opponent, two
// partner, three the left-hand opponent, four this hand's own last call. The two-suiter is thus
// partner's at two back and the own at four back.
bool CUnusualFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_MICHAELS || m_callCodeBack4 == MC_MICHAELS;
}

bool CUnusualFlowchart::mMichaelsTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_MICHAELS;
}

bool CUnusualFlowchart::mMichaelsResponseTest(const CChartContext&)
{
    return m_callBack1 != PASS;
}

// Scans all four suits, although the leaf it leads to is named for a major fit;
// mMichaelsRespNoIntTest looks at the majors alone.
bool CUnusualFlowchart::mMichaelsRespIntTest(const CChartContext&)
{
    return mHasFitWithPartner(CLUBS, SPADES);
}

bool CUnusualFlowchart::mMichaelsRespNoIntTest(const CChartContext&)
{
    return mHasFitWithPartner(HEARTS, SPADES);
}

bool CUnusualFlowchart::mMichaelsRebidTest(const CChartContext&)
{
    return m_callBack1 != PASS;
}

// The limit of 15 matches kMichaelsStrongHcp in Unusual.cpp, as does the one in
// mMichaelsRebidNoIntTest. Moving one without the other makes the hand bid differently from how
// its calls are read.
bool CUnusualFlowchart::mMichaelsRebidIntTest(const CChartContext&)
{
    return m_hcp < 15;
}

bool CUnusualFlowchart::mMichaelsRebidNoIntTest(const CChartContext&)
{
    return m_hcp < 15;
}

// Reached only when no Michaels was found, so false means that the unusual notrump was this hand's
// own.
bool CUnusualFlowchart::mUnusualTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_UNUSUAL_NOTRUMP;
}

bool CUnusualFlowchart::mUnusualResponseTest(const CChartContext&)
{
    return m_callBack1 != PASS;
}

bool CUnusualFlowchart::mUnusualResponseInterferenceTest(const CChartContext&)
{
    // Three-card support counts only while the suit can be bid at 3S or lower; a known nine-card
    // fit counts at any level. When neither holds for a suit, the tree goes straight to Pass.
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (mPartnerLength(s) >= 5 && m_suitLengths[s] >= 3 && mLowest(s) <= THREE_SPADES)
            return true;
        // A nine-card fit in one of partner's suits, not a long suit of
        // the own.
        if (mPartnerLength(s) >= 5 && m_partnershipLengths[s].m_min >= 9)
            return true;
    }
    return false;
}

bool CUnusualFlowchart::mUnusualResponseNoInterferenceTest(const CChartContext&)
{
    return mHasFitWithPartner(CLUBS, SPADES);
}

// Must agree with kUnusualStrongHcp, which splits weak from strong when the rebid is interpreted.
bool CUnusualFlowchart::mUnusualRebidTest(const CChartContext&)
{
    return m_hcp < 16;
}

bool CUnusualFlowchart::mRebidWeakTest(const CChartContext&)
{
    return m_callBack1 != PASS;
}

// Partner's pass is sent to the interference side even if the opponent passed too. This keeps PASS
// out of mRebidStrongNoInterference, which reads a strain from partner's call.
bool CUnusualFlowchart::mRebidStrongTest(const CChartContext&)
{
    return m_callBack1 != PASS || m_callBack2 == PASS;
}

// ---- After partner's Michaels ----

TCall CUnusualFlowchart::mMichaelsRespIntMajorFit(const CChartContext&)
{
    const TSuit t = mPick();
    const TCall cheapest = mLowest(t);
    const int length = m_suitLengths[t];
    if (m_hcp >= 15 && mLegal(BID(4, t)))
        return BID(4, t);
    // With only eight trumps the hand competes no higher than 3S; 4H (66) is already over the
    // limit.
    if (length == 3)
        return cheapest <= THREE_SPADES ? cheapest : PASS;
    // The jump to game is preemptive: not vulnerable, with a singleton or void and at most 6 HCP.
    // Otherwise the cheapest raise is made, except that a vulnerable hand does not go past 3S:
    // with 4H as the cheapest bid it passes, while a non-vulnerable one bids it.
    if (length == 4) {
        if (!m_weVulnerable && m_shortestLength <= 1 && m_hcp <= 6 && cheapest <= FOUR_SPADES)
            return BID(4, t);
        if (cheapest > THREE_SPADES && m_weVulnerable)
            return PASS;
        return cheapest;
    }
    if (length == 5) {
        // The cheapest bid has strain t, so being at or below 4S means that it is at level four or
        // lower and the game bid is still available.
        if (IsMajor(t) && cheapest <= FOUR_SPADES)
            return BID(4, t);
        // At unfavourable vulnerability, 7 HCP without a singleton or void are kept for defence;
        // other five-card hands still bid on.
        if (!m_theyVulnerable && m_weVulnerable && m_hcp >= 7 && m_shortestLength >= 2)
            return PASS;
        return cheapest;
    }
    if (length >= 6 && IsMajor(t) && cheapest <= FOUR_SPADES)
        return BID(4, t);
    return cheapest;
}

TCall CUnusualFlowchart::mMichaelsRespIntNoMajorFit(const CChartContext&)
{
    // With both of partner's suits known there is no minor to ask for, and without a fit nothing
    // is left to bid.
    if (m_secondShownSuit != UNNAMED_MINOR)
        return PASS;
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    // 2NT needs only 3-3 in the minors. Higher up, nine cards are required, such as 5-4; 4-4 is
    // not enough. This is why mInterpretMichaelsResponse reads a higher ask over interference as
    // four cards in each minor.
    if (mLowest(NOTRUMP) <= TWO_NOTRUMP && clubs >= 3 && diamonds >= 3)
        return TWO_NOTRUMP;
    if (clubs >= 4 && diamonds >= 4 && clubs + diamonds >= 9 && mLowest(NOTRUMP) <= FOUR_NOTRUMP)
        return mLowest(NOTRUMP);
    return PASS;
}

// The fit valued from partner's side: honours in the opener's suit and
// doubleton queens and jacks are worth less, trump length more.
TCall CUnusualFlowchart::mMichaelsNoIntFit(const CChartContext&)
{
    const TSuit t = mPick();
    const TSuit o = m_openingStrain;
    const bool minorUnnamed = m_secondShownSuit == UNNAMED_MINOR;
    const int length = m_suitLengths[t];
    int points = m_totalPoints;
    // The strain is used as a suit index below, so a notrump opening must be kept out.
    if (o != NOTRUMP) {
        if ((m_holdings[o] & KING) != 0)
            points -= 3;
        if ((m_holdings[o] & QUEEN) != 0)
            points -= 2;
        if ((m_holdings[o] & JACK) != 0)
            points -= 1;
    }
    // The opener's suit is skipped because its honours were already deducted above. Example: 13
    // total points, with the king of the opener's suit (-3), a doubleton queen elsewhere (-1) and
    // four trumps (+1), are worth 10.
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == o || m_suitLengths[s] != 2)
            continue;
        if ((m_holdings[s] & QUEEN) != 0)
            points -= 1;
        if ((m_holdings[s] & JACK) != 0)
            points -= 1;
    }
    if (length >= 4)
        points += length - 3;
    // This point and the one for trump length exclude each other, so a hand with three or four
    // trumps gains at most one point in all.
    if (m_hcpBySuit[t] >= 2 && length <= 3)
        points += 1;

    // A bid of the leaf that the auction has passed gives way to the next
    // step.
    const bool askLegal = mLowest(NOTRUMP) == TWO_NOTRUMP;
    if (points >= 16 && mLegal(BID(4, t)))
        return BID(4, t);
    // Also catches 16 or more points when game in the fit is not available. With three or four
    // trumps at most one point was added, so 14 here means at least 13 total points, the floor
    // that mInterpretMichaelsResponse gives for a jump to game on three cards.
    if (points >= 14) {
        if (minorUnnamed && askLegal)
            return TWO_NOTRUMP;
        if (mLowest(t) <= TWO_SPADES &&
            (m_suitLengths[mOther(t)] >= 3 || (length >= 4 && m_shortestLength <= 1)))
            return BID(4, t);
    } else if (points >= 12 && minorUnnamed && askLegal && (length >= 4 || m_honourCounts[t] >= 1)) {
        // With 12 or 13 points the ask needs a minor worth finding: three cards, 4 HCP and two
        // honours in the same suit. Without one, the raise is decided by trump length below.
        for (TSuit minor = CLUBS; minor <= DIAMONDS; ++minor)
            if (m_suitLengths[minor] >= 3 && m_hcpBySuit[minor] >= 4 && m_honourCounts[minor] >= 2)
                return TWO_NOTRUMP;
    }
    // From here trump length decides and strength is raw HCP, not the adjusted points: four trumps
    // with at most 7 HCP jump to three, a stronger hand raises as cheaply as possible, and five
    // trumps bid game.
    if (length == 4)
        return m_hcp <= 7 && mLegal(BID(3, t)) ? BID(3, t) : mLowest(t);
    if (length >= 5)
        return mLegal(BID(4, t)) ? BID(4, t) : mLowest(t);
    return mLowest(t);
}

TCall CUnusualFlowchart::mMichaelsNoIntNoFit(const CChartContext&)
{
    const TSuit a = m_firstShownSuit;
    const TSuit b = m_secondShownSuit;
    const TSuit longest = m_longestSuit;
    // A seven-card suit of its own comes before partner's suits, but only if unbid and with three
    // honours or 5 HCP in it. mUnusualNoFit asks for no such quality.
    if (m_longestLength >= 7 && m_unbidSuits[longest] &&
        (m_honourCounts[longest] >= 3 || m_hcpBySuit[longest] >= 5))
        return mLowest(longest);
    if (b == UNNAMED_MINOR) {
        // The ask for the minor: 2NT, or the cheapest notrump up to 4NT
        // when partner's cue-bid was higher.
        const TCall ask = mLowest(NOTRUMP) <= FOUR_NOTRUMP ? mLowest(NOTRUMP) : PASS;
        // The order matters: three cards in both minors ask at once, a doubleton in the major is
        // preferred while it costs no more than 2S, and only then comes an own six-card suit.
        if (m_suitLengths[CLUBS] >= 3 && m_suitLengths[DIAMONDS] >= 3)
            return ask;
        if (m_suitLengths[a] == 2 && mLowest(a) <= TWO_SPADES)
            return mLowest(a);
        if (m_unbidSuits[longest] && m_longestLength >= 6)
            return mLowest(longest);
        // Hearts get a second chance up to 3H, but only after the six-card suit has been ruled
        // out; spades get none.
        if (a == HEARTS && m_suitLengths[HEARTS] == 2 && mLowest(HEARTS) <= THREE_HEARTS)
            return mLowest(HEARTS);
        // Six cards in the opener's suit are a reason to leave the cue-bid in.
        // mInterpretMichaelsResponse reads this pass as exactly that length.
        if (m_openingStrain != NOTRUMP && m_suitLengths[m_openingStrain] >= 6)
            return PASS;
        return ask;
    }
    // 2D is natural here and needs to be the cheapest diamond bid, with six cards and two honours;
    // otherwise the majors are compared.
    if (longest == DIAMONDS && mLowest(DIAMONDS) == BID(2, DIAMONDS) && m_longestLength >= 6 &&
        m_honourCounts[DIAMONDS] >= 2)
        return BID(2, DIAMONDS);
    if (m_suitLengths[a] >= 2 && m_suitLengths[a] > m_suitLengths[b])
        return mLowest(a);
    if (m_suitLengths[b] >= 2 && m_suitLengths[b] > m_suitLengths[a])
        return mLowest(b);
    if (m_suitLengths[a] == 2 && m_suitLengths[b] == 2)
        return m_playingTricksX2BySuit[a] >= m_playingTricksX2BySuit[b] ? mLowest(a) : mLowest(b);
    // With at most one card in each major, the minors hold eleven or more, so the longest suit has
    // at least six. If it is a suit already bid, the hand passes.
    return m_unbidSuits[longest] ? mLowest(longest) : PASS;
}

// ---- The Michaels bidder's rebid ----

TCall CUnusualFlowchart::mMichaelsRebidWeakInt(const CChartContext&)
{
    const TCall d = m_callBack2;
    // A pass or double has no strain, so it must leave before BID_STRAIN reads one.
    if (!IsBid(d))
        return PASS;
    const TStrain x = BID_STRAIN(d);
    if ((x == m_firstShownSuit || x == m_secondShownSuit) && m_suitLengths[x] >= 6)
        return mLowest(x);
    if (m_callCodeBack2 != MC_MICHAELS_MINOR_ASK)
        return PASS;
    // The minor partner asked for: clubs with six or the longer, else
    // diamonds.
    const int clubs = m_suitLengths[CLUBS];
    return clubs >= 6 || clubs > m_suitLengths[DIAMONDS] ? mLowest(CLUBS) : mLowest(DIAMONDS);
}

// After partner's pass over the opponents' bid: the long suit when its
// tricks reach the level, else a double with the quick tricks to beat them.
TCall CUnusualFlowchart::mStrongRebidAfterPass() const
{
    const TCall cheapest = mLowest(m_longestSuit);
    const int level = BID_LEVEL(cheapest);
    // Tricks are counted in halves. At level four the test needs 2 * 4 + 10 = 18, or nine playing
    // tricks, one short of the ten that the contract takes. Up to level three the suit is bid
    // without this check.
    if (level <= 3 || m_playingTricksX2 >= 2 * level + 10)
        return cheapest;
    // Against a four-level bid this needs 2 * (7 - 4) + 1 = 7 halves, or three and a half quick
    // tricks, where four tricks beat the contract.
    return m_quickTricksX2 >= 2 * (7 - BID_LEVEL(m_callBack1)) + 1 ? DOUBLE : PASS;
}

TCall CUnusualFlowchart::mMichaelsRebidStrongInt(const CChartContext&)
{
    const TCall d = m_callBack2;
    const TSuit longest = m_longestSuit;
    if (d == PASS)
        return mStrongRebidAfterPass();
    // Game in the longer minor, with equal length going to clubs. Once diamonds can no longer be
    // bid at 5D, only a six-card minor is still bid and other hands double.
    if (d == TWO_NOTRUMP && m_secondShownSuit == UNNAMED_MINOR) {
        if (mLowest(DIAMONDS) <= FIVE_DIAMONDS)
            return m_suitLengths[CLUBS] < m_suitLengths[DIAMONDS] ? BID(5, DIAMONDS) : BID(5, CLUBS);
        return m_longestLength >= 6 && longest <= DIAMONDS ? mLowest(longest) : DOUBLE;
    }
    // Must come before the strain is read below, since neither call names one.
    if (d == DOUBLE || d == REDOUBLE)
        return DOUBLE;
    const TStrain x = BID_STRAIN(d);
    if (x >= HEARTS && mLowest(x) <= FOUR_SPADES)
        return BID(4, x);
    if (m_longestLength >= 6 && longest == x)
        return mLowest(x);
    return DOUBLE;
}

TCall CUnusualFlowchart::mMichaelsRebidWeakNoInt(const CChartContext&)
{
    const TSuit a = m_firstShownSuit;
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    // Equal minors are answered with clubs here, but with diamonds in mMichaelsRebidWeakInt unless
    // clubs have six cards.
    if (m_callCodeBack2 == MC_MICHAELS_MINOR_ASK)
        return diamonds > clubs ? mLowest(DIAMONDS) : mLowest(CLUBS);
    if (m_callBack3 != DOUBLE || m_callBack2 != PASS)
        return PASS;
    // Doubled and left in: run to the better suit.
    if (m_secondShownSuit != UNNAMED_MINOR)
        return m_suitLengths[SPADES] > m_suitLengths[HEARTS] ? mLowest(SPADES) : mLowest(HEARTS);
    // The major is taken if it can be bid by 2S and no suit is longer, so a 5-5 hand runs to it
    // before its minor. Equal minors then go to diamonds.
    if (mLowest(a) <= TWO_SPADES && m_suitLengths[a] == m_longestLength)
        return mLowest(a);
    return clubs > diamonds ? mLowest(CLUBS) : mLowest(DIAMONDS);
}

TCall CUnusualFlowchart::mMichaelsRebidStrongNoInt(const CChartContext&)
{
    const TSuit a = m_firstShownSuit;
    const TSuit b = m_secondShownSuit;
    const TCall d = m_callBack2;
    const TCall q = m_callBack3;
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    const bool minorUnnamed = b == UNNAMED_MINOR;
    // Tested before the general case of partner's pass, which would otherwise take this hand to a
    // suit bid or a pass.
    if (q == DOUBLE && d == PASS)
        return REDOUBLE;
    if (d == PASS) {
        if (IsBid(q)) {
            const TStrain y = BID_STRAIN(q);
            // The notrump test comes first so that the suit lengths are indexed by a suit only.
            // Four cards in their suit are enough to double for penalty.
            if (y == NOTRUMP || m_suitLengths[y] >= 4)
                return DOUBLE;
        }
        if (minorUnnamed && mLowest(DIAMONDS) <= THREE_DIAMONDS)
            return clubs >= diamonds ? mLowest(CLUBS) : mLowest(DIAMONDS);
        return mLowest(a) <= TWO_HEARTS ? mLowest(a) : PASS;
    }
    if (d == DOUBLE || d == REDOUBLE)
        return PASS;
    const TStrain x = BID_STRAIN(d);
    // Partner has chosen a major: raise with six cards, otherwise show the second suit before
    // settling for the raise. An unnamed minor is shown at once, but a known second suit needs six
    // cards.
    if (x == HEARTS || x == SPADES) {
        if (m_suitLengths[x] >= 6)
            return mLowest(x);
        if (minorUnnamed)
            return clubs >= diamonds ? mLowest(CLUBS) : mLowest(DIAMONDS);
        if (x == a && m_suitLengths[b] >= 6)
            return mLowest(b);
        if (x == b && m_suitLengths[a] >= 6)
            return mLowest(a);
        return mLowest(x);
    }
    // The strong hand answers one level higher than needed, 4C where 3C was possible. Answers up
    // to 3D are read as the weak hand in mInterpretMichaelsRebid, so the jump is what shows the
    // strength.
    if (m_callCodeBack2 == MC_MICHAELS_MINOR_ASK) {
        if (clubs >= diamonds)
            return mLowest(CLUBS) <= THREE_CLUBS ? BID(4, CLUBS) : BID(5, CLUBS);
        return mLowest(DIAMONDS) <= THREE_DIAMONDS ? BID(4, DIAMONDS) : BID(5, DIAMONDS);
    }
    if (d == THREE_CLUBS || d == THREE_DIAMONDS)
        return PASS;
    return mLowest(m_longestSuit);
}

// ---- After partner's unusual notrump ----

TCall CUnusualFlowchart::mUnusualFit(const CChartContext&)
{
    const TSuit a = m_firstShownSuit;
    const TSuit b = m_secondShownSuit;
    // A three-card major beats a minor that is not clearly longer.
    const TSuit t = m_suitLengths[b] >= 3 && IsMajor(b) && m_suitLengths[a] <= 4 ? b : mPick();
    // Here o is partner's other suit, not the opener's strain as in the Michaels leaf. With three
    // hearts and four clubs t is hearts; with five clubs mPick decides and takes the clubs.
    const TSuit o = mOther(t);
    const TCall cheapest = mLowest(t);
    const int length = m_suitLengths[t];
    // Three cards are enough for game in a major, four are needed in a minor; mAddGameOnHighCards
    // states the same limits. If the game bid is gone, the rules by length apply.
    if (m_hcp >= 15) {
        if (IsMajor(t) && mLegal(BID(4, t)))
            return BID(4, t);
        if (!IsMajor(t) && length >= 4 && mLegal(BID(5, t)))
            return BID(5, t);
    }
    if (length == 3)
        return cheapest <= THREE_SPADES ? cheapest : PASS;
    if (length == 4) {
        // Length in partner's other suit can replace the singleton or void as the reason for the
        // preempt.
        if (!m_weVulnerable && (m_shortestLength <= 1 || m_suitLengths[o] >= 3) && m_hcp <= 6 &&
            cheapest <= FOUR_SPADES)
            return BID(4, t);
        return cheapest <= THREE_SPADES || !m_weVulnerable ? cheapest : PASS;
    }
    if (length == 5) {
        // Not vulnerable, a minor goes to the five level at once; vulnerable, it stops at four. A
        // major needs only the four level for game.
        if (cheapest <= FOUR_SPADES)
            return IsMajor(t) || m_weVulnerable ? BID(4, t) : BID(5, t);
        if (!m_theyVulnerable && m_weVulnerable && m_hcp >= 7 && m_shortestLength >= 2 && m_suitLengths[o] <= 2)
            return PASS;
        return cheapest;
    }
    if (length >= 6) {
        if (IsMajor(t) && cheapest <= FOUR_SPADES)
            return BID(4, t);
        if (!IsMajor(t) && cheapest <= FIVE_DIAMONDS)
            return BID(5, t);
    }
    return cheapest;
}

TCall CUnusualFlowchart::mUnusualNoFit(const CChartContext&)
{
    const TSuit a = m_firstShownSuit;
    const TSuit b = m_secondShownSuit;
    const TSuit longest = m_longestSuit;
    if (m_longestLength >= 7 && m_unbidSuits[longest])
        return mLowest(longest);
    if (m_suitLengths[a] >= 2 && m_suitLengths[a] > m_suitLengths[b])
        return mLowest(a);
    if (m_suitLengths[b] >= 2 && m_suitLengths[b] > m_suitLengths[a])
        return mLowest(b);
    if (m_suitLengths[a] == 2 && m_suitLengths[b] == 2) {
        // With two doubletons and 5 HCP a major is preferred whatever its quality. Otherwise the
        // suit with more high-card points wins, and a tie goes to the first.
        if (IsMajor(b) && m_hcp >= 5)
            return mLowest(b);
        return m_hcpBySuit[a] >= m_hcpBySuit[b] ? mLowest(a) : mLowest(b);
    }
    // At most one card in each of partner's suits leaves eleven or more in the other two, so the
    // longest has at least six. That is the six-card hand which mInterpretUnusualResponse adds to
    // its seven-card meaning.
    return m_unbidSuits[longest] ? mLowest(longest) : PASS;
}

// ---- The unusual notrump bidder's rebid ----

TCall CUnusualFlowchart::mRebidWeakInterference(const CChartContext&)
{
    const TCall d = m_callBack2;
    // Notrump is ruled out before the strain serves as an index. Any suit partner bid can be
    // raised, not just the two shown.
    if (IsBid(d) && BID_STRAIN(d) != NOTRUMP && m_suitLengths[BID_STRAIN(d)] >= 6)
        return mLowest(BID_STRAIN(d));
    return PASS;
}

TCall CUnusualFlowchart::mRebidWeakNoInt(const CChartContext&)
{
    // Running is right only if the double would end the auction, with both partner and the
    // right-hand opponent having passed; in other auctions partner's decision stands.
    if (!(m_callBack2 == PASS && m_callBack1 == PASS && m_callBack3 == DOUBLE))
        return PASS;
    const TSuit a = m_firstShownSuit;
    const TSuit b = m_secondShownSuit;
    if (m_suitLengths[a] != m_suitLengths[b])
        return m_suitLengths[a] > m_suitLengths[b] ? mLowest(a) : mLowest(b);
    // With equal length the second suit must be ahead by three halves, a trick and a half: 10
    // against 7 picks it, 9 against 7 stays with the first.
    return m_playingTricksX2BySuit[b] - m_playingTricksX2BySuit[a] >= 3 ? mLowest(b) : mLowest(a);
}

TCall CUnusualFlowchart::mRebidStrongInterference(const CChartContext&)
{
    const TCall d = m_callBack2;
    if (d == PASS)
        return mStrongRebidAfterPass();
    if (d == DOUBLE || d == REDOUBLE)
        return DOUBLE;
    const TStrain x = BID_STRAIN(d);
    // A minor goes to the five level or not at all; when 5C or 5D is out of reach the hand
    // doubles.
    if (x <= DIAMONDS)
        return mLowest(x) <= FIVE_DIAMONDS ? BID(5, x) : DOUBLE;
    if (mLowest(x) <= FOUR_SPADES)
        return BID(4, x);
    // The five level in a major needs ten trumps between the hands. Notrump has to be excluded
    // explicitly, since 4NT (68) is within the 5S limit and has no length to look up.
    if (mLowest(x) <= FIVE_SPADES && x != NOTRUMP && m_partnershipLengths[x].m_min >= 10)
        return BID(5, x);
    return DOUBLE;
}

// Partner has chosen a suit with nobody in the way: raise it by strength,
// or show a six-card suit or a control on the way.
TCall CUnusualFlowchart::mRebidStrongNoInterference(const CChartContext&)
{
    const TCall d = m_callBack2;
    // Partner's double or redouble names no suit: the hand has said what it
    // has, and a bid here could land in the opponents' own suit.
    if (d == DOUBLE || d == REDOUBLE)
        return PASS;
    const TStrain v = BID_STRAIN(d);
    const TSuit a = m_firstShownSuit;
    const TSuit b = m_secondShownSuit;
    // The cheapest raise being 4S or more means that partner is at game or close to it. His 3S
    // qualifies, as the raise is 4S (67), but 3H does not, as 4H is 66.
    if (mLowest(v) >= FOUR_SPADES) {
        if (v == HEARTS) {
            // From 23 points the ace ask is preferred while 4NT is available; the direct 6H needs
            // 26 and is reached only when it is not.
            if (m_totalPoints >= 23 && mLowest(NOTRUMP) <= FOUR_NOTRUMP)
                return FOUR_NOTRUMP;
            return m_totalPoints >= 26 ? BID(6, v) : PASS;
        }
        // Game in partner's minor; his spades or notrump stand.
        if (v <= DIAMONDS && mLowest(v) <= FIVE_DIAMONDS)
            return BID(5, v);
        return m_totalPoints >= 26 ? BID(6, v) : PASS;
    }
    // A six-card suit is shown before strength is considered, but not when it is the one partner
    // chose, which is raised instead.
    if (m_suitLengths[a] >= 6 && v != a)
        return mLowest(a);
    if (m_suitLengths[b] >= 6 && v != b)
        return mLowest(b);
    if (m_hcp < 19)
        return mLowest(v);
    // A control in the opener's suit or a major, on the way to slam.
    const TStrain o = m_openingStrain;
    // The other major is by mPrepare's choice of suits never one of this hand's own two: spades
    // unless they were opened, otherwise hearts.
    const TSuit w = o == SPADES ? HEARTS : SPADES;
    // A void or the ace is shown at the cheapest level, the opener's suit first. This is reached
    // only from 19 HCP, and mInterpretUnusualRebid reads a bid outside the two shown suits as that
    // strength with first-round control.
    if (o != NOTRUMP && (m_suitLengths[o] == 0 || (m_holdings[o] & ACE) != 0))
        return mLowest(o);
    if (m_suitLengths[w] == 0 || (m_holdings[w] & ACE) != 0)
        return mLowest(w);
    return mLowest(v);
}
