/*
 * Translates SDL's button numbers and modifier bits into the form model's codes; modifiers combine
 * as flags, so left Ctrl with right Shift gives 3, and lock keys add nothing.
 */
#include "runtime/sdl/input_mapping.h"

#include <SDL.h>

#include "runtime/mouse.h"

namespace rt::sdl {

int modelButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return 0;
    }
}

int modelShift(int sdlKeymod) {
    int shift = 0;
    if (sdlKeymod & KMOD_SHIFT) shift |= ShiftKey::Shift;
    if (sdlKeymod & KMOD_CTRL) shift |= ShiftKey::Ctrl;
    if (sdlKeymod & KMOD_ALT) shift |= ShiftKey::Alt;
    return shift;
}

}  // namespace rt::sdl
