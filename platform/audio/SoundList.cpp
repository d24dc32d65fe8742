/*
 * Splits a tab-separated list into records of folder, file name and spoken words. Reading from
 * disk loads the whole file and hands it to the text parser, so both entry points keep the same
 * rules. The first bad line discards the whole list.
 */
#include "platform/audio/SoundList.h"

#include "platform/Path.h"

#include <fstream>
#include <iterator>

namespace {

// Bytes from 0x80 up pass, so UTF-8 words are accepted; without the unsigned cast they could be
// negative and look like control characters.
bool PlainWords(std::string_view words)
{
    if (words.empty() || words.front() == '-')
        return false;
    for (char c : words)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

} // namespace

std::optional<std::vector<TSoundLine>> CSoundList::mParse(std::string_view text, std::string& error)
{
    std::vector<TSoundLine> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Comments and blank lines count too, so the number in the message matches the file.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t tab = line.find('\t');
        const std::size_t slash = line.find('/');
        TSoundLine sound;
        // A missing slash is npos, the largest value, and fails this test as well. The record then
        // stays empty and is refused below.
        if (tab != std::string_view::npos && slash < tab)
            sound = {std::string(line.substr(0, slash)), std::string(line.substr(slash + 1, tab - slash - 1)),
                     std::string(line.substr(tab + 1))};
        if (!CPath::mIsPlainName(sound.m_folder) || !CPath::mIsPlainName(sound.m_file) ||
            !sound.m_file.ends_with(".wav") || !PlainWords(sound.m_words)) {
            error = "line " + std::to_string(number) + ": not a sound and its words";
            return std::nullopt;
        }
        lines.push_back(std::move(sound));
    }
    return lines;
}

std::optional<std::vector<TSoundLine>> CSoundList::mRead(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return mParse(text, error);
}
