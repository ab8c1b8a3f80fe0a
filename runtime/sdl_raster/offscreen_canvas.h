// A form drawn without a window: a host over a plain surface and SDL's software
// renderer, for pixel tests and the reference picture of the start screen. Needs no
// display and no SDL video.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/appearance.h"
#include "runtime/failure.h"

struct SDL_Surface;

namespace rt {
class Form;
}

namespace rt::sdl_raster {

class FontChooser;

class OffscreenCanvas {
public:
    // A canvas of the form's size in pixels at `scale` (1 at 96 dpi), in the pixel
    // format of a 24-bit X11 window. `form` must outlive the canvas.
    explicit OffscreenCanvas(rt::Form& form, double scale = 1);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // SDL_ttf and SDL_image, then the form's start as a window's: docking, Load, the
    // check of its pictures and fonts, the first drawing.
    std::optional<Failure> open();

    // Draws what changed in the form since the last drawing, as the window would.
    void paint();

    Color pixel(int x, int y) const;
    int width() const;
    int height() const;
    SDL_Surface* surface() const;
    FontChooser& fontChooser();
    // Writes the canvas as PNG; false with SDL_image's reason on failure.
    bool savePng(const std::string& path, std::string* error = nullptr) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace rt::sdl_raster
