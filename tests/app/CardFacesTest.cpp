// View > Card Faces: each menu item shows the set it names, and the three
// continental sets' court cards are pictures of their own.

#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "display/CardImages.h"
#include "platform/Path.h"
#include "platform/ui/BitmapFile.h"
#include "tests/app/DravFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// The command of a Card Faces item, by its text; 0 when there is none.
int CardFacesCommand(const std::string& text)
{
    for (const TMenuItem& menu : CMainMenu::mMenu())
        for (const TMenuItem& item : menu.m_items)
            if (item.m_text == "Card &Faces")
                for (const TMenuItem& face : item.m_items)
                    if (face.m_text == text)
                        return face.m_id;
    return 0;
}

class CardFacesTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
    }
};

TEST_F(CardFacesTest, EachItemShowsTheCardsOfTheLanguageItNames)
{
    const struct {
        const char* m_item;
        const char* m_folder;
    } cases[] = {{"&Regular", "\\eng\\"}, {"&French", "\\fra\\"}, {"&German", "\\deu\\"}, {"S&panish", "\\esp\\"}};
    for (const auto& c : cases) {
        const int command = CardFacesCommand(c.m_item);
        ASSERT_NE(command, 0) << c.m_item;
        ASSERT_TRUE(mFrame().mUserCommand(command)) << c.m_item;
        const CGuiSettings& gui = *mDoc().m_pGuiSettings;
        const std::string folder = NCardImages::mCardFolder(gui.m_CardScale, gui.m_CardFaces);
        EXPECT_NE(folder.find(c.m_folder), std::string::npos) << c.m_item << " shows " << folder;
        EXPECT_TRUE(mFrame().mQueryCommand(command).m_checked.value_or(false)) << c.m_item;
    }
}

#ifdef KELVARY_CARD_IMAGES_DIR
std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The share of the pixels of two pictures of one size that differ.
double DifferingShare(const CBitmap& a, const CBitmap& b)
{
    int differing = 0;
    for (int y = 0; y < a.mHeight(); ++y)
        for (int x = 0; x < a.mWidth(); ++x)
            differing += a.mPixel(x, y) != b.mPixel(x, y) ? 1 : 0;
    return static_cast<double>(differing) / (a.mWidth() * a.mHeight());
}

TEST(CardSets, TheFrenchGermanAndSpanishCourtsDifferAtEverySize)
{
    const std::filesystem::path program = std::filesystem::path(KELVARY_CARD_IMAGES_DIR).parent_path();
    for (int scale = 1; scale <= 4; ++scale)
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 9; rank <= 11; ++rank) {
                const std::string file = NCardImages::mCardFileName(suit, rank);
                CBitmap faces[3];
                std::string bytes[3];
                for (int set = 0; set < 3; ++set) {
                    const auto path = CPath::mJoin(program, NCardImages::mCardFolder(scale, set + 2) + file);
                    bytes[set] = Bytes(path);
                    ASSERT_TRUE(CUt::mLoadBitmapFile(path, faces[set])) << path;
                }
                const std::string where = file + " at card scale " + std::to_string(scale);
                EXPECT_TRUE(bytes[0] != bytes[1]) << where;
                EXPECT_TRUE(bytes[0] != bytes[2]) << where;
                EXPECT_TRUE(bytes[1] != bytes[2]) << where;
                // Over much of the card, not in the corner letter alone:
                // the German frame's colours, the Spanish standing figures.
                EXPECT_GT(DifferingShare(faces[0], faces[1]), 0.2) << where;
                EXPECT_GT(DifferingShare(faces[2], faces[0]), 0.2) << where;
                EXPECT_GT(DifferingShare(faces[2], faces[1]), 0.2) << where;
            }
}
#endif

} // namespace
