// Paints the table as DRAV's view does, with the desktop back-end's fonts
// and the pictures of the program folder, and saves each picture as a PNG
// file: the opening screen, an auction and a trick, at 800 x 600 and
// 1280 x 1024, with the newspaper faces (text) and the regular cards; and
// every hand face up with the regular, small and Easy-to-Read cards.
//
//   wx_table_smoke <pictures folder> <program folder>
//
// Exits with 1 when a picture could not be painted or saved.

#include "display/TableDisplay.h"
#include "platform/SettingsStore.h"
#include "platform/wx/WxProgram.h"
#include "settings/GuiSettings.h"
#include "tests/support/TableScenes.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

int g_failures = 0;

// The view's painting: the table's colour, then the opening screen or the
// table in the view's order.
void Paint(CCanvas& canvas, CTableDisplay& display, CGuiSettings& gui, bool opening)
{
    const TSize size = canvas.mSize();
    canvas.mFillRect({0, 0, size.cx, size.cy}, static_cast<TColor>(gui.m_TableColor));
    if (opening) {
        display.mDrawOpeningScreen(canvas, gui);
        return;
    }
    const int phase = display.mScene().m_phase;
    display.mDrawInfoPanel(canvas, gui);
    display.mDrawDealHeader(canvas, gui);
    display.mDrawHands(canvas, gui, CTableDisplay::kHandsNow);
    if (phase == 7)
        display.mDrawTrick(canvas, gui);
    if (phase == 6 || phase == 7)
        display.mDrawTurnIndicator(canvas, gui);
}

void Shoot(const std::filesystem::path& file, TSize size, CTableDisplay& display, CGuiSettings& gui, bool opening)
{
    const bool saved =
        CWx::mSavePaintedImage(size, [&](CCanvas& canvas) { Paint(canvas, display, gui, opening); }, file.string());
    std::error_code error;
    if (!saved || std::filesystem::file_size(file, error) < 2000 || error) {
        std::fprintf(stderr, "wx table smoke: no picture %s\n", file.c_str());
        ++g_failures;
    }
}

void PaintAll(const std::filesystem::path& folder, const std::filesystem::path& program,
              const std::filesystem::path& storeFile)
{
    CSettingsStore store(storeFile);
    CGuiSettings gui(store, {1280, 1024, 1280, 1000}, program);
    gui.m_SaveOptionsOnExit = false;
    gui.m_ProfPictIndex[WEST] = 3;
    gui.m_ProfPictIndex[EAST] = 9;
    for (const TSize size : {TSize{800, 600}, TSize{1280, 1024}}) {
        const std::string tag = std::to_string(size.cx) + "x" + std::to_string(size.cy);
        CTableDisplay display;
        gui.m_ClientRect = {0, 0, size.cx, size.cy};
        display.mLayout(0, 0, size.cx, size.cy, gui);
        Shoot(folder / ("table_" + tag + "_opening.png"), size, display, gui, true);
        for (const int faces : {0, 1}) {
            gui.m_CardFaces = faces;
            display.mRequestCardReload();
            display.mLayout(0, 0, size.cx, size.cy, gui);
            const std::string kind = faces == 0 ? "_text" : "_cards";
            // The auction: only South's hand is seen.
            display.mSetScene(test::AuctionScene());
            display.mSetSuitOrder(true);
            gui.m_handShown = {};
            gui.m_handShown[SOUTH] = true;
            Shoot(folder / ("table_" + tag + kind + "_auction.png"), size, display, gui, false);
            // The play: declarer and dummy face up, trumps first.
            const TTableScene play = test::PlayScene();
            display.mSetScene(play);
            display.mSetSuitOrder(false, play.m_table.m_contractBid);
            gui.m_handShown[NORTH] = true;
            Shoot(folder / ("table_" + tag + kind + "_trick.png"), size, display, gui, false);
        }
        // Every hand face up, in each set of cards: the four hands keep
        // apart and every corner index shows.
        for (const int faces : {1, 5, 6}) {
            gui.m_CardFaces = faces;
            display.mRequestCardReload();
            display.mLayout(0, 0, size.cx, size.cy, gui);
            const TTableScene play = test::PlayScene();
            display.mSetScene(play);
            display.mSetSuitOrder(false, play.m_table.m_contractBid);
            for (TPlayer seat = NORTH; seat <= WEST; ++seat)
                gui.m_handShown[seat] = true;
            Shoot(folder / ("table_" + tag + "_faces" + std::to_string(faces) + "_all_hands.png"), size, display, gui,
                  false);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wx_table_smoke <pictures folder> <program folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[2];
    std::filesystem::create_directories(folder);
    const std::filesystem::path storeFile = folder / "wx_table_smoke.ini";
    std::filesystem::remove(storeFile);
    const int code = CWx::mRunProgram(argc, argv, [&](CWxBackend&) {
        try {
            PaintAll(folder, program, storeFile);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "wx table smoke: %s\n", e.what());
            ++g_failures;
        }
        return false;
    });
    if (code != 0)
        std::fprintf(stderr, "wx table smoke: the program ended with %d\n", code);
    return g_failures == 0 ? 0 : 1;
}
