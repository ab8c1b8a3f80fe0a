#pragma once

#include "colour.h"

namespace picgen {

// The background's colour at (u, v) in 0..1 from the top left: deep blue at
// the bottom left through violet and crimson to red at the top right and
// orange-yellow at the bottom right.
Colour backgroundGradient(double u, double v);

}  // namespace picgen
