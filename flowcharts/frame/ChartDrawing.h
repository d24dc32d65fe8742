#pragma once

// The drawing of a chart for the flowchart browser, laid out from the same
// node table the engine walks, and the text file (<short name>.fv) the
// browser reads it from.
//
// Layout on a grid of cells: "RootNode" is box 0 at column 0, row 0. A
// decision's yes child lies directly below it (link direction 0, down); its
// no child lies on the same row, right of the whole yes subtree (direction
// 1, right), with pieces of line (entering and leaving to the right) on the
// cells between. A leaf is an end box; a link node is an end box that names
// the chart it continues in. A node that several decisions lead to is drawn
// under each of them: lines on a grid cannot merge or cross, and every walk
// of the table is then one path of the drawing, so a recorded answer path
// replays on it exactly.
//
// File layout (all counts on lines of their own):
//   two free lines; the introduction count and lines; the box-text count
//   and per text: line count, lines, commentary count, commentary, link
//   name (or an empty line); the box count and per box "text column row
//   table-row 0 yes no" (directions 0 down, 1 right, -1 none); the line
//   count and per piece "0 0 0 entry exit column row".

#include "flowcharts/frame/NodeTable.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct TChartDrawing {
    struct TText {
        std::vector<std::string> m_text;
        std::vector<std::string> m_commentary;
        std::string m_link;  // the chart the box continues in, or empty
    };
    struct TBox {
        int m_text = 0;      // index in m_texts
        int m_column = 0;
        int m_row = 0;
        int m_tableRow = 0;  // the node's row in the chart's node table
        int m_yes = -1;      // link directions: 0 down, 1 right, -1 none
        int m_no = -1;
    };
    struct TLine {
        int m_column = 0;
        int m_row = 0;
        int m_entry = 1;
        int m_exit = 1;
    };

    std::vector<std::string> m_introduction;
    std::vector<TText> m_texts;
    std::vector<TBox> m_boxes;  // box 0 is "RootNode"
    std::vector<TLine> m_lines;
};

// The title of a registered chart; empty when there is none of that name.
using TChartTitleOf = std::function<std::string(std::string_view shortName)>;

namespace NChartDrawing {

// The widest a box line or an introduction line is written.
constexpr std::size_t kBoxTextWidth = 30;
constexpr std::size_t kIntroductionWidth = 64;

// The text cut at blanks into lines of at most width characters; a word
// longer than that stands on a line of its own.
std::vector<std::string> WrapText(std::string_view text, std::size_t width);

// The boxes, lines and texts of the tree. The introduction is the title,
// the prose (paragraphs, wrapped) and one line per chart the tree continues
// in.
TChartDrawing LayOut(const CTreeView& tree, std::string_view title, const std::vector<std::string>& prose,
                     const TChartTitleOf& titleOf);

void Write(std::ostream& out, std::string_view shortName, const TChartDrawing& drawing);

// The introductions' source: "[<short name>]" opens a chart's section,
// lines after it are its prose, a blank line ends a paragraph, lines that
// start with '#' are comments. Each paragraph is one string of the result.
// Errors (text before the first section, a name given twice, an empty
// section) are appended to errors.
std::map<std::string, std::vector<std::string>> ReadIntroductions(std::istream& in, std::vector<std::string>& errors);

// Writes <folder>/<short name>.fv for every registered chart built on the
// frame, in list order, leaving a file whose content is unchanged alone.
// Every registered chart must have an introduction; a chart that is
// registered but not built on the frame is reported. Returns the errors
// (empty on success); warnings go to notes.
std::vector<std::string> WriteAll(const std::string& folder, const std::map<std::string, std::vector<std::string>>& introductions,
                                  std::vector<std::string>& notes);

} // namespace NChartDrawing
