// The layer's message boxes on the desktop back-end under a window manager
// (openbox), closed as their user closes them: each box type (OK,
// OK-Cancel, Yes-No with either default, Yes-No-Cancel, Retry-Cancel,
// Abort-Retry-Ignore, a Yes-No with its buttons renamed and one with a
// "Don't ask me again" box) is shown through CUi and left by Escape on the
// keyboard, by the window manager's close request (its close box), by the
// toolkit's close event, and by the program cancelling the boxes of its
// group; each must give the answer of a closed box: OK where it is the only
// button, else Cancel where there is one, else No (Ignore for
// Abort-Retry-Ignore). Return gives the default button's answer, so a
// box that answers its first button whatever is pressed fails too. A
// closed "don't ask again" box remembers nothing. The keys go through the
// X server to the box the window manager made active.
//
//   wx_question_boxes_smoke <pictures folder> <program folder>
//
// Exits with 1 when a box answered otherwise or did not close.

#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"
#include "platform/wx/WxProgram.h"
#include "platform/wx/WxSupport.h"

#include <wx/frame.h>
#include <wx/generic/msgdlgg.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Last: Xlib's names are macros.
#include "tests/support/AnswerMemory.h"
#include "tests/wx/ScreenImage.h"
#include "tests/wx/WhenReady.h"
#include "tests/wx/WindowManager.h"

namespace {

using smoke::WhenReady;

constexpr int kGroup = 7;

int g_failures = 0;

void Fail(const std::string& what)
{
    std::fprintf(stderr, "question boxes: %s\n", what.c_str());
    ++g_failures;
}

// The message box up, if any.
wxGenericMessageDialog* OpenBox()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* box = dynamic_cast<wxGenericMessageDialog*>(window); box != nullptr && box->IsModal())
            return box;
    return nullptr;
}

struct TBox {
    const char* m_name;
    unsigned m_flags;
    int m_closed; // the answer of the box closed
    std::vector<std::string> m_buttonTexts;
    bool m_dontAskAgain = false;
};

const TBox kBoxes[] = {
    {"OK", MB_OK | MB_ICONEXCLAMATION, IDOK, {}, false},
    {"OK-Cancel", MB_OKCANCEL, IDCANCEL, {}, false},
    {"Yes-No", MB_YESNO | MB_ICONQUESTION, IDNO, {}, false},
    {"Yes-No, No the default", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, IDNO, {}, false},
    {"Yes-No-Cancel", MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL, {}, false},
    {"Retry-Cancel", MB_RETRYCANCEL, IDCANCEL, {}, false},
    {"Abort-Retry-Ignore", MB_ABORTRETRYIGNORE | MB_ICONSTOP, IDIGNORE, {}, false},
    {"Yes-No renamed", MB_YESNO, IDNO, {"&Replace", "&Keep"}, false},
    {"Yes-No, don't ask again", MB_YESNO | MB_ICONQUESTION, IDNO, {}, true},
};

enum class EWay { Escape, CloseBox, CloseEvent, Cancelled, Return };

const char* NameOf(EWay way)
{
    switch (way) {
    case EWay::Escape:
        return "Escape";
    case EWay::CloseBox:
        return "the close box";
    case EWay::CloseEvent:
        return "the close event";
    case EWay::Cancelled:
        return "the program's cancel";
    default:
        return "Return";
    }
}

class CBoxes {
public:
    CBoxes(CWxBackend& backend, std::filesystem::path folder) : m_backend(backend), m_folder(std::move(folder))
    {
        for (const TBox& box : kBoxes)
            for (EWay way : {EWay::Escape, EWay::CloseBox, EWay::CloseEvent, EWay::Cancelled, EWay::Return})
                m_runs.push_back({&box, way});
    }

    void mNext()
    {
        if (m_next == m_runs.size()) {
            m_backend.mQuit(g_failures == 0 ? 0 : 1);
            return;
        }
        const TRun run = m_runs[m_next++];
        const TBox& box = *run.m_box;
        const std::string name = std::string(box.m_name) + " left by " + NameOf(run.m_way);
        const int expected = run.m_way == EWay::Return ? CUi::mMessageBoxDefault(box.m_flags) : box.m_closed;
        if (run.m_way != EWay::Return && CUi::mMessageBoxClosed(box.m_flags) != box.m_closed)
            Fail(std::string("the layer's closed answer of ") + box.m_name + " is " +
                 std::to_string(CUi::mMessageBoxClosed(box.m_flags)));
        const bool picture = m_next == 1;
        WhenReady([] { return OpenBox() != nullptr && OpenBox()->IsShownOnScreen() && OpenBox()->IsActive(); },
                  [this, run, name, picture](bool open) {
                      if (!open) {
                          Fail(name + ": the box did not become the active window");
                          if (wxGenericMessageDialog* shown = OpenBox())
                              shown->EndModal(wxID_CANCEL);
                          return;
                      }
                      if (picture && !smoke::SaveScreenImage(m_folder / "question_box.png"))
                          Fail("no picture question_box.png");
                      mLeave(run.m_way, name);
                  });
        TMessageBoxRequest request;
        request.m_text = name + ": the user leaves this box.";
        request.m_caption = "Question";
        request.m_flags = box.m_flags;
        request.m_buttonTexts = box.m_buttonTexts;
        request.m_group = kGroup;
        int answer = 0;
        if (box.m_dontAskAgain) {
            test::CAnswerMemory memory;
            answer = CUi::mMessageBoxDontAskAgain(request, memory, "question");
            if (!memory.m_answers.empty())
                Fail(name + ": the answer was remembered though the box was not ticked");
        } else {
            answer = CUi::mMessageBox(request).m_result;
        }
        std::fprintf(stderr, "question boxes: %s answered %d\n", name.c_str(), answer);
        if (answer != expected)
            Fail(name + " answered " + std::to_string(answer) + ", not " + std::to_string(expected));
        // The next box once this one's modal loop is over.
        CWx::mRunLater(0, [this] { mNext(); });
    }

private:
    struct TRun {
        const TBox* m_box;
        EWay m_way;
    };

    void mLeave(EWay way, const std::string& name)
    {
        wxWeakRef<wxDialog> box(OpenBox());
        switch (way) {
        case EWay::Escape:
            m_keys.Char(WXK_ESCAPE);
            break;
        case EWay::Return:
            m_keys.Char(WXK_RETURN);
            break;
        case EWay::CloseBox:
            if (!smoke::RequestClose(box.get()))
                Fail(name + ": no close request could be sent");
            break;
        case EWay::CloseEvent:
            box->Close();
            break;
        case EWay::Cancelled:
            m_backend.mCancelMessageBoxes(kGroup);
            break;
        }
        WhenReady([box] { return !box || !box->IsModal(); }, [box, name](bool closed) {
            if (closed)
                return;
            Fail(name + ": the box stayed open");
            if (box)
                box->EndModal(wxID_CANCEL);
        });
    }

    CWxBackend& m_backend;
    std::filesystem::path m_folder;
    std::vector<TRun> m_runs;
    std::size_t m_next = 0;
    wxUIActionSimulator m_keys;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: wx_question_boxes_smoke <pictures folder> [program folder]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::unique_ptr<CBoxes> boxes;
    int toolkitArgc = 1;
    const int code = CWx::mRunProgram(
        toolkitArgc, argv,
        [&](CWxBackend& backend) {
            auto* frame = new wxFrame(nullptr, wxID_ANY, "Question boxes", wxPoint(100, 100), wxSize(600, 400));
            frame->Show();
            boxes = std::make_unique<CBoxes>(backend, folder);
            // The boxes over the main window once the window manager has
            // made it the active window, as a user's questions come.
            WhenReady([frame] { return frame->IsActive(); }, [&boxes](bool active) {
                if (!active)
                    Fail("the main window did not become the active window");
                boxes->mNext();
            });
            return true;
        },
        [&] { boxes.reset(); });
    if (code != 0)
        Fail("the program ended with " + std::to_string(code));
    return g_failures == 0 ? 0 : 1;
}
