#pragma once

#include <vector>

#include "raster.h"

namespace picgen {

// The sizes of the game's icon on the desktop, in pixels square.
const std::vector<int>& desktopIconSizes();
// The sizes of the web page's icon, which browsers ask of an installable page.
const std::vector<int>& webIconSizes();

// The face with the open mouth drawn at one of those sizes, its edge fading out.
RgbaImage drawDesktopIcon(int size);

}  // namespace picgen
