#pragma once

// The table of the slam chart's tests: South calls after an auction
// written from the dealer, North-South on the given slots. A slam auction
// is made of what the calls showed about aces, key cards and controls, so
// each call may carry its meaning:
//
//   "1S:1/S5,tp13 P 4NT:14 P 5D:15/kc1-1,tS"
//
// a call, ":" and its meaning code, then "/" and the marks it showed,
// comma-separated:
//   S5 S5-6     the suit's length (at least, or a range); the suit is shown
//   a1 a0-1     aces (exactly, or a range); k2 kings; kc3 keycards
//   tS          the keycard (agreed) suit
//   +S -S       first-round control in the suit shown, denied
//   ++S --S     second-round control shown, denied
//   tp16 tp16-18, hcp12-14   total points, high-card points
//   q           the trump queen shown
// A call without "/" shows nothing. A call written "~2S" is read by the
// registered charts, as the table reads it.

#include "bidding/Meaning.h"
#include "model/Call.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/flowcharts/RespSuitTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace test {

inline TSuit SuitOfLetter(char letter)
{
    const std::size_t at = std::string_view("CDHS").find(letter);
    if (at == std::string_view::npos)
        throw std::invalid_argument(std::string("not a suit letter: ") + letter);
    return static_cast<TSuit>(at);
}

// "5" or "5-6".
inline TRange RangeOfText(std::string_view text, bool exact)
{
    const std::size_t dash = text.find('-');
    const int low = std::stoi(std::string(text.substr(0, dash)));
    if (dash == std::string_view::npos)
        return exact ? TRange(low, low) : TRange(low, 37);
    return TRange(low, std::stoi(std::string(text.substr(dash + 1))));
}

inline CMeaning SlamMeaning(std::string_view marks)
{
    CMeaning meaning;
    std::istringstream tokens{std::string(marks)};
    for (std::string token; std::getline(tokens, token, ',');) {
        if (token == "q") {
            meaning.m_trumpQueen = CMeaning::SHOWN;
        } else if (token.starts_with("++") || token.starts_with("--")) {
            meaning.m_secondRoundControl[SuitOfLetter(token[2])] = token[0] == '+' ? 1 : -1;
        } else if (token[0] == '+' || token[0] == '-') {
            meaning.m_firstRoundControl[SuitOfLetter(token[1])] = token[0] == '+' ? 1 : -1;
        } else if (token.starts_with("kc")) {
            meaning.m_keycardCount = RangeOfText(token.substr(2), true);
        } else if (token.starts_with("tp")) {
            meaning.m_tpRange = RangeOfText(token.substr(2), false);
        } else if (token.starts_with("hcp")) {
            meaning.m_hcpRange = RangeOfText(token.substr(3), false);
        } else if (token[0] == 'a') {
            meaning.m_aceCount = RangeOfText(token.substr(1), true);
        } else if (token[0] == 'k') {
            meaning.m_kingCount = RangeOfText(token.substr(1), true);
        } else if (token[0] == 't') {
            meaning.m_keycardSuit = SuitOfLetter(token[1]);
        } else {
            const TSuit suit = SuitOfLetter(token[0]);
            TRange length = RangeOfText(token.substr(1), false);
            length.m_max = std::min(length.m_max, 13);
            meaning.m_lengthRanges[suit] = length;
            meaning.m_shownStrains[suit] = true;
        }
    }
    return meaning;
}

inline void MakeSlamCalls(CChartBench& bench, std::string_view auction)
{
    std::istringstream words{std::string(auction)};
    for (std::string word; words >> word;) {
        if (word[0] == '~') {
            bench.mInterpretCalls(word.substr(1));
            continue;
        }
        const std::size_t slash = word.find('/');
        const std::string marks = slash == std::string::npos ? std::string() : word.substr(slash + 1);
        word = word.substr(0, slash);
        const std::size_t colon = word.find(':');
        const int code = colon == std::string::npos ? 0 : std::stoi(word.substr(colon + 1));
        bench.mMakeCall(CallFromText(word.substr(0, colon)), SlamMeaning(marks), code);
    }
}

// A bench with South to call after the auction, North-South on the slots.
struct TSlamBench {
    CChartBench m_bench;

    TSlamBench(const TSlots& slots, std::string_view auction) : m_bench(DealerBeforeCalls(CountCalls(auction)))
    {
        for (const auto& [slot, value] : slots)
            m_bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
        MakeSlamCalls(m_bench, auction);
    }
};

// South's hand, with the partnership's least points set when given (the
// evaluation adds partner's shown least to the own points otherwise).
struct TSlamHand {
    std::string m_hand;
    std::optional<int> m_partnershipPoints = {};
    std::optional<int> m_playingTricksX2 = {};

    CBiddingSituation& mSituation(CChartBench& bench) const
    {
        bench.mSetHand(SOUTH, m_hand);
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        if (m_partnershipPoints)
            situation.mGetPartnershipPoints().m_min = *m_partnershipPoints;
        if (m_playingTricksX2)
            situation.mPlayingTricksX2() = *m_playingTricksX2;
        return situation;
    }
};

} // namespace test
