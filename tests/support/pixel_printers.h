// Pixel places and rectangles as GoogleTest prints them in a failure: "x,y" and
// "x,y w x h".
#pragma once

#include <ostream>

#include "runtime/pixel_geometry.h"

namespace rt {

inline void PrintTo(const PixelPoint& p, std::ostream* os) { *os << p.x << "," << p.y; }
inline void PrintTo(const PixelRect& r, std::ostream* os) {
    *os << r.x << "," << r.y << " " << r.w << " x " << r.h;
}
inline void PrintTo(const PixelSize& s, std::ostream* os) { *os << s.w << " x " << s.h; }

}  // namespace rt
