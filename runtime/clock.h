// Time as the model sees it: milliseconds pushed in from outside, never read from the host.
#pragma once

namespace rt {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
};

// A clock that moves only when told: tests set it, the backend feeds it the host's time.
class ManualClock : public Clock {
public:
    double nowMs() const override { return nowMs_; }
    void set(double ms) { nowMs_ = ms; }
    void advance(double ms) { nowMs_ += ms; }

private:
    double nowMs_ = 0;
};

}  // namespace rt
