#pragma once

#include "model/Types.h"
#include "practice/DealSpec.h"

#include <vector>

class CHandConstraint;

// What the generator counts its deals by: the deal type and the near-miss
// and hard-deal flags of a deal pattern.
struct TDealKey {
    int m_dealType = 0;
    bool m_isNearMiss = false;
    bool m_isHardDeal = false;

    friend bool operator==(const TDealKey&, const TDealKey&) = default;
};

// The generator's working copy of one deal pattern with a number of
// passes put in front of its auction. The constraint objects and rule lists
// are borrowed from the deal pattern's owner.
class CGeneratorSpec {
public:
    CGeneratorSpec(const CDealSpec& spec, int leadingPasses);

    // The deal pattern has an auction the engine must bid.
    bool mHasSequence() const { return !m_calls.empty(); }
    TDealKey mKey() const { return {m_dealType, m_isNearMiss, m_isHardDeal}; }

    // The first seat moved back by the passes: the deal must be dealt by it.
    TPlayer m_dealer;
    // The passes and then the deal pattern's calls (NO_CALL where any call
    // will do); empty when the deal pattern has no auction.
    std::vector<TCall> m_calls;
    // The constraints tested on the hands before any bidding; the generator
    // moves the one that fails to the front, so it is tried first next time.
    std::vector<const CHandConstraint*> m_handConstraints;
    std::vector<const TFeedbackRuleList*> m_situations;
    std::vector<TCall> m_expectedCalls;
    int m_dealType;
    bool m_isNearMiss;
    bool m_isHardDeal;
    bool m_headerFlag;
    int m_keyCallNumber;
    // 0, or the number of the group of its key's deal patterns that need
    // convention settings of their own; the generator keeps deals of the
    // key for each such group.
    int m_optionGroup = 0;
    // The constraints that need the engine's evaluation of a hand, tested
    // once the auction has been bid.
    std::vector<const CHandConstraint*> m_evaluationConstraints;
};
