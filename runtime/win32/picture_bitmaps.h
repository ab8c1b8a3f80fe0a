// Pictures as GDI draws them: 32-bit bitmaps with premultiplied alpha, the game's own
// made from the ones decoded at build time (assets/picture_bitmaps.h), so that no codec
// is loaded for them; and scaled with GDI.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/picture.h"

namespace rt::win32 {

// A picture ready to draw: a top-down 32-bit DIB section, selected into nothing.
class DecodedPicture {
public:
    DecodedPicture(HBITMAP bitmap, int width, int height, std::uint32_t* bits)
        : bitmap_(bitmap), width_(width), height_(height), bits_(bits) {}
    ~DecodedPicture() { DeleteObject(bitmap_); }
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Premultiplied 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const { return bits_[y * width_ + x]; }
    std::uint32_t* bits() const { return bits_; }

private:
    HBITMAP bitmap_;
    int width_, height_;
    std::uint32_t* bits_;
};

// An empty bitmap, or null when there is no memory for it.
std::unique_ptr<DecodedPicture> blankPicture(int width, int height);

// The picture's bitmap, or null with the reason in `error`: the build's for a picture
// built into the program (one of its files, byte for byte, under its name), the
// system codec's (system_codec.h) for any other.
std::unique_ptr<DecodedPicture> pictureBitmap(const rt::Picture& picture,
                                              std::string* error = nullptr);

// A copy at another size. Nearest: each pixel taken from the source pixel under its
// top-left corner, so an icon's transparent pixels stay fully transparent. Smooth:
// GDI's halftone stretching, its alpha interpolated too.
std::unique_ptr<DecodedPicture> scaledPicture(const DecodedPicture& picture, int width, int height,
                                              bool smooth = false);

}  // namespace rt::win32
