// The DPI a window would be drawn at, asked of the monitor through GetDpiForMonitor,
// looked up at run time, and of the screen's device context where that says nothing.
#include "runtime/win32/dpi.h"

#include <gtest/gtest.h>

namespace {

UINT screenLogPixels() {
    HDC dc = GetDC(nullptr);
    const UINT dpi = static_cast<UINT>(GetDeviceCaps(dc, LOGPIXELSX));
    ReleaseDC(nullptr, dc);
    return dpi;
}

// What the fake GetDpiForMonitor was asked, and what it answers.
struct MonitorQuery {
    HMONITOR monitor = nullptr;
    MONITOR_DPI_TYPE type = MDT_RAW_DPI;
    HRESULT result = S_OK;
    UINT dpi = 0;
};
MonitorQuery query;

HRESULT WINAPI fakeDpiForMonitor(HMONITOR monitor, MONITOR_DPI_TYPE type, UINT* x, UINT* y) {
    query.monitor = monitor;
    query.type = type;
    *x = *y = query.dpi;
    return query.result;
}

TEST(DpiAtTest, IsTheEffectiveDpiOfTheMonitorAtThePoint) {
    const POINT point{10, 10};
    query = {.dpi = 144};
    EXPECT_EQ(rt::win32::dpiAt(point, &fakeDpiForMonitor), 144u);
    EXPECT_EQ(query.monitor, MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
    EXPECT_EQ(query.type, MDT_EFFECTIVE_DPI);
}

TEST(DpiAtTest, IsTheScreensLogPixelsWhereTheMonitorSaysNothing) {
    struct Case {
        const char* what;
        HRESULT result;
        UINT dpi;
    };
    for (const Case& c : {Case{"fails", E_INVALIDARG, 144}, Case{"answers 0", S_OK, 0}}) {
        SCOPED_TRACE(c.what);
        query = {.result = c.result, .dpi = c.dpi};
        EXPECT_EQ(rt::win32::dpiAt({10, 10}, &fakeDpiForMonitor), screenLogPixels());
    }
    EXPECT_EQ(rt::win32::dpiAt({10, 10}, nullptr), screenLogPixels());
}

// The system's own answer, found at run time: shcore's GetDpiForMonitor, linked here,
// and where the screen has one monitor, what the desktop window is drawn at.
TEST(DpiAtTest, IsTheSystemsAnswerWhereItHasGetDpiForMonitor) {
    const POINT point{100, 100};
    EXPECT_EQ(rt::win32::dpiAt(point), rt::win32::dpiAt(point, &GetDpiForMonitor));
    if (GetSystemMetrics(SM_CMONITORS) == 1) {
        EXPECT_EQ(rt::win32::dpiAt(point), GetDpiForWindow(GetDesktopWindow()));
    }
}

}  // namespace
