// A practice request that arrives while a question is up, under a window
// manager (openbox), as a lesson book hands one over:
//
//   wx_practice_request_smoke <pictures folder> <program folder>
//
// File > Play Vizozu from deals by number, Escape on Deal Number: "Are you
// sure you want to end this game and return to the main menu?" is up. A
// second start hands the request 512 over through the running DRAV's
// socket: nothing opens, the question stays with the keys in it and the
// status bar says that a request waits (request_waits.png). Yes, clicked:
// the game ends and the practice sheet opens with the keys in it
// (request_sheet.png). Escape on the sheet: DRAV ends, as a request's
// sheet cancelled ends it. Each step waits for what it needs; a step that
// does not come fails the smoke, and a DRAV that hangs never ends it.
//
// Exits with 1 when a step did not come or came wrong.

#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "platform/ui/PropertySheet.h"
#include "platform/wx/WxSupport.h"
#include "settings/DealSource.h"
#include "tests/wx/DravAtTable.h"

#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/wx/WaitFor.h"

// Last: Xlib's names are macros.
#include "tests/wx/ScreenImage.h"
#include "tests/wx/WindowManager.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSmoke = "wx practice request smoke";
constexpr const char* kEndThisGame = "Are you sure you want to end this game and return to the main menu?";
constexpr const char* kSheet = "Select conventions you would like to practice";
constexpr const char* kRequest = "512";

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

// The window's native window when it is on the screen with the keys in it.
wxTopLevelWindow* Active(CWindowBase* window)
{
    auto* native = window != nullptr ? dynamic_cast<wxTopLevelWindow*>(NWx::NativeOf(window)) : nullptr;
    return native != nullptr && native->IsShownOnScreen() && native->IsActive() && smoke::HasInputFocus(native)
               ? native
               : nullptr;
}

// The question up with the keys in it, if it is.
wxGenericMessageDialog* Question()
{
    wxGenericMessageDialog* box = smoke::OpenMessageBox();
    return box != nullptr && box->IsShownOnScreen() && smoke::HasInputFocus(box) ? box : nullptr;
}

std::string TextOf(const wxGenericMessageDialog* box)
{
    return box != nullptr ? std::string(box->GetMessage().utf8_str().data()) : std::string("none");
}

class CRequestSmoke : public smoke::CDravSteps {
public:
    CRequestSmoke(CTolvane15App& app, CWxBackend& backend, fs::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
    }
    ~CRequestSmoke()
    {
        if (!m_sheetLeft)
            Fail("the steps did not reach the practice sheet's Escape");
        else if (mFrame().mHasWindow())
            Fail("Escape on the request's practice sheet did not end DRAV");
        else
            std::fprintf(stderr, "%s: Escape on the sheet ended DRAV\n", kSmoke);
    }

    void mStart()
    {
        mAwait([this] { return smoke::IsOnScreen(&mFrame()); }, "DRAV's window did not show", [this] { mPlay(); });
    }

private:
    void mPlay()
    {
        CGameSettings& game = mGame();
        game.m_dealSourceType = CGameSettings::kDealsByNumber;
        game.m_newStyleDealNumbers = false;
        game.m_dealSource.m_kind = CDealSource::mKindForType(game.m_dealSourceType, false);
        mFrame().mPostUserCommand(NCmd::PlayVizozu);
        mAwait([this] { return Active(mDealNumber()) != nullptr; }, "Deal Number did not come with the keys",
               [this] { mEscape(); });
    }

    CGameSettings& mGame() { return *m_app.mDoc()->m_pGameSettings; }
    CDialogBase* mDealNumber() { return smoke::OpenWindow<CDealNumberDlg>(mFrame()); }
    CPropertySheetBase* mSheet()
    {
        CPropertySheetBase* sheet = smoke::OpenWindow<CPropertySheetBase>(mFrame());
        return sheet != nullptr && sheet->mWindowText() == kSheet ? sheet : nullptr;
    }
    // What is up now, for a step that did not come.
    std::string mSeen()
    {
        return " (question: " + TextOf(smoke::OpenMessageBox()) + "; Deal Number " +
               (mDealNumber() != nullptr ? "up" : "gone") + "; sheet " + (mSheet() != nullptr ? "up" : "not up") +
               "; status bar: \"" + (mFrame().mHasWindow() ? mFrame().mStatusText(0) : std::string("no window")) +
               "\")";
    }
    void mGiveUp()
    {
        m_backend.mCancelNativeDialogs();
        mStop();
    }
    // Runs step once ready holds; else fails with what is missing and what
    // is up, and stops.
    void mAwait(std::function<bool()> ready, const std::string& missing, std::function<void()> step)
    {
        smoke::WhenReady(std::move(ready), [this, missing, step](bool happened) {
            if (happened)
                return step();
            Fail(missing + mSeen());
            mGiveUp();
        });
    }

    // Escape on Deal Number asks whether to end the game.
    void mEscape()
    {
        m_input.Char(WXK_ESCAPE);
        mAwait([] { return Question() != nullptr; }, "Escape on Deal Number asked nothing", [this] {
            if (TextOf(Question()) != kEndThisGame)
                Fail("the question was \"" + TextOf(Question()) + "\"");
            mRequest();
        });
    }

    // A second start hands the request over, as "drav 512" does.
    void mRequest()
    {
        m_question = Question();
        CSettingsStore store(m_folder / "second.ini");
        CSingleInstance instance(CTolvane15App::kProgramName, m_folder / (std::string(kSmoke) + "_instance"));
        CTolvane15App second(store, instance, m_app.mDoc()->m_pGuiSettings->m_programDirectory);
        if (second.InitInstance({kRequest}) || second.mExitCode() != 0)
            Fail("the second start did not hand the request over (exit code " + std::to_string(second.mExitCode()) +
                 ")");
        mAwait([this] { return mFrame().mRequestWaits() && mFrame().mStatusText(0) == CMainFrame::kRequestWaitsText; },
               "the request did not wait with its word in the status bar", [this] { mWaiting(); });
    }

    // While the question is up nothing else opens; then Yes.
    void mWaiting()
    {
        if (Question() != m_question || TextOf(Question()) != kEndThisGame)
            Fail("the question did not stay with the keys in it" + mSeen());
        if (mSheet() != nullptr)
            Fail("the practice sheet opened under the question");
        if (mDealNumber() == nullptr)
            Fail("Deal Number went while its question was up");
        if (!smoke::SaveScreenImage(m_folder / "request_waits.png"))
            Fail("no picture request_waits.png");
        wxWindow* yes = Question() != nullptr ? Question()->FindWindow(wxID_YES) : nullptr;
        if (yes == nullptr) {
            Fail("the question has no Yes");
            return mGiveUp();
        }
        m_input.MouseMove(yes->GetScreenRect().GetPosition() + yes->GetSize() / 2);
        m_input.MouseClick();
        mAwait([this] { return Active(mSheet()) != nullptr && smoke::OpenMessageBox() == nullptr; },
               "Yes did not bring the practice sheet with the keys in it", [this] { mOnTheSheet(); });
    }

    // The sheet of the request, the old game gone; Escape ends DRAV.
    void mOnTheSheet()
    {
        if (mDealNumber() != nullptr)
            Fail("Deal Number outlived its game");
        if (mFrame().mRequestWaits())
            Fail("the request still waits with its sheet up");
        if (m_app.mFrame()->m_practiceRequest != 512)
            Fail("the sheet is not the request's: " + std::to_string(m_app.mFrame()->m_practiceRequest));
        if (!smoke::SaveScreenImage(m_folder / "request_sheet.png"))
            Fail("no picture request_sheet.png");
        m_sheetLeft = true;
        m_input.Char(WXK_ESCAPE);
        // The end of the program ends the event loop; a DRAV that stays is
        // a fault.
        mAwait([this] { return !mFrame().mHasWindow(); }, "Escape on the sheet did not end DRAV",
               [this] { mStop(); });
    }

    wxUIActionSimulator m_input;
    const wxGenericMessageDialog* m_question = nullptr;
    bool m_sheetLeft = false;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeSteps<CRequestSmoke>(argc, argv, kSmoke);
}
