// Where a window may go and stay in reach: kept with a grip on a monitor's area, kept
// wholly inside one, or found on none.
#pragma once

#include <optional>
#include <span>

#include "runtime/pixel_geometry.h"

namespace rt {

// The part of the window kept on some monitor wherever it goes, at 96 dpi: enough of
// its width and of its title strip's height to take it again by the strip.
inline constexpr PixelSize Grip96{32, 16};
// The same at `scale`, to the nearest pixel.
PixelSize gripAt(double scale);

// Where a window of `size` asked for at `wanted` lands: as asked while at least `grip`
// of it stays inside `area`, else as near as that allows. A window smaller than the grip
// counts whole; an area smaller than the grip is covered by it.
PixelPoint keptWithGrip(PixelPoint wanted, PixelSize size, const PixelRect& area, PixelSize grip);
// The same with several areas: as asked while the grip is on any of them, else the
// place nearest to it with the grip on one.
PixelPoint keptWithGrip(PixelPoint wanted, PixelSize size, std::span<const PixelRect> areas,
                        PixelSize grip);

// Moved as little as needed to lie wholly inside `area`. Along an axis where it is
// larger than the area, placed as it starts: its top edge at the area's top, its right
// edge (with the title strip's buttons) at the area's right.
PixelPoint keptInside(PixelPoint wanted, PixelSize size, const PixelRect& area);

// The area holding the most of `window`, the first of equals; nothing when none holds
// any of it.
std::optional<PixelRect> areaHoldingMost(const PixelRect& window, std::span<const PixelRect> areas);

}  // namespace rt
