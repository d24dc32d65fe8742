#pragma once

// The word level of the practice database's text, shared by the parser's
// source files.

#include "model/Types.h"
#include "practice/DataFileError.h"

#include <memory>
#include <string_view>

class CHandConstraint;

namespace practicedb {

inline constexpr const char* INVALID_ENTRY = "invalid database entry";

// The words of a text, split at white space (blank, tab, line feed, carriage
// return, vertical tab, form feed).
class CWords {
public:
    explicit CWords(std::string_view text) : m_text(text) {}

    // The next word; empty, with mAtEnd true, once the text is used up.
    std::string_view mNext();
    bool mAtEnd() const { return m_atEnd; }
    // The next word as a number, as the C library's atoi reads it: an
    // optional sign and the leading digits, 0 for anything else (and values
    // beyond int held at its limits).
    int mNextNumber();
    // Passes over words up to "#END_DEAL_SPEC" or the end of the text.
    void mSkipDealSpec();

private:
    std::string_view m_text;
    std::size_t m_at = 0;
    bool m_atEnd = false;
};

// Reads the parameters of a hand constraint of that kind (after its who
// word) and builds it; a bad suit, flag or stopper word throws.
std::unique_ptr<CHandConstraint> mReadConstraintParameters(int kind, TPlayer seat,
                                                           TPartnership side, CWords& words);

[[noreturn]] inline void mInvalid(const char* text = INVALID_ENTRY) { throw CDataFileError(text); }

} // namespace practicedb
