// The BMP reader on arbitrary bytes: it decodes a picture or refuses the
// file, leaving the bitmap as it was; it never reads outside the file. A
// decoded picture written back and read again gives the same pixels.

#include "platform/ui/BitmapFile.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CBitmap before(3, 2, mRGB(1, 2, 3));
    CBitmap bitmap = before;
    if (!CUt::mDecodeBitmapFile(std::span<const std::uint8_t>(data, size), bitmap)) {
        if (!(bitmap == before))
            std::abort();
        return 0;
    }
    if (bitmap.mIsEmpty() || bitmap.mHasTransparency())
        std::abort();
    // Round trips are only worth their time on small pictures.
    if (static_cast<long>(bitmap.mWidth()) * bitmap.mHeight() <= 4096) {
        CBitmap again;
        if (!CUt::mDecodeBitmapFile(CUt::mEncodeBitmapFile(bitmap), again) || !(again == bitmap))
            std::abort();
    }
    return 0;
}
