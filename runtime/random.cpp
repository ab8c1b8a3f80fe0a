// The program's random generator.
#include "runtime/random.h"

#include <bit>
#include <cstdint>

namespace rt {

void Random::Randomize(double seed) { engine_.seed(std::bit_cast<std::uint64_t>(seed)); }

double Random::Rnd() {
    // The top 53 bits fill a double's mantissa exactly, so the result stays below 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace rt
