// Kelvoru: the game's window on an X11 desktop.
#include <cstdio>
#include <new>

#include "app/time_of_day.h"
#include "runtime/x11/backend.h"
#include "runtime/x11/host_command_starter.h"
#include "runtime/x11/sdl_clock.h"
#include "runtime/x11/stop_signals.h"
#include "window/frmKelvoru.h"

namespace {

// Hands the game window's form to the X11 backend and exits with the result of its run, or with 1
// after printing a problem and its remedy.
int fail(const char* what, const char* remedy) {
    std::fprintf(stderr, "kelvoru: %s\nTo fix: %s\n", what, remedy);
    return 1;
}

}  // namespace

int main() {
    rt::x11::catchStopSignals();
    try {
        // Destruction runs in reverse: the backend goes before the window whose form it was given,
        // the window before its clock and shell.
        rt::x11::SdlClock clock;
        rt::x11::HostCommandStarter shell;
        kelvoru::frmKelvoru window(clock, shell, kelvoru::SecondsSinceMidnight);
        rt::x11::Backend backend;
        if (auto failed = backend.start(window.form())) {
            return fail(failed->what.c_str(), failed->remedy.c_str());
        }
        return backend.run();
    } catch (const std::bad_alloc&) {
        // Literals, so the message itself needs no allocation.
        return fail("out of memory",
                    "free some memory, or raise the game's limit on it (ulimit -v)");
    }
}
