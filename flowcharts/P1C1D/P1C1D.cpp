#include "flowcharts/P1C1D/P1C1D.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/POpen/PrecisionAuction.h"
#include "model/Call.h"

#include <algorithm>

class CP1C1DInterpChart final : public CFlowchartInterpChart<CP1C1DSnapshot> {};
class CP1C1DComputeChart final : public CFlowchartComputeChart<CP1C1DFlowchart> {};

CP1C1DInterpChart gP1C1DInterpChart;
CP1C1DComputeChart gP1C1DComputeChart;

namespace {

// The notrump tables by the low end of the 1NT range (10 .. 16): table A,
// table B and the base of rule C.
struct TNotrumpRow {
    int m_aMin, m_aMax, m_bMin, m_bMax, m_base;
};
constexpr TNotrumpRow kNotrumpRows[] = {
    {17, 18, 16, 18, 19}, {18, 19, 17, 19, 20}, {18, 20, 18, 20, 21}, {17, 18, 16, 18, 19},
    {18, 19, 17, 19, 20}, {18, 20, 18, 20, 21}, {18, 19, 17, 19, 20},
};

const TNotrumpRow& RowFor(int oneNotrumpLow)
{
    return kNotrumpRows[std::clamp(oneNotrumpLow, 10, 16) - 10];
}

// The lengths of a balanced hand: with or without a five-card suit (the
// tree's balanced rebids take a five-card major too).
CMeaningBuilder& BalancedFive(CMeaningBuilder& meaning)
{
    return precision::EverySuit(meaning, 2, 5);
}

CMeaningBuilder& Strong(CMeaningBuilder& meaning)
{
    return meaning.mHcpMin(22).mTpMin(22);
}

// After partner's pass, double or redouble the opener's strong rebids are
// chosen by total points.
CMeaningBuilder& StrongByPoints(CMeaningBuilder& meaning)
{
    return meaning.mTpMin(22);
}

CMeaningBuilder& NotStrong(CMeaningBuilder& meaning)
{
    return meaning.mHcpMax(22).mTpMax(22);
}

} // namespace

bool CP1C1DSnapshot::mApplies(const CChartContext&)
{
    return m_numberOfCalls > 3 && precision::PlaysPrecision(*this) && precision::OwnClubOpening(*this) &&
           m_callBack2 <= ONE_DIAMOND;
}

void CP1C1DSnapshot::mPrepare(const CChartContext&)
{
    m_UnbidSuitCount = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        m_UnbidSuitCount += m_unbidSuits[s] ? 1 : 0;
}

CP1C1DSnapshot::THcpRange CP1C1DSnapshot::mTableA() const
{
    const TNotrumpRow& row = RowFor(mSystem().mGet1NTRangeLow());
    return {row.m_aMin, row.m_aMax};
}

CP1C1DSnapshot::THcpRange CP1C1DSnapshot::mTableB() const
{
    const TNotrumpRow& row = RowFor(mSystem().mGet1NTRangeLow());
    return {row.m_bMin, row.m_bMax};
}

// From the base up to just below the 2NT opening range, or above that
// range when it starts at the base. A 2NT range that starts below the base
// leaves nothing below it: then too the rebid shows the hands above it.
CP1C1DSnapshot::THcpRange CP1C1DSnapshot::mRuleC() const
{
    const int base = RowFor(mSystem().mGet1NTRangeLow()).m_base;
    const int low = mSystem().mGet2NTRangeLow();
    if (low <= base)
        return {mSystem().mGet2NTRangeHigh() + 1, 24};
    return {base, low - 1};
}

bool CP1C1DSnapshot::mIsCueBid(const TCall& call) const
{
    const TStrain strain = StrainOf(call);
    return (IsBid(m_callBack3) && StrainOf(m_callBack3) == strain) ||
           (IsBid(m_callBack1) && StrainOf(m_callBack1) == strain);
}

void CP1C1DSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    const bool partnerBidOneDiamond = m_callBack2 == ONE_DIAMOND;
    const bool rhoPassed = m_callBack1 == PASS;
    CMeaningBuilder meaning;
    if (call == PASS)
        return;
    if (call == DOUBLE) {
        if (!partnerBidOneDiamond || rhoPassed) {
            // Negative: the unbid suits. After partner's double or redouble
            // the tree doubles with three cards in each of them.
            result.m_meaningCode = MC_NEGATIVE_DOUBLE;
            result.m_forcing = true;
            const bool partnerDoubled = m_callBack2 == DOUBLE || m_callBack2 == REDOUBLE;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (m_unbidSuits[s] && partnerDoubled)
                    meaning.mLengthMin(s, 3);
                else if (m_unbidSuits[s] && (m_UnbidSuitCount == 2 || m_UnbidSuitCount == 3))
                    meaning.mLengthMin(s, m_UnbidSuitCount == 2 ? 4 : 3);
            result.mSetMeaning(meaning);
        } else if (IsBid(m_callBack1) && m_callBack1 < TWO_NOTRUMP && StrainOf(m_callBack1) != NOTRUMP) {
            // Take-out of the overcall.
            result.m_meaningCode = MC_TAKEOUT_DOUBLE;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (s != StrainOf(m_callBack1))
                    meaning.mLengthMin(s, 3);
            result.mSetMeaning(meaning);
        } else {
            result.m_meaningCode = MC_PENALTY_DOUBLE;
        }
        return;
    }
    if (m_callBack2 == PASS)
        mInterpretAfterPass(result, call, meaning);
    else if (!partnerBidOneDiamond)
        mInterpretAfterDouble(result, call, meaning);
    else if (rhoPassed)
        mInterpretAfterOneDiamond(result, call, meaning);
    else
        mInterpretOverInterference(result, call, meaning);
}

void CP1C1DSnapshot::mInterpretAfterPass(CEngineCallInfo& result, const TCall& call, CMeaningBuilder& meaning) const
{
    if (call == REDOUBLE || (IsBid(call) && mIsCueBid(call))) {
        result.m_forcing = IsBid(call);
        result.mSetMeaning(StrongByPoints(meaning));
        return;
    }
    if (!IsBid(call))
        return;
    const TStrain strain = StrainOf(call);
    const int level = LevelOf(call);
    if (strain == NOTRUMP) {
        // A five-card suit the opponents have bid may be held.
        BalancedFive(meaning).mShows(NOTRUMP);
        if (call == ONE_NOTRUMP) {
            result.m_meaningCode = MC_NOTRUMP;
            // Up to the 21 HCP below the strong rebids, as the tree bids it.
            precision::HcpWithPoints(meaning, mTableA().m_min, 21);
        } else if (call == TWO_NOTRUMP) {
            meaning.mHcp(20, 22).mTp(20, 23);
        }
        result.mSetMeaning(meaning);
        return;
    }
    meaning.mShows(strain);
    const TCall cheapest = m_lowestLegalBids[strain];
    if (level >= 3) {
        if (cheapest <= TWO_NOTRUMP) {
            result.m_forcing = true;
            StrongByPoints(meaning.mLengthMin(strain, 5));
        } else {
            NotStrong(meaning.mLengthMin(strain, 6));
        }
    } else if (cheapest <= ONE_NOTRUMP && call != cheapest) {
        result.m_forcing = true;
        StrongByPoints(meaning.mLengthMin(strain, 5));
    } else if (cheapest <= ONE_NOTRUMP) {
        // A one-level suit is read so too, as forcing; the tree also bids
        // a five-card suit there below the strong rebids.
        result.m_forcing = true;
        meaning.mLengthMin(strain, 5);
        result.mSetMeaning(CMeaningBuilder(meaning).mTpMin(22));
        result.mAddMeaning(NotStrong(meaning));
        return;
    } else {
        NotStrong(meaning.mLengthMin(strain, 5));
    }
    result.mSetMeaning(meaning);
}

void CP1C1DSnapshot::mInterpretAfterDouble(CEngineCallInfo& result, const TCall& call, CMeaningBuilder& meaning) const
{
    if (!IsBid(call))
        return;
    const TStrain strain = StrainOf(call);
    // The tree's last resort is the cheapest bid in LHO's strain, a double
    // counting as diamonds.
    const bool lhoDoubled = m_callBack3 == DOUBLE && strain == DIAMONDS && call == m_lowestLegalBids[DIAMONDS];
    if (mIsCueBid(call) || lhoDoubled) {
        result.m_forcing = true;
        result.mSetMeaning(meaning);
        return;
    }
    if (strain == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        // The cheapest notrump up to the 21 HCP below the strong rebids,
        // as the tree bids it.
        const THcpRange range = call == m_lowestLegalBids[NOTRUMP] ? THcpRange{mTableB().m_min, 21} : mRuleC();
        result.mSetMeaning(precision::HcpWithPoints(meaning, range.m_min, range.m_max).mShows(NOTRUMP));
        return;
    }
    // A jump in a suit is strong; the cheapest bid of a suit is the tree's
    // weaker rebid of a five- or six-card suit.
    result.m_forcing = true;
    meaning.mShows(strain).mLengthMin(strain, 5);
    if (call > m_lowestLegalBids[strain] && m_lowestLegalBids[strain] <= TWO_NOTRUMP)
        StrongByPoints(meaning);
    result.mSetMeaning(meaning);
}

void CP1C1DSnapshot::mInterpretAfterOneDiamond(CEngineCallInfo& result, const TCall& call,
                                               CMeaningBuilder& meaning) const
{
    const TStrain strain = StrainOf(call);
    switch (call) {
    case ONE_HEART:
    case ONE_SPADE:
    case TWO_CLUBS:
    case TWO_DIAMONDS:
        result.m_meaningCode = MC_NEW_SUIT;
        result.mSetMeaning(meaning.mShows(strain).mLengthMin(strain, 5));
        if (call == ONE_HEART || call == ONE_SPADE) {
            // Or a four-card major of a 4-4-4-1.
            CMeaningBuilder threeSuiter;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                threeSuiter.mLength(s, 1, 4);
            result.mAddMeaning(threeSuiter.mLength(strain, 4).mShows(strain));
        }
        return;
    case ONE_NOTRUMP:
    case TWO_NOTRUMP: {
        result.m_meaningCode = MC_NOTRUMP;
        const THcpRange range = call == ONE_NOTRUMP ? mTableB() : mRuleC();
        precision::HcpWithPoints(BalancedFive(meaning), range.m_min, range.m_max);
        result.mSetMeaning(meaning.mShows(NOTRUMP));
        return;
    }
    case TWO_HEARTS:
    case TWO_SPADES: {
        // 22 HCP, or 20 with more than eight playing tricks.
        result.m_forcing = result.m_gameForcing = true;
        meaning.mShows(strain).mLengthMin(strain, 5);
        CMeaningBuilder tricks = meaning;
        result.mSetMeaning(Strong(meaning));
        result.mAddMeaning(tricks.mHcpMin(20).mTricksX2Min(17));
        return;
    }
    case THREE_CLUBS:
    case THREE_DIAMONDS:
    case THREE_HEARTS:
    case THREE_SPADES:
        // Seven cards, or six in a major.
        result.m_forcing = result.m_gameForcing = true;
        meaning.mShows(strain).mLengthMin(strain, IsMajor(strain) ? 6 : 7).mTricksX2Min(10);
        result.mSetMeaning(meaning);
        return;
    case THREE_NOTRUMP:
        result.m_meaningCode = MC_NOTRUMP;
        BalancedFive(meaning).mShows(NOTRUMP);
        if (mSystem().mIsGambling3NT())
            meaning.mHcp(25, 27).mTp(25, 28);
        else
            meaning.mHcpMin(28).mTpMin(28);
        result.mSetMeaning(meaning);
        return;
    default:
        result.mSetMeaning(meaning);
        return;
    }
}

void CP1C1DSnapshot::mInterpretOverInterference(CEngineCallInfo& result, const TCall& call,
                                                CMeaningBuilder& meaning) const
{
    const TStrain strain = StrainOf(call);
    if (IsBid(call) && IsBid(m_callBack1) && strain == StrainOf(m_callBack1)) {
        result.m_meaningCode = MC_OPPONENTS_SUIT_CUEBID;
        result.m_forcing = true;
        result.mSetMeaning(Strong(meaning));
        return;
    }
    if (call == REDOUBLE) {
        result.m_meaningCode = MC_STRENGTH_REDOUBLE;
        result.m_forcing = true;
        result.mSetMeaning(Strong(meaning));
        return;
    }
    if (!IsBid(call))
        return;
    if (strain == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        // 1NT from the strong club's 16 HCP, higher from 19, as the tree
        // bids them.
        const int min = LevelOf(call) >= 2 ? 19 : 16;
        result.mSetMeaning(BalancedFive(meaning).mHcpMin(min).mTpMin(min).mShows(NOTRUMP));
        return;
    }
    meaning.mShows(strain);
    if (call > m_lowestLegalBids[strain]) {
        // A jump: 22 HCP, or seven cards and ten playing tricks.
        result.m_forcing = true;
        CMeaningBuilder tricks = meaning;
        result.mSetMeaning(Strong(meaning.mLengthMin(strain, 6)));
        result.mAddMeaning(tricks.mLengthMin(strain, 7).mTricksX2Min(20));
        return;
    }
    result.mSetMeaning(meaning.mLengthMin(strain, 5));
}
