// Choosing the monitor to centre on and cutting it to the current desktop's work area.
#include "runtime/x11/primary_monitor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rt::PixelRect;
using rt::x11::Monitor;

// The two monitors touch at x 1024 but share no pixel: Left spans x 0..1024 and Right 1024..2304.
const PixelRect Left{0, 0, 1024, 768}, Right{1024, 0, 1280, 1024};

// In the cut case the work area spans x 0..2250 and y 24..1024, so Right keeps x 1024..2250, 1226
// wide, and y 24..1024, 1000 high. An area that misses the chosen monitor leaves it whole instead
// of giving an empty result. Right stands first under "none primary" to show that the order of the
// list decides, not the position.
TEST(CentringArea, ThePrimaryMonitorElseTheFirstCutToTheWorkArea) {
    const struct Case {
        const char* what;
        std::vector<Monitor> monitors;
        std::optional<PixelRect> workArea;
        std::optional<PixelRect> expected;
    } cases[] = {
        {"no monitor", {}, PixelRect{0, 0, 100, 100}, std::nullopt},
        {"only empty monitors", {{{0, 0, 0, 768}, true}, {{0, 0, 1024, 0}}}, {}, std::nullopt},
        {"primary second", {{Left}, {Right, true}}, {}, Right},
        {"primary first", {{Left, true}, {Right}}, {}, Left},
        {"none primary", {{Right}, {Left}}, {}, Right},
        {"an empty primary", {{{5, 5, 0, 0}, true}, {Left}}, {}, Left},
        // A work area spans the screen: a panel along the top and one along the right.
        {"work area cut",
         {{Left}, {Right, true}},
         PixelRect{0, 24, 2250, 1000},
         PixelRect{1024, 24, 1226, 1000}},
        {"work area inside",
         {{Left, true}},
         PixelRect{100, 100, 200, 200},
         PixelRect{100, 100, 200, 200}},
        {"work area elsewhere", {{Right, true}}, PixelRect{0, 0, 1024, 768}, Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rt::x11::centringArea(c.monitors, c.workArea), c.expected);
    }
}

// Values come in fours, x, y, width and height for a desktop, so desktop 1 starts at index 4 and
// gives 10, 20, 300, 400. An unknown desktop falls back to the first entry, while a known one
// outside the list gives nothing. In the last case -5 is raised to 0, and 1 << 40 is lowered to
// 32767 as a position and to 65535 as a width.
TEST(CurrentWorkArea, TheEntryOfTheCurrentDesktop) {
    const std::vector<long> two = {0, 0, 1024, 768, 10, 20, 300, 400};
    const struct Case {
        const char* what;
        std::vector<long> values;
        std::optional<long> desktop;
        std::optional<PixelRect> expected;
    } cases[] = {
        {"first", two, 0, PixelRect{0, 0, 1024, 768}},
        {"second", two, 1, PixelRect{10, 20, 300, 400}},
        {"no current desktop", two, std::nullopt, PixelRect{0, 0, 1024, 768}},
        {"past the last", two, 2, std::nullopt},
        {"negative", two, -1, std::nullopt},
        {"no property", {}, 0, std::nullopt},
        {"an entry cut short", {0, 0, 1024}, 0, std::nullopt},
        {"empty", {0, 0, 0, 768}, 0, std::nullopt},
        {"beyond X's range", {-5, 1l << 40, 1l << 40, 100}, 0, PixelRect{0, 32767, 65535, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rt::x11::currentWorkArea(c.values, c.desktop), c.expected);
    }
}

}  // namespace
