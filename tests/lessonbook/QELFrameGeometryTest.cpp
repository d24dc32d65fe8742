#include "lessonbook/QELFrameGeometry.h"

#include "platform/SettingsStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(QELFrameGeometryTest, TheFrameKeepsFourToThreeAndAtLeast800By600)
{
    // On a wide screen the width is held to 1.34 times the work area's height.
    EXPECT_EQ(NQELFrame::mFrameSize(1900, {0, 0, 1920, 1040}), (TSize{1393, 1044}));
    EXPECT_EQ(NQELFrame::mFrameSize(640, {0, 0, 1024, 740}), (TSize{800, 600}));
    EXPECT_EQ(NQELFrame::mFrameSize(1000, {0, 0, 1280, 1000}), (TSize{1000, 750}));
    EXPECT_TRUE(NQELFrame::mShowsLargeToolBar(800));
    EXPECT_FALSE(NQELFrame::mShowsLargeToolBar(799));
}

TEST(QELFrameGeometryTest, ThePlacementFromTheSettings)
{
    test::CTempDir dir;
    CSettingsStore settings(dir / "QEL.ini");
    const TRect work{0, 0, 1920, 1040};
    // Nothing stored: 800 x 600 at the work area's corner, maximised.
    NQELFrame::TPlacement placement = NQELFrame::mPlacement(settings, work);
    EXPECT_EQ(placement.m_rect, (TRect{0, 0, 800, 600}));
    EXPECT_EQ(placement.m_showState, NQELFrame::kShowMaximised);
    // A stored minimised window opens maximised.
    settings.mWriteInt("Settings", "m_WinStatus", NQELFrame::kShowMinimised);
    EXPECT_EQ(NQELFrame::mPlacement(settings, work).m_showState, NQELFrame::kShowMaximised);
    // A position beyond the capped work area is pulled back to its edge.
    settings.mWriteInt("Settings", "m_WinPos.x", 5000);
    settings.mWriteInt("Settings", "m_WinStatus", NQELFrame::kShowNormal);
    placement = NQELFrame::mPlacement(settings, work);
    EXPECT_EQ(placement.m_rect->left, 1600);
    EXPECT_EQ(placement.m_showState, NQELFrame::kShowNormal);
    // Any -1 leaves the placement to the system.
    settings.mWriteInt("Settings", "m_WinPos.y", -1);
    placement = NQELFrame::mPlacement(settings, work);
    EXPECT_FALSE(placement.m_rect);
    EXPECT_EQ(placement.m_showState, NQELFrame::kShowNormal);

    ASSERT_TRUE(NQELFrame::mSavePlacement(settings, {110, 70, 910, 670}, {10, 20, 1920, 1040}, 1));
    placement = NQELFrame::mPlacement(settings, {10, 20, 1920, 1040});
    EXPECT_EQ(placement.m_rect, (TRect{110, 70, 910, 670}));
}

TEST(QELFrameGeometryTest, ThePaneLayoutAppliesOnlyWhatChanged)
{
    NQELFrame::CPaneLayout layout;
    NQELFrame::CPaneLayout::TApplied applied = layout.mApply(40, 60, 30, 70, false);
    EXPECT_FALSE(applied.m_columns);
    EXPECT_FALSE(applied.m_rows);
    applied = layout.mApply(40, 60, 30, 70, true);
    EXPECT_TRUE(applied.m_columns && applied.m_rows);
    applied = layout.mApply(40, 60, 0, 100, false);
    EXPECT_FALSE(applied.m_columns);
    EXPECT_TRUE(applied.m_rows);

    // 40 % of 1000 for the table; the text takes the whole right column.
    NQELFrame::TPaneRects panes = NQELFrame::mPaneRects(layout, 1000, 750, {990, 700});
    EXPECT_EQ(panes.m_table, (TRect{0, 0, 400, 700}));
    EXPECT_TRUE(panes.m_question.mIsEmpty());
    EXPECT_EQ(panes.m_text, (TRect{400, 0, 990, 700}));
    layout.mApply(0, 100, 30, 70, false);
    panes = NQELFrame::mPaneRects(layout, 1000, 750, {990, 700});
    EXPECT_TRUE(panes.m_table.mIsEmpty());
    EXPECT_EQ(panes.m_question, (TRect{0, 0, 990, 225}));
    EXPECT_EQ(panes.m_text, (TRect{0, 225, 990, 700}));
}

} // namespace
