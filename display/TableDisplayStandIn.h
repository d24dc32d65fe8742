#pragma once

// STAND-IN for the table display (CTableDisplay), until the table with its
// card pictures, player pictures and opening-screen bitmap is built. It
// draws in plain shapes and text what the view asks of the table display:
// the opening screen with its two hot spots as labelled buttons (0 the
// lesson program, 1 convention practice), the four hands as text, the
// current trick, the information panel, the deal header and the turn mark;
// and it answers the view's hit tests from what it drew last. The view
// holds it as m_tableDisplay; the real table display replaces this class
// and these two files go.

#include "display/TableSnapshot.h"
#include "model/Card.h"
#include "platform/Geometry.h"
#include "platform/ui/Canvas.h"

#include <utility>
#include <vector>

class CGuiSettings;

class CTableDisplayStandIn {
public:
    static constexpr int kLessonProgramHotSpot = 0;
    static constexpr int kConventionPracticeHotSpot = 1;

    // The opening screen's state: the hot spot shown pressed, -1 none.
    int m_pressedHotSpot = -1;

    void mLayout(int left, int top, int right, int bottom);

    void mDrawOpeningScreen(CCanvas& canvas, const CGuiSettings& gui) const;
    // Mode 0 the deal as dealt (end of the deal), 1 the hands as they are.
    // Remembers where each card went, for the hit tests, in its own list and
    // in the display settings' text rectangles (by position in the hand).
    void mDrawHands(CCanvas& canvas, const TTableSnapshot& table, CGuiSettings& gui, int mode);
    void mDrawInfoPanel(CCanvas& canvas, const TTableSnapshot& table, const CGuiSettings& gui) const;
    void mDrawDealHeader(CCanvas& canvas, const TTableSnapshot& table, const CGuiSettings& gui) const;
    // The current trick, or the trick just completed when none is begun.
    void mDrawTrick(CCanvas& canvas, const TTableSnapshot& table, const CGuiSettings& gui) const;
    void mDrawTurnIndicator(CCanvas& canvas, const TTableSnapshot& table, const CGuiSettings& gui) const;

    // The hot spot under the point (0 or 1), -1 for none.
    int mHitTestOpeningScreen(int x, int y) const;
    bool mHitTestCard(int x, int y, TCard& card) const;
    // The stand-in shows no link to the convention texts.
    bool mIsOnReadAboutLink(int, int) const { return false; }
    TRect mGetHandRect(TPlayer seat) const;
    TRect mGetTrickRect() const { return m_trickRect; }
    TRect mGetInfoRect() const { return m_infoRect; }
    void mSetSuitOrder(int order) { m_suitOrder = order; }
    TRect mHotSpotRect(int hotSpot) const;

private:
    TRect m_client;
    TRect m_tableRect;
    TRect m_infoRect;
    TRect m_headerRect;
    TRect m_trickRect;
    TRect m_handRects[4];
    TRect m_hotSpots[2];
    int m_suitOrder = 0;
    std::vector<std::pair<TRect, TCard>> m_cardSpots;
};
