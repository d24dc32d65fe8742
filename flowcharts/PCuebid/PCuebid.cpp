/*
 * Runs control-showing cue bids in a Precision auction, both reading them and choosing them.
 * mPrepare first gathers the own side's cue bids and settles the trump suit, and the readings,
 * tests and leaves all build on these two results. The tree tries a first-round control, then a
 * second-round one, then the sign-off, with mScan finding the bid for the first two. The meaning
 * code that mInterpretCall puts on a cue bid is what mApplies and mPrepare look for on later
 * turns, so it carries the sequence from one call to the next.
 */
#include "flowcharts/PCuebid/PCuebid.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/POpen/PrecisionAuction.h"
#include "model/Call.h"

namespace {

using F = CPCuebidFlowchart;

// First-round controls are tested first, so a second-round control is bid just when no first-round
// one is left to show below game.
constexpr auto kPCuebidNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "firstRoundControl", "checkSecondRoundControl",
             "A first-round control not yet cue bid, showable below game?"),
    Decision("checkSecondRoundControl", &F::mCheckSecondRoundControlTest, "secondRoundControl", "signOff",
             "After a cue bid of the side, a second-round control showable below the limit?"),
    Leaf("firstRoundControl", &F::mFirstRoundControl, "The cheapest cue bid of a first-round control"),
    Leaf("secondRoundControl", &F::mSecondRoundControl, "The cheapest cue bid of a second-round control"),
    Leaf("signOff", &F::mSignOff, "The trump suit, or 4NT with extra values"),
});

// A bid below game: notrump below 3NT, a major below the four level, a
// minor below the five level.
bool BelowGame(TCall bid)
{
    const TStrain s = StrainOf(bid);
    const int level = LevelOf(bid);
    // 3NT itself is not below game, while 4C and 4D are, since a minor needs the five level.
    return s == NOTRUMP ? bid < THREE_NOTRUMP : IsMajor(s) ? level < 4 : level < 5;
}

} // namespace

constinit const CTreeOf<CPCuebidFlowchart> CPCuebidFlowchart::kTree{kPCuebidNodes};

class CPCuebidInterpChart final : public CFlowchartInterpChart<CPCuebidSnapshot> {};
class CPCuebidComputeChart final : public CFlowchartComputeChart<CPCuebidFlowchart> {};

CPCuebidInterpChart gPCuebidInterpChart;
CPCuebidComputeChart gPCuebidComputeChart;

bool CPCuebidSnapshot::mApplies(const CChartContext&)
{
    // This comes before the level test, so a suit-setting jump that reaches game still opens the
    // cue bidding.
    if (m_callCodeBack2 == MC_SUIT_SETTING_JUMP)
        return true;
    if (m_numberOfCalls >= 2 && IsBid(m_callBack2) && !BelowGame(m_callBack2))
        return false;
    // Steps of two from partner's last call visit the own side's calls alone.
    for (int i = m_numberOfCalls - 2; i >= 0; i -= 2)
        if (m_callInfos[i].m_meaningCode == MC_PRECISION_CONTROL_CUEBID)
            return true;
    return false;
}

void CPCuebidSnapshot::mPrepare(const CChartContext&)
{
    m_TrumpSuit = 5;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        m_CueBidCounts[s] = 0;
    // The own side's calls share the parity of the call about to be made: with 7 calls made they
    // are numbers 1, 3 and 5.
    const int first = m_numberOfCalls % 2;
    for (int i = first; i < m_numberOfCalls; i += 2) {
        const TCall call = m_auction[i];
        const int code = m_callInfos[i].m_meaningCode;
        const TStrain s = precision::CallStrain(call);
        if (code == MC_PRECISION_CONTROL_CUEBID && s <= SPADES)
            ++m_CueBidCounts[s];
        if (code == MC_SUIT_SETTING_JUMP && s <= SPADES)
            m_TrumpSuit = s;
    }
    // Without a jump, a suit with eight cards shown between the two hands is trumps. The loop
    // stops at its first find, so spades win over lower suits.
    for (TSuit s = SPADES; m_TrumpSuit == 5 && s >= CLUBS; --s)
        if (m_shownPartnershipLengths[s].m_min >= 8)
            m_TrumpSuit = s;
    if (m_TrumpSuit != 5)
        return;
    // As a last resort the trump suit is the one bid by the cue bidder's partner just before the
    // cue bid: 3H followed by a single cue bid of 4C gives hearts. The test on i keeps the index i
    // - 2 from going negative.
    int trump = 5;
    for (int i = first; i < m_numberOfCalls; i += 2) {
        if (m_callInfos[i].m_meaningCode != MC_PRECISION_CONTROL_CUEBID || i < 2)
            continue;
        const TCall before = m_auction[i - 2];
        if (IsBid(before) && StrainOf(before) != NOTRUMP)
            trump = StrainOf(before);
    }
    m_TrumpSuit = trump;
}

bool CPCuebidSnapshot::mSideHasCueBid() const
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_CueBidCounts[s] > 0)
            return true;
    return false;
}

// A new suit is a cue bid: first-round control until the side has cue
// bid, second-round control after.
void CPCuebidSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    const TStrain s = precision::CallStrain(call);
    // Tested ahead of the notrump case below, which would otherwise leave the ace ask without its
    // code.
    if (call == FOUR_NOTRUMP) {
        result.m_meaningCode = MC_ACE_ASK;
        result.mSetMeaning(CMeaning());
        return;
    }
    if (s == NOTRUMP || s > NOTRUMP || s == m_TrumpSuit) {
        result.mSetMeaning(CMeaning());
        return;
    }
    result.m_meaningCode = MC_PRECISION_CONTROL_CUEBID;
    // After the side's first cue bid the cheapest control is cue-bid, of the
    // first round or the second.
    CMeaning meaning;
    meaning.m_firstRoundControl[s] = CMeaning::SHOWN;
    result.mSetMeaning(meaning);
    // The second control is added as an alternative of its own, so the call reads as one control
    // or the other and not as both.
    if (mSideHasCueBid()) {
        CMeaning second;
        second.m_secondRoundControl[s] = CMeaning::SHOWN;
        result.mAddMeaning(second);
    }
}

// Hearts and an unknown trump suit share the default, 4H.
TCall CPCuebidFlowchart::mGame() const
{
    switch (m_TrumpSuit) {
    case SPADES:
        return FOUR_SPADES;
    case CLUBS:
        return FIVE_CLUBS;
    case DIAMONDS:
        return FIVE_DIAMONDS;
    default:
        return FOUR_HEARTS;
    }
}

// With a minor as trumps the limit is 4NT, lower than game, so second-round cue bids leave 4NT
// free for mSignOff. With diamonds a first-round control may be shown up to 5C, a second-round one
// up to 4S.
TCall CPCuebidFlowchart::mSecondRoundLimit() const
{
    return m_TrumpSuit == SPADES ? FOUR_SPADES : IsMinor(m_TrumpSuit) ? FOUR_NOTRUMP : FOUR_HEARTS;
}

bool CPCuebidFlowchart::mRootNodeTest(const CChartContext&)
{
    const TCall game = mGame();
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != m_TrumpSuit && mFirstRound(s) && m_CueBidCounts[s] == 0 && m_lowestLegalBids[s] < game)
            return true;
    return false;
}

bool CPCuebidFlowchart::mCheckSecondRoundControlTest(const CChartContext&)
{
    if (!mSideHasCueBid())
        return false;
    const TCall limit = mSecondRoundLimit();
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != m_TrumpSuit && mSecondRound(s) && m_lowestLegalBids[s] < limit)
            return true;
    return false;
}

// Starting after partner's strain gives the suits in rising order of their next bids when the
// opponents pass. From hearts the scan goes spades, clubs, diamonds and ends on meeting hearts
// again; from notrump or 5 it is set to spades so that the first step lands on clubs.
template <class TAdmits>
TCall CPCuebidFlowchart::mScan(int start, TCall limit, TAdmits admits) const
{
    // At most one visit of each suit: from a start of notrump or none the
    // scan runs clubs to spades once.
    const bool fromSuit = start <= SPADES;
    int x = fromSuit ? start : SPADES;
    for (int step = 0; step < 4; ++step) {
        x = x == SPADES ? CLUBS : x + 1;
        if (fromSuit && (x == start || (x == CLUBS && start == CLUBS)))
            return PASS;
        if (x == m_TrumpSuit || !admits(x))
            continue;
        if (m_lowestLegalBids[x] < limit)
            return m_lowestLegalBids[x];
    }
    return PASS;
}

TCall CPCuebidFlowchart::mFirstRoundControl(const CChartContext&)
{
    const int start = precision::CallStrain(m_callBack2);
    return mScan(start, mGame(), [this](TSuit x) { return mFirstRound(x) && m_CueBidCounts[x] == 0; });
}

TCall CPCuebidFlowchart::mSecondRoundControl(const CChartContext&)
{
    // After a pass or double by partner there is no strain to start from, and 5 makes the scan
    // begin with clubs. m_CueBidCounts is not consulted, so a suit cue bid before may be bid again
    // for its second-round control.
    const int start = IsBid(m_callBack2) ? StrainOf(m_callBack2) : 5;
    return mScan(start, mSecondRoundLimit(), [this](TSuit x) { return mSecondRound(x); });
}

TCall CPCuebidFlowchart::mSignOff(const CChartContext&)
{
    if (m_TrumpSuit == 5)
        return PASS;
    const TCall trump = m_lowestLegalBids[m_TrumpSuit];
    const int extra = m_hcp + m_partnerShownPoints.m_min + m_distributionPoints;
    // Extra values take both conditions: 2 HCP above the minimum already shown, and 30 points with
    // partner's minimum. With 11 shown, 13 HCP, 2 distribution points and 15 from partner the sum
    // is 30 and the hand goes on.
    if (m_hcp < m_ownShownHcp.m_min + 2 || extra < 30)
        return trump;
    // Even a strong hand bids the trump suit while that is still below game; 4NT is for when the
    // cheapest trump bid is already game or higher.
    if (trump < mGame())
        return trump;
    if (m_lowestLegalBids[NOTRUMP] <= FOUR_NOTRUMP)
        return FOUR_NOTRUMP;
    return trump;
}
