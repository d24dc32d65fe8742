#pragma once

// Auctions for the chart tests, written as the table would have read them:
//
//   test::MakeNaturalCalls(bench, "1H:1 P 2S:21 X:24 1D:1=CD");
//
// each call in the auction notation, with ":code" for the meaning code it
// was read with (0 when left out). A suit bid shows its suit with four
// cards or more, a notrump bid shows notrump; pass, double and redouble show
// nothing; "=" and suit letters make a call show those suits instead, four
// cards or more each or as many as the digit after the letter says
// ("2H=H5D4"), and "=-" makes it show nothing. Calls that show something
// else are made with mMakeCall.

#include "bidding/Meaning.h"
#include "model/Call.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <sstream>
#include <string>
#include <string_view>

namespace test {

// A meaning that shows the suit with at least that many cards.
inline CMeaning ShowingSuit(TSuit suit, int length)
{
    CMeaning meaning;
    meaning.m_shownStrains[suit] = true;
    meaning.m_lengthRanges[suit].m_min = length;
    return meaning;
}

inline void MakeNaturalCalls(CChartBench& bench, std::string_view auction)
{
    std::istringstream words{std::string(auction)};
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        const std::string suits = equals == std::string::npos ? std::string() : word.substr(equals + 1);
        word = word.substr(0, equals);
        const std::size_t colon = word.find(':');
        const int code = colon == std::string::npos ? 0 : std::stoi(word.substr(colon + 1));
        const TCall call = CallFromText(word.substr(0, colon));
        CMeaning meaning;
        if (suits == "-") {
            // shows nothing
        } else if (!suits.empty()) {
            for (std::size_t i = 0; i < suits.size(); ++i) {
                const TSuit suit = static_cast<TSuit>(std::string_view("CDHS").find(suits[i]));
                const bool digit = i + 1 < suits.size() && suits[i + 1] >= '0' && suits[i + 1] <= '9';
                meaning.m_shownStrains[suit] = true;
                meaning.m_lengthRanges[suit].m_min = digit ? suits[++i] - '0' : 4;
            }
        } else if (IsBid(call)) {
            const TStrain strain = BID_STRAIN(call);
            meaning = strain == NOTRUMP ? CMeaning() : ShowingSuit(strain, 4);
            meaning.m_shownStrains[strain] = true;
        }
        bench.mMakeCall(call, meaning, code);
    }
}

} // namespace test
