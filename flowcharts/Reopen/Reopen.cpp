#include "flowcharts/Reopen/Reopen.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>

namespace {

using F = CReopenFlowchart;

constexpr auto kReopenNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "Interference", "NoInterference",
             "Has the right-hand opponent acted over partner's double?"),
    Leaf("Interference", &F::mInterference,
         "An eight-card fit up to 3S, otherwise double or pass by the partnership's strength and the trumps held"),
    Decision("NoInterference", &F::mNoInterferenceTest, "NoInterferenceFit", "NoInterferenceNoFit1",
             "An eight-card fit in some suit?"),
    Leaf("NoInterferenceFit", &F::mNoInterferenceFit, "The cheapest bid in the fit, the longer major, hearts of equals"),
    Decision("NoInterferenceNoFit1", &F::mNoInterferenceNoFit1Test, "Pass", "NoInterferenceNoFit2",
             "Pass for penalty: five cards in the opener's suit, or four with 21 points between the two hands?"),
    CallLeaf("Pass", "Pass"),
    Leaf("NoInterferenceNoFit2", &F::mNoInterferenceNoFit2,
         "The cheapest playable suit: a four-card major, a suit partner has shown, else the suit the two hands hold most of"),
});

constexpr TCall TWO_SPADES = 35;
constexpr TCall THREE_SPADES = 51;

} // namespace

constinit const CTreeOf<CReopenFlowchart> CReopenFlowchart::kTree{kReopenNodes};

class CReopenInterpChart final : public CFlowchartInterpChart<CReopenSnapshot> {};
class CReopenComputeChart final : public CFlowchartComputeChart<CReopenFlowchart> {};

CReopenInterpChart gReopenInterpChart;
CReopenComputeChart gReopenComputeChart;

bool CReopenSnapshot::mApplies(const CChartContext&)
{
    return m_callCodeBack2 == MC_REOPENING_DOUBLE;
}

// The double promised length in the unbid suits, so a bid needs only what
// makes seven cards between the two hands, eight when the right-hand
// opponent's call freed this hand from bidding.
void CReopenSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    const bool interference = m_callBack1 != PASS;
    const int partnerPoints = m_partnerShownPoints.m_min;
    CMeaning meaning;
    if (call == PASS && interference) {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (mLowest(s) <= THREE_SPADES)
                meaning.m_lengthRanges[s].m_max = 7 - mPartnerLength(s);
    } else if (call == PASS) {
        // Converting the double: five trumps in the opener's suit whatever
        // the strength, or four and the points for a penalty between the two
        // hands.
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            meaning.m_lengthRanges[s].m_max = 7 - mPartnerLength(s);
        const TStrain opened = BID_STRAIN(m_callBack5);
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
        if (opened != NOTRUMP) {
            CMeaning fiveTrumps = meaning;
            fiveTrumps.m_lengthRanges[opened].m_min = 5;
            meaning.m_lengthRanges[opened].m_min = 4;
            meaning.m_tpRange.m_min = 21 - partnerPoints;
            result.mSetMeaning(meaning);
            result.mAddMeaning(fiveTrumps);
            return;
        }
        meaning.m_tpRange.m_min = 21 - partnerPoints;
    } else if (call == DOUBLE) {
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
        meaning.m_tpRange.m_min = 21 - partnerPoints;
    } else if (call >= BID(1, CLUBS)) {
        result.m_meaningCode = MC_REOPENING_DOUBLE_ANSWER;
        const TStrain strain = BID_STRAIN(call);
        meaning.m_shownStrains[strain] = true;
        if (strain != NOTRUMP && interference)
            meaning.m_lengthRanges[strain].m_min = 8 - mPartnerLength(strain);
        else if (strain != NOTRUMP)
            meaning.m_lengthRanges[strain].m_min = mShownLength(strain, call);
    }
    result.mSetMeaning(meaning);
}

// Without a seven-card fit the tree settles for three cards opposite
// partner's three, or two in a suit already bid at the two level.
int CReopenSnapshot::mShownLength(const TSuit& suit, const TCall& bid) const
{
    const bool doubleton = !m_unbidSuits[suit] && bid <= TWO_SPADES;
    return std::max(2, (doubleton ? 5 : 6) - mPartnerLength(suit));
}

bool CReopenFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_callBack1 != PASS;
}

bool CReopenFlowchart::mNoInterferenceTest(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mFit(s) >= 8)
            return true;
    return false;
}

// With trumps behind the opener the pass converts the double.
bool CReopenFlowchart::mNoInterferenceNoFit1Test(const CChartContext&)
{
    const TStrain opened = BID_STRAIN(m_callBack5);
    const bool points = m_hcp + m_partnerShownPoints.m_min >= 21;
    if (opened == NOTRUMP)
        return points;
    return m_suitLengths[opened] >= 5 || (m_suitLengths[opened] == 4 && points);
}

TCall CReopenFlowchart::mInterference(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mFit(s) >= 8 && mLowest(s) <= THREE_SPADES)
            return mLowest(s);
    if (m_partnershipPoints.m_min <= 20)
        return PASS;
    if (m_callBack1 == REDOUBLE)
        return PASS;
    const TStrain strain = BID_STRAIN(m_callBack1);
    if (strain == NOTRUMP)
        return DOUBLE;
    return m_suitLengths[strain] >= 4 ? DOUBLE : PASS;
}

// The longer major fit, hearts of two equal ones: a call in the shorter
// one would deny the other.
TCall CReopenFlowchart::mNoInterferenceFit(const CChartContext&)
{
    if (mFit(HEARTS) >= 8 && mFit(HEARTS) >= mFit(SPADES))
        return mLowest(HEARTS);
    if (mFit(SPADES) >= 8)
        return mLowest(SPADES);
    return mFit(CLUBS) < mFit(DIAMONDS) ? mLowest(DIAMONDS) : mLowest(CLUBS);
}

// No fit and no penalty pass: a four-card major partner has promised three
// of, then a suit already bid in which partner holds three or more. Without
// such a suit a pass would leave the double in without the trumps to defend
// it: the answer is then the suit the two hands hold most of.
TCall CReopenFlowchart::mNoInterferenceNoFit2(const CChartContext&)
{
    const TCall call = mPlayableSuit();
    return call != PASS ? call : mLongestTogether();
}

// Outside the opener's suit, the suit with the most cards between the two
// hands (of two, the longer here, then the cheaper bid), when its bid shows
// what this hand holds:
// partner's three cards and three here, or two in a suit already bid at the
// two level.
TCall CReopenFlowchart::mLongestTogether() const
{
    const TStrain opened = BID_STRAIN(m_callBack5);
    TSuit best = -1;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == opened || mLowest(s) == 0)
            continue;
        if (best < 0) {
            best = s;
            continue;
        }
        const int together = m_suitLengths[s] + mPartnerLength(s);
        const int bestTogether = m_suitLengths[best] + mPartnerLength(best);
        if (together != bestTogether ? together > bestTogether
            : m_suitLengths[s] != m_suitLengths[best] ? m_suitLengths[s] > m_suitLengths[best]
                                                      : mLowest(s) < mLowest(best))
            best = s;
    }
    if (best < 0 || m_suitLengths[best] < mShownLength(best, mLowest(best)))
        return PASS;
    return mLowest(best);
}

TCall CReopenFlowchart::mPlayableSuit() const
{
    auto threeFromPartner = [this](const TSuit& s, int length) {
        return m_suitLengths[s] == length && mPartnerLength(s) == 3;
    };
    for (TSuit s = HEARTS; s <= SPADES; ++s)
        if (threeFromPartner(s, 4) && mLowest(s) <= TWO_SPADES)
            return mLowest(s);

    TSuit u = -1;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (!m_unbidSuits[s] && mPartnerLength(s) >= 3)
            u = s;

    // The first suit of four cards partner holds three of, at most at 2S
    // when asked.
    auto fourCardSuit = [this](bool cheapOnly) -> TCall {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_suitLengths[s] >= 4 && mPartnerLength(s) >= 3 && (!cheapOnly || mLowest(s) <= TWO_SPADES))
                return mLowest(s);
        return PASS;
    };
    if (u < 0) {
        const TCall cheap = fourCardSuit(true);
        return cheap != PASS ? cheap : fourCardSuit(false);
    }

    if (m_suitLengths[u] >= 4)
        return mLowest(u);
    for (TSuit s = HEARTS; s <= SPADES; ++s)
        if (threeFromPartner(s, 4))
            return mLowest(s);
    if (u <= DIAMONDS) {
        const TSuit otherMinor = u == CLUBS ? DIAMONDS : CLUBS;
        if (threeFromPartner(otherMinor, 4))
            return mLowest(otherMinor);
        for (TSuit s = HEARTS; s <= SPADES; ++s)
            if (threeFromPartner(s, 3) && mLowest(s) <= TWO_SPADES)
                return mLowest(s);
        return m_suitLengths[u] == 3 ? mLowest(u) : PASS;
    }
    if (m_suitLengths[u] == 3 || (m_suitLengths[u] == 2 && mLowest(u) <= TWO_SPADES))
        return mLowest(u);
    return fourCardSuit(false);
}
