// The primary monitor and the work area, read from the X server.
// Kept apart: the X headers define names (None, Bool, Status) that clash with ours.
#include "runtime/x11/primary_monitor.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <vector>

namespace rt::x11 {
namespace {

// X places are 16-bit; a property may hold anything, so nothing larger gets further.
int coordinate(long value) { return static_cast<int>(std::clamp(value, 0l, 32767l)); }
int length(long value) { return static_cast<int>(std::clamp(value, 0l, 65535l)); }

// The 32-bit CARDINAL values of a root property, as Xlib hands them out: in longs.
std::vector<long> cardinals(Display* d, Window root, const char* name) {
    std::vector<long> values;
    const Atom property = XInternAtom(d, name, True);
    if (property == 0) return values;  // no client has ever named it
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A work area for each of up to 1024 desktops.
    if (XGetWindowProperty(d, root, property, 0, 4 * 1024, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && type == XA_CARDINAL && format == 32) {
        const long* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return values;
}

}  // namespace

std::optional<PixelRect> centringArea(std::span<const Monitor> monitors,
                                      std::optional<PixelRect> workArea) {
    const rt::Monitors found = monitorsIn({}, monitors, workArea);
    if (found.areas.empty()) return std::nullopt;
    return found.areas[found.primary];
}

rt::Monitors monitorsIn(const PixelRect& screen, std::span<const Monitor> monitors,
                        std::optional<PixelRect> workArea) {
    rt::Monitors found{screen, {}, 0};
    bool primaryFound = false;
    for (const Monitor& m : monitors) {
        if (m.area.empty()) continue;
        if (m.primary && !primaryFound) {
            found.primary = found.areas.size();
            primaryFound = true;
        }
        const PixelRect cut = workArea ? intersect(m.area, *workArea) : PixelRect{};
        found.areas.push_back(cut.empty() ? m.area : cut);
    }
    return found;
}

std::optional<PixelRect> currentWorkArea(std::span<const long> workAreas,
                                         std::optional<long> currentDesktop) {
    const long desktop = currentDesktop.value_or(0);
    if (desktop < 0 || static_cast<unsigned long>(desktop) >= workAreas.size() / 4) {
        return std::nullopt;
    }
    const long* entry = workAreas.data() + 4 * desktop;
    const PixelRect area{coordinate(entry[0]), coordinate(entry[1]), length(entry[2]),
                         length(entry[3])};
    if (area.empty()) return std::nullopt;
    return area;
}

namespace {

// RandR 1.5's monitors; nothing when the server lacks it.
std::optional<std::vector<Monitor>> randrMonitors(Display* d) {
    // Asked of the server first: libXrandr keeps a little memory for good on a display
    // that lacks the extension.
    int opcode = 0, eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XQueryExtension(d, "RANDR", &opcode, &eventBase, &errorBase) ||
        !XRRQueryVersion(d, &major, &minor) || major < 1 || (major == 1 && minor < 5)) {
        return std::nullopt;
    }
    int count = 0;
    XRRMonitorInfo* listed = XRRGetMonitors(d, DefaultRootWindow(d), True, &count);
    std::vector<Monitor> monitors;
    for (int i = 0; listed && i < count; ++i) {
        const XRRMonitorInfo& m = listed[i];
        monitors.push_back({{m.x, m.y, m.width, m.height}, m.primary != 0});
    }
    if (listed) XRRFreeMonitors(listed);
    return monitors;
}

std::optional<PixelRect> workArea(Display* d) {
    const Window root = DefaultRootWindow(d);
    const std::vector<long> workAreas = cardinals(d, root, "_NET_WORKAREA");
    const std::vector<long> desktop = cardinals(d, root, "_NET_CURRENT_DESKTOP");
    return currentWorkArea(workAreas,
                           desktop.empty() ? std::nullopt : std::optional<long>(desktop.front()));
}

}  // namespace

std::optional<PixelRect> primaryMonitorArea(void* display) {
    Display* d = static_cast<Display*>(display);
    if (!d) return std::nullopt;
    const std::optional<std::vector<Monitor>> monitors = randrMonitors(d);
    if (!monitors) return std::nullopt;
    return centringArea(*monitors, workArea(d));
}

rt::Monitors readMonitors(void* display) {
    Display* d = static_cast<Display*>(display);
    // The root's size as the server has it now: Xlib's own copy lags a change of it.
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(d, DefaultRootWindow(d), &root, &x, &y, &width, &height, &border, &depth);
    const PixelRect screen{0, 0, static_cast<int>(width), static_cast<int>(height)};
    std::vector<Monitor> monitors = randrMonitors(d).value_or(std::vector<Monitor>{});
    if (monitors.empty()) monitors.push_back({screen, true});
    return monitorsIn(screen, monitors, workArea(d));
}

}  // namespace rt::x11
