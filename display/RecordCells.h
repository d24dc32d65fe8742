#pragma once

// What the auction and play record windows share: a cell of the record is
// the heading of its seat's column moved down by its row, and holds one
// line of text centred with, where there is one, the suit's symbol at its
// centre.

#include "platform/Geometry.h"
#include "platform/ui/Canvas.h"

#include <string>

class CDialogBase;

namespace NRecordCells {

// The heading of seat s is control 1002 + s; West is the leftmost column.
inline constexpr int kFirstHeadId = 1002;

// The cell of the seat in the row (0 the first) under its heading, for a
// font whose lines are h pixels high; empty when the window has no heading
// for the seat. The headings are controls firstHeadId + seat.
TRect mCell(const CDialogBase& window, int seat, int row, int h, int firstHeadId = kFirstHeadId);
// The text centred on one line in the cell, then the suit's symbol
// (pictures 143 to 146) at the cell's centre when the suit is 0 to 3.
void mDraw(CCanvas& canvas, const TRect& cell, const std::string& text, int suit);
// Paints the record's frame, white inside, and sets the canvas up for the
// cells: the interface font, black text on no background. The font's line
// height and average character width.
TTextMetrics mBegin(CCanvas& canvas, const CDialogBase& window, int frameId);

} // namespace NRecordCells
