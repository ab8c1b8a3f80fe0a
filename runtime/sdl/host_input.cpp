/*
 * Turns SDL and X events into calls on the form, and the form's own changes of place and state
 * into requests to the host. The form's Left and Top serve both directions: written_ remembers
 * what this class last put there, so a difference means the model moved the window. takeModelMove
 * saves such a move in pending_, and it must run before a new place is written over it, or the
 * move is lost. applyRequests later sends the pending move once the waiting events are handled.
 */
#include "runtime/sdl/host_input.h"

#include <SDL.h>

#include <utility>

namespace rt::sdl {

HostInput::HostInput(rt::Form& form, HostWindow& host, unsigned long xWindow, unsigned long xRoot,
                     PixelPoint place)
    : form_(form), host_(host), xWindow_(xWindow), xRoot_(xRoot), truePlace_(place) {
    writeFormPlace(place);
}

void HostInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_SYSWMEVENT:
            handleX(readXEvent(event));
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_QUIT:
            form_.Unload();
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
            if (note.grab && form_.buttonsHeld()) releaseEverything();
            break;
        case XNote::Kind::Configure:
            // Inside a manager's frame, a real event might say 0, 30 for a window that stands at
            // 400, 330, so it is ignored.
            if (note.synthetic || !reparented_) learnPlace({note.x, note.y});
            break;
        case XNote::Kind::Reparent:
            reparented_ = note.parent != xRoot_;
            if (!reparented_) learnPlace({note.x, note.y});
            break;
        case XNote::Kind::None:
            break;
    }
}

void HostInput::pointerEvent(const XNote& note) {
    // Saves a move made since the last write, by a timer for instance, before the event's place
    // overwrites it.
    takeModelMove();
    // A pointer at 510, 320 on the screen and 10, 20 in the window puts the corner at 500, 300.
    truePlace_ = {note.rootX - note.x, note.rootY - note.y};
    writeFormPlace(truePlace_);
    PixelPoint at{note.x, note.y};
    if (note.kind == XNote::Kind::Press && note.button) {
        pressAt_ = at;
        movedSincePress_ = false;
    } else if (note.kind == XNote::Kind::Motion) {
        movedSincePress_ = true;
    } else if (!movedSincePress_ && form_.buttonsHeld()) {
        // After a press at 40, 12, a release reported at 55, 12 with no motion between them is
        // delivered at 40, 12.
        at = pressAt_;
    }
    lastPointer_ = {static_cast<float>(at.x) * TwipsPerPixel,
                    static_cast<float>(at.y) * TwipsPerPixel};
    lastShift_ = note.shift;
    switch (note.kind) {
        case XNote::Kind::Press:
            if (!note.button) break;
            // A press means the window is on screen again, whatever the manager said.
            if (form_.WindowState == 1 && !minimised_) {
                form_.WindowState = 0;
                minimiseSent_ = false;
            }
            // Asked before mouseDown here and after mouseUp below, so the capture lasts from the
            // first button down to the last one up.
            if (form_.buttonsHeld() == 0) host_.captureMouse(true);
            form_.mouseDown(note.button, note.shift, lastPointer_);
            break;
        case XNote::Kind::Release:
            if (!note.button) break;
            form_.mouseUp(note.button, note.shift, lastPointer_);
            if (form_.buttonsHeld() == 0) host_.captureMouse(false);
            break;
        default:
            form_.mouseMove(note.shift, lastPointer_);
            break;
    }
    // A place the handler asked for is absolute: it stands until it is requested.
    takeModelMove();
    // With several events queued, each handler starts from its event's true place. A newer move
    // replaces the pending one and is not added to it; if the handler moves nothing, the earlier
    // pending place goes back into the form.
    writeFormPlace(pending_.value_or(truePlace_));
}

void HostInput::learnPlace(PixelPoint place) {
    takeModelMove();
    truePlace_ = place;
    writeFormPlace(pending_.value_or(truePlace_));
}

void HostInput::handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (form_.buttonsHeld()) releaseEverything();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // The window's first showing also arrives here and must change nothing, hence the
            // test.
            if (minimised_) {
                minimised_ = false;
                form_.WindowState = 0;
                minimiseSent_ = false;
                exposed_ = true;
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            form_.Unload();
            break;
        default:
            break;
    }
}

void HostInput::applyRequests() {
    takeModelMove();
    if (pending_) {
        // A window already at the wanted place needs no request, but the pending move is dropped
        // either way.
        if (*pending_ != truePlace_) host_.requestMove(*pending_);
        pending_.reset();
    }
    // minimiseSent_ limits this to one request for as long as the form's state stays 1.
    if (form_.WindowState == 1 && !minimiseSent_) {
        host_.requestMinimise();
        minimiseSent_ = true;
    } else if (form_.WindowState != 1) {
        minimiseSent_ = false;
    }
}

bool HostInput::takeExposed() { return std::exchange(exposed_, false); }

void HostInput::releaseEverything() {
    form_.cancelPress(lastShift_, lastPointer_);
    host_.captureMouse(false);
}

void HostInput::takeModelMove() {
    // Compares whole pixels, so a smaller change of Left or Top is no move. This relies on
    // pixelEdge giving back exactly the pixel that writeFormPlace multiplied out; otherwise each
    // write would look like a move by the model.
    if (formPlace() != written_) pending_ = formPlace();
}

PixelPoint HostInput::formPlace() const { return {pixelEdge(form_.Left), pixelEdge(form_.Top)}; }

void HostInput::writeFormPlace(PixelPoint p) {
    form_.Left = static_cast<float>(p.x) * TwipsPerPixel;
    form_.Top = static_cast<float>(p.y) * TwipsPerPixel;
    written_ = p;
}

}  // namespace rt::sdl
