#include "runtime/pixel_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using rt::PixelRect;
using rt::pixelRect;

TEST(PixelGeometry, EachEdgeRoundsToTheNearestPixel) {
    struct Case {
        float left, top, width, height;
        PixelRect expected;
    } cases[] = {
        {0, 0, 3690, 3720, {0, 0, 246, 248}},     // the window
        {240, 0, 645, 255, {16, 0, 43, 17}},      // whole pixels stay exact
        {7, 0, 7, 15, {0, 0, 1, 1}},              // 7 twips rounds down, 14 up
        {8, 0, 14, 15, {1, 0, 0, 1}},             // 8 and 22 both round to 1: nothing
        {7.5f, 0, 15, 15, {1, 0, 1, 1}},          // a half rounds up on both edges
        {-7.5f, -22.5f, 15, 15, {0, -1, 1, 1}},   // also left of and above the origin
        {1530, 120, 490, 490, {102, 8, 33, 33}},  // edge by edge, not the size alone
        {1537, 120, 490, 490, {102, 8, 33, 33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.left << "," << c.top << " " << c.width << "x" << c.height);
        EXPECT_EQ(pixelRect(c.left, c.top, c.width, c.height), c.expected);
    }
}

TEST(PixelGeometry, ShiftingByWholePixelsKeepsTheSize) {
    for (float left = -300; left <= 300; left += 15) {
        EXPECT_EQ(pixelRect(left + 7.5f, 0, 37.5f, 15).w, 2) << left;
    }
}

TEST(PixelGeometry, PlacesBeyondTheIntRangeAreHeldAtItsEnds) {
    constexpr int Max = std::numeric_limits<int>::max(), Min = std::numeric_limits<int>::min();
    constexpr float Inf = std::numeric_limits<float>::infinity();
    struct Case {
        float twips;
        int pixel;
    } cases[] = {
        {1e30f, Max},           {-1e30f, Min},         {Inf, Max}, {-Inf, Min},
        {std::nanf(""), 0},     {32212254720.0f, Max},  // 2^31 pixels
        {-32212254720.0f, Min}, {-30000.0f, -2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(rt::pixelEdge(c.twips), c.pixel);
    }
    // A rectangle spanning the whole range keeps a size that fits an int.
    EXPECT_EQ(pixelRect(-1e30f, 0, 2e30f, 15).w, Max);
}

TEST(PixelGeometry, FontSizesAt96Dpi) {
    const std::pair<float, int> sizes[] = {{9, 12},      {8.25f, 11},  {14.25f, 19}, {24, 32},
                                           {21.75f, 29}, {20.25f, 27}, {11.25f, 15}, {26.25f, 35}};
    for (auto [points, pixels] : sizes)
        EXPECT_EQ(rt::PixelGeometry{}.fontPixels(points), pixels) << points;
}

// Every size the window uses (in quarter points) at the fractional scales, against the
// rule in whole numbers: quarterPoints / 4 points x 96 / 72 px x quarters / 4, halves up.
TEST(PixelGeometry, FontSizesAtFractionalScalesRoundToTheNearestPixel) {
    for (int quarterPoints : {33, 36, 45, 57, 81, 87, 96, 105}) {
        for (int quarters : {5, 6, 7}) {
            const int expected = (2 * quarterPoints * quarters + 12) / 24;
            const auto g = rt::PixelGeometry::atScale(quarters / 4.0);
            EXPECT_EQ(g.fontPixels(quarterPoints / 4.0f), expected)
                << quarterPoints / 4.0 << " pt at scale " << quarters / 4.0;
        }
    }
    // Halfway, up: 8.25 pt is 16.5 px at 1.5.
    EXPECT_EQ(rt::PixelGeometry::atScale(1.5).fontPixels(8.25f), 17);
}

}  // namespace

namespace {

TEST(PixelGeometry, AtAScaleEverySizeScalesAndLinesStayWholePixels) {
    struct Case {
        double scale;
        int windowWidth, font9pt, single, sunken;
        bool whole;
    } cases[] = {
        {1, 246, 12, 1, 2, true},
        {1.25, 308, 15, 1, 2, false},
        {1.5, 369, 18, 2, 4, false},
        {2, 492, 24, 2, 4, true},
        {3, 738, 36, 3, 6, true},
        // Not a scale at all: 96 dpi.
        {0, 246, 12, 1, 2, true},
        {-2, 246, 12, 1, 2, true},
        {std::nan(""), 246, 12, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        const auto g = rt::PixelGeometry::atScale(c.scale);
        EXPECT_EQ(g.rect(0, 0, 3690, 3720).w, c.windowWidth);
        EXPECT_EQ(g.fontPixels(9), c.font9pt);
        EXPECT_EQ(g.borderPixels(rt::Border::Single), c.single);
        EXPECT_EQ(g.borderPixels(rt::Border::Sunken), c.sunken);
        EXPECT_EQ(g.borderPixels(rt::Border::None), 0);
        EXPECT_EQ(g.wholeScale(), c.whole);
    }
    // A place is the same twips whatever the scale: 100 px at 2 is 50 px at 1.
    EXPECT_EQ(rt::PixelGeometry::atScale(2).twips(100), rt::PixelGeometry{}.twips(50));
}

}  // namespace

namespace {

// A pointer's pixel reaches the model in twips; the hit test takes it back to that pixel.
TEST(PixelGeometry, APixelsOwnPlaceInTwipsFallsInThatPixelAtEveryScale) {
    for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 15.0}) {
        SCOPED_TRACE(scale);
        const auto g = rt::PixelGeometry::atScale(scale);
        for (int pixel = -4000; pixel <= 4000; ++pixel) {
            const float twips = g.twips(pixel);
            ASSERT_EQ(g.pixelAt(twips), pixel);
            // A hundredth of a pixel short is the pixel before.
            ASSERT_EQ(g.pixelAt(twips - g.twipsPerPixel / 100), pixel - 1);
        }
    }
}

}  // namespace
