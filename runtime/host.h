// The contract between the model and a host (X11, Win32, ...): what a host provides
// (`Host`) and what it calls (`Midend`).
//
// A host translates its events into the midend's calls, calls `afterEvents` after
// each batch of them, sleeps as long as that says, and carries out what the midend
// asks of it through `Host`. It decides nothing itself: the midend runs the form's
// start, its timers, its docking, where the window should be, whether to minimise,
// and what to draw again.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "runtime/draw_list.h"
#include "runtime/failure.h"
#include "runtime/form.h"
#include "runtime/monitors.h"
#include "runtime/pixel_geometry.h"
#include "runtime/scale_bound.h"
#include "runtime/window_place.h"

namespace rt {

// What a host's window does for the midend. Every call returns at once.
class Host {
public:
    // Start-up checks, before anything shows: whether the host can draw the picture,
    // and the text in the font at the size given. A failure names what is missing.
    virtual std::optional<Failure> checkPicture(const Picture& picture) = 0;
    virtual std::optional<Failure> checkText(const Font& font, int sizePixels,
                                             const std::string& text) = 0;
    virtual void setIcon(const Picture& icon) = 0;
    virtual void show() = 0;

    // While any mouse button is held, every pointer event comes to the window.
    virtual void captureMouse(bool on) = 0;
    // Asks for the window's top-left corner at `topLeft` on the screen; where it
    // lands comes back through Midend::placed or the next pointer event.
    virtual void moveTo(PixelPoint topLeft) = 0;
    // Hands the rest of a drag with `button` held to the window manager, where it can
    // move windows for a program: it moves the window as the pointer goes on from
    // `anchor`, the pointer's place that goes with the window's place now, with its own
    // rules at the screen's edges. The host lets go of the pointer first. False when
    // there is no such manager; the midend then moves the window itself.
    virtual bool moveWithPointer(PixelPoint anchor, int button) {
        (void)anchor, (void)button;
        return false;
    }
    // Gives the window `window`: its top-left corner on the screen and its size, each
    // where it changed. The one place a host is told them: first by the arrangement
    // before the start, while the host has no window yet, which it then makes hidden at
    // them; then after every arrangement that changes them, and when the window shows
    // again after one that came while it was minimised. Where it lands comes back
    // through Midend::placed, from within this call or later.
    virtual void reshape(const PixelRect& window) = 0;
    virtual void minimise() = 0;
    // Draws `list` inside the damaged rectangles and puts them on screen; the
    // window's other pixels stay as they are.
    virtual void draw(const DrawList& list, std::span<const PixelRect> damage) = 0;

protected:
    ~Host() = default;
};

// Where a pointer event happened, in the host's pixels.
struct PointerAt {
    PixelPoint screen;  // the pointer on the screen
    // The window's top-left corner on the screen when the event happened, where the
    // host's event says; without it, the place last known.
    std::optional<PixelPoint> window;
};

// What a host reads of its desktop, for Midend::arrange.
struct Desktop {
    double scale = 1;  // the scale the desktop's settings ask for
    // The least scale the window is drawn at (boundedScale's `least`): 1 on a desktop,
    // a browser's device pixels per CSS pixel on a page.
    double leastScale = 1;
    // The monitors, where the host knows them: until the next arrangement the window is
    // kept in reach on them, also by its own moves. Without them it stays where the host
    // says (Windows moves windows off a monitor that goes by itself).
    std::optional<Monitors> monitors;
    // Where the system has just put the window for this change (Windows' suggested place
    // at a new DPI; the browser's, which keeps it in CSS pixels at a new ratio); without
    // it, where the host last said. Never a minimised window's (Windows' -32000).
    std::optional<PixelPoint> placedAt;
};

// The midend's answer to a change of the desktop; the window's new size and place go
// to Host::reshape.
struct Arrangement {
    BoundedScale scale;  // what the window is drawn at, and why it is not what was asked
};

class Midend {
public:
    // `form` and `host` must outlive the midend.
    Midend(Form& form, Host& host, PixelGeometry geometry = {});
    Midend(const Midend&) = delete;
    Midend& operator=(const Midend&) = delete;

    // The window's size in pixels.
    PixelRect windowRect() const;

    // The desktop as the host reads it, at the start and whenever its scale or its
    // monitors change: the window's scale, size and place. Where nothing has put the
    // window yet it goes where it starts, centred on the primary monitor's area. Then:
    // - the scale is the one asked for, at least 1 and no more than lets the whole
    //   window fit the primary monitor's area (the largest whole scale that does), and
    //   never below the desktop's least scale;
    // - a window wholly inside a monitor's area stays wholly inside it, moved as little
    //   as its new size needs; any other keeps its top-left corner;
    // - a window with no grip left on any monitor's area (gripAt) goes where it starts.
    // Without monitors the window keeps its place. The next answer draws all of it.
    // The host is given the new size and place through Host::reshape, where either
    // changed and the window is not minimised (it takes them when it shows again);
    // before the start, always: the window's first size and place.
    Arrangement arrange(const Desktop& desktop);
    const PixelGeometry& geometry() const { return geometry_; }
    // Shortest time between two drawings that no timer's tick asks for (bursts of
    // pointer moves come far faster than a display shows frames). 0: no limit.
    void setFrameInterval(double ms) { frameMs_ = ms; }

    // Everything up to the first showing, on a window made hidden at `place`: the
    // docking, the form's Load, the host's check of every picture and caption
    // (hidden controls' too: they show later), the icon, the first drawing and show.
    // Nothing shows when it fails.
    std::optional<Failure> start(PixelPoint place);

    // Host input. `button` is one MouseButton, `shift` the ShiftKey bits.
    void press(int button, int shift, const PointerAt& at);
    void move(int shift, const PointerAt& at);
    void release(int button, int shift, const PointerAt& at);
    // The host took the pointer away while a button was held: every held button is
    // released on the pressed control, where the pointer was last seen.
    void captureLost();
    // The host put the window here: its own move, the manager's, or a clamped request.
    void placed(PixelPoint topLeft);
    // The host minimised the window, or showed it again; a restore of a window that
    // was not minimised changes nothing. Shown again after an arrangement while it was
    // minimised, the window is reshaped (Host::reshape) from where it came back.
    void minimisedChanged(bool minimised);
    // The host lost the window's pixels: the next answer draws all of them.
    void exposed() { wholeNeeded_ = true; }
    void closeRequested();

    // After each batch of host events: runs the due timers, then asks the host for a
    // move, a minimise and a drawing, each only when needed. Returns how long the
    // host may sleep before calling again, in ms; none: until its next event.
    std::optional<double> afterEvents();

    bool ended() const;
    // The buttons pressed on the form and not yet released.
    int buttonsHeld() const { return form_.buttonsHeld(); }
    // Where the host last said the window is.
    PixelPoint truePlace() const { return place_.truePlace(); }
    // What the window shows now.
    const DrawList& shown() const { return shown_; }

private:
    void pointer(const PointerAt& where, int shift);
    void settlePlace() { place_.settle(); }
    void hostPlaced(PixelPoint at);
    std::optional<PixelRect> reachableFrame();
    void reshapeToReach();
    // The scale alone, as asked, with no bound and no new place.
    void setScale(double scale);
    PixelPoint keptInReach(PixelPoint wanted) const;
    bool handOverDrag(PixelPoint to);
    void answer(bool drawAtOnce);
    double nowMs() const;

    Form& form_;
    Host& host_;
    PixelGeometry geometry_;
    double frameMs_ = 0;

    WindowPlace place_{form_, geometry_};
    bool placedYet_ = false;  // a place has come from the host or the start
    PixelSize hostSize_;      // the size the host's window has
    std::optional<Monitors> monitors_;
    bool arrangeWhenShown_ = false;  // arranged while minimised
    Point lastPointer_;
    PixelPoint lastScreen_;  // the pointer on the screen at the last event
    int lastShift_ = 0;

    bool hostMinimised_ = false;
    bool minimiseSent_ = false;

    DrawList shown_;
    bool wholeNeeded_ = true;
    bool drawWaiting_ = false;
    double lastDrawMs_ = -1e300;
};

}  // namespace rt
