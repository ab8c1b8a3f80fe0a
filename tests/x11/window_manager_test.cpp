// Whether the running window manager moves windows for programs, and the request the
// game sends it, on a private X server with a stand-in manager.
#include "runtime/x11/window_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "runtime/mouse.h"
// Last: the X headers define None, which gtest and the model use as a name.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "private_x_server.h"

namespace {

// What a manager puts on the root: its check window, naming itself, and what it
// supports. `selfNamed` false leaves a check window that names nothing, as one left
// behind by a manager that has ended may.
class StandInManager {
public:
    StandInManager(Display* d, const std::vector<const char*>& supported, bool selfNamed = true)
        : d_(d), root_(DefaultRootWindow(d)) {
        check_ = XCreateSimpleWindow(d, root_, 0, 0, 1, 1, 0, 0, 0);
        const Atom checkAtom = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
        XChangeProperty(d, root_, checkAtom, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&check_), 1);
        if (selfNamed) {
            XChangeProperty(d, check_, checkAtom, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&check_), 1);
        }
        std::vector<Atom> atoms;
        for (const char* name : supported) atoms.push_back(XInternAtom(d, name, False));
        XChangeProperty(d, root_, XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(atoms.data()),
                        static_cast<int>(atoms.size()));
        // A manager redirects its screen's requests; the game's move request comes too.
        XSelectInput(d, root_, SubstructureRedirectMask | SubstructureNotifyMask);
        XSync(d, False);
    }
    void vanish() {
        XDestroyWindow(d_, check_);
        XSync(d_, False);
    }
    // The next client message on the root, within a second.
    std::optional<XClientMessageEvent> nextMessage() {
        for (int i = 0; i < 100; ++i) {
            XEvent e;
            while (XCheckTypedWindowEvent(d_, root_, ClientMessage, &e) ||
                   XCheckTypedEvent(d_, ClientMessage, &e)) {
                return e.xclient;
            }
            XSync(d_, False);
            usleep(10000);
        }
        return std::nullopt;
    }

private:
    Display* d_;
    Window root_, check_ = 0;
};

class WindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.display()) << server.error(); }
    Display* d() const { return server.display(); }
    testx::PrivateXServer server;
};

TEST_F(WindowManagerTest, OnlyARunningManagerThatListsTheMoveRequestTakesDrags) {
    EXPECT_FALSE(rt::x11::managerMovesWindows(d())) << "no manager at all";
    {
        StandInManager without(d(), {"_NET_WM_STATE", "_NET_ACTIVE_WINDOW"});
        EXPECT_FALSE(rt::x11::managerMovesWindows(d())) << "a manager without it";
    }
    StandInManager stale(d(), {"_NET_WM_MOVERESIZE"}, false);
    EXPECT_FALSE(rt::x11::managerMovesWindows(d())) << "a check window naming nothing";
    StandInManager with(d(), {"_NET_WM_STATE", "_NET_WM_MOVERESIZE"});
    EXPECT_TRUE(rt::x11::managerMovesWindows(d()));
    with.vanish();
    EXPECT_FALSE(rt::x11::managerMovesWindows(d())) << "a manager that has gone";
}

TEST_F(WindowManagerTest, TheRequestNamesTheWindowThePointersPlaceAndTheHeldButton) {
    Display* game = XOpenDisplay(nullptr);
    ASSERT_TRUE(game);
    StandInManager manager(d(), {"_NET_WM_MOVERESIZE"});
    const Window w = XCreateSimpleWindow(game, DefaultRootWindow(game), 10, 10, 50, 50, 0, 0, 0);
    rt::x11::askManagerToMove(game, w, {305, 207}, rt::x11::xButtonOfModel(rt::MouseButton::Left));
    const auto message = manager.nextMessage();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->window, w);
    EXPECT_EQ(message->message_type, XInternAtom(d(), "_NET_WM_MOVERESIZE", False));
    EXPECT_EQ(message->format, 32);
    const long want[] = {305, 207, 8 /* move */, Button1, 1 /* from a program */};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(message->data.l[i], want[i]) << i;
    XCloseDisplay(game);
}

TEST(XButtons, TheModelsButtonsAsXNumbersThem) {
    EXPECT_EQ(rt::x11::xButtonOfModel(rt::MouseButton::Left), Button1);
    EXPECT_EQ(rt::x11::xButtonOfModel(rt::MouseButton::Middle), Button2);
    EXPECT_EQ(rt::x11::xButtonOfModel(rt::MouseButton::Right), Button3);
    EXPECT_EQ(rt::x11::xButtonOfModel(0), 0);
}

}  // namespace
