// The local time of day from the system's clock, which the game seeds its moves with.
#pragma once

namespace kelvoru {

// Seconds since local midnight, with fractions.
float SecondsSinceMidnight();

}  // namespace kelvoru
