// The desktop's scale and primary monitor read from a private Xvfb, set up with the
// desktop's own tools: xrdb, an XSETTINGS manager (xsettingsd) and xrandr.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/x11/desktop_scale.h"
#include "runtime/x11/primary_monitor.h"

// After every header of ours: the X headers define None, Bool and Status.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include "private_x_server.h"
#include "x_event_feed.h"

namespace {

using rt::x11::DesktopScaleWatcher;
using Clock = std::chrono::steady_clock;

// X events read from the test's connection, handed to a watcher as SDL hands them out.
class EventFeed {
public:
    EventFeed(Display* d, DesktopScaleWatcher& watcher) : d_(d), watcher_(watcher) {}

    using Done = std::function<bool(const XEvent&, bool changed)>;

    // Feeds events until `done` is true of one (and whether the watcher said it
    // changed the scale), for at most `wait`. Every change seen is counted.
    bool until(const Done& done, std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        return testx::feedXEvents(d_, [&](const SDL_Event& e, const XEvent& x) {
            const bool changed = watcher_.handle(e);
            changes += changed;
            return done(x, changed);
        }, wait);
    }
    // The watcher reporting a change to `scale`.
    Done changeTo(double scale) {
        return [this, scale](const XEvent&, bool changed) {
            return changed && watcher_.scale() == scale;
        };
    }
    bool untilScale(double scale) { return until(changeTo(scale)); }
    // Everything already queued or on its way after a round trip.
    void drain() {
        XSync(d_, False);
        until([](const XEvent&, bool) { return false; }, std::chrono::milliseconds(0));
    }

    int changes = 0;

private:
    Display* d_;
    DesktopScaleWatcher& watcher_;
};

class DesktopDisplayTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(x.display(), nullptr) << x.error(); }

    void mergeResources(const std::string& text) {
        const auto r = testx::run({"xrdb", "-nocpp", "-merge"}, text);
        ASSERT_EQ(r.status, 0) << r.output;
    }
    void writeSettings(const std::string& text) { std::ofstream(settingsFile) << text; }
    Window settingsOwner() {
        return XGetSelectionOwner(x.display(), XInternAtom(x.display(), "_XSETTINGS_S0", False));
    }
    // xsettingsd serving `settingsFile`, once it owns the selection.
    void startSettingsManager(std::unique_ptr<testx::Background>& manager) {
        manager = std::make_unique<testx::Background>(
            std::vector<std::string>{"xsettingsd", "-c", settingsFile.string()});
        ASSERT_TRUE(manager->started()) << "xsettingsd (bash scripts/test.sh installs it)";
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        // It catches SIGHUP only once it has taken the selection: one sent before ends it.
        while ((!settingsOwner() || !manager->catches(SIGHUP)) && Clock::now() < deadline) {
            usleep(10'000);
        }
        ASSERT_NE(settingsOwner(), 0u) << "xsettingsd took no selection";
        ASSERT_TRUE(manager->catches(SIGHUP)) << "xsettingsd set no handler for SIGHUP";
    }
    // xsettingsd rereads its file when SIGHUP breaks its wait for events; one that comes
    // while it is still busy with the last is caught and forgotten. So it is sent again
    // until `done`, for up to 10 s.
    static bool reloadUntil(testx::Background& manager, EventFeed& feed,
                            const EventFeed::Done& done) {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < deadline) {
            manager.signal(SIGHUP);
            if (feed.until(done, std::chrono::milliseconds(500))) return true;
        }
        return false;
    }

    testx::PrivateXServer x;
    const std::filesystem::path settingsFile =
        std::filesystem::path(::testing::TempDir()) / ("xsettingsd-" + std::to_string(getpid()));
    ~DesktopDisplayTest() override { std::filesystem::remove(settingsFile); }
};

TEST_F(DesktopDisplayTest, FollowsTheResourceDatabase) {
    mergeResources("Xft.dpi: 120\n");
    Display* d = x.display();
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);  // as another part of the program might
    DesktopScaleWatcher watcher(d);
    EXPECT_EQ(watcher.scale(), 1.25);
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(d, root, &a));
    EXPECT_EQ(a.your_event_mask, SubstructureNotifyMask | PropertyChangeMask | StructureNotifyMask)
        << "what was selected before is kept";
    EventFeed feed(x.display(), watcher);

    mergeResources("Xft.dpi: 144\n");
    EXPECT_TRUE(feed.untilScale(1.5));
    ASSERT_EQ(testx::run({"xrdb", "-remove"}).status, 0);
    EXPECT_TRUE(feed.untilScale(1));
}

TEST_F(DesktopDisplayTest, FollowsTheSettingsManagerAsItChangesGoesAndComes) {
    mergeResources("Xft.dpi: 144\n");
    const std::string gnome2 = "Xft/DPI 196608\nGdk/WindowScalingFactor 2\nGdk/UnscaledDPI 98304\n";
    writeSettings(gnome2);
    std::unique_ptr<testx::Background> manager;
    startSettingsManager(manager);

    DesktopScaleWatcher watcher(x.display());
    EXPECT_EQ(watcher.scale(), 2);
    EventFeed feed(x.display(), watcher);
    const Window owner = settingsOwner();

    // A setting that does not bear on the scale: read, and no change reported.
    writeSettings(gnome2 + "Net/ThemeName \"Other\"\n");
    EXPECT_TRUE(reloadUntil(*manager, feed, [&](const XEvent& e, bool) {
        return e.type == PropertyNotify && e.xproperty.window == owner;
    }));
    EXPECT_EQ(feed.changes, 0);

    writeSettings("Xft/DPI 294912\nGdk/WindowScalingFactor 3\nGdk/UnscaledDPI 98304\n");
    EXPECT_TRUE(reloadUntil(*manager, feed, feed.changeTo(3)));

    manager->stop();
    EXPECT_TRUE(feed.untilScale(1.5)) << "back to the resource database";

    writeSettings("Gdk/WindowScalingFactor 2\n");
    startSettingsManager(manager);
    EXPECT_TRUE(feed.untilScale(2)) << "the new manager announced on the root";
    EXPECT_EQ(feed.changes, 3);
}

// Managers that come and go as fast as they can, while watchers look for them: a
// window gone between being named the owner and being watched is no manager, and no
// X error ends the program (Xlib's own handler, in place here, would).
TEST_F(DesktopDisplayTest, ManagersGoneBeforeTheyAreWatchedStopNothing) {
    const pid_t churner = fork();
    ASSERT_GE(churner, 0);
    if (churner == 0) {
        Display* d = XOpenDisplay(nullptr);
        if (!d) _exit(1);
        const Atom selection = XInternAtom(d, "_XSETTINGS_S0", False);
        const Atom settings = XInternAtom(d, "_XSETTINGS_SETTINGS", False);
        const unsigned char blob[] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 100'000; ++i) {  // stopped long before the end
            const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
            XChangeProperty(d, w, settings, settings, 8, PropModeReplace, blob, sizeof blob);
            XSetSelectionOwner(d, selection, w, CurrentTime);
            XSync(d, False);  // owner for a moment of the server's time
            XDestroyWindow(d, w);
            XSync(d, False);
        }
        _exit(0);
    }
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    for (int i = 0; i < 300 && Clock::now() < deadline; ++i) {
        DesktopScaleWatcher watcher(x.display());
        EXPECT_EQ(watcher.scale(), 1);
        EventFeed(x.display(), watcher).drain();
    }
    int status = 0;
    EXPECT_EQ(waitpid(churner, &status, WNOHANG), 0) << "the managers stopped coming early";
    testx::stopProcess(churner);
}

// Two monitors side by side on one 2048 x 768 screen, as `xrandr --setmonitor` makes
// them ("*" marks the primary), and the work areas a window manager would publish.
TEST(PrimaryMonitor, ThePrimaryOneCutToTheCurrentDesktopsWorkArea) {
    const struct Case {
        const char *left, *right;
        std::vector<long> workAreas, currentDesktop;
        rt::PixelRect expected;
    } cases[] = {
        {nullptr, nullptr, {}, {}, {0, 0, 2048, 768}},  // Xvfb's own: the whole screen
        {"*L", "R", {}, {}, {0, 0, 1024, 768}},
        {"L", "*R", {}, {}, {1024, 0, 1024, 768}},
        // A panel along the top on the first desktop; along the right on the second.
        {"L", "*R", {0, 30, 2048, 738, 0, 0, 1900, 768}, {1}, {1024, 0, 876, 768}},
        {"L", "*R", {0, 30, 2048, 738, 0, 0, 1900, 768}, {0}, {1024, 30, 1024, 738}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left ? c.left : "-") + " " + (c.right ? c.right : "-") + ", " +
                     std::to_string(c.workAreas.size() / 4) + " work areas");
        testx::PrivateXServer x;
        ASSERT_NE(x.display(), nullptr) << x.error();
        Display* d = x.display();
        if (c.left) {
            for (const auto& [name, geometry, output] :
                 {std::tuple{c.left, "1024/271x768/203+0+0", "screen"},
                  std::tuple{c.right, "1024/271x768/203+1024+0", "none"}}) {
                const auto r = testx::run({"xrandr", "--setmonitor", name, geometry, output});
                ASSERT_EQ(r.status, 0) << r.output;
            }
        }
        for (const auto& [name, values] : {std::pair{"_NET_WORKAREA", c.workAreas},
                                           std::pair{"_NET_CURRENT_DESKTOP", c.currentDesktop}}) {
            if (values.empty()) continue;
            XChangeProperty(d, DefaultRootWindow(d), XInternAtom(d, name, False), XA_CARDINAL, 32,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(values.data()),
                            static_cast<int>(values.size()));
        }
        XSync(d, False);
        EXPECT_EQ(rt::x11::primaryMonitorArea(d), c.expected);
    }
}

TEST(PrimaryMonitorWithoutRandR, IsNothing) {
    testx::PrivateXServer x({"-extension", "RANDR"});
    ASSERT_NE(x.display(), nullptr) << x.error();
    EXPECT_EQ(rt::x11::primaryMonitorArea(x.display()), std::nullopt);
    EXPECT_EQ(rt::x11::primaryMonitorArea(nullptr), std::nullopt);
}

}  // namespace
