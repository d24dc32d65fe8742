// The table display's object, its layout, its pictures and the opening
// screen.

#include "display/TableDisplay.h"

#include "display/CardImages.h"
#include "model/Call.h"
#include "model/Ut.h"
#include "platform/Path.h"
#include "platform/ui/BitmapFile.h"
#include "settings/GuiSettings.h"

namespace {

// The hot spots before the first layout (left, top, right, bottom, in the
// picture's coordinates); the layout keeps the left and right edges of 4
// to 6.
constexpr std::array<TRect, CTableDisplay::kHotSpotCount> kInitialHotSpots = {{
    {0, 20, 120, 60},
    {140, 20, 260, 60},
    {280, 20, 400, 60},
    {420, 20, 540, 60},
    {0, 60, 160, 100},
    {200, 60, 360, 100},
    {400, 60, 560, 100},
}};

// The hot spots 0 to 3 on a picture 1360 wide and 1020 high, and the top of
// 4 to 6.
constexpr std::array<TRect, 4> kDesignHotSpots = {{
    {425, 285, 900, 345},
    {425, 440, 900, 500},
    {880, 50, 1210, 280},
    {150, 300, 480, 530},
}};
constexpr int kDesignWidth = 1360;
constexpr int kDesignHeight = 1020;
constexpr int kSubMenuTop = 560;
constexpr int kSubMenuHeight = 40;

// The spacings by card scale 1 to 4: vertical, horizontal, vertical
// overlap, horizontal suit gap, and the information column's width.
struct TSpacing {
    int m_ver;
    int m_hor;
    int m_overlap;
    int m_suitGap;
    int m_column;
};
constexpr std::array<TSpacing, 4> kSpacings = {{
    {16, 13, 88, 75, 120},
    {22, 16, 108, 95, 160},
    {25, 20, 130, 120, 200},
    {25, 20, 130, 120, 240},
}};
// The Easy-to-Read faces (kind 6) by card scale.
constexpr std::array<TSpacing, 4> kEasyToReadSpacings = {{
    {20, 36, 1, 16, 0},
    {25, 44, 1, 20, 0},
    {32, 55, 1, 25, 0},
    {25, 44, 1, 20, 0},
}};
constexpr TSpacing kSmallSpacing = {15, 12, 60, 65, 0};

constexpr int kSmallFaces = 5;
constexpr int kEasyToReadFaces = 6;

bool LoadPicture(const CGuiSettings& gui, const std::string& name, CBitmap& bitmap)
{
    return CUt::mLoadBitmapFile(CPath::mResolve(gui.m_programDirectory, name), bitmap);
}

} // namespace

CTableDisplay::CTableDisplay() : m_hotSpots(kInitialHotSpots) {}

// ---- Layout ----

TRect CTableDisplay::mScaledHotSpot(int spot, int e)
{
    const int g = 3 * e / 4;
    if (spot >= 0 && spot < 4) {
        const TRect d = kDesignHotSpots[static_cast<std::size_t>(spot)];
        return {d.left * e / kDesignWidth, d.top * g / kDesignHeight, d.right * e / kDesignWidth,
                d.bottom * g / kDesignHeight};
    }
    const TRect initial = kInitialHotSpots[static_cast<std::size_t>(spot >= 4 && spot < kHotSpotCount ? spot : 4)];
    const int top = kSubMenuTop * g / kDesignHeight;
    return {initial.left, top, initial.right, top + kSubMenuHeight};
}

void CTableDisplay::mLayout(int left, int top, int right, int bottom, CGuiSettings& gui)
{
    const int w = right - left;
    const int h = bottom - top;
    int e = 800;
    int sizeClass = 1;
    if (w > 1280 || h > 1024) {
        e = 1600;
        sizeClass = 4;
    } else if (w > 1024 || h > 768) {
        e = 1360;
        sizeClass = 3;
    } else if (w > 800 || h > 600) {
        e = 1024;
        sizeClass = 2;
    }
    m_openingDesignWidth = e;
    m_openingLeft = (w - e) / 2;
    for (int spot = 0; spot < kHotSpotCount; ++spot)
        m_hotSpots[static_cast<std::size_t>(spot)] = mScaledHotSpot(spot, e);
    m_openingRetryDue = true;
    if (sizeClass != gui.m_GeneralScale) {
        gui.m_GeneralScale = sizeClass;
        gui.m_CardScale = sizeClass;
        mFreeOpeningScreen();
        mLoadOpeningScreen(gui);
    }

    const int cardScale = w > 1500 ? 4 : w > 1200 ? 3 : w > 975 ? 2 : 1;
    // A class change can set the card scale to the one the width gives;
    // cards loaded at another scale, or of another kind of faces than the
    // settings now name (read back from the store), are reloaded all the
    // same, so their size always matches the spacings.
    const bool stale =
        m_cardsLoaded && (m_loadedCardScale != cardScale || m_loadedCardFaces != gui.m_CardFaces);
    if (cardScale != gui.m_CardScale || m_reloadCards || stale) {
        m_reloadCards = false;
        gui.m_CardScale = cardScale;
        mFreeCardBitmaps();
        mLoadCardBitmaps(gui);
    }

    const std::size_t scale = static_cast<std::size_t>(std::clamp(gui.m_CardScale, 1, 4) - 1);
    TSpacing spacing = kSpacings[scale];
    gui.m_TableTextColWidth = spacing.m_column;
    if (gui.m_CardFaces == kSmallFaces || (scale == 0 && gui.m_CardFaces == 1))
        spacing = kSmallSpacing;
    else if (gui.m_CardFaces == kEasyToReadFaces)
        spacing = kEasyToReadSpacings[scale];
    gui.m_CardVerSpacing = spacing.m_ver;
    gui.m_CardHorSpacing = spacing.m_hor;
    gui.m_CardVerOverlap = spacing.m_overlap;
    gui.m_CardHorSuitGap = spacing.m_suitGap;
}

void CTableDisplay::mSetSuitOrder(bool standard, TCall contract)
{
    if (standard) {
        m_suitOrder = {SPADES, HEARTS, DIAMONDS, CLUBS};
        return;
    }
    switch (BID_STRAIN(contract)) {
    case CLUBS:
        m_suitOrder = {CLUBS, HEARTS, SPADES, DIAMONDS};
        break;
    case DIAMONDS:
        m_suitOrder = {DIAMONDS, SPADES, HEARTS, CLUBS};
        break;
    case HEARTS:
        m_suitOrder = {HEARTS, SPADES, DIAMONDS, CLUBS};
        break;
    default: // spades and notrump
        m_suitOrder = {SPADES, HEARTS, CLUBS, DIAMONDS};
        break;
    }
}

// ---- Pictures ----

void CTableDisplay::mLoadCardBitmaps(const CGuiSettings& gui)
{
    if (gui.m_CardFaces == 0)
        return;
    const std::string folder = NCardImages::mCardFolder(gui.m_CardScale, gui.m_CardFaces);
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) {
            CBitmap& face = m_cardFaces[static_cast<std::size_t>(suit * 13 + rank)];
            face = CBitmap();
            LoadPicture(gui, folder + NCardImages::mCardFileName(suit, rank), face);
        }
    m_cardMask = CBitmap();
    m_cardBackFile = CBitmap();
    LoadPicture(gui, folder + NCardImages::kMaskFile, m_cardMask);
    LoadPicture(gui, folder + NCardImages::kBackFile, m_cardBackFile);
    // The back sets the card's size; without one the set's own size.
    const TSize size =
        m_cardBackFile.mIsEmpty() ? NCardImages::mCardSize(gui.m_CardScale, gui.m_CardFaces) : m_cardBackFile.mSize();
    m_cardWidth = size.cx;
    m_cardHeight = size.cy;
    // Faces are black outside the card's outline; the mask cuts that away.
    for (CBitmap& face : m_cardFaces)
        if (!face.mIsEmpty())
            face.mApplyMask(m_cardMask);
    m_cardsLoaded = true;
    m_loadedCardScale = gui.m_CardScale;
    m_loadedCardFaces = gui.m_CardFaces;
    mSetCardBackColor(static_cast<TColor>(gui.m_CardBackColor));
    mLoadProfilePictures(gui);
}

void CTableDisplay::mFreeCardBitmaps()
{
    if (!m_cardsLoaded)
        return;
    for (CBitmap& face : m_cardFaces)
        face = CBitmap();
    m_cardMask = CBitmap();
    m_cardBackFile = CBitmap();
    m_cardBack = CBitmap();
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_profilePictures[seat] = CBitmap();
    m_cardsLoaded = false;
}

void CTableDisplay::mSetCardBackColor(TColor colour)
{
    m_cardBack = m_cardBackFile;
    if (m_cardBack.mIsEmpty())
        return;
    const int w = m_cardWidth;
    const int h = m_cardHeight;
    // The rectangle from (6, 6) to (w - 6, h - 6), outlined in black and
    // filled with the colour, and its four corner pixels white.
    for (int y = 6; y <= h - 6; ++y)
        for (int x = 6; x <= w - 6; ++x) {
            const bool edge = x == 6 || y == 6 || x == w - 6 || y == h - 6;
            m_cardBack.mSetPixel(x, y, edge ? mRGB(0, 0, 0) : colour);
        }
    for (const TPoint corner : {TPoint{6, 6}, TPoint{6, h - 6}, TPoint{w - 6, 6}, TPoint{w - 6, h - 6}})
        m_cardBack.mSetPixel(corner.x, corner.y, mRGB(255, 255, 255));
    m_cardBack.mApplyMask(m_cardMask);
}

void CTableDisplay::mLoadProfilePictures(const CGuiSettings& gui)
{
    const std::string folder = NCardImages::mPictureFolder(gui.m_CardScale, gui.m_CardFaces);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        CBitmap& picture = m_profilePictures[seat];
        picture = CBitmap();
        if (LoadPicture(gui, folder + NCardImages::mPictureFileName(gui.m_ProfPictIndex[seat]), picture))
            picture.mApplyMask(m_cardMask);
    }
}

const CBitmap& CTableDisplay::mCardFace(const TCard& card) const
{
    static const CBitmap none;
    if (card.suit < 0 || card.suit > 3 || card.rank <= 0 || card.rank > 4096 || (card.rank & (card.rank - 1)) != 0)
        return none;
    const int rank = 12 - CUt::mRankIndex(card.rank);
    return m_cardFaces[static_cast<std::size_t>(card.suit * 13 + rank)];
}

// ---- The opening screen ----

void CTableDisplay::mLoadOpeningScreen(const CGuiSettings& gui)
{
    const std::string name = NCardImages::mScaleFolder(gui.m_GeneralScale) + NCardImages::kOpeningScreenFile;
    CBitmap picture;
    if (!LoadPicture(gui, name, picture))
        return;
    m_openingScreen = std::move(picture);
    m_openingWidth = m_openingScreen.mWidth();
    m_openingHeight = m_openingScreen.mHeight();
    m_openingLoaded = true;
}

void CTableDisplay::mFreeOpeningScreen()
{
    m_openingScreen = CBitmap();
    m_openingLoaded = false;
}

void CTableDisplay::mDrawOpeningScreen(CCanvas& canvas, const CGuiSettings& gui)
{
    // A picture that cannot be read is looked for once after each layout;
    // meanwhile a plain screen keeps its two buttons where they answer.
    if (!m_openingLoaded && m_openingRetryDue) {
        m_openingRetryDue = false;
        mLoadOpeningScreen(gui);
    }
    if (!m_openingLoaded) {
        mDrawPlainOpeningScreen(canvas, gui);
        return;
    }
    canvas.mDrawBitmap(m_openingScreen, {m_openingLeft, 0});
}

void CTableDisplay::mDrawPlainOpeningScreen(CCanvas& canvas, const CGuiSettings&)
{
    const int e = m_openingDesignWidth;
    const int scaleFont = e / 50;
    canvas.mSetTextBackground(std::nullopt);
    canvas.mSetTextColor(mRGB(255, 255, 255));
    canvas.mSetFont({"Serif", e / 14, 700});
    const TRect title{m_openingLeft, e * 3 / 4 / 10, m_openingLeft + e, e * 3 / 4 / 10 + e / 10};
    canvas.mDrawText(title, "Dravell", NTextFormat::Center | NTextFormat::VCenter | NTextFormat::SingleLine);
    const char* labels[2] = {"Lesson Program", "Convention Practice"};
    for (int spot = 0; spot < 2; ++spot) {
        const TRect r = mHotSpotRect(spot);
        canvas.mFillRect(r, mRGB(246, 236, 200));
        canvas.mFrameRect(r, mRGB(120, 90, 20), 2);
        canvas.mSetTextColor(mRGB(20, 70, 40));
        canvas.mSetFont({"", scaleFont, 700});
        canvas.mDrawText(r, labels[spot], NTextFormat::Center | NTextFormat::VCenter | NTextFormat::SingleLine);
    }
}

TRect CTableDisplay::mHotSpotRect(int spot) const
{
    if (spot < 0 || spot >= kHotSpotCount)
        return {};
    return m_hotSpots[static_cast<std::size_t>(spot)].mOffset(m_openingLeft, 0);
}

int CTableDisplay::mHitTestOpeningScreen(int x, int y) const
{
    auto inside = [&](int spot, int px, int py) {
        const TRect& r = m_hotSpots[static_cast<std::size_t>(spot)];
        return r.left < px && px < r.right && r.top < py && py < r.bottom;
    };
    if (m_subMenuState) {
        // The sub menu's spots sit centred under the picture's middle.
        const int px = x - m_openingLeft -
                       (m_openingDesignWidth + m_hotSpots[4].left - m_hotSpots[6].right) / 2;
        for (int spot = 4; spot <= 6; ++spot)
            if (inside(spot, px, y))
                return spot;
        return -1;
    }
    if (m_mainMenuState)
        for (int spot = 0; spot <= 3; ++spot)
            if (inside(spot, x - m_openingLeft, y))
                return spot;
    return -1;
}
