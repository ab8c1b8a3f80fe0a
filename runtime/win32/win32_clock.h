// The host's clock for the model: milliseconds from the performance counter since start.
#pragma once

#include <cstdint>

#include "runtime/clock.h"

namespace rt::win32 {

class Win32Clock : public rt::Clock {
public:
    Win32Clock();
    double nowMs() const override;

private:
    std::int64_t start_ = 0;
    std::int64_t ticksPerSecond_ = 1;
};

}  // namespace rt::win32
