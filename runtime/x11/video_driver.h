// Which SDL video driver the game runs on, from the environment it was started in.
#pragma once

#include <optional>
#include <string>

#include "runtime/failure.h"

namespace rt::x11 {

struct VideoDriverChoice {
    std::string driver;              // given to SDL; empty when `failure` is set
    bool noWindow = false;           // the user chose a driver that shows nothing
    std::optional<Failure> failure;  // no driver the game can run on
};

// The game places and moves its own window, which only X11 lets a program do (also
// under a Wayland desktop, through XWayland). So with DISPLAY set it is always X11,
// whatever SDL_VIDEODRIVER says, short of an explicit "offscreen" or "dummy". Null
// or empty arguments count as unset.
VideoDriverChoice chooseVideoDriver(const char* sdlVideoDriver, const char* display,
                                    const char* waylandDisplay);

}  // namespace rt::x11
