/*
 * Looks up texts by id in the generated table and fills their printf-like fields with ready-made
 * strings, without calling printf.
 */
#include "platform/StringTable.h"

#include <algorithm>

std::string CUt::mLoadString(int id)
{
    const stringtable::TEntry* begin = stringtable::kEntries;
    const stringtable::TEntry* end = begin + stringtable::kEntryCount;
    const stringtable::TEntry* found =
        std::lower_bound(begin, end, id, [](const stringtable::TEntry& entry, int key) { return entry.m_id < key; });
    // lower_bound gives the first id not below the one wanted, which may be a larger one.
    if (found == end || found->m_id != id)
        return {};
    return found->m_text;
}

std::string CUt::mFormatText(std::string_view format, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    auto next = arguments.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Flags, width and length ("%-3ld") up to the conversion letter.
        std::size_t j = i + 1;
        while (j < format.size() && std::string_view("-+ #0123456789.hlLqjzt").find(format[j]) != std::string_view::npos)
            ++j;
        // Without a known conversion letter the percent sign is ordinary text: "50% off" stays as
        // it is.
        if (j >= format.size() || std::string_view("sdiuxXcf").find(format[j]) == std::string_view::npos) {
            out += format[i];
            continue;
        }
        // Width and flags are skipped, not applied: "%5d" with "7" gives "7".
        if (next != arguments.end())
            out += *next++;
        i = j;
    }
    return out;
}
