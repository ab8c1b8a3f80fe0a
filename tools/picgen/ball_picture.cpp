#include "ball_picture.h"

#include <cmath>

#include "supersample.h"

namespace picgen {

namespace {

constexpr int kSize = 32;
constexpr double kCentre = 16.0;
constexpr double kRadius = 16.0;
constexpr double kLightX = 12.5;
constexpr double kLightY = 11.0;

const Colour kHighlight{250, 255, 138};
const Colour kBody{200, 218, 88};
const Colour kOlive{124, 141, 55};

// 0 at the light spot, 1 on the rim, measured along the ray from the light spot,
// so the shading is offset toward the light like on a lit sphere.
double shadeDepth(double x, double y) {
    const double px = x - kLightX;
    const double py = y - kLightY;
    const double length = std::hypot(px, py);
    if (length == 0) {
        return 0;
    }
    const double ux = px / length;
    const double uy = py / length;
    const double wx = kLightX - kCentre;
    const double wy = kLightY - kCentre;
    const double along = wx * ux + wy * uy;
    const double toRim =
        -along + std::sqrt(along * along - (wx * wx + wy * wy - kRadius * kRadius));
    return length / toRim;
}

Colour ballShade(double depth) {
    // A small bright spot, a broad lit body, and a shade that deepens toward the rim.
    if (depth < 0.4) {
        return mix(kHighlight, kBody, smoothstep(0.0, 0.4, depth));
    }
    const double t = (depth - 0.4) / 0.6;
    return mix(kBody, kOlive, t * t * (1.6 - 0.6 * t));
}

}  // namespace

MaskedImage drawPlayerBall() {
    return renderMasked(kSize, kSize, 6, [](double x, double y) {
        if (std::hypot(x - kCentre, y - kCentre) > kRadius) {
            return Sample{};
        }
        return Sample{ballShade(shadeDepth(x, y)), true};
    });
}

}  // namespace picgen
