#pragma once

#include "platform/Geometry.h"

#include <optional>
#include <string>

// The back-end's side of one window: the native window (or, in tests, a
// record of one) that mirrors the state the window object keeps. The window
// object tells its peer what changed; the peer reports what the user and the
// system do by calling the window object's entry points.
enum class ECursor { Arrow, Hand };

class IWindowPeer {
public:
    virtual ~IWindowPeer() = default;

    virtual void mSetCaption(const std::string& caption) = 0;
    virtual void mSetRect(const TRect& rect) = 0;
    virtual void mShow(bool visible) = 0;
    // Shown without taking the keys from the window that has them.
    virtual void mShowWithoutFocus() { mShow(true); }
    virtual void mBringToFront() = 0;
    // A top-level window brought to the front at a request from another
    // program (no click of the user's made it): raised above the other
    // programs' windows and given the keyboard, with what it opens next.
    virtual void mTakeForeground() { mBringToFront(); }
    // The keyboard's input goes to the window.
    virtual void mTakeFocus() {}
    // Files dropped on the window reach OnDropFiles.
    virtual void mAcceptFiles() {}
    // Marks the part (or all) of the client area for repainting.
    virtual void mInvalidate(const std::optional<TRect>& rect) = 0;
    // Repaints what is marked, now.
    virtual void mUpdate() = 0;
    virtual bool mSetTimer(int id, int milliseconds) = 0;
    virtual void mKillTimer(int id) = 0;
    // The mouse pointer over the window.
    virtual void mSetCursor(ECursor /*cursor*/) {}

    // Dialogs: a control's state, the focus, the end of a modal run.
    virtual void mControlChanged(int /*id*/) {}
    virtual void mFocusChanged(int /*id*/) {}
    virtual void mEndModal(int /*code*/) {}
    // Where a control lies in the client area, in pixels, when known.
    virtual std::optional<TRect> mControlRect(int /*id*/) const { return std::nullopt; }
    // Where the top left corner of the client area lies on the screen, when
    // known.
    virtual std::optional<TPoint> mClientOrigin() const { return std::nullopt; }

    // Frames: the menu, toolbar or accelerators changed; a status pane's text.
    virtual void mFrameChanged() {}
    virtual void mStatusTextChanged(int /*pane*/) {}

    // Property sheets: pages added or removed, another page active, the
    // wizard buttons changed.
    virtual void mSheetChanged() {}
};
