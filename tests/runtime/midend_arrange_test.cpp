// The midend's arrangement of the window on the desktop: where it starts, its scale and
// its bounds, where it goes when the scale or the monitors change, and the grip its own
// moves keep on a monitor.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/host.h"
#include "runtime/mouse.h"
#include "support/owned_controls.h"
#include "support/pixel_printers.h"
#include "support/recording_host.h"
#include "support/reshaped_by.h"
#include "support/window_drag.h"

namespace {

using rt::Arrangement;
using rt::BoundedScale;
using rt::Desktop;
using rt::Monitors;
using rt::PixelPoint;
using rt::PixelRect;
using rt::ScaleLimit;
using testsupport::reshapedBy;

const PixelRect Xga{0, 0, 1024, 768};
const Monitors OneMonitor{Xga, {Xga}, 0};
// 2048 x 768 as two monitors side by side, the right one primary.
const Monitors TwoMonitors{{0, 0, 2048, 768}, {{0, 0, 1024, 768}, {1024, 0, 1024, 768}}, 1};

Desktop on(double scale, std::optional<Monitors> monitors = std::nullopt,
           std::optional<PixelPoint> placedAt = std::nullopt) {
    Desktop d;
    d.scale = scale, d.monitors = std::move(monitors), d.placedAt = placedAt;
    return d;
}

// The game's window, 246 x 248 px at 96 dpi, dragged by a strip along its top.
class ArrangeTest : public ::testing::Test {
public:
    ArrangeTest() {
        form.Width = 3690, form.Height = 3720;
        strip.Width = 3690, strip.Height = 255;
        drag.bind(form, strip);
    }
    // Started as a host starts it: arranged, then shown where the arrangement says.
    PixelRect started(const Desktop& desktop) {
        const std::optional<PixelRect> first = arranged(desktop);
        EXPECT_TRUE(first);
        if (!first) return {};
        EXPECT_FALSE(midend.start({first->x, first->y}));
        return *first;
    }
    std::optional<PixelRect> arranged(const Desktop& desktop) {
        return reshapedBy(host, [&] { midend.arrange(desktop); });
    }
    std::optional<PixelRect> shownAgain() {
        return reshapedBy(host, [&] { midend.minimisedChanged(false); });
    }
    // Drags the window by the strip, `steps` times by (dx, dy), the host moving it as
    // asked; every place it is asked for is kept in `asked`.
    void dragBy(int dx, int dy, int steps) {
        auto at = [this](int x, int y) {
            const PixelPoint w = midend.truePlace();
            return rt::PointerAt{{w.x + x, w.y + y}, w};
        };
        midend.press(rt::MouseButton::Left, 0, at(100, 5));
        for (int i = 0; i < steps; ++i) {
            midend.move(0, at(100 + dx, 5 + dy));
            midend.afterEvents();
            if (!host.moves.empty()) midend.placed(host.moves.back());
        }
        midend.release(rt::MouseButton::Left, 0, at(100, 5));
    }

    rt::ManualClock clock;
    rt::Form form{"form", clock};
    testsupport::OwnedControls owned;
    rt::PictureBox& strip = owned.create<rt::PictureBox>(form, "strip");
    testsupport::RecordingHost host;
    rt::Midend midend{form, host};
    testsupport::WindowDrag drag;
};

TEST_F(ArrangeTest, TheWindowStartsCentredOnThePrimaryMonitorsAreaAtABoundedScale) {
    struct Case {
        const char* what;
        Desktop desktop;
        PixelRect window;
        BoundedScale scale;
    } cases[] = {
        {"at 96 dpi", on(1, OneMonitor), {389, 260, 246, 248}, {1, ScaleLimit::None}},
        {"at 2", on(2, OneMonitor), {266, 136, 492, 496}, {2, ScaleLimit::None}},
        {"asked 100", on(100, OneMonitor), {143, 12, 738, 744}, {3, ScaleLimit::FitsMonitor}},
        {"asked 0.5", on(0.5, OneMonitor), {389, 260, 246, 248}, {1, ScaleLimit::AtLeastOne}},
        {"on the right of two", on(1, TwoMonitors), {1413, 260, 246, 248}, {1, ScaleLimit::None}},
        {"under a panel",
         on(1, Monitors{Xga, {{0, 40, 1024, 728}}, 0}),
         {389, 280, 246, 248},
         {1, ScaleLimit::None}},
        {"on a monitor partly left of the screen",
         on(1, Monitors{Xga, {{-500, 0, 1024, 768}}, 0}),
         {139, 260, 246, 248},
         {1, ScaleLimit::None}},
        {"on a monitor wholly off the screen",
         on(1, Monitors{Xga, {{-3000, 0, 1024, 768}}, 0}),
         {389, 260, 246, 248},
         {1, ScaleLimit::None}},
        {"with no monitor known",
         on(1.5, std::nullopt, PixelPoint{40, 30}),
         {40, 30, 369, 372},
         {1.5, ScaleLimit::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::RecordingHost fresh;
        rt::Midend m(form, fresh);
        Arrangement a;
        EXPECT_EQ(reshapedBy(fresh, [&] { a = m.arrange(c.desktop); }), c.window);
        EXPECT_EQ(a.scale, c.scale);
    }
}

TEST_F(ArrangeTest, AWindowWhollyOnItsMonitorStaysWhollyOnItAtANewScale) {
    started(on(1, TwoMonitors));
    struct Case {
        const char* what;
        PixelPoint from;
        double scale;
        std::optional<PixelRect> window;
    } cases[] = {
        {"near the bottom, tripled", {1400, 500}, 3, PixelRect{1310, 24, 738, 744}},
        {"near the left one's right edge", {700, 100}, 2, PixelRect{532, 100, 492, 496}},
        {"half off the screen: its corner kept", {-100, 600}, 2, PixelRect{-100, 600, 492, 496}},
        {"with no grip left: where it starts", {2030, 100}, 2, PixelRect{1290, 136, 492, 496}},
        {"at the scale it has", {700, 100}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        midend.arrange(on(1, TwoMonitors));
        midend.placed(c.from);
        EXPECT_EQ(arranged(on(c.scale, TwoMonitors)), c.window);
    }
    host.damaged.clear();
    midend.arrange(on(2, TwoMonitors));
    midend.afterEvents();
    EXPECT_EQ(host.damaged, (std::vector<PixelRect>{{0, 0, 492, 496}})) << "drawn whole";
}

TEST_F(ArrangeTest, AWindowLeftWithNoGripOnAnyMonitorGoesWhereItStarts) {
    started(on(1, TwoMonitors));
    midend.placed({1413, 260});
    // The right monitor taken away, the screen shrunk to the left one.
    EXPECT_EQ(arranged(on(1, OneMonitor)), (PixelRect{389, 260, 246, 248}));
    // Across both, and the right one goes: the part on the left one is a grip.
    midend.arrange(on(1, TwoMonitors));
    midend.placed({900, 300});
    EXPECT_EQ(arranged(on(1, OneMonitor)), std::nullopt);
    // A grip is the title strip's 32 x 16 px at the scale.
    midend.placed({1024 - 31, 300});
    EXPECT_EQ(arranged(on(1, OneMonitor)), (PixelRect{389, 260, 246, 248}));
    midend.placed({1024 - 32, 768 - 16});
    EXPECT_EQ(arranged(on(1, OneMonitor)), std::nullopt);
}

TEST_F(ArrangeTest, TheGamesOwnMovesKeepAGripOnAMonitor) {
    started(on(1, TwoMonitors));
    dragBy(300, 0, 10);  // pushed far past the right edge
    EXPECT_EQ(host.moves.back(), (PixelPoint{2048 - 32, 260}));
    EXPECT_EQ(form.Left, (2048 - 32) * 15.0f) << "the form says where it was moved";
    // A long storm of moves every way: every place asked for keeps the grip.
    const int steps[][2] = {{-37, 53}, {91, -7}, {-250, -310}, {400, 420}, {-9, -600}, {13, 0}};
    for (int round = 0; round < 50; ++round) {
        for (const auto& s : steps) dragBy(s[0], s[1], 3);
    }
    for (const PixelPoint& p : host.moves) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        const PixelRect window{p.x, p.y, 246, 248};
        const auto grip = [&window](const PixelRect& monitor) {
            const PixelRect on = intersect(window, monitor);
            return on.w >= 32 && on.h >= 16;
        };
        const bool held = grip(TwoMonitors.areas[0]) || grip(TwoMonitors.areas[1]);
        ASSERT_TRUE(held);
    }
}

TEST_F(ArrangeTest, AWindowArrangedWhileMinimisedTakesItWhenItShowsAgain) {
    started(on(1, OneMonitor));
    midend.minimisedChanged(true);
    Arrangement a;
    EXPECT_EQ(reshapedBy(host, [&] { a = midend.arrange(on(2, OneMonitor)); }), std::nullopt);
    EXPECT_EQ(a.scale, (BoundedScale{2, ScaleLimit::None}));
    EXPECT_EQ(form.Left, 389 * 7.5f) << "the same place, in twips at the new scale";
    midend.placed({600, 400});  // where it comes back
    EXPECT_EQ(shownAgain(), (PixelRect{532, 272, 492, 496}));
    EXPECT_EQ(shownAgain(), std::nullopt) << "once";
}

// Host::reshape is the one call that gives the window a size and place: the first
// before the window exists, each later one only where something changed. A host that
// says from within it where the system put the window (10 px right of where it was
// asked) is believed, and the midend does not move the window back.
TEST_F(ArrangeTest, TheHostIsGivenEachNewSizeAndPlaceInOneCallAndSaysWhereItLanded) {
    host.onReshape = [this](const PixelRect& r) { midend.placed({r.x + 10, r.y}); };
    EXPECT_EQ(arranged(on(1, OneMonitor)), (PixelRect{389, 260, 246, 248})) << "the first";
    EXPECT_FALSE(midend.start(midend.truePlace()));
    EXPECT_EQ(midend.truePlace(), (PixelPoint{399, 260}));
    EXPECT_EQ(arranged(on(1, OneMonitor)), std::nullopt) << "nothing changed";

    EXPECT_EQ(arranged(on(2, OneMonitor)), (PixelRect{399, 260, 492, 496}));
    EXPECT_EQ(midend.truePlace(), (PixelPoint{409, 260}));
    EXPECT_EQ(form.Left, 409 * 7.5f) << "the form says where it landed";
    host.damaged.clear();
    midend.afterEvents();
    EXPECT_TRUE(host.moves.empty());
    EXPECT_EQ(host.damaged, (std::vector<PixelRect>{{0, 0, 492, 496}}));
}

TEST_F(ArrangeTest, WithoutMonitorsTheWindowTakesThePlaceTheSystemGaveIt) {
    started(on(1, std::nullopt, PixelPoint{300, 200}));
    EXPECT_EQ(arranged(on(2, std::nullopt, PixelPoint{150, 80})), (PixelRect{150, 80, 492, 496}));
    EXPECT_EQ(midend.truePlace(), (PixelPoint{150, 80}));
}

}  // namespace
