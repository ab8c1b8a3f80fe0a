// Synthetic host events for the host layer's tests: X events wrapped as SDL hands
// them out, and SDL's own events.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <deque>

#include "runtime/pixel_geometry.h"

namespace hostevents {

constexpr Window GameWindow = 0x400001, Root = 0x100, Frame = 0x600001, OtherWindow = 0x700001;

// Keeps the wrapped X events alive for as long as their SDL events are used.
class EventMaker {
public:
    // A pointer event at (x, y) in the window, with the window's corner at `window`
    // on the screen.
    SDL_Event pointer(int type, int x, int y, rt::PixelPoint window, unsigned button = 0,
                      unsigned state = 0, Window on = GameWindow) {
        XEvent e{};
        e.type = type;
        if (type == MotionNotify) {
            e.xmotion.window = on;
            e.xmotion.x = x, e.xmotion.y = y;
            e.xmotion.x_root = window.x + x, e.xmotion.y_root = window.y + y;
            e.xmotion.state = state;
        } else {
            e.xbutton.window = on;
            e.xbutton.x = x, e.xbutton.y = y;
            e.xbutton.x_root = window.x + x, e.xbutton.y_root = window.y + y;
            e.xbutton.button = button;
            e.xbutton.state = state;
        }
        return wrap(e);
    }
    SDL_Event press(int x, int y, rt::PixelPoint window, unsigned button = Button1) {
        return pointer(ButtonPress, x, y, window, button);
    }
    SDL_Event release(int x, int y, rt::PixelPoint window, unsigned button = Button1) {
        return pointer(ButtonRelease, x, y, window, button);
    }
    SDL_Event motion(int x, int y, rt::PixelPoint window) {
        return pointer(MotionNotify, x, y, window);
    }
    // Where the window now is: `synthetic` for the manager's report in screen
    // coordinates, otherwise the server's, in the parent.
    SDL_Event configure(rt::PixelPoint at, bool synthetic) {
        XEvent e{};
        e.type = ConfigureNotify;
        e.xconfigure.send_event = synthetic;
        e.xconfigure.event = e.xconfigure.window = GameWindow;
        e.xconfigure.x = at.x, e.xconfigure.y = at.y;
        e.xconfigure.width = 246, e.xconfigure.height = 248;
        return wrap(e);
    }
    SDL_Event reparent(Window parent, rt::PixelPoint at) {
        XEvent e{};
        e.type = ReparentNotify;
        e.xreparent.event = e.xreparent.window = GameWindow;
        e.xreparent.parent = parent;
        e.xreparent.x = at.x, e.xreparent.y = at.y;
        return wrap(e);
    }
    SDL_Event crossing(int type, int mode) {
        XEvent e{};
        e.type = type;
        e.xcrossing.window = GameWindow;
        e.xcrossing.mode = mode;
        return wrap(e);
    }
    static SDL_Event windowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    // SDL's own events, which follow the raw ones in SDL's queue.
    static SDL_Event sdlButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
        return e;
    }
    static SDL_Event sdlMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x, e.motion.y = y;
        return e;
    }

private:
    SDL_Event wrap(const XEvent& x) {
        SDL_SysWMmsg& msg = messages_.emplace_back();
        msg.subsystem = SDL_SYSWM_X11;
        msg.msg.x11.event = x;
        SDL_Event e{};
        e.type = SDL_SYSWMEVENT;
        e.syswm.msg = &msg;
        return e;
    }
    std::deque<SDL_SysWMmsg> messages_;
};

}  // namespace hostevents
