#pragma once

// What the X server shows on the screen now, read from the server itself:
// the toolkit's screen context gives the picture it took first again to
// the same program, so a desktop test that looks at the screen more than
// once reads it here. Included after the other headers: Xlib's names are
// macros.

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <filesystem>
#include <optional>

namespace smoke {

// The area of the screen (the whole screen when empty); none where there
// is no display or the area lies outside the screen.
inline std::optional<wxImage> ScreenImage(wxRect area = wxRect())
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return std::nullopt;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    const wxRect screen(0, 0, attributes.width, attributes.height);
    area = area.IsEmpty() ? screen : area.Intersect(screen);
    std::optional<wxImage> image;
    XImage* shot = area.IsEmpty() ? nullptr
                                  : XGetImage(display, root, area.x, area.y, static_cast<unsigned>(area.width),
                                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (shot != nullptr) {
        image.emplace(area.width, area.height);
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x) {
                const unsigned long pixel = XGetPixel(shot, x, y);
                image->SetRGB(x, y, (pixel & shot->red_mask) >> 16, (pixel & shot->green_mask) >> 8,
                              pixel & shot->blue_mask);
            }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return image;
}

// The whole screen kept as a PNG file; false when there is no picture or
// it could not be written.
inline bool SaveScreenImage(const std::filesystem::path& file)
{
    const std::optional<wxImage> image = ScreenImage();
    return image && image->SaveFile(file.string(), wxBITMAP_TYPE_PNG);
}

} // namespace smoke
