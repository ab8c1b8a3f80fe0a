// Draws the game's start screen into a PNG without a display: the reference picture
// that the window on screen must match, and the screenshot of the README.
//
//   kelvoru_render_start OUTPUT.png [SCALE]     (SCALE: 1 for 96 dpi, 2 for 192, ...)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/clock.h"
#include "runtime/command_starter.h"
#include "runtime/sdl_raster/offscreen_canvas.h"
#include "window/frmKelvoru.h"

namespace {

class NoCommands : public rt::CommandStarter {
public:
    double Shell(std::string_view, int) override { return 0; }
};

}  // namespace

int main(int argc, char** argv) {
    double scale = 1;
    if (argc == 3) {
        char* end = nullptr;
        scale = std::strtod(argv[2], &end);
        if (*end != '\0' || !(scale > 0)) argc = 0;
    }
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [SCALE]\n", argv[0]);
        return 2;
    }
    rt::ManualClock clock;
    NoCommands shell;
    kelvoru::frmKelvoru window(clock, shell, [] { return 0.0f; });
    rt::sdl_raster::OffscreenCanvas canvas(window.form(), scale);
    if (auto failed = canvas.open()) {
        std::fprintf(stderr, "kelvoru_render_start: %s\nTo fix: %s\n", failed->what.c_str(),
                     failed->remedy.c_str());
        return 1;
    }
    std::string why;
    if (!canvas.savePng(argv[1], &why)) {
        std::fprintf(stderr, "kelvoru_render_start: cannot write %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    return 0;
}
