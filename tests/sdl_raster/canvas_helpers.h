// Helpers for pixel tests: pictures made in memory, and finding what was drawn where.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/appearance.h"
#include "runtime/sdl_raster/offscreen_canvas.h"
#include "runtime/pixel_geometry.h"

namespace testing_canvas {

// Alpha defaults to opaque, so a colour given as three values has no transparency.
struct Rgba {
    std::uint8_t r, g, b, a = 255;
};

// A PNG of w x h pixels coloured by `at`, as encoded bytes a picture can hold.
inline std::vector<unsigned char> png(int w, int h, const std::function<Rgba(int x, int y)>& at) {
    // RGBA32 names the order of the bytes in memory, red first, whatever the machine's byte order,
    // so the four bytes can be written one by one below.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgba c = at(x, y);
            // Rows are pitch bytes apart, which may be more than w * 4.
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    // The memory stream writes into this buffer and cannot grow it, so the encoded picture has to
    // fit in 64 KiB.
    std::vector<unsigned char> bytes(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 leaves the stream open, since its position afterwards tells the encoded length to cut
    // the buffer to.
    IMG_SavePNG_RW(s, rw, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

inline bool near(rt::Color a, rt::Color b, int tolerance = 0) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline rt::PixelRect onCanvas(const rt::sdl_raster::OffscreenCanvas& canvas,
                                   const rt::PixelRect& area) {
    return rt::intersect(area, {0, 0, canvas.width(), canvas.height()});
}

// The smallest rectangle holding every pixel of `area` (cut to the canvas) that matches.
inline std::optional<rt::PixelRect> inkBox(const rt::sdl_raster::OffscreenCanvas& canvas,
                                                rt::PixelRect area,
                                                const std::function<bool(rt::Color)>& matches) {
    area = onCanvas(canvas, area);
    // The bounds start inside out, so the first match sets all four, and with no match, or an
    // empty area, x1 stays below x0.
    int x0 = area.right(), y0 = area.bottom(), x1 = area.x - 1, y1 = area.y - 1;
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            if (!matches(canvas.pixel(x, y))) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    if (x1 < x0) return std::nullopt;
    // The bounds include their last pixel, hence the + 1: ink in columns 3 to 7 is 5 wide and its
    // right() is 8.
    return rt::PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

inline int count(const rt::sdl_raster::OffscreenCanvas& canvas, rt::PixelRect area,
                 const std::function<bool(rt::Color)>& matches) {
    area = onCanvas(canvas, area);
    int n = 0;
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) n += matches(canvas.pixel(x, y));
    }
    return n;
}

}  // namespace testing_canvas

namespace rt {
// The printers sit in rt so that argument-dependent lookup finds them from inside GoogleTest. The
// channels are cast to int because bytes would print as characters.
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}
inline std::ostream& operator<<(std::ostream& os, const PixelRect& r) {
    return os << r.w << "x" << r.h << "+" << r.x << "+" << r.y;
}
}  // namespace rt
