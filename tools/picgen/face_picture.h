#pragma once

#include "mouth_shapes.h"
#include "raster.h"

namespace picgen {

// The 32x32 blue face; the four faces share everything but the mouth.
MaskedImage drawFace(Mouth mouth);

}  // namespace picgen
