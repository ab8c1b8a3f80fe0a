// Kelvoru: the game's window on an X11 desktop.
#include <cstdio>

#include "app/time_of_day.h"
#include "runtime/x11/backend.h"
#include "runtime/x11/host_command_starter.h"
#include "runtime/x11/sdl_clock.h"
#include "window/frmKelvoru.h"

// Creates the clock, the command starter and the window before the backend, so that they are
// destroyed after it. A failed start prints its cause and remedy and exits with 1; otherwise the
// backend's run gives the exit code.
int main() {
    rt::x11::SdlClock clock;
    rt::x11::HostCommandStarter shell;
    kelvoru::frmKelvoru window(clock, shell, kelvoru::SecondsSinceMidnight);
    rt::x11::Backend backend;
    if (auto failed = backend.start(window.form())) {
        std::fprintf(stderr, "kelvoru: %s\nTo fix: %s\n", failed->what.c_str(),
                     failed->remedy.c_str());
        return 1;
    }
    return backend.run();
}
