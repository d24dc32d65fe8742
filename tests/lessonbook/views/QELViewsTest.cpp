// The three panes: the text view's links, the table painter and the
// question view.

#include "tests/lessonbook/views/QELFixture.h"

#include "display/CardImages.h"
#include "platform/Path.h"
#include "platform/headless/RecordingCanvas.h"
#include "platform/ui/BitmapFile.h"

#include <gtest/gtest.h>

namespace test {
namespace {

// Exercises the frame's text and question views through simulated mouse, keys, clicks and timer
// ticks, and the table painter directly on a recording canvas. Tests of the views write a book,
// open the frame and then read back links, controls, page name or focus; link positions come from
// painting, so a test paints before it clicks or hovers. Tests of the painter need no book: they
// set an area, draw, and inspect rectangles, recorded operations or pixels. Hover effects and the
// turn of a page by the Next button are checked after the message loop has been advanced or
// pumped.
class QELViewsTest : public CQELTest {
protected:
    // Paints the text view and returns its links.
    const CTextRunList& mPaintText()
    {
        // Painting comes first because it lays out the runs. The reference returned is to the
        // view's own list, so a test that keeps it sees later changes of the hover flags, and must
        // not expect the old links after the page has changed.
        m_ui.mPaint(m_frame->mTextView());
        return m_frame->mTextView().mLinks();
    }
    static TPoint mCentre(const TRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }
    void mClick(const CTextRun& link) { m_frame->mTextView().OnLButtonDown(mCentre(link.m_rect), 0); }
    // The mouse rests over the run for one tick of the hover timer.
    void mHover(const CTextRun& link)
    {
        m_frame->mTextView().OnMouseMove(mCentre(link.m_rect), 0);
        m_ui.mLoop().mAdvance(CQELView::kHoverPeriodMs);
    }
};

TEST_F(QELViewsTest, OnlyAPageWithLinksWatchesTheMouse)
{
    // The first page has no link and must have no hover timer; the second has one link and must
    // start the timer, with a period of 100 ms.
    mWriteBook("TOCDemo.qel", Page("toc", {}, "<textpage>No links here.</textpage>")
                                  + Page("links", {}, "<textpage>See <a anchor=\"toc\">the contents</a>.</textpage>"));
    mOpen();
    mPaintText();
    EXPECT_FALSE(m_ui.mLoop().mHasTimer(m_frame->mTextView(), CQELView::kHoverTimer));
    mShow("links");
    ASSERT_EQ(mPaintText().size(), 1u);
    EXPECT_EQ(m_ui.mLoop().mTimerPeriod(m_frame->mTextView(), CQELView::kHoverTimer), 100);
}

TEST_F(QELViewsTest, ALevelAndItsSuitLightUpTogetherAndShowTheHand)
{
    // The font tag splits one anchor into two runs, "1" and the spade, so the view holds two links
    // for a single target. Both must change together whichever half the mouse is on.
    mWriteBook("TOCDemo.qel",
               Page("toc", {}, "<textpage>Bid <a anchor=\"bid\">1<font color=\"red\">\u2660</font></a> now.</textpage>")
                   + Page("bid"));
    mOpen();
    const CTextRunList& links = mPaintText();
    ASSERT_EQ(links.size(), 2u);
    ASSERT_EQ(links[0].m_text, "1");
    CQELView& view = m_frame->mTextView();
    mHover(links[1]);
    EXPECT_TRUE(links[0].m_hover);
    EXPECT_TRUE(links[1].m_hover);
    EXPECT_TRUE(view.mHandShown());
    EXPECT_EQ(view.mCursor(), ECursor::Hand);
    // Lit links are drawn dark blue.
    const CRecordingCanvas painted = m_ui.mPaint(view);
    // Looks for one drawing operation that has the text, the hover colour and the underline at
    // once; finding them on different operations would not count.
    bool blue = false;
    for (const TCanvasOp& op : painted.mOps())
        blue = blue || (op.m_text == "1" && op.m_colour == CQELView::kHoverColor && op.m_font.m_underline);
    EXPECT_TRUE(blue);

    // A point near the pane's corner lies off both runs. The clock must move on again, because the
    // links are checked after a tick and not straight after the move.
    m_frame->mTextView().OnMouseMove({1, 1}, 0);
    m_ui.mLoop().mAdvance(CQELView::kHoverPeriodMs);
    EXPECT_FALSE(links[0].m_hover || links[1].m_hover);
    EXPECT_EQ(view.mCursor(), ECursor::Arrow);
    // The first hover was on the suit; this one is on the level, so the pairing is tested from
    // both sides.
    mHover(links[0]);
    EXPECT_TRUE(links[0].m_hover && links[1].m_hover);
}

TEST_F(QELViewsTest, LinksOpenBooksAndPages)
{
    // The links cover a book with a page, a book alone, the word "next" and a page that does not
    // exist. They are clicked by index in the order 0, 1, 3, 2.
    mWriteBook("TOCDemo.qel", Page("toc", {}, "<textpage><a href=\"Lesson.qel\" anchor=\"three\">Third</a> "
                                              "<a href=\"Lesson.qel\">Lesson</a> <a anchor=\"next\">Next</a> "
                                              "<a anchor=\"nowhere\">Nowhere</a></textpage>")
                                  + Page("hidden", "alwaysvisible=\"false\"") + Page("last"));
    mWriteBook("Lesson.qel", Page("one") + Page("two") + Page("three"));
    mOpen();
    ASSERT_EQ(mPaintText().size(), 4u);
    mClick(mPaintText()[0]);
    EXPECT_EQ(mDoc().mCurrentBook(), "Lesson.qel");
    EXPECT_EQ(mPageName(), "three");

    // Returns to the contents, since the next link to click is on that page; the click then paints
    // again to get fresh positions.
    m_frame->mExecuteCommand(NQELCmd::LastPageViewed);
    mClick(mPaintText()[1]);
    // A book opened without a page shows its second page, not its first.
    EXPECT_EQ(mPageName(), "two");

    m_frame->mExecuteCommand(NQELCmd::LastPageViewed);
    // The dead link is tried before "next" because it must leave the contents on show, while
    // "next" leaves them.
    mClick(mPaintText()[3]);
    EXPECT_EQ(mPageName(), "toc");
    // "next" skips hidden pages.
    mClick(mPaintText()[2]);
    EXPECT_EQ(mPageName(), "last");
}

TEST_F(QELViewsTest, TheTablePaintersCardsFollowThePanesWidth)
{
    CTablePainter painter(mProgram());
    // The width limits are inclusive: 800 still takes the 0800 pictures and 801 takes the 1024
    // ones. A width of 1281 is already in class 4.
    painter.mSetArea(0, 0, 800, 600);
    EXPECT_EQ(painter.mSizeClass(), 1);
    EXPECT_EQ(painter.mCardFolder(), "images\\0800\\cards\\eng\\");
    painter.mSetArea(0, 0, 801, 600);
    EXPECT_EQ(painter.mCardFolder(), "images\\1024\\cards\\eng\\");
    painter.mSetArea(0, 0, 1281, 600);
    EXPECT_EQ(painter.mSizeClass(), 4);
}

TEST_F(QELViewsTest, ARowOfCardsShrinksItsGapsThenItsStepsToFit)
{
    struct TCase {
        int m_available, m_cards, m_suits;
        CTablePainter::TRowFit m_expected;
    };
    // Cards 71 wide, step 12, gap 65 between suits: 13 cards in four suits
    // take 410 pixels.
    const TCase cases[] = {
        {410, 13, 4, {12, 65}}, {500, 13, 4, {12, 65}}, {320, 13, 4, {12, 35}},
        {240, 13, 4, {11, 12}}, {190, 13, 4, {8, 12}},  {120, 1, 1, {12, 65}},
        {150, 13, 1, {8, 12}},
    };
    // The width is one card, a step for each further card and a gap for each change of suit: 71 +
    // 12 * 12 + 3 * 65 = 410. At 320 the gaps shrink to (320 - 71 - 144) / 3 = 35. At 240 that
    // would give 8, so the gap stops at 12 and the step becomes (240 - 71 - 36) / 12 = 11. At 190
    // the division gives 6, but the step stops at 8, and the row is then 203 wide, more than the
    // space offered.
    for (const TCase& c : cases)
        EXPECT_EQ(CTablePainter::mFitRow(c.m_available, 71, c.m_cards, c.m_suits, 12, 65), c.m_expected)
            << c.m_available << " " << c.m_cards;
}

TEST_F(QELViewsTest, EveryHandStaysInThePaneAndClearOfTheLabelsAndTheAuction)
{
    // 1NT - Pass - 2H - Pass - 2S - Pass - Pass - Pass.
    CFixedLenVec<TCall, MAX_CALLS> calls;
    CFixedLenVec<TCall, MAX_CALLS> marked;
    // A bid is 16 times its level plus the strain, so 16 + NOTRUMP is 1NT and 32 + HEARTS is 2H.
    const TCall auction[] = {16 + NOTRUMP, PASS, 32 + HEARTS, PASS, 32 + SPADES, PASS, PASS, PASS};
    // Both arrays are filled to the end, with NO_CALL in every place after the auction and in
    // every place of the marks.
    for (int i = 0; i < MAX_CALLS; ++i) {
        calls[i] = i < static_cast<int>(std::size(auction)) ? auction[i] : NO_CALL;
        marked[i] = NO_CALL;
    }
    // Thirteen cards in four suits in every hand.
    CHand hand;
    // A holding has one bit a rank, from the two in bit 0 to the ace in bit 12; 0x1F00 sets bits 8
    // to 12.
    hand.m_holdings[SPADES] = 0x1F00;  // AKQJT
    hand.m_holdings[HEARTS] = 0x0007;  // 432
    hand.m_holdings[DIAMONDS] = 0x0070; // 876
    hand.m_holdings[CLUBS] = 0x0180;   // T9
    hand.m_holdings[CLUBS] |= 0x0001;  // and the 2
    // The table pane of an 800 x 600 and of a 1280 x 1024 window, and a
    // narrow one.
    for (const TSize pane : {TSize{440, 530}, TSize{700, 950}, TSize{340, 420}}) {
        CTablePainter painter(mProgram());
        CRecordingCanvas canvas(pane);
        painter.mSetArea(0, 0, pane.cx, pane.cy);
        // The labels are measured before any hand is drawn but drawn last. The check at the end
        // needs North's cards to stop short of them, so their width matters when that hand is
        // placed.
        painter.mMeasureLabels(canvas);
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            painter.mDrawHand(canvas, seat, hand, CHand());
        painter.mDrawAuction(canvas, calls, marked, NORTH);
        // Remembers how many operations came before the labels, so that the last loop looks at the
        // labels alone and not at cards or calls.
        const std::size_t labelsFrom = canvas.mOps().size();
        painter.mDrawDealerAndVul(canvas, NORTH, 3);
        const TRect area{0, 0, pane.cx, pane.cy};
        // The auction grid covers no card where the pane leaves it room.
        const TRect grid = painter.mAuctionRect();
        EXPECT_FALSE(grid.mIsEmpty());
        // Panes under 440 wide are excused from this check; of the three sizes that is the 340
        // one. The bounds of the pane below hold for all three.
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            EXPECT_TRUE(pane.cx < 440 || painter.mHandRect(seat).mIntersect(grid).mIsEmpty())
                << pane.cx << " seat " << seat;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            const TRect hand = painter.mHandRect(seat);
            EXPECT_GE(hand.left, area.left) << pane.cx << " seat " << seat;
            EXPECT_LE(hand.right, area.right) << pane.cx << " seat " << seat;
            EXPECT_GE(hand.top, area.top) << pane.cx << " seat " << seat;
            EXPECT_LE(hand.bottom, area.bottom) << pane.cx << " seat " << seat;
        }
        // The labels fit their text in the pane, and North's cards stay left
        // of them.
        for (std::size_t i = labelsFrom; i < canvas.mOps().size(); ++i) {
            const TRect text = canvas.mOps()[i].m_rect;
            // Operations without a width carry no text box to compare.
            if (text.mWidth() == 0)
                continue;
            EXPECT_LE(text.right, area.right) << pane.cx << " " << canvas.mOps()[i].m_text;
            EXPECT_LE(painter.mHandRect(NORTH).right, text.left) << pane.cx << " " << canvas.mOps()[i].m_text;
        }
    }
}

TEST_F(QELViewsTest, AMarkedCardShowsTheHighlightWhereItsFaceIsWhite)
{
    // A 10 x 14 ace of spades: white with a black pip; the mask leaves the
    // top-left corner out.
    const std::string folder = "images\\0800\\cards\\eng\\";
    CBitmap ace(10, 14, mRGB(255, 255, 255));
    ace.mSetPixel(5, 7, mRGB(0, 0, 0));
    CBitmap mask(10, 14, mRGB(0, 0, 0));
    mask.mSetPixel(0, 0, mRGB(255, 255, 255));
    std::filesystem::create_directories(mProgram() / "images" / "0800" / "cards" / "eng");
    // The folder uses backslashes as the painter's own card folder does; mResolve turns it into
    // the path under the program folder that was created above.
    ASSERT_TRUE(CUt::mSaveBitmapFile(CPath::mResolve(mProgram(), folder + NCardImages::mCardFileName(3, 12)), ace));
    ASSERT_TRUE(CUt::mSaveBitmapFile(CPath::mResolve(mProgram(), folder + NCardImages::kMaskFile), mask));
    ASSERT_TRUE(CUt::mSaveBitmapFile(CPath::mResolve(mProgram(), folder + NCardImages::kBackFile), ace));

    CTablePainter painter(mProgram());
    painter.mSetArea(0, 0, 800, 600);
    // The size comes from the pictures just written, 10 by 14, which shows that the painter read
    // them.
    EXPECT_EQ(painter.mCardSize(), (TSize{10, 14}));
    const CBitmap marked = painter.mCardPicture(3, 12, true);
    // Marking replaces the white of the face and keeps the pip black. The corner that is white in
    // the mask becomes fully transparent.
    EXPECT_EQ(marked.mPixel(3, 3), CTablePainter::kMarkColor);
    EXPECT_EQ(marked.mPixel(5, 7), mRGB(0, 0, 0));
    EXPECT_EQ(marked.mAlpha(0, 0), 0);
    EXPECT_EQ(painter.mCardPicture(3, 12, false).mPixel(3, 3), mRGB(255, 255, 255));
}

TEST_F(QELViewsTest, TheAuctionGridShowsItsLastSevenRowsFromAWestCall)
{
    // Dealer East, 30 calls: calls 2 to 29 in seven rows, the first West's.
    EXPECT_EQ(CTablePainter::mFirstCallShown(30, EAST), 2);
    EXPECT_EQ(CTablePainter::mFirstCallShown(27, NORTH), 0);
    EXPECT_EQ(CTablePainter::mFirstCallShown(28, NORTH), 3);

    CTablePainter painter(mProgram());
    painter.mSetArea(0, 0, 1000, 800);
    CFixedLenVec<TCall, MAX_CALLS> calls;
    CFixedLenVec<TCall, MAX_CALLS> marked;
    // Call 2 is the only 1NT and the first call shown, so its left edge tells which column the
    // grid starts in.
    for (int i = 0; i < MAX_CALLS; ++i) {
        calls[i] = i < 30 ? (i == 2 ? 16 + NOTRUMP : PASS) : NO_CALL;
        marked[i] = i == 2 ? 16 + NOTRUMP : NO_CALL;
    }
    CRecordingCanvas canvas({1000, 800});
    painter.mDrawAuction(canvas, calls, marked, EAST);
    std::vector<int> rows;
    int firstLeft = -1;
    int westLeft = -1;
    for (const TCanvasOp& op : canvas.mOps()) {
        if (op.m_kind != TCanvasOp::EKind::Text)
            continue;
        if (op.m_text == "WEST")
            westLeft = op.m_rect.left;
        if (op.m_text == "1NT")
            firstLeft = op.m_rect.left;
        // Counts rows by their top edge. A new row is taken when the top differs from the last one
        // kept, which relies on the calls being drawn row by row.
        if ((op.m_text == "Pass" || op.m_text == "1NT") && (rows.empty() || rows.back() != op.m_rect.top))
            rows.push_back(op.m_rect.top);
    }
    EXPECT_EQ(rows.size(), 7u);
    EXPECT_EQ(firstLeft, westLeft);
    // The marked 1NT is framed.
    bool framed = false;
    for (const TCanvasOp& op : canvas.mOps())
        framed = framed || op.m_kind == TCanvasOp::EKind::FrameRect;
    EXPECT_TRUE(framed);

    // An auction that fills every place is drawn, not refused.
    for (int i = 0; i < MAX_CALLS; ++i)
        calls[i] = PASS;
    // No NO_CALL marks the end here, so drawing must stop at the size of the array.
    CRecordingCanvas full({1000, 800});
    EXPECT_NO_THROW(painter.mDrawAuction(full, calls, marked, WEST));
}

TEST_F(QELViewsTest, TheQuestionViewJudgesTheAnswers)
{
    mWriteBook("TOCDemo.qel",
               Page("toc") + Page("quiz", {},
                                  "<col_1 = 0><col_2 = 100><row_1 = 60><row_2 = 40><inputpage>"
                                  "<q>You hold \u26607 \u2665KJ9652 \u2666843 \u2663Q72. Your bid?</q>"
                                  "<radio 1=Pass>Too timid.</radio><radio 2=2D>Right.<next></radio>"
                                  "<radio 3=3NT>Too high.</radio></inputpage>")
                   + Page("after"));
    mOpen();
    mShow("quiz");
    CInputView& view = m_frame->mInputView();
    // There are five answer controls for three answers; the two left over must be hidden and
    // disabled.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(view.mIsControlVisible(CInputView::kAnswerButtons[k]), k < 3) << k;
        EXPECT_EQ(view.mIsControlEnabled(CInputView::kAnswerButtons[k]), k < 3) << k;
        EXPECT_EQ(view.mIsControlVisible(CInputView::kAnswerTexts[k]), k < 3) << k;
    }
    EXPECT_EQ(view.mGetDlgItemText(CInputView::kAnswerTexts[1]), "2D");
    // The controls' font grows with the frame: 600 high gives 16 pixels.
    ASSERT_TRUE(view.mControl(CInputView::IDC_QUESTION).m_font);
    EXPECT_EQ(view.mControl(CInputView::IDC_QUESTION).m_font->m_face, "Times New Roman");
    EXPECT_EQ(view.mFontHeight(), 16);
    EXPECT_FALSE(view.mIsControlVisible(CInputView::IDC_FEEDBACK));
    EXPECT_FALSE(view.mIsControlVisible(IDOK));
    // The question is painted as the text pages are: inside their margin,
    // the hearts and diamonds red and the other suits black.
    m_ui.mPaint(view);
    const TRect question = *view.mControlRect(CInputView::IDC_QUESTION);
    std::string painted;
    for (const CTextRun& run : view.mQuestionRuns()) {
        painted += run.m_text;
        EXPECT_GE(run.m_rect.left, question.left + question.mWidth() / 25) << run.m_text;
        const bool red = run.m_text == "\u2665" || run.m_text == "\u2666";
        // Compares two truths, so it fails both for a heart that is not red and for any other run
        // that is.
        EXPECT_EQ(run.m_style.m_color == mRGB(255, 0, 0), red) << run.m_text;
    }
    // Joined together, the runs must give back the whole question, so splitting at the suits loses
    // no character.
    EXPECT_EQ(painted, "You hold \u26607 \u2665KJ9652 \u2666843 \u2663Q72. Your bid?");
    EXPECT_EQ(CInputView::mQuestionMarkup("a<b & \u2665"), "a&lt;b &amp; <font color=\"red\">\u2665</font>");

    // A click on an answer's text answers as one on its circle.
    ASSERT_TRUE(view.mUserClick(CInputView::kAnswerTexts[2]));
    EXPECT_EQ(view.mIsDlgButtonChecked(CInputView::kAnswerButtons[2]), 1);
    EXPECT_EQ(view.mControl(CInputView::IDC_FEEDBACK).m_textColor, CInputView::kWrongColor);
    EXPECT_EQ(view.mGetDlgItemText(CInputView::IDC_FEEDBACK), "Too high.");
    // After a wrong answer the others stay on show and can still be chosen, as the next click
    // does.
    EXPECT_TRUE(view.mIsControlVisible(CInputView::kAnswerButtons[1]));
    EXPECT_FALSE(view.mFeedbackEnlarged());

    ASSERT_TRUE(view.mUserClick(CInputView::kAnswerButtons[1]));
    EXPECT_EQ(view.mControl(CInputView::IDC_FEEDBACK).m_textColor, CInputView::kRightColor);
    EXPECT_EQ(view.mGetDlgItemText(CInputView::IDC_FEEDBACK), "Right.");
    EXPECT_TRUE(view.mFeedbackEnlarged());
    // The enlarged feedback starts above its usual rectangle, in the space that the question and
    // the answers have given up.
    EXPECT_LT(view.mControlRect(CInputView::IDC_FEEDBACK)->top, view.mFeedbackRect().top);
    EXPECT_FALSE(view.mIsControlVisible(CInputView::kAnswerButtons[0]));
    EXPECT_FALSE(view.mIsControlVisible(CInputView::IDC_QUESTION));
    EXPECT_EQ(view.mGetDlgItemText(IDOK), "Next");
    // The answers have gone: their texts answer no more.
    EXPECT_FALSE(view.mUserClick(CInputView::kAnswerTexts[0]));
    EXPECT_EQ(view.mGetDlgItemText(CInputView::IDC_FEEDBACK), "Right.");

    // "Next" turns the page as Next Page does, and the keys go back to the
    // frame: Left turns back.
    ASSERT_TRUE(view.mUserClick(IDOK));
    // The page is checked after the loop has run, so a turn that the click only posts has been
    // carried out by then.
    m_ui.mLoop().mPump();
    EXPECT_EQ(mPageName(), "after");
    EXPECT_EQ(m_ui.mFocusedWindow(), m_frame->mView());
    EXPECT_TRUE(m_frame->mUserKey(NKey::Left, 0));
    EXPECT_NE(mPageName(), "after");
}

TEST_F(QELViewsTest, TheKeysComeBackToTheFrameWhenThePageHidesTheAnswerClicked)
{
    mWriteBook("TOCDemo.qel",
               Page("toc")
                   + Page("quiz", {},
                          "<col_1 = 0><col_2 = 100><row_1 = 60><row_2 = 40><inputpage><q>Your bid?</q>"
                          "<radio 1=Pass>Too timid.</radio><radio 2=2D>Right.<next></radio></inputpage>")
                   + Page("after") + Page("last"));
    mOpen();
    mShow("quiz");
    // A wrong answer clicked: the toolkit gives its pane the keys.
    CInputView& view = m_frame->mInputView();
    ASSERT_TRUE(view.mUserClick(CInputView::kAnswerButtons[0]));
    // Puts the focus in the question view by hand, so that the frame has something to take back
    // when the page turns.
    view.mSetFocus();
    ASSERT_TRUE(m_frame->mUserKey(NKey::Right, 0));
    EXPECT_EQ(mPageName(), "after");
    // The pane is hidden on the next page; if it kept the focus, later keys would go to a window
    // no longer on show.
    EXPECT_FALSE(view.mIsVisible());
    EXPECT_EQ(m_ui.mFocusedWindow(), m_frame->mView());
}

} // namespace
} // namespace test
