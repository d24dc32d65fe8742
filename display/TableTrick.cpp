// Cards, backs and player pictures on the table; the trick in the middle
// and the arrow at the seat to act.

#include "display/TableDisplay.h"

#include "display/CardImages.h"
#include "platform/Path.h"
#include "platform/ui/BitmapFile.h"
#include "settings/GuiSettings.h"

#include <algorithm>

namespace {

// White is also the key that mDrawCard looks for when it lights a face, so it must stay the exact
// white of the card pictures.
constexpr TColor kBlack = mRGB(0, 0, 0);
constexpr TColor kWhite = mRGB(255, 255, 255);
constexpr TColor kRedSuit = mRGB(170, 0, 10);
// Compared with gui.m_CardFaces: this one set of faces spreads the trick by 40 pixels, the others
// by 30.
constexpr int kEasyToReadFaces = 6;
// The two saved-deal values are compared with gui.m_dealFileMode and the two play values with the
// scene's m_phase, so the 7 in each pair means different things.
constexpr int kSavedDealChoosing = 4;
constexpr int kSavedDealMenu = 7;
constexpr int kDuringPlay = 7;
constexpr int kEndOfPlay = 8;

// Suits 1 and 2 are red; any other number falls to black.
TColor SuitColour(int suit)
{
    return suit == 1 || suit == 2 ? kRedSuit : kBlack;
}

// The turn arrow drawn when its picture is missing: a plain arrow toward
// the seat, 19 x 44 (44 x 19 for East and West), red with a yellow edge.
CBitmap PlainArrow(int seat)
{
    // The arrow is built once, pointing up, and turned afterwards, so the shape is defined in a
    // single place.
    const int longSide = 44;
    const int shortSide = 19;
    CBitmap up(shortSide, longSide, kBlack);
    for (int y = 0; y < longSide; ++y)
        for (int x = 0; x < shortSide; ++x) {
            // Half the width of the row, around column 9. Row 0 is the single tip pixel, row 8
            // gives 152 / 32 = 4 (columns 5 to 13), row 15 gives 8 (columns 1 to 17); from row 16
            // on the shaft keeps columns 6 to 12.
            const int half = y < 16 ? (y * 19) / 32 : 3; // the head widens, then the shaft
            const int from = 9 - half;
            const int to = 9 + half;
            if (x < from || x > to) {
                // Alpha 0 leaves the table visible around the arrow; the turning loop below copies
                // alpha as well as colour to keep it so.
                up.mSetPixel(x, y, kBlack, 0);
                continue;
            }
            const bool edge = x == from || x == to || y == 0 || y == longSide - 1 || (y == 16 && half == 3);
            up.mSetPixel(x, y, edge ? mRGB(255, 230, 0) : mRGB(220, 20, 20));
        }
    // Only seat 0 takes the arrow as built.
    if (seat % 2 == 0 && seat != 2)
        return up;
    // Seat 2 keeps the upright size; seats 1 and 3 swap the sides.
    const TSize size = seat % 2 == 0 ? TSize{shortSide, longSide} : TSize{longSide, shortSide};
    CBitmap turned(size.cx, size.cy, kBlack);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) {
            // Each target pixel asks which source pixel lands on it, so the turned picture has no
            // holes. The tip is in source row 0: for seat 1, x = 43 gives sy = 0, which puts it at
            // the right edge; for seat 3, x = 0 does, at the left edge.
            int sx = x;
            int sy = y;
            if (seat == 2) {
                sx = shortSide - 1 - x;
                sy = longSide - 1 - y;
            } else if (seat == 1) { // pointing right
                sx = y;
                sy = longSide - 1 - x;
            } else { // pointing left
                sx = shortSide - 1 - y;
                sy = x;
            }
            turned.mSetPixel(x, y, up.mPixel(sx, sy), up.mAlpha(sx, sy));
        }
    return turned;
}

} // namespace

// ---- Cards, backs, pictures ----

void CTableDisplay::mDrawCard(CCanvas& canvas, int x, int y, const TCard& card, bool highlight, const CGuiSettings& gui)
{
    const CBitmap& face = mCardFace(card);
    if (!face.mIsEmpty()) {
        if (!highlight) {
            canvas.mDrawBitmap(face, {x, y});
            return;
        }
        // The face's white shows the highlight colour.
        CBitmap lit = face;
        const TColor colour = static_cast<TColor>(gui.m_HighlightColor);
        for (int py = 0; py < lit.mHeight(); ++py)
            for (int px = 0; px < lit.mWidth(); ++px)
                if (lit.mAlpha(px, py) != 0 && lit.mPixel(px, py) == kWhite)
                    lit.mSetPixel(px, py, colour);
        canvas.mDrawBitmap(lit, {x, y});
        return;
    }
    // No picture: a plain card with its rank and suit in the corner.
    const TRect r = TRect::mFromSize(x, y, m_cardWidth, m_cardHeight);
    canvas.mFillRect(r, highlight ? static_cast<TColor>(gui.m_HighlightColor) : kWhite);
    canvas.mFrameRect(r, mRGB(64, 64, 64));
    // The text grows with the card but never below 10: a width of 100 gives 20, a width of 40
    // gives 10 rather than 8.
    canvas.mSetFont({"Arial", std::max(10, m_cardWidth / 5), 700});
    canvas.mSetTextBackground(std::nullopt);
    canvas.mSetTextColor(SuitColour(card.suit));
    canvas.mTextOut({x + 3, y + 2}, card.mRankText() + card.mSuitText());
}

void CTableDisplay::mDrawBack(CCanvas& canvas, int x, int y, const CGuiSettings& gui)
{
    if (!m_cardBack.mIsEmpty()) {
        canvas.mDrawBitmap(m_cardBack, {x, y});
        return;
    }
    const TRect r = TRect::mFromSize(x, y, m_cardWidth, m_cardHeight);
    canvas.mFillRect(r, kWhite);
    canvas.mFrameRect(r, mRGB(64, 64, 64));
    // The colour panel is set in by 6 pixels on each side, which leaves a white border like that
    // of a printed back.
    canvas.mFillRect(r.mInflate(-6, -6), static_cast<TColor>(gui.m_CardBackColor));
    canvas.mFrameRect(r.mInflate(-6, -6), kBlack);
}

// The seat indexes the pictures as it comes, so callers must pass a real seat, not NOBODY. A seat
// without a picture gets a card back in its place.
void CTableDisplay::mDrawProfilePicture(CCanvas& canvas, int x, int y, TPlayer seat, const CGuiSettings& gui)
{
    const CBitmap& picture = m_profilePictures[seat];
    if (picture.mIsEmpty()) {
        mDrawBack(canvas, x, y, gui);
        return;
    }
    canvas.mDrawBitmap(picture, {x, y});
}

// ---- The trick ----

CTableDisplay::TTrickShown CTableDisplay::mTrickShown() const
{
    const TTableSnapshot& table = m_scene.m_table;
    TTrickShown shown{table.m_trickNumber, table.m_cardsInTrick, false};
    if (shown.m_cards == 0 && shown.m_trick > 0 && m_scene.m_trickPause) {
        shown.m_trick -= 1;
        shown.m_cards = 4;
        shown.m_completed = true;
    }
    return shown;
}

void CTableDisplay::mDrawTrick(CCanvas& canvas, CGuiSettings& gui)
{
    const int phase = m_scene.m_phase;
    // A deal pointed at in the Deals List shows its trick only where its
    // play record stops inside the play.
    if ((phase != kDuringPlay && phase != kEndOfPlay) ||
        (gui.m_dealFileMode == kSavedDealChoosing && phase != kDuringPlay) || gui.m_dealFileMode == kSavedDealMenu)
        return;
    // Face set 0 means text instead of pictures; mDrawTurnIndicator makes the same choice, so
    // arrow and trick share one layout.
    if (gui.m_CardFaces != 0)
        mDrawTrickImages(canvas, gui);
    else
        mDrawTrickAsText(canvas, gui);
}

void CTableDisplay::mDrawTrickImages(CCanvas& canvas, CGuiSettings& gui)
{
    if (!m_cardsLoaded)
        mLoadCardBitmaps(gui);
    const TRect client = gui.m_ClientRect;
    // The text column at the right is left out, so the trick is centred in what remains: 800
    // pixels with a column of 100 and cards 70 wide give cx = (700 - 70) / 2 = 315.
    const int right = client.right - gui.m_TableTextColWidth;
    const int cx = (right - client.left - m_cardWidth) / 2;
    const int cy = (client.bottom - client.top - m_cardHeight) / 2;
    // Set before the early returns below, so the rectangle is current even when no trick is drawn.
    // With the widest offset of 40 all four cards still lie inside it.
    gui.m_area1Rect = {cx - 40, cy - 50, cx + m_cardWidth + 40, cy + m_cardHeight + 40};

    const TTableSnapshot& table = m_scene.m_table;
    const bool blinkHoldsBack = m_scene.m_blinkActive;
    TTrickShown shown = mTrickShown();
    // While the blink is active a completed trick is held back: the shown trick becomes the
    // current one with 0 cards, and the method returns without drawing.
    if (shown.m_completed && blinkHoldsBack)
        shown = {table.m_trickNumber, 0, false};
    if (shown.m_trick == 0 && shown.m_cards == 0)
        return;
    if (shown.m_cards == 0)
        return;
    const int d = gui.m_CardFaces == kEasyToReadFaces ? 40 : 30;
    const TPlayer leader = table.m_trickLeaders[shown.m_trick];
    // The winner so far is lit, but not the lone card just led.
    const bool light = shown.m_completed || shown.m_cards > 1;
    for (int position = 0; position < shown.m_cards; ++position) {
        // Play runs on from the leader and wraps at 4: leader 3, position 2 gives seat 1.
        const TPlayer seat = (leader + position) % 4;
        // The play record is indexed by order within the trick, 0 being the lead, and not by seat.
        const TCard card = table.m_play(shown.m_trick, position);
        int x = cx;
        int y = cy;
        // The rotation turns a seat into a place on the screen: 0 top, 1 right, 2 bottom, 3 left.
        // Seat 1 with rotation 3 is drawn at the top.
        switch ((seat + gui.m_rotation) % 4) {
        case 0: y -= d; break;
        case 1: x += d; break;
        case 2: y += d; break;
        default: x -= d; break;
        }
        // Compared by seat before rotation, because m_winningSeat is a seat and not a place on the
        // screen.
        mDrawCard(canvas, x, y, card, light && seat == table.m_winningSeat, gui);
    }
}

// The square that holds the text trick, its side chosen by the card scale. mDrawTrickAsText fills
// it and mDrawTurnIndicator sets the arrow around it, so both must use this one calculation.
TRect CTableDisplay::mTextTrickBox(const CGuiSettings& gui) const
{
    const int scale = gui.m_CardScale;
    const int g = scale == 1 ? 120 : scale == 2 ? 170 : 270;
    const TRect client = gui.m_ClientRect;
    const int right = client.right - gui.m_TableTextColWidth;
    // The free width is split at 47.5 percent and the free height at 55 percent, then the box is
    // moved back by a quarter of its side. At scale 1 in 800 by 600 without a text column, x0 =
    // 323 and y0 = 264, so the box runs from (293, 234) to (413, 354).
    const int x0 = 95 * (right - client.left - g) / 200;
    const int y0 = 11 * (client.bottom - client.top - g) / 20;
    return {x0 - g / 4, y0 - g / 4, x0 + 3 * g / 4, y0 + 3 * g / 4};
}

void CTableDisplay::mDrawTrickAsText(CCanvas& canvas, CGuiSettings& gui)
{
    const int scale = gui.m_CardScale;
    const TRect box = mTextTrickBox(gui);
    gui.m_area1Rect = box;
    // Filled before the test for an empty trick, so that the cards of the last trick are wiped
    // even when there are none to draw.
    canvas.mFillRect(box, static_cast<TColor>(gui.m_TableColor));
    // The font must be set before the metrics are read, since the distances from the centre below
    // are counted in its line height and character width.
    canvas.mSetFont({"Arial", scale == 1 ? 18 : scale == 2 ? 24 : 36, 700});
    canvas.mSetTextBackground(std::nullopt);
    const TTextMetrics metrics = canvas.mTextMetrics();
    const int centreX = box.left + box.mWidth() / 2;
    const int centreY = box.top + box.mHeight() / 2;
    const TTableSnapshot& table = m_scene.m_table;
    const TTrickShown shown = mTrickShown();
    if (shown.m_cards == 0)
        return;
    const TPlayer leader = table.m_trickLeaders[shown.m_trick];
    for (int position = 0; position < shown.m_cards; ++position) {
        const TPlayer seat = (leader + position) % 4;
        const TCard card = table.m_play(shown.m_trick, position);
        int x = centreX;
        int y = centreY;
        switch ((seat + gui.m_rotation) % 4) {
        case 0: y -= 2 * metrics.m_height; break;
        case 1: x += 4 * metrics.m_averageCharWidth; break;
        case 2: y += 2 * metrics.m_height; break;
        default: x -= 4 * metrics.m_averageCharWidth; break;
        }
        canvas.mSetTextColor(SuitColour(card.suit));
        canvas.mTextOut({x, y}, card.mRankText() + card.mSuitText());
    }
}

// ---- The turn arrow ----

void CTableDisplay::mDrawTurnIndicator(CCanvas& canvas, const CGuiSettings& gui)
{
    const TPlayer seat = m_scene.m_table.m_seatToAct;
    // With nobody to act there is no arrow.
    if (seat < NORTH || seat > WEST)
        return;
    if (!m_arrowsLoaded) {
        // Set before loading, so a missing file is not looked for again at each painting; the
        // plain arrow stays in its slot.
        m_arrowsLoaded = true;
        for (TPlayer s = NORTH; s <= WEST; ++s) {
            CBitmap arrow;
            CBitmap mask;
            // Picture and mask must both load and be of equal size; if not, this one place gets
            // the plain arrow while the others keep their pictures.
            if (CUt::mLoadBitmapFile(CPath::mResolve(gui.m_programDirectory, NCardImages::mArrowFile(s)), arrow) &&
                CUt::mLoadBitmapFile(CPath::mResolve(gui.m_programDirectory, NCardImages::mArrowMaskFile(s)), mask) &&
                arrow.mSize() == mask.mSize()) {
                arrow.mApplyMask(mask);
                m_turnArrows[s] = std::move(arrow);
            } else {
                m_turnArrows[s] = PlainArrow(s);
            }
        }
    }
    // The arrow beside the seat where the table draws it, pointing that
    // way: the arrows are by the place at the table (North's up, East's
    // right...), so a turned table points at the seat as drawn.
    const int p = (seat + gui.m_rotation) % 4;
    const CBitmap& arrow = m_turnArrows[p];
    const int aw = arrow.mWidth();
    const int ah = arrow.mHeight();
    const TRect client = gui.m_ClientRect;
    const int right = client.right - gui.m_TableTextColWidth;
    const int w = right - client.left;
    const int h = client.bottom - client.top;
    TPoint at;
    if (gui.m_CardFaces != 0) {
        const int cw = m_cardWidth;
        const int ch = m_cardHeight;
        // Top and bottom arrows stand a card's height plus 25 from the edge, side arrows a card's
        // width plus 125. With right = 800, cards 70 wide and an arrow of 44, the right-hand one
        // starts at 800 - 44 - 70 - 125 = 561.
        switch (p) {
        case 0: at = {client.left + w / 2, client.top + ch + 25}; break;
        case 1: at = {right - aw - cw - 125, client.top + h / 2}; break;
        case 2: at = {client.left + w / 2, client.bottom - ah - ch - 25}; break;
        default: at = {client.left + cw + 125, client.top + h / 2}; break;
        }
        // A face-up side hand with long suits reaches further into the
        // table than one card: the arrow stays clear of its cards.
        if (p % 2 == 1 && gui.m_handShown[seat]) {
            const CHand hand = m_scene.m_table.m_currentDeal.mGetHand(seat);
            const TPlacement place =
                mPlaceHand(seat, hand, m_scene.m_table.m_originalDeal.mGetHand(seat), true, true, true, gui);
            if (p == 1)
                at.x = std::min(at.x, place.m_x - aw - 10);
            else
                at.x = std::max(at.x, place.m_x + place.m_width + 10);
        }
    } else {
        const TRect box = mTextTrickBox(gui);
        switch (p) {
        case 0: at = {(box.left + box.right) / 2, box.top - 5}; break;
        case 1: at = {box.right + 20, (box.top + box.bottom) / 2}; break;
        case 2: at = {(box.left + box.right) / 2, box.bottom + 20}; break;
        default: at = {box.left - aw - 20, (box.top + box.bottom) / 2}; break;
        }
    }
    canvas.mDrawBitmap(arrow, at);
}
