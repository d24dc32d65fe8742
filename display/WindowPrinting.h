#pragma once

#include "platform/Geometry.h"

#include <functional>
#include <string>

class CCanvas;
class CWindowBase;

namespace CUt {

// The document name of every printed window picture.
inline constexpr const char* kWindowImageDocument = "MATCH SCORE";
inline constexpr int kPrintMargin = 100;

// The Print button of the score sheets and result tables: the window's own
// picture, caption and frame included, on one page of the printer the user
// chooses. A picture that cannot be taken: 7330 before any dialog; a
// cancelled print dialog: nothing; a document the printer refuses or fails
// to print: 7329.
void mPrintWindowImage(CWindowBase& window);
// Where a window's picture of w x h pixels lands on a page of W x H: at
// (100, 100), scaled by the whole number of times it fits across and down;
// a picture larger than the page is scaled down to fit inside the margin.
TRect mWindowImagePlace(TSize picture, TSize page);
// The picture scaled, keeping its proportions, to fill the page inside a
// margin of 100 pixels.
TRect mFitInsideMargin(TSize picture, TSize page);

// How a view is printed: through the print dialog, on the printer of the
// page set-up without a dialog, or in a preview window.
enum class EViewPrint { Dialog, Direct, Preview };
// One page with the view drawn as on the screen (its client size), scaled
// to fit inside the margin. A printer that refuses or fails: 7329.
void mPrintView(EViewPrint how, CWindowBase& view, const std::string& title);
// The same for a picture of that size (in screen pixels) that the painter
// draws, as a window made of several panes shows them together; the
// owner's window owns the dialogs and messages.
void mPrintPicture(EViewPrint how, CWindowBase& owner, TSize size, std::function<void(CCanvas&)> paint,
                   const std::string& title);

} // namespace CUt
