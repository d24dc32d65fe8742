#pragma once

// The authored form of the string table and its translation into C++.
//
// Every text the programs show by number lives in data/strings/*.tsv, one
// entry a line: the id in decimal, a tab, the text in UTF-8. In the text,
// "\n" is a line break, "\t" a tab and "\\" a backslash; any other
// backslash stands for itself. Blank lines and lines that begin with "#"
// are comments; a carriage return at the end of a line is dropped. The
// build reads every file, refuses anything it cannot take (a line without
// an id and a tab, a text that is not UTF-8 or holds a control character,
// an id given twice in any of the files) and writes the table as a C++
// source that the platform library compiles in.

#include <map>
#include <string>
#include <string_view>
#include <vector>

class CStringTableSource {
public:
    // Adds the entries of one file; the name is only for the messages.
    // Returns false (with the reasons in mErrors) when a line is refused;
    // the good lines are kept so that every fault is reported at once.
    bool mAddFile(std::string_view fileName, std::string_view content);

    const std::vector<std::string>& mErrors() const { return m_errors; }
    const std::map<int, std::string>& mEntries() const { return m_entries; }

    // The C++ source that defines the table, sorted by id.
    std::string mGenerateCpp() const;

    // "\n", "\t" and "\\" resolved.
    static std::string mUnescape(std::string_view text);
    // True when the bytes are well-formed UTF-8.
    static bool mIsUtf8(std::string_view text);

private:
    std::map<int, std::string> m_entries;
    std::map<int, std::string> m_origins; // "file:line" of each id
    std::vector<std::string> m_errors;
};
