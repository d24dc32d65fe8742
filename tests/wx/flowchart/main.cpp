// The flowchart browser on the desktop back-end, over the drawings the
// build generated: the boxes of every drawing, measured in the window's own
// font, never overlap; and the flowchart window on the responses to 1NT
// with a replayed path is saved as flowchart.png, then walked with Enter to
// the path's end.
//
//   wx_flowchart_smoke <pictures folder> <program folder>
//
// Exits with 1 when boxes overlap, a drawing is missing, or the window did
// not show or end as it should.

#include "app/BiddingFlowchartDlg.h"
#include "bidding/ComputeChart.h"
#include "flowcharts/frame/ChartHalves.h"
#include "platform/wx/WxProgram.h"
#include "tests/wx/WaitFor.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int kPollMs = 100;
constexpr int kPatienceMs = 15000;

int g_failures = 0;

void Fail(const std::string& what)
{
    std::fprintf(stderr, "wx flowchart smoke: %s\n", what.c_str());
    ++g_failures;
}

void WhenReady(std::function<bool()> ready, std::function<void()> step, int waited = 0)
{
    if (waited >= kPatienceMs || ready()) {
        step();
        return;
    }
    CWx::mRunLater(kPollMs, [ready, step, waited] { WhenReady(ready, step, waited + kPollMs); });
}

// Every drawing's boxes as the window draws them, pairwise apart.
void CheckNoOverlaps(CFlowchartScreen screen, CCanvas& canvas)
{
    CBiddingFlowchartDlg::mSelectBoxFont(canvas);
    for (int n = 0; n < screen.mCount(); ++n) {
        screen.mSetStartLocation(n);
        const std::string name = screen.mGetLocation().name;
        std::vector<TRect> boxes;
        for (const TFlowchartNode& node : screen.mGetNodes())
            if (node.isBox)
                boxes.push_back(CBiddingFlowchartDlg::mBoxRect(canvas, node, node.x * 3, node.y * 12));
        if (boxes.size() < 2) {
            Fail(name + ": the drawing was not read");
            continue;
        }
        std::sort(boxes.begin(), boxes.end(), [](const TRect& a, const TRect& b) { return a.left < b.left; });
        int overlaps = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size() && boxes[j].left < boxes[i].right; ++j)
                if (boxes[j].top < boxes[i].bottom && boxes[i].top < boxes[j].bottom)
                    ++overlaps;
        if (overlaps > 0)
            Fail(name + ": " + std::to_string(overlaps) + " pairs of boxes overlap");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wx_flowchart_smoke <pictures folder> <program folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[2];
    std::filesystem::create_directories(folder);
    int toolkitArgc = 1;
    const int code = CWx::mRunProgram(toolkitArgc, argv, [&](CWxBackend&) {
        CFlowchartScreen screen(program / "Flowcharts", CComputeChart::mListCharts());
        if (!CWx::mSavePaintedImage({8, 8}, [&](CCanvas& canvas) { CheckNoOverlaps(screen, canvas); },
                                    (folder / "flowchart_measure.png").string()))
            Fail("no canvas to measure on");

        // The responses to 1NT, with the walk that answers no at every box.
        const int chart = screen.mFindFlowchart("RespNT");
        const CTreeView* tree = FindChartTree("RespNT");
        if (chart < 0 || tree == nullptr) {
            Fail("no RespNT");
            return false;
        }
        std::string path;
        for (int row = tree->mRootRow(); tree->mNodes()[row].m_kind == ENodeKind::kDecision;
             row = tree->mNodes()[row].m_no)
            path += 'n';
        screen.mStartNewPath(chart, path);
        screen.mSetStartLocation(chart);
        CBiddingFlowchartDlg window(screen, TNotrumpRanges{});
        const std::filesystem::path picture = folder / "flowchart.png";
        smoke::WhenOnScreen("wx flowchart smoke", [&window] { return &window; }, "the flowchart window",
                            [&window, picture](bool shown) {
            if (!shown)
                Fail("the flowchart window never showed");
            auto saved = std::make_shared<bool>(false);
            WhenReady([&window, picture, saved] {
                std::error_code error;
                return *saved = CWx::mSaveWindowImage(window, picture.string())
                                && std::filesystem::file_size(picture, error) >= 500 && !error;
            }, [&window, saved] {
                if (!*saved)
                    Fail("no picture of the flowchart window");
                for (int i = 0; i < 1000 && !window.mIsEnded(); ++i)
                    window.mUserEnter();
                if (!window.mIsEnded())
                    window.mEndDialog(-2);
            });
        });
        const int result = window.mDoModal();
        if (result != IDOK)
            Fail("the window ended with " + std::to_string(result) + " instead of OK at the path's end");
        return false; // all done: no event loop to run afterwards
    });
    if (code != 0)
        Fail("the program ended with " + std::to_string(code));
    return g_failures == 0 ? 0 : 1;
}
