#pragma once

// The access keys of a menu tree ("&File", "Show &All"): within each menu,
// the bar included, no two items may share one, or the key would reach only
// the first of them.

#include "platform/ui/Frame.h"

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace test {

// The access key of an item's text in lower case ("&&" is an ampersand
// shown), or 0 when it has none.
inline char AccessKey(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

// Every clash, as "menu: 'key' in "first" and "second"".
inline std::vector<std::string> AccessKeyClashes(const std::vector<TMenuItem>& items, const std::string& menu = "menu bar")
{
    std::vector<std::string> clashes;
    std::map<char, std::string> taken;
    for (const TMenuItem& item : items) {
        if (const char key = AccessKey(item.m_text); key != 0) {
            const auto [it, fresh] = taken.emplace(key, item.m_text);
            if (!fresh)
                clashes.push_back(menu + ": '" + key + "' in \"" + it->second + "\" and \"" + item.m_text + "\"");
        }
        if (!item.m_items.empty()) {
            const auto inner = AccessKeyClashes(item.m_items, item.m_text);
            clashes.insert(clashes.end(), inner.begin(), inner.end());
        }
    }
    return clashes;
}

} // namespace test
