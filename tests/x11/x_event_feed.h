// X events read from a test's own connection and handed to the code under test as SDL
// hands them to the host: each inside an SDL_SYSWMEVENT.
#pragma once

#include <poll.h>

#include <chrono>
#include <functional>

// After every header of ours: the X headers define None, Bool and Status.
#include <SDL.h>
#include <SDL_syswm.h>

namespace testx {

// Hands `handle` every event that arrives until it is true of one, for at most `wait`;
// false when the time ran out first.
inline bool feedXEvents(Display* d, const std::function<bool(const SDL_Event&, const XEvent&)>& handle,
                        std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    for (;;) {
        while (XPending(d)) {
            SDL_SysWMmsg msg{};
            msg.subsystem = SDL_SYSWM_X11;
            XNextEvent(d, &msg.msg.x11.event);
            SDL_Event e{};
            e.type = SDL_SYSWMEVENT;
            e.syswm.msg = &msg;
            if (handle(e, msg.msg.x11.event)) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left.count()));
    }
}

}  // namespace testx
