#pragma once

// STAND-IN for the deal record (CPPLDeal) until the deal files are built:
// it keeps what the document's reset and the view read of the current deal,
// and its capture copies the deal, the auction, the contract and the number
// of completed tricks from the table. The saved-deal files, footnotes,
// commentary and critical tricks come with the real record, which replaces
// this file.

#include "model/Deal.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"

#include <string>
#include <vector>

class CTableSupervisor;

class CDealRecordStandIn {
public:
    static constexpr TCall kNoContract = 133;

    CDeal m_deal;
    TPlayer m_dealer = NOBODY;
    CFixedLenVecPartnership2<bool> m_vulnerable;
    std::vector<TCall> m_calls;
    TCall m_contract = kNoContract;
    int m_level = 0;
    int m_doubling = 0;
    TPlayer m_declarer = NOBODY;
    // Tricks recorded in a loaded deal (0: none, the play is free).
    int m_recordedTricks = 0;
    int m_playedCards = 0;
    int m_position = 0;
    CFixedLenVecPartnership2<int> m_partnershipCounts;
    std::string m_name;
    std::string m_description;
    std::string m_commentary;
    int m_lastCriticalTrick = 0;

    // Back to an empty record.
    void mReset() { *this = CDealRecordStandIn(); }
    void mCaptureFromTable(const CTableSupervisor& table);
};
