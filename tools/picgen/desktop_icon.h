#pragma once

#include <vector>

#include "raster.h"

namespace picgen {

// The sizes of the game's icon on the desktop, in pixels square.
const std::vector<int>& desktopIconSizes();

// The face with the open mouth drawn at one of those sizes, its edge fading out.
RgbaImage drawDesktopIcon(int size);

}  // namespace picgen
