/*
 * Picks the next call of a player whose own double is already in the auction, by walking a tree of
 * yes/no tests down to a leaf that computes a call or a link that hands the decision to another
 * chart. Tests and leaves are members of one chart object and read the same hand and auction
 * fields, so a leaf can rely on what the tests above it have established. The one result carried
 * between nodes is m_judgedCall: it is cleared before the walk's nodes are used, set by mVOXA1Test
 * and read by mVOXA2. The helpers defined here also serve the rebids after a direct double.
 */
#include "flowcharts/DblRebid/DblRebid.h"

#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/Forced/Forced.h"
#include "flowcharts/frame/CallKinds.h"

#include <vector>

// The tree: the root, then the general rebids (a double in the pass-out
// seat, of two-suited opponents, or of notrump), and the rebids after a
// direct double of a one-suited opponent (TreeDirect.cpp). The texts are
// what the flowchart drawing shows for each node.
namespace {

using F = CDblRebidFlowchart;

// A decision names its own node, its test, the node for yes, the node for no and the drawn text.
// Nodes refer to each other by these strings, so renaming one means changing each reference to it.
// Several are shared: "Redoubled", "Pass", "Dbl" and "Constr1Flowchart" have more than one parent,
// and OrvikRoot2 leads back into oldRoot, so a change to one of them affects more than one branch.
constexpr auto kDblRebidNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "OrvikRoot", "oldRoot",
             "The double was made directly over the right-hand opponent's bid?"),

    // The general rebids.
    Decision("oldRoot", &F::moldRootTest, "ForcingRedirect", "NonForcing", "Partner's answer was forcing?"),
    Decision("ForcingRedirect", &F::mForcingRedirectTest, "Constr1Flowchart", "ForcingFlowchart",
             "The right-hand opponent called?"),
    Link<CConstr1Flowchart>("Constr1Flowchart", "The constructive chart decides"),
    Link<CForcedFlowchart>("ForcingFlowchart", "The chart of a forcing bid decides"),
    Decision("NonForcing", &F::mNonForcingTest, "Constr1Flowchart", "DblRebid0",
             "Partner has shown values, or the auction is constructive?"),
    Decision("DblRebid0", &F::mDblRebid0Test, "Redoubled", "DblRebid1",
             "The double was redoubled and partner passed?"),
    Leaf("Redoubled", &F::mRedoubled, "The cheapest bid in the longest unbid suit"),
    Decision("DblRebid1", &F::mDblRebid1Test, "MajorFit", "DblRebid2", "Four cards in partner's major?"),
    Leaf("MajorFit", &F::mMajorFit, "Raise partner's major by the points"),
    Decision("DblRebid2", &F::mDblRebid2Test, "NoTrump1", "DblRebid3",
             "No long suit, no shortness and the opener's suit stopped?"),
    Decision("NoTrump1", &F::mNoTrump1Test, "NoTrumpBalancing", "NoTrump2", "The left-hand opponent opened?"),
    Leaf("NoTrumpBalancing", &F::mNoTrumpBalancing, "Notrump by the HCP, in the balancing range"),
    Leaf("NoTrump2", &F::mNoTrump2, "Notrump by the HCP, in the direct range"),
    Decision("DblRebid3", &F::mDblRebid3Test, "Orvik19OrMore2", "CheckOurContract", "19 points or more?"),
    Decision("Orvik19OrMore2", &F::mOrvik19OrMore2Test, "OrvikBidFiveCardSuit", "Orvik19OrMore3",
             "An unbid five-card suit below 3NT?"),
    Leaf("OrvikBidFiveCardSuit", &F::mOrvikBidFiveCardSuit, "Bid the five-card suit, jumping at the one level"),
    Decision("Orvik19OrMore3", &F::mOrvik19OrMore3Test, "Orvik19OrMoreMinorFit", "Orvik19OrMore4",
             "Four cards in partner's suit?"),
    Leaf("Orvik19OrMoreMinorFit", &F::mOrvik19OrMoreMinorFit, "Raise partner's suit, jumping over a bid"),
    Decision("Orvik19OrMore4", &F::mOrvik19OrMore4Test, "Dbl", "Orvik19OrMore5",
             "Double again with four cards in every unbid suit?"),
    Leaf("Dbl", DOUBLE, "Double"),
    Decision("Orvik19OrMore5", &F::mOrvik19OrMore5Test, "Dbl", "Pass", "Double anyway? (never)"),
    CallLeaf("Pass", "Pass"),
    Decision("CheckOurContract", &F::mCheckOurContractTest, "VOXA1", "TryNewSuitInCompetition",
             "Our side made the last bid?"),
    Decision("VOXA1", &F::mVOXA1Test, "VOXA2", "Pass",
             "Is a contract of our own better than partner's? (judged by simulation)"),
    Leaf("VOXA2", &F::mVOXA2, "The judged contract, else the longest unbid suit"),
    Leaf("TryNewSuitInCompetition", &F::mTryNewSuitInCompetition,
         "An unbid five-card suit, or the longest suit with the tricks for its level"),

    // After a direct double: partner's systematic answers.
    Decision("OrvikRoot", &F::mOrvikRootTest, "Constr1Flowchart", "OrvikRoot2",
             "The opponents contest at four hearts or higher?"),
    Decision("OrvikRoot2", &F::mOrvikRoot2Test, "oldRoot", "OrvikRoot3",
             "A double of notrump or of two suits, or partner's responsive double?"),
    Decision("OrvikRoot3", &F::mOrvikRoot3Test, "OrvikSystematic", "Orvik2",
             "Partner's penalty pass, invitational jump or cue bid?"),
    Decision("OrvikSystematic", &F::mOrvikSystematicTest, "OrvikPenaltyPass", "OrvikSystematic2",
             "Partner left the double in?"),
    Leaf("OrvikPenaltyPass", &F::mOrvikPenaltyPass, "Double their rescue, bid a long suit or notrump"),
    Decision("OrvikSystematic2", &F::mOrvikSystematic2Test, "OrvikInvitationalJump", "OrvikPartnerCueBid",
             "Partner's invitational jump?"),
    Decision("OrvikInvitationalJump", &F::mOrvikInvitationalJumpTest, "OrvikInvitationalNT",
             "OrvikInvitationalSuit", "In notrump?"),
    Leaf("OrvikInvitationalNT", &F::mOrvikInvitationalNT, "Game with the values, a long suit, or pass"),
    Decision("OrvikInvitationalSuit", &F::mOrvikInvitationalSuitTest, "Constr1Flowchart", "OrvikInvitationalSuit2",
             "The right-hand opponent bid?"),
    Decision("OrvikInvitationalSuit2", &F::mOrvikInvitationalSuit2Test, "OrvikInvitationalSuitMajorFit",
             "OrvikInvitationalSuit3", "An eight-card major fit?"),
    Leaf("OrvikInvitationalSuitMajorFit", &F::mOrvikInvitationalSuitMajorFit,
         "Game in the major, 4NT with slam values, pass with a minimum"),
    Decision("OrvikInvitationalSuit3", &F::mOrvikInvitationalSuit3Test, "OrvikInvitationalNoFit",
             "OrvikInvitationalSuit3b", "Two cards or fewer in partner's suit?"),
    Leaf("OrvikInvitationalNoFit", &F::mOrvikInvitationalNoFit, "3NT with everything stopped, else a long suit"),
    Decision("OrvikInvitationalSuit3b", &F::mOrvikInvitationalSuit3bTest, "OrvikInvitationalSuitCueBid",
             "OrvikInvitationalSuit3c", "19 points or more with a cheap cue bid?"),
    Leaf("OrvikInvitationalSuitCueBid", &F::mOrvikInvitationalSuitCueBid, "Cue bid the opponents' suit"),
    Decision("OrvikInvitationalSuit3c", &F::mOrvikInvitationalSuit3cTest, "Pass", "OrvikInvitationalSuit4",
             "13 points or fewer?"),
    Decision("OrvikInvitationalSuit4", &F::mOrvikInvitationalSuit4Test, "OrvikInvitationalSuitMinorFit",
             "OrvikInvitationalSuit5", "An eight-card minor fit?"),
    Leaf("OrvikInvitationalSuitMinorFit", &F::mOrvikInvitationalSuitMinorFit,
         "Five of the minor, a four-card major or 4NT"),
    Leaf("OrvikInvitationalSuit5", &F::mOrvikInvitationalSuit5, "3NT, a four-card major, game or the cue bid"),
    Decision("OrvikPartnerCueBid", &F::mOrvikPartnerCueBidTest, "OrvikPartnerCueBidFourCardMajor",
             "OrvikPartnerCueBid2", "A four-card major the opponents have not bid?"),
    Leaf("OrvikPartnerCueBidFourCardMajor", &F::mOrvikPartnerCueBidFourCardMajor, "The cheapest bid in the major"),
    Decision("OrvikPartnerCueBid2", &F::mOrvikPartnerCueBid2Test, "OrvikPartnerCueBidFiveCardMinor",
             "OrvikPartnerCueBid3", "A five-card minor the opponents have not bid?"),
    Leaf("OrvikPartnerCueBidFiveCardMinor", &F::mOrvikPartnerCueBidFiveCardMinor, "The cheapest bid in the minor"),
    Decision("OrvikPartnerCueBid3", &F::mOrvikPartnerCueBid3Test, "OrvikCheapestNTBid", "OrvikPartnerCueBid4",
             "The opponents' suits stopped for notrump?"),
    Leaf("OrvikCheapestNTBid", &F::mOrvikCheapestNTBid, "The cheapest notrump bid"),
    Decision("OrvikPartnerCueBid4", &F::mOrvikPartnerCueBid4Test, "Pass", "OrvikPartnerCueBid5",
             "The right-hand opponent called?"),
    Leaf("OrvikPartnerCueBid5", &F::mOrvikPartnerCueBid5, "The cheapest bid in a four-card suit"),

    // After a direct double: the free rebids.
    Decision("Orvik2", &F::mOrvik2Test, "Redoubled", "Orvik3", "The double was redoubled and partner passed?"),
    Decision("Orvik3", &F::mOrvik3Test, "OrvikBigHand", "Orvik4", "18 points or 17 HCP?"),
    Decision("OrvikBigHand", &F::mOrvikBigHandTest, "OrvikBigHandMajorFit", "OrvikBigHand2",
             "An eight-card fit in partner's major?"),
    Leaf("OrvikBigHandMajorFit", &F::mOrvikBigHandMajorFit, "Raise the major by the points, 4NT with slam values"),
    Decision("OrvikBigHand2", &F::mOrvikBigHand2Test, "OrvikBigHandNT", "OrvikBigHand3",
             "Notrump with the opponents' suits stopped?"),
    Leaf("OrvikBigHandNT", &F::mOrvikBigHandNT, "Notrump by the HCP"),
    Leaf("OrvikBigHand3", &F::mOrvikBigHand3, "The cue bid, a long suit or a double"),
    Decision("Orvik4", &F::mOrvik4Test, "Pass", "Orvik5", "Partner bid game or preempted?"),
    Decision("Orvik5", &F::mOrvik5Test, "OrvikInterference", "Orvik6",
             "The right-hand opponent bid, or partner passed?"),
    Decision("OrvikInterference", &F::mOrvikInterferenceTest, "OrvikInterferenceFit", "OrvikInterference2",
             "A nine-card minor or eight-card major fit?"),
    Leaf("OrvikInterferenceFit", &F::mOrvikInterferenceFit, "Compete in the fit"),
    Leaf("OrvikInterference2", &F::mOrvikInterference2, "Double again, a long suit, or pass"),
    Leaf("Orvik6", &F::mOrvik6, "Raise with a fit or bid a six-card suit with extra values, else pass"),
});

} // namespace

// constinit makes the compiler reject the tree unless it can be initialised at compile time, so it
// is ready before any dynamic initialisation runs.
constinit const CTreeOf<CDblRebidFlowchart> CDblRebidFlowchart::kTree{kDblRebidNodes};

// Without this reset, mVOXA2 could read a judgement belonging to another position.
void CDblRebidFlowchart::mPrepareNodes(const CChartContext&)
{
    m_judgedCall = NO_CALL;
}

// The grade is the least stopper value accepted in each suit the opponents bid. If they bid no
// suit, the answer is true.
bool CDblRebidFlowchart::mOpponentsSuitsStopped(int grade) const
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_opponentBidSuits[s] && m_stoppers[s] < grade)
            return false;
    return true;
}

// The order of the list is the order of preference: {HEARTS, SPADES} gives hearts when both
// qualify. The value 5 stands for no suit, and callers must compare with it before using the
// result as a suit or an index.
TStrain CDblRebidFlowchart::mFirstFreeSuit(std::initializer_list<TSuit> suits, int length) const
{
    for (TSuit s : suits)
        if (!m_opponentBidSuits[s] && m_suitLengths[s] >= length && mCheapestBelow(s, THREE_NOTRUMP))
            return s;
    return 5;
}

// The comparison is strict, so of two equally long suits the lower one wins: with four clubs and
// four diamonds it bids clubs.
TCall CDblRebidFlowchart::mLongestUnbidSuitBid() const
{
    TStrain longest = 5;
    int length = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] > length) {
            longest = s;
            length = m_suitLengths[s];
        }
    // No unbid suit holds a card, so the search is repeated over all four suits. The length is
    // still 0 here, and the longest suit of the hand is found whoever bid it.
    if (longest == 5)
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_suitLengths[s] > length) {
                longest = s;
                length = m_suitLengths[s];
            }
    return mCheapest(longest);
}

bool CDblRebidFlowchart::mRootNodeTest(const CChartContext&)
{
    // The callBack fields count backwards from our turn: 1 is the right-hand opponent's last call,
    // 2 partner's, 3 the left-hand opponent's, 4 our double and 5 the call just before it. A pass
    // at 5 means the double was not made directly over a bid.
    return m_callBack5 != PASS;
}

bool CDblRebidFlowchart::moldRootTest(const CChartContext&)
{
    // Two calls back is partner's last call, the same one that m_callBack2 holds.
    return m_callInfos[m_numberOfCalls - 2].m_forcing;
}

bool CDblRebidFlowchart::mForcingRedirectTest(const CChartContext&)
{
    // Anything but a pass counts here, a double or redouble included.
    return m_callBack1 != PASS;
}

bool CDblRebidFlowchart::mNonForcingTest(const CChartContext&)
{
    // Either partner acted freely after the left-hand opponent bid or doubled, or partner's calls
    // have promised some points. An answer after a redouble does not count as free, but still
    // passes if it has shown points.
    return (m_callBack3 != PASS && m_callBack3 != REDOUBLE && m_callBack2 != PASS) || m_partnerShownPoints.m_min > 0;
}

bool CDblRebidFlowchart::mDblRebid0Test(const CChartContext&)
{
    return m_callBack3 == REDOUBLE && m_callBack2 == PASS && m_callBack1 == PASS;
}

bool CDblRebidFlowchart::mDblRebid1Test(const CChartContext&)
{
    return IsSuitBid(m_callBack2) && IsMajor(StrainOf(m_callBack2)) && m_suitLengths[StrainOf(m_callBack2)] >= 4;
}

bool CDblRebidFlowchart::mDblRebid2Test(const CChartContext&)
{
    // The suit check has to come before the stopper lookup, because the strain of the opening bid
    // is used as an index. Balanced here means no suit longer than five cards and none shorter
    // than two.
    return m_longestLength <= 5 && m_shortestLength >= 2 && IsSuitBid(m_openingBid) &&
           m_stoppers[StrainOf(m_openingBid)] >= 2;
}

bool CDblRebidFlowchart::mNoTrump1Test(const CChartContext&)
{
    return m_opener == m_leftOpponent;
}

bool CDblRebidFlowchart::mDblRebid3Test(const CChartContext&)
{
    return m_totalPoints >= 19;
}

bool CDblRebidFlowchart::mOrvik19OrMore2Test(const CChartContext&)
{
    return m_longestLength >= 5 && m_unbidSuits[m_longestSuit] && mCheapestBelow(m_longestSuit, THREE_NOTRUMP);
}

bool CDblRebidFlowchart::mOrvik19OrMore3Test(const CChartContext&)
{
    // Partner may have passed or bid notrump, and then there is no suit with which to index the
    // lengths.
    if (!IsSuitBid(m_callBack2))
        return false;
    const TSuit s = StrainOf(m_callBack2);
    return m_suitLengths[s] >= 4 && mCheapestBelow(s, FOUR_NOTRUMP);
}

// A second double needs partner's pass, a last bid that is not notrump and at least four cards in
// each unbid suit; a single three-card unbid suit rules it out.
bool CDblRebidFlowchart::mOrvik19OrMore4Test(const CChartContext&)
{
    if (!m_doubleLegal || m_callBack2 != PASS || IsNotrumpBid(m_lastBid))
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] < 4)
            return false;
    // Two opponents bidding different strains stop the double: after hearts on our right and
    // spades on our left the answer is no, while a raise of hearts leaves it possible.
    if (IsBid(m_callBack3) && IsBid(m_callBack5) && StrainOf(m_callBack3) != StrainOf(m_callBack5))
        return false;
    // When the call before our double was a pass, a left-hand opponent's bid stops the second
    // double unless it is in clubs.
    return !(IsBid(m_callBack3) && StrainOf(m_callBack3) != CLUBS && m_callBack5 == PASS);
}

// The chart as drawn asks whether to double anyway and never does.
bool CDblRebidFlowchart::mOrvik19OrMore5Test(const CChartContext&)
{
    return false;
}

bool CDblRebidFlowchart::mCheckOurContractTest(const CChartContext&)
{
    return m_weMadeLastBid;
}

// Decides whether to leave partner's contract, and stores the replacement for mVOXA2. A bid by the
// right-hand opponent or fewer than 15 points answers no at once, with no call stored.
bool CDblRebidFlowchart::mVOXA1Test(const CChartContext& context)
{
    m_judgedCall = NO_CALL;
    if (IsBid(m_callBack1) || m_totalPoints < 15)
        return false;
    // The candidates are our cheapest bids in suits that neither partner's last call nor the
    // opponents have named. If the opponents bid hearts and partner spades, these are clubs and
    // diamonds; partner's contract makes three, and the cheapest notrump is then added as a
    // fourth.
    std::vector<TCandidate> candidates;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (!IsBidIn(m_callBack2, s) && !m_opponentBidSuits[s])
            candidates.push_back({mCheapest(s), m_seat, 0, 0});
    // With all four suits open (partner bid notrump and no opponents' suit
    // is known) the hand decides by the length rule.
    if (candidates.size() != 4) {
        // Partner's contract is judged from partner's seat, and is entered as doubled if the
        // right-hand opponent has just doubled it.
        candidates.push_back({m_callBack2, m_partner, m_callBack1 == DOUBLE ? 1 : 0, 0});
        if (candidates.size() <= 3)
            candidates.push_back({mLowestNotrump(), m_seat, 0, 0});
        m_judgedCall = mJudgeCandidates(context, candidates, NO_CALL, false);
        // Finding partner's contract best means staying in it, so the judgement is turned into a
        // pass and the test answers no.
        if (m_judgedCall == m_callBack2)
            m_judgedCall = PASS;
    }
    if (m_judgedCall != NO_CALL)
        return m_judgedCall != PASS;
    // From here no judgement is available. Our side's last bid in a suit the opponents bid is not
    // a contract to play in, so it is always taken out.
    if (IsSuitBid(m_lastBid) && m_opponentBidSuits[StrainOf(m_lastBid)])
        return true;
    // With four open suits partner's last call named no suit, so that case ends here with a pass.
    if (!IsSuitBid(m_callBack2))
        return false;
    // A suit of our own must be at least three cards longer than our holding in partner's: with a
    // singleton there, four cards are enough to be considered.
    const int partners = m_suitLengths[StrainOf(m_callBack2)];
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (!m_unbidSuits[s] || m_suitLengths[s] < partners + 3)
            continue;
        // A minor, or any suit once partner's contract is doubled, needs no more than that. An
        // undoubled major must also be long for its level: four cards do at the two level (4 > 3)
        // but not at the three level (4 > 4), where five are needed. Six cards do at any level.
        if (IsMinor(s) || m_callBack1 == DOUBLE || m_suitLengths[s] > LevelOf(mCheapest(s)) + 1 ||
            m_suitLengths[s] > 5)
            return true;
    }
    return false;
}

// Relies on mVOXA1Test having run in the same walk. NO_CALL means that its length rule, not the
// judging, asked for the change.
TCall CDblRebidFlowchart::mVOXA2(const CChartContext&)
{
    return m_judgedCall != NO_CALL ? m_judgedCall : mLongestUnbidSuitBid();
}

// Finds the greatest length among the unbid suits first, then the cheapest suit of exactly that
// length. If 1S is the lowest legal bid and we hold three spades, four hearts, four diamonds and
// two clubs with hearts bid, the length is 4: spades fail, the search wraps to clubs, and diamonds
// are bid at the two level.
TCall CDblRebidFlowchart::mRedoubled(const CChartContext&)
{
    int longest = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] > longest)
            longest = m_suitLengths[s];
    // From the strain of the cheapest legal bid upward, then round from
    // clubs: the suit need not be unbid, an opponents' suit of the same
    // length can win.
    const TStrain from = StrainOf(m_lowestLegalBid);
    for (TSuit s = from; s <= SPADES; ++s)
        if (m_suitLengths[s] == longest)
            return mCheapest(s);
    // If the cheapest legal bid is in notrump, the first loop does not run, and the cap at spades
    // keeps this one within the four suits.
    for (TSuit s = CLUBS; s < from && s <= SPADES; ++s)
        if (m_suitLengths[s] == longest)
            return mCheapest(s);
    return mLowestNotrump();
}

// Relies on mDblRebid1Test for a major from partner and four cards in it.
TCall CDblRebidFlowchart::mMajorFit(const CChartContext&)
{
    const TSuit s = StrainOf(m_callBack2);
    const TCall cheapest = mCheapest(s);
    // Over a bid that still leaves us the two level, we compete: up to 17 points bid the cheapest,
    // 18 to 21 one level more, and 22 or more go to game. Adding 16 to a bid raises it one level
    // in the same strain.
    if (IsBid(m_callBack1) && IsBid(cheapest) && cheapest <= BID(2, s)) {
        if (m_totalPoints <= 17)
            return cheapest;
        if (m_totalPoints <= 21)
            return cheapest + 16;
        return BID(4, s);
    }
    // Otherwise the raise is by points, and length beyond four cards adds to them: 2 for five
    // cards, 4 for six. With 17 points, five cards and no other allowance the sum is 19, which
    // raises to the three level.
    int allowance = mWeakTwoAllowance();
    if (m_suitLengths[s] >= 5)
        allowance += 2 * m_suitLengths[s] - 8;
    const int points = m_totalPoints + allowance;
    if (points < 16)
        return PASS;
    const int level = points >= 22 ? 4 : points >= 19 ? 3 : 2;
    const TCall raise = BID(level, s);
    // The points set the level. If the auction has already passed it, we give up rather than
    // stretch.
    return raise >= m_lowestLegalBid ? raise : PASS;
}

// The thresholds must fall from 3NT to 1NT, since the first one met decides. A level that is no
// longer legal gives a pass, not the next level: with limits 22, 19 and 16, a hand of 17 HCP
// passes once 1NT is unavailable.
TCall CDblRebidFlowchart::mNotrumpByHcp(int for3NT, int for2NT, int for1NT) const
{
    const int level = m_hcp >= for3NT ? 3 : m_hcp >= for2NT ? 2 : m_hcp >= for1NT ? 1 : 0;
    if (level == 0 || BID(level, NOTRUMP) < m_lowestLegalBid)
        return PASS;
    return BID(level, NOTRUMP);
}

// After partner's notrump or higher no 1NT is left.
TCall CDblRebidFlowchart::mNoTrumpBalancing(const CChartContext&)
{
    // No hand can hold 99 HCP, so that threshold switches 1NT off.
    if (IsBid(m_callBack2) && m_callBack2 >= ONE_NOTRUMP)
        return mNotrumpByHcp(22, 17, 99);
    return mNotrumpByHcp(22, 19, 16);
}

// The direct position asks for more than balancing: 19 to 21 HCP bid 1NT, 22 to 24 bid 2NT and 25
// bid 3NT, while after partner's notrump 19 are enough for 2NT and 23 for 3NT.
TCall CDblRebidFlowchart::mNoTrump2(const CChartContext&)
{
    if (IsBid(m_callBack2) && m_callBack2 >= ONE_NOTRUMP)
        return mNotrumpByHcp(23, 19, 99);
    return mNotrumpByHcp(25, 22, 19);
}

// mOrvik19OrMore2Test has checked that the suit is unbid and its cheapest bid is below 3NT.
// Without a bid on our right, a suit available at the one level is jumped, so 1S becomes 2S, while
// 2C stays 2C.
TCall CDblRebidFlowchart::mOrvikBidFiveCardSuit(const CChartContext&)
{
    const TSuit longest = m_longestSuit;
    const TCall cheapest = mCheapest(longest);
    if (!IsBid(m_callBack1))
        return cheapest < ONE_NOTRUMP ? cheapest + 16 : cheapest;
    // After an opponent's bid the jump takes a good six-card suit: three honours and 5 HCP in it.
    const bool strongSuit = m_longestLength >= 6 && m_honourCounts[longest] >= 3 && m_hcpBySuit[longest] >= 5;
    return strongSuit ? cheapest + 16 : cheapest;
}

TCall CDblRebidFlowchart::mOrvik19OrMoreMinorFit(const CChartContext&)
{
    const TSuit s = StrainOf(m_callBack2);
    const TCall cheapest = mCheapest(s);
    // Any call but a pass from the right-hand opponent, together with 21 points, brings the jump;
    // otherwise the cheapest raise is enough.
    if (m_callBack1 != PASS && m_totalPoints >= 21)
        return cheapest + 16 <= FIVE_SPADES ? cheapest + 16 : BID(5, s);
    return cheapest;
}

// Tries unbid five-card suits from clubs upward, so the lower of two wins, and then the playing
// strength of the longest suit.
TCall CDblRebidFlowchart::mTryNewSuitInCompetition(const CChartContext&)
{
    if (m_totalPoints < 15)
        return PASS;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mUnbidWith(s, 5) && mCheapestAtMost(s, THREE_SPADES))
            return mCheapest(s);
    // Tricks are counted in halves, so 2 is one trick, granted when not vulnerable. The suit
    // itself must bring five tricks (10), and the hand four more than the level: a bid at the
    // three level needs 2 * 3 + 8 = 14, which is seven tricks vulnerable or six when not.
    const int allowance = m_weVulnerable ? 0 : 2;
    const TCall cheapest = mCheapest(m_longestSuit);
    if (m_playingTricksX2BySuit[m_longestSuit] < 10 ||
        m_playingTricksX2 + allowance < 2 * LevelOf(cheapest) + 8)
        return PASS;
    return cheapest;
}
