// Random input for the window: presses, moves and releases of every button at
// any place in and around it or aimed at a control, and clock jumps.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "fuzz_event.h"
#include "window/frmKelvoru.h"

namespace fuzz {

class EventSource {
public:
    explicit EventSource(std::uint64_t seed) : rng_(seed) {}

    // Appends the next events for the window as it stands; `held` is the
    // buttons the host holds now. A click is two events.
    void next(const kelvoru::frmKelvoru& w, int held, std::vector<Event>& out);

    double uniform(double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(rng_);
    }
    bool chance(double p) { return uniform(0, 1) < p; }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

private:
    rt::Point anywhere();
    rt::Point aimedAt(const kelvoru::frmKelvoru& w);
    rt::Point near(rt::Point p);
    double clockJump();
    int shift() { return chance(0.8) ? 0 : pick(8); }

    std::mt19937_64 rng_;
    rt::Point last_;
};

}  // namespace fuzz
