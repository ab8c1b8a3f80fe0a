// The system-drawn parts of controls: flat fills, single borders and sunken 3-D edges.
#pragma once

#include "runtime/appearance.h"
#include "runtime/draw_list.h"
#include "runtime/pixel_geometry.h"

struct SDL_Renderer;

namespace rt::sdl_raster {

void fillRect(SDL_Renderer* renderer, const PixelRect& r, rt::Color color);

// The border as `rt::borderFills` lays it out.
void drawBorder(SDL_Renderer* renderer, const rt::BorderCommand& border);

}  // namespace rt::sdl_raster
