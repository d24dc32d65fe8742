#pragma once

// The values of a score file: signed decimal numbers, one a line, read back
// as whitespace-separated numbers. Reading checks each value's range, so a
// short, malformed or out-of-range sheet is refused as a whole.

#include <iosfwd>

class CScoreValueReader {
public:
    explicit CScoreValueReader(std::istream& in) : m_In(in) {}

    // The next value; false (and the reader stays failed) when there is
    // none, it is not a number, or it lies outside low..high.
    bool mRead(int& value, int low, int high);
    bool mRead(bool& value);
    bool mFailed() const { return m_Failed; }
    // Nothing but white space is left.
    bool mAtEnd();

private:
    std::istream& m_In;
    bool m_Failed = false;
};

// Writes a value and the line end of the file format (carriage return and
// line feed).
void mWriteScoreValue(std::ostream& out, int value);
