// A window's DPI found both ways: through user32's GetDpiForWindow, looked up at run
// time, and through the device context where the system lacks it.
#include "runtime/win32/dpi.h"

#include <gtest/gtest.h>

namespace {

UINT WINAPI noAnswer(HWND) { return 0; }

TEST(WindowDpiTest, GetDpiForWindowIsFoundAndTheDeviceContextStandsInForIt) {
    HWND desktop = GetDesktopWindow();
    HDC dc = GetDC(desktop);
    const UINT logPixels = static_cast<UINT>(GetDeviceCaps(dc, LOGPIXELSX));
    ReleaseDC(desktop, dc);

    // Every system the tests run on (Wine, Windows 10 1607 on) has it.
    const rt::win32::DpiForWindowFunction found = rt::win32::dpiForWindowFunction();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(rt::win32::windowDpi(desktop), found(desktop));
    EXPECT_EQ(rt::win32::windowDpi(desktop, nullptr), logPixels);
    EXPECT_EQ(rt::win32::windowDpi(desktop, &noAnswer), logPixels);
}

}  // namespace
