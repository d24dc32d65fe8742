/*
 * Reads tests' short texts for hands, deals, calls and cards into the model's types. A text is cut
 * into views of the caller's string, on dots for suits and on blanks for hands and calls, and
 * single letters are looked up by their position in a small string. The deal reader hands each
 * part to the hand reader, and the auction reader each word to the call reader, so one bad part
 * stops the whole.
 */
#include "tests/support/Notation.h"

#include "model/Call.h"

#include <stdexcept>
#include <string>

namespace test {

namespace {

// The message quotes what the failing reader was given: a bad rank inside a deal shows that one
// hand, not the deal.
[[noreturn]] void mFail(std::string_view what, std::string_view text)
{
    throw std::invalid_argument(std::string(what) + ": \"" + std::string(text) + "\"");
}

// Rank bit of a rank letter, 0 when it is none.
int mRankOf(char c)
{
    // The position is the bit number: '2' gives 1, 'T' at 8 gives 256, 'A' at 12 gives 4096.
    static constexpr std::string_view kRanks = "23456789TJQKA";
    const auto i = kRanks.find(c);
    return i == std::string_view::npos ? 0 : 1 << i;
}

int mSuitOf(char c)
{
    static constexpr std::string_view kSuits = "CDHS";
    const auto i = kSuits.find(c);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

std::vector<std::string_view> mSplit(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        // For the last part end is npos, and substr cuts the overlong count to what is left. Empty
        // parts stay, since an empty suit is a void.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::vector<std::string_view> mWords(std::string_view text)
{
    std::vector<std::string_view> words;
    for (auto& w : mSplit(text, ' '))
        if (!w.empty())
            words.push_back(w);
    return words;
}

} // namespace

CHand HandFromText(std::string_view text)
{
    const auto suits = mSplit(text, '.');
    if (suits.size() != 4)
        mFail("a hand needs four suits separated by dots", text);
    CHand hand;
    for (int i = 0; i < 4; ++i) {
        // Text runs from spades down while suit numbers rise from clubs, so the first part goes to
        // SPADES.
        const TSuit s = SPADES - i;
        const std::string_view holding = suits[i] == "-" ? std::string_view{} : suits[i];
        for (char c : holding) {
            const int bit = mRankOf(c);
            if (bit == 0)
                mFail("not a rank in hand", text);
            // Tested before the bit is set, or a repeated card would raise the length but not the
            // holding.
            if (hand.m_holdings[s] & bit)
                mFail("a card twice in hand", text);
            hand.m_holdings[s] |= bit;
            ++hand.m_lengths[s];
        }
    }
    return hand;
}

CDeal DealFromPbn(std::string_view text)
{
    if (text.size() < 2 || text[1] != ':')
        mFail("a deal starts with N:, E:, S: or W:", text);
    static constexpr std::string_view kSeats = "NESW";
    const auto first = kSeats.find(text[0]);
    if (first == std::string_view::npos)
        mFail("not a seat letter in deal", text);
    const auto hands = mWords(text.substr(2));
    if (hands.size() != 4)
        mFail("a deal needs four hands", text);
    CDeal deal;
    for (int i = 0; i < 4; ++i) {
        if (hands[i] == "-")
            continue;
        // Seats wrap round: after "W:" first is 3, and the hands go to seats 3, 0, 1 and 2.
        deal.mSetHand((static_cast<int>(first) + i) % 4, HandFromText(hands[i]));
    }
    return deal;
}

TCall CallFromText(std::string_view text)
{
    if (text == "P" || text == "Pass")
        return PASS;
    if (text == "X")
        return DOUBLE;
    if (text == "XX")
        return REDOUBLE;
    if (text.size() < 2 || text[0] < '1' || text[0] > '7')
        mFail("not a call", text);
    const int level = text[0] - '0';
    const std::string_view strain = text.substr(1);
    if (strain == "NT" || strain == "N")
        return BID(level, NOTRUMP);
    if (strain.size() != 1 || mSuitOf(strain[0]) < 0)
        mFail("not a call", text);
    return BID(level, mSuitOf(strain[0]));
}

std::vector<TCall> AuctionFromText(std::string_view text)
{
    std::vector<TCall> calls;
    for (auto word : mWords(text))
        calls.push_back(CallFromText(word));
    return calls;
}

TCard CardFromText(std::string_view text)
{
    // The length is tested first, so both letters exist when they are read.
    if (text.size() != 2 || mRankOf(text[0]) == 0 || mSuitOf(text[1]) < 0)
        mFail("not a card", text);
    return TCard{mSuitOf(text[1]), mRankOf(text[0])};
}

} // namespace test
