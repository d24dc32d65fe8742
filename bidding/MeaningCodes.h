#pragma once

// Meaning codes: the int that an interpretation gives a call
// (CCallMeaning::m_meaningCode). They are the engine's shared vocabulary:
// one chart's interpretation writes the code of a call, and the
// applicability tests, trees and interpretations of later charts, the
// critics and the auction summary (codes of the calls one to six back) test
// it. The number is all that travels; these names exist so that every chart
// spells the same number the same way.
//
// A code is usually read one call later by the partner of the caller
// ("partner's last call"), so the continuations of a convention come in
// runs: the convention, the answer to it, the next call of the convention's
// user. Some numbers serve two unrelated calls; both names are given then.
// Codes the engine does not use have no name.

// No particular meaning: a fresh record, a pass, a call no rule covers, a
// meaning that came with the call.
inline constexpr int MC_NONE = 0;

// Natural calls and the classes of the constructive charts' call tables.
inline constexpr int MC_OPENING_BID = 1;          // an ordinary opening bid
inline constexpr int MC_NEW_SUIT = 2;             // a natural suit bid, a new suit at its cheapest level
inline constexpr int MC_RAISE = 3;                // a bid in a suit partner has shown
inline constexpr int MC_PREFERENCE = 4;           // partner's first suit after he showed a second, or a weak choice among his suits
inline constexpr int MC_REOPENING_DOUBLE_ANSWER = 4;  // a bid in answer to partner's reopening double
inline constexpr int MC_OWN_SUIT_REBID = 5;       // the cheapest rebid of, or a sign-off in, the own or agreed suit
inline constexpr int MC_OWN_SUIT_HIGHER_REBID = 6; // a higher rebid of the own suit
inline constexpr int MC_NEW_SUIT_JUMP = 7;        // a new suit one level above its cheapest level
inline constexpr int MC_NOTRUMP = 8;              // a natural notrump bid
inline constexpr int MC_OPPONENTS_SUIT_CUEBID = 9; // a bid in a suit an opponent has shown
inline constexpr int MC_FOURTH_SUIT = 11;         // the fourth suit, when fourth suit forcing is not played
inline constexpr int MC_UNCLASSIFIED = 31;        // a call no rule of the call table classifies
inline constexpr int MC_AGREED_SUIT = 69;         // a double or a bid in the agreed suit in a contested auction

// Doubles and redoubles.
inline constexpr int MC_TAKEOUT_DOUBLE = 24;
inline constexpr int MC_PENALTY_DOUBLE = 25;
inline constexpr int MC_NEGATIVE_DOUBLE = 26;
inline constexpr int MC_STRENGTH_REDOUBLE = 27;   // a redouble after the opponents' double, showing values
inline constexpr int MC_RESPONSIVE_DOUBLE = 67;
inline constexpr int MC_MAXIMAL_OVERCALL_DOUBLE = 94;
inline constexpr int MC_REOPENING_DOUBLE = 119;
inline constexpr int MC_SUPPORT_DOUBLE = 122;     // support double or redouble: three cards in partner's major

// Responses to suit openings.
inline constexpr int MC_FORCING_1NT = 29;         // the forcing (or semi-forcing) 1NT response to a major
inline constexpr int MC_SPLINTER = 50;            // shortness: a splinter raise, a singleton or void shown
inline constexpr int MC_BERGEN_RAISE = 91;
inline constexpr int MC_INVISIBLE_CUEBID = 100;   // cue bid over a two-suited overcall
inline constexpr int MC_LIMIT_RAISE_CUEBID = 121; // cue bid of the overcall showing a limit raise or better
inline constexpr int MC_TRUSCOTT_2NT = 128;
inline constexpr int MC_EASTERN_CUEBID = 151;
inline constexpr int MC_WESTERN_CUEBID = 152;
inline constexpr int MC_EASTERN_3NT = 157;
inline constexpr int MC_WEAK_JUMP_RAISE = 165;    // weak jump raise over an overcall

// Responses to two-level openings.
inline constexpr int MC_ARTIFICIAL_RESPONSE = 23; // a negative or waiting answer to a strong 2C; 4C over 3NT (Acol)
inline constexpr int MC_MULTI_RESPONSE = 70;      // a response to an Acol multi 2D
inline constexpr int MC_ACE_SHOWING_RESPONSE = 79; // ace-showing answer to a strong 2C
inline constexpr int MC_OGUST_ANSWER = 83;        // the weak-two opener's answer to Ogust
inline constexpr int MC_DOUBLE_NEGATIVE = 120;    // the double-negative answer to a strong 2C
inline constexpr int MC_FEATURE_ASK = 133;        // 2NT asking a weak-two opener for a feature
inline constexpr int MC_OGUST_ASK = 134;
inline constexpr int MC_STEP_RESPONSE = 155;      // step answers to a strong 2C
inline constexpr int MC_CONTROL_RESPONSE = 156;   // control-showing answers to a strong 2C

// Opener's rebids.
inline constexpr int MC_MULTI_TRANSFER_REPLY = 71; // the multi opener's four-level answer naming his major
inline constexpr int MC_ROMAN_THREE_SUITER = 72;  // a strong three-suiter with a singleton after a multi-Roman 2D
inline constexpr int MC_MATHE_ASK = 95;
inline constexpr int MC_PREEMPTIVE_RERAISE = 101;
inline constexpr int MC_GAME_TRY = 102;           // a trial bid after a single raise
inline constexpr int MC_LANDY_PASS_LONG_CLUBS = 102; // advancer's pass of Landy 2C with long clubs
inline constexpr int MC_BERGEN_SHORTNESS_ASK = 103; // the step asking for the short suit of a Bergen raise
inline constexpr int MC_LONG_SUIT_GAME_TRY = 153;
inline constexpr int MC_SHORT_SUIT_GAME_TRY = 154; // also the answer that names the short suit
inline constexpr int MC_SUIT_SETTING_JUMP = 158;
inline constexpr int MC_SHORT_SUIT_ASK = 166;     // the relay asking for the short suit of a game try

// Overcalls and the answers to two-suited overcalls.
inline constexpr int MC_SIMPLE_OVERCALL = 20;
inline constexpr int MC_JUMP_OVERCALL = 21;
inline constexpr int MC_UNUSUAL_NOTRUMP = 22;     // the two lowest unbid suits
inline constexpr int MC_GHESTEM = 74;
inline constexpr int MC_MICHAELS = 75;
inline constexpr int MC_LA_MAJEURE_TWO_SUITER = 80;
inline constexpr int MC_MICHAELS_MINOR_ASK = 118; // advancer's notrump asking for the unnamed minor
inline constexpr int MC_SANDWICH_1NT = 129;
inline constexpr int MC_FLANNERY_DEFENCE = 132;   // a call over the opponents' Flannery 2D
inline constexpr int MC_FORUM_D_TWO_SUITER = 146; // a two-suited call of a player whose partner has passed throughout
inline constexpr int MC_UNKNOWN_SUIT_ASK = 147;   // the notrump ask for the unknown suit of that two-suiter

// Defences to 1NT and their continuations.
inline constexpr int MC_CAPPELLETTI = 35;
inline constexpr int MC_CAPPELLETTI_RESPONSE = 36;
inline constexpr int MC_CAPPELLETTI_REBID = 37;
inline constexpr int MC_LANDY = 76;
inline constexpr int MC_LANDY_ASK = 77;           // advancer's 3C ask
inline constexpr int MC_LANDY_ANSWER = 78;
inline constexpr int MC_DONT = 84;
inline constexpr int MC_DONT_RELAY = 85;          // advancer's relay or ask
inline constexpr int MC_DONT_ANSWER = 86;         // the DONT bidder's minimum answer to the 2NT ask
inline constexpr int MC_ASTRO = 87;
inline constexpr int MC_ASTRO_RELAY = 88;
inline constexpr int MC_BROZEL = 92;
inline constexpr int MC_BROZEL_RELAY = 93;
inline constexpr int MC_HELLO = 138;
inline constexpr int MC_HELLO_RESPONSE = 139;
inline constexpr int MC_HELLO_MAJOR_AND_MINOR = 140;
inline constexpr int MC_HELLO_MINOR_ASK = 141;
inline constexpr int MC_ROBINSON = 174;
inline constexpr int MC_ROBINSON_RESPONSE = 175;

// Lebensohl after an overcall of partner's 1NT or a double of a weak two;
// only the Lebensohl chart gives these, and it takes over the auction on them.
inline constexpr int MC_LEBENSOHL_DIRECT = 53;    // an answer made directly over the interference
inline constexpr int MC_LEBENSOHL_PUPPET = 54;    // the 1NT bidder's forced 3C after the relay
inline constexpr int MC_LEBENSOHL_SLOW_CUEBID = 55; // the cue bid after the relay: stopper and major
inline constexpr int MC_LEBENSOHL_RELAY = 56;     // the advancer's 2NT relay after partner's double of a weak two (and 3D over 2D)
inline constexpr int MC_LEBENSOHL_DOUBLER_REBID = 57; // the doubler's next call after partner's answer

// Responses to notrump openings and their continuations.
inline constexpr int MC_STAYMAN = 12;
inline constexpr int MC_STAYMAN_ANSWER = 13;
inline constexpr int MC_GERBER = 16;              // the 4C ace ask, and the 5C king ask that follows it
inline constexpr int MC_GERBER_ANSWER = 17;
inline constexpr int MC_JACOBY_TRANSFER = 32;
inline constexpr int MC_JACOBY_COMPLETION = 33;   // also a super-acceptance
inline constexpr int MC_JACOBY_REBID = 34;        // responder's rebid after the completion
inline constexpr int MC_TEXAS_TRANSFER = 38;
inline constexpr int MC_TEXAS_COMPLETION = 39;
inline constexpr int MC_TEXAS_PASS = 40;          // responder's pass after the completion
inline constexpr int MC_SMOLEN = 59;
inline constexpr int MC_SMOLEN_3NT = 60;          // opener's 3NT without a fit
inline constexpr int MC_SMOLEN_TRANSFER = 61;     // responder's transfer to his six-card major after it
inline constexpr int MC_MINOR_SUIT_STAYMAN = 62;
inline constexpr int MC_MINOR_SUIT_STAYMAN_ANSWER = 63;
inline constexpr int MC_MINOR_SUIT_STAYMAN_BOTH_MINORS = 64; // responder's 3C after the 2NT answer
inline constexpr int MC_EXTENDED_STAYMAN_ANSWER = 90;
inline constexpr int MC_TWO_SPADES_RELAY = 123;   // 2S (3S over 2NT) relay to 3C: a sign-off in a minor
inline constexpr int MC_PUPPET_STAYMAN = 124;
inline constexpr int MC_PUPPET_STAYMAN_ANSWER = 125;
inline constexpr int MC_MINOR_SUIT_TRANSFER = 135;
inline constexpr int MC_MINOR_TRANSFER_SUPER_ACCEPT = 136;
inline constexpr int MC_MINOR_TRANSFER_COMPLETION = 137;
inline constexpr int MC_RELAY_COMPLETION = 142;   // opener's cheapest club bid after the two-spade relay
inline constexpr int MC_FORUM_D_DIAMOND_TRANSFER = 145; // 2C showing six diamonds
inline constexpr int MC_FORUM_D_BOTH_MAJORS = 148; // 4D: both majors five or longer

// Runouts after partner's 1NT is doubled.
inline constexpr int MC_RESCUE_REDOUBLE = 130;    // redouble (and pass) under redouble-minor runouts
inline constexpr int MC_RESCUE_RELAY = 131;       // the 2C relay after it
inline constexpr int MC_PASS_FORCING_REDOUBLE = 171;
inline constexpr int MC_EXIT_TRANSFER_RUNOUT = 172;
inline constexpr int MC_SINGLE_SUITED_RUNOUT = 173;
inline constexpr int MC_HELVIC_RUNOUT = 176;      // the two-suited runout
inline constexpr int MC_DONT_RUNOUT = 177;        // the two-suited runout of DONT runouts
inline constexpr int MC_DONT_RUNOUT_RELAY = 179;

// Conventional openings and their continuations.
inline constexpr int MC_FLANNERY = 41;
inline constexpr int MC_FLANNERY_ANSWER = 42;
inline constexpr int MC_FLANNERY_REBID = 43;
inline constexpr int MC_GAMBLING_3NT = 126;
inline constexpr int MC_GAMBLING_3NT_ANSWER = 127;
inline constexpr int MC_MINI_ROMAN_ANSWER = 169;
inline constexpr int MC_MINI_ROMAN_SHORTNESS = 170; // the opener's answer to the short-suit ask
inline constexpr int MC_MINI_ROMAN = 180;

// Passed-hand responses to a major.
inline constexpr int MC_DRURY = 44;
inline constexpr int MC_DRURY_ANSWER = 45;
inline constexpr int MC_DRURY_REBID = 46;
inline constexpr int MC_REVERSE_DRURY = 47;
inline constexpr int MC_REVERSE_DRURY_ANSWER = 48;
inline constexpr int MC_REVERSE_DRURY_REBID = 49;

// Constructive continuations.
inline constexpr int MC_CHECKBACK = 73;
inline constexpr int MC_STOPPER_SHOWING = 81;
inline constexpr int MC_STOPPER_ASK = 82;
inline constexpr int MC_NEW_MINOR_FORCING = 89;
inline constexpr int MC_GERMAN_RELAY = 143;       // the 2C relay after a 1NT rebid
inline constexpr int MC_RELAY_TRANSFER_ANSWER = 144; // opener's forced 2D after it
inline constexpr int MC_REPEATED_CUEBID = 160;    // a raise of an Eastern or Western cue bid
inline constexpr int MC_CROWHURST = 167;
inline constexpr int MC_FOURTH_SUIT_FORCING = 168;
inline constexpr int MC_FOURTH_SUIT_FORCING_ANSWER = 178;

// Answers to a take-out double and the doubler's rebids.
inline constexpr int MC_INVITATIONAL_ADVANCE = 161; // 10-12 points: 2NT or a single jump
inline constexpr int MC_DOUBLER_JUMP_RAISE = 162;
inline constexpr int MC_PENALTY_PASS = 163;       // the pass that converts the take-out double
inline constexpr int MC_PREEMPTIVE_ADVANCE = 164;

// Slam bidding. The interpretation critic treats codes 52 and 97 like 4NT
// when it looks for an ace ask.
inline constexpr int MC_ACE_ASK = 14;             // 4NT (and the 5NT king ask that follows it)
inline constexpr int MC_ACE_ASK_ANSWER = 15;      // an answer to an ace, keycard, king or queen ask
inline constexpr int MC_GRAND_SLAM_FORCE = 18;
inline constexpr int MC_GRAND_SLAM_FORCE_ANSWER = 19;
inline constexpr int MC_CONTROL_CUEBID = 52;
inline constexpr int MC_VOLUNTARY_FIVE_MAJOR = 65; // five of the agreed major asking for a control
inline constexpr int MC_VOLUNTARY_ANSWER = 66;
inline constexpr int MC_CONTROL_ASK = 97;
inline constexpr int MC_CONTROL_ASK_ANSWER = 98;
inline constexpr int MC_KEYCARD_QUEEN_ASK = 104;
inline constexpr int MC_KING_ASK = 149;           // 5NT after the asker's own 4NT
inline constexpr int MC_SPECIFIC_KING_ANSWER = 150;
inline constexpr int MC_SPECIFIC_KING_FOLLOW_UP = 159;

// Precision.
inline constexpr int MC_PRECISION_CONTROL_CUEBID = 10;
inline constexpr int MC_GAMMA_TRUMP_ASK = 106;
inline constexpr int MC_GAMMA_ANSWER = 107;
inline constexpr int MC_EPSILON_CONTROL_ASK = 108;
inline constexpr int MC_EPSILON_ANSWER = 109;
inline constexpr int MC_REPEATED_ASK = 110;       // the asker bids the asked suit again
inline constexpr int MC_PRECISION_1C_1NT_RELAY = 111; // opener's 2C after 1C-1NT
inline constexpr int MC_PRECISION_2D_RELAY = 112; // the 2D relay over a Precision 2C
inline constexpr int MC_PRECISION_2NT_SHAPE_RELAY = 113; // 2NT over a Precision 2D
inline constexpr int MC_IMPOSSIBLE_NEGATIVE_2NT = 114; // a 4-4-4-1 positive response to 1C
inline constexpr int MC_PRECISION_DEFENCE_CALL = 115; // a two-suited or artificial call against Precision
inline constexpr int MC_PRECISION_1C_2NT_ASK = 116; // opener's 3C after 1C-2NT
inline constexpr int MC_UNUSUAL_POSITIVE = 117;   // a 4-4-4-1 positive response to 1C
