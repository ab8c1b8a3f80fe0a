// Twips to pixels.
#include "runtime/pixel_geometry.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace rt {

namespace {

using IntLimits = std::numeric_limits<int>;

constexpr double TwipsPerPoint = 20;

// A whole number held inside the int range; NaN gives 0.
int saturated(double whole) {
    if (std::isnan(whole)) return 0;
    // Both ends are tested before the cast, since casting a double outside the int range is
    // undefined; infinities stop here too.
    if (whole <= IntLimits::min()) return IntLimits::min();
    if (whole >= IntLimits::max()) return IntLimits::max();
    return static_cast<int>(whole);
}

int difference(int to, int from) {
    // Subtracted in 64 bits: two edges held at opposite ends of the int range lie further apart
    // than an int can hold.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{to} - from, IntLimits::min(), IntLimits::max()));
}

}  // namespace

PixelGeometry PixelGeometry::atScale(double scale) {
    // Written as a negation so that NaN, which fails every comparison, is caught along with zero
    // and negatives.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    return {static_cast<float>(TwipsPerPixel / scale)};
}

bool PixelGeometry::wholeScale() const {
    const double s = scale();
    // The float in twipsPerPixel can bring a whole scale such as 7 back slightly off, hence the
    // tolerance.
    return std::abs(s - std::round(s)) < 1e-6 && s >= 1;
}

int PixelGeometry::linePixels() const { return std::max(1, saturated(std::floor(scale() + 0.5))); }

int PixelGeometry::borderPixels(Border border) const {
    switch (border) {
        case Border::None:
            return 0;
        case Border::Single:
            return linePixels();
        case Border::Sunken:
            return 2 * linePixels();
    }
    return 0;
}

int PixelGeometry::edge(float twips) const {
    // Floor of the sum, not std::round, which takes halves away from zero: at 15 twips per pixel
    // -7.5 gives 0 and 7.5 gives 1, the same one-pixel step as from 7.5 to 22.5.
    return saturated(std::floor(static_cast<double>(twips) / twipsPerPixel + 0.5));
}

int PixelGeometry::pixelAt(float twips) const {
    // A pixel's place in twips is its index times a float near 15 / S: the quotient may
    // fall a little short of the index, never by a 1024th of a pixel.
    constexpr double Slack = 1.0 / 1024;
    return saturated(std::floor(static_cast<double>(twips) / twipsPerPixel + Slack));
}

PixelGeometry::ControlPixels PixelGeometry::control(TwipPoint origin, float left, float top,
                                                    float width, float height, Border border,
                                                    const PixelRect& clip) const {
    ControlPixels c;
    c.outer = rect(origin.x + left, origin.y + top, width, height);
    c.shown = intersect(c.outer, clip);
    // A control thinner than its two borders gets a negative inner size: 3 px with 2 px borders
    // gives -1. That counts as empty, and intersect() makes it 0 in innerShown.
    c.inner = c.outer.inset(borderPixels(border));
    c.innerShown = intersect(c.inner, clip);
    return c;
}

PixelRect PixelGeometry::rect(float leftTwips, float topTwips, float widthTwips,
                              float heightTwips) const {
    const int x0 = edge(leftTwips), y0 = edge(topTwips);
    // Rounding the sum lets neighbours that share a twip edge meet exactly, so pixel width depends
    // on place: at 15 twips per pixel, 22 twips cover 1 px from 0 but 2 px from 7.
    const int x1 = edge(leftTwips + widthTwips), y1 = edge(topTwips + heightTwips);
    return {x0, y0, difference(x1, x0), difference(y1, y0)};
}

int PixelGeometry::fontPixels(float points) const {
    return saturated(std::lround(static_cast<double>(points) * TwipsPerPoint / twipsPerPixel));
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    // Rectangles that don't meet give a zero size, never a negative one.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    // Without these returns an empty rectangle's position would still stretch the result towards
    // it.
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.right(), b.right()), y1 = std::max(a.bottom(), b.bottom());
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace rt
