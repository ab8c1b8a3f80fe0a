// Asking the window manager to move the window as the pointer goes, as programs that
// draw their own title bar do (the EWMH `_NET_WM_MOVERESIZE` request).
#pragma once

#include "runtime/pixel_geometry.h"

namespace rt::x11 {

// Whether a running window manager (a `Display*`'s) says it moves windows for
// programs. A manager that has gone, leaving its list on the root, does not.
bool managerMovesWindows(void* display);

// Asks the manager to move `window` from here on as the pointer goes from `anchor`
// (on the screen) while X button `xButton` is held. The pointer must not be grabbed.
void askManagerToMove(void* display, unsigned long window, PixelPoint anchor, int xButton);

// The button of the model (MouseButton) as X numbers it.
int xButtonOfModel(int button);

}  // namespace rt::x11
