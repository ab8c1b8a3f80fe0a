// The midend with a recording host: the start, capture, moves, minimising, what is
// drawn when, and how long the host sleeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/host.h"
#include "runtime/mouse.h"
#include "support/owned_controls.h"
#include "support/recording_host.h"
#include "support/reshaped_by.h"
#include "support/window_drag.h"

namespace {

using rt::PixelPoint;
using rt::PixelRect;
using rt::PointerAt;
using Left = std::integral_constant<int, rt::MouseButton::Left>;

const unsigned char Bytes[] = {1, 2, 3};

using testsupport::RecordingHost;

// A 200 x 100 px form: a strip docked along the top that drags the window, a face that
// a 4 s timer changes, a hidden label with a picture-holding image under it.
class MidendTest : public ::testing::Test {
public:
    static constexpr PixelPoint Start{300, 200};

    MidendTest() {
        form.Width = 200 * 15.0f, form.Height = 100 * 15.0f;
        form.Icon = rt::Picture("icon.ico", Bytes);
        strip.DockTop = true;
        strip.Left = strip.Top = 600;  // docking puts it at the form's top edge
        strip.Width = 10 * 15.0f, strip.Height = 20 * 15.0f;
        drag.bind(form, strip);
        face.Left = 100 * 15.0f, face.Top = 40 * 15.0f;
        face.Width = face.Height = 32 * 15.0f;
        face.Picture = smile;
        hidden.Visible = false;
        hidden.Caption = "later";
        hidden.Font.sizePoints = 9;
        hiddenImage.Visible = false;
        hiddenImage.Picture = frown;
        tick.Interval = 4000;
        tick.OnTimer = [this] { face.Picture = face.Picture == smile ? frown : smile; };
        form.Load = [this] {
            loadedStripWidth = strip.Width;
            tick.Enabled = true;
        };
    }
    void started() {
        auto failed = midend.start(Start);
        ASSERT_FALSE(failed) << failed->what;
    }
    // A pointer event at (x, y) in the window, with the window where it truly is.
    PointerAt at(int x, int y) const {
        const PixelPoint w = midend.truePlace();
        return {{w.x + x, w.y + y}, w};
    }

    rt::ManualClock clock;
    rt::Form form{"form", clock};
    testsupport::OwnedControls owned;
    testsupport::OwnedTimers timers{form.timers()};
    rt::PictureBox& strip = owned.create<rt::PictureBox>(form, "strip");
    rt::Label& hidden = owned.create<rt::Label>(form, "hidden");
    rt::Image& hiddenImage = owned.create<rt::Image>(form, "hiddenImage");
    rt::Image& face = owned.create<rt::Image>(form, "face");
    rt::Timer& tick = timers.create("tick");
    rt::Picture smile{"smile.bmp", Bytes}, frown{"frown.bmp", Bytes};
    RecordingHost host;
    rt::Midend midend{form, host};

    float loadedStripWidth = 0;
    testsupport::WindowDrag drag;
};

TEST_F(MidendTest, StartDocksLoadsChecksEverythingDrawsAllAndThenShows) {
    started();
    EXPECT_EQ(loadedStripWidth, form.Width) << "docked before Load";
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"check icon.ico", "text later 12", "check frown.bmp",
                                        "check smile.bmp", "icon icon.ico", "draw", "show"}));
    EXPECT_EQ(host.damaged, (std::vector<PixelRect>{{0, 0, 200, 100}}));
    EXPECT_EQ(form.Left, Start.x * 15.0f);
    EXPECT_EQ(form.Top, Start.y * 15.0f);
    // The strip is drawn where docking put it.
    const auto& border = std::get<rt::BorderCommand>(host.drawn[3]);
    EXPECT_EQ(border.rect, (PixelRect{0, 0, 200, 20}));
}

TEST_F(MidendTest, ABoxDockedToTheTopFollowsTheFormsWidthWhenItIsDrawn) {
    started();
    form.Width = 150 * 15.0f;
    midend.afterEvents();
    const auto& border = std::get<rt::BorderCommand>(host.drawn[3]);
    EXPECT_EQ(border.rect, (PixelRect{0, 0, 150, 20}));
}

TEST_F(MidendTest, AStartThatFailsShowsNothing) {
    host.failingPicture = "frown.bmp";
    const auto failed = midend.start(Start);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->what, "cannot decode frown.bmp");
    EXPECT_EQ(host.draws, 0);
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "show"), 0);
}

TEST_F(MidendTest, TheCaptureIsTakenWithTheFirstButtonAndReleasedWithTheLast) {
    started();
    const int Right = rt::MouseButton::Right;
    struct Case {
        const char* what;
        std::function<void(MidendTest&)> events;
        std::vector<bool> captures;
    } cases[] = {
        {"a click",
         [](MidendTest& t) {
             t.midend.press(Left(), 0, t.at(150, 50));
             t.midend.release(Left(), 0, t.at(150, 50));
         },
         {true, false}},
        {"a drag",
         [](MidendTest& t) {
             t.midend.press(Left(), 0, t.at(5, 5));
             t.midend.move(0, t.at(15, 10));
             t.midend.release(Left(), 0, t.at(15, 10));
         },
         {true, false}},
        {"two buttons",
         [Right](MidendTest& t) {
             t.midend.press(Left(), 0, t.at(150, 50));
             t.midend.press(Right, 0, t.at(150, 50));
             t.midend.release(Left(), 0, t.at(150, 50));
             t.midend.release(Right, 0, t.at(150, 50));
         },
         {true, false}},
        {"taken away",
         [](MidendTest& t) {
             t.midend.press(Left(), 0, t.at(5, 5));
             t.midend.captureLost();
             t.midend.captureLost();
             t.midend.release(Left(), 0, t.at(5, 5));
         },
         {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.captures.clear();
        c.events(*this);
        EXPECT_EQ(host.captures, c.captures);
        EXPECT_EQ(form.buttonsHeld(), 0);
        EXPECT_FALSE(drag.dragging);
        midend.afterEvents();
    }
}

TEST_F(MidendTest, AModelMoveIsAskedOnceAndTheHostsPlaceIsTakenIn) {
    started();
    midend.press(Left(), 0, at(5, 5));
    midend.move(0, at(25, 15));  // 20 px right, 10 down
    EXPECT_EQ(form.Left, 320 * 15.0f) << "the form shows the request";
    midend.afterEvents();
    midend.afterEvents();
    EXPECT_EQ(host.moves, (std::vector<PixelPoint>{{320, 210}}));
    // The manager clamps it; the drag goes on from the true place.
    midend.placed({310, 200});
    EXPECT_EQ(form.Left, 310 * 15.0f);
    midend.move(0, {{310 + 35, 200 + 15}, PixelPoint{310, 200}});
    midend.afterEvents();
    EXPECT_EQ(host.moves.back(), (PixelPoint{340, 210}));
    midend.release(Left(), 0, at(35, 15));
    // A move the host made itself is not asked for again.
    midend.placed({50, 60});
    midend.afterEvents();
    EXPECT_EQ(host.moves.size(), 2u);
    EXPECT_EQ(midend.truePlace(), (PixelPoint{50, 60}));
}

TEST_F(MidendTest, MinimisingIsAskedOnceAndEndsWhenTheWindowComesBack) {
    started();
    form.WindowState = rt::WindowState::Minimized;
    midend.afterEvents();
    midend.afterEvents();
    EXPECT_EQ(host.minimises, 1);
    midend.minimisedChanged(true);
    midend.minimisedChanged(false);
    EXPECT_EQ(form.WindowState, rt::WindowState::Normal);
    host.damaged.clear();
    midend.afterEvents();
    EXPECT_EQ(host.damaged, (std::vector<PixelRect>{{0, 0, 200, 100}})) << "drawn whole again";
    // Minimised by the host itself: WindowState says so, and nothing more is asked.
    midend.minimisedChanged(true);
    EXPECT_EQ(form.WindowState, rt::WindowState::Minimized);
    midend.afterEvents();
    EXPECT_EQ(host.minimises, 1);
    midend.minimisedChanged(false);
    // A manager that never minimises: the next press shows the window is on screen.
    form.WindowState = rt::WindowState::Minimized;
    midend.afterEvents();
    midend.press(Left(), 0, at(150, 50));
    midend.release(Left(), 0, at(150, 50));
    EXPECT_EQ(form.WindowState, rt::WindowState::Normal);
    form.WindowState = rt::WindowState::Minimized;
    midend.afterEvents();
    EXPECT_EQ(host.minimises, 3);
}

// Rounds of minimising by the form and restoring by the manager: each asks once, a
// desktop change while minimised waits for the window to show, and every latch a round
// sets is down again after its restore.
TEST_F(MidendTest, EveryMinimiseAndRestoreRoundIsLikeTheFirst) {
    started();
    midend.afterEvents();
    const rt::Monitors screen{{0, 0, 1024, 768}, {{0, 0, 1024, 768}}, 0};
    double scale = 1;
    // A change of the desktop's scale, between 1 and 2: a new size each time.
    const auto rescaled = [&] {
        return testsupport::reshapedBy(
            host, [&] { midend.arrange({scale = 3 - scale, 1, screen, std::nullopt}); });
    };
    const auto whole = [&] {
        return std::vector<PixelRect>{{0, 0, midend.windowRect().w, midend.windowRect().h}};
    };
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        form.WindowState = rt::WindowState::Minimized;  // the minimise button's handler
        midend.afterEvents();
        EXPECT_EQ(host.minimises, round);
        midend.minimisedChanged(true);
        const bool changedMeanwhile = round % 2 == 1;
        if (changedMeanwhile) {
            EXPECT_EQ(rescaled(), std::nullopt);
        }
        EXPECT_EQ(testsupport::reshapedBy(host, [&] { midend.minimisedChanged(false); })
                      .has_value(),
                  changedMeanwhile);
        EXPECT_EQ(form.WindowState, rt::WindowState::Normal);
        host.damaged.clear();
        midend.afterEvents();
        EXPECT_EQ(host.damaged, whole()) << "drawn whole again";
        EXPECT_NE(rescaled(), std::nullopt) << "shown, a change is arranged at once";
        midend.afterEvents();
    }
    // Restored and minimised again within one batch of events: asked all the same.
    form.WindowState = rt::WindowState::Minimized;
    midend.afterEvents();
    midend.minimisedChanged(true);
    midend.minimisedChanged(false);
    form.WindowState = rt::WindowState::Minimized;
    midend.afterEvents();
    EXPECT_EQ(host.minimises, 6);
}

// The host reports a place (an earlier move's, the manager's) after a handler asked
// for another and before the answer: what the handler asked for is still asked.
TEST_F(MidendTest, APlaceReportedWhileAMoveIsPendingLeavesTheMoveToBeAsked) {
    started();
    midend.press(Left(), 0, at(5, 5));
    midend.move(0, at(25, 15));  // the handler asks for 320, 210
    midend.placed({300, 200});
    midend.afterEvents();
    EXPECT_EQ(host.moves, (std::vector<PixelPoint>{{320, 210}}));
    EXPECT_EQ(form.Left, 320 * 15.0f);
}

TEST_F(MidendTest, ARestoreOfAWindowThatWasNotMinimisedChangesNothing) {
    started();
    midend.afterEvents();
    const int draws = host.draws;
    EXPECT_EQ(testsupport::reshapedBy(host, [&] { midend.minimisedChanged(false); }),
              std::nullopt);
    midend.afterEvents();
    EXPECT_EQ(host.draws, draws) << "nothing to draw again";
    // Asked to minimise, not yet minimised: a stray restore does not undo the request.
    form.WindowState = rt::WindowState::Minimized;
    midend.minimisedChanged(false);
    EXPECT_EQ(form.WindowState, rt::WindowState::Minimized);
    midend.afterEvents();
    EXPECT_EQ(host.minimises, 1);
}

// A manager that never minimises, and the game's own code that puts the form back to
// normal: the next minimise is asked again.
TEST_F(MidendTest, TheModelMinimisingTwiceIsAskedTwice) {
    started();
    form.WindowState = rt::WindowState::Minimized;
    midend.afterEvents();
    form.WindowState = rt::WindowState::Normal;
    midend.afterEvents();
    form.WindowState = rt::WindowState::Minimized;
    midend.afterEvents();
    EXPECT_EQ(host.minimises, 2);
}

TEST_F(MidendTest, ATimersTickIsDrawnAtOnceWithinAFrameOfTheLastDrawing) {
    midend.setFrameInterval(16);
    started();
    strip.MouseMove = [this](int, int, float, float) { face.Left = 110 * 15.0f; };
    clock.set(3995);
    midend.move(0, at(6, 5));
    midend.afterEvents();
    const int drawn = host.draws;
    clock.set(4000);  // the face's tick, 5 ms after that drawing
    midend.afterEvents();
    EXPECT_EQ(host.draws, drawn + 1);
}

TEST_F(MidendTest, ATimersTickIsDrawnAtOnceAndOnlyWhereItChangedWhat) {
    started();
    EXPECT_EQ(midend.afterEvents(), 4000.0) << "asleep until the face's tick";
    const int before = host.draws;
    clock.set(1000);
    EXPECT_EQ(midend.afterEvents(), 3000.0);
    EXPECT_EQ(host.draws, before) << "nothing changed, nothing drawn";
    clock.set(4000);
    midend.afterEvents();
    EXPECT_EQ(host.draws, before + 1);
    EXPECT_EQ(host.damaged, (std::vector<PixelRect>{{100, 40, 32, 32}}));
}

TEST_F(MidendTest, BurstsOfPointerMovesAreDrawnAtMostOncePerFrame) {
    midend.setFrameInterval(16);
    started();
    strip.MouseMove = [this](int, int, float, float) { face.Left = 110 * 15.0f; };
    midend.press(Left(), 0, at(5, 5));
    clock.set(5);
    midend.move(0, at(6, 5));
    const int before = host.draws;
    const auto sleep = midend.afterEvents();
    EXPECT_EQ(host.draws, before) << "the frame is not over";
    EXPECT_EQ(sleep, 11.0) << "woken when it is";
    clock.set(16);
    midend.afterEvents();
    EXPECT_EQ(host.draws, before + 1);
}

TEST_F(MidendTest, CloseEndsTheFormAndNothingMoreHappens) {
    started();
    midend.closeRequested();
    EXPECT_TRUE(midend.ended());
    const int before = host.draws;
    clock.set(8000);
    EXPECT_FALSE(midend.afterEvents());
    EXPECT_EQ(host.draws, before);
    midend.press(Left(), 0, at(5, 5));
    EXPECT_TRUE(host.captures.empty());
}

}  // namespace

namespace {

class ScaledMidendTest : public MidendTest {
protected:
    // A desktop that tells no monitors: the scale alone, unbounded, the place kept.
    static rt::Desktop desktopAt(double scale) {
        rt::Desktop d;
        d.scale = scale;
        return d;
    }
};

TEST_F(ScaledMidendTest, AtAnotherScaleTheWindowIsResizedDrawnWholeAndDragsExactly) {
    started();
    midend.arrange(desktopAt(2));
    EXPECT_EQ(midend.windowRect(), (PixelRect{0, 0, 400, 200}));
    EXPECT_EQ(form.Left, 300 * 7.5f) << "the same place on the screen";
    midend.afterEvents();
    EXPECT_EQ(host.damaged.back(), (PixelRect{0, 0, 400, 200}));
    // The strip is 40 px tall now; a drag by it moves the window as far as the pointer.
    midend.press(Left(), 0, at(5, 30));
    midend.move(0, at(105, 80));
    midend.afterEvents();
    EXPECT_EQ(host.moves, (std::vector<PixelPoint>{{400, 250}}));
    midend.placed({400, 250});
    midend.release(Left(), 0, at(5, 30));
    // The same scale again changes nothing.
    const int draws = host.draws;
    midend.arrange(desktopAt(2));
    midend.afterEvents();
    EXPECT_EQ(host.draws, draws);
}

}  // namespace

namespace {

// A window manager that moves windows for programs: the drag is handed to it.
class ManagerMoveTest : public MidendTest {
public:
    ManagerMoveTest() { host.managerMoves = true; }
};

TEST_F(ManagerMoveTest, TheFirstMoveOfADragHandsItToTheManagerAndEndsThePress) {
    started();
    midend.press(Left(), 0, at(5, 5));
    midend.move(0, at(25, 15));  // the handler asks for 20 px right, 10 down
    midend.afterEvents();
    // The pointer's place that goes with the window where it is: the press's.
    using HandOver = RecordingHost::HandOver;
    EXPECT_EQ(host.handOvers, (std::vector<HandOver>{{{305, 205}, rt::MouseButton::Left}}));
    EXPECT_TRUE(host.moves.empty()) << "the manager moves it, not the game";
    EXPECT_FALSE(drag.dragging) << "the press ended on the strip";
    EXPECT_EQ(midend.buttonsHeld(), 0);
    EXPECT_EQ(host.captures, (std::vector<bool>{true, false}));
    EXPECT_EQ(form.Left, 300 * 15.0f) << "where the window is until the manager says";
    // The manager's moves come back as places; the form follows them.
    midend.placed({340, 230});
    EXPECT_EQ(form.Left, 340 * 15.0f);
    EXPECT_EQ(form.Top, 230 * 15.0f);
    // The pointer's release went to the manager; a later stray one changes nothing.
    midend.release(Left(), 0, at(5, 5));
    midend.afterEvents();
    EXPECT_TRUE(host.moves.empty());
    EXPECT_EQ(host.handOvers.size(), 1u);
}

TEST_F(ManagerMoveTest, AManagerThatDoesNotMoveLeavesTheWindowWhereItIsAndTheNextDragWorks) {
    started();
    midend.press(Left(), 0, at(5, 5));
    midend.move(0, at(25, 15));
    midend.afterEvents();
    midend.afterEvents();
    EXPECT_EQ(midend.truePlace(), (PixelPoint{300, 200}));
    EXPECT_EQ(form.Left, 300 * 15.0f);
    // The next drag is handed over again, from its own press.
    midend.press(Left(), 0, at(8, 6));
    midend.move(0, at(9, 9));
    midend.afterEvents();
    ASSERT_EQ(host.handOvers.size(), 2u);
    EXPECT_EQ(host.handOvers[1].anchor, (PixelPoint{308, 206}));
}

TEST_F(MidendTest, WithoutSuchAManagerTheGameMovesTheWindowItself) {
    started();
    midend.press(Left(), 0, at(5, 5));
    midend.move(0, at(25, 15));
    midend.afterEvents();
    EXPECT_EQ(host.moves, (std::vector<PixelPoint>{{320, 210}}));
    EXPECT_TRUE(drag.dragging);
}

// A move asked for with no button held (a handler's own, after the press) is the
// game's to make.
TEST_F(ManagerMoveTest, AMoveWithNoButtonHeldIsMadeByTheGame) {
    started();
    form.Left = 100 * 15.0f;
    midend.afterEvents();
    EXPECT_TRUE(host.handOvers.empty());
    EXPECT_EQ(host.moves, (std::vector<PixelPoint>{{100, 200}}));
}

}  // namespace

namespace {

// Two moves read in one go, one pixel aside and back: the window stays where it is.
TEST_F(MidendTest, APointerThatTremblesAndReturnsInOneBatchLeavesTheWindowWhereItIs) {
    started();
    midend.press(Left(), 0, at(5, 5));
    midend.move(0, at(6, 5));
    midend.move(0, at(5, 5));  // the window has not moved yet: the same place
    midend.afterEvents();
    EXPECT_TRUE(host.moves.empty());
    EXPECT_EQ(form.Left, 300 * 15.0f);
    // One batch of many moves still lands where the last one says.
    for (int x = 10; x <= 50; x += 10) midend.move(0, at(5 + x, 5));
    midend.afterEvents();
    EXPECT_EQ(host.moves, (std::vector<PixelPoint>{{350, 200}}));
}

}  // namespace
