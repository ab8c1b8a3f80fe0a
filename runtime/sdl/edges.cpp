// Fills, single borders and sunken 3-D edges through SDL's renderer.
#include "runtime/sdl/edges.h"

#include <SDL.h>

#include <algorithm>

namespace rt::sdl {
namespace {

// Top and left lines in one colour, then bottom and right in another over the corners.
void drawBevel(SDL_Renderer* renderer, const PixelRect& r, int width, Color topLeft,
               Color bottomRight) {
    if (r.empty()) return;
    // For a 10 by 6 rectangle at 0,0 and width 1, the top line covers x 0 to 8 and the left line y
    // 0 to 4. The other two run the full 10 and 6, so the top-right and bottom-left corners take
    // the second colour.
    fillRect(renderer, {r.x, r.y, r.w - width, width}, topLeft);
    fillRect(renderer, {r.x, r.y, width, r.h - width}, topLeft);
    fillRect(renderer, {r.x, r.bottom() - width, r.w, width}, bottomRight);
    fillRect(renderer, {r.right() - width, r.y, width, r.h}, bottomRight);
}

}  // namespace

void fillRect(SDL_Renderer* renderer, const PixelRect& r, Color color) {
    if (r.empty()) return;
    // Mode and colour stay on the renderer between calls, so both are set for each fill; without
    // blending the colour simply replaces what was there.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRect(renderer, &rect);
}

void drawBorder(SDL_Renderer* renderer, const PixelRect& outer, Border border, int linePixels) {
    // A width of 0 or less would leave no line at all, so one pixel is the least.
    const int w = std::max(1, linePixels);
    switch (border) {
        case Border::None:
            return;
        case Border::Single:
            drawBevel(renderer, outer, w, SystemColor::WindowFrame, SystemColor::WindowFrame);
            return;
        case Border::Sunken:
            drawBevel(renderer, outer, w, SystemColor::ButtonShadow, SystemColor::Highlight);
            // The second ring starts where the first ends: with w = 2 the two together take 4
            // pixels on each side.
            drawBevel(renderer, outer.inset(w), w, SystemColor::DarkShadow,
                      SystemColor::ButtonFace);
            return;
    }
}

}  // namespace rt::sdl
