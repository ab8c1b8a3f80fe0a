// The desktop's scale: the XSETTINGS blob read, the order of the sources, and the
// watcher over a live display.
// Kept apart: the X headers define names (None, Bool, Status) that clash with ours.
#include "runtime/x11/desktop_scale.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xresource.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "runtime/x11/x_error_trap.h"

namespace rt::x11 {
namespace {

constexpr double BaseDpi = 96;
// Property reads are asked for in 32-bit units; 4 MiB is far beyond any real one.
constexpr long LongestProperty = 1l << 20;

// Reads the blob front to back, every read checked against its end.
class BlobReader {
public:
    BlobReader(std::span<const unsigned char> blob, bool bigEndian)
        : blob_(blob), bigEndian_(bigEndian) {}

    bool skip(std::size_t n) {
        if (n > blob_.size() - at_) return false;
        at_ += n;
        return true;
    }
    // `n` bytes and the padding that takes them to a multiple of four.
    std::optional<std::string_view> padded(std::size_t n) {
        const std::size_t start = at_;
        if (!skip(n) || !skip((4 - n % 4) % 4)) return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(blob_.data()) + start, n);
    }
    std::optional<std::uint8_t> card8() {
        if (!skip(1)) return std::nullopt;
        return blob_[at_ - 1];
    }
    std::optional<std::uint16_t> card16() { return unsignedOf<std::uint16_t>(2); }
    std::optional<std::uint32_t> card32() { return unsignedOf<std::uint32_t>(4); }

private:
    template <typename T>
    std::optional<T> unsignedOf(std::size_t n) {
        if (!skip(n)) return std::nullopt;
        T value = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t byte = bigEndian_ ? i : n - 1 - i;
            value = static_cast<T>(value << 8 | blob_[at_ - n + byte]);
        }
        return value;
    }

    std::span<const unsigned char> blob_;
    bool bigEndian_;
    std::size_t at_ = 0;
};

enum SettingType : std::uint8_t { Integer = 0, String = 1, Colour = 2 };

// A factor written as a number alone, spaces around it allowed; nothing unless it is
// positive and finite.
std::optional<double> positiveNumber(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

// Xft.dpi as Xlib's resource manager matches it, wildcards and classes included;
// nothing when no entry matches, an empty string when one matches with no value.
std::optional<std::string> resourceDpi(const char* resources) {
    if (!resources) return std::nullopt;
    XrmInitialize();
    XrmDatabase db = XrmGetStringDatabase(resources);
    if (!db) return std::nullopt;
    std::optional<std::string> dpi;
    char* type = nullptr;
    XrmValue value{};
    if (XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        dpi.emplace(value.addr, strnlen(value.addr, value.size));
    }
    XrmDestroyDatabase(db);
    return dpi;
}

// A setting's value as it would be typed, quoted where it holds spaces or nothing.
std::string shown(std::string_view value) {
    const bool plain = !value.empty() && value.find_first_of(" \t\n\"") == std::string_view::npos;
    return plain ? std::string(value) : "\"" + std::string(value) + "\"";
}

// The XSETTINGS rule; nothing when the manager serves no factor and no resolution
// above 0. Those served out of range are added to `passedOver`.
std::optional<ScaleReading> xsettingsScale(const XSettingsScale& x,
                                           std::vector<std::string>& passedOver) {
    const auto positive = [](const std::optional<int>& v) { return v && *v > 0; };
    const auto passOver = [&](const char* name, int value) {
        passedOver.push_back("XSETTINGS " + std::string(name) + " " + std::to_string(value) +
                             " is not a number above 0");
    };
    if (x.windowScalingFactor && !positive(x.windowScalingFactor))
        passOver("Gdk/WindowScalingFactor", *x.windowScalingFactor);
    // Where the unscaled dpi is served (GNOME), Xft/DPI has the factor in it already:
    // a bad unscaled dpi leaves the factor alone rather than counting it twice.
    const std::optional<int>* dpi = nullptr;
    if (x.unscaledDpi) {
        if (positive(x.unscaledDpi)) {
            dpi = &x.unscaledDpi;
        } else {
            passOver("Gdk/UnscaledDPI", *x.unscaledDpi);
        }
    } else if (x.xftDpi) {
        // -1 is the registry's own "the default".
        if (positive(x.xftDpi)) {
            dpi = &x.xftDpi;
        } else if (*x.xftDpi != -1) {
            passOver("Xft/DPI", *x.xftDpi);
        }
    }
    if (!positive(x.windowScalingFactor) && !dpi) return std::nullopt;
    const int factor = positive(x.windowScalingFactor) ? *x.windowScalingFactor : 1;
    ScaleReading r;
    r.scale = factor * (dpi ? **dpi / 1024.0 / BaseDpi : 1.0);
    std::vector<std::string> said;
    if (positive(x.windowScalingFactor))
        said.push_back("Gdk/WindowScalingFactor " + std::to_string(factor));
    if (dpi) {
        said.push_back((dpi == &x.unscaledDpi ? "Gdk/UnscaledDPI " : "Xft/DPI ") +
                       std::to_string(**dpi));
    }
    r.source = "XSETTINGS " + said.front() + (said.size() > 1 ? " and " + said.back() : "");
    return r;
}

Display* xDisplay(void* display) { return static_cast<Display*>(display); }

// A whole 8-bit property of the given type; nothing when it is missing or of another
// type, or the window has gone.
std::optional<std::string> readProperty(Display* d, Window w, Atom property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, property, 0, LongestProperty, False, type, &actualType, &format,
                           &count, &after, &data) != Success) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    if (data && actualType == type && format == 8) {
        text.emplace(reinterpret_cast<const char*>(data), count);
    }
    if (data) XFree(data);
    return text;
}

// Adds `mask` to what this connection already selects on `w`; false when `w` has gone.
bool addEventMask(Display* d, Window w, long mask) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return false;
    XSelectInput(d, w, a.your_event_mask | mask);
    return true;
}

}  // namespace

std::optional<XSettingsScale> readXSettings(std::span<const unsigned char> blob) {
    if (blob.empty() || blob[0] > 1) return std::nullopt;
    BlobReader in(blob, blob[0] == 1);                     // LSBFirst 0, MSBFirst 1
    if (!in.skip(4) || !in.card32()) return std::nullopt;  // byte order and padding, serial
    const auto count = in.card32();
    if (!count) return std::nullopt;
    XSettingsScale found;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto type = in.card8();
        const auto nameLength = type && in.skip(1) ? in.card16() : std::nullopt;
        const auto name = nameLength ? in.padded(*nameLength) : std::nullopt;
        if (!name || !in.card32()) return std::nullopt;  // the name, then its last change
        switch (*type) {
            case Integer: {
                const auto value = in.card32();
                if (!value) return std::nullopt;
                const int signedValue = static_cast<std::int32_t>(*value);
                if (*name == "Xft/DPI") found.xftDpi = signedValue;
                if (*name == "Gdk/WindowScalingFactor") found.windowScalingFactor = signedValue;
                if (*name == "Gdk/UnscaledDPI") found.unscaledDpi = signedValue;
                break;
            }
            case String: {
                const auto length = in.card32();
                if (!length || !in.padded(*length)) return std::nullopt;
                break;
            }
            case Colour:
                if (!in.skip(8)) return std::nullopt;
                break;
            default:
                return std::nullopt;
        }
    }
    return found;
}

ScaleReading readScale(const ScaleSources& sources) {
    std::vector<std::string> unreadable;
    if (sources.gdkScale) {
        if (auto scale = positiveNumber(sources.gdkScale)) {
            return {*scale, "GDK_SCALE=" + shown(sources.gdkScale), {}};
        }
        unreadable.push_back("GDK_SCALE=" + shown(sources.gdkScale) + " is not a number above 0");
    }
    if (sources.xsettingsMalformed) {
        unreadable.push_back(
            "the XSETTINGS manager's settings (_XSETTINGS_SETTINGS) are cut short or malformed");
    }
    if (sources.xsettings) {
        if (std::optional<ScaleReading> r = xsettingsScale(*sources.xsettings, unreadable)) {
            r->unreadable = std::move(unreadable);
            return *r;
        }
    }
    if (const std::optional<std::string> dpi = resourceDpi(sources.resources)) {
        if (auto value = positiveNumber(*dpi)) {
            return {*value / BaseDpi, "Xft.dpi " + shown(*dpi) + " in the resource database",
                    std::move(unreadable)};
        }
        unreadable.push_back("Xft.dpi " + shown(*dpi) +
                             " in the resource database is not a number above 0");
    }
    return {1, "", std::move(unreadable)};
}

double desktopScale(const ScaleSources& sources) { return readScale(sources).scale; }

DesktopScaleWatcher::DesktopScaleWatcher(void* display) : display_(display) {
    Display* d = xDisplay(display_);
    if (d) {
        const int screen = DefaultScreen(d);
        root_ = RootWindow(d, screen);
        char selection[32];
        std::snprintf(selection, sizeof selection, "_XSETTINGS_S%d", screen);
        selectionAtom_ = XInternAtom(d, selection, False);
        settingsAtom_ = XInternAtom(d, "_XSETTINGS_SETTINGS", False);
        managerAtom_ = XInternAtom(d, "MANAGER", False);
        // Before the manager is looked for, so that one which comes after the look is
        // announced to us. The MANAGER message is sent to the root for StructureNotify.
        addEventMask(d, root_, PropertyChangeMask | StructureNotifyMask);
        findManager();
        readResources();
    }
    update();
}

void DesktopScaleWatcher::findManager() {
    Display* d = xDisplay(display_);
    manager_ = 0;
    xsettings_.reset();
    xsettingsMalformed_ = false;
    {
        // The manager may be gone by the time these reach the server: its window's
        // errors are caught, and a new manager announces itself on the root.
        XErrorTrap trap(d);
        const Window owner = XGetSelectionOwner(d, selectionAtom_);
        if (owner && addEventMask(d, owner, PropertyChangeMask | StructureNotifyMask) &&
            !trap.caught()) {
            manager_ = owner;
        }
    }
    if (manager_) readManager();
}

void DesktopScaleWatcher::readManager() {
    Display* d = xDisplay(display_);
    XErrorTrap trap(d);
    const auto blob = readProperty(d, manager_, settingsAtom_, settingsAtom_);
    xsettings_.reset();
    xsettingsMalformed_ = false;
    if (blob && !trap.caught()) {
        xsettings_ = readXSettings(
            std::span(reinterpret_cast<const unsigned char*>(blob->data()), blob->size()));
        xsettingsMalformed_ = !xsettings_;
    }
}

void DesktopScaleWatcher::readResources() {
    resources_ = readProperty(xDisplay(display_), root_, XA_RESOURCE_MANAGER, XA_STRING);
}

bool DesktopScaleWatcher::update() {
    const double old = reading_.scale;
    reading_ = readScale({std::getenv("GDK_SCALE"), xsettings_,
                          resources_ ? resources_->c_str() : nullptr, xsettingsMalformed_});
    return reading_.scale != old;
}

bool DesktopScaleWatcher::handle(const SDL_Event& event) {
    if (!display_ || event.type != SDL_SYSWMEVENT || !event.syswm.msg) return false;
    const SDL_SysWMmsg& msg = *event.syswm.msg;
    if (msg.subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = msg.msg.x11.event;
    switch (x.type) {
        case PropertyNotify:
            if (manager_ && x.xproperty.window == manager_ && x.xproperty.atom == settingsAtom_) {
                readManager();
                return update();
            }
            if (x.xproperty.window == root_ && x.xproperty.atom == XA_RESOURCE_MANAGER) {
                readResources();
                return update();
            }
            return false;
        case DestroyNotify:
            if (!manager_ || x.xdestroywindow.window != manager_) return false;
            findManager();
            return update();
        case ClientMessage:
            if (x.xclient.window != root_ || x.xclient.message_type != managerAtom_ ||
                x.xclient.format != 32 ||
                static_cast<Atom>(x.xclient.data.l[1]) != selectionAtom_) {
                return false;
            }
            findManager();
            return update();
        default:
            return false;
    }
}

}  // namespace rt::x11
