// The local time of day.
#pragma once

namespace rt {

// Seconds since local midnight, with fractions.
float SecondsSinceMidnight();

}  // namespace rt
