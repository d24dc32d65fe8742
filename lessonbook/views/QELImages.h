#pragma once

// QEL's pictures, drawn at build time into the program folder's
// images/qel/: the two toolbars as strips of six buttons (129.bmp, 63 x 23
// a button, and 183.bmp, 63 x 16), and the suit symbols of the auction
// grid, clubs to spades, in 9 x 10 (171-174), 16 x 16 (175-178) and
// 32 x 32 pixels (179-182).

#include "platform/ui/Bitmap.h"

#include <filesystem>
#include <string>
#include <vector>

namespace NQELImages {

inline constexpr int kButtonWidth = 63;
inline constexpr int kLargeButtonHeight = 23;
inline constexpr int kSmallButtonHeight = 16;
inline constexpr int kButtonCount = 6;
inline constexpr int kFirstSuitBitmap = 171;
inline constexpr int kSuitBitmapCount = 12;

// "images\qel\<id>.bmp" (the picture generator draws them by these names).
inline std::string mFileName(int id)
{
    return "images\\qel\\" + std::to_string(id) + ".bmp";
}

// The six buttons of the large or small toolbar; none when the strip is
// missing or of another size.
std::vector<CBitmap> mToolBarButtons(const std::filesystem::path& programDirectory, bool large);

// The picture of the id; an empty one when it is missing.
CBitmap mLoad(const std::filesystem::path& programDirectory, int id);

} // namespace NQELImages
