// The real window behind the host layer's requests, over SDL and, on X11, Xlib.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/sdl/host_input.h"

struct SDL_Surface;
struct SDL_Window;

namespace rt::sdl {

class SdlHostWindow final : public HostWindow {
public:
    explicit SdlHostWindow(SDL_Window* window);

    // The X window and the screen's root, or 0 when SDL is not on X11.
    unsigned long xWindow() const { return xWindow_; }
    unsigned long xRoot() const { return xRoot_; }

    // Asks for no frame and no title bar in the hints a window manager reads when it
    // takes the window on, also one that starts later. SDL sets them only when a
    // manager is already running. Call before the window first shows.
    void askForNoDecoration();

    // Bits per pixel of the X window, or 0 when SDL is not on X11.
    int depth() const { return depth_; }

    // A surface in the X window's own pixel format, to draw the whole window into and
    // hand to present(); null when SDL is not on X11 or the format is one SDL lacks.
    SDL_Surface* frame() const { return frame_; }
    // Puts what changed in the frame since the last call on screen, or all of it when
    // `whole` (the window lost its pixels), and returns at once. SDL's own window
    // framebuffer ends each update with a round trip to the server (XSync), a second
    // wake-up for every frame drawn.
    void present(bool whole);

    void captureMouse(bool on) override;
    // Straight to the X server: SDL's own call waits up to 100 ms for the manager
    // to answer, which a manager that refuses the move never does.
    void requestMove(PixelPoint topLeft) override;
    void requestMinimise() override;

    ~SdlHostWindow();
    SdlHostWindow(const SdlHostWindow&) = delete;
    SdlHostWindow& operator=(const SdlHostWindow&) = delete;

private:
    void makeFrame();

    SDL_Window* window_;
    int depth_ = 0;
    SDL_Surface* frame_ = nullptr;
    void* image_ = nullptr;  // an XImage over the frame's pixels
    void* gc_ = nullptr;
    std::vector<std::uint32_t> shown_;  // the pixels last put on screen
    void* display_ = nullptr;           // the X display, when on X11
    unsigned long xWindow_ = 0, xRoot_ = 0;
};

}  // namespace rt::sdl
