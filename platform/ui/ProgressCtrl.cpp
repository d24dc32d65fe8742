/*
 * Keeps a position within a range and paints it as a bar filled from the left. Position changes go
 * through mSetPos, which clamps them and repaints at once if there is a window, except the reset
 * in mCreate, which comes before the window exists.
 */
#include "platform/ui/ProgressCtrl.h"

#include <algorithm>

namespace {

const TColor kFrame = mRGB(128, 128, 128);
const TColor kTrough = mRGB(240, 240, 240);
const TColor kBar = mRGB(0, 102, 204);

} // namespace

CProgressCtrl::~CProgressCtrl()
{
    // Done here, while OnPaint still reaches this class; in the base destructor it no longer
    // would.
    mDestroyWindow();
}

bool CProgressCtrl::mCreate(CWindowBase& parent, const TRect& rect, int id)
{
    m_id = id;
    m_pos = m_lower;
    if (!mCreateChild(parent, rect))
        return false;
    mShowWindow(true);
    return true;
}

void CProgressCtrl::mSetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = std::max(lower, upper);
    mSetPos(m_pos);
}

void CProgressCtrl::mSetPos(int position)
{
    const int clamped = std::clamp(position, m_lower, m_upper);
    if (clamped == m_pos)
        return;
    m_pos = clamped;
    if (mHasWindow()) {
        mInvalidate();
        mUpdateWindow();
    }
}

int CProgressCtrl::mStepIt()
{
    const int before = m_pos;
    int next = m_pos + m_step;
    // The overshoot carries over: in 0 to 100 with step 10, 95 gives 105 and then 5, while 90
    // stops at 100 first.
    if (next > m_upper)
        next = m_lower + (next - m_upper);
    mSetPos(next);
    return before;
}

void CProgressCtrl::OnPaint(CCanvas& canvas)
{
    const TSize size = canvas.mSize();
    const TRect all{0, 0, size.cx, size.cy};
    canvas.mFillRect(all, kTrough);
    canvas.mFrameRect(all, kFrame);
    const int span = m_upper - m_lower;
    if (span <= 0 || size.cx <= 4 || size.cy <= 4)
        return;
    const int inner = size.cx - 4;
    // The product is taken in 64 bits so that a large range cannot overflow it. With 200 pixels
    // inside the 2-pixel margins and position 25 of 0 to 100, 50 are filled.
    const int filled = static_cast<int>(static_cast<long long>(inner) * (m_pos - m_lower) / span);
    if (filled > 0)
        canvas.mFillRect({2, 2, 2 + filled, size.cy - 2}, kBar);
}
