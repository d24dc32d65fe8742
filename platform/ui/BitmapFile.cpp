/*
 * Converts between BMP file bytes and CBitmap, with loading and saving built on the decoder and
 * the encoder. Decoding first validates the header, then works out where the table, masks and
 * pixel rows lie and checks that against the file's length, and only then reads pixels into a
 * separate bitmap. The byte readers do no range checks of their own, so this order must be kept.
 * Encoding writes a single form, 24 bits without compression, which the decoder reads back as
 * opaque colours.
 */
#include "platform/ui/BitmapFile.h"

#include "platform/AtomicFile.h"

#include <array>
#include <fstream>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
// The largest file read at all: far beyond the biggest picture shipped.
constexpr std::uintmax_t kMaxFileSize = std::uintmax_t{1} << 30;

// Reads two bytes with the low one first. The caller must know that both lie inside the span.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at)
{
    return U16(b, at) | U16(b, at + 2) << 16;
}

std::int32_t S32(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::int32_t>(U32(b, at));
}

// One channel of a bit-field pixel: where its mask starts and how wide it
// is, and its value scaled to 0..255.
struct TChannel {
    int m_shift = 0;
    int m_bits = 0;

    // Counts the zeros below the mask's lowest set bit, then the run of ones from there: 0x03E0
    // gives shift 5 and 5 bits. A zero mask returns early because the first loop would never end
    // on it; its channel then reads as 0.
    static TChannel mFromMask(std::uint32_t mask)
    {
        TChannel c;
        if (mask == 0)
            return c;
        while ((mask & 1u) == 0) {
            mask >>= 1;
            ++c.m_shift;
        }
        while ((mask & 1u) != 0 && c.m_bits < 32) {
            mask >>= 1;
            ++c.m_bits;
        }
        return c;
    }
    int mValue(std::uint32_t pixel) const
    {
        if (m_bits == 0)
            return 0;
        // Worked out in 64 bits so that a 32-bit wide channel neither overflows the shift nor the
        // product.
        const std::uint64_t max = (std::uint64_t{1} << m_bits) - 1;
        const std::uint64_t v = (static_cast<std::uint64_t>(pixel) >> m_shift) & max;
        // Adding half the maximum rounds to the nearest value: in a 5-bit channel 16 gives (4080 +
        // 15) / 31 = 132, and 31 gives 255.
        return static_cast<int>((v * 255 + max / 2) / max);
    }
};

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

bool CUt::mDecodeBitmapFile(std::span<const std::uint8_t> bytes, CBitmap& bitmap)
{
    const std::size_t size = bytes.size();
    // This size test covers all the fixed header offsets read below, the last of which ends at
    // byte 50.
    if (size < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    if (U32(bytes, kFileHeaderSize) != kInfoHeaderSize)
        return false;
    const std::int32_t width = S32(bytes, 18);
    const std::int32_t height = S32(bytes, 22);
    const std::uint32_t bits = U16(bytes, 28);
    const std::uint32_t compression = U32(bytes, 30);
    const std::uint32_t used = U32(bytes, 46);
    // Height must be positive, which leaves only files whose rows run from the bottom up. The side
    // limit also bounds the memory the picture can take.
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide)
        return false;

    const bool indexed = bits == 1 || bits == 4 || bits == 8;
    if (!indexed && bits != 16 && bits != 24 && bits != 32)
        return false;
    if (compression != kUncompressed && !(compression == kBitFields && (bits == 16 || bits == 32)))
        return false;

    // Everything below is counted in 64 bits against the file's length.
    std::uint64_t colours = used;
    if (indexed) {
        // An indexed file may list fewer colours than its bit count allows but not more: at 4
        // bits, 0 means 16 and 17 is refused.
        const std::uint64_t most = std::uint64_t{1} << bits;
        if (colours == 0)
            colours = most;
        if (colours > most)
            return false;
    }
    // Positions are derived from the header sizes and the colour count; the pixel offset stored in
    // the file is not consulted.
    const std::uint64_t tableAt = kFileHeaderSize + kInfoHeaderSize;
    const std::uint64_t masksAt = tableAt + 4 * colours;
    const std::uint64_t pixelsAt = masksAt + (!indexed && compression == kBitFields ? 12 : 0);
    // Rows are padded to a multiple of four bytes. Three pixels of 24 bits take 72 bits, and (72 +
    // 31) / 32 * 4 gives 12 bytes for 9 bytes of colour.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    // The first comparison must come first: the subtraction is unsigned and would wrap if the
    // pixels began past the end.
    if (pixelsAt > size || stride * static_cast<std::uint64_t>(height) > size - pixelsAt)
        return false;

    std::vector<TColor> table;
    if (indexed) {
        table.reserve(static_cast<std::size_t>(colours));
        for (std::uint64_t i = 0; i < colours; ++i) {
            const std::size_t at = static_cast<std::size_t>(tableAt + 4 * i);
            // Table entries hold blue, green, red and a fourth byte that is ignored.
            table.push_back(mRGB(bytes[at + 2], bytes[at + 1], bytes[at]));
        }
    }
    // Without masks in the file, 16-bit pixels have five bits a channel and 32-bit pixels eight; a
    // bit-field file replaces these defaults with its own.
    TChannel red = TChannel::mFromMask(0x7C00), green = TChannel::mFromMask(0x03E0), blue = TChannel::mFromMask(0x001F);
    if (bits == 32) {
        red = TChannel::mFromMask(0x00FF0000);
        green = TChannel::mFromMask(0x0000FF00);
        blue = TChannel::mFromMask(0x000000FF);
    }
    if (compression == kBitFields) {
        const std::size_t at = static_cast<std::size_t>(masksAt);
        red = TChannel::mFromMask(U32(bytes, at));
        green = TChannel::mFromMask(U32(bytes, at + 4));
        blue = TChannel::mFromMask(U32(bytes, at + 8));
    }

    CBitmap read(width, height);
    for (int row = 0; row < height; ++row) {
        // Rows run from the bottom of the picture up.
        const std::size_t rowAt = static_cast<std::size_t>(pixelsAt + stride * static_cast<std::uint64_t>(row));
        const int y = height - 1 - row;
        for (int x = 0; x < width; ++x) {
            TColor colour = 0;
            if (indexed) {
                // Pixels fill a byte from its high bits down. At 4 bits a pixel, x = 2 starts at
                // bit 8, so it is byte 1 with shift 4, the upper half; x = 3 has shift 0, the
                // lower half.
                const std::size_t bit = static_cast<std::size_t>(x) * bits;
                const std::uint32_t byte = bytes[rowAt + bit / 8];
                const std::uint32_t shift = 8 - bits - static_cast<std::uint32_t>(bit % 8);
                const std::uint32_t index = (byte >> shift) & ((1u << bits) - 1);
                // An index beyond the table reads as black.
                colour = index < table.size() ? table[index] : mRGB(0, 0, 0);
            } else if (bits == 24) {
                const std::size_t at = rowAt + static_cast<std::size_t>(x) * 3;
                colour = mRGB(bytes[at + 2], bytes[at + 1], bytes[at]);
            } else {
                const std::size_t at = rowAt + static_cast<std::size_t>(x) * (bits / 8);
                const std::uint32_t pixel = bits == 16 ? U16(bytes, at) : U32(bytes, at);
                colour = mRGB(red.mValue(pixel), green.mValue(pixel), blue.mValue(pixel));
            }
            // The default opacity applies here, so the spare byte of a 32-bit pixel has no effect.
            read.mSetPixel(x, y, colour);
        }
    }
    // The caller's bitmap is touched only here, after every check has passed.
    bitmap = std::move(read);
    return true;
}

bool CUt::mLoadBitmapFile(const std::filesystem::path& path, CBitmap& bitmap)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileSize)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A read that comes up short, for instance because the file shrank after its size was taken,
    // fails the stream and the load.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return false;
    return mDecodeBitmapFile(bytes, bitmap);
}

std::vector<std::uint8_t> CUt::mEncodeBitmapFile(const CBitmap& bitmap)
{
    const int width = bitmap.mWidth();
    const int height = bitmap.mHeight();
    // For a picture 3 wide and 2 high the stride is 12, the pixels take 24 bytes and the whole
    // file 54 + 24 = 78. An empty picture gives the 54 header bytes alone.
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 24 + 31) / 32 * 4;
    const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(height);
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
    std::vector<std::uint8_t> out;
    out.reserve(offset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + pixelBytes);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);  // planes
    Put16(out, 24); // bits a pixel
    Put32(out, kUncompressed);
    Put32(out, pixelBytes);
    Put32(out, 2835); // 72 dots an inch, in dots a metre
    Put32(out, 2835);
    Put32(out, 0); // colours used
    Put32(out, 0); // colours important
    // The bottom row goes first, matching the positive height in the header.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const TColor c = bitmap.mPixel(x, y);
            out.push_back(static_cast<std::uint8_t>(mBlueOf(c)));
            out.push_back(static_cast<std::uint8_t>(mGreenOf(c)));
            out.push_back(static_cast<std::uint8_t>(mRedOf(c)));
        }
        // Starts at the bytes of colour already written and fills up to the stride: from 9 to 12
        // for a width of 3, nothing for a width of 4.
        for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return out;
}

bool CUt::mSaveBitmapFile(const std::filesystem::path& path, const CBitmap& bitmap)
{
    const std::vector<std::uint8_t> bytes = mEncodeBitmapFile(bitmap);
    std::string error;
    // The view borrows the encoded bytes, which stay alive until the call returns. The error text
    // is dropped; callers learn only whether it worked.
    return CAtomicFile::mReplace(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                 error);
}
