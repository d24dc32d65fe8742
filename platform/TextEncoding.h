#pragma once

// Bytes of old text files turned into the UTF-8 that every text in memory
// is: well-formed UTF-8 passes as it is, any other byte is read as the
// Windows-1252 character it was written as.

#include <cstddef>
#include <string>
#include <string_view>

namespace CUt {

// The length of the well-formed UTF-8 character that starts at the offset
// (1 for an ASCII byte), or 0 when none does there: a stray continuation
// byte, a cut or overlong sequence, a surrogate or a value past U+10FFFF.
std::size_t mUtf8SequenceLength(std::string_view text, std::size_t at);

// Whether the text is well-formed UTF-8 throughout.
bool mIsUtf8(std::string_view text);

// What a zero-terminated text field keeps of the text when at most maxBytes
// bytes fit before its zero byte: the text up to a zero byte of its own,
// cut at a character boundary, and stopping before the first byte that
// begins no well-formed character.
std::string_view mTextForField(std::string_view text, std::size_t maxBytes);

// The Windows-1252 character of the byte in UTF-8. The five bytes that
// code page leaves unassigned give U+FFFD.
std::string mWindows1252ToUtf8(unsigned char byte);

// The text with each byte that does not begin well-formed UTF-8 read as
// Windows-1252.
std::string mUtf8OrWindows1252(std::string_view bytes);

// Well-formed UTF-8 as Windows-1252 bytes, for files written in that code
// page. False (bytes then undefined) when the text is not well-formed or
// holds a character the code page does not have.
bool mUtf8ToWindows1252(std::string_view utf8, std::string& bytes);

} // namespace CUt
