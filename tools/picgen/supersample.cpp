/*
 * Turns shaders, functions of continuous coordinates, into pixel images by averaging a regular
 * grid of factor x factor samples per pixel. The three renderers differ in what they do with
 * uncovered samples: a yes-or-no mask, partial alpha, or no notion of coverage at all. The factor
 * must be at least 1.
 */
#include "supersample.h"

namespace picgen {

namespace {

double sampleOffset(int i, int factor) { return (i + 0.5) / factor; }

// Adds up the colours of the covered samples of pixel (x,y); returns how many there were.
int sumCovered(const Shader& shader, int x, int y, int factor, Colour& sum) {
    int covered = 0;
    for (int sy = 0; sy < factor; ++sy) {
        for (int sx = 0; sx < factor; ++sx) {
            const Sample s = shader(x + sampleOffset(sx, factor), y + sampleOffset(sy, factor));
            if (s.covered) {
                // Adds to what the caller passes in, so each pixel needs a fresh sum.
                sum = sum + s.colour;
                ++covered;
            }
        }
    }
    return covered;
}

}  // namespace

MaskedImage renderMasked(int width, int height, int factor, const Shader& shader) {
    MaskedImage image(width, height);
    const int total = factor * factor;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum;
            const int covered = sumCovered(shader, x, y, factor, sum);
            // At least half the samples must be covered: with a factor of 6, 18 of 36 make the
            // pixel opaque and 17 leave it transparent.
            if (2 * covered >= total) {
                // Divides by the covered samples, not all of them, so edge pixels keep their full
                // colour instead of darkening.
                image.at(x, y) = toRgb8(sum * (1.0 / covered));
                image.opaque[image.index(x, y)] = true;
            }
        }
    }
    return image;
}

RgbaImage renderCovered(int width, int height, int factor, const Shader& shader) {
    RgbaImage image(width, height);
    const int total = factor * factor;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum;
            const int covered = sumCovered(shader, x, y, factor, sum);
            if (covered > 0) {
                const Rgb8 c = toRgb8(sum * (1.0 / covered));
                // Coverage goes into alpha alone, matching the image's straight alpha: 9 of 36
                // samples give 63.75 before conversion to a byte. Pixels without a covered sample
                // keep alpha 0.
                image.at(x, y) = {c.r, c.g, c.b, toByte(255.0 * covered / total)};
            }
        }
    }
    return image;
}

ColourField renderOpaque(int width, int height, int factor,
                         const std::function<Colour(double x, double y)>& shader) {
    ColourField field(width, height);
    const double weight = 1.0 / (factor * factor);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum;
            for (int sy = 0; sy < factor; ++sy) {
                for (int sx = 0; sx < factor; ++sx) {
                    sum = sum + shader(x + sampleOffset(sx, factor), y + sampleOffset(sy, factor));
                }
            }
            // The mean stays fractional, so later layers can be added without accumulating
            // rounding.
            field.at(x, y) = sum * weight;
        }
    }
    return field;
}

}  // namespace picgen
