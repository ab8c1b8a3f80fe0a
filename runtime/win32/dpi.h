// The DPI a window is drawn at, on every Windows the program starts on.
#pragma once

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <shellscalingapi.h>
// clang-format on

namespace rt::win32 {

// GetDpiForMonitor, in shcore from Windows 8.1 on.
using DpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, MONITOR_DPI_TYPE, UINT*, UINT*);

// The DPI a window made at `screenPoint` is drawn at, asked before it is made:
// `dpiForMonitor`'s effective DPI of the monitor there (for a per-monitor aware program,
// that monitor's own) where there is that function, else the screen's LOGPIXELSX (the
// system's DPI); 96 where neither says.
UINT dpiAt(POINT screenPoint, DpiForMonitorFunction dpiForMonitor);

// The same through shcore's GetDpiForMonitor, looked up at run time so that the program
// still starts on a system without it.
UINT dpiAt(POINT screenPoint);

// The window's scale at a DPI: 1 at 96.
inline double scaleOfDpi(UINT dpi) { return dpi / 96.0; }

}  // namespace rt::win32
