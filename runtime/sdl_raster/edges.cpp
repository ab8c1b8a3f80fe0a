// Fills, single borders and sunken 3-D edges through SDL's renderer.
#include "runtime/sdl_raster/edges.h"

#include <SDL.h>

namespace rt::sdl_raster {

void fillRect(SDL_Renderer* renderer, const PixelRect& r, Color color) {
    if (r.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRect(renderer, &rect);
}

void drawBorder(SDL_Renderer* renderer, const rt::BorderCommand& border) {
    for (const rt::BorderFill& f : rt::borderFills(border)) fillRect(renderer, f.rect, f.color);
}

}  // namespace rt::sdl_raster
