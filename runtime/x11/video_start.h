// Opening SDL's video, SDL_ttf and SDL_image for the game, and closing them again.
#pragma once

#include <functional>
#include <optional>

#include "runtime/failure.h"

namespace rt::x11 {

class VideoSession {
public:
    VideoSession() = default;
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;

    // Only the video subsystem, on the driver chooseVideoDriver picks: joystick and
    // sensor subsystems would make SDL's event wait poll. Says once on standard error
    // when the user's chosen driver shows no window. `alongside` runs on a thread of its
    // own, in the C locale, while SDL's video starts (which mostly waits on the display),
    // and has ended when this returns.
    std::optional<Failure> open(const std::function<void()>& alongside = {});

private:
    bool sdl_ = false, ttf_ = false, image_ = false;
};

}  // namespace rt::x11
