/*
 * Finds, reads and cleans up the numbered text pages of the convention topics. A topic number
 * picks a stem from a fixed table, the stem and page number make a relative file name, and CPath
 * turns that into a path under the program folder. Reading and the existence test share one
 * lookup, and what is read passes through mPageText. No state is kept between calls.
 */
#include "practice/ConventionPages.h"

#include "platform/Path.h"
#include "platform/TextEncoding.h"

#include <fstream>
#include <iterator>

namespace {

struct TTopic {
    const char* m_title;
    const char* m_stem;
};

// The position in this table is the topic number, so reordering rows renumbers the topics. A row
// fewer than kTopicCount would still compile and leave null pointers for mTitle and mStem to turn
// into strings.
constexpr TTopic kTopics[CConventionPages::kTopicCount] = {
    {"The Stayman Convention", "Stayman"},
    {"The Jacoby Transfer Convention", "Jacoby_Transfer"},
    {"The Michaels Convention", "Michaels"},
    {"The Jacoby 2NT Convention", "Jacoby_2NT"},
    {"The Negative Doubles Convention", "Negative_Doubles"},
    {"Weak Two Bids", "Weak_Two"},
};

bool IsTopic(int topic)
{
    return topic >= 0 && topic < CConventionPages::kTopicCount;
}

std::string RelativeName(int topic, int page)
{
    if (!IsTopic(topic))
        return "CPractice\\.txt";
    // Topic 0 with page 12 gives "CPractice\Stayman12.txt". The page is neither padded nor
    // range-checked here.
    return std::string("CPractice\\") + kTopics[topic].m_stem + std::to_string(page) + ".txt";
}

// The page's file when it exists as a file.
std::optional<std::filesystem::path> ExistingPage(const std::filesystem::path& programDirectory, int topic, int page)
{
    // Only the page is checked; a number that is no topic goes on to a lookup of the name without
    // a stem.
    if (page < 0 || page > CConventionPages::kLastPage)
        return std::nullopt;
    auto path = CPath::mFind(programDirectory, RelativeName(topic, page));
    // With an error code, is_regular_file reports a failed query as false instead of throwing.
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(*path, error))
        return std::nullopt;
    return path;
}

} // namespace

std::string CConventionPages::mTitle(int topic)
{
    return IsTopic(topic) ? kTopics[topic].m_title : "";
}

std::string CConventionPages::mStem(int topic)
{
    return IsTopic(topic) ? kTopics[topic].m_stem : "";
}

std::filesystem::path CConventionPages::mPagePath(const std::filesystem::path& programDirectory, int topic, int page)
{
    return CPath::mResolve(programDirectory, RelativeName(topic, page));
}

std::optional<std::string> CConventionPages::mReadPage(const std::filesystem::path& programDirectory, int topic,
                                                       int page)
{
    const auto path = ExistingPage(programDirectory, topic, page);
    if (!path)
        return std::nullopt;
    // Binary mode hands CR and zero bytes on unchanged, so mPageText treats them alike on every
    // platform. An empty file yields an empty text, not nullopt.
    std::ifstream file(*path, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return mPageText(bytes);
}

bool CConventionPages::mPageExists(const std::filesystem::path& programDirectory, int topic, int page)
{
    const auto path = ExistingPage(programDirectory, topic, page);
    // Opening the file makes a page that is present but unreadable count as absent, in step with
    // mReadPage.
    return path && std::ifstream(*path, std::ios::binary).is_open();
}

std::string CConventionPages::mPageText(std::string_view bytes)
{
    std::string kept;
    kept.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\0')
            continue;
        if (c == '\r') {
            kept += '\n';
            // The bounds test comes first, as a CR may be the last byte. "A\r\nB\rC" becomes
            // "A\nB\nC".
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        kept += c;
    }
    // Decoding can come last because zero, CR and LF bytes never occur inside a multi-byte UTF-8
    // character, so the loop cannot split one.
    return CUt::mUtf8OrWindows1252(kept);
}
