// The X11 window: decoration hints, frame, presenting, capture and moves.
// Kept apart: the X headers define names (None, Bool, Status) that clash with ours.
#include "runtime/x11/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <vector>

#include "runtime/x11/shared_image.h"
#include "runtime/x11/window_manager.h"

namespace rt::x11 {
namespace {

Display* xDisplay(void* display) { return static_cast<Display*>(display); }

// The Motif window-manager hints, as every common manager reads them.
struct MotifHints {
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
};
constexpr unsigned long MotifFunctions = 1ul << 0, MotifDecorations = 1ul << 1;
constexpr unsigned long MotifMove = 1ul << 2, MotifMinimise = 1ul << 3, MotifClose = 1ul << 5;

// Below this many pixels a plain put, which copies them into the request at once, is
// cheaper than waiting for the server to have read them from shared memory before the
// next drawing (a round trip, and a wake-up of its own).
constexpr long SharedPutPixels = 128 * 128;
// Frames closer together than this are an animation, whose next frame comes before
// long anyway; a frame of one rectangle on its own is put plainly, so that the one
// after it, seconds later, has nothing to wait for.
constexpr Uint64 AnimationFrameMs = 100;

}  // namespace

X11Window::X11Window(SDL_Window* window) : window_(window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        display_ = info.info.x11.display;
        xWindow_ = info.info.x11.window;
        xRoot_ = DefaultRootWindow(info.info.x11.display);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        makeFrame(w, h);
    }
}

void X11Window::askForNoDecoration() {
    if (!display_) return;
    // Interned even when no manager has made the atom yet: a later one reads it.
    const Atom hintsAtom = XInternAtom(xDisplay(display_), "_MOTIF_WM_HINTS", False);
    // Moved, minimised and closed by the manager too, never resized or maximised.
    MotifHints hints{MotifFunctions | MotifDecorations, MotifMove | MotifMinimise | MotifClose, 0,
                     0, 0};
    XChangeProperty(xDisplay(display_), xWindow_, hintsAtom, hintsAtom, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&hints), 5);
    XFlush(xDisplay(display_));
}

X11Window::~X11Window() {
    freeFrame();
    if (gc_) XFreeGC(xDisplay(display_), static_cast<GC>(gc_));
}

void X11Window::freeFrame() {
    if (auto* image = static_cast<XImage*>(image_)) {
        image->data = nullptr;  // the frame's pixels belong to the surface
        XDestroyImage(image);
    }
    if (frame_) SDL_FreeSurface(frame_);
    shared_.reset();
    image_ = nullptr;
    frame_ = nullptr;
}

void X11Window::resize(int w, int h) {
    // SDL's call also sets the fixed size in the hints a window manager reads.
    SDL_SetWindowSize(window_, w, h);
    if (!display_) return;
    freeFrame();
    makeFrame(w, h);
}

void X11Window::makeFrame(int w, int h) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(xDisplay(display_), xWindow_, &a)) return;
    depth_ = a.depth;
    // Pixels by their colour masks, as SDL's own window surface takes them (Xvfb's
    // default visual is DirectColor, with an identity colour map).
    if (a.visual->c_class != TrueColor && a.visual->c_class != DirectColor) return;
    const Uint32 format = SDL_MasksToPixelFormatEnum(32, a.visual->red_mask, a.visual->green_mask,
                                                     a.visual->blue_mask, 0);
    if (format == SDL_PIXELFORMAT_UNKNOWN) return;
    // In memory shared with the server where it can, else in our own.
    shared_ = SharedImage::make(display_, a.visual, a.depth, w, h);
    SDL_Surface* surface =
        shared_ ? SDL_CreateRGBSurfaceWithFormatFrom(shared_->pixels(), w, h, 32, shared_->pitch(),
                                                     format)
                : SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (!surface) {
        shared_.reset();
        return;
    }
    XImage* image = XCreateImage(xDisplay(display_), a.visual, a.depth, ZPixmap, 0,
                                 static_cast<char*>(surface->pixels), w, h, 32, surface->pitch);
    if (!image) {
        SDL_FreeSurface(surface);
        shared_.reset();
        return;
    }
    // The surface's pixels are in this machine's byte order; Xlib converts if the
    // server's differs.
    image->byte_order = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
    frame_ = surface;
    image_ = image;
    if (!gc_) gc_ = XCreateGC(xDisplay(display_), xWindow_, 0, nullptr);
}

// A frame reaches the server as one request: the bounding box of its rectangles, with
// the rectangles as the clip. A compositor that follows a window's damage as a bounding
// box (mutter does) may read the window after the request that grew the box and then
// clear the damage, forgetting later requests inside it: those parts of the frame
// would stay as they were on screen.
void X11Window::present(std::span<const PixelRect> areas) {
    if (!image_) {
        SDL_UpdateWindowSurface(window_);
        return;
    }
    const PixelRect whole{0, 0, frame_->w, frame_->h};
    std::vector<XRectangle> clip;
    PixelRect box;
    for (const PixelRect& area : areas) {
        const PixelRect r = intersect(area, whole);
        if (r.empty()) continue;
        clip.push_back({static_cast<short>(r.x), static_cast<short>(r.y),
                        static_cast<unsigned short>(r.w), static_cast<unsigned short>(r.h)});
        box = unite(box, r);
    }
    const Uint64 now = SDL_GetTicks64();
    const bool animating = lastPresentMs_ && now - lastPresentMs_ < AnimationFrameMs;
    lastPresentMs_ = now;
    if (clip.empty()) return;
    Display* d = xDisplay(display_);
    XSetClipRectangles(d, static_cast<GC>(gc_), 0, 0, clip.data(), static_cast<int>(clip.size()),
                       Unsorted);
    // A plain put of several rectangles' box would also copy the pixels between them.
    if (shared_ && (animating || clip.size() > 1) && box.area() >= SharedPutPixels) {
        shared_->put(xWindow_, gc_, box);
    } else {
        XPutImage(d, xWindow_, static_cast<GC>(gc_), static_cast<XImage*>(image_), box.x, box.y,
                  box.x, box.y, static_cast<unsigned>(box.w), static_cast<unsigned>(box.h));
    }
    XFlush(d);
}

void X11Window::beforeDrawing() {
    if (shared_) shared_->waitUntilRead();
}

void X11Window::captureMouse(bool on) { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }

void X11Window::moveTo(PixelPoint topLeft) {
    if (!display_) {
        SDL_SetWindowPosition(window_, topLeft.x, topLeft.y);
        return;
    }
    XMoveWindow(xDisplay(display_), xWindow_, topLeft.x, topLeft.y);
    XFlush(xDisplay(display_));
}

bool X11Window::moveWithPointer(PixelPoint anchor, int button) {
    if (!display_ || !managerMovesWindows(display_)) return false;
    // The manager cannot take a pointer the game holds.
    SDL_CaptureMouse(SDL_FALSE);
    XUngrabPointer(xDisplay(display_), CurrentTime);
    askManagerToMove(display_, xWindow_, anchor, xButtonOfModel(button));
    return true;
}

void X11Window::minimise() { SDL_MinimizeWindow(window_); }

}  // namespace rt::x11
