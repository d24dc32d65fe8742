#pragma once

// Deal records for the tests of the record and its files: a deal in the
// tests' notation, its dealer, its auction, its contract and the cards played
// so far, rebuilt as the readers rebuild them.

#include "deals/PPLDeal.h"
#include "deals/PPLDealPlay.h"
#include "model/Call.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace test {

// A deal in which every seat has something to bid with.
inline constexpr std::string_view kRecordDeal =
    "N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T986";

// contract "0" for none, else a bid ("4S") with its declarer and doubling.
inline CPPLDeal Record(std::string_view deal, TPlayer dealer, std::string_view auction, std::string_view contract,
                       TPlayer declarer = NOBODY, std::string_view cards = "", int doubling = 0)
{
    CPPLDeal record;
    record.m_Deal = DealFromPbn(deal);
    record.m_Dealer = dealer;
    for (const TCall call : AuctionFromText(auction))
        record.m_Calls[record.m_NumCalls++] = call;
    record.m_NextToPlay = (record.m_NumCalls + dealer) % 4;
    record.m_Contract = contract == "0" ? 0 : CallFromText(contract);
    record.m_Trump = record.m_Contract == 0 ? 5 : BID_STRAIN(record.m_Contract);
    record.m_Declarer = record.m_Contract == 0 ? NOBODY : declarer;
    record.m_Doubling = doubling;
    if (record.m_Contract != 0)
        NPPLDeal::mStartPlay(record);
    CDeal hands = record.m_Deal;
    std::istringstream in{std::string(cards)};
    std::string card;
    while (in >> card)
        EXPECT_TRUE(NPPLDeal::mPlayCard(record, hands, CardFromText(card))) << card;
    return record;
}

// The 52 cards of a deal where every seat holds one suit (North spades,
// East hearts, South diamonds, West clubs) played out in seven spades by
// North: East leads the ace of hearts and North ruffs, then draws trumps.
inline std::string AllCardsOfOneSuitEach()
{
    static constexpr std::string_view ranks = "AKQJT98765432";
    std::string cards = "AH 2D 2C 2S";
    for (int i = 0; i < 12; ++i) {
        const char spade = ranks[static_cast<std::size_t>(i)];
        const char other = ranks[static_cast<std::size_t>(i + 1)];
        const char low = ranks[static_cast<std::size_t>(11 - i)];
        cards += std::string(" ") + spade + "S " + other + "H " + low + "D " + low + "C";
    }
    return cards;
}

inline constexpr std::string_view kOneSuitEach =
    "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

// A file's bytes (empty when it cannot be read), and a file of these bytes.
inline std::string Contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void Write(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Everything the file keeps of a record.
inline void ExpectSameDeal(const CPPLDeal& a, const CPPLDeal& b)
{
    EXPECT_EQ(a.m_Deal, b.m_Deal);
    EXPECT_EQ(a.m_Dealer, b.m_Dealer);
    EXPECT_EQ(a.m_Vulnerable, b.m_Vulnerable);
    ASSERT_EQ(a.m_NumCalls, b.m_NumCalls);
    for (int i = 0; i < a.m_NumCalls; ++i)
        EXPECT_EQ(a.m_Calls[i], b.m_Calls[i]) << "call " << i;
    EXPECT_EQ(a.m_Contract, b.m_Contract);
    EXPECT_EQ(a.m_Declarer, b.m_Declarer);
    EXPECT_EQ(a.m_Doubling, b.m_Doubling);
    ASSERT_EQ(a.m_Trick * 4 + a.m_CardInTrick, b.m_Trick * 4 + b.m_CardInTrick);
    for (int i = 0; i < a.m_Trick * 4 + a.m_CardInTrick; ++i)
        EXPECT_EQ(a.m_Play(i / 4, i % 4), b.m_Play(i / 4, i % 4)) << "card " << i;
}

} // namespace test
