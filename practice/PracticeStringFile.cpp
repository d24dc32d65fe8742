#include "practice/PracticeStringFile.h"

#include "practice/DataFileError.h"
#include "practice/HuffPuff.h"

#include <climits>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

bool mIsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a number word, nothing for any other word (and for a value
// beyond int, which no record can be asked for).
std::optional<int> mNumberWord(const std::string& word)
{
    for (std::size_t i = 0; i < 4 && i < word.size(); ++i)
        if (!mIsDigit(word[i]))
            return std::nullopt;
    long long value = 0;
    for (std::size_t i = 0; i < word.size() && mIsDigit(word[i]); ++i) {
        value = value * 10 + (word[i] - '0');
        if (value > INT_MAX)
            return std::nullopt;
    }
    return static_cast<int>(value);
}

void mReplaceAll(std::string& text, const std::string& from, char to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
        text.replace(at, from.size(), 1, to);
}

} // namespace

CPracticeStringFile::CPracticeStringFile(const std::string& path) : m_path(path)
{
    constexpr std::string_view kWhatFile = "practice messages";
    m_text = CDataFileError::mDecodeWhole(kWhatFile, path, &CHuffPuff::mDecodeFile);
    // Another coded file in its place (the database) decodes as well, but
    // holds no message.
    if (!mHoldsAMessage())
        throw CDataFileError::mDamaged(kWhatFile, path, "it holds no practice message");
}

bool CPracticeStringFile::mHoldsAMessage() const
{
    std::istringstream in(m_text);
    std::string word;
    bool afterNumber = false;
    while (in >> word) {
        if (afterNumber && word.front() == '"')
            return true;
        afterNumber = mNumberWord(word).has_value();
    }
    return false;
}

std::string CPracticeStringFile::mGetString(int number) const
{
    std::istringstream in(m_text);
    std::string word;
    bool inMessage = false;
    for (;;) {
        if (!(in >> word))
            return {};
        if (word.front() == '"' && !inMessage) {
            inMessage = true;
        } else if (inMessage && word.back() == '"') {
            inMessage = false;
        } else if (!inMessage && mNumberWord(word) == number) {
            break;
        }
    }

    // The opening word loses its quote and keeps any escape as written; it
    // never closes the message, even when it ends with a quote itself.
    if (!(in >> word))
        return {};
    std::string result = word.substr(1);
    for (;;) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof())
            return {};
        if (c == ' ' || c == '\n' || c == '\t') {
            result.push_back(static_cast<char>(c));
            continue;
        }
        in.unget();
        if (!(in >> word))
            return {};
        if (word.back() == '"') {
            result.append(word, 0, word.size() - 1);
            return result;
        }
        mReplaceAll(word, "\\n", '\n');
        mReplaceAll(word, "\\t", '\t');
        result += word;
    }
}
