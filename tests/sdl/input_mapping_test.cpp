/*
 * Checks the translation of SDL mouse buttons and key modifiers into the model's codes, in which
 * an unsupported button is 0.
 */
#include "runtime/sdl/input_mapping.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "runtime/mouse.h"

namespace {

TEST(InputMapping, ButtonsAndShiftKeysBecomeTheModelsCodes) {
    EXPECT_EQ(rt::sdl::modelButton(SDL_BUTTON_LEFT), rt::MouseButton::Left);
    EXPECT_EQ(rt::sdl::modelButton(SDL_BUTTON_RIGHT), rt::MouseButton::Right);
    EXPECT_EQ(rt::sdl::modelButton(SDL_BUTTON_MIDDLE), rt::MouseButton::Middle);
    EXPECT_EQ(rt::sdl::modelButton(SDL_BUTTON_X1), 0);

    // The codes are bits that add up: shift 1, control 2 and alt 4 make 7. Left and right keys set
    // the same bit.
    struct Case {
        int keymod, shift;
    } cases[] = {
        {KMOD_NONE, 0},
        {KMOD_LSHIFT, 1},
        {KMOD_RSHIFT, 1},
        {KMOD_RCTRL, 2},
        {KMOD_LALT, 4},
        {KMOD_LSHIFT | KMOD_RCTRL | KMOD_RALT, 7},
        {KMOD_NUM | KMOD_CAPS, 0},  // locks are not shift keys
    };
    for (const Case& c : cases) EXPECT_EQ(rt::sdl::modelShift(c.keymod), c.shift) << c.keymod;
}

}  // namespace
