// Where a window may go and stay in reach.
#include "runtime/window_reach.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {
namespace {

// A place along one axis: from the window's far edge `kept` inside the area's start to
// its near edge `kept` inside the area's end. In an area smaller than the piece kept,
// the piece covers the area.
int keptOnAxis(int wanted, int size, int start, int length, int kept) {
    kept = std::min(kept, size);
    const int lowest = start + kept - size;
    const int highest = std::max(lowest, start + length - kept);
    return std::clamp(wanted, lowest, highest);
}

std::int64_t distanceSquared(PixelPoint a, PixelPoint b) {
    const std::int64_t dx = std::int64_t{a.x} - b.x, dy = std::int64_t{a.y} - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

PixelSize gripAt(double scale) {
    const auto scaled = [scale](int pixels) {
        return static_cast<int>(std::lround(pixels * std::max(scale, 1.0)));
    };
    return {scaled(Grip96.w), scaled(Grip96.h)};
}

PixelPoint keptWithGrip(PixelPoint wanted, PixelSize size, const PixelRect& area, PixelSize grip) {
    return {keptOnAxis(wanted.x, size.w, area.x, area.w, grip.w),
            keptOnAxis(wanted.y, size.h, area.y, area.h, grip.h)};
}

PixelPoint keptWithGrip(PixelPoint wanted, PixelSize size, std::span<const PixelRect> areas,
                        PixelSize grip) {
    std::optional<PixelPoint> nearest;
    for (const PixelRect& area : areas) {
        const PixelPoint kept = keptWithGrip(wanted, size, area, grip);
        if (kept == wanted) return wanted;
        if (!nearest || distanceSquared(kept, wanted) < distanceSquared(*nearest, wanted)) {
            nearest = kept;
        }
    }
    return nearest.value_or(wanted);
}

PixelPoint keptInside(PixelPoint wanted, PixelSize size, const PixelRect& area) {
    const int x = size.w <= area.w ? std::clamp(wanted.x, area.x, area.right() - size.w)
                                   : area.right() - size.w;
    const int y = size.h <= area.h ? std::clamp(wanted.y, area.y, area.bottom() - size.h) : area.y;
    return {x, y};
}

std::optional<PixelRect> areaHoldingMost(const PixelRect& window,
                                         std::span<const PixelRect> areas) {
    std::optional<PixelRect> most;
    long mostArea = 0;
    for (const PixelRect& area : areas) {
        const long held = intersect(window, area).area();
        if (held > mostArea) most = area, mostArea = held;
    }
    return most;
}

}  // namespace rt
