#pragma once

// What every Precision chart asks of the auction and of the partnership's
// system: whether the partnership plays Precision, whether a 1C of its own
// side was the strong opening, and how a notrump range reads.

#include "bidding/MeaningCodes.h"
#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/ChartSnapshot.h"
#include "flowcharts/frame/MeaningBuilder.h"

namespace precision {

inline const CConventionSettings& System(const CChartSnapshot& words)
{
    return words.m_ourProfile->m_conventions;
}

inline bool PlaysPrecision(const CChartSnapshot& words)
{
    return System(words).mIsPrecision();
}

// The seat's own last call was the 1C opening of the Precision opening
// chart.
inline bool OwnClubOpening(const CChartSnapshot& words)
{
    return words.m_callCodeBack4 == MC_OPENING_BID && words.m_callBack4 == ONE_CLUB;
}

// Partner's last call was that 1C opening.
inline bool PartnerClubOpening(const CChartSnapshot& words)
{
    return words.m_callCodeBack2 == MC_OPENING_BID && words.m_callBack2 == ONE_CLUB;
}

// A hand of min to max HCP with total points from min to one above max:
// what a notrump bid of an HCP range shows.
inline CMeaningBuilder& HcpWithPoints(CMeaningBuilder& meaning, int min, int max)
{
    return meaning.mHcp(min, max).mTp(min, max + 1);
}

// Every suit between min and max cards long.
inline CMeaningBuilder& EverySuit(CMeaningBuilder& meaning, int min, int max)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        meaning.mLengthMin(s, min).mLengthMax(s, max);
    return meaning;
}

// The HCP of the one-level and 2C/2D openings: from 10 (9 in third seat);
// 1D goes up to 15, or to 16 or 17 with a notrump range of 11 or 12 below
// it (the balanced hands above the range).
constexpr int OpeningHcpMin(bool thirdSeat)
{
    return thirdSeat ? 9 : 10;
}
constexpr int OneDiamondHcpMax(int notrumpLow)
{
    return notrumpLow == 11 ? 16 : notrumpLow == 12 ? 17 : 15;
}

// The strain a call stands for where a chart reads every call as a strain:
// a bid's own, and Pass, Dbl and Rdbl as clubs, diamonds and hearts.
constexpr TStrain CallStrain(TCall call)
{
    if (IsBid(call))
        return StrainOf(call);
    return call >= PASS && call <= REDOUBLE ? call : 5;
}

} // namespace precision
