/*
 * Tests printing against a scripted headless printer that records documents, pages and drawing
 * operations instead of using paper. Each test sets the printer's behaviour first, runs a print
 * job, a window picture or a view, and then reads the recorded documents and message boxes. The
 * three routes share one concern: screen positions must be scaled to the page, and a cancel must
 * stay silent while a failure is reported. Recorded documents and messages accumulate within a
 * test, so the order of its steps matters.
 */
#include "display/PrintJob.h"
#include "display/WindowPrinting.h"
#include "platform/ui/DialogBase.h"
#include "platform/ui/Frame.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using TOp = TCanvasOp::EKind;

// The fixture opens a main frame before any test body runs; it serves as the parent of the dialogs
// and views, and its title is the name expected on the documents of a print job.
class PrintingTest : public test::CUiTest {
protected:
    PrintingTest() { m_main.mCreateFrame("Dravell", TRect{0, 0, 1000, 700}); }

    // The texts of a printed page with where they stand and their font.
    static std::vector<TCanvasOp> mTexts(const CRecordingCanvas& page)
    {
        // Keeps the text operations in drawing order, so index 0 is the first text put on the
        // page.
        std::vector<TCanvasOp> texts;
        for (const TCanvasOp& op : page.mOps())
            if (op.m_kind == TOp::Text)
                texts.push_back(op);
        return texts;
    }
    static std::vector<TCanvasOp> mPictures(const CRecordingCanvas& page)
    {
        std::vector<TCanvasOp> pictures;
        for (const TCanvasOp& op : page.mOps())
            if (op.m_kind == TOp::StretchBitmap)
                pictures.push_back(op);
        return pictures;
    }
    // A window of the given size whose picture is printed.
    static CDialogTemplate mWindow(int width, int height)
    {
        // The size goes into a template, not a window, so the real window may measure differently.
        // Tests take the size from mWindowRect.
        return CDialogTemplate(900, "Rubber Score", TSize{width, height});
    }

    CFrameBase m_main;
};

TEST_F(PrintingTest, APrintJobScalesScreenPositionsAndItsFontToThePrinter)
{
    m_ui.mScriptPrinter({}); // 600 pixels per inch; the screen has 96
    CPrintJob job;
    ASSERT_TRUE(job.mBeginJob(false));
    // 600 / 96 = 6.25. The text at (250, 40) therefore lands at 1562.5, cut to 1562, and at 250.
    EXPECT_DOUBLE_EQ(job.mScaleX(), 6.25);
    job.mPrintText(250, 40, "Deal Information");
    job.mNewPage();
    job.mPrintText(0, 0, "Set of Deals for North (cont.)");
    EXPECT_TRUE(job.mEndJob());

    ASSERT_EQ(m_ui.mPrintedDocuments().size(), 1u);
    const auto& document = m_ui.mPrintedDocuments()[0];
    EXPECT_EQ(document.m_name, "Dravell");
    EXPECT_TRUE(document.m_ended);
    ASSERT_EQ(document.m_pages.size(), 2u);
    const auto first = mTexts(document.m_pages[0]);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].m_rect.left, 1562);
    EXPECT_EQ(first[0].m_rect.top, 250);
    for (const auto& page : document.m_pages) {
        const auto texts = mTexts(page);
        ASSERT_EQ(texts.size(), 1u);
        // 150 printer pixels are 24 screen pixels at this scale. Both pages are checked because
        // the font has to hold after mNewPage as well.
        EXPECT_EQ(texts[0].m_font.m_height, 150);
        EXPECT_EQ(texts[0].m_font.m_face, "Times New Roman");
        EXPECT_EQ(texts[0].m_font.m_weight, 400);
    }
}

TEST_F(PrintingTest, APrintJobThatCannotBeginLeavesNothingOpen)
{
    // This has to come first, while no printer is scripted; a script set earlier would let the
    // dialog succeed.
    CPrintJob cancelled; // no printer chosen: the dialog is cancelled
    EXPECT_FALSE(cancelled.mBeginJob(false));
    EXPECT_FALSE(cancelled.mIsPrinting());

    CHeadlessBackend::TPrinterScript refusing;
    refusing.m_failStartDocument = true;
    m_ui.mScriptPrinter(refusing);
    CPrintJob refused;
    EXPECT_FALSE(refused.mBeginJob(false));
    EXPECT_FALSE(refused.mIsPrinting());

    CHeadlessBackend::TPrinterScript noPage;
    // Here the document has already started when its page fails, so it must be aborted. The
    // refused start above leaves no document, which is why one is recorded in total.
    noPage.m_failStartPage = true;
    m_ui.mScriptPrinter(noPage);
    CPrintJob pageRefused;
    EXPECT_FALSE(pageRefused.mBeginJob(false));
    EXPECT_FALSE(pageRefused.mIsPrinting());
    ASSERT_EQ(m_ui.mPrintedDocuments().size(), 1u);
    EXPECT_TRUE(m_ui.mPrintedDocuments()[0].m_aborted);
    // The job itself shows no message box; telling the user is left to its callers.
    EXPECT_TRUE(mMessages().empty());
}

TEST_F(PrintingTest, APrintJobTellsACancelAtItsEndFromAFailure)
{
    // A cancel at the end still makes mEndJob return true, so mWasCancelled is needed to tell it
    // from a real print. Just the failed case returns false, and it alone carries a reason.
    const struct {
        EPrintOutcome m_outcome;
        bool m_ended;
        bool m_cancelled;
    } cases[] = {{EPrintOutcome::Printed, true, false},
                 {EPrintOutcome::Cancelled, true, true},
                 {EPrintOutcome::Failed, false, false}};
    for (const auto& c : cases) {
        CHeadlessBackend::TPrinterScript printer;
        printer.m_outcome = c.m_outcome;
        printer.m_failure = c.m_outcome == EPrintOutcome::Failed ? "the printer is out of paper" : "";
        m_ui.mScriptPrinter(printer);
        CPrintJob job;
        ASSERT_TRUE(job.mBeginJob(false));
        job.mPrintText(0, 0, "Deal Information");
        EXPECT_EQ(job.mEndJob(), c.m_ended);
        EXPECT_EQ(job.mWasCancelled(), c.m_cancelled);
        EXPECT_EQ(job.mFailure(), printer.m_failure);
        EXPECT_FALSE(job.mIsPrinting());
    }
}

TEST_F(PrintingTest, AWindowPictureIsPlacedByTheWholeTimesItFitsOnThePage)
{
    struct TCase {
        TSize m_picture;
        TSize m_page;
        TRect m_place;
    };
    // The smaller whole factor decides. In the first case 4500 / 900 = 5 and 6300 / 900 = 7, so
    // the height is 900 x 5 = 4500. Pictures too wide keep a margin of 100 on both sides: 4500 -
    // 200 = 4300 wide, and 4300 x 1000 / 9000 = 477 high. In the last case 4300 x 12000 / 9000 =
    // 5733, which also fits the 5800 left in height.
    const TCase cases[] = {
        // 5 times across, 7 times down: the page's width less the margin,
        // and (H / 7) x 5 high.
        {{900, 900}, {4500, 6300}, TRect::mFromSize(100, 100, 4400, (6300 / 7) * 5)},
        // Equal factors: the page's height less the margin.
        {{900, 1200}, {4500, 6000}, TRect::mFromSize(100, 100, (4500 / 5) * 5, 5900)},
        // Wider than the page: scaled down to fit inside the margin.
        {{9000, 1000}, {4500, 6000}, TRect::mFromSize(100, 100, 4300, 477)},
        // Larger both ways.
        {{9000, 12000}, {4500, 6000}, TRect::mFromSize(100, 100, 4300, 5733)},
    };
    for (const TCase& c : cases) {
        const TRect place = CUt::mWindowImagePlace(c.m_picture, c.m_page);
        EXPECT_EQ(place, c.m_place) << c.m_picture.cx << " x " << c.m_picture.cy;
        // The right edge is compared just for pictures wider than the page, where it is 100 + 4300
        // = 4400 against 4500; for the others 0 is compared.
        EXPECT_LE(c.m_picture.cx > c.m_page.cx ? place.right : 0, c.m_page.cx);
    }
}

TEST_F(PrintingTest, AWindowPrintsItsPictureOnOnePageOfTheMatchScore)
{
    CDialogBase dialog(mWindow(500, 300), &m_main);
    // The window must exist before printing, since a dialog that was never created has no picture
    // to print.
    ASSERT_TRUE(dialog.mCreateModeless());
    CHeadlessBackend::TPrinterScript printer;
    printer.m_pageSize = {4800, 6600};
    m_ui.mScriptPrinter(printer);
    CUt::mPrintWindowImage(dialog);

    ASSERT_EQ(m_ui.mPrintedDocuments().size(), 1u);
    const auto& document = m_ui.mPrintedDocuments()[0];
    EXPECT_EQ(document.m_name, "MATCH SCORE");
    EXPECT_TRUE(document.m_ended);
    ASSERT_EQ(document.m_pages.size(), 1u);
    const auto pictures = mPictures(document.m_pages[0]);
    ASSERT_EQ(pictures.size(), 1u);
    const TSize size = dialog.mWindowRect().mSize();
    EXPECT_EQ(pictures[0].m_bitmapSize, size);
    // The expected place comes from the same function that the previous test checks with fixed
    // numbers, so this test covers the passing on of picture size and page size.
    EXPECT_EQ(pictures[0].m_rect, CUt::mWindowImagePlace(size, {4800, 6600}));
    EXPECT_TRUE(mMessages().empty());
}

TEST_F(PrintingTest, WindowPrintingFailuresAreToldOnlyWhenSomethingWentWrong)
{
    // The dialog is left uncreated on purpose for the first step and created afterwards for the
    // others.
    CDialogBase dialog(mWindow(500, 300), &m_main);
    // A window without a picture: 7330, and no print dialog.
    CUt::mPrintWindowImage(dialog);
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Could Not Print - Memory Error Possible."});
    EXPECT_EQ(m_ui.mPrintDialogs(), 0);

    ASSERT_TRUE(dialog.mCreateModeless());
    m_ui.mClearMessageBoxes();
    // No printer is scripted yet, so the dialog opens, is counted and ends as cancelled, without a
    // message or a document.
    CUt::mPrintWindowImage(dialog); // the print dialog is cancelled
    EXPECT_EQ(m_ui.mPrintDialogs(), 1);
    EXPECT_TRUE(mMessages().empty());
    EXPECT_TRUE(m_ui.mPrintedDocuments().empty());

    CHeadlessBackend::TPrinterScript refusing;
    refusing.m_failStartDocument = true;
    m_ui.mScriptPrinter(refusing);
    CUt::mPrintWindowImage(dialog);
    // The refusal has no reason text, so the message is the bare sentence. The failure at the end
    // of this test has one, and it follows after a blank line.
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Cannot start print job!"});
    EXPECT_TRUE(m_ui.mPrintedDocuments().empty());

    // The desktop's print dialog opens when the document ends: a cancel
    // there is silent, a failure is told with its reason.
    m_ui.mClearMessageBoxes();
    CHeadlessBackend::TPrinterScript cancelledAtTheEnd;
    cancelledAtTheEnd.m_outcome = EPrintOutcome::Cancelled;
    m_ui.mScriptPrinter(cancelledAtTheEnd);
    CUt::mPrintWindowImage(dialog);
    EXPECT_TRUE(mMessages().empty());
    CHeadlessBackend::TPrinterScript failing;
    failing.m_outcome = EPrintOutcome::Failed;
    failing.m_failure = "No printer is set up on this computer.";
    m_ui.mScriptPrinter(failing);
    CUt::mPrintWindowImage(dialog);
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Cannot start print job!\n\nNo printer is set up on this computer."});
}

// A view that draws a frame round its client area and a line of text.
class CSampleView final : public CWindowBase {
protected:
    // The frame follows the canvas size and the text has a fixed place and height, which gives the
    // test below one mark for the page area and one for the scale.
    void OnPaint(CCanvas& canvas) override
    {
        canvas.mFrameRect({0, 0, canvas.mSize().cx, canvas.mSize().cy}, 0);
        canvas.mSetFont(TFont{"", 20});
        canvas.mTextOut({40, 10}, "North");
    }
};

TEST_F(PrintingTest, AViewPrintsAsItDrawsScaledToFitInsideTheMargin)
{
    CSampleView view;
    ASSERT_TRUE(view.mCreateChild(m_main, {0, 0, 800, 600}));
    // Direct printing goes to the default printer without asking, hence no print dialog is
    // counted.
    CUt::mPrintView(CUt::EViewPrint::Direct, view, "Dravell");
    EXPECT_EQ(m_ui.mPrintDialogs(), 0);
    ASSERT_EQ(m_ui.mPrintedDocuments().size(), 1u);
    const auto& page = m_ui.mPrintedDocuments()[0].m_pages.at(0);
    // 800 x 600 on 4800 x 6600 less the margins: 5.75 times.
    const auto texts = mTexts(page);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].m_text, "North");
    // The width sets the scale: (4800 - 200) / 800 = 5.75, while the height would allow (6600 -
    // 200) / 600, about 10.7. The text's 40 becomes 230 beyond the margin of 100, and the font
    // height 20 becomes 115.
    EXPECT_EQ(texts[0].m_rect.left, 100 + 230);
    EXPECT_EQ(texts[0].m_font.m_height, 115);
    // Set if one of the operations is the view's frame at its scaled place: 800 x 5.75 = 4600 and
    // 600 x 5.75 = 3450, each plus the margin of 100.
    bool framed = false;
    for (const TCanvasOp& op : page.mOps())
        framed |= op.m_kind == TOp::FrameRect && op.m_rect == TRect{100, 100, 4700, 3550};
    EXPECT_TRUE(framed);

    // A preview is recorded apart from the printed documents, but its page must hold the view's
    // text in the same way.
    CUt::mPrintView(CUt::EViewPrint::Preview, view, "Dravell");
    ASSERT_EQ(m_ui.mPreviews().size(), 1u);
    EXPECT_EQ(mTexts(m_ui.mPreviews()[0].m_pages.at(0)).size(), 1u);

    // Direct printing offers no choice of printer, so without a default one it can just fail and
    // say so. The single message also shows that the two earlier calls were silent.
    m_ui.mSetDefaultPrinter(std::nullopt); // no printer at all
    CUt::mPrintView(CUt::EViewPrint::Direct, view, "Dravell");
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Cannot start print job!"});
}

} // namespace
