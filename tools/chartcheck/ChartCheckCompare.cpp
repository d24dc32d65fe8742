// Two call logs of one seed side by side: the calls a change of the engine
// changed.

#include "tools/chartcheck/ChartCheck.h"

#include <algorithm>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace {

// In the order of the letters "NESW", so the position ReadDeal finds for the dealer is also an
// index here.
const char* const kSeats[] = {"North", "East", "South", "West"};

// One line of a call log taken apart; the tokens keep chart, leaf and mark, so that CallOf and
// MakerOf can split them later.
struct TLoggedDeal {
    int m_dealer = 0;
    std::string m_deal;                // PBN, North first
    std::vector<std::string> m_calls;  // "1H=Opening/Major1"
};

// The next deal of a log (comment lines skipped); false at its end.
bool ReadDeal(std::istream& in, long& lineNumber, long& number, TLoggedDeal& deal)
{
    std::string line;
    while (std::getline(in, line)) {
        // Skipped lines count too, so the number in an error message is the line's place in the
        // log.
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string numberText, dealer, tokens;
        std::getline(fields, numberText, '\t');
        std::getline(fields, dealer, '\t');
        std::getline(fields, deal.m_deal, '\t');
        std::getline(fields, tokens);
        const std::size_t seat = std::string("NESW").find(dealer);
        try {
            // std::stol throws on text without a number or one too large; both end as -1 and are
            // rejected below together with negative numbers.
            number = std::stol(numberText);
        } catch (const std::exception&) {
            number = -1;
        }
        // The length test is needed because find also succeeds for an empty dealer and for "NE".
        // The "N:" test lets HandOf cut off two characters unchecked.
        if (number < 0 || dealer.size() != 1 || seat == std::string::npos || deal.m_deal.rfind("N:", 0) != 0)
            throw std::runtime_error("line " + std::to_string(lineNumber) + " is no deal of a call log");
        deal.m_dealer = static_cast<int>(seat);
        // The caller reuses one deal for the whole log, so the previous line's calls must go
        // first.
        deal.m_calls.clear();
        std::istringstream calls(tokens);
        for (std::string call; calls >> call;)
            deal.m_calls.push_back(call);
        return true;
    }
    return false;
}

// A token without '=' comes back whole, which lets "(none)" pass through unchanged.
std::string CallOf(const std::string& token)
{
    return token.substr(0, token.find('='));
}

// The mark stays attached: "1H=Opening/Major1!" gives "Opening/Major1!", so calls inside and
// outside their reading are counted apart.
std::string MakerOf(const std::string& token)
{
    const std::size_t equals = token.find('=');
    return equals == std::string::npos ? "-" : token.substr(equals + 1);
}

// The hand of a seat in "N:h h h h".
std::string HandOf(const std::string& deal, int seat)
{
    std::istringstream hands(deal.substr(2));
    std::string hand;
    // North's hand comes first, so the seat is the number of hands to read past: for South (2) the
    // third word is kept.
    for (int s = 0; s <= seat; ++s)
        hands >> hand;
    return hand;
}

} // namespace

long CompareCallLogs(std::istream& before, std::istream& after, std::ostream& out)
{
    std::map<long, TLoggedDeal> old;
    long lineNumber = 0;
    long number = 0;
    // The earlier log is held whole, by deal number, while the later one is read deal by deal. If
    // a number occurs twice in the earlier log, its last line counts.
    for (TLoggedDeal deal; ReadDeal(before, lineNumber, number, deal);)
        old[number] = deal;

    std::map<std::string, long> byLeaves;
    long compared = 0;
    long changed = 0;
    lineNumber = 0;
    for (TLoggedDeal deal; ReadDeal(after, lineNumber, number, deal);) {
        const auto at = old.find(number);
        // Deals found in just one of the logs are passed over, so runs of different length can be
        // compared over the deals they share.
        if (at == old.end())
            continue;
        const TLoggedDeal& was = at->second;
        if (was.m_deal != deal.m_deal || was.m_dealer != deal.m_dealer)
            throw std::runtime_error("deal " + std::to_string(number) + " differs between the logs: not one seed");
        ++compared;
        const std::size_t common = std::min(was.m_calls.size(), deal.m_calls.size());
        std::size_t k = 0;
        // Compares the calls alone: the same call made by another chart or leaf is no change. The
        // search stops at the first difference, since later calls answer different auctions.
        while (k < common && CallOf(was.m_calls[k]) == CallOf(deal.m_calls[k]))
            ++k;
        if (k == was.m_calls.size() && k == deal.m_calls.size())
            continue;
        ++changed;
        // One auction may simply end before the other; the missing call then shows as "(none)"
        // with "-" as its maker.
        const std::string oldCall = k < was.m_calls.size() ? was.m_calls[k] : "(none)";
        const std::string newCall = k < deal.m_calls.size() ? deal.m_calls[k] : "(none)";
        std::string auction;
        for (std::size_t i = 0; i < k; ++i)
            auction += (i == 0 ? "" : " ") + CallOf(deal.m_calls[i]);
        // The first k calls are the same in both logs, so the seat holds for both. With West (3)
        // dealing and two calls in common, (3 + 2) % 4 = 1, East.
        const int seat = static_cast<int>((deal.m_dealer + k) % 4);
        out << "deal " << number << ", " << kSeats[seat] << ' ' << HandOf(deal.m_deal, seat) << " after \""
            << auction << "\": " << CallOf(oldCall) << " (" << MakerOf(oldCall) << ") -> " << CallOf(newCall) << " ("
            << MakerOf(newCall) << ")\n";
        ++byLeaves[MakerOf(oldCall) + " -> " + MakerOf(newCall)];
    }

    out << '\n' << changed << " of " << compared << " deals bid differently";
    if (!byLeaves.empty())
        out << "; the first changed call by the leaves before and after ('!' outside its reading):";
    out << '\n';
    std::vector<std::pair<long, std::string>> counts;
    for (const auto& [leaves, count] : byLeaves)
        counts.emplace_back(count, leaves);
    // Most frequent first; the map delivered the pairs of leaves alphabetically, and the stable
    // sort keeps that order among equal counts, so the output is reproducible.
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [count, leaves] : counts)
        out << "  " << count << "  " << leaves << '\n';
    return changed;
}
