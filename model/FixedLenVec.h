#pragma once

// Bounds-checked vectors of fixed length. Every fixed-size collection of the
// program (the hands of a deal, the holdings of a hand, the calls of an
// auction, per-seat, per-suit and per-strain values) lives in one of these,
// so that a bad index anywhere reports which kind of vector was misused: the
// out_of_range text is the class name followed by "::operator[]".
//
// The named kinds (length in the class name) keep their elements inline; a
// copy is therefore always a deep copy and indexing never allocates. The
// general kind CFixedLenVec<T, N> owns a heap array with a stored length,
// because an assignment can hand it another length.
//
// Elements are value-initialised: an int vector starts at zero rather than
// holding whatever the memory held.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace fixedlen {

// A class name usable as a template argument, so that each kind carries its
// own error text without a virtual call or a stored pointer.
template <std::size_t L>
struct TName {
    char text[L];
    constexpr TName(const char (&s)[L]) { std::copy_n(s, L, text); }
};

// Which value constructors a kind has besides the default one.
enum TBuild { kDefaultOnly, kFromValues, kFill, kFillOrValues };

// The storage and the range test shared by every named kind.
template <class T, int N, TName Name, TBuild Build>
class CArray {
public:
    CArray() : m_elements{} {}

    // Every element set to one value.
    explicit CArray(const T& value)
        requires(Build == kFill || Build == kFillOrValues)
    {
        std::fill_n(m_elements, N, value);
    }

    // Element i is value i, in argument order.
    template <class... A>
        requires((Build == kFromValues || Build == kFillOrValues) && sizeof...(A) == N && N > 1)
    explicit CArray(const A&... values) : m_elements{static_cast<T>(values)...}
    {
    }

    T& operator[](int i)
    {
        mCheck(i);
        return m_elements[i];
    }
    const T& operator[](int i) const
    {
        mCheck(i);
        return m_elements[i];
    }

    static constexpr int mLength() { return N; }

    friend bool operator==(const CArray& a, const CArray& b)
    {
        return std::equal(a.m_elements, a.m_elements + N, b.m_elements);
    }

private:
    static void mCheck(int i)
    {
        if (static_cast<unsigned>(i) >= static_cast<unsigned>(N))
            throw std::out_of_range(Name.text);
    }

    T m_elements[N];
};

} // namespace fixedlen

template <class T>
using CFixedLenVec2 = fixedlen::CArray<T, 2, "CFixedLenVec2::operator[]", fixedlen::kDefaultOnly>;
template <class T>
using CFixedLenVec3 = fixedlen::CArray<T, 3, "CFixedLenVec3::operator[]", fixedlen::kFromValues>;
template <class T>
using CFixedLenVec4 = fixedlen::CArray<T, 4, "CFixedLenVec4::operator[]", fixedlen::kDefaultOnly>;
template <class T>
using CFixedLenVec6 = fixedlen::CArray<T, 6, "CFixedLenVec6::operator[]", fixedlen::kDefaultOnly>;
template <class T>
using CFixedLenVec7 = fixedlen::CArray<T, 7, "CFixedLenVec7::operator[]", fixedlen::kFromValues>;
template <class T>
using CFixedLenVec9 = fixedlen::CArray<T, 9, "CFixedLenVec9::operator[]", fixedlen::kDefaultOnly>;
template <class T>
using CFixedLenVec13 = fixedlen::CArray<T, 13, "CFixedLenVec13::operator[]", fixedlen::kFromValues>;
template <class T>
using CFixedLenVec14 = fixedlen::CArray<T, 14, "CFixedLenVec14::operator[]", fixedlen::kDefaultOnly>;
template <class T>
using CFixedLenVec15 = fixedlen::CArray<T, 15, "CFixedLenVec15::operator[]", fixedlen::kFromValues>;
template <class T>
using CFixedLenVec25 = fixedlen::CArray<T, 25, "CFixedLenVec25::operator[]", fixedlen::kDefaultOnly>;
template <class T>
using CFixedLenVec27 = fixedlen::CArray<T, 27, "CFixedLenVec27::operator[]", fixedlen::kFromValues>;
template <class T>
using CFixedLenVec33 = fixedlen::CArray<T, 33, "CFixedLenVec33::operator[]", fixedlen::kFromValues>;
// Indexed by TSuit 0..3.
template <class T>
using CFixedLenVecSuit4 = fixedlen::CArray<T, 4, "CFixedLenVecSuit4::operator[]", fixedlen::kFill>;
// Indexed by TStrain 0..4 (notrump 4).
template <class T>
using CFixedLenVecSuit5 = fixedlen::CArray<T, 5, "CFixedLenVecSuit5::operator[]", fixedlen::kFromValues>;
// Indexed by TPlayer 0..3.
template <class T>
using CFixedLenVecPlayer4 = fixedlen::CArray<T, 4, "CFixedLenVecPlayer4::operator[]", fixedlen::kFillOrValues>;
// Indexed by TPartnership 0..1.
template <class T>
using CFixedLenVecPartnership2 =
    fixedlen::CArray<T, 2, "CFixedLenVecPartnership2::operator[]", fixedlen::kDefaultOnly>;

// The play record: 13 tricks of 4 positions. C++20 has no two-argument
// subscript, so the element is reached with (trick, position); the trick is
// tested first, then the position.
template <class T>
class CFixedLenVec13By4 {
public:
    CFixedLenVec13By4() : m_elements{} {}

    T& operator()(int trick, int position)
    {
        mCheck(trick, position);
        return m_elements[trick * 4 + position];
    }
    const T& operator()(int trick, int position) const
    {
        mCheck(trick, position);
        return m_elements[trick * 4 + position];
    }

    friend bool operator==(const CFixedLenVec13By4& a, const CFixedLenVec13By4& b)
    {
        return std::equal(a.m_elements, a.m_elements + 52, b.m_elements);
    }

private:
    static void mCheck(int trick, int position)
    {
        if (static_cast<unsigned>(trick) >= 13u || static_cast<unsigned>(position) >= 4u)
            throw std::out_of_range("CFixedLenVec13By4::operator[]");
    }
    T m_elements[52];
};

// The general kind: a heap array with a stored length, N at construction.
// Copies take the source's stored length, so a vector assigned from one of
// another length takes that length. An index is refused unless it is below
// both N and the stored length, so a vector that was handed a shorter array
// can never be read past its end.
template <class T, int N>
class CFixedLenVec {
public:
    CFixedLenVec() : m_length(N), m_elements(std::make_unique<T[]>(N)) {}

    CFixedLenVec(const CFixedLenVec& other)
        : m_length(other.m_length), m_elements(std::make_unique<T[]>(other.m_length))
    {
        std::copy_n(other.m_elements.get(), m_length, m_elements.get());
    }

    CFixedLenVec& operator=(const CFixedLenVec& other)
    {
        if (this != &other)
            mAssignFrom(other);
        return *this;
    }

    template <int M>
    CFixedLenVec& operator=(const CFixedLenVec<T, M>& other)
    {
        mAssignFrom(other);
        return *this;
    }

    T& operator[](int i)
    {
        mCheck(i);
        return m_elements[i];
    }
    const T& operator[](int i) const
    {
        mCheck(i);
        return m_elements[i];
    }

    // The stored length: N unless the vector was assigned from another length.
    int mLength() const { return m_length; }

    friend bool operator==(const CFixedLenVec& a, const CFixedLenVec& b)
    {
        return a.m_length == b.m_length &&
               std::equal(a.m_elements.get(), a.m_elements.get() + a.m_length, b.m_elements.get());
    }

private:
    template <class U, int M>
    friend class CFixedLenVec;

    void mCheck(int i) const
    {
        if (i < 0 || i >= N || i >= m_length)
            throw std::out_of_range("CFixedLenVec::operator[]");
    }

    template <int M>
    void mAssignFrom(const CFixedLenVec<T, M>& other)
    {
        if (m_length != other.m_length) {
            // Build the new array before letting the old one go, so a failed
            // allocation leaves the vector as it was.
            auto fresh = std::make_unique<T[]>(other.m_length);
            std::copy_n(other.m_elements.get(), other.m_length, fresh.get());
            m_elements = std::move(fresh);
            m_length = other.m_length;
            return;
        }
        std::copy_n(other.m_elements.get(), m_length, m_elements.get());
    }

    int m_length = 0;
    std::unique_ptr<T[]> m_elements;
};
