// The file dialogs under a window manager (openbox), as a user meets them,
// with real keys: a name typed, a moment, and Enter.
//
//   wx_file_dialogs_smoke <pictures folder> <program folder>
//
// Options > Save Current Options... with "o1" saves o1.opt; "o1" again asks
// before o1.opt is replaced (file_replace_question.png), and Enter there
// (No) brings the dialog back at the name, Escape ends it, and the old set
// stays; "o1.opt" asks again, and a click on Yes replaces it; "club.v2"
// saves club.v2.opt, and "club.v2" again asks about club.v2.opt
// (file_replace_dotted.png), where Yes replaces it. Save Match in
// the Vizozu Match dialog with "m1" saves m1.mtc and its deals m1.mpl; "m1"
// again asks once about both (file_replace_match.png), and No keeps them.
// File > Open Deal File... with a name and Enter opens the Deals List on
// that file.
//
// Exits with 1 when a step did not come, Enter did nothing or a file was
// replaced unasked.

#include "app/CommandIds.h"
#include "app/DealsListDlg.h"
#include "app/MatchDlgs.h"
#include "deals/Match.h"
#include "tests/support/MatchPlayer.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/ModalFileDialog.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

// Last: Xlib's names are macros.
#include "tests/wx/ScreenImage.h"
#include "tests/wx/WindowManager.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSmoke = "wx file dialogs smoke";
// The pause of a user between the name taken in by the file dialog and
// Enter. The toolkit's file dialog lets an Enter pass unheeded while it is
// still completing the name in its entry (within a tenth of a second or so
// of the last letter), which it does not tell: nothing to wait for there.
constexpr int kBeforeEnterMs = 300;

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

// The file dialog open, if any.
smoke::CModalDialogs g_modal;

bool FileDialogOpen()
{
    return g_modal.mFileDialog() != nullptr;
}
bool QuestionOpen()
{
    return smoke::OpenMessageBox() != nullptr;
}
bool NothingOpen()
{
    return !FileDialogOpen() && !QuestionOpen();
}

std::string Contents(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Keys(const std::string& text)
{
    wxUIActionSimulator keys;
    keys.Text(text.c_str());
}
void Key(int key)
{
    wxUIActionSimulator keys;
    keys.Char(key);
}

class CFileDialogsSmoke : public smoke::CDravSteps {
public:
    CFileDialogsSmoke(CTolvane15App& app, CWxBackend& backend, fs::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
    }

    void mStart()
    {
        const fs::path program = m_app.mDoc()->m_pGuiSettings->m_programDirectory;
        m_sets = program / "Saved Option Sets";
        m_matches = program / "Saved Matches";
        m_deals = program / "Saved Deals";
        mSaveOptions();
    }

private:
    // Once ready holds, next runs as soon as the windows stand still on
    // the screen and the dialog the user acts in (the question up, else the
    // file dialog, once it has read its folder) has the keys as the X
    // server has them; else the smoke fails with the text (or what it
    // waited for and saw), the dialogs open are cancelled and the smoke
    // ends.
    void mWhen(std::function<bool()> ready, const std::string& missing, std::function<void()> next)
    {
        smoke::WhenReady(std::move(ready), [this, missing, next](bool happened) {
            if (!happened) {
                mGiveUp(missing);
                return;
            }
            smoke::CScreenSettled settled;
            auto fileLast = std::make_shared<std::optional<smoke::TOnScreen>>();
            smoke::WaitFor(
                "the dialogs shown and still, the one in front holding the keys",
                [settled, fileLast]() mutable {
                    const bool still = settled();
                    wxFileDialog* files = g_modal.mFileDialog();
                    const std::optional<smoke::TOnScreen> file = smoke::OnScreen(files);
                    const bool fileStill = files == nullptr || (file && *fileLast == file);
                    *fileLast = file;
                    const bool keys = NothingOpen() || smoke::HasInputFocus(mInFront());
                    return still && fileStill && keys && (QuestionOpen() || files == nullptr || !smoke::FolderIn(files).empty());
                },
                [settled, fileLast] {
                    wxWindow* front = mInFront();
                    return settled.mSeen() + "; the file dialog " +
                           (*fileLast ? (*fileLast)->mText() : std::string("not on the screen")) + ", its folder \"" +
                           smoke::FolderIn(g_modal.mFileDialog()) + "\"; " +
                           (front == nullptr ? std::string("no dialog") : smoke::HasInputFocus(front)
                                                                              ? std::string("the keys in front")
                                                                              : std::string("the keys elsewhere"));
                },
                next, [this](const std::string& text) { mGiveUp(text); });
        });
    }
    // The dialog the user acts in: the question up, else the file dialog;
    // else the main window (which the next step gives a command, not keys).
    static wxWindow* mInFront()
    {
        if (wxGenericMessageDialog* box = smoke::OpenMessageBox())
            return box;
        if (wxFileDialog* files = g_modal.mFileDialog())
            return files;
        return wxTheApp->GetTopWindow();
    }
    void mGiveUp(const std::string& what)
    {
        Fail(what);
        m_backend.mCancelNativeDialogs();
        if (wxFileDialog* files = g_modal.mFileDialog())
            files->EndModal(wxID_CANCEL);
        smoke::WhenReady(NothingOpen, [this](bool) { mStop(); });
    }

    // The user types the name in the file dialog and presses Enter.
    void mName(const std::string& name, const std::string& what, std::function<bool()> then,
               const std::string& missing, std::function<void()> next)
    {
        mWhen(FileDialogOpen, what + " opened no file dialog", [=, this] {
            Keys(name);
            // Once the dialog has the name as typed, and after the user's
            // pause.
            smoke::WaitFor(
                "the name \"" + name + "\" taken in by the file dialog",
                [name] {
                    const std::string file = smoke::FileIn(g_modal.mFileDialog());
                    return file.size() > name.size() && file.compare(file.size() - name.size(), name.size(), name) == 0;
                },
                [] { return "\"" + smoke::FileIn(g_modal.mFileDialog()) + "\""; },
                [=, this] {
                    CWx::mRunLater(kBeforeEnterMs, [=, this] {
                        Key(WXK_RETURN);
                        mWhen(then, missing, next);
                    });
                },
                [this](const std::string& text) { mGiveUp(text); });
        });
    }

    // The question up names the files; its picture is kept when named.
    void mCheckQuestion(const std::string& names, const char* picture = nullptr)
    {
        wxGenericMessageDialog* box = smoke::OpenMessageBox();
        const std::string text = box != nullptr ? box->GetMessage().utf8_string() : std::string();
        std::fprintf(stderr, "%s: asked \"%s\"\n", kSmoke, text.c_str());
        if (text.rfind(names, 0) != 0)
            Fail("the question does not name " + names + ": " + text);
        if (picture != nullptr) {
            const std::optional<wxImage> screen = smoke::ScreenImage();
            if (!screen || !screen->SaveFile((m_folder / picture).string(), wxBITMAP_TYPE_PNG))
                Fail(std::string("no picture ") + picture);
        }
    }

    // A click on the button of the question up.
    void mAnswer(wxWindowID button)
    {
        wxGenericMessageDialog* box = smoke::OpenMessageBox();
        wxWindow* found = box != nullptr ? box->FindWindow(button) : nullptr;
        if (found == nullptr) {
            Fail("the question has no such button");
            return;
        }
        wxUIActionSimulator mouse;
        mouse.MouseMove(found->GetScreenRect().GetPosition() + found->GetSize() / 2);
        mouse.MouseClick();
    }

    // o1 saved; o1 again asked about, No (Enter), the dialog back, Escape:
    // the old set kept; o1.opt asked about, Yes: replaced.
    void mSaveOptions()
    {
        mFrame().mPostUserCommand(NCmd::SaveOptions);
        mName("o1", "Save Current Options...", NothingOpen, "Enter did nothing in Save Current Options...", [this] {
            if (!fs::exists(m_sets / "o1.opt"))
                Fail("Save Current Options... with o1 wrote no o1.opt");
            std::ofstream(m_sets / "o1.opt") << kOldSet;
            mFrame().mPostUserCommand(NCmd::SaveOptions);
            mName("o1", "Save Current Options... again", QuestionOpen, "o1 again replaced o1.opt unasked", [this] {
                mCheckQuestion("o1.opt already exists.", "file_replace_question.png");
                Key(WXK_RETURN);
                mWhen([] { return FileDialogOpen() && !QuestionOpen(); }, "No did not bring the dialog back", [this] {
                    Key(WXK_ESCAPE);
                    mWhen(NothingOpen, "Escape did not end the dialog", [this] {
                        if (Contents(m_sets / "o1.opt") != kOldSet)
                            Fail("No replaced o1.opt");
                        mSaveOptionsOver();
                    });
                });
            });
        });
    }

    void mSaveOptionsOver()
    {
        mFrame().mPostUserCommand(NCmd::SaveOptions);
        mName("o1.opt", "Save Current Options... a third time", QuestionOpen, "o1.opt replaced o1.opt unasked",
              [this] {
                  mCheckQuestion("o1.opt already exists.");
                  mAnswer(wxID_YES);
                  mWhen(NothingOpen, "Yes did not end the save", [this] {
                      if (Contents(m_sets / "o1.opt") == kOldSet)
                          Fail("Yes did not replace o1.opt");
                      mSaveDottedName();
                  });
              });
    }

    // A dot in the name is part of it: the set gets its extension, and the
    // question names the file written.
    void mSaveDottedName()
    {
        mFrame().mPostUserCommand(NCmd::SaveOptions);
        mName("club.v2", "Save Current Options... with a dotted name", NothingOpen,
              "Enter did nothing for club.v2", [this] {
                  if (!fs::exists(m_sets / "club.v2.opt") || fs::exists(m_sets / "club.v2"))
                      Fail("club.v2 was not saved as club.v2.opt");
                  std::ofstream(m_sets / "club.v2.opt") << kOldSet;
                  mFrame().mPostUserCommand(NCmd::SaveOptions);
                  mName("club.v2", "Save Current Options... with club.v2 again", QuestionOpen,
                        "club.v2 again replaced club.v2.opt unasked", [this] {
                            mCheckQuestion("club.v2.opt already exists.", "file_replace_dotted.png");
                            mAnswer(wxID_YES);
                            mWhen(NothingOpen, "Yes did not end the save of club.v2", [this] {
                                if (Contents(m_sets / "club.v2.opt") == kOldSet)
                                    Fail("Yes did not replace club.v2.opt");
                                mSaveMatch(false);
                            });
                        });
              });
    }

    // Save Match in the Vizozu Match dialog, without commentary: m1 saves
    // both files; the second time the question names both, and No keeps
    // them.
    void mSaveMatch(bool again)
    {
        m_match = std::make_unique<CMatch>(2, 1, "0", false, 0, "Human Player");
        m_match->m_players = {test::MatchPlayer("Human Player", {400, 400}),
                              test::MatchPlayer("Vizozu Tolvane", {400, 400})};
        CWx::mRunLater(0, [this] {
            CVizozuMatchDlg dialog(*m_match, &mFrame());
            m_matchDialog = &dialog;
            dialog.mDoModal();
            m_matchDialog = nullptr;
        });
        mWhen([this] { return m_matchDialog != nullptr; }, "no Vizozu Match dialog", [this, again] {
            CWx::mRunLater(0, [this] { m_matchDialog->mUserClick(CVizozuMatchDlg::IDC_SAVE); });
            mWhen(QuestionOpen, "Save Match asked nothing about commentary", [this, again] {
                mAnswer(wxID_NO);
                if (!again) {
                    mName("m1", "Save Match", [this] { return NothingOpen() && m_matchDialog == nullptr; },
                          "Enter did nothing in Save Match", [this] {
                              if (!fs::exists(m_matches / "m1.mtc") || !fs::exists(m_matches / "m1.mpl"))
                                  Fail("Save Match with m1 wrote no m1.mtc and m1.mpl");
                              std::ofstream(m_matches / "m1.mtc") << kOldSet;
                              std::ofstream(m_matches / "m1.mpl") << kOldSet;
                              mSaveMatch(true);
                          });
                    return;
                }
                mName("m1", "Save Match again", QuestionOpen, "m1 again replaced the match unasked", [this] {
                    mCheckQuestion("m1.mtc and m1.mpl already exist.", "file_replace_match.png");
                    mAnswer(wxID_NO);
                    mWhen([] { return FileDialogOpen() && !QuestionOpen(); }, "No did not bring the dialog back",
                          [this] {
                              Key(WXK_ESCAPE);
                              mWhen(NothingOpen, "Escape did not end the dialog", [this] {
                                  if (Contents(m_matches / "m1.mtc") != kOldSet ||
                                      Contents(m_matches / "m1.mpl") != kOldSet)
                                      Fail("No replaced the match");
                                  if (m_matchDialog != nullptr)
                                      m_matchDialog->mUserClick(IDCANCEL);
                                  mOpenDealFile();
                              });
                          });
                });
            });
        });
    }

    // File > Open Deal File... with a name and Enter: the Deals List on it.
    void mOpenDealFile()
    {
        std::error_code error;
        fs::copy_file(m_app.mDoc()->m_pGuiSettings->m_programDirectory / "session1.ppl", m_deals / "club.ppl",
                      fs::copy_options::overwrite_existing, error);
        if (error)
            Fail("no deal file to open: " + error.message());
        mFrame().mPostUserCommand(NCmd::OpenPplOrPbn);
        mName("club.ppl", "Open Deal File...",
              [this] { return smoke::OpenWindow<CDealsListDlg>(mFrame()) != nullptr; },
              "Enter did nothing in Open Deal File...", [this] {
                  smoke::OpenWindow<CDealsListDlg>(mFrame())->mUserClick(IDCANCEL);
                  mStop();
              });
    }

    static constexpr const char* kOldSet = "saved first\n";
    fs::path m_sets;
    fs::path m_matches;
    fs::path m_deals;
    std::unique_ptr<CMatch> m_match;
    CVizozuMatchDlg* m_matchDialog = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    g_modal.Register();
    return smoke::RunDravSmokeSteps<CFileDialogsSmoke>(argc, argv, kSmoke);
}
