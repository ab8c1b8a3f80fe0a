// What the game says about the desktop's scale when it cannot take it as set: each
// setting that is no scale at all, and a scale outside the window's bounds, with the
// scale the window is drawn at instead.
#pragma once

#include <string>
#include <vector>

#include "runtime/pixel_geometry.h"
#include "runtime/scale_bound.h"
#include "runtime/x11/desktop_scale.h"

namespace rt::x11 {

// One line each, without the program's name; none when the reading was taken as it is.
// `primaryArea` is the area the window had to fit.
std::vector<std::string> scaleNotes(const ScaleReading& reading, const BoundedScale& used,
                                    const PixelRect& primaryArea);

}  // namespace rt::x11
