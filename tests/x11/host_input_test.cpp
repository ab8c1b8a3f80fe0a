// The X11 host's input fed with synthetic X and SDL events, as a window manager and the X
// server send them.
#include "runtime/x11/host_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "host_events.h"
#include "runtime/mouse.h"
#include "support/owned_controls.h"
#include "support/recording_host.h"
#include "support/window_drag.h"

namespace {

using hostevents::EventMaker;
using rt::PixelPoint;

using testsupport::RecordingHost;

// A form like the game's: a title strip along the top that drags the window by the
// pointer's displacement, and a cell that counts clicks.
//   strip: 0..246 x 0..17 px        cell: 100..136 x 100..136 px
class HostInputTest : public ::testing::Test {
protected:
    static constexpr PixelPoint Start{100, 100};

    HostInputTest() {
        form.Width = 3690, form.Height = 3720;
        strip.Width = 3690, strip.Height = 255;
        drag.bind(form, strip);
        cell.Left = cell.Top = 1500;
        cell.Width = cell.Height = 540;
        cell.Click = [this] { ++cellClicks; };
        auto failed = midend.start(Start);
        EXPECT_FALSE(failed);
    }
    void feed(const SDL_Event& e) { input.handle(e); }
    PixelPoint formPlace() const {
        return {static_cast<int>(form.Left / 15), static_cast<int>(form.Top / 15)};
    }
    // A click on the cell's middle, with the window at `window`.
    void clickCell(PixelPoint window) {
        feed(ev.press(118, 118, window));
        feed(ev.release(118, 118, window));
    }

    rt::ManualClock clock;
    rt::Form form{"form", clock};
    testsupport::OwnedControls owned;
    rt::PictureBox& strip = owned.create<rt::PictureBox>(form, "strip");
    rt::Image& cell = owned.create<rt::Image>(form, "cell");
    RecordingHost host;
    rt::Midend midend{form, host};
    rt::x11::HostInput input{midend, hostevents::GameWindow, hostevents::Root};
    EventMaker ev;

    testsupport::WindowDrag drag;
    int cellClicks = 0;
};

TEST_F(HostInputTest, ARefusedMoveLeavesTheWindowAndEveryClickLands) {
    feed(ev.press(50, 5, Start));
    feed(ev.motion(80, 25, Start));
    midend.afterEvents();
    ASSERT_EQ(host.moves, (std::vector<PixelPoint>{{130, 120}}));
    EXPECT_EQ(formPlace(), (PixelPoint{130, 120})) << "the form shows the request until told";

    // The manager answers with the unchanged place, as ICCCM allows.
    feed(ev.configure(Start, true));
    EXPECT_EQ(formPlace(), Start);
    feed(ev.motion(90, 30, Start));
    feed(ev.release(90, 30, Start));
    midend.afterEvents();
    ASSERT_EQ(host.moves.size(), 2u) << "the drag goes on from the true place";
    EXPECT_EQ(host.moves[1], (PixelPoint{140, 125}));
    feed(ev.configure(Start, true));

    clickCell(Start);
    midend.afterEvents();
    EXPECT_EQ(cellClicks, 1);
    EXPECT_EQ(formPlace(), Start);
    EXPECT_EQ(midend.truePlace(), Start);
    EXPECT_EQ(host.moves.size(), 2u);
}

TEST_F(HostInputTest, AClampedMoveIsTakenInAndClicksAreMeasuredFromIt) {
    feed(ev.press(50, 5, Start));
    feed(ev.motion(-100, 5, Start));  // 150 px left
    feed(ev.release(-100, 5, Start));
    midend.afterEvents();
    ASSERT_EQ(host.moves, (std::vector<PixelPoint>{{-50, 100}}));
    // The manager keeps the window on screen.
    feed(ev.configure({0, 100}, true));
    EXPECT_EQ(formPlace(), (PixelPoint{0, 100}));
    clickCell({0, 100});
    EXPECT_EQ(cellClicks, 1);
}

TEST_F(HostInputTest, MovesByTheManagerAreTakenInFromTheReportsThatHoldThem) {
    // Not reparented: the server's own report is in screen coordinates.
    feed(ev.configure({300, 200}, false));
    EXPECT_EQ(formPlace(), (PixelPoint{300, 200}));
    // In a frame, the server's report is in the frame and says nothing of the screen.
    feed(ev.reparent(hostevents::Frame, {0, 0}));
    feed(ev.configure({0, 0}, false));
    EXPECT_EQ(formPlace(), (PixelPoint{300, 200}));
    feed(ev.configure({400, 300}, true));
    EXPECT_EQ(formPlace(), (PixelPoint{400, 300}));
    // Back on the root when the manager leaves.
    feed(ev.reparent(hostevents::Root, {410, 310}));
    EXPECT_EQ(formPlace(), (PixelPoint{410, 310}));
    // Every pointer event carries the place too.
    feed(ev.motion(5, 5, {420, 320}));
    EXPECT_EQ(formPlace(), (PixelPoint{420, 320}));
    midend.afterEvents();
    EXPECT_TRUE(host.moves.empty()) << "no move is asked for what the host did itself";
}

TEST_F(HostInputTest, QueuedMovesDragExactlyWhileRequestsAreOnTheirWay) {
    feed(ev.press(50, 5, Start));
    // Three moves queued before the window has moved at all, then the release.
    feed(ev.motion(60, 10, Start));
    feed(ev.motion(70, 15, Start));
    // A report of where the window was, arriving between them, loses no move.
    feed(ev.configure(Start, false));
    feed(ev.motion(80, 20, Start));
    feed(ev.release(80, 20, Start));
    midend.afterEvents();
    ASSERT_EQ(host.moves, (std::vector<PixelPoint>{{130, 115}}));

    // The next drag starts while the server still reports the old place.
    feed(ev.press(50, 5, Start));
    feed(ev.configure({130, 115}, false));
    feed(ev.motion(60, 15, {130, 115}));
    midend.afterEvents();
    EXPECT_EQ(host.moves.back(), (PixelPoint{140, 125}));
}

TEST_F(HostInputTest, AReleaseWithALaterMoveQueuedBehindItIsMeasuredWhereItHappened) {
    // Under a manager's synchronous grab the server reports the release at the place
    // of the move queued behind it, 60 px lower, and drops the move. As SDL queues
    // them: each raw event, then SDL's own event made from it.
    feed(ev.press(118, 118, Start));
    feed(EventMaker::sdlButton(SDL_MOUSEBUTTONDOWN, 118, 118));
    feed(ev.release(118, 178, Start));
    feed(EventMaker::sdlButton(SDL_MOUSEBUTTONUP, 118, 178));
    EXPECT_EQ(cellClicks, 1);
    EXPECT_EQ(form.buttonsHeld(), 0);

    // A release after a move is measured at its own place: off the cell, no click.
    feed(ev.press(118, 118, Start));
    feed(ev.motion(118, 178, Start));
    feed(EventMaker::sdlMotion(118, 178));
    feed(ev.release(118, 178, Start));
    EXPECT_EQ(cellClicks, 1);
}

TEST_F(HostInputTest, ACaptureTakenAwayDuringADragEndsIt) {
    struct Case {
        const char* what;
        SDL_Event takenAway;
    } cases[] = {
        {"another client grabs the pointer", ev.crossing(LeaveNotify, NotifyGrab)},
        {"the window loses the focus", EventMaker::windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.captures.clear();
        feed(ev.press(50, 5, Start));
        feed(ev.motion(60, 5, Start));
        feed(c.takenAway);
        EXPECT_FALSE(drag.dragging);
        EXPECT_EQ(form.buttonsHeld(), 0);
        EXPECT_EQ(host.captures, (std::vector<bool>{true, false}));
        midend.afterEvents();
        feed(ev.configure({110, 100}, false));
        const std::size_t requests = host.moves.size();
        feed(ev.motion(90, 5, {110, 100}));
        midend.afterEvents();
        EXPECT_EQ(host.moves.size(), requests) << "no button is held: the window stays";
        feed(ev.configure(Start, false));
    }
}

TEST_F(HostInputTest, TheClickThatFocusesTheWindowCounts) {
    // A click-to-focus manager grabs the press, focuses the window and lets the
    // press through: crossings for its grab, the focus, then the press itself.
    feed(ev.crossing(LeaveNotify, NotifyGrab));
    feed(ev.crossing(EnterNotify, NotifyUngrab));
    feed(EventMaker::windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    clickCell(Start);
    EXPECT_EQ(cellClicks, 1);
}

TEST_F(HostInputTest, EventsOfOtherWindowsAndOtherButtonsAreNotInput) {
    feed(ev.pointer(ButtonPress, 118, 118, Start, Button1, 0, hostevents::OtherWindow));
    feed(ev.pointer(ButtonRelease, 118, 118, Start, Button1, 0, hostevents::OtherWindow));
    feed(ev.press(118, 118, Start, Button4));  // the wheel
    feed(ev.release(118, 118, Start, Button4));
    EXPECT_EQ(cellClicks, 0);
    EXPECT_TRUE(host.captures.empty());
}

TEST_F(HostInputTest, MinimisingIsAskedOnceAndEndsWhenTheWindowComesBack) {
    form.WindowState = rt::WindowState::Minimized;
    midend.afterEvents();
    midend.afterEvents();
    EXPECT_EQ(host.minimises, 1);
    feed(EventMaker::windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_EQ(form.WindowState, rt::WindowState::Minimized);
    feed(EventMaker::windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(form.WindowState, rt::WindowState::Normal);
    host.damaged.clear();
    midend.afterEvents();
    EXPECT_EQ(host.damaged, (std::vector<rt::PixelRect>{{0, 0, 246, 248}})) << "drawn whole again";

    // A manager that never minimises: a press shows the window is still on screen.
    form.WindowState = rt::WindowState::Minimized;
    midend.afterEvents();
    clickCell(Start);
    EXPECT_EQ(form.WindowState, rt::WindowState::Normal);
    form.WindowState = rt::WindowState::Minimized;
    midend.afterEvents();
    EXPECT_EQ(host.minimises, 3);
}

// The desktop's scale doubled while the window was minimised: it takes its new size,
// from where it comes back, when SDL says it is restored or shown.
TEST_F(HostInputTest, AWindowArrangedWhileMinimisedIsReshapedWhenItComesBack) {
    for (const Uint8 back : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
        SCOPED_TRACE(back == SDL_WINDOWEVENT_SHOWN ? "shown" : "restored");
        host.reshapes.clear();
        feed(EventMaker::windowEvent(SDL_WINDOWEVENT_MINIMIZED));
        rt::Desktop desktop;
        desktop.scale = back == SDL_WINDOWEVENT_SHOWN ? 1 : 2;
        midend.arrange(desktop);
        EXPECT_TRUE(host.reshapes.empty()) << "not while minimised";
        feed(EventMaker::windowEvent(back));
        const int px = back == SDL_WINDOWEVENT_SHOWN ? 1 : 2;
        EXPECT_EQ(host.reshapes, (std::vector<rt::PixelRect>{{100, 100, 246 * px, 248 * px}}));
        feed(EventMaker::windowEvent(back));
        EXPECT_EQ(host.reshapes.size(), 1u) << "once";
    }
}

TEST_F(HostInputTest, ThePointerIsCapturedWhileAButtonIsHeldAndReleasedAfter) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
    } cases[] = {
        {"a click", {ev.press(118, 118, Start), ev.release(118, 118, Start)}},
        {"a drag", {ev.press(50, 5, Start), ev.motion(70, 10, Start), ev.release(70, 10, Start)}},
        {"two buttons",
         {ev.press(118, 118, Start), ev.press(118, 118, Start, Button3),
          ev.release(118, 118, Start), ev.release(118, 118, Start, Button3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.captures.clear();
        for (const SDL_Event& e : c.events) feed(e);
        EXPECT_EQ(host.captures, (std::vector<bool>{true, false}));
        midend.afterEvents();
        feed(ev.configure(Start, false));
    }
}

TEST(XEvents, ButtonsAndShiftKeysBecomeTheModelsCodes) {
    EXPECT_EQ(rt::x11::modelButtonOfX(Button1), rt::MouseButton::Left);
    EXPECT_EQ(rt::x11::modelButtonOfX(Button2), rt::MouseButton::Middle);
    EXPECT_EQ(rt::x11::modelButtonOfX(Button3), rt::MouseButton::Right);
    EXPECT_EQ(rt::x11::modelButtonOfX(Button4), 0);
    EXPECT_EQ(rt::x11::modelButtonOfX(8), 0);
    struct Case {
        unsigned state;
        int shift;
    } cases[] = {
        {0, 0},
        {ShiftMask, 1},
        {ControlMask, 2},
        {Mod1Mask, 4},
        {ShiftMask | ControlMask | Mod1Mask, 7},
        {LockMask | Mod2Mask | Button1Mask, 0},  // caps and num lock, a held button
    };
    for (const Case& c : cases) EXPECT_EQ(rt::x11::modelShiftOfX(c.state), c.shift) << c.state;
}

}  // namespace
