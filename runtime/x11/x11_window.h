// The game's X11 window beneath SDL's: its decoration hints, its frame and how the
// frame is put on screen, the pointer capture, moves and minimising.
#pragma once

#include <memory>
#include <span>

#include "runtime/pixel_geometry.h"

struct SDL_Surface;
struct SDL_Window;

namespace rt::x11 {

class SharedImage;

class X11Window {
public:
    explicit X11Window(SDL_Window* window);
    ~X11Window();
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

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
    // Puts these rectangles of the frame on screen, in one request, and returns at once.
    // SDL's own window framebuffer ends each update with a round trip to the server
    // (XSync), a second wake-up for every frame drawn; here only a large frame of an
    // animation or of several rectangles waits for the server, and only when the next
    // one is drawn.
    void present(std::span<const PixelRect> areas);
    // Call before drawing into the frame: large areas are put from memory shared with
    // the server, which reads them after present() returns.
    void beforeDrawing();

    // Sizes the window to w x h pixels (a fixed size: the window manager is told so
    // too) and makes a frame of that size; what the old frame held is gone.
    void resize(int w, int h);
    // SDL's connection to the X server (a `Display*`), or null when SDL is not on X11.
    void* display() const { return display_; }

    void captureMouse(bool on);
    // Straight to the X server: SDL's own call waits up to 100 ms for the manager
    // to answer, which a manager that refuses the move never does.
    void moveTo(PixelPoint topLeft);
    // Hands the drag to the window manager where it moves windows for programs (see
    // Host::moveWithPointer); false where it does not. `button` is the model's.
    bool moveWithPointer(PixelPoint anchor, int button);
    void minimise();

private:
    void makeFrame(int w, int h);
    void freeFrame();

    SDL_Window* window_;
    int depth_ = 0;
    SDL_Surface* frame_ = nullptr;
    std::unique_ptr<SharedImage> shared_;  // the frame's pixels, where the server shares them
    unsigned long long lastPresentMs_ = 0;  // SDL's ticks at the last present()
    void* image_ = nullptr;  // an XImage over the frame's pixels
    void* gc_ = nullptr;
    void* display_ = nullptr;  // the X display, when on X11
    unsigned long xWindow_ = 0, xRoot_ = 0;
};

}  // namespace rt::x11
