#pragma once

// The table pane: the deal of a table page with its four hands as card
// pictures (single cards marked in light yellow), the dealer and the
// vulnerability, and the auction in a grid (single calls framed).
//
// The painter sizes everything by the width of the pane and takes the
// card pictures of the matching size from the program folder's
// images/<size>/cards/eng/, the folders the practice program uses; they are
// read again only when the pane changes size class. A picture that is
// missing is drawn as a plain card with its rank and suit.

#include "model/FixedLenVec.h"
#include "model/Hand.h"
#include "model/Types.h"
#include "platform/ui/WindowBase.h"

#include <array>
#include <filesystem>

class CQELMainFrame;

class CTablePainter {
public:
    static constexpr TColor kMarkColor = mRGB(255, 255, 127);

    explicit CTablePainter(std::filesystem::path programDirectory);

    // How a row of cards fits its width: the step from card to card within
    // a suit and the gap added between suits.
    struct TRowFit {
        int m_step;
        int m_gap;
        friend bool operator==(const TRowFit&, const TRowFit&) = default;
    };
    // The spacing of a row of the cards in the suits that fits the
    // available width: the natural step and gap where they fit, else the
    // gap between suits shrunk, then the step, down to what still shows
    // each card's corner.
    static TRowFit mFitRow(int available, int cardWidth, int cards, int suits, int step, int gap);

    // The area; the size class (1 to 4: up to 800, 1024, 1280 pixels wide,
    // wider) chooses the spacings and the card pictures.
    void mSetArea(int left, int top, int right, int bottom);
    // The room the dealer and vulnerability labels take at the top right,
    // measured in their font; North's hand stays left of it.
    void mMeasureLabels(CCanvas& canvas);
    void mDrawHand(CCanvas& canvas, TPlayer seat, const CHand& hand, const CHand& marked);
    // The calls from position 0 on, NO_CALL behind the last.
    void mDrawAuction(CCanvas& canvas, const CFixedLenVec<TCall, MAX_CALLS>& calls,
                      const CFixedLenVec<TCall, MAX_CALLS>& marked, TPlayer dealer);
    void mDrawDealerAndVul(CCanvas& canvas, TPlayer dealer, int vulnerability);

    int mSizeClass() const { return m_sizeClass; }
    // The folder the card pictures were read from ("images\0800\cards\eng\").
    const std::string& mCardFolder() const { return m_cardFolder; }
    TSize mCardSize() const { return {m_cardWidth, m_cardHeight}; }
    TPoint mHandPosition(TPlayer seat) const { return {m_handX[seat], m_handY[seat]}; }
    // Where the seat's hand was drawn last, all its cards.
    TRect mHandRect(TPlayer seat) const { return m_handRects[static_cast<std::size_t>(seat)]; }
    // Where the auction grid was drawn last.
    const TRect& mAuctionRect() const { return m_auctionRect; }
    int mLabelWidth() const { return m_infoWidth; }
    // The first call the grid shows: with more calls than seven rows hold,
    // the first of the last seven rows, a West call.
    static int mFirstCallShown(int callCount, TPlayer dealer);
    // The card as it is drawn: its picture with the mask's corners
    // transparent, the highlight where a marked card's face is white; empty
    // when the picture is missing.
    CBitmap mCardPicture(int suit, int rankIndex, bool marked) const;

private:
    void mLoadCardBitmaps();
    void mReleaseCardBitmaps();
    void mDrawCard(CCanvas& canvas, int x, int y, int suit, int rankIndex, bool marked);

    std::filesystem::path m_programDirectory;
    std::array<CBitmap, 12> m_suitBitmaps;
    std::array<CBitmap, 52> m_cardBitmaps; // 13 x suit + rank index, the mask applied
    CBitmap m_mask;
    int m_cardWidth = 0;
    int m_cardHeight = 0;
    int m_cardStep = 12;
    int m_rowOverlap = 60;
    int m_suitGap = 65;
    int m_infoWidth = 80;
    int m_dealerFont = 18;
    TRect m_area;
    std::array<int, 4> m_handX{};
    std::array<int, 4> m_handY{};
    std::array<TRect, 4> m_handRects{};
    TRect m_auctionRect;
    std::array<int, 4> m_suitOrder{3, 2, 1, 0};
    int m_sizeClass = 0;
    bool m_cardsLoaded = false;
    std::string m_cardFolder;
};

class CTableView final : public CWindowBase {
public:
    explicit CTableView(CQELMainFrame& frame);
    ~CTableView() override;

    void OnUpdate() { mInvalidate(); }
    const CTablePainter& mPainter() const { return m_painter; }

protected:
    void OnPaint(CCanvas& canvas) override;

private:
    CQELMainFrame& m_frame;
    CTablePainter m_painter;
};
