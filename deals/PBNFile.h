#pragma once

// A PBN file listed once, for a list that reads its games one at a time as
// the user points at them: each game's name, its description (how it was
// played, or why it cannot be, on which line) and what is wrong with it, and
// where the game's lines lie in the file's text. A game is then read from its own
// lines alone, whatever the length of the file.

#include "deals/PPLDeal.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CPBNFile {
public:
    // The games of the file's bytes (as CPPLDeal::mListPBNBoardsIn lists
    // them).
    explicit CPBNFile(std::string_view file);
    // The same, taking the file's bytes over.
    explicit CPBNFile(std::string&& file);

    int mCount() const { return static_cast<int>(m_places.size()); }
    const std::vector<std::string>& mNames() const { return m_names; }
    const std::vector<std::string>& mDescriptions() const { return m_descriptions; }
    // What is wrong with each game; empty for a game that reads.
    const std::vector<std::string>& mProblems() const { return m_problems; }
    // What is wrong in the file outside its games, each with its line ("line
    // 140: a comment opened with "{" is not closed before the end of the
    // file"); what stands there is no game. A file that ends inside a tag
    // is told here too, and its last game's description begins "Cut short:
    // ".
    const std::vector<std::string>& mProblemsOutsideGames() const { return m_problemsOutsideGames; }
    // Why the file's text is none the reader reads, whatever games it
    // seems to give: UTF-16 text, or lines that end in CR alone; empty
    // for text it reads.
    const std::string& mTextProblem() const { return m_textProblem; }
    static std::string mTextProblem(std::string_view file);

    // Reads game `index` (from 0) into the record as CPPLDeal::mReadPBNFrom
    // reads it from the whole file: 0, 3 (no such game) or 4 with `problem`
    // saying what is wrong and `line` the line of the file where it is (from
    // 1); any result but 0 leaves the record as it was.
    int mRead(int index, CPPLDeal& record, std::string* problem = nullptr, int* line = nullptr) const;

private:
    // The file's text (UTF-8, without CR) and each game's lines in it.
    std::string m_text;
    std::vector<std::pair<std::size_t, std::size_t>> m_places;
    std::vector<std::string> m_names;
    std::vector<std::string> m_descriptions;
    std::vector<std::string> m_problems;
    std::vector<std::string> m_problemsOutsideGames;
    std::string m_textProblem;
};
