/*
 * Checks the drawing in two icons pixel by pixel: the shaded ball of player.ico and the crosses of
 * computer.ico. The mask gives the shape, and the colours are compared with fixed values, exactly
 * for the cross and within a distance for the ball. The ball tests assume 32 by 32 pixels, while
 * the cross test takes its image index, size and stroke width from its parameter. Each test loads
 * its own copy of the image, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "embedded_access.h"

namespace {

using pictures_test::brightness;
using pictures_test::colourDistance;
using pictures_test::embeddedIcon;
using pictures_test::IconImage;
using pictures_test::Rgb;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kShadowGrey{128, 128, 128};

// An opaque pixel is on the rim if it lies on the image border or has a transparent neighbour
// above, below, left or right; diagonal neighbours don't count. The border is tested first because
// the neighbour lookups would leave the image there.
bool isRim(const IconImage& image, int x, int y) {
    if (image.isTransparent(x, y)) {
        return false;
    }
    if (x == 0 || y == 0 || x == image.width - 1 || y == image.height() - 1) {
        return true;
    }
    return image.isTransparent(x - 1, y) || image.isTransparent(x + 1, y) ||
           image.isTransparent(x, y - 1) || image.isTransparent(x, y + 1);
}

TEST(PlayerBall, FillsTheSquareEdgeToEdgeWithTransparentCorners) {
    const IconImage ball = embeddedIcon("player.ico").images.at(0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Measures from the pixel's centre to the middle of the square at 16. Pixel (0, 0) is
            // about 21.9 away and must be transparent. Pixels between 15.0 and 16.6 may be either,
            // which leaves room for how the edge was rounded.
            const double distance = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
            if (distance > 16.6) {
                EXPECT_TRUE(ball.isTransparent(x, y)) << x << "," << y;
            } else if (distance < 15.0) {
                EXPECT_FALSE(ball.isTransparent(x, y)) << x << "," << y;
            }
        }
    }
    // The middle of each side, about 15.5 from the centre, falls in the undecided band above, so
    // these checks are what makes the ball touch all four edges.
    for (int middle : {15, 16}) {
        EXPECT_FALSE(ball.isTransparent(0, middle));
        EXPECT_FALSE(ball.isTransparent(31, middle));
        EXPECT_FALSE(ball.isTransparent(middle, 0));
        EXPECT_FALSE(ball.isTransparent(middle, 31));
    }
}

TEST(PlayerBall, IsLitAboveLeftOfCentreAndOliveAtTheRim) {
    const IconImage ball = embeddedIcon("player.ico").images.at(0);
    int brightestX = 0;
    int brightestY = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (ball.isTransparent(x, y)) {
                continue;
            }
            const Rgb c = ball.at(x, y);
            EXPECT_TRUE(c.g >= c.r && c.r > c.b + 50)
                << "not yellow-green at " << x << "," << y << ": " << c;
            // Strictly brighter, so among equals the first in row order stays. The search starts
            // from the colour stored at (0, 0).
            if (brightness(c) > brightness(ball.at(brightestX, brightestY))) {
                brightestX = x;
                brightestY = y;
            }
            if (isRim(ball, x, y)) {
                EXPECT_LE(colourDistance(c, {124, 141, 55}), 15)
                    << "rim at " << x << "," << y << ": " << c;
            }
        }
    }
    // The box ends at 15 both ways, which keeps the highlight left of and above the centre at 16.
    EXPECT_GE(brightestX, 9);
    EXPECT_LE(brightestX, 15);
    EXPECT_GE(brightestY, 8);
    EXPECT_LE(brightestY, 15);
    EXPECT_LE(colourDistance(ball.at(brightestX, brightestY), {250, 255, 138}), 12);
}

struct CrossCase {
    int image;
    int size;
    int strokeWidth;
    friend std::ostream& operator<<(std::ostream& os, const CrossCase& c) {
        return os << "image " << c.image << ", " << c.size << " px";
    }
};

class ComputerCross : public testing::TestWithParam<CrossCase> {};

TEST_P(ComputerCross, IsABlackXWithAGreyShadowToItsLowerRight) {
    const CrossCase c = GetParam();
    const IconImage cross = embeddedIcon("computer.ico").images.at(c.image);
    ASSERT_EQ(cross.width, c.size);
    // Gives 29 for 32 pixels and 13 for 16; the diagonals below run between 0 and this value.
    const int last = c.size - 3;  // the shadow takes the last columns and rows

    int greys = 0;
    for (int y = 0; y < c.size; ++y) {
        for (int x = 0; x < c.size; ++x) {
            if (!cross.isTransparent(x, y)) {
                const Rgb colour = cross.at(x, y);
                EXPECT_TRUE(colour == kBlack || colour == kShadowGrey)
                    << x << "," << y << ": " << colour;
                // The comparison adds 1 for each grey pixel.
                greys += colour == kShadowGrey;
            }
        }
    }
    EXPECT_GT(greys, c.size);

    for (int i = 0; i <= last; ++i) {
        EXPECT_EQ(cross.at(i, i), kBlack) << "main diagonal at " << i;
        EXPECT_EQ(cross.at(last - i, i), kBlack) << "other diagonal at " << i;
    }

    // In the upper rows each stroke is strokeWidth black pixels, then grey
    // to its right, with nothing to its left.
    for (int y = 3; y < c.size / 2 - c.strokeWidth; ++y) {
        // Carries over from the first stroke to the second, so the row is scanned once from left
        // to right. The rows checked are 3 to 10 for the 32-pixel cross and 3 to 4 for the
        // 16-pixel one, above the place where the strokes meet.
        int x = 0;
        for (int stroke = 0; stroke < 2; ++stroke) {
            while (x < c.size && cross.isTransparent(x, y)) {
                ++x;
            }
            // These two must end the test: the lookups below need x inside the row, and the one
            // after them needs a pixel to the left.
            ASSERT_LT(x, c.size) << "row " << y;
            ASSERT_GT(x, 0);
            EXPECT_TRUE(cross.isTransparent(x - 1, y)) << "row " << y;
            int width = 0;
            // The mask is tested as well because a transparent pixel can also hold black.
            while (cross.at(x, y) == kBlack && !cross.isTransparent(x, y)) {
                ++width;
                ++x;
            }
            EXPECT_EQ(width, c.strokeWidth) << "row " << y << ", stroke " << stroke;
            EXPECT_EQ(cross.at(x, y), kShadowGrey) << "row " << y << ", stroke " << stroke;
            // Skips the shadow, so that the search for the second stroke starts in the gap.
            while (!cross.isTransparent(x, y)) {
                ++x;
            }
        }
    }

    // Away from both diagonals there is nothing.
    for (const auto& [x, y] : {std::pair{c.size / 2, 1},
                               {1, c.size / 2},
                               {c.size / 2, c.size - 2},
                               {c.size - 2, c.size / 2}}) {
        // For 32 pixels the points are (16, 1), (1, 16), (16, 30) and (30, 16), one near the
        // middle of each side.
        EXPECT_TRUE(cross.isTransparent(x, y)) << x << "," << y;
    }
}

// The suffix is built from the size, so two cases of the same size would clash.
INSTANTIATE_TEST_SUITE_P(Pictures, ComputerCross,
                         testing::Values(CrossCase{0, 32, 5}, CrossCase{1, 16, 3}),
                         [](const auto& info) { return "size" + std::to_string(info.param.size); });

}  // namespace
