// Executes a draw list on an SDL renderer: the window's frame, or a plain surface in
// tests and tools. Fonts and pictures come from caches keyed by the commands' fields.
#pragma once

#include <span>

#include "runtime/draw_list.h"
#include "runtime/sdl_raster/picture_cache.h"

struct SDL_Renderer;

namespace rt::sdl_raster {

class TextRenderer;

class Painter {
public:
    Painter(SDL_Renderer* renderer, PictureCache& pictures, TextRenderer& text)
        : renderer_(renderer), pictures_(pictures), text_(text) {}

    // Draws every command of `list` that reaches into the damaged rectangles, each
    // clipped to them, and leaves every other pixel as it was.
    void draw(const rt::DrawList& list, std::span<const rt::PixelRect> damage);

private:
    // A command about to be drawn: its picture, and the pixels it paints over entirely,
    // whatever was beneath (empty for one that lets anything show through).
    struct Prepared {
        PixelRect cover;
        PictureTexture picture;
    };
    Prepared prepare(const rt::DrawCommand& command);
    void execute(const rt::FillCommand& c, const Prepared& p);
    void execute(const rt::PictureCommand& c, const Prepared& p);
    void execute(const rt::TextCommand& c, const Prepared& p);
    void execute(const rt::BorderCommand& c, const Prepared& p);

    SDL_Renderer* renderer_;
    PictureCache& pictures_;
    TextRenderer& text_;
};

}  // namespace rt::sdl_raster
