// A generated-deal file of any bytes. Every deal read has a number in
// 1 .. 2147483647 and the deal generator's type, there are never more deals
// than lines, and the deals written back read back as the same numbers in
// the same order.

#include "deals/GeneratedDealsFile.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    std::vector<CPracticeDeal> deals;
    NGeneratedDeals::mParse(in, deals);
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    Require(deals.size() <= lines);
    for (const CPracticeDeal& deal : deals)
        Require(deal.m_dealNumber > 0 && deal.m_dealType == NGeneratedDeals::kDealType);

    const std::filesystem::path path = fuzz::ScratchFolder() / "deals.dgf";
    Require(NGeneratedDeals::mWrite(path, deals) == 0);
    std::vector<CPracticeDeal> back;
    Require(NGeneratedDeals::mRead(path, back) == 0);
    Require(back.size() == deals.size());
    for (std::size_t i = 0; i < deals.size(); ++i)
        Require(back[i].m_dealNumber == deals[i].m_dealNumber);
    return 0;
}
