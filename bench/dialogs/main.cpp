// Long lists through the dialog layer, as the user meets them:
//
//   DealsList/ppl/N   File > Open Deal File on a saved-deal file of N deals
//                     (copies of one saved deal): the file checked, the
//                     Deals List filled and shown, then cancelled.
//   DealsList/pbn/N   the same on a PBN file of N games.
//   DealsListKey/pbn/N  an arrow key in the Deals List of a PBN file of N
//                     games, the game it reaches put on the table.
//   DealsListMemory/pbn/N  the memory of File > Open Deal File on a PBN
//                     file of N games as an online club exports them (their
//                     players, auction and play; 109,290 games make some
//                     56 MB): what DRAV occupies more than before while the
//                     list is open (open_MB), at most (peak_MB) and once it
//                     is closed (closed_MB), beside the file's size (file_MB).
//   PbnList/N         the PBN reader listing the N games alone, and
//   PbnReadLast/N     reading the last game of them.
//   ListBoxLines/N    a thousand lines added to a list box that holds N
//                     lines, each scrolled into view and selected as the
//                     online chat does: the cost of a line at the end of a
//                     long chat against one at its start.
//
// On the desktop back-end where there is a screen (xvfb-run for a virtual
// one), else on the headless one, which shows the layer's own work alone.
// 4x the deals should cost at most 5x the time; an arrow key should cost
// the same whatever the length of the file; the list should hold well under
// four times the file's size and give it back when it closes.
//
// Memory of DealsListMemory/pbn/109290 (a file of 56 MB), desktop back-end
// under xvfb-run:
//   before the list held the file once: open 945 MB, peak 956 MB, closed 832 MB
//   now:                                 open 104 MB, peak 103 MB, closed 2 MB

#include "app/DealsListDlg.h"
#include "app/MainFrame.h"
#include "app/TolvaneApp.h"
#include "app/TolvaneDoc.h"
#include "deals/PPLDeal.h"
#include "platform/Memory.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/Notation.h"

#ifdef KELVARY_HAVE_WX
#include "platform/wx/WxProgram.h"
#endif

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path g_folder;
CTolvane15App* g_app = nullptr;
bool g_desktop = false;

constexpr const char* kDeals[] = {
    "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654",
    "N:AK32.KQ4.A65.K32 QJ9.T98.QJ9.QJT9 T87.AJ32.K32.A54 654.765.T874.876",
    "N:T987.654.32.AKQJ AKQJ.32.654.T987 32.AKQJ.T987.654 654.T987.AKQJ.32",
};

// The saved record of the first deal, dealt at DRAV's table and named;
// none when the table could not deal it.
const CPPLDeal* SavedDeal()
{
    static std::optional<CPPLDeal> saved;
    if (saved)
        return &*saved;
    CTolvane15Doc& doc = *g_app->mDoc();
    doc.m_pGameSettings->m_mode = 3;
    if (!doc.mCreateTableSupervisor())
        return nullptr;
    doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
    doc.mRunCommand(true);
    doc.m_command.m_deal = test::DealFromPbn(kDeals[0]);
    doc.m_command.m_seat = NORTH;
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.mRunCommand(true);
    CPPLDeal record = doc.m_dealRecord;
    record.m_Name = "Transfer";
    record.m_Description = "A transfer to hearts";
    saved = record;
    doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
    doc.mRunCommand(true);
    doc.m_pGuiSettings->m_dealFileMode = 4;
    doc.m_pGameSettings->m_mode = 2;
    doc.m_pGameSettings->m_dealSourceType = 0;
    return &*saved;
}

std::filesystem::path SavedDealFile(int deals)
{
    const auto path = g_folder / ("deals" + std::to_string(deals) + ".ppl");
    if (!std::filesystem::exists(path) && SavedDeal()->mAppendToPPL(path) == CPPLDeal::kDone) {
        const std::string record = SavedDeal()->mPPLRecordBytes();
        std::ofstream out(path, std::ios::binary | std::ios::app);
        for (int i = 1; i < deals; ++i)
            out << record;
    }
    return path;
}

// Boards 1..games of an event: the three deals in turn, each board's dealer
// and vulnerability as the board number gives them, played in 3NT by South.
std::filesystem::path PbnFile(int games)
{
    static constexpr const char* kDealers[] = {"N", "E", "S", "W"};
    static constexpr const char* kVulnerable[] = {"None", "NS", "EW", "All", "NS", "EW", "All", "None",
                                                   "EW", "All", "None", "NS", "All", "None", "NS", "EW"};
    const auto path = g_folder / ("games" + std::to_string(games) + ".pbn");
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        for (int board = 1; board <= games; ++board) {
            out << "[Event \"Club pairs\"]\n[Board \"" << board << "\"]\n[Dealer \"" << kDealers[(board - 1) % 4]
                << "\"]\n[Vulnerable \"" << kVulnerable[(board - 1) % 16] << "\"]\n[Deal \"" << kDeals[board % 3]
                << "\"]\n[Declarer \"S\"]\n[Contract \"3NT\"]\n[Result \"9\"]\n\n";
        }
    }
    return path;
}

// Boards 1..games as an online club exports them: the players, the
// auction and the play of the deal (3NT by North, six tricks), the
// vulnerability going round.
std::filesystem::path ClubPbnFile(int games)
{
    static constexpr const char* kVulnerable[] = {"None", "NS", "EW", "All"};
    const auto path = g_folder / ("club" + std::to_string(games) + ".pbn");
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        out << "% PBN 2.1\n% EXPORT\n\n";
        for (int board = 1; board <= games; ++board) {
            out << "[Event \"Online Teams\"]\n[Site \"Kelvary Club\"]\n[Date \"2026.01.17\"]\n[Board \"" << board
                << "\"]\n[West \"west" << board % 977 << "\"]\n[North \"north" << board % 983 << "\"]\n[East \"east"
                << board % 991 << "\"]\n[South \"south" << board % 997 << "\"]\n[Dealer \"N\"]\n[Vulnerable \""
                << kVulnerable[board % 4] << "\"]\n[Deal \"" << kDeals[2]
                << "\"]\n[Scoring \"IMP\"]\n[Declarer \"N\"]\n[Contract \"3NT\"]\n[Result \"6\"]\n"
                   "[Auction \"N\"]\n1C 1S 2H Pass\n3NT Pass Pass Pass\n[Play \"E\"]\n"
                   "SA S3 S6 ST\nCT C6 C3 CA\nC9 C5 C2 CK\nSK S2 S5 S9\nD6 DT DA D3\nH3 HA HT H6\nH2 HK H9 H5\n"
                   "D5 D9 DK D2\nD4 D8 DQ H4\nC7 HQ H8 S7\nC8 HJ H7 S8\nSJ D7 DJ CJ\nSQ C4 S4 CQ\n*\n\n";
        }
    }
    return path;
}

// The memory the process occupies now (its resident set) or has occupied
// at most since the peak was reset, in MB.
double StatusMegabytes(const char* name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(name) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) / 1024.0;
    }
    return 0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::vector<CWindowBase*> Windows(CWindowBase& window)
{
    std::vector<CWindowBase*> windows;
    for (CWindowBase* child : window.mChildren()) {
        windows.push_back(child);
        for (CWindowBase* below : Windows(*child))
            windows.push_back(below);
    }
    return windows;
}

CHeadlessBackend* g_headless = nullptr;

// Runs `whileOpen` on the Deals List once it is open, on either back-end.
void WhenListOpen(std::function<void(CDealsListDlg&)> whileOpen)
{
    if (g_headless != nullptr) {
        g_headless->mScriptDialog(CDealsListDlg::IDD,
                                  [whileOpen](CDialogBase& dialog) { whileOpen(dynamic_cast<CDealsListDlg&>(dialog)); });
        return;
    }
#ifdef KELVARY_HAVE_WX
    CWx::mRunLater(0, [whileOpen] {
        for (CWindowBase* window : Windows(*g_app->mFrame()))
            if (auto* list = dynamic_cast<CDealsListDlg*>(window); list != nullptr && !list->mIsEnded()) {
                whileOpen(*list);
                return;
            }
    });
#endif
}

// File > Open Deal File on a club's PBN file, as the frame runs it: the
// list read, shown and cancelled, and what it held given back.
void BM_DealsListMemory(benchmark::State& state)
{
    const auto path = ClubPbnFile(static_cast<int>(state.range(0)));
    CTolvane15Doc& doc = *g_app->mDoc();
    double open = 0;
    double peak = 0;
    double closed = 0;
    for (auto _ : state) {
        NMemory::mGiveBackFreeMemory();
        const double before = StatusMegabytes("VmRSS");
        ResetPeak();
        int rows = 0;
        WhenListOpen([&](CDealsListDlg& list) {
            open = StatusMegabytes("VmRSS") - before;
            rows = list.mDealCount();
            list.mUserClick(IDCANCEL);
        });
        CDealsListDlg::mChooseDeal(doc, path.string(), g_app->mFrame());
        peak = StatusMegabytes("VmHWM") - before;
        closed = StatusMegabytes("VmRSS") - before;
        if (rows != state.range(0)) {
            state.SkipWithError("the list does not hold every game");
            return;
        }
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
    state.counters["open_MB"] = open;
    state.counters["peak_MB"] = peak;
    state.counters["closed_MB"] = closed;
}
BENCHMARK(BM_DealsListMemory)->Name("DealsListMemory/pbn")->Arg(109290)->Unit(benchmark::kMillisecond)
    ->Iterations(1)->UseRealTime();

// File > Open Deal File's list on the file, shown and then cancelled.
void OpenDealsList(benchmark::State& state, const std::filesystem::path& path)
{
    CTolvane15Doc& doc = *g_app->mDoc();
    for (auto _ : state) {
        CDealsListDlg list(doc, path.string(), g_app->mFrame());
        if (!list.mNoDealReason().empty()) {
            state.SkipWithError(list.mNoDealReason().c_str());
            return;
        }
#ifdef KELVARY_HAVE_WX
        if (g_desktop)
            CWx::mRunLater(0, [&list] {
                if (!list.mIsEnded())
                    list.mUserClick(IDCANCEL);
            });
#endif
        list.mDoModal();
        if (list.mDealCount() != state.range(0)) {
            state.SkipWithError("the list does not hold every deal");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DealsListSavedDeals(benchmark::State& state)
{
    OpenDealsList(state, SavedDealFile(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DealsListSavedDeals)->Name("DealsList/ppl")->Arg(2000)->Arg(8000)->Arg(36000)
    ->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_DealsListPbn(benchmark::State& state)
{
    OpenDealsList(state, PbnFile(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DealsListPbn)->Name("DealsList/pbn")->Arg(2000)->Arg(8000)->Arg(20000)
    ->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// An arrow key in the Deals List of a PBN file of N games, each key
// putting the game it reaches on the table: down and up in turn from the
// middle of the file.
void BM_DealsListKeyPbn(benchmark::State& state)
{
    const auto path = PbnFile(static_cast<int>(state.range(0)));
    CDealsListDlg list(*g_app->mDoc(), path.string(), g_app->mFrame());
    if (!list.mNoDealReason().empty() || !list.mCreateModeless()) {
        state.SkipWithError("no Deals List");
        return;
    }
    const int middle = static_cast<int>(state.range(0)) / 2;
    list.mUserClickItem(CDealsListDlg::IDC_LIST, middle);
    bool down = true;
    for (auto _ : state) {
        list.mUserListKey(CDealsListDlg::IDC_LIST, down ? NKey::Down : NKey::Up);
        down = !down;
    }
    const int row = list.mSelectedIndex();
    if ((row != middle && row != middle + 1) ||
        g_app->mDoc()->m_dealRecord.m_Name != list.mGetItemText(CDealsListDlg::IDC_LIST, row, CDealsListDlg::kNameColumn))
        state.SkipWithError("the keys did not put the game they reach on the table");
    list.mDestroyWindow();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DealsListKeyPbn)->Name("DealsListKey/pbn")->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PbnList(benchmark::State& state)
{
    const auto path = PbnFile(static_cast<int>(state.range(0)));
    std::vector<std::string> names;
    std::vector<std::string> descriptions;
    for (auto _ : state) {
        CPPLDeal::mListPBNBoards(path, names, descriptions);
        benchmark::DoNotOptimize(names.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PbnList)->Name("PbnList")->Arg(2000)->Arg(8000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_PbnReadLast(benchmark::State& state)
{
    const auto path = PbnFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CPPLDeal record;
        if (record.mReadPBN(path, static_cast<int>(state.range(0)) - 1) != CPPLDeal::kDone) {
            state.SkipWithError("the last game does not read");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PbnReadLast)->Name("PbnReadLast")->Arg(2000)->Arg(8000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A dialog of one list box, as the chat bar's.
class CLinesDlg final : public CDialogBase {
public:
    static constexpr int IDD = 9001;
    static constexpr int IDC_LINES = 1001;
    explicit CLinesDlg(CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent) {}

private:
    static CDialogTemplate mMakeTemplate()
    {
        CDialogTemplate t(IDD, "Lines");
        t.mListBox(IDC_LINES, NStyle::VScroll | NStyle::NoTabStop).m_rect = TRect{0, 0, 300, 60};
        return t;
    }
};

void BM_ListBoxLines(benchmark::State& state)
{
    constexpr int kAdded = 1000;
    const std::vector<std::string> held(static_cast<std::size_t>(state.range(0)),
                                        "Ann: shall we play another board after this one?");
    for (auto _ : state) {
        state.PauseTiming();
        CLinesDlg dialog(g_app->mFrame());
        dialog.mCreateModeless();
        dialog.mAddStrings(CLinesDlg::IDC_LINES, held);
        state.ResumeTiming();
        for (int i = 0; i < kAdded; ++i) {
            const std::string line = "Bob: one more, then we stop " + std::to_string(i);
            const int last = dialog.mAddString(CLinesDlg::IDC_LINES, line);
            dialog.mSetCurSel(CLinesDlg::IDC_LINES, last);
            dialog.mSetTopIndex(CLinesDlg::IDC_LINES, last);
        }
        state.PauseTiming();
        dialog.mDestroyWindow();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kAdded);
}
BENCHMARK(BM_ListBoxLines)->Name("ListBoxLines")->Arg(0)->Arg(19000)->Unit(benchmark::kMillisecond)->Iterations(3);

// DRAV started on its opening screen, its settings and the files of the
// benchmarks in a temporary folder; the benchmarks run; 0 when they ran.
int RunBenchmarks()
{
    CSettingsStore store(g_folder / "DRAV.ini");
    store.mWriteInt("Settings", "IsInitialRun", 0);
    std::filesystem::create_directories(g_folder / "instance");
    std::filesystem::permissions(g_folder / "instance", std::filesystem::perms::owner_all);
    CSingleInstance instance(CTolvane15App::kProgramName, g_folder / "instance");
    auto app = std::make_unique<CTolvane15App>(store, instance, std::filesystem::path(KELVARY_DIST_DIR));
    if (!app->InitInstance({})) {
        std::fprintf(stderr, "DRAV did not start\n");
        return 1;
    }
    g_app = app.get();
    if (SavedDeal() == nullptr) {
        std::fprintf(stderr, "no saved deal to list\n");
        return 1;
    }
    std::fprintf(stderr, "dialogs_bench: on the %s back-end\n", g_desktop ? "desktop" : "headless");
    benchmark::RunSpecifiedBenchmarks();
    g_app = nullptr;
    app.reset();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::string folder = (std::filesystem::temp_directory_path() / "dialogs_bench.XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        std::perror("dialogs_bench");
        return 1;
    }
    g_folder = folder;
    // A failure until the benchmarks have run: a desktop that never starts
    // measured nothing.
    int code = 1;
#ifdef KELVARY_HAVE_WX
    const char* display = std::getenv("DISPLAY");
    g_desktop = display != nullptr && *display != '\0';
    if (g_desktop) {
        int toolkitArgc = 1;
        CWx::mRunProgram(toolkitArgc, argv, [&code](CWxBackend&) {
            code = RunBenchmarks();
            return false;
        });
    }
#endif
    if (!g_desktop) {
        CHeadlessBackend ui;
        CUiBackendScope scope(ui);
        g_headless = &ui;
        code = RunBenchmarks();
        g_headless = nullptr;
    }
    std::error_code error;
    std::filesystem::remove_all(g_folder, error);
    benchmark::Shutdown();
    return code;
}
