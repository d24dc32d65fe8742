/*
 * Reads flowcharts from drawing files, checks them, lays them out on a grid and moves a current
 * position over them. Each chart starts as a one-box placeholder and is replaced when it is first
 * asked for and its file proves well formed, so there is a start box to stand on even after a
 * failed read. mSetStartLocation or mStartNewPath picks the chart; the answers, mMove and
 * mStepAlongPath then change the position, which is a column, a row and a node index that must
 * agree. A path of answers is replayed to mark the nodes it passes, and what is left of it carries
 * over into a linked chart. The last part puts a partnership's notrump ranges into marked texts.
 */
#include "practice/FlowchartScreen.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

const char* const kNotRead = "Flowchart not read";
const char* const kNotReadCommentary = "Unable to read this flowchart.";
const char* const kNotReadIntroduction = "Unable to read this flowchart intro.";
const char* const kNoSuchFlowchart = "No such flowchart";

// Bounds of a drawing file that is still read; anything beyond is refused
// as not well formed. They keep the layout's sums inside an int.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
constexpr long kMaxLines = 200000;      // introduction lines, box texts, boxes, pieces of line
constexpr long kMaxTextLines = 200;     // lines of one box text or commentary
constexpr std::size_t kMaxLineLength = 4096;
// Also bounds the layout's tables, which have one entry per column and per row between the
// extremes.
constexpr int kMaxCell = 50000;         // columns and rows, either side of the start

// Reads a drawing file as the format has it: counts and integers as
// formatted numbers (white space and line ends before them skipped, the
// rest of a count's line ignored), text lines whole.
class CDrawingReader {
public:
    explicit CDrawingReader(std::string content) : m_text(std::move(content)) {}

    // Gives the next line without its line end, accepting both "\n" and "\r\n". An empty line
    // counts as a line; false means the end of the text or a line that is too long.
    bool mLine(std::string& line)
    {
        if (m_at >= m_text.size())
            return false;
        std::size_t end = m_text.find('\n', m_at);
        if (end == std::string::npos)
            end = m_text.size();
        line = m_text.substr(m_at, end - m_at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A last line without a line end leaves the position at the end of the text, so the next
        // call returns false.
        m_at = end < m_text.size() ? end + 1 : end;
        return line.size() <= kMaxLineLength;
    }

    bool mInt(long& value)
    {
        // The cast matters: isspace and isdigit are undefined for negative char values, which
        // letters beyond ASCII can have.
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
        bool negative = false;
        if (m_at < m_text.size() && (m_text[m_at] == '-' || m_text[m_at] == '+'))
            negative = m_text[m_at++] == '-';
        const std::size_t digits = m_at;
        value = 0;
        while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) {
            value = value * 10 + (m_text[m_at++] - '0');
            if (value > 1000000000L)
                return false;
        }
        if (negative)
            value = -value;
        // A sign or blanks without a digit are no number.
        return m_at > digits;
    }

    void mSkipRestOfLine()
    {
        const std::size_t end = m_text.find('\n', m_at);
        m_at = end == std::string::npos ? m_text.size() : end + 1;
    }

    // The upper bound is checked here, before callers size their vectors by the count.
    bool mCount(long& count, long most)
    {
        if (!mInt(count) || count < 0 || count > most)
            return false;
        mSkipRestOfLine();
        return true;
    }

    // A count on its own line, then that many whole lines. On failure the vector may be partly
    // filled, so the caller has to drop it.
    bool mLines(std::vector<std::string>& lines, long most)
    {
        long count = 0;
        if (!mCount(count, most))
            return false;
        lines.resize(static_cast<std::size_t>(count));
        for (std::string& line : lines)
            if (!mLine(line))
                return false;
        return true;
    }

private:
    std::string m_text;
    std::size_t m_at = 0;
};

bool IsDirection(long value)
{
    // Relies on the four direction codes being consecutive, with kFlowDown first and kFlowLeft
    // last.
    return value >= kFlowDown && value <= kFlowLeft;
}

} // namespace

CFlowchartScreen::CFlowchartScreen(std::filesystem::path folder, const TFlowchartCatalogue& catalogue)
    : m_folder(std::move(folder))
{
    // All the per-chart vectors run in parallel: index n means the same chart in each of them, in
    // catalogue order.
    for (const auto& [shortName, title] : catalogue) {
        m_shortNames.push_back(shortName);
        m_titles.push_back(title);
        m_nodes.push_back({mPlaceholder()});
        m_introductions.push_back({kNotReadIntroduction});
        m_read.push_back(false);
        m_cells.emplace_back();
    }
    m_minColumn.assign(m_shortNames.size(), 0);
    m_maxColumn.assign(m_shortNames.size(), 0);
    m_minRow.assign(m_shortNames.size(), 0);
    m_maxRow.assign(m_shortNames.size(), 0);
}

TFlowchartNode CFlowchartScreen::mPlaceholder()
{
    TFlowchartNode node;
    node.isBox = true;
    node.text = {kNotRead};
    node.commentary = {kNotReadCommentary};
    return node;
}

int CFlowchartScreen::mColumnStep(int direction)
{
    // Columns grow to the right and rows downwards. A value that is no direction along this axis
    // gives a step of 0.
    return direction == kFlowRight ? 1 : direction == kFlowLeft ? -1 : 0;
}

int CFlowchartScreen::mRowStep(int direction)
{
    return direction == kFlowDown ? 1 : direction == kFlowUp ? -1 : 0;
}

int CFlowchartScreen::mFindFlowchart(const std::string& name) const
{
    const auto it = std::find(m_shortNames.begin(), m_shortNames.end(), name);
    return it == m_shortNames.end() ? -1 : static_cast<int>(it - m_shortNames.begin());
}

std::vector<std::string> CFlowchartScreen::mGetFlowchartTexts(int n)
{
    // An unknown number is answered with a text here, whereas mReadFlowchart throws for it.
    if (n < 0 || n >= mCount())
        return {kNoSuchFlowchart};
    mReadFlowchart(n);
    return m_introductions[static_cast<std::size_t>(n)];
}

void CFlowchartScreen::mReadFlowchart(int n)
{
    const auto at = static_cast<std::size_t>(n);
    if (n < 0 || n >= mCount())
        throw std::out_of_range("CFlowchartScreen::mReadFlowchart()");
    // A chart is read once. Reading it again would replace its nodes and lose their visited marks.
    if (m_read[at])
        return;
    // Everything is read into locals and moved in only after the whole drawing has passed, so a
    // file that fails halfway leaves the chart as it was.
    std::vector<std::string> introduction;
    TNodes nodes;
    int extent[4] = {0, 0, 0, 0};
    std::map<std::pair<int, int>, int> cells;
    if (!mReadDrawing(n, introduction, nodes, extent, cells))
        return; // the placeholder stays, and the next request tries again
    m_nodes[at] = std::move(nodes);
    m_introductions[at] = std::move(introduction);
    m_minColumn[at] = extent[0];
    m_maxColumn[at] = extent[1];
    m_minRow[at] = extent[2];
    m_maxRow[at] = extent[3];
    m_cells[at] = std::move(cells);
    m_read[at] = true;
}

// The file holds two lines that are skipped, the introduction, the box texts, the boxes and the
// pieces of line, in that order. A single violation refuses the whole drawing. The results go to
// the caller's variables, and extent must come in as zeros because the minima and maxima start
// from it.
bool CFlowchartScreen::mReadDrawing(int n, std::vector<std::string>& introduction, TNodes& nodes, int extent[4],
                                    std::map<std::pair<int, int>, int>& cells) const
{
    const std::filesystem::path file = m_folder / (m_shortNames[static_cast<std::size_t>(n)] + ".fv");
    // With an error code, a missing file is reported as a failure and not thrown as an exception.
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kMaxFileBytes)
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    CDrawingReader reader(content.str());

    std::string ignored;
    if (!reader.mLine(ignored) || !reader.mLine(ignored) || !reader.mLines(introduction, kMaxLines))
        return false;
    long textCount = 0;
    if (!reader.mCount(textCount, kMaxLines))
        return false;
    std::vector<TFlowchartBoxText> texts(static_cast<std::size_t>(textCount));
    for (TFlowchartBoxText& text : texts)
        if (!reader.mLines(text.text, kMaxTextLines) || !reader.mLines(text.commentary, kMaxTextLines)
            || !reader.mLine(text.link))
            return false;

    long boxCount = 0;
    // At least one box is required, since nodes.front() is taken as the start box below and by the
    // replay.
    if (!reader.mCount(boxCount, kMaxLines) || boxCount == 0)
        return false;
    for (long i = 0; i < boxCount; ++i) {
        // Seven numbers per box: the index of its text, column, row, two that are read but not
        // used, then the yes and no directions, with -1 for none.
        long v[7];
        for (long& value : v)
            if (!reader.mInt(value))
                return false;
        reader.mSkipRestOfLine();
        if (v[0] < 0 || v[0] >= textCount || std::abs(v[1]) > kMaxCell || std::abs(v[2]) > kMaxCell)
            return false;
        if ((v[5] != -1 && !IsDirection(v[5])) || (v[6] != -1 && !IsDirection(v[6])))
            return false;
        // Boxes refer to texts by index, so several boxes may share one text, commentary and link.
        const TFlowchartBoxText& text = texts[static_cast<std::size_t>(v[0])];
        // A link has to name a chart of the catalogue; an empty one means the box leads to no
        // other chart.
        if (!text.link.empty() && mFindFlowchart(text.link) < 0)
            return false;
        TFlowchartNode node;
        node.column = static_cast<int>(v[1]);
        node.row = static_cast<int>(v[2]);
        node.isBox = true;
        node.text = text.text;
        node.commentary = text.commentary;
        node.link = text.link;
        node.yesDirection = v[5] == -1 ? kFlowNone : static_cast<int>(v[5]);
        node.noDirection = v[6] == -1 ? kFlowNone : static_cast<int>(v[6]);
        nodes.push_back(std::move(node));
    }
    long lineCount = 0;
    if (!reader.mCount(lineCount, kMaxLines))
        return false;
    for (long i = 0; i < lineCount; ++i) {
        // Seven numbers again but in another order: the first three are not used, then come entry
        // direction, exit direction, column and row.
        long v[7];
        for (long& value : v)
            if (!reader.mInt(value))
                return false;
        reader.mSkipRestOfLine();
        if (!IsDirection(v[3]) || !IsDirection(v[4]) || std::abs(v[5]) > kMaxCell || std::abs(v[6]) > kMaxCell)
            return false;
        TFlowchartNode node;
        node.column = static_cast<int>(v[5]);
        node.row = static_cast<int>(v[6]);
        node.entryDirection = static_cast<int>(v[3]);
        node.exitDirection = static_cast<int>(v[4]);
        // Pieces go in after all the boxes, so the first box of the file stays node 0.
        nodes.push_back(std::move(node));
    }

    // Well formed: the start box at (0, 0), one node per cell, and every
    // link and line continued on the next cell.
    if (nodes.front().column != 0 || nodes.front().row != 0)
        return false;
    // emplace reports false when the cell is already taken, which refuses two nodes on one cell.
    // The map built here later serves mFindNodeAt.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (!cells.emplace(std::make_pair(nodes[i].column, nodes[i].row), static_cast<int>(i)).second)
            return false;
    // Looks one cell ahead only. Whether a line ends at a box is not tested, so a line running in
    // a circle passes here and is stopped by the step limits of the walks.
    auto continues = [&cells](const TFlowchartNode& node, int direction) {
        return direction == kFlowNone
               || cells.contains({node.column + mColumnStep(direction), node.row + mRowStep(direction)});
    };
    for (const TFlowchartNode& node : nodes)
        if (!continues(node, node.yesDirection) || !continues(node, node.noDirection)
            || !continues(node, node.exitDirection))
            return false;

    // The layout: each column as wide as its widest text line, each row as
    // high as its tallest box, and the spaces between them.
    for (const TFlowchartNode& node : nodes) {
        // The extents start at 0 and the start box is at (0, 0), so column 0 and row 0 lie inside
        // them. The loops below need that to work outwards from the start.
        extent[0] = std::min(extent[0], node.column);
        extent[1] = std::max(extent[1], node.column);
        extent[2] = std::min(extent[2], node.row);
        extent[3] = std::max(extent[3], node.row);
    }
    std::vector<int> width(static_cast<std::size_t>(extent[1] - extent[0] + 1), 0);
    std::vector<int> height(static_cast<std::size_t>(extent[3] - extent[2] + 1), 0);
    for (const TFlowchartNode& node : nodes) {
        int& w = width[static_cast<std::size_t>(node.column - extent[0])];
        // Widths count characters and heights count text lines. A piece of line has no text and
        // widens nothing.
        for (const std::string& line : node.text)
            w = std::max(w, static_cast<int>(line.size()));
        int& h = height[static_cast<std::size_t>(node.row - extent[2])];
        h = std::max(h, static_cast<int>(node.text.size()));
    }
    auto W = [&](int column) { return width[static_cast<std::size_t>(column - extent[0])]; };
    auto H = [&](int row) { return height[static_cast<std::size_t>(row - extent[2])]; };
    std::vector<std::int64_t> x(width.size(), 0);
    std::vector<std::int64_t> y(height.size(), 0);
    // These helpers shift by the smallest column or row, so negative cells can index the vectors.
    auto X = [&](int column) -> std::int64_t& { return x[static_cast<std::size_t>(column - extent[0])]; };
    auto Y = [&](int row) -> std::int64_t& { return y[static_cast<std::size_t>(row - extent[2])]; };
    // Neighbouring columns lie the sum of their two widths plus 15 apart. With column 0 at x 0 and
    // 10 wide and column 1 6 wide, X(1) is 0 + 10 + 6 + 15 = 31. The loop must run outwards,
    // because each position builds on the one before.
    for (int c = 1; c <= extent[1]; ++c)
        X(c) = X(c - 1) + W(c - 1) + W(c) + 15;
    // Mirrored to the left: a column -1 that is 4 wide, beside the 10 of column 0, gets 0 - 10 - 4
    // - 15 = -29.
    for (int c = -1; c >= extent[0]; --c)
        X(c) = X(c + 1) - W(c + 1) - W(c) - 15;
    // Rows work alike with a space of 2: heights 2 and 3 put row 1 at 0 + 2 + 3 + 2 = 7.
    for (int r = 1; r <= extent[3]; ++r)
        Y(r) = Y(r - 1) + H(r - 1) + H(r) + 2;
    for (int r = -1; r >= extent[2]; --r)
        Y(r) = Y(r + 1) - H(r + 1) - H(r) - 2;
    for (TFlowchartNode& node : nodes) {
        const std::int64_t nx = X(node.column);
        const std::int64_t ny = Y(node.row);
        // The sums are made in 64 bits and checked before they are narrowed to the int of the
        // node.
        if (std::abs(nx) > 100000000 || std::abs(ny) > 100000000)
            return false;
        node.x = static_cast<int>(nx);
        node.y = static_cast<int>(ny);
    }
    return true;
}

void CFlowchartScreen::mSetStartLocation(int n)
{
    if (n < 0 || n >= mCount())
        throw std::out_of_range("CFlowchartScreen::mSetStartLocation()");
    m_chart = n;
    // If the read fails, the placeholder is the current chart and no error is returned.
    mReadFlowchart(n);
    m_currentName = m_shortNames[static_cast<std::size_t>(n)];
    m_column = 0;
    m_row = 0;
    // Node 0 is the start box: reading insists that the first box is at (0, 0).
    m_node = 0;
}

std::vector<std::string> CFlowchartScreen::mGetCommentary() const
{
    return mCurrent().commentary;
}

std::vector<TFlowchartNode> CFlowchartScreen::mGetNodes() const
{
    return mNodes();
}

// One mark per node in the order of mGetNodes, so the two results can be matched by index.
std::vector<bool> CFlowchartScreen::mGetVisitedMarks() const
{
    std::vector<bool> marks;
    for (const TFlowchartNode& node : mNodes())
        marks.push_back(node.visited);
    return marks;
}

TFlowchartNode CFlowchartScreen::mGetNodeAt(int column, int row) const
{
    const int node = mFindNodeAt(m_chart, column, row);
    if (node < 0)
        throw std::out_of_range("CFlowchartScreen::mGetNodeAt()");
    return mNodes()[static_cast<std::size_t>(node)];
}

int CFlowchartScreen::mFindNodeAt(int n, int column, int row) const
{
    if (n < 0 || n >= mCount())
        return -1;
    const auto& cells = m_cells[static_cast<std::size_t>(n)];
    // The map is empty until the chart has been read; the placeholder is then found by the plain
    // search below.
    if (!cells.empty()) {
        const auto it = cells.find({column, row});
        return it == cells.end() ? -1 : it->second;
    }
    const TNodes& nodes = m_nodes[static_cast<std::size_t>(n)];
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].column == column && nodes[i].row == row)
            return static_cast<int>(i);
    return -1;
}

// Column, row and node index change together or not at all, so a failed step leaves the position
// usable.
bool CFlowchartScreen::mTakeCell(int column, int row)
{
    const int node = mFindNodeAt(m_chart, column, row);
    if (node < 0)
        return false;
    m_column = column;
    m_row = row;
    m_node = node;
    return true;
}

// Follows a link from the current box over its pieces of line to the next box. With mark set, each
// node reached is marked as visited, the pieces included, which mStepAlongPath depends on. If no
// box is reached, the position returns to where it began, but marks already set stay.
bool CFlowchartScreen::mWalkLink(int direction, bool mark)
{
    const int column = m_column;
    const int row = m_row;
    const int node = m_node;
    // A walk passes each node at most once; more steps mean the lines run
    // in a circle.
    const std::size_t most = mNodes().size();
    for (std::size_t steps = 0; steps <= most; ++steps) {
        if (!mTakeCell(m_column + mColumnStep(direction), m_row + mRowStep(direction)))
            break;
        TFlowchartNode& reached = mNodes()[static_cast<std::size_t>(m_node)];
        if (mark)
            reached.visited = true;
        if (reached.isBox)
            return true;
        // A piece of line tells where to go next, so the line may bend at every cell.
        direction = reached.exitDirection;
    }
    m_column = column;
    m_row = row;
    m_node = node;
    return false;
}

// Goes against the flow from a piece of line to the box it comes from. On failure the position
// stays where the walk stopped, so the caller has to restore it.
bool CFlowchartScreen::mWalkLineBack()
{
    const std::size_t most = mNodes().size();
    for (std::size_t steps = 0; steps <= most; ++steps) {
        const TFlowchartNode& piece = mCurrent();
        if (piece.isBox)
            return true;
        // The entry direction is the one travelled into the piece, so the cell before it lies one
        // step the other way: a piece entered going right was reached from the column to its left.
        if (!mTakeCell(m_column - mColumnStep(piece.entryDirection), m_row - mRowStep(piece.entryDirection)))
            return false;
    }
    return false;
}

void CFlowchartScreen::mAnswerYes()
{
    if (mCurrent().yesDirection != kFlowNone)
        mWalkLink(mCurrent().yesDirection, false);
}

void CFlowchartScreen::mAnswerNo()
{
    if (mCurrent().noDirection != kFlowNone)
        mWalkLink(mCurrent().noDirection, false);
}

void CFlowchartScreen::mMove(int direction)
{
    const TFlowchartNode& current = mCurrent();
    // A direction that answers the current box's question follows that link forwards. Otherwise
    // the move may only go back to a box that leads here.
    if (current.yesDirection == direction || current.noDirection == direction) {
        mWalkLink(direction, false);
        return;
    }
    // Needs opposite directions to be two codes apart, within 0 to 3.
    const int opposite = (direction + 2) % 4;
    const int column = m_column + mColumnStep(direction);
    const int row = m_row + mRowStep(direction);
    const int found = mFindNodeAt(m_chart, column, row);
    if (found < 0)
        return;
    const TFlowchartNode& neighbour = mNodes()[static_cast<std::size_t>(found)];
    if (neighbour.isBox) {
        // A neighbouring box is entered only if one of its own links points back at this cell;
        // lying next to it is not enough.
        if (neighbour.yesDirection == opposite || neighbour.noDirection == opposite)
            mTakeCell(column, row);
        return;
    }
    // For a piece of line the same holds: it has to flow into the current cell to be followed
    // back.
    if (neighbour.exitDirection != opposite)
        return;
    const int fromColumn = m_column;
    const int fromRow = m_row;
    const int fromNode = m_node;
    mTakeCell(column, row);
    if (!mWalkLineBack()) {
        m_column = fromColumn;
        m_row = fromRow;
        m_node = fromNode;
    }
}

void CFlowchartScreen::mStepAlongPath()
{
    const TFlowchartNode& current = mCurrent();
    // Only a box on the replayed path can be left this way, so stepping ends where the marks end.
    if (!current.visited)
        return;
    if (!current.link.empty()) {
        const int linked = mFindFlowchart(current.link);
        if (linked < 0)
            return;
        // The chart changes before the replay, since mReplayPath works on m_chart. It uses the
        // answers left over from the previous chart and puts the position on the new start box.
        m_chart = linked;
        mReadFlowchart(linked);
        mReplayPath();
        return;
    }
    auto visitedNext = [this, &current](int direction) {
        if (direction == kFlowNone)
            return false;
        // Testing the first cell of the link is enough, because the replay marks pieces of line as
        // well as boxes.
        const int next = mFindNodeAt(m_chart, m_column + mColumnStep(direction), m_row + mRowStep(direction));
        return next >= 0 && mNodes()[static_cast<std::size_t>(next)].visited;
    };
    // When both ways are marked, yes is taken.
    if (visitedNext(current.yesDirection))
        mWalkLink(current.yesDirection, false);
    else if (visitedNext(current.noDirection))
        mWalkLink(current.noDirection, false);
}

void CFlowchartScreen::mStartNewPath(int n, const std::string& path)
{
    if (n < 0 || n >= mCount())
        throw std::out_of_range("CFlowchartScreen::mStartNewPath()");
    m_chart = n;
    TNodes& nodes = mNodes();
    // mReplayPath marks the start box before anything else, so an unmarked start box means the
    // chart has no marks to clear.
    if (nodes.front().visited)
        for (TFlowchartNode& node : nodes)
            node.visited = false;
    mReadFlowchart(n);
    m_pendingPath = path;
    mReplayPath();
}

// Marks the boxes and lines that a string of answers passes, from the start box of the current
// chart, then returns to that box so that mStepAlongPath can follow the marks.
void CFlowchartScreen::mReplayPath()
{
    m_currentName = m_shortNames[static_cast<std::size_t>(m_chart)];
    m_column = 0;
    m_row = 0;
    m_node = 0;
    const std::string path = std::move(m_pendingPath);
    // A moved-from string has no defined content, so it is cleared explicitly.
    m_pendingPath.clear();
    mNodes().front().visited = true;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const TFlowchartNode& box = mCurrent();
        // Any character other than 'y' counts as a no.
        const int direction = path[i] == 'y' ? box.yesDirection : box.noDirection;
        if (direction == kFlowNone) {
            // The box has no way on for this answer, so the rest is kept for a linked chart. For
            // the path "ynyy" stopping at the third box, i is 2 and "yy" is kept.
            m_pendingPath = path.substr(i);
            break;
        }
        if (!mWalkLink(direction, true))
            break;
    }
    m_column = 0;
    m_row = 0;
    m_node = 0;
}

TNotrumpRanges TNotrumpRanges::mOf(const CFixedLenVecPartnership2<CPairProfile>& profiles, int partnership)
{
    const CConventionSettings& own = profiles[partnership].m_conventions;
    TNotrumpRanges ranges;
    ranges.m_low = own.mGet1NTRangeLow();
    ranges.m_high = own.mGet1NTRangeHigh();
    // The partnerships are numbered 0 and 1, so 1 - partnership is the other side.
    ranges.m_otherLow = profiles[1 - partnership].m_conventions.mGet1NTRangeLow();
    ranges.m_twoLow = own.mGet2NTRangeLow();
    ranges.m_twoHigh = own.mGet2NTRangeHigh();
    return ranges;
}

namespace {

// The number of a marker's code, -1 for a character that is no code.
int MarkerValue(char code, const TNotrumpRanges& r)
{
    // Most codes are a fixed total less the low end, that is, what is missing to the total beside
    // a minimum notrump. With a low end of 15, '5' gives 10 and 'B' gives 11; with 12 they give 13
    // and 14.
    const int L = r.m_low;
    switch (code) {
    case '0': case '9': return L;
    case '1': return L + 1;
    case '2': return L + 2;
    // The halving is an integer division: an other low end of 15 gives 7, so this code yields 15
    // and the next one 5.
    case '3': return r.m_otherLow / 2 + 8;
    case '4': return r.m_otherLow / 2 - 2;
    case '5': return 25 - L;
    case '6': case 'B': return 26 - L;
    case '7': case 'K': return 24 - L;
    case '8': case 'A': return 23 - L;
    case 'a': return 29 - L;
    case 'b': case 'C': return 31 - L;
    case 'c': return 30 - L;
    case 'd': return 21 - L;
    case 'D': return 32 - L;
    case 'E': return 33 - L;
    case 'F': return 34 - L;
    case 'G': return 35 - L;
    case 'H': return 36 - L;
    case 'I': return 37 - L;
    case 'J': return 22 - L;
    case 'U': return r.m_high;
    case 'e': return r.m_twoLow;
    case 'f': return r.m_twoHigh;
    default: return -1;
    }
}

} // namespace

// Rewrites the text in place: '$' before a suit letter is dropped, and '#' with a known code
// becomes a number. With a low end of 15, "#0-#2" becomes "15-17".
void ExpandFlowchartText(std::string& text, const TNotrumpRanges& ranges)
{
    // Comparing p + 1 with the size also covers an empty text, where size() - 1 would wrap round.
    // A '#' or '$' at the very end stays as it is.
    for (std::size_t p = 0; p + 1 < text.size(); ++p) {
        const char next = text[p + 1];
        if (text[p] == '$' && (next == 'C' || next == 'D' || next == 'H' || next == 'S')) {
            text.erase(p, 1);
            continue;
        }
        if (text[p] != '#')
            continue;
        const int value = MarkerValue(next, ranges);
        // An unknown code leaves both characters in the text.
        if (value < 0)
            continue;
        // The ranges keep every value between 3 and 27; anything else is
        // written in full all the same.
        const std::string digits = std::to_string(value);
        text.replace(p, 2, digits);
        // Moves to the last digit written, and the loop's own step then goes past it, so inserted
        // digits are not scanned again.
        p += digits.size() - 1;
    }
}
