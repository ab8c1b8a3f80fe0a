// The scale a window is drawn at: at least 1, and no larger than fits the primary
// monitor's area, taking the largest whole scale that does.
#include "runtime/scale_bound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using rt::ScaleLimit;

TEST(BoundedScale, AtLeastOneAndTheLargestWholeScaleThatFitsWhereTheAskedOneDoesNot) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const rt::PixelRect xga{0, 0, 1024, 768}, low{0, 0, 1024, 700}, tiny{0, 0, 200, 150};
    // 246 x 248 fits, 492 x 496 does not; and areas that scale 2 and 3 fill exactly.
    const rt::PixelRect wideLow{0, 0, 800, 480}, exactly2{0, 0, 492, 600}, exactly3{0, 0, 738, 744};
    struct Case {
        double asked;
        std::optional<rt::PixelRect> area;
        rt::BoundedScale expected;
    } cases[] = {
        {1, xga, {1, ScaleLimit::None}},
        {1.25, xga, {1.25, ScaleLimit::None}},
        {3, xga, {3, ScaleLimit::None}},           // 738 x 744 fits 1024 x 768
        {3.1, xga, {3, ScaleLimit::FitsMonitor}},  // 763 x 769 does not
        {100, xga, {3, ScaleLimit::FitsMonitor}},
        {100000 / 96.0, xga, {3, ScaleLimit::FitsMonitor}},
        {1e300, xga, {3, ScaleLimit::FitsMonitor}},
        {Inf, xga, {3, ScaleLimit::FitsMonitor}},
        {3, low, {2, ScaleLimit::FitsMonitor}},  // 744 px high does not fit 700
        {2.5, low, {2.5, ScaleLimit::None}},     // 615 x 620 does
        {2, wideLow, {1, ScaleLimit::FitsMonitor}},
        {3, wideLow, {1, ScaleLimit::FitsMonitor}},
        {2, exactly2, {2, ScaleLimit::None}},
        {3, exactly2, {2, ScaleLimit::FitsMonitor}},
        {3, exactly3, {3, ScaleLimit::None}},
        {4, exactly3, {3, ScaleLimit::FitsMonitor}},
        {1.75, tiny, {1, ScaleLimit::FitsMonitor}},
        {1, tiny, {1, ScaleLimit::None}},  // nothing fits: 1 all the same
        {0.75, xga, {1, ScaleLimit::AtLeastOne}},
        {1e-9, xga, {1, ScaleLimit::AtLeastOne}},
        {0.001 / 96, std::nullopt, {1, ScaleLimit::AtLeastOne}},
        {0, xga, {1, ScaleLimit::AtLeastOne}},
        {-2, xga, {1, ScaleLimit::AtLeastOne}},
        {std::nan(""), xga, {1, ScaleLimit::AtLeastOne}},
        {7, std::nullopt, {7, ScaleLimit::None}},  // no monitor known: no upper bound
        {Inf, std::nullopt, {1, ScaleLimit::AtLeastOne}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.asked << (c.area ? " on a monitor" : ""));
        EXPECT_EQ(rt::boundedScale(c.asked, 3690, 3720, c.area), c.expected);
    }
}

// A page in a browser: never below its device pixels per CSS pixel, where the window
// then does not fit (a small page, a browser zoomed in).
TEST(BoundedScale, NeverBelowTheHostsLeastScale) {
    const rt::PixelRect tiny{0, 0, 200, 150}, phone{0, 0, 1170, 2532};
    struct Case {
        double asked, least;
        rt::PixelRect area;
        rt::BoundedScale expected;
    } cases[] = {
        {2, 2, tiny, {2, ScaleLimit::None}},  // as asked, though it does not fit
        {2.5, 2.5, tiny, {2.5, ScaleLimit::None}},
        {4.5, 3, phone, {4.5, ScaleLimit::None}},     // 1107 px wide fits 1170
        {5, 3, phone, {4, ScaleLimit::FitsMonitor}},  // 1230 does not
        {4.5, 3, tiny, {3, ScaleLimit::FitsMonitor}},
        {1, 2, phone, {2, ScaleLimit::AtLeastOne}},
        {std::nan(""), 2, phone, {2, ScaleLimit::AtLeastOne}},
        {1.5, 0.5, phone, {1.5, ScaleLimit::None}},  // a floor below 1 is 1
        {0.5, 0.5, phone, {1, ScaleLimit::AtLeastOne}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.asked << " at least " << c.least);
        EXPECT_EQ(rt::boundedScale(c.asked, 3690, 3720, c.area, c.least), c.expected);
    }
}

}  // namespace
