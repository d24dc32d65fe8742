#pragma once

// The names and constant tables of a partnership's bidding system. Slot and
// value names are keywords shared by the pair-profile files, the practice
// database and every flowchart, so they are spelled here exactly as those
// files spell them, and their numbers are the numbers stored there.
//
// Every slot holds one value; only the (slot, value) pairs of the pair table
// exist. Implication rows say what setting one slot does to another, rule
// rows what a combination of two slots does to a third.

#include <array>
#include <string_view>

inline constexpr int NUM_CONVENTION_SLOTS = 70;
inline constexpr int NUM_CONVENTION_VALUES = 117;
inline constexpr int NUM_CONVENTION_PAIRS = 215;

// The 70 slots of a bidding system.
enum TConventionSlot : int {
    BIDDING_SYSTEM = 0,
    TWO_LEVEL_OPENINGS = 1,
    ONE_NT_OPENING_RANGE = 2,
    ALLOW_FIVE_FOUR_TWO_TWO_NT = 3,
    ALLOW_FIVE_CARD_MAJOR_1NT = 4,
    RESPONSE_OF_2C_TO_1NT = 5,
    SMOLEN = 6,
    JACOBY_TRANSFERS = 7,
    TEXAS_TRANSFERS = 8,
    ONE_NT_MINOR_RESPONSES = 9,
    SYSTEMS_AFTER_1NT_OVERCALL = 10,
    LEBENSOHL_RESPONSES_TO_1NT = 11,
    DEFENSE_TO_1NT = 12,
    ONE_MAJOR_THREE_MAJOR = 13,
    SPLINTERS = 14,
    ONE_MAJOR_ONE_NOTRUMP = 15,
    TRUSCOTT_2NT_CONVENTION = 16,
    PREEMPTIVE_RERAISES = 17,
    GAME_TRIES = 18,
    PASSED_HAND_RESPONSES = 19,
    ONE_MINOR_THREE_MINOR = 20,
    AFTER_1X_1M_1NT = 21,
    JUMP_SHIFTS = 22,
    RESPONSE_TO_STRONG_TWO_CLUBS = 23,
    ARTIFICIAL_TWO_LEVEL_OPENINGS = 24,
    WEAK_TWO_TWO_NOTRUMPS = 25,
    LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED = 26,
    TWO_NT_OPENING_RANGE = 27,
    RESPONSE_OF_3C_TO_2NT = 28,
    THREE_NT_OPENING = 29,
    BLACKWOOD_TYPE = 30,
    KING_ASK = 31,
    DOPI_CONVENTION = 32,
    GSF_CONVENTION = 33,
    VOLUNTARY_CONVENTION = 34,
    CUEBIDS_CONVENTION = 35,
    MATHE_CONVENTION = 36,
    CAB_CONVENTION = 37,
    UNUSUAL_NT_CONVENTION = 38,
    MICHAELS_CONVENTION = 39,
    COMPREHENSIVE_TWO_SUITER_CONVENTION = 40,
    DELAYED_TWO_SUITER = 41,
    TWO_SUITER_DEFENSE = 42,
    OPPONENTS_SUIT_CUEBIDDING = 43,
    WEAK_JUMP_OVERCALLS = 44,
    SANDWICH_NOTRUMP = 45,
    NEGATIVE_DOUBLES = 46,
    NEGATIVE_DOUBLE_LIMIT = 47,
    SUPPORT_DOUBLES = 48,
    RESPONSIVE_DOUBLES = 49,
    MAXIMAL_OVERCALL_DOUBLES = 50,
    GAMMA_TRUMP_ASK = 51,
    EPSILON_CONTROL_ASK = 52,
    FOUR_FOUR_FOUR_ONE = 53,
    TRANSFER_STAYMAN = 54,
    PRECISION_TWO_OVER_ONE = 55,
    TOLVANE = 56,
    JACOBY_2NT_CONVENTION = 57,
    FOUR_CARD_OVERCALLS = 58,
    WEAK_TWO_LENGTH = 59,
    MINOR_SUIT_OPENINGS = 60,
    PREEMPT_LENGTH = 61,
    NT_DEFENSE_IN_BALANCING_SEAT = 62,
    ONE_MINOR_TWO_NOTRUMP = 63,
    WEAK_TWO_DENIES_FOUR_CARD_MAJOR = 64,
    TWO_SUITERS_WEAK_OR_STRONG = 65,
    NOTRUMP_RUNOUTS = 66,
    FOURTH_SUIT_FORCING = 67,
    WALSH = 68,
    GARBAGE_STAYMAN = 69,
};

// The 117 values a slot can hold. IGNORED belongs to no pair: a slot holds
// it only for an instant during a reset, and the tables use it to mark a
// value field they do not read. NOT_APPLICABLE marks a slot that has no
// meaning under the current system.
enum TConventionValue : int {
    IS_OFF = 0,
    IS_ON = 1,
    NATURAL_MEANING = 2,
    NO_CONVENTION = 3,
    NOT_APPLICABLE = 4,
    IGNORED = 5,
    STANDARD_AMERICAN = 6,
    TWO_OVER_ONE = 7,
    ACOL = 8,
    LA_MAJEURE = 9,
    PRECISION = 10,
    SAYC = 11,
    FORUM_D = 12,
    MOSCITO = 13,
    STRONG_TWOS = 14,
    WEAK_TWOS = 15,
    BENJAMIN = 16,
    ONE_NT_10_12 = 17,
    ONE_NT_11_13 = 18,
    ONE_NT_12_14 = 19,
    ONE_NT_13_15 = 20,
    ONE_NT_14_16 = 21,
    ONE_NT_15_17 = 22,
    ONE_NT_16_18 = 23,
    STAYMAN_CONVENTION = 24,
    EXTENDED_STAYMAN = 25,
    MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE = 26,
    MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE = 27,
    MINOR_SUIT_STAYMAN_CONVENTION = 28,
    TWO_SPADES_RELAY_TO_3C = 29,
    CAPPELLETTI = 30,
    DONT = 31,
    ASTRO = 32,
    BROZEL = 33,
    LANDY = 34,
    HELLO = 35,
    ROBINSON = 36,
    STANDARD_RAISES = 37,
    LIMIT_RAISES = 38,
    BERGEN_RAISES = 39,
    INVERTED_BERGEN_RAISES = 40,
    FORCING_1NT = 41,
    SEMIFORCING_1NT = 42,
    DRURY_CONVENTION = 43,
    REVERSE_DRURY_CONVENTION = 44,
    LONG_SUIT_GAME_TRIES = 45,
    SHORT_SUIT_GAME_TRIES = 46,
    BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES = 47,
    INVERTED_RAISES = 48,
    CHECKBACK_STAYMAN = 49,
    NEW_MINOR_FORCING_CONVENTION = 50,
    GERMAN_2C_RELAYS = 51,
    CROWHURST = 52,
    WEAK_JUMP_SHIFTS = 53,
    STRONG_JUMP_SHIFTS = 54,
    TWO_DIAMONDS_WAITING = 55,
    DOUBLE_NEGATIVE_CONVENTION = 56,
    CONTROL_RESPONSES = 57,
    STEP_RESPONSES = 58,
    FLANNERY_CONVENTION = 59,
    MULTI = 60,
    MINI_MULTI = 61,
    MULTI_ROMAN = 62,
    MINI_ROMAN = 63,
    OGUST = 64,
    WEAK_TWO_FEATURE_ASK = 65,
    TWO_NT_19_20 = 66,
    TWO_NT_19_21 = 67,
    TWO_NT_20_21 = 68,
    TWO_NT_20_22 = 69,
    TWO_NT_21_22 = 70,
    TWO_NT_21_23 = 71,
    TWO_NT_22_23 = 72,
    TWO_NT_22_24 = 73,
    TWO_NT_23_24 = 74,
    PUPPET_STAYMAN = 75,
    BALANCED_25_PLUS_HCP = 76,
    GAMBLING_3NT_CONVENTION = 77,
    STANDARD_BLACKWOOD = 78,
    RKC_BLACKWOOD = 79,
    RKC1430_BLACKWOOD = 80,
    STANDARD_KING_ASK = 81,
    SPECIFIC_KING_ASK = 82,
    GHESTEM_TWO_SUITERS = 83,
    LA_MAJEURE_TWO_SUITERS = 84,
    JACK_GHESTEM_TWO_SUITERS = 85,
    FORUM_D_TWO_SUITERS = 86,
    UNUSUAL_OVER_UNUSUAL_CONVENTION = 87,
    INVISIBLE_CUEBIDS = 88,
    STRENGTH_SHOWING = 89,
    WESTERN_CUEBIDS = 90,
    EASTERN_CUEBIDS = 91,
    LIMIT_RAISE_PLUS = 92,
    NEGATIVE_DOUBLE_LIMIT_2S = 93,
    NEGATIVE_DOUBLE_LIMIT_3D = 94,
    NEGATIVE_DOUBLE_LIMIT_3H = 95,
    NEGATIVE_DOUBLE_LIMIT_3S = 96,
    NEGATIVE_DOUBLE_LIMIT_4D = 97,
    NEGATIVE_DOUBLE_LIMIT_4H = 98,
    NEGATIVE_DOUBLE_LIMIT_4S = 99,
    STANDARD_4441 = 100,
    UNUSUAL_POSITIVE = 101,
    IMPOSSIBLE_NEGATIVE_TWO_NT = 102,
    ALWAYS_SIX_CARDS = 103,
    ALWAYS_FIVE_CARDS = 104,
    FIVE_CARDS_IN_THIRD_SEAT = 105,
    ALWAYS_SEVEN_CARDS = 106,
    SIX_CARDS_IN_MINOR = 107,
    BEST_MINOR = 108,
    SHORT_CLUB = 109,
    INVITATIONAL_JUMP_TO_2NT = 110,
    DONT_RUNOUTS = 111,
    REDOUBLE_MINOR_RUNOUTS = 112,
    HELVIC_RUNOUTS = 113,
    EXIT_TRANSFERS = 114,
    FOURTH_SUIT_FORCING_GAME = 115,
    FOURTH_SUIT_FORCING_ONE_ROUND = 116,
};

namespace conventiontables {

// The two numberings of the conventions used by the operations by number;
// these mark a pair that has no number in that numbering.
inline constexpr int NO_CARD_NUMBER = 102;
inline constexpr int NO_CATALOGUE_NUMBER = 96;
// One past the highest number each numbering may be asked about.
inline constexpr int CARD_NUMBER_LIMIT = 104;
inline constexpr int CATALOGUE_NUMBER_LIMIT = 98;

inline constexpr int NUM_IMPLICATIONS = 90;
inline constexpr int NUM_RULES = 11;

// How a condition compares a slot with a value.
enum TOperator : int {
    HOLDS = 0,       // the slot holds the value
    HOLDS_OTHER = 1, // the slot holds any other value
};

// What an implication or a rule does to its target slot.
enum TAction : int {
    EXCLUDE = 0, // one pair of the target becomes unselectable; if held, the slot moves away
    FORCE = 1,   // the target slot is set and locked
    SUGGEST = 2, // the target slot is set and stays changeable
};

struct TConventionPair {
    int m_slot;
    int m_value;
    int m_cardNumber;      // NO_CARD_NUMBER when none
    int m_catalogueNumber; // NO_CATALOGUE_NUMBER when none
};

// When slot A is set to a value for which (A, operator, value A) holds:
// EXCLUDE makes (B, value B) unselectable, moving B to value C if it held
// value B; FORCE sets B to value B and locks it; SUGGEST sets B to value C.
struct TImplication {
    int m_slotA;
    int m_operator;
    int m_valueA;
    int m_slotB;
    int m_valueB;
    int m_action;
    int m_valueC;
};

// When slot A or slot B is set and both conditions then hold: EXCLUDE, if C
// holds value C, moves it to value D and makes (C, value C) unselectable;
// FORCE sets C to value C and locks it; SUGGEST sets C to value D.
struct TRule {
    int m_slotA;
    int m_operatorA;
    int m_valueA;
    int m_slotB;
    int m_operatorB;
    int m_valueB;
    int m_slotC;
    int m_valueC;
    int m_action;
    int m_valueD;
};

extern const std::array<std::string_view, NUM_CONVENTION_SLOTS> kConventionSlotNames;
extern const std::array<std::string_view, NUM_CONVENTION_VALUES> kConventionValueNames;
// The rows of each slot are consecutive, slots in order.
extern const std::array<TConventionPair, NUM_CONVENTION_PAIRS> kConventionPairs;
// The value each slot receives on a reset: a Standard American system.
extern const std::array<int, NUM_CONVENTION_SLOTS> kConventionDefaults;
extern const std::array<TImplication, NUM_IMPLICATIONS> kImplications;
extern const std::array<TRule, NUM_RULES> kRules;

} // namespace conventiontables
