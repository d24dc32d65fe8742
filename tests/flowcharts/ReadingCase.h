#pragma once

// A row of a responding chart's reading table: South's call after an
// auction written as the chart's tests write auctions, North-South on the
// given slots, and the whole reading the call gets.

#include "bidding/EngineCallInfo.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace test {

struct TReadingCase {
    std::string m_label;
    TSlots m_slots = {};
    std::string m_auction;  // before South's call
    std::string m_call;
    // The reading.
    int m_code = 0;
    int m_secondCode = 0;
    bool m_forcing = false;
    bool m_gameForcing = false;
    std::vector<std::string> m_alternatives;
};

inline std::ostream& operator<<(std::ostream& out, const TReadingCase& c)
{
    return out << c.m_label;
}

inline std::string ReadingCaseName(const testing::TestParamInfo<TReadingCase>& info)
{
    return info.param.m_label;
}

// The reading is the row's, call, codes, flags and alternatives.
inline void ExpectReading(const CEngineCallInfo& reading, const TReadingCase& c)
{
    EXPECT_EQ(reading.m_call, CallFromText(c.m_call));
    EXPECT_EQ(ReadingText(reading),
              (TReadingText{c.m_code, c.m_secondCode, c.m_forcing, c.m_gameForcing, c.m_alternatives}));
}

} // namespace test
