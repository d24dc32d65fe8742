#pragma once

#include "platform/ui/Bitmap.h"

// The pictures of the main frame's toolbar buttons (16 x 15 pixels), drawn
// from small pixel patterns; none for a command without a button.
namespace CToolbarImages {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

CBitmap mImageFor(int command);

} // namespace CToolbarImages
