// Where the window first shows on the screen.
#pragma once

#include "runtime/pixel_geometry.h"

namespace rt {

// Centred on `screen` along each axis where the window fits. Taller than the
// screen, its top edge is at the screen's top, so the title strip stays in reach;
// wider, its right edge is at the screen's right, where the strip's buttons are.
PixelPoint startPlace(const PixelRect& screen, int width, int height);

}  // namespace rt
