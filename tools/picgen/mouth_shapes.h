#pragma once

#include "colour.h"
#include "pixel_rect.h"

namespace picgen {

enum class Mouth { Open, Smile, Frown, Flat };

// The only pixels in which the faces differ.
PixelRect mouthArea(Mouth mouth);

// 0 on the mouth's middle line, 1 on its outline, above 1 outside it.
double mouthRim(Mouth mouth, double x, double y);

// Red inside, shading through crimson to purple at the outline.
Colour mouthColour(double rim);

}  // namespace picgen
