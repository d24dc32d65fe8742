/*
 * Draws the text of the page shown and makes the links in it answer the mouse. A paint lays the
 * text out and keeps copies of the link runs with their places; the hover timer and the click look
 * only at these copies, so links respond once a paint has made them. A new page or size drops the
 * copies, and the next paint takes them again.
 */
#include "lessonbook/views/QELView.h"

#include "lessonbook/NTRange.h"
#include "lessonbook/RichTextRenderer.h"
#include "lessonbook/SuitSymbols.h"
#include "lessonbook/views/CanvasMeasurer.h"
#include "lessonbook/views/QELMainFrame.h"
#include "model/UtString.h"

#include <string_view>

namespace {

bool IsStrain(std::string_view text)
{
    return CUt::mIsSuitSymbol(text) || CUt::mEqualsNoCase(text, "NT");
}

// A single digit from 1 to 7: "3" passes, "8" and "10" do not.
bool IsLevel(std::string_view text)
{
    return text.size() == 1 && text[0] >= '1' && text[0] <= '7';
}

} // namespace

CQELView::CQELView(CQELMainFrame& frame) : m_frame(frame) {}

CQELView::~CQELView()
{
    mDestroyWindow();
}

// Stops the timer along with the copies it tests against; clearing the flag lets the next paint
// copy the links of the new layout.
void CQELView::mForgetLinks()
{
    mKillTimer(kHoverTimer);
    m_links.clear();
    m_linksCopied = false;
}

void CQELView::OnUpdate()
{
    mForgetLinks();
    mInvalidate();
}

void CQELView::OnSize(int, int)
{
    mForgetLinks();
    m_handShown = false;
}

void CQELView::OnPaint(CCanvas& canvas)
{
    canvas.mFillRect(mClientRect(), mRGB(255, 255, 255));
    if (const CSnapshot* page = m_frame.mDoc().mCurrentSnapshot())
        mDrawTextPage(canvas, *page, mClientRect());
}

void CQELView::mDrawTextPage(CCanvas& canvas, const CSnapshot& page, const TRect& area)
{
    canvas.mSetTextBackground(std::nullopt);
    CTextRunList runs;
    CRichTextRenderer::mRender(page.m_text, CTextStyle(), runs, ALIGN_LEFT,
                               CUt::mReadNTMinimum(m_frame.mSettings()));
    if (runs.empty())
        return;

    CCanvasMeasurer measurer(canvas, m_frame.mFrameHeight());
    const TFont ownFont = canvas.mFont();
    CTextRunList laid;
    std::vector<std::size_t> links;
    const int margin = CRichTextRenderer::mLayout(measurer, runs, laid, area, &links);
    // Comes before the drawing and the copying below, so that both use the aligned places.
    CRichTextRenderer::mAlignLines(laid, 0, area.right, margin);

    // Counts the link runs met so far, to pair each one with its copy by order; on the first paint
    // there are no copies and nothing is lit.
    std::size_t link = 0;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const CTextRun& run = laid[i];
        CTextStyle style = run.m_style;
        if (run.mIsLink()) {
            // The copies keep the hover flags between paints.
            if (link < m_links.size() && m_links[link].m_hover) {
                style.m_color = kHoverColor;
                style.m_underline = true;
            }
            ++link;
        }
        canvas.mSetFont(measurer.mFontOf(style));
        canvas.mSetTextColor(style.m_color);
        canvas.mTextOut(run.m_rect.mTopLeft(), run.m_text);
    }
    canvas.mSetFont(ownFont);
    canvas.mSetTextColor(mRGB(0, 0, 0));

    if (!links.empty() && !m_linksCopied) {
        for (std::size_t index : links)
            m_links.push_back(laid[index]);
        m_linksCopied = true;
    }
    if (!m_links.empty() && !m_handShown) {
        mSetTimer(kHoverTimer, kHoverPeriodMs);
        mSetCursor(ECursor::Arrow);
    }
}

// Finds the first link under the point. A level and the strain after it light up as one bid: with
// "3" at 4 and "NT" at 5, pointing at either gives the other as partner.
bool CQELView::mHitTestLink(TPoint point, std::size_t& found, std::optional<std::size_t>& partner) const
{
    for (std::size_t i = 0; i < m_links.size(); ++i) {
        if (!m_links[i].m_rect.mContains(point))
            continue;
        found = i;
        partner.reset();
        if (IsStrain(m_links[i].m_text) && i > 0)
            partner = i - 1;
        else if (IsLevel(m_links[i].m_text) && i + 1 < m_links.size())
            partner = i + 1;
        return true;
    }
    return false;
}

// Lights the run and its partner and puts out the rest. The result is true only when some flag
// changed, so a resting mouse causes no repaint; the rectangle covers just the runs that changed.
bool CQELView::mSetHover(std::optional<std::size_t> run, TRect& changed, std::optional<std::size_t> partner)
{
    bool any = false;
    changed = {};
    for (std::size_t i = 0; i < m_links.size(); ++i) {
        const bool lit = (run && *run == i) || (partner && *partner == i);
        if (m_links[i].m_hover != lit) {
            m_links[i].m_hover = lit;
            changed = changed.mUnion(m_links[i].m_rect);
            any = true;
        }
    }
    return any;
}

// Only notes the place; the timer does the hit test at its next tick.
void CQELView::OnMouseMove(TPoint point, unsigned)
{
    m_mouse = point;
}

void CQELView::OnTimer(int id)
{
    if (id != kHoverTimer)
        return;
    std::size_t found = 0;
    std::optional<std::size_t> partner;
    TRect changed;
    if (mHitTestLink(m_mouse, found, partner)) {
        if (mSetHover(found, changed, partner))
            mInvalidate(changed);
        if (!m_handShown) {
            mSetCursor(ECursor::Hand);
            m_handShown = true;
        }
    } else {
        if (mSetHover(std::nullopt, changed, std::nullopt))
            mInvalidate(changed);
        if (m_handShown) {
            mSetCursor(ECursor::Arrow);
            m_handShown = false;
        }
    }
}

void CQELView::OnLButtonDown(TPoint point, unsigned)
{
    m_mouse = point;
    std::size_t found = 0;
    std::optional<std::size_t> partner;
    if (!mHitTestLink(point, found, partner))
        return;
    // Taken by value, since forgetting the links destroys the runs these come from.
    const std::string book = m_links[found].m_linkFile;
    const std::string anchor = m_links[found].m_anchor;
    CQELDoc& doc = m_frame.mDoc();
    // Comes before any move, so that the history gets the page being left.
    doc.mPushHistory();

    auto forget = [this] {
        mForgetLinks();
        m_handShown = false;
        mSetCursor(ECursor::Arrow);
    };
    auto show = [this] {
        m_frame.mLayoutCurrentPage(false);
        m_frame.mUpdateAllViews();
    };
    if (!book.empty() && doc.mOpenBook(book, {})) {
        forget();
        doc.mSetCurrentPage(doc.mPageCount() > 1 ? 1 : 0);
        show();
    }
    if (!anchor.empty()) {
        forget();
        int target = doc.mFindPage(anchor);
        // A page whose anchor is "next" goes first; otherwise the word means the next page that is
        // always visible. From page 3 of 0 to 9, with 4 and 5 not always visible and 6 so, it
        // leads to 6. The last page ends the search whatever its flag.
        if (target < 0 && CUt::mEqualsNoCase(anchor, "next")) {
            const int last = doc.mPageCount() - 1;
            if (doc.mCurrentPage() >= last)
                return;
            target = doc.mCurrentPage() + 1;
            while (target < last && !doc.mPage(target)->m_alwaysVisible)
                ++target;
        }
        if (doc.mSetCurrentPage(target))
            show();
    }
}
