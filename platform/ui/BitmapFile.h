#pragma once

// Windows BMP files: the card faces, backs, player pictures, opening
// screens and arrows of both programs are shipped in this form.
//
// The reader takes the classic layout only: the 14-byte file header ("BM"),
// a 40-byte information header right after it, the colour table, then the
// pixel rows from the bottom up. Its colour table has the used-colour count
// of the header entries, or 2 to the power of the bit count when that is 0;
// with at most 8 bits a pixel the rows follow the table, with more they
// follow its entries plus the three channel masks of a bit-field file.
// Uncompressed files of 1, 4, 8, 16, 24 and 32 bits a pixel are decoded, and
// bit-field files of 16 and 32.
//
// A file is checked against its own length before anything is decoded: a
// colour table or pixel rows that would lie past its end, a width or height
// that is not positive or is beyond any screen, a header of another size,
// or a bit count or compression not decoded here refuse the file. A refused
// file leaves the bitmap as it was.

#include "platform/ui/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace CUt {

// The widest or tallest picture read.
inline constexpr int kMaxBitmapSide = 16384;

// Reads the file into the bitmap, every pixel opaque; false (the bitmap
// unchanged) when it cannot be read or is refused.
bool mLoadBitmapFile(const std::filesystem::path& path, CBitmap& bitmap);
// The same from the bytes of a whole file.
bool mDecodeBitmapFile(std::span<const std::uint8_t> bytes, CBitmap& bitmap);

// The picture as a 24-bit uncompressed file (its transparency dropped).
std::vector<std::uint8_t> mEncodeBitmapFile(const CBitmap& bitmap);
// Writes that file; false when it could not be written whole.
bool mSaveBitmapFile(const std::filesystem::path& path, const CBitmap& bitmap);

} // namespace CUt
