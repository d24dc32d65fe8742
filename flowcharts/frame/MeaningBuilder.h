#pragma once

// A meaning record written the way interpretation tables state one: the
// default record (which states nothing) with the bounds of its row.
//
//   result.mSetMeaning(CMeaningBuilder().mShows(HEARTS).mLengthMin(HEARTS, 5).mHcpMax(22 - h));
//
// Bounds are stored as given, computed ones included: a bound no hand can
// meet makes a meaning no hand fits, which is no error.

#include "bidding/Meaning.h"
#include "model/Types.h"

class CMeaningBuilder {
public:
    CMeaningBuilder& mTp(int min, int max) { return mTpMin(min).mTpMax(max); }
    CMeaningBuilder& mTpMin(int min)
    {
        m_meaning.m_tpRange.m_min = min;
        return *this;
    }
    CMeaningBuilder& mTpMax(int max)
    {
        m_meaning.m_tpRange.m_max = max;
        return *this;
    }
    CMeaningBuilder& mHcp(int min, int max) { return mHcpMin(min).mHcpMax(max); }
    CMeaningBuilder& mHcpMin(int min)
    {
        m_meaning.m_hcpRange.m_min = min;
        return *this;
    }
    CMeaningBuilder& mHcpMax(int max)
    {
        m_meaning.m_hcpRange.m_max = max;
        return *this;
    }
    CMeaningBuilder& mLengthMin(TSuit suit, int min)
    {
        m_meaning.m_lengthRanges[suit].m_min = min;
        return *this;
    }
    CMeaningBuilder& mLengthMax(TSuit suit, int max)
    {
        m_meaning.m_lengthRanges[suit].m_max = max;
        return *this;
    }
    CMeaningBuilder& mLength(TSuit suit, int exactly) { return mLengthMin(suit, exactly).mLengthMax(suit, exactly); }
    CMeaningBuilder& mLength(TSuit suit, int min, int max) { return mLengthMin(suit, min).mLengthMax(suit, max); }
    CMeaningBuilder& mTricksX2Min(int min)
    {
        m_meaning.m_tricksX2Range.m_min = min;
        return *this;
    }
    // The suit at least that long and every other suit at most three: a
    // one-suiter.
    CMeaningBuilder& mOneSuiter(TSuit suit, int min)
    {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != suit)
                mLengthMax(s, 3);
        return mLengthMin(suit, min);
    }
    // Stoppers in the suit: 0 none, 1 half, 2 full, 3 double.
    CMeaningBuilder& mStopperMin(TSuit suit, int min)
    {
        m_meaning.m_stopperRanges[suit].m_min = min;
        return *this;
    }
    CMeaningBuilder& mStopperMax(TSuit suit, int max)
    {
        m_meaning.m_stopperRanges[suit].m_max = max;
        return *this;
    }
    // The strain has been shown (notrump is strain 4).
    CMeaningBuilder& mShows(TStrain strain)
    {
        m_meaning.m_shownStrains[strain] = true;
        return *this;
    }

    const CMeaning& mMeaning() const { return m_meaning; }
    operator const CMeaning&() const { return m_meaning; }

private:
    CMeaning m_meaning;
};
