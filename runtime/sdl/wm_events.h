// What the X server's own events tell about the pointer, beyond SDL's events.
//
// SDL turns each X event into its own event after handing the raw one out as a
// window-manager event. The raw one carries the pointer's root-window position,
// which is right even when another program warped the pointer; a press carries its
// own place in the window, where SDL's press event repeats the last place it
// tracked; every motion comes, where SDL drops one whose place in the window is
// unchanged (as it is when the window has just followed the pointer); and it says
// when another program has grabbed the pointer away.
#pragma once

#include <optional>

union SDL_Event;

namespace rt::sdl {

struct WmPointerNote {
    std::optional<int> rootX, rootY;    // where the pointer was, on the screen
    std::optional<int> pressX, pressY;  // a press, from the window's corner as the server saw it
    bool motion = false;                // the pointer moved (to rootX, rootY)
    bool grabTakenAway = false;         // another client grabbed the pointer
};

// Reads an SDL_SYSWMEVENT; an empty note for anything else.
WmPointerNote readWmPointer(const SDL_Event& event);

}  // namespace rt::sdl
