/*
 * Draws every registered chart as a text file of boxes on a grid. WriteAll drives the work: for
 * each chart it takes the node table and the prose that ReadIntroductions parsed, has LayOut build
 * the drawing in memory, and has Write turn that into text. LayOut first makes one text per
 * reachable node, then lets CLayout place the boxes, which refer to those texts by index. Problems
 * with single charts or sections are collected as strings, so one bad chart does not stop the
 * others.
 */
#include "flowcharts/frame/ChartDrawing.h"

#include "bidding/ComputeChart.h"
#include "flowcharts/frame/ChartHalves.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace NChartDrawing {

namespace {

// More boxes than any chart draws: a table whose shared nodes multiply
// beyond this is refused rather than written as a file nobody can browse.
constexpr std::int64_t kMaxBoxes = 100000;

// Works in two passes: widths are summed from the end boxes upwards, then positions are handed out
// from the root downwards. A node with several parents is placed once for each path that reaches
// it, so it yields several boxes that share one text.
class CLayout {
public:
    CLayout(const CTreeView& tree, TChartDrawing& drawing) : m_tree(tree), m_drawing(drawing)
    {
        m_width.assign(static_cast<std::size_t>(tree.mSize()), 0);
    }

    // The columns the subtree of the row takes: one for an end box, the yes
    // and the no side together for a decision. Computed once per row.
    std::int64_t mWidth(int row)
    {
        std::int64_t& width = m_width[static_cast<std::size_t>(row)];
        // A width of 0 means not computed yet, since a finished width is at least 1. The reference
        // outlives the recursive calls because the vector keeps its size after construction.
        if (width == 0) {
            const TNodeInfo& node = m_tree.mNodes()[row];
            // Each side has already passed the limit below on its own, so the sum stays within
            // 200000. The limit also keeps every width small enough for the cast to int in mPlace.
            width = node.m_kind == ENodeKind::kDecision ? mWidth(node.m_yes) + mWidth(node.m_no) : 1;
            if (width > kMaxBoxes)
                throw std::out_of_range("NChartDrawing::LayOut(): the drawing is too big");
        }
        return width;
    }

    // The yes side goes one row down in the same column; the no side stays on the row, to the
    // right of all columns the yes side takes. Example: the root's yes child is a decision with
    // two end boxes, its no child an end box. The root stands at column 0, row 0, the yes child at
    // 0, 1 with its own children at 0, 2 and 1, 1. The yes side is 2 wide, so the root's no child
    // lands at 2, 0, and a line piece fills the gap at 1, 0.
    void mPlace(int row, int column, int gridRow, const std::vector<int>& textOfRow)
    {
        const TNodeInfo& node = m_tree.mNodes()[row];
        TChartDrawing::TBox box;
        box.m_text = textOfRow[static_cast<std::size_t>(row)];
        box.m_column = column;
        box.m_row = gridRow;
        box.m_tableRow = row;
        if (node.m_kind == ENodeKind::kDecision) {
            box.m_yes = 0;
            box.m_no = 1;
        }
        m_drawing.m_boxes.push_back(box);
        // An end box or a link has no children to place, and the yes and no rows are read for
        // decisions alone.
        if (node.m_kind != ENodeKind::kDecision)
            return;
        mPlace(node.m_yes, column, gridRow + 1, textOfRow);
        const int noColumn = column + static_cast<int>(mWidth(node.m_yes));
        for (int c = column + 1; c < noColumn; ++c)
            m_drawing.m_lines.push_back({c, gridRow, 1, 1});
        mPlace(node.m_no, noColumn, gridRow, textOfRow);
    }

private:
    const CTreeView& m_tree;
    TChartDrawing& m_drawing;
    std::vector<std::int64_t> m_width;
};

// Falls back on the target's short name when the lookup gives an empty title, as WriteAll's lookup
// does for a chart that is not registered.
std::string LinkedTitle(const TNodeInfo& node, const TChartTitleOf& titleOf)
{
    const std::string title = titleOf(node.m_linkTarget);
    return title.empty() ? std::string(node.m_linkTarget) : title;
}

} // namespace

// Fills each line with as many words as fit. Runs of spaces shrink to one, and a word longer than
// the width is kept whole on a line of its own.
std::vector<std::string> WrapText(std::string_view text, std::size_t width)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // The 1 counts the joining space. With width 7, "one two three" gives "one two" (3 + 1 + 3
        // = 7 still fits) and then "three".
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty())
            line += ' ';
        line += word;
        at = end;
    }
    // Empty or blank text still yields one empty line, so callers always get at least one.
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

TChartDrawing LayOut(const CTreeView& tree, std::string_view title, const std::vector<std::string>& prose,
                     const TChartTitleOf& titleOf)
{
    TChartDrawing drawing;
    const auto nodes = tree.mNodes();

    // One box text per node a walk can reach, in the order of the walk.
    std::vector<int> textOfRow(nodes.size(), -1);
    // Link titles in the order the walk first meets them, each listed once even when several boxes
    // lead to the same chart.
    std::vector<std::string> continuesIn;
    for (int row : tree.mReachable()) {
        const TNodeInfo& node = nodes[row];
        TChartDrawing::TText text;
        text.m_text = WrapText(node.m_text.empty() ? node.m_name : node.m_text, kBoxTextWidth);
        // The commentary reads the box's question or text; the node's name
        // is the program's own and stays out of it.
        if (!node.m_text.empty())
            text.m_commentary.emplace_back(node.m_text);
        switch (node.m_kind) {
        case ENodeKind::kDecision:
            text.m_commentary.push_back("Yes: " + std::string(nodes[node.m_yes].m_text));
            text.m_commentary.push_back("No: " + std::string(nodes[node.m_no].m_text));
            break;
        case ENodeKind::kLink: {
            const std::string linked = LinkedTitle(node, titleOf);
            text.m_commentary.push_back("Continues in: " + linked);
            text.m_link = node.m_linkTarget;
            if (std::find(continuesIn.begin(), continuesIn.end(), linked) == continuesIn.end())
                continuesIn.push_back(linked);
            break;
        }
        case ENodeKind::kLeaf:
            break;
        }
        // Rows the walk does not reach keep -1; mPlace follows the same yes and no links from the
        // root and so does not meet them.
        textOfRow[static_cast<std::size_t>(row)] = static_cast<int>(drawing.m_texts.size());
        drawing.m_texts.push_back(std::move(text));
    }

    CLayout layout(tree, drawing);
    // Computing the root's width first refuses an oversized chart before any box is added; mPlace
    // alone would place the yes side before asking how wide it is.
    layout.mWidth(tree.mRootRow());
    layout.mPlace(tree.mRootRow(), 0, 0, textOfRow);

    drawing.m_introduction.emplace_back(title);
    for (const std::string& paragraph : prose) {
        drawing.m_introduction.emplace_back();
        for (std::string& line : WrapText(paragraph, kIntroductionWidth))
            drawing.m_introduction.push_back(std::move(line));
    }
    if (!continuesIn.empty()) {
        drawing.m_introduction.emplace_back();
        for (const std::string& linked : continuesIn)
            drawing.m_introduction.push_back("Continues in: " + linked);
    }
    return drawing;
}

// The format is read by counts: each block starts with its number of entries, and each string
// takes exactly one line. A line break inside a title or text would shift everything after it.
void Write(std::ostream& out, std::string_view shortName, const TChartDrawing& drawing)
{
    out << "Flowchart " << shortName << '\n';
    out << "Drawn from the chart's node table\n";
    out << drawing.m_introduction.size() << '\n';
    for (const std::string& line : drawing.m_introduction)
        out << line << '\n';
    out << drawing.m_texts.size() << '\n';
    for (const TChartDrawing::TText& text : drawing.m_texts) {
        out << text.m_text.size() << '\n';
        for (const std::string& line : text.m_text)
            out << line << '\n';
        out << text.m_commentary.size() << '\n';
        for (const std::string& line : text.m_commentary)
            out << line << '\n';
        // Written for every text, as an empty line where the box is no link, so that all text
        // records have the same shape.
        out << text.m_link << '\n';
    }
    out << drawing.m_boxes.size() << '\n';
    for (const TChartDrawing::TBox& box : drawing.m_boxes)
        out << box.m_text << ' ' << box.m_column << ' ' << box.m_row << ' ' << box.m_tableRow << " 0 " << box.m_yes
            << ' ' << box.m_no << '\n';
    out << drawing.m_lines.size() << '\n';
    for (const TChartDrawing::TLine& line : drawing.m_lines)
        out << "0 0 0 " << line.m_entry << ' ' << line.m_exit << ' ' << line.m_column << ' ' << line.m_row << '\n';
}

// Sections start with a [name] line; blank lines separate paragraphs, and consecutive lines join
// into one with a single space. Errors carry the line number where there is one, and reading goes
// on after them.
std::map<std::string, std::vector<std::string>> ReadIntroductions(std::istream& in, std::vector<std::string>& errors)
{
    std::map<std::string, std::vector<std::string>> introductions;
    std::vector<std::string>* section = nullptr;
    std::string sectionName;
    bool paragraphOpen = false;
    std::string line;
    int number = 0;
    auto closeSection = [&] {
        if (section != nullptr && section->empty())
            errors.push_back("introduction of " + sectionName + " is empty");
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        // Skipped before the blank-line test, so a # line in the middle of a paragraph does not
        // split it.
        if (first != std::string::npos && line[first] == '#')
            continue;
        if (first == std::string::npos) {
            paragraphOpen = false;
            continue;
        }
        if (line[first] == '[') {
            const std::size_t close = line.find(']', first);
            // Must run before sectionName changes, because its message names the section that just
            // ended. The call after the loop does the same for the last one.
            closeSection();
            sectionName = line.substr(first + 1, close == std::string::npos ? std::string::npos : close - first - 1);
            if (close == std::string::npos || sectionName.empty()) {
                errors.push_back("line " + std::to_string(number) + ": a section name in [ ] expected");
                section = nullptr;
                continue;
            }
            if (introductions.contains(sectionName))
                errors.push_back("line " + std::to_string(number) + ": " + sectionName + " has two introductions");
            // Map elements do not move when others are inserted, so the pointer stays good. A
            // repeated name is reported and its later text replaces the earlier.
            section = &introductions[sectionName];
            section->clear();
            paragraphOpen = false;
            continue;
        }
        if (section == nullptr) {
            errors.push_back("line " + std::to_string(number) + ": text outside a chart's section");
            continue;
        }
        const std::string text = line.substr(first);
        if (paragraphOpen)
            section->back() += ' ' + text;
        else
            section->push_back(text);
        paragraphOpen = true;
    }
    closeSection();
    return introductions;
}

// Returns the errors; an introduction for an unregistered chart goes to the notes instead. A chart
// that fails is skipped and its existing file is left alone.
std::vector<std::string> WriteAll(const std::string& folder, const std::map<std::string, std::vector<std::string>>& introductions,
                                  std::vector<std::string>& notes)
{
    std::vector<std::string> errors;
    const auto charts = CComputeChart::mListCharts();
    const TChartTitleOf titleOf = [](std::string_view shortName) {
        const CComputeChart* chart = CComputeChart::mFindChart(shortName);
        return chart != nullptr ? chart->mGetTitle() : std::string();
    };
    for (const auto& [name, prose] : introductions) {
        if (CComputeChart::mFindChart(name) == nullptr)
            notes.push_back("introduction of " + name + ", which is not registered (yet)");
    }
    for (const auto& [shortName, title] : charts) {
        const CTreeView* tree = FindChartTree(shortName);
        if (tree == nullptr) {
            errors.push_back(shortName + " is registered but has no node table to draw");
            continue;
        }
        const auto prose = introductions.find(shortName);
        if (prose == introductions.end()) {
            errors.push_back(shortName + " has no introduction");
            continue;
        }
        // The whole text is built in memory first, so an exception from LayOut leaves no partial
        // file behind.
        std::ostringstream text;
        try {
            Write(text, shortName, LayOut(*tree, title, prose->second, titleOf));
        } catch (const std::exception& e) {
            errors.push_back(shortName + ": " + e.what());
            continue;
        }
        const std::string path = folder + "/" + shortName + ".fv";
        {
            // A drawing that has not changed is not rewritten, which keeps its file time. Binary
            // mode on both sides makes this a byte-for-byte comparison.
            std::ifstream old(path, std::ios::binary);
            if (old) {
                std::ostringstream content;
                content << old.rdbuf();
                if (content.str() == text.str())
                    continue;
            }
        }
        // Writing under a second name means that a failed write, on a full disk for instance, does
        // not damage the old drawing.
        const std::string temporary = path + ".new";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << text.str();
            // Closing flushes the buffer, so the test below also catches errors that appear only
            // at that point.
            out.close();
            if (!out) {
                errors.push_back("cannot write " + temporary);
                continue;
            }
        }
        if (std::rename(temporary.c_str(), path.c_str()) != 0)
            errors.push_back("cannot rename " + temporary + " to " + path);
    }
    return errors;
}

} // namespace NChartDrawing
