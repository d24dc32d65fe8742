#pragma once

#include "model/Types.h"

#include <vector>

// How a feedback rule compares the user's call (and the engine's call) with
// its bid; the file spells them "BID_IS", "BID_IS_AND_TOLVANE_BID_IS",
// "BID_IS_AND_TOLVANE_BID_NOT", "DEFAULT" and "DEFAULT_AND_TOLVANE_BID_IS".
// The two DEFAULT operations take no bid.
enum TFeedbackOperation {
    FEEDBACK_BID_IS = 0,
    FEEDBACK_BID_IS_AND_TOLVANE_BID_IS = 1,
    FEEDBACK_BID_IS_AND_TOLVANE_BID_NOT = 2,
    FEEDBACK_DEFAULT = 3,
    FEEDBACK_DEFAULT_AND_TOLVANE_BID_IS = 4,
};

// One rule of a bidding situation: when it matches, the bidding box answers
// with the message of that number from the practice string file.
struct TFeedbackRule {
    TCall m_bid = NO_CALL; // NO_CALL for the operations that take no bid
    int m_operation = FEEDBACK_BID_IS;
    int m_message = 0;

    friend bool operator==(const TFeedbackRule&, const TFeedbackRule&) = default;
};

// The rules of one call number of the user, tried in order.
using TFeedbackRuleList = std::vector<TFeedbackRule>;
