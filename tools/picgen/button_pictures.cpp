/*
 * Turns small character maps into button pictures: a '#' becomes green and any other character
 * grey. Both public functions hand their map to the same converter, which marks every pixel
 * opaque.
 */
#include "button_pictures.h"

#include <array>
#include <string_view>

namespace picgen {

namespace {

constexpr int kWidth = 11;
constexpr int kHeight = 9;

using Pattern = std::array<std::string_view, kHeight>;

// Each string must hold kWidth characters, since the converter indexes that many in every row
// without checking the length.
constexpr Pattern kClose{
    "...........", "...#...#...", "..###.###..", "...#####...", "....###....",
    "...#####...", "..###.###..", "...#...#...", "...........",
};

constexpr Pattern kMinimise{
    "...........", "...........", "...........", "...........", "...........",
    "...........", "..#######..", "..#######..", "...........",
};

MaskedImage fromPattern(const Pattern& pattern) {
    MaskedImage image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            image.at(x, y) = pattern[y][x] == '#' ? Rgb8{0, 255, 0} : Rgb8{128, 128, 128};
            image.opaque[image.index(x, y)] = true;
        }
    }
    return image;
}

}  // namespace

MaskedImage drawCloseButton() { return fromPattern(kClose); }

MaskedImage drawMinimiseButton() { return fromPattern(kMinimise); }

}  // namespace picgen
