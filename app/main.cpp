// Kelvoru: the game's window on the desktop.
#include <cstdio>

#include "runtime/sdl/backend.h"
#include "runtime/sdl/host_command_starter.h"
#include "runtime/sdl/sdl_clock.h"
#include "window/frmKelvoru.h"

int main() {
    rt::sdl::SdlClock clock;
    rt::sdl::HostCommandStarter shell;
    kelvoru::frmKelvoru window(clock, shell);
    rt::sdl::Backend backend;
    if (auto failed = backend.start(window.form())) {
        std::fprintf(stderr, "kelvoru: %s\nTo fix: %s\n", failed->what.c_str(),
                     failed->remedy.c_str());
        return 1;
    }
    return backend.run();
}
