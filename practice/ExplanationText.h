#pragma once

// The texts that explain the bidding to the user: what a seat's calls have
// shown so far, line by line, the name of the convention a call belongs to,
// and the hand evaluation's counts in halves and its explanations of each
// kind of count. The words themselves are strings of the string table; the
// windows only put these texts into their controls.

#include "bidding/Meaning.h"

#include <string>
#include <vector>

class CExplanationText {
public:
    // The second codes that have a label: 0 .. 223.
    static constexpr int kSecondCodeCount = 224;
    static constexpr int kFirstLabelId = 2759; // + second code
    static constexpr int kNoInterpretationId = 3001; // "No interp for this seat"
    // The kinds of count the hand evaluation explains, in the order of its
    // list: high-card, distribution, bidding and total points, quick and
    // playing tricks.
    static constexpr int kEvaluationKindCount = 6;

    // The lines of what a seat has shown (the hull of its alternatives), in
    // the window's order: total points, high-card points, playing tricks,
    // then for each suit from clubs up its high-card points, honours,
    // length, controls, stoppers, ace, king and lead wish, then the best
    // known fit, aces, kings, keycards, the trump honours and the balance.
    // Only what is narrower than the widest record gives a line, so the
    // default record gives none.
    static std::vector<std::string> mSeatLines(const CMeaning& hull);

    // The label of a call's convention; empty for a code without one.
    static std::string mConventionLabel(int secondCode);

    // A count in halves as the user reads it: 1 "1/2", 3 "1 1/2", 4 "2".
    static std::string mHalfText(int halves);

    // The explanation of one kind of count (0 .. 5), its texts joined as
    // they stand; empty for any other kind.
    static std::string mEvaluationExplanation(int kind);
};
