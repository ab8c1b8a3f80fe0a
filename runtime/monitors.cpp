// The monitors' areas, cut to the screen.
#include "runtime/monitors.h"

namespace rt {
namespace {

PixelRect cutToScreen(const PixelRect& area, const PixelRect& screen) {
    const PixelRect cut = intersect(area, screen);
    // An area that only touches the screen's edge cuts to zero width or height and so counts as
    // off it too.
    return cut.empty() ? screen : cut;
}

}  // namespace

std::vector<PixelRect> Monitors::onScreen() const {
    std::vector<PixelRect> cut;
    for (const PixelRect& area : areas) cut.push_back(cutToScreen(area, screen));
    if (cut.empty()) cut.push_back(screen);
    return cut;
}

PixelRect Monitors::primaryArea() const {
    // An index past the end falls back to the first area, or to the screen when there are none.
    if (primary >= areas.size()) return areas.empty() ? screen : cutToScreen(areas.front(), screen);
    return cutToScreen(areas[primary], screen);
}

}  // namespace rt
