#pragma once

#include <string>

#include "raster.h"

namespace picgen {

// The 250x250 board background: a diagonal gradient, a lens flare, and the
// maker's name in the bottom-right corner drawn with the given font file.
MaskedImage drawBackground(const std::string& boldFontFile);

}  // namespace picgen
