#pragma once

// The pages of the convention reader: six topics, each a numbered series of
// plain-text files in the program folder's "CPractice" folder, named by the
// topic's file stem and the page number ("Stayman0.txt", "Stayman1.txt",
// ...). Pages are numbered from 0 with at most two digits.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class CConventionPages {
public:
    static constexpr int kTopicCount = 6;
    static constexpr int kLastPage = 99;

    // The topic's title ("The Stayman Convention") and file stem
    // ("Stayman"); both empty for a number that is no topic.
    static std::string mTitle(int topic);
    static std::string mStem(int topic);

    // Where the page lies: "CPractice\<stem><page>.txt" under the program
    // folder, found without regard to the case of letters when it exists.
    // A number that is no topic names "CPractice\.txt".
    static std::filesystem::path mPagePath(const std::filesystem::path& programDirectory, int topic, int page);

    // The page's text, or none when the file cannot be opened (or the page
    // number has more than two digits).
    static std::optional<std::string> mReadPage(const std::filesystem::path& programDirectory, int topic, int page);
    static bool mPageExists(const std::filesystem::path& programDirectory, int topic, int page);

    // A page file's bytes as text: well-formed UTF-8 as it stands, any other
    // byte as Windows-1252, zero bytes dropped, CR LF and a lone CR read as
    // a line break (LF).
    static std::string mPageText(std::string_view bytes);
};
