#pragma once

#include "model/Types.h"
#include "practice/BiddingSequence.h"
#include "practice/FeedbackRule.h"

#include <compare>
#include <vector>

class CHandConstraint;

// A convention setting a deal pattern is read under: the partnership's slot
// holds the value (or, for a "SLOT_NOT" rule, does not).
struct TConventionalRule {
    TPartnership m_side = NORTH_SOUTH;
    int m_slot = 0;
    bool m_holds = true;
    int m_value = 0;

    friend auto operator<=>(const TConventionalRule&, const TConventionalRule&) = default;
};

// The deal types: 0 .. 101 name what a deal practises (string 4800 + type);
// 102 marks the deal generator dialog's own deal patterns.
inline constexpr int MAX_DEAL_TYPE = 102;

// One kind of practice deal: the auction the engine must bid, the conditions
// on the hands, and how the user's calls are judged.
//
// The user's calls are numbered 1, 2, 3, ... in the order the user makes
// them; the key call, the one the deal practises, is the last call of the
// sequence. The rule lists and expected calls are indexed by call number - 1.
//
// A value record: the constraints and rule lists are borrowed from whoever
// built them (the practice database, or the deal generator dialog), which
// must outlive every copy.
class CDealSpec {
public:
    CBiddingSequence m_sequence;
    // In the order they were read.
    std::vector<const CHandConstraint*> m_constraints;
    // Empty, or one per call number up to the key call; null where no rules
    // are given.
    std::vector<const TFeedbackRuleList*> m_situations;
    // Empty, or one per call number up to the key call: the expected call a
    // near-miss or hard deal gives for its key call, NO_CALL for any other
    // call number with rules, PASS for one without. Only the key call's entry
    // is used.
    std::vector<TCall> m_expectedCalls;
    int m_dealType = 0;
    bool m_isNearMiss = false;
    // A trap deal.
    bool m_isHardDeal = false;
    // The convention settings the deal pattern needs, sorted. Ordinary
    // patterns of one deal type that need different settings (Garbage
    // Stayman's weak hands beside the invitational Stayman hands) each get
    // a share of the type's deals.
    std::vector<TConventionalRule> m_conventionalRules;
    // The TRUE/FALSE word of the header; it only changes how many rounds of
    // a generated deal are judged.
    bool m_headerFlag = false;
    int m_keyCallNumber = 0;
};
