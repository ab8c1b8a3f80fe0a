// Waiting for SDL's next event on the X connection itself. SDL's own wait wakes itself
// by sending an event to the game's window each time it reads an X event; one sent just
// before the window closes reaches the server after the window is gone, which the
// server refuses. This wait sends nothing: it watches the connection and the stop
// signals' descriptor, and reads what arrives through SDL.
#pragma once

#include <optional>

union SDL_Event;

namespace rt::x11 {

class EventWait {
public:
    // `display`: SDL's X connection (a `Display*`), or null where SDL is not on X11,
    // where only the time and the stop signals end a wait.
    explicit EventWait(void* display);

    // The next event, read from the display if none is queued, waiting up to
    // `timeoutMs` (for ever without it) for one; false when the time ran out. A stop
    // signal comes as SDL_QUIT.
    bool next(SDL_Event& event, std::optional<double> timeoutMs);
    // An event already read, without reading the display again.
    bool queued(SDL_Event& event);

private:
    int connection_ = -1;
};

}  // namespace rt::x11
