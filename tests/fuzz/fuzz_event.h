// One step of a fuzz run: a mouse event of the host, a jump of the clock, or
// the system restoring the minimised window.
#pragma once

#include <string>

#include "runtime/form.h"

namespace fuzz {

enum class EventKind { Press, Move, Release, CancelPress, Clock, Restore };

struct Event {
    EventKind kind = EventKind::Clock;
    int button = 0;  // one rt::MouseButton, for Press and Release
    int shift = 0;
    rt::Point at;   // form twips, for the mouse events
    double ms = 0;  // for Clock
};

inline Event clockEvent(double ms) {
    Event e;
    e.ms = ms;
    return e;
}

inline Event restoreEvent() {
    Event e;
    e.kind = EventKind::Restore;
    return e;
}

// One line such as "press left shift 0 at (1530, 720)" or "clock +1000 ms".
std::string describe(const Event& e);

}  // namespace fuzz
