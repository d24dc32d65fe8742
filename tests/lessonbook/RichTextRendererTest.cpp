/*
 * Checks how lesson-book markup turns into a list of text runs, with the style, alignment and link
 * that the runs carry. Most cases go through Render, which hands the markup to
 * CRichTextRenderer::mRender, and compare the texts that come out; style cases go through
 * StyleBefore instead. The attribute and number parsers and the colour-name lookup are also called
 * directly. The run list and starting style are built afresh for each rendering, so the tests
 * share no state and need no order.
 */
#include "lessonbook/ColorNames.h"
#include "lessonbook/RichTextRenderer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

CTextRunList Render(const std::string& text, int ntMinimum = 15, std::int16_t baseAlign = ALIGN_LEFT)
{
    CTextRunList runs;
    CRichTextRenderer::mRender(text, CTextStyle(), runs, baseAlign, ntMinimum);
    return runs;
}

std::vector<std::string> Texts(const CTextRunList& runs)
{
    std::vector<std::string> texts;
    for (const CTextRun& run : runs)
        texts.push_back(run.m_text);
    return texts;
}

// The style that a text in front of "X" ends with.
CTextStyle StyleBefore(const std::string& markup)
{
    // Tags alone make no run, so the "X" gives the final style a run to sit on; it is the last
    // one, whatever the markup produced before it.
    const CTextRunList runs = Render(markup + "X");
    EXPECT_FALSE(runs.empty()) << markup;
    // EXPECT_FALSE records a failure but lets the function go on, so back() still needs this guard
    // against an empty list.
    return runs.empty() ? CTextStyle() : runs.back().m_style;
}

using Strings = std::vector<std::string>;

TEST(RichTextRendererTest, TextWithoutTagsAndUnmatchedAngleBrackets)
{
    EXPECT_EQ(Texts(Render("Plain text.")), Strings{"Plain text."});
    EXPECT_EQ(Texts(Render("")), Strings{});
    // A "<" that no ">" closes is ordinary text and does not split the run.
    EXPECT_EQ(Texts(Render("3 < 4 and <b")), Strings{"3 < 4 and <b"});
    EXPECT_EQ(Texts(Render("a > b <i>c")), (Strings{"a > b ", "c"}));
}

TEST(RichTextRendererTest, LineBreaks)
{
    // Paragraph tags break only after text; br always breaks.
    EXPECT_EQ(Texts(Render("<p>One<p><p>Two")), (Strings{"One", "\r\n", "Two"}));
    EXPECT_EQ(Texts(Render("One<br><br>Two")), (Strings{"One", "\r\n", "\r\n", "Two"}));
    // The opening tag stands at the start of a line and adds no break; the closing one follows
    // "Title" and does.
    EXPECT_EQ(Texts(Render("<center>Title</center>Body")), (Strings{"Title", "\r\n", "Body"}));
    // A macro does not count as text at the start of a line.
    EXPECT_EQ(Texts(Render("<NT_MIN><p>x")), (Strings{"15", "x"}));
}

TEST(RichTextRendererTest, Alignment)
{
    // The closing p returns "Left" to the base alignment. The unknown value "up" still breaks the
    // line but leaves the alignment at right.
    const CTextRunList runs = Render("<p align=\"center\">Middle</p>Left<p align=right>Right<p align=up>Still", 15,
                                     ALIGN_LEFT);
    // ASSERT rather than EXPECT, because the indexing below relies on there being seven runs. The
    // line breaks are runs too, so the texts sit at the even indexes.
    ASSERT_EQ(Texts(runs), (Strings{"Middle", "\r\n", "Left", "\r\n", "Right", "\r\n", "Still"}));
    EXPECT_EQ(runs[0].m_align, ALIGN_CENTER);
    EXPECT_EQ(runs[2].m_align, ALIGN_LEFT);
    EXPECT_EQ(runs[4].m_align, ALIGN_RIGHT);
    EXPECT_EQ(runs[6].m_align, ALIGN_RIGHT);
    EXPECT_EQ(Render("<center>c</center>x", 15, ALIGN_RIGHT).back().m_align, ALIGN_RIGHT);
}

TEST(RichTextRendererTest, CharacterStyles)
{
    EXPECT_TRUE(StyleBefore("<B>").m_bold);
    // b and strong are one switch, so either closing tag ends what the other began; i and em pair
    // up likewise.
    EXPECT_FALSE(StyleBefore("<strong>bold</b>").m_bold);
    EXPECT_TRUE(StyleBefore("< em >").m_italic);
    EXPECT_FALSE(StyleBefore("<i>x</em>").m_italic);
    EXPECT_TRUE(StyleBefore("<u>").m_underline);
    EXPECT_TRUE(StyleBefore("<s>").m_strikeOut);
    EXPECT_FALSE(StyleBefore("<s>x</s>").m_strikeOut);
    EXPECT_EQ(StyleBefore("<unknown tag>"), CTextStyle());
    // A font tag restores the whole style it found, bold included.
    EXPECT_TRUE(StyleBefore("<b><font color=red>x<i></font>").m_bold);
    // Bold begun inside the font tag is lost when the tag closes, since the style found at its
    // start was not bold.
    EXPECT_FALSE(StyleBefore("<font face=Arial><b>x</font>").m_bold);
    EXPECT_EQ(StyleBefore("<font face=Arial>x</font>").m_face, "Times New Roman");
    EXPECT_EQ(StyleBefore("</font></font>"), CTextStyle());
    EXPECT_EQ(StyleBefore("<font face=\"Courier New\">").m_face, "Courier New");
}

TEST(RichTextRendererTest, FontSizes)
{
    struct TCase {
        std::string m_size;
        double m_points;
    };
    // The points are the size number times CTextStyle::mSizeScale of it: "4" gives 4 * 1.8 = 7.2
    // and "14" gives 14 * 6.0 = 84. A sign counts from 3, so "+2" means 5 and "-1" means 2. Text
    // that is no whole number gives 0.
    const std::vector<TCase> cases = {
        {"1", 0.625}, {"2", 1.6}, {"3", 3.0}, {"4", 7.2}, {"5", 9.75}, {"6", 12.0}, {"7", 15.75},
        {"+2", 9.75}, {"-1", 1.6}, {"big", 0.0}, {" 6 ", 12.0}, {"6pt", 0.0}, {"14", 14 * 14 * 3.0 / 7.0},
    };
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(StyleBefore("<font size=\"" + c.m_size + "\">").m_pointSize, c.m_points) << c.m_size;
    // An empty value leaves the size alone.
    EXPECT_DOUBLE_EQ(StyleBefore("<font size=\"\">").m_pointSize, 10.0);
}

TEST(RichTextRendererTest, FontColours)
{
    struct TCase {
        std::string m_color;
        TColor m_value;
    };
    // TColor keeps red in the lowest byte and blue in the highest, so the markup's RRGGBB order
    // appears reversed here. Short values fill from the right: "#FF" reads as 0000FF, which is
    // blue.
    const std::vector<TCase> cases = {
        {"#FF", 0xFF0000},            // blue 255
        {"#FF0000", 0x0000FF},        // red
        {"#00ff0080", 0x00FF00},      // characters behind the sixth are ignored
        {"red", 0x0000FF},
        {"MOCASSIN", 0xB5E4FF},
        {"cyan", 0xFFFF00},
        {"#G10000", 0x000001},        // a character that is no digit counts 0
        {"moccasin", 0x123456},       // no such name: unchanged
        {"FF0000", 0x123456},         // no "#": unchanged
    };
    for (const TCase& c : cases) {
        CTextStyle style;
        // A start colour that differs from the other expected values, so that a tag without effect
        // can be told from one that sets black or a default.
        style.m_color = 0x123456;
        CTextRunList runs;
        // Called directly because Render starts from a default style and could not pass the colour
        // above.
        CRichTextRenderer::mRender("<font color=\"" + c.m_color + "\">x", style, runs, ALIGN_LEFT, 15);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].m_style.m_color, c.m_value) << c.m_color;
    }
}

TEST(RichTextRendererTest, EveryColourNameIsKnownInAnyCase)
{
    const std::string names =
        "AliceBlue AntiqueWhite Aqua Aquamarine Azure Beige Bisque Black BlanchedAlmond Blue BlueViolet Brown "
        "BurlyWood CadetBlue Chartreuse Chocolate Coral CornflowerBlue CornSilk Crimson Cyan DarkBlue DarkCyan "
        "DarkGoldenrod DarkGray DarkGreen DarkKhaki DarkMagenta DarkOliveGreen DarkOrange DarkOrchid DarkRed "
        "DarkSalmon DarkSeaGreen DarkSlateBlue DarkSlateGray DarkTurquoise DarkViolet DeepPink DeepSkyBlue "
        "DimGray DodgerBlue FireBrick FloralWhite ForestGreen Fuchsia Gainsboro GhostWhite Gold Goldenrod Gray "
        "Green GreenYellow Honeydew HotPink IndianRed Indigo Ivory Khaki Lavender LavenderBlush LawnGreen "
        "LemonChiffon LightBlue LightCoral LightCyan LightGoldenrodYellow LightGray LightGreen LightPink "
        "LightSalmon LightSeaGreen LightSkyBlue LightSlateGray LightSteelBlue LightYellow Lime LimeGreen Linen "
        "Magenta Maroon MediumAquamarine MediumBlue MediumOrchid MediumPurple MediumSeaGreen MediumSlateBlue "
        "MediumSpringGreen MediumTurquoise MediumVioletRed MidnightBlue MintCream MistyRose Mocassin NavajoWhite "
        "Navy OldLace Olive OliveDrab Orange OrangeRed Orchid PaleGoldenrod PaleGreen PaleTurquoise "
        "PaleVioletRed PapayaWhip PeachPuff Peru Pink Plum PowderBlue Purple Red RosyBrown RoyalBlue "
        "SaddleBrown Salmon SandyBrown SeaGreen SeaShell Sienna Silver SkyBlue SlateBlue SlateGray Snow "
        "SpringGreen SteelBlue Tan Teal Thistle Tomato Turquoise Violet Wheat White WhiteSmoke Yellow "
        "YellowGreen";
    std::istringstream words(names);
    for (std::string name; words >> name;) {
        // Needed beside the comparison below, which would also hold if both lookups found nothing.
        EXPECT_TRUE(CUt::mColorByName(name)) << name;
        std::string upper = name;
        // toupper is undefined for negative values, hence the cast through unsigned char.
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(CUt::mColorByName(upper), CUt::mColorByName(name)) << name;
    }
    EXPECT_EQ(CUt::mColorByName("Aqua"), CUt::mColorByName("Cyan"));
    EXPECT_EQ(CUt::mColorByName("Fuchsia"), CUt::mColorByName("Magenta"));
    // The lookup returns the "#RRGGBB" text, not a TColor.
    EXPECT_EQ(CUt::mColorByName("DarkSlateGray"), std::optional<std::string_view>("#2F4F4F"));
    EXPECT_FALSE(CUt::mColorByName("Grey"));
    EXPECT_FALSE(CUt::mColorByName("DarkSlateGrey"));
    EXPECT_FALSE(CUt::mColorByName("Moccasin"));
}

TEST(RichTextRendererTest, Links)
{
    // A new link may start while another is open and replaces it. The closing address tag ends a
    // link just as a closing a does.
    const CTextRunList runs = Render("<a href=\"Other.qel\" anchor=\"Start\">both</a>none"
                                     "<a anchor=\"p2\">page</A>"
                                     "<a href=Book.qel>book<a anchor=next>next</address>end");
    ASSERT_EQ(Texts(runs), (Strings{"both", "none", "page", "book", "next", "end"}));
    EXPECT_EQ(runs[0].m_linkFile, "Other.qel");
    EXPECT_EQ(runs[0].m_anchor, "Start");
    EXPECT_FALSE(runs[1].mIsLink());
    EXPECT_EQ(runs[2].m_anchor, "p2");
    EXPECT_EQ(runs[3].m_linkFile, "Book.qel");
    EXPECT_EQ(runs[3].m_anchor, "");
    // Only an anchor: the book of the link before is forgotten.
    EXPECT_EQ(runs[4].m_linkFile, "");
    EXPECT_EQ(runs[4].m_anchor, "next");
    EXPECT_FALSE(runs[5].mIsLink());

    // With two attributes, a value neither names stays as it was.
    const CTextRunList kept = Render("<a href=A.qel anchor=x>1<a anchor=y title=t>2");
    // The title counts as the second attribute, so the file survives here, whereas the lone anchor
    // of "next" above cleared it.
    EXPECT_EQ(kept[1].m_linkFile, "A.qel");
    EXPECT_EQ(kept[1].m_anchor, "y");
}

TEST(RichTextRendererTest, Entities)
{
    struct TCase {
        std::string m_text;
        std::string m_shown;
    };
    // Decoding goes on from the character just produced: "&amp;amp;amp;" shrinks step by step to
    // "&". An unknown entity vanishes from its "&" through the next ";", so "& A &lt;" is dropped
    // whole, and &nbsp; leaves just the two spaces around it. Without a ";" the "&" stays. &quot;
    // gives a single quote.
    const std::vector<TCase> cases = {
        {"a &amp;lt; b", "a < b"},
        {"&LT;b&gt; &quot;hi&quot; &amp;", "<b> 'hi' &"},
        // The "&" that &amp; gives can begin a further entity.
        {"&amp; &quot;hi&quot;", "hi'"},
        {"left &nbsp; right", "left  right"},
        {"Q & A &lt;x", "Q x"},
        {"fish & chips", "fish & chips"},
        {"&amp;amp;amp;", "&"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Texts(Render(c.m_text)), Strings{c.m_shown}) << c.m_text;
    // A text that becomes empty still makes its run.
    EXPECT_EQ(Texts(Render("&x;")), Strings{""});
}

TEST(RichTextRendererTest, OneNotrumpMacros)
{
    struct TCase {
        std::string m_tag;
        int m_minimum;
        Strings m_shown;
    };
    // The range runs from the minimum to two points above it. NT_MATH works on the minimum unless
    // range says "max": with 16, "max" and 7 added give 18 + 7 = 25. Subtraction goes both ways:
    // 16 - 2 = 14, but 25 - 15 = 10. Tag names ignore case, yet a trailing space, an unknown macro
    // or a missing operation yields no run.
    const std::vector<TCase> cases = {
        {"NT_RANGE", 15, {"15 to 17"}},
        {"nt_range", 16, {"16 to 18"}},
        {"NT_RANGE_WITH_DASH", 16, {"16-18"}},
        {"NT_MIN", 15, {"15"}},
        {"NT_MAX", 15, {"17"}},
        {"NT_MIN ", 15, {}},
        {"NT_SOMETHING", 15, {}},
        {"NT_MATH range=\"max\" addntvalueto=\"7\"", 16, {"25"}},
        {"NT_MATH subtractfromntvalue=\"2\"", 16, {"14"}},
        {"NT_MATH subtractntvaluefrom = \"25\"", 15, {"10"}},
        {"NT_MATH range = \"min\" subtractntvaluefrom=\"24\"", 16, {"8"}},
        {"NT_MATH addntvalueto=\"3", 15, {"15"}},
        {"NT_MATH range=\"max\"", 15, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Texts(Render("<" + c.m_tag + ">", c.m_minimum)), c.m_shown) << c.m_tag;
}

TEST(RichTextRendererTest, AttributesAndNumbers)
{
    std::vector<std::string> names;
    std::vector<std::string> values;
    CRichTextRenderer::mParseAttributes(" face = \"Times New Roman\" size=+2 color=\"#FF", names, values);
    EXPECT_EQ(names, (Strings{"face", "size", "color"}));
    // Names and values match by index, so a value whose quote never closes is kept as an empty
    // string instead of being left out.
    EXPECT_EQ(values, (Strings{"Times New Roman", "+2", ""}));

    struct TInt {
        std::string m_text;
        int m_value;
    };
    // Blanks around the number are skipped, but one stray character makes the result 0. Too large
    // a number stops at the greatest 32-bit int.
    for (const TInt& c : std::vector<TInt>{{" \t42 ", 42}, {"-7", -7}, {"4x", 0}, {"", 0}, {"+", 0},
                                           {"99999999999", 2147483647}})
        EXPECT_EQ(CRichTextRenderer::mParseInt(c.m_text), c.m_value) << c.m_text;
    // Unlike mParseInt, a character that is no digit counts 0 but keeps its place: "1G" is 1 * 16
    // + 0 = 16.
    for (const TInt& c : std::vector<TInt>{{"FF", 255}, {" a0 ", 160}, {"1G", 16}, {"", 0}})
        EXPECT_EQ(CRichTextRenderer::mParseHex(c.m_text), c.m_value) << c.m_text;
}

} // namespace
