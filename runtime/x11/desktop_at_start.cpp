// The desktop's scale and the primary monitor, read once before the window is made.
#include "runtime/x11/desktop_at_start.h"

#include <X11/Xlib.h>

#include "runtime/x11/desktop_scale.h"
#include "runtime/x11/primary_monitor.h"

namespace rt::x11 {

DesktopAtStart readDesktopAtStart() {
    Display* display = XOpenDisplay(nullptr);
    DesktopAtStart desktop;
    {
        const DesktopScaleWatcher scale(display);
        desktop.scale = scale.scale();
    }
    if (!display) return desktop;
    desktop.area = primaryMonitorArea(display);
    XCloseDisplay(display);
    return desktop;
}

}  // namespace rt::x11
