#pragma once

#include "colour.h"

namespace picgen {

// Light (0..1 a channel) of the flare on the 250x250 background: a star with
// rays and a halo near the top left, and spots and rings down the diagonal.
Colour lensFlareLight(double x, double y);

}  // namespace picgen
