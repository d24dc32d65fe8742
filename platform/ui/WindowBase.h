#pragma once

#include "platform/ui/Backend.h"
#include "platform/ui/Canvas.h"
#include "platform/Geometry.h"
#include "platform/ui/WindowPeer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Where the table lies in the main window, for dialogs that open over it:
// the main window's left edge and width and the width of the information
// column at its right.
struct TTableArea {
    int m_winPosX = 0;
    int m_winSizeCx = 0;
    int m_tableTextColWidth = 0;
};

namespace CUi {

// The top-left corner of a window of the size centred over the area, moved
// inside the work area where it would stand out of it (a window larger than
// the work area at the work area's top-left corner).
TPoint mCentredIn(const TRect& around, TSize size, const TRect& workArea);

} // namespace CUi

// A window of the program: its place, caption, visibility, timers and
// painting are kept here and mirrored by the back-end's peer. Subclasses
// override the handlers; the back-end calls the entry points below "what
// happens to the window" when the user or the system acts.
class CWindowBase {
public:
    explicit CWindowBase(CWindowBase* parent = nullptr);
    // Destroys the window; a subclass that needs its OnDestroy destroys the
    // window in its own destructor.
    virtual ~CWindowBase();
    CWindowBase(const CWindowBase&) = delete;
    CWindowBase& operator=(const CWindowBase&) = delete;

    // A child window inside the parent's client area.
    bool mCreateChild(CWindowBase& parent, const TRect& rect);
    // A small window with a caption that floats over its owner.
    bool mCreatePopup(CWindowBase* owner, const TRect& rect, const std::string& caption);
    // Destroys the children first, then the window (OnDestroy runs while
    // the window still exists). The main window's end ends the event loop.
    void mDestroyWindow();
    bool mHasWindow() const { return m_peer != nullptr; }
    EWindowKind mKind() const { return m_kind; }

    CWindowBase* mParent() const { return m_parent; }
    // The windows that name this one their parent (the dialogs open over it
    // among them).
    const std::vector<CWindowBase*>& mChildren() const { return m_children; }
    // The outermost window this one lies in (itself when it has no parent).
    CWindowBase& mTopLevel();

    // Top-level windows: screen coordinates; children: the parent's client
    // coordinates.
    TRect mWindowRect() const { return m_rect; }
    // (0, 0) to the client area's size.
    TRect mClientRect() const { return {0, 0, m_clientSize.cx, m_clientSize.cy}; }
    void mMoveWindow(const TRect& rect);
    void mSetPosition(int x, int y);
    // A child: centred in its parent's client area. Any other window: where
    // mCentredOver puts it over its parent.
    void mCenterWindow();
    // What a window this one owns is centred over: its top-level window, or
    // the screen's work area while that is a frame shown maximised (also
    // before the window system has made it so, when its rectangle is still
    // its normal one).
    TRect mCentringArea();
    // Where a top-level window of the size opens: centred over what its
    // owner centres its windows over (without an owner, the main window;
    // without that, the work area), kept inside the work area. Both
    // back-ends place their windows by it.
    static TPoint mCentredOver(CWindowBase* owner, TSize size);
    // A point of the client area on the screen: as the desktop places the
    // window when it tells, else from the window's rectangle (a child's
    // within its parent's client area).
    TPoint mClientToScreen(TPoint point) const;
    TRect mClientToScreen(const TRect& rect) const;
    // Shown, a dialog's window gives the keys to its focus control.
    void mShowWindow(bool visible);
    // Shows the window and leaves the keys where they are: in whatever
    // window, of this program or another, the user is typing.
    void mShowWithoutFocus();
    bool mIsVisible() const { return m_visible; }
    void mBringToFront();
    // Raised above other programs' windows and given the keyboard at
    // another program's request (IWindowPeer::mTakeForeground).
    void mTakeForeground();
    // The keys the user presses go to this window (and, for a frame's
    // pane, to its frame's key handling).
    void mSetFocus();
    // Files dragged from the desktop may be dropped on the window.
    void mAcceptFiles();
    void mSetWindowText(const std::string& caption);
    const std::string& mWindowText() const { return m_caption; }

    // Repaints the rectangle (all when none) at the next chance.
    void mInvalidate(const std::optional<TRect>& rect = std::nullopt);
    void mUpdateWindow();

    // A repeating timer: OnTimer(id) every period until mKillTimer. Setting
    // an id again restarts it. False when the window has no native side.
    bool mSetTimer(int id, int milliseconds);
    void mKillTimer(int id);

    // The mouse pointer shown over the window: the arrow, or the hand of a
    // link.
    void mSetCursor(ECursor cursor);
    ECursor mCursor() const { return m_cursor; }

    // Runs the command on this window after the current handler, through
    // mRouteCommand. Nothing runs when the window is gone by then. Worker
    // threads may post while the window lives.
    void mPostCommand(int id);
    // Offers the command to this window, then to its parents in turn; true
    // when one of them handled it.
    bool mRouteCommand(int id, int notification = 0);
    // Offers the command to this window alone.
    bool mHandleCommand(int id, int notification = 0) { return OnCommand(id, notification); }

    // Where the table lies, for dialogs placed over it; windows that know
    // override it, the others ask their parent.
    virtual std::optional<TTableArea> mTableArea() const;

    // What happens to the window; called by the back-end.
    void mNativeGeometry(const TRect& windowRect, TSize clientSize);
    void mNativePaint(CCanvas& canvas) { OnPaint(canvas); }
    void mNativeTimer(int id) { OnTimer(id); }
    void mNativeClose() { OnClose(); }
    // The native window is gone (destroyed with its parent, for instance).
    void mNativeDestroyed();
    IWindowPeer* mPeer() const { return m_peer.get(); }
    // A token that expires with the window, for work posted to it.
    std::weak_ptr<void> mLifeToken() const { return m_life; }

    // What the user does with mouse and keyboard.
    virtual void OnLButtonDown(TPoint /*point*/, unsigned /*modifiers*/) {}
    virtual void OnLButtonUp(TPoint /*point*/, unsigned /*modifiers*/) {}
    virtual void OnLButtonDblClk(TPoint /*point*/, unsigned /*modifiers*/) {}
    virtual void OnRButtonDown(TPoint /*point*/, unsigned /*modifiers*/) {}
    // The pointer moved; when it leaves the window, to a point outside it.
    virtual void OnMouseMove(TPoint /*point*/, unsigned /*modifiers*/) {}
    // A key pressed while the window has the focus, before anything else
    // sees it; true when it was used up.
    virtual bool OnKeyDown(int /*key*/, unsigned /*modifiers*/) { return false; }
    // Files dropped on a window that accepts them (mAcceptFiles): their
    // full paths.
    virtual void OnDropFiles(const std::vector<std::string>& /*paths*/) {}

protected:
    // Shown maximised, or to be (a frame).
    virtual bool mShowsMaximised() const { return false; }
    virtual void OnPaint(CCanvas& /*canvas*/) {}
    virtual void OnSize(int /*cx*/, int /*cy*/) {}
    virtual void OnMove(int /*x*/, int /*y*/) {}
    virtual void OnTimer(int /*id*/) {}
    // The close box; by default the window is destroyed.
    virtual void OnClose() { mDestroyWindow(); }
    virtual void OnDestroy() {}
    // A command or a control's notification; true when handled.
    virtual bool OnCommand(int /*id*/, int /*notification*/) { return false; }

    // Gives the window its native side; the caption and rectangle are set
    // before.
    bool mCreatePeer(EWindowKind kind, CWindowBase* parent);
    void mSetRectQuietly(const TRect& rect) { m_rect = rect; m_clientSize = rect.mSize(); }

private:
    // Ends the children (with endChild), runs OnDestroy and lets go of the
    // native side.
    void mTearDown(void (CWindowBase::*endChild)());
    void mGeometryChanged(const TRect& oldRect, TSize oldClient);
    void mLinkParent(CWindowBase* parent);

    CWindowBase* m_parent;
    std::vector<CWindowBase*> m_children; // every window that names this one its parent
    EWindowKind m_kind = EWindowKind::Child;
    std::unique_ptr<IWindowPeer> m_peer;
    TRect m_rect;
    TSize m_clientSize;
    std::string m_caption;
    bool m_visible = false;
    ECursor m_cursor = ECursor::Arrow;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};
