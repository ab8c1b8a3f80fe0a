// The program's random numbers: seeded with a number, uniform in [0, 1).
#pragma once

#include <random>

namespace rt {

class Random {
public:
    Random() { Randomize(0); }
    void Randomize(double seed);
    // The next number of the sequence, 0 <= r < 1.
    double Rnd();

private:
    std::mt19937_64 engine_;
};

}  // namespace rt
