// Fills, one-pixel borders and sunken 3-D edges through SDL's renderer.
#include "runtime/sdl/edges.h"

#include <SDL.h>

namespace rt::sdl {
namespace {

// Top and left lines in one colour, then bottom and right in another over the corners.
void drawBevel(SDL_Renderer* renderer, const PixelRect& r, Color topLeft, Color bottomRight) {
    if (r.empty()) return;
    fillRect(renderer, {r.x, r.y, r.w - 1, 1}, topLeft);
    fillRect(renderer, {r.x, r.y, 1, r.h - 1}, topLeft);
    fillRect(renderer, {r.x, r.bottom() - 1, r.w, 1}, bottomRight);
    fillRect(renderer, {r.right() - 1, r.y, 1, r.h}, bottomRight);
}

}  // namespace

void fillRect(SDL_Renderer* renderer, const PixelRect& r, Color color) {
    if (r.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRect(renderer, &rect);
}

void drawBorder(SDL_Renderer* renderer, const PixelRect& outer, Border border) {
    switch (border) {
        case Border::None:
            return;
        case Border::Single:
            drawBevel(renderer, outer, SystemColor::WindowFrame, SystemColor::WindowFrame);
            return;
        case Border::Sunken:
            drawBevel(renderer, outer, SystemColor::ButtonShadow, SystemColor::Highlight);
            drawBevel(renderer, outer.inset(1), SystemColor::DarkShadow, SystemColor::ButtonFace);
            return;
    }
}

}  // namespace rt::sdl
