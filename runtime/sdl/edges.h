// The system-drawn parts of controls: flat fills, single borders and sunken 3-D edges.
#pragma once

#include "runtime/appearance.h"
#include "runtime/pixel_geometry.h"

struct SDL_Renderer;

namespace rt::sdl {

void fillRect(SDL_Renderer* renderer, const PixelRect& r, rt::Color color);

// The border inside `outer`, each line `linePixels` wide: Single is one line of the
// window-frame colour; Sunken is two, shadow and dark shadow on the top and left,
// highlight and face on the bottom and right, the bottom and right lines running the
// whole length.
void drawBorder(SDL_Renderer* renderer, const PixelRect& outer, rt::Border border,
                int linePixels = 1);

}  // namespace rt::sdl
