#pragma once

// The names of the players at an online table, as the other players see
// them. A name is shown in the chat, the lobby and every question of a
// request, so two players must never look alike there, and a name must
// not hide what it is: a name is refused when it has blanks around it, is
// blanks alone, or holds a character that cannot be seen (a control
// character, a zero-width or joining character, a direction mark or
// override, a filler, a variation selector, a tag).
//
// Two names look alike when their forms for comparison are equal. The form
// folds what a reader cannot tell apart without a full character database,
// which the program does not carry:
//   - every kind of blank is one blank, and a run of blanks is one;
//   - the full-width forms of the ASCII characters are those characters;
//   - a Latin, Greek or Cyrillic letter with accents is the letter followed
//     by its combining accents, so a letter typed with a combining accent
//     is the accented letter;
//   - Cyrillic and Greek letters drawn as a Latin letter are that letter
//     (Cyrillic "А" is "A", Greek "Ο" is "O"), and the dotless i is "i";
//   - upper and lower case are one (Latin, Greek and Cyrillic letters).
// Letters that look alike only in some typefaces ("l" and "I", "0" and
// "O") stay apart.

#include <string>
#include <string_view>
#include <vector>

namespace NOnlineNames {

// The name without the blanks (of any kind) around it.
std::string mTrimmed(std::string_view name);

// Why the name (well-formed UTF-8) cannot be a player's, or "" when it
// can: blanks alone, blanks around it, a character that cannot be seen.
std::string mRefusal(std::string_view name);

// The name's form for comparison (see above).
std::u32string mComparisonForm(std::string_view name);
bool mLookAlike(std::string_view first, std::string_view second);

// Why a hello in the name cannot join the table whose players have the
// names given, or "" when it can: a name refused above, a name that looks
// like a player's, or like one of the table's own names.
std::string mHelloRefusal(const std::string& name, const std::vector<std::string>& atTable,
                          const std::vector<std::string>& tablesOwn);

} // namespace NOnlineNames
