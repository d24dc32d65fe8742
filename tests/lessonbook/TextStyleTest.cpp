#include "lessonbook/TextStyle.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class CFixedMetrics : public IFontMetrics {
public:
    explicit CFixedMetrics(std::optional<int> dotsPerInch) : m_dotsPerInch(dotsPerInch) {}
    std::optional<int> mLogPixelsY() const override { return m_dotsPerInch; }

private:
    std::optional<int> m_dotsPerInch;
};

TEST(TextStyleTest, SizeScale)
{
    const double scales[] = {1.0, 0.625, 0.8, 1.0, 1.8, 1.95, 2.0, 2.25};
    for (int n = 0; n <= 7; ++n)
        EXPECT_DOUBLE_EQ(CTextStyle::mSizeScale(n), scales[n]) << n;
    EXPECT_DOUBLE_EQ(CTextStyle::mSizeScale(14), 6.0);
    EXPECT_DOUBLE_EQ(CTextStyle::mSizeScale(-5), 1.0);
}

TEST(TextStyleTest, FontHeightFollowsTheDeviceAndTheFrame)
{
    CTextStyle style;
    // 96 dots per inch: 10 points are 13 pixels, scaled by 600 / 554.
    EXPECT_EQ(style.mCreateFont(CFixedMetrics(96), 600).m_height, -14);
    // Without an attribute context a point counts 1.25 pixels.
    EXPECT_EQ(style.mCreateFont(CFixedMetrics(std::nullopt), 600).m_height, -12);
    EXPECT_EQ(style.mCreateFont(CFixedMetrics(96), 554).m_height, -13);

    style.m_pointSize = 0.0;  // a size that was no number: the default height
    EXPECT_EQ(style.mCreateFont(CFixedMetrics(96), 600).m_height, 0);
    style.m_pointSize = 1e300;  // no overflow on sizes no font can have
    EXPECT_LT(style.mCreateFont(CFixedMetrics(96), 1200).m_height, 0);

    CTextStyle bold;
    bold.m_bold = true;
    bold.m_italic = true;
    bold.m_strikeOut = true;
    bold.m_face = "Arial";
    const TFontSpec font = bold.mCreateFont(CFixedMetrics(96), 600);
    EXPECT_EQ(font.m_weight, 700);
    EXPECT_TRUE(font.m_italic);
    EXPECT_FALSE(font.m_underline);
    EXPECT_TRUE(font.m_strikeOut);
    EXPECT_EQ(font.m_face, "Arial");
    EXPECT_EQ(CTextStyle().mCreateFont(CFixedMetrics(96), 600).m_weight, 400);
}

} // namespace
