#pragma once

// The names of the players at an online table, as the other players see
// them. A name is shown in the chat, the lobby and every question of a
// request, so two players must never look alike there, and a name must
// not hide what it is: a name is refused when it has blanks around it, is
// blanks alone (with nothing else but characters that draw nothing), or
// holds a control character: a tab or another control code, a line or
// paragraph separator, a direction mark, embedding, override or isolate
// (which would draw the name, and the chat line after it, in another
// order), a noncharacter or an interlinear annotation mark.
//
// Two names look alike when Unicode's confusable skeletons of them agree
// (the look-alike rules of Unicode's security mechanisms, by ICU's spoof
// checker), whatever their case. Each name is compared in two forms, each
// folded to small letters at the end: the skeleton of the name as typed
// (a capital I is drawn as an l), and the skeleton of its NFKC case fold
// (Cyrillic capitals whose small letters are drawn alike). Before that:
//   - the characters that draw nothing by default (a zero-width joiner or
//     non-joiner, a soft hyphen, a variation selector, a filler) are left
//     out: a Persian name needs its non-joiner, a Sinhala one its joiner,
//     and neither may make a name another's;
//   - every kind of blank is one blank, and a run of blanks is one.
// An accent is part of its letter however it was typed, and a letter with
// an accent is not the letter without it.

#include <string>
#include <string_view>
#include <vector>

namespace NOnlineNames {

// The name without the blanks (of any kind) around it.
std::string mTrimmed(std::string_view name);

// Why the name (well-formed UTF-8) cannot be a player's, or "" when it
// can: blanks alone, blanks around it, a control character.
std::string mRefusal(std::string_view name);

// The name's two forms for comparison (see above), in UTF-8.
struct TComparisonForms {
    std::string m_asTyped;
    std::string m_folded;
};
TComparisonForms mComparisonForms(std::string_view name);
bool mLookAlike(std::string_view first, std::string_view second);

// Why a hello in the name cannot join the table whose players have the
// names given, or "" when it can: a name refused above, a name that looks
// like a player's, or like one of the table's own names.
std::string mHelloRefusal(const std::string& name, const std::vector<std::string>& atTable,
                          const std::vector<std::string>& tablesOwn);
// Whether the reason is one mHelloRefusal gives, for whatever name: the
// table turned the name away rather than the player.
bool mIsNameRefusal(std::string_view reason);

// The name as a sentence holds it. A name with a letter or a digit written
// right to left stands between a first-strong isolate (U+2068) and a pop
// directional isolate (U+2069): it reads as a whole in its own order, and
// the sentence around it keeps the sentence's direction (a Persian name
// leading "has joined the table." does not draw the sentence's full stop
// at its left end). Any other name reads alike with or without them, and
// is left as it is.
std::string mIsolated(std::string_view name);

// The text as a window draws it, line by line: a line that holds an
// isolate begins with the mark of its own direction (U+200E left to right,
// U+200F right to left), the one the bidirectional algorithm finds (the
// first letter outside isolates; left to right without one). Renderers
// that take a line's direction from its first letter wherever it stands
// (GTK's) then draw it as the algorithm does. Other lines stay as they are.
std::string mWithDirectionMarks(std::string_view text);

} // namespace NOnlineNames
