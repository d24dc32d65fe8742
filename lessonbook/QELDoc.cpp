/*
 * Opens lesson books and keeps the reader's place in them. An opening runs from the name to a file
 * path, through reading, decoding and the markup check, to the parsed pages; the open book's text,
 * name and pages change only after the new text has passed. The 1NT minimum is applied while
 * parsing, so a changed setting needs the same text parsed again. The history holds book names
 * with page indexes, which the caller has to reopen.
 */
#include "lessonbook/QELDoc.h"

#include "lessonbook/NTRange.h"
#include "model/UtString.h"
#include "platform/Path.h"
#include "platform/RegularFile.h"
#include "practice/HuffPuff.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <sstream>
#include <system_error>
#include <utility>

namespace {

constexpr const char* kFileNotFound = "File not found!";
constexpr const char* kCannotOpen = "File cannot be opened!";
constexpr const char* kNoFileToDisplay = "No file to display";
// Far more than a lesson book holds.
constexpr std::size_t kMaxBookBytes = std::size_t{64} << 20;

} // namespace

CQELDoc::CQELDoc(std::filesystem::path programDirectory, const CSettingsStore& settings, IQELDocHost& host)
    : m_programDirectory(std::move(programDirectory)), m_settings(settings), m_host(host)
{
}

bool CQELDoc::mOnNewDocument()
{
    if (mOpenBook(kTableOfContents, {})) {
        m_title = kTitle;
        m_currentBook = kTableOfContents;
    } else {
        m_host.mShowMessage(kNoFileToDisplay);
    }
    return true;
}

std::optional<std::string> CQELDoc::mReadBook(std::string_view book)
{
    // Book names come from links, the command line and the history: they
    // may only name a file directly inside the data folder.
    // Or the book is one the user opened from a file of their own.
    const std::filesystem::path dataFolder = CPath::mResolve(m_programDirectory, "data");
    // A user's book is known by its full path, which may lie outside the data folder, so the set
    // is asked before mConfine. Without a path the name is refused below.
    const std::optional<std::filesystem::path> path = m_userBooks.contains(std::string(book))
                                                          ? std::optional<std::filesystem::path>(book)
                                                          : CPath::mConfine(dataFolder, book);
    if (!path) {
        m_host.mShowMessage(std::string(kFileNotFound) + "\n\nNo lesson book is named \"" + std::string(book)
                            + "\" in the folder " + dataFolder.string() + ".");
        return std::nullopt;
    }
    const auto report = [this, &path](const char* message, const std::string& reason) {
        m_host.mShowMessage(std::string(message) + "\n\n" + path->string() + ": " + reason + ".");
    };
    // A folder, a pipe or a device is no book: it is not read from (reading
    // a pipe could wait for ever).
    std::string bytes;
    mode_t kind = 0;
    const NRegularFile::TRead read = NRegularFile::mRead(*path, bytes, kMaxBookBytes, kind);
    if (read != NRegularFile::TRead::kRead) {
        report(read == NRegularFile::TRead::kMissing ? kFileNotFound : kCannotOpen,
               NRegularFile::mWhyNotRead(read, kind, kMaxBookBytes));
        return std::nullopt;
    }
    std::istringstream file(std::move(bytes));
    std::string text;
    // An exception from the decoder ends here as a message; mOpenBook sees only an empty optional.
    try {
        text = CHuffPuff(file).mOutputPlaintext();
    } catch (const std::exception&) {
        report(kCannotOpen, "the book is damaged: it cannot be decoded");
        return std::nullopt;
    }
    // The coded format has no check value: the damage shows in the text.
    if (!text.empty())
        if (const std::optional<std::string> fault = mMarkupFault(text)) {
            report(kCannotOpen, "the book is damaged: " + *fault);
            return std::nullopt;
        }
    return text;
}

bool CQELDoc::mIsBookFile(const std::filesystem::path& file)
{
    // A file called just ".qel" has no extension for std::filesystem and is refused.
    std::string extension = file.extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".qel";
}

bool CQELDoc::mIsUserBookPath(std::string_view argument)
{
    if (argument.find('/') == std::string_view::npos)
        return false;
    return mIsBookFile(std::filesystem::path(argument));
}

bool CQELDoc::mOpenBookFile(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(file, error);
    if (error || !mIsBookFile(full)) {
        m_host.mShowMessage(std::string(kCannotOpen) + "\n\n" + file.string() + ": it is not a lesson book (*.qel).");
        return false;
    }
    // Normalising gives "/a/./b.qel" and "/a/b.qel" the same entry.
    const std::string name = full.lexically_normal().string();
    const bool known = m_userBooks.contains(name);
    // The name must be in the set before mOpenBook runs, or mReadBook would look for it in the
    // data folder. After a failure it is taken out only if this call added it, so a book opened
    // earlier stays reachable from the history.
    m_userBooks.insert(name);
    if (!mOpenBook(name, {})) {
        if (!known)
            m_userBooks.erase(name);
        return false;
    }
    // Index 1 is the second page; a book with a single page shows index 0. mSetCurrentPage does
    // not notify the host.
    mSetCurrentPage(mPageCount() > 1 ? 1 : 0);
    return true;
}

bool CQELDoc::mOpenBook(std::string_view book, std::string_view anchor)
{
    std::optional<std::string> text = mReadBook(book);
    if (!text)
        return false;
    if (text->empty())
        return false;

    // The text is stored first because mParseSnapshots reads m_bookText, and the anchor search
    // below needs the new pages.
    m_bookText = std::move(*text);
    m_currentBook = std::string(book);
    mParseSnapshots();

    if (!anchor.empty()) {
        const int page = mFindPage(anchor);
        if (page >= 0) {
            m_currentPage = page;
            m_host.mPageChanged();
        }
    }
    return true;
}

void CQELDoc::mParseSnapshots()
{
    // The range is read once per opening, and again when another start
    // hands over a new one (mFollowNTRange).
    m_ntMinimum = CUt::mReadNTMinimum(m_settings);
    // This replaces the array, so pointers handed out earlier by mPage must not be used
    // afterwards.
    m_pages = mParseBook(m_bookText, m_ntMinimum);
    // An index of 7 kept from a longer book becomes 0 when the new one has 5 pages.
    if (m_currentPage >= mPageCount())
        m_currentPage = 0;
}

bool CQELDoc::mFollowNTRange()
{
    // Only the minimum is compared, so a change behind the first two characters of the range
    // causes no new parsing.
    if (m_bookText.empty() || CUt::mReadNTMinimum(m_settings) == m_ntMinimum)
        return false;
    mParseSnapshots();
    return true;
}

int CQELDoc::mFindPage(std::string_view name) const
{
    for (int i = 0; i < mPageCount(); ++i)
        if (CUt::mEqualsNoCase(m_pages[i].m_name, name))
            return i;
    return -1;
}

void CQELDoc::mPushHistory()
{
    // Records the position as it is now, so it has to run before another book or page is set.
    m_history.push_back({m_currentBook, m_currentPage});
}

std::optional<THistoryEntry> CQELDoc::mPopHistory()
{
    if (m_history.empty())
        return std::nullopt;
    THistoryEntry top = std::move(m_history.back());
    m_history.pop_back();
    return top;
}

void CQELDoc::mClearHistory()
{
    m_history.clear();
}

const CSnapshot* CQELDoc::mPage(int index) const
{
    if (index < 0 || index >= mPageCount())
        return nullptr;
    return &m_pages[index];
}

bool CQELDoc::mSetCurrentPage(int index)
{
    if (!mPage(index))
        return false;
    m_currentPage = index;
    return true;
}

int CQELDoc::mNextVisiblePage() const
{
    for (int i = m_currentPage + 1; i < mPageCount(); ++i)
        if (m_pages[i].m_alwaysVisible)
            return i;
    return -1;
}

int CQELDoc::mPreviousVisiblePage() const
{
    // The min keeps the start inside the array: index 5 in a book of 3 pages starts at 2.
    for (int i = std::min(m_currentPage, mPageCount()) - 1; i >= 0; --i)
        if (m_pages[i].m_alwaysVisible)
            return i;
    return -1;
}
