#include "cross_picture.h"

#include <cstdlib>

namespace picgen {

namespace {

const Rgb8 kInk{0, 0, 0};
const Rgb8 kShadow{128, 128, 128};

// Both diagonals of a span x span square at the top left, drawn pixel by
// pixel: the marks are 16-colour pictures, so there is nothing to smooth.
bool onStroke(int x, int y, int span, int halfWidth) {
    if (x < 0 || y < 0 || x >= span || y >= span) {
        return false;
    }
    return std::abs(x - y) <= halfWidth || std::abs(x + y - (span - 1)) <= halfWidth;
}

}  // namespace

MaskedImage drawComputerCross(int size) {
    const bool large = size >= 32;
    const int halfWidth = large ? 2 : 1;
    const int shadowShift = large ? 2 : 1;
    // The shadow needs room at the right and bottom edges.
    const int span = size - shadowShift;

    MaskedImage image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool ink = onStroke(x, y, span, halfWidth);
            // Shifted right it shows beside both diagonals (a shift down-right alone would
            // hide behind the falling one); the down-right copy shades the stroke ends.
            const bool shadow = onStroke(x - shadowShift, y, span, halfWidth) ||
                                onStroke(x - 1, y - 1, span, halfWidth);
            if (ink || shadow) {
                image.at(x, y) = ink ? kInk : kShadow;
                image.opaque[image.index(x, y)] = true;
            }
        }
    }
    return image;
}

}  // namespace picgen
