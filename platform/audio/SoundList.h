#pragma once

// The list of a program's spoken sounds (data/sounds/Sounds.tsv): for each
// wave file, its name under the sounds folder ("Bids/3-NT.wav", one folder
// and one file name) and the words it says ("three no trump"), a tab
// between them. Lines starting with "#" and empty lines are comments.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TSoundLine {
    std::string m_folder; // "Bids"
    std::string m_file;   // "3-NT.wav"
    std::string m_words;  // "three no trump"
};

namespace CSoundList {

// The lines of the text; nothing, and the line that is wrong in error,
// when a line is not a folder, a "/", a file name ending in ".wav", a tab
// and the words (plain names only; words that do not begin with "-").
std::optional<std::vector<TSoundLine>> mParse(std::string_view text, std::string& error);
std::optional<std::vector<TSoundLine>> mRead(const std::filesystem::path& file, std::string& error);

} // namespace CSoundList
