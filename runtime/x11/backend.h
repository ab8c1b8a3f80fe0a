// The game's one window on an X11 desktop: SDL's video and event wait, the X window
// beneath it, and SDL's software renderer drawing the midend's commands.
#pragma once

#include <memory>
#include <optional>

#include "runtime/failure.h"

namespace rt {
class Form;
}

namespace rt::x11 {

class Backend {
public:
    Backend();
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Everything up to the first showing: SDL's video, the window (hidden, frameless,
    // centred on the screen, titled with the caption), then the form's start through
    // the midend. Nothing shows when it fails. `form` must outlive the backend.
    std::optional<Failure> start(rt::Form& form);

    // Runs the form until it unloads; returns the program's exit status.
    int run();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace rt::x11
