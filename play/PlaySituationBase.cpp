/*
 * Carries the play-side facts of a situation and turns the minimum suit lengths shown in the
 * auction into a score adjustment for a suit. The constructor only stores its arguments. The level
 * and the length tables are filled by mDeriveShownLengths, which must run before mScoreByAuction
 * reads them.
 */
#include "play/PlaySituationBase.h"

#include "model/Call.h"

#include <algorithm>

CPlaySituationBase::CPlaySituationBase(TPlayer seat, TPlayer dealer, CFixedLenVecPartnership2<bool>& vulnerability,
                                       CFixedLenVecPartnership2<int>& partScores, CVectorTCallFacade& auction,
                                       int numberOfCalls, TPlayer lastBidder, int& doubledState, int& scoringMethod,
                                       CFixedLenVecPartnership2<CPairProfile>& pairProfiles, const CHand& hand,
                                       CFixedLenVecPlayer4<CMeaningList>& shownAlternatives,
                                       const CFixedLenVecPlayer4<CMeaning>& shownMeanings,
                                       CVectorCEngineCallInfoFacade& callInfos, int noContract, TCall contract,
                                       TStrain trump, TPlayer declarer, TPlayer dummy)
    : CSituation(seat, dealer, vulnerability, partScores, auction, numberOfCalls, lastBidder, doubledState,
                 scoringMethod, pairProfiles, shownAlternatives, callInfos),
      m_ShownMeanings(&shownMeanings),
      m_Hand(&hand),
      m_NoContract(noContract),
      m_Contract(contract),
      m_Trump(trump),
      m_DeclarerSeat(declarer),
      m_DummySeat(dummy)
{
}

void CPlaySituationBase::mDeriveShownLengths()
{
    m_Level = BID_LEVEL(m_Contract);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            const int least = (*m_ShownMeanings)[seat].m_lengthRanges[suit].m_min;
            m_KnownLength[seat][suit] = least;
            m_SuitShown[seat][suit] = least > 2;
        }
}

void CPlaySituationBase::mScoreByAuction(const TSuit& suit, int& score)
{
    const int partnerLength = m_KnownLength[mGetPartner()][suit];
    // Partner's suit settles the matter before declarer's and dummy's are looked at. The half is
    // rounded down: 3 cards add 1, 4 or 5 add 2, 6 add 3.
    if (partnerLength >= 3) {
        score += partnerLength / 2;
        return;
    }
    if (!m_SuitShown[m_DeclarerSeat][suit] && !m_SuitShown[m_DummySeat][suit])
        return;
    const int longer = std::max(m_KnownLength[m_DeclarerSeat][suit], m_KnownLength[m_DummySeat][suit]);
    // Exactly three shown cards cost nothing. Beyond that the half is rounded up: 4 cards take off
    // 2, 5 or 6 take off 3.
    if (longer > 3)
        score -= (longer + 1) / 2;
}
