#pragma once

#include <ostream>

// A closed range of ints, {minimum, maximum}: the building block of meaning
// records and of the flowcharts' range arithmetic ("partner's 12-14 plus my
// 11 makes 23-25"). A range is meant to hold min <= max, but nothing checks
// that on construction: the narrowing operations below restore it and report
// by how much it failed.
struct TRange {
    int m_min;
    int m_max;

    // 0..99: wider than anything a hand can hold.
    TRange() : m_min(0), m_max(99) {}
    TRange(int min, int max) : m_min(min), m_max(max) {}

    // Adding a number moves both ends.
    TRange operator+(int n) const { return TRange(m_min + n, m_max + n); }
    TRange& operator+=(int n)
    {
        m_min += n;
        m_max += n;
        return *this;
    }
    // Adding a range adds end to end (minimum to minimum, maximum to maximum).
    TRange operator+(const TRange& other) const
    {
        return TRange(m_min + other.m_min, m_max + other.m_max);
    }
    TRange& operator+=(const TRange& other)
    {
        const TRange sum = *this + other;
        *this = sum;
        return *this;
    }

    friend bool operator==(const TRange&, const TRange&) = default;

    // Narrows this range to what both allow and returns the gap: 0 when the
    // ranges overlap; otherwise this range shrinks to its own value nearest
    // to the other and the gap is the distance between them (5..10 by 12..15
    // gives 10..10, gap 2). Narrowing a reversed range by itself turns it
    // into the single value max, with gap min - max. The other range is taken
    // by value, so narrowing by itself is the same as narrowing by a copy.
    int mRestrict(TRange other)
    {
        int gap = 0;
        if (other.m_min > m_min)
            m_min = other.m_min;
        if (m_min > m_max) {
            gap += m_min - m_max;
            m_min = m_max;
        }
        if (other.m_max < m_max)
            m_max = other.m_max;
        if (m_max < m_min) {
            gap += m_min - m_max;
            m_max = m_min;
        }
        return gap;
    }

    // The stopper form of narrowing: the outcome is only consistent (false)
    // or in conflict (true), and a minimum pushed past the maximum ends the
    // narrowing at once, without looking at the other maximum.
    bool mRestrictStopper(TRange other)
    {
        if (other.m_min > m_min)
            m_min = other.m_min;
        if (m_min > m_max) {
            m_min = m_max;
            return true;
        }
        if (other.m_max < m_max)
            m_max = other.m_max;
        if (m_max < m_min) {
            m_max = m_min;
            return true;
        }
        return false;
    }

    // The smallest range that covers both.
    void mWiden(const TRange& other)
    {
        if (other.m_min < m_min)
            m_min = other.m_min;
        if (other.m_max > m_max)
            m_max = other.m_max;
    }
};

// "min-max", as the trace texts of meaning records write a range.
inline std::ostream& operator<<(std::ostream& out, const TRange& range)
{
    return out << range.m_min << '-' << range.m_max;
}
