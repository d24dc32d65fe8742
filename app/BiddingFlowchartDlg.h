#pragma once

// "Bidding Flowchart": one flowchart's drawing around the current box, the
// answer path the engine took drawn in yellow, and the current box's
// commentary below it. The arrow keys walk along the arrows, Y and N answer
// the current box, Home returns to the start box, and Enter (or the button
// that then reads "Next") follows the engine's path one box at a time,
// switching at a link box to the flowchart the path continues in. It ends
// with OK only at the last box of the path.

#include "platform/ui/DialogBase.h"
#include "practice/FlowchartScreen.h"

#include <map>
#include <vector>

class CBiddingFlowchartDlg final : public CDialogBase {
public:
    static constexpr int kTemplateId = 193;
    static constexpr int kDrawingId = 1191;
    static constexpr int kTitleId = 1194;
    static constexpr int kCommentaryId = 2306;
    static constexpr int kOkCaptionId = 7098;
    static constexpr int kNextCaptionId = 7099;
    static constexpr int kSwitchCaptionId = 7100;
    static constexpr TColor kPathColour = mRGB(255, 255, 0);

    // The ranges fill the number markers of the texts (those of the side
    // whose turn it is).
    CBiddingFlowchartDlg(const CFlowchartScreen& screen, const TNotrumpRanges& ranges, CWindowBase* parent = nullptr);

    // The line's markers rewritten for the partnership's notrump ranges.
    static void mExpandNodeText(std::string& text, const CFixedLenVecPartnership2<CPairProfile>& profiles,
                                int partnership);
    // The font of the box texts: a fixed-width face of at most 6 pixels a
    // character, so that boxes placed 3 pixels a layout unit apart never
    // meet. Set on the canvas.
    static void mSelectBoxFont(CCanvas& canvas);
    // The rectangle of a box centred at (cx, cy) in the canvas's font: its
    // widest line plus 22 pixels wide, one line more than it has high.
    static TRect mBoxRect(CCanvas& canvas, const TFlowchartNode& node, int cx, int cy);

    const CFlowchartScreen& mScreen() const { return m_screen; }
    const TFlowchartNode& mCurrentNode() const { return m_currentNode; }

    bool OnKeyDown(int key, unsigned modifiers) override;
    // Clicks do nothing.
    void OnLButtonDown(TPoint, unsigned) override {}
    void OnLButtonDblClk(TPoint, unsigned) override {}

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnPaint(CCanvas& canvas) override;

private:
    static CDialogTemplate mBuildTemplate();
    void mShowNode();
    void mUpdateNextButton();
    void mDrawNodeBox(CCanvas& canvas, const TFlowchartNode& node, int cx, int cy, int lineHeight);
    bool mIsCurrent(const TFlowchartNode& node) const
    {
        return node.column == m_currentNode.column && node.row == m_currentNode.row;
    }

    CFlowchartScreen m_screen;
    TNotrumpRanges m_ranges;
    TFlowchartNode m_currentNode;
    std::vector<TFlowchartNode> m_drawnNodes;
    // The first drawn node of each cell.
    std::map<std::pair<int, int>, int> m_drawnCells;
    int m_verticalScale = 12;
    int m_horizontalScale = 3;
};
