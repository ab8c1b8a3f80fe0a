/*
 * Describes the four mouths by a single measure, the distance from the middle line or centre
 * relative to the outline, and colours them by it. mouthArea fixes the pixels a mouth may touch,
 * and each shape is derived from that rectangle, so changing the rectangle resizes the mouth.
 * Points outside it are cut off before any shape is evaluated.
 */
#include "mouth_shapes.h"

#include <algorithm>
#include <cmath>

namespace picgen {

namespace {

// Any value above 1 would do, since the face shader paints the mouth only up to 1.
constexpr double kOutside = 2.0;

// A band of constant half-thickness around a circular arc with round ends,
// fitted so that the band exactly fills its pixel rectangle.
struct ArcBand {
    double centreX;
    double centreY;
    double radius;
    double halfAngle;
    double halfThickness;
    // +1: the middle of the arc hangs below its centre (a smile); -1: it stands above (a frown).
    double direction;

    static ArcBand fitted(const PixelRect& area, double halfThickness, double direction) {
        const double reach = area.width() / 2 - halfThickness;
        const double rise = area.height() - 2 * halfThickness;
        // Reach is half the chord between the end caps' centres and rise the arc's height, so rise
        // / reach is the tangent of half the half-angle. For the frown (19 by 7, half-thickness
        // 1.5) reach is 8 and rise 4, giving about 53.1 degrees and a radius of 10.
        const double halfAngle = 2 * std::atan(rise / reach);
        const double radius = reach / std::sin(halfAngle);
        const double middleEdge = direction > 0 ? area.bottom + 1 : area.top;
        // Places the band's outer edge on the rectangle's bottom for a smile or its top for a
        // frown. The frown's centre lies at 18 + 1.5 + 10 = 29.5, below the mouth.
        const double centreY = middleEdge - direction * (halfThickness + radius);
        return {area.left + area.width() / 2, centreY, radius, halfAngle, halfThickness, direction};
    }

    double rim(double x, double y) const {
        const double dx = x - centreX;
        // Flipping y for a frown lets both directions share the code below, with angle 0 at the
        // middle of the arc.
        const double dy = (y - centreY) * direction;
        const double angle = std::atan2(dx, dy);
        double distance;
        if (std::abs(angle) <= halfAngle) {
            distance = std::abs(std::hypot(dx, dy) - radius);
        } else {
            // Beyond the arc the nearest point is an end of the middle line. The sign of dx picks
            // the left or right one, which gives the round caps.
            const double endX = std::copysign(radius * std::sin(halfAngle), dx);
            const double endY = radius * std::cos(halfAngle);
            distance = std::hypot(dx - endX, dy - endY);
        }
        return distance / halfThickness;
    }
};

double ovalRim(const PixelRect& area, double x, double y) {
    const double rx = area.width() / 2;
    const double ry = area.height() / 2;
    // Dividing by the half-axes turns the ellipse into a unit circle, so its outline is at 1.
    return std::hypot((x - area.left - rx) / rx, (y - area.top - ry) / ry);
}

double flatRim(const PixelRect& area, double x, double y) {
    const double halfThickness = area.height() / 2;
    const double middleY = area.top + halfThickness;
    // The nearest point on a horizontal segment shortened by the half-thickness at both ends, so
    // the round caps stay inside the rectangle. For the flat mouth it runs from 9.5 to 24.5. The
    // rectangle must be at least as wide as it is high, or the clamp limits cross.
    const double nearestX =
        std::clamp(x, area.left + halfThickness, area.right + 1 - halfThickness);
    return std::hypot(x - nearestX, y - middleY) / halfThickness;
}

}  // namespace

PixelRect mouthArea(Mouth mouth) {
    switch (mouth) {
        case Mouth::Open:
            return {10, 20, 22, 26};
        case Mouth::Smile:
            return {6, 15, 26, 26};
        case Mouth::Frown:
            return {7, 18, 25, 24};
        case Mouth::Flat:
            return {7, 21, 26, 25};
    }
    return {};
}

double mouthRim(Mouth mouth, double x, double y) {
    const PixelRect area = mouthArea(mouth);
    if (!area.contains(x, y)) {
        return kOutside;
    }
    switch (mouth) {
        case Mouth::Open:
            return ovalRim(area, x, y);
        case Mouth::Smile:
            return ArcBand::fitted(area, 2.0, +1).rim(x, y);
        case Mouth::Frown:
            return ArcBand::fitted(area, 1.5, -1).rim(x, y);
        case Mouth::Flat:
            return flatRim(area, x, y);
    }
    return kOutside;
}

Colour mouthColour(double rim) {
    const Colour red{255, 0, 0};
    const Colour crimson{200, 0, 72};
    const Colour purple{109, 0, 145};
    // Both branches give crimson at 0.7, so the gradient has no step there. Up to 0.35 the colour
    // is pure red.
    if (rim < 0.7) {
        return mix(red, crimson, smoothstep(0.35, 0.7, rim));
    }
    return mix(crimson, purple, smoothstep(0.7, 1.0, rim));
}

}  // namespace picgen
