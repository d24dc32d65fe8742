#pragma once

#include "platform/Geometry.h"
#include "platform/wx/WxBackend.h"

#include <functional>
#include <string>

class CCanvas;
class CWindowBase;

// The entry of a desktop program and what its main file needs besides.
namespace CWx {

// Starts the toolkit, installs the desktop back-end and calls onStart, which
// opens the program's windows. When it returns true the event loop runs
// until the program quits, and then onEnd runs while the back-end still
// stands (the program's objects end there); false ends at once. Returns the
// exit code.
int mRunProgram(int argc, char** argv, const std::function<bool(CWxBackend&)>& onStart,
                const std::function<void()>& onEnd = {});

// Runs the work once, after the delay, on the interface thread.
void mRunLater(int milliseconds, std::function<void()> work);

// Saves the window as it shows on the screen as a PNG file; false when it
// could not be captured or written.
bool mSaveWindowImage(CWindowBase& window, const std::string& pngPath);

// Paints a picture of that size through a canvas of the toolkit (its
// fonts and pictures as on the screen) and saves it as a PNG file; false
// when it could not be written.
bool mSavePaintedImage(TSize size, const std::function<void(CCanvas&)>& paint, const std::string& pngPath);

} // namespace CWx
