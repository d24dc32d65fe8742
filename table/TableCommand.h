#pragma once

// The record a caller hands to the table supervisor for every change of the
// game: a verb and the arguments that verb reads. The supervisor reads it and
// never writes it; the caller keeps one record and refills it between
// commands.
//
// Which verbs read which field:
//   m_call                      CV_CALL, CV_FORCE_CALL
//   m_card                      CV_PLAY, CV_FORCE_PLAY, CV_PLAY_KEEPING_RECORD
//   m_contract                  CV_SPECIFY_CONTRACT
//   m_seat                      CV_MAKE_HUMAN .. CV_PERMANENTLY_COMPUTER; the
//                               dealer for CV_NEXT_DEAL_SPECIFIED
//   m_partnership               CV_CLAIM, CV_CHANGE_PAIR_PROFILE,
//                               CV_CHANGE_PLAYING_LEVEL
//   m_deal                      CV_NEXT_DEAL_SPECIFIED (the deal),
//                               CV_SPECIFY_DUMMY (the dummy's hand)
//   m_oldDealNumber,
//   m_newDealNumber             CV_NEXT_DEAL_SPECIFIED
//   m_vulnerableNS/EW           CV_NEXT_DEAL_SPECIFIED,
//                               CV_FORCE_ON_VUL_SCORE_METHOD
//   m_pairProfile               CV_CHANGE_PAIR_PROFILE
//   m_claimedTricks             CV_CLAIM
//   m_meaningGiven, m_meaning   CV_CALL, CV_FORCE_CALL
//   m_playingLevel              CV_CHANGE_PLAYING_LEVEL
//   m_partScoreNS/EW,
//   m_fourDealBoard             CV_FORCE_ON_VUL_SCORE_METHOD
//   m_rubberScore,
//   m_duplicateScore            CV_SET_SCORE

#include "analysis/DuplicateScore.h"
#include "analysis/RubberScore.h"
#include "bidding/MeaningList.h"
#include "model/Card.h"
#include "model/Deal.h"
#include "model/Types.h"
#include "model/VectorOfDigits.h"
#include "settings/PairProfile.h"

// The command verbs.
enum TCommandVerb : int {
    CV_CALL = 0,
    CV_PLAY = 1,
    CV_STEP_FORWARD = 2,
    CV_HINT_CALL = 3,
    CV_HINT_PLAY = 4,
    CV_STEP_BACK = 5,
    CV_SPECIFY_CONTRACT = 6,
    CV_FORCE_CALL = 7,
    CV_FORCE_PLAY = 8,
    CV_AUTOMATIC_NEXT = 9,
    CV_AUTOMATIC_REST = 10,
    CV_AUTOCALL_REST = 11,
    CV_START_DEAL_OVER = 12,
    CV_CLAIM = 13,
    CV_MAKE_HUMAN = 14,
    CV_MAKE_COMPUTER = 15,
    CV_PERMANENTLY_HUMAN = 16,
    CV_PERMANENTLY_COMPUTER = 17,
    CV_SCORE_THIS_DEAL = 18,
    CV_SKIP_TO_NEXT_DEAL = 19,
    CV_DUPLICATE_REPLAY = 20,
    CV_NEXT_DEAL_NORMAL = 21,
    CV_NEXT_DEAL_SPECIFIED = 22,
    CV_ZERO_SCORE = 23,
    CV_CHANGE_PAIR_PROFILE = 24,
    CV_INITIALIZE_DEAL = 25,
    CV_SPECIFY_DUMMY = 26,
    CV_CHANGE_PLAYING_LEVEL = 27,
    CV_FORCE_ON_VUL_SCORE_METHOD = 28,
    CV_PLAY_KEEPING_RECORD = 29,
    CV_SET_SCORE = 30,
};

// The highest verb; anything above it (or below 0) is an unknown command.
inline constexpr int LAST_COMMAND_VERB = CV_SET_SCORE;

// A contract as the table installs it: the declarer, the bid (0 for a deal
// passed out) and the doubling (0 none, 1 doubled, 2 redoubled).
struct TContract {
    TPlayer m_declarer = NOBODY;
    TCall m_bid = 0;
    int m_doubling = 0;
};

class CTableCommand {
public:
    int m_verb = CV_SPECIFY_DUMMY;
    TCall m_call = 0;
    TCard m_card{5, 0};
    TContract m_contract;
    TPlayer m_seat = NOBODY;
    int m_partnership = 0;
    CDeal m_deal;
    int m_oldDealNumber = 0;
    CVectorOfDigits m_newDealNumber;
    bool m_vulnerableNS = false;
    bool m_vulnerableEW = false;
    CPairProfile m_pairProfile;
    int m_claimedTricks = 0;
    bool m_meaningGiven = false;
    CMeaningList m_meaning;
    // Read only by CV_CHANGE_PLAYING_LEVEL, which refuses a negative level:
    // a record that never set it is refused rather than read as garbage.
    int m_playingLevel = -1;
    int m_partScoreNS = 0;
    int m_partScoreEW = 0;
    // The board 1..4 of a four-deal game scored on the rubber sheet; 0 for
    // none.
    int m_fourDealBoard = 0;
    CRubberScore m_rubberScore;
    CDuplicateScore m_duplicateScore;
};
