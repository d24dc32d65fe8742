/*
 * Chooses the next call in an asking-bid sequence, as a decision tree over the meaning codes of
 * earlier calls. Calls two, six and so on back are partner's, those four and eight back this
 * hand's own. One half of the leaves answers an ask by turning the holding in partner's suit into
 * a step, which mStep makes a bid; the other half speaks for the asker, who reads such a step back
 * and picks a game, a further ask or a sign-off. The steps chosen here must agree with the
 * readings in mInterpretAnswer.
 */
#include "flowcharts/PTrAsk/PTrAsk.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constr1.h"
#include "model/Call.h"

namespace {

using F = CPTrAskFlowchart;

constexpr auto kPTrAskNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "gammaAsk", "checkGammaResponse", "Did partner make a Gamma trump ask?"),
    Decision("checkGammaResponse", &F::mCheckGammaResponseTest, "gammaResponse", "checkEpsilonAsk",
             "Did partner answer the own Gamma ask?"),
    Decision("gammaResponse", &F::mGammaResponseTest, "gammaResponse2", "constructiveBidding",
             "Epsilon control ask played?"),
    Decision("checkEpsilonAsk", &F::mCheckEpsilonAskTest, "epsilonAsk", "checkRepeatAsk",
             "Did partner make an Epsilon control ask?"),
    Decision("checkRepeatAsk", &F::mCheckRepeatAskTest, "repeatAsk", "checkNewAsk", "Did partner repeat an ask?"),
    Decision("repeatAsk", &F::mRepeatAskTest, "gammaRepeat", "epsilonRepeat", "Was it the Gamma ask repeated?"),
    Decision("checkNewAsk", &F::mCheckNewAskTest, "noEpsilonRepeatAsk", "alreadyEpsilonRepeatAsk",
             "Did partner answer the own repeated Epsilon ask?"),
    Decision("alreadyEpsilonRepeatAsk", &F::mAlreadyEpsilonRepeatAskTest, "signOff", "4NT",
             "Below 21 total points?"),

    Leaf("gammaAsk", &F::mGammaAsk, "Step answer: the top trump honours held and five or six trumps"),
    Leaf("gammaResponse2", &F::mGammaResponse2,
         "Game in the trump suit with too few top trump honours between the hands, else an Epsilon ask in the "
         "side suit with the most losers"),
    Link<CConstr1Flowchart>("constructiveBidding", "The constructive chart decides"),
    Leaf("epsilonAsk", &F::mEpsilonAsk, "Step answer: the controls held in the asked suit"),
    Leaf("gammaRepeat", &F::mGammaRepeat, "Step 1 with five trumps, step 2 with six"),
    Leaf("epsilonRepeat", &F::mEpsilonRepeat, "Step answer: the ace, king or queen held in the asked suit"),
    Leaf("noEpsilonRepeatAsk", &F::mNoEpsilonRepeatAsk,
         "Ask again while the level allows, else sign off with 20 points or fewer, or 4NT"),
    Leaf("signOff", &F::mSignOff, "The cheapest bid in the best fit, or pass when that is too high"),
    CallLeaf("4NT", "4NT"),
});

// The top trump honours an answer to the Gamma ask shows, by its step.
int ShownTopHonours(int step)
{
    // Must mirror mGammaAsk: steps 2 and 3 show one and two honours with five trumps, 4 and 5 the
    // same with six, and step 6 shows three. Entry 0 is only padding, as steps count from 1.
    constexpr int kShown[7] = {0, 0, 1, 2, 1, 2, 3};
    return step >= 1 && step <= 6 ? kShown[step] : 0;
}

// How many of the ace, king and queen a holding has.
int TopHonours(int holding)
{
    return ((holding & ACE) != 0) + ((holding & KING) != 0) + ((holding & QUEEN) != 0);
}

// After the answer to a repeated Epsilon ask, by the Epsilon suit: the
// highest further ask, and the sign-off.
struct TRepeatLimit {
    TCall m_limit;
    TCall m_signOff;
};
constexpr TRepeatLimit kRepeatLimits[4] = {
    {FOUR_HEARTS, FIVE_CLUBS}, {FOUR_SPADES, FIVE_DIAMONDS}, {FOUR_CLUBS, FOUR_HEARTS}, {FOUR_DIAMONDS, FOUR_SPADES}};

} // namespace

// constinit forces initialization at compile time, so the tree is ready before any chart object
// with a run-time constructor, whatever the order of the source files.
constinit const CTreeOf<CPTrAskFlowchart> CPTrAskFlowchart::kTree{kPTrAskNodes};

bool CPTrAskFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_GAMMA_TRUMP_ASK;
}

bool CPTrAskFlowchart::mCheckGammaResponseTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_GAMMA_ANSWER;
}

bool CPTrAskFlowchart::mGammaResponseTest(const CChartContext&)
{
    return mEpsilon();
}

bool CPTrAskFlowchart::mCheckEpsilonAskTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_EPSILON_CONTROL_ASK;
}

bool CPTrAskFlowchart::mCheckRepeatAskTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_REPEATED_ASK;
}

bool CPTrAskFlowchart::mRepeatAskTest(const CChartContext&)
{
    // Two calls back is the repeated ask and four back the own first answer, so the ask being
    // repeated lies six back.
    return m_callCodeBack6 == MC_GAMMA_TRUMP_ASK;
}

bool CPTrAskFlowchart::mCheckNewAskTest(const CChartContext&)
{
    // The count is tested before the index, which would otherwise fall before the first call.
    return m_callCodeBack4 == MC_REPEATED_ASK && m_numberOfCalls >= 8 &&
           m_callInfos[m_numberOfCalls - 8].m_meaningCode == MC_EPSILON_CONTROL_ASK;
}

bool CPTrAskFlowchart::mAlreadyEpsilonRepeatAskTest(const CChartContext&)
{
    return m_totalPoints < 21;
}

TCall CPTrAskFlowchart::mGammaAsk(const CChartContext&)
{
    const int top = TopHonours(mAskedHolding());
    const int length = mAskedLength();
    if (top == 0)
        return mStep(1);
    // One honour gives step 2 and two give step 3; with six cards, below, the same honours give 4
    // and 5.
    if ((top == 1 || top == 2) && length == 5)
        return mStep(top + 1);
    if ((top == 1 || top == 2) && length == 6)
        return mStep(top + 3);
    return mStep(6);
}

TCall CPTrAskFlowchart::mGameInTrumps(const TSuit& trumps) const
{
    if (IsMajor(trumps))
        return BID(4, trumps);
    // 3NT needs a hand without a singleton or void, and room: once the lowest legal bid is 4C the
    // minor game is bid even on a balanced hand.
    if (m_shortestLength <= 1 || THREE_NOTRUMP < m_lowestLegalBid)
        return BID(5, trumps);
    return THREE_NOTRUMP;
}

TCall CPTrAskFlowchart::mGammaResponse2(const CChartContext&)
{
    const TStrain trumps = StrainOf(m_callBack4);
    if (!IsSuitBid(m_callBack4) || !IsBid(m_callBack2))
        return PASS;
    // The distance in bids from the ask to the answer, five to a level: 2H answered by 3C is 5 * 1
    // + 0 - 2 = 3, which shows two honours.
    const int step = 5 * (LevelOf(m_callBack2) - LevelOf(m_callBack4)) + StrainOf(m_callBack2) - trumps;
    const int honours = ShownTopHonours(step) + TopHonours(m_holdings[trumps]);
    // Three honours between the hands, or two with 20 points or more, go on to the Epsilon ask.
    if (honours <= 1 || (honours == 2 && m_totalPoints <= 19))
        return mGameInTrumps(trumps);
    // An Epsilon ask in the side suit with the most losers.
    TSuit ask = 5;
    int most = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        // Playing tricks are stored doubled and the half is dropped: five cards with a stored 7
        // count 3 tricks and 2 losers.
        const int losers = m_suitLengths[s] - m_playingTricksX2BySuit[s] / 2;
        // The strict comparison leaves equal suits to the lower one and never picks a suit without
        // losers.
        if (s != trumps && losers > most) {
            most = losers;
            ask = s;
        }
    }
    // With no side-suit loser there is nothing to ask: game.
    return ask == 5 ? mGameInTrumps(trumps) : m_lowestLegalBids[ask];
}

TCall CPTrAskFlowchart::mEpsilonAsk(const CChartContext&)
{
    const int holding = mAskedHolding();
    const int length = mAskedLength();
    if (length == 0)
        return mStep(4);
    // Honours are tested from the top and before the matching shortness, so a singleton ace
    // answers step 4, not 3, and a doubleton king step 3, not 2.
    if ((holding & ACE) != 0)
        return mStep((holding & (KING | QUEEN)) != 0 ? 5 : 4);
    if ((holding & KING) != 0 || length == 1)
        return mStep(3);
    if ((holding & QUEEN) != 0 || length == 2)
        return mStep(2);
    return mStep(1);
}

TCall CPTrAskFlowchart::mGammaRepeat(const CChartContext&)
{
    return mStep(mAskedLength() <= 5 ? 1 : 2);
}

TCall CPTrAskFlowchart::mEpsilonRepeat(const CChartContext&)
{
    const int holding = mAskedHolding();
    const int length = mAskedLength();
    // Each step refines the first answer. After step 4 a void now gives step 1, an ace in a suit
    // of three or more step 2 and a shorter ace step 3; after step 3 a singleton gives 1, the king
    // 2 and king-queen 3.
    if ((holding & ACE) != 0)
        return mStep(length <= 2 ? 3 : 2);
    if ((holding & KING) != 0) {
        if (length == 1)
            return mStep(1);
        return mStep((holding & QUEEN) != 0 ? 3 : 2);
    }
    if ((holding & QUEEN) != 0)
        return mStep(length == 1 ? 1 : 2);
    return mStep(1);
}

TCall CPTrAskFlowchart::mNoEpsilonRepeatAsk(const CChartContext&)
{
    const TStrain asked = StrainOf(m_callBack4);
    const TStrain gamma = StrainOf(m_callBack8);
    // The limit table has rows for the four suits only, so this check has to come before the
    // lookup.
    if (gamma >= NOTRUMP || asked >= NOTRUMP)
        return PASS;
    const TRepeatLimit& limit = kRepeatLimits[gamma];
    const TCall again = m_lowestLegalBids[asked];
    if (IsBid(again) && again <= limit.m_limit)
        return again;
    return m_totalPoints <= 20 ? limit.m_signOff : FOUR_NOTRUMP;
}

TCall CPTrAskFlowchart::mSignOff(const CChartContext&)
{
    TSuit best = CLUBS;
    // With >= a tie goes to the higher suit, so a major wins over a minor of equal length.
    for (TSuit s = DIAMONDS; s <= SPADES; ++s)
        if (m_shownPartnershipLengths[s].m_min >= m_shownPartnershipLengths[best].m_min)
            best = s;
    const TCall bid = m_lowestLegalBids[best];
    const TCall top = IsMajor(best) ? FOUR_SPADES : FIVE_DIAMONDS;
    // Passing is right only when partner's last bid is itself in the best suit: after 4H with
    // hearts best, the next heart bid is 5H, above 4S, and the pass plays 4H. In another strain
    // the bid is made however high.
    if (bid > top && m_PartnerStrain == best)
        return PASS;
    return bid;
}
