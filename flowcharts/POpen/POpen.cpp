#include "flowcharts/POpen/POpen.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/POpen/PrecisionAuction.h"
#include "model/Call.h"

// The chart's two registered halves.
class CPOpenInterpChart final : public CFlowchartInterpChart<CPOpenSnapshot> {};
class CPOpenComputeChart final : public CFlowchartComputeChart<CPOpenFlowchart> {};

CPOpenInterpChart gPOpenInterpChart;
CPOpenComputeChart gPOpenComputeChart;

bool CPOpenSnapshot::mApplies(const CChartContext&)
{
    if (!precision::PlaysPrecision(*this))
        return false;
    for (int i = 0; i < m_numberOfCalls; ++i)
        if (m_auction[i] != PASS)
            return false;
    return true;
}

// Every bid carries the opening code (the gambling 3NT its own); the label
// names the artificial openings and the weak twos.
void CPOpenSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    CMeaningBuilder meaning;
    if (call == PASS) {
        // The tree opens below 16 HCP on the HCP (one more in third seat),
        // the shape and the riskiness: whatever the points below 10 of them,
        // and at most 13 points (14 at riskiness -2) below 12 (13).
        const int seat = mIsThirdSeat() ? 1 : 0;
        const bool sound = m_myProfile->m_openingRiskiness == -2;
        result.mSetMeaning(CMeaningBuilder().mHcp(0, 9 - seat));
        result.mAddMeaning(meaning.mHcp(0, (sound ? 12 : 11) - seat).mTp(0, sound ? 14 : 13));
        // The 2D shape passes when a singleton diamond king, queen or jack
        // leaves fewer than 10 HCP outside: up to 12 HCP, and 13 points
        // with the singleton's one.
        result.mAddMeaning(CMeaningBuilder().mHcp(0, 12).mTp(0, 13).mLength(DIAMONDS, 1).mLengthMax(CLUBS, 5).mLengthMax(
            HEARTS, 4).mLengthMax(SPADES, 4));
        return;
    }
    // A double or redouble cannot be made before an opening: no row.
    if (!IsBid(call))
        return;
    const int level = LevelOf(call);
    const TStrain strain = StrainOf(call);
    const int l1 = mL1();
    // The tree opens at the one level and with 2C and 2D from 10 HCP (9 in
    // third seat, where it counts one more) with the shape or the total
    // points for it, so total points may be fewer or more than a table of
    // points would say.
    const int minHcp = precision::OpeningHcpMin(mIsThirdSeat());
    result.m_meaningCode = MC_OPENING_BID;
    if (strain != NOTRUMP)
        meaning.mShows(strain);
    switch (call) {
    case ONE_CLUB:
        result.m_secondCode = EXPLAIN_PRECISION_1C_OPENING;
        result.m_forcing = true;
        result.mSetMeaning(CMeaningBuilder().mHcpMin(16).mTpMin(16));
        return;
    case ONE_DIAMOND:
        // Balanced hands above a weak notrump range open 1D too.
        meaning.mLengthMin(DIAMONDS, 2).mHcp(minHcp, precision::OneDiamondHcpMax(l1)).mTpMin(minHcp);
        result.mSetMeaning(meaning);
        return;
    case ONE_HEART:
    case ONE_SPADE:
        result.mSetMeaning(meaning.mLengthMin(strain, 5).mHcp(minHcp, 15).mTpMin(minHcp));
        return;
    case ONE_NOTRUMP: {
        const int majors = mSystem().mIsAllowFiveCardMajor1NTOn() ? 5 : 4;
        meaning.mShows(NOTRUMP).mHcp(l1, mH1()).mTp(l1, mH1() + 1);
        meaning.mLength(CLUBS, 2, 5).mLength(DIAMONDS, 2, 5).mLength(HEARTS, 2, majors).mLength(SPADES, 2, majors);
        CMeaning record = meaning;
        if (!mSystem().mIsAllowFiveFourTwoTwoNTOn())
            record.m_trumpMark4 = CMeaning::SHOWN;  // balanced
        result.mSetMeaning(record);
        return;
    }
    case TWO_CLUBS: {
        // Six clubs, or five clubs and a four-card major.
        result.m_secondCode = EXPLAIN_PRECISION_2C_OPENING;
        auto clubs = [minHcp] { return CMeaningBuilder().mShows(CLUBS).mHcp(minHcp, 15).mTpMin(minHcp); };
        result.mSetMeaning(clubs().mLengthMin(CLUBS, 6));
        result.mAddMeaning(clubs().mLengthMin(CLUBS, 5).mLengthMin(HEARTS, 4).mShows(HEARTS));
        result.mAddMeaning(clubs().mLengthMin(CLUBS, 5).mLengthMin(SPADES, 4).mShows(SPADES));
        return;
    }
    case TWO_DIAMONDS: {
        // Short in diamonds, no strain shown.
        result.m_secondCode = EXPLAIN_PRECISION_2D_OPENING;
        CMeaningBuilder threeSuiter;
        threeSuiter.mHcp(minHcp, 15).mLength(CLUBS, 4, 5).mLength(DIAMONDS, 0, 1).mLength(HEARTS, 3, 4);
        threeSuiter.mLength(SPADES, 3, 4);
        result.mSetMeaning(threeSuiter);
        return;
    }
    case TWO_HEARTS:
    case TWO_SPADES:
        result.m_secondCode = EXPLAIN_WEAK;
        meaning.mLengthMin(strain, 6);
        // A hand just short of the one-level opening's strength (10 HCP with
        // a singleton honour, 11 at riskiness -1 and -2) opens it too.
        if (mIsFourthSeat())
            meaning.mHcp(9, 10);
        else
            meaning.mHcp(4, m_myProfile->m_openingRiskiness <= -1 ? 11 : 10);
        result.mSetMeaning(meaning);
        return;
    case TWO_NOTRUMP:
        meaning.mShows(NOTRUMP).mHcp(mL2(), mH2()).mTp(mL2(), mH2() + 1);
        result.mSetMeaning(precision::EverySuit(meaning, 2, 5));
        return;
    case THREE_NOTRUMP:
        if (mSystem().mIsGambling3NT()) {
            result.m_meaningCode = MC_GAMBLING_3NT;
            result.m_secondCode = EXPLAIN_GAMBLING;
            result.mSetMeaning(CMeaningBuilder().mHcp(8, 17).mTricksX2Min(14));
            return;
        }
        meaning.mShows(NOTRUMP).mHcp(25, 27);
        result.mSetMeaning(precision::EverySuit(meaning, 2, 5));
        return;
    default:
        break;
    }
    if (strain == NOTRUMP)
        meaning.mShows(NOTRUMP);
    if (level == 3 && strain != NOTRUMP)
        meaning.mLengthMin(strain, 7).mHcp(3, 10);
    else if (level == 4 && strain != NOTRUMP)
        meaning.mLengthMin(strain, 7).mHcp(5, 12);
    else if (level == 4)
        meaning.mHcp(5, 12);
    result.mSetMeaning(meaning);
}
