// The question before leaving an online table under a window manager
// (openbox), as a user backs out of it:
//
//   wx_question_leave_smoke <pictures folder> <program folder>
//
// Hal hosts a table on a free port of this computer and sits South in its
// lobby. Game > Return To Main Menu asks "Are you sure you want to leave
// the online table and return to the main menu?" (question_leave.png):
// Escape on the keyboard answers No, and so does the window manager's
// close request (its close box): Hal stays seated at the table. The
// window manager's close request on DRAV's window asks "Are you sure you
// want to leave the online table and quit Dravell?" (question_quit.png),
// and Escape and the close box on that question keep DRAV and the table
// too. Then a click on Yes at the menu's question leaves the table for the
// opening screen, and, at a table hosted again, Yes at the window's
// question quits DRAV, so that the test can tell. The keys go through the
// X server to the window the manager made active; each step waits for
// what it needs.
//
// Exits with 1 when a step did not come or a question left the table
// unasked.

#include "app/CommandIds.h"
#include "deals/OnlineSession.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WaitFor.h"
#include "tests/wx/online/OnlineSmoke.h"

#include <wx/uiaction.h>

#include <functional>
#include <string>

// Last: Xlib's names are macros.
#include "tests/wx/ScreenImage.h"
#include "tests/wx/WindowManager.h"

namespace {

constexpr const char* kSmoke = "wx question leave smoke";
constexpr const char* kLeaveQuestion = "Are you sure you want to leave the online table and return to the main menu?";
constexpr const char* kQuitQuestion = "Are you sure you want to leave the online table and quit Dravell?";

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

// Yes was clicked at the window's question: DRAV is to end.
bool g_quitAnswered = false;
// The test itself ended DRAV.
bool g_stoppedByTest = false;

bool QuestionReady()
{
    wxGenericMessageDialog* box = smoke::OpenMessageBox();
    return box != nullptr && smoke::IsMapped(box) && box->IsActive();
}

enum class EWay { Escape, CloseBox };

class CLeaveSmoke : public smoke::COnlineSide {
public:
    using COnlineSide::COnlineSide;

    void mStart()
    {
        smoke::WhenOnScreen("wx question leave smoke", [this] { return &mFrame(); }, "DRAV's window",
                            [this](bool shown) {
                                if (!shown)
                                    smoke::Fail("wx question leave smoke", "DRAV's window never showed");
                                mBegin();
                            });
    }

    void mBegin()
    {
        mSeat([this] {
            mBackOut(EAsk::Menu, EWay::Escape, [this] {
                mBackOut(EAsk::Menu, EWay::CloseBox, [this] {
                    mBackOut(EAsk::Window, EWay::Escape, [this] {
                        mBackOut(EAsk::Window, EWay::CloseBox, [this] { mLeaveByMenu(); });
                    });
                });
            });
        });
    }

private:
    enum class EAsk { Menu, Window };

    void mFinish()
    {
        g_stoppedByTest = true;
        mStop();
    }
    void mFail(const std::string& what)
    {
        m_backend.mCancelNativeDialogs();
        g_stoppedByTest = true;
        mGiveUp(what);
    }
    // Once ready holds, next runs; else the smoke fails with the text.
    void mWhen(std::function<bool()> ready, const std::string& missing, std::function<void()> next)
    {
        smoke::WhenReady(std::move(ready), [this, missing, next](bool happened) {
            if (!happened)
                return mFail(missing);
            next();
        });
    }
    bool mSeated() { return mSession() != nullptr && mSession()->m_connected && mSession()->m_mySeat == SOUTH; }

    // A table hosted, Hal seated South in its lobby; then the next step.
    void mSeat(std::function<void()> next)
    {
        mHostTable("Hal", "Keep club", [this, next] {
            mClickLobby(SOUTH);
            mWhen([this] { return mSeated(); }, "Hal could not sit South", next);
        });
    }

    // The question asked, from the menu or the window's close box; then
    // once it has the keys.
    void mAsk(EAsk ask, std::function<void()> asked)
    {
        if (ask == EAsk::Menu) {
            mFrame().mPostUserCommand(NCmd::ReturnToMainMenu);
        } else if (!smoke::RequestClose(NWx::NativeOf(&mFrame()))) {
            return mFail("no close request could be sent to DRAV's window");
        }
        const std::string expected = ask == EAsk::Menu ? kLeaveQuestion : kQuitQuestion;
        mWhen(QuestionReady, ask == EAsk::Menu ? "Return To Main Menu asked nothing" : "the close box asked nothing",
              [expected, asked] {
                  const std::string text = smoke::OpenMessageBox()->GetMessage().utf8_string();
                  if (text != expected)
                      Fail("the question reads \"" + text + "\", not \"" + expected + "\"");
                  asked();
              });
    }

    // Escape or the close box at the question: DRAV and the table stay.
    void mBackOut(EAsk ask, EWay way, std::function<void()> next)
    {
        const std::string how = std::string(way == EWay::Escape ? "Escape" : "the close box") + " at the " +
                                (ask == EAsk::Menu ? "menu's" : "window's") + " question";
        mAsk(ask, [this, ask, way, how, next] {
            if (way == EWay::Escape &&
                !smoke::SaveScreenImage(m_folder / (ask == EAsk::Menu ? "question_leave.png" : "question_quit.png")))
                Fail("no picture of the question");
            if (way == EWay::Escape)
                m_input.Char(WXK_ESCAPE);
            else if (!smoke::RequestClose(smoke::OpenMessageBox()))
                return mFail("no close request could be sent to the question");
            mWhen([] { return smoke::OpenMessageBox() == nullptr; }, how + " did not close it", [this, how, next] {
                if (!mSeated() || !mFrame().mHasWindow())
                    return mFail(how + " left the table");
                std::fprintf(stderr, "%s: %s kept the table\n", kSmoke, how.c_str());
                next();
            });
        });
    }

    void mClickYes()
    {
        wxWindow* yes = smoke::OpenMessageBox()->FindWindow(wxID_YES);
        if (yes == nullptr)
            return mFail("the question has no Yes");
        m_input.MouseMove(yes->GetScreenRect().GetPosition() + yes->GetSize() / 2);
        m_input.MouseClick();
    }

    // Yes at the menu's question leaves the table for the opening screen.
    void mLeaveByMenu()
    {
        mAsk(EAsk::Menu, [this] {
            mClickYes();
            mWhen([this] { return mSession() == nullptr && m_app.mDoc()->m_pGameSettings->m_mode == 0; },
                  "Yes at the menu's question did not leave the table", [this] {
                      if (!mFrame().mHasWindow())
                          return mFail("Yes at the menu's question closed DRAV");
                      mSeat([this] { mQuitByCloseBox(); });
                  });
        });
    }

    // Yes at the window's question quits DRAV: the program's loop ends.
    void mQuitByCloseBox()
    {
        mAsk(EAsk::Window, [this] {
            g_quitAnswered = true;
            mClickYes();
            smoke::WhenReady([] { return false; }, [this](bool) {
                g_quitAnswered = false;
                mFail("Yes at the window's question did not quit DRAV");
            });
        });
    }

    wxUIActionSimulator m_input;
};

} // namespace

int main(int argc, char** argv)
{
    smoke::g_twoDravs.m_side = kSmoke;
    const int code = smoke::RunDravSmokeSteps<CLeaveSmoke>(argc, argv, "wx_question_leave_smoke");
    if (g_stoppedByTest || !g_quitAnswered) {
        Fail("DRAV did not end by the Yes at its window's question");
        return 1;
    }
    return code;
}
