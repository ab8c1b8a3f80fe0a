#pragma once

#include <cstdint>
#include <vector>

#include "raster.h"

namespace picgen {

// An uncompressed 24-bit Windows .bmp file; the mask is not stored.
std::vector<std::uint8_t> encodeBitmap24(const MaskedImage& image);

}  // namespace picgen
