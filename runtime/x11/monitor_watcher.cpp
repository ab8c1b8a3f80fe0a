// The monitors followed through RandR's events and the root's work area.
// Kept apart: the X headers define names (None, Bool, Status) that clash with ours.
#include "runtime/x11/monitor_watcher.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/extensions/Xrandr.h>

#include "runtime/x11/primary_monitor.h"

namespace rt::x11 {

MonitorWatcher::MonitorWatcher(void* display) : display_(display) {
    Display* d = static_cast<Display*>(display_);
    root_ = DefaultRootWindow(d);
    workAreaAtom_ = XInternAtom(d, "_NET_WORKAREA", False);
    currentDesktopAtom_ = XInternAtom(d, "_NET_CURRENT_DESKTOP", False);
    XWindowAttributes a;
    // StructureNotify: a monitor set or deleted (xrandr --setmonitor, --delmonitor) is
    // told by the root's ConfigureNotify alone, with no RandR event.
    if (XGetWindowAttributes(d, root_, &a))
        XSelectInput(d, root_, a.your_event_mask | PropertyChangeMask | StructureNotifyMask);
    int errorBase = 0;
    if (XRRQueryExtension(d, &randrEventBase_, &errorBase)) {
        // One mask per client and window: SDL's own (output changes) is kept in it.
        XRRSelectInput(d, root_,
                       RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask |
                           RROutputChangeNotifyMask | RROutputPropertyNotifyMask |
                           RRProviderChangeNotifyMask | RRProviderPropertyNotifyMask |
                           RRResourceChangeNotifyMask);
    } else {
        randrEventBase_ = -1;
    }
    monitors_ = readMonitors(d);
}

bool MonitorWatcher::reread() {
    const rt::Monitors now = readMonitors(display_);
    if (now == monitors_) return false;
    monitors_ = now;
    return true;
}

bool MonitorWatcher::handle(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg) return false;
    const SDL_SysWMmsg& msg = *event.syswm.msg;
    if (msg.subsystem != SDL_SYSWM_X11) return false;
    XEvent x = msg.msg.x11.event;
    if (x.type == PropertyNotify) {
        const bool workArea =
            x.xproperty.atom == workAreaAtom_ || x.xproperty.atom == currentDesktopAtom_;
        return x.xproperty.window == root_ && workArea && reread();
    }
    if (x.type == ConfigureNotify) return x.xconfigure.window == root_ && reread();
    if (randrEventBase_ < 0) return false;
    if (x.type == randrEventBase_ + RRScreenChangeNotify) {
        XRRUpdateConfiguration(&x);
        return reread();
    }
    // Every kind: CRTC, output, their properties, providers, resources.
    return x.type == randrEventBase_ + RRNotify && reread();
}

}  // namespace rt::x11
