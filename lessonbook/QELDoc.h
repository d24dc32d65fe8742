#pragma once

#include "lessonbook/Snapshot.h"
#include "platform/Geometry.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CSettingsStore;

// What the lesson-book document needs of the windows around it. The frame
// shows the messages in a message box with an OK button, and lays out and
// redraws the page whenever the document moves to another page by itself.
class IQELDocHost {
public:
    virtual ~IQELDocHost() = default;
    virtual void mShowMessage(const std::string& text) = 0;
    virtual void mPageChanged() = 0;
};

// One position of the reader: a book file name and a page index.
struct THistoryEntry {
    std::string m_book;
    int m_page = 0;
    friend bool operator==(const THistoryEntry&, const THistoryEntry&) = default;
};

// The lesson-book program's document: the open book's text and pages, the
// page shown, the book's file name and the history of earlier positions.
//
// Books are Huffman-coded files in the "data" folder of the program
// directory. A book name, whether it comes from the command line, a link or
// a history entry, names a file directly inside that folder; anything else
// is not found. A book that is missing, unreadable or damaged is reported,
// with its file and the reason, and the open book stays as it was.
//
// The page array is only reached through the accessors below, which never
// read outside it: a book without pages has no current page, and an index
// that the open book does not have is refused.
class CQELDoc {
public:
    // The table of contents, opened at every start.
    static constexpr std::string_view kTableOfContents = "TOCDemo.qel";
    static constexpr std::string_view kTitle = "Dravell DEMO Version";

    // The program directory holds the "data" folder; the settings give the
    // 1NT range with which table pages are read.
    CQELDoc(std::filesystem::path programDirectory, const CSettingsStore& settings, IQELDocHost& host);

    // The document's start: opens the table of contents and takes the
    // program's title; when that fails, "No file to display" follows the
    // message of the failure and the document stays without pages. The
    // program goes on either way, so the result is always true.
    bool mOnNewDocument();

    // Opens the book and, when the anchor names one of its pages (in any
    // case), shows that page. An empty anchor, or one the book lacks, keeps
    // the current page index, or page 0 when the new book is shorter; the
    // caller then chooses the page. False when the book could not be
    // opened (reported through the host, except for an empty book text,
    // which fails silently).
    bool mOpenBook(std::string_view book, std::string_view anchor);
    // Opens a book file the user chose (dropped on the window, opened from
    // the file manager) wherever it lies, at its page 1; the history may
    // come back to it by its full path. False, after the message, when it
    // could not be opened.
    bool mOpenBookFile(const std::filesystem::path& file);
    // Whether the path names a book file ("*.qel", in any case).
    static bool mIsBookFile(const std::filesystem::path& file);
    // Whether a start's argument names a book file of the user's by its
    // path (as the file manager gives it): a path with a folder to a book
    // file, whatever lies there (what cannot be opened is told with why).
    // Names of the data folder's books have no folder.
    static bool mIsUserBookPath(std::string_view argument);

    // The index of the first page whose name equals the name ignoring case
    // (an empty name finds the first page without one), or -1.
    int mFindPage(std::string_view name) const;

    void mPushHistory();
    // The newest entry, removed; nothing when the history is empty.
    std::optional<THistoryEntry> mPopHistory();
    void mClearHistory();
    bool mHistoryIsEmpty() const { return m_history.empty(); }
    std::size_t mHistorySize() const { return m_history.size(); }

    // Replaces the pages by those parsed from the book text.
    void mParseSnapshots();
    // The pages again when the 1NT range in the settings is no longer the
    // one they were read with (another start handed over a new one): the
    // page shown stays. True when they were read again.
    bool mFollowNTRange();

    // The pages of a book text. Every page ends with "</snapshot>"; a
    // running practice key and description pass from page to page; table
    // pages take the hand variants of the 1NT minimum (15 or 16).
    static std::vector<CSnapshot> mParseBook(std::string_view bookText, int ntMinimum);
    // Where a decoded book text breaks the book's own markup, in words for
    // the user ("page 3: the tag <ff h=> is not well-formed"); nothing for a
    // sound book. A damaged file decodes to such a text, since the coded
    // format has no check value: a tag cut short or not in a tag's form,
    // the book's own tags out of their place, a pair of tags not closed in
    // its part, text where only tags stand, or bytes that are no UTF-8
    // text. A well-formed tag this reader does not know is no fault.
    static std::optional<std::string> mMarkupFault(std::string_view bookText);
    // Fills the question fields of the page from a question part.
    static void mParseInputPage(std::string_view text, CSnapshot& page);
    // Fills the table fields of the page from a table part.
    static void mParseTablePage(std::string_view text, CSnapshot& page, int ntMinimum);

    int mPageCount() const { return static_cast<int>(m_pages.size()); }
    // The page of that index; nothing outside the book.
    const CSnapshot* mPage(int index) const;
    // The page shown; nothing when the book has no pages.
    const CSnapshot* mCurrentSnapshot() const { return mPage(m_currentPage); }
    int mCurrentPage() const { return m_currentPage; }
    // Shows the page of that index; false, and the page stays, when the
    // open book has no such page.
    bool mSetCurrentPage(int index);

    // The first visible page behind the page shown, the nearest visible
    // page before it; -1 when there is none.
    int mNextVisiblePage() const;
    int mPreviousVisiblePage() const;

    const std::string& mCurrentBook() const { return m_currentBook; }
    const std::string& mBookText() const { return m_bookText; }
    const std::string& mTitle() const { return m_title; }
    // The background of the table view: green.
    TColor mTableColor() const { return m_tableColor; }

private:
    std::optional<std::string> mReadBook(std::string_view book);

    std::filesystem::path m_programDirectory;
    const CSettingsStore& m_settings;
    IQELDocHost& m_host;

    std::string m_bookText;
    std::vector<CSnapshot> m_pages;
    // The 1NT minimum the pages were read with.
    int m_ntMinimum = 0;
    std::vector<THistoryEntry> m_history;
    int m_currentPage = 0;
    std::string m_currentBook;
    TColor m_tableColor = mRGB(0, 128, 0);
    std::string m_title;
    // The books opened from the user's own files, by full path.
    std::set<std::string> m_userBooks;
};
