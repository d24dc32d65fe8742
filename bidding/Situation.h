#pragma once

// What every decision of the engine reads of the table, seen from one seat:
// the seat, the dealer, vulnerability and part scores, the auction, the
// doubled state, the scoring method, both partnerships' profiles, what each
// seat has shown and the engine's record of every call, and the seat roles
// (left-hand opponent, partner, right-hand opponent).
//
// A situation is a short-lived view built for one decision. Small values are
// copied in; everything larger is referenced and stays owned by whoever built
// the situation (the table, or a flowchart trying a hypothetical auction).
// Every referenced object must outlive the situation and must not change
// while a decision runs: the situation neither copies nor locks it.
//
// Accessors return references to the fields (or to the referenced objects),
// so a reader always sees the current value; indexed accessors go through
// the vector or facade, which throws its out_of_range error for a bad index.

#include "bidding/EngineCallInfo.h"
#include "bidding/MeaningFacades.h"
#include "bidding/MeaningList.h"
#include "model/CallFacade.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"
#include "settings/PairProfile.h"

class CSituation {
public:
    CSituation(TPlayer seat, TPlayer dealer, CFixedLenVecPartnership2<bool>& vulnerability,
               CFixedLenVecPartnership2<int>& partScores, CVectorTCallFacade& auction, int numberOfCalls,
               TPlayer lastBidder, int& doubledState, int& scoringMethod,
               CFixedLenVecPartnership2<CPairProfile>& pairProfiles,
               CFixedLenVecPlayer4<CMeaningList>& shownAlternatives, CVectorCEngineCallInfoFacade& callInfos);

    // Sets the left-hand opponent, partner and right-hand opponent from the
    // seat. Every decision runs it first; until then the roles read 0.
    void mComputeSeatRoles();

    // The seat that is to call, or that made the call being interpreted.
    TPlayer& mGetSeat() { return m_seat; }
    // Call i of the auction was made by seat (dealer + i) mod 4.
    TPlayer& mGetDealer() { return m_dealer; }
    CFixedLenVecPartnership2<bool>& mGetVulnerability() { return m_vulnerability; }
    CFixedLenVecPartnership2<int>& mGetPartScores() { return m_partScores; }
    int& mGetPartScore(TPartnership side) { return m_partScores[side]; }
    CVectorTCallFacade& mGetAuction() { return m_auction; }
    // Call i; the index must be below the number of calls.
    const TCall& mGetCall(int i) { return m_auction[i]; }
    int& mGetNumberOfCalls() { return m_numberOfCalls; }
    // 4 while no bid has been made.
    TPlayer& mGetLastBidder() { return m_lastBidder; }
    // 0 undoubled, 1 doubled, 2 redoubled.
    int& mGetDoubledState() { return m_doubledState; }
    // 1 is rubber scoring, the only method that counts part scores.
    int& mGetScoringMethod() { return m_scoringMethod; }
    CFixedLenVecPartnership2<CPairProfile>& mGetPairProfiles() { return m_pairProfiles; }
    CPairProfile& mGetPairProfile(TPartnership side) { return m_pairProfiles[side]; }
    // Per seat, the alternative hand types its calls have shown so far.
    CFixedLenVecPlayer4<CMeaningList>& mGetShownAlternatives() { return m_shownAlternatives; }
    CVectorCEngineCallInfoFacade& mGetCallInfos() { return m_callInfos; }
    const CEngineCallInfo& mGetCallInfo(int i) { return m_callInfos[i]; }
    TPlayer& mGetLeftOpponent() { return m_leftOpponent; }
    TPlayer& mGetRightOpponent() { return m_rightOpponent; }
    TPlayer& mGetPartner() { return m_partner; }

private:
    TPlayer m_seat;
    TPlayer m_dealer;
    CFixedLenVecPartnership2<bool>& m_vulnerability;
    CFixedLenVecPartnership2<int>& m_partScores;
    CVectorTCallFacade& m_auction;
    int m_numberOfCalls;
    TPlayer m_lastBidder;
    int& m_doubledState;
    int& m_scoringMethod;
    CFixedLenVecPartnership2<CPairProfile>& m_pairProfiles;
    CFixedLenVecPlayer4<CMeaningList>& m_shownAlternatives;
    CVectorCEngineCallInfoFacade& m_callInfos;
    TPlayer m_leftOpponent = 0;
    TPlayer m_rightOpponent = 0;
    TPlayer m_partner = 0;
};
