// Choosing SDL's video driver from the environment.
#include "runtime/x11/video_driver.h"

#include <algorithm>
#include <cctype>

namespace rt::x11 {
namespace {

// Picks a driver by fixed precedence: an explicit windowless one, then X11 if a display is named,
// else a failure worded by whether Wayland is there. Only the strings are looked at and no display
// is contacted, so a dead DISPLAY still yields x11.
bool isSet(const char* value) { return value && *value; }

std::string lowered(std::string text) {
    // tolower is undefined for negative values other than EOF, and a plain char can be negative,
    // hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

VideoDriverChoice chooseVideoDriver(const char* sdlVideoDriver, const char* display,
                                    const char* waylandDisplay) {
    if (isSet(sdlVideoDriver)) {
        const std::string chosen = lowered(sdlVideoDriver);
        // "Dummy" matches and is handed on as "dummy"; "wayland" falls through to the display
        // checks.
        if (chosen == "offscreen" || chosen == "dummy") return {chosen, true, std::nullopt};
    }
    if (isSet(display)) return {"x11", false, std::nullopt};
    if (isSet(waylandDisplay)) {
        return {"", false,
                Failure{std::string("the game needs an X11 display, and there is only the Wayland "
                                    "display ") +
                            waylandDisplay + " (DISPLAY is not set)",
                        "install XWayland (sudo apt-get install xwayland), which lets a Wayland "
                        "desktop run X11 programs, and start the game from that desktop"}};
    }
    return {"", false,
            Failure{"no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set)",
                    "run the game inside an X11 desktop session, where DISPLAY names the display"}};
}

}  // namespace rt::x11
