/*
 * Turns practice deals into text with one deal number per line, and back. Reading loads the whole
 * file before parsing it; writing builds the whole text before replacing the target. Only the
 * number survives a round trip: the deal type is filled in again.
 */
#include "deals/GeneratedDealsFile.h"

#include "platform/AsciiText.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

#include <sstream>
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
    // Zero doubles as "no number", so a line "0" is skipped like a blank one.
    return number && *number > 0 ? *number : 0;
}

void NGeneratedDeals::mParse(std::istream& in, std::vector<CPracticeDeal>& deals)
{
    std::string line;
    // getline strips only the LF, so "12\r\n" arrives as "12\r" and the number ends at the CR.
    while (std::getline(in, line)) {
        if (const int number = mLineNumber(line); number > 0)
            deals.push_back(mDeal(number));
    }
}

int NGeneratedDeals::mRead(const std::filesystem::path& path, std::vector<CPracticeDeal>& deals, std::string* why)
{
    std::string bytes;
    mode_t kind = 0;
    const NRegularFile::TRead read = NRegularFile::mRead(path, bytes, kMaxFileBytes, kind);
    if (read != NRegularFile::TRead::kRead) {
        if (why != nullptr)
            *why = NRegularFile::mWhyNotRead(read, kind, kMaxFileBytes);
        // Returning before the parse leaves the caller's deals as they were.
        return kCannotOpen;
    }
    std::istringstream in(std::move(bytes));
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
