// The layout of text pages with a fixed-width measurer: every character is
// 10 pixels wide and a line 20 high (ascent 16), so an area 250 wide has a
// margin of 10 and takes 23 characters between x = 10 and the limit 240.
// The baseline key of a line is the height of its tallest font, so every
// run sits 4 pixels (20 less its ascent 16) below its line's top.

#include "lessonbook/RichTextRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CFixedWidthMeasurer final : public ITextMeasurer {
public:
    void mSelectFont(const CTextStyle&) override {}
    void mSelectDefaultFont() override {}
    TSize mTextExtent(std::string_view text) override
    {
        int characters = 0;
        for (const char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        return {10 * characters, 20};
    }
    int mAscent() override { return 16; }
};

constexpr TRect kArea{0, 0, 250, 1000};

CTextRun TextRun(const std::string& text, std::int16_t align = ALIGN_LEFT)
{
    CTextRun run;
    run.m_text = text;
    run.m_align = align;
    return run;
}

struct TLaidOut {
    CTextRunList m_runs;
    int m_margin = 0;
    std::vector<std::string> mTexts() const
    {
        std::vector<std::string> texts;
        for (const CTextRun& run : m_runs)
            texts.push_back(run.m_text);
        return texts;
    }
};

TLaidOut LayOut(CTextRunList input, const TRect& area = kArea)
{
    CFixedWidthMeasurer measurer;
    TLaidOut out;
    out.m_margin = CRichTextRenderer::mLayout(measurer, input, out.m_runs, area, nullptr);
    return out;
}

using Strings = std::vector<std::string>;

TEST(RichTextLayoutTest, TextEndingExactlyAtTheLimitWraps)
{
    // 23 characters end exactly at the limit; 22 stay on the line.
    EXPECT_EQ(LayOut({TextRun("aaaaaaaaaaa bbbbbbbbbbb")}).mTexts(), (Strings{"aaaaaaaaaaa ", "bbbbbbbbbbb"}));
    EXPECT_EQ(LayOut({TextRun("aaaaaaaaaaa bbbbbbbbbb")}).mTexts(), (Strings{"aaaaaaaaaaa bbbbbbbbbb"}));
    const TLaidOut wrapped = LayOut({TextRun("aaaaaaaaaaa bbbbbbbbbbb")});
    EXPECT_EQ(wrapped.m_runs[1].m_line, 1);
    EXPECT_EQ(wrapped.m_runs[1].m_rect.left, 10);
    EXPECT_EQ(wrapped.m_margin, 10);
}

TEST(RichTextLayoutTest, AnOverLongWordIsSplitBetweenCharactersOnALineOfItsOwn)
{
    const TLaidOut out = LayOut({TextRun("ab " + std::string(30, 'x'))});
    EXPECT_EQ(out.mTexts(), (Strings{"ab ", std::string(23, 'x'), std::string(7, 'x')}));
    EXPECT_EQ(out.m_runs[1].m_line, 1);
    EXPECT_EQ(out.m_runs[2].m_line, 2);
    // A character that ends exactly at the limit stays in the piece.
    EXPECT_EQ(out.m_runs[1].m_rect.right, 240);

    // A split never cuts a character in two: 30 spades of three bytes each.
    std::string spades;
    for (int i = 0; i < 30; ++i)
        spades += "\u2660";
    const TLaidOut symbols = LayOut({TextRun(spades)});
    ASSERT_EQ(symbols.m_runs.size(), 2u);
    EXPECT_EQ(symbols.m_runs[0].m_text.size(), 23u * 3);
    EXPECT_EQ(symbols.m_runs[1].m_text.size(), 7u * 3);
}

TEST(RichTextLayoutTest, NumberRangesNeverBreakAtTheirHyphenHyphenatedWordsMay)
{
    EXPECT_EQ(LayOut({TextRun(std::string(19, 'a') + " 15-17")}).mTexts(),
              (Strings{std::string(19, 'a') + " ", "15-17"}));
    EXPECT_EQ(LayOut({TextRun(std::string(16, 'a') + " well-known")}).mTexts(),
              (Strings{std::string(16, 'a') + " well-", "known"}));

    const struct {
        std::string m_text;
        std::string m_trimmed;
    } cases[] = {
        {"a well-known", "a well-"}, {"a 15-17", "a "},  {"word ", "word"}, {"two words", "two "},
        {"-", "-"},                  {"x", ""},          {"a 2\u2660", "a "},
    };
    for (const auto& c : cases) {
        std::string text = c.m_text;
        CRichTextRenderer::mTrimLastWord(text);
        EXPECT_EQ(text, c.m_trimmed) << c.m_text;
    }
}

TEST(RichTextLayoutTest, ALevelItsSuitSymbolAndAFullStopMoveTogether)
{
    const TLaidOut out = LayOut({TextRun(std::string(20, 'a') + " 1"), TextRun("\u2660"), TextRun("."), TextRun(" more")});
    ASSERT_EQ(out.mTexts(), (Strings{std::string(20, 'a') + " ", "1", "\u2660", ".", " more"}));
    EXPECT_EQ(out.m_runs[0].m_line, 0);
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(out.m_runs[i].m_line, 1) << out.m_runs[i].m_text;
    EXPECT_EQ(out.m_runs[1].m_rect.left, 10);
    EXPECT_EQ(out.m_runs[2].m_rect.left, 20);
    EXPECT_EQ(out.m_runs[3].m_rect.left, 30);

    // An opening parenthesis keeps the next word with it.
    const TLaidOut bracket = LayOut({TextRun(std::string(18, 'a') + " ("), TextRun("Stayman) x")});
    EXPECT_EQ(bracket.mTexts(), (Strings{std::string(18, 'a') + " ", "(", "Stayman) x"}));
    EXPECT_EQ(bracket.m_runs[1].m_line, 1);
    EXPECT_EQ(bracket.m_runs[2].m_line, 1);
}

TEST(RichTextLayoutTest, ASuitSymbolKeepsItsCardsWithIt)
{
    // "... 73 ", a red diamond, "Q95 more": the symbol would fit at the end
    // of the line but its cards would not, so both go to the next.
    const std::string words = std::string(17, 'a') + " 73 ";
    for (const CTextRunList& input : {CTextRunList{TextRun(words), TextRun("\u2666"), TextRun("Q95 more")},
                                      CTextRunList{TextRun(words + "\u2666"), TextRun("Q95 more")}}) {
        const TLaidOut out = LayOut(input);
        ASSERT_EQ(out.mTexts(), (Strings{words, "\u2666", "Q95 more"}));
        EXPECT_EQ(out.m_runs[0].m_line, 0);
        EXPECT_EQ(out.m_runs[1].m_line, 1);
        EXPECT_EQ(out.m_runs[1].m_rect.left, 10);
        EXPECT_EQ(out.m_runs[2].m_line, 1);
    }

    // A symbol followed by a space stands on its own: "\u2660 is trumps".
    const TLaidOut alone = LayOut({TextRun(std::string(19, 'a') + " "), TextRun("\u2660"), TextRun(" is trumps")});
    ASSERT_GE(alone.m_runs.size(), 3u);
    EXPECT_EQ(alone.m_runs[1].m_text, "\u2660");
    EXPECT_EQ(alone.m_runs[1].m_line, 0);
}

TEST(RichTextLayoutTest, AnEmptyLineIsASpacesHeightAndOneWithAPlaceholderAtTheLeftEdge)
{
    const TLaidOut out = LayOut({TextRun("abc"), TextRun("\r\n"), TextRun("\r\n"), TextRun("def")});
    ASSERT_EQ(out.mTexts(), (Strings{"abc", " ", "def"}));
    const CTextRun& placeholder = out.m_runs[1];
    EXPECT_EQ(placeholder.m_line, -1);
    // The first line ends at 24; the empty one is 20 high and 1 below it.
    EXPECT_EQ(placeholder.m_rect, (TRect{0, 25, 10, 45}));
    EXPECT_EQ(out.m_runs[2].m_rect.top, 25 + 20 + 1 + 4);
    EXPECT_EQ(out.m_runs[2].m_line, 2);

    // A line break inside a run's text ends the line there too.
    EXPECT_EQ(LayOut({TextRun("abc\r\ndef")}).m_runs[1].m_rect.top, 25 + 4);
}

TEST(RichTextLayoutTest, RightAlignedLinesEndBeforeTheEdgeCentredOnesSitHalfAMarginLeft)
{
    TLaidOut right = LayOut({TextRun("abc", ALIGN_RIGHT)});
    CRichTextRenderer::mAlignLines(right.m_runs, 5, kArea.right, right.m_margin);
    EXPECT_EQ(right.m_runs[0].m_rect, (TRect{219, 4 + 5, 249, 24 + 5}));

    TLaidOut centred = LayOut({TextRun("abc", ALIGN_CENTER)});
    CRichTextRenderer::mAlignLines(centred.m_runs, 0, kArea.right, centred.m_margin);
    // Centred about (250 - 10) / 2 = 120.
    EXPECT_EQ(centred.m_runs[0].m_rect.left, 105);
    EXPECT_EQ(centred.m_runs[0].m_rect.right, 135);
}

TEST(RichTextLayoutTest, LinksAreListedAndEveryPieceKeepsItsRun)
{
    CTextRun link = TextRun(std::string(20, 'l') + " linked");
    link.m_anchor = "next";
    CFixedWidthMeasurer measurer;
    CTextRunList input{TextRun("a "), link};
    CTextRunList output;
    std::vector<std::size_t> links;
    CRichTextRenderer::mLayout(measurer, input, output, kArea, &links);
    ASSERT_EQ(links, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(output[2].m_text, "linked");
    EXPECT_EQ(output[2].m_anchor, "next");
}

} // namespace
