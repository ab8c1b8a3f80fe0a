#pragma once

#include "raster.h"

namespace picgen {

// The computer's mark: a black X from corner to corner with a grey shadow to
// its lower right, at 32x32 (5 px strokes) or 16x16 (3 px strokes).
MaskedImage drawComputerCross(int size);

}  // namespace picgen
