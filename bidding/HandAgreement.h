#pragma once

// Whether a hand agrees with what a meaning record says of it: every range
// and mark the record states, checked against the hand's own measures as
// the hand evaluation counts them for the player who holds it (total points
// include the distribution and bidding points of that player's system and
// auction). A list of alternatives admits a hand that agrees with at least
// one of them; an empty list states nothing and admits every hand.
//
// The checks, in the order they are made:
//   lengths, HCP, total points, playing tricks x2, per suit HCP, honours
//   (A K Q J T) and stopper grade, the numbers of aces, kings and keycards,
//   the ace, king and control marks per suit, the trump marks, the balance
//   mark.
// Marks are checked only where the record states them (1 or -1):
//   ace / king mark     the card is held (1) or not (-1);
//   first-round control the ace or a void (1), neither (-1);
//   second-round control the king, a singleton or a void (1), none of these
//                        (-1); in the keycard suit shortness is no control,
//                        and an ace alone is never a second-round control;
//   trump23, trump12, trumpQueen: two of the ace, king and queen of the
//                        keycard suit, its ace or king, its queen; only when
//                        the record has a keycard suit;
//   balance (the fourth trump mark): the hand is balanced as the evaluation
//                        counts it (1) or not (-1).
// Keycards are the aces plus the king of the keycard suit, when the record
// has one. The lead mark is a wish about partner's lead, not a property of
// the hand, and is not checked.
//
// The same test serves the engine's consistency check of its own calls and
// the simulations that deal hands consistent with an auction; it allocates
// nothing and returns at the first breach.

#include "bidding/HandEvaluation.h"
#include "bidding/Meaning.h"
#include "bidding/MeaningList.h"
#include "bidding/Range.h"

#include <optional>
#include <string>

// A measure of the hand that a record limits.
enum class EHandMeasure {
    kLength,
    kHcp,
    kTotalPoints,
    kPlayingTricksX2,
    kSuitHcp,
    kHonours,
    kStopper,
    kAces,
    kKings,
    kKeycards,
    kAceMark,
    kKingMark,
    kFirstRoundControl,
    kSecondRoundControl,
    kTrump23,
    kTrump12,
    kTrumpQueen,
    kBalance,
};

// The first measure in which a hand breaks a record: the measure, its suit
// (NO_SUIT for a measure of the whole hand), the hand's value and the range
// the record allows. For a mark the value is 1 when the hand has what the
// mark speaks of and -1 when not, and the range is the mark itself (1..1 or
// -1..-1).
struct THandBreach {
    static constexpr int NO_SUIT = -1;

    EHandMeasure m_measure = EHandMeasure::kHcp;
    int m_suit = NO_SUIT;
    int m_value = 0;
    TRange m_allowed;

    friend bool operator==(const THandBreach&, const THandBreach&) = default;
};

class CHandAgreement {
public:
    // The first measure of the hand outside the record, or nothing when the
    // hand agrees with every range and mark the record states.
    static std::optional<THandBreach> mFirstBreach(const CHandEvaluation& hand, const CMeaning& record);
    static bool mAgrees(const CHandEvaluation& hand, const CMeaning& record)
    {
        return !mFirstBreach(hand, record).has_value();
    }
    // At least one alternative admits the hand; an empty list admits every
    // hand.
    static bool mAgrees(const CHandEvaluation& hand, const CMeaningList& alternatives);

    // "HCP 8 not in 12..21", "clubs length 5 not in 6..13", "ace of hearts
    // shown, not held": the breach in words, for reports.
    static std::string mDescribe(const THandBreach& breach);
};
