#pragma once

// A lesson book of the program folder the build assembles, opened as the
// lesson-book program opens it, in the 1NT range of the test's parameter
// (15 for 15-17, 16 for 16-18).

#include "lessonbook/QELDoc.h"
#include "lessonbook/RichTextRenderer.h"
#include "platform/SettingsStore.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

class CSilentHost : public IQELDocHost {
public:
    void mShowMessage(const std::string& text) override { m_messages.push_back(text); }
    void mPageChanged() override {}
    std::vector<std::string> m_messages;
};

class CDeliveredBookTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settings.mWriteString("Settings", "1NT Range", Minimum() == 15 ? "15-17" : "16-18"));
        ASSERT_TRUE(m_doc.mOnNewDocument());
        ASSERT_TRUE(m_host.m_messages.empty()) << m_host.m_messages.front();
    }
    int Minimum() const { return GetParam(); }

    CTextRunList Runs(const CSnapshot& page) const
    {
        CTextRunList runs;
        CRichTextRenderer::mRender(page.m_text, CTextStyle(), runs, ALIGN_LEFT, Minimum());
        return runs;
    }
    std::string Shown(const CSnapshot& page) const
    {
        std::string text;
        for (const CTextRun& run : Runs(page))
            text += run.m_text;
        return text;
    }
    const CSnapshot& Page(const std::string& name) const
    {
        const CSnapshot* page = m_doc.mPage(m_doc.mFindPage(name));
        EXPECT_NE(page, nullptr) << name;
        static const CSnapshot none;
        return page ? *page : none;
    }
    // A line feed on its own would be drawn as a character.
    static void ExpectOnlyLineBreaks(const CSnapshot& page)
    {
        for (std::size_t at = page.m_text.find('\n'); at != std::string::npos; at = page.m_text.find('\n', at + 1))
            ASSERT_TRUE(at > 0 && page.m_text[at - 1] == '\r') << page.m_name << " at " << at;
    }
    // A page of a lesson book as the reader meets it: shown in the history,
    // described, broken into lines only at line breaks, every link leading
    // to a page, and at least one link, so that nobody is stuck on a page
    // but for the keys.
    void ExpectASoundLessonPage(const CSnapshot& page) const
    {
        EXPECT_TRUE(page.m_alwaysVisible) << page.m_name;
        EXPECT_FALSE(page.m_description.empty()) << page.m_name;
        ExpectOnlyLineBreaks(page);
        int links = 0;
        for (const CTextRun& run : Runs(page)) {
            if (!run.mIsLink())
                continue;
            ++links;
            EXPECT_TRUE(LeadsToAPage(run)) << page.m_name << " links to " << run.m_linkFile << " " << run.m_anchor;
        }
        EXPECT_GT(links, 0) << page.m_name;
    }
    // Whether the book's contents page leads back to the table of contents.
    bool LeadsBackToTheTableOfContents() const
    {
        bool back = false;
        for (const CTextRun& run : Runs(Page("contents")))
            back |= run.mIsLink() && run.m_linkFile == "TOCDemo.qel";
        return back;
    }
    // Whether a link of the book leads to a page: in this book, or in the
    // book it names, opened as the program opens it.
    bool LeadsToAPage(const CTextRun& link) const
    {
        if (link.m_linkFile.empty())
            return m_doc.mFindPage(link.m_anchor) >= 0;
        CSilentHost host;
        CQELDoc other{KELVARY_DIST_DIR, m_settings, host};
        return other.mOpenBook(link.m_linkFile, link.m_anchor) && other.mCurrentBook() == link.m_linkFile
               && (link.m_anchor.empty() || other.mCurrentSnapshot()->m_name == link.m_anchor);
    }

    test::CTempDir m_dir;
    CSettingsStore m_settings{m_dir / "QEL.ini"};
    CSilentHost m_host;
    CQELDoc m_doc{KELVARY_DIST_DIR, m_settings, m_host};
};

} // namespace test
