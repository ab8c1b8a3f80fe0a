// Twips to pixel rectangles.
#include "runtime/win32/pixel_geometry.h"

#include <algorithm>
#include <cmath>

#include "runtime/appearance.h"

namespace rt::win32 {

// Converts twips to whole pixels, halves rounding up, and intersects pixel rectangles.
int pixelEdge(float twips) {
    return static_cast<int>(std::floor(static_cast<double>(twips) / TwipsPerPixel + 0.5));
}

PixelRect pixelRect(float leftTwips, float topTwips, float widthTwips, float heightTwips) {
    const int x0 = pixelEdge(leftTwips), y0 = pixelEdge(topTwips);
    // Edges are rounded, not sizes, so rectangles that share an edge meet without gap or overlap.
    // A left of 0.4 pixels and a width of 1.2 give edges 0 and 2, hence a width of 2.
    const int x1 = pixelEdge(leftTwips + widthTwips), y1 = pixelEdge(topTwips + heightTwips);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    // Rectangles that lie apart give a size of zero, not a negative one.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace rt::win32
