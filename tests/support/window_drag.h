// A control that drags its form by the pointer's displacement, as the game's title
// strip does.
#pragma once

#include "runtime/controls.h"
#include "runtime/form.h"

namespace testsupport {

struct WindowDrag {
    bool dragging = false;
    float fromX = 0, fromY = 0;

    void bind(rt::Form& form, rt::Control& handle) {
        handle.MouseDown = [this](int, int, float x, float y) {
            dragging = true, fromX = x, fromY = y;
        };
        handle.MouseMove = [this, &form](int, int, float x, float y) {
            if (!dragging) return;
            form.Left += x - fromX;
            form.Top += y - fromY;
        };
        handle.MouseUp = [this](int, int, float, float) { dragging = false; };
    }
};

}  // namespace testsupport
