/*
 * Runs a lesson book document against real files in a temporary program folder and checks what it
 * opens, which page it shows and what it tells its host. Tests write encoded books into the data
 * folder, open them by name and anchor, then read the page index, the snapshot and the recorded
 * host calls. The rule behind many of the cases is that a failed open or a refused page changes
 * nothing, and that the index never points outside a book that has pages. The history and the 1NT
 * range are tested across several opens, since both depend on what happened before.
 */
#include "lessonbook/QELDoc.h"

#include "lessonbook/NTRange.h"
#include "platform/SettingsStore.h"
#include "practice/HuffmanEncoder.h"

#include "tests/support/Notation.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Stands in for the window: it keeps the messages in the order they came and counts page changes,
// so a test can also prove that the host was told nothing.
class CRecordingHost : public IQELDocHost {
public:
    void mShowMessage(const std::string& text) override { m_messages.push_back(text); }
    void mPageChanged() override { ++m_pageChanges; }

    Strings m_messages;
    int m_pageChanges = 0;
};

// A book of pages named by the list (an empty name gives a page without
// one).
std::string Book(const Strings& names)
{
    std::string text;
    for (const std::string& name : names)
        text += "<snapshot name=\"" + name + "\">\n<textpage>Page " + name + "</textpage>\n</snapshot>\n";
    return text;
}

class QELDocTest : public testing::Test {
protected:
    fs::path Program() const { return m_dir.mPath() / "program"; }
    fs::path Data() const { return Program() / "data"; }

    void WriteFile(const fs::path& path, const std::string& bytes)
    {
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the document reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void WriteBook(const std::string& name, const std::string& text)
    {
        // Books are stored encoded. A test that needs a damaged file goes through WriteFile with
        // the bytes as they should lie on disk.
        WriteFile(Data() / name, CHuffmanEncoder::mEncode(text));
    }
    // Opens a book that must open, and forgets what the host was told.
    void Open(const std::string& name, const std::string& anchor = {})
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(m_doc.mOpenBook(name, anchor)) << name;
        m_host = CRecordingHost();
    }
    // The open book, its pages and its page shown are those of "Lesson.qel"
    // at page 1.
    void ExpectLessonStillOpen()
    {
        EXPECT_EQ(m_doc.mCurrentBook(), "Lesson.qel");
        EXPECT_EQ(m_doc.mPageCount(), 3);
        EXPECT_EQ(m_doc.mCurrentPage(), 1);
        EXPECT_EQ(m_doc.mCurrentSnapshot()->m_name, "two");
    }

    // The order of these members matters: the document is built from the folder, the settings and
    // the host, so it has to come after them. The program folder itself does not exist until a
    // test writes a file into it.
    test::CTempDir m_dir;
    CSettingsStore m_settings{m_dir / "QEL.ini"};
    CRecordingHost m_host;
    CQELDoc m_doc{m_dir.mPath() / "program", m_settings, m_host};
};

TEST_F(QELDocTest, StartOpensTheTableOfContents)
{
    WriteBook("TOCDemo.qel", Book({"toc", "one"}));
    EXPECT_TRUE(m_doc.mOnNewDocument());
    EXPECT_EQ(m_doc.mTitle(), "Dravell DEMO Version");
    EXPECT_EQ(m_doc.mCurrentBook(), "TOCDemo.qel");
    EXPECT_EQ(m_doc.mPageCount(), 2);
    EXPECT_EQ(m_doc.mCurrentPage(), 0);
    EXPECT_EQ(m_doc.mCurrentSnapshot()->m_text, "Page toc");
    EXPECT_EQ(m_doc.mTableColor(), 0x008000u);
    EXPECT_TRUE(m_host.m_messages.empty());

    // A program folder written with a final separator is the same folder.
    CRecordingHost host;
    CQELDoc slash(Program().string() + "/", m_settings, host);
    EXPECT_TRUE(slash.mOpenBook("TOCDemo.qel", "one"));
    EXPECT_EQ(slash.mCurrentPage(), 1);
}

TEST_F(QELDocTest, StartWithoutTheTableOfContentsHasNoPages)
{
    // Starting succeeds even without the book. The failure shows only in the two messages, first
    // why the file was not opened and then that there is nothing to display.
    EXPECT_TRUE(m_doc.mOnNewDocument());
    EXPECT_EQ(m_host.m_messages, (Strings{"File not found!\n\n" + (Data() / "TOCDemo.qel").string()
                                              + ": there is no such file.",
                                          "No file to display"}));
    EXPECT_EQ(m_doc.mPageCount(), 0);
    EXPECT_EQ(m_doc.mCurrentSnapshot(), nullptr);
    EXPECT_FALSE(m_doc.mSetCurrentPage(0));
    EXPECT_EQ(m_doc.mTitle(), "");
}

TEST_F(QELDocTest, AnchorsFindTheirPageInAnyCase)
{
    WriteBook("Lesson.qel", Book({"one", "Two", "three"}));
    ASSERT_TRUE(m_doc.mOpenBook("Lesson.qel", "TWO"));
    EXPECT_EQ(m_doc.mCurrentPage(), 1);
    EXPECT_EQ(m_host.m_pageChanges, 1);

    // Without an anchor, or with one the book lacks, the index stays and
    // the page is left to the caller.
    WriteBook("Other.qel", Book({"a", "b", "c", "d"}));
    ASSERT_TRUE(m_doc.mOpenBook("Other.qel", "nowhere"));
    EXPECT_EQ(m_doc.mCurrentBook(), "Other.qel");
    EXPECT_EQ(m_doc.mCurrentPage(), 1);
    // Still the one call from the first open: an anchor that is not found reports no page change.
    EXPECT_EQ(m_host.m_pageChanges, 1);

    EXPECT_EQ(m_doc.mFindPage("C"), 2);
    EXPECT_EQ(m_doc.mFindPage("x"), -1);
    WriteBook("Unnamed.qel", Book({"named", "", ""}));
    Open("Unnamed.qel");
    // An empty name is matched like any other and finds the first page without a name, index 1
    // rather than 2.
    EXPECT_EQ(m_doc.mFindPage(""), 1);
}

TEST_F(QELDocTest, BookFileNamesIgnoreCase)
{
    WriteBook("TOCDemo.qel", Book({"toc"}));
    EXPECT_TRUE(m_doc.mOpenBook("tocdemo.QEL", {}));
    EXPECT_EQ(m_doc.mPageCount(), 1);
}

TEST_F(QELDocTest, BooksThatCannotBeOpenedLeaveTheOpenBookAsItWas)
{
    WriteBook("Lesson.qel", Book({"one", "two", "three"}));
    // Page 1 is neither the first nor the last, so a reset of the index would be noticed.
    Open("Lesson.qel", "two");

    // Outside the data folder nothing is found, even where a book lies.
    WriteBook("../Secret.qel", Book({"secret"}));
    WriteBook("sub/Inner.qel", Book({"inner"}));
    WriteFile(Data() / "Damaged.qel", "17\n@@@ not a coded book");
    WriteFile(Data() / "Truncated.qel", CHuffmanEncoder::mEncode(Book({"a", "b"})).substr(0, 40));
    fs::create_directories(Data() / "Folder.qel");
    WriteBook("Empty.qel", "");
    // Opening a pipe for reading normally waits for a writer, so the document has to find out the
    // kind of file first, or this test would hang.
    ASSERT_EQ(::mkfifo((Data() / "Pipe.qel").c_str(), 0600), 0);
    // This one decodes, and its first two pages are sound. The fault in page 3 must still reject
    // the whole book, with no pages taken over.
    WriteBook("Garbled.qel", Book({"one", "two"}) + "<snapshot name=\"three\">\n<textpage>x</ff h</textpage>\n</snapshot>");

    // The message names the file and why it could not be opened.
    const std::string data = Data().string();
    struct TCase {
        std::string m_book;
        Strings m_messages;
    };
    // The heading tells two kinds of failure apart: "File not found!" for a missing file or a name
    // that is not a plain file name, "File cannot be opened!" for something that is there but
    // cannot be used as a book.
    const std::vector<TCase> cases = {
        {"Missing.qel", {"File not found!\n\n" + data + "/Missing.qel: there is no such file."}},
        {"../Secret.qel", {"File not found!\n\nNo lesson book is named \"../Secret.qel\" in the folder " + data + "."}},
        {"..\\Secret.qel", {"File not found!\n\nNo lesson book is named \"..\\Secret.qel\" in the folder " + data + "."}},
        {"sub/Inner.qel", {"File not found!\n\nNo lesson book is named \"sub/Inner.qel\" in the folder " + data + "."}},
        {"..", {"File not found!\n\nNo lesson book is named \"..\" in the folder " + data + "."}},
        {"", {"File not found!\n\nNo lesson book is named \"\" in the folder " + data + "."}},
        {"Damaged.qel", {"File cannot be opened!\n\n" + data + "/Damaged.qel: the book is damaged: it cannot be decoded."}},
        {"Truncated.qel",
         {"File cannot be opened!\n\n" + data + "/Truncated.qel: the book is damaged: it cannot be decoded."}},
        {"Folder.qel", {"File cannot be opened!\n\n" + data + "/Folder.qel: it is a folder, not a file."}},
        {"Pipe.qel", {"File cannot be opened!\n\n" + data + "/Pipe.qel: it is a named pipe, not a file."}},
        {"Garbled.qel", {"File cannot be opened!\n\n" + data
                         + "/Garbled.qel: the book is damaged: page 3: a tag is not closed: </ff h>."}},
        {"Empty.qel", {}},  // an empty book fails without a word
    };
    for (const TCase& c : cases) {
        m_host = CRecordingHost();
        // The anchor names page 0 of the open book, so a failed open that still followed its
        // anchor would move the index away from 1.
        EXPECT_FALSE(m_doc.mOpenBook(c.m_book, "one")) << c.m_book;
        EXPECT_EQ(m_host.m_messages, c.m_messages) << c.m_book;
        EXPECT_EQ(m_host.m_pageChanges, 0) << c.m_book;
        ExpectLessonStillOpen();
    }
}

TEST_F(QELDocTest, PageIndexNeverLeavesTheOpenBook)
{
    WriteBook("Long.qel", Book({"a", "b", "c", "d", "e"}));
    WriteBook("Short.qel", Book({"x", "y"}));
    // A line break alone is text without a snapshot: it opens as a book of no pages, whereas the
    // empty text of Empty.qel fails to open.
    WriteBook("NoPages.qel", "\n");
    Open("Long.qel");
    ASSERT_TRUE(m_doc.mSetCurrentPage(4));

    // A shorter book opened without an anchor starts at its first page.
    Open("Short.qel");
    // Index 4 does not exist among two pages, so it falls back to 0 and not to the last page. An
    // index the new book does have is kept, as Other.qel shows above.
    EXPECT_EQ(m_doc.mCurrentPage(), 0);
    EXPECT_EQ(m_doc.mCurrentSnapshot()->m_name, "x");

    // Pages the book does not have are refused.
    ASSERT_TRUE(m_doc.mSetCurrentPage(1));
    // 2 is the page count and so the first index past the end; 4 was valid in the longer book.
    for (int index : {2, 4, -1})
        EXPECT_FALSE(m_doc.mSetCurrentPage(index)) << index;
    EXPECT_EQ(m_doc.mCurrentPage(), 1);
    EXPECT_EQ(m_doc.mPage(2), nullptr);
    EXPECT_EQ(m_doc.mPage(-1), nullptr);

    // A book without pages opens and has no page to show.
    Open("NoPages.qel");
    EXPECT_EQ(m_doc.mPageCount(), 0);
    // The index is 0 here although there is no page 0, so callers must test the snapshot for null
    // and not rely on the index.
    EXPECT_EQ(m_doc.mCurrentPage(), 0);
    EXPECT_EQ(m_doc.mCurrentSnapshot(), nullptr);
}

TEST_F(QELDocTest, HistoryReturnsPositionsNewestFirstAcrossBooks)
{
    WriteBook("TOCDemo.qel", Book({"toc", "intro"}));
    WriteBook("Lesson.qel", Book({"one", "two", "three"}));
    EXPECT_FALSE(m_doc.mPopHistory());

    Open("TOCDemo.qel", "intro");
    // A push records the book and page shown at that moment, so it has to come before the next
    // book is opened.
    m_doc.mPushHistory();
    Open("Lesson.qel", "three");
    m_doc.mPushHistory();
    // Opening the open book again parses it anew and keeps the history.
    Open("Lesson.qel", "one");
    EXPECT_EQ(m_doc.mHistorySize(), 2u);

    // The entry holds page 2, where the push was made, although the book has since been reopened
    // at page 0.
    EXPECT_EQ(m_doc.mPopHistory(), (THistoryEntry{"Lesson.qel", 2}));
    EXPECT_EQ(m_doc.mPopHistory(), (THistoryEntry{"TOCDemo.qel", 1}));
    EXPECT_TRUE(m_doc.mHistoryIsEmpty());

    // Two entries, so that clearing is told apart from dropping just the newest.
    m_doc.mPushHistory();
    m_doc.mPushHistory();
    m_doc.mClearHistory();
    EXPECT_FALSE(m_doc.mPopHistory());
}

TEST_F(QELDocTest, TablePagesTakeTheRangeSetWhenTheBookIsOpened)
{
    WriteBook("Range.qel", "<snapshot name=\"deal\">\n<col_1 = 40><col_2 = 60><row_1 = 0><row_2 = 100>\n"
                           "<tablepage><hand n><ntminis15>k</ntminis15><ntminis16>a</ntminis16></hand>"
                           "</tablepage></snapshot>");
    Open("Range.qel");
    // No range is stored yet, and the page takes the king of the 15 branch.
    EXPECT_EQ(m_doc.mCurrentSnapshot()->m_deal.mGetHand(NORTH), test::HandFromText("K.-.-.-"));

    ASSERT_TRUE(m_settings.mWriteString("Settings", "1NT Range", "16-18"));
    // The hand was settled when the book was parsed, so a new range does not alter a page already
    // loaded. Only the reopening below brings the ace of the 16 branch.
    EXPECT_EQ(m_doc.mCurrentSnapshot()->m_deal.mGetHand(NORTH), test::HandFromText("K.-.-.-"));
    Open("Range.qel");
    EXPECT_EQ(m_doc.mCurrentSnapshot()->m_deal.mGetHand(NORTH), test::HandFromText("A.-.-.-"));
    EXPECT_EQ(CUt::mReadNTMinimum(m_settings), 16);
    // Text that does not start with a number gives 0, not a default range.
    EXPECT_EQ(CUt::mNTMinimumOf("x5-17"), 0);
}

} // namespace
