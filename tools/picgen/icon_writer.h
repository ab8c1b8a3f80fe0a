#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "colour_reduction.h"
#include "raster.h"

namespace picgen {

// A 24-bit image or a 4/8-bit palette image; both carry a 1-bit mask.
using IconImage = std::variant<MaskedImage, IndexedImage>;

// A Windows .ico file holding the images in the given order.
std::vector<std::uint8_t> encodeIcon(const std::vector<IconImage>& images);

}  // namespace picgen
