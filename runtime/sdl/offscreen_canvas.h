// Drawing a form without a window: onto a plain surface through SDL's software
// renderer, for pixel tests and the reference picture of the start screen. Needs
// no display and no SDL video.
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

namespace rt::sdl {

class FontChooser;

class OffscreenCanvas {
public:
    // A canvas of the form's size in pixels, in the pixel format of a 24-bit X11 window.
    explicit OffscreenCanvas(const rt::Form& form);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // SDL_ttf and SDL_image, and the check of the form's pictures and fonts.
    std::optional<Failure> open();

    // Docks the form's top boxes and draws it as the window would.
    void paint(rt::Form& form);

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

}  // namespace rt::sdl
