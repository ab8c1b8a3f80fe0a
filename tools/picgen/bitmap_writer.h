#pragma once

#include "raster.h"

#include <cstdint>
#include <vector>

namespace picgen {

// An uncompressed 24-bit Windows .bmp file; the mask is not stored.
std::vector<std::uint8_t> encodeBitmap24(const MaskedImage& image);

} // namespace picgen
