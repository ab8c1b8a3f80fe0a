// Follows the monitors of the screen on a live X display: every RandR event, the root's
// ConfigureNotify (all a monitor set or deleted makes), and the window manager's work
// area and current desktop.
#pragma once

#include "runtime/monitors.h"

union SDL_Event;

namespace rt::x11 {

class MonitorWatcher {
public:
    // Reads the monitors now. The display (a `Display*`, SDL's own connection) must
    // outlive the watcher. It adds to what the connection selects on the root (RandR's
    // events keep SDL's own), and reads what arrives among SDL's window-manager events.
    explicit MonitorWatcher(void* display);
    MonitorWatcher(const MonitorWatcher&) = delete;
    MonitorWatcher& operator=(const MonitorWatcher&) = delete;

    const rt::Monitors& monitors() const { return monitors_; }

    // Takes every event the host sees; true when this one changed the monitors.
    bool handle(const SDL_Event& event);

private:
    bool reread();

    void* display_;
    unsigned long root_ = 0, workAreaAtom_ = 0, currentDesktopAtom_ = 0;
    int randrEventBase_ = -1;
    rt::Monitors monitors_;
};

}  // namespace rt::x11
