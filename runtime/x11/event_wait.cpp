// Kept apart: the X headers define names (None, Bool, Status) that clash with ours.
#include "runtime/x11/event_wait.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <cmath>

#include "runtime/x11/stop_signals.h"

namespace rt::x11 {

EventWait::EventWait(void* display)
    : connection_(display ? ConnectionNumber(static_cast<Display*>(display)) : -1) {}

bool EventWait::queued(SDL_Event& event) {
    return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

bool EventWait::next(SDL_Event& event, std::optional<double> timeoutMs) {
    const Uint64 start = SDL_GetTicks64();
    for (;;) {
        if (takeStopSignal()) {
            event = {};
            event.type = SDL_QUIT;
            event.quit.timestamp = SDL_GetTicks();
            return true;
        }
        // Reads all the connection holds, and all Xlib had read already, and sends what
        // is buffered: then only new data on the connection brings another event.
        SDL_PumpEvents();
        if (queued(event)) return true;
        int waitMs = -1;
        if (timeoutMs) {
            const double left = *timeoutMs - static_cast<double>(SDL_GetTicks64() - start);
            if (left <= 0) return false;
            waitMs = static_cast<int>(std::min(std::ceil(left), 1e9));
        }
        pollfd watched[2] = {{stopSignalDescriptor(), POLLIN, 0}, {connection_, POLLIN, 0}};
        // A descriptor of -1 is passed over. An interruption is looked at again.
        poll(watched, 2, waitMs);
    }
}

}  // namespace rt::x11
