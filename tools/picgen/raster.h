#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "colour.h"

namespace picgen {

// Pixels in rows from the top; each pixel is either opaque or fully transparent.
struct MaskedImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb8> pixels;
    std::vector<bool> opaque;

    MaskedImage() = default;
    MaskedImage(int w, int h)
        : width(w), height(h), pixels(std::size_t(w) * h), opaque(std::size_t(w) * h, false) {}

    std::size_t index(int x, int y) const { return std::size_t(y) * width + x; }
    Rgb8& at(int x, int y) { return pixels[index(x, y)]; }
    const Rgb8& at(int x, int y) const { return pixels[index(x, y)]; }
    bool isOpaque(int x, int y) const { return opaque[index(x, y)]; }
};

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// Pixels in rows from the top, with partial transparency (straight, not premultiplied).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    RgbaImage(int w, int h) : width(w), height(h), pixels(std::size_t(w) * h) {}

    Rgba8& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Rgba8& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// A picture that keeps fractional colour while layers are added to it.
struct ColourField {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    ColourField(int w, int h) : width(w), height(h), pixels(std::size_t(w) * h) {}

    Colour& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Colour& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

}  // namespace picgen
