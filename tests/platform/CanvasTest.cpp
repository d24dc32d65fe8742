/*
 * Tests drawing helpers and file dialog helpers without a real screen. Text layout is read back
 * from a canvas that records its operations, bitmap transparency from the pixels, and the dialog
 * filters from the values they return. The save dialog is driven by answers queued in the fixture,
 * which are used up in order.
 */
#include "tests/support/UiFixture.h"

#include "platform/headless/RecordingCanvas.h"
#include "platform/ui/Backend.h"

#include <gtest/gtest.h>

namespace {

// One drawn line of text and its top-left corner; the defaulted comparison lets whole lists be
// checked at once.
struct TPlaced {
    std::string text;
    TPoint at;
    friend bool operator==(const TPlaced&, const TPlaced&) = default;
};

// Keeps the text operations in drawing order and drops any other kind.
std::vector<TPlaced> Placed(const CRecordingCanvas& canvas)
{
    std::vector<TPlaced> placed;
    for (const auto& op : canvas.mOps())
        if (op.m_kind == TCanvasOp::EKind::Text)
            placed.push_back({op.m_text, op.m_rect.mTopLeft()});
    return placed;
}

TEST(CanvasTest, DrawTextPlacesItsLinesInTheRectangle)
{
    // Characters are 8 pixels wide and lines 16 high on this canvas.
    CRecordingCanvas canvas;
    const TRect box{0, 0, 100, 100};
    // "ab" is 16 x 16, so it is centred at (100 - 16) / 2 = 42 both ways.
    canvas.mDrawText(box, "ab", NTextFormat::Center | NTextFormat::VCenter | NTextFormat::SingleLine);
    // Two lines are 32 high and start at 100 - 32 = 68. Each is aligned on its own: 100 - 16 = 84
    // and 100 - 32 = 68.
    canvas.mDrawText(box, "ab\ncdef", NTextFormat::Right | NTextFormat::Bottom);
    // Seven characters, 56 pixels, fit in 60, so the break comes after "two".
    canvas.mDrawText({0, 0, 60, 100}, "one two three", NTextFormat::WordBreak);
    // A word wider than the rectangle is not split; it overflows on its own line.
    canvas.mDrawText({0, 0, 30, 100}, "enormous word", NTextFormat::WordBreak);
    const std::vector<TPlaced> expected{
        {"ab", {42, 42}},
        {"ab", {84, 68}},
        {"cdef", {68, 84}},
        {"one two", {0, 0}},
        {"three", {0, 16}},
        {"enormous", {0, 0}},
        {"word", {0, 16}},
    };
    EXPECT_EQ(Placed(canvas), expected);
}

TEST(CanvasTest, MasksAndTransparentColoursBecomeTransparency)
{
    CBitmap card(3, 1, mRGB(10, 20, 30));
    // White in the mask makes a pixel transparent and black leaves it opaque. The mask is narrower
    // than the card, and the card's colours stay under the new alpha.
    CBitmap mask(2, 1, mRGB(0, 0, 0));
    mask.mSetPixel(0, 0, mRGB(255, 255, 255));
    const auto before = card.mGeneration();
    card.mApplyMask(mask);
    EXPECT_NE(card.mGeneration(), before);
    EXPECT_EQ(card.mAlpha(0, 0), 0);
    EXPECT_EQ(card.mAlpha(1, 0), 255);
    EXPECT_EQ(card.mAlpha(2, 0), 255) << "outside the mask nothing changes";
    EXPECT_EQ(card.mPixel(0, 0), mRGB(10, 20, 30));
    CBitmap back(2, 2, mRGB(0, 128, 0));
    EXPECT_FALSE(back.mHasTransparency());
    back.mSetPixel(1, 1, mRGB(255, 0, 255));
    back.mMakeTransparent(mRGB(255, 0, 255));
    EXPECT_TRUE(back.mHasTransparency());
    EXPECT_EQ(back.mAlpha(1, 1), 0);
    // Reading outside the bitmap gives 0, and one negative dimension below makes the whole size
    // empty.
    EXPECT_EQ(back.mPixel(5, 5), 0u);
    EXPECT_EQ(CBitmap(-3, 4).mSize(), (TSize{0, 0}));
}

TEST(CommonDialogTest, FiltersAreReadAsDescriptionAndPatterns)
{
    // Descriptions and patterns alternate between the bars, and a semicolon separates patterns,
    // with the blank after it dropped. A description with no pattern after it yields no filter.
    const auto filters = CUi::mParseFileFilter("Tolvane PPL (*.ppl)|*.ppl|Deals|*.pbn; *.dgf|All Files (*.*)|*.*||");
    const std::vector<TFileFilter> expected{
        {"Tolvane PPL (*.ppl)", {"*.ppl"}},
        {"Deals", {"*.pbn", "*.dgf"}},
        {"All Files (*.*)", {"*.*"}},
    };
    EXPECT_EQ(filters, expected);
    EXPECT_TRUE(CUi::mParseFileFilter("").empty());
    EXPECT_TRUE(CUi::mParseFileFilter("dangling").empty());
}

TEST(CommonDialogTest, PatternsMatchNamesInAnyCase)
{
    // Each letter becomes a set of both cases, while a set already in the pattern, such as [0-9],
    // passes through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"*.pbn", "*.[pP][bB][nN]"}, // PCH1003.PBN shows among the PBN files
        {"*.ppl", "*.[pP][pP][lL]"},
        {"*.*", "*"},                 // all files, those without a dot too
        {"*.mtc", "*.[mM][tT][cC]"},
        {"deal[0-9].ppl", "[dD][eE][aA][lL][0-9].[pP][pP][lL]"},
        {"*", "*"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(CUi::mAnyCasePattern(pattern), expected) << pattern;
}

class CommonDialogBackendTest : public test::CUiTest {};

TEST_F(CommonDialogBackendTest, ANameWithoutExtensionGetsTheDefaultOne)
{
    TFileDialogRequest request;
    request.m_open = false;
    request.m_defaultExtension = "ppl";
    request.m_initialFolder = "/deals";
    m_ui.mAnswerFileDialog("/deals/first");
    m_ui.mAnswerFileDialog("/deals.d/second.pbn");
    // The dot belongs to the folder, so the name still counts as having no extension.
    m_ui.mAnswerFileDialog("/deals.d/third");
    EXPECT_EQ(CUi::mFileDialog(request), "/deals/first.ppl");
    // A save writes a file of its kind, whatever else the name holds.
    EXPECT_EQ(CUi::mFileDialog(request), "/deals.d/second.pbn.ppl");
    EXPECT_EQ(CUi::mFileDialog(request), "/deals.d/third.ppl");
    EXPECT_EQ(CUi::mFileDialog(request), std::nullopt) << "unanswered: cancelled";
    // The cancelled request is recorded as well, which makes four.
    EXPECT_EQ(m_ui.mFileDialogs().size(), 4u);
    EXPECT_EQ(m_ui.mFileDialogs()[0].m_initialFolder, "/deals");
}

} // namespace
