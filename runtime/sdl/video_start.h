// Opening SDL's video, SDL_ttf and SDL_image for the game, and closing them again.
#pragma once

#include <optional>

#include "runtime/sdl/failure.h"

namespace rt::sdl {

class VideoSession {
public:
    VideoSession() = default;
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;

    // Only the video subsystem: joystick and sensor subsystems would make SDL's
    // event wait poll. Refuses a display-less driver unless SDL_VIDEODRIVER chose it.
    std::optional<Failure> open();

private:
    bool sdl_ = false, ttf_ = false, image_ = false;
};

// Whether a video driver picked by SDL on its own counts as a display.
bool isDesktopVideoDriver(const char* driverName);

}  // namespace rt::sdl
