// Events of a fuzz run written out for a person.
#include "fuzz_event.h"

#include <sstream>

#include "runtime/mouse.h"

namespace fuzz {

namespace {

// Words one event as a single line for a fault report. The kind picks the phrase, and mouse events
// then gain the shift state and position, which Clock and Restore do without. Buttons are compared
// as whole values, so 0 or two buttons combined give "?".
const char* buttonName(int button) {
    switch (button) {
        case rt::MouseButton::Left:
            return "left";
        case rt::MouseButton::Right:
            return "right";
        case rt::MouseButton::Middle:
            return "middle";
    }
    return "?";
}

}  // namespace

std::string describe(const Event& e) {
    std::ostringstream out;
    // Appends to the same stream, so each case must write its own words before calling it.
    auto at = [&] { out << " shift " << e.shift << " at (" << e.at.x << ", " << e.at.y << ")"; };
    switch (e.kind) {
        case EventKind::Press:
            out << "press " << buttonName(e.button);
            at();
            break;
        case EventKind::Move:
            out << "move";
            at();
            break;
        case EventKind::Release:
            out << "release " << buttonName(e.button);
            at();
            break;
        case EventKind::CancelPress:
            out << "the host takes the pointer away";
            at();
            break;
        case EventKind::Clock:
            out << "clock +" << e.ms << " ms";
            break;
        case EventKind::Restore:
            out << "the system restores the window";
            break;
    }
    return out.str();
}

}  // namespace fuzz
