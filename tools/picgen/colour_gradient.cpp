#include "colour_gradient.h"

#include <cmath>

namespace picgen {

namespace {

// Hue in degrees (not wrapped, so a blend can run past 360), saturation and value in 0..1.
struct Hsv {
    double hue;
    double saturation;
    double value;
};

Hsv toHsv(Colour c, double hueFloor) {
    const double high = std::max({c.r, c.g, c.b});
    const double low = std::min({c.r, c.g, c.b});
    const double range = high - low;
    double hue = 0;
    if (range > 0) {
        if (high == c.r) {
            hue = 60.0 * (c.g - c.b) / range;
        } else if (high == c.g) {
            hue = 60.0 * (2.0 + (c.b - c.r) / range);
        } else {
            hue = 60.0 * (4.0 + (c.r - c.g) / range);
        }
    }
    while (hue < hueFloor) {
        hue += 360.0;
    }
    return {hue, high > 0 ? range / high : 0.0, high / 255.0};
}

Colour fromHsv(Hsv hsv) {
    const double high = hsv.value * 255.0;
    const double low = high * (1.0 - hsv.saturation);
    const double sector = std::fmod(std::fmod(hsv.hue, 360.0) + 360.0, 360.0) / 60.0;
    const int whole = int(sector);
    const double rising = low + (high - low) * (sector - whole);
    const double falling = high - (high - low) * (sector - whole);
    switch (whole) {
        case 0:
            return {high, rising, low};
        case 1:
            return {falling, high, low};
        case 2:
            return {low, high, rising};
        case 3:
            return {low, falling, high};
        case 4:
            return {rising, low, high};
        default:
            return {high, low, falling};
    }
}

Hsv blend(Hsv a, Hsv b, double t) {
    return {a.hue + (b.hue - a.hue) * t, a.saturation + (b.saturation - a.saturation) * t,
            a.value + (b.value - a.value) * t};
}

// Corner hues are unwrapped from the blue side so every blend turns through
// violet and red, never through green.
const Hsv kTopLeft = toHsv({150, 104, 240}, 180);
const Hsv kTopRight = toHsv({249, 0, 6}, 180);
const Hsv kBottomLeft = toHsv({11, 1, 176}, 180);
const Hsv kBottomRight = toHsv({243, 238, 74}, 180);
const Colour kCentre{151, 56, 137};

Colour cornerBlend(double u, double v) {
    return fromHsv(blend(blend(kTopLeft, kTopRight, u), blend(kBottomLeft, kBottomRight, u), v));
}

}  // namespace

Colour backgroundGradient(double u, double v) {
    // Pull the middle toward its own colour, fading out to leave the corners exact.
    const Colour correction = kCentre - cornerBlend(0.5, 0.5);
    const double weight = 16.0 * u * (1.0 - u) * v * (1.0 - v);
    return cornerBlend(u, v) + correction * weight;
}

}  // namespace picgen
