/*
 * Turns card scales, card-face kinds, cards, player pictures and seats into folders, file names
 * and sizes. The functions keep no state and only read constant tables. Folders and sizes both go
 * through mSizeFolderIndex and split the face kinds alike, so a change to one side must be made to
 * the other, or cards will be measured by a different set than the one loaded.
 */
#include "display/CardImages.h"

namespace {

constexpr int kSmallFaces = 5;
constexpr int kEasyToReadFaces = 6;

constexpr std::array<TSize, 4> kRegularSizes = {{{71, 96}, {100, 140}, {120, 170}, {130, 185}}};
// Indexed by size folder like the regular sizes, but the last entry is smaller than the one before
// it, so a higher index does not always mean a larger card.
constexpr std::array<TSize, 4> kEasyToReadSizes = {{{56, 80}, {70, 100}, {84, 120}, {76, 108}}};

constexpr std::array<char, 4> kSuitLetters = {'c', 'd', 'h', 's'};
constexpr std::array<const char*, 13> kRankNames = {"2", "3", "4", "5", "6", "7", "8",
                                                     "9", "10", "j", "q", "k", "a"};

} // namespace

int NCardImages::mSizeFolderIndex(int scale)
{
    return scale >= 2 && scale <= 4 ? scale - 1 : 0;
}

std::string NCardImages::mScaleFolder(int scale)
{
    return std::string("images\\") + kSizeFolders[static_cast<std::size_t>(mSizeFolderIndex(scale))] + "\\";
}

std::string NCardImages::mCardFolder(int cardScale, int faces)
{
    if (faces == kSmallFaces)
        return "images\\0800\\cards\\eng\\";
    // Kinds 1 to 4 pick sets 0 to 3. Any other kind that gets here, 6 among them, picks set 4,
    // "symbols".
    const int set = faces >= 1 && faces <= 4 ? faces - 1 : 4;
    return mScaleFolder(cardScale) + "cards\\" + kCardSets[static_cast<std::size_t>(set)] + "\\";
}

std::string NCardImages::mCardFileName(int suit, int rankIndex)
{
    if (suit < 0 || suit > 3 || rankIndex < 0 || rankIndex > 12)
        return {};
    return std::string(kRankNames[static_cast<std::size_t>(rankIndex)]) + kSuitLetters[static_cast<std::size_t>(suit)] +
           ".bmp";
}

std::string NCardImages::mPictureFolder(int cardScale, int faces)
{
    if (faces == kSmallFaces)
        return "images\\0800\\profiless\\";
    const char* kind = faces == kEasyToReadFaces ? "profilesy\\" : "profiles\\";
    // The smallest folder has no plain "profiles" choice: kind 1 takes "profiless" and the other
    // kinds "profilesn". Kind 6 keeps "profilesy" at every scale.
    if (mSizeFolderIndex(cardScale) == 0 && faces != kEasyToReadFaces)
        kind = faces == 1 ? "profiless\\" : "profilesn\\";
    return mScaleFolder(cardScale) + kind;
}

std::string NCardImages::mPictureFileName(int pictureIndex)
{
    // Pictures count from 1 and the array from 0, so picture 3 reads entry 2, "clara".
    const bool named = pictureIndex >= 1 && pictureIndex <= static_cast<int>(kPictureNames.size());
    return std::string(named ? kPictureNames[static_cast<std::size_t>(pictureIndex - 1)] : kDefaultPicture) + ".bmp";
}

std::string NCardImages::mArrowFile(int seat)
{
    // The seat is not checked; callers must pass 0 to 3 to get one of the four arrow files.
    return "images\\arrows\\" + std::to_string(206 + seat) + ".bmp";
}

std::string NCardImages::mArrowMaskFile(int seat)
{
    return "images\\arrows\\" + std::to_string(213 + seat) + ".bmp";
}

TSize NCardImages::mCardSetSize(int sizeFolderIndex, bool symbols)
{
    const std::size_t i = sizeFolderIndex >= 0 && sizeFolderIndex <= 3 ? static_cast<std::size_t>(sizeFolderIndex) : 0;
    return symbols ? kEasyToReadSizes[i] : kRegularSizes[i];
}

TSize NCardImages::mCardSize(int cardScale, int faces)
{
    if (faces == kSmallFaces)
        return kRegularSizes[0];
    // The same split as in mCardFolder: scale 3 with kind 6 gives index 2 of the Easy-to-Read
    // sizes, 84 by 120.
    return mCardSetSize(mSizeFolderIndex(cardScale), faces < 1 || faces > 4);
}
