// The game's one window on the host: made from a form, drawn from it, and fed with
// the host's mouse and time until the form unloads.
#pragma once

#include <memory>
#include <optional>

#include "runtime/failure.h"

namespace rt {
class Form;
}

namespace rt::sdl {

class Backend {
public:
    Backend();
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Everything up to the first showing: SDL's video, the window (hidden, frameless,
    // centred on the screen, titled with the caption, with the form's icon), the
    // form's Load, the check of its pictures and fonts, the first drawing, then the
    // window shows. Nothing shows when it fails. `form` must outlive the backend.
    std::optional<Failure> start(rt::Form& form);

    // Runs the form until it unloads; returns the program's exit status.
    int run();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace rt::sdl
