// SDL's mouse buttons and key modifiers as the model's Button and Shift codes.
#pragma once

namespace rt::sdl {

// SDL_BUTTON_LEFT, _RIGHT, _MIDDLE give 1, 2, 4; other buttons 0 (not passed on).
int modelButton(int sdlButton);

// SDL_Keymod bits: either Shift gives 1, either Ctrl 2, either Alt 4, added together.
int modelShift(int sdlKeymod);

}  // namespace rt::sdl
