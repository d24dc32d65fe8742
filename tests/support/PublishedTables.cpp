/*
 * Finds the double-dummy tables on disk and parses them into deals paired with their trick counts.
 * The search yields only a folder, or nothing; the caller picks a file in it and hands that path
 * to the reader. Strain indexes in the parsed tables stay in file order until converted by the
 * last function.
 */
#include "tests/support/PublishedTables.h"

#include "model/Types.h"
#include "tests/support/Notation.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {

std::optional<std::filesystem::path> PublishedTablesFolder()
{
    std::error_code error;
    const std::filesystem::path project(KELVARY_SOURCE_DIR);
    for (std::filesystem::path dir = project.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        const std::filesystem::path candidate = dir / "shared" / "data" / "dds";
        // The error_code overload reports a failed lookup as false instead of throwing, so the
        // climb goes on.
        if (std::filesystem::is_directory(candidate, error))
            return candidate;
        // The parent of a root path is the root itself, never empty, so without this the loop
        // would not end.
        if (dir == dir.parent_path())
            break;
    }
    return std::nullopt;
}

std::string PublishedTablesPlace()
{
    return "shared/data/dds/ (list10.txt, list100.txt) in a folder above " +
           std::filesystem::path(KELVARY_SOURCE_DIR).string();
}

std::vector<TPublishedDeal> ReadPublishedTables(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::vector<TPublishedDeal> deals;
    std::string line;
    bool haveDeal = false;
    while (std::getline(in, line)) {
        // Text files with CR LF endings keep the CR after getline on some platforms.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "PBN") {
            const auto open = line.find('"');
            const auto close = line.find('"', open + 1);
            if (open == std::string::npos || close == std::string::npos)
                throw std::runtime_error("malformed PBN line: " + line);
            deals.push_back(TPublishedDeal{DealFromPbn(line.substr(open + 1, close - open - 1)), {}});
            haveDeal = true;
        } else if (kind == "TABLE") {
            if (!haveDeal)
                throw std::runtime_error("TABLE without a deal");
            for (int& tricks : deals.back().table)
                if (!(words >> tricks))
                    throw std::runtime_error("short TABLE line: " + line);
            // Each deal takes one table: a second TABLE before the next PBN line throws.
            haveDeal = false;
        }
    }
    return deals;
}

// Suits count down from spades: index 1 gives SPADES - 1, hearts, and 3 gives clubs.
int StrainOfTableIndex(int index) { return index == 4 ? NOTRUMP : SPADES - index; }

} // namespace test
