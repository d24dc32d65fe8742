// chartcheck: does every call the engine makes agree with the engine's own
// reading of it? Bids random deals through the registered charts and
// reports, per chart and per path, the calls chosen for hands their reading
// excludes and whatever a chart threw.
//
//   chartcheck [--deals N] [--seed S] [--ns SYSTEM] [--ew SYSTEM]
//              [--riskiness R] [--set [ns:|ew:]SLOT=VALUE]... [--chart NAME]
//              [--examples K]
//
// Exit code 0 when the charts reported are clean, 1 when a call lies outside
// its reading or something threw, 2 for a wrong command line.

#include "bidding/ComputeChart.h"
#include "model/UtString.h"
#include "tools/chartcheck/ChartCheck.h"

#include <charconv>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: chartcheck [options]\n"
    "  --deals N             deals to bid (default 10000)\n"
    "  --seed S              seed of the deals (default 1)\n"
    "  --ns SYSTEM           BIDDING_SYSTEM of North-South (default SAYC)\n"
    "  --ew SYSTEM           BIDDING_SYSTEM of East-West (default SAYC)\n"
    "                        STANDARD_AMERICAN, TWO_OVER_ONE, ACOL, MOSCITO, LA_MAJEURE,\n"
    "                        PRECISION, SAYC, FORUM_D\n"
    "  --riskiness R         opening, preempting and overcalling riskiness, -2..2 (default 0)\n"
    "  --set [ns:|ew:]SLOT=VALUE   a convention slot after the system, for one side or both\n"
    "                        (--set ew:TWO_LEVEL_OPENINGS=BENJAMIN)\n"
    "  --chart NAME          report only that chart (Opening, RespSuit ...)\n"
    "  --examples K          examples kept per path (default 3)\n"
    "exit code: 0 clean, 1 calls outside their reading or exceptions, 2 wrong command line\n";

template <class T>
std::optional<T> Number(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// Reads the options; an error text on a wrong command line.
std::optional<std::string> ReadOptions(int argc, char** argv, TChartCheckOptions& options, std::string& chart)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h")
            return std::string();
        if (i + 1 >= argc)
            return "missing value after " + std::string(option);
        const std::string_view value = argv[++i];
        if (option == "--deals") {
            const auto deals = Number<long>(value);
            if (!deals || *deals < 0)
                return "--deals wants a number of deals, not \"" + std::string(value) + "\"";
            options.m_deals = *deals;
        } else if (option == "--seed") {
            const auto seed = Number<std::uint64_t>(value);
            if (!seed)
                return "--seed wants a whole number, not \"" + std::string(value) + "\"";
            options.m_seed = *seed;
        } else if (option == "--ns" || option == "--ew") {
            options.m_systems[option == "--ns" ? NORTH_SOUTH : EAST_WEST] = Upper(value);
        } else if (option == "--riskiness") {
            const auto riskiness = Number<int>(value);
            if (!riskiness || *riskiness < -2 || *riskiness > 2)
                return "--riskiness wants -2 .. 2, not \"" + std::string(value) + "\"";
            options.m_riskiness = *riskiness;
        } else if (option == "--set") {
            TChartCheckOptions::TSlot slot;
            std::string_view rest = value;
            if (CUt::mStartsWithNoCase(rest, "ns:") || CUt::mStartsWithNoCase(rest, "ew:")) {
                slot.m_side = CUt::mStartsWithNoCase(rest, "ns:") ? 0 : 1;
                rest.remove_prefix(3);
            }
            const std::size_t equals = rest.find('=');
            if (equals == std::string_view::npos)
                return "--set wants SLOT=VALUE, not \"" + std::string(value) + "\"";
            slot.m_slot = Upper(rest.substr(0, equals));
            slot.m_value = Upper(rest.substr(equals + 1));
            options.m_slots.push_back(slot);
        } else if (option == "--chart") {
            chart = value;
            if (CComputeChart::mFindChart(chart) == nullptr)
                return "no chart \"" + chart + "\" is built";
        } else if (option == "--examples") {
            const auto examples = Number<int>(value);
            if (!examples || *examples < 0)
                return "--examples wants a number, not \"" + std::string(value) + "\"";
            options.m_examples = *examples;
        } else {
            return "unknown option " + std::string(option);
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        TChartCheckOptions options;
        std::string chart;
        if (const auto error = ReadOptions(argc, argv, options, chart)) {
            if (error->empty()) {
                std::cout << kUsage;
                return 0;
            }
            std::cerr << "chartcheck: " << *error << '\n' << kUsage;
            return 2;
        }
        TChartCheckReport report;
        try {
            report = CChartCheck(options).mRun();
        } catch (const std::invalid_argument& e) {
            std::cerr << "chartcheck: " << e.what() << '\n';
            return 2;
        }
        WriteChartCheckReport(std::cout, report, chart);
        return (chart.empty() ? report.mFaults() : report.mFaults(chart)) == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "chartcheck: " << e.what() << '\n';
        return 1;
    }
}
