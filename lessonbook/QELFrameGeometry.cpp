/*
 * Works out the main window's size, its stored placement and the pane rectangles from plain
 * numbers. The position is written as an offset from the work area and has the work area's corner
 * added again when read. Page percentages go through CPaneLayout, which reports what has to be
 * applied; mPaneRects uses the values remembered there, so mApply has to come first.
 */
#include "lessonbook/QELFrameGeometry.h"

#include "lessonbook/NTRange.h"
#include "platform/SettingsStore.h"

#include <algorithm>

namespace {

constexpr int kMaxWorkWidth = 1600;
constexpr int kMaxWorkHeight = 1200;

} // namespace

TSize NQELFrame::mFrameSize(int clientWidth, const TRect& workArea)
{
    int width = clientWidth;
    const int workWidth = workArea.mWidth();
    const int workHeight = workArea.mHeight();
    // The height test guards the division. On a 1920 x 1080 work area a client width of 1800 is
    // more than 1.3333 * 1080, so it becomes 1447, with a height of 1085.
    if (workHeight > 0 && static_cast<double>(workWidth) / workHeight > 1.35 && width > 1.3333 * workHeight)
        width = static_cast<int>(workHeight * 1.34);
    width = std::max(width, kMinWidth);
    return {width, 3 * width / 4};
}

bool NQELFrame::mShowsLargeToolBar(int frameHeight)
{
    return frameHeight >= kLargeToolBarHeight;
}

NQELFrame::TPlacement NQELFrame::mPlacement(const CSettingsStore& settings, const TRect& workArea)
{
    const int cx = settings.mGetInt(kSettingsSection, "m_WinSize.cx", 800);
    const int cy = settings.mGetInt(kSettingsSection, "m_WinSize.cy", 600);
    const int x = settings.mGetInt(kSettingsSection, "m_WinPos.x", 0);
    const int y = settings.mGetInt(kSettingsSection, "m_WinPos.y", 0);
    int status = settings.mGetInt(kSettingsSection, "m_WinStatus", kShowMaximised);
    if (status == kShowMinimised)
        status = kShowMaximised;
    TPlacement placement;
    // The far edges count too: y = -601 with cy = 600 gives -1. The stored show state is then
    // ignored.
    if (status == -1 || y == -1 || x == -1 || y + cy == -1 || x + cx == -1)
        return placement;
    placement.m_showState = status;
    const int width = std::min(workArea.mWidth(), kMaxWorkWidth);
    const int height = std::min(workArea.mHeight(), kMaxWorkHeight);
    // With a 1920 pixel wide work area starting at 0, an offset of 2000 becomes 1600. The stored
    // size is not limited.
    const int left = std::min(workArea.left + x, width);
    const int top = std::min(workArea.top + y, height);
    placement.m_rect = TRect::mFromSize(left, top, cx, cy);
    return placement;
}

bool NQELFrame::mSavePlacement(CSettingsStore& settings, const TRect& normal, const TRect& workArea, int showState)
{
    // The batch is opened before the first write; the commit's result stands for all five values.
    settings.mBeginBatch();
    settings.mWriteInt(kSettingsSection, "m_WinSize.cx", normal.mWidth());
    settings.mWriteInt(kSettingsSection, "m_WinSize.cy", normal.mHeight());
    settings.mWriteInt(kSettingsSection, "m_WinPos.x", normal.left - workArea.left);
    settings.mWriteInt(kSettingsSection, "m_WinPos.y", normal.top - workArea.top);
    settings.mWriteInt(kSettingsSection, "m_WinStatus", showState);
    return settings.mCommitBatch();
}

NQELFrame::CPaneLayout::TApplied NQELFrame::CPaneLayout::mApply(int col1, int col2, int row1, int row2, bool force)
{
    TApplied applied;
    if (m_first) {
        // The first page's percentages are remembered; the first resize
        // applies them.
        m_first = false;
        m_col1 = col1;
        m_col2 = col2;
        m_row1 = row1;
        m_row2 = row2;
        // Unforced, the values count as known from now on, so the same percentages report no
        // change until a call is forced.
        applied.m_columns = applied.m_rows = force;
        return applied;
    }
    applied.m_columns = force || col1 != m_col1 || col2 != m_col2;
    applied.m_rows = force || row1 != m_row1 || row2 != m_row2;
    if (applied.m_columns) {
        m_col1 = col1;
        m_col2 = col2;
    }
    if (applied.m_rows) {
        m_row1 = row1;
        m_row2 = row2;
    }
    return applied;
}

NQELFrame::TPaneRects NQELFrame::mPaneRects(const CPaneLayout& layout, int frameWidth, int frameHeight, TSize client)
{
    TPaneRects panes;
    // The percentages refer to the frame, the limits to the client, whose size must not be
    // negative for std::clamp. With an 800 wide frame, a 790 wide client and columns 60 and 40,
    // the table gets 480 and the right column's 320 is cut to 310.
    const int tableWidth = std::clamp(layout.mCol1() * frameWidth / 100, 0, client.cx);
    const int rightWidth = std::max(0, std::min(layout.mCol2() * frameWidth / 100, client.cx - tableWidth));
    const int questionHeight = std::clamp(layout.mRow1() * frameHeight / 100, 0, client.cy);
    const int textHeight = std::max(0, std::min(layout.mRow2() * frameHeight / 100, client.cy - questionHeight));
    // The last column and row take what remains.
    const int right = rightWidth > 0 ? client.cx : tableWidth;
    if (tableWidth > 0)
        panes.m_table = {0, 0, rightWidth > 0 ? tableWidth : client.cx, client.cy};
    if (rightWidth > 0) {
        if (questionHeight > 0)
            panes.m_question = {tableWidth, 0, right, textHeight > 0 ? questionHeight : client.cy};
        if (textHeight > 0)
            panes.m_text = {tableWidth, questionHeight, right, client.cy};
    }
    return panes;
}
