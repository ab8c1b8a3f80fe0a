#include "runtime/sdl/window_placement.h"

#include <algorithm>

namespace rt::sdl {

namespace {
// A host that never reports some requests must not make the list grow without end.
constexpr std::size_t MaxInFlight = 64;
}  // namespace

void WindowPlacement::requested(PixelPoint p) {
    current_ = p;
    inFlight_.push_back(p);
    if (inFlight_.size() > MaxInFlight) inFlight_.pop_front();
}

bool WindowPlacement::reported(PixelPoint p) {
    auto it = std::find(inFlight_.begin(), inFlight_.end(), p);
    if (it != inFlight_.end()) {
        // Reports come in request order: everything before this one is settled too.
        inFlight_.erase(inFlight_.begin(), it + 1);
        return false;
    }
    if (p == current_) return false;
    inFlight_.clear();
    current_ = p;
    return true;
}

}  // namespace rt::sdl
