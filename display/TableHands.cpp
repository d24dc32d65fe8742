// The four hands: as text (the newspaper faces) or as card pictures, the
// repaint rectangle of a hand, the card under a click and the arrow keys'
// next suit.

#include "display/TableDisplay.h"

#include "display/DisplayUt.h"
#include "platform/StringTable.h"
#include "settings/GuiSettings.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

// Draws the four hands and answers where they and their cards lie. mDrawHands picks between two
// renderings by gui.m_CardFaces, and both take their cards from mHandDrawn, which chooses the deal
// to show. The text rendering stores its rectangles in the settings object. The picture rendering
// stores just the top left corner of each hand in m_handX and m_handY, and mHitTestCard rebuilds
// the card positions from there, so a hit test is meaningful only after a drawing with the same
// cards, suit order and spacings. mPlaceHand holds the geometry shared by picture drawing and
// repaint rectangles.
constexpr TColor kBlack = mRGB(0, 0, 0);
constexpr TColor kRedSuit = mRGB(170, 0, 10);
constexpr int kSuitLetterId = 8058; // "C", "D", "H", "S"
// Indexed by the bit number of a rank in a holding: bit 0 is the two and bit 12 (value 4096) the
// ace.
constexpr const char* kRankChars = "23456789TJQKA";
// The text rendering keeps this fixed order; the card pictures, the hit test and the arrow keys
// follow m_suitOrder instead.
constexpr std::array<int, 4> kTextSuitOrder = {SPADES, HEARTS, DIAMONDS, CLUBS};
constexpr int kSavedDealChoosing = 4;
// Compared with m_dealFileMode, whereas the equal value of kDuringPlay is compared with the
// scene's phase. The two are not interchangeable.
constexpr int kSavedDealMenu = 7;
constexpr int kDuringPlay = 7;

TColor SuitColour(int suit)
{
    return suit == DIAMONDS || suit == HEARTS ? kRedSuit : kBlack;
}

// A holding is a bit mask with one bit for each card, so the set bits of the four holdings add up
// to the hand's size.
int CardsHeld(const CHand& hand)
{
    int n = 0;
    for (int suit = 0; suit < 4; ++suit)
        n += std::popcount(static_cast<unsigned>(hand.m_holdings[suit]));
    return n;
}

int SuitsHeld(const CHand& hand)
{
    int k = 0;
    for (int suit = 0; suit < 4; ++suit)
        k += hand.m_holdings[suit] != 0 ? 1 : 0;
    return k;
}

// Gives 0 for an empty hand, so a caller that subtracts one to count spacings gets -1 unless it
// guards against that.
int Longest(const CHand& hand)
{
    int most = 0;
    for (int suit = 0; suit < 4; ++suit)
        most = std::max(most, std::popcount(static_cast<unsigned>(hand.m_holdings[suit])));
    return most;
}

int Length(const CHand& hand, int suit)
{
    return std::popcount(static_cast<unsigned>(hand.m_holdings[suit]));
}

} // namespace

// Chooses which deal a seat's cards come from: as dealt, as entered, or as they stand now. The
// tests run in that order, so the first that holds decides.
CHand CTableDisplay::mHandDrawn(TPlayer seat, int dealChoice, const CGuiSettings& gui) const
{
    const TTableSnapshot& table = m_scene.m_table;
    // The deal pointed at in the Deals List shows as dealt, unless its play
    // record stops before the play's end (a claim): then with the cards
    // the record leaves, as its tricks and its player on lead say.
    const bool choosingPlayed = gui.m_dealFileMode == kSavedDealChoosing && m_scene.m_phase == kDuringPlay;
    if (dealChoice == kDealtHands || (gui.m_dealFileMode == kSavedDealChoosing && !choosingPlayed))
        return table.m_originalDeal.mGetHand(seat);
    // Without an entered deal the result is an empty hand, which the callers can lay out and draw
    // like any other.
    if (dealChoice == kEnteredDeal)
        return m_scene.m_enteredDeal ? m_scene.m_enteredDeal->mGetHand(seat) : CHand();
    return table.m_currentDeal.mGetHand(seat);
}

void CTableDisplay::mDrawHands(CCanvas& canvas, CGuiSettings& gui, int dealChoice)
{
    if (gui.m_CardFaces == 0) {
        mDrawHandsAsText(canvas, gui, dealChoice);
        return;
    }
    if (!m_cardsLoaded)
        mLoadCardBitmaps(gui);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        mDrawHandImages(canvas, seat, dealChoice, gui);
}

// Computes the top left corner and size of a hand without storing anything. A hidden hand is one
// fan, running downwards at the sides. A shown hand is one row at the top and bottom, but a row
// for each suit held at the sides. The hand as dealt matters only for the right-hand position.
CTableDisplay::TPlacement CTableDisplay::mPlaceHand(TPlayer seat, const CHand& hand, const CHand& dealt, bool faceUp,
                                                    bool rotated, bool repaintSizes, const CGuiSettings& gui) const
{
    const TRect client = gui.m_ClientRect;
    const int right = client.right - gui.m_TableTextColWidth;
    const int cw = m_cardWidth;
    const int ch = m_cardHeight;
    // Screen position: 0 top, 1 right, 2 bottom, 3 left. With a rotation of 1, North (0) lands at
    // the right and West (3) at (3 + 1) % 4 = 0, the top.
    const int p = rotated ? (seat + gui.m_rotation) % 4 : seat;
    const bool side = p % 2 == 1;
    const int n = CardsHeld(hand);
    const int k = SuitsHeld(hand);
    // A hidden hand's repaint rectangle reaches a spacing beyond the fan on
    // either side.
    const int spaces = repaintSizes ? n + 1 : n - 1;
    TPlacement place;
    if (!faceUp) {
        place.m_width = side ? cw : spaces * gui.m_CardHorSpacing + cw;
        place.m_height = side ? spaces * gui.m_CardVerSpacing + ch : ch;
    } else if (side) {
        // Rows overlap, so each row after the first adds only the card height less the overlap.
        // With cards 96 high, an overlap of 70 and four suits: 4 * 96 - 3 * 70 = 174.
        place.m_height = k * ch - (k - 1) * gui.m_CardVerOverlap;
        place.m_width = (Longest(hand) - 1) * gui.m_CardHorSpacing + cw;
    } else {
        // The test for k > 1 matters for an empty hand, where k - 1 is -1 and would take a suit
        // gap off the width.
        place.m_width = (n - 1) * gui.m_CardHorSpacing + cw + (k > 1 ? (k - 1) * gui.m_CardHorSuitGap : 0);
        place.m_height = ch;
    }
    switch (p) {
    case 0:
        place.m_x = client.left + (right - client.left - place.m_width) / 2;
        place.m_y = client.top + 5;
        break;
    case 1:
        // East's rows end where its longest suit as dealt ended, and stay
        // there as its cards are played.
        place.m_x = right - cw - 5 - (faceUp ? (std::max(Longest(dealt), 1) - 1) * gui.m_CardHorSpacing : 0);
        place.m_y = client.top + (client.bottom - client.top - place.m_height) / 2;
        break;
    case 2:
        place.m_x = client.left + (right - client.left - place.m_width) / 2;
        place.m_y = client.bottom - ch - 5;
        break;
    default:
        place.m_x = client.left + 5;
        place.m_y = client.top + (client.bottom - client.top - place.m_height) / 2;
        break;
    }
    return place;
}

void CTableDisplay::mDrawHandImages(CCanvas& canvas, TPlayer seat, int dealChoice, const CGuiSettings& gui)
{
    const CHand hand = mHandDrawn(seat, dealChoice, gui);
    const bool entered = dealChoice == kEnteredDeal;
    // An entered deal has no separate original to measure against, so the hand itself serves as
    // the dealt one.
    const CHand dealt = entered ? hand : m_scene.m_table.m_originalDeal.mGetHand(seat);
    const bool faceUp = entered || gui.m_handShown[seat];
    const TPlacement place = mPlaceHand(seat, hand, dealt, faceUp, !entered, false, gui);
    // mHitTestCard starts from these corners, so they must be the ones the cards are really drawn
    // at.
    m_handX[seat] = place.m_x;
    m_handY[seat] = place.m_y;
    const int n = CardsHeld(hand);
    const int p = entered ? seat : (seat + gui.m_rotation) % 4;
    const bool side = p % 2 == 1;

    if (!faceUp) {
        for (int j = 0; j < n; ++j) {
            const int x = side ? place.m_x : place.m_x + j * gui.m_CardHorSpacing;
            const int y = side ? place.m_y + j * gui.m_CardVerSpacing : place.m_y;
            // The last back lies on top of the fan and is the only one not partly covered, so the
            // profile picture takes its place.
            if (j == n - 1 && gui.m_ProfPictIndex[seat] != 0)
                mDrawProfilePicture(canvas, x, y, seat, gui);
            else
                mDrawBack(canvas, x, y, gui);
        }
        return;
    }
    int x = place.m_x;
    int y = place.m_y;
    int drawn = 0;
    for (int i = 0; i < 4; ++i) {
        const int suit = m_suitOrder[static_cast<std::size_t>(i)];
        const int holding = hand.m_holdings[suit];
        // From ace to two, each card over the one before. mHitTestCard walks exactly the reverse
        // way, so a change of order or step here must be made there too.
        for (int rank = 4096; rank >= 1; rank >>= 1) {
            if ((holding & rank) == 0)
                continue;
            const TCard card{suit, rank};
            const bool lit = m_scene.m_blinkActive && m_scene.m_blinkOn && m_scene.m_blinkCard == card;
            mDrawCard(canvas, x, y, card, lit, gui);
            ++drawn;
            x += gui.m_CardHorSpacing;
        }
        // Moves on only after a suit that held cards and while cards remain, so a void takes up no
        // row or gap. At the top and bottom x already stands one spacing past the last card, and
        // the gap is added to that, as the width in mPlaceHand counts it.
        if (holding != 0 && i < 3 && drawn < n) {
            if (side) {
                x = m_handX[seat];
                y += m_cardHeight - gui.m_CardVerOverlap;
            } else {
                x += gui.m_CardHorSuitGap;
            }
        }
    }
}

void CTableDisplay::mDrawHandsAsText(CCanvas& canvas, CGuiSettings& gui, int dealChoice)
{
    const int scale = gui.m_CardScale;
    const int scaleFont = scale == 1 ? 18 : scale == 2 ? 24 : 36;
    const TRect client = gui.m_ClientRect;
    const int right = client.right - gui.m_TableTextColWidth;
    const int height = client.bottom - client.top;
    canvas.mSetTextColor(kBlack);
    canvas.mSetTextBackground(std::nullopt);

    // The blocks of the four hands in the font of the height given.
    int m = 0;
    int blockWidth = 0;
    int blockHeight = 0;
    std::array<TPoint, 4> corners{};
    // Sets the canvas font as well as measuring with it, so the last call decides the font the
    // hands are drawn in.
    auto layOut = [&](int fontHeight) {
        canvas.mSetFont({"Arial", fontHeight, 700});
        m = fontHeight >= 36 ? 20 : fontHeight >= 24 ? 10 : 5;
        const TTextMetrics metrics = canvas.mTextMetrics();
        blockWidth = canvas.mTextExtent("S:AKQJT98765432").cx + 28;
        // The seat name and four suit lines, 1.25 line heights apart, end 4 * 1.25 + 1 = 6 heights
        // down; the rest is slack.
        blockHeight = static_cast<int>(metrics.m_height * 6.5);
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            TPoint& at = corners[static_cast<std::size_t>(seat)];
            switch ((seat + gui.m_rotation) % 4) {
            case 0: at = {(right - client.left - blockWidth) / 2, 2 * m}; break;
            case 1: at = {right - 2 * m - client.left - blockWidth, (height - blockHeight) / 2 - m}; break;
            case 2: at = {(right - client.left - blockWidth) / 2, height - 2 * m - blockHeight}; break;
            default: at = {2 * m, (height - blockHeight) / 2 - m}; break;
            }
        }
    };
    auto clear = [&] {
        for (const TPoint& at : corners) {
            const TRect block = TRect::mFromSize(at.x, at.y, blockWidth, blockHeight);
            for (const TRect& window : m_scene.m_windowsOver)
                if (!window.mIsEmpty() && !block.mIntersect(window).mIsEmpty())
                    return false;
        }
        return true;
    };
    // The card scale's font, or the largest smaller one with which no hand
    // lies under a window over the table (the bidding box stands between
    // North's and South's hands, as the card pictures leave room for it).
    layOut(scaleFont);
    // Each pass tests the layout made before it and then tries the next smaller font. From 36 the
    // tries are 24, 18, 15 and 12; from 18 only 15 and 12. The layout at 12 is kept even if a
    // window still covers a hand.
    for (int fontHeight : {24, 18, 15, 12}) {
        if (clear())
            break;
        if (fontHeight < scaleFont)
            layOut(fontHeight);
    }
    std::array<TRect, 4> blocks{};
    for (std::size_t seat = 0; seat < blocks.size(); ++seat)
        blocks[seat] = TRect::mFromSize(corners[seat].x, corners[seat].y, blockWidth, blockHeight);
    // Remembers that the blocks moved or changed size, until mTakeTextLayoutChanged is asked.
    if (blocks != m_textBlocks) {
        m_textBlocks = blocks;
        m_textLayoutChanged = true;
    }
    const TTextMetrics metrics = canvas.mTextMetrics();
    const int tmW = metrics.m_averageCharWidth;
    const int lineStep = static_cast<int>(1.25 * metrics.m_height);
    // The ranks start past the widest suit label, so no letter runs into
    // its first card.
    const int labelWidth = canvas.mTextExtent("S: ").cx;
    const int rankStart = std::max(2 * tmW, labelWidth);

    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        int x = corners[static_cast<std::size_t>(seat)].x;
        int y = corners[static_cast<std::size_t>(seat)].y;
        gui.m_handRects[seat] = {x, y, x + blockWidth, y + blockHeight};
        canvas.mSetTextColor(kBlack);
        canvas.mTextOut({x, y}, CUt::mSeatName(seat));
        y += lineStep;
        x -= tmW;
        const CHand hand = mHandDrawn(seat, dealChoice, gui);
        const bool shown = dealChoice == kEnteredDeal || gui.m_handShown[seat];
        // Position of the card in the hand, counted from the highest spade to the lowest club; it
        // indexes m_cardRects.
        int k = 0;
        for (const int suit : kTextSuitOrder) {
            canvas.mSetTextColor(SuitColour(suit));
            canvas.mTextOut({x, y}, CUt::mLoadString(kSuitLetterId + suit) + ": ");
            // A hidden hand still shows its name and suit labels; its card rectangles are all
            // cleared below.
            if (shown) {
                int left = x + rankStart;
                for (int rank = 12; rank >= 0; --rank) {
                    if ((hand.m_holdings[suit] & (1 << rank)) == 0)
                        continue;
                    left += 2;
                    const std::string text(1, kRankChars[rank]);
                    canvas.mTextOut({left, y}, text);
                    const TSize size = canvas.mTextExtent(text);
                    // With left at 100 and a letter 13 wide, the text starts at 102, the spot runs
                    // from 100 to 119, and the next card starts from 117.
                    const TRect spot{left - 2, y, left + size.cx + 4, y + size.cy};
                    if (k < 13)
                        gui.m_cardRects[seat][k++] = spot;
                    if (m_scene.m_blinkActive && m_scene.m_blinkOn && m_scene.m_blinkCard == TCard{suit, 1 << rank})
                        canvas.mFrameRect(spot, kBlack);
                    left += size.cx + 2;
                }
            }
            y += lineStep;
        }
        // Cards played or hidden leave no old rectangle behind from an earlier drawing.
        for (; k < 13; ++k)
            gui.m_cardRects[seat][k] = {-1, -1, -1, -1};
    }
}

bool CTableDisplay::mTakeTextLayoutChanged()
{
    // Reading the flag also clears it, so one change is reported once.
    return std::exchange(m_textLayoutChanged, false);
}

// For text, the block stored by the last drawing; for pictures, worked out anew from the current
// cards, with the wider size for a hidden hand.
TRect CTableDisplay::mGetHandRect(TPlayer seat, const CGuiSettings& gui) const
{
    if (gui.m_CardFaces == 0)
        return gui.m_handRects[seat];
    const bool entered = gui.m_ShowEnteredDeal;
    const CHand hand = entered ? mHandDrawn(seat, kEnteredDeal, gui) : m_scene.m_table.m_currentDeal.mGetHand(seat);
    const CHand dealt = entered ? hand : m_scene.m_table.m_originalDeal.mGetHand(seat);
    const bool faceUp =
        entered || gui.m_handShown[seat] || m_scene.m_duplicateReplay || gui.m_dealFileMode == kSavedDealMenu;
    const TPlacement place = mPlaceHand(seat, hand, dealt, faceUp, !entered, true, gui);
    return TRect::mFromSize(place.m_x, place.m_y, place.m_width, place.m_height);
}

// The rectangle the hand takes face up, even while it is hidden. Text blocks have the same size
// either way and an entered deal is always face up, so both go to mGetHandRect.
TRect CTableDisplay::mGetShownHandRect(TPlayer seat, const CGuiSettings& gui) const
{
    if (gui.m_CardFaces == 0 || gui.m_ShowEnteredDeal)
        return mGetHandRect(seat, gui);
    const CHand hand = m_scene.m_table.m_currentDeal.mGetHand(seat);
    const CHand dealt = m_scene.m_table.m_originalDeal.mGetHand(seat);
    const TPlacement place = mPlaceHand(seat, hand, dealt, true, true, true, gui);
    return TRect::mFromSize(place.m_x, place.m_y, place.m_width, place.m_height);
}

// Finds the card picture under the point among the hands shown, taking the cards from the current
// deal. The card argument is written only when the result is true.
bool CTableDisplay::mHitTestCard(int x, int y, const CGuiSettings& gui, TCard& card) const
{
    const int cw = m_cardWidth;
    const int ch = m_cardHeight;
    const int rowStep = ch - gui.m_CardVerOverlap;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        if (!gui.m_handShown[seat])
            continue;
        const CHand hand = m_scene.m_table.m_currentDeal.mGetHand(seat);
        const int n = CardsHeld(hand);
        const int k = SuitsHeld(hand);
        if (n == 0)
            continue;
        const bool side = (seat + gui.m_rotation) % 2 == 1;
        // The length of the nearest suit held at or before display index i.
        auto lengthBefore = [&](int i) {
            for (; i >= 0; --i) {
                const int length = Length(hand, m_suitOrder[static_cast<std::size_t>(i)]);
                if (length > 0)
                    return length;
            }
            return 0;
        };
        // Start at the last card drawn and walk back to the first: the card
        // on top of an overlap is met first.
        int cx = m_handX[seat];
        int cy = m_handY[seat];
        // Example at a side with a spacing of 20 and suits of 5, 0, 3 and 5 cards: the walk starts
        // 80 right of the hand's corner, two rows down, then goes to 40 in the middle row and 80
        // in the top one.
        if (side) {
            cx += (lengthBefore(3) - 1) * gui.m_CardHorSpacing;
            cy += (k - 1) * rowStep;
        } else {
            // Example with suits of 2 and 3 cards, spacing 15 and gap 10: the last card lies at 10
            // + 4 * 15 = 70, where the drawing put it.
            cx += (k - 1) * gui.m_CardHorSuitGap + (n - 1) * gui.m_CardHorSpacing;
        }
        for (int i = 3; i >= 0; --i) {
            const int suit = m_suitOrder[static_cast<std::size_t>(i)];
            const int holding = hand.m_holdings[suit];
            // From two to ace, as the lowest card of a suit was drawn last and lies on top.
            for (int rank = 1; rank <= 4096; rank <<= 1) {
                if ((holding & rank) == 0)
                    continue;
                if (x >= cx && x < cx + cw && y >= cy && y < cy + ch) {
                    card = {suit, rank};
                    return true;
                }
                cx -= gui.m_CardHorSpacing;
            }
            if (holding == 0)
                continue;
            if (side) {
                cy -= rowStep;
                cx = m_handX[seat] + (lengthBefore(i - 1) - 1) * gui.m_CardHorSpacing;
            } else {
                // The step after the suit's last card has already taken off one spacing, so only
                // the gap is left to subtract.
                cx -= gui.m_CardHorSuitGap;
            }
        }
    }
    return false;
}

// While a suit is led that the seat still holds, the answer is that suit whatever the key, since
// the seat must follow. Otherwise the neighbour in m_suitOrder is returned, wrapping at both ends,
// without checking that the seat holds cards in it.
int CTableDisplay::mAdjacentSuit(int suit, TPlayer seat, int key) const
{
    const TCard led = m_scene.m_cardLed;
    if (led.rank != 0 && led.suit >= 0 && led.suit < 4 &&
        m_scene.m_table.m_currentDeal.mGetHand(seat).m_holdings[led.suit] != 0)
        return led.suit;
    int i = 0;
    while (i < 4 && m_suitOrder[static_cast<std::size_t>(i)] != suit)
        ++i;
    if (key == kLeftArrowKey)
        return m_suitOrder[static_cast<std::size_t>(i == 0 ? 3 : i - 1)];
    // Every key but the left arrow moves forward. A suit not found leaves i at 4, which gives the
    // first suit here and the last one for the left arrow.
    return m_suitOrder[static_cast<std::size_t>(i >= 3 ? 0 : i + 1)];
}
