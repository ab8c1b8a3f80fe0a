// Draws a form as it stands onto an SDL renderer: the window's surface, or a plain
// surface in tests. Each container's children are drawn from the bottom of its
// stacking order up, clipped to its inner area.
#pragma once

#include "runtime/pixel_geometry.h"

struct SDL_Renderer;

namespace rt {
class Form;
class Container;
class Control;
class Image;
class Label;
class PictureBox;
}  // namespace rt

namespace rt::sdl {

class PictureCache;
class TextRenderer;

class Painter {
public:
    Painter(SDL_Renderer* renderer, PictureCache& pictures, TextRenderer& text)
        : renderer_(renderer), pictures_(pictures), text_(text) {}

    // Draws the whole form at the renderer's origin and presents it.
    void paint(const rt::Form& form);

private:
    // (originX, originY): the container's inner top-left in form twips.
    void paintChildren(const rt::Container& box, float originX, float originY,
                       const PixelRect& clip);
    void paintBox(const rt::PictureBox& box, const PixelRect& outer, float originX, float originY,
                  const PixelRect& clip);
    void paintImage(const rt::Image& image, const PixelRect& outer, const PixelRect& clip);
    void paintLabel(const rt::Label& label, const PixelRect& outer, const PixelRect& clip);
    // False when nothing can show inside `clip`.
    bool clipTo(const PixelRect& clip);

    SDL_Renderer* renderer_;
    PictureCache& pictures_;
    TextRenderer& text_;
};

}  // namespace rt::sdl
