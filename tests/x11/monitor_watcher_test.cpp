// The monitor watcher on a private Xvfb of two monitors side by side (2048 x 768): each
// way a desktop tells of changed monitors is a change to the watcher, including one
// that moves only the primary, and the current desktop's work area is the one read.
// (The server lists the primary monitor first.)
#include "runtime/x11/monitor_watcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// After every header of ours: the X headers define None, Bool and Status.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include "private_x_server.h"
#include "x_event_feed.h"

namespace {

using rt::PixelRect;

constexpr const char* Left = "1024/271x768/203+0+0";
constexpr const char* Right = "1024/271x768/203+1024+0";

class MonitorWatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(x_.display(), nullptr) << x_.error();
        d_ = x_.display();
        xrandr({"--setmonitor", "L", Left, "screen"});
        xrandr({"--setmonitor", "*R", Right, "none"});
        XSync(d_, False);
        watcher_.emplace(d_);
        ASSERT_EQ(areas(), (std::vector<PixelRect>{{0, 0, 1024, 768}, {1024, 0, 1024, 768}}));
        ASSERT_EQ(primary(), (PixelRect{1024, 0, 1024, 768}));
    }

    void xrandr(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xrandr");
        const auto r = testx::run(arguments);
        ASSERT_EQ(r.status, 0) << r.output;
    }
    void setRootCardinals(const char* name, const std::vector<long>& values) {
        XChangeProperty(d_, DefaultRootWindow(d_), XInternAtom(d_, name, False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(values.data()),
                        static_cast<int>(values.size()));
        XFlush(d_);
    }

    // Hands the watcher what arrives, as SDL hands it out, until it says the monitors
    // changed; false when it has not within 5 s.
    bool changed() {
        return testx::feedXEvents(d_, [&](const SDL_Event& e, const XEvent&) {
            return watcher_->handle(e);
        }, std::chrono::seconds(5));
    }
    // The monitors' areas, left to right.
    std::vector<PixelRect> areas() const {
        std::vector<PixelRect> all = watcher_->monitors().areas;
        std::sort(all.begin(), all.end(), [](const PixelRect& a, const PixelRect& b) {
            return std::tie(a.x, a.y, a.w, a.h) < std::tie(b.x, b.y, b.w, b.h);
        });
        return all;
    }
    PixelRect primary() const { return watcher_->monitors().primaryArea(); }

    testx::PrivateXServer x_;
    Display* d_ = nullptr;
    std::optional<rt::x11::MonitorWatcher> watcher_;
};

// xrandr --delmonitor and --setmonitor make no RandR event: the root's ConfigureNotify
// is all that tells.
TEST_F(MonitorWatcherTest, AMonitorDeletedOrSetIsAChange) {
    xrandr({"--delmonitor", "R"});
    ASSERT_TRUE(changed());
    EXPECT_EQ(areas(), (std::vector<PixelRect>{{0, 0, 1024, 768}}));
    EXPECT_EQ(primary(), (PixelRect{0, 0, 1024, 768}));

    xrandr({"--setmonitor", "R", "512/135x768/203+1024+0", "none"});
    ASSERT_TRUE(changed());
    EXPECT_EQ(areas(), (std::vector<PixelRect>{{0, 0, 1024, 768}, {1024, 0, 512, 768}}));
}

// The left monitor set again as the primary (the server takes it away first): the
// same two areas, the primary moved.
TEST_F(MonitorWatcherTest, ThePrimaryMovingIsAChange) {
    xrandr({"--delmonitor", "L"});
    xrandr({"--setmonitor", "*L", Left, "screen"});
    while (primary() != PixelRect{0, 0, 1024, 768}) ASSERT_TRUE(changed());
    EXPECT_EQ(areas(), (std::vector<PixelRect>{{0, 0, 1024, 768}, {1024, 0, 1024, 768}}));
    EXPECT_EQ(primary(), (PixelRect{0, 0, 1024, 768}));
}

// A panel along the top on the first desktop, along the right on the second.
TEST_F(MonitorWatcherTest, FollowsTheCurrentDesktopsWorkArea) {
    setRootCardinals("_NET_WORKAREA", {0, 30, 2048, 738, 0, 0, 1900, 768});
    ASSERT_TRUE(changed());
    EXPECT_EQ(areas(), (std::vector<PixelRect>{{0, 30, 1024, 738}, {1024, 30, 1024, 738}}));
    EXPECT_EQ(primary(), (PixelRect{1024, 30, 1024, 738}));

    setRootCardinals("_NET_CURRENT_DESKTOP", {1});
    ASSERT_TRUE(changed());
    EXPECT_EQ(areas(), (std::vector<PixelRect>{{0, 0, 1024, 768}, {1024, 0, 876, 768}}));
    EXPECT_EQ(primary(), (PixelRect{1024, 0, 876, 768}));
}

}  // namespace
