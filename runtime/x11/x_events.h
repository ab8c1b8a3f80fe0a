// The X server's own events beneath SDL's, read into plain values.
//
// SDL hands each X event out as a window-manager event before it makes its own
// events from it. The raw event is the only one that says where the pointer and
// the window were when it happened.
#pragma once

union SDL_Event;

namespace rt::x11 {

struct XNote {
    enum class Kind { None, Press, Release, Motion, Leave, Configure, Reparent };
    Kind kind = Kind::None;
    unsigned long window = 0;  // the X window the event is about
    // Pointer events: the pointer from the window's corner. Configure and Reparent:
    // the window's corner in its parent.
    int x = 0, y = 0;
    int rootX = 0, rootY = 0;  // pointer events: the pointer on the screen
    int button = 0;            // Press and Release: the model's button, 0 for any other
    int shift = 0;             // pointer events: the model's shift keys
    bool grab = false;         // Leave: the pointer was grabbed away from the window
    bool synthetic =
        false;  // Configure: sent by a client (the window manager), in screen coordinates
    unsigned long parent = 0;  // Reparent: the new parent
};

// Reads an SDL_SYSWMEVENT carrying an X event; Kind::None for anything else.
XNote readXEvent(const SDL_Event& event);

// X's Button1..3 as the model's Left, Middle, Right; 0 for the wheel and the rest.
int modelButtonOfX(unsigned xButton);
// X's Shift, Control and Mod1 (Alt) state bits as the model's shift keys.
int modelShiftOfX(unsigned xState);

}  // namespace rt::x11
