// chartcheck: does every call the engine makes agree with the engine's own
// reading of it? Bids random deals through the registered charts and
// reports, per chart and per path, the calls chosen for hands their reading
// excludes and whatever a chart threw.
//
//   chartcheck [--deals N] [--seed S] [--ns SYSTEM] [--ew SYSTEM]
//              [--riskiness R] [--set [ns:|ew:]SLOT=VALUE]... [--chart NAME]
//              [--examples K] [--profile NAME]... [--calls FILE]
//   chartcheck --compare BEFORE AFTER
//
// Exit code 0 when the charts reported are clean, 1 when a call lies outside
// its reading or something threw, 2 for a wrong command line. With
// --compare: 0 when the two call logs bid every deal alike, 1 when a call
// changed, 2 for a log that cannot be read.

#include "bidding/ComputeChart.h"
#include "model/UtString.h"
#include "tools/chartcheck/ChartCheck.h"
#include "tools/NumberArgument.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Goes to standard output for --help and to the error stream after a wrong command line. The
// defaults named here are plain text, while the values used come from TChartCheckOptions, so both
// have to change together.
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
    "  --profile NAME        switch on what a chart needs to be reached, after --ns, --ew and\n"
    "                        before the --set options: Inverted, Leben, Cappelle, Support,\n"
    "                        LOpening, FOpening (repeatable)\n"
    "  --calls FILE          write every deal's calls to FILE, one line a deal\n"
    "  --compare BEFORE AFTER   the first changed call of every deal two call logs of one\n"
    "                        seed bid differently, and their count by leaf\n"
    "exit code: 0 clean, 1 calls outside their reading or exceptions, 2 wrong command line;\n"
    "with --compare: 0 the same calls, 1 calls changed, 2 a log unreadable\n";

// Changes a to z only and leaves other bytes alone, whatever the locale. System names, slots and
// slot values may thus be typed in either case.
std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// Reads the options; an error text on a wrong command line.
struct TCommandLine {
    // While the options are read, m_slots holds just the --set slots; main puts those of the
    // profiles before them.
    TChartCheckOptions m_options;
    // Empty means that all charts are reported.
    std::string m_chart;
    // Names already checked by ReadOptions, in the order given, which is the order main applies
    // them in.
    std::vector<std::string> m_profiles;
    // The file for the call log, or empty for none.
    std::string m_calls;
    std::vector<std::string> m_compare;  // BEFORE, AFTER
};

// Returns no value on success, an empty text when help is asked for, and otherwise the message to
// print. Options read before an error have already been stored in line. A repeated single-valued
// option overwrites the earlier one, while --set and --profile add up.
std::optional<std::string> ReadOptions(int argc, char** argv, TCommandLine& line)
{
    TChartCheckOptions& options = line.m_options;
    std::string& chart = line.m_chart;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Tested before the check for a value, since help is the one option that takes none.
        if (option == "--help" || option == "-h")
            return std::string();
        if (i + 1 >= argc)
            return "missing value after " + std::string(option);
        if (option == "--compare") {
            if (i + 2 >= argc)
                return "--compare wants two call logs";
            line.m_compare = {argv[i + 1], argv[i + 2]};
            // Leaves i on the second log, and the loop's own step moves past it. Later options are
            // still read and can still be wrong.
            i += 2;
            continue;
        }
        const std::string_view value = argv[++i];
        if (option == "--deals") {
            // Zero deals pass. The number comes back empty when the text is not one, so that has
            // to be tested before it is read.
            const auto deals = NumberArgument<long>(value);
            if (!deals || *deals < 0)
                return "--deals wants a number of deals, not \"" + std::string(value) + "\"";
            options.m_deals = *deals;
        } else if (option == "--seed") {
            const auto seed = NumberArgument<std::uint64_t>(value);
            if (!seed)
                return "--seed wants a whole number, not \"" + std::string(value) + "\"";
            options.m_seed = *seed;
        } else if (option == "--ns" || option == "--ew") {
            // The name is only put in upper case here and not checked against the known systems.
            options.m_systems[option == "--ns" ? NORTH_SOUTH : EAST_WEST] = Upper(value);
        } else if (option == "--riskiness") {
            const auto riskiness = NumberArgument<int>(value);
            if (!riskiness || *riskiness < -2 || *riskiness > 2)
                return "--riskiness wants -2 .. 2, not \"" + std::string(value) + "\"";
            options.m_riskiness = *riskiness;
        } else if (option == "--set") {
            TChartCheckOptions::TSlot slot;
            std::string_view rest = value;
            // Without a prefix m_side keeps the default of TSlot. With
            // "ew:TWO_LEVEL_OPENINGS=BENJAMIN" the side becomes 1, and the three letters of the
            // prefix are removed before the slot name is split off.
            if (CUt::mStartsWithNoCase(rest, "ns:") || CUt::mStartsWithNoCase(rest, "ew:")) {
                slot.m_side = CUt::mStartsWithNoCase(rest, "ns:") ? 0 : 1;
                rest.remove_prefix(3);
            }
            // The first '=' divides slot and value, so a value may hold another one.
            const std::size_t equals = rest.find('=');
            if (equals == std::string_view::npos)
                return "--set wants SLOT=VALUE, not \"" + std::string(value) + "\"";
            slot.m_slot = Upper(rest.substr(0, equals));
            slot.m_value = Upper(rest.substr(equals + 1));
            options.m_slots.push_back(slot);
        } else if (option == "--chart") {
            chart = value;
            // The name is looked up as typed, without Upper, and refused here so that a misspelt
            // chart does not end in an empty report without faults.
            if (CComputeChart::mFindChart(chart) == nullptr)
                return "no chart \"" + chart + "\" is built";
        } else if (option == "--profile") {
            // Applied to a throwaway set of options just to learn whether the name exists. The
            // real application waits for main, because --ns or --ew may still follow on the
            // command line.
            TChartCheckOptions probe;
            if (!ApplyChartCheckProfile(probe, std::string(value)))
                return "no profile \"" + std::string(value) + "\"";
            line.m_profiles.emplace_back(value);
        } else if (option == "--calls") {
            line.m_calls = value;
        } else if (option == "--examples") {
            const auto examples = NumberArgument<int>(value);
            if (!examples || *examples < 0)
                return "--examples wants a number, not \"" + std::string(value) + "\"";
            options.m_examples = *examples;
        } else {
            return "unknown option " + std::string(option);
        }
    }
    return std::nullopt;
}

// Compares two call logs; the exit code of --compare.
int Compare(const std::vector<std::string>& logs)
{
    // Relies on ReadOptions having stored exactly two names.
    std::ifstream before(logs[0]);
    std::ifstream after(logs[1]);
    // Both files are tested before the comparison starts, so nothing has reached standard output
    // when one cannot be opened.
    for (int i = 0; i < 2; ++i)
        if (!(i == 0 ? before : after)) {
            std::cerr << "chartcheck: cannot read " << logs[i] << '\n';
            return 2;
        }
    try {
        // No difference gives 0 and any number of them 1. A log that opens but makes the
        // comparison throw is caught below and gives 2, since the handler in main would turn it
        // into 1, the code for changed calls.
        return CompareCallLogs(before, after, std::cout) == 0 ? 0 : 1;
    } catch (const std::runtime_error& e) {
        std::cerr << "chartcheck: " << e.what() << '\n';
        return 2;
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        TCommandLine line;
        if (const auto error = ReadOptions(argc, argv, line)) {
            // An empty text is the request for help, not an error, and so ends with 0.
            if (error->empty()) {
                std::cout << kUsage;
                return 0;
            }
            std::cerr << "chartcheck: " << *error << '\n' << kUsage;
            return 2;
        }
        // A comparison bids no deals, so the other options have no effect beside it.
        if (!line.m_compare.empty())
            return Compare(line.m_compare);
        // The profiles come after the systems and before the --set slots,
        // which can then change what a profile set.
        TChartCheckOptions options = line.m_options;
        // Emptied so that the --set slots can be added again after the profiles. The order is then
        // the same whether --set stood before or after --profile on the command line.
        options.m_slots.clear();
        for (const std::string& profile : line.m_profiles)
            ApplyChartCheckProfile(options, profile);
        options.m_slots.insert(options.m_slots.end(), line.m_options.m_slots.begin(), line.m_options.m_slots.end());
        // The options keep a pointer to this stream, so it is declared outside the run and
        // outlives it.
        std::ofstream calls;
        if (!line.m_calls.empty()) {
            calls.open(line.m_calls);
            // Tested before the run, so that a path that cannot be written is reported before any
            // deal is bid.
            if (!calls) {
                std::cerr << "chartcheck: cannot write " << line.m_calls << '\n';
                return 2;
            }
            options.m_callLog = &calls;
        }
        TChartCheckReport report;
        try {
            report = CChartCheck(options).mRun();
        } catch (const std::invalid_argument& e) {
            // An invalid_argument from the check counts as a wrong command line and gives 2. Other
            // exceptions pass on to the outer handler and give 1.
            std::cerr << "chartcheck: " << e.what() << '\n';
            return 2;
        }
        // Flushing brings out write errors still hidden in the buffer, such as a full disk, before
        // the report is printed.
        if (calls.is_open() && !calls.flush()) {
            std::cerr << "chartcheck: cannot write " << line.m_calls << '\n';
            return 2;
        }
        WriteChartCheckReport(std::cout, report, line.m_chart);
        const std::string& chart = line.m_chart;
        return (chart.empty() ? report.mFaults() : report.mFaults(chart)) == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "chartcheck: " << e.what() << '\n';
        return 1;
    }
}
