// The table display: layout by the window's size, the pictures it reads,
// the hands as text and as cards with their hit tests, the trick and the
// turn arrow, the information column and the opening screen.

#include "display/CardImages.h"
#include "display/TableDisplay.h"
#include "platform/Path.h"
#include "platform/SettingsStore.h"
#include "platform/headless/RecordingCanvas.h"
#include "platform/ui/BitmapFile.h"
#include "settings/GuiSettings.h"
#include "tests/support/Notation.h"
#include "tests/support/TableScenes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using test::CardFromText;
using test::CallFromText;

constexpr TColor kWhite = mRGB(255, 255, 255);

class TableDisplayTest : public ::testing::Test {
protected:
    TableDisplayTest()
        : m_store(m_dir / "DRAV.ini"), m_gui(m_store, {1280, 1024, 1280, 1000}, m_dir.mPath())
    {
        m_gui.m_SaveOptionsOnExit = false;
    }

    // Lays the table out for a view of w x h, as the view does.
    void mLayout(int w, int h)
    {
        m_gui.m_ClientRect = {0, 0, w, h};
        m_display.mLayout(0, 0, w, h, m_gui);
    }
    // A picture file under the program folder.
    void mWrite(const std::string& name, const CBitmap& picture)
    {
        const auto file = CPath::mJoin(m_dir.mPath(), name);
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(CUt::mSaveBitmapFile(file, picture));
    }
    // The plain cards drawn (no pictures in the program folder): white
    // rectangles of the card's size, in drawing order.
    std::vector<TRect> mPlainCards(TColor colour = kWhite) const
    {
        std::vector<TRect> cards;
        for (const TCanvasOp& op : m_canvas.mOps())
            if (op.m_kind == TCanvasOp::EKind::FillRect && op.m_colour == colour &&
                op.m_rect.mSize() == m_display.mCardSize())
                cards.push_back(op.m_rect);
        return cards;
    }
    bool mDrew(const std::string& text) const
    {
        const auto texts = m_canvas.mTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    int mRight() const { return m_gui.m_ClientRect.right - m_gui.m_TableTextColWidth; }

    test::CTempDir m_dir;
    CSettingsStore m_store;
    CGuiSettings m_gui;
    CTableDisplay m_display;
    CRecordingCanvas m_canvas{TSize{1280, 1024}};
};

// ---- Layout ----

TEST_F(TableDisplayTest, TheWindowsSizeGivesTheOpeningScreensClassAndTheCardScale)
{
    const struct {
        int w, h, sizeClass, e;
    } classes[] = {{1280, 1024, 3, 1360}, {1281, 1024, 4, 1600}, {1024, 768, 2, 1024}, {800, 600, 1, 800}};
    for (const auto& c : classes) {
        mLayout(c.w, c.h);
        EXPECT_EQ(m_gui.m_GeneralScale, c.sizeClass) << c.w << "x" << c.h;
        EXPECT_EQ(m_display.mOpeningDesignWidth(), c.e) << c.w << "x" << c.h;
    }
    const struct {
        int w, scale;
    } scales[] = {{975, 1}, {976, 2}, {1200, 2}, {1201, 3}, {1500, 3}, {1501, 4}};
    for (const auto& s : scales) {
        mLayout(s.w, 500);
        EXPECT_EQ(m_gui.m_CardScale, s.scale) << s.w;
    }
    mLayout(1100, 700);
    EXPECT_EQ(m_display.mOpeningLeft(), -130);
}

TEST_F(TableDisplayTest, HotSpotsScaleWithTheDesignWidth)
{
    mLayout(800, 600);
    EXPECT_EQ(m_display.mHotSpotRect(0), (TRect{250, 167, 529, 202}));
    mLayout(1024, 768);
    EXPECT_EQ(m_display.mHotSpotRect(0).mOffset(-m_display.mOpeningLeft(), 0), (TRect{320, 214, 677, 259}));
}

TEST_F(TableDisplayTest, AClassChangeSetsTheCardScaleAndTheWidthReloadsTheCardsAtItsOwn)
{
    mWrite("images\\1024\\cards\\eng\\back.bmp", CBitmap(100, 140, kWhite));
    mLayout(1024, 768);
    ASSERT_EQ(m_gui.m_CardScale, 2);
    // The cards come with the first drawing of the hands.
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    ASSERT_EQ(m_display.mCardSize(), (TSize{100, 140}));
    // Another back in the same folder shows whether the set was read again.
    mWrite("images\\1024\\cards\\eng\\back.bmp", CBitmap(90, 130, kWhite));
    mLayout(1000, 800);
    EXPECT_EQ(m_gui.m_GeneralScale, 3);
    EXPECT_EQ(m_gui.m_CardScale, 2);
    EXPECT_EQ(m_display.mCardSize(), (TSize{90, 130}));
}

TEST_F(TableDisplayTest, CardsOfAnotherKindOfFacesThanTheSettingsNameAreReadAgainByTheNextLayout)
{
    // The settings read back from the store name the faces stored, not the
    // ones loaded.
    mWrite("images\\1024\\cards\\eng\\back.bmp", CBitmap(100, 140, kWhite));
    mWrite("images\\1024\\cards\\symbols\\back.bmp", CBitmap(80, 110, kWhite));
    mLayout(1024, 768);
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    ASSERT_EQ(m_display.mCardSize(), (TSize{100, 140}));
    m_gui.m_CardFaces = 6;
    mLayout(1024, 768);
    EXPECT_EQ(m_display.mCardSize(), (TSize{80, 110}));
    EXPECT_EQ(m_gui.m_CardHorSpacing, 44);
}

TEST_F(TableDisplayTest, SpacingsFollowTheCardScaleAndTheFaces)
{
    m_gui.m_CardFaces = 6;
    mLayout(800, 600);
    EXPECT_EQ(m_gui.m_CardHorSpacing, 36);
    EXPECT_EQ(m_gui.m_CardHorSuitGap, 16);
    EXPECT_EQ(m_gui.m_TableTextColWidth, 120);
    m_gui.m_CardFaces = 1;
    mLayout(1600, 1200);
    EXPECT_EQ(m_gui.m_CardVerOverlap, 130);
    EXPECT_EQ(m_gui.m_TableTextColWidth, 240);
}

TEST_F(TableDisplayTest, TrumpsComeFirstWithTheColoursAlternating)
{
    m_display.mSetSuitOrder(false, CallFromText("3NT"));
    EXPECT_EQ(m_display.mSuitOrder(), (std::array<int, 4>{SPADES, HEARTS, CLUBS, DIAMONDS}));
    m_display.mSetSuitOrder(false, CallFromText("5C"));
    EXPECT_EQ(m_display.mSuitOrder(), (std::array<int, 4>{CLUBS, HEARTS, SPADES, DIAMONDS}));
    m_display.mSetSuitOrder(true);
    EXPECT_EQ(m_display.mSuitOrder(), (std::array<int, 4>{SPADES, HEARTS, DIAMONDS, CLUBS}));
}

// ---- Pictures ----

TEST_F(TableDisplayTest, PictureFilesAreFoundByScaleFacesAndIndex)
{
    EXPECT_EQ(NCardImages::mCardFolder(3, 2) + NCardImages::mCardFileName(HEARTS, 10), "images\\1280\\cards\\fra\\qh.bmp");
    EXPECT_EQ(NCardImages::mCardFolder(4, 5), "images\\0800\\cards\\eng\\");
    EXPECT_EQ(NCardImages::mCardFileName(SPADES, 8), "10s.bmp");
    EXPECT_EQ(NCardImages::mPictureFileName(16), NCardImages::mPictureFileName(0));
    EXPECT_EQ(NCardImages::mPictureFolder(1, 1), "images\\0800\\profiless\\");
    EXPECT_EQ(NCardImages::mPictureFolder(1, 2), "images\\0800\\profilesn\\");

    // The queen of hearts of the French set at card scale 3.
    mWrite("images\\1280\\cards\\fra\\qh.bmp", CBitmap(120, 170, kWhite));
    m_gui.m_CardFaces = 2;
    m_display.mRequestCardReload();
    mLayout(1280, 1024);
    EXPECT_FALSE(m_display.mCardFace(CardFromText("QH")).mIsEmpty());
    EXPECT_TRUE(m_display.mCardFace(CardFromText("KH")).mIsEmpty());
}

TEST_F(TableDisplayTest, TheBackIsPaintedInItsColourInsideSixPixelsWithWhiteCorners)
{
    mWrite("images\\0800\\cards\\eng\\back.bmp", CBitmap(71, 96, mRGB(1, 2, 3)));
    mWrite("images\\0800\\cards\\eng\\back1.bmp", CBitmap(71, 96, mRGB(0, 0, 0)));
    m_gui.m_CardBackColor = static_cast<int>(mRGB(10, 20, 200));
    m_display.mRequestCardReload();
    mLayout(800, 600);
    const CBitmap& back = m_display.mCardBack();
    ASSERT_EQ(back.mSize(), (TSize{71, 96}));
    for (const TPoint p : {TPoint{6, 6}, TPoint{6, 90}, TPoint{65, 6}, TPoint{65, 90}})
        EXPECT_EQ(back.mPixel(p.x, p.y), kWhite) << p.x << "," << p.y;
    EXPECT_EQ(back.mPixel(6, 50), mRGB(0, 0, 0));
    EXPECT_EQ(back.mPixel(65, 50), mRGB(0, 0, 0));
    EXPECT_EQ(back.mPixel(30, 50), mRGB(10, 20, 200));
    EXPECT_EQ(back.mPixel(5, 50), mRGB(1, 2, 3));
    EXPECT_EQ(back.mPixel(66, 91), mRGB(1, 2, 3));
}

TEST_F(TableDisplayTest, CardsLoadedAtOneScaleAreReloadedWhenTheWindowTakesAnother)
{
    // From 800 x 600 straight to 1280 x 1024: the class change sets the
    // card scale the width gives, and the small cards must not stay.
    m_gui.m_CardFaces = 1;
    mLayout(800, 600);
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    ASSERT_EQ(m_display.mCardSize(), NCardImages::mCardSize(1, 1));
    mLayout(1280, 1024);
    EXPECT_EQ(m_gui.m_CardScale, 3);
    EXPECT_EQ(m_display.mCardSize(), NCardImages::mCardSize(3, 1));
}

// ---- Hands ----

TEST_F(TableDisplayTest, TextHandsHideTheCardsOfAHiddenHandAndTurnWithTheTable)
{
    m_gui.m_CardFaces = 0;
    mLayout(800, 600);
    m_display.mSetScene(test::AuctionScene());
    m_gui.m_handShown[SOUTH] = true;
    m_gui.m_rotation = 2;
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    for (int k = 0; k < 13; ++k)
        EXPECT_EQ(m_gui.m_cardRects[NORTH][k], (TRect{-1, -1, -1, -1}));
    EXPECT_FALSE(m_gui.m_cardRects[SOUTH][12].mIsEmpty());
    for (const char* text : {"North", "S: ", "H: ", "D: ", "C: "})
        EXPECT_TRUE(mDrew(text)) << text;
    // South at the top (2m from the top at scale 1), North at the bottom.
    EXPECT_EQ(m_gui.m_handRects[SOUTH].top, 10);
    EXPECT_GT(m_gui.m_handRects[NORTH].top, 300);
}

TEST_F(TableDisplayTest, ADealPointedAtInTheDealsListShowsTheCardsItsPlayLeaves)
{
    // A play record that stops inside the play (a claim) leaves the hands
    // as its tricks and its player to play say; one played to its end, or
    // none, shows the deal as dealt.
    m_gui.m_CardFaces = 0;
    mLayout(1280, 1024);
    m_gui.m_dealFileMode = 4;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_gui.m_handShown[seat] = true;
    for (const int phase : {7, 8, 4}) {
        SCOPED_TRACE(phase);
        TTableScene scene = test::PlayScene();
        scene.m_phase = phase;
        scene.m_table.m_state = phase;
        m_display.mSetScene(scene);
        m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
        // West played to both tricks: 11 cards left.
        EXPECT_EQ(m_gui.m_cardRects[WEST][12].mIsEmpty(), phase == 7);
        EXPECT_EQ(m_gui.m_cardRects[WEST][11].mIsEmpty(), phase == 7);
        EXPECT_FALSE(m_gui.m_cardRects[WEST][10].mIsEmpty());
    }
}

TEST_F(TableDisplayTest, TextHandsKeepClearOfTheBiddingBoxBetweenNorthAndSouth)
{
    m_gui.m_CardFaces = 0;
    mLayout(1600, 1000);
    ASSERT_GE(m_gui.m_CardScale, 3);
    TTableScene scene = test::AuctionScene();
    const int middle = mRight() / 2;
    const TRect box{middle - 200, 260, middle + 200, 740};
    scene.m_windowsOver = {box};
    m_display.mSetScene(scene);
    m_gui.m_handShown[SOUTH] = true;
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        EXPECT_TRUE(m_gui.m_handRects[seat].mIntersect(box).mIsEmpty()) << seat;
    // Every line of North's is drawn above the box.
    for (const TCanvasOp& op : m_canvas.mOps())
        if (op.m_kind == TCanvasOp::EKind::Text && op.m_rect.left >= m_gui.m_handRects[NORTH].left - 40 &&
            op.m_rect.left < m_gui.m_handRects[NORTH].right && op.m_rect.top < 500)
            EXPECT_LE(op.m_rect.bottom, box.top) << op.m_text;

    // Without a window over the table the hands keep the scale's font.
    m_canvas = CRecordingCanvas{TSize{1600, 1000}};
    m_display.mSetScene(test::AuctionScene());
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    EXPECT_EQ(m_gui.m_handRects[NORTH].top, 40);
}

TEST_F(TableDisplayTest, TextHandsMovedByAWindowOverTheTableAskForTheWholeTableOnce)
{
    // A drawing may repaint only where a closed window stood; once the
    // hands as text move, the rest of the table still shows them where
    // they were, so the whole table is to be drawn again, once.
    m_gui.m_CardFaces = 0;
    mLayout(1600, 1000);
    m_gui.m_rotation = 2;
    m_display.mSetScene(test::AuctionScene());
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    EXPECT_TRUE(m_display.mTakeTextLayoutChanged()); // the first drawing
    EXPECT_FALSE(m_display.mTakeTextLayoutChanged());
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    EXPECT_FALSE(m_display.mTakeTextLayoutChanged());

    TTableScene scene = test::AuctionScene();
    const int middle = mRight() / 2;
    scene.m_windowsOver = {TRect{middle - 200, 260, middle + 200, 740}};
    m_display.mSetScene(scene);
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    EXPECT_TRUE(m_display.mTakeTextLayoutChanged());
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    EXPECT_FALSE(m_display.mTakeTextLayoutChanged());
    // The box closes: the hands take the larger font again.
    m_display.mSetScene(test::AuctionScene());
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    EXPECT_TRUE(m_display.mTakeTextLayoutChanged());
}

TEST_F(TableDisplayTest, AFaceUpWestHasItsRowsOneCardLessTheOverlapApart)
{
    m_gui.m_CardFaces = 1;
    mLayout(1600, 1200);
    ASSERT_EQ(m_gui.m_CardScale, 4);
    m_display.mSetScene(test::AuctionScene());
    m_gui.m_handShown[WEST] = true;
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    const int ch = m_display.mCardSize().cy;
    std::vector<int> rows;
    for (const TRect& card : mPlainCards())
        if (card.left < 400 && std::find(rows.begin(), rows.end(), card.top) == rows.end())
            rows.push_back(card.top);
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i] - rows[i - 1], ch - 130);
    const int height = 4 * ch - 390;
    EXPECT_EQ(rows[0], (1200 - height) / 2);
    EXPECT_EQ(rows[3] + ch - rows[0], height);
}

TEST_F(TableDisplayTest, EastKeepsItsLeftEdgeAsItsLongestSuitIsPlayed)
{
    m_gui.m_CardFaces = 1;
    mLayout(1280, 1024);
    TTableScene scene = test::AuctionScene();
    scene.m_table.m_originalDeal = test::DealFromPbn("N:KQ4.743.KJ92.A85 J9.J95.QT7542.Q AT863.A8.A3.KT72 752.KQT62.86.J9643");
    // East's six diamonds are gone.
    scene.m_table.m_currentDeal = scene.m_table.m_originalDeal;
    for (const char* card : {"QD", "TD", "7D", "5D", "4D", "2D"})
        scene.m_table.m_currentDeal.mRemoveCard(EAST, CardFromText(card));
    m_display.mSetScene(scene);
    m_gui.m_handShown[EAST] = true;
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    const int cw = m_display.mCardSize().cx;
    EXPECT_EQ(m_display.mHandOrigin(EAST).x, mRight() - cw - 5 - 5 * m_gui.m_CardHorSpacing);
}

TEST_F(TableDisplayTest, AHiddenHandShowsBacksAndThePlayersPictureLast)
{
    m_gui.m_CardFaces = 1;
    m_gui.m_ProfPictIndex[WEST] = 3;
    mWrite("images\\0800\\profiless\\" + NCardImages::mPictureFileName(3), CBitmap(71, 96, kWhite));
    mLayout(800, 600);
    m_display.mSetScene(test::AuctionScene());
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    auto westOps = [&](TCanvasOp::EKind kind) {
        int count = 0;
        for (const TCanvasOp& op : m_canvas.mOps())
            if (op.m_kind == kind && op.m_rect.left == m_display.mHandOrigin(WEST).x &&
                op.m_rect.mSize() == m_display.mCardSize())
                ++count;
        return count;
    };
    EXPECT_EQ(westOps(TCanvasOp::EKind::Bitmap), 1);
    EXPECT_EQ(westOps(TCanvasOp::EKind::FillRect), 12);
    // Without a picture: thirteen backs.
    m_canvas.mClear();
    m_gui.m_ProfPictIndex[WEST] = 0;
    m_display.mRequestCardReload();
    mLayout(800, 600);
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    EXPECT_EQ(westOps(TCanvasOp::EKind::Bitmap), 0);
    EXPECT_EQ(westOps(TCanvasOp::EKind::FillRect), 13);
}

TEST_F(TableDisplayTest, AClickOnOverlappingCardsFindsTheOneOnTopAndNotTheEdges)
{
    m_gui.m_CardFaces = 1;
    mLayout(1280, 1024);
    m_display.mSetScene(test::AuctionScene());
    m_gui.m_handShown[SOUTH] = true;
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    // South's spades from the ace: A, 10, 8, 6, 3, each one spacing right.
    const TPoint origin = m_display.mHandOrigin(SOUTH);
    const int spacing = m_gui.m_CardHorSpacing;
    const TSize card = m_display.mCardSize();
    TCard found;
    ASSERT_TRUE(m_display.mHitTestCard(origin.x + spacing + 1, origin.y + 10, m_gui, found));
    EXPECT_EQ(found, CardFromText("TS")); // the ace lies under the ten there
    ASSERT_TRUE(m_display.mHitTestCard(origin.x, origin.y, m_gui, found));
    EXPECT_EQ(found, CardFromText("AS"));
    EXPECT_FALSE(m_display.mHitTestCard(origin.x, origin.y + card.cy, m_gui, found)); // the bottom edge
    EXPECT_FALSE(m_display.mHitTestCard(origin.x - 1, origin.y, m_gui, found));
    // The last club's right edge is outside; one pixel inside is the deuce.
    const TRect all = m_display.mGetHandRect(SOUTH, m_gui);
    ASSERT_TRUE(m_display.mHitTestCard(all.right - 1, origin.y, m_gui, found));
    EXPECT_EQ(found, CardFromText("2C"));
    EXPECT_FALSE(m_display.mHitTestCard(all.right, origin.y, m_gui, found));
    // A hidden hand answers nothing.
    EXPECT_FALSE(m_display.mHitTestCard(m_display.mHandOrigin(NORTH).x + 1, m_display.mHandOrigin(NORTH).y + 1,
                                        m_gui, found));
}

TEST_F(TableDisplayTest, ArrowKeysWrapAndKeepToTheSuitLed)
{
    m_display.mSetScene(test::AuctionScene());
    EXPECT_EQ(m_display.mAdjacentSuit(SPADES, SOUTH, CTableDisplay::kLeftArrowKey), CLUBS);
    EXPECT_EQ(m_display.mAdjacentSuit(CLUBS, SOUTH, 39), SPADES);
    EXPECT_EQ(m_display.mAdjacentSuit(HEARTS, SOUTH, 39), DIAMONDS);
    TTableScene led = test::AuctionScene();
    led.m_cardLed = CardFromText("KH");
    m_display.mSetScene(led);
    EXPECT_EQ(m_display.mAdjacentSuit(SPADES, SOUTH, CTableDisplay::kLeftArrowKey), HEARTS);
    EXPECT_EQ(m_display.mAdjacentSuit(SPADES, SOUTH, 39), HEARTS);
}

TEST_F(TableDisplayTest, AnyDealFaceUpLiesInsideTheTableWithoutOverlaps)
{
    m_gui.m_CardFaces = 1;
    std::mt19937 random(29);
    std::vector<CDeal> deals = {test::SceneDeal(),
                                test::DealFromPbn("N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432"),
                                test::DealFromPbn("N:AKQJT98.76543.2. 765432.AKQJT98.. .2.AKQJT9876.543 ..543.AKQJT9876")};
    for (int i = 0; i < 200; ++i) {
        std::array<int, 52> cards;
        for (int c = 0; c < 52; ++c)
            cards[static_cast<std::size_t>(c)] = c;
        std::shuffle(cards.begin(), cards.end(), random);
        CDeal deal;
        for (int c = 0; c < 52; ++c)
            deal.mAddCard(c / 13, TCard{cards[static_cast<std::size_t>(c)] / 13, 1 << (cards[static_cast<std::size_t>(c)] % 13)});
        deals.push_back(deal);
    }
    for (const TSize size : {TSize{800, 600}, TSize{1280, 1024}}) {
        mLayout(size.cx, size.cy);
        m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow); // loads the cards
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            m_gui.m_handShown[seat] = true;
        const TRect table{0, 0, mRight(), size.cy};
        for (const CDeal& deal : deals) {
            TTableScene scene;
            scene.m_table.m_originalDeal = deal;
            scene.m_table.m_currentDeal = deal;
            m_display.mSetScene(scene);
            std::array<TRect, 4> hands;
            for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
                hands[static_cast<std::size_t>(seat)] = m_display.mGetHandRect(seat, m_gui);
                EXPECT_EQ(hands[static_cast<std::size_t>(seat)].mIntersect(table), hands[static_cast<std::size_t>(seat)])
                    << size.cx << " seat " << seat;
            }
            for (std::size_t a = 0; a < 4; ++a)
                for (std::size_t b = a + 1; b < 4; ++b)
                    EXPECT_TRUE(hands[a].mIntersect(hands[b]).mIsEmpty()) << size.cx << " seats " << a << " " << b;
        }
    }
}

// ---- Trick and arrow ----

TEST_F(TableDisplayTest, TheWinnerSoFarIsLitAfterTheThirdCardButNotAfterTheFirst)
{
    m_gui.m_CardFaces = 1;
    const TColor lit = static_cast<TColor>(m_gui.m_HighlightColor);
    mLayout(800, 600);
    TTableScene scene = test::PlayScene();
    m_display.mSetScene(scene);
    m_display.mDrawTrick(m_canvas, m_gui);
    ASSERT_EQ(mPlainCards(lit).size(), 1u);
    EXPECT_EQ(mPlainCards().size(), 2u);
    // North's king lies above the centre, South's three below.
    EXPECT_LT(mPlainCards(lit)[0].top, mPlainCards()[0].top);

    scene.m_table.m_cardsInTrick = 1;
    scene.m_table.m_winningSeat = SOUTH;
    m_display.mSetScene(scene);
    m_canvas.mClear();
    m_display.mDrawTrick(m_canvas, m_gui);
    EXPECT_EQ(mPlainCards(lit).size(), 0u);
    EXPECT_EQ(mPlainCards().size(), 1u);
}

TEST_F(TableDisplayTest, ThePauseAfterTheLastTrickKeepsItShownWithItsWinnerLit)
{
    m_gui.m_CardFaces = 1;
    mLayout(800, 600);
    TTableScene scene = test::PlayScene();
    scene.m_phase = 8;
    scene.m_trickPause = true;
    scene.m_table.m_trickNumber = 13;
    scene.m_table.m_cardsInTrick = 0;
    scene.m_table.m_trickLeaders[12] = EAST;
    for (int i = 0; i < 4; ++i)
        scene.m_table.m_play(12, i) = TCard{CLUBS, 1 << i};
    scene.m_table.m_winningSeat = WEST; // West's five of clubs
    m_display.mSetScene(scene);
    m_display.mDrawTrick(m_canvas, m_gui);
    EXPECT_EQ(mPlainCards().size(), 3u);
    ASSERT_EQ(mPlainCards(static_cast<TColor>(m_gui.m_HighlightColor)).size(), 1u);
}

TEST_F(TableDisplayTest, TrickCardsLieTowardTheirSeatsAndTheArrowBesideEast)
{
    m_gui.m_CardFaces = 1;
    mLayout(800, 600);
    const TSize card = m_display.mCardSize();
    const int cx = (mRight() - card.cx) / 2;
    const int cy = (600 - card.cy) / 2;
    TTableScene scene = test::PlayScene();
    m_gui.m_rotation = 1; // North at the right
    m_display.mSetScene(scene);
    m_display.mDrawTrick(m_canvas, m_gui);
    EXPECT_EQ(mPlainCards(static_cast<TColor>(m_gui.m_HighlightColor)).at(0).mTopLeft(), (TPoint{cx + 30, cy}));

    m_gui.m_rotation = 0;
    m_gui.m_CardFaces = 6;
    m_display.mRequestCardReload();
    mLayout(800, 600);
    m_canvas.mClear();
    m_display.mDrawTrick(m_canvas, m_gui);
    const TSize easy = m_display.mCardSize();
    EXPECT_EQ(mPlainCards(static_cast<TColor>(m_gui.m_HighlightColor)).at(0).mTopLeft(),
              (TPoint{(mRight() - easy.cx) / 2, (600 - easy.cy) / 2 - 40}));

    m_canvas.mClear();
    m_display.mDrawTurnIndicator(m_canvas, m_gui);
    ASSERT_EQ(m_canvas.mOps().size(), 1u);
    const TRect arrow = m_canvas.mOps()[0].m_rect;
    EXPECT_EQ(arrow.left, mRight() - arrow.mWidth() - easy.cx - 125);
    EXPECT_EQ(arrow.top, 300);
    EXPECT_EQ(arrow.mSize(), (TSize{44, 19}));
}

TEST_F(TableDisplayTest, TheArrowStaysClearOfAFaceUpSideHand)
{
    // Easy-to-Read cards lie far apart: East's four diamonds reach past the
    // arrow's usual place, so the arrow moves left of them.
    m_gui.m_CardFaces = 6;
    mLayout(1280, 1024);
    m_display.mSetScene(test::PlayScene());
    m_gui.m_handShown[EAST] = true;
    m_display.mDrawHands(m_canvas, m_gui, CTableDisplay::kHandsNow);
    m_canvas.mClear();
    m_display.mDrawTurnIndicator(m_canvas, m_gui);
    ASSERT_EQ(m_canvas.mOps().size(), 1u);
    EXPECT_LE(m_canvas.mOps()[0].m_rect.right, m_display.mHandOrigin(EAST).x - 10);
}

// The arrow beside the seat to play points at that seat where the table
// draws it: an online guest's table is turned to put its user at the
// bottom, and its arrow for South (drawn at the top for North's user)
// points up. The arrow pictures are by place: 206 up, 207 right, 208 down,
// 209 left, each written here in a colour of its own.
TEST_F(TableDisplayTest, TheArrowPointsAtTheSeatToPlayAsTheTableIsTurned)
{
    const std::array<TColor, 4> colours = {mRGB(200, 0, 0), mRGB(0, 200, 0), mRGB(0, 0, 200), mRGB(200, 200, 0)};
    for (int place = 0; place < 4; ++place) {
        const TSize size = place % 2 == 0 ? TSize{19, 44} : TSize{44, 19};
        mWrite(NCardImages::mArrowFile(place), CBitmap(size.cx, size.cy, colours[static_cast<std::size_t>(place)]));
        mWrite(NCardImages::mArrowMaskFile(place), CBitmap(size.cx, size.cy, mRGB(0, 0, 0)));
    }
    m_gui.m_CardFaces = 1;
    mLayout(800, 600);
    TTableScene scene = test::PlayScene();
    const int middleX = mRight() / 2;
    const int middleY = 300;
    for (int rotation = 0; rotation < 4; ++rotation)
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            SCOPED_TRACE("rotation " + std::to_string(rotation) + ", seat " + std::to_string(seat));
            scene.m_table.m_seatToAct = seat;
            m_display.mSetScene(scene);
            m_gui.m_rotation = rotation;
            m_canvas.mClear();
            m_display.mDrawTurnIndicator(m_canvas, m_gui);
            ASSERT_EQ(m_canvas.mOps().size(), 1u);
            const TCanvasOp& arrow = m_canvas.mOps()[0];
            const int place = (seat + rotation) % 4;
            EXPECT_EQ(arrow.m_centre, colours[static_cast<std::size_t>(place)]);
            const TPoint centre{(arrow.m_rect.left + arrow.m_rect.right) / 2,
                                (arrow.m_rect.top + arrow.m_rect.bottom) / 2};
            switch (place) {
            case 0: EXPECT_LT(centre.y, middleY); break;
            case 1: EXPECT_GT(centre.x, middleX); break;
            case 2: EXPECT_GT(centre.y, middleY); break;
            default: EXPECT_LT(centre.x, middleX); break;
            }
        }
}

// ---- Information column ----

TEST_F(TableDisplayTest, ThePanelSaysWhatIsKnownOfTheDeal)
{
    mLayout(800, 600);
    TTableScene scene = test::AuctionScene();
    scene.m_table.m_oldDealNumber = 0;
    m_display.mSetScene(scene);
    m_display.mDrawInfoPanel(m_canvas, m_gui);
    EXPECT_TRUE(mDrew("Deal Number #:"));
    EXPECT_TRUE(mDrew("n/a"));
    EXPECT_TRUE(mDrew("Dealer: South"));
    EXPECT_FALSE(mDrew("Tricks NS: 0"));

    // A table before its first deal (an online guest waiting for the
    // host's) counts from the number before the first.
    scene.m_table.m_oldDealNumber = -1;
    m_display.mSetScene(scene);
    m_canvas.mClear();
    m_display.mDrawInfoPanel(m_canvas, m_gui);
    EXPECT_TRUE(mDrew("n/a"));
    EXPECT_FALSE(mDrew("-1"));

    // No deal on the table, before the first or between two (a guest
    // waiting for the host's next deal keeps the last one's number):
    // nothing of the deal is known.
    for (const int number : {-1, 4711}) {
        scene.m_table.m_oldDealNumber = number;
        scene.m_table.m_dealer = NOBODY;
        m_display.mSetScene(scene);
        m_canvas.mClear();
        m_display.mDrawInfoPanel(m_canvas, m_gui);
        for (const char* text : {"n/a", "Dealer: n/a", "Vul: n/a"})
            EXPECT_TRUE(mDrew(text)) << number << " " << text;
        for (const char* text : {"4711", "Dealer: ", "Vul: None"})
            EXPECT_FALSE(mDrew(text)) << number << " " << text;
    }
    scene.m_table.m_dealer = SOUTH;

    // Deal 3 of a four-deal game, whatever the table holds.
    m_gui.m_dealCounter = 3;
    m_gui.m_secondDealCounter = 12;
    scene.m_table.m_dealer = WEST;
    scene.m_table.m_vulnerable[EAST_WEST] = true;
    m_display.mSetScene(scene);
    m_canvas.mClear();
    m_display.mDrawInfoPanel(m_canvas, m_gui);
    EXPECT_TRUE(mDrew("12"));
    EXPECT_TRUE(mDrew("Dealer: South"));
    EXPECT_TRUE(mDrew("Vul: North/South"));

    m_gui.m_dealCounter = 0;
    m_gui.m_rotation = 3;
    mLayout(1600, 1200);
    m_display.mSetScene(test::PlayScene());
    m_canvas.mClear();
    m_display.mDrawInfoPanel(m_canvas, m_gui);
    for (const char* text : {"4711", "4S by South", "Tricks NS: 1", "Tricks EW: 0", "Hands are rotated",
                             "270 degrees clockwise"})
        EXPECT_TRUE(mDrew(text)) << text;
}

// A fact too long for the column (the rotation of the hands at a rotated
// online table) goes on over the next line at the column's own size, and
// ends inside the window; the widest column holds it on one line.
TEST_F(TableDisplayTest, AFactTooLongForTheColumnGoesOnOverTheNextLineAtTheColumnsSize)
{
    const struct {
        int w, h, font;
        std::vector<std::string> lines;
    } cases[] = {
        {800, 600, 14, {"Hands are", "rotated", "270 degrees", "clockwise"}},
        {1280, 1024, 20, {"Hands are rotated", "270 degrees", "clockwise"}},
        {1600, 1200, 20, {"Hands are rotated", "270 degrees clockwise"}},
    };
    m_gui.m_rotation = 3;
    for (const auto& c : cases) {
        mLayout(c.w, c.h);
        m_display.mSetScene(test::PlayScene());
        m_canvas.mClear();
        m_display.mDrawInfoPanel(m_canvas, m_gui);
        std::vector<std::string> drawn;
        for (const TCanvasOp& op : m_canvas.mOps()) {
            if (op.m_kind != TCanvasOp::EKind::Text || op.m_rect.left < mRight())
                continue;
            drawn.push_back(op.m_text);
            EXPECT_EQ(op.m_font.m_height, c.font) << c.w << " " << op.m_text;
            EXPECT_LE(op.m_rect.right, c.w) << c.w << " " << op.m_text;
        }
        const auto rotation = std::find(drawn.begin(), drawn.end(), c.lines.front());
        ASSERT_NE(rotation, drawn.end()) << c.w;
        EXPECT_EQ(std::vector<std::string>(rotation, std::min(drawn.end(), rotation + c.lines.size())), c.lines)
            << c.w;
    }
}

// The column is cleared before its texts are drawn: when the deal ends
// and its values become "n/a", nothing of the old ones is left beside them.
TEST_F(TableDisplayTest, TheInformationColumnIsClearedBeforeItsTextsAreDrawn)
{
    mLayout(800, 600);
    TTableScene scene = test::PlayScene();
    scene.m_table.m_dealer = NOBODY;
    m_display.mSetScene(scene);
    m_display.mDrawInfoPanel(m_canvas, m_gui);
    ASSERT_TRUE(mDrew("Dealer: n/a"));
    const std::vector<TCanvasOp>& ops = m_canvas.mOps();
    ASSERT_FALSE(ops.empty());
    const TCanvasOp& first = ops.front();
    EXPECT_EQ(first.m_kind, TCanvasOp::EKind::FillRect);
    EXPECT_EQ(first.m_rect, m_gui.m_area2Rect);
    EXPECT_EQ(first.m_rect, (TRect{800 - m_gui.m_TableTextColWidth, 0, 800, 600}));
    EXPECT_EQ(first.m_colour, static_cast<TColor>(m_gui.m_TableColor));
    for (const TCanvasOp& op : ops)
        if (op.m_kind == TCanvasOp::EKind::Text)
            EXPECT_TRUE(op.m_rect.left >= first.m_rect.left && op.m_rect.right <= first.m_rect.right)
                << op.m_text << " outside the area cleared";
}

TEST_F(TableDisplayTest, NewTextsOfTheColumnAskForTheWholeColumnOnce)
{
    // A repaint of part of the column (where a window stood) that draws
    // "PPL Deal" for the deal's number leaves the rest of the old number
    // beside it unless the whole column is drawn again.
    mLayout(1280, 1024);
    m_display.mSetScene(test::AuctionScene());
    m_display.mDrawInfoPanel(m_canvas, m_gui);
    EXPECT_TRUE(m_display.mTakeInfoPanelChanged());
    m_display.mDrawInfoPanel(m_canvas, m_gui);
    EXPECT_FALSE(m_display.mTakeInfoPanelChanged()) << "the same texts again";
    m_gui.m_dealFileMode = 7;
    m_display.mDrawInfoPanel(m_canvas, m_gui);
    EXPECT_TRUE(mDrew("PPL Deal"));
    EXPECT_TRUE(m_display.mTakeInfoPanelChanged());
    EXPECT_FALSE(m_display.mTakeInfoPanelChanged()) << "told once";
}

TEST_F(TableDisplayTest, TheInformationColumnsTextsEndInsideTheWindowAtEverySize)
{
    // The longest lines: a vulnerability, a doubled contract and the
    // rotation's two lines.
    TTableScene scene = test::PlayScene();
    scene.m_table.m_vulnerable[NORTH_SOUTH] = true;
    scene.m_table.m_doubled = 2;
    m_gui.m_rotation = 3;
    for (const TSize window : {TSize{800, 600}, TSize{1024, 768}, TSize{1280, 1024}, TSize{1600, 1200}}) {
        mLayout(window.cx, window.cy);
        m_display.mSetScene(scene);
        m_canvas.mClear();
        m_display.mDrawInfoPanel(m_canvas, m_gui);
        // The texts, a line too long for the column gone on over the next.
        std::string column;
        for (const TCanvasOp& op : m_canvas.mOps())
            if (op.m_kind == TCanvasOp::EKind::Text) {
                column += op.m_text + " ";
                EXPECT_LE(op.m_rect.right, window.cx) << window.cx << ": " << op.m_text;
                EXPECT_GE(op.m_rect.left, window.cx - m_gui.m_TableTextColWidth) << window.cx << ": " << op.m_text;
            }
        EXPECT_NE(column.find("270 degrees clockwise"), std::string::npos) << window.cx;
        EXPECT_NE(column.find("Vul: North/South"), std::string::npos) << window.cx;
    }
}

// At an online table the chat bar takes the bottom of the window: in a
// window of 700 x 480 the table is 700 x 364 or so. The column's lines,
// the longest list of them (the rotation's and whom the table waits for),
// all end above the "Read about Conventions" box, closing up where they
// must; where there is room they keep their places.
TEST_F(TableDisplayTest, TheColumnsLinesEndAboveTheReadAboutBoxInALowWindow)
{
    TTableScene scene = test::PlayScene();
    scene.m_awaited = "Hal's table";
    m_gui.m_rotation = 2;
    for (const TSize table : {TSize{700, 300}, TSize{700, 364}, TSize{700, 394}, TSize{800, 514}, TSize{1024, 682},
                              TSize{1280, 938}}) {
        SCOPED_TRACE(std::to_string(table.cx) + " x " + std::to_string(table.cy));
        mLayout(table.cx, table.cy);
        m_display.mSetScene(scene);
        m_canvas.mClear();
        m_display.mDrawInfoPanel(m_canvas, m_gui);
        const TRect box = m_display.mReadAboutRect();
        std::vector<TRect> lines;
        for (const TCanvasOp& op : m_canvas.mOps())
            if (op.m_kind == TCanvasOp::EKind::Text && !box.mContains(op.m_rect.mTopLeft()))
                lines.push_back(op.m_rect);
        // Number, dealer, vulnerability, contract, tricks, rotation,
        // waiting; the rotation's first line takes two in the narrowest
        // column where there is the room.
        ASSERT_EQ(lines.size(), table.cx <= 975 && table.cy > 300 ? 12u : 11u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_GE(lines[i].top, 0) << i;
            EXPECT_LE(lines[i].bottom, box.top) << i;
            if (i > 0)
                EXPECT_LE(lines[i - 1].bottom, lines[i].top) << i;
        }
        EXPECT_TRUE(mDrew("Waiting for"));
        EXPECT_TRUE(mDrew("Hal's table"));
        if (table.cy >= 514)
            EXPECT_EQ(lines.front().top, 40);
    }
}

TEST_F(TableDisplayTest, TheReadAboutBoxSitsAtTheBottomOfTheColumn)
{
    mLayout(1600, 1024);
    ASSERT_EQ(m_gui.m_CardScale, 4);
    m_display.mSetScene(test::AuctionScene());
    m_display.mDrawInfoPanel(m_canvas, m_gui);
    const TRect box = m_display.mReadAboutRect();
    EXPECT_EQ(box.top, 898);
    EXPECT_EQ(box.bottom, 974);
    EXPECT_TRUE(m_display.mIsOnReadAboutLink(box.right - 1, 900));
    EXPECT_FALSE(m_display.mIsOnReadAboutLink(box.right, 900));
    EXPECT_EQ(m_gui.m_area2Rect, (TRect{1600 - 240, 0, 1600, 1024}));
}

// ---- Opening screen ----

TEST_F(TableDisplayTest, HotSpotsAnswerInsideTheirEdgesAndTheSubMenuOnlyItsOwn)
{
    mLayout(800, 600);
    const TRect spot = m_display.mHotSpotRect(0);
    EXPECT_EQ(m_display.mHitTestOpeningScreen(spot.left, spot.top + 5), -1);
    EXPECT_EQ(m_display.mHitTestOpeningScreen(spot.left + 1, spot.top + 1), 0);
    EXPECT_EQ(m_display.mHitTestOpeningScreen(spot.right, spot.top + 5), -1);
    const TRect practice = m_display.mHotSpotRect(1);
    EXPECT_EQ(m_display.mHitTestOpeningScreen(practice.left + 5, practice.top + 5), 1);

    // In the sub menu the spots 4 to 6 sit centred under the picture.
    m_display.m_subMenuState = true;
    m_display.m_mainMenuState = false;
    EXPECT_EQ(m_display.mHitTestOpeningScreen(spot.left + 5, spot.top + 5), -1);
    const int top = 560 * 600 / 1020;
    EXPECT_EQ(m_display.mHitTestOpeningScreen((800 - 560) / 2 + 10, top + 5), 4);
    EXPECT_EQ(m_display.mHitTestOpeningScreen((800 - 560) / 2 + 410, top + 5), 6);
}

TEST_F(TableDisplayTest, AMissingOpeningScreenDrawsItsButtonsAndIsLookedForOncePerLayout)
{
    mLayout(800, 600);
    m_display.mDrawOpeningScreen(m_canvas, m_gui);
    EXPECT_FALSE(m_display.mOpeningLoaded());
    EXPECT_TRUE(mDrew("Lesson Program"));
    EXPECT_TRUE(mDrew("Convention Practice"));
    // It appears: the next painting does not look again, the next layout does.
    CBitmap screen(800, 600, mRGB(0, 90, 0));
    mWrite("images\\0800\\OpeningScreen.bmp", screen);
    m_display.mDrawOpeningScreen(m_canvas, m_gui);
    EXPECT_FALSE(m_display.mOpeningLoaded());
    mLayout(800, 600);
    m_canvas.mClear();
    m_display.mDrawOpeningScreen(m_canvas, m_gui);
    EXPECT_TRUE(m_display.mOpeningLoaded());
    ASSERT_EQ(m_canvas.mOps().size(), 1u);
    EXPECT_EQ(m_canvas.mOps()[0].m_kind, TCanvasOp::EKind::Bitmap);
}

} // namespace
