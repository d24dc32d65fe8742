#pragma once

// Where the table's pictures lie under the program folder, how their files
// are named and what size each shipped card set has. The build tool that
// draws the pictures and the table display that reads them share these.
//
// Folders are given as the program names them ("images\1280\cards\fra\");
// CPath turns them into real paths.

#include "platform/Geometry.h"

#include <array>
#include <string>

namespace NCardImages {

// The four size folders, smallest first, and the card scale (1..4) each
// belongs to.
inline constexpr std::array<const char*, 4> kSizeFolders = {"0800", "1024", "1280", "1600"};
// The card sets of a size folder by card-face kind 1..4 and 6 (kind 5 is
// the English set of folder 0800 at every scale).
inline constexpr std::array<const char*, 5> kCardSets = {"eng", "fra", "deu", "esp", "symbols"};
inline constexpr const char* kBackFile = "back.bmp";
inline constexpr const char* kMaskFile = "back1.bmp";
inline constexpr const char* kOpeningScreenFile = "OpeningScreen.bmp";
// The player pictures 1..14; picture 0 and those from 15 on are "tolvane".
inline constexpr std::array<const char*, 14> kPictureNames = {"anna", "bruno", "clara", "david", "elena",
                                                               "frank", "greta", "henri", "ingrid", "jonas",
                                                               "karin", "lukas", "marta", "nils"};
inline constexpr const char* kDefaultPicture = "tolvane";

// "images\1600\", "images\1280\", "images\1024\" for scales 4, 3, 2 and
// "images\0800\" for any other value.
std::string mScaleFolder(int scale);
// The folder of the card set for the card scale and card-face kind (not 0).
std::string mCardFolder(int cardScale, int faces);
// "2c.bmp" .. "9c.bmp", "10c.bmp", "jc.bmp", "qc.bmp", "kc.bmp", "ac.bmp"
// and the same with d, h and s; suit 0..3 clubs to spades, rank index 0
// (deuce) .. 12 (ace).
std::string mCardFileName(int suit, int rankIndex);
// The folder of the player pictures for the card scale and card-face kind.
std::string mPictureFolder(int cardScale, int faces);
std::string mPictureFileName(int pictureIndex);
// The turn arrow pointing to the seat (0 North .. 3 West) and its mask:
// "images\arrows\206.bmp" .. "209.bmp" and "213.bmp" .. "216.bmp".
std::string mArrowFile(int seat);
std::string mArrowMaskFile(int seat);

// The size of the cards of a set: the Easy-to-Read set ("symbols") is
// smaller, the others share one size a folder. Size folder index 0..3
// (0800 .. 1600). With each card scale's spacings every corner index stays
// in sight where a card is covered.
TSize mCardSetSize(int sizeFolderIndex, bool symbols);
// The size of the set the table uses at a card scale and card-face kind.
TSize mCardSize(int cardScale, int faces);
// The size folder index of a card scale (4 -> 3 .. anything else -> 0).
int mSizeFolderIndex(int scale);

} // namespace NCardImages
