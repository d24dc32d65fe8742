/*
 * Turns a CMeaning into a single line that names just the fields differing from a
 * default-constructed one, and a CEngineCallInfo into a small comparable record. ReadingText
 * copies the codes and flags and passes the alternatives to NarrowedTexts, which calls
 * NarrowedText on each. Expected values in the tests are these very strings, so a change of
 * wording, spacing or field order here changes what the tests must say.
 */
#pragma once

// A meaning record as the chart tests compare it: only the fields a reading
// narrowed, in one line; and a chart's whole reading of a call.

#include "bidding/EngineCallInfo.h"
#include "bidding/Meaning.h"

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

// The fields of a meaning that say something, in a fixed order:
//   "TP 13-37 HCP 12-21 PtX2 18-26 C 5-5 Chcp 8-10 Chon 2-5 CA-1 CK-1 Cstop 1-3
//    C1st1 C2nd-1 shown C NT mark4 1 aces 0-0 kings 1-1 keycards 3-3 T23 1
//    T12 -1 TQ 1"
// and " other" when any other field was narrowed.
inline std::string NarrowedText(const CMeaning& meaning)
{
    // A default-constructed meaning is the yardstick: a field equal to it here is left out of the
    // text.
    const CMeaning wide;
    // Each field that is printed is also reset in this copy, so whatever still differs from the
    // default at the end is a field with no text of its own.
    CMeaning rest = meaning;
    std::ostringstream out;
    // Both ends are printed even when one moved: a spade length raised to at least 6 reads "S
    // 6-13".
    auto range = [&out](std::string_view name, const TRange& value, const TRange& widest) {
        if (!(value == widest))
            out << ' ' << name << ' ' << value;
    };
    range("TP", meaning.m_tpRange, wide.m_tpRange);
    range("HCP", meaning.m_hcpRange, wide.m_hcpRange);
    range("PtX2", meaning.m_tricksX2Range, wide.m_tricksX2Range);
    rest.m_tpRange = wide.m_tpRange;
    rest.m_hcpRange = wide.m_hcpRange;
    rest.m_tricksX2Range = wide.m_tricksX2Range;
    const std::string suits[] = {"C", "D", "H", "S"};
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        range(suits[s], meaning.m_lengthRanges[s], wide.m_lengthRanges[s]);
        range(suits[s] + "hcp", meaning.m_suitHcpRanges[s], wide.m_suitHcpRanges[s]);
        range(suits[s] + "hon", meaning.m_honourRanges[s], wide.m_honourRanges[s]);
        // Zero means nothing is said about the ace. The sign belongs to the number, so 1 gives
        // "CA1" and -1 gives "CA-1".
        if (meaning.m_aceMark[s] != 0)
            out << ' ' << suits[s] << 'A' << meaning.m_aceMark[s];
        if (meaning.m_kingMark[s] != 0)
            out << ' ' << suits[s] << 'K' << meaning.m_kingMark[s];
        range(suits[s] + "stop", meaning.m_stopperRanges[s], wide.m_stopperRanges[s]);
        if (meaning.m_firstRoundControl[s] != 0)
            out << ' ' << suits[s] << "1st" << meaning.m_firstRoundControl[s];
        if (meaning.m_secondRoundControl[s] != 0)
            out << ' ' << suits[s] << "2nd" << meaning.m_secondRoundControl[s];
        rest.m_lengthRanges[s] = wide.m_lengthRanges[s];
        rest.m_suitHcpRanges[s] = wide.m_suitHcpRanges[s];
        rest.m_honourRanges[s] = wide.m_honourRanges[s];
        rest.m_aceMark[s] = 0;
        rest.m_kingMark[s] = 0;
        rest.m_stopperRanges[s] = wide.m_stopperRanges[s];
        rest.m_firstRoundControl[s] = 0;
        rest.m_secondRoundControl[s] = 0;
    }
    // The strains are gathered first so that the word "shown" appears once, before the whole list.
    std::string shown;
    for (TStrain s = CLUBS; s <= NOTRUMP; ++s) {
        if (meaning.m_shownStrains[s])
            shown += ' ' + (s == NOTRUMP ? std::string("NT") : suits[s]);
        rest.m_shownStrains[s] = false;
    }
    if (!shown.empty())
        out << " shown" << shown;
    if (meaning.m_trumpMark4 != 0)
        out << " mark4 " << meaning.m_trumpMark4;
    rest.m_trumpMark4 = 0;
    range("aces", meaning.m_aceCount, wide.m_aceCount);
    range("kings", meaning.m_kingCount, wide.m_kingCount);
    range("keycards", meaning.m_keycardCount, wide.m_keycardCount);
    const std::pair<std::string_view, int> trumpMarks[] = {
        {"T23", meaning.m_trump23}, {"T12", meaning.m_trump12}, {"TQ", meaning.m_trumpQueen}};
    for (const auto& [name, mark] : trumpMarks)
        if (mark != 0)
            out << ' ' << name << ' ' << mark;
    rest.m_aceCount = wide.m_aceCount;
    rest.m_kingCount = wide.m_kingCount;
    rest.m_keycardCount = wide.m_keycardCount;
    rest.m_trump23 = 0;
    rest.m_trump12 = 0;
    rest.m_trumpQueen = 0;
    // A field that gets its own text must also be reset in the copy, or this line reports it a
    // second time as "other".
    if (!(rest == wide))
        out << " other";
    // Every piece starts with a space, and the first one is cut off here. The empty case is tested
    // first because substr(1) on an empty string throws.
    return out.str().empty() ? std::string() : out.str().substr(1);
}

// Every alternative of a reading, as NarrowedText writes it.
template <class TMeanings>
std::vector<std::string> NarrowedTexts(const TMeanings& alternatives)
{
    // An alternative that narrows nothing stays in the list as "", so one wide alternative ({""})
    // differs from no alternative ({}).
    std::vector<std::string> texts;
    for (const CMeaning& meaning : alternatives)
        texts.push_back(NarrowedText(meaning));
    return texts;
}

// A reading: its codes, its flags and its alternatives.
struct TReadingText {
    int m_code = 0;
    int m_secondCode = 0;
    bool m_forcing = false;
    bool m_gameForcing = false;
    std::vector<std::string> m_alternatives;

    // The alternatives are compared as a vector, so their order counts too.
    friend bool operator==(const TReadingText&, const TReadingText&) = default;
};

inline TReadingText ReadingText(const CEngineCallInfo& reading)
{
    // The values are matched to the members by position. The two codes share a type, as do the two
    // flags, so a swapped pair would still compile.
    return {reading.m_meaningCode, reading.m_secondCode, reading.m_forcing, reading.m_gameForcing,
            NarrowedTexts(reading.m_alternatives)};
}

inline std::ostream& operator<<(std::ostream& out, const TReadingText& text)
{
    out << "code " << text.m_code << " second " << text.m_secondCode << (text.m_forcing ? " forcing" : "")
        << (text.m_gameForcing ? " game-forcing" : "");
    // The brackets keep an empty alternative visible, as "[]".
    for (const std::string& alternative : text.m_alternatives)
        out << " [" << alternative << "]";
    return out;
}

} // namespace test
