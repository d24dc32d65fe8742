/*
 * Parses whitespace-separated decimal integers from a stream, checks each against the caller's
 * range, and writes them one a line. A failure latches: later mRead calls return false without
 * touching the stream, and only the first failure reaches the optional fault record. mRefuse sets
 * the same latch for a value that parsed but that the caller rejects later.
 */
#include "analysis/ScoreValues.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <string>

bool CScoreValueReader::mRead(int& value, int low, int high)
{
    if (m_Failed)
        return false;
    std::string word;
    int parsed = 0;
    // Where the value starts, for the fault record.
    std::streamoff at = -1;
    // Skipping white space first makes tellg give the value's first character, not the line end
    // before it.
    m_In >> std::ws;
    if (m_In.good())
        at = static_cast<std::streamoff>(m_In.tellg());
    const bool got = static_cast<bool>(m_In >> word);
    if (got) {
        const char* first = word.data();
        const char* last = first + word.size();
        const auto [end, error] = std::from_chars(first, last, parsed);
        // The end test refuses a word such as "12x", whose leading digits alone would parse.
        if (error == std::errc() && end == last && parsed >= low && parsed <= high) {
            value = parsed;
            m_LastOffset = static_cast<long long>(at);
            return true;
        }
    }
    m_Failed = true;
    if (m_Fault != nullptr && !m_Fault->m_Failed) {
        m_Fault->m_Failed = true;
        m_Fault->m_Ended = !got;
        m_Fault->m_Word = word;
        m_Fault->m_Offset = got ? static_cast<long long>(at) : -1;
        m_Fault->m_Low = low;
        m_Fault->m_High = high;
    }
    return false;
}

bool CScoreValueReader::mRead(bool& value)
{
    int v = 0;
    if (!mRead(v, 0, 1))
        return false;
    value = v == 1;
    return true;
}

void CScoreValueReader::mRefuse(long long offset, int value, const std::string& reason)
{
    if (m_Failed)
        return;
    m_Failed = true;
    if (m_Fault != nullptr && !m_Fault->m_Failed) {
        m_Fault->m_Failed = true;
        m_Fault->m_Word = std::to_string(value);
        m_Fault->m_Offset = offset;
        m_Fault->m_Reason = reason;
    }
}

bool CScoreValueReader::mAtEnd()
{
    std::string word;
    return !(m_In >> word);
}

void mWriteScoreValue(std::ostream& out, int value) { out << value << "\r\n"; }
