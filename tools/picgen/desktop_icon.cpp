#include "desktop_icon.h"

#include <stdexcept>
#include <string>

#include "face_picture.h"

namespace picgen {

namespace {

constexpr int kSamplesPerPixel = 6;

// At a multiple of 32 px every part of the eye keeps its proportion on whole pixels.
FaceLayout scaledLayout(int size) {
    const int k = size / 32;
    FaceLayout layout{size, faceLayout32().eyes};
    for (EyeLayout& eye : layout.eyes) {
        auto scale = [k](PixelRect r) {
            return PixelRect{r.left * k, r.top * k, (r.right + 1) * k - 1, (r.bottom + 1) * k - 1};
        };
        eye = {scale(eye.outline), eye.frame * k, scale(eye.pupil)};
    }
    return layout;
}

// Below 32 px and at 48 px a scaled eye would fall between pixels and blur into the
// ball, so each eye is placed by hand: the nearest whole pixels to where it would be,
// a pupil at least one pixel wide, and no frame where it would leave no cyan.
struct HintedEyes {
    int size;
    EyeLayout left;
    int apart;  // the right eye is the left one moved this many pixels to the right
};
constexpr HintedEyes kHintedEyes[] = {
    {16, {{4, 4, 6, 7}, 0, {5, 5, 5, 6}}, 5},
    {22, {{6, 6, 8, 10}, 0, {7, 7, 7, 9}}, 7},
    {24, {{6, 6, 10, 11}, 1, {8, 8, 8, 9}}, 8},
    {48, {{14, 12, 21, 23}, 1, {17, 15, 18, 20}}, 15},
};

PixelRect movedRight(PixelRect r, int by) { return {r.left + by, r.top, r.right + by, r.bottom}; }

FaceLayout hintedLayout(int size) {
    for (const HintedEyes& hinted : kHintedEyes) {
        if (hinted.size == size) {
            const EyeLayout& left = hinted.left;
            const EyeLayout right{movedRight(left.outline, hinted.apart), left.frame,
                                  movedRight(left.pupil, hinted.apart)};
            return {size, {left, right}};
        }
    }
    throw std::invalid_argument("no eye layout for a " + std::to_string(size) + " px icon");
}

}  // namespace

const std::vector<int>& desktopIconSizes() {
    static const std::vector<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

const std::vector<int>& webIconSizes() {
    static const std::vector<int> sizes{192, 512};
    return sizes;
}

RgbaImage drawDesktopIcon(int size) {
    const FaceLayout layout = size % 32 == 0 ? scaledLayout(size) : hintedLayout(size);
    return renderCovered(size, size, kSamplesPerPixel, faceShader(Mouth::Open, layout));
}

}  // namespace picgen
