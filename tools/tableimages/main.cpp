// Draws the pictures of the table into the program folder's images/:
//
//   tableimages <program folder> <DejaVu fonts folder>
//
// For each size folder (0800, 1024, 1280, 1600): the five card sets
// (English, French and German letters, the Spanish set with its own
// standing courts, and the large-index Easy-to-Read set) with their backs
// and masks, the player pictures of
// each picture folder, and the opening screen; and the turn arrows with
// their masks; and the lesson-book program's suit symbols and toolbars in
// images/qel/. Exits with 1 when a font cannot be read or a file cannot be
// written.

#include "display/CardImages.h"
#include "lessonbook/views/QELImages.h"
#include "platform/Path.h"
#include "platform/ui/BitmapFile.h"
#include "tools/tableimages/TableImages.h"

#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>

namespace {

// The index of each rank, deuce first, by card set: English, French,
// German, Spanish, and Easy-to-Read (English).
const std::array<std::array<std::string, 13>, 5> kRankTexts = {{
    {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"},
    {"2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "D", "R", "A"},
    {"2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "D", "K", "A"},
    {"2", "3", "4", "5", "6", "7", "8", "9", "10", "S", "C", "R", "A"},
    {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"},
}};
// The German set's courts have frames of their own; the Spanish set's
// sota, caballo and rey stand whole on their cards.
constexpr std::size_t kGermanSet = 2;
constexpr std::size_t kSpanishSet = 3;

constexpr std::array<int, 4> kOpeningWidths = {800, 1024, 1360, 1600};

int g_failures = 0;

void Save(const std::filesystem::path& program, const std::string& name, const CBitmap& picture)
{
    // Names are given as the program writes them ("images\\0800\\...").
    const std::filesystem::path file = CPath::mJoin(program, name);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!CUt::mSaveBitmapFile(file, picture)) {
        std::fprintf(stderr, "tableimages: cannot write %s\n", file.c_str());
        ++g_failures;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tableimages <program folder> <DejaVu fonts folder>\n");
        return 2;
    }
    const std::filesystem::path images = argv[1]; // the program folder
    try {
        const TFonts fonts(argv[2]);
        for (int folder = 0; folder < 4; ++folder) {
            const int scale = folder + 1;
            for (std::size_t set = 0; set < NCardImages::kCardSets.size(); ++set) {
                const bool easy = set == 4;
                const int faces = easy ? 6 : static_cast<int>(set) + 1;
                const std::string cards = NCardImages::mCardFolder(scale, faces);
                const TSize size = NCardImages::mCardSetSize(folder, easy);
                for (int suit = 0; suit < 4; ++suit)
                    for (int rank = 0; rank < 13; ++rank)
                        Save(images, cards + NCardImages::mCardFileName(suit, rank),
                             CardFace(fonts, folder, easy, suit, rank, kRankTexts[set],
                                      set == kSpanishSet  ? ECourts::Spanish
                                      : set == kGermanSet ? ECourts::German
                                                          : ECourts::DoubleEnded));
                Save(images, cards + NCardImages::kBackFile, CardBack(size));
                Save(images, cards + NCardImages::kMaskFile, CardMask(size));
            }
            // The picture folders of this size: by the card faces that use
            // them, in the size of those faces' cards.
            std::set<std::string> written;
            for (int faces : {1, 2, 6}) {
                const std::string pictures = NCardImages::mPictureFolder(scale, faces);
                if (!written.insert(pictures).second)
                    continue;
                const TSize size = NCardImages::mCardSize(scale, faces);
                for (int index = 0; index <= static_cast<int>(NCardImages::kPictureNames.size()); ++index)
                    Save(images, pictures + NCardImages::mPictureFileName(index), PlayerPicture(fonts, size, index));
            }
            Save(images, NCardImages::mScaleFolder(scale) + NCardImages::kOpeningScreenFile,
                 OpeningScreen(fonts, kOpeningWidths[static_cast<std::size_t>(folder)], folder));
        }
        // The lesson-book program's suit symbols and toolbars.
        const std::array<TSize, 3> symbolSizes = {TSize{9, 10}, TSize{16, 16}, TSize{32, 32}};
        for (std::size_t size = 0; size < symbolSizes.size(); ++size)
            for (int suit = 0; suit < 4; ++suit)
                Save(images, NQELImages::mFileName(NQELImages::kFirstSuitBitmap + 4 * static_cast<int>(size) + suit),
                     QelSuitSymbol(fonts, suit, symbolSizes[size]));
        Save(images, NQELImages::mFileName(129), QelToolBar(fonts, true));
        Save(images, NQELImages::mFileName(183), QelToolBar(fonts, false));
        for (int seat = 0; seat < 4; ++seat) {
            Save(images, NCardImages::mArrowFile(seat), TurnArrow(seat));
            Save(images, NCardImages::mArrowMaskFile(seat), TurnArrowMask(seat));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tableimages: %s\n", e.what());
        return 1;
    }
    return g_failures == 0 ? 0 : 1;
}
