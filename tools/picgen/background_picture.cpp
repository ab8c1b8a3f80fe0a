/*
 * Paints the board background over one 250x250 colour field. The gradient lit by the flare is
 * computed as fractional colours and rounded into the image, and the name is then blended over it
 * by its text coverage.
 */
#include "background_picture.h"

#include "colour_gradient.h"
#include "lens_flare.h"
#include "supersample.h"
#include "text_coverage.h"

namespace picgen {

namespace {

constexpr int kSize = 250;
const Colour kNameBlue{0, 0, 255};

// Where the maker's name goes: below the part of the picture the game shows.
struct NameBox {
    int left;
    int top;
    int width;
    int height;
};
constexpr NameBox kNameBox{100, 234, 143, 13};

}  // namespace

MaskedImage drawBackground(const std::string& boldFontFile) {
    const ColourField field = renderOpaque(kSize, kSize, 4, [](double x, double y) {
        return lightUp(backgroundGradient(x / kSize, y / kSize), lensFlareLight(x, y));
    });

    MaskedImage image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            image.at(x, y) = toRgb8(field.at(x, y));
            image.opaque[image.index(x, y)] = true;
        }
    }

    const Coverage name =
        renderTextToBox(boldFontFile, "OLM-SOFTWARE", kNameBox.width, kNameBox.height);
    for (int y = 0; y < name.height; ++y) {
        for (int x = 0; x < name.width; ++x) {
            const int px = kNameBox.left + x;
            const int py = kNameBox.top + y;
            // Blending starts from the unrounded field rather than the byte already stored, so
            // each pixel is rounded only once, and zero coverage gives back the same byte.
            image.at(px, py) = toRgb8(mix(field.at(px, py), kNameBlue, name.at(x, y)));
        }
    }
    return image;
}

}  // namespace picgen
