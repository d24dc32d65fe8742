// The BMP reader: the layouts it decodes, where it finds the pixels, and the
// files it refuses without touching the bitmap.

#include "platform/ui/BitmapFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

using TBytes = std::vector<std::uint8_t>;

void Put16(TBytes& b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>(v >> 8 & 0xFF));
}

void Put32(TBytes& b, std::uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A file header and a 40-byte information header; the caller appends the
// colour table and the pixels.
TBytes Header(int width, int height, int bits, std::uint32_t compression = 0, std::uint32_t used = 0)
{
    TBytes b{'B', 'M'};
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0); // the offset field, which the reader does not trust
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(width));
    Put32(b, static_cast<std::uint32_t>(height));
    Put16(b, 1);
    Put16(b, static_cast<std::uint32_t>(bits));
    Put32(b, compression);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, used);
    Put32(b, 0);
    return b;
}

// A 2 x 2 picture at 24 bits: bottom row red, white; top row blue, black.
TBytes TwoByTwo24()
{
    TBytes b = Header(2, 2, 24);
    for (std::uint8_t v : {0, 0, 255, 255, 255, 255, 0, 0}) // bottom row: red, white, padding
        b.push_back(v);
    for (std::uint8_t v : {255, 0, 0, 0, 0, 0, 0, 0}) // top row: blue, black, padding
        b.push_back(v);
    return b;
}

} // namespace

TEST(BitmapFileTest, TwentyFourBitsWithNoColourCountHaveTheirPixelsRightAfterTheHeader)
{
    CBitmap bitmap;
    ASSERT_TRUE(CUt::mDecodeBitmapFile(TwoByTwo24(), bitmap));
    ASSERT_EQ(bitmap.mSize(), (TSize{2, 2}));
    EXPECT_EQ(bitmap.mPixel(0, 1), mRGB(255, 0, 0));
    EXPECT_EQ(bitmap.mPixel(1, 1), mRGB(255, 255, 255));
    EXPECT_EQ(bitmap.mPixel(0, 0), mRGB(0, 0, 255));
    EXPECT_EQ(bitmap.mPixel(1, 0), mRGB(0, 0, 0));
    EXPECT_FALSE(bitmap.mHasTransparency());
}

TEST(BitmapFileTest, IndexedPixelsFollowTheColourTableOfTheUsedCount)
{
    // 4 bits a pixel with two colours used: the rows follow two entries,
    // not sixteen.
    TBytes b = Header(3, 1, 4, 0, 2);
    Put32(b, 0x0000FF00); // entry 0: green (blue, green, red, 0)
    Put32(b, 0x00FF0000); // entry 1: red
    for (std::uint8_t v : {0x10, 0x10, 0, 0})
        b.push_back(v);
    CBitmap bitmap;
    ASSERT_TRUE(CUt::mDecodeBitmapFile(b, bitmap));
    EXPECT_EQ(bitmap.mPixel(0, 0), mRGB(255, 0, 0));
    EXPECT_EQ(bitmap.mPixel(1, 0), mRGB(0, 255, 0));
    EXPECT_EQ(bitmap.mPixel(2, 0), mRGB(255, 0, 0));
}

TEST(BitmapFileTest, WrittenPicturesReadBackTheSame)
{
    CBitmap picture(5, 3, mRGB(10, 20, 30));
    picture.mSetPixel(4, 2, mRGB(200, 100, 0));
    CBitmap again;
    ASSERT_TRUE(CUt::mDecodeBitmapFile(CUt::mEncodeBitmapFile(picture), again));
    EXPECT_EQ(again, picture);

    test::CTempDir dir;
    ASSERT_TRUE(CUt::mSaveBitmapFile(dir / "p.bmp", picture));
    CBitmap loaded;
    ASSERT_TRUE(CUt::mLoadBitmapFile(dir / "p.bmp", loaded));
    EXPECT_EQ(loaded, picture);
}

TEST(BitmapFileTest, RefusedFilesLeaveTheBitmapAsItWas)
{
    const TBytes good = TwoByTwo24();
    auto withField = [&](std::size_t at, std::uint32_t value, int bytes = 4) {
        TBytes b = good;
        for (int i = 0; i < bytes; ++i)
            b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i) & 0xFF);
        return b;
    };
    const struct {
        const char* what;
        TBytes bytes;
    } cases[] = {
        {"empty", {}},
        {"not BM", withField(0, 'X', 1)},
        {"truncated pixels", TBytes(good.begin(), good.end() - 1)},
        {"truncated header", TBytes(good.begin(), good.begin() + 30)},
        {"zero width", withField(18, 0)},
        {"negative height", withField(22, 0xFFFFFFFEu)},
        {"huge width", withField(18, 1u << 20)},
        {"another header size", withField(14, 108)},
        {"bit count 2", withField(28, 2, 2)},
        {"run-length compression", withField(30, 1)},
        {"bit fields at 24 bits", withField(30, 3)},
        {"colour table past the end", withField(46, 0x40000000u)},
        {"more colours than 8 bits hold", [] {
             TBytes b = Header(1, 1, 8, 0, 257);
             b.resize(b.size() + 257 * 4 + 4, 0);
             return b;
         }()},
    };
    for (const auto& c : cases) {
        CBitmap bitmap(1, 1, mRGB(9, 9, 9));
        const CBitmap before = bitmap;
        EXPECT_FALSE(CUt::mDecodeBitmapFile(c.bytes, bitmap)) << c.what;
        EXPECT_EQ(bitmap, before) << c.what;
    }

    test::CTempDir dir;
    {
        std::ofstream out(dir / "short.bmp", std::ios::binary);
        out.write(reinterpret_cast<const char*>(good.data()), 20);
    }
    CBitmap bitmap(1, 1);
    EXPECT_FALSE(CUt::mLoadBitmapFile(dir / "short.bmp", bitmap));
    EXPECT_FALSE(CUt::mLoadBitmapFile(dir / "missing.bmp", bitmap));
    EXPECT_EQ(bitmap.mSize(), (TSize{1, 1}));
}
