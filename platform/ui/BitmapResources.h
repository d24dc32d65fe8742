#pragma once

#include "platform/ui/Bitmap.h"

#include <string>
#include <string_view>

// The program's named pictures, registered once at start-up (drawn by the
// program or read from its folder) and found by name, as the resources of a
// program are. A push button with the style NStyle::BitmapButton shows the
// four pictures named by its caption and the letters U (up), D (down,
// pressed), F (focused) and X (disabled): "C_BID" shows "C_BIDU" and so on.
namespace CUi {

void mRegisterBitmap(std::string_view name, CBitmap bitmap);
// Null when no picture has the name.
const CBitmap* mFindBitmap(std::string_view name);

// The four pictures of a bitmap button by its caption; false unless all
// four are registered.
struct TBitmapButtonImages {
    const CBitmap* m_up = nullptr;
    const CBitmap* m_down = nullptr;
    const CBitmap* m_focused = nullptr;
    const CBitmap* m_disabled = nullptr;
};
bool mLoadBitmapButtonImages(std::string_view caption, TBitmapButtonImages& images);

} // namespace CUi
