/*
 * Chooses the call in two positions of one convention: answering partner's Cappelletti overcall,
 * and rebidding after partner has answered our own. The root test splits the two by the meaning
 * code of partner's last call. From there each test sends the walk on to a leaf or to the next
 * question, so a later test relies on the earlier ones having failed. Tests and leaves read the
 * auction (m_callBack2 is partner's last call, m_callBack4 our own before it) and the hand words,
 * and change neither. The two judgement leaves share mJudgePassOrRaise.
 */
#include "flowcharts/Cappelle/Cappelle.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/frame/CallKinds.h"

// The tree: the advancer's answer to partner's Cappelletti overcall, then
// the overcaller's rebid. The texts are what the flowchart drawing shows
// for each node.
namespace {

using F = CCappelleFlowchart;

// Each Decision names the node for a yes first, then the one for a no. The order carries meaning:
// Response3 counts support in whatever suit partner bid, so the conventional 2C and 2D must branch
// off before it.
constexpr auto kCappelleNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "OrvikResponse1", "OrvikRebid1",
             "Partner's last call was the Cappelletti overcall?"),
    Decision("OrvikResponse1", &F::mOrvikResponse1Test, "OrvikResponseLongerMinor", "Response1",
             "Partner bid 2NT for the minors?"),
    Leaf("OrvikResponseLongerMinor", &F::mOrvikResponseLongerMinor,
         "The longer minor: at the five level with a five-card fit or 14 points, the four level with 10"),
    Decision("Response1", &F::mResponse1Test, "2D", "Response2", "Partner bid 2C for one long suit?"),
    CallLeaf("2D", "2D, the puppet"),
    Decision("Response2", &F::mResponse2Test, "ResponseLongerMajor", "Response3", "Partner bid 2D for the majors?"),
    Leaf("ResponseLongerMajor", &F::mResponseLongerMajor,
         "The longer major at the level of the points; without support 2NT, a long minor or 3NT"),
    Decision("Response3", &F::mResponse3Test, "SupportMajor", "Response4", "Three cards in partner's major?"),
    Leaf("SupportMajor", &F::mSupportMajor, "Game with 12 points, a raise with 10, else pass"),
    Decision("Response4", &F::mResponse4Test, "2N", "Response5", "Three cards in each minor?"),
    Leaf("2N", TWO_NOTRUMP, "2NT: which is your minor?"),
    Leaf("Response5", &F::mResponse5, "The other major with exactly seven cards, else pass"),
    Decision("OrvikRebid1", &F::mOrvikRebid1Test, "OrvikMinorsRebid", "Rebid1", "Our own 2NT for the minors?"),
    Leaf("OrvikMinorsRebid", &F::mOrvikMinorsRebid, "Raise partner's four-level minor with 3 points to spare"),
    Decision("Rebid1", &F::mRebid1Test, "BidLongSuit", "Rebid2", "Partner answered our 2C with the 2D puppet?"),
    Leaf("BidLongSuit", &F::mBidLongSuit, "The six-card suit (pass with diamonds)"),
    Decision("Rebid2", &F::mRebid2Test, "Pass", "Rebid3", "Partner bid 3NT or higher?"),
    CallLeaf("Pass", "Pass"),
    Decision("Rebid3", &F::mRebid3Test, "RebidConsiderGame", "Rebid4",
             "Partner invited with three of a major after our 2D?"),
    Leaf("RebidConsiderGame", &F::mRebidConsiderGame, "Game or pass, by judgement or with 15 points"),
    Decision("Rebid4", &F::mRebid4Test, "RebidMinor", "JudgeOrPass", "Partner asked for our minor with 2NT?"),
    Leaf("RebidMinor", &F::mRebidMinor, "The longer minor at the three level"),
    Leaf("JudgeOrPass", &F::mJudgeOrPass, "Raise partner's raise by judgement, else pass"),
});

} // namespace

// constinit has the tree built at compile time, so it does not depend on the initialization order
// of other static objects.
constinit const CTreeOf<CCappelleFlowchart> CCappelleFlowchart::kTree{kCappelleNodes};

bool CCappelleFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_CAPPELLETTI;
}

bool CCappelleFlowchart::mOrvikResponse1Test(const CChartContext&)
{
    return m_callBack2 == TWO_NOTRUMP;
}

bool CCappelleFlowchart::mResponse1Test(const CChartContext&)
{
    return m_callBack2 == TWO_CLUBS;
}

bool CCappelleFlowchart::mResponse2Test(const CChartContext&)
{
    return m_callBack2 == TWO_DIAMONDS;
}

bool CCappelleFlowchart::mResponse3Test(const CChartContext&)
{
    // IsSuitBid must come first, because m_suitLengths has cells for the four suits alone and the
    // strain of a notrump bid would index past them.
    return IsSuitBid(m_callBack2) && m_suitLengths[StrainOf(m_callBack2)] >= 3;
}

bool CCappelleFlowchart::mResponse4Test(const CChartContext&)
{
    return m_suitLengths[CLUBS] >= 3 && m_suitLengths[DIAMONDS] >= 3;
}

bool CCappelleFlowchart::mOrvikRebid1Test(const CChartContext&)
{
    return m_callBack4 == TWO_NOTRUMP;
}

bool CCappelleFlowchart::mRebid1Test(const CChartContext&)
{
    return m_callBack2 == TWO_DIAMONDS;
}

bool CCappelleFlowchart::mRebid2Test(const CChartContext&)
{
    // Our own 2NT has branched off at OrvikRebid1, so partner's 4C or 4D over it can still be
    // raised.
    return m_callBack2 >= THREE_NOTRUMP;
}

bool CCappelleFlowchart::mRebid3Test(const CChartContext&)
{
    // The check on our own 2D keeps a raise such as 2H-3H out of here; that one goes on to
    // JudgeOrPass.
    return (m_callBack2 == THREE_HEARTS || m_callBack2 == THREE_SPADES) && m_callBack4 == TWO_DIAMONDS;
}

bool CCappelleFlowchart::mRebid4Test(const CChartContext&)
{
    return m_callBack2 == TWO_NOTRUMP;
}

// With 10 points a four-card minor goes to the four level, a five-card one
// (or 14 points) to game.
TCall CCappelleFlowchart::mOrvikResponseLongerMinor(const CChartContext&)
{
    const CFixedLenVecSuit4<int>& length = m_suitLengths;
    for (const TSuit s : {CLUBS, DIAMONDS})
        if (m_totalPoints >= 10 && length[s] >= 4)
            return BID(length[s] >= 5 || m_totalPoints >= 14 ? 5 : 4, s);
    // Reached below 10 points or without a four-card minor; equal length gives clubs.
    return length[DIAMONDS] > length[CLUBS] ? THREE_DIAMONDS : THREE_CLUBS;
}

// The longer major (on equal length the one with more HCP, hearts when
// those are equal too), raised by the points; with a doubleton the
// cheapest major or 3NT with both minors stopped; with less, 2NT for the
// minors or a long minor of the own.
TCall CCappelleFlowchart::mResponseLongerMajor(const CChartContext&)
{
    const CFixedLenVecSuit4<int>& length = m_suitLengths;
    const TSuit major = length[HEARTS] > length[SPADES] ||
                                (length[HEARTS] == length[SPADES] && m_hcpBySuit[HEARTS] >= m_hcpBySuit[SPADES])
                            ? HEARTS
                            : SPADES;
    // With three spades, 11 points bid 3S and 12 bid 4S.
    if (m_longerMajorLength >= 3)
        return BID(m_totalPoints >= 12 ? 4 : m_totalPoints >= 10 ? 3 : 2, major);
    // At most one card in either major leaves at least eleven in the minors. Once six diamonds are
    // ruled out, clubs are six or longer, and the final pass leaves 2D in with five diamonds and
    // six clubs.
    if (m_longerMajorLength <= 1) {
        if (length[DIAMONDS] >= 6)
            return PASS;
        if (m_hcp >= 8)
            return TWO_NOTRUMP;
        return length[CLUBS] >= 7 ? THREE_CLUBS : PASS;
    }
    if (m_hcp >= 13 && m_stoppers[CLUBS] >= 2 && m_stoppers[DIAMONDS] >= 2)
        return THREE_NOTRUMP;
    return BID(2, major);
}

TCall CCappelleFlowchart::mSupportMajor(const CChartContext&)
{
    // Adding 16 to a bid goes up one level in the same strain: 2H + 16 is 3H, 2H + 32 is 4H.
    if (m_totalPoints >= 12)
        return m_callBack2 + 32;
    if (m_totalPoints >= 10)
        return m_callBack2 + 16;
    return PASS;
}

TCall CCappelleFlowchart::mResponse5(const CChartContext&)
{
    // Partner's major holds fewer than three cards here, so a seven-card major is the other one:
    // 3H over his 2S, 2S over his 2H.
    if (m_suitLengths[HEARTS] == 7)
        return THREE_HEARTS;
    if (m_suitLengths[SPADES] == 7)
        return TWO_SPADES;
    return PASS;
}

TCall CCappelleFlowchart::mOrvikMinorsRebid(const CChartContext&)
{
    const bool fourLevelMinor = m_callBack2 == FOUR_CLUBS || m_callBack2 == FOUR_DIAMONDS;
    // The spare points are counted from the minimum our calls have shown: if that is 10, it takes
    // 13 to raise 4C to 5C.
    if (fourLevelMinor && m_totalPoints >= m_ownShownPoints.m_min + 3)
        return BID(5, StrainOf(m_callBack2));
    return PASS;
}

// Over a bid on the right the long suit needs a card more than the level
// it is bid at plus three.
TCall CCappelleFlowchart::mBidLongSuit(const CChartContext&)
{
    // A suit bid at the two level needs six cards, at the three level seven. After a pass or
    // double on the right this check is skipped.
    if (IsBid(m_callBack1) && m_longestLength < LevelOf(m_lowestLegalBids[m_longestSuit]) + 4)
        return PASS;
    for (const TSuit s : {HEARTS, SPADES, CLUBS})
        if (m_suitLengths[s] >= 6)
            return m_lowestLegalBids[s];
    // Diamonds stand apart from the loop because partner's 2D already names them: passing plays
    // there, unless the opponent on the right has bid over it.
    if (m_suitLengths[DIAMONDS] >= 6)
        return m_callBack1 == PASS || m_callBack1 == DOUBLE ? PASS : m_lowestLegalBids[DIAMONDS];
    return PASS;
}

// Weighs partner's bid as it stands against one level more, such as 3H against 4H. The answer can
// be partner's own bid, which we cannot make again, so callers must turn it into Pass and handle
// NO_CALL themselves.
TCall CCappelleFlowchart::mJudgePassOrRaise(const CChartContext& context)
{
    // A redouble is legal just while an opponent's double of our side's bid stands.
    const int doubled = m_redoubleLegal ? 1 : 0;
    return mJudgeCalls(context,
                       {{m_callBack2, m_partner, doubled, 0}, {m_callBack2 + 16, m_partner, doubled, 0}},
                       NO_CALL);
}

// Without a judgement game goes by 15 points.
TCall CCappelleFlowchart::mRebidConsiderGame(const CChartContext& context)
{
    const TCall judged = mJudgePassOrRaise(context);
    if (judged == NO_CALL)
        return m_totalPoints >= 15 ? m_callBack2 + 16 : PASS;
    return judged == m_callBack2 ? PASS : judged;
}

TCall CCappelleFlowchart::mRebidMinor(const CChartContext&)
{
    return m_suitLengths[CLUBS] < m_suitLengths[DIAMONDS] ? THREE_DIAMONDS : THREE_CLUBS;
}

TCall CCappelleFlowchart::mJudgeOrPass(const CChartContext& context)
{
    // Exactly one level above our own last bid in the same strain, as 2H-3H; a new suit or a pass
    // by partner ends in Pass.
    if (m_callBack2 != m_callBack4 + 16)
        return PASS;
    const TCall judged = mJudgePassOrRaise(context);
    // Unlike mRebidConsiderGame, no point count steps in when there is no judgement.
    return judged == NO_CALL || judged == m_callBack2 ? PASS : judged;
}
