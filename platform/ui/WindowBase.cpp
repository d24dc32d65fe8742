/*
 * Holds a window's state (rectangle, caption, visibility, parent and children) apart from its
 * native peer, and keeps the two in step. Most setters store the value and pass it on only when a
 * peer exists, so an object can be set up before its window and outlive it. mCreatePeer makes the
 * peer through the back-end, and mTearDown ends it after those of the children. Geometry arrives
 * from the program through mMoveWindow and from the native side through mNativeGeometry, and both
 * report changes through mGeometryChanged. Commands climb the parent links until a window takes
 * them.
 */
#include "platform/ui/WindowBase.h"

#include <algorithm>

CWindowBase::CWindowBase(CWindowBase* parent) : m_parent(nullptr)
{
    mLinkParent(parent);
}

CWindowBase::~CWindowBase()
{
    // Virtual calls no longer reach derived classes here, so a class that needs its own overrides
    // during the teardown calls mDestroyWindow in its own destructor.
    mDestroyWindow();
    mLinkParent(nullptr);
    // Children are not owned and may live on, so they must not keep a pointer to this window.
    for (CWindowBase* child : m_children)
        child->m_parent = nullptr;
    // Needed although mDestroyWindow does the same, since that returns early when there is no
    // peer.
    if (CUi::mMainWindow() == this)
        CUi::mSetMainWindow(nullptr);
}

void CWindowBase::mLinkParent(CWindowBase* parent)
{
    if (parent == m_parent)
        return;
    if (m_parent != nullptr) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_parent = parent;
    if (m_parent != nullptr)
        m_parent->m_children.push_back(this);
}

bool CWindowBase::mCreateChild(CWindowBase& parent, const TRect& rect)
{
    mSetRectQuietly(rect);
    m_visible = true;
    return mCreatePeer(EWindowKind::Child, &parent);
}

bool CWindowBase::mCreatePopup(CWindowBase* owner, const TRect& rect, const std::string& caption)
{
    m_caption = caption;
    mSetRectQuietly(rect);
    m_visible = true;
    return mCreatePeer(EWindowKind::Popup, owner);
}

bool CWindowBase::mCreatePeer(EWindowKind kind, CWindowBase* parent)
{
    // One peer at a time: a second creation fails and leaves kind and parent as they were.
    if (m_peer)
        return false;
    m_kind = kind;
    // Kind and parent are set before the back-end is called, so anything it asks of this window
    // while making the peer finds them in place.
    mLinkParent(parent);
    m_peer = CUi::mBackend().mCreatePeer(*this, {kind, parent});
    return m_peer != nullptr;
}

void CWindowBase::mDestroyWindow()
{
    if (!m_peer)
        return;
    // Children end by the same method as this window, so that each of them takes the same path.
    mTearDown(&CWindowBase::mDestroyWindow);
    if (CUi::mMainWindow() == this) {
        CUi::mSetMainWindow(nullptr);
        // Destroying the main window ends the program's run with code 0. The main window is
        // cleared first, so mMainWindow no longer gives this one during mQuit.
        if (CUi::mHasBackend())
            CUi::mBackend().mQuit(0);
    }
}

void CWindowBase::mNativeDestroyed()
{
    // Tears down without the quit that mDestroyWindow asks for. When the peer is already gone or
    // going, nothing is left to do.
    if (m_peer)
        mTearDown(&CWindowBase::mNativeDestroyed);
}

void CWindowBase::mTearDown(void (CWindowBase::*endChild)())
{
    // A copy is walked, because a child's OnDestroy may link or unlink windows and so change
    // m_children.
    for (CWindowBase* child : std::vector<CWindowBase*>(m_children))
        (child->*endChild)();
    // The children's windows are gone by now but the peer still exists, so OnDestroy can still use
    // it, for instance to stop timers.
    OnDestroy();
    // Moved out before it is destroyed: if the peer calls back into mDestroyWindow or
    // mNativeDestroyed meanwhile, m_peer is empty and they return at once.
    auto peer = std::move(m_peer);
    m_visible = false;
    peer.reset();
}

void CWindowBase::mSetCursor(ECursor cursor)
{
    m_cursor = cursor;
    if (m_peer)
        m_peer->mSetCursor(cursor);
}

CWindowBase& CWindowBase::mTopLevel()
{
    CWindowBase* w = this;
    // Kinds that sit inside another window lead up to their parent; any other kind is its own top
    // level. Without a parent the search ends at the window itself.
    while (w->m_kind == EWindowKind::Child || w->m_kind == EWindowKind::Page || w->m_kind == EWindowKind::Form) {
        if (w->m_parent == nullptr)
            break;
        w = w->m_parent;
    }
    return *w;
}

void CWindowBase::mMoveWindow(const TRect& rect)
{
    const TRect oldRect = m_rect;
    const TSize oldClient = m_clientSize;
    m_rect = rect;
    // The border is taken to keep its size, so the client area changes by as much as the window:
    // with 200 outside and 184 inside, a new width of 260 gives 244. It never goes below 0.
    m_clientSize.cx = std::max(0, oldClient.cx + rect.mWidth() - oldRect.mWidth());
    m_clientSize.cy = std::max(0, oldClient.cy + rect.mHeight() - oldRect.mHeight());
    if (m_peer)
        m_peer->mSetRect(rect);
    mGeometryChanged(oldRect, oldClient);
}

void CWindowBase::mSetPosition(int x, int y)
{
    mMoveWindow(m_rect.mMovedTo(x, y));
}

TPoint CUi::mCentredIn(const TRect& around, TSize size, const TRect& workArea)
{
    // With a work area of 0 to 1000, a window 400 wide centred around 800 to 1000 starts at 700,
    // is pulled back to 600 and so ends at the edge.
    const int x = around.left + (around.mWidth() - size.cx) / 2;
    const int y = around.top + (around.mHeight() - size.cy) / 2;
    // The top-left corner last, so that it stays on the screen.
    return {std::max(workArea.left, std::min(x, workArea.right - size.cx)),
            std::max(workArea.top, std::min(y, workArea.bottom - size.cy))};
}

TPoint CWindowBase::mCentredOver(CWindowBase* owner, TSize size)
{
    if (!CUi::mHasBackend())
        return {};
    const TRect work = CUi::mBackend().mWorkArea();
    // Without an owner the main window serves, and without that the work area.
    if (owner == nullptr)
        owner = CUi::mMainWindow();
    return CUi::mCentredIn(owner != nullptr ? owner->mCentringArea() : work, size, work);
}

void CWindowBase::mCenterWindow()
{
    if (m_kind == EWindowKind::Child) {
        if (m_parent == nullptr)
            return;
        // A child's rectangle is in its parent's client coordinates, so the work area plays no
        // part here.
        const TRect around = m_parent->mClientRect();
        mSetPosition(around.left + (around.mWidth() - m_rect.mWidth()) / 2,
                     around.top + (around.mHeight() - m_rect.mHeight()) / 2);
        return;
    }
    if (!CUi::mHasBackend())
        return;
    // The main window itself centres on the work area.
    const TPoint at = m_parent == nullptr && CUi::mMainWindow() == this
                          ? CUi::mCentredIn(CUi::mBackend().mWorkArea(), m_rect.mSize(), CUi::mBackend().mWorkArea())
                          : mCentredOver(m_parent, m_rect.mSize());
    mSetPosition(at.x, at.y);
}

TRect CWindowBase::mCentringArea()
{
    // For an owner that is a control or a page, the whole top-level window is the area, not the
    // small control.
    CWindowBase& top = mTopLevel();
    if (top.mShowsMaximised() && CUi::mHasBackend())
        return CUi::mBackend().mWorkArea();
    return top.mWindowRect();
}

TPoint CWindowBase::mClientToScreen(TPoint point) const
{
    if (m_peer)
        if (const std::optional<TPoint> origin = m_peer->mClientOrigin())
            return {origin->x + point.x, origin->y + point.y};
    // Without an origin from the peer, the stored rectangles are added up: point (1, 2) in a child
    // at (10, 20) of a top-level window at (100, 50) gives (111, 72). Only a child's rectangle is
    // relative to its parent, so the climb stops at other kinds.
    const TPoint inParent{m_rect.left + point.x, m_rect.top + point.y};
    if (m_kind == EWindowKind::Child && m_parent != nullptr)
        return m_parent->mClientToScreen(inParent);
    return inParent;
}

TRect CWindowBase::mClientToScreen(const TRect& rect) const
{
    const TPoint topLeft = mClientToScreen(TPoint{rect.left, rect.top});
    return TRect::mFromSize(topLeft.x, topLeft.y, rect.mWidth(), rect.mHeight());
}

void CWindowBase::mShowWindow(bool visible)
{
    m_visible = visible;
    if (m_peer)
        m_peer->mShow(visible);
}

void CWindowBase::mShowWithoutFocus()
{
    m_visible = true;
    if (m_peer)
        m_peer->mShowWithoutFocus();
}

void CWindowBase::mBringToFront()
{
    if (m_peer)
        m_peer->mBringToFront();
}

void CWindowBase::mTakeForeground()
{
    if (m_peer)
        m_peer->mTakeForeground();
}

void CWindowBase::mSetFocus()
{
    if (m_peer)
        m_peer->mTakeFocus();
}

void CWindowBase::mAcceptFiles()
{
    if (m_peer)
        m_peer->mAcceptFiles();
}

void CWindowBase::mSetWindowText(const std::string& caption)
{
    // Kept without a peer too, which lets CPropertySheetBase set its caption in the constructor.
    m_caption = caption;
    if (m_peer)
        m_peer->mSetCaption(caption);
}

void CWindowBase::mInvalidate(const std::optional<TRect>& rect)
{
    if (m_peer)
        m_peer->mInvalidate(rect);
}

void CWindowBase::mUpdateWindow()
{
    if (m_peer)
        m_peer->mUpdate();
}

bool CWindowBase::mSetTimer(int id, int milliseconds)
{
    // Intervals below 1 are raised to 1 millisecond; without a window there is no timer and the
    // answer is false.
    return m_peer && m_peer->mSetTimer(id, std::max(milliseconds, 1));
}

void CWindowBase::mKillTimer(int id)
{
    if (m_peer)
        m_peer->mKillTimer(id);
}

void CWindowBase::mPostCommand(int id)
{
    // The object may be deleted before the posted call runs. The weak pointer tells so without
    // touching it, hence the test of life before mHasWindow; a command for a window closed
    // meanwhile is dropped.
    std::weak_ptr<int> life = m_life;
    CUi::mBackend().mPost([life, this, id] {
        if (!life.expired() && mHasWindow())
            mRouteCommand(id, 0);
    });
}

bool CWindowBase::mRouteCommand(int id, int notification)
{
    // The window itself is asked first, then each parent or owner in turn; the first that returns
    // true ends the search.
    for (CWindowBase* w = this; w != nullptr; w = w->m_parent)
        if (w->OnCommand(id, notification))
            return true;
    return false;
}

std::optional<TTableArea> CWindowBase::mTableArea() const
{
    // The question climbs the parent links and ends with no area at a window without a parent.
    return m_parent != nullptr ? m_parent->mTableArea() : std::nullopt;
}

void CWindowBase::mNativeGeometry(const TRect& windowRect, TSize clientSize)
{
    const TRect oldRect = m_rect;
    const TSize oldClient = m_clientSize;
    m_rect = windowRect;
    m_clientSize = clientSize;
    mGeometryChanged(oldRect, oldClient);
}

void CWindowBase::mGeometryChanged(const TRect& oldRect, TSize oldClient)
{
    // The members already hold the new values when the handlers run. A pure move calls only
    // OnMove, and a report that changes nothing calls neither.
    if (oldRect.mTopLeft() != m_rect.mTopLeft())
        OnMove(m_rect.left, m_rect.top);
    if (oldClient != m_clientSize)
        OnSize(m_clientSize.cx, m_clientSize.cy);
}
