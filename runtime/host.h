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
#include "runtime/pixel_geometry.h"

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

class Midend {
public:
    // `form` and `host` must outlive the midend.
    Midend(Form& form, Host& host, PixelGeometry geometry = {});
    Midend(const Midend&) = delete;
    Midend& operator=(const Midend&) = delete;

    // The window's size in pixels, and where it first shows: centred on `screen`.
    PixelRect windowRect() const;
    PixelPoint startPlace(const PixelRect& screen) const;
    // The desktop's scale changed (a setting, or the window moved to a screen of
    // another density): the window's size in pixels changes with it, and the next
    // answer draws all of it. The host sizes its window to windowRect() and says where
    // it is through `placed`.
    void setScale(double scale);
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
    // was not minimised changes nothing.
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
    PixelPoint truePlace() const { return truePlace_; }
    // What the window shows now.
    const DrawList& shown() const { return shown_; }

private:
    void pointer(const PointerAt& where, int shift);
    void settlePlace();
    void takeModelMove();
    bool handOverDrag(PixelPoint to);
    PixelPoint formPlace() const;
    void writeFormPlace(PixelPoint p);
    void answer(bool drawAtOnce);
    double nowMs() const;

    Form& form_;
    Host& host_;
    PixelGeometry geometry_;
    double frameMs_ = 0;

    PixelPoint truePlace_;
    PixelPoint written_;                 // the place last written into the form
    std::optional<PixelPoint> pending_;  // a place the model asked for, not yet requested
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
