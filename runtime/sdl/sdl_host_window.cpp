// Kept apart: the X headers define names (None, Bool, Status) that clash with ours.
#include "runtime/sdl/sdl_host_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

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

int SdlHostWindow::depth() const {
    XWindowAttributes attributes;
    if (!display_ || !XGetWindowAttributes(xDisplay(display_), xWindow_, &attributes)) return 0;
    return attributes.depth;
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
