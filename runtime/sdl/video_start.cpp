/*
 * Brings up SDL's video, then SDL_ttf, then SDL_image's JPEG support, and turns the first step
 * that fails into a message with a remedy. Unless SDL_VIDEODRIVER is set, the environment is
 * checked before SDL starts and the driver SDL picked is checked after. Each step that succeeds
 * sets a flag, and the destructor closes just the flagged ones, so an open that stopped halfway is
 * cleaned up as well.
 */
#include "runtime/sdl/video_start.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace rt::sdl {
namespace {

// A variable set to an empty string counts as not set.
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The detail is joined on directly, so callers bring their own leading space or colon.
Failure noDisplay(const std::string& detail) {
    return {"no display to open" + detail,
            "run the game inside an X11 desktop session (DISPLAY must name the display), "
            "or set SDL_VIDEODRIVER to pick a video driver yourself"};
}

}  // namespace

bool isDesktopVideoDriver(const char* driverName) {
    // SDL 2.26 falls back to its offscreen driver when no display answers, and
    // "starts" with nothing on screen.
    return driverName &&
           (std::strcmp(driverName, "x11") == 0 || std::strcmp(driverName, "wayland") == 0);
}

std::optional<Failure> VideoSession::open() {
    const bool driverChosen = isSet("SDL_VIDEODRIVER");
    if (!driverChosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        return noDisplay(" (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    // The plain software path: no OpenGL context, which would cost some 85 MB and
    // 30 threads for a window this small.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // Copied at once, since SDL's error text lives in a buffer that later SDL calls may
        // overwrite.
        const std::string why = SDL_GetError();
        if (!driverChosen) return noDisplay(": " + why);
        return Failure{"cannot start SDL's video: " + why,
                       "check SDL_VIDEODRIVER, and that libsdl2-2.0-0 is installed "
                       "(sudo apt-get install libsdl2-2.0-0)"};
    }
    sdl_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // A driver named by the user is accepted as it is, even one that shows nothing, such as
    // "dummy".
    if (!driverChosen && !isDesktopVideoDriver(driver)) {
        const char* display = std::getenv("DISPLAY");
        return noDisplay(std::string(" (") +
                         (display ? std::string("DISPLAY=") + display + " does not answer; " : "") +
                         "SDL found only its \"" + (driver ? driver : "?") + "\" driver)");
    }
    if (TTF_Init() != 0) {
        return Failure{std::string("cannot start SDL_ttf: ") + TTF_GetError(),
                       "install libsdl2-ttf-2.0-0 (sudo apt-get install libsdl2-ttf-2.0-0)"};
    }
    ttf_ = true;
    const int wanted = IMG_INIT_JPG;
    // IMG_Init returns a mask of the formats ready for use, so the wanted bit is tested rather
    // than the whole value.
    if ((IMG_Init(wanted) & wanted) != wanted) {
        return Failure{std::string("SDL_image cannot decode JPEG pictures: ") + IMG_GetError(),
                       "install libsdl2-image-2.0-0 (sudo apt-get install libsdl2-image-2.0-0)"};
    }
    image_ = true;
    return std::nullopt;
}

// Closes in the reverse order of opening, with SDL itself last because the other two build on it.
VideoSession::~VideoSession() {
    if (image_) IMG_Quit();
    if (ttf_) TTF_Quit();
    if (sdl_) SDL_Quit();
}

}  // namespace rt::sdl
