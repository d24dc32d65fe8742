#pragma once

// The bridge table as DRAV draws it: the opening screen with its hot spots,
// the four hands (as text or as card pictures, face up or as backs topped
// by the player's picture), the trick in the middle with the turn arrow,
// the information column at the right with its "Read about Conventions"
// box, and the deal header at the top left. The view owns one, lays it out
// on every resize, paints through it and asks its hit tests what a click
// found.
//
// Geometry is in the view's client coordinates. The display reads the
// display settings on every call and writes there what others read: the
// card scale and the spacings (layout), the rectangles of the hands, the
// trick (m_area1Rect) and the information column (m_area2Rect), and the
// card rectangles of the text hands (m_cardRects).
//
// It never reads the table itself: it draws a scene the view put together
// from the table as it stood after the last command (TTableScene), so a
// worker thread may run the next command while the window repaints.
//
// Pictures come from the program folder's images/: the card set of the card
// scale and the card-face kind, its back (recoloured) and its mask, the
// player pictures, the opening screen of the size class and the turn
// arrows. A picture that is missing or unreadable never leaves a hole: a
// card is drawn plain (white, outlined, its rank and suit as text), a back
// or a picture as a plain back, and the opening screen as a plain screen
// with its two buttons where the picture has them.

#include "display/OnlineLobby.h"
#include "display/TableSnapshot.h"
#include "model/Card.h"
#include "model/Deal.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"
#include "platform/Geometry.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CGuiSettings;

// What the view hands the display to draw: the table's snapshot and what
// the document and the view add to it.
struct TTableScene {
    TTableSnapshot m_table;
    // The document's game phase (a copy of the table's state), 0 without a
    // table.
    int m_phase = 0;
    int m_gameKind = 0;
    // The view pauses after a completed trick.
    bool m_trickPause = false;
    // The hinted card blinks; in its lit half when m_blinkOn.
    bool m_blinkActive = false;
    bool m_blinkOn = false;
    TCard m_blinkCard{5, 0};
    bool m_biddingBoxOpen = false;
    // Windows that stand over the table (the bidding box), in the table's
    // client coordinates: the text hands keep clear of them.
    std::vector<TRect> m_windowsOver;
    // The second table of a duplicate deal is being played.
    bool m_duplicateReplay = false;
    // The deal record's dealer and vulnerability (saved-deal modes).
    TPlayer m_recordDealer = NOBODY;
    CFixedLenVecPartnership2<bool> m_recordVulnerable;
    // The four lines at the top left (match and tournament texts).
    std::array<std::string, 4> m_dealHeader;
    // The deal being entered in the Enter Hand dialog.
    std::optional<CDeal> m_enteredDeal;
    // The card that opened the current trick during the play (rank 0 none).
    TCard m_cardLed{0, 0};
    // At an online table: the other player this table has waited for a
    // while (empty when none).
    std::string m_awaited;
};

class CTableDisplay {
public:
    // Which hands mDrawHands draws.
    static constexpr int kDealtHands = 0;
    static constexpr int kHandsNow = 1;
    static constexpr int kEnteredDeal = 2;
    // The hot spots of the opening screen that lead somewhere.
    static constexpr int kLessonProgramHotSpot = 0;
    static constexpr int kConventionPracticeHotSpot = 1;
    static constexpr int kHotSpotCount = 7;
    // The left-arrow key; any other key moves right.
    static constexpr int kLeftArrowKey = 37;

    CTableDisplay();

    // ---- Layout ----
    // Lays the table out for a view of that rectangle (only its size
    // counts): the opening screen's size class and hot spots, the card
    // scale (reloading the cards when it changed or a reload was asked
    // for), the spacings and the information column's width.
    void mLayout(int left, int top, int right, int bottom, CGuiSettings& gui);
    // The next layout reloads the card pictures (a new card-face kind).
    void mRequestCardReload() { m_reloadCards = true; }
    // Spades, hearts, diamonds, clubs when standard; otherwise trumps first
    // with the colours alternating, by the contract's strain (a contract
    // that is no bid throws "BID_STRAIN").
    void mSetSuitOrder(bool standard, TCall contract = 0);
    const std::array<int, 4>& mSuitOrder() const { return m_suitOrder; }

    // What the next drawing and hit test are about.
    void mSetScene(TTableScene scene) { m_scene = std::move(scene); }
    const TTableScene& mScene() const { return m_scene; }

    // ---- Pictures ----
    void mLoadCardBitmaps(const CGuiSettings& gui);
    void mFreeCardBitmaps();
    bool mCardsLoaded() const { return m_cardsLoaded; }
    // Paints the card back's middle in the colour.
    void mSetCardBackColor(TColor colour);
    void mLoadProfilePictures(const CGuiSettings& gui);
    TSize mCardSize() const { return {m_cardWidth, m_cardHeight}; }
    const CBitmap& mCardFace(const TCard& card) const;
    const CBitmap& mCardBack() const { return m_cardBack; }
    void mLoadOpeningScreen(const CGuiSettings& gui);
    void mFreeOpeningScreen();
    bool mOpeningLoaded() const { return m_openingLoaded; }

    // ---- Drawing, in the order the view paints ----
    void mDrawOpeningScreen(CCanvas& canvas, const CGuiSettings& gui);
    void mDrawInfoPanel(CCanvas& canvas, CGuiSettings& gui);
    // True, once, after a drawing of the information column gave it other
    // texts than the drawing before ("PPL Deal" for the deal's number): a
    // drawing may cover only part of the column (where a window over it
    // stood), so the whole column is to be drawn again, no new text beside
    // or over an old one.
    bool mTakeInfoPanelChanged();
    void mDrawDealHeader(CCanvas& canvas, const CGuiSettings& gui);
    // The deal by the choice (kDealtHands, kHandsNow, kEnteredDeal).
    void mDrawHands(CCanvas& canvas, CGuiSettings& gui, int dealChoice);
    // True, once, after a drawing of the hands as text laid them out in
    // another font or place than the drawing before: a drawing may cover
    // only the part of the table that was to be repainted (where a window
    // over it stood), so the rest still shows the old layout and the whole
    // table is to be drawn again.
    bool mTakeTextLayoutChanged();
    void mDrawTrick(CCanvas& canvas, CGuiSettings& gui);
    void mDrawTurnIndicator(CCanvas& canvas, const CGuiSettings& gui);
    // The lobby of an online table before its game, drawn instead of the
    // table in the room at the view's top left that the chat bar leaves
    // (display/TableLobby.cpp).
    void mDrawOnlineLobby(CCanvas& canvas, const TOnlineLobby& lobby, TSize room);

    // ---- Hit tests and queries ----
    // The lobby button under a client point, the lobby laid out in the
    // room (as mDrawOnlineLobby), 0..7, -1 for none.
    static int mHitTestOnlineLobby(int x, int y, TSize room);
    // The hot spot under a client point, -1 for none (edges are outside).
    int mHitTestOpeningScreen(int x, int y) const;
    // The card of a face-up picture hand under the point; right and bottom
    // edges are outside, and of overlapping cards the one on top wins.
    bool mHitTestCard(int x, int y, const CGuiSettings& gui, TCard& card) const;
    // The rectangle to repaint for a hand.
    TRect mGetHandRect(TPlayer seat, const CGuiSettings& gui) const;
    // Where the hand stands once it is shown face up, as every hand is at
    // the end of a practice deal (a hidden hand of card pictures takes
    // another room than its cards face up).
    TRect mGetShownHandRect(TPlayer seat, const CGuiSettings& gui) const;
    // The suit next to the suit in the shown order, for the arrow keys;
    // the suit led while the seat can follow it.
    int mAdjacentSuit(int suit, TPlayer seat, int key) const;
    // The point lies in the "Read about Conventions" box.
    bool mIsOnReadAboutLink(int x, int y) const { return m_readAboutRect.mContains({x, y}); }

    // The hot spot in client coordinates as the main menu tests it.
    TRect mHotSpotRect(int spot) const;
    // A hot spot of an opening screen of design width e, in the picture's
    // coordinates (what the layout sets for spots 0 to 3).
    static TRect mScaledHotSpot(int spot, int designWidth);

    // Which hot spots answer: 0 to 3 in the main menu, 4 to 6 in the sub
    // menu. The view and the main frame set them.
    bool m_mainMenuState = true;
    bool m_subMenuState = false;

    int mOpeningLeft() const { return m_openingLeft; }
    int mOpeningDesignWidth() const { return m_openingDesignWidth; }
    TPoint mHandOrigin(TPlayer seat) const { return {m_handX[seat], m_handY[seat]}; }
    TRect mReadAboutRect() const { return m_readAboutRect; }

private:
    // The hand a deal choice draws for the seat, and whether it is shown
    // face up.
    CHand mHandDrawn(TPlayer seat, int dealChoice, const CGuiSettings& gui) const;
    // Size and top-left corner of a picture hand.
    struct TPlacement {
        int m_x = 0;
        int m_y = 0;
        int m_width = 0;
        int m_height = 0;
    };
    TPlacement mPlaceHand(TPlayer seat, const CHand& hand, const CHand& dealt, bool faceUp, bool rotated,
                          bool repaintSizes, const CGuiSettings& gui) const;
    void mDrawHandImages(CCanvas& canvas, TPlayer seat, int dealChoice, const CGuiSettings& gui);
    void mDrawHandsAsText(CCanvas& canvas, CGuiSettings& gui, int dealChoice);
    void mDrawTrickImages(CCanvas& canvas, CGuiSettings& gui);
    void mDrawTrickAsText(CCanvas& canvas, CGuiSettings& gui);
    // The cards the trick area shows: the trick, how many cards, and
    // whether the completed trick is shown during the pause.
    struct TTrickShown {
        int m_trick = 0;
        int m_cards = 0;
        bool m_completed = false;
    };
    TTrickShown mTrickShown() const;
    TRect mTextTrickBox(const CGuiSettings& gui) const;

    // A card at (x, y) in the card's shape; highlighted, its white shows
    // the highlight colour.
    void mDrawCard(CCanvas& canvas, int x, int y, const TCard& card, bool highlight, const CGuiSettings& gui);
    void mDrawBack(CCanvas& canvas, int x, int y, const CGuiSettings& gui);
    void mDrawProfilePicture(CCanvas& canvas, int x, int y, TPlayer seat, const CGuiSettings& gui);
    void mDrawPlainOpeningScreen(CCanvas& canvas, const CGuiSettings& gui);

    // The card pictures: faces by suit x 13 + rank index (deuce 0), each
    // already cut to the card's shape; the mask, the back (recoloured and
    // cut) and the player pictures by seat (cut).
    std::array<CBitmap, 52> m_cardFaces;
    CBitmap m_cardMask;
    CBitmap m_cardBackFile;
    CBitmap m_cardBack;
    int m_cardWidth = 71;
    int m_cardHeight = 96;
    bool m_cardsLoaded = false;
    int m_loadedCardScale = 0;
    int m_loadedCardFaces = 0;
    CFixedLenVecPlayer4<CBitmap> m_turnArrows;
    CFixedLenVecPlayer4<CBitmap> m_profilePictures;
    bool m_arrowsLoaded = false;

    CBitmap m_openingScreen;
    bool m_openingLoaded = false;
    // A missing opening screen is looked for again once per layout, not on
    // every painting.
    bool m_openingRetryDue = true;
    int m_openingDesignWidth = 800;
    int m_openingWidth = 0;
    int m_openingHeight = 0;
    int m_openingLeft = 0;
    // The hot spots in the picture's coordinates.
    std::array<TRect, kHotSpotCount> m_hotSpots;

    CFixedLenVecPlayer4<int> m_handX;
    CFixedLenVecPlayer4<int> m_handY;
    // The blocks of the hands as text at their last drawing, and whether
    // that drawing changed them.
    std::array<TRect, 4> m_textBlocks{};
    bool m_textLayoutChanged = false;
    // The information column's texts at their last drawing, and whether
    // that drawing changed them.
    std::vector<std::string> m_infoLinesDrawn;
    bool m_infoPanelChanged = false;
    std::array<int, 4> m_suitOrder = {3, 2, 1, 0};
    bool m_reloadCards = false;
    TRect m_readAboutRect;
    TTableScene m_scene;
};
