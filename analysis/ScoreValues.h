#pragma once

// The values of a score file: signed decimal numbers, one a line, read back
// as whitespace-separated numbers. Reading checks each value's range, so a
// short, malformed or out-of-range sheet is refused as a whole.

#include <iosfwd>
#include <string>

// Where and why a reader failed: the value it could not take (none when
// the file ended before it), its offset in the stream and the range it had
// to lie in.
struct TScoreValueFault {
    bool m_Failed = false;
    bool m_Ended = false;
    std::string m_Word;
    long long m_Offset = -1;
    int m_Low = 0;
    int m_High = 0;
    // A value that lies in its range but disagrees with the rest of the
    // sheet: why (the range then tells nothing).
    std::string m_Reason;
};

class CScoreValueReader {
public:
    // With a fault record, the first failure is told in it.
    explicit CScoreValueReader(std::istream& in, TScoreValueFault* fault = nullptr) : m_In(in), m_Fault(fault) {}

    // The next value; false (and the reader stays failed) when there is
    // none, it is not a number, or it lies outside low..high.
    bool mRead(int& value, int low, int high);
    bool mRead(bool& value);
    bool mFailed() const { return m_Failed; }
    // Where the last value read starts in the stream (-1 before any).
    long long mLastOffset() const { return m_LastOffset; }
    // Refuses the value read at the offset, which disagrees with the rest
    // of the sheet: the reader fails, the fault tells why.
    void mRefuse(long long offset, int value, const std::string& reason);
    // Nothing but white space is left.
    bool mAtEnd();

private:
    std::istream& m_In;
    TScoreValueFault* m_Fault;
    bool m_Failed = false;
    long long m_LastOffset = -1;
};

// Writes a value and the line end of the file format (carriage return and
// line feed).
void mWriteScoreValue(std::ostream& out, int value);
