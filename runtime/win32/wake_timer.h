// The window's one system timer, set for when the midend next wants to be called. Its
// WM_TIMER comes through any message loop that dispatches the window's messages: the
// game's own, and the system's modal ones (a menu open, a move or size by the system),
// in which no loop of the game's runs.
//
// The system's timer restarts whenever it is set, so it is set again only when the
// time wanted changes: a stream of events that leave the next timer where it was
// never holds it back. It never fires before the time wanted, and fires no more
// than it must: while nothing is wanted it is killed.
#pragma once

#include <optional>

#include "runtime/clock.h"

namespace rt::win32 {

class WakeTimer {
public:
    // The system's side: SetTimer and KillTimer for the window's timer.
    class System {
    public:
        virtual void set(unsigned elapseMs) = 0;
        virtual void kill() = 0;

    protected:
        ~System() = default;
    };

    // The system's shortest time-out (USER_TIMER_MINIMUM): shorter ones are raised to it.
    static constexpr unsigned MinimumMs = 10;

    // `system` and `clock` must outlive the timer.
    WakeTimer(System& system, const rt::Clock& clock) : system_(system), clock_(clock) {}

    // The midend's answer: how long it may be left before it is called again, in ms;
    // none: until the next event.
    void follow(std::optional<double> waitMs);
    // The midend was given an event outside the game's own loop, which would answer
    // after it: it is called within the system's shortest time-out.
    void soon();
    // The timer fired. It fires again each time-out until it is set anew or killed.
    void fired() { firesAt_.reset(); }

private:
    void set(double waitMs);

    System& system_;
    const rt::Clock& clock_;
    bool running_ = false;
    // When the running timer fires next, on the clock; none when it is not known.
    std::optional<double> firesAt_;
};

}  // namespace rt::win32
