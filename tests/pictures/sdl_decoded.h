#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "rgb.h"

namespace pictures_test {

// A picture as SDL_image hands it to the game, copied out as ARGB8888.
struct SdlDecoded {
    int width = 0;
    int height = 0;
    std::uint32_t loadedFormat = 0;  // the SDL_PIXELFORMAT_* that IMG_Load_RW returned
    std::vector<std::uint32_t> argb;

    std::uint32_t pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) +
                                    " is outside the picture");
        }
        return argb[std::size_t(y) * width + x];
    }
    int alpha(int x, int y) const { return int(pixel(x, y) >> 24); }
    Rgb rgb(int x, int y) const {
        const std::uint32_t p = pixel(x, y);
        return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    }
};

// IMG_Load_RW over SDL_RWFromConstMem, the game's own load path. Throws with
// SDL_image's message when it cannot decode the bytes.
SdlDecoded decodeWithSdl(std::span<const unsigned char> bytes);

}  // namespace pictures_test
