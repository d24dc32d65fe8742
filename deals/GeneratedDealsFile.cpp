#include "deals/GeneratedDealsFile.h"

#include "platform/AsciiText.h"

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
    std::filesystem::path temporary = path;
    temporary += ".part";
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return kCannotWrite;
        for (const CPracticeDeal& deal : deals)
            out << deal.m_dealNumber << "\r\n";
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return kCannotWrite;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return kCannotWrite;
    }
    return 0;
}
