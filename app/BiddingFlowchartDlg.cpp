/*
 * Shows one bidding flowchart as a drawing that slides under a fixed centre, with the current box
 * in the middle and its commentary below. Keys and the Next button only move the location in
 * m_screen; mShowNode then copies the current node and, at a chart's cell 0,0, its node list into
 * members. OnPaint draws from those copies, so a change of location must be followed by mShowNode
 * before it can be seen. The visited mark on nodes decides the path's colours, the button's
 * caption and what the button does.
 */
#include "app/BiddingFlowchartDlg.h"

#include "platform/StringTable.h"

#include <algorithm>

namespace {

constexpr TColor kBlack = mRGB(0, 0, 0);
constexpr TColor kWhite = mRGB(255, 255, 255);
constexpr TColor kYellow = mRGB(255, 255, 0);
constexpr TColor kButtonFace = mRGB(240, 240, 240);
constexpr const char* kBoxFontFace = "Monospace";

// The exit direction is not consulted: a node with an exit but no yes or no branch still counts as
// an end.
bool IsEndBox(const TFlowchartNode& node)
{
    return node.yesDirection == kFlowNone && node.noDirection == kFlowNone;
}

} // namespace

// mBuildTemplate runs while the base class is being built, before m_screen and m_ranges exist, so
// it must not read either of them.
CBiddingFlowchartDlg::CBiddingFlowchartDlg(const CFlowchartScreen& screen, const TNotrumpRanges& ranges,
                                           CWindowBase* parent)
    : CDialogBase(mBuildTemplate(), parent), m_screen(screen), m_ranges(ranges)
{
}

CDialogTemplate CBiddingFlowchartDlg::mBuildTemplate()
{
    // Positions are in dialog units. The title and the Next caption are only starting texts, which
    // mShowNode replaces as the dialog opens.
    CDialogTemplate t(kTemplateId, "Bidding Flowchart", TSize{390, 325});
    t.mButton(IDOK, "&Next", NStyle::DefaultButton).m_rect = TRect::mFromSize(107, 302, 50, 14);
    t.mButton(IDCANCEL, "&Cancel", 0).m_rect = TRect::mFromSize(210, 302, 50, 14);
    t.mFrame(kDrawingId).m_rect = TRect::mFromSize(7, 16, 376, 220);
    t.mStatic(IDC_STATIC, "Use the arrow keys, Y, N, Home and Enter to view the flowchart.", NStyle::CenterText)
        .m_rect = TRect::mFromSize(80, 289, 209, 8);
    t.mStatic(kTitleId, "Flowchart", NStyle::CenterText).m_rect = TRect::mFromSize(7, 4, 376, 8);
    t.mStatic(IDC_STATIC, "Commentary").m_rect = TRect::mFromSize(7, 239, 49, 8);
    t.mListBox(kCommentaryId, NStyle::NoTabStop).m_rect = TRect::mFromSize(7, 249, 376, 36);
    return t;
}

// Gives callers the expansion the window itself uses, with the ranges taken from the given
// partnership's profiles instead of m_ranges.
void CBiddingFlowchartDlg::mExpandNodeText(std::string& text, const CFixedLenVecPartnership2<CPairProfile>& profiles,
                                           int partnership)
{
    ExpandFlowchartText(text, TNotrumpRanges::mOf(profiles, partnership));
}

bool CBiddingFlowchartDlg::OnInitDialog()
{
    // The node is loaded here because OnPaint draws nothing while m_drawnNodes is empty. False is
    // the usual dialog answer when the handler has placed the focus itself.
    CDialogBase::OnInitDialog();
    mShowNode();
    mSetFocusControl(IDOK);
    return false;
}

// Returns true only for keys it has used. Enter is not among them: following the path is the work
// of OnOK.
bool CBiddingFlowchartDlg::OnKeyDown(int key, unsigned modifiers)
{
    if ((modifiers & (NModifier::Control | NModifier::Alt)) != 0)
        return false;
    switch (key) {
    case NKey::Home:
        m_screen.mSetStartLocation(m_screen.mCurrentFlowchart());
        break;
    case NKey::Left:
        m_screen.mMoveLeft();
        break;
    case NKey::Up:
        m_screen.mMoveUp();
        break;
    case NKey::Right:
        m_screen.mMoveRight();
        break;
    case NKey::Down:
        m_screen.mMoveDown();
        break;
    case 'Y':
    case 'y':
        m_screen.mAnswerYes();
        break;
    case 'N':
    case 'n':
        m_screen.mAnswerNo();
        break;
    default:
        return false;
    }
    mShowNode();
    return true;
}

// Decides from m_currentNode, the same copy mUpdateNextButton reads, so the caption and the action
// agree. An end box with a link does not close the dialog: it falls through to mStepAlongPath,
// under the switch caption.
void CBiddingFlowchartDlg::OnOK()
{
    if (!m_currentNode.visited) {
        mEndDialog(IDCANCEL); // the user has left the path
        return;
    }
    if (IsEndBox(m_currentNode) && m_currentNode.link.empty()) {
        mEndDialog(IDOK); // the path has been followed to its end
        return;
    }
    m_screen.mStepAlongPath();
    mShowNode();
}

void CBiddingFlowchartDlg::mShowNode()
{
    const TFlowchartLocation location = m_screen.mGetLocation();
    m_currentNode = m_screen.mGetNodeAt(location.column, location.row);
    // The node list is fetched only at cell 0,0, and other moves keep the cached one. A switch to
    // another chart must therefore land on 0,0, or the old boxes stay on show. The visited marks
    // used for drawing date from that fetch as well.
    if (location.column == 0 && location.row == 0) {
        m_drawnNodes = m_screen.mGetNodes();
        m_drawnCells.clear();
        // Maps a cell to its index in m_drawnNodes, for finding neighbours. If two nodes share a
        // cell, emplace keeps the first.
        for (std::size_t i = 0; i < m_drawnNodes.size(); ++i)
            m_drawnCells.emplace(std::make_pair(m_drawnNodes[i].column, m_drawnNodes[i].row), static_cast<int>(i));
    }
    const int chart = m_screen.mFindFlowchart(location.name);
    const std::vector<std::string> titles = m_screen.mGetTitles();
    // A chart that has no title in the list leaves the previous title standing.
    if (chart >= 0 && chart < static_cast<int>(titles.size()))
        mSetDlgItemText(kTitleId, titles[static_cast<std::size_t>(chart)]);
    mInvalidate(mControlRect(kDrawingId));
    mResetContent(kCommentaryId);
    // The loop takes a copy of each line because the expansion changes the string in place.
    for (std::string line : m_screen.mGetCommentary()) {
        ExpandFlowchartText(line, m_ranges);
        mAddString(kCommentaryId, line);
    }
    mUpdateNextButton();
}

// Off the path, or at an end without a link, the caption is OK, and pressing the button closes the
// dialog. On the path it is Next while there is a branch to follow, and the switch caption at an
// end that links on.
void CBiddingFlowchartDlg::mUpdateNextButton()
{
    int caption = kOkCaptionId;
    if (m_currentNode.visited) {
        if (!IsEndBox(m_currentNode))
            caption = kNextCaptionId;
        else if (!m_currentNode.link.empty())
            caption = kSwitchCaptionId;
    }
    mSetDlgItemText(IDOK, CUt::mLoadString(caption));
}

// Leaves the chosen font set on the canvas, which the later measuring and drawing rely on.
// Measuring one M is enough because the face is monospaced. Height 6 is the fallback and is not
// measured.
void CBiddingFlowchartDlg::mSelectBoxFont(CCanvas& canvas)
{
    // The largest height whose characters stay within 6 pixels.
    for (int height = 12; height > 6; --height) {
        canvas.mSetFont(TFont{kBoxFontFace, height});
        if (canvas.mTextExtent("M").cx <= 6)
            return;
    }
    canvas.mSetFont(TFont{kBoxFontFace, 6});
}

// Needs the box font already selected. Height allows one line more than the text: three lines of
// 10 pixels give 40, so a box centred on cy = 100 runs from 80 to 120.
TRect CBiddingFlowchartDlg::mBoxRect(CCanvas& canvas, const TFlowchartNode& node, int cx, int cy)
{
    int widest = 0;
    for (const std::string& line : node.text)
        widest = std::max(widest, canvas.mTextExtent(line).cx);
    const int lineHeight = canvas.mTextMetrics().m_height;
    const int width = widest + 22;
    const int height = (static_cast<int>(node.text.size()) + 1) * lineHeight;
    const int left = cx - width / 2;
    const int top = cy - height / 2;
    return {left, top, left + width, top + height};
}

void CBiddingFlowchartDlg::OnPaint(CCanvas& canvas)
{
    const auto area = mControlRect(kDrawingId);
    if (!area || m_drawnNodes.empty())
        return;
    // Boxes near the edge may reach beyond the drawing area, so the clip holds them inside it
    // until mClearClip at the end.
    canvas.mSetClip(*area);
    canvas.mSetTextBackground(std::nullopt);
    canvas.mFillRect(*area, kButtonFace);
    mSelectBoxFont(canvas);
    const int lineHeight = std::max(1, canvas.mTextMetrics().m_height);

    // The current box stands in the middle; the drawing moves under it.
    const int ox = area->left + area->mWidth() / 2 - m_currentNode.x * m_horizontalScale;
    // Chosen so that centre() puts the current node at the area's middle. With a scale of 40, node
    // y 3 and a middle at 100, oy is -20 and the node lands at -20 + 120 = 100.
    const int oy = area->top + area->mHeight() / 2 - m_currentNode.y * m_verticalScale;
    auto centre = [&](const TFlowchartNode& node) {
        return TPoint{ox + node.x * m_horizontalScale, oy + node.y * m_verticalScale};
    };
    // Directions lead to the adjacent cell only. The result is null where that cell holds no node,
    // and then no line is drawn.
    auto neighbour = [this](const TFlowchartNode& node, int direction) -> const TFlowchartNode* {
        const auto it = m_drawnCells.find({node.column + CFlowchartScreen::mColumnStep(direction),
                                           node.row + CFlowchartScreen::mRowStep(direction)});
        return it == m_drawnCells.end() ? nullptr : &m_drawnNodes[static_cast<std::size_t>(it->second)];
    };
    // Lines run from centre to centre, so they are drawn before the boxes, which cover their inner
    // ends. Nodes that are not boxes take part here too, and so carry a line onward without a
    // frame.
    for (const TFlowchartNode& node : m_drawnNodes) {
        for (int direction : {node.yesDirection, node.noDirection, node.exitDirection}) {
            if (direction == kFlowNone)
                continue;
            const TFlowchartNode* next = neighbour(node, direction);
            if (next == nullptr)
                continue;
            canvas.mLine(centre(node), centre(*next), node.visited && next->visited ? kPathColour : kBlack);
        }
    }
    for (const TFlowchartNode& node : m_drawnNodes)
        if (node.isBox) {
            const TPoint at = centre(node);
            mDrawNodeBox(canvas, node, at.x, at.y, lineHeight);
        }
    canvas.mClearClip();
}

// Draws from the outside in, shrinking the one rectangle box as it goes, so the steps depend on
// their order. The labels need the box edge and must come before the last inset, which makes room
// for the text.
void CBiddingFlowchartDlg::mDrawNodeBox(CCanvas& canvas, const TFlowchartNode& node, int cx, int cy, int lineHeight)
{
    TRect box = mBoxRect(canvas, node, cx, cy);
    const auto area = mControlRect(kDrawingId);
    if (area && (box.right < area->left || box.left > area->right || box.bottom < area->top || box.top > area->bottom))
        return; // wholly outside: nothing of it would show
    const bool current = mIsCurrent(node);
    canvas.mFillRect(box, current ? kBlack : node.visited ? kYellow : kWhite);
    canvas.mFrameRect(box, kBlack);
    auto inset = [](TRect& rect, int by) {
        rect.left += by;
        rect.top += by;
        rect.right -= by;
        rect.bottom -= by;
    };
    if (current) {
        // A bevel, in the path's colours when the box is on it.
        inset(box, 1);
        canvas.mFrameRect(box, node.visited ? mRGB(128, 128, 0) : mRGB(128, 128, 128));
        // The light lines go over the top and left of the darker frame just drawn, which makes the
        // box look raised.
        const TColor light = node.visited ? mRGB(255, 255, 192) : kWhite;
        canvas.mLine({box.left, box.top}, {box.right, box.top}, light);
        canvas.mLine({box.left, box.top}, {box.left, box.bottom - 1}, light);
        inset(box, 1);
        canvas.mFrameRect(box, node.visited ? kYellow : mRGB(192, 192, 192));
    }
    // A node without a yes branch gets no labels at all, even if it has a no branch.
    if (node.yesDirection != kFlowNone) {
        auto label = [&](const char* text, int direction) {
            if (direction == kFlowNone)
                return;
            const TSize size = canvas.mTextExtent(text);
            TPoint at;
            switch (direction) {
            case kFlowDown:
                at = {(box.left + box.right) / 2 + 3, box.bottom + 2};
                break;
            case kFlowRight:
                at = {box.right + 3, (box.top + box.bottom) / 2 - size.cy - 3};
                break;
            case kFlowUp:
                at = {(box.left + box.right) / 2 + 3, box.top - size.cy - 2};
                break;
            default:
                at = {box.left - size.cx - 3, (box.top + box.bottom) / 2 - size.cy - 3};
                break;
            }
            const auto next = m_drawnCells.find({node.column + CFlowchartScreen::mColumnStep(direction),
                                                 node.row + CFlowchartScreen::mRowStep(direction)});
            // The same test as for the lines in OnPaint, so a label takes the path colour together
            // with its line.
            const bool onPath = node.visited && next != m_drawnCells.end()
                                && m_drawnNodes[static_cast<std::size_t>(next->second)].visited;
            canvas.mSetTextColor(onPath ? kPathColour : kBlack);
            canvas.mTextOut(at, text);
        };
        label("Y", node.yesDirection);
        label("N", node.noDirection);
    }
    inset(box, 2);
    canvas.mSetTextColor(current ? (node.visited ? kYellow : kWhite) : kBlack);
    int y = box.top + (current ? 1 : 3);
    for (std::string line : node.text) {
        ExpandFlowchartText(line, m_ranges);
        canvas.mTextOut({box.left + 8, y}, line);
        y += lineHeight;
    }
}
