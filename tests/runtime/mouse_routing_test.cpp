// Tests of where the mouse goes: stacking, hidden and disabled controls, borders, capture, Click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/form.h"
#include "runtime/mouse.h"
#include "support/owned_controls.h"

namespace {

using rt::MouseButton::Left;
using rt::MouseButton::Middle;
using rt::MouseButton::Right;

// A form with one bordered box holding overlapping controls, listed from the top down:
//   ghost  (hidden, over `top`)   top (label)   under (image, overlaps top)   off (disabled label)
// The box's inner area starts 15 twips inside its corner at (1000, 300).
class MouseRoutingTest : public ::testing::Test {
protected:
    MouseRoutingTest() : form("form", clock) {
        form.Width = 4000;
        form.Height = 4000;
        place(box, 1000, 300, 2000, 2000);
        place(ghost, 100, 100, 500, 500);
        ghost.Visible = false;
        place(top, 100, 100, 500, 500);
        place(under, 300, 300, 500, 500);
        place(off, 1000, 1000, 500, 500);
        off.Enabled = false;
        for (rt::Control* c : std::vector<rt::Control*>{&box, &ghost, &top, &under, &off}) {
            record(*c);
        }
    }
    template <class T>
    void place(T& c, float l, float t, float w, float h) {
        c.Left = l, c.Top = t, c.Width = w, c.Height = h;
    }
    void record(rt::Control& c) {
        auto event = [this, &c](const char* what) {
            return [this, &c, what](int b, int, float x, float y) {
                log.push_back(c.name() + " " + what + " " + std::to_string(b) + " " +
                              std::to_string(int(x)) + "," + std::to_string(int(y)));
            };
        };
        c.MouseDown = event("down");
        c.MouseMove = event("move");
        c.MouseUp = event("up");
        c.Click = [this, &c] { log.push_back(c.name() + " click"); };
    }
    // Form twips of a point given inside the box's inner area.
    static rt::Point inBox(float x, float y) { return {1015 + x, 315 + y}; }
    std::string pressAt(rt::Point p) {
        log.clear();
        form.mouseDown(Left, 0, p);
        form.mouseUp(Left, 0, p);
        return log.empty() ? "" : log.front().substr(0, log.front().find(' '));
    }

    rt::ManualClock clock;
    rt::Form form;
    testsupport::OwnedControls owned;
    rt::PictureBox& box = owned.create<rt::PictureBox>(form, "box");
    rt::Image& ghost = owned.create<rt::Image>(box, "ghost");
    rt::Label& top = owned.create<rt::Label>(box, "top");
    rt::Image& under = owned.create<rt::Image>(box, "under");
    rt::Label& off = owned.create<rt::Label>(box, "off");
    std::vector<std::string> log;
};

TEST_F(MouseRoutingTest, APressGoesToTheTopmostShownEnabledControl) {
    struct Case {
        rt::Point at;
        const char* receiver;
    } cases[] = {
        {inBox(150, 150), "top"},    // under the hidden ghost
        {inBox(450, 450), "top"},    // where top and under overlap
        {inBox(599, 599), "top"},    // top's last twip
        {inBox(600, 600), "under"},  // just past top's right and bottom edge
        {inBox(1200, 1200), "box"},  // on the disabled label: what lies beneath
        {inBox(1900, 50), "box"},    // bare box
        {{1005, 1000}, ""},          // the box's own border reaches no control
        {{1000, 300}, ""},           // its outer corner
        {{2999, 2299}, ""},          // its last twip, on the border
        {inBox(0, 0), "box"},        // the first twip of its inner area
        {{500, 500}, ""},            // the form itself, no control
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(pressAt(c.at), c.receiver);
    }
}

TEST_F(MouseRoutingTest, AHiddenOrDisabledBoxHidesItsControlsFromTheMouse) {
    box.Enabled = false;
    EXPECT_EQ(pressAt(inBox(150, 150)), "");
    box.Enabled = true;
    box.Visible = false;
    EXPECT_EQ(pressAt(inBox(150, 150)), "");
}

TEST_F(MouseRoutingTest, ControlsAreClippedToTheirBox) {
    under.Left = 1800;  // reaches past the box's inner right edge at 1970
    EXPECT_EQ(pressAt(inBox(1900, 400)), "under");
    EXPECT_EQ(pressAt(inBox(1969, 400)), "under");
    EXPECT_EQ(pressAt(inBox(1975, 400)), "");  // on the box's border
}

TEST_F(MouseRoutingTest, ABorderPressCapturesNothingUntilItsRelease) {
    form.mouseDown(Left, 0, {1005, 1000});
    form.mouseMove(0, inBox(150, 150));
    form.mouseUp(Left, 0, inBox(150, 150));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(form.buttonsHeld(), 0);
}

TEST(NestedBoxRouting, AnInnerBoxsBorderDoesNotFallToTheOuterBox) {
    rt::ManualClock clock;
    rt::Form form("form", clock);
    testsupport::OwnedControls owned;
    form.Width = form.Height = 3000;
    auto& outer = owned.create<rt::PictureBox>(form, "outer");
    auto& inner = owned.create<rt::PictureBox>(outer, "inner");
    outer.Width = outer.Height = 2000;
    inner.Left = inner.Top = 500;
    inner.Width = inner.Height = 500;
    auto name = [&](rt::Point p) {
        const rt::Control* c = form.controlAt(p);
        return c ? c->name() : std::string();
    };
    EXPECT_EQ(name({15 + 505, 15 + 700}), "");  // the inner box's left border
    EXPECT_EQ(name({15 + 700, 15 + 700}), "inner");
    EXPECT_EQ(name({15 + 100, 15 + 100}), "outer");
}

TEST_F(MouseRoutingTest, ThePressedControlKeepsTheMouseOutsideItselfInItsOwnCoordinates) {
    form.mouseDown(Left, 0, inBox(200, 250));
    form.mouseMove(0, {3900, 10});       // far outside, over the form
    form.mouseMove(0, inBox(400, 400));  // over `under`
    form.mouseUp(Left, 0, {0, 0});
    form.mouseMove(0, inBox(400, 400));  // no button: goes to the control under the pointer
    EXPECT_EQ(log, (std::vector<std::string>{
                       "top down 1 100,150",
                       "top move 1 2785,-405",
                       "top move 1 300,300",
                       "top up 1 -1115,-415",
                       "top move 0 300,300",
                   }));
}

TEST_F(MouseRoutingTest, CaptureLastsUntilTheLastButtonIsReleased) {
    form.mouseDown(Right, 0, inBox(200, 200));
    form.mouseDown(Left, 0, inBox(700, 700));  // second button: still the captured control
    form.mouseUp(Right, 0, inBox(700, 700));
    form.mouseMove(0, inBox(700, 700));
    form.mouseUp(Left, 0, inBox(700, 700));
    form.mouseMove(0, inBox(700, 700));
    EXPECT_EQ(log, (std::vector<std::string>{
                       "top down 2 100,100",
                       "top down 1 600,600",
                       "top up 2 600,600",
                       "top move 1 600,600",
                       "top up 1 600,600",
                       "under move 0 400,400",
                   }));
}

TEST_F(MouseRoutingTest, ClickNeedsALeftPressAndReleaseOnTheSameControl) {
    auto clicks = [this] {
        int n = 0;
        for (const auto& line : log) n += line.ends_with("click");
        return n;
    };
    form.mouseDown(Left, 0, inBox(150, 150));
    form.mouseUp(Left, 0, inBox(160, 160));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(log.back(), "top click");  // after the release

    log.clear();  // released over another control
    form.mouseDown(Left, 0, inBox(150, 150));
    form.mouseUp(Left, 0, inBox(700, 700));
    EXPECT_EQ(clicks(), 0);

    log.clear();  // pressed elsewhere, released here
    form.mouseDown(Left, 0, inBox(700, 700));
    form.mouseUp(Left, 0, inBox(150, 150));
    EXPECT_EQ(clicks(), 0);

    log.clear();  // the right button
    form.mouseDown(Right, 0, inBox(150, 150));
    form.mouseUp(Right, 0, inBox(150, 150));
    EXPECT_EQ(clicks(), 0);

    log.clear();  // left over a control, then out and back before release
    form.mouseDown(Left, 0, inBox(150, 150));
    form.mouseMove(0, {3900, 3900});
    form.mouseUp(Left, 0, inBox(150, 150));
    EXPECT_EQ(clicks(), 1);

    log.clear();  // disabled between press and release
    form.mouseDown(Left, 0, inBox(150, 150));
    top.Enabled = false;
    form.mouseUp(Left, 0, inBox(150, 150));
    EXPECT_EQ(clicks(), 0);
}

TEST_F(MouseRoutingTest, ACancelledPressIsReleasedOnThePressedControl) {
    form.mouseDown(Left, 0, inBox(150, 150));
    form.mouseDown(Middle, 0, inBox(150, 150));
    log.clear();
    form.cancelPress(0, inBox(300, 300));
    EXPECT_EQ(log, (std::vector<std::string>{"top up 1 200,200", "top up 4 200,200"}));
    EXPECT_EQ(form.buttonsHeld(), 0);
    EXPECT_EQ(form.pressedControl(), nullptr);
    form.mouseUp(Left, 0, inBox(150, 150));  // the host's late release changes nothing
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(MouseRoutingTest, AfterUnloadNothingIsDelivered) {
    top.Click = [this] { form.Unload(); };
    form.mouseDown(Left, 0, inBox(150, 150));
    form.mouseUp(Left, 0, inBox(150, 150));
    log.clear();
    form.mouseDown(Left, 0, inBox(150, 150));
    form.mouseMove(0, inBox(150, 150));
    EXPECT_TRUE(log.empty());
}

}  // namespace
