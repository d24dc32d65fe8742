// QEL's keys as the desktop gives them, under a window manager (openbox):
// the key presses and the click are the X server's own (as a keyboard and
// a mouse make them), on JacobyDemo from its contents.
//
// - Right three times turns to the first question; a wrong answer clicked
//   there takes the focus into the question pane, and a click on another
//   answer's text answers with that one. Right turns to the next lesson,
//   which hides that pane, and the next Right must turn again (the toolkit
//   once spent it on finding a new focus).
// - The keypad with Num Lock on gives digits: 4 turns back, 6 on, 2 goes
//   back to the page viewed last; with Num Lock off (its arrows) 6, 4 and
//   2 do the same, and 8 (the Up arrow) goes back too.
//
//   wx_qel_keys_smoke <pictures folder> <program folder>
//
// Exits with 1 when a key did not turn the page it should.

#include "lessonbook/views/InputView.h"
#include "platform/wx/WxSupport.h"
#include "tests/wx/qel/DesktopSteps.h"

#include <wx/uiaction.h>

// Last: Xlib's names are macros.
#include "tests/wx/WindowManager.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wx_qel_keys_smoke <pictures folder> <program folder>\n");
        return 2;
    }
    smoke::TQELRun how;
    how.m_smoke = "wx_qel_keys_smoke";
    how.m_steps = [](CWxBackend&, CQELMainFrame& frame) {
        // The keys and the clicks go to QEL's window once the window manager
        // has given it the focus.
        const auto takesKeys = [&frame]() -> std::string {
            return smoke::HasInputFocus(NWx::NativeOf(&frame)) ? std::string()
                                                               : "the keys going to another window than QEL's";
        };
        const auto page = [&frame](const std::string& wanted) {
            return [&frame, wanted]() -> std::string {
                const CSnapshot* shown = frame.mDoc().mCurrentSnapshot();
                const std::string name = shown != nullptr ? shown->m_name : "no page";
                return name == wanted ? std::string() : "the page is " + name + ", not " + wanted;
            };
        };
        const auto keys = [](std::vector<int> codes) {
            return [codes] {
                wxUIActionSimulator keyboard;
                for (int code : codes) {
                    keyboard.Char(code);
                    wxYield();
                }
            };
        };
        return std::vector<smoke::TQELStep>{
            {"JacobyDemo's contents",
             [&frame] {
                 frame.mBringToFront();
                 if (frame.mDoc().mOpenBook("JacobyDemo.qel", {}))
                     frame.mMoveToPage(0);
             },
             page("contents"), takesKeys},
            {"Right three times", keys({WXK_RIGHT, WXK_RIGHT, WXK_RIGHT}), page("bidQuiz"), takesKeys},
            {"a wrong answer clicked",
             [&frame] {
                 CInputView& question = frame.mInputView();
                 const std::optional<TRect> answer = question.mControlRect(CInputView::kAnswerButtons[0]);
                 wxWindow* native = NWx::NativeOf(&question);
                 if (!answer || native == nullptr)
                     return;
                 wxUIActionSimulator mouse;
                 mouse.MouseMove(native->ClientToScreen(wxPoint(answer->left + 8, (answer->top + answer->bottom) / 2)));
                 wxYield();
                 mouse.MouseClick();
             },
             [&frame]() -> std::string {
                 return frame.mInputView().mIsControlVisible(CInputView::IDC_FEEDBACK) ? std::string()
                                                                                       : "no answer was given";
             },
             takesKeys},
            {"another wrong answer's text clicked",
             [&frame] {
                 CInputView& question = frame.mInputView();
                 const std::optional<TRect> text = question.mControlRect(CInputView::kAnswerTexts[1]);
                 wxWindow* native = NWx::NativeOf(&question);
                 if (!text || native == nullptr)
                     return;
                 wxUIActionSimulator mouse;
                 mouse.MouseMove(native->ClientToScreen(wxPoint(text->left + 12, (text->top + text->bottom) / 2)));
                 wxYield();
                 mouse.MouseClick();
             },
             [&frame]() -> std::string {
                 return frame.mInputView().mIsDlgButtonChecked(CInputView::kAnswerButtons[1]) == 1
                            ? std::string()
                            : "the answer clicked by its text was not given";
             },
             takesKeys},
            {"Right to the next lesson", keys({WXK_RIGHT}), page("responseStart"), takesKeys},
            {"Right once more", keys({WXK_RIGHT}), page("responseDeal"), takesKeys},
            {"keypad 4 with Num Lock", keys({WXK_NUMLOCK, WXK_NUMPAD4}), page("responseStart"), takesKeys},
            {"keypad 6 with Num Lock", keys({WXK_NUMPAD6}), page("responseDeal"), takesKeys},
            {"keypad 2 with Num Lock", keys({WXK_NUMPAD2}), page("responseStart"), takesKeys},
            {"keypad 6 without Num Lock", keys({WXK_NUMLOCK, WXK_NUMPAD6}), page("responseDeal"), takesKeys},
            {"keypad 4 without Num Lock", keys({WXK_NUMPAD4}), page("responseStart"), takesKeys},
            {"keypad 6 again without Num Lock", keys({WXK_NUMPAD6}), page("responseDeal"), takesKeys},
            {"keypad 2 without Num Lock", keys({WXK_NUMPAD2}), page("responseStart"), takesKeys},
            {"keypad 8 without Num Lock", keys({WXK_NUMPAD8}), page("responseDeal"), takesKeys},
        };
    };
    return smoke::RunQEL(argc, argv, argv[1], argv[2], how);
}
