// The flowchart browser's model on arbitrary bytes as a drawing file (for
// the chart and for the chart its link boxes continue in), then replays of
// paths, moves, answers and steps along the path: none may crash, hang or
// throw. The last 16 bytes, when there are that many, steer the walk.

#include "fuzz/FuzzSupport.h"
#include "practice/FlowchartScreen.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t steer = size >= 16 ? 16 : 0;
    const std::filesystem::path& folder = fuzz::ScratchFolder();
    fuzz::WriteFile(folder / "Opening.fv", bytes.substr(0, size - steer));
    fuzz::WriteFile(folder / "Stayman.fv", bytes.substr(0, size - steer));
    const TFlowchartCatalogue catalogue = {{"Opening", "Opening"}, {"Stayman", "Stayman"}};
    std::string path;
    for (std::size_t i = size - steer; i < size; ++i)
        path += (data[i] & 1) != 0 ? 'y' : 'n';
    try {
        CFlowchartScreen screen(folder, catalogue);
        screen.mStartNewPath(0, path);
        for (std::size_t i = size - steer; i < size; ++i) {
            switch (data[i] % 8) {
            case 0: screen.mMoveRight(); break;
            case 1: screen.mMoveLeft(); break;
            case 2: screen.mMoveDown(); break;
            case 3: screen.mMoveUp(); break;
            case 4: screen.mAnswerYes(); break;
            case 5: screen.mAnswerNo(); break;
            case 6: screen.mSetStartLocation(screen.mCurrentFlowchart()); break;
            default: screen.mStepAlongPath(); break;
            }
            const TFlowchartLocation location = screen.mGetLocation();
            (void)screen.mGetNodeAt(location.column, location.row);
            (void)screen.mGetCommentary();
        }
        (void)screen.mGetFlowchartTexts(1);
        std::string text(bytes.substr(0, std::min<std::size_t>(size, 64)));
        ExpandFlowchartText(text, TNotrumpRanges{});
    } catch (...) {
        fuzz::Require(false);
    }
    return 0;
}
