// Opens each of the small dialogs with the desktop back-end, saves a
// picture of each as a PNG file in the folder given as the argument and
// ends it; then a main window with menu, toolbar, status bar, a painted
// view, a timer and a posted command, and a wizard over it. Exits with 1
// when something did not open, run, end or show.

#include "display/1NTRangeDlg.h"
#include "display/CommentaryDlg.h"
#include "display/IMPsTableDlg.h"
#include "display/LevelSettingsDlg.h"
#include "display/PlayerNameDlg.h"
#include "display/PrintSetOfHandsDlg.h"
#include "display/SelectConventionDlg.h"
#include "platform/ui/Frame.h"
#include "platform/ui/PropertySheet.h"
#include "platform/wx/WxProgram.h"
#include "settings/NextRandom.h"
#include "tests/wx/WhenReady.h"
#include "tests/wx/WindowShown.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

int g_failures = 0;

void Fail(const std::string& what)
{
    std::fprintf(stderr, "wx smoke: %s\n", what.c_str());
    ++g_failures;
}

// Runs the step once ready() holds, or once the shared patience runs out
// (the step's own checks then say what is missing).
void WhenReady(std::function<bool()> ready, std::function<void()> step)
{
    smoke::WhenReady(std::move(ready), [step](bool) { step(); });
}

// Runs the step once every window shown stands still on the screen where
// the window manager put it; once the patience is spent, a failure saying
// what was seen, and the step all the same (it ends the modal window).
void WhenShown(const std::string& what, std::function<void()> step)
{
    smoke::CScreenSettled settled;
    smoke::WaitFor(what + " shown and still on the screen", settled, [settled] { return settled.mSeen(); }, step,
                   [step](const std::string& text) {
                       Fail(text);
                       step();
                   });
}

// Saves the window's picture. A window not painted yet on a loaded machine
// saves as a near-empty picture, which counts as not saved: the caller asks
// again.
bool SavePicture(CWindowBase& window, const std::filesystem::path& file)
{
    std::error_code error;
    return CWx::mSaveWindowImage(window, file.string()) && std::filesystem::file_size(file, error) >= 500 && !error;
}

// Runs the dialog modally; while it shows, its picture is saved and the
// finishing step ends it. The run must end with the expected code.
void Shoot(CDialogBase& dialog, const std::filesystem::path& file, const std::function<void(CDialogBase&)>& finish,
           int expected)
{
    WhenShown(file.filename().string(), [&dialog, file, finish] {
        auto saved = std::make_shared<bool>(false);
        WhenReady([&dialog, file, saved] { return *saved = SavePicture(dialog, file); },
                  [&dialog, file, finish, saved] {
                      if (!*saved)
                          Fail("no picture of " + file.filename().string());
                      finish(dialog);
                      if (!dialog.mIsEnded())
                          dialog.mEndDialog(-2);
                  });
    });
    const int result = dialog.mDoModal();
    if (result != expected)
        Fail(file.filename().string() + " ended with " + std::to_string(result));
    if (!std::filesystem::exists(file) || std::filesystem::file_size(file) < 500)
        Fail("no usable file " + file.string());
}

// A view that paints a small table and counts its timer's ticks.
class CSmokeView final : public CWindowBase {
public:
    int m_ticks = 0;

protected:
    void OnPaint(CCanvas& canvas) override
    {
        const TSize size = canvas.mSize();
        const TRect all{0, 0, size.cx, size.cy};
        canvas.mFillRect(all, mRGB(0, 96, 48));
        canvas.mFrameRect(all.mInflate(-10, -10), mRGB(255, 255, 0), 3);
        canvas.mLine({10, size.cy / 2}, {size.cx - 10, size.cy / 2}, mRGB(255, 255, 255));
        canvas.mSetFont({"", 28, 700});
        canvas.mSetTextColor(mRGB(255, 255, 255));
        canvas.mDrawText(all, "North deals", NTextFormat::Center | NTextFormat::VCenter | NTextFormat::SingleLine);
        CBitmap card(60, 90, mRGB(255, 255, 255));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10 - y; ++x)
                card.mSetPixel(x, y, mRGB(0, 0, 0), 0); // a cut corner
        canvas.mDrawBitmap(card, {30, 30});
        canvas.mStretchBitmap(card, {0, 0, 60, 90}, {110, 30, 140, 75});
    }
    void OnTimer(int) override { ++m_ticks; }
};

class CSmokePage final : public CPropertyPageBase {
public:
    explicit CSmokePage(int id, const char* title, unsigned buttons)
        : CPropertyPageBase(mMakeTemplate(id, title)), m_buttons(buttons)
    {
    }
    static CDialogTemplate mMakeTemplate(int id, const char* title)
    {
        CDialogTemplate t(id, title);
        t.mStatic(IDC_STATIC, std::string("This is the page ") + title);
        t.mCheckBox(10, "Practice bidding Stayman");
        return t;
    }
    bool OnSetActive() override
    {
        mSheet()->mSetWizardButtons(m_buttons);
        return true;
    }

private:
    unsigned m_buttons;
};

// The main window, its view and a wizard run over it.
void RunFrame(const std::filesystem::path& folder)
{
    static CFrameBase frame;
    static CSmokeView view;
    static CSmokePage first(1, "First", NWizardButton::Next);
    static CSmokePage second(2, "Second", NWizardButton::Back | NWizardButton::Finish);
    frame.mCreateFrame("Smoke", TRect{40, 40, 840, 640});
    frame.mSetMenu({TMenuItem::mPopup("&File", {TMenuItem::mCommand("E&xit", 57665)}),
                    TMenuItem::mPopup("&View", {TMenuItem::mCommand("Show &All\tF5", 32775)})});
    frame.mSetToolBar({{32775, {}, "Show All"}, {}, {57665, {}, "Exit"}});
    frame.mSetStatusPanes({{0, true}, {115, false}, {80, false}});
    frame.mOnCommand(32775, [] { frame.mSetStatusText(0, "All hands shown"); });
    frame.mOnCommand(57665, [] { frame.mNativeClose(); });
    frame.mOnUpdateCommand(32775, [](CCmdUI& ui) { ui.mSetCheck(!frame.mStatusText(0).empty()); });
    view.mCreateChild(frame, frame.mClientRect());
    frame.mSetView(&view);
    CUi::mSetMainWindow(&frame);
    frame.mShowWindow(true);
    view.mSetTimer(1, 50);
    frame.mPostCommand(32775);
    auto saved = std::make_shared<bool>(false);
    WhenReady([folder, saved] {
        if (view.m_ticks == 0 || frame.mStatusText(0) != "All hands shown")
            return false;
        view.mInvalidate();
        view.mUpdateWindow();
        return *saved = SavePicture(view, folder / "view.png");
    }, [folder, saved] {
        if (!*saved)
            Fail("no picture of the main window's view");
        if (view.mClientRect().mHeight() >= frame.mWindowRect().mHeight())
            Fail("no room for the menu, toolbar and status bar");
        if (view.m_ticks == 0)
            Fail("the view's timer did not tick");
        if (frame.mStatusText(0) != "All hands shown")
            Fail("the posted command did not run");
        CPropertySheetBase wizard("Wizard", &frame);
        wizard.mSetWizardMode();
        wizard.mAddPage(first);
        wizard.mAddPage(second);
        WhenShown("the wizard", [&wizard, folder] {
            wizard.mUserNext();
            WhenShown("the wizard's second page", [&wizard, folder] {
                auto shot = std::make_shared<bool>(false);
                WhenReady([&wizard, folder, shot] {
                    return *shot = SavePicture(wizard, folder / "wizard.png");
                }, [&wizard, shot] {
                    if (!*shot)
                        Fail("no picture of the wizard");
                    second.mUserClick(10);
                    wizard.mUserFinish();
                });
            });
        });
        if (wizard.mDoModal() != ID_WIZFINISH)
            Fail("the wizard did not finish");
        frame.mExecuteCommand(57665);
    });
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

        CPairProfile profile;
        profile.m_levels = NLevelPresets::mLevelsOf(NLevelPresets::kPresets[5].m_values);
        CLevelSettingsDlg levels(profile, 0, nullptr);
        Shoot(levels, folder / "level_settings.png", [](CDialogBase& d) { d.mUserClick(IDOK); }, IDOK);

        RunFrame(folder);
        return true;
    });
    if (code != 0)
        Fail("the program ended with " + std::to_string(code));
    return g_failures == 0 ? 0 : 1;
}
