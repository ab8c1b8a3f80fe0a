// Twips to pixels, at 15 twips per pixel, rounding each edge to the nearest pixel.
#pragma once

#include <algorithm>

#include "runtime/appearance.h"

namespace rt {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    PixelRect inset(int by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The pixel edge nearest to a twip coordinate; halves round up, so a shift by
// whole pixels never changes a rectangle's pixel size. A place beyond the int
// range is held at its nearest end; NaN gives 0.
int pixelEdge(float twips);

// The pixels covered by a rectangle given in twips: each edge rounded on its own.
PixelRect pixelRect(float leftTwips, float topTwips, float widthTwips, float heightTwips);

PixelRect intersect(const PixelRect& a, const PixelRect& b);

// How many pixels wide a border is.
inline int borderPixels(Border border) { return pixelEdge(borderTwips(border)); }

struct PixelPoint {
    int x = 0, y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

}  // namespace rt
