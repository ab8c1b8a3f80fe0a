// Kept apart: the X headers define names (None, Bool, Status) that clash with ours.
#include "runtime/sdl/sdl_host_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace rt::sdl {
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

}  // namespace

SdlHostWindow::SdlHostWindow(SDL_Window* window) : window_(window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        display_ = info.info.x11.display;
        xWindow_ = info.info.x11.window;
        xRoot_ = DefaultRootWindow(info.info.x11.display);
        makeFrame();
    }
}

void SdlHostWindow::askForNoDecoration() {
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

SdlHostWindow::~SdlHostWindow() {
    if (auto* image = static_cast<XImage*>(image_)) {
        image->data = nullptr;  // the frame's pixels belong to the surface
        XDestroyImage(image);
    }
    if (gc_) XFreeGC(xDisplay(display_), static_cast<GC>(gc_));
    if (frame_) SDL_FreeSurface(frame_);
}

void SdlHostWindow::makeFrame() {
    XWindowAttributes a;
    if (!XGetWindowAttributes(xDisplay(display_), xWindow_, &a)) return;
    depth_ = a.depth;
    // Pixels by their colour masks, as SDL's own window surface takes them (Xvfb's
    // default visual is DirectColor, with an identity colour map).
    if (a.visual->c_class != TrueColor && a.visual->c_class != DirectColor) return;
    const Uint32 format = SDL_MasksToPixelFormatEnum(32, a.visual->red_mask, a.visual->green_mask,
                                                     a.visual->blue_mask, 0);
    if (format == SDL_PIXELFORMAT_UNKNOWN) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, a.width, a.height, 32, format);
    if (!surface) return;
    XImage* image =
        XCreateImage(xDisplay(display_), a.visual, a.depth, ZPixmap, 0,
                     static_cast<char*>(surface->pixels), a.width, a.height, 32, surface->pitch);
    if (!image) {
        SDL_FreeSurface(surface);
        return;
    }
    // The surface's pixels are in this machine's byte order; Xlib converts if the
    // server's differs.
    image->byte_order = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
    frame_ = surface;
    image_ = image;
    gc_ = XCreateGC(xDisplay(display_), xWindow_, 0, nullptr);
}

void SdlHostWindow::present(bool whole) {
    if (!image_) return;
    const int w = frame_->w, h = frame_->h;
    const int stride = frame_->pitch / 4;
    const auto* pixels = static_cast<const std::uint32_t*>(frame_->pixels);
    // The smallest rectangle holding every changed pixel: a face change is a few
    // kilobytes, which the socket takes at once.
    int left = w, right = -1, top = h, bottom = -1;
    if (whole || shown_.size() != static_cast<std::size_t>(stride) * h) {
        left = 0, right = w - 1, top = 0, bottom = h - 1;
        shown_.assign(pixels, pixels + static_cast<std::size_t>(stride) * h);
    } else {
        for (int y = 0; y < h; ++y) {
            const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * stride;
            std::uint32_t* old = shown_.data() + static_cast<std::size_t>(y) * stride;
            for (int x = 0; x < w; ++x) {
                if (row[x] == old[x]) continue;
                old[x] = row[x];
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = y;
            }
        }
    }
    if (right < left) return;
    XPutImage(xDisplay(display_), xWindow_, static_cast<GC>(gc_), static_cast<XImage*>(image_),
              left, top, left, top, static_cast<unsigned>(right - left + 1),
              static_cast<unsigned>(bottom - top + 1));
    XFlush(xDisplay(display_));
}

void SdlHostWindow::captureMouse(bool on) { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }

void SdlHostWindow::requestMove(PixelPoint topLeft) {
    if (!display_) {
        SDL_SetWindowPosition(window_, topLeft.x, topLeft.y);
        return;
    }
    XMoveWindow(xDisplay(display_), xWindow_, topLeft.x, topLeft.y);
    XFlush(xDisplay(display_));
}

void SdlHostWindow::requestMinimise() { SDL_MinimizeWindow(window_); }

}  // namespace rt::sdl
