// flowtree: the registered flowcharts' trees as text.
//
//   flowtree              <short name> <title> <nodes> <decisions> <leaves> <links> <unreachable>
//                         one tab-separated line per chart, in list order
//   flowtree <short name> the chart's node listing (CTreeView::mListing)
//
// A chart that is not built on the frame is listed without counts. An
// unknown short name is reported on standard error with exit code 1.

#include "bidding/ComputeChart.h"
#include "flowcharts/frame/ChartHalves.h"

#include <iostream>
#include <string>

namespace {

int ListCharts()
{
    for (const auto& [shortName, title] : CComputeChart::mListCharts()) {
        std::cout << shortName << '\t' << title;
        if (const CTreeView* tree = FindChartTree(shortName)) {
            std::cout << '\t' << tree->mSize() << '\t' << tree->mCount(ENodeKind::kDecision) << '\t'
                      << tree->mCount(ENodeKind::kLeaf) << '\t' << tree->mCount(ENodeKind::kLink) << '\t'
                      << tree->mUnreachable().size();
        }
        std::cout << '\n';
    }
    return 0;
}

int ListNodes(const std::string& shortName)
{
    const CTreeView* tree = FindChartTree(shortName);
    if (tree == nullptr) {
        std::cerr << "flowtree: no flowchart \"" << shortName << "\"\n";
        return 1;
    }
    std::cout << tree->mListing();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 1)
        return ListCharts();
    if (argc == 2)
        return ListNodes(argv[1]);
    std::cerr << "usage: flowtree [short name]\n";
    return 2;
}
