// SDL and X events to the midend's calls.
#include "runtime/x11/host_input.h"

#include <SDL.h>

namespace rt::x11 {

// Splits SDL's events in two: the raw X event under SDL_SYSWMEVENT becomes an XNote and goes
// through handleX, while window and quit events turn straight into midend calls. Pointer notes go
// on to pointerEvent, which works out a screen place and the window's corner for the midend. What
// is remembered between events, the parent and the last press, decides how later ones are read, so
// events must come in the order they were queued.
void HostInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_SYSWMEVENT:
            handleX(readXEvent(event));
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_QUIT:
            midend_.closeRequested();
            break;
        default:
            break;
    }
}

void HostInput::handleX(const XNote& note) {
    if (note.window != xWindow_) return;
    switch (note.kind) {
        case XNote::Kind::Press:
        case XNote::Kind::Release:
        case XNote::Kind::Motion:
            pointerEvent(note);
            break;
        case XNote::Kind::Leave:
            // Our own capture grabs our own window and makes no crossing; a grab that
            // takes the pointer's events elsewhere does.
            if (note.grab) midend_.captureLost();
            break;
        case XNote::Kind::Configure:
            // With the window 4,24 inside a manager's frame, a real configure says 4,24 wherever
            // the frame stands; passed on, it would put the window near the screen's corner.
            if (note.synthetic || !reparented_) midend_.placed({note.x, note.y});
            break;
        case XNote::Kind::Reparent:
            reparented_ = note.parent != xRoot_;
            if (!reparented_) midend_.placed({note.x, note.y});
            break;
        case XNote::Kind::None:
            break;
    }
}

void HostInput::pointerEvent(const XNote& note) {
    // A pointer at 510,340 on the root and 10,40 in the window puts the window's corner at
    // 500,300.
    const PixelPoint window{note.rootX - note.x, note.rootY - note.y};
    PixelPoint at{note.x, note.y};
    if (note.kind == XNote::Kind::Press && note.button) {
        pressAt_ = at;
        movedSincePress_ = false;
    } else if (note.kind == XNote::Kind::Motion) {
        movedSincePress_ = true;
    } else if (!movedSincePress_ && midend_.buttonsHeld()) {
        // Only the place in the window is replaced; the corner stays the one this event reports.
        // Pressed at 10,40 with the corner now at 500,300, the release lands at 510,340.
        at = pressAt_;
    }
    const rt::PointerAt where{{window.x + at.x, window.y + at.y}, window};
    switch (note.kind) {
        case XNote::Kind::Press:
            if (!note.button) break;
            midend_.press(note.button, note.shift, where);
            break;
        case XNote::Kind::Release:
            if (!note.button) break;
            midend_.release(note.button, note.shift, where);
            break;
        default:
            midend_.move(note.shift, where);
            break;
    }
}

void HostInput::handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            midend_.exposed();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            midend_.captureLost();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            midend_.minimisedChanged(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            midend_.minimisedChanged(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            midend_.closeRequested();
            break;
        default:
            break;
    }
}

}  // namespace rt::x11
