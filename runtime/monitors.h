// The monitors a window may be on, as its host reads its desktop: the areas the window
// starts in, is kept in and comes back to.
#pragma once

#include <cstddef>
#include <vector>

#include "runtime/pixel_geometry.h"

namespace rt {

struct Monitors {
    PixelRect screen;              // the whole screen (X11's root): nothing outside it shows
    std::vector<PixelRect> areas;  // each monitor's work area: the monitor less its panels
    std::size_t primary = 0;       // which of `areas` is the primary monitor's

    // Every member compared: a change of any is a change of monitors.
    friend bool operator==(const Monitors&, const Monitors&) = default;

    // Each area cut to the screen; one wholly off it (a monitor declared beyond the
    // root) is the screen. With no area at all, the screen alone.
    std::vector<PixelRect> onScreen() const;
    // The primary monitor's area on the screen: where the window starts.
    PixelRect primaryArea() const;
};

}  // namespace rt
