/*
 * Holds a main window's menu, bars, accelerators and commands as data and tells the back-end's
 * peer when they change. User input comes in through mUserKey, mUserCommand or mPostUserCommand,
 * which ask mQueryCommand before running anything; mExecuteCommand skips that check. The view is
 * offered a command before the frame's own handler map. The view is held by plain pointer and
 * never deleted here, so whoever owns it must clear it with mSetView before it goes.
 */
#include "platform/ui/Frame.h"

#include <utility>

CFrameBase::CFrameBase() : CWindowBase(nullptr) {}

CFrameBase::~CFrameBase()
{
    // Done here, while the frame's members still exist and virtual calls still reach its
    // overrides.
    mDestroyWindow();
}

bool CFrameBase::mCreateFrame(const std::string& caption, const std::optional<TRect>& rect)
{
    mSetWindowText(caption);
    TRect placed = rect.value_or(TRect{});
    if (!rect && CUi::mHasBackend()) {
        const TRect work = CUi::mBackend().mWorkArea();
        // Three quarters of the work area from its top left corner: 1600 x 1000 gives 1200 x 750.
        placed = TRect::mFromSize(work.left, work.top, work.mWidth() * 3 / 4, work.mHeight() * 3 / 4);
    }
    mSetRectQuietly(placed);
    m_normalRect = placed;
    return mCreatePeer(EWindowKind::Frame, nullptr);
}

void CFrameBase::mSetMenu(std::vector<TMenuItem> menu)
{
    m_menu = std::move(menu);
    mFrameChanged();
}

void CFrameBase::mSetAccelerators(std::vector<TAccelerator> accelerators)
{
    m_accelerators = std::move(accelerators);
    mFrameChanged();
}

void CFrameBase::mSetToolBar(std::vector<TToolButton> buttons)
{
    m_toolBar = std::move(buttons);
    mFrameChanged();
}

void CFrameBase::mSetStatusPanes(std::vector<TStatusPane> panes)
{
    m_statusPanes = std::move(panes);
    // One empty text for each pane; the range checks on pane numbers rely on the sizes matching,
    // and earlier texts are lost.
    m_statusTexts.assign(m_statusPanes.size(), std::string());
    mFrameChanged();
}

void CFrameBase::mSetStatusText(int pane, const std::string& text)
{
    if (pane < 0 || pane >= static_cast<int>(m_statusTexts.size()))
        return;
    m_statusTexts[static_cast<std::size_t>(pane)] = text;
    if (mPeer() != nullptr)
        mPeer()->mStatusTextChanged(pane);
}

std::string CFrameBase::mStatusText(int pane) const
{
    if (pane < 0 || pane >= static_cast<int>(m_statusTexts.size()))
        return {};
    return m_statusTexts[static_cast<std::size_t>(pane)];
}

void CFrameBase::mSetView(CWindowBase* view)
{
    m_view = view;
    if (m_view != nullptr && m_view->mHasWindow())
        m_view->mMoveWindow(mClientRect());
}

void CFrameBase::mSetShowState(EShowState state)
{
    // Stored before the peer is told, so an OnSize that follows from the change sees the new state
    // and leaves m_normalRect alone when maximised.
    m_showState = state;
    mFrameChanged();
}

void CFrameBase::mShowBars(bool visible)
{
    if (m_barsVisible == visible)
        return;
    m_barsVisible = visible;
    mFrameChanged();
}

void CFrameBase::mNativeShowState(EShowState state)
{
    // Only recorded: the peer is the one reporting, so it is not notified back.
    m_showState = state;
}

void CFrameBase::mOnCommand(int id, std::function<void()> handler)
{
    m_commands[id] = std::move(handler);
}

void CFrameBase::mOnUpdateCommand(int id, std::function<void(CCmdUI&)> handler)
{
    m_updates[id] = std::move(handler);
}

TCommandState CFrameBase::mQueryCommand(int id)
{
    auto it = m_updates.find(id);
    if (it == m_updates.end()) {
        TCommandState state;
        // A view makes every command without an update handler enabled, even one that
        // mExecuteCommand then finds nobody to take.
        state.m_enabled = m_commands.count(id) != 0 || m_view != nullptr;
        return state;
    }
    CCmdUI ui(id);
    // Called through a copy, since the handler may replace its own entry in m_updates.
    auto handler = it->second;
    handler(ui);
    return ui.mState();
}

bool CFrameBase::mExecuteCommand(int id)
{
    return mRouteCommand(id, 0);
}

bool CFrameBase::OnCommand(int id, int notification)
{
    if (notification != 0)
        return false;
    if (m_view != nullptr && m_view->mHandleCommand(id, 0))
        return true;
    auto it = m_commands.find(id);
    if (it != m_commands.end()) {
        auto handler = it->second; // the handler may replace itself
        handler();
        return true;
    }
    return false;
}

bool CFrameBase::mUserCommand(int id)
{
    return mQueryCommand(id).m_enabled && mExecuteCommand(id);
}

void CFrameBase::mPostUserCommand(int id)
{
    // The frame may be destroyed before the posted work runs; the expired token then keeps it from
    // touching this.
    std::weak_ptr<void> life = mLifeToken();
    CUi::mBackend().mPost([this, life, id] {
        if (!life.expired() && mHasWindow())
            mUserCommand(id);
    });
}

bool CFrameBase::mUserKey(int key, unsigned modifiers, int keypadDigit)
{
    // A key taken in a window the command opens (a nested loop) is over
    // before this one's digit is needed again.
    const int outer = std::exchange(m_keypadDigit, keypadDigit);
    const bool taken = PreTranslateKey(key, modifiers);
    m_keypadDigit = outer;
    if (taken)
        return true;
    for (const auto& a : m_accelerators)
        if (a.m_key == key && a.m_modifiers == modifiers) {
            // The key counts as used even when the command is disabled, so it does not fall
            // through to the view.
            mUserCommand(a.m_command);
            return true;
        }
    return m_view != nullptr && m_view->OnKeyDown(key, modifiers);
}

void CFrameBase::OnSize(int cx, int cy)
{
    if (m_showState == EShowState::Normal)
        m_normalRect = mWindowRect();
    if (m_view != nullptr && m_view->mHasWindow())
        m_view->mMoveWindow({0, 0, cx, cy});
}

void CFrameBase::OnMove(int, int)
{
    if (m_showState == EShowState::Normal)
        m_normalRect = mWindowRect();
}

void CFrameBase::mFrameChanged()
{
    if (mPeer() != nullptr)
        mPeer()->mFrameChanged();
}
