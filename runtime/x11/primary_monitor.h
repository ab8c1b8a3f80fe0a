// Where on an X screen the window starts: the primary monitor as RandR 1.5 lists
// monitors, less what the window manager keeps for its panels.
#pragma once

#include <optional>
#include <span>

#include "runtime/pixel_geometry.h"

namespace rt::x11 {

struct Monitor {
    PixelRect area;
    bool primary = false;
};

// The primary monitor, else the first; cut to `workArea` when the two overlap (a work
// area spans every monitor of the screen). Nothing when no monitor has an area.
std::optional<PixelRect> centringArea(std::span<const Monitor> monitors,
                                      std::optional<PixelRect> workArea);

// The current desktop's entry of `_NET_WORKAREA` (x, y, width, height for each
// desktop). Without `_NET_CURRENT_DESKTOP`, the first desktop's; nothing when the
// entry is missing or empty.
std::optional<PixelRect> currentWorkArea(std::span<const long> workAreas,
                                         std::optional<long> currentDesktop);

// The area to centre the window in on this display (a `Display*`) and its default
// screen. Nothing when the server has no RandR 1.5 or lists no monitor.
std::optional<PixelRect> primaryMonitorArea(void* display);

}  // namespace rt::x11
