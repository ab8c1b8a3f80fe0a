// The X11 host: the window made, the midend's answers carried out, the event loop.
#include "runtime/x11/backend.h"

#include <SDL.h>

#include <cstdio>
#include <new>
#include <set>
#include <string>

#include "runtime/form.h"
#include "runtime/host.h"
#include "runtime/sdl_raster/font_cache.h"
#include "runtime/sdl_raster/font_choice.h"
#include "runtime/sdl_raster/painter.h"
#include "runtime/sdl_raster/picture_cache.h"
#include "runtime/sdl_raster/resources_check.h"
#include "runtime/sdl_raster/sdl_handles.h"
#include "runtime/sdl_raster/text_renderer.h"
#include "runtime/x11/desktop_probe.h"
#include "runtime/x11/desktop_scale.h"
#include "runtime/x11/display_checks.h"
#include "runtime/x11/event_wait.h"
#include "runtime/x11/host_input.h"
#include "runtime/x11/monitor_watcher.h"
#include "runtime/x11/scale_notes.h"
#include "runtime/x11/stop_signals.h"
#include "runtime/x11/video_start.h"
#include "runtime/x11/x11_window.h"

namespace rt::x11 {
namespace {

constexpr int FallbackRefreshHz = 60;

std::string sizeText(const PixelRect& r) {
    return std::to_string(r.w) + " x " + std::to_string(r.h);
}

// What to do when SDL could make no window or renderer, by what it says went wrong.
std::string remedyFor(const std::string& why, bool smallerHelps) {
    if (why.find("emory") != std::string::npos) {
        return smallerHelps ? "free some memory, or start the game at scale 1 (GDK_SCALE=1)"
                            : "free some memory, or raise the game's limit on it (ulimit -v)";
    }
    return smallerHelps ? "start the game at scale 1 (GDK_SCALE=1)"
                        : "see the X server's log for why it refuses a window";
}

}  // namespace

// Declared in the order of teardown in reverse: textures and fonts go before the
// renderer, the renderer before the window, and SDL itself last.
struct Backend::State final : rt::Host {
    VideoSession video;
    sdl_raster::FontChooser fontChooser;
    sdl_raster::FontCache fonts;
    sdl_raster::WindowPtr window;
    std::unique_ptr<X11Window> x11;  // holds the frame the renderer draws into
    sdl_raster::RendererPtr renderer;
    std::unique_ptr<sdl_raster::PictureCache> pictures;
    std::unique_ptr<sdl_raster::TextRenderer> text;
    std::unique_ptr<sdl_raster::Painter> painter;
    std::unique_ptr<rt::Midend> midend;
    std::unique_ptr<HostInput> input;
    std::unique_ptr<DesktopScaleWatcher> desktopScale;
    std::unique_ptr<MonitorWatcher> monitorWatch;
    std::optional<DesktopReading> beforeWindow;  // the desktop until the watchers read it
    std::set<std::string> said;                  // notes already on standard error
    bool shown = false;
    PixelRect frame;  // the size and place the midend last gave the window

    std::optional<Failure> start(rt::Form& f);
    std::optional<Failure> openWindow(rt::Form& f, PixelPoint& place);
    std::optional<Failure> makeRenderer();
    void makeDrawing();
    // The desktop now: its scale, and its monitors (SDL's first display's where SDL is
    // not on X11).
    rt::Desktop desktop() const;
    ScaleReading scaleReading() const;
    PixelRect primaryArea() const;
    // The desktop changed: the midend arranges the window on it.
    void arrange() { report(midend->arrange(desktop())); }
    void report(const rt::Arrangement& a);
    // What the window is drawn at and where that comes from, for a failure to name.
    std::string askedFor() const;
    void handle(const SDL_Event& e) {
        const bool scaleChanged = desktopScale && desktopScale->handle(e);
        const bool monitorsChanged = monitorWatch && monitorWatch->handle(e);
        if (scaleChanged || monitorsChanged) arrange();
        input->handle(e);
    }

    std::optional<Failure> checkPicture(const rt::Picture& p) override {
        return sdl_raster::checkPicture(*pictures, p);
    }
    std::optional<Failure> checkText(const rt::Font& font, int sizePixels,
                                     const std::string& caption) override {
        return sdl_raster::checkText(fontChooser, fonts, font, sizePixels, caption);
    }
    void setIcon(const rt::Picture& icon) override {
        if (SDL_Surface* surface = pictures->surface(icon))
            SDL_SetWindowIcon(window.get(), surface);
    }
    void show() override {
        SDL_ShowWindow(window.get());
        shown = true;
    }
    void captureMouse(bool on) override { x11->captureMouse(on); }
    void moveTo(PixelPoint topLeft) override { x11->moveTo(topLeft); }
    bool moveWithPointer(PixelPoint anchor, int button) override {
        return x11->moveWithPointer(anchor, button);
    }
    // Before the window is made, the size and place to make it at; then a new size
    // draws it whole again with a renderer of that size.
    void reshape(const PixelRect& to) override;
    void minimise() override { x11->minimise(); }
    void draw(const rt::DrawList& list, std::span<const PixelRect> damage) override {
        if (!painter) return;  // lost with the renderer in a rescale that failed
        // An X window keeps no pixels before it is mapped; the server asks for all of
        // them once it is (an Expose), and they are drawn then, once.
        if (x11->frame() && !shown) return;
        x11->beforeDrawing();
        painter->draw(list, damage);
        x11->present(damage);
    }
};

std::optional<Failure> Backend::State::openWindow(rt::Form& f, PixelPoint& place) {
    // Fontconfig's configuration and list of fonts take some milliseconds to load, the
    // largest part of the game's own start.
    if (auto failed = video.open([this] { fontChooser.load(); })) return failed;
    // SDL's own mouse events are not used: the host layer reads the X events beneath them.
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL}) {
        SDL_EventState(type, SDL_IGNORE);
    }
    // The window is made hidden at the size and place the midend gives it for the
    // desktop as read before it; then the desktop is followed on the window's own
    // connection, and the window takes what changed in between.
    if (std::string(SDL_GetCurrentVideoDriver()) == "x11") beforeWindow = readDesktopOnce();
    midend = std::make_unique<rt::Midend>(f, *this);
    frame = midend->windowRect();
    arrange();
    window.reset(SDL_CreateWindow(f.Caption.c_str(), frame.x, frame.y, frame.w, frame.h,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS));
    if (!window) {
        const std::string why = SDL_GetError();
        return Failure{"cannot make " + askedFor() + ": " + why,
                       remedyFor(why, midend->geometry().scale() > 1)};
    }
    x11 = std::make_unique<X11Window>(window.get());
    midend->placed({frame.x, frame.y});
    if (x11->display()) {
        desktopScale = std::make_unique<DesktopScaleWatcher>(x11->display());
        monitorWatch = std::make_unique<MonitorWatcher>(x11->display());
        beforeWindow.reset();
        arrange();
    }
    place = {frame.x, frame.y};
    if (auto failed = checkColourDepth(SDL_GetWindowPixelFormat(window.get()), x11->depth())) {
        return failed;
    }
    if (auto failed = makeRenderer()) return failed;
    SDL_DisplayMode mode;
    const int refreshHz =
        SDL_GetWindowDisplayMode(window.get(), &mode) == 0 && mode.refresh_rate > 0
            ? mode.refresh_rate
            : FallbackRefreshHz;
    midend->setFrameInterval(1000.0 / refreshHz);
    x11->askForNoDecoration();
    input = std::make_unique<HostInput>(*midend, x11->xWindow(), x11->xRoot());
    return std::nullopt;
}

rt::Desktop Backend::State::desktop() const {
    rt::Desktop d;
    d.scale = scaleReading().scale;
    if (monitorWatch) {
        d.monitors = monitorWatch->monitors();
    } else if (beforeWindow) {
        d.monitors = beforeWindow->monitors;
    } else if (SDL_Rect bounds, usable; SDL_GetDisplayBounds(0, &bounds) == 0) {
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = bounds;
        d.monitors = rt::Monitors{{bounds.x, bounds.y, bounds.w, bounds.h},
                                  {{usable.x, usable.y, usable.w, usable.h}},
                                  0};
    }
    return d;
}

ScaleReading Backend::State::scaleReading() const {
    if (desktopScale) return desktopScale->reading();
    if (beforeWindow) return beforeWindow->scale;
    return DesktopScaleWatcher(nullptr).reading();
}

PixelRect Backend::State::primaryArea() const {
    const rt::Desktop d = desktop();
    return d.monitors ? d.monitors->primaryArea() : midend->windowRect();
}

// Each note once, however often the desktop changes.
void Backend::State::report(const rt::Arrangement& a) {
    for (const std::string& note : scaleNotes(scaleReading(), a.scale, primaryArea())) {
        if (said.insert(note).second) std::fprintf(stderr, "kelvoru: %s\n", note.c_str());
    }
}

std::string Backend::State::askedFor() const {
    const ScaleReading reading = scaleReading();
    char scale[32];
    std::snprintf(scale, sizeof scale, "%.4g", midend->geometry().scale());
    return "a window of " + sizeText(midend->windowRect()) + " pixels at scale " + scale +
           (reading.source.empty() ? "" : " (" + reading.source + ")");
}

void Backend::State::reshape(const PixelRect& to) {
    frame = to;
    if (!x11) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window.get(), &w, &h);
    if (frame.w != w || frame.h != h) {
        painter.reset();
        text.reset();
        pictures.reset();
        renderer.reset();
        x11->resize(frame.w, frame.h);
        // With nothing to draw with, the window stays as it is.
        if (!makeRenderer()) makeDrawing();
        midend->exposed();
    }
    if (const PixelPoint at{frame.x, frame.y}; at != midend->truePlace()) x11->moveTo(at);
}

std::optional<Failure> Backend::State::makeRenderer() {
    // On X11 the window is drawn into a frame of our own and put on screen directly;
    // elsewhere (SDL's offscreen and dummy drivers) into SDL's window surface.
    renderer.reset(x11->frame() ? SDL_CreateSoftwareRenderer(x11->frame())
                                : SDL_CreateSoftwareRenderer(SDL_GetWindowSurface(window.get())));
    if (!renderer) {
        const std::string why = SDL_GetError();
        return Failure{"cannot draw into " + askedFor() + ": " + why,
                       remedyFor(why, midend->geometry().scale() > 1)};
    }
    return std::nullopt;
}

// Textures belong to the renderer they were made for: made anew with each renderer,
// after the old ones have gone.
void Backend::State::makeDrawing() {
    SDL_Surface* drawn = x11->frame() ? x11->frame() : SDL_GetWindowSurface(window.get());
    pictures = std::make_unique<sdl_raster::PictureCache>(
        renderer.get(), drawn ? drawn->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888});
    text = std::make_unique<sdl_raster::TextRenderer>(renderer.get(), fontChooser, fonts);
    painter = std::make_unique<sdl_raster::Painter>(renderer.get(), *pictures, *text);
}

std::optional<Failure> Backend::State::start(rt::Form& f) {
    PixelPoint place;
    if (auto failed = openWindow(f, place)) return failed;
    if (auto failed = sdl_raster::checkFontconfig(fontChooser)) return failed;
    makeDrawing();
    return midend->start(place);
}

Backend::Backend() : state_(std::make_unique<State>()) {}
Backend::~Backend() = default;

std::optional<Failure> Backend::start(rt::Form& form) {
    if (auto failed = checkDescriptorsLeft(DescriptorsToStart)) return failed;
    if (auto failed = checkAddressSpaceLeft()) return failed;
    std::optional<Failure> failed;
    try {
        failed = state_->start(form);
    } catch (const std::bad_alloc&) {
        const std::string asked = state_->midend ? " " + state_->askedFor() : "";
        return Failure{"out of memory while starting" + asked,
                       "free some memory, or raise the game's limit on it (ulimit -v)"};
    }
    // Whatever gave up first, a process out of file descriptors is the cause to name.
    if (failed) {
        if (auto descriptors = checkDescriptorsLeft(DescriptorsExhausted)) return descriptors;
    }
    return failed;
}

int Backend::run() {
    State& s = *state_;
    stopSignalsAskToClose();
    EventWait wait(s.x11->display());
    std::optional<double> sleepMs = s.midend->afterEvents();
    while (!s.midend->ended()) {
        SDL_Event e;
        if (wait.next(e, sleepMs)) {
            s.handle(e);
            // Everything already read, then one answer for all of it.
            while (!s.midend->ended() && wait.queued(e)) s.handle(e);
        }
        sleepMs = s.midend->afterEvents();
    }
    return 0;
}

}  // namespace rt::x11
