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
    const Monitor* chosen = nullptr;
    for (const Monitor& m : monitors) {
        if (m.area.empty()) continue;
        if (!chosen) chosen = &m;
        if (m.primary) {
            chosen = &m;
            break;
        }
    }
    if (!chosen) return std::nullopt;
    if (workArea) {
        const PixelRect cut = intersect(chosen->area, *workArea);
        if (!cut.empty()) return cut;
    }
    return chosen->area;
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

std::optional<PixelRect> primaryMonitorArea(void* display) {
    Display* d = static_cast<Display*>(display);
    if (!d) return std::nullopt;
    // Asked of the server first: libXrandr keeps a little memory for good on a display
    // that lacks the extension.
    int opcode = 0, eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XQueryExtension(d, "RANDR", &opcode, &eventBase, &errorBase) ||
        !XRRQueryVersion(d, &major, &minor) || major < 1 || (major == 1 && minor < 5)) {
        return std::nullopt;
    }
    const Window root = DefaultRootWindow(d);
    int count = 0;
    XRRMonitorInfo* listed = XRRGetMonitors(d, root, True, &count);
    std::vector<Monitor> monitors;
    for (int i = 0; listed && i < count; ++i) {
        const XRRMonitorInfo& m = listed[i];
        monitors.push_back({{m.x, m.y, m.width, m.height}, m.primary != 0});
    }
    if (listed) XRRFreeMonitors(listed);

    const std::vector<long> workAreas = cardinals(d, root, "_NET_WORKAREA");
    const std::vector<long> desktop = cardinals(d, root, "_NET_CURRENT_DESKTOP");
    return centringArea(
        monitors,
        currentWorkArea(workAreas,
                        desktop.empty() ? std::nullopt : std::optional<long>(desktop.front())));
}

}  // namespace rt::x11
