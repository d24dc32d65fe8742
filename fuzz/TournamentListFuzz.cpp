// A tournament list, a session file and a scoring file as any bytes: the
// input split at its first two NUL bytes. Every entry a list gives has its
// lines cut to the longest kept; every name that resolves stays inside the
// folder of the file that names it; a session is either refused or names
// all its files inside its folder; the scoring is 0, 1 or 2.

#include "deals/TournamentFiles.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

using fuzz::Require;

namespace {

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = fuzz::ScratchFolder() / "Tournaments";
    return folder;
}

bool Inside(const std::filesystem::path& path)
{
    const std::filesystem::path relative = path.lexically_normal().lexically_relative(Folder());
    if (relative.empty() || relative.is_absolute())
        return false;
    for (const auto& component : relative)
        if (component == ".." || component == ".")
            return false;
    return true;
}

std::string_view Part(std::string_view& bytes)
{
    const std::size_t end = bytes.find('\0');
    const std::string_view part = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    return part;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream list{std::string(Part(bytes))};
    std::istringstream session{std::string(Part(bytes))};
    std::istringstream scoring{std::string(bytes)};

    for (const auto& entry : NTournamentFiles::mParseList(list)) {
        Require(entry.m_title.size() <= NTournamentFiles::kLineLength);
        Require(entry.m_fileName.size() <= NTournamentFiles::kLineLength);
        if (const auto path = NTournamentFiles::mResolveInFolder(Folder(), entry.m_fileName))
            Require(Inside(*path));
    }

    const auto read = NTournamentFiles::mParseSession(session, Folder());
    if (read.m_isUsable) {
        Require(!read.m_isPlaceholder);
        for (const auto* path : {&read.m_dealFile, &read.m_resultsFile, &read.m_progressFile, &read.m_scoringFile})
            Require(Inside(*path));
        Require(read.m_resultsFile.filename().string().ends_with("dat"));
        Require(read.m_progressFile.filename().string().ends_with("sav"));
    }

    const int mode = NTournamentFiles::mParseScoringMode(scoring);
    Require(mode >= 0 && mode <= 2);
    return 0;
}
