// Twips to pixels: each edge rounded to the nearest pixel at a number of twips per
// pixel, 15 on a 96-dpi screen and 15 / S at a desktop scale S.
#pragma once

#include <algorithm>

#include "runtime/appearance.h"

namespace rt {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool contains(int px, int py) const {
        return px >= x && py >= y && px < right() && py < bottom();
    }
    PixelRect inset(int by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    long area() const { return empty() ? 0 : static_cast<long>(w) * h; }
    // Whether every pixel of `r` is one of these; an empty `r` is held by any rectangle.
    bool contains(const PixelRect& r) const {
        return r.empty() ||
               (!empty() && r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom());
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelPoint {
    int x = 0, y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelSize {
    int w = 0, h = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

PixelRect intersect(const PixelRect& a, const PixelRect& b);
// The smallest rectangle holding both; an empty one adds nothing.
PixelRect unite(const PixelRect& a, const PixelRect& b);

// How twips map to the pixels of one window.
struct PixelGeometry {
    float twipsPerPixel = TwipsPerPixel;

    // The whole window at `scale` times its 96-dpi size: 1 for 96 dpi, 2 for 192.
    // A scale that is not a positive finite number is taken as 1.
    static PixelGeometry atScale(double scale);
    double scale() const { return TwipsPerPixel / static_cast<double>(twipsPerPixel); }
    // Whether each pixel at 96 dpi becomes a whole block of pixels.
    bool wholeScale() const;

    // The pixel edge nearest to a twip coordinate; halves round up, so a shift by
    // whole pixels never changes a rectangle's pixel size. A place beyond the int
    // range is held at its nearest end; NaN gives 0.
    int edge(float twips) const;
    // The pixels covered by a rectangle given in twips: each edge rounded on its own.
    PixelRect rect(float leftTwips, float topTwips, float widthTwips, float heightTwips) const;
    // A pixel coordinate in twips.
    float twips(int pixels) const { return static_cast<float>(pixels) * twipsPerPixel; }
    // The pixel a twip coordinate falls in: the one whose span holds it. A pixel's own
    // place, turned into twips and back, is that pixel again, whatever the float's
    // rounding did to it.
    int pixelAt(float twips) const;
    // How wide one line of a border or 3-D edge is: the scaled pixel, whole, at least 1.
    int linePixels() const;
    // How many pixels wide a border is: a whole number of lines.
    int borderPixels(Border border) const;
    // A font's size in pixels per em, rounded to the nearest: at 15 twips per pixel
    // 9 pt gives 12 px and 8.25 pt gives 11.
    int fontPixels(float points) const;

    // Where a control shows, placed at `left, top` from `origin` (its container's inner
    // corner, in form twips) inside `clip` (the part of the container's inner area that
    // shows). The one rule of drawing and of hit testing: every pixel drawn of a control
    // is one of these rectangles, and a press on it reaches the control.
    struct ControlPixels {
        PixelRect outer;       // its rectangle, each edge rounded on its own
        PixelRect shown;       // `outer` inside the clip: what it draws and what takes presses
        PixelRect inner;       // inside its border, a whole number of lines wide
        PixelRect innerShown;  // `inner` inside the clip: a picture box's own pressable area
    };
    struct TwipPoint {
        float x = 0, y = 0;
    };
    ControlPixels control(TwipPoint origin, float left, float top, float width, float height,
                          Border border, const PixelRect& clip) const;
    // The inner corner of a box at `left, top` from `origin`, its controls' origin.
    static TwipPoint innerOrigin(TwipPoint origin, float left, float top, Border border) {
        const float inset = borderTwips(border);
        return {origin.x + left + inset, origin.y + top + inset};
    }
};

// The same at 15 twips per pixel.
inline int pixelEdge(float twips) { return PixelGeometry{}.edge(twips); }
inline PixelRect pixelRect(float leftTwips, float topTwips, float widthTwips, float heightTwips) {
    return PixelGeometry{}.rect(leftTwips, topTwips, widthTwips, heightTwips);
}
inline int borderPixels(Border border) { return PixelGeometry{}.borderPixels(border); }

}  // namespace rt
