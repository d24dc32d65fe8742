/*
 * Paints one lesson page into the table pane: the four hands, the auction grid and the dealer and
 * vulnerability labels. OnPaint sets the order, and each step leaves state for the next. The pane
 * width picks the spacings and the card pictures, the label width then limits the rows of North
 * and South, and the hand rectangles steer the auction grid clear of West and East. Card pictures
 * stay loaded between paints and are read again when the size class changes.
 */
#include "lessonbook/views/TableView.h"

#include "display/CardImages.h"
#include "lessonbook/Snapshot.h"
#include "lessonbook/SuitSymbols.h"
#include "lessonbook/views/QELImages.h"
#include "lessonbook/views/QELMainFrame.h"
#include "platform/Path.h"
#include "platform/ui/BitmapFile.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <string>

namespace {

// One row of spacings, in pixels, for panes up to m_maxWidth wide, that width included.
// m_rowOverlap is how far the suit rows of East and West cover each other, m_suitGap what the rows
// of North and South add between suits.
struct TSizeClass {
    int m_maxWidth;
    int m_cardStep;
    int m_rowOverlap;
    int m_suitGap;
    int m_infoWidth;
    int m_dealerFont;
};
// Sorted by rising width, as mSetArea takes the first row that is wide enough; the huge limit of
// the last row takes every wider pane.
constexpr std::array<TSizeClass, 4> kSizeClasses = {{
    {800, 12, 60, 65, 80, 18},
    {1024, 16, 108, 95, 140, 24},
    {1280, 20, 130, 120, 180, 32},
    {1 << 30, 20, 130, 120, 220, 32},
}};

// The margin between the hands and the edges of the pane.
constexpr int kMargin = 10;
// The room between the auction grid and the cards of West and East.
constexpr int kGridGap = 6;
// Indexed by seat, so the order must follow NORTH to WEST as 0 to 3.
constexpr const char* kSeatLetters[] = {"N", "E", "S", "W"};
constexpr const char* kVulnerabilityTexts[] = {"None", "E/W", "N/S", "Both"};
constexpr const char* kDealerLabel = "Dealer: ";
constexpr const char* kVulLabel = "Vul: ";

// Indexed by the bit number of a rank in a holding: 0 is the deuce, 12 the ace.
constexpr std::array<const char*, 13> kRankTexts = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
// In column order, West first, so a seat's column is (seat + 1) % 4.
constexpr const char* kHeaders[] = {"WEST", "NORTH", "EAST", "SOUTH"};

TFont BoldArial(int height)
{
    TFont font;
    font.m_face = "Arial";
    font.m_height = height;
    font.m_weight = 700;
    return font;
}

} // namespace

CTablePainter::CTablePainter(std::filesystem::path programDirectory) : m_programDirectory(std::move(programDirectory))
{
    // The load uses the member, since the parameter has already been moved from. The card pictures
    // wait for mSetArea, because their folder depends on the pane's width.
    for (int i = 0; i < NQELImages::kSuitBitmapCount; ++i)
        m_suitBitmaps[static_cast<std::size_t>(i)] = NQELImages::mLoad(m_programDirectory, NQELImages::kFirstSuitBitmap + i);
}

// Must run before the measuring and drawing methods, which read the area and the spacings set
// here. A pane 800 wide is class 1, 801 is class 2, and anything above 1280 is class 4.
void CTablePainter::mSetArea(int left, int top, int right, int bottom)
{
    m_area = {left, top, right, bottom};
    const int width = right - left;
    int sizeClass = 1;
    while (sizeClass < 4 && width > kSizeClasses[static_cast<std::size_t>(sizeClass - 1)].m_maxWidth)
        ++sizeClass;
    const TSizeClass& spacing = kSizeClasses[static_cast<std::size_t>(sizeClass - 1)];
    m_cardStep = spacing.m_cardStep;
    m_rowOverlap = spacing.m_rowOverlap;
    m_suitGap = spacing.m_suitGap;
    // Only a starting value: mMeasureLabels replaces it with the measured width, so it has to be
    // called after this method, on every paint.
    m_infoWidth = spacing.m_infoWidth;
    m_dealerFont = spacing.m_dealerFont;
    // m_sizeClass starts at 0, which no width yields, so the first call always loads the pictures.
    if (sizeClass != m_sizeClass) {
        m_sizeClass = sizeClass;
        if (m_cardsLoaded)
            mReleaseCardBitmaps();
        mLoadCardBitmaps();
    }
}

// Reads the mask, the card size and the 52 faces for the current size class. A file that fails to
// load stops nothing: its card stays empty and mDrawCard draws a plain one instead.
void CTablePainter::mLoadCardBitmaps()
{
    m_cardFolder = NCardImages::mCardFolder(m_sizeClass, 1);
    auto load = [this](const std::string& name, CBitmap& into) {
        return CUt::mLoadBitmapFile(CPath::mResolve(m_programDirectory, m_cardFolder + name), into);
    };
    load(NCardImages::kMaskFile, m_mask);
    CBitmap back;
    // The card back is loaded only for its size, which then holds for all cards in the layout;
    // without it the size comes from a table whose index starts at 0, hence the class less one.
    if (load(NCardImages::kBackFile, back)) {
        m_cardWidth = back.mWidth();
        m_cardHeight = back.mHeight();
    } else {
        const TSize size = NCardImages::mCardSetSize(m_sizeClass - 1, false);
        m_cardWidth = size.cx;
        m_cardHeight = size.cy;
    }
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) {
            CBitmap& card = m_cardBitmaps[static_cast<std::size_t>(13 * suit + rank)];
            if (!load(NCardImages::mCardFileName(suit, rank), card))
                card = CBitmap();
        }
    // Set even when files were missing, so they are not looked for again on each paint, only at
    // the next change of size class.
    m_cardsLoaded = true;
}

// The suit symbols stay, as they do not depend on the size class.
void CTablePainter::mReleaseCardBitmaps()
{
    for (CBitmap& card : m_cardBitmaps)
        card = CBitmap();
    m_mask = CBitmap();
    m_cardsLoaded = false;
}

CBitmap CTablePainter::mCardPicture(int suit, int rankIndex, bool marked) const
{
    // The mask is black where the card is: its white corners become
    // transparent.
    CBitmap card = m_cardBitmaps[static_cast<std::size_t>(13 * suit + rankIndex)];
    // Only pure white is recoloured, so the printing on the face keeps its colours. The mask comes
    // afterwards and clears the corners whether or not they were recoloured.
    if (marked)
        for (int py = 0; py < card.mHeight(); ++py)
            for (int px = 0; px < card.mWidth(); ++px)
                if (card.mPixel(px, py) == mRGB(255, 255, 255))
                    card.mSetPixel(px, py, kMarkColor);
    card.mApplyMask(m_mask);
    return card;
}

void CTablePainter::mDrawCard(CCanvas& canvas, int x, int y, int suit, int rankIndex, bool marked)
{
    const CBitmap& picture = m_cardBitmaps[static_cast<std::size_t>(13 * suit + rankIndex)];
    const TColor face = marked ? kMarkColor : mRGB(255, 255, 255);
    if (picture.mIsEmpty()) {
        // No picture: a plain card with its rank and suit in the corner.
        const TRect card = TRect::mFromSize(x, y, m_cardWidth, m_cardHeight);
        canvas.mFillRect(card, face);
        canvas.mFrameRect(card, mRGB(96, 96, 96));
        // A quarter of the card's width, but at least 10: a card 72 wide gets 18, one 32 wide gets
        // 10 rather than 8.
        canvas.mSetFont(BoldArial(std::max(10, m_cardWidth / 4)));
        canvas.mSetTextColor(suit == 1 || suit == 2 ? mRGB(204, 8, 24) : mRGB(16, 16, 16));
        canvas.mSetTextBackground(std::nullopt);
        canvas.mTextOut({x + 2, y + 2}, std::string(kRankTexts[static_cast<std::size_t>(rankIndex)]) + std::string(kSuitSymbols[static_cast<std::size_t>(suit)]));
        return;
    }
    canvas.mDrawBitmap(mCardPicture(suit, rankIndex, marked), {x, y});
}

// Measures the hand first, places it as a block in the area, then draws it card by card. The steps
// in the drawing loop must add up to the width and height computed before it, because the
// rectangle stored for the seat is what mDrawAuction avoids.
void CTablePainter::mDrawHand(CCanvas& canvas, TPlayer seat, const CHand& hand, const CHand& marked)
{
    if (seat < NORTH || seat > WEST)
        return;
    const int W = m_cardWidth;
    const int H = m_cardHeight;
    const auto [L, T, R, B] = m_area;
    int total = 0;
    int suits = 0;
    int longest = 0;
    for (int suit = 0; suit < 4; ++suit) {
        // Counts the 13 rank bits of the holding itself instead of relying on the hand's stored
        // lengths.
        const int length = std::popcount(static_cast<unsigned>(hand.m_holdings[suit]) & 0x1FFFu);
        total += length;
        suits += length > 0 ? 1 : 0;
        longest = std::max(longest, length);
    }
    // Cleared before the early return, so a seat without cards leaves an empty rectangle and not
    // the one of the page before.
    m_handRects[static_cast<std::size_t>(seat)] = {};
    if (total == 0)
        return;
    const bool row = seat == NORTH || seat == SOUTH;
    // North and South share the column left of the labels, and their row
    // shrinks to it: every card stays in the pane.
    const int rowLeft = L + kMargin;
    // Never less than one card wide, even when the labels take up most of a narrow pane.
    const int rowRight = std::max(rowLeft + W, R - m_infoWidth - kMargin);
    const TRowFit fit = row ? mFitRow(rowRight - rowLeft, W, total, suits, m_cardStep, m_suitGap)
                            : TRowFit{m_cardStep, m_suitGap};
    // East and West show a suit a row, its cards stepped to the right.
    const int width = row ? W + fit.m_step * (total - 1) + (suits > 1 ? fit.m_gap * (suits - 1) : 0)
                          : W + fit.m_step * (longest - 1);
    // Void suits take no row: three suits of cards 100 high with an overlap of 60 need 3 * 100 -
    // 60 * 2 = 180.
    const int height = row ? H : suits * H - m_rowOverlap * (suits - 1);
    int x = 0;
    int y = 0;
    switch (seat) {
    case NORTH: x = std::max(rowLeft, rowLeft + (rowRight - rowLeft - width) / 2); y = T + kMargin; break;
    case SOUTH: x = std::max(rowLeft, rowLeft + (rowRight - rowLeft - width) / 2); y = B - H - kMargin; break;
    case EAST: x = std::max(L + kMargin, R - width - kMargin); y = T + (B - T - height) / 2; break;
    default: x = L + kMargin; y = T + (B - T - height) / 2; break;
    }
    m_handX[seat] = x;
    m_handY[seat] = y;
    m_handRects[static_cast<std::size_t>(seat)] = TRect::mFromSize(x, y, width, height);
    // East and West return to this edge at the start of each suit.
    const int left = x;
    int drawn = 0;
    for (int order = 0; order < 4; ++order) {
        const int suit = m_suitOrder[static_cast<std::size_t>(order)];
        const int holding = hand.m_holdings[suit];
        const int markedHolding = marked.m_holdings[suit];
        bool any = false;
        // From the ace down, left to right: each card covers the one before it except for a strip
        // at its left, where the corner with rank and suit shows.
        for (int rank = 12; rank >= 0; --rank) {
            if ((holding & (1 << rank)) == 0)
                continue;
            mDrawCard(canvas, x, y, suit, rank, (markedHolding & (1 << rank)) != 0);
            x += fit.m_step;
            any = true;
            ++drawn;
        }
        // Moves on only after a suit that had cards and only while cards are left, so voids add no
        // gap and the hand ends where its measured rectangle does. In a row the gap comes on top
        // of the step already taken.
        if (any && drawn < total && order < 3) {
            if (row) {
                x += fit.m_gap;
            } else {
                x = left;
                y += H - m_rowOverlap;
            }
        }
    }
}

// The first row starts in the dealer's column, so the dealer's offset counts as well as the calls.
// With North (0) dealing, 27 calls still fit from call 0. With 28, q is 0 and the result is 3,
// West's first call; with 32, q is 1 and the result is 7.
int CTablePainter::mFirstCallShown(int callCount, TPlayer dealer)
{
    if (callCount + dealer > 27) {
        const int q = (callCount + dealer - 28) / 4;
        return 4 * q + 3 - dealer;
    }
    return 0;
}

void CTablePainter::mDrawAuction(CCanvas& canvas, const CFixedLenVec<TCall, MAX_CALLS>& calls,
                                 const CFixedLenVec<TCall, MAX_CALLS>& marked, TPlayer dealer)
{
    const auto [L, T, R, B] = m_area;
    // The grid starts a quarter of the pane's width left of the middle and is 0.36 of it wide: in
    // a pane from 0 to 800 it runs from 200 to 488.
    int x0 = static_cast<int>((L + R) / 2 - 0.25 * (R - L));
    const int y0 = static_cast<int>((T + B) / 2 - 0.1 * (B - T));
    int x1 = static_cast<int>(0.36 * (R - L) + x0);
    const int y1 = static_cast<int>(0.2 * (B - T) + y0);
    // The grid covers none of West's and East's cards beside it where the
    // pane leaves room (in a narrow pane a long suit of West's reaches
    // under it): it moves right of West's hand or left of East's, and
    // narrows by a third at most; with less room it stays midway.
    int roomLeft = L;
    int roomRight = R;
    // True when the seat has cards and they share some height with the grid; otherwise that side
    // does not limit it. The rectangles are those of the last mDrawHand, so the hands must be
    // drawn first.
    const auto beside = [&](TPlayer seat) {
        const TRect& hand = m_handRects[static_cast<std::size_t>(seat)];
        return !hand.mIsEmpty() && hand.top < y1 && hand.bottom > y0;
    };
    if (beside(WEST))
        roomLeft = m_handRects[WEST].right + kGridGap;
    if (beside(EAST))
        roomRight = m_handRects[EAST].left - kGridGap;
    const int width = x1 - x0;
    // Take a width of 288. With room from 100 to 500 the grid keeps its width and is only shifted.
    // With room from 100 to 340 it starts at 100 and is cut to 240. Room under 192, two thirds of
    // the width, centres it on the gap and lets it cover cards.
    if (width <= roomRight - roomLeft) {
        x0 = std::clamp(x0, roomLeft, roomRight - width);
    } else if (3 * (roomRight - roomLeft) >= 2 * width) {
        x0 = roomLeft;
    } else {
        x0 = (roomLeft + roomRight - width) / 2;
    }
    x1 = std::min(x0 + width, std::max(roomRight, x0 + 2 * width / 3));
    const TRect box{x0, y0, x1, y1};
    m_auctionRect = box;
    canvas.mFillRect(box, mRGB(255, 255, 255));
    canvas.mSetClip(box);

    // The auction's length: an auction that fills every place has them all.
    int n = 0;
    // The bound is tested first, so a full auction is never read past its last place.
    while (n < MAX_CALLS && calls[n] != NO_CALL)
        ++n;
    // An unusable dealer counts as North, because the value goes into the column arithmetic below.
    const TPlayer d = dealer >= NORTH && dealer <= WEST ? dealer : NORTH;

    const int bw = x1 - x0;
    const int height = bw <= 160 ? 12 : bw <= 200 ? 14 : bw <= 240 ? 16 : bw <= 280 ? 18 : bw <= 320 ? 20 : 22;
    const int symbolSet = height <= 16 ? 0 : 1; // 9 x 10 or 16 x 16
    canvas.mSetFont(BoldArial(height));
    canvas.mSetTextColor(mRGB(0, 0, 0));
    canvas.mSetTextBackground(std::nullopt);
    const TTextMetrics metrics = canvas.mTextMetrics();

    // The headers: West, North, East, South; each column starts at its
    // header's left edge.
    const int spacing = std::max(0, (bw - canvas.mTextExtent("WESTNORTHEASTSOUTH").cx - 20) / 3);
    std::array<int, 4> column{};
    int x = 5;
    for (int c = 0; c < 4; ++c) {
        column[static_cast<std::size_t>(c)] = x;
        canvas.mTextOut({x0 + x, y0 + 2}, kHeaders[c]);
        x += canvas.mTextExtent(kHeaders[c]).cx + 2 + spacing;
    }

    const int cellWidth = canvas.mTextExtent("Pass").cx + 2;
    const int first = mFirstCallShown(n, d);
    // The seat that made the first call shown: the dealer when nothing is cut off, else West, so
    // that a shortened auction begins with a full row.
    TPlayer seat = static_cast<TPlayer>((d + first) % 4);
    int row = 0;
    for (int k = first; k < n; ++k) {
        const TCall call = calls[k];
        const int left = x0 + column[static_cast<std::size_t>((seat + 1) % 4)];
        const int top = y0 + static_cast<int>(1.5 * metrics.m_height) + row * static_cast<int>(1.25 * metrics.m_height);
        const TRect cell = TRect::mFromSize(left, top, cellWidth, metrics.m_height);
        std::string text;
        bool suitBid = false;
        bool notrump = false;
        if (call == PASS)
            text = "Pass";
        else if (call == DOUBLE)
            text = "Dbl";
        else if (call == REDOUBLE)
            text = "Rdbl";
        else if (call == QUESTION_MARK_CALL)
            text = "???";
        else if (call >= 16 && call <= 116 && call % 16 <= NOTRUMP) {
            // A bid is 16 times its level plus its strain: 52 is level 3 with strain 4, shown as
            // 3NT. A suit bid gets a leading space and leaves its strain to the symbol drawn
            // below.
            notrump = call % 16 == NOTRUMP;
            suitBid = !notrump;
            text = notrump ? std::to_string(call / 16) + "NT" : " " + std::to_string(call / 16);
        }
        // A code that is no call is left out rather than ending the paint.
        if (!text.empty()) {
            // The text goes first and the frame around it. A call is framed when the marked list
            // holds the same call at the same position; a notrump frame reaches one pixel further
            // left, as its text has no leading space.
            canvas.mTextOut(cell.mTopLeft(), text);
            if (call == marked[k])
                canvas.mFrameRect({cell.left - (notrump ? 4 : 3), cell.top - 2, cell.right + 1, cell.bottom + 2},
                                  mRGB(0, 0, 0));
            if (suitBid) {
                // Each symbol set holds four suits in the order of the strains, so hearts (2) in
                // the larger set is picture 4 + 2 = 6.
                const CBitmap& symbol = m_suitBitmaps[static_cast<std::size_t>(4 * symbolSet + call % 16)];
                const int sx = cell.left + 2 * metrics.m_averageCharWidth;
                if (!symbol.mIsEmpty()) {
                    canvas.mDrawBitmap(symbol, {sx, cell.top + (metrics.m_height - symbol.mHeight()) / 2});
                } else {
                    canvas.mSetTextColor(call % 16 == 1 || call % 16 == 2 ? mRGB(204, 8, 24) : mRGB(0, 0, 0));
                    canvas.mTextOut({sx, cell.top}, kSuitSymbols[static_cast<std::size_t>(call % 16)]);
                    // Back to black, or the calls that follow would be written in the suit's
                    // colour.
                    canvas.mSetTextColor(mRGB(0, 0, 0));
                }
            }
        }
        seat = static_cast<TPlayer>((seat + 1) % 4);
        // West has the first column, so its turn opens a new row.
        if (seat == WEST)
            ++row;
    }
    // Without this the dealer and vulnerability labels, drawn next on the same canvas, would be
    // clipped to the grid.
    canvas.mClearClip();
}

// Gives up space in stages. For 13 cards 70 wide in 4 suits, step 12 and gap 65 need 70 + 144 +
// 195 = 409. With 350 available the gap falls to (350 - 214) / 3 = 45. With 230 it would be 5,
// below the minimum of 12, so the gap becomes 12 and the step (230 - 70 - 36) / 12 = 10.
CTablePainter::TRowFit CTablePainter::mFitRow(int available, int cardWidth, int cards, int suits, int step, int gap)
{
    // A single card has no steps, and the division by cards - 1 below needs at least two.
    if (cards <= 1)
        return {step, gap};
    const int gaps = std::max(0, suits - 1);
    auto width = [&](int s, int g) { return cardWidth + s * (cards - 1) + g * gaps; };
    if (width(step, gap) <= available)
        return {step, gap};
    // Between suits, at least one more step of the last card shows.
    const int minimumGap = std::min(gap, step);
    if (gaps > 0) {
        const int fitting = (available - width(step, 0)) / gaps;
        if (fitting >= minimumGap)
            return {step, fitting};
    }
    // A card's corner shows its rank and suit: about an eighth of its width.
    const int minimumStep = std::min(step, std::max(6, cardWidth / 8));
    const int fitting = (available - cardWidth - minimumGap * gaps) / (cards - 1);
    return {std::clamp(fitting, minimumStep, step), minimumGap};
}

// Measures every seat and vulnerability text, not just those of the page, so North and South keep
// their place from page to page.
void CTablePainter::mMeasureLabels(CCanvas& canvas)
{
    canvas.mSetFont(BoldArial(m_dealerFont));
    int widest = 0;
    for (const char* seat : kSeatLetters)
        widest = std::max(widest, canvas.mTextExtent(std::string(kDealerLabel) + seat).cx);
    for (const char* vulnerability : kVulnerabilityTexts)
        widest = std::max(widest, canvas.mTextExtent(std::string(kVulLabel) + vulnerability).cx);
    m_infoWidth = widest + kMargin;
}

void CTablePainter::mDrawDealerAndVul(CCanvas& canvas, TPlayer dealer, int vulnerability)
{
    canvas.mSetFont(BoldArial(m_dealerFont));
    canvas.mSetTextColor(mRGB(255, 255, 255));
    canvas.mSetTextBackground(std::nullopt);
    const int x = m_area.right - m_infoWidth;
    // A dealer or vulnerability out of range leaves just the label, without reading past the
    // tables.
    canvas.mTextOut({x, 20}, kDealerLabel + std::string(dealer >= NORTH && dealer <= WEST ? kSeatLetters[dealer] : ""));
    const int y = static_cast<int>(1.25 * canvas.mTextMetrics().m_height + 20);
    canvas.mTextOut({x, y}, kVulLabel + std::string(vulnerability >= 0 && vulnerability <= 3
                                                        ? kVulnerabilityTexts[vulnerability] : ""));
}

// ---- The pane ----

CTableView::CTableView(CQELMainFrame& frame) : m_frame(frame), m_painter(frame.mProgramDirectory()) {}

CTableView::~CTableView()
{
    // The window goes while the painter still exists and OnPaint can still be reached; after this
    // body neither holds.
    mDestroyWindow();
}

void CTableView::OnPaint(CCanvas& canvas)
{
    const TRect client = mClientRect();
    const CQELDoc& doc = m_frame.mDoc();
    // Filled before the page is looked up, so without a page the pane shows the bare table.
    canvas.mFillRect(client, doc.mTableColor());
    const CSnapshot* page = doc.mCurrentSnapshot();
    if (page == nullptr)
        return;
    m_painter.mSetArea(client.left, client.top, client.right, client.bottom);
    m_painter.mMeasureLabels(canvas);
    // All hands come before the auction, which is placed by their rectangles.
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_painter.mDrawHand(canvas, seat, page->m_deal.mGetHand(seat), page->m_markedDeal.mGetHand(seat));
    if (page->m_auction[0] != NO_CALL)
        m_painter.mDrawAuction(canvas, page->m_auction, page->m_markedCalls, page->m_dealer);
    m_painter.mDrawDealerAndVul(canvas, page->m_dealer, page->m_vulnerability);
}
