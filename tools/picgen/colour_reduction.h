#pragma once

#include <cstdint>
#include <vector>

#include "raster.h"

namespace picgen {

// A palette picture with a transparency mask, as stored in 4- and 8-bit icons.
struct IndexedImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 8;
    std::vector<Rgb8> palette;
    std::vector<std::uint8_t> indices;  // rows from the top
    std::vector<bool> opaque;
};

// Median cut down to 256 colours. Entry 0 is black and is what the transparent
// pixels hold, as Windows expects under a set mask bit.
IndexedImage reduceTo256Colours(const MaskedImage& image);

// The sixteen standard VGA colours; each opaque pixel takes the nearest one.
IndexedImage reduceToStandard16Colours(const MaskedImage& image);

}  // namespace picgen
