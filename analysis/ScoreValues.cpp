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
    if (m_In >> word) {
        const char* first = word.data();
        const char* last = first + word.size();
        const auto [end, error] = std::from_chars(first, last, parsed);
        if (error == std::errc() && end == last && parsed >= low && parsed <= high) {
            value = parsed;
            return true;
        }
    }
    m_Failed = true;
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

bool CScoreValueReader::mAtEnd()
{
    std::string word;
    return !(m_In >> word);
}

void mWriteScoreValue(std::ostream& out, int value) { out << value << "\r\n"; }
