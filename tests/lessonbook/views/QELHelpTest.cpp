// QEL's web pages and help book: the File and Help menus, the frame's help
// for every help identifier, F1 (still the previous page), and the book the
// build makes.

#include "lessonbook/views/QELHelpTopics.h"
#include "platform/ui/Ids.h"
#include "tests/lessonbook/views/QELFixture.h"
#include "tests/support/HelpBook.h"

#include <gtest/gtest.h>

namespace test {
namespace {

// Sends commands, keys and help calls to an open frame and compares what m_ui recorded with the
// expected pages and topics. The constructor writes a small book and a misleading folder setting
// before it opens the frame, so the fixture's tests start from a running window. Help requests
// gather in m_ui, which is why a test that issues several commands empties the list before each
// one. The last two tests also load the help book from KELVARY_HELP_DIR, to match the topic
// numbers the code asks for against real pages.
class QELHelpTest : public CQELTest {
protected:
    QELHelpTest()
    {
        mWriteBook("TOCDemo.qel", Page("toc") + Page("one") + Page("two"));
        // The folder the settings remember is not where the program runs.
        m_store.mWriteString("Settings", "Program Directory", "/nowhere/else/");
        mOpen();
    }
    std::filesystem::path mBook() const { return mProgram() / "qel.htb"; }
    std::vector<THelpRequest> mHelpAfter(int command)
    {
        // Requests pile up from one command to the next, so the list is emptied first and the
        // result holds what this command alone asked for.
        m_ui.mClearHelpRequests();
        EXPECT_TRUE(m_frame->mUserCommand(command)) << command;
        return m_ui.mHelpRequests();
    }
};

TEST_F(QELHelpTest, TheMenusOpenThePagesOfTheProgramFolderAndTheBook)
{
    const std::pair<int, const char*> pages[] = {{NQELCmd::VisitWebPage, "tolvane.html"},
                                                 {NQELCmd::AdditionalProducts, "qelproducts.html"},
                                                 {NQELCmd::ReleaseNotes, "release.html"}};
    for (const auto& [command, page] : pages) {
        ASSERT_TRUE(m_frame->mUserCommand(command)) << page;
        EXPECT_EQ(m_ui.mOpenedWithDesktop().back(), (mProgram() / "html" / page).string());
    }
    EXPECT_EQ(mMessages(), std::vector<std::string>{});

    // Comparing whole one-element lists also catches a command that asks for help twice or not at
    // all.
    const auto topic = [this](int id) { return std::vector{THelpRequest::mTopic(mBook(), id)}; };
    EXPECT_EQ(mHelpAfter(NQELCmd::GettingStarted), topic(131200));
    EXPECT_EQ(mHelpAfter(NQELCmd::WhatIsTolvane), topic(98333));
    EXPECT_EQ(mHelpAfter(NQELCmd::WhatIsMirelle), topic(98332));
    EXPECT_EQ(mHelpAfter(NQELCmd::HelpContents), std::vector{THelpRequest::mContents(mBook())});
    EXPECT_EQ(mHelpAfter(NQELCmd::HelpIndex), std::vector{THelpRequest::mIndex(mBook())});
}

TEST_F(QELHelpTest, TheFramesHelpShowsTheTopicOfEachIdentifier)
{
    const auto topic = [](int id) { return THelpCall{EHelpShow::Topic, id}; };
    const THelpCall contents{EHelpShow::Contents, 0};
    // Several identifiers share a topic: 98309, 98312 and 98320 all lead to 98307. 131200 gives
    // the contents here, although the Getting Started command opens that same number as a topic.
    const std::pair<unsigned, THelpCall> cases[] = {
        {98307, topic(98307)}, {98309, topic(98307)}, {98312, topic(98307)}, {98320, topic(98307)},
        {98314, topic(98317)}, {98315, topic(98317)}, {98317, topic(98317)}, {98318, topic(98317)},
        {98321, topic(98321)}, {98324, topic(98321)}, {98327, topic(98321)}, {98313, contents},
        {98316, contents},     {98319, contents},     {98306, contents},     {98328, contents},
        {131200, contents},
        // The print preview: the part on printing.
        {NQELHelp::kPrintPreview, topic(123145)},
    };
    for (const auto& [context, call] : cases)
        EXPECT_EQ(NQELHelp::mCallFor(context), call) << context;
    // The table above tests the mapping alone; this call goes through the frame, where 98315 must
    // arrive as topic 98317 of the program folder's book.
    m_frame->WinHelp(98315);
    EXPECT_EQ(m_ui.mHelpRequests(), std::vector{THelpRequest::mTopic(mBook(), 98317)});
}

TEST_F(QELHelpTest, FOneStaysThePreviousPageAndOpensNoHelp)
{
    // From the third page a step back lands on "one", which neither staying put nor a jump to the
    // first page would give.
    mShow("two");
    EXPECT_TRUE(m_frame->mUserKey(NKey::F1, 0));
    EXPECT_EQ(mPageName(), "one");
    EXPECT_EQ(m_ui.mHelpRequests(), std::vector<THelpRequest>{});
    // So the Help menu's Contents names no key.
    std::vector<std::string> contents;
    for (const TMenuItem& menu : m_frame->mMenu())
        for (const TMenuItem& item : menu.m_items)
            if (item.m_id == NQELCmd::HelpContents)
                contents.push_back(item.m_text);
    EXPECT_EQ(contents, std::vector<std::string>{"Contents"});
}

TEST_F(QELHelpTest, ThePrintPreviewAsksForThePartOnPrinting)
{
    m_frame->mExecuteCommand(NQELCmd::FilePrintPreview);
    // Stops the test when no preview was recorded, since back() on an empty list is undefined.
    ASSERT_EQ(m_ui.mPreviews().size(), 1u);
    EXPECT_EQ(NQELHelp::mCallFor(m_ui.mPreviews().back().m_helpContext), (THelpCall{EHelpShow::Topic, 123145}));
    const CHelpBook book(std::filesystem::path(KELVARY_HELP_DIR) / "qel", "qel");
    EXPECT_EQ(book.mLocalOf(123145), "gettingstarted.html#printing");
}

TEST(QELHelpBook, EveryTopicQelAsksForHasAPageAndTheContentsLeadToEveryPage)
{
    const CHelpBook book(std::filesystem::path(KELVARY_HELP_DIR) / "qel", "qel");
    EXPECT_EQ(book.mFirstTitle(), "Getting Started");
    for (const int id : NQELHelp::mTopicsAskedFor())
        EXPECT_TRUE(book.mHasPage(id)) << id;
    // Comparing with an empty list makes a failure print the names that are left over.
    EXPECT_EQ(book.mTopicsWithoutPage(), std::vector<std::string>{});
    EXPECT_EQ(book.mPagesNotInContents(), std::vector<std::string>{});
    EXPECT_EQ(book.mTopicsNotInIndex(), std::vector<std::string>{});
}

} // namespace
} // namespace test
