// When the window's system timer is set, kept and killed.
#include "runtime/win32/wake_timer.h"

#include <algorithm>
#include <cmath>

namespace rt::win32 {

void WakeTimer::set(double waitMs) {
    // Whole milliseconds rounded up: never before the time wanted.
    const double elapse =
        std::clamp(std::ceil(std::max(waitMs, 0.0)), double{MinimumMs}, double{0x7FFFFFFF});
    const auto ms = static_cast<unsigned>(elapse);
    system_.set(ms);
    running_ = true;
    firesAt_ = clock_.nowMs() + ms;
}

void WakeTimer::follow(std::optional<double> waitMs) {
    if (!waitMs) {
        if (running_) system_.kill();
        running_ = false;
        firesAt_.reset();
        return;
    }
    const double now = clock_.nowMs();
    const double wanted = now + std::max(*waitMs, 0.0);
    // Kept when it fires no earlier than wanted and late only by the rounding up.
    if (firesAt_ && *firesAt_ >= wanted && *firesAt_ <= std::max(wanted, now + MinimumMs) + 1) {
        return;
    }
    set(*waitMs);
}

void WakeTimer::soon() {
    if (firesAt_ && *firesAt_ <= clock_.nowMs() + MinimumMs) return;
    set(0);
}

}  // namespace rt::win32
