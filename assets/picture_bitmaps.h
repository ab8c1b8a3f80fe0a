// The game's pictures decoded at build time, for the Windows host, which draws them
// without a codec: made by tools/picture_bitmaps from the files in this folder.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace assets {

struct PictureBitmap {
    const char* name;  // the picture's file name, e.g. "face0.ico"
    int width, height;
    // Top-down rows, premultiplied 0xAARRGGBB: an icon's mask is transparent pixels.
    const std::uint32_t* pixels;
};

// Every picture of allPictures(), in its order.
std::span<const PictureBitmap> allPictureBitmaps();

}  // namespace assets
