/*
 * Checks what a message box answers and what it is asked to show, with the fixture standing in for
 * the user. The fixture answers each box with a scripted answer if one is waiting and otherwise
 * with the default button, and it keeps the requests for the tests to look at. A box can also be
 * cancelled by its group while it is open, and a ticked answer can be remembered so that the box
 * is not shown again.
 */
#include "tests/support/AnswerMemory.h"
#include "tests/support/UiFixture.h"

#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

namespace {

class MessageBoxTest : public test::CUiTest {};

TEST_F(MessageBoxTest, TheDefaultButtonAnswersWhenNothingIsScripted)
{
    struct TCase {
        unsigned flags;
        int result;
    };
    // The default flag picks a button by its position: the second of Yes and No is No. A
    // two-button box has no third button, so the last case falls back to the first, Yes.
    const TCase cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_YESNO | MB_DEFBUTTON3, IDYES},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CUi::mMessageBox("?", "Caption", c.flags), c.result) << c.flags;
    // By its flags alone the next box would answer Yes, so No shows that the script goes before
    // the default button.
    m_ui.mAnswerMessageBox(IDNO);
    EXPECT_EQ(CUi::mMessageBox("Deal the rest?", "Enter Hand", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_caption, "Enter Hand");
}

// A box left by Escape or its close box gives the answer that changes
// nothing, whichever button is the default: OK where it is the only
// button, else Cancel where there is one, else No; Ignore for
// Abort-Retry-Ignore. The program's cancel of a group of boxes answers the
// same.
TEST_F(MessageBoxTest, AClosedBoxGivesTheAnswerThatChangesNothing)
{
    struct TCase {
        unsigned flags;
        int closed;
    };
    const TCase cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDCANCEL},
        {MB_YESNO, IDNO},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_RETRYCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE, IDIGNORE},
    };
    for (const auto& c : cases) {
        // The icon shares the flags word with the buttons and must not change the answer.
        for (unsigned icon : {0u, MB_ICONQUESTION, MB_ICONSTOP}) {
            const unsigned flags = c.flags | icon;
            EXPECT_EQ(CUi::mMessageBoxClosed(flags), c.closed) << flags;
            TMessageBoxRequest request;
            request.m_flags = flags;
            request.m_group = 3;
            // Runs once the next box is open. The request carries group 3, so this cancel reaches
            // it.
            m_ui.mWhileMessageBoxOpen([] { CUi::mBackend().mCancelMessageBoxes(3); });
            EXPECT_EQ(CUi::mMessageBox(request).m_result, c.closed) << flags;
        }
    }
}

TEST_F(MessageBoxTest, TheProgramsBoxCarriesItsTitleAndADefaultIcon)
{
    CUi::mSetAppTitle("Dravell");
    CUi::mAppMessageBox("No more practice deals!");
    CUi::mAppMessageBox("Sure?", MB_YESNO);
    CUi::mAppMessageBox("Stop", MB_OK | MB_ICONSTOP);
    CUi::mAppMessageBox("Again?", MB_RETRYCANCEL);
    const auto& boxes = m_ui.mMessageBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].m_request.m_caption, "Dravell");
    // Without an icon from the caller the buttons decide: OK gets the exclamation mark, Yes and No
    // the question mark, and Retry and Cancel none. An icon the caller gives is kept.
    EXPECT_EQ(boxes[0].m_request.m_flags & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes[1].m_request.m_flags & MB_ICONMASK, MB_ICONQUESTION);
    EXPECT_EQ(boxes[2].m_request.m_flags & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(boxes[3].m_request.m_flags & MB_ICONMASK, 0u);
    // The title is set on CUi and not on the fixture, so it is cleared here to keep it from later
    // tests.
    CUi::mSetAppTitle("");
}

TEST_F(MessageBoxTest, DontAskAgainRemembersOnlyATickedAnswer)
{
    test::CAnswerMemory memory;
    TMessageBoxRequest request;
    request.m_text = "Welcome";
    request.m_flags = MB_YESNO;
    // The second argument is the tick. The answer No comes back to the caller either way, but
    // without the tick it is not stored.
    m_ui.mAnswerMessageBox(IDNO, false);
    EXPECT_EQ(CUi::mMessageBoxDontAskAgain(request, memory, "welcome"), IDNO);
    EXPECT_TRUE(memory.m_answers.empty());
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_checkBoxText, "Don't ask me again");
    m_ui.mAnswerMessageBox(IDNO, true);
    EXPECT_EQ(CUi::mMessageBoxDontAskAgain(request, memory, "welcome"), IDNO);
    EXPECT_EQ(memory.m_answers["welcome"], IDNO);
    // Asked no more: the remembered answer comes back without a box.
    EXPECT_EQ(CUi::mMessageBoxDontAskAgain(request, memory, "welcome"), IDNO);
    // Three calls but two boxes, since the third was answered from memory.
    EXPECT_EQ(m_ui.mMessageBoxes().size(), 2u);
}

} // namespace
