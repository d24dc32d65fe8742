/*
 * Loads pictures by id and cuts a toolbar strip into separate buttons, giving no buttons when the
 * strip does not fit.
 */
#include "lessonbook/views/QELImages.h"

#include "platform/Path.h"
#include "platform/ui/BitmapFile.h"

CBitmap NQELImages::mLoad(const std::filesystem::path& programDirectory, int id)
{
    CBitmap picture;
    CUt::mLoadBitmapFile(CPath::mResolve(programDirectory, mFileName(id)), picture);
    return picture;
}

std::vector<CBitmap> NQELImages::mToolBarButtons(const std::filesystem::path& programDirectory, bool large)
{
    const CBitmap strip = mLoad(programDirectory, large ? 129 : 183);
    const int height = large ? kLargeButtonHeight : kSmallButtonHeight;
    // The strip must be exactly 6 * 63 = 378 pixels wide, which keeps the copying below within it.
    if (strip.mWidth() != kButtonWidth * kButtonCount || strip.mHeight() != height)
        return {};
    std::vector<CBitmap> buttons;
    for (int b = 0; b < kButtonCount; ++b) {
        CBitmap button(kButtonWidth, height);
        // Button b starts at column b * 63, so button 2 takes columns 126 to 188.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < kButtonWidth; ++x)
                button.mSetPixel(x, y, strip.mPixel(b * kButtonWidth + x, y));
        buttons.push_back(std::move(button));
    }
    return buttons;
}
