// Tests of dragging the window by its surfaces, and of the title strip's buttons.
#include "window_fixture.h"

namespace {

using rt::MouseButton::Left;
using rt::MouseButton::Middle;
using rt::MouseButton::Right;

// The pointer lives on the screen; the host reports it from the window's current place.
class DraggingTest : public WindowFixture {
protected:
    // A still pointer gives a different point once the window has moved, because the result is
    // relative to form.Left and form.Top.
    rt::Point atScreen() const { return {screen.x - form.Left, screen.y - form.Top}; }
    void pressAt(rt::Point inForm, int button = Left, int shift = 0) {
        // Placed so that atScreen() gives back exactly the point asked for.
        screen = {form.Left + inForm.x, form.Top + inForm.y};
        form.mouseDown(button, shift, atScreen());
    }
    void moveBy(float dx, float dy, int shift = 0) {
        // The pointer moves first and is then reported from where the last report left the window.
        // After a press at 2000, a move by 100 reports 2100 and shifts the window by 100; a
        // further 150 then reports 2150, not 2250.
        screen.x += dx;
        screen.y += dy;
        form.mouseMove(shift, atScreen());
    }
    void release(int button = Left) { form.mouseUp(button, 0, atScreen()); }

    rt::Point screen;
};

const rt::Point OnStrip{2000, 120}, OnTitle{500, 120}, OnPlayArea{15 + 3000, 255 + 2000};

TEST_F(DraggingTest, TheWindowFollowsThePointerFromEachSurfaceWithAnyButton) {
    struct Case {
        const char* surface;
        rt::Point at;
        int button, shift;
    } cases[] = {
        {"strip", OnStrip, Left, 0},
        {"title", OnTitle, Left, 0},
        {"play area", OnPlayArea, Left, 0},
        {"strip", OnStrip, Right, 0},
        {"play area", OnPlayArea, Middle, 0},
        {"title", OnTitle, Left, rt::ShiftKey::Ctrl},
        {"strip", OnStrip, Right, rt::ShiftKey::Shift | rt::ShiftKey::Alt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.surface << " button " << c.button);
        // The cases share one window that is never put back, so each measures from its own start.
        const float left = form.Left, top = form.Top;
        pressAt(c.at, c.button, c.shift);
        // The uneven moves add up to 300 and 150. A drag that added the same offset twice would
        // overshoot.
        moveBy(100, 50, c.shift);
        moveBy(150, 40, c.shift);
        moveBy(50, 60, c.shift);
        release(c.button);
        EXPECT_EQ(form.Left, left + 300);
        EXPECT_EQ(form.Top, top + 150);
        // The point pressed is still under the pointer.
        EXPECT_EQ(atScreen().x, c.at.x);
        EXPECT_EQ(atScreen().y, c.at.y);
        moveBy(500, 500);  // after the release nothing follows
        EXPECT_EQ(form.Left, left + 300);
    }
}

TEST_F(DraggingTest, AFastMoveOffTheSurfaceAndOffTheScreenKeepsDragging) {
    pressAt(OnTitle);
    moveBy(-90000, -2000);  // far off the strip and past the screen's corner
    release();
    // The result is not held to the screen: 5000 - 90000 leaves the window at -85000.
    EXPECT_EQ(form.Left, 5000 - 90000);
    EXPECT_EQ(form.Top, 4000 - 2000);
}

TEST_F(DraggingTest, NoDragFromControlsThatTakeThePressThemselves) {
    struct Case {
        const char* what;
        rt::Point at;
    } cases[] = {
        {"title icon", {100, 100}},
        {"close button", {3400, 100}},
        {"minimise button", {3130, 100}},
        {"a cell", {15 + 1000, 255 + 900}},
        {"the frame between cells", {15 + 1450, 255 + 900}},
        {"the player's mark", {15 + 300, 255 + 400}},
        {"the computer's mark", {15 + 3100, 255 + 400}},
        {"the face", {15 + 1700, 255 + 300}},
        {"About", {15 + 3000, 255 + 2750}},
        {"the player's name", {15 + 200, 255 + 800}},
        {"the status line", {15 + 1000, 255 + 3200}},
        {"a score", {15 + 300, 255 + 1300}},
        {"the play area's left border", {5, 255 + 2000}},
        {"the strip's bottom border", {2000, 247}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The right button drags from the strip in the first test, so it would drag here too if
        // the press got through to a surface.
        pressAt(c.at, Right);
        moveBy(300, 150);
        release(Right);
        EXPECT_EQ(form.Left, 5000);
        EXPECT_EQ(form.Top, 4000);
    }
}

TEST_F(DraggingTest, MovingWithoutAPressDoesNothing) {
    // The position is set by hand because pressAt would send the press that this test must do
    // without.
    screen = {form.Left + OnStrip.x, form.Top + OnStrip.y};
    moveBy(300, 150);
    EXPECT_EQ(form.Left, 5000);
}

TEST_F(DraggingTest, WithTwoButtonsHeldReleasingEitherEndsTheDrag) {
    for (int first : {Left, Right}) {
        SCOPED_TRACE(first);
        const float left = form.Left;
        pressAt(OnPlayArea, Left);
        form.mouseDown(Right, 0, atScreen());
        moveBy(300, 0);
        // This release must end the drag although the other button is still down: the window stops
        // at 300 and does not take the further 200.
        form.mouseUp(first, 0, atScreen());
        moveBy(200, 0);
        // Lets go of the remaining button, so that the second round starts with none held.
        form.mouseUp(first == Left ? Right : Left, 0, atScreen());
        EXPECT_EQ(form.Left, left + 300);
    }
}

TEST_F(DraggingTest, TheTitleButtonsMinimiseAndClose) {
    click(w.picCmdMin);
    EXPECT_EQ(form.WindowState, 1);
    EXPECT_FALSE(form.unloaded());
    // The close comes in the middle of a game, after a player's click on a cell, and must still
    // unload the form.
    clickCell(4);
    click(w.picCmdClose);
    EXPECT_TRUE(form.unloaded());
}

}  // namespace
