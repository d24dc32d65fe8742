#pragma once

// The states of a table and the statuses its commands answer with.

#include <string>

// Where the deal at a table stands.
enum TTableState : int {
    NEVER_CORRECTLY_CONSTRUCTED = 0, // bad constructor arguments: every command is refused
    READY_FOR_ANY_DEAL = 1,          // no deal in progress; the next comes from the deal source
    READY_FOR_SPECIFIED_DEAL = 2,    // no deal in progress; deals must be given by command
    START_OF_AUCTION = 3,            // dealt, no call made
    DURING_AUCTION = 4,              // at least one call, auction not over
    COMPUTER_CONDUCTED_AUCTION = 5,  // the computer makes every remaining call
    START_OF_CARDPLAY = 6,           // contract known, opening lead not made
    DURING_CARDPLAY = 7,             // at least one card played
    END_OF_CARDPLAY = 8,             // 13 tricks, a claim accepted, or passed out
    READY_FOR_DUPLICATE_REPLAY = 9,  // the first table is scored and kept
    END_OF_NORMAL_DEALS = 10,        // the deal source's list is used up
    END_OF_DEAL = 11,                // the deal is scored
};

inline constexpr int LAST_TABLE_STATE = END_OF_DEAL;

// The second result of every command: 0 for success, else why the command
// was refused.
enum TTableStatus : int {
    TS_NO_ERROR = 0,
    NEED_DEAL_TO_PROCEED = 1,
    NO_NORMAL_ENTERED_DEAL = 2,
    NOT_TURN_FOR_HUMAN_CALL = 3,
    NO_PLAY_DURING_AUCTION = 4,
    NOT_TURN_FOR_COMPUTER = 5,
    CANNOT_STEP_BACK = 6,
    NO_CLAIM_DURING_AUCTION = 7,
    NOT_TIME_TO_SCORE_THIS_DEAL = 8,
    NOT_TIME_FOR_DUPLICATE_REPLAY = 9,
    NOT_TIME_FOR_NEXT_DEAL = 10,
    CANNOT_CHANGE_PAIR_PROFILE_DURING_DEAL = 11,
    NOT_VALID_DURING_AUTOCALL = 12,
    NO_CALLS_DURING_CARDPLAY = 13,
    NOT_TURN_FOR_HUMAN_PLAY = 14,
    NOT_VALID_AT_END_OF_CARDPLAY = 15,
    NO_MORE_NORMAL_DEALS = 16,
    INTERNAL_ERROR_INTERNAL_STATE_ERROR = 17,
    ARGUMENT_BEYOND_BOUNDS_OF_ARRAY = 18,
    UNKNOWN_COMMAND = 19,
    INVALID_SPECIFIED_DEAL = 20,
    INVALID_HUMAN_CALL = 21,
    INTERNAL_ERROR_INVALID_COMPUTER_CALL = 22,
    INVALID_SPECIFIED_CONTRACT = 23,
    INVALID_FORCED_CALL = 24,
    INVALID_HUMAN_PLAY = 25,
    INTERNAL_ERROR_INVALID_COMPUTER_PLAY = 26,
    INVALID_FORCED_PLAY = 27,
    INTERNAL_ERROR_NORMAL_DEAL_ERROR = 28,
    ILLEGAL_CONSTRUCTOR_ARGUMENTS = 29,
    NOT_TIME_TO_INITIALIZE_DEAL = 30,
    NOT_VALID_AT_END_OF_DEAL = 31,
    NOT_TIME_TO_SPECIFY_DUMMY = 32,
    MUST_SPECIFY_DUMMY = 33,
    NOT_VALID_WITH_PLAYER_SUPERVISOR = 34,
    NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY = 35,
    NOT_TIME_TO_SET_SCORE = 36,
    NO_SCORE_FOR_SCORING_METHOD = 37,
};

// The status's name in the code (for logs and tests): the names of codes 0
// to 35 are in the table; 36, 37 and every other code have an empty name.
std::string mTableStatusName(int status);

// Why the table refused a command, as the user is told: a sentence for each
// status (a status without one of its own gets the general one).
std::string mTableStatusText(int status);
