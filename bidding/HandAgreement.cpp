/*
 * Tests a hand's evaluated measures against the ranges and marks of a meaning record, and turns a
 * failure into words. The record test walks the measures in a fixed order and leaves at the first
 * one that fails, so the breach returned depends on that order as well as on the hand. The list
 * test runs the record test on each alternative until one yields no breach. The description reads
 * the breach alone, so it needs neither the hand nor the record any more.
 */
#include "bidding/HandAgreement.h"

#include <bit>
#include <sstream>

namespace {

// Both ends are allowed: 12 and 21 lie within 12..21, while 11 and 22 are outside.
bool Outside(int value, const TRange& range)
{
    return value < range.m_min || value > range.m_max;
}

// A mark the record states (1 or -1) that the hand does not bear out; has
// is whether the hand holds what the mark speaks of.
bool MarkBroken(int mark, bool has)
{
    // A mark that is neither SHOWN nor DENIED fails both halves, so an unstated mark can't be
    // broken.
    return (mark == CMeaning::SHOWN && !has) || (mark == CMeaning::DENIED && has);
}

// The breach keeps its own copy of the range, so it stays valid after the record is gone.
THandBreach Breach(EHandMeasure measure, int suit, int value, const TRange& allowed)
{
    return THandBreach{measure, suit, value, allowed};
}

THandBreach MarkBreach(EHandMeasure measure, int suit, int mark)
{
    // Called only once a mark is known to be broken, so the hand's value must be the opposite of
    // the mark: a shown ace that is missing gives value -1 with range 1..1.
    return THandBreach{measure, suit, -mark, TRange(mark, mark)};
}

// Expects the mask of a single rank; with several bits set it would count the suits holding at
// least one of them.
int CardsOf(const CHandEvaluation& hand, int card)
{
    int count = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if ((hand.m_holdings[s] & card) != 0)
            ++count;
    return count;
}

} // namespace

std::optional<THandBreach> CHandAgreement::mFirstBreach(const CHandEvaluation& hand, const CMeaning& record)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (Outside(hand.m_lengths[s], record.m_lengthRanges[s]))
            return Breach(EHandMeasure::kLength, s, hand.m_lengths[s], record.m_lengthRanges[s]);
    if (Outside(hand.m_hcp, record.m_hcpRange))
        return Breach(EHandMeasure::kHcp, THandBreach::NO_SUIT, hand.m_hcp, record.m_hcpRange);
    if (Outside(hand.m_totalPoints, record.m_tpRange))
        return Breach(EHandMeasure::kTotalPoints, THandBreach::NO_SUIT, hand.m_totalPoints, record.m_tpRange);
    if (Outside(hand.m_playingTricksX2, record.m_tricksX2Range))
        return Breach(EHandMeasure::kPlayingTricksX2, THandBreach::NO_SUIT, hand.m_playingTricksX2,
                      record.m_tricksX2Range);
    // One suit is finished before the next, so a club stopper breach is reported ahead of a
    // diamond HCP breach.
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (Outside(hand.m_hcpBySuit[s], record.m_suitHcpRanges[s]))
            return Breach(EHandMeasure::kSuitHcp, s, hand.m_hcpBySuit[s], record.m_suitHcpRanges[s]);
        if (Outside(hand.m_honourCounts[s], record.m_honourRanges[s]))
            return Breach(EHandMeasure::kHonours, s, hand.m_honourCounts[s], record.m_honourRanges[s]);
        if (Outside(hand.m_stoppers[s], record.m_stopperRanges[s]))
            return Breach(EHandMeasure::kStopper, s, hand.m_stoppers[s], record.m_stopperRanges[s]);
    }

    const TStrain keycardSuit = record.m_keycardSuit;
    // Guards the indexing of the holdings below, since the record's strain need not be a suit.
    const bool hasKeycardSuit = keycardSuit >= CLUBS && keycardSuit <= SPADES;
    const int aces = CardsOf(hand, ACE);
    if (Outside(aces, record.m_aceCount))
        return Breach(EHandMeasure::kAces, THandBreach::NO_SUIT, aces, record.m_aceCount);
    const int kings = CardsOf(hand, KING);
    if (Outside(kings, record.m_kingCount))
        return Breach(EHandMeasure::kKings, THandBreach::NO_SUIT, kings, record.m_kingCount);
    // Two aces and the king of the keycard suit make 3. Without a keycard suit the count is simply
    // the aces, and the range is still checked.
    const int keycards = aces + (hasKeycardSuit && (hand.m_holdings[keycardSuit] & KING) != 0 ? 1 : 0);
    if (Outside(keycards, record.m_keycardCount))
        return Breach(EHandMeasure::kKeycards, THandBreach::NO_SUIT, keycards, record.m_keycardCount);

    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int holding = hand.m_holdings[s];
        const int length = hand.m_lengths[s];
        const bool ace = (holding & ACE) != 0;
        const bool king = (holding & KING) != 0;
        if (MarkBroken(record.m_aceMark[s], ace))
            return MarkBreach(EHandMeasure::kAceMark, s, record.m_aceMark[s]);
        if (MarkBroken(record.m_kingMark[s], king))
            return MarkBreach(EHandMeasure::kKingMark, s, record.m_kingMark[s]);
        // When the record names no keycard suit, this is true for all four suits and shortness
        // counts everywhere.
        const bool shortnessCounts = s != keycardSuit;
        if (MarkBroken(record.m_firstRoundControl[s], ace || (length == 0 && shortnessCounts)))
            return MarkBreach(EHandMeasure::kFirstRoundControl, s, record.m_firstRoundControl[s]);
        // A singleton ace passes here by its length, not by the ace; in the keycard suit only the
        // king would do.
        if (MarkBroken(record.m_secondRoundControl[s], king || (length <= 1 && shortnessCounts)))
            return MarkBreach(EHandMeasure::kSecondRoundControl, s, record.m_secondRoundControl[s]);
    }

    if (hasKeycardSuit) {
        const int trumps = hand.m_holdings[keycardSuit];
        // Counts the bits left by the mask: A Q 5 gives 2 and bears the mark out, K J T gives 1
        // and does not.
        const int topThree = std::popcount(static_cast<unsigned>(trumps & (ACE | KING | QUEEN)));
        if (MarkBroken(record.m_trump23, topThree >= 2))
            return MarkBreach(EHandMeasure::kTrump23, keycardSuit, record.m_trump23);
        if (MarkBroken(record.m_trump12, (trumps & (ACE | KING)) != 0))
            return MarkBreach(EHandMeasure::kTrump12, keycardSuit, record.m_trump12);
        if (MarkBroken(record.m_trumpQueen, (trumps & QUEEN) != 0))
            return MarkBreach(EHandMeasure::kTrumpQueen, keycardSuit, record.m_trumpQueen);
    }
    // This mark speaks of the whole hand, so it stands outside the keycard suit condition.
    if (MarkBroken(record.m_trumpMark4, hand.m_balanced))
        return MarkBreach(EHandMeasure::kBalance, THandBreach::NO_SUIT, record.m_trumpMark4);
    return std::nullopt;
}

bool CHandAgreement::mAgrees(const CHandEvaluation& hand, const CMeaningList& alternatives)
{
    // Needed because the loop below would find no agreeing record in an empty list and refuse the
    // hand.
    if (alternatives.mIsEmpty())
        return true;
    for (const CMeaning& record : alternatives)
        if (mAgrees(hand, record))
            return true;
    return false;
}

std::string CHandAgreement::mDescribe(const THandBreach& breach)
{
    // Indexed by the suit's number, so the order must stay that of CLUBS to SPADES.
    static const char* const kSuits[] = {"clubs", "diamonds", "hearts", "spades"};
    static const char* const kSuit[] = {"club", "diamond", "heart", "spade"};
    // Keeps NO_SUIT, which is -1, from being used as an index; the suit words then stay empty.
    const bool perSuit = breach.m_suit >= CLUBS && breach.m_suit <= SPADES;
    const std::string suits = perSuit ? kSuits[breach.m_suit] : "";
    const std::string suit = perSuit ? kSuit[breach.m_suit] : "";

    std::ostringstream text;
    auto range = [&](const std::string& what) {
        text << what << ' ' << breach.m_value << " not in " << breach.m_allowed.m_min << ".."
             << breach.m_allowed.m_max;
    };
    // A mark's breach: what it speaks of, shown but not held or denied but
    // held.
    auto mark = [&](const std::string& what) {
        // A mark's range has equal ends, so its minimum is the mark itself.
        text << what << (breach.m_allowed.m_min == CMeaning::SHOWN ? " shown, not held" : " denied, held");
    };
    // There is no default case: a measure added to the enumeration without a case here would yield
    // an empty text.
    switch (breach.m_measure) {
    case EHandMeasure::kLength: range(suits + " length"); break;
    case EHandMeasure::kHcp: range("HCP"); break;
    case EHandMeasure::kTotalPoints: range("total points"); break;
    case EHandMeasure::kPlayingTricksX2: range("playing tricks x2"); break;
    case EHandMeasure::kSuitHcp: range(suits + " HCP"); break;
    case EHandMeasure::kHonours: range(suits + " honours"); break;
    case EHandMeasure::kStopper: range(suits + " stopper"); break;
    case EHandMeasure::kAces: range("aces"); break;
    case EHandMeasure::kKings: range("kings"); break;
    case EHandMeasure::kKeycards: range("keycards"); break;
    case EHandMeasure::kAceMark: mark("ace of " + suits); break;
    case EHandMeasure::kKingMark: mark("king of " + suits); break;
    case EHandMeasure::kFirstRoundControl: mark("first-round control in " + suits); break;
    case EHandMeasure::kSecondRoundControl: mark("second-round control in " + suits); break;
    case EHandMeasure::kTrump23: mark("two of the top three " + suit + " honours"); break;
    case EHandMeasure::kTrump12: mark("ace or king of " + suits); break;
    case EHandMeasure::kTrumpQueen: mark("queen of " + suits); break;
    case EHandMeasure::kBalance: mark("a balanced hand"); break;
    }
    return text.str();
}
