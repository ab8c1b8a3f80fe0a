// The host layer: host events in; the model's mouse input, the window's true place
// and its minimised state out.
//
// Where coordinates come from, and when each is used:
// - X ButtonPress, ButtonRelease and MotionNotify, the raw events beneath SDL's: x, y
//   are the pointer from the window's corner at that event, and x_root - x,
//   y_root - y the window's true place then. Every press, move and release reaches
//   the form measured by its own event, with the form's Left and Top set to that
//   place while its handler runs, so a handler that moves the window by the
//   pointer's displacement lands exactly, however many events are queued.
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
//   held: the capture was taken away; the held buttons are released at the place of
//   the last pointer event.
// - Not used: SDL's own mouse events (its press repeats the last place SDL tracked,
//   and it drops the press that focuses the window), SDL's moved event (filtered
//   against the places SDL asked for), the pointer's place now (not where the event
//   happened), and the place last requested (the manager may not grant it).
#pragma once

#include <optional>

#include "runtime/form.h"
#include "runtime/pixel_geometry.h"
#include "runtime/sdl/x_events.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace rt::sdl {

// The few things the host layer asks of the real window.
class HostWindow {
public:
    virtual void captureMouse(bool on) = 0;
    // Asks for the window's corner at `topLeft` and returns at once; the answer,
    // if any, comes back as events.
    virtual void requestMove(PixelPoint topLeft) = 0;
    virtual void requestMinimise() = 0;

protected:
    ~HostWindow() = default;
};

class HostInput {
public:
    // `xWindow` and `xRoot` identify the game's X window and the screen's root;
    // `place` is where the window was created. Writes the form's Left and Top.
    HostInput(rt::Form& form, HostWindow& host, unsigned long xWindow, unsigned long xRoot,
              PixelPoint place);

    void handle(const SDL_Event& event);
    // Call after the pending events and timers: passes a change the model made to the
    // window's place or state on to the host, once.
    void applyRequests();

    // Where the X server last put the window.
    PixelPoint truePlace() const { return truePlace_; }
    bool minimised() const { return minimised_; }
    // Whether the window must be drawn again because the host lost its pixels.
    bool takeExposed();

private:
    void handleX(const XNote& note);
    void handleWindowEvent(const SDL_WindowEvent& e);
    void pointerEvent(const XNote& note);
    void learnPlace(PixelPoint place);
    void takeModelMove();
    PixelPoint formPlace() const;
    void writeFormPlace(PixelPoint p);
    void releaseEverything();

    rt::Form& form_;
    HostWindow& host_;
    unsigned long xWindow_, xRoot_;
    bool reparented_ = false;

    PixelPoint truePlace_;
    PixelPoint written_;                 // the place last written into the form
    std::optional<PixelPoint> pending_;  // a place the model asked for, not yet requested
    Point lastPointer_;
    PixelPoint pressAt_;  // the last press, from the window's corner
    bool movedSincePress_ = false;
    int lastShift_ = 0;

    bool minimised_ = false;
    bool minimiseSent_ = false;
    bool exposed_ = false;
};

}  // namespace rt::sdl
