// The desktop read once, on a connection of its own, before the game's window exists:
// the window is then made at the size and place it starts at. (A window manager may
// refuse to resize or move a window it has taken on, mapped or not.)
#pragma once

#include <optional>

#include "runtime/monitors.h"
#include "runtime/x11/desktop_scale.h"

namespace rt::x11 {

struct DesktopReading {
    ScaleReading scale;
    rt::Monitors monitors;
};

// The display DISPLAY names, read and closed again; nothing when it does not open.
std::optional<DesktopReading> readDesktopOnce();

}  // namespace rt::x11
