// Listing the monitors through EnumDisplayMonitors.
#include "runtime/win32/display_monitors.h"

#include <windows.h>

namespace rt::win32 {
namespace {

// Asks the system for its monitors in one enumeration, whose callback fills the result it gets
// through its LPARAM, then fills the gaps that can remain: no area listed, or an empty virtual
// screen. A RECT's right and bottom become a width and height, so left 100 and right 300 give 200.
rt::PixelRect rectOf(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto& monitors = *reinterpret_cast<rt::Monitors*>(data);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    // The size before the push is the index this area is about to get.
    if (info.dwFlags & MONITORINFOF_PRIMARY) monitors.primary = monitors.areas.size();
    monitors.areas.push_back(rectOf(info.rcWork));
    return TRUE;
}

}  // namespace

rt::Monitors displayMonitors() {
    rt::Monitors monitors;
    monitors.screen = {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                       GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    EnumDisplayMonitors(nullptr, nullptr, &addMonitor, reinterpret_cast<LPARAM>(&monitors));
    if (monitors.areas.empty()) {
        RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        // If this call fails, `work` keeps the whole primary screen.
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        monitors.areas.push_back(rectOf(work));
        monitors.primary = 0;
    }
    if (monitors.screen.empty()) monitors.screen = monitors.areas[monitors.primary];
    return monitors;
}

}  // namespace rt::win32
