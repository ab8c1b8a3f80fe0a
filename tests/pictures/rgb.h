/*
 * Gives the picture tests a colour with int channels, equality, printing for failed checks, and
 * two measures: the largest channel difference and the channel sum, which runs 0 to 765 for 8-bit
 * channels.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>

namespace pictures_test {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Largest per-channel difference.
inline int colourDistance(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline int brightness(Rgb c) { return c.r + c.g + c.b; }

}  // namespace pictures_test
