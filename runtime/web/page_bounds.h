// How far into the page the window may go: host-free, so that it is tested on any build.
#pragma once

#include "runtime/pixel_geometry.h"

namespace rt::web {

// How much of the window stays in the page however far it is dragged, in CSS pixels:
// enough of its width and of its height to take it again by the title strip or the
// play area.
inline constexpr int KeptInPageWide = 32;
inline constexpr int KeptInPageHigh = 16;

// Where a window of `w` x `h` asked for at `wanted` lands in `page`: as asked while at
// least `keptW` x `keptH` of it stays inside the page, else as near as that allows. A
// window smaller than the part kept counts whole.
PixelPoint keptInPage(PixelPoint wanted, int w, int h, const PixelRect& page, int keptW, int keptH);

}  // namespace rt::web
