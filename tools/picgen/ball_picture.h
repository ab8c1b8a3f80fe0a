#pragma once

#include "raster.h"

namespace picgen {

// The player's mark: a shaded yellow-green ball filling 32x32 edge to edge.
MaskedImage drawPlayerBall();

}  // namespace picgen
