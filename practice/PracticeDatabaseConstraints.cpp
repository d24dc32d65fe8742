// The parameters of each hand-constraint kind in the database's words, and
// the object built from them.

#include "practice/PracticeDatabase.h"
#include "practice/PracticeDatabaseWords.h"

namespace practicedb {

namespace {

// Reads the kind's parameters in file order: min and max are numbers, a flag
// TRUE/FALSE, a suit CLUBS..SPADES, a stopper NO_STOPPER..DOUBLE_STOPPER.
class CParameters {
public:
    // Keeps a reference, so every read moves the caller's own position in the text; the word
    // stream must outlive this object.
    explicit CParameters(CWords& words) : m_words(words) {}

    // A word that is no number is not rejected here: it counts as 0, and "12x" as 12. Only flags,
    // suits and stoppers throw on a bad word.
    int mNumber() { return m_words.mNextNumber(); }
    bool mFlag() { return CPracticeDatabase::mReadBool(m_words.mNext()); }
    int mStopper() { return CPracticeDatabase::mReadStopper(m_words.mNext()); }
    // The suit reader itself does not throw: it gives 4 for NOTRUMPS and 5 for an unknown word.
    // Both lie above SPADES (3), so the one comparison turns them into the invalid-entry error.
    TSuit mSuit()
    {
        const TSuit suit = CPracticeDatabase::mReadSuit(m_words.mNext());
        if (suit > SPADES)
            mInvalid();
        return suit;
    }

private:
    CWords& m_words;
};

} // namespace

// The caller has already read the who word and passes it on as seat and side; most kinds use the
// seat, while 32, 33, 34 and 41 use the side. The kind must be checked beforehand, because any
// number without a case of its own is read as 41.
std::unique_ptr<CHandConstraint> mReadConstraintParameters(int kind, TPlayer seat,
                                                           TPartnership side, CWords& words)
{
    CParameters p(words);
    // Arguments are evaluated in an unspecified order, so each parameter is
    // read into a named value first, in file order.
    switch (kind) {
    // Kinds are grouped by the words they read, not by meaning; this group reads two numbers. The
    // inner default stands for 33, so a kind added to this list also needs its own inner case, or
    // it would be built as 33.
    case 0: case 1: case 2: case 6: case 7: case 11: case 26: case 28: case 30: case 31:
    case 22: case 23: case 25: case 32: case 33: {
        const int min = p.mNumber();
        const int max = p.mNumber();
        switch (kind) {
        case 0: return std::make_unique<CTotalPointsConstraint>(min, max, seat);
        case 1: return std::make_unique<CEvaluatedPointsConstraint>(min, max, seat);
        case 2: return std::make_unique<CHighCardPointsConstraint>(min, max, seat);
        case 6: return std::make_unique<CAcesConstraint>(min, max, seat);
        case 7: return std::make_unique<CKingsConstraint>(min, max, seat);
        case 11: return std::make_unique<CPlayingTricksConstraint>(min, max, seat);
        // The constructors do not share one argument order: here the seat comes before the range,
        // in kind 0 after it.
        case 22: return std::make_unique<CLongestSuitLengthConstraint>(seat, min, max);
        case 23: return std::make_unique<CShortestSuitLengthConstraint>(seat, min, max);
        case 25: return std::make_unique<CLongerMajorLengthConstraint>(seat, min, max);
        case 26: return std::make_unique<CTotalSuitQualityConstraint>(min, max, seat);
        case 28: return std::make_unique<CDistributionPointsConstraint>(seat, min, max);
        case 30: return std::make_unique<CEvaluatedPointsWith1NTRangeConstraint>(min, max, seat);
        case 31: return std::make_unique<CHighCardPointsWith1NTRangeConstraint>(min, max, seat);
        case 32: return std::make_unique<CPartnershipTotalPointsConstraint>(min, max, side);
        default: return std::make_unique<CPartnershipHighCardPointsConstraint>(min, max, side);
        }
    }
    // The suit word follows the range: for kind 3, "5 7 HEARTS" gives min 5, max 7 and suit 2.
    // Whether min exceeds max is not checked here. The inner default is 34.
    case 3: case 4: case 5: case 12: case 13: case 27: case 29: case 34: {
        const int min = p.mNumber();
        const int max = p.mNumber();
        const TSuit suit = p.mSuit();
        switch (kind) {
        case 3: return std::make_unique<CSuitLengthConstraint>(min, max, seat, suit);
        case 4: return std::make_unique<CSuitHighCardPointsConstraint>(seat, suit, min, max);
        case 5: return std::make_unique<CSuitHonourCountConstraint>(seat, suit, min, max);
        case 12: return std::make_unique<CSuitPlayingTricksConstraint>(suit, seat, min, max);
        case 13: return std::make_unique<CKeyCardsConstraint>(seat, suit, min, max);
        case 27: return std::make_unique<CSuitQualityConstraint>(suit, seat, min, max);
        case 29: return std::make_unique<CSuitDistributionPointsConstraint>(seat, min, max, suit);
        default: return std::make_unique<CPartnershipSuitLengthConstraint>(suit, min, max, side);
        }
    }
    // Here the flag comes before the suit, as in "TRUE SPADES". The inner default is 24.
    case 8: case 9: case 15: case 16: case 17: case 18: case 19: case 20: case 21: case 24: {
        const bool flag = p.mFlag();
        const TSuit suit = p.mSuit();
        switch (kind) {
        case 8: return std::make_unique<CFirstRoundControlConstraint>(suit, seat, flag);
        case 9: return std::make_unique<CSecondRoundControlConstraint>(suit, seat, flag);
        case 15: return std::make_unique<CAceOrKingConstraint>(seat, suit, flag);
        case 16: return std::make_unique<CTwoTopHonoursConstraint>(seat, suit, flag);
        case 17: return std::make_unique<CKingHeldConstraint>(seat, suit, flag);
        case 18: return std::make_unique<CAceHeldConstraint>(seat, suit, flag);
        case 19: return std::make_unique<CQueenHeldConstraint>(seat, suit, flag);
        case 20: return std::make_unique<CLongestSuitConstraint>(seat, suit, flag);
        case 21: return std::make_unique<CShortestSuitConstraint>(seat, suit, flag);
        default: return std::make_unique<CLongerMajorConstraint>(seat, suit, flag);
        }
    }
    case 10: {
        const bool flag = p.mFlag();
        return std::make_unique<CBalancedConstraint>(seat, flag);
    }
    case 14: {
        // Lowest comes first in the text: "NO_STOPPER DOUBLE_STOPPER" gives the range 0 to 3. The
        // order of the two is not checked here.
        const int lowest = p.mStopper();
        const int highest = p.mStopper();
        // The stopper tables have no entry for notrump or an unknown suit.
        const TSuit suit = p.mSuit();
        return std::make_unique<CStopperConstraint>(seat, suit, lowest, highest);
    }
    // Reads a single flag and applies to the partnership, so the seat goes unused.
    default: { // 41
        const bool flag = p.mFlag();
        return std::make_unique<CVulnerabilityConstraint>(side, flag);
    }
    }
}

} // namespace practicedb
