/*
 * Turns an auction and a hand into a call for one seat. The normal path assigns the seat roles,
 * summarises the auction, evaluates the hand against that summary and passes the whole situation
 * to the flowcharts; a profile set to random calls bypasses all of this. The evaluation and the
 * partnership ranges are members that the charts read back through the situation, so they must be
 * filled before a chart runs.
 */
#include "bidding/BiddingSituation.h"

#include "bidding/ComputeChart.h"
#include "bidding/ConventionSettings.h"
#include "bidding/RandomCallGenerator.h"
#include "model/Call.h"

#include <stdexcept>

namespace {

constexpr const char* kPtX2Error = "CBiddingSituation::mCalculatePtX2()";

} // namespace

CBiddingSituation::CBiddingSituation(TPlayer seat, TPlayer dealer, CFixedLenVecPartnership2<bool>& vulnerability,
                                     CFixedLenVecPartnership2<int>& partScores, CVectorTCallFacade& auction,
                                     int numberOfCalls, TCall lowestLegalBid, TCall lastBid, TPlayer lastBidder,
                                     bool doubleLegal, bool redoubleLegal, int& doubledState, int& scoringMethod,
                                     CFixedLenVecPartnership2<CPairProfile>& pairProfiles, CHand& hand,
                                     CFixedLenVecPlayer4<CMeaningList>& shownAlternatives,
                                     CFixedLenVecPlayer4<CMeaning>& shownMeanings,
                                     CVectorCEngineCallInfoFacade& callInfos, CVectorCMeaningFacade& callMeanings)
    : CAuctionSituation(seat, dealer, vulnerability, partScores, auction, numberOfCalls, lowestLegalBid, lastBid,
                        lastBidder, doubleLegal, redoubleLegal, doubledState, scoringMethod, pairProfiles,
                        shownAlternatives, shownMeanings, callInfos, callMeanings),
      m_hand(hand)
{
}

void CBiddingSituation::mEvaluateHand()
{
    // Only the minimum of each shown range goes into the evaluation, so it counts on no length
    // beyond what has been promised.
    CShownForEvaluation shown;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        shown.m_partnerMinLengths[s] = mGetPartnerShownLengthIn(s).m_min;
        shown.m_ownMinLengths[s] = mGetOwnShownLengths()[s].m_min;
        shown.m_partnershipMinLengths[s] = mGetShownPartnershipLengthIn(s).m_min;
        shown.m_partnerBidSuits[s] = mGetPartnerBidSuits()[s];
    }
    m_evaluation.mEvaluate(m_hand, CUt::mPointCount(mGetOurProfile()->m_conventions), shown, kPtX2Error);

    // Must follow the evaluation, which fills the own lengths. The exact length shifts partner's
    // range: 4 to 6 shown opposite 3 held gives 7 to 9.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        m_partnershipLengths[s] = mGetPartnerShownLengthIn(s) + m_evaluation.m_lengths[s];
    m_partnershipHcp = mGetPartnerShownHcp() + m_evaluation.m_hcp;
    m_partnershipPoints = mGetPartnerShownPoints() + m_evaluation.m_totalPoints;
}

int CBiddingSituation::mCalculatePtX2(TSuit suit)
{
    // Reads the hand itself, not the stored evaluation, so it also works before mEvaluateHand has
    // run.
    const int length = m_hand.m_lengths[suit];
    if (length < 0 || length > 13)
        throw std::out_of_range(kPtX2Error);
    return CUt::mPlayingTricksX2(length, m_hand.m_holdings[suit]);
}

TCall CBiddingSituation::mChooseCall(const CChartContext& context, bool& recordPath, std::string& shortName,
                                     std::string& path)
{
    if (mGetPairProfile(mGetSeat() % 2).m_randomCalls)
        return mChooseRandomCall();
    mComputeSeatRoles();
    mSummarizeAuction();
    mEvaluateHand();
    return CComputeChart::mChooseAndCompute(*this, context, recordPath, shortName, path);
}

TCall CBiddingSituation::mChooseRandomCall()
{
    if (CRandomCallGenerator::mDraw() % 2 == 0)
        return PASS;
    // This draw is taken only when one of the two calls is legal; if it does not pick the call,
    // control falls through to a bid.
    if (mGetDoubleLegal() || mGetRedoubleLegal()) {
        if (CRandomCallGenerator::mDraw() % 3 == 0)
            return mGetDoubleLegal() ? DOUBLE : REDOUBLE;
    }

    const TCall lowest = mGetLowestLegalBid();
    const int lowestLevel = BID_LEVEL(lowest);
    // At the lowest legal bid's level only its strain and the higher ones
    // are open.
    auto strainAt = [&](int level, int draw) {
        if (level == lowestLevel) {
            const TStrain lowestStrain = BID_STRAIN(lowest);
            // With a lowest strain of 3 the remainder is 0 or 1, giving strain 3 or 4.
            return lowestStrain + draw % (5 - lowestStrain);
        }
        return draw % 5;
    };

    int level = lowestLevel;
    // From level 5, two odd draws lead to 7, where the loop ends without a further level draw.
    while (level <= 6) {
        if (CRandomCallGenerator::mDraw() % 2 != 0) {
            ++level;
            continue;
        }
        return BID(level, strainAt(level, CRandomCallGenerator::mDraw()));
    }
    // Past seven notrump nothing can be bid.
    if (level > 7)
        return PASS;
    return BID(level, strainAt(level, CRandomCallGenerator::mDraw()));
}

TPlayer CBiddingSituation::mFindDeclarer(TStrain strain, TPartnership partnership)
{
    // An earlier bid of the strain by either partner takes precedence over the seat now choosing.
    const TPlayer first = mFirstToBid(strain, partnership);
    if (first != NOBODY)
        return first;
    if (partnership == mGetSeat() % 2)
        return mGetSeat();
    throw std::out_of_range("CBiddingSituation::mFindDeclarer");
}
