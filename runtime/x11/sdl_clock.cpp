// The model's clock from SDL's milliseconds.
#include "runtime/x11/sdl_clock.h"

#include <SDL_timer.h>

namespace rt::x11 {

double SdlClock::nowMs() const { return static_cast<double>(SDL_GetTicks64()); }

}  // namespace rt::x11
