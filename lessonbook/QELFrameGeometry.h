#pragma once

// The shape and placement of QEL's main window and the sizes of its three
// panes, apart from any window so they can be checked by themselves.
//
// The window keeps the shape 4:3 and is at least 800 x 600. The panes
// follow the four percentages of the page shown: the table pane takes
// col_1 percent of the frame's width on the left, the question pane row_1
// percent of the frame's height at the top of the right column, and the
// text pane the rest.

#include "platform/Geometry.h"

#include <optional>

class CSettingsStore;

namespace NQELFrame {

inline constexpr int kMinWidth = 800;
// From this frame height on the large toolbar shows.
inline constexpr int kLargeToolBarHeight = 800;

// The frame's outer size for a new client width on the work area: on a
// wide screen a client wider than 4:3 of the work area's height is cut to
// 1.34 times that height; the width is at least 800 and the height three
// quarters of it.
TSize mFrameSize(int clientWidth, const TRect& workArea);

bool mShowsLargeToolBar(int frameHeight);

// The show states as the settings keep them.
inline constexpr int kShowNormal = 1;
inline constexpr int kShowMinimised = 2;
inline constexpr int kShowMaximised = 3;

// Where the frame opens, from "Settings": m_WinSize.cx (800), m_WinSize.cy
// (600), m_WinPos.x and m_WinPos.y (0) and m_WinStatus (3, maximised; a
// stored 2 opens maximised too). When any of them, or the far edges, is
// -1 the system places the window (no rectangle) in its normal state. The
// position is an offset into the work area, held inside the work area
// capped at 1600 x 1200.
struct TPlacement {
    std::optional<TRect> m_rect;
    int m_showState = kShowNormal;
};
TPlacement mPlacement(const CSettingsStore& settings, const TRect& workArea);
// Writes the normal rectangle (as an offset into the work area) and the
// show state back; false when the settings could not be written.
bool mSavePlacement(CSettingsStore& settings, const TRect& normal, const TRect& workArea, int showState);

// The page layout's memory: the columns and the rows are applied only
// when they differ from those applied last, or when forced. The first
// call only remembers, unless forced.
class CPaneLayout {
public:
    struct TApplied {
        bool m_columns = false;
        bool m_rows = false;
    };
    TApplied mApply(int col1, int col2, int row1, int row2, bool force);

    int mCol1() const { return m_col1; }
    int mCol2() const { return m_col2; }
    int mRow1() const { return m_row1; }
    int mRow2() const { return m_row2; }

private:
    bool m_first = true;
    int m_col1 = 0;
    int m_col2 = 100;
    int m_row1 = 0;
    int m_row2 = 100;
};

// The three panes in a client area of that size, by the applied
// percentages of the frame's width and height. A pane of size 0 is
// collapsed (an empty rectangle); the last column and row take what
// remains of the client area.
struct TPaneRects {
    TRect m_table;
    TRect m_question;
    TRect m_text;
};
TPaneRects mPaneRects(const CPaneLayout& layout, int frameWidth, int frameHeight, TSize client);

} // namespace NQELFrame
