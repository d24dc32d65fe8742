// The texts of the check's report.

#include "tools/chartcheck/ChartCheck.h"

#include "flowcharts/frame/ChartHalves.h"
#include "model/Call.h"

#include <iomanip>
#include <ostream>

namespace {

// Indexed by m_seat and m_dealer, so the order has to follow the numbering of the seats.
const char* const kSeats[] = {"North", "East", "South", "West"};

std::string VulnerabilityText(const CFixedLenVecPartnership2<bool>& vulnerable)
{
    // The double case stands first because each of the single tests below would also hold for it.
    if (vulnerable[NORTH_SOUTH] && vulnerable[EAST_WEST])
        return "both vulnerable";
    if (vulnerable[NORTH_SOUTH])
        return "N-S vulnerable";
    if (vulnerable[EAST_WEST])
        return "E-W vulnerable";
    return "none vulnerable";
}

// Writes one example in two lines, the call with its reason and then the deal. Path examples,
// exceptions and table refusals share it.
void WriteExample(std::ostream& out, const TCallExample& example)
{
    out << "      " << kSeats[example.m_seat] << ' ' << example.m_hand << " bids " << CallText(example.m_call)
        << " after \"" << example.m_auction << "\": " << example.m_why << '\n'
        << "        deal " << example.m_dealNumber << ", " << kSeats[example.m_dealer] << " deals, "
        << VulnerabilityText(example.m_vulnerable) << ": " << example.m_deal << '\n';
}

void WriteChart(std::ostream& out, const std::string& name, const TChartTally& tally)
{
    out << '\n' << name << ": " << tally.m_calls << " calls, " << tally.m_outside << " outside their reading, "
        << tally.m_unread << " unread, " << tally.m_failures << " exceptions\n";
    // The key is the path of answers through the chart and the value the tally of the leaf
    // reached, so two paths to one leaf name get a line each.
    for (const auto& [path, leaf] : tally.m_paths) {
        // std::setw holds for the next item only, while std::left lasts until std::right restores
        // it for the two counts. A "-" fills an empty leaf or path so that the columns stay in
        // place, and a longer name pushes them right without being cut.
        out << "  " << std::left << std::setw(20) << (leaf.m_leaf.empty() ? "-" : leaf.m_leaf) << ' '
            << std::setw(16) << (path.empty() ? "-" : path) << std::right << std::setw(10) << leaf.m_calls
            << std::setw(10) << leaf.m_outside << '\n';
        for (const TCallExample& example : leaf.m_examples)
            WriteExample(out, example);
    }
    if (!tally.m_failureExamples.empty())
        out << "  exceptions:\n";
    for (const TCallExample& example : tally.m_failureExamples)
        WriteExample(out, example);
}

} // namespace

// An empty chart name asks for the whole report. Otherwise the tallies and the verdict are those
// of the named chart, while the head still counts all deals and calls.
void WriteChartCheckReport(std::ostream& out, const TChartCheckReport& report, const std::string& chart)
{
    const TChartCheckOptions& options = report.m_options;
    out << "chartcheck: " << report.m_deals << " deals from seed " << options.m_seed << ", " << report.m_calls
        << " calls; North-South " << options.m_systems[NORTH_SOUTH] << ", East-West "
        << options.m_systems[EAST_WEST] << ", riskiness " << options.m_riskiness << '\n';
    // Side 0 prints as "ns", 1 as "ew" and any other value as "both", the numbers ReadOptions
    // gives the --set prefixes.
    for (const TChartCheckOptions::TSlot& slot : options.m_slots)
        out << "  " << (slot.m_side == 0 ? "ns" : slot.m_side == 1 ? "ew" : "both") << ' ' << slot.m_slot << '='
            << slot.m_value << '\n';
    out << "per chart, then per path: leaf, path, calls, outside their reading\n";
    for (const auto& [name, tally] : report.m_charts)
        if (chart.empty() || name == chart)
            WriteChart(out, name, tally);
    // Refusals of the table are kept apart from the chart tallies, so a report limited to one
    // chart leaves them out.
    if (chart.empty() && !report.m_tableRefusals.empty()) {
        out << "\nthe table refused " << report.m_tableRefusals.size() << " times:\n";
        for (const TCallExample& example : report.m_tableRefusals)
            WriteExample(out, example);
    }
    // The same choice of mFaults as for the exit code in main, which keeps the last line and the
    // exit code in agreement.
    const long faults = chart.empty() ? report.mFaults() : report.mFaults(chart);
    out << '\n' << (faults == 0 ? "clean" : std::to_string(faults) + " faults") << '\n';
}

// Walks the chart's tree by the letters of the path. With "yn" the root goes to its m_yes row,
// that row to its m_no row, and a leaf must stand there. An unknown chart, or a path too short or
// too long for the tree, gives "?".
std::string LeafOfPath(const std::string& chart, const std::string& path)
{
    const CTreeView* tree = FindChartTree(chart);
    std::string prefix;
    std::size_t letter = 0;
    // Each link hands the rest of the path to the linked chart's tree; a
    // tree is acyclic, so the walk ends within the path's letters and the
    // links' number of trees.
    for (int trees = 0; tree != nullptr && trees < 64; ++trees) {
        int row = tree->mRootRow();
        for (;;) {
            const TNodeInfo& node = tree->mNodes()[row];
            // Letters left over at a leaf mean that the path does not fit this tree.
            if (node.m_kind == ENodeKind::kLeaf)
                return letter == path.size() ? prefix + std::string(node.m_name) : "?";
            if (node.m_kind == ENodeKind::kLink) {
                // A link named A to chart B that ends at leaf C reads "A>B:C", and further links
                // add to the prefix in the same way.
                prefix += std::string(node.m_name) + ">" + std::string(node.m_linkTarget) + ":";
                // The position in the path is kept, so the linked tree goes on with the next
                // letter from its own root. If the walk ends here instead, the last ":" is cut off
                // and "A>B" remains.
                tree = FindChartTree(node.m_linkTarget);
                // A linked chart not on the frame ends the walk.
                if (tree == nullptr)
                    return letter == path.size() ? prefix.substr(0, prefix.size() - 1) : "?";
                break;
            }
            if (letter == path.size())
                return "?";
            const char answer = path[letter++];
            // Any letter other than 'y' counts as a no.
            row = answer == 'y' ? node.m_yes : node.m_no;
        }
    }
    return "?";
}

std::string HandText(const CHand& hand)
{
    static const char kRanks[] = "AKQJT98765432";
    std::string text;
    for (TSuit s = SPADES; s >= CLUBS; --s) {
        if (s != SPADES)
            text += '.';
        if (hand.m_holdings[s] == 0)
            text += '-';
        // Tests the bits from ACE downwards, so the ranks come out high to low: a holding of ACE
        // and ACE >> 2 gives "AQ".
        for (int rank = 0; rank < 13; ++rank)
            if (hand.m_holdings[s] & (ACE >> rank))
                text += kRanks[rank];
    }
    return text;
}

// The hands run from North to West whoever deals, which is why WriteExample names the dealer
// separately.
std::string DealText(const CDeal& deal)
{
    std::string text = "N:";
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        if (seat != NORTH)
            text += ' ';
        text += HandText(deal.mHand(seat));
    }
    return text;
}

std::string CallText(TCall call)
{
    // Pass, double and redouble have no level or strain and must be sorted out before the bid
    // macros are used.
    if (call == PASS)
        return "P";
    if (call == DOUBLE)
        return "X";
    if (call == REDOUBLE)
        return "XX";
    static const char* const kStrains[] = {"C", "D", "H", "S", "NT"};
    // The strain indexes kStrains, so level 3 with strain 4 gives "3NT".
    return std::to_string(BID_LEVEL(call)) + kStrains[BID_STRAIN(call)];
}
