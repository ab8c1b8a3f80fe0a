#include "supersample.h"

namespace picgen {

namespace {

double sampleOffset(int i, int factor) { return (i + 0.5) / factor; }

}  // namespace

MaskedImage renderMasked(int width, int height, int factor, const Shader& shader) {
    MaskedImage image(width, height);
    const int total = factor * factor;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum;
            int covered = 0;
            for (int sy = 0; sy < factor; ++sy) {
                for (int sx = 0; sx < factor; ++sx) {
                    const Sample s =
                        shader(x + sampleOffset(sx, factor), y + sampleOffset(sy, factor));
                    if (s.covered) {
                        sum = sum + s.colour;
                        ++covered;
                    }
                }
            }
            if (2 * covered >= total) {
                image.at(x, y) = toRgb8(sum * (1.0 / covered));
                image.opaque[image.index(x, y)] = true;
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
            field.at(x, y) = sum * weight;
        }
    }
    return field;
}

}  // namespace picgen
