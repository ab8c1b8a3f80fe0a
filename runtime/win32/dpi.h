// The DPI a window is drawn at, on every Windows the program starts on.
#pragma once

#include <windows.h>

namespace rt::win32 {

// GetDpiForWindow, in user32 from Windows 10 1607 on.
using DpiForWindowFunction = UINT(WINAPI*)(HWND);

// user32's GetDpiForWindow, looked up at run time so that the program still starts on
// a system without it; null there.
DpiForWindowFunction dpiForWindowFunction();

// The DPI `window` is drawn at: `dpiForWindow`'s answer (for a per-monitor aware
// program, the DPI of the monitor the window is on) where there is that function, else
// the window's device context's LOGPIXELSX (the system's DPI); 96 where neither says.
UINT windowDpi(HWND window, DpiForWindowFunction dpiForWindow = dpiForWindowFunction());

// The DPI a window made at `screenPoint` is drawn at, before it is made: that of a
// hidden window made there for the asking and destroyed at once.
UINT dpiAt(POINT screenPoint);

// The window's scale at a DPI: 1 at 96.
inline double scaleOfDpi(UINT dpi) { return dpi / 96.0; }

}  // namespace rt::win32
