// Where a window stays in reach: a grip kept in one area or on one of several monitors,
// kept wholly inside one, the monitor holding most of it, and the monitors' areas cut to
// the screen.
#include "runtime/window_reach.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/monitors.h"
#include "support/pixel_printers.h"

namespace {

using rt::PixelPoint;
using rt::PixelRect;
using rt::PixelSize;

// On an 800 x 600 page the top-left corner can go from 32 - 246 = -214 to 800 - 32 = 768 across
// and from 16 - 248 = -232 to 600 - 16 = 584 down, the limits the tables below expect.
constexpr PixelSize Window{246, 248}, Grip{32, 16};
// Two monitors side by side, the right one lower and shorter.
const std::vector<PixelRect> TwoMonitors{{0, 0, 1024, 768}, {1024, 200, 800, 600}};

TEST(KeptWithGrip, InOneAreaAsAskedWhileTheGripStaysInsideElseAsNearAsThatAllows) {
    // The right monitor's limits move with its origin: across from 1024 + 32 - 246 = 810 to 1824 -
    // 32 = 1792, down from 200 + 16 - 248 = -32 to 800 - 16 = 784.
    const PixelRect page{0, 0, 800, 600}, right = TwoMonitors[1];
    // Narrower and lower than the grip, which then covers it.
    const PixelRect tiny{0, 0, 20, 10}, tinyOff{300, 200, 20, 10};
    // The grip is not cut to a smaller area: in the 20 x 10 one the far limit is 20 - 32 = -12 and
    // 10 - 16 = -6, while the near one stays at -214, -232. It is cut to a smaller window, so the
    // 20 x 10 one in the last row, which overrides the default size, has to stay whole on the
    // page: y 900 becomes 600 - 10 = 590.
    struct Case {
        const char* what;
        PixelRect area;
        PixelPoint wanted, expected;
        PixelSize size = Window;
    } cases[] = {
        {"inside", page, {100, 50}, {100, 50}},
        {"partly out at each edge", page, {-200, -220}, {-200, -220}},
        {"partly out at the far edges", page, {760, 580}, {760, 580}},
        {"the last 32 x 16 at the top-left", page, {-214, -232}, {-214, -232}},
        {"too far left and up", page, {-500, -900}, {-214, -232}},
        {"too far right and down", page, {1500, 2000}, {768, 584}},
        {"off the origin: the last 32 x 16 at the far corner", right, {1792, 784}, {1792, 784}},
        {"off the origin: too far left and up", right, {0, -900}, {810, -32}},
        {"off the origin: too far right and down", right, {5000, 5000}, {1792, 784}},
        {"an area smaller than the grip, past its far edges", tiny, {500, 500}, {-12, -6}},
        {"an area smaller than the grip, past its near edges", tiny, {-500, -500}, {-214, -232}},
        {"the same off the origin, past its far edges", tinyOff, {500, 500}, {288, 194}},
        {"the same off the origin, past its near edges", tinyOff, {-500, -500}, {86, -32}},
        {"a window smaller than the grip counts whole", page, {-100, 900}, {0, 590}, {20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rt::keptWithGrip(c.wanted, c.size, c.area, Grip), c.expected);
    }
}

// The position that moves the window least wins. From 300, 900 the left monitor needs only 148 px
// up, to 768 - 16 = 752, while the right one would need x to be at least 810 as well.
TEST(KeptWithGrip, OnSeveralMonitorsAsAskedWhileOneHoldsTheGripElseTheNearestThatDoes) {
    struct Case {
        const char* what;
        PixelPoint wanted, expected;
    } cases[] = {
        {"on the left one", {100, 100}, {100, 100}},
        {"across both", {900, 400}, {900, 400}},
        {"only a corner on the right one", {1792, 784}, {1792, 784}},
        {"below the left one", {300, 900}, {300, 752}},
        {"below the right one, nearer to it", {1500, 1000}, {1500, 784}},
        {"above the right one", {1500, -400}, {1500, -32}},
        {"far off to the left", {-5000, 100}, {-214, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rt::keptWithGrip(c.wanted, Window, TwoMonitors, Grip), c.expected);
    }
}

TEST(KeptWithGrip, TheGripGrowsWithTheScale) {
    EXPECT_EQ(rt::gripAt(1), Grip);
    EXPECT_EQ(rt::gripAt(1.25), (PixelSize{40, 20}));
    EXPECT_EQ(rt::gripAt(2.5), (PixelSize{80, 40}));
    EXPECT_EQ(rt::gripAt(0.5), Grip) << "never less than at 96 dpi";
}

// A window that fits goes back just far enough: one 738 x 744 ends at x 1024 - 738 = 286 and y 768
// - 744 = 24. The 1200 px wide one lines up with the right edge, 1024 - 1200 = -176, while the one
// too tall lines up with the top.
TEST(KeptInside, MovedAsLittleAsNeededOrPlacedAsItStartsWhereItIsLarger) {
    const PixelRect area{0, 24, 1024, 744};
    struct Case {
        const char* what;
        PixelPoint wanted;
        PixelSize size;
        PixelPoint expected;
    } cases[] = {
        {"inside already", {100, 100}, Window, {100, 100}},
        {"grown past the bottom", {400, 600}, {738, 744}, {286, 24}},
        {"grown past the right", {500, 100}, {738, 744}, {286, 24}},
        {"past the top-left", {-10, 0}, Window, {0, 24}},
        {"wider and taller than the area", {50, 50}, {1200, 900}, {-176, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rt::keptInside(c.wanted, c.size, area), c.expected);
    }
}

TEST(AreaHoldingMost, TheMonitorWithMostOfTheWindowOrNone) {
    // The window spans x 903 to 1149, so the left monitor holds 121 columns and the right one 125.
    // From 850 it is 174 against 72.
    EXPECT_EQ(rt::areaHoldingMost({903, 300, 246, 248}, TwoMonitors), TwoMonitors[1]);
    EXPECT_EQ(rt::areaHoldingMost({850, 300, 246, 248}, TwoMonitors), TwoMonitors[0]);
    // It ends at y 150, above the right monitor's top at 200, and starts to the right of the left
    // monitor, so it overlaps neither.
    EXPECT_EQ(rt::areaHoldingMost({1413, 0, 246, 150}, TwoMonitors), std::nullopt)
        << "above the right one";
}

TEST(Monitors, AreasAreCutToTheScreenAndOneWhollyOffItIsTheScreen) {
    const PixelRect screen{0, 0, 1024, 768};
    // The first area loses the 200 columns left of the screen and keeps 824. The second shares
    // nothing with the screen and is replaced by all of it, which the primary index 1 then picks.
    const rt::Monitors monitors{screen, {{-200, 0, 1024, 768}, {-3000, -3000, 800, 600}}, 1};
    EXPECT_EQ(monitors.onScreen(), (std::vector<PixelRect>{{0, 0, 824, 768}, screen}));
    EXPECT_EQ(monitors.primaryArea(), screen);
    // With no monitors listed, the screen itself stands as the only area.
    EXPECT_EQ((rt::Monitors{screen, {}, 0}).onScreen(), std::vector<PixelRect>{screen});
    EXPECT_EQ((rt::Monitors{screen, {{0, 0, 500, 500}}, 3}).primaryArea(),
              (PixelRect{0, 0, 500, 500}))
        << "a primary out of the list is the first";
}

}  // namespace
