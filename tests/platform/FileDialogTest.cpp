// A save asks before it replaces a file, about the file it will write: the
// name chosen with the default extension added unless it ends with it (a
// dot elsewhere in the name is part of the name), and the files written
// beside it, whether the name was typed with its extension or without.
// No keeps the old file and brings the user back to the dialog.

#include "tests/support/TempDir.h"
#include "tests/support/UiFixture.h"

#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FileDialogTest : public test::CUiTest {
protected:
    void mMake(const std::string& name) { std::ofstream(*m_folder / name) << "old\n"; }
    std::string mPath(const std::string& name) const { return (*m_folder / name).string(); }
    // An empty folder again.
    void mFresh() { m_folder = std::make_unique<test::CTempDir>(); }

    // A save of option sets as the program asks for one.
    static TFileDialogRequest mSave(unsigned flags = NFileDialog::OverwritePrompt)
    {
        TFileDialogRequest request;
        request.m_open = false;
        request.m_defaultExtension = "opt";
        request.m_flags = flags;
        return request;
    }

    std::unique_ptr<test::CTempDir> m_folder = std::make_unique<test::CTempDir>();
};

TEST_F(FileDialogTest, TheFileToBeWrittenIsTheOneAskedAbout)
{
    struct TCase {
        const char* m_typed;
        std::vector<const char*> m_existing;
        const char* m_asked; // none: no question
        const char* m_written;
    };
    const std::vector<TCase> cases = {
        {"o1", {"o1.opt"}, "o1.opt already exists.\nDo you want to replace it?", "o1.opt"},
        {"o1.opt", {"o1.opt"}, "o1.opt already exists.\nDo you want to replace it?", "o1.opt"},
        {"o1", {}, nullptr, "o1.opt"},
        {"o1.opt", {}, nullptr, "o1.opt"},
        // A file of the bare name is not the one written.
        {"o1", {"o1"}, nullptr, "o1.opt"},
        // A dot in the name is part of it: the set is still a set.
        {"club.v2", {"club.v2", "club.opt"}, nullptr, "club.v2.opt"},
        {"club.v2", {"club.v2.opt"}, "club.v2.opt already exists.\nDo you want to replace it?", "club.v2.opt"},
        {"o1.txt", {"o1.txt"}, nullptr, "o1.txt.opt"},
        {"Club.OPT", {}, nullptr, "Club.OPT"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.m_typed) + " over " + std::to_string(c.m_existing.size()) + " files");
        mFresh();
        for (const char* name : c.m_existing)
            mMake(name);
        m_ui.mClearMessageBoxes();
        m_ui.mAnswerFileDialog(mPath(c.m_typed));
        if (c.m_asked != nullptr)
            m_ui.mAnswerMessageBox(IDYES);
        EXPECT_EQ(CUi::mFileDialog(mSave()), mPath(c.m_written));
        if (c.m_asked == nullptr) {
            EXPECT_TRUE(mMessages().empty());
        } else {
            ASSERT_EQ(mMessages(), std::vector<std::string>{c.m_asked});
            const TMessageBoxRequest& box = m_ui.mMessageBoxes()[0].m_request;
            EXPECT_EQ(box.m_flags & MB_TYPEMASK, MB_YESNO);
            EXPECT_EQ(CUi::mMessageBoxDefault(box.m_flags), IDNO) << "Enter keeps the old file";
        }
    }
    // The back-end's own dialog never asks: it would ask about the bare name.
    for (const TFileDialogRequest& shown : m_ui.mFileDialogs())
        EXPECT_EQ(shown.m_flags & NFileDialog::OverwritePrompt, 0u);
}

TEST_F(FileDialogTest, NoKeepsTheOldFileAndTheUserIsBackInTheDialogAtTheNameChosen)
{
    mMake("o1.opt");
    TFileDialogRequest request = mSave();
    request.m_initialFolder = "/somewhere/else";
    request.m_fileName = "first";
    // No, then another name.
    m_ui.mAnswerFileDialog(mPath("o1"));
    m_ui.mAnswerMessageBox(IDNO);
    m_ui.mAnswerFileDialog(mPath("o2"));
    EXPECT_EQ(CUi::mFileDialog(request), mPath("o2.opt"));
    ASSERT_EQ(m_ui.mFileDialogs().size(), 2u);
    EXPECT_EQ(m_ui.mFileDialogs()[1].m_initialFolder, m_folder->mPath().string());
    EXPECT_EQ(m_ui.mFileDialogs()[1].m_fileName, "o1");
    EXPECT_EQ(m_ui.mFileDialogs()[1].m_defaultExtension, "opt");
    // No, then Cancel: the save is abandoned.
    m_ui.mAnswerFileDialog(mPath("o1.opt"));
    m_ui.mAnswerMessageBox(IDNO);
    EXPECT_EQ(CUi::mFileDialog(request), std::nullopt);
    EXPECT_EQ(m_ui.mFileDialogs().back().m_fileName, "o1.opt");
    // The box closed without a button is No.
    m_ui.mAnswerFileDialog(mPath("o1"));
    EXPECT_EQ(CUi::mFileDialog(request), std::nullopt);
    std::ifstream kept(*m_folder / "o1.opt");
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "old");
}

TEST_F(FileDialogTest, OpeningAndSavesWithoutThePromptAskNothing)
{
    mMake("o1.opt");
    TFileDialogRequest open = mSave(NFileDialog::FileMustExist);
    open.m_open = true;
    m_ui.mAnswerFileDialog(mPath("o1"));
    EXPECT_EQ(CUi::mFileDialog(open), mPath("o1.opt"));
    // A file opened may be any file: a name with a dot is taken as it is.
    m_ui.mAnswerFileDialog(mPath("club.v2"));
    EXPECT_EQ(CUi::mFileDialog(open), mPath("club.v2"));
    // A save that adds to the file it is given (a deal to a deal file).
    m_ui.mAnswerFileDialog(mPath("o1"));
    EXPECT_EQ(CUi::mFileDialog(mSave(0)), mPath("o1.opt"));
    EXPECT_TRUE(mMessages().empty());
}

TEST_F(FileDialogTest, ASaveOfTwoFilesAsksOnceAboutThoseItReplaces)
{
    TFileDialogRequest request = mSave();
    request.m_defaultExtension = "mtc";
    request.m_alsoWritten = [](const std::string& path) {
        return std::vector<std::string>{fs::path(path).replace_extension("mpl").string()};
    };
    struct TCase {
        std::vector<const char*> m_existing;
        const char* m_asked;
    };
    const std::vector<TCase> cases = {
        {{}, nullptr},
        {{"m1.mtc"}, "m1.mtc already exists.\nDo you want to replace it?"},
        {{"m1.mpl"}, "m1.mpl already exists.\nDo you want to replace it?"},
        {{"m1.mtc", "m1.mpl"}, "m1.mtc and m1.mpl already exist.\nDo you want to replace them?"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_asked == nullptr ? "none" : c.m_asked);
        mFresh();
        for (const char* name : c.m_existing)
            mMake(name);
        m_ui.mClearMessageBoxes();
        for (const char* typed : {"m1", "m1.mtc"}) {
            m_ui.mAnswerFileDialog(mPath(typed));
            if (c.m_asked != nullptr)
                m_ui.mAnswerMessageBox(IDYES);
            EXPECT_EQ(CUi::mFileDialog(request), mPath("m1.mtc"));
        }
        if (c.m_asked == nullptr)
            EXPECT_TRUE(mMessages().empty());
        else
            EXPECT_EQ(mMessages(), (std::vector<std::string>{c.m_asked, c.m_asked}));
    }
}

} // namespace
