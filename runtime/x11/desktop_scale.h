// The scale factor the desktop asks X11 programs to draw at, read as GTK 3 reads it:
// GDK_SCALE, then the XSETTINGS manager, then Xft.dpi in the resource database; and a
// watcher that follows it while the game runs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

union SDL_Event;

namespace rt::x11 {

// The settings of an XSETTINGS manager that bear on the scale; each one only when
// the manager serves it as an integer.
struct XSettingsScale {
    std::optional<int> xftDpi;               // Xft/DPI, in 1024ths of a dot per inch
    std::optional<int> windowScalingFactor;  // Gdk/WindowScalingFactor
    std::optional<int> unscaledDpi;          // Gdk/UnscaledDPI, in 1024ths of a dot per inch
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
    bool xsettingsMalformed = false;          // a manager's blob that readXSettings refused
};

// The scale the sources ask for, as GTK 3 takes it, and which of them said it.
struct ScaleReading {
    double scale = 1;
    // The settings it comes from, as they are set: "GDK_SCALE=2", "XSETTINGS
    // Gdk/WindowScalingFactor 2 and Xft/DPI 98304", "Xft.dpi 144 in the resource
    // database"; empty when no source says.
    std::string source;
    // Settings passed over for not being a scale at all, each as it is set, with why.
    std::vector<std::string> unreadable;
};

// The first source that gives a factor: GDK_SCALE, a number above 0; then the
// XSETTINGS manager's Gdk/WindowScalingFactor (1 when it serves none) times the font
// resolution, Gdk/UnscaledDPI where served or else Xft/DPI, over 96 dpi (GNOME serves
// all three and the dpi scaled; Xfce the factor and the dpi unscaled); then Xft.dpi in
// the resource database over 96 dpi. 1 when none does. The bounds are the window's to
// set. Every setting passed over on the way (out of range, or a blob that does not
// read) is in `unreadable`.
ScaleReading readScale(const ScaleSources& sources);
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

    double scale() const { return reading_.scale; }
    const ScaleReading& reading() const { return reading_; }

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
    bool xsettingsMalformed_ = false;
    std::optional<std::string> resources_;
    ScaleReading reading_;
};

}  // namespace rt::x11
