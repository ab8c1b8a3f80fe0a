/*
 * Colour arithmetic for the picture code: sums and blends run on fractional channels that may
 * leave 0..255, and the conversion to bytes clamps and rounds them at the end.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace picgen {

struct Rgb8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb8&) const = default;
};

// Channels on the 0..255 scale, kept fractional until the final rounding.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

inline Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Colour operator-(Colour a, Colour b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Colour operator*(Colour a, double k) { return {a.r * k, a.g * k, a.b * k}; }

inline double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

inline Colour mix(Colour a, Colour b, double t) { return a + (b - a) * clamp01(t); }

// Eases from 0 at edge0 to 1 at edge1, levelling off at both ends. The edges must differ, because
// their distance is the divisor.
inline double smoothstep(double edge0, double edge1, double x) {
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

// Adds light (0..1 a channel) the way light falls on a surface: never past white.
inline Colour lightUp(Colour base, Colour light) {
    // Light shrinks the gap to white: base 100 with light 0.5 gives 255 - 155 * 0.5 = 177.5.
    auto channel = [](double b, double l) { return 255.0 - (255.0 - b) * (1.0 - clamp01(l)); };
    return {channel(base.r, light.r), channel(base.g, light.g), channel(base.b, light.b)};
}

inline std::uint8_t toByte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

inline Rgb8 toRgb8(Colour c) { return {toByte(c.r), toByte(c.g), toByte(c.b)}; }

}  // namespace picgen
