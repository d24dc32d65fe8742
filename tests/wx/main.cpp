// Opens each of the six small dialogs with the desktop back-end, saves a
// picture of each as a PNG file in the folder given as the argument and
// ends it. Exits with 1 when a dialog did not open, end or show.

#include "display/1NTRangeDlg.h"
#include "display/CommentaryDlg.h"
#include "display/IMPsTableDlg.h"
#include "display/PlayerNameDlg.h"
#include "display/PrintSetOfHandsDlg.h"
#include "display/SelectConventionDlg.h"
#include "platform/wx/WxProgram.h"
#include "settings/NextRandom.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// The time a dialog gets to show itself before its picture is taken.
constexpr int ShowMilliseconds = 700;

int g_failures = 0;

void Fail(const std::string& what)
{
    std::fprintf(stderr, "wx smoke: %s\n", what.c_str());
    ++g_failures;
}

// Runs the dialog modally; while it shows, its picture is saved and the
// finishing step ends it. The run must end with the expected code.
void Shoot(CDialogBase& dialog, const std::filesystem::path& file, const std::function<void(CDialogBase&)>& finish,
           int expected)
{
    CWx::mRunLater(ShowMilliseconds, [&dialog, file, finish] {
        if (!CWx::mSaveWindowImage(dialog, file.string()))
            Fail("no picture of " + file.filename().string());
        finish(dialog);
        if (!dialog.mIsEnded())
            dialog.mEndDialog(-2);
    });
    const int result = dialog.mDoModal();
    if (result != expected)
        Fail(file.filename().string() + " ended with " + std::to_string(result));
    if (!std::filesystem::exists(file) || std::filesystem::file_size(file) < 500)
        Fail("no usable file " + file.string());
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    std::filesystem::create_directories(folder);
    const int code = CWx::mRunProgram(argc, argv, [&](CWxBackend&) {
        CSelectConventionDlg convention(nullptr);
        Shoot(convention, folder / "select_convention.png", [](CDialogBase& d) {
            d.mUserClick(CSelectConventionDlg::IDC_MICHAELS);
            d.mUserClick(IDOK);
        }, IDOK);
        if (convention.m_choice != 2)
            Fail("Select Convention chose " + std::to_string(convention.m_choice));

        C1NTRangeDlg range(nullptr);
        Shoot(range, folder / "one_nt_range.png", [](CDialogBase& d) { d.mUserEnter(); }, IDOK);
        if (range.m_choice != -1)
            Fail("1NT Range chose " + std::to_string(range.m_choice));

        CPlayerNameDlg name(nullptr);
        Shoot(name, folder / "player_name.png", [](CDialogBase& d) { d.mUserEnter(); }, IDOK);
        if (name.m_name != "Human Player")
            Fail("Player Name gave " + name.m_name);

        CCommentaryDlg commentary(nullptr, false);
        commentary.m_text = "West led the king of hearts; declarer ducked twice.";
        Shoot(commentary, folder / "commentary.png", [](CDialogBase& d) { d.mUserClick(IDOK); }, IDOK);

        CIMPsTableDlg imps(nullptr);
        Shoot(imps, folder / "imps_table.png", [](CDialogBase& d) { d.mUserClick(IDOK); }, IDOK);

        std::uint32_t state = 1u ^ CUt::kRandomMask;
        CPrintSetOfHandsDlg hands(nullptr, state);
        Shoot(hands, folder / "print_set_of_hands.png", [](CDialogBase& d) { d.mUserEscape(); }, IDCANCEL);
        return false;
    });
    if (code != 0)
        Fail("the program ended with " + std::to_string(code));
    return g_failures == 0 ? 0 : 1;
}
