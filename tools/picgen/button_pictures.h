#pragma once

#include "raster.h"

namespace picgen {

// 11x9 caption-button glyphs: green on grey.
MaskedImage drawCloseButton();
MaskedImage drawMinimiseButton();

}  // namespace picgen
