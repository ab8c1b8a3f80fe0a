// Decoding the game's embedded pictures (icons, bitmaps, JPEG) with GDI+, the
// system's own codecs, into 32-bit bitmaps with premultiplied alpha: an icon's mask
// becomes transparent pixels, bitmaps and photographs are opaque.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace rt::win32 {

// A decoded picture: a top-down 32-bit DIB section, selected into nothing.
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

// GDI+ is started for as long as a decoder lives.
class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    bool ready() const { return token_ != 0; }
    // The picture, or null with the reason in `error`. An icon with several images
    // gives its largest one.
    std::unique_ptr<DecodedPicture> decode(std::span<const unsigned char> bytes,
                                           std::string* error = nullptr) const;
    // A copy at another size. Nearest: each pixel taken from the source pixel under its
    // centre, so an icon's transparent pixels stay fully transparent. Smooth:
    // interpolated, the edges continued outward so that they do not fade.
    std::unique_ptr<DecodedPicture> scaled(const DecodedPicture& picture, int width, int height,
                                           bool smooth = false) const;

private:
    ULONG_PTR token_ = 0;
};

}  // namespace rt::win32
