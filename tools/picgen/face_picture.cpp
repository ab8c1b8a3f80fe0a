#include "face_picture.h"

#include <cmath>

#include "supersample.h"

namespace picgen {

namespace {

constexpr int kSize = 32;
constexpr double kCentreX = 16.5;
constexpr double kCentreY = 16.0;
constexpr double kRadius = 14.75;

const Colour kBlue{0, 0, 255};
const Colour kDeepBlue{0, 0, 203};
const Colour kViolet{180, 123, 255};
const Colour kCyan{0, 255, 255};
const Colour kPupil{64, 64, 64};
const Colour kEyeFrame{106, 0, 106};

constexpr PixelRect kLeftEye{9, 8, 13, 15};
constexpr PixelRect kRightEye{19, 8, 23, 15};

Colour ballColour(double x, double y) {
    const double nx = (x - kCentreX) / kRadius;
    const double ny = (y - kCentreY) / kRadius;
    const double distance = std::hypot(nx, ny);

    Colour colour = mix(kBlue, kDeepBlue, smoothstep(0.05, 0.95, ny));

    // A soft band of light across the upper half.
    const double sheenX = nx / 0.8;
    const double sheenY = (ny + 0.52) / 0.42;
    const double sheen = 1.0 - (sheenX * sheenX + sheenY * sheenY);
    colour = mix(colour, kViolet, smoothstep(0.0, 1.0, sheen));

    // Grey rim where the light grazes the upper-left edge.
    if (distance > 0) {
        const double facing = (-nx - ny) / (distance * std::sqrt(2.0));
        const double rim = smoothstep(0.78, 0.97, distance) * smoothstep(0.25, 0.8, facing);
        const double grey = 100 + 15 * smoothstep(0.25, 1.0, facing);
        colour = mix(colour, Colour{grey, grey, grey}, rim);
    }
    return colour;
}

bool eyeColour(const PixelRect& eye, double x, double y, Colour& colour) {
    if (!eye.contains(x, y)) {
        return false;
    }
    const int col = int(x);
    const int row = int(y);
    const bool frame = col == eye.left || col == eye.right || row == eye.top || row == eye.bottom;
    const int middle = (eye.left + eye.right) / 2;
    if (frame) {
        colour = kEyeFrame;
    } else if (col == middle && row > eye.top + 1 && row < eye.bottom - 1) {
        colour = kPupil;
    } else {
        colour = kCyan;
    }
    return true;
}

}  // namespace

MaskedImage drawFace(Mouth mouth) {
    return renderMasked(kSize, kSize, 6, [mouth](double x, double y) {
        if (std::hypot(x - kCentreX, y - kCentreY) > kRadius) {
            return Sample{};
        }
        Colour colour = ballColour(x, y);
        if (!eyeColour(kLeftEye, x, y, colour) && !eyeColour(kRightEye, x, y, colour)) {
            const double rim = mouthRim(mouth, x, y);
            if (rim <= 1.0) {
                colour = mouthColour(rim);
            }
        }
        return Sample{colour, true};
    });
}

}  // namespace picgen
