#include "platform/StringTable.h"

#include <algorithm>

std::string CUt::mLoadString(int id)
{
    const stringtable::TEntry* begin = stringtable::kEntries;
    const stringtable::TEntry* end = begin + stringtable::kEntryCount;
    const stringtable::TEntry* found =
        std::lower_bound(begin, end, id, [](const stringtable::TEntry& entry, int key) { return entry.m_id < key; });
    if (found == end || found->m_id != id)
        return {};
    return found->m_text;
}
