#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rgb.h"

namespace pictures_test {

// A 24-bit .bmp file's headers and pixels, decoded here.
struct BitmapFile {
    char magic[2] = {};
    std::uint32_t declaredFileSize = 0;
    std::uint32_t pixelOffset = 0;
    std::uint32_t headerSize = 0;
    int width = 0;
    int height = 0;  // as stored: positive means rows run bottom-up
    int planes = 0;
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::size_t actualFileSize = 0;
    std::vector<Rgb> pixels;  // rows from the top

    Rgb at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

BitmapFile parseBitmap(std::span<const unsigned char> bytes);

}  // namespace pictures_test
