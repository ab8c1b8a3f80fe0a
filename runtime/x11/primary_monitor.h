// The monitors of an X screen as RandR 1.5 lists them, each less what the window
// manager keeps for its panels: where the window starts (the primary one), and where it
// is kept in reach.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/monitors.h"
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

// Every monitor with an area, each cut to `workArea` where the two overlap; the primary
// one is the first marked so, else the first.
rt::Monitors monitorsIn(const PixelRect& screen, std::span<const Monitor> monitors,
                        std::optional<PixelRect> workArea);

// The area to centre the window in on this display (a `Display*`) and its default
// screen. Nothing when the server has no RandR 1.5 or lists no monitor.
std::optional<PixelRect> primaryMonitorArea(void* display);

// The default screen's monitors on this display: RandR 1.5's, else the whole screen as
// one, each less the current desktop's work area.
rt::Monitors readMonitors(void* display);

}  // namespace rt::x11
