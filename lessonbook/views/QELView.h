#pragma once

// The text pane: the text part of the page shown, laid out anew on every
// paint, with its links. The link under the mouse is drawn dark blue and
// underlined (a level and its strain, written as two runs of one link,
// light up together) and shows the hand; a click follows it to another
// book, another page or the next visible page.

#include "lessonbook/TextRun.h"
#include "platform/ui/WindowBase.h"

#include <optional>

class CQELMainFrame;
class CSnapshot;

class CQELView final : public CWindowBase {
public:
    static constexpr int kHoverTimer = 101;
    static constexpr int kHoverPeriodMs = 100;
    static constexpr TColor kHoverColor = mRGB(0, 0, 177);

    explicit CQELView(CQELMainFrame& frame);
    ~CQELView() override;

    // The page drawn in the area of the canvas.
    void mDrawTextPage(CCanvas& canvas, const CSnapshot& page, const TRect& area);
    // The link at the point and the run it lights up with, as indices of
    // the links; false when no link is there.
    bool mHitTestLink(TPoint point, std::size_t& found, std::optional<std::size_t>& partner) const;
    // Lights the link and its partner (none: no link) and puts the others
    // out; true when something changed, with the rectangle that changed.
    bool mSetHover(std::optional<std::size_t> run, TRect& changed, std::optional<std::size_t> partner);

    // The page changed: the links go, the pane repaints.
    void OnUpdate();

    const CTextRunList& mLinks() const { return m_links; }
    bool mHandShown() const { return m_handShown; }

    void OnLButtonDown(TPoint point, unsigned modifiers) override;
    void OnMouseMove(TPoint point, unsigned modifiers) override;

protected:
    void OnPaint(CCanvas& canvas) override;
    void OnSize(int cx, int cy) override;
    void OnTimer(int id) override;

private:
    void mForgetLinks();

    CQELMainFrame& m_frame;
    CTextRunList m_links;
    bool m_linksCopied = false;
    bool m_handShown = false;
    TPoint m_mouse{-1, -1};
};
