#pragma once

#include "platform/ui/Ids.h"

#include <optional>
#include <string>
#include <vector>

class CWindowBase;

// Buttons, icon and default button of a message box.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_TYPEMASK = 0xF;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_ICONMASK = 0xF0;
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;
constexpr unsigned MB_DEFMASK = 0xF00;

struct TMessageBoxRequest {
    std::string m_text;
    std::string m_caption;                  // empty: the program's title
    unsigned m_flags = MB_OK;
    std::vector<std::string> m_buttonTexts; // replaces the buttons' texts in order
    bool m_noSound = false;
    std::string m_checkBoxText;             // a check box under the text when not empty
    bool m_checked = false;                 // its state at first
    // The boxes of one group close together (IUiBackend::mCancelMessageBoxes);
    // 0: a box of no group.
    int m_group = 0;
    // F1 in the box asks the owner's frame for this help context
    // (CHelp::mAskFrame); 0: F1 does nothing.
    unsigned m_helpContext = 0;
};

struct TMessageBoxAnswer {
    int m_result = IDOK;
    bool m_checked = false;
};

// Remembers answers to questions the user asked not to be asked again.
class IAnswerMemory {
public:
    virtual ~IAnswerMemory() = default;
    virtual std::optional<int> mRecall(const std::string& key) = 0;
    virtual void mRemember(const std::string& key, int answer) = 0;
};

namespace CUi {

// The results a message box of these flags can give, in button order.
std::vector<int> mMessageBoxResults(unsigned flags);
// The result of the default button.
int mMessageBoxDefault(unsigned flags);
// The result of a box closed without a button (its close box, Escape, the
// end of the program): Cancel, No, Ignore, or OK where it is the only
// button.
int mMessageBoxClosed(unsigned flags);

// A message box over the owner (none: over the main window).
int mMessageBox(const std::string& text, const std::string& caption = {}, unsigned flags = MB_OK,
                CWindowBase* owner = nullptr);
// The program's own message box: its title as caption, and an icon when the
// flags name none (the exclamation for OK and OK-Cancel, the question for
// Yes-No and Yes-No-Cancel).
int mAppMessageBox(const std::string& text, unsigned flags = MB_OK, CWindowBase* owner = nullptr);
TMessageBoxAnswer mMessageBox(const TMessageBoxRequest& request, CWindowBase* owner = nullptr);

// A question the user can ask not to be asked again: when an answer was
// remembered under the key, it is given at once; otherwise the box shows a
// check box (the request's text, else "Don't ask me again") and remembers
// the answer when the user ticked it.
int mMessageBoxDontAskAgain(TMessageBoxRequest request, IAnswerMemory& memory, const std::string& key,
                            CWindowBase* owner = nullptr);

} // namespace CUi
