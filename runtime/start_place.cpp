// Where the window first shows.
#include "runtime/start_place.h"

namespace rt {

PixelPoint startPlace(const PixelRect& screen, int width, int height) {
    const int x = width <= screen.w ? screen.x + (screen.w - width) / 2 : screen.right() - width;
    const int y = height <= screen.h ? screen.y + (screen.h - height) / 2 : screen.y;
    return {x, y};
}

}  // namespace rt
