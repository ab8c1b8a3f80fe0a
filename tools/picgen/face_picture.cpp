/*
 * Builds the shader for a blue ball with two eyes and a mouth, and renders the 32x32 faces from
 * it. For each sample point the shader rejects whatever lies outside the ball, takes the ball's
 * shading, then lets the eyes and, failing those, the mouth replace it. The ball and mouth are
 * evaluated in 32-pixel units while the eyes are tested in the picture's own pixels, so another
 * size needs its own eye layout.
 */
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

Colour ballColour(double x, double y) {
    const double nx = (x - kCentreX) / kRadius;
    const double ny = (y - kCentreY) / kRadius;
    const double distance = std::hypot(nx, ny);

    Colour colour = mix(kBlue, kDeepBlue, smoothstep(0.05, 0.95, ny));

    // A soft band of light across the upper half.
    const double sheenX = nx / 0.8;
    // The sheen is an ellipse in ball radii, centred at ny = -0.52. The value is 1 at its centre
    // and falls to 0 on its outline, so the violet fades out without an edge.
    const double sheenY = (ny + 0.52) / 0.42;
    const double sheen = 1.0 - (sheenX * sheenX + sheenY * sheenY);
    colour = mix(colour, kViolet, smoothstep(0.0, 1.0, sheen));

    // Grey rim where the light grazes the upper-left edge.
    if (distance > 0) {
        // This is the cosine of the angle between the outward direction and the upper-left
        // diagonal: 1 at the upper left, -1 at the lower right. The division is why the exact
        // centre is skipped.
        const double facing = (-nx - ny) / (distance * std::sqrt(2.0));
        const double rim = smoothstep(0.78, 0.97, distance) * smoothstep(0.25, 0.8, facing);
        const double grey = 100 + 15 * smoothstep(0.25, 1.0, facing);
        colour = mix(colour, Colour{grey, grey, grey}, rim);
    }
    return colour;
}

bool eyeColour(const EyeLayout& eye, double x, double y, Colour& colour) {
    const PixelRect& outline = eye.outline;
    if (!outline.contains(x, y)) {
        return false;
    }
    // Truncation picks the sample's whole pixel, so all samples in a pixel agree and the eyes stay
    // sharp under supersampling. With outline columns 9 to 13 and a frame of 1, columns 9 and 13
    // are frame.
    const int col = int(x);
    const int row = int(y);
    const bool frame = col < outline.left + eye.frame || col > outline.right - eye.frame ||
                       row < outline.top + eye.frame || row > outline.bottom - eye.frame;
    if (frame) {
        colour = kEyeFrame;
    } else if (eye.pupil.contains(x, y)) {
        colour = kPupil;
    } else {
        colour = kCyan;
    }
    return true;
}

}  // namespace

FaceLayout faceLayout32() {
    return {kSize,
            {{{{9, 8, 13, 15}, 1, {11, 10, 11, 13}}, {{19, 8, 23, 15}, 1, {21, 10, 21, 13}}}}};
}

Shader faceShader(Mouth mouth, const FaceLayout& layout) {
    const double scale = double(layout.size) / kSize;
    // The captures are copies, because the shader is called after a temporary layout such as the
    // one in drawFace may be gone.
    return [mouth, layout, scale](double x, double y) {
        // The ball and the mouth are drawn on the 32 px grid, whatever the picture's size.
        const double x32 = x / scale;
        const double y32 = y / scale;
        if (std::hypot(x32 - kCentreX, y32 - kCentreY) > kRadius) {
            return Sample{};
        }
        Colour colour = ballColour(x32, y32);
        // eyeColour leaves the colour alone when it returns false, so the ball's shading survives
        // for the mouth test.
        if (!eyeColour(layout.eyes[0], x, y, colour) && !eyeColour(layout.eyes[1], x, y, colour)) {
            const double rim = mouthRim(mouth, x32, y32);
            if (rim <= 1.0) {
                colour = mouthColour(rim);
            }
        }
        return Sample{colour, true};
    };
}

MaskedImage drawFace(Mouth mouth) {
    return renderMasked(kSize, kSize, 6, faceShader(mouth, faceLayout32()));
}

}  // namespace picgen
