// A monitor's DPI, with or without GetDpiForMonitor, and no window made for the asking.
#include "runtime/win32/dpi.h"

namespace rt::win32 {
namespace {

UINT screenDpi() {
    UINT dpi = 0;
    if (HDC dc = GetDC(nullptr)) {
        dpi = static_cast<UINT>(GetDeviceCaps(dc, LOGPIXELSX));
        ReleaseDC(nullptr, dc);
    }
    return dpi;
}

}  // namespace

UINT dpiAt(POINT screenPoint, DpiForMonitorFunction dpiForMonitor) {
    if (dpiForMonitor) {
        // The monitor a window made there would be on.
        HMONITOR monitor = MonitorFromPoint(screenPoint, MONITOR_DEFAULTTONEAREST);
        UINT x = 0, y = 0;
        if (SUCCEEDED(dpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) && x) return x;
    }
    const UINT dpi = screenDpi();
    return dpi ? dpi : USER_DEFAULT_SCREEN_DPI;
}

UINT dpiAt(POINT screenPoint) {
    // Where shcore exists it is loaded for the asking and let go after, from System32
    // only, never the program's folder.
    HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    DpiForMonitorFunction dpiForMonitor = nullptr;
    if (shcore) {
        // Through the generic function type, which GCC lets any function pointer become.
        dpiForMonitor = reinterpret_cast<DpiForMonitorFunction>(
            reinterpret_cast<void (*)()>(GetProcAddress(shcore, "GetDpiForMonitor")));
    }
    const UINT dpi = dpiAt(screenPoint, dpiForMonitor);
    if (shcore) FreeLibrary(shcore);
    return dpi;
}

}  // namespace rt::win32
