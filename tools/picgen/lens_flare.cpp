/*
 * Computes the light of a lens flare at a point as a plain sum of independent shapes. The star
 * combines a bright core, a soft disc and a fixed table of rays; a wide halo, discs, sparks and
 * rings are added on top. Every shape depends only on the coordinates, so points can be evaluated
 * in any order. Nothing is clamped: at the star's centre the core and disc alone give 1 + 0.62.
 */
#include "lens_flare.h"

#include <array>
#include <cmath>
#include <numbers>

namespace picgen {

namespace {

constexpr double kStarX = 55.5;
constexpr double kStarY = 58.5;

const Colour kWhite{1.0, 1.0, 1.0};
const Colour kLavender{0.85, 0.8, 1.0};
const Colour kPink{1.0, 0.55, 0.8};
const Colour kPale{1.0, 0.92, 0.85};

struct Ray {
    // Measured from the x axis towards positive y, which is clockwise on a picture whose rows run
    // downwards.
    double degrees;
    double length;
    double strength;
};

// Hand-placed so the star looks irregular but comes out the same every time.
constexpr std::array<Ray, 20> kRays{{
    {3, 50, 0.75},   {21, 34, 0.45},  {38, 46, 0.6},   {55, 30, 0.4},   {71, 49, 0.7},
    {88, 38, 0.5},   {104, 44, 0.6},  {122, 29, 0.4},  {139, 51, 0.75}, {157, 35, 0.45},
    {176, 47, 0.65}, {193, 31, 0.4},  {211, 50, 0.7},  {229, 37, 0.5},  {246, 45, 0.6},
    {263, 28, 0.4},  {281, 49, 0.75}, {299, 36, 0.45}, {318, 46, 0.6},  {336, 32, 0.4},
}};

double raysAt(double dx, double dy) {
    double light = 0;
    for (const Ray& ray : kRays) {
        const double angle = ray.degrees * std::numbers::pi / 180.0;
        const double along = dx * std::cos(angle) + dy * std::sin(angle);
        // Drops points behind the star and past the tip. It also keeps the base of the power below
        // positive.
        if (along <= 0 || along >= ray.length) {
            continue;
        }
        const double across = -dx * std::sin(angle) + dy * std::cos(angle);
        // A ray widens from 0.5 to 0.9 towards its tip while it fades. Halfway along the first ray
        // (length 50, strength 0.75) the width is 0.7 and the light on its axis 0.75 * 0.5^1.2,
        // about 0.33.
        const double width = 0.5 + 0.4 * along / ray.length;
        const double fade = std::pow(1.0 - along / ray.length, 1.2);
        light += ray.strength * fade * std::exp(-(across * across) / (width * width));
    }
    return light;
}

double starAt(double x, double y) {
    const double dx = x - kStarX;
    const double dy = y - kStarY;
    const double r = std::hypot(dx, dy);
    const double core = std::exp(-(r / 5.0) * (r / 5.0));
    const double disc = 0.62 * (1.0 - smoothstep(9.0, 23.0, r));
    return core + disc + raysAt(dx, dy);
}

double softDisc(double x, double y, double cx, double cy, double radius) {
    // Full strength up to half the radius, then a smooth fall to 0 at the radius: for radius 8,
    // constant within 4.
    return 1.0 - smoothstep(radius * 0.5, radius, std::hypot(x - cx, y - cy));
}

double ring(double x, double y, double cx, double cy, double radius, double width) {
    // The brightness is 1 on the circle and drops to about 0.37 at one width to either side.
    const double off = (std::hypot(x - cx, y - cy) - radius) / width;
    return std::exp(-off * off);
}

double spark(double x, double y, double cx, double cy) {
    // Narrow enough to light little more than one pixel: one pixel away about 0.09 remains. The
    // centres end in .5 because that is the middle of a pixel.
    const double r = std::hypot(x - cx, y - cy) / 0.65;
    return std::exp(-r * r);
}

}  // namespace

Colour lensFlareLight(double x, double y) {
    Colour light = kWhite * starAt(x, y);
    light = light +
            kLavender * (0.16 * std::exp(-std::pow(std::hypot(x - kStarX, y - kStarY) / 38.0, 2)));
    light = light + kLavender * (0.22 * softDisc(x, y, 33.5, 37.5, 8.0));
    light = light + kPink * (0.42 * softDisc(x, y, 110.5, 110.5, 6.5));
    light = light + kWhite * (0.9 * spark(x, y, 124.5, 124.5));
    light = light + kWhite * (0.9 * spark(x, y, 142.5, 142.5));
    // The ring and the faint disc share centre and radius, so they read as one ghost with a
    // brighter edge.
    light = light + kPale * (0.17 * ring(x, y, 154.5, 154.5, 15.0, 1.6) +
                             0.05 * softDisc(x, y, 154.5, 154.5, 15.0));
    light = light + kPink * (0.8 * softDisc(x, y, 168.5, 167.5, 4.5));
    light = light + kPale * (0.14 * ring(x, y, 192.5, 190.5, 24.0, 2.2) +
                             0.04 * softDisc(x, y, 192.5, 190.5, 24.0));
    return light;
}

}  // namespace picgen
