#pragma once

// The published double-dummy trick tables (list10.txt, list100.txt) that the
// solver is checked and measured against. They live beside the project in
// shared/data/dds of the nearest enclosing folder that has one, so checkouts
// and work trees next to the shared data find them.

#include "model/Deal.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct TPublishedDeal {
    CDeal deal;
    // Tricks of declarer's side by strain (spades, hearts, diamonds, clubs,
    // notrump) and declarer (North, East, South, West): entry 4 * s + h.
    std::array<int, 20> table{};
};

// The folder of the tables, if there is one above the project's folder.
std::optional<std::filesystem::path> PublishedTablesFolder();

// Where the tables are looked for, to tell a user who has none:
// "shared/data/dds/ (list10.txt, list100.txt) in a folder above <project>".
std::string PublishedTablesPlace();

// The deals of one file; throws std::runtime_error on a malformed file.
std::vector<TPublishedDeal> ReadPublishedTables(const std::filesystem::path& file);

// Our strain for the table's strain index (spades first).
int StrainOfTableIndex(int index);

} // namespace test
