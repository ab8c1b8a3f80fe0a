// What the desktop says before the window is made: the scale to draw at, and the area
// of the screen to centre the window in.
#pragma once

#include <optional>

#include "runtime/pixel_geometry.h"

namespace rt::x11 {

struct DesktopAtStart {
    double scale = 1;
    // The primary monitor less the window manager's panels; nothing when the server
    // does not list monitors.
    std::optional<PixelRect> area;
};

// Read on a connection of its own (the window's connection comes with the window,
// which must already have its size): the display DISPLAY names. 1 and nothing when
// it cannot be opened.
DesktopAtStart readDesktopAtStart();

}  // namespace rt::x11
