// The desktop and web icons in assets/: PNGs at their sizes, a face with soft edges whose two
// eyes stay crisp and apart at every size, down to 16 px.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rgb.h"
#include "sdl_decoded.h"

namespace {

using pictures_test::colourDistance;
using pictures_test::decodeWithSdl;
using pictures_test::Rgb;
using pictures_test::SdlDecoded;

constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kPupil{64, 64, 64};

// The installed icons are desktop-icon-SIZE.png; the web page's larger ones, which
// browsers ask of an installable page, web-icon-SIZE.png.
SdlDecoded desktopIcon(int size) {
    const char* kind = size == 192 || size == 512 ? "/web-icon-" : "/desktop-icon-";
    const std::string path =
        std::string(KELVORU_ASSETS_DIR) + kind + std::to_string(size) + ".png";
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    if (bytes.empty()) throw std::runtime_error("cannot read " + path);
    return decodeWithSdl(bytes);
}

struct Box {
    int left, top, right, bottom;  // inclusive
};

// The 4-connected areas of opaque cyan, each as its bounding box, in reading order.
std::vector<Box> cyanAreas(const SdlDecoded& icon) {
    auto cyan = [&](int x, int y) {
        return icon.alpha(x, y) == 255 && colourDistance(icon.rgb(x, y), kCyan) <= 8;
    };
    std::vector<bool> seen(std::size_t(icon.width) * icon.height, false);
    std::vector<Box> areas;
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            if (seen[std::size_t(y) * icon.width + x] || !cyan(x, y)) continue;
            Box box{x, y, x, y};
            std::vector<std::pair<int, int>> todo{{x, y}};
            seen[std::size_t(y) * icon.width + x] = true;
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                box = {std::min(box.left, px), std::min(box.top, py), std::max(box.right, px),
                       std::max(box.bottom, py)};
                for (auto [nx, ny] : {std::pair{px + 1, py}, std::pair{px - 1, py},
                                      std::pair{px, py + 1}, std::pair{px, py - 1}}) {
                    if (nx < 0 || ny < 0 || nx >= icon.width || ny >= icon.height) continue;
                    const std::size_t i = std::size_t(ny) * icon.width + nx;
                    if (!seen[i] && cyan(nx, ny)) {
                        seen[i] = true;
                        todo.push_back({nx, ny});
                    }
                }
            }
            areas.push_back(box);
        }
    }
    return areas;
}

class DesktopIcon : public testing::TestWithParam<int> {};

TEST_P(DesktopIcon, IsAPngOfItsSizeWithSoftEdgesAndAnOpaqueMiddle) {
    const int size = GetParam();
    const SdlDecoded icon = desktopIcon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{size - 1, 0}, std::pair{0, size - 1},
                        std::pair{size - 1, size - 1}}) {
        EXPECT_EQ(icon.alpha(x, y), 0) << "corner " << x << "," << y;
    }
    EXPECT_EQ(icon.alpha(size / 2, size / 2), 255);
    int partly = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int a = icon.alpha(x, y);
            partly += a > 0 && a < 255;
        }
    }
    EXPECT_GT(partly, 0) << "the ball's edge fades out instead of stepping";
}

// Both eyes are found as two separate cyan areas in the upper half, one each side of
// the middle, each around a dark pupil; inside them no pixel is a blend, so the eyes
// were laid on this size's pixels rather than scaled from another size.
TEST_P(DesktopIcon, ShowsTwoCrispEyesWithPupils) {
    const int size = GetParam();
    const SdlDecoded icon = desktopIcon(size);
    const std::vector<Box> eyes = cyanAreas(icon);
    ASSERT_EQ(eyes.size(), 2u) << "cyan areas at " << size << " px";
    EXPECT_LT(eyes[0].right, size / 2);
    EXPECT_GE(eyes[1].left, size / 2);
    for (const Box& eye : eyes) {
        SCOPED_TRACE("eye at column " + std::to_string(eye.left));
        EXPECT_LT(eye.bottom, size / 2);
        EXPECT_GE(eye.bottom - eye.top, 3) << "at least four rows high";
        int pupil = 0;
        for (int y = eye.top; y <= eye.bottom; ++y) {
            for (int x = eye.left; x <= eye.right; ++x) {
                const Rgb c = icon.rgb(x, y);
                if (c == kPupil) {
                    ++pupil;
                } else {
                    EXPECT_EQ(c, kCyan) << "pixel " << x << "," << y;
                }
            }
        }
        EXPECT_GE(pupil, 2) << "a pupil inside the eye";
    }
}

INSTANTIATE_TEST_SUITE_P(EverySize, DesktopIcon, testing::Values(16, 22, 24, 32, 48, 64, 128, 256, 192, 512),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "px";
                         });

}  // namespace
