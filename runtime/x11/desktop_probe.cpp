// Reading the desktop before the window exists.
// Kept apart: the X headers define names (None, Bool, Status) that clash with ours.
#include "runtime/x11/desktop_probe.h"

#include <X11/Xlib.h>

#include "runtime/x11/monitor_watcher.h"

namespace rt::x11 {

std::optional<DesktopReading> readDesktopOnce() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return std::nullopt;
    DesktopReading r{DesktopScaleWatcher(d).reading(), MonitorWatcher(d).monitors()};
    XCloseDisplay(d);
    return r;
}

}  // namespace rt::x11
