// The replace question of a save under a window manager (openbox), as a
// careful user backs out of it:
//
//   wx_question_replace_smoke <pictures folder> <program folder>
//
// Options > Save Current Options... over keep.opt, a set the user keeps:
// keep given in the file dialog's name field and the dialog ended by Save
// once it holds the file (the toolkit's own Save lets a press pass unheeded
// for a while after the dialog shows), "keep.opt already exists. Do you
// want to replace it?" (question_replace.png). Escape on the keyboard
// answers No: the file dialog comes back, Escape ends it, and keep.opt is
// byte for byte as it was. The window manager's close request (the close
// box) on the question does the same, and on the file dialog after it.
// Then a click on Yes replaces keep.opt, so that the test can tell. The
// keys go through the X server to the window the manager made active; each
// step waits for what it needs.
//
// Exits with 1 when a step did not come or keep.opt changed unasked.

#include "app/CommandIds.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WaitFor.h"
#include "tests/wx/ModalFileDialog.h"

#include <wx/filedlg.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

// Last: Xlib's names are macros.
#include "tests/wx/ScreenImage.h"
#include "tests/wx/WindowManager.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSmoke = "wx question replace smoke";
// What keep.opt holds: whatever the user keeps there, byte for byte.
constexpr const char* kKept = "[kept]\r\nm_tableColour=255\t; the user's own\r\n\xff\x01";

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

// The file dialog open, if any.
smoke::CModalDialogs g_modal;

// The window is up and has the keyboard.
bool HasKeys(wxWindow* window)
{
    return window != nullptr && smoke::IsMapped(window) && smoke::HasInputFocus(window);
}
bool FileDialogReady()
{
    wxFileDialog* files = g_modal.mFileDialog();
    return smoke::OpenMessageBox() == nullptr && HasKeys(files);
}
bool QuestionReady()
{
    return HasKeys(smoke::OpenMessageBox());
}
bool NothingOpen()
{
    return g_modal.mFileDialog() == nullptr && smoke::OpenMessageBox() == nullptr;
}

std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

enum class EWay { Escape, CloseBox };

class CReplaceSmoke : public smoke::CDravSteps {
public:
    CReplaceSmoke(CTolvane15App& app, CWxBackend& backend, fs::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
    }

    void mStart()
    {
        mWhen([this] { return smoke::IsOnScreen(&mFrame()); }, "DRAV's window did not show", [this] { mBegin(); });
    }

    void mBegin()
    {
        m_file = m_app.mDoc()->m_pGuiSettings->m_programDirectory / "Saved Option Sets" / "keep.opt";
        std::ofstream(m_file, std::ios::binary) << kKept;
        mBackOut(EWay::Escape, [this] { mBackOut(EWay::CloseBox, [this] { mReplace(); }); });
    }

private:
    // Once ready holds, next runs; else the smoke fails with the text, the
    // dialogs open are cancelled and the smoke ends.
    void mWhen(std::function<bool()> ready, const std::string& missing, std::function<void()> next)
    {
        smoke::WhenReady(std::move(ready), [this, missing, next](bool happened) {
            if (happened) {
                next();
                return;
            }
            Fail(missing);
            m_backend.mCancelNativeDialogs();
            if (wxFileDialog* files = g_modal.mFileDialog())
                files->EndModal(wxID_CANCEL);
            mStop();
        });
    }

    // Save Current Options... and keep as the name: then once the question
    // has the keys.
    void mAsk(std::function<void()> asked)
    {
        mFrame().mPostUserCommand(NCmd::SaveOptions);
        const auto onTheSetsFolder = [this] {
            return FileDialogReady() && smoke::FolderIn(g_modal.mFileDialog()) == m_file.parent_path().string();
        };
        mWhen(onTheSetsFolder, "Save Current Options... opened no file dialog on the sets' folder", [this, asked] {
            // The name given, and Save once the dialog holds it.
            smoke::PutName(g_modal.mFileDialog(), "keep");
            mWhen([this] { return smoke::FileIn(g_modal.mFileDialog()) == (m_file.parent_path() / "keep").string(); },
                  "the file dialog did not take the name", [this, asked] {
                      // Save: the dialog ends with the file it holds.
                      g_modal.mFileDialog()->EndModal(wxID_OK);
                      mWhen(QuestionReady, "keep was saved over keep.opt unasked", [this, asked] {
                          wxGenericMessageDialog* box = smoke::OpenMessageBox();
                          const std::string text = box->GetMessage().utf8_string();
                          if (text.rfind("keep.opt already exists.", 0) != 0)
                              Fail("the question does not name keep.opt: " + text);
                          asked();
                      });
                  });
        });
    }

    void mLeave(EWay way, wxWindow* window, const std::string& name)
    {
        if (way == EWay::Escape) {
            m_input.Char(WXK_ESCAPE);
        } else if (!smoke::RequestClose(window)) {
            Fail("no close request could be sent to " + name);
        }
    }

    // The question left by Escape or its close box: No, back in the file
    // dialog, which is left the same way; keep.opt as it was.
    void mBackOut(EWay way, std::function<void()> next)
    {
        const std::string how = way == EWay::Escape ? "Escape" : "the close box";
        mAsk([this, way, how, next] {
            if (way == EWay::Escape && !smoke::SaveScreenImage(m_folder / "question_replace.png"))
                Fail("no picture question_replace.png");
            mLeave(way, smoke::OpenMessageBox(), "the question");
            mWhen(FileDialogReady, how + " at the question did not bring the file dialog back", [this, way, how, next] {
                if (Contents(m_file) != kKept)
                    Fail(how + " at the question replaced keep.opt");
                mLeave(way, g_modal.mFileDialog(), "the file dialog");
                mWhen(NothingOpen, how + " did not end the file dialog", [this, how, next] {
                    if (Contents(m_file) != kKept)
                        Fail(how + " replaced keep.opt");
                    std::fprintf(stderr, "%s: %s kept keep.opt\n", kSmoke, how.c_str());
                    next();
                });
            });
        });
    }

    // A click on Yes replaces keep.opt.
    void mReplace()
    {
        mAsk([this] {
            wxWindow* yes = smoke::OpenMessageBox()->FindWindow(wxID_YES);
            if (yes == nullptr) {
                Fail("the question has no Yes");
                m_backend.mCancelNativeDialogs();
                mStop();
                return;
            }
            m_input.MouseMove(yes->GetScreenRect().GetPosition() + yes->GetSize() / 2);
            m_input.MouseClick();
            mWhen(NothingOpen, "Yes did not end the save", [this] {
                if (Contents(m_file) == kKept)
                    Fail("Yes did not replace keep.opt");
                mStop();
            });
        });
    }

    fs::path m_file;
    wxUIActionSimulator m_input;
};

} // namespace

int main(int argc, char** argv)
{
    g_modal.Register();
    return smoke::RunDravSmokeSteps<CReplaceSmoke>(argc, argv, kSmoke);
}
