/*
 * Checks the embedded background.jpg by measuring it: first the JPEG headers from the raw bytes,
 * then colours and shapes from the pixels SDL decodes. The pixel tests share one decoded picture.
 * Two helpers sample brightness around a circle, one for the mean and one for narrow peaks, and
 * the star, spot and ring checks rest on them. Colours and brightness are compared with margins,
 * since JPEG compression is lossy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "embedded_access.h"
#include "jpeg_layout.h"
#include "sdl_decoded.h"

namespace {

using pictures_test::brightness;
using pictures_test::colourDistance;
using pictures_test::decodeWithSdl;
using pictures_test::embeddedBytes;
using pictures_test::JpegLayout;
using pictures_test::readJpegLayout;
using pictures_test::Rgb;
using pictures_test::SdlDecoded;

// The static local is filled on the first call and then reused, so the JPEG is decoded once
// however many pixels are read.
const SdlDecoded& background() {
    static const SdlDecoded decoded = decodeWithSdl(embeddedBytes("background.jpg"));
    return decoded;
}

// Takes one sample per degree, rounded to the nearest pixel; on a small circle several samples hit
// the same pixel. The circle must lie inside the picture, as the widest one around the star does:
// 55.5 - 53 leaves 2.5 px.
double meanBrightnessOnCircle(double cx, double cy, double radius) {
    double sum = 0;
    constexpr int kSteps = 360;
    for (int i = 0; i < kSteps; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSteps;
        const int x = int(std::lround(cx + radius * std::cos(angle)));
        const int y = int(std::lround(cy + radius * std::sin(angle)));
        sum += brightness(background().rgb(x, y));
    }
    return sum / kSteps;
}

// The most any point on the circle outshines the points 8 degrees to either side.
double sharpestTurnOnCircle(double cx, double cy, double radius) {
    auto at = [&](double degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        return double(
            brightness(background().rgb(int(std::lround(cx + radius * std::cos(angle))),
                                        int(std::lround(cy + radius * std::sin(angle))))));
    };
    // Starting from 0 means the result is never negative, even where no point outshines its
    // neighbours.
    double sharpest = 0;
    for (double degrees = 0; degrees < 360; degrees += 0.5) {
        // A smooth slope cancels out: 100 between 90 and 110 gives 0. A thin ray does not: 100
        // between 60 and 50 gives 45. Angles below 0 or above 360 simply wrap round.
        sharpest = std::max(sharpest, at(degrees) - (at(degrees - 8) + at(degrees + 8)) / 2);
    }
    return sharpest;
}

TEST(BackgroundJpeg, IsBaselineJfif101With420ChromaAt250By250) {
    const JpegLayout layout = readJpegLayout(embeddedBytes("background.jpg"));
    EXPECT_TRUE(layout.startsWithSoi);
    EXPECT_TRUE(layout.endsWithEoi);
    EXPECT_TRUE(layout.jfifFirst) << "APP0 JFIF must follow SOI";
    EXPECT_EQ(layout.jfifMajor, 1);
    EXPECT_EQ(layout.jfifMinor, 1);
    // The size is asserted before the list is indexed, so a file with no frame marker fails here
    // instead of reading past the end.
    ASSERT_EQ(layout.frameMarkers.size(), 1u);
    EXPECT_EQ(layout.frameMarkers[0], 0xC0) << "SOF0, baseline";
    EXPECT_EQ(layout.precision, 8);
    EXPECT_EQ(layout.width, 250);
    EXPECT_EQ(layout.height, 250);
    ASSERT_EQ(layout.components.size(), 3u);
    // 4:2:0 means 2x2 sampling for brightness against 1x1 for both colour components, so one
    // colour sample covers four pixels.
    EXPECT_EQ(layout.components[0].horizontalSampling, 2);
    EXPECT_EQ(layout.components[0].verticalSampling, 2);
    for (int c : {1, 2}) {
        EXPECT_EQ(layout.components[c].horizontalSampling, 1);
        EXPECT_EQ(layout.components[c].verticalSampling, 1);
    }
}

struct ColourProbe {
    int x;
    int y;
    Rgb expected;
};

TEST(BackgroundJpeg, RunsFromDeepBlueThroughCrimsonToRedAndYellow) {
    ASSERT_EQ(background().width, 250);
    ASSERT_EQ(background().height, 250);
    for (const ColourProbe& probe : {
             ColourProbe{1, 248, {11, 1, 176}},      // bottom left: deep blue
             ColourProbe{125, 125, {151, 56, 137}},  // centre: crimson
             ColourProbe{248, 1, {249, 0, 6}},       // top right: red
             ColourProbe{248, 248, {243, 238, 74}},  // bottom right: orange-yellow
         }) {
        const Rgb got = background().rgb(probe.x, probe.y);
        EXPECT_LE(colourDistance(got, probe.expected), 16)
            << probe.x << "," << probe.y << " is " << got;
    }
    // Left side blue-violet, lighter violet at the top.
    const Rgb topLeft = background().rgb(1, 1);
    const Rgb left = background().rgb(1, 125);
    EXPECT_TRUE(topLeft.b > 200 && topLeft.r > topLeft.g && topLeft.r > 100) << topLeft;
    EXPECT_TRUE(left.b > 180 && left.b > left.r + 80 && left.r > left.g) << left;
    EXPECT_GT(brightness(topLeft), brightness(left) + 60);
}

TEST(BackgroundJpeg, HasAWhiteStarWithRaysAtItsUpperLeft) {
    const Rgb star = background().rgb(55, 58);
    // The smallest channel is tested, so the point must be white and not merely bright in one
    // colour.
    EXPECT_GE(std::min({star.r, star.g, star.b}), 240) << star;
    // A glowing disc about 22 px across its radius...
    EXPECT_GT(meanBrightnessOnCircle(55.5, 58.5, 12), meanBrightnessOnCircle(55.5, 58.5, 30) + 150);
    // ...and fine rays, reaching about 50 px: sharp bright turns on a circle
    // around the star, where the gradient alone would change only slowly.
    EXPECT_GT(sharpestTurnOnCircle(55.5, 58.5, 30), 40);
    EXPECT_GT(sharpestTurnOnCircle(55.5, 58.5, 42), 18);
    // The limit turns round here: at 53 px the rays must have faded, which bounds their length
    // from above.
    EXPECT_LT(sharpestTurnOnCircle(55.5, 58.5, 53), 14);
}

TEST(BackgroundJpeg, HasFlareSpotsAndRingsDownTheDiagonal) {
    struct Spot {
        double x, y;
    };
    for (const Spot spot : {Spot{110.5, 110.5}, Spot{168.5, 167.5}}) {
        // Truncation picks the pixel that holds the half-pixel centre: 110.5 gives pixel 110.
        const Rgb middle = background().rgb(int(spot.x), int(spot.y));
        EXPECT_GT(brightness(middle), meanBrightnessOnCircle(spot.x, spot.y, 10) + 60)
            << spot.x << "," << spot.y;
        EXPECT_GT(middle.r, middle.g + 30)
            << "pink at " << spot.x << "," << spot.y << ": " << middle;
    }
    struct Ring {
        double x, y, radius;
    };
    for (const Ring ring : {Ring{154.5, 154.5, 15}, Ring{192.5, 190.5, 24}}) {
        const double on = meanBrightnessOnCircle(ring.x, ring.y, ring.radius);
        // The mean of the circles 6 px inside and outside evens out a steady gradient, so only a
        // real ridge at the radius stands out. For radius 15 these are 9 and 21.
        const double around = (meanBrightnessOnCircle(ring.x, ring.y, ring.radius - 6) +
                               meanBrightnessOnCircle(ring.x, ring.y, ring.radius + 6)) /
                              2;
        EXPECT_GT(on, around + 20) << "ring at " << ring.x << "," << ring.y;
    }
}

TEST(BackgroundJpeg, CarriesTheMakersNameInBlueBelowTheShownPart) {
    // Chroma subsampling blurs the blue of thin strokes, so ink is told by its
    // darkness against the gradient just above and below the name.
    auto isInk = [](int x, int y) {
        // The darker of the two reference rows is used, which makes the test stricter: with 200
        // above and 180 below, ink must be darker than 90.
        const int around =
            std::min(brightness(background().rgb(x, 229)), brightness(background().rgb(x, 249)));
        return brightness(background().rgb(x, y)) + 90 < around;
    };
    // The box starts inside out, so the first ink pixel sets all four sides. With no ink it stays
    // that way and the edge checks fail.
    int left = 250, top = 250, right = -1, bottom = -1, inked = 0, blue = 0;
    // Rows 230 to 248 lie strictly between the reference rows 229 and 249.
    for (int y = 230; y < 249; ++y) {
        for (int x = 80; x < 250; ++x) {
            if (isInk(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                ++inked;
                const Rgb c = background().rgb(x, y);
                // The comparison adds 1 for a clearly blue pixel and 0 otherwise.
                blue += c.b > c.r + 60 && c.b > c.g + 60;
            }
        }
    }
    // Compression may smear the outline by a pixel.
    EXPECT_NEAR(left, 100, 1);
    EXPECT_NEAR(right, 242, 1);
    EXPECT_NEAR(top, 234, 1);
    EXPECT_NEAR(bottom, 246, 1);
    EXPECT_GT(inked, 400);
    // Half is enough, since blurred colour takes the blue out of some thin strokes.
    EXPECT_GT(blue, inked / 2) << "the name is blue";
}

}  // namespace
