#pragma once

// The flowchart browser's model: the catalogue of flowcharts (short name and
// title, in the order the chooser lists them), each flowchart's drawing read
// from "<folder>/<short name>.fv" and laid out on a grid, its introduction,
// the current position, and the visited marks an answer path leaves when it
// is replayed on the drawings.
//
// A drawing that cannot be read, or that is not well formed, leaves its
// placeholder (one box "Flowchart not read"); the next request tries the
// file again. Well formed means: sane counts, at least one box, every
// box-text index and direction in range, the first box at (0, 0), one node
// per cell, every link and every line continued by a node on the next cell,
// and every link naming a flowchart of the catalogue. Every walk over the
// drawing is bounded by its node count, so no drawing makes a walk run on.
//
// The model is a value: each dialog works on its own copy.

#include "model/FixedLenVec.h"
#include "settings/PairProfile.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Directions in which a link or a line leaves a cell.
constexpr int kFlowDown = 0;
constexpr int kFlowRight = 1;
constexpr int kFlowUp = 2;
constexpr int kFlowLeft = 3;
constexpr int kFlowNone = 4;

struct TFlowchartNode {
    int column = 0;
    int row = 0;
    int x = 0;  // layout units: 3 pixels each across, 12 down
    int y = 0;
    bool visited = false;
    bool isBox = false;
    std::string link;  // the flowchart a box continues in, or empty
    std::vector<std::string> text;
    std::vector<std::string> commentary;
    int yesDirection = kFlowNone;
    int noDirection = kFlowNone;
    int entryDirection = kFlowNone;  // pieces of line only
    int exitDirection = kFlowNone;
};

struct TFlowchartBoxText {
    std::vector<std::string> text;
    std::vector<std::string> commentary;
    std::string link;
};

struct TFlowchartLocation {
    std::string name;
    int column = 0;
    int row = 0;
};

// Short name and title of each flowchart, in list order.
using TFlowchartCatalogue = std::vector<std::pair<std::string, std::string>>;

class CFlowchartScreen {
public:
    CFlowchartScreen(std::filesystem::path folder, const TFlowchartCatalogue& catalogue);

    static int mColumnStep(int direction);
    static int mRowStep(int direction);

    int mCount() const { return static_cast<int>(m_shortNames.size()); }
    // The index of the flowchart of that short name (case counts), -1 when
    // none.
    int mFindFlowchart(const std::string& name) const;
    // The introduction of flowchart n (read if needed); "No such flowchart"
    // outside the catalogue.
    std::vector<std::string> mGetFlowchartTexts(int n);
    // Reads flowchart n's drawing unless it is read already.
    void mReadFlowchart(int n);
    // Flowchart n current at its start box; marks and pending path stay.
    void mSetStartLocation(int n);
    std::vector<std::string> mGetTitles() const { return m_titles; }
    TFlowchartLocation mGetLocation() const { return {m_currentName, m_column, m_row}; }
    std::vector<std::string> mGetCommentary() const;
    std::vector<TFlowchartNode> mGetNodes() const;
    // The visited marks of the current flowchart's nodes, in node order.
    std::vector<bool> mGetVisitedMarks() const;
    TFlowchartNode mGetNodeAt(int column, int row) const;
    // The first node of flowchart n on the cell, -1 when none.
    int mFindNodeAt(int n, int column, int row) const;
    int mCurrentFlowchart() const { return m_chart; }
    int mCurrentNode() const { return m_node; }
    const std::string& mPendingPath() const { return m_pendingPath; }

    // Navigation on the current flowchart.
    void mMoveRight() { mMove(kFlowRight); }
    void mMoveLeft() { mMove(kFlowLeft); }
    void mMoveDown() { mMove(kFlowDown); }
    void mMoveUp() { mMove(kFlowUp); }
    void mAnswerYes();
    void mAnswerNo();
    void mStepAlongPath();
    // Flowchart n current, its old marks cleared, the path replayed on it.
    void mStartNewPath(int n, const std::string& path);
    // Replays the pending path on the current flowchart from its start.
    void mReplayPath();

private:
    using TNodes = std::vector<TFlowchartNode>;

    const TNodes& mNodes() const { return m_nodes.at(static_cast<std::size_t>(m_chart)); }
    TNodes& mNodes() { return m_nodes.at(static_cast<std::size_t>(m_chart)); }
    const TFlowchartNode& mCurrent() const { return mNodes().at(static_cast<std::size_t>(m_node)); }
    void mMove(int direction);
    // Moves to the cell and takes its node; false (nothing changed) when the
    // cell holds none.
    bool mTakeCell(int column, int row);
    // From the current box along the link in the direction to the box where
    // it arrives; false (position unchanged) when the walk breaks off.
    bool mWalkLink(int direction, bool mark);
    // From the piece of line just taken back to the box the line starts at.
    bool mWalkLineBack();
    bool mReadDrawing(int n, std::vector<std::string>& introduction, TNodes& nodes, int extent[4],
                      std::map<std::pair<int, int>, int>& cells) const;
    static TFlowchartNode mPlaceholder();

    // Whether each drawing has been read: a drawing of one box counts as
    // read as well, so a re-read never wipes its marks.
    std::vector<bool> m_read;
    // Each read drawing's node by cell (a drawing holds one node per cell),
    // so that walks over big drawings stay quick.
    std::vector<std::map<std::pair<int, int>, int>> m_cells;

    std::vector<TNodes> m_nodes;
    std::vector<std::string> m_shortNames;
    std::vector<std::string> m_titles;
    std::vector<std::vector<std::string>> m_introductions;
    std::string m_currentName;
    int m_column = 0;
    int m_row = 0;
    int m_chart = 0;
    int m_node = 0;
    std::filesystem::path m_folder;
    std::string m_pendingPath;
    std::vector<int> m_minColumn;
    std::vector<int> m_maxColumn;
    std::vector<int> m_minRow;
    std::vector<int> m_maxRow;
};

// The notrump ranges a drawing's number markers are filled from: the 1NT
// range of the partnership (L, U), the other side's 1NT low bound (L') and
// the partnership's 2NT range (T, T').
struct TNotrumpRanges {
    int m_low = 15;       // L
    int m_high = 17;      // U
    int m_otherLow = 15;  // L'
    int m_twoLow = 20;    // T
    int m_twoHigh = 21;   // T'

    static TNotrumpRanges mOf(const CFixedLenVecPartnership2<CPairProfile>& profiles, int partnership);
};

// Rewrites the markers of a drawing's line in place: "$" before a suit
// letter is dropped, and "#" with a code character becomes the number the
// code computes from the ranges.
void ExpandFlowchartText(std::string& text, const TNotrumpRanges& ranges);
