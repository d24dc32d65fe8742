#include "deals/GeneratedDealsFile.h"

#include "platform/AsciiText.h"
#include "platform/AtomicFile.h"

#include <fstream>
#include <string>
#include <system_error>

CPracticeDeal NGeneratedDeals::mDeal(int dealNumber)
{
    CPracticeDeal deal;
    deal.m_dealNumber = dealNumber;
    deal.m_dealType = kDealType;
    return deal;
}

int NGeneratedDeals::mLineNumber(std::string_view line)
{
    const std::optional<int> number = CUt::mParseLeadingDecimalInt(line);
    return number && *number > 0 ? *number : 0;
}

void NGeneratedDeals::mParse(std::istream& in, std::vector<CPracticeDeal>& deals)
{
    std::string line;
    while (std::getline(in, line)) {
        if (const int number = mLineNumber(line); number > 0)
            deals.push_back(mDeal(number));
    }
}

int NGeneratedDeals::mRead(const std::filesystem::path& path, std::vector<CPracticeDeal>& deals)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return kCannotOpen;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return kCannotOpen;
    mParse(in, deals);
    return 0;
}

int NGeneratedDeals::mWrite(const std::filesystem::path& path, const std::vector<CPracticeDeal>& deals)
{
    std::string text;
    for (const CPracticeDeal& deal : deals)
        text += std::to_string(deal.m_dealNumber) + "\r\n";
    std::string error;
    return CAtomicFile::mReplace(path, text, error) ? 0 : kCannotWrite;
}
