// The Win32 host's input fed with synthetic messages, as the window procedure gives them.
#include "runtime/win32/host_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "runtime/clock.h"
#include "runtime/form.h"
#include "runtime/mouse.h"
#include "support/owned_controls.h"
#include "support/recording_host.h"

namespace {

// The capture as the midend asked for it.
struct Captures {
    const std::vector<bool>& asked;
    int taken() const { return static_cast<int>(std::count(asked.begin(), asked.end(), true)); }
    int released() const { return static_cast<int>(std::count(asked.begin(), asked.end(), false)); }
    bool held() const { return !asked.empty() && asked.back(); }
};

struct MouseCall {
    char what;  // 'd', 'm', 'u'
    int button, shift;
    float x, y;
};

// A 100 x 100 px form at screen (200, 100) with one 40 x 20 px strip at (10, 10) that
// drags the form the way the game's title strip does.
class TranslatorTest : public ::testing::Test {
protected:
    TranslatorTest() : form("form", clock), strip(owned.create<rt::PictureBox>(form, "strip")) {
        form.Width = form.Height = 100 * 15.0f;
        form.Left = 200 * 15.0f, form.Top = 100 * 15.0f;
        strip.Left = strip.Top = 10 * 15.0f;
        strip.Width = 40 * 15.0f, strip.Height = 20 * 15.0f;
        strip.MouseDown = [this](int b, int s, float x, float y) {
            calls.push_back({'d', b, s, x, y});
            dragging = true, dragX = x, dragY = y;
        };
        strip.MouseMove = [this](int b, int s, float x, float y) {
            calls.push_back({'m', b, s, x, y});
            if (!dragging) return;
            form.Left += x - dragX;
            form.Top += y - dragY;
        };
        strip.MouseUp = [this](int b, int s, float x, float y) {
            calls.push_back({'u', b, s, x, y});
            dragging = false;
        };
        // The system puts a reshaped window `shiftX` pixels right of where it was asked
        // to go, and the backend tells the midend so.
        host.onReshape = [this](const rt::PixelRect& r) { midend.placed({r.x + shiftX, r.y}); };
        EXPECT_FALSE(midend.start({200, 100}));
        calls.clear();
    }

    bool send(UINT message, int screenX, int screenY, WPARAM wParam = 0) {
        return input.handle({message, wParam, 0, POINT{screenX, screenY}, alt, iconic}).answered;
    }
    // WM_DPICHANGED as the system sends it, with its suggested window rectangle.
    bool changeDpi(int dpi, RECT suggested) {
        return input
            .handle({WM_DPICHANGED,
                     MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested),
                     {},
                     alt,
                     iconic})
            .answered;
    }
    void reportPlace(int x, int y, UINT flags = 0) {
        WINDOWPOS place{};
        place.x = x, place.y = y, place.flags = flags | SWP_NOSIZE;
        input.handle({WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&place), {}, alt, iconic});
    }
    float leftPx() const { return form.Left / 15; }
    float topPx() const { return form.Top / 15; }

    rt::ManualClock clock;
    rt::Form form;
    testsupport::OwnedControls owned;
    rt::PictureBox& strip;
    testsupport::RecordingHost host;
    rt::Midend midend{form, host};
    int shiftX = 0;
    rt::win32::HostInput input{midend};
    Captures capture{host.captures};
    bool alt = false, iconic = false;
    std::vector<MouseCall> calls;
    bool dragging = false;
    float dragX = 0, dragY = 0;
};

TEST_F(TranslatorTest, PressMoveReleaseAreMeasuredFromTheMessagesScreenPosition) {
    send(WM_LBUTTONDOWN, 215, 112, MK_LBUTTON);
    EXPECT_EQ(capture.taken(), 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].button, rt::MouseButton::Left);
    EXPECT_FLOAT_EQ(calls[0].x, 5 * 15);  // (215 - 200) - 10 px from the strip's corner
    EXPECT_FLOAT_EQ(calls[0].y, 2 * 15);

    // Outside the strip the moves and the release still go to it.
    send(WM_MOUSEMOVE, 215, 112, MK_LBUTTON);
    send(WM_LBUTTONUP, 215, 112);
    EXPECT_EQ(capture.released(), 1);
    EXPECT_FALSE(capture.held());
    EXPECT_EQ(form.buttonsHeld(), 0);
    EXPECT_EQ(calls.back().what, 'u');
}

TEST_F(TranslatorTest, ABurstOfQueuedMovesTakesTheWindowExactlyAsFarAsThePointer) {
    send(WM_LBUTTONDOWN, 215, 112, MK_LBUTTON);
    // No place reported back in between, as when the moves were queued before the
    // window moved: each is still measured at its own screen position.
    for (int i = 1; i <= 50; ++i) send(WM_MOUSEMOVE, 215 + 3 * i, 112 + 2 * i, MK_LBUTTON);
    EXPECT_FLOAT_EQ(leftPx(), 350);
    EXPECT_FLOAT_EQ(topPx(), 200);
    send(WM_LBUTTONUP, 365, 212);
    EXPECT_FLOAT_EQ(leftPx(), 350);
}

TEST_F(TranslatorTest, ThePlaceTheSystemReportsIsTheOneLaterMovesAreMeasuredFrom) {
    send(WM_LBUTTONDOWN, 215, 112, MK_LBUTTON);
    send(WM_MOUSEMOVE, 225, 112, MK_LBUTTON);
    ASSERT_FLOAT_EQ(leftPx(), 210);
    // The move is asked for at the end of the pass; a window manager clamps it, and
    // the window stays at 205.
    midend.afterEvents();
    ASSERT_EQ(host.moves, (std::vector<rt::PixelPoint>{{210, 100}}));
    reportPlace(205, 100);
    EXPECT_FLOAT_EQ(leftPx(), 205);
    send(WM_MOUSEMOVE, 230, 112, MK_LBUTTON);
    EXPECT_FLOAT_EQ(leftPx(), 215);  // the pressed point under the pointer again
}

TEST_F(TranslatorTest, PlacesThatAreNotMovesAreNotTaken) {
    reportPlace(300, 300, SWP_NOMOVE);
    EXPECT_FLOAT_EQ(leftPx(), 200);
    iconic = true;
    reportPlace(-32000, -32000);
    EXPECT_FLOAT_EQ(leftPx(), 200);
    EXPECT_FLOAT_EQ(topPx(), 100);
}

TEST_F(TranslatorTest, ALostCaptureReleasesThePressOnThePressedControlOnce) {
    send(WM_LBUTTONDOWN, 215, 112, MK_LBUTTON);
    send(WM_MOUSEMOVE, 400, 300, MK_LBUTTON);
    const float left = form.Left;
    send(WM_CAPTURECHANGED, 0, 0);
    EXPECT_EQ(capture.released(), 1);
    EXPECT_EQ(form.buttonsHeld(), 0);
    ASSERT_EQ(calls.back().what, 'u');
    EXPECT_FALSE(dragging);
    // Later moves with no button held no longer drag.
    send(WM_MOUSEMOVE, 500, 400);
    EXPECT_EQ(form.Left, left);
    // Losing a capture we no longer need changes nothing.
    const std::size_t seen = calls.size();
    send(WM_CAPTURECHANGED, 0, 0);
    EXPECT_EQ(calls.size(), seen);
}

TEST_F(TranslatorTest, TheCaptureIsTakenOnceForSeveralButtonsAndReleasedWithTheLast) {
    send(WM_LBUTTONDOWN, 215, 112, MK_LBUTTON);
    send(WM_RBUTTONDOWN, 215, 112, MK_LBUTTON | MK_RBUTTON);
    EXPECT_EQ(capture.taken(), 1);
    send(WM_LBUTTONUP, 215, 112, MK_RBUTTON);
    EXPECT_TRUE(capture.held());
    send(WM_RBUTTONUP, 215, 112);
    EXPECT_FALSE(capture.held());
}

TEST_F(TranslatorTest, ThePointerIsCapturedWhileAButtonIsHeldAndReleasedAfter) {
    struct Case {
        const char* what;
        std::vector<std::pair<UINT, POINT>> messages;
    } cases[] = {
        {"a click", {{WM_LBUTTONDOWN, {250, 150}}, {WM_LBUTTONUP, {250, 150}}}},
        {"a drag",
         {{WM_LBUTTONDOWN, {215, 112}}, {WM_MOUSEMOVE, {240, 130}}, {WM_LBUTTONUP, {240, 130}}}},
        {"two buttons",
         {{WM_LBUTTONDOWN, {250, 150}},
          {WM_RBUTTONDOWN, {250, 150}},
          {WM_LBUTTONUP, {250, 150}},
          {WM_RBUTTONUP, {250, 150}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.captures.clear();
        for (auto [message, at] : c.messages) send(message, at.x, at.y);
        EXPECT_EQ(host.captures, (std::vector<bool>{true, false}));
        midend.afterEvents();
        reportPlace(200, 100);
    }
}

TEST_F(TranslatorTest, ButtonsAndShiftKeysMapToTheModels) {
    struct Case {
        UINT down;
        WPARAM keys;
        bool alt;
        int button, shift;
    } cases[] = {
        {WM_LBUTTONDOWN, 0, false, rt::MouseButton::Left, 0},
        {WM_RBUTTONDOWN, MK_SHIFT, false, rt::MouseButton::Right, rt::ShiftKey::Shift},
        {WM_MBUTTONDOWN, MK_CONTROL, true, rt::MouseButton::Middle,
         rt::ShiftKey::Ctrl | rt::ShiftKey::Alt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        calls.clear();
        alt = c.alt;
        send(c.down, 215, 112, c.keys);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].button, c.button);
        EXPECT_EQ(calls[0].shift, c.shift);
        send(c.down + 1, 215, 112);  // the matching WM_xBUTTONUP
    }
}

TEST_F(TranslatorTest, MinimisingAndRestoringShowInWindowState) {
    input.handle({WM_SIZE, SIZE_MINIMIZED});
    EXPECT_EQ(form.WindowState, rt::WindowState::Minimized);
    input.handle({WM_SIZE, SIZE_RESTORED});
    EXPECT_EQ(form.WindowState, rt::WindowState::Normal);
}

TEST_F(TranslatorTest, AtANewDpiTheWindowTakesTheScaledSizeWhereTheSystemPutsIt) {
    // The system suggests 150,80 at a size its own rounding made, and puts the window
    // 10 px further right.
    shiftX = 10;
    EXPECT_TRUE(changeDpi(192, {150, 80, 349, 281}));
    EXPECT_EQ(host.reshapes, (std::vector<rt::PixelRect>{{150, 80, 200, 200}}));
    EXPECT_FLOAT_EQ(form.Left, 160 * 7.5f) << "the true place, in twips at the new scale";
    EXPECT_FLOAT_EQ(form.Top, 80 * 7.5f);
    midend.afterEvents();
    EXPECT_EQ(host.damaged, (std::vector<rt::PixelRect>{{0, 0, 200, 200}}));
    EXPECT_TRUE(host.moves.empty());

    // The strip is at 20,20 of the window now: a drag by it goes as far as the pointer.
    send(WM_LBUTTONDOWN, 160 + 30, 80 + 24, MK_LBUTTON);
    send(WM_MOUSEMOVE, 160 + 30 + 40, 80 + 24 - 20, MK_LBUTTON);
    send(WM_LBUTTONUP, 160 + 30 + 40, 80 + 24 - 20);
    midend.afterEvents();
    EXPECT_EQ(host.moves, (std::vector<rt::PixelPoint>{{200, 60}}));

    // Back at 96 dpi, at 96 dpi's size.
    shiftX = 0;
    changeDpi(96, {300, 200, 400, 300});
    EXPECT_EQ(host.reshapes.back(), (rt::PixelRect{300, 200, 100, 100}));
    EXPECT_FLOAT_EQ(leftPx(), 300);
}

TEST_F(TranslatorTest, AMinimisedWindowTakesTheNewSizeWhenItIsRestoredWhereItComesBack) {
    input.handle({WM_SIZE, SIZE_MINIMIZED});
    iconic = true;
    changeDpi(144, {-32000, -32000, -31850, -31850});
    EXPECT_TRUE(host.reshapes.empty());
    EXPECT_FLOAT_EQ(form.Left, 200 * 10.0f) << "still at 200,100, in twips at the new scale";
    EXPECT_FLOAT_EQ(form.Top, 100 * 10.0f);

    // Back where the system restores it, at the size it had.
    iconic = false;
    reportPlace(210, 120);
    input.handle({WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 100)});
    EXPECT_EQ(host.reshapes, (std::vector<rt::PixelRect>{{210, 120, 150, 150}}));
    input.handle({WM_SIZE, SIZE_RESTORED, MAKELPARAM(150, 150)});
    EXPECT_EQ(host.reshapes.size(), 1u) << "once";
}

// The backend has the midend answer soon after a message that told it something, when
// the message came through a modal loop of the system's: a message said to tell it
// nothing is never answered until the next timer, and one said to tell it something
// when it does not would wake the game in every pass of such a loop (a menu sends
// WM_ENTERIDLE whenever it waits).
TEST_F(TranslatorTest, WhatTellsTheMidendSomethingIsSaidSo) {
    WINDOWPOS notMoved{};
    notMoved.flags = SWP_NOMOVE | SWP_NOSIZE;
    struct Case {
        const char* what;
        rt::win32::Message message;
        bool told, answered;
    } cases[] = {
        {"a move", {WM_MOUSEMOVE, 0, 0, {215, 112}}, true, false},
        {"a press", {WM_LBUTTONDOWN, MK_LBUTTON, 0, {215, 112}}, true, false},
        {"a minimise", {WM_SIZE, SIZE_MINIMIZED}, true, false},
        {"the system's colours", {WM_SYSCOLORCHANGE}, true, false},
        {"a setting", {WM_SETTINGCHANGE}, true, false},
        {"a menu waiting", {WM_ENTERIDLE, MSGF_MENU}, false, false},
        {"a hit test", {WM_NCHITTEST, 0, 0, {215, 112}}, false, false},
        {"a change of z-order only",
         {WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&notMoved)},
         false,
         false},
        {"the system's close", {WM_CLOSE}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const rt::win32::Handled handled = input.handle(c.message);
        EXPECT_EQ(handled.midendTold, c.told);
        EXPECT_EQ(handled.answered, c.answered);
    }
}

TEST_F(TranslatorTest, NewSystemColoursOrSettingsDrawTheWholeWindowAgain) {
    for (UINT message : {WM_SYSCOLORCHANGE, WM_SETTINGCHANGE}) {
        SCOPED_TRACE(message);
        midend.afterEvents();
        host.draws = 0;
        midend.afterEvents();
        ASSERT_EQ(host.draws, 0) << "nothing changed";
        input.handle({message});
        midend.afterEvents();
        EXPECT_EQ(host.draws, 1);
        EXPECT_EQ(host.damaged, (std::vector<rt::PixelRect>{{0, 0, 100, 100}}));
    }
}

TEST_F(TranslatorTest, CloseUnloadsTheForm) {
    EXPECT_TRUE(send(WM_CLOSE, 0, 0));
    EXPECT_TRUE(form.unloaded());
}

}  // namespace
