// The game's one window on Windows: made from a form, drawn from it, and fed with the
// system's messages and time until the form unloads.
#pragma once

#include <memory>
#include <optional>

#include "runtime/failure.h"

namespace rt {
class Form;
}

namespace rt::win32 {

class Backend {
public:
    Backend();
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Everything up to the first showing: the window (a hidden popup with a task-bar
    // button, at the scale of its monitor's DPI, centred in the primary monitor's work
    // area, titled with the caption, with the executable's icon), the form's Load, the
    // check of its pictures, the first drawing, then the window shows as `showCommand`
    // (wWinMain's nCmdShow) asks: minimised for a minimised start. Nothing shows when
    // it fails. `form` must outlive the backend.
    std::optional<Failure> start(rt::Form& form, int showCommand);

    // Runs the form until it unloads; returns the program's exit status. The form's
    // timers tick inside the system's modal loops too (its menus, its moves).
    int run();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace rt::win32
