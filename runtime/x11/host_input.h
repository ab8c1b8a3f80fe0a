// The X11 host's input: SDL's events and the raw X events beneath them in, the
// midend's calls out.
//
// Where coordinates come from, and when each is used:
// - X ButtonPress, ButtonRelease and MotionNotify, the raw events beneath SDL's: x, y
//   are the pointer from the window's corner at that event, and x_root - x,
//   y_root - y the window's true place then. Each reaches the midend with both, so
//   it is measured at its own place however many events are queued.
//   One exception: a release with no motion since its press happened where the
//   press did. While a window manager holds a synchronous grab (click-to-focus
//   managers hold one on every press), the server reports a release at the place of
//   a motion queued behind it, and drops that motion.
// - X ConfigureNotify: a synthetic one (from the window manager) gives the place on
//   the screen; a real one gives the place in the parent, which is the screen only
//   while no window manager has reparented the window (followed through
//   ReparentNotify). These bring what no pointer event shows: a move refused,
//   clamped or changed by the manager, or a move of its own.
// - X LeaveNotify caused by a grab, and SDL's focus-lost event, while a button is
//   held: the capture was taken away.
// - Not used: SDL's own mouse events (its press repeats the last place SDL tracked,
//   and it drops the press that focuses the window), SDL's moved event (filtered
//   against the places SDL asked for), the pointer's place now (not where the event
//   happened), and the place last requested (the manager may not grant it).
#pragma once

#include "runtime/host.h"
#include "runtime/x11/x_events.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace rt::x11 {

class HostInput {
public:
    // `xWindow` and `xRoot` identify the game's X window and the screen's root.
    HostInput(rt::Midend& midend, unsigned long xWindow, unsigned long xRoot)
        : midend_(midend), xWindow_(xWindow), xRoot_(xRoot) {}

    void handle(const SDL_Event& event);

private:
    void handleX(const XNote& note);
    void handleWindowEvent(const SDL_WindowEvent& e);
    void pointerEvent(const XNote& note);

    rt::Midend& midend_;
    unsigned long xWindow_, xRoot_;
    bool reparented_ = false;
    PixelPoint pressAt_;  // the last press, from the window's corner
    bool movedSincePress_ = false;
};

}  // namespace rt::x11
