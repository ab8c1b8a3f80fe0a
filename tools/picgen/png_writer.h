#pragma once

#include <cstdint>
#include <vector>

#include "raster.h"

namespace picgen {

// An 8-bit RGBA PNG file of the picture, written by libpng.
std::vector<std::uint8_t> encodePng(const RgbaImage& image);

}  // namespace picgen
