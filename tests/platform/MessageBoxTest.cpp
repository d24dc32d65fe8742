#include "tests/support/UiFixture.h"

#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class CMemory final : public IAnswerMemory {
public:
    std::optional<int> mRecall(const std::string& key) override
    {
        auto it = m_answers.find(key);
        return it == m_answers.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void mRemember(const std::string& key, int answer) override { m_answers[key] = answer; }

    std::map<std::string, int> m_answers;
};

class MessageBoxTest : public test::CUiTest {};

TEST_F(MessageBoxTest, TheDefaultButtonAnswersWhenNothingIsScripted)
{
    struct TCase {
        unsigned flags;
        int result;
    };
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
    m_ui.mAnswerMessageBox(IDNO);
    EXPECT_EQ(CUi::mMessageBox("Deal the rest?", "Enter Hand", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_caption, "Enter Hand");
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
    EXPECT_EQ(boxes[0].m_request.m_flags & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes[1].m_request.m_flags & MB_ICONMASK, MB_ICONQUESTION);
    EXPECT_EQ(boxes[2].m_request.m_flags & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(boxes[3].m_request.m_flags & MB_ICONMASK, 0u);
    CUi::mSetAppTitle("");
}

TEST_F(MessageBoxTest, DontAskAgainRemembersOnlyATickedAnswer)
{
    CMemory memory;
    TMessageBoxRequest request;
    request.m_text = "Welcome";
    request.m_flags = MB_YESNO;
    m_ui.mAnswerMessageBox(IDNO, false);
    EXPECT_EQ(CUi::mMessageBoxDontAskAgain(request, memory, "welcome"), IDNO);
    EXPECT_TRUE(memory.m_answers.empty());
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_checkBoxText, "Don't ask me again");
    m_ui.mAnswerMessageBox(IDNO, true);
    EXPECT_EQ(CUi::mMessageBoxDontAskAgain(request, memory, "welcome"), IDNO);
    EXPECT_EQ(memory.m_answers["welcome"], IDNO);
    // Asked no more: the remembered answer comes back without a box.
    EXPECT_EQ(CUi::mMessageBoxDontAskAgain(request, memory, "welcome"), IDNO);
    EXPECT_EQ(m_ui.mMessageBoxes().size(), 2u);
}

} // namespace
