// The performance counter as the model's clock.
#include "runtime/win32/win32_clock.h"

#include <windows.h>

namespace rt::win32 {

// Construction fixes the tick rate and the zero point; each reading is the ticks since then,
// turned into milliseconds.
Win32Clock::Win32Clock() {
    LARGE_INTEGER value;
    QueryPerformanceFrequency(&value);
    ticksPerSecond_ = value.QuadPart;
    QueryPerformanceCounter(&value);
    start_ = value.QuadPart;
}

double Win32Clock::nowMs() const {
    LARGE_INTEGER value;
    QueryPerformanceCounter(&value);
    // Subtracted as integers first, so a large counter value loses no precision.
    return static_cast<double>(value.QuadPart - start_) * 1000.0 /
           static_cast<double>(ticksPerSecond_);
}

}  // namespace rt::win32
