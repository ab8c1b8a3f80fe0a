// The host's clock for the model: SDL's milliseconds since start.
#pragma once

#include "runtime/clock.h"

namespace rt::x11 {

class SdlClock : public rt::Clock {
public:
    double nowMs() const override;
};

}  // namespace rt::x11
