#include "platform/StringTableSource.h"

#include "platform/TextEncoding.h"

#include <charconv>
#include <cstdio>

namespace {

std::string mLiteral(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // Octal escapes end after three digits, so a digit that follows
            // cannot be swallowed.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

std::string CStringTableSource::mUnescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char next = text[i + 1];
            if (next == 'n' || next == 't' || next == '\\') {
                out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool CStringTableSource::mIsUtf8(std::string_view text)
{
    return CUt::mIsUtf8(text);
}

bool CStringTableSource::mAddFile(std::string_view fileName, std::string_view content)
{
    std::size_t errorsBefore = m_errors.size();
    int lineNumber = 0;
    while (!content.empty()) {
        std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;

        std::string where = std::string(fileName) + ":" + std::to_string(lineNumber);
        std::size_t tab = line.find('\t');
        std::string_view idText = line.substr(0, tab);
        int id = -1;
        auto [idEnd, idError] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
        if (tab == std::string_view::npos || idText.empty() || idError != std::errc() ||
            idEnd != idText.data() + idText.size() || id < 0) {
            m_errors.push_back(where + ": not \"id<TAB>text\" with a decimal id");
            continue;
        }
        std::string_view raw = line.substr(tab + 1);
        if (!mIsUtf8(raw)) {
            m_errors.push_back(where + ": the text is not UTF-8");
            continue;
        }
        std::string text = mUnescape(raw);
        bool control = false;
        for (char c : text) {
            auto byte = static_cast<unsigned char>(c);
            control = control || ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7F);
        }
        if (control) {
            m_errors.push_back(where + ": the text holds a control character");
            continue;
        }
        if (auto known = m_origins.find(id); known != m_origins.end()) {
            m_errors.push_back(where + ": id " + std::to_string(id) + " is already given at " + known->second);
            continue;
        }
        m_origins[id] = where;
        m_entries[id] = std::move(text);
    }
    return m_errors.size() == errorsBefore;
}

std::string CStringTableSource::mGenerateCpp() const
{
    std::string out = "// Generated from data/strings/*.tsv by the string table tool; do not edit.\n"
                      "#include \"platform/StringTable.h\"\n\n"
                      "namespace stringtable {\n\n"
                      "extern const TEntry kEntries[] = {\n";
    for (const auto& [id, text] : m_entries)
        out += "    {" + std::to_string(id) + ", " + mLiteral(text) + "},\n";
    if (m_entries.empty())
        out += "    {-1, \"\"},\n";
    out += "};\n\nextern const std::size_t kEntryCount = " + std::to_string(m_entries.size()) +
           ";\n\n} // namespace stringtable\n";
    return out;
}
