#pragma once

// The opening leader's situation and the rule lead of a computer defender.
//
// The rule lead scores every suit the leader holds by fixed rules over the
// hand, the contract and what the auction showed, picks the best suit and a
// card in it, and then brings the card into line with the partnership's
// lead conventions (CLeadsAndSignals::mCardToLead). A partnership whose
// profile asks for random play leads a random card instead, drawn from a
// generator of its own that starts at 1 when the program starts and is
// never reseeded.

#include "bidding/MeaningFacades.h"
#include "model/Card.h"
#include "play/PlaySituationBase.h"

#include <cstdint>

class COpeningLeadSituation : public CPlaySituationBase {
public:
    COpeningLeadSituation(TPlayer seat, TPlayer dealer, CFixedLenVecPartnership2<bool>& vulnerability,
                          CFixedLenVecPartnership2<int>& partScores, CVectorTCallFacade& auction, int numberOfCalls,
                          TPlayer lastBidder, int& doubledState, int& scoringMethod,
                          CFixedLenVecPartnership2<CPairProfile>& pairProfiles, const CHand& hand,
                          CFixedLenVecPlayer4<CMeaningList>& shownAlternatives,
                          const CFixedLenVecPlayer4<CMeaning>& shownMeanings,
                          CVectorCEngineCallInfoFacade& callInfos, const CVectorCMeaningFacade& callMeanings,
                          int noContract, TCall contract, TStrain trump, TPlayer declarer, TPlayer dummy);
    COpeningLeadSituation(const COpeningLeadSituation&) = default;
    COpeningLeadSituation& operator=(const COpeningLeadSituation&) = delete;

    // The rule lead of the situation's seat.
    TCard mChooseLead();

    // The steps of the rule lead, in the order it takes them.
    // The best-scoring suit and the rules' card in it.
    TCard mChooseSuit();
    // The trump suit's score (it replaces the starting score).
    void mScoreTrumpSuit(const TSuit& suit, int& score);
    // Adjustments of a side suit's score by its length and by its honours.
    void mScoreByLength(const TSuit& suit, int& score);
    void mScoreByHonours(const TSuit& suit, int& score);
    // The rules' card in the chosen suit, before the carding has its say.
    int mChooseCardInSuit(const TSuit& suit);
    // A card at random from the leader's 13.
    TCard mChooseRandomLead();

    const CVectorCMeaningFacade* mGetCallMeanings() { return m_CallMeanings; }

    // Puts the random lead's generator back to its state at program start.
    // Only for tests, which cannot rely on being first to draw.
    static void mRestartLeadSeedForTests() { sLeadSeed = 1; }

    // The meaning each call of the auction showed (the table's record).
    const CVectorCMeaningFacade* m_CallMeanings;

private:
    static inline std::uint32_t sLeadSeed = 1;
};
