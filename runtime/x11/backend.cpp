// The X11 host: the window made, the midend's answers carried out, the event loop.
#include "runtime/x11/backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/form.h"
#include "runtime/host.h"
#include "runtime/sdl/font_cache.h"
#include "runtime/sdl/font_choice.h"
#include "runtime/sdl/painter.h"
#include "runtime/sdl/picture_cache.h"
#include "runtime/sdl/resources_check.h"
#include "runtime/sdl/sdl_handles.h"
#include "runtime/sdl/text_renderer.h"
#include "runtime/start_place.h"
#include "runtime/x11/desktop_scale.h"
#include "runtime/x11/display_checks.h"
#include "runtime/x11/host_input.h"
#include "runtime/x11/primary_monitor.h"
#include "runtime/x11/video_start.h"
#include "runtime/x11/x11_window.h"

namespace rt::x11 {
namespace {

constexpr int FallbackRefreshHz = 60;

}  // namespace

// Declared in the order of teardown in reverse: textures and fonts go before the
// renderer, the renderer before the window, and SDL itself last.
struct Backend::State final : rt::Host {
    VideoSession video;
    sdl::FontChooser fontChooser;
    sdl::FontCache fonts;
    sdl::WindowPtr window;
    std::unique_ptr<X11Window> x11;  // holds the frame the renderer draws into
    sdl::RendererPtr renderer;
    std::unique_ptr<sdl::PictureCache> pictures;
    std::unique_ptr<sdl::TextRenderer> text;
    std::unique_ptr<sdl::Painter> painter;
    std::unique_ptr<rt::Midend> midend;
    std::unique_ptr<HostInput> input;
    std::unique_ptr<DesktopScaleWatcher> desktopScale;
    bool shown = false;

    std::optional<Failure> start(rt::Form& f);
    std::optional<Failure> openWindow(rt::Form& f, PixelPoint& place);
    std::optional<Failure> makeRenderer();
    void makeDrawing();
    // The desktop's scale changed: the window is sized for it, drawn again whole, its
    // top-left corner where it was.
    void rescale(double scale);
    void handle(const SDL_Event& e) {
        if (desktopScale && desktopScale->handle(e)) rescale(desktopScale->scale());
        input->handle(e);
    }

    std::optional<Failure> checkPicture(const rt::Picture& p) override {
        return sdl::checkPicture(*pictures, p);
    }
    std::optional<Failure> checkText(const rt::Font& font, int sizePixels,
                                     const std::string& caption) override {
        return sdl::checkText(fontChooser, fonts, font, sizePixels, caption);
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
    // Made where SDL's view of the screen puts it, at the scale GDK_SCALE asks for; the
    // desktop is read on the window's own connection right after, and the window,
    // still hidden, takes the scale and the place it says where they differ.
    double scale = DesktopScaleWatcher(nullptr).scale();
    const PixelRect guess = PixelGeometry::atScale(scale).rect(0, 0, f.Width, f.Height);
    PixelRect screen{0, 0, guess.w, guess.h};
    if (SDL_Rect bounds; SDL_GetDisplayUsableBounds(0, &bounds) == 0) {
        screen = {bounds.x, bounds.y, bounds.w, bounds.h};
    }
    place = rt::startPlace(screen, guess.w, guess.h);
    window.reset(SDL_CreateWindow(f.Caption.c_str(), place.x, place.y, guess.w, guess.h,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS));
    if (!window) {
        return Failure{std::string("cannot create the window: ") + SDL_GetError(),
                       "run the game inside an X11 desktop session"};
    }
    x11 = std::make_unique<X11Window>(window.get());
    if (x11->display()) {
        desktopScale = std::make_unique<DesktopScaleWatcher>(x11->display());
        scale = desktopScale->scale();
        // The primary monitor less the panels; SDL's first display where the server
        // lists no monitors.
        if (auto area = primaryMonitorArea(x11->display())) {
            screen = *area;
        } else if (SDL_Rect bounds; SDL_GetDisplayBounds(0, &bounds) == 0) {
            screen = {bounds.x, bounds.y, bounds.w, bounds.h};
        }
    }
    midend = std::make_unique<rt::Midend>(f, *this, PixelGeometry::atScale(scale));
    const PixelRect size = midend->windowRect();
    if (size.w != guess.w || size.h != guess.h) x11->resize(size.w, size.h);
    if (const PixelPoint at = midend->startPlace(screen); x11->display() && at != place) {
        place = at;
        x11->moveTo(place);
    }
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

std::optional<Failure> Backend::State::makeRenderer() {
    // On X11 the window is drawn into a frame of our own and put on screen directly;
    // elsewhere (SDL's offscreen and dummy drivers) into SDL's window surface.
    renderer.reset(x11->frame() ? SDL_CreateSoftwareRenderer(x11->frame())
                                : SDL_CreateSoftwareRenderer(SDL_GetWindowSurface(window.get())));
    if (!renderer) {
        return Failure{std::string("cannot draw into the window: ") + SDL_GetError(),
                       "install libsdl2-2.0-0 (sudo apt-get install libsdl2-2.0-0)"};
    }
    return std::nullopt;
}

// Textures belong to the renderer they were made for: made anew with each renderer,
// after the old ones have gone.
void Backend::State::makeDrawing() {
    SDL_Surface* drawn = x11->frame() ? x11->frame() : SDL_GetWindowSurface(window.get());
    pictures = std::make_unique<sdl::PictureCache>(
        renderer.get(), drawn ? drawn->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888});
    text = std::make_unique<sdl::TextRenderer>(renderer.get(), fontChooser, fonts);
    painter = std::make_unique<sdl::Painter>(renderer.get(), *pictures, *text);
}

void Backend::State::rescale(double scale) {
    midend->setScale(scale);
    const PixelRect size = midend->windowRect();
    painter.reset();
    text.reset();
    pictures.reset();
    renderer.reset();
    x11->resize(size.w, size.h);
    if (makeRenderer()) return;  // nothing to draw with: the window stays as it is
    makeDrawing();
    midend->exposed();
}

std::optional<Failure> Backend::State::start(rt::Form& f) {
    PixelPoint place;
    if (auto failed = openWindow(f, place)) return failed;
    if (auto failed = sdl::checkFontconfig(fontChooser)) return failed;
    makeDrawing();
    return midend->start(place);
}

Backend::Backend() : state_(std::make_unique<State>()) {}
Backend::~Backend() = default;

std::optional<Failure> Backend::start(rt::Form& form) {
    if (auto failed = checkDescriptorsLeft(DescriptorsToStart)) return failed;
    std::optional<Failure> failed = state_->start(form);
    // Whatever gave up first, a process out of file descriptors is the cause to name.
    if (failed) {
        if (auto descriptors = checkDescriptorsLeft(DescriptorsExhausted)) return descriptors;
    }
    return failed;
}

int Backend::run() {
    State& s = *state_;
    std::optional<double> sleepMs = s.midend->afterEvents();
    while (!s.midend->ended()) {
        SDL_Event e;
        const int got =
            sleepMs ? SDL_WaitEventTimeout(&e, static_cast<int>(std::min(std::ceil(*sleepMs), 1e9)))
                    : SDL_WaitEvent(&e);
        if (got) {
            s.handle(e);
            // Everything already queued, then one answer for all of it.
            while (!s.midend->ended() && SDL_PollEvent(&e)) s.handle(e);
        }
        sleepMs = s.midend->afterEvents();
    }
    return 0;
}

}  // namespace rt::x11
