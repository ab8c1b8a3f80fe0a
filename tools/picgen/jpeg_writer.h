#pragma once

#include <cstdint>
#include <vector>

#include "raster.h"

namespace picgen {

// Baseline JFIF with 4:2:0 chroma, through libjpeg-turbo.
std::vector<std::uint8_t> encodeJpeg(const MaskedImage& image, int quality);

}  // namespace picgen
