#pragma once

// QEL's main window on the headless back-end, over a program folder of the
// test's own: its books are written into data/ (the table of contents
// first), its settings kept in a file of the folder, and every start of
// the practice program recorded instead of run.

#include "lessonbook/views/InputView.h"
#include "lessonbook/views/QELMainFrame.h"
#include "lessonbook/views/QELView.h"
#include "lessonbook/views/TableView.h"
#include "platform/SettingsStore.h"
#include "practice/HuffmanEncoder.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace test {

// A page of a book: its header attributes and its parts.
inline std::string Page(const std::string& name, const std::string& attributes = {},
                        const std::string& parts = "<textpage>Text</textpage>")
{
    return "<snapshot name=\"" + name + "\" " + attributes + ">\n" + parts + "\n</snapshot>\n";
}

class CQELTest : public CUiTest {
protected:
    CQELTest() { m_ui.mSetWorkArea({0, 0, 1600, 1200}); }
    ~CQELTest() override
    {
        if (m_frame)
            m_frame->mDestroyWindow();
    }

    std::filesystem::path mProgram() const { return m_dir.mPath() / "program"; }

    void mWriteBook(const std::string& name, const std::string& text)
    {
        const std::filesystem::path file = mProgram() / "data" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << CHuffmanEncoder::mEncode(text);
    }

    // The window, opened normally at 800 x 600 on the table of contents.
    CQELMainFrame& mOpen()
    {
        m_store.mWriteInt("Settings", "m_WinStatus", 1);
        m_frame = std::make_unique<CQELMainFrame>(m_store, mProgram());
        m_frame->mSetLauncher([this](const std::string& name, const std::vector<std::string>& arguments) {
            m_launches.push_back(name + (arguments.empty() ? std::string() : " " + arguments.front()));
            TLaunchResult result;
            result.m_started = m_practicePresent;
            if (!m_practicePresent)
                result.m_error = "cannot start drav: No such file or directory";
            return result;
        });
        EXPECT_TRUE(m_frame->mCreate());
        m_frame->mActivate();
        return *m_frame;
    }
    CQELDoc& mDoc() { return m_frame->mDoc(); }
    // Moves straight to the page of that name, as a link would.
    void mShow(const std::string& name)
    {
        const int page = mDoc().mFindPage(name);
        ASSERT_GE(page, 0) << name;
        m_frame->mMoveToPage(page);
    }
    std::string mPageName() { return mDoc().mCurrentSnapshot() ? mDoc().mCurrentSnapshot()->m_name : "?"; }

    CTempDir m_dir;
    CSettingsStore m_store{m_dir / "QEL.ini"};
    std::unique_ptr<CQELMainFrame> m_frame;
    std::vector<std::string> m_launches;
    bool m_practicePresent = true;
};

} // namespace test
