// A window's DPI, with or without GetDpiForWindow.
#include "runtime/win32/dpi.h"

namespace rt::win32 {

DpiForWindowFunction dpiForWindowFunction() {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32) return nullptr;
    // Through the generic function type, which GCC lets any function pointer become.
    return reinterpret_cast<DpiForWindowFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetDpiForWindow")));
}

UINT windowDpi(HWND window, DpiForWindowFunction dpiForWindow) {
    if (dpiForWindow) {
        if (const UINT dpi = dpiForWindow(window)) return dpi;
    }
    UINT dpi = 0;
    if (HDC dc = GetDC(window)) {
        dpi = static_cast<UINT>(GetDeviceCaps(dc, LOGPIXELSX));
        ReleaseDC(window, dc);
    }
    return dpi ? dpi : USER_DEFAULT_SCREEN_DPI;
}

UINT dpiAt(POINT screenPoint) {
    // A system class's: nothing of it is drawn or seen, and no window manager sees it
    // (under Wine it is never mapped). Without it, the screen's DC says.
    HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, screenPoint.x, screenPoint.y, 1, 1,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    const UINT dpi = windowDpi(probe);
    if (probe) DestroyWindow(probe);
    return dpi;
}

}  // namespace rt::win32
