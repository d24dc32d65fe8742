/*
 * Keeps the tables of lead holdings and signal options with their key strings, checks a pair's
 * chosen leads and signals against them, and grades a suit holding by how it lies with dummy's.
 * The tables are parallel: one index selects a lead pattern, its key and the pair's choice for it,
 * so reordering one table means reordering the others. For a grade, the cards already played are
 * collected from the play record, both hands are converted against them, and one of two ladders of
 * tests runs, depending on the seat's side of dummy. The sequence test works on dummy's
 * unconverted ranks instead. Nothing here changes shared state.
 */
#include "play/LeadsAndSignals.h"

#include "play/PlayUt.h"

namespace {

using namespace rankbits;

// Each lead is a character position in the pattern of the same index, naming the card to lead. For
// "KQx+" positions 0 to 2 pass, while 3 fails because '+' is not a card.
template <class TLeads, std::size_t N>
bool ValidLeads(const TLeads& leads, const std::array<std::string_view, N>& patterns)
{
    // Checked first, so that the loop cannot index past the end of a shorter list.
    if (leads.mLength() != static_cast<int>(N))
        return false;
    for (int i = 0; i < static_cast<int>(N); ++i) {
        const int position = leads[i];
        const std::string_view pattern = patterns[i];
        if (position < 0 || position >= static_cast<int>(pattern.size()) || pattern[position] == '+')
            return false;
    }
    return true;
}

// An index outside the table yields the error text, so callers may pass unchecked numbers.
template <std::size_t N>
std::string_view TextOrError(const std::array<std::string_view, N>& texts, int index)
{
    if (index < 0 || index >= static_cast<int>(N))
        return CLeadsAndSignals::sErrorText;
    return texts[index];
}

// The cards of the suit among the first `cards` cards of a trick.
int SuitCardsInTrick(const TSuit& suit, const CLeadsAndSignals::TPlayRecord& play, int trick, int cards)
{
    // A set of rank bits. Cards of other suits leave no trace in it, and with `cards` at 0 it
    // stays empty.
    int found = 0;
    for (int p = 0; p < cards && p < 4; ++p)
        if (play(trick, p).suit == suit)
            found |= play(trick, p).rank;
    return found;
}

// The cards of the suit played before the current position: every card of
// the completed tricks and the first cards of the current trick.
int CardsGone(const TSuit& suit, const CLeadsAndSignals::TPlayRecord& play, int trick, int cardsInTrick)
{
    int gone = 0;
    for (int t = 0; t < trick && t < 13; ++t)
        gone |= SuitCardsInTrick(suit, play, t, 4);
    return gone | SuitCardsInTrick(suit, play, trick, cardsInTrick);
}

// The seat sits after declarer, so dummy plays after it.
int ClassBeforeDummy(int own, int dum)
{
    // The first match wins, so special holdings must stand before the general ones they belong to:
    // A Q over a dummy without the king gives 14000, but with the king in dummy it falls through
    // to 12000.
    if ((own & (A | K | Q)) == (A | Q) && !(dum & K))
        return 14000;
    // Ranks are single bits with the ace highest, so a holding reaches A | K numerically only if
    // it has both cards; an ace with everything but the king stays below.
    if (own >= (A | K))
        return 13000;
    if (own & A)
        return 12000;
    const bool kingJackNoQueen = (own & (K | Q | J)) == (K | J);
    // With K J, a dummy without ace and queen gives 11000, one with only the ace 10000, and one
    // with the queen drops to 8000 below.
    if (kingJackNoQueen && !(dum & (A | Q)))
        return 11000;
    if (kingJackNoQueen && !(dum & Q))
        return 10000;
    if ((own & K) && (own & Q))
        return 9000;
    if (own & K)
        return 8000;
    const bool queenTenNoJack = (own & (Q | J | T)) == (Q | T);
    if (queenTenNoJack && !(dum & (A | K | J)))
        return 7000;
    if (queenTenNoJack && !(dum & (K | J)))
        return 6000;
    // Ace and king have returned by now, so the queen is the seat's top card. `dum < (A | K)`
    // together with the mask means exactly one of the two is in dummy.
    if (own & Q) {
        // Dummy's lone top honour with the jack or ten behind it lies over
        // the queen.
        if ((dum & (A | K)) && dum < (A | K) && (dum & (J | T)))
            return -1000;
        return 5000;
    }
    // No ace, king or queen is left here, so the raw bits stay below the fixed grades and still
    // order weaker holdings by their highest cards. A void gives 0, apart from the negative
    // grades.
    return own;
}

// The seat sits before declarer, so dummy has played before it.
int ClassAfterDummy(int own, int dum)
{
    // The mirror of the other ladder: here dummy's honours raise the grade of a tenace, where
    // there their absence did.
    if ((own & (A | K | Q)) == (A | Q) && (dum & K))
        return 14000;
    if (own >= (A | K))
        return 13000;
    if (own & A)
        return 12000;
    // Judged on dummy alone and ahead of the seat's lower honours: Q J facing a dummy with only
    // the king gives -1000, not 5000.
    if ((dum & (A | K | Q | J)) == K)
        return -1000;
    const bool kingJackNoQueen = (own & (K | Q | J)) == (K | J);
    // The seat holds the king, so dummy can reach A | Q only with both ace and queen.
    if (kingJackNoQueen && dum >= (A | Q))
        return 11000;
    if (kingJackNoQueen && (dum & Q))
        return 10000;
    if ((own & K) && (own & Q))
        return 9000;
    if (own & K)
        return 8000;
    if ((dum & (A | K | Q)) == Q)
        return -4000;
    if ((dum & (A | K | Q)) == (A | Q))
        return -2000;
    const bool queenTenNoJack = (own & (Q | J | T)) == (Q | T);
    // The seat has the queen, so this comparison can only mean ace, king and jack in dummy.
    if (queenTenNoJack && dum >= (A | K | J))
        return 7000;
    if (queenTenNoJack && (dum & K) && (dum & J))
        return 6000;
    if (own & Q)
        return 5000;
    // The two remaining dummy patterns come after the queen test, so they apply only to a seat
    // without ace, king or queen.
    if ((dum & (A | K | Q | J)) == (A | K | J))
        return -3000;
    if ((dum & (A | K | Q | J)) == (K | J))
        return -5000;
    return own;
}

} // namespace

const std::array<std::string_view, CLeadsAndSignals::kSuitLeadHoldings> CLeadsAndSignals::sLeadHoldingsVsSuit = {
    "xx",   "xxx",  "xxxx", "xxxxx", "Txx",  "T9x",  "Hxx",  "Hxxx", "KQx+", "AKx+",
    "AK",   "QJx+", "JT9",  "KQT9",  "KJTx", "KT9x", "QT9x", "AQJ",  "AJT",  "AT9",
    "JTx",  "KQTx", "QJ9x", "JT8x",  "KQ",   "QJ",   "JT",   "T9",   "9xx",  "98x",
};

const std::array<std::string_view, CLeadsAndSignals::kNotrumpLeadHoldings> CLeadsAndSignals::sLeadHoldingsVsNotrump = {
    "xx",   "xxx",  "xxxx", "xxxxx", "Txx",  "T9x",  "Hxx",  "Hxxx", "AKx+", "AK",   "AKJx",
    "AJT9", "KQJx", "QJTx", "JT9x",  "AQJx", "AT9x", "KQT9", "QT9x", "AKJT", "AKQT", "KJTx",
    "KT9x", "KQx",  "QJx",  "JTx",   "KQTx", "QJ9x", "JT8x", "9xx",  "98x",
};

// Column 0 is the topic's heading and the options follow from column 1; "?" fills the unused
// columns and is tested for by the functions below.
const std::array<std::array<std::string_view, CLeadsAndSignals::kSignalColumns>, CLeadsAndSignals::kSignalTopics>
    CLeadsAndSignals::sSignalTexts = {{
        {"against NT", "third/fifth", "fourth", "lowest", "?", "?"},
        {"against suit", "third/fifth", "fourth", "?", "?", "?"},
        {"any signal to partner's lead", "yes", "no", "?", "?", "?"},
        {"primary signal to partner's lead", "count", "attitude", "odd/even", "?", "?"},
        {"first discard is relevant", "yes", "no", "?", "?", "?"},
        {"first discard is generally", "attitude", "count", "odd/even", "Lavinthal", "revolving (Attwood)"},
        {"attitude signal high card", "encourages", "discourages", "?", "?", "?"},
        {"count signal high-low shows", "even", "odd", "?", "?", "?"},
        {"trump signal", "Vinje", "none", "high-low with 3+", "?", "?"},
        {"count signal to opponent's lead", "yes", "no", "?", "?", "?"},
        {"Smith signal by leader's partner", "none", "high-low for shift", "low-high for shift", "?", "?"},
        {"Smith signal by leader", "none", "high-low for shift", "low-high for shift", "?", "?"},
        {"allow deceptive signals", "yes", "no", "?", "?", "?"},
    }};

const std::array<std::string_view, CLeadsAndSignals::kSuitLeadHoldings> CLeadsAndSignals::sLeadKeysVsSuit = {
    "AGAINST_SUIT_XX",   "AGAINST_SUIT_XXX",  "AGAINST_SUIT_XXXX", "AGAINST_SUIT_XXXXX", "AGAINST_SUIT_TXX",
    "AGAINST_SUIT_T9X",  "AGAINST_SUIT_HXX",  "AGAINST_SUIT_HXXX", "AGAINST_SUIT_KQX",   "AGAINST_SUIT_AKX",
    "AGAINST_SUIT_AK",   "AGAINST_SUIT_QJX",  "AGAINST_SUIT_JT9",  "AGAINST_SUIT_KQT9",  "AGAINST_SUIT_KJTX",
    "AGAINST_SUIT_KT9X", "AGAINST_SUIT_QT9X", "AGAINST_SUIT_AQJ",  "AGAINST_SUIT_AJT",   "AGAINST_SUIT_AT9",
    "AGAINST_SUIT_JTX",  "AGAINST_SUIT_KQTX", "AGAINST_SUIT_QJ9X", "AGAINST_SUIT_JT8X",  "AGAINST_SUIT_KQ",
    "AGAINST_SUIT_QJ",   "AGAINST_SUIT_JT",   "AGAINST_SUIT_T9",   "AGAINST_SUIT_9XX",   "AGAINST_SUIT_98X",
};

const std::array<std::string_view, CLeadsAndSignals::kNotrumpLeadHoldings> CLeadsAndSignals::sLeadKeysVsNotrump = {
    "AGAINST_NT_XX",   "AGAINST_NT_XXX",  "AGAINST_NT_XXXX", "AGAINST_NT_XXXXX", "AGAINST_NT_TXX",
    "AGAINST_NT_T9X",  "AGAINST_NT_HXX",  "AGAINST_NT_HXXX", "AGAINST_NT_AKX",   "AGAINST_NT_AK",
    "AGAINST_NT_AKJX", "AGAINST_NT_AJTX", "AGAINST_NT_KQJX", "AGAINST_NT_QJTX",  "AGAINST_NT_JT9X",
    "AGAINST_NT_AQJX", "AGAINST_NT_AT9X", "AGAINST_NT_KQT9", "AGAINST_NT_QT9X",  "AGAINST_NT_AKJT",
    "AGAINST_NT_AKQT", "AGAINST_NT_KJTX", "AGAINST_NT_KT9X", "AGAINST_NT_KQX",   "AGAINST_NT_QJX",
    "AGAINST_NT_JTX",  "AGAINST_NT_KQTX", "AGAINST_NT_QJ9X", "AGAINST_NT_JT8X",  "AGAINST_NT_9XX",
    "AGAINST_NT_98X",
};

// In the order of the rows of sSignalTexts, so that a topic number fits both.
const std::array<std::string_view, CLeadsAndSignals::kSignalTopics> CLeadsAndSignals::sSignalKeys = {
    "GENERAL_AGAINST_NT",
    "GENERAL_AGAINST_SUIT",
    "GENERAL_ANY_PARTNERS_LEAD",
    "GENERAL_PRIMARY_PARTNERS_LEAD",
    "GENERAL_FIRST_DISCARD_RELEVANT",
    "GENERAL_FIRST_DISCARD_GENERALLY",
    "GENERAL_ATTITUDE_DISCARD",
    "GENERAL_COUNT_DISCARD",
    "GENERAL_TRUMP_PARITY",
    "GENERAL_COUNT_OPPONENTS_LEAD",
    "GENERAL_SMITH_LEADERS_PARTNER",
    "GENERAL_SMITH_BY_LEADER",
    "GENERAL_ALLOW_DECEPTIVE_SIGNALS",
};

std::string_view CLeadsAndSignals::mLeadHoldingVsSuitText(int index) { return TextOrError(sLeadHoldingsVsSuit, index); }

std::string_view CLeadsAndSignals::mLeadHoldingVsNotrumpText(int index)
{
    return TextOrError(sLeadHoldingsVsNotrump, index);
}

// Column 0 returns the heading, and option n stands in column n + 1. A filler cell gives the same
// error text as an index out of range.
std::string_view CLeadsAndSignals::mSignalText(int topic, int column)
{
    if (topic < 0 || topic >= kSignalTopics || column < 0 || column >= kSignalColumns)
        return sErrorText;
    const std::string_view cell = sSignalTexts[topic][column];
    return cell == "?" ? sErrorText : cell;
}

bool CLeadsAndSignals::mValidLeadsVsSuit(const TSuitLeads& leads) { return ValidLeads(leads, sLeadHoldingsVsSuit); }

bool CLeadsAndSignals::mValidLeadsVsNotrump(const TNotrumpLeads& leads)
{
    return ValidLeads(leads, sLeadHoldingsVsNotrump);
}

bool CLeadsAndSignals::mValidSignals(const TSignals& signals)
{
    if (signals.mLength() != kSignalTopics)
        return false;
    for (int topic = 0; topic < kSignalTopics; ++topic) {
        const int option = signals[topic];
        // Options count from 0 and skip the heading, hence the + 1 and the limit of columns minus
        // 2. For topic 0, option 2 is "lowest" and passes; option 3 meets "?" and fails.
        if (option < 0 || option > kSignalColumns - 2 || sSignalTexts[topic][option + 1] == "?")
            return false;
    }
    return true;
}

// The result is a grade from one of the two ladders, or the converted holding itself when no case
// applies. The seat should be a defender, as any seat other than the one after declarer is graded
// as playing after dummy.
int CLeadsAndSignals::mSuitHoldingClass(const TSuit& suit, const TPlayRecord& play, const int& trick,
                                        const int& cardsInTrick, const CHand& hand, const CHand& dummyHand,
                                        const TPlayer& seat, const TPlayer& declarer)
{
    // Both hands are converted against the same set of gone cards, the current trick's included,
    // so that their honour bits can be compared with each other.
    const int gone = CardsGone(suit, play, trick, cardsInTrick);
    const int own = CUt::mToRelativeRanks(hand.m_holdings[suit], gone);
    const int dum = CUt::mToRelativeRanks(dummyHand.m_holdings[suit], gone);
    return seat == (declarer + 1) % 4 ? ClassBeforeDummy(own, dum) : ClassAfterDummy(own, dum);
}

// Looks for an honour sequence in a dummy of four or more cards in the suit, the first time it is
// led and once a card is on the trick.
bool CLeadsAndSignals::mIsSequenceHolding(const TSuit& suit, const TPlayRecord& play, const TTrickLeaders&,
                                          const int& trick, const int& cardsInTrick, const CHand& dummyHand,
                                          const TPlayer&, const TPlayer&, const TStrain&, const int& timesLed)
{
    if (timesLed != 0 || cardsInTrick < 1 || dummyHand.m_lengths[suit] < 4)
        return false;
    // An ace in any suit of dummy rules the sequence out, so the patterns below never meet one.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (dummyHand.m_holdings[s] & A)
            return false;

    // True while the ace is not among the cards already on this trick; earlier tricks are not
    // looked at.
    const bool aceOut = !(SuitCardsInTrick(suit, play, trick, cardsInTrick) & A);

    const int h = dummyHand.m_holdings[suit];
    const int top4 = h & (A | K | Q | J);
    const int top5 = h & (A | K | Q | J | T);
    // K Q J and K Q T count only while the ace has not appeared; K J T and Q J T count either way.
    // The five-card masks are exact: K Q J T is accepted by the first test alone, and so needs
    // aceOut.
    return (top4 == (K | Q | J) && aceOut) || (top5 == (K | Q | T) && aceOut) || top5 == (K | J | T) ||
           top5 == (Q | J | T);
}
