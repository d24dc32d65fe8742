/*
 * Turns a status code into its code name or into a sentence for the user. The two lookups are
 * independent and cover different ranges: names come from an array indexed by the code, sentences
 * from the string table at a fixed offset. Status 36 therefore has an empty name but its own
 * sentence id, 9836.
 */
#include "table/TableStatus.h"

#include "platform/StringTable.h"

#include <array>

namespace {

// Codes 0 to 35 in code order. The two newest statuses (36, 37) never got
// an entry; callers show them as an empty text.
// The sentences of the statuses are the string table's 9800 + status; 9800
// is the general one.
constexpr int kStatusTextId = 9800;
constexpr int kLastStatusWithText = NO_SCORE_FOR_SCORING_METHOD;

// The position is the status code, so the order must match TTableStatus. The size is explicit: a
// missing entry would leave a null pointer at the end, which must not be turned into a
// std::string.
constexpr std::array<const char*, 36> kStatusNames = {
    "TS_NO_ERROR",
    "NEED_DEAL_TO_PROCEED",
    "NO_NORMAL_ENTERED_DEAL",
    "NOT_TURN_FOR_HUMAN_CALL",
    "NO_PLAY_DURING_AUCTION",
    "NOT_TURN_FOR_COMPUTER",
    "CANNOT_STEP_BACK",
    "NO_CLAIM_DURING_AUCTION",
    "NOT_TIME_TO_SCORE_THIS_DEAL",
    "NOT_TIME_FOR_DUPLICATE_REPLAY",
    "NOT_TIME_FOR_NEXT_DEAL",
    "CANNOT_CHANGE_PAIR_PROFILE_DURING_DEAL",
    "NOT_VALID_DURING_AUTOCALL",
    "NO_CALLS_DURING_CARDPLAY",
    "NOT_TURN_FOR_HUMAN_PLAY",
    "NOT_VALID_AT_END_OF_CARDPLAY",
    "NO_MORE_NORMAL_DEALS",
    "INTERNAL_ERROR_INTERNAL_STATE_ERROR",
    "ARGUMENT_BEYOND_BOUNDS_OF_ARRAY",
    "UNKNOWN_COMMAND",
    "INVALID_SPECIFIED_DEAL",
    "INVALID_HUMAN_CALL",
    "INTERNAL_ERROR_INVALID_COMPUTER_CALL",
    "INVALID_SPECIFIED_CONTRACT",
    "INVALID_FORCED_CALL",
    "INVALID_HUMAN_PLAY",
    "INTERNAL_ERROR_INVALID_COMPUTER_PLAY",
    "INVALID_FORCED_PLAY",
    "INTERNAL_ERROR_NORMAL_DEAL_ERROR",
    "ILLEGAL_CONSTRUCTOR_ARGUMENTS",
    "NOT_TIME_TO_INITIALIZE_DEAL",
    "NOT_VALID_AT_END_OF_DEAL",
    "NOT_TIME_TO_SPECIFY_DUMMY",
    "MUST_SPECIFY_DUMMY",
    "NOT_VALID_WITH_PLAYER_SUPERVISOR",
    "NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY",
};

} // namespace

std::string mTableStatusName(int status)
{
    if (status < 0 || status >= static_cast<int>(kStatusNames.size()))
        return {};
    return kStatusNames[status];
}

std::string mTableStatusText(int status)
{
    // Success, negative codes and codes above 37 share the general sentence, 9800.
    if (status <= TS_NO_ERROR || status > kLastStatusWithText)
        return CUt::mLoadString(kStatusTextId);
    return CUt::mLoadString(kStatusTextId + status);
}
