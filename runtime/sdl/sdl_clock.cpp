/*
 * Gives SDL's 64-bit millisecond count, which does not wrap after 49 days.
 */
#include "runtime/sdl/sdl_clock.h"

#include <SDL_timer.h>

namespace rt::sdl {

double SdlClock::nowMs() const { return static_cast<double>(SDL_GetTicks64()); }

}  // namespace rt::sdl
