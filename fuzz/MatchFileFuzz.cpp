// Any bytes as a match file beside a deal file of 32 good deals (four
// spades by North, nothing played): the load answers 0 to 6 and changes
// nothing unless it answers 0; a match that loads saves, and its saved
// files load back into a match that saves the same bytes.

#include "deals/Match.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <string>

using fuzz::Require;

namespace {

const std::string& DealFile()
{
    static const std::string bytes = [] {
        CMatch match(16, 1, "", false, 0, "Ann");
        match.mAddPlayer("Bo");
        for (int i = 0; i < 32; ++i) {
            CPPLDeal deal;
            deal.m_Deal = CDeal(i + 1);
            deal.m_Dealer = i % 4;
            // Four spades by North, nothing played, North-South vulnerable
            // on every other deal: a board's score is one of that
            // contract's.
            deal.m_Contract = 16 * 4 + SPADES;
            deal.m_Declarer = NORTH;
            deal.m_Vulnerable[NORTH_SOUTH] = i % 2 == 1;
            deal.m_Name = CMatch::kDealName;
            match.m_players[static_cast<std::size_t>(i / 16)].m_deals.push_back(deal);
        }
        return match.mDealFileBytes();
    }();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CMatch match(4, 9, "", false, 0, "Kept");
    const int result = match.mLoadFrom(text, DealFile());
    Require(result >= 0 && result <= CMatch::kBadCounts && result != CMatch::kCannotOpen &&
            result != CMatch::kCannotWrite);
    if (result != 0) {
        Require(match.m_boards == 4 && match.mPlayerCount() == 1 && match.mGetPlayerName(0) == "Kept");
        return 0;
    }
    const std::string savedText = match.mMatchText();
    const std::string savedDeals = match.mDealFileBytes();
    CMatch reloaded;
    Require(reloaded.mLoadFrom(savedText, savedDeals) == 0);
    Require(reloaded.mMatchText() == savedText);
    Require(reloaded.mDealFileBytes() == savedDeals);
    return 0;
}
