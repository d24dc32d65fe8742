/*
 * Does schoolbook arithmetic on a vector of decimal digits, units first, so that a carry past the
 * top is just one more push_back. Adding, multiplying and subtracting walk from the units up;
 * dividing, comparing and writing walk from the top down. Reading a text, dividing and subtracting
 * can leave zeros at the top, so they end by trimming them.
 */
#include "model/VectorOfDigits.h"

#include <ostream>
#include <sstream>
#include <stdexcept>

namespace {

// The number of digits below the leading zeros.
std::size_t mSignificantLength(const std::vector<int>& digits)
{
    std::size_t n = digits.size();
    while (n > 0 && digits[n - 1] == 0)
        --n;
    return n;
}

} // namespace

CVectorOfDigits::CVectorOfDigits() : m_digits(1, 0) {}

CVectorOfDigits::CVectorOfDigits(int value)
{
    // Through long long so that the lowest int loses its sign too.
    long long rest = value < 0 ? -static_cast<long long>(value) : value;
    // The test at the end gives 0 its one digit; 407 is stored as 7, 0, 4.
    do {
        m_digits.push_back(static_cast<int>(rest % 10));
        rest /= 10;
    } while (rest != 0);
}

CVectorOfDigits::CVectorOfDigits(std::string_view text)
{
    if (text.empty()) {
        m_digits.push_back(0);
        return;
    }
    for (auto it = text.rbegin(); it != text.rend(); ++it)
        if (*it >= '0' && *it <= '9')
            m_digits.push_back(*it - '0');
    mDropLeadingZeros();
}

void CVectorOfDigits::mClear() { m_digits.clear(); }

bool CVectorOfDigits::mIsNonZero() const { return mSignificantLength(m_digits) != 0; }

bool CVectorOfDigits::operator<(const CVectorOfDigits& other) const
{
    const std::size_t n = mSignificantLength(m_digits);
    const std::size_t otherN = mSignificantLength(other.m_digits);
    // With leading zeros left out, the longer number is the larger: 99 is below 100 because 2
    // digits are fewer than 3. Only equal lengths need their digits compared, and there the
    // highest difference decides.
    if (n != otherN)
        return n < otherN;
    for (std::size_t i = n; i-- > 0;)
        if (m_digits[i] != other.m_digits[i])
            return m_digits[i] < other.m_digits[i];
    return false;
}

void CVectorOfDigits::mAdd(int a)
{
    if (a < 0 || m_digits.empty())
        throw std::out_of_range("CVectorOfDigits::mAdd");
    // The carry may be as large as a itself; long long keeps 9 + a exact.
    long long carry = a;
    // The whole of a starts as the carry and is spread upward. For 95 + 27, 5 + 27 = 32 leaves 2
    // and carries 3, 9 + 3 = 12 leaves 2 and carries 1, and a new digit takes the 1, giving 122.
    for (std::size_t i = 0; carry != 0; ++i) {
        if (i == m_digits.size())
            m_digits.push_back(0);
        const long long sum = m_digits[i] + carry;
        m_digits[i] = static_cast<int>(sum % 10);
        carry = sum / 10;
    }
}

void CVectorOfDigits::mAdd(const CVectorOfDigits& other)
{
    // A number added to itself is read from a copy, so that b stays fixed while m_digits is
    // written and may grow.
    if (&other == this) {
        const CVectorOfDigits copy(other);
        mAdd(copy);
        return;
    }
    // Two empty numbers thus add up to the digit 0, not to another empty number.
    if (m_digits.empty())
        m_digits.push_back(0);
    const std::vector<int>& b = other.m_digits;
    int carry = 0;
    for (std::size_t i = 0; i < b.size() || carry != 0; ++i) {
        if (i == m_digits.size())
            m_digits.push_back(0);
        const int sum = m_digits[i] + carry + (i < b.size() ? b[i] : 0);
        m_digits[i] = sum % 10;
        carry = sum / 10;
    }
}

void CVectorOfDigits::mMultiply(int m)
{
    if (m < 0 || m_digits.empty())
        throw std::out_of_range("CVectorOfDigits::mMultiply");
    // The loop would turn 123 into 000, but zero has to be a single digit.
    if (m == 0) {
        m_digits.assign(1, 0);
        return;
    }
    long long carry = 0;
    for (std::size_t i = 0; i < m_digits.size() || carry != 0; ++i) {
        if (i == m_digits.size())
            m_digits.push_back(0);
        const long long product = static_cast<long long>(m_digits[i]) * m + carry;
        m_digits[i] = static_cast<int>(product % 10);
        carry = product / 10;
    }
}

void CVectorOfDigits::mDivideWithRemainder(int d, int& remainder)
{
    remainder = 0;
    if (d < 1 || m_digits.empty())
        throw std::out_of_range("CVectorOfDigits::mDivideWithRemainder");
    long long rest = 0;
    // Long division from the top digit. rest is below d before each step, so rest * 10 + digit is
    // below 10 * d and the quotient digit is 0..9. 1234 / 7 gives 0, 1, 7, 6 with rests 1, 5, 4,
    // 2: trimmed to 176, remainder 2.
    for (std::size_t i = m_digits.size(); i-- > 0;) {
        rest = rest * 10 + m_digits[i];
        m_digits[i] = static_cast<int>(rest / d);
        rest -= static_cast<long long>(d) * m_digits[i];
    }
    mDropLeadingZeros();
    remainder = static_cast<int>(rest);
}

void CVectorOfDigits::mSubtract(const CVectorOfDigits& other)
{
    // Both failures are found before any digit changes, so a failed
    // subtraction leaves the number as it was.
    if (other.m_digits.size() > m_digits.size() || *this < other)
        throw std::out_of_range("CVectorOfDigits::mSubtract");
    const std::vector<int>& b = other.m_digits;
    const std::size_t bLength = b.size(); // b may be this very number
    int borrow = 0;
    // Stops early once b is used up and nothing is borrowed. For 1000 - 1 the borrow runs through
    // three zeros and gives 0999, trimmed to 999 below. As the number is not below other, no
    // borrow is left at the top.
    for (std::size_t i = 0; i < m_digits.size() && (i < bLength || borrow != 0); ++i) {
        m_digits[i] -= (i < bLength ? b[i] : 0) + borrow;
        borrow = m_digits[i] < 0 ? 1 : 0;
        m_digits[i] += 10 * borrow;
    }
    mDropLeadingZeros();
}

std::string CVectorOfDigits::mToString() const
{
    std::ostringstream out;
    out << *this;
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const CVectorOfDigits& number)
{
    for (std::size_t i = number.m_digits.size(); i-- > 0;) {
        const int digit = number.m_digits[i];
        if (digit >= 0 && digit <= 9)
            out << static_cast<char>('0' + digit);
        else
            out << '!' << digit << '!'; // never made by the operations
    }
    return out;
}

void CVectorOfDigits::mDropLeadingZeros()
{
    // The last digit stays even when it is 0, and an empty number stays empty.
    while (m_digits.size() > 1 && m_digits.back() == 0)
        m_digits.pop_back();
}
