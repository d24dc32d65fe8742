#pragma once

// A small unsigned decimal integer of any length. New-style deal numbers run
// to 29 digits, more than any machine integer holds; they are the only
// numbers this class is for, so it offers just what dealing and numbering
// need: adding, multiplying and dividing by small ints, subtracting and
// comparing big numbers, and the text form.
//
// The digits are kept least significant first (digit 0 is the units), each
// 0..9. Zero is one digit 0. An empty number (no digits at all) comes only
// from a text without digits or from mClear: it compares and tests as zero
// and writes as nothing, but cannot be added to, multiplied or divided by an
// int (those throw).
//
// Every error is a programming error: std::out_of_range whose text names the
// operation ("CVectorOfDigits::mSubtract").

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class CVectorOfDigits {
public:
    // The number 0.
    CVectorOfDigits();
    // The digits of the int's absolute value (the sign is dropped).
    explicit CVectorOfDigits(int value);
    // Every character '0'..'9' of the text is a digit and every other one is
    // skipped, so "N1234-56789" reads as 123456789 and a number in its
    // display form reads back. Leading zeros are dropped; the empty text is
    // 0, a text with other characters only is the empty number.
    explicit CVectorOfDigits(std::string_view text);

    // Removes every digit (the empty number).
    void mClear();
    // True when some digit is not 0.
    bool mIsNonZero() const;

    // Numeric order; leading zeros do not count and the empty number is 0.
    bool operator<(const CVectorOfDigits& other) const;

    // Adds a >= 0. Throws for a negative a or an empty number.
    void mAdd(int a);
    // Adds another number (an empty one counts as 0). Never throws.
    void mAdd(const CVectorOfDigits& other);
    // Multiplies by m >= 0. Throws for a negative m or an empty number.
    void mMultiply(int m);
    // Divides by d >= 1: the quotient stays in the number and the remainder
    // (0..d-1) goes to remainder, which is 0 whenever the call throws (d < 1
    // or an empty number).
    void mDivideWithRemainder(int d, int& remainder);
    // Subtracts another number. Throws when the result would be below zero
    // or the other number has more digits; the number is then unchanged.
    void mSubtract(const CVectorOfDigits& other);

    // The digits from the most significant down, no separators.
    std::string mToString() const;
    friend std::ostream& operator<<(std::ostream& out, const CVectorOfDigits& number);

private:
    void mDropLeadingZeros();

    std::vector<int> m_digits;
};
