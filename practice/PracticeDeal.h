#pragma once

#include "model/Types.h"
#include "practice/FeedbackRule.h"

#include <vector>

// One generated practice deal, as the document keeps it for the bidding box:
// the deal is rebuilt from its old-style number, and the rules and expected
// calls are copies of its deal pattern's (indexed by call number - 1).
struct CPracticeDeal {
    // The old-style deal number (the generator's seed for this deal).
    int m_dealNumber = 0;
    // Always 0.
    int m_secondNumber = 0;
    int m_dealType = 0;
    bool m_isNearMiss = false;
    bool m_isHardDeal = false;
    // Empty lists where the deal pattern gives no rules.
    std::vector<TFeedbackRuleList> m_feedbackRules;
    // One per call number up to the key call.
    std::vector<TCall> m_expectedCalls;
    int m_keyCallNumber = 0;
    int m_judgedRoundCount = 0;

    // Puts the deals in an order drawn from the seed (the same seed, the
    // same order), so that a practice set does not meet its deal types one
    // after another.
    static void mShuffle(std::vector<CPracticeDeal>& deals, int seed);
};
