// The scale factor the desktop asks X11 programs to draw at, read where GTK and Qt
// read it: GDK_SCALE, then the XSETTINGS manager, then Xft.dpi in the resource
// database; and a watcher that follows it while the game runs.
#pragma once

#include <optional>
#include <span>
#include <string>

union SDL_Event;

namespace rt::x11 {

// The settings of an XSETTINGS manager that bear on the scale; each one only when
// the manager serves it as an integer.
struct XSettingsScale {
    std::optional<int> xftDpi;               // Xft/DPI, in 1024ths of a dot per inch
    std::optional<int> windowScalingFactor;  // Gdk/WindowScalingFactor
    friend bool operator==(const XSettingsScale&, const XSettingsScale&) = default;
};

// Reads the `_XSETTINGS_SETTINGS` property of the manager, in either byte order.
// Nothing when the blob is truncated or malformed: nothing in it is trusted then.
std::optional<XSettingsScale> readXSettings(std::span<const unsigned char> blob);

// Where the scale is read from, as found at one moment.
struct ScaleSources {
    const char* gdkScale = nullptr;           // GDK_SCALE, the user's override
    std::optional<XSettingsScale> xsettings;  // nothing without a manager
    const char* resources = nullptr;          // the RESOURCE_MANAGER string
};

// The first of these that gives a positive factor: GDK_SCALE as a number; Xft/DPI
// over 96 dpi; Gdk/WindowScalingFactor; Xft.dpi from the resource database over
// 96 dpi. 1 when none does.
double desktopScale(const ScaleSources& sources);

// Follows the scale on a live X display. The display (a `Display*`, SDL's own
// connection) must outlive the watcher. It adds to the event masks of the root and
// of the settings manager's window on that connection and reads what arrives among
// SDL's window-manager events; it never reads the connection's queue itself.
class DesktopScaleWatcher {
public:
    // Reads the scale now. Without a display the scale is GDK_SCALE's, or 1.
    explicit DesktopScaleWatcher(void* display);
    DesktopScaleWatcher(const DesktopScaleWatcher&) = delete;
    DesktopScaleWatcher& operator=(const DesktopScaleWatcher&) = delete;

    double scale() const { return scale_; }

    // Takes every event the host sees; true when this one changed the scale.
    bool handle(const SDL_Event& event);

private:
    void findManager();
    void readManager();
    void readResources();
    bool update();

    void* display_;
    unsigned long root_ = 0, manager_ = 0;
    unsigned long selectionAtom_ = 0, settingsAtom_ = 0, managerAtom_ = 0;
    std::optional<XSettingsScale> xsettings_;
    std::optional<std::string> resources_;
    double scale_ = 1;
};

}  // namespace rt::x11
