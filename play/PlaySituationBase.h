#pragma once

// What a seat knows when it leads or plays a card, beyond what every
// situation of the engine carries (CSituation): its own hand, the contract
// and what the auction showed of each seat's suit lengths. The opening lead
// (COpeningLeadSituation) and every later card (CPlaySituation) build on it.
//
// Like every situation it lives for one request: the table builds it from
// its own records, which it only points at and which must outlive it.
// Copies are deep for what the situation owns (the shown-length tables) and
// share the table's records.

#include "bidding/Meaning.h"
#include "bidding/Situation.h"
#include "model/FixedLenVec.h"
#include "model/Hand.h"
#include "model/Types.h"

class CPlaySituationBase : public CSituation {
public:
    using TSeatSuitInts = CFixedLenVecPlayer4<CFixedLenVecSuit4<int>>;
    using TSeatSuitFlags = CFixedLenVecPlayer4<CFixedLenVecSuit4<bool>>;

    CPlaySituationBase(TPlayer seat, TPlayer dealer, CFixedLenVecPartnership2<bool>& vulnerability,
                       CFixedLenVecPartnership2<int>& partScores, CVectorTCallFacade& auction, int numberOfCalls,
                       TPlayer lastBidder, int& doubledState, int& scoringMethod,
                       CFixedLenVecPartnership2<CPairProfile>& pairProfiles, const CHand& hand,
                       CFixedLenVecPlayer4<CMeaningList>& shownAlternatives,
                       const CFixedLenVecPlayer4<CMeaning>& shownMeanings, CVectorCEngineCallInfoFacade& callInfos,
                       int noContract, TCall contract, TStrain trump, TPlayer declarer, TPlayer dummy);
    CPlaySituationBase(const CPlaySituationBase&) = default;
    CPlaySituationBase& operator=(const CPlaySituationBase&) = delete;

    // The contract's level, and per seat and suit the fewest cards the
    // auction showed (m_KnownLength) and whether that is three or more
    // (m_SuitShown). The plays run it once before their rules.
    void mDeriveShownLengths();

    // The auction's word on a suit the defenders may lead: raised by half
    // of partner's length when partner showed three cards or more, else
    // lowered when declarer or dummy showed the suit and holds more than
    // three cards of it. Needs the seat roles.
    void mScoreByAuction(const TSuit& suit, int& score);

    TPlayer& mGetDeclarer() { return m_DeclarerSeat; }
    TPlayer& mGetDummy() { return m_DummySeat; }

    // The summary of what each seat's calls showed (the table's record).
    const CFixedLenVecPlayer4<CMeaning>* m_ShownMeanings;
    // The current hand of the seat to play: the cards it still holds.
    const CHand* m_Hand;
    // 1 from the start of a deal until a contract is installed; 0 in play.
    int m_NoContract;
    TCall m_Contract;
    // 4 is notrump.
    TStrain m_Trump;
    TPlayer m_DeclarerSeat;
    TPlayer m_DummySeat;
    // Set by mDeriveShownLengths.
    int m_Level = 0;
    // Per seat and suit the fewest cards the seat can still hold.
    TSeatSuitInts m_KnownLength;
    // Per seat and suit: the auction showed three cards or more.
    TSeatSuitFlags m_SuitShown;
};
