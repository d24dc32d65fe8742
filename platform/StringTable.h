#pragma once

// The string table: every text the programs show by number. The texts are
// authored in data/strings/*.tsv and compiled into the programs at build
// time (see StringTableSource.h for the file format).

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace stringtable {

struct TEntry {
    int m_id;
    const char* m_text;
};

// Sorted by id, no id twice; defined by the generated source.
extern const TEntry kEntries[];
extern const std::size_t kEntryCount;

} // namespace stringtable

namespace CUt {

// The text of the id (UTF-8); an empty text when the table has none.
std::string mLoadString(int id);

// A text of the table with its printf fields ("%s", "%d", "%ld", ...) filled
// in order by the arguments, already written as text; "%%" is a percent
// sign. A field without an argument is left out; extra arguments are
// ignored. Nothing in the arguments is read as a field.
std::string mFormatText(std::string_view format, std::initializer_list<std::string_view> arguments);

} // namespace CUt
