/*
 * Checks the four face icons pixel by pixel: outline, eyes, shading and mouth. The parameterised
 * tests take a face index from 0 to 3, which also picks the expected mouth area; the plain tests
 * at the end compare faces with one another and with the window icon. The mouth is recognised by
 * colour outside the eyes, and the helpers for its bounds and its top row build on that one rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "embedded_access.h"

namespace {

using pictures_test::colourDistance;
using pictures_test::embeddedIcon;
using pictures_test::IconImage;
using pictures_test::Rgb;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kCrimson{200, 0, 70};
constexpr Rgb kPurple{109, 0, 145};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kPupil{64, 64, 64};
constexpr Rgb kEyeFrame{106, 0, 106};

struct Area {
    int left, top, right, bottom;  // inclusive

    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The areas include the frames: each eye is 5 columns wide and 8 rows high.
constexpr std::array<Area, 2> kEyes{{{9, 8, 13, 15}, {19, 8, 23, 15}}};

// Each face with the area its mouth fills.
constexpr std::array<Area, 4> kMouths{{
    {10, 20, 22, 26},  // open
    {6, 15, 26, 26},   // smile
    {7, 18, 25, 24},   // frown
    {7, 21, 26, 25},   // flat
}};

// The index must follow the order of kMouths, as tests use one number for both. An icon without
// images makes at(0) throw.
IconImage face(int index) {
    return embeddedIcon("face" + std::to_string(index) + ".ico").images.at(0);
}

bool inAnEye(int x, int y) {
    return std::any_of(kEyes.begin(), kEyes.end(),
                       [&](const Area& eye) { return eye.contains(x, y); });
}

// Red to purple, never the blue of the face or the purple of the eye frames.
bool isMouthColour(const IconImage& image, int x, int y) {
    // Pure blue fails on red, and the violet sheen (180, 123, 255) fails on green. The eye frame
    // (106, 0, 106) would pass by colour, which is why the eyes are left out by position.
    const Rgb c = image.at(x, y);
    return !image.isTransparent(x, y) && !inAnEye(x, y) && c.r >= 80 && c.g < 60;
}

Area mouthBounds(const IconImage& image) {
    // The box starts inside out, so the first mouth pixel sets all four sides. Without a mouth it
    // stays 32, 32, -1, -1, which matches no expected area.
    Area box{32, 32, -1, -1};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (isMouthColour(image, x, y)) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
            }
        }
    }
    return box;
}

// Scans from the top, so the first hit is the highest mouth pixel; -1 means the column has none.
int topOfMouthInColumn(const IconImage& image, int x) {
    for (int y = 0; y < 32; ++y) {
        if (isMouthColour(image, x, y)) {
            return y;
        }
    }
    return -1;
}

class FacePicture : public testing::TestWithParam<int> {};

TEST_P(FacePicture, IsABallInRows1To30AndColumns2To30) {
    const IconImage image = face(GetParam());
    Area opaque{32, 32, -1, -1};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Measures from the pixel's centre to the ball's centre at (16.5, 16). Between 13.5
            // and 15.5 either state is accepted: pixel (2, 16) is about 14.01 away and falls in
            // that band.
            const double distance = std::hypot(x + 0.5 - 16.5, y + 0.5 - 16.0);
            if (distance > 15.5) {
                EXPECT_TRUE(image.isTransparent(x, y)) << x << "," << y;
            } else if (distance < 13.5) {
                EXPECT_FALSE(image.isTransparent(x, y)) << x << "," << y;
            }
            if (!image.isTransparent(x, y)) {
                opaque = {std::min(opaque.left, x), std::min(opaque.top, y),
                          std::max(opaque.right, x), std::max(opaque.bottom, y)};
            }
        }
    }
    // The exact box settles what the tolerance band leaves open: 29 columns by 30 rows.
    EXPECT_EQ(opaque.left, 2);
    EXPECT_EQ(opaque.right, 30);
    EXPECT_EQ(opaque.top, 1);
    EXPECT_EQ(opaque.bottom, 30);
}

TEST_P(FacePicture, HasCyanEyesWithDarkPupilLinesInPurpleFrames) {
    const IconImage image = face(GetParam());
    for (const Area& eye : kEyes) {
        const int middle = (eye.left + eye.right) / 2;
        for (int y = eye.top; y <= eye.bottom; ++y) {
            for (int x = eye.left; x <= eye.right; ++x) {
                const bool frame =
                    x == eye.left || x == eye.right || y == eye.top || y == eye.bottom;
                // For the left eye this is column 11, rows 10 to 13, leaving a cyan row above and
                // below inside the frame.
                const bool pupil = x == middle && y >= eye.top + 2 && y <= eye.bottom - 2;
                // The frame is tested first, so it wins at the border; what is neither frame nor
                // pupil must be cyan.
                const Rgb want = frame ? kEyeFrame : pupil ? kPupil : kCyan;
                EXPECT_LE(colourDistance(image.at(x, y), want), 12)
                    << x << "," << y << " is " << image.at(x, y);
            }
            // Just outside the frame the face is blue again.
            for (int x : {eye.left - 1, eye.right + 1}) {
                if (kMouths[GetParam()].contains(x, y)) {
                    continue;  // the smile reaches up beside the eyes
                }
                EXPECT_GT(image.at(x, y).b, image.at(x, y).r + 60) << x << "," << y;
            }
        }
    }
}

TEST_P(FacePicture, ShadesBlueDarkerBelowWithAVioletSheenAndAGreyUpperLeftRim) {
    const IconImage image = face(GetParam());
    // The three probes share column 16: violet sheen at row 7, full blue at row 17 and darker blue
    // at row 29.
    const Rgb middle = image.at(16, 17);
    const Rgb bottom = image.at(16, 29);
    EXPECT_LE(colourDistance(middle, {0, 0, 255}), 10) << middle;
    EXPECT_LE(colourDistance(bottom, {0, 0, 203}), 15) << bottom;
    EXPECT_LE(colourDistance(image.at(16, 7), {180, 123, 255}), 25) << image.at(16, 7);

    // The first opaque pixel of each upper row is grey; the last of each lower row stays blue.
    for (int y = 2; y <= 13; ++y) {
        int x = 0;
        // The scan relies on the row having an opaque pixel, which the ball gives in rows 2 to 13.
        while (image.isTransparent(x, y)) {
            ++x;
        }
        const Rgb edge = image.at(x, y);
        // Grey here means red and green within 4 of each other and blue at most 15 above red.
        EXPECT_TRUE(edge.r >= 95 && edge.r <= 120 && std::abs(edge.r - edge.g) <= 4 &&
                    edge.b - edge.r <= 15)
            << "row " << y << " starts with " << edge;
    }
    for (int y = 18; y <= 28; ++y) {
        int x = 31;
        // Scans inwards from the right, so it stops on the last opaque pixel of the row.
        while (image.isTransparent(x, y)) {
            --x;
        }
        EXPECT_GT(image.at(x, y).b, 190) << "row " << y;
        EXPECT_LT(image.at(x, y).r, 20) << "row " << y;
    }
}

TEST_P(FacePicture, MouthFillsExactlyItsOwnArea) {
    const Area want = kMouths[GetParam()];
    const Area got = mouthBounds(face(GetParam()));
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.right, want.right);
    EXPECT_EQ(got.top, want.top);
    EXPECT_EQ(got.bottom, want.bottom);
}

TEST_P(FacePicture, MouthIsRedShadingThroughCrimsonToPurple) {
    const IconImage image = face(GetParam());
    // Each variable keeps the smallest distance found, so one pixel close to each of the three
    // colours is enough to show that the shading passes through it.
    int nearestRed = 255;
    int nearestCrimson = 255;
    int nearestPurple = 255;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (isMouthColour(image, x, y)) {
                nearestRed = std::min(nearestRed, colourDistance(image.at(x, y), kRed));
                nearestCrimson = std::min(nearestCrimson, colourDistance(image.at(x, y), kCrimson));
                nearestPurple = std::min(nearestPurple, colourDistance(image.at(x, y), kPurple));
            }
        }
    }
    EXPECT_LE(nearestRed, 5);
    EXPECT_LE(nearestCrimson, 30);
    EXPECT_LE(nearestPurple, 30);
}

// Range leaves out its end, so this runs faces 0 to 3.
INSTANTIATE_TEST_SUITE_P(Pictures, FacePicture, testing::Range(0, 4),
                         [](const auto& info) { return "face" + std::to_string(info.param); });

TEST(FacePictures, MouthsHaveTheirShapes) {
    const IconImage open = face(0);
    const IconImage smile = face(1);
    const IconImage frown = face(2);
    const IconImage flat = face(3);

    // Open: an oval with a red middle inside a purple rim.
    EXPECT_LE(colourDistance(open.at(16, 23), kRed), 5);
    // Rows count downwards, so a larger number lies lower: the oval starts at row 20 in the middle
    // and further down near its side.
    EXPECT_EQ(topOfMouthInColumn(open, 16), 20);
    EXPECT_GT(topOfMouthInColumn(open, 11), 20);

    // Smile: the ends stand higher than the middle.
    EXPECT_LE(topOfMouthInColumn(smile, 7), 16);
    EXPECT_LE(topOfMouthInColumn(smile, 25), 16);
    EXPECT_GE(topOfMouthInColumn(smile, 16), 22);

    // Frown: the middle stands higher than the ends.
    EXPECT_EQ(topOfMouthInColumn(frown, 16), 18);
    EXPECT_GE(topOfMouthInColumn(frown, 8), 21);
    EXPECT_GE(topOfMouthInColumn(frown, 24), 21);

    // Flat: the same rows all along.
    for (int x = 9; x <= 24; ++x) {
        EXPECT_EQ(topOfMouthInColumn(flat, x), 21) << "column " << x;
        // Row 25 is the last mouth row and 26 is already outside, so the bar is five rows high.
        EXPECT_TRUE(isMouthColour(flat, x, 25) && !isMouthColour(flat, x, 26)) << "column " << x;
    }
}

TEST(FacePictures, DifferOnlyInsideTheirMouthAreas) {
    std::array<IconImage, 4> faces{face(0), face(1), face(2), face(3)};
    for (int a = 0; a < 4; ++a) {
        // Starting at a + 1 takes each pair once, six in all.
        for (int b = a + 1; b < 4; ++b) {
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    // Both areas are skipped, since a pixel may belong to the mouth of either
                    // face.
                    if (kMouths[a].contains(x, y) || kMouths[b].contains(x, y)) {
                        continue;
                    }
                    // ASSERT ends the test at the first difference, instead of reporting one
                    // failure after another across the picture.
                    ASSERT_EQ(faces[a].isTransparent(x, y), faces[b].isTransparent(x, y));
                    ASSERT_EQ(faces[a].at(x, y), faces[b].at(x, y))
                        << "faces " << a << " and " << b << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(FacePictures, WindowIconIsFaceZeroIn256Colours) {
    const IconImage surprised = face(0);
    const IconImage icon = embeddedIcon("icon256.ico").images.at(0);
    ASSERT_EQ(icon.pixels.size(), surprised.pixels.size());
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The outline must match exactly, while colours may be off by up to 8, since a
            // 256-colour palette may only approximate a shade.
            ASSERT_EQ(icon.isTransparent(x, y), surprised.isTransparent(x, y)) << x << "," << y;
            // The colour stored under a transparent pixel does not count as a difference.
            if (!icon.isTransparent(x, y)) {
                EXPECT_LE(colourDistance(icon.at(x, y), surprised.at(x, y)), 8) << x << "," << y;
            }
        }
    }
}

}  // namespace
