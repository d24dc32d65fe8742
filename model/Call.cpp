/*
 * Packs a level and a strain into one call code and takes them out again, testing ranges: level 3
 * with strain 4 gives 52.
 */
#include "model/Call.h"

#include <stdexcept>

TCall BID(const int& level, const int& strain)
{
    if (strain < 0 || strain > 4)
        throw std::out_of_range("BID");
    return (level << 4) | strain;
}

int BID_LEVEL(const TCall& call)
{
    if (call < 0 || call >= 133 || (call & 15) > 4)
        throw std::out_of_range("BID_LEVEL");
    return call >> 4;
}

TStrain BID_STRAIN(const TCall& call)
{
    if (call < 16 || call >= 133 || (call & 15) > 4)
        throw std::out_of_range("BID_STRAIN");
    return call & 15;
}
